// Both trade widgets against the fake game server: the server's offers open the real views in
// the real sidebars, and the clicks on them reach the server as its bytes.
#include "tradelivefixture.h"

#include "config/sidebaroptions.h"
#include "game/characterconfigurationmanager.h"
#include "game/playerdata.h"
#include "gameactions/gameactioncontext.h"
#include "gameactions/objectactions.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/contextmenu/contextmenuentryitem.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"
#include "gamewindow/npctrade/npctradecontroller.h"
#include "gamewindow/playertrade/playertradecontroller.h"
#include "input/eventfiltermanager.h"
#include "main/testwaits.h"
#include "shared/clock/clockservice.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

namespace marok::gamewindow::test {
namespace tradelive_view_test {

using namespace marok::test::tradebodies;
using marok::test::waitLimitMilliseconds;

// Runs one session through both widgets, and the steps depend on their order. The close button of
// step 4 sends the 7c that the server answers with the player trade of step 5, so that trade never
// opens if the NPC trade stays open. Options changed on the way stay changed: the shopping bags of
// step 2 and the waived warning of step 3 still hold in the steps after them.
TEST_F(TradeLiveViewTest, FromTheNpcsOfferThroughBothTradesToTheirClose)
{
    // 1. The offer opens the widget with what Dara sells, by name, in gold.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pWidgets->serverWidget(SERVER_WIDGET_NPC_TRADE) != nullptr; },
                                waitLimitMilliseconds()));
    auto& npcTrade = *qobject_cast<TNPCTradeController*>(m_pWidgets->serverWidget(SERVER_WIDGET_NPC_TRADE));
    // The 1,500 is the sum of the two scripted balances, 1,000 and 500. They arrive as frames of
    // their own, so the widget may exist before its total is complete, and the amounts below
    // depend on that total.
    ASSERT_TRUE(QTest::qWaitFor([&] { return npcTrade.getTotalBalance().startsWith(QStringLiteral("1,500")); },
                                waitLimitMilliseconds()));
    // The row's object name ends in the good's type, here 130 for the helm, so rows are found by
    // type and not by their place in the list.
    QQuickItem* pHelmRow = waitForItem(npcTrade, QStringLiteral("npcTradeGood_130"));
    ASSERT_NE(pHelmRow, nullptr);
    // The reference is kept through the switch to selling and back: the same model is filled anew
    // for each direction.
    auto& goods = *qobject_cast<QAbstractItemModel*>(npcTrade.getTraderInventoryModel());
    // The pelt is missing because its price for buying is 0; the flask and the helm remain, sorted
    // by name.
    ASSERT_EQ(goods.rowCount(), 2);
    // The numbers are item data roles: 262 gives the good's name and 261 the most of it that can
    // be traded now. Both lie above Qt::UserRole, which is 256.
    EXPECT_EQ(goods.index(0, 0).data(262).toString(), QStringLiteral("Glass Flask"));
    EXPECT_EQ(goods.index(1, 0).data(262).toString(), QStringLiteral("Iron Helm"));
    EXPECT_EQ(npcTrade.getCurrencyName(), QStringLiteral("Copper Piece"));
    EXPECT_EQ(npcTrade.getCurrencyTypeId(), GOLD_COIN);
    // One word for the currency, above the goods and beside the price.
    const auto shownText = [&npcTrade](const char* objectName) {
        return findItem(npcTrade.getWidgetQuickItem(), QString::fromLatin1(objectName))->property("text").toString();
    };
    EXPECT_EQ(shownText("npcTradeCurrencyName"), shownText("npcTradePriceUnit"));

