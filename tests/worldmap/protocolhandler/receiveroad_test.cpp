// Server bodies through the session's receive road (packet processor, translator and message
// queue) into the world-map handler, as the session connects them.
#include "handlerrig.h"

#include "creatures/creature.h"
#include "main/jsonlinesprocess.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protocol/servercodec/serverpipeline.h"
#include "protocol/servercodec/wirebytes.h"
#include "shared/crash/crashhandler.h"
#include "worldmap/worldmapfield.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace marok::test::worldmap {
namespace {

using marok::worldmap::TWorldMapCoordinate;
using TIds = std::vector<quint32>;

constexpr unsigned FULL_MAP = 100;
constexpr unsigned RIGHT_COLUMN = 102;
constexpr unsigned BOTTOM_ROW = 103;
constexpr unsigned CREATE_ON_MAP = 106;
constexpr unsigned DELETE_ON_MAP = 108;
constexpr unsigned TOP_FLOOR = 190;
constexpr unsigned BOTTOM_FLOOR = 191;
constexpr unsigned AMBIENT_LIGHT = 130;
constexpr unsigned NEW_CREATURE = 97;

// The bytes of a creature the server introduces: a monster without outfit, icons or marks.
TWireBytes& newCreature(TWireBytes& bytes, unsigned id, const QByteArray& name)
{
    bytes.u16(NEW_CREATURE).u32(0).u32(id).u8(1).text(name);
    bytes.u8(100).u8(2);            // health, direction
    bytes.u16(0).u16(0).u16(0);     // no outfit, no object instead, no mount
    bytes.u8(0).u8(0).u16(220);     // light, speed
    bytes.u8(0);                    // no icons
    bytes.u8(0).u8(0).u8(0).u8(1);  // skull, party, guild, type
    bytes.u8(0).u8(255).u8(0).u8(0);
    return bytes;
}

// `count` cells of which none holds anything, written as entries that skip as far as they may.
TWireBytes& emptyCells(TWireBytes& bytes, unsigned count)
{
    while (count > 0) {
        const unsigned skip = std::min(count - 1, 255u);
        bytes.emptyField(skip);
        count -= skip + 1;
    }
    return bytes;
}

class WorldmapReceiveRoad : public ::testing::Test
{
protected:
    WorldmapReceiveRoad()
    {
        using Q = marok::protocol::TProtocolMessageQueue;
        using H = marok::worldmap::TWorldmapProtocolMessageHandler;
        auto* pQueue = m_pipeline.pQueue.get();
        auto* pHandler = m_rig.pHandler.get();
        QObject::connect(pQueue, &Q::receivedFullMapMessage, pHandler, &H::handleFullMapMessage);
        QObject::connect(pQueue, &Q::receivedRightColumnMessage, pHandler, &H::handleRightColumnMessage);
        QObject::connect(pQueue, &Q::receivedBottomRowMessage, pHandler, &H::handleBottomRowMessage);
        QObject::connect(pQueue, &Q::receivedTopFloorMessage, pHandler, &H::handleTopFloorMessage);
        QObject::connect(pQueue, &Q::receivedBottomFloorMessage, pHandler, &H::handleBottomFloorMessage);
        QObject::connect(pQueue, &Q::receivedCreateOnMapMessage, pHandler, &H::handleCreateOnMapMessage);
        QObject::connect(pQueue, &Q::receivedDeleteOnMapMessage, pHandler, &H::handleDeleteOnMapMessage);
        QObject::connect(pQueue, &Q::receivedAmbientLightMessage, pHandler, &H::handleAmbientLightMessage);
        QObject::connect(pQueue, &Q::receivedLeftColumnMessage, pHandler, &H::handleLeftColumnMessage);
        QObject::connect(pQueue, &Q::receivedTopRowMessage, pHandler, &H::handleTopRowMessage);
        QObject::connect(pQueue, &Q::receivedFieldDataMessage, pHandler, &H::handleFieldDataMessage);
        QObject::connect(pQueue, &Q::receivedChangeOnMapMessage, pHandler, &H::handleChangeOnMapMessage);
    }

    // Feeds the body and lets the queue dispatch it; the handler's centre must follow the
    // translator's position.
    void feed(const QByteArray& body)
    {
        const std::size_t dispatchedBefore = m_pipeline.received.size();
        ASSERT_TRUE(m_pipeline.feed(body));
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_pipeline.received.size() > dispatchedBefore; }, 10000));
        EXPECT_EQ(m_rig.pHandler->getCentre(), m_pipeline.pTranslator->currentPosition());
    }

    THandlerRig m_rig;
    TServerPipeline m_pipeline;
};

