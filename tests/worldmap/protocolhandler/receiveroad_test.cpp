// Server bodies through the session's receive road (packet processor, translator and message
// queue) into the world-map handler, as the session connects them.
#include "handlerrig.h"

#include "creatures/creature.h"
#include "minimap/minimapdiskioasync.h"
#include "minimap/minimaptile.h"
#include "minimap/minimaptilestorage.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protocol/servercodec/serverpipeline.h"
#include "protocol/servercodec/wirebytes.h"
#include "shared/crash/crashhandler.h"
#include "shared/files/filesystemhelper.h"
#include "shared/product/marokfilesystemhelper.h"
#include "worldmap/worldmapfield.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace marok::test::worldmap {
namespace receiveroad_test {

using marok::worldmap::TWorldMapCoordinate;
using TIds = std::vector<quint32>;

// The first byte of a hand-written body names its message, and the bytes after it have to follow
// the layout of that message.
constexpr unsigned FULL_MAP = 100;
constexpr unsigned RIGHT_COLUMN = 102;
constexpr unsigned BOTTOM_ROW = 103;
constexpr unsigned CREATE_ON_MAP = 106;
constexpr unsigned DELETE_ON_MAP = 108;
constexpr unsigned TOP_FLOOR = 190;
constexpr unsigned BOTTOM_FLOOR = 191;
constexpr unsigned AMBIENT_LIGHT = 130;
// Joins one handler rig to one server pipeline, so a test writes bytes and then reads the rig's
// storages. googletest builds a new fixture for each test, so no map state carries over; the crash
// handler, reached through instance(), is shared by the whole process.
class WorldmapReceiveRoad : public ::testing::Test
{
protected:
    WorldmapReceiveRoad()
    {
        using Q = marok::protocol::TProtocolMessageQueue;
        using H = marok::worldmap::TWorldmapProtocolMessageHandler;
        // These connections cover the bodies that change the window, its fields and the ambient
        // light. Login, game time and creature moves are not joined here: the reference scenario
        // adds them before its first body, because a signal without a slot is dropped silently.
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
        // Counted before the body goes in, so a dispatch that already happens inside
        // m_pipeline.feed still shows as growth.
        const std::size_t dispatchedBefore = m_pipeline.received.size();
        ASSERT_TRUE(m_pipeline.feed(body));
        // The wait runs the Qt event loop, so queued deliveries can happen, and it ends as soon as
        // one more message is recorded; ten seconds is only the limit.
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_pipeline.received.size() > dispatchedBefore; }, 10000));
        EXPECT_EQ(m_rig.pHandler->getCentre(), m_pipeline.pTranslator->currentPosition());
    }

    // Declared before the pipeline and so destroyed after it: the handler still exists while the
    // pipeline lets go of its queue.
    THandlerRig m_rig;
    TServerPipeline m_pipeline;
};

