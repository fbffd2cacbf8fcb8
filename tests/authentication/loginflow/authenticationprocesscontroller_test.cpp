/*
 * Runs the whole login flow, from typed credentials to the request for a game server login, using
 * the real controller and uploader. A fake HTTPS service chooses its answer by the name in the
 * email address, while fake dialogs, character list and asset loading record what the controller
 * asks of them. Tests play the user by emitting the fakes' signals, then wait for the next visible
 * step, because network and flow advance only while the event loop runs. Recorded captions, dialog
 * names and counters stay until cleared, so a test that repeats a step has to reset them first or
 * its wait ends at once.
 */
#include "authentication/authenticationjsondocumenthelper.h"
#include "authentication/authenticationprocesscontroller.h"
#include "authentication/loginrequestuploader.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "config/clientoptionsections.h"
#include "config/marokconfig.h"
#include "fakecollaborators.h"
#include "fakeloginservicetest.h"
#include "game/premiumtimestorage.h"
#include "gameactions/dialogactions.h"
#include "gameactions/tutorialactions.h"
#include "main/fakeclock.h"
#include "main/messagecapture.h"
#include "main/testwaits.h"
#include "news/newsstorage.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace marok::authentication;
using marok::config::EClientOption;
using EButtons = IAuthenticationDialogs::EMessageButtons;

namespace {

// The same moment as 1700000000 in seconds. A fixed time keeps results that depend on the clock
// repeatable.
constexpr qint64 NOW_MILLISECONDS = 1700000000000;

// The login flow with the real uploader against the fake HTTPS login service, and recording
// stand-ins for the dialogs, the character list and the asset loading.
class AuthenticationProcessControllerTest : public marok::test::TFakeLoginServiceTest
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on with a
        // null controller.
        ASSERT_TRUE(s_ServiceStarted) << "fake login service did not start";
        // Has to exist before the controller, which is given a reference to it.
        m_pUploader = std::make_unique<TLoginRequestUploader>(
            s_pService->url(), std::make_shared<TAuthenticationJsonDocumentHelper>(),
            std::make_unique<::shared::TJsonDocumentHttpPostSender>(), m_pClock, m_pOptions.get());
        m_pController = std::make_unique<TAuthenticationProcessController>(
            *m_pOptions, *m_pPremium, *m_pNews, *m_pSelection, *m_pUploader, *m_pAssets, *m_pDialogs, m_pClock);
    }

    bool waitFor(const std::function<bool()>& condition)
    {
        // Runs the event loop while it polls, which is what lets replies and dialog signals
        // arrive. It gives false when the time limit passes first.
        return QTest::qWaitFor(condition, marok::test::waitLimitMilliseconds());
    }
    bool waitForCharacterList()
    {
        // The flow can get past the list in two ways: by showing it, or by logging in a character
        // by name without showing it. Either one ends the wait.
        return waitFor([this] { return m_pSelection->shown > 0 || !m_pSelection->loggedInByName.isEmpty(); });
    }

    // Logs in as "player" and passes the due payment reminder the service always sends.
    void reachCharacterList(const QString& user = QStringLiteral("player"))
    {
        // Only the part before the @ varies between tests, and it selects the answer of the fake
        // service.
        m_pController->loginWithCredentials(user + "@players.example", "correct horse");
        ASSERT_TRUE(waitFor([this] { return m_pDialogs->shownDialogs.contains("duepayments"); }));
        Q_EMIT m_pDialogs->characterTradeDuePaymentsClosed();
        ASSERT_TRUE(waitForCharacterList());
    }

    // The order of these members matters. They are destroyed in reverse, so the controller goes
    // first, then the uploader, and only then the objects that both were given by reference or
    // plain pointer.
    std::shared_ptr<marok::test::TFakeClock> m_pClock = std::make_shared<marok::test::TFakeClock>(NOW_MILLISECONDS);
    std::unique_ptr<marok::config::TClientOptions> m_pOptions = std::make_unique<marok::config::TClientOptions>();
    std::unique_ptr<marok::game::TPremiumTimeStorage> m_pPremium = std::make_unique<marok::game::TPremiumTimeStorage>(
        m_pClock);
    std::unique_ptr<marok::news::TNewsStorage> m_pNews = std::make_unique<marok::news::TNewsStorage>(m_pClock);
    std::unique_ptr<marok::test::TFakeCharacterSelection> m_pSelection =
        std::make_unique<marok::test::TFakeCharacterSelection>();
    std::unique_ptr<marok::test::TFakeAssetLoadingState> m_pAssets =
        std::make_unique<marok::test::TFakeAssetLoadingState>();
    std::unique_ptr<marok::test::TFakeAuthenticationDialogs> m_pDialogs =
        std::make_unique<marok::test::TFakeAuthenticationDialogs>();
    std::unique_ptr<TLoginRequestUploader> m_pUploader;
    std::unique_ptr<TAuthenticationProcessController> m_pController;
};

}  // namespace

