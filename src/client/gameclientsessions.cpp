// The game client's sessions: the login's queue of sessions, the one primary session with the
// client-wide services it gets, and what its connection, login and end lead to.
#include "client/gameclient.h"

#include "assets/assetmanager.h"
#include "assets/contentcatalog.h"
#include "authentication/authenticationprocesscontroller.h"
#include "chat/whiteblacklist.h"
#include "client/fpstracking.h"
#include "client/gamesessionmetainfos.h"
#include "client/tutorialcatalogentry.h"
#include "config/clientoptions.h"
#include "config/clientoptionsuploader.h"
#include "config/marokconfig.h"
#include "creatures/creature.h"
#include "cyclopedia/itempricestorage.h"
#include "game/gameactionrouter.h"
#include "game/gameservergamesession.h"
#include "game/gamesessionmetainfo.h"
#include "game/igamesession.h"
#include "game/sessiondumpgamesession.h"
#include "game/spellinfostorage.h"
#include "game/tutorialsessiondumpgamesession.h"
#include "gameactions/combatactions.h"
#include "gameactions/optionsactions.h"
#include "gameactions/sessionactions.h"
#include "gamewindow/disconnectreaction/gamesessiondisconnectreactioncontroller.h"
#include "gamewindow/framework/featurepart.h"
#include "gamewindow/store/storeandresourcebalancehelpercontroller.h"
#include "gamewindow/targetselection/targetselectioncontroller.h"
#include "gamewindow/window/gamewindowcontroller.h"
#include "protocol/protocolmessagequeue.h"
#include "sessiondump/sessiondumpcatalog.h"
#include "sessiondump/sessiondumpcatalogloader.h"
#include "shared/crash/crashhandler.h"
#include "sound/soundconfiguration.h"
#include "sound/soundcontroller.h"
#include "worldmap/nextframetimestamppredictor.h"
#include "worldmap/worldmapstorage.h"

#include <QTimer>
#include <QtDebug>

#include <exception>

namespace marok::client {

namespace {

const char* const WINDOW_TITLE_EXTENSION_PROPERTY = "windowTitleExtension";
const QString CHARACTER_REPORT_FIELD = QStringLiteral("Character");
const QString SERVER_REPORT_FIELD = QStringLiteral("Server");
// The report fields that name the character and its world; all go when no character plays.
const QStringList CHARACTER_REPORT_FIELDS = {CHARACTER_REPORT_FIELD, SERVER_REPORT_FIELD, QStringLiteral("Position"),
                                             QStringLiteral("UnprotectedWorldAddress"),
                                             QStringLiteral("ProtectedWorldAddress")};

}  // namespace

void TGameClient::onRequestLoginWithCredentials(QString EMailAddress, QString Password)
{
    const auto pLogin = getAuthenticationProcessController();
    if (!pLogin) {
        qWarning() << "A login was asked for before the login exists";
        return;
    }
    pLogin->loginWithCredentials(EMailAddress, Password);
}

void TGameClient::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    if (pGameAction)
        dropQueuedSessionsOnTutorialQuit(*pGameAction);
    if (!pGameAction || pGameAction->getType() != gameactions::TGameActionSessiondumpStart::TYPE_ID)
        return;
    const auto pStart = std::dynamic_pointer_cast<gameactions::TGameActionSessiondumpStart>(pGameAction);
    const auto pConfiguration = getConfiguration();
    if (!pStart || !pConfiguration)
        return;
    // A playback replaces whatever was queued.
    m_SessionQueue.clear();
    m_SessionQueue.push_back(makeSessiondumpGameSessionMetaInfo(*pConfiguration, *pStart));
    autoconnectNextGameSessionInQueue();
}

void TGameClient::connectClientToGameserverWithExistingCredentials()
{
    if (m_pPrimaryGameSession) {
        // The session ends first; its disconnect reconnects.
        const auto pReaction = getGameSessionDisconnectReactionController();
        if (pReaction && !pReaction->reconnect)
            Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionQuitGame>(false));
        return;
    }
    auto* pDialog = getConnectingDialog();
    if (pDialog == nullptr)
        return;
    // A slot, reached from the event loop too: a dialog that cannot be shown ends here.
    try {
        pDialog->showMessage(qtTrId("connecting_caption"), qtTrId("connecting_description"),
                             gamewindow::createCancelButtons());
    } catch (const std::exception& error) {
        qCritical() << "The connecting dialog could not be shown:" << error.what();
        return;
    }
    QTimer::singleShot(0, this, &TGameClient::onConnectClientToGameserver);
}

