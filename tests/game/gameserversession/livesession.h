#pragma once

// A live session over the client-wide services of the session tests, with its members open to
// the tests and a recorder that hands out fixed bytes.
#include "fakeloginserver.h"
#include "gamesessiondouble.h"
#include "recordingreceivers.h"

#include "authentication/loginprotocolmessagehandler.h"
#include "creatures/creaturessessionpart.h"
#include "cyclopedia/cyclopediasessionpart.h"
#include "game/characterconfigurationmanager.h"
#include "game/gameprotocolmessagehandler.h"
#include "game/gameservergamesession.h"
#include "game/gamesessionmetainfo.h"
#include "imbuing/imbuingsessionpart.h"
#include "network/networkqualityprotocolmessagehandler.h"
#include "sessiondump/clientsessiondumprecorder.h"
#include "shared/clock/clockservice.h"
#include "store/storesessionpart.h"
#include "trade/tradesessionpart.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>
#include <QTimer>

#include <memory>

#include <gtest/gtest.h>

namespace marok::test {

// Makes the dump independent of what was recorded, so a test can compare it with known bytes.
class TFixedBytesRecorder : public marok::sessiondump::TClientSessiondumpRecorder
{
public:
    using TClientSessiondumpRecorder::TClientSessiondumpRecorder;
    // The length is given because a zero byte follows "recorded"; without it the array would end
    // after 8 bytes. The 18 bytes are 8 for "recorded", the zero, 7 for "session", 0xff and the
    // literal's own closing zero.
    QByteArray createSessiondump() const override { return QByteArray("recorded\0session\xff", 18); }
};

// Counts the saves of the character's settings.
class TCountingCharacterConfigurationManager : public marok::config::TCharacterConfigurationManager
{
public:
    // Every storage and service is null, so this manager is good for counting saves and not for
    // reaching the session's storages through it.
    TCountingCharacterConfigurationManager()
        : TCharacterConfigurationManager(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)
    {
    }
    // The base method is not called: a save raises the counter and does nothing else.
    void saveConfiguration() override { ++saves; }
    int saves = 0;
};

// Takes the recorder's place among the receivers so that its turn shows up in the receiver log.
class TRecordingRecorder : public marok::sessiondump::TClientSessiondumpRecorder
{
public:
    using TClientSessiondumpRecorder::TClientSessiondumpRecorder;
    // Unlike the login and network quality twins below, this one does not pass the message on to
    // its base, so nothing is recorded while it is in place.
    void handleAnyMessage(marok::protobuf::TGameserverMessagePointer) override
    {
        receiverLog() << QStringLiteral("recorder.handleAnyMessage");
    }
};

// Logs and then does the real work, because the session still needs the login handled while its
// receivers are being watched.
class TRecordingLogin : public marok::authentication::TLoginProtocolMessageHandler
{
public:
    using TLoginProtocolMessageHandler::TLoginProtocolMessageHandler;
    // The log entry says handleAnyMessage although the method is handleMessage; tests have to look
    // for the logged name.
    void handleMessage(marok::protobuf::TGameserverMessagePointer pMessage) override
    {
        // Logged before the base call, so this entry stands ahead of whatever the base handling
        // logs in turn.
        receiverLog() << QStringLiteral("login.handleAnyMessage");
        TLoginProtocolMessageHandler::handleMessage(std::move(pMessage));
    }
    // A second entry for a login success, which separates the typed handler from the general entry
    // point above.
    void handleLoginSuccessMessage(marok::protobuf::protocol::GameserverMessageLoginSuccess Message) override
    {
        receiverLog() << QStringLiteral("login.handleLoginSuccessMessage");
        TLoginProtocolMessageHandler::handleLoginSuccessMessage(std::move(Message));
    }
};

// Follows the same pattern as the login twin: log first, then hand the moved message to the real
// handler.
class TRecordingNetworkQuality : public marok::network::TNetworkQualityProtocolMessageHandler
{
public:
    using TNetworkQualityProtocolMessageHandler::TNetworkQualityProtocolMessageHandler;
    void handleAnyMessage(marok::protobuf::TGameserverMessagePointer pMessage) override
    {
        receiverLog() << QStringLiteral("networkQuality.handleAnyMessage");
        TNetworkQualityProtocolMessageHandler::handleAnyMessage(std::move(pMessage));
    }
    void handleLoginSuccessMessage(marok::protobuf::protocol::GameserverMessageLoginSuccess Message) override
    {
        receiverLog() << QStringLiteral("networkQuality.handleLoginSuccessMessage");
        TNetworkQualityProtocolMessageHandler::handleLoginSuccessMessage(std::move(Message));
    }
};

// The flags take effect when the overridden hooks run, which cannot happen inside the base
// constructor, since virtual calls there do not reach this class. Set them after construction and
// before the session is initialized; changing one later does not swap a part that was already
// created. The spell and passive ability storages are passed as raw pointers and stay owned by
// `services`, which has to outlive the session.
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

