// The character information page inside the cyclopedia: the character's head, the categories
// that reach the tab, and every category's page with its data as a player sees it.
#include "cyclopediadialogfixture.h"

#include "assets/staticdata.h"
#include "cyclopedia/characterinfostorage.h"
#include "cyclopedia/combatplayerstatisticsprovider.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/generalplayerstatisticsprovider.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/cyclopedia/characterinfodialogcontroller.h"
#include "gamewindow/cyclopedia/characterinfolists.h"
#include "main/scopedtimezone.h"
#include "main/testwaits.h"
#include "protobuf/protocol/gameclient_cyclopedia.pb.h"

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace characterinfoview_test {

using marok::gamewindow::TCharacterInfoDialogController;
using marok::gamewindow::TCyclopediaDialogController;
using namespace marok::cyclopedia;

// A step in these tests has two halves: the data is put into the session's character storage, then
// infoUpdated is emitted for its type. The tab and its page hear of new data through that signal,
// so a test that swaps the halves would let the page read the old content.
class CharacterInfoViewTest : public marok::gamewindow::test::CyclopediaDialogTest
{
protected:
    // Goes through dialog() on each call, so a test can use it once the dialog is open.
    TCharacterInfoDialogController& tab() const { return dialog().characterInfoTab(); }
    TCharacterInfoStorage& storage() const { return *m_pSession->getCharacterInfoStorage(); }
    // The button is found by the enum's numeric value, so the object names in the view must follow
    // the numbering of EDialogCategory. Renumbering the enum without the view would click another
    // category or find none.
    void chooseCategory(TCharacterInfoDialogController::EDialogCategory category)
    {
        clickItem(item(QStringLiteral("category%1").arg(int(category))));
    }
    // Announces data already in the storage by emitting the storage's own signal. Call it after
    // the setter, with the data type that belongs to the page being shown.
    void arrive(ECharacterInfoDataType type) { Q_EMIT storage().infoUpdated(type); }
    // The (data type, page) of every character request sent from now on.
    std::vector<std::pair<int, int>>& recordRequests()
    {
        // The tab is the context object, so the connection ends with it. Each call adds another
        // connection, and a second call in one test would record every request twice.
        QObject::connect(
            m_pSession->getCyclopediaProtocolMessageHandler().get(),
            &TCyclopediaProtocolMessageHandler::sendOpenCyclopediaCharacterInfo, &tab(),
            [this](const marok::protobuf::protocol::GameclientMessageOpenCyclopediaCharacterInfo& message) {
                // Both enums become plain int, so a test can compare them with
                // ECharacterInfoDataType values cast the same way, without naming the protobuf
                // types.
                m_requests.emplace_back(int(message.data_type()), int(message.page()));
            });
        // A reference to the member is returned, not a snapshot. The caller has to bind it with
        // auto&, or its copy would stay as empty as it was when recording began.
        return m_requests;
    }
    // The views lay out their new rows on the next polish; the texts are waited for.
    void expectShown(const QString& objectName, const QStringList& expected)
    {
        // The item is looked up and its texts are gathered anew on each poll, since rows created
        // after the first look would otherwise be missed.
        auto showsAll = [&] {
            const QStringList texts = textsUnder(item(objectName));
            return std::all_of(expected.begin(), expected.end(),
                               [&texts](const QString& text) { return texts.contains(text); });
        };
        // The result of the wait is dropped on purpose: on a timeout the loop below still runs and
        // names each absent text beside everything that was shown, which says more than a bare
        // false.
        static_cast<void>(QTest::qWaitFor(showsAll, marok::test::waitLimitMilliseconds()));
        // Read again after the wait, so the check and its failure message describe the final state
        // of the view.
        const QStringList shown = textsUnder(item(objectName));
        for (const QString& text : expected)
            EXPECT_TRUE(shown.contains(text)) << text.toStdString() << " not in " << shown.join(" | ").toStdString();
    }
    // A member rather than a local of recordRequests(), because the connected lambda goes on
    // writing to it after that method has returned.
    std::vector<std::pair<int, int>> m_requests;
    // Pins the time zone for the whole test, since the expected dates are written out as text.
    // 1719820800 reads as 2024-07-01, 08:00:00 in UTC, and a machine in another zone would show a
    // different hour.
    marok::test::TScopedTimeZone m_utc{"UTC"};
    // Every text shown under the item, in tree order.
    QStringList textsUnder(QQuickItem* pRoot) const
    {
        QStringList texts;
        // A null item yields an empty list, so a wrong object name ends as a failed expectation in
        // expectShown() rather than a crash.
        if (pRoot == nullptr)
            return texts;
        // Walks childItems(), the visual tree, which also holds the delegates that a view creates
        // for its rows. The root's own text is not part of the result.
        for (QQuickItem* pChild : pRoot->childItems()) {
            // An item without a text property gives an invalid QVariant, so plain containers add
            // nothing themselves but are still searched below.
            const QVariant text = pChild->property("text");
            // isVisible() is the effective visibility in Qt Quick: an item under a hidden parent
            // reports false too. The recursion may therefore enter hidden branches without picking
            // up their texts.
            if (pChild->isVisible() && text.isValid() && !text.toString().isEmpty())
                texts << text.toString();
            texts << textsUnder(pChild);
        }
        return texts;
    }
};

TEST_F(CharacterInfoViewTest, ShowsTheHeadTheStatisticsAndThePagedDeathsAndItsButtonsReachTheTab)
{
    // The argument picks the tab the dialog opens on; 2 lands on the character tab, which the next
    // check confirms before anything relies on it.
    open(2);
    ASSERT_EQ(dialog().dialogTab(), TCyclopediaDialogController::CharacterInfo);
    QQuickItem* pPage = item(QStringLiteral("characterInfoPage"));
    ASSERT_NE(pPage, nullptr);
    // The page must be bound to the same controller object the test drives, otherwise the later
    // checks on tab() would say nothing about this page.
    EXPECT_EQ(pPage->property("controller").value<QObject*>(), &tab());
    // No data has arrived yet, so the loading text stands in for the page. It must be gone once
    // the general statistics have been announced further down.
    EXPECT_TRUE(item(QStringLiteral("loadingText"))->isVisible());

    TCharacterBaseInformation base;
    // The angle brackets are part of the name, to prove that names from the server are shown as
    // typed and not read as markup.
    base.name = QStringLiteral("Ayla <b>");
    base.title = QStringLiteral("Warden");
    base.vocation = QStringLiteral("Knight");
    base.level = 42;
    base.isOwnCharacter = true;
    storage().setBaseInformation(base);
    Q_EMIT storage().infoUpdated(CharacterInfoPageBaseInformation);
    EXPECT_EQ(itemText(QStringLiteral("characterName")), QStringLiteral("Ayla <b>"));
    EXPECT_EQ(itemText(QStringLiteral("characterTitle")), QStringLiteral("Warden"));
    // The text property returns the raw string whether or not markup is rendered, so comparing the
    // text alone would not prove it. The format has to be PlainText as well.
    EXPECT_EQ(item(QStringLiteral("characterName"))->property("textFormat").toInt(), int(Qt::PlainText));

    // The general statistics, from the category button.
    clickItem(item(QStringLiteral("category%1").arg(int(TCharacterInfoDialogController::GeneralStats))));
    EXPECT_EQ(tab().currentDataType(), CharacterInfoPageGeneralStatistics);
    marok::protobuf::protocol::CharacterInfoGeneralStatistics statistics;
    statistics.set_level(42);
    // This flag is what the check for the boost button's caption further down depends on.
    statistics.set_xp_boost_flag(true);
    // The storage holds a provider built around the protobuf message, so the message is filled in
    // completely before it is wrapped.
    storage().setGeneralStatistics(std::make_shared<TGeneralPlayerStatisticsProvider>(statistics));
    Q_EMIT storage().infoUpdated(CharacterInfoPageGeneralStatistics);
    EXPECT_FALSE(item(QStringLiteral("loadingText"))->isVisible());
    const QStringList statsTexts = textsUnder(item(QStringLiteral("statsList")));
    EXPECT_TRUE(statsTexts.contains(QStringLiteral("42"))) << statsTexts.join(", ").toStdString();
    EXPECT_TRUE(statsTexts.contains(englishText("charinfo_xp_boost_button")));
    saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("characterinfo-general"));

    // The deaths, page 1 of 2; the buttons reach the tab's paging.
    clickItem(item(QStringLiteral("category%1").arg(int(TCharacterInfoDialogController::Deaths))));
    EXPECT_EQ(tab().currentDataType(), CharacterInfoPageDeaths);
    marok::protobuf::protocol::CharacterInfoDeath death;
    death.set_time(1700000000);
    death.set_description("Slain by a <b>Grey Rat</b>");
    storage().setDeaths({death});
    // Page 1 of 2 is the case where the two buttons differ: there is nothing before it, so
    // previous is disabled, and one page follows, so next is enabled.
    storage().setDeathsPaging(1, 2);
    Q_EMIT storage().infoUpdated(CharacterInfoPageDeaths);
    const QStringList deathTexts = textsUnder(item(QStringLiteral("eventList")));
    EXPECT_TRUE(deathTexts.contains(QStringLiteral("Slain by a <b>Grey Rat</b>")))
        << deathTexts.join(", ").toStdString();
    EXPECT_EQ(itemText(QStringLiteral("pageText")), englishText("charinfo_pagination_text").arg(1).arg(2));
    EXPECT_FALSE(item(QStringLiteral("previousPageButton"))->isEnabled());
    // An assertion, because a click on a disabled button would send nothing and the failure would
    // then appear at the page number instead of here.
    ASSERT_TRUE(item(QStringLiteral("nextPageButton"))->isEnabled());
    saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("characterinfo-deaths"));
    // Recording starts only now, after the category was chosen and its data delivered, so that the
    // list holds just what the click on the next button sends.
    std::vector<quint32> pages;
    QObject::connect(m_pSession->getCyclopediaProtocolMessageHandler().get(),
                     &TCyclopediaProtocolMessageHandler::sendOpenCyclopediaCharacterInfo, &tab(),
                     [&pages](const marok::protobuf::protocol::GameclientMessageOpenCyclopediaCharacterInfo& message) {
                         pages.push_back(message.page());
                     });
    clickItem(item(QStringLiteral("nextPageButton")));
    // Exactly one request is expected, for the current page 1 plus 1. A click that sent two
    // messages would fail here too.
    EXPECT_EQ(pages, std::vector<quint32>{2});
}

