// The NPC trade widget's rules with its real view in the real sidebars: the largest amount, the
// total price, the order and filter of the goods, the preselection, the currency balance, the
// large-trade warning, the context menu, how storage bursts coalesce, and what it refuses.
#include "kitappearances.h"
#include "widgetsmanagerfixture.h"

#include "appearances/animationinfo.h"
#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearancetype.h"
#include "appearances/cumulativeobjectappearanceinstance.h"
#include "appearances/hangableobjectappearanceinstance.h"
#include "appearances/liquidobjectappearanceinstance.h"
#include "appearances/patternobjectappearanceinstance.h"
#include "config/sidebaroptions.h"
#include "container/objectappearanceinstanceinfostorage.h"
#include "game/playerdata.h"
#include "gameactions/gameactioncontext.h"
#include "gameactions/objectactions.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/contextmenu/contextmenuentryitem.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"
#include "gamewindow/npctrade/npctradecontroller.h"
#include "gamewindow/npctrade/npctrademodels.h"
#include "input/eventfiltermanager.h"
#include "main/casenames.h"
#include "main/messagecapture.h"
#include "protobuf/protocol/gameclient_trade.pb.h"
#include "trade/npctradeprotocolmessagehandler.h"
#include "trade/npctradestorage.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace marok::gamewindow::test {

namespace npctrade_test {

constexpr quint16 MAROK_COIN = 105;
constexpr quint16 FLASK = 110;
constexpr quint16 HELM = 130;
// setOffers() makes cumulative objects of the ids from 140 to 149, so this type and the three
// after it have to stay in that range, and the helm outside it.
constexpr quint16 PELT = 140;
constexpr quint16 ANTLER = 141;
constexpr quint16 HIDE = 142;
constexpr quint16 FANG = 143;
// Plain integers, because the case tables and setDirection() take the direction as an int.
constexpr int BUY = trade::TNPCTradeStorage::TRADE_DIRECTION_BUY;
constexpr int SELL = trade::TNPCTradeStorage::TRADE_DIRECTION_SELL;

// One offer of the kit: a type (a liquid for the flask), its name and its prices.
struct TOffer
{
    // 0 stands for an offer without an object.
    quint16 typeId;
    QString name;
    // What the trader pays for a piece. At 0 the good is not on the list while selling.
    qint32 sellPrice;
    qint32 buyPrice;
    // In the unit of the character's free capacity: a capacity of 100,000 carries 28 pieces of
    // 3,500.
    qint32 weight;
};

// Runs the real widget on a session whose storage the tests fill directly. A change to the
// storage, the player or the options reaches the rows by a rebuild that runs later in the event
// loop, so the helpers that make such changes end in settle() or leave the wait to the caller.
class NPCTradeTest : public WidgetsManagerTest
{
protected:
    void SetUp() override
    {
        WidgetsManagerTest::SetUp();
        marok::test::appearances::loadKitAppearances(*m_services.pAppearancesManager);
        // This is a global, so TearDown() has to reset it, or it would outlive the engine and the
        // window's item it is given here.
        contextMenuControllerInstance = std::make_shared<TContextMenuController>(
            &engine(), contentItem(), std::make_shared<input::TEventFilterManager>(nullptr, nullptr, nullptr));
        createWidgetsManager();
        m_pSession->onMessageAtEndOfLoginRampUpReceived();
        // Together with the inventory's 500 this gives the 1,500 gold that the balance case
        // expects.
        player().setBankGoldBalance(1000);
        player().setInventoryGoldBalance(500);
        player().setFreeCapacity(100000);
    }
    void TearDown() override
    {
        // Reset before the base tears down, as the menu was made with the base's engine and
        // content item.
        contextMenuControllerInstance.reset();
        WidgetsManagerTest::TearDown();
    }

    game::TPlayerData& player() { return *m_pSession->getPlayerData(); }
    trade::TNPCTradeStorage& storage() { return *m_pSession->getNPCTradeStorage(); }

    // Opens the widget on the offers and waits for its first rebuild.
    TNPCTradeController& open(const std::vector<TOffer>& offers, trade::TNPCTradeStorage::TPlayerGoods goods = {})
    {
        // Offers and goods are both in place before the widget opens, so its first rebuild already
        // sees them together.
        setOffers(offers);
        storage().setPlayerGoods(goods);
        return openOnStorage();
    }
    // Opens the widget on what the storage holds and waits for its first rebuild.
    TNPCTradeController& openOnStorage()
    {
        // The signal is the one the protocol handler raises for the server's message, so the
        // widget opens the way it does in play.
        Q_EMIT m_pSession->getNPCTradeProtocolMessageHandler()->requestOpenNPCTradeWidget();
        auto* pWidget = qobject_cast<TNPCTradeController*>(m_pWidgets->serverWidget(SERVER_WIDGET_NPC_TRADE));
        // The fatal form of this check cannot be used in a function that returns a value.
        EXPECT_NE(pWidget, nullptr);
        // Without the wait the caller would read the list before its rows are built.
        settle();
        return *pWidget;
    }
    // Replaces the trader's whole offer. The type id decides the class of the object, and the
    // branches are tried in order: the flask, the cumulative range, the test's own types from 1000
    // on, then plain objects of the kit.
    void setOffers(const std::vector<TOffer>& offers)
    {
        const auto& factory = *m_services.pAppearanceInstanceFactory;
        const appearances::TAnimationInfo start{};
        std::vector<trade::TNPCTradeOffer> tradeOffers;
        for (const TOffer& offer : offers) {
            std::shared_ptr<appearances::TAppearanceInstance> pObject;
            // The flask is always filled with liquid 2, so a test that selects it or opens its
            // menu has to name 2 as well.
            if (offer.typeId == FLASK)
                pObject = factory.createLiquidObject(FLASK, appearances::ELiquidType(2), start);
            else if (offer.typeId >= PELT && offer.typeId <= PELT + 9)
                pObject = factory.createCumulativeObject(offer.typeId, 1, start);
            else if (offer.typeId >= MANY_GOODS_FIRST_TYPE)
                pObject = std::make_shared<appearances::TPatternObjectAppearanceInstance>(
                    manyGoodsType(offer.typeId), worldmap::TWorldMapCoordinate{}, start);
            else if (offer.typeId != 0)
                pObject = factory.createObject(offer.typeId, {}, start);
            // For type 0 the pointer is still null here, which makes the offer without an object.
            tradeOffers.emplace_back(pObject, offer.name, offer.sellPrice, offer.buyPrice, offer.weight);
        }
        storage().setTraderOffers(QStringLiteral("Dara"), tradeOffers);
    }
    // Types of the test's own beyond the kit, for lists longer than the kit has types.
    static constexpr quint16 MANY_GOODS_FIRST_TYPE = 1000;
    // Asking twice for an id gives the same type, so objects of one good share it over repeated
    // calls of setOffers().
    const appearances::TAppearanceType& manyGoodsType(quint16 typeId)
    {
        for (const appearances::TAppearanceType& type : m_manyGoodsTypes) {
            if (type.m_id == typeId)
                return type;
        }
        // The helm's pictures under a new type.
        appearances::TAppearanceType& type = m_manyGoodsTypes.emplace_back(
            m_services.pAppearancesManager->getAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECTS, HELM));
        // The copy still has the helm's id until this line, and the search above goes by the id.
        type.m_id = typeId;
        type.m_name = QStringLiteral("good %1").arg(typeId);
        return type;
    }
    // A deque and not a vector: adding at its end leaves the references already handed out valid,
    // while a growing vector would move the types.
    std::deque<appearances::TAppearanceType> m_manyGoodsTypes;
    // 500 goods of the test's own types, priced by their place, the character holding
    // `pieces(i)` of the i-th.
    static std::vector<TOffer> manyGoods(trade::TNPCTradeStorage::TPlayerGoods& held,
                                         const std::function<quint16(int)>& pieces)
    {
        // Sell prices run from 10 to 509 and so differ from good to good, the buy price is 1 and
        // the weight 0.
        std::vector<TOffer> offers;
        for (int i = 0; i < 500; ++i) {
            const auto typeId = quint16(MANY_GOODS_FIRST_TYPE + i);
            offers.push_back({typeId, QStringLiteral("Good %1").arg(i), 10 + i, 1, 0});
            // An entry is made for a good with 0 pieces as well.
            held[typeId] = pieces(i);
        }
        return offers;
    }

