// The game client's close: the quit question, the patch path and the launcher, and what the
// assets' end or failure leads to.
#include "client/gameclient.h"

#include "assets/assetmanager.h"
#include "client/tutorialcatalogentry.h"
#include "game/gameactionrouter.h"
#include "game/igamesession.h"
#include "game/sessiondumpgamesession.h"
#include "game/spellinfostorage.h"
#include "gameactions/messageactions.h"
#include "gameactions/sessionactions.h"
#include "minimap/minimapdiskioasync.h"
#include "minimap/minimaptilestorage.h"
#include "news/newsdiskioasync.h"
#include "news/newsstorage.h"

#include <QColor>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QtDebug>

#include <exception>
#include <utility>

namespace marok::client {

namespace {

const QColor CORRUPT_ASSET_STATUS_COLOUR(248, 96, 96, 255);

}  // namespace

bool TGameClient::assetsAreComplete() const
{
    return getAssetManager()->getState() == assets::COMPLETE;
}

void TGameClient::onAssetsComplete()
{
    TGameClientBase::onAssetsComplete();
    if (assetsAreComplete()) {
        publishSoundTrigger();
        publishSessiondumpStart();
        return;
    }
    getAssetManager()->terminateLoader();
    closeClient();
}

void TGameClient::publishSessiondumpStart()
{
    // Both the assets and the user interface that handles the action must be there.
    if (!m_userInterfaceCreated)
        return;
    if (m_assetsFailed) {
        refuseRecordingsAskedFor();
        return;
    }
    if (!assetsAreComplete())
        return;
    if (!m_tutorialCatalogToPlay.isEmpty()) {
        const QUrl catalogUrl = std::exchange(m_tutorialCatalogToPlay, QUrl());
        QString error;
        if (auto entry = readTutorialCatalogEntry(catalogUrl, error)) {
            Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionSessiondumpStart>(
                std::move(*entry), gameactions::TGameActionSessiondumpStart::TUTORIAL));
        } else {
            // Asked for by name: the start screen alone would look as if the option were ignored.
            Q_EMIT showErrorAsPopupAndCriticalLog(
                QStringLiteral("The tutorial catalogue '%1' cannot be played: %2.")
                    .arg(catalogUrl.isLocalFile() ? catalogUrl.toLocalFile() : catalogUrl.toDisplayString(), error));
        }
        return;
    }
    if (m_sessiondumpToPlay.isEmpty())
        return;
    gameactions::TGameActionSessiondumpStart::TEntry entry;
    entry.sessiondumpUrl = std::exchange(m_sessiondumpToPlay, QUrl());
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionSessiondumpStart>(
        std::move(entry), gameactions::TGameActionSessiondumpStart::SESSIONDUMP));
}

void TGameClient::onAssetsError()
{
    // The asset manager has logged and shown the reason. A damaged file is not mended by
    // starting the launcher behind the player's back (nor by refusing later starts): the client
    // stays at its start screen with the message, and the player asks for a patch if they want.
    m_assetsFailed = true;
    publishSessiondumpStart();
}

void TGameClient::refuseRecordingsAskedFor()
{
    // Asked for by name: dropping it without a word would look as if the option were ignored.
    for (QUrl* pUrl : {&m_tutorialCatalogToPlay, &m_sessiondumpToPlay}) {
        const QUrl url = std::exchange(*pUrl, QUrl());
        if (url.isEmpty())
            continue;
        Q_EMIT showErrorAsPopupAndCriticalLog(
            QStringLiteral("'%1' is not played: the game's files could not be loaded.")
                .arg(url.isLocalFile() ? url.toLocalFile() : url.toDisplayString()));
    }
}

void TGameClient::onPatchClient()
{
    if (runPatchPath())
        emitClientReadyToClose();
}

void TGameClient::onTryToPatchClient()
{
    flushBeforeClose();
    onPatchClient();
}

