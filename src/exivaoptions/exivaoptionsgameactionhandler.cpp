#include "exivaoptions/exivaoptionsgameactionhandler.h"

namespace marok::exivaoptions {

TExivaOptionsGameActionHandler::TExivaOptionsGameActionHandler(
    std::shared_ptr<marok::exivaoptions::TExivaOptionsProtocolMessageHandler> pExivaOptionsProtocolMessageHandler,
    std::shared_ptr<marok::exivaoptions::TExivaOptionsStorage> pExivaOptionsStorage, QObject* pParent)
    : QObject(pParent)
    , m_pExivaOptionsProtocolMessageHandler(std::move(pExivaOptionsProtocolMessageHandler))
    , m_pExivaOptionsStorage(std::move(pExivaOptionsStorage))
{
}

TExivaOptionsGameActionHandler::~TExivaOptionsGameActionHandler() = default;

void TExivaOptionsGameActionHandler::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    Q_UNUSED(pGameAction);
}

}  // namespace marok::exivaoptions
