// The character information tab against a session double: the requests it sends, the pages it
// builds from the session's character information, its errors and the title menu.
#include "cyclopedia/characterinfostorage.h"
#include "cyclopedia/combatplayerstatisticsprovider.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/generalplayerstatisticsprovider.h"
#include "friends/friendsprotocolmessagehandler.h"
#include "game/gamesessionmetainfo.h"
#include "game/outfitdialogstorage.h"
#include "game/playerprotocolmessagehandler.h"
#include "game/selectoutfitdialogdata.h"
#include "game/skillswidgetentrydata.h"
#include "gamesessiondouble.h"
#include "gamewindow/cyclopedia/characterinfodialogcontroller.h"
#include "gamewindow/cyclopedia/characterinfopagedata.h"
#include "gamewindow/inspect/inspectobjectqmldata.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"
#include "protobuf/protocol/gameclient_cyclopedia.pb.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace characterinfodialogcontroller_test {

using namespace marok::gamewindow;
using namespace marok::cyclopedia;
using TEntry = marok::game::TSkillsWidgetEntryData;
using Category = TCharacterInfoDialogController::EDialogCategory;

// (data type, page) of every request; page 0 for the types of one page.
using TRequest = std::pair<int, int>;

// Runs the real controller against a session double with no server behind it. Outgoing traffic is
// caught at the protocol handler's send signal and kept in m_requests. Incoming pages are faked by
// writing to the session's storage and emitting its update signal. A test therefore alternates
// between driving the tab, taking the requests and letting a page arrive.
class CharacterInfoDialogControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pSession = std::make_shared<marok::test::TGameSessionDouble>(m_services);
        m_pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
        // Connected before the tab gets the session, so a request sent while connecting would be
        // recorded too. m_tab is the context object, so the connection ends with the tab.
        QObject::connect(
            m_pSession->getCyclopediaProtocolMessageHandler().get(),
            &TCyclopediaProtocolMessageHandler::sendOpenCyclopediaCharacterInfo, &m_tab,
            [this](const marok::protobuf::protocol::GameclientMessageOpenCyclopediaCharacterInfo& message) {
                // The wire carries the page only for the lists.
                const int type = int(message.data_type());
                // For the other types the page is recorded as 0 whatever the message holds, so
                // their expected pairs do not depend on a field that means nothing there.
                const bool paged = type == CharacterInfoPageDeaths || type == CharacterInfoPageKills;
                m_requests.emplace_back(type, paged ? int(message.page()) : 0);
            });
        m_tab.connectToGameSession(m_pSession);
    }

    // Hands over the recorded requests and leaves the list empty, so each call returns what was
    // sent since the call before. Tests also call it without using the result, to discard the
    // requests of a setup step.
    std::vector<TRequest> takeRequests() { return std::exchange(m_requests, {}); }
    TCharacterInfoStorage& storage() const { return *m_pSession->getCharacterInfoStorage(); }

    // A page the server sent, as the handler stores and announces it.
    void arrive(ECharacterInfoDataType type) { Q_EMIT storage().infoUpdated(type); }
    // The level of 42 is what the row test later reads back as text. The flag decides whether the
    // experience boost row offers its button.
    void arriveGeneralStatistics(bool xpBoostButton = false)
    {
        marok::protobuf::protocol::CharacterInfoGeneralStatistics page;
        page.set_level(42);
        page.set_xp_boost_flag(xpBoostButton);
        // The storage is filled before the update is announced, because the signal carries just
        // the type and the page has to be read from the storage. The tests check the tab right
        // after this call, without running an event loop.
        storage().setGeneralStatistics(std::make_shared<TGeneralPlayerStatisticsProvider>(page));
        arrive(CharacterInfoPageGeneralStatistics);
    }
    // The head of the tab: the name is read back from the characterBaseInfo property, and the
    // tournament flag affects a row of the general statistics.
    void arriveBaseInformation(bool tournament)
    {
        TCharacterBaseInformation base;
        base.name = QStringLiteral("Ayla");
        base.isTournamentCharacter = tournament;
        storage().setBaseInformation(base);
        arrive(CharacterInfoPageBaseInformation);
    }
    // Stores one death whatever the paging says, so the list has size 1 on each page and a test
    // tells pages apart by currentPage. The markup in the description lets a test see that the
    // text reaches the page unchanged.
    void arriveDeaths(int currentPage, int pageCount)
    {
        marok::protobuf::protocol::CharacterInfoDeath death;
        death.set_time(1700000000);
        death.set_description("Slain by a <b>rat</b>");
        storage().setDeaths({death});
        storage().setDeathsPaging(currentPage, pageCount);
        arrive(CharacterInfoPageDeaths);
    }

    // Reduces a block to (kind, separator type) pairs, so one comparison covers the number of
    // rows, their order and their layout. The cast is not checked at run time: pass only blocks
    // whose objects are TEntry.
    static std::vector<std::pair<int, int>> rows(const QList<QObject*>& block)
    {
        std::vector<std::pair<int, int>> kinds;
        for (QObject* pObject : block) {
            const auto* pRow = static_cast<const TEntry*>(pObject);
            kinds.emplace_back(pRow->getKind(), int(pRow->getSeparatorType()));
        }
        return kinds;
    }
    // Returns the first row of that kind, or null if there is none. Where a kind occurs twice, as
    // 23 does in the combat block, that is the caption row and not the value row.
    static const TEntry* rowOfKind(const QList<QObject*>& block, int kind)
    {
        for (QObject* pObject : block)
            if (static_cast<const TEntry*>(pObject)->getKind() == kind)
                return static_cast<const TEntry*>(pObject);
        return nullptr;
    }

    // Declared before the session that SetUp builds from it: members are destroyed in reverse
    // order, so the fixture lets go of its session first.
    marok::test::TGameSessionServices m_services;
    std::shared_ptr<marok::test::TGameSessionDouble> m_pSession;
    // All three constructor arguments are null, so the tests here cover behaviour that does
    // without those objects.
    TCharacterInfoDialogController m_tab{nullptr, nullptr, nullptr};
    std::vector<TRequest> m_requests;
};

