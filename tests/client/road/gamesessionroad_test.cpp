// The main road through the real game client against the loopback fakes: the web login, the
// character choice, the live session with its world entry, a game action to the server, pings,
// and the session's end back to the character list.
#include "client/fpstracking.h"
#include "client/gameclient.h"
#include "client/tutorialcatalogentry.h"

#include "appearances/appearancesmanager.h"
#include "appearances/appearancetype.h"
#include "assetkitfiles.h"
#include "authentication/authenticationcollaborators.h"
#include "authentication/authenticationprocesscontroller.h"
#include "chat/chatgameactions.h"
#include "clientqmlsetup.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "config/hotkeyset.h"
#include "config/marokconfig.h"
#include "config/marokconfigkeys.h"
#include "container/containerstorage.h"
#include "container/inventorycontainer.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/itemtrackingstorage.h"
#include "fakeloginserver.h"
#include "fakeloginservice.h"
#include "game/characterconfigurationmanager.h"
#include "game/gameactionrouter.h"
#include "game/gameservergamesession.h"
#include "game/gamesessionmetainfo.h"
#include "game/igamesession.h"
#include "game/playerdata.h"
#include "game/sessiondumpgamesession.h"
#include "game/tutorialsessiondumpgamesession.h"
#include "gameactions/chatactions.h"
#include "gameactions/combatactions.h"
#include "gameactions/contextmenuactions.h"
#include "gameactions/creatureactions.h"
#include "gameactions/gameactioncontext.h"
#include "gameactions/interfaceactions.h"
#include "gameactions/marketactions.h"
#include "gameactions/movementactions.h"
#include "gameactions/objectactions.h"
#include "gameactions/optionsactions.h"
#include "gameactions/sessionactions.h"
#include "gameactions/socialactions.h"
#include "gameactions/stashactions.h"
#include "gameactions/tutorialactions.h"
#include "gamewindow/actionbars/actionbarcontroller.h"
#include "gamewindow/actionbars/actionbarmanager.h"
#include "gamewindow/chat/chatcontroller.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/cyclopedia/cyclopediadialogcontroller.h"
#include "gamewindow/cyclopedia/iteminfodialogcontroller.h"
#include "gamewindow/cyclopedia/monsterdialogcontroller.h"
#include "gamewindow/cyclopediamap/cyclopediamapdialogcontroller.h"
#include "gamewindow/dialogs/editvipdialogcontroller.h"
#include "gamewindow/dialogs/genericentertextdialogcontroller.h"
#include "gamewindow/disconnectreaction/gamesessiondisconnectreactioncontroller.h"
#include "gamewindow/lenshelp/lenshelpmanager.h"
#include "gamewindow/mapwindow/mapwindowcontroller.h"
#include "gamewindow/mapwindow/worldmapquickitem.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"
#include "gamewindow/framework/mousecursorcontroller.h"
#include "gamewindow/options/optionsmenudialogcontroller.h"
#include "gamewindow/social/socialdialogcontroller.h"
#include "gamewindow/store/storeandresourcebalancehelpercontroller.h"
#include "gamewindow/targetselection/targetselectioncontroller.h"
#include "gamewindow/tutorial/tutorialhintdialogcontroller.h"
#include "gamewindow/tutorial/tutorialoverlaycontroller.h"
#include "gamewindow/tutorial/tutorialpart.h"
#include "gamewindow/waitdialog/waitdialogcontroller.h"
#include "gamewindow/widgets/sidebarwidgettype.h"
#include "gamewindow/vip/vipwidgetcontroller.h"
#include "gamewindow/window/gamewindowcontroller.h"
#include "imbuingserverbodies.h"
#include "input/eventfiltermanager.h"
#include "input/hotkeyactiontable.h"
#include "input/mouseinputmapper.h"
#include "input/playermovementintent.h"
#include "loadedassetsgameclient.h"
#include "main/casenames.h"
#include "main/checkoutpaths.h"
#include "main/fakeclock.h"
#include "main/fakehttpserver.h"
#include "main/quickviewfixture.h"
#include "main/testsupport.h"
#include "main/testwaits.h"
#include "network/connectiontypes.h"
#include "preyserverbodies.h"
#include "qmlcomponents/itemtreesearch.h"
#include "qmlcomponents/registerqmltypes.h"
#include "qmlcomponents/soundhelperservice.h"
#include "qmlcomponents/tutorialmarkerquickitem.h"
#include "renderer/worldmapcamera.h"
#include "renderer/worldmaprenderprovider.h"
#include "sessiondump/sessiondumpplayer.h"
#include "sessiondumpfixtures.h"
#include "shared/clock/clockservice.h"
#include "shared/crash/crashhandler.h"
#include "shared/files/filesystemhelper.h"
#include "shared/logging/fpsdropslogger.h"
#include "shared/product/marokfilesystemhelper.h"
#include "sound/gameactionsoundtrigger.h"
#include "sound/soundcontroller.h"
#include "sound/soundplayermanager.h"
#include "storecatalogue.h"
#include "tradebodies.h"
#include "worldmap/lightmap.h"
#include "worldmap/worldmapstorage.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QLocale>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QResource>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

// Defined with the map tests below.
bool showMapSizedWindow(QQuickWindow& window, QQuickItem& placeholder);

namespace {

using marok::game::IGameSession;
using marok::test::waitLimitMilliseconds;

const QString CHARACTER_NAME = QStringLiteral("Aldric Vane");
const QString WORLD_NAME = QStringLiteral("Loopworld");
// The fake login service's character whose entry asks for the tutorial.
const QString TUTORIAL_CHARACTER_NAME = QStringLiteral("Brina Holt");
const QString SESSION_KEY = QStringLiteral("3f9a2c-session-7d41");
const QStringList CHARACTER_REPORT_FIELDS = {"Character", "Server", "Position", "UnprotectedWorldAddress",
                                             "ProtectedWorldAddress"};

// The character list: it keeps what the login service sent and chooses the one character.
class TChoosingCharacterSelection : public marok::authentication::ICharacterSelection
{
    Q_OBJECT

public:
    void show() override { ++shown; }
    void close() override { }
    void setLastSelectedCharacterName(const QString&) override { }
    void loginCharacterByName(const QString&) override { }
    void clearTutorialFlag(const QString&) override { }
    void setAccountPremiumStatus(int, quint32) override { }
    void setCharacters(const marok::authentication::TCharacterList& characters,
                       const marok::authentication::TWorldList& worlds,
                       const marok::authentication::TPlaySessionData&) override
    {
        m_characters = characters;
        m_worlds = worlds;
    }
    void setAccountStatus(int) override { }
    QList<marok::authentication::TCharacterLoginData> characterLoginQueue() const override
    {
        QList<marok::authentication::TCharacterLoginData> queue;
        for (const auto& character : m_characters) {
            if (chosen.contains(character.name))
                queue << marok::authentication::makeCharacterLoginData(character, m_worlds);
        }
        return queue;
    }

    bool hasCharacters() const { return !m_characters.isEmpty(); }
    void choose(const QStringList& names)
    {
        chosen = names;
        Q_EMIT requestCharacterLogin(characterLoginQueue().value(0));
    }

    int shown = 0;
    QStringList chosen;

private:
    marok::authentication::TCharacterList m_characters;
    marok::authentication::TWorldList m_worlds;
};

// The product's files, with the tutorial catalogue the test gives.
class TTutorialCatalogFileSystemHelper : public marok::shared::TMarokFileSystemHelper
{
public:
    using TMarokFileSystemHelper::TMarokFileSystemHelper;

    QJsonDocument readTutorialCatalog() const override { return tutorialCatalog; }

    QJsonDocument tutorialCatalog{QJsonObject{}};
};

// The tutorial-mode switches (222) and finished target selections (79) a router published.
class TTutorialModeConsumer : public QObject
{
    Q_OBJECT

public:
    std::vector<quint32> tutorialModes;
    int finishedTargetSelections = 0;

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
    {
        if (const auto pMode = std::dynamic_pointer_cast<marok::gameactions::TGameActionChangeTutorialModeEnabled>(
                pGameAction))
            tutorialModes.push_back(pMode->getEnabled());
        if (pGameAction->getType()
            == marok::gamewindow::TTargetSelectionController::TARGET_SELECTION_FINISHED_ACTION_TYPE_ID)
            ++finishedTargetSelections;
    }
};

// The login dialogs: the ones after the web login are closed at once, as a player would.
class TQuietAuthenticationDialogs : public marok::authentication::IAuthenticationDialogs
{
    Q_OBJECT

public:
    void showMessage(const QString&, const QString&, EMessageButtons) override { }
    void closeMessage() override { }
    void showTwoFactorTokenInput(const QString&) override { }
    void closeTwoFactorTokenInput() override { }
    QString twoFactorTokenText() const override { return {}; }
    void showEMailCodeInput(const QString&, bool) override { }
    void setEMailCodeResendButtonVisible(bool) override { }
    void showEMailCodeAdditionalInfo(const QString&) override { }
    QString eMailCodeText() const override { return {}; }
    void showReturnerReward() override { closeLater(&IAuthenticationDialogs::returnerRewardClosed); }
    void showEmergencyMessage() override { closeLater(&IAuthenticationDialogs::emergencyMessageClosed); }
    void showCharacterTradeDuePayments(const marok::authentication::TCharacterTradeDuePayments&) override
    {
        closeLater(&IAuthenticationDialogs::characterTradeDuePaymentsClosed);
    }
    void showSurveyInvitation(const marok::authentication::TSurveyInvitationData&, bool) override
    {
        closeLater(&IAuthenticationDialogs::surveyInvitationClosed);
    }

private:
    void closeLater(void (IAuthenticationDialogs::*pClosed)())
    {
        QTimer::singleShot(0, this, [this, pClosed] { Q_EMIT(this->*pClosed)(); });
    }
};

// A subscriber of a router: the actions it received.
class TRecordingConsumer : public QObject
{
    Q_OBJECT

public:
    int received = 0;

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction>) { ++received; }
};

using TRoadGameClient = marok::client::test::TLoadedAssetsGameClient;

QQuickItem* findRoadItem(QQuickItem* pRoot, const QString& objectName);

class GameSessionRoadTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { marok::client::test::prepareClientQml(); }

    void SetUp() override
    {
        ASSERT_TRUE(m_baseDirectory.isValid());
        ASSERT_TRUE(m_userDataDirectory.isValid());
        marok::config::initConfigResources();
        m_pFileSystemHelper = std::make_shared<TTutorialCatalogFileSystemHelper>(
            QDir(m_baseDirectory.path()), std::make_shared<::shared::TFileSystemHelper>());
        m_pFileSystemHelper->setUserDataDirectory(QDir(m_userDataDirectory.path()));
        m_pPlaceholder = new QQuickItem(m_window.contentItem());
        // As the client after loading options without hotkey sets: the preset sets, the default
        // one current, each with the global shortcuts (Space attacks the next target).
        m_pOptions->mergeDefaultGlobalShortcuts();
    }

    void TearDown() override
    {
        m_pClient.reset();
        // The resources are the process's: a test that loaded them must not lend later tests
        // the bundled tutorial, which turns a tutorial character's login into a playback.
        if (m_graphicsResourcesRegistered)
            QResource::unregisterResource(marok::test::graphicsResourcesFile());
    }

    // The graphics resource file, as the client registers it at start, for this test only (once:
    // the tear-down unregisters it once).
    bool registerGraphicsResources()
    {
        if (m_graphicsResourcesRegistered)
            return true;
        m_graphicsResourcesRegistered = QResource::registerResource(marok::test::graphicsResourcesFile());
        return m_graphicsResourcesRegistered;
    }

    // The fake game server with `worldEntry`, the login service naming it, and a client whose
    // configuration names both, with its user interface started.
    bool startRoad(const QJsonObject& worldEntry, const QString& outcome = QStringLiteral("success"),
                   const QString& expectedCharacter = CHARACTER_NAME)
    {
        const QString modulus = m_server.makeKeyPair();
        if (modulus.isEmpty()
            || !m_server.start(QJsonObject{
                {"outcome", outcome},
                {"text", m_loginErrorText},
                {"world_entry", worldEntry},
                {"answers", m_serverAnswers},
                {"scripted_bodies", m_serverScriptedBodies},
                {"tournament_type", m_serverTournamentType},
                {"expect", QJsonObject{{"session_key", SESSION_KEY}, {"character_name", expectedCharacter}}}}))
            return false;
        m_pService = std::make_unique<marok::test::TFakeLoginService>(QJsonObject{
            {"host", "127.0.0.1"},
            {"protected_port", int(m_gamePortOverride != 0 ? m_gamePortOverride : m_server.port("protected"))},
            {"unprotected_port", int(m_gamePortOverride != 0 ? m_gamePortOverride : m_server.port("unprotected"))}});
        if (!m_pService->start() || !QDir(m_userDataDirectory.path()).mkpath(QStringLiteral("conf")))
            return false;
        QFile config(m_userDataDirectory.filePath(QStringLiteral("conf/config.ini")));
        if (!config.open(QIODevice::WriteOnly))
            return false;
        config.write(QStringLiteral("[URLS]\nloginWebService=%1\n%5[%2]\n%3=%4\n%6")
                         .arg(m_pService->url().toString(), marok::config::NETWORK_SECTION,
                              marok::config::GAMESERVER_LOGIN_PUBLIC_KEY_KEY, modulus, m_extraUrlLines,
                              m_extraNetworkLines)
                         .toUtf8());
        config.close();

        auto pConfiguration = std::make_shared<marok::config::TMarokConfig>(m_pFileSystemHelper->loadConfigIni());
        m_pClient = std::make_unique<TRoadGameClient>(&m_engine, m_pPlaceholder, m_pFileSystemHelper, m_pOptions,
                                                      pConfiguration, nullptr);
        m_pClient->setAuthenticationUserInterface({m_pCharacterSelection, m_pDialogs});
        m_pClient->setLauncherStarter([](marok::shared::ELauncherMode, const QString&) { return false; });
        if (m_pClock)
            m_pClient->setClock(m_pClock);
        // As `--tutorial` asks the client to.
        if (!m_tutorialCatalogToPlay.isEmpty())
            m_pClient->setTutorialCatalogToPlay(m_tutorialCatalogToPlay);
        m_pClient->start(0);
        m_pClient->onAssetFinishedLoading(
            marok::assets::TAsset(marok::assets::AssetTypeAppearances, QStringLiteral("appearances.dat")), nullptr);
        return QTest::qWaitFor([this] { return m_pClient->hasUserInterface(); }, waitLimitMilliseconds());
    }

    // The web login, until the character list has the account's characters.
    bool loginOnTheWeb()
    {
        m_pClient->onRequestLoginWithCredentials(QStringLiteral("player@players.example"),
                                                 QStringLiteral("correct horse"));
        return QTest::qWaitFor([this] { return m_pCharacterSelection->hasCharacters(); }, waitLimitMilliseconds());
    }

    // The web login and the choice of one character; true once the client has asked for the
    // game-server login.
    bool loginAndChoose(const QString& name)
    {
        QSignalSpy gameLogin(m_pClient->getAuthenticationProcessController().get(),
                             &marok::authentication::TAuthenticationProcessController::requestCharacterGameserverLogin);
        if (!loginOnTheWeb())
            return false;
        m_pCharacterSelection->choose({name});
        return gameLogin.count() > 0 || gameLogin.wait(waitLimitMilliseconds());
    }

    // After startRoad on `clock`: logs the character in, waits for the session's `ready` signal,
    // then moves the clock on a second at a time until the ping warning counts. The session, or
    // null when any of it does not come.
    std::shared_ptr<IGameSession> playUntilThePingWarning(marok::test::TFakeClock& clock, void (IGameSession::*ready)())
    {
        if (!loginAndChoose(CHARACTER_NAME)
            || !QTest::qWaitFor([this] { return m_pClient->getPrimaryGameSession() != nullptr; },
                                waitLimitMilliseconds()))
            return nullptr;
        std::shared_ptr<IGameSession> pSession = m_pClient->getPrimaryGameSession();
        QSignalSpy readySpy(pSession.get(), ready);
        marok::gamewindow::TWaitDialogController& warning =
            m_pClient->getGameSessionDisconnectReactionController()->pingTimeoutWaitDialog();
        const bool warned = (readySpy.count() > 0 || readySpy.wait(waitLimitMilliseconds()))
            && QTest::qWaitFor(
                                [&] {
                                    clock.advanceMilliseconds(1000);
                                    return warning.isCounting();
                                },
                                waitLimitMilliseconds());
        return warned ? pSession : nullptr;
    }

    // After startRoad: logs the character in and waits until its session's login ramp-up ended.
    bool enterWorld()
    {
        if (!loginAndChoose(CHARACTER_NAME)
            || !QTest::qWaitFor([this] { return m_pClient->getPrimaryGameSession() != nullptr; },
                                waitLimitMilliseconds()))
            return false;
        QSignalSpy rampUpFinished(m_pClient->getPrimaryGameSession().get(), &IGameSession::loginRampUpFinished);
        return rampUpFinished.wait(waitLimitMilliseconds());
    }

    // The sessions the client's currentGamesessionDisconnected carried, in order.
    const std::vector<std::shared_ptr<IGameSession>>& recordEndedSessions()
    {
        QObject::connect(m_pClient.get(), &marok::client::TGameClient::currentGamesessionDisconnected, m_pClient.get(),
                         [this](std::shared_ptr<IGameSession> pSession) { m_endedSessions.push_back(pSession); });
        return m_endedSessions;
    }

    // Publishes the start of the session-dump kit's dump `name` as a plain playback; the
    // primary session it made, if it is a playback.
    // The tutorial's session once it is the primary one; null when it does not come.
    std::shared_ptr<marok::game::TTutorialSessiondumpGameSession> waitForTutorialSession()
    {
        std::shared_ptr<marok::game::TTutorialSessiondumpGameSession> pSession;
        static_cast<void>(QTest::qWaitFor(
            [&] {
                pSession = std::dynamic_pointer_cast<marok::game::TTutorialSessiondumpGameSession>(
                    m_pClient->getPrimaryGameSession());
                return pSession != nullptr;
            },
            waitLimitMilliseconds()));
        return pSession;
    }

    std::shared_ptr<marok::game::TSessiondumpGameSession> playKitDump(const QString& name)
    {
        marok::gameactions::TGameActionSessiondumpStart::TEntry entry;
        entry.sessiondumpUrl = QUrl::fromLocalFile(marok::test::sessiondumpFixturePath(name));
        m_pClient->getGameActionRouter()->handleGameAction(
            std::make_shared<marok::gameactions::TGameActionSessiondumpStart>(
                entry, marok::gameactions::TGameActionSessiondumpStart::SESSIONDUMP));
        return std::dynamic_pointer_cast<marok::game::TSessiondumpGameSession>(m_pClient->getPrimaryGameSession());
    }

    // `worldEntry` is the fake server's world entry: the kit's map unless another is given.
    bool enterKitWorldOnScreen(const QJsonObject& worldEntry = QJsonObject{{"kit_map", true}});
    // The "mapWindow" item once the game face shows it (input goes to the face from then on);
    // null when it did not come.
    QQuickItem* waitForShownMapWindow();
    // The kit's world with the player standing in it, shown, the hover marker off; the map window's
    // controller, null when it did not get there.
    const marok::gamewindow::TMapWindowController* enterPlayerWorldOnScreen();

    // The translated client on a map-sized window, in the world with its own creature; for the
    // on-screen tests of the sidebar widgets.
    bool enterWorldOnScreen()
    {
        return marok::test::installClientTranslation() && registerGraphicsResources()
            && showMapSizedWindow(m_window, *m_pPlaceholder) && startRoad(QJsonObject{{"player_creature", true}})
            && enterWorld();
    }

    // Clicks the button bar's button and waits for the widget's item; null when it does not come.
    QQuickItem* openWidgetByButton(QQuickItem* pButton, const QString& widgetName)
    {
        QQuickItem* pWidget = nullptr;
        if (pButton == nullptr || !QMetaObject::invokeMethod(pButton, "clicked"))
            return nullptr;
        static_cast<void>(QTest::qWaitFor(
            [&] { return (pWidget = findRoadItem(m_window.contentItem(), widgetName)) != nullptr; },
            waitLimitMilliseconds()));
        return pWidget;
    }

    // Runs the hotkey action of that name twice: the widget's item comes, then goes again.
    void expectHotkeyTogglesWidget(const QString& actionName, const QString& widgetName)
    {
        for (const bool open : {true, false}) {
            m_pClient->getGameActionRouter()->handleGameAction(marok::input::hotkeyActionTable().at(actionName));
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return (findRoadItem(m_window.contentItem(), widgetName) != nullptr) == open; },
                                waitLimitMilliseconds()))
                << widgetName.toStdString() << (open ? " did not open" : " did not close");
        }
    }

    // The first body after the first `before` ones that starts with the opcode; empty when none
    // came in time.
    QString sentAfter(int before, const QString& opcode)
    {
        QString found;
        static_cast<void>(QTest::qWaitFor(
            [&] {
                const QStringList bodies = frameBodies();
                for (int index = before; index < bodies.size() && found.isEmpty(); ++index)
                    if (bodies[index].startsWith(opcode))
                        found = bodies[index];
                return !found.isEmpty();
            },
            waitLimitMilliseconds()));
        return found;
    }

    // The controller of a panel of the game window, once its item is there; null when it does not come.
    QObject* panelController(const char* panel)
    {
        QQuickItem* pPanel = nullptr;
        static_cast<void>(QTest::qWaitFor(
            [&] { return (pPanel = findRoadItem(m_window.contentItem(), QString::fromLatin1(panel))) != nullptr; },
            waitLimitMilliseconds()));
        return pPanel != nullptr ? pPanel->property("panelController").value<QObject*>() : nullptr;
    }

    QStringList frameBodies() { return m_server.frameBodies(); }

    bool m_graphicsResourcesRegistered = false;
    QTemporaryDir m_baseDirectory;
    QTemporaryDir m_userDataDirectory;
    QQmlEngine m_engine;
    QQuickWindow m_window;
    QQuickItem* m_pPlaceholder = nullptr;
    std::shared_ptr<TTutorialCatalogFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<marok::config::TClientOptions> m_pOptions = std::make_shared<marok::config::TClientOptions>();
    std::shared_ptr<TChoosingCharacterSelection> m_pCharacterSelection =
        std::make_shared<TChoosingCharacterSelection>();
    std::shared_ptr<TQuietAuthenticationDialogs> m_pDialogs = std::make_shared<TQuietAuthenticationDialogs>();
    marok::test::TFakeLoginGameServer m_server;
    std::unique_ptr<marok::test::TFakeLoginService> m_pService;
    std::unique_ptr<TRoadGameClient> m_pClient;
    std::vector<std::shared_ptr<IGameSession>> m_endedSessions;
    // More lines of the URLS section, each with its line end.
    QString m_extraUrlLines;
    QString m_extraNetworkLines;
    // The tutorial catalogue the client plays as it starts, as `--tutorial` names it.
    QUrl m_tutorialCatalogToPlay;
    // The world tournament type the server's LoginSuccess names (0 none, 1 regular).
    int m_serverTournamentType = 0;
    // Before startRoad: the server's text of a login error, a wait or an advice.
    QString m_loginErrorText = QStringLiteral("Your character is not allowed here.");
    // Before startRoad: the server's answers to client bodies ({"on", "bodies"} each).
    QJsonArray m_serverAnswers;
    // Before startRoad: the bodies the server sends right after the login, one packet each.
    QJsonArray m_serverScriptedBodies;
    // Before startRoad: the game port the login service names instead of the fake server's.
    quint16 m_gamePortOverride = 0;
    // The client's clock when set before startRoad; a real one otherwise.
    std::shared_ptr<::shared::IClockService> m_pClock;
};

}  // namespace

TEST_F(GameSessionRoadTest, FromTheWebLoginThroughTheWorldAndBackToTheCharacterList)
{
    ASSERT_TRUE(startRoad(QJsonObject{}));
    const auto& ended = recordEndedSessions();
    ASSERT_TRUE(loginAndChoose(CHARACTER_NAME));

    // One turn after the connecting dialog, the live session is the primary one.
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return m_pClient->getPrimaryGameSession() != nullptr; }, waitLimitMilliseconds()));
    const std::shared_ptr<IGameSession> pSession = m_pClient->getPrimaryGameSession();
    QSignalSpy loginSuccessful(pSession.get(), &IGameSession::gameLoginSuccessful);
    QSignalSpy worldEntered(pSession.get(), &IGameSession::worldEntered);
    QSignalSpy rampUpFinished(pSession.get(), &IGameSession::loginRampUpFinished);
    QSignalSpy connectionErrors(pSession.get(), &IGameSession::connectionError);
    ASSERT_TRUE(rampUpFinished.wait(waitLimitMilliseconds()));
    EXPECT_EQ(loginSuccessful.count(), 1);
    EXPECT_EQ(worldEntered.count(), 1);
    QTest::qWait(0);

    EXPECT_EQ(m_pPlaceholder->property("windowTitleExtension").toString(), CHARACTER_NAME);
    const auto report = ::shared::TCrashHandler::instance().crashReportData();
    EXPECT_EQ(report.value("Character"), CHARACTER_NAME);
    EXPECT_EQ(report.value("Server"), WORLD_NAME);
    EXPECT_EQ(pSession->getPlayerData()->getLevel(), 8);
    EXPECT_EQ(pSession->getPlayerData()->getCurrentHitpoints(), 185u);
    EXPECT_EQ(pSession->getPlayerData()->getMaxHitpoints(), 185u);

    // An action on the client's router reaches the server through the session's router.
    m_pClient->getGameActionRouter()->handleGameAction(std::make_shared<marok::gameactions::TGameActionMountPlayer>());
    EXPECT_TRUE(QTest::qWaitFor([this] { return frameBodies().contains("d401"); }, waitLimitMilliseconds()))
        << frameBodies().join(' ').toStdString();
    // The server's Ping gets its PingBack; the client's own ping is answered and measured.
    EXPECT_TRUE(QTest::qWaitFor([this] { return frameBodies().contains("1e"); }, waitLimitMilliseconds()));
    EXPECT_TRUE(
        QTest::qWaitFor([&pSession] { return pSession->getPingInformation().Measured; }, waitLimitMilliseconds()));

    // The disconnect reaction's countdown ends a session that stopped answering this way.
    const int shownBefore = m_pCharacterSelection->shown;
    pSession->disconnectFromGameserver();
    ASSERT_TRUE(QTest::qWaitFor([&ended] { return !ended.empty(); }, waitLimitMilliseconds()));
    EXPECT_EQ(connectionErrors.count(), 0);
    EXPECT_EQ(m_pClient->getPrimaryGameSession(), nullptr);
    EXPECT_EQ(ended.front(), nullptr);
    EXPECT_EQ(m_pPlaceholder->property("windowTitleExtension").toString(), QString());
    const auto reportAfter = ::shared::TCrashHandler::instance().crashReportData();
    for (const QString& field : CHARACTER_REPORT_FIELDS)
        EXPECT_FALSE(reportAfter.contains(field)) << field.toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_pCharacterSelection->shown > shownBefore; }, waitLimitMilliseconds()));
    QTest::qWait(200);
    EXPECT_EQ(ended.size(), 1u);
    EXPECT_EQ(m_server.events("name").size(), 1) << "no reconnection";
}

// The game face comes one turn after the player's own creature, with the session's world in the
// map pane; the logout brings the start face back.
// The audio library keeps its device open while any of its sounds or buffers lives, and closes
// it at process exit with an error and an abort; so the client's end must end its session and
// every sound with it, even while the player is in the world.
TEST_F(GameSessionRoadTest, TheClientsEndInTheWorldEndsItsSessionAndEverySound)
{
    ASSERT_TRUE(startRoad(QJsonObject{}));
    ASSERT_TRUE(enterWorld());
    const std::weak_ptr<IGameSession> pSession = m_pClient->getPrimaryGameSession();
    const std::weak_ptr<marok::sound::TSoundController> pSoundController = m_pClient->getSoundController();
    const std::weak_ptr<marok::sound::TSoundPlayerManager> pPlayers =
        m_pClient->getSoundController()->getSoundPlayerManager();
    ASSERT_FALSE(pPlayers.expired());

    // The engine and the window, on which the client made some of its services, stay.
    m_pClient.reset();

    EXPECT_TRUE(pSession.expired());
    EXPECT_TRUE(pSoundController.expired());
    EXPECT_TRUE(pPlayers.expired());
}

TEST_F(GameSessionRoadTest, TheGameFaceFollowsThePlayerCreatureAndTheStartFaceTheLogout)
{
    ASSERT_TRUE(startRoad(QJsonObject{{"player_creature", true}}));
    const auto pGameWindow = m_pClient->getGameWindowController();
    ASSERT_NE(pGameWindow, nullptr);
    EXPECT_TRUE(pGameWindow->gameWindowState().isEmpty());
    const auto& ended = recordEndedSessions();
    ASSERT_TRUE(loginAndChoose(CHARACTER_NAME));
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return m_pClient->getPrimaryGameSession() != nullptr; }, waitLimitMilliseconds()));
    const std::shared_ptr<IGameSession> pSession = m_pClient->getPrimaryGameSession();
    QStringList statesWhenThePlayerArrived;
    QObject::connect(pSession.get(), &IGameSession::playerCreatureAddedToCreatureStorage, pGameWindow.get(),
                     [&] { statesWhenThePlayerArrived << pGameWindow->gameWindowState(); });
    QSignalSpy gameScreen(pGameWindow.get(), &marok::gamewindow::TGameWindowController::gameScreenNowDisplayed);

    ASSERT_TRUE(gameScreen.wait(waitLimitMilliseconds()));
    EXPECT_EQ(statesWhenThePlayerArrived, QStringList{QString()}) << "the start face until the next turn";
    EXPECT_EQ(pGameWindow->gameWindowState(), marok::gamewindow::TGameWindowController::IN_GAME_STATE);
    QQuickItem* pPane = pGameWindow->mapWindowPaneItem();
    ASSERT_NE(pPane, nullptr);
    EXPECT_TRUE(pPane->isVisible());
    const auto* pWorldMap = pPane->findChild<marok::worldmap::TWorldMapQuickItem*>(QStringLiteral("worldmap"));
    ASSERT_NE(pWorldMap, nullptr);
    EXPECT_TRUE(pWorldMap->isReady()) << "bound to the session";

    QSignalSpy startScreen(pGameWindow.get(), &marok::gamewindow::TGameWindowController::startScreenNowDisplayed);
    m_pClient->getGameActionRouter()->handleGameAction(std::make_shared<marok::gameactions::TGameActionQuitGame>(true));
    pSession->disconnectFromGameserver();
    ASSERT_TRUE(QTest::qWaitFor([&ended] { return !ended.empty(); }, waitLimitMilliseconds()));
    ASSERT_TRUE(startScreen.count() > 0 || startScreen.wait(waitLimitMilliseconds()));
    EXPECT_TRUE(pGameWindow->gameWindowState().isEmpty());
    EXPECT_EQ(gameScreen.count(), 1);
}

namespace battlelistroad_test {

constexpr quint32 GREY_RAT = 0x40000010;
constexpr quint32 MARSH_TOAD = 0x40000011;
constexpr quint32 DARA = 0x80000012;

// The creature ids a list's model shows, top down.
std::vector<quint32> shownIds(QObject* pController)
{
    std::vector<quint32> ids;
    const auto* pModel = qobject_cast<QAbstractItemModel*>(pController->property("battleListModel").value<QObject*>());
    for (int row = 0; pModel != nullptr && row < pModel->rowCount(); ++row)
        ids.push_back(pModel->index(row, 0).data(Qt::UserRole + 1).toUInt());
    return ids;
}

}  // namespace battlelistroad_test

// The live scenario of the battle list: the server introduces a rat, a toad and an NPC after the
// world data; the restored primary list shows them in the order they came, a left click on the
// rat attacks it and a second one stops, and the attack-next and attack-previous keys go round
// the monsters in the list's order, passing over the NPC.
TEST_F(GameSessionRoadTest, TheRestoredBattleListShowsTheArrivingCreaturesAndAttacksThem)
{
    using namespace battlelistroad_test;
    m_serverAnswers = QJsonArray{QJsonObject{
            {"on", "1e"},
            {"once", true},
            {"bodies",
             QJsonArray{"6a6500650007016100000000001000004001080047726579205261746402c900000000000000000000dc00000000000"
                        "100ff0000",
                        "6a63006400070161000000000011000040010a004d6172736820546f61646402c90000000000000000000"
                        "0dc00000000000100ff0000",
                        "6a64006700070161000000000012000080020400446172616402c900000000000000000000dc00000000000"
                        "200ff0000"}}}};
    ASSERT_TRUE(startRoad(QJsonObject{{"player_creature", true}}));
    m_pClient->getMouseInputMapper()->setControlScheme(marok::input::CONTROL_SCHEME_CLASSIC);
    ASSERT_TRUE(loginAndChoose(CHARACTER_NAME));
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return m_pClient->getPrimaryGameSession() != nullptr; }, waitLimitMilliseconds()));
    const std::shared_ptr<IGameSession> pSession = m_pClient->getPrimaryGameSession();

    QQuickItem* pList = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            pList = findRoadItem(m_window.contentItem(), QStringLiteral("battlelist"));
            return pList != nullptr && pSession->getCreatureStorage()->getCreature(DARA) != nullptr
                && shownIds(pList->property("widgetController").value<QObject*>()).size() == 3;
        },
        waitLimitMilliseconds()));
    QObject* pController = pList->property("widgetController").value<QObject*>();
    ASSERT_NE(pController, nullptr);
    EXPECT_TRUE(pController->property("isPrimary").toBool());
    EXPECT_EQ(shownIds(pController), (std::vector<quint32>{GREY_RAT, MARSH_TOAD, DARA}));

    const auto sentAfter = [this](int index, const QString& body) {
        return QTest::qWaitFor([&] { return frameBodies().mid(index).contains(body); }, waitLimitMilliseconds());
    };
    // Clicks reach the controller as the row's signal carries them.
    int sent = frameBodies().size();
    ASSERT_TRUE(QMetaObject::invokeMethod(pList, "creatureClicked", Q_ARG(int, int(GREY_RAT)), Q_ARG(int, 1),
                                          Q_ARG(int, 0)));
    EXPECT_TRUE(sentAfter(sent, QStringLiteral("a11000004010000040"))) << frameBodies().join(' ').toStdString();
    sent = frameBodies().size();
    ASSERT_TRUE(QMetaObject::invokeMethod(pList, "creatureClicked", Q_ARG(int, int(GREY_RAT)), Q_ARG(int, 1),
                                          Q_ARG(int, 0)));
    EXPECT_TRUE(sentAfter(sent, QStringLiteral("a10000000000000000"))) << frameBodies().join(' ').toStdString();

    // With the chat off, as its button turns it, the default set's keys: Space (attack next)
    // three times, then Ctrl+Space (attack previous) on the rat.
    m_pClient->getGameActionRouter()->handleGameAction(
        std::make_shared<marok::gameactions::TGameActionSwitchChatMode>(marok::config::CHAT_MODE_OFF));
    const QStringList expected{"a11000004010000040", "a11100004011000040", "a11000004010000040"};
    for (const QString& body : expected) {
        sent = frameBodies().size();
        QTest::keyClick(&m_window, Qt::Key_Space);
        EXPECT_TRUE(sentAfter(sent, body)) << frameBodies().mid(sent).join(' ').toStdString();
    }
    sent = frameBodies().size();
    QTest::keyClick(&m_window, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_TRUE(sentAfter(sent, QStringLiteral("a11100004011000040"))) << frameBodies().mid(sent).join(' ').toStdString();
}

