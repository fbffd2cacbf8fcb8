#include "store/storegameactionhandler.h"

namespace marok::store {

TStoreGameActionHandler::TStoreGameActionHandler(
    std::shared_ptr<marok::store::TStoreProtocolMessageHandler> pStoreProtocolMessageHandler, QObject* pParent)
    : QObject(pParent)
    , m_pStoreProtocolMessageHandler(std::move(pStoreProtocolMessageHandler))
{
}

TStoreGameActionHandler::~TStoreGameActionHandler() = default;

void TStoreGameActionHandler::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    Q_UNUSED(pGameAction);
}

}  // namespace marok::store
