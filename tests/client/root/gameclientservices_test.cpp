// The game client's start-screen web information, the previous run's crash report, its game-action
// wiring, frames and FPS tracking, the options mode and the older clients' imports.
#include "gameclienttestfixture.h"

namespace gameclienttest {
namespace {

// --- the start screen's web information ------------------------------------------------------

TEST_F(GameClientTest, TheStartedUserInterfaceAsksTheClientWebServiceForTheStartScreen)
{
    // The address goes into the config before the client is made, because makeClient loads the
    // configuration once, at construction. A config.ini written by the test also stops
    // keepClientWebServiceOnLoopback from putting the closed port in its place.
    marok::test::TFakeHttpServer server;
    ASSERT_TRUE(server.listen());
    // One reply serves every request to this server. It carries the fields of two different
    // questions, so the order in which the client asks makes no difference to the outcome.
    marok::test::TFakeHttpResponse reply;
    reply.body = R"({"creatureraceid": 12, "playersonline": 99})";
    server.setDefaultResponse(reply);
    writeUserConfig("[URLS]\nclientWebService=" + server.url(QStringLiteral("/clientservices")).toEncoded() + "\n");

    TTestGameClient& client = startedClientWithUserInterface();

    const auto pController = client.getGameWindowController();
    ASSERT_NE(pController, nullptr);
    // The answers arrive through the event loop, possibly in separate turns, so the wait covers
    // both values together instead of checking the second after the first.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return pController->boostedCreatureRace() == 12
                && pController->getLiveInformationRequestUploader().getInformation().PlayersOnline == 99;
        },
        marok::test::waitLimitMilliseconds()));
    // The live numbers, the boosted creature and the event schedule.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() == 3; }, marok::test::waitLimitMilliseconds()));
    QStringList types;
    for (const auto& request : server.requests()) {
        EXPECT_EQ(request.path, "/clientservices");
        types.append(QJsonDocument::fromJson(request.body).object().value(QStringLiteral("type")).toString());
    }
    // The requests may arrive in any order. Sorting makes the comparison depend on which three
    // questions were asked and not on when.
    types.sort();
    EXPECT_EQ(types, (QStringList{"boostedcreature", "cacheinfo", "eventschedule"}));
    // The timer is still running after an answer has been taken in, so the first success does not
    // end it.
    EXPECT_TRUE(pController->getLiveInformationRequestUploader().getTimer().isActive());
}

// --- the previous run's crash report --------------------------------------------------------

const QString DUMP_NAME = QStringLiteral("0c1d2e3f-4a5b-4c6d-8e7f-8091a2b3c4d5.dmp");
// The length is passed because the text holds a null byte: 4 + 1 + 15 = 20 bytes. Without it the
// array would end at "dump", and the search for these bytes in the posted body would no longer
// notice a file cut off at its first null. SESSION_BYTES is built the same way, with 7 + 1 + 15 =
// 23.
const QByteArray DUMP_BYTES("dump\0of the last run", 20);
const QByteArray SESSION_BYTES("session\0of the last run", 23);

// Adds a local server for the report and an existing crash directory to the base fixture. A test
// writes its crash files first and then starts the client, since the offer is already there or
// absent when the start returns.
class GameClientCrashReportTest : public GameClientTest
{
protected:
    void SetUp() override
    {
        // The base part runs first: it creates the file system helper that supplies the crash
        // directory below, and checks the temporary directory that the config is written to.
        GameClientTest::SetUp();
        ASSERT_TRUE(m_server.listen());
        writeUserConfig("[URLS]\ncrashReportUrl=" + m_server.url(QStringLiteral("/crash")).toEncoded() + "\n");
        m_crashDirectory = m_pFileSystemHelper->getCrashDumpDirectory();
        // Creates the directory itself with any missing parents and also succeeds when it already
        // exists. Without it, opening the crash files for writing could fail.
        ASSERT_TRUE(m_crashDirectory.mkpath(QStringLiteral(".")));
    }

