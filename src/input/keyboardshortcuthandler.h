#pragma once

#include "input/gameaction.h"

#include <QObject>

#include <memory>

namespace shared {
class IClockService;
}
namespace marok::config {
class TClientOptions;
}
namespace marok::game {
class TSpellInfoStorage;
}

namespace marok::input {

// Turns the player's hotkeys into game actions. The client makes one; sessions keep it for
// the hotkey-related actions of their handlers. The hotkey bindings join this class with the
// input pipeline; until then it publishes nothing and ignores what it receives.
class TKeyboardShortcutHandler : public QObject
{
    Q_OBJECT

public:
    explicit TKeyboardShortcutHandler(QObject* pParent = nullptr);
    // The spell storage is borrowed from the client's composition root, which outlives this.
    TKeyboardShortcutHandler(std::shared_ptr<marok::config::TClientOptions> pOptions,
                             std::shared_ptr<::shared::IClockService> pClock,
                             marok::game::TSpellInfoStorage* pSpellInfoStorage, QObject* pParent = nullptr);
    ~TKeyboardShortcutHandler() override;

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction);

public Q_SLOTS:
    virtual void handleGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction);

private:
    std::shared_ptr<marok::config::TClientOptions> m_pOptions;
    std::shared_ptr<::shared::IClockService> m_pClock;
    marok::game::TSpellInfoStorage* m_pSpellInfoStorage = nullptr;
};

}  // namespace marok::input
