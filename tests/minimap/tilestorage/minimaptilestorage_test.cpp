// The live minimap's tiles: writes, floors, the visible area, disk results, the cost map and the
// avoided fields, over a world map the test fills.
#include "minimap/minimapfieldsource.h"
#include "minimap/minimaptilestorage.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace {

using marok::minimap::TMinimapDataOfOneField;
using marok::minimap::TMinimapTile;
using marok::minimap::TMinimapTileStorage;
using marok::worldmap::TWorldMapCoordinate;
using marok::worldmap::TWorldMapCuboid;
using marok::worldmap::TWorldMapExtent;

// Drives the tile storage with no disk behind it and a fake world map as its field source.
// Requests to load or save a tile are just signals here, which spies record; a test plays the disk
// by calling the loading result methods itself. A written field goes to its tile, to the cost map
// and, if flagged, to the avoided fields, and the tests compare these views. Change announcements
// are held back until events are processed or the storage is destroyed, so a test has to do one of
// these before it counts them.
const QColor GRASS(0, 153, 0);

// A world map of given fields and a given stored volume.
class TFakeWorldMap : public marok::minimap::IMinimapFieldSource
{
public:
    TWorldMapCuboid getStoredVolume() const override { return volume; }
    bool hasField(const TWorldMapCoordinate& coordinate) const override { return fields.count(coordinate) > 0; }
    std::shared_ptr<TMinimapDataOfOneField> getMinimapDataOfField(const TWorldMapCoordinate& coordinate) const override
    {
        const auto found = fields.find(coordinate);
        // A field that was never put gives default data, not a null pointer; hasField is what
        // tells the two apart.
        return std::make_shared<TMinimapDataOfOneField>(found == fields.end() ? TMinimapDataOfOneField()
                                                                              : found->second);
    }
    std::map<TWorldMapCoordinate, TMinimapDataOfOneField> getMinimapDataOfFloor(qint32 floor) const override
    {
        std::map<TWorldMapCoordinate, TMinimapDataOfOneField> floorData;
        for (const auto& [coordinate, data] : fields)
            if (coordinate.z == floor)
                floorData.emplace(coordinate, data);
        return floorData;
    }

    void put(const TWorldMapCoordinate& coordinate, const QColor& color, quint8 speed, bool blocking = false,
             bool avoid = false)
    {
        // The initialiser gives avoid before blocking, while the parameters take blocking first.
        // Both are bool, so swapping them would still compile.
        fields[coordinate] = TMinimapDataOfOneField{color, speed, avoid, blocking};
    }

    // Set apart from the fields, so a test can have a window that covers fields the map lacks.
    TWorldMapCuboid volume;
    std::map<TWorldMapCoordinate, TMinimapDataOfOneField> fields;
};

// Collects the avoided fields through the visitor and checks on the way that none comes twice and
// that getAvoidedFields gives the same set. Tests that go through this helper therefore cover both
// ways of reading.
std::set<TWorldMapCoordinate> avoidedFields(const TMinimapTileStorage& storage)
{
    std::set<TWorldMapCoordinate> fields;
    storage.forEachAvoidedField([&fields](const TWorldMapCoordinate& field) {
        EXPECT_TRUE(fields.insert(field).second) << field << " visited twice";
    });
    EXPECT_EQ(storage.getAvoidedFields(), fields);
    return fields;
}

// Built anew for each test. The members are initialised before the constructor body runs, and the
// world map is still empty when the floor is set to 7, so a test starts on floor 7 with no tiles
// held.
class MinimapTileStorage : public ::testing::Test
{
protected:
    MinimapTileStorage()
    {
        m_pStorage->setWorldMapStorage(m_pWorldMap);
        m_pStorage->setCurrentFloor(7);
    }

    // The origins in the order the requests went out.
    std::vector<TWorldMapCoordinate> origins(const QSignalSpy& spy) const
    {
        std::vector<TWorldMapCoordinate> result;
        for (const auto& arguments : spy)
            result.push_back(arguments.at(0).value<TWorldMapCoordinate>());
        return result;
    }

    // A tile held and marked as read from disk.
    void holdLoaded(const TWorldMapCoordinate& origin)
    {
        m_pStorage->ensureTile(origin);
        // A failed read ends the loading state too and leaves the tile blank, so no disk data is
        // needed. ensureTile has to come first, since there must be a tile to mark.
        m_pStorage->loadingMinimapTileFailed(origin);
    }

