// The cyclopedia's item information with its real page, over the kit's object types and a
// session double: what the page shows of a chosen item, the inspection throttle on a fake clock,
// the NPC tables, the classification choice, the kept pages, the values, the tracking and quick
// loot switches, the party price update and the inputs it refuses.
#include "iteminfotabfixture.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearancesmanager.h"
#include "clientmessagebytes.h"
#include "creatures/creature.h"
#include "creatures/genericobjectgameactionprovider.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/itempricestorage.h"
#include "cyclopedia/itemtrackingstorage.h"
#include "cyclopedia/partyhuntstorage.h"
#include "game/characterconfigurationmanager.h"
#include "game/gameprotocolmessagehandler.h"
#include "game/gamesessionmetainfo.h"
#include "game/inspectobjectdata.h"
#include "gamewindow/cyclopedia/iteminfodialogcontroller.h"
#include "gamewindow/cyclopedia/monsterdialogcontroller.h"
#include "gamewindow/framework/qmlobjectcategory.h"
#include "gamewindow/inspect/inspectobjectqmldata.h"
#include "kitappearances.h"
#include "main/messagecapture.h"
#include "main/testwaits.h"
#include "protobuf/protocol/gameclient_outfits_contacts.pb.h"
#include "quickloot/quicklootblackwhiteliststorage.h"
#include "store/storegameactions.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace iteminfotab_test {

using marok::gamewindow::TItemInfoBacklogContext;
using marok::gamewindow::TItemInfoDialogController;
using marok::gamewindow::test::CyclopediaDialogTest;
using marok::test::waitLimitMilliseconds;
// The fixture and the kit's type ids.
using namespace marok::gamewindow::test;

// Works through clicks and typed keys wherever the page offers a control, so the page's bindings
// are checked along with the controller. The steps build on each other: the pelt chosen once stays
// selected to the end, and premium is missing until it is set halfway.
TEST_F(ItemInfoTabTest, ThePageShowsTheChosenItemsInspectionTablesValuesAndSwitches)
{
    // Zero as the item opens the page without a selection, the state the next checks describe.
    open(0);
    EXPECT_TRUE(item(QStringLiteral("noItemSelectedText"))->isVisible());
    EXPECT_EQ(itemText(QStringLiteral("noItemSelectedText")), englishText("iteminfo_no_item_selected"));
    EXPECT_FALSE(item(QStringLiteral("itemDetails"))->isVisible());
    saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("item-info-empty"));

    // A category, then a click on the pelt in the list.
    clickItem(item(QStringLiteral("category%1").arg(CREATURE_PRODUCTS)));
    // Asserted, since the click that follows needs the category's entries to be in the list.
    ASSERT_EQ(tab().itemList().rowCount(), 10);
    clickItem(item(QStringLiteral("item%1_0").arg(BEAST_PELT)));
    EXPECT_EQ(tab().selectedAppearanceTypeId(), BEAST_PELT);
    EXPECT_FALSE(item(QStringLiteral("noItemSelectedText"))->isVisible());
    EXPECT_TRUE(item(QStringLiteral("itemDetails"))->isVisible());
    EXPECT_EQ(item(QStringLiteral("npcBuyTable"))->property("caption").toString(),
              englishText("iteminfo_npc_buy_header"));
    EXPECT_EQ(item(QStringLiteral("npcSellTable"))->property("caption").toString(),
              englishText("iteminfo_npc_sell_header"));
    EXPECT_EQ(item(QStringLiteral("npcBuyTable"))->property("lines").toStringList(), tab().npcBuyData());
    // No inspection answer is emitted in this test, so the page goes on showing its loading text
    // for the pelt.
    EXPECT_TRUE(item(QStringLiteral("inspectionText"))
                    ->property("text")
                    .toString()
                    .contains(englishText("iteminfo_loading_second_column")));
    // The own value's field and the store button depend on premium in opposite ways. Setting
    // premium further down has to turn both round while the same item stays selected.
    EXPECT_FALSE(item(QStringLiteral("customValueField"))->isEnabled()) << "an own value needs premium";
    EXPECT_TRUE(item(QStringLiteral("premiumStoreButton"))->isVisible());
    EXPECT_EQ(itemText(QStringLiteral("quickLootBox")), englishText("iteminfo_blacklist_item"));

    // The switches reach the storages.
    clickItem(item(QStringLiteral("trackingBox")));
    // Each switch is checked twice: in the storage, which shows that the click went through, and
    // on the box, which shows that the page follows the stored state.
    EXPECT_TRUE(tracking().isItemTracked(BEAST_PELT));
    EXPECT_TRUE(item(QStringLiteral("trackingBox"))->property("checked").toBool());
    clickItem(item(QStringLiteral("quickLootBox")));
    EXPECT_TRUE(quickLootList().containsObjectType(BEAST_PELT));
    EXPECT_TRUE(item(QStringLiteral("quickLootBox"))->property("checked").toBool());
    clickItem(item(QStringLiteral("marketPriceButton")));
    EXPECT_EQ(tab().primaryLootValueSource(), 1);

    // The store button opens the premium time category.
    takePublishedTypes();
    clickItem(item(QStringLiteral("premiumStoreButton")));
    // The click must leave exactly one action in m_published, so front() below is the one it
    // caused.
    ASSERT_EQ(m_published.size(), 1U);
    // The cast gives null for any other kind of action, hence the assertion before the pointer is
    // used. The pointer is borrowed from m_published, so the list must not be emptied while it is
    // in use.
    const auto* pStore = dynamic_cast<const marok::gameactions::TGameActionOpenStore*>(m_published.front().get());
    ASSERT_NE(pStore, nullptr);
    EXPECT_EQ(pStore->getType(), 223);
    EXPECT_EQ(pStore->getParameters(), marok::store::TStoreOpenParameters::openByCategoryType(0, 0));

    // With premium the own value can be typed.
    setPremium(true);
    EXPECT_TRUE(item(QStringLiteral("customValueField"))->isEnabled());
    EXPECT_FALSE(item(QStringLiteral("premiumStoreButton"))->isVisible());
    QQuickItem* pField = item(QStringLiteral("customValueField"));
    // The keys go to whatever has the focus, so the field takes it first. It is then emptied, so
    // that a value already shown there cannot mix with the typed digits and the result is exactly
    // 1250.
    pField->forceActiveFocus();
    pField->setProperty("text", QString());
    typeLatin1(QStringLiteral("1250"));
    EXPECT_EQ(m_services.pItemPriceStorage->getCustomSalePrice(BEAST_PELT), 1250u);
    EXPECT_EQ(tab().userDefinedValueString(), QStringLiteral("1250"));
    // Runs the event loop for a moment, so the page can redraw with the typed value before the
    // screenshot.
    QTest::qWait(50);
    saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("item-info-pelt"));
    // Stands at the end so that a binding that failed in one of the steps above is noticed too.
    EXPECT_TRUE(takeQmlWarnings().isEmpty());
}

