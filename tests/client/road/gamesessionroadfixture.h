// The main road's fixture: the real game client against the loopback fakes of the web login and
// the game server, with the helpers its case files share. Its types live in one named namespace,
// so that every case file's tests use the same fixture class.
#pragma once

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
#include "gamewindow/dialogs/genericentertextdialogcontroller.h"
#include "gamewindow/disconnectreaction/gamesessiondisconnectreactioncontroller.h"
#include "gamewindow/framework/mousecursorcontroller.h"
#include "gamewindow/lenshelp/lenshelpmanager.h"
#include "gamewindow/mapwindow/mapwindowcontroller.h"
#include "gamewindow/mapwindow/worldmapquickitem.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"
#include "gamewindow/options/optionsmenudialogcontroller.h"
#include "gamewindow/sidebar/sidebarwidgettype.h"
#include "gamewindow/social/socialdialogcontroller.h"
#include "gamewindow/store/storeandresourcebalancehelpercontroller.h"
#include "gamewindow/targetselection/targetselectioncontroller.h"
#include "gamewindow/tutorial/tutorialhintdialogcontroller.h"
#include "gamewindow/tutorial/tutorialoverlaycontroller.h"
#include "gamewindow/tutorial/tutorialpart.h"
#include "gamewindow/vip/editvipdialogcontroller.h"
#include "gamewindow/vip/vipwidgetcontroller.h"
#include "gamewindow/waitdialog/waitdialogcontroller.h"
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

namespace gamesessionroad {

// Defined with the fixture's shared helpers.
bool showMapSizedWindow(QQuickWindow& window, QQuickItem& placeholder);
// A look at the field (x, 100, 7): each x is a cue of its own for the fake server's answers.
std::shared_ptr<marok::gameactions::IGameAction> roadLookCue(quint16 x);
// The body prefix of roadLookCue(x).
QString roadLookCuePrefix(quint16 x);
// The cue of the fixture's round trip, far off every map the fake server sends.
constexpr quint16 ROUND_TRIP_CUE_X = 65000;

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
        m_pointerAtStart = QCursor::pos();
    }

    void TearDown() override
    {
        m_pClient.reset();
        // The pointer is the display's: a case that moved it over its map must not leave it over
        // a later case's map, whose hovered field would keep asking for new pictures.
        QCursor::setPos(m_pointerAtStart);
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
        QJsonArray answers = m_serverAnswers;
        answers.append(QJsonObject{{"on", roadLookCuePrefix(ROUND_TRIP_CUE_X)}, {"bodies", QJsonArray{"1d"}}});
        if (modulus.isEmpty()
            || !m_server.start(QJsonObject{
                {"outcome", outcome},
                {"text", m_loginErrorText},
                {"world_entry", worldEntry},
                {"answers", answers},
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

    // Clicks the visible item of that name at its centre, with the mouse.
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

    // Publishes the start of the tutorial the build bundles; its session once it is the primary
    // one, null (after a test failure) when the catalogue entry cannot be read.
    std::shared_ptr<marok::game::TTutorialSessiondumpGameSession> playBundledTutorial()
    {
        QString error;
        const auto entry = marok::client::readTutorialCatalogEntry(
            QUrl(QString::fromLatin1(marok::client::BUNDLED_TUTORIAL_CATALOG_URL)), error);
        EXPECT_TRUE(entry) << error.toStdString();
        if (!entry)
            return nullptr;
        m_pClient->getGameActionRouter()->handleGameAction(
            std::make_shared<marok::gameactions::TGameActionSessiondumpStart>(
                *entry, marok::gameactions::TGameActionSessiondumpStart::TUTORIAL));
        return std::dynamic_pointer_cast<marok::game::TTutorialSessiondumpGameSession>(
            m_pClient->getPrimaryGameSession());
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
        static_cast<void>(
            QTest::qWaitFor([&] { return (pWidget = findRoadItem(m_window.contentItem(), widgetName)) != nullptr; },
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

    // A round trip of the link behind an input under test whose effect must not come: the client
    // sends a look at a field far off the map, which the fake server answers with a Ping alone,
    // and the client sends its PingBack. Each side keeps its order on the link, so by then the
    // server has every body the client sent before the look, the client has read every message
    // the server sent before the Ping, and what it handed on through its queues is drawn. The
    // bodies the client sent from the `before`-th up to the look; none when the round did not end.
    std::optional<QStringList> sentBeforeRoundTrip(int before);

    bool m_graphicsResourcesRegistered = false;
    QTemporaryDir m_baseDirectory;
    QTemporaryDir m_userDataDirectory;
    QQmlEngine m_engine;
    QQuickWindow m_window;
    QQuickItem* m_pPlaceholder = nullptr;
    QPoint m_pointerAtStart;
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

// The helpers the case files share, defined beside the fixture.
bool kitGroundTypeKnown(marok::client::TGameClient& client);
// True once the window has drawn a frame after the call: a picture of it then shows what the
// events so far changed.
bool waitForDrawnFrame(QQuickWindow& window);
// marok::test::waitForEarlierEvents, then a frame drawn after them where the window is shown: the
// marker behind an input whose effect must not come, on the screen too.
bool waitForEarlierEventsAndFrame(QQuickWindow& window);
// Moves the display's own pointer onto the item's centre, where the item is at each look, until
// `shown` holds: a hover made by the real pointer, which no earlier or later event of the display
// moves elsewhere, and which follows the item when a late layout moves it.
bool restPointerUntil(QQuickWindow& window, const QQuickItem* pItem, const std::function<bool()>& shown);
void bindRoadHotkey(marok::config::TClientOptions& options, const QString& keys, const QString& actionName);
QQuickItem* unfoldedButtonBarButton(QQuickItem* pRoot, const QString& buttonName);

namespace containerroad {
bool isPlacedWindow(QQuickItem* pItem);
}  // namespace containerroad

namespace roadwidgetshown_test {
bool shownWithContent(const QQuickItem* pWidget);
bool usable(const QQuickItem* pWidget);
void giveBackItsHeight(QQuickItem* pWidget);
}  // namespace roadwidgetshown_test

namespace widgetroad_test {
void saveRoadScreenshot(QQuickWindow& window, QQuickItem* pWidget, const QString& name);
// saveRoadWindowScreenshot once the window has drawn a frame after the call; false when none came.
bool saveRoadWindowScreenshotOnceDrawn(QQuickWindow& window, const QString& name);
// The whole window as it stands, under that name among the client's screenshots.
void saveRoadWindowScreenshot(QQuickWindow& window, const QString& name);
QString roadItemText(QQuickItem* pWidget, const char* name);
}  // namespace widgetroad_test

}  // namespace gamesessionroad