TEST_F(CharacterInfoDialogControllerTest, CategoriesChooseTheirDataTypesAndTheTypesTheirCategory)
{
    // One step of the walk: the category set, the data type it must request and the category the
    // tab must then report. The last two differ from the first for the menu entries, which resolve
    // to a page below them.
    struct TCase
    {
        Category category;
        ECharacterInfoDataType type;
        Category shown;
    };
    // The order matters. Neighbouring cases need different data types, since choosing what is
    // already shown sends nothing. That is why GeneralStats does not directly follow
    // StatsMainMenu, nor Deaths BattleMainMenu. The final Deaths case also sets up the check after
    // the loop.
    const TCase cases[] = {
        {TCharacterInfoDialogController::StatsMainMenu, CharacterInfoPageGeneralStatistics,
         TCharacterInfoDialogController::GeneralStats},
        {TCharacterInfoDialogController::BattleMainMenu, CharacterInfoPageDeaths,
         TCharacterInfoDialogController::Deaths},
        {TCharacterInfoDialogController::CombatStats, CharacterInfoPageCombatStatistics,
         TCharacterInfoDialogController::CombatStats},
        {TCharacterInfoDialogController::Kills, CharacterInfoPageKills, TCharacterInfoDialogController::Kills},
        {TCharacterInfoDialogController::Achievements, CharacterInfoPageAchievements,
         TCharacterInfoDialogController::Achievements},
        {TCharacterInfoDialogController::Items, CharacterInfoPageItems, TCharacterInfoDialogController::Items},
        {TCharacterInfoDialogController::OutfitsMountsSummonSkins, CharacterInfoPageOutfitsMountsSummonSkins,
         TCharacterInfoDialogController::OutfitsMountsSummonSkins},
        {TCharacterInfoDialogController::StorePurchases, CharacterInfoPageStorePurchases,
         TCharacterInfoDialogController::StorePurchases},
        {TCharacterInfoDialogController::Titles, CharacterInfoPageTitles, TCharacterInfoDialogController::Titles},
        {TCharacterInfoDialogController::InspectCharacter, CharacterInfoPageInspection,
         TCharacterInfoDialogController::InspectCharacter},
        {TCharacterInfoDialogController::GeneralStats, CharacterInfoPageGeneralStatistics,
         TCharacterInfoDialogController::GeneralStats},
        {TCharacterInfoDialogController::Deaths, CharacterInfoPageDeaths, TCharacterInfoDialogController::Deaths},
    };
    // Showing the tab sends requests of its own; they are dropped so that the first case sees just
    // those of its category.
    m_tab.showDialogTab();
    takeRequests();
    for (const TCase& c : cases) {
        SCOPED_TRACE(int(c.category));
        // A new spy for each case, so the count starts at zero. A menu entry that resolves to a
        // page below it must still signal once, not twice.
        QSignalSpy categoryChanged(&m_tab, &TCharacterInfoDialogController::dialogCategoryChanged);
        m_tab.setDialogCategory(c.category);
        EXPECT_EQ(m_tab.currentDataType(), c.type);
        EXPECT_EQ(m_tab.dialogCategory(), c.shown);
        // No page arrives anywhere in this test. The tab therefore stays loading, and coming back
        // to a type seen earlier asks for it again.
        EXPECT_TRUE(m_tab.dataIsLoading());
        const bool paged = c.type == CharacterInfoPageDeaths || c.type == CharacterInfoPageKills;
        // For example, BattleMainMenu expects {3, 1}, the first page of the deaths, while
        // StatsMainMenu expects two requests: the general statistics and then the account
        // information.
        std::vector<TRequest> expected{{int(c.type), paged ? 1 : 0}};
        if (c.type == CharacterInfoPageGeneralStatistics)
            expected.emplace_back(int(CharacterInfoPageAccountInformation), 0);
        EXPECT_EQ(takeRequests(), expected);
        EXPECT_EQ(categoryChanged.count(), 1);
    }
    // The category shown already asks for nothing.
    m_tab.setDialogCategory(TCharacterInfoDialogController::Deaths);
    EXPECT_TRUE(takeRequests().empty());
    // Type 10 and 0 are shown as the general statistics.
    m_tab.showDialogTab(CharacterInfoPageAccountInformation);
    // The tab stood at the deaths before this call, so the category really has to change for the
    // check to hold.
    EXPECT_EQ(m_tab.dialogCategory(), TCharacterInfoDialogController::GeneralStats);
}

