#include "exaltation/exaltationgameactionhandler.h"

namespace marok::exaltation {

TExaltationGameActionHandler::TExaltationGameActionHandler(
    std::shared_ptr<marok::exaltation::TExaltationProtocolMessageHandler> pExaltationProtocolMessageHandler,
    std::shared_ptr<marok::exaltation::TExaltationStorage> pExaltationStorage, QObject* pParent)
    : QObject(pParent)
    , m_pExaltationProtocolMessageHandler(std::move(pExaltationProtocolMessageHandler))
    , m_pExaltationStorage(std::move(pExaltationStorage))
{
}

TExaltationGameActionHandler::~TExaltationGameActionHandler() = default;

void TExaltationGameActionHandler::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    Q_UNUSED(pGameAction);
}

}  // namespace marok::exaltation
