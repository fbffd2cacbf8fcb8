// The login as the player makes it in the real client: typed into the start face, the reminder
// of due auction payments closed, a character chosen in the list by typing and Return, and the game face after the world entry; or the list
// cancelled, back on the start face. Then the fake world's player walking by the arrow keys.
#include "client/gameclient.h"

#include "appearances/appearancesmanager.h"
#include "appearances/appearancetype.h"
#include "assetkitfiles.h"
#include "authentication/authenticationcollaborators.h"
#include "authentication/authenticationprocesscontroller.h"
#include "clientqmlsetup.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "config/marokconfig.h"
#include "config/marokconfigkeys.h"
#include "creatures/creature.h"
#include "creatures/creaturemovementtween.h"
#include "creatures/creaturestorage.h"
#include "fakeloginserver.h"
#include "fakeloginservice.h"
#include "game/igamesession.h"
#include "gamewindow/mapwindow/mapwindowcontroller.h"
#include "gamewindow/options/optionsmenudialogcontroller.h"
#include "gamewindow/window/gamewindowcontroller.h"
#include "loadedassetsgameclient.h"
#include "main/checkoutpaths.h"
#include "main/fakehttpserver.h"
#include "main/messagecapture.h"
#include "main/quickviewfixture.h"
#include "main/scopedtimezone.h"
#include "main/scopedwebbrowsers.h"
#include "main/testwaits.h"
#include "shared/assets/asset.h"
#include "shared/clock/clockservice.h"
#include "shared/crash/crashhandler.h"
#include "shared/files/filesystemhelper.h"
#include "shared/product/marokfilesystemhelper.h"

#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <sstream>
#include <utility>
#include <vector>

namespace gamesessionroad {
// Defined with the main road's fixture.
void bindRoadHotkey(marok::config::TClientOptions& options, const QString& keys, const QString& actionName);
bool waitForEarlierEventsAndFrame(QQuickWindow& window);
}  // namespace gamesessionroad

namespace startscreenroad_test {

using marok::test::waitLimitMilliseconds;

const QString EMAIL = QStringLiteral("player@players.example");
const QString PASSWORD = QStringLiteral("correct horse");
const QString CHOSEN_CHARACTER = QStringLiteral("Aldric Vane");
const QString SESSION_KEY = QStringLiteral("3f9a2c-session-7d41");

class StartScreenRoadTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { marok::client::test::prepareClientQml(); }