// In the pairs below, type 0 is the head with the base information, 9 the inspection the tab
// starts at, and 3 the deaths.
TEST_F(CharacterInfoDialogControllerTest, ShowingAsksForTheHeadThenTheCurrentTypeEveryTimeAndPagesThroughTheLists)
{
    m_tab.showDialogTab();
    EXPECT_EQ(takeRequests(), (std::vector<TRequest>{{0, 0}, {9, 0}}));
    // Showing the tab a second time without hiding it in between repeats both requests.
    m_tab.showDialogTab();
    EXPECT_EQ(takeRequests(), (std::vector<TRequest>{{0, 0}, {9, 0}}));

    m_tab.setDialogCategory(TCharacterInfoDialogController::Deaths);
    EXPECT_EQ(takeRequests(), (std::vector<TRequest>{{3, 1}}));
    // Page 1 of 2 puts the tab at the lower edge: going back must send nothing and going forward
    // must ask for page 2.
    arriveDeaths(1, 2);
    EXPECT_FALSE(m_tab.dataIsLoading());
    ASSERT_EQ(m_tab.deaths().size(), 1);
    EXPECT_EQ(m_tab.deaths()[0]->property("description").toString(), QStringLiteral("Slain by a <b>rat</b>"));
    EXPECT_EQ(m_tab.currentPage(), 1);
    EXPECT_EQ(m_tab.numberOfPages(), 2);
    m_tab.previousPaginatedPage();
    EXPECT_TRUE(takeRequests().empty()) << "before the first page there is none";
    m_tab.nextPaginatedPage();
    EXPECT_EQ(takeRequests(), (std::vector<TRequest>{{3, 2}}));
    // Now the upper edge: on page 2 of 2, going forward sends nothing and going back asks for page
    // 1.
    arriveDeaths(2, 2);
    m_tab.nextPaginatedPage();
    EXPECT_TRUE(takeRequests().empty()) << "after the last page there is none";
    // This request is left unanswered, so the storage still holds page 2 when the tab leaves the
    // deaths. The next step relies on that.
    m_tab.previousPaginatedPage();
    EXPECT_EQ(takeRequests(), (std::vector<TRequest>{{3, 1}}));

    // Back to the deaths while their second page is kept: the list starts at its first page.
    m_tab.setDialogCategory(TCharacterInfoDialogController::Kills);
    takeRequests();
    m_tab.setDialogCategory(TCharacterInfoDialogController::Deaths);
    // The kept page 2 is not reused: it is dropped from the storage and page 1 is requested, so
    // hasData stays false until the reply comes.
    EXPECT_EQ(takeRequests(), (std::vector<TRequest>{{3, 1}}));
    EXPECT_FALSE(storage().hasData(CharacterInfoPageDeaths));

    // The kept first page of a list is shown without asking.
    arriveDeaths(1, 2);
    m_tab.setDialogCategory(TCharacterInfoDialogController::Kills);
    takeRequests();
    m_tab.setDialogCategory(TCharacterInfoDialogController::Deaths);
    // Here page 1 was kept, so the list is filled from the storage with no traffic.
    EXPECT_TRUE(takeRequests().empty());
    EXPECT_EQ(m_tab.deaths().size(), 1);
}