void TGameClient::onConnectClientToGameserver()
{
    m_SessionQueue.clear();
    const auto pLogin = getAuthenticationProcessController();
    if (!pLogin)
        return;
    const authentication::TAccountLoginData login = pLogin->getAccountLoginData();
    m_selectedCharacters = pLogin->getCharacterLoginQueue();
    if (m_selectedCharacters.size() == 1) {
        for (auto& pMetaInfo : buildGameserverSessionMetaInfos(login, m_selectedCharacters.first()))
            m_SessionQueue.push_back(std::move(pMetaInfo));
    }
    autoconnectNextGameSessionInQueue();
}

std::vector<std::shared_ptr<game::TGameSessionMetaInfo>> TGameClient::buildGameserverSessionMetaInfos(
    const authentication::TAccountLoginData& login, const authentication::TCharacterLoginData& character)
{
    const auto pConfiguration = getConfiguration();
    if (!pConfiguration)
        return {};
    const auto pContentCatalog = getAssetManager() ? getAssetManager()->getContentCatalog() : nullptr;
    auto pGameserverMetaInfo = makeGameserverGameSessionMetaInfo(*pConfiguration, login, character,
                                                                 pContentCatalog ? pContentCatalog->getVersion() : 0);
    if (const auto pReaction = getGameSessionDisconnectReactionController())
        pReaction->returnToCharacterSelection = false;
    std::vector<std::shared_ptr<game::TGameSessionMetaInfo>> metaInfos;
    // The tutorial goes first; with an empty catalogue the game server is connected directly.
    if (character.tutorial) {
        const auto pCatalog = sessiondump::TSessiondumpCatalogLoader::loadCatalog(
            QUrl(QString::fromLatin1(BUNDLED_TUTORIAL_CATALOG_URL)), getMarokFileSystemHelper()->readTutorialCatalog());
        if (auto pTutorialMetaInfo = makeTutorialGameSessionMetaInfo(*pConfiguration, *pCatalog, login, character))
            metaInfos.push_back(std::move(pTutorialMetaInfo));
    }
    metaInfos.push_back(std::move(pGameserverMetaInfo));
    return metaInfos;
}

void TGameClient::autoconnectNextGameSessionInQueue()
{
    if (m_SessionQueue.empty())
        return;
    const std::shared_ptr<game::TGameSessionMetaInfo> pMetaInfo = m_SessionQueue.front();
    m_SessionQueue.pop_front();
    if (!pMetaInfo)
        return;
    // A slot: a session that cannot be made is logged and ends here.
    try {
        switch (pMetaInfo->getType()) {
        case game::TGameserverGameSessionMetaInfo::TYPE:
            startGameserverSession(pMetaInfo);
            break;
        case game::TSessiondumpGameSessionMetaInfo::TYPE:
        case game::TTutorialSessiondumpGameSessionMetaInfo::TYPE:
            startSessiondumpSession(pMetaInfo);
            break;
        default:
            qWarning() << "Sessions of type" << pMetaInfo->getType() << "cannot be played yet";
            break;
        }
    } catch (const std::exception& error) {
        qCritical() << "The game session could not be started:" << error.what();
        setPrimaryGameSession(nullptr);
    }
}

template <typename TSession>
std::shared_ptr<TSession> TGameClient::createGameSession()
{
    return std::make_shared<TSession>(
        getMarokFileSystemHelper(), getAppearancesManager(), getAppearanceInstanceFactory(), getClientOptions(),
        m_pMarokClipboardHelper, m_pMarokUrlTools, m_pClock, m_pItemPriceStorage, getSoundController(),
        m_pKeyboardShortcutHandler, getSpellInfoStorage(), getPassiveAbilityInfoStorage());
}

