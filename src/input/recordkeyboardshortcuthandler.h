#pragma once

#include <QKeySequence>
#include <QObject>

namespace marok::input {

// Installed application-wide while the hotkey editor records a shortcut: takes every key press
// and reports each fresh one as a key sequence, so that no key acts while it is recorded.
class TRecordKeyboardShortcutHandler : public QObject
{
    Q_OBJECT

public:
    explicit TRecordKeyboardShortcutHandler(QObject* pParent = nullptr);
    ~TRecordKeyboardShortcutHandler() override;

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

Q_SIGNALS:
    // A modifier pressed alone gives the sequence of the modifiers held.
    void shortcutPressed(QKeySequence KeySequence);
};

}  // namespace marok::input