TEST_F(AuthenticationProcessControllerTest, WebLoginLeadsThroughTheListToTheGameServerLogin)
{
    // The spies have to be in place before the login starts, as a spy records only what is emitted
    // after its creation.
    QSignalSpy authenticated(m_pController.get(), &TAuthenticationProcessController::authenticatedChanged);
    QSignalSpy fpsTracking(m_pController.get(), &TAuthenticationProcessController::fpsTrackingActiveChanged);
    QSignalSpy gameLogin(m_pController.get(), &TAuthenticationProcessController::requestCharacterGameserverLogin);
    // With this option on, the address has to be in the stored options by the time the wait
    // message is up, which is before the service has accepted it.
    m_pOptions->setBoolOption(EClientOption::RememberLoginEmail, true);

    m_pController->loginWithCredentials("player@players.example", "correct horse");
    ASSERT_TRUE(waitFor([this] { return m_pDialogs->caption == "loginwait_caption"; }));
    EXPECT_EQ(m_pDialogs->buttons, EButtons::Cancel);
    EXPECT_EQ(m_pOptions->getStringOption(EClientOption::LoginEmailAddress), "player@players.example");
    ASSERT_TRUE(waitFor([this] { return m_pDialogs->shownDialogs.contains("duepayments"); }));
    // A plain account gets the reminder and neither the returner nor the survey dialog. The wait
    // message has to be gone by then.
    EXPECT_EQ(m_pDialogs->shownDialogs, QStringList{"duepayments"});
    EXPECT_FALSE(m_pDialogs->messageVisible);
    Q_EMIT m_pDialogs->characterTradeDuePaymentsClosed();
    ASSERT_TRUE(waitForCharacterList());

    EXPECT_EQ(m_pSelection->characters.size(), 2);
    EXPECT_EQ(m_pSelection->premiumStatus, 1);
    EXPECT_GT(m_pSelection->remainingDays, 0u);
    EXPECT_EQ(m_pSelection->accountStatus, 0);
    // Exactly one signal: the state may change to authenticated once, without a false or a
    // repeated true in between.
    ASSERT_EQ(authenticated.count(), 1);
    EXPECT_TRUE(authenticated.first().at(0).toBool());
    ASSERT_EQ(fpsTracking.count(), 1);
    EXPECT_TRUE(fpsTracking.first().at(0).toBool());
    EXPECT_EQ(m_pController->getAccountLoginData().sessionKey, "3f9a2c-session-7d41");
    // Once the service accepted the login, the password is gone.
    EXPECT_TRUE(m_pController->getAccountLoginData().password.isEmpty());

    // Stands for the player picking a character in the list, which the flow waits for before it
    // asks for the game server login.
    m_pSelection->choose({"Aldric Vane"});
    ASSERT_TRUE(waitFor([&gameLogin] { return gameLogin.count() == 1; }));
    ASSERT_EQ(m_pController->getCharacterLoginQueue().size(), 1);
    EXPECT_EQ(m_pController->getCharacterLoginQueue().first().protectedPort, 7172);
    EXPECT_EQ(m_pSelection->lastSelectedName, "Aldric Vane");
    // Running and authenticated are separate states. The flow ends once the game login is
    // requested, but the account stays authenticated, which a later return to the character list
    // relies on.
    EXPECT_TRUE(waitFor([this] { return !m_pController->isRunning(); }));
    EXPECT_TRUE(m_pController->isAuthenticated());
}

