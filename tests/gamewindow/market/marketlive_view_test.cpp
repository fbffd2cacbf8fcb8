// The market from the server's first MarketEnter to the store link, against the fake game server:
// the real view, clicks on its items, and the bytes the server sees.
#include "marketlivefixture.h"

#include "fakeloginserver.h"
#include "game/gameactionrouter.h"
#include "game/playerdata.h"
#include "main/testwaits.h"
#include "market/marketstorage.h"
#include "shared/clock/clockservice.h"

#include <QColor>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

namespace marketlive_view_test {

using namespace marok::test::marketwire;
using namespace marok::test::marketview;
using marok::test::waitLimitMilliseconds;

TEST_F(MarketLiveViewTest, FromTheServersEnterThroughOffersAndTheFormToTheStoreLink)
{
    // 1. The server opens the market.
    ASSERT_TRUE(waitForDialogProperty("canCreateNewOffer", true));
    EXPECT_TRUE(marok::gamewindow::test::dialogShows(*m_pMarket));

    // 2. Creature products, then the first of them.
    clickCategory(CREATURE_PRODUCTS_CATEGORY);
    ASSERT_EQ(m_pMarket->itemList().rowCount(), 10);
    for (int row = 0; row < 10; ++row) {
        const int typeId = int(m_pMarket->itemList().displayTypeIdAt(row));
        EXPECT_TRUE(typeId >= 140 && typeId <= 149) << typeId;
    }
    clickMarketItem(QStringLiteral("item140_0"));
    EXPECT_EQ(dialogProperty("selectedAppearanceTypeID").toInt(), 140);
    EXPECT_EQ(dialogProperty("tradePacketSize").toInt(), 1);
    ASSERT_TRUE(serverSees({"f5038c00"}));

    // 3. Details, then the offers: the buyer far below the sales' average, the seller not dubious
    // however cheap.
    const TCatalogueOffers& offers = creatureProductOffers();
    ASSERT_EQ(offers.buys.size(), 1u);
    ASSERT_EQ(offers.sells.size(), 1u);
    ASSERT_TRUE(QTest::qWaitFor([&] { return offerRows("sellOffersModel").size() == 1; }, waitLimitMilliseconds()));
    const auto buyRows = offerRows("buyOffersModel");
    ASSERT_EQ(buyRows.size(), 1u);
    EXPECT_EQ(buyRows[0]->getBidder(), offers.buys[0].characterName);
    EXPECT_TRUE(buyRows[0]->isDubious());
    EXPECT_EQ(offerRows("sellOffersModel")[0]->getBidder(), offers.sells[0].characterName);
    EXPECT_FALSE(offerRows("sellOffersModel")[0]->isDubious());
    EXPECT_TRUE(dialogProperty("itemDetailsModel").toString().contains(QStringLiteral("Armor 3")));
    EXPECT_FALSE(dialogProperty("itemStatisticsModel").toString().isEmpty());
    EXPECT_EQ(marketItem("detailsText")->property("text"), dialogProperty("itemDetailsModel"));

    // The dialog as a player sees it, with both tables and their rows.
    const QImage screenshot = saveScreenshot(QStringLiteral("market"), QStringLiteral("offers"));
    EXPECT_FALSE(screenshot.isNull());
    const QImage dialogImage = marok::test::grabItemImage(m_pMarket->dialogItem());
    EXPECT_EQ(dialogImage.size(), m_pMarket->dialogItem()->size().toSize());
    for (const char* row : {"buyOffersRow0", "sellOffersRow0"}) {
        QQuickItem* pRow = marketItem(row);
        ASSERT_NE(pRow, nullptr) << row;
        EXPECT_TRUE(pRow->isVisible() && pRow->width() > 300 && pRow->height() > 0) << row;
    }
    EXPECT_EQ(marketItem("buyOffersRow0")->property("rowTextColor").value<QColor>(), QColor("#ff5050"));

    // 4. The offer form's texts, and its amount limit from the storage.
    EXPECT_EQ(MarketViewTest::longestVariant(m_pMarket->getTotalPriceOrProfitMultistring("sell", 10, 1000)),
              QStringLiteral("9,900"));
    EXPECT_EQ(MarketViewTest::longestVariant(m_pMarket->getMarketFeeMultistring(10, 1000)), QStringLiteral("100"));
    EXPECT_EQ(MarketViewTest::longestVariant(m_pMarket->getTotalPriceOrProfitMultistring("buy", 10, 1000)),
              QStringLiteral("10,100"));
    EXPECT_EQ(MarketViewTest::longestVariant(m_pMarket->getMarketFeeMultistring(0, 1000)), QStringLiteral("20"));
    EXPECT_EQ(MarketViewTest::longestVariant(m_pMarket->getMarketFeeMultistring(0, 0)), QStringLiteral("0"));
    clickMarketItem(QStringLiteral("offerKindSell"));
    marketItem("offerPrice")->setProperty("text", QStringLiteral("1000"));
    const auto pStorage = m_pSession->getMarketStorage();
    EXPECT_EQ(dialogProperty("maximumOfferCreationAmount").toUInt(),
              pStorage->getMaximumOfferAmount(140, false, 0, marok::market::MARKET_OFFER_KIND_SELL, 1000));
    EXPECT_EQ(dialogProperty("maximumOfferCreationAmount").toInt(), 7);
    marketItem("offerAmount")->setProperty("value", 5);
    EXPECT_EQ(shownText("offerFeeText"), QStringLiteral("50"));
    EXPECT_EQ(shownText("offerTotalText"), QStringLiteral("4,950"));

    // 5. A sell offer from the form, the one of ten pieces, and three pieces for the buyer.
    clickMarketItem(QStringLiteral("createOfferButton"));
    ASSERT_TRUE(serverSees({"f6018c000500e80300000000000000"}));
    QMetaObject::invokeMethod(m_pMarket.get(), "onMarketOfferCreate", Q_ARG(QString, "sell"), Q_ARG(int, 10),
                              Q_ARG(qlonglong, 1000), Q_ARG(bool, false));
    ASSERT_TRUE(serverSees({"f6018c000a00e80300000000000000"}));
    // The server's new count: 100 offers are the most.
    ASSERT_TRUE(waitForDialogProperty("canCreateNewOffer", false));
    EXPECT_FALSE(marketItem("createOfferButton")->isEnabled());
    clickMarketItem(QStringLiteral("buyOffersRow0"));
    marketItem("buyOffersAcceptAmount")->setProperty("value", 3);
    clickMarketItem(QStringLiteral("buyOffersActionButton"));
    ASSERT_TRUE(serverSees({acceptOfferHex(offers.buys[0], 3)}))
        << QJsonDocument(m_server.events("frame")).toJson().constData();

    // 6. The server's market message.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return m_pMarket->messageDialog().dialogItem() != nullptr; }, waitLimitMilliseconds()));
    EXPECT_EQ(findItem(m_pMarket->messageDialog().dialogItem(), QStringLiteral("captionText"))->property("text"),
              englishText("market_message_caption"));
    m_pMarket->messageDialog().onDialogReturnKeyPressed();
    EXPECT_EQ(m_pMarket->messageDialog().dialogItem(), nullptr);

    // 7. The own offers and the history, each row named by what was offered.
    const std::vector<std::pair<const char*, const char*>> pages{{"ownOffersTab", "ownOffersSellRow0Column0"},
                                                                 {"historyTab", "historyBuyRow0Column0"}};
    for (const auto& [tab, firstColumn] : pages) {
        clickMarketItem(QString::fromLatin1(tab));
        ASSERT_TRUE(QTest::qWaitFor([&] { return marketItem(QString::fromLatin1(firstColumn)) != nullptr; },
                                    waitLimitMilliseconds()))
            << tab;
    }
    // The catalogue's first own sell offer is of bolts, its first bought one a helm.
    EXPECT_EQ(shownText("ownOffersSellRow0Column0"), QStringLiteral("Iron Bolt"));
    EXPECT_EQ(shownText("historyBuyRow0Column0"), QStringLiteral("Iron Helm"));
    saveScreenshot(QStringLiteral("market"), QStringLiteral("history"));
    clickMarketItem(QStringLiteral("offersTab"));

    // The close button leaves the market; the server opens it again.
    QPointer<QQuickItem> pClosedItem = m_pMarket->dialogItem();
    clickMarketItem(QStringLiteral("closeButton"));
    EXPECT_TRUE(pClosedItem.isNull() || !pClosedItem->isVisible());
    EXPECT_EQ(pStorage->getMarketOffers().first.size(), 0u) << "the storage was reset";
    ASSERT_TRUE(serverSees({"f4"}));
    ASSERT_TRUE(waitForDialogProperty("canCreateNewOffer", true));

    // 8. Coins: the purchase page, and the coin's packet size.
    clickMarketItem(QStringLiteral("getCoinsButton"));
    ASSERT_FALSE(m_publishedActions.empty());
    EXPECT_EQ(m_publishedActions.back()->getType(), 174);
    m_pMarket->onMarketCategoryItemSelected(MAROK_COIN, 0);
    EXPECT_EQ(dialogProperty("tradePacketSize").toInt(), 5);

    // 7. Runes link to the store.
    EXPECT_FALSE(marketItem("storeDeeplinkButton")->isVisible());
    clickCategory(12);
    ASSERT_TRUE(marketItem("storeDeeplinkButton")->isVisible());
    const int framesBefore = m_server.events("frame").size();
    clickMarketItem(QStringLiteral("storeDeeplinkButton"));
    // Pings may come between; the market's and the store's bodies keep their order.
    const auto marketAndStoreBodies = [&] {
        QStringList bodies;
        const QJsonArray frames = m_server.events("frame");
        for (int i = framesBefore; i < frames.size(); ++i)
            bodies << frames.at(i).toObject().value("body").toString();
        return bodies.filter(QRegularExpression("^f[4ab]"));
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return marketAndStoreBodies().size() >= 3; }, waitLimitMilliseconds()));
    EXPECT_EQ(marketAndStoreBodies(), (QStringList{"f4", "fa", "fb01040000"}));
    EXPECT_EQ(m_pMarket->dialogItem(), nullptr);
}

