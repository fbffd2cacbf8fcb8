// Every widget the manager opens, with its real view in the real sidebars of a window: it shows
// its caption, and a click on its close button reaches the manager, which closes it once the
// event loop turns. The widgets the server opens come up on their handlers' requests.
#include "kitappearances.h"
#include "widgetsmanagerfixture.h"

#include "appearances/animationinfo.h"
#include "appearances/appearanceinstancefactory.h"
#include "appearances/cumulativeobjectappearanceinstance.h"
#include "appearances/liquidobjectappearanceinstance.h"
#include "config/sidebaroptions.h"
#include "container/containerprotocolmessagehandler.h"
#include "container/containerstorage.h"
#include "game/playerdata.h"
#include "gameactions/interfaceactions.h"
#include "gamewindow/battlelist/battlelistcontroller.h"
#include "gamewindow/battlelist/battlelistcontrollerstorage.h"
#include "gamewindow/npctrade/npctradecontroller.h"
#include "gamewindow/playertrade/playertradecontroller.h"
#include "main/casenames.h"
#include "protobuf/protocol/gameclient_trade.pb.h"
#include "trade/npctradeprotocolmessagehandler.h"
#include "trade/npctradestorage.h"
#include "trade/playertradeprotocolmessagehandler.h"
#include "trade/playertradestorage.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

namespace marok::gamewindow::test {

namespace widgetviews_test {

struct TViewCase
{
    // Also becomes part of the screenshot's file name, so it should stay unique and plain.
    std::string name;
    EWidgetType type;
    // The id of the text, not the text itself; the test translates it when it runs.
    const char* captionId;
};

// Each row becomes one test of its own. Battle lists and containers are not here because they open
// as instances through other actions; a test further down covers them.
const TViewCase VIEW_CASES[] = {
    {"Skills", WIDGET_SKILLS, "skills_caption"},
    {"Vip", WIDGET_VIP, "vip_caption"},
    {"UnjustifiedPoints", WIDGET_UNJUSTIFIED_POINTS, "unjustified_caption"},
    {"Prey", WIDGET_PREY, "prey_caption"},
    {"SpellList", WIDGET_SPELL_LIST, "spelllist_caption"},
    {"QuestTracker", WIDGET_QUEST_TRACKER, "quest_tracker_caption"},
    {"BestiaryTracker", WIDGET_BESTIARY_TRACKER, "bestiary_tracker_caption"},
    {"BossTracker", WIDGET_BOSS_TRACKER, "bosstracker_caption"},
    {"LootTracker", WIDGET_LOOT_TRACKER, "loottracker_caption"},
    {"ProgressAnalyser", WIDGET_PROGRESS_ANALYSER, "progress_caption"},
    {"LootAnalyser", WIDGET_LOOT_ANALYSER, "loot_caption"},
    {"WasteAnalyser", WIDGET_WASTE_ANALYSER, "waste_caption"},
    {"ImpactAnalyser", WIDGET_IMPACT_ANALYSER, "impact_caption"},
    {"DamageInputAnalyser", WIDGET_DAMAGE_INPUT_ANALYSER, "damageinput_caption_short"},
    {"HuntingSessionAnalyser", WIDGET_HUNTING_SESSION_ANALYSER, "huntinganalyser_caption"},
    {"AnalyticsSelector", WIDGET_ANALYTICS_SELECTOR, "analytics_selector_caption"},
    {"TournamentLeaderboard", WIDGET_TOURNAMENT_LEADERBOARD, "tournament_widget_caption_ownrank"},
    {"PartyHuntAnalyser", WIDGET_PARTY_HUNT_ANALYSER, "partyhunt_caption"},
    {"ImbuementTracker", WIDGET_IMBUEMENT_TRACKER, "imbuement_tracker_widget_caption"},
};

void clickCentreOf(QQuickWindow& window, QQuickItem* pItem)
{
    // mapToScene() turns the item's own centre into window coordinates, which the click needs. An
    // item of 20 by 10 whose corner is at (100, 50) in the window is clicked at (110, 55).
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier,
                      pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint());
}

}  // namespace widgetviews_test