    void SetUp() override
    {
        // The game face draws the world with OpenGL.
        if (qgetenv("MAROK_TEST_SCENEGRAPH") != "gl")
            GTEST_SKIP() << "drawn on a virtual display by the entry client_road.gl";
        ASSERT_TRUE(m_baseDirectory.isValid());
        ASSERT_TRUE(m_userDataDirectory.isValid());
        marok::config::initConfigResources();
        m_pFileSystemHelper = std::make_shared<marok::shared::TMarokFileSystemHelper>(
            QDir(m_baseDirectory.path()), std::make_shared<::shared::TFileSystemHelper>());
        m_pFileSystemHelper->setUserDataDirectory(QDir(m_userDataDirectory.path()));
        // The world's types and the player's outfit come from the kit.
        ASSERT_TRUE(marok::test::assetkit::installKitAssets(m_baseDirectory.path()));
        // The application's own main window, whose title names the character in the world. Its
        // start picture stays away: the graphics resources would lend a tutorial character's
        // login the bundled tutorial.
        QQmlComponent component(&m_engine, QUrl(QStringLiteral("qrc:/qml/clientwindow.qml")));
        m_pWindow.reset(qobject_cast<QQuickWindow*>(component.create()));
        ASSERT_NE(m_pWindow, nullptr) << component.errorString().toStdString();
        m_pPlaceholder = m_pWindow->findChild<QQuickItem*>(QStringLiteral("placeholder"));
        ASSERT_NE(m_pPlaceholder, nullptr);
        m_pWindow->resize(1280, 800);
        m_pWindow->show();
        m_pWindow->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_pWindow.get()));
        ASSERT_TRUE(startRoad());
    }

    void TearDown() override
    {
        m_pClient.reset();
        m_pWindow.reset();
    }

    // What the fake server sends after the login.
    virtual QJsonObject worldEntry() const { return QJsonObject{{"kit_map", true}}; }
    // More lines of the configuration's URLS section, each with its line end.
    virtual QString extraUrlLines() const { return {}; }

    // The fake game server, the login service naming it, and the client on its start face.
    bool startRoad()
    {
        const QString modulus = m_server.makeKeyPair();
        if (modulus.isEmpty()
            || !m_server.start(QJsonObject{
                {"outcome", "success"},
                {"world_entry", worldEntry()},
                {"expect", QJsonObject{{"session_key", SESSION_KEY}, {"character_name", CHOSEN_CHARACTER}}}}))
            return false;
        m_pService = std::make_unique<marok::test::TFakeLoginService>(
            QJsonObject{{"host", "127.0.0.1"},
                        {"protected_port", int(m_server.port("protected"))},
                        {"unprotected_port", int(m_server.port("unprotected"))}});
        if (!m_pService->start() || !QDir(m_userDataDirectory.path()).mkpath(QStringLiteral("conf")))
            return false;
        QFile config(m_userDataDirectory.filePath(QStringLiteral("conf/config.ini")));
        if (!config.open(QIODevice::WriteOnly))
            return false;
        config.write(QStringLiteral("[URLS]\nloginWebService=%1\n%5[%2]\n%3=%4\n")
                         .arg(m_pService->url().toString(), marok::config::NETWORK_SECTION,
                              marok::config::GAMESERVER_LOGIN_PUBLIC_KEY_KEY, modulus, extraUrlLines())
                         .toUtf8());
        config.close();
        auto pConfiguration = std::make_shared<marok::config::TMarokConfig>(m_pFileSystemHelper->loadConfigIni());
        m_pClient = std::make_unique<marok::client::test::TLoadedAssetsGameClient>(
            &m_engine, m_pPlaceholder, m_pFileSystemHelper, m_pOptions, pConfiguration, nullptr);
        m_pClient->setLauncherStarter([](marok::shared::ELauncherMode, const QString&) { return false; });
        m_pClient->start(0);
        m_pClient->onAssetFinishedLoading(
            marok::assets::TAsset(marok::assets::AssetTypeAppearances, QStringLiteral("appearances.dat")), nullptr);
        // The map's types must be known when it arrives.
        return QTest::qWaitFor(
            [this] {
                return m_pClient->hasUserInterface()
                    && m_pClient->getAppearancesManager()->hasAppearanceType(
                        marok::appearances::APPEARANCE_CATEGORY_OBJECTS, 101);
            },
            waitLimitMilliseconds());
    }

    QQuickItem* item(const char* objectName)
    {
        return marok::test::findItemNamed(m_pWindow->contentItem(), QString::fromLatin1(objectName),
                                          [](QQuickItem* pItem) { return pItem->isVisible(); });
    }

    bool waitForItem(const char* objectName)
    {
        return QTest::qWaitFor([this, objectName] { return item(objectName) != nullptr; }, waitLimitMilliseconds());
    }

    void type(const QString& text)
    {
        for (const QChar letter : text)
            QTest::keyClick(m_pWindow.get(), letter.toLatin1());
    }

    // E-mail, Tab, password and Return on the start face.
    bool typeLogin(const QString& email)
    {
        // The start face gives the e-mail field the keyboard by itself.
        QQuickItem* pEmail = item("emailField");
        if (pEmail == nullptr || !QTest::qWaitFor([pEmail] { return pEmail->hasActiveFocus(); }))
            return false;
        type(email);
        QTest::keyClick(m_pWindow.get(), Qt::Key_Tab);
        type(PASSWORD);
        QTest::keyClick(m_pWindow.get(), Qt::Key_Return);
        return true;
    }

    // The fake service reports a due payment with every login: its reminder comes before the
    // list and goes with Return.
    bool closeDuePaymentReminder()
    {
        if (!waitForItem("doNotRemindCheckBox") || item("characterList") != nullptr)
            return false;
        QTest::keyClick(m_pWindow.get(), Qt::Key_Return);
        return true;
    }

    // The login typed and the reminder closed, until the character list shows.
    bool typeLoginOnTheStartFace()
    {
        return typeLogin(EMAIL) && closeDuePaymentReminder() && waitForItem("characterList");
    }

    void clickItem(QQuickItem* pItem)
    {
        QTest::mouseClick(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier,
                          pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint());
    }

    QString gameWindowState() { return m_pClient->getGameWindowController()->gameWindowState(); }

    QTemporaryDir m_baseDirectory;
    QTemporaryDir m_userDataDirectory;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_pWindow;
    QQuickItem* m_pPlaceholder = nullptr;
    std::shared_ptr<marok::shared::TMarokFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<marok::config::TClientOptions> m_pOptions = std::make_shared<marok::config::TClientOptions>();
    marok::test::TFakeLoginGameServer m_server;
    std::unique_ptr<marok::test::TFakeLoginService> m_pService;
    std::unique_ptr<marok::client::test::TLoadedAssetsGameClient> m_pClient;
};

