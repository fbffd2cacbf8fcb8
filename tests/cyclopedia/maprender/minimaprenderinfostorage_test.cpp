// What the cyclopedia map shows for its camera: the tile scale, the icon filters, captions and
// highlights above and below ground, hit tests through sub-area masks, and the icon cache.
#include "cyclopedia/cyclopediamapstorage.h"
#include "cyclopedia/minimaprenderinfostorage.h"
#include "renderer/worldmapcamera.h"
#include "sprites/resourcespritesmanager.h"

#include "maprenderworld.h"

#include <QSignalBlocker>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace minimaprenderinfostorage_test {

namespace wm = marok::worldmap;
using marok::cyclopedia::EMinimapTileType;
using marok::cyclopedia::TAreaExploreState;
using marok::cyclopedia::TCyclopediaMapStaticDataStorage;
using marok::cyclopedia::TCyclopediaMapStorage;
using marok::cyclopedia::TViewpoint;
using marok::minimap::TMinimapRenderInfoStorage;
using wm::TWorldMapCoordinate;

// Shows 25 x 18 fields of the camera's floor from (90, 90) at scale 1.
void lookAt(TMinimapRenderInfoStorage& storage, int z, float scale = 1.0f)
{
    // A field is 32 subfields wide, so 800 / 32 = 25 and 576 / 32 = 18: at scale 1 the view covers
    // x 90 to 114 and y 90 to 107 on the given floor. The coordinates in the cases below are
    // chosen against these edges.
    const auto pCamera = storage.getCamera();
    pCamera->setViewportSize(800, 576);
    pCamera->setTopLeftSubfieldCoordinate(marok::worldmap::TWorldMapSubfieldCoordinate(90 * 32, 90 * 32, z));
    pCamera->setScaleFactor(scale);
}

// The kinds of a record list in order, with the facts the cases tell apart.
std::string describeRecords(const std::vector<wm::TGenericWorldMapAreaData>& records)
{
    // The order of the records is kept, so comparing two texts also compares the drawing or hit
    // order. An empty list gives an empty text.
    std::string text;
    for (const wm::TGenericWorldMapAreaData& record : records) {
        if (!text.empty())
            text += " ";
        // The kind selects which alternative is read. The reference form of boost::get throws
        // boost::bad_get when the record holds another one, so a record whose kind and data
        // disagree ends the test.
        switch (record.kind()) {
        case wm::WORLD_MAP_AREA_DATA_NPC_MARKER:
            text += "npc:" + boost::get<wm::TNPCMarkerWorldMapAreaData>(record.data).name.toStdString();
            break;
        case wm::WORLD_MAP_AREA_DATA_MINIMAP_MARKER:
            text += "marker:" + std::to_string(boost::get<wm::TMinimapMarkerWorldMapAreaData>(record.data).icon);
            break;
        case wm::WORLD_MAP_AREA_DATA_SUB_AREA:
            text += "subarea:" + std::to_string(boost::get<wm::TSubAreaWorldMapAreaData>(record.data).subAreaId);
            break;
        case wm::WORLD_MAP_AREA_DATA_AREA:
            text += "area:" + std::to_string(boost::get<wm::TAreaWorldMapAreaData>(record.data).areaId);
            break;
        case wm::WORLD_MAP_AREA_DATA_PASSAGE:
            // The explicit std::string is needed because the literal and the conditional are both
            // character pointers, which cannot be added.
            text += std::string("passage")
                + (boost::get<wm::TPassageMapAreaData>(record.data).selected ? ":selected" : "");
            break;
        case wm::WORLD_MAP_AREA_DATA_VIEWPOINT:
            text += "viewpoint";
            break;
        case wm::WORLD_MAP_AREA_DATA_ACTIVE_RAID:
            text += "raid";
            break;
        case wm::WORLD_MAP_AREA_DATA_PLAYER_POSITION:
            text += "player";
            break;
        // An unexpected kind is written with its number instead of being skipped, so a surplus
        // record makes the comparison fail.
        default:
            text += "kind" + std::to_string(int(record.kind()));
        }
    }
    return text;
}

// Shares one static data object between the map storage and the render information and points the
// camera at floor 7. The map storage is not handed to m_storage here: a test that wants server
// state calls setCyclopediaMapStorage itself, and without that call m_storage works from static
// data and markers alone.
class MapRenderInfoTest : public ::testing::Test
{
protected:
    MapRenderInfoTest()
    {
        // The asset goes in first, then the masks are resolved on the same object, before either
        // storage receives it.
        m_pStatic->setMapAssetData(marok::test::maprender::mapRenderWorldAsset());
        marok::test::maprender::resolveMapRenderMasks(*m_pStatic);
        m_pMap->setCyclopediaMapStaticDataStorage(m_pStatic);
        m_storage.setStaticDataStorage(m_pStatic);
        lookAt(m_storage, 7);
    }

