/*
 * Checks the lookups that turn ids and numbers into something to show: monster records, names and
 * appearances, health bar colours, image paths, and the rectangles left after one is cut out. The
 * monster lookups read process-wide tables, so a test stores its own records first and clears them
 * at the end. The remaining tests call functions with plain arguments and need no preparation.
 */
#include "appearances/appearanceinstancefactory.h"
#include "appearances/customizableoutfitappearanceinstance.h"
#include "appearances/objectoutfitappearanceinstance.h"
#include "assets/staticdata.h"
#include "kitappearances.h"
#include "shared/colors/healthbarcolor.h"
#include "uihelpers/gameimageurls.h"
#include "uihelpers/rectsubtraction.h"
#include "uihelpers/staticmonsters.h"
#include "uihelpers/texts.h"

#include <gtest/gtest.h>

#include <QRectF>

#include <vector>

namespace {

using namespace marok::uihelpers;
using marok::cyclopedia::TStaticMonsterData;

// Builds a record whose look type is derived from the race id, so a test can tell which record it
// got: race 20 has look type 120. The flag marks a boss that unflaggedBossRaceIds() leaves out.
TStaticMonsterData monster(quint16 raceId, const char* name, bool flag = false)
{
    TStaticMonsterData record;
    record.m_raceId = raceId;
    record.m_name = QString::fromLatin1(name);
    record.m_lookType = static_cast<quint16>(raceId + 100);
    record.m_excludedFromActivities = flag;
    return record;
}

// Fills the process-wide tables for one test and empties them afterwards.
class StaticMonsterTables : public ::testing::Test
{
protected:
    void SetUp() override
    {
        marok::cyclopedia::TStaticContentInformation information;
        // Both tables are in ascending order of race id. Race 20 appears in each under a different
        // name, which lets the tests see which table a lookup reads.
        information.m_monsters = {monster(10, "cave rat"), monster(20, "grey  wolf"), monster(30, "bat")};
        information.m_bossMonsters = {monster(5, "old king", true), monster(20, "not used"),
                                      monster(40, "swamp queen")};
        marok::assets::storeStaticContentInformation(std::move(information));
    }
    // The tables outlive the fixture, so without this the records would still be there for the
    // next test in the process.
    void TearDown() override { marok::assets::storeStaticContentInformation({}); }
};

TEST_F(StaticMonsterTables, FindOnlyExactRaceIds)
{
    EXPECT_EQ(findStaticMonster(10, staticMonsterTable())->m_name, QStringLiteral("cave rat"));
    EXPECT_EQ(findStaticMonster(30, staticMonsterTable())->m_name, QStringLiteral("bat"));
    // 15 falls between two records and 31 lies beyond the last one. Neither may return a
    // neighbour, and an empty table gives null as well.
    EXPECT_EQ(findStaticMonster(15, staticMonsterTable()), nullptr);
    EXPECT_EQ(findStaticMonster(31, staticMonsterTable()), nullptr);
    EXPECT_EQ(findStaticMonster(10, TStaticMonsterTable{}), nullptr);
}

TEST_F(StaticMonsterTables, CopyTheRecordOrTheEmptyDefault)
{
    EXPECT_EQ(staticMonsterData(20).m_lookType, 120);
    EXPECT_EQ(staticBossData(40).m_name, QStringLiteral("swamp queen"));
    // Race 10 exists only among the monsters, so the boss lookup misses it and returns a default
    // record with race id 0 instead of failing.
    const TStaticMonsterData missing = staticBossData(10);
    EXPECT_EQ(missing.m_raceId, 0);
    EXPECT_TRUE(missing.m_name.isEmpty());
    EXPECT_EQ(missing.m_lookType, 0);
}

TEST_F(StaticMonsterTables, OfferTheUnflaggedBossesInTableOrder)
{
    // Race 5 is dropped because of its flag; the other two keep their order in the table.
    EXPECT_EQ(unflaggedBossRaceIds(), (std::vector<quint16>{20, 40}));
}

TEST_F(StaticMonsterTables, NameMonstersFirstThenBossesCapitalized)
{
    // Race 20 is in both tables and the monster's name wins over "not used". Each word gets a
    // capital and the double space is kept. Race 40 is found only among the bosses, and race 7 in
    // neither, which gives the id of the text for an unknown name.
    EXPECT_EQ(monsterName(20), QStringLiteral("Grey  Wolf"));
    EXPECT_EQ(monsterName(40), QStringLiteral("Swamp Queen"));
    EXPECT_EQ(monsterName(7), QStringLiteral("monsters_unknown_name"));
}

TEST(MonsterAppearance, OutfitFacingSouthOrTheObjectShownInstead)
{
    TStaticMonsterData outfitted = monster(10, "cave rat");
    outfitted.m_lookType = 201;
    outfitted.m_colors = {1, 2, 3, 4};
    outfitted.m_firstAddon = true;
    TStaticMonsterData shownAsObject = monster(40, "swamp queen");
    // This record also has look type 140 from monster(), yet the object is expected below: a set
    // object look type takes precedence over the outfit.
    shownAsObject.m_objectLookType = 100;
    marok::cyclopedia::TStaticContentInformation information;
    TStaticMonsterData unknownOutfit = monster(12, "lost shape");
    // An outfit id that the loaded appearances do not contain, so the race is known but nothing
    // can be created for it.
    unknownOutfit.m_lookType = 9999;
    information.m_monsters = {outfitted, unknownOutfit};
    information.m_bossMonsters = {shownAsObject};
    marok::assets::storeStaticContentInformation(std::move(information));
    const auto pKit = std::make_shared<marok::appearances::TAppearancesManager>();
    marok::test::appearances::loadKitAppearances(*pKit);
    const auto pFactory = std::make_shared<marok::appearances::TAppearanceInstanceFactory>(pKit);

    const auto pOutfit = std::dynamic_pointer_cast<marok::appearances::TCustomizableOutfitAppearanceInstance>(
        createMonsterAppearanceInstance(10, pFactory));
    ASSERT_NE(pOutfit, nullptr);
    EXPECT_EQ(pOutfit->getAppearanceType().m_id, 201);
    EXPECT_EQ(pOutfit->getIdleDirection(), 2);
    const marok::appearances::TOutfitConfiguration configuration = pOutfit->getOutfitConfiguration();
    // The four colours run from head to feet, so checking the first and the last, 1 and 4, would
    // reveal a reversed order.
    EXPECT_EQ(configuration.headColor, 1);
    EXPECT_EQ(configuration.feetColor, 4);
    EXPECT_TRUE(configuration.firstAddon);
    EXPECT_FALSE(configuration.secondAddon);

    const auto pObject = createMonsterAppearanceInstance(40, pFactory);
    ASSERT_NE(std::dynamic_pointer_cast<marok::appearances::TObjectOutfitAppearanceInstance>(pObject), nullptr);
    EXPECT_EQ(pObject->getAppearanceType().m_id, 100);

    // Three ways to get null: a race in neither table, an outfit without an appearance, and no
    // factory at all.
    EXPECT_EQ(createMonsterAppearanceInstance(7, pFactory), nullptr);
    EXPECT_EQ(createMonsterAppearanceInstance(12, pFactory), nullptr) << "an outfit the appearances lack";
    EXPECT_EQ(createMonsterAppearanceInstance(10, nullptr), nullptr);
    // There is no fixture here to empty the process-wide tables, so the test does it itself.
    marok::assets::storeStaticContentInformation({});
}

TEST(HealthBarColor, FollowsTheThresholds)
{
    struct TCase
    {
        float fraction;
        QColor color;
    };
    // A threshold belongs to the colour above it: 0.0399 is still the darkest red while 0.04
    // already takes the next one, and 0.59 is yellow while 0.6 is green.
    const TCase cases[] = {{0.0f, QColor(96, 0, 0)},    {0.0399f, QColor(96, 0, 0)}, {0.04f, QColor(192, 0, 0)},
                           {0.1f, QColor(192, 48, 48)}, {0.3f, QColor(192, 192, 0)}, {0.59f, QColor(192, 192, 0)},
                           {0.6f, QColor(96, 192, 96)}, {0.95f, QColor(0, 192, 0)},  {1.0f, QColor(0, 192, 0)}};
    for (const TCase& testCase : cases)
        EXPECT_EQ(healthBarColor(testCase.fraction), testCase.color) << testCase.fraction;
}

TEST(SubtractRect, CutsEachRectangleIntoTheCoveringPieces)
{
    const QRectF rectangle(0, 0, 100, 50);
    std::vector<QRectF> itself{rectangle};
    subtractRect(itself, rectangle);
    EXPECT_TRUE(itself.empty());

    // A hole in the middle leaves four pieces in a fixed order: left and right at full height,
    // then top and bottom only as wide as the hole. Their areas are 2000 + 2000 + 400 + 400 =
    // 4800, which is the original 5000 less the hole's 200, so they do not overlap.
    std::vector<QRectF> middle{rectangle};
    subtractRect(middle, QRectF(40, 20, 20, 10));
    EXPECT_EQ(middle,
              (std::vector<QRectF>{QRectF(0, 0, 40, 50), QRectF(60, 0, 40, 50), QRectF(40, 0, 20, 20),
                                   QRectF(40, 30, 20, 20)}));

    // The cut reaches past three edges and ends at x = 50. Only the right piece has any area, and
    // no empty pieces are added for the other sides.
    std::vector<QRectF> leftHalf{rectangle};
    subtractRect(leftHalf, QRectF(-10, -10, 60, 70));
    EXPECT_EQ(leftHalf, (std::vector<QRectF>{QRectF(50, 0, 50, 50)}));
}

TEST(SubtractRect, KeepsRectanglesOutsideAndTheirOrder)
{
    // Only the second rectangle is hit: the cut covers x from 95 to 105 and y from 0 to 5. Its
    // right piece starts at 105 and its bottom piece is 5 by 5. Both take the place of the
    // original, between the untouched neighbours.
    std::vector<QRectF> rectangles{QRectF(0, 0, 10, 10), QRectF(100, 0, 10, 10), QRectF(20, 0, 10, 10)};
    subtractRect(rectangles, QRectF(95, 0, 10, 5));
    EXPECT_EQ(rectangles,
              (std::vector<QRectF>{QRectF(0, 0, 10, 10), QRectF(105, 0, 5, 10), QRectF(100, 5, 5, 5),
                                   QRectF(20, 0, 10, 10)}));
    // Touching edges do not overlap.
    std::vector<QRectF> touching{QRectF(0, 0, 10, 10)};
    subtractRect(touching, QRectF(10, 0, 10, 10));
    EXPECT_EQ(touching, (std::vector<QRectF>{QRectF(0, 0, 10, 10)}));
}

TEST(GameImageUrls, NameSlotAndResistFiles)
{
    using marok::shared::inventorySlotImageUrl;
    using marok::shared::monsterResistIconUrl;
    EXPECT_EQ(inventorySlotImageUrl(1), QStringLiteral("/images/inventory-head.png"));
    EXPECT_EQ(inventorySlotImageUrl(11), QStringLiteral("/images/inventory-store-inbox.png"));
    // Slots run from 1 to 11, and a number just outside gives an empty result. The resist icons
    // below differ: 0 and 12 still give a usable path, the physical icon.
    EXPECT_TRUE(inventorySlotImageUrl(0).isEmpty());
    EXPECT_TRUE(inventorySlotImageUrl(12).isEmpty());
    // Named after the type whatever the language: here no translation is loaded at all.
    EXPECT_EQ(monsterResistIconUrl(1), QStringLiteral("/images/monster-icon-fire-resist.png"));
    EXPECT_EQ(monsterResistIconUrl(9), QStringLiteral("/images/monster-icon-lifeleech-resist.png"));
    EXPECT_EQ(monsterResistIconUrl(0), QStringLiteral("/images/monster-icon-physical-resist.png"));
    EXPECT_EQ(monsterResistIconUrl(12), QStringLiteral("/images/monster-icon-physical-resist.png"));
}

}  // namespace
