/*
 * Connects the screenshot manager to the action router, the current game session and the frame
 * loop. A session change replaces the object that supplies the character name. A swapped frame
 * reaches the manager only while a session is set and the game window, if one still exists, is in
 * its in-game state.
 */
#include "client/screenshotpart.h"

#include "creatures/creature.h"
#include "game/gameactionrouter.h"
#include "game/igamesession.h"
#include "gamewindow/window/gamewindowcontroller.h"
#include "screenshot/iscreenshotcharacter.h"
#include "screenshot/screenshotmanager.h"

namespace marok::client {

namespace {

// The name of a session's own character, read when a screenshot is named.
class TSessionScreenshotCharacter : public marok::screenshot::IScreenshotCharacter
{
public:
    // Holds the session weakly, so a manager that keeps this object does not prolong the session's
    // life.
    explicit TSessionScreenshotCharacter(std::weak_ptr<marok::game::IGameSession> pGameSession)
        : m_pGameSession(std::move(pGameSession))
    {
    }

    QString screenshotCharacterName() const override
    {
        // Either lock can come back empty, when the session is gone or has no living player
        // creature; the name is then an empty string.
        const auto pSession = m_pGameSession.lock();
        const auto pPlayer = pSession ? pSession->getPlayerCreature().lock() : nullptr;
        return pPlayer ? pPlayer->getName() : QString();
    }

private:
    std::weak_ptr<marok::game::IGameSession> m_pGameSession;
};

}  // namespace

TScreenshotPart::TScreenshotPart(std::shared_ptr<marok::config::TClientOptions> pOptions,
                                 std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper,
                                 std::shared_ptr<::shared::IClockService> pClock, QQuickItem* pWindowItem,
                                 QQuickItem* pMapWindowPane,
                                 std::shared_ptr<marok::gamewindow::TGameWindowController> pGameWindow,
                                 marok::game::TGameActionRouter& router)
    : m_pManager(std::make_unique<marok::screenshot::TScreenshotManager>(
        std::move(pOptions), std::move(pFileSystemHelper), std::move(pClock), pWindowItem, pMapWindowPane))
    , m_pGameWindow(std::move(pGameWindow))
{
    // The manager is connected in both roles, so it can publish actions and handle them through
    // the same router.
    router.connectGameActionPublisher(m_pManager.get());
    router.connectGameActionHandler(m_pManager.get());
}

TScreenshotPart::~TScreenshotPart() = default;

void TScreenshotPart::connectToGameSession(const std::shared_ptr<marok::game::IGameSession>& pGameSession)
{
    // A null session clears this flag, which stops the frame handling, and gives the manager a
    // null character source.
    m_hasGameSession = pGameSession != nullptr;
    m_pManager->setGameSession(pGameSession ? std::make_shared<TSessionScreenshotCharacter>(pGameSession) : nullptr);
}

void TScreenshotPart::afterFrameSwapped()
{
    if (!m_hasGameSession)
        return;
    // A pointer that has expired counts like one that was never given: the state check is skipped.
    const auto pGameWindow = m_pGameWindow.lock();
    // Without a game window the session's frames are the game.
    if (pGameWindow && pGameWindow->gameWindowState() != marok::gamewindow::TGameWindowController::IN_GAME_STATE)
        return;
    m_pManager->takeScreenshotIfEventIsWainting();
}

}  // namespace marok::client
