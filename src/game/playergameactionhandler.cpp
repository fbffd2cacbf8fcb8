#include "game/playergameactionhandler.h"

namespace marok::game {

TPlayerGameActionHandler::TPlayerGameActionHandler(std::shared_ptr<marok::creatures::TCreatureStorage> pCreatureStorage,
                                                   std::shared_ptr<marok::game::TPlayerData> pPlayerData,
                                                   QObject* pParent)
    : QObject(pParent)
    , m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pPlayerData(std::move(pPlayerData))
{
}

TPlayerGameActionHandler::~TPlayerGameActionHandler() = default;

void TPlayerGameActionHandler::handleGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction)
{
    Q_UNUSED(pGameAction);
}

}  // namespace marok::game
