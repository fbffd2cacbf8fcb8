// The question before a container's content goes into the supply stash, with its real view:
// what action 40 brings up, what "yes" with and without the box publishes and stores, and that
// "no" and anything but a move or a stow publish nothing.
#include "dialogviewfixture.h"

#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "gameactions/gameactioncontext.h"
#include "gameactions/objectactions.h"
#include "gameactions/stashactions.h"
#include "gamesessiondouble.h"
#include "gamewindow/stash/confirmmoveobjecttostashdialogcontroller.h"
#include "main/messagecapture.h"

#include <gtest/gtest.h>

namespace confirmmovetostash_view_test {

using marok::config::EClientOption;
using marok::gamewindow::TConfirmMoveObjectToStashDialogController;
using marok::gamewindow::test::dialogShows;
namespace ga = marok::gameactions;

// Each call builds a new move. The confirmed flag sits on the action itself, so sharing one
// between two questions would carry the first "yes" into the second.
std::shared_ptr<ga::TGameActionMoveObject> satchelOntoCrate()
{
    return std::make_shared<ga::TGameActionMoveObject>(
        std::make_shared<ga::TLocationContainerWithSlotGameActionContext>(0, 2, 0),
        std::make_shared<ga::TLocationContainerWithSlotGameActionContext>(0, 1, 0), 1);
}

// Each test puts an action through ask(), answers by click or key, and then looks in three places:
// m_published for what was sent on, the action for its confirmed flag, and the client option for
// whether the question will be asked again.
class ConfirmMoveToStashView : public marok::gamewindow::test::DialogViewTest
{
protected:
    void SetUp() override
    {
        DialogViewTest::SetUp();
        // A fatal failure here makes GoogleTest skip the test body but still run TearDown, where
        // resetting the empty m_pDialog does nothing.
        ASSERT_TRUE(marok::test::installClientTranslation()) << "build the client's translation first";
        m_pDialogPlaceholder->setSize(QSizeF(600, 400));
        // Set outright so that the box starts unticked and a later false from asking() can come
        // only from the answer.
        m_services.pClientOptions->setBoolOption(EClientOption::StashAskBeforeStowContainerContent, true);
        // The dialog gets the same options object that asking() reads, which is how a stored
        // answer becomes visible to the tests.
        m_pDialog = std::make_unique<TConfirmMoveObjectToStashDialogController>(m_services.pClientOptions, &engine(),
                                                                                m_pDialogPlaceholder);
        // Keeps the published pointers themselves, so a test can tell the very action it asked
        // about from a copy.
        QObject::connect(m_pDialog.get(), &TConfirmMoveObjectToStashDialogController::publishGameAction,
                         [this](std::shared_ptr<ga::IGameAction> pAction) { m_published.push_back(pAction); });
        showWindow(QSize(600, 400));
    }
    void TearDown() override
    {
        // The dialog was given raw pointers to the base fixture's engine and placeholder, so it
        // goes before the base tears down.
        m_pDialog.reset();
        DialogViewTest::TearDown();
    }
    // Wraps the action in the request to show the question. A null is wrapped as well, so the
    // request itself is never null.
    void ask(std::shared_ptr<ga::IGameAction> pAction)
    {
        m_pDialog->handleGameAction(std::make_shared<ga::TGameActionShowConfirmMoveObjectToStashDialog>(pAction));
    }
    // Gives null while no question is open. Look items up again for each question, since an answer
    // closes the dialog they belong to.
    QQuickItem* item(const char* name) const
    {
        return m_pDialog->dialogItem() ? findItem(m_pDialog->dialogItem(), QString::fromLatin1(name)) : nullptr;
    }
    bool asking() const
    {
        return m_services.pClientOptions->getBoolOption(EClientOption::StashAskBeforeStowContainerContent);
    }

