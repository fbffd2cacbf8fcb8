// The market storage over the kit's appearances (marok coin 105, cumulative creature product
// 140, satchel 112 and tiered blade 114): the most an offer can hold, the coin balance as a
// stock, and how received lists are merged, replaced and sorted.
#include "market/marketstorage.h"

#include "kitappearances.h"
#include "main/casenames.h"
#include "main/qtprinters.h"
#include "marketteststubs.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <functional>
#include <memory>

namespace marketstorage_test {

using marok::market::MARKET_OFFER_KIND_BUY;
using marok::market::MARKET_OFFER_KIND_SELL;
using marok::market::TMarketBrowseKey;
using marok::market::TMarketOffer;
using marok::market::TMarketOfferList;
using marok::market::TMarketStorage;

constexpr quint16 CREATURE_PRODUCT = 140;
constexpr quint16 SATCHEL = 112;
constexpr quint16 BLADE = 114;
constexpr quint16 MAROK_COIN = 105;

// The second part of the identity is fixed at 1, so offers on the same side are told apart by
// their timestamp alone: reusing one means the same offer. The type is the creature product even
// where a test browses the blade.
TMarketOffer offerOf(qint32 kind, quint32 timestamp, quint32 amount, quint64 piecePrice, const char* name = "")
{
    TMarketOffer offer;
    offer.terminationTimestamp = timestamp;
    offer.terminationTimestampUniqueIdentifier = 1;
    offer.offerKind = kind;
    offer.appearanceTypeId = CREATURE_PRODUCT;
    offer.amount = amount;
    offer.piecePrice = piecePrice;
    offer.characterName = QString::fromLatin1(name);
    return offer;
}

// The end times of a side, which tell the offers of these tests apart.
std::vector<quint32> timestampsOf(const std::vector<TMarketOffer>& offers)
{
    std::vector<quint32> timestamps;
    for (const TMarketOffer& offer : offers)
        timestamps.push_back(offer.terminationTimestamp);
    return timestamps;
}

// The storage and the test share one gold object, so a test sets the player's gold by writing to
// its balance, without telling the storage.
class MarketStorage : public ::testing::Test
{
protected:
    MarketStorage()
        : m_pGold(std::make_shared<marok::test::TFixedGoldBalance>())
        , m_storage(marok::test::appearances::sharedKitAppearances(), m_pGold)
    {
    }

