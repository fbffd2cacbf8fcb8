// The game client's dialogs of the user-interface start, the pending start-up message and leaving
// the game.
#include "gameclienttestfixture.h"

#include "gamewindow/messagedialog/messagedialogcontroller.h"

namespace gameclienttest {
namespace {

// --- dialogs and the pending start-up message ------------------------------------------------

TEST_F(GameClientTest, APendingStartupMessageIsShownOnceTheLoginExists)
{
    TTestGameClient& client = makeClient();
    client.setPackageIsUpToDate(true);
    QStringList shownTexts;
    bool loginExistedWhenShown = false;
    const QString pointless = qtTrId("launcher_start_pointless_due_to_files_uptodate");
    QObject::connect(&client, &TGameClient::showErrorAsPopupAndCriticalLog, [&](const QString& text) {
        if (text != pointless)
            return;  // the test installs no assets
        shownTexts << text;
        loginExistedWhenShown = client.getAuthenticationProcessController() != nullptr && client.hasUserInterface();
    });

    client.start(0);
    // The patch path asked for before the user interface exists.
    client.onPatchClient();
    ASSERT_TRUE(waitForUserInterface(client));
    runPendingEvents();

    ASSERT_FALSE(shownTexts.isEmpty());
    EXPECT_EQ(shownTexts.first(), pointless);
    EXPECT_TRUE(loginExistedWhenShown);
    // The message stays stored.
    EXPECT_EQ(client.getPendingStartupMessage(), shownTexts.value(0));
}

TEST_F(GameClientTest, TheConnectingDialogsDiscardAbortsTheConnection)
{
    TTestGameClient& client = startedClientWithUserInterface();
    const auto pController = client.getAuthenticationProcessController();
    ASSERT_NE(pController, nullptr);

    // The character choice asks for the connection, which shows the connecting dialog.
    Q_EMIT pController->requestCharacterGameserverLogin();
    ASSERT_NE(client.getConnectingDialog(), nullptr);
    ASSERT_NE(client.getConnectingDialog()->dialogItem(), nullptr);
    // Under the game window's dialog placeholder, above both of its faces.
    EXPECT_EQ(client.getConnectingDialog()->mouseShieldItem()->parentItem(),
              client.getGameWindowController()->dialogPlaceholderItem());

    client.getGameSessionDisconnectReactionController()->reconnect = true;
    Q_EMIT client.getConnectingDialog()->discardClicked(false);
    EXPECT_FALSE(client.getGameSessionDisconnectReactionController()->reconnect);
    EXPECT_EQ(client.getConnectingDialog()->dialogItem(), nullptr);
}

struct TQuitButtonCase
{
    std::string name;
    EMessageDialogButtonIdentifier button;
    int readyToClose;
    bool publishesLogout;
};

class GameClientQuitDialogTest
    : public GameClientTest
    , public ::testing::WithParamInterface<TQuitButtonCase>
{
};

TEST_P(GameClientQuitDialogTest, TheQuitDialogsButtonsDecide)
{
    const TQuitButtonCase& testCase = GetParam();
    TTestGameClient& client = startedClientWithUserInterface();
    ASSERT_NE(client.getQuitDialog(), nullptr);
    QSignalSpy readyToClose(&client, &TGameClient::clientReadyToClose);
    QSignalSpy published(&client, &TGameClient::publishGameAction);

    Q_EMIT client.getQuitDialog()->buttonClicked(testCase.button, false);

    EXPECT_EQ(readyToClose.count(), testCase.readyToClose);
    ASSERT_EQ(published.count(), testCase.publishesLogout ? 1 : 0);
    if (testCase.publishesLogout) {
        const auto pAction = published.at(0).at(0).value<std::shared_ptr<IGameAction>>();
        const auto* pQuit = dynamic_cast<const marok::gameactions::TGameActionQuitGame*>(pAction.get());
        ASSERT_NE(pQuit, nullptr);
        EXPECT_TRUE(pQuit->isLogout());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, GameClientQuitDialogTest,
                         ::testing::Values(TQuitButtonCase{"Exit", EMessageDialogButtonIdentifier::OK, 1, false},
                                           TQuitButtonCase{"Logout", EMessageDialogButtonIdentifier::USER_DEFINED, 0,
                                                           true},
                                           TQuitButtonCase{"Cancel", EMessageDialogButtonIdentifier::CANCEL, 0, false}),
                         marok::test::TCaseNameMember());

TEST_F(GameClientTest, TheAdviceAndInvalidConfigurationDialogsCloseOnAnyButton)
{
    TTestGameClient& client = startedClientWithUserInterface();
    ASSERT_NE(client.getLoginAdviceDialog(), nullptr);
    ASSERT_NE(client.getConfigurationInvalidDialog(), nullptr);
    EXPECT_TRUE(client.getLoginAdviceDialog()->m_CloseDialogOnButtonClick);
    EXPECT_TRUE(client.getConfigurationInvalidDialog()->m_CloseDialogOnButtonClick);
    EXPECT_FALSE(client.getConnectingDialog()->m_CloseDialogOnButtonClick);
    EXPECT_FALSE(client.getQuitDialog()->m_CloseDialogOnButtonClick);
}

TEST_F(GameClientTest, AnInvalidOptionsFileShowsItsMessageUnderTheGameWindow)
{
    ASSERT_TRUE(QDir(m_userDataDirectory.path()).mkpath(QStringLiteral("conf")));
    QFile broken(m_pFileSystemHelper->getConfigFilePath(marok::shared::CLIENT_OPTIONS_FILE_NAME));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("{ this is no options document");
    broken.close();
    m_pOptions = std::make_shared<marok::config::TClientOptions>(m_pFileSystemHelper);
    ASSERT_TRUE(m_pOptions->hasLoadFailed());

    TTestGameClient& client = startedClientWithUserInterface();
    runPendingEvents();

    auto* pDialog = client.getConfigurationInvalidDialog();
    ASSERT_NE(pDialog, nullptr);
    ASSERT_NE(pDialog->dialogItem(), nullptr);
    EXPECT_TRUE(pDialog->dialogItem()->property("message").toString().contains(qtTrId("configuration_invalid")));
    EXPECT_EQ(pDialog->mouseShieldItem()->parentItem(), client.getGameWindowController()->dialogPlaceholderItem());
    ASSERT_EQ(pDialog->buttons().size(), 1U);
    EXPECT_EQ(pDialog->buttons().front()->identifier(), EMessageDialogButtonIdentifier::OK);
}

struct TRendererAnswerCase
{
    std::string name;
    EMessageDialogButtonIdentifier answer;
    int rendererAfterwards;
};

class GameClientRendererQuestionTest
    : public GameClientTest
    , public ::testing::WithParamInterface<TRendererAnswerCase>
{
};

// The file holds the automatic renderer while the question is open; only Yes writes the new
// one back.
TEST_P(GameClientRendererQuestionTest, APendingRendererQuestionAsksYesOrNo)
{
    const int software = int(marok::config::EQtRenderer::Software);
    {
        marok::config::TClientOptions stored(m_pFileSystemHelper);
        stored.setIntOption(marok::config::EClientOption::RendererIndex, software);
        stored.setRendererChangeConfirmationRequired(true);
        stored.saveToJsonFile();
    }
    m_pOptions = std::make_shared<marok::config::TClientOptions>(m_pFileSystemHelper);
    ASSERT_TRUE(m_pOptions->isRendererChangeConfirmationRequired());

    TTestGameClient& client = startedClientWithUserInterface();
    runPendingEvents();

    auto* pDialog = client.getGameWindowController()->messageDialogOnShow();
    ASSERT_NE(pDialog, nullptr);
    ASSERT_NE(pDialog->dialogItem(), nullptr);
    EXPECT_EQ(pDialog->dialogItem()->property("message").toString(),
              qtTrId("keep_renderer_after_restart").arg(qtTrId("renderer_software")));
    std::vector<EMessageDialogButtonIdentifier> identifiers;
    for (const auto* pButton : pDialog->buttons())
        identifiers.push_back(pButton->identifier());
    EXPECT_EQ(identifiers,
              (std::vector<EMessageDialogButtonIdentifier>{EMessageDialogButtonIdentifier::YES,
                                                           EMessageDialogButtonIdentifier::NO}));
    {
        const marok::config::TClientOptions whileAsking(m_pFileSystemHelper);
        EXPECT_EQ(whileAsking.getIntOption(marok::config::EClientOption::RendererIndex), 0);
        EXPECT_FALSE(whileAsking.isRendererChangeConfirmationRequired());
    }

    pDialog->onDialogButtonClicked(int(GetParam().answer), false);
    runPendingEvents();

    const marok::config::TClientOptions afterwards(m_pFileSystemHelper);
    EXPECT_EQ(afterwards.getIntOption(marok::config::EClientOption::RendererIndex), GetParam().rendererAfterwards);
    EXPECT_FALSE(afterwards.isRendererChangeConfirmationRequired());
    EXPECT_EQ(client.getGameWindowController()->messageDialogOnShow(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Answers, GameClientRendererQuestionTest,
                         ::testing::Values(TRendererAnswerCase{"Yes", EMessageDialogButtonIdentifier::YES,
                                                               int(marok::config::EQtRenderer::Software)},
                                           TRendererAnswerCase{"No", EMessageDialogButtonIdentifier::NO, 0}),
                         marok::test::TCaseNameMember());

TEST_F(GameClientTest, TheDisconnectReactionReconnectsLaterAndPatchesOnRequest)
{
    TTestGameClient& client = startedClientWithUserInterface();
    const auto pReaction = client.getGameSessionDisconnectReactionController();
    ASSERT_NE(pReaction, nullptr);

    // Queued: the connection starts from the event loop.
    Q_EMIT pReaction->loginAgainAfterLoginWaitElapsed();
    EXPECT_EQ(client.getConnectingDialog()->dialogItem(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&client] { return client.getConnectingDialog()->dialogItem() != nullptr; },
                                marok::test::waitLimitMilliseconds()));

    m_launcherStarts = true;
    QSignalSpy readyToClose(&client, &TGameClient::clientReadyToClose);
    Q_EMIT pReaction->quitAndPatchClient();
    EXPECT_EQ(readyToClose.count(), 1);
    ASSERT_EQ(m_launcherCalls.size(), 1u);
    EXPECT_EQ(m_launcherCalls[0].mode, marok::shared::PATCH);
}

// --- leaving the game ---------------------------------------------------------------------------

TEST_F(GameClientTest, WithoutASessionExitClosesAtOnceWithoutADialog)
{
    TTestGameClient& client = startedClientWithUserInterface();
    QSignalSpy readyToClose(&client, &TGameClient::clientReadyToClose);

    client.onExitClientRequested();
    client.onExitClientRequested();

    EXPECT_EQ(client.getQuitDialog()->dialogItem(), nullptr);
    EXPECT_EQ(readyToClose.count(), 1);
}

struct TShownButton
{
    int identifier;
    QString label;
    // The button's keys, joined by ", ".
    QString keys;

    bool operator==(const TShownButton& other) const
    {
        return identifier == other.identifier && label == other.label && keys == other.keys;
    }
};

void PrintTo(const TShownButton& button, std::ostream* pStream)
{
    *pStream << button.identifier << " " << button.label.toStdString() << " keys '" << button.keys.toStdString() << "'";
}

// The buttons the dialog item shows, as objects of the controller.
std::vector<TShownButton> shownButtons(const QQuickItem& dialogItem)
{
    std::vector<TShownButton> buttons;
    for (const QVariant& value : dialogItem.property("buttons").toList()) {
        const auto* pButton = qobject_cast<const marok::gamewindow::TMessageDialogButton*>(value.value<QObject*>());
        if (pButton == nullptr)
            continue;
        QStringList keys;
        for (const QKeySequence& key : pButton->keys())
            keys << key.toString();
        buttons.push_back({int(pButton->identifier()), pButton->label(), keys.join(QStringLiteral(", "))});
    }
    return buttons;
}

class GameClientWithSessionTest : public GameClientTest
{
protected:
    TTestGameClient& clientWithSession()
    {
        TTestGameClient& client = startedClientWithUserInterface();
        m_pSession = std::make_shared<marok::test::TGameSessionDouble>(m_sessionServices);
        m_pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
        client.setPrimaryGameSession(m_pSession);
        return client;
    }

    void TearDown() override
    {
        GameClientTest::TearDown();
        m_pSession.reset();
    }

    marok::test::TGameSessionServices m_sessionServices;
    std::shared_ptr<marok::test::TGameSessionDouble> m_pSession;
};

TEST_F(GameClientWithSessionTest, WithASessionExitAsksWithExitLogoutAndCancel)
{
    TTestGameClient& client = clientWithSession();
    QSignalSpy readyToClose(&client, &TGameClient::clientReadyToClose);

    client.onExitClientRequested();

    EXPECT_EQ(readyToClose.count(), 0);
    EXPECT_EQ(client.getPrimaryGameSession(), m_pSession);
    const QQuickItem* pItem = client.getQuitDialog()->dialogItem();
    ASSERT_NE(pItem, nullptr);
    EXPECT_EQ(pItem->property("caption").toString(), qtTrId("warning"));
    EXPECT_EQ(pItem->property("message").toString(), qtTrId("quit_game_logout_warning"));
    EXPECT_EQ(shownButtons(*pItem),
              (std::vector<TShownButton>{
                  {int(EMessageDialogButtonIdentifier::OK), qtTrId("quit_game_exit_button"), QStringLiteral("E")},
                  {int(EMessageDialogButtonIdentifier::USER_DEFINED), qtTrId("quit_game_logout_button"),
                   QStringLiteral("Return, Enter")},
                  {int(EMessageDialogButtonIdentifier::CANCEL), qtTrId("cancel"), QStringLiteral("Esc")}}));
}

TEST_F(GameClientWithSessionTest, ThePremiumAndBlessingsControllersFollowThePrimarySession)
{
    TTestGameClient& client = clientWithSession();
    auto* pPremiumPanel = client.getPremiumPanelController();
    ASSERT_NE(pPremiumPanel, nullptr);
    ASSERT_NE(client.getBlessingsDialogController(), nullptr);
    int blessingsRequests = 0;
    QObject::connect(m_pSession->getBlessingsProtocolMessageHandler().get(),
                     &marok::game::TBlessingsProtocolMessageHandler::sendBlessingsDialog,
                     [&blessingsRequests] { ++blessingsRequests; });
    marok::protobuf::protocol::GameserverMessagePremiumTrigger trigger;
    trigger.add_features(marok::protobuf::protocol::PREMIUM_TRIGGER_MARKET);

    m_pSession->getPremiumProtocolMessageHandler()->handlePremiumTriggerMessage(trigger);
    client.getBlessingsDialogController()->requestBlessingsDialog();
    EXPECT_EQ(pPremiumPanel->premiumMessages().size(), 1);
    EXPECT_EQ(blessingsRequests, 1);

    client.setPrimaryGameSession(nullptr);
    trigger.add_features(marok::protobuf::protocol::PREMIUM_TRIGGER_ARENA);
    m_pSession->getPremiumProtocolMessageHandler()->handlePremiumTriggerMessage(trigger);
    client.getBlessingsDialogController()->requestBlessingsDialog();
    EXPECT_EQ(pPremiumPanel->premiumMessages().size(), 1);
    EXPECT_EQ(blessingsRequests, 1);
}

TEST_F(GameClientWithSessionTest, TheBlessingsDialogFollowsThePremiumStorageAndPublishesToTheRouter)
{
    TTestGameClient& client = clientWithSession();
    auto* pBlessings = client.getBlessingsDialogController();
    ASSERT_NE(pBlessings, nullptr);
    TRecordingConsumer consumer;
    client.getGameActionRouter()->connectGameActionHandler(&consumer);
    client.getPremiumTimeStorage()->setPremiumData(false, 0);
    m_pSession->getBlessingsProtocolMessageHandler()->handleBlessingsDialogMessage({});
    ASSERT_NE(pBlessings->getBlessingDialogData(), nullptr);
    EXPECT_TRUE(pBlessings->isDialogOpen());

    client.getPremiumTimeStorage()->setPremiumData(true, 0);
    EXPECT_TRUE(pBlessings->getBlessingDialogData()->isPremium());

    // The dialog's opening sound travels the same router.
    consumer.actions.clear();
    pBlessings->requestOpenStoreWithPremiumCategory();
    ASSERT_EQ(consumer.actions.size(), 1U);
    EXPECT_EQ(consumer.actions[0]->getType(), marok::gameactions::TGameActionOpenStore::TYPE_ID);
    EXPECT_FALSE(pBlessings->isDialogOpen());
}

TEST_F(GameClientWithSessionTest, TheStoreImagesComeFromTheBaseThePrimarySessionsLoginNames)
{
    TTestGameClient& client = clientWithSession();
    const auto pImageManager = client.getDynamicallyLoadedImageManager();
    ASSERT_NE(pImageManager, nullptr);
    const auto pStoreHandler = m_pSession->getStoreProtocolMessageHandler();
    ASSERT_NE(pStoreHandler, nullptr);
    marok::protobuf::protocol::GameserverMessageLoginSuccess login;
    login.set_store_image_base_url("https://static.invalid/store/");

    pStoreHandler->handleLoginSuccessMessage(login);
    EXPECT_EQ(pImageManager->baseUrl(), QUrl(QStringLiteral("https://static.invalid/store/")));
    EXPECT_FALSE(QObject::disconnect(pStoreHandler.get(),
                                     &marok::store::TStoreProtocolMessageHandler::storeImageBaseUrlChanged,
                                     pImageManager.get(), &marok::store::TDynamicallyLoadedImageManager::setBaseUrl))
        << "the store dialog alone hands the base on; a second link set it twice per login";

    client.setPrimaryGameSession(nullptr);
    login.set_store_image_base_url("https://other.invalid/store/");
    pStoreHandler->handleLoginSuccessMessage(login);
    EXPECT_EQ(pImageManager->baseUrl(), QUrl(QStringLiteral("https://static.invalid/store/")))
        << "a session that is no longer primary names no base";
    EXPECT_EQ(client.getDynamicallyLoadedImageManager(), pImageManager) << "one manager for the client's life";
}

class GameClientQuitWithSessionTest
    : public GameClientWithSessionTest
    , public ::testing::WithParamInterface<TQuitButtonCase>
{
};

TEST_P(GameClientQuitWithSessionTest, TheAnswerDecidesAndTheDialogCloses)
{
    const TQuitButtonCase& testCase = GetParam();
    TTestGameClient& client = clientWithSession();
    QSignalSpy readyToClose(&client, &TGameClient::clientReadyToClose);
    client.onExitClientRequested();
    QQuickItem* pItem = client.getQuitDialog()->dialogItem();
    ASSERT_NE(pItem, nullptr);
    client.handledTypes.clear();

    // As the dialog's own button reports it.
    ASSERT_TRUE(QMetaObject::invokeMethod(client.getQuitDialog(), "onDialogButtonClicked",
                                          Q_ARG(QVariant, int(testCase.button)), Q_ARG(bool, false)));

    EXPECT_EQ(client.getQuitDialog()->dialogItem(), nullptr);
    EXPECT_EQ(readyToClose.count(), testCase.readyToClose);
    EXPECT_EQ(client.getPrimaryGameSession() == nullptr, testCase.readyToClose > 0);
    const std::vector<int> quitActions = testCase.publishesLogout
        ? std::vector<int>{marok::gameactions::TGameActionQuitGame::TYPE_ID}
        : std::vector<int>{};
    EXPECT_EQ(client.handledTypes, quitActions);
    if (testCase.publishesLogout) {
        EXPECT_FALSE(client.getGameSessionDisconnectReactionController()->reconnect);
    }
    // The exit logs out first and closes once the server ends the link, or without it after a
    // while; this session's server never ends it.
    if (testCase.button == EMessageDialogButtonIdentifier::OK) {
        EXPECT_TRUE(readyToClose.wait(TGameClient::LOGOUT_BEFORE_CLOSE_MSEC + marok::test::waitLimitMilliseconds()));
        EXPECT_EQ(client.getPrimaryGameSession(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, GameClientQuitWithSessionTest,
                         ::testing::Values(TQuitButtonCase{"Exit", EMessageDialogButtonIdentifier::OK, 0, true},
                                           TQuitButtonCase{"Logout", EMessageDialogButtonIdentifier::USER_DEFINED, 0,
                                                           true},
                                           TQuitButtonCase{"Cancel", EMessageDialogButtonIdentifier::CANCEL, 0, false}),
                         marok::test::TCaseNameMember());

}  // namespace
}  // namespace gameclienttest

namespace gameclienttest {
namespace {

// The start's save fails before the game window exists (a user-data folder that takes no file),
// and the application shows its dialog right after the client's start, over the window's content.
// The faces that load beneath it later do not take the keyboard: typing and Return go to the
// dialog, which closes, and nothing reaches the login mask; then the mask has the keyboard.
TEST_F(GameClientTest, ADialogShownBeforeTheGameWindowKeepsTheKeyboardOverTheLoginMask)
{
    m_window.resize(1024, 768);
    m_window.show();
    m_window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    TTestGameClient& client = makeClient();
    client.start(0);
    marok::gamewindow::TMessageDialogController saveFailed(&m_engine, m_window.contentItem());
    saveFailed.m_CloseDialogOnButtonClick = true;
    QSignalSpy closed(&saveFailed, &marok::gamewindow::TMessageDialogController::dialogClosed);
    saveFailed.showMessage(QStringLiteral("Error"), QStringLiteral("Marok could not save your configuration:"),
                           marok::gamewindow::createOkButtons());
    feedAsset(client, marok::assets::AssetTypeAppearances);
    ASSERT_TRUE(waitForUserInterface(client));
    runPendingEvents();
    const auto pGameWindow = client.getGameWindowController();
    ASSERT_NE(pGameWindow, nullptr);
    auto* pEmailField = pGameWindow->gameWindowItem()->findChild<QQuickItem*>(QStringLiteral("emailField"));
    ASSERT_NE(pEmailField, nullptr);
    QSignalSpy login(pGameWindow.get(), &marok::gamewindow::TGameWindowController::loginRequested);

    for (const char character : std::string("knight"))
        QTest::keyClick(&m_window, character);
    QTest::keyClick(&m_window, Qt::Key_Return);
    EXPECT_EQ(closed.count(), 1) << "Return did not reach the dialog";
    EXPECT_EQ(pEmailField->property("text").toString(), QString());
    EXPECT_EQ(login.count(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_window.activeFocusItem() == pEmailField; },
                                marok::test::waitLimitMilliseconds()));
}

}  // namespace
}  // namespace gameclienttest