TEST_F(CharacterInfoDialogControllerTest, BuildsTheGeneralAndCombatRowsInThePagesOrder)
{
    m_tab.showDialogTab(CharacterInfoPageGeneralStatistics);
    arriveGeneralStatistics(true);
    using P = std::pair<int, int>;
    // Kind 3 occurs twice in a row: first as a plain row, then as the row with the boost button.
    // The list is compared in full, so adding, removing or moving a row in the controller means
    // changing it here too.
    EXPECT_EQ(rows(m_tab.firstBlock()),
              (std::vector<P>{{2, TEntry::NONE},
                              {1, TEntry::NONE},
                              {3, TEntry::NONE},
                              {3, TEntry::XP_BOOST_BUTTON},
                              {6, TEntry::NONE},
                              {7, TEntry::NONE},
                              {18, TEntry::NONE},
                              {9, TEntry::NONE},
                              {8, TEntry::NONE},
                              {17, TEntry::NONE},
                              {19, TEntry::NONE},
                              {22, TEntry::NONE}}));
    // Index 3 is the XP_BOOST_BUTTON row of the list above; its button shows because the page
    // arrived with the flag set.
    EXPECT_TRUE(static_cast<const TEntry*>(m_tab.firstBlock()[3])->getShowButton());
    EXPECT_EQ(rows(m_tab.secondBlock()),
              (std::vector<P>{{4, 0}, {15, 0}, {12, 0}, {13, 0}, {14, 0}, {11, 0}, {10, 0}, {16, 0}}));
    EXPECT_EQ(rowOfKind(m_tab.firstBlock(), 2)->getValueString(), QStringLiteral("42"));

    m_tab.setDialogCategory(TCharacterInfoDialogController::CombatStats);
    // An empty message is enough: the rows below must be there even when every value is at its
    // default.
    storage().setCombatStatistics(
        std::make_shared<TCombatPlayerStatisticsProvider>(marok::protobuf::protocol::CharacterInfoCombatStatistics()));
    arrive(CharacterInfoPageCombatStatistics);
    // Kinds 23, 25 and 27 each appear twice, first as the caption of a group and then as its first
    // value. The kind 0 row separates these groups from the last three rows.
    EXPECT_EQ(rows(m_tab.secondBlock()),
              (std::vector<P>{{23, TEntry::CAPTION},
                              {23, 0},
                              {24, 0},
                              {25, TEntry::CAPTION},
                              {25, 0},
                              {26, 0},
                              {27, TEntry::CAPTION},
                              {27, 0},
                              {28, 0},
                              {0, TEntry::BIGGER_SPACE},
                              {29, 0},
                              {30, 0},
                              {31, 0}}));
    // Index 9 is the BIGGER_SPACE row. It stands for no value but must still count as visible to
    // take up its room.
    const auto* pSpacer = static_cast<const TEntry*>(m_tab.secondBlock()[9]);
    // Going through qtTrId on this side too keeps the check valid whether or not a translation is
    // loaded.
    EXPECT_EQ(pSpacer->getCaption(), qtTrId("dummy_unknown"));
    EXPECT_TRUE(pSpacer->isEntryVisible());
    EXPECT_NE(m_tab.combatStats(), nullptr);
    EXPECT_TRUE(m_tab.concoctions().isEmpty());
}

