// The rows of the market's offer tables and the item's details and statistics texts, with a
// translator that gives the text ids English templates.
#include "market/marketofferdisplay.h"

#include "market/marketstorage.h"

#include "kitappearances.h"
#include "main/casenames.h"
#include "main/qtprinters.h"
#include "marketteststubs.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QTranslator>

#include <map>
#include <memory>

namespace marketofferdisplay_test {

using marok::market::MARKET_OFFER_KIND_BUY;
using marok::market::MARKET_OFFER_KIND_SELL;
using marok::market::TMarketDayStatistics;
using marok::market::TMarketItemDetails;
using marok::market::TMarketOffer;
using marok::market::TMarketStatistics;

constexpr quint16 CREATURE_PRODUCT = 140;
constexpr quint16 BLADE = 114;
// Joins the forms of one price from longest to shortest, as in 1,000 then 1 k then 1k.
const QString SEPARATOR = QString(QChar(0x9C));

// Looks texts up by id alone and ignores the context. An id without a template gives a null
// string, for which Qt falls back to the id itself; that is why the tests expect a status such as
// market_status_active unchanged.
class TMarketTemplates : public QTranslator
{
public:
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        static const std::map<QByteArray, QString> templates{
            {"market_name_with_tier", QStringLiteral("%1 (tier %2)")},
            {"market_stats_description", QStringLiteral("Description: %1")},
            {"market_stats_weight", QStringLiteral("Weight: %1")},
            {"market_stats_tier", QStringLiteral("Tier: %1")},
            {"market_buy_offers_nocount", QStringLiteral("Buy offers")},
            {"market_sell_offers_nocount", QStringLiteral("Sell offers")},
            {"market_stats_number_of_transactions", QStringLiteral("Transactions: %1")},
            {"market_stats_highest_price", QStringLiteral("Highest: %1")},
            {"market_stats_average_price", QStringLiteral("Average: %1")},
            {"market_stats_lowest_price", QStringLiteral("Lowest: %1")},
        };
        const auto found = templates.find(QByteArray(sourceText));
        return found == templates.end() ? QString() : found->second;
    }
    bool isEmpty() const override { return false; }
};

// A baseline offer: state and tier keep their defaults, and a test that needs others overwrites
// the fields afterwards.
TMarketOffer offerOf(qint32 kind, quint32 amount, quint64 piecePrice)
{
    TMarketOffer offer;
    offer.terminationTimestamp = 1700000000;
    offer.terminationTimestampUniqueIdentifier = 7;
    offer.offerKind = kind;
    offer.appearanceTypeId = CREATURE_PRODUCT;
    offer.amount = amount;
    offer.piecePrice = piecePrice;
    offer.characterName = QStringLiteral("Bob");
    return offer;
}

// `days` days of statistics whose prices average 100 and that hold `transactions` in all.
TMarketStatistics averageOfHundred(int days, quint32 transactions)
{
    std::vector<TMarketDayStatistics> list(std::size_t(days), TMarketDayStatistics{});
    // Deals the transactions out in turn, so days must be above 0 when there are any. Ten over
    // five days gives two each; four over six days leaves the last two without trade.
    for (quint32 index = 0; index < transactions; ++index)
        list[index % quint32(days)].transactions += 1;
    // Each day's total follows its own count, so the average is 100 however the transactions fall:
    // five days of 200 make 1000, over 10 transactions.
    for (TMarketDayStatistics& day : list)
        day.totalPrice = 100 * quint64(day.transactions);
    return TMarketStatistics(std::move(list));
}

// Gives each test its own gold and storage, with the templates installed while it runs. The
// storage and the rows are given the same gold object, so one balance set through m_pGold serves
// both.
class MarketOfferDisplay : public ::testing::Test
{
protected:
    MarketOfferDisplay()
        : m_pGold(std::make_shared<marok::test::TFixedGoldBalance>())
        , m_pStorage(std::make_shared<marok::market::TMarketStorage>(marok::test::appearances::sharedKitAppearances(),
                                                                     m_pGold))
    {
        QCoreApplication::installTranslator(&m_translator);
    }
    ~MarketOfferDisplay() override { QCoreApplication::removeTranslator(&m_translator); }

    // Wraps one offer in a list and returns its single row, or null after a failed expectation
    // when no row came; callers assert on it before use.
    std::unique_ptr<marok::market::TDisplayMarketOffer> rowOf(const TMarketOffer& offer)
    {
        auto rows = marok::market::buildDisplayMarketOffers(
            {m_pStorage, marok::test::appearances::sharedKitAppearances(), m_pGold}, {offer});
        EXPECT_EQ(rows.size(), 1u);
        return rows.empty() ? nullptr : std::move(rows.front());
    }