    // Has no effect when recordReceivers is set too, as that flag is looked at first.
    bool useFixedBytesRecorder = false;
    // Puts a counting twin in place of the character configuration manager.
    bool countSettingsSaves = false;
    // Puts recording twins in place of the recorder and of every handler that shares a live
    // row's message with the base rows.
    bool recordReceivers = false;

    using TGameserverGameSession::m_MovementTimer;
    using TGameserverGameSession::m_pAuthenticationAndEncryptionInfo;
    using TGameserverGameSession::m_pCharacterConfigurationManager;
    using TGameserverGameSession::m_pClientSessiondumpRecorder;
    using TGameserverGameSession::m_pDualConnection;
    using TGameserverGameSession::m_pGameProtocolMessageHandler;
    using TGameserverGameSession::m_pNetworkQualityProtocolMessageHandler;
    using TGameserverGameSession::m_pPlayerMovementGameActionHandler;
    using TGameserverGameSession::m_pPlayerMovementIntentHandler;
    using TGameserverGameSession::m_pReceiveRoad;
    using TGameserverGameSession::onMessageAtEndOfLoginRampUpReceived;
    using TGameserverGameSession::onPlayerCreatureAddedToCreatureStorage;

protected:
    // The base runs first and the manager is replaced afterwards; in the other order the base
    // could overwrite the counting one.
    void createStorages(const std::shared_ptr<marok::game::TGameSessionMetaInfo>& pMetaInfo) override
    {
        TGameserverGameSession::createStorages(pMetaInfo);
        if (countSettingsSaves)
            m_pCharacterConfigurationManager = std::make_shared<TCountingCharacterConfigurationManager>();
    }

    // Gives one recorder per call, chosen by the flags: the logging one before the fixed-byte one,
    // and the real one when neither flag is set.
    std::shared_ptr<marok::sessiondump::TClientSessiondumpRecorder> createClientSessiondumpRecorder() override
    {
        if (recordReceivers)
            return std::make_shared<TRecordingRecorder>(m_pClockService);
        if (useFixedBytesRecorder)
            return std::make_shared<TFixedBytesRecorder>(m_pClockService);
        return TGameserverGameSession::createClientSessiondumpRecorder();
    }

    // These two twins are put in after the base has created its handlers, so they replace them,
    // and before the handlers are connected. They get the session's own login information and
    // clock because they still do the real work.
    void createProtocolMessageHandlers() override
    {
        TGameserverGameSession::createProtocolMessageHandlers();
        if (!recordReceivers)
            return;
        m_pLoginProtocolMessageHandler = std::make_shared<TRecordingLogin>(m_pAuthenticationAndEncryptionInfo);
        m_pNetworkQualityProtocolMessageHandler = std::make_shared<TRecordingNetworkQuality>(m_pClockService);
    }

    // The remaining twins go in before the base call, since the base then connects the handlers it
    // finds. Swapped in afterwards, they would miss the connections already made to the handlers
    // they replace.
    void connectProtocolMessageHandlers() override
    {
        if (recordReceivers) {
            m_pCreaturesPart->setProtocolMessageHandler(std::make_shared<TRecordingCreature>());
            m_pPlayerProtocolMessageHandler = std::make_shared<TRecordingPlayer>();
            m_pGameProtocolMessageHandler = std::make_shared<TRecordingGame>();
            m_pStorePart->setStoreProtocolMessageHandler(std::make_shared<TRecordingStore>());
            m_pNewsProtocolMessageHandler = std::make_shared<TRecordingNews>();
            m_pCyclopediaPart->setCyclopediaProtocolMessageHandler(std::make_shared<TRecordingCyclopedia>());
            m_pTradePart->setNPCTradeProtocolMessageHandler(std::make_shared<TRecordingNPCTrade>());
            m_pImbuingPart->setImbuingProtocolMessageHandler(std::make_shared<TRecordingImbuing>());
        }
        TGameserverGameSession::connectProtocolMessageHandlers();
    }
};

