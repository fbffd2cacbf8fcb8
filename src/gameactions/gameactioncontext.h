#pragma once

#include "shared/geometry/worldmapcoordinate.h"

#include <QString>
#include <QtGlobal>

#include <memory>

namespace marok::gameactions {

// Where, or on what, the player acted: the place or object a game action refers to. Contexts
// never change after construction.
class IGameActionContext
{
public:
    enum EType : int {
        Inventory = 0,
        ContainerWithSlot = 1,
        BattleList = 2,
        WorldMap = 3,
        NpcTrade = 4,
        PlayerTrade = 5,
        Unknown = 6,
        NpcChatKeyword = 7,
        ObjectAppearanceType = 8,
        Creature = 9,
        WorldMapCoordinate = 10,
        WorldMapCoordinateWithStackPosition = 11,
        DepotSearchDepotItem = 12,
        DepotSearchInboxItem = 13,
    };

    virtual ~IGameActionContext() = default;
    virtual int getType() const = 0;

    // Exact equality. Trade and unknown places are never equal, not even to themselves: nothing
    // tells two of them apart.
    bool isEqualTo(const IGameActionContext& other) const;
    // Whether both denote the same thing for drag-and-drop and tutorial checks: a field with and
    // without its stack position, or one object type whatever its liquid or tier.
    bool refersToSameTarget(const IGameActionContext& other) const;
};

class TLocationInventoryGameActionContext : public IGameActionContext
{
public:
    explicit TLocationInventoryGameActionContext(int slot)
        : m_slot(slot)
    {
    }
    int getType() const override { return Inventory; }
    int slot() const { return m_slot; }

private:
    int m_slot;
};

// Slot 254 is the target of the move-up action; 255 names no particular slot. The flags are the
// container provider's own and take no part in equality.
class TLocationContainerWithSlotGameActionContext : public IGameActionContext
{
public:
    static constexpr int MOVE_UP_SLOT = 254;
    static constexpr int ANY_SLOT = 255;
    // The flag bytes that only the container provider sets: the lowest when the container is a
    // monster corpse, the second when it is a browse field.
    static constexpr quint32 MONSTER_CORPSE_FLAG = 0x00000001;
    static constexpr quint32 BROWSE_FIELD_FLAG = 0x00000100;
    // Readers take any non-zero value of a byte as set.
    static constexpr quint32 MONSTER_CORPSE_BYTE = 0x000000FF;
    static constexpr quint32 BROWSE_FIELD_BYTE = 0x0000FF00;

    TLocationContainerWithSlotGameActionContext(quint8 containerId, int slot, quint32 flags = 0)
        : m_containerId(containerId)
        , m_slot(slot)
        , m_flags(flags)
    {
    }
    int getType() const override { return ContainerWithSlot; }
    quint8 containerId() const { return m_containerId; }
    int slot() const { return m_slot; }
    quint32 flags() const { return m_flags; }

private:
    quint8 m_containerId;
    int m_slot;
    quint32 m_flags;
};

class TLocationBattleListGameActionContext : public IGameActionContext
{
public:
    int getType() const override { return BattleList; }
};

class TLocationWorldMapGameActionContext : public IGameActionContext
{
public:
    int getType() const override { return WorldMap; }
};

// The NPC-trade window's entry; the context only carries it back to that window.
class TLocationNpcTradeGameActionContext : public IGameActionContext
{
public:
    explicit TLocationNpcTradeGameActionContext(std::shared_ptr<const void> pTradeEntry = {})
        : m_pTradeEntry(std::move(pTradeEntry))
    {
    }
    int getType() const override { return NpcTrade; }
    std::shared_ptr<const void> tradeEntry() const { return m_pTradeEntry; }

private:
    std::shared_ptr<const void> m_pTradeEntry;
};

class TLocationPlayerTradeGameActionContext : public IGameActionContext
{
public:
    TLocationPlayerTradeGameActionContext(qint32 side, qint32 slot)
        : m_side(side)
        , m_slot(slot)
    {
    }
    int getType() const override { return PlayerTrade; }
    qint32 side() const { return m_side; }
    qint32 slot() const { return m_slot; }

private:
    qint32 m_side;
    qint32 m_slot;
};

class TLocationUnknownContext : public IGameActionContext
{
public:
    int getType() const override { return Unknown; }
};

class TLocationNPCChatKeywordGameActionContext : public IGameActionContext
{
public:
    explicit TLocationNPCChatKeywordGameActionContext(QString keyword)
        : m_keyword(std::move(keyword))
    {
    }
    int getType() const override { return NpcChatKeyword; }
    QString keyword() const { return m_keyword; }

private:
    QString m_keyword;
};

// An object type without a place; liquids and upgradeable objects carry one more byte, which
// code reads after asking getObjectKind.
class TObjectApperanceTypeGameActionContext : public IGameActionContext
{
public:
    enum EKind : int {
        Plain = 0,
        Liquid = 1,
        Upgradeable = 2,
    };

