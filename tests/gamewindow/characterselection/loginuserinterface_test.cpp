// The login flow's user interface: the character list adapter and the login dialogs, over the
// real controller and message dialog.
#include "characterselectionfixture.h"

#include "gamewindow/characterselection/qmlcharacterselection.h"
#include "gamewindow/logindialogs/authenticationdialogs.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"
#include "main/casenames.h"
#include "main/testwaits.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace marok::gamewindow::test {
namespace loginuserinterface_test {

using authentication::IAuthenticationDialogs;

// Puts the adapter and the login dialogs on top of the base fixture's controller, engine and
// placeholder item. Both objects are built anew for each test and must not outlive what the base
// class provides.
class LoginUserInterfaceTest : public CharacterSelectionTest
{
protected:
    void SetUp() override
    {
        // The base comes first, because the controller, the engine and the placeholder used below
        // belong to it.
        CharacterSelectionTest::SetUp();
        showWindow();
        m_pSelection = std::make_unique<TQmlCharacterSelection>(controller());
        m_pDialogs = std::make_unique<TAuthenticationDialogs>(&engine(), m_pDialogPlaceholder);
    }

    // Takes things down in the reverse order of SetUp, so the dialogs and the adapter are gone
    // before the base fixture drops what they were built on.
    void TearDown() override
    {
        m_pDialogs.reset();
        m_pSelection.reset();
        CharacterSelectionTest::TearDown();
    }

    std::unique_ptr<TQmlCharacterSelection> m_pSelection;
    std::unique_ptr<TAuthenticationDialogs> m_pDialogs;
};

TEST_F(LoginUserInterfaceTest, TheAdapterShowsTheListAndPassesTheControllersSignalsOn)
{
    // The spies are attached before the first call, so the totals at the end cover the whole test.
    QSignalSpy shown(m_pSelection.get(), &TQmlCharacterSelection::characterSelectionShown);
    QSignalSpy logins(m_pSelection.get(), &authentication::ICharacterSelection::requestCharacterLogin);
    QSignalSpy aborts(m_pSelection.get(), &authentication::ICharacterSelection::abort);
    m_pSelection->setAccountPremiumStatus(1, 100000);
    // More days than the dialog counts are plenty.
    EXPECT_FALSE(controller().showGetPremiumButton());
    m_pSelection->show();
    EXPECT_EQ(shown.count(), 1);
    EXPECT_TRUE(controller().isCharacterSelectionShown());
    // Confirming row 0 must give one login request and one queue entry. The size is asserted
    // first, since first() may not be called on an empty list.
    controller().onCharacterSelectionConfirmed({0});
    ASSERT_EQ(logins.count(), 1);
    ASSERT_EQ(m_pSelection->characterLoginQueue().size(), 1);
    EXPECT_EQ(m_pSelection->characterLoginQueue().first().characterName, QStringLiteral("Aldric Vane"));
    m_pSelection->close();
    EXPECT_FALSE(controller().isCharacterSelectionShown());
    m_pSelection->show();
    // Only the cancel click counts as an abort: two calls of close() surround it, and the total
    // still has to be 1.
    controller().onCancelClicked();
    m_pSelection->close();
    EXPECT_EQ(aborts.count(), 1);
    EXPECT_EQ(shown.count(), 2);
}

// One row of the message test: the buttons shown, the key pressed, and how often each of the two
// answer signals must have come.
struct TMessageCase
{
    const char* name;
    IAuthenticationDialogs::EMessageButtons buttons;
    Qt::Key key;
    int accepted;
    int discarded;
};

class LoginMessageTest
    : public LoginUserInterfaceTest
    , public ::testing::WithParamInterface<TMessageCase>
{
};

TEST_P(LoginMessageTest, AMessageShowsAsPlainTextAndItsKeyAnswersOnce)
{
    QSignalSpy accepted(m_pDialogs.get(), &IAuthenticationDialogs::messageAccepted);
    QSignalSpy discarded(m_pDialogs.get(), &IAuthenticationDialogs::messageDiscarded);
    // The text carries markup on purpose: it has to appear with its tags, as characters, and not
    // as bold type.
    m_pDialogs->showMessage(QStringLiteral("Login failed"), QStringLiteral("<b>Wrong</b> password"),
                            GetParam().buttons);
    QQuickItem* pText = findItem(m_pDialogs->messageDialog().dialogItem(), QStringLiteral("messageText"));
    ASSERT_NE(pText, nullptr);
    EXPECT_EQ(pText->property("text").toString(), QStringLiteral("<b>Wrong</b> password"));
    EXPECT_EQ(pText->property("textFormat").toInt(), int(Qt::PlainText));
    QTest::keyClick(&window(), GetParam().key);
    // The counts are read after settling, so a second answer that came late would show as 2.
    settle();
    EXPECT_EQ(accepted.count(), GetParam().accepted);
    EXPECT_EQ(discarded.count(), GetParam().discarded);
    EXPECT_EQ(m_pDialogs->messageDialog().dialogItem(), nullptr);
    // The flow closes what the click closed already.
    m_pDialogs->closeMessage();
}

// Escape answers with what the message offers: with Ok alone it accepts (1, 0), with Cancel it
// discards (0, 1).
INSTANTIATE_TEST_SUITE_P(
    Buttons, LoginMessageTest,
    ::testing::Values(TMessageCase{"OkByReturn", IAuthenticationDialogs::EMessageButtons::Ok, Qt::Key_Return, 1, 0},
                      TMessageCase{"OkByEscape", IAuthenticationDialogs::EMessageButtons::Ok, Qt::Key_Escape, 1, 0},
                      TMessageCase{"CancelByEscape", IAuthenticationDialogs::EMessageButtons::Cancel, Qt::Key_Escape, 0,
                                   1}),
    marok::test::TCaseNameMember());

// The e-mail code, survey, due-payment and welcome-back dialogs exist; their view tests go
// through the login flow.
struct TMissingDialogCase
{
    const char* name;
    std::function<void(TAuthenticationDialogs&)> show;
    // The signal that must answer the call, as a member pointer the spy can attach to.
    void (IAuthenticationDialogs::*answer)();
};

class MissingLoginDialogTest
    : public LoginUserInterfaceTest
    , public ::testing::WithParamInterface<TMissingDialogCase>
{
};

TEST_P(MissingLoginDialogTest, ADialogTheClientLacksIsAnsweredOneTurnLater)
{
    QSignalSpy answers(m_pDialogs.get(), GetParam().answer);
    GetParam().show(*m_pDialogs);
    // Still 0 right after the call: the answer may not come from inside show, while the caller is
    // in the middle of its own step.
    EXPECT_EQ(answers.count(), 0);
    // wait() runs the event loop and reports only a signal that comes during the wait. Settling
    // afterwards shows that no second answer follows.
    EXPECT_TRUE(answers.wait(marok::test::waitLimitMilliseconds()));
    settle();
    EXPECT_EQ(answers.count(), 1);
}

// The token request is answered as aborted, so the flow gets a reply instead of waiting for input.
INSTANTIATE_TEST_SUITE_P(Rows, MissingLoginDialogTest,
                         ::testing::Values(TMissingDialogCase{
                             "TwoFactorToken", [](auto& dialogs) { dialogs.showTwoFactorTokenInput(QString()); },
                             &IAuthenticationDialogs::twoFactorTokenAborted}),
                         marok::test::TCaseNameMember());

}  // namespace loginuserinterface_test
}  // namespace marok::gamewindow::test
