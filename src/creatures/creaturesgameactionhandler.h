#pragma once

#include <QObject>

#include <memory>

namespace marok::config {
class TClientOptions;
}
namespace marok::gameactions {
class IGameAction;
}

namespace marok::input {
}
namespace marok::protobuf::protocol {
class GameclientMessageAttack;
class GameclientMessageFollow;
class GameclientMessageGreet;
class GameclientMessageInspectPlayer;
class GameclientMessageInviteToParty;
class GameclientMessageJoinAggression;
class GameclientMessageJoinParty;
class GameclientMessageLeaveParty;
class GameclientMessageLookAtCreature;
class GameclientMessagePassLeadership;
class GameclientMessageRevokeInvitation;
class GameclientMessageShareExperience;
}  // namespace marok::protobuf::protocol
namespace marok::shared {
class TMarokClipboardHelper;
}

namespace marok::creatures {

class IWorldMapHighlight;
class TCreatureStorage;

// Carries out the actions on creatures (attack, follow, party, inspect, greet, highlight, tutorial
// markers) as client messages, changes of the storage's targets and new actions.
class TCreaturesGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TCreaturesGameActionHandler(std::shared_ptr<marok::creatures::TCreatureStorage> pCreatureStorage,
                                std::shared_ptr<marok::shared::TMarokClipboardHelper> pMarokClipboardHelper,
                                std::shared_ptr<IWorldMapHighlight> pWorldMapHighlight,
                                std::shared_ptr<marok::config::TClientOptions> pClientOptions,
                                QObject* pParent = nullptr);
    ~TCreaturesGameActionHandler() override;

    std::shared_ptr<marok::creatures::TCreatureStorage> getCreatureStorage() const { return m_pCreatureStorage; }
    std::shared_ptr<marok::shared::TMarokClipboardHelper> getMarokClipboardHelper() const
    {
        return m_pMarokClipboardHelper;
    }
    std::shared_ptr<IWorldMapHighlight> getWorldMapHighlight() const { return m_pWorldMapHighlight; }
    std::shared_ptr<marok::config::TClientOptions> getClientOptions() const { return m_pClientOptions; }
    // The action that switches the chat to the local channel, published before a greeting. The
    // chat sits above the creatures, so the session hands it in; without it nothing switches.
    void setLocalChatChannelAction(std::shared_ptr<marok::gameactions::IGameAction> pAction);

public Q_SLOTS:
    // Every publication of the session's router; actions of other kinds are ignored.
    virtual void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void sendAttack(const marok::protobuf::protocol::GameclientMessageAttack& Message);
    void sendFollow(const marok::protobuf::protocol::GameclientMessageFollow& Message);
    void sendLookAtCreature(const marok::protobuf::protocol::GameclientMessageLookAtCreature& Message);
    void sendInspectPlayer(const marok::protobuf::protocol::GameclientMessageInspectPlayer& Message);
    void sendInviteToParty(const marok::protobuf::protocol::GameclientMessageInviteToParty& Message);
    void sendJoinParty(const marok::protobuf::protocol::GameclientMessageJoinParty& Message);
    void sendRevokeInvitation(const marok::protobuf::protocol::GameclientMessageRevokeInvitation& Message);
    void sendPassLeadership(const marok::protobuf::protocol::GameclientMessagePassLeadership& Message);
    void sendLeaveParty(const marok::protobuf::protocol::GameclientMessageLeaveParty& Message);
    void sendShareExperience(const marok::protobuf::protocol::GameclientMessageShareExperience& Message);
    void sendJoinAggression(const marok::protobuf::protocol::GameclientMessageJoinAggression& Message);
    void sendGreet(const marok::protobuf::protocol::GameclientMessageGreet& Message);

private:
    // Each sends only when there is a target to drop.
    void stopFollowing();
    void stopAttacking();
    void startTalkingToNpc(quint32 npcId);
    void highlightCreature(quint32 id);
    void placeTutorialMarkerAtCreature(const std::shared_ptr<marok::gameactions::IGameAction>& pGameAction);

    std::shared_ptr<marok::creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<marok::shared::TMarokClipboardHelper> m_pMarokClipboardHelper;
    std::shared_ptr<IWorldMapHighlight> m_pWorldMapHighlight;
    std::shared_ptr<marok::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<marok::gameactions::IGameAction> m_pLocalChatChannelAction;
};

}  // namespace marok::creatures