TEST_F(AuthenticationProcessControllerTest, TwoFactorTokenIsAskedForAndSentWithTheNextLogin)
{
    m_pController->loginWithCredentials("token@players.example", "x");
    ASSERT_TRUE(waitFor([this] { return m_pDialogs->tokenInputVisible; }));
    EXPECT_TRUE(m_pDialogs->token.isEmpty());
    // Counted before the token is entered, so that the wait below ends with the request this entry
    // causes and not with the first login's.
    const int requestsBefore = s_pService->requests().size();
    m_pDialogs->token = QStringLiteral("123456");
    Q_EMIT m_pDialogs->twoFactorTokenEntered(m_pDialogs->token);
    ASSERT_TRUE(s_pService->waitForRequests(requestsBefore + 1));
    EXPECT_EQ(lastRequestBody().value("token").toString(), "123456");
    // The field has to be left out altogether, not sent empty: a token login carries only the
    // token.
    EXPECT_FALSE(lastRequestBody().contains("emailcode"));
    // The password goes out again with the second request, so it has to be kept until the service
    // accepts a login.
    EXPECT_EQ(lastRequestBody().value("password").toString(), "x");
    ASSERT_TRUE(waitFor([this] { return m_pDialogs->shownDialogs.contains("duepayments"); }));
}

TEST_F(AuthenticationProcessControllerTest, EMailCodeInputWithNewCodeRequests)
{
    m_pController->loginWithCredentials("emailcode@players.example", "x");
    ASSERT_TRUE(waitFor([this] { return m_pDialogs->codeInputVisible; }));
    // Asking for another code has to be possible from the moment the input appears.
    EXPECT_TRUE(m_pDialogs->resendButtonVisible);

    Q_EMIT m_pDialogs->newEMailCodeRequested();
    ASSERT_TRUE(waitFor([this] { return !m_pDialogs->additionalInfo.isEmpty(); }));
    EXPECT_EQ(m_pDialogs->additionalInfo, "request_two_factor_email_code_new_request_reply_success");
    // Asking for a new code sends a request of its own type. It is not another login attempt, and
    // the input stays open for the code.
    EXPECT_EQ(lastRequestBody().value("type").toString(), "emailcoderequest");

    // Counted after the request for a new code, so that the next one must be the login that
    // carries the code.
    const int requestsBefore = s_pService->requests().size();
    m_pDialogs->code = QStringLiteral("654321");
    Q_EMIT m_pDialogs->eMailCodeEntered(m_pDialogs->code);
    ASSERT_TRUE(s_pService->waitForRequests(requestsBefore + 1));
    EXPECT_EQ(lastRequestBody().value("emailcode").toString(), "654321");
    ASSERT_TRUE(waitFor([this] { return m_pDialogs->shownDialogs.contains("duepayments"); }));
}

