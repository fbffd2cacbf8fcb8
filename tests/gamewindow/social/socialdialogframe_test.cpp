// The social dialog's frame: which page an opening shows, the refresh button of the team list,
// the friend system's errors, and the social button that lights up for news and opens the page
// the news is on.
#include "socialdialogfixture.h"

#include "friends/friendsprotocolmessagehandler.h"
#include "game/premiumtimestorage.h"
#include "gameactions/socialactions.h"
#include "gamewindow/social/socialbuttoncontroller.h"
#include "teamfinder/teamfinderprotocolmessagehandler.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace socialdialogframe_test {

using namespace marok::gamewindow;
using Tab = TSocialDialogController::EDialogTab;
using marok::gameactions::TGameActionFriendsDialogSearchAccount;
using marok::gameactions::TGameActionOpenSocialDialog;

// Adds to the dialog fixture a premium state the test can change, opening by page byte, and a way
// to finish deferred deletions.
class SocialFrameTest : public marok::gamewindow::test::SocialDialogTest
{
protected:
    void givePremium(bool premium)
    {
        // The storage stays in a member because a test changes it later and expects the dialog to
        // follow.
        m_pPremium = std::make_shared<marok::game::TPremiumTimeStorage>(m_services.pClock);
        m_pPremium->setPremiumData(premium, 0);
        dialog().setPremiumTimeStorage(m_pPremium);
    }
    // Goes through the action rather than showDialog, so the translation from byte to page is
    // exercised too.
    void open(int pageByte) { dialog().handleGameAction(std::make_shared<TGameActionOpenSocialDialog>(pageByte)); }
    // Objects given to deleteLater wait for an event loop, which a test body does not run; asking
    // for this event type by name carries out the pending deletions.
    static void dropDeletedItems() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    QString messageText() const
    {
        // A missing text item gives an empty string, so comparing with a non-empty text also
        // proves that the message is there.
        QQuickItem* pText = findItem(dialog().messageDialog().dialogItem(), QStringLiteral("messageText"));
        return pText != nullptr ? pText->property("text").toString() : QString();
    }

    std::shared_ptr<marok::game::TPremiumTimeStorage> m_pPremium;
};

// Bytes 0 to 6 each have a page of their own; 7, the first one beyond them, and 255, the largest
// byte, fall back to the friend list.
TEST_F(SocialFrameTest, ThePageByteOfTheOpenActionChoosesThePageAndEveryOpeningRebuildsTheView)
{
    const std::pair<int, Tab> cases[] = {
        {0, Tab::FriendList},           {1, Tab::Invites},  {2, Tab::AccountSearch}, {3, Tab::Badges},
        {4, Tab::FriendsConfiguration}, {5, Tab::JoinTeam}, {6, Tab::AssembleTeam},  {7, Tab::FriendList},
        {255, Tab::FriendList}};
    for (const auto& [pageByte, tab] : cases) {
        SCOPED_TRACE(pageByte);
        open(pageByte);
        EXPECT_EQ(dialog().dialogTab(), tab);
        EXPECT_TRUE(test::dialogShows(dialog()));
    }
    // The same page again: a new item, on the same page.
    const QPointer<QQuickItem> pBefore = dialog().dialogItem();
    open(6);
    // The QPointer turns null only when the old item is really destroyed, so the pending deletion
    // has to be run before the check.
    dropDeletedItems();
    EXPECT_TRUE(pBefore.isNull());
    ASSERT_NE(dialog().dialogItem(), nullptr);
    EXPECT_EQ(dialog().dialogTab(), Tab::AssembleTeam);
}

// Opening rebuilds the view, while switching pages keeps it; the QPointer tells the two apart, as
// it would be null if the item had been replaced.
TEST_F(SocialFrameTest, TheAccountSearchActionSwitchesPagesWithoutReopeningAndTheCurrentPageIsNoSwitch)
{
    open(0);
    const QPointer<QQuickItem> pItem = dialog().dialogItem();
    dialog().handleGameAction(std::make_shared<TGameActionFriendsDialogSearchAccount>(QStringLiteral("Bob")));
    dropDeletedItems();
    EXPECT_EQ(dialog().dialogTab(), Tab::AccountSearch);
    EXPECT_FALSE(pItem.isNull());
    EXPECT_EQ(dialog().dialogItem(), pItem.data());

    QSignalSpy tabChanges(&dialog(), &TSocialDialogController::dialogTabChanged);
    QSignalSpy buttonChanges(&dialog(), &TSocialDialogController::buttonVisibleChanged);
    // Three requests that must change nothing: the page already shown, the value that stands for
    // no page, and 42, which belongs to no page.
    dialog().requestTabSwitch(Tab::AccountSearch);
    dialog().requestTabSwitch(Tab::NoTabInitialState);
    dialog().requestTabSwitch(42);
    EXPECT_EQ(tabChanges.count(), 0);
    EXPECT_EQ(buttonChanges.count(), 0);
    takeQmlWarnings();
    // A real switch gives one signal of each kind, which also proves that the zero counts above
    // came from spies that were listening.
    dialog().requestTabSwitch(Tab::Badges);
    EXPECT_EQ(tabChanges.count(), 1);
    EXPECT_EQ(buttonChanges.count(), 1);
}

