// The cyclopedia frame with its real view: what each open request opens and tells its tab, the
// balances it asks for, the back history, the balances it shows, and what it does with bad input.
#include "cyclopediadialogfixture.h"

#include "appearances/appearancetype.h"
#include "assets/staticdata.h"
#include "bossbestiary/bosstiarystorage.h"
#include "creatures/genericobjectgameactionprovider.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/monsterbonuseffectstorage.h"
#include "game/playerdata.h"
#include "gameactions/marketactions.h"
#include "gamewindow/cyclopedia/bossslotsdialogcontroller.h"
#include "gamewindow/cyclopedia/bosstiarydialogcontroller.h"
#include "gamewindow/cyclopedia/characterinfodialogcontroller.h"
#include "gamewindow/cyclopedia/housesinfodialogcontroller.h"
#include "gamewindow/cyclopedia/iteminfodialogcontroller.h"
#include "gamewindow/cyclopedia/monsterbonuseffectsdialogcontroller.h"
#include "gamewindow/cyclopedia/monsterdialogcontroller.h"
#include "gamewindow/cyclopediamap/cyclopediamapdialogcontroller.h"
#include "main/messagecapture.h"
#include "main/testwaits.h"
#include "shared/text/numbertext.h"

#include <QQmlAbstractUrlInterceptor>
#include <QQmlExpression>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace cyclopediadialog_test {

using marok::gamewindow::TCyclopediaDialogController;
using marok::worldmap::TWorldMapCoordinate;
using DialogTab = TCyclopediaDialogController::DialogTab;

// Passed as the zoom of an open request that brings none. NaN equals nothing, so the cases check
// the resulting scale instead of comparing zooms.
constexpr float NOT_GIVEN = std::numeric_limits<float>::quiet_NaN();
// Compared as a whole vector after each open, so a missing, repeated or reordered request fails
// the test.
const std::vector<quint32> BALANCE_REQUESTS{30, 0, 1};

// Looks for the text anywhere in a warning, with case respected, so a test need not know the whole
// log line. Without warnings the answer is false.
bool warned(const marok::test::TMessageCapture& messages, const QString& text)
{
    for (const QString& message : messages.warnings())
        if (message.contains(text))
            return true;
    return false;
}

// Adds short readers for the state most tests compare. They ask the dialog anew on each call, so
// they can be used before and after a step.
class CyclopediaFrameTest : public marok::gamewindow::test::CyclopediaDialogTest
{
protected:
    std::size_t backlogSize() const { return dialog().navigationBacklog().size(); }
    quint16 selectedObject() const { return dialog().itemInfoTab().context().selectedAppearanceTypeId; }
    quint16 selectedRace() const { return dialog().monstersTab().context().selectedRaceId; }
};

