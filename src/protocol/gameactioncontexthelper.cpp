/*
 * Turns the run-time type of an action context into protobuf fields, using chains of dynamic_cast
 * in which the first match wins. One method writes where the object lies, the other what it is;
 * neither needs the other to run first, and the class keeps no state between calls. A null
 * context, or one of a type that no branch names, writes nothing, so fields the caller set earlier
 * stay as they were.
 */
#include "protocol/gameactioncontexthelper.h"

#include "gameactions/gameactioncontext.h"
#include "protobuf/protocol/shared_objects.pb.h"
#include "protocol/protobufobjectpositionhelper.h"

namespace marok::protocol {

using namespace marok::gameactions;
using namespace marok::protobuf::protocol;

TGameActionContextHelper::~TGameActionContextHelper() = default;

void TGameActionContextHelper::fillObjectPosition(const std::shared_ptr<IGameActionContext>& pContext,
                                                  ObjectPosition& position) const
{
    if (!pContext)
        return;
    const IGameActionContext* pPlain = pContext.get();
    if (const auto* pContainer = dynamic_cast<const TLocationContainerWithSlotGameActionContext*>(pPlain)) {
        ContainerObjectPosition* pSlot = position.mutable_container();
        pSlot->set_container_id(pContainer->containerId());
        // The two special slot values must be tested before the cast, which would send them as
        // ordinary indexes. An ordinary slot such as 3 goes out as slot_index 3.
        if (pContainer->slot() == TLocationContainerWithSlotGameActionContext::ANY_SLOT)
            pSlot->set_any_slot(true);
        else if (pContainer->slot() == TLocationContainerWithSlotGameActionContext::MOVE_UP_SLOT)
            pSlot->set_parent_container(true);
        else
            pSlot->set_slot_index(static_cast<quint32>(pContainer->slot()));
    } else if (const auto* pInventory = dynamic_cast<const TLocationInventoryGameActionContext*>(pPlain)) {
        // A slot the protocol does not know names no place.
        if (INVENTORY_POSITION_IsValid(pInventory->slot()))
            position.mutable_inventory()->set_inventory_position(static_cast<INVENTORY_POSITION>(pInventory->slot()));
    } else if (const auto* pStacked = dynamic_cast<const TLocationWorldMapCoordinateWithStackPositionContext*>(
                   pPlain)) {
        // This branch stands ahead of the plain coordinate one, so that a context matching both
        // types keeps its stack position.
        setWorldmapPositionCoordinate(position, pStacked->coordinate());
        position.mutable_worldmap()->set_stack_position(pStacked->stackPosition());
    } else if (const auto* pField = dynamic_cast<const TLocationWorldMapCoordinateContext*>(pPlain)) {
        setWorldmapPositionCoordinate(position, pField->coordinate());
    } else if (dynamic_cast<const TLocationUnknownContext*>(pPlain)) {
        position.set_unknown(true);
    } else if (const auto* pDepot = dynamic_cast<const TLocationDepotSearchDepotItemGameActionContext*>(pPlain)) {
        position.mutable_depot_search_depot()->set_index(static_cast<quint32>(pDepot->index()));
    } else if (const auto* pInbox = dynamic_cast<const TLocationDepotSearchInboxItemGameActionContext*>(pPlain)) {
        position.mutable_depot_search_inbox()->set_index(static_cast<quint32>(pInbox->index()));
    }
}

void TGameActionContextHelper::fillObjectIdentifier(const std::shared_ptr<IGameActionContext>& pContext,
                                                    ObjectIdentifier& identifier) const
{
    // A dynamic_cast of a null pointer yields null, so this one test covers both a missing context
    // and one that is not an object.
    const auto* pObject = dynamic_cast<const TObjectApperanceTypeGameActionContext*>(pContext.get());
    if (!pObject)
        return;
    // The type id is written for each object context, while data is set just for the two kinds
    // below that carry an extra value.
    identifier.set_type_id(pObject->getAppearanceTypeId());
    if (const auto* pLiquid = dynamic_cast<const TLiquidObjectApperanceTypeGameActionContext*>(pObject))
        identifier.set_data(pLiquid->getExtra());
    else if (const auto* pUpgradeable = dynamic_cast<const TUpgradeableObjectApperanceTypeGameActionContext*>(pObject))
        identifier.set_data(pUpgradeable->getExtra());
}

}  // namespace marok::protocol
