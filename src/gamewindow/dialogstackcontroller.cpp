/*
 * Defines the process-wide pointer, which starts out empty, and a constructor that just keeps a
 * share of the event filter manager, so the manager lives at least as long.
 */
#include "gamewindow/dialogstackcontroller.h"

#include "input/eventfiltermanager.h"

namespace marok::gamewindow {

std::shared_ptr<TDialogStackController> dialogStackControllerInstance;

TDialogStackController::TDialogStackController(std::shared_ptr<marok::input::TEventFilterManager> pEventFilterManager,
                                               QObject* pParent)
    : QObject(pParent)
    , m_pEventFilterManager(std::move(pEventFilterManager))
{
}

TDialogStackController::~TDialogStackController() = default;

}  // namespace marok::gamewindow