// Visibility depends on the page and being enabled on premium: without premium the button is still
// shown on the join page, but greyed out.
TEST_F(SocialFrameTest, RefreshShowsOnTheJoinPageAloneAndAsksForTheTeamsOnlyWithPremium)
{
    givePremium(false);
    // JoinTeam comes last so that the dialog is left on the page the rest of the test works with.
    for (const Tab tab : {Tab::FriendList, Tab::Invites, Tab::AccountSearch, Tab::Badges, Tab::FriendsConfiguration,
                          Tab::AssembleTeam, Tab::JoinTeam}) {
        dialog().showDialog(tab);
        EXPECT_EQ(dialog().refreshButtonVisible(), tab == Tab::JoinTeam) << int(tab);
        EXPECT_EQ(item(QStringLiteral("refreshButton"))->isVisible(), tab == Tab::JoinTeam) << int(tab);
    }
    QQuickItem* pRefresh = item(QStringLiteral("refreshButton"));
    EXPECT_EQ(pRefresh->property("text").toString(), englishText("refresh"));
    EXPECT_FALSE(pRefresh->isEnabled());
    // Calling the handler directly gets past the disabled button, so this checks that the
    // controller itself refuses to send without premium.
    EXPECT_EQ(sentDuring([&] { dialog().onRefreshButtonClicked(); }), QStringList());

    QSignalSpy premiumChanges(&dialog(), &TSocialDialogController::premiumTimeChanged);
    // The storage changes while the dialog is open, and the same button item must become enabled
    // without the page being opened again.
    m_pPremium->setPremiumData(true, 0);
    // At least one signal is asked for, not an exact number, so a storage that reports one update
    // more than once still passes.
    EXPECT_GE(premiumChanges.count(), 1);
    EXPECT_TRUE(dialog().hasPremium());
    EXPECT_TRUE(pRefresh->isEnabled());
    // This time the click goes through the view, so it covers the path from the button to the
    // message, whose first byte 2d is the opcode.
    EXPECT_EQ(sentDuring([&] { clickItem(pRefresh); }), QStringList{"2d00"});
    saveScreenshot(QStringLiteral("social"), QStringLiteral("join-team-refresh"));

    // Without a session the button does nothing.
    m_pPart->connectToGameSession(nullptr);
    // Nothing is compared here; the test passes if the call returns without a session to send
    // through.
    dialog().onRefreshButtonClicked();
}

// Both errors arrive as signals of the session's handler and end up in the same message dialog,
// but only the second one also closes the social dialog.
TEST_F(SocialFrameTest, TheFriendSystemsErrorsShowAsPlainTextAndTheUnavailableSystemClosesTheDialog)
{
    const auto pFriends = m_pSession->getFriendsProtocolMessageHandler();
    ASSERT_NE(pFriends, nullptr);
    open(1);
    // The markup in the text is deliberate: shown as rich text, the tags would vanish and the word
    // would turn bold.
    Q_EMIT pFriends->genericFriendSystemError(QStringLiteral("<b>busy</b>"));
    ASSERT_TRUE(test::dialogShows(dialog().messageDialog()));
    EXPECT_EQ(
        findItem(dialog().messageDialog().dialogItem(), QStringLiteral("captionText"))->property("text").toString(),
        englishText("error"));
    EXPECT_EQ(messageText(), QStringLiteral("<b>busy</b>"));
    EXPECT_EQ(
        findItem(dialog().messageDialog().dialogItem(), QStringLiteral("messageText"))->property("textFormat").toInt(),
        int(Qt::PlainText));
    EXPECT_NE(dialog().dialogItem(), nullptr) << "an error alone leaves the dialog open";
    saveScreenshot(QStringLiteral("social"), QStringLiteral("friend-system-error"));
    // The message must be gone before the next error, so that the text read afterwards can only
    // come from that one.
    clickItem(findItem(dialog().messageDialog().dialogItem(), QStringLiteral("button0")));
    EXPECT_EQ(dialog().messageDialog().dialogItem(), nullptr);

    Q_EMIT pFriends->cannotUseFriendSystemError();
    EXPECT_EQ(messageText(), englishText("friends_function_not_available"));
    EXPECT_EQ(dialog().dialogItem(), nullptr);
    // Closing also resets the page, so a closed dialog reports no tab rather than the last one
    // shown.
    EXPECT_EQ(dialog().dialogTab(), Tab::NoTabInitialState);

    // A new session closes the message and leaves the old handler unheard.
    m_pPart->connectToGameSession(nullptr);
    EXPECT_EQ(dialog().messageDialog().dialogItem(), nullptr);
    // The fixture still owns the session, so its old handler can emit; silence here shows that the
    // dialog has dropped the connection.
    Q_EMIT pFriends->genericFriendSystemError(QStringLiteral("late"));
    EXPECT_EQ(dialog().messageDialog().dialogItem(), nullptr);
}

