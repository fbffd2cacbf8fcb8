// What the player sees and what the login flow does when a game session cannot be made, breaks
// or is ended by the server: the session double emits the session's signals, the reaction's
// real dialogs show in a window, and countdowns are driven by their step slot.
#include "dialogviewfixture.h"

#include "authentication/authenticationjsondocumenthelper.h"
#include "authentication/authenticationprocesscontroller.h"
#include "authentication/loginrequestuploader.h"
#include "config/clientoptions.h"
#include "fakecollaborators.h"
#include "game/premiumtimestorage.h"
#include "gamewindow/window/gamewindowcontroller.h"
#include "main/fakeclock.h"
#include "news/newsstorage.h"
#include "shared/network/jsondocumenthttppostsender.h"
#include "shared/product/marokfilesystemhelper.h"

#include <QTemporaryDir>

#include "game/gamesessionmetainfo.h"
#include "gameactions/sessionactions.h"
#include "gamesessiondouble.h"
#include "gamewindow/disconnectreaction/gamesessiondisconnectreactioncontroller.h"
#include "gamewindow/waitdialog/waitdialogcontroller.h"
#include "main/casenames.h"
#include "main/messagecapture.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace disconnectreaction_test {

using marok::game::ESessionEndInformation;
using marok::gamewindow::TDialogControllerBase;
using marok::gamewindow::TGameSessionDisconnectReactionController;
using marok::gamewindow::TMessageDialogController;
using marok::gamewindow::TWaitDialogController;
using TReaction = TGameSessionDisconnectReactionController;

// Counts the disconnects the reaction asks for.
class TDisconnectCountingSession : public marok::test::TGameSessionDouble
{
public:
    using TGameSessionDouble::TGameSessionDouble;
    // Counts without calling the base, so asking for a disconnect sends no signal from here. A
    // test that needs the consequences emits connectionError and disconnected itself.
    void disconnectFromGameserver() override { ++disconnects; }
    int disconnects = 0;
};

// Opens the wait dialog's step slot to the test.
class TWaitSteps : public TWaitDialogController
{
public:
    static void run(TWaitDialogController& dialog, int steps)
    {
        // The slot is called ten times for each second of the countdown, whatever its name says: 3
        // seconds take 30 steps. The loop also ends when the dialog stops counting, so surplus
        // steps do not reach a finished countdown. The call goes by name through Qt's meta-object,
        // which finds a slot even where C++ access would forbid the call.
        for (int index = 0; index < steps && dialog.isCounting(); ++index)
            QMetaObject::invokeMethod(&dialog, "reduceRemainingWaitDurationByOneSecond");
    }
};

// What the login flow needs to exist; nothing of it is reached, as the recording login below
// replaces the two operations the reaction calls.
struct TReactionLoginPeers
{
    // Stands first because members are initialised in the order of their declaration, and premium,
    // news and uploader take the clock in their initialisers.
    std::shared_ptr<marok::test::TFakeClock> pClock = std::make_shared<marok::test::TFakeClock>();
    marok::config::TClientOptions options;
    marok::game::TPremiumTimeStorage premium{pClock};
    marok::news::TNewsStorage news{pClock};
    marok::test::TFakeCharacterSelection selection;
    // Takes the address of options, which must therefore stay declared above it and live as long
    // as the uploader. The URL is empty, as no request is meant to be sent.
    marok::authentication::TLoginRequestUploader uploader{
        QUrl(), std::make_shared<marok::authentication::TAuthenticationJsonDocumentHelper>(),
        std::make_unique<::shared::TJsonDocumentHttpPostSender>(), pClock, &options};
    marok::test::TFakeAssetLoadingState assets;
    marok::test::TFakeAuthenticationDialogs dialogs;
    // The game window's web caches, which its start screen reads once while it is made.
    QTemporaryDir directory;
    // Declared after directory because it reads the directory's path. Being destroyed in reverse
    // order, the helper is gone before the temporary directory is removed.
    std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper =
        std::make_shared<marok::shared::TMarokFileSystemHelper>(QDir(directory.path()),
                                                                std::make_shared<::shared::TFileSystemHelper>());
};

// The login and the game window, recording the reaction's calls in one list in their order.
class TRecordingReactionLogin : public marok::authentication::TAuthenticationProcessController
{
public:
    TRecordingReactionLogin(TReactionLoginPeers& peers, QStringList& calls)
        : TAuthenticationProcessController(peers.options, peers.premium, peers.news, peers.selection, peers.uploader,
                                           peers.assets, peers.dialogs, peers.pClock)
        , m_calls(calls)
    {
    }
    // Records the call and leaves out the base's work, so no character list is fetched or shown.
    // The text must match the strings in the case table exactly.
    void returnToCharacterSelection() override { m_calls << QStringLiteral("login.returnToCharacterSelection"); }
    void resetAuthentication() override { m_calls << QStringLiteral("login.resetAuthentication"); }

private:
    // Refers to the fixture's list, which the recording game window writes to as well. Sharing one
    // list is what makes the order between login and window calls visible. The list must outlive
    // both recorders.
    QStringList& m_calls;
};

class TRecordingReactionGameWindow : public marok::gamewindow::TGameWindowController
{
public:
    // Without a window or web service: the base shows its start screen once while it is made.
    TRecordingReactionGameWindow(TReactionLoginPeers& peers, QStringList& calls)
        : TGameWindowController(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, QUrl(), QUrl(),
                                peers.pFileSystemHelper, peers.pClock)
        , m_calls(calls)
    {
    }
    // The call made while the base is constructed does not arrive here, since a virtual call in a
    // base constructor runs the base's own version. The list therefore starts empty, and what it
    // holds later was asked for by the reaction.
    void showStartScreen() override { m_calls << QStringLiteral("window.showStartScreen"); }

private:
    QStringList& m_calls;
};

