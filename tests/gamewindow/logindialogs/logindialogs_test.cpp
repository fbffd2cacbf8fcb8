// The e-mail code, survey, due-payment and welcome-back dialogs with their real views, reached through the real login flow
// against the fake login web service: what the player sees, and what each answer does to the
// login and to the stored survey state.
#include "dialogviewfixture.h"

#include "authentication/authenticationjsondocumenthelper.h"
#include "authentication/authenticationprocesscontroller.h"
#include "authentication/loginrequestuploader.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "config/clientoptionsections.h"
#include "fakeloginservice.h"
#include "game/premiumtimestorage.h"
#include "gameactions/websiteactions.h"
#include "gamewindow/charactertrade/charactertradeduepaymentdialogcontroller.h"
#include "gamewindow/charactertrade/duepaymentmodel.h"
#include "gamewindow/logindialogs/authenticationdialogs.h"
#include "gamewindow/logindialogs/returnerrewarddialogcontroller.h"
#include "gamewindow/logindialogs/surveyinvitationdialogcontroller.h"
#include "gamewindow/logindialogs/twofactoremailcodedialogcontroller.h"
#include "main/checkoutpaths.h"
#include "main/fakeclock.h"
#include "main/scopedtimezone.h"
#include "main/testwaits.h"
#include "news/newsstorage.h"
#include "shared/network/jsondocumenthttppostsender.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace logindialogs_test {

using marok::config::EClientOption;
using marok::gamewindow::TCharacterTradeDuePaymentDialogController;
using marok::gamewindow::TDuePaymentModel;
using marok::gamewindow::TReturnerRewardDialogController;
using marok::gamewindow::TSurveyInvitationDialogController;
using marok::gamewindow::TTwoFactorEMailCodeEnterTextDialogController;

// The character list is not under test: it only counts its showings.
class TCountingCharacterSelection : public marok::authentication::ICharacterSelection
{
public:
    // Both this and loginCharacterByName raise the count, so a wait for shown above 0 ends on
    // either call.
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

    // Nothing here sets it back. A test that logs in more than once zeroes it first, or the count
    // of the earlier login would end the next wait at once.
    int shown = 0;
};

// Reports the assets as loaded at every call, so no login in these tests is held up by them.
class TLoadedAssets : public marok::authentication::IAssetLoadingState
{
public:
    int loadingState() const override { return ALL_ASSETS_LOADED; }
};

// Joins the real login controller, uploader and dialogs to one fake web service. Options, clock
// and controllers are new for each test, but the service is shared by the suite, so its list of
// requests may already hold those of earlier tests. Tests therefore count from the size they find,
// not from zero.
class LoginDialogsTest : public marok::gamewindow::test::DialogViewTest
{
protected:
    static void SetUpTestSuite()
    {
        s_pService = std::make_unique<marok::test::TFakeLoginService>(
            QJsonObject{{"host", "127.0.0.1"}, {"protected_port", 7172}, {"unprotected_port", 7171}});
        // Only the result is noted here. Each SetUp asserts on it, so a service that didn't start
        // shows as a clear message in every test.
        s_serviceStarted = s_pService->start();
    }
    static void TearDownTestSuite() { s_pService.reset(); }

    void SetUp() override
    {
        ASSERT_TRUE(s_serviceStarted) << "fake login service did not start";
        DialogViewTest::SetUp();
        ASSERT_TRUE(marok::test::installClientTranslation()) << "build the client's translation first";
        showWindow();
        // Every answer of the fake service carries a due payment; the tests of the other dialogs
        // have the reminder silenced.
        m_pOptions->setIntOption(EClientOption::CharTradePaymentRemindAgain, INT_MAX);
        // The three are built in the order they need each other: the login controller is handed
        // the uploader and the dialogs and so comes last.
        m_pDialogs = std::make_unique<marok::gamewindow::TAuthenticationDialogs>(&engine(), m_pDialogPlaceholder,
                                                                                 m_pOptions, m_pClock);
        // The uploader gets a plain pointer to the options, unlike the dialogs, which share their
        // ownership. The fixture's own shared pointer keeps them alive for as long as the uploader
        // exists.
        m_pUploader = std::make_unique<marok::authentication::TLoginRequestUploader>(
            s_pService->url(), std::make_shared<marok::authentication::TAuthenticationJsonDocumentHelper>(),
            std::make_unique<::shared::TJsonDocumentHttpPostSender>(), m_pClock, m_pOptions.get());
        m_pLogin = std::make_unique<marok::authentication::TAuthenticationProcessController>(
            *m_pOptions, m_premium, m_news, m_selection, *m_pUploader, m_assets, *m_pDialogs, m_pClock);
    }