// Joins the fixture to the case parameter, so the same steps run for each kind in the table.
class WidgetView
    : public WidgetsManagerTest
    , public ::testing::WithParamInterface<widgetviews_test::TViewCase>
{
protected:
    // Widgets whose rows show marks (the prey widget's) draw them from the graphics resources.
    void SetUp() override
    {
        // The base comes first because the image providers are registered on its engine and the
        // sprites need its window. Both are in place before a test body opens its first widget.
        WidgetsManagerTest::SetUp();
        provideWidgetImages();
    }
};

TEST_P(WidgetView, ShowsItsCaptionAndItsCloseButtonClosesIt)
{
    const widgetviews_test::TViewCase& viewCase = GetParam();
    TSidebarWidgetsManager& widgets = createWidgetsManager();
    // Some kinds open only with premium time or on a tournament world. Granting both to every case
    // lets one test body serve the whole table.
    letEveryKindOpen();
    m_pSession->onMessageAtEndOfLoginRampUpReceived();

    toggle(viewCase.type);

    TSidebarWidgetControllerBase* pWidget = widgets.openWidget(viewCase.type);
    // Asserted and not just expected, since the lines below use the pointer.
    ASSERT_NE(pWidget, nullptr);
    ASSERT_TRUE(pWidget->getWidgetQuickItem()->isVisible());
    EXPECT_EQ(captionOf(*pWidget), englishText(viewCase.captionId));
    QQuickItem* pCaption = findItem(pWidget->getWidgetQuickItem(), QStringLiteral("sidebarWidgetCaptionText"));
    ASSERT_NE(pCaption, nullptr);
    // The text compared above stays complete even when the view shortens it on screen, so only
    // this property reveals a caption that does not fit.
    EXPECT_FALSE(pCaption->property("truncated").toBool())
        << "the caption is cut at the sidebar's default width, " << pCaption->width() << " px";
    saveScreenshot(QStringLiteral("widgets"), QString::fromStdString("widget_" + viewCase.name));

    // Must exist before the click, because the click may already deliver the signal.
    QSignalSpy hidden(&widgets, &TSidebarWidgetsManager::widgetHidden);
    QQuickItem* pCloseButton = findItem(pWidget->getWidgetQuickItem(), QStringLiteral("sidebarWidgetCloseButton"));
    ASSERT_NE(pCloseButton, nullptr);
    widgetviews_test::clickCentreOf(window(), pCloseButton);
    // The count is looked at first: if the close has already run, wait() would wait for a second
    // signal and fail on its timeout.
    ASSERT_TRUE(hidden.count() == 1 || hidden.wait());
    EXPECT_EQ(widgets.openWidget(viewCase.type), nullptr);
}

INSTANTIATE_TEST_SUITE_P(EveryToggledKind, WidgetView, ::testing::ValuesIn(widgetviews_test::VIEW_CASES),
                         marok::test::TCaseNameMember());

using ServerOpenedWidgetView = WidgetsManagerTest;

