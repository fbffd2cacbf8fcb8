// The reward wall with its real view over a session double and a fake clock: what opens it, the
// times and their bars, the bonuses against the streak and premium, the hover texts, and every
// way of collecting with the confirmations in between.
#include "dialogviewfixture.h"
#include "rewardobjectid.h"

#include "container/objectappearanceinstanceinfostorage.h"
#include "dailyreward/dailyrewardqmlobjects.h"
#include "dailyreward/dailyrewardstorage.h"
#include "game/gamesessionmetainfo.h"
#include "game/playerdata.h"
#include "game/premiumtimestorage.h"
#include "gameactions/dialogactions.h"
#include "gameactions/gameaction.h"
#include "gameactions/messageactions.h"
#include "gamesessiondouble.h"
#include "gamewindow/rewardwall/rewardwalldialogcontroller.h"
#include "main/checkoutpaths.h"
#include "main/fakeclock.h"
#include "main/messagecapture.h"
#include "shared/text/numbertext.h"
#include "store/storegameactions.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace rewardwalldialog_test {

using marok::dailyreward::TQmlDailyReward;
using marok::dailyreward::TQmlRestingAreaBonus;
using marok::gameactions::IGameAction;
using marok::gamewindow::TMessageDialogController;
using marok::gamewindow::TRewardWallDialogController;
using EState = marok::qmlcomponents::TMarokEnumsQmlType::EDailyRewardStreakState;

// 2024-07-02, 12:00:00 UTC.
constexpr qint64 NOW = 1719921600;

using marok::test::rewardObjectId;

// The wall, its pick dialog and its message dialogs all hang on one controller. Tests change the
// session's storages, act on the view or the controller, and then compare the texts or the actions
// collected in m_published.
class RewardWallDialogTest : public marok::gamewindow::test::DialogViewTest
{
protected:
    void SetUp() override
    {
        DialogViewTest::SetUp();
        ASSERT_TRUE(marok::test::installClientTranslation());
        provideDialogImages(marok::test::graphicsResourcesFile());
        // The clock counts in milliseconds and NOW in seconds. It is set before anything reads it,
        // so times written as NOW plus some seconds have an exact distance.
        m_services.pClock->setMilliseconds(NOW * 1000);
        m_pSession = std::make_shared<marok::test::TGameSessionDouble>(m_services);
        m_pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
        // Shares the services' clock with the session and the controller, so all of them agree on
        // what time it is.
        m_pPremium = std::make_shared<marok::game::TPremiumTimeStorage>(m_services.pClock);
        m_pPremium->setPremium(true, 0);
        // Needs the session made above, whose storages it fills, and comes before the controller
        // so that the first opening already finds a complete scenario.
        fillScenario();
        m_pDialog = std::make_unique<TRewardWallDialogController>(m_services.pClock, &engine(), m_pDialogPlaceholder);
        m_pDialog->connectToGameSession(m_pSession);
        m_pDialog->setPremiumTimeStorage(m_pPremium);
        // The actions are only recorded and nothing answers them, so a test plays the server's
        // part by writing to the storage or by handing in an action.
        QObject::connect(m_pDialog.get(), &TRewardWallDialogController::publishGameAction,
                         [this](std::shared_ptr<IGameAction> pAction) { m_published.push_back(pAction); });
        showWindow(QSize(760, 640));
    }
    void TearDown() override
    {
        // The controller goes while the engine and the placeholder of the base fixture still
        // exist.
        m_pDialog.reset();
        DialogViewTest::TearDown();
    }

    // One slot: free = 50 Copper Piece, 2 wildcards, 60 min boost; premium = pick 3 of Beast Pelt
    // and Bat Wing. Bonuses at 2 and 5, free up to 3; the streak runs for another hour at 4 days.
    void fillScenario()
    {
        auto& rewards = storage();
        // The arguments after the half are wildcards and boost minutes, in that order; the last
        // two lists pair object 102 with its count of 50.
        rewards.addFixedItemsReward(false, 2, 60, {rewardObjectId(102)}, {50});
        rewards.addPickItemsReward(true, 3, {rewardObjectId(140), rewardObjectId(141)});
        rewards.finishAddReward();
        rewards.addRestingAreaBonus(2, QStringLiteral("Regeneration"));
        rewards.addRestingAreaBonus(5, QStringLiteral("Soul regeneration"));
        // Bonuses up to level 3 are free, so of the two above, level 2 is free and level 5 needs
        // premium.
        rewards.setPremiumBonusThreshold(3);
        rewards.setInstantRewardAccessAmount(2);
        rewards.setDailyRewardStreakState(int(EState::Running));
        rewards.setRewardStreakEndTime(NOW + 3600);
        // Four days lie between the two bonus levels, so one bonus is reached and the other is
        // not.
        rewards.setRewardStreakLength(4);
        rewards.setNextDailyRewardPosition(0);
        // An unlock time of 0 lies long before NOW, so the reward can be collected right away.
        rewards.setNextRewardUnlockTime(0);
        auto& infos = *m_pSession->getObjectAppearanceInstanceInfoStorage();
        infos.setName(rewardObjectId(102), QStringLiteral("Copper Piece"));
        infos.setName(rewardObjectId(140), QStringLiteral("Beast Pelt"));
        // In hundredths of an ounce, like the free capacity below: 1.50 for the pelt, 20.00 for
        // the wing and 450.00 free.
        infos.setValue(rewardObjectId(140), 150);
        infos.setName(rewardObjectId(141), QStringLiteral("Bat Wing"));
        infos.setValue(rewardObjectId(141), 2000);
        m_pSession->getPlayerData()->setFreeCapacity(45000);
    }