inline std::shared_ptr<marok::game::TGameserverGameSessionMetaInfo> liveMetaInfo()
{
    return std::make_shared<marok::game::TGameserverGameSessionMetaInfo>();
}

// Meta information that logs `characterName` in with `sessionKey` on both loopback ports of the
// fake server, the login enciphered with the hex `modulus`.
inline std::shared_ptr<marok::game::TGameserverGameSessionMetaInfo> loopbackMetaInfo(const TFakeLoginGameServer& server,
                                                                                     const QString& modulus,
                                                                                     const QString& sessionKey,
                                                                                     const QString& characterName)
{
    // Ports are read from the server here, so startLoopbackLiveSession calls this only once the
    // server has started.
    auto pMetaInfo = liveMetaInfo();
    marok::authentication::TGameserverLoginRequestData& login = pMetaInfo->loginRequestData;
    login.accountLoginData.sessionKey = sessionKey;
    login.characterLoginData.characterName = characterName;
    // Both routes lead to the same loopback address and differ only in their ports.
    login.characterLoginData.protectedAddress = login.characterLoginData.unprotectedAddress = "127.0.0.1";
    login.characterLoginData.protectedPort = server.port("protected");
    login.characterLoginData.unprotectedPort = server.port("unprotected");
    // The modulus travels as hex text and is stored as raw bytes, two digits to a byte.
    pMetaInfo->gameserverLoginPublicKeyModulus = QByteArray::fromHex(modulus.toLatin1());
    return pMetaInfo;
}

// Starts the fake server with `config` and the login it expects of `characterName` with
// `sessionKey`, and makes a live session on the real clock that logs in so when connected; null
// (after a test failure) when the server does not start.
inline std::shared_ptr<TLiveSession> startLoopbackLiveSession(TFakeLoginGameServer& server, QJsonObject config,
                                                              const TGameSessionServices& services,
                                                              const QString& sessionKey, const QString& characterName)
{
    // The key pair comes first: its modulus goes into the session's login data, and without it the
    // server is not started.
    const QString modulus = server.makeKeyPair();
    // An expectation does not end the function, so the empty modulus is tested again below before
    // anything uses it.
    EXPECT_FALSE(modulus.isEmpty());
    // `config` is a copy, so the caller's object stays as it was. An "expect" entry already in it
    // is replaced.
    config.insert(QStringLiteral("expect"),
                  QJsonObject{{"session_key", sessionKey}, {"character_name", characterName}});
    // The check short-circuits: with an empty modulus, start is not called at all.
    if (modulus.isEmpty() || !server.start(config)) {
        // The fatal assertions of GoogleTest need a void function, so the failure is added by hand
        // and null returned. Callers have to check the result before using it.
        ADD_FAILURE() << "the fake game server does not start";
        return nullptr;
    }
    auto pSession = std::make_shared<TLiveSession>(services, std::make_shared<::shared::TClockService>());
    pSession->initialize(loopbackMetaInfo(server, modulus, sessionKey, characterName));
    return pSession;
}

// True once every body (hex) was among the client's frames the server reported.
inline bool serverSawBodies(TFakeLoginGameServer& server, const QStringList& bodies)
{
    // The events are read afresh on each call, so a test can repeat the call while it waits for
    // frames to arrive.
    QStringList seen;
    for (const QJsonValue& event : server.events("frame"))
        seen << event.toObject().value("body").toString();
    // Bodies are compared as exact text, so the case of the hex digits counts. Order is not
    // checked, one frame satisfies a body listed twice, and an empty list gives true.
    for (const QString& body : bodies) {
        if (!seen.contains(body))
            return false;
    }
    return true;
}

// Lets the session read its links every 50 ms, as the client's frame loop does.
inline void startNetworkTick(QTimer& tick, TLiveSession& session)
{
    // The session is the context object of the connection, so Qt drops the connection when the
    // session is destroyed and the captured reference is not used after that. The timer belongs to
    // the caller and fires only while an event loop runs. A second call with the same timer and
    // session would connect twice and read the links twice per tick.
    QObject::connect(&tick, &QTimer::timeout, &session, [&session] { session.processNetwork(); });
    tick.start(50);
}

}  // namespace marok::test
