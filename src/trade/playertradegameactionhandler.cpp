#include "trade/playertradegameactionhandler.h"

namespace marok::trade {

TPlayerTradeGameActionHandler::TPlayerTradeGameActionHandler(
    std::shared_ptr<marok::creatures::TCreatureStorage> pCreatureStorage,
    std::shared_ptr<marok::protocol::TGameActionContextHelper> pGameActionContextHelper, QObject* pParent)
    : QObject(pParent)
    , m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pGameActionContextHelper(std::move(pGameActionContextHelper))
{
}

TPlayerTradeGameActionHandler::~TPlayerTradeGameActionHandler() = default;

void TPlayerTradeGameActionHandler::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    Q_UNUSED(pGameAction);
}

}  // namespace marok::trade
