// The kit's static-data assets and small hand-made ones, read into records and stored in the
// process-wide tables.
#include "assetkitfiles.h"
#include "assets/staticdata.h"
#include "main/casenames.h"
#include "protobuf/protocol/world_mapfields.pb.h"
#include "staticdata/staticdata.pb.h"

#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <stdexcept>

using namespace marok::cyclopedia;
using namespace marok::assets;
namespace kit = marok::test::assetkit;

namespace {

// The manifest maps a fixed key to the name the asset has in the catalogue. A key that is not
// there gives an empty name, since QJsonValue conversions fall back to empty values instead of
// failing.
QByteArray kitAsset(const char* manifestKey)
{
    const QString name =
        kit::manifest().value(QLatin1String(manifestKey)).toObject().value(QStringLiteral("catalogName")).toString();
    return kit::readKitAsset(QStringLiteral("assets"), name);
}

// Turns a hand-made message into the bytes the read functions take, so small cases pass through
// the same parsing as the kit's assets.
template <typename TMessage>
QByteArray serialized(const TMessage& message)
{
    const std::string bytes = message.SerializeAsString();
    // The length is passed explicitly because serialized messages may contain zero bytes, at which
    // a plain C string would end.
    return QByteArray(bytes.data(), static_cast<int>(bytes.size()));
}

// One expected monster or boss. The flag boss selects the table to search, name labels the case in
// test output, and the other members are compared with the record found.
struct TMonsterCase
{
    const char* name;
    bool boss;
    quint16 raceId;
    QString monsterName;
    quint16 lookType;
    quint16 objectLookType;
    std::array<quint8, 4> colors;
    bool firstAddon;
    bool secondAddon;
    bool excluded;
};
MAROK_PRINT_CASE_AS(TMonsterCase, testCase.name)

class KitStaticMonster : public ::testing::TestWithParam<TMonsterCase>
{
};

// Stores the kit's asset anew for each case, so no case depends on what another test left in the
// process-wide tables. Each id is looked up in both tables: it must be found in its own and be
// missing from the other.
TEST_P(KitStaticMonster, IsReadAndFoundByItsRaceId)
{
    const TMonsterCase& c = GetParam();
    storeStaticContentInformation(readStaticContentInformation(kitAsset("staticData")));
    const std::optional<TStaticMonsterData> found = c.boss ? findStaticBossMonster(c.raceId)
                                                           : findStaticMonster(c.raceId);
    // Fatal, because the lines below dereference the optional.
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->m_raceId, c.raceId);
    EXPECT_EQ(found->m_name, c.monsterName);
    EXPECT_EQ(found->m_lookType, c.lookType);
    EXPECT_EQ(found->m_objectLookType, c.objectLookType);
    EXPECT_EQ(found->m_colors, c.colors);
    EXPECT_EQ(found->m_firstAddon, c.firstAddon);
    EXPECT_EQ(found->m_secondAddon, c.secondAddon);
    EXPECT_EQ(found->m_excludedFromActivities, c.excluded);
    // A monster is no boss and the other way round.
    EXPECT_FALSE(c.boss ? findStaticMonster(c.raceId).has_value() : findStaticBossMonster(c.raceId).has_value());
}

// Race ids are held in 16 bits, so a larger id in an asset wraps: 70000 would become 70000 - 65536
// = 4464. A monster without an outfit is still stored, with look types and colours of zero.
INSTANTIATE_TEST_SUITE_P(
    Kit, KitStaticMonster,
    ::testing::Values(
        TMonsterCase{"MonsterWithOutfitColours", false, 1, "Grey Rat", 202, 0, {10, 20, 30, 40}, false, false, false},
        TMonsterCase{
            "RaceIdKeepsItsLowSixteenBits", false, 4464, "Cave Beetle", 0, 163, {0, 0, 0, 0}, false, false, false},
        TMonsterCase{"MonsterWithoutOutfit", false, 3, "Marsh Toad", 0, 0, {0, 0, 0, 0}, false, false, false},
        TMonsterCase{"BossColoursOutsideThePaletteAndBothAddons",
                     true,
                     500,
                     "The Hollow King",
                     201,
                     0,
                     {0, 44, 5, 133},
                     true,
                     true,
                     true},
        TMonsterCase{"BossWithTheFirstAddon", true, 501, "Mire Matron", 201, 0, {0, 0, 0, 0}, true, false, false}),
    marok::test::TCaseNameMember());

