// The start face of the real game window with its controller, in a window: the texts a player
// must see, the login mask's keys and clicks reaching the controller, the option switches and the
// links publishing their game actions.
#include "gamewindowfixture.h"

#include "config/clientoption.h"
#include "gameactions/optionsactions.h"
#include "gameactions/websiteactions.h"
#include "gamewindow/framework/dialogstackcontroller.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"
#include "main/testwaits.h"

#include <QColor>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

namespace marok::gamewindow::test {

namespace {

using config::EClientOption;

class StartFaceView : public GameWindowTest
{
protected:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        m_pOptions->setBoolOption(EClientOption::ShowEMailAsPlainText, true);
        createController();
        showWindow(QSize(1280, 800));
    }

    void typeInto(const char* objectName, const QString& text)
    {
        clickItem(objectName);
        for (const QChar character : text)
            QTest::keyClick(&window(), character.toLatin1());
    }
};

TEST_F(StartFaceView, ShowsTheLoginMaskHintLiveFiguresAndEventLists)
{
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_pController->onlinePlayerCount() == 12345; },
                                marok::test::waitLimitMilliseconds()));
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_pController->hintAreaTitle() == QStringLiteral("Fishing"); },
                                marok::test::waitLimitMilliseconds()));
    for (const char* id :
         {"journey_onwards_caption", "email_address", "password", "remember_email", "recover_account", "create_account",
          "manage_account", "manage_clients", "mute_anthem", "calendar_caption", "calendar_current_events_caption",
          "calendar_upcoming_events_caption", "info_boosted_creature_caption", "live_info_players_online"})
        EXPECT_NE(textItem(englishText(id)), nullptr) << id;
    EXPECT_NE(textItem(QStringLiteral("Fishing")), nullptr);
    EXPECT_EQ(item("startFace")->isVisible(), true);
    EXPECT_EQ(item("gameFace")->isVisible(), false);
    EXPECT_EQ(item("passwordField")->property("echoMode").toInt(), 2);
    EXPECT_FALSE(item("capsLockWarning")->isVisible());
    saveScreenshot(QStringLiteral("gamewindow"), QStringLiteral("startface"));
}

TEST_F(StartFaceView, ReturnOrTheLoginButtonAsksToLogInWithBothTexts)
{
    QSignalSpy login(m_pController.get(), &TGameWindowController::loginRequested);
    typeInto("emailField", QStringLiteral("knight@example.org"));
    typeInto("passwordField", QStringLiteral("s3cret"));
    QTest::keyClick(&window(), Qt::Key_Return);
    clickItem("loginButton");

    ASSERT_EQ(login.count(), 2);
    for (const auto& arguments : login)
        EXPECT_EQ(arguments, (QVariantList{QStringLiteral("knight@example.org"), QStringLiteral("s3cret")}));
}

// Nothing is sent with a field left empty: the mask says what is missing and keeps the
// keyboard in the empty field.
TEST_F(StartFaceView, AnEmptyFieldIsRefusedByTheMaskWithNothingSent)
{
    QSignalSpy login(m_pController.get(), &TGameWindowController::loginRequested);
    ASSERT_NE(item("loginFieldsMissing"), nullptr);
    struct TCase
    {
        const char* name;
        QString email;
        QString password;
        const char* keptField;
    };
    const TCase cases[] = {
        {"both empty", QString(), QString(), "emailField"},
        {"blank e-mail", QStringLiteral("   "), QStringLiteral("s3cret"), "emailField"},
        {"no password", QStringLiteral("knight@example.org"), QString(), "passwordField"},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        item("emailField")->setProperty("text", testCase.email);
        item("passwordField")->setProperty("text", testCase.password);
        clickItem("loginButton");
        EXPECT_TRUE(item("loginFieldsMissing")->isVisible());
        EXPECT_EQ(window().activeFocusItem(), item(testCase.keptField));
        item("emailField")->forceActiveFocus();
        QTest::keyClick(&window(), Qt::Key_Return);
    }
    EXPECT_EQ(login.count(), 0);
    saveScreenshot(QStringLiteral("gamewindow"), QStringLiteral("startface-fields-missing"));
    // Nor does the controller send one for whoever else asks.
    m_pController->loginPressed(QString(), QString());
    EXPECT_EQ(login.count(), 0);
    typeInto("passwordField", QStringLiteral("s3cret"));
    clickItem("loginButton");
    EXPECT_EQ(login.count(), 1);
    EXPECT_FALSE(item("loginFieldsMissing")->isVisible());
}

