// The market's number fields over the live market of seven pelts: the offer form's amount and
// piece price, each typed before and after the other, for both kinds of offer, and the amount of
// a buyer's offer to accept.
#include "fixturefield.h"
#include "marketlivefixture.h"
#include "serverbodies.h"

namespace marok::gamewindow::test::numberfields {

namespace {

using marok::test::marketview::MarketLiveViewTest;

constexpr qint64 DEPOT_PELTS = 7;
constexpr qint64 MOST_OFFERED = 64000;
// The catalogue's seller offers 20 pelts at 15 each, which the bank's gold pays many times over.
constexpr qint64 SOLD_BY_SELLER = 20;
// Twelve digits, as many as the price field takes.
constexpr qint64 MOST_PRICE = 999999999999;

class TMarketField : public TFixtureField<MarketLiveViewTest>
{
public:
    bool setUp() override
    {
        if (!TFixtureField::setUp())
            return false;
        EXPECT_TRUE(waitForDialogProperty("canCreateNewOffer", true));
        clickCategory(marok::test::marketview::CREATURE_PRODUCTS_CATEGORY);
        clickMarketItem(QStringLiteral("item140_0"));
        return serverSees({"f5038c00"});
    }

protected:
    // The server's word on an accepted offer comes over the market; a player reads and closes it.
    void closeServerMessage()
    {
        if (m_pMarket->messageDialog().dialogItem() != nullptr)
            m_pMarket->messageDialog().onDialogReturnKeyPressed();
    }

    void typeInto(const char* objectName, const QString& text)
    {
        playerClicks(marketItem(QString::fromLatin1(objectName)));
        playerPresses(Qt::Key_A, Qt::ControlModifier);
        playerTypes(text);
    }
};

// One field of the offer form: the amount or the piece price, typed before or after the other,
// which gets a small number that fits.
class TOfferFormField : public TMarketField
{
public:
    TOfferFormField(bool sell, bool amount, bool typedFirst)
        : m_sell(sell)
        , m_amount(amount)
        , m_typedFirst(typedFirst)
    {
    }

    void open() override
    {
        closeServerMessage();
        clickMarketItem(m_sell ? QStringLiteral("offerKindSell") : QStringLiteral("offerKindBuy"));
    }
    QQuickItem* field() override { return marketItem(m_amount ? "offerAmount" : "offerPrice"); }
    QString shownText() override { return m_amount ? contentText(field()) : textOf(field()); }
    QQuickItem* actButton() override { return marketItem("createOfferButton"); }
    void focusForTyping() override
    {
        if (!m_typedFirst)
            typeOther();
        TMarketField::focusForTyping();
    }
    void typeOtherFields() override
    {
        if (m_typedFirst)
            typeOther();
    }
    std::optional<QString> blockedReason() override { return textOf(marketItem("offerBlockedReasonText")); }

    std::optional<qint64> valueSentBy(const std::function<void()>& act, bool waitForIt) override
    {
        // The create body: kind, type, the amount's two bytes, the price's eight, anonymity.
        const QString opcode = QStringLiteral("f6") + (m_sell ? "01" : "00") + QStringLiteral("8c00");
        return m_amount ? littleEndianInBodySentBy(m_server, act, waitForIt, opcode, 0, 2)
                        : littleEndianInBodySentBy(m_server, act, waitForIt, opcode, 2, 8);
    }

private:
    void typeOther() { typeInto(m_amount ? "offerPrice" : "offerAmount", QStringLiteral("2")); }

    bool m_sell;
    bool m_amount;
    bool m_typedFirst;
};

// The amount to accept of the catalogue's offer in one of the two tables: the buyer's takes as
// many pelts as the depot holds, the seller's as many as Brina Holt sells.
class TAcceptAmountField : public TMarketField
{
public:
    explicit TAcceptAmountField(const char* table)
        : m_table(QString::fromLatin1(table))
    {
    }

    void open() override
    {
        closeServerMessage();
        // The offers come a moment after the item was chosen.
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return tableItem("Row0") != nullptr; }, marok::test::waitLimitMilliseconds()));
        if (!actButton()->isEnabled())
            playerClicks(tableItem("Row0"));
    }
    QQuickItem* field() override { return tableItem("AcceptAmount"); }
    QString shownText() override { return contentText(field()); }
    QQuickItem* actButton() override { return tableItem("ActionButton"); }

    std::optional<qint64> valueSentBy(const std::function<void()>& act, bool waitForIt) override
    {
        // The accept body: the offer's time stamp and counter, then the amount.
        return littleEndianInBodySentBy(m_server, act, waitForIt, QStringLiteral("f8"), 6, 2);
    }

private:
    QQuickItem* tableItem(const char* part) const { return marketItem(m_table + QLatin1String(part)); }

    QString m_table;
};

}  // namespace

std::vector<TFieldKind> marketFields()
{
    const auto form = [](bool sell, bool amount, bool typedFirst) {
        return [=] { return std::make_unique<TOfferFormField>(sell, amount, typedFirst); };
    };
    return {
        {"MarketBuyAmountBeforePrice", 1, MOST_OFFERED, form(false, true, true)},
        {"MarketBuyAmountAfterPrice", 1, MOST_OFFERED, form(false, true, false)},
        {"MarketBuyPriceBeforeAmount", 1, MOST_PRICE, form(false, false, true)},
        {"MarketBuyPriceAfterAmount", 1, MOST_PRICE, form(false, false, false)},
        {"MarketSellAmountBeforePrice", 1, DEPOT_PELTS, form(true, true, true)},
        {"MarketSellAmountAfterPrice", 1, DEPOT_PELTS, form(true, true, false)},
        {"MarketSellPriceBeforeAmount", 1, MOST_PRICE, form(true, false, true)},
        {"MarketSellPriceAfterAmount", 1, MOST_PRICE, form(true, false, false)},
        {"MarketAcceptBuyOfferAmount", 1, DEPOT_PELTS,
         [] { return std::make_unique<TAcceptAmountField>("buyOffers"); }},
        {"MarketAcceptSellOfferAmount", 1, SOLD_BY_SELLER,
         [] { return std::make_unique<TAcceptAmountField>("sellOffers"); }},
    };
}

}  // namespace marok::gamewindow::test::numberfields