// One value for each dialog listed in dialogs(), plus None. A new dialog of the reaction needs a
// value here and an entry there, or shownDialog() would report None while it is open.
enum class EShownDialog { None, LoginError, ConnectionError, ClientTooOld, LoginWait, PingTimeout, Reconnect };

// Filled by position, both in flags() and in the case rows. All members are bool, so a changed
// order still compiles and silently compares the wrong flags. For example, {true, false, false,
// true, false} means established, with the way back to the character list open.
struct TFlags
{
    bool established;
    bool loginSuccessful;
    bool ignoreConnectionError;
    bool returnToCharacterSelection;
    bool quitForReconnect;
};

struct TReactionCase
{
    // Also names the screenshot of a row that shows a dialog, so two such rows need different
    // names.
    const char* name;
    // Runs once the fixture has connected the session to the reaction. It may emit signals of the
    // session, act on the reaction as the player would, or do both in turn.
    std::function<void(TReaction&, TDisconnectCountingSession&)> act;
    TFlags flags;
    // With None the test stops before it compares caption and text, which is why those rows leave
    // both empty.
    EShownDialog shown;
    const char* caption;
    const char* text;
    // What the reaction asks of the login ("login.") and the game window ("window."), in order.
    std::vector<const char*> calls;
};

// Converts the plain number to the enum unchecked, so a test can also send a reason the reaction
// does not know, such as the row "unknown" with 55.
void emitSessionEnd(TDisconnectCountingSession& session, int reason)
{
    Q_EMIT session.sessionEndInformation(ESessionEndInformation(reason));
}

// Sends the three signals in the order of a real login. Afterwards the connection is established
// and the login successful, and a quit that was pending before is forgotten, as the row
// world_entry_clears_the_pending_quit shows.
void logInAndEnterWorld(TDisconnectCountingSession& session)
{
    Q_EMIT session.gameLoginChallengeMessage();
    Q_EMIT session.gameLoginSuccessful();
    Q_EMIT session.worldEntered();
}

// Goes through the game action handler, the way a player's quit arrives. With logout true the
// flags stay as they are until the session ends. With false the connection error is ignored at
// once and a quit for reconnection is pending.
void quit(TReaction& reaction, bool logout)
{
    reaction.handleGameAction(std::make_shared<marok::gameactions::TGameActionQuitGame>(logout));
}

// One reaction lives through the whole test, while its session may be replaced several times by
// newSession(). This lets a test watch what the reaction carries over from one session to the
// next.
class DisconnectReactionTest : public marok::gamewindow::test::DialogViewTest
{
protected:
    void SetUp() override
    {
        // The base comes first, since the reaction below is given the engine and the dialog
        // placeholder that the base provides.
        DialogViewTest::SetUp();
        // The expected captions and texts are the client's English ones, so without the
        // translation the comparisons would fail for a reason unrelated to the reaction. A failed
        // assertion leaves SetUp at once and the test body is not run. TearDown still runs, where
        // resetting the empty pointers does nothing.
        ASSERT_TRUE(marok::test::installClientTranslation()) << "build the client's translation first";
        m_pReaction = std::make_shared<TReaction>(std::make_shared<TRecordingReactionLogin>(m_loginPeers, m_calls),
                                                  std::make_shared<TRecordingReactionGameWindow>(m_loginPeers, m_calls),
                                                  &engine(), m_pDialogPlaceholder);
        // Needs the reaction made above, because newSession() connects the session to it.
        m_pSession = newSession();
        showWindow();
    }

    void TearDown() override
    {
        // The reaction and its dialogs go first, while the session and the base's engine still
        // exist.
        m_pReaction.reset();
        m_pSession.reset();
        DialogViewTest::TearDown();
    }

    // Makes a session and hands it to the reaction in place of the one before. The caller must
    // store the result in m_pSession, or the test would go on emitting signals from a session the
    // reaction no longer hears.
    std::shared_ptr<TDisconnectCountingSession> newSession()
    {
        auto pSession = std::make_shared<TDisconnectCountingSession>(m_services);
        // Initialised before it is connected, so signals sent during the initialisation do not
        // reach the reaction and cannot disturb its flags or the recorded calls.
        pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
        // The count of reconnection attempts survives this call, which the test of ten failed
        // connections depends on. A ping warning still open from the session before is closed by
        // it.
        m_pReaction->connectToGameSession(pSession);
        return pSession;
    }

    TFlags flags() const
    {
        // The order must be that of the members of TFlags, as the values are assigned by position.
        return {m_pReaction->isConnectionEstablished(), m_pReaction->isLoginSuccessful(),
                m_pReaction->isConnectionErrorIgnored(), m_pReaction->returnToCharacterSelection,
                m_pReaction->isQuitForReconnectPending()};
    }

    // Pairs the dialogs with their enum values for the two functions below. The pointers lead into
    // the reaction and are valid only while m_pReaction lives, so the list is built anew for each
    // use.
    std::vector<std::pair<EShownDialog, const TDialogControllerBase*>> dialogs() const
    {
        return {{EShownDialog::LoginError, &m_pReaction->loginErrorDialog()},
                {EShownDialog::ConnectionError, &m_pReaction->connectionErrorDialog()},
                {EShownDialog::ClientTooOld, &m_pReaction->clientTooOldDialog()},
                {EShownDialog::LoginWait, &m_pReaction->loginWaitDialog()},
                {EShownDialog::PingTimeout, &m_pReaction->pingTimeoutWaitDialog()},
                {EShownDialog::Reconnect, &m_pReaction->reconnectWaitDialog()}};
    }

