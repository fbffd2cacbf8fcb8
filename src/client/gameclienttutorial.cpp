// The game client's tutorial of a character: how it is left while it plays.
#include "client/gameclient.h"

#include "game/gamesessionmetainfo.h"
#include "game/genericgameactionhandler.h"
#include "game/igamesession.h"
#include "game/tutorialsessiondumpgamesession.h"
#include "gameactions/sessionactions.h"
#include "gamewindow/disconnectreaction/gamesessiondisconnectreactioncontroller.h"

#include <QtDebug>

namespace marok::client {

namespace {

// The tutorial's meta information when the primary session is the tutorial.
std::shared_ptr<game::TTutorialSessiondumpGameSessionMetaInfo> tutorialMetaInfoOf(game::IGameSession* pSession)
{
    const auto* pTutorial = dynamic_cast<game::TTutorialSessiondumpGameSession*>(pSession);
    return pTutorial != nullptr ? pTutorial->getTutorialMetaInfo() : nullptr;
}

}  // namespace

bool TGameClient::playsTutorialOfACharacter() const
{
    const auto pMetaInfo = tutorialMetaInfoOf(m_pPrimaryGameSession.get());
    return pMetaInfo && !pMetaInfo->characterName.isEmpty();
}

bool TGameClient::playsTutorialWithoutACharacter() const
{
    const auto pMetaInfo = tutorialMetaInfoOf(m_pPrimaryGameSession.get());
    return pMetaInfo && pMetaInfo->characterName.isEmpty();
}

void TGameClient::connectTutorialOfACharacter(game::IGameSession& session)
{
    if (!playsTutorialOfACharacter() || m_pPrimaryGameSession.get() != &session)
        return;
    // A playback sends nothing to a server, so its session forwards none of the handler's
    // signals; the change of character goes to the client straight.
    if (const auto pHandler = session.getGenericGameActionHandler())
        connect(pHandler.get(), &input::TGenericGameActionHandler::showCharacterSelectionDialog, this,
                &TGameClient::onShowCharacterSelectionDialogRequested);
}

void TGameClient::dropQueuedSessionsOnTutorialQuit(const gameactions::IGameAction& gameAction)
{
    if (gameAction.getType() != gameactions::TGameActionQuitGame::TYPE_ID || !playsTutorialOfACharacter())
        return;
    const auto* pQuit = dynamic_cast<const gameactions::TGameActionQuitGame*>(&gameAction);
    if (pQuit == nullptr || m_SessionQueue.empty())
        return;
    if (!pQuit->isLogout()) {
        // The quit of a character chosen over the tutorial: the reconnect after its end logs that
        // character in, which the game server's session queued behind the tutorial would forestall.
        qInfo() << "Another character during the tutorial: its login follows instead of the game world";
        m_SessionQueue.clear();
        return;
    }
    // The game server's session waits behind the tutorial; a logout leaves both, and the end of
    // the tutorial then returns to the character list.
    qInfo() << "Logout during the tutorial: the character list follows instead of the game world";
    m_SessionQueue.clear();
    // The game server's login had held the way back until it connects.
    if (const auto pReaction = getGameSessionDisconnectReactionController())
        pReaction->returnToCharacterSelection = true;
}

}  // namespace marok::client
