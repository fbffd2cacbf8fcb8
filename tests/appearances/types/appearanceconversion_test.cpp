// One asset entry turned into an appearance type: frame groups and the flags whose reading has
// a rule of its own.
#include "appearancefixtures.h"
#include "appearances/appearanceconversion.h"
#include "main/casenames.h"
#include "throwchecks.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace marok::appearances;
using namespace marok::test::appearances;
namespace pb = marok::protobuf::appearances;
namespace pbshared = marok::protobuf::shared;

namespace {

// Converts one entry against the fixture sheet of sprites 1 to 100. The metadata is made anew and
// released on return, so whatever a check reads later has to be held by the returned type itself.
TAppearanceType convert(const Appearance& message, int category = APPEARANCE_CATEGORY_OBJECTS,
                        const TSpecialMeaningAppearanceTypeIDs& ids = {})
{
    const auto pMetadata = fixtureMetadata();
    return convertAppearance(message, category, *pMetadata, ids);
}

// The layout's elements are pointers, so this asks whether it holds the very sprite that
// dummySpriteInfo() hands out, not one with an equal id. The size is tested first because front()
// on an empty layout is undefined.
bool isDummyLayout(const TSpriteInfo& info)
{
    return info.m_sprites.size() == 1 && info.m_sprites.front() == dummySpriteInfo().m_sprites.front();
}

// Keeps the order of the layout, so a comparison with an expected list also fails when the right
// sprites come in the wrong order.
std::vector<quint32> spriteIdsOf(const TSpriteInfo& info)
{
    std::vector<quint32> ids;
    for (const auto& pSprite : info.m_sprites)
        ids.push_back(pSprite->m_spriteID);
    return ids;
}

// One row of a table: build fills in an entry that already has id 500, and check looks at the type
// converted from it under the row's category.
struct TConversionCase
{
    const char* name;
    int category;
    std::function<void(Appearance&)> build;
    std::function<void(const TAppearanceType&)> check;
};
MAROK_PRINT_CASE_AS(TConversionCase, testCase.name)

class AppearanceConversion : public ::testing::TestWithParam<TConversionCase>
{
};

TEST_P(AppearanceConversion, FollowsTheRuleOfTheCase)
{
    Appearance message;
    // The id is set before build runs, so that a case can replace it with one of its own.
    message.set_id(500);
    GetParam().build(message);
    GetParam().check(convert(message, GetParam().category));
}

// A frame group is usable when its sprite ids fill whole phases of width x height x depth x
// layers. Otherwise it is replaced by the dummy layout. The later rows fix which kinds are stored
// for objects and outfits, and which kind a lookup falls back to.
const TConversionCase FRAME_GROUP_CASES[] = {
    {"PatternNotFilledGivesTheDummyAndIsNotOpaque", APPEARANCE_CATEGORY_OBJECTS,
     [](Appearance& a) {
         // One phase of this pattern takes 2 x 1 x 1 x 1 = 2 sprites, so three ids leave the
         // second phase half filled. The opaque flag is set so that the false checked below comes
         // from the fallback to the dummy and not from an absent flag.
         addFrameGroup(a, pb::FIXED_FRAME_GROUP_OBJECT_INITIAL, {2, 1, 1}, 1, {1, 2, 3})
             .mutable_sprite_info()
             ->set_is_opaque(true);
     },
     [](const TAppearanceType& t) {
         EXPECT_TRUE(isDummyLayout(t.getFrameGroup(FRAME_GROUP_OBJECT_INITIAL)));
         EXPECT_FALSE(t.m_opaque);
     }},
    {"ZeroLayersGiveTheDummy", APPEARANCE_CATEGORY_OBJECTS,
     [](Appearance& a) {
         // With zero layers a phase would take 1 x 1 x 1 x 0 = 0 sprites, so the one id given
         // cannot make a drawable group.
         addFrameGroup(a, pb::FIXED_FRAME_GROUP_OBJECT_INITIAL, {1, 1, 1}, 0, {1});
     },
     [](const TAppearanceType& t) { EXPECT_TRUE(isDummyLayout(t.getFrameGroup(FRAME_GROUP_OBJECT_INITIAL))); }},
    {"FilledPatternOfTwoPhasesIsKept", APPEARANCE_CATEGORY_OBJECTS,
     [](Appearance& a) {
         // Four ids at two per phase make exactly two phases, so both the ids and the opaque flag
         // come through.
         addFrameGroup(a, pb::FIXED_FRAME_GROUP_OBJECT_INITIAL, {2, 1, 1}, 1, {1, 2, 3, 4})
             .mutable_sprite_info()
             ->set_is_opaque(true);
     },
     [](const TAppearanceType& t) {
         EXPECT_EQ(spriteIdsOf(t.getFrameGroup(FRAME_GROUP_OBJECT_INITIAL)), (std::vector<quint32>{1, 2, 3, 4}));
         EXPECT_TRUE(t.m_opaque);
     }},
    {"NoFrameGroupGivesTheDummyAsKindZeroAndStaysOpaque", APPEARANCE_CATEGORY_OBJECTS, [](Appearance&) {},
     [](const TAppearanceType& t) {
         // The map is read directly here, because getFrameGroup can answer with a group stored
         // under another kind and would hide the real key. Unlike the unfilled pattern above, an
         // entry with no group at all counts as opaque.
         ASSERT_EQ(t.m_frameGroups.size(), 1u);
         EXPECT_TRUE(isDummyLayout(t.m_frameGroups.at(FRAME_GROUP_OBJECT_INITIAL)));
         EXPECT_TRUE(t.m_opaque);
     }},
    {"GroupWithoutKindIsAnIdleGroupAlsoForObjects", APPEARANCE_CATEGORY_OBJECTS,
     [](Appearance& a) {
         // addFrameGroup always writes a kind, so the field has to be cleared afterwards to get a
         // group that carries none.
         addFrameGroup(a, pb::FIXED_FRAME_GROUP_OBJECT_INITIAL, {1, 1, 1}, 1, {5}).clear_fixed_frame_group();
     },
     [](const TAppearanceType& t) {
         EXPECT_EQ(t.m_frameGroups.count(FRAME_GROUP_OUTFIT_IDLE), 1u);
         // Asking for the object kind falls back to the idle group when no object group is stored.
         // The moving kind has no such fallback for an object and throws.
         EXPECT_EQ(spriteIdsOf(t.getFrameGroup(FRAME_GROUP_OBJECT_INITIAL)), std::vector<quint32>{5});
         EXPECT_THROW(t.getFrameGroup(FRAME_GROUP_OUTFIT_MOVING), std::invalid_argument);
     }},
    {"LaterGroupOfTheSameKindReplacesTheEarlier", APPEARANCE_CATEGORY_OBJECTS,
     [](Appearance& a) {
         addFrameGroup(a, pb::FIXED_FRAME_GROUP_OBJECT_INITIAL, {1, 1, 1}, 1, {5});
         addFrameGroup(a, pb::FIXED_FRAME_GROUP_OBJECT_INITIAL, {1, 1, 1}, 1, {6});
     },
     [](const TAppearanceType& t) {
         // The groups are keyed by kind, so the second one overwrites sprite 5 with sprite 6 and
         // is not added as a further phase.
         EXPECT_EQ(spriteIdsOf(t.getFrameGroup(FRAME_GROUP_OBJECT_INITIAL)), std::vector<quint32>{6});
     }},
    {"OutfitWithOnlyAnIdleGroupWalksWithIt", APPEARANCE_CATEGORY_OUTFITS,
     [](Appearance& a) {
         addFrameGroup(a, pb::FIXED_FRAME_GROUP_OUTFIT_IDLE, {4, 1, 1}, 1, {1, 2, 3, 4});
     },
     [](const TAppearanceType& t) {
         // Two groups are stored: the idle one from the asset and a moving one with the same
         // sprites. The object kind is not among them, so the last check goes through the lookup's
         // fallback to idle.
         ASSERT_EQ(t.m_frameGroups.size(), 2u);
         EXPECT_EQ(spriteIdsOf(t.getFrameGroup(FRAME_GROUP_OUTFIT_MOVING)), (std::vector<quint32>{1, 2, 3, 4}));
         EXPECT_EQ(spriteIdsOf(t.getFrameGroup(FRAME_GROUP_OBJECT_INITIAL)), (std::vector<quint32>{1, 2, 3, 4}));
     }},
    {"OutfitWithOnlyAMovingGroupStandsWithIt", APPEARANCE_CATEGORY_OUTFITS,
     [](Appearance& a) {
         addFrameGroup(a, pb::FIXED_FRAME_GROUP_OUTFIT_MOVING, {4, 1, 1}, 1, {5, 6, 7, 8});
     },
     [](const TAppearanceType& t) {
         // The completion works in the other direction too: the moving sprites also become the
         // idle group.
         ASSERT_EQ(t.m_frameGroups.size(), 2u);
         EXPECT_EQ(spriteIdsOf(t.getFrameGroup(FRAME_GROUP_OUTFIT_IDLE)), (std::vector<quint32>{5, 6, 7, 8}));
     }},
    {"OutfitWithoutGroupsGetsTheDummyAndTwoEmptyLayouts", APPEARANCE_CATEGORY_OUTFITS, [](Appearance&) {},
     [](const TAppearanceType& t) {
         // The dummy goes in under the object kind, and idle and moving are then added without
         // sprites. Code that draws an outfit must therefore expect a group that exists but is
         // empty.
         ASSERT_EQ(t.m_frameGroups.size(), 3u);
         EXPECT_TRUE(isDummyLayout(t.m_frameGroups.at(FRAME_GROUP_OBJECT_INITIAL)));
         EXPECT_TRUE(t.m_frameGroups.at(FRAME_GROUP_OUTFIT_IDLE).m_sprites.empty());
         EXPECT_TRUE(t.m_frameGroups.at(FRAME_GROUP_OUTFIT_MOVING).m_sprites.empty());
     }},
    {"ObjectWithOnlyAnIdleGroupIsNotCompleted", APPEARANCE_CATEGORY_OBJECTS,
     [](Appearance& a) {
         addFrameGroup(a, pb::FIXED_FRAME_GROUP_OUTFIT_IDLE, {1, 1, 1}, 1, {1});
     },
     [](const TAppearanceType& t) { EXPECT_EQ(t.m_frameGroups.size(), 1u); }},
};

INSTANTIATE_TEST_SUITE_P(FrameGroups, AppearanceConversion, ::testing::ValuesIn(FRAME_GROUP_CASES),
                         marok::test::TCaseNameMember());

// Each row sets just the flags its rule needs. Ids are cut to sixteen bits, so 70000 becomes 70000
// - 65536 = 4464. Lens help ids are kept from 1100 to 1112 with both ends included, and the
// neighbours 1099 and 1113 read as 0.
const TConversionCase FLAG_CASES[] = {
    {"NoFlagsGiveEveryFlagFalse", APPEARANCE_CATEGORY_OBJECTS, [](Appearance&) {},
     [](const TAppearanceType& t) {
         // The flags are joined with ||, so one that is wrongly set fails the line without saying
         // which it was.
         EXPECT_FALSE(t.m_bank || t.m_take || t.m_wrappable || t.m_expire || t.m_container);
         EXPECT_FALSE(t.m_lightColor.isValid());
         EXPECT_FALSE(t.m_automapColor.isValid());
         EXPECT_FALSE(t.m_clothesSlot || t.m_defaultAction || t.m_cyclopediaType || t.m_upgradeClassification);
         EXPECT_EQ(t.m_objectCategory, CATEGORY_NONE);
         EXPECT_FALSE(t.m_pMarketProperties || t.m_pNpcTradeData);
     }},
    {"IdKeepsItsLowSixteenBits", APPEARANCE_CATEGORY_OBJECTS, [](Appearance& a) { a.set_id(70000); },
     [](const TAppearanceType& t) { EXPECT_EQ(t.m_id, 4464); }},
    {"LensHelpBelowTheRangeIsDropped", APPEARANCE_CATEGORY_OBJECTS,
     [](Appearance& a) { a.mutable_flags()->mutable_lenshelp()->set_id(1099); },
     [](const TAppearanceType& t) { EXPECT_EQ(t.m_lensHelpID, 0); }},
    {"LensHelpAtTheRangesStartIsKept", APPEARANCE_CATEGORY_OBJECTS,
     [](Appearance& a) { a.mutable_flags()->mutable_lenshelp()->set_id(1100); },
     [](const TAppearanceType& t) { EXPECT_EQ(t.m_lensHelpID, 1100); }},
    {"LensHelpAtTheRangesEndIsKept", APPEARANCE_CATEGORY_OBJECTS,
     [](Appearance& a) { a.mutable_flags()->mutable_lenshelp()->set_id(1112); },
     [](const TAppearanceType& t) { EXPECT_EQ(t.m_lensHelpID, 1112); }},
    {"LensHelpAboveTheRangeIsDropped", APPEARANCE_CATEGORY_OBJECTS,
     [](Appearance& a) { a.mutable_flags()->mutable_lenshelp()->set_id(1113); },
     [](const TAppearanceType& t) { EXPECT_EQ(t.m_lensHelpID, 0); }},
    {"WrapAndUnwrapCountByPresence", APPEARANCE_CATEGORY_OBJECTS,
     [](Appearance& a) {
         // Writing false still makes the field present in the message, and presence is what the
         // conversion looks at for these two flags.
         a.mutable_flags()->set_wrap(false);
         a.mutable_flags()->set_unwrap(false);
     },
     [](const TAppearanceType& t) {
         EXPECT_TRUE(t.m_wrappable);
         EXPECT_TRUE(t.m_unwrappable);
     }},
    {"HookWithoutDirectionHangsSouth", APPEARANCE_CATEGORY_OBJECTS,
     [](Appearance& a) { a.mutable_flags()->mutable_hook(); },
     [](const TAppearanceType& t) { EXPECT_EQ(t.m_hookDirection, pbshared::HOOK_TYPE_SOUTH); }},
    {"ClockExpireExpires", APPEARANCE_CATEGORY_OBJECTS, [](Appearance& a) { a.mutable_flags()->set_clockexpire(true); },
     [](const TAppearanceType& t) { EXPECT_TRUE(t.m_expire); }},
    {"ReverseAddonsPresentButFalseStayFalse", APPEARANCE_CATEGORY_OUTFITS,
     [](Appearance& a) {
         // In contrast to wrap and unwrap, the value counts here: the east flag is present but
         // false and must stay false.
         a.mutable_flags()->set_reverse_addons_east(false);
         a.mutable_flags()->set_reverse_addons_north(true);
     },
     [](const TAppearanceType& t) {
         EXPECT_FALSE(t.m_reverseAddonsEast);
         EXPECT_TRUE(t.m_reverseAddonsNorth);
     }},
    {"LightAndMinimapColoursAreCubeCodes", APPEARANCE_CATEGORY_OBJECTS,
     [](Appearance& a) {
         // The brightness keeps its low eight bits: 0x107 is 263, and 263 - 256 = 7.
         a.mutable_flags()->mutable_light()->set_brightness(0x107);
         // A colour code counts in a cube of six steps per channel, as red x 36 + green x 6 +
         // blue. 215 is 5 x 36 + 5 x 6 + 5, the top step of all three and so white, while 5 is the
         // top step of blue alone.
         a.mutable_flags()->mutable_light()->set_color(215);
         a.mutable_flags()->mutable_automap()->set_color(5);
     },
     [](const TAppearanceType& t) {
         EXPECT_EQ(t.m_lightBrightness, 7);
         EXPECT_EQ(t.m_lightColor, QColor(255, 255, 255));
         EXPECT_EQ(t.m_automapColor, QColor(0, 0, 255));
     }},
    {"ShiftIsKeptAsThirtyTwoBits", APPEARANCE_CATEGORY_OBJECTS,
     [](Appearance& a) {
         // The message field is unsigned, and 0xFFFFFFF8 is 2^32 - 8, which reads as -8 once taken
         // as a signed number.
         a.mutable_flags()->mutable_shift()->set_x(0xFFFFFFF8u);
         a.mutable_flags()->mutable_shift()->set_y(12);
     },
     [](const TAppearanceType& t) {
         EXPECT_EQ(t.m_displacementX, -8);
         EXPECT_EQ(t.m_displacementY, 12);
     }},
    {"MarketOfAnotherObjectIsNotKeptAndTheCyclopediaCategoryStays", APPEARANCE_CATEGORY_OBJECTS,
     [](Appearance& a) {
         // The entry has id 500 but its market data trades as 501, so the market properties are
         // dropped. The category then rests on the cyclopedia flag alone, which gives the unsorted
         // one.
         a.mutable_flags()->mutable_cyclopediaitem()->set_cyclopedia_type(500);
         a.mutable_flags()->mutable_market()->set_trade_as_object_id(501);
     },
     [](const TAppearanceType& t) {
         EXPECT_FALSE(t.getMarketProperties());
         EXPECT_EQ(t.m_objectCategory, CATEGORY_UNSORTED);
     }},
    {"MarketOfAnotherObjectLeavesNoCategory", APPEARANCE_CATEGORY_OBJECTS,
     [](Appearance& a) { a.mutable_flags()->mutable_market()->set_trade_as_object_id(501); },
     [](const TAppearanceType& t) { EXPECT_EQ(t.m_objectCategory, CATEGORY_NONE); }},
    {"OwnMarketSetsTheCategoryOverTheCyclopedia", APPEARANCE_CATEGORY_OBJECTS,
     [](Appearance& a) {
         // The cyclopedia flag is set as well, to show that the category of the entry's own market
         // wins over the unsorted one.
         a.mutable_flags()->mutable_cyclopediaitem()->set_cyclopedia_type(500);
         auto& market = *a.mutable_flags()->mutable_market();
         market.set_trade_as_object_id(500);
         // Both numbers lie above sixteen bits and keep their low part: 0x10007 becomes 7 and
         // 0x1001E becomes 30.
         market.set_show_as_object_id(0x10000 + 7);
         market.set_minimum_level(0x10000 + 30);
         market.add_restrict_to_vocation(pbshared::VOCATION_NONE);
         market.add_restrict_to_vocation(pbshared::VOCATION_DRUID);
     },
     [](const TAppearanceType& t) {
         ASSERT_TRUE(t.getMarketProperties());
         // An absent category reads as the first market category.
         EXPECT_EQ(t.m_objectCategory, CATEGORY_ARMORS);
         EXPECT_EQ(t.getMarketProperties()->m_showAsObjectType, 7);
         EXPECT_EQ(t.getMarketProperties()->m_minimumLevel, 30);
         // The vocations are stored as small numbers in the order of the message, none as 0 and
         // druid as 4.
         EXPECT_EQ(t.getMarketProperties()->m_restrictedVocations, (std::vector<quint8>{0, 4}));
         // Without a name of its own the market shows the unknown text.
         EXPECT_EQ(t.getMarketProperties()->m_name, qtTrId("dummy_unknown"));
     }},
    {"QuestCurrencyIsReadOnlyWithoutAnObjectCurrency", APPEARANCE_CATEGORY_OBJECTS,
     [](Appearance& a) {
         // This offer names both currencies. The object type wins, cut to sixteen bits as 65536 +
         // 9 to 9, and the quest name is ignored.
         auto& both = *a.mutable_flags()->add_npcsaledata();
         both.set_name("Ida");
         both.set_currency_object_type_id(0x10000 + 9);
         both.set_currency_quest_flag_display_name("Marks");
         auto& quest = *a.mutable_flags()->add_npcsaledata();
         quest.set_name("Ida");
         quest.set_currency_quest_flag_display_name("Marks");
     },
     [](const TAppearanceType& t) {
         // Both offers belong to the same trader but stay apart, because their currencies differ.
         // Offers in one currency are merged, as the gold coin test below shows.
         ASSERT_EQ(t.m_pNpcTradeData->size(), 2u);
         EXPECT_TRUE(t.m_pNpcTradeData->at(0).m_currency == TNpcCurrency(TNpcCurrencyValue(quint16(9))));
         EXPECT_TRUE(t.m_pNpcTradeData->at(1).m_currency == TNpcCurrency(TNpcCurrencyValue(QStringLiteral("Marks"))));
     }},
};

INSTANTIATE_TEST_SUITE_P(Flags, AppearanceConversion, ::testing::ValuesIn(FLAG_CASES), marok::test::TCaseNameMember());

class RefusedVocation : public ::testing::TestWithParam<pbshared::VOCATION>
{
};

// The refused vocation comes second, after an ordinary one, so the list has to be checked beyond
// its first element. The market trades as the entry's own id, so its properties are really
// converted.
TEST_P(RefusedVocation, AbortsTheConversion)
{
    Appearance message;
    message.set_id(500);
    auto& market = *message.mutable_flags()->mutable_market();
    market.set_trade_as_object_id(500);
    market.add_restrict_to_vocation(pbshared::VOCATION_KNIGHT);
    market.add_restrict_to_vocation(GetParam());
    expectThrowsWithText<std::runtime_error>([&] { convert(message); }, "unhandled enum value");
}

INSTANTIATE_TEST_SUITE_P(Vocations, RefusedVocation,
                         ::testing::Values(pbshared::VOCATION_ANY, pbshared::VOCATION_PROMOTED),
                         [](const ::testing::TestParamInfo<pbshared::VOCATION>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // enum's name goes through caseName.
                             return marok::test::caseName(pbshared::VOCATION_Name(info.param));
                         });

TEST(AppearanceConversion, GoldCoinCurrencyIsPlainGoldAndMergesWithIt)
{
    Appearance message;
    message.set_id(500);
    auto& inGold = *message.mutable_flags()->add_npcsaledata();
    inGold.set_name("Ida");
    inGold.set_location("Quay");
    inGold.set_buy_price(4);
    auto& inCoins = *message.mutable_flags()->add_npcsaledata();
    inCoins.set_name("Ida");
    inCoins.set_location("Dock");
    inCoins.set_currency_object_type_id(44);
    inCoins.set_sale_price(12);
    TSpecialMeaningAppearanceTypeIDs ids;
    // The second offer is priced in object 44. Declaring that object to be the gold coin makes its
    // currency the same as the first offer's plain gold, which is what lets the two merge.
    ids.m_goldCoinID = 44;

    const TAppearanceType type = convert(message, APPEARANCE_CATEGORY_OBJECTS, ids);
    ASSERT_EQ(type.m_pNpcTradeData->size(), 1u);
    const TNpcTradeData& offer = type.m_pNpcTradeData->front();
    // No currency at all stands for plain gold.
    EXPECT_FALSE(offer.m_currency.has_value());
    // The merged offer lists both places, with Dock first although Quay was added first. Each
    // price comes from the offer that set it, 12 from the second and 4 from the first.
    EXPECT_EQ(offer.m_locations, (std::vector<QString>{QStringLiteral("Dock"), QStringLiteral("Quay")}));
    EXPECT_EQ(offer.m_salePrice, 12u);
    EXPECT_EQ(offer.m_buyPrice, 4u);
}

}  // namespace
