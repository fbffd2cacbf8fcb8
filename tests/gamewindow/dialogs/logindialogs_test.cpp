// The e-mail code and survey dialogs with their real views, reached through the real login flow
// against the fake login web service: what the player sees, and what each answer does to the
// login and to the stored survey state.
#include "dialogviewfixture.h"

#include "authentication/authenticationjsondocumenthelper.h"
#include "authentication/authenticationprocesscontroller.h"
#include "authentication/loginrequestuploader.h"
#include "config/clientoptions.h"
#include "config/clientoptionsections.h"
#include "fakeloginservice.h"
#include "game/premiumtimestorage.h"
#include "gameactions/websiteactions.h"
#include "gamewindow/dialogs/surveyinvitationdialogcontroller.h"
#include "gamewindow/dialogs/twofactoremailcodedialogcontroller.h"
#include "gamewindow/logindialogs/authenticationdialogs.h"
#include "main/fakeclock.h"
#include "main/scopedtimezone.h"
#include "main/testwaits.h"
#include "news/newsstorage.h"
#include "shared/network/jsondocumenthttppostsender.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace logindialogs_test {

using marok::gamewindow::TSurveyInvitationDialogController;
using marok::gamewindow::TTwoFactorEMailCodeEnterTextDialogController;

// The character list is not under test: it only counts its showings.
class TCountingCharacterSelection : public marok::authentication::ICharacterSelection
{
public:
    // Counts together with loginCharacterByName below, so a wait for shown > 0 ends whether the
    // login leads to the list or straight to a character.
    void show() override { ++shown; }
    void close() override { }
    void setLastSelectedCharacterName(const QString&) override { }
    void loginCharacterByName(const QString&) override { ++shown; }
    void clearTutorialFlag(const QString&) override { }
    void setAccountPremiumStatus(int, quint32) override { }
    void setCharacters(const marok::authentication::TCharacterList&, const marok::authentication::TWorldList&,
                       const marok::authentication::TPlaySessionData&) override
    {
    }
    void setAccountStatus(int) override { }
    QList<marok::authentication::TCharacterLoginData> characterLoginQueue() const override { return {}; }

    // Only ever grows by itself. A test that logs in more than once sets it back to 0 first, or
    // the showing of the earlier login would end the wait for the next one at once.
    int shown = 0;
};

// Reports the assets as complete from the first call, so no test depends on the progress of a
// download.
class TLoadedAssets : public marok::authentication::IAssetLoadingState
{
public:
    int loadingState() const override { return ALL_ASSETS_LOADED; }
};