// The object menu's cyclopedia entry, the tab bar and the bestiary's loot all reach the page.
TEST_F(ItemInfoTabTest, TheObjectMenuTheTabBarAndTheBestiarysLootOpenThePage)
{
    // The action is made by the menu's own provider instead of by hand, so the test also shows
    // that the dialog understands what the menu produces.
    marok::appearances::TAppearanceType helm = m_services.pAppearancesManager->getAppearanceType(
        marok::appearances::APPEARANCE_CATEGORY_OBJECTS, IRON_HELM);
    marok::gameactions::TGameActions actions;
    marok::input::TGenericObjectGameActionProvider::appendCyclopediaItemInformation(actions, helm);
    ASSERT_EQ(actions.size(), 1U);
    dialog().handleGameAction(actions.front());
    EXPECT_EQ(dialog().dialogTab(), DialogTab::ItemInfo);
    // The page lists the requested item alone, which is why the view's current index is expected
    // to be 0 below.
    EXPECT_EQ(listedIds(), std::vector<int>{IRON_HELM});
    EXPECT_EQ(tab().selectedAppearanceTypeId(), IRON_HELM);
    EXPECT_EQ(item(QStringLiteral("itemView"))->property("currentIndex").toInt(), 0);
    EXPECT_EQ(tab().npcBuyData().size(), 1);
    saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("item-info-iron-helm"));

    clickItem(item(QStringLiteral("tab%1").arg(int(DialogTab::Monsters))));
    EXPECT_EQ(dialog().dialogTab(), DialogTab::Monsters);
    clickItem(item(QStringLiteral("tab%1").arg(int(DialogTab::ItemInfo))));
    EXPECT_EQ(dialog().dialogTab(), DialogTab::ItemInfo);
    // Coming back through the tab bar gives the page without the helm that was selected before the
    // change to the monsters tab.
    EXPECT_NE(item(QStringLiteral("itemInfoPage")), nullptr);
    EXPECT_FALSE(tab().hasItemSelected()) << "the tab bar opens the page afresh";

    // A loot entry of the rusty helm shows the helm it stands for.
    dialog().requestTabSwitch(DialogTab::Monsters);
    // The request is made on the monsters tab and has to change the dialog's tab by itself. The id
    // asked for is the rusty helm's, while the list and the selection must hold the iron helm's.
    dialog().monstersTab().requestSwitchToItemInfo(RUSTY_HELM);
    EXPECT_EQ(dialog().dialogTab(), DialogTab::ItemInfo);
    EXPECT_EQ(listedIds(), std::vector<int>{IRON_HELM});
    EXPECT_EQ(tab().selectedAppearanceTypeId(), IRON_HELM);
}