// "Connection Lost" over the start screen after a lost link: the faces ask for the keyboard
// again (the start screen shows, a dialog before it closed), yet Return and Escape go to the
// dialog alone; once it closed, Return logs in from the mask again.
TEST_F(StartFaceView, TheOpenDialogKeepsTheKeyboardAndReturnNeverLogsInBeneathIt)
{
    auto pStack = std::make_shared<TDialogStackController>(nullptr);
    dialogStackControllerInstance = pStack;
    QObject::connect(pStack.get(), &TDialogStackController::dialogVisible, m_pController.get(),
                     &TGameWindowController::setDialogShown);
    QSignalSpy login(m_pController.get(), &TGameWindowController::loginRequested);
    typeInto("emailField", QStringLiteral("knight@example.org"));
    typeInto("passwordField", QStringLiteral("s3cret"));

    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(int(key));
        TMessageDialogController dialog(&engine(), m_pController->dialogPlaceholderItem());
        dialog.m_CloseDialogOnButtonClick = true;
        QSignalSpy closed(&dialog, &TMessageDialogController::dialogClosed);
        dialog.showMessage(QStringLiteral("Connection Lost"), QStringLiteral("The link went."), createOkButtons());
        m_pController->showStartScreen();
        m_pController->onRequestBindFocusToChatInput();
        QTest::keyClick(&window(), key);
        EXPECT_EQ(login.count(), 0);
        EXPECT_EQ(closed.count(), 1);
        EXPECT_FALSE(dialog.isDialogOpen());
    }
    EXPECT_EQ(window().activeFocusItem(), item("emailField"));
    QTest::keyClick(&window(), Qt::Key_Return);
    EXPECT_EQ(login.count(), 1);
    dialogStackControllerInstance.reset();
}

TEST_F(StartFaceView, TheCapsLockWarningFollowsTheKeyboardOnEveryKeyRelease)
{
    clickItem("passwordField");
    m_capsLock = true;
    QTest::keyClick(&window(), Qt::Key_CapsLock);
    EXPECT_TRUE(m_pController->isCapsLockActive());
    EXPECT_TRUE(item("capsLockWarning")->isVisible());
    EXPECT_NE(textItem(englishText("caps_lock_on")), nullptr);
    saveScreenshot(QStringLiteral("gamewindow"), QStringLiteral("startface-capslock"));

    m_capsLock = false;
    QTest::keyClick(&window(), Qt::Key_CapsLock);
    EXPECT_FALSE(item("capsLockWarning")->isVisible());
}

TEST_F(StartFaceView, RememberAndShowEmailWriteTheirOptions)
{
    m_pController->setRememberEmail(true);
    m_pOptions->setStringOption(EClientOption::LoginEmailAddress, QStringLiteral("knight@example.org"));
    clickItem("rememberEmailCheckBox");
    EXPECT_FALSE(m_pOptions->getBoolOption(EClientOption::RememberLoginEmail));
    EXPECT_TRUE(m_pOptions->getStringOption(EClientOption::LoginEmailAddress).isEmpty());

    clickItem("rememberEmailCheckBox");
    EXPECT_TRUE(m_pOptions->getBoolOption(EClientOption::RememberLoginEmail));

    clickItem("showEmailCheckBox");
    EXPECT_FALSE(m_pOptions->getBoolOption(EClientOption::ShowEMailAsPlainText));
    EXPECT_EQ(item("emailField")->property("echoMode").toInt(), 2);
}