    bool holds(const TWorldMapCoordinate& origin) const { return m_pStorage->getTiles().count(origin) > 0; }
    std::shared_ptr<TMinimapTile> tile(const TWorldMapCoordinate& origin) const
    {
        // at() throws for an origin that is not held, so a missing tile fails the test instead of
        // being created by the lookup.
        return m_pStorage->getTiles().at(origin);
    }

    std::shared_ptr<TFakeWorldMap> m_pWorldMap = std::make_shared<TFakeWorldMap>();
    // Held by pointer so that a test can destroy the storage before its own locals go.
    std::unique_ptr<TMinimapTileStorage> m_pStorage = std::make_unique<TMinimapTileStorage>();
};

TEST_F(MinimapTileStorage, TheFirstWriteIntoAnUnheldTileRequestsItsLoadAndManyWritesAreAnnouncedOnce)
{
    QSignalSpy loads(m_pStorage.get(), &TMinimapTileStorage::startLoadingMinimapTileFromDisk);
    QSignalSpy changes(m_pStorage.get(), &TMinimapTileStorage::minimapTileChanged);

    for (int x = 0; x < 20; ++x)
        m_pStorage->setFieldData({1000 + x, 300, 7}, GRASS, 120, false, false);
    // A second tile, written last but with the smaller origin, to tell the order of writing from
    // the order of coordinates.
    m_pStorage->setFieldData({200, 10, 7}, GRASS, 120, false, false);

    // Fields 1000 to 1019 and 300 fall into the tile from 768 to 1023 and 256 to 511. Twenty
    // writes there give one request, and the requests go out in the order of writing.
    EXPECT_EQ(origins(loads), (std::vector<TWorldMapCoordinate>{{768, 256, 7}, {0, 0, 7}}));
    EXPECT_EQ(tile({768, 256, 7})->getColor({1005, 300, 7}), GRASS) << "written into the blank tile at once";
    EXPECT_EQ(changes.count(), 0);
    QCoreApplication::processEvents();
    // Announcements come sorted by origin, not in the order of writing: (0, 0) precedes (768, 256)
    // although it was written later. The count is asserted because the entries are read by index
    // below.
    ASSERT_EQ(changes.count(), 2);
    EXPECT_EQ(changes.at(0).at(0).value<std::shared_ptr<TMinimapTile>>()->getCoordinate(),
              TWorldMapCoordinate(0, 0, 7));
    EXPECT_EQ(changes.at(1).at(0).value<std::shared_ptr<TMinimapTile>>()->getCoordinate(),
              TWorldMapCoordinate(768, 256, 7));
    m_pStorage->setFieldData({1001, 300, 7}, GRASS, 100, false, false);
    QCoreApplication::processEvents();
    EXPECT_EQ(changes.count(), 3) << "a later pass announces again";
}

TEST_F(MinimapTileStorage, BlockingGivesTheHighestCostInTheTileAndTheCostMap)
{
    struct TCase
    {
        quint8 speed;
        bool blocking;
        quint8 tileCost;
        quint8 mapCost;
    };
    // The cost map keeps a speed beyond the tile's limit of 250.
    for (const TCase& c : {TCase{90, true, 255, 255}, TCase{90, false, 90, 90}, TCase{252, false, 250, 252}}) {
        // The speed is cast to int because a quint8 would be printed as a character.
        SCOPED_TRACE(testing::Message() << int(c.speed) << " blocking " << c.blocking);
        const TWorldMapCoordinate field(300, 300, 7);
        // The same field is written in each case, so the second case also shows that a later
        // walkable write replaces the blocked cost 255 with 90.
        m_pStorage->setFieldData(field, GRASS, c.speed, c.blocking, false);
        EXPECT_EQ(tile({256, 256, 7})->getWaypointCost(field), c.tileCost);
        EXPECT_EQ(m_pStorage->getWaypointCostMap().getWaypointCost(field), c.mapCost);
    }
}

