/*
 * Picks the action that switches the client options out of the game actions it receives and gives
 * the preset it carries to the switcher it owns.
 */
#include "client/clientoptionsmodeswitchhandler.h"

#include "game/igamesession.h"
#include "gameactions/optionsactions.h"

#include <QtDebug>

#include <exception>

namespace marok::client {

TClientOptionsModeSwitchHandler::TClientOptionsModeSwitchHandler(std::shared_ptr<config::TClientOptions> pClientOptions,
                                                                 QObject* pDialogPlaceholderItem, QObject* pParent)
    : QObject(pParent)
    , m_switcher(std::move(pClientOptions), pDialogPlaceholderItem)
{
}

TClientOptionsModeSwitchHandler::~TClientOptionsModeSwitchHandler() = default;

void TClientOptionsModeSwitchHandler::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    m_switcher.connectToGameSession(pGameSession);
}

void TClientOptionsModeSwitchHandler::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    if (!pGameAction || pGameAction->getType() != gameactions::TGameActionSwitchClientOptions::TYPE_ID)
        return;
    // The type id is just a number the action reports; the cast confirms the real class before
    // getPreset is called on it.
    const auto* pSwitch = dynamic_cast<const gameactions::TGameActionSwitchClientOptions*>(pGameAction.get());
    if (pSwitch == nullptr)
        return;
    // Loading and saving the options touch files: nothing may unwind into the router.
    try {
        // An error derived from std::exception ends in the log, and the caller is not told that
        // the switch failed.
        m_switcher.switchOptionsMode(pSwitch->getPreset());
    } catch (const std::exception& error) {
        qCritical() << "Switching the client options failed:" << error.what();
    }
}

}  // namespace marok::client
