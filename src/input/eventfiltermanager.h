#pragma once

#include <QKeySequence>
#include <QMetaObject>
#include <QObject>

#include <memory>

namespace marok::input {

class TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter;
class TDiscardUnhandledMouseButtonsEventFilter;
class TKeyEventHandler;
class TKeyboardShortcutHandler;
class TRecordKeyboardShortcutHandler;

// Decides, from the state of the user interface, which keyboard and mouse filters are
// installed on the application, and tells the user interface when a dialog takes the keyboard
// and when it gives it back. Every flag starts false, so nothing is installed until the user
// interface says what it shows.
class TEventFilterManager : public QObject
{
    Q_OBJECT

public:
    TEventFilterManager(std::shared_ptr<TKeyboardShortcutHandler> pKeyboardShortcutHandler,
                        std::shared_ptr<TKeyEventHandler> pKeyEventHandler,
                        std::shared_ptr<TRecordKeyboardShortcutHandler> pRecordKeyboardShortcutHandler,
                        QObject* pParent = nullptr);
    // Removes the filters it installed.
    ~TEventFilterManager() override;

    // The game screen sets the first two while it is shown.
    void setShortcutsEnabled(bool enabled);
    void setMovementKeysEnabled(bool enabled);
    void setRecordingShortcut(bool recording);
    void setKeyboardFocusTaken(bool taken);
    // A dialog holds the keyboard (or gives it back): the dialog's own focus flag, then the
    // filters, then requestDialogFocus or releaseDialogFocus. A dialog that gives the keyboard
    // back leaves it with whoever took it before (the start screen's login fields).
    void setDialogFocus(bool focused);
    void setContextMenuOpen(bool open);
    void setTutorialOverlayActive(bool active);
    void setGameWindowActive(bool active);
    bool shortcutsEnabled() const { return m_shortcutsEnabled; }
    bool movementKeysEnabled() const { return m_movementKeysEnabled; }
    bool gameWindowActive() const { return m_gameWindowActive; }
    bool tutorialOverlayActive() const { return m_tutorialOverlayActive; }

    // Its escapePressed closes the context menu.
    TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter* getDiscardAllKeyboardInputFilter() const
    {
        return m_pDiscardAllKeyboardInputFilter;
    }

    void updateEventFilters();

    // The one connection to the escape signal that the open context menu holds. Storing one
    // drops the one stored before, so that a menu opened again closes once per Escape.
    void storeEscapeConnection(QMetaObject::Connection connection);
    void dropEscapeConnection();

Q_SIGNALS:
    void requestDialogFocus();
    void releaseDialogFocus();
    void keyboardShortcutRecorded(QKeySequence KeySequence);

private:
    bool m_shortcutsEnabled = false;
    bool m_movementKeysEnabled = false;
    bool m_recordingShortcut = false;
    bool m_keyboardFocusTaken = false;
    bool m_dialogFocused = false;
    bool m_contextMenuOpen = false;
    bool m_tutorialOverlayActive = false;
    bool m_gameWindowActive = false;
    QMetaObject::Connection m_recordedConnection;
    QMetaObject::Connection m_escapeConnection;
    std::shared_ptr<TKeyboardShortcutHandler> m_pKeyboardShortcutHandler;
    bool m_keyboardShortcutFilterInstalled = false;
    std::shared_ptr<TKeyEventHandler> m_pKeyEventHandler;
    bool m_keyEventHandlerInstalled = false;
    std::shared_ptr<TRecordKeyboardShortcutHandler> m_pRecordKeyboardShortcutHandler;
    bool m_recordKeyboardShortcutHandlerInstalled = false;
    TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter* m_pDiscardAllKeyboardInputFilter;
    bool m_discardAllKeyboardInputFilterInstalled = false;
    TDiscardUnhandledMouseButtonsEventFilter* m_pDiscardUnhandledMouseButtonsFilter;
    bool m_discardUnhandledMouseButtonsFilterInstalled = false;
};

}  // namespace marok::input
