// Clicks on the map over loopback: the fake server logs the session in and sends the full map of
// the click scenario (tests/fixtures/worldmap/clickmap.py); the map's candidate actions, the mouse
// mapper's choice and the session's own handlers turn clicks and drops into the client messages
// the server receives.
#include "livesession.h"

#include "appearances/appearanceinstancefactory.h"
#include "assets/assetloadingroad.h"
#include "fakeloginserver.h"
#include "game/gameactionrouter.h"
#include "gameactions/gameactioncontext.h"
#include "gameactions/objectactions.h"
#include "input/mouseinputmapper.h"
#include "kitassetroad.h"
#include "kitsession.h"
#include "main/testwaits.h"
#include "minimap/minimaptilestorage.h"
#include "protobuf/protocol/gameclient_objects.pb.h"
#include "protocol/protocolmessagequeue.h"
#include "renderer/worldmapgameactionprovider.h"
#include "shared/clock/clockservice.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>

namespace gameserversession_clicks_test {

using marok::test::waitLimitMilliseconds;
using marok::worldmap::TWorldMapCoordinate;

const QString SESSION_KEY = QStringLiteral("5be01d-click-session");
const QString CHARACTER_NAME = QStringLiteral("Ayla");
constexpr int MOVE_OBJECT_OPCODE = 120;
constexpr int USE_OBJECT_OPCODE = 130;

class GameserverGameSessionClicks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(m_scenario.fields.empty());
        const QString modulus = m_server.makeKeyPair();
        ASSERT_FALSE(modulus.isEmpty());
        // The server's own LoginSuccess names the scenario's player.
        ASSERT_TRUE(m_server.start(
            QJsonObject{{"outcome", "success"},
                        {"scripted_bodies", m_scenario.reference.events[0].toObject().value("bodies")},
                        {"expect", QJsonObject{{"session_key", SESSION_KEY}, {"character_name", CHARACTER_NAME}}}}));

        // The kit's whole asset road: the map's objects are read by their types' flags.
        m_pRoad = marok::test::assetkit::loadKitAssetRoad();
        ASSERT_NE(m_pRoad, nullptr);
        m_services.pAppearancesManager = m_pRoad->m_pAppearancesManager;
        m_services.pAppearanceInstanceFactory = std::make_shared<marok::appearances::TAppearanceInstanceFactory>(
            m_pRoad->m_pAppearancesManager);
        m_pSession = std::make_shared<marok::test::TLiveSession>(m_services,
                                                                 std::make_shared<::shared::TClockService>());
        m_pSession->initialize(marok::test::loopbackMetaInfo(m_server, modulus, SESSION_KEY, CHARACTER_NAME));
        // The walk finds its path over the minimap the map fills.
        m_pSession->setMinimapStorages(std::make_shared<marok::minimap::TMinimapTileStorage>(), nullptr, nullptr);
        marok::test::connectAndStartLiveSession(*m_pSession, m_tick);
        ASSERT_TRUE(m_server.waitForEvents("login", 1));
        ASSERT_TRUE(m_server.waitForTheClientToReadTheScript());
        m_pSession->onPrepareNextFrameToRender(QDateTime::currentMSecsSinceEpoch());
        marok::input::insertBuiltInControlSchemes(m_mapper);
    }

    void TearDown() override
    {
        if (m_pSession)
            m_pSession->stop();
    }

    // The mapper's choice among the map's actions at the field's middle, published to the session.
    void click(const char* field, int scheme, Qt::MouseButton button)
    {
        m_mapper.setControlScheme(quint8(scheme));
        const TWorldMapCoordinate c = m_fields.at(QString::fromLatin1(field));
        const auto actions = m_pSession->getWorldMapGameActionProvider()->getGameActions(
            QPoint(32 * (c.x + c.z) + 16, 32 * (c.y + c.z) + 16));
        const auto pChoice = m_mapper.getGameActionForMouseInput(0, button, 0, actions);
        ASSERT_NE(pChoice, nullptr);
        m_pSession->getGameActionRouter()->handleGameAction(pChoice);
    }

    // The bodies of the client messages the server has received, in order.
    std::vector<QByteArray> receivedBodies()
    {
        std::vector<QByteArray> bodies;
        for (const QString& hex : m_server.frameBodies())
            bodies.push_back(QByteArray::fromHex(hex.toLatin1()));
        return bodies;
    }

    // Waits until a message with the opcode has reached the server; its body, or empty.
    QByteArray waitForMessage(int opcode, std::size_t after = 0)
    {
        QByteArray found;
        static_cast<void>(QTest::qWaitFor(
            [&] {
                const auto bodies = receivedBodies();
                for (std::size_t index = after; index < bodies.size(); ++index)
                    if (!bodies[index].isEmpty() && quint8(bodies[index][0]) == opcode) {
                        found = bodies[index];
                        return true;
                    }
                return false;
            },
            waitLimitMilliseconds()));
        return found;
    }

    marok::test::TClickScenario m_scenario = marok::test::loadClickScenario();
    std::map<QString, TWorldMapCoordinate>& m_fields = m_scenario.fields;
    marok::test::TFakeLoginGameServer m_server;
    std::unique_ptr<marok::assets::TAssetLoadingRoad> m_pRoad;
    marok::test::TGameSessionServices m_services;
    std::shared_ptr<marok::test::TLiveSession> m_pSession;
    QTimer m_tick;
    marok::input::TMouseInputToGameActionMapper m_mapper;
};