// The offer form filled by the keyboard in either order, then Create clicked: the amount field
// shows what goes to the server (with its group separators once the editing is over), or Create
// is disabled and says why.
TEST_F(MarketLiveViewTest, TheOfferFormSendsWhatItShowsWhateverTheOrder)
{
    struct TCase
    {
        const char* name;
        const char* kind;
        bool amountFirst;
        const char* amount;
        const char* price;
        bool pressReturn;
        const char* shownAmount;
        // The create body's amount and price, or empty when Create stays disabled.
        const char* sentAmountAndPrice;
        const char* reasonId;
    };
    const TCase cases[] = {
        {"one, amount first", "offerKindBuy", true, "1", "5", false, "1", "01000500000000000000", nullptr},
        {"one, price first", "offerKindBuy", false, "1", "6", true, "1", "01000600000000000000", nullptr},
        {"five digits, amount first", "offerKindBuy", true, "12345", "2", false, "12,345", "39300200000000000000",
         nullptr},
        {"five digits and Return, price first", "offerKindBuy", false, "12345", "3", true, "12,345",
         "39300300000000000000", nullptr},
        {"the maximum", "offerKindBuy", true, "64000", "1", false, "64,000", "00fa0100000000000000", nullptr},
        {"one above the maximum", "offerKindBuy", true, "64001", "2", true, "64,000", "00fa0200000000000000", nullptr},
        {"more than the gold pays", "offerKindBuy", true, "64000", "4", false, "64,000", "",
         "market_offer_blocked_too_many"},
        {"zero", "offerKindBuy", true, "0", "5", true, "0", "", "market_offer_blocked_amount"},
        {"no price", "offerKindBuy", true, "3", "", false, "3", "", "market_offer_blocked_price"},
        {"sell the stock, amount first", "offerKindSell", true, "7", "5", false, "7", "07000500000000000000", nullptr},
        {"sell above the stock", "offerKindSell", true, "9", "6", true, "7", "07000600000000000000", nullptr},
        {"sell three, price first", "offerKindSell", false, "3", "7", false, "3", "03000700000000000000", nullptr},
    };
    ASSERT_TRUE(waitForDialogProperty("canCreateNewOffer", true));
    clickCategory(CREATURE_PRODUCTS_CATEGORY);
    clickMarketItem(QStringLiteral("item140_0"));
    ASSERT_TRUE(serverSees({"f5038c00"}));
    const auto typeInto = [this](const char* field, const char* text) {
        clickMarketItem(QString::fromLatin1(field));
        QTest::keyClick(&window(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&window(), Qt::Key_Backspace);
        typeLatin1(QString::fromLatin1(text));
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        clickMarketItem(QString::fromLatin1(testCase.kind));
        if (testCase.amountFirst) {
            typeInto("offerAmount", testCase.amount);
            typeInto("offerPrice", testCase.price);
        } else {
            typeInto("offerPrice", testCase.price);
            typeInto("offerAmount", testCase.amount);
        }
        if (testCase.pressReturn)
            QTest::keyClick(&window(), Qt::Key_Return);
        QQuickItem* pAmount = marketItem("offerAmount");
        EXPECT_EQ(shownContentText(pAmount), QString::fromLatin1(testCase.shownAmount));
        const QString sent = QString::fromLatin1(testCase.sentAmountAndPrice);
        if (sent.isEmpty()) {
            EXPECT_FALSE(marketItem("createOfferButton")->isEnabled());
            EXPECT_EQ(shownText("offerBlockedReasonText").section(QLatin1Char(' '), 0, 1),
                      englishText(testCase.reasonId).section(QLatin1Char(' '), 0, 1));
            continue;
        }
        EXPECT_EQ(shownText("offerBlockedReasonText"), QString());
        const int framesBefore = m_server.events("frame").size();
        clickMarketItem(QStringLiteral("createOfferButton"));
        const QString kindByte = QString::fromLatin1(testCase.kind) == QLatin1String("offerKindSell") ? "01" : "00";
        const QString body = QStringLiteral("f6") + kindByte + QStringLiteral("8c00") + sent + QStringLiteral("00");
        ASSERT_TRUE(serverSees({body})) << body.toStdString();
        EXPECT_GT(m_server.events("frame").size(), framesBefore);
    }
    saveScreenshot(QStringLiteral("market"), QStringLiteral("offerform"));

    // The accept amount of the buyer's offer, typed and then Accept clicked: what it shows goes.
    clickMarketItem(QStringLiteral("buyOffersRow0"));
    const auto buyRows = offerRows("buyOffersModel");
    ASSERT_EQ(buyRows.size(), 1u);
    const int most = buyRows[0]->getMaximumAcceptAmount();
    ASSERT_GT(most, 2);
    const struct
    {
        const char* typed;
        int accepted;
    } accepts[] = {{"2", 2}, {"12345", most}, {"0", 1}};
    for (const auto& accept : accepts) {
        SCOPED_TRACE(accept.typed);
        typeInto("buyOffersAcceptAmount", accept.typed);
        EXPECT_EQ(shownContentText(marketItem("buyOffersAcceptAmount")), QString::number(accept.accepted));
        clickMarketItem(QStringLiteral("buyOffersActionButton"));
        ASSERT_TRUE(serverSees({acceptOfferHex(creatureProductOffers().buys.at(0), quint16(accept.accepted))}));
        // The server's word on the first comes over the market; it is read and closed.
        if (&accept != &accepts[0])
            continue;
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_pMarket->messageDialog().dialogItem() != nullptr; },
                                    waitLimitMilliseconds()));
        m_pMarket->messageDialog().onDialogReturnKeyPressed();
    }

    // Tab from the amount goes round the market's controls once, each drawing its focus.
    clickMarketItem(QStringLiteral("offerAmount"));
    QStringList visited;
    for (const TTabStop& stop : tabRound(true, 80)) {
        visited << stop.name;
        EXPECT_TRUE(stop.focusDrawn) << stop.name.toStdString();
    }
    // The reading order, from the amount round: the form, the buttons at the foot, the filters on
    // the left, the page tabs, the offers' amounts (Accept only for the chosen buyer), the form.
    EXPECT_EQ(visited,
              (QStringList{"offerPrice",
                           "anonymousOffer",
                           "createOfferButton",
                           "getCoinsButton",
                           "refreshButton",
                           "closeButton",
                           "categoryView",
                           "nameField",
                           "levelSwitch",
                           "vocationSwitch",
                           "oneHandSwitch",
                           "twoHandSwitch",
                           "depotOnlySwitch",
                           "itemView",
                           "offersTab",
                           "historyTab",
                           "ownOffersTab",
                           "buyOffersAcceptAmount",
                           "buyOffersActionButton",
                           "sellOffersAcceptAmount",
                           "offerKindBuy",
                           "offerKindSell",
                           "offerAmount"}));
}