    void TearDown() override
    {
        // Taken down in the reverse order of use: the login controller was given references to the
        // other two, and the dialogs were built on the engine and placeholder of the base fixture,
        // so they go before its TearDown.
        m_pLogin.reset();
        m_pUploader.reset();
        m_pDialogs.reset();
        DialogViewTest::TearDown();
    }

    // Keeps the event loop running while it waits, so the service's answers and the signals they
    // cause are handled in the meantime. Returns false when the limit passes, which the callers
    // turn into a failure.
    static bool waitFor(const std::function<bool()>& condition)
    {
        return QTest::qWaitFor(condition, marok::test::waitLimitMilliseconds());
    }

    TTwoFactorEMailCodeEnterTextDialogController& codeDialog() const { return m_pDialogs->eMailCodeDialog(); }
    TSurveyInvitationDialogController& surveyDialog() const { return m_pDialogs->surveyDialog(); }
    TCharacterTradeDuePaymentDialogController& duePaymentDialog() const { return m_pDialogs->duePaymentDialog(); }
    TReturnerRewardDialogController& returnerDialog() const { return m_pDialogs->returnerRewardDialog(); }

    // Looks the item up anew on each call. A closed dialog has no item, so a pointer found during
    // one showing must not be used in the next.
    QQuickItem* codeItem(const char* objectName) const
    {
        return findItem(codeDialog().dialogItem(), QString::fromLatin1(objectName));
    }
    QQuickItem* surveyItem(const char* objectName) const
    {
        return findItem(surveyDialog().dialogItem(), QString::fromLatin1(objectName));
    }
    QQuickItem* duePaymentItem(const char* objectName) const
    {
        return findItem(duePaymentDialog().dialogItem(), QString::fromLatin1(objectName));
    }
    QQuickItem* returnerItem(const char* objectName) const
    {
        return findItem(returnerDialog().dialogItem(), QString::fromLatin1(objectName));
    }

    // Logs in and waits for the e-mail code dialog.
    void reachCodeDialog(const QString& user)
    {
        // The name before the at sign selects what the fake service answers: emailcode allows
        // another code, emailcodetoomany refuses it.
        m_pLogin->loginWithCredentials(user + QStringLiteral("@players.example"), QStringLiteral("x"));
        ASSERT_TRUE(waitFor([this] { return marok::gamewindow::test::dialogShows(codeDialog()); }));
    }
    void reachSurvey()
    {
        // Cleared so that a count above 0 can only come from the login started below.
        m_selection.shown = 0;
        m_pLogin->loginWithCredentials(QStringLiteral("survey@players.example"), QStringLiteral("correct horse"));
        // The wait also ends when the character list appears. A survey that isn't offered then
        // fails at the next assertion at once instead of using up the whole limit.
        ASSERT_TRUE(
            waitFor([this] { return marok::gamewindow::test::dialogShows(surveyDialog()) || m_selection.shown > 0; }));
        ASSERT_TRUE(marok::gamewindow::test::dialogShows(surveyDialog()));
    }

    inline static std::unique_ptr<marok::test::TFakeLoginService> s_pService;
    inline static bool s_serviceStarted = false;