TEST_F(MinimapTileStorage, AvoidedFieldsFollowTheLatestDataAndLeaveWithTheWorldMapWindow)
{
    m_pStorage->setFieldData({100, 100, 7}, GRASS, 100, false, true);
    m_pStorage->setFieldData({101, 100, 7}, GRASS, 100, false, true);
    m_pStorage->setFieldData({500, 500, 7}, GRASS, 100, false, true);
    // The latest write wins: the flag is now false, so the field leaves the set again.
    m_pStorage->setFieldData({101, 100, 7}, GRASS, 100, false, false);
    EXPECT_EQ(avoidedFields(*m_pStorage), (std::set<TWorldMapCoordinate>{{100, 100, 7}, {500, 500, 7}}));

    // The window around (100, 100) spans x 92 to 109 and y 94 to 107, so (500, 500) lies outside
    // it.
    m_pWorldMap->volume = marok::worldmap::getMapWindowCuboid({100, 100, 7});
    m_pStorage->removeAvoidedFieldsOutsideWorldMap();
    EXPECT_EQ(avoidedFields(*m_pStorage), (std::set<TWorldMapCoordinate>{{100, 100, 7}}));

    m_pStorage->setWorldMapStorage(nullptr);
    // This window no longer covers (100, 100). The field would go if the storage still asked the
    // world map.
    m_pWorldMap->volume = marok::worldmap::getMapWindowCuboid({900, 900, 7});
    m_pStorage->removeAvoidedFieldsOutsideWorldMap();
    EXPECT_EQ(avoidedFields(*m_pStorage).size(), 1u) << "without a world map nothing is removed";
}

TEST_F(MinimapTileStorage, AFieldThatLeftWithTheWindowIsAvoidedAgainWhenWrittenAgain)
{
    m_pStorage->setFieldData({500, 500, 7}, GRASS, 100, false, true);
    m_pStorage->setFieldData({100, 100, 7}, GRASS, 100, false, true);
    m_pWorldMap->volume = marok::worldmap::getMapWindowCuboid({100, 100, 7});
    m_pStorage->removeAvoidedFieldsOutsideWorldMap();
    ASSERT_EQ(avoidedFields(*m_pStorage), (std::set<TWorldMapCoordinate>{{100, 100, 7}}));

    // These are the same values as in the first write. A shortcut that skips unchanged fields must
    // not skip this one, because the set has lost the field in the meantime.
    m_pStorage->setFieldData({500, 500, 7}, GRASS, 100, false, true);
    EXPECT_EQ(avoidedFields(*m_pStorage), (std::set<TWorldMapCoordinate>{{100, 100, 7}, {500, 500, 7}}));
    // Written as it already is, then changed: the set follows each change once.
    m_pStorage->setFieldData({100, 100, 7}, GRASS, 100, false, true);
    m_pStorage->setFieldData({100, 100, 7}, GRASS, 100, false, false);
    m_pStorage->setFieldData({100, 100, 7}, GRASS, 100, false, false);
    EXPECT_EQ(avoidedFields(*m_pStorage), (std::set<TWorldMapCoordinate>{{500, 500, 7}}));
    m_pStorage->setFieldData({100, 100, 7}, GRASS, 100, false, true);
    EXPECT_EQ(avoidedFields(*m_pStorage), (std::set<TWorldMapCoordinate>{{100, 100, 7}, {500, 500, 7}}));
}

TEST_F(MinimapTileStorage, OnlyANewFloorPaintsTheWorldMapAndOnlyChangesOnTheCurrentFloorReachTheTiles)
{
    // Filling the fake tells the storage nothing; the fields reach the tiles only through a floor
    // change or onWorldMapFieldChanged.
    m_pWorldMap->put({100, 100, 7}, GRASS, 110);
    m_pWorldMap->put({100, 100, 6}, GRASS, 110);
    m_pStorage->setCurrentFloor(7);
    EXPECT_TRUE(m_pStorage->getTiles().empty()) << "the floor was already 7";

    // Floor 6 is not the current one, so the change is ignored. The field is painted later, when
    // setCurrentFloor(6) reads the whole floor from the world map.
    m_pStorage->onWorldMapFieldChanged({100, 100, 6});
    EXPECT_TRUE(m_pStorage->getTiles().empty());
    // Just the coordinate is passed; colour and speed are fetched from the world map, so it must
    // hold the new data before this call.
    m_pStorage->onWorldMapFieldChanged({100, 100, 7});
    EXPECT_EQ(tile({0, 0, 7})->getColor({100, 100, 7}), GRASS);

    m_pStorage->setCurrentFloor(6);
    EXPECT_EQ(m_pStorage->getCurrentFloor(), 6);
    EXPECT_EQ(tile({0, 0, 6})->getColor({100, 100, 6}), GRASS);
    EXPECT_EQ(tile({0, 0, 6})->getWaypointCost({100, 100, 6}), 110);
}

