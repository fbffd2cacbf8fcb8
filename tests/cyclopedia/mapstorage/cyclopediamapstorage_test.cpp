// The cyclopedia map's state from the server: raids and their announcements, viewpoints,
// passages, the clicked and the player's area, donations, colours, the donations tooltip and
// the player marker.
#include "creatures/creature.h"
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "cyclopedia/cyclopediamapstorage.h"
#include "main/casenames.h"
#include "map/map.pb.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace map = marok::protobuf::map;
using marok::cyclopedia::EImminentRaidScope;
using marok::cyclopedia::TAreaDonation;
using marok::cyclopedia::TAreaExploreState;
using marok::cyclopedia::TCyclopediaMapStaticDataStorage;
using marok::cyclopedia::TCyclopediaMapStorage;
using marok::cyclopedia::TMapScaleFactor;
using marok::cyclopedia::TViewpoint;
using marok::worldmap::TGenericWorldMapAreaData;
using marok::worldmap::TWorldMapArea;
using marok::worldmap::TWorldMapCoordinate;
using marok::worldmap::TWorldMapCuboid;
namespace wm = marok::worldmap;

// Callers pass the result of mutable_label_coordinate(), which creates the label message on first
// use. An area for which this is not called therefore has no label at all, which differs from a
// label at (0, 0, 0).
void setCoordinate(marok::protobuf::shared::Coordinate* pCoordinate, quint32 x, quint32 y, quint32 z)
{
    pCoordinate->set_x(x);
    pCoordinate->set_y(y);
    pCoordinate->set_z(z);
}

// Area 1 "Harbour" with its label at (100, 200, 7) and sub-area 11 "Docks" labelled at
// (120, 220, 7); area 2 "<b>&" without label; area 3 "Hills" lists sub-area 31.
std::shared_ptr<TCyclopediaMapStaticDataStorage> staticData()
{
    // The parent's subarea_ids list is the one link between a sub-area and its area here: 1 lists
    // 11 and 3 lists 31. The decoration test needs both links, since a sub-area takes its donation
    // flag from its parent.
    map::Map message;
    map::Area* pHarbour = message.add_areas();
    pHarbour->set_area_id(1);
    pHarbour->set_name("Harbour");
    pHarbour->set_area_type(map::AREA_TYPE_AREA);
    pHarbour->add_subarea_ids(11);
    setCoordinate(pHarbour->mutable_label_coordinate(), 100, 200, 7);
    map::Area* pDocks = message.add_areas();
    pDocks->set_area_id(11);
    pDocks->set_name("Docks");
    pDocks->set_area_type(map::AREA_TYPE_SUBAREA);
    setCoordinate(pDocks->mutable_label_coordinate(), 120, 220, 7);
    map::Area* pMarkup = message.add_areas();
    pMarkup->set_area_id(2);
    pMarkup->set_name("<b>&");
    pMarkup->set_area_type(map::AREA_TYPE_AREA);
    map::Area* pHills = message.add_areas();
    pHills->set_area_id(3);
    pHills->set_name("Hills");
    pHills->set_area_type(map::AREA_TYPE_AREA);
    pHills->add_subarea_ids(31);
    map::Area* pSlope = message.add_areas();
    pSlope->set_area_id(31);
    pSlope->set_name("Slope");
    pSlope->set_area_type(map::AREA_TYPE_SUBAREA);
    // The storage takes the map as serialised bytes, so the message makes a round trip through the
    // wire format. The length is passed along because such bytes may contain zeros, at which a
    // plain C string would end.
    const std::string bytes = message.SerializeAsString();
    auto pStorage = std::make_shared<TCyclopediaMapStaticDataStorage>();
    pStorage->setMapAssetData(QByteArray(bytes.data(), int(bytes.size())));
    return pStorage;
}

TWorldMapCuboid wholeFloor(int z)
{
    // The extent starts at (0, 0) and is one floor deep, so a query with it finds everything on
    // floor z that these tests place, the farthest being (500, 600), and nothing from another
    // floor.
    return TWorldMapArea(TWorldMapCoordinate(0, 0, z), marok::worldmap::TWorldMapExtent(70000, 70000, 1));
}