// Follows the same asset through both steps. Reading keeps the order and the duplicates of the
// asset; sorting by id and dropping the second name of a quest show only after storing.
TEST(KitStaticData, RecordsAreKeptInAssetOrderAndStoredSortedById)
{
    const TStaticContentInformation information = readStaticContentInformation(kitAsset("staticData"));
    ASSERT_EQ(information.m_monsters.size(), 3u);
    // Race id 4464 is second as read but last once stored, which shows that it is the store step
    // that sorts.
    EXPECT_EQ(information.m_monsters[1].m_raceId, 4464);
    ASSERT_EQ(information.m_quests.size(), 3u);
    // The third quest record repeats the id of an earlier one and is still present at this point.
    // The lookup of quest 1 further down no longer gives this name.
    EXPECT_EQ(information.m_quests[2].m_name, QStringLiteral("A Second Name For The First Quest"));

    storeStaticContentInformation(information);
    std::vector<quint16> raceIds;
    for (const TStaticMonsterData& monster : getStaticMonsters())
        raceIds.push_back(monster.m_raceId);
    EXPECT_EQ(raceIds, (std::vector<quint16>{1, 3, 4464}));
    EXPECT_EQ(getStaticBossMonsters().size(), 2u);

    const std::optional<TStaticAchievementData> achievement = findStaticAchievement(2);
    ASSERT_TRUE(achievement.has_value());
    EXPECT_EQ(achievement->m_name, QStringLiteral("Lamplighter"));
    EXPECT_EQ(achievement->m_description, QStringLiteral("Light every lamp of a street."));
    EXPECT_EQ(achievement->m_grade, 3);
    EXPECT_FALSE(findStaticAchievement(3).has_value());

    // House 1002 has both flags set, and house 1001 is checked as the counterpart that is no guild
    // hall.
    const TStaticHouseData granary = getStaticHouseData(1002);
    EXPECT_EQ(granary.m_name, QStringLiteral("Old Granary"));
    EXPECT_EQ(granary.m_description, QStringLiteral("Room for a whole guild."));
    EXPECT_EQ(granary.m_rent, 4000);
    EXPECT_EQ(granary.m_beds, 12);
    EXPECT_EQ(granary.m_size, 180);
    EXPECT_EQ(granary.m_town, QStringLiteral("Ashford"));
    EXPECT_TRUE(granary.m_guildHall);
    EXPECT_TRUE(granary.m_shop);
    EXPECT_EQ(granary.m_entrance, marok::worldmap::TWorldMapCoordinate(1020, 990, 6));
    EXPECT_FALSE(getStaticHouseData(1001).m_guildHall);

    // Of two quests with one id the first name stays.
    EXPECT_EQ(findStaticQuestName(1), QStringLiteral("The Lost Lantern"));
    EXPECT_EQ(findStaticQuestName(2), QStringLiteral("Roots of the Marsh"));
    // Counts single ids instead of comparing the whole list, because quests outlive a new store
    // and other tests in the same process may have added theirs, such as 9001.
    std::vector<quint32> questIds = getStaticQuestIds();
    EXPECT_EQ(std::count(questIds.begin(), questIds.end(), 1u), 1);
    EXPECT_EQ(std::count(questIds.begin(), questIds.end(), 2u), 1);
}