TEST_F(MinimapTileStorage, TheWindowsFieldsTheMapLacksAreBlackAndNotWalkable)
{
    m_pWorldMap->volume = marok::worldmap::getMapWindowCuboid({100, 100, 7});
    // The window's top left corner, 100 - 8 and 100 - 6, is the one field the map has.
    m_pWorldMap->put({92, 94, 7}, GRASS, 110);
    m_pStorage->refreshFieldsMissingFromWorldMap();

    const auto pTile = tile({0, 0, 7});
    for (int x = 92; x < 92 + 18; ++x) {
        for (int y = 94; y < 94 + 14; ++y) {
            if (x == 92 && y == 94)
                continue;
            // Asserted rather than expected, so that a failure stops at the first of the 251
            // fields instead of listing them all.
            ASSERT_EQ(pTile->getWaypointCost({x, y, 7}), 255) << x << "," << y;
            // A blank tile gives black as well, so it is the cost that tells a missing field, 255,
            // from one never written.
            ASSERT_EQ(pTile->getColor({x, y, 7}), QColor(0, 0, 0));
        }
    }
    EXPECT_EQ(pTile->getWaypointCost({92, 94, 7}), TMinimapTile::UNKNOWN_WAYPOINT_COST) << "held: left to the map";
    EXPECT_EQ(pTile->getWaypointCost({91, 94, 7}), TMinimapTile::UNKNOWN_WAYPOINT_COST) << "outside the window";
    // The window's last row is 94 + 14 - 1 = 107, so row 108 must stay untouched.
    EXPECT_EQ(pTile->getWaypointCost({92, 108, 7}), TMinimapTile::UNKNOWN_WAYPOINT_COST);
    EXPECT_EQ(m_pStorage->getTiles().size(), 1u) << "other floors untouched";
}

TEST_F(MinimapTileStorage, FieldsOffTheWorldReachNoTileNoCostAndNoAvoidedSet)
{
    // The window starts at 3 - 8 = -5 and 3 - 6 = -3, so the refresh itself meets fields left of
    // and above the world.
    m_pWorldMap->volume = marok::worldmap::getMapWindowCuboid({3, 3, 7});
    m_pStorage->refreshFieldsMissingFromWorldMap();
    // One field past the west edge, one past the north edge, and one floor on either side of 0 to
    // 15. They are written as avoided, so a missing check would show in the avoided set too.
    for (const TWorldMapCoordinate& field : {TWorldMapCoordinate(-1, 5, 7), TWorldMapCoordinate(5, -1, 7),
                                             TWorldMapCoordinate(5, 5, 16), TWorldMapCoordinate(5, 5, -1)})
        m_pStorage->setFieldData(field, GRASS, 100, false, true);
    for (const auto& entry : m_pStorage->getTiles()) {
        EXPECT_GE(entry.first.x, 0);
        EXPECT_GE(entry.first.y, 0);
        EXPECT_EQ(entry.first.z, 7);
    }
    EXPECT_TRUE(avoidedFields(*m_pStorage).empty());
    // The part of the window inside the world, x 0 to 12 and y 0 to 10, needs only the chunk at
    // (0, 0).
    for (const auto& origin : m_pStorage->getWaypointCostMap().getChunkOrigins())
        EXPECT_EQ(origin, TWorldMapCoordinate(0, 0, 7));
}