// Joins a social button to the dialog and the same session, and hands the actions of the button to
// the dialog, so that one click runs the whole way to an open page.
class SocialButtonTest : public SocialFrameTest
{
protected:
    void SetUp() override
    {
        // The base must run first, since the part and the session used below are made there.
        SocialFrameTest::SetUp();
        m_button.setSocialDialog(m_pPart->holder());
        m_button.connectToGameSession(m_pSession);
        QObject::connect(&m_button, &TSocialButtonController::publishGameAction,
                         [this](std::shared_ptr<marok::gameactions::IGameAction> pAction) {
                             const auto* pOpen = dynamic_cast<const TGameActionOpenSocialDialog*>(pAction.get());
                             // An action of another kind is noted as -1, which matches no page
                             // byte and so fails the comparison.
                             m_pages.push_back(pOpen != nullptr ? pOpen->getTab() : -1);
                             // Without this the click would only publish an action: the dialog
                             // would stay closed and its tab could not be checked.
                             dialog().handleGameAction(pAction);
                         });
    }

    TSocialButtonController m_button;
    std::vector<int> m_pages;
};

// Each row closes the dialog, lets one piece of news arrive, clicks, and checks the page byte, the
// page shown and the light going out again.
TEST_F(SocialButtonTest, EachNewsLightsTheButtonAndItsClickOpensThePageOfTheNews)
{
    const auto pFriends = m_pSession->getFriendsProtocolMessageHandler();
    const auto pTeams = m_pSession->getTeamFinderProtocolMessageHandler();
    struct TCase
    {
        const char* news;
        std::function<void()> arrive;
        int pageByte;
        Tab tab;
    };
    // The last row brings no news and expects 5, the page opened by the row before it, so mind the
    // order when adding or moving rows.
    const TCase cases[] = {
        {"invitation", [&] { Q_EMIT pFriends->newFriendInviteReceived(); }, 1, Tab::Invites},
        {"friendship", [&] { Q_EMIT pFriends->newFriendshipReceived(); }, 0, Tab::FriendList},
        {"own team", [&] { Q_EMIT pTeams->ownTeamUpdateAvailable(); }, 6, Tab::AssembleTeam},
        {"team list", [&] { Q_EMIT pTeams->teamLisUpdateAvailable(); }, 5, Tab::JoinTeam},
        {"nothing", [] {}, 5, Tab::JoinTeam},
    };
    QSignalSpy changes(&m_button, &TSocialButtonController::changed);
    for (const TCase& news : cases) {
        SCOPED_TRACE(news.news);
        // News that arrives while the dialog is open does not light the button, so the dialog
        // opened by the previous row has to go first.
        dialog().closeDialog();
        // Cleared after the closing, so that only the arrival and the click are counted.
        changes.clear();
        const bool lit = std::string(news.news) != "nothing";
        news.arrive();
        EXPECT_EQ(m_button.isHighlighted(), lit);
        m_pages.clear();
        m_button.onSocialButtonClicked();
        EXPECT_EQ(m_pages, std::vector<int>{news.pageByte});
        EXPECT_EQ(dialog().dialogTab(), news.tab);
        EXPECT_FALSE(m_button.isHighlighted());
        // Two changes with news, one for the light going on and one for the click putting it out;
        // without news there is neither.
        EXPECT_EQ(changes.count(), lit ? 2 : 0);
    }
}

TEST_F(SocialButtonTest, TheOpenDialogKeepsTheButtonDarkAndANewSessionEndsTheLight)
{
    const auto pFriends = m_pSession->getFriendsProtocolMessageHandler();
    open(0);
    // The friend list is open rather than the invites page, so any open page is not needed to
    // match the news: this invitation still leaves the button dark.
    Q_EMIT pFriends->newFriendInviteReceived();
    EXPECT_FALSE(m_button.isHighlighted());
    dialog().closeDialog();
    Q_EMIT pFriends->newFriendInviteReceived();
    // The same news a second time must leave the reason as it is.
    Q_EMIT pFriends->newFriendInviteReceived();
    EXPECT_EQ(m_button.highlightReason(), TSocialButtonController::FriendInvitationReceived);
    // A later news replaces the earlier one.
    Q_EMIT pFriends->newFriendshipReceived();
    EXPECT_EQ(m_button.highlightReason(), TSocialButtonController::FriendshipEstablished);
    // Losing the session puts out a light that is on, since the news belonged to that session.
    m_button.connectToGameSession(nullptr);
    EXPECT_FALSE(m_button.isHighlighted());
    Q_EMIT pFriends->newFriendInviteReceived();
    EXPECT_FALSE(m_button.isHighlighted()) << "the old session's handler is no longer heard";
}

}  // namespace socialdialogframe_test
