#pragma once

#include <QObject>

#include <memory>

namespace marok::input {

class TKeyEventHandler;
class TKeyboardShortcutHandler;
class TRecordKeyboardShortcutHandler;

// Decides which of the keyboard handlers sees a key event, and tells the user interface when
// a dialog takes the keyboard and when it gives it back. The event filtering joins this class
// with the input pipeline.
class TEventFilterManager : public QObject
{
    Q_OBJECT

public:
    TEventFilterManager(std::shared_ptr<TKeyboardShortcutHandler> pKeyboardShortcutHandler,
                        std::shared_ptr<TKeyEventHandler> pKeyEventHandler,
                        std::shared_ptr<TRecordKeyboardShortcutHandler> pRecordKeyboardShortcutHandler,
                        QObject* pParent = nullptr);
    // Removes the shortcut filter it installed.
    ~TEventFilterManager() override;

Q_SIGNALS:
    void requestDialogFocus();
    void releaseDialogFocus();

private:
    std::shared_ptr<TKeyboardShortcutHandler> m_pKeyboardShortcutHandler;
    std::shared_ptr<TKeyEventHandler> m_pKeyEventHandler;
    std::shared_ptr<TRecordKeyboardShortcutHandler> m_pRecordKeyboardShortcutHandler;
};

}  // namespace marok::input
