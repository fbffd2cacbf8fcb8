/*
 * Decides whether two contexts mean the same place or object, strictly in isEqualTo and more
 * loosely in refersToSameTarget. Both ask getType first and cast statically on its answer, so a
 * context class must return the type that its cast here expects. The loose check tries a table of
 * compatible kinds and, for two contexts of one type, falls back to strict equality.
 */
#include "gameactions/gameactioncontext.h"

#include <algorithm>
#include <vector>

namespace marok::gameactions {

namespace {

// The kind picks the cast, since getExtra is declared separately in the two subclasses and not in
// their base. A plain object gives 0, which a liquid may also carry, so callers compare the kinds
// as well.
quint8 objectExtra(const TObjectApperanceTypeGameActionContext& object)
{
    switch (object.getObjectKind()) {
    case TObjectApperanceTypeGameActionContext::Liquid:
        return static_cast<const TLiquidObjectApperanceTypeGameActionContext&>(object).getExtra();
    case TObjectApperanceTypeGameActionContext::Upgradeable:
        return static_cast<const TUpgradeableObjectApperanceTypeGameActionContext&>(object).getExtra();
    default:
        return 0;
    }
}

// Call this only for the two map coordinate types: whatever isn't WorldMapCoordinate is cast to
// the class with a stack position, unchecked.
const marok::worldmap::TWorldMapCoordinate& fieldOf(const IGameActionContext& context)
{
    if (context.getType() == IGameActionContext::WorldMapCoordinate)
        return static_cast<const TLocationWorldMapCoordinateContext&>(context).coordinate();
    return static_cast<const TLocationWorldMapCoordinateWithStackPositionContext&>(context).coordinate();
}

}  // namespace

bool IGameActionContext::isEqualTo(const IGameActionContext& other) const
{
    // Equal types are what make the casts of `other` below valid.
    if (getType() != other.getType())
        return false;
    switch (getType()) {
    case Inventory:
        return static_cast<const TLocationInventoryGameActionContext&>(*this).slot()
            == static_cast<const TLocationInventoryGameActionContext&>(other).slot();
    case ContainerWithSlot: {
        const auto& mine = static_cast<const TLocationContainerWithSlotGameActionContext&>(*this);
        const auto& theirs = static_cast<const TLocationContainerWithSlotGameActionContext&>(other);
        return mine.containerId() == theirs.containerId() && mine.slot() == theirs.slot();
    }
    // These contexts hold no data, so the matching type settles it.
    case BattleList:
    case WorldMap:
        return true;
    case NpcChatKeyword:
        return static_cast<const TLocationNPCChatKeywordGameActionContext&>(*this).keyword()
            == static_cast<const TLocationNPCChatKeywordGameActionContext&>(other).keyword();
    case ObjectAppearanceType: {
        const auto& mine = static_cast<const TObjectApperanceTypeGameActionContext&>(*this);
        const auto& theirs = static_cast<const TObjectApperanceTypeGameActionContext&>(other);
        return mine.getObjectKind() == theirs.getObjectKind()
            && mine.getAppearanceTypeId() == theirs.getAppearanceTypeId() && objectExtra(mine) == objectExtra(theirs);
    }
    case Creature:
        return static_cast<const TObjectCreatureGameActionContext&>(*this).creatureId()
            == static_cast<const TObjectCreatureGameActionContext&>(other).creatureId();
    case WorldMapCoordinate:
        return fieldOf(*this) == fieldOf(other);
    case WorldMapCoordinateWithStackPosition:
        return fieldOf(*this) == fieldOf(other)
            && static_cast<const TLocationWorldMapCoordinateWithStackPositionContext&>(*this).stackPosition()
            == static_cast<const TLocationWorldMapCoordinateWithStackPositionContext&>(other).stackPosition();
    // Both types share the base that holds the index. Depot item 3 and inbox item 3 still differ,
    // because their types were compared above.
    case DepotSearchDepotItem:
    case DepotSearchInboxItem:
        return static_cast<const TLocationDepotSearchGameActionContext&>(*this).index()
            == static_cast<const TLocationDepotSearchGameActionContext&>(other).index();
    // A new EType value without its own case also ends here and equals nothing.
    default:
        return false;
    }
}

bool IGameActionContext::refersToSameTarget(const IGameActionContext& other) const
{
    // Built once, on the first call. No kind is in two groups, so the loop can stop at the first
    // group that holds both types.
    static const std::vector<std::vector<int>> COMPATIBLE_KINDS = {
        {WorldMapCoordinate, WorldMapCoordinateWithStackPosition},
        {ObjectAppearanceType},
    };
    const auto contains = [](const std::vector<int>& group, int kind) {
        return std::find(group.begin(), group.end(), kind) != group.end();
    };

    bool sameTarget = false;
    for (const std::vector<int>& group : COMPATIBLE_KINDS) {
        if (!contains(group, getType()))
            continue;
        if (!contains(group, other.getType()))
            continue;
        if (getType() == ObjectAppearanceType) {
            sameTarget = static_cast<const TObjectApperanceTypeGameActionContext&>(*this).getAppearanceTypeId()
                == static_cast<const TObjectApperanceTypeGameActionContext&>(other).getAppearanceTypeId();
        } else if (getType() != other.getType()) {
            // Reached only when one side has a stack position and the other has none. Two contexts
            // with positions 1 and 2 on one field skip this and differ through isEqualTo.
            sameTarget = fieldOf(*this) == fieldOf(other);
        }
        break;
    }
    // Different types can match only through the table, as isEqualTo would reject them anyway.
    if (getType() != other.getType())
        return sameTarget;
    return sameTarget || isEqualTo(other);
}

}  // namespace marok::gameactions