// After a request at 500 ms, selections at 600, 650 and 700 ms end in one request, for the last,
// at 1000 ms: no sooner than 100 ms after a selection and 500 ms after the previous request.
TEST_F(ItemInfoTabTest, SelectionsInABurstSendOneInspectionForTheLast)
{
    open(0);
    // The time is set by hand, so the intervals below are exact. With no earlier request to keep a
    // distance from, the selection at 400 ms is due after its own 100 ms, at 500.
    m_services.pClock->setMilliseconds(400);
    tab().requestItemSelect(IRON_HELM);
    EXPECT_EQ(tab().inspectRequestInterval(), 100);
    m_services.pClock->setMilliseconds(500);
    // The clock already stands at the time the request is due; the wait runs the event loop until
    // it has gone out.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_inspected.empty(); }, waitLimitMilliseconds()));
    EXPECT_EQ(m_inspected, std::vector<quint16>{IRON_HELM});
    m_inspected.clear();

    // The interval is the later of selection + 100 and last request + 500, less the current time.
    // With the last request at 500: at 600 it is max(700, 1000) - 600 = 400, at 650 it is 350 and
    // at 700 it is 300. Each selection replaces the one before and does not push the due time
    // beyond 1000.
    const struct
    {
        qint64 at;
        quint16 type;
        int interval;
    } selections[] = {{600, BEAST_PELT, 400}, {650, BEAST_PELT + 1, 350}, {700, BEAST_PELT + 2, 300}};
    for (const auto& selection : selections) {
        m_services.pClock->setMilliseconds(selection.at);
        tab().requestItemSelect(selection.type);
        EXPECT_EQ(tab().inspectRequestInterval(), selection.interval) << selection.at;
        // Selecting must not send at once; a request here would break the distance of 500 ms to
        // the previous one.
        EXPECT_TRUE(m_inspected.empty()) << selection.at;
    }
    m_services.pClock->setMilliseconds(1000);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_inspected.empty(); }, waitLimitMilliseconds()));
    // Waits out one more interval after the first request has arrived, so that a second one, for
    // an item skipped in the burst, would show up in the list compared next.
    QTest::qWait(tab().inspectRequestInterval() + 100);
    EXPECT_EQ(m_inspected, std::vector<quint16>{BEAST_PELT + 2});
    // Long after the last request, a selection waits only its 100 ms.
    m_services.pClock->setMilliseconds(5000);
    // The last request was at 1000, so its 500 ms ended at 1500 and no longer count: max(5100,
    // 1500) - 5000 = 100.
    tab().requestItemSelect(IRON_HELM);
    EXPECT_EQ(tab().inspectRequestInterval(), 100);
}