TEST_F(StartScreenRoadTest, OnScreenTypedLoginAndTypedChoiceReachTheWorldAndTheGameFace)
{
    marok::test::TMessageCapture capture;
    ASSERT_TRUE(typeLoginOnTheStartFace());
    ASSERT_TRUE(m_pService->waitForRequests(1));
    EXPECT_EQ(m_pService->requestBody(0).value("email").toString(), EMAIL);
    EXPECT_EQ(m_pService->requestBody(0).value("password").toString(), PASSWORD);
    EXPECT_EQ(capture.messages(QtInfoMsg).filter(QStringLiteral("Screen: character selection")).size(), 1);

    type(QStringLiteral("ald"));
    QTest::keyClick(m_pWindow.get(), Qt::Key_Return);
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return m_pClient->getPrimaryGameSession() != nullptr; }, waitLimitMilliseconds()));
    const auto pSession = m_pClient->getPrimaryGameSession();
    const auto inGame = [this] { return gameWindowState() == marok::gamewindow::TGameWindowController::IN_GAME_STATE; };
    ASSERT_TRUE(QTest::qWaitFor(inGame, waitLimitMilliseconds()));
    // The server checked the login against the chosen character and the session key.
    const QJsonArray logins = m_server.events("login");
    ASSERT_EQ(logins.size(), 1);
    EXPECT_TRUE(logins.at(0).toObject().value("ok").toBool())
        << QJsonDocument(logins.at(0).toObject()).toJson().toStdString();
    EXPECT_EQ(item("characterList"), nullptr);
    EXPECT_EQ(capture.messages(QtInfoMsg).filter(QStringLiteral("Screen: game")).size(), 1);
    for (const QString& line : capture.messages(QtInfoMsg) + capture.messages(QtWarningMsg))
        EXPECT_FALSE(line.contains(PASSWORD)) << line.toStdString();
}

