#include "input/eventfiltermanager.h"

#include "input/keyboardinput.h"
#include "input/keyboardshortcuthandler.h"
#include "input/keyboardshortcuthandlereventfilter.h"

#include <QCoreApplication>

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
    // Hotkeys work wherever the focus is, so the shortcut filter sees the whole application's
    // key events while this manager lives.
    if (m_pKeyboardShortcutHandler && QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->installEventFilter(m_pKeyboardShortcutHandler->getEventFilter());
}

TEventFilterManager::~TEventFilterManager()
{
    if (m_pKeyboardShortcutHandler && QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->removeEventFilter(m_pKeyboardShortcutHandler->getEventFilter());
}

}  // namespace marok::input