// The tables are filled on selection, without waiting for the server's inspection. The buy table
// runs from the highest price down, the sell table from the lowest up.
TEST_F(ItemInfoTabTest, TheNpcTablesOrderOffersByPriceThenPlaceAndName)
{
    open(0);
    const QString gold = englishText("iteminfo_npcdata_common_currency");
    // Stands in the place column when one NPC makes the same offer in more than one place; such
    // offers share a single row.
    const QString several = englishText("iteminfo_npc_multiple_locations");
    // Puts the currency's name into the translated pattern, giving the text expected for offers
    // not paid in gold.
    const auto other = [](const char* name) {
        return englishText("iteminfo_npcdata_other_currency").arg(QString::fromLatin1(name));
    };
    // Each expected row holds price, currency, NPC and place. Prices are ordered as numbers, not
    // as text: 10 comes before 9 in the pelt's buy table, and 3, 80, 100 run upwards in the
    // charter's sell table even though their currencies differ.
    const struct
    {
        const char* name;
        quint16 type;
        std::vector<QStringList> buy;
        std::vector<QStringList> sell;
    } cases[] = {
        {"one NPC in two places buys and sells",
         IRON_HELM,
         {{"20", gold, "Orvel", several}},
         {{"50", gold, "Orvel", several}}},
        {"three buyers, highest first",
         BEAST_PELT,
         {{"10", gold, "Dara", "Ashford"}, {"9", gold, "Emmet", "Bramble Hollow"}, {"8", gold, "Tom", "Harbour"}},
         {}},
        {"one seller in three currencies, cheapest first",
         GUILD_CHARTER,
         {},
         {{"3", other("Marok Token"), "Brisa", "Ashford"},
          {"80", gold, "Brisa", "Ashford"},
          {"100", other("Guild Tokens"), "Brisa", "Ashford"}}},
        {"the gold coin as currency is gold: one offer in two places",
         FISHING_NET,
         {{"5", gold, "Cato", several}},
         {{"30", gold, "Cato", several}}},
        {"no offers at all", PEBBLE, {}, {}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Made anew for each case, so the count belongs to this selection alone. At least one
        // signal is required, not exactly one.
        QSignalSpy npcDataChanged(&tab(), &TItemInfoDialogController::npcDataChanged);
        tab().requestItemSelect(testCase.type);
        EXPECT_EQ(cells(tab().npcBuyData()), testCase.buy);
        EXPECT_EQ(cells(tab().npcSellData()), testCase.sell);
        EXPECT_GE(npcDataChanged.count(), 1);
        // The tables are complete at this point although the inspection is still outstanding, as
        // no answer is emitted here.
        EXPECT_EQ(inspectionText(), loadingText());
    }
}

// Inspection answers for different windows arrive through the same signal, and the window value
// decides whether this page takes them.
TEST_F(ItemInfoTabTest, OnlyTheCyclopediasInspectionAnswerReplacesTheLoadingText)
{
    open(0, IRON_HELM);
    EXPECT_EQ(inspectionText(), loadingText());
    // Emits the protocol handler's signal directly, in place of a server message. The value
    // carries markup on purpose, for the check of how the page shows it, and the appearance
    // instance is left unset.
    const auto answer = [this](marok::game::EInspectionListWindow window, const QString& label) {
        marok::gamewindow::TInspectObjectData data;
        data.name = QStringLiteral("Iron Helm");
        data.details = {{label, QStringLiteral("<b>2</b>")}};
        Q_EMIT m_pSession->getGameProtocolMessageHandler()->inspectObjectDataReceived({data}, window);
    };
    // Same content as the next answer but for another window, so the loading text has to stay.
    answer(marok::game::InspectionListWindowInspect, QStringLiteral("Armor"));
    EXPECT_EQ(inspectionText(), loadingText());
    // Created after the ignored answer, so it counts the signals of the accepted one alone.
    QSignalSpy changed(&tab(), &TItemInfoDialogController::inspectDataChanged);
    answer(marok::game::InspectionListWindowCyclopediaItemInfo, QStringLiteral("Armor"));
    EXPECT_EQ(changed.count(), 2) << "taken out, then the new one";
    // The controller joins label and value with a colon and keeps the markup as it came; the page
    // does the escaping, which the next check covers.
    EXPECT_EQ(inspectionText(), QStringLiteral("Armor: <b>2</b>"));
    // The page shows the server's markup as text.
    EXPECT_TRUE(itemText(QStringLiteral("inspectionText")).contains(QStringLiteral("&lt;b&gt;2&lt;/b&gt;")));
    // An answer without any object takes out the data shown before, so inspectData() becomes null
    // instead of keeping the old inspection.
    Q_EMIT m_pSession->getGameProtocolMessageHandler()->inspectObjectDataReceived(
        {}, marok::game::InspectionListWindowCyclopediaItemInfo);
    EXPECT_EQ(tab().inspectData(), nullptr);
    EXPECT_TRUE(takeQmlWarnings().isEmpty());
}

// A slow server answers the helm's request after the pelt was chosen: the page keeps waiting for
// the pelt's answer, which it then shows.
TEST_F(ItemInfoTabTest, AnInspectionOfAnItemChosenBeforeIsNotShown)
{
    // The pelt is the selected item throughout; the two answers come in the order of the requests,
    // the outdated one first.
    open(0, BEAST_PELT);
    const auto answer = [this](quint16 type, const QString& name) {
        marok::gamewindow::TInspectObjectData data;
        data.name = name;
        data.details = {{QStringLiteral("Weight"), QStringLiteral("1.00 oz")}};
        marok::appearances::TObjectAppearanceInstanceTypeID typeId;
        typeId.typeId = type;
        // Besides the name, the type of this instance is what sets the two answers apart. A late
        // answer can be recognised by comparing it with the selected type.
        data.appearanceInstance = m_services.pAppearanceInstanceFactory->createObjectFromTypeID(typeId, {});
        Q_EMIT m_pSession->getGameProtocolMessageHandler()->inspectObjectDataReceived(
            {data}, marok::game::InspectionListWindowCyclopediaItemInfo);
    };
    answer(IRON_HELM, QStringLiteral("Iron Helm"));
    EXPECT_EQ(inspectionText(), loadingText());
    answer(BEAST_PELT, QStringLiteral("Beast Pelt"));
    // Null if the pelt's answer was dropped as well, so this has to be asserted before the text is
    // read.
    const auto* pData = qobject_cast<marok::gamewindow::TInspectObjectQMLData*>(tab().inspectData());
    ASSERT_NE(pData, nullptr);
    // The first line of the clipboard text holds the object's name. The whole text is printed on
    // failure, to show which inspection was there instead.
    EXPECT_TRUE(pData->getClipboardReadyText().section(QLatin1Char('\n'), 0, 0).contains(QStringLiteral("Beast Pelt")))
        << pData->getClipboardReadyText().toStdString();
}

// A chosen classification lasts as long as the category stays the same. A change to another
// classified category sets it back to the first entry, and a category without classified items
// leaves no choice at all.
TEST_F(ItemInfoTabTest, ChangingBetweenClassifiedCategoriesStartsTheClassificationAnew)
{
    open(0);
    // The steps run in order on one page, each from the state the one before left, so they cannot
    // be reordered. An index of -1 means that no classification applies, 0 is the first entry and
    // 2 the one chosen in the second step.
    const struct
    {
        const char* name;
        std::function<void()> act;
        bool enabled;
        int index;
    } steps[] = {
        {"swords hold a classified blade", [&] { tab().requestCategorySelect(SWORDS, false, false, false, false); },
         true, 0},
        {"a classification is chosen",
         [&] { tab().onClassificationFilterWasSelected(2, QString(), false, false, false, false, false); }, true, 2},
        {"the same category keeps it", [&] { tab().requestCategorySelect(SWORDS, false, false, false, false); }, true,
         2},
        {"all weapons, another classified category",
         [&] { tab().requestCategorySelect(ALL_WEAPONS, false, false, false, false); }, true, 0},
        {"creature products hold none",
         [&] { tab().requestCategorySelect(CREATURE_PRODUCTS, false, false, false, false); }, false, -1},
        {"a name search offers the choice",
         [&] { tab().requestNameSelect(QStringLiteral("Blade"), false, false, false, false); }, true, 0},
    };
    for (const auto& step : steps) {
        step.act();
        EXPECT_EQ(tab().enableTierAndClassificationSelection(), step.enabled) << step.name;
        EXPECT_EQ(tab().indexOfSelectedClassification(), step.index) << step.name;
        // Where no classification applies, its box is not offered empty.
        EXPECT_EQ(item(QStringLiteral("classificationBox"))->isVisible(), step.enabled) << step.name;
        EXPECT_FALSE(item(QStringLiteral("tierBox"))->isVisible()) << step.name << ": the cyclopedia chooses no tier";
    }
    // Without the forge's classifications from the server: "all" and "none".
    EXPECT_EQ(tab().availableClassifications().size(), 2);
    // Belongs to the last step: the search for "Blade" finds this one type.
    EXPECT_EQ(listedIds(), std::vector<int>{114});
}

// The classification chosen in one session is not the next one's: there the same category starts at
// the first classification again, its box standing on it.
TEST_F(ItemInfoTabTest, TheNextSessionsCategoryStartsTheClassificationAnew)
{
    open(0);
    tab().requestCategorySelect(SWORDS, false, false, false, false);
    tab().onClassificationFilterWasSelected(2, QString(), false, false, false, false, false);
    // Asserted because the test means nothing unless the first session really ended with a choice
    // other than 0.
    ASSERT_EQ(tab().indexOfSelectedClassification(), 2);

    // The part lets go of the old session before m_pGameSession is replaced, since the assignment
    // drops the fixture's own reference to that session.
    m_pPart->connectToGameSession(nullptr);
    m_pGameSession = createSession();
    m_pPart->connectToGameSession(m_pGameSession);
    open(0);
    // The same category as before: within one session this would keep index 2, as the previous
    // test shows, so the 0 below comes from the change of session.
    tab().requestCategorySelect(SWORDS, false, false, false, false);
    EXPECT_TRUE(tab().enableTierAndClassificationSelection());
    EXPECT_EQ(tab().indexOfSelectedClassification(), 0);
    // The box may become visible a little after the page was opened again, so it is waited for.
    EXPECT_TRUE(QTest::qWaitFor([&] { return item(QStringLiteral("classificationBox"))->isVisible(); }));
    // The box keeps an index of its own, which could still stand at 2 while the controller already
    // reports 0.
    EXPECT_EQ(item(QStringLiteral("classificationBox"))->property("currentIndex").toInt(), 0);
}

// What is restored depends on the kept values: a name starts a search, an item without category or
// name is listed alone, and a category with an item is selected before the item's row is looked
// up.
TEST_F(ItemInfoTabTest, ARestoredPageSearchesItsNameOrShowsItsItemOrSelectsItsCategory)
{
    open(0);
    // The spies are made after the page has opened, so they record what the restores ask of the
    // page and nothing from before.
    QSignalSpy nameRequests(&tab(), &TItemInfoDialogController::setNameFilterRequest);
    QSignalSpy categoryRequests(&tab(), &TItemInfoDialogController::categoryListSelectionRequest);
    QSignalSpy itemRequests(&tab(), &TItemInfoDialogController::itemListSelectionRequest);
    QSignalSpy filterRequests(&tab(), &TItemInfoDialogController::filterOptionsUpdateRequest);

    // The values are the category (-1 for none), the searched name, the four filter switches and
    // the item (0 for none). The first switch is on here and has to reach the level switch on the
    // page.
    tab().restoreContext(TItemInfoBacklogContext{-1, QStringLiteral("Helm"), true, false, false, false, 0});
    ASSERT_EQ(nameRequests.count(), 1);
    EXPECT_EQ(nameRequests.front().front().toString(), QStringLiteral("Helm"));
    ASSERT_EQ(filterRequests.count(), 1);
    EXPECT_EQ(filterRequests.front(), (QVariantList{true, false, false, false}));
    EXPECT_TRUE(item(QStringLiteral("levelSwitch"))->property("checked").toBool());
    EXPECT_EQ(item(QStringLiteral("nameField"))->property("text").toString(), QStringLiteral("Helm"));
    // A name search must not choose a category as well.
    EXPECT_TRUE(categoryRequests.isEmpty());

    itemRequests.clear();
    tab().restoreContext(TItemInfoBacklogContext{-1, QString(), false, false, false, false, IRON_HELM});
    EXPECT_EQ(listedIds(), std::vector<int>{IRON_HELM});
    EXPECT_EQ(tab().selectedAppearanceTypeId(), IRON_HELM);
    // More than one request is allowed; the last one counts, as it decides which row stays
    // selected. It is row 0 because the list holds the helm alone.
    ASSERT_GE(itemRequests.count(), 1);
    EXPECT_EQ(itemRequests.back().front().toInt(), 0);

    // Emptied so that the exact count below covers the third restore alone.
    itemRequests.clear();
    tab().restoreContext(
        TItemInfoBacklogContext{CREATURE_PRODUCTS, QString(), false, false, false, false, BEAST_PELT + 3});
    // This spy was not emptied in between, so a count of one also shows that the restore of a
    // single item asked for no category.
    ASSERT_EQ(categoryRequests.count(), 1);
    const int categoryIndex = categoryRequests.front().front().toInt();
    // The signal carries a position in categories(), not the category's identifier, so the entry
    // is looked up to compare the identifier.
    EXPECT_EQ(qobject_cast<marok::gamewindow::TQmlObjectCategory*>(tab().categories().at(categoryIndex))
                  ->categoryIdentifier(),
              CREATURE_PRODUCTS);
    // The page chose the category, so the item's row is found in it, and the item is shown.
    ASSERT_EQ(itemRequests.count(), 1);
    // The row is translated back into a type id, so the test does not depend on where the list's
    // order puts the item.
    EXPECT_EQ(tab().itemList().displayTypeIdAt(itemRequests.front().front().toInt()), BEAST_PELT + 3);
    EXPECT_EQ(item(QStringLiteral("itemView"))->property("currentIndex").toInt(), itemRequests.front().front().toInt());
    EXPECT_EQ(tab().selectedAppearanceTypeId(), BEAST_PELT + 3);
    // The round trip: capturing the page must give the same context that was just restored.
    EXPECT_TRUE(tab().captureContext()
                == marok::gamewindow::TCyclopediaDialogContext(
                    TItemInfoBacklogContext{CREATURE_PRODUCTS, QString(), false, false, false, false, BEAST_PELT + 3}));
}

TEST_F(ItemInfoTabTest, TrackingAndTheQuickLootListFollowTheirLimits)
{
    open(0);
    tab().requestItemSelect(BEAST_PELT);
    QSignalSpy trackingChanged(&tab(), &TItemInfoDialogController::trackingChanged);
    // Tracks five types. The limit is asked before each is added, so at the fifth, with four
    // tracked, there is still room; the sixth, selected after the loop, finds none.
    for (quint16 type = BEAST_PELT; type < BEAST_PELT + 5; ++type) {
        tab().requestItemSelect(type);
        EXPECT_TRUE(tab().canTrackAdditionalItems()) << type;
        tab().requestItemTracking(true);
        EXPECT_TRUE(tab().isTracked()) << type;
    }
    tab().requestItemSelect(BEAST_PELT + 5);
    EXPECT_FALSE(tab().canTrackAdditionalItems()) << "five without premium";
    EXPECT_TRUE(item(QStringLiteral("trackingLimitHint"))->isVisible());
    EXPECT_FALSE(item(QStringLiteral("trackingBox"))->isEnabled());
    // The box is disabled by now, so the controller is called directly: it has to refuse on its
    // own and not rely on the page.
    tab().requestItemTracking(true);
    EXPECT_FALSE(tab().isTracked());
    saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("item-info-tracking-limit"));
    // The selection stays as it is; the change of premium alone has to lift the limit and hide the
    // hint.
    setPremium(true);
    EXPECT_TRUE(tab().canTrackAdditionalItems()) << "fifty with premium";
    EXPECT_FALSE(item(QStringLiteral("trackingLimitHint"))->isVisible());
    tab().requestItemSelect(BEAST_PELT + 2);
    tab().requestItemTracking(false);
    EXPECT_FALSE(tracking().isItemTracked(BEAST_PELT + 2));
    EXPECT_GT(trackingChanged.count(), 0);

    QSignalSpy listChanged(&tab(), &TItemInfoDialogController::lootBlackWhitelistChanged);
    tab().requestItemSelect(BEAST_PELT);
    // Emptied after the selection, as selecting an item may signal too; the single signal expected
    // below must come from the switch.
    listChanged.clear();
    tab().requestItemBlackWhitelisting(true);
    EXPECT_TRUE(quickLootList().containsObjectType(BEAST_PELT));
    EXPECT_TRUE(tab().isLootBlackWhitelisted());
    EXPECT_EQ(listChanged.count(), 1) << "through the configuration's change";
    // Changing the list's type changes which list the page asks about: the pelt was put on the
    // blacklist, so it does not count as whitelisted. The controller gives the whitelist as 1.
    quickLootList().setListType(marok::quickloot::TQuickLootBlackWhitelistStorage::LOOT_LIST_WHITELIST);
    EXPECT_EQ(tab().blackWhiteListType(), 1);
    EXPECT_FALSE(tab().isLootBlackWhitelisted()) << "the whitelist is another list";
    quickLootList().setListType(marok::quickloot::TQuickLootBlackWhitelistStorage::LOOT_LIST_BLACKLIST);
    // The type is back on the blacklist, where the pelt was entered, so the removal is checked on
    // the list that held it.
    tab().requestItemBlackWhitelisting(false);
    EXPECT_FALSE(quickLootList().containsObjectType(BEAST_PELT));
}