    // 1700000000000 milliseconds are the 1700000000 seconds of NOW below. Everything that needs
    // the time shares this object, so moving it in a test moves it for all of them.
    std::shared_ptr<marok::test::TFakeClock> m_pClock = std::make_shared<marok::test::TFakeClock>(1700000000000);
    std::shared_ptr<marok::config::TClientOptions> m_pOptions = std::make_shared<marok::config::TClientOptions>();
    // Members are initialised in the order they are declared, so the clock has to stand above the
    // two storages that take it.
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
    // The list counts from zero, so its size before the click is the index of the next request:
    // with 3 requests before, the new one is number 3.
    EXPECT_EQ(s_pService->requestBody(requestsBefore).value("type").toString(), "emailcoderequest");
    saveScreenshot(QStringLiteral("dialogs"), QStringLiteral("email-code"));

    // At most six characters.
    typeLatin1(QStringLiteral("6543219"));
    // Seven digits were typed and the last, the 9, is dropped.
    EXPECT_EQ(codeItem("codeField")->property("text").toString(), QStringLiteral("654321"));
    QTest::keyClick(&window(), Qt::Key_Return);
    ASSERT_TRUE(waitFor([this] { return m_selection.shown > 0; }));
    EXPECT_EQ(codeDialog().dialogItem(), nullptr);
    // The newest request is the repeated login, which now carries the typed code.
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
    // Ok with nothing typed must end the same way as cancel: reported as aborted, not as an
    // entered code.
    for (const TAbortCase& abortCase : {TAbortCase{"empty ok", "okButton"}, TAbortCase{"cancel", "cancelButton"}}) {
        reachCodeDialog(QStringLiteral("emailcode"));
        QSignalSpy entered(m_pDialogs.get(), &marok::gamewindow::TAuthenticationDialogs::eMailCodeEntered);
        // Becomes true only if the signal arrives and the dialog's item is already gone at that
        // moment, so one flag checks both the signal and the order.
        bool itemsGoneAtAbort = false;
        const auto connection = QObject::connect(
            m_pDialogs.get(), &marok::gamewindow::TAuthenticationDialogs::eMailCodeAborted,
            [this, &itemsGoneAtAbort] { itemsGoneAtAbort = codeDialog().dialogItem() == nullptr; });
        const int requestsBefore = s_pService->requests().size();
        clickItem(codeItem(abortCase.button));
        // The handler refers to a local of this loop round, while the dialogs live on into the
        // next one, so it has to be cut off here.
        QObject::disconnect(connection);
        EXPECT_TRUE(itemsGoneAtAbort) << abortCase.name;
        EXPECT_EQ(entered.count(), 0) << abortCase.name;
        EXPECT_TRUE(waitFor([this] { return !m_pLogin->isRunning(); })) << abortCase.name;
        EXPECT_FALSE(m_pLogin->isAuthenticated()) << abortCase.name;
        // Aborting is settled in the client: the service hears nothing of it.
        EXPECT_EQ(s_pService->requests().size(), requestsBefore) << abortCase.name;
        EXPECT_TRUE(codeDialog().enteredText().isEmpty()) << abortCase.name;
    }
}

TEST_F(LoginDialogsTest, WithIntOnlyTheFieldTakesDigitsOnly)
{
    // Set before the login, so the dialog already opens with the restriction.
    codeDialog().setIntOnly(true);
    reachCodeDialog(QStringLiteral("emailcode"));
    typeLatin1(QStringLiteral("1a2-b3"));
    // The letters and the dash are left out one by one, and the digits around them are kept:
    // 1a2-b3 becomes 123.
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
    // The controller has to agree with the view: the button is gone because its own state says so.
    EXPECT_FALSE(codeDialog().buttonVisible());
    saveScreenshot(QStringLiteral("dialogs"), QStringLiteral("email-code-too-many"));

    // A wrong code: the service asks again, and the dialog starts afresh.
    typeLatin1(QStringLiteral("111111"));
    QTest::keyClick(&window(), Qt::Key_Return);
    ASSERT_TRUE(waitFor([this] { return marok::gamewindow::test::dialogShows(codeDialog()); }));
    // The refusal above had changed both the note and the button, so this shows that a new asking
    // resets them.
    EXPECT_FALSE(codeItem("additionalInfoText")->isVisible());
    EXPECT_TRUE(codeItem("newCodeButton")->isVisible());
}