// The start face's options button opens the basic options, or the controls when advanced options
// are shown, and Cancel closes them.
TEST_F(StartScreenRoadTest, OnScreenTheOptionsButtonOpensTheBasicOptionsOrWithAdvancedOptionsTheControls)
{
    using marok::gamewindow::TOptionsMenuDialogController;
    TOptionsMenuDialogController* pOptions = m_pClient->getOptionsMenuDialog();
    ASSERT_NE(pOptions, nullptr);
    ASSERT_TRUE(waitForItem("optionsButton"));
    for (const bool advanced : {false, true}) {
        m_pOptions->setBoolOption(marok::config::EClientOption::OptionsShowAdvanced, advanced);
        clickItem(item("optionsButton"));
        ASSERT_TRUE(QTest::qWaitFor([pOptions] { return pOptions->isDialogOpen(); }, waitLimitMilliseconds()));
        EXPECT_EQ(pOptions->dialogCategory(),
                  advanced ? TOptionsMenuDialogController::Controls : TOptionsMenuDialogController::Basic);
        EXPECT_TRUE(waitForItem(advanced ? "rotateWithCtrlCheckBox" : "allowAllToInspectPlayerCheckBox"));
        const QString directory = marok::test::buildPath(QStringLiteral("tests/screenshots/options"));
        QDir().mkpath(directory);
        m_pWindow->grabWindow().save(directory
                                     + (advanced ? QStringLiteral("/road-start-options-advanced-gl.png")
                                                 : QStringLiteral("/road-start-options-basic-gl.png")));
        clickItem(item("cancelButton"));
        EXPECT_TRUE(QTest::qWaitFor([pOptions] { return !pOptions->isDialogOpen(); }, waitLimitMilliseconds()));
    }
}

TEST_F(StartScreenRoadTest, OnScreenTheDuePaymentReminderShowsBeforeTheListAndClosingItShowsTheList)
{
    marok::test::TScopedTimeZone zone("UTC");
    ASSERT_TRUE(typeLogin(EMAIL));
    ASSERT_TRUE(waitForItem("paymentText0"));
    EXPECT_EQ(item("characterList"), nullptr);
    EXPECT_EQ(item("paymentText0")->property("text").toString(),
              qtTrId("chartrade_duepayment_entry")
                  .arg(QStringLiteral("Aldric Vane"), QStringLiteral("250"), QStringLiteral("2030-01-01, 00:00:00")));
    QTest::keyClick(m_pWindow.get(), Qt::Key_Escape);
    ASSERT_TRUE(waitForItem("characterList"));
    EXPECT_EQ(item("paymentText0"), nullptr);
    EXPECT_EQ(m_pOptions->getIntOption(marok::config::EClientOption::CharTradePaymentRemindAgain), 0);
}

TEST_F(StartScreenRoadTest, OnScreenCancellingTheListEndsTheLoginOnTheStartFace)
{
    ASSERT_TRUE(typeLoginOnTheStartFace());
    const auto pLogin = m_pClient->getAuthenticationProcessController();
    ASSERT_TRUE(pLogin->isRunning());
    QQuickItem* pCancel = item("cancelButton");
    ASSERT_NE(pCancel, nullptr);
    QTest::mouseClick(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier,
                      pCancel->mapToScene(QPointF(pCancel->width() / 2, pCancel->height() / 2)).toPoint());
    EXPECT_TRUE(QTest::qWaitFor([&pLogin] { return !pLogin->isRunning(); }, waitLimitMilliseconds()));
    EXPECT_EQ(item("characterList"), nullptr);
    EXPECT_TRUE(gameWindowState().isEmpty());
    EXPECT_NE(item("emailField"), nullptr);
    EXPECT_EQ(m_server.events("login").size(), 0);
}