// The house lookup returns a plain record, not an optional, so a miss has to be recognised by its
// content. The placeholder carries the id asked for, which means that a matching id alone does not
// prove that the house exists.
TEST(StaticHouseData, AnUnknownHouseIsAPlaceholderOfItsId)
{
    storeStaticContentInformation(readStaticContentInformation(kitAsset("staticData")));
    const TStaticHouseData unknown = getStaticHouseData(999);
    EXPECT_EQ(unknown.m_id, 999u);
    // The expected text goes through qtTrId as well, so the comparison holds whether or not a
    // translation is loaded.
    EXPECT_EQ(unknown.m_name, qtTrId("dummy_unknown"));
    EXPECT_EQ(unknown.m_description, qtTrId("dummy_unknown"));
    EXPECT_EQ(unknown.m_town, qtTrId("dummy_unknown"));
    EXPECT_EQ(unknown.m_size, 0);
    EXPECT_EQ(unknown.m_beds, 0);
    EXPECT_EQ(unknown.m_rent, 0);
    EXPECT_FALSE(unknown.m_guildHall || unknown.m_shop);
    EXPECT_EQ(unknown.m_entrance, marok::worldmap::TWorldMapCoordinate());
}

// Checks the area's geometry and the form in which its fields are kept: as serialized bytes that
// the user of the record has to parse, or as an empty array when the asset has no bytes for them.
TEST(KitStaticMapData, HouseAreasKeepTheirFieldsOnlyAsBytes)
{
    storeStaticMapData(readStaticMapData(kitAsset("staticMapData")));
    const TStaticHouseMapArea lanternRow = getStaticHouseMapArea(1001);
    EXPECT_EQ(lanternRow.m_area.first, marok::worldmap::TWorldMapCoordinate(1000, 998, 7));
    EXPECT_EQ(lanternRow.m_area.extent, marok::worldmap::TWorldMapExtent(4, 3, 1));
    // The end is first plus extent and lies just outside the area: 1000 + 4 = 1004, 998 + 3 =
    // 1001, 7 + 1 = 8.
    EXPECT_EQ(lanternRow.m_area.end, marok::worldmap::TWorldMapCoordinate(1004, 1001, 8));
    marok::protobuf::protocol::MapFields fields;
    ASSERT_TRUE(fields.ParseFromArray(lanternRow.m_mapFields.constData(), lanternRow.m_mapFields.size()));
    // Twelve equals 4 x 3 x 1, the number of coordinates in the area.
    EXPECT_EQ(fields.fields_size(), 12);

    // The kit gives this house's fields as a message, not as bytes.
    const TStaticHouseMapArea granary = getStaticHouseMapArea(1002);
    EXPECT_EQ(granary.m_area.first, marok::worldmap::TWorldMapCoordinate(1018, 985, 6));
    EXPECT_TRUE(granary.m_mapFields.isEmpty());

    // As with houses, an unknown id yields an empty record that carries this id.
    const TStaticHouseMapArea unknown = getStaticHouseMapArea(999);
    EXPECT_EQ(unknown.m_houseId, 999u);
    EXPECT_EQ(unknown.m_area.first, marok::worldmap::TWorldMapCoordinate());
    EXPECT_EQ(unknown.m_area.extent, marok::worldmap::TWorldMapExtent());
    EXPECT_TRUE(unknown.m_mapFields.isEmpty());
}