// A new own value of a party leader using the leader's prices goes to the party: action 2, one
// price, the type, then the loot value in 64 bits.
TEST_F(ItemInfoTabTest, AnOwnValueReachesThePartyOnlyFromALeaderWithLeaderPrices)
{
    setPremium(true);
    // The player's creature carries the own id, which is what the party leader's id is compared
    // with, and the party flag that each case sets.
    auto pPlayer = std::make_shared<marok::creatures::TCreature>();
    pPlayer->setId(OWN_ID);
    m_pSession->onPlayerCreatureAddedToCreatureStorage(pPlayer);
    auto pParty = m_pSession->getPartyHuntStorage();
    open(0, IRON_HELM);

    // The first three cases each miss one condition for sending: the party, the leadership or the
    // leader's prices. Each of them uses a new value, so a value that did not change cannot be the
    // reason for the silence. The last case meets all conditions but repeats 330.
    const struct
    {
        const char* name;
        quint8 partyFlag;
        quint32 leader;
        bool leaderPrices;
        QString text;
        // The messages expected, as hex text. The loot value stands at the end with its lowest
        // byte first: 330 is 0x014a, hence 4a01 followed by six zero bytes.
        QStringList sent;
    } cases[] = {
        {"not in a party", 0, OWN_ID, true, QStringLiteral("300"), {}},
        {"a member, not the leader", 4, OWN_ID + 1, true, QStringLiteral("310"), {}},
        {"the leader with market prices", 4, OWN_ID, false, QStringLiteral("320"), {}},
        {"the leader with leader prices",
         4,
         OWN_ID,
         true,
         QStringLiteral("330"),
         {QStringLiteral("2b0201008200") + QStringLiteral("4a01000000000000")}},
        {"the same value again", 4, OWN_ID, true, QStringLiteral("330"), {}},
    };
    for (const auto& testCase : cases) {
        // The party's state has to be in place before the value is requested, since the decision
        // to send is made during that call.
        pPlayer->setPartyFlag(testCase.partyFlag);
        pParty->setPartyLeaderID(testCase.leader);
        pParty->setLootType(testCase.leaderPrices);
        EXPECT_EQ(sentDuring([&] { tab().requestCustomSaleValue(testCase.text); }), testCase.sent) << testCase.name;
        // Whether the party is told or not, the own value is taken over on the page in every case.
        EXPECT_EQ(tab().userDefinedValueString(), testCase.text) << testCase.name;
    }
}