    // 2. The helm: one preselected, 28 at most, 27 in shopping bags; 21 in bags cost 1,090.
    click(pHelmRow);
    EXPECT_EQ(npcTrade.getAmountPreselected(), 1);
    // Capacity sets this limit: 100,000 free over 3,500 for each helm gives 28. The money would
    // reach further, to 1,500 / 50 = 30.
    EXPECT_EQ(goods.index(1, 0).data(261).toInt(), 28);
    // The options are fetched as a copy, so the change counts only once the copy is set again.
    auto options = liveOptions()->getNpcTradeOptions();
    options.purchaseShoppingBagWhenBuying = true;
    liveOptions()->setNpcTradeOptions(options);
    // With bags the limit falls from 28 to 27. Money is not the cause: 28 helms at 50 come to
    // 1,400, and the 40 that bags add to the price below would still leave it under 1,500.
    ASSERT_TRUE(QTest::qWaitFor([&] { return goods.index(1, 0).data(261).toInt() == 27; }));
    QQuickItem* pAmount = findItem(npcTrade.getWidgetQuickItem(), QStringLiteral("npcTradeAmountField"));
    ASSERT_NE(pAmount, nullptr);
    pAmount->setProperty("text", QStringLiteral("21"));
    // Setting the text from code does not emit editingFinished, which a TextInput gives on Return
    // or on losing focus, so it is raised by hand. The next test types with real keys instead.
    QMetaObject::invokeMethod(pAmount, "editingFinished");
    // 21 helms at 50 are 1,050; the bags make up the other 40.
    EXPECT_TRUE(npcTrade.getBuyOrSellPrice().startsWith(QStringLiteral("1,090")));
    click(findItem(npcTrade.getWidgetQuickItem(), QStringLiteral("npcTradeOkButton")));
    // Low bytes come first: 8200 is type 130 and 1500 is the amount 21. The last byte is 01 with
    // shopping bags on; the purchases without bags in the next test end in 00.
    ASSERT_TRUE(serverSees({"7a82000015000001"}));

    // 3. Selling lists the pelts first; all 300 are preselected, and OK asks first.
    click(findItem(npcTrade.getWidgetQuickItem(), QStringLiteral("npcTradeSellButton")));
    QQuickItem* pPeltRow = waitForItem(npcTrade, QStringLiteral("npcTradeGood_140"));
    ASSERT_NE(pPeltRow, nullptr);
    // The flask is absent here, as Dara pays 0 for it. The helm is listed although the scripted
    // goods of the player hold only pelts.
    EXPECT_EQ(goods.index(0, 0).data(262).toString(), QStringLiteral("Beast Pelt"));
    EXPECT_EQ(goods.index(1, 0).data(262).toString(), QStringLiteral("Iron Helm"));
    click(pPeltRow);
    EXPECT_EQ(npcTrade.getAmountPreselected(), 300);
    // Counted before Ok is clicked, so that the comparison after the answer also catches a frame
    // sent while the warning was still open.
    const int framesBeforeWarning = framesSeen();
    click(findItem(npcTrade.getWidgetQuickItem(), QStringLiteral("npcTradeOkButton")));
    QQuickItem* pWarning = npcTrade.largeTradeWarning().dialogItem();
    ASSERT_NE(pWarning, nullptr);
    ASSERT_TRUE(pWarning->isVisible());
    saveScreenshot(QStringLiteral("npctrade"), QStringLiteral("tradelive_warning"));
    pWarning->setProperty("checkBoxIsChecked", true);
    // The answer goes straight to the dialog's handler instead of through a click on its button.
    // YES sends the held sale, and the ticked box is what sets allowLargeTradesWithoutWarning,
    // checked below.
    npcTrade.largeTradeWarning().onDialogButtonClicked(int(TMessageDialogButton::YES), true);
    // 8c00 is type 140 and 2c01 is 300, low byte first (0x012c), so an amount above 255 fills both
    // of its bytes.
    ASSERT_TRUE(serverSees({"7b8c00002c0101"}));
    EXPECT_EQ(framesSeen(), framesBeforeWarning + 1) << "nothing went before the answer";
    EXPECT_TRUE(liveOptions()->getNpcTradeOptions().allowLargeTradesWithoutWarning);
    click(findItem(npcTrade.getWidgetQuickItem(), QStringLiteral("npcTradeOkButton")));
    // The second sale is told apart by the count of frames, since its body would be the same as
    // that of the first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return framesSeen() == framesBeforeWarning + 2; }, waitLimitMilliseconds()))
        << "the next 300 go at once";