TEST_F(AuthenticationProcessControllerTest, NewCodeAnswersTellThePlayerWhatHappened)
{
    struct TCase
    {
        QString user;
        QString expectedInfo;
        bool resendStillVisible;
    };
    // Only the answer about too many requests takes the resend button away. After the other two
    // refusals the player may still ask again.
    const TCase cases[] = {
        {"toomany", "request_two_factor_email_code_new_request_reply_too_many_requests", false},
        {"recent", "request_two_factor_email_code_new_request_reply_already_requested_recently", true},
        {"refused", "request_two_factor_email_code_new_request_reply_fail", true},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.user.toStdString());
        // The previous round still waits for a code, so its flow is ended before the next login.
        // In the first round nothing is running, and the call has to cope with that.
        m_pController->stopAuthentication();
        m_pController->loginWithCredentials("emailcode@players.example", "x");
        // Waiting for the button as well matters after the "toomany" round, which hid it: a new
        // input has to bring it back.
        ASSERT_TRUE(waitFor([this] { return m_pDialogs->codeInputVisible && m_pDialogs->resendButtonVisible; }));
        // The resend request is made for the account typed in; the fake service answers by name.
        m_pUploader->upload(m_pUploader->getUrl(),
                            m_pUploader->getJsonHelper()->createEMailCodeRequest(
                                TAccountLoginData{testCase.user + "@players.example", "x", {}, {}, false, {}, {}}));
        // The request went through the uploader that the controller listens to, so the answer
        // reaches the open input just as if the player had asked for the code.
        ASSERT_TRUE(waitFor([this] { return !m_pDialogs->additionalInfo.isEmpty(); }));
        EXPECT_EQ(m_pDialogs->additionalInfo, testCase.expectedInfo);
        EXPECT_EQ(m_pDialogs->resendButtonVisible, testCase.resendStillVisible);
        // Cleared by hand, or the next round would take this input for its own and go on too
        // early.
        m_pDialogs->codeInputVisible = false;
    }
}

TEST_F(AuthenticationProcessControllerTest, FailedWebLoginShowsTheReasonAndEndsUnauthenticated)
{
    struct TCase
    {
        QString user;
        QString password;
        QString expectedText;
    };
    const TCase cases[] = {
        {"player", "wrong", "Email address or password is not correct."},
        {"garbage", "x", "login_failed_error_message"},
        // HTTP 500: the client's words, the network layer's text only in the log.
        {"broken", "x", "login_service_failed"},
        // Redirects are not followed, and their bodies are nobody's login answer.
        {"moved", "x", "login_service_redirected"},
        {"movedempty", "x", "login_service_redirected"},
        // JSON, but without what a login needs: a session to enter the world with.
        {"emptyobject", "x", "login_failed_error_message"},
        {"nosession", "x", "login_failed_error_message"},
        // The answer began, then the link broke: the service was reached.
        {"cutoff", "x", "login_service_answer_cut_off"},
        {"overlong", "x", "login_service_answer_cut_off"},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.user.toStdString());
        // A new spy each round, so every failed login has to emit abort exactly once by itself.
        QSignalSpy aborted(m_pController.get(), &TAuthenticationProcessController::abort);
        m_pController->loginWithCredentials(testCase.user + "@players.example", testCase.password);
        ASSERT_TRUE(waitFor([this] { return m_pDialogs->caption == "loginerror_caption"; }));
        EXPECT_EQ(m_pDialogs->text, testCase.expectedText);
        EXPECT_EQ(m_pDialogs->buttons, EButtons::Ok);
        // The flow stays alive until the player confirms the message; only then does it abort and
        // clear the login data.
        Q_EMIT m_pDialogs->messageAccepted();
        ASSERT_TRUE(waitFor([&aborted] { return aborted.count() == 1; }));
        EXPECT_FALSE(m_pController->isRunning());
        EXPECT_FALSE(m_pController->isAuthenticated());
        // A failure leaves neither address nor password behind, unlike an accepted login, after
        // which the session is kept.
        EXPECT_TRUE(m_pController->getAccountLoginData().email.isEmpty());
        EXPECT_TRUE(m_pController->getAccountLoginData().password.isEmpty());
        // The next round waits for this same caption and would otherwise be satisfied by the old
        // one.
        m_pDialogs->caption.clear();
    }
}