void TGameClient::startGameserverSession(const std::shared_ptr<game::TGameSessionMetaInfo>& pMetaInfo)
{
    const auto& character =
        static_cast<const game::TGameserverGameSessionMetaInfo&>(*pMetaInfo).loginRequestData.characterLoginData;
    setPrimaryGameSession(nullptr);
    ::shared::TCrashHandler::instance().setReportField(CHARACTER_REPORT_FIELD, character.characterName);
    ::shared::TCrashHandler::instance().setReportField(SERVER_REPORT_FIELD, character.worldName);
    if (auto* pFrameDropsLogger = m_pFpsTracking ? m_pFpsTracking->getFrameDropsLogger() : nullptr)
        pFrameDropsLogger->setCharacterAndWorld(character.characterName, character.worldName);

    auto pSession = createGameSession<game::TGameserverGameSession>();
    pSession->initialize(pMetaInfo);
    setPrimaryGameSession(pSession);
    // Market prices are kept per world; the live session's world is the one they are asked for.
    if (m_pItemPriceStorage)
        m_pItemPriceStorage->setWorldName(character.worldName);
    connect(pSession.get(), &game::IGameSession::startTargetSelection, this, &TGameClient::onStartTargetSelection);
    connect(pSession.get(), &game::IGameSession::showCharacterSelectionDialog, this,
            &TGameClient::onShowCharacterSelectionDialogRequested);
    connect(pSession.get(), &game::IGameSession::gameLoginAdviceMessage, this, &TGameClient::onGameSessionLoginAdvice);
    connect(pSession.get(), &game::IGameSession::gameLoginErrorMessage, this, &TGameClient::onGameSessionLoginError);
    pSession->connectToGameserver();
    pSession->start();
}

void TGameClient::startSessiondumpSession(const std::shared_ptr<game::TGameSessionMetaInfo>& pMetaInfo)
{
    // Past the disconnect reaction's limit: a playback is never retried.
    if (const auto pReaction = getGameSessionDisconnectReactionController())
        pReaction->reconnectionAttempts =
            gamewindow::TGameSessionDisconnectReactionController::MAXIMUM_RECONNECTION_ATTEMPTS + 1;
    const bool tutorial = pMetaInfo->getType() == game::TTutorialSessiondumpGameSessionMetaInfo::TYPE;
    std::shared_ptr<game::TSessiondumpGameSession> pSession = tutorial
        ? createGameSession<game::TTutorialSessiondumpGameSession>()
        : createGameSession<game::TSessiondumpGameSession>();
    pSession->initialize(pMetaInfo);
    // The playback replaces the primary session without clearing it first.
    setPrimaryGameSession(pSession);
    connectTutorialOfACharacter(*pSession);
    pSession->start();
}

void TGameClient::setPrimaryGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    detachPrimaryGameSession();
    m_pPrimaryGameSession = std::move(pGameSession);
    // A recorded session animates on its own clock.
    if (m_pNextFrameTimestampPredictor)
        m_pNextFrameTimestampPredictor->setGameSession(m_pPrimaryGameSession);
    if (m_pWhiteBlacklist)
        m_pWhiteBlacklist->setGameSession(m_pPrimaryGameSession);
    // Each feature of the user interface follows the primary session, in the order made.
    for (const auto& pPart : m_featureParts)
        pPart->connectToGameSession(m_pPrimaryGameSession);
    // The user-interface helpers exist once initialize has run.
    if (m_initialized)
        getStoreAndResourceBalanceHelperController()->connectToGameSession(m_pPrimaryGameSession);
    // The chat sounds are checked against the primary session's channels.
    if (const auto pSoundConfiguration = getSoundConfiguration())
        pSoundConfiguration->setGameSession(m_pPrimaryGameSession);
    if (const auto pSoundController = getSoundController())
        pSoundController->setGameSession(m_pPrimaryGameSession);
    if (!m_pPrimaryGameSession)
        return;

    game::IGameSession* pSession = m_pPrimaryGameSession.get();
    const auto pSessionRouter = pSession->getGameActionRouter();
    const auto pClientRouter = getGameActionRouter();
    if (pSessionRouter && pClientRouter)
        game::linkGameActionRouters(*pClientRouter->getInternalRouter(), *pSessionRouter->getInternalRouter());
    connect(pSession, &game::IGameSession::playerCreatureAddedToCreatureStorage, this,
            &TGameClient::onPlayerCreatureAddedToCreatureStorage);
    // A new session's connection, login and end count again, once each.
    for (auto* pWrapper : {&m_connectedWrapper, &m_loginSuccessfulWrapper, &m_disconnectedWrapper})
        pWrapper->resetSignalCount();
    connectSessionSignalToWrapper(*pSession, &game::IGameSession::connected, m_connectedWrapper);
    connectSessionSignalToWrapper(*pSession, &game::IGameSession::gameLoginSuccessful, m_loginSuccessfulWrapper);
    connectSessionSignalToWrapper(*pSession, &game::IGameSession::disconnected, m_disconnectedWrapper);
    m_disconnectedWrapper.connectSource(pSession, &game::IGameSession::connectionError);

    // News from the server may change the world while no frame is drawn: a frame's work looks
    // at it at once rather than at the watchdog's next turn.
    if (const auto pQueue = pSession->getProtocolMessageQueue())
        connect(pQueue.get(), &protocol::TProtocolMessageQueue::receivedMessage, this, &TGameClient::requestFrameWork);
    // A step started while the world rests would otherwise wait for the watchdog, and a short
    // one would be over before any frame of it is drawn.
    if (const auto pWorldMap = pSession->getWorldMapStorage())
        connect(pWorldMap.get(), &worldmap::TWorldMapStorage::creatureMovementStarted, this,
                &TGameClient::requestFrameWork);

    pSession->setMinimapStorages(getMinimapTileStorage(), getMinimapMarkerStorage(),
                                 getCyclopediaMapStaticDataStorage());
    pSession->setWhiteBlacklist(m_pWhiteBlacklist);
    pSession->setPremiumTimeStorage(m_pPremiumTimeStorage);
    pSession->setNewsStorage(m_pNewsStorage);
}

