// The prey dialog against the fake game server: the server's bytes fill the slots, tasks, prices
// and balances; every choice made through the real controllers reaches the server as its bytes.
#include "livedialogfixture.h"
#include "preyserverbodies.h"
#include "preyviewfixture.h"

#include "gamewindow/prey/preyrenderinfo.h"
#include "gamewindow/prey/singlepreyhuntingtaskcontroller.h"
#include "gamewindow/qmlregistrations/everyfeatureqml.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace preylive_view_test {

using namespace marok::test;
using marok::gamewindow::TPreyDialogController;
using marok::gamewindow::TPreyRenderInfo;
using marok::gamewindow::TSinglePreyHuntingTaskController;
using preyview::CAVE_BEETLE;
using preyview::GREY_RAT;
using preyview::MARSH_TOAD;

// Plays the prey dialog against a scripted server in both directions. The bodies sent after the
// login fill the session's storages, from which the controllers take their texts and prices. The
// test calls the controllers directly, confirms their questions and compares the hex of the bodies
// the server received. A test first calls start(), then waits for the world entry and for the prey
// data, since the dialog refuses to open without them.
QString hexOf(const QByteArray& body)
{
    return QString::fromLatin1(body.toHex());
}

// The fake world's prey as the server sends it after the login, after the test's own gold.
QStringList preyWorldBodies()
{
    // The two balances of 1000 and 500 add up to the 1,500 that slot 1's refused list reroll names
    // beside its price of 2,000.
    QStringList hex;
    for (const QByteArray& body :
         {playerDataBasicBody(true), resourceBalanceBody(0, 1000), resourceBalanceBody(1, 500)})
        hex << hexOf(body);
    return hex + catalogueWorldEntryPreyBodies();
}

class PreyLiveView : public marok::gamewindow::test::LiveDialogTest
{
protected:
    void SetUp() override
    {
        LiveDialogTest::SetUp();
        // A fatal failure here makes GoogleTest skip the test body but still run TearDown, which
        // copes with a dialog that was never made.
        ASSERT_TRUE(installClientTranslation()) << "build the client's translation first";
        provideDialogImages(preyview::graphicsResourcesFile());
        marok::gamewindow::registerEveryFeatureQml();
        preyview::storeKitRaces();
        m_pDialogPlaceholder->setSize(QSizeF(1000, 760));
        // The name is set on the root context before the dialog is created, so its views can
        // resolve it. The context does not own the helper, which stays a member of the fixture.
        engine().rootContext()->setContextProperty(QStringLiteral("storeAndResourceBalanceHelper"), &m_balanceHelper);
        showWindow(QSize(1000, 760));
        m_pDialog = std::make_unique<TPreyDialogController>(m_services.pClientOptions, &engine(), m_pDialogPlaceholder);
    }

    void TearDown() override
    {
        // The session goes first, because the disconnecting callback given to it in start() still
        // uses m_pDialog.
        stopLiveSession();
        m_pDialog.reset();
        // The races were stored outside the fixture and would otherwise still be there for the
        // next test.
        marok::assets::storeStaticContentInformation({});
        LiveDialogTest::TearDown();
    }

    void start()
    {
        // Once locked, the server tells so; the player's switching off then goes at once.
        const QJsonArray answers{answer("eb000502", {hexOf(preyActiveBody(0, "grey rat", 0, 25, 3, 7200, 0, 2))})};
        // The request that locks slot 0 is answered with that slot as active, again with 25 and 3,
        // which read as +25% and three stars, and with 2 at its end for the lock. The two
        // callbacks connect the dialog and the balance helper to the session and let go of it
        // again.
        startLiveSession(
            answers,
            [this] {
                m_pDialog->connectToGameSession(m_pSession);
                m_balanceHelper.connectToGameSession(m_pSession);
                routeToSession(*m_pDialog);
            },
            [this] {
                m_pDialog->connectToGameSession(nullptr);
                m_balanceHelper.connectToGameSession(nullptr);
            },
            preyWorldBodies());
    }

    QStringList frames() { return m_server.requestBodies(); }

    // Waits until the server saw `body` `times` times.
    bool sees(const QString& body, int times = 1)
    {
        // The count covers every body since the session began, so a repeated request needs a
        // higher `times` to prove the second sending. After the time limit the failure lists all
        // received bodies, and the comma expression still returns false for the caller's ASSERT.
        return QTest::qWaitFor([&] { return frames().count(body) >= times; }, waitLimitMilliseconds())
            || (ADD_FAILURE() << body.toStdString() << " not seen in " << frames().join(' ').toStdString(), false);
    }