// Covers the widgets that toggles do not open: three on signals of the session's handlers, a
// battle list and a container on actions sent to the router.
TEST_F(ServerOpenedWidgetView, TradesDepotSearchBattleListAndContainerShowTheirCaptions)
{
    TSidebarWidgetsManager& widgets = createWidgetsManager();
    m_pManager->openAdditionalSidebar(QStringLiteral("right"));
    m_pSession->onMessageAtEndOfLoginRampUpReceived();
    // The container has to be in the session's storage before the action below asks for its
    // window; adding it does not open one.
    addContainer(2, QStringLiteral("brown bag"));

    Q_EMIT m_pSession->getNPCTradeProtocolMessageHandler()->requestOpenNPCTradeWidget();
    Q_EMIT m_pSession->getPlayerTradeProtocolMessageHandler()->requestOpenPlayerTradeWidget();
    Q_EMIT m_pSession->getContainerProtocolMessageHandler()->requestOpenDepotSearchWidget();
    m_pRouter->handleGameAction(
        std::make_shared<gameactions::TGameActionOpenSecondaryBattleListInSpecificSidebar>(1, 254));
    // The first number is the sidebar and the second the container's id, as the checks on
    // openWidget(2) and its parent sidebar show.
    m_pRouter->handleGameAction(std::make_shared<gameactions::TGameActionOpenContainerInSpecificSidebar>(1, 2));
    // The container window announces its caption once the event loop turns.
    QTest::qWait(0);

    ASSERT_NE(widgets.serverWidget(SERVER_WIDGET_NPC_TRADE), nullptr);
    ASSERT_NE(widgets.serverWidget(SERVER_WIDGET_PLAYER_TRADE), nullptr);
    ASSERT_NE(widgets.serverWidget(SERVER_WIDGET_DEPOT_SEARCH), nullptr);
    // Battle lists and containers are looked up in their own storages, not through serverWidget(),
    // because several of each can be open.
    ASSERT_NE(m_pBattleLists->primaryBattleList(), nullptr);
    ASSERT_NE(m_pContainers->openWidget(2), nullptr);
    EXPECT_EQ(captionOf(*widgets.serverWidget(SERVER_WIDGET_NPC_TRADE)), englishText("npc_trade_caption"));
    EXPECT_EQ(captionOf(*widgets.serverWidget(SERVER_WIDGET_PLAYER_TRADE)), englishText("player_trade_caption"));
    EXPECT_EQ(captionOf(*widgets.serverWidget(SERVER_WIDGET_DEPOT_SEARCH)), englishText("depot_search_widget_caption"));
    EXPECT_EQ(captionOf(*m_pBattleLists->primaryBattleList()), englishText("battlelist_caption"));
    // The window shows the container's caption: its name with capital initials.
    EXPECT_EQ(captionOf(*m_pContainers->openWidget(2)), QStringLiteral("Brown Bag"));
    EXPECT_EQ(m_pContainers->openWidget(2)->getParentSidebarId(), 1);
    saveScreenshot(QStringLiteral("widgets"), QStringLiteral("server_opened_widgets"));

    // The checks follow without a turn of the event loop, so these requests must close their
    // widgets at once, unlike a click on the close button.
    Q_EMIT m_pSession->getNPCTradeProtocolMessageHandler()->requestCloseNPCTradeWidget();
    Q_EMIT m_pSession->getPlayerTradeProtocolMessageHandler()->requestClosePlayerTradeWidget();
    Q_EMIT m_pSession->getContainerProtocolMessageHandler()->requestCloseDepotSearchWidget();
    // No close request is sent for the container: its leaving the storage is what closes the
    // window.
    m_pSession->getContainerStorage()->removeContainer(2);
    EXPECT_EQ(widgets.serverWidget(SERVER_WIDGET_NPC_TRADE), nullptr);
    EXPECT_EQ(widgets.serverWidget(SERVER_WIDGET_PLAYER_TRADE), nullptr);
    EXPECT_EQ(widgets.serverWidget(SERVER_WIDGET_DEPOT_SEARCH), nullptr);
    EXPECT_EQ(m_pContainers->openWidget(2), nullptr);
}

using NPCTradeView = WidgetsManagerTest;

