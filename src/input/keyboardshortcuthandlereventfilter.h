#pragma once

#include <QKeySequence>
#include <QObject>

#include <set>

namespace marok::input {

class TKeyboardShortcutHandler;

// Installed application-wide while the game window takes hotkeys: catches presses of exactly
// the bound key sequences and lets the handler decide whether they are consumed.
class TKeyboardShortcutHandlerEventFilter : public QObject
{
    Q_OBJECT

public:
    explicit TKeyboardShortcutHandlerEventFilter(TKeyboardShortcutHandler& handler, QObject* pParent = nullptr);
    ~TKeyboardShortcutHandlerEventFilter() override;

    void setKeySequences(std::set<QKeySequence> keySequences);
    const std::set<QKeySequence>& getKeySequences() const { return m_keySequences; }

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

Q_SIGNALS:
    // Declared for listeners; the filter itself calls the handler directly.
    void shortcutPressed(QKeySequence KeySequence, bool IsAutoRepeat);

private:
    TKeyboardShortcutHandler& m_handler;
    std::set<QKeySequence> m_keySequences;
};

}  // namespace marok::input