void TGameClient::onOpenLauncherRequested()
{
    flushBeforeClose();
    if (startLauncher(marok::shared::SHOW_UI, QString()))
        emitClientReadyToClose();
    else
        showLauncherStartFailed();
}

bool TGameClient::handOverToTheLauncherForPatching()
{
    QFile marker(baseDirectory().absoluteFilePath(marok::shared::FORCE_PATCH_MARKER_FILE_NAME));
    if (!marker.exists())
        return false;
    // The launcher that started this client found the files up to date, so the marker is left
    // over from an earlier run: it must not refuse this start or any later one.
    if (m_packageIsUpToDate) {
        if (marker.remove())
            qInfo().noquote() << "Removed the stale patch marker" << marker.fileName()
                              << "because the game files are up to date";
        else
            qWarning().noquote() << "Could not remove the stale patch marker" << marker.fileName() << ":"
                                 << marker.errorString();
        return false;
    }
    qInfo().noquote() << "Found the patch marker" << marker.fileName()
                      << "; the launcher patches the client before it loads";
    if (startPatchingLauncher())
        return true;
    // Without a launcher the client says so and loads the files it has.
    showLauncherStartFailed();
    return false;
}

bool TGameClient::runPatchPath()
{
    if (m_packageIsUpToDate) {
        getAssetManager()->terminateLoader();
        const QString text = qtTrId("launcher_start_pointless_due_to_files_uptodate");
        // Once the user interface exists the text is shown at once; before, it waits for it.
        if (m_userInterfaceCreated) {
            Q_EMIT showErrorAsPopupAndCriticalLog(text);
        } else {
            m_PendingStartupMessage = text;
            startUserInterface();
        }
        return false;
    }
    const bool started = startPatchingLauncher();
    if (!started)
        showLauncherStartFailed();
    return started;
}

bool TGameClient::startPatchingLauncher() const
{
    const QString launcherArgument = QDir::toNativeSeparators(
        QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(marok::shared::LAUNCHER_EXECUTABLE_FILE_NAME));
    return startLauncher(marok::shared::PATCH, launcherArgument);
}

bool TGameClient::startLauncher(marok::shared::ELauncherMode mode, const QString& argument) const
{
    return m_startLauncher && m_startLauncher(mode, argument);
}

void TGameClient::showLauncherStartFailed()
{
    Q_EMIT showErrorAsPopupAndCriticalLog(qtTrId("launcher_start_failed"));
}

void TGameClient::onSpritesheetUncompressFailed(marok::sprites::TSpritesheetID SpritesheetID)
{
    qCritical() << "Spritesheet" << SpritesheetID << "could not be decompressed: the asset files are corrupt";
    const QString text = qtTrId("asset_file_corrupted_please_restart");
    const auto pRouter = getGameActionRouter();
    pRouter->handleGameAction(
        std::make_shared<gameactions::TGameActionSetStatusLine>(text, CORRUPT_ASSET_STATUS_COLOUR));
    pRouter->handleGameAction(std::make_shared<gameactions::TGameActionAddTextMessage>(text));
    Q_EMIT showErrorAsPopupAndCriticalLog(text);
}