struct TQuitCase
{
    std::string name;
    bool logout;
    int sessionsAfterTheEnd;
};

class GameSessionRoadQuitTest
    : public GameSessionRoadTest
    , public ::testing::WithParamInterface<TQuitCase>
{
};

TEST_P(GameSessionRoadQuitTest, OnlyAQuitThatKeepsTheLoginReconnectsWithTheStoredLogin)
{
    const TQuitCase& c = GetParam();
    ASSERT_TRUE(startRoad(QJsonObject{}));
    const auto& ended = recordEndedSessions();
    ASSERT_TRUE(loginAndChoose(CHARACTER_NAME));
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return m_pClient->getPrimaryGameSession() != nullptr; }, waitLimitMilliseconds()));
    const std::shared_ptr<IGameSession> pFirst = m_pClient->getPrimaryGameSession();
    QSignalSpy rampUpFinished(pFirst.get(), &IGameSession::loginRampUpFinished);
    ASSERT_TRUE(rampUpFinished.wait(waitLimitMilliseconds()));

    m_pClient->getGameActionRouter()->handleGameAction(
        std::make_shared<marok::gameactions::TGameActionQuitGame>(c.logout));
    // The server ends the session.
    pFirst->disconnectFromGameserver();
    ASSERT_TRUE(QTest::qWaitFor([&ended] { return !ended.empty(); }, waitLimitMilliseconds()));
    if (c.sessionsAfterTheEnd > 0) {
        ASSERT_TRUE(QTest::qWaitFor([this] { return m_server.events("name").size() == 2; }, waitLimitMilliseconds()));
        const std::shared_ptr<IGameSession> pSecond = m_pClient->getPrimaryGameSession();
        ASSERT_NE(pSecond, nullptr);
        EXPECT_NE(pSecond, pFirst);
        EXPECT_EQ(m_pService->requests().size(), 1) << "no second web login";
        // The replaced session is stopped, and its router hears the client no more.
        EXPECT_EQ(pFirst->getConnectionsUsed(), marok::network::EConnectionsUsed::None);
        TRecordingConsumer oldSessionConsumer;
        pFirst->getGameActionRouter()->connectGameActionHandler(&oldSessionConsumer);
        m_pClient->getGameActionRouter()->handleGameAction(
            std::make_shared<marok::gameactions::TGameActionMountPlayer>());
        EXPECT_EQ(oldSessionConsumer.received, 0);
    }
    QTest::qWait(300);
    EXPECT_EQ(int(m_server.events("name").size()), 1 + c.sessionsAfterTheEnd);
    EXPECT_EQ(m_pClient->getPrimaryGameSession() != nullptr, c.sessionsAfterTheEnd > 0);
    EXPECT_FALSE(m_pClient->getGameSessionDisconnectReactionController()->reconnect);
}

INSTANTIATE_TEST_SUITE_P(Quits, GameSessionRoadQuitTest,
                         ::testing::Values(TQuitCase{"Logout", true, 0}, TQuitCase{"KeepTheLogin", false, 1}),
                         marok::test::TCaseNameMember());

struct TEndingCase
{
    std::string name;
    QJsonObject worldEntry;
    QString outcome;
    int connectionErrors;  // -1: not counted
    bool rampUpFinished;
    // The dialog that explains the end; its button sends the login back to the character list.
    bool explainedAsLoginError;
    // Lines of the configuration's network section.
    QString networkLines = {};
};

class GameSessionRoadEndingTest
    : public GameSessionRoadTest
    , public ::testing::WithParamInterface<TEndingCase>
{
};

TEST_P(GameSessionRoadEndingTest, TheSessionEndsOnceAndNothingReconnects)
{
    const TEndingCase& c = GetParam();
    m_extraNetworkLines = c.networkLines;
    ASSERT_TRUE(startRoad(c.worldEntry, c.outcome));
    const auto& ended = recordEndedSessions();
    ASSERT_TRUE(loginAndChoose(CHARACTER_NAME));
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return m_pClient->getPrimaryGameSession() != nullptr; }, waitLimitMilliseconds()));
    const std::shared_ptr<IGameSession> pSession = m_pClient->getPrimaryGameSession();
    QSignalSpy connectionErrors(pSession.get(), &IGameSession::connectionError);
    const int shownBefore = m_pCharacterSelection->shown;

    ASSERT_TRUE(QTest::qWaitFor([&ended] { return !ended.empty(); }, waitLimitMilliseconds()));
    if (c.connectionErrors >= 0) {
        EXPECT_EQ(connectionErrors.count(), c.connectionErrors);
    }
    EXPECT_EQ(pSession->isLoginRampUpFinished(), c.rampUpFinished);
    EXPECT_EQ(m_pClient->getPrimaryGameSession(), nullptr);
    EXPECT_EQ(m_pClient->getConnectingDialog()->dialogItem(), nullptr) << "the connecting dialog closed";
    const auto pReaction = m_pClient->getGameSessionDisconnectReactionController();
    marok::gamewindow::TMessageDialogController& explanation = c.explainedAsLoginError
        ? pReaction->loginErrorDialog()
        : pReaction->connectionErrorDialog();
    ASSERT_TRUE(QTest::qWaitFor([&] { return explanation.isDialogOpen(); }, waitLimitMilliseconds()));
    EXPECT_EQ(m_pCharacterSelection->shown, shownBefore) << "the dialog's button decides";
    explanation.onDialogReturnKeyPressed();
    EXPECT_FALSE(explanation.isDialogOpen());
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_pCharacterSelection->shown > shownBefore; }, waitLimitMilliseconds()));
    QTest::qWait(200);
    EXPECT_EQ(ended.size(), 1u);
    EXPECT_EQ(m_server.events("name").size(), 1) << "no reconnection";
}

INSTANTIATE_TEST_SUITE_P(
    Endings, GameSessionRoadEndingTest,
    ::testing::Values(
        // Nothing after the bad packet is read: the player data behind it never arrive.
        TEndingCase{"UndecodableMessage", QJsonObject{{"undecodable", true}}, "success", 1, false, false},
        TEndingCase{"ServerClosesAfterWorldEntry", QJsonObject{{"close", true}}, "success", -1, true, false},
        TEndingCase{"LoginError", QJsonObject{}, "error", -1, false, true},
        // Half a frame in answer to the login used to leave "Connecting" open for ever.
        TEndingCase{"IncompleteLoginAnswer", QJsonObject{}, "incomplete", 1, false, false,
                    QStringLiteral("gameserverLoginTimeoutMsec=1000\n")}),
    marok::test::TCaseNameMember());

TEST_F(GameSessionRoadTest, TheFrameDropsLoggerNamesTheChosenCharacterAndWorld)
{
    ASSERT_TRUE(startRoad(QJsonObject{}));
    ASSERT_TRUE(loginOnTheWeb());
    // As a login that asks for FPS tracking switches it on, before the character is chosen.
    m_pClient->onFpsTrackingActiveChanged(true);
    const marok::logging::FPSDropsLogger* pLogger = m_pClient->getFpsTracking()->getFrameDropsLogger();
    ASSERT_NE(pLogger, nullptr);
    m_pCharacterSelection->choose({CHARACTER_NAME});
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return m_pClient->getPrimaryGameSession() != nullptr; }, waitLimitMilliseconds()));
    const std::shared_ptr<IGameSession> pSession = m_pClient->getPrimaryGameSession();
    EXPECT_EQ(pLogger->getCharacterName(), CHARACTER_NAME);
    EXPECT_EQ(pLogger->getWorldName(), WORLD_NAME);
}

TEST_F(GameSessionRoadTest, ALogoutThroughTheQuitDialogEndsTheSessionWithoutReconnecting)
{
    ASSERT_TRUE(startRoad(QJsonObject{}));
    const auto& ended = recordEndedSessions();
    ASSERT_TRUE(loginAndChoose(CHARACTER_NAME));
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return m_pClient->getPrimaryGameSession() != nullptr; }, waitLimitMilliseconds()));
    const std::shared_ptr<IGameSession> pSession = m_pClient->getPrimaryGameSession();
    QSignalSpy rampUpFinished(pSession.get(), &IGameSession::loginRampUpFinished);
    ASSERT_TRUE(rampUpFinished.wait(waitLimitMilliseconds()));
    QSignalSpy readyToClose(m_pClient.get(), &marok::client::TGameClient::clientReadyToClose);
    const int shownBefore = m_pCharacterSelection->shown;

    m_pClient->onExitClientRequested();
    QQuickItem* pDialog = m_pClient->getQuitDialog()->dialogItem();
    ASSERT_NE(pDialog, nullptr);
    m_pClient->getQuitDialog()->onDialogButtonClicked(
        int(marok::gamewindow::EMessageDialogButtonIdentifier::USER_DEFINED), false);
    // The server closes the link after the quit.
    pSession->disconnectFromGameserver();

    ASSERT_TRUE(QTest::qWaitFor([&ended] { return !ended.empty(); }, waitLimitMilliseconds()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_pCharacterSelection->shown > shownBefore; }, waitLimitMilliseconds()));
    QTest::qWait(300);
    EXPECT_EQ(m_server.events("name").size(), 1) << "no reconnection";
    EXPECT_EQ(m_pClient->getPrimaryGameSession(), nullptr);
    EXPECT_EQ(readyToClose.count(), 0);
    EXPECT_FALSE(m_pClient->getGameSessionDisconnectReactionController()->reconnect);
}

TEST_F(GameSessionRoadTest, WithOptionTrackingTheConnectionPostsTheOptionsWithTheAccountButNoSecret)
{
    marok::test::TFakeHttpServer statistics;
    ASSERT_TRUE(statistics.listen());
    statistics.setDefaultResponse({200, R"({"errorCode":0})", {}, 0, false});
    m_extraUrlLines =
        QStringLiteral("fpsHistoryRecipient=%1\n").arg(statistics.url(QStringLiteral("/hardware")).toString());
    ASSERT_TRUE(startRoad(QJsonObject{}));
    ASSERT_TRUE(loginOnTheWeb());
    // As a login that asks for option tracking switches it on, before the character is chosen.
    m_pClient->onOptionsTrackingActiveChanged(true);
    m_pCharacterSelection->choose({CHARACTER_NAME});

    ASSERT_TRUE(QTest::qWaitFor([&] { return !statistics.requests().isEmpty(); }, waitLimitMilliseconds()));
    QTest::qWait(200);
    ASSERT_EQ(statistics.requests().size(), 1);
    const QByteArray body = statistics.requests().first().body;
    const QJsonObject document = QJsonDocument::fromJson(body).object();
    EXPECT_EQ(document.value(QStringLiteral("account")).toString(), QStringLiteral("player@players.example"));
    EXPECT_EQ(document.value(QStringLiteral("config")).toString().toUtf8(), m_pOptions->toCompressedBase64());
    EXPECT_FALSE(body.contains("correct horse"));
    EXPECT_FALSE(body.contains(SESSION_KEY.toUtf8()));
}

class GameSessionRoadChoiceTest
    : public GameSessionRoadTest
    , public ::testing::WithParamInterface<QStringList>
{
};

TEST_P(GameSessionRoadChoiceTest, AnyChoiceButOneCharacterQueuesNothing)
{
    ASSERT_TRUE(startRoad(QJsonObject{}));
    QSignalSpy gameLogin(m_pClient->getAuthenticationProcessController().get(),
                         &marok::authentication::TAuthenticationProcessController::requestCharacterGameserverLogin);
    ASSERT_TRUE(loginOnTheWeb());
    const int shownBefore = m_pCharacterSelection->shown;
    m_pCharacterSelection->choose(GetParam());
    // The login goes back to the list instead of asking for the game server.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pCharacterSelection->shown > shownBefore; }, waitLimitMilliseconds()));
    EXPECT_EQ(gameLogin.count(), 0);
    m_pClient->onConnectClientToGameserver();
    EXPECT_EQ(m_pClient->getPrimaryGameSession(), nullptr);
    EXPECT_EQ(m_server.events("name").size(), 0);
}

INSTANTIATE_TEST_SUITE_P(Choices, GameSessionRoadChoiceTest,
                         ::testing::Values(QStringList{}, QStringList{CHARACTER_NAME, QStringLiteral("Brina Holt")}),
                         [](const ::testing::TestParamInfo<QStringList>& info) {
                             return info.param.isEmpty() ? std::string("None") : std::string("Two");
                         });

// --- playbacks and the tutorial ------------------------------------------------------------

// The sessions the client hands to the sound controller and the store helper are its primary one.
void expectPrimaryHandedOn(marok::client::TGameClient& client)
{
    const auto pPrimary = client.getPrimaryGameSession();
    if (const auto pSoundController = client.getSoundController()) {
        EXPECT_EQ(pSoundController->getGameSession(), std::shared_ptr<marok::sound::ISoundGameSessionSource>(pPrimary));
    }
    EXPECT_EQ(client.getStoreAndResourceBalanceHelperController()->getGameSession(), pPrimary);
}

struct TTutorialRoadCase
{
    std::string name;
    bool catalogHasEntry;
    std::vector<quint32> tutorialModes;
};

class GameSessionRoadTutorialTest
    : public GameSessionRoadTest
    , public ::testing::WithParamInterface<TTutorialRoadCase>
{
};

TEST_P(GameSessionRoadTutorialTest, ACharacterThatAsksForTheTutorialPlaysItFirstThenEntersTheGameServer)
{
    const TTutorialRoadCase& c = GetParam();
    if (c.catalogHasEntry) {
        m_pFileSystemHelper->tutorialCatalog = QJsonDocument(QJsonObject{
            {"sessiondumps",
             QJsonArray{QJsonObject{{"url", "file:///tutorial/first-steps.sdump"}, {"durationMilliseconds", 90000}}}}});
    }
    ASSERT_TRUE(startRoad(QJsonObject{}, QStringLiteral("success"), TUTORIAL_CHARACTER_NAME));
    TTutorialModeConsumer consumer;
    m_pClient->getGameActionRouter()->connectGameActionHandler(&consumer);

    ASSERT_TRUE(loginAndChoose(TUTORIAL_CHARACTER_NAME));

    // The tutorial's dump is not there: it ends, and the game server follows by itself.
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
            return dynamic_cast<marok::game::TGameserverGameSession*>(m_pClient->getPrimaryGameSession().get())
                != nullptr;
        },
        waitLimitMilliseconds()));
    const std::shared_ptr<IGameSession> pSession = m_pClient->getPrimaryGameSession();
    QSignalSpy rampUpFinished(pSession.get(), &IGameSession::loginRampUpFinished);
    ASSERT_TRUE(rampUpFinished.wait(waitLimitMilliseconds()));
    EXPECT_EQ(consumer.tutorialModes, c.tutorialModes);
    EXPECT_EQ(m_server.events("name").size(), 1);
    EXPECT_EQ(m_pService->requests().size(), 1) << "no second web login";
    expectPrimaryHandedOn(*m_pClient);
}

INSTANTIATE_TEST_SUITE_P(Catalogues, GameSessionRoadTutorialTest,
                         ::testing::Values(TTutorialRoadCase{"WithATutorialEntry", true, {1, 0}},
                                           TTutorialRoadCase{"WithAnEmptyCatalogue", false, {}}),
                         marok::test::TCaseNameMember());

struct TPlaybackCase
{
    std::string name;
    quint32 kind;
    bool tutorial;
};

class GameSessionRoadPlaybackTest
    : public GameSessionRoadTest
    , public ::testing::WithParamInterface<TPlaybackCase>
{
};

TEST_P(GameSessionRoadPlaybackTest, ASessiondumpStartPlaysAtOnceAndEndsLikeASession)
{
    const TPlaybackCase& c = GetParam();
    ASSERT_TRUE(startRoad(QJsonObject{}));
    const auto& ended = recordEndedSessions();
    marok::gameactions::TGameActionSessiondumpStart::TEntry entry;
    entry.sessiondumpUrl = QUrl(QStringLiteral("file:///dumps/raid.sdump"));
    entry.durationMilliseconds = 120000;
    entry.characterId = 11;

    m_pClient->getGameActionRouter()->handleGameAction(
        std::make_shared<marok::gameactions::TGameActionSessiondumpStart>(entry, c.kind));

    const auto pSession = std::dynamic_pointer_cast<marok::game::TSessiondumpGameSession>(
        m_pClient->getPrimaryGameSession());
    ASSERT_NE(pSession, nullptr);
    EXPECT_EQ(dynamic_cast<marok::game::TTutorialSessiondumpGameSession*>(pSession.get()) != nullptr, c.tutorial);
    const auto pMetaInfo = pSession->getSessiondumpMetaInfo();
    EXPECT_EQ(pMetaInfo->sessiondumpUrl, entry.sessiondumpUrl);
    EXPECT_EQ(pMetaInfo->characterId, 11);
    EXPECT_TRUE(pMetaInfo->startedBySessiondumpStartAction);
    EXPECT_EQ(pMetaInfo->movementConfiguration->minPercentageOfCurrentMovementBeforeSendNext, 1.0);
    expectPrimaryHandedOn(*m_pClient);

    ASSERT_TRUE(QTest::qWaitFor([&ended] { return !ended.empty(); }, waitLimitMilliseconds()));
    EXPECT_EQ(m_pClient->getPrimaryGameSession(), nullptr);
    EXPECT_EQ(ended.front(), nullptr);
    expectPrimaryHandedOn(*m_pClient);
    QTest::qWait(100);
    EXPECT_EQ(ended.size(), 1u);
    EXPECT_EQ(m_server.events("name").size(), 0) << "nothing connects after a playback";
}

INSTANTIATE_TEST_SUITE_P(Kinds, GameSessionRoadPlaybackTest,
                         ::testing::Values(TPlaybackCase{"Sessiondump", 0, false}, TPlaybackCase{"Tutorial", 1, true}),
                         marok::test::TCaseNameMember());

// A recorded world entry, played without a server: the playback becomes the primary session
// and fills its world map as the live session would, and stays.
TEST_F(GameSessionRoadTest, ARecordedWorldEntryPlaysIntoThePrimarySessionsWorldMap)
{
    ASSERT_TRUE(startRoad(QJsonObject{}));
    const auto& ended = recordEndedSessions();

    const auto pSession = playKitDump(QStringLiteral("world_entry"));
    ASSERT_NE(pSession, nullptr);
    QSignalSpy connectionError(pSession.get(), &IGameSession::connectionError);
    QSignalSpy finished(pSession->getSessiondumpPlayer().get(), &marok::sessiondump::TSessiondumpPlayer::finished);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            pSession->processNetwork();
            return finished.count() > 0;
        },
        waitLimitMilliseconds()));
    const auto pMap = pSession->getWorldMapStorage();
    EXPECT_FALSE(pMap->getFieldsInVolume(pMap->getStoredVolume()).empty());
    EXPECT_EQ(connectionError.count(), 0);
    EXPECT_TRUE(ended.empty());
    EXPECT_EQ(m_pClient->getPrimaryGameSession(), pSession);
    EXPECT_EQ(m_server.events("name").size(), 0) << "nothing connects for a playback";
}

// A played recording that ends, as the tutorial's ends, by announcing its disconnection: the
// client and its disconnect reaction both ask for the start screen, which switches once and
// asks the client web service once.
TEST_F(GameSessionRoadTest, AnEndedPlaybackReturnsToTheStartScreenOnceWithOneRoundOfWebRequests)
{
    // The service fails every request, so that nothing is cached and every round asks again.
    marok::test::TFakeHttpServer webService;
    ASSERT_TRUE(webService.listen());
    webService.setDefaultResponse(marok::test::TFakeHttpResponse{503, "unavailable", {}, 0, false});
    m_extraUrlLines = QStringLiteral("%1=%2\n").arg(marok::config::CLIENT_WEB_SERVICE_KEY,
                                                    webService.url(QStringLiteral("/clientservices")).toString());
    const auto liveFigureRequests = [&webService] {
        int count = 0;
        for (const auto& request : webService.requests())
            count += QJsonDocument::fromJson(request.body).object().value("type").toString() == "cacheinfo";
        return count;
    };
    ASSERT_TRUE(startRoad(QJsonObject{}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return liveFigureRequests() == 1; }, waitLimitMilliseconds()))
        << "the first showing of the start screen";
    const auto pGameWindow = m_pClient->getGameWindowController();
    QSignalSpy gameScreen(pGameWindow.get(), &marok::gamewindow::TGameWindowController::gameScreenNowDisplayed);
    QSignalSpy startScreen(pGameWindow.get(), &marok::gamewindow::TGameWindowController::startScreenNowDisplayed);
    const auto& ended = recordEndedSessions();
    const auto pSession = playKitDump(QStringLiteral("world_entry"));
    ASSERT_NE(pSession, nullptr);
    // The game screen, as the client shows it once the recording's player is there.
    pGameWindow->showGameScreen();
    ASSERT_EQ(gameScreen.count(), 1);

    Q_EMIT pSession->disconnected();
    ASSERT_TRUE(QTest::qWaitFor([&ended] { return !ended.empty(); }, waitLimitMilliseconds()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return liveFigureRequests() >= 2; }, waitLimitMilliseconds()));
    QTest::qWait(200);
    EXPECT_TRUE(pGameWindow->gameWindowState().isEmpty());
    EXPECT_EQ(startScreen.count(), 1);
    EXPECT_EQ(liveFigureRequests(), 2);
}

// The map's types must be known when it arrives.
bool kitGroundTypeKnown(marok::client::TGameClient& client)
{
    return QTest::qWaitFor(
        [&client] {
            return client.getAppearancesManager()->hasAppearanceType(marok::appearances::APPEARANCE_CATEGORY_OBJECTS,
                                                                     101);
        },
        waitLimitMilliseconds());
}

// The type ids of every action a router published, in order.
class TPublishedActionTypes : public QObject
{
    Q_OBJECT

public:
    std::vector<int> types;

    bool contains(int type) const { return std::find(types.begin(), types.end(), type) != types.end(); }

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
    {
        types.push_back(pGameAction->getType());
    }
};

// Binds `keys` to the named action in the current hotkey set, in either chat mode.
void bindRoadHotkey(marok::config::TClientOptions& options, const QString& keys, const QString& actionName)
{
    marok::config::THotkeyOptions hotkeys = options.getHotkeyOptions();
    marok::config::TMarokHotkeyActionSetting setting;
    setting.gameActionName = actionName;
    for (const uint8_t chatMode : {marok::config::CHAT_MODE_OFF, marok::config::CHAT_MODE_ON})
        hotkeys.addHotkey(hotkeys.currentHotkeySetName(), chatMode, QKeySequence(keys), setting);
    options.setHotkeyOptions(hotkeys);
}

// The roads by which a player logs out, as in a live session.
enum class ELogoutRoad
{
    ButtonBar,
    Hotkey,
    QuitDialog,
};

struct TPlaybackLogoutCase
{
    std::string name;
    ELogoutRoad road;
    // Logs out once the recording has ended (a short one) rather than while it plays.
    bool afterTheEnd = false;
};

class GameSessionRoadPlaybackLogoutTest
    : public GameSessionRoadTest
    , public ::testing::WithParamInterface<TPlaybackLogoutCase>
{
protected:
    // Clicks the visible item of that name at its centre.
    bool clickRoadItem(const QString& objectName)
    {
        QQuickItem* pItem = nullptr;
        if (!QTest::qWaitFor([&] { return (pItem = findRoadItem(m_window.contentItem(), objectName)) != nullptr; },
                             waitLimitMilliseconds()))
            return false;
        QTest::mouseClick(&m_window, Qt::LeftButton, Qt::NoModifier,
                          pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint());
        return true;
    }
};

// A recording has no server to close the link after a logout: the logout itself ends the
// playback, which plays nothing more, and the client shows its start screen without the session.
// A recording that has ended keeps its last picture until then.
TEST_P(GameSessionRoadPlaybackLogoutTest, OnScreenALogoutEndsThePlaybackAndShowsTheStartScreen)
{
    if (qgetenv("MAROK_TEST_SCENEGRAPH") != "gl")
        GTEST_SKIP() << "drawn on a virtual display by the entry client_road.gl";
    const TPlaybackLogoutCase& c = GetParam();
    // Ctrl+Q as the built-in presets bind it, in either chat mode.
    bindRoadHotkey(*m_pOptions, QStringLiteral("Ctrl+Q"), QStringLiteral("Logout"));
    ASSERT_TRUE(marok::test::installClientTranslation());
    ASSERT_TRUE(showMapSizedWindow(m_window, *m_pPlaceholder));
    ASSERT_TRUE(marok::test::assetkit::installKitAssets(m_baseDirectory.path()));
    ASSERT_TRUE(startRoad(QJsonObject{}));
    ASSERT_TRUE(kitGroundTypeKnown(*m_pClient));
    const auto& ended = recordEndedSessions();
    QSignalSpy readyToClose(m_pClient.get(), &marok::client::TGameClient::clientReadyToClose);
    const auto pGameWindow = m_pClient->getGameWindowController();
    QSignalSpy startScreen(pGameWindow.get(), &marok::gamewindow::TGameWindowController::startScreenNowDisplayed);
    auto pSession = playKitDump(c.afterTheEnd ? QStringLiteral("world_entry") : QStringLiteral("sample"));
    ASSERT_NE(pSession, nullptr);
    const auto pPlayer = pSession->getSessiondumpPlayer();
    QSignalSpy played(pPlayer.get(), &marok::sessiondump::TSessiondumpPlayer::gameserverMessageAvailable);
    QSignalSpy finished(pPlayer.get(), &marok::sessiondump::TSessiondumpPlayer::finished);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            pSession->processNetwork();
            return c.afterTheEnd ? finished.count() > 0 : pSession->getCreatureStorage()->getPlayer() != nullptr;
        },
        waitLimitMilliseconds()));
    if (c.afterTheEnd) {
        QTest::qWait(100);
        EXPECT_EQ(m_pClient->getPrimaryGameSession(), pSession) << "an ended recording keeps its last picture";
        EXPECT_TRUE(ended.empty());
    }
    pGameWindow->showGameScreen();
    m_window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));

    switch (c.road) {
    case ELogoutRoad::ButtonBar:
        ASSERT_TRUE(clickRoadItem(QStringLiteral("logoutButton")));
        QTest::qWait(50);
        QTest::keyClick(&m_window, Qt::Key_Return);
        break;
    case ELogoutRoad::Hotkey:
        QTest::keyClick(&m_window, Qt::Key_Q, Qt::ControlModifier);
        break;
    case ELogoutRoad::QuitDialog: {
        m_pClient->onExitClientRequested();
        QQuickItem* pDialog = m_pClient->getQuitDialog()->dialogItem();
        ASSERT_NE(pDialog, nullptr);
        EXPECT_EQ(pDialog->property("message").toString(), qtTrId("quit_game_end_playback_warning"));
        m_pClient->getQuitDialog()->onDialogButtonClicked(
            int(marok::gamewindow::EMessageDialogButtonIdentifier::USER_DEFINED), false);
        break;
    }
    }

    ASSERT_TRUE(QTest::qWaitFor([&ended] { return !ended.empty(); }, waitLimitMilliseconds()))
        << "the playback goes on at " << pPlayer->getCurrentTimestamp() << " ms";
    EXPECT_EQ(m_pClient->getPrimaryGameSession(), nullptr);
    expectPrimaryHandedOn(*m_pClient);
    EXPECT_TRUE(QTest::qWaitFor([&] { return startScreen.count() > 0; }, waitLimitMilliseconds()));
    EXPECT_TRUE(pGameWindow->gameWindowState().isEmpty());
    EXPECT_FALSE(pSession->getPlaybackTimer().isActive());

    // Nothing plays on, whatever still asks the ended session to.
    const int playedAtLogout = played.count();
    const qint64 timeAtLogout = pPlayer->getCurrentTimestamp();
    for (int step = 0; step < 5; ++step) {
        pSession->processNetwork();
        QTest::qWait(60);
    }
    EXPECT_EQ(played.count(), playedAtLogout);
    EXPECT_EQ(pPlayer->getCurrentTimestamp(), timeAtLogout);
    EXPECT_FALSE(pSession->getPlaybackTimer().isActive());
    EXPECT_EQ(ended.size(), 1u);
    EXPECT_EQ(readyToClose.count(), 0) << "a logout leaves the client open";
}

INSTANTIATE_TEST_SUITE_P(Roads, GameSessionRoadPlaybackLogoutTest,
                         ::testing::Values(TPlaybackLogoutCase{"ButtonBar", ELogoutRoad::ButtonBar},
                                           TPlaybackLogoutCase{"CtrlQ", ELogoutRoad::Hotkey},
                                           TPlaybackLogoutCase{"QuitDialog", ELogoutRoad::QuitDialog},
                                           TPlaybackLogoutCase{"QuitDialogAfterTheEnd", ELogoutRoad::QuitDialog, true}),
                         marok::test::TCaseNameMember());

// The tutorial the build bundles, played by the real tutorial session: playback holds at its
// first condition with the condition's marker and text hint out, and walking where it asks lets
// it go on to the next one.
TEST_F(GameSessionRoadTest, TheBundledTutorialHoldsAtItsFirstConditionUntilThePlayerWalksThere)
{
    ASSERT_TRUE(registerGraphicsResources());
    ASSERT_TRUE(startRoad(QJsonObject{}));
    TPublishedActionTypes published;
    m_pClient->getGameActionRouter()->connectGameActionHandler(&published);
    QString error;
    const auto entry = marok::client::readTutorialCatalogEntry(
        QUrl(QString::fromLatin1(marok::client::BUNDLED_TUTORIAL_CATALOG_URL)), error);
    ASSERT_TRUE(entry) << error.toStdString();
    m_pClient->getGameActionRouter()->handleGameAction(
        std::make_shared<marok::gameactions::TGameActionSessiondumpStart>(
            *entry, marok::gameactions::TGameActionSessiondumpStart::TUTORIAL));
    const auto pSession = std::dynamic_pointer_cast<marok::game::TTutorialSessiondumpGameSession>(
        m_pClient->getPrimaryGameSession());
    ASSERT_NE(pSession, nullptr);
    const auto pPlayer = pSession->getSessiondumpPlayer();
    const auto waitFor = [&](int type) {
        return QTest::qWaitFor(
            [&] {
                pSession->processNetwork();
                return published.contains(type);
            },
            waitLimitMilliseconds());
    };

    ASSERT_TRUE(waitFor(marok::gameactions::TGameActionAddHintAtTutorialMarker::TYPE_ID));
    const auto firstMarker = std::find(published.types.begin(), published.types.end(),
                                       marok::gameactions::TGameActionAddGUITutorialMarker::TYPE_ID);
    EXPECT_LT(std::find(published.types.begin(), published.types.end(),
                        marok::gameactions::TGameActionTutorialProgress::TYPE_ID),
              firstMarker)
        << "the start is reported before the first condition shows";
    QTest::qWait(300);
    pSession->processNetwork();
    EXPECT_EQ(pPlayer->getHoldTimestamp(), 1000);
    EXPECT_EQ(pPlayer->getCurrentTimestamp(), 1000);
    EXPECT_FALSE(published.contains(marok::gameactions::TGameActionRemoveAllTutorialMarkers::TYPE_ID));

    pSession->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
        marok::input::createMoveToCoordinateGameAction({101, 100, 7}, true));
    ASSERT_TRUE(waitFor(marok::gameactions::TGameActionRemoveAllTutorialMarkers::TYPE_ID));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            pSession->processNetwork();
            return pPlayer->getHoldTimestamp() == 5000;
        },
        waitLimitMilliseconds()))
        << "held at the attack next";
}