// Inputs from the view that make no sense are logged and change nothing, or count as 0.
TEST_F(ItemInfoTabTest, BadIdsAndValuesAreLoggedAndChangeNothingOrCountAsZero)
{
    setPremium(true);
    open(0, IRON_HELM);
    ASSERT_TRUE(m_services.pItemPriceStorage->setCustomSalePrice(IRON_HELM, 70));
    // The ids lie on both sides of the range. Type ids have 16 bits, so without a check 65536
    // would turn into 0 and 100000 into 34464 (100000 - 65536), silently naming another type.
    for (const int id : {0, -1, 65536, 100000}) {
        // The capture and the spy live for one round of the loop, so exactly one warning is
        // expected for each id.
        marok::test::TMessageCapture messages;
        QSignalSpy selection(&tab(), &TItemInfoDialogController::itemSelectedChanged);
        tab().requestItemSelect(id);
        EXPECT_EQ(tab().selectedAppearanceTypeId(), IRON_HELM) << id;
        EXPECT_TRUE(selection.isEmpty()) << id;
        EXPECT_EQ(messages.warnings().size(), 1) << id;
    }
    {
        marok::test::TMessageCapture messages;
        // 60000 fits into 16 bits and so passes the range check although no such object type
        // exists. It becomes the selection with empty tables and a single warning.
        tab().requestItemSelect(60000);
        EXPECT_EQ(tab().selectedAppearanceTypeId(), 60000) << "an unknown type is still the selection";
        EXPECT_TRUE(tab().npcBuyData().isEmpty());
        EXPECT_EQ(inspectionText(), loadingText());
        EXPECT_EQ(messages.warnings().size(), 1);
    }
    // The values below are stored for the selected type, so the helm has to be selected again
    // after the unknown one.
    tab().requestItemSelect(IRON_HELM);
    // Valid numbers stand before "-5", "abc" and "99999999999", so their 0 is a real change and
    // not what was left over. The last of these exceeds 4294967295, the largest 32-bit value. An
    // empty text counts as 0 without a warning, and "1e3" is not read as 1000.
    const struct
    {
        const char* text;
        quint32 stored;
        bool warned;
    } values[] = {
        {"250", 250, false}, {"-5", 0, true},          {"12", 12, false}, {"abc", 0, true},
        {"7", 7, false},     {"99999999999", 0, true}, {"", 0, false},    {"1e3", 0, true},
    };
    for (const auto& value : values) {
        marok::test::TMessageCapture messages;
        tab().requestCustomSaleValue(QString::fromLatin1(value.text));
        EXPECT_EQ(m_services.pItemPriceStorage->getCustomSalePrice(IRON_HELM), value.stored) << value.text;
        EXPECT_EQ(!messages.warnings().isEmpty(), value.warned) << value.text;
    }
    {
        marok::test::TMessageCapture messages;
        // 7 names no price source, so the source stays at 0, which this test has not changed
        // before.
        tab().requestPrimaryLootValueSelect(7);
        EXPECT_EQ(tab().primaryLootValueSource(), 0);
        EXPECT_EQ(messages.warnings().size(), 1);
    }
}