QByteArray fieldBytes(const TWorldMapCoordinate& c)
{
    QByteArray bytes;
    bytes.append(char(c.x & 0xFF)).append(char(c.x >> 8)).append(char(c.y & 0xFF)).append(char(c.y >> 8));
    return bytes.append(char(c.z));
}

TEST_F(GameserverGameSessionClicks, ARightClickOnALampUsesItOnItsField)
{
    click("lamp", marok::input::CONTROL_SCHEME_CLASSIC, Qt::RightButton);
    const QByteArray use = waitForMessage(USE_OBJECT_OPCODE);
    ASSERT_FALSE(use.isEmpty());
    // The field, the lamp's type (136) and its stack position above the ground.
    EXPECT_TRUE(use.mid(1).startsWith(fieldBytes(m_fields.at("lamp")) + QByteArray("\x88\x00\x01", 3)))
        << use.toHex().constData();
}

TEST_F(GameserverGameSessionClicks, APlainLeftClickOnAPebbleWalksThere)
{
    click("pebble", marok::input::CONTROL_SCHEME_LEFT_SMART_CLICK, Qt::LeftButton);
    // The pebble lies two fields east: the walk goes out as a path of two steps east.
    QByteArray walk;
    static_cast<void>(QTest::qWaitFor(
        [&] {
            // The client's frames drive the walk.
            m_pSession->onPrepareNextFrameToRender(QDateTime::currentMSecsSinceEpoch());
            m_pSession->wakeUpPlayerMovementIntentHandler();
            for (const QByteArray& body : receivedBodies())
                if (walk.isEmpty() && !body.isEmpty() && quint8(body[0]) >= 100 && quint8(body[0]) <= 104)
                    walk = body;
            return !walk.isEmpty();
        },
        waitLimitMilliseconds()));
    EXPECT_EQ(walk.toHex(), QByteArray("64020101"));
}

TEST_F(GameserverGameSessionClicks, AnObjectDroppedOnAFieldIsMovedThereAndNotOntoItsOwnField)
{
    const auto router = m_pSession->getGameActionRouter();
    const auto move = [&](std::shared_ptr<marok::gameactions::IGameActionContext> pSource, int count,
                          const TWorldMapCoordinate& to) {
        auto pMove = std::make_shared<marok::gameactions::TGameActionMoveObject>(
            std::move(pSource), std::make_shared<marok::gameactions::TObjectApperanceTypeGameActionContext>(100),
            count);
        pMove->setExtra(std::make_shared<marok::gameactions::TLocationWorldMapCoordinateContext>(to));
        router->handleGameAction(pMove);
    };
    // Onto its own field first: nothing goes out for it.
    move(std::make_shared<marok::gameactions::TLocationWorldMapCoordinateWithStackPositionContext>(
             m_fields.at("pebble"), 1),
         1, m_fields.at("pebble"));
    move(std::make_shared<marok::gameactions::TLocationContainerWithSlotGameActionContext>(2, 3), 0,
         m_fields.at("ground"));
    const QByteArray sent = waitForMessage(MOVE_OBJECT_OPCODE);
    ASSERT_FALSE(sent.isEmpty());
    // From the container slot, the pebble's type, onto the ground's field, count 0 as given.
    EXPECT_TRUE(sent.endsWith(fieldBytes(m_fields.at("ground")) + QByteArray(1, '\0'))) << sent.toHex().constData();
    int moves = 0;
    for (const QByteArray& body : receivedBodies())
        moves += !body.isEmpty() && quint8(body[0]) == MOVE_OBJECT_OPCODE ? 1 : 0;
    EXPECT_EQ(moves, 1);
}

}  // namespace gameserversession_clicks_test