// GoogleTest builds a new fixture object for each test, so a test starts with an empty storage and
// no raids, counts or clicked area left over from another one.
class CyclopediaMapStorageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // QSignalSpy keeps signal arguments as QVariant, which needs the argument types known to
        // Qt's meta-type system. This has to happen before a spy is created; registering the same
        // type again in the next test changes nothing.
        qRegisterMetaType<TWorldMapCoordinate>();
        qRegisterMetaType<TMapScaleFactor>();
    }
    TCyclopediaMapStorage storage;
};

TEST_F(CyclopediaMapStorageTest, RemovingTheLastRaidEmptiesTheIndexAndStillAnnouncesIt)
{
    const TWorldMapCoordinate raid(500, 600, 7);
    storage.addActiveRaid(raid);
    // The spy is created after the raid was added, so that signal is not counted and the counts
    // below belong to the removals alone.
    QSignalSpy changed(&storage, &TCyclopediaMapStorage::activeRaidsChanged);

    // A coordinate that is not among the active raids is ignored without a signal, even though it
    // lies on the same floor as the stored raid.
    storage.removeActiveRaid(TWorldMapCoordinate(1, 1, 7));
    EXPECT_EQ(changed.count(), 0);
    storage.removeActiveRaid(raid);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(storage.queryActiveRaids(wholeFloor(7)).empty());
}

// Raids behave as a set for queries but not for signals: two calls with one coordinate give two of
// both signals, while the index still returns a single record. Compare passages, where a repeated
// add leaves two records.
TEST_F(CyclopediaMapStorageTest, AddingAPresentRaidRebuildsAndAnnouncesAgainWithOneEntry)
{
    const TWorldMapCoordinate raid(500, 600, 7);
    QSignalSpy changed(&storage, &TCyclopediaMapStorage::activeRaidsChanged);
    QSignalSpy added(&storage, &TCyclopediaMapStorage::activeRaidAdded);
    storage.addActiveRaid(raid);
    storage.addActiveRaid(raid);

    EXPECT_EQ(changed.count(), 2);
    ASSERT_EQ(added.count(), 2);
    EXPECT_EQ(added.at(1).at(0).value<TWorldMapCoordinate>(), raid);
    const auto raids = storage.queryActiveRaids(wholeFloor(7));
    // ASSERT ends the test here if the size is wrong, so the indexing below cannot read past the
    // end of the vector.
    ASSERT_EQ(raids.size(), 1u);
    EXPECT_EQ(raids[0].kind(), wm::WORLD_MAP_AREA_DATA_ACTIVE_RAID);
    EXPECT_EQ(raids[0].area, TWorldMapArea(raid));
}

// Flattens each emission to "x,y,z scale", so that one comparison checks number, order and
// arguments together. std::to_string prints six decimals: a scale of 1/64 becomes 0.015625 and
// 1/16 becomes 0.062500, and the expected texts must be written that way.
std::vector<std::string> announcements(const QSignalSpy& spy)
{
    std::vector<std::string> texts;
    for (const auto& arguments : spy) {
        const auto coordinate = arguments.at(0).value<TWorldMapCoordinate>();
        texts.push_back(std::to_string(coordinate.x) + "," + std::to_string(coordinate.y) + ","
                        + std::to_string(coordinate.z) + " "
                        + std::to_string(arguments.at(1).value<TMapScaleFactor>().scaleFactor));
    }
    return texts;
}

// An announcement needs a count above the one held before, and an id without a count behaves as if
// it held 0. The position comes from the label in the static data, the scale from the scope.
TEST_F(CyclopediaMapStorageTest, ImminentRaidsAnnounceOnlyWhenTheirCountGrows)
{
    storage.setCyclopediaMapStaticDataStorage(staticData());
    QSignalSpy announced(&storage, &TCyclopediaMapStorage::imminentRaidAnnouncement);

    // Traced for area 1: 0 is no growth, 0 to 2 announces, 2 to 2 is silent, 2 to 1 is silent, and
    // 3 announces again. Five calls thus give two announcements.
    for (const std::uint8_t count : {0, 2, 2, 1, 3})
        storage.setImminentRaidCount(EImminentRaidScope::Area, 1, count);
    EXPECT_EQ(announcements(announced), (std::vector<std::string>{"100,200,7 0.015625", "100,200,7 0.015625"}));

    announced.clear();
    storage.setImminentRaidCount(EImminentRaidScope::SubArea, 11, 0);
    EXPECT_EQ(announced.count(), 0);
    // Growth from 0 to 1 announces sub-area 11 at its own label (120, 220, 7), not at that of its
    // parent. The sub-area scale of 0.0625 is four times the area scale of 0.015625.
    storage.setImminentRaidCount(EImminentRaidScope::SubArea, 11, 1);
    // An id that the static data does not know stands at (0, 0, 0).
    storage.setImminentRaidCount(EImminentRaidScope::SubArea, 99, 1);
    EXPECT_EQ(announcements(announced), (std::vector<std::string>{"120,220,7 0.062500", "0,0,0 0.062500"}));
}