    // The wall gives this time as a long and a short wording joined into one string, so the
    // expected value is joined in the same way.
    static QString lessThanAMinute()
    {
        return marok::uihelpers::multiLengthText(
            {englishText("time_less_than_one_minute"), englishText("time_less_than_one_minute_short")});
    }
    marok::dailyreward::TDailyRewardStorage& storage() const { return *m_pSession->getDailyRewardStorage(); }
    QQuickItem* item(const QString& name) const { return findItem(m_pDialog->dialogItem(), name); }
    QString textOf(const QString& name) const { return item(name)->property("text").toString(); }
    // A message dialog that is not open gives an empty string, which fails a comparison with a
    // real message and needs no null check in the test.
    QString messageOf(TMessageDialogController& dialog) const
    {
        QQuickItem* pText = findItem(dialog.dialogItem(), QStringLiteral("messageText"));
        return pText ? pText->property("text").toString() : QString();
    }
    // The index counts the dialog's buttons: in the questions used here 0 agrees and 1 cancels.
    void clickButton(TMessageDialogController& dialog, int index)
    {
        clickItem(findItem(dialog.dialogItem(), QStringLiteral("button%1").arg(index)));
    }
    // Opens the wall the way the server does, with action 237. Other tests call showDialog
    // directly where the way in does not matter.
    void open() { m_pDialog->handleGameAction(std::make_shared<marok::gameactions::TGameActionSimple>(237)); }
    std::vector<int> publishedTypes() const
    {
        std::vector<int> types;
        for (const auto& pAction : m_published)
            types.push_back(pAction->getType());
        return types;
    }
    // An empty list stands for "nothing published" as well as for "the last action is of another
    // type", because dynamic_cast gives null for a null pointer and for a wrong type alike.
    std::vector<marok::gameactions::TDailyRewardPickedObject> lastPickedObjects() const
    {
        const auto* pCollect = dynamic_cast<const marok::gameactions::TGameActionCollectPickItemsDailyReward*>(
            m_published.empty() ? nullptr : m_published.back().get());
        return pCollect ? pCollect->getItems() : std::vector<marok::gameactions::TDailyRewardPickedObject>{};
    }

    marok::test::TGameSessionServices m_services;
    std::shared_ptr<marok::test::TGameSessionDouble> m_pSession;
    std::shared_ptr<marok::game::TPremiumTimeStorage> m_pPremium;
    std::unique_ptr<TRewardWallDialogController> m_pDialog;
    std::vector<std::shared_ptr<IGameAction>> m_published;
};