    explicit TObjectApperanceTypeGameActionContext(quint16 appearanceTypeId)
        : m_appearanceTypeId(appearanceTypeId)
    {
    }
    int getType() const override { return ObjectAppearanceType; }
    virtual quint16 getAppearanceTypeId() const { return m_appearanceTypeId; }
    virtual int getObjectKind() const { return Plain; }

private:
    quint16 m_appearanceTypeId;
};

class TLiquidObjectApperanceTypeGameActionContext : public TObjectApperanceTypeGameActionContext
{
public:
    TLiquidObjectApperanceTypeGameActionContext(quint16 appearanceTypeId, quint8 liquidType)
        : TObjectApperanceTypeGameActionContext(appearanceTypeId)
        , m_pExtra(liquidType)
    {
    }
    int getObjectKind() const override { return Liquid; }
    // The liquid type.
    virtual quint8 getExtra() const { return m_pExtra; }

private:
    quint8 m_pExtra;
};

class TUpgradeableObjectApperanceTypeGameActionContext : public TObjectApperanceTypeGameActionContext
{
public:
    TUpgradeableObjectApperanceTypeGameActionContext(quint16 appearanceTypeId, quint8 upgradeTier)
        : TObjectApperanceTypeGameActionContext(appearanceTypeId)
        , m_pExtra(upgradeTier)
    {
    }
    int getObjectKind() const override { return Upgradeable; }
    // The upgrade tier.
    virtual quint8 getExtra() const { return m_pExtra; }

private:
    quint8 m_pExtra;
};

class TObjectCreatureGameActionContext : public IGameActionContext
{
public:
    explicit TObjectCreatureGameActionContext(quint32 creatureId)
        : m_creatureId(creatureId)
    {
    }
    int getType() const override { return Creature; }
    quint32 creatureId() const { return m_creatureId; }

private:
    quint32 m_creatureId;
};

class TLocationWorldMapCoordinateContext : public IGameActionContext
{
public:
    explicit TLocationWorldMapCoordinateContext(const marok::worldmap::TWorldMapCoordinate& coordinate)
        : m_coordinate(coordinate)
    {
    }
    int getType() const override { return WorldMapCoordinate; }
    const marok::worldmap::TWorldMapCoordinate& coordinate() const { return m_coordinate; }

private:
    marok::worldmap::TWorldMapCoordinate m_coordinate;
};

class TLocationWorldMapCoordinateWithStackPositionContext : public IGameActionContext
{
public:
    TLocationWorldMapCoordinateWithStackPositionContext(const marok::worldmap::TWorldMapCoordinate& coordinate,
                                                        quint8 stackPosition)
        : m_coordinate(coordinate)
        , m_stackPosition(stackPosition)
    {
    }
    int getType() const override { return WorldMapCoordinateWithStackPosition; }
    const marok::worldmap::TWorldMapCoordinate& coordinate() const { return m_coordinate; }
    quint8 stackPosition() const { return m_stackPosition; }

private:
    marok::worldmap::TWorldMapCoordinate m_coordinate;
    quint8 m_stackPosition;
};

class TLocationDepotSearchGameActionContext : public IGameActionContext
{
public:
    explicit TLocationDepotSearchGameActionContext(int index)
        : m_index(index)
    {
    }
    int index() const { return m_index; }

private:
    int m_index;
};

class TLocationDepotSearchDepotItemGameActionContext : public TLocationDepotSearchGameActionContext
{
public:
    using TLocationDepotSearchGameActionContext::TLocationDepotSearchGameActionContext;
    int getType() const override { return DepotSearchDepotItem; }
};

class TLocationDepotSearchInboxItemGameActionContext : public TLocationDepotSearchGameActionContext
{
public:
    using TLocationDepotSearchGameActionContext::TLocationDepotSearchGameActionContext;
    int getType() const override { return DepotSearchInboxItem; }
};

}  // namespace marok::gameactions