TEST_F(CyclopediaMapStorageTest, WithoutStaticDataNoRaidIsAnnouncedButCountsAreKept)
{
    QSignalSpy announced(&storage, &TCyclopediaMapStorage::imminentRaidAnnouncement);
    storage.setImminentRaidCount(EImminentRaidScope::Area, 1, 2);
    EXPECT_EQ(announced.count(), 0);
    // The count has no getter in use here, so it is read back by decorating a record. The leading
    // 1 is the area id by which decorateAreaRecord finds the count; the stored 2 must arrive
    // although no announcement was made.
    TGenericWorldMapAreaData record{TWorldMapArea(), wm::TAreaWorldMapAreaData{1, {}, {}, 0, Qt::white, 0}};
    storage.decorateAreaRecord(record);
    EXPECT_EQ(boost::get<wm::TAreaWorldMapAreaData>(record.data).imminentRaidCount, 2);
}

TEST_F(CyclopediaMapStorageTest, ViewpointsAnnounceTheClearingThenEachViewpoint)
{
    QSignalSpy changed(&storage, &TCyclopediaMapStorage::viewpointsChanged);
    // Two viewpoints give three signals, one for the clearing and one for each entry. The count of
    // 3 is stored as passed and is not derived from the list, which holds two.
    storage.setViewpoints(11, 3, {{TWorldMapCoordinate(10, 20, 7), 0}, {TWorldMapCoordinate(30, 40, 7), 1}});

    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(storage.getViewpointSubAreaId(), 11);
    EXPECT_EQ(storage.getViewpointCount(), 3);
    EXPECT_EQ(storage.getViewpointTypes(),
              (std::map<TWorldMapCoordinate, std::int32_t>{{TWorldMapCoordinate(10, 20, 7), 0},
                                                           {TWorldMapCoordinate(30, 40, 7), 1}}));
    // Keying the results by x makes the comparison independent of the order in which the index
    // returns its records. The second value of each viewpoint comes back as the record's reached
    // field.
    std::map<int, int> reachedByX;
    for (const auto& record : storage.queryViewpoints(wholeFloor(7)))
        reachedByX[record.area.first.x] = boost::get<wm::TViewpointMapAreaData>(record.data).reached;
    EXPECT_EQ(reachedByX, (std::map<int, int>{{10, 0}, {30, 1}}));

    // An empty list still clears the former viewpoints and signals once, raising the total from 3
    // to 4. Both the index and the type map must be emptied, or old viewpoints would stay on
    // display.
    storage.setViewpoints(12, 0, {});
    EXPECT_EQ(changed.count(), 4);
    EXPECT_TRUE(storage.queryViewpoints(wholeFloor(7)).empty());
    EXPECT_TRUE(storage.getViewpointTypes().empty());
}

// The index does not merge passages by coordinate: the second call adds a record beside the first,
// and the first keeps its list {11, 12}. Each call signals once.
TEST_F(CyclopediaMapStorageTest, APassageAddedTwiceKeepsTheSecondListAndTwoIndexRecords)
{
    const TWorldMapCoordinate passage(70, 80, 7);
    QSignalSpy changed(&storage, &TCyclopediaMapStorage::passagesChanged);
    storage.addPassage(passage, {11, 12});
    storage.addPassage(passage, {13});

    EXPECT_EQ(changed.count(), 2);
    const auto records = storage.queryPassages(wholeFloor(7));
    ASSERT_EQ(records.size(), 2u);
    // Collecting the lists in a set frees the check from the index's record order. Since the size
    // was checked before, two different lists also mean that each record carries its own.
    std::set<std::vector<std::uint16_t>> lists;
    for (const auto& record : records) {
        const auto& data = boost::get<wm::TPassageMapAreaData>(record.data);
        EXPECT_EQ(data.coordinate, passage);
        EXPECT_EQ(data.selected, 0);
        lists.insert(data.reachableSubAreaIds);
    }
    EXPECT_EQ(lists, (std::set<std::vector<std::uint16_t>>{{11, 12}, {13}}));
}