    // The file is closed when the function returns, so its bytes are on disk before the client
    // looks for them. An existing file of that name is replaced.
    void writeCrashFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(m_crashDirectory.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The three files belong together by name alone: the suffix is added to the whole dump name,
    // so "x.dmp" goes with "x.dmp.json" and "x.dmp.session".
    void writeCrash()
    {
        writeCrashFile(DUMP_NAME, DUMP_BYTES);
        writeCrashFile(DUMP_NAME + QStringLiteral(".json"),
                       R"({"Version": "13.10.12892", "Character": "Brina Holt", "LogMessages": "[]"})");
        writeCrashFile(DUMP_NAME + QStringLiteral(".session"), SESSION_BYTES);
    }

    // Sorting by name gives a fixed order for comparisons: the dump comes first, as its name is
    // the beginning of the other two, then ".json", then ".session".
    QStringList crashFiles() const { return m_crashDirectory.entryList(QDir::Files, QDir::Name); }

    // Answers the offered dialog and waits for the post's end.
    bool answerAndWait(TGameClient& client, bool fullReport)
    {
        auto* pReport = client.getPendingCrashReport();
        // With no offer there is nothing to answer. Returning false lets the caller's assertion
        // fail where a null pointer would otherwise be used.
        if (pReport == nullptr || client.getCrashReportDialogController() == nullptr)
            return false;
        // The spy is connected before the answer is given, so it is listening when the post ends.
        // Its wait looks for a signal that comes after the wait begins, which means the post has
        // to finish through the event loop and not inside the emit.
        QSignalSpy finished(pReport, &marok::shared::TPendingCrashReport::finished);
        // Emits the controller's signal directly, in place of a click in the dialog. The flag
        // chooses between the full report (true) and the reduced one (false).
        Q_EMIT client.getCrashReportDialogController()->requestSendCrashReport(fullReport);
        return finished.wait(marok::test::waitLimitMilliseconds());
    }

    // Outlives the client, which the base TearDown destroys before any member of the fixture goes.
    marok::test::TFakeHttpServer m_server;
    QDir m_crashDirectory;
};

TEST_F(GameClientCrashReportTest, WithoutADumpNothingIsOffered)
{
    // A report without its dump: the ".json" file alone does not lead to an offer, so neither the
    // dialog controller nor the pending report exists.
    writeCrashFile(DUMP_NAME + QStringLiteral(".json"), R"({"Version": "13.10.12892"})");

    TTestGameClient& client = startedClientWithUserInterface();

    EXPECT_EQ(client.getCrashReportDialogController(), nullptr);
    EXPECT_EQ(client.getPendingCrashReport(), nullptr);
}

TEST_F(GameClientCrashReportTest, ADumpIsOfferedWithItsReportAndSessionFile)
{
    writeCrash();

    TTestGameClient& client = startedClientWithUserInterface();

    const auto* pDialog = client.getCrashReportDialogController();
    ASSERT_NE(pDialog, nullptr);
    EXPECT_NE(pDialog->dialogItem(), nullptr);
    ASSERT_NE(pDialog->getCrashReportData(), nullptr);
    EXPECT_EQ(pDialog->getCrashReportData()->value(QStringLiteral("Character")), QStringLiteral("Brina Holt"));
    EXPECT_EQ(pDialog->getCrashReportData()->value(QStringLiteral("Version")), QStringLiteral("13.10.12892"));
    ASSERT_NE(client.getPendingCrashReport(), nullptr);
    // Compares the file name alone, which keeps the check independent of where the temporary
    // directory lies.
    EXPECT_EQ(QFileInfo(client.getPendingCrashReport()->dumpFilePath()).fileName(), DUMP_NAME);
    // The session file is not stored with the pending report here but derived from the dump's
    // path. The result is a bare file name, without the directory.
    EXPECT_EQ(m_pFileSystemHelper->getCrashDumpSessionFileName(client.getPendingCrashReport()->dumpFilePath()),
              DUMP_NAME + QStringLiteral(".session"));
    EXPECT_TRUE(m_server.requests().isEmpty()) << "nothing is sent before the player answers";
}

TEST_F(GameClientCrashReportTest, DecliningSendsNothingAndTheSameCrashIsNotOfferedAgain)
{
    writeCrash();
    {
        TTestGameClient& client = startedClientWithUserInterface();
        auto* pDialog = client.getCrashReportDialogController();
        ASSERT_NE(pDialog, nullptr);
        // Declining has a path of its own: it closes the dialog without emitting the signal that
        // starts a post, not even with false, which would ask for the reduced report.
        QSignalSpy requested(pDialog, &marok::gamewindow::TCrashReportDialogController::requestSendCrashReport);
        pDialog->declineReport();
        QCoreApplication::processEvents();
        EXPECT_EQ(requested.count(), 0);
        // The dialog's item is gone while its controller is still there to be asked. The block's
        // end does not destroy the client either, as the fixture holds it until TearDown.
        EXPECT_EQ(pDialog->dialogItem(), nullptr);
    }
    EXPECT_TRUE(m_server.requests().isEmpty());
    // This is what keeps the crash from being offered again: with the dump removed, a later start
    // has nothing to find. The file names are printed on failure.
    EXPECT_TRUE(crashFiles().isEmpty()) << crashFiles().join(' ').toStdString();
}

// One answer of the player paired with one answer of the server, and what is left on disk
// afterwards.
struct TCrashReportCase
{
    // Passed on as the name of the test instance, so it has to be unique among the cases and free
    // of spaces and punctuation, as GoogleTest demands.
    std::string name;
    bool fullReport;
    // The HTTP status the server replies with; of the values used, 200 accepts the report and 500
    // refuses it.
    int status;
    bool filesRemain;
};

// The parameter comes from WithParamInterface and not from TestWithParam, because the fixture
// already derives from ::testing::Test and would otherwise have that base twice.
class GameClientCrashReportAnswerTest
    : public GameClientCrashReportTest
    , public ::testing::WithParamInterface<TCrashReportCase>
{
};

TEST_P(GameClientCrashReportAnswerTest, TheAnswerPostsTheReportAndOnlyAnAcceptedOneRemovesTheFiles)
{
    const TCrashReportCase& testCase = GetParam();
    // Set before the client starts, so the status is in place whenever the post arrives.
    m_server.setDefaultResponse({testCase.status, "{}", {}, 0, false});
    writeCrash();
    TTestGameClient& client = startedClientWithUserInterface();

    ASSERT_TRUE(answerAndWait(client, testCase.fullReport));

    // Exactly one post per answer: a refused report is not sent again by the time the post has
    // finished.
    ASSERT_EQ(m_server.requests().size(), 1);
    const marok::test::TFakeHttpRequest& request = m_server.requests().first();
    EXPECT_EQ(request.path, "/crash");
    EXPECT_TRUE(request.headers.value("content-type").startsWith("multipart/form-data"));
    // The dump and the session file travel with the full report alone. The search compares whole
    // byte arrays, so the null byte inside them does not cut it short.
    EXPECT_EQ(request.body.contains(DUMP_BYTES), testCase.fullReport);
    EXPECT_EQ(request.body.contains(SESSION_BYTES), testCase.fullReport);
    // The report's own data is sent in both forms, so a reduced report still names the character.
    EXPECT_TRUE(request.body.contains("Brina Holt"));
    // The status decides about the files, not the kind of report: after 200 both forms leave an
    // empty directory, after 500 all three files stay, so nothing of the crash is lost.
    EXPECT_EQ(!crashFiles().isEmpty(), testCase.filesRemain) << crashFiles().join(' ').toStdString();
    if (testCase.filesRemain) {
        EXPECT_EQ(
            crashFiles(),
            (QStringList{DUMP_NAME, DUMP_NAME + QStringLiteral(".json"), DUMP_NAME + QStringLiteral(".session")}));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, GameClientCrashReportAnswerTest,
                         ::testing::Values(TCrashReportCase{"FullAccepted", true, 200, false},
                                           TCrashReportCase{"ReducedAccepted", false, 200, false},
                                           TCrashReportCase{"FullRefused", true, 500, true}),
                         marok::test::TCaseNameMember());

// --- game-action wiring ----------------------------------------------------------------------

std::vector<std::string> rowNames(const std::vector<marok::client::TGameActionWiringRow>& rows)
{
    // Keeps the rows' order and does not sort, so a row that moved within its table fails the
    // comparison just as a missing one does.
    std::vector<std::string> names;
    for (const auto& row : rows)
        names.push_back(row.name);
    return names;
}

TEST_F(GameClientTest, TheWiringRowsKeepTheTablesOrder)
{
    TTestGameClient& client = startedClientWithUserInterface();

    // The client is the last publisher but the first handler. The two tables are ordered
    // independently, so a new row needs its place in each list it joins.
    EXPECT_EQ(rowNames(client.gameActionPublisherRows()),
              (std::vector<std::string>{
                  "TKeyboardShortcutHandler", "TGameWindowController", "TAuthenticationProcessController",
                  "TClipboardGameActionHandler", "TContextMenuController", "TTextCopyController",
                  "TGameSessionDisconnectReactionController", "TSoundHelperService", "TGameClient"}));
    // The order matters here because receivers are called one after another: the client in the
    // first row sees an action before the reactions further down have changed any state.
    EXPECT_EQ(rowNames(client.gameActionHandlerRows()),
              (std::vector<std::string>{"TGameClient", "TKeyboardShortcutHandler", "TMinimapMarkerGameActionHandler",
                                        "TOpenWebsiteGameActionHandler", "TClipboardGameActionHandler",
                                        "TGameSessionDisconnectReactionController", "TAuthenticationProcessController",
                                        "TContextMenuController", "TChatModeManager", "TClientOptionsModeSwitcher"}));
}

TEST_F(GameClientTest, TheGameClientReceivesActionsBeforeTheOtherConsumers)
{
    TTestGameClient& client = startedClientWithUserInterface();
    // Drops what was recorded while the client started, so the vectors below hold the published
    // action alone.
    client.handledTypes.clear();
    client.reconnectFlagWhenHandled.clear();

    // Published by the client itself: it receives its own action, before the disconnect
    // reaction sets its flag.
    Q_EMIT client.publishGameAction(std::make_shared<marok::gameactions::TGameActionQuitGame>(false));

    // A single entry also shows that the client, being publisher and handler at once, receives its
    // action once and not in a loop.
    EXPECT_EQ(client.handledTypes, std::vector<int>{marok::gameactions::TGameActionQuitGame::TYPE_ID});
    // The flag was copied at the moment the client handled the action, so false here and true on
    // the next line together prove the order. No event loop runs in between: the delivery happens
    // within the emit.
    EXPECT_EQ(client.reconnectFlagWhenHandled, std::vector<bool>{false});
    EXPECT_TRUE(client.getGameSessionDisconnectReactionController()->reconnect);
}

TEST_F(GameClientTest, AnActionOfTheLoginReachesTheLoginItself)
{
    TTestGameClient& client = startedClientWithUserInterface();
    const auto pController = client.getAuthenticationProcessController();
    ASSERT_NE(pController, nullptr);

    // The action leaves the login controller and comes back to it through the router, which ends
    // in clearTutorialFlag on the fake character selection.
    Q_EMIT pController->publishGameAction(
        std::make_shared<marok::gameactions::TGameActionFinishedTutorialForCharacter>(QStringLiteral("Brina Holt")));

    EXPECT_EQ(m_pCharacterSelection->clearedTutorials, QStringList{QStringLiteral("Brina Holt")});
    // Looks at the last entry because the record was not cleared here and may hold actions from
    // the start.
    EXPECT_EQ(client.handledTypes.back(), marok::gameactions::TGameActionFinishedTutorialForCharacter::TYPE_ID);
}

TEST_F(GameClientTest, TheClientGoesWithItsProcessWideControllers)
{
    startedClientWithUserInterface();
    // Makes sure there was an instance to begin with; without this the null checks after the reset
    // would also pass for a client that never set one.
    ASSERT_NE(marok::gamewindow::contextMenuControllerInstance, nullptr);
    // Destroys the client ahead of TearDown, while the engine still lives, so the root context can
    // be asked afterwards. The reset in TearDown then has nothing left to do.
    m_pClient.reset();
    EXPECT_EQ(marok::gamewindow::contextMenuControllerInstance, nullptr);
    EXPECT_EQ(marok::gamewindow::dialogStackControllerInstance, nullptr);
    EXPECT_EQ(::shared::clockServiceInstance, nullptr);
    // QML would reach the controller through this property, so it has to read as null and not as a
    // pointer to the destroyed object.
    EXPECT_EQ(m_engine.rootContext()->contextProperty(QStringLiteral("marokContextMenuController")).value<QObject*>(),
              nullptr);
}

// --- frames and FPS tracking ------------------------------------------------------------------

TEST_F(GameClientTest, TheUserInterfaceStartDrivesFramesFromTheWindowAndTheWatchdog)
{
    TTestGameClient& client = startedClientWithUserInterface();
    EXPECT_TRUE(client.getFrameWatchdogTimer().isActive());
    ASSERT_EQ(client.renderDurationSampleCount(), 0u);

    // A frame before the window renders, then its swap: one render duration.
    Q_EMIT m_window.afterAnimating();
    // Both window signals are emitted by hand, so the count does not depend on real rendering. The
    // pair gives one sample, the time from the first signal to the second.
    Q_EMIT m_window.frameSwapped();

    EXPECT_EQ(client.renderDurationSampleCount(), 1u);
    EXPECT_TRUE(client.getFrameWatchdogTimer().isActive());
}

TEST_F(GameClientTest, TheLoginSwitchesFpsTracking)
{
    TTestGameClient& client = startedClientWithUserInterface();
    const auto pController = client.getAuthenticationProcessController();
    ASSERT_NE(pController, nullptr);
    ASSERT_FALSE(client.getFpsTracking()->isActive());

    // The login controller's signal is emitted directly, which tests the connection to the
    // tracking without a real login.
    Q_EMIT pController->fpsTrackingActiveChanged(true);
    EXPECT_TRUE(client.getFpsTracking()->isActive());

    Q_EMIT pController->fpsTrackingActiveChanged(false);
    EXPECT_FALSE(client.getFpsTracking()->isActive());
}

TEST_F(GameClientTest, TheLoginSwitchesOptionsTracking)
{
    TTestGameClient& client = startedClientWithUserInterface();
    const auto pController = client.getAuthenticationProcessController();
    ASSERT_NE(pController, nullptr);
    // Unlike the FPS tracking, which exists throughout and is switched, the uploader exists just
    // while the tracking is on. Code that uses it has to expect null.
    ASSERT_EQ(client.getClientOptionsUploader(), nullptr);

    Q_EMIT pController->optionsTrackingActiveChanged(true);
    EXPECT_NE(client.getClientOptionsUploader(), nullptr);

    Q_EMIT pController->optionsTrackingActiveChanged(false);
    EXPECT_EQ(client.getClientOptionsUploader(), nullptr);
}

// --- options mode and the older clients' imports ---------------------------------------------

TEST_F(GameClientTest, TheSwitchActionChangesTheOptionsModeThroughTheRouter)
{
    TTestGameClient& client = startedClientWithUserInterface();
    ASSERT_NE(client.getClientOptionsModeSwitchHandler(), nullptr);
    m_pPlaceholder->setHeight(900);
    // Read just before the switch, so the check below measures the change and does not rest on a
    // default height.
    const int height = m_pOptions->getIntOption(marok::config::EClientOption::MapWindowHeight);
    // Counts the switches that really took place, which the mode alone cannot show: setting 1
    // again would leave the same value.
    QSignalSpy configure(&client.getClientOptionsModeSwitchHandler()->getSwitcher(),
                         &marok::config::TClientOptionsModeSwitcher::configureSidebarFromClientOptions);

    Q_EMIT client.publishGameAction(std::make_shared<marok::gameactions::TGameActionSwitchClientOptions>(1));
    EXPECT_EQ(m_pOptions->getOptionsMode(), 1);
    EXPECT_EQ(m_pOptions->getIntOption(marok::config::EClientOption::MapWindowHeight), height + 300);
    // Asking for the mode in force, or an action of another kind, does nothing.
    Q_EMIT client.publishGameAction(std::make_shared<marok::gameactions::TGameActionSwitchClientOptions>(1));
    Q_EMIT client.publishGameAction(std::make_shared<marok::gameactions::TGameActionQuitGame>(false));
    // Three actions were published, two for mode 1 and one to quit, and just the first was carried
    // out.
    EXPECT_EQ(configure.count(), 1);

    Q_EMIT client.publishGameAction(std::make_shared<marok::gameactions::TGameActionSwitchClientOptions>(0));
    EXPECT_EQ(m_pOptions->getOptionsMode(), 0);
    EXPECT_EQ(configure.count(), 2);
}

TEST_F(GameClientTest, TheConfigurationImportReplacesOptionsChannelsListsAndHotkeys)
{
    TTestGameClient& client = startedClientWithUserInterface();
    // Set to the opposite of what the file says, so the import has a visible effect.
    m_pOptions->setBoolOption(marok::config::EClientOption::CooldownBarEnabled, false);
    // Set to the negated default, whatever that default is, so the return to it can be told from
    // an option the import left alone.
    m_pOptions->setBoolOption(
        marok::config::EClientOption::ConsoleShowLevels,
        !marok::config::TClientOptions::defaults().getBoolOption(marok::config::EClientOption::ConsoleShowLevels));
    const QString path = m_baseDirectory.filePath(QStringLiteral("old.cfg"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The doubled backslash puts the two characters \n into the hotkey's text, while the
        // single ones end the lines of the file. The block closes the file before the import reads
        // it.
        file.write("CooldownBar = yes\nOpenChannel = 3\nIgnore = {\"Pest\"}\nHotkey = (0,\"hi\\n\",0,0,0)\n");
    }
    // Connected after the options were prepared above, so those changes are not counted.
    QSignalSpy changed(m_pOptions.get(), &marok::config::TClientOptions::optionChanged);
    QSignalSpy hotkeys(m_pOptions.get(), &marok::config::TClientOptions::hotkeyOptionsChanged);

    // An empty path and a missing file both leave the options as they are. Had the import reset
    // them to defaults before opening the file, the signal count would give it away.
    client.convertStandaloneClientConfig(QString());
    client.convertStandaloneClientConfig(m_baseDirectory.filePath(QStringLiteral("missing.cfg")));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(m_pOptions->getBoolOption(marok::config::EClientOption::CooldownBarEnabled));

    client.convertStandaloneClientConfig(path);
    EXPECT_TRUE(m_pOptions->getBoolOption(marok::config::EClientOption::CooldownBarEnabled));
    // An option the file does not name is back at its default.
    EXPECT_EQ(m_pOptions->getBoolOption(marok::config::EClientOption::ConsoleShowLevels),
              marok::config::TClientOptions::defaults().getBoolOption(marok::config::EClientOption::ConsoleShowLevels));
    EXPECT_GT(changed.count(), 0);
    EXPECT_EQ(m_pOptions->getChatOptions().openChannels, std::vector<uint16_t>{3});
    EXPECT_EQ(m_pOptions->getWhiteBlacklistOptions().blacklistedNames, std::vector<QString>{"Pest"});
    // The hotkeys are announced once for the whole import.
    EXPECT_EQ(hotkeys.count(), 1);
    EXPECT_EQ(m_pOptions->getHotkeyOptions().hotkeySetNames(), std::set<QString>{"Default"});
}

TEST_F(GameClientTest, TheAutomapImportWritesTilesThroughTheClientsMinimap)
{
    TTestGameClient& client = startedClientWithUserInterface();
    QDir base(m_baseDirectory.path());
    ASSERT_TRUE(base.mkpath(QStringLiteral("automap")));
    {
        // The file name holds the tile's position: 001, 002 and floor 07. With tiles of 256 fields
        // a side this is x = 1 * 256 = 256 and y = 2 * 256 = 512, the coordinate loaded below.
        QFile file(base.filePath(QStringLiteral("automap/00100207.map")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Two blocks of 256 * 256 = 65536 bytes: first a colour index for each field, then its
        // waypoint cost. Different values show that the two are not mixed up.
        file.write(QByteArray(65536, char(9)) + QByteArray(65536, char(255)));
    }
    // An empty path and a missing file come first, to show that they do not disturb the import
    // that follows.
    client.convertStandaloneClientMinimap(QString());
    client.convertFlashClientMinimap(base.filePath(QStringLiteral("missing.txt")));
    client.convertStandaloneClientMinimap(base.filePath(QStringLiteral("automap")));

    // Reads the tile back from disk, so the check covers what was written and not just what is
    // held in memory.
    const auto pTile = client.getMinimapTileDiskIO()->loadTileFromDisk(
        marok::worldmap::TWorldMapCoordinate(256, 512, 7));
    ASSERT_NE(pTile, nullptr);
    EXPECT_EQ(pTile->getColorImage().pixelIndex(10, 20), 9);
    // The cost is asked by world coordinate, the colour by position within the tile. Both mean the
    // same field: 256 + 10 = 266 and 512 + 20 = 532.
    EXPECT_EQ(pTile->getWaypointCost(marok::worldmap::TWorldMapCoordinate(266, 532, 7)), 255);
}

}  // namespace
}  // namespace gameclienttest