// The bundled tutorial on screen: the overlay highlights its first condition's marker (a map
// field's) with the walk hint, swallows clicks and keys everywhere else under the reject cursor,
// lets a click on the marked field walk there and so meet the condition, and leaves no item
// behind and gives the keys back when tutorial mode ends. The kit's appearances give the map
// ground a click can pick; without them every click on the map finds nothing to walk to.
TEST_F(GameSessionRoadTest, OnScreenTheTutorialOverlayLetsOnlyTheMarkedFieldTakeAClick)
{
    if (qgetenv("MAROK_TEST_SCENEGRAPH") != "gl")
        GTEST_SKIP() << "drawn on a virtual display by the entry client_road.gl";
    ASSERT_TRUE(marok::test::installClientTranslation());
    ASSERT_TRUE(registerGraphicsResources());
    ASSERT_TRUE(showMapSizedWindow(m_window, *m_pPlaceholder));
    ASSERT_TRUE(marok::test::assetkit::installKitAssets(m_baseDirectory.path()));
    ASSERT_TRUE(startRoad(QJsonObject{}));
    ASSERT_TRUE(kitGroundTypeKnown(*m_pClient));
    TPublishedActionTypes published;
    m_pClient->getGameActionRouter()->connectGameActionHandler(&published);
    QString error;
    const auto entry = marok::client::readTutorialCatalogEntry(
        QUrl(QString::fromLatin1(marok::client::BUNDLED_TUTORIAL_CATALOG_URL)), error);
    ASSERT_TRUE(entry) << error.toStdString();
    m_pClient->getGameActionRouter()->handleGameAction(
        std::make_shared<marok::gameactions::TGameActionSessiondumpStart>(
            *entry, marok::gameactions::TGameActionSessiondumpStart::TUTORIAL));
    const auto pSession = std::dynamic_pointer_cast<marok::game::TTutorialSessiondumpGameSession>(
        m_pClient->getPrimaryGameSession());
    ASSERT_NE(pSession, nullptr);
    const auto pPlayer = pSession->getSessiondumpPlayer();
    ASSERT_NE(m_pClient->getTutorial(), nullptr);
    const marok::gamewindow::TTutorialOverlayController& overlay = m_pClient->getTutorial()->overlay();

    // The walk condition's marker and its highlight.
    QQuickItem* pHighlight = nullptr;
    int markerId = 0;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            pSession->processNetwork();
            for (const auto& item : overlay.overlayItems()) {
                if (item.second->item()->property("textAnchor").toString() == QLatin1String("bottomLeft")) {
                    markerId = item.first;
                    pHighlight = item.second->item();
                    return true;
                }
            }
            return false;
        },
        waitLimitMilliseconds()))
        << "tutorial mode " << overlay.tutorialModeEnabled() << ", " << overlay.overlayItems().size()
        << " highlights, " << marok::qmlcomponents::findTutorialMarkerItems(m_pPlaceholder).size() << " markers";
    EXPECT_FALSE(pHighlight->property("htmlText").toString().isEmpty());
    EXPECT_EQ(pHighlight->property("caption").toString(), qtTrId("tutorial_hint_caption"));
    QQuickItem* pMarker = nullptr;
    for (auto* pFound : marok::qmlcomponents::findTutorialMarkerItems(m_pPlaceholder))
        if (pFound->getMarkerID() == markerId)
            pMarker = pFound;
    ASSERT_NE(pMarker, nullptr);
    const QPointF markerTopLeft = pMarker->mapToScene(QPointF(0, 0));
    const QPointF highlightTopLeft = pHighlight->mapToScene(QPointF(0, 0));
    EXPECT_EQ(highlightTopLeft.x(), std::floor(markerTopLeft.x()));
    EXPECT_EQ(highlightTopLeft.y(), std::floor(markerTopLeft.y()));
    EXPECT_EQ(pHighlight->width(), std::floor(pMarker->width()));
    EXPECT_TRUE(m_pClient->getEventFilterManager()->tutorialOverlayActive());
    QTest::qWait(300);
    const QString directory = marok::test::buildPath(QStringLiteral("tests/screenshots/tutorial"));
    QDir().mkpath(directory);
    m_window.grabWindow().save(directory + QStringLiteral("/road-tutorial-overlay.png"));

    // The field east of it, and the arrow keys, change nothing; the pointer there shows the
    // reject cursor.
    const QPointF markerCentre = markerTopLeft + QPointF(pMarker->width() / 2, pMarker->height() / 2);
    const QPoint eastField = (markerCentre + QPointF(pMarker->width(), 0)).toPoint();
    QTest::mouseMove(&m_window, eastField);
    EXPECT_TRUE(QTest::qWaitFor(
        [] {
            return marok::gamewindow::mouseCursorControllerInstance
                && marok::gamewindow::mouseCursorControllerInstance->enteredRegions().contains(
                    marok::gamewindow::MOUSE_CURSOR_REGION_TUTORIAL_OVERLAY);
        },
        waitLimitMilliseconds()));
    EXPECT_EQ(marok::gamewindow::mouseCursorControllerInstance->currentShape(),
              marok::gamewindow::MOUSE_CURSOR_DEFAULT_REJECT);
    QTest::mouseClick(&m_window, Qt::LeftButton, Qt::NoModifier, eastField);
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Up, Qt::Key_Down})
        QTest::keyClick(&m_window, key);
    QTest::qWait(500);
    pSession->processNetwork();
    EXPECT_FALSE(published.contains(marok::gameactions::TGameActionRemoveAllTutorialMarkers::TYPE_ID));
    EXPECT_EQ(pPlayer->getHoldTimestamp(), 1000);

    // The map took neither the click nor the keys.
    EXPECT_FALSE(published.contains(marok::gameactions::TGameActionSmartClick::TYPE_ID));
    EXPECT_FALSE(published.contains(marok::input::TGameActionPlayerMovementIntent::TYPE_ID));

    // A left click on the marked field walks there, which meets the condition: the markers go and
    // playback holds at the next one.
    const QPoint markedField = markerCentre.toPoint();
    QTest::mouseMove(&m_window, markedField);
    QTest::mouseClick(&m_window, Qt::LeftButton, Qt::NoModifier, markedField);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            pSession->processNetwork();
            return published.contains(marok::gameactions::TGameActionRemoveAllTutorialMarkers::TYPE_ID);
        },
        waitLimitMilliseconds()))
        << "the click published the smart click " << published.contains(marok::gameactions::TGameActionSmartClick::TYPE_ID)
        << ", the walk " << published.contains(marok::input::TGameActionPlayerMovementIntent::TYPE_ID);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            pSession->processNetwork();
            return pPlayer->getHoldTimestamp() > 1000;
        },
        waitLimitMilliseconds()))
        << "held at " << pPlayer->getHoldTimestamp();
    QTest::qWait(300);
    m_window.grabWindow().save(directory + QStringLiteral("/road-tutorial-walked.png"));

    // The end of tutorial mode takes the overlay away and gives the keys back.
    m_pClient->getGameActionRouter()->handleGameAction(
        std::make_shared<marok::gameactions::TGameActionChangeTutorialModeEnabled>(0));
    QQuickItem* pOverlayParent = m_pClient->getGameWindowController()->tutorialOverlayItem();
    ASSERT_NE(pOverlayParent, nullptr);
    EXPECT_TRUE(pOverlayParent->childItems().isEmpty());
    EXPECT_TRUE(overlay.overlayItems().empty());
    EXPECT_TRUE(overlay.mouseFilters().empty());
    EXPECT_EQ(overlay.mouseTrail(), nullptr);
    EXPECT_FALSE(m_pClient->getEventFilterManager()->tutorialOverlayActive());
}

// What the client's router saw of a tutorial's own actions, in order, one readable line each.
class TBundledTutorialLog : public QObject
{
    Q_OBJECT

public:
    QStringList lines;

    // The lines added since `from`.
    QStringList since(int from) const { return lines.mid(from); }

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
    {
        using namespace marok::gameactions;
        const IGameAction* pAction = pGameAction.get();
        if (const auto* pProgress = dynamic_cast<const TGameActionTutorialProgress*>(pAction))
            lines << QStringLiteral("progress ") + pProgress->getProgress();
        else if (const auto* pFinished = dynamic_cast<const TGameActionFinishedTutorialForCharacter*>(pAction))
            lines << QStringLiteral("finished ") + pFinished->getCharacterName();
        else if (const auto* pSkip = dynamic_cast<const TGameActionSessiondumpSkipTo*>(pAction))
            lines << QStringLiteral("skip %1").arg(sessiondumpSkipToTimestamp(*pSkip));
        else if (const auto* pMode = dynamic_cast<const TGameActionChangeTutorialModeEnabled*>(pAction))
            lines << QStringLiteral("tutorial mode %1").arg(pMode->getEnabled());
        else if (const auto* pOptions = dynamic_cast<const TGameActionSwitchClientOptions*>(pAction))
            lines << QStringLiteral("options %1").arg(pOptions->getPreset());
        else if (const auto* pMenus = dynamic_cast<const TGameActionChangeContextMenuEnabled*>(pAction))
            lines << QStringLiteral("context menus %1").arg(pMenus->isEnabled() ? "on" : "off");
        else if (pAction->getType() == TGameActionAddGUITutorialMarker::TYPE_ID)
            lines << QStringLiteral("marker");
        else if (pAction->getType() == TGameActionAddHintAtTutorialMarker::TYPE_ID)
            lines << QStringLiteral("text");
        else if (pAction->getType() == TGameActionRemoveAllTutorialMarkers::TYPE_ID)
            lines << QStringLiteral("markers removed");
        else if (pAction->getType() == TUTORIAL_CHANNEL_SWITCH_TYPE_ID)
            lines << QStringLiteral("channel");
    }

private:
    static constexpr int TUTORIAL_CHANNEL_SWITCH_TYPE_ID = 43;
};

// A condition of the bundled tutorial: where playback holds, an action that is not what it
// asks, and the one that is.
struct TBundledTutorialCondition
{
    const char* name;
    qint64 heldAt;
    std::shared_ptr<marok::gameactions::IGameAction> wrong;
    std::shared_ptr<marok::gameactions::IGameAction> right;
    QStringList shownLines;
};

std::shared_ptr<marok::gameactions::IGameAction> bundledTutorialUse(quint8 stackPosition)
{
    using namespace marok::gameactions;
    return std::make_shared<TGameActionUse>(std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(
                                                marok::worldmap::TWorldMapCoordinate(100, 98, 7), stackPosition),
                                            std::make_shared<TObjectApperanceTypeGameActionContext>(quint16(154)));
}

std::shared_ptr<marok::gameactions::IGameAction> bundledTutorialTalk(const char* text)
{
    return std::make_shared<marok::gameactions::TGameActionSendChatMessageToNpc>(QString::fromLatin1(text), QString(),
                                                                                 quint16(0));
}

// The tutorial the build bundles, from the character choice of a character that asks for it to
// its end, on the client's clock that only the test moves: playback holds exactly at every
// condition until the player does what it asks, the skip leaves out what lies before its target,
// the progress service hears every report in order, and tutorial mode goes off once.
TEST_F(GameSessionRoadTest, TheBundledTutorialPlaysThroughItsHintsReportsItsProgressAndEnds)
{
    ASSERT_TRUE(registerGraphicsResources());
    marok::test::TFakeHttpServer progressService;
    ASSERT_TRUE(progressService.listen());
    progressService.setResponse("/progress", marok::test::TFakeHttpResponse{200, R"({"errorCode": 0})", {}, 0, false});
    m_extraUrlLines = QStringLiteral("%1=%2\n").arg(marok::config::TUTORIAL_PROGRESS_WEB_SERVICE_KEY,
                                                    progressService.url(QStringLiteral("/progress")).toString());
    QFile catalogue(QStringLiteral(":/tutorial/tutorial-catalog.json"));
    ASSERT_TRUE(catalogue.open(QIODevice::ReadOnly));
    m_pFileSystemHelper->tutorialCatalog = QJsonDocument::fromJson(catalogue.readAll());
    const auto pClock = std::make_shared<marok::test::TFakeClock>(1000000);
    m_pClock = pClock;
    // With the kit's appearances the client stacks what the recording moves as its server did.
    ASSERT_TRUE(marok::test::assetkit::installKitAssets(m_baseDirectory.path()));
    ASSERT_TRUE(startRoad(QJsonObject{}, QStringLiteral("success"), TUTORIAL_CHARACTER_NAME));
    ASSERT_TRUE(kitGroundTypeKnown(*m_pClient));
    TBundledTutorialLog log;
    m_pClient->getGameActionRouter()->connectGameActionHandler(&log);
    ASSERT_TRUE(loginAndChoose(TUTORIAL_CHARACTER_NAME));
    const auto pSession = waitForTutorialSession();
    ASSERT_NE(pSession, nullptr);
    const auto pPlayer = pSession->getSessiondumpPlayer();
    QSignalSpy disconnected(pSession.get(), &IGameSession::disconnected);
    const auto tick = [&](qint64 milliseconds) {
        pClock->advanceMilliseconds(milliseconds);
        pSession->processNetwork();
        QTest::qWait(1);
    };
    const auto playUntil = [&](const std::function<bool()>& done) {
        return QTest::qWaitFor(
            [&] {
                tick(250);
                return done();
            },
            waitLimitMilliseconds());
    };
    const auto progressReports = [&progressService] {
        QList<marok::test::TFakeHttpRequest> reports;
        for (const auto& request : progressService.requests())
            if (request.path == "/progress")
                reports << request;
        return reports;
    };
    const auto waitForReports = [&](int count) {
        return QTest::qWaitFor([&] { return progressReports().size() >= count; }, waitLimitMilliseconds());
    };

    using namespace marok::gameactions;
    const std::vector<TBundledTutorialCondition> conditions{
        {"walk",
         1000,
         marok::input::createMoveToCoordinateGameAction({102, 100, 7}, true),
         marok::input::createMoveToCoordinateGameAction({101, 100, 7}, true),
         {"marker", "text"}},
        {"attack",
         5000,
         std::make_shared<TGameActionCreature>(33, 0x40000011u),
         std::make_shared<TGameActionCreature>(33, 0x40000010u),
         // The creature's own handler marks the field the recorded creature stands on.
         {"marker", "marker", "marker", "text", "text", "text"}},
        {"use", 8000, bundledTutorialUse(2), bundledTutorialUse(1), {"marker", "text"}},
        {"talk", 11000, bundledTutorialTalk("Hi"), bundledTutorialTalk("hi"), {"marker", "text"}},
    };
    // Tutorial mode is on as the session starts: the options and the context menus follow it.
    // The tutorial's handler answers while the router hands the switch on, so the client's
    // receivers hear the answers first.
    const QStringList switchedOn{"options 1", "context menus off", "tutorial mode 1"};
    ASSERT_EQ(log.lines.mid(0, switchedOn.size()), switchedOn);
    int start = switchedOn.size();
    QStringList before{"progress Start"};
    for (const TBundledTutorialCondition& condition : conditions) {
        SCOPED_TRACE(condition.name);
        ASSERT_TRUE(playUntil([&] { return pPlayer->getCurrentTimestamp() >= condition.heldAt; }));
        EXPECT_EQ(pPlayer->getHoldTimestamp(), condition.heldAt);
        EXPECT_EQ(log.since(start), before + condition.shownLines);

        marok::game::TInternalGameActionRouter* pRouter = pSession->getGameActionRouter()->getInternalRouter();
        pRouter->handleGameActionInternal(condition.wrong);
        for (int step = 0; step < 8; ++step)
            tick(1000);
        EXPECT_EQ(pPlayer->getCurrentTimestamp(), condition.heldAt) << "held exactly there";
        EXPECT_EQ(log.since(start), before + condition.shownLines) << "another action changes nothing";

        pRouter->handleGameActionInternal(condition.right);
        EXPECT_EQ(log.since(start), before + condition.shownLines) << "released only at the next tick";
        tick(0);
        const int released = start + before.size() + condition.shownLines.size();
        ASSERT_TRUE(QTest::qWaitFor([&] { return log.lines.size() > released; }, waitLimitMilliseconds()))
            << log.lines.join(", ").toStdString();
        EXPECT_EQ(log.lines.at(released), "markers removed") << "the markers go first";
        start = released;
        before = QStringList{"markers removed"};
        if (condition.heldAt == 1000) {
            ASSERT_TRUE(waitForReports(1));
            before << "channel";
        }
    }

    // Meanwhile the recording walked where the first hint asked, and its creature stepped away
    // and back to its own field south of the start.
    const auto pCreatures = pSession->getCreatureStorage();
    ASSERT_TRUE(pCreatures->getPlayer());
    EXPECT_EQ(pCreatures->getPlayer()->getPosition(), marok::worldmap::TWorldMapCoordinate(101, 100, 7));
    const auto pCreature = pCreatures->getCreature(0x40000010u);
    ASSERT_TRUE(pCreature);
    EXPECT_EQ(pCreature->getPosition(), marok::worldmap::TWorldMapCoordinate(100, 101, 7));

    // At 12000 the tutorial reports its basics done and skips the recording's idle stretch.
    ASSERT_TRUE(playUntil([&] { return log.lines.contains("skip 16000"); }));
    EXPECT_GE(pPlayer->getCurrentTimestamp(), 16000);
    ASSERT_TRUE(waitForReports(2));
    ASSERT_TRUE(playUntil([&] { return disconnected.count() > 0; }));
    QTest::qWait(50);
    EXPECT_EQ(disconnected.count(), 1);
    const int ending = log.lines.indexOf("skip 16000");
    ASSERT_GE(ending, 0);
    EXPECT_EQ(log.lines.count("tutorial mode 0"), 1);
    EXPECT_EQ(
        log.lines.mid(ending - 2, 8),
        (QStringList{"markers removed", "progress BasicsDone", "skip 16000", "finished " + TUTORIAL_CHARACTER_NAME,
                     "progress TutorialEnd", "context menus on", "options 0", "tutorial mode 0"}))
        << "the report skipped over never comes, the end names the character (answered while the report "
           "is handed on), and tutorial mode goes off once, after the end";

    ASSERT_TRUE(waitForReports(3));
    QStringList reported;
    for (const auto& report : progressReports()) {
        const QJsonObject body = QJsonDocument::fromJson(report.body).object();
        EXPECT_EQ(body.keys(), (QStringList{"charactername", "clientsessionid", "progress"}));
        EXPECT_EQ(body.value("clientsessionid").toString(), SESSION_KEY);
        EXPECT_EQ(body.value("charactername").toString(), TUTORIAL_CHARACTER_NAME);
        reported << body.value("progress").toString();
    }
    EXPECT_EQ(reported, (QStringList{"Start", "BasicsDone", "TutorialEnd"}));
}

// The visible marker the player is to click for the current hint: the one in the battle list when
// the hint points there too (the attack "from the list"), else the only one.
marok::qmlcomponents::TTutorialMarkerQuickItem* markerToClick(QQuickItem* pRoot)
{
    marok::qmlcomponents::TTutorialMarkerQuickItem* pChosen = nullptr;
    for (auto* pMarker : marok::qmlcomponents::findTutorialMarkerItems(pRoot)) {
        if (!pMarker->isVisible() || pMarker->width() <= 0)
            continue;
        for (QQuickItem* pAbove = pMarker->parentItem(); pAbove != nullptr; pAbove = pAbove->parentItem())
            if (pAbove->property("creatureID").isValid())
                return pMarker;
        if (pChosen == nullptr)
            pChosen = pMarker;
    }
    return pChosen;
}

// The bundled tutorial as `--tutorial` plays it, on screen and by the player's own clicks: each
// hint's marker shows, a left click on it does what the hint asks (walk to the field, attack the
// creature from the battle list, use the lever, say the trainer's keyword), and the next hint
// follows; the progress service hears the tutorial's reports in order, and once it ends the
// start screen shows, once, with one round of its web requests.
TEST_F(GameSessionRoadTest, OnScreenTheBundledTutorialPlaysToItsEndByTheHintsClicks)
{
    if (qgetenv("MAROK_TEST_SCENEGRAPH") != "gl")
        GTEST_SKIP() << "drawn on a virtual display by the entry client_road.gl";
    marok::test::TFakeHttpServer progressService;
    ASSERT_TRUE(progressService.listen());
    progressService.setResponse("/progress", marok::test::TFakeHttpResponse{200, R"({"errorCode": 0})", {}, 0, false});
    // The start screen's web service fails every request, so that every round asks again.
    marok::test::TFakeHttpServer webService;
    ASSERT_TRUE(webService.listen());
    webService.setDefaultResponse(marok::test::TFakeHttpResponse{503, "unavailable", {}, 0, false});
    m_extraUrlLines = QStringLiteral("%1=%2\n%3=%4\n")
                          .arg(marok::config::TUTORIAL_PROGRESS_WEB_SERVICE_KEY,
                               progressService.url(QStringLiteral("/progress")).toString(),
                               marok::config::CLIENT_WEB_SERVICE_KEY,
                               webService.url(QStringLiteral("/clientservices")).toString());
    const auto startScreenRounds = [&webService] {
        int count = 0;
        for (const auto& request : webService.requests())
            count += QJsonDocument::fromJson(request.body).object().value("type").toString() == "cacheinfo";
        return count;
    };
    const auto progressReports = [&progressService] {
        QStringList reports;
        for (const auto& request : progressService.requests())
            if (request.path == "/progress")
                reports << QJsonDocument::fromJson(request.body).object().value("progress").toString();
        return reports;
    };
    ASSERT_TRUE(marok::test::installClientTranslation());
    ASSERT_TRUE(registerGraphicsResources());
    ASSERT_TRUE(showMapSizedWindow(m_window, *m_pPlaceholder));
    m_window.requestActivate();
    ASSERT_TRUE(marok::test::assetkit::installKitAssets(m_baseDirectory.path()));
    m_tutorialCatalogToPlay = QUrl(QString::fromLatin1(marok::client::BUNDLED_TUTORIAL_CATALOG_URL));
    ASSERT_TRUE(startRoad(QJsonObject{}));
    ASSERT_TRUE(kitGroundTypeKnown(*m_pClient));
    const auto& ended = recordEndedSessions();
    const auto pSession = waitForTutorialSession();
    ASSERT_NE(pSession, nullptr);
    const auto pPlayer = pSession->getSessiondumpPlayer();
    const auto pGameWindow = m_pClient->getGameWindowController();
    QSignalSpy startScreen(pGameWindow.get(), &marok::gamewindow::TGameWindowController::startScreenNowDisplayed);
    // The client's start asks once, before the tutorial takes the screen.
    ASSERT_TRUE(QTest::qWaitFor([&] { return startScreenRounds() == 1; }, waitLimitMilliseconds()));
    const int roundsBefore = startScreenRounds();
    const QString directory = marok::test::buildPath(QStringLiteral("tests/screenshots/tutorial"));
    ASSERT_TRUE(QDir().mkpath(directory));
    const marok::gamewindow::TTutorialOverlayController& overlay = m_pClient->getTutorial()->overlay();

    struct TStep
    {
        const char* name;
        qint64 heldAt;
    };
    const std::vector<TStep> steps{{"walk", 1000}, {"attack", 5000}, {"use", 8000}, {"talk", 11000}};
    for (std::size_t index = 0; index < steps.size(); ++index) {
        const TStep& step = steps[index];
        SCOPED_TRACE(step.name);
        // The hint is current: playback holds at it and its marker and text show.
        marok::qmlcomponents::TTutorialMarkerQuickItem* pMarker = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                pSession->processNetwork();
                pMarker = pPlayer->getHoldTimestamp() == step.heldAt && !overlay.overlayItems().empty()
                    ? markerToClick(m_window.contentItem())
                    : nullptr;
                return pMarker != nullptr;
            },
            waitLimitMilliseconds()))
            << "held at " << pPlayer->getHoldTimestamp() << ", " << overlay.overlayItems().size() << " highlights";
        // The view settles where the recording put the player and the creature.
        QTest::qWait(400);
        ASSERT_TRUE(QTest::qWaitFor([&] { return (pMarker = markerToClick(m_window.contentItem())) != nullptr; },
                                    waitLimitMilliseconds()));
        m_window.grabWindow().save(
            directory + QStringLiteral("/play-%1-%2.png").arg(index + 1).arg(QString::fromLatin1(step.name)));

        const QPoint centre =
            pMarker->mapToScene(QPointF(pMarker->width() / 2, pMarker->height() / 2)).toPoint();
        QTest::mouseMove(&m_window, centre);
        QTest::mouseClick(&m_window, Qt::LeftButton, Qt::NoModifier, centre);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                pSession->processNetwork();
                return pPlayer->getHoldTimestamp() != step.heldAt;
            },
            waitLimitMilliseconds()))
            << "the click at " << centre.x() << "," << centre.y() << " did not meet the hint";
    }

    // The tutorial ends by itself, and the client returns to its start screen.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            if (m_pClient->getPrimaryGameSession())
                pSession->processNetwork();
            return !ended.empty() && startScreen.count() > 0;
        },
        waitLimitMilliseconds()))
        << "playback at " << pPlayer->getCurrentTimestamp();
    ASSERT_TRUE(QTest::qWaitFor([&] { return progressReports().size() >= 3; }, waitLimitMilliseconds()));
    EXPECT_EQ(progressReports(), (QStringList{"Start", "BasicsDone", "TutorialEnd"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return startScreenRounds() > roundsBefore; }, waitLimitMilliseconds()));
    QTest::qWait(500);
    m_window.grabWindow().save(directory + QStringLiteral("/play-5-end.png"));
    EXPECT_EQ(m_pClient->getPrimaryGameSession(), nullptr);
    EXPECT_EQ(startScreen.count(), 1);
    EXPECT_EQ(startScreenRounds(), roundsBefore + 1);
    EXPECT_TRUE(pGameWindow->gameWindowState().isEmpty());
    EXPECT_FALSE(m_pClient->getEventFilterManager()->tutorialOverlayActive());
}

TEST_F(GameSessionRoadTest, TheQuitDialogOfTheTutorialOffersOnlyExitAndCancel)
{
    ASSERT_TRUE(startRoad(QJsonObject{}));
    QSignalSpy readyToClose(m_pClient.get(), &marok::client::TGameClient::clientReadyToClose);
    m_pClient->getGameActionRouter()->handleGameAction(
        std::make_shared<marok::gameactions::TGameActionSessiondumpStart>(
            marok::gameactions::TGameActionSessiondumpStart::TEntry{},
            marok::gameactions::TGameActionSessiondumpStart::TUTORIAL));
    ASSERT_NE(m_pClient->getPrimaryGameSession(), nullptr);

    m_pClient->onExitClientRequested();

    QQuickItem* pDialog = m_pClient->getQuitDialog()->dialogItem();
    ASSERT_NE(pDialog, nullptr);
    EXPECT_EQ(pDialog->property("message").toString(), qtTrId("quit_game_end_tutorial_warning"));
    const auto& buttons = m_pClient->getQuitDialog()->buttons();
    ASSERT_EQ(buttons.size(), 2U);
    EXPECT_EQ(buttons.at(0)->identifier(), marok::gamewindow::EMessageDialogButtonIdentifier::OK);
    EXPECT_EQ(buttons.at(0)->label(), qtTrId("quit_game_exit_button"));
    EXPECT_TRUE(buttons.at(0)->keys().empty());
    EXPECT_EQ(buttons.at(1)->identifier(), marok::gamewindow::EMessageDialogButtonIdentifier::CANCEL);
    EXPECT_EQ(buttons.at(1)->keys(), std::vector<QKeySequence>{QKeySequence(QStringLiteral("Esc"))});
    EXPECT_EQ(pDialog->property("buttons").toList().size(), 2);

    m_pClient->getQuitDialog()->onDialogButtonClicked(int(marok::gamewindow::EMessageDialogButtonIdentifier::OK),
                                                      false);
    EXPECT_EQ(readyToClose.count(), 1);
    EXPECT_EQ(m_pClient->getPrimaryGameSession(), nullptr);
}

// Started by the session's signal, or by action 77 as the use-with handler publishes it (a
// session's router hands it on to the client's).
TEST_F(GameSessionRoadTest, ATargetSelectionTakesTheInputUntilEscape)
{
    ASSERT_TRUE(startRoad(QJsonObject{}));
    auto* pController = m_pClient->getTargetSelectionController();
    ASSERT_NE(pController, nullptr);
    EXPECT_EQ(
        m_engine.rootContext()->contextProperty(QStringLiteral("marokTargetSelectionController")).value<QObject*>(),
        pController);
    TTutorialModeConsumer consumer;
    m_pClient->getGameActionRouter()->connectGameActionHandler(&consumer);

    const std::vector<std::pair<const char*, std::function<void()>>> starts{
        {"session signal", [this] { m_pClient->onStartTargetSelection(); }},
        {"action 77",
         [this] {
             m_pClient->getGameActionRouter()->handleGameAction(
                 std::make_shared<marok::gameactions::TGameActionStartTargetSelection>());
         }},
    };
    for (const auto& [name, start] : starts) {
        SCOPED_TRACE(name);
        const int finishedBefore = consumer.finishedTargetSelections;
        start();

        ASSERT_NE(marok::gamewindow::mouseCursorControllerInstance, nullptr);
        EXPECT_TRUE(marok::gamewindow::mouseCursorControllerInstance->dragOrTargetSelection);
        // Keys as the window gets them: a letter and Escape's press go by, its release ends.
        QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QCoreApplication::sendEvent(&m_window, &letter);
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&m_window, &escape);
        QTest::qWait(0);
        EXPECT_EQ(consumer.finishedTargetSelections, finishedBefore);

        QKeyEvent escapeReleased(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&m_window, &escapeReleased);
        ASSERT_TRUE(
            QTest::qWaitFor([&consumer, finishedBefore] { return consumer.finishedTargetSelections > finishedBefore; },
                            waitLimitMilliseconds()));
        EXPECT_EQ(consumer.finishedTargetSelections, finishedBefore + 1);
        EXPECT_FALSE(marok::gamewindow::mouseCursorControllerInstance->dragOrTargetSelection);

        // The filter is gone: a second Escape ends nothing.
        QCoreApplication::sendEvent(&m_window, &escape);
        QCoreApplication::sendEvent(&m_window, &escapeReleased);
        QTest::qWait(0);
        EXPECT_EQ(consumer.finishedTargetSelections, finishedBefore + 1);
    }
}

// --- the world on screen -------------------------------------------------------------------

// The 4 x 4 ground pattern of the kit's floor type (101), which the fake server's kit map lays on
// most fields, as the kit's sheets hold it.
std::vector<QImage> kitGroundSprites()
{
    const QJsonObject& manifest = marok::test::assetkit::manifest();
    const QJsonArray spriteIds =
        manifest.value("appearances")["types"]["object"]["101"]["frameGroups"][0]["spriteIds"].toArray();
    std::map<QString, QImage> sheets;
    std::vector<QImage> sprites;
    for (const QJsonValue& spriteId : spriteIds) {
        const QJsonObject sprite = manifest.value("sprites")[QString::number(spriteId.toInt())].toObject();
        const QString sheet = sprite.value("sheet").toString();
        if (sheets.find(sheet) == sheets.end())
            sheets[sheet] = QImage::fromData(marok::test::assetkit::readKitAsset(QStringLiteral("assets"), sheet))
                                .convertToFormat(QImage::Format_RGB32);
        const QJsonArray rect = sprite.value("rect").toArray();
        sprites.push_back(sheets[sheet].copy(rect[0].toInt(), rect[1].toInt(), rect[2].toInt(), rect[3].toInt()));
    }
    return sprites;
}

bool showsAt(const QImage& picture, int left, int top, const QImage& sprite)
{
    for (int y = 0; y < sprite.height(); ++y) {
        const auto* pPicture = reinterpret_cast<const QRgb*>(picture.constScanLine(top + y)) + left;
        const auto* pSprite = reinterpret_cast<const QRgb*>(sprite.constScanLine(y));
        if (!std::equal(pSprite, pSprite + sprite.width(), pPicture))
            return false;
    }
    return true;
}

// The places where the picture (RGB32) shows one of the sprites texel for texel.
int countShownSprites(const QImage& picture, const std::vector<QImage>& sprites)
{
    int shown = 0;
    for (int top = 0; top + 32 <= picture.height(); ++top) {
        for (int left = 0; left + 32 <= picture.width(); ++left) {
            const QRgb texel = picture.pixel(left, top);
            for (const QImage& sprite : sprites) {
                if (sprite.pixel(0, 0) == texel && showsAt(picture, left, top, sprite)) {
                    ++shown;
                    break;
                }
            }
        }
    }
    return shown;
}

