#pragma once

#include <QObject>

#include <memory>

namespace marok::creatures {
class TCreatureStorage;
}
namespace marok::input {
class IGameAction;
}
namespace marok::protobuf::protocol {
class GameclientMessageGetOutfit;
class GameclientMessageInspectPlayer;
class GameclientMessageMount;
class GameclientMessageSetBossConfiguration;
class GameclientMessageSetHirelingName;
class GameclientMessageSetOutfit;
class GameclientMessageSetTactics;
}  // namespace marok::protobuf::protocol

namespace marok::game {

class TPlayerData;

// Carries out the player's own actions (mount, outfit, tactics, inspection) as client messages.
// Carrying them out is not modelled yet: every action is ignored.
class TPlayerGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TPlayerGameActionHandler(std::shared_ptr<marok::creatures::TCreatureStorage> pCreatureStorage,
                             std::shared_ptr<marok::game::TPlayerData> pPlayerData, QObject* pParent = nullptr);
    ~TPlayerGameActionHandler() override;

    std::shared_ptr<marok::creatures::TCreatureStorage> getCreatureStorage() const { return m_pCreatureStorage; }
    std::shared_ptr<marok::game::TPlayerData> getPlayerData() const { return m_pPlayerData; }

public Q_SLOTS:
    // Every publication of the session's router; actions of other kinds are ignored.
    virtual void handleGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction);
    void sendMount(const marok::protobuf::protocol::GameclientMessageMount& Message);
    void sendGetOutfit(const marok::protobuf::protocol::GameclientMessageGetOutfit& Message);
    void sendSetOutfit(const marok::protobuf::protocol::GameclientMessageSetOutfit& Message);
    void sendSetBossConfiguration(const marok::protobuf::protocol::GameclientMessageSetBossConfiguration& Message);
    void sendInspectPlayer(const marok::protobuf::protocol::GameclientMessageInspectPlayer& Message);
    void sendSetHirelingName(const marok::protobuf::protocol::GameclientMessageSetHirelingName& Message);
    void sendSetTactics(const marok::protobuf::protocol::GameclientMessageSetTactics& Message);

private:
    std::shared_ptr<marok::creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<marok::game::TPlayerData> m_pPlayerData;
};

}  // namespace marok::game