// A service that cannot be reached or never answers: the player reads what happened in the
// client's words, not the network layer's "Connection refused" or "Operation canceled", and
// nobody cancelled anything.
TEST_F(AuthenticationProcessControllerTest, AnUnreachableOrSilentServiceIsToldInTheClientsWords)
{
    // Accepts connections but never writes a byte, so the request ends only through its timeout.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    // Has to be read before close(), since a server that no longer listens reports port 0. Closing
    // it leaves a port where very likely nobody listens, so the connection is refused.
    const quint16 closedPort = closed.serverPort();
    closed.close();
    struct TCase
    {
        const char* name;
        QUrl url;
        QString expectedText;
        // Defaults to false, so only the row that is meant to run into the short timeout has to
        // set it.
        bool silent = false;
    };
    const TCase cases[] = {
        {"silent", QUrl(QStringLiteral("http://127.0.0.1:%1/login").arg(silent.serverPort())),
         "login_service_no_answer", true},
        {"refused", QUrl(QStringLiteral("http://127.0.0.1:%1/login").arg(closedPort)), "login_service_unreachable"},
        // Reached, but its certificate names 127.0.0.1 only: not a service that cannot be reached.
        {"certificate of another name",
         QUrl(QStringLiteral("https://localhost:%1/login").arg(s_pService->url().port())),
         "login_service_certificate_unverified"},
        // The client's own refusal keeps its text, which says what to mend.
        {"not https", QUrl(QStringLiteral("http://services.example.invalid/login")),
         "Refusing to post to 'http://services.example.invalid/login': only https addresses are allowed"},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        auto pSender = std::make_unique<::shared::TJsonDocumentHttpPostSender>();
        // Only the silent service is meant to meet the deadline; the others end for their own
        // reason, which a loaded machine's handshake may take longer than a short deadline to reach.
        pSender->setTransferTimeout(testCase.silent ? 300 : marok::test::waitLimitMilliseconds() / 2);
        TLoginRequestUploader uploader(testCase.url, std::make_shared<TAuthenticationJsonDocumentHelper>(),
                                       std::move(pSender), m_pClock, m_pOptions.get());
        // Built anew for each row, because the address belongs to the uploader. Declared after the
        // uploader, it is also destroyed before it.
        TAuthenticationProcessController controller(*m_pOptions, *m_pPremium, *m_pNews, *m_pSelection, uploader,
                                                    *m_pAssets, *m_pDialogs, m_pClock);
        m_pDialogs->caption.clear();
        controller.loginWithCredentials("player@players.example", "correct horse");
        ASSERT_TRUE(waitFor([this] { return m_pDialogs->caption == "loginerror_caption"; }));
        EXPECT_EQ(m_pDialogs->text, testCase.expectedText);
        Q_EMIT m_pDialogs->messageAccepted();
        // The controller is destroyed at the end of this round, so its flow is brought to an end
        // first.
        ASSERT_TRUE(waitFor([&controller] { return !controller.isRunning(); }));
    }
}

// Its transfer timeout starts again with every byte: the deadline of config.ini ends an answer
// that drips, with the words and the log line of a silent service.
TEST_F(AuthenticationProcessControllerTest, ADrippingAnswerEndsAtTheConfiguredDeadlineLikeASilentOne)
{
    // Declared first so that it is destroyed last: the directory with the settings file outlives
    // everything that may still use it.
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    auto pSettings = std::make_unique<QSettings>(directory.filePath("config.ini"), QSettings::IniFormat);
    pSettings->setValue(marok::config::URLS_SECTION + "/" + marok::config::LOGIN_WEB_SERVICE_KEY,
                        s_pService->url().toString());
    pSettings->setValue(marok::config::LOGIN_ANSWER_DEADLINE_SETTING.section + "/"
                            + marok::config::LOGIN_ANSWER_DEADLINE_SETTING.key,
                        1000);
    // Goes through makeLoginRequestUploader, so the path of the deadline from the settings to the
    // request is tested too. The configuration is a temporary and gone after this statement, so
    // whatever the uploader needs must be taken during the call.
    const std::unique_ptr<TLoginRequestUploader> pUploader = makeLoginRequestUploader(
        marok::config::TMarokConfig(std::move(pSettings)), m_pClock, m_pOptions.get());
    TAuthenticationProcessController controller(*m_pOptions, *m_pPremium, *m_pNews, *m_pSelection, *pUploader,
                                                *m_pAssets, *m_pDialogs, m_pClock);
    // Has to start before the login, or the warning about it could be missed.
    marok::test::TMessageCapture capture;
    controller.loginWithCredentials("drip@players.example", "correct horse");
    ASSERT_TRUE(waitFor([this] { return m_pDialogs->caption == "loginerror_caption"; }));
    EXPECT_EQ(m_pDialogs->text, "login_service_no_answer");
    // The network layer's words belong in the log, and exactly once, while the dialog shows the
    // client's own text.
    EXPECT_EQ(capture.warnings().filter("The login failed (error code 0): Operation canceled").size(), 1)
        << capture.warnings().join('\n').toStdString();
    // The aborted answer is not read again.
    EXPECT_TRUE(capture.warnings().filter("device not open").isEmpty()) << capture.warnings().join('\n').toStdString();
    Q_EMIT m_pDialogs->messageAccepted();
    ASSERT_TRUE(waitFor([&controller] { return !controller.isRunning(); }));
}