TEST_F(LoginDialogsTest, TheSurveyIsOfferedTwiceAndYesOpensIt)
{
    // The date is worked out in local time. In a zone west of Greenwich a moment at the start of
    // 1970 would still read as December 31.
    marok::test::TScopedTimeZone zone("UTC");
    // An answered earlier survey does not block this one.
    m_pOptions->setSurveyInvitationOptions(marok::config::TSurveyInvitationOptions{30, 2});
    reachSurvey();
    EXPECT_EQ(surveyItem("captionText")->property("text").toString(), englishText("survey_invitation_caption"));
    // The service's text contains tags, and they must appear as typed: the plain text format
    // checked below keeps them from being read as markup.
    EXPECT_EQ(surveyItem("invitationText")->property("text").toString(),
              QStringLiteral("Tell us about <b>trading</b>"));
    EXPECT_EQ(surveyItem("invitationText")->property("textFormat").toInt(), int(Qt::PlainText));
    EXPECT_EQ(surveyDialog().dateString(), QStringLiteral("January 1, 1970"));
    EXPECT_EQ(surveyItem("untilText")->property("text").toString(),
              englishText("access_survey_from_website_until").arg(QStringLiteral("January 1, 1970")));
    EXPECT_TRUE(surveyItem("askLaterButton")->isVisible());
    saveScreenshot(QStringLiteral("dialogs"), QStringLiteral("survey-invitation"));

    clickItem(surveyItem("askLaterButton"));
    ASSERT_TRUE(waitFor([this] { return m_selection.shown > 0; }));
    // The pair is the survey's id and its status: 1 after it was put off, 2 once it is answered.
    // The entry for survey 30 is replaced, so only one survey is remembered at a time.
    EXPECT_EQ(m_pOptions->getSurveyInvitationOptions(), (marok::config::TSurveyInvitationOptions{31, 1}));
    // Ends this login so that the same controller can start another one.
    m_pLogin->stopAuthentication();

    // The second offer cannot be put off again.
    reachSurvey();
    // The status 1 stored for survey 31 in the first round is what takes the button away.
    EXPECT_FALSE(surveyItem("askLaterButton")->isVisible());
    QSignalSpy actions(m_pDialogs.get(), &marok::gamewindow::TAuthenticationDialogs::publishGameAction);
    QSignalSpy closed(m_pDialogs.get(), &marok::gamewindow::TAuthenticationDialogs::surveyInvitationClosed);
    // The handler runs while the signal is being sent, so the answer must be stored before the
    // dialog reports itself closed.
    QObject::connect(m_pDialogs.get(), &marok::gamewindow::TAuthenticationDialogs::surveyInvitationClosed,
                     [this] { EXPECT_EQ(m_pOptions->getSurveyInvitationOptions().status, 2); });
    clickItem(surveyItem("yesButton"));
    EXPECT_EQ(closed.count(), 1);
    ASSERT_EQ(actions.count(), 1);
    // The first argument of the first signal is a shared pointer to the general action type. The
    // cast gives null for any other kind of action, which the assertion below catches.
    const auto pAction = std::dynamic_pointer_cast<marok::gameactions::TGameActionOpenSurveyUrl>(
        actions.first().first().value<std::shared_ptr<marok::gameactions::IGameAction>>());
    ASSERT_NE(pAction, nullptr);
    EXPECT_EQ(pAction->getSurveyId(), 31u);
    EXPECT_EQ(pAction->getUrl(), QStringLiteral("tok-31"));
    ASSERT_TRUE(waitFor([this] { return m_selection.shown > 0; }));
    // Counted again once the list has appeared, because a second signal sent after the first check
    // would otherwise go unnoticed.
    EXPECT_EQ(closed.count(), 1) << "the login advances once";
    m_pLogin->stopAuthentication();

    // Answered: not offered again.
    m_selection.shown = 0;
    m_pLogin->loginWithCredentials(QStringLiteral("survey@players.example"), QStringLiteral("correct horse"));
    // Only the list ends this wait. If the survey were offered again, the wait would run to its
    // limit and fail.
    ASSERT_TRUE(waitFor([this] { return m_selection.shown > 0; }));
    EXPECT_EQ(surveyDialog().dialogItem(), nullptr);
}