TEST_F(CyclopediaFrameTest, EachOpenTypeShowsItsTabAsksForTheBalancesAndTellsTheTabWhatToShow)
{
    // The boss is stored through a free function, not in the fixture's session, so the end of the
    // test stores empty content again to keep it from later tests.
    marok::cyclopedia::TStaticContentInformation statics;
    statics.m_bossMonsters.push_back({});
    statics.m_bossMonsters.back().m_raceId = 1200;
    statics.m_bossMonsters.back().m_name = QStringLiteral("Grave Warden");
    marok::assets::storeStaticContentInformation(statics);
    // Fetches the filter at each call, so a check sees it as the open request left it.
    const auto bosstiaryFilter = [this] { return m_pSession->getBosstiaryStorage()->getFilter(); };
    struct TCase
    {
        const char* name;
        int openType;
        quint32 value;
        TWorldMapCoordinate coordinate;
        float zoom;
        DialogTab tab;
        std::function<void()> check;
    };
    // All cases run in this order on one dialog, and some depend on it. The map must still be at
    // scale 1.0 until the case with zoom sets 2.0. The bosstiary's search must be empty before the
    // known boss fills it, and the unknown boss afterwards must clear "Grave Warden" again.
    const TCase cases[] = {
        {"item info without object selects nothing",
         0,
         0,
         {},
         NOT_GIVEN,
         DialogTab::ItemInfo,
         [&] { EXPECT_EQ(selectedObject(), 0); }},
        {"item info of the rusty helm",
         0,
         133,
         {},
         NOT_GIVEN,
         DialogTab::ItemInfo,
         [&] { EXPECT_EQ(selectedObject(), 133); }},
        {"bestiary without race", 1, 0, {}, NOT_GIVEN, DialogTab::Monsters, [&] { EXPECT_EQ(selectedRace(), 0); }},
        {"bestiary of race 7", 1, 7, {}, NOT_GIVEN, DialogTab::Monsters, [&] { EXPECT_EQ(selectedRace(), 7); }},
        {"character info", 2, 0, {}, NOT_GIVEN, DialogTab::CharacterInfo, [] {}},
        {"charms", 3, 0, {}, NOT_GIVEN, DialogTab::BonusEffects, [] {}},
        {"map at no place keeps its centre",
         4,
         0,
         {},
         2.0f,
         DialogTab::Map,
         [&] {
             // The request did bring a zoom of 2.0, but without a place it is ignored too: the
             // scale stays at 1.0.
             EXPECT_EQ(dialog().mapTab().centre(), TWorldMapCoordinate());
             EXPECT_EQ(dialog().mapTab().context().scaleFactor, 1.0f);
         }},
        {"map at a raid without zoom keeps the zoom",
         4,
         0,
         {1000, 1010, 7},
         NOT_GIVEN,
         DialogTab::Map,
         [&] {
             // Place and zoom are taken separately: the centre moves, while the NaN zoom leaves
             // the scale alone.
             EXPECT_EQ(dialog().mapTab().centre(), TWorldMapCoordinate(1000, 1010, 7));
             EXPECT_EQ(dialog().mapTab().context().scaleFactor, 1.0f);
         }},
        {"map at a place with zoom",
         4,
         0,
         {1002, 1012, 6},
         2.0f,
         DialogTab::Map,
         [&] {
             EXPECT_EQ(dialog().mapTab().centre(), TWorldMapCoordinate(1002, 1012, 6));
             EXPECT_EQ(dialog().mapTab().context().scaleFactor, 2.0f);
         }},
        {"houses without house",
         5,
         0,
         {},
         NOT_GIVEN,
         DialogTab::Houses,
         [&] { EXPECT_EQ(dialog().housesTab().context().selectedHouseId, 0U); }},
        {"houses of house 40001",
         5,
         40001,
         {},
         NOT_GIVEN,
         DialogTab::Houses,
         [&] { EXPECT_EQ(dialog().housesTab().context().selectedHouseId, 40001U); }},
        {"bosstiary without race leaves the filter",
         6,
         0,
         {},
         NOT_GIVEN,
         DialogTab::Bosstiary,
         [&] { EXPECT_TRUE(bosstiaryFilter().searchString.isEmpty()); }},
        {"bosstiary of a known boss searches its name",
         6,
         1200,
         {},
         NOT_GIVEN,
         DialogTab::Bosstiary,
         [&] {
             // Race 1200 is turned into a name through the static content stored above; the filter
             // searches by text, not by race.
             EXPECT_EQ(bosstiaryFilter().searchString, QStringLiteral("Grave Warden"));
             // Comparing the whole filter shows that everything besides the search text is at its
             // default.
             EXPECT_EQ(bosstiaryFilter(), marok::bossbestiary::TBosstiaryFilter{QStringLiteral("Grave Warden")});
         }},
        {"bosstiary of an unknown boss shows all",
         6,
         999,
         {},
         NOT_GIVEN,
         DialogTab::Bosstiary,
         [&] { EXPECT_EQ(bosstiaryFilter(), marok::bossbestiary::TBosstiaryFilter{}); }},
        {"boss slots", 7, 0, {}, NOT_GIVEN, DialogTab::BossSlots, [] {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops what earlier cases published, so that the balance check below sees this open
        // alone.
        takePublishedTypes();
        const auto pAction = open(c.openType, c.value, c.coordinate, c.zoom);
        EXPECT_EQ(dialog().dialogTab(), c.tab);
        EXPECT_TRUE(marok::gamewindow::test::dialogShows(dialog()));
        EXPECT_EQ(balanceRequests(), BALANCE_REQUESTS);
        c.check();
        // The map and the bosstiary hear every action after the frame.
        EXPECT_EQ(dialog().mapTab().lastGameAction(), pAction);
        // Compares pointers: the tab must hold the very action that was opened, not an equal one.
        EXPECT_EQ(dialog().bosstiaryTab().lastGameAction(), pAction);
    }
    marok::assets::storeStaticContentInformation({});
}

// The object menus' entry, as the kit's rusty helm (133) offers it: its cyclopedia type.
TEST_F(CyclopediaFrameTest, AnObjectMenusCyclopediaEntryShowsTheObjectsCyclopediaType)
{
    marok::appearances::TAppearanceType helm;
    helm.m_id = 133;
    helm.m_take = true;
    // Differs from the id 133 on purpose, so the selection at the end tells which of the two the
    // action carried.
    helm.m_cyclopediaType = 130;
    marok::gameactions::TGameActions actions;
    marok::input::TGenericObjectGameActionProvider::appendCyclopediaItemInformation(actions, helm);
    ASSERT_EQ(actions.size(), 1U);
    // Feeds the menu's own action to the frame instead of building one with open(), which ties the
    // provider's output to what the frame understands.
    dialog().handleGameAction(actions.front());
    EXPECT_EQ(dialog().dialogTab(), DialogTab::ItemInfo);
    EXPECT_EQ(selectedObject(), 130);
}

TEST_F(CyclopediaFrameTest, OnlyTheCurrentTabIsShownToItsController)
{
    open(0);
    EXPECT_TRUE(dialog().itemInfoTab().isShown());
    open(1);
    EXPECT_FALSE(dialog().itemInfoTab().isShown());
    EXPECT_TRUE(dialog().monstersTab().isShown());
    // Closing hides the tab from its controller as well, besides removing the view and going back
    // to the state without a tab.
    dialog().requestClose();
    EXPECT_FALSE(dialog().monstersTab().isShown());
    EXPECT_EQ(dialog().dialogTab(), DialogTab::NoTabInitialState);
    EXPECT_EQ(dialog().dialogItem(), nullptr);
}

TEST_F(CyclopediaFrameTest, OpenTypesBeyondTheTabsOpenNothingButTheMapAndBosstiaryHearThem)
{
    // The valid types run from 0 to 7, so these are the nearest values on either side.
    for (const int openType : {8, -1}) {
        SCOPED_TRACE(openType);
        const auto pAction = open(openType, 5, {1000, 1000, 7}, 1.0f);
        EXPECT_EQ(dialog().dialogItem(), nullptr);
        EXPECT_EQ(dialog().dialogTab(), DialogTab::NoTabInitialState);
        // A refused type must not ask for the balances either.
        EXPECT_TRUE(takePublishedTypes().empty());
        EXPECT_EQ(dialog().mapTab().lastGameAction(), pAction);
        EXPECT_EQ(dialog().bosstiaryTab().lastGameAction(), pAction);
    }
}

TEST_F(CyclopediaFrameTest, TheCloseActionClosesAndForgetsTheHistory)
{
    open(0, 133);
    open(1, 7);
    // Two opens make one history entry: a page is kept when it is left, so the bestiary now on
    // show is not in it.
    ASSERT_EQ(backlogSize(), 1U);
    // The frame takes a simple action of type 247 as its close request. Unlike the server's close
    // in the next test, it empties the history.
    const auto pClose = std::make_shared<marok::gameactions::TGameActionSimple>(247);
    dialog().handleGameAction(pClose);
    EXPECT_EQ(dialog().dialogItem(), nullptr);
    EXPECT_FALSE(dialog().backPossible());
    EXPECT_EQ(dialog().mapTab().lastGameAction(), pClose);
}

TEST_F(CyclopediaFrameTest, AnEqualNewestPageIsKeptOnceAndTheServersCloseKeepsTheHistory)
{
    open(0, 133);
    open(1);
    ASSERT_EQ(backlogSize(), 1U);
    QSignalSpy closed(&dialog(), &TCyclopediaDialogController::dialogClosed);
    // Emitted on the session's handler, as a message from the server would arrive. The view goes,
    // but the item page kept before stays in the history.
    Q_EMIT m_pSession->getCyclopediaProtocolMessageHandler()->requestCloseCyclopediaDialog();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(dialog().dialogItem(), nullptr);
    EXPECT_EQ(backlogSize(), 1U);
    // The same item page again, then away from it: the history holds it once.
    open(0, 133);
    // Created after the reopening, so it watches only the step that leaves the item page. That
    // page equals the newest entry, so nothing is added and no signal is sent.
    QSignalSpy backlogChanged(&dialog(), &TCyclopediaDialogController::navigationBacklogChanged);
    open(1);
    EXPECT_EQ(backlogSize(), 1U);
    EXPECT_EQ(backlogChanged.count(), 0);
    // Flipping tabs in the bar keeps every page, as neighbours differ.
    dialog().requestTabSwitch(DialogTab::ItemInfo);
    dialog().requestTabSwitch(DialogTab::Monsters);
    dialog().requestTabSwitch(DialogTab::ItemInfo);
    // The item page from before, then bestiary, item and bestiary again make four. Only the newest
    // entry is compared, so equal pages further back do not count as duplicates.
    EXPECT_EQ(backlogSize(), 4U);
}

TEST_F(CyclopediaFrameTest, SwitchingToTheCurrentTabDoesNothing)
{
    open(3);
    QSignalSpy tabChanged(&dialog(), &TCyclopediaDialogController::dialogTabChanged);
    QSignalSpy backlogChanged(&dialog(), &TCyclopediaDialogController::navigationBacklogChanged);
    dialog().requestTabSwitch(DialogTab::BonusEffects);
    EXPECT_EQ(tabChanged.count(), 0);
    EXPECT_EQ(backlogChanged.count(), 0);
    // The list was not emptied after open(3), so these three belong to the open. A switch that
    // asked for the balances again would make it longer.
    EXPECT_TRUE(takePublishedTypes() == std::vector<int>({231, 231, 231}));
}

TEST_F(CyclopediaFrameTest, TheHistoryKeepsTheNewestHundredPagesAndBackWalksThemNewestFirst)
{
    open(0);
    // Each round keeps two pages: the item page with this object when going to the bestiary, and
    // the bestiary when coming back. The selection changes before the tab is left, so it is the
    // new object that is kept.
    for (quint16 object = 1; object <= 101; ++object) {
        dialog().itemInfoTab().selectSingleAppearanceType(object);
        dialog().requestTabSwitch(DialogTab::Monsters);
        dialog().requestTabSwitch(DialogTab::ItemInfo);
    }
    // 202 pages kept in turn, item pages and the bestiary's: the last 100 start at object 52.
    ASSERT_EQ(backlogSize(), 100U);
    for (int step = 0; step < 100; ++step) {
        ASSERT_TRUE(dialog().backPossible());
        dialog().requestBack();
        // The loop ended on an item page, so the newest kept page is a bestiary one and the even
        // steps lead there.
        if (step % 2 == 0) {
            EXPECT_EQ(dialog().dialogTab(), DialogTab::Monsters);
        } else {
            EXPECT_EQ(dialog().dialogTab(), DialogTab::ItemInfo);
            // Two steps go back by one object: step 1 gives 101 - 0 = 101, step 3 gives 100, and
            // step 99 gives 101 - 49 = 52.
            EXPECT_EQ(selectedObject(), 101 - step / 2);
        }
        // Each step back uses up one entry, and the page it leaves is not added: 99 remain after
        // step 0 and none after step 99.
        EXPECT_EQ(backlogSize(), std::size_t(99 - step));
    }
    EXPECT_EQ(selectedObject(), 52);
    EXPECT_FALSE(dialog().backPossible());
    // An empty history goes nowhere.
    QSignalSpy tabChanged(&dialog(), &TCyclopediaDialogController::dialogTabChanged);
    dialog().requestBack();
    EXPECT_EQ(tabChanged.count(), 0);
}

TEST_F(CyclopediaFrameTest, BackReturnsToTheTabOfTheKeptPageWhereverTheDialogIs)
{
    open(1, 7);
    open(4, 0, {1000, 1000, 7}, 2.0f);
    open(5, 40001);
    // The bestiary and the map were left and kept; the houses page is still on show.
    ASSERT_EQ(backlogSize(), 2U);
    dialog().requestBack();
    EXPECT_EQ(dialog().dialogTab(), DialogTab::Map);
    // The kept page brings its contents back along with its tab, here the zoom the map was opened
    // with.
    EXPECT_EQ(dialog().mapTab().context().scaleFactor, 2.0f);
    dialog().requestBack();
    EXPECT_EQ(dialog().dialogTab(), DialogTab::Monsters);
    EXPECT_EQ(selectedRace(), 7);
    EXPECT_FALSE(dialog().backPossible());
    // The houses page that was left is not kept: back goes one way only.
    EXPECT_EQ(backlogSize(), 0U);
}

TEST_F(CyclopediaFrameTest, AMapPageIsKeptAsItsCameraShowsIt)
{
    // Left twice in a row, each time after the server closed the dialog on it.
    const auto leaveMapTwice = [this](float scale) {
        // This close empties the history, so each call of the lambda counts from zero.
        dialog().requestClose();
        // Sets place and scale while no page is shown, so the rounds below start from a known
        // context.
        dialog().mapTab().restoreContext(marok::gamewindow::TMapInfoCyclopediaContext{{3200, 3200, 7}, scale});
        for (int time = 0; time < 2; ++time) {
            open(4);
            // Leaving for another tab is what puts the map page into the history. The server's
            // close that follows keeps the history, so the second round meets the page of the
            // first.
            dialog().requestTabSwitch(DialogTab::ItemInfo);
            Q_EMIT m_pSession->getCyclopediaProtocolMessageHandler()->requestCloseCyclopediaDialog();
        }
        return backlogSize();
    };
    EXPECT_EQ(leaveMapTwice(1.0f), 1U);
    // With its page shown the map hands over its camera's own scale, which a restored context
    // without zoom leaves as it was: the same page, kept once.
    EXPECT_EQ(leaveMapTwice(NOT_GIVEN), 1U);
}

TEST_F(CyclopediaFrameTest, TheCloseButtonTheLootButtonANewSessionAndTheEndForgetTheHistory)
{
    // Builds a fresh history before each way of ending it, since the one before has emptied it.
    // Returning nothing lets it use ASSERT_TRUE, which would end only this lambda.
    const auto withHistory = [this] {
        open(0, 133);
        open(1);
        ASSERT_TRUE(dialog().backPossible());
        // Removes the balance requests of the two opens, so the loot button's check sees nothing
        // but what that button publishes.
        takePublishedTypes();
    };
    withHistory();
    dialog().requestClose();
    EXPECT_FALSE(dialog().backPossible());
    EXPECT_EQ(dialog().dialogItem(), nullptr);

    withHistory();
    dialog().requestOpenManageQuickLootDialog();
    EXPECT_FALSE(dialog().backPossible());
    EXPECT_EQ(dialog().dialogItem(), nullptr);
    // Exactly one action, of type 253, is published; the dialog is already closed when this is
    // checked.
    EXPECT_EQ(takePublishedTypes(), std::vector<int>{253});

    withHistory();
    m_pPart->connectToGameSession(nullptr);
    EXPECT_FALSE(dialog().backPossible());
    EXPECT_EQ(dialog().dialogItem(), nullptr);
    // The tabs must let go of the session too, not just the frame.
    EXPECT_EQ(dialog().itemInfoTab().gameSession(), nullptr);
    EXPECT_EQ(dialog().bossSlotsTab().gameSession(), nullptr);
    // Connects the session again, so the last part starts from the same state as the others.
    m_pPart->connectToGameSession(m_pSession);

    withHistory();
    // The spies are set up while the dialog still exists, because after the part is destroyed it
    // can no longer be asked.
    QSignalSpy backlogChanged(&dialog(), &TCyclopediaDialogController::navigationBacklogChanged);
    QSignalSpy closed(&dialog(), &TCyclopediaDialogController::dialogClosed);
    m_pPart.reset();
    // The history may be announced more than once on the way out, so only a minimum is required,
    // while the close must be reported exactly once.
    EXPECT_GE(backlogChanged.count(), 1);
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(CyclopediaFrameTest, ClosingResetsTheSessionsBestiaryAndCharmsQuietly)
{
    const auto pCharms = m_pSession->getMonsterBonusEffectStorage();
    open(3);
    pCharms->setBonusPoints(900);
    // Created after the points were set, so it counts only what closing causes.
    QSignalSpy points(pCharms.get(), &marok::cyclopedia::TMonsterBonusEffectStorage::bonusPointsChanged);
    dialog().requestClose();
    EXPECT_EQ(pCharms->getBonusPoints(), 0);
    // The reset to 0 comes without a signal, so code that follows the points through
    // bonusPointsChanged is not told of it.
    EXPECT_EQ(points.count(), 0);
}

TEST_F(CyclopediaFrameTest, TheBalancesFollowTheSessionAndNeverWrap)
{
    const auto pPlayer = m_pSession->getPlayerData();
    const auto pCharms = m_pSession->getMonsterBonusEffectStorage();
    // Qt's text items take U+009C as the divider between versions of one text, longest first, and
    // show the first that fits.
    const QString separator(QChar(0x9C));
    pPlayer->setBankGoldBalance(1234567);
    pPlayer->setInventoryGoldBalance(250);
    pCharms->setBonusPoints(1500);
    EXPECT_EQ(dialog().bankGoldBalanceString(), QStringLiteral("1,234,567"));
    EXPECT_EQ(dialog().inventoryGoldBalanceString(), QStringLiteral("250"));
    // 1234567 in the bank and 250 in the inventory.
    EXPECT_EQ(dialog().totalGoldBalance(), 1234817);
    // Short forms cut off instead of rounding: 1,234,817 becomes 1,234 k, not 1,235 k, and then 1
    // kk.
    EXPECT_EQ(dialog().totalGoldBalanceString(),
              QStringList({"1,234,817", "1,234 k", "1,234k", "1 kk", "1kk"}).join(separator));
    EXPECT_EQ(dialog().monsterBonusPointsString(), QStringList({"1,500", "1 k", "1k"}).join(separator));

    // Negative points are cut towards zero, so -1500 becomes -1 k and not -2 k.
    pCharms->setBonusPoints(-1500);
    EXPECT_EQ(dialog().monsterBonusPointsString(), QStringList({"-1,500", "-1 k", "-1k"}).join(separator));

    // With 1 added, a plain 64-bit sum would wrap to 0. The text stops at the largest quint64
    // instead, and the number, which is signed, at the largest qlonglong, so the two differ here.
    pPlayer->setBankGoldBalance(std::numeric_limits<quint64>::max());
    pPlayer->setInventoryGoldBalance(1);
    EXPECT_EQ(dialog().totalGoldBalance(), std::numeric_limits<qlonglong>::max());
    EXPECT_TRUE(dialog().totalGoldBalanceString().startsWith(QStringLiteral("18,446,744,073,709,551,615") + separator));

    QSignalSpy gold(&dialog(), &TCyclopediaDialogController::goldBalanceChanged);
    pPlayer->setInventoryGoldBalance(2);
    // wait() accepts only a signal that arrives while it runs the event loop, so the notice has to
    // come after the setter has returned.
    EXPECT_TRUE(gold.wait(marok::test::waitLimitMilliseconds()));

    // Without a session the gold texts fall back to the placeholder, while the total as a number
    // and the points read as zero.
    m_pPart->connectToGameSession(nullptr);
    EXPECT_EQ(dialog().bankGoldBalanceString(), englishText("dummy_unknown"));
    EXPECT_EQ(dialog().inventoryGoldBalanceString(), englishText("dummy_unknown"));
    EXPECT_EQ(dialog().totalGoldBalanceString(), englishText("dummy_unknown"));
    EXPECT_EQ(dialog().totalGoldBalance(), 0);
    EXPECT_EQ(dialog().monsterBonusPointsString(), QStringLiteral("0"));
}

TEST_F(CyclopediaFrameTest, ThePremiumTimeStorageReachesTheTabsThatFollowIt)
{
    // The storage is compared by pointer: the three tabs have to share one object, so one change
    // reaches them all.
    EXPECT_EQ(dialog().itemInfoTab().premiumTimeStorage(), m_pPremiumTimeStorage);
    EXPECT_EQ(dialog().bonusEffectsTab().premiumTimeStorage(), m_pPremiumTimeStorage);
    EXPECT_EQ(dialog().characterInfoTab().premiumTimeStorage(), m_pPremiumTimeStorage);
    QSignalSpy tooltip(&dialog().bonusEffectsTab(),
                       &marok::gamewindow::TMonsterBonusEffectsDialogController::qmlStoreButtonTooltipChanged);
    m_pPremiumTimeStorage->setPremiumData(true, 1800000000);
    EXPECT_EQ(tooltip.count(), 1);
    // A replaced storage no longer reaches the tooltip.
    const auto pOther = std::make_shared<marok::game::TPremiumTimeStorage>(m_services.pClock);
    // The count below is still 1 after this call as well, so exchanging the storage does not
    // itself announce a new tooltip.
    dialog().setPremiumTimeStorage(pOther);
    m_pPremiumTimeStorage->setPremiumData(false, 0);
    EXPECT_EQ(tooltip.count(), 1);
}

// Sends the cyclopedia's view to a file that does not load.
class TBrokenCyclopediaView : public QQmlAbstractUrlInterceptor
{
public:
    // The engine asks this for the URLs it loads. Only the dialog's own is redirected; the others
    // pass unchanged, so the failure stays limited to this view.
    QUrl intercept(const QUrl& url, DataType) override
    {
        return url == TCyclopediaDialogController::DIALOG_URL ? QUrl(QStringLiteral("qrc:/qml/NoSuchCyclopedia.qml"))
                                                              : url;
    }
};

TEST_F(CyclopediaFrameTest, AViewThatFailsToLoadLeavesTheFrameClosedWithALogLine)
{
    TBrokenCyclopediaView interceptor;
    engine().setUrlInterceptor(&interceptor);
    marok::test::TMessageCapture messages;
    EXPECT_NO_THROW(open(2));
    // The engine holds only a pointer to the interceptor, which is a local, so it must be taken
    // out before the test ends, and also before the second open.
    engine().setUrlInterceptor(nullptr);
    EXPECT_EQ(dialog().dialogItem(), nullptr);
    // A failed load must leave neither the view nor its mouse shield behind.
    EXPECT_EQ(dialog().mouseShieldItem(), nullptr);
    EXPECT_EQ(dialog().dialogTab(), DialogTab::NoTabInitialState);
    EXPECT_FALSE(dialog().isDialogOpen());
    EXPECT_TRUE(warned(messages, QStringLiteral("The cyclopedia could not load its view")));
    takeQmlWarnings();
    // It opens again once the view loads.
    engine().clearComponentCache();
    // The engine caches components by URL, so the cache was emptied first to make it load the view
    // anew without the redirection.
    open(2);
    EXPECT_EQ(dialog().dialogTab(), DialogTab::CharacterInfo);
}

TEST_F(CyclopediaFrameTest, ATabValueFromQmlThatNamesNoTabIsLoggedAndChangesNothing)
{
    open(1, 7);
    QSignalSpy tabChanged(&dialog(), &TCyclopediaDialogController::dialogTabChanged);
    for (const char* call : {"controller.requestTabSwitch(0)", "controller.requestTabSwitch(42)"}) {
        SCOPED_TRACE(call);
        // Created anew in each round, so the warning for 0 cannot satisfy the check for 42.
        marok::test::TMessageCapture messages;
        // Evaluated in the dialog item's own context, where the name "controller" is known, so the
        // call takes the same way as one from the view.
        QQmlExpression expression(engine().contextForObject(dialog().dialogItem()), dialog().dialogItem(),
                                  QString::fromLatin1(call));
        expression.evaluate();
        // The bad value ends in the log and is not thrown back into QML as an error.
        EXPECT_FALSE(expression.hasError()) << expression.error().toString().toStdString();
        EXPECT_TRUE(warned(messages, QStringLiteral("The cyclopedia has no tab")));
    }
    EXPECT_EQ(tabChanged.count(), 0);
    EXPECT_EQ(dialog().dialogTab(), DialogTab::Monsters);
    // A refused switch does not keep the page either, since the bestiary was never left.
    EXPECT_EQ(backlogSize(), 0U);
}

}  // namespace cyclopediadialog_test