// The test's window large enough that the game face, beside its sidebars and above its bottom
// panels, gives the map pane the map's whole size at scale 1, and narrow enough that it stays
// at scale 1 (the pane takes the height the chat leaves).
bool showMapSizedWindow(QQuickWindow& window, QQuickItem& placeholder)
{
    window.resize(1100, 1024);
    window.setColor(Qt::black);
    placeholder.setSize(QSizeF(1100, 1024));
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

// Grabs the window (after `eachGrab`) until at least 12 kit ground sprites show, saves the last
// grab as `name` among the screenshots and returns how many showed. The sheets decode on a
// pool, so the ground appears over a few frames. Light effects must be off: bare texels show
// only without the light over them.
int waitForKitGround(QQuickWindow& window, const QString& name, const std::function<void()>& eachGrab = {})
{
    const std::vector<QImage> ground = kitGroundSprites();
    EXPECT_EQ(ground.size(), 16u);
    QImage picture;
    int shown = 0;
    // The count tells the caller how far it got; the wait's own outcome adds nothing to it.
    static_cast<void>(QTest::qWaitFor(
        [&] {
            if (eachGrab)
                eachGrab();
            picture = window.grabWindow().convertToFormat(QImage::Format_RGB32);
            shown = countShownSprites(picture, ground);
            return shown >= 12;
        },
        waitLimitMilliseconds()));
    const QString directory = marok::test::buildPath(QStringLiteral("tests/screenshots/client"));
    QDir().mkpath(directory);
    picture.save(directory + QLatin1Char('/') + name);
    return shown;
}

// The client with the kit's assets in a 480 x 352 window on the virtual display, logged in to
// the fake server's world of kit types, the light off; false (after a failure) when it did not
// get there.
bool GameSessionRoadTest::enterKitWorldOnScreen(const QJsonObject& worldEntry)
{
    // The client always has its graphics: the map's hover highlight under the pointer draws with
    // their shaders.
    if (!registerGraphicsResources() || !marok::test::assetkit::installKitAssets(m_baseDirectory.path())
        || !showMapSizedWindow(m_window, *m_pPlaceholder) || !startRoad(worldEntry)
        || !kitGroundTypeKnown(*m_pClient) || !loginAndChoose(CHARACTER_NAME)
        || !QTest::qWaitFor([this] { return m_pClient->getPrimaryGameSession() != nullptr; }, waitLimitMilliseconds()))
        return false;
    QSignalSpy rampUpFinished(m_pClient->getPrimaryGameSession().get(), &IGameSession::loginRampUpFinished);
    if (!rampUpFinished.wait(waitLimitMilliseconds()))
        return false;
    // The kit's map brings no ambient light: bare texels show only without the light over them.
    m_pClient->getClientOptions()->setBoolOption(marok::config::EClientOption::LightEffectsEnabled, false);
    return true;
}

QQuickItem* GameSessionRoadTest::waitForShownMapWindow()
{
    const auto pGameWindow = m_pClient->getGameWindowController();
    const bool shown = QTest::qWaitFor(
        [&] {
            return pGameWindow->gameWindowState() == marok::gamewindow::TGameWindowController::IN_GAME_STATE
                && pGameWindow->mapWindowPaneItem()->isVisible();
        },
        waitLimitMilliseconds());
    return shown ? pGameWindow->mapWindowPaneItem()->findChild<QQuickItem*>(QStringLiteral("mapWindow")) : nullptr;
}

const marok::gamewindow::TMapWindowController* GameSessionRoadTest::enterPlayerWorldOnScreen()
{
    if (!enterKitWorldOnScreen(QJsonObject{{"player_creature", true}}))
        return nullptr;
    // The virtual display's pointer rests over the map, whose hovered field's marker pulses.
    m_pClient->getClientOptions()->setBoolOption(marok::config::EClientOption::MouseHighlightTarget, false);
    if (waitForShownMapWindow() == nullptr || !m_pClient->getPrimaryGameSession())
        return nullptr;
    return qobject_cast<marok::gamewindow::TMapWindowController*>(
        m_pClient->getGameWindowController()->mapWindowPaneItem()->property("mapWindowController").value<QObject*>());
}

// The button bar's store button in the running client: the server sees the store asked for, and
// its answer opens the store dialog over the game window.
TEST_F(GameSessionRoadTest, OnScreenTheStoreButtonAsksTheServerAndItsAnswerOpensTheStore)
{
    if (qgetenv("MAROK_TEST_SCENEGRAPH") != "gl")
        GTEST_SKIP() << "drawn on a virtual display by the entry client_road.gl";
    const marok::test::TStoreCatalogue& catalogue = marok::test::TStoreCatalogue::shared();
    const auto hex = [](const QByteArray& body) { return QString::fromLatin1(body.toHex()); };
    m_serverAnswers = QJsonArray{
        QJsonObject{{"on", "fa"}, {"bodies", QJsonArray{hex(catalogue.categoriesBody())}}},
        QJsonObject{{"on", "fb000000"},
                    {"bodies", QJsonArray{hex(marok::test::storeOffersBody(catalogue.page("Home"))),
                                          hex(catalogue.balanceBody())}}}};
    ASSERT_TRUE(marok::test::installClientTranslation());
    ASSERT_TRUE(enterKitWorldOnScreen());
    // The button bar shows with the game face.
    ASSERT_NE(waitForShownMapWindow(), nullptr);
    QQuickItem* pButton = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            pButton = findRoadItem(m_window.contentItem(), QStringLiteral("storeButton"));
            return pButton != nullptr && pButton->isVisible() && pButton->width() > 0;
        },
        waitLimitMilliseconds()));
    const QPoint centre = pButton->mapToScene(QPointF(pButton->width() / 2, pButton->height() / 2)).toPoint();
    QTest::mouseClick(&m_window, Qt::LeftButton, Qt::NoModifier, centre);
    ASSERT_TRUE(QTest::qWaitFor([this] { return frameBodies().contains("fb000000"); }, waitLimitMilliseconds()))
        << frameBodies().join(' ').toStdString();
    EXPECT_EQ(frameBodies().filter(QRegularExpression("^f[ab]")), (QStringList{"fa", "fb000000"}));
    QQuickItem* pStore = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            pStore = findRoadItem(m_window.contentItem(), QStringLiteral("storeDialog"));
            return pStore != nullptr && pStore->isVisible();
        },
        waitLimitMilliseconds()));
    EXPECT_NE(findRoadItem(pStore, "category_" + catalogue.categories().at(0).name), nullptr);
    QQuickItem* pCoins = findRoadItem(pStore, QStringLiteral("coinBalance"));
    ASSERT_NE(pCoins, nullptr);
    // Shown with the English thousands separator.
    const QString coins = QLocale(QLocale::English).toString(catalogue.coins());
    EXPECT_TRUE(QTest::qWaitFor([&] { return pCoins->property("amountText").toString() == coins; },
                                waitLimitMilliseconds()));
    QTest::qWait(100);
    const QString directory = marok::test::buildPath(QStringLiteral("tests/screenshots/client"));
    QDir().mkpath(directory);
    m_window.grabWindow().save(directory + QStringLiteral("/road-store-gl.png"));
}

TEST_F(GameSessionRoadTest, OnScreenTheWorldShowsTheKitsGroundAfterWorldEntry)
{
    if (qgetenv("MAROK_TEST_SCENEGRAPH") != "gl")
        GTEST_SKIP() << "drawn on a virtual display by the entry client_road.gl";
    ASSERT_TRUE(enterKitWorldOnScreen());

    const int shown = waitForKitGround(m_window, QStringLiteral("road-world-entry-gl.png"));
    // The game face gives the map the space above its bottom panels; of the fields in view about one
    // in five shows its ground bare, the others carry objects or creatures.
    EXPECT_GE(shown, 12) << "kit ground sprites shown";
}

// The three still-screen cases below count frames against the clock. Under the sanitizers a frame of
// the client drawn in software takes longer than a step of a walking creature or the fake
// server's patience, so there they would measure the instrumentation, not the client; the
// release suite runs them.
namespace {
// Why a still-screen case cannot count frames here; nothing where it can.
std::optional<std::string> whyFramesCannotBeCounted()
{
    if (qgetenv("MAROK_TEST_SCENEGRAPH") != "gl")
        return std::string("drawn on a virtual display by the entry client_road.gl");
#if defined(__SANITIZE_ADDRESS__)
    return std::string("frames counted against the clock mean nothing under the sanitizers");
#else
    return std::nullopt;
#endif
}
}  // namespace

// A world where nothing moves asks for no new picture: once the world of the player on plain
// ground has settled, the map window asks for none for two seconds while the frame's work still
// runs on the watchdog; a creature that starts a step makes it ask again, at every frame until the
// step is done. (The kit's map has animated objects, which ask at each of their phases.)
TEST_F(GameSessionRoadTest, OnScreenAStillWorldAsksForNoPictureUntilACreatureWalks)
{
    if (const std::optional<std::string> why = whyFramesCannotBeCounted())
        GTEST_SKIP() << *why;
    const marok::gamewindow::TMapWindowController* pMap = enterPlayerWorldOnScreen();
    ASSERT_NE(pMap, nullptr);
    const std::shared_ptr<IGameSession> pSession = m_pClient->getPrimaryGameSession();
    // The sheets decode and the face lays itself out over the first frames.
    int quietFrameWork = -1;
    int pictures = -1;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const int picturesBefore = pMap->getNewPictureCount();
            const int frameWorkBefore = pSession->getRenderedFrameCount();
            QTest::qWait(2000);
            quietFrameWork = pSession->getRenderedFrameCount() - frameWorkBefore;
            pictures = pMap->getNewPictureCount() - picturesBefore;
            return pictures == 0;
        },
        3 * waitLimitMilliseconds()))
        << pictures << " new pictures in the last two seconds";
    // The watchdog ran the frame's work about every half second.
    EXPECT_GE(quietFrameWork, 2);
    EXPECT_TRUE(m_pClient->getFrameWatchdogTimer().isActive());

    const auto pPlayer = pSession->getCreatureStorage()->getPlayer();
    ASSERT_NE(pPlayer, nullptr);
    const marok::worldmap::TWorldMapCoordinate at = pPlayer->getPosition();
    const int picturesBefore = pMap->getNewPictureCount();
    pSession->getWorldMapStorage()->startCreatureMovement(*pPlayer, {at.x - 1, at.y, at.z}, at, 0, 0);
    ASSERT_TRUE(pPlayer->isMoving());
    // How many frames fall into one step depends on how busy the machine is; two pictures already
    // show that the resting world asks again.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return pMap->getNewPictureCount() - picturesBefore >= 2; }, waitLimitMilliseconds()))
        << pMap->getNewPictureCount() - picturesBefore << " new pictures while the player walks";
    // Once the step is done the world rests again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pPlayer->isMoving(); }, waitLimitMilliseconds()));
    QTest::qWait(300);
    const int afterStep = pMap->getNewPictureCount();
    QTest::qWait(1000);
    EXPECT_EQ(pMap->getNewPictureCount(), afterStep);
}

// With the light on (as a new player has it) the clouds drift over a still world, but the map
// window asks for a new picture only once they have moved by a pixel of the map at its scale, and
// no closer than the clouds' own frame interval, not at every frame: over two seconds no more
// pictures than the drift needs.
TEST_F(GameSessionRoadTest, OnScreenDriftingCloudsOverAStillWorldAskForAPictureOnlyAtTheirPixelRate)
{
    if (const std::optional<std::string> why = whyFramesCannotBeCounted())
        GTEST_SKIP() << *why;
    const marok::gamewindow::TMapWindowController* pMap = enterPlayerWorldOnScreen();
    ASSERT_NE(pMap, nullptr);
    const std::shared_ptr<IGameSession> pSession = m_pClient->getPrimaryGameSession();
    m_pClient->getClientOptions()->setBoolOption(marok::config::EClientOption::LightEffectsEnabled, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pSession->getWorldMapRenderProvider()->getLightMap() != nullptr; },
                                waitLimitMilliseconds()));
    ASSERT_TRUE(pSession->getWorldMapRenderProvider()->getLightMap()->hasClouds());
    constexpr qint64 WINDOW_MSEC = 2000;
    // The sheets decode and the face lays itself out over the first frames; the clouds' speed
    // turns over minutes, so the drift's time at the start holds for the whole window.
    int pictures = -1;
    qint64 cloudFrameMsec = 0;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const double scale = double(pSession->getWorldMapCamera()->getScaleFactor());
            cloudFrameMsec = std::max(marok::worldmap::TLightMap::msecUntilCloudsDrift(
                                     1.0 / (32.0 * scale), pSession->getClockService()->currentTimestampMilliseconds()),
                                 marok::worldmap::TLightMap::cloudsOnlyFrameIntervalMsec());
            const int picturesBefore = pMap->getNewPictureCount();
            QTest::qWait(int(WINDOW_MSEC));
            pictures = pMap->getNewPictureCount() - picturesBefore;
            return pictures <= WINDOW_MSEC / cloudFrameMsec + 1;
        },
        3 * waitLimitMilliseconds()))
        << pictures << " new pictures in two seconds, a cloud frame due every " << cloudFrameMsec << " ms";
    EXPECT_GE(pictures, 1) << "the clouds still move";
}

// On screen with the world still and the frame's work run at a frame's pace (as while anything
// in the world is due), the window swaps frames only for the text cursor of the focused chat
// field, one a blink, and none once no text field has the focus: nothing the frame's work
// touches, no timer and no cursor re-applied asks for a picture that looks like the last.
TEST_F(GameSessionRoadTest, OnScreenAStillGameScreenSwapsFramesOnlyForTheBlinkingTextCursor)
{
    if (const std::optional<std::string> why = whyFramesCannotBeCounted())
        GTEST_SKIP() << *why;
    const marok::gamewindow::TMapWindowController* pMap = enterPlayerWorldOnScreen();
    ASSERT_NE(pMap, nullptr);
    const std::shared_ptr<IGameSession> pSession = m_pClient->getPrimaryGameSession();
    // The sheets decode and the face lays itself out over the first frames.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const int picturesBefore = pMap->getNewPictureCount();
            QTest::qWait(1000);
            return pMap->getNewPictureCount() == picturesBefore;
        },
        3 * waitLimitMilliseconds()));

    QTimer frameWork;
    QObject::connect(&frameWork, &QTimer::timeout, m_pClient.get(),
                     &marok::client::TGameClient::onBeforeRenderFrameMainThread);
    frameWork.start(16);
    constexpr int WINDOW_MSEC = 3000;
    // Swaps and runs of the frame's work over the window.
    const auto countOverWindow = [&] {
        QSignalSpy swapped(&m_window, &QQuickWindow::frameSwapped);
        const int frameWorkBefore = pSession->getRenderedFrameCount();
        QTest::qWait(WINDOW_MSEC);
        return std::make_pair(swapped.count(), pSession->getRenderedFrameCount() - frameWorkBefore);
    };
    // Besides the blinks, at most this many pictures change by themselves in a window: the
    // minimap's compass turning with the time of day, a speech bubble ending.
    constexpr int ONE_OFF_CHANGES = 2;

    QQuickItem* pFocused = m_window.activeFocusItem();
    ASSERT_NE(pFocused, nullptr);
    ASSERT_TRUE(pFocused->inherits("QQuickTextInput")) << pFocused->metaObject()->className();
    // The cursor shows and hides once per half of the flash time.
    const int flashMsec = QGuiApplication::styleHints()->cursorFlashTime();
    const int blinks = flashMsec >= 2 ? WINDOW_MSEC / (flashMsec / 2) + 1 : 0;
    const auto [swapsWithCursor, frameWorkWithCursor] = countOverWindow();
    EXPECT_GE(frameWorkWithCursor, WINDOW_MSEC / 100) << "the frame's work ran over the window";
    EXPECT_LE(swapsWithCursor, blinks + ONE_OFF_CHANGES) << "frames swapped with the text cursor blinking";

    pFocused->setFocus(false);
    ASSERT_FALSE(m_window.activeFocusItem() != nullptr && m_window.activeFocusItem()->inherits("QQuickTextInput"));
    // The field drawn without its cursor.
    QTest::qWait(500);
    const auto [swapsWithoutCursor, frameWorkWithoutCursor] = countOverWindow();
    EXPECT_GE(frameWorkWithoutCursor, WINDOW_MSEC / 100) << "the frame's work ran over the window";
    EXPECT_LE(swapsWithoutCursor, ONE_OFF_CHANGES) << "frames swapped with nothing on screen changing";
}

// A recorded session played with no server: the sample that `scripts/run-client --sessiondump`
// plays draws its world in the map window as a live one does.
TEST_F(GameSessionRoadTest, OnScreenAPlayedDumpShowsItsRecordedWorld)
{
    if (qgetenv("MAROK_TEST_SCENEGRAPH") != "gl")
        GTEST_SKIP() << "drawn on a virtual display by the entry client_road.gl";
    // The client always has its graphics: the map's hover highlight under the pointer draws with
    // their shaders.
    ASSERT_TRUE(registerGraphicsResources());
    ASSERT_TRUE(marok::test::assetkit::installKitAssets(m_baseDirectory.path()));
    ASSERT_TRUE(showMapSizedWindow(m_window, *m_pPlaceholder));
    ASSERT_TRUE(startRoad(QJsonObject{}));
    ASSERT_TRUE(kitGroundTypeKnown(*m_pClient));
    m_pClient->getClientOptions()->setBoolOption(marok::config::EClientOption::LightEffectsEnabled, false);
    const auto pSession = playKitDump(QStringLiteral("sample"));
    ASSERT_NE(pSession, nullptr);
    QSignalSpy connectionError(pSession.get(), &IGameSession::connectionError);

    const int shown = waitForKitGround(m_window, QStringLiteral("road-sessiondump-gl.png"),
                                       [&pSession] { pSession->processNetwork(); });
    EXPECT_GE(shown, 12) << "kit ground sprites shown";
    EXPECT_EQ(connectionError.count(), 0);
}

// On a virtual display with OpenGL: in the kit's world a right click on the pebble east of the
// player opens the field's context menu, whose look goes to the server as a look at that field;
// a drag of the pebble onto the player's field goes to it as a move; the quit dialog shows over
// the game face and its logout returns to the start face.
TEST_F(GameSessionRoadTest, OnScreenTheMapsMenuAndDragReachTheServerAndTheQuitDialogLogsOut)
{
    if (qgetenv("MAROK_TEST_SCENEGRAPH") != "gl")
        GTEST_SKIP() << "drawn on a virtual display by the entry client_road.gl";
    ASSERT_TRUE(marok::test::installClientTranslation());
    ASSERT_TRUE(enterKitWorldOnScreen());
    const auto pSession = m_pClient->getPrimaryGameSession();
    const auto pPlayer = pSession->getCreatureStorage()->getPlayer();
    ASSERT_NE(pPlayer, nullptr);
    const marok::worldmap::TWorldMapCoordinate player = pPlayer->getPosition();
    const marok::worldmap::TWorldMapCoordinate pebble(player.x + 1, player.y, player.z);
    // Clicks go to the game face once it shows.
    const auto pGameWindow = m_pClient->getGameWindowController();
    QQuickItem* pMapWindow = waitForShownMapWindow();
    ASSERT_NE(pMapWindow, nullptr);
    // The middle of a field in the "mapWindow" item and in the window.
    const auto viewPoint = [&](const marok::worldmap::TWorldMapCoordinate& c) {
        return pSession->getWorldMapCamera()->getViewMatrix().map(QPoint(32 * (c.x + c.z) + 16, 32 * (c.y + c.z) + 16));
    };
    const auto scenePoint = [&](const marok::worldmap::TWorldMapCoordinate& c) {
        return pMapWindow->mapToScene(QPointF(viewPoint(c))).toPoint();
    };
    // The fake server answers every message with its bytes, in order.
    const auto waitForOpcode = [this](const QString& opcode, int after) {
        QString found;
        static_cast<void>(QTest::qWaitFor(
            [&] {
                const QStringList bodies = frameBodies();
                for (int index = after; index < bodies.size() && found.isEmpty(); ++index)
                    if (bodies[index].startsWith(opcode))
                        found = bodies[index];
                return !found.isEmpty();
            },
            waitLimitMilliseconds()));
        return found;
    };
    const auto fieldHex = [](const marok::worldmap::TWorldMapCoordinate& c) {
        QByteArray bytes;
        bytes.append(char(c.x & 0xFF)).append(char(c.x >> 8)).append(char(c.y & 0xFF)).append(char(c.y >> 8));
        return QString::fromLatin1(bytes.append(char(c.z)).toHex());
    };

    m_pClient->getMouseInputMapper()->setControlScheme(marok::input::CONTROL_SCHEME_LEFT_SMART_CLICK);
    // The menu opens where the pointer is.
    QCursor::setPos(m_window.mapToGlobal(scenePoint(pebble)));
    QTest::mouseClick(&m_window, Qt::RightButton, Qt::NoModifier, scenePoint(pebble));
    const auto& pMenu = marok::gamewindow::contextMenuControllerInstance;
    ASSERT_NE(pMenu, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&pMenu] { return pMenu->isShown(); }, waitLimitMilliseconds()));
    QTest::qWait(100);
    const QString directory = marok::test::buildPath(QStringLiteral("tests/screenshots/client"));
    QDir().mkpath(directory);
    m_window.grabWindow().save(directory + QStringLiteral("/road-context-menu-gl.png"));
    QObject* pLook = nullptr;
    for (QObject* pEntry : pMenu->entries())
        if (pLook == nullptr && pEntry->property("text").toString() == qtTrId("context_look"))
            pLook = pEntry;
    ASSERT_NE(pLook, nullptr);
    const int sentBeforeLook = frameBodies().size();
    ASSERT_TRUE(QMetaObject::invokeMethod(pLook, "triggered"));
    // Look (140) at the pebble's field, the pebble (100) at stack position 1.
    EXPECT_EQ(waitForOpcode(QStringLiteral("8c"), sentBeforeLook), QStringLiteral("8c") + fieldHex(pebble) + "640001");
    EXPECT_FALSE(pMenu->isShown());

    // The pane's drag start and drop, as its mouse area and drop area send them.
    const int sentBeforeMove = frameBodies().size();
    const QPoint from = viewPoint(pebble);
    ASSERT_TRUE(QMetaObject::invokeMethod(pMapWindow, "mapWindowStartDrag", Q_ARG(int, from.x()), Q_ARG(int, from.y()),
                                          Q_ARG(QObject*, pMapWindow)));
    const QPoint to = viewPoint(player);
    ASSERT_TRUE(QMetaObject::invokeMethod(pMapWindow, "mapWindowDragDropped", Q_ARG(int, to.x()), Q_ARG(int, to.y())));
    // MoveObject (120): from the pebble's field and stack position to the player's field.
    const QString move = waitForOpcode(QStringLiteral("78"), sentBeforeMove);
    EXPECT_TRUE(move.startsWith(QStringLiteral("78") + fieldHex(pebble) + "6400")) << move.toStdString();
    EXPECT_TRUE(move.contains(fieldHex(player))) << move.toStdString();

    // The quit dialog over the game face; its logout returns to the start face.
    QSignalSpy startScreen(pGameWindow.get(), &marok::gamewindow::TGameWindowController::startScreenNowDisplayed);
    m_pClient->onExitClientRequested();
    QQuickItem* pQuit = m_pClient->getQuitDialog()->dialogItem();
    ASSERT_NE(pQuit, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([pQuit] { return pQuit->isVisible(); }, waitLimitMilliseconds()));
    QTest::qWait(100);
    m_window.grabWindow().save(directory + QStringLiteral("/road-quit-dialog-gl.png"));
    EXPECT_EQ(pGameWindow->gameWindowState(), marok::gamewindow::TGameWindowController::IN_GAME_STATE);
    m_pClient->getQuitDialog()->onDialogButtonClicked(
        int(marok::gamewindow::EMessageDialogButtonIdentifier::USER_DEFINED), false);
    // The server closes the link after the quit.
    pSession->disconnectFromGameserver();
    ASSERT_TRUE(startScreen.count() > 0 || startScreen.wait(waitLimitMilliseconds()));
    EXPECT_TRUE(pGameWindow->gameWindowState().isEmpty());
}

// On a virtual display with OpenGL: with lens help on, the pointer resting on the player's field
// shows the player's help beside that field, and a click ends the mode and takes the panel away.
TEST_F(GameSessionRoadTest, OnScreenLensHelpExplainsTheFieldUnderThePointer)
{
    if (qgetenv("MAROK_TEST_SCENEGRAPH") != "gl")
        GTEST_SKIP() << "drawn on a virtual display by the entry client_road.gl";
    ASSERT_TRUE(marok::test::installClientTranslation());
    // The pointer highlights the object under it: the highlight's shaders ship with the graphics.
    ASSERT_TRUE(registerGraphicsResources());
    ASSERT_TRUE(enterKitWorldOnScreen());
    const auto pSession = m_pClient->getPrimaryGameSession();
    const auto pPlayer = pSession->getCreatureStorage()->getPlayer();
    ASSERT_NE(pPlayer, nullptr);
    QQuickItem* pMapWindow = waitForShownMapWindow();
    ASSERT_NE(pMapWindow, nullptr);
    marok::gamewindow::TLenshelpManager* pManager = marok::gamewindow::TLenshelpManager::instance();
    ASSERT_NE(pManager, nullptr);

    m_pClient->getGameActionRouter()->handleGameAction(std::make_shared<marok::gameactions::TGameActionSimple>(
        marok::gamewindow::TLenshelpManager::ENABLE_LENSHELP_TYPE));
    ASSERT_TRUE(pManager->isLenshelpModeOn());
    const marok::worldmap::TWorldMapCoordinate player = pPlayer->getPosition();
    const QPoint view = pSession->getWorldMapCamera()->getViewMatrix().map(
        QPoint(32 * (player.x + player.z) + 16, 32 * (player.y + player.z) + 16));
    const QPoint scene = pMapWindow->mapToScene(QPointF(view)).toPoint();
    QCursor::setPos(m_window.mapToGlobal(scene));
    QTest::mouseMove(&m_window, scene);
    const marok::gamewindow::TLenshelpController& controller = pManager->controller();
    ASSERT_TRUE(QTest::qWaitFor([&] { return controller.lenshelpVisible(); }, waitLimitMilliseconds()));
    EXPECT_EQ(controller.caption(), qtTrId("lenshelp_player_title"));
    EXPECT_TRUE(controller.triggerRect().contains(scene));
    QQuickItem* pPanel = controller.panelItem();
    ASSERT_NE(pPanel, nullptr);
    EXPECT_TRUE(pPanel->isVisible());
    EXPECT_FALSE(QRectF(pPanel->position(), pPanel->size()).contains(scene)) << "the panel stands beside the field";
    QTest::qWait(100);
    const QString directory = marok::test::buildPath(QStringLiteral("tests/screenshots/client"));
    QDir().mkpath(directory);
    m_window.grabWindow().save(directory + QStringLiteral("/road-lenshelp-gl.png"));

    QTest::mouseClick(&m_window, Qt::LeftButton, Qt::NoModifier, scene);
    EXPECT_FALSE(pManager->isLenshelpModeOn());
    EXPECT_EQ(controller.panelItem(), nullptr);
}

#include "gamesessionroad_test.moc"

// --- lost and refused connections ------------------------------------------------------------

namespace {

// Runs a countdown out through its step slot, as its timer would, without waiting for it.
void runCountdownOut(marok::gamewindow::TWaitDialogController& countdown)
{
    for (int step = 0; step < 100000 && countdown.isCounting(); ++step)
        QMetaObject::invokeMethod(&countdown, "reduceRemainingWaitDurationByOneSecond");
}

// An ephemeral loopback port with nothing listening on it any more.
quint16 closedLoopbackPort()
{
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0))
        return 0;
    const quint16 port = server.serverPort();
    server.close();
    return port;
}

}  // namespace

TEST_F(GameSessionRoadTest, TenRefusedConnectionsCountDownNineTimesThenShowConnectionFailed)
{
    m_gamePortOverride = closedLoopbackPort();
    ASSERT_NE(m_gamePortOverride, 0);
    ASSERT_TRUE(startRoad(QJsonObject{}));
    const auto pReaction = m_pClient->getGameSessionDisconnectReactionController();
    ASSERT_TRUE(loginAndChoose(CHARACTER_NAME));
    marok::gamewindow::TWaitDialogController& countdown = pReaction->reconnectWaitDialog();
    const std::vector<int> delaySeconds{1, 1, 1, 2, 4, 5, 5, 5, 5};
    std::shared_ptr<IGameSession> pPreviousSession;
    for (int attempt = 1; attempt <= 9; ++attempt) {
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return countdown.isCounting() && pReaction->reconnectionAttempts == attempt; },
                            waitLimitMilliseconds()))
            << "attempt " << attempt << " at " << pReaction->reconnectionAttempts;
        EXPECT_EQ(countdown.remainingWaitDurationMs(), delaySeconds[attempt - 1] * 1000) << attempt;
        runCountdownOut(countdown);
        // The stored credentials make a new session.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const auto pSession = m_pClient->getPrimaryGameSession();
                return pSession != nullptr && pSession != pPreviousSession;
            },
            waitLimitMilliseconds()))
            << attempt;
        pPreviousSession = m_pClient->getPrimaryGameSession();
    }
    QSignalSpy startScreen(m_pClient->getGameWindowController().get(),
                           &marok::gamewindow::TGameWindowController::startScreenNowDisplayed);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return pReaction->connectionErrorDialog().isDialogOpen(); }, waitLimitMilliseconds()));
    EXPECT_FALSE(countdown.isDialogOpen());
    EXPECT_EQ(pReaction->reconnectionAttempts, 0);
    // The login never left the start screen: it stays, without a second round of its requests.
    EXPECT_TRUE(m_pClient->getGameWindowController()->gameWindowState().isEmpty());
    EXPECT_EQ(startScreen.count(), 0);
    const QObject* pCaption = pReaction->connectionErrorDialog().dialogItem()->findChild<QObject*>(
        QStringLiteral("captionText"));
    ASSERT_NE(pCaption, nullptr);
    EXPECT_EQ(pCaption->property("text").toString(), qtTrId("connection_failed_caption"));
}

TEST_F(GameSessionRoadTest, AbortingTheReconnectCountdownReturnsToTheLoginScreen)
{
    m_gamePortOverride = closedLoopbackPort();
    ASSERT_NE(m_gamePortOverride, 0);
    ASSERT_TRUE(startRoad(QJsonObject{}));
    const auto pReaction = m_pClient->getGameSessionDisconnectReactionController();
    ASSERT_TRUE(loginAndChoose(CHARACTER_NAME));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return pReaction->reconnectWaitDialog().isCounting(); }, waitLimitMilliseconds()));
    const auto pLogin = m_pClient->getAuthenticationProcessController();
    ASSERT_TRUE(pLogin->isAuthenticated());
    pReaction->reconnectWaitDialog().abortWait();
    EXPECT_EQ(pReaction->reconnectionAttempts, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !pLogin->isAuthenticated(); }, waitLimitMilliseconds()));
    QTest::qWait(100);
    EXPECT_EQ(pReaction->reconnectionAttempts, 0) << "no further attempt";
}

struct TOutdatedClientKeyCase
{
    const char* name;
    bool accept;
};

class OutdatedClientRoadTest
    : public GameSessionRoadTest
    , public ::testing::WithParamInterface<TOutdatedClientKeyCase>
{
};

TEST_P(OutdatedClientRoadTest, TheServersOutdatedVersionTextOffersTheUpdate)
{
    m_loginErrorText = QStringLiteral("Your client version is outdated");
    ASSERT_TRUE(startRoad(QJsonObject{}, QStringLiteral("error")));
    std::vector<marok::shared::ELauncherMode> launches;
    m_pClient->setLauncherStarter([&launches](marok::shared::ELauncherMode mode, const QString&) {
        launches.push_back(mode);
        return true;
    });
    const auto pReaction = m_pClient->getGameSessionDisconnectReactionController();
    ASSERT_TRUE(loginAndChoose(CHARACTER_NAME));
    marok::gamewindow::TMessageDialogController& dialog = pReaction->clientTooOldDialog();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.isDialogOpen(); }, waitLimitMilliseconds()));
    EXPECT_FALSE(pReaction->loginErrorDialog().isDialogOpen());
    const int shownBefore = m_pCharacterSelection->shown;
    QSignalSpy startScreen(m_pClient->getGameWindowController().get(),
                           &marok::gamewindow::TGameWindowController::startScreenNowDisplayed);
    if (GetParam().accept) {
        dialog.onDialogReturnKeyPressed();
        EXPECT_EQ(launches, std::vector<marok::shared::ELauncherMode>{marok::shared::PATCH});
    } else {
        dialog.onDialogEscapeKeyPressed();
        EXPECT_TRUE(launches.empty());
        // The login never left the start screen: it stays, without a second round of its requests.
        EXPECT_TRUE(m_pClient->getGameWindowController()->gameWindowState().isEmpty());
        EXPECT_EQ(startScreen.count(), 0);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return m_pCharacterSelection->shown > shownBefore; }, waitLimitMilliseconds()));
    }
    EXPECT_FALSE(dialog.isDialogOpen());
}

INSTANTIATE_TEST_SUITE_P(Keys, OutdatedClientRoadTest,
                         ::testing::Values(TOutdatedClientKeyCase{"return_patches", true},
                                           TOutdatedClientKeyCase{"esc_returns_to_the_character_list", false}),
                         marok::test::TCaseNameMember());

TEST_F(GameSessionRoadTest, TheLoginQueueWaitsItsTimeThenLogsInAgainOrReturnsToTheCharacterListOnAbort)
{
    m_loginErrorText = QStringLiteral("Too many players online. You are number 4 in the queue.");
    ASSERT_TRUE(startRoad(QJsonObject{}, QStringLiteral("wait")));
    const auto pReaction = m_pClient->getGameSessionDisconnectReactionController();
    ASSERT_TRUE(loginAndChoose(CHARACTER_NAME));
    marok::gamewindow::TWaitDialogController& queue = pReaction->loginWaitDialog();
    ASSERT_TRUE(QTest::qWaitFor([&] { return queue.isCounting(); }, waitLimitMilliseconds()));
    EXPECT_EQ(queue.dialogText(), m_loginErrorText);
    EXPECT_EQ(queue.remainingWaitDurationMs(), 30000);
    // The queue's closed link is no error of its own.
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return m_pClient->getPrimaryGameSession() == nullptr; }, waitLimitMilliseconds()));
    EXPECT_FALSE(pReaction->connectionErrorDialog().isDialogOpen());
    EXPECT_FALSE(pReaction->reconnectWaitDialog().isDialogOpen());
    ASSERT_EQ(m_server.events("login").size(), 1);

    runCountdownOut(queue);
    ASSERT_TRUE(m_server.waitForEvents("login", 2)) << "the end of the queue logs in again";
    ASSERT_TRUE(QTest::qWaitFor([&] { return queue.isCounting(); }, waitLimitMilliseconds()));
    QTest::qWait(100);
    EXPECT_EQ(m_server.events("login").size(), 2) << "one connection per end of the queue";

    const int shownBefore = m_pCharacterSelection->shown;
    queue.abortWait();
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_pCharacterSelection->shown > shownBefore; }, waitLimitMilliseconds()));
    EXPECT_EQ(m_server.events("login").size(), 2);
}

TEST_F(GameSessionRoadTest, ASilentGameServerIsWarnedAboutThenLeftForTheCharacterListWithoutAnError)
{
    const auto pClock = std::make_shared<marok::test::TFakeClock>(1000000);
    m_pClock = pClock;
    ASSERT_TRUE(startRoad(QJsonObject{{"silent", true}}));
    const auto pReaction = m_pClient->getGameSessionDisconnectReactionController();
    ASSERT_NE(playUntilThePingWarning(*pClock, &IGameSession::gameLoginSuccessful), nullptr);
    marok::gamewindow::TWaitDialogController& warning = pReaction->pingTimeoutWaitDialog();
    EXPECT_EQ(warning.remainingWaitDurationMs(), 60000);
    const int shownBefore = m_pCharacterSelection->shown;

    runCountdownOut(warning);
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return m_pClient->getPrimaryGameSession() == nullptr; }, waitLimitMilliseconds()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_pCharacterSelection->shown > shownBefore; }, waitLimitMilliseconds()));
    EXPECT_FALSE(pReaction->connectionErrorDialog().isDialogOpen());
    EXPECT_FALSE(pReaction->reconnectWaitDialog().isDialogOpen());
    EXPECT_FALSE(warning.isDialogOpen());
}

