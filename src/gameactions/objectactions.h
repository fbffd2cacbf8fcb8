/*
 * Requests about objects pair a location context with an object context and leave the work to
 * whoever receives them. Most data is fixed at construction, but two actions are completed later:
 * TGameActionUseWith gets its target through setTarget(), and TGameActionMoveObject gets its
 * count, destination and stash confirmation through setters. The split stack dialog can hold such
 * a move by shared pointer, so a count set through the dialog's action is seen by the other
 * holders of the move. Contexts are shared too, and no constructor rejects a null one.
 */
#pragma once

#include "gameactions/gameaction.h"
#include "gameactions/gameactioncontext.h"

#include <QtGlobal>

#include <memory>
#include <utility>

// What the player does with an object on the map, in a container or in the inventory: use,
// look, move, equip, rotate, open.

namespace marok::gameactions {

// Also the base of open, wrap and unwrap, so a cast to this class succeeds for those as well.
// Compare getType() with TYPE_ID when only a plain use is meant.
class TGameActionUse : public IGameAction
{
public:
    static constexpr int TYPE_ID = 3;
    TGameActionUse(std::shared_ptr<IGameActionContext> location, std::shared_ptr<IGameActionContext> object)
        : m_pLocation(std::move(location))
        , m_pObject(std::move(object))
    {
    }
    int getType() const override { return TYPE_ID; }
    // Hands out a copy of the shared pointer, so a caller that keeps it keeps the context alive
    // even after the action is gone.
    std::shared_ptr<IGameActionContext> getLocation() const { return m_pLocation; }
    std::shared_ptr<IGameActionContext> getObject() const { return m_pObject; }

private:
    std::shared_ptr<IGameActionContext> m_pLocation;
    std::shared_ptr<IGameActionContext> m_pObject;
};

class TGameActionOpen : public TGameActionUse
{
public:
    static constexpr int TYPE_ID = 26;
    TGameActionOpen(std::shared_ptr<IGameActionContext> location, std::shared_ptr<IGameActionContext> object)
        : TGameActionUse(std::move(location), std::move(object))
    {
    }
    // Needed in addition to the new TYPE_ID, which merely hides the one in the base. Without this
    // override an open action would report 3 and pass for a plain use.
    int getType() const override { return TYPE_ID; }
};

// Is a TGameActionOpen and a TGameActionUse at the same time, so a chain of casts has to try this
// class first. By id it is distinct: 27 against 26 and 3.
class TGameActionOpenInNewWindow : public TGameActionOpen
{
public:
    static constexpr int TYPE_ID = 27;
    TGameActionOpenInNewWindow(std::shared_ptr<IGameActionContext> location, std::shared_ptr<IGameActionContext> object)
        : TGameActionOpen(std::move(location), std::move(object))
    {
    }
    int getType() const override { return TYPE_ID; }
};

// Adds no data to a use. Only the id 20 sets it apart, so a handler for uses that works by cast
// would take it for one.
class TGameActionWrap : public TGameActionUse
{
public:
    static constexpr int TYPE_ID = 20;
    TGameActionWrap(std::shared_ptr<IGameActionContext> location, std::shared_ptr<IGameActionContext> object)
        : TGameActionUse(std::move(location), std::move(object))
    {
    }
    int getType() const override { return TYPE_ID; }
};

// A sibling of TGameActionWrap rather than a subclass, so a cast to either one does not match the
// other.
class TGameActionUnwrap : public TGameActionUse
{
public:
    static constexpr int TYPE_ID = 21;
    TGameActionUnwrap(std::shared_ptr<IGameActionContext> location, std::shared_ptr<IGameActionContext> object)
        : TGameActionUse(std::move(location), std::move(object))
    {
    }
    int getType() const override { return TYPE_ID; }
};

// The target pair is known only once the player has picked it.
class TGameActionUseWith : public IGameAction
{
public:
    static constexpr int TYPE_ID = 4;
    // Both target pointers start out null, and the target getters return null until setTarget()
    // has run. Code that can see the action before that has to check them.
    TGameActionUseWith(std::shared_ptr<IGameActionContext> sourceLocation,
                       std::shared_ptr<IGameActionContext> sourceObject)
        : m_pSourceLocation(std::move(sourceLocation))
        , m_pSourceObject(std::move(sourceObject))
        , m_pTargetLocation({})
        , m_pTargetObject({})
    {
    }
    int getType() const override { return TYPE_ID; }
    std::shared_ptr<IGameActionContext> getSourceLocation() const { return m_pSourceLocation; }
    std::shared_ptr<IGameActionContext> getSourceObject() const { return m_pSourceObject; }
    std::shared_ptr<IGameActionContext> getTargetLocation() const { return m_pTargetLocation; }
    std::shared_ptr<IGameActionContext> getTargetObject() const { return m_pTargetObject; }
    // Replaces both halves at once, so the location of one pick is not left beside the object of
    // another. A second call overwrites the first pair, and the source stays as it was.
    void setTarget(std::shared_ptr<IGameActionContext> targetLocation, std::shared_ptr<IGameActionContext> targetObject)
    {
        m_pTargetLocation = std::move(targetLocation);
        m_pTargetObject = std::move(targetObject);
    }

private:
    std::shared_ptr<IGameActionContext> m_pSourceLocation;
    std::shared_ptr<IGameActionContext> m_pSourceObject;
    std::shared_ptr<IGameActionContext> m_pTargetLocation;
    std::shared_ptr<IGameActionContext> m_pTargetObject;
};

// The creature is not held as a context: besides the used object and its location there is only an
// integer.
class TGameActionUseOnCreature : public IGameAction
{
public:
    static constexpr int TYPE_ID = 5;
    TGameActionUseOnCreature(std::shared_ptr<IGameActionContext> location, std::shared_ptr<IGameActionContext> object,
                             int value)
        : m_pLocation(std::move(location))
        , m_pObject(std::move(object))
        , m_value(value)
    {
    }
    int getType() const override { return TYPE_ID; }
    std::shared_ptr<IGameActionContext> getLocation() const { return m_pLocation; }
    std::shared_ptr<IGameActionContext> getObject() const { return m_pObject; }
    // Returned exactly as it was passed in. The trade action derived from this class fills the
    // same slot, so check getType() before interpreting the number.
    int getValue() const { return m_value; }

private:
    std::shared_ptr<IGameActionContext> m_pLocation;
    std::shared_ptr<IGameActionContext> m_pObject;
    int m_value;
};

// Reuses the storage of TGameActionUseOnCreature, so a cast to that class matches a trade as well.
// The id 144 against 5 tells the two apart.
class TGameActionPlayerTradeItem : public TGameActionUseOnCreature
{
public:
    static constexpr int TYPE_ID = 144;
    TGameActionPlayerTradeItem(std::shared_ptr<IGameActionContext> location, std::shared_ptr<IGameActionContext> object,
                               int value)
        : TGameActionUseOnCreature(std::move(location), std::move(object), value)
    {
    }
    // Without this override a trade would report 5 and be handled as a use on a creature.
    int getType() const override { return TYPE_ID; }
};

// Names only the object being used. Unlike TGameActionUseWith it has no place for a target, so the
// receiver has to find the target by other means.
class TGameActionUseOnTarget : public IGameAction
{
public:
    static constexpr int TYPE_ID = 6;
    TGameActionUseOnTarget(std::shared_ptr<IGameActionContext> location, std::shared_ptr<IGameActionContext> object)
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

// Holds the same data as TGameActionUseOnTarget but is not related to it by inheritance, so each
// needs its own handling.
class TGameActionUseOnYourself : public IGameAction
{
public:
    static constexpr int TYPE_ID = 7;
    TGameActionUseOnYourself(std::shared_ptr<IGameActionContext> location, std::shared_ptr<IGameActionContext> object)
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

// Derives from IGameAction directly, not from TGameActionUse, so code that catches uses by cast
// does not pick up a look.
class TGameActionLook : public IGameAction
{
public:
    static constexpr int TYPE_ID = 9;
    TGameActionLook(std::shared_ptr<IGameActionContext> location, std::shared_ptr<IGameActionContext> object)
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

// The new direction is not part of the request; the action only says what is to be turned and
// where it is.
class TGameActionRotate : public IGameAction
{
public:
    static constexpr int TYPE_ID = 22;
    TGameActionRotate(std::shared_ptr<IGameActionContext> location, std::shared_ptr<IGameActionContext> object)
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

class TGameActionGatherAll : public IGameAction
{
public:
    static constexpr int TYPE_ID = 304;
    TGameActionGatherAll(std::shared_ptr<IGameActionContext> location, std::shared_ptr<IGameActionContext> object)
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

// Has no object context, since the location alone identifies the field.
class TGameActionBrowseField : public IGameAction
{
public:
    static constexpr int TYPE_ID = 25;
    explicit TGameActionBrowseField(std::shared_ptr<IGameActionContext> location)
        : m_pLocation(std::move(location))
    {
    }
    int getType() const override { return TYPE_ID; }
    std::shared_ptr<IGameActionContext> getLocation() const { return m_pLocation; }

private:
    std::shared_ptr<IGameActionContext> m_pLocation;
};

// Holds what is to be moved and how much of it, but no destination. TGameActionMoveObject has a
// slot for that in its extra context.
class TGameActionMoveUp : public IGameAction
{
public:
    static constexpr int TYPE_ID = 29;
    TGameActionMoveUp(std::shared_ptr<IGameActionContext> location, std::shared_ptr<IGameActionContext> object,
                      int count)
        : m_pLocation(std::move(location))
        , m_pObject(std::move(object))
        , m_count(count)
    {
    }
    int getType() const override { return TYPE_ID; }
    std::shared_ptr<IGameActionContext> getLocation() const { return m_pLocation; }
    std::shared_ptr<IGameActionContext> getObject() const { return m_pObject; }
    int getCount() const { return m_count; }

private:
    std::shared_ptr<IGameActionContext> m_pLocation;
    std::shared_ptr<IGameActionContext> m_pObject;
    int m_count;
};

// The source is the place the object leaves, the target the moved object itself; the extra
// context is the destination the drop target (or the move-up action) sets, and a non-zero extra
// value marks a move onto the supply stash that the player has confirmed.
class TGameActionMoveObject : public IGameAction
{
public:
    static constexpr int TYPE_ID = 39;
    // A new move has no destination and no stash confirmation: getExtra() returns null and
    // isStashConfirmed() returns false until a setter changes them.
    TGameActionMoveObject(std::shared_ptr<IGameActionContext> source, std::shared_ptr<IGameActionContext> target,
                          int count)
        : m_pSource(std::move(source))
        , m_pTarget(std::move(target))
        , m_count(count)
        , m_pExtra({})
        , m_extraValue(0)
    {
    }
    int getType() const override { return TYPE_ID; }
    std::shared_ptr<IGameActionContext> getSource() const { return m_pSource; }
    std::shared_ptr<IGameActionContext> getTarget() const { return m_pTarget; }
    // The count as last set, by the constructor or by setCount(). Neither checks it against the
    // size of the stack or rejects zero or negative values.
    int getCount() const { return m_count; }
    // The amount the player chose for the move.
    void setCount(int count) { m_count = count; }
    std::shared_ptr<IGameActionContext> getExtra() const { return m_pExtra; }
    // Changes the destination only. A confirmation given earlier stays in force, whereas the
    // overload with two arguments overwrites it.
    void setExtra(std::shared_ptr<IGameActionContext> pDestination) { m_pExtra = std::move(pDestination); }
    int getExtraValue() const { return m_extraValue; }
    bool isStashConfirmed() const { return m_extraValue != 0; }
    // Writes the same field that getExtraValue() reads, so any other number there is lost: after
    // setExtra(destination, 5), confirming turns the 5 into 1 and withdrawing the confirmation
    // turns it into 0.
    void setStashConfirmed(bool isConfirmed) { m_extraValue = isConfirmed ? 1 : 0; }
    // Sets destination and confirmation together. Passing 0 as the value withdraws a confirmation
    // that was already given, so use the overload with one argument to keep it.
    void setExtra(std::shared_ptr<IGameActionContext> extra, int extraValue)
    {
        m_pExtra = std::move(extra);
        m_extraValue = extraValue;
    }

private:
    std::shared_ptr<IGameActionContext> m_pSource;
    std::shared_ptr<IGameActionContext> m_pTarget;
    int m_count;
    std::shared_ptr<IGameActionContext> m_pExtra;
    int m_extraValue;
};

// Identifies the object by its type id instead of a location, so it does not say which particular
// item is meant or where it lies.
class TGameActionTryToEquip : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 8;
    // Any non-zero option lets the equip take the type's alternative form.
    static constexpr int SMART_MODE = 1;
    // Without an object context the type is a plain object (no liquid, no tier).
    TGameActionTryToEquip(quint16 objectTypeId, int options, std::shared_ptr<IGameActionContext> object = {})
        : TGameActionSimple(TYPE_ID)
        , m_objectTypeId(objectTypeId)
        , m_options(options)
        , m_pObject(std::move(object))
    {
    }
    quint16 getObjectTypeId() const { return m_objectTypeId; }
    int getOptions() const { return m_options; }
    // True for any non-zero options, not just SMART_MODE: a 2 counts as well. A further option in
    // this field would therefore switch smart mode on unless this test changes too.
    bool isSmartMode() const { return m_options != 0; }
    // Null when the constructor's last argument was left out, so check it before use.
    std::shared_ptr<IGameActionContext> getObject() const { return m_pObject; }

private:
    quint16 m_objectTypeId;
    int m_options;
    std::shared_ptr<IGameActionContext> m_pObject;
};

class TGameActionInspectObject : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 11;
    explicit TGameActionInspectObject(std::shared_ptr<IGameActionContext> context)
        : TGameActionSimple(TYPE_ID)
        , m_pContext(std::move(context))
    {
    }
    std::shared_ptr<IGameActionContext> getContext() const { return m_pContext; }

private:
    std::shared_ptr<IGameActionContext> m_pContext;
};

// The context is the only clue to the container whose parent is wanted; no container id is stored
// beside it.
class TGameActionOpenParentContainer : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 28;
    explicit TGameActionOpenParentContainer(std::shared_ptr<IGameActionContext> context)
        : TGameActionSimple(TYPE_ID)
        , m_pContext(std::move(context))
    {
    }
    std::shared_ptr<IGameActionContext> getContext() const { return m_pContext; }

private:
    std::shared_ptr<IGameActionContext> m_pContext;
};

// Comes in two forms under one type id, depending on the constructor: one holds a context, the
// other a move. A bare nullptr fits both constructors and does not compile, so pass a typed
// pointer.
class TGameActionShowSplitStackDialog : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 80;
    explicit TGameActionShowSplitStackDialog(std::shared_ptr<IGameActionContext> context)
        : TGameActionSimple(TYPE_ID)
        , m_pContext(std::move(context))
    {
    }
    // The amount dialog of a dropped stack: the move whose count the player picks.
    explicit TGameActionShowSplitStackDialog(std::shared_ptr<TGameActionMoveObject> pMove)
        : TGameActionSimple(TYPE_ID)
        , m_pMove(std::move(pMove))
    {
    }
    // Null when the action was built from a move, so a receiver has to find out which form it has
    // before reading either pointer.
    std::shared_ptr<IGameActionContext> getContext() const { return m_pContext; }
    // Null when the action was built from a context. Otherwise it is the original move and not a
    // copy, so calling setCount() on it changes the very move that is to be carried out.
    std::shared_ptr<TGameActionMoveObject> getMove() const { return m_pMove; }

private:
    std::shared_ptr<IGameActionContext> m_pContext;
    std::shared_ptr<TGameActionMoveObject> m_pMove;
};

}  // namespace marok::gameactions
