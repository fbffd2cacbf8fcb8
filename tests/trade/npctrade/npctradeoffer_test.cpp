// The purchase limit of an NPC offer: money, capacity, shopping bags and the cap of the kind, on
// objects of a hand-made plain and a cumulative type.
#include "trade/npctradeoffer.h"

#include "appearances/patternobjectappearanceinstance.h"
#include "main/casenames.h"
#include "objecttypetable.h"

#include <gtest/gtest.h>

#include <string>

namespace npctradeoffer_test {

using marok::trade::TNPCTradeOffer;

constexpr quint16 PLAIN_TYPE = 3031;
constexpr quint16 CUMULATIVE_TYPE = 3032;

// Built on first use and kept for the whole run, so the reference returned here, and the types
// looked up through it, outlive each test.
const marok::test::container::TObjectTypeTable& offerTypes()
{
    static const marok::test::container::TObjectTypeTable table = [] {
        marok::test::container::TObjectTypeTable types;
        types.add(PLAIN_TYPE);
        // The entry that was just added is changed in place. This flag is the only difference
        // between the two types, and it selects the higher cap of 10000 instead of 100.
        types.add(CUMULATIVE_TYPE).m_cumulative = true;
        return types;
    }();
    return table;
}

TNPCTradeOffer offerOf(bool cumulative, quint32 price, quint32 weight)
{
    // The type decides the cap, so the flag picks one of the two types instead of being passed to
    // the offer.
    const auto& type = offerTypes().getAppearanceType(marok::appearances::APPEARANCE_CATEGORY_OBJECTS,
                                                      cumulative ? CUMULATIVE_TYPE : PLAIN_TYPE);
    auto pObject = std::make_shared<marok::appearances::TPatternObjectAppearanceInstance>(
        type, marok::worldmap::TWorldMapCoordinate(), marok::appearances::TAnimationInfo{});
    // The storage keeps the wire's unsigned values in signed fields.
    return TNPCTradeOffer(pObject, "offer", 0, qint32(price), qint32(weight));
}

// The fields are in the order in which the table below fills them. Price and weight are for one
// piece, and both are unsigned 32-bit values so that the table can go beyond the signed range.
struct TLimitCase
{
    std::string name;
    quint32 price;
    quint32 weight;
    bool cumulative;
    quint64 money;
    quint32 capacity;
    bool ignoreCapacity;
    bool withShoppingBags;
    quint16 result;
};
// Makes a failing case show its name instead of the bytes of the struct.
MAROK_PRINT_CASE_AS(TLimitCase, testCase.name)

class NPCTradeOfferLimit : public ::testing::TestWithParam<TLimitCase>
{
};

TEST_P(NPCTradeOfferLimit, IsTheSmallestOfMoneyCapacityAndCap)
{
    const TLimitCase& c = GetParam();
    EXPECT_EQ(offerOf(c.cumulative, c.price, c.weight)
                  .maximumBuyAmount(c.money, c.capacity, c.ignoreCapacity, c.withShoppingBags),
              c.result);
}

// Large enough that money is not the limit in the capacity cases that use it. Only the expensive
// cumulative pack below still runs into it.
constexpr quint64 PLENTY = 1000000000;

// The bag cases fit a bag that costs 20, weighs 1800 and holds 20 plain pieces. With money 500 and
// price 10, two full packs cost 2 * 220 = 440; of the 60 left, 20 buy a third bag and 40 buy 4
// pieces, which gives 44. With capacity 5900 and weight 10, two packs weigh 4000, and 1900 - 1800
// leaves room for 10 more, which gives 50. A price of 0 must not be divided by: money then sets no
// limit, while weight still does.
INSTANTIATE_TEST_SUITE_P(
    Table, NPCTradeOfferLimit,
    ::testing::Values(
        // name, price, weight, cumulative, money, capacity, ignoreCapacity, withShoppingBags, result
        TLimitCase{"CapacityLimitsBeforeMoney", 50, 1000, false, 1234, 5500, false, false, 5},
        TLimitCase{"MoneyLimitsBeforeCapacity", 50, 10, false, 1234, 5500, false, false, 24},
        TLimitCase{"PlainCapWhenCapacityIsIgnored", 1, 1000, false, 1000000, 0, true, false, 100},
        TLimitCase{"CumulativeCapWhenCapacityIsIgnored", 1, 1000, true, 1000000, 0, true, false, 10000},
        TLimitCase{"PartlyFilledLastBag", 10, 0, false, 500, 0, true, true, 44},
        TLimitCase{"ExactlyFullBagsLeaveNoRest", 10, 0, false, 440, 0, true, true, 40},
        TLimitCase{"WeightlessPiecesCountWholeBagsByWeight", 1, 0, false, PLENTY, 5400, false, true, 60},
        TLimitCase{"WeightlessPiecesWithRoomForHalfABag", 1, 0, false, PLENTY, 6300, false, true, 60},
        TLimitCase{"LastBagByWeight", 1, 10, false, PLENTY, 5900, false, true, 50},
        TLimitCase{"NoCapacityNoPieces", 1, 10, false, PLENTY, 0, false, false, 0},
        TLimitCase{"NoCapacityNoBags", 1, 0, false, PLENTY, 0, false, true, 0},
        TLimitCase{"NoCapacityButWeightlessWithoutBags", 1, 0, false, PLENTY, 0, false, false, 100},
        TLimitCase{"NoCapacityButIgnored", 1, 10, false, PLENTY, 0, true, true, 100},
        // Pack prices and weights beyond 32 bits.
        TLimitCase{"CumulativePackPriceBeyond32Bits", 2200000, 0, true, PLENTY, 0, true, true, 454},
        TLimitCase{"CumulativePackWeightBeyond32Bits", 1, 3000000, true, 1000000000000ULL, 4000000000U, false, true,
                   1333},
        TLimitCase{"QuotientBeyond32BitsIsClamped", 1, 0, false, 1ULL << 40, 0, true, false, 100},
        TLimitCase{"AllTheMoneyThereIs", 1, 0, true, ~0ULL, 0, true, true, 10000},
        // Prices and weights read back unsigned from the signed fields.
        TLimitCase{"PriceAboveTheSignedRange", 3000000000U, 0, false, 9000000000ULL, 0, true, false, 3},
        TLimitCase{"PriceZeroIsTheCap", 0, 0, false, 0, 0, true, false, 100},
        TLimitCase{"PriceZeroIsBoundedByWeight", 0, 1000, false, 0, 5500, false, false, 5},
        TLimitCase{"PriceZeroWithBagsIsBoundedByWeight", 0, 10, false, 0, 5900, false, true, 50}));

// The constructor takes the sell price before the buy price, so 5 is the sell price and 1 the buy
// price. Without an object there is no type to ask, and the cap of 100 for plain pieces applies.
TEST(NPCTradeOffer, WithoutAnObjectItIsAPlainOffer)
{
    const TNPCTradeOffer offer(nullptr, "nothing", 5, 1, 0);
    EXPECT_EQ(offer.maximumBuyAmount(PLENTY, 0, true, false), 100);
    EXPECT_EQ(offer.getName(), "nothing");
    EXPECT_EQ(offer.getSellPrice(), 5);
}

}  // namespace npctradeoffer_test