TEST_F(MinimapTileStorage, TheVisibleAreaRequestsItsTilesAndSavesTheFarOnes)
{
    // The tiles are set up before the spies exist, so their own load requests are not counted
    // below.
    holdLoaded({2048, 768, 7});
    holdLoaded({768, 768, 6});
    m_pStorage->ensureTile({4096, 4096, 7});  // its disk copy is still being read
    m_pStorage->setFieldData({4100, 4100, 7}, GRASS, 100, false, false);
    QSignalSpy loads(m_pStorage.get(), &TMinimapTileStorage::startLoadingMinimapTileFromDisk);
    QSignalSpy saves(m_pStorage.get(), &TMinimapTileStorage::startSavingMinimapTileToDisk);

    // Floor 6 becomes current while the area shown is on floor 7: tiles of either floor have to be
    // kept.
    m_pStorage->setCurrentFloor(6);
    m_pStorage->updateVisibleArea({1000, 1000, 7}, TWorldMapExtent(100, 100, 1));
    // The area crosses the tile border at 1024 on both axes, so it needs four tiles, requested row
    // by row.
    EXPECT_EQ(origins(loads),
              (std::vector<TWorldMapCoordinate>{{768, 768, 7}, {1024, 768, 7}, {768, 1024, 7}, {1024, 1024, 7}}));
    // The far tile is saved although no field was written to it; having finished loading is
    // enough.
    ASSERT_EQ(saves.count(), 1);
    EXPECT_EQ(saves.at(0).at(0).value<std::shared_ptr<TMinimapTile>>()->getCoordinate(),
              TWorldMapCoordinate(2048, 768, 7));
    EXPECT_FALSE(holds({2048, 768, 7}));
    EXPECT_TRUE(holds({768, 768, 6})) << "the current floor";
    // Far away, on a floor that is not current and already modified, yet it stays because its read
    // has not ended.
    EXPECT_TRUE(holds({4096, 4096, 7})) << "still loading";

    // Floor 6 is now neither current nor shown, so its tile is saved and dropped by the next
    // update. That is the second save.
    m_pStorage->setCurrentFloor(7);
    m_pStorage->updateVisibleArea({1000, 1000, 7}, TWorldMapExtent(100, 100, 1));
    EXPECT_FALSE(holds({768, 768, 6}));
    EXPECT_EQ(saves.count(), 2);
    EXPECT_EQ(loads.count(), 4) << "held tiles are not requested again";
}

TEST_F(MinimapTileStorage, ClosingSavesLoadedAndModifiedTilesAndKeepsUntouchedOnesStillLoading)
{
    holdLoaded({0, 0, 7});
    m_pStorage->ensureTile({256, 0, 7});
    m_pStorage->setFieldData({300, 10, 7}, GRASS, 100, false, false);  // modified while loading
    // Neither loaded nor modified, this tile has nothing to save yet.
    m_pStorage->ensureTile({512, 0, 7});                               // only loading
    m_pStorage->loadingMinimapTileSucceeded(TMinimapTile({0, 0, 7}));
    QSignalSpy saves(m_pStorage.get(), &TMinimapTileStorage::startSavingMinimapTileToDisk);

    m_pStorage->saveAllTilesToDisk();

    // A tile is saved if it is loaded or modified: (0, 0) is loaded, (256, 0) has a live pixel.
    // Both are then released, which leaves only (512, 0).
    ASSERT_EQ(saves.count(), 2);
    EXPECT_EQ(saves.at(0).at(0).value<std::shared_ptr<TMinimapTile>>()->getCoordinate(), TWorldMapCoordinate(0, 0, 7));
    EXPECT_EQ(saves.at(1).at(0).value<std::shared_ptr<TMinimapTile>>()->getCoordinate(),
              TWorldMapCoordinate(256, 0, 7));
    EXPECT_EQ(m_pStorage->getTiles().size(), 1u);
    EXPECT_TRUE(holds({512, 0, 7}));
    EXPECT_EQ(m_pStorage->getWaypointCostMap().getWaypointCost({300, 10, 7}), TMinimapTile::UNKNOWN_WAYPOINT_COST)
        << "the cost chunk left with the tile";

    // The late read of the handed-over tile is dropped.
    m_pStorage->loadingMinimapTileSucceeded(TMinimapTile({256, 0, 7}));
    // The tile was given away at closing, so its result must not bring it back.
    EXPECT_FALSE(holds({256, 0, 7}));
}