// Of the damaged answer's characters one is left, and it still has to do the tutorial: it logs
// in at once, without the list.
TEST_F(StartScreenRoadTest, OnScreenADamagedAnswersSingleTutorialCharacterLogsInWithoutTheList)
{
    ASSERT_TRUE(typeLogin(QStringLiteral("oddities@players.example")));
    // The answer welcomes a returner back, reminds of a due payment and invites to a survey,
    // which the player declines.
    ASSERT_TRUE(waitForItem("continueButton"));
    clickItem(item("continueButton"));
    ASSERT_TRUE(closeDuePaymentReminder());
    ASSERT_TRUE(waitForItem("noButton"));
    clickItem(item("noButton"));
    ASSERT_TRUE(m_server.waitForEvents(QStringLiteral("login"), 1));
    const QJsonObject login = m_server.events(QStringLiteral("login")).at(0).toObject();
    // The server expects another character; all else of the login was right.
    EXPECT_EQ(login.value("problems").toArray(), QJsonArray({"character name"}))
        << QJsonDocument(login).toJson().toStdString();
    EXPECT_EQ(item("characterList"), nullptr);
    // Refused with the world's reason, not a closed connection.
    const auto pReaction = m_pClient->getGameSessionDisconnectReactionController();
    EXPECT_TRUE(QTest::qWaitFor([&] { return pReaction->loginErrorDialog().isDialogOpen(); }, waitLimitMilliseconds()));
    EXPECT_FALSE(pReaction->connectionErrorDialog().isDialogOpen());
}

// The account's page has an address of its own, with a user part that the player is never shown.
class NoWebBrowserRoadTest : public StartScreenRoadTest
{
protected:
    static inline const QString ACCOUNT_PAGE = QStringLiteral(
        "https://accounts.example.invalid/manage?subtopic=account");
    static inline const QString ACCOUNT_PAGE_WITH_USER = QStringLiteral(
        "https://player:hunter2@accounts.example.invalid/manage?subtopic=account");

    QString extraUrlLines() const override
    {
        return QStringLiteral("%1=%2\n").arg(marok::config::ACCESS_ACCOUNT_URL_KEY, ACCOUNT_PAGE_WITH_USER);
    }

    marok::test::TScopedClientTranslation m_translation;
};

// "Manage account" clicked on a machine whose desktop opener finds no web browser, as on one with
// none installed: the message names the page's address for the player to open by hand, and
// neither it nor the log shows the address's user part.
TEST_F(NoWebBrowserRoadTest, OnScreenManageAccountTellsTheAddressOfThePageNoBrowserOpened)
{
    ASSERT_TRUE(m_translation.isLoaded());
    marok::test::TScopedWebBrowsers browsers({{QStringLiteral("xdg-open"), 3}});
    ASSERT_TRUE(browsers.isValid());
    marok::test::TMessageCapture capture;
    ASSERT_TRUE(waitForItem("manageAccountButton"));
    clickItem(item("manageAccountButton"));
    ASSERT_TRUE(waitForItem("messageText")) << "no message tells the page that no browser opened";
    EXPECT_EQ(browsers.arguments(QStringLiteral("xdg-open")), QStringList{ACCOUNT_PAGE_WITH_USER})
        << "the desktop's opener got the page";
    EXPECT_EQ(item("messageText")->property("text").toString(), qtTrId("web_page_not_opened").arg(ACCOUNT_PAGE));
    const QString directory = marok::test::buildPath(QStringLiteral("tests/screenshots/messagedialog"));
    QDir().mkpath(directory);
    m_pWindow->grabWindow().save(directory + QStringLiteral("/road-manage-account-without-browser-gl.png"));
    for (const QString& line : capture.messages(QtInfoMsg) + capture.messages(QtWarningMsg))
        EXPECT_FALSE(line.contains(QStringLiteral("hunter2"))) << line.toStdString();

    clickItem(item("button0"));
    EXPECT_TRUE(QTest::qWaitFor([this] { return item("messageText") == nullptr; }, waitLimitMilliseconds()));
}

// The server ends the live link right after the world entry.
class LinkLostRoadTest : public StartScreenRoadTest
{
protected:
    QJsonObject worldEntry() const override { return QJsonObject{{"kit_map", true}, {"close", true}}; }
};