// Without a session every value reads its default and the storage slots do nothing.
TEST_F(ItemInfoTabTest, WithoutASessionTheValuesReadTheirDefaults)
{
    open(0, IRON_HELM);
    // The session goes away while the page is open with an item chosen, and the item is then
    // selected again without one.
    m_pPart->connectToGameSession(nullptr);
    tab().requestItemSelect(IRON_HELM);
    EXPECT_EQ(tab().userDefinedValueString(), QStringLiteral("0"));
    EXPECT_EQ(tab().marketValueString(), QStringLiteral("0"));
    EXPECT_EQ(tab().lootValueString(), QStringLiteral("0"));
    EXPECT_TRUE(tab().lootValueBackgroundUrlSource().isEmpty());
    EXPECT_FALSE(tab().isTracked());
    EXPECT_FALSE(tab().canTrackAdditionalItems());
    EXPECT_FALSE(tab().isLootBlackWhitelisted());
    EXPECT_EQ(tab().blackWhiteListType(), 0);
    // The selection made without a session must not leave the page waiting for an answer that
    // cannot come.
    EXPECT_FALSE(tab().isInspectRequestPending());
    tab().requestItemTracking(true);
    tab().requestCustomSaleValue(QStringLiteral("5"));
    // The price storage belongs to the services and can still be read here, so the 0 shows that
    // the request for 5 stored nothing.
    EXPECT_EQ(m_services.pItemPriceStorage->getCustomSalePrice(IRON_HELM), 0u);
    // Still the NPC tables: they come from the object types.
    EXPECT_EQ(tab().npcBuyData().size(), 1);
}

