#include "input/eventfiltermanager.h"

#include "input/discardallkeyboardinputeventfilter.h"
#include "input/discardunhandledmousebuttonseventfilter.h"
#include "input/keyboardshortcuthandler.h"
#include "input/keyboardshortcuthandlereventfilter.h"
#include "input/keyboardstatusstorage.h"
#include "input/keyeventhandler.h"
#include "input/recordkeyboardshortcuthandler.h"

#include <QCoreApplication>

namespace marok::input {

namespace {

// Installs or removes `pFilter` on the application unless it is already in the wanted state.
// Returns whether it was removed now.
bool placeFilter(QObject* pFilter, bool wanted, bool& installed)
{
    QCoreApplication* pApplication = QCoreApplication::instance();
    if (pFilter == nullptr || pApplication == nullptr || wanted == installed)
        return false;
    installed = wanted;
    if (wanted) {
        pApplication->installEventFilter(pFilter);
        return false;
    }
    pApplication->removeEventFilter(pFilter);
    return true;
}

}  // namespace

TEventFilterManager::TEventFilterManager(std::shared_ptr<TKeyboardShortcutHandler> pKeyboardShortcutHandler,
                                         std::shared_ptr<TKeyEventHandler> pKeyEventHandler,
                                         std::shared_ptr<TRecordKeyboardShortcutHandler> pRecordKeyboardShortcutHandler,
                                         QObject* pParent)
    : QObject(pParent)
    , m_pKeyboardShortcutHandler(std::move(pKeyboardShortcutHandler))
    , m_pKeyEventHandler(std::move(pKeyEventHandler))
    , m_pRecordKeyboardShortcutHandler(std::move(pRecordKeyboardShortcutHandler))
    , m_pDiscardAllKeyboardInputFilter(new TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter(this))
    , m_pDiscardUnhandledMouseButtonsFilter(new TDiscardUnhandledMouseButtonsEventFilter(this))
{
    if (m_pRecordKeyboardShortcutHandler)
        m_recordedConnection = connect(m_pRecordKeyboardShortcutHandler.get(),
                                       &TRecordKeyboardShortcutHandler::shortcutPressed, this,
                                       &TEventFilterManager::keyboardShortcutRecorded);
}

TEventFilterManager::~TEventFilterManager()
{
    disconnect(m_recordedConnection);
    disconnect(m_escapeConnection);
    QCoreApplication* pApplication = QCoreApplication::instance();
    if (pApplication == nullptr)
        return;
    // The handlers are shared and may outlive the manager; none may stay installed without it.
    if (m_keyboardShortcutFilterInstalled)
        pApplication->removeEventFilter(m_pKeyboardShortcutHandler->getEventFilter());
    if (m_keyEventHandlerInstalled)
        pApplication->removeEventFilter(m_pKeyEventHandler.get());
    if (m_recordKeyboardShortcutHandlerInstalled)
        pApplication->removeEventFilter(m_pRecordKeyboardShortcutHandler.get());
    if (m_discardAllKeyboardInputFilterInstalled)
        pApplication->removeEventFilter(m_pDiscardAllKeyboardInputFilter);
    if (m_discardUnhandledMouseButtonsFilterInstalled)
        pApplication->removeEventFilter(m_pDiscardUnhandledMouseButtonsFilter);
}

void TEventFilterManager::setShortcutsEnabled(bool enabled)
{
    m_shortcutsEnabled = enabled;
    updateEventFilters();
}

void TEventFilterManager::setMovementKeysEnabled(bool enabled)
{
    m_movementKeysEnabled = enabled;
    updateEventFilters();
}

void TEventFilterManager::setRecordingShortcut(bool recording)
{
    m_recordingShortcut = recording;
    updateEventFilters();
}

void TEventFilterManager::setKeyboardFocusTaken(bool taken)
{
    m_keyboardFocusTaken = taken;
    updateEventFilters();
}

void TEventFilterManager::setDialogFocus(bool focused)
{
    m_dialogFocused = focused;
    updateEventFilters();
    if (focused)
        Q_EMIT requestDialogFocus();
    else
        Q_EMIT releaseDialogFocus();
}

void TEventFilterManager::storeEscapeConnection(QMetaObject::Connection connection)
{
    disconnect(m_escapeConnection);
    m_escapeConnection = connection;
}

void TEventFilterManager::dropEscapeConnection()
{
    disconnect(m_escapeConnection);
    m_escapeConnection = QMetaObject::Connection();
}

void TEventFilterManager::setContextMenuOpen(bool open)
{
    m_contextMenuOpen = open;
    updateEventFilters();
}

void TEventFilterManager::setTutorialOverlayActive(bool active)
{
    m_tutorialOverlayActive = active;
    updateEventFilters();
}

void TEventFilterManager::setGameWindowActive(bool active)
{
    m_gameWindowActive = active;
    updateEventFilters();
}

void TEventFilterManager::updateEventFilters()
{
    // Something in front of the game screen takes the keys: a menu, the overlay or the recorder.
    const bool overlaid = m_contextMenuOpen || m_tutorialOverlayActive;
    const bool keyboardFocusTaken = m_keyboardFocusTaken || m_dialogFocused;

    // Over the tutorial a dialog or field that holds the keyboard (the tutorial's own close
    // question among them) gets its keys: the discard cuts off only the game screen behind it.
    const bool discardKeys = (m_contextMenuOpen || (m_tutorialOverlayActive && !keyboardFocusTaken))
        && !m_recordingShortcut;
    // The filter installed last sees a key first: over the tutorial the hotkeys that leave it
    // must come before the discard, so the shortcut filter goes on again after it, and the key
    // event handler after both, so that it sees the keys the hotkeys take.
    if (m_pKeyboardShortcutHandler && discardKeys && !m_discardAllKeyboardInputFilterInstalled)
        placeFilter(m_pKeyboardShortcutHandler->getEventFilter(), false, m_keyboardShortcutFilterInstalled);
    placeFilter(m_pDiscardAllKeyboardInputFilter, discardKeys, m_discardAllKeyboardInputFilterInstalled);
    if (m_pKeyboardShortcutHandler) {
        placeFilter(m_pKeyboardShortcutHandler->getEventFilter(),
                    m_shortcutsEnabled && !m_contextMenuOpen && !m_recordingShortcut,
                    m_keyboardShortcutFilterInstalled);
        m_pKeyboardShortcutHandler->setRestricted(keyboardFocusTaken);
        m_pKeyboardShortcutHandler->setLeavingOnly(m_tutorialOverlayActive);
    }
    const bool keyEventHandlerRemoved = placeFilter(
        m_pKeyEventHandler.get(), m_movementKeysEnabled && !keyboardFocusTaken && !overlaid && !m_recordingShortcut,
        m_keyEventHandlerInstalled);
    // Its releases no longer arrive, so no key may stay held.
    if (keyEventHandlerRemoved && m_pKeyEventHandler->getStatusStorage())
        m_pKeyEventHandler->getStatusStorage()->releaseKeys(false);

    placeFilter(m_pRecordKeyboardShortcutHandler.get(), m_recordingShortcut && !overlaid,
                m_recordKeyboardShortcutHandlerInstalled);
    placeFilter(m_pDiscardUnhandledMouseButtonsFilter, m_gameWindowActive,
                m_discardUnhandledMouseButtonsFilterInstalled);
}

}  // namespace marok::input