TEST_F(LinkLostRoadTest, OnScreenALostLinkSwitchesEachScreenOnceAndTheGameScreenNeverComesBack)
{
    marok::test::TMessageCapture capture;
    ASSERT_TRUE(typeLoginOnTheStartFace());
    type(QStringLiteral("ald"));
    QTest::keyClick(m_pWindow.get(), Qt::Key_Return);
    const auto screens = [&capture] { return capture.messages(QtInfoMsg).filter(QStringLiteral("Screen: ")); };
    // Back on the start screen, or at the character list the lost link returns to.
    const auto leftTheGame = [&] {
        const QStringList shown = screens();
        const int game = shown.lastIndexOf(QStringLiteral("Screen: game"));
        return game >= 0 && game + 1 < shown.size();
    };
    ASSERT_TRUE(QTest::qWaitFor(leftTheGame, waitLimitMilliseconds())) << screens().join('\n').toStdString();
    // Whatever the disconnect still delivers must not bring a second switch: it comes through
    // the event loop, and a switch is drawn.
    ASSERT_TRUE(gamesessionroad::waitForEarlierEventsAndFrame(*m_pWindow));
    const QStringList shown = screens();
    EXPECT_EQ(shown.filter(QStringLiteral("Screen: game")).size(), 1) << shown.join('\n').toStdString();
    EXPECT_LE(shown.filter(QStringLiteral("Screen: start")).size(), 1) << shown.join('\n').toStdString();
    EXPECT_FALSE(shown.last() == QStringLiteral("Screen: game")) << shown.join('\n').toStdString();
    EXPECT_NE(gameWindowState(), marok::gamewindow::TGameWindowController::IN_GAME_STATE);
}

// The fake world, which answers a logout by ending the link and takes the character in again,
// and a loopback receiver of the uploaded options.
class SecondLoginRoadTest : public StartScreenRoadTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_translation.isLoaded());
        ASSERT_TRUE(m_statistics.listen());
        m_statistics.setDefaultResponse({200, R"({"errorCode":0})", {}, 0, false});
        StartScreenRoadTest::SetUp();
    }

    QJsonObject worldEntry() const override { return QJsonObject{{"world", true}}; }
    QString extraUrlLines() const override
    {
        return QStringLiteral("fpsHistoryRecipient=%1\n").arg(m_statistics.url(QStringLiteral("/hardware")).toString());
    }

    // The options uploaded so far; the frame-rate history goes to the same receiver.
    int optionsUploads() const
    {
        const QList<marok::test::TFakeHttpRequest>& requests = m_statistics.requests();
        return int(std::count_if(requests.begin(), requests.end(), [](const marok::test::TFakeHttpRequest& request) {
            return QJsonDocument::fromJson(request.body).object().contains(QStringLiteral("config"));
        }));
    }

    // The title's English text, as a player reads it.
    marok::test::TScopedClientTranslation m_translation;
    marok::test::TFakeHttpServer m_statistics;
};