void TGameClient::onExitClientRequested()
{
    auto* pDialog = getQuitDialog();
    if (!m_pPrimaryGameSession || pDialog == nullptr) {
        closeClient();
        return;
    }
    using gamewindow::EMessageDialogButtonIdentifier;
    using gamewindow::TMessageDialogButton;
    const TMessageDialogButton cancelButton(EMessageDialogButtonIdentifier::CANCEL, qtTrId("cancel"),
                                            TMessageDialogButton::ESCAPE);
    // A tutorial without a character has none to log out: it offers only leaving and staying. A
    // character's tutorial is left as the world is, its logout returning to the character list.
    const bool tutorial = playsTutorialWithoutACharacter();
    const std::vector<TMessageDialogButton> buttons = tutorial
        ? std::vector<TMessageDialogButton>{TMessageDialogButton(EMessageDialogButtonIdentifier::OK,
                                                                 qtTrId("quit_game_exit_button"),
                                                                 TMessageDialogButton::NO_KEYS),
                                            cancelButton}
        : std::vector<TMessageDialogButton>{
            TMessageDialogButton(EMessageDialogButtonIdentifier::OK, qtTrId("quit_game_exit_button"),
                                 QKeySequence(Qt::Key_E)),
            TMessageDialogButton(EMessageDialogButtonIdentifier::USER_DEFINED, qtTrId("quit_game_logout_button"),
                                 TMessageDialogButton::RETURN_OR_ENTER),
            cancelButton};
    // A played recording has no character list to return to: its logout ends the playback.
    const bool playback = dynamic_cast<game::TSessiondumpGameSession*>(m_pPrimaryGameSession.get()) != nullptr
        && !playsTutorialOfACharacter();
    const QString text = tutorial ? qtTrId("quit_game_end_tutorial_warning")
        : playback                ? qtTrId("quit_game_end_playback_warning")
                                  : qtTrId("quit_game_logout_warning");
    // A slot of the window's close: a dialog that cannot be shown leaves the client open.
    try {
        pDialog->showMessage(qtTrId("warning"), text, buttons);
    } catch (const std::exception& error) {
        qCritical() << "The quit dialog could not be shown:" << error.what();
    }
}

void TGameClient::onConfirmOrCancelExitGame(marok::gamewindow::EMessageDialogButtonIdentifier Identifier)
{
    if (const auto pDialog = getQuitDialog())
        pDialog->closeDialog();
    switch (Identifier) {
    case gamewindow::EMessageDialogButtonIdentifier::OK:
        // Leaving the world is no less a logout than an end from outside: the server hears that
        // the character leaves before the client closes. A recording has nobody to tell.
        if (dynamic_cast<game::TSessiondumpGameSession*>(m_pPrimaryGameSession.get()) == nullptr)
            onLogOutAndCloseRequested();
        else
            closeClient();
        break;
    case gamewindow::EMessageDialogButtonIdentifier::USER_DEFINED:
        Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionQuitGame>(true));
        break;
    default:
        break;
    }
}

void TGameClient::onExitClientWithoutAskingRequested()
{
    closeClient();
}

void TGameClient::onLogOutAndCloseRequested()
{
    if (!m_pPrimaryGameSession) {
        closeClient();
        return;
    }
    // A second request does not wait again.
    if (std::exchange(m_closingAfterLogout, true)) {
        if (!m_readyToCloseEmitted)
            closeClient();
        return;
    }
    // The server ends the link after the logout; the close waits for that, so that the message
    // leaves the socket before the client ends, but not for a server that never does.
    const auto closeOnce = [this] {
        if (!m_readyToCloseEmitted)
            closeClient();
    };
    connect(this, &TGameClient::currentGamesessionDisconnected, this, closeOnce);
    QTimer::singleShot(LOGOUT_BEFORE_CLOSE_MSEC, this, closeOnce);
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionQuitGame>(true));
}

void TGameClient::closeClient()
{
    flushBeforeClose();
    setPrimaryGameSession(nullptr);
    emitClientReadyToClose();
}

void TGameClient::emitClientReadyToClose()
{
    // The application quits on the first; a second would only repeat its close.
    if (m_readyToCloseEmitted)
        return;
    m_readyToCloseEmitted = true;
    Q_EMIT clientReadyToClose();
}

void TGameClient::flushBeforeClose()
{
    if (!m_initialized)
        return;
    getMinimapTileStorage()->saveAllTilesToDisk();
    m_pNewsStorage->saveToDisk();
    getMinimapTileDiskIO()->finishPendingWork();
    m_pNewsDiskIO->waitForPendingDiskIO();
}

}  // namespace marok::client
