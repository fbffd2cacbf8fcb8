/*
 * Carries combat commands from whoever issues them to whoever handles them, identified by type
 * number. Some change a single setting, one hands over four tactics values together, and the rest
 * concern targets or shared experience. The objects only store what they are given: modes are not
 * checked for range, so that falls to the receiver.
 */
#pragma once

#include "gameactions/gameaction.h"
#include "gameactions/gameactioncontext.h"

#include <QtGlobal>

#include <memory>
#include <utility>

// Fighting: tactics, targets and the party's shared experience.

namespace marok::gameactions {

// The counterpart of TGameActionStartTargetSelection, which carries no data: this one holds the
// outcome as two contexts.
class TGameActionTargetSelected : public IGameAction
{
public:
    static constexpr int TYPE_ID = 78;
    // Both parameters have the same type, so swapped arguments still compile. Null pointers are
    // stored as they are and come back from the getters.
    TGameActionTargetSelected(std::shared_ptr<IGameActionContext> location, std::shared_ptr<IGameActionContext> object)
        : m_pLocation(std::move(location))
        , m_pObject(std::move(object))
    {
    }
    int getType() const override { return TYPE_ID; }
    std::shared_ptr<IGameActionContext> getLocation() const { return m_pLocation; }
    std::shared_ptr<IGameActionContext> getObject() const { return m_pObject; }

private:
    // Shared ownership keeps both contexts alive at least as long as the action, even after its
    // creator has let go of them.
    std::shared_ptr<IGameActionContext> m_pLocation;
    std::shared_ptr<IGameActionContext> m_pObject;
};

// Has the same shape as TGameActionSetPvPMode but no common mode base, so a mode number makes
// sense only together with its type, 116 or 117.
class TGameActionSetCombatMode : public IGameAction
{
public:
    static constexpr int TYPE_ID = 116;
    explicit TGameActionSetCombatMode(int mode)
        : m_mode(mode)
    {
    }
    int getType() const override { return TYPE_ID; }
    int getMode() const { return m_mode; }

private:
    int m_mode;
};

class TGameActionSetPvPMode : public IGameAction
{
public:
    static constexpr int TYPE_ID = 117;
    explicit TGameActionSetPvPMode(int mode)
        : m_mode(mode)
    {
    }
    int getType() const override { return TYPE_ID; }
    int getMode() const { return m_mode; }

private:
    int m_mode;
};

// Chase the opponent (true) or stand still (false).
class TGameActionSetChaseMode : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 118;
    explicit TGameActionSetChaseMode(bool chase)
        : TGameActionSimple(TYPE_ID)
        , m_chase(chase)
    {
    }
    bool getChase() const { return m_chase; }

private:
    bool m_chase;
};

// Refuse (true) or allow (false) attacks on unmarked players.
class TGameActionSetSecureMode : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 121;
    explicit TGameActionSetSecureMode(bool secure)
        : TGameActionSimple(TYPE_ID)
        , m_secure(secure)
    {
    }
    bool getSecure() const { return m_secure; }

private:
    bool m_secure;
};

class TGameActionStartTargetSelection : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 77;
    TGameActionStartTargetSelection()
        : TGameActionSimple(TYPE_ID)
    {
    }
};

// The setting is a number and not a bool: a 2 passed in comes back as 2, so test for non-zero
// instead of comparing with 1.
class TGameActionSetSharedExperience : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 115;
    explicit TGameActionSetSharedExperience(quint32 enabled)
        : TGameActionSimple(TYPE_ID)
        , m_enabled(enabled)
    {
    }
    quint32 getEnabled() const { return m_enabled; }

private:
    quint32 m_enabled;
};

// Names no creature; the handler has to work out the next target from its own current one.
class TGameActionAttackNextTarget : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 159;
    TGameActionAttackNextTarget()
        : TGameActionSimple(TYPE_ID)
    {
    }
};

// Differs from the action above only by its number, 160 instead of 159.
class TGameActionAttackPreviousTarget : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 160;
    TGameActionAttackPreviousTarget()
        : TGameActionSimple(TYPE_ID)
    {
    }
};

// Replaces all four settings at once, so the creator must also supply the ones that are not meant
// to change.
class TGameActionSetTactics : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 229;
    // Attack mode 1 offensive .. 3 defensive; PvP mode 0 dove .. 3 red fist.
    TGameActionSetTactics(quint32 attackMode, quint32 chaseMode, quint32 secureMode, quint32 pvpMode)
        : TGameActionSimple(TYPE_ID)
        , m_attackMode(attackMode)
        , m_chaseMode(chaseMode)
        , m_secureMode(secureMode)
        , m_pvpMode(pvpMode)
    {
    }
    quint32 getAttackMode() const { return m_attackMode; }
    quint32 getChaseMode() const { return m_chaseMode; }
    quint32 getSecureMode() const { return m_secureMode; }
    quint32 getPvpMode() const { return m_pvpMode; }

private:
    quint32 m_attackMode;
    // Chase and secure are numbers here but bools in their single-setting actions; a bool passed
    // in becomes 0 or 1.
    quint32 m_chaseMode;
    quint32 m_secureMode;
    quint32 m_pvpMode;
};

}  // namespace marok::gameactions