TEST_F(CharacterInfoViewTest, TheTabBarsCharacterTabAsksForTheOwnCharactersOverview)
{
    // Starts on another tab, so that the click below is a real change to the character tab.
    open(1);
    // The recorder must be connected before the click, since the request is sent while the tab is
    // being switched.
    auto& requests = recordRequests();
    clickItem(item(QStringLiteral("tab%1").arg(int(TCyclopediaDialogController::CharacterInfo))));
    EXPECT_EQ(dialog().dialogTab(), TCyclopediaDialogController::CharacterInfo);
    ASSERT_FALSE(requests.empty());
    // Only the first request is fixed to the base information; further ones may follow it.
    EXPECT_EQ(requests.front().first, int(CharacterInfoPageBaseInformation));
    // An id of 0 stands for the player's own character, so no name or id of another player has to
    // be sent.
    EXPECT_EQ(tab().characterId(), 0u) << "the own character";
}

// Goes through the categories one after the other in a single open dialog. Each block chooses the
// category, fills the storage, announces the type and then reads the page, so a block also shows
// that the page changes properly from the one before it.
TEST_F(CharacterInfoViewTest, EveryCategoryShowsItsDataAndItsControlsReachTheTab)
{
    open(2);
    TCharacterBaseInformation base;
    base.name = QStringLiteral("Ayla");
    base.vocation = QStringLiteral("Knight");
    base.level = 42;
    storage().setBaseInformation(base);
    arrive(CharacterInfoPageBaseInformation);
    auto pContextMenu = std::make_shared<marok::gamewindow::TContextMenuController>(
        &engine(), contentItem(), std::make_shared<marok::input::TEventFilterManager>(nullptr, nullptr, nullptr));
    // The views reach the context menu through this global instance, so it has to be set before
    // the right click in the titles block. It is released again at the end of the test.
    marok::gamewindow::contextMenuControllerInstance = pContextMenu;

    // The overview's account block.
    chooseCategory(TCharacterInfoDialogController::GeneralStats);
    // Default statistics are enough here, as this block looks at the account part of the page.
    // They are still stored, because the announced type covers the general statistics.
    storage().setGeneralStatistics(std::make_shared<TGeneralPlayerStatisticsProvider>(
        marok::protobuf::protocol::CharacterInfoGeneralStatistics()));
    TAccountInfosStorage account;
    // Set explicitly, together with the premium flag, the loyalty title and the badge whose texts
    // are expected from the account view.
    account.canShowAccountInfos = true;
    account.isPremium = true;
    account.loyaltyTitle = QStringLiteral("Warden of <i>Old</i>");
    account.badges.resize(1);
    account.badges[0].id = 2;
    account.badges[0].name = QStringLiteral("Veteran");
    storage().setAccountInfos(account);
    arrive(CharacterInfoPageGeneralStatistics);
    expectShown(QStringLiteral("accountView"),
                {englishText("charinfo_account_status_premium"), QStringLiteral("Warden of <i>Old</i>"),
                 QStringLiteral("Veteran")});
    saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("characterinfo-general-account"));

    // Combat: values, reductions and the blessings button.
    chooseCategory(TCharacterInfoDialogController::CombatStats);
    marok::protobuf::protocol::CharacterInfoCombatStatistics combat;
    combat.set_attack_value(12345);
    combat.set_attack_damage_type(marok::protobuf::protocol::TYPE_FIRE);
    combat.set_mitigation_percent(12.5);
    combat.set_current_blessings(3);
    combat.set_max_blessings(8);
    // One positive and one negative reduction show how signs are written: 12 becomes +12% with an
    // explicit plus, -8 keeps its minus. The mitigation of 12.5 above is written with two
    // decimals, 12.50%.
    auto* pReduction = combat.add_equipment_damage_reductions();
    pReduction->set_damage_type(marok::protobuf::protocol::TYPE_ICE);
    pReduction->set_reduction_percent(12);
    pReduction = combat.add_equipment_damage_reductions();
    pReduction->set_damage_type(marok::protobuf::protocol::TYPE_EARTH);
    pReduction->set_reduction_percent(-8);
    storage().setCombatStatistics(std::make_shared<TCombatPlayerStatisticsProvider>(combat));
    arrive(CharacterInfoPageCombatStatistics);
    expectShown(QStringLiteral("combatView"),
                {QStringLiteral("12.50%"), QStringLiteral("+12%"), QStringLiteral("-8%"),
                 englishText("charinfo_blessings_number").arg(3).arg(8)});
    // The named item is a row with no text of its own; the value sits in a child called value.
    // That is why the next check goes through findItem() and not itemText().
    EXPECT_TRUE(itemText(QStringLiteral("attackValue")).isEmpty());
    // The number is grouped by thousands and followed by the name of the damage type, so 12345
    // with fire reads 12,345 (Fire).
    EXPECT_EQ(findItem(item(QStringLiteral("attackValue")), QStringLiteral("value"))->property("text").toString(),
              QStringLiteral("12,345 (Fire)"));
    // The spacer between the leech rows and the rest is empty, not its placeholder caption.
    EXPECT_FALSE(textsUnder(item(QStringLiteral("statsList"))).contains(englishText("dummy_unknown")));
    saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("characterinfo-combat"));

    // Kills with their status.
    chooseCategory(TCharacterInfoDialogController::Kills);
    marok::protobuf::protocol::CharacterInfoKill kill;
    kill.set_time(1719820800);
    kill.set_description("Killed <b>Bram</b>.");
    // The status is turned into a caption of its own beside the description, so the list must show
    // three texts for this one kill: time, description and status.
    kill.set_status(marok::protobuf::protocol::UNJUSTIFIED_STATUS_ARENA);
    storage().setKills({kill});
    arrive(CharacterInfoPageKills);
    expectShown(QStringLiteral("eventList"),
                {QStringLiteral("2024-07-01, 08:00:00"), QStringLiteral("Killed <b>Bram</b>."),
                 englishText("charinfo_kill_arena")});
    saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("characterinfo-kills"));

    // Achievements: the filter buttons reach the controller.
    TStaticContentInformation statics;
    // The names come from the static data and the server's entry carries just an id. Two
    // achievements are known here and one is received below, so that the filter has something to
    // tell apart.
    statics.m_achievements = {{1, 1, QStringLiteral("First Steps"), QStringLiteral("Walk.")},
                              {2, 3, QStringLiteral("Lamplighter"), QStringLiteral("Light.")}};
    marok::assets::storeStaticContentInformation(statics);
    chooseCategory(TCharacterInfoDialogController::Achievements);
    // The first number is the one shown as points: 30 is filled into the points caption checked
    // below.
    storage().getAchievements()->setTotals(30, 4);
    // Id 2 is matched with the static entry Lamplighter. The same timestamp that gives a full time
    // in the kill list is shown here as the date alone, 2024-07-01.
    storage().getAchievements()->addAchievement({2, 1719820800, false, {}, {}, 0});
    storage().getAchievements()->setReceived(true);
    arrive(CharacterInfoPageAchievements);
    expectShown(QStringLiteral("achievementsPage"),
                {englishText("charinfo_achievement_points").arg(30), QStringLiteral("Lamplighter"),
                 QStringLiteral("2024-07-01")});
    // First Steps was not received, so it can appear in the list only once the filter has changed
    // to All. Seeing both names proves that the click reached the model.
    clickItem(item(QStringLiteral("achievementFilter0")));
    EXPECT_EQ(tab().achievements().filterCriterion(), marok::gamewindow::TAchievementInfoController::All);
    expectShown(QStringLiteral("achievementList"), {QStringLiteral("First Steps"), QStringLiteral("Lamplighter")});
    saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("characterinfo-achievements"));
    // The static data is shared by the whole process, so it is emptied again before another test
    // can see these two achievements.
    marok::assets::storeStaticContentInformation({});

    // Items: the place check boxes reach the proxy.
    chooseCategory(TCharacterInfoDialogController::Items);
    marok::protobuf::protocol::CharacterInfoItemList items;
    // The two entries lie in different places, 3 in the inventory and 7 in the depot. The row
    // count therefore tells which places the proxy lets through.
    auto* pItem = items.add_inventory_items();
    pItem->set_type_id(114);
    pItem->set_amount(3);
    pItem = items.add_depot_items();
    pItem->set_type_id(130);
    pItem->set_amount(7);
    storage().setItems(items);
    arrive(CharacterInfoPageItems);
    auto* pSummary = qobject_cast<marok::gamewindow::TItemSummaryModelSortFilterProxy*>(tab().itemSummary());
    // itemSummary() hands out a more general type; the cast must succeed before the proxy's own
    // filter and row count can be read.
    ASSERT_NE(pSummary, nullptr);
    // At first the depot is filtered out and the inventory item is the single row. Ticking the
    // depot box makes it two, and the amount of 7 can come only from the depot entry.
    EXPECT_EQ(pSummary->rowCount(), 1);
    clickItem(item(QStringLiteral("showDepot")));
    EXPECT_TRUE(pSummary->showDepot());
    EXPECT_EQ(pSummary->rowCount(), 2);
    expectShown(QStringLiteral("itemList"), {englishText("charinfo_items_amount_caption").arg(7)});
    saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("characterinfo-items"));

    // Looks: the kind buttons reach the proxy.
    chooseCategory(TCharacterInfoDialogController::OutfitsMountsSummonSkins);
    TOutfitsMountsSummonSkinsStorage looks;
    // One outfit and one mount with different names are enough: Citizen shows with the kind chosen
    // at the start, and Horse after the click on the second kind.
    looks.outfits = {{128, QStringLiteral("Citizen"), 0, 0, 3}};
    looks.mounts = {{368, QStringLiteral("Horse"), 0, 1, 0}};
    storage().setOutfitsMountsSummonSkins(looks);
    arrive(CharacterInfoPageOutfitsMountsSummonSkins);
    expectShown(QStringLiteral("lookGrid"), {QStringLiteral("Citizen")});
    clickItem(item(QStringLiteral("lookKind1")));
    expectShown(QStringLiteral("lookGrid"), {QStringLiteral("Horse")});
    saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("characterinfo-outfits"));

    // Store purchases.
    chooseCategory(TCharacterInfoDialogController::StorePurchases);
    TStorePurchasesStorage purchases;
    // Shown as hours and minutes: 3599 seconds are 59 whole minutes and 59 seconds, and the rest
    // is cut off, giving 00:59. Rounding up would show 01:00.
    purchases.remainingStoreXpBoost = 3599;
    purchases.preySlots = 2;
    purchases.storeBlessings = {{QStringLiteral("Spark of the Phoenix"), 1}};
    storage().setStorePurchases(purchases);
    arrive(CharacterInfoPageStorePurchases);
    expectShown(
        QStringLiteral("storePurchasesPage"),
        {QStringLiteral("00:59"), englishText("charinfo_store_count_display").arg("Spark of the Phoenix").arg(1)});
    saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("characterinfo-store"));

    // The inspection: ten slots around the outfit.
    chooseCategory(TCharacterInfoDialogController::InspectCharacter);
    marok::protobuf::protocol::InspectObjectInformation helm;
    helm.set_name("Iron Helm");
    helm.set_inventory_position(marok::protobuf::protocol::INVENTORY_POSITION_HEAD);
    storage().setInspection({helm});
    arrive(CharacterInfoPageInspection);
    // One item was inspected, yet the last slot is visible, so the slots do not depend on there
    // being an item to fill them.
    EXPECT_TRUE(item(QStringLiteral("inspectionSlot10"))->isVisible());
    // Compares object identity, not text: the first slot has to be bound to the first entry of the
    // controller's list.
    EXPECT_EQ(item(QStringLiteral("inspectionSlot1"))->property("entry").value<QObject*>(),
              tab().inspectPlayerList()[0]);
    saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("characterinfo-inspection"));

    // Titles: a right click offers the menu entry of that title.
    chooseCategory(TCharacterInfoDialogController::Titles);
    TCharacterTitlesInfoStorage titles;
    // The current title is given by id and must be shown by name, here beta. Both of beta's flags
    // are false, unlike Alpha's, and the page marks the current title as disabled.
    titles.currentTitle = 2;
    titles.titles = {{1, QStringLiteral("Alpha"), QString(), true, true},
                     {2, QStringLiteral("beta"), QString(), false, false}};
    storage().setTitles(titles);
    arrive(CharacterInfoPageTitles);
    EXPECT_EQ(itemText(QStringLiteral("currentTitle")), QStringLiteral("beta"));
    EXPECT_TRUE(item(QStringLiteral("currentTitleDisabled"))->isVisible());
    QQuickItem* pAlpha = item(QStringLiteral("titleRow1"));
    ASSERT_NE(pAlpha, nullptr);
    // Grabbing renders a frame, which lays out the new rows first. Without it the row's position
    // could still be stale when the click point is computed.
    window().grabWindow();
    // The centre of the row is taken in the row's own coordinates and then mapped to the scene,
    // since the simulated mouse event is addressed to the window.
    QTest::mouseClick(&window(), Qt::RightButton, Qt::NoModifier,
                      pAlpha->mapToScene(QPointF(pAlpha->width() / 2, pAlpha->height() / 2)).toPoint());
    ASSERT_EQ(pContextMenu->entries().size(), 1);
    EXPECT_EQ(pContextMenu->entries()[0]->property("text").toString(),
              englishText("charinfo_character_title_context_set_title"));
    pContextMenu->clearEntries();
    saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("characterinfo-titles"));
    // Drops the global reference to the menu built over this test's engine and content item, so
    // the next test does not start with it.
    marok::gamewindow::contextMenuControllerInstance.reset();
}