TEST_F(LoginDialogsTest, NoAnswersTheSurveyAndTheLoginGoesOn)
{
    reachSurvey();
    QSignalSpy actions(m_pDialogs.get(), &marok::gamewindow::TAuthenticationDialogs::publishGameAction);
    // Escape counts as a no: the status goes straight to 2, as it does for yes, but no action is
    // published.
    QTest::keyClick(&window(), Qt::Key_Escape);
    ASSERT_TRUE(waitFor([this] { return m_selection.shown > 0; }));
    EXPECT_EQ(actions.count(), 0);
    EXPECT_EQ(m_pOptions->getSurveyInvitationOptions(), (marok::config::TSurveyInvitationOptions{31, 2}));
    EXPECT_EQ(surveyDialog().dialogItem(), nullptr);
}

// The fake clock's time in seconds.
constexpr int NOW = 1700000000;

// One login with a given value in the remind-again option. The stored values are times in seconds,
// with 0 for a reminder that isn't silenced.
struct TReminderCase
{
    const char* name;
    int storedBefore;
    bool shown;
    // How the shown reminder is closed: a click on the check box first when set, then the key,
    // or a click on close for Qt::Key_unknown.
    bool doNotRemind;
    Qt::Key closeKey;
    // What the option holds after the login. A reminder that isn't shown leaves it as it was; one
    // closed without the tick sets it to 0, even if an old time was stored.
    int storedAfter;
};

TEST_F(LoginDialogsTest, TheDuePaymentReminderShowsBeforeTheListAndRemembersDoNotRemind)
{
    // The due date below is written in local time, so the zone must be fixed for it to read as
    // midnight.
    marok::test::TScopedTimeZone zone("UTC");
    // A tick silences the reminder for 86400 seconds, one day, which makes 1700000000 into
    // 1700086400. A stored time of NOW - 1 has just passed, so that reminder shows again and the
    // old value is cleared.
    const TReminderCase cases[] = {
        {"never silenced, close clicked", 0, true, false, Qt::Key_unknown, 0},
        {"do not remind, Return", 0, true, true, Qt::Key_Return, NOW + 86400},
        {"do not remind, close clicked", 0, true, true, Qt::Key_unknown, NOW + 86400},
        {"silenced until later", NOW + 86400, false, false, Qt::Key_unknown, NOW + 86400},
        {"silence over, Escape", NOW - 1, true, false, Qt::Key_Escape, 0},
    };
    for (const TReminderCase& reminderCase : cases) {
        SCOPED_TRACE(reminderCase.name);
        m_pOptions->setIntOption(EClientOption::CharTradePaymentRemindAgain, reminderCase.storedBefore);
        m_selection.shown = 0;
        QSignalSpy closed(m_pDialogs.get(),
                          &marok::gamewindow::TAuthenticationDialogs::characterTradeDuePaymentsClosed);
        m_pLogin->loginWithCredentials(QStringLiteral("player@players.example"), QStringLiteral("correct horse"));
        // Either outcome ends the wait, so the silenced row doesn't have to sit out the limit. The
        // next line then checks which of the two it was.
        ASSERT_TRUE(waitFor(
            [this] { return marok::gamewindow::test::dialogShows(duePaymentDialog()) || m_selection.shown > 0; }));
        ASSERT_EQ(marok::gamewindow::test::dialogShows(duePaymentDialog()), reminderCase.shown);
        if (reminderCase.shown) {
            EXPECT_EQ(m_selection.shown, 0) << "the reminder comes before the list";
            EXPECT_EQ(duePaymentItem("captionText")->property("text").toString(),
                      englishText("chartrade_duepayment_caption"));
            EXPECT_EQ(duePaymentItem("infoText")->property("text").toString(),
                      englishText("chartrade_duepayment_info"));
            // The rows may appear later than the dialog around them, so the first one is waited
            // for before its text is read.
            ASSERT_TRUE(waitFor([this] { return duePaymentItem("paymentText0") != nullptr; }));
            // The entry text has places for the name, the amount and the due date, filled in that
            // order.
            EXPECT_EQ(
                duePaymentItem("paymentText0")->property("text").toString(),
                englishText("chartrade_duepayment_entry")
                    .arg(QStringLiteral("Aldric Vane"), QStringLiteral("250"), QStringLiteral("2030-01-01, 00:00:00")));
            EXPECT_EQ(duePaymentItem("paymentText0")->property("textFormat").toInt(), int(Qt::PlainText));
            EXPECT_EQ(duePaymentItem("doNotRemindCheckBox")->property("text").toString(),
                      englishText("chartrade_duepayment_donotremindagain"));
            if (reminderCase.doNotRemind)
                clickItem(duePaymentItem("doNotRemindCheckBox"));
            // Of the rows that are shown, only the ticked ones end with a stored time, so the
            // picture is taken with the box ticked.
            if (reminderCase.storedAfter != 0)
                saveScreenshot(QStringLiteral("charactertrade"), QStringLiteral("due-payment-reminder"));
            if (reminderCase.closeKey == Qt::Key_unknown)
                clickItem(duePaymentItem("closeButton"));
            else
                QTest::keyClick(&window(), reminderCase.closeKey);
            // Checked without a wait: the dialog must be closed and its item gone by the time the
            // click or key has been handled.
            EXPECT_EQ(closed.count(), 1);
            EXPECT_EQ(duePaymentDialog().dialogItem(), nullptr);
        }
        ASSERT_TRUE(waitFor([this] { return m_selection.shown > 0; }));
        EXPECT_EQ(m_pOptions->getIntOption(EClientOption::CharTradePaymentRemindAgain), reminderCase.storedAfter);
        // A silenced reminder never opened, so it must not report a closing either. For the others
        // the second count would catch a late repeat.
        EXPECT_EQ(closed.count(), reminderCase.shown ? 1 : 0) << "the login advances once";
        m_pLogin->stopAuthentication();
    }
}

