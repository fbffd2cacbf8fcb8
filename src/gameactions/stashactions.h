/*
 * Carries requests to stow objects in the stash, to take them out again and to search the depot,
 * together with the actions that open the dialogs in between. A dialog action holds either a
 * context or a ready-made action; in the second case the dialog completes the carried action,
 * through setCount or setConfirmed, and then sends it on. The carried action is held by shared
 * pointer, so such a change is seen by everyone who holds it. That is why these few classes have
 * setters while the others stay fixed after construction.
 */
#pragma once

#include "gameactions/gameaction.h"
#include "gameactions/gameactioncontext.h"

#include <QtGlobal>

#include <memory>
#include <optional>
#include <utility>

// The supply stash and the depot search: stowing, retrieving and the dialogs that ask how many.

namespace marok::gameactions {

class TGameActionRequestSearchTypeInDepot : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 32;
    // Leaving the tier out is not the same as tier 0: without it getTier returns an empty
    // optional, with 0 it returns an optional that holds 0.
    explicit TGameActionRequestSearchTypeInDepot(quint32 objectTypeId, std::optional<quint8> tier = std::nullopt)
        : TGameActionSimple(TYPE_ID)
        , m_objectTypeId(objectTypeId)
        , m_tier(tier)
    {
    }
    quint32 getObjectTypeId() const { return m_objectTypeId; }
    std::optional<quint8> getTier() const { return m_tier; }

private:
    quint32 m_objectTypeId;
    std::optional<quint8> m_tier;
};

// Each constructor fills one of the two pointers and leaves the other null, so a receiver tests
// getAction or getContext to learn which form it has. The overloads are chosen by pointer type,
// and a bare nullptr would be ambiguous.
class TGameActionShowConfirmMoveObjectToStashDialog : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 40;
    explicit TGameActionShowConfirmMoveObjectToStashDialog(std::shared_ptr<IGameActionContext> context)
        : TGameActionSimple(TYPE_ID)
        , m_pContext(std::move(context))
    {
    }
    // The move or stow-container-content action the dialog publishes again once confirmed.
    explicit TGameActionShowConfirmMoveObjectToStashDialog(std::shared_ptr<IGameAction> pendingAction)
        : TGameActionSimple(TYPE_ID)
        , m_pAction(std::move(pendingAction))
    {
    }
    std::shared_ptr<IGameActionContext> getContext() const { return m_pContext; }
    // Null when the dialog was opened from a context. Otherwise it is the same object the caller
    // passed, not a copy.
    std::shared_ptr<IGameAction> getAction() const { return m_pAction; }

private:
    std::shared_ptr<IGameActionContext> m_pContext;
    std::shared_ptr<IGameAction> m_pAction;
};

// Has no count, unlike the stack stow: the location and the object are all a receiver gets.
class TGameActionStashStowType : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 268;
    TGameActionStashStowType(std::shared_ptr<IGameActionContext> location, std::shared_ptr<IGameActionContext> object)
        : TGameActionSimple(TYPE_ID)
        , m_pLocation(std::move(location))
        , m_pObject(std::move(object))
    {
    }
    std::shared_ptr<IGameActionContext> getLocation() const { return m_pLocation; }
    std::shared_ptr<IGameActionContext> getObject() const { return m_pObject; }

private:
    std::shared_ptr<IGameActionContext> m_pLocation;
    std::shared_ptr<IGameActionContext> m_pObject;
};

// Starts unconfirmed, as the constructor sets the value to 0. Location and object are fixed, and
// just the confirmation can change later.
class TGameActionStashStowContainerContent : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 269;
    TGameActionStashStowContainerContent(std::shared_ptr<IGameActionContext> location,
                                         std::shared_ptr<IGameActionContext> object)
        : TGameActionSimple(TYPE_ID)
        , m_pLocation(std::move(location))
        , m_pObject(std::move(object))
        , m_value(0)
    {
    }
    std::shared_ptr<IGameActionContext> getLocation() const { return m_pLocation; }
    std::shared_ptr<IGameActionContext> getObject() const { return m_pObject; }
    quint32 getValue() const { return m_value; }
    // A non-zero value marks the stow as confirmed by the player.
    bool isConfirmed() const { return m_value != 0; }
    // Changes the object in place, so a pending stow can be marked and then published again
    // without being rebuilt. It stores exactly 1 or 0, which is also what getValue then returns.
    void setConfirmed(bool isConfirmed) { m_value = isConfirmed ? 1 : 0; }

private:
    std::shared_ptr<IGameActionContext> m_pLocation;
    std::shared_ptr<IGameActionContext> m_pObject;
    quint32 m_value;
};

class TGameActionStashStowStack : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 270;
    // The count is one byte, so it holds 0 to 255; an int of 300 passed here would arrive as 44.
    TGameActionStashStowStack(std::shared_ptr<IGameActionContext> location, std::shared_ptr<IGameActionContext> object,
                              quint8 count)
        : TGameActionSimple(TYPE_ID)
        , m_pLocation(std::move(location))
        , m_pObject(std::move(object))
        , m_count(count)
    {
    }
    std::shared_ptr<IGameActionContext> getLocation() const { return m_pLocation; }
    std::shared_ptr<IGameActionContext> getObject() const { return m_pObject; }
    quint8 getCount() const { return m_count; }
    // Lets the dialog put the player's answer into the stow it carries. Every holder of the shared
    // pointer sees the new count, so set it before the action is sent.
    void setCount(quint8 count) { m_count = count; }

