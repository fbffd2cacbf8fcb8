// The reward wall against the fake game server: the wall's request opens it with the server's row,
// balances and streak; picking from the premium reward and confirming the instant access leave as
// the client's bytes; the history is asked for, and a partly collectable reward warns before it
// is collected. The wall's content is the sample catalogue's, the one the fake world serves.
#include "livedialogfixture.h"

#include "dailyreward/dailyrewardstorage.h"
#include "game/gameactionrouter.h"
#include "game/premiumtimestorage.h"
#include "gameactions/gameaction.h"
#include "gamewindow/rewardwall/rewardwalldialogcontroller.h"
#include "main/checkoutpaths.h"
#include "main/fakeclock.h"
#include "rewardwallcatalogue.h"
#include "serverbodywriter.h"

#include <gtest/gtest.h>

namespace rewardwalllive_view_test {

using marok::gamewindow::TMessageDialogController;
using marok::gamewindow::TRewardWallDialogController;
using marok::gamewindow::test::dialogShows;

// 2024-07-02, 12:00:00 UTC; the streak runs out an hour later.
constexpr qint64 NOW = 1719921600;

// The streak runs out an hour after NOW.
constexpr quint32 STREAK_END = NOW + 3600;

const marok::test::TRewardWallCatalogue& wall()
{
    return marok::test::TRewardWallCatalogue::shared();
}

QString hex(const QByteArray& body)
{
    return QString::fromLatin1(body.toHex());
}

// A weight in hundredths of an ounce as the pick dialog shows it.
QString ounces(quint32 weight)
{
    return QString::number(weight / 100.0, 'f', 2);
}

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
            answer(QStringLiteral("d8"),
                   {hex(wall().rowBody()), hex(wall().instantAccessesBody()), hex(wall().openBody(STREAK_END))}),
            // The history's answer makes today's premium half 100 copper pieces, only part of
            // which fits.
            answer(QStringLiteral("d9"),
                   {hex(wall().historyBody(NOW)),
                    hex(wall().rowBody(marok::test::rewardWallFixedHalf({102, QStringLiteral("Copper Piece"), 100}))),
                    hex(wall().openBody(STREAK_END, QStringLiteral("Only part fits.")))}),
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
        m_pSession->getGameActionRouter()->handleGameAction(
            std::make_shared<marok::gameactions::TGameActionSimple>(type));
    }
    int framesWith(const QString& body) { return m_server.frameBodies().count(body); }

    std::shared_ptr<marok::test::TFakeClock> m_pClock = std::make_shared<marok::test::TFakeClock>(NOW * 1000);
    std::shared_ptr<marok::game::TPremiumTimeStorage> m_pPremium = std::make_shared<marok::game::TPremiumTimeStorage>(
        m_pClock);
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
    EXPECT_EQ(m_pWall->rewardStreakLength(), wall().streak());
    EXPECT_EQ(m_pWall->instantRewardAccessAmount(), wall().instantAccesses());
    EXPECT_FALSE(m_pWall->isDailyRewardLocked());
    QQuickItem* pCollect = findItem(wallItem(QStringLiteral("rewardTile0")), QStringLiteral("collectButton"));
    ASSERT_NE(pCollect, nullptr);
    EXPECT_TRUE(pCollect->isVisible()) << "the premium pick reward is current and ready";
    saveScreenshot(QStringLiteral("rewardwall"), QStringLiteral("reward-wall-live"));

    // 2. Collect: pick all but one of the first thing and one of the second, then confirm one of
    // the accesses.
    const auto& picks = wall().picks();
    ASSERT_GE(picks.size(), 2u);
    ASSERT_GE(wall().pickCount(), 2u);
    clickItem(pCollect);
    auto& pick = m_pWall->pickItemsDialog();
    ASSERT_TRUE(dialogShows(pick));
    ASSERT_EQ(pick.objectToPickModel().size(), int(picks.size()));
    for (int index = 0; index < int(picks.size()); ++index)
        EXPECT_EQ(pick.objectToPickModel()[index]->property("singleWeight").toString(), ounces(picks[index].number));
    EXPECT_EQ(pick.capacity(), QStringLiteral("450.00"));
    const quint8 firstAmount = wall().pickCount() - 1;
    pick.objectToPickModel()[0]->setProperty("amount", firstAmount);
    pick.objectToPickModel()[1]->setProperty("amount", 1);
    EXPECT_EQ(pick.currentTotalWeight(), ounces(firstAmount * picks[0].number + picks[1].number));
    EXPECT_EQ(pick.pickCountLeft(), 0u);
    QTest::keyClick(&window(), Qt::Key_Return);
    auto& question = m_pWall->instantRewardAccessConfirmation();
    ASSERT_TRUE(dialogShows(question));
    EXPECT_TRUE(messageOf(question).endsWith(
        englishText("rewardwall_confirm_instant_reward_access_plural").arg(wall().instantAccesses())));
    QTest::keyClick(&window(), Qt::Key_Return);
    // Collect (0xda) from the premium half, two entries: each a type and its amount.
    const QByteArray picked =
        marok::test::TWireWriter(0xda).u8(1).u8(2).u16(picks[0].type).u8(firstAmount).u16(picks[1].type).u8(1).bytes();
    ASSERT_TRUE(serverSees({hex(picked)}));

    // 3. The history; the server's answer makes the reward fixed and partly collectable.
    clickItem(wallItem(QStringLiteral("historyButton")));
    ASSERT_TRUE(serverSees({"d9"}));
    ASSERT_FALSE(wall().history().empty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pWall->history().size() == int(wall().history().size()); },
                                marok::test::waitLimitMilliseconds()));
    EXPECT_EQ(m_pWall->history()[0]->property("description").toString(), wall().history()[0].text);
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
