#pragma once

#include "authentication/authenticationtypes.h"
#include "game/gamesessionbase.h"
#include "protobuf/protocolmessagepointers.h"
#include "shared/clock/timeunits.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QByteArray>
#include <QTimer>

#include <memory>

namespace marok::authentication {
class TAuthenticationAndEncryptionInfo;
class TGameserverLoginProcessController;
class TLoginProtocolMessageHandler;
}  // namespace marok::authentication
namespace marok::creatures {
class TCreature;
}
namespace marok::input {
class TActionButtonGameActionHandler;
class TPlayerMovementGameActionHandler;
class TPlayerMovementIntentHandler;
}  // namespace marok::input
namespace marok::network {
class TGameserverDualConnection;
class TNetworkQualityProtocolMessageHandler;
}  // namespace marok::network
namespace marok::protocol {
class TGameserverSendRoad;
class TGameserverReceiveRoad;
}  // namespace marok::protocol
namespace marok::sessiondump {
class TClientSessiondumpRecorder;
}

namespace marok::game {

class TPlayerMovementWorld;

class TGameserverGameSessionMetaInfo;

// The session that talks to a game server: it owns the packet road between the two links and
// the message queue, logs in, runs the 50 ms network tick with its ping schedule, turns the
// player's movement intents into requests and records itself for a crash report.
//
// The packet road is its single error boundary: a packet that cannot be framed, deciphered,
// inflated or read ends the session with connectionError and disconnected on the next tick,
// and nothing after it is processed.
class TGameserverGameSession : public TGameSessionBase
{
    Q_OBJECT

public:
    using TGameSessionBase::TGameSessionBase;
    ~TGameserverGameSession() override;

    // Builds everything in its fixed order. Throws std::invalid_argument "wrong type of
    // TGameSessionMetaInfo submitted" for another kind of meta information (nothing is built
    // after the queue).
    void initialize(const std::shared_ptr<TGameSessionMetaInfo>& pMetaInfo) override;
    void setMinimapStorages(
        std::shared_ptr<marok::minimap::TMinimapTileStorage> pTileStorage,
        std::shared_ptr<marok::minimap::TMinimapMarkerStorage> pMarkerStorage,
        std::shared_ptr<marok::cyclopedia::TCyclopediaMapStaticDataStorage> pStaticDataStorage) override;
    void start() override;
    // Saves the character's settings, drops every link, stops reading packets and drops the
    // connections the session holds; later ticks open nothing.
    void stop() override;
    TPingInformation getPingInformation() const override;
    marok::network::EConnectionsUsed getConnectionsUsed() const override;
    // The network tick: link polling, deferred disconnects, connection requests and, after the
    // login succeeded, the ping schedule.
    void processNetwork() override;
    void prepareNextFrameHook() override;
    void wakeUpPlayerMovementIntentHandler() override;
    // The world's own changes, and the next frame while the player walks: its next step and the
    // held key's repeat are taken by the frame's work.
    qint64 msecUntilChangeByTime() const override;
    // Ends the session: the next tick reports disconnected, without connectionError.
    void disconnectFromGameserver() override;

    virtual std::shared_ptr<marok::authentication::TGameserverLoginProcessController>
    getGameserverLoginProcessController() const;
    virtual std::shared_ptr<marok::authentication::TLoginProtocolMessageHandler> getLoginProtocolMessageHandler() const;
    // Opens the link with the login data of the meta information.
    virtual void connectToGameserver();
    // Recognises the account password in texts the player would send.
    const marok::authentication::TCredentialGuard& getAccountCredentialGuard() const
    {
        return m_LoginData.accountLoginData.credentialGuard;
    }

public Q_SLOTS:
    void onGameReadyForSecondaryConnection();

protected:
    void createProtocolMessageHandlers() override;
    void connectProtocolMessageQueue() override;
    void connectGameActionRouter() override;
    void connectWorldEnteredReceiver() override;
    void connectPlayerMovementSenders() override;
    virtual void connectPlayerMovementSignals();
    // The recorder kept for the crash report.
    virtual std::shared_ptr<marok::sessiondump::TClientSessiondumpRecorder> createClientSessiondumpRecorder();

    // Each member is declared after what it uses, so that its users go first.
    std::shared_ptr<marok::authentication::TAuthenticationAndEncryptionInfo> m_pAuthenticationAndEncryptionInfo =
        makeAuthenticationAndEncryptionInfo();
    std::shared_ptr<marok::authentication::TLoginProtocolMessageHandler> m_pLoginProtocolMessageHandler;
    std::shared_ptr<marok::network::TNetworkQualityProtocolMessageHandler> m_pNetworkQualityProtocolMessageHandler;
    std::shared_ptr<marok::network::TGameserverDualConnection> m_pDualConnection;
    std::shared_ptr<marok::protocol::TGameserverReceiveRoad> m_pReceiveRoad;
    std::shared_ptr<marok::protocol::TGameserverSendRoad> m_pSendRoad;
    std::shared_ptr<marok::authentication::TGameserverLoginProcessController> m_pGameserverLoginProcessController;
    std::shared_ptr<TPlayerMovementWorld> m_pPlayerMovementWorld;
    std::shared_ptr<marok::input::TPlayerMovementIntentHandler> m_pPlayerMovementIntentHandler;
    std::shared_ptr<marok::input::TPlayerMovementGameActionHandler> m_pPlayerMovementGameActionHandler;
    marok::authentication::TGameserverLoginRequestData m_LoginData;
    std::shared_ptr<marok::input::TActionButtonGameActionHandler> m_pActionButtonGameActionHandler;
    std::shared_ptr<marok::sessiondump::TClientSessiondumpRecorder> m_pClientSessiondumpRecorder;
    QTimer m_MovementTimer;
    // Runs from the link's start to the server's first answer to the login.
    QTimer m_loginAnswerTimer;
    bool m_loginAnswered = false;
    ::shared::TQtConnectionManager m_ConnectionManager;

private:
    static std::shared_ptr<marok::authentication::TAuthenticationAndEncryptionInfo>
    makeAuthenticationAndEncryptionInfo();
    void createNetworkPipeline(const TGameserverGameSessionMetaInfo& metaInfo);
    void createLoginAndMovement(const TGameserverGameSessionMetaInfo& metaInfo);
    void followConnectionStabilityOption();
    void watchLoginAnswer(int timeoutMilliseconds);
    void sendClientMessage(const marok::protobuf::TGameclientMessagePointer& pMessage);
    void startMovementTimer(::shared::TMilliseconds When);
    // The intent handler follows the player's position reports to confirm predicted steps.
    void setMovingPlayerCreature(std::weak_ptr<marok::creatures::TCreature> pPlayer);
};

}  // namespace marok::game