    // Declared before m_pStatic, whose initializer uses it; members are initialized in declaration
    // order. Markers that a case sets through this pointer reach m_storage by way of the static
    // data storage.
    std::shared_ptr<marok::minimap::TMinimapMarkerStorage> m_pMarkers =
        std::make_shared<marok::minimap::TMinimapMarkerStorage>();
    std::shared_ptr<TCyclopediaMapStaticDataStorage> m_pStatic = std::make_shared<TCyclopediaMapStaticDataStorage>(
        m_pMarkers);
    std::shared_ptr<TCyclopediaMapStorage> m_pMap = std::make_shared<TCyclopediaMapStorage>();
    TMinimapRenderInfoStorage m_storage;
};

// Pairs a camera scale with the one scale factor that the returned tiles must carry.
struct TScaleCase
{
    std::string name;
    float cameraScale;
    // Compared with exact float equality, which works because 0.25, 0.5 and 1 have exact binary
    // representations.
    float expectedTileScale;
};

class TileScaleTest
    : public MapRenderInfoTest
    , public ::testing::WithParamInterface<TScaleCase>
{
};

TEST_P(TileScaleTest, TilesComeAtTheLargestScaleNotAboveTheCameraOnesOnTheAskedFloors)
{
    // Looking from floor 5 with three floors asked for must give floors 5, 6 and 7.
    lookAt(m_storage, 5, GetParam().cameraScale);
    // Both tile types must follow the same rule for the scale and the floors.
    for (const int tileType : {0, 1}) {
        m_storage.setTileType(tileType);
        const auto tiles = m_storage.getTileRenderInfos(3);
        // Many tiles share a floor; the set reduces them to the distinct floors. It also catches
        // an empty tile list, for which the loop would check nothing.
        std::set<int> floors;
        for (const auto& record : tiles) {
            EXPECT_EQ(boost::get<wm::TMapTileMapAreaData>(record.data).scaleFactor, GetParam().expectedTileScale);
            floors.insert(record.area.first.z);
        }
        EXPECT_EQ(floors, (std::set<int>{5, 6, 7})) << "tile type " << tileType;
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, TileScaleTest,
                         ::testing::Values(TScaleCase{"BetweenHalfAndOne", 0.7f, 0.5f},
                                           TScaleCase{"BelowTheSmallest", 0.1f, 0.25f},
                                           TScaleCase{"ExactlyOne", 1.0f, 1.0f}, TScaleCase{"AboveAll", 3.0f, 1.0f}),
                         [](const auto& info) { return info.param.name; });

TEST_F(MapRenderInfoTest, ALoneScaleIsTakenAtEveryZoomAndAnEmptyMapHasNoTiles)
{
    // The local minimap grid has images of 1/32 only.
    m_storage.setTileType(int(EMinimapTileType::LocalMinimap));
    // One camera scale lies below 1/32 and the other above it, so the single scale is reached both
    // as the fallback and as the largest that fits.
    for (const float scale : {0.01f, 1.0f}) {
        lookAt(m_storage, 7, scale);
        const auto tiles = m_storage.getTileRenderInfos(1);
        // Without this check an empty list would let the loop below pass without comparing
        // anything.
        ASSERT_FALSE(tiles.empty()) << scale;
        for (const auto& record : tiles)
            EXPECT_EQ(boost::get<wm::TMinimapTileMapAreaData>(record.data).scaleFactor, 0.03125f);
    }
    // A separate storage whose static data never received an asset: asking for tiles must give an
    // empty list rather than fail.
    TMinimapRenderInfoStorage bare;
    bare.setStaticDataStorage(std::make_shared<TCyclopediaMapStaticDataStorage>());
    lookAt(bare, 7);
    EXPECT_TRUE(bare.getTileRenderInfos(1).empty());
}

// One set of options and server state with the icon list it must produce, written as
// describeRecords writes it.
struct TIconCase
{
    std::string name;
    // When false, the render information has no server state at all, and the expected texts then
    // contain no player record either.
    bool withMapStorage;
    // Receives the render information, the map storage and the marker storage, in that order. It
    // runs after the map storage has been connected, if the case asks for that.
    std::function<void(TMinimapRenderInfoStorage&, TCyclopediaMapStorage&, marok::minimap::TMinimapMarkerStorage&)>
        setUp;
    std::string expected;
};

class IconFilterTest
    : public MapRenderInfoTest
    , public ::testing::WithParamInterface<TIconCase>
{
};

TEST_P(IconFilterTest, TheIconListKeepsWhatTheOptionsAndTheServerStateAllow)
{
    if (GetParam().withMapStorage)
        m_storage.setCyclopediaMapStorage(m_pMap);
    GetParam().setUp(m_storage, *m_pMap, *m_pMarkers);
    // The icon list is cached, and a plain assignment such as showNPCMarkers = true cannot
    // announce itself. Dropping the cache makes the next call build the list from whatever setUp
    // left behind.
    m_storage.invalidateIconRenderInfos();
    EXPECT_EQ(describeRecords(m_storage.getIconRenderInfos()), GetParam().expected);
}

void exploreHarbour(TCyclopediaMapStorage& map, int grade)
{
    // Area 1 is the one the Ferryman's visibility depends on: grade 0 hides him and grade 1 shows
    // him. The other two arguments stay empty because the cases need only the grade.
    map.setAreaExplorationData({{1, TAreaExploreState{grade, 0.5f}}}, {}, {});
}

QList<bool> markerFilter(int size, std::initializer_list<int> enabled)
{
    // The position in the list is the icon number. markerFilter(20, {3}) gives twenty entries of
    // which only number 3 is true; an enabled number at or beyond the size has no entry and is
    // left out.
    QList<bool> filter;
    for (int i = 0; i < size; ++i)
        filter.append(std::find(enabled.begin(), enabled.end(), i) != enabled.end());
    return filter;
}

// The expected texts fix the order as well as the choice: NPCs, viewpoints, raids and passages
// stand before the player. The player appears in the cases with a map storage although none of
// them sets a position.
INSTANTIATE_TEST_SUITE_P(
    Cases, IconFilterTest,
    ::testing::Values(TIconCase{"NpcWithoutMapStorage", false,
                                [](auto& storage, auto&, auto&) { storage.showNPCMarkers = true; }, ""},
                      TIconCase{"NpcOfUnexploredArea", true,
                                [](auto& storage, auto& map, auto&) {
                                    // The option alone is not enough: with the area at grade 0 the
                                    // NPC stays out, and only the player remains.
                                    storage.showNPCMarkers = true;
                                    exploreHarbour(map, 0);
                                },
                                "player"},
                      TIconCase{"NpcOfExploredArea", true,
                                [](auto& storage, auto& map, auto&) {
                                    storage.showNPCMarkers = true;
                                    exploreHarbour(map, 1);
                                },
                                "npc:Ferryman player"},
                      TIconCase{"NpcOfExploredAreaWithNpcsOff", true,
                                [](auto&, auto& map, auto&) { exploreHarbour(map, 1); }, "player"},
                      TIconCase{"MarkerWithItsFilterEntry", false,
                                [](auto& storage, auto&, auto& markers) {
                                    // Two markers with different icons stand side by side in view,
                                    // so the filter must pick by icon number: entry 3 is true and
                                    // entry 4 is false.
                                    markers.setMarker({TWorldMapCoordinate(95, 95, 7), 3, QStringLiteral("Camp"), {}});
                                    markers.setMarker({TWorldMapCoordinate(96, 95, 7), 4, QStringLiteral("Well"), {}});
                                    storage.setMinimapMarkersFilter(markerFilter(20, {3}));
                                },
                                "marker:3"},
                      TIconCase{"MarkerWithoutItsFilterEntry", false,
                                [](auto& storage, auto&, auto& markers) {
                                    markers.setMarker({TWorldMapCoordinate(95, 95, 7), 3, QStringLiteral("Camp"), {}});
                                    // The filter is not empty but enables another icon, so the
                                    // marker with icon 3 must disappear.
                                    storage.setMinimapMarkersFilter(markerFilter(20, {4}));
                                },
                                ""},
                      TIconCase{"FilterEntryBeyondTheTwentieth", false,
                                [](auto& storage, auto&, auto& markers) {
                                    // The filter has 25 entries and the icon is number 22, so a
                                    // lookup limited to the first twenty would lose this marker.
                                    markers.setMarker({TWorldMapCoordinate(95, 95, 7), 22, QStringLiteral("Far"), {}});
                                    storage.setMinimapMarkersFilter(markerFilter(25, {22}));
                                },
                                "marker:22"},
                      TIconCase{"OnlyReachedViewpointsRaidsAndThePlayerAlways", true,
                                [](auto&, auto& map, auto&) {
                                    // Two viewpoints of different type go in and the expected text
                                    // holds one, so the type decides which is shown.
                                    map.setViewpoints(11, 2,
                                                      {TViewpoint{TWorldMapCoordinate(100, 95, 7), 0},
                                                       TViewpoint{TWorldMapCoordinate(101, 95, 7), 1}});
                                    map.addActiveRaid(TWorldMapCoordinate(102, 95, 7));
                                },
                                "viewpoint raid player"},
                      TIconCase{"PassagesOnlyWhenShownTheSelectedOneMarked", true,
                                [](auto& storage, auto& map, auto&) {
                                    map.addPassage(TWorldMapCoordinate(100, 96, 7), {11});
                                    // The second passage differs from the first in its x
                                    // coordinate, and the selection below names that coordinate.
                                    // Only this one may carry the selected mark.
                                    map.addPassage(TWorldMapCoordinate(104, 96, 7), {12});
                                    storage.showPassages = true;
                                    storage.setSelectedPassageCoordinate(TWorldMapCoordinate(104, 96, 7));
                                },
                                "passage passage:selected player"}),
    [](const auto& info) { return info.param.name; });

TEST_F(MapRenderInfoTest, BelowGroundThereAreNoCaptionsAndNoHighlights)
{
    m_storage.setCyclopediaMapStorage(m_pMap);
    // Three sub-areas are selected but only 11 is expected, so being selected does not suffice:
    // the sub-area must also reach into the view.
    m_storage.setSelectedAreaIds({11, 12, 21});
    // The docks' label (their centre) lies below the view, the harbour's bounds reach into it;
    // the market starts right of it.
    EXPECT_EQ(describeRecords(m_storage.getAreaCaptionRenderInfos()), "area:1");
    EXPECT_EQ(describeRecords(m_storage.getHighlightedSubAreaRenderInfos()), "subarea:11");
    // Floor 8 is directly below floor 7, where the checks above found records, so it tests the
    // boundary itself; floor 12 tests a deep floor. The selection and the map storage stay as they
    // were, leaving the floor as the only change.
    for (const int floor : {8, 12}) {
        lookAt(m_storage, floor);
        EXPECT_TRUE(m_storage.getAreaCaptionRenderInfos().empty()) << floor;
        EXPECT_TRUE(m_storage.getHighlightedSubAreaRenderInfos().empty()) << floor;
    }
}

TEST_F(MapRenderInfoTest, CaptionsCarryTheServerDecorations)
{
    m_storage.setCyclopediaMapStorage(m_pMap);
    m_pMap->setImminentRaidCount(marok::cyclopedia::EImminentRaidScope::SubArea, 11, 2);
    for (const auto& record : m_storage.getAreaCaptionRenderInfos()) {
        if (const auto* pSubArea = boost::get<wm::TSubAreaWorldMapAreaData>(&record.data)) {
            EXPECT_EQ(pSubArea->imminentRaidCount, pSubArea->subAreaId == 11 ? 2 : 0);
        }
    }
}

TEST_F(MapRenderInfoTest, AHitOnASubAreaCountsOnlyWhereItsMaskCovers)
{
    marok::sprites::TResourceSpritesManager sprites;
    // The hit test needs the sprites manager to look at the masks, so it is set before the first
    // query.
    m_storage.setResourceSpritesManager(&sprites);
    m_storage.setCyclopediaMapStorage(m_pMap);
    // Inside the docks' opaque corner, and inside their bounds on a transparent texel.
    EXPECT_EQ(describeRecords(m_storage.getRenderInfosAt(TWorldMapCoordinate(97, 97, 7))), "subarea:11");
    // The empty text means that no record of another kind is returned for this field either.
    EXPECT_EQ(describeRecords(m_storage.getRenderInfosAt(TWorldMapCoordinate(110, 100, 7))), "");
    // An icon on the same field lies above the sub-area: it comes first.
    m_pMap->addActiveRaid(TWorldMapCoordinate(97, 97, 7));
    EXPECT_EQ(describeRecords(m_storage.getRenderInfosAt(TWorldMapCoordinate(97, 97, 7))), "raid subarea:11");
}

TEST_F(MapRenderInfoTest, TheIconListIsAskedForOnlyAfterAChange)
{
    m_storage.setCyclopediaMapStorage(m_pMap);
    // This first call fills the cache that the rest of the test relies on.
    const auto first = describeRecords(m_storage.getIconRenderInfos());
    {
        // A raid the render information does not hear of stays unseen: the list is the cache.
        const QSignalBlocker quiet(m_pMap.get());
        m_pMap->addActiveRaid(TWorldMapCoordinate(100, 100, 7));
    }
    // The raid is already in the map storage, yet the text is unchanged, which shows that the call
    // did not query the storage again.
    EXPECT_EQ(describeRecords(m_storage.getIconRenderInfos()), first);
    // Called by hand in place of the blocked signal. It discards the cached list, so the next call
    // picks up the raid that was added quietly.
    m_storage.onActiveRaidsChanged();
    EXPECT_EQ(describeRecords(m_storage.getIconRenderInfos()), "raid player");
}

}  // namespace minimaprenderinfostorage_test