    // The one open dialog, None when no dialog is open; fails the test on two.
    EShownDialog shownDialog() const
    {
        // Stays None until an open dialog is found. The expectation in the loop relies on this:
        // the first open dialog finds None, and a second one finds the first one's value and
        // fails.
        EShownDialog shown = EShownDialog::None;
        for (const auto& [kind, pDialog] : dialogs()) {
            if (!pDialog->isDialogOpen())
                continue;
            // Records a failure without ending the loop, so with two open dialogs the later one in
            // the list is returned.
            EXPECT_EQ(shown, EShownDialog::None) << "two dialogs are open";
            shown = kind;
        }
        return shown;
    }

    // Returns the text of the named item in the first open dialog that has such an item. The text
    // is read from the property, not from the picture, so markup in a server message comes back as
    // its plain characters.
    QString shownText(const char* objectName) const
    {
        for (const auto& [kind, pDialog] : dialogs()) {
            if (pDialog->isDialogOpen())
                if (QQuickItem* pItem = findItem(pDialog->dialogItem(), QString::fromLatin1(objectName)))
                    return pItem->property("text").toString();
        }
        // Differs from an empty text, so a closed dialog or a missing item is not mistaken for an
        // item that is there and shows nothing.
        return QStringLiteral("<none>");
    }

    marok::test::TGameSessionServices m_services;
    // This and m_calls stand above m_pReaction because the recorders refer to them. Members are
    // destroyed from the last to the first, so the reaction would go before them even without
    // TearDown.
    TReactionLoginPeers m_loginPeers;
    QStringList m_calls;
    // Shared ownership also covers the recorders: they are handed over when the reaction is made,
    // and the fixture keeps no pointer of its own to them.
    std::shared_ptr<TReaction> m_pReaction;
    std::shared_ptr<TDisconnectCountingSession> m_pSession;
};

// Compares flag by flag instead of in one expression, so a failure names the flag that differs and
// the others are still checked.
void expectFlags(const TFlags& actual, const TFlags& expected)
{
    EXPECT_EQ(actual.established, expected.established);
    EXPECT_EQ(actual.loginSuccessful, expected.loginSuccessful);
    EXPECT_EQ(actual.ignoreConnectionError, expected.ignoreConnectionError);
    EXPECT_EQ(actual.returnToCharacterSelection, expected.returnToCharacterSelection);
    EXPECT_EQ(actual.quitForReconnect, expected.quitForReconnect);
}

// gtest makes a new fixture for each row, so flags, recorded calls and dialogs do not carry over
// from one row to the next.
class DisconnectReactionTableTest
    : public DisconnectReactionTest
    , public ::testing::WithParamInterface<TReactionCase>
{
};

TEST_P(DisconnectReactionTableTest, SetsItsFlagsAndShowsItsDialog)
{
    const TReactionCase& reactionCase = GetParam();
    // Signals and dialog keys are handled before this returns, so the checks below can follow
    // directly without running an event loop.
    reactionCase.act(*m_pReaction, *m_pSession);
    expectFlags(flags(), reactionCase.flags);
    QStringList expectedCalls;
    for (const char* call : reactionCase.calls)
        expectedCalls << QString::fromLatin1(call);
    // Compares the whole list, so a call that is missing, additional or out of order fails the
    // row. A row without calls thereby states that the reaction asked for nothing.
    EXPECT_EQ(m_calls, expectedCalls);
    EXPECT_EQ(shownDialog(), reactionCase.shown);
    // Without a dialog there is no caption or text to compare and nothing worth a screenshot.
    if (reactionCase.shown == EShownDialog::None)
        return;
    EXPECT_EQ(shownText("captionText"), QString::fromUtf8(reactionCase.caption));
    const bool isWait = reactionCase.shown == EShownDialog::LoginWait || reactionCase.shown == EShownDialog::PingTimeout
        || reactionCase.shown == EShownDialog::Reconnect;
    EXPECT_EQ(shownText(isWait ? "dialogText" : "messageText"), QString::fromUtf8(reactionCase.text));
    saveScreenshot(QStringLiteral("disconnectreaction"), QString::fromUtf8(reactionCase.name));
}