TEST_F(AuthenticationProcessControllerTest, AbortedAfterALoginLeavesNoAuthentication)
{
    reachCharacterList();
    // Created after the login, so the single signal it counts is the loss of authentication and
    // not the earlier gain.
    QSignalSpy authenticated(m_pController.get(), &TAuthenticationProcessController::authenticatedChanged);
    // Leaving the list undoes the whole login: the session key is dropped and the premium status
    // returns to 0, as after a reset.
    Q_EMIT m_pSelection->abort();
    ASSERT_TRUE(waitFor([this] { return !m_pController->isRunning(); }));
    ASSERT_EQ(authenticated.count(), 1);
    EXPECT_FALSE(authenticated.first().at(0).toBool());
    EXPECT_TRUE(m_pController->getAccountLoginData().sessionKey.isEmpty());
    EXPECT_EQ(m_pPremium->premiumStatus(), 0);
}

TEST_F(AuthenticationProcessControllerTest, SecondLoginInTheListDependsOnTheCredentials)
{
    QSignalSpy gameLogin(m_pController.get(), &TAuthenticationProcessController::requestCharacterGameserverLogin);
    reachCharacterList();
    // Fills the queue without choose(), so a character is ready to be logged in while the flow
    // still waits in the list.
    m_pSelection->queue = {makeCharacterLoginData(m_pSelection->characters.first(), m_pSelection->worlds)};

    // Other credentials: a new web login, not a game login with the old account's session.
    const int requestsBefore = s_pService->requests().size();
    m_pController->loginWithCredentials("player@players.example", "another password");
    ASSERT_TRUE(s_pService->waitForRequests(requestsBefore + 1));
    EXPECT_EQ(lastRequestBody().value("password").toString(), "another password");
    ASSERT_TRUE(waitFor([this] { return m_pDialogs->caption == "loginerror_caption"; }));
    // The ready character must not have been used: a wrong password for the new login may not end
    // in the game through the old session.
    EXPECT_EQ(gameLogin.count(), 0);
    Q_EMIT m_pDialogs->messageAccepted();
    ASSERT_TRUE(waitFor([this] { return !m_pController->isRunning(); }));

    // The same credentials again while the list is shown: straight to the game login.
    m_pDialogs->shownDialogs.clear();
    // Together with the cleared dialog names this makes the helper wait for the second run; the
    // leftovers of the first would satisfy it at once.
    m_pSelection->shown = 0;
    reachCharacterList();
    m_pSelection->queue = {makeCharacterLoginData(m_pSelection->characters.first(), m_pSelection->worlds)};
    // Compared again at the end: with unchanged credentials the existing session is used, and no
    // further web request may be made.
    const int requestsAfterLogin = s_pService->requests().size();
    m_pController->loginWithCredentials("player@players.example", "correct horse");
    ASSERT_TRUE(waitFor([&gameLogin] { return gameLogin.count() == 1; }));
    EXPECT_EQ(s_pService->requests().size(), requestsAfterLogin);
}