// The fake service lives as long as the suite, while dialogs, uploader, login controller and
// options are new for each test. Stored survey state therefore never carries over between tests,
// but the service's request log may, which is why the tests compare it with a count taken
// beforehand.
class LoginDialogsTest : public marok::gamewindow::test::DialogViewTest
{
protected:
    // The result of start() is kept rather than asserted here, so that SetUp can fail each test
    // with a message of its own.
    static void SetUpTestSuite()
    {
        s_pService = std::make_unique<marok::test::TFakeLoginService>(
            QJsonObject{{"host", "127.0.0.1"}, {"protected_port", 7172}, {"unprotected_port", 7171}});
        s_serviceStarted = s_pService->start();
    }
    static void TearDownTestSuite() { s_pService.reset(); }

    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test's body, so no test runs against
        // a service that is not there.
        ASSERT_TRUE(s_serviceStarted) << "fake login service did not start";
        DialogViewTest::SetUp();
        ASSERT_TRUE(marok::test::installClientTranslation()) << "build the client's translation first";
        showWindow();
        m_pDialogs = std::make_unique<marok::gamewindow::TAuthenticationDialogs>(&engine(), m_pDialogPlaceholder,
                                                                                 m_pOptions);
        m_pUploader = std::make_unique<marok::authentication::TLoginRequestUploader>(
            s_pService->url(), std::make_shared<marok::authentication::TAuthenticationJsonDocumentHelper>(),
            std::make_unique<::shared::TJsonDocumentHttpPostSender>(), m_pClock, m_pOptions.get());
        // Takes the uploader and the dialogs by dereferencing their pointers, so both have to
        // exist by now and have to outlive the controller.
        m_pLogin = std::make_unique<marok::authentication::TAuthenticationProcessController>(
            *m_pOptions, m_premium, m_news, m_selection, *m_pUploader, m_assets, *m_pDialogs, m_pClock);
    }

    void TearDown() override
    {
        // The reverse of the order in SetUp: the controller goes before the uploader and the
        // dialogs it was given, and the dialogs go before the base class takes down its window.
        m_pLogin.reset();
        m_pUploader.reset();
        m_pDialogs.reset();
        DialogViewTest::TearDown();
    }

    // Runs the event loop between checks, which lets network replies and queued signals arrive
    // while the test waits. It returns false when the limit passes, so the caller decides whether
    // that is fatal.
    static bool waitFor(const std::function<bool()>& condition)
    {
        return QTest::qWaitFor(condition, marok::test::waitLimitMilliseconds());
    }

    TTwoFactorEMailCodeEnterTextDialogController& codeDialog() const { return m_pDialogs->eMailCodeDialog(); }
    TSurveyInvitationDialogController& surveyDialog() const { return m_pDialogs->surveyDialog(); }

    // Looks the item up afresh on each call, because the dialog's items go away when it closes and
    // dialogItem() is then null. Keep no pointer from here across a closing, and call it only
    // while the dialog is open.
    QQuickItem* codeItem(const char* objectName) const
    {
        return findItem(codeDialog().dialogItem(), QString::fromLatin1(objectName));
    }
    QQuickItem* surveyItem(const char* objectName) const
    {
        return findItem(surveyDialog().dialogItem(), QString::fromLatin1(objectName));
    }

    // Logs in and waits for the e-mail code dialog.
    void reachCodeDialog(const QString& user)
    {
        // The tests here vary nothing but the user name, so the name selects how the service
        // behaves: "emailcode" permits a new code, "emailcodetoomany" refuses one.
        m_pLogin->loginWithCredentials(user + QStringLiteral("@players.example"), QStringLiteral("x"));
        ASSERT_TRUE(waitFor([this] { return marok::gamewindow::test::dialogShows(codeDialog()); }));
    }
    void reachSurvey()
    {
        // The same test may have reached the character list before; without the reset, that old
        // showing would end the wait below.
        m_selection.shown = 0;
        m_pLogin->loginWithCredentials(QStringLiteral("survey@players.example"), QStringLiteral("correct horse"));
        // Waits for either outcome, so a login that passes the survey by fails right away at the
        // check below instead of using up the whole time limit.
        ASSERT_TRUE(waitFor([this] {
            return marok::gamewindow::test::dialogShows(surveyDialog()) || m_selection.shown > 0;
        }));
        ASSERT_TRUE(marok::gamewindow::test::dialogShows(surveyDialog()));
    }

    inline static std::unique_ptr<marok::test::TFakeLoginService> s_pService;
    inline static bool s_serviceStarted = false;

    // Declared ahead of m_premium and m_news, whose initializers use it: members are initialized
    // in the order of their declaration.
    std::shared_ptr<marok::test::TFakeClock> m_pClock = std::make_shared<marok::test::TFakeClock>(1700000000000);
    // One object shared by the dialogs, the uploader and the login controller. The survey tests
    // put the stored state in here and read back what an answer made of it.
    std::shared_ptr<marok::config::TClientOptions> m_pOptions = std::make_shared<marok::config::TClientOptions>();
    marok::game::TPremiumTimeStorage m_premium{m_pClock};
    marok::news::TNewsStorage m_news{m_pClock};
    TCountingCharacterSelection m_selection;
    TLoadedAssets m_assets;
    std::unique_ptr<marok::gamewindow::TAuthenticationDialogs> m_pDialogs;
    std::unique_ptr<marok::authentication::TLoginRequestUploader> m_pUploader;
    std::unique_ptr<marok::authentication::TAuthenticationProcessController> m_pLogin;
};