// Flags: established, login successful, ignore connection error, return to the character
// list, quit for reconnection.
INSTANTIATE_TEST_SUITE_P(SessionSignals, DisconnectReactionTableTest,
                         ::testing::
                             Values(
                                 TReactionCase{"new_session",
                                               [](TReaction&, TDisconnectCountingSession&) {},
                                               {false, false, false, true, false},
                                               EShownDialog::None,
                                               "",
                                               "",
                                               {}},
                                 TReactionCase{"login_challenge",
                                               [](TReaction&, TDisconnectCountingSession& s) {
                                                   // The challenge alone marks the connection as
                                                   // established. It is the border between a game world
                                                   // that could not be reached and one that answered,
                                                   // which the connection error rows below build on.
                                                   Q_EMIT s.gameLoginChallengeMessage();
                                               },
                                               {true, false, false, true, false},
                                               EShownDialog::None,
                                               "",
                                               "",
                                               {}},
                                 TReactionCase{"world_entered",
                                               [](TReaction&, TDisconnectCountingSession& s) { logInAndEnterWorld(s); },
                                               {true, true, false, true, false},
                                               EShownDialog::None,
                                               "",
                                               "",
                                               {}},
                                 TReactionCase{"first_connection_error_counts_down",
                                               [](TReaction&, TDisconnectCountingSession& s) {
                                                   // No challenge came before the error, so the world
                                                   // counts as not reached. The reaction announces a
                                                   // new attempt instead of an error, and does not ask
                                                   // for the start screen yet.
                                                   Q_EMIT s.connectionError("refused");
                                               },
                                               {false, false, false, true, false},
                                               EShownDialog::Reconnect,
                                               "Please Wait",
                                               "The game world could not be reached. Connection attempt 1 follows.",
                                               {}},
                                 TReactionCase{
                                     "error_after_challenge_shows_connection_failed",
                                     [](TReaction&, TDisconnectCountingSession& s) {
                                         // With the challenge received, the same kind of error
                                         // gets no countdown and is explained at once. The way
                                         // back to the character list is closed until the player
                                         // confirms the dialog.
                                         Q_EMIT s.gameLoginChallengeMessage();
                                         // The tags must reach the dialog as plain characters,
                                         // below the fixed sentence and a blank line.
                                         Q_EMIT s.connectionError("<b>reset</b> by peer");
                                     },
                                     {true, false, false, false, false},
                                     EShownDialog::ConnectionError,
                                     "Connection Failed",
                                     "The connection to the game world could not be made.\n\n<b>reset</b> by peer",
                                     {"window.showStartScreen"}},
                                 TReactionCase{"error_after_login_shows_connection_lost",
                                               [](TReaction&, TDisconnectCountingSession& s) {
                                                   // After a completed login the caption and the
                                                   // sentence speak of a lost connection, where the row
                                                   // above speaks of one that could not be made.
                                                   logInAndEnterWorld(s);
                                                   // QString::arg takes %2 for a place to fill in. The
                                                   // row checks that such characters inside the error
                                                   // text itself come through unchanged.
                                                   Q_EMIT s.connectionError("timed out %2");
                                               },
                                               {true, true, false, false, false},
                                               EShownDialog::ConnectionError,
                                               "Connection Lost",
                                               "The connection to the game world was lost.\n\ntimed out %2",
                                               {"window.showStartScreen"}},
                                 TReactionCase{"login_error_shows_the_server_text",
                                               [](TReaction&, TDisconnectCountingSession& s) {
                                                   // The connection error is ignored from here on, so
                                                   // the closing that follows a refused login does not
                                                   // put a second dialog over the server's text.
                                                   Q_EMIT s.gameLoginErrorMessage("Your <i>account</i> is banished.");
                                               },
                                               {false, false, true, false, false},
                                               EShownDialog::LoginError,
                                               "Login Error",
                                               "Your <i>account</i> is banished.",
                                               {"window.showStartScreen"}},
                                 TReactionCase{"client_version_alone_is_a_login_error",
                                               [](TReaction&, TDisconnectCountingSession& s) {
                                                   // Naming the client version is not enough for the
                                                   // update dialog. Compare the row below that adds
                                                   // that the version is outdated.
                                                   Q_EMIT s.gameLoginErrorMessage("Wrong client version.");
                                               },
                                               {false, false, true, false, false},
                                               EShownDialog::LoginError,
                                               "Login Error",
                                               "Wrong client version.",
                                               {"window.showStartScreen"}},
                                 TReactionCase{"outdated_in_another_case_is_a_login_error",
                                               [](TReaction&, TDisconnectCountingSession& s) {
                                                   // The words are those of the update message, but in
                                                   // other capitals. The match respects case, so this
                                                   // is shown as an ordinary login error.
                                                   Q_EMIT s.gameLoginErrorMessage("Your Client Version is OUTDATED");
                                               },
                                               {false, false, true, false, false},
                                               EShownDialog::LoginError,
                                               "Login Error",
                                               "Your Client Version is OUTDATED",
                                               {"window.showStartScreen"}},
                                 TReactionCase{
                                     "outdated_client_version_offers_the_update",
                                     [](TReaction&, TDisconnectCountingSession& s) {
                                         // Opens the update dialog instead of the login error. The
                                         // start screen is not requested here; it follows when the
                                         // player cancels, as the last row shows.
                                         Q_EMIT s.gameLoginErrorMessage("Your client version is outdated");
                                     },
                                     {false, false, true, false, false},
                                     EShownDialog::ClientTooOld,
                                     "Information",
                                     "This client version is no longer supported. Restart the client to update it?",
                                     {}},
                                 TReactionCase{"login_queue_counts_down",
                                               [](TReaction&, TDisconnectCountingSession& s) {
                                                   // The start screen is requested at once and the
                                                   // connection error is ignored, so the session may
                                                   // close while the player waits in the queue.
                                                   Q_EMIT s.gameLoginWaitMessage("You are number 7 in the queue.", 20);
                                               },
                                               {false, false, true, false, false},
                                               EShownDialog::LoginWait,
                                               "Please Wait",
                                               "You are number 7 in the queue.",
                                               {"window.showStartScreen"}},
                                 TReactionCase{
                                     "ping_timeout_warns",
                                     [](TReaction&, TDisconnectCountingSession& s) {
                                         // Logging in first shows that the warning leaves the
                                         // flags of a running session as they are. Nothing is
                                         // asked of the login or the window either, as the world
                                         // may still answer.
                                         logInAndEnterWorld(s);
                                         Q_EMIT s.pingTimeout();
                                     },
                                     {true, true, false, true, false},
                                     EShownDialog::PingTimeout,
                                     "Warning",
                                     "The game world does not answer. The connection ends unless it answers again.",
                                     {}},
                                 TReactionCase{"ping_timeout_recovered",
                                               [](TReaction&, TDisconnectCountingSession& s) {
                                                   // Sent without a login, so the flags are those of a
                                                   // new session. The recovery must close the warning
                                                   // without leaving a trace in them.
                                                   Q_EMIT s.pingTimeout();
                                                   Q_EMIT s.pingTimeoutRecovered();
                                               },
                                               {false, false, false, true, false},
                                               EShownDialog::None,
                                               "",
                                               "",
                                               {}},
                                 TReactionCase{"quit_with_logout",
                                               [](TReaction& r, TDisconnectCountingSession& s) {
                                                   logInAndEnterWorld(s);
                                                   // A quit with logout changes no flag by itself. What
                                                   // follows is decided when the server ends the
                                                   // session, see reason_0_after_logout.
                                                   quit(r, true);
                                               },
                                               {true, true, false, true, false},
                                               EShownDialog::None,
                                               "",
                                               "",
                                               {}},
                                 TReactionCase{"quit_for_reconnection",
                                               [](TReaction& r, TDisconnectCountingSession& s) {
                                                   logInAndEnterWorld(s);
                                                   // Unlike a logout, this has the connection error
                                                   // ignored immediately and notes the pending quit,
                                                   // which the reason rows below then read.
                                                   quit(r, false);
                                               },
                                               {true, true, true, true, true},
                                               EShownDialog::None,
                                               "",
                                               "",
                                               {}},
                                 TReactionCase{"reason_0_after_logout",
                                               [](TReaction& r, TDisconnectCountingSession& s) {
                                                   logInAndEnterWorld(s);
                                                   quit(r, true);
                                                   // No quit for reconnection is pending, so reason 0
                                                   // has the error ignored and keeps the way back to
                                                   // the character list open.
                                                   emitSessionEnd(s, 0);
                                               },
                                               {true, true, true, true, false},
                                               EShownDialog::None,
                                               "",
                                               "",
                                               {}},
                                 TReactionCase{"reason_0_after_quit_for_reconnection",
                                               [](TReaction& r, TDisconnectCountingSession& s) {
                                                   logInAndEnterWorld(s);
                                                   quit(r, false);
                                                   // The same reason 0 as after a logout, but the
                                                   // pending quit for reconnection closes the way back
                                                   // to the character list: the fourth flag is false
                                                   // here and true there. The pending flag itself stays
                                                   // set.
                                                   emitSessionEnd(s, 0);
                                               },
                                               {true, true, true, false, true},
                                               EShownDialog::None,
                                               "",
                                               "",
                                               {}},
                                 TReactionCase{"reason_100_clears_the_pending_quit",
                                               [](TReaction& r, TDisconnectCountingSession& s) {
                                                   logInAndEnterWorld(s);
                                                   quit(r, false);
                                                   // Reason 100 takes back the pending quit and nothing
                                                   // else. The connection error stays ignored because
                                                   // the quit had set that flag before.
                                                   emitSessionEnd(s, 100);
                                               },
                                               {true, true, true, true, false},
                                               EShownDialog::None,
                                               "",
                                               "",
                                               {}},
                                 TReactionCase{"world_entry_clears_the_pending_quit",
                                               [](TReaction& r, TDisconnectCountingSession& s) {
                                                   // The quit comes before the world is entered.
                                                   // Entering clears both flags it had set, the ignored
                                                   // error and the pending quit, so an old quit does
                                                   // not affect the new stay in the world.
                                                   quit(r, false);
                                                   logInAndEnterWorld(s);
                                               },
                                               {true, true, false, true, false},
                                               EShownDialog::None,
                                               "",
                                               "",
                                               {}},
                                 TReactionCase{"disconnect_returns_to_the_character_list",
                                               [](TReaction&, TDisconnectCountingSession& s) {
                                                   logInAndEnterWorld(s);
                                                   // With the way back still open, the login is asked
                                                   // first and the start screen second. No dialog
                                                   // opens, since there was no error to explain.
                                                   Q_EMIT s.disconnected();
                                               },
                                               {true, true, false, true, false},
                                               EShownDialog::None,
                                               "",
                                               "",
                                               {"login.returnToCharacterSelection", "window.showStartScreen"}},
                                 TReactionCase{"disconnect_after_a_login_error_stays_on_the_start_screen",
                                               [](TReaction&, TDisconnectCountingSession& s) {
                                                   // The login error closes the way back to the
                                                   // character list. The disconnect after it therefore
                                                   // asks just for the start screen, a second time, and
                                                   // leaves the error dialog open for the player to
                                                   // read.
                                                   Q_EMIT s.gameLoginErrorMessage("Wrong password.");
                                                   Q_EMIT s.disconnected();
                                               },
                                               {false, false, true, false, false},
                                               EShownDialog::LoginError,
                                               "Login Error",
                                               "Wrong password.",
                                               {"window.showStartScreen", "window.showStartScreen"}},
                                 TReactionCase{"connection_error_ok_returns_to_the_character_list",
                                               [](TReaction& r, TDisconnectCountingSession& s) {
                                                   Q_EMIT s.gameLoginChallengeMessage();
                                                   Q_EMIT s.connectionError("reset");
                                                   // Confirming the dialog opens the way back again and
                                                   // calls the login. The start screen had already been
                                                   // requested by the error, hence its place at the
                                                   // front of the list.
                                                   r.connectionErrorDialog().onDialogReturnKeyPressed();
                                               },
                                               {true, false, false, true, false},
                                               EShownDialog::None,
                                               "",
                                               "",
                                               {"window.showStartScreen", "login.returnToCharacterSelection"}},
                                 TReactionCase{"reconnect_countdown_aborted_resets_the_login",
                                               [](TReaction& r, TDisconnectCountingSession& s) {
                                                   Q_EMIT s.connectionError("refused");
                                                   // Aborting here resets the authentication, unlike
                                                   // the other aborted or cancelled dialogs below,
                                                   // which return to the character list. The start
                                                   // screen comes first, as the countdown had not asked
                                                   // for it.
                                                   r.reconnectWaitDialog().abortWait();
                                               },
                                               {false, false, false, true, false},
                                               EShownDialog::None,
                                               "",
                                               "",
                                               {"window.showStartScreen", "login.resetAuthentication"}},
                                 TReactionCase{"login_queue_aborted_returns_to_the_character_list",
                                               [](TReaction& r, TDisconnectCountingSession& s) {
                                                   Q_EMIT s.gameLoginWaitMessage("You are number 7 in the queue.", 20);
                                                   // The queue message had closed the way back, and the
                                                   // abort opens it again. The connection error stays
                                                   // ignored, because the session of the queue is over
                                                   // for the player.
                                                   r.loginWaitDialog().abortWait();
                                               },
                                               {false, false, true, true, false},
                                               EShownDialog::None,
                                               "",
                                               "",
                                               {"window.showStartScreen", "login.returnToCharacterSelection"}},
                                 TReactionCase{"client_too_old_cancelled_returns_to_the_character_list",
                                               [](TReaction& r, TDisconnectCountingSession& s) {
                                                   Q_EMIT s.gameLoginErrorMessage("Your client version is outdated");
                                                   // Both calls come from the key: the row that merely
                                                   // opens this dialog records none. Escape stands for
                                                   // declining the update.
                                                   r.clientTooOldDialog().onDialogEscapeKeyPressed();
                                               },
                                               {false, false, true, true, false},
                                               EShownDialog::None,
                                               "",
                                               "",
                                               {"window.showStartScreen", "login.returnToCharacterSelection"}}),
                         marok::test::TCaseNameMember());