// A clock past the option's range would wrap into a time long gone, or far ahead.
TEST_F(LoginDialogsTest, DoNotRemindNearTheEndOfTheOptionsRangeIsHeldAtItsEnd)
{
    // The cast comes before the multiplication because INT_MAX times 1000 doesn't fit an int. The
    // clock then stands at 2147483647 seconds, and one more day would give 2147570047, which the
    // option can't hold.
    m_pClock->setMilliseconds(qint64(INT_MAX) * 1000);
    // Calls the controller directly, with no dialog open. The argument true stands for the ticked
    // box.
    duePaymentDialog().onClosePressed(true);
    EXPECT_EQ(m_pOptions->getIntOption(EClientOption::CharTradePaymentRemindAgain), INT_MAX);
}

TEST_F(LoginDialogsTest, DuePaymentRowsReadWithEnglishSeparatorsAndLocalTime)
{
    marok::test::TScopedTimeZone zone("UTC");
    TDuePaymentModel model;
    // Each entry is a name, an amount and a due time in seconds. The second has zeros, which must
    // be written out as an amount and a date instead of being left blank, and a name with tags,
    // which the model must hand on unchanged.
    model.setEntries({{QStringLiteral("Aldric Vane"), 1234567, 1893456000}, {QStringLiteral("<b>B</b>"), 0, 0}});
    struct TRoleCase
    {
        int row;
        int role;
        QString text;
    };
    // The last row asks for a role the model has no value for and gets a placeholder text, not an
    // empty value.
    for (const TRoleCase& roleCase : {
             TRoleCase{0, TDuePaymentModel::CharacterNameRole, QStringLiteral("Aldric Vane")},
             TRoleCase{0, TDuePaymentModel::DueAmountStringRole, QStringLiteral("1,234,567")},
             TRoleCase{0, TDuePaymentModel::DueDateStringRole, QStringLiteral("2030-01-01, 00:00:00")},
             TRoleCase{1, TDuePaymentModel::CharacterNameRole, QStringLiteral("<b>B</b>")},
             TRoleCase{1, TDuePaymentModel::DueAmountStringRole, QStringLiteral("0")},
             TRoleCase{1, TDuePaymentModel::DueDateStringRole, QStringLiteral("1970-01-01, 00:00:00")},
             TRoleCase{0, Qt::DisplayRole, englishText("dummy_unknown")},
         })
        EXPECT_EQ(model.data(model.index(roleCase.row), roleCase.role).toString(), roleCase.text)
            << roleCase.row << " " << roleCase.role;
    // With two entries the valid rows are 0 and 1. A row past the end gives an invalid value,
    // unlike the unknown role above.
    EXPECT_FALSE(model.data(model.index(2), TDuePaymentModel::CharacterNameRole).isValid());
    // Qt::UserRole is 256, so these are the roles 1 and 3 above it. A view reads the values by
    // these names, so renaming a role or moving it in the enum fails here.
    EXPECT_EQ(model.roleNames().value(257), QByteArray("characterName"));
    EXPECT_EQ(model.roleNames().value(259), QByteArray("dueDateString"));
}

