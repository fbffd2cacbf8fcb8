// The map scenario of the independent reference over loopback: the fake server logs the session
// in and then sends the scenario's bodies ciphered and stream-compressed, as a live server does;
// the session's own receive road and handlers build the world model.
#include "livesession.h"

#include "appearances/appearanceinstancefactory.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "fakeloginserver.h"
#include "kitappearances.h"
#include "main/testwaits.h"
#include "mapreference.h"
#include "protocol/protocolmessagequeue.h"
#include "shared/clock/clockservice.h"
#include "worldmap/ambientlightstorage.h"
#include "worldmap/worldmapstorage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace gameserversession_map_test {

using marok::test::waitLimitMilliseconds;
namespace reference = marok::test::worldmap;

const QString SESSION_KEY = QStringLiteral("5be01d-map-session");
const QString CHARACTER_NAME = QStringLiteral("Ayla");

TEST(GameserverGameSessionMap, TheScenarioSentByTheServerLeavesTheReferenceModel)
{
    const reference::TMapReference expected = reference::loadMapReference();
    ASSERT_FALSE(expected.steps.isEmpty());
    QJsonArray bodies;
    for (const QJsonValue& step : expected.steps)
        bodies.append(step.toObject().value("body"));

    marok::test::TFakeLoginGameServer server;
    const QString modulus = server.makeKeyPair();
    ASSERT_FALSE(modulus.isEmpty());
    // The server's own LoginSuccess names the reference's player.
    ASSERT_TRUE(server.start(
        QJsonObject{{"outcome", "success"},
                    {"world_type", 2},
                    {"scripted_bodies", bodies},
                    {"expect", QJsonObject{{"session_key", SESSION_KEY}, {"character_name", CHARACTER_NAME}}}}));

    marok::test::TGameSessionServices services;
    auto pKit = std::make_shared<marok::appearances::TAppearancesManager>();
    marok::test::appearances::loadKitAppearances(*pKit);
    services.pAppearancesManager = pKit;
    services.pAppearanceInstanceFactory = std::make_shared<marok::appearances::TAppearanceInstanceFactory>(pKit);

    auto pMetaInfo = marok::test::loopbackMetaInfo(server, modulus, SESSION_KEY, CHARACTER_NAME);
    // Every light applies at once, so the last light is the reference's faded one without frames.
    pMetaInfo->millisecondsForAmbientLightChange = 0;

    auto pSession = std::make_shared<marok::test::TLiveSession>(services, std::make_shared<::shared::TClockService>());
    pSession->initialize(pMetaInfo);
    // Every message in a turn of its own: the waits below hold only after a marker.
    marok::test::slowTheReader(*pSession, std::chrono::milliseconds(9));
    QSignalSpy connectionError(pSession.get(), &marok::game::IGameSession::connectionError);
    pSession->connectToGameserver();
    pSession->start();
    QTimer tick;
    marok::test::startNetworkTick(tick, *pSession);

    ASSERT_TRUE(server.waitForEvents("login", 1));
    const QJsonObject loginEvent = server.events("login").first().toObject();
    ASSERT_TRUE(loginEvent.value("ok").toBool()) << QJsonDocument(loginEvent).toJson().constData();
    ASSERT_TRUE(server.waitForTheClientToReadTheScript());
    EXPECT_EQ(connectionError.count(), 0);

    const QJsonObject last = expected.steps.last().toObject();
    reference::expectReferenceState(last, *pSession->getWorldMapStorage(), *pSession->getCreatureStorage());
    EXPECT_EQ(pSession->getWorldMapStorage()->getStoredVolume(),
              marok::worldmap::getMapWindowCuboid(reference::stepCentre(last)));
    quint8 level = 0;
    QColor color;
    ASSERT_TRUE(reference::stepLight(last, "faded_light", level, color));
    EXPECT_EQ(pSession->getAmbientLightStorage()->getAmbientLight().level, level);
    EXPECT_EQ(pSession->getAmbientLightStorage()->getAmbientLight().color, color);
    const auto pPlayer = pSession->getCreatureStorage()->getCreature(0x10000001);
    ASSERT_TRUE(pPlayer);
    EXPECT_TRUE(pPlayer->isPlayer());
    pSession->stop();
}

}  // namespace gameserversession_map_test