// Houses with the same id are both kept, unlike quests. The lookup may return either of them, so
// code must not rely on the first or the last one winning.
TEST(StaticData, DuplicateHousesLeaveOneFindableAndMapAreasSort)
{
    marok::protobuf::staticdata::StaticData message;
    for (const auto& [id, name] :
         std::vector<std::pair<quint32, const char*>>{{30, "c"}, {10, "a"}, {30, "d"}, {20, "b"}}) {
        auto& house = *message.add_houses();
        house.set_house_id(id);
        house.set_name(name);
    }
    storeStaticContentInformation(readStaticContentInformation(serialized(message)));
    std::vector<quint32> ids;
    for (const TStaticHouseData& house : getStaticHouses())
        ids.push_back(house.m_id);
    // The input order 30, 10, 30, 20 becomes 10, 20, 30, 30.
    EXPECT_EQ(ids, (std::vector<quint32>{10, 20, 30, 30}));
    const QString found = getStaticHouseData(30).m_name;
    EXPECT_TRUE(found == QStringLiteral("c") || found == QStringLiteral("d")) << found.toStdString();

    marok::protobuf::staticdata::StaticMapData mapMessage;
    for (const quint32 id : {7u, 3u, 5u}) {
        auto& area = *mapMessage.add_house_map_areas();
        area.set_house_id(id);
        // Gives each area an origin x equal to its id. The lookup of 5 below can then be checked
        // by content, as a placeholder would carry the id 5 too.
        area.mutable_area()->mutable_origin()->set_x(id);
    }
    storeStaticMapData(readStaticMapData(serialized(mapMessage)));
    ASSERT_EQ(getStaticHouseMapAreas().size(), 3u);
    EXPECT_EQ(getStaticHouseMapAreas().front().m_houseId, 3u);
    EXPECT_EQ(getStaticHouseMapArea(5).m_area.first.x, 5);
}

// An empty byte array is a valid protobuf message with no entries, so it is read without an
// exception and replaces the tables with empty ones. Quests are the exception: storing adds to
// them and does not clear them.
TEST(StaticData, AnEmptyAssetEmptiesEveryTableButTheQuests)
{
    marok::protobuf::staticdata::StaticData message;
    auto& quest = *message.add_quests();
    // An id of its own, so that finding it after the empty store can only come from the message
    // stored here.
    quest.set_quest_id(9001);
    quest.set_name("Kept Quest");
    storeStaticContentInformation(readStaticContentInformation(serialized(message)));

    storeStaticContentInformation(readStaticContentInformation(QByteArray()));
    EXPECT_TRUE(getStaticMonsters().empty());
    EXPECT_TRUE(getStaticBossMonsters().empty());
    EXPECT_TRUE(getStaticAchievements().empty());
    EXPECT_TRUE(getStaticHouses().empty());
    EXPECT_EQ(findStaticQuestName(9001), QStringLiteral("Kept Quest"));
    storeStaticMapData(readStaticMapData(QByteArray()));
    EXPECT_TRUE(getStaticHouseMapAreas().empty());
}

// Fills the tables with good data, then tries three truncated forms of each asset. Every attempt
// must throw, and the tables must afterwards hold what was stored first.
TEST(StaticData, DamagedAssetsThrowAndLeaveTheTablesAsTheyWere)
{
    storeStaticContentInformation(readStaticContentInformation(kitAsset("staticData")));
    storeStaticMapData(readStaticMapData(kitAsset("staticMapData")));

    const QByteArray content = kitAsset("staticData");
    const QByteArray mapData = kitAsset("staticMapData");
    // Cut off the last byte, a few, or half of each asset.
    for (const int part : {1, 7, 0}) {
        SCOPED_TRACE(part);
        const int contentCut = part ? part : content.size() / 2;
        const int mapCut = part ? part : mapData.size() / 2;
        try {
            storeStaticContentInformation(readStaticContentInformation(content.left(content.size() - contentCut)));
            // Reached only if nothing was thrown. The failure is not fatal, so the remaining cuts
            // are still tried.
            ADD_FAILURE() << "a damaged static data asset was read";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "The static data asset does not parse completely");
        }
        try {
            storeStaticMapData(readStaticMapData(mapData.left(mapData.size() - mapCut)));
            ADD_FAILURE() << "a damaged static map data asset was read";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "The static map data asset does not parse completely");
        }
    }
    // Checked once after all attempts, so a single one that cleared or partly replaced a table
    // would show here.
    EXPECT_EQ(getStaticMonsters().size(), 3u);
    EXPECT_EQ(getStaticHouses().size(), 2u);
    EXPECT_EQ(getStaticHouseMapAreas().size(), 2u);
    EXPECT_EQ(getStaticHouseData(1001).m_name, QStringLiteral("Lantern Row 1"));
}

}  // namespace