TEST_F(MinimapTileStorage, ADiskResultMergesUnderLivePixelsAndOneForAnOriginNoLongerHeldIsDropped)
{
    TMinimapTile fromDisk({0, 0, 7});
    fromDisk.setColorAndWaypointCost({5, 5, 7}, QColor(0, 0, 255), 80, false);
    // The same field is written live further down, so this blue pixel has to lose.
    fromDisk.setColorAndWaypointCost({6, 6, 7}, QColor(0, 0, 255), 80, false);

    m_pStorage->setFieldData({100, 100, 7}, GRASS, 100, false, false);
    // The area lies within the tile at (0, 0), which is dropped and requested afresh. The live
    // pixel at (100, 100) goes with it.
    m_pStorage->reloadTilesOfArea({10, 10, 7}, {20, 20, 7});
    EXPECT_EQ(tile({0, 0, 7})->getColor({100, 100, 7}), QColor(0, 0, 0)) << "dropped without saving";
    EXPECT_TRUE(holds({256, 256, 7})) << "one more column and row";
    // Written after the reload, because a pixel set earlier would have been dropped with the old
    // tile.
    m_pStorage->setFieldData({6, 6, 7}, GRASS, 100, false, false);
    QSignalSpy changes(m_pStorage.get(), &TMinimapTileStorage::minimapTileChanged);

    m_pStorage->loadingMinimapTileSucceeded(fromDisk);
    // No tile is held at this origin, so the result neither creates one nor adds an announcement.
    m_pStorage->loadingMinimapTileSucceeded(TMinimapTile({4096, 0, 7}));

    const auto pTile = tile({0, 0, 7});
    EXPECT_TRUE(pTile->isLoaded());
    EXPECT_EQ(pTile->getColor({5, 5, 7}), QColor(0, 0, 255));
    EXPECT_EQ(pTile->getColor({6, 6, 7}), GRASS) << "live pixels win";
    // The merge also brings the costs read from disk into the cost map, not just the pixels into
    // the tile.
    EXPECT_EQ(m_pStorage->getWaypointCostMap().getWaypointCost({5, 5, 7}), 80);
    EXPECT_FALSE(holds({4096, 0, 7}));
    QCoreApplication::processEvents();
    // The write to (6, 6) and the merge touch the same tile in one pass, so they share one
    // announcement.
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(MinimapTileStorage, TheCostMapAnswersUnknownForRemovedChunks)
{
    m_pStorage->setFieldData({10, 10, 7}, GRASS, 100, false, false);
    m_pStorage->setFieldData({300, 10, 7}, GRASS, 100, false, false);
    // Only the cost chunk goes; the tile at (0, 0) stays held and can supply the costs again
    // below.
    m_pStorage->removeWaypointCostChunks({{0, 0, 7}});
    EXPECT_EQ(m_pStorage->getWaypointCostMap().getWaypointCost({10, 10, 7}), 254);
    EXPECT_EQ(m_pStorage->getWaypointCostMap().getWaypointCost({300, 10, 7}), 100);
    // No chunk was ever made here, and the answer is the same 254 as for a removed one.
    EXPECT_EQ(m_pStorage->getWaypointCostMap().getWaypointCost({9000, 10, 7}), 254);

    m_pStorage->copyTileWaypointCostsToMap({0, 0, 7});
    EXPECT_EQ(m_pStorage->getWaypointCostMap().getWaypointCost({10, 10, 7}), 100) << "from the held tile";
    // 9984 is 39 * 256, a valid tile origin, but no tile is held there.
    m_pStorage->copyTileWaypointCostsToMap({9984, 0, 7});
    EXPECT_EQ(m_pStorage->getWaypointCostMap().getWaypointCost({9990, 10, 7}), 254) << "not held: ignored";
}

TEST_F(MinimapTileStorage, TheDestructorSendsOutPendingAnnouncements)
{
    std::vector<TWorldMapCoordinate> announced;
    QObject::connect(m_pStorage.get(), &TMinimapTileStorage::minimapTileChanged,
                     [&](const std::shared_ptr<TMinimapTile>& pTile) { announced.push_back(pTile->getCoordinate()); });
    m_pStorage->setFieldData({10, 10, 7}, GRASS, 100, false, false);
    // Destroyed here, while the vector the lambda writes to still exists. No events are processed,
    // so the announcement can only come from the destructor.
    m_pStorage.reset();
    EXPECT_EQ(announced, (std::vector<TWorldMapCoordinate>{{0, 0, 7}}));
}

}  // namespace