// Each session end reason against the two flags it decides, after a quit for reconnection
// made the connection error ignored and left the way back to the client.
struct TReasonCase
{
    const char* name;
    // A plain number and not the enum, so that rows can hold values the enum may not name. The
    // test sends the one equal to SESSION_END_CHARACTER_DEAD in another way than the rest.
    int reason;
    bool ignoreConnectionError;
    bool returnToCharacterSelection;
};

class SessionEndReasonTest
    : public DisconnectReactionTest
    , public ::testing::WithParamInterface<TReasonCase>
{
};

// The starting point is a player in the world, whose connection error is not ignored, and a way
// back that is closed by hand. A flag that is true at the end was thus set by the reason.
TEST_P(SessionEndReasonTest, DecidesWhetherTheErrorIsExplainedAndWhereTheLoginGoes)
{
    logInAndEnterWorld(*m_pSession);
    // Logging in leaves this true. Without the change, a reason that opens the way back could not
    // be told from one that does nothing.
    m_pReaction->returnToCharacterSelection = false;
    // A death arrives as a signal of its own and not as a session end, so this row checks that
    // deadMessage has the effect the table gives for that reason.
    if (GetParam().reason == TReaction::SESSION_END_CHARACTER_DEAD)
        Q_EMIT m_pSession->deadMessage();
    else
        emitSessionEnd(*m_pSession, GetParam().reason);
    EXPECT_EQ(m_pReaction->isConnectionErrorIgnored(), GetParam().ignoreConnectionError);
    EXPECT_EQ(m_pReaction->returnToCharacterSelection, GetParam().returnToCharacterSelection);
}