// Every world entry of a run, not only the first, runs the session's connection and login
// handlers: the title names the character, its options are uploaded, the crash report names it
// and the web login's process (with its character list) ends. Between the two the player logs
// out to the character list and cancels it, and logs in on the start face again.
TEST_F(SecondLoginRoadTest, OnScreenEachWorldEntryOfARunNamesTheCharacterAndEndsTheLogin)
{
    // Ctrl+Q logs out, as the built-in presets bind it.
    gamesessionroad::bindRoadHotkey(*m_pOptions, QStringLiteral("Ctrl+Q"), QStringLiteral("Logout"));
    const auto pLogin = m_pClient->getAuthenticationProcessController();
    const auto inGame = [this] { return gameWindowState() == marok::gamewindow::TGameWindowController::IN_GAME_STATE; };
    for (int entry = 1; entry <= 2; ++entry) {
        SCOPED_TRACE(entry);
        if (entry == 1) {
            ASSERT_TRUE(typeLoginOnTheStartFace());
        } else {
            // The start face keeps what the player typed: Return logs in again.
            QQuickItem* pEmail = item("emailField");
            ASSERT_NE(pEmail, nullptr);
            ASSERT_EQ(pEmail->property("text").toString(), EMAIL);
            ASSERT_TRUE(QTest::qWaitFor([pEmail] { return pEmail->hasActiveFocus(); }));
            QTest::keyClick(m_pWindow.get(), Qt::Key_Return);
            ASSERT_TRUE(closeDuePaymentReminder() && waitForItem("characterList"));
        }
        // As a login that asks for option tracking switches it on, before the character is chosen.
        m_pClient->onOptionsTrackingActiveChanged(true);
        type(QStringLiteral("ald"));
        QTest::keyClick(m_pWindow.get(), Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor(inGame, waitLimitMilliseconds()));
        EXPECT_TRUE(QTest::qWaitFor([&] { return m_pWindow->title() == QStringLiteral("Marok - Aldric Vane"); },
                                    waitLimitMilliseconds()))
            << m_pWindow->title().toStdString();
        EXPECT_TRUE(QTest::qWaitFor([&] { return optionsUploads() == entry; }, waitLimitMilliseconds()))
            << optionsUploads() << " options uploads";
        EXPECT_EQ(::shared::TCrashHandler::instance().crashReportData().value("Character"), CHOSEN_CHARACTER);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !pLogin->isRunning(); }, waitLimitMilliseconds()));
        EXPECT_EQ(item("characterList"), nullptr);

        QTest::keyClick(m_pWindow.get(), Qt::Key_Q, Qt::ControlModifier);
        ASSERT_TRUE(waitForItem("characterList")) << "after the logout";
        EXPECT_EQ(m_pWindow->title(), QStringLiteral("Marok"));
        clickItem(item("cancelButton"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !pLogin->isRunning() && item("characterList") == nullptr; },
                                    waitLimitMilliseconds()));
        ASSERT_TRUE(waitForItem("emailField"));
    }
    EXPECT_EQ(m_server.events("login").size(), 2);
}

// The fake world's player, who walks where the arrow keys ask.
class WalkingRoadTest : public StartScreenRoadTest
{
protected:
    QJsonObject worldEntry() const override { return QJsonObject{{"world", true}}; }
};