// From a page's first field, Tab goes round the page's fields and buttons and the dialog's own,
// each drawing its focus, and Shift+Tab the same way back.
TEST_F(CharacterInfoViewTest, TabGoesRoundTheFieldsOfEachPage)
{
    struct TCase
    {
        const char* name;
        TCharacterInfoDialogController::EDialogCategory category;
        ECharacterInfoDataType data;
        // Receives the focus first and is added again at the end of the expected order, which
        // closes the circle.
        QString firstField;
        QStringList fields;  // after the first
    };
    const TCase cases[] = {
        {"achievements",
         TCharacterInfoDialogController::Achievements,
         CharacterInfoPageAchievements,
         "achievementFilter0",
         {"achievementFilter1", "achievementFilter2", "achievementSorting"}},
        {"items",
         TCharacterInfoDialogController::Items,
         CharacterInfoPageItems,
         "showInventory",
         {"showStash", "showDepot", "showInbox", "showStoreInbox", "itemNameFilter", "itemsListLayout",
          "itemsGridLayout"}},
        {"titles",
         TCharacterInfoDialogController::Titles,
         CharacterInfoPageTitles,
         "titleFilter0",
         {"titleFilter1", "titleFilter2", "titleFilter3", "titleFilter4", "titleNameFilter"}},
    };
    // The categories beside every page, after the dialog's close button.
    QStringList categories{"closeButton"};
    // Category buttons are named by enum value, here 2 to 11, so ten of them follow the close
    // button. The titles page then expects 5 fields, 11 shared stops and its first field again, 17
    // in all.
    for (int category = 2; category <= 11; ++category)
        categories << QStringLiteral("category%1").arg(category);
    open(2);
    // All three pages get their data before the loop, so each case merely has to choose its
    // category and announce its type.
    storage().getAchievements()->setTotals(30, 4);
    storage().getAchievements()->addAchievement({2, 1719820800, false, {}, {}, 0});
    storage().getAchievements()->setReceived(true);
    storage().setItems({});
    TCharacterTitlesInfoStorage titles;
    titles.titles = {{1, QStringLiteral("Alpha"), QString(), true, true}};
    storage().setTitles(titles);
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        chooseCategory(testCase.category);
        arrive(testCase.data);
        QQuickItem* pFirst = item(testCase.firstField);
        // The page may need a moment to appear after the category changes. The null check comes
        // first, so a wrong field name fails the assertion instead of being dereferenced.
        ASSERT_TRUE(QTest::qWaitFor([&] { return pFirst != nullptr && pFirst->isVisible(); }));
        // The reason matters: controls treat focus gained with a Tab reason as keyboard focus and
        // mark it visibly, which focus without that reason would not guarantee.
        pFirst->forceActiveFocus(Qt::TabFocusReason);
        expectTabRoundBothWays(testCase.fields + categories + QStringList{testCase.firstField});
        saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("characterinfo-tab-%1").arg(testCase.name));
    }
}

}  // namespace characterinfoview_test