TEST_F(CyclopediaMapStorageTest, AreaSignalsFollowTheirRules)
{
    // The player area signals on each call, even when 0 is set twice in a row, so a listener can't
    // take the signal as proof of a change.
    QSignalSpy playerArea(&storage, &TCyclopediaMapStorage::playerAreaChanged);
    storage.setPlayerArea(0);
    storage.setPlayerArea(0);
    EXPECT_EQ(playerArea.count(), 2);

    QSignalSpy clicked(&storage, &TCyclopediaMapStorage::clickedAreaChanged);
    // The clicked area starts at 0 and signals on change only: setting 0 is silent, 4 signals, and
    // 4 again is silent, which leaves a count of 1.
    storage.setClickedAreaId(0);
    storage.setClickedAreaId(4);
    storage.setClickedAreaId(4);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(storage.getClickedAreaId(), 4);

    QSignalSpy donations(&storage, &TCyclopediaMapStorage::areaDonationsChanged);
    // One call with a single donation entry gives two signals, so listeners have to cope with
    // being told more than once per server update.
    storage.setAreaDonations(1000, {{1, {true, 10}}});
    EXPECT_EQ(donations.count(), 2);
    EXPECT_EQ(storage.getDonationThreshold(), 1000u);

    QSignalSpy exploration(&storage, &TCyclopediaMapStorage::areaAndSubAreaDataChanged);
    // Exploration data arrives as one unit, with area states, completed sub-areas and unlockable
    // sub-areas together, and is announced once for all three.
    storage.setAreaExplorationData({{1, {3, 1.0f}}}, {11}, {12});
    EXPECT_EQ(exploration.count(), 1);
    EXPECT_TRUE(storage.isAreaFullyExplored(1));
    EXPECT_TRUE(storage.isSubAreaCompleted(11));
    EXPECT_TRUE(storage.isSubAreaUnlockable(12));
}

// Unknown ids get an empty list, false or zero instead of an error, so callers may ask before the
// server has sent anything. The known ids 11 and 5 show that the defaults do not hide stored
// values.
TEST_F(CyclopediaMapStorageTest, LookupsGiveTheirDefaultsForUnknownIds)
{
    storage.setSubAreaCreatureOccurrences(11, {{5, 1}});
    storage.setMonsterKnowledge(5, true);
    EXPECT_EQ(storage.getSubAreaCreatureOccurrences(11).size(), 1u);
    EXPECT_TRUE(storage.getSubAreaCreatureOccurrences(12).empty());
    EXPECT_TRUE(storage.getMonsterKnowledge(5));
    EXPECT_FALSE(storage.getMonsterKnowledge(6));
    EXPECT_FALSE(storage.isAreaFullyExplored(9));
    EXPECT_EQ(storage.getAreaExploredFraction(9), 0.0f);
    EXPECT_FALSE(storage.getAreaDonationFlag(9));
    EXPECT_EQ(storage.getAreaDonationAmount(9), 0u);
}

struct TAreaColourCase
{
    std::string name;
    bool clicked;
    // The first number is the grade, the second the explored fraction. The two are independent
    // inputs: grade 3 counts as fully explored at a fraction of 0.5, while grade 2 does not at
    // 1.0.
    TAreaExploreState state;
    const char* colour;
};

// The parameter comes in through WithParamInterface and not TestWithParam, because the fixture
// already derives from testing::Test and a second such base would make it ambiguous.
class AreaColourTest
    : public CyclopediaMapStorageTest
    , public ::testing::WithParamInterface<TAreaColourCase>
{
};