// Every frame of a step is drawn, with the light off as with it on: the arrow keys walk the
// player a field east and back, and over each step the window swaps a frame at least every
// half of the step, from its start to its end, each showing the player still on the way. How
// many frames a machine draws varies; a picture that stands still for half a step, or shows the
// step over before its time, is the world jumping from field to field.
TEST_F(WalkingRoadTest, OnScreenEveryFrameOfAStepIsDrawnWithTheLightOffAndOn)
{
    ASSERT_TRUE(typeLoginOnTheStartFace());
    type(QStringLiteral("ald"));
    QTest::keyClick(m_pWindow.get(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
            const auto pSession = m_pClient->getPrimaryGameSession();
            return pSession && pSession->getCreatureStorage()->getPlayer()
                && gameWindowState() == marok::gamewindow::TGameWindowController::IN_GAME_STATE;
        },
        waitLimitMilliseconds()));
    const auto pSession = m_pClient->getPrimaryGameSession();
    const auto pPlayer = pSession->getCreatureStorage()->getPlayer();
    const auto pClock = pSession->getClockService();
    // The session's time of each swapped frame and whether it showed the player on the way; the
    // client's scene graph swaps on this thread.
    std::vector<std::pair<qint64, bool>> swaps;
    QObject::connect(
        m_pWindow.get(), &QQuickWindow::frameSwapped, m_pWindow.get(),
        [&] { swaps.emplace_back(pClock->currentTimestampMilliseconds(), pPlayer->isMoving()); }, Qt::DirectConnection);
    // The sheets decode and the face lays itself out over the first frames; the fake world's
    // animated objects go on asking for pictures at their phases.
    const auto* pMap = qobject_cast<marok::gamewindow::TMapWindowController*>(
        m_pClient->getGameWindowController()->mapWindowPaneItem()->property("mapWindowController").value<QObject*>());
    ASSERT_NE(pMap, nullptr);
    m_pOptions->setBoolOption(marok::config::EClientOption::LightEffectsEnabled, false);
    // Nothing but the world asks for frames: the pointer rests away from the map, whose hovered
    // field's marker pulses, and the screen's corner stays where it was after the case.
    m_pOptions->setBoolOption(marok::config::EClientOption::MouseHighlightTarget, false);
    const QPoint pointerBefore = QCursor::pos();
    QCursor::setPos(0, 0);
    const auto restorePointer = qScopeGuard([&] { QCursor::setPos(pointerBefore); });
    static_cast<void>(QTest::qWaitFor(
        [&] {
            const int before = pMap->getNewPictureCount();
            // A measurement period, not a wait: half a second with at most the world's own
            // phases, looked for until it comes.
            QTest::qWait(500);
            return pMap->getNewPictureCount() - before <= 2;
        },
        waitLimitMilliseconds()));

    // Counting a step's frames means something only where the machine draws a frame in a small part
    // of a step: under the sanitizers' software rasterizer one frame takes longer than half a step.
    {
        const std::size_t before = swaps.size();
        QElapsedTimer drawing;
        drawing.start();
        for (int frame = 1; frame <= 4; ++frame) {
            m_pWindow->update();
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return swaps.size() >= before + std::size_t(frame); }, waitLimitMilliseconds()));
        }
        if (drawing.elapsed() / 4 > 75)
            GTEST_SKIP() << "a frame takes " << drawing.elapsed() / 4 << " ms here, a quarter of a step or more";
    }
    struct TCase
    {
        const char* name;
        bool light;
    };
    std::ostringstream table;
    for (const TCase& testCase : {TCase{"light off", false}, TCase{"light on", true}}) {
        SCOPED_TRACE(testCase.name);
        m_pOptions->setBoolOption(marok::config::EClientOption::LightEffectsEnabled, testCase.light);
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Left}) {
            const marok::worldmap::TWorldMapCoordinate from = pPlayer->getPosition();
            ASSERT_FALSE(pPlayer->isMoving());
            QTest::keyPress(m_pWindow.get(), key);
            // The client shows the step before the server confirms it.
            qint64 start = 0;
            qint64 end = 0;
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    start = pPlayer->getMovementTween()->getStartTime();
                    end = pPlayer->getMovementEndTime();
                    return end > start;
                },
                waitLimitMilliseconds()));
            QTest::keyRelease(m_pWindow.get(), key);
            ASSERT_NE(pPlayer->getPosition(), from);
            // A frame after the step's end draws it done.
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return !swaps.empty() && swaps.back().first >= end; }, waitLimitMilliseconds()));
            // The frames of the step, the longest stretch of it that no frame showed, and the frames
            // of its first two thirds that showed it over (a frame is drawn for a time a little
            // ahead, so the last third is left out).
            int frames = 0;
            int framesShowingItOver = 0;
            qint64 previous = start;
            qint64 hole = 0;
            for (const auto& [swap, moving] : swaps) {
                if (swap < start)
                    continue;
                hole = std::max(hole, std::min(swap, end) - previous);
                if (swap >= end)
                    break;
                ++frames;
                if (!moving && swap < end - (end - start) / 3)
                    ++framesShowingItOver;
                previous = swap;
            }
            table << testCase.name << (key == Qt::Key_Right ? ", east" : ", west") << ": " << frames << " frames over "
                  << end - start << " ms, longest without a frame " << hole << " ms, " << framesShowingItOver
                  << " showing it over early\n";
            EXPECT_LE(hole, (end - start) / 2) << table.str();
            EXPECT_EQ(framesShowingItOver, 0) << table.str();
            ASSERT_TRUE(QTest::qWaitFor([&] { return !pPlayer->isMoving(); }, waitLimitMilliseconds()));
        }
    }
    std::cout << table.str();
}

}  // namespace startscreenroad_test
