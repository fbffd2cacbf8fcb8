/*
 * Describes the target of a game action as a small object that is read through a common base
 * class. A reader asks getType() for the numeric type, casts to the class that returns it and then
 * reads the data of that class. The object type classes add a second step, since they share one
 * type and are told apart by kind(). Values are set in the constructor and have no setters, so a
 * context does not change once it is built.
 */
#pragma once

#include "shared/geometry/worldmapcoordinate.h"

#include <QtGlobal>

namespace marok::input {

// Where, or on what, the player acted: the place or object a game action refers to.
class IGameActionContext
{
public:
    // The enum is unscoped, so its values convert to the int that getType() returns. Two classes
    // with unrelated data must not return the same value, or a reader that casts by type would
    // read the wrong members.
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

    // Virtual, so that a context may be deleted through a pointer to this base.
    virtual ~IGameActionContext() = default;
    virtual int getType() const = 0;
};

// The slot is stored as given, with no range check, so a reader has to validate it before using it
// as an index.
class TLocationInventoryGameActionContext : public IGameActionContext
{
public:
    explicit TLocationInventoryGameActionContext(int slot) : m_slot(slot) {}
    int getType() const override { return Inventory; }
    int slot() const { return m_slot; }

private:
    int m_slot;
};

// Slot 254 is the target of the move-up action; 255 names no particular slot.
class TLocationContainerWithSlotGameActionContext : public IGameActionContext
{
public:
    static constexpr int MoveUpSlot = 254;
    static constexpr int AnySlot = 255;

    // The two special slots are kept like any other number. A reader must compare slot() with
    // MoveUpSlot and AnySlot before taking it as a position in the container.
    TLocationContainerWithSlotGameActionContext(quint8 containerId, int slot) : m_containerId(containerId), m_slot(slot) {}
    int getType() const override { return ContainerWithSlot; }
    quint8 containerId() const { return m_containerId; }
    int slot() const { return m_slot; }

private:
    quint8 m_containerId;
    int m_slot;
};

// Holds no data: its type is all it tells, which lets an action carry a context object even when
// there is no place to name.
class TLocationUnknownContext : public IGameActionContext
{
public:
    int getType() const override { return Unknown; }
};

// An object type without a place; liquids and upgradeable objects carry one more value.
class TObjectApperanceTypeGameActionContext : public IGameActionContext
{
public:
    // Needed because getType() is ObjectAppearanceType for the plain class and both subclasses;
    // only kind() tells a reader what extraValue() means.
    enum EKind : int {
        Plain = 0,
        Liquid = 1,
        Upgradeable = 2,
    };

    explicit TObjectApperanceTypeGameActionContext(quint16 appearanceTypeId) : m_appearanceTypeId(appearanceTypeId) {}
    int getType() const override { return ObjectAppearanceType; }
    quint16 appearanceTypeId() const { return m_appearanceTypeId; }
    virtual EKind kind() const { return Plain; }
    // The liquid type or the upgrade tier; 0 for a plain object.
    virtual int extraValue() const { return 0; }

private:
    quint16 m_appearanceTypeId;
};

// With liquid type 5, for example, getType() gives 8, kind() gives Liquid and extraValue() gives
// 5.
class TLiquidObjectApperanceTypeGameActionContext : public TObjectApperanceTypeGameActionContext
{
public:
    TLiquidObjectApperanceTypeGameActionContext(quint16 appearanceTypeId, int liquidType)
        : TObjectApperanceTypeGameActionContext(appearanceTypeId), m_liquidType(liquidType)
    {
    }
    EKind kind() const override { return Liquid; }
    int extraValue() const override { return m_liquidType; }

private:
    int m_liquidType;
};

// Tier 0 gives the same extraValue() as a plain object, so the two can be distinguished by kind()
// but not by the value.
class TUpgradeableObjectApperanceTypeGameActionContext : public TObjectApperanceTypeGameActionContext
{
public:
    TUpgradeableObjectApperanceTypeGameActionContext(quint16 appearanceTypeId, int upgradeTier)
        : TObjectApperanceTypeGameActionContext(appearanceTypeId), m_upgradeTier(upgradeTier)
    {
    }
    EKind kind() const override { return Upgradeable; }
    int extraValue() const override { return m_upgradeTier; }

private:
    int m_upgradeTier;
};

// The coordinate is a member of the context, so the reference from coordinate() is valid only
// while the context lives.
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

// Not derived from the context without a stack position: code that wants the coordinate of either
// must handle both types and cast to the matching class.
class TLocationWorldMapCoordinateWithStackPositionContext : public IGameActionContext
{
public:
    TLocationWorldMapCoordinateWithStackPositionContext(const marok::worldmap::TWorldMapCoordinate& coordinate,
                                                       quint8 stackPosition)
        : m_coordinate(coordinate), m_stackPosition(stackPosition)
    {
    }
    int getType() const override { return WorldMapCoordinateWithStackPosition; }
    const marok::worldmap::TWorldMapCoordinate& coordinate() const { return m_coordinate; }
    quint8 stackPosition() const { return m_stackPosition; }

private:
    marok::worldmap::TWorldMapCoordinate m_coordinate;
    // Eight bits wide, so positions run from 0 to 255 and a larger int passed in would wrap, 256
    // becoming 0.
    quint8 m_stackPosition;
};

// Leaves getType() pure virtual, so only its subclasses can be created. They share the index, and
// their type says whether it refers to a depot item or an inbox item; an index without that type
// is ambiguous.
class TLocationDepotSearchGameActionContext : public IGameActionContext
{
public:
    explicit TLocationDepotSearchGameActionContext(int index) : m_index(index) {}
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

}  // namespace marok::input