TEST_F(RewardWallDialogTest, TheServersOpeningShowsTheStreakBonusesAndTheReadyRewardAndTheButtonsReachTheController)
{
    open();
    ASSERT_TRUE(marok::gamewindow::test::dialogShows(*m_pDialog));
    // The timer runs only as long as the wall is open; it is checked again after Escape.
    EXPECT_TRUE(m_pDialog->isTimerActive());
    EXPECT_EQ(textOf(QStringLiteral("captionText")), englishText("rewardwall_caption"));
    EXPECT_EQ(textOf(QStringLiteral("streakLengthText")), QStringLiteral("4"));
    // The streak ends at NOW + 3600, which is one hour and reads as hours and minutes.
    EXPECT_EQ(textOf(QStringLiteral("streakTimeLeft")), QStringLiteral("01:00"));
    EXPECT_TRUE(textOf(QStringLiteral("streakStateText")).startsWith(englishText("rewardwall_reward_streak_running")));
    EXPECT_EQ(textOf(QStringLiteral("premiumText")), englishText("rewardwall_premium_rewards_active"));
    // The jokers' display has an item named tokenAmount too, so the search starts at the balance
    // itself.
    EXPECT_EQ(findItem(item(QStringLiteral("instantAccessBalance")), QStringLiteral("tokenAmount"))->property("text"),
              QStringLiteral("2"));
    // The premium half of the only slot is current and ready; the level-5 bonus waits for the streak.
    ASSERT_EQ(m_pDialog->dailyRewards().size(), 1);
    // Only the premium half lets the player pick, so this shows that the premium player is offered
    // that half and not the fixed one.
    EXPECT_TRUE(qobject_cast<TQmlDailyReward*>(m_pDialog->dailyRewards()[0])->isPickItemsReward());
    QQuickItem* pCollect = findItem(item(QStringLiteral("rewardTile0")), QStringLiteral("collectButton"));
    ASSERT_NE(pCollect, nullptr);
    EXPECT_TRUE(pCollect->isVisible());
    // The streak of 4 has reached the bonus at 2 but not the one at 5. The second tile therefore
    // shows the days and no premium banner, as the player has premium.
    EXPECT_FALSE(findItem(item(QStringLiteral("bonusTile0")), QStringLiteral("bonusDisabledOverlay"))->isVisible());
    EXPECT_TRUE(findItem(item(QStringLiteral("bonusTile1")), QStringLiteral("daysBanner"))->isVisible());
    EXPECT_FALSE(findItem(item(QStringLiteral("bonusTile1")), QStringLiteral("premiumBanner"))->isVisible());
    saveScreenshot(QStringLiteral("rewardwall"), QStringLiteral("reward-wall"));

    // Return does nothing; the store, premium and history buttons publish.
    QTest::keyClick(&window(), Qt::Key_Return);
    // Return must not collect by accident, so the wall has no default button.
    EXPECT_TRUE(m_published.empty());
    clickItem(item(QStringLiteral("storeButton")));
    clickItem(item(QStringLiteral("premiumButton")));
    clickItem(item(QStringLiteral("historyButton")));
    // The store and the premium button publish the same type, 223, so the parameters compared
    // below are what tells them apart.
    ASSERT_EQ(publishedTypes(), (std::vector<int>{223, 223, 241}));
    // The cast to a reference throws on a wrong type, so the parameters are never read from some
    // other action.
    const auto store = [this](int index) {
        return dynamic_cast<const marok::gameactions::TGameActionOpenStore&>(*m_published[index]).getParameters();
    };
    EXPECT_EQ(store(0), marok::store::TStoreOpenParameters::openByOfferType(0, 2));
    EXPECT_EQ(store(1), marok::store::TStoreOpenParameters::openByCategoryType(0, 0));

    // The history in place of the content, the support's entry in green; back returns.
    storage().setHistory({{NOW - 86400, 0, QStringLiteral("Collected <b>50</b> coins"), 4},
                          {NOW - 3600, 1, QStringLiteral("Streak restored"), 4}});
    // The click above only asked for the history with action 241; the entries come in through the
    // storage, and the table then takes the place of the content.
    EXPECT_TRUE(item(QStringLiteral("historyTable"))->isVisible());
    EXPECT_FALSE(item(QStringLiteral("wallContent"))->isVisible());
    EXPECT_EQ(textOf(QStringLiteral("historyButton")), englishText("back"));
    ASSERT_EQ(m_pDialog->history().size(), 2);
    // Lets the event loop run for a moment, so that the table has its rows before one is looked
    // up.
    QTest::qWait(50);
    // The description keeps its tags as characters.
    EXPECT_EQ(findItem(item(QStringLiteral("historyRow0")), QStringLiteral("historyDescription"))->property("text"),
              QStringLiteral("Collected <b>50</b> coins"));
    saveScreenshot(QStringLiteral("rewardwall"), QStringLiteral("reward-wall-history"));
    clickItem(item(QStringLiteral("historyButton")));
    EXPECT_TRUE(item(QStringLiteral("wallContent"))->isVisible());
    // Still the three actions from before.
    EXPECT_EQ(publishedTypes().size(), 3U) << "going back asks for nothing";

    // The server refreshes an open wall in place; Escape closes it and the lists go.
    QQuickItem* pItem = m_pDialog->dialogItem();
    open();
    // The same pointer as before shows that the open wall was updated and not built anew.
    EXPECT_EQ(m_pDialog->dialogItem(), pItem);
    QTest::keyClick(&window(), Qt::Key_Escape);
    EXPECT_EQ(m_pDialog->dialogItem(), nullptr);
    EXPECT_FALSE(m_pDialog->isTimerActive());
    // The reward objects exist only for the open wall, so code that keeps one must not use it
    // after closing.
    EXPECT_TRUE(m_pDialog->dailyRewards().isEmpty());
    open();
    // Action 238 is the counterpart of 237: the server can close the wall as well.
    m_pDialog->handleGameAction(std::make_shared<marok::gameactions::TGameActionSimple>(238));
    EXPECT_EQ(m_pDialog->dialogItem(), nullptr);
    EXPECT_TRUE(takeQmlWarnings().isEmpty());
}