private:
    std::shared_ptr<IGameActionContext> m_pLocation;
    std::shared_ptr<IGameActionContext> m_pObject;
    quint8 m_count;
};

// Comes in two forms, built from a context or from a prepared stow; the pointer that was not given
// stays null.
class TGameActionStashOpenStowStackDialog : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 271;
    explicit TGameActionStashOpenStowStackDialog(std::shared_ptr<IGameActionContext> context)
        : TGameActionSimple(TYPE_ID)
        , m_pContext(std::move(context))
    {
    }
    // The dialog asks how much of the stack to stow and sends the stow it carries.
    explicit TGameActionStashOpenStowStackDialog(std::shared_ptr<TGameActionStashStowStack> pStowStack)
        : TGameActionSimple(TYPE_ID)
        , m_pStowStack(std::move(pStowStack))
    {
    }
    std::shared_ptr<IGameActionContext> getContext() const { return m_pContext; }
    // Null in the context form, so test it before calling setCount on the result.
    std::shared_ptr<TGameActionStashStowStack> getStowStack() const { return m_pStowStack; }

private:
    std::shared_ptr<IGameActionContext> m_pContext;
    std::shared_ptr<TGameActionStashStowStack> m_pStowStack;
};

class TGameActionStashRetrieve : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 272;
    // The source is where the objects come from: 0 the stash, 1 the depot search.
    TGameActionStashRetrieve(quint32 objectTypeId, quint32 count, quint32 source)
        : TGameActionSimple(TYPE_ID)
        , m_objectTypeId(objectTypeId)
        , m_count(count)
        , m_source(source)
    {
    }
    quint32 getObjectTypeId() const { return m_objectTypeId; }
    quint32 getCount() const { return m_count; }
    // Overwrites the count given at construction. It takes 32 bits, so unlike the stack stow it
    // can ask for more than 255.
    void setCount(quint32 count) { m_count = count; }
    quint32 getSource() const { return m_source; }

private:
    quint32 m_objectTypeId;
    quint32 m_count;
    // Not the same numbering as in the depot search retrieval: 1 means the depot search here but
    // the depot there, so the two must not be copied into each other.
    quint32 m_source;
};

// Mirrors the stow dialog: the context form leaves the retrieval null, and the other form leaves
// the context null.
class TGameActionStashOpenRetrieveDialog : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 273;
    explicit TGameActionStashOpenRetrieveDialog(std::shared_ptr<IGameActionContext> context)
        : TGameActionSimple(TYPE_ID)
        , m_pContext(std::move(context))
    {
    }
    // The dialog asks how many to retrieve and sends the retrieval it carries.
    explicit TGameActionStashOpenRetrieveDialog(std::shared_ptr<TGameActionStashRetrieve> pRetrieve)
        : TGameActionSimple(TYPE_ID)
        , m_pRetrieve(std::move(pRetrieve))
    {
    }
    std::shared_ptr<IGameActionContext> getContext() const { return m_pContext; }
    std::shared_ptr<TGameActionStashRetrieve> getRetrieve() const { return m_pRetrieve; }

private:
    std::shared_ptr<IGameActionContext> m_pContext;
    std::shared_ptr<TGameActionStashRetrieve> m_pRetrieve;
};

class TGameActionDepotSearchRetrieve : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 274;
    // This form always counts as having a tier, even when it is 0, and leaves the source at 0,
    // which is neither the depot nor the inbox.
    TGameActionDepotSearchRetrieve(quint32 objectTypeId, quint32 tier)
        : TGameActionSimple(TYPE_ID)
        , m_objectTypeId(objectTypeId)
        , m_tier(tier)
    {
    }
    // The source is 1 for the depot, 2 for the inbox.
    TGameActionDepotSearchRetrieve(quint32 objectTypeId, std::optional<quint8> tier, int source)
        : TGameActionSimple(TYPE_ID)
        , m_objectTypeId(objectTypeId)
        , m_tier(tier.value_or(0))
        , m_hasTier(tier.has_value())
        , m_source(source)
    {
    }
    quint32 getObjectTypeId() const { return m_objectTypeId; }
    // Returns 0 both for tier 0 and for no tier at all; use getOptionalTier where the difference
    // matters.
    quint32 getTier() const { return m_tier; }
    // Rebuilds the optional from the number and the flag. Built with no tier and source 2, the
    // action stores 0 and false, so this returns an empty optional; built with tier 0 it stores 0
    // and true and returns an optional holding 0.
    std::optional<quint8> getOptionalTier() const
    {
        // The cast keeps the low byte, so tiers up to 255 come back unchanged. The optional is
        // spelled out because both branches must share a type with nullopt.
        return m_hasTier ? std::optional<quint8>(static_cast<quint8>(m_tier)) : std::nullopt;
    }
    int getSource() const { return m_source; }

private:
    quint32 m_objectTypeId;
    quint32 m_tier;
    // The default serves the two-argument constructor, which does not set the flag; the other
    // constructor overrides it.
    bool m_hasTier = true;
    int m_source = 0;
};

}  // namespace marok::gameactions