// The rows fall into three groups. Reasons 0, 1, 3, 4 and 101 set both flags. Reasons 2 and 99
// open the way back but leave the error to be explained to the player. Reasons 55 and 100 leave
// both flags false, as they were before.
INSTANTIATE_TEST_SUITE_P(
    Reasons, SessionEndReasonTest,
    ::testing::Values(TReasonCase{"confirm_quit", 0, true, true}, TReasonCase{"offline_training", 1, true, true},
                      TReasonCase{"takeover", 2, false, true}, TReasonCase{"dead_timeout", 3, true, true},
                      TReasonCase{"character_trade", 4, true, true}, TReasonCase{"other", 99, false, true},
                      TReasonCase{"reject_quit", 100, false, false}, TReasonCase{"death", 101, true, true},
                      TReasonCase{"unknown", 55, false, false}),
    marok::test::TCaseNameMember());

// What the player is warned of is in the log too, and so is its end: a silent server otherwise
// left no trace of the minute the player waited.
TEST_F(DisconnectReactionTest, ThePingTimeoutWarningAndItsRecoveryAreLogged)
{
    // Installed after SetUp, so messages from making the reaction and the window are not counted.
    marok::test::TMessageCapture capture;
    logInAndEnterWorld(*m_pSession);
    Q_EMIT m_pSession->pingTimeout();
    const QStringList warned = capture.takeMessages(QtWarningMsg);
    // An assertion, because first() below must not be called on an empty list. Exactly one is
    // expected, so another warning during the login would fail the test too, and its text is
    // printed.
    ASSERT_EQ(warned.size(), 1) << warned.join('\n').toStdString();
    EXPECT_TRUE(warned.first().contains(QStringLiteral("does not answer"))) << warned.first().toStdString();
    Q_EMIT m_pSession->pingTimeoutRecovered();
    // Filters by the text before counting, since other information messages may be logged in the
    // same time. The recovery is information, not a warning.
    EXPECT_EQ(capture.takeMessages(QtInfoMsg).filter(QStringLiteral("answers again")).size(), 1);
}