TEST_F(LoginDialogsTest, TheWelcomeBackNoticeShowsAndEachWayToContinueLetsTheLoginGoOn)
{
    // The images must be available before the dialog opens, or the check of the illustration below
    // would find no loaded picture.
    provideDialogImages(marok::test::graphicsResourcesFile());
    struct TContinueCase
    {
        const char* name;
        Qt::Key key;
    };
    for (const TContinueCase& continueCase :
         {TContinueCase{"continue clicked", Qt::Key_unknown}, TContinueCase{"Return", Qt::Key_Return},
          TContinueCase{"Escape", Qt::Key_Escape}}) {
        SCOPED_TRACE(continueCase.name);
        m_selection.shown = 0;
        QSignalSpy closed(m_pDialogs.get(), &marok::gamewindow::TAuthenticationDialogs::returnerRewardClosed);
        m_pLogin->loginWithCredentials(QStringLiteral("oddities@players.example"), QStringLiteral("correct horse"));
        ASSERT_TRUE(waitFor([this] { return marok::gamewindow::test::dialogShows(returnerDialog()); }));
        EXPECT_EQ(returnerItem("captionText")->property("text").toString(),
                  englishText("returner_reward_notification_caption"));
        EXPECT_EQ(returnerItem("dialogText")->property("text").toString(),
                  englishText("returner_reward_notification_text"));
        EXPECT_EQ(returnerItem("continueButton")->property("text").toString(), englishText("continue"));
        // For a Qt Quick image 1 is the status Ready; 0 would mean no source, 2 still loading and
        // 3 an error.
        EXPECT_EQ(returnerItem("illustration")->property("status").toInt(), 1) << "the picture is loaded";
        if (continueCase.key == Qt::Key_unknown) {
            saveScreenshot(QStringLiteral("charactertrade"), QStringLiteral("welcome-back"));
            clickItem(returnerItem("continueButton"));
        } else {
            QTest::keyClick(&window(), continueCase.key);
        }
        EXPECT_EQ(closed.count(), 1);
        EXPECT_EQ(returnerDialog().dialogItem(), nullptr);
        // The same answer invites to a survey: the login went on to it.
        ASSERT_TRUE(
            waitFor([this] { return marok::gamewindow::test::dialogShows(surveyDialog()) || m_selection.shown > 0; }));
        EXPECT_EQ(closed.count(), 1);
        // The login is stopped first, so closing a survey that may still be open has no running
        // login to move on. The next round then starts without a dialog in its way.
        m_pLogin->stopAuthentication();
        surveyDialog().closeDialog();
    }
}