// From the e-mail field, Tab goes once round the login mask's fields, boxes and buttons, then the
// start face's own buttons, and Shift+Tab back; Space sets a box and Return on the login button
// sends what the fields show.
TEST_F(StartFaceView, TabGoesRoundTheLoginMaskAndSpaceSetsItsBoxes)
{
    m_pController->setRememberEmail(false);
    typeInto("emailField", QStringLiteral("knight@example.org"));
    expectTabRoundBothWays({"passwordField", "rememberEmailCheckBox", "showEmailCheckBox", "loginButton",
                            "recoverAccountButton", "createAccountButton", "manageAccountButton", "manageClientsButton",
                            "muteAnthemButton", "optionsButton", "quitButton", "emailField"});
    QSignalSpy login(m_pController.get(), &TGameWindowController::loginRequested);
    QTest::keyClick(&window(), Qt::Key_Tab);
    for (const QChar character : QStringLiteral("s3cret"))
        QTest::keyClick(&window(), character.toLatin1());
    QTest::keyClick(&window(), Qt::Key_Tab);
    QTest::keyClick(&window(), Qt::Key_Space);
    EXPECT_TRUE(m_pOptions->getBoolOption(EClientOption::RememberLoginEmail));
    saveScreenshot(QStringLiteral("gamewindow"), QStringLiteral("login-mask-checkbox-focus"));
    QTest::keyClick(&window(), Qt::Key_Tab);
    QTest::keyClick(&window(), Qt::Key_Tab);
    QTest::keyClick(&window(), Qt::Key_Return);
    ASSERT_EQ(login.count(), 1);
    EXPECT_EQ(login.first(), (QVariantList{QStringLiteral("knight@example.org"), QStringLiteral("s3cret")}));
}

TEST_F(StartFaceView, MuteFlipsTheAnthemOptionAndItsLabel)
{
    m_pOptions->setBoolOption(EClientOption::SoundAnthemEnabled, true);
    clickItem("muteAnthemButton");
    EXPECT_FALSE(m_pOptions->getBoolOption(EClientOption::SoundAnthemEnabled));
    EXPECT_EQ(item("muteAnthemButton")->property("text").toString(), englishText("unmute_anthem"));
    clickItem("muteAnthemButton");
    EXPECT_TRUE(m_pOptions->getBoolOption(EClientOption::SoundAnthemEnabled));
    EXPECT_EQ(item("muteAnthemButton")->property("text").toString(), englishText("mute_anthem"));
}

TEST_F(StartFaceView, TheLinksPublishTheirActions)
{
    QSignalSpy launcher(m_pController.get(), &TGameWindowController::openLauncherRequested);
    QSignalSpy quit(m_pController.get(), &TGameWindowController::gameExitRequested);
    m_published.clear();
    for (const char* name : {"optionsButton", "manageAccountButton", "recoverAccountButton", "createAccountButton",
                             "brantelLogo", "marokLogo", "calendarArea", "manageClientsButton", "quitButton"})
        clickItem(name);
    m_pController->liveStreamBadgePressed();
    m_pController->videoStreamBadgePressed();
    m_pController->linkClicked(QStringLiteral("https://example.org/guide"));

    EXPECT_EQ(publishedTypes(), (std::vector<int>{81, 177, 182, 176, 178, 175, 85, 184, 185, 188}));
    const auto pOptions = std::dynamic_pointer_cast<gameactions::TGameActionOpenOptionsMenuDialog>(m_published.front());
    ASSERT_NE(pOptions, nullptr);
    EXPECT_EQ(pOptions->getPage(), 0);
    const auto pUrl = std::dynamic_pointer_cast<gameactions::TGameActionOpenUrl>(m_published.back());
    ASSERT_NE(pUrl, nullptr);
    EXPECT_EQ(pUrl->getUrl(), QStringLiteral("https://example.org/guide"));
    EXPECT_EQ(launcher.count(), 1);
    EXPECT_EQ(quit.count(), 1);
}