TEST_F(DisconnectReactionTest, TenFailedConnectionsCountDownNineTimesWithGrowingDelaysThenExplain)
{
    QSignalSpy loginAgain(m_pReaction.get(), &TReaction::loginAgainAfterLoginWaitElapsed);
    // The expected waits before the attempts 1 to 9, read with attempt - 1 as the index. The fifth
    // attempt, for example, is preceded by delaySeconds[4], which is 4 seconds.
    const std::vector<int> delaySeconds{1, 1, 1, 2, 4, 5, 5, 5, 5};
    for (int attempt = 1; attempt <= 9; ++attempt) {
        // No challenge is sent in any of these sessions, so each error counts as a failure to
        // reach the world and the counter goes up by one.
        Q_EMIT m_pSession->connectionError(QStringLiteral("Connection refused"));
        ASSERT_EQ(shownDialog(), EShownDialog::Reconnect) << attempt;
        EXPECT_EQ(m_pReaction->reconnectionAttempts, attempt);
        EXPECT_EQ(shownText("dialogText"),
                  QStringLiteral("The game world could not be reached. Connection attempt %1 follows.").arg(attempt));
        TWaitDialogController& countdown = m_pReaction->reconnectWaitDialog();
        // The dialog counts in milliseconds, so the fourth attempt with its 2 seconds must start
        // at 2000.
        EXPECT_EQ(countdown.remainingWaitDurationMs(), delaySeconds[attempt - 1] * 1000) << attempt;
        // Ten steps make a second, so the 4 seconds of the fifth attempt take 40 steps. The last
        // one closes the dialog and asks for a new login, which the two checks below confirm.
        TWaitSteps::run(countdown, delaySeconds[attempt - 1] * 10);
        EXPECT_EQ(loginAgain.count(), attempt);
        EXPECT_EQ(shownDialog(), EShownDialog::None);
        // Every attempt runs in a new session.
        m_pSession = newSession();
    }
    // The tenth error in a row ends the countdowns and is explained like a failed connection,
    // although no challenge ever came.
    Q_EMIT m_pSession->connectionError(QStringLiteral("Connection refused"));
    EXPECT_EQ(shownDialog(), EShownDialog::ConnectionError);
    EXPECT_EQ(shownText("captionText"), QStringLiteral("Connection Failed"));
    // The counter starts again from zero, so a login the player tries later gets its full number
    // of attempts.
    EXPECT_EQ(m_pReaction->reconnectionAttempts, 0);
    // Still nine, so the tenth error does not ask for another login behind the open dialog.
    EXPECT_EQ(loginAgain.count(), 9);
    saveScreenshot(QStringLiteral("disconnectreaction"), QStringLiteral("tenth_connection_error"));
}

TEST_F(DisconnectReactionTest, AbortingTheReconnectCountdownResetsTheCounterWithoutLoggingInAgain)
{
    QSignalSpy loginAgain(m_pReaction.get(), &TReaction::loginAgainAfterLoginWaitElapsed);
    Q_EMIT m_pSession->connectionError(QStringLiteral("Connection refused"));
    // The second failure comes from a new session, so the count of 2 shows that the reaction keeps
    // it across sessions.
    m_pSession = newSession();
    Q_EMIT m_pSession->connectionError(QStringLiteral("Connection refused"));
    // Asserted first, since the zero after the abort would prove nothing if the counter had never
    // gone up.
    ASSERT_EQ(m_pReaction->reconnectionAttempts, 2);
    m_pReaction->reconnectWaitDialog().abortWait();
    EXPECT_EQ(m_pReaction->reconnectionAttempts, 0);
    // The countdown also closes when it runs out, but then it asks for a login. An abort must
    // close it without that request.
    EXPECT_EQ(loginAgain.count(), 0);
    EXPECT_EQ(shownDialog(), EShownDialog::None);
}

TEST_F(DisconnectReactionTest, TheClientTooOldDialogPatchesOnReturnOrEnterAndStepsBackOnEsc)
{
    struct TKeyCase
    {
        // The main key and the one on the number pad are different keys in Qt, and the latter
        // comes with the keypad modifier. Both must confirm the dialog.
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        // How often quitAndPatchClient must be emitted: once for a confirming key, not at all for
        // Escape.
        int patches;
        bool returnToCharacterSelection;
    };
    for (const TKeyCase& keyCase :
         {TKeyCase{Qt::Key_Return, Qt::NoModifier, 1, false}, TKeyCase{Qt::Key_Enter, Qt::KeypadModifier, 1, false},
          TKeyCase{Qt::Key_Escape, Qt::NoModifier, 0, true}}) {
        // Made anew for each key, so its count starts at zero and a signal from the key before is
        // not counted again.
        QSignalSpy patch(m_pReaction.get(), &TReaction::quitAndPatchClient);
        // Another wording than in the case table: "too old" opens the update dialog just as
        // "outdated" does.
        Q_EMIT m_pSession->gameLoginErrorMessage(QStringLiteral("The client version is too old."));
        ASSERT_EQ(shownDialog(), EShownDialog::ClientTooOld) << keyCase.key;
        EXPECT_EQ(findItem(m_pReaction->clientTooOldDialog().dialogItem(), QStringLiteral("button0"))
                      ->property("text")
                      .toString(),
                  QStringLiteral("Restart"));
        saveScreenshot(QStringLiteral("disconnectreaction"), QStringLiteral("client_too_old"));
        // Sent to the window and not to the dialog's own handler, so the test also covers the way
        // a real key takes to the open dialog.
        QTest::keyClick(&window(), keyCase.key, keyCase.modifiers);
        EXPECT_EQ(patch.count(), keyCase.patches) << keyCase.key;
        // The message had set this to false. Confirming leaves it so, as the client is about to
        // quit, while Escape opens the way back.
        EXPECT_EQ(m_pReaction->returnToCharacterSelection, keyCase.returnToCharacterSelection) << keyCase.key;
        EXPECT_EQ(shownDialog(), EShownDialog::None) << keyCase.key;
        // The next key starts with a session that has not yet received a login error.
        m_pSession = newSession();
    }
}