// The code dialog opens in its field; Tab goes once round the field and the buttons it shows,
// each drawing its focus, and Return on the new-code button asks for a new code, not the login.
TEST_F(LoginDialogsTest, TabGoesRoundTheCodeFieldAndTheButtonsItShows)
{
    struct TCodeCase
    {
        const char* name;
        const char* user;
        // The service refuses more codes after the first request, which hides the button.
        bool codesUsedUp;
        // The stops in Tab order, beginning with the one after the code field and ending with the
        // field itself. A hidden button has no place in it.
        QStringList stops;
    };
    const TCodeCase cases[] = {
        {"a new code allowed", "emailcode", false, {"newCodeButton", "okButton", "cancelButton", "codeField"}},
        {"too many requests", "emailcodetoomany", true, {"okButton", "cancelButton", "codeField"}},
    };
    for (const TCodeCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        reachCodeDialog(QString::fromLatin1(testCase.user));
        if (testCase.codesUsedUp) {
            clickItem(codeItem("newCodeButton"));
            ASSERT_TRUE(waitFor([this] { return !codeItem("newCodeButton")->isVisible(); }));
        }
        // The round is counted from the code field, so the focus has to be there first, also after
        // the click that made the new-code button disappear.
        ASSERT_TRUE(waitFor([this] { return codeItem("codeField")->hasActiveFocus(); }));
        expectTabRoundBothWays(testCase.stops);
        if (!testCase.codesUsedUp) {
            const int requestsBefore = s_pService->requests().size();
            // The round has ended in the code field, so one Tab leads to the new-code button.
            QTest::keyClick(&window(), Qt::Key_Tab);
            saveScreenshot(QStringLiteral("dialogs"), QStringLiteral("email-code-new-code-focus"));
            QTest::keyClick(&window(), Qt::Key_Return);
            ASSERT_TRUE(waitFor([this] { return codeItem("additionalInfoText")->isVisible(); }));
            // The next request is one for a code. Had Return been taken as ok, the login would
            // have been aborted for its empty field and the dialog would be gone.
            EXPECT_EQ(s_pService->requestBody(requestsBefore).value("type").toString(), "emailcoderequest");
            EXPECT_TRUE(marok::gamewindow::test::dialogShows(codeDialog()));
        }
        QTest::keyClick(&window(), Qt::Key_Escape);
        // The next round logs in as another user, so the aborted login must have ended first.
        ASSERT_TRUE(waitFor([this] { return !m_pLogin->isRunning(); }));
    }
}

// Tab enters the reminder at its check box and goes round it and close; Space ticks the box, and
// Return then keeps the reminder silent for a day.
TEST_F(LoginDialogsTest, TabGoesRoundTheDuePaymentReminderAndSpaceTicksWhatReturnKeeps)
{
    marok::test::TScopedTimeZone zone("UTC");
    // The fixture silences this reminder with the largest possible time; 0 brings it back for this
    // test.
    m_pOptions->setIntOption(EClientOption::CharTradePaymentRemindAgain, 0);
    m_pLogin->loginWithCredentials(QStringLiteral("player@players.example"), QStringLiteral("correct horse"));
    ASSERT_TRUE(waitFor([this] { return marok::gamewindow::test::dialogShows(duePaymentDialog()); }));
    QTest::keyClick(&window(), Qt::Key_Tab);
    ASSERT_TRUE(duePaymentItem("doNotRemindCheckBox")->hasActiveFocus());
    // Starts and ends at the check box, so the Space below ticks the box and doesn't press close.
    expectTabRoundBothWays({"closeButton", "doNotRemindCheckBox"});
    QTest::keyClick(&window(), Qt::Key_Space);
    EXPECT_TRUE(duePaymentItem("doNotRemindCheckBox")->property("checked").toBool());
    saveScreenshot(QStringLiteral("charactertrade"), QStringLiteral("due-payment-checkbox-focus"));
    // The focus is still on the box, yet Return must close the reminder and leave the tick in
    // place.
    QTest::keyClick(&window(), Qt::Key_Return);
    ASSERT_TRUE(waitFor([this] { return m_selection.shown > 0; }));
    // The fake clock hasn't moved, so the stored time is exactly one day after NOW: 1700086400.
    EXPECT_EQ(m_pOptions->getIntOption(EClientOption::CharTradePaymentRemindAgain), NOW + 86400);
    m_pLogin->stopAuthentication();
}

}  // namespace logindialogs_test