// The tournament flag comes with the base information but the stamina row, kind 19, with the
// general statistics. The page that comes second has to bring the two together, whichever it is.
TEST_F(CharacterInfoDialogControllerTest, HidesATournamentCharactersStaminaWhicheverPageComesFirst)
{
    for (const bool baseFirst : {true, false}) {
        SCOPED_TRACE(baseFirst ? "head first" : "statistics first");
        m_tab.showDialogTab(CharacterInfoPageGeneralStatistics);
        if (baseFirst)
            arriveBaseInformation(true);
        arriveGeneralStatistics();
        if (!baseFirst)
            arriveBaseInformation(true);
        const TEntry* pStamina = rowOfKind(m_tab.firstBlock(), 19);
        // The row must exist and be marked invisible, not be left out of the block; the pointer is
        // also used on the next line.
        ASSERT_NE(pStamina, nullptr);
        EXPECT_FALSE(pStamina->isEntryVisible());
        EXPECT_EQ(m_tab.characterBaseInfo()->property("name").toString(), QStringLiteral("Ayla"));
    }
}

// Puts the tab at the deaths while the rows of the general statistics are still built, then lets
// updates arrive for types other than the one shown.
TEST_F(CharacterInfoDialogControllerTest, AnUpdateOfAnotherTypeDropsOnlyItsPagesAndTypeTenAloneNone)
{
    m_tab.showDialogTab(CharacterInfoPageGeneralStatistics);
    arriveGeneralStatistics();
    m_tab.setDialogCategory(TCharacterInfoDialogController::Deaths);
    arriveDeaths(1, 1);
    // Both sets of pages must be there first, or the later checks for emptiness would prove
    // nothing.
    ASSERT_EQ(m_tab.firstBlock().size(), 12);
    ASSERT_EQ(m_tab.deaths().size(), 1);

    // Created after the setup, so it counts just the changes caused by the updates below.
    QSignalSpy modelChanged(&m_tab, &TCharacterInfoDialogController::dataModelChanged);
    arrive(CharacterInfoPageAccountInformation);
    // The account information has no rows of its own to drop, so on its own it neither signals a
    // change nor touches the general rows.
    EXPECT_EQ(modelChanged.count(), 0);
    EXPECT_EQ(m_tab.firstBlock().size(), 12);

    arriveGeneralStatistics();
    EXPECT_TRUE(m_tab.firstBlock().isEmpty()) << "another type's pages go, and are not built again";
    EXPECT_TRUE(m_tab.secondBlock().isEmpty());
    EXPECT_EQ(m_tab.deaths().size(), 1);
    // Both blocks are emptied under a single change signal, and the deaths on display are kept.
    EXPECT_EQ(modelChanged.count(), 1);

    // Hiding drops every page and the head.
    arriveBaseInformation(false);
    // Hiding clears the tab's own objects and also the base information in the storage, so the
    // head has to be requested anew at the next showing.
    m_tab.hideDialogTab();
    EXPECT_TRUE(m_tab.deaths().isEmpty());
    EXPECT_EQ(m_tab.characterBaseInfo(), nullptr);
    EXPECT_FALSE(storage().hasData(CharacterInfoPageBaseInformation));
    // Hidden, the tab hears nothing.
    arriveDeaths(1, 1);
    // The helper did store a page and announce it; the list stays empty because the hidden tab
    // does not react to the announcement.
    EXPECT_TRUE(m_tab.deaths().isEmpty());
}

