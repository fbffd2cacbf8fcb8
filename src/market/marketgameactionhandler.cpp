/*
 * Passes market-browse actions to the market's protocol message handler. Two slots lead there: one
 * receives actions of mixed kinds and filters them, the other takes the browse action already
 * typed. Both end in browse, which unpacks the object type and tier.
 */
#include "market/marketgameactionhandler.h"

#include "gameactions/marketactions.h"
#include "market/marketprotocolmessagehandler.h"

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
    // The type id rules out other kinds before the cast; the cast then guards against an object
    // that has the id but another class.
    if (!pGameAction || pGameAction->getType() != marok::gameactions::TGameActionMarketBrowse::TYPE_ID)
        return;
    if (const auto* pBrowse = dynamic_cast<const marok::gameactions::TGameActionMarketBrowse*>(pGameAction.get()))
        browse(*pBrowse);
}

void TMarketGameActionHandler::handleMarketBrowseGameAction(
    std::shared_ptr<marok::gameactions::TGameActionMarketBrowse> pGameActionMarketBrowse)
{
    if (pGameActionMarketBrowse)
        browse(*pGameActionMarketBrowse);
}

void TMarketGameActionHandler::browse(const marok::gameactions::TGameActionMarketBrowse& action)
{
    // Without a protocol handler the request is dropped silently.
    if (m_pMarketProtocolMessageHandler)
        m_pMarketProtocolMessageHandler->browseObject(action.getObjectType(), action.hasTier(), action.getTier());
}

}  // namespace marok::market