    // Must be declared before the storage, whose constructor receives it.
    std::shared_ptr<marok::test::TFixedGoldBalance> m_pGold;
    TMarketStorage m_storage;
};

// One row of the table: an offer's kind, item and price, what the player owns, and the largest
// amount expected. Gold pays the price and fee of a buy offer but just the fee of a sell offer,
// which draws its pieces from the stock.
struct TMaximumAmountCase
{
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    qint32 kind;
    quint16 typeId;
    quint64 piecePrice;
    quint64 gold;
    quint32 stock;
    quint32 expected;
};
MAROK_PRINT_CASE_AS(TMaximumAmountCase, testCase.name)

class MarketStorageMaximumAmount
    : public MarketStorage
    , public ::testing::WithParamInterface<TMaximumAmountCase>
{
};

// The answer is the smallest of several bounds, and the rows are chosen so that a different one
// decides each time.
TEST_P(MarketStorageMaximumAmount, IsBoundByGoldFeeStockAndLimits)
{
    const TMaximumAmountCase& testCase = GetParam();
    m_pGold->balance = testCase.gold;
    // The stock is filed under tier 0, the same tier the question below asks for.
    m_storage.setObjectCounts({{{testCase.typeId, 0}, testCase.stock}});
    EXPECT_EQ(m_storage.getMaximumOfferAmount(testCase.typeId, false, 0, testCase.kind, testCase.piecePrice),
              testCase.expected);
}

// Does not fit in 32 bits: cut down to them it would be 0, and the rows with huge gold would yield
// nothing.
constexpr quint64 TWO_TO_33 = quint64(1) << 33;

// At a price of 7, 140 pieces cost 980 and the least fee of 20 uses up the 1000 gold; 141 would
// need 1007. At a billion each, 999 pieces stay below a total of 10^12, which 1000 would reach,
// for buying and selling alike. That sell row has just 100000 gold, so the fee must stop growing
// at or below this. A price of 0 gives 0 instead of a division by zero, and the largest possible
// gold must not overflow when the fee is reckoned in.
INSTANTIATE_TEST_SUITE_P(
    Cases, MarketStorageMaximumAmount,
    ::testing::Values(
        // 980 + the least fee of 20 is all the gold; 981 would need 1001.
        TMaximumAmountCase{"BuyAtOneWithThousandGold", MARKET_OFFER_KIND_BUY, CREATURE_PRODUCT, 1, 1000, 0, 980},
        TMaximumAmountCase{"BuyAtSevenWithThousandGold", MARKET_OFFER_KIND_BUY, CREATURE_PRODUCT, 7, 1000, 0, 140},
        TMaximumAmountCase{"BuyCumulativeWithHugeGold", MARKET_OFFER_KIND_BUY, CREATURE_PRODUCT, 1, TWO_TO_33, 0,
                           64000},
        TMaximumAmountCase{"BuyPlainWithHugeGold", MARKET_OFFER_KIND_BUY, SATCHEL, 1, TWO_TO_33, 0, 2000},
        TMaximumAmountCase{"BuyAtABillionIsBoundByTheOfferValue", MARKET_OFFER_KIND_BUY, CREATURE_PRODUCT, 1000000000,
                           quint64(1) << 62, 0, 999},
        TMaximumAmountCase{"BuyAtZero", MARKET_OFFER_KIND_BUY, CREATURE_PRODUCT, 0, 1000, 0, 0},
        TMaximumAmountCase{"BuyWithTheLargestGold", MARKET_OFFER_KIND_BUY, CREATURE_PRODUCT, 3, ~quint64(0), 0, 64000},
        TMaximumAmountCase{"SellWithoutTheLeastFee", MARKET_OFFER_KIND_SELL, CREATURE_PRODUCT, 10, 19, 5000, 0},
        // The fee of 190 pieces at 10 is 19 (paid as 20); 191 would cost 20 and more gold than 20 allows.
        TMaximumAmountCase{"SellWithTheLeastFee", MARKET_OFFER_KIND_SELL, CREATURE_PRODUCT, 10, 20, 5000, 190},
        TMaximumAmountCase{"SellWithAnyFeeIsBoundByStock", MARKET_OFFER_KIND_SELL, CREATURE_PRODUCT, 10, 100000, 7, 7},
        TMaximumAmountCase{"SellWithAnyFeeIsBoundByLimit", MARKET_OFFER_KIND_SELL, SATCHEL, 10, 100000, 5000, 2000},
        TMaximumAmountCase{"SellAtABillion", MARKET_OFFER_KIND_SELL, CREATURE_PRODUCT, 1000000000, 100000, 5000, 999},
        TMaximumAmountCase{"SellAtZero", MARKET_OFFER_KIND_SELL, CREATURE_PRODUCT, 0, 100000, 5000, 0}),
    marok::test::TCaseNameMember());

// Type 0 stands for no item and allows nothing. Stackable items may go up to 64000 pieces, others
// to 2000, whether or not they have a tier.
TEST_F(MarketStorage, TheLimitPerOfferDependsOnTheCumulativeFlag)
{
    EXPECT_EQ(m_storage.getMaximumAmountPerOffer(0), 0u);
    EXPECT_EQ(m_storage.getMaximumAmountPerOffer(CREATURE_PRODUCT), 64000u);
    EXPECT_EQ(m_storage.getMaximumAmountPerOffer(SATCHEL), 2000u);
    EXPECT_EQ(m_storage.getMaximumAmountPerOffer(BLADE), 2000u);
}

TEST_F(MarketStorage, TheMarokCoinCountsAsTheTransferableBalanceWhateverTheMapHolds)
{
    // Two signals are expected from three calls: one for the stock and one for the first balance.
    QSignalSpy changes(&m_storage, &TMarketStorage::objectCountsChanged);
    m_storage.setObjectCounts({{{MAROK_COIN, 0}, 3}, {{BLADE, 2}, 1}});
    m_storage.setTransferableCoinBalance((quint64(1) << 32) + 25);
    m_storage.setTransferableCoinBalance((quint64(1) << 32) + 25);
    EXPECT_EQ(changes.count(), 2) << "an equal balance stays silent";
    // The 3 coins in the stock map are ignored in favour of the balance.
    EXPECT_EQ(m_storage.getObjectCount(MAROK_COIN), 25u);
    // For the coin the tier makes no difference, unlike the blade below, which is found under tier
    // 2 and not under the default tier 0.
    EXPECT_EQ(m_storage.getObjectCount(MAROK_COIN, 4), 25u);
    EXPECT_EQ(m_storage.getObjectCount(BLADE, 2), 1u);
    EXPECT_EQ(m_storage.getObjectCount(BLADE), 0u);
    // Plenty of gold for the fee, so the coin stock is what bounds the amount.
    m_pGold->balance = 100000;
    EXPECT_EQ(m_storage.getMaximumOfferAmount(MAROK_COIN, false, 0, MARKET_OFFER_KIND_SELL, 5), 25u);
}

// Both sides receive the same times and prices, with the latest end first, so neither result can
// come from the input order. Buyers at 7 go before the one at 5 and sellers the other way round;
// the two at 7 are ordered by the earlier end.
TEST_F(MarketStorage, SortsBuyOffersByPriceDownAndSellOffersUpThenByEndTime)
{
    m_storage.setMarketOffers(TMarketBrowseKey{CREATURE_PRODUCT, false, 0},
                              {{offerOf(0, 300, 1, 5), offerOf(0, 200, 1, 7), offerOf(0, 100, 1, 7)},
                               {offerOf(1, 300, 1, 5), offerOf(1, 200, 1, 7), offerOf(1, 100, 1, 7)}});
    EXPECT_EQ(timestampsOf(m_storage.getMarketOffers().first), (std::vector<quint32>{100, 200, 300}));
    EXPECT_EQ(timestampsOf(m_storage.getMarketOffers().second), (std::vector<quint32>{300, 100, 200}));
}

// Replies under one browse key are treated as updates: known offers change, new ones are added, an
// amount of 0 removes, and offers not mentioned stay.
TEST_F(MarketStorage, AReplyForTheBrowsedItemMergesByIdentity)
{
    QSignalSpy changes(&m_storage, &TMarketStorage::marketOffersChanged);
    const TMarketBrowseKey item{CREATURE_PRODUCT, false, 0};
    m_storage.setMarketOffers(item,
                              {{offerOf(0, 1, 5, 7, "Bob"), offerOf(0, 2, 3, 9, "Ann")},
                               {offerOf(1, 3, 10, 12, "Cid"), offerOf(1, 9, 0, 1, "Gone")}});
    // The offer named "Gone" arrives with amount 0 and is never stored, not even from the first
    // reply.
    EXPECT_EQ(timestampsOf(m_storage.getMarketOffers().first), (std::vector<quint32>{2, 1}));
    EXPECT_EQ(timestampsOf(m_storage.getMarketOffers().second), (std::vector<quint32>{3}));

    // Bob's offer ends, Ann's changes in place, a cheaper sell offer comes and an unknown empty one is ignored.
    m_storage.setMarketOffers(
        item, {{offerOf(0, 1, 0, 7), offerOf(0, 2, 1, 9, "Ann")}, {offerOf(1, 4, 2, 11, "Dan"), offerOf(1, 8, 0, 1)}});
    // The update that ends Bob's offer has no name, so the name plays no part in finding it.
    EXPECT_EQ(timestampsOf(m_storage.getMarketOffers().first), (std::vector<quint32>{2}));
    // Ann's amount fell from 3 to 1 without a second entry appearing.
    EXPECT_EQ(m_storage.getMarketOffers().first[0].amount, 1u);
    // Dan's 11 is sorted in before Cid's 12, so merged lists are put in order again.
    EXPECT_EQ(timestampsOf(m_storage.getMarketOffers().second), (std::vector<quint32>{4, 3}));
    // Brings no offers at all and still counts as the third announcement.
    m_storage.setMarketOffers(item, {});
    EXPECT_EQ(changes.count(), 3) << "every reply is announced";
}

// Merging is right only if the list last received was for exactly the same key. Each case breaks
// this in one way, either by a different second key or by another list in between.
TEST_F(MarketStorage, AnotherItemOrTierOrTheFirstReplyAfterHistoryReplaces)
{
    struct TCase
    {
        const char* name;
        // What happens between the two replies; it does nothing where the keys alone differ.
        std::function<void(TMarketStorage&)> between;
        TMarketBrowseKey second;
    };
    // Starting key for the cases. A key with the same tier number but hasTier false counts as a
    // different one.
    const TMarketBrowseKey blade{BLADE, true, 2};
    for (const TCase& testCase : {
             TCase{"another item", [](TMarketStorage&) {}, TMarketBrowseKey{CREATURE_PRODUCT, false, 0}},
             TCase{"another tier", [](TMarketStorage&) {}, TMarketBrowseKey{BLADE, true, 3}},
             TCase{"the tier missing", [](TMarketStorage&) {}, TMarketBrowseKey{BLADE, false, 2}},
             TCase{"after the history", [](TMarketStorage& s) { s.setMarketHistory({}); }, blade},
             TCase{"after the own offers", [](TMarketStorage& s) { s.setMarketOwnOffers({}); }, blade},
         }) {
        SCOPED_TRACE(testCase.name);
        // The storage is shared by all rounds of the loop, so each has to start from an empty one.
        m_storage.reset();
        m_storage.setMarketOffers(blade, {{offerOf(0, 1, 5, 7)}, {offerOf(1, 2, 5, 9)}});
        testCase.between(m_storage);
        m_storage.setMarketOffers(testCase.second, {{offerOf(0, 3, 5, 7), offerOf(0, 1, 0, 7)}, {}});
        // This holds for a merge too, as the amount of 0 would remove offer 1. The empty sell side
        // below is the real proof of replacement: merged, it would still hold offer 2.
        EXPECT_EQ(timestampsOf(m_storage.getMarketOffers().first), (std::vector<quint32>{3}));
        EXPECT_TRUE(m_storage.getMarketOffers().second.empty());
    }
}

// Runs the same checks on both lists through member pointers. Each list has its own marker as
// browse key, and setting one makes the next reply for the other start afresh.
TEST_F(MarketStorage, HistoryAndOwnOffersKeepTheServersOrderAndMergeOnlyOnTheirOwnKey)
{
    using TSetter = void (TMarketStorage::*)(const TMarketOfferList&);
    using TGetter = const TMarketOfferList& (TMarketStorage::*)() const;
    struct TCase
    {
        const char* name;
        TSetter set;
        TGetter get;
        // Sets the other of the two lists, which moves the browse key away.
        TSetter setOther;
        quint16 key;
    };
    for (const TCase& testCase : {
             TCase{"history", &TMarketStorage::setMarketHistory, &TMarketStorage::getMarketHistory,
                   &TMarketStorage::setMarketOwnOffers, TMarketBrowseKey::HISTORY},
             TCase{"own offers", &TMarketStorage::setMarketOwnOffers, &TMarketStorage::getMarketOwnOffers,
                   &TMarketStorage::setMarketHistory, TMarketBrowseKey::OWN_OFFERS},
         }) {
        SCOPED_TRACE(testCase.name);
        m_storage.reset();
        (m_storage.*testCase.set)({{}, {offerOf(1, 5, 1, 30), offerOf(1, 6, 1, 10), offerOf(1, 7, 1, 20)}});
        // The setters take no key, so the storage enters the list's marker by itself.
        EXPECT_EQ(m_storage.getBrowseKey().appearanceTypeId, testCase.key);
        (m_storage.*testCase.set)({{}, {offerOf(1, 6, 0, 10), offerOf(1, 4, 1, 5)}});
        // From 5, 6, 7 the second reply removes 6 and adds 4. The newcomer goes to the end
        // although it has the lowest price and the earliest end, so a merge doesn't sort here.
        EXPECT_EQ(timestampsOf((m_storage.*testCase.get)().second), (std::vector<quint32>{5, 7, 4}));

        (m_storage.*testCase.setOther)({});
        (m_storage.*testCase.set)({{}, {offerOf(1, 9, 1, 1)}});
        EXPECT_EQ(timestampsOf((m_storage.*testCase.get)().second), (std::vector<quint32>{9}))
            << "after the other list the first reply replaces";
    }
}

// Everything tied to browsing goes back to empty, while the stock and the coin balance describe
// what the player owns and survive.
TEST_F(MarketStorage, ResetForgetsTheListsButKeepsStockAndCoins)
{
    m_storage.setObjectCounts({{{CREATURE_PRODUCT, 0}, 7}});
    m_storage.setTransferableCoinBalance(12);
    m_storage.setActiveOfferCount(99);
    m_storage.setMarketOffers(TMarketBrowseKey{CREATURE_PRODUCT, false, 0}, {{offerOf(0, 1, 5, 7)}, {}});
    marok::market::TMarketItemDetails details;
    details.appearanceTypeId = CREATURE_PRODUCT;
    m_storage.setItemDetails(details);
    // Attached after the count was set to 99, so it would see just a signal from the reset.
    QSignalSpy counts(&m_storage, &TMarketStorage::activeOfferCountChanged);

    m_storage.reset();
    // The count drops from 99 to 0 without activeOfferCountChanged, so a listener can't rely on
    // that signal to notice a reset.
    EXPECT_EQ(counts.count(), 0);
    EXPECT_EQ(m_storage.getActiveOfferCount(), 0);
    EXPECT_TRUE(m_storage.getMarketOffers().first.empty());
    // Type 0 marks that no details are loaded, and likewise in the browse key that nothing is
    // browsed.
    EXPECT_EQ(m_storage.getItemDetails().appearanceTypeId, 0);
    EXPECT_EQ(m_storage.getBrowseKey().appearanceTypeId, 0);
    EXPECT_EQ(m_storage.getObjectCount(CREATURE_PRODUCT), 7u);
    EXPECT_EQ(m_storage.getObjectCount(MAROK_COIN), 12u);
}

// The constructor adds up the days; the average is worked out from the sums and not from the daily
// averages.
TEST(MarketStatistics, SumsTheDaysAndReadsZeroWithoutAny)
{
    const marok::market::TMarketStatistics none(std::vector<marok::market::TMarketDayStatistics>{});
    EXPECT_EQ(none.transactions, 0u);
    // Without days the lowest price must read 0, not the large start value that a search for a
    // minimum often uses.
    EXPECT_EQ(none.lowestPrice, 0u);
    EXPECT_EQ(none.averagePrice(), 0u);

    // The third number is the day's lowest price and the fourth its highest, the reverse of the
    // order in TWireDay.
    const marok::market::TMarketStatistics days({{2, 200, 80, 120}, {0, 0, 50, 50}, {1, 101, 101, 101}});
    EXPECT_EQ(days.transactions, 3u);
    EXPECT_EQ(days.totalPrice, 301u);
    EXPECT_EQ(days.highestPrice, 120u);
    // The 50 comes from the day without transactions, so such a day still takes part in the price
    // range.
    EXPECT_EQ(days.lowestPrice, 50u);
    // 301 gold over 3 transactions is 100.33, rounded down.
    EXPECT_EQ(days.averagePrice(), 100u);
    // The day without transactions isn't counted as a trading day.
    EXPECT_EQ(days.tradingDayCount(), 2);

    // The largest 64-bit value plus 5 would wrap round to 4; the sum has to stay at the top
    // instead.
    const marok::market::TMarketStatistics overflowing({{1, ~quint64(0), 1, 1}, {1, 5, 1, 1}});
    EXPECT_EQ(overflowing.totalPrice, ~quint64(0)) << "sums stop at the largest value";
}

}  // namespace marketstorage_test