TEST_F(CharacterInfoDialogControllerTest, ErrorsShowTheirMessageAndSignalTheInspectionOnlyAfterOk)
{
    // An error with the number of times each of the two immediate signals must fire.
    // CharacterInfoNoData, for instance, expects one errorLoadingCharacter and no
    // noPermissionsToViewCharacter.
    struct TCase
    {
        ECharacterInfoErrorType error;
        int loading;
        int summary;
    };
    for (const TCase& c : {TCase{CharacterInfoNoData, 1, 0}, TCase{CharacterInfoNoPermissionForSummary, 0, 1},
                           TCase{CharacterInfoNoPermissionForInspection, 0, 0}, TCase{CharacterInfoNoError, 0, 0}}) {
        SCOPED_TRACE(int(c.error));
        m_tab.showDialogTab();
        // The spies are made anew for each error, so no count carries over from the case before.
        QSignalSpy loading(&m_tab, &TCharacterInfoDialogController::errorLoadingCharacter);
        QSignalSpy summary(&m_tab, &TCharacterInfoDialogController::noPermissionsToViewCharacter);
        QSignalSpy inspection(&m_tab, &TCharacterInfoDialogController::noPermissionsToInspectCharacter);
        Q_EMIT storage().errorReceived(c.error);
        EXPECT_EQ(loading.count(), c.loading);
        EXPECT_EQ(summary.count(), c.summary);
        // Even for the missing inspection permission nothing is signalled yet: that signal waits
        // until the message is accepted.
        EXPECT_EQ(inspection.count(), 0);
        // Stands in for the user's click on OK. CharacterInfoNoError runs after the inspection
        // case, so its click also shows that the inspection signal is not sent again by a later
        // acceptance.
        Q_EMIT m_tab.errorDialog().acceptClicked(false);
        EXPECT_EQ(inspection.count(), c.error == CharacterInfoNoPermissionForInspection ? 1 : 0);
    }
}

TEST_F(CharacterInfoDialogControllerTest, KeepsItsPageAsContextAndRefusesAnotherTabsWithALogLine)
{
    m_tab.showDialogTab();
    m_tab.setDialogCategory(TCharacterInfoDialogController::Deaths);
    arriveDeaths(2, 3);
    // In the context, 3 is the data type of the deaths and 2 the page that has just arrived; the
    // page count of 3 is not part of it.
    EXPECT_TRUE(m_tab.captureContext() == TCyclopediaDialogContext(TCharacterInfoCyclopediaContext{0, 3, 2}));
    takeRequests();

    // A context that belongs to another tab changes nothing: the deaths stay current and no
    // request goes out.
    m_tab.restoreContext(TMonsterBonusEffectCyclopediaContext{});
    EXPECT_EQ(m_tab.currentDataType(), CharacterInfoPageDeaths);
    EXPECT_TRUE(takeRequests().empty());

    m_tab.restoreContext(TCharacterInfoCyclopediaContext{0, 4, 3});
    EXPECT_EQ(m_tab.currentDataType(), CharacterInfoPageKills);
    // Restoring takes two steps, seen as two requests: changing to the kills, type 4, asks for
    // their first page, and then the remembered page 3 is requested. The order matters, as the
    // page wanted comes last.
    EXPECT_EQ(takeRequests(), (std::vector<TRequest>{{4, 1}, {4, 3}}));
}

// Each action that would normally reach the session is called with none connected; it has to
// return quietly and send nothing.
TEST_F(CharacterInfoDialogControllerTest, WithoutASessionNothingIsAskedAndTheTabLoads)
{
    m_tab.connectToGameSession(nullptr);
    m_tab.showDialogTab();
    m_tab.setDialogCategory(TCharacterInfoDialogController::Kills);
    m_tab.nextPaginatedPage();
    m_tab.resetCharacterTitle();
    m_tab.openSkillWheelDialog();
    m_tab.openOutfitDialog(128, true, false, false);
    // The recorder is still attached to the handler of the former session, so a request sent
    // through that one would show up here.
    EXPECT_TRUE(takeRequests().empty());
    EXPECT_TRUE(m_tab.dataIsLoading());
    // With no paging to read, the tab reports page 1 of 1.
    EXPECT_EQ(m_tab.currentPage(), 1);
    EXPECT_EQ(m_tab.numberOfPages(), 1);
    // A new session starts at the inspection again.
    m_tab.connectToGameSession(m_pSession);
    // The choice of the kills made above does not carry over to the new session.
    EXPECT_EQ(m_tab.currentDataType(), CharacterInfoPageInspection);
}