TEST_P(AreaColourTest, TheAreaColourFollowsClickGradeAndFraction)
{
    storage.setAreaExplorationData({{1, GetParam().state}}, {}, {});
    if (GetParam().clicked)
        storage.setClickedAreaId(1);
    // The colour is written into the record when it is decorated, so exploration data and click
    // have to be set before this call. Later changes to the storage do not reach a record
    // decorated earlier.
    TGenericWorldMapAreaData record{TWorldMapArea(), wm::TAreaWorldMapAreaData{1, {}, {}, 0, Qt::white, 0}};
    storage.decorateAreaRecord(record);
    EXPECT_EQ(boost::get<wm::TAreaWorldMapAreaData>(record.data).color, QColor(GetParam().colour));
}

// The rules apply from the top: a click wins, then grade 3, then a fraction above 0 and up to 1
// inclusive. Hence {2, 1.0} still gets #cc3391 while {2, 1.5} falls through to #8f8f8f. The names
// become part of the test names, where GoogleTest allows letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Areas, AreaColourTest,
                         ::testing::Values(TAreaColourCase{"ClickedBeatsFullyExplored", true, {3, 0.5f}, "#ffd015"},
                                           TAreaColourCase{"FullyExplored", false, {3, 0.5f}, "#66ff5e"},
                                           TAreaColourCase{"SomeFraction", false, {1, 0.25f}, "#cc3391"},
                                           TAreaColourCase{"WholeFractionGradeTwo", false, {2, 1.0f}, "#cc3391"},
                                           TAreaColourCase{"AboveWholeFraction", false, {2, 1.5f}, "#8f8f8f"},
                                           TAreaColourCase{"NothingExplored", false, {0, 0.0f}, "#ffffff"}),
                         marok::test::TCaseNameMember());

// The four flags may hold at once, as real states overlap; the cases use that to show which one
// decides the colour.
struct TSubAreaColourCase
{
    std::string name;
    bool clicked;
    bool completed;
    bool beingExplored;
    bool unlockable;
    const char* colour;
};

class SubAreaColourTest
    : public CyclopediaMapStorageTest
    , public ::testing::WithParamInterface<TSubAreaColourCase>
{
};

TEST_P(SubAreaColourTest, TheSubAreaColourFollowsItsState)
{
    const TSubAreaColourCase& c = GetParam();
    storage.setAreaExplorationData({}, c.completed ? std::set<std::uint16_t>{11} : std::set<std::uint16_t>{},
                                   c.unlockable ? std::set<std::uint16_t>{11} : std::set<std::uint16_t>{});
    // Being explored is not part of the exploration data. It follows from the sub-area id given
    // with the viewpoints, and the list itself may be empty for that.
    if (c.beingExplored)
        storage.setViewpoints(11, 1, {});
    if (c.clicked)
        storage.setClickedAreaId(11);
    TGenericWorldMapAreaData record{TWorldMapArea(), wm::TSubAreaWorldMapAreaData{}};
    // boost::get returns a reference into the variant, so the id is written to the record itself.
    // It throws if the variant holds another kind, hence the record is first built with sub-area
    // data.
    boost::get<wm::TSubAreaWorldMapAreaData>(record.data).subAreaId = 11;
    storage.decorateAreaRecord(record);
    EXPECT_EQ(boost::get<wm::TSubAreaWorldMapAreaData>(record.data).color, QColor(c.colour));
}

// From one case to the next the strongest remaining flag is dropped, which fixes the precedence:
// clicked, completed, being explored, unlockable, and grey when none holds.
INSTANTIATE_TEST_SUITE_P(
    SubAreas, SubAreaColourTest,
    ::testing::Values(TSubAreaColourCase{"ClickedCompletedAndBeingExplored", true, true, true, true, "#ffd015"},
                      TSubAreaColourCase{"CompletedAndBeingExplored", false, true, true, true, "#66ff5e"},
                      TSubAreaColourCase{"BeingExplored", false, false, true, true, "#cc3391"},
                      TSubAreaColourCase{"Unlockable", false, false, false, true, "#ffffff"},
                      TSubAreaColourCase{"Other", false, false, false, false, "#8f8f8f"}),
    marok::test::TCaseNameMember());

