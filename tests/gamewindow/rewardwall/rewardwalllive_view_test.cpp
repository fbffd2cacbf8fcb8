// The reward wall against the fake game server: the wall's request opens it with the server's row,
// balances and streak; picking from the premium reward and confirming the instant access leave as
// the client's bytes; the history is asked for, and a partly collectable reward warns before it
// is collected.
#include "livedialogfixture.h"

#include "dailyreward/dailyrewardstorage.h"
#include "game/gameactionrouter.h"
#include "game/premiumtimestorage.h"
#include "gameactions/gameaction.h"
#include "gamewindow/rewardwall/rewardwalldialogcontroller.h"
#include "main/checkoutpaths.h"
#include "main/fakeclock.h"

#include <gtest/gtest.h>

namespace rewardwalllive_view_test {

using marok::gamewindow::TMessageDialogController;
using marok::gamewindow::TRewardWallDialogController;
using marok::gamewindow::test::dialogShows;

// 2024-07-02, 12:00:00 UTC; the streak runs out an hour later.
constexpr qint64 NOW = 1719921600;

// DailyRewardBasic (228): one slot, free = 50 Copper Piece, 2 wildcards and 60 min boost;
// premium = pick 3 of Beast Pelt (1.50 oz) and Bat Wing (20.00 oz); bonuses at 2 and 5, free up to 3.
const QString ROW_WITH_PICK =
    QStringLiteral("e40102030166000c00436f70706572205069656365320202033c000103028c000a0042656173742050656c7496000000"
                   "8d0008004261742057696e67d0070000020c00526567656e65726174696f6e021100536f756c20726567656e6572"
                   "6174696f6e0503");
// The same row whose premium half is 100 Copper Piece.
const QString ROW_FIXED_ONLY =
    QStringLiteral("e40102030166000c00436f70706572205069656365320202033c000201016600"
                   "0c00436f7070657220506965636564020c00526567656e65726174696f6e021100536f756c20726567656e6572"
                   "6174696f6e0503");
// ResourceBalance (238): 2 instant reward accesses.
const QString TWO_ACCESSES = QStringLiteral("ee140200000000000000");
// OpenRewardWall (226): away from a shrine, unlocked, position 0, running until 1719925200 at 4 days.
const QString OPEN_RUNNING = QStringLiteral("e20000000000000002d0f9836600000400");
// The same, partly collectable: "Only part fits."
const QString OPEN_PARTIAL = QStringLiteral("e2000000000000010f004f6e6c79207061727420666974732e02d0f9836600000400");
// DailyRewardHistory (229): one collection a day ago, at streak 4.
const QString HISTORY = QStringLiteral("e501409a8266001300436f6c6c65637465642061207265776172642e0400");

class RewardWallLiveView : public marok::gamewindow::test::LiveDialogTest
{
protected:
    void SetUp() override
    {
        LiveDialogTest::SetUp();
        ASSERT_TRUE(marok::test::installClientTranslation()) << "build the client's translation first";
        provideDialogImages(marok::test::graphicsResourcesFile());
        m_pDialogPlaceholder->setSize(QSizeF(760, 640));
        m_pWall = std::make_unique<TRewardWallDialogController>(m_pClock, &engine(), m_pDialogPlaceholder);
        m_pWall->setPremiumTimeStorage(m_pPremium);
        const QJsonArray answers{
            answer(QStringLiteral("d8"), {ROW_WITH_PICK, TWO_ACCESSES, OPEN_RUNNING}),
            answer(QStringLiteral("d9"), {HISTORY, ROW_FIXED_ONLY, OPEN_PARTIAL}),
        };
        startLiveSession(
            answers,
            [this] {
                m_pSession->setPremiumTimeStorage(m_pPremium);
                m_pWall->connectToGameSession(m_pSession);
                routeToSession(*m_pWall);
                m_pSession->getGameActionRouter()->connectGameActionHandler(m_pWall.get());
            },
            [this] { m_pWall->connectToGameSession(nullptr); });
        showWindow(QSize(760, 640));
    }

    void TearDown() override
    {
        stopLiveSession();
        m_pWall.reset();
        LiveDialogTest::TearDown();
    }

    QQuickItem* wallItem(const QString& name) const { return findItem(m_pWall->dialogItem(), name); }
    QString messageOf(TMessageDialogController& dialog) const
    {
        return findItem(dialog.dialogItem(), QStringLiteral("messageText"))->property("text").toString();
    }
    void publish(int type)
    {
        m_pSession->getGameActionRouter()->handleGameAction(std::make_shared<marok::gameactions::TGameActionSimple>(type));
    }
    int framesWith(const QString& body) { return m_server.frameBodies().count(body); }