    // 4. A look at the flask, then the close button.
    click(findItem(npcTrade.getWidgetQuickItem(), QStringLiteral("npcTradeBuyButton")));
    QQuickItem* pFlaskRow = waitForItem(npcTrade, QStringLiteral("npcTradeGood_110"));
    ASSERT_NE(pFlaskRow, nullptr);
    click(pFlaskRow, Qt::RightButton);
    // Entry 0 of the good's menu is the look.
    chooseMenuEntry(0);
    // 6e00 is type 110, the flask, and the closing 02 is the liquid given for it in Dara's offer.
    ASSERT_TRUE(serverSees({"796e0002"}));
    saveScreenshot(QStringLiteral("npctrade"), QStringLiteral("tradelive_npc"));
    click(findItem(npcTrade.getWidgetQuickItem(), QStringLiteral("sidebarWidgetCloseButton")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pWidgets->serverWidget(SERVER_WIDGET_NPC_TRADE) == nullptr; }));
    ASSERT_TRUE(serverSees({"7c"}));

    // 5. Ayla's two objects and Bob's four.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The widget is looked up anew on each try. The two sides come in separate frames, so
            // the widget can exist while Bob's side is still empty; only his four objects show
            // that both have arrived.
            auto* pWidget = qobject_cast<TPlayerTradeController*>(m_pWidgets->serverWidget(SERVER_WIDGET_PLAYER_TRADE));
            return pWidget != nullptr && pWidget->getCounterOffer().size() == 4;
        },
        waitLimitMilliseconds()));
    auto& playerTrade = *qobject_cast<TPlayerTradeController*>(m_pWidgets->serverWidget(SERVER_WIDGET_PLAYER_TRADE));
    EXPECT_EQ(playerTrade.getOwnOffer().size(), 2);
    // Side 0 is the player's own offer and side 1 the partner's; the slot names and the look frame
    // below use the same numbers.
    EXPECT_EQ(findItem(playerTrade.getWidgetQuickItem(), QStringLiteral("playerTradeName_0"))->property("text"),
              QStringLiteral("Ayla"));
    EXPECT_EQ(findItem(playerTrade.getWidgetQuickItem(), QStringLiteral("playerTradeName_1"))->property("text"),
              QStringLiteral("Bob"));
    saveScreenshot(QStringLiteral("npctrade"), QStringLiteral("tradelive_player"));
    click(findItem(playerTrade.getWidgetQuickItem(), QStringLiteral("playerTradeAcceptButton")));
    click(findItem(playerTrade.getWidgetQuickItem(), QStringLiteral("playerTradeSlot_1_3")));
    // 7f is the acceptance. In 7e0103 the 01 is the side and the 03 the slot, matching
    // playerTradeSlot_1_3.
    ASSERT_TRUE(serverSees({"7f", "7e0103"}));
    const int framesBeforeBadSlot = framesSeen();
    // Bob's four objects fill slots 0 to 3, so 4 is the first slot past the end.
    playerTrade.lookCounterOfferTradeSide(4);

    std::vector<std::shared_ptr<gameactions::IGameAction>> published;
    // An inspection leaves the widgets as a published game action and not as a frame, so it is
    // collected here. With playerTrade as the context object, Qt drops the connection when that
    // controller is destroyed.
    QObject::connect(m_pWidgets.get(), &TSidebarWidgetsManager::publishGameAction, &playerTrade,
                     [&published](std::shared_ptr<gameactions::IGameAction> pAction) { published.push_back(pAction); });
    click(findItem(playerTrade.getWidgetQuickItem(), QStringLiteral("playerTradeSlot_1_3")), Qt::RightButton);
    ASSERT_EQ(contextMenuControllerInstance->entries().size(), 2);
    EXPECT_EQ(qobject_cast<TContextMenuEntryItem*>(contextMenuControllerInstance->entries().at(0))->text(),
              englishText("context_look"));
    EXPECT_EQ(qobject_cast<TContextMenuEntryItem*>(contextMenuControllerInstance->entries().at(1))->text(),
              englishText("context_inspect_object"));
    chooseMenuEntry(1);
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published[0]->getType(), gameactions::TGameActionInspectObject::TYPE_ID);
    const auto pContext = std::dynamic_pointer_cast<gameactions::TLocationPlayerTradeGameActionContext>(
        std::static_pointer_cast<gameactions::TGameActionInspectObject>(published[0])->getContext());
    // The cast gives null for a context of any other kind, so this also checks that the action
    // refers to a player trade before side and slot are read.
    ASSERT_NE(pContext, nullptr);
    EXPECT_EQ(pContext->side(), 1);
    EXPECT_EQ(pContext->slot(), 3);
    EXPECT_EQ(framesSeen(), framesBeforeBadSlot) << "slot 4 and the inspection send nothing";

    click(findItem(playerTrade.getWidgetQuickItem(), QStringLiteral("sidebarWidgetCloseButton")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pWidgets->serverWidget(SERVER_WIDGET_PLAYER_TRADE) == nullptr; }));
    ASSERT_TRUE(serverSees({"80"}));
}