TEST_F(CyclopediaMapStorageTest, DecorationsComeThroughIdsAndParentIds)
{
    storage.setCyclopediaMapStaticDataStorage(staticData());
    // The flag is taken from the entry and not worked out from the amounts: area 1 has donated 5
    // of the threshold 100 and still yields flag 1 below.
    storage.setAreaDonations(100, {{1, {true, 5}}, {3, {false, 7}}});
    storage.setImminentRaidCount(EImminentRaidScope::SubArea, 11, 4);
    storage.setImminentRaidCount(EImminentRaidScope::Area, 1, 2);

    TGenericWorldMapAreaData docks{TWorldMapArea(), wm::TSubAreaWorldMapAreaData{}};
    boost::get<wm::TSubAreaWorldMapAreaData>(docks.data).subAreaId = 11;
    storage.decorateAreaRecord(docks);
    // Raid counts go by the record's own id, so Docks shows its 4 and not the 2 of Harbour. The
    // donation flag has no entry for 11 and is found through parent area 1.
    EXPECT_EQ(boost::get<wm::TSubAreaWorldMapAreaData>(docks.data).imminentRaidCount, 4);
    EXPECT_EQ(boost::get<wm::TSubAreaWorldMapAreaData>(docks.data).donationFlag, 1);
    // The counterpart for the parent lookup: sub-area 31 belongs to area 3, whose entry is false,
    // so it must not pick up the flag of area 1.
    TGenericWorldMapAreaData slope{TWorldMapArea(), wm::TSubAreaWorldMapAreaData{}};
    boost::get<wm::TSubAreaWorldMapAreaData>(slope.data).subAreaId = 31;
    storage.decorateAreaRecord(slope);
    EXPECT_EQ(boost::get<wm::TSubAreaWorldMapAreaData>(slope.data).donationFlag, 0);

    TGenericWorldMapAreaData harbour{TWorldMapArea(), wm::TAreaWorldMapAreaData{1, {}, {}, 0, Qt::white, 0}};
    storage.decorateAreaRecord(harbour);
    EXPECT_EQ(boost::get<wm::TAreaWorldMapAreaData>(harbour.data).imminentRaidCount, 2);
    EXPECT_EQ(boost::get<wm::TAreaWorldMapAreaData>(harbour.data).donationFlag, 1);

    // Other kinds stay as they are.
    TGenericWorldMapAreaData raid{TWorldMapArea(), wm::TActiveRaidMapAreaData{}};
    storage.decorateAreaRecord(raid);
    EXPECT_EQ(raid.kind(), wm::WORLD_MAP_AREA_DATA_ACTIVE_RAID);
}

TEST_F(CyclopediaMapStorageTest, TheDonationsTooltipListsTheLargestAmountFirst)
{
    storage.setCyclopediaMapStaticDataStorage(staticData());
    // The entries are given out of order on purpose of the check: 1500000 must come before 250,
    // with thousands separated by commas, and area 2 with an amount of 0 gets no row.
    storage.setAreaDonations(0, {{1, {false, 250}}, {3, {true, 1500000}}, {2, {false, 0}}});
    EXPECT_EQ(storage.getAreaDonationsTooltip(),
              "<table><tr><th colspan=2 align=center>area_value_tooltip</th></tr>"
              "<tr><td>Hills</td><td align=right>1,500,000</td></tr>"
              "<tr><td>Harbour</td><td align=right>250</td></tr></table>");

    // Names from the map asset are escaped.
    storage.setAreaDonations(0, {{2, {false, 1}}});
    // The new donations replace the former set, so Hills and Harbour are gone from the table.
    // Without escaping, the name of area 2 would be read as formatting in the rich text and vanish
    // from the row.
    EXPECT_EQ(storage.getAreaDonationsTooltip(),
              "<table><tr><th colspan=2 align=center>area_value_tooltip</th></tr>"
              "<tr><td>&lt;b&gt;&amp;</td><td align=right>1</td></tr></table>");
}

// Two separate ways lead to the same text. First there is an amount but no static data to name the
// area; then the names are there but the amount is 0, and a true flag alone does not earn a row.
TEST_F(CyclopediaMapStorageTest, WithoutStaticDataOrAmountsTheTooltipSaysThereAreNone)
{
    storage.setAreaDonations(0, {{1, {false, 250}}});
    EXPECT_EQ(storage.getAreaDonationsTooltip(), "area_value_tooltip_no_values");
    storage.setCyclopediaMapStaticDataStorage(staticData());
    storage.setAreaDonations(0, {{1, {true, 0}}});
    EXPECT_EQ(storage.getAreaDonationsTooltip(), "area_value_tooltip_no_values");
}