TEST_F(RewardWallDialogTest, TimesReadAsClockTextsWithADaysBar)
{
    // One state of the streak with the seconds left until its end, and the text and bar that
    // follow from them.
    struct TCase
    {
        const char* name;
        EState state;
        qint64 secondsLeft;
        QString text;
        double progress;
    };
    // The bar is the share of a day of 86,400 s, held between 0 and 1: 43,200 s give 0.5, while
    // 90,000 s fill it although the text goes on to 25:00. Seconds are dropped from the text, so
    // 3,725 s (1 h 2 min 5 s) read as 01:02. Outside the running state the 3,600 s play no part,
    // and the state alone decides.
    const std::vector<TCase> cases{
        {"59 s", EState::Running, 59, lessThanAMinute(), 59.0 / 86400.0},
        {"negative", EState::Running, -5, lessThanAMinute(), 0.0},
        {"3,725 s", EState::Running, 3725, QStringLiteral("01:02"), 3725.0 / 86400.0},
        {"43,200 s", EState::Running, 43200, QStringLiteral("12:00"), 0.5},
        {"90,000 s", EState::Running, 90000, QStringLiteral("25:00"), 1.0},
        {"frozen", EState::Frozen, 3600, QString(), 1.0},
        {"expired", EState::Expired, 3600, englishText("expired"), 0.0},
        {"already collected", EState::AlreadyCollected, 3600, QString(), 1.0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        storage().setDailyRewardStreakState(int(c.state));
        // The clock stands at NOW, so the time left is exactly secondsLeft, also when it is
        // negative.
        storage().setRewardStreakEndTime(NOW + c.secondsLeft);
        // The wall is not open here: these values are worked out from the storage and the clock on
        // each call.
        EXPECT_EQ(m_pDialog->rewardStreakTimeLeft(), c.text);
        EXPECT_DOUBLE_EQ(m_pDialog->rewardStreakTimeLeftProgress(), c.progress);
    }

    // The next reward: locked while its unlock lies ahead, its text gone once it lies behind.
    storage().setNextRewardUnlockTime(NOW + 3725);
    EXPECT_TRUE(m_pDialog->isDailyRewardLocked());
    EXPECT_EQ(m_pDialog->dailyRewardTimeToUnlock(), QStringLiteral("01:02"));
    // One second in the past is enough to unlock the reward and to empty its text and bar.
    storage().setNextRewardUnlockTime(NOW - 1);
    EXPECT_FALSE(m_pDialog->isDailyRewardLocked());
    EXPECT_EQ(m_pDialog->dailyRewardTimeToUnlock(), QString());
    EXPECT_DOUBLE_EQ(m_pDialog->dailyRewardTimeToUnlockProgress(), 0.0);

    // The wall's second hand: the shown time follows the clock.
    storage().setDailyRewardStreakState(int(EState::Running));
    storage().setRewardStreakEndTime(NOW + 3725);
    m_pDialog->showDialog();
    EXPECT_EQ(textOf(QStringLiteral("streakTimeLeft")), QStringLiteral("01:02"));
    // 3,725 - 125 = 3,600 s are left, so the next update has to show 01:00.
    m_services.pClock->advanceMilliseconds(125 * 1000);
    // Set up after the clock has moved, so the signal waited for belongs to an update that already
    // sees the new time.
    QSignalSpy ticks(m_pDialog.get(), &TRewardWallDialogController::timeChanged);
    // The clock is faked but the wall's timer runs in real time, so this really waits, for five
    // seconds at most.
    ASSERT_TRUE(ticks.wait(5000));
    EXPECT_EQ(textOf(QStringLiteral("streakTimeLeft")), QStringLiteral("01:00"));

    // Without a session nothing is read: the fallbacks.
    m_pDialog->connectToGameSession(nullptr);
    EXPECT_EQ(m_pDialog->rewardStreakTimeLeft(), QString());
    // The bar is full without a session although the state reads as expired, which with a session
    // gives an empty one.
    EXPECT_DOUBLE_EQ(m_pDialog->rewardStreakTimeLeftProgress(), 1.0);
    EXPECT_EQ(m_pDialog->dailyRewardStreakState(), EState::Expired);
    EXPECT_EQ(m_pDialog->instantRewardAccessAmount(), 0u);
    EXPECT_TRUE(takeQmlWarnings().isEmpty());
}

TEST_F(RewardWallDialogTest, BonusesAreLockedByPremiumAndByTheStreakAndTheStreakHoverNamesTheirLevels)
{
    // Takes out the two bonuses of the scenario, so that the indexes below belong to the four
    // levels added here.
    storage().clearRestingAreaBonuses();
    // The levels lie on both sides of the free limit of 3 and of the streak of 4: 2 and 3 are free
    // and reached, 5 and 7 need premium and a longer streak.
    for (const quint16 level : {2, 3, 5, 7})
        storage().addRestingAreaBonus(level, QStringLiteral("Bonus <%1>").arg(level));
    m_pPremium->setPremium(false, 0);
    m_pDialog->showDialog();
    ASSERT_EQ(m_pDialog->restingAreaBonuses().size(), 4);
    // What a bonus must report for a player without premium, in the order of the getters compared
    // below.
    struct TBonus
    {
        bool needsPremium, lockedByPremium, lockedByStreak;
    };
    // Here the two locks fall on the same levels; they are told apart further down, where premium
    // is switched on and the streak stays at 4.
    const TBonus expected[] = {{false, false, false}, {false, false, false}, {true, true, true}, {true, true, true}};
    for (int index = 0; index < 4; ++index) {
        SCOPED_TRACE(index);
        const auto* pBonus = qobject_cast<TQmlRestingAreaBonus*>(m_pDialog->restingAreaBonuses()[index]);
        EXPECT_EQ(pBonus->getNeedsPremium(), expected[index].needsPremium);
        EXPECT_EQ(pBonus->isLockedByPremium(), expected[index].lockedByPremium);
        EXPECT_EQ(pBonus->isLockedByRewardStreakLength(), expected[index].lockedByStreak);
    }
    EXPECT_TRUE(findItem(item(QStringLiteral("bonusTile2")), QStringLiteral("premiumBanner"))->isVisible());
    saveScreenshot(QStringLiteral("rewardwall"), QStringLiteral("reward-wall-free-player"));

    // The level-5 hover: its escaped name, locked in red both ways, and the two active bonuses.
    const QString red = QStringLiteral("#d33c3c");
    const QString green = QStringLiteral("#44ad25");
    // Index 2 is level 5. The first colour belongs to premium and the second to the day count, and
    // both are red here. The bonus names are escaped because this text is markup.
    EXPECT_EQ(m_pDialog->restingBonusHoverText(2),
              QStringLiteral("Bonus &lt;5&gt;") + englishText("rewardwall_resting_area_bonus_locked").arg(red) + "<br>"
                  + englishText("rewardwall_resting_area_locked_by_premium_count").arg(red, red, QStringLiteral("5"))
                  + "<br><br>" + englishText("rewardwall_resting_area_active_bonuses")
                  + QStringLiteral("Bonus &lt;2&gt;, Bonus &lt;3&gt;"));
    // Premium unlocks its half: level 3 reads green by its count alone.
    m_pPremium->setPremium(true, 0);
    // Index 1 is level 3, which is within the free limit, so its text has no premium part; the
    // streak of 4 covers it.
    EXPECT_TRUE(m_pDialog->restingBonusHoverText(1).contains(
        englishText("rewardwall_resting_area_locked_by_count").arg(green, QStringLiteral("3"))));
    // Level 5 with premium: the first colour turns green, while the count stays red because 4 is
    // below 5.
    EXPECT_TRUE(m_pDialog->restingBonusHoverText(2).contains(
        englishText("rewardwall_resting_area_locked_by_premium_count").arg(green, red, QStringLiteral("5"))));

    // The streak's hover: first and last free level, last premium level; the defaults otherwise.
    const auto streakLevels = [this](std::vector<quint16> levels, quint16 freeLimit) {
        // Starts from an empty list on each call, so the levels of an earlier case cannot mix with
        // the new ones.
        storage().clearRestingAreaBonuses();
        for (const quint16 level : levels)
            storage().addRestingAreaBonus(level, QStringLiteral("b"));
        storage().setPremiumBonusThreshold(freeLimit);
        return m_pDialog->rewardStreakLengthHoverText();
    };
    const QString streak = englishText("rewardwall_reward_streak");
    EXPECT_EQ(streakLevels({2, 3, 5, 7}, 3), streak.arg(2).arg(3).arg(7));
    // With a limit of 3 only level 1 is free, so it is both the first and the last free level, and
    // 9 is the last premium one.
    EXPECT_EQ(streakLevels({1, 4, 9}, 3), streak.arg(1).arg(1).arg(9));
    // No level lies above the limit of 10, so there is no premium level to name and the whole text
    // falls back to 2, 3 and 7.
    EXPECT_EQ(streakLevels({1, 4, 9}, 10), streak.arg(2).arg(3).arg(7)) << "all free";
    EXPECT_EQ(streakLevels({}, 3), streak.arg(2).arg(3).arg(7));

    // Out of range: empty, and told.
    marok::test::TMessageCapture capture;
    EXPECT_EQ(m_pDialog->restingBonusHoverText(-1), QString());
    EXPECT_EQ(m_pDialog->restingBonusHoverText(4), QString());
    // One warning for each index out of range; the empty text alone would hide a wrong index in
    // the view.
    EXPECT_EQ(capture.warnings().size(), 2);
    EXPECT_TRUE(takeQmlWarnings().isEmpty());
}

TEST_F(RewardWallDialogTest, RewardHoverTextsColourTheApplicableHalfAndDescribeBothHalves)
{
    m_pDialog->showDialog();
    // The boost comes before the wildcards in the text, although the storage takes them the other
    // way round; the objects with their counts follow.
    const QString fixed = QStringLiteral("&bull; %1<br>&bull; %2<br>&bull; 50x Copper Piece<br>")
                              .arg(englishText("rewardwall_daily_reward_xp_boost").arg(60),
                                   englishText("rewardwall_daily_prey_wildcard").arg(2));
    const QString pick =
        englishText("rewardwall_daily_pick_items").arg(QStringLiteral("3"), QStringLiteral("Beast Pelt, Bat Wing"));
    const QString details = englishText("rewardwall_daily_reward_details");
    // The dark colour marks the half that does not apply to the player and the light one the half
    // that does.
    const QString dark = QStringLiteral("#707070");
    const QString light = QStringLiteral("#c0c0c0");
    EXPECT_EQ(m_pDialog->dailyRewardHoverText(0), details.arg(dark, light, fixed, pick)) << "premium player";
    m_pPremium->setPremium(false, 0);
    // The same two descriptions as before: premium only swaps the colours, so both halves can
    // always be compared.
    EXPECT_EQ(m_pDialog->dailyRewardHoverText(0), details.arg(light, dark, fixed, pick)) << "free player";

    // Names are the server's: escaped inside the markup; three or more objects name first, middle and last.
    storage().clearDailyRewards();
    // Four objects for one pick. The text names the first, the one at index 4 / 2 = 2 and the
    // last, so Bat Wing at index 1 is left out.
    storage().addPickItemsReward(false, 1,
                                 {rewardObjectId(140), rewardObjectId(141), rewardObjectId(142), rewardObjectId(143)});
    // No wildcards and no boost, so the description has to drop those two lines and keep the
    // object alone.
    storage().addFixedItemsReward(true, 0, 0, {rewardObjectId(142)}, {1});
    storage().finishAddReward();
    m_pSession->getObjectAppearanceInstanceInfoStorage()->setName(rewardObjectId(142), QStringLiteral("<i>Rope</i>"));
    m_pSession->getObjectAppearanceInstanceInfoStorage()->setName(rewardObjectId(143), QStringLiteral("Torch"));
    // Opened again so that the wall takes up the new rewards and names before the hover text is
    // read.
    m_pDialog->showDialog();
    // A pick of one has its own singular text, without a count. The name with tags comes out
    // escaped in both halves.
    EXPECT_EQ(
        m_pDialog->dailyRewardHoverText(0),
        details.arg(
            light, dark,
            englishText("rewardwall_daily_pick_item").arg(QStringLiteral("Beast Pelt, &lt;i&gt;Rope&lt;/i&gt;, Torch")),
            QStringLiteral("&bull; 1x &lt;i&gt;Rope&lt;/i&gt;<br>")));

    // The state hover: ready here, with the running streak's minutes.
    EXPECT_EQ(m_pDialog->dailyRewardStateHoverText(0),
              englishText("rewardwall_daily_reward_unlocked") + "<br>"
                  + englishText("rewardwall_daily_reward_shrine_makes_it_free") + "<br>"
                  + englishText("rewardwall_reward_streak_running_hover_text")
                        .arg(englishText("time_hours_and_minutes_short").arg(1).arg(0)));
    // 125 s are 2 min 5 s and read as two minutes; the shrine and the streak are not mentioned
    // while the reward is still unlocking.
    storage().setNextRewardUnlockTime(NOW + 125);
    EXPECT_EQ(m_pDialog->dailyRewardStateHoverText(0),
              englishText("rewardwall_daily_reward_is_unlocking").arg(englishText("time_minutes_short").arg(2)));

    marok::test::TMessageCapture capture;
    // There is one slot, so -1 and 1 are the nearest indexes outside.
    for (const int index : {-1, 1}) {
        EXPECT_EQ(m_pDialog->dailyRewardHoverText(index), QString()) << index;
        EXPECT_EQ(m_pDialog->dailyRewardStateHoverText(index), QString()) << index;
    }
    // Two indexes times two methods, each with its own warning.
    EXPECT_EQ(capture.warnings().size(), 4);
}

TEST_F(RewardWallDialogTest, TheStreakStateHoverNamesTheJokersAndTheTimeLeft)
{
    const QString bonuses = englishText("rewardwall_reward_streak_resting_bonuses");
    const QString joker = englishText("currency_view_daily_reward_joker_singular_tooltip");
    const QString jokers = englishText("currency_view_daily_reward_joker_tooltip");
    // One joker takes the singular word; the 1,200 further down take the plural.
    storage().setJokersNeededForCollecting(1);
    // Three lines in a fixed order: the time left, the jokers it would use and the bonuses. The
    // 3,600 s of the scenario read as 1 hour and 0 minutes.
    EXPECT_EQ(m_pDialog->rewardStreakStateHoverText(),
              englishText("rewardwall_reward_streak_running_hover_text")
                      .arg(englishText("time_hours_and_minutes_short").arg(1).arg(0))
                  + "<br>" + englishText("rewardwall_reward_streak_uses_jokers").arg(QStringLiteral("1"), joker)
                  + "<br>" + bonuses);
    // Exactly 60 seconds still count as less than one minute in this text.
    storage().setRewardStreakEndTime(NOW + 60);
    EXPECT_TRUE(m_pDialog->rewardStreakStateHoverText().startsWith(
        englishText("rewardwall_reward_streak_running_hover_text").arg(englishText("time_less_than_one_minute"))));
    storage().setDailyRewardStreakState(int(EState::Expired));
    // Large enough to show the thousands separator in the expected text.
    storage().setJokersNeededForCollecting(1200);
    EXPECT_EQ(m_pDialog->rewardStreakStateHoverText(),
              englishText("rewardwall_reward_streak_expired_hover_text").arg(QStringLiteral("1,200"), jokers) + "<br>"
                  + bonuses);
    // The explanation always names both forms of the word and a limit of 3, whatever number is
    // needed at the moment.
    EXPECT_EQ(m_pDialog->jokersNeededCurrencyViewhHoverText(),
              englishText("rewardwall_jokers_explanation").arg(jokers, joker, QStringLiteral("3")));
    m_pDialog->connectToGameSession(nullptr);
    // Without a session only the general line about the bonuses is left, as it needs no data.
    EXPECT_EQ(m_pDialog->rewardStreakStateHoverText(), bonuses);
}

TEST_F(RewardWallDialogTest, PickingCollectsExactlyThePickedObjectsAfterTheInstantAccessQuestion)
{
    open();
    // Does not collect yet: a reward to pick from opens the pick dialog first.
    clickItem(findItem(item(QStringLiteral("rewardTile0")), QStringLiteral("collectButton")));
    auto& pick = m_pDialog->pickItemsDialog();
    ASSERT_TRUE(marok::gamewindow::test::dialogShows(pick));
    ASSERT_EQ(pick.objectToPickModel().size(), 2);
    // Set through the Qt property, as the view does, so the dialog's sums follow: 2 + 1 = 3 picks
    // and 3.00 + 20.00 = 23.00 ounces.
    pick.objectToPickModel()[0]->setProperty("amount", 2);
    pick.objectToPickModel()[1]->setProperty("amount", 1);
    EXPECT_EQ(pick.currentTotalWeight(), QStringLiteral("23.00"));
    pick.okButtonClicked();

    // Two accesses left: the plural question; nothing leaves before its OK.
    auto& question = m_pDialog->instantRewardAccessConfirmation();
    // The confirmed choice leads to the question about the instant access, because the player is
    // not at a shrine.
    ASSERT_TRUE(marok::gamewindow::test::dialogShows(question));
    EXPECT_EQ(messageOf(question),
              englishText("rewardwall_for_free_using_shrine") + "\n\n"
                  + englishText("rewardwall_confirm_instant_reward_access_plural").arg(2));
    // The choice waits in the controller until the question is answered.
    EXPECT_TRUE(m_published.empty());
    saveScreenshot(QStringLiteral("rewardwall"), QStringLiteral("reward-wall-confirm-access"));
    clickButton(question, 0);
    ASSERT_EQ(publishedTypes(), std::vector<int>{243});
    // The type ids and counts have to match the choice made in the pick dialog, in the same order.
    EXPECT_EQ(lastPickedObjects(), (std::vector<marok::gameactions::TDailyRewardPickedObject>{{140, 2}, {141, 1}}));
    // Emptied once sent, so that the same choice cannot be collected again with the next question.
    EXPECT_TRUE(m_pDialog->pendingPickedItems().empty());

    // Cancelled, the choice is dropped: a later fixed collection is plain 242.
    m_pDialog->onItemsPicked({{rewardObjectId(140), 3}});
    // Button 1 cancels. The choice came in through onItemsPicked directly, without the pick
    // dialog, which leads to the same question.
    clickButton(question, 1);
    EXPECT_TRUE(m_pDialog->pendingPickedItems().empty());
    // Without premium the fixed half applies, so a leftover choice would show up as a wrong 243 in
    // place of 242.
    m_pPremium->setPremium(false, 0);
    m_pDialog->collectRewardButtonClicked();
    clickButton(question, 0);
    EXPECT_EQ(publishedTypes(), (std::vector<int>{243, 242}));

    // Closing the wall with the question open forgets the choice and sends nothing.
    m_pPremium->setPremium(true, 0);
    m_pDialog->onItemsPicked({{rewardObjectId(140), 3}});
    ASSERT_TRUE(marok::gamewindow::test::dialogShows(question));
    // The question belongs to the wall and must close with it; otherwise its OK could still
    // collect for a wall that is gone.
    m_pDialog->closeDialog();
    EXPECT_EQ(question.dialogItem(), nullptr);
    EXPECT_TRUE(m_pDialog->pendingPickedItems().empty());
    EXPECT_EQ(publishedTypes().size(), 2U);
    EXPECT_TRUE(takeQmlWarnings().isEmpty());
}

TEST_F(RewardWallDialogTest, FixedRewardsCollectByTheShrineTheAccessesLeftAndTheCollectability)
{
    // Switches to the fixed half, so collecting needs no pick dialog and its action is 242
    // throughout this test.
    m_pPremium->setPremium(false, 0);
    m_pDialog->showDialog();
    auto& question = m_pDialog->instantRewardAccessConfirmation();
    auto& partial = m_pDialog->partialCollectConfirmation();
    auto& information = m_pDialog->informationDialog();

    // At a shrine: at once.
    storage().setUsingRewardShrine(true);
    // A shrine costs no instant access, so there is nothing to ask and the action goes out with
    // the click.
    m_pDialog->collectRewardButtonClicked();
    EXPECT_EQ(publishedTypes(), std::vector<int>{242});
    EXPECT_EQ(question.dialogItem(), nullptr);
    // Switched off again, since the questions below come up only away from a shrine.
    storage().setUsingRewardShrine(false);

    // No access left: a warning whose only button cancels, on any of its keys.
    storage().setInstantRewardAccessAmount(0);
    m_pDialog->collectRewardButtonClicked();
    ASSERT_TRUE(marok::gamewindow::test::dialogShows(question));
    EXPECT_EQ(messageOf(question),
              englishText("rewardwall_for_free_using_shrine") + "\n\n"
                  + englishText("rewardwall_confirm_instant_reward_access_not_possible"));
    // There is nothing to agree to without an access, so the button labelled OK only closes, and
    // Return must not collect either.
    ASSERT_EQ(question.buttons().size(), 1U);
    EXPECT_EQ(question.buttons()[0]->label(), englishText("ok"));
    QTest::keyClick(&window(), Qt::Key_Return);
    EXPECT_EQ(question.dialogItem(), nullptr);
    EXPECT_EQ(publishedTypes().size(), 1U);

    // The last access: its own text.
    storage().setInstantRewardAccessAmount(1);
    m_pDialog->collectRewardButtonClicked();
    // Only the end is compared; the line about the shrine stands before it as in the other
    // questions.
    EXPECT_TRUE(messageOf(question).endsWith(englishText("rewardwall_confirm_instant_reward_access_last")));
    clickButton(question, 0);
    EXPECT_EQ(publishedTypes(), (std::vector<int>{242, 242}));

    // Partly collectable: the warning first, with the server's text; Cancel collects nothing, OK asks on.
    storage().setCollectableState(1, QStringLiteral("Only <b>some</b> fit."));
    // State 1 puts a second confirmation in front of the question about the access.
    m_pDialog->collectRewardButtonClicked();
    ASSERT_TRUE(marok::gamewindow::test::dialogShows(partial));
    EXPECT_EQ(messageOf(partial), QStringLiteral("Only <b>some</b> fit."));
    clickButton(partial, 1);
    // Cancelling the first confirmation must not lead on to the second.
    EXPECT_EQ(question.dialogItem(), nullptr);
    m_pDialog->collectRewardButtonClicked();
    clickButton(partial, 0);
    // The storage still holds one access after the collection above, as only the server changes
    // that number, so the question can be agreed to again.
    ASSERT_TRUE(marok::gamewindow::test::dialogShows(question));
    clickButton(question, 0);
    EXPECT_EQ(publishedTypes(), (std::vector<int>{242, 242, 242}));

    // Not collectable: a notice only.
    storage().setCollectableState(2, QStringLiteral("Your backpack is full."));
    // State 2 stops before any question, and the message shown is the server's own.
    m_pDialog->collectRewardButtonClicked();
    ASSERT_TRUE(marok::gamewindow::test::dialogShows(information));
    EXPECT_EQ(messageOf(information), QStringLiteral("Your backpack is full."));
    clickButton(information, 0);
    EXPECT_EQ(publishedTypes().size(), 3U);

    // A locked reward, or a confirmation that outlived its reward, collects nothing.
    storage().setCollectableState(0, QString());
    // The unlock lies 60 s ahead, so the click neither asks nor collects although the state is
    // back to collectable.
    storage().setNextRewardUnlockTime(NOW + 60);
    m_pDialog->collectRewardButtonClicked();
    EXPECT_EQ(question.dialogItem(), nullptr);
    storage().setNextRewardUnlockTime(0);
    m_pDialog->collectRewardButtonClicked();
    // The question is already open when the position moves past the only slot. Its OK checks the
    // reward once more and sends nothing.
    storage().setNextDailyRewardPosition(1);
    clickButton(question, 0);
    EXPECT_EQ(publishedTypes().size(), 3U);
    EXPECT_TRUE(takeQmlWarnings().isEmpty());
}

TEST_F(RewardWallDialogTest, TheStreakMedalAndTheJokersNeededFollowTheirThresholdsAndEachHoverAreaAsksForItsOwnText)
{
    m_pDialog->showDialog();
    // Held across the repeated showDialog calls below, which works because an open wall keeps its
    // items.
    QQuickItem* pStreak = item(QStringLiteral("streakLength"));
    // Values on both sides of each limit: bronze begins at 25, silver at 50 and gold at 100.
    const std::pair<quint16, const char*> medals[] = {{24, "default"}, {25, "bronze"}, {49, "bronze"},
                                                      {50, "silver"},  {99, "silver"}, {100, "gold"}};
    for (const auto& medal : medals) {
        storage().setRewardStreakLength(medal.first);
        m_pDialog->showDialog();
        EXPECT_EQ(pStreak->property("medalName").toString(), QString::fromLatin1(medal.second)) << medal.first;
    }
    // Looked up inside the jokers' own display, since the instant access balance has an item of
    // the same name.
    QQuickItem* pJokers = findItem(item(QStringLiteral("jokersNeeded")), QStringLiteral("tokenAmount"));
    storage().setJokersNeededForCollecting(5);
    // More than 3 needed is shown as ">3" and not as the number itself.
    EXPECT_EQ(pJokers->property("text").toString(), QStringLiteral(">3"));
    EXPECT_EQ(pJokers->property("color").value<QColor>(), QColor(QStringLiteral("#ff5050"))) << "no jokers held";
    storage().setJokersNeededForCollecting(3);
    // Needed and held are equal, which is enough, so the red goes. Both values reach the open wall
    // without another showDialog.
    storage().setDailyRewardJokerAmount(3);
    EXPECT_EQ(pJokers->property("text").toString(), QStringLiteral("3"));
    EXPECT_NE(pJokers->property("color").value<QColor>(), QColor(QStringLiteral("#ff5050")));

    // Each hover area asks the controller for its own tile's text when the pointer enters.
    const auto hoverTextOf = [](QQuickItem* pTile) {
        // Takes the first child that has a textFunction property and raises its entered signal, so
        // no real pointer is moved. A tile without such an area gives a text that fails the
        // comparison.
        for (QQuickItem* pChild : pTile->childItems())
            if (pChild->property("textFunction").isValid() && QMetaObject::invokeMethod(pChild, "entered"))
                return pChild->property("shownText").toString();
        return QStringLiteral("no hover area");
    };
    // Tile 1 is compared with the text for index 1, so an area that passes on a wrong index is
    // noticed.
    EXPECT_EQ(hoverTextOf(item(QStringLiteral("bonusTile1"))), m_pDialog->restingBonusHoverText(1));
    EXPECT_EQ(hoverTextOf(findItem(item(QStringLiteral("rewardTile0")), QStringLiteral("rewardIcon"))),
              m_pDialog->dailyRewardHoverText(0));
    EXPECT_EQ(hoverTextOf(findItem(item(QStringLiteral("rewardTile0")), QStringLiteral("rewardState"))),
              m_pDialog->dailyRewardStateHoverText(0));
    EXPECT_EQ(hoverTextOf(item(QStringLiteral("streakState"))), m_pDialog->rewardStreakStateHoverText());
    EXPECT_TRUE(takeQmlWarnings().isEmpty());
}

TEST_F(RewardWallDialogTest, TheRewardWallsMessagesShowInTheInformationDialog)
{
    auto& information = m_pDialog->informationDialog();
    // Action 239 brings no text of its own, so message and caption come from the client's
    // translation.
    m_pDialog->handleGameAction(std::make_shared<marok::gameactions::TGameActionSimple>(239));
    ASSERT_TRUE(marok::gamewindow::test::dialogShows(information));
    EXPECT_EQ(messageOf(information), englishText("rewardwall_need_to_reach_main_text"));
    EXPECT_EQ(findItem(information.dialogItem(), QStringLiteral("captionText"))->property("text").toString(),
              englishText("rewardwall_no_daily_reward_available_caption"));
    // Closes the first message, so the next one has to open the dialog again with its own text.
    QTest::keyClick(&window(), Qt::Key_Escape);
    m_pDialog->handleGameAction(
        std::make_shared<marok::gameactions::TGameActionShowMessageDialog>(240, QStringLiteral("Rewards are <off>.")));
    // Action 240 carries the server's text, which is shown unchanged with its angle brackets.
    EXPECT_EQ(messageOf(information), QStringLiteral("Rewards are <off>."));
    EXPECT_EQ(m_pDialog->dialogItem(), nullptr) << "a message alone opens no wall";
    EXPECT_TRUE(takeQmlWarnings().isEmpty());
}

}  // namespace rewardwalldialog_test
