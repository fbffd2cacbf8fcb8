#pragma once

// A live session over the client-wide services of the session tests, with its members open to
// the tests and a recorder that hands out fixed bytes.
// The session's overrides and its recording twins are compiled once, in livesession.cpp: made
// inline here, every test source that makes a live session compiled them, the twins' vtables
// and all their recording handlers with them.
#include "fakeloginserver.h"
#include "gamesessiondouble.h"

#include "game/characterconfigurationmanager.h"
#include "game/gameservergamesession.h"
#include "game/gamesessionmetainfo.h"
#include "shared/clock/clockservice.h"

#include <QJsonObject>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <memory>

#include <gtest/gtest.h>

namespace marok::test {

// Counts the saves of the character's settings.
class TCountingCharacterConfigurationManager : public marok::config::TCharacterConfigurationManager
{
public:
    TCountingCharacterConfigurationManager();
    ~TCountingCharacterConfigurationManager() override;
    void saveConfiguration() override { ++saves; }
    int saves = 0;
};

class TLiveSession : public marok::game::TGameserverGameSession
{
public:
    // The services' fake clock unless another is given.
    explicit TLiveSession(const TGameSessionServices& services, std::shared_ptr<::shared::IClockService> pClock = {});
    ~TLiveSession() override;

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
    void createStorages(const std::shared_ptr<marok::game::TGameSessionMetaInfo>& pMetaInfo) override;
    std::shared_ptr<marok::sessiondump::TClientSessiondumpRecorder> createClientSessiondumpRecorder() override;
    void createProtocolMessageHandlers() override;
    void connectProtocolMessageHandlers() override;
};

std::shared_ptr<marok::game::TGameserverGameSessionMetaInfo> liveMetaInfo();

// Meta information that logs `characterName` in with `sessionKey` on both loopback ports of the
// fake server, the login enciphered with the hex `modulus`.
std::shared_ptr<marok::game::TGameserverGameSessionMetaInfo> loopbackMetaInfo(const TFakeLoginGameServer& server,
                                                                              const QString& modulus,
                                                                              const QString& sessionKey,
                                                                              const QString& characterName);

// Starts the fake server with `config` and the login it expects of `characterName` with
// `sessionKey`, and makes a live session on the real clock that logs in so when connected; null
// (after a test failure) when the server does not start.
std::shared_ptr<TLiveSession> startLoopbackLiveSession(TFakeLoginGameServer& server, QJsonObject config,
                                                       const TGameSessionServices& services, const QString& sessionKey,
                                                       const QString& characterName);

// True once every body (hex) was among the client's frames the server reported.
bool serverSawBodies(TFakeLoginGameServer& server, const QStringList& bodies);

// Lets the session read its links every 50 ms, as the client's frame loop does.
void startNetworkTick(QTimer& tick, TLiveSession& session);

// Connects the session to its server and starts it, its links read on `tick`; an error of its
// connection fails the test.
void connectAndStartLiveSession(TLiveSession& session, QTimer& tick);

// Makes the session's reader take at least `perMessage` for each server message, as a loaded
// machine does now and then. Beyond the receive road's turn budget every message gets a turn of
// its own, so a test's look between two turns must find what it waits for, or fail.
void slowTheReader(marok::game::IGameSession& session, std::chrono::microseconds perMessage);

}  // namespace marok::test