void TGameClient::detachPrimaryGameSession()
{
    const auto pOldSession = m_pPrimaryGameSession;
    if (!pOldSession)
        return;
    // Router links first, then every signal of the session to the client and to the
    // wrappers; only then is the session stopped and its client-wide services taken back.
    const auto pSessionRouter = pOldSession->getGameActionRouter();
    const auto pClientRouter = getGameActionRouter();
    if (pSessionRouter && pClientRouter)
        game::unlinkGameActionRouters(*pClientRouter->getInternalRouter(), *pSessionRouter->getInternalRouter());
    disconnect(pOldSession.get(), nullptr, this, nullptr);
    if (const auto pQueue = pOldSession->getProtocolMessageQueue())
        disconnect(pQueue.get(), nullptr, this, nullptr);
    m_frameDueTimer.stop();
    m_disconnectedWrapper.disconnectSources();
    m_connectedWrapper.disconnectSources();
    m_loginSuccessfulWrapper.disconnectSources();
    m_pPrimaryGameSession.reset();
    try {
        pOldSession->stop();
        pOldSession->setMinimapStorages(nullptr, nullptr, nullptr);
        pOldSession->setWhiteBlacklist(nullptr);
        pOldSession->setPremiumTimeStorage(nullptr);
        pOldSession->setNewsStorage(nullptr);
    } catch (const std::exception& error) {
        qCritical() << "Ending the game session failed:" << error.what();
    }
}

void TGameClient::connectSessionSignalToWrapper(const game::IGameSession& session,
                                                void (game::IGameSession::*pSignal)(),
                                                ::shared::TQtConnectionWrapper& wrapper)
{
    wrapper.connectSource(&session, pSignal);
}

void TGameClient::onAbortConnectClientToGameserver()
{
    if (const auto pReaction = getGameSessionDisconnectReactionController())
        pReaction->reconnect = false;
    onGameSessionDisconnected();
    if (const auto pDialog = getConnectingDialog())
        pDialog->closeDialog();
    if (const auto pLogin = getAuthenticationProcessController())
        pLogin->returnToCharacterSelection();
}

void TGameClient::onGameSessionConnected()
{
    if (const auto pLogin = getAuthenticationProcessController())
        pLogin->stopAuthentication();
    uploadClientOptions();
}

void TGameClient::uploadClientOptions()
{
    const auto pOptions = getClientOptions();
    if (!m_pClientOptionsUploader || !pOptions)
        return;
    // The account identifier is the first text of the login data.
    const auto pLogin = getAuthenticationProcessController();
    const QString account = pLogin ? pLogin->getAccountLoginData().email : QString();
    m_pClientOptionsUploader->upload(account, pOptions->toCompressedBase64());
}

void TGameClient::onGameSessionLoginSuccessful()
{
    onUpdateWindowTitleExtension();
    updateCrashReportCharacterData();
}

void TGameClient::onGameSessionLoginAdvice(QString AdviceMessage)
{
    auto* pDialog = getLoginAdviceDialog();
    if (pDialog == nullptr)
        return;
    try {
        pDialog->showMessage(qtTrId("login_advice_dialog_caption"), AdviceMessage, gamewindow::createOkButtons());
    } catch (const std::exception& error) {
        qCritical() << "The login advice could not be shown:" << error.what();
    }
}