TEST_F(DisconnectReactionTest, TheLoginQueueLogsInAgainAtItsEndAndAbortGoesBackToTheCharacterList)
{
    QSignalSpy loginAgain(m_pReaction.get(), &TReaction::loginAgainAfterLoginWaitElapsed);
    // The wait is given in seconds, and the dialog must show the same 3 in its remaining time.
    Q_EMIT m_pSession->gameLoginWaitMessage(QStringLiteral("Too many players online."), 3);
    EXPECT_EQ(shownText("remainingText"), QStringLiteral("Next try in 3 seconds"));
    saveScreenshot(QStringLiteral("disconnectreaction"), QStringLiteral("login_queue"));
    // Three seconds at ten steps each. The queue then logs in by itself, without a key from the
    // player.
    TWaitSteps::run(m_pReaction->loginWaitDialog(), 30);
    EXPECT_EQ(loginAgain.count(), 1);
    EXPECT_EQ(shownDialog(), EShownDialog::None);

    m_pSession = newSession();
    Q_EMIT m_pSession->gameLoginWaitMessage(QStringLiteral("Too many players online."), 3);
    // Checked before the abort to show that the queue message closed the way back, so the true
    // value below comes from the abort.
    EXPECT_FALSE(m_pReaction->returnToCharacterSelection);
    m_pReaction->loginWaitDialog().abortWait();
    EXPECT_TRUE(m_pReaction->returnToCharacterSelection);
    // Still the one login from the first queue: an aborted wait does not ask for another.
    EXPECT_EQ(loginAgain.count(), 1);
}

TEST_F(DisconnectReactionTest, APingTimeoutThatRunsOutOrIsAbortedDisconnectsWithoutAnErrorDialog)
{
    // First the countdown runs out, then in the second pass the player aborts it. Both must end
    // the session in the same way.
    for (const bool abort : {false, true}) {
        logInAndEnterWorld(*m_pSession);
        Q_EMIT m_pSession->pingTimeout();
        // The warning leaves the server a minute, 60000 milliseconds, which the dialog shows as 60
        // seconds.
        EXPECT_EQ(m_pReaction->pingTimeoutWaitDialog().remainingWaitDurationMs(), 60000);
        EXPECT_EQ(shownText("remainingText"), QStringLiteral("Disconnecting in 60 seconds"));
        // Running out takes 600 steps, ten for each of the 60 seconds.
        if (abort)
            m_pReaction->pingTimeoutWaitDialog().abortWait();
        else
            TWaitSteps::run(m_pReaction->pingTimeoutWaitDialog(), 600);
        // The counter belongs to the session, and each pass has its own. That is why 1 is expected
        // in the second pass as well.
        EXPECT_EQ(m_pSession->disconnects, 1) << abort;
        EXPECT_TRUE(m_pReaction->isConnectionErrorIgnored());
        // The session double merely counts the disconnect, so the signals that follow a real one
        // are sent by hand. The ignored error is what keeps the first from opening a dialog about
        // a disconnect the client wanted itself.
        Q_EMIT m_pSession->connectionError(QStringLiteral("closed"));
        Q_EMIT m_pSession->disconnected();
        EXPECT_EQ(shownDialog(), EShownDialog::None) << abort;
        // The way back stays open, so the disconnect leads the player to the character list.
        EXPECT_TRUE(m_pReaction->returnToCharacterSelection);
        m_pSession = newSession();
    }
}

TEST_F(DisconnectReactionTest, ANewSessionClosesThePingWarningAndTheOldSessionIsNoLongerHeard)
{
    // Keeps the old session alive after m_pSession is replaced. Otherwise it could be destroyed,
    // and there would be nothing left to send the late signal from.
    const auto pOldSession = m_pSession;
    Q_EMIT pOldSession->pingTimeout();
    m_pSession = newSession();
    EXPECT_EQ(shownDialog(), EShownDialog::None);
    // Heard by the reaction, this would open the login error dialog over the new session.
    Q_EMIT pOldSession->gameLoginErrorMessage(QStringLiteral("late"));
    EXPECT_EQ(shownDialog(), EShownDialog::None);
    // Passing null lets go of the current session without giving a new one. The session itself
    // lives on in m_pSession, so the ping timeout below is really sent, and it must open nothing.
    m_pReaction->connectToGameSession(nullptr);
    Q_EMIT m_pSession->pingTimeout();
    EXPECT_EQ(shownDialog(), EShownDialog::None);
}

}  // namespace disconnectreaction_test