    std::shared_ptr<marok::test::TFakeClock> m_pClock = std::make_shared<marok::test::TFakeClock>(NOW * 1000);
    std::shared_ptr<marok::game::TPremiumTimeStorage> m_pPremium =
        std::make_shared<marok::game::TPremiumTimeStorage>(m_pClock);
    std::unique_ptr<TRewardWallDialogController> m_pWall;
};

TEST_F(RewardWallLiveView, FromTheRequestThroughPickingAndTheInstantAccessToTheHistoryAndAPartialCollection)
{
    ASSERT_TRUE(waitForWorldEntry());
    EXPECT_TRUE(m_pPremium->isPremium());

    // 1. The wall's request (the button bar's and the hotkey's action) asks; the answer opens it.
    publish(236);
    ASSERT_TRUE(serverSees({"d8"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogShows(*m_pWall); }, marok::test::waitLimitMilliseconds()));
    EXPECT_EQ(wallItem(QStringLiteral("streakTimeLeft"))->property("text").toString(), QStringLiteral("01:00"));
    EXPECT_EQ(m_pWall->rewardStreakLength(), 4u);
    EXPECT_EQ(m_pWall->instantRewardAccessAmount(), 2u);
    EXPECT_FALSE(m_pWall->isDailyRewardLocked());
    QQuickItem* pCollect = findItem(wallItem(QStringLiteral("rewardTile0")), QStringLiteral("collectButton"));
    ASSERT_NE(pCollect, nullptr);
    EXPECT_TRUE(pCollect->isVisible()) << "the premium pick reward is current and ready";
    saveScreenshot(QStringLiteral("rewardwall"), QStringLiteral("reward-wall-live"));

    // 2. Collect: pick 2 pelts and a wing, then confirm one of the two accesses.
    clickItem(pCollect);
    auto& pick = m_pWall->pickItemsDialog();
    ASSERT_TRUE(dialogShows(pick));
    ASSERT_EQ(pick.objectToPickModel().size(), 2);
    EXPECT_EQ(pick.objectToPickModel()[0]->property("singleWeight").toString(), QStringLiteral("1.50"));
    EXPECT_EQ(pick.objectToPickModel()[1]->property("singleWeight").toString(), QStringLiteral("20.00"));
    EXPECT_EQ(pick.capacity(), QStringLiteral("450.00"));
    pick.objectToPickModel()[0]->setProperty("amount", 2);
    pick.objectToPickModel()[1]->setProperty("amount", 1);
    EXPECT_EQ(pick.currentTotalWeight(), QStringLiteral("23.00"));
    EXPECT_EQ(pick.pickCountLeft(), 0u);
    QTest::keyClick(&window(), Qt::Key_Return);
    auto& question = m_pWall->instantRewardAccessConfirmation();
    ASSERT_TRUE(dialogShows(question));
    EXPECT_TRUE(messageOf(question).endsWith(englishText("rewardwall_confirm_instant_reward_access_plural").arg(2)));
    QTest::keyClick(&window(), Qt::Key_Return);
    ASSERT_TRUE(serverSees({"da01028c00028d0001"}));

    // 3. The history; the server's answer makes the reward fixed and partly collectable.
    clickItem(wallItem(QStringLiteral("historyButton")));
    ASSERT_TRUE(serverSees({"d9"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pWall->history().size() == 1; }, marok::test::waitLimitMilliseconds()));
    EXPECT_EQ(m_pWall->history()[0]->property("description").toString(), QStringLiteral("Collected a reward."));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pSession->getDailyRewardStorage()->getCollectableState() == 1; },
                                marok::test::waitLimitMilliseconds()));
    clickItem(wallItem(QStringLiteral("historyButton")));
    m_pWall->collectRewardButtonClicked();
    auto& warning = m_pWall->partialCollectConfirmation();
    ASSERT_TRUE(dialogShows(warning));
    EXPECT_EQ(messageOf(warning), QStringLiteral("Only part fits."));
    QTest::qWait(100);
    EXPECT_EQ(framesWith(QStringLiteral("da0100")), 0) << "nothing before the warning's OK";
    QTest::keyClick(&window(), Qt::Key_Return);
    ASSERT_TRUE(dialogShows(question));
    QTest::keyClick(&window(), Qt::Key_Return);
    ASSERT_TRUE(serverSees({"da0100"}));
    EXPECT_TRUE(takeQmlWarnings().isEmpty());
}

}  // namespace rewardwalllive_view_test