TEST_F(GameSessionRoadTest, AGameServerThatAnswersAgainWithinTheMinuteClosesTheWarningAndKeepsTheSession)
{
    const auto pClock = std::make_shared<marok::test::TFakeClock>(1000000);
    m_pClock = pClock;
    // In the world the server answers no ping, until the client's mount request wakes it.
    ASSERT_TRUE(startRoad(QJsonObject{{"ignore_pings", true}, {"wake_on", "d4"}}));
    const auto pReaction = m_pClient->getGameSessionDisconnectReactionController();
    const std::shared_ptr<IGameSession> pSession = playUntilThePingWarning(*pClock, &IGameSession::loginRampUpFinished);
    ASSERT_NE(pSession, nullptr);
    marok::gamewindow::TWaitDialogController& warning = pReaction->pingTimeoutWaitDialog();
    QSignalSpy recovered(pSession.get(), &IGameSession::pingTimeoutRecovered);
    QSignalSpy connectionErrors(pSession.get(), &IGameSession::connectionError);

    m_pClient->getGameActionRouter()->handleGameAction(std::make_shared<marok::gameactions::TGameActionMountPlayer>());
    ASSERT_TRUE(recovered.count() > 0 || recovered.wait(waitLimitMilliseconds()));
    // The reaction may close it on a later turn of the event loop than the one that recovered.
    EXPECT_TRUE(QTest::qWaitFor([&warning] { return !warning.isDialogOpen(); }, waitLimitMilliseconds()));
    EXPECT_GT(warning.remainingWaitDurationMs(), 0) << "the warning closed before its minute was out";
    pClock->advanceMilliseconds(1000);
    QTest::qWait(100);
    EXPECT_FALSE(warning.isDialogOpen()) << "the warning came back although the server answers";
    EXPECT_EQ(m_pClient->getPrimaryGameSession(), pSession);
    EXPECT_EQ(connectionErrors.count(), 0);
    EXPECT_FALSE(pReaction->connectionErrorDialog().isDialogOpen());
    EXPECT_FALSE(pReaction->reconnectWaitDialog().isDialogOpen());
}

// A player who logs out and in again must not keep the earlier sessions: each ended session, with
// everything it owns, is freed.
TEST_F(GameSessionRoadTest, TenLoginsAndLogoutsLeaveNoEarlierSessionAlive)
{
    constexpr int ROUNDS = 10;
    ASSERT_TRUE(startRoad(QJsonObject{}));
    std::vector<std::weak_ptr<IGameSession>> rounds;
    for (int round = 0; round < ROUNDS; ++round) {
        SCOPED_TRACE(round);
        const int shownBefore = m_pCharacterSelection->shown;
        if (round == 0) {
            ASSERT_TRUE(loginAndChoose(CHARACTER_NAME));
        } else {
            m_pCharacterSelection->choose({CHARACTER_NAME});
        }
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const auto pPrimary = m_pClient->getPrimaryGameSession();
                return pPrimary != nullptr && (rounds.empty() || pPrimary != rounds.back().lock());
            },
            waitLimitMilliseconds()));
        const std::shared_ptr<IGameSession> pSession = m_pClient->getPrimaryGameSession();
        rounds.push_back(pSession);
        QSignalSpy rampUpFinished(pSession.get(), &IGameSession::loginRampUpFinished);
        ASSERT_TRUE(rampUpFinished.count() > 0 || rampUpFinished.wait(waitLimitMilliseconds()));
        m_pClient->onExitClientRequested();
        m_pClient->getQuitDialog()->onDialogButtonClicked(
            int(marok::gamewindow::EMessageDialogButtonIdentifier::USER_DEFINED), false);
        // The server closes the link after the quit.
        pSession->disconnectFromGameserver();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return m_pClient->getPrimaryGameSession() == nullptr && m_pCharacterSelection->shown > shownBefore; },
            waitLimitMilliseconds()));
    }
    EXPECT_EQ(m_server.events("name").size(), ROUNDS) << "each round logs in on the server";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (int round = 0; round < ROUNDS; ++round)
        EXPECT_TRUE(rounds[size_t(round)].expired())
            << "the session of round " << round << " is still held " << rounds[size_t(round)].use_count() << " times";
}

namespace containerroad {

// A sidebar widget's item whose controller put it into a sidebar. The sidebars show with the
// game face, which comes with the player's creature; this road brings none.
bool isPlacedWindow(QQuickItem* pItem)
{
    QObject* pController = pItem->property("widgetController").value<QObject*>();
    return pController != nullptr && pController->property("parentSidebarId").toUInt() != 255u
        && pItem->parentItem() != nullptr;
}

}  // namespace containerroad

namespace {

// The first item below `pRoot`, depth first, with that object name.
QQuickItem* findRoadItem(QQuickItem* pRoot, const QString& objectName)
{
    return marok::test::findItemNamed(pRoot, objectName);
}

// The control button of that name in the button bar below `pRoot`, once the bar has joined
// its sidebar and the player has unfolded its grid; null when it never shows.
QQuickItem* unfoldedButtonBarButton(QQuickItem* pRoot, const QString& buttonName)
{
    QQuickItem* pButtonBar = nullptr;
    if (!QTest::qWaitFor([&] { return (pButtonBar = findRoadItem(pRoot, QStringLiteral("buttonBarPanel"))) != nullptr; },
                         waitLimitMilliseconds()))
        return nullptr;
    auto* pButtonBarController = pButtonBar->property("panelController").value<QObject*>();
    if (pButtonBarController == nullptr || !pButtonBarController->setProperty("controlButtonsVisible", true))
        return nullptr;
    QQuickItem* pButton = nullptr;
    static_cast<void>(QTest::qWaitFor([&] { return (pButton = findRoadItem(pRoot, buttonName)) != nullptr; },
                                      waitLimitMilliseconds()));
    return pButton;
}

QJsonObject serverAnswer(const char* on, const char* body)
{
    return QJsonObject{{"on", on}, {"bodies", QJsonArray{body}}};
}

// Bar 1 of the test's options: a pelt used, a flask of liquid 2 used on oneself, a blade of tier
// 1 equipped, a spell sent at once and a text that is not.
marok::config::TActionBarMappings roadActionBarMappings()
{
    marok::config::TMarokHotkeyActionSetting pelt;
    pelt.objectTypeId = 140;
    pelt.useType = marok::config::EHotkeyUseObjectType::Use;
    marok::config::TMarokHotkeyActionSetting flask;
    flask.setObjectWithLiquidType(110, 2);
    flask.useType = marok::config::EHotkeyUseObjectType::UseOnYourself;
    marok::config::TMarokHotkeyActionSetting blade;
    blade.setObjectWithUpgradeTier(114, 1);
    blade.useType = marok::config::EHotkeyUseObjectType::Equip;
    marok::config::TMarokHotkeyActionSetting spell;
    spell.chatText = QStringLiteral("exura");
    spell.sendAutomatically = true;
    marok::config::TMarokHotkeyActionSetting text;
    text.chatText = QStringLiteral("hello");
    return {{1, {{1, pelt}, {2, flask}, {3, blade}, {4, spell}, {5, text}}}};
}

}  // namespace

// On a virtual display with OpenGL, so that the button bar lays out its grid: the cyclopedia of
// the running client. The button bar's button opens it and asks for the
// balances, which the server's answers fill; its tab bar and back walk its history; new bestiary
// details light the button, whose click opens that race; the server's close keeps the history
// until the close button of the next opening.
TEST_F(GameSessionRoadTest, OnScreenTheButtonBarsCyclopediaShowsTheServersBalancesAndFollowsTheServer)
{
    if (qgetenv("MAROK_TEST_SCENEGRAPH") != "gl")
        GTEST_SKIP() << "drawn on a virtual display by the entry client_road.gl";
    ASSERT_TRUE(marok::test::installClientTranslation());
    ASSERT_TRUE(registerGraphicsResources());
    m_serverAnswers = QJsonArray{serverAnswer("ed1e", "ee1edc050000"), serverAnswer("ed00", "ee0087d6120000000000"),
                           serverAnswer("ed01", "ee01fa00000000000000"),
                           // Mounting and dismounting are this test's cues for the server.
                           serverAnswer("d401", "d90100"), serverAnswer("d400", "280100")};
    ASSERT_TRUE(showMapSizedWindow(m_window, *m_pPlaceholder));
    ASSERT_TRUE(startRoad(QJsonObject{{"player_creature", true}}));
    ASSERT_TRUE(enterWorld());
    using TCyclopedia = marok::gamewindow::TCyclopediaDialogController;
    TCyclopedia* pCyclopedia = m_pClient->getCyclopediaDialog();
    ASSERT_NE(pCyclopedia, nullptr);
    // The button bar joins its sidebar with the game face; its grid shows the control buttons
    // once the player unfolds it.
    QQuickItem* pButton = unfoldedButtonBarButton(m_window.contentItem(), QStringLiteral("cyclopediaButton"));
    ASSERT_NE(pButton, nullptr);
    const auto balanceRequestsSince = [this](int sent) {
        QStringList requests;
        const QStringList bodies = frameBodies();
        for (int index = sent; index < bodies.size(); ++index)
            if (bodies[index].startsWith(QStringLiteral("ed")))
                requests << bodies[index];
        return requests;
    };
    const QStringList balanceRequests{"ed1e", "ed00", "ed01"};

    // 1. The click shows the item information and asks for the three balances in order.
    int sent = frameBodies().size();
    ASSERT_TRUE(QMetaObject::invokeMethod(pButton, "clicked"));
    EXPECT_EQ(pCyclopedia->dialogTab(), TCyclopedia::ItemInfo);
    ASSERT_NE(pCyclopedia->dialogItem(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return balanceRequestsSince(sent) == balanceRequests; }, waitLimitMilliseconds()))
        << balanceRequestsSince(sent).join(' ').toStdString();

    // 2. The answers fill the balances.
    const QString separator(QChar(0x9C));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return pCyclopedia->monsterBonusPointsString() == QStringList({"1,500", "1 k", "1k"}).join(separator)
                && pCyclopedia->inventoryGoldBalanceString() == QStringLiteral("250");
        },
        waitLimitMilliseconds()))
        << pCyclopedia->monsterBonusPointsString().toStdString();
    EXPECT_EQ(pCyclopedia->bankGoldBalanceString(), QStringLiteral("1,234,567"));
    EXPECT_EQ(pCyclopedia->totalGoldBalance(), 1234817);
    EXPECT_EQ(pCyclopedia->totalGoldBalanceString(),
              QStringList({"1,234,817", "1,234 k", "1,234k", "1 kk", "1kk"}).join(separator));
    const QString directory = marok::test::buildPath(QStringLiteral("tests/screenshots/client"));
    QDir().mkpath(directory);
    m_window.grabWindow().save(directory + QStringLiteral("/road-cyclopedia.png"));

    // 3. The tab bar's bestiary asks for nothing; back returns to the item information.
    sent = frameBodies().size();
    QQuickItem* pTabBar = findRoadItem(pCyclopedia->dialogItem(), QStringLiteral("cyclopediaTabBar"));
    ASSERT_NE(pTabBar, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pTabBar, "tabRequested", Q_ARG(int, TCyclopedia::Monsters)));
    EXPECT_EQ(pCyclopedia->dialogTab(), TCyclopedia::Monsters);
    pCyclopedia->requestBack();
    EXPECT_EQ(pCyclopedia->dialogTab(), TCyclopedia::ItemInfo);
    EXPECT_FALSE(pCyclopedia->backPossible());
    QTest::qWait(100);
    EXPECT_TRUE(balanceRequestsSince(sent).isEmpty());

    // 4. New details of race 1 light the button; its click opens the race and ends the light.
    m_pClient->getGameActionRouter()->handleGameAction(std::make_shared<marok::gameactions::TGameActionMountPlayer>());
    ASSERT_TRUE(QTest::qWaitFor([&] { return pButton->property("highlighted").toBool(); }, waitLimitMilliseconds()));
    sent = frameBodies().size();
    ASSERT_TRUE(QMetaObject::invokeMethod(pButton, "clicked"));
    EXPECT_EQ(pCyclopedia->dialogTab(), TCyclopedia::Monsters);
    EXPECT_EQ(pCyclopedia->monstersTab().context().selectedRaceId, 1);
    EXPECT_FALSE(pButton->property("highlighted").toBool());
    EXPECT_TRUE(QTest::qWaitFor([&] { return balanceRequestsSince(sent) == balanceRequests; }, waitLimitMilliseconds()))
        << balanceRequestsSince(sent).join(' ').toStdString();
    ASSERT_TRUE(pCyclopedia->backPossible());

    // 5. The server's close keeps the history; the next opening's close button empties it.
    m_pClient->getGameActionRouter()->handleGameAction(std::make_shared<marok::gameactions::TGameActionUnmountPlayer>());
    ASSERT_TRUE(QTest::qWaitFor([&] { return pCyclopedia->dialogItem() == nullptr; }, waitLimitMilliseconds()));
    EXPECT_TRUE(pCyclopedia->backPossible());
    ASSERT_TRUE(QMetaObject::invokeMethod(pButton, "clicked"));
    EXPECT_TRUE(pCyclopedia->backPossible());
    QQuickItem* pClose = findRoadItem(pCyclopedia->dialogItem(), QStringLiteral("closeButton"));
    ASSERT_NE(pClose, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pClose, "clicked"));
    EXPECT_EQ(pCyclopedia->dialogItem(), nullptr);
    EXPECT_FALSE(pCyclopedia->backPossible());
}

// A look at the field (x, 100, 7): each x is a cue of its own for the fake server's answers.
std::shared_ptr<marok::gameactions::IGameAction> roadLookCue(quint16 x)
{
    using namespace marok::gameactions;
    return std::make_shared<TGameActionLook>(std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(
                                                 marok::worldmap::TWorldMapCoordinate(x, 100, 7), 0),
                                             std::make_shared<TObjectApperanceTypeGameActionContext>(quint16(100)));
}

// The body prefix of roadLookCue(x).
QString roadLookCuePrefix(quint16 x)
{
    return QStringLiteral("8c%1%2").arg(x & 0xff, 2, 16, QLatin1Char('0')).arg(x >> 8, 2, 16, QLatin1Char('0'));
}

// On a virtual display, so that the button bar lays out its grid: friend and team news from the
// server light the social button while the dialog is closed, and its click opens the page of the
// news; the join page's refresh asks for the teams again; the
// friend system's errors show as plain text; the server's picture hints show their dialog.
TEST_F(GameSessionRoadTest, OnScreenNewsLightTheSocialButtonWhoseClickOpensTheirPageAndHintsShowTheirPicture)
{
    if (qgetenv("MAROK_TEST_SCENEGRAPH") != "gl")
        GTEST_SKIP() << "drawn on a virtual display by the entry client_road.gl";
    ASSERT_TRUE(marok::test::installClientTranslation());
    ASSERT_TRUE(registerGraphicsResources());
    ASSERT_TRUE(showMapSizedWindow(m_window, *m_pPlaceholder));
    const auto cueAnswer = [](quint16 x, QJsonArray bodies) {
        return QJsonObject{{"on", roadLookCuePrefix(x)}, {"bodies", bodies}};
    };
    m_serverAnswers = QJsonArray{serverAnswer("d401", "7401"),
                                 serverAnswer("8101", "7407"),
                                 cueAnswer(101, {"2d01"}),
                                 cueAnswer(102, {"2c01"}),
                                 cueAnswer(103, {"7400010b003c623e627573793c2f623e"}),
                                 cueAnswer(104, {"740000"}),
                                 cueAnswer(105, {"dc04"}),
                                 cueAnswer(106, {"dc07", "dc00"})};
    ASSERT_TRUE(startRoad(QJsonObject{{"player_creature", true}}));
    ASSERT_TRUE(enterWorld());
    using TSocial = marok::gamewindow::TSocialDialogController;
    TSocial* pSocial = m_pClient->getSocialDialog();
    ASSERT_NE(pSocial, nullptr);
    QQuickItem* pButton = unfoldedButtonBarButton(m_window.contentItem(), QStringLiteral("socialButton"));
    ASSERT_NE(pButton, nullptr);
    QObject* pButtonBar = findRoadItem(m_window.contentItem(), QStringLiteral("buttonBarPanel"))
                              ->property("panelController")
                              .value<QObject*>();
    QObject* pSocialButton = pButtonBar->property("socialButtonController").value<QObject*>();
    ASSERT_NE(pSocialButton, nullptr);
    const auto lit = [pSocialButton] { return pSocialButton->property("highlighted").toBool(); };
    const auto cue = [this](quint16 x) {
        const int sent = frameBodies().size();
        m_pClient->getGameActionRouter()->handleGameAction(roadLookCue(x));
        return QTest::qWaitFor([&] { return frameBodies().mid(sent).join(' ').contains(roadLookCuePrefix(x)); },
                               waitLimitMilliseconds());
    };
    const auto click = [](QQuickItem* pItem) { return QMetaObject::invokeMethod(pItem, "clicked"); };

    // An invitation lights the button, whose click opens the invitations; another one while the
    // dialog is open lights nothing.
    m_pClient->getGameActionRouter()->handleGameAction(std::make_shared<marok::gameactions::TGameActionMountPlayer>());
    ASSERT_TRUE(QTest::qWaitFor(lit, waitLimitMilliseconds()));
    int sent = frameBodies().size();
    ASSERT_TRUE(click(pButton));
    EXPECT_EQ(pSocial->dialogTab(), TSocial::Invites);
    EXPECT_FALSE(lit());
    ASSERT_TRUE(QTest::qWaitFor([&] { return frameBodies().mid(sent).contains("8101"); }, waitLimitMilliseconds()));
    QTest::qWait(300);
    EXPECT_FALSE(lit());

    // The join page's refresh, with the account's premium time.
    ASSERT_TRUE(QMetaObject::invokeMethod(findRoadItem(pSocial->dialogItem(), QStringLiteral("socialTabBar")),
                                          "tabRequested", Q_ARG(int, TSocial::JoinTeam)));
    QQuickItem* pRefresh = findRoadItem(pSocial->dialogItem(), QStringLiteral("refreshButton"));
    ASSERT_NE(pRefresh, nullptr);
    EXPECT_TRUE(pRefresh->isVisible());
    EXPECT_TRUE(pRefresh->isEnabled());
    QTest::qWait(100);
    sent = frameBodies().size();
    ASSERT_TRUE(click(pRefresh));
    EXPECT_TRUE(QTest::qWaitFor([&] { return frameBodies().mid(sent).contains("2d00"); }, waitLimitMilliseconds()));
    ASSERT_TRUE(click(findRoadItem(pSocial->dialogItem(), QStringLiteral("closeButton"))));

    // Closed: the team list's news leads to the join page, the own team's to the assemble page.
    ASSERT_TRUE(cue(101));
    ASSERT_TRUE(QTest::qWaitFor(lit, waitLimitMilliseconds()));
    ASSERT_TRUE(click(pButton));
    EXPECT_EQ(pSocial->dialogTab(), TSocial::JoinTeam);
    pSocial->closeDialog();
    ASSERT_TRUE(cue(102));
    ASSERT_TRUE(QTest::qWaitFor(lit, waitLimitMilliseconds()));
    ASSERT_TRUE(click(pButton));
    EXPECT_EQ(pSocial->dialogTab(), TSocial::AssembleTeam);

    // The friend system's errors.
    ASSERT_TRUE(cue(103));
    const auto messageText = [pSocial] {
        QQuickItem* pText = findRoadItem(pSocial->messageDialog().dialogItem(), QStringLiteral("messageText"));
        return pText != nullptr ? pText->property("text").toString() : QString();
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messageText().isEmpty(); }, waitLimitMilliseconds()));
    EXPECT_EQ(messageText(), QStringLiteral("<b>busy</b>"));
    EXPECT_EQ(findRoadItem(pSocial->messageDialog().dialogItem(), QStringLiteral("captionText"))->property("text"),
              qtTrId("error"));
    EXPECT_NE(pSocial->dialogItem(), nullptr);
    ASSERT_TRUE(click(findRoadItem(pSocial->messageDialog().dialogItem(), QStringLiteral("button0"))));
    ASSERT_TRUE(cue(104));
    ASSERT_TRUE(QTest::qWaitFor([&] { return messageText() == qtTrId("friends_function_not_available"); },
                                waitLimitMilliseconds()));
    EXPECT_EQ(pSocial->dialogItem(), nullptr);
    ASSERT_TRUE(click(findRoadItem(pSocial->messageDialog().dialogItem(), QStringLiteral("button0"))));

    // The server's picture hint.
    ASSERT_NE(m_pClient->getTutorial(), nullptr);
    marok::gamewindow::TTutorialHintDialogController& hint = m_pClient->getTutorial()->hintDialog();
    ASSERT_TRUE(cue(105));
    ASSERT_TRUE(QTest::qWaitFor([&] { return hint.dialogItem() != nullptr; }, waitLimitMilliseconds()));
    EXPECT_EQ(hint.caption(), qtTrId("tutorialhintdialog_caption_vocation_change"));
    EXPECT_EQ(hint.imagePath(), QStringLiteral("/images/tutorialhints/hint_04_vocationpaladin.png"));
    ASSERT_TRUE(click(findRoadItem(hint.dialogItem(), QStringLiteral("okButton"))));
    EXPECT_EQ(hint.dialogItem(), nullptr);
    ASSERT_TRUE(cue(106));
    QTest::qWait(300);
    EXPECT_EQ(hint.dialogItem(), nullptr);
}

// The button bar's social button opens the social dialog on the team finder's join page, whose
// tabs ask the server for their lists; the cyclopedia's character tab, from its tab bar and from the inspect-player dialog, asks
// for the own character's head and inspection.
TEST_F(GameSessionRoadTest, OnScreenTheSocialButtonOpensTheFriendPagesAndTheCyclopediaAndInspectionTheCharacterTab)
{
    if (qgetenv("MAROK_TEST_SCENEGRAPH") != "gl")
        GTEST_SKIP() << "drawn on a virtual display by the entry client_road.gl";
    ASSERT_TRUE(marok::test::installClientTranslation());
    ASSERT_TRUE(registerGraphicsResources());
    // Mounting is this test's cue for the server's inspection of the own character: no objects,
    // then the character's outfit (201, both add-ons) and no details.
    const QByteArray name = CHARACTER_NAME.toUtf8();
    const QByteArray nameText = QByteArray(1, char(name.size())) + QByteArray(1, '\0') + name;
    const QByteArray inspection = "76010001000010" "00" + nameText.toHex() + "c900" "01020304" "03" "00";
    // The character tab's head and its inspection page: an iron helm on the head, the outfit.
    const QByteArray head = "da0000" + nameText.toHex() + "06004b6e69676874" "5000" "c900" "01020304" "03" "00" "01" "0000";
    const QByteArray equipment = "da0900" "01" "01" "090049726f6e2048656c6d" "8200" "00" "00" + nameText.toHex()
                                 + "c900" "01020304" "03" "00";
    m_serverAnswers = QJsonArray{serverAnswer("d401", inspection.constData()),
                                 serverAnswer("e50000000000", head.constData()),
                                 serverAnswer("e50000000009", equipment.constData())};
    // The kit knows the outfit.
    ASSERT_TRUE(marok::test::assetkit::installKitAssets(m_baseDirectory.path()));
    ASSERT_TRUE(showMapSizedWindow(m_window, *m_pPlaceholder));
    ASSERT_TRUE(startRoad(QJsonObject{{"player_creature", true}}));
    ASSERT_TRUE(enterWorld());
    using TSocial = marok::gamewindow::TSocialDialogController;
    TSocial* pSocial = m_pClient->getSocialDialog();
    ASSERT_NE(pSocial, nullptr);
    const auto sentSince = [this](int sent, const char* prefix) {
        QStringList bodies;
        const QStringList all = frameBodies();
        for (int index = sent; index < all.size(); ++index)
            if (all[index].startsWith(QString::fromLatin1(prefix)))
                bodies << all[index];
        return bodies;
    };

    // The button's page is the team finder's join page, which asks for the listed teams.
    QQuickItem* pButton = unfoldedButtonBarButton(m_window.contentItem(), QStringLiteral("socialButton"));
    ASSERT_NE(pButton, nullptr);
    int sent = frameBodies().size();
    ASSERT_TRUE(QMetaObject::invokeMethod(pButton, "clicked"));
    ASSERT_NE(pSocial->dialogItem(), nullptr);
    EXPECT_EQ(pSocial->dialogTab(), TSocial::JoinTeam);
    EXPECT_TRUE(QTest::qWaitFor([&] { return sentSince(sent, "2d") == QStringList{"2d00"}; }, waitLimitMilliseconds()));
    EXPECT_NE(findRoadItem(pSocial->dialogItem(), QStringLiteral("joinPage")), nullptr);
    QTest::qWait(300);
    const QString teamFinderDirectory = marok::test::buildPath(QStringLiteral("tests/screenshots/teamfinder"));
    QDir().mkpath(teamFinderDirectory);
    m_window.grabWindow().save(teamFinderDirectory + QStringLiteral("/road-join.png"));
    QQuickItem* pTabBar = findRoadItem(pSocial->dialogItem(), QStringLiteral("socialTabBar"));
    ASSERT_NE(pTabBar, nullptr);
    sent = frameBodies().size();
    ASSERT_TRUE(QMetaObject::invokeMethod(pTabBar, "tabRequested", Q_ARG(int, TSocial::AssembleTeam)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return sentSince(sent, "2c") == QStringList{"2c00"}; }, waitLimitMilliseconds()));
    EXPECT_NE(findRoadItem(pSocial->dialogItem(), QStringLiteral("assemblePage")), nullptr);
    sent = frameBodies().size();
    ASSERT_TRUE(QMetaObject::invokeMethod(pTabBar, "tabRequested", Q_ARG(int, TSocial::FriendList)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return sentSince(sent, "81") == QStringList{"8100"}; }, waitLimitMilliseconds()));
    sent = frameBodies().size();
    ASSERT_TRUE(QMetaObject::invokeMethod(pTabBar, "tabRequested", Q_ARG(int, TSocial::Invites)));
    EXPECT_EQ(pSocial->dialogTab(), TSocial::Invites);
    EXPECT_TRUE(QTest::qWaitFor([&] { return sentSince(sent, "81") == QStringList({"8101", "8102"}); },
                                waitLimitMilliseconds()));
    EXPECT_NE(findRoadItem(pSocial->dialogItem(), QStringLiteral("invitesPage")), nullptr);
    QTest::qWait(300);
    const QString directory = marok::test::buildPath(QStringLiteral("tests/screenshots/client"));
    QDir().mkpath(directory);
    m_window.grabWindow().save(directory + QStringLiteral("/road-social.png"));
    QQuickItem* pClose = findRoadItem(pSocial->dialogItem(), QStringLiteral("closeButton"));
    ASSERT_NE(pClose, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pClose, "clicked"));
    EXPECT_EQ(pSocial->dialogItem(), nullptr);

    // The cyclopedia's character tab.
    using TCyclopedia = marok::gamewindow::TCyclopediaDialogController;
    TCyclopedia* pCyclopedia = m_pClient->getCyclopediaDialog();
    ASSERT_NE(pCyclopedia, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(
        unfoldedButtonBarButton(m_window.contentItem(), QStringLiteral("cyclopediaButton")), "clicked"));
    QQuickItem* pCyclopediaTabs = findRoadItem(pCyclopedia->dialogItem(), QStringLiteral("cyclopediaTabBar"));
    ASSERT_NE(pCyclopediaTabs, nullptr);
    sent = frameBodies().size();
    ASSERT_TRUE(QMetaObject::invokeMethod(pCyclopediaTabs, "tabRequested", Q_ARG(int, TCyclopedia::CharacterInfo)));
    EXPECT_EQ(pCyclopedia->dialogTab(), TCyclopedia::CharacterInfo);
    EXPECT_TRUE(QTest::qWaitFor([&] { return sentSince(sent, "e5") == QStringList({"e50000000000", "e50000000009"}); },
                                waitLimitMilliseconds()))
        << sentSince(sent, "e5").join(' ').toStdString();
    EXPECT_NE(findRoadItem(pCyclopedia->dialogItem(), QStringLiteral("characterInfoPage")), nullptr);
    // The inspection page with its ten slots around the outfit, as the running client draws it.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            QQuickItem* pInspection = findRoadItem(pCyclopedia->dialogItem(), QStringLiteral("inspectionPage"));
            return pInspection != nullptr && pInspection->isVisible();
        },
        waitLimitMilliseconds()));
    QTest::qWait(300);
    m_window.grabWindow().save(directory + QStringLiteral("/road-characterinfo.png"));
    ASSERT_TRUE(QMetaObject::invokeMethod(findRoadItem(pCyclopedia->dialogItem(), QStringLiteral("closeButton")),
                                          "clicked"));

    // The inspect-player dialog's character button opens the same tab.
    m_pClient->getGameActionRouter()->handleGameAction(std::make_shared<marok::gameactions::TGameActionMountPlayer>());
    QQuickItem* pCharacterButton = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            pCharacterButton = findRoadItem(m_window.contentItem(), QStringLiteral("characterInfoButton"));
            return pCharacterButton != nullptr && pCharacterButton->isVisible();
        },
        waitLimitMilliseconds()))
        << frameBodies().join(' ').toStdString();
    sent = frameBodies().size();
    ASSERT_TRUE(QMetaObject::invokeMethod(pCharacterButton, "clicked"));
    EXPECT_EQ(pCyclopedia->dialogTab(), TCyclopedia::CharacterInfo);
    EXPECT_TRUE(QTest::qWaitFor([&] { return sentSince(sent, "e5") == QStringList({"e50000000000", "e50000000009"}); },
                                waitLimitMilliseconds()))
        << sentSince(sent, "e5").join(' ').toStdString();

    // The store's sell-character action opens the auction, which asks for its data.
    sent = frameBodies().size();
    m_pClient->getGameActionRouter()->handleGameAction(
        std::make_shared<marok::gameactions::TGameActionOpenTradeCharacterDialog>());
    QQuickItem* pAuction = nullptr;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return (pAuction = findRoadItem(m_window.contentItem(), QStringLiteral("characterTradeDialog"))) != nullptr; },
        waitLimitMilliseconds()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return sentSince(sent, "76") == QStringList({"7600", "7601"}); },
                                waitLimitMilliseconds()))
        << sentSince(sent, "76").join(' ').toStdString();
    QTest::qWait(300);
    m_window.grabWindow().save(directory + QStringLiteral("/road-charactertrade.png"));
}

// On a virtual display with OpenGL: the button bar's bosstiary and boss-slots buttons, the
// cyclopedia's tab bar and a row of the bestiary tracker in the running client each open their
// page and ask the server for it.
TEST_F(GameSessionRoadTest, OnScreenTheBossButtonsTheTabBarAndATrackerRowAskTheServerForTheirPages)
{
    if (qgetenv("MAROK_TEST_SCENEGRAPH") != "gl")
        GTEST_SKIP() << "drawn on a virtual display by the entry client_road.gl";
    ASSERT_TRUE(marok::test::installClientTranslation());
    ASSERT_TRUE(registerGraphicsResources());
    // The bestiary tracker holds the grey rat (race 1, 5 of 100 kills) from the login on.
    m_serverScriptedBodies = QJsonArray{QStringLiteral("b9010100050000000a003200640000")};
    ASSERT_TRUE(enterKitWorldOnScreen());
    using TCyclopedia = marok::gamewindow::TCyclopediaDialogController;
    TCyclopedia* pCyclopedia = m_pClient->getCyclopediaDialog();
    ASSERT_NE(pCyclopedia, nullptr);
    const auto sentSince = [this](int since, const char* body) {
        return QTest::qWaitFor([&] { return frameBodies().mid(since).contains(QString::fromLatin1(body)); },
                               waitLimitMilliseconds());
    };

    const std::tuple<const char*, TCyclopedia::DialogTab, const char*> buttons[] = {
        {"bosstiaryButton", TCyclopedia::Bosstiary, "ae"}, {"bossslotsButton", TCyclopedia::BossSlots, "af"}};
    for (const auto& [name, tab, body] : buttons) {
        QQuickItem* pButton = unfoldedButtonBarButton(m_window.contentItem(), QString::fromLatin1(name));
        ASSERT_NE(pButton, nullptr) << name;
        const int since = frameBodies().size();
        ASSERT_TRUE(QMetaObject::invokeMethod(pButton, "clicked"));
        EXPECT_EQ(pCyclopedia->dialogTab(), tab) << name;
        EXPECT_TRUE(sentSince(since, body)) << name << ": " << frameBodies().mid(since).join(' ').toStdString();
    }
    QQuickItem* pTabBar = findRoadItem(pCyclopedia->dialogItem(), QStringLiteral("cyclopediaTabBar"));
    ASSERT_NE(pTabBar, nullptr);
    for (const TCyclopedia::DialogTab tab : {TCyclopedia::Monsters, TCyclopedia::BonusEffects}) {
        const int since = frameBodies().size();
        ASSERT_TRUE(QMetaObject::invokeMethod(pTabBar, "tabRequested", Q_ARG(int, tab)));
        EXPECT_EQ(pCyclopedia->dialogTab(), tab);
        EXPECT_TRUE(sentSince(since, "e1")) << int(tab);
    }
    pCyclopedia->requestClose();

    m_pClient->getGameActionRouter()->handleGameAction(
        std::make_shared<marok::gameactions::TGameActionToggleWidget>(marok::gamewindow::WIDGET_BESTIARY_TRACKER));
    QQuickItem* pRow = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return (pRow = findRoadItem(m_window.contentItem(), QStringLiteral("bestiaryTrackerRow_1"))) != nullptr
                && pRow->isVisible() && pRow->width() > 0;
        },
        waitLimitMilliseconds()));
    QTest::qWait(100);
    const int since = frameBodies().size();
    QTest::mouseClick(&m_window, Qt::LeftButton, Qt::NoModifier,
                      pRow->mapToScene(QPointF(pRow->width() / 2, pRow->height() / 2)).toPoint());
    EXPECT_EQ(pCyclopedia->dialogTab(), TCyclopedia::Monsters);
    EXPECT_TRUE(sentSince(since, "e30100")) << frameBodies().mid(since).join(' ').toStdString();
    const QString directory = marok::test::buildPath(QStringLiteral("tests/screenshots/client"));
    QDir().mkpath(directory);
    m_window.grabWindow().save(directory + QStringLiteral("/road-bestiary-from-tracker.png"));

    // The minimap panel's map button, clicked where the running client shows it, opens the map
    // on the player.
    pCyclopedia->requestClose();
    QQuickItem* pMapButton = findRoadItem(m_window.contentItem(), QStringLiteral("minimapCyclopediaMapButton"));
    ASSERT_NE(pMapButton, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pMapButton->isVisible() && pMapButton->width() > 0; },
                                waitLimitMilliseconds()));
    QTest::mouseClick(&m_window, Qt::LeftButton, Qt::NoModifier,
                      pMapButton->mapToScene(QPointF(pMapButton->width() / 2, pMapButton->height() / 2)).toPoint());
    EXPECT_TRUE(QTest::qWaitFor([&] { return pCyclopedia->dialogItem() != nullptr; }, waitLimitMilliseconds()));
    EXPECT_EQ(pCyclopedia->dialogTab(), TCyclopedia::Map);
    const auto pPlayer = m_pClient->getPrimaryGameSession()->getCreatureStorage()->getPlayer();
    ASSERT_NE(pPlayer, nullptr);
    EXPECT_EQ(pCyclopedia->mapTab().centre(), pPlayer->getPosition());
    QTest::qWait(300);
    m_window.grabWindow().save(directory + QStringLiteral("/road-cyclopedia-map-from-minimap.png"));
}