TEST_F(WorldmapReceiveRoad, MapBodiesChangeTheStoredWorldAndKeepTheCentreWithTheTranslator)
{
    TWireBytes full;
    full.u8(FULL_MAP).coordinate(100, 100, 7);
    full.u16(FLAGSTONE);
    newCreature(full, 0x40000001, "Rat");
    full.emptyField(0);                              // cell 0
    full.u16(FLAGSTONE).u16(PEBBLE).emptyField(12);  // cell 1, then 12 skipped
    full.u16(STONE_WALL).emptyField(0);              // cell 14
    emptyCells(full, 18 * 14 * 8 - 15);
    feed(full);

    EXPECT_EQ(m_rig.stackAt({92, 94, 7}), (TIds{FLAGSTONE, CREATURE_TYPE_ID}));
    EXPECT_EQ(m_rig.stackAt({92, 95, 7}), (TIds{FLAGSTONE, PEBBLE}));
    EXPECT_EQ(m_rig.stackAt({93, 94, 7}), TIds{STONE_WALL});
    const auto pRat = m_rig.pCreatures->getCreature(0x40000001);
    ASSERT_TRUE(pRat);
    EXPECT_EQ(pRat->getPosition(), TWorldMapCoordinate(92, 94, 7));
    EXPECT_TRUE(pRat->isOnMap());

    TWireBytes column;
    column.u8(RIGHT_COLUMN).u16(IRON_HELM);
    emptyCells(column.emptyField(0), 14 * 8 - 1);
    feed(column);
    EXPECT_EQ(m_rig.stackAt({110, 94, 7}), TIds{IRON_HELM});
    EXPECT_TRUE(m_rig.stackAt({92, 94, 7}).empty());
    EXPECT_FALSE(pRat->isOnMap());

    TWireBytes row;
    row.u8(BOTTOM_ROW);
    emptyCells(row, 18 * 8);
    feed(row);

    TWireBytes create;
    create.u8(CREATE_ON_MAP).coordinate(96, 100, 7).u8(255).u16(PEBBLE);
    feed(create);
    EXPECT_EQ(m_rig.stackAt({96, 100, 7}), TIds{PEBBLE});

    TWireBytes remove;
    remove.u8(DELETE_ON_MAP).coordinate(96, 100, 7).u8(0);
    feed(remove);
    EXPECT_TRUE(m_rig.stackAt({96, 100, 7}).empty());

    TWireBytes up;
    up.u8(TOP_FLOOR);
    feed(up);
    EXPECT_EQ(m_rig.pHandler->getCentre(), TWorldMapCoordinate(102, 102, 6));

    TWireBytes down;
    down.u8(BOTTOM_FLOOR);
    feed(down);
    EXPECT_EQ(m_rig.pHandler->getCentre(), TWorldMapCoordinate(101, 101, 7));
    EXPECT_EQ(::shared::TCrashHandler::instance().crashReportData().value("Position"), "[101,101,7]");

    TWireBytes light;
    light.u8(AMBIENT_LIGHT).u8(250).u8(215);
    feed(light);
    EXPECT_EQ(m_rig.pLight->getAmbientLight().level, 250);
}

// The reference's steps, each with its body and the state it leaves.
QJsonArray referenceSteps()
{
    QJsonArray steps;
    bool done = false;
    TJsonLinesProcess process([&](const QJsonObject& line) {
        if (line.value("event").toString() == "step")
            steps.append(line);
        else if (line.value("event").toString() == "done")
            done = true;
    });
    process.start(QStringLiteral(MAROK_WORLDMAP_FIXTURES_DIR "/mapreference.py"), QJsonObject());
    EXPECT_TRUE(process.waitForStarted(30000));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            process.readAvailable();
            return done;
        },
        60000));
    return steps;
}

TEST_F(WorldmapReceiveRoad, EveryBodyOfTheReferenceScenarioLeavesTheReferenceState)
{
    marok::protobuf::protocol::GameserverMessageLoginSuccess login;
    login.set_player_creature_id(0x10000001);
    m_rig.pCreatureHandler->handleLoginSuccessMessage(login);

    const QJsonArray steps = referenceSteps();
    ASSERT_EQ(steps.size(), 14);
    for (const QJsonValue& value : steps) {
        const QJsonObject step = value.toObject();
        SCOPED_TRACE(step.value("name").toString().toStdString());
        feed(QByteArray::fromHex(step.value("body").toString().toLatin1()));

        const QJsonArray centre = step.value("centre").toArray();
        const TWorldMapCoordinate expectedCentre(centre[0].toInt(), centre[1].toInt(), centre[2].toInt());
        EXPECT_EQ(m_rig.pHandler->getCentre(), expectedCentre);
        EXPECT_EQ(m_rig.pStorage->getStoredVolume(), marok::worldmap::getMapWindowCuboid(expectedCentre));
        EXPECT_EQ(m_rig.pEffects->getVolume(), marok::worldmap::getMapWindowCuboid(expectedCentre));
        EXPECT_EQ(::shared::TCrashHandler::instance().crashReportData().value("Position"),
                  QStringLiteral("[%1,%2,%3]").arg(expectedCentre.x).arg(expectedCentre.y).arg(expectedCentre.z));

        std::map<TWorldMapCoordinate, TIds> expectedFields;
        for (const QJsonValue& field : step.value("fields").toArray()) {
            const QJsonArray entry = field.toArray();
            TIds& ids = expectedFields[TWorldMapCoordinate(entry[0].toInt(), entry[1].toInt(), entry[2].toInt())];
            for (const QJsonValue& id : entry[3].toArray())
                ids.push_back(quint32(id.toInt()));
        }
        std::map<TWorldMapCoordinate, TIds> storedFields;
        // The whole map, not only the window: fields outside it must be gone.
        const marok::worldmap::TWorldMapCuboid everything({0, 0, 0}, {0xFFFF, 0xFFFF, 16});
        for (const auto& entry : m_rig.pStorage->getFieldsInVolume(everything))
            storedFields[entry.first] = m_rig.stackAt(entry.first);
        EXPECT_EQ(storedFields, expectedFields);

        for (const QJsonValue& creature : step.value("creatures").toArray()) {
            const QJsonArray entry = creature.toArray();
            const auto pCreature = m_rig.pCreatures->getCreature(quint32(entry[0].toDouble()));
            ASSERT_TRUE(pCreature);
            EXPECT_EQ(pCreature->getPosition(),
                      TWorldMapCoordinate(entry[1].toInt(), entry[2].toInt(), entry[3].toInt()));
            EXPECT_EQ(pCreature->isOnMap(), entry[4].toBool());
        }
    }
    EXPECT_TRUE(m_rig.pCreatures->getCreature(0x10000001)->isPlayer());
}

}  // namespace
}  // namespace marok::test::worldmap
