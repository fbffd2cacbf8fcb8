#include "gamewindow/statusbar/statusbarcontroller.h"

#include "config/clientoptions.h"

namespace marok::gamewindow {

TStatusBarController::TStatusBarController(std::shared_ptr<config::TClientOptions> pClientOptions, QObject* pParent)
    : QObject(pParent)
    , m_pClientOptions(std::move(pClientOptions))
{
}

TStatusBarController::~TStatusBarController() = default;

}  // namespace marok::gamewindow