// The cyclopedia of the running client opens from its hotkeys, the button bar's bosstiary and
// boss-slots buttons and the minimap's map button, each at its own tab.
TEST_F(GameSessionRoadTest, TheCyclopediaOpensFromTheHotkeysTheBossButtonsAndTheMinimap)
{
    ASSERT_TRUE(startRoad(QJsonObject{{"player_creature", true}}));
    ASSERT_TRUE(enterWorld());
    using TCyclopedia = marok::gamewindow::TCyclopediaDialogController;
    TCyclopedia* pCyclopedia = m_pClient->getCyclopediaDialog();
    ASSERT_NE(pCyclopedia, nullptr);
    const std::pair<const char*, TCyclopedia::DialogTab> hotkeys[] = {
        {"ShowItemInformation", TCyclopedia::ItemInfo}, {"ShowBestiary", TCyclopedia::Monsters},
        {"ShowCharacterInfo", TCyclopedia::CharacterInfo}, {"ShowCharms", TCyclopedia::BonusEffects},
        {"ShowCyclopediaMap", TCyclopedia::Map}};
    for (const auto& [hotkey, tab] : hotkeys) {
        m_pClient->getGameActionRouter()->handleGameAction(
            marok::input::hotkeyActionTable().at(QString::fromLatin1(hotkey)));
        EXPECT_EQ(pCyclopedia->dialogTab(), tab) << hotkey;
        EXPECT_NE(pCyclopedia->dialogItem(), nullptr) << hotkey;
    }

    QObject* pButtonBar = panelController("buttonBarPanel");
    ASSERT_NE(pButtonBar, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pButtonBar, "onBossSlotsDialogButtonClicked"));
    EXPECT_EQ(pCyclopedia->dialogTab(), TCyclopedia::BossSlots);
    auto* pBosstiaryButton = pButtonBar->property("bosstiaryButtonController").value<QObject*>();
    ASSERT_NE(pBosstiaryButton, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pBosstiaryButton, "onOpenBosstiaryButtonClicked"));
    EXPECT_EQ(pCyclopedia->dialogTab(), TCyclopedia::Bosstiary);

    // The minimap panel's map button of the panel's view (clicked on screen in the entry
    // client_road.gl).
    ASSERT_NE(panelController("minimapPanel"), nullptr);
    QQuickItem* pMapButton = findRoadItem(m_window.contentItem(), QStringLiteral("minimapCyclopediaMapButton"));
    ASSERT_NE(pMapButton, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pMapButton, "clicked"));
    EXPECT_EQ(pCyclopedia->dialogTab(), TCyclopedia::Map);
    const auto pPlayer = m_pClient->getPrimaryGameSession()->getCreatureStorage()->getPlayer();
    ASSERT_NE(pPlayer, nullptr);
    EXPECT_EQ(pCyclopedia->mapTab().centre(), pPlayer->getPosition());
    EXPECT_EQ(pCyclopedia->mapTab().context().scaleFactor, 0.0625f);
    // Every page left on the way is kept for the back button.
    EXPECT_EQ(pCyclopedia->navigationBacklog().size(), 7U);
}

// The quest log by its hotkey's action, then the button bar's quest tracker, news and highscores
// buttons in the running client: each opens its dialog or widget, and the dialogs that ask the
// server send their first request.
TEST_F(GameSessionRoadTest, TheQuestLogHotkeyAndTheButtonBarsTrackerNewsAndHighscoresButtonsOpenTheirViews)
{
    ASSERT_TRUE(startRoad(QJsonObject{{"player_creature", true}}));
    ASSERT_TRUE(enterWorld());
    const auto waitForItem = [this](const char* name) {
        QQuickItem* pItem = nullptr;
        static_cast<void>(QTest::qWaitFor(
            [&] { return (pItem = findRoadItem(m_window.contentItem(), QString::fromLatin1(name))) != nullptr; },
            waitLimitMilliseconds()));
        return pItem;
    };
    const auto closeDialog = [this](QQuickItem* pDialog, const char* name) {
        QQuickItem* pClose = findRoadItem(pDialog, QStringLiteral("closeButton"));
        ASSERT_NE(pClose, nullptr) << name;
        ASSERT_TRUE(QMetaObject::invokeMethod(pClose, "clicked")) << name;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return findRoadItem(m_window.contentItem(), QString::fromLatin1(name)) == nullptr; },
            waitLimitMilliseconds()))
            << name;
    };

    // The hotkey action of Ctrl+U: the quest log, which asks for the quest lines.
    m_pClient->getGameActionRouter()->handleGameAction(marok::input::hotkeyActionTable().at(QStringLiteral("ShowQuestlog")));
    QQuickItem* pQuestLog = waitForItem("questlogDialog");
    ASSERT_NE(pQuestLog, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([this] { return frameBodies().contains("f0"); }, waitLimitMilliseconds()));
    closeDialog(pQuestLog, "questlogDialog");

    // The button bar's buttons, through the slots its view calls.
    QQuickItem* pButtonBarPanel = waitForItem("buttonBarPanel");
    ASSERT_NE(pButtonBarPanel, nullptr);
    QObject* pButtonBar = pButtonBarPanel->property("panelController").value<QObject*>();
    ASSERT_NE(pButtonBar, nullptr);

    // The quest tracker comes and goes with its button.
    ASSERT_TRUE(QMetaObject::invokeMethod(pButtonBar, "onQuestTrackerButtonClicked"));
    EXPECT_NE(waitForItem("questtrackerwidget"), nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pButtonBar, "onQuestTrackerButtonClicked"));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return findRoadItem(m_window.contentItem(), QStringLiteral("questtrackerwidget")) == nullptr; },
        waitLimitMilliseconds()));

    // The news dialog.
    auto* pNewsButton = pButtonBar->property("newsButtonController").value<QObject*>();
    ASSERT_NE(pNewsButton, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pNewsButton, "onOpenNewsButtonClicked"));
    QQuickItem* pNews = waitForItem("newsDialog");
    ASSERT_NE(pNews, nullptr);
    closeDialog(pNews, "newsDialog");

    // The highscores, which ask for the own world's list.
    ASSERT_TRUE(QMetaObject::invokeMethod(pButtonBar, "onHighscoresDialogButtonClicked"));
    QQuickItem* pHighscores = waitForItem("highscoresDialog");
    ASSERT_NE(pHighscores, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([this] { return frameBodies().contains("b10000ffffffff03004f574e00ff010014"); },
                                waitLimitMilliseconds()));
    closeDialog(pHighscores, "highscoresDialog");
}

// The button bar's forge button in the running client: the forge opens read-only on its history,
// after asking for the forge's five balances and then for the history's first page.
TEST_F(GameSessionRoadTest, TheButtonBarsForgeButtonOpensTheForgeReadOnlyOnItsHistory)
{
    ASSERT_TRUE(startRoad(QJsonObject{{"player_creature", true}}));
    ASSERT_TRUE(enterWorld());
    QObject* pButtonBar = panelController("buttonBarPanel");
    ASSERT_NE(pButtonBar, nullptr);

    ASSERT_TRUE(QMetaObject::invokeMethod(pButtonBar, "onExaltationForgeDialogButtonClicked"));
    QQuickItem* pForge = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            pForge = findRoadItem(m_window.contentItem(), QStringLiteral("exaltationForgeDialog"));
            return pForge != nullptr && pForge->isVisible();
        },
        waitLimitMilliseconds()));
    EXPECT_TRUE(QTest::qWaitFor(
        [this] {
            const QStringList bodies = frameBodies();
            const int history = bodies.indexOf(QStringLiteral("c0000009"));
            return history > 0 && bodies.indexOf(QStringLiteral("ed48")) < history
                && bodies.contains(QStringLiteral("ed00")) && bodies.contains(QStringLiteral("ed01"))
                && bodies.contains(QStringLiteral("ed46")) && bodies.contains(QStringLiteral("ed47"));
        },
        waitLimitMilliseconds()))
        << frameBodies().join(' ').toStdString();
    EXPECT_EQ(pForge->property("currentTab").toInt(), 4);
    EXPECT_TRUE(pForge->property("readOnlyMode").toBool());
    EXPECT_NE(findRoadItem(pForge, QStringLiteral("historyPage")), nullptr);
    QTest::qWait(100);
    const QString directory = marok::test::buildPath(QStringLiteral("tests/screenshots/client"));
    QDir().mkpath(directory);
    m_window.grabWindow().save(directory + QStringLiteral("/road-exaltation-forge.png"));
}

// The reward wall in the running client: the button bar's button and the hotkey "OpenRewardWall"
// each ask the server, and the server's answer opens the wall with its row of rewards.
TEST_F(GameSessionRoadTest, OnScreenTheButtonBarsRewardWallButtonAndItsHotkeyAskTheServerWhoseAnswerOpensTheWall)
{
    if (qgetenv("MAROK_TEST_SCENEGRAPH") != "gl")
        GTEST_SKIP() << "drawn on a virtual display by the entry client_road.gl";
    // One slot (50 coins free, pick 3 of 2 objects premium), 2 instant accesses, a running streak.
    m_serverAnswers = QJsonArray{QJsonObject{
        {"on", "d8"},
        {"bodies",
         QJsonArray{"e40102030166000c00436f70706572205069656365320202033c000103028c000a0042656173742050656c7496000000"
                    "8d0008004261742057696e67d0070000020c00526567656e65726174696f6e021100536f756c20726567656e6572"
                    "6174696f6e0503",
                    "ee140200000000000000", "e20000000000000002d0f9836600000400"}}}};
    ASSERT_TRUE(enterWorldOnScreen());
    QObject* pButtonBar = panelController("buttonBarPanel");
    ASSERT_NE(pButtonBar, nullptr);
    const auto openWall = [this] {
        QQuickItem* pWall = nullptr;
        static_cast<void>(QTest::qWaitFor(
            [&] {
                pWall = findRoadItem(m_window.contentItem(), QStringLiteral("rewardWallDialog"));
                return pWall != nullptr && pWall->isVisible();
            },
            waitLimitMilliseconds()));
        return pWall;
    };

    ASSERT_TRUE(QMetaObject::invokeMethod(pButtonBar, "onRewardWallButtonClicked"));
    EXPECT_TRUE(QTest::qWaitFor([this] { return frameBodies().count(QStringLiteral("d8")) == 1; },
                                waitLimitMilliseconds()));
    QQuickItem* pWall = openWall();
    ASSERT_NE(pWall, nullptr);
    EXPECT_NE(findRoadItem(pWall, QStringLiteral("rewardTile0")), nullptr);
    // Resting the pointer on the premium bonus shows its rich hover text.
    QQuickItem* pTile = findRoadItem(pWall, QStringLiteral("bonusTile1"));
    ASSERT_NE(pTile, nullptr);
    const QPoint centre = pTile->mapToScene(QPointF(pTile->width() / 2, pTile->height() / 2)).toPoint();
    QTest::mouseMove(&m_window, centre - QPoint(4, 4));
    QTest::mouseMove(&m_window, centre);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // The tip's text lives in the window's popup layer, but stays the tile's child object.
            auto* pTip = pTile->findChild<QQuickItem*>(QStringLiteral("hoverText"));
            return pTip != nullptr && pTip->isVisible() && pTip->property("text").toString().contains("Soul regeneration");
        },
        waitLimitMilliseconds()));
    QTest::qWait(100);
    const QString directory = marok::test::buildPath(QStringLiteral("tests/screenshots/client"));
    QDir().mkpath(directory);
    m_window.grabWindow().save(directory + QStringLiteral("/road-reward-wall.png"));
    ASSERT_TRUE(QMetaObject::invokeMethod(findRoadItem(pWall, QStringLiteral("closeButton")), "clicked"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return findRoadItem(m_window.contentItem(), QStringLiteral("rewardWallDialog")) == nullptr; },
        waitLimitMilliseconds()));

    m_pClient->getGameActionRouter()->handleGameAction(
        marok::input::hotkeyActionTable().at(QStringLiteral("OpenRewardWall")));
    EXPECT_TRUE(QTest::qWaitFor([this] { return frameBodies().count(QStringLiteral("d8")) == 2; },
                                waitLimitMilliseconds()));
    EXPECT_NE(openWall(), nullptr);
}

// The button bar's prey button opens the prey dialog on its prey tab for a character in the main
// world whose slots have arrived, and the dialog asks the server for the four balances it shows;
// the prey widget's hunting-task row opens the dialog's other tab.
TEST_F(GameSessionRoadTest, OnScreenThePreyButtonAndWidgetOpenThePreyDialogOnTheirTabs)
{
    if (qgetenv("MAROK_TEST_SCENEGRAPH") != "gl")
        GTEST_SKIP() << "drawn on a virtual display by the entry client_road.gl";
    ASSERT_TRUE(marok::test::installClientTranslation());
    ASSERT_TRUE(registerGraphicsResources());
    for (const QByteArray& body :
         {marok::test::playerDataBasicBody(true), marok::test::preyPricesBody({2000, 1, 5, 1000, 2000, 5, 1}),
          marok::test::preyActiveBody(0, "grey rat", 0, 25, 3, 7200, 0),
          marok::test::preyGridBody(1, {"grey rat", "cave beetle", "marsh toad"}, 7260),
          marok::test::preyBestiaryBody(2, {1, 4464, 3}, 0), marok::test::huntingTaskLockedBody(0, 0),
          marok::test::huntingTaskLockedBody(1, 1), marok::test::huntingTaskLockedBody(2, 1)})
        m_serverScriptedBodies.append(QString::fromLatin1(body.toHex()));
    ASSERT_TRUE(showMapSizedWindow(m_window, *m_pPlaceholder));
    ASSERT_TRUE(startRoad(QJsonObject{{"player_creature", true}}));
    ASSERT_TRUE(enterWorld());
    const auto waitForItem = [this](const char* name) {
        QQuickItem* pItem = nullptr;
        static_cast<void>(QTest::qWaitFor(
            [&] { return (pItem = findRoadItem(m_window.contentItem(), QString::fromLatin1(name))) != nullptr; },
            waitLimitMilliseconds()));
        return pItem;
    };
    QQuickItem* pButtonBarPanel = waitForItem("buttonBarPanel");
    ASSERT_NE(pButtonBarPanel, nullptr);
    QObject* pButtonBar = pButtonBarPanel->property("panelController").value<QObject*>();
    ASSERT_NE(pButtonBar, nullptr);
    // The slots' data arrive after the world entry.
    QTest::qWait(300);

    // The prey button: the prey tab with its three slots, and the four balances asked for.
    const int sent = frameBodies().size();
    ASSERT_TRUE(QMetaObject::invokeMethod(pButtonBar, "onPreyDialogButtonClicked"));
    QQuickItem* pDialog = waitForItem("preyDialog");
    ASSERT_NE(pDialog, nullptr);
    EXPECT_NE(waitForItem("preySlot2"), nullptr);
    const auto balanceRequests = [&] {
        QStringList requests;
        const QStringList bodies = frameBodies();
        for (int index = sent; index < bodies.size(); ++index)
            if (bodies[index].startsWith(QStringLiteral("ed")))
                requests << bodies[index];
        return requests;
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return balanceRequests() == QStringList{"ed00", "ed01", "ed0a", "ed32"}; },
                                waitLimitMilliseconds()))
        << balanceRequests().join(' ').toStdString();
    const QString directory = marok::test::buildPath(QStringLiteral("tests/screenshots/client"));
    QDir().mkpath(directory);
    QTest::qWait(100);
    m_window.grabWindow().save(directory + QStringLiteral("/road-prey-dialog.png"));
    QQuickItem* pClose = findRoadItem(pDialog, QStringLiteral("closeButton"));
    ASSERT_NE(pClose, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pClose, "clicked"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return findRoadItem(m_window.contentItem(), QStringLiteral("preyDialog")) == nullptr; },
                                waitLimitMilliseconds()));

    // The prey widget: three rows of each kind; a hunting-task row opens the hunting tasks.
    ASSERT_TRUE(QMetaObject::invokeMethod(pButtonBar, "onPreyWidgetButtonClicked"));
    QQuickItem* pWidget = waitForItem("preywidget");
    ASSERT_NE(pWidget, nullptr);
    ASSERT_NE(waitForItem("huntingTaskRow2"), nullptr);
    EXPECT_NE(findRoadItem(pWidget, QStringLiteral("preyRow2")), nullptr);
    QTest::qWait(100);
    m_window.grabWindow().save(directory + QStringLiteral("/road-prey-widget.png"));
    QObject* pWidgetController = pWidget->property("widgetController").value<QObject*>();
    ASSERT_NE(pWidgetController, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pWidgetController, "requestOpenPreyHuntingTasksDialog"));
    EXPECT_NE(waitForItem("huntingTaskSlot2"), nullptr);
}

// On a tournament world the button bar's tournament button opens the tournament dialog on its
// information, which asks for the balances and the tournament, and the leaderboard button opens
// the leaderboard widget, which subscribes to the own rank.
TEST_F(GameSessionRoadTest, OnScreenTheTournamentButtonsOpenTheDialogAndToggleTheLeaderboardWidget)
{
    if (qgetenv("MAROK_TEST_SCENEGRAPH") != "gl")
        GTEST_SKIP() << "drawn on a virtual display by the entry client_road.gl";
    ASSERT_TRUE(marok::test::installClientTranslation());
    ASSERT_TRUE(registerGraphicsResources());
    m_serverTournamentType = 1;
    ASSERT_TRUE(showMapSizedWindow(m_window, *m_pPlaceholder));
    ASSERT_TRUE(startRoad(QJsonObject{{"player_creature", true}}));
    ASSERT_TRUE(enterWorld());
    const auto itemNamed = [this](const char* name) {
        return findRoadItem(m_window.contentItem(), QString::fromLatin1(name));
    };
    QQuickItem* pButtonBarPanel = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (pButtonBarPanel = itemNamed("buttonBarPanel")) != nullptr; },
                                waitLimitMilliseconds()));
    QObject* pButtonBar = pButtonBarPanel->property("panelController").value<QObject*>();
    ASSERT_NE(pButtonBar, nullptr);
    const auto sentSince = [this](int first) { return QStringList(frameBodies().mid(first)); };
    const QString directory = marok::test::buildPath(QStringLiteral("tests/screenshots/client"));
    QDir().mkpath(directory);

    int sent = frameBodies().size();
    ASSERT_TRUE(QMetaObject::invokeMethod(pButtonBar, "onTournamentButtonClicked"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return itemNamed("tournamentInformationPage") != nullptr; }, waitLimitMilliseconds()));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QStringList bodies = sentSince(sent);
            return bodies.contains("ed00") && bodies.contains("ed01") && bodies.contains("ed28") && bodies.contains("c4");
        },
        waitLimitMilliseconds()))
        << sentSince(sent).join(' ').toStdString();
    QTest::qWait(100);
    m_window.grabWindow().save(directory + QStringLiteral("/road-tournament-dialog.png"));
    QQuickItem* pClose = findRoadItem(itemNamed("tournamentDialog"), QStringLiteral("closeButton"));
    ASSERT_NE(pClose, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pClose, "clicked"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return itemNamed("tournamentDialog") == nullptr; }, waitLimitMilliseconds()));

    sent = frameBodies().size();
    ASSERT_TRUE(QMetaObject::invokeMethod(pButtonBar, "onLeaderboardButtonClicked"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return itemNamed("tournamentLeaderboardWidget") != nullptr; },
                                waitLimitMilliseconds()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return sentSince(sent).contains("c60101"); }, waitLimitMilliseconds()))
        << sentSince(sent).join(' ').toStdString();
    QTest::qWait(100);
    m_window.grabWindow().save(directory + QStringLiteral("/road-tournament-widget.png"));

    // A second click closes the widget and ends the subscription of the range it showed (the
    // own rank, 1).
    sent = frameBodies().size();
    ASSERT_TRUE(QMetaObject::invokeMethod(pButtonBar, "onLeaderboardButtonClicked"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return itemNamed("tournamentLeaderboardWidget") == nullptr; },
                                waitLimitMilliseconds()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return sentSince(sent).contains("c60001"); }, waitLimitMilliseconds()))
        << sentSince(sent).join(' ').toStdString();
}

// The bottom bar after the login: the carried objects' names in one request after the login, a
// click, the button's hotkey and its menu reaching the server and the options.
TEST_F(GameSessionRoadTest, TheBottomActionBarUsesItsButtonsAgainstTheServer)
{
    using marok::gamewindow::TActionButtonController;
    // The tooltip's texts with their templates.
    ASSERT_TRUE(marok::test::installClientTranslation());
    // A store that saves into the test's user-data directory, as the client's does.
    m_pOptions = std::make_shared<marok::config::TClientOptions>(m_pFileSystemHelper);
    m_pOptions->setActionBarMappings(roadActionBarMappings());
    m_serverScriptedBodies = QJsonArray{QStringLiteral("f503008c00002c016e000201007200010100")};
    m_serverAnswers = QJsonArray{QJsonObject{
        {"on", "f3"},
        {"bodies", QJsonArray{QStringLiteral("f4036e00020b00476c61737320466c61736b7200010e0054656d70657265"
                                             "6420426c6164658c00000a0042656173742050656c74")}}}};
    // F2 triggers button 2 in either chat mode.
    marok::config::THotkeyOptions roadHotkeys = m_pOptions->getHotkeyOptions();
    marok::config::TMarokHotkeyActionSetting triggerButton2;
    triggerButton2.gameActionName = marok::input::actionButtonTriggerActionName(1, 2);
    for (const uint8_t chatMode : {marok::config::CHAT_MODE_OFF, marok::config::CHAT_MODE_ON})
        roadHotkeys.addHotkey(roadHotkeys.currentHotkeySetName(), chatMode, QKeySequence(Qt::Key_F2), triggerButton2);
    m_pOptions->setHotkeyOptions(roadHotkeys);
    ASSERT_TRUE(marok::test::assetkit::installKitAssets(m_baseDirectory.path()));
    ASSERT_TRUE(startRoad(QJsonObject{{"kit_map", true}}));
    ASSERT_TRUE(kitGroundTypeKnown(*m_pClient));
    ASSERT_TRUE(loginAndChoose(CHARACTER_NAME));
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_pClient->getPrimaryGameSession() != nullptr; }, waitLimitMilliseconds()));
    QSignalSpy rampUpFinished(m_pClient->getPrimaryGameSession().get(), &IGameSession::loginRampUpFinished);
    ASSERT_TRUE(rampUpFinished.count() > 0 || rampUpFinished.wait(waitLimitMilliseconds()));

    QQuickItem* pBottom = m_window.contentItem()->findChild<QQuickItem*>(QStringLiteral("bottomActionBars"));
    ASSERT_NE(pBottom, nullptr);
    auto* pManager = qobject_cast<marok::gamewindow::TActionBarManager*>(pBottom->property("controller").value<QObject*>());
    ASSERT_NE(pManager, nullptr);
    marok::gamewindow::TActionBarController* pBar = pManager->actionBar(1);
    ASSERT_NE(pBar, nullptr) << "bar 1 shows from the first login";

    // One request for the names, after the login only.
    const auto getInfos = [this] { return frameBodies().filter(QRegularExpression(QStringLiteral("^f3"))); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return !getInfos().isEmpty(); }, waitLimitMilliseconds()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pBar->button(1)->getRawText() == QStringLiteral("Beast Pelt"); },
                                waitLimitMilliseconds()));
    EXPECT_EQ(getInfos(), QStringList{QStringLiteral("f3036e00027200018c0000")});
    EXPECT_EQ(pBar->button(1)->getObjectCount(), 300U);
    EXPECT_EQ(marok::appearances::TObjectAppearanceInstanceTypeID(pBar->button(1)->getObject()).count, 255);
    EXPECT_TRUE(pBar->button(3)->getTooltip().contains(qtTrId("actionbar_tooltip_object_name_with_tier")
                                                           .arg(QStringLiteral("Tempered Blade"), QStringLiteral("1"))));
    EXPECT_EQ(pBar->button(4)->getType(), TActionButtonController::SPELL);
    EXPECT_EQ(pBar->button(5)->getType(), TActionButtonController::TEXT);

    int before = frameBodies().size();
    pBar->button(1)->onTriggered();
    EXPECT_EQ(sentAfter(before, QStringLiteral("82")), QStringLiteral("82ffff0000008c0000ff"));
    before = frameBodies().size();
    QTest::keyClick(&m_window, Qt::Key_F2);
    EXPECT_EQ(sentAfter(before, QStringLiteral("84")), QStringLiteral("84ffff0000006e000201000010"));
    before = frameBodies().size();
    pBar->button(3)->onTriggered();
    EXPECT_EQ(sentAfter(before, QStringLiteral("77")), QStringLiteral("77720001"));

    // A key bound to "ToggleLeftActionBar1" shows bar 4.
    const auto pOptions = m_pClient->getClientOptions();
    marok::config::THotkeyOptions hotkeys = pOptions->getHotkeyOptions();
    marok::config::TMarokHotkeyActionSetting toggleBar4;
    toggleBar4.gameActionName = QStringLiteral("ToggleLeftActionBar1");
    for (const uint8_t chatMode : {marok::config::CHAT_MODE_OFF, marok::config::CHAT_MODE_ON})
        hotkeys.addHotkey(hotkeys.currentHotkeySetName(), chatMode, QKeySequence(Qt::Key_F11), toggleBar4);
    pOptions->setHotkeyOptions(hotkeys);
    QQuickItem* pLeft = m_window.contentItem()->findChild<QQuickItem*>(QStringLiteral("leftActionBars"));
    ASSERT_NE(pLeft, nullptr);
    auto* pLeftManager = qobject_cast<marok::gamewindow::TActionBarManager*>(pLeft->property("controller").value<QObject*>());
    ASSERT_NE(pLeftManager, nullptr);
    EXPECT_EQ(pLeftManager->actionBar(4), nullptr);
    QTest::keyClick(&m_window, Qt::Key_F11);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pLeftManager->actionBar(4) != nullptr; }, waitLimitMilliseconds()));

    // Button 6's menu assigns a text; every bar shows it once the slot returns.
    const auto& pMenu = marok::gamewindow::contextMenuControllerInstance;
    ASSERT_NE(pMenu, nullptr);
    // What the button's view calls on a right click; off screen the bar lays out no delegates.
    pBar->button(6)->contextMenuRequested();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pMenu->entries().isEmpty(); }, waitLimitMilliseconds()));
    QObject* pAssignText = nullptr;
    for (QObject* pEntry : pMenu->entries())
        if (pEntry->property("text").toString()
            == qtTrId("actionbar_contextmenu_assign").arg(qtTrId("actionbar_contextmenu_text")))
            pAssignText = pEntry;
    ASSERT_NE(pAssignText, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pAssignText, "triggered"));
    ASSERT_TRUE(pBar->assignTextDialog().isDialogOpen());
    pBar->assignTextDialog().onOkClicked(QStringLiteral("hi all"), false);
    EXPECT_EQ(pBar->button(6)->getType(), TActionButtonController::TEXT);
    EXPECT_EQ(pBar->button(6)->getRawText(), QStringLiteral("hi all"));
    EXPECT_EQ(m_pClient->getClientOptions()->getActionBarMappings().at(1).at(6).chatText, QStringLiteral("hi all"));
    // The saved clientoptions.json holds it.
    marok::config::TClientOptions saved(m_pFileSystemHelper);
    saved.loadFromFile();
    const marok::config::TActionBarMappings savedMappings = saved.getActionBarMappings();
    ASSERT_EQ(savedMappings.count(1), 1U);
    ASSERT_EQ(savedMappings.at(1).count(6), 1U);
    EXPECT_EQ(savedMappings.at(1).at(6).chatText, QStringLiteral("hi all"));
    EXPECT_FALSE(savedMappings.at(1).at(6).sendAutomatically);
}