    TMarketTemplates m_translator;
    // Must stay declared before m_pStorage, whose initializer uses it: members are built in
    // declaration order.
    std::shared_ptr<marok::test::TFixedGoldBalance> m_pGold;
    std::shared_ptr<marok::market::TMarketStorage> m_pStorage;
};

TEST_F(MarketOfferDisplay, ARowCarriesTheOffersTextsAndTheMostThePlayerCanAccept)
{
    m_pGold->balance = 20500;
    m_pStorage->setObjectCounts({{{CREATURE_PRODUCT, 0}, 7}});

    const auto pSell = rowOf(offerOf(MARKET_OFFER_KIND_SELL, 50, 1000));
    ASSERT_TRUE(pSell);
    // 20500 gold pays for 20 whole pieces at 1000, fewer than the 50 offered.
    EXPECT_EQ(pSell->getMaximumAcceptAmount(), 20) << "bound by the gold";
    EXPECT_EQ(pSell->getBidder(), QStringLiteral("Bob"));
    EXPECT_EQ(pSell->getItemName(),
              marok::test::appearances::sharedKitAppearances()->getAppearanceType(0, CREATURE_PRODUCT).m_name);
    EXPECT_FALSE(pSell->getItemName().isEmpty());
    EXPECT_EQ(pSell->getItemNameWithTier(), pSell->getItemName());
    EXPECT_EQ(pSell->getEndsAtTime(),
              QDateTime::fromSecsSinceEpoch(1700000000).toLocalTime().toString(QStringLiteral("yyyy-MM-dd, HH:mm:ss")));
    EXPECT_EQ(pSell->getAmountText(), QStringLiteral("50"));
    EXPECT_EQ(pSell->getPiecePriceText(), QStringList({"1,000", "1 k", "1k"}).join(SEPARATOR));
    EXPECT_EQ(pSell->getTotalPriceText(), QStringList({"50,000", "50 k", "50k"}).join(SEPARATOR));
    EXPECT_EQ(pSell->formatTotalValue(20), QStringList({"20,000", "20 k", "20k"}).join(SEPARATOR));
    EXPECT_EQ(pSell->getAuctionStatus(), QStringLiteral("market_status_active"));

    const auto pBuy = rowOf(offerOf(MARKET_OFFER_KIND_BUY, 50, 1000));
    ASSERT_TRUE(pBuy);
    // Accepting a buy offer means delivering, so the 7 in stock limit the 50 wanted, not the 20
    // that the gold would pay for.
    EXPECT_EQ(pBuy->getMaximumAcceptAmount(), 7) << "bound by the stock";

    // A piece price of 0 cannot serve as a divisor; the result expected is 0, not the full 50.
    const auto pFree = rowOf(offerOf(MARKET_OFFER_KIND_SELL, 50, 0));
    ASSERT_TRUE(pFree);
    EXPECT_EQ(pFree->getMaximumAcceptAmount(), 0);
}

TEST_F(MarketOfferDisplay, ATierFillsTheTierTemplateAndTheStockOfThatTierCounts)
{
    TMarketOffer offer = offerOf(MARKET_OFFER_KIND_BUY, 5, 10);
    offer.appearanceTypeId = BLADE;
    offer.hasTier = true;
    offer.tier = 2;
    // With 9 untiered pieces beside 3 of tier 2, counting the wrong tier would give 5, the offer's
    // amount, instead of 3.
    m_pStorage->setObjectCounts({{{BLADE, 2}, 3}, {{BLADE, 0}, 9}});
    const auto pRow = rowOf(offer);
    ASSERT_TRUE(pRow);
    EXPECT_EQ(pRow->getItemNameWithTier(), QStringLiteral("Tempered Blade (tier 2)"));
    EXPECT_EQ(pRow->getMaximumAcceptAmount(), 3);
}

TEST_F(MarketOfferDisplay, TheStatusFollowsTheStateAndForExecutedOffersTheKind)
{
    struct TCase
    {
        quint8 state;
        qint32 kind;
        const char* text;
    };
    // Only state 3 is tried with both kinds, since its text depends on which side the offer was
    // on. State 9 stands for a value with no text of its own.
    for (const TCase& testCase :
         {TCase{0, MARKET_OFFER_KIND_SELL, "market_status_active"},
          TCase{1, MARKET_OFFER_KIND_SELL, "market_status_canceled"}, TCase{2, MARKET_OFFER_KIND_BUY, "expired"},
          TCase{3, MARKET_OFFER_KIND_SELL, "market_status_sold"},
          TCase{3, MARKET_OFFER_KIND_BUY, "market_status_bought"}, TCase{9, MARKET_OFFER_KIND_BUY, "unknown"}}) {
        TMarketOffer offer = offerOf(testCase.kind, 1, 1);
        offer.state = testCase.state;
        EXPECT_EQ(marok::market::marketOfferStatusText(offer), QString(testCase.text))
            << int(testCase.state) << " " << testCase.kind;
    }
}