TEST_F(LoginDialogsTest, TheCodeIsAskedForTypedAndSentWithTheNextLogin)
{
    reachCodeDialog(QStringLiteral("emailcode"));
    EXPECT_EQ(codeItem("captionText")->property("text").toString(),
              englishText("request_two_factor_email_code_caption"));
    EXPECT_EQ(codeItem("descriptionText")->property("text").toString(),
              englishText("request_two_factor_email_code_text"));
    EXPECT_TRUE(codeItem("newCodeButton")->isVisible()) << "the service allows a new code";
    EXPECT_FALSE(codeItem("additionalInfoText")->isVisible());

    // A new code: the service's answer shows as the note.
    const int requestsBefore = s_pService->requests().size();
    clickItem(codeItem("newCodeButton"));
    ASSERT_TRUE(waitFor([this] { return codeItem("additionalInfoText")->isVisible(); }));
    EXPECT_EQ(codeItem("additionalInfoText")->property("text").toString(),
              englishText("request_two_factor_email_code_new_request_reply_success"));
    // The count taken before the click is the index of the first request after it: with 1 request
    // logged so far, the new one is at index 1.
    EXPECT_EQ(s_pService->requestBody(requestsBefore).value("type").toString(), "emailcoderequest");
    saveScreenshot(QStringLiteral("dialogs"), QStringLiteral("email-code"));

    // At most six characters.
    typeLatin1(QStringLiteral("6543219"));
    // Seven digits were typed; the seventh, the 9, is dropped and the first six stay as they were.
    EXPECT_EQ(codeItem("codeField")->property("text").toString(), QStringLiteral("654321"));
    QTest::keyClick(&window(), Qt::Key_Return);
    ASSERT_TRUE(waitFor([this] { return m_selection.shown > 0; }));
    EXPECT_EQ(codeDialog().dialogItem(), nullptr);
    // The code travels in a further login request, the last one in the log, and not in a request
    // of its own kind as the demand for a new code does.
    EXPECT_EQ(s_pService->requestBody(s_pService->requests().size() - 1).value("emailcode").toString(), "654321");
    EXPECT_TRUE(m_pLogin->isAuthenticated());
}

TEST_F(LoginDialogsTest, AnEmptyCodeOrCancelAbortsTheLogin)
{
    struct TAbortCase
    {
        const char* name;
        const char* button;
    };
    // Both cases run on the same controller, so the second pass also shows that a login can be
    // started again after an abort.
    for (const TAbortCase& abortCase : {TAbortCase{"empty ok", "okButton"}, TAbortCase{"cancel", "cancelButton"}}) {
        reachCodeDialog(QStringLiteral("emailcode"));
        QSignalSpy entered(m_pDialogs.get(), &marok::gamewindow::TAuthenticationDialogs::eMailCodeEntered);
        bool itemsGoneAtAbort = false;
        // The check sits inside the signal's handler because the order matters: the dialog's items
        // must already be gone when the abort is announced. A look after the click could not tell
        // which came first.
        const auto connection = QObject::connect(
            m_pDialogs.get(), &marok::gamewindow::TAuthenticationDialogs::eMailCodeAborted,
            [this, &itemsGoneAtAbort] { itemsGoneAtAbort = codeDialog().dialogItem() == nullptr; });
        const int requestsBefore = s_pService->requests().size();
        clickItem(codeItem(abortCase.button));
        // The handler refers to itemsGoneAtAbort, which ends with this pass of the loop, so it
        // must not stay connected for the next one.
        QObject::disconnect(connection);
        EXPECT_TRUE(itemsGoneAtAbort) << abortCase.name;
        EXPECT_EQ(entered.count(), 0) << abortCase.name;
        EXPECT_TRUE(waitFor([this] { return !m_pLogin->isRunning(); })) << abortCase.name;
        EXPECT_FALSE(m_pLogin->isAuthenticated()) << abortCase.name;
        // An unchanged count means that neither an empty code nor any other request went to the
        // service.
        EXPECT_EQ(s_pService->requests().size(), requestsBefore) << abortCase.name;
        // The text is cleared as well, so nothing of this attempt is left for the next asking.
        EXPECT_TRUE(codeDialog().enteredText().isEmpty()) << abortCase.name;
    }
}

