#include "prey/preygameactionhandler.h"

namespace marok::prey {

TPreyGameActionHandler::TPreyGameActionHandler(
    std::shared_ptr<marok::prey::TPreyProtocolMessageHandler> pPreyProtocolMessageHandler, QObject* pParent)
    : QObject(pParent)
    , m_pPreyProtocolMessageHandler(std::move(pPreyProtocolMessageHandler))
{
}

TPreyGameActionHandler::~TPreyGameActionHandler() = default;

void TPreyGameActionHandler::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    Q_UNUSED(pGameAction);
}

}  // namespace marok::prey
