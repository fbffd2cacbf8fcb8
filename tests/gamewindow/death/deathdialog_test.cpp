// The death dialog with the message dialog's real view, fed by a session's real handlers: when it
// appears, what it says per kind of death, and what Return, Escape and the store button send.
#include "dialogviewfixture.h"

#include "game/gameprotocolmessagehandler.h"
#include "game/gamesessionmetainfo.h"
#include "game/playerprotocolmessagehandler.h"
#include "gameactions/sessionactions.h"
#include "gamesessiondouble.h"
#include "gamewindow/death/deathdialogcontroller.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protocol/storeopenparameters.h"
#include "store/storegameactions.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace deathdialog_test {

namespace protocol = marok::protobuf::protocol;
using marok::gamewindow::TDeathDialogController;

// Feeds death messages to a session's protocol handler and follows them through the dialog to what
// its keys and buttons send. A death only starts a countdown, which the tests advance with tick;
// the dialog opens on the fifth call. Its results are gathered in two places: published game
// actions in m_actions, and requests to enter the world in a counter tied to the session's
// handler. Most tests receive a death, tick five times, press or click, and then compare both
// records.
class DeathDialogViewTest : public marok::gamewindow::test::DialogViewTest
{
protected:
    void SetUp() override
    {
        DialogViewTest::SetUp();
        // Without the translation qtTrId returns the bare ids, and the checks for literal texts
        // such as "Store" would fail.
        ASSERT_TRUE(marok::test::installClientTranslation()) << "build the client's translation first";
        m_pDialog = std::make_unique<TDeathDialogController>(&engine(), m_pDialogPlaceholder);
        // Both recorders are connected before the dialog gets its session, so nothing it sends
        // from then on is missed.
        QObject::connect(m_pDialog.get(), &TDeathDialogController::publishGameAction,
                         [this](std::shared_ptr<marok::gameactions::IGameAction> pAction) {
                             m_actions.push_back(std::move(pAction));
                         });
        m_pSession = std::make_shared<marok::test::TGameSessionDouble>(m_services);
        m_pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
        QObject::connect(m_pSession->getGameProtocolMessageHandler().get(),
                         &marok::game::TGameProtocolMessageHandler::sendEnterWorldMessage,
                         [this] { ++m_enterWorldMessages; });
        m_pDialog->connectToGameSession(m_pSession);
        showWindow();
    }

    void TearDown() override
    {
        // The dialog was built on the base fixture's engine and placeholder, so it goes before the
        // base class cleans up.
        m_pDialog.reset();
        DialogViewTest::TearDown();
    }

    // The default of -1 leaves the factor out of the message altogether, which is not the same as
    // sending 0. The blessing flag is set in each message.
    void receiveDeath(protocol::DeathType type, int fairFightFactor = -1, bool subsequentBlessing = false)
    {
        protocol::GameserverMessageDead message;
        message.set_death_type(type);
        if (fairFightFactor >= 0)
            message.set_fair_fight_factor(quint32(fairFightFactor));
        message.set_applicable_for_subsequent_blessing(subsequentBlessing);
        m_pSession->getGameProtocolMessageHandler()->handleDeadMessage(message);
    }

    // Each call stands for one frame of the opening delay, so a test can stop exactly before the
    // dialog appears.
    void tick(int frames)
    {
        for (int frame = 0; frame < frames; ++frame)
            m_pDialog->tickOpeningDelay();
    }

    // This is the server's word that the world was entered, as opposed to the client's request,
    // which m_enterWorldMessages counts.
    void enterWorld() { m_pSession->getPlayerProtocolMessageHandler()->handleWorldEnteredMessage({}); }

    QQuickItem* item(const char* objectName)
    {
        return findItem(m_pDialog->dialogItem(), QString::fromLatin1(objectName));
    }
    // The item must exist, because the result of the search is used without a check.
    QString itemText(const char* objectName) { return item(objectName)->property("text").toString(); }

    void click(QQuickItem* pItem)
    {
        ASSERT_NE(pItem, nullptr);
        // Grabbing the window renders it, so the layout is settled before the item's centre is
        // computed.
        window().grabWindow();
        const QPointF centre = pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2));
        QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }

    // Counts the actions of one type, derived types included, whatever else was published.
    template <typename TAction>
    int actionCount() const
    {
        int count = 0;
        for (const auto& pAction : m_actions)
            count += dynamic_cast<const TAction*>(pAction.get()) != nullptr ? 1 : 0;
        return count;
    }

    marok::test::TGameSessionServices m_services;
    std::shared_ptr<marok::test::TGameSessionDouble> m_pSession;
    std::unique_ptr<TDeathDialogController> m_pDialog;
    std::vector<std::shared_ptr<marok::gameactions::IGameAction>> m_actions;
    int m_enterWorldMessages = 0;
};