TEST_F(WorldmapReceiveRoad, MapBodiesChangeTheStoredWorldAndKeepTheCentreWithTheTranslator)
{
    // Around (100, 100, 7) the window starts at (92, 94, 7) and is filled north to south, then
    // west to east, then floor by floor. Cell 1 is therefore (92, 95, 7), and cell 14, after one
    // column of 14, is (93, 94, 7).
    TWireBytes full;
    full.u8(FULL_MAP).coordinate(100, 100, 7);
    full.u16(FLAGSTONE);
    newCreature(full, 0x40000001, "Rat");
    full.emptyField(0);                              // cell 0
    full.u16(FLAGSTONE).u16(PEBBLE).emptyField(12);  // cell 1, then 12 skipped
    full.u16(STONE_WALL).emptyField(0);              // cell 14
    // Cells 0 to 14 are 15 of the 18 * 14 * 8 = 2016, so 2001 are left to skip; the counts have to
    // add up to the whole window.
    emptyCells(full, 18 * 14 * 8 - 15);
    feed(full);

    EXPECT_EQ(m_rig.stackAt({92, 94, 7}), (TIds{FLAGSTONE, CREATURE_TYPE_ID}));
    EXPECT_EQ(m_rig.stackAt({92, 95, 7}), (TIds{FLAGSTONE, PEBBLE}));
    EXPECT_EQ(m_rig.stackAt({93, 94, 7}), TIds{STONE_WALL});
    const auto pRat = m_rig.pCreatures->getCreature(0x40000001);
    ASSERT_TRUE(pRat);
    EXPECT_EQ(pRat->getPosition(), TWorldMapCoordinate(92, 94, 7));
    EXPECT_TRUE(pRat->isOnMap());

    // The column moves the centre to (101, 100, 7), so the window now spans x 93 to 110. Column
    // 110 comes in, its first cell taking the helm, and column 92 leaves together with the rat's
    // field.
    TWireBytes column;
    column.u8(RIGHT_COLUMN).u16(IRON_HELM);
    emptyCells(column.emptyField(0), 14 * 8 - 1);
    feed(column);
    EXPECT_EQ(m_rig.stackAt({110, 94, 7}), TIds{IRON_HELM});
    EXPECT_TRUE(m_rig.stackAt({92, 94, 7}).empty());
    // The creature object outlives its field; leaving the window only clears its mark of being on
    // the map.
    EXPECT_FALSE(pRat->isOnMap());

    // One row is 18 cells on each of 8 floors. It moves the centre to (101, 101, 7), which feed
    // compares with the translator.
    TWireBytes row;
    row.u8(BOTTOM_ROW);
    emptyCells(row, 18 * 8);
    feed(row);

    TWireBytes create;
    // The field is empty and inside the moved window, so the pebble becomes the only object there.
    // That is why the delete below names stack position 0.
    create.u8(CREATE_ON_MAP).coordinate(96, 100, 7).u8(255).u16(PEBBLE);
    feed(create);
    EXPECT_EQ(m_rig.stackAt({96, 100, 7}), TIds{PEBBLE});

    TWireBytes remove;
    remove.u8(DELETE_ON_MAP).coordinate(96, 100, 7).u8(0);
    feed(remove);
    EXPECT_TRUE(m_rig.stackAt({96, 100, 7}).empty());

    // Going up shifts the centre by (+1, +1, -1). Above ground the window already holds floors 7
    // to 0, so the body needs no cells. Going down undoes the same shift.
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

TEST_F(WorldmapReceiveRoad, EveryBodyOfTheReferenceScenarioLeavesTheReferenceState)
{
    using Q = marok::protocol::TProtocolMessageQueue;
    using H = marok::worldmap::TWorldmapProtocolMessageHandler;
    // The login has to reach the creature handler before the first map body: it carries the
    // player's id, on which the isPlayer check after the loop depends.
    QObject::connect(m_pipeline.pQueue.get(), &Q::receivedLoginSuccessMessage, m_rig.pCreatureHandler.get(),
                     &marok::creatures::TCreatureProtocolMessageHandler::handleLoginSuccessMessage);
    QObject::connect(m_pipeline.pQueue.get(), &Q::receivedMarokTimeMessage, m_rig.pHandler.get(),
                     &H::handleMarokTimeMessage);
    QObject::connect(m_pipeline.pQueue.get(), &Q::receivedMoveCreatureMessage, m_rig.pCreatureHandler.get(),
                     &marok::creatures::TCreatureProtocolMessageHandler::handleMoveCreatureMessage);

    // The live minimap over a disk I/O in a temporary directory, joined as the client joins them.
    QTemporaryDir userData;
    ASSERT_TRUE(userData.isValid());
    auto pFileSystemHelper = std::make_shared<marok::shared::TMarokFileSystemHelper>(
        QDir(userData.path()), std::make_shared<::shared::TFileSystemHelper>());
    pFileSystemHelper->setUserDataDirectory(QDir(userData.path()));
    // Declared after userData and so destroyed first, while the temporary directory still exists.
    marok::minimap::TMinimapDiskIOAsync diskIO(pFileSystemHelper);
    using TTiles = marok::minimap::TMinimapTileStorage;
    using TDisk = marok::minimap::TMinimapDiskIOAsync;
    QObject::connect(m_rig.pTiles.get(), &TTiles::startLoadingMinimapTileFromDisk, &diskIO,
                     &TDisk::loadTileFromFileSystemIfItExists);
    QObject::connect(m_rig.pTiles.get(), &TTiles::startSavingMinimapTileToDisk, &diskIO,
                     &TDisk::saveTileToFileSystemIfPossible);
    // Queued, so a loaded tile reaches the storage from a later turn of the event loop and not
    // from inside the signal.
    QObject::connect(&diskIO, &TDisk::loadingMinimapTileSucceeded, m_rig.pTiles.get(),
                     &TTiles::loadingMinimapTileSucceeded, Qt::QueuedConnection);
    QObject::connect(&diskIO, &TDisk::loadingMinimapTileFailed, m_rig.pTiles.get(), &TTiles::loadingMinimapTileFailed);
    std::set<qint32> floorsVisited;

    const TMapReference reference = loadMapReference();
    // A shortened reference would let the loop below pass with too little checked.
    ASSERT_EQ(reference.steps.size(), 19);
    feed(reference.loginBody);
    // The light storage fades only in update, which the frame clock drives.
    auto frame = [this] { m_rig.pLight->update(m_rig.pClock->currentTimestampMilliseconds()); };
    // One update at the start time, before any step advances the clock.
    frame();
    for (const QJsonValue& value : reference.steps) {
        const QJsonObject step = value.toObject();
        SCOPED_TRACE(step.value("name").toString().toStdString());
        // The steps build on each other: each body is applied to the world that the previous ones
        // left, so they can't be reordered or run alone.
        feed(stepBody(step));

        const TWorldMapCoordinate expectedCentre = stepCentre(step);
        EXPECT_EQ(m_rig.pHandler->getCentre(), expectedCentre);
        // Storage and effects must both cover exactly the window that follows from the centre; one
        // that lags behind would keep or refuse the wrong cells.
        EXPECT_EQ(m_rig.pStorage->getStoredVolume(), marok::worldmap::getMapWindowCuboid(expectedCentre));
        EXPECT_EQ(m_rig.pEffects->getVolume(), marok::worldmap::getMapWindowCuboid(expectedCentre));
        EXPECT_EQ(::shared::TCrashHandler::instance().crashReportData().value("Position"),
                  QStringLiteral("[%1,%2,%3]").arg(expectedCentre.x).arg(expectedCentre.y).arg(expectedCentre.z));
        expectReferenceState(step, *m_rig.pStorage, *m_rig.pCreatures);
        expectReferenceMinimap(step, *m_rig.pTiles);
        // Inserted before the tiles are checked, because a step that changes floor may already
        // have made tiles on its new floor.
        floorsVisited.insert(expectedCentre.z);
        for (const auto& entry : m_rig.pTiles->getTiles())
            EXPECT_EQ(floorsVisited.count(entry.first.z), 1u) << "a tile on another floor: " << entry.first;

        quint8 level = 0;
        QColor color;
        // Read before the clock moves, so this is the light as the body left it; the faded value
        // is compared after the next frame.
        if (stepLight(step, "light", level, color)) {
            EXPECT_EQ(m_rig.pLight->getAmbientLight().level, level);
            EXPECT_EQ(m_rig.pLight->getAmbientLight().color, color);
        }
        if (step.contains("time_of_day")) {
            EXPECT_NEAR(m_rig.pLight->getInterpolatedTimeOfDay(), step.value("time_of_day").toDouble(), 1e-6);
        }
        // Advancing by the whole change duration puts the next frame at the end of the fade, so
        // the next step doesn't start in the middle of one.
        m_rig.pClock->advanceMilliseconds(m_rig.pLight->getAmbientLightChangeDuration());
        frame();
        if (stepLight(step, "faded_light", level, color)) {
            EXPECT_EQ(m_rig.pLight->getAmbientLight().level, level);
            EXPECT_EQ(m_rig.pLight->getAmbientLight().color, color);
        }
    }
    EXPECT_TRUE(m_rig.pCreatures->getCreature(0x10000001)->isPlayer());

    // Closing: every tile goes to disk and reads back with the same indices.
    std::map<TWorldMapCoordinate, marok::minimap::TMinimapTile> live;
    // The tiles are copied, so the comparison doesn't depend on what the storage does with its own
    // while saving.
    for (const auto& entry : m_rig.pTiles->getTiles())
        live.emplace(entry.first, *entry.second);
    m_rig.pTiles->saveAllTilesToDisk();
    // Saving is asynchronous; reading before the pending operations finish could miss a file.
    ASSERT_TRUE(diskIO.waitForPendingDiskOperations());
    for (const auto& [origin, tile] : live) {
        SCOPED_TRACE(::testing::Message() << origin);
        const auto pRead = diskIO.loadTileFromDisk(origin);
        ASSERT_TRUE(pRead);
        EXPECT_EQ(pRead->getColorImage(), tile.getColorImage());
        EXPECT_EQ(pRead->getWaypointCostImage(), tile.getWaypointCostImage());
    }
}

}  // namespace receiveroad_test
}  // namespace marok::test::worldmap
