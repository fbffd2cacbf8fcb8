#pragma once

#include "authentication/authenticationtypes.h"
#include "game/playermovementintenthandlerconfiguration.h"
#include "protocol/protocolmessagequeueconfiguration.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QtGlobal>

#include <memory>

namespace marok::game {

// What the client knows about a session before it makes it; each session kind has its own
// subclass, told apart by getType. The client fills the fields from the configuration and
// from what started the session; the session reads them in initialize.
class TGameSessionMetaInfo
{
public:
    TGameSessionMetaInfo();
    virtual ~TGameSessionMetaInfo();

    // 0 game server, 1 session dump, 2 tutorial.
    virtual int getType() const = 0;

    // The simulated lags of the session's message queue (DEBUG section).
    std::shared_ptr<marok::protocol::TProtocolMessageQueueConfiguration> protocolMessageQueueConfiguration =
        std::make_shared<marok::protocol::TProtocolMessageQueueConfiguration>();
    // GRAPHICS maximumNumberOfEffects.
    quint32 maximumNumberOfEffects = 0;
    // GRAPHICS millisecondsForAmbientLightChange.
    qint64 millisecondsForAmbientLightChange = 0;
    // CHAT maxChatBacklogLength.
    quint32 maxChatBacklogLength = 0;
    // MOVEMENT section; playbacks keep the fresh record.
    std::shared_ptr<TPlayerMovementIntentHandlerConfiguration> movementConfiguration =
        std::make_shared<TPlayerMovementIntentHandlerConfiguration>();
};

// A live session on a game server.
class TGameserverGameSessionMetaInfo : public TGameSessionMetaInfo
{
public:
    static constexpr int TYPE = 0;

    int getType() const override { return TYPE; }

    // The account's login record, the selected character and the content catalogue's version.
    marok::authentication::TGameserverLoginRequestData loginRequestData;
    // The modulus of the game server's login key (NETWORK section), most significant byte first.
    QByteArray gameserverLoginPublicKeyModulus;
    // How long the game server may take to answer the login once the link is up (NETWORK
    // section); a server that stays silent or sends half a frame must not hold the player.
    int loginAnswerTimeoutMilliseconds = 15000;
    // The most the server's packets may hold while they wait to be read (NETWORK section).
    qint64 receiveBacklogLimitBytes = 16 * 1024 * 1024;
};

// The playback of a recorded session.
class TSessiondumpGameSessionMetaInfo : public TGameSessionMetaInfo
{
public:
    static constexpr int TYPE = 1;

    int getType() const override { return TYPE; }

    // The session-dump catalogue entry, copied unchanged.
    QUrl sessiondumpUrl;
    QUrl hintsUrl;
    qint32 fileSize = 0;
    qint64 durationMilliseconds = 0;
    qint32 autoplayIndex = 0;
    qint32 characterId = 0;
    // Set when a session-dump start action made the record.
    bool startedBySessiondumpStartAction = false;
};

// The tutorial: a session-dump playback with hints for one character.
class TTutorialSessiondumpGameSessionMetaInfo : public TSessiondumpGameSessionMetaInfo
{
public:
    static constexpr int TYPE = 2;

    int getType() const override { return TYPE; }

    QString characterName;
    // Chooses between the two outfits the hints carry.
    bool characterIsMale = false;
    // URLS tutorialProgressWebService.
    QUrl tutorialProgressUrl;
    // The session key of the login record.
    QString clientSessionId;
};

}  // namespace marok::game