// A state of the page, and the Tab round from its name search there.
struct TItemInfoTabCase
{
    const char* name;
    int category;  // chosen first where not 0
    // Whether the pelt is to be selected before the round begins.
    bool itemChosen;
    bool premium;
    // Object names in the order Tab reaches them, ending with the name search where the round
    // began.
    QStringList stops;
};

// From the name search, Tab goes round the picker's filters, the chosen item's price source, own
// value and switches, and the bottom bar's buttons, each drawing its focus; the keyboard alone
// sets them.
TEST_F(ItemInfoTabTest, TabGoesRoundThePickerTheItemsValuesAndSwitchesAndTheButtons)
{
    open(0);
    const QStringList filters{"levelSwitch", "vocationSwitch", "oneHandSwitch", "twoHandSwitch"};
    // The category list stands above the name search, so the round from the search ends there.
    const QStringList bottomBar{"manageLootContainerButton", "closeButton", "categoryView", "nameField"};
    // The cases share one page and run in this order: no item may be chosen before the first, and
    // the fourth takes over the pelt from the third with premium alone changed. Premium swaps the
    // store button for the value field at the same place in the round.
    const TItemInfoTabCase cases[] = {
        {"no item chosen", 0, false, false, filters + QStringList{"itemView"} + bottomBar},
        {"a classified category offers its classes", ALL_WEAPONS, false, false,
         filters + QStringList{"classificationBox", "itemView"} + bottomBar},
        {"an item without premium offers the store for an own value", 0, true, false,
         filters
             + QStringList{"itemView", "npcPriceButton", "marketPriceButton", "premiumStoreButton", "trackingBox",
                           "quickLootBox"}
             + bottomBar},
        {"an item with premium takes an own value", 0, true, true,
         filters
             + QStringList{"itemView", "npcPriceButton", "marketPriceButton", "customValueField", "trackingBox",
                           "quickLootBox"}
             + bottomBar},
    };
    for (const TItemInfoTabCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        setPremium(testCase.premium);
        if (testCase.category != 0)
            tab().requestCategorySelect(testCase.category, false, false, false, false);
        // Skipped in the fourth case, where the pelt is still selected from the third.
        if (testCase.itemChosen && tab().selectedAppearanceTypeId() != BEAST_PELT) {
            clickItem(item(QStringLiteral("category%1").arg(CREATURE_PRODUCTS)));
            clickItem(item(QStringLiteral("item%1_0").arg(BEAST_PELT)));
        }
        // A click gives the round a known start; the focus may arrive later, so it is waited for
        // before the first Tab.
        clickItem(item(QStringLiteral("nameField")));
        ASSERT_TRUE(QTest::qWaitFor([&] { return item(QStringLiteral("nameField"))->hasActiveFocus(); }));
        expectTabRoundBothWays(testCase.stops);
    }

    // The keyboard alone: Space takes the market price and tracks the item, digits give its own value.
    const auto tabTo = [&](const char* name) {
        QQuickItem* pTarget = item(QString::fromLatin1(name));
        // The longest round above has 14 stops (4 filters, 6 for the item, 4 at the bottom), so 20
        // presses cover it fully and still end the loop if the target never gets the focus. A
        // missing item gives false without a press.
        for (int press = 0; press < 20 && pTarget != nullptr && !pTarget->hasActiveFocus(); ++press)
            QTest::keyClick(&window(), Qt::Key_Tab);
        return pTarget != nullptr && pTarget->hasActiveFocus();
    };
    // Asserted, because Space would otherwise act on whatever control has the focus. The pelt and
    // premium are left from the last case, so the value field is part of the round.
    ASSERT_TRUE(tabTo("marketPriceButton"));
    QTest::keyClick(&window(), Qt::Key_Space);
    EXPECT_EQ(tab().primaryLootValueSource(), 1);
    ASSERT_TRUE(tabTo("customValueField"));
    // Unlike in the test with clicks, nothing empties the field first: digits typed right after
    // tabbing into it must give 75 alone.
    typeLatin1(QStringLiteral("75"));
    EXPECT_EQ(m_services.pItemPriceStorage->getCustomSalePrice(BEAST_PELT), 75u);
    ASSERT_TRUE(tabTo("trackingBox"));
    QTest::keyClick(&window(), Qt::Key_Space);
    EXPECT_TRUE(tracking().isItemTracked(BEAST_PELT));
    saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("item-info-tab-tracking"));
}

}  // namespace iteminfotab_test