// The keyboard alone, from the market's opening: Tab to the category list, the arrows to the
// creature products and a key to pick them, Tab to the item list, the arrows to the pelts and a key
// to pick them, the amount and the price typed, Tab to Create and Return: the offer goes out.
TEST_F(MarketLiveViewTest, AnOfferIsMadeFromTheKeyboardAlone)
{
    struct TCase
    {
        const char* name;
        Qt::Key pickKey;
        const char* amount;
        const char* price;
        // The create body's amount and price.
        const char* sentAmountAndPrice;
    };
    const TCase cases[] = {
        {"Return picks", Qt::Key_Return, "2", "17", "02001100000000000000"},
        {"Space picks", Qt::Key_Space, "4", "9", "04000900000000000000"},
    };
    ASSERT_TRUE(waitForDialogProperty("canCreateNewOffer", true));
    const auto hasKeyboard = [this](const char* name) {
        QQuickItem* pItem = marketItem(QString::fromLatin1(name));
        return pItem != nullptr && pItem->hasActiveFocus();
    };
    // Tab until the control has the keyboard; false when it never gets it.
    const auto tabTo = [&](const char* name) {
        for (int press = 0; press < 80 && !hasKeyboard(name); ++press)
            QTest::keyClick(&window(), Qt::Key_Tab);
        return hasKeyboard(name);
    };
    // The arrows from the top until the list's keyboard row is the named one.
    const auto arrowTo = [&](const char* list, const QString& row) {
        QQuickItem* pList = marketItem(QString::fromLatin1(list));
        QTest::keyClick(&window(), Qt::Key_Home);
        for (int press = 0; press < 200; ++press) {
            auto* pCurrent = pList->property("currentItem").value<QQuickItem*>();
            if (pCurrent != nullptr && pCurrent->objectName() == row)
                return true;
            QTest::keyClick(&window(), Qt::Key_Down);
        }
        return false;
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        ASSERT_TRUE(tabTo("categoryView"));
        ASSERT_TRUE(arrowTo("categoryView", QStringLiteral("category%1").arg(CREATURE_PRODUCTS_CATEGORY)));
        QTest::keyClick(&window(), testCase.pickKey);
        ASSERT_TRUE(tabTo("itemView"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return marketItem(QStringLiteral("item140_0")) != nullptr; },
                                    waitLimitMilliseconds()));
        ASSERT_TRUE(arrowTo("itemView", QStringLiteral("item140_0")));
        saveScreenshot(QStringLiteral("market"), QStringLiteral("keyboard-item-list"));
        QTest::keyClick(&window(), testCase.pickKey);
        ASSERT_TRUE(serverSees({"f5038c00"}));
        EXPECT_EQ(dialogProperty("selectedAppearanceTypeID").toInt(), 140);
        ASSERT_TRUE(tabTo("offerAmount"));
        QTest::keyClick(&window(), Qt::Key_A, Qt::ControlModifier);
        typeLatin1(QString::fromLatin1(testCase.amount));
        QTest::keyClick(&window(), Qt::Key_Tab);
        ASSERT_TRUE(hasKeyboard("offerPrice"));
        QTest::keyClick(&window(), Qt::Key_A, Qt::ControlModifier);
        typeLatin1(QString::fromLatin1(testCase.price));
        ASSERT_TRUE(tabTo("createOfferButton"));
        const QString body = QStringLiteral("f6008c00") + QString::fromLatin1(testCase.sentAmountAndPrice) + "00";
        QTest::keyClick(&window(), Qt::Key_Return);
        ASSERT_TRUE(serverSees({body})) << body.toStdString();
    }
}

}  // namespace marketlive_view_test
