#include "minimap/minimapmarkergameactionhandler.h"

#include "minimap/minimapmarkerstorage.h"

namespace marok::minimap {

TMinimapMarkerGameActionHandler::TMinimapMarkerGameActionHandler(std::shared_ptr<TMinimapMarkerStorage> pMarkerStorage,
                                                                 QObject* pParent)
    : QObject(pParent)
    , m_pMarkerStorage(std::move(pMarkerStorage))
{
}

TMinimapMarkerGameActionHandler::~TMinimapMarkerGameActionHandler() = default;

void TMinimapMarkerGameActionHandler::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    Q_UNUSED(pGameAction)
}

}  // namespace marok::minimap