TEST_F(LoginDialogsTest, WithIntOnlyTheFieldTakesDigitsOnly)
{
    // Set on the controller before the dialog opens, so it has to hold for items that are created
    // later.
    codeDialog().setIntOnly(true);
    reachCodeDialog(QStringLiteral("emailcode"));
    typeLatin1(QStringLiteral("1a2-b3"));
    // Of the six typed characters, a, - and b are refused one by one, and the digits around them
    // join up to 123.
    EXPECT_EQ(codeItem("codeField")->property("text").toString(), QStringLiteral("123"));
    QTest::keyClick(&window(), Qt::Key_Escape);
    EXPECT_EQ(codeDialog().dialogItem(), nullptr);
}

TEST_F(LoginDialogsTest, TooManyRequestsHidesTheButtonAndShowsTheNoteUntilTheNextAsking)
{
    reachCodeDialog(QStringLiteral("emailcodetoomany"));
    clickItem(codeItem("newCodeButton"));
    ASSERT_TRUE(waitFor([this] { return codeItem("additionalInfoText")->isVisible(); }));
    EXPECT_EQ(codeItem("additionalInfoText")->property("text").toString(),
              englishText("request_two_factor_email_code_new_request_reply_too_many_requests"));
    EXPECT_FALSE(codeItem("newCodeButton")->isVisible());
    // The controller's own state has to agree with what the view shows, hence the check on both.
    EXPECT_FALSE(codeDialog().buttonVisible());
    saveScreenshot(QStringLiteral("dialogs"), QStringLiteral("email-code-too-many"));

    // A wrong code: the service asks again, and the dialog starts afresh.
    typeLatin1(QStringLiteral("111111"));
    QTest::keyClick(&window(), Qt::Key_Return);
    ASSERT_TRUE(waitFor([this] { return marok::gamewindow::test::dialogShows(codeDialog()); }));
    // The note and the hidden button belong to a single asking: both are back at their starting
    // state, although the same controller serves the second asking.
    EXPECT_FALSE(codeItem("additionalInfoText")->isVisible());
    EXPECT_TRUE(codeItem("newCodeButton")->isVisible());
}