// The live container road against the fake server: the satchel the server put into the
// inventory opens from the slot's menu and its window shows in a sidebar with its objects; a
// stack dragged with and without the amount dialog, the slot's menu, the stash's stow with its
// dialog that the stash's end closes, a paged child container's buttons, and the close.
TEST_F(GameSessionRoadTest, TheSatchelOpensFromTheInventoryAndItsDragsMenuStashAndPagesReachTheServer)
{
    const QString satchel =
        QStringLiteral("6e00700000000f004c656174686572205361746368656c140000010003000000038c0007640097005802000000");
    // Container 1: a child of 20 slots on the first of two pages, with 36 pebbles in all.
    QString pagedChild = QStringLiteral("6e01700000000f004c656174686572205361746368656c14010001012400000014");
    for (int pebble = 0; pebble < 20; ++pebble)
        pagedChild += QStringLiteral("6400");
    m_serverAnswers.append(QJsonObject{{"on", "1e"}, {"bodies", QJsonArray{"780370000000"}}, {"once", true}});
    m_serverAnswers.append(QJsonObject{{"on", "82ffff0300"}, {"bodies", QJsonArray{satchel}}, {"once", true}});
    // The look opens the child and makes the stash available; going up ends the stash.
    m_serverAnswers.append(
        QJsonObject{{"on", "8cffff4000"}, {"bodies", QJsonArray{pagedChild, "2a0100"}}, {"once", true}});
    m_serverAnswers.append(QJsonObject{{"on", "8801"}, {"bodies", QJsonArray{"2a0000"}}, {"once", true}});
    m_pOptions->setBoolOption(marok::config::EClientOption::ShowExpireInContainers, true);
    m_pOptions->setBoolOption(marok::config::EClientOption::DragAndDropDefaultActionIsMoveAll, false);
    ASSERT_TRUE(marok::test::assetkit::installKitAssets(m_baseDirectory.path()));
    ASSERT_TRUE(startRoad(QJsonObject{}));
    ASSERT_TRUE(kitGroundTypeKnown(*m_pClient));
    ASSERT_TRUE(loginAndChoose(CHARACTER_NAME));
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return m_pClient->getPrimaryGameSession() != nullptr; }, waitLimitMilliseconds()));
    const std::shared_ptr<IGameSession> pSession = m_pClient->getPrimaryGameSession();
    ASSERT_TRUE(QTest::qWaitFor(
        [&pSession] {
            return pSession->isLoginRampUpFinished() && pSession->getContainerStorage()->getInventory()->getObject(3);
        },
        waitLimitMilliseconds()));
    const auto& pMenu = marok::gamewindow::contextMenuControllerInstance;
    ASSERT_NE(pMenu, nullptr);
    const auto menuEntry = [&pMenu](const char* textId) -> QObject* {
        for (QObject* pEntry : pMenu->entries())
            if (pEntry->property("text").toString() == qtTrId(textId))
                return pEntry;
        return nullptr;
    };
    const auto sentAfter = [this](const QString& body, int after) {
        return QTest::qWaitFor([&] { return frameBodies().mid(after).contains(body); }, waitLimitMilliseconds());
    };
    const auto findItem = &marok::test::findItemNamed;
    const auto containerView = [&](int containerId) {
        return findItem(m_window.contentItem(), QStringLiteral("container"), [containerId](QQuickItem* pItem) {
            QObject* pController = pItem->property("widgetController").value<QObject*>();
            return containerroad::isPlacedWindow(pItem) && pController->property("containerId").toInt() == containerId;
        });
    };
    const auto anyItem = [](QQuickItem*) { return true; };
    const auto amountDialog = [&]() -> QObject* {
        // The dialog's item lives while it is open.
        QQuickItem* pDialog = findItem(m_window.contentItem(), QStringLiteral("selectObjectAmountDialog"), anyItem);
        return pDialog != nullptr ? pDialog->property("controller").value<QObject*>() : nullptr;
    };

    m_pClient->getMouseInputMapper()->setControlScheme(marok::input::CONTROL_SCHEME_LEFT_SMART_CLICK);
    QQuickItem* pInventory = findItem(m_window.contentItem(), QStringLiteral("inventoryPanel"), anyItem);
    ASSERT_NE(pInventory, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pInventory, "slotClicked", Q_ARG(int, 3), Q_ARG(int, int(Qt::RightButton)),
                                          Q_ARG(int, int(Qt::NoModifier))));
    QObject* pOpen = menuEntry("context_open") != nullptr ? menuEntry("context_open") : menuEntry("context_open_new_window");
    ASSERT_NE(pOpen, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pOpen, "triggered"));
    ASSERT_TRUE(sentAfter(QStringLiteral("82ffff03000070000300"), 0)) << frameBodies().join(' ').toStdString();

    // 1. One window with 20 cells, three of them filled, 7 pelts and the torch's time.
    QQuickItem* pSatchel = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (pSatchel = containerView(0)) != nullptr; }, waitLimitMilliseconds()));
    QTest::qWait(0);
    EXPECT_EQ(pSatchel->property("caption").toString(), QStringLiteral("Leather Satchel"));
    QObject* pSatchelController = pSatchel->property("widgetController").value<QObject*>();
    EXPECT_EQ(pSatchelController->property("numberOfContainerSlots").toUInt(), 20u);
    EXPECT_EQ(pSatchelController->property("numberOfFilledContainerSlots").toUInt(), 3u);
    QQuickItem* pPeltText = findItem(pSatchel, QStringLiteral("containerSlot0"), anyItem);
    ASSERT_NE(pPeltText, nullptr);
    pPeltText = findItem(pPeltText, QStringLiteral("slotText"), anyItem);
    ASSERT_NE(pPeltText, nullptr);
    EXPECT_EQ(pPeltText->property("text").toString().split(QChar(0x9c)).first(), QStringLiteral("7"));
    QQuickItem* pTorch = findItem(pSatchel, QStringLiteral("containerSlot2"), anyItem);
    ASSERT_NE(pTorch, nullptr);
    EXPECT_FALSE(findItem(pTorch, QStringLiteral("slotText"), anyItem)->property("text").toString().isEmpty());

    // 2. Dragging the pelts onto slot 5 asks how many; 3 and OK move 3.
    QQuickItem* pPelt = findItem(pSatchel, QStringLiteral("containerSlot0"), anyItem);
    const auto dragPelt = [&](int toSlot) {
        return QMetaObject::invokeMethod(pSatchel, "slotStartDrag", Q_ARG(int, 0), Q_ARG(QObject*, pPelt))
            && QMetaObject::invokeMethod(pSatchel, "slotDragDropped", Q_ARG(int, toSlot));
    };
    int sent = frameBodies().size();
    ASSERT_TRUE(dragPelt(5));
    QObject* pAmount = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (pAmount = amountDialog()) != nullptr; }, waitLimitMilliseconds()));
    EXPECT_EQ(pAmount->property("maxAmount").toUInt(), 7u);
    ASSERT_TRUE(QMetaObject::invokeMethod(pAmount, "setCurrentAmount", Q_ARG(uint, 3u)));
    ASSERT_TRUE(QMetaObject::invokeMethod(pAmount, "okButtonClicked"));
    EXPECT_TRUE(sentAfter(QStringLiteral("78ffff4000008c0000ffff40000503"), sent)) << frameBodies().join(' ').toStdString();
    // With moving everything the default, a plain drop moves all 7, beside the slots as well.
    m_pOptions->setBoolOption(marok::config::EClientOption::DragAndDropDefaultActionIsMoveAll, true);
    sent = frameBodies().size();
    ASSERT_TRUE(dragPelt(5));
    EXPECT_TRUE(sentAfter(QStringLiteral("78ffff4000008c0000ffff40000507"), sent));
    sent = frameBodies().size();
    ASSERT_TRUE(dragPelt(-1));
    EXPECT_TRUE(sentAfter(QStringLiteral("78ffff4000008c0000ffff4000ff07"), sent));

    // 3. The slot's menu; its look reaches the server, whose answer opens the child and the stash.
    ASSERT_TRUE(QMetaObject::invokeMethod(pSatchel, "slotClicked", Q_ARG(int, 0), Q_ARG(int, int(Qt::RightButton)),
                                          Q_ARG(int, int(Qt::NoModifier))));
    QObject* pLook = menuEntry("context_look");
    ASSERT_NE(pLook, nullptr);
    sent = frameBodies().size();
    ASSERT_TRUE(QMetaObject::invokeMethod(pLook, "triggered"));
    EXPECT_TRUE(sentAfter(QStringLiteral("8cffff4000008c0000"), sent));
    QQuickItem* pChild = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (pChild = containerView(1)) != nullptr; }, waitLimitMilliseconds()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pSession->getContainerStorage()->isStashAvailable() != 0; },
                                waitLimitMilliseconds()));

    // 6. The stow of the pelts asks how many; 4 and OK stow 4.
    const auto openStowDialog = [&] {
        if (!QMetaObject::invokeMethod(pSatchel, "slotClicked", Q_ARG(int, 0), Q_ARG(int, int(Qt::RightButton)),
                                       Q_ARG(int, int(Qt::NoModifier))))
            return false;
        QObject* pStow = menuEntry("context_stash_open_stow_stack_dialog");
        return pStow != nullptr && QMetaObject::invokeMethod(pStow, "triggered")
            && QTest::qWaitFor([&] { return (pAmount = amountDialog()) != nullptr; }, waitLimitMilliseconds());
    };
    ASSERT_TRUE(openStowDialog());
    EXPECT_EQ(pAmount->property("maxAmount").toUInt(), 7u);
    ASSERT_TRUE(QMetaObject::invokeMethod(pAmount, "setCurrentAmount", Q_ARG(uint, 4u)));
    sent = frameBodies().size();
    ASSERT_TRUE(QMetaObject::invokeMethod(pAmount, "okButtonClicked"));
    EXPECT_TRUE(sentAfter(QStringLiteral("2800ffff4000008c000004"), sent)) << frameBodies().join(' ').toStdString();

    // 4. The child's up button; the server's end of the stash closes a stow dialog.
    ASSERT_TRUE(openStowDialog());
    sent = frameBodies().size();
    QQuickItem* pUp = findItem(pChild, QStringLiteral("containerUpButton"), anyItem);
    ASSERT_NE(pUp, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pUp, "clicked"));
    EXPECT_TRUE(sentAfter(QStringLiteral("8801"), sent));
    EXPECT_TRUE(QTest::qWaitFor([&] { return amountDialog() == nullptr; }, waitLimitMilliseconds()));
    sent = frameBodies().size();
    QQuickItem* pNext = findItem(pChild, QStringLiteral("containerNextPageButton"), anyItem);
    ASSERT_NE(pNext, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pNext, "clicked"));
    EXPECT_TRUE(sentAfter(QStringLiteral("cc011400"), sent));
    sent = frameBodies().size();
    QQuickItem* pClose = findItem(pSatchel, QStringLiteral("sidebarWidgetCloseButton"), anyItem);
    ASSERT_NE(pClose, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pClose, "clicked"));
    EXPECT_TRUE(sentAfter(QStringLiteral("8700"), sent));
}

// In the world the console shows Local Chat with the input line focused: a typed line goes to the
// server; the account's password is refused with a warning, never sent and never kept for Up.
TEST_F(GameSessionRoadTest, TheChatTalksAfterTheLoginAndKeepsThePasswordBack)
{
    const marok::test::TScopedClientTranslation translation;
    ASSERT_TRUE(startRoad(QJsonObject{{"player_creature", true}}));
    const auto pGameWindow = m_pClient->getGameWindowController();
    QSignalSpy gameScreen(pGameWindow.get(), &marok::gamewindow::TGameWindowController::gameScreenNowDisplayed);
    ASSERT_TRUE(loginAndChoose(CHARACTER_NAME));
    ASSERT_TRUE(gameScreen.count() > 0 || gameScreen.wait(waitLimitMilliseconds()));
    QQuickItem* pChat = pGameWindow->gameWindowItem()->findChild<QQuickItem*>(QStringLiteral("chat"));
    ASSERT_NE(pChat, nullptr);
    auto* pController = qobject_cast<marok::gamewindow::TChatController*>(pChat->property("chatController").value<QObject*>());
    ASSERT_NE(pController, nullptr);
    EXPECT_EQ(pController->mainChatChannelController().channelName(), QStringLiteral("Local Chat"));
    EXPECT_EQ(pController->chatChannelTabController().currentRowId(), 0);
    QQuickItem* pInput = nullptr;
    std::function<void(QQuickItem*)> find = [&](QQuickItem* pItem) {
        for (QQuickItem* pChild : pItem->childItems()) {
            if (pChild->objectName() == QStringLiteral("chatInput"))
                pInput = pChild;
            find(pChild);
        }
    };
    find(pChat);
    ASSERT_NE(pInput, nullptr);
    // The input holds the focus in every scope up to the window, so it has the keyboard
    // whenever the window has.
    const auto focusedUpToTheWindow = [pInput] {
        for (QQuickItem* pItem = pInput; pItem != nullptr; pItem = pItem->parentItem()) {
            if ((pItem == pInput || pItem->isFocusScope()) && pItem->parentItem() != nullptr && !pItem->hasFocus())
                return false;
        }
        return true;
    };
    ASSERT_TRUE(QTest::qWaitFor(focusedUpToTheWindow, waitLimitMilliseconds()));

    const auto type = [this](const char* text) {
        for (const char* pCharacter = text; *pCharacter != '\0'; ++pCharacter)
            QTest::keyClick(&m_window, *pCharacter);
    };
    type("hello");
    QTest::keyClick(&m_window, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([this] { return frameBodies().contains("9601050068656c6c6f"); }, waitLimitMilliseconds()))
        << frameBodies().join(' ').toStdString();

    type("correct horse");
    QTest::keyClick(&m_window, Qt::Key_Return);
    EXPECT_TRUE(pController->messageDialogController().isDialogOpen());
    EXPECT_EQ(pInput->property("text").toString(), QString());
    QTest::qWait(200);
    EXPECT_FALSE(frameBodies().join(' ').contains(QString::fromLatin1(QByteArray("correct horse").toHex())));
    pController->messageDialogController().onDialogReturnKeyPressed();
    pInput->forceActiveFocus();
    QTest::keyClick(&m_window, Qt::Key_Up);
    EXPECT_EQ(pInput->property("text").toString(), QStringLiteral("hello"));
}

// On a virtual display with OpenGL, so that the button bar lays out its grid: after world entry
// the button bar's skills button opens the skills widget in the sidebar, which shows the level,
// the experience and the gain rate the server sent, without the tournament rows or the boost
// button; a second click closes it.
TEST_F(GameSessionRoadTest, OnScreenTheServerOpensTheStashAndImbuingAndTheButtonBarTheImbuementTracker)
{
    if (qgetenv("MAROK_TEST_SCENEGRAPH") != "gl")
        GTEST_SKIP() << "drawn on a virtual display by the entry client_road.gl";
    const auto hex = [](const QByteArray& body) { return QString::fromLatin1(body.toHex()); };
    m_serverScriptedBodies = QJsonArray{hex(marok::test::catalogueStashBody()),
                                        hex(marok::test::bladeImbuingRefreshBody())};
    m_serverAnswers =
        QJsonArray{QJsonObject{{"on", "6001"}, {"bodies", QJsonArray{hex(marok::test::bladeDurationsBody())}}}};
    ASSERT_TRUE(marok::test::installClientTranslation());
    ASSERT_TRUE(registerGraphicsResources());
    ASSERT_TRUE(enterKitWorldOnScreen());
    ASSERT_NE(waitForShownMapWindow(), nullptr);

    // The server's stash and imbuing refresh open their dialogs; the later one is on top.
    QQuickItem* pStash = nullptr;
    QQuickItem* pImbuing = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            pStash = findRoadItem(m_window.contentItem(), QStringLiteral("stashDialog"));
            pImbuing = findRoadItem(m_window.contentItem(), QStringLiteral("imbuingDialog"));
            return pStash != nullptr && pImbuing != nullptr && pImbuing->isVisible();
        },
        waitLimitMilliseconds()));
    for (const char* slot : {"stashSlot140", "stashSlot141", "stashSlot130"})
        EXPECT_NE(findRoadItem(pStash, QString::fromLatin1(slot)), nullptr) << slot;
    QQuickItem* pCaption = findRoadItem(pImbuing, QStringLiteral("slotCaption"));
    ASSERT_NE(pCaption, nullptr);
    EXPECT_TRUE(pCaption->property("text").toString().contains(QStringLiteral("Leech")));

    // The button bar's tracker button asks the server to track, and the durations fill the tracker.
    QQuickItem* pButton = unfoldedButtonBarButton(m_window.contentItem(), QStringLiteral("imbuementtrackerButton"));
    ASSERT_NE(pButton, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pButton, "clicked"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return frameBodies().contains("6001"); }, waitLimitMilliseconds()))
        << frameBodies().join(' ').toStdString();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return findRoadItem(m_window.contentItem(), QStringLiteral("imbuedObject6")) != nullptr; },
        waitLimitMilliseconds()));
    QTest::qWait(300);
    const QString directory = marok::test::buildPath(QStringLiteral("tests/screenshots/client"));
    QDir().mkpath(directory);
    m_window.grabWindow().save(directory + QStringLiteral("/road-imbuing-gl.png"));

    // Closing the tracker ends the tracking.
    ASSERT_TRUE(QMetaObject::invokeMethod(pButton, "clicked"));
    EXPECT_TRUE(QTest::qWaitFor([this] { return frameBodies().contains("6000"); }, waitLimitMilliseconds()))
        << frameBodies().join(' ').toStdString();
}

namespace roadwidgetshown_test {

// The widget shows with its content: the face has switched to the game window and the sidebar's
// fit left it more than its caption and resizer.
bool shownWithContent(const QQuickItem* pWidget)
{
    return pWidget->isVisible() && pWidget->height() > pWidget->property("minHeight").toReal();
}

// A widget the fit shrank to make room for the ones opened after it gets its own height back, as
// the player drags its resizer.
void giveBackItsHeight(QQuickItem* pWidget)
{
    pWidget->setProperty("contentHeight", pWidget->property("initialContentHeight"));
}

}  // namespace roadwidgetshown_test

TEST_F(GameSessionRoadTest, OnScreenTheButtonBarsSkillsButtonShowsTheCharactersLevelExperienceAndGain)
{
    if (qgetenv("MAROK_TEST_SCENEGRAPH") != "gl")
        GTEST_SKIP() << "drawn on a virtual display by the entry client_road.gl";
    ASSERT_TRUE(enterWorldOnScreen());
    QQuickItem* pButton = unfoldedButtonBarButton(m_window.contentItem(), QStringLiteral("skillsButton"));
    ASSERT_NE(pButton, nullptr);
    QQuickItem* pWidget = openWidgetByButton(pButton, QStringLiteral("skillswidget"));
    ASSERT_NE(pWidget, nullptr);
    auto* pController = pWidget->property("widgetController").value<QObject*>();
    ASSERT_NE(pController, nullptr);
    const auto row = [pController](int index) {
        return pController->property("skillsModel").value<QList<QObject*>>().value(index);
    };
    ASSERT_NE(row(36), nullptr);
    // Level, experience and gain rate lead; row 3 carries the boost button, 11 to 13 stamina and
    // the tournament play times.
    EXPECT_TRUE(QTest::qWaitFor([&] { return row(0)->property("valueString").toString() == QStringLiteral("8"); },
                                waitLimitMilliseconds()))
        << row(0)->property("valueString").toString().toStdString();
    EXPECT_EQ(row(1)->property("valueString").toString(), QStringLiteral("4,200"));
    EXPECT_EQ(row(2)->property("valueString").toString(), QStringLiteral("100%"));
    EXPECT_EQ(row(2)->property("valueStringColor").toInt(), 0);
    EXPECT_FALSE(row(3)->property("showButton").toBool());
    EXPECT_TRUE(row(10)->property("entryVisible").toBool());
    EXPECT_FALSE(row(11)->property("entryVisible").toBool());
    EXPECT_FALSE(row(12)->property("entryVisible").toBool());
    QQuickItem* pLevelValue = findRoadItem(pWidget, QStringLiteral("skillsEntryValue"));
    ASSERT_NE(pLevelValue, nullptr);
    EXPECT_EQ(pLevelValue->property("text").toString(), QStringLiteral("8"));
    // The face switches to the game window on a later frame; the picture waits for it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return roadwidgetshown_test::shownWithContent(pWidget); },
                                waitLimitMilliseconds()));
    QTest::qWait(500);
    const QString directory = marok::test::buildPath(QStringLiteral("tests/screenshots/client"));
    QDir().mkpath(directory);
    m_window.grabWindow().save(directory + QStringLiteral("/road-skills-widget.png"));

    ASSERT_TRUE(QMetaObject::invokeMethod(pButton, "clicked"));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return findRoadItem(m_window.contentItem(), QStringLiteral("skillswidget")) == nullptr; },
        waitLimitMilliseconds()));
}

namespace widgetroad_test {

// Saves the running client's window under the road screenshots once the widget is drawn.
void saveRoadScreenshot(QQuickWindow& window, QQuickItem* pWidget, const QString& name)
{
    static_cast<void>(
        QTest::qWaitFor([&] { return roadwidgetshown_test::shownWithContent(pWidget); }, waitLimitMilliseconds()));
    QTest::qWait(500);
    const QString directory = marok::test::buildPath(QStringLiteral("tests/screenshots/client"));
    QDir().mkpath(directory);
    window.grabWindow().save(directory + "/" + name);
}

// The text of the first item of that name below the widget.
QString roadItemText(QQuickItem* pWidget, const char* name)
{
    QQuickItem* pItem = findRoadItem(pWidget, QString::fromLatin1(name));
    return pItem != nullptr ? pItem->property("text").toString() : QStringLiteral("<no %1>").arg(name);
}

}  // namespace widgetroad_test

// The spell list opens by the button bar's button and by its hotkey: the druid of level 8 knows
// exura, which it can cast, and exura vita, which needs level 30; the details of the first spell.
TEST_F(GameSessionRoadTest, OnScreenTheButtonBarsSpellsButtonListsTheKnownSpellsWithTheirDetails)
{
    if (qgetenv("MAROK_TEST_SCENEGRAPH") != "gl")
        GTEST_SKIP() << "drawn on a virtual display by the entry client_road.gl";
    ASSERT_TRUE(enterWorldOnScreen());
    QQuickItem* pButton = unfoldedButtonBarButton(m_window.contentItem(), QStringLiteral("spellsButton"));
    ASSERT_NE(pButton, nullptr);
    QQuickItem* pWidget = openWidgetByButton(pButton, QStringLiteral("spelllistwidget"));
    ASSERT_NE(pWidget, nullptr);
    auto* pController = pWidget->property("widgetController").value<QObject*>();
    ASSERT_NE(pController, nullptr);
    auto* pSpells = qobject_cast<QAbstractItemModel*>(pController->property("spellListModel").value<QObject*>());
    ASSERT_NE(pSpells, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pSpells->rowCount() == 2; }, waitLimitMilliseconds()))
        << pSpells->rowCount();
    const QHash<int, QByteArray> roles = pSpells->roleNames();
    const auto value = [&](int row, const char* role) { return pSpells->index(row, 0).data(roles.key(role)); };
    // Sorted by name: exura vita ("Heal") before exura ("Minor Heal").
    EXPECT_EQ(value(0, "name").toString(), QStringLiteral("Heal"));
    EXPECT_FALSE(value(0, "castPossible").toBool()) << "level 30";
    EXPECT_EQ(value(1, "name").toString(), QStringLiteral("Minor Heal"));
    EXPECT_TRUE(value(1, "castPossible").toBool());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return widgetroad_test::roadItemText(pWidget, "spellDetailName") == "Heal"; },
        waitLimitMilliseconds()));
    EXPECT_EQ(widgetroad_test::roadItemText(pWidget, "spellDetailVocations"), QStringLiteral("Druid, Paladin, Sorcerer"));
    EXPECT_EQ(widgetroad_test::roadItemText(pWidget, "spellDetailGroups"), QStringLiteral("Healing"));
    EXPECT_EQ(widgetroad_test::roadItemText(pWidget, "spellDetailCooldowns"), QStringLiteral("1s / 1s"));
    EXPECT_EQ(widgetroad_test::roadItemText(pWidget, "spellDetailManaSoul"), QStringLiteral("85 / 0"));
    widgetroad_test::saveRoadScreenshot(m_window, pWidget, QStringLiteral("road-spell-list-widget.png"));

    ASSERT_TRUE(QMetaObject::invokeMethod(pButton, "clicked"));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return findRoadItem(m_window.contentItem(), QStringLiteral("spelllistwidget")) == nullptr; },
        waitLimitMilliseconds()));
    // The hotkey's action opens and closes it as well.
    expectHotkeyTogglesWidget(QStringLiteral("ToggleSpellListWidget"), QStringLiteral("spelllistwidget"));
}

// The VIP list of the running client from the server's bytes after the login: two groups with
// three more allowed, Ann offline in both, Bren online in none. Adding, editing, renaming,
// creating and removing reach the server as its bytes, and Cid's answer lists him and lights Ann
// with the login sound.
TEST_F(GameSessionRoadTest, OnScreenTheButtonBarsVipButtonListsTheServersVipsAndItsEditsReachTheServer)
{
    if (qgetenv("MAROK_TEST_SCENEGRAPH") != "gl")
        GTEST_SKIP() << "drawn on a virtual display by the entry client_road.gl";
    m_serverScriptedBodies = QJsonArray{"d402010500616c70686101020400426574610103",
                                        "d2650000000300416e6e0000020000000000020102",
                                        "d26600000004004272656e000000000000000100"};
    m_serverAnswers = QJsonArray{QJsonObject{
        {"on", "dc"}, {"bodies", QJsonArray{"d2670000000300436964000000000000000100", "d36500000004"}}}};
    ASSERT_TRUE(enterWorldOnScreen());
    QQuickItem* pButton = unfoldedButtonBarButton(m_window.contentItem(), QStringLiteral("vipButton"));
    ASSERT_NE(pButton, nullptr);
    QQuickItem* pWidget = openWidgetByButton(pButton, QStringLiteral("vipwidget"));
    ASSERT_NE(pWidget, nullptr);
    auto* pVip = qobject_cast<marok::gamewindow::TVipWidgetController*>(
        pWidget->property("widgetController").value<QObject*>());
    ASSERT_NE(pVip, nullptr);
    const auto listed = [pVip] {
        QStringList rows;
        const auto& proxy = pVip->vipProxy();
        for (int row = 0; row < proxy.rowCount(); ++row)
            rows << proxy.index(row, 0).data(257).toString() + "/" + proxy.index(row, 0).data(261).toString();
        return rows;
    };
    const QString ungrouped = qtTrId("vip_ungrouped_group_name");
    ASSERT_TRUE(QTest::qWaitFor([&] { return listed().size() == 2; }, waitLimitMilliseconds())) << listed().join(' ').toStdString();
    EXPECT_EQ(listed(), (QStringList{"Ann/alpha", "Bren/" + ungrouped}));
    const auto route = [this](std::shared_ptr<marok::gameactions::IGameAction> pAction) {
        m_pClient->getGameActionRouter()->handleGameAction(std::move(pAction));
    };
    route(std::make_shared<marok::gameactions::TGameActionSortFilterVipList>(137));
    EXPECT_EQ(listed(), (QStringList{"Ann/alpha", "Ann/Beta", "Bren/" + ungrouped}));
    widgetroad_test::saveRoadScreenshot(m_window, pWidget, QStringLiteral("road-vip-widget.png"));

    // Adding Cid: the server lists him and Ann logs in.
    std::vector<int> sounds;
    QObject::connect(marok::qmlcomponents::TSoundHelperService::instance().get(),
                     &marok::qmlcomponents::TSoundHelperService::publishGameAction, pVip,
                     [&sounds](const std::shared_ptr<marok::gameactions::IGameAction>& pAction) {
                         const auto* pTrigger = dynamic_cast<const marok::sound::TGameActionSoundTrigger*>(pAction.get());
                         const auto* pSound = pTrigger != nullptr
                             ? std::get_if<marok::sound::TNumericSound>(&pTrigger->getSound())
                             : nullptr;
                         if (pSound != nullptr)
                             sounds.push_back(int(pSound->numericSoundEffectId));
                     });
    // Whether Ann's row was lit at any time, whichever way the answer's two bodies arrive.
    bool annLit = false;
    const auto noteAnnLit = [&] {
        for (const auto& pRow : pVip->vipModel().rows())
            annLit = annLit || (pRow->getName() == QStringLiteral("Ann") && pRow->isHighlighted());
    };
    QObject::connect(&pVip->vipModel(), &QAbstractItemModel::rowsInserted, pVip, noteAnnLit);
    QObject::connect(&pVip->vipModel(), &QAbstractItemModel::dataChanged, pVip, noteAnnLit);
    route(std::make_shared<marok::gameactions::TGameActionOpenAddVipDialog>());
    ASSERT_TRUE(pVip->addVipDialog().isDialogOpen());
    pVip->addVipDialog().onOkClicked(QStringLiteral("Cid"));
    EXPECT_TRUE(QTest::qWaitFor([this] { return frameBodies().contains("dc0300436964"); }, waitLimitMilliseconds()))
        << frameBodies().join(' ').toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return listed().contains("Cid/" + ungrouped); }, waitLimitMilliseconds()))
        << listed().join(' ').toStdString();
    // The dialog's own opening sound aside, the login's.
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::count(sounds.begin(), sounds.end(), 2807) == 1; },
                                waitLimitMilliseconds()));
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 2806), 0);
    EXPECT_TRUE(annLit);
    widgetroad_test::saveRoadScreenshot(m_window, pWidget, QStringLiteral("road-vip-widget-login.png"));

    // Editing Ann, renaming alpha, adding a group and removing Bren.
    route(std::make_shared<marok::gameactions::TGameActionOpenEditVipDialog>(QStringLiteral("Ann")));
    ASSERT_TRUE(pVip->editVipDialog().isDialogOpen());
    pVip->editVipDialog().onOkClicked(3, QStringLiteral("tank"), true);
    route(std::make_shared<marok::gameactions::TGameActionOpenEditVipGroupDialog>(QStringLiteral("alpha")));
    ASSERT_TRUE(pVip->editGroupDialog().isDialogOpen());
    pVip->editGroupDialog().onOkClicked(QStringLiteral("Hunters"));
    route(std::make_shared<marok::gameactions::TGameActionOpenAddVipGroupDialog>());
    ASSERT_TRUE(pVip->addGroupDialog().isDialogOpen());
    EXPECT_TRUE(pVip->addGroupDialog().caption().contains(QLatin1Char('3'))) << pVip->addGroupDialog().caption().toStdString();
    pVip->addGroupDialog().onOkClicked(QStringLiteral("Crew"));
    route(std::make_shared<marok::gameactions::TGameActionRemoveVip>(QStringLiteral("Bren")));
    for (const char* body : {"de65000000040074616e6b0300000001020102", "df0201070048756e74657273", "df01040043726577",
                             "dd66000000"})
        EXPECT_TRUE(QTest::qWaitFor([&] { return frameBodies().contains(QString::fromLatin1(body)); },
                                    waitLimitMilliseconds()))
            << body << " in " << frameBodies().join(' ').toStdString();

    ASSERT_TRUE(QMetaObject::invokeMethod(pButton, "clicked"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return findRoadItem(m_window.contentItem(), QStringLiteral("vipwidget")) == nullptr; },
                                waitLimitMilliseconds()));
    expectHotkeyTogglesWidget(QStringLiteral("ToggleVipWidget"), QStringLiteral("vipwidget"));
}

// On a virtual display with OpenGL, so that the sidebars lay out their widgets: after world
// entry the player asks the NPC for trade, and the server's NPC offer opens the NPC trade widget
// in a sidebar with the NPC's goods, its own trade offer the player trade widget with the offered
// objects.
TEST_F(GameSessionRoadTest, OnScreenTheServersTradeOffersOpenBothTradeWidgetsInTheSidebar)
{
    if (qgetenv("MAROK_TEST_SCENEGRAPH") != "gl")
        GTEST_SKIP() << "drawn on a virtual display by the entry client_road.gl";
    using namespace marok::test::tradebodies;
    ASSERT_TRUE(marok::test::installClientTranslation());
    ASSERT_TRUE(registerGraphicsResources());
    ASSERT_TRUE(showMapSizedWindow(m_window, *m_pPlaceholder));
    const QByteArray npcOffer = npcOfferBody(QStringLiteral("Dara"), 0, QString(),
                                             {{HELM, 0, QStringLiteral("Iron Helm"), 3500, 50, 20},
                                              {FLASK, 2, QStringLiteral("Glass Flask"), 0, 5, 0}});
    // Any talk after the login is answered with the offers.
    m_serverAnswers = QJsonArray{QJsonObject{
        {"on", "96"},
        {"bodies", QJsonArray{QString::fromLatin1(npcOffer.toHex()),
                              QString::fromLatin1(tradeOfferBody(0x7d, CHARACTER_NAME, 1).toHex())}},
        {"once", true}}};
    ASSERT_TRUE(marok::test::assetkit::installKitAssets(m_baseDirectory.path()));
    ASSERT_TRUE(startRoad(QJsonObject{{"kit_map", true}}));
    ASSERT_TRUE(kitGroundTypeKnown(*m_pClient));
    ASSERT_TRUE(enterWorld());
    m_pClient->getGameActionRouter()->handleGameAction(
        std::make_shared<marok::gameactions::TGameActionSendChatMessageToNpc>(QStringLiteral("trade"), QString(),
                                                                              quint16(0)));

    QQuickItem* pNpcTrade = nullptr;
    QQuickItem* pPlayerTrade = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            pNpcTrade = findRoadItem(m_window.contentItem(), QStringLiteral("npctrade"));
            pPlayerTrade = findRoadItem(m_window.contentItem(), QStringLiteral("playertrade"));
            return pNpcTrade != nullptr && pPlayerTrade != nullptr;
        },
        waitLimitMilliseconds()))
        << frameBodies().join(' ').toStdString();
    auto* pNpcController = pNpcTrade->property("widgetController").value<QObject*>();
    ASSERT_NE(pNpcController, nullptr);
    auto* pGoods = qobject_cast<QAbstractItemModel*>(pNpcController->property("traderInventoryModel").value<QObject*>());
    ASSERT_NE(pGoods, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pGoods->rowCount() == 2; }, waitLimitMilliseconds()));
    EXPECT_EQ(pNpcController->property("currencyName").toString(), QStringLiteral("Copper Piece"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return findRoadItem(pNpcTrade, QStringLiteral("npcTradeGood_130")) != nullptr; },
                                waitLimitMilliseconds()));
    auto* pPlayerController = pPlayerTrade->property("widgetController").value<QObject*>();
    ASSERT_NE(pPlayerController, nullptr);
    EXPECT_EQ(pPlayerController->property("ownName").toString(), CHARACTER_NAME);
    EXPECT_EQ(pPlayerController->property("ownOffer").value<QList<QObject*>>().size(), 2);
    EXPECT_NE(findRoadItem(pPlayerTrade, QStringLiteral("playerTradeSlot_0_1")), nullptr);
    // The face switches to the game window on a later frame; the picture waits for it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pPlayerTrade->isVisible(); }, waitLimitMilliseconds()));
    widgetroad_test::saveRoadScreenshot(m_window, pNpcTrade, QStringLiteral("road-trade-widgets.png"));
}

namespace {

// The menu entry of that text id, while the process-wide context menu shows it.
QObject* roadMenuEntry(const char* textId)
{
    const auto& pMenu = marok::gamewindow::contextMenuControllerInstance;
    if (!pMenu)
        return nullptr;
    for (QObject* pEntry : pMenu->entries())
        if (pEntry->property("text").toString() == qtTrId(textId))
            return pEntry;
    return nullptr;
}

// The options in the game: Ctrl+K opens them at the hotkeys, the inspection switch reaches the
// server on Apply and on OK, and the help channel applies, closes and opens channel 7.
TEST_F(GameSessionRoadTest, CtrlKOpensTheOptionsAndTheirInspectionSwitchAndHelpChannelReachTheServer)
{
    using marok::gamewindow::TOptionsMenuDialogController;
    // Ctrl+K as the built-in presets bind it, in either chat mode.
    bindRoadHotkey(*m_pOptions, QStringLiteral("Ctrl+K"), QStringLiteral("ShowOptionsHotkeys"));
    ASSERT_TRUE(startRoad(QJsonObject{{"player_creature", true}}));
    ASSERT_TRUE(enterWorld());
    TOptionsMenuDialogController* pOptions = m_pClient->getOptionsMenuDialog();
    ASSERT_NE(pOptions, nullptr);
    EXPECT_TRUE(pOptions->isInGame());
    const auto waitForItem = [this](const char* name) {
        QQuickItem* pItem = nullptr;
        static_cast<void>(QTest::qWaitFor(
            [&] { return (pItem = findRoadItem(m_window.contentItem(), QString::fromLatin1(name))) != nullptr; },
            waitLimitMilliseconds()));
        return pItem;
    };
    const auto openByCtrlK = [this, pOptions] {
        QTest::keyClick(&m_window, Qt::Key_K, Qt::ControlModifier);
        return QTest::qWaitFor([pOptions] { return pOptions->isDialogOpen(); }, waitLimitMilliseconds());
    };

    ASSERT_TRUE(openByCtrlK());
    EXPECT_EQ(pOptions->dialogCategory(), TOptionsMenuDialogController::DefaultHotkeys);
    EXPECT_NE(waitForItem("hotkeyList"), nullptr);

    pOptions->setDialogCategory(TOptionsMenuDialogController::Basic);
    QQuickItem* pInspect = waitForItem("allowAllToInspectPlayerCheckBox");
    ASSERT_NE(pInspect, nullptr);
    ASSERT_FALSE(pInspect->property("checked").toBool());
    int before = frameBodies().size();
    ASSERT_TRUE(QMetaObject::invokeMethod(pInspect, "toggle"));
    ASSERT_TRUE(QMetaObject::invokeMethod(pInspect, "clicked"));
    ASSERT_TRUE(QMetaObject::invokeMethod(waitForItem("applyButton"), "clicked"));
    EXPECT_EQ(sentAfter(before, QStringLiteral("ce")), QStringLiteral("ce06"));
    before = frameBodies().size();
    ASSERT_TRUE(QMetaObject::invokeMethod(pInspect, "toggle"));
    ASSERT_TRUE(QMetaObject::invokeMethod(pInspect, "clicked"));
    ASSERT_TRUE(QMetaObject::invokeMethod(waitForItem("okButton"), "clicked"));
    EXPECT_EQ(sentAfter(before, QStringLiteral("ce")), QStringLiteral("ce07"));
    EXPECT_FALSE(pOptions->isDialogOpen());

    ASSERT_TRUE(openByCtrlK());
    pOptions->setDialogCategory(TOptionsMenuDialogController::Help);
    before = frameBodies().size();
    ASSERT_TRUE(QMetaObject::invokeMethod(waitForItem("helpChannelButton"), "clicked"));
    EXPECT_FALSE(pOptions->isDialogOpen());
    EXPECT_EQ(sentAfter(before, QStringLiteral("98")), QStringLiteral("980700"));
}

}  // namespace