    marok::test::TGameSessionServices m_services;
    std::unique_ptr<TConfirmMoveObjectToStashDialogController> m_pDialog;
    std::vector<std::shared_ptr<ga::IGameAction>> m_published;
};

TEST_F(ConfirmMoveToStashView, YesPublishesTheMoveConfirmedAndKeepsAskingUnlessTheBoxIsTicked)
{
    const auto pMove = satchelOntoCrate();
    ask(pMove);
    ASSERT_TRUE(dialogShows(*m_pDialog));
    ASSERT_NE(item("confirmMoveToStashText"), nullptr);
    EXPECT_EQ(item("confirmMoveToStashText")->property("text").toString(), englishText("confirm_move_to_stash_text"));
    QQuickItem* pBox = item("confirmMoveToStashDoNotAskAgain");
    ASSERT_NE(pBox, nullptr);
    EXPECT_FALSE(pBox->property("checked").toBool()) << "the option asks";
    saveScreenshot(QStringLiteral("stash"), QStringLiteral("confirm_move_to_stash"));

    clickItem(item("confirmMoveToStashYes"));
    ASSERT_EQ(m_published.size(), 1u);
    // Pointer equality: the dialog passes on the object it was asked about, which is why the flag
    // can be read from pMove.
    EXPECT_EQ(m_published[0], pMove);
    EXPECT_TRUE(pMove->isStashConfirmed());
    EXPECT_TRUE(asking());
    EXPECT_EQ(m_pDialog->dialogItem(), nullptr) << "the dialog closed";

    // With the box ticked the next "yes" switches the question off.
    const auto pSecond = satchelOntoCrate();
    ask(pSecond);
    // Ticked through its property, not by a click; "yes" reads the state the box has at that
    // moment.
    item("confirmMoveToStashDoNotAskAgain")->setProperty("checked", true);
    clickItem(item("confirmMoveToStashYes"));
    // The first answer is still in the list, so the second makes two.
    ASSERT_EQ(m_published.size(), 2u);
    EXPECT_TRUE(pSecond->isStashConfirmed());
    EXPECT_FALSE(asking());
}

TEST_F(ConfirmMoveToStashView, NoAndForeignActionsPublishNothing)
{
    const auto pMove = satchelOntoCrate();
    ask(pMove);
    clickItem(item("confirmMoveToStashNo"));
    EXPECT_TRUE(m_published.empty());
    EXPECT_FALSE(pMove->isStashConfirmed());
    EXPECT_EQ(m_pDialog->pendingAction(), nullptr) << "the move is forgotten";

    // A stow is confirmed the same way.
    const auto pStow = std::make_shared<ga::TGameActionStashStowContainerContent>(
        std::make_shared<ga::TLocationContainerWithSlotGameActionContext>(0, 2, 0), nullptr);
    ask(pStow);
    clickItem(item("confirmMoveToStashYes"));
    ASSERT_EQ(m_published.size(), 1u);
    EXPECT_TRUE(pStow->isConfirmed());

    // Anything else is logged and not asked about.
    marok::test::TMessageCapture capture;
    // The capture starts just before these three calls, so earlier messages do not count. Two
    // warnings are expected: the last call hands over a bare move, without the request that ask()
    // wraps around it.
    ask(std::make_shared<ga::TGameActionInspectObject>(nullptr));
    ask(nullptr);
    m_pDialog->handleGameAction(satchelOntoCrate());
    EXPECT_EQ(m_pDialog->dialogItem(), nullptr);
    // Still the one entry from the stow above.
    EXPECT_EQ(m_published.size(), 1u);
    EXPECT_EQ(capture.messages(QtWarningMsg, "marok.gamewindow.confirmstash").size(), 2);
}

// Tab enters the question at its box and goes round the box and the answers; Space ticks the box
// and Return then answers "yes" with it, as the click on "yes" does.
TEST_F(ConfirmMoveToStashView, TabGoesRoundTheQuestionAndReturnAnswersYesWithTheBoxAsShown)
{
    const auto pMove = satchelOntoCrate();
    ask(pMove);
    ASSERT_TRUE(dialogShows(*m_pDialog));
    QTest::keyClick(&window(), Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("confirmMoveToStashDoNotAskAgain")->hasActiveFocus(); }))
        << "Tab enters the question at its box";
    // The list starts with the item after the box and ends with the box, so the focus is back on
    // the box afterwards.
    expectTabRoundBothWays({"confirmMoveToStashYes", "confirmMoveToStashNo", "confirmMoveToStashDoNotAskAgain"});
    QTest::keyClick(&window(), Qt::Key_Tab);
    saveScreenshot(QStringLiteral("stash"), QStringLiteral("confirm_move_to_stash_tab_yes"));
    // The Tab before the screenshot moved on to "yes". Going back matters, because Space has to
    // reach the box and not the button.
    QTest::keyClick(&window(), Qt::Key_Backtab);
    QTest::keyClick(&window(), Qt::Key_Space);
    ASSERT_TRUE(item("confirmMoveToStashDoNotAskAgain")->property("checked").toBool()) << "Space ticks the box";
    QTest::keyClick(&window(), Qt::Key_Return);
    ASSERT_EQ(m_published.size(), 1u);
    EXPECT_TRUE(pMove->isStashConfirmed());
    EXPECT_FALSE(asking()) << "the ticked box went with the answer";
}

}  // namespace confirmmovetostash_view_test