TEST_F(AuthenticationProcessControllerTest, ReturnToCharacterSelectionNeedsAnEarlierLogin)
{
    m_pController->returnToCharacterSelection();
    QTest::qWait(50);  // room for a flow that must not start
    // Without an earlier login there is no account whose characters could be shown, so the call
    // has to do nothing.
    EXPECT_FALSE(m_pController->isRunning());
    EXPECT_EQ(m_pSelection->shown, 0);

    reachCharacterList();
    m_pSelection->choose({"Aldric Vane"});
    ASSERT_TRUE(waitFor([this] { return !m_pController->isRunning(); }));
    // Set back so that the check for 1 below counts only the list shown by the return, which needs
    // no new credentials.
    m_pSelection->shown = 0;
    m_pController->returnToCharacterSelection();
    ASSERT_TRUE(waitForCharacterList());
    EXPECT_EQ(m_pSelection->shown, 1);
}

TEST_F(AuthenticationProcessControllerTest, GameLoginWaitsForTheGameFiles)
{
    QSignalSpy gameLogin(m_pController.get(), &TAuthenticationProcessController::requestCharacterGameserverLogin);
    // The interface is ready but the game files are not. With quick login off, the flow has to
    // hold the chosen character back.
    m_pAssets->state = marok::authentication::IAssetLoadingState::USER_INTERFACE_ASSETS_LOADED;
    m_pOptions->setBoolOption(EClientOption::QuickLogin, false);
    reachCharacterList();
    m_pSelection->choose({"Aldric Vane"});
    ASSERT_TRUE(waitFor([this] { return m_pDialogs->caption == "login_wait_please_wait"; }));
    EXPECT_EQ(m_pDialogs->text, "gamefiles_wait_text");
    // The wait text alone would not prove that the login is held back; the request must not have
    // gone out yet either.
    EXPECT_EQ(gameLogin.count(), 0);
    // Reports the files as loaded. The flow has to go on by itself, without another choice by the
    // player, and close the wait message.
    m_pAssets->complete();
    ASSERT_TRUE(waitFor([&gameLogin] { return gameLogin.count() == 1; }));
    EXPECT_FALSE(m_pDialogs->messageVisible);
}

TEST_F(AuthenticationProcessControllerTest, QuickLoginStartsWithTheInterfaceAssets)
{
    QSignalSpy gameLogin(m_pController.get(), &TAuthenticationProcessController::requestCharacterGameserverLogin);
    m_pAssets->state = marok::authentication::IAssetLoadingState::USER_INTERFACE_ASSETS_LOADED;
    // The only difference from the test before: the same state of the assets is now enough, and
    // complete() is never called.
    m_pOptions->setBoolOption(EClientOption::QuickLogin, true);
    reachCharacterList();
    m_pSelection->choose({"Aldric Vane"});
    ASSERT_TRUE(waitFor([&gameLogin] { return gameLogin.count() == 1; }));
}

TEST_F(AuthenticationProcessControllerTest, OnlyOneChosenCharacterIsLoggedIn)
{
    QSignalSpy gameLogin(m_pController.get(), &TAuthenticationProcessController::requestCharacterGameserverLogin);
    reachCharacterList();
    // Set back so that the wait below sees the list being shown again after the choice.
    m_pSelection->shown = 0;
    // With two names chosen the flow logs in neither of them. It returns to the list and keeps
    // running, so the player can choose again.
    m_pSelection->choose({"Aldric Vane", "Brina Holt"});
    ASSERT_TRUE(waitFor([this] { return m_pSelection->shown == 1; }));
    EXPECT_EQ(gameLogin.count(), 0);
    EXPECT_TRUE(m_pController->isRunning());
}

