#pragma once

#include <QObject>

#include <memory>

namespace marok::creatures {
class TCreatureStorage;
}
namespace marok::gameactions {
class IGameAction;
class TGameActionMountPlayer;
class TGameActionRequestOutfitsFromServer;
class TGameActionSetBossConfiguration;
class TGameActionSetHirelingName;
class TGameActionSetHirelingOutfit;
class TGameActionSetPlayerOutfit;
class TGameActionSetShowOffSocketConfiguration;
class TGameActionSetTactics;
class TGameActionToggleMounted;
class TGameActionUnmountPlayer;
}  // namespace marok::gameactions

namespace marok::input {
}  // namespace marok::input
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
class TPlayerGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TPlayerGameActionHandler(std::shared_ptr<marok::creatures::TCreatureStorage> pCreatureStorage,
                             std::shared_ptr<marok::game::TPlayerData> pPlayerData, QObject* pParent = nullptr);
    ~TPlayerGameActionHandler() override;

    std::shared_ptr<marok::creatures::TCreatureStorage> getCreatureStorage() const { return m_pCreatureStorage; }
    std::shared_ptr<marok::game::TPlayerData> getPlayerData() const { return m_pPlayerData; }

    virtual void mountPlayer(const marok::gameactions::TGameActionMountPlayer* pAction);
    virtual void unmountPlayer(const marok::gameactions::TGameActionUnmountPlayer* pAction);
    // Publishes the opposite of the player's creature's mounted state; without a player
    // creature it does nothing.
    virtual void toggleMounted(const marok::gameactions::TGameActionToggleMounted* pAction);
    // Throws std::runtime_error "unhandled enum value" for a purpose outside 0..3.
    virtual void requestOutfits(const marok::gameactions::TGameActionRequestOutfitsFromServer* pAction);
    virtual void setPlayerOutfit(const marok::gameactions::TGameActionSetPlayerOutfit* pAction);
    virtual void setHirelingOutfit(const marok::gameactions::TGameActionSetHirelingOutfit* pAction);
    virtual void setBossConfiguration(const marok::gameactions::TGameActionSetBossConfiguration* pAction);
    virtual void setHirelingName(const marok::gameactions::TGameActionSetHirelingName* pAction);
    virtual void setShowOffSocketConfiguration(
        const marok::gameactions::TGameActionSetShowOffSocketConfiguration* pAction);
    // Converts the modes first: an attack mode outside 1..3 or a PvP mode outside 0..3 throws
    // std::runtime_error "unhandled enum value" and changes nothing.
    virtual void setTactics(const marok::gameactions::TGameActionSetTactics* pAction);
    virtual void allowInspectionByAll();
    virtual void disallowInspectionByAll();

public Q_SLOTS:
    // Every publication of the session's router; actions of other kinds are ignored.
    virtual void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void sendMount(const marok::protobuf::protocol::GameclientMessageMount& Message);
    void sendGetOutfit(const marok::protobuf::protocol::GameclientMessageGetOutfit& Message);
    void sendSetOutfit(const marok::protobuf::protocol::GameclientMessageSetOutfit& Message);
    void sendSetBossConfiguration(const marok::protobuf::protocol::GameclientMessageSetBossConfiguration& Message);
    void sendSetHirelingName(const marok::protobuf::protocol::GameclientMessageSetHirelingName& Message);
    void sendSetTactics(const marok::protobuf::protocol::GameclientMessageSetTactics& Message);
    void sendInspectPlayer(const marok::protobuf::protocol::GameclientMessageInspectPlayer& Message);

private:
    std::shared_ptr<marok::creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<marok::game::TPlayerData> m_pPlayerData;
};

}  // namespace marok::game
