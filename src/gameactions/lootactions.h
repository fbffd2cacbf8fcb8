/*
 * Quick loot requests are stored as given and handed back unchanged. Selecting, clearing and
 * opening a loot container share a base that keeps the container id, so code can read the id
 * without knowing which of the three it holds. Contexts are kept by shared pointer and therefore
 * live at least as long as the action that refers to them.
 */
#pragma once

#include "gameactions/gameaction.h"
#include "gameactions/gameactioncontext.h"

#include <QtGlobal>

#include <memory>
#include <utility>

// Quick loot: looting, the loot containers and the object lists that steer it.

namespace marok::gameactions {

class TGameActionQuickLoot : public IGameAction
{
public:
    static constexpr int TYPE_ID = 12;
    // Location comes before object, the reverse of TGameActionSelectLootContainer. Both have the
    // same pointer type, so a swap compiles unnoticed.
    TGameActionQuickLoot(std::shared_ptr<IGameActionContext> location, std::shared_ptr<IGameActionContext> object)
        : m_pLocation(std::move(location))
        , m_pObject(std::move(object))
    {
    }
    int getType() const override { return TYPE_ID; }
    std::shared_ptr<IGameActionContext> getLocation() const { return m_pLocation; }
    std::shared_ptr<IGameActionContext> getObject() const { return m_pObject; }

private:
    std::shared_ptr<IGameActionContext> m_pLocation;
    std::shared_ptr<IGameActionContext> m_pObject;
};

// Has no TYPE_ID of its own: the derived class passes its id up, ahead of the container id. Both
// are plain ints, so their order matters.
class TGameActionLootContainer : public TGameActionSimple
{
public:
    TGameActionLootContainer(int typeId, int containerId)
        : TGameActionSimple(typeId)
        , m_containerId(containerId)
    {
    }
    int getContainerId() const { return m_containerId; }
    // The container id as an unsigned number. A negative id wraps, so -1 reads as 4294967295. The
    // three actions below keep this version.
    virtual quint32 getId() const { return static_cast<quint32>(m_containerId); }

private:
    int m_containerId;
};

class TGameActionSelectLootContainer : public TGameActionLootContainer
{
public:
    static constexpr int TYPE_ID = 255;
    TGameActionSelectLootContainer(int containerId, std::shared_ptr<IGameActionContext> object,
                                   std::shared_ptr<IGameActionContext> location)
        : TGameActionLootContainer(TYPE_ID, containerId)
        , m_pObject(std::move(object))
        , m_pLocation(std::move(location))
    {
    }
    std::shared_ptr<IGameActionContext> getObject() const { return m_pObject; }
    std::shared_ptr<IGameActionContext> getLocation() const { return m_pLocation; }

private:
    std::shared_ptr<IGameActionContext> m_pObject;
    std::shared_ptr<IGameActionContext> m_pLocation;
};

// Carries no object or location, unlike selecting, so the container id is the whole request.
class TGameActionClearLootContainer : public TGameActionLootContainer
{
public:
    static constexpr int TYPE_ID = 256;
    explicit TGameActionClearLootContainer(int containerId)
        : TGameActionLootContainer(TYPE_ID, containerId)
    {
    }
};

class TGameActionOpenLootContainer : public TGameActionLootContainer
{
public:
    static constexpr int TYPE_ID = 257;
    explicit TGameActionOpenLootContainer(int containerId)
        : TGameActionLootContainer(TYPE_ID, containerId)
    {
    }
};

class TGameActionSetLootContainerFallback : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 258;
    // The value is not reduced to a flag: true is stored as 1, but a 2 comes back as 2, so
    // comparing with 1 is not the same as testing for non-zero.
    explicit TGameActionSetLootContainerFallback(quint32 enabled)
        : TGameActionSimple(TYPE_ID)
        , m_enabled(enabled)
    {
    }
    quint32 getEnabled() const { return m_enabled; }

private:
    quint32 m_enabled;
};

class TGameActionToggleBlackWhitelistStatus : public TGameActionSimple
{
public:
    // The caller picks the action's type id, so the C++ class alone does not tell which request
    // this is. The second argument is the type of the object, not of the action.
    TGameActionToggleBlackWhitelistStatus(int typeId, quint32 objectTypeId)
        : TGameActionSimple(typeId)
        , m_objectTypeId(objectTypeId)
    {
    }
    quint32 getObjectTypeId() const { return m_objectTypeId; }

private:
    quint32 m_objectTypeId;
};

}  // namespace marok::gameactions