// Dara sells a helm and a flask of liquid 2 and buys the helm and pelts; the character has 1,500
// gold, room for 100,000 and 300 pelts.
TEST_F(NPCTradeView, AnOfferShowsTheGoodsAndOkBuysTheChosenAmountInShoppingBags)
{
    constexpr quint16 FLASK = 110;
    constexpr quint16 HELM = 130;
    constexpr quint16 PELT = 140;
    // The type ids above mean something only once the kit's appearances are loaded, so this comes
    // before the factory makes any object.
    marok::test::appearances::loadKitAppearances(*m_services.pAppearancesManager);
    TSidebarWidgetsManager& widgets = createWidgetsManager();
    m_pSession->onMessageAtEndOfLoginRampUpReceived();
    const auto pPlayer = m_pSession->getPlayerData();
    // Bank and inventory gold count together: 1000 + 500 gives the balance of 1,500 checked below.
    pPlayer->setBankGoldBalance(1000);
    pPlayer->setInventoryGoldBalance(500);
    pPlayer->setFreeCapacity(100000);
    const auto& factory = *m_services.pAppearanceInstanceFactory;
    const appearances::TAnimationInfo start{};
    const auto pStorage = m_pSession->getNPCTradeStorage();
    std::vector<trade::TNPCTradeOffer> offers;
    // The numbers are what the NPC pays, what it charges and the weight. Zero in one of the two
    // prices means that direction is not traded: the flask below is only sold to the player and
    // the pelt only bought.
    offers.emplace_back(factory.createObject(HELM, {}, start), QStringLiteral("Iron Helm"), 20, 50, 3500);
    offers.emplace_back(factory.createLiquidObject(FLASK, appearances::ELiquidType(2), start),
                        QStringLiteral("Glass Flask"), 0, 5, 0);
    offers.emplace_back(factory.createCumulativeObject(PELT, 1, start), QStringLiteral("Beast Pelt"), 12, 0, 100);
    pStorage->setTraderOffers(QStringLiteral("Dara"), offers);
    // The helm is not among the player's goods, though the NPC would buy it; the selling list
    // further down still has a row for it.
    pStorage->setPlayerGoods({{PELT, 300}});
    const auto pHandler = m_pSession->getNPCTradeProtocolMessageHandler();
    Q_EMIT pHandler->requestOpenNPCTradeWidget();

    auto* pWidget = qobject_cast<TNPCTradeController*>(widgets.serverWidget(SERVER_WIDGET_NPC_TRADE));
    ASSERT_NE(pWidget, nullptr);
    QQuickItem* pItem = pWidget->getWidgetQuickItem();
    QQuickItem* pHelmRow = nullptr;
    // The view creates its rows after the widget opens, so the test keeps looking until the row
    // exists, and the condition stores it for the click later on.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return (pHelmRow = findItem(pItem, QStringLiteral("npcTradeGood_130"))) != nullptr; }));
    EXPECT_EQ(captionOf(*pWidget), englishText("npc_trade_caption"));
    ASSERT_NE(findItem(pItem, QStringLiteral("npcTradeGood_110")), nullptr);
    EXPECT_EQ(findItem(pItem, QStringLiteral("npcTradeGood_140")), nullptr) << "the NPC sells no pelts";
    EXPECT_TRUE(pWidget->getNpcIsBuying());
    EXPECT_EQ(pWidget->getCurrencyName(), QStringLiteral("Copper Piece"));
    EXPECT_EQ(pWidget->getCurrencyTypeId(), 102);
    // Compares only the start, so the test does not depend on what follows the amount.
    EXPECT_TRUE(pWidget->getTotalBalance().startsWith(QStringLiteral("1,500")));
    // The test reads this model by role number: 262 gives the name and 261 the largest amount that
    // can be traded. The widget uses the same model for buying and selling, so the pointer also
    // serves after the switch.
    auto* pModel = qobject_cast<QAbstractItemModel*>(pWidget->getTraderInventoryModel());
    ASSERT_EQ(pModel->rowCount(), 2);
    // The helm was added first, so finding the flask in the first row proves the sorting.
    EXPECT_EQ(pModel->index(0, 0).data(262).toString(), QStringLiteral("Glass Flask")) << "sorted by name";
    // The smaller of two limits counts: 1,500 gold pays for 30 helms at 50, but a capacity of
    // 100,000 carries only 28 at 3,500 each, which weigh 98,000.
    EXPECT_EQ(pModel->index(1, 0).data(261).toInt(), 28) << "the capacity carries 28 helms";

    widgetviews_test::clickCentreOf(window(), pHelmRow);
    EXPECT_EQ(pWidget->getSelectedTypeId(), HELM);
    // When buying, a click on a row starts with one piece; when selling, as seen below, it starts
    // with all of them.
    EXPECT_EQ(pWidget->getAmountPreselected(), 1);

    // This is a copy, so the change takes effect only when it is written back with
    // setNpcTradeOptions().
    config::TNpcTradeOptions options = m_pSession->getSidebarOptions()->getNpcTradeOptions();
    options.purchaseShoppingBagWhenBuying = true;
    m_pSession->getSidebarOptions()->setNpcTradeOptions(options);
    // With 28 helms only 2,000 of the capacity is left, too little for the bags; 27 helms leave
    // 5,500. The open widget has to notice the changed option by itself, hence the wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pModel->index(1, 0).data(261).toInt() == 27; })) << "a bag weighs too";
    pWidget->setAmountPreselected(21);
    // 21 helms at 50 cost 1,050, and the shopping bags add the other 40.
    EXPECT_TRUE(pWidget->getBuyOrSellPrice().startsWith(QStringLiteral("1,090")));
    QQuickItem* pPrice = findItem(pItem, QStringLiteral("npcTradePrice"));
    ASSERT_NE(pPrice, nullptr);
    // The price on screen must be the controller's own string, so the view cannot format or
    // compute it differently.
    EXPECT_EQ(pPrice->property("text").toString(), pWidget->getBuyOrSellPrice());
    saveScreenshot(QStringLiteral("widgets"), QStringLiteral("npctrade_buy"));

    // Collects the messages the handler would send, so the test can check what was ordered without
    // a server.
    std::vector<protobuf::protocol::GameclientMessageBuyObject> sent;
    QObject::connect(
        pHandler.get(), &trade::TNPCTradeProtocolMessageHandler::sendBuyObject, pWidget,
        [&sent](const protobuf::protocol::GameclientMessageBuyObject& message) { sent.push_back(message); });
    QQuickItem* pOk = findItem(pItem, QStringLiteral("npcTradeOkButton"));
    ASSERT_NE(pOk, nullptr);
    widgetviews_test::clickCentreOf(window(), pOk);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].object().type_id(), HELM);
    EXPECT_EQ(sent[0].amount(), 21u);
    EXPECT_FALSE(sent[0].ignore_capacity());
    // Comes from the option switched on above, not from anything chosen in the widget afterwards.
    EXPECT_TRUE(sent[0].buy_with_backpacks());

    // Selling lists what the NPC buys, the pelts first as the character has more of them, and
    // a click on the pelts preselects every one the character may sell.
    QQuickItem* pSell = findItem(pItem, QStringLiteral("npcTradeSellButton"));
    ASSERT_NE(pSell, nullptr);
    widgetviews_test::clickCentreOf(window(), pSell);
    // Changing direction drops the selection, so the helm chosen for buying cannot be sold by
    // mistake.
    EXPECT_EQ(pWidget->getSelectedTypeId(), 0);
    QQuickItem* pPeltRow = nullptr;
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return (pPeltRow = findItem(pItem, QStringLiteral("npcTradeGood_140"))) != nullptr; }));
    EXPECT_FALSE(pWidget->getNpcIsBuying());
    // Again two rows, but other ones: the flask, which the NPC does not buy, has made way for the
    // pelts.
    ASSERT_EQ(pModel->rowCount(), 2);
    EXPECT_EQ(pModel->index(0, 0).data(262).toString(), QStringLiteral("Beast Pelt"));
    widgetviews_test::clickCentreOf(window(), pPeltRow);
    EXPECT_EQ(pWidget->getAmountPreselected(), 300);
    saveScreenshot(QStringLiteral("widgets"), QStringLiteral("npctrade_sell"));

    QSignalSpy hidden(&widgets, &TSidebarWidgetsManager::widgetHidden);
    QQuickItem* pCloseButton = findItem(pItem, QStringLiteral("sidebarWidgetCloseButton"));
    ASSERT_NE(pCloseButton, nullptr);
    widgetviews_test::clickCentreOf(window(), pCloseButton);
    // The close is carried out after the click, so the test waits until the manager no longer has
    // the widget.
    ASSERT_TRUE(QTest::qWaitFor([&] { return widgets.serverWidget(SERVER_WIDGET_NPC_TRADE) == nullptr; }));
    EXPECT_TRUE(pStorage->getOffers().empty()) << "closing ends the trade";
}