// The live figures before the service answered, after its answer and after a failed refresh.
class LiveFiguresView : public GameWindowTest
{
protected:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        // The service does not answer at first: the request stays open.
        marok::test::TFakeHttpResponse silent;
        silent.hold = true;
        m_server.setDefaultResponse(silent);
    }

    QString figuresText(const char* objectName) const
    {
        QQuickItem* pRow = item(objectName);
        if (pRow == nullptr)
            return {};
        for (QQuickItem* pChild : pRow->childItems()) {
            if (pChild->metaObject()->indexOfProperty("textFormat") >= 0)
                return pChild->property("text").toString();
        }
        return {};
    }

    QString streamsText(const QString& streams, const QString& viewers) const
    {
        return streams + " " + englishText("live_info_streams") + ", " + viewers + " "
            + englishText("live_info_viewers");
    }

    bool lightIsOn() const { return item("liveLight")->property("color").value<QColor>().alpha() > 0; }

    // Asks again once the cached figures are too old, and waits for the outcome.
    void refreshWith(int status, const QByteArray& body)
    {
        marok::test::TFakeHttpResponse response;
        response.status = status;
        response.body = body;
        m_server.setDefaultResponse(response);
        m_pClock->setMilliseconds(m_pClock->currentTimestampMilliseconds() + 601 * 1000);
        QSignalSpy changed(m_pController.get(), &TGameWindowController::liveInformationChanged);
        m_pController->getLiveInformationRequestUploader().requestUpdate();
        ASSERT_TRUE(changed.wait(marok::test::waitLimitMilliseconds()));
    }
};

TEST_F(LiveFiguresView, FiguresAreUnknownUntilTheServiceAnswersAndAgainAfterAFailedRefresh)
{
    createController();
    showWindow(QSize(1280, 800));
    const QString dash = QStringLiteral("\u2013");
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return m_server.heldRequestCount() > 0; }, marok::test::waitLimitMilliseconds()));
    EXPECT_FALSE(m_pController->liveInformationKnown());
    EXPECT_EQ(item("playersOnline")->property("text").toString(), dash);
    EXPECT_EQ(figuresText("liveStreamFigures"), streamsText(dash, dash));
    EXPECT_EQ(figuresText("videoStreamFigures"), streamsText(dash, dash));
    EXPECT_FALSE(lightIsOn());
    saveScreenshot(QStringLiteral("gamewindow"), QStringLiteral("livefigures-unknown"));

    refreshWith(200, R"({"playersonline": 12345, "livestreams": 3, "livestreamviewer": 40,
                         "videostreams": 2, "videostreamviewer": 17})");
    EXPECT_TRUE(m_pController->liveInformationKnown());
    EXPECT_EQ(item("playersOnline")->property("text").toString(), QLocale().toString(12345.0, 'f', 0));
    EXPECT_EQ(figuresText("liveStreamFigures"), streamsText("3", "40"));
    EXPECT_EQ(figuresText("videoStreamFigures"), streamsText("2", "17"));
    EXPECT_TRUE(lightIsOn());
    saveScreenshot(QStringLiteral("gamewindow"), QStringLiteral("livefigures-known"));

    refreshWith(503, "unavailable");
    EXPECT_FALSE(m_pController->liveInformationKnown());
    EXPECT_EQ(item("playersOnline")->property("text").toString(), dash);
    EXPECT_EQ(figuresText("liveStreamFigures"), streamsText(dash, dash));
    EXPECT_FALSE(lightIsOn());
}

TEST_F(LiveFiguresView, AFigureAPartialAnswerLeavesOutIsNotKnown)
{
    createController();
    showWindow(QSize(1280, 800));
    const QString dash = QStringLiteral("\u2013");
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return m_server.heldRequestCount() > 0; }, marok::test::waitLimitMilliseconds()));

    refreshWith(200, R"({"playersonline": 12345, "livestreams": 3})");
    EXPECT_TRUE(m_pController->liveInformationKnown());
    EXPECT_EQ(item("playersOnline")->property("text").toString(), QLocale().toString(12345.0, 'f', 0));
    EXPECT_EQ(figuresText("liveStreamFigures"), streamsText("3", dash));
    EXPECT_EQ(figuresText("videoStreamFigures"), streamsText(dash, dash));
    saveScreenshot(QStringLiteral("gamewindow"), QStringLiteral("livefigures-partial"));
}

}  // namespace

}  // namespace marok::gamewindow::test