// The inventory's helmet through its slot's menu: "Inspect" asks the server and its answer opens
// the inspection dialog; the memorial the server sends unasked opens as well.
TEST_F(GameSessionRoadTest, TheInventorysInspectAndTheServersMemorialOpenTheirDialogs)
{
    const QString helmetInspection = QStringLiteral(
        "7600000000000001090049726f6e2048656c6d82000002050041726d6f720100320d003c623e5765696768743c2f623e080033352e3030"
        "206f7a");
    const QString memorial = QStringLiteral(
        "b0a0860100400d0300e093040001000300416e6e000002000300426f6203004369640100020003000400050006000000010003004465"
        "650000");
    // The helmet in slot 1, then the memorial.
    m_serverAnswers.append(QJsonObject{{"on", "1e"}, {"bodies", QJsonArray{"78018200", memorial}}, {"once", true}});
    m_serverAnswers.append(QJsonObject{{"on", "cd00ffff010000"}, {"bodies", QJsonArray{helmetInspection}}});
    ASSERT_TRUE(marok::test::installClientTranslation());
    ASSERT_TRUE(marok::test::assetkit::installKitAssets(m_baseDirectory.path()));
    ASSERT_TRUE(startRoad(QJsonObject{}));
    ASSERT_TRUE(kitGroundTypeKnown(*m_pClient));
    ASSERT_TRUE(loginAndChoose(CHARACTER_NAME));
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return m_pClient->getPrimaryGameSession() != nullptr; }, waitLimitMilliseconds()));
    const std::shared_ptr<IGameSession> pSession = m_pClient->getPrimaryGameSession();
    ASSERT_TRUE(QTest::qWaitFor(
        [&pSession] {
            return pSession->isLoginRampUpFinished() && pSession->getContainerStorage()->getInventory()->getObject(1);
        },
        waitLimitMilliseconds()));
    const auto shows = [this](const char* objectName) {
        return QTest::qWaitFor(
            [&] {
                QQuickItem* pItem = findRoadItem(m_window.contentItem(), QString::fromLatin1(objectName));
                return pItem != nullptr && pItem->isVisible();
            },
            waitLimitMilliseconds());
    };
    EXPECT_TRUE(shows("outfitMemorialDialog"));

    QQuickItem* pInventory = findRoadItem(m_window.contentItem(), QStringLiteral("inventoryPanel"));
    ASSERT_NE(pInventory, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pInventory, "slotClicked", Q_ARG(int, 1), Q_ARG(int, int(Qt::RightButton)),
                                          Q_ARG(int, int(Qt::NoModifier))));
    QObject* pInspect = roadMenuEntry("context_inspect_object");
    ASSERT_NE(pInspect, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pInspect, "triggered"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return frameBodies().contains(QStringLiteral("cd00ffff010000")); },
                                waitLimitMilliseconds()))
        << frameBodies().join(' ').toStdString();
    EXPECT_TRUE(shows("inspectObjectDialog"));
}

// The inventory's helmet through its slot's menu: the cyclopedia entry opens the item information
// with only the iron helm listed and chosen, and the tab asks the server about it.
TEST_F(GameSessionRoadTest, TheInventorysCyclopediaEntryShowsTheHelmsItemInformation)
{
    m_serverAnswers.append(QJsonObject{{"on", "1e"}, {"bodies", QJsonArray{"78018200"}}, {"once", true}});
    ASSERT_TRUE(marok::test::installClientTranslation());
    ASSERT_TRUE(marok::test::assetkit::installKitAssets(m_baseDirectory.path()));
    ASSERT_TRUE(startRoad(QJsonObject{}));
    ASSERT_TRUE(kitGroundTypeKnown(*m_pClient));
    ASSERT_TRUE(loginAndChoose(CHARACTER_NAME));
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return m_pClient->getPrimaryGameSession() != nullptr; }, waitLimitMilliseconds()));
    const std::shared_ptr<IGameSession> pSession = m_pClient->getPrimaryGameSession();
    ASSERT_TRUE(QTest::qWaitFor(
        [&pSession] {
            return pSession->isLoginRampUpFinished() && pSession->getContainerStorage()->getInventory()->getObject(1);
        },
        waitLimitMilliseconds()));

    QQuickItem* pInventory = findRoadItem(m_window.contentItem(), QStringLiteral("inventoryPanel"));
    ASSERT_NE(pInventory, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pInventory, "slotClicked", Q_ARG(int, 1), Q_ARG(int, int(Qt::RightButton)),
                                          Q_ARG(int, int(Qt::NoModifier))));
    QObject* pEntry = roadMenuEntry("context_open_in_cyclopedia");
    ASSERT_NE(pEntry, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pEntry, "triggered"));
    auto* pCyclopedia = m_pClient->getCyclopediaDialog();
    ASSERT_NE(pCyclopedia, nullptr);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QQuickItem* pPage = pCyclopedia->dialogItem() != nullptr
                                    ? findRoadItem(pCyclopedia->dialogItem(), QStringLiteral("itemInfoPage"))
                                    : nullptr;
            return pPage != nullptr && pPage->isVisible();
        },
        waitLimitMilliseconds()));
    auto& items = pCyclopedia->itemInfoTab();
    EXPECT_EQ(items.selectedAppearanceTypeId(), 130);
    ASSERT_EQ(items.itemList().rowCount(), 1);
    EXPECT_EQ(items.itemList().displayTypeIdAt(0), 130);
    EXPECT_EQ(findRoadItem(pCyclopedia->dialogItem(), QStringLiteral("itemView"))->property("currentIndex").toInt(), 0);
    EXPECT_TRUE(QTest::qWaitFor([this] { return frameBodies().contains(QStringLiteral("cd03820000")); },
                                waitLimitMilliseconds()))
        << frameBodies().join(' ').toStdString();
}

// After world entry a move that would stow a container's content in the supply stash brings up
// the client's question; "no" closes it without a move.
TEST_F(GameSessionRoadTest, AMoveOntoTheSupplyStashAsksFirstInTheRunningClient)
{
    ASSERT_TRUE(marok::test::installClientTranslation());
    ASSERT_TRUE(startRoad(QJsonObject{{"player_creature", true}}));
    ASSERT_TRUE(enterWorld());
    using namespace marok::gameactions;
    const auto pMove = std::make_shared<TGameActionMoveObject>(
        std::make_shared<TLocationContainerWithSlotGameActionContext>(0, 2, 0),
        std::make_shared<TLocationContainerWithSlotGameActionContext>(0, 1, 0), 1);
    m_pClient->getGameActionRouter()->handleGameAction(
        std::make_shared<TGameActionShowConfirmMoveObjectToStashDialog>(std::shared_ptr<IGameAction>(pMove)));
    QQuickItem* pDialog = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return (pDialog = findRoadItem(m_window.contentItem(), QStringLiteral("confirmMoveObjectToStashDialog")))
                   != nullptr;
        },
        waitLimitMilliseconds()));
    QQuickItem* pText = findRoadItem(pDialog, QStringLiteral("confirmMoveToStashText"));
    ASSERT_NE(pText, nullptr);
    EXPECT_EQ(pText->property("text").toString(), qtTrId("confirm_move_to_stash_text"));
    QQuickItem* pNo = findRoadItem(pDialog, QStringLiteral("confirmMoveToStashNo"));
    ASSERT_NE(pNo, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pNo, "clicked"));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return findRoadItem(m_window.contentItem(), QStringLiteral("confirmMoveObjectToStashDialog")) == nullptr; },
        waitLimitMilliseconds()));
    EXPECT_FALSE(pMove->isStashConfirmed());
}

// The running client's depot locker, opened by the server: its search button asks for the depot
// search, whose answer opens the widget; "Manage loot containers" in a slot's menu opens the loot
// containers dialog; and the satchel dropped onto the supply crate asks first, then moves.
TEST_F(GameSessionRoadTest, TheLockersSearchButtonLootMenuAndStashDropReachTheirViewsInTheRunningClient)
{
    // Container 0: a locker of 20 slots with the depot search, holding pelts, the crate and the satchel.
    const QString locker = QStringLiteral("6e00" "70000000" "0600" "4c6f636b6572" "1400010100" "03000000" "03"
                                          "8c0007" "6b00" "70000000");
    m_serverAnswers.append(QJsonObject{{"on", "1e"}, {"bodies", QJsonArray{locker, "2a0100"}}, {"once", true}});
    m_serverAnswers.append(QJsonObject{{"on", "92"}, {"bodies", QJsonArray{"9402008c000c007200010100"}}});
    ASSERT_TRUE(marok::test::installClientTranslation());
    m_pOptions->setBoolOption(marok::config::EClientOption::StashAskBeforeStowContainerContent, true);
    ASSERT_TRUE(marok::test::assetkit::installKitAssets(m_baseDirectory.path()));
    ASSERT_TRUE(startRoad(QJsonObject{}));
    ASSERT_TRUE(kitGroundTypeKnown(*m_pClient));
    ASSERT_TRUE(loginAndChoose(CHARACTER_NAME));
    const auto findItem = &marok::test::findItemNamed;
    const auto anyItem = [](QQuickItem*) { return true; };
    QQuickItem* pLocker = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            pLocker = findItem(m_window.contentItem(), QStringLiteral("container"), [](QQuickItem* pItem) {
                QObject* pController = pItem->property("widgetController").value<QObject*>();
                return containerroad::isPlacedWindow(pItem) && pController->property("containerId").toInt() == 0;
            });
            return pLocker != nullptr;
        },
        waitLimitMilliseconds()));
    QTest::qWait(0);

    // The search button and the server's answer.
    int sent = frameBodies().size();
    QQuickItem* pSearch = findItem(pLocker, QStringLiteral("containerSearchButton"), anyItem);
    ASSERT_NE(pSearch, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pSearch, "clicked"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return frameBodies().mid(sent).contains(QStringLiteral("92")); },
                                waitLimitMilliseconds()));
    QQuickItem* pWidget = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (pWidget = findItem(m_window.contentItem(), QStringLiteral("depotSearchWidget"), anyItem)) != nullptr; },
        waitLimitMilliseconds()));
    EXPECT_EQ(pWidget->property("caption").toString(), qtTrId("depot_search_caption"));

    // "Manage loot containers" from the satchel's menu.
    const auto& pMenu = marok::gamewindow::contextMenuControllerInstance;
    ASSERT_NE(pMenu, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pLocker, "slotClicked", Q_ARG(int, 2), Q_ARG(int, int(Qt::RightButton)),
                                          Q_ARG(int, int(Qt::NoModifier))));
    QObject* pManage = nullptr;
    for (QObject* pEntry : pMenu->entries())
        if (pEntry->property("text").toString() == qtTrId("managelootcontainer_caption"))
            pManage = pEntry;
    ASSERT_NE(pManage, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pManage, "triggered"));
    QQuickItem* pLootDialog = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return (pLootDialog = findItem(m_window.contentItem(), QStringLiteral("manageLootContainerDialog"), anyItem))
                   != nullptr;
        },
        waitLimitMilliseconds()));
    QQuickItem* pClose = findItem(pLootDialog, QStringLiteral("manageLootCloseButton"), anyItem);
    ASSERT_NE(pClose, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pClose, "clicked"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return findItem(m_window.contentItem(), QStringLiteral("manageLootContainerDialog"), anyItem) == nullptr; },
        waitLimitMilliseconds()));

    // The satchel onto the crate asks; "yes" moves it.
    QQuickItem* pSatchel = findItem(pLocker, QStringLiteral("containerSlot2"), anyItem);
    ASSERT_NE(pSatchel, nullptr);
    sent = frameBodies().size();
    ASSERT_TRUE(QMetaObject::invokeMethod(pLocker, "slotStartDrag", Q_ARG(int, 2), Q_ARG(QObject*, pSatchel)));
    ASSERT_TRUE(QMetaObject::invokeMethod(pLocker, "slotDragDropped", Q_ARG(int, 1)));
    QQuickItem* pAsk = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return (pAsk = findItem(m_window.contentItem(), QStringLiteral("confirmMoveObjectToStashDialog"), anyItem))
                   != nullptr;
        },
        waitLimitMilliseconds()));
    EXPECT_FALSE(frameBodies().mid(sent).contains(QStringLiteral("78ffff400002700002ffff40000101")));
    QQuickItem* pYes = findItem(pAsk, QStringLiteral("confirmMoveToStashYes"), anyItem);
    ASSERT_NE(pYes, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pYes, "clicked"));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return frameBodies().mid(sent).contains(QStringLiteral("78ffff400002700002ffff40000101")); },
        waitLimitMilliseconds()))
        << frameBodies().join(' ').toStdString();
}

// On a virtual display with OpenGL, so that a right click on the map picks the player's field: the
// own character's menu asks for the outfits with "Set outfit" (d200) and the server's answer opens
// the outfit dialog.
TEST_F(GameSessionRoadTest, OnScreenTheOwnCharactersSetOutfitOpensTheOutfitDialog)
{
    if (qgetenv("MAROK_TEST_SCENEGRAPH") != "gl")
        GTEST_SKIP() << "drawn on a virtual display by the entry client_road.gl";
    const QString outfits = QStringLiteral(
        "c8c900010203040300000000000000000200c900080057616e64657265720300cc000700447269667465720301090000000100cb000e00"
        "506c61696e732053747269646572000000000000");
    m_serverAnswers.append(QJsonObject{{"on", "d200"}, {"bodies", QJsonArray{outfits}}});
    ASSERT_TRUE(marok::test::installClientTranslation());
    ASSERT_TRUE(enterKitWorldOnScreen());
    const auto pSession = m_pClient->getPrimaryGameSession();
    const auto pPlayer = pSession->getCreatureStorage()->getPlayer();
    ASSERT_NE(pPlayer, nullptr);
    const marok::worldmap::TWorldMapCoordinate field = pPlayer->getPosition();
    QQuickItem* pMapWindow = waitForShownMapWindow();
    ASSERT_NE(pMapWindow, nullptr);
    const QPoint scenePoint =
        pMapWindow
            ->mapToScene(QPointF(pSession->getWorldMapCamera()->getViewMatrix().map(
                QPoint(32 * (field.x + field.z) + 16, 32 * (field.y + field.z) + 16))))
            .toPoint();
    m_pClient->getMouseInputMapper()->setControlScheme(marok::input::CONTROL_SCHEME_LEFT_SMART_CLICK);
    const auto& pMenu = marok::gamewindow::contextMenuControllerInstance;
    ASSERT_NE(pMenu, nullptr);
    const auto chooseFromOwnMenu = [&](const char* textId) {
        QCursor::setPos(m_window.mapToGlobal(scenePoint));
        QTest::mouseClick(&m_window, Qt::RightButton, Qt::NoModifier, scenePoint);
        if (!QTest::qWaitFor([&pMenu] { return pMenu->isShown(); }, waitLimitMilliseconds()))
            return false;
        QObject* pEntry = roadMenuEntry(textId);
        return pEntry != nullptr && QMetaObject::invokeMethod(pEntry, "triggered");
    };
    const auto shows = [this](const char* objectName) {
        return QTest::qWaitFor(
            [&] {
                QQuickItem* pItem = findRoadItem(m_window.contentItem(), QString::fromLatin1(objectName));
                return pItem != nullptr && pItem->isVisible();
            },
            waitLimitMilliseconds());
    };

    ASSERT_TRUE(chooseFromOwnMenu("context_select_outfit"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return frameBodies().contains(QStringLiteral("d200")); },
                                waitLimitMilliseconds()));
    ASSERT_TRUE(shows("outfitDialog"));
    QTest::qWait(100);
    const QString directory = marok::test::buildPath(QStringLiteral("tests/screenshots/client"));
    QDir().mkpath(directory);
    m_window.grabWindow().save(directory + QStringLiteral("/road-outfit-dialog-gl.png"));
    // Cancel closes it and sends nothing.
    const int sentBefore = frameBodies().size();
    QQuickItem* pCancel =
        findRoadItem(findRoadItem(m_window.contentItem(), QStringLiteral("outfitDialog")), QStringLiteral("cancelButton"));
    ASSERT_NE(pCancel, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pCancel, "clicked"));
    EXPECT_TRUE(QTest::qWaitFor([this] { return findRoadItem(m_window.contentItem(), QStringLiteral("outfitDialog")) == nullptr; },
                                waitLimitMilliseconds()));
    EXPECT_FALSE(frameBodies().mid(sentBefore).filter(QRegularExpression("^d3")).size() > 0);
}

// The analytics selector opens by the button bar's button, and its buttons open the loot, waste
// and damage input analysers in the running client, which show what the server sent: 30 beast
// pelts looted and 120 fire taken from a wolf.
TEST_F(GameSessionRoadTest, OnScreenTheAnalyticsSelectorOpensTheAnalysersWithTheServersHunt)
{
    if (qgetenv("MAROK_TEST_SCENEGRAPH") != "gl")
        GTEST_SKIP() << "drawn on a virtual display by the entry client_road.gl";
    m_serverScriptedBodies = QJsonArray{QStringLiteral("cf8c001e0a0042656173742050656c74"),
                                        QStringLiteral("cc02780000000106006120776f6c66")};
    // The kit's assets know the pelt as a stack, as the server's loot message takes it.
    ASSERT_TRUE(marok::test::installClientTranslation());
    ASSERT_TRUE(enterKitWorldOnScreen());
    QQuickItem* pButton = unfoldedButtonBarButton(m_window.contentItem(), QStringLiteral("analyticsButton"));
    ASSERT_NE(pButton, nullptr);
    QQuickItem* pSelector = openWidgetByButton(pButton, QStringLiteral("analyticsSelectorWidget"));
    ASSERT_NE(pSelector, nullptr);
    const std::pair<const char*, const char*> analysers[] = {{"lootAnalyser", "lootAndWasteWidget"},
                                                             {"damageInputAnalyser", "damageInputWidget"}};
    QQuickItem* pLoot = nullptr;
    QQuickItem* pDamage = nullptr;
    for (const auto& [button, widget] : analysers) {
        QQuickItem* pOpened = openWidgetByButton(findRoadItem(pSelector, "analyticsSelector_" + QString::fromLatin1(button)),
                                                 QString::fromLatin1(widget));
        ASSERT_NE(pOpened, nullptr) << button;
        (pLoot == nullptr ? pLoot : pDamage) = pOpened;
    }
    auto* pLootController = pLoot->property("widgetController").value<QObject*>();
    auto* pDamageController = pDamage->property("widgetController").value<QObject*>();
    ASSERT_NE(pLootController, nullptr);
    ASSERT_NE(pDamageController, nullptr);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return pLootController->property("gainWasteValueString").toString() == QStringLiteral("300"); },
        waitLimitMilliseconds()))
        << pLootController->property("gainWasteValueString").toString().toStdString();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return pDamageController->property("totalDamageString").toString() == QStringLiteral("120"); },
        waitLimitMilliseconds()))
        << pDamageController->property("totalDamageString").toString().toStdString();
    widgetroad_test::saveRoadScreenshot(m_window, pDamage, QStringLiteral("road-analysers.png"));
}

// The skill wheel in the running client: for the level 8 druid, the button bar's button and the
// hotkey both ask for the own wheel, which offers a preview; its OK opens the empty druid wheel
// read only, without a word to the server.
TEST_F(GameSessionRoadTest, OnScreenOrOffTheSkillWheelButtonAndHotkeyOfferTheDruidsPreview)
{
    ASSERT_TRUE(marok::test::installClientTranslation());
    ASSERT_TRUE(registerGraphicsResources());
    // On the virtual display the client's window shows, for the picture at the end.
    const bool onScreen = qgetenv("MAROK_TEST_SCENEGRAPH") == "gl";
    if (onScreen) {
        ASSERT_TRUE(showMapSizedWindow(m_window, *m_pPlaceholder));
    }
    ASSERT_TRUE(startRoad(QJsonObject{{"player_creature", true}}));
    ASSERT_TRUE(enterWorld());
    const auto waitForItem = [this](const QString& name, const std::function<bool(QQuickItem*)>& test) {
        QQuickItem* pItem = nullptr;
        static_cast<void>(QTest::qWaitFor(
            [&] { return (pItem = findRoadItem(m_window.contentItem(), name)) != nullptr && test(pItem); },
            waitLimitMilliseconds()));
        return pItem;
    };
    const auto isNotice = [](QQuickItem* pText) {
        return pText->isVisible() && pText->property("text").toString().contains(QStringLiteral("51"));
    };
    QQuickItem* pButtonBarPanel = waitForItem(QStringLiteral("buttonBarPanel"), [](QQuickItem*) { return true; });
    ASSERT_NE(pButtonBarPanel, nullptr);
    QObject* pButtonBar = pButtonBarPanel->property("panelController").value<QObject*>();
    ASSERT_NE(pButtonBar, nullptr);

    // The notice's first button: the single "ok" of a notice, the OK of an offer.
    const auto pressFirstButton = [](QQuickItem* pText) {
        QQuickItem* pButton = pText != nullptr ? findRoadItem(pText->parentItem(), QStringLiteral("button0")) : nullptr;
        return pButton != nullptr && QMetaObject::invokeMethod(pButton, "clicked");
    };

    // The hotkey's notice is dismissed; the button's notice is taken up.
    m_pClient->getGameActionRouter()->handleGameAction(
        marok::input::hotkeyActionTable().at(QStringLiteral("OpenOwnSkillWheel")));
    QQuickItem* pNotice = waitForItem(QStringLiteral("messageText"), isNotice);
    ASSERT_TRUE(pressFirstButton(pNotice));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QQuickItem* pText = findRoadItem(m_window.contentItem(), QStringLiteral("messageText"));
            return pText == nullptr || !isNotice(pText);
        },
        waitLimitMilliseconds()));
    ASSERT_TRUE(QMetaObject::invokeMethod(pButtonBar, "onSkillWheelDialogButtonClicked"));
    ASSERT_TRUE(pressFirstButton(waitForItem(QStringLiteral("messageText"), isNotice)));

    QQuickItem* pWheel = waitForItem(QStringLiteral("skillWheelDialog"), [](QQuickItem* pItem) { return pItem->isVisible(); });
    ASSERT_NE(pWheel, nullptr);
    EXPECT_EQ(findRoadItem(pWheel, QStringLiteral("promotionPoints"))->property("text").toString(), QStringLiteral("0 / 0"));
    QObject* pController = pWheel->property("controller").value<QObject*>();
    ASSERT_NE(pController, nullptr);
    EXPECT_TRUE(pController->property("isLocalPlayer").toBool());
    EXPECT_FALSE(pController->property("canBeIncreased").toBool());
    EXPECT_EQ(pController->property("vocation").toInt(), 4);
    EXPECT_EQ(pController->property("skillParameters").value<QList<QObject*>>().size(), 36);
    QTest::qWait(1000);
    for (const QString& body : frameBodies())
        EXPECT_FALSE(body.startsWith(QStringLiteral("61")) || body.startsWith(QStringLiteral("62"))) << body.toStdString();
    if (!onScreen)
        return;
    const QString directory = marok::test::buildPath(QStringLiteral("tests/screenshots/client"));
    QDir().mkpath(directory);
    m_window.grabWindow().save(directory + QStringLiteral("/road-skillwheel-preview.png"));
}

// The analytics selector's buttons open the impact analyser, the loot tracker, the party hunt
// analyser and the progress analyser in the running client, which show what the server sent
// once they are open and the character tracks the beast pelt: fire and agony dealt and healing,
// experience, a grey rat dropping five pelts and a party hunt of two members.
TEST_F(GameSessionRoadTest, OnScreenTheAnalyticsSelectorOpensTheImpactLootTrackerPartyHuntAndProgressAnalysers)
{
    if (qgetenv("MAROK_TEST_SCENEGRAPH") != "gl")
        GTEST_SKIP() << "drawn on a virtual display by the entry client_road.gl";
    // Answered to the bestiary request the test sends once the analysers are open.
    m_serverAnswers = QJsonArray{QJsonObject{
        {"on", "e1"},
        {"bodies", QJsonArray{
                       QStringLiteral("cc01f401000001"),  // 500 fire dealt, twice
                       QStringLiteral("cc01f401000001"),
                       QStringLiteral("cc01c80000000b"),  // 200 agony dealt
                       QStringLiteral("cc002c010000"),    // 300 healed
                       QStringLiteral("afb80b000000000000100e000000000000"),  // 3000 base, 3600 experience
                       QStringLiteral("d10800477265792052617400000000018c0005"),  // a grey rat drops 5 pelts
                       // The player leads a party whose hunt has two members.
                       QStringLiteral("910100001004"),
                       QStringLiteral("2b441600000100001000020100001001e803000000000000fa00000000000000f401000000"
                                      "0000002c0100000000000002000010016400000000000000000000000000000000000000"
                                      "000000000000000000000000010201000010040041796c610200001004006272656e")}},
        {"once", true}}};
    ASSERT_TRUE(marok::test::installClientTranslation());
    ASSERT_TRUE(enterKitWorldOnScreen());
    const std::shared_ptr<IGameSession> pSession = m_pClient->getPrimaryGameSession();
    ASSERT_TRUE(pSession->getCharacterConfigurationManager()->getItemTrackingStorage()->addTrackedItem(140, false, true));

    // A second sidebar on the right, into which the analysers are dragged: the first one's panels
    // leave no room for four of them.
    const auto lowerPanes = [this] {
        std::vector<QQuickItem*> panes;
        std::function<void(QQuickItem*)> visit = [&](QQuickItem* pItem) {
            if (pItem->objectName() == QLatin1String("sidebarLowerPane"))
                panes.push_back(pItem);
            for (QQuickItem* pChild : pItem->childItems())
                visit(pChild);
        };
        visit(m_window.contentItem());
        return panes;
    };
    const std::vector<QQuickItem*> panesBefore = lowerPanes();
    QQuickItem* pAddSidebar =
        findRoadItem(findRoadItem(m_window.contentItem(), QStringLiteral("rightSidebarManager")),
                     QStringLiteral("sidebarManagerAddButton"));
    ASSERT_NE(pAddSidebar, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pAddSidebar, "clicked"));
    QQuickItem* pNewPane = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (QQuickItem* pPane : lowerPanes())
                if (std::find(panesBefore.begin(), panesBefore.end(), pPane) == panesBefore.end())
                    pNewPane = pPane;
            return pNewPane != nullptr;
        },
        waitLimitMilliseconds()));
    auto* pNewSidebar = pNewPane->parentItem()->property("controller").value<QObject*>();
    ASSERT_NE(pNewSidebar, nullptr);
    const QVariant newSidebarId = pNewSidebar->property("sidebarId");
    ASSERT_TRUE(newSidebarId.isValid());

    QQuickItem* pButton = unfoldedButtonBarButton(m_window.contentItem(), QStringLiteral("analyticsButton"));
    ASSERT_NE(pButton, nullptr);
    QQuickItem* pSelector = openWidgetByButton(pButton, QStringLiteral("analyticsSelectorWidget"));
    ASSERT_NE(pSelector, nullptr);
    const std::pair<const char*, const char*> analysers[] = {{"impactAnalyser", "impactWidget"},
                                                             {"lootTracker", "lootTrackingWidget"},
                                                             {"partyHuntAnalyser", "partyHuntWidget"},
                                                             {"progressAnalyser", "progressWidget"}};
    std::map<QString, QQuickItem*> widgets;
    std::map<QString, QObject*> controllers;
    for (const auto& [button, widget] : analysers) {
        QQuickItem* pSelectorButton = findRoadItem(pSelector, "analyticsSelector_" + QString::fromLatin1(button));
        QQuickItem* pOpened = openWidgetByButton(pSelectorButton, QString::fromLatin1(widget));
        ASSERT_NE(pOpened, nullptr) << button;
        widgets[QString::fromLatin1(widget)] = pOpened;
        controllers[QString::fromLatin1(widget)] = pOpened->property("widgetController").value<QObject*>();
        ASSERT_NE(controllers[QString::fromLatin1(widget)], nullptr) << widget;
        EXPECT_TRUE(pSelectorButton->property("checked").toBool()) << button;
    }
    const int sentBefore = frameBodies().size();
    pSession->getCyclopediaProtocolMessageHandler()->requestMonsterCyclopedia();
    ASSERT_FALSE(sentAfter(sentBefore, QStringLiteral("e1")).isEmpty());

    // Damage and healing dealt, with the one fire row; agony is not listed.
    QObject* pImpact = controllers["impactWidget"];
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return pImpact->property("healingSumString").toString() == QStringLiteral("300")
                && pImpact->property("damageSumString").toString().startsWith(QStringLiteral("1,200"));
        },
        waitLimitMilliseconds()))
        << pImpact->property("damageSumString").toString().toStdString();
    const QString typeValue = widgetroad_test::roadItemText(widgets["impactWidget"], "impactTypeValue");
    EXPECT_TRUE(typeValue.contains(QStringLiteral("1,000")) && typeValue.contains(QStringLiteral("83.3")))
        << typeValue.toStdString();

    // The experience against the world entry's player data.
    QObject* pProgress = controllers["progressWidget"];
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return pProgress->property("experiencePointsNeededForNextLevel").toString() == QStringLiteral("2,200"); },
        waitLimitMilliseconds()))
        << pProgress->property("experiencePointsNeededForNextLevel").toString().toStdString();
    EXPECT_DOUBLE_EQ(pProgress->property("playerLevelProgress").toDouble(), 0.4);

    // The tracked pelt's row with the rat's drop under it.
    QQuickItem* pTracker = widgets["lootTrackingWidget"];
    roadwidgetshown_test::giveBackItsHeight(pTracker);
    EXPECT_TRUE(QTest::qWaitFor([&] { return findRoadItem(pTracker, QStringLiteral("lootTrackerDrop0")) != nullptr; },
                                waitLimitMilliseconds()));
    const QString dropLine = widgetroad_test::roadItemText(pTracker, "lootTrackerDropMonster");
    EXPECT_TRUE(dropLine.contains(QStringLiteral("Grey Rat")) && dropLine.contains(QStringLiteral("(5)")))
        << dropLine.toStdString();
    EXPECT_TRUE(widgetroad_test::roadItemText(pTracker, "lootTrackerItemValueAndDrops").endsWith(QStringLiteral(": 5")))
        << widgetroad_test::roadItemText(pTracker, "lootTrackerItemValueAndDrops").toStdString();

    // The party's hunt: the leader first, then the member, and the totals.
    QObject* pParty = controllers["partyHuntWidget"];
    roadwidgetshown_test::giveBackItsHeight(widgets["partyHuntWidget"]);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return findRoadItem(widgets["partyHuntWidget"], QStringLiteral("partyHuntMemberName")) != nullptr; },
        waitLimitMilliseconds()));
    auto* pMembers = qvariant_cast<QAbstractItemModel*>(pParty->property("partyMemberModel"));
    ASSERT_NE(pMembers, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pMembers->rowCount() == 2; }, waitLimitMilliseconds()));
    QStringList shownNames;
    for (int row = 0; row < pMembers->rowCount(); ++row) {
        const QString id = pMembers->index(row, 0).data(pMembers->roleNames().key("characterID")).toString();
        QQuickItem* pMember = findRoadItem(widgets["partyHuntWidget"], QStringLiteral("partyHuntMember") + id);
        shownNames << (pMember != nullptr ? widgetroad_test::roadItemText(pMember, "partyHuntMemberName") : QString());
    }
    EXPECT_EQ(shownNames, (QStringList{QStringLiteral("Ayla"), QStringLiteral("bren")}));
    EXPECT_EQ(pParty->property("totalGain").toULongLong(), 1100u);
    EXPECT_EQ(pParty->property("totalBalance").toLongLong(), 850);

    // Dragged into the second sidebar, every analyser lies inside the window.
    for (const auto& [name, pWidget] : widgets)
        ASSERT_TRUE(QMetaObject::invokeMethod(pWidget, "moveToSidebar", Q_ARG(QVariant, newSidebarId)))
            << name.toStdString();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return std::all_of(widgets.begin(), widgets.end(),
                               [&](const auto& widget) { return widget.second->parentItem() == pNewPane; });
        },
        waitLimitMilliseconds()));
    QTest::qWait(100);
    const QRectF windowRect(QPointF(0, 0), QSizeF(m_window.size()));
    for (const auto& [name, pWidget] : widgets)
        EXPECT_TRUE(windowRect.contains(pWidget->mapRectToScene(pWidget->boundingRect())))
            << name.toStdString() << " at " << pWidget->mapToScene(QPointF(0, 0)).x() << ","
            << pWidget->mapToScene(QPointF(0, 0)).y() << " height " << pWidget->height();
    widgetroad_test::saveRoadScreenshot(m_window, widgets["progressWidget"], QStringLiteral("road-analysers-dealt.png"));
}
