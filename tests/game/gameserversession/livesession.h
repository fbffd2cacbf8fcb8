#pragma once

// A live session over the client-wide services of the session tests, with its members open to
// the tests and a recorder that hands out fixed bytes.
#include "gamesessiondouble.h"

#include "authentication/loginprotocolmessagehandler.h"
#include "game/gameprotocolmessagehandler.h"
#include "game/gameservergamesession.h"
#include "game/gamesessionmetainfo.h"
#include "network/networkqualityprotocolmessagehandler.h"
#include "sessiondump/clientsessiondumprecorder.h"

#include <QByteArray>
#include <QStringList>

#include <memory>

namespace marok::test {

class TFixedBytesRecorder : public marok::sessiondump::TClientSessiondumpRecorder
{
public:
    using TClientSessiondumpRecorder::TClientSessiondumpRecorder;
    QByteArray getRecordedBytes() const override { return QByteArray("recorded\0session\xff", 18); }
};

// The receivers of the live rows, as "<receiver>.<operation>", in the order they ran.
inline QStringList& liveReceiverLog()
{
    static QStringList log;
    return log;
}

class TRecordingRecorder : public marok::sessiondump::TClientSessiondumpRecorder
{
public:
    using TClientSessiondumpRecorder::TClientSessiondumpRecorder;
    void handleAnyMessage(marok::protobuf::TGameserverMessagePointer) override
    {
        liveReceiverLog() << QStringLiteral("recorder.handleAnyMessage");
    }
};

class TRecordingLogin : public marok::authentication::TLoginProtocolMessageHandler
{
public:
    using TLoginProtocolMessageHandler::TLoginProtocolMessageHandler;
    void handleMessage(marok::protobuf::TGameserverMessagePointer pMessage) override
    {
        liveReceiverLog() << QStringLiteral("login.handleAnyMessage");
        TLoginProtocolMessageHandler::handleMessage(std::move(pMessage));
    }
    void handleLoginSuccessMessage(marok::protobuf::protocol::GameserverMessageLoginSuccess Message) override
    {
        liveReceiverLog() << QStringLiteral("login.handleLoginSuccessMessage");
        TLoginProtocolMessageHandler::handleLoginSuccessMessage(std::move(Message));
    }
};

class TRecordingNetworkQuality : public marok::network::TNetworkQualityProtocolMessageHandler
{
public:
    using TNetworkQualityProtocolMessageHandler::TNetworkQualityProtocolMessageHandler;
    void handleAnyMessage(marok::protobuf::TGameserverMessagePointer pMessage) override
    {
        liveReceiverLog() << QStringLiteral("networkQuality.handleAnyMessage");
        TNetworkQualityProtocolMessageHandler::handleAnyMessage(std::move(pMessage));
    }
    void handleLoginSuccessMessage(marok::protobuf::protocol::GameserverMessageLoginSuccess Message) override
    {
        liveReceiverLog() << QStringLiteral("networkQuality.handleLoginSuccessMessage");
        TNetworkQualityProtocolMessageHandler::handleLoginSuccessMessage(std::move(Message));
    }
};

class TRecordingGame : public marok::game::TGameProtocolMessageHandler
{
public:
    using TGameProtocolMessageHandler::TGameProtocolMessageHandler;
    void handleLoginSuccessMessage(const marok::protobuf::protocol::GameserverMessageLoginSuccess& Message) override
    {
        liveReceiverLog() << QStringLiteral("game.handleLoginSuccessMessage");
        TGameProtocolMessageHandler::handleLoginSuccessMessage(Message);
    }
    void handleDeadMessage(const marok::protobuf::protocol::GameserverMessageDead& Message) override
    {
        liveReceiverLog() << QStringLiteral("game.handleDeadMessage");
        TGameProtocolMessageHandler::handleDeadMessage(Message);
    }
};

class TLiveSession : public marok::game::TGameserverGameSession
{
public:
    // The services' fake clock unless another is given.
    explicit TLiveSession(const TGameSessionServices& services, std::shared_ptr<::shared::IClockService> pClock = {})
        : TGameserverGameSession(services.pFileSystemHelper, services.pAppearancesManager,
                                 services.pAppearanceInstanceFactory, services.pClientOptions,
                                 services.pClipboardHelper, services.pUrlTools,
                                 pClock ? std::move(pClock) : services.pClock, services.pItemPriceStorage,
                                 services.pSoundController, services.pKeyboardShortcutHandler,
                                 services.pSpellInfoStorage.get(), services.pPassiveAbilityInfoStorage.get())
    {
    }

    bool useFixedBytesRecorder = false;
    // Puts recording twins in place of the recorder and the login, network-quality and game
    // handlers.
    bool recordReceivers = false;

    using TGameserverGameSession::m_MovementTimer;
    using TGameserverGameSession::m_pClientSessiondumpRecorder;
    using TGameserverGameSession::m_pDualConnection;
    using TGameserverGameSession::m_pGameProtocolMessageHandler;
    using TGameserverGameSession::m_pNetworkQualityProtocolMessageHandler;
    using TGameserverGameSession::m_pPlayerMovementIntentHandler;
    using TGameserverGameSession::m_pReceiveRoad;

protected:
    std::shared_ptr<marok::sessiondump::TClientSessiondumpRecorder> createClientSessiondumpRecorder() override
    {
        const std::weak_ptr<IGameSession> pSelf(shared_from_this());
        if (recordReceivers)
            return std::make_shared<TRecordingRecorder>(pSelf);
        if (useFixedBytesRecorder)
            return std::make_shared<TFixedBytesRecorder>(pSelf);
        return TGameserverGameSession::createClientSessiondumpRecorder();
    }

    void createProtocolMessageHandlers() override
    {
        TGameserverGameSession::createProtocolMessageHandlers();
        if (!recordReceivers)
            return;
        m_pGameProtocolMessageHandler = std::make_shared<TRecordingGame>(
            m_pCreatureMovementSpeedCalculator, m_pAppearanceInstanceFactory, m_pClockService, m_pSpellInfoStorage);
        m_pLoginProtocolMessageHandler = std::make_shared<TRecordingLogin>(m_pAuthenticationAndEncryptionInfo);
        m_pNetworkQualityProtocolMessageHandler = std::make_shared<TRecordingNetworkQuality>(m_pClockService);
    }
};

inline std::shared_ptr<marok::game::TGameserverGameSessionMetaInfo> liveMetaInfo()
{
    return std::make_shared<marok::game::TGameserverGameSessionMetaInfo>();
}

}  // namespace marok::test
