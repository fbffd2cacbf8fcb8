// The appearances manager over small hand-made assets: lookups and their errors, the visiting
// order, expiring pairs, post-processing, reloading and failed loads.
#include "appearancefixtures.h"
#include "appearances/appearancesmanager.h"
#include "throwchecks.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace marok::appearances;
using namespace marok::test::appearances;
namespace pb = marok::protobuf::appearances;

namespace {

constexpr auto OBJECT_GROUP = pb::FIXED_FRAME_GROUP_OBJECT_INITIAL;

// Loads without post-processing. Tests that need outfit 0, the gold category or the spritesheet
// mapping have to call postprocessAppearances themselves afterwards.
void load(TAppearancesManager& manager, const Appearances& message)
{
    manager.loadAppearances(serialized(message), fixtureMetadata());
}

TEST(AppearancesManagerLookup, ErrorsNameTheIdAndTheCategory)
{
    TAppearancesManager manager;
    load(manager, minimalAsset());
    // Ids are counted per category, so 13 exists among the effects but neither among the missiles
    // nor among the objects.
    EXPECT_TRUE(manager.hasAppearanceType(APPEARANCE_CATEGORY_EFFECTS, 13));
    EXPECT_FALSE(manager.hasAppearanceType(APPEARANCE_CATEGORY_MISSILES, 13));
    expectThrowsWithText<std::invalid_argument>([&] { manager.getAppearanceType(APPEARANCE_CATEGORY_OBJECTS, 13); },
                                                "The TAppearanceType::ID 13 does not exist in OBJECTS!");
    expectThrowsWithText<std::invalid_argument>([&] { manager.getAppearanceType(APPEARANCE_CATEGORY_MISSILES, 65535); },
                                                "The TAppearanceType::ID 65535 does not exist in MISSILES!");
    // Outfit 0 exists only once post-processing made it.
    expectThrowsWithText<std::invalid_argument>([&] { manager.getAppearanceType(APPEARANCE_CATEGORY_OUTFITS, 0); },
                                                "The TAppearanceType::ID 0 does not exist in OUTFITS!");
    // The categories run from 0 to 3, so -1 and 4 are the nearest values outside. For these even
    // hasAppearanceType throws and does not answer false, so a caller has to pass a valid category
    // to either method.
    for (const int category : {-1, 4, 7}) {
        expectThrowsWithText<std::out_of_range>([&] { manager.getAppearanceType(category, 100); },
                                                "invalid map<K, T> key");
        expectThrowsWithText<std::out_of_range>([&] { manager.hasAppearanceType(category, 100); },
                                                "invalid map<K, T> key");
    }
}

TEST(AppearancesManagerLookup, MissingEffectThirteenIsReportedBeforeAnythingChanges)
{
    TAppearancesManager manager;
    Appearances message = minimalAsset();
    message.clear_effect();
    // Object 100 exists and is named as the gold coin, so post-processing has something to change.
    // If it handled the coins before looking for effect 13, the category checked below would
    // already be gold.
    message.mutable_special_meaning_appearance_ids()->set_gold_coin_id(100);
    load(manager, message);
    expectThrowsWithText<std::invalid_argument>([&] { manager.postprocessAppearances(*fixtureMetadata()); },
                                                "The TAppearanceType::ID 13 does not exist in EFFECTS!");
    EXPECT_FALSE(manager.hasAppearanceType(APPEARANCE_CATEGORY_OUTFITS, 0));
    EXPECT_EQ(manager.getAppearanceType(APPEARANCE_CATEGORY_OBJECTS, 100).m_objectCategory, CATEGORY_NONE);
    EXPECT_TRUE(
        manager.getAppearanceTypeSpritesheetMapping()->getSpritesheetIds({100, APPEARANCE_CATEGORY_OBJECTS}).empty());
}

TEST(AppearancesManagerLookup, EffectThirteenWithOnlyAMovingGroupCannotStandInForOutfits)
{
    TAppearancesManager manager;
    Appearances message = minimalAsset();
    message.clear_effect();
    // The effect exists and its sprite is in the sheet, but its group is stored under the moving
    // kind, which the request for a frame group does not accept. The failure must come before
    // outfit 0 is added.
    addDrawable(*message.mutable_effect(), 13, pb::FIXED_FRAME_GROUP_OUTFIT_MOVING, 7);
    load(manager, message);
    expectThrowsWithText<std::invalid_argument>([&] { manager.postprocessAppearances(*fixtureMetadata()); },
                                                "invalid frame group requested");
    EXPECT_FALSE(manager.hasAppearanceType(APPEARANCE_CATEGORY_OUTFITS, 0));
}

TEST(AppearancesManagerVisit, GoesThroughCategoriesAndIdsInOrderUntilTold)
{
    TAppearancesManager manager;
    Appearances message = minimalAsset();
    // The entries are added out of order, with object 99 after object 100 and the missile before
    // the outfit, so that the sorted visit below cannot come from the order of insertion.
    addDrawable(*message.mutable_missile(), 3, OBJECT_GROUP, 1);
    addDrawable(*message.mutable_object(), 99, OBJECT_GROUP, 1);
    addDrawable(*message.mutable_outfit(), 5, pb::FIXED_FRAME_GROUP_OUTFIT_IDLE, 1);
    // A later entry with the same id replaces the earlier one.
    addDrawable(*message.mutable_object(), 100, OBJECT_GROUP, 2).set_name("second");
    load(manager, message);

    std::vector<std::pair<int, int>> visited;
    // The visitor's return value steers the walk: true goes on to the next type and false ends it.
    manager.forEachAppearanceType([&visited](const TAppearanceType& type) {
        visited.emplace_back(type.m_category, type.m_id);
        return true;
    });
    // Six entries were added but five are visited, because the two objects with id 100 are one
    // type. The pairs rise by category first and by id within it.
    EXPECT_EQ(visited, (std::vector<std::pair<int, int>>{{0, 99}, {0, 100}, {1, 5}, {2, 13}, {3, 3}}));
    EXPECT_EQ(manager.getAppearanceType(APPEARANCE_CATEGORY_OBJECTS, 100).m_name, QStringLiteral("second"));

    int calls = 0;
    // Returning false on the first call must stop the walk at once, so one call is made and it
    // sees object 99, the lowest id of the first category.
    manager.forEachAppearanceType([&calls](const TAppearanceType& type) {
        ++calls;
        EXPECT_EQ(type.m_id, 99);
        return false;
    });
    EXPECT_EQ(calls, 1);
}

TEST(AppearancesManagerLoad, LinksExpiringPairsBothWays)
{
    TAppearancesManager manager;
    Appearances message = minimalAsset();
    addDrawable(*message.mutable_object(), 99, OBJECT_GROUP, 1);
    Appearance& expiring = addDrawable(*message.mutable_object(), 101, OBJECT_GROUP, 1);
    // The link is written on one side only: object 101 names 99 as its former type, and 99 has no
    // flag of its own.
    expiring.mutable_flags()->mutable_changedtoexpire()->set_former_object_typeid(99);
    load(manager, message);
    EXPECT_EQ(manager.getAppearanceType(APPEARANCE_CATEGORY_OBJECTS, 101).m_expiryCounterpartID, quint16(99));
    // The former type gets its link from the entry of 101. Object 100 takes part in no pair and so
    // has no counterpart.
    EXPECT_EQ(manager.getAppearanceType(APPEARANCE_CATEGORY_OBJECTS, 99).m_expiryCounterpartID, quint16(101));
    EXPECT_FALSE(manager.getAppearanceType(APPEARANCE_CATEGORY_OBJECTS, 100).m_expiryCounterpartID);
}

// The market list shows each type as the lookups do, with its expiry link and the gold
// category that post-processing gives the coins.
TEST(AppearancesManagerLoad, MarketTypesCarryTheExpiryLinksAndTheGoldCategory)
{
    TAppearancesManager manager;
    Appearances message = minimalAsset();
    message.mutable_special_meaning_appearance_ids()->set_gold_coin_id(100);
    // The first object of the minimal asset is number 100, which is turned into the gold coin
    // here.
    Appearance& coin = *message.mutable_object()->Mutable(0);
    coin.mutable_flags()->mutable_market()->set_trade_as_object_id(100);
    Appearance& former = addDrawable(*message.mutable_object(), 99, OBJECT_GROUP, 1);
    former.mutable_flags()->mutable_market()->set_trade_as_object_id(99);
    Appearance& expiring = addDrawable(*message.mutable_object(), 101, OBJECT_GROUP, 1);
    expiring.mutable_flags()->mutable_changedtoexpire()->set_former_object_typeid(99);
    load(manager, message);
    manager.postprocessAppearances(*fixtureMetadata());

    // The list is fetched after post-processing, because the coin gets its gold category only
    // there.
    const std::vector<TAppearanceType> marketTypes = manager.getMarketAppearanceTypes();
    // Object 101 has no market data and is left out. The other two come by rising id, although 100
    // was added before 99.
    ASSERT_EQ(marketTypes.size(), 2u);
    EXPECT_EQ(marketTypes[0].m_id, 99);
    EXPECT_EQ(marketTypes[0].m_expiryCounterpartID, quint16(101));
    EXPECT_EQ(marketTypes[1].m_id, 100);
    EXPECT_EQ(marketTypes[1].m_objectCategory, CATEGORY_GOLD);
}

// A manager without a load has to answer with empty results: the useable set is already there to
// be dereferenced, and the object category already exists, so the lookup gives false and does not
// throw.
TEST(AppearancesManagerLoad, BeforeTheFirstLoadNothingIsKnown)
{
    const TAppearancesManager manager;
    const auto& sets = manager.getSpecialAppearancesForProtocolParsing();
    EXPECT_FALSE(sets.isCumulative(0) || sets.isContainer(100) || sets.isUpgradeable(1));
    EXPECT_TRUE(manager.getMarketAppearanceTypes().empty());
    EXPECT_TRUE(manager.getAppearanceTypesWithNpcTradeData().empty());
    EXPECT_TRUE(manager.getUseableAppearances()->m_objectTypeIds.empty());
    EXPECT_FALSE(manager.hasAppearanceType(APPEARANCE_CATEGORY_OBJECTS, 0));
}

TEST(AppearancesManagerLoad, AFailedLoadKeepsTheLastGoodOne)
{
    TAppearancesManager manager;
    Appearances good = minimalAsset();
    // The rope leaves a mark in each place a load fills: among the types, the cumulative and
    // useable sets and the special ids. The checks after each failure look for these marks.
    Appearance& rope = addDrawable(*good.mutable_object(), 120, OBJECT_GROUP, 1);
    rope.mutable_flags()->set_multiuse(true);
    rope.mutable_flags()->set_cumulative(true);
    good.mutable_special_meaning_appearance_ids()->set_supply_stash_id(120);
    load(manager, good);
    manager.postprocessAppearances(*fixtureMetadata());
    // Taken before the failing loads, because this set is shared and changed in place; a load that
    // emptied it before failing would show here.
    const auto useable = manager.getUseableAppearances();

    // Each function adds one flaw to an asset that would otherwise load, and each flaw comes to
    // light at a different rule.
    const std::pair<const char*, std::function<void(Appearances&)>> failures[] = {
        {"liquid container that is cumulative",
         [](Appearances& m) {
             Appearance& flask = addDrawable(*m.mutable_object(), 121, OBJECT_GROUP, 1);
             flask.mutable_flags()->set_liquidcontainer(true);
             flask.mutable_flags()->set_cumulative(true);
         }},
        {"expiring form of a missing object",
         [](Appearances& m) {
             // No object of the asset has id 5, so the pair cannot be linked.
             addDrawable(*m.mutable_object(), 122, OBJECT_GROUP, 1)
                 .mutable_flags()
                 ->mutable_changedtoexpire()
                 ->set_former_object_typeid(5);
         }},
        {"promoted vocations only",
         [](Appearances& m) {
             auto& market = *addDrawable(*m.mutable_object(), 123, OBJECT_GROUP, 1).mutable_flags()->mutable_market();
             // The market trades as the object's own id, so that its vocations are really
             // converted and the promoted one is refused.
             market.set_trade_as_object_id(123);
             market.add_restrict_to_vocation(marok::protobuf::shared::VOCATION_PROMOTED);
         }},
    };
    for (const auto& [name, damage] : failures) {
        SCOPED_TRACE(name);
        // The asset starts empty and gets object 130 with marks that would replace those of 120.
        // An old or a new value in the checks below therefore tells which load the manager holds.
        Appearances bad;
        addDrawable(*bad.mutable_object(), 130, OBJECT_GROUP, 1).mutable_flags()->set_multiuse(true);
        bad.mutable_special_meaning_appearance_ids()->set_supply_stash_id(130);
        damage(bad);
        EXPECT_ANY_THROW(load(manager, bad));
        EXPECT_TRUE(manager.hasAppearanceType(APPEARANCE_CATEGORY_OBJECTS, 120));
        EXPECT_FALSE(manager.hasAppearanceType(APPEARANCE_CATEGORY_OBJECTS, 130));
        // Outfit 0 comes from post-processing and not from an asset, so finding it shows that the
        // earlier result was kept whole and not loaded again.
        EXPECT_TRUE(manager.hasAppearanceType(APPEARANCE_CATEGORY_OUTFITS, 0));
        EXPECT_TRUE(manager.getSpecialAppearancesForProtocolParsing().isCumulative(120));
        EXPECT_TRUE(useable->contains(120));
        EXPECT_FALSE(useable->contains(130));
        // The special ids are read through a free function, without a manager. They are state
        // outside it that a failed load must leave alone as well.
        EXPECT_EQ(getSpecialMeaningAppearanceTypeIDs().m_supplyStashID, 120);
    }

    // A truncated asset fails as a whole, however much of it could be read.
    const QByteArray bytes = serialized(good);
    expectThrowsWithText<std::runtime_error>(
        [&] { manager.loadAppearances(bytes.left(bytes.size() - 3), fixtureMetadata()); },
        "The appearances asset does not parse completely");
    // Loading the good asset again would have dropped outfit 0 until the next post-processing, so
    // its presence shows that the cut asset replaced nothing.
    EXPECT_TRUE(manager.hasAppearanceType(APPEARANCE_CATEGORY_OUTFITS, 0));
}

TEST(AppearancesManagerLoad, AReloadReplacesTypesAndSetsAndRefillsTheSharedUseableSet)
{
    TAppearancesManager manager;
    Appearances first = minimalAsset();
    addDrawable(*first.mutable_object(), 120, OBJECT_GROUP, 1).mutable_flags()->set_multiuse(true);
    load(manager, first);
    // Held across the second load, as a user of the set would hold it.
    const auto useable = manager.getUseableAppearances();
    EXPECT_TRUE(useable->contains(120));

    Appearances second = minimalAsset();
    Appearance& bag = addDrawable(*second.mutable_object(), 121, OBJECT_GROUP, 1);
    bag.mutable_flags()->set_multiuse(true);
    bag.mutable_flags()->set_container(true);
    load(manager, second);
    // This compares the pointers: the reload has to refill the same set, because a holder of the
    // old pointer would otherwise keep seeing the types of the first asset.
    EXPECT_EQ(manager.getUseableAppearances(), useable);
    EXPECT_FALSE(useable->contains(120));
    EXPECT_TRUE(useable->contains(121));
    // The types themselves are replaced, not merged, so object 120 is gone along with its place in
    // the set.
    EXPECT_FALSE(manager.hasAppearanceType(APPEARANCE_CATEGORY_OBJECTS, 120));
    EXPECT_TRUE(manager.getSpecialAppearancesForProtocolParsing().isContainer(121));
}

// A positive shift moves a picture left and up, a negative one right and down. The largest amount
// in each direction is kept as a positive number, over x and y together, and it is 0 when nothing
// moves that way. It is known right after loading, without post-processing.
TEST(AppearancesManagerLoad, TheLargestDisplacementComesFromTheOutfitsAndObjectsOfTheLastLoad)
{
    struct TShift
    {
        int category;
        int x, y;
    };
    struct TCase
    {
        const char* name;
        std::vector<TShift> shifts;
        qint32 leftUp, rightDown;
    };
    // In the second row the outfit gives max(40, 12) = 40 to the left and up, and the object's -20
    // gives 20 to the right and down. In the third, 96 beats 8 and 70 beats 4, so the two results
    // may come from the y values alone.
    const TCase cases[] = {
        {"nothing shifted", {}, 0, 0},
        {"an outfit up and left, an object right",
         {{APPEARANCE_CATEGORY_OUTFITS, 40, 12}, {APPEARANCE_CATEGORY_OBJECTS, -20, 0}},
         40,
         20},
        {"the larger of x and y",
         {{APPEARANCE_CATEGORY_OBJECTS, 8, 96}, {APPEARANCE_CATEGORY_OUTFITS, -4, -70}},
         96,
         70},
        {"effects and missiles shift no creature",
         {{APPEARANCE_CATEGORY_EFFECTS, 200, 200}, {APPEARANCE_CATEGORY_MISSILES, -200, -200}},
         0,
         0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TAppearancesManager manager;
        Appearances message = minimalAsset();
        // Counting up from 200 keeps the new ids clear of effect 13 and object 100, which a
        // repeated id would replace.
        int id = 200;
        for (const TShift& shift : c.shifts) {
            auto* pList = shift.category == APPEARANCE_CATEGORY_OUTFITS ? message.mutable_outfit()
                : shift.category == APPEARANCE_CATEGORY_OBJECTS         ? message.mutable_object()
                : shift.category == APPEARANCE_CATEGORY_EFFECTS         ? message.mutable_effect()
                                                                        : message.mutable_missile();
            // Outfits get an idle group, the kind they are stored under, and the other categories
            // get the object kind.
            const auto group = shift.category == APPEARANCE_CATEGORY_OUTFITS ? pb::FIXED_FRAME_GROUP_OUTFIT_IDLE
                                                                             : OBJECT_GROUP;
            auto& flags = *addDrawable(*pList, ++id, group, 1).mutable_flags();
            // The wire's unsigned shift reads as a signed one.
            flags.mutable_shift()->set_x(static_cast<quint32>(shift.x));
            flags.mutable_shift()->set_y(static_cast<quint32>(shift.y));
        }
        load(manager, message);
        EXPECT_EQ(manager.getLargestDisplacement().leftUp, c.leftUp);
        EXPECT_EQ(manager.getLargestDisplacement().rightDown, c.rightDown);
        // A reload without the shifted types forgets them.
        load(manager, minimalAsset());
        // The minimal asset has no shifts, so a maximum carried over from the first load would be
        // seen here.
        EXPECT_EQ(manager.getLargestDisplacement().leftUp, 0);
        EXPECT_EQ(manager.getLargestDisplacement().rightDown, 0);
    }
}

// None of these entries sets a shift, so the displacement checked at the end has to come from the
// outfit that post-processing adds.
TEST(AppearancesManagerPostprocess, RecordsSpritesheetsAndMakesCoinsGold)
{
    TAppearancesManager manager;
    Appearances message = minimalAsset();
    // A type drawn with the dummy layout draws from no sheet; nor does a sprite beyond the sheets.
    Appearance& unfilled = *message.add_object();
    unfilled.set_id(101);
    // Three ids do not fill a pattern that takes two per phase, so object 101 gets the dummy
    // layout.
    addFrameGroup(unfilled, OBJECT_GROUP, {2, 1, 1}, 1, {1, 2, 3});
    // The fixture sheet ends at sprite 100, so 500 belongs to no sheet. Such an object must pass
    // through post-processing without an error.
    addDrawable(*message.mutable_object(), 102, OBJECT_GROUP, 500);
    auto& ids = *message.mutable_special_meaning_appearance_ids();
    ids.set_gold_coin_id(100);
    // No object of the asset has id 150 or 151, unlike the gold coin's 100.
    ids.set_platinum_coin_id(150);
    ids.set_crystal_coin_id(151);
    load(manager, message);
    manager.postprocessAppearances(*fixtureMetadata());

    const auto mapping = manager.getAppearanceTypeSpritesheetMapping();
    const std::set<QString> fixtureSheet{QString::fromLatin1(FIXTURE_SHEET)};
    EXPECT_EQ(mapping->getSpritesheetIds({100, APPEARANCE_CATEGORY_OBJECTS}), fixtureSheet);
    EXPECT_EQ(mapping->getSpritesheetIds({13, APPEARANCE_CATEGORY_EFFECTS}), fixtureSheet);
    // Outfit 0 is made from effect 13 and so draws from the same sheet. It must be recorded too,
    // although no asset entry describes it.
    EXPECT_EQ(mapping->getSpritesheetIds({0, APPEARANCE_CATEGORY_OUTFITS}), fixtureSheet);
    EXPECT_TRUE(mapping->getSpritesheetIds({101, APPEARANCE_CATEGORY_OBJECTS}).empty());
    EXPECT_TRUE(mapping->getSpritesheetIds({102, APPEARANCE_CATEGORY_OBJECTS}).empty());
    // An id that no type has gives an empty set, the same answer as for a type that draws from no
    // sheet. An unknown category throws, as in the manager's own lookups.
    EXPECT_TRUE(mapping->getSpritesheetIds({999, APPEARANCE_CATEGORY_OBJECTS}).empty());
    expectThrowsWithText<std::out_of_range>([&] { mapping->getSpritesheetIds({100, 7}); }, "invalid map<K, T> key");

    EXPECT_EQ(manager.getAppearanceType(APPEARANCE_CATEGORY_OBJECTS, 100).m_objectCategory, CATEGORY_GOLD);
    // Coins no object has get a type of their own.
    EXPECT_EQ(manager.getAppearanceType(APPEARANCE_CATEGORY_OBJECTS, 150).m_objectCategory, CATEGORY_GOLD);
    EXPECT_EQ(manager.getAppearanceType(APPEARANCE_CATEGORY_OBJECTS, 151).m_objectCategory, CATEGORY_GOLD);
    // An ordinary object must not be caught up in the change made to the coins.
    EXPECT_EQ(manager.getAppearanceType(APPEARANCE_CATEGORY_OBJECTS, 102).m_objectCategory, CATEGORY_NONE);
    // The stand-in outfit made from the effect shifts its picture too.
    EXPECT_EQ(manager.getLargestDisplacement().leftUp, 8);
}

}  // namespace