    // The panel is looked up anew on each call, so a list rebuilt by a server message leaves no
    // stale reference behind. The slot must be 0 to 2.
    TPreyRenderInfo& panel(int slot)
    {
        return *static_cast<TPreyRenderInfo*>(m_pDialog->preyPage().preyList().at(slot));
    }
    TSinglePreyHuntingTaskController& taskSlot(int slot)
    {
        return *static_cast<TSinglePreyHuntingTaskController*>(
            m_pDialog->huntingTasksPage().slotControllers().at(slot));
    }

    static QString messageOf(marok::gamewindow::TMessageDialogController& dialog)
    {
        QQuickItem* pText = findItem(dialog.dialogItem(), QStringLiteral("messageText"));
        return pText ? pText->property("text").toString() : QString();
    }

    // Answers yes without a mouse click. The question must be open already, so this follows the
    // call that raises it.
    static void accept(marok::gamewindow::TMessageDialogController& dialog)
    {
        dialog.onDialogButtonClicked(QVariant::fromValue(int(marok::gamewindow::TMessageDialogButton::YES)), false);
    }

    marok::gamewindow::TStoreAndResourceBalanceHelperController m_balanceHelper;
    std::unique_ptr<TPreyDialogController> m_pDialog;
};

TEST_F(PreyLiveView, TheServersSlotsAndTheChoicesBytes)
{
    start();
    ASSERT_TRUE(waitForWorldEntry());
    // Entering the world is not enough, because the prey bodies may still be on their way. The 5
    // wildcards are waited for too, since a later question names that amount.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return m_pSession->getPreyStorage()->isAllDataReceived() && m_pSession->getPlayerData()->hasReachedMain()
                && m_pSession->getPreyStorage()->getPreyWildcardAmount() == 5;
        },
        waitLimitMilliseconds()));
    const QString currency = englishText("currency_view_preywildcard_tooltip");

    // Opening asks for the four balances.
    m_pDialog->handleGameAction(std::make_shared<marok::gameactions::TGameActionOpenPreyDialog>(0));
    ASSERT_TRUE(marok::gamewindow::test::dialogShows(*m_pDialog));
    // The second byte is the resource type in hex: 0, 1, 0a for 10 and 32 for 50.
    ASSERT_TRUE(serverSees({"ed00", "ed01", "ed0a", "ed32"}));
    QTest::qWait(0);
    auto& page = m_pDialog->preyPage();
    ASSERT_EQ(page.preyList().size(), 3);

    // 1. The active slot and its free list reroll.
    EXPECT_EQ(panel(0).bonusGradeText(), QString::fromUtf8("★★★☆☆☆☆☆☆☆"));
    EXPECT_EQ(panel(0).bonusValueText(), "+25%");
    EXPECT_EQ(panel(0).timeLeft(), "02:00");
    EXPECT_DOUBLE_EQ(panel(0).timeLeftProgress(), 1.0);
    panel(0).listRerollClicked();
    EXPECT_EQ(messageOf(page.listRerollConfirmation()), englishText("prey_confirm_list_reroll_free"));
    accept(page.listRerollConfirmation());
    ASSERT_TRUE(sees("eb0000"));

    // 2. Slot 1 cannot pay its list; its creature 2.
    panel(1).listRerollClicked();
    EXPECT_EQ(messageOf(page.listRerollConfirmation()),
              englishText("prey_confirm_list_reroll_not_possible").arg("1,500", "2,000"));
    // A list that cannot be paid leaves nothing to confirm, so the box has a single button.
    EXPECT_EQ(page.listRerollConfirmation().buttons().size(), 1u);
    page.listRerollConfirmation().closeDialog();
    panel(1).confirmGridPreyCreatureClicked(2);
    // After eb come slot 1, action 2 for a grid choice and the grid index 2.
    ASSERT_TRUE(sees("eb010202"));

    // 3. Slot 2's bestiary: the hunted race first, the filter, the choice.
    auto& selection = panel(2).bestiarySelection();
    EXPECT_EQ(selection.index(0, 0).data(Qt::UserRole + 2).toString(), "Marsh Toad");
    // Capitals from the middle of the name show that the filter ignores case and matches anywhere
    // in it.
    panel(2).setMonsterRacesFilter(QStringLiteral("BEET"));
    ASSERT_EQ(selection.rowCount(), 1);
    EXPECT_EQ(selection.index(0, 0).data(Qt::UserRole + 2).toString(), "Cave Beetle");
    panel(2).confirmBestiaryPreyCreatureClicked(CAVE_BEETLE);
    // Slot 2 and action 4 are followed by the race id, low byte first: 70 11 is 0x1170, or 4464.
    ASSERT_TRUE(sees("eb02047011"));

    // 4. Wildcards: bonus reroll, choosing with the last ones, locking; once locked, off at once.
    panel(0).rerollPreyBonusClicked();
    accept(page.bonusRerollConfirmation());
    ASSERT_TRUE(sees("eb0001"));
    panel(0).choosePreyClicked();
    EXPECT_EQ(messageOf(page.choosePreyConfirmation()),
              englishText("prey_confirm_use_prey_wildcard_last").arg("5", currency));
    accept(page.choosePreyConfirmation());
    ASSERT_TRUE(sees("eb0003"));
    panel(0).autoExtendPreydClicked(TPreyRenderInfo::LOCK_PREY);
    accept(page.lockPreyConfirmation());
    ASSERT_TRUE(sees("eb000502"));
    // The panel must show the lock before the next click. Only then does switching off go out
    // without a question, which is why no accept() follows it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel(0).automaticPreyExtendType() == TPreyRenderInfo::LOCK_PREY; },
                                waitLimitMilliseconds()));
    panel(0).autoExtendPreydClicked(TPreyRenderInfo::NOT_EXTENDING);
    ASSERT_TRUE(sees("eb000500"));

    // 5. An open bonus question for slot 0 keeps its slot while slot 1 asks for a list.
    panel(0).rerollPreyBonusClicked();
    panel(1).listRerollClicked();
    accept(page.bonusRerollConfirmation());
    // Step 4 already sent this body once, so only a count of 2 shows that the open question still
    // belonged to slot 0.
    ASSERT_TRUE(sees("eb0001", 2));

    // 6. The hunting tasks.
    m_pDialog->requestTabSwitch(TPreyDialogController::HuntingTasks);
    auto& tasks = m_pDialog->huntingTasksPage();
    ASSERT_EQ(tasks.slotControllers().size(), 3);
    EXPECT_EQ(taskSlot(1).rewardTokens(), 9);
    // Each body is ba, the slot and the action. The start adds 01 for the `true` passed and then
    // the race, 0300 being 3 with its low byte first.
    const std::pair<std::function<void()>, const char*> choices[] = {
        {[&] { taskSlot(0).rerollRaces(); }, "ba0000"},
        {[&] { taskSlot(0).selectAllRaces(); }, "ba0002"},
        {[&] { taskSlot(0).startPreyHuntTask(MARSH_TOAD, true); }, "ba0003010300"},
        {[&] { taskSlot(1).cancelHuntingTask(); }, "ba0104"},
        {[&] { taskSlot(1).rerollReward(); }, "ba0101"},
    };
    for (const auto& [choose, body] : choices) {
        choose();
        // All these choices share one confirmation dialog, so each is answered before the next is
        // made.
        accept(tasks.confirmation());
        ASSERT_TRUE(sees(QString::fromLatin1(body))) << body;
    }
    // Claiming raises no question, so the body goes out without accept().
    taskSlot(1).claimReward();
    ASSERT_TRUE(sees("ba0105"));

    // 7. The store links, each after the categories the store does not have yet.
    m_pDialog->getMorePreyWildcardsClicked();
    panel(0).unlockPermanentlyClicked();
    panel(0).unlockWithPermiumClicked();
    tasks.onConfirmUnlockPermanently(2);
    ASSERT_TRUE(sees("fb030e0000"));
    // The wait above is for the last link's body, so all four pairs have arrived by now and their
    // order can be compared in one go.
    EXPECT_EQ(frames().filter(QRegularExpression("^f[ab]")),
              (QStringList{"fa", "fb03010000", "fa", "fb03000000", "fa", "fb01000000", "fa", "fb030e0000"}));
    saveScreenshot(QStringLiteral("prey"), QStringLiteral("live_hunting_tasks"));
}

}  // namespace preylive_view_test
