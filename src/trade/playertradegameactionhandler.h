#pragma once

#include <QObject>

#include <memory>

namespace marok::creatures {
class TCreatureStorage;
}
namespace marok::gameactions {
class IGameAction;
class TGameActionPlayerTradeItem;
class TGameActionTargetSelected;
}  // namespace marok::gameactions
namespace marok::protobuf::protocol {
class GameclientMessageTradeObject;
}
namespace marok::protocol {
class TGameActionContextHelper;
}

namespace marok::trade {

// Offers an object for trade. With no partner yet, the player first picks one with the target
// cursor; the action waits for that choice.
class TPlayerTradeGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TPlayerTradeGameActionHandler(std::shared_ptr<marok::creatures::TCreatureStorage> pCreatureStorage,
                                  std::shared_ptr<marok::protocol::TGameActionContextHelper> pGameActionContextHelper,
                                  QObject* pParent = nullptr);
    ~TPlayerTradeGameActionHandler() override;

    std::shared_ptr<marok::creatures::TCreatureStorage> getCreatureStorage() const { return m_pCreatureStorage; }
    std::shared_ptr<marok::protocol::TGameActionContextHelper> getGameActionContextHelper() const
    {
        return m_pGameActionContextHelper;
    }

public Q_SLOTS:
    // Every publication of the session's router; actions of other kinds are ignored.
    virtual void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void sendTradeObject(const marok::protobuf::protocol::GameclientMessageTradeObject& Message);

private:
    void handlePlayerTradeItem(const marok::gameactions::TGameActionPlayerTradeItem& action);
    void handleTargetSelected(const marok::gameactions::TGameActionTargetSelected& action);
    // The creature id of another player's character the selection names, else 0.
    quint32 selectedPartnerId(const marok::gameactions::TGameActionTargetSelected& action) const;

    std::shared_ptr<marok::creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<marok::protocol::TGameActionContextHelper> m_pGameActionContextHelper;
    std::shared_ptr<const marok::gameactions::TGameActionPlayerTradeItem> m_pPendingAction;
};

}  // namespace marok::trade