void TGameClient::onGameSessionLoginError(QString ErrorMessage)
{
    // The disconnect reaction reports the text; the client only ends the wait.
    Q_UNUSED(ErrorMessage)
    if (const auto pDialog = getConnectingDialog())
        pDialog->closeDialog();
}

void TGameClient::onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<marok::creatures::TCreature> pPlayer)
{
    const auto pCreature = pPlayer.lock();
    if (!pCreature)
        return;
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionTryToSwitchHotkeySet>(pCreature->getName(), 0));
    // Queued: the creature moves inside the packet processing, the logger reads it per frame.
    // The logger is the context, so a logger released by the login stops hearing the creature.
    if (auto* pFrameDropsLogger = m_pFpsTracking ? m_pFpsTracking->getFrameDropsLogger() : nullptr) {
        qRegisterMetaType<worldmap::TWorldMapCoordinate>();
        const worldmap::TWorldMapCoordinate position = pCreature->getPosition();
        pFrameDropsLogger->setPlayerPosition(position.x, position.y, position.z);
        connect(
            pCreature.get(), &creatures::TCreature::positionWasUpdated, pFrameDropsLogger,
            [pFrameDropsLogger](const worldmap::TWorldMapCoordinate& newPosition) {
                pFrameDropsLogger->setPlayerPosition(newPosition.x, newPosition.y, newPosition.z);
            },
            Qt::QueuedConnection);
    }
    QTimer::singleShot(0, this, [this] {
        if (const auto pDialog = getConnectingDialog())
            pDialog->closeDialog();
        if (const auto pGameWindow = getGameWindowController())
            pGameWindow->showGameScreen();
    });
}

void TGameClient::onShowCharacterSelectionDialogRequested()
{
    const auto pLogin = getAuthenticationProcessController();
    if (!pLogin)
        return;
    pLogin->stopAuthentication();
    pLogin->showCharacterSelectionOverGame();
}

void TGameClient::onStartTargetSelection()
{
    // As every other starter does: the target selection decides, and with a dialog open it
    // answers at once that the selection is over.
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionStartTargetSelection>());
}

void TGameClient::onGameSessionDisconnected()
{
    // The next character starts from the static spell values.
    getSpellInfoStorage()->clearSpellDataModifications();
    // The end of a session is handled with the sessions; without one there is nothing to end.
    if (!m_pPrimaryGameSession)
        return;
    if (const auto pDialog = getConnectingDialog())
        pDialog->closeDialog();
    if (const auto pDialog = getLoginAdviceDialog())
        pDialog->closeDialog();
    if (const auto pSpellInfoStorage = getSpellInfoStorage())
        pSpellInfoStorage->clearSpellDataModifications();
    if (!m_SessionQueue.empty()) {
        autoconnectNextGameSessionInQueue();
        return;
    }
    setPrimaryGameSession(nullptr);
    onUpdateWindowTitleExtension();
    updateCrashReportCharacterData();
    // The flag is used up here, so that the new session's end does not reconnect by itself.
    const auto pReaction = getGameSessionDisconnectReactionController();
    if (pReaction && pReaction->reconnect) {
        pReaction->reconnect = false;
        connectClientToGameserverWithExistingCredentials();
        return;
    }
    if (const auto pGameWindow = getGameWindowController())
        pGameWindow->showStartScreen();
}

const authentication::TCharacterLoginData* TGameClient::selectedCharacter() const
{
    return m_selectedCharacters.isEmpty() ? nullptr : &m_selectedCharacters.first();
}

void TGameClient::onUpdateWindowTitleExtension()
{
    if (m_pPlaceholderItem.isNull())
        return;
    const authentication::TCharacterLoginData* pCharacter = selectedCharacter();
    const QString extension = m_pPrimaryGameSession && pCharacter ? pCharacter->characterName : QString();
    m_pPlaceholderItem->setProperty(WINDOW_TITLE_EXTENSION_PROPERTY, extension);
}

void TGameClient::updateCrashReportCharacterData()
{
    ::shared::TCrashHandler& crashHandler = ::shared::TCrashHandler::instance();
    const authentication::TCharacterLoginData* pCharacter = selectedCharacter();
    if (m_pPrimaryGameSession && pCharacter) {
        crashHandler.setReportField(CHARACTER_REPORT_FIELD, pCharacter->characterName);
        crashHandler.setReportField(SERVER_REPORT_FIELD, pCharacter->worldName);
        return;
    }
    for (const QString& field : CHARACTER_REPORT_FIELDS)
        crashHandler.removeReportField(field);
}

}  // namespace marok::client
