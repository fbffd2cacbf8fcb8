/*
 * Checks what an appearance type returns for its frame groups, what a copy shares with its source,
 * how categories are named, and how NPC currencies and offers are compared and merged. The first
 * tests set fields on a type directly and read them back. The currency and merge tests are driven
 * by tables: a case struct feeds a parameterised fixture, and its name member labels the case. The
 * merge cases pass through addNpcTradeData in the order listed, and that order decides the order
 * of the stored offers.
 */
#include "appearances/appearancetype.h"
#include "main/casenames.h"
#include "throwchecks.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace marok::appearances;
using marok::test::appearances::expectThrowsWithText;

namespace {

// The pattern width serves as a marker: a test stores layouts of different widths and tells from
// the width which one came back.
TSpriteInfo layoutOfWidth(int width)
{
    TSpriteInfo info;
    info.m_patternWidth = width;
    return info;
}

TEST(AppearanceTypeFrameGroup, KindZeroFallsBackToTheIdleGroupAndOtherMissesThrow)
{
    TAppearanceType outfit;
    outfit.m_category = APPEARANCE_CATEGORY_OUTFITS;
    outfit.setFrameGroup(FRAME_GROUP_OUTFIT_IDLE, layoutOfWidth(4));
    // Only the idle group was stored, so width 4 shows that a request for the initial kind is
    // answered with the idle layout.
    EXPECT_EQ(outfit.getFrameGroup(FRAME_GROUP_OBJECT_INITIAL).m_patternWidth, 4);
    // The fallback does not extend to the moving kind, which throws even though an idle group is
    // there.
    expectThrowsWithText<std::invalid_argument>([&] { outfit.getFrameGroup(FRAME_GROUP_OUTFIT_MOVING); },
                                                "invalid frame group requested");

    TAppearanceType object;
    object.setFrameGroup(FRAME_GROUP_OBJECT_INITIAL, layoutOfWidth(2));
    // A second layout for the same kind replaces the first, so width 3 is read back and not 2.
    object.setFrameGroup(FRAME_GROUP_OBJECT_INITIAL, layoutOfWidth(3));
    EXPECT_EQ(object.getFrameGroup(FRAME_GROUP_OBJECT_INITIAL).m_patternWidth, 3);
    expectThrowsWithText<std::invalid_argument>([&] { object.getFrameGroup(FRAME_GROUP_OUTFIT_MOVING); },
                                                "invalid frame group requested");
    // With neither an initial nor an idle group there is nothing to fall back to, so the initial
    // kind throws too.
    expectThrowsWithText<std::invalid_argument>([&] { TAppearanceType().getFrameGroup(FRAME_GROUP_OBJECT_INITIAL); },
                                                "invalid frame group requested");
}

TEST(AppearanceTypeCopy, SharesMarketAndTradeDataAndCopiesFrameGroups)
{
    TAppearanceType type;
    type.m_cumulative = true;
    // The cumulative flag alone is not enough; the answer turns true below, once market properties
    // are set.
    EXPECT_FALSE(type.isCumulativeMarketObject());
    type.m_pMarketProperties = std::make_shared<TAppearanceMarketProperties>();
    // The two numbers are the sale price and then the buy price, and std::nullopt as currency
    // stands for gold.
    type.addNpcTradeData({QStringLiteral("Ida"), {QStringLiteral("Quay")}, 0, 5, std::nullopt});
    type.setFrameGroup(FRAME_GROUP_OBJECT_INITIAL, layoutOfWidth(1));
    type.setUpgradeClassification(3);
    EXPECT_TRUE(type.isCumulativeMarketObject());

    TAppearanceType copy = type;
    copy.setFrameGroup(FRAME_GROUP_OBJECT_INITIAL, layoutOfWidth(2));
    // These two checks compare pointers, not contents: the copy refers to the same market and
    // trade data as its source.
    EXPECT_EQ(copy.getMarketProperties(), type.getMarketProperties());
    EXPECT_EQ(copy.m_pNpcTradeData, type.m_pNpcTradeData);
    EXPECT_EQ(copy.m_upgradeClassification, std::optional<quint8>(3));
    // The copy's layout was set to width 2, yet the source still has 1, so frame groups belong to
    // each type separately.
    EXPECT_EQ(type.getFrameGroup(FRAME_GROUP_OBJECT_INITIAL).m_patternWidth, 1);
}

TEST(AppearanceCategoryName, NamesTheFourCategoriesAndRefusesOthers)
{
    EXPECT_EQ(getAppearanceCategoryName(APPEARANCE_CATEGORY_OBJECTS), QStringLiteral("OBJECTS"));
    EXPECT_EQ(getAppearanceCategoryName(APPEARANCE_CATEGORY_OUTFITS), QStringLiteral("OUTFITS"));
    EXPECT_EQ(getAppearanceCategoryName(APPEARANCE_CATEGORY_EFFECTS), QStringLiteral("EFFECTS"));
    EXPECT_EQ(getAppearanceCategoryName(APPEARANCE_CATEGORY_MISSILES), QStringLiteral("MISSILES"));
    // A number outside the four categories raises std::out_of_range instead of giving an empty
    // name.
    expectThrowsWithText<std::out_of_range>([] { getAppearanceCategoryName(4); }, "invalid map<K, T> key");
    expectThrowsWithText<std::out_of_range>([] { getAppearanceCategoryName(-1); }, "invalid map<K, T> key");
}

struct TCurrencyCase
{
    const char* name;
    // Empty means gold; otherwise the value holds either an object id as quint16 or the name of a
    // quest value as QString.
    TNpcCurrency first;
    TNpcCurrency second;
    bool same;
};
MAROK_PRINT_CASE_AS(TCurrencyCase, testCase.name)

class NpcCurrency : public ::testing::TestWithParam<TCurrencyCase>
{
};

TEST_P(NpcCurrency, ComparesByKindAndValue)
{
    EXPECT_EQ(isSameNpcCurrency(GetParam().first, GetParam().second), GetParam().same);
    // The swapped call checks that the comparison is symmetric, so the table needs each pair in
    // one order only.
    EXPECT_EQ(isSameNpcCurrency(GetParam().second, GetParam().first), GetParam().same);
}

// Gold has two forms that count as equal: no value, and object id 0. The kind matters as well as
// the value, so the text "0" does not equal object id 0.
INSTANTIATE_TEST_SUITE_P(
    Currencies, NpcCurrency,
    ::testing::Values(TCurrencyCase{"GoldAndGold", std::nullopt, std::nullopt, true},
                      TCurrencyCase{"GoldIsObjectZero", std::nullopt, TNpcCurrencyValue(quint16(0)), true},
                      TCurrencyCase{"GoldIsNoObjectCurrency", std::nullopt, TNpcCurrencyValue(quint16(5)), false},
                      TCurrencyCase{"SameObject", TNpcCurrencyValue(quint16(5)), TNpcCurrencyValue(quint16(5)), true},
                      TCurrencyCase{"OtherObject", TNpcCurrencyValue(quint16(5)), TNpcCurrencyValue(quint16(6)), false},
                      TCurrencyCase{"SameQuestValue", TNpcCurrencyValue(QStringLiteral("Marks")),
                                    TNpcCurrencyValue(QStringLiteral("Marks")), true},
                      TCurrencyCase{"QuestValueIsNoGold", TNpcCurrencyValue(QStringLiteral("Marks")), std::nullopt,
                                    false},
                      TCurrencyCase{"QuestValueIsNoObject", TNpcCurrencyValue(QStringLiteral("0")),
                                    TNpcCurrencyValue(quint16(0)), false}),
    marok::test::TCaseNameMember());

struct TMergeCase
{
    const char* name;
    // Offers in the order they are added; stored lists what must remain, in the order it must be
    // kept.
    std::vector<TNpcTradeData> added;
    std::vector<TNpcTradeData> stored;
};
MAROK_PRINT_CASE_AS(TMergeCase, testCase.name)

class NpcOfferMerge : public ::testing::TestWithParam<TMergeCase>
{
};

TEST_P(NpcOfferMerge, KeepsOneOfferPerNpcAndCurrency)
{
    TAppearanceType type;
    for (const TNpcTradeData& offer : GetParam().added)
        type.addNpcTradeData(offer);
    ASSERT_TRUE(type.m_pNpcTradeData);
    // A fatal check, because the loop below indexes the stored offers by the expected count.
    ASSERT_EQ(type.m_pNpcTradeData->size(), GetParam().stored.size());
    for (std::size_t index = 0; index < GetParam().stored.size(); ++index) {
        const TNpcTradeData& offer = type.m_pNpcTradeData->at(index);
        const TNpcTradeData& expected = GetParam().stored[index];
        SCOPED_TRACE(testing::Message() << "offer " << index);
        EXPECT_EQ(offer.m_npcName, expected.m_npcName);
        EXPECT_EQ(offer.m_locations, expected.m_locations);
        EXPECT_EQ(offer.m_salePrice, expected.m_salePrice);
        EXPECT_EQ(offer.m_buyPrice, expected.m_buyPrice);
        EXPECT_TRUE(offer.m_currency == expected.m_currency);
    }
}

// A quest value currency, to set an offer apart from a gold offer of the same NPC.
const TNpcCurrency MARKS = TNpcCurrencyValue(QStringLiteral("Marks"));

// A sale price of 0 means none, so the lowest non-zero one wins, while the highest buy price wins.
// In the second case the sale price goes 30, 30, 30, 25 and the buy price stays 20. Locations are
// merged in sorted order without repeats, so B and then A gives A, B. A merged offer keeps the
// place of its first addition: Brisa stays before Cato although her second offer comes last.
INSTANTIATE_TEST_SUITE_P(
    Offers, NpcOfferMerge,
    ::testing::Values(TMergeCase{"SecondLocationSortsAndPricesCombine",
                                 {{"Orvel", {"B"}, 0, 10, std::nullopt}, {"Orvel", {"A"}, 50, 20, std::nullopt}},
                                 {{"Orvel", {"A", "B"}, 50, 20, std::nullopt}}},
                      TMergeCase{"LowerNonZeroSalePriceAndHigherBuyPriceStay",
                                 {{"Orvel", {"A"}, 30, 20, std::nullopt},
                                  {"Orvel", {"A"}, 40, 10, std::nullopt},
                                  {"Orvel", {"A"}, 0, 0, std::nullopt},
                                  {"Orvel", {"A"}, 25, 0, std::nullopt}},
                                 {{"Orvel", {"A"}, 25, 20, std::nullopt}}},
                      TMergeCase{"QuestValueAndGoldAreTwoOffers",
                                 {{"Brisa", {"A"}, 100, 0, MARKS}, {"Brisa", {"A"}, 80, 0, std::nullopt}},
                                 {{"Brisa", {"A"}, 100, 0, MARKS}, {"Brisa", {"A"}, 80, 0, std::nullopt}}},
                      TMergeCase{"OtherNpcsStayApart",
                                 {{"Brisa", {"A"}, 1, 0, std::nullopt},
                                  {"Cato", {"A"}, 2, 0, std::nullopt},
                                  {"Brisa", {"C"}, 3, 0, std::nullopt}},
                                 {{"Brisa", {"A", "C"}, 1, 0, std::nullopt}, {"Cato", {"A"}, 2, 0, std::nullopt}}},
                      TMergeCase{
                          "KnownLocationIsNotRepeated",
                          {{"Brisa", {"B"}, 0, 1, MARKS}, {"Brisa", {"A"}, 0, 1, MARKS}, {"Brisa", {"B"}, 0, 1, MARKS}},
                          {{"Brisa", {"A", "B"}, 0, 1, MARKS}}}),
    marok::test::TCaseNameMember());

}  // namespace