using PlayerTradeView = WidgetsManagerTest;

// Ayla offers two objects and Bob four: both lists show under their names, accept and a look at
// Bob's fourth slot reach the server, a slot past the offer sends nothing, and the close button
// rejects the trade.
TEST_F(PlayerTradeView, ShowsBothOffersAcceptsLooksAndRejectsOnClose)
{
    marok::test::appearances::loadKitAppearances(*m_services.pAppearancesManager);
    TSidebarWidgetsManager& widgets = createWidgetsManager();
    m_pSession->onMessageAtEndOfLoginRampUpReceived();
    const auto& factory = *m_services.pAppearanceInstanceFactory;
    const appearances::TAnimationInfo start{};
    // Makes an offer of count objects: a stack of 25 pelts first, then count - 1 helms. offerOf(4)
    // gives one stack and three helms. The stack is added before the loop, so even a count of 0
    // yields one object.
    const auto offerOf = [&](int count) {
        trade::TPlayerTradeStorage::TOffer offer;
        offer.push_back(factory.createCumulativeObject(140, 25, start));
        for (int i = 1; i < count; ++i)
            offer.push_back(factory.createObject(130, {}, start));
        return offer;
    };
    const auto pHandler = m_pSession->getPlayerTradeProtocolMessageHandler();
    const auto pStorage = pHandler->getPlayerTradeStorage();
    // One offer is set before the widget opens and the other after it. The widget must therefore
    // read what is already stored and also follow later changes.
    pStorage->setOwnOffer(QStringLiteral("Ayla"), offerOf(2));
    Q_EMIT pHandler->requestOpenPlayerTradeWidget();
    pStorage->setCounterOffer(QStringLiteral("Bob"), offerOf(4));

    auto* pWidget = qobject_cast<TPlayerTradeController*>(widgets.serverWidget(SERVER_WIDGET_PLAYER_TRADE));
    ASSERT_NE(pWidget, nullptr);
    QQuickItem* pItem = pWidget->getWidgetQuickItem();
    EXPECT_EQ(captionOf(*pWidget), englishText("player_trade_caption"));
    QQuickItem* pOwnName = findItem(pItem, QStringLiteral("playerTradeName_0"));
    QQuickItem* pCounterName = findItem(pItem, QStringLiteral("playerTradeName_1"));
    ASSERT_NE(pOwnName, nullptr);
    ASSERT_NE(pCounterName, nullptr);
    EXPECT_EQ(pOwnName->property("text").toString(), QStringLiteral("Ayla"));
    EXPECT_EQ(pCounterName->property("text").toString(), QStringLiteral("Bob"));
    // Slot names hold the side, 0 for the own offer and 1 for the other, and then the index from
    // 0. Ayla's two objects fill slots 0 and 1, so a slot 2 must not exist.
    EXPECT_NE(findItem(pItem, QStringLiteral("playerTradeSlot_0_1")), nullptr);
    EXPECT_EQ(findItem(pItem, QStringLiteral("playerTradeSlot_0_2")), nullptr);
    QQuickItem* pCounterSlot = findItem(pItem, QStringLiteral("playerTradeSlot_1_3"));
    ASSERT_NE(pCounterSlot, nullptr);
    saveScreenshot(QStringLiteral("widgets"), QStringLiteral("playertrade"));

    int accepted = 0;
    int rejected = 0;
    std::vector<protobuf::protocol::GameclientMessageLookTrade> looks;
    QObject::connect(pHandler.get(), &trade::TPlayerTradeProtocolMessageHandler::sendAcceptTrade, pWidget,
                     [&accepted] { ++accepted; });
    // Bound to the manager instead of the widget: the rejection is expected while the widget
    // closes, and a connection bound to the widget would end with it.
    QObject::connect(pHandler.get(), &trade::TPlayerTradeProtocolMessageHandler::sendRejectTrade, &widgets,
                     [&rejected] { ++rejected; });
    QObject::connect(
        pHandler.get(), &trade::TPlayerTradeProtocolMessageHandler::sendLookTrade, pWidget,
        [&looks](const protobuf::protocol::GameclientMessageLookTrade& message) { looks.push_back(message); });
    widgetviews_test::clickCentreOf(window(), findItem(pItem, QStringLiteral("playerTradeAcceptButton")));
    EXPECT_EQ(accepted, 1);
    // The slot was found before accepting, and the click relies on it still being there, so
    // accepting must leave the offers on show.
    widgetviews_test::clickCentreOf(window(), pCounterSlot);
    ASSERT_EQ(looks.size(), 1u);
    // Side and index arrive as in the slot's name: side 1 is Bob's, and index 3 is his fourth
    // object.
    EXPECT_EQ(int(looks[0].side()), 1);
    EXPECT_EQ(looks[0].index(), 3u);
    // Called directly because the view has no slot to click for these. Index 4 is one past Bob's
    // last, -1 lies before the first and 2 is one past Ayla's last, so the count of looks has to
    // stay at one.
    pWidget->lookCounterOfferTradeSide(4);
    pWidget->lookOwnTradeSide(-1);
    pWidget->lookOwnTradeSide(2);
    EXPECT_EQ(looks.size(), 1u) << "a slot outside the offers is refused";

    widgetviews_test::clickCentreOf(window(), findItem(pItem, QStringLiteral("sidebarWidgetCloseButton")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return widgets.serverWidget(SERVER_WIDGET_PLAYER_TRADE) == nullptr; }));
    // Exactly one: closing sends the rejection even after the trade was accepted, and does not
    // repeat it as the widget goes away.
    EXPECT_EQ(rejected, 1);
}

}  // namespace marok::gamewindow::test
