#pragma once

#include <QObject>

namespace marok::input {

// Turns the player's hotkeys into game actions. The client makes one; sessions keep it for
// the hotkey-related actions of their handlers.
class TKeyboardShortcutHandler : public QObject
{
    Q_OBJECT

public:
    explicit TKeyboardShortcutHandler(QObject* pParent = nullptr);
    ~TKeyboardShortcutHandler() override;
};

}  // namespace marok::input