    // Lets the widget's pending rebuild run.
    void settle()
    {
        // With no widget open there is nothing to wait for, so helpers that end here can also be
        // called before opening.
        auto* pWidget = qobject_cast<TNPCTradeController*>(m_pWidgets->serverWidget(SERVER_WIDGET_NPC_TRADE));
        if (pWidget != nullptr) {
            // This returns at once if no rebuild is pending. Where the source itself announces its
            // change later, as the player data and the inventory counts do, a test must wait for
            // the result instead.
            EXPECT_TRUE(QTest::qWaitFor([pWidget] { return !pWidget->isRebuildPending(); }));
        }
    }
    // Works on a copy of the current options and writes it back, so what the caller does not touch
    // stays as it was.
    void changeOptions(const std::function<void(config::TNpcTradeOptions&)>& change)
    {
        config::TNpcTradeOptions options = sidebarOptions()->getNpcTradeOptions();
        change(options);
        sidebarOptions()->setNpcTradeOptions(options);
        settle();
    }
    // The choice is cleared by a switch, so a test selects its good after this call.
    void setDirection(TNPCTradeController& widget, int direction)
    {
        if (direction == SELL)
            widget.switchToSellItems();
        else
            widget.switchToBuyItems();
        settle();
    }
    // This is the model the view shows, with the filter and the order applied, not the source
    // model behind it.
    static QAbstractItemModel& goods(const TNPCTradeController& widget)
    {
        return *qobject_cast<QAbstractItemModel*>(widget.getTraderInventoryModel());
    }
    // Gives -1 for a type that is not on the list, which keeps it apart from 0, a good that is
    // listed but cannot be traded now.
    static int maximumOf(const TNPCTradeController& widget, quint16 typeId)
    {
        QAbstractItemModel& model = goods(widget);
        for (int row = 0; row < model.rowCount(); ++row) {
            if (model.index(row, 0).data(TTraderInventoryModel::APPEARANCE_ID_ROLE).toInt() == typeId)
                return model.index(row, 0).data(TTraderInventoryModel::MAXIMUM_TRADE_AMOUNT_ROLE).toInt();
        }
        return -1;
    }
    // The types from the top row down, so a comparison checks the order and the filter at once.
    static std::vector<int> shownTypes(const TNPCTradeController& widget)
    {
        std::vector<int> types;
        QAbstractItemModel& model = goods(widget);
        for (int row = 0; row < model.rowCount(); ++row)
            types.push_back(model.index(row, 0).data(TTraderInventoryModel::APPEARANCE_ID_ROLE).toInt());
        return types;
    }
    // Flattens the menu into strings: a separator becomes "-", and a ticked entry gets "[x] "
    // before its text.
    static QStringList menuTexts()
    {
        QStringList texts;
        for (QObject* pEntry : contextMenuControllerInstance->entries()) {
            auto* pItem = qobject_cast<TContextMenuEntryItem*>(pEntry);
            texts << (pItem->isSeparator() ? QStringLiteral("-")
                                           : (pItem->isChecked() ? QStringLiteral("[x] ") : QString()) + pItem->text());
        }
        return texts;
    }
    // Raises the entry's signal as a click would. The first entry with the text is taken, and the
    // loop ends right after it.
    static void chooseMenuEntry(const char* textId)
    {
        for (QObject* pEntry : contextMenuControllerInstance->entries()) {
            auto* pItem = qobject_cast<TContextMenuEntryItem*>(pEntry);
            if (!pItem->isSeparator() && pItem->text() == qtTrId(textId)) {
                Q_EMIT pItem->triggered();
                return;
            }
        }
        // An entry that is not there has to fail the test, or the test would go on as if something
        // had been chosen.
        ADD_FAILURE() << "no menu entry " << textId;
    }
};

// --- The largest amount -------------------------------------------------------------------------

struct TMaximumCase
{
    std::string name;
    int direction;
    TOffer offer;
    // All of it goes to the bank, and the inventory is set to 0.
    quint64 gold;
    // May be empty, which leaves the options at their defaults.
    std::function<void(config::TNpcTradeOptions&)> options;
    int expected;
};

// A helm at 50 gold: 1,500 gold buys 30. At weight 3,500 the capacity of 100,000 carries 28, which
// weigh 98,000. With bags 28 helms need two, and the 2,000 left do not carry them, so 27 remain,
// though the money would still reach for 28 and both bags. Without the capacity rule it is 30
// again. Where neither money nor goods bind, the cap is 100 for a plain type and 10,000 for a
// cumulative one.
const TMaximumCase MAXIMUM_CASES[] = {
    {"SellCapsAPlainTypeAt100", SELL, {HELM, "Iron Helm", 20, 50, 3500}, 1500, {}, 100},
    {"SellCapsACumulativeTypeAt10000", SELL, {PELT, "Beast Pelt", 12, 0, 100}, 1500, {}, 10000},
    {"BuyIsBoundByMoney", BUY, {HELM, "Iron Helm", 20, 50, 100}, 1500, {}, 30},
    {"BuyIsBoundByCapacity", BUY, {HELM, "Iron Helm", 20, 50, 3500}, 1500, {}, 28},
    {"BuyInShoppingBagsCarriesTheBags",
     BUY,
     {HELM, "Iron Helm", 20, 50, 3500},
     1500,
     [](config::TNpcTradeOptions& o) { o.purchaseShoppingBagWhenBuying = true; },
     27},
    {"BuyIgnoringCapacity",
     BUY,
     {HELM, "Iron Helm", 20, 50, 3500},
     1500,
     [](config::TNpcTradeOptions& o) { o.ignoreCapacityWhenBuying = true; },
     30},
    {"BuyACumulativeTypeUpTo10000",
     BUY,
     {PELT, "Beast Pelt", 12, 1, 1},
     1000000,
     [](config::TNpcTradeOptions& o) { o.ignoreCapacityWhenBuying = true; },
     10000},
    {"AnOfferWithoutObjectGivesNothing", BUY, {0, "Nothing", 20, 50, 3500}, 1500, {}, 0},
};

class NPCTradeMaximum
    : public NPCTradeTest
    , public ::testing::WithParamInterface<TMaximumCase>
{
};