struct TDubiousCase
{
    const char* name;
    qint32 kind;
    quint64 piecePrice;
    int days;
    quint32 transactions;
    bool dubious;
};
MAROK_PRINT_CASE_AS(TDubiousCase, testCase.name)

class MarketOfferDubious : public ::testing::TestWithParam<TDubiousCase>
{
};

TEST_P(MarketOfferDubious, ComparesThePriceWithTheSellAverage)
{
    const TDubiousCase& testCase = GetParam();
    EXPECT_EQ(marok::market::isDubiousMarketOffer(offerOf(testCase.kind, 1, testCase.piecePrice),
                                                  averageOfHundred(testCase.days, testCase.transactions)),
              testCase.dubious);
}

// With an average of 100 the bounds are inclusive: selling at 125 and buying at 75 are dubious,
// 124 and 76 are not. Nine transactions, or four days, are too few for even 1000 to count. Six
// days with 4 transactions leave only four days with trade.
INSTANTIATE_TEST_SUITE_P(
    Cases, MarketOfferDubious,
    ::testing::Values(TDubiousCase{"SellAQuarterAbove", MARKET_OFFER_KIND_SELL, 125, 5, 10, true},
                      TDubiousCase{"SellJustBelowAQuarterAbove", MARKET_OFFER_KIND_SELL, 124, 5, 10, false},
                      TDubiousCase{"BuyAQuarterBelow", MARKET_OFFER_KIND_BUY, 75, 5, 10, true},
                      TDubiousCase{"BuyJustAboveAQuarterBelow", MARKET_OFFER_KIND_BUY, 76, 5, 10, false},
                      TDubiousCase{"NineTransactions", MARKET_OFFER_KIND_SELL, 1000, 5, 9, false},
                      TDubiousCase{"FourDays", MARKET_OFFER_KIND_SELL, 1000, 4, 12, false},
                      TDubiousCase{"DaysWithoutTransactionsDoNotCount", MARKET_OFFER_KIND_SELL, 1000, 6, 4, false},
                      TDubiousCase{"BuyAtZero", MARKET_OFFER_KIND_BUY, 0, 5, 10, true}),
    marok::test::TCaseNameMember());

TEST_F(MarketOfferDisplay, TheDetailsTextHasALineForEveryAttributeTheItemHas)
{
    TMarketItemDetails details;
    // The attributes are set by position; 14 comes out as the weight, 4 as the description and 21
    // as the tier.
    details.attributes[14] = QStringLiteral("12.00 oz");
    EXPECT_EQ(marok::market::marketItemDetailsText(details), QStringLiteral("Weight: 12.00 oz"));

    details.attributes[4] = QStringLiteral("It smells");
    details.attributes[21] = QStringLiteral("2");
    // Lines come in order of position, not of assignment, and the description gains a full stop
    // that the other lines do not get.
    EXPECT_EQ(marok::market::marketItemDetailsText(details),
              QStringLiteral("Description: It smells.\nWeight: 12.00 oz\nTier: 2"));
    EXPECT_EQ(marok::market::marketItemDetailsText(TMarketItemDetails{}), QString());
}

TEST_F(MarketOfferDisplay, TheStatisticsTextGivesBothSidesWithEnglishGrouping)
{
    TMarketItemDetails details;
    // Each day starts with its transaction count and total price. The average is weighted by
    // transactions: 2,401,000 over 3 gives 800,333 as a whole number, where the mean of the two
    // daily averages would be 600,500. The buy side has no days and shows zeros.
    details.sellStatistics = TMarketStatistics({{2, 2400000, 800000, 1600000}, {1, 1000, 1000, 1000}});
    EXPECT_EQ(marok::market::marketItemStatisticsText(details),
              QStringLiteral("Buy offers\n"
                             "  Transactions: 0\n  Highest: 0\n  Average: 0\n  Lowest: 0\n"
                             "Sell offers\n"
                             "  Transactions: 3\n  Highest: 1,600,000\n  Average: 800,333\n  Lowest: 1,000"));
}

}  // namespace marketofferdisplay_test
