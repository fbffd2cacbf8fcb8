#pragma once

#include <QObject>

#include <memory>

namespace marok::config {
class TClientOptions;
}
namespace marok::game {
class TSpellInfoStorage;
}

namespace marok::input {

class IGameAction;
class TKeyboardShortcutHandler;

// Carries out the actions of the action bars' buttons. Carrying them out is not modelled yet:
// every action is ignored.
class TActionButtonGameActionHandler : public QObject
{
    Q_OBJECT

public:
    // The spell info storage is the client's and outlives the handler.
    TActionButtonGameActionHandler(std::shared_ptr<marok::config::TClientOptions> pClientOptions,
                                   std::shared_ptr<TKeyboardShortcutHandler> pKeyboardShortcutHandler,
                                   marok::game::TSpellInfoStorage* pSpellInfoStorage, QObject* pParent = nullptr);
    ~TActionButtonGameActionHandler() override;

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction);

public Q_SLOTS:
    virtual void handleGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction);

private:
    std::shared_ptr<marok::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<TKeyboardShortcutHandler> m_pKeyboardShortcutHandler;
    marok::game::TSpellInfoStorage* m_pSpellInfoStorage;
};

}  // namespace marok::input