TEST_F(LoginDialogsTest, TheSurveyIsOfferedTwiceAndYesOpensIt)
{
    // The expected date is the very first day of the epoch. In a zone west of UTC, an early hour
    // of that day would read as December 31, 1969.
    marok::test::TScopedTimeZone zone("UTC");
    // An answered earlier survey does not block this one.
    m_pOptions->setSurveyInvitationOptions(marok::config::TSurveyInvitationOptions{30, 2});
    // The stored state is an id and a status. The service offers survey 31, so the status 2 stored
    // for survey 30 does not apply to it.
    reachSurvey();
    EXPECT_EQ(surveyItem("captionText")->property("text").toString(), englishText("survey_invitation_caption"));
    EXPECT_EQ(surveyItem("invitationText")->property("text").toString(), QStringLiteral("Tell us about <b>trading</b>"));
    // The text comes from the service, so its markup must appear literally, tags included, and not
    // be rendered as bold.
    EXPECT_EQ(surveyItem("invitationText")->property("textFormat").toInt(), int(Qt::PlainText));
    EXPECT_EQ(surveyDialog().dateString(), QStringLiteral("January 1, 1970"));
    EXPECT_EQ(surveyItem("untilText")->property("text").toString(),
              englishText("access_survey_from_website_until").arg(QStringLiteral("January 1, 1970")));
    EXPECT_TRUE(surveyItem("askLaterButton")->isVisible());
    saveScreenshot(QStringLiteral("dialogs"), QStringLiteral("survey-invitation"));

    clickItem(surveyItem("askLaterButton"));
    ASSERT_TRUE(waitFor([this] { return m_selection.shown > 0; }));
    // Putting it off stores the new id with status 1, which replaces the entry of survey 30 and
    // takes the button away on the next offer.
    EXPECT_EQ(m_pOptions->getSurveyInvitationOptions(), (marok::config::TSurveyInvitationOptions{31, 1}));
    // Ends the finished login, so that the next one goes through the whole flow again, survey
    // included.
    m_pLogin->stopAuthentication();

    // The second offer cannot be put off again.
    reachSurvey();
    EXPECT_FALSE(surveyItem("askLaterButton")->isVisible());
    QSignalSpy actions(m_pDialogs.get(), &marok::gamewindow::TAuthenticationDialogs::publishGameAction);
    QSignalSpy closed(m_pDialogs.get(), &marok::gamewindow::TAuthenticationDialogs::surveyInvitationClosed);
    // Checks at the moment of the signal that the answer is already stored, so whoever continues
    // the login on it reads status 2 and not the earlier 1.
    QObject::connect(m_pDialogs.get(), &marok::gamewindow::TAuthenticationDialogs::surveyInvitationClosed,
                     [this] { EXPECT_EQ(m_pOptions->getSurveyInvitationOptions().status, 2); });
    clickItem(surveyItem("yesButton"));
    EXPECT_EQ(closed.count(), 1);
    ASSERT_EQ(actions.count(), 1);
    // The spy keeps the argument as a QVariant holding the base pointer. The cast gives null for
    // an action of another type, which the assertion below catches before it is used.
    const auto pAction = std::dynamic_pointer_cast<marok::gameactions::TGameActionOpenSurveyUrl>(
        actions.first().first().value<std::shared_ptr<marok::gameactions::IGameAction>>());
    ASSERT_NE(pAction, nullptr);
    EXPECT_EQ(pAction->getSurveyId(), 31u);
    EXPECT_EQ(pAction->getUrl(), QStringLiteral("tok-31"));
    ASSERT_TRUE(waitFor([this] { return m_selection.shown > 0; }));
    // Counted a second time because the wait ran the event loop, in which a late second signal
    // would have shown up.
    EXPECT_EQ(closed.count(), 1) << "the login advances once";
    m_pLogin->stopAuthentication();

    // Answered: not offered again.
    m_selection.shown = 0;
    // Logs in directly, since reachSurvey would fail when no survey appears.
    m_pLogin->loginWithCredentials(QStringLiteral("survey@players.example"), QStringLiteral("correct horse"));
    ASSERT_TRUE(waitFor([this] { return m_selection.shown > 0; }));
    EXPECT_EQ(surveyDialog().dialogItem(), nullptr);
}

// Escape stands for No. It stores the same state as Yes, {31, 2}, so the survey counts as
// answered; the difference is that no action to open it is published.
TEST_F(LoginDialogsTest, NoAnswersTheSurveyAndTheLoginGoesOn)
{
    reachSurvey();
    QSignalSpy actions(m_pDialogs.get(), &marok::gamewindow::TAuthenticationDialogs::publishGameAction);
    QTest::keyClick(&window(), Qt::Key_Escape);
    ASSERT_TRUE(waitFor([this] { return m_selection.shown > 0; }));
    EXPECT_EQ(actions.count(), 0);
    EXPECT_EQ(m_pOptions->getSurveyInvitationOptions(), (marok::config::TSurveyInvitationOptions{31, 2}));
    EXPECT_EQ(surveyDialog().dialogItem(), nullptr);
}

}  // namespace logindialogs_test