// The amount field typed into with real keys, then Ok clicked: the field shows the amount that
// is bought, and a number the trade cannot take turns into the one it can at once.
TEST_F(TradeLiveViewTest, TheAmountFieldShowsWhatOkTrades)
{
    // One row of typing. The field is either appended to or overwritten, and bought is both the
    // amount the controller must hold and the one in the frame; 0 means that Ok must be disabled
    // and nothing is sent. The rows share one widget and run in order: "a digit after the maximum"
    // needs the 28 left by the row before it, so that 9 makes 289 and falls back to 28. From a
    // field showing 1 it would make 19, a valid amount.
    struct TCase
    {
        const char* name;
        bool selectHelm;
        bool appendAtTheEnd;
        const char* typed;
        bool pressReturn;
        const char* shown;
        int bought;
    };
    // Dara sells at most 28 helms to Ayla.
    const TCase cases[] = {
        {"one", true, false, "1", false, "1", 1},
        {"one and Return", true, false, "1", true, "1", 1},
        {"five digits", true, false, "12345", false, "28", 28},
        {"five digits and Return", true, false, "12345", true, "28", 28},
        {"the maximum", true, false, "28", false, "28", 28},
        {"the maximum and Return", true, false, "28", true, "28", 28},
        {"one above the maximum", true, false, "29", false, "28", 28},
        {"one above the maximum and Return", true, false, "29", true, "28", 28},
        {"a digit after the maximum", true, true, "9", false, "28", 28},
        {"zero", true, false, "0", false, "0", 0},
        {"zero and Return", true, false, "0", true, "0", 0},
        {"nothing chosen", false, true, "5", false, "0", 0},
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pWidgets->serverWidget(SERVER_WIDGET_NPC_TRADE) != nullptr; },
                                waitLimitMilliseconds()));
    auto& npcTrade = *qobject_cast<TNPCTradeController*>(m_pWidgets->serverWidget(SERVER_WIDGET_NPC_TRADE));
    QQuickItem* pHelmRow = waitForItem(npcTrade, QStringLiteral("npcTradeGood_130"));
    ASSERT_NE(pHelmRow, nullptr);
    QQuickItem* pAmount = findItem(npcTrade.getWidgetQuickItem(), QStringLiteral("npcTradeAmountField"));
    QQuickItem* pOk = findItem(npcTrade.getWidgetQuickItem(), QStringLiteral("npcTradeOkButton"));
    ASSERT_TRUE(pAmount != nullptr && pOk != nullptr);
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Type 0 matches none of Dara's goods, which leaves the trade without a chosen good.
        if (testCase.selectHelm)
            click(pHelmRow);
        else
            npcTrade.traderObjectSelected(0, 0);
        click(pAmount);
        if (testCase.appendAtTheEnd) {
            QTest::keyClick(&window(), Qt::Key_End);
            click(pAmount);
            QTest::keyClick(&window(), Qt::Key_End);
        } else {
            // Everything is selected, so the first typed digit replaces the old amount.
            QTest::keyClick(&window(), Qt::Key_A, Qt::ControlModifier);
        }
        for (const char* pKey = testCase.typed; *pKey != '\0'; ++pKey)
            QTest::keyClick(&window(), *pKey);
        if (testCase.pressReturn)
            QTest::keyClick(&window(), Qt::Key_Return);
        // Read without waiting: field, controller and button must agree as soon as the last key is
        // handled, with or without Return.
        EXPECT_EQ(pAmount->property("text").toString(), QString::fromLatin1(testCase.shown));
        EXPECT_EQ(npcTrade.getAmountPreselected(), testCase.bought);
        EXPECT_EQ(pOk->isEnabled(), testCase.bought > 0);
        if (testCase.bought == 0)
            continue;
        // Several rows buy 28 and send equal bodies, so only frames after this count may answer
        // for this row.
        const int framesBefore = framesSeen();
        click(pOk);
        // The amount becomes two hex digits, 28 giving 1c and the body 7a8200001c000000. This form
        // holds up to 255, as the amount's high byte is among the fixed zeros. The zeros come in
        // through %2 because QString::arg would read %1 followed by a zero as the marker %10.
        const QString body =
            QStringLiteral("7a820000%1%2").arg(testCase.bought, 2, 16, QLatin1Char('0')).arg(QStringLiteral("000000"));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const QJsonArray frames = m_server.events("frame");
                for (int i = framesBefore; i < frames.size(); ++i) {
                    // Other frames are passed over, but the first purchase decides: a wrong one is
                    // not hidden by a right one after it.
                    if (frames.at(i).toObject().value("body").toString().startsWith(QStringLiteral("7a")))
                        return frames.at(i).toObject().value("body").toString() == body;
                }
                return false;
            },
            waitLimitMilliseconds()))
            << body.toStdString() << QJsonDocument(m_server.events("frame")).toJson().constData();
    }
}

