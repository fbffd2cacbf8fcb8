/*
 * Makes live game sessions for tests, with recording or counting twins put in for chosen parts,
 * and the helpers that run such a session against the fake server. The session's flags are read
 * inside its creation overrides, so a test has to set them before the base session calls those.
 * The twins write to the shared receiverLog(), which thus shows the order in which receivers got a
 * message. startLoopbackLiveSession() starts the server and initializes a session;
 * connectAndStartLiveSession() then connects it and has a timer read its links.
 */
#include "livesession.h"

#include "recordingreceivers.h"

#include "authentication/loginprotocolmessagehandler.h"
#include "creatures/creaturessessionpart.h"
#include "cyclopedia/cyclopediasessionpart.h"
#include "game/gameprotocolmessagehandler.h"
#include "imbuing/imbuingsessionpart.h"
#include "network/networkqualityprotocolmessagehandler.h"
#include "protocol/protocolmessagequeue.h"
#include "sessiondump/clientsessiondumprecorder.h"
#include "store/storesessionpart.h"
#include "trade/tradesessionpart.h"

#include <QByteArray>
#include <QJsonValue>
#include <QThread>

namespace marok::test {
namespace {

class TFixedBytesRecorder : public marok::sessiondump::TClientSessiondumpRecorder
{
public:
    using TClientSessiondumpRecorder::TClientSessiondumpRecorder;
    // The explicit length keeps the bytes after the inner zero, where a plain C string would end.
    // It counts the literal's closing zero too: 8 + 1 + 7 + 1 + 1 = 18.
    QByteArray createSessiondump() const override { return QByteArray("recorded\0session\xff", 18); }
};

// Only logs: the base handler is not called, so a message that arrives here is not passed on to
// the real recorder's code.
class TRecordingRecorder : public marok::sessiondump::TClientSessiondumpRecorder
{
public:
    using TClientSessiondumpRecorder::TClientSessiondumpRecorder;
    void handleAnyMessage(marok::protobuf::TGameserverMessagePointer) override
    {
        receiverLog() << QStringLiteral("recorder.handleAnyMessage");
    }
};

// Logs and then forwards to the real handler, so the login still runs its course while it is being
// observed.
class TRecordingLogin : public marok::authentication::TLoginProtocolMessageHandler
{
public:
    using TLoginProtocolMessageHandler::TLoginProtocolMessageHandler;
    void handleMessage(marok::protobuf::TGameserverMessagePointer pMessage) override
    {
        // Logged under the name handleAnyMessage, although the method is handleMessage; tests that
        // compare the log need this spelling. It comes before the base call, so that anything
        // logged during that call follows it.
        receiverLog() << QStringLiteral("login.handleAnyMessage");
        TLoginProtocolMessageHandler::handleMessage(std::move(pMessage));
    }
    void handleLoginSuccessMessage(marok::protobuf::protocol::GameserverMessageLoginSuccess Message) override
    {
        receiverLog() << QStringLiteral("login.handleLoginSuccessMessage");
        TLoginProtocolMessageHandler::handleLoginSuccessMessage(std::move(Message));
    }
};

// Forwards like the login twin, so the real handler still sees each message after it is logged.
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

}  // namespace

// The base gets null for all it would work with. That suffices for counting, since the overridden
// saveConfiguration() touches nothing but its counter.
TCountingCharacterConfigurationManager::TCountingCharacterConfigurationManager()
    : TCharacterConfigurationManager(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)
{
}

TCountingCharacterConfigurationManager::~TCountingCharacterConfigurationManager() = default;

// The spell and passive ability storages are handed over as raw pointers, so the session has no
// share in owning them: the services must keep them alive for as long as the session uses them.
TLiveSession::TLiveSession(const TGameSessionServices& services, std::shared_ptr<::shared::IClockService> pClock)
    : TGameserverGameSession(services.pFileSystemHelper, services.pAppearancesManager,
                             services.pAppearanceInstanceFactory, services.pClientOptions, services.pClipboardHelper,
                             services.pUrlTools, pClock ? std::move(pClock) : services.pClock,
                             services.pItemPriceStorage, services.pSoundController, services.pKeyboardShortcutHandler,
                             services.pSpellInfoStorage.get(), services.pPassiveAbilityInfoStorage.get())
{
}

TLiveSession::~TLiveSession() = default;

void TLiveSession::createStorages(const std::shared_ptr<marok::game::TGameSessionMetaInfo>& pMetaInfo)
{
    // The base runs first, so the counting twin replaces whatever manager it made and is not
    // overwritten by it.
    TGameserverGameSession::createStorages(pMetaInfo);
    if (countSettingsSaves)
        m_pCharacterConfigurationManager = std::make_shared<TCountingCharacterConfigurationManager>();
}

std::shared_ptr<marok::sessiondump::TClientSessiondumpRecorder> TLiveSession::createClientSessiondumpRecorder()
{
    // Checked first, so recordReceivers wins when both flags are set and the fixed bytes are then
    // not used.
    if (recordReceivers)
        return std::make_shared<TRecordingRecorder>(m_pClockService);
    if (useFixedBytesRecorder)
        return std::make_shared<TFixedBytesRecorder>(m_pClockService);
    return TGameserverGameSession::createClientSessiondumpRecorder();
}

void TLiveSession::createProtocolMessageHandlers()
{
    // As with the storages, the twins go in after the base has made its own handlers. They get the
    // session's own login information and clock, because they still do the real work.
    TGameserverGameSession::createProtocolMessageHandlers();
    if (!recordReceivers)
        return;
    m_pLoginProtocolMessageHandler = std::make_shared<TRecordingLogin>(m_pAuthenticationAndEncryptionInfo);
    m_pNetworkQualityProtocolMessageHandler = std::make_shared<TRecordingNetworkQuality>(m_pClockService);
}

void TLiveSession::connectProtocolMessageHandlers()
{
    // Here the twins go in before the base call, the reverse of the two overrides above: the base
    // is to connect the handlers that are in place, and a twin set afterwards would miss that.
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

std::shared_ptr<marok::game::TGameserverGameSessionMetaInfo> liveMetaInfo()
{
    return std::make_shared<marok::game::TGameserverGameSessionMetaInfo>();
}

std::shared_ptr<marok::game::TGameserverGameSessionMetaInfo> loopbackMetaInfo(const TFakeLoginGameServer& server,
                                                                              const QString& modulus,
                                                                              const QString& sessionKey,
                                                                              const QString& characterName)
{
    auto pMetaInfo = liveMetaInfo();
    marok::authentication::TGameserverLoginRequestData& login = pMetaInfo->loginRequestData;
    login.accountLoginData.sessionKey = sessionKey;
    login.characterLoginData.characterName = characterName;
    // Both links lead to this machine; only their ports tell them apart.
    login.characterLoginData.protectedAddress = login.characterLoginData.unprotectedAddress = "127.0.0.1";
    login.characterLoginData.protectedPort = server.port("protected");
    login.characterLoginData.unprotectedPort = server.port("unprotected");
    // The hex text becomes raw bytes, two digits to a byte: "0aff" gives the two bytes 0x0a and
    // 0xff.
    pMetaInfo->gameserverLoginPublicKeyModulus = QByteArray::fromHex(modulus.toLatin1());
    return pMetaInfo;
}

std::shared_ptr<TLiveSession> startLoopbackLiveSession(TFakeLoginGameServer& server, QJsonObject config,
                                                       const TGameSessionServices& services, const QString& sessionKey,
                                                       const QString& characterName)
{
    const QString modulus = server.makeKeyPair();
    EXPECT_FALSE(modulus.isEmpty());
    // The server expects the same key and name that loopbackMetaInfo() puts into the login below.
    // The configuration was passed by value, so the caller's object stays unchanged.
    config.insert(QStringLiteral("expect"),
                  QJsonObject{{"session_key", sessionKey}, {"character_name", characterName}});
    // EXPECT_FALSE above does not return, so an empty modulus is caught again here, and the server
    // is then not started at all.
    if (modulus.isEmpty() || !server.start(config)) {
        ADD_FAILURE() << "the fake game server does not start";
        return nullptr;
    }
    auto pSession = std::make_shared<TLiveSession>(services, std::make_shared<::shared::TClockService>());
    // The meta information asks the server for its ports, so this comes after the start. The
    // session is returned initialized but not yet connected.
    pSession->initialize(loopbackMetaInfo(server, modulus, sessionKey, characterName));
    return pSession;
}

bool serverSawBodies(TFakeLoginGameServer& server, const QStringList& bodies)
{
    // The frames are fetched once and searched without regard to order or number: two equal bodies
    // are satisfied by one frame, and an empty list is true at once.
    const QStringList seen = server.frameBodies();
    for (const QString& body : bodies) {
        if (!seen.contains(body))
            return false;
    }
    return true;
}

void startNetworkTick(QTimer& tick, TLiveSession& session)
{
    // With the session as context, the connection ends when the session is destroyed, so the
    // captured reference is not used after that. A second call with the same timer would add a
    // second read per tick.
    QObject::connect(&tick, &QTimer::timeout, &session, [&session] { session.processNetwork(); });
    tick.start(50);
}

void connectAndStartLiveSession(TLiveSession& session, QTimer& tick)
{
    // Connected before the session reaches for its server, so that an error raised while
    // connecting also fails the test.
    QObject::connect(&session, &marok::game::IGameSession::connectionError, &session,
                     [](const QString& error) { ADD_FAILURE() << error.toStdString(); });
    session.connectToGameserver();
    session.start();
    startNetworkTick(tick, session);
}

void slowTheReader(marok::game::IGameSession& session, std::chrono::microseconds perMessage)
{
    // The wait blocks the session's thread, as the session is the context. The duration must not
    // be negative, since the cast to unsigned long would turn it into a huge one.
    QObject::connect(session.getProtocolMessageQueue().get(), &marok::protocol::TProtocolMessageQueue::receivedMessage,
                     &session, [perMessage] { QThread::usleep(static_cast<unsigned long>(perMessage.count())); });
}

}  // namespace marok::test
