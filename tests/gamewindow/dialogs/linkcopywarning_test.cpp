// The question before a link reaches the clipboard, with the message dialog's real view: what
// "yes" and "no" do with the pending text, and that a new request replaces the old one.
#include "dialogviewfixture.h"

#include "gameactions/clipboardactions.h"
#include "gamewindow/dialogs/linkcopywarningdialogcontroller.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace linkcopywarning_test {

using marok::gamewindow::TLinkCopyWarningDialogController;

// The controller takes a request to copy a text, asks the player, and publishes a copy action
// after a yes. The tests look at the published actions, not at the clipboard.
class LinkCopyWarningViewTest : public marok::gamewindow::test::DialogViewTest
{
protected:
    void SetUp() override
    {
        DialogViewTest::SetUp();
        ASSERT_TRUE(marok::test::installClientTranslation()) << "build the client's translation first";
        m_pController = std::make_unique<TLinkCopyWarningDialogController>(&engine(), m_pDialogPlaceholder);
        QObject::connect(m_pController.get(), &TLinkCopyWarningDialogController::publishGameAction,
                         [this](std::shared_ptr<marok::gameactions::IGameAction> pAction) {
                             m_published.push_back(std::move(pAction));
                         });
        showWindow();
    }

    void TearDown() override
    {
        // Goes before the engine and the placeholder it was built on, and before m_published,
        // which its signal fills.
        m_pController.reset();
        DialogViewTest::TearDown();
    }

    // Uses handleGameAction, the same way in that the actions take which must not open the
    // question.
    void requestCopy(const QString& text)
    {
        m_pController->handleGameAction(
            std::make_shared<marok::gameactions::TGameActionRequestConformationForCopyingTextToClipboard>(text));
    }

    QQuickItem* item(const char* objectName)
    {
        return findItem(m_pController->messageDialog().dialogItem(), QString::fromLatin1(objectName));
    }

    std::unique_ptr<TLinkCopyWarningDialogController> m_pController;
    std::vector<std::shared_ptr<marok::gameactions::IGameAction>> m_published;
};

TEST_F(LinkCopyWarningViewTest, YesCopiesTheSameTextAsTrustedAndNoCopiesNothing)
{
    requestCopy(QStringLiteral("https://example.invalid/a"));
    ASSERT_TRUE(m_pController->messageDialog().isDialogOpen());
    EXPECT_EQ(item("captionText")->property("text").toString(), qtTrId("link_copy_warning_caption"));
    EXPECT_EQ(item("messageText")->property("text").toString(), qtTrId("link_copy_warning_body"));
    EXPECT_EQ(item("button0")->property("text").toString(), QStringLiteral("Yes"));
    EXPECT_EQ(item("button1")->property("text").toString(), QStringLiteral("No"));
    saveScreenshot(QStringLiteral("dialogs"), QStringLiteral("link-copy-warning"));

    // Escape counts as the second button, "No". The pending text is cleared as well, so a later
    // yes has nothing of it left to copy.
    QTest::keyClick(&window(), Qt::Key_Escape);
    EXPECT_TRUE(m_published.empty()) << "no copies nothing";
    EXPECT_TRUE(m_pController->getPendingText().isEmpty());
    EXPECT_FALSE(m_pController->messageDialog().isDialogOpen());

    // A second request replaces the first before it is answered.
    requestCopy(QStringLiteral("https://example.invalid/old"));
    // Requests do not queue: "b" takes the place of "old", and the single Return, which counts as
    // "Yes", yields one action with "b".
    requestCopy(QStringLiteral("https://example.invalid/b"));
    QTest::keyClick(&window(), Qt::Key_Return);
    ASSERT_EQ(m_published.size(), 1U);
    // The answer has another type than the request. The test below shows that the controller asks
    // nothing for this type, so the answer would not raise the question again if it came back to
    // it.
    EXPECT_EQ(m_published[0]->getType(), marok::gameactions::TGameActionCopyTrustedTextToClipboard::TYPE_ID);
    const auto* pCopy = dynamic_cast<const marok::gameactions::TGameActionCopyTextToClipboard*>(m_published[0].get());
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(pCopy->getText(), QStringLiteral("https://example.invalid/b"));
    EXPECT_FALSE(m_pController->messageDialog().isDialogOpen());
}

// The controller must pass over actions that are not copy requests, and a null action too, without
// opening the dialog or publishing anything.
TEST_F(LinkCopyWarningViewTest, OtherActionsAskNothing)
{
    m_pController->handleGameAction(
        std::make_shared<marok::gameactions::TGameActionCopyTrustedTextToClipboard>(QStringLiteral("x")));
    m_pController->handleGameAction(nullptr);
    EXPECT_FALSE(m_pController->messageDialog().isDialogOpen());
    EXPECT_TRUE(m_published.empty());
}

}  // namespace linkcopywarning_test
