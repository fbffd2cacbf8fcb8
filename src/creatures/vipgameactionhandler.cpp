#include "creatures/vipgameactionhandler.h"

namespace marok::creatures {

TVipGameActionHandler::TVipGameActionHandler(std::shared_ptr<marok::creatures::TVipStorage> pVipStorage,
                                             QObject* pParent)
    : QObject(pParent)
    , m_pVipStorage(std::move(pVipStorage))
{
}

TVipGameActionHandler::~TVipGameActionHandler() = default;

void TVipGameActionHandler::handleGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction)
{
    Q_UNUSED(pGameAction);
}

}  // namespace marok::creatures