// Sets the money and the options first, then opens the widget and reads the amount from the row
// itself.
TEST_P(NPCTradeMaximum, IsTheAmountTheCharacterCanTrade)
{
    const TMaximumCase& maximumCase = GetParam();
    player().setBankGoldBalance(maximumCase.gold);
    // The base gives the inventory 500 gold, which would otherwise add to the case's sum.
    player().setInventoryGoldBalance(0);
    if (maximumCase.options)
        changeOptions(maximumCase.options);
    // The character holds far more than any cap.
    TNPCTradeController& widget = open({maximumCase.offer}, {{maximumCase.offer.typeId, 20000}});
    // The widget is switched also when the case buys, so the test does not depend on the direction
    // it opens in.
    setDirection(widget, maximumCase.direction);
    // For the offer without an object the expected 0 also says that its row exists, since a
    // missing row would give -1.
    EXPECT_EQ(maximumOf(widget, maximumCase.offer.typeId), maximumCase.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, NPCTradeMaximum, ::testing::ValuesIn(MAXIMUM_CASES), marok::test::TCaseNameMember());

// --- The total price -------------------------------------------------------------------------------

struct TPriceCase
{
    std::string name;
    TOffer offer;
    int amount;
    // Pays with the coin object instead of gold.
    bool objectCurrency;
    // The beginning of the price text, with the thousands separated by commas.
    QString expected;
};

// The first case is 21 times 5 gold plus two bags at 20, which is 145. In the second, 2,000 pieces
// fill 20 slots and the last piece needs a 21st, so again two bags: 2,001 plus 40. In the third,
// 100 helms fill five bags, adding 100 gold.
const TPriceCase PRICE_CASES[] = {
    // 21 slots need two bags of 20 gold.
    {"PlainPiecesInTwoBags", {FLASK, "Glass Flask", 0, 5, 0}, 21, false, "145"},
    // 2001 pieces fill 21 slots of 100.
    {"CumulativePiecesInTwoBags", {PELT, "Beast Pelt", 0, 1, 0}, 2001, false, "2,041"},
    // Past 32 bits the price does not wrap: 5,000,000,000 and five bags.
    {"ALargePriceDoesNotWrap", {HELM, "Iron Helm", 0, 50000000, 0}, 100, false, "5,000,000,100"},
    // Bags are bought with gold only.
    {"AnotherCurrencyBuysNoBags", {FLASK, "Glass Flask", 0, 5, 0}, 21, true, "105"},
};

class NPCTradePrice
    : public NPCTradeTest
    , public ::testing::WithParamInterface<TPriceCase>
{
};

TEST_P(NPCTradePrice, IsTheAmountTimesThePricePlusTheBags)
{
    const TPriceCase& priceCase = GetParam();
    // Enough for the largest case of 5,000,000,100 gold. The number itself is beyond 32 bits.
    player().setBankGoldBalance(10'000'000'000ULL);
    // Capacity is ignored so that the weight of the bags cannot lower the amount the case asks
    // for.
    changeOptions([](config::TNpcTradeOptions& o) {
        o.purchaseShoppingBagWhenBuying = true;
        o.ignoreCapacityWhenBuying = true;
    });
    // 1,000 coins cover the 105 the case needs. The count is set before the widget opens, so its
    // first rebuild already has it.
    if (priceCase.objectCurrency) {
        storage().setTradeCurrency(trade::TObjectTypeCurrency{MAROK_COIN});
        container::TObjectAppearanceInstanceInfoStorage::TIdentity coin;
        coin.typeId = MAROK_COIN;
        m_pSession->getObjectAppearanceInstanceInfoStorage()->setInventoryCount(coin, 1000);
    }
    TNPCTradeController& widget = open({priceCase.offer});
    // A liquid object is chosen by its type and its liquid together. The other goods have liquid
    // 0.
    widget.traderObjectSelected(priceCase.offer.typeId, priceCase.offer.typeId == FLASK ? 2 : 0);
    widget.setAmountPreselected(priceCase.amount);
    // If the amount had been lowered to what can be bought, the price below would be wrong for
    // another reason, so the test stops here.
    ASSERT_EQ(widget.getAmountPreselected(), priceCase.amount);
    // The text goes on after the number, so its beginning is compared.
    EXPECT_TRUE(widget.getBuyOrSellPrice().startsWith(priceCase.expected)) << widget.getBuyOrSellPrice().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, NPCTradePrice, ::testing::ValuesIn(PRICE_CASES), marok::test::TCaseNameMember());

// --- The order of the goods --------------------------------------------------------------------------

struct TSortCase
{
    std::string name;
    int field;
    // The type ids from the top row down.
    std::vector<int> expected;
};

// Equal names differ in case only and fall back to the type; the character holds 300 of both
// pelts, 20 helms, 5 hides and no fangs.
const TSortCase SORT_CASES[] = {
    {"ByName", config::NPC_TRADE_SORT_FIELD_NAME, {HIDE, PELT, ANTLER, HELM, FANG}},
    {"ByPrice", config::NPC_TRADE_SORT_FIELD_PRICE, {FANG, PELT, ANTLER, HELM, HIDE}},
    {"ByWeight", config::NPC_TRADE_SORT_FIELD_WEIGHT, {FANG, HIDE, PELT, ANTLER, HELM}},
    {"ByAmountMostFirst", config::NPC_TRADE_SORT_FIELD_AMOUNT, {PELT, ANTLER, HELM, HIDE, FANG}},
};

class NPCTradeSort
    : public NPCTradeTest
    , public ::testing::WithParamInterface<TSortCase>
{
};

// Prices and weights go up while amounts go down, from 300 to 0. The names ignore case: Antler
// Hide, the two pelts, Iron Helm, Long Sword. The pelts tie in each of the four fields and in
// their names, so 140 stands before 141 throughout.
TEST_P(NPCTradeSort, OrdersByTheDirectionsFieldThenByNameThenByType)
{
    const TSortCase& sortCase = GetParam();
    // The fang is missing from the goods held. It is still on the list, since a sell price is
    // enough for that.
    TNPCTradeController& widget = open({{HELM, "Iron Helm", 20, 0, 3500},
                                        {PELT, "Beast Pelt", 12, 0, 100},
                                        {ANTLER, "beast pelt", 12, 0, 100},
                                        {HIDE, "Antler Hide", 30, 0, 50},
                                        {FANG, "Long Sword", 1, 0, 0}},
                                       {{HELM, 20}, {PELT, 300}, {ANTLER, 300}, {HIDE, 5}});
    setDirection(widget, SELL);
    // Each direction has its own sort field, so the one for buying would change nothing here.
    changeOptions([&](config::TNpcTradeOptions& o) { o.sortFieldWhenSelling = sortCase.field; });
    EXPECT_EQ(shownTypes(widget), sortCase.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, NPCTradeSort, ::testing::ValuesIn(SORT_CASES), marok::test::TCaseNameMember());

TEST_F(NPCTradeTest, TheNameFilterIsTrimmedAndIgnoresCase)
{
    TNPCTradeController& widget = open({{HELM, "Iron Helm", 0, 50, 0}, {FANG, "Long Sword", 0, 10, 0}});
    // The filter takes effect within the call, so no rebuild is awaited before the rows are read.
    widget.requestFilterByName(QStringLiteral(" sword "));
    EXPECT_EQ(shownTypes(widget), std::vector<int>{FANG});
    // Typed into the view's field.
    QQuickItem* pFilter = findItem(widget.getWidgetQuickItem(), QStringLiteral("npcTradeNameFilter"));
    ASSERT_NE(pFilter, nullptr);
    // Setting the text stands for typing: the field's change has to reach the controller's filter
    // by itself.
    pFilter->setProperty("text", QStringLiteral("HELM"));
    EXPECT_EQ(shownTypes(widget), std::vector<int>{HELM});
    pFilter->setProperty("text", QString());
    // An empty filter brings all goods back, in the order by name.
    EXPECT_EQ(shownTypes(widget), (std::vector<int>{HELM, FANG}));
}

// --- The preselection -------------------------------------------------------------------------------

TEST_F(NPCTradeTest, SellingPreselectsAllBuyingOneOrNoneAndAVanishedChoiceIsCleared)
{
    // The pelt has a buy price of 0, so it can be sold but not bought. The helm can go both ways.
    TNPCTradeController& widget = open({{HELM, "Iron Helm", 20, 50, 3500}, {PELT, "Beast Pelt", 12, 0, 100}},
                                       {{PELT, 300}});
    widget.traderObjectSelected(HELM, 0);
    EXPECT_EQ(widget.getAmountPreselected(), 1) << "one helm can be bought";
    // 10 gold in all do not pay for a helm at 50.
    player().setBankGoldBalance(0);
    player().setInventoryGoldBalance(10);
    // The player data announces its change once the loop turns, and the widget rebuilds then.
    EXPECT_TRUE(QTest::qWaitFor([&] { return widget.getAmountPreselected() == 0; })) << "no money, no helm";

    setDirection(widget, SELL);
    EXPECT_EQ(widget.getSelectedTypeId(), 0) << "switching clears the choice";
    widget.traderObjectSelected(PELT, 0);
    // All 300 are chosen, as the cap for a cumulative type is far higher.
    EXPECT_EQ(widget.getAmountPreselected(), 300);

    // A sell price of 0 takes the pelts off the list and the choice with them.
    setOffers({{HELM, "Iron Helm", 20, 50, 3500}, {PELT, "Beast Pelt", 0, 0, 100}});
    // The offers changed but not the direction, so clearing the choice is the work of the rebuild.
    settle();
    EXPECT_EQ(shownTypes(widget), std::vector<int>{HELM});
    EXPECT_EQ(widget.getSelectedTypeId(), 0);
    EXPECT_EQ(widget.getAmountPreselected(), 0);
    // With no good chosen there is no price left over from the earlier one.
    EXPECT_EQ(widget.totalPrice(), 0u);
}

// --- The balance -------------------------------------------------------------------------------------

struct TCurrencyCase
{
    std::string name;
    // No value means gold.
    trade::TTradeCurrency currency;
    // How many pieces of the currency object the inventory counts. It is used for an object
    // currency alone.
    qint32 counted;
    int questFlagBalance;
    quint64 expected;
};

// Gold adds the bank's 1,000 and the inventory's 500. The flask is counted 250 times and still
// gives 0, as a liquid vessel is no currency. The balance is unsigned, so a quest flag at -5 has
// to become 0 before the conversion, or it would turn into a huge sum.
const TCurrencyCase CURRENCY_CASES[] = {
    {"GoldIsBankAndInventory", std::nullopt, 0, 0, 1500},
    {"AnObjectIsCountedInTheContainers", trade::TObjectTypeCurrency{MAROK_COIN}, 250, 0, 250},
    {"ALiquidVesselCountsNothing", trade::TObjectTypeCurrency{FLASK}, 250, 0, 0},
    {"AQuestFlagHasItsBalance", trade::TQuestFlagCurrency{QStringLiteral("Tokens")}, 0, 40, 40},
    {"ANegativeQuestFlagIsNothing", trade::TQuestFlagCurrency{QStringLiteral("Tokens")}, 0, -5, 0},
};

class NPCTradeCurrency
    : public NPCTradeTest
    , public ::testing::WithParamInterface<TCurrencyCase>
{
};

TEST_P(NPCTradeCurrency, GivesTheBalanceInTheTradesCurrency)
{
    const TCurrencyCase& currencyCase = GetParam();
    storage().setTradeCurrency(currencyCase.currency);
    storage().setQuestFlagCurrencyBalance(currencyCase.questFlagBalance);
    // The optional is checked first, because gold has no variant to look into.
    if (currencyCase.currency && std::holds_alternative<trade::TObjectTypeCurrency>(*currencyCase.currency)) {
        container::TObjectAppearanceInstanceInfoStorage::TIdentity identity;
        identity.typeId = std::get<trade::TObjectTypeCurrency>(*currencyCase.currency).appearanceTypeId;
        m_pSession->getObjectAppearanceInstanceInfoStorage()->setInventoryCount(identity, currencyCase.counted);
    }
    TNPCTradeController& widget = open({{HELM, "Iron Helm", 20, 50, 3500}});
    // open() has waited for the first rebuild, so the balance already follows the currency and the
    // counts set above.
    EXPECT_EQ(widget.availableBalance(), currencyCase.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, NPCTradeCurrency, ::testing::ValuesIn(CURRENCY_CASES), marok::test::TCaseNameMember());

TEST_F(NPCTradeTest, ANewCountOfTheCurrencyObjectRaisesTheLargestAmount)
{
    storage().setTradeCurrency(trade::TObjectTypeCurrency{MAROK_COIN});
    TNPCTradeController& widget = open({{HELM, "Iron Helm", 20, 5, 0}});
    // The row is there although nothing can be paid yet, since a missing row would give -1.
    EXPECT_EQ(maximumOf(widget, HELM), 0);
    container::TObjectAppearanceInstanceInfoStorage::TIdentity coin;
    coin.typeId = MAROK_COIN;
    m_pSession->getObjectAppearanceInstanceInfoStorage()->setInventoryCount(coin, 50);
    // The storage announces its counts once the loop turns, then the widget rebuilds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return maximumOf(widget, HELM) == 10; }));
    // The waiting above ended at 50 coins divided by a price of 5, which is 10. The balance text
    // begins with the same 50.
    EXPECT_TRUE(widget.getTotalBalance().startsWith(QStringLiteral("50")));
    // The name shown is the coin's own from the kit.
    EXPECT_EQ(widget.getCurrencyName(), QStringLiteral("Marok Token"));
}

// --- The large-trade warning ------------------------------------------------------------------------

class NPCTradeWarning : public NPCTradeTest
{
protected:
    void SetUp() override
    {
        NPCTradeTest::SetUp();
        // The dialog opens over the game window, here the whole window.
        m_gameWindowItem.setParentItem(contentItem());
        m_gameWindowItem.setSize(QSizeF(WINDOW_WIDTH, WINDOW_HEIGHT));
    }
    void TearDown() override
    {
        // The item belongs to the fixture and not to the window, so it is taken out of the window
        // before the base tears that down.
        m_gameWindowItem.setParentItem(nullptr);
        NPCTradeTest::TearDown();
    }
    // Opens the sale of 300 pelts and records what is sent. Each call adds one more recorder, so a
    // test calls it once, or its sales would be counted twice.
    TNPCTradeController& openPelts()
    {
        TNPCTradeController& widget = open({{PELT, "Beast Pelt", 12, 1, 0}}, {{PELT, 300}});
        setDirection(widget, SELL);
        // A good must be chosen before a sale, and after the switch, which clears the choice.
        widget.traderObjectSelected(PELT, 0);
        // The widget is the connection's context, so the recording ends with it.
        QObject::connect(m_pSession->getNPCTradeProtocolMessageHandler().get(),
                         &trade::TNPCTradeProtocolMessageHandler::sendSellObject, &widget,
                         [this](const protobuf::protocol::GameclientMessageSellObject& message) {
                             m_sold.push_back(int(message.amount()));
                         });
        return widget;
    }
    // A dialog that was never made and one that is hidden both count as not showing.
    static bool warningShows(const TNPCTradeController& widget)
    {
        QQuickItem* pDialog = widget.largeTradeWarning().dialogItem();
        return pDialog != nullptr && pDialog->isVisible();
    }
    // The amount of each sell message, in the order sent.
    std::vector<int> m_sold;
};

// The limit lies between 100 and 101. The recorded amounts show after each step whether something
// was sent, and the option shows whether the answer was remembered.
TEST_F(NPCTradeWarning, AHundredGoesAtOnceAndMoreAsksFirst)
{
    TNPCTradeController& widget = openPelts();
    widget.buyOrSellSelectedGoods(100);
    EXPECT_EQ(m_sold, std::vector<int>{100});
    EXPECT_FALSE(warningShows(widget));

    // Nothing may be sent until the dialog is answered, so the list of sales must still end with
    // the 100.
    widget.buyOrSellSelectedGoods(101);
    EXPECT_EQ(m_sold, std::vector<int>{100}) << "nothing goes unasked";
    ASSERT_TRUE(warningShows(widget));
    QQuickItem* pDialog = widget.largeTradeWarning().dialogItem();
    EXPECT_EQ(pDialog->property("checkBoxText").toString(), englishText("confirmation_do_not_show_again"));
    // The box starts unticked, so a plain "Yes" does not switch the warning off by accident.
    EXPECT_FALSE(pDialog->property("checkBoxIsChecked").toBool());
    saveScreenshot(QStringLiteral("npctrade"), QStringLiteral("npctrade_large_trade_warning"));

    // "No" trades nothing and keeps asking.
    widget.largeTradeWarning().onDialogButtonClicked(int(TMessageDialogButton::NO), true);
    EXPECT_EQ(m_sold, std::vector<int>{100});
    // The option belongs to "Yes": after "No" the next large sale must ask again.
    EXPECT_FALSE(sidebarOptions()->getNpcTradeOptions().allowLargeTradesWithoutWarning);

    // "Yes" with the box ticked trades and stops asking.
    widget.buyOrSellSelectedGoods(300);
    ASSERT_TRUE(warningShows(widget));
    pDialog->setProperty("checkBoxIsChecked", true);
    widget.largeTradeWarning().onDialogButtonClicked(int(TMessageDialogButton::YES), true);
    EXPECT_EQ(m_sold, (std::vector<int>{100, 300}));
    // The choice is written to the options of the sidebar, not kept in the widget.
    EXPECT_TRUE(sidebarOptions()->getNpcTradeOptions().allowLargeTradesWithoutWarning);
    // The same amount that asked before now goes out at once.
    widget.buyOrSellSelectedGoods(300);
    EXPECT_EQ(m_sold, (std::vector<int>{100, 300, 300}));
}

TEST_F(NPCTradeWarning, TheOptionSkipsIt)
{
    // Set before the widget exists, so the option has to be read from the sidebar's options and
    // not from an earlier answer in the dialog.
    changeOptions([](config::TNpcTradeOptions& o) { o.allowLargeTradesWithoutWarning = true; });
    TNPCTradeController& widget = openPelts();
    widget.buyOrSellSelectedGoods(300);
    EXPECT_EQ(m_sold, std::vector<int>{300});
    EXPECT_FALSE(warningShows(widget));
}

// --- The context menu --------------------------------------------------------------------------------

TEST_F(NPCTradeTest, TheMenuOffersTheGoodThenTheDirectionsSortsAndOptions)
{
    // Opened for buying, the direction in which the widget starts.
    TNPCTradeController& widget = open({{HELM, "Iron Helm", 20, 50, 3500}}, {{HELM, 2}});
    // With a good under the cursor the menu starts with the two entries for that good.
    widget.contextMenuForObject(HELM, 0);
    const QString checked = QStringLiteral("[x] ");
    // While buying, the sorts are name, price and weight, with the name ticked by default. The
    // options that concern buying, bags and capacity, follow, and the last group is the same for
    // both directions.
    EXPECT_EQ(
        menuTexts(),
        (QStringList{englishText("context_look"), englishText("context_inspect_object"), "-",
                     checked + englishText("npc_trade_sort_name"), englishText("npc_trade_sort_price"),
                     englishText("npc_trade_sort_weight"), "-", englishText("npc_trade_buy_backpacks"),
                     englishText("npc_trade_ignore_capacity"), "-", checked + englishText("npc_trade_show_name_filter"),
                     englishText("npc_trade_allow_large_trades_without_warning_context_menue")}));

    setDirection(widget, SELL);
    // Type 0 means no good under the cursor, so the menu starts with the sorts.
    widget.contextMenuForObject(0, 0);
    // While selling, the amount takes the place of the weight and is ticked by default, and the
    // options for buying give way to the one for equipped objects.
    EXPECT_EQ(menuTexts(),
              (QStringList{englishText("npc_trade_sort_name"), englishText("npc_trade_sort_price"),
                           checked + englishText("npc_trade_sort_amount"), "-", englishText("npc_trade_sell_equipped"),
                           "-", checked + englishText("npc_trade_show_name_filter"),
                           englishText("npc_trade_allow_large_trades_without_warning_context_menue")}));

    // Shopping bags are bought with gold only.
    setDirection(widget, BUY);
    // The menu follows the new currency at once, with no rebuild awaited in between.
    storage().setTradeCurrency(trade::TObjectTypeCurrency{MAROK_COIN});
    widget.contextMenuForObject(0, 0);
    EXPECT_FALSE(menuTexts().contains(englishText("npc_trade_buy_backpacks")));
}

struct TToggleCase
{
    std::string name;
    int direction;
    const char* textId;
    // Tells whether the entry has done its work. It must be false before the choice and true after
    // it.
    std::function<bool(const config::TNpcTradeOptions&)> flag;
};

// The name filter is on by default, so its case is turned around and true means switched off. The
// sort cases name a field that is not the default for their direction. An entry is found by its
// text, so the direction has to be one whose menu has it.
const TToggleCase TOGGLE_CASES[] = {
    {"SellEquipped", SELL, "npc_trade_sell_equipped", [](const auto& o) { return o.allowSellingEquippedItems; }},
    {"ShoppingBags", BUY, "npc_trade_buy_backpacks", [](const auto& o) { return o.purchaseShoppingBagWhenBuying; }},
    {"IgnoreCapacity", BUY, "npc_trade_ignore_capacity", [](const auto& o) { return o.ignoreCapacityWhenBuying; }},
    {"NameFilter", BUY, "npc_trade_show_name_filter", [](const auto& o) { return !o.showNameFilter; }},
    {"LargeTrades", SELL, "npc_trade_allow_large_trades_without_warning_context_menue",
     [](const auto& o) { return o.allowLargeTradesWithoutWarning; }},
    {"SortByPrice", SELL, "npc_trade_sort_price",
     [](const auto& o) { return o.sortFieldWhenSelling == config::NPC_TRADE_SORT_FIELD_PRICE; }},
    {"SortByWeight", BUY, "npc_trade_sort_weight",
     [](const auto& o) { return o.sortFieldWhenBuying == config::NPC_TRADE_SORT_FIELD_WEIGHT; }},
};

class NPCTradeToggle
    : public NPCTradeTest
    , public ::testing::WithParamInterface<TToggleCase>
{
};

// The menu entry is chosen by its text, as a click would do it, and the result is read back from
// the sidebar's options.
TEST_P(NPCTradeToggle, WritesItsOneField)
{
    const TToggleCase& toggleCase = GetParam();
    TNPCTradeController& widget = open({{HELM, "Iron Helm", 20, 50, 3500}});
    setDirection(widget, toggleCase.direction);
    // A copy taken after the switch of direction, so that the switch itself is not seen as a
    // change by the menu.
    const config::TNpcTradeOptions before = sidebarOptions()->getNpcTradeOptions();
    // If the option were already as the case wants it, the choice below would prove nothing.
    ASSERT_FALSE(toggleCase.flag(before));
    widget.contextMenuForObject(0, 0);
    chooseMenuEntry(toggleCase.textId);
    const config::TNpcTradeOptions after = sidebarOptions()->getNpcTradeOptions();
    EXPECT_TRUE(toggleCase.flag(after));
    // Put back, the one field was all that changed.
    config::TNpcTradeOptions restored = after;
    restored.allowSellingEquippedItems = before.allowSellingEquippedItems;
    restored.purchaseShoppingBagWhenBuying = before.purchaseShoppingBagWhenBuying;
    restored.ignoreCapacityWhenBuying = before.ignoreCapacityWhenBuying;
    restored.showNameFilter = before.showNameFilter;
    restored.allowLargeTradesWithoutWarning = before.allowLargeTradesWithoutWarning;
    restored.sortFieldWhenBuying = before.sortFieldWhenBuying;
    restored.sortFieldWhenSelling = before.sortFieldWhenSelling;
    EXPECT_EQ(restored, before);
}

INSTANTIATE_TEST_SUITE_P(Cases, NPCTradeToggle, ::testing::ValuesIn(TOGGLE_CASES), marok::test::TCaseNameMember());

// The two entries take different ways: looking goes out as a protocol message, while inspecting is
// published as an action for the rest of the client.
TEST_F(NPCTradeTest, LookAndInspectReachTheServerAndTheRouter)
{
    TNPCTradeController& widget = open({{FLASK, "Glass Flask", 0, 5, 0}});
    std::vector<protobuf::protocol::GameclientMessageLookNPCTrade> looks;
    // The signal is caught at the protocol handler, so the test sees the finished message.
    QObject::connect(
        m_pSession->getNPCTradeProtocolMessageHandler().get(),
        &trade::TNPCTradeProtocolMessageHandler::sendLookNPCTrade, &widget,
        [&looks](const protobuf::protocol::GameclientMessageLookNPCTrade& message) { looks.push_back(message); });
    std::vector<std::shared_ptr<gameactions::IGameAction>> published;
    QObject::connect(m_pWidgets.get(), &TSidebarWidgetsManager::publishGameAction, &widget,
                     [&published](std::shared_ptr<gameactions::IGameAction> pAction) { published.push_back(pAction); });
    // Liquid 2 is the one setOffers() puts into the flask.
    widget.contextMenuForObject(FLASK, 2);
    chooseMenuEntry("context_look");
    ASSERT_EQ(looks.size(), 1u);
    EXPECT_EQ(looks[0].object().type_id(), FLASK);
    // The menu is opened again for the second choice.
    widget.contextMenuForObject(FLASK, 2);
    chooseMenuEntry("context_inspect_object");
    // Fatal on failure, as the first action is read below.
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published[0]->getType(), gameactions::TGameActionInspectObject::TYPE_ID);
    // The cast is unchecked and relies on the type id compared above.
    const auto pContext = std::static_pointer_cast<gameactions::TGameActionInspectObject>(published[0])->getContext();
    ASSERT_NE(pContext, nullptr);
    // The context tells a receiver that the object belongs to a trader's offer.
    EXPECT_EQ(pContext->getType(), gameactions::IGameActionContext::NpcTrade);
}

// --- What a row shows of its object ----------------------------------------------------------------

TEST_F(NPCTradeTest, EachGoodShowsItsOwnLiquidAndHookWhateverObjectCameBefore)
{
    // The objects' classes alternate, so that a row that took the liquid or hook of the object
    // before it shows the wrong picture.
    const appearances::TAnimationInfo start{};
    const auto& factory = *m_services.pAppearanceInstanceFactory;
    // Makes an object that hangs on a wall, with the hook given. The type comes from
    // manyGoodsType(), so it stays valid for the length of the test.
    const auto hanging = [&](quint16 typeId, int hook) {
        auto pObject = std::make_shared<appearances::THangableObjectAppearanceInstance>(manyGoodsType(typeId), start);
        pObject->setHookDirection(hook);
        return pObject;
    };
    // An object and the two values its row must show. Both are 0 where the object's class has no
    // such value.
    struct TShown
    {
        std::shared_ptr<appearances::TAppearanceInstance> pObject;
        int liquidType;
        int hookDirection;
    };
    // The test's own types start here, and each of the four objects takes a type of its own, so a
    // row can be matched by its type alone.
    const quint16 other = MANY_GOODS_FIRST_TYPE;
    // Objects with a liquid or a hook are followed by ones without, and the values differ where a
    // class comes twice: liquid 2 and 5, hook 2 and 1. A value carried over from one row to the
    // next therefore cannot match by chance.
    const std::vector<TShown> expected = {
        {factory.createLiquidObject(FLASK, appearances::ELiquidType(2), start), 2, 0},
        {factory.createObject(HELM, {}, start), 0, 0},
        {factory.createCumulativeObject(PELT, 1, start), 0, 0},
        {hanging(other, 2), 0, 2},
        {std::make_shared<appearances::TPatternObjectAppearanceInstance>(manyGoodsType(other + 1),
                                                                         worldmap::TWorldMapCoordinate{}, start),
         0, 0},
        {std::make_shared<appearances::TLiquidObjectAppearanceInstance>(manyGoodsType(other + 2),
                                                                        appearances::ELiquidType(5), start),
         5, 0},
        {hanging(other + 3, 1), 0, 1},
        {factory.createCumulativeObject(ANTLER, 1, start), 0, 0},
    };
    std::vector<trade::TNPCTradeOffer> offers;
    // Names and prices are all equal, so the rows come in the order of the type ids and not in the
    // order offered.
    for (const TShown& shown : expected)
        offers.emplace_back(shown.pObject, QStringLiteral("Good"), 0, 10, 0);
    storage().setTraderOffers(QStringLiteral("Dara"), offers);
    // The offers are already in the storage. open() would replace them with ones made from ids.
    TNPCTradeController& widget = openOnStorage();

    QAbstractItemModel& model = goods(widget);
    ASSERT_EQ(model.rowCount(), int(expected.size()));
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        const int typeId = index.data(TTraderInventoryModel::APPEARANCE_ID_ROLE).toInt();
        // Rows are matched by type, as their order differs from the table: the antler stands last
        // there, but comes before the types from 1000 on.
        const auto shown = std::find_if(expected.begin(), expected.end(), [typeId](const TShown& candidate) {
            return candidate.pObject->getAppearanceType().m_id == typeId;
        });
        // Fatal on failure, because the values are read through the iterator next.
        ASSERT_NE(shown, expected.end()) << typeId;
        EXPECT_EQ(index.data(TTraderInventoryModel::LIQUID_TYPE_ROLE).toInt(), shown->liquidType) << typeId;
        EXPECT_EQ(index.data(TTraderInventoryModel::HOOK_DIRECTION_ROLE).toInt(), shown->hookDirection) << typeId;
    }
}

// --- Coalescing ----------------------------------------------------------------------------------------

TEST_F(NPCTradeTest, ABurstRebuildsOnceAndOneNewPriceChangesOneRow)
{
    trade::TNPCTradeStorage::TPlayerGoods held;
    // The pieces held run from 1 to 7. Good 3, which is chosen below, has 4, and good 7 has 1.
    std::vector<TOffer> offers = manyGoods(held, [](int i) { return quint16(1 + i % 7); });
    TNPCTradeController& widget = open(offers, held);
    widget.traderObjectSelected(1003, 0);
    // The list is a proxy that filters and orders. The signals for single rows are watched at the
    // model behind it.
    QAbstractItemModel& source = *static_cast<QAbstractProxyModel*>(widget.getTraderInventoryModel())->sourceModel();
    // The signal is raised once by a rebuild, so counting it counts the rebuilds.
    QSignalSpy rebuilds(&widget, &TNPCTradeController::tradedirectionChanged);
    QSignalSpy changed(&source, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(&source, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&source, &QAbstractItemModel::rowsRemoved);
    QSignalSpy scrollSaves(&widget,
                           &TNPCTradeController::requestSaveScrollPositionAndRestoreAfterTradableGoodsListUpdate);

    // A new offer with one new price.
    offers[250].buyPrice = 2;
    setOffers(offers);
    settle();
    EXPECT_EQ(rebuilds.count(), 1);
    // The other 499 goods are merged without a signal, although the storage got a whole new offer.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(widget.getSelectedTypeId(), 1003);
    EXPECT_EQ(scrollSaves.count(), 0) << "buying keeps the scroll position by the merge alone";

    // Five signals of the storage in one turn while selling, one count changed.
    setDirection(widget, SELL);
    // The switch of direction has cleared the choice, so it is made again.
    widget.traderObjectSelected(1003, 0);
    // The switch raised signals of its own, which must not count for the burst.
    rebuilds.clear();
    changed.clear();
    inserted.clear();
    removed.clear();
    scrollSaves.clear();
    held[quint16(MANY_GOODS_FIRST_TYPE + 7)] = 60;
    // This raises the first of the five signals, and the four lines after it the others. They all
    // come before the event loop turns, so the pending rebuild takes them together.
    storage().setPlayerGoods(held);
    Q_EMIT storage().traderInventoryChanged();
    Q_EMIT storage().traderInventoryChanged();
    Q_EMIT storage().playerInventoryChanged();
    Q_EMIT storage().playerInventoryChanged();
    settle();
    EXPECT_EQ(rebuilds.count(), 1);
    EXPECT_EQ(changed.count(), 1);
    // Good 7 goes from 1 piece to 60 and so to the top. It has to move there without being removed
    // and inserted.
    EXPECT_EQ(inserted.count(), 0);
    EXPECT_EQ(removed.count(), 0);
    // While selling, new counts can move rows, so the scroll position is saved and restored, once
    // for the whole burst.
    EXPECT_EQ(scrollSaves.count(), 1);
    EXPECT_EQ(widget.getSelectedTypeId(), 1003);
    // The chosen good's own 4 pieces, unchanged by the rebuild.
    EXPECT_EQ(widget.getAmountPreselected(), 4);
    EXPECT_EQ(shownTypes(widget).front(), MANY_GOODS_FIRST_TYPE + 7) << "the most pieces come first";
}

TEST_F(NPCTradeTest, ManyNewPricesAreShownAfterOneLayoutChangeWithoutARowSignalEach)
{
    std::vector<TOffer> offers;
    for (int i = 0; i < 500; ++i)
        offers.push_back({quint16(MANY_GOODS_FIRST_TYPE + i), QStringLiteral("Good %1").arg(i), 1, 10 + i, 0});
    // Nothing is held, as buying depends on the prices alone.
    TNPCTradeController& widget = open(offers, {});
    auto& proxy = *static_cast<QAbstractProxyModel*>(widget.getTraderInventoryModel());
    // The spies watch both the model behind the list and the list itself, since a flood of signals
    // could come from either.
    QSignalSpy sourceChanged(proxy.sourceModel(), &QAbstractItemModel::dataChanged);
    QSignalSpy shownChanged(&proxy, &QAbstractItemModel::dataChanged);
    QSignalSpy layoutChanged(&proxy, &QAbstractItemModel::layoutChanged);
    QSignalSpy reset(&proxy, &QAbstractItemModel::modelReset);

    // Every price changes: the view hears one layout change, which makes it read every row.
    for (TOffer& offer : offers)
        offer.buyPrice += 1000;
    // Prices go from 10 to 509 up to 1,010 to 1,509. The order stays the same, so the layout
    // change is there for the new values and not for moved rows.
    setOffers(offers);
    settle();
    EXPECT_EQ(layoutChanged.count(), 1);
    EXPECT_EQ(sourceChanged.count(), 0);
    EXPECT_EQ(shownChanged.count(), 0);
    // A reset would make the view throw its rows away and begin again at the top.
    EXPECT_EQ(reset.count(), 0);
    ASSERT_EQ(proxy.rowCount(), 500);
    for (int row = 0; row < proxy.rowCount(); ++row) {
        const QModelIndex index = proxy.index(row, 0);
        const int good = index.data(TTraderInventoryModel::APPEARANCE_ID_ROLE).toInt() - MANY_GOODS_FIRST_TYPE;
        // The first good cost 10 and now costs 1,010, and each one after it costs one more.
        // Reading all rows shows that the single signal left no old price behind.
        EXPECT_EQ(index.data(TTraderInventoryModel::TRADE_PRICE_ROLE).toUInt(), uint(1010 + good)) << row;
    }
}

// --- Counts alone ---------------------------------------------------------------------------------------

struct TCountCase
{
    std::string name;
    int field;
    quint16 typeId;
    // The new count, not a difference.
    quint16 count;
    // How many rows the new count changes (0 or 1).
    int changedRows;
};

// The goods of the sort cases and what the character holds of them.
const std::vector<TOffer> SORT_GOODS = {{HELM, "Iron Helm", 20, 0, 3500},
                                        {PELT, "Beast Pelt", 12, 0, 100},
                                        {ANTLER, "beast pelt", 12, 0, 100},
                                        {HIDE, "Antler Hide", 30, 0, 50},
                                        {FANG, "Long Sword", 1, 0, 0}};
// The fang is left out on purpose: it is listed with nothing held.
const trade::TNPCTradeStorage::TPlayerGoods SORT_GOODS_HELD{{HELM, 20}, {PELT, 300}, {ANTLER, 300}, {HIDE, 5}};

// Each new count of the sort cases' goods leaves the order as it was.
const TCountCase COUNT_CASES[] = {
    {"ByName", config::NPC_TRADE_SORT_FIELD_NAME, HIDE, 7, 1},
    {"ByPrice", config::NPC_TRADE_SORT_FIELD_PRICE, HIDE, 7, 1},
    {"ByAmountKeepingItsPlace", config::NPC_TRADE_SORT_FIELD_AMOUNT, HIDE, 7, 1},
    {"BeyondTheLargestSale", config::NPC_TRADE_SORT_FIELD_NAME, HELM, 150, 1},
    {"OfATypeTheNPCDoesNotBuy", config::NPC_TRADE_SORT_FIELD_AMOUNT, MAROK_COIN, 40, 0},
};

class NPCTradeCount
    : public NPCTradeTest
    , public ::testing::WithParamInterface<TCountCase>
{
};

// Hides going from 5 to 7 stay behind the 20 helms, so even the order by amount is kept. Helms
// going from 20 to 150 end at the cap of 100. The coin is not among the goods, so its count
// touches no row.
TEST_P(NPCTradeCount, ChangesOnlyItsOwnRowWithoutALayoutChange)
{
    const TCountCase& countCase = GetParam();
    trade::TNPCTradeStorage::TPlayerGoods held = SORT_GOODS_HELD;
    TNPCTradeController& widget = open(SORT_GOODS, held);
    setDirection(widget, SELL);
    changeOptions([&](config::TNpcTradeOptions& o) { o.sortFieldWhenSelling = countCase.field; });
    auto& proxy = *static_cast<QAbstractProxyModel*>(widget.getTraderInventoryModel());
    QAbstractItemModel& source = *proxy.sourceModel();
    // Taken after the sort field is set, so it is the order the new count must leave alone.
    const std::vector<int> order = shownTypes(widget);
    // A signal spy can be neither copied nor moved, so the vector holds pointers to them.
    std::vector<std::unique_ptr<QSignalSpy>> untouched;
    // Both the model behind the list and the list itself must stay free of signals for moved,
    // added or removed rows.
    for (QAbstractItemModel* pModel : {&source, static_cast<QAbstractItemModel*>(&proxy)}) {
        untouched.push_back(std::make_unique<QSignalSpy>(pModel, &QAbstractItemModel::layoutChanged));
        untouched.push_back(std::make_unique<QSignalSpy>(pModel, &QAbstractItemModel::modelReset));
        untouched.push_back(std::make_unique<QSignalSpy>(pModel, &QAbstractItemModel::rowsInserted));
        untouched.push_back(std::make_unique<QSignalSpy>(pModel, &QAbstractItemModel::rowsRemoved));
    }
    QSignalSpy sourceChanged(&source, &QAbstractItemModel::dataChanged);
    QSignalSpy shownChanged(&proxy, &QAbstractItemModel::dataChanged);

    held[countCase.typeId] = countCase.count;
    storage().setPlayerGoods(held);
    settle();
    for (const auto& pSpy : untouched)
        EXPECT_EQ(pSpy->count(), 0) << pSpy->signal().toStdString();
    // Fatal on failure, as the first signal is read below when a row is expected to change.
    ASSERT_EQ(sourceChanged.count(), countCase.changedRows);
    EXPECT_EQ(shownChanged.count(), countCase.changedRows);
    if (countCase.changedRows > 0) {
        // The first two arguments of the signal are the corners of the changed range. Equal rows
        // mean that one row changed.
        const auto first = sourceChanged.at(0).at(0).value<QModelIndex>();
        const auto last = sourceChanged.at(0).at(1).value<QModelIndex>();
        EXPECT_EQ(first.row(), last.row());
        EXPECT_EQ(first.data(TTraderInventoryModel::APPEARANCE_ID_ROLE).toInt(), countCase.typeId);
        // The cap of 100 is reached by the helm's 150 alone. The hide's 7 lies below it, and its
        // own cap is higher.
        EXPECT_EQ(maximumOf(widget, countCase.typeId), std::min<int>(countCase.count, 100));
    }
    EXPECT_EQ(shownTypes(widget), order);
}

INSTANTIATE_TEST_SUITE_P(Cases, NPCTradeCount, ::testing::ValuesIn(COUNT_CASES), marok::test::TCaseNameMember());

// New counts alone need no new list, so they can be merged into the rows. The test checks this
// against the full way: after each step it reads the rows, has everything rebuilt from the same
// data, and reads them again.
TEST_F(NPCTradeTest, NewCountsShowAsAWholeRebuildWouldShowThem)
{
    trade::TNPCTradeStorage::TPlayerGoods held = SORT_GOODS_HELD;
    TNPCTradeController& widget = open(SORT_GOODS, held);
    setDirection(widget, SELL);
    changeOptions([](config::TNpcTradeOptions& o) { o.sortFieldWhenSelling = config::NPC_TRADE_SORT_FIELD_AMOUNT; });
    // The chosen good gets new counts too, so the preselected amount is compared along with the
    // rows.
    widget.traderObjectSelected(HIDE, 0);
    // Pairs of type and largest amount in the order shown, so one comparison covers both.
    const auto shown = [&widget] {
        std::vector<std::pair<int, int>> rows;
        for (const int typeId : shownTypes(widget))
            rows.emplace_back(typeId, maximumOf(widget, typeId));
        return rows;
    };
    // Each step moves rows: to the top, to the bottom, past the largest sale, from nothing, and
    // two at once.
    const std::vector<std::function<void()>> steps = {
        [&held] { held[HIDE] = 400; },
        [&held] { held.erase(PELT); },
        [&held] { held[HELM] = 150; },
        [&held] { held[FANG] = 3; },
        [&held] {
            held[ANTLER] = 1;
            held[PELT] = 500;
        },
    };
    for (std::size_t step = 0; step < steps.size(); ++step) {
        SCOPED_TRACE(step);
        // The steps build on each other, as they all change the same map: the 400 hides of the
        // first are still there in the last.
        steps[step]();
        storage().setPlayerGoods(held);
        settle();
        // Read before the rebuild is asked for, or the two readings would be the same by
        // themselves.
        const auto refreshed = shown();
        const int preselected = widget.getAmountPreselected();
        // The offers have not changed, but their signal makes the widget build the whole list
        // again.
        Q_EMIT storage().traderInventoryChanged();
        settle();
        EXPECT_EQ(refreshed, shown());
        EXPECT_EQ(preselected, widget.getAmountPreselected());
    }
    // The amounts at the end are 500 pelts, 400 hides, 150 helms, 3 fangs and 1 antler.
    EXPECT_EQ(shownTypes(widget), (std::vector<int>{PELT, HIDE, HELM, FANG, ANTLER}));
}

TEST_F(NPCTradeTest, TheNameFilterKeepsTheOrderWhileGoodsComeGoAndMove)
{
    trade::TNPCTradeStorage::TPlayerGoods held = SORT_GOODS_HELD;
    // Gives the goods without one of them. The type must be among them, since erasing at the end
    // of a vector is undefined.
    const auto without = [](quint16 typeId) {
        std::vector<TOffer> offers = SORT_GOODS;
        offers.erase(
            std::find_if(offers.begin(), offers.end(), [typeId](const TOffer& o) { return o.typeId == typeId; }));
        return offers;
    };
    TNPCTradeController& widget = open(without(ANTLER), held);
    const auto sell = [this, &widget](const std::vector<TOffer>& offers) {
        setOffers(offers);
        setDirection(widget, SELL);
        settle();
    };
    setDirection(widget, SELL);
    changeOptions([](config::TNpcTradeOptions& o) { o.sortFieldWhenSelling = config::NPC_TRADE_SORT_FIELD_AMOUNT; });
    // Every name but the sword's has an "e".
    widget.requestFilterByName(QStringLiteral("e"));
    // The amounts are 300, 20 and 5. The sword is filtered out.
    EXPECT_EQ(shownTypes(widget), (std::vector<int>{PELT, HELM, HIDE}));

    // The antler comes with 300 pieces, equal to the pelts and with the same name, so its higher
    // type id puts it right behind them.
    sell(SORT_GOODS);
    EXPECT_EQ(shownTypes(widget), (std::vector<int>{PELT, ANTLER, HELM, HIDE})) << "a new good comes at its place";
    held[HIDE] = 400;
    storage().setPlayerGoods(held);
    settle();
    EXPECT_EQ(shownTypes(widget), (std::vector<int>{HIDE, PELT, ANTLER, HELM}));
    // With 1,000 pieces the fang would lead the list if the filter let it through. Its new count
    // still has to be kept, as the next step shows it.
    held[FANG] = 1000;
    storage().setPlayerGoods(held);
    settle();
    EXPECT_EQ(shownTypes(widget), (std::vector<int>{HIDE, PELT, ANTLER, HELM})) << "a hidden good stays hidden";
    // Dropping the filter needs no rebuild: the fang comes back at the top, by the count it got
    // while hidden.
    widget.requestFilterByName(QString());
    EXPECT_EQ(shownTypes(widget), (std::vector<int>{FANG, HIDE, PELT, ANTLER, HELM}))
        << "hidden goods come back at their places";
    widget.requestFilterByName(QStringLiteral("e"));
    // The pelts leave the offer while the filter is on, and the other rows keep their order by
    // 400, 300 and 20 pieces.
    sell(without(PELT));
    EXPECT_EQ(shownTypes(widget), (std::vector<int>{HIDE, ANTLER, HELM}));
}

TEST_F(NPCTradeTest, SellingKeepsTheListsPlaceWhileNewCountsMoveRows)
{
    trade::TNPCTradeStorage::TPlayerGoods held;
    // The pieces run from 1 to 97 and are mixed over the goods, so the order by amount is not the
    // order of the types.
    const std::vector<TOffer> offers = manyGoods(held, [](int i) { return quint16(1 + (i * 7) % 97); });
    TNPCTradeController& widget = open(offers, held);
    setDirection(widget, SELL);
    changeOptions([](config::TNpcTradeOptions& o) { o.sortFieldWhenSelling = config::NPC_TRADE_SORT_FIELD_AMOUNT; });
    auto* pList = widget.getWidgetQuickItem()->findChild<QQuickItem*>(QStringLiteral("npcTradeGoodsList"));
    ASSERT_NE(pList, nullptr);
    // Scrolls well into the list, so that rows lie both above and below the visible part.
    pList->setProperty("contentY", 3200.0);
    // Gives the view time to lay out its rows before the position is read.
    QTest::qWait(50);
    // The position is read back instead of trusting the value set, as the list may have adjusted
    // it.
    const qreal place = pList->property("contentY").toReal();
    // At the top of the list the test would prove nothing.
    ASSERT_GT(place, 0.0);

    // The good shown first sells out and goes last, the one shown last gains the most pieces
    // and goes first: every row between moves by one.
    const std::vector<int> before = shownTypes(widget);
    // With 0 pieces the good stays on the list and falls behind all that have at least 1.
    held[quint16(before.front())] = 0;
    // 200 is more than the 97 any other good can have.
    held[quint16(before.back())] = 200;
    storage().setPlayerGoods(held);
    settle();
    // The view restores its position while it handles the new layout, so the event loop gets time
    // for that first.
    QTest::qWait(50);
    EXPECT_EQ(shownTypes(widget).front(), before.back());
    EXPECT_EQ(shownTypes(widget).back(), before.front());
    // The position must be exactly the old one, though the rows under it have moved.
    EXPECT_EQ(pList->property("contentY").toReal(), place);
    saveScreenshot(QStringLiteral("npctrade"), QStringLiteral("npctrade_selling_keeps_place"));
}

// --- Bad input ---------------------------------------------------------------------------------------------

TEST_F(NPCTradeTest, RefusesTypesLiquidsAndAmountsOutOfRangeWithALogLine)
{
    TNPCTradeController& widget = open({{HELM, "Iron Helm", 20, 50, 3500}});
    int bought = 0;
    QObject::connect(m_pSession->getNPCTradeProtocolMessageHandler().get(),
                     &trade::TNPCTradeProtocolMessageHandler::sendBuyObject, &widget, [&bought] { ++bought; });
    // The capture starts after the widget is open, so the lines counted at the end come from the
    // calls below.
    marok::test::TMessageCapture capture;
    // Cut to 16 bits this number would be the helm's own id and would choose it, so the range has
    // to be checked before the conversion.
    widget.traderObjectSelected(65536 + HELM, 0);
    // In the same way 256 cut to 8 bits would be 0, the helm's right liquid.
    widget.traderObjectSelected(HELM, 256);
    widget.traderObjectSelected(-1, 0);
    widget.contextMenuForObject(70000, 0);
    EXPECT_EQ(widget.getSelectedTypeId(), 0);
    // The menu is refused as a whole, not opened without the entries for the good.
    EXPECT_TRUE(contextMenuControllerInstance->entries().isEmpty());
    // A valid choice, so the two amounts below are refused for themselves and not for want of a
    // good. It logs nothing.
    widget.traderObjectSelected(HELM, 0);
    // 0 and 10,001 lie just outside the amounts a trade can have, from 1 to 10,000.
    widget.buyOrSellSelectedGoods(0);
    widget.buyOrSellSelectedGoods(10001);
    EXPECT_EQ(bought, 0);
    // One line for each refusal: three choices, one menu and two amounts.
    EXPECT_EQ(capture.messages(QtWarningMsg, "marok.gamewindow.npctrade").size(), 6);
}

}  // namespace npctrade_test

}  // namespace marok::gamewindow::test
