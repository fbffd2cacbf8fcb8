#include "input/eventfiltermanager.h"

#include "input/keyboardinput.h"
#include "input/keyboardshortcuthandler.h"

namespace marok::input {

TEventFilterManager::TEventFilterManager(std::shared_ptr<TKeyboardShortcutHandler> pKeyboardShortcutHandler,
                                         std::shared_ptr<TKeyEventHandler> pKeyEventHandler,
                                         std::shared_ptr<TRecordKeyboardShortcutHandler> pRecordKeyboardShortcutHandler,
                                         QObject* pParent)
    : QObject(pParent)
    , m_pKeyboardShortcutHandler(std::move(pKeyboardShortcutHandler))
    , m_pKeyEventHandler(std::move(pKeyEventHandler))
    , m_pRecordKeyboardShortcutHandler(std::move(pRecordKeyboardShortcutHandler))
{
}

TEventFilterManager::~TEventFilterManager() = default;

}  // namespace marok::input