TEST_F(CharacterInfoDialogControllerTest, TheOutfitDialogShowsTheChosenLookWithTheFirstOfTheOtherKinds)
{
    // The last number of each entry differs between the two outfits, 3 and 1, so the checks can
    // tell whose value was taken. The colours differ between outfits and mounts for the same
    // reason.
    TOutfitsMountsSummonSkinsStorage looks;
    looks.outfits = {{128, QStringLiteral("Citizen"), 0, 0, 3}, {130, QStringLiteral("Mage"), 0, 0, 1}};
    looks.outfitColors = {1, 2, 3, 4};
    looks.mounts = {{368, QStringLiteral("Horse"), 0, 0, 0}};
    looks.mountColors = {5, 6, 7, 8};
    looks.summonSkins = {{1001, QStringLiteral("Imp"), 0, 0, 0}};
    // Nothing is announced and the tab is never shown: the outfit dialog is filled from what the
    // storage holds at the time of the call.
    storage().setOutfitsMountsSummonSkins(looks);
    const auto pOutfits = m_pSession->getOutfitDialogStorage();
    QSignalSpy shown(m_pSession->getPlayerProtocolMessageHandler().get(),
                     &marok::game::TPlayerProtocolMessageHandler::showSelectOutfitDialog);

    // The three flags say what the number is: an outfit, a mount or a summon skin.
    m_tab.openOutfitDialog(130, true, false, false);
    ASSERT_EQ(shown.count(), 1);
    auto pData = pOutfits->getSelectOutfitDialogData();
    ASSERT_NE(pData, nullptr);
    EXPECT_EQ(pData->dialogMode, marok::game::CharacterInfoShowSelection);
    // Look 130 with the shared outfit colours 1 to 4 and the Mage's own trailing 1, not the 3 of
    // the Citizen.
    EXPECT_EQ(pData->currentOutfit, (marok::game::TOutfitDialogLook{130, 1, 2, 3, 4, 1}));
    // No mount was chosen, so the first one fills in, with the mount colours 5 to 8.
    EXPECT_EQ(pData->currentMount, (marok::game::TOutfitDialogLook{368, 5, 6, 7, 8, 0}));
    EXPECT_EQ(pData->currentFamiliar, 1001);
    // The dialog is offered both outfits in the order of the storage, not just the chosen one.
    ASSERT_EQ(pData->outfits.size(), 2u);
    EXPECT_EQ(pData->outfits[0].name, QStringLiteral("Citizen"));

    m_tab.openOutfitDialog(1001, false, false, true);
    pData = pOutfits->getSelectOutfitDialogData();
    // With a summon skin chosen, the outfit falls back to the first in the list, 128. The 130 of
    // the previous opening is not remembered.
    EXPECT_EQ(pData->currentOutfit.lookType, 128);
    EXPECT_EQ(pData->currentFamiliar, 1001);
    // Neither an outfit, a mount nor a summon skin: nothing.
    m_tab.openOutfitDialog(128, false, false, false);
    // Still the two openings from above: a number without a kind opens no dialog, even though 128
    // is a known outfit.
    EXPECT_EQ(shown.count(), 2);
}

TEST_F(CharacterInfoDialogControllerTest, TheInspectionFillsTheTenSlotsAsTheInspectPlayerDialogDoes)
{
    m_tab.showDialogTab();
    // Position 0 means that the field is left unset, which gives a record without a position
    // instead of one at position zero.
    auto record = [](const char* name, int position) {
        marok::protobuf::protocol::InspectObjectInformation entry;
        entry.set_name(name);
        if (position != 0)
            entry.set_inventory_position(static_cast<marok::protobuf::protocol::INVENTORY_POSITION>(position));
        return entry;
    };
    storage().setInspection({record("Iron Helm", 1), record("Tempered Blade", 6), record("Notes", 0)});
    arrive(CharacterInfoPageInspection);
    const QList<QObject*>& entries = m_tab.inspectPlayerList();
    // Ten equipment slots and one more entry for the character. The size does not depend on how
    // many records came: three were stored here.
    ASSERT_EQ(entries.size(), 11);
    QStringList names;
    for (QObject* pSlot : entries)
        names << static_cast<const TInspectObjectQMLData*>(pSlot)->getObjectName();
    // A record goes to the index one below its position: position 1 to index 0 and position 6 to
    // index 5. Slots without a record are kept with an empty name, so the others do not move up.
    EXPECT_EQ(names, (QStringList{"Iron Helm", "", "", "", "", "Tempered Blade", "", "", "", "", ""}))
        << "a record without position is no equipment and, being no outfit, not the character either";
}

}  // namespace characterinfodialogcontroller_test