TEST_F(AuthenticationProcessControllerTest, SurveyAndReturnerDialogsFollowTheStoredState)
{
    QSignalSpy actions(m_pController.get(), &TAuthenticationProcessController::publishGameAction);
    // The "oddities" answer has a returner notification, survey 1 and one tutorial character.
    m_pOptions->setSurveyInvitationOptions(marok::config::TSurveyInvitationOptions{1, 2});
    m_pController->loginWithCredentials("oddities@players.example", "x");
    ASSERT_TRUE(waitFor([this] { return m_pDialogs->shownDialogs.contains("returner"); }))
        << m_pDialogs->caption.toStdString() << " " << m_pDialogs->text.toStdString() << " "
        << m_pDialogs->shownDialogs.join(",").toStdString() << " " << m_pController->isRunning();
    // The dialogs come one at a time: the payment reminder appears only after this one is closed.
    Q_EMIT m_pDialogs->returnerRewardClosed();
    ASSERT_TRUE(waitFor([this] { return m_pDialogs->shownDialogs.contains("duepayments"); }));
    Q_EMIT m_pDialogs->characterTradeDuePaymentsClosed();
    ASSERT_TRUE(waitForCharacterList());
    // No survey here: the options already hold status 2 for survey 1, the same id that the service
    // sends.
    EXPECT_EQ(m_pDialogs->shownDialogs, (QStringList{"returner", "duepayments"}));
    EXPECT_EQ(m_pSelection->accountStatus, 1);
    // A returning player's compendium news are refreshed; the one tutorial character is logged
    // in by name without showing the list.
    ASSERT_EQ(actions.count(), 1);
    EXPECT_EQ(actions.first().at(0).value<std::shared_ptr<marok::gameactions::IGameAction>>()->getType(),
              marok::gameactions::TGameActionRefreshCompendiumNews::TYPE_ID);
    EXPECT_EQ(m_pSelection->loggedInByName, QStringList{"Clamped"});
    EXPECT_EQ(m_pSelection->shown, 0);
    // Ends the first run, so that the second login starts a new flow with a web login of its own.
    m_pController->stopAuthentication();

    // Another survey id: its state starts again at "not yet shown".
    m_pOptions->setSurveyInvitationOptions(marok::config::TSurveyInvitationOptions{7, 2});
    m_pDialogs->shownDialogs.clear();
    m_pController->loginWithCredentials("oddities@players.example", "x");
    ASSERT_TRUE(waitFor([this] { return m_pDialogs->shownDialogs.contains("returner"); }));
    Q_EMIT m_pDialogs->returnerRewardClosed();
    ASSERT_TRUE(waitFor([this] { return m_pDialogs->shownDialogs.contains("duepayments"); }));
    Q_EMIT m_pDialogs->characterTradeDuePaymentsClosed();
    // The stored id 7 does not match the service's survey 1, so this time the invitation is shown,
    // after the payment reminder.
    ASSERT_TRUE(waitFor([this] { return m_pDialogs->shownDialogs.contains("survey"); }));
    EXPECT_TRUE(m_pDialogs->surveyFirstShowing);
    // The stored pair 7 and 2 has been replaced by 1 and 1, so the new survey does not inherit the
    // status of the old one.
    EXPECT_EQ(m_pOptions->getSurveyInvitationOptions().id, 1u);
    EXPECT_EQ(m_pOptions->getSurveyInvitationOptions().status, 1);
    Q_EMIT m_pDialogs->surveyInvitationClosed();
    ASSERT_TRUE(waitForCharacterList());
}

TEST_F(AuthenticationProcessControllerTest, GameActionsReachTheListAndTheUploader)
{
    reachCharacterList();
    m_pController->handleGameAction(
        std::make_shared<marok::gameactions::TGameActionFinishedTutorialForCharacter>("Brina Holt"));
    // One action has to update two places, the list that the player sees and the characters held
    // by the uploader. If only one changed, they would disagree about the tutorial.
    EXPECT_EQ(m_pSelection->clearedTutorials, QStringList{"Brina Holt"});
    // Index 1 is the second of the account's two characters, the one named in the action.
    EXPECT_FALSE(m_pUploader->getCharacters()[1].tutorial);
    m_pController->handleGameAction(
        std::make_shared<marok::gameactions::TGameActionTournamentTicketPurchaseStateChanged>(3));
    // The state is kept with the uploader's play session data, not in the controller.
    EXPECT_EQ(m_pUploader->getPlaySessionData().tournamentTicketPurchaseState, 3);
    // A null action has to be ignored; there is nothing to compare, the test just has to get past
    // this call.
    m_pController->handleGameAction(nullptr);
}