TEST_F(DeathDialogViewTest, AnUnfairDeathShowsOnTheFifthFrameWithTheReducedLossAndReturnEntersTheWorld)
{
    // The factor is what remains of the loss's reduction: 30 has to appear in the text as 100 - 30
    // = 70.
    receiveDeath(protocol::REGULAR, 30);
    tick(4);
    EXPECT_FALSE(m_pDialog->isDialogOpen()) << "not on the fourth frame";
    tick(1);
    ASSERT_TRUE(m_pDialog->isDialogOpen());
    EXPECT_FALSE(m_pDialog->isOpeningPending());
    EXPECT_EQ(itemText("captionText"), qtTrId("death_dialog_caption"));
    EXPECT_EQ(itemText("messageText"),
              qtTrId("death_dialog_unfair_death").arg(QStringLiteral("70"), qtTrId("death_dialog_store_button")));
    // The check above would also hold if both sides were wrong in the same way; this one pins the
    // wording itself.
    EXPECT_TRUE(itemText("messageText").contains(QStringLiteral("70 percent")));
    EXPECT_EQ(itemText("button0"), QStringLiteral("Store"));
    EXPECT_EQ(itemText("button1"), QStringLiteral("Ok"));
    EXPECT_EQ(itemText("button2"), QStringLiteral("Cancel"));
    EXPECT_TRUE(m_pDialog->buttons().front()->keys().empty()) << "the store button has no key";
    saveScreenshot(QStringLiteral("dialogs"), QStringLiteral("death-dialog-unfair"));

    // Return acts as the Ok button: it asks to enter the world, publishes no action and closes the
    // dialog.
    QTest::keyClick(&window(), Qt::Key_Return);
    EXPECT_EQ(m_enterWorldMessages, 1);
    EXPECT_TRUE(m_actions.empty());
    EXPECT_FALSE(m_pDialog->isDialogOpen());
}

TEST_F(DeathDialogViewTest, ASecondRequestRestartsTheCountdown)
{
    receiveDeath(protocol::REGULAR);
    tick(3);
    // Three of the five ticks are used up by now. Had the count gone on, the dialog would open
    // after two more; it must stay closed for four and then show the text of the second death.
    receiveDeath(protocol::NO_PENALTY_ZONE);
    tick(4);
    EXPECT_FALSE(m_pDialog->isDialogOpen());
    tick(1);
    ASSERT_TRUE(m_pDialog->isDialogOpen());
    EXPECT_EQ(itemText("messageText"),
              qtTrId("death_dialog_no_penalty").arg(qtTrId("death_dialog_store_button_no_loss")));
}

TEST_F(DeathDialogViewTest, TheSubsequentBlessingTextWinsOverTheNoLossText)
{
    // Same kind of death as in the previous test, but with the blessing flag, which changes only
    // the sentence about the store.
    receiveDeath(protocol::NO_PENALTY_ZONE, -1, true);
    tick(5);
    ASSERT_TRUE(m_pDialog->isDialogOpen());
    EXPECT_EQ(itemText("messageText"),
              qtTrId("death_dialog_no_penalty").arg(qtTrId("death_dialog_store_button_subsequent_blessing")));
}

TEST_F(DeathDialogViewTest, AnUnknownTypeShowsNothingAndClearsThePendingDeath)
{
    // The dialog is called directly, so the unknown value reaches it without passing through the
    // message handler.
    m_pDialog->onRequestOpenDeathDialog(marok::game::EDeathType(9), 0, false);
    tick(5);
    EXPECT_FALSE(m_pDialog->isDialogOpen());
    // The request is dropped for good and not kept waiting for a later frame.
    EXPECT_FALSE(m_pDialog->isOpeningPending());
}

TEST_F(DeathDialogViewTest, EscapeLogsOut)
{
    receiveDeath(protocol::PVP_WITH_BLESSING);
    tick(5);
    ASSERT_TRUE(m_pDialog->isDialogOpen());
    QTest::keyClick(&window(), Qt::Key_Escape);
    // The count must be one before the first action is read, since the cast below is unchecked.
    ASSERT_EQ(actionCount<marok::gameactions::TGameActionQuitGame>(), 1);
    EXPECT_TRUE(static_cast<const marok::gameactions::TGameActionQuitGame&>(*m_actions.front()).isLogout());
    EXPECT_EQ(m_actions.front()->getType(), 68);
    EXPECT_EQ(m_enterWorldMessages, 0);
}

TEST_F(DeathDialogViewTest, TheStoreOpensAtTheNextWorldEntryOnly)
{
    receiveDeath(protocol::REGULAR);
    tick(5);
    // The click only asks to enter the world; the wish for the store is kept until the server
    // confirms the entry.
    click(item("button0"));
    EXPECT_EQ(m_enterWorldMessages, 1) << "the world is entered at once";
    EXPECT_FALSE(m_pDialog->isDialogOpen());
    EXPECT_TRUE(m_actions.empty()) << "no store before the world is entered";

    enterWorld();
    ASSERT_EQ(actionCount<marok::gameactions::TGameActionOpenStore>(), 1);
    const auto* pOpen = dynamic_cast<const marok::gameactions::TGameActionOpenStore*>(m_actions.back().get());
    ASSERT_NE(pOpen, nullptr);
    EXPECT_EQ(pOpen->getParameters().openType, 3);
    EXPECT_EQ(pOpen->getParameters().offerDeeplink, 11);
    // The wish was used up by the first entry, so a later one must not open the store again.
    enterWorld();
    EXPECT_EQ(actionCount<marok::gameactions::TGameActionOpenStore>(), 1) << "only once";
}

}  // namespace deathdialog_test
