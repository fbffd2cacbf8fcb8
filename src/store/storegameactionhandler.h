#pragma once

#include "gameactions/gameaction.h"

#include <QObject>

#include <memory>

namespace marok::gameactions {
class TGameActionBuyHirelingNameOrSexChange;
class TGameActionOpenStore;
class TGameActionRequestTransactionDetailsFromServer;
}  // namespace marok::gameactions

namespace marok::store {

class TStoreProtocolMessageHandler;

// Carries out the store's game actions (opening the store, a hireling's name or sex change,
// transaction details) through the store protocol handler.
class TStoreGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TStoreGameActionHandler(std::shared_ptr<marok::store::TStoreProtocolMessageHandler> pStoreProtocolMessageHandler,
                            QObject* pParent = nullptr);
    ~TStoreGameActionHandler() override;

    std::shared_ptr<marok::store::TStoreProtocolMessageHandler> getStoreProtocolMessageHandler() const
    {
        return m_pStoreProtocolMessageHandler;
    }

public Q_SLOTS:
    // Every publication of the session's router; actions of other kinds are ignored.
    virtual void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    virtual void handleOpenStoreGameAction(std::shared_ptr<marok::gameactions::TGameActionOpenStore> pGameAction);
    virtual void handleBuyHirelingNameOrSexChangeAction(
        std::shared_ptr<marok::gameactions::TGameActionBuyHirelingNameOrSexChange> pGameAction);
    virtual void handleRequestTransactionDetailsGameAction(
        std::shared_ptr<marok::gameactions::TGameActionRequestTransactionDetailsFromServer> pGameAction);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    std::shared_ptr<marok::store::TStoreProtocolMessageHandler> m_pStoreProtocolMessageHandler;
};

}  // namespace marok::store