// Any field of the widget that gets the keyboard takes the widget's keyboard focus, as the name
// filter does, so that the hotkeys keep to the rule of a focused field; Tab then goes round the
// widget's controls, each drawing its focus, and comes back to the field.
TEST_F(TradeLiveViewTest, TheAmountFieldTakesTheKeyboardAndTabGoesRoundTheWidget)
{
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pWidgets->serverWidget(SERVER_WIDGET_NPC_TRADE) != nullptr; },
                                waitLimitMilliseconds()));
    auto& npcTrade = *qobject_cast<TNPCTradeController*>(m_pWidgets->serverWidget(SERVER_WIDGET_NPC_TRADE));
    QQuickItem* pHelmRow = waitForItem(npcTrade, QStringLiteral("npcTradeGood_130"));
    ASSERT_NE(pHelmRow, nullptr);
    click(pHelmRow);
    // The click on the row may have given the widget the focus already. Letting it go first makes
    // the check below depend on the amount field alone.
    npcTrade.releaseFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !npcTrade.hasFocus(); }, waitLimitMilliseconds()));
    click(findItem(npcTrade.getWidgetQuickItem(), QStringLiteral("npcTradeAmountField")));
    EXPECT_TRUE(npcTrade.hasFocus()) << "the amount field took the keyboard for its widget";

    QStringList visited;
    for (const TTabStop& stop : tabRound()) {
        visited << stop.name;
        EXPECT_TRUE(stop.focusDrawn) << stop.name.toStdString();
        // Looking the stop up inside this widget shows that Tab did not wander into another one.
        EXPECT_TRUE(findItem(npcTrade.getWidgetQuickItem(), stop.name) != nullptr) << stop.name.toStdString();
    }
    // last() below needs a list that is not empty.
    ASSERT_FALSE(visited.isEmpty());
    EXPECT_EQ(visited.last(), QStringLiteral("npcTradeAmountField")) << visited.join(' ').toStdString();
    // The first place of the field is also the last one, so the round closes on its first return
    // to it.
    EXPECT_EQ(visited.indexOf(QStringLiteral("npcTradeAmountField")), visited.size() - 1) << "each once";
    // The loop below, which presses Tab until the slider has the focus, relies on the slider being
    // part of this round.
    for (const char* control : {"npcTradeAmountSlider", "npcTradeOkButton", "npcTradeBuyButton", "npcTradeSellButton"})
        EXPECT_EQ(visited.count(QString::fromLatin1(control)), 1) << control;
    // The slider, reached by Tab, takes the arrow keys.
    while (!findItem(npcTrade.getWidgetQuickItem(), QStringLiteral("npcTradeAmountSlider"))->hasActiveFocus())
        QTest::keyClick(&window(), Qt::Key_Tab);
    const int before = npcTrade.getAmountPreselected();
    // The chosen helm starts at 1 of at most 28, so there is room for a step to the right; at the
    // maximum the amount could not grow.
    QTest::keyClick(&window(), Qt::Key_Right);
    EXPECT_EQ(npcTrade.getAmountPreselected(), before + 1);
    EXPECT_EQ(findItem(npcTrade.getWidgetQuickItem(), QStringLiteral("npcTradeAmountField"))->property("text"),
              QString::number(before + 1));
    saveScreenshot(QStringLiteral("npctrade"), QStringLiteral("tab_slider"));
}

}  // namespace tradelive_view_test

}  // namespace marok::gamewindow::test
