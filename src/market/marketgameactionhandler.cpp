#include "market/marketgameactionhandler.h"

namespace marok::market {

TMarketGameActionHandler::TMarketGameActionHandler(
    std::shared_ptr<marok::market::TMarketProtocolMessageHandler> pMarketProtocolMessageHandler, QObject* pParent)
    : QObject(pParent)
    , m_pMarketProtocolMessageHandler(std::move(pMarketProtocolMessageHandler))
{
}

TMarketGameActionHandler::~TMarketGameActionHandler() = default;

void TMarketGameActionHandler::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    Q_UNUSED(pGameAction);
}

}  // namespace marok::market