TEST_F(CyclopediaMapStorageTest, ThePlayerMarkerFollowsOnlyTheLatestPlayerCreature)
{
    QSignalSpy moved(&storage, &TCyclopediaMapStorage::playerPositionChanged);
    // The marker entry has its kind from the start, before any player creature is known, so
    // callers can ask for it at any time.
    EXPECT_EQ(storage.getPlayerPosition().kind(), wm::WORLD_MAP_AREA_DATA_PLAYER_POSITION);
    const auto pFirst = std::make_shared<marok::creatures::TCreature>();
    storage.onPlayerCreatureAddedToGameSession(pFirst);
    EXPECT_EQ(moved.count(), 1);
    pFirst->setPosition(TWorldMapCoordinate(100, 200, 7));
    EXPECT_EQ(storage.getPlayerPosition().area, TWorldMapArea(TWorldMapCoordinate(100, 200, 7)));
    // Only a lower bound is checked, because a single setPosition may lead to more than one
    // signal.
    EXPECT_GT(moved.count(), 1);

    const auto pSecond = std::make_shared<marok::creatures::TCreature>();
    storage.onPlayerCreatureAddedToGameSession(pSecond);
    // Taking on the second creature signals by itself, so the spy is emptied before the first one
    // moves. A count above 0 would then mean that the old connection is still alive.
    moved.clear();
    pFirst->setPosition(TWorldMapCoordinate(1, 1, 7));
    EXPECT_EQ(moved.count(), 0);
    // The second creature has not moved yet, so the marker keeps the last place of the first,
    // (100, 200, 7), and not (1, 1, 7), to which the first has gone since.
    EXPECT_EQ(storage.getPlayerPosition().area, TWorldMapArea(TWorldMapCoordinate(100, 200, 7)));
    pSecond->setPosition(TWorldMapCoordinate(300, 400, 6));
    EXPECT_EQ(storage.getPlayerPosition().area, TWorldMapArea(TWorldMapCoordinate(300, 400, 6)));
    EXPECT_GT(moved.count(), 0);

    // A creature that is already gone still refreshes the entry, and the last one moves it no more.
    moved.clear();
    storage.onPlayerCreatureAddedToGameSession(std::weak_ptr<marok::creatures::TCreature>());
    EXPECT_EQ(moved.count(), 1);
    pSecond->setPosition(TWorldMapCoordinate(5, 5, 7));
    EXPECT_EQ(moved.count(), 1);
}

TEST_F(CyclopediaMapStorageTest, IndexQueriesLookAtOneFloor)
{
    // The same tile goes into all three indexes. The kinds checked at the end show that a query
    // answers from its own index and does not mix in records of the others.
    storage.addPassage(TWorldMapCoordinate(10, 10, 7), {1});
    storage.setViewpoints(1, 1, {{TWorldMapCoordinate(10, 10, 7), 1}});
    storage.addActiveRaid(TWorldMapCoordinate(10, 10, 7));
    // Floor 6 at (11, 11) is drawn where floor 7 at (10, 10) is; the floor filter drops it.
    const TWorldMapCuboid above = TWorldMapArea(TWorldMapCoordinate(11, 11, 6));
    EXPECT_TRUE(storage.queryPassages(above).empty());
    EXPECT_TRUE(storage.queryViewpoints(above).empty());
    EXPECT_TRUE(storage.queryActiveRaids(above).empty());
    const TWorldMapCuboid here = TWorldMapArea(TWorldMapCoordinate(10, 10, 7));
    // at(0) throws on an empty result, so a query that finds nothing fails the test instead of
    // reading invalid memory.
    EXPECT_EQ(storage.queryPassages(here).at(0).kind(), wm::WORLD_MAP_AREA_DATA_PASSAGE);
    EXPECT_EQ(storage.queryViewpoints(here).at(0).kind(), wm::WORLD_MAP_AREA_DATA_VIEWPOINT);
    EXPECT_EQ(storage.queryActiveRaids(here).at(0).kind(), wm::WORLD_MAP_AREA_DATA_ACTIVE_RAID);
}

}  // namespace
