/*
 * Picks the delete action out of the game actions it is given, by type number and then by class,
 * and has the marker storage remove the marker on that field. Other actions pass without effect.
 */
#include "minimap/minimapmarkergameactionhandler.h"

#include "minimap/minimapmarkergameactions.h"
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
    // The null test must precede getType. Without a storage the handler ignores everything.
    if (!pGameAction || !m_pMarkerStorage
        || pGameAction->getType() != marok::gameactions::TGameActionDeleteMinimapMarker::TYPE_ID)
        return;
    // Another class may carry the number; only the delete action's own class names a field.
    const auto pDelete = std::dynamic_pointer_cast<marok::gameactions::TGameActionForMinimapMarkerUsingCoordinate>(
        pGameAction);
    // The cast aims at the base class, which declares getCoordinate; the number check above has
    // already turned away the create action, 86, which shares that base.
    if (pDelete)
        m_pMarkerStorage->removeMarker(pDelete->getCoordinate());
}

}  // namespace marok::minimap
