/*
 * Defines the action objects that pass a request from whoever produces it to whoever handles it:
 * an integer type id plus the values needed to carry it out. The classes do no work themselves;
 * constructors store their arguments unchecked and getters hand them back, so ranges, nulls and
 * empty strings are for the two ends to settle. The id comes from a getType() override, from a
 * field of the class, or from the field in TGameActionSimple, and a receiver holding an
 * IGameAction can use it to pick the class to cast to. Object and place contexts are held by
 * shared_ptr, so they stay alive as long as an action refers to them. Only TGameActionUseWith,
 * TGameActionMoveObject and TGameActionStashStowContainerContent have setters; their later steps
 * are visible to everyone who shares the same action.
 */
#pragma once

#include "input/gameaction.h"
#include "input/gameactioncontext.h"
#include "shared/geometry/worldmapcoordinate.h"

#include <QColor>
#include <QJsonDocument>
#include <QString>
#include <QUrl>
#include <QtGlobal>

#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

// The game actions whose payloads are the client's own values. Actions that carry a value of a
// component above this one (chat channel identifiers, minimap markers, sprite identifiers, store
// parameters) are declared beside that value, in the same namespace.

namespace marok::input {

// Records that the actions below copy; the producing and handling components own their meaning.

// Colours are packed in 32 bits: head in the low byte, then torso, legs and detail.
struct TPlayerOutfit
{
    quint16 lookType = 0;
    // Head 1, torso 2, legs 3 and detail 4 give 0x04030201; the head comes back as value & 0xFF
    // and the detail as value >> 24.
    quint32 lookColours = 0;
    quint8 addons = 0;
    quint16 mountLookType = 0;
    quint32 mountColours = 0;
    quint16 familiarLookType = 0;
    bool randomMount = false;
};

// The members start at zero, so a record nobody filled in looks the same as topic 0 at position 0,
// 0. The position is signed and may hold negative values.
struct TLenshelp
{
    qint32 topic = 0;
    qint32 x = 0;
    qint32 y = 0;
};

// A boss shown on a podium: the podium's place on the map and how it is shown.
struct TBossConfiguration
{
    quint32 bossId = 0;
    // Has no initialiser here, so a fresh record starts with whatever the coordinate's own default
    // constructor sets.
    marok::worldmap::TWorldMapCoordinate coordinate;
    quint8 stackPosition = 0;
    quint16 objectTypeId = 0;
    quint8 lookDirection = 0;
    bool showSocket = false;
    bool showOutfit = false;
};

// The trail has a direction: both ids share one type, so swapping them compiles and simply
// reverses the trail. Nothing here checks that either marker exists.
struct TMouseTrailHint
{
    quint32 fromMarkerId = 0;
    quint32 toMarkerId = 0;
    qint32 durationMsec = 0;
};

// Travels as one unit: TGameActionUpdateExivaOptions takes it by value and moves both sets out of
// its copy.
struct TExivaOptions
{
    quint32 flags = 0;
    quint16 version = 0;
    // A set drops duplicates and sorts the names. QString compares case-sensitively, so "Alpha"
    // and "alpha" remain two entries unless the producer normalises them first.
    std::set<QString> characterWhitelist;
    std::set<QString> guildWhitelist;
};

struct TCyclopediaMapSelection
{
    marok::worldmap::TWorldMapCoordinate coordinate;
    quint32 kind = 0;
    quint32 id = 0;
};

// One tier field serves the whole record; there is no separate tier for the left and the right
// object.
struct TExaltationResult
{
    quint8 kind = 0;
    quint16 leftObjectTypeId = 0;
    quint16 rightObjectTypeId = 0;
    quint8 tier = 0;
    bool success = false;
};

struct TSoundTrigger
{
    quint32 soundId = 0;
    marok::worldmap::TWorldMapCoordinate coordinate;
    quint8 source = 0;
};

// Shared by two actions: TGameActionOpenOrUpdateSkillWheelDialog brings the wheel to the dialog
// and TGameActionSaveSkillWheel carries it away, so a change of layout affects both directions.
struct TSkillWheel
{
    quint32 vocation = 0;
    // The vector keeps order and length as given, so a value is identified by its index alone. An
    // empty vector is possible and is the default.
    std::vector<quint16> points;
};

// Constant-id actions: the class is the id.

// Separates groups of context-menu entries.
class TGameActionContextMenuSeparator : public IGameAction
{
public:
    // A compile-time constant, so it can serve as a case label when switching on getType(). No
    // check here catches two classes with the same number, so a new id has to be compared with the
    // existing ones by hand.
    static constexpr int TYPE_ID = 1;
    // Being virtual, this answers with the id of the real class even through an IGameAction
    // pointer, whereas TYPE_ID is looked up by the static type and is hidden again by a subclass
    // that declares its own.
    int getType() const override { return TYPE_ID; }
};

// A mouse binding that opens the context menu.
class TGameActionContextMenu : public IGameAction
{
public:
    static constexpr int TYPE_ID = 2;
    int getType() const override { return TYPE_ID; }
};

// Base of the open, wrap and unwrap actions, which add only an id. A dynamic_cast to this class
// therefore also succeeds for them; compare getType() with TYPE_ID to accept a plain use and
// nothing else.
class TGameActionUse : public IGameAction
{
public:
    static constexpr int TYPE_ID = 3;
    // The pointers arrive by value and are moved into the members, which saves a reference count
    // round trip. Both parameters have the same type, so a swapped location and object would
    // compile.
    TGameActionUse(std::shared_ptr<IGameActionContext> location, std::shared_ptr<IGameActionContext> object)
        : m_pLocation(std::move(location))
        , m_pObject(std::move(object))
    {
    }
    int getType() const override { return TYPE_ID; }
    // Returns another owner of the context, so the result outlives the action. It is null if a
    // null pointer was passed to the constructor.
    std::shared_ptr<IGameActionContext> getLocation() const { return m_pLocation; }
    std::shared_ptr<IGameActionContext> getObject() const { return m_pObject; }

private:
    std::shared_ptr<IGameActionContext> m_pLocation;
    std::shared_ptr<IGameActionContext> m_pObject;
};

// Reuses the location and object of the use action and replaces only the id, so code that accepts
// any use by cast receives 26 here, not 3.
class TGameActionOpen : public TGameActionUse
{
public:
    static constexpr int TYPE_ID = 26;
    // Needed because constructors are not inherited automatically; it just forwards the pair to
    // the base, which owns both fields.
    TGameActionOpen(std::shared_ptr<IGameActionContext> location, std::shared_ptr<IGameActionContext> object)
        : TGameActionUse(std::move(location), std::move(object))
    {
    }
    int getType() const override { return TYPE_ID; }
};

// Third level of the chain: it is both an open and a use. Code that tells these apart by cast must
// test this class first, then TGameActionOpen, then TGameActionUse, or the wider class takes the
// match.
class TGameActionOpenInNewWindow : public TGameActionOpen
{
public:
    static constexpr int TYPE_ID = 27;
    TGameActionOpenInNewWindow(std::shared_ptr<IGameActionContext> location, std::shared_ptr<IGameActionContext> object)
        : TGameActionOpen(std::move(location), std::move(object))
    {
    }
    // Without this override the action would report 26 from its base and be handled as an ordinary
    // open.
    int getType() const override { return TYPE_ID; }
};

// Payload and accessors come from the use action; id 20 is all that sets it apart from unwrap with
// 21.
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

// The counterpart of wrap is a sibling, not a subclass, so a cast to TGameActionWrap does not
// match it.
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
    // First of two steps: the source is fixed here and both target pointers start empty. Until
    // setTarget() has run, getTargetLocation() and getTargetObject() return null, which is how a
    // pending use differs from a completed one.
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
    // Second step, which completes the same action object once the target is known. Calling it
    // again replaces both target pointers, and passing null for both returns the action to its
    // pending state. The source is never touched.
    void setTarget(std::shared_ptr<IGameActionContext> targetLocation, std::shared_ptr<IGameActionContext> targetObject)
    {
        // Both halves are written together so that the location and the object describe the same
        // pick.
        m_pTargetLocation = std::move(targetLocation);
        m_pTargetObject = std::move(targetObject);
    }

private:
    std::shared_ptr<IGameActionContext> m_pSourceLocation;
    std::shared_ptr<IGameActionContext> m_pSourceObject;
    std::shared_ptr<IGameActionContext> m_pTargetLocation;
    std::shared_ptr<IGameActionContext> m_pTargetObject;
};

// Has the location and object of a use plus a number, but does not derive from TGameActionUse, so
// a cast to that class does not find it.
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
    int getValue() const { return m_value; }

private:
    std::shared_ptr<IGameActionContext> m_pLocation;
    std::shared_ptr<IGameActionContext> m_pObject;
    int m_value;
};

// Shares only storage with the use-on-creature action. A cast to TGameActionUseOnCreature succeeds
// for it as well, so code that must not treat a trade as a use has to look at the id: 144 here, 5
// for the base.
class TGameActionPlayerTradeItem : public TGameActionUseOnCreature
{
public:
    static constexpr int TYPE_ID = 144;
    TGameActionPlayerTradeItem(std::shared_ptr<IGameActionContext> location, std::shared_ptr<IGameActionContext> object,
                               int value)
        : TGameActionUseOnCreature(std::move(location), std::move(object), value)
    {
    }
    int getType() const override { return TYPE_ID; }
};

// Carries what is used but not the target, so the handler has to supply that from its own state.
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

// As with use-on-target, the recipient is implied by the id and not stored; the pair names only
// the thing that is used.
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

// A class of its own beside the use family: same two pointers, but no common base below
// IGameAction, so casts to TGameActionUse leave it out.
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

// Holds just the clicked place and object. It has no count or filter, so whatever decides the
// extent of the loot lies with the handler.
class TGameActionQuickLoot : public IGameAction
{
public:
    static constexpr int TYPE_ID = 12;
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

// Carries no direction or angle; the action says which object to turn, not how far.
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

// Only points at the socket. The chosen look travels separately in
// TGameActionSetShowOffSocketConfiguration.
class TGameActionConfigureShowOffSocket : public IGameAction
{
public:
    static constexpr int TYPE_ID = 23;
    TGameActionConfigureShowOffSocket(std::shared_ptr<IGameActionContext> location,
                                      std::shared_ptr<IGameActionContext> object)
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

// Its location and object have the types and order that TGameActionUseWith::setTarget() takes, so
// the picked pair can be passed on unchanged.
class TGameActionTargetSelected : public IGameAction
{
public:
    static constexpr int TYPE_ID = 78;
    TGameActionTargetSelected(std::shared_ptr<IGameActionContext> location, std::shared_ptr<IGameActionContext> object)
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

// Names the object whose text is wanted; the text itself is not part of this action and has its
// own carrier in TGameActionReportText.
class TGameActionGetTextForReport : public IGameAction
{
public:
    static constexpr int TYPE_ID = 153;
    TGameActionGetTextForReport(std::shared_ptr<IGameActionContext> location,
                                std::shared_ptr<IGameActionContext> object)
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

// The pair is the starting point of the request. No list of objects is carried, so the handler has
// to find what belongs to it.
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

// Takes a place without an object, since the request concerns the field as a whole.
class TGameActionBrowseField : public IGameAction
{
public:
    static constexpr int TYPE_ID = 25;
    // Explicit, so a bare context pointer does not silently turn into an action when passed to a
    // function that takes one.
    explicit TGameActionBrowseField(std::shared_ptr<IGameActionContext> location)
        : m_pLocation(std::move(location))
    {
    }
    int getType() const override { return TYPE_ID; }
    std::shared_ptr<IGameActionContext> getLocation() const { return m_pLocation; }

private:
    std::shared_ptr<IGameActionContext> m_pLocation;
};

// Stores the object, where it lies and how many to move. The destination is absent here; a
// TGameActionMoveObject made from this action receives it through setExtra().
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
    // The count is fixed here, as the class has no setter for it; a different amount needs a new
    // action, with destination and confirmation carried over. The extra context starts empty and
    // the extra value at 0, meaning no destination yet and not confirmed.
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
    int getCount() const { return m_count; }
    std::shared_ptr<IGameActionContext> getExtra() const { return m_pExtra; }
    // Sets the destination alone and leaves the extra value as it is, so a confirmation given
    // earlier survives a new destination. The overload with two arguments overwrites both.
    void setExtra(std::shared_ptr<IGameActionContext> pDestination) { m_pExtra = std::move(pDestination); }
    int getExtraValue() const { return m_extraValue; }
    // Any non-zero value counts as confirmed, not just 1: after setExtra(destination, 5) this
    // returns true.
    bool isStashConfirmed() const { return m_extraValue != 0; }
    // Stores exactly 1 or 0 and thereby drops any other number set through setExtra(). A holder of
    // the same shared action sees the confirmation at once, which lets the action be published a
    // second time without asking again.
    void setStashConfirmed(bool isConfirmed) { m_extraValue = isConfirmed ? 1 : 0; }
    // Order matters when mixed with setStashConfirmed(): confirming first and then calling
    // setExtra(destination, 0) leaves the move unconfirmed, because the value is overwritten here.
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
    // Doubles as the confirmation flag and the raw number behind getExtraValue(); there is no
    // separate field, so a new meaning for other values would also read as confirmed.
    int m_extraValue;
};

class TGameActionGetChatChannelList : public IGameAction
{
public:
    static constexpr int TYPE_ID = 42;
    int getType() const override { return TYPE_ID; }
};

// The chat-channel moderation actions name a player and the channel; each subclass is one id.
class TGameActionChatChannelModeration : public IGameAction
{
public:
    // A caller that leaves out the channel gets 0, which cannot be told apart from an explicit 0
    // afterwards. The class does not override getType(), so the concrete actions below provide the
    // id.
    explicit TGameActionChatChannelModeration(QString playerName, quint16 channelId = 0)
        : m_playerName(std::move(playerName))
        , m_channelId(channelId)
    {
    }
    QString getPlayerName() const { return m_playerName; }
    quint16 getChannelId() const { return m_channelId; }

private:
    QString m_playerName;
    quint16 m_channelId;
};

// Also the base of the private-channel invitation, so a cast to this class accepts both; the ids
// 60 and 61 separate them.
class TGameActionInvitePlayerToChatChannel : public TGameActionChatChannelModeration
{
public:
    static constexpr int TYPE_ID = 60;
    explicit TGameActionInvitePlayerToChatChannel(QString playerName, quint16 channelId = 0)
        : TGameActionChatChannelModeration(std::move(playerName), channelId)
    {
    }
    int getType() const override { return TYPE_ID; }
};

// Inherits name and channel through two levels and replaces only the id. Test for this class
// before TGameActionInvitePlayerToChatChannel when choosing by cast.
class TGameActionInvitePlayerToPrivateChatChannel : public TGameActionInvitePlayerToChatChannel
{
public:
    static constexpr int TYPE_ID = 61;
    explicit TGameActionInvitePlayerToPrivateChatChannel(QString playerName, quint16 channelId = 0)
        : TGameActionInvitePlayerToChatChannel(std::move(playerName), channelId)
    {
    }
    int getType() const override { return TYPE_ID; }
};

// Derives from the moderation base and not from an invitation, so code that casts to the invite
// classes never picks up an exclusion.
class TGameActionExcludePlayerFromChatChannel : public TGameActionChatChannelModeration
{
public:
    static constexpr int TYPE_ID = 62;
    explicit TGameActionExcludePlayerFromChatChannel(QString playerName, quint16 channelId = 0)
        : TGameActionChatChannelModeration(std::move(playerName), channelId)
    {
    }
    int getType() const override { return TYPE_ID; }
};

// Says nothing of the wanted end state, so the outcome depends on the state when it is handled,
// and two in a row cancel out. TGameActionMountPlayer and TGameActionUnmountPlayer name the end
// state instead.
class TGameActionToggleMounted : public IGameAction
{
public:
    static constexpr int TYPE_ID = 66;
    int getType() const override { return TYPE_ID; }
};

class TGameActionSetCurrentChatChannelInputText : public IGameAction
{
public:
    static constexpr int TYPE_ID = 69;
    // The two flags are neighbouring bools, so an exchanged pair compiles without a warning: the
    // first is about sending the text at once, the second marks it as a spell.
    TGameActionSetCurrentChatChannelInputText(QString text, bool sendAutomatically, bool isSpell)
        : m_text(std::move(text))
        , m_sendAutomatically(sendAutomatically)
        , m_isSpell(isSpell)
    {
    }
    int getType() const override { return TYPE_ID; }
    QString getText() const { return m_text; }
    bool isSendAutomatically() const { return m_sendAutomatically; }
    bool isSpell() const { return m_isSpell; }

private:
    QString m_text;
    bool m_sendAutomatically;
    bool m_isSpell;
};

// Text and colour travel together, and there is no default colour, unlike in
// TGameActionAddTextMessage; the producer has to choose one.
class TGameActionSetStatusLine : public IGameAction
{
public:
    static constexpr int TYPE_ID = 99;
    TGameActionSetStatusLine(QString text, QColor colour)
        : m_text(std::move(text))
        , m_colour(std::move(colour))
    {
    }
    int getType() const override { return TYPE_ID; }
    QString getText() const { return m_text; }
    QColor getColour() const { return m_colour; }

private:
    QString m_text;
    QColor m_colour;
};

// Carries the complete outfit by value. There are no marks for changed fields, so the producer has
// to fill in the parts that should stay as they are; a field left out is sent as 0 or false.
class TGameActionSetPlayerOutfit : public IGameAction
{
public:
    static constexpr int TYPE_ID = 103;
    explicit TGameActionSetPlayerOutfit(TPlayerOutfit outfit)
        : m_outfit(std::move(outfit))
    {
    }
    int getType() const override { return TYPE_ID; }
    TPlayerOutfit getOutfit() const { return m_outfit; }

private:
    TPlayerOutfit m_outfit;
};

class TGameActionSetShowOffSocketConfiguration : public IGameAction
{
public:
    static constexpr int TYPE_ID = 106;
    // Two pairs bundle related values: socketObject is the type id followed by the object data,
    // directionAndPlatform the direction followed by the platform flag. For example {1000, 2} and
    // {3, 1} give type 1000 with data 2, facing 3, platform 1. The halves share a type, so their
    // order is up to the caller.
    TGameActionSetShowOffSocketConfiguration(const marok::worldmap::TWorldMapCoordinate& coordinate,
                                             std::pair<quint16, quint16> socketObject, quint16 lookType,
                                             quint32 lookColours, quint8 lookAddons, quint16 mountLookType,
                                             quint32 mountColours, std::pair<quint8, quint8> directionAndPlatform)
        : m_coordinate(coordinate)
        , m_objectTypeId(socketObject.first)
        , m_objectData(socketObject.second)
        , m_lookType(lookType)
        , m_lookColours(lookColours)
        , m_lookAddons(lookAddons)
        , m_mountLookType(mountLookType)
        , m_mountColours(mountColours)
        , m_direction(directionAndPlatform.first)
        , m_showPlatform(directionAndPlatform.second)
    {
    }
    int getType() const override { return TYPE_ID; }
    marok::worldmap::TWorldMapCoordinate getCoordinate() const { return m_coordinate; }
    quint16 getObjectTypeId() const { return m_objectTypeId; }
    quint16 getObjectData() const { return m_objectData; }
    quint16 getLookType() const { return m_lookType; }
    quint32 getLookColours() const { return m_lookColours; }
    quint8 getLookAddons() const { return m_lookAddons; }
    quint16 getMountLookType() const { return m_mountLookType; }
    quint32 getMountColours() const { return m_mountColours; }
    quint8 getDirection() const { return m_direction; }
    // Kept as a byte and not reduced to bool, so a value other than 0 or 1 reaches the handler
    // unchanged.
    quint8 getShowPlatform() const { return m_showPlatform; }

private:
    marok::worldmap::TWorldMapCoordinate m_coordinate;
    quint16 m_objectTypeId;
    quint16 m_objectData;
    quint16 m_lookType;
    quint32 m_lookColours;
    quint8 m_lookAddons;
    quint16 m_mountLookType;
    quint32 m_mountColours;
    quint8 m_direction;
    quint8 m_showPlatform;
};

// Carries a single mode as a signed int. TGameActionSetTactics holds its modes as quint32, so a
// negative value would wrap to a large number if handed on to it.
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

// Has the same shape as the combat mode action; the number can only be read correctly together
// with the id, 117 here against 116 there.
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

// The name is stored as typed: no trimming, no change of case and no check for an empty string
// happens here.
class TGameActionIgnoreName : public IGameAction
{
public:
    static constexpr int TYPE_ID = 161;
    explicit TGameActionIgnoreName(QString name)
        : m_name(std::move(name))
    {
    }
    int getType() const override { return TYPE_ID; }
    QString getName() const { return m_name; }

private:
    QString m_name;
};

// Undoes an ignore by name, so the string has to match whatever form the handler keeps; nothing
// here normalises it.
class TGameActionUnignoreName : public IGameAction
{
public:
    static constexpr int TYPE_ID = 162;
    explicit TGameActionUnignoreName(QString name)
        : m_name(std::move(name))
    {
    }
    int getType() const override { return TYPE_ID; }
    QString getName() const { return m_name; }

private:
    QString m_name;
};

class TGameActionRecentlyTraded : public IGameAction
{
public:
    static constexpr int TYPE_ID = 163;
    explicit TGameActionRecentlyTraded(QString name)
        : m_name(std::move(name))
    {
    }
    int getType() const override { return TYPE_ID; }
    QString getName() const { return m_name; }

private:
    QString m_name;
};

// Copies the whole record, so the producer may reuse or discard its own afterwards.
class TGameActionShowLenshelp : public IGameAction
{
public:
    static constexpr int TYPE_ID = 195;
    explicit TGameActionShowLenshelp(TLenshelp lenshelp)
        : m_lenshelp(std::move(lenshelp))
    {
    }
    int getType() const override { return TYPE_ID; }
    TLenshelp getLenshelp() const { return m_lenshelp; }

private:
    TLenshelp m_lenshelp;
};

// The action a smart click resolved to.
class TGameActionSmartClick : public IGameAction
{
public:
    static constexpr int TYPE_ID = 198;
    // Wraps another action instead of copying its payload, so ownership of the inner action is
    // shared with the producer.
    explicit TGameActionSmartClick(std::shared_ptr<IGameAction> action)
        : m_pAction(std::move(action))
    {
    }
    // Answers 198 for the wrapper. The id of the resolved action is reached through
    // getAction()->getType(), after a check that the pointer is not null.
    int getType() const override { return TYPE_ID; }
    std::shared_ptr<IGameAction> getAction() const { return m_pAction; }

private:
    std::shared_ptr<IGameAction> m_pAction;
};

// Both display switches of the record start as false, so a configuration that only names the boss
// and its place asks for neither socket nor outfit.
class TGameActionSetBossConfiguration : public IGameAction
{
public:
    static constexpr int TYPE_ID = 300;
    explicit TGameActionSetBossConfiguration(TBossConfiguration configuration)
        : m_configuration(std::move(configuration))
    {
    }
    int getType() const override { return TYPE_ID; }
    TBossConfiguration getConfiguration() const { return m_configuration; }

private:
    TBossConfiguration m_configuration;
};

// Families that keep the id as a field of their own; the producer picks the id.

class TGameActionVisibleChatChannel : public IGameAction
{
public:
    // There is no TYPE_ID in this class: several ids share the payload, and the constructor cannot
    // verify that the id belongs to this family. A handler should therefore cast only after
    // matching the id.
    TGameActionVisibleChatChannel(int typeId, quint32 visibleChannelId)
        : m_typeId(typeId)
        , m_visibleChannelId(visibleChannelId)
    {
    }
    int getType() const override { return m_typeId; }
    quint32 getVisibleChannelId() const { return m_visibleChannelId; }

private:
    int m_typeId;
    quint32 m_visibleChannelId;
};

// Can be used directly with any id or through the subclasses below, which each fix one. The base
// returns the stored id, so those subclasses need no getType() override.
class TGameActionCopyTextToClipboard : public IGameAction
{
public:
    TGameActionCopyTextToClipboard(int typeId, QString text)
        : m_typeId(typeId)
        , m_text(std::move(text))
    {
    }
    int getType() const override { return m_typeId; }
    QString getText() const { return m_text; }

private:
    int m_typeId;
    QString m_text;
};

// Passing TYPE_ID to the base constructor is fine although the object is still being built,
// because a static constant does not belong to the instance.
class TGameActionCopyChatEntryToClipboard : public TGameActionCopyTextToClipboard
{
public:
    static constexpr int TYPE_ID = 58;
    explicit TGameActionCopyChatEntryToClipboard(QString text)
        : TGameActionCopyTextToClipboard(TYPE_ID, std::move(text))
    {
    }
};

// Despite the creature in its name it holds text only; no creature id travels along, so the
// handler cannot look the creature up again.
class TGameActionCopyCreatureNameToClipboard : public TGameActionCopyTextToClipboard
{
public:
    static constexpr int TYPE_ID = 59;
    explicit TGameActionCopyCreatureNameToClipboard(QString text)
        : TGameActionCopyTextToClipboard(TYPE_ID, std::move(text))
    {
    }
};

// Adds no flag or field; id 142 is the only difference from the other clipboard actions, so text
// must be sorted into this class or its neighbours by the producer.
class TGameActionCopyTrustedTextToClipboard : public TGameActionCopyTextToClipboard
{
public:
    static constexpr int TYPE_ID = 142;
    explicit TGameActionCopyTrustedTextToClipboard(QString text)
        : TGameActionCopyTextToClipboard(TYPE_ID, std::move(text))
    {
    }
};

// Carries the text through the confirmation step, so the handler has it at hand for the copy that
// may follow. Like its siblings it matches a cast to TGameActionCopyTextToClipboard, so code that
// casts without reading the id would take the question for the copy itself.
class TGameActionRequestConformationForCopyingTextToClipboard : public TGameActionCopyTextToClipboard
{
public:
    static constexpr int TYPE_ID = 143;
    explicit TGameActionRequestConformationForCopyingTextToClipboard(QString text)
        : TGameActionCopyTextToClipboard(TYPE_ID, std::move(text))
    {
    }
};

// One class for all actions that need only a creature; the id passed in decides what happens to
// it. It holds the creature's number and no pointer, so the creature may be gone by the time the
// action is handled.
class TGameActionCreature : public IGameAction
{
public:
    TGameActionCreature(int typeId, quint32 creatureId)
        : m_typeId(typeId)
        , m_creatureId(creatureId)
    {
    }
    int getType() const override { return m_typeId; }
    quint32 getCreatureId() const { return m_creatureId; }
    // Returns the same number as getCreatureId() but is virtual, so a subclass may report another
    // id while getCreatureId() keeps naming the creature.
    virtual quint32 getId() const { return m_creatureId; }

private:
    int m_typeId;
    quint32 m_creatureId;
};

// The name is captured at construction and does not follow later changes, which keeps it usable
// even if the creature can no longer be looked up by its id.
class TGameActionCreatureWithName : public TGameActionCreature
{
public:
    TGameActionCreatureWithName(int typeId, quint32 creatureId, qint32 value, QString name)
        : TGameActionCreature(typeId, creatureId)
        , m_value(value)
        , m_name(std::move(name))
    {
    }
    qint32 getValue() const { return m_value; }
    virtual QString getName() const { return m_name; }

private:
    qint32 m_value;
    QString m_name;
};

// Used directly it needs an id from the producer; the text and statement reports below supply
// their own constant.
class TGameActionReportCharacter : public IGameAction
{
public:
    TGameActionReportCharacter(int typeId, QString characterName)
        : m_typeId(typeId)
        , m_characterName(std::move(characterName))
    {
    }
    int getType() const override { return m_typeId; }
    QString getCharacterName() const { return m_characterName; }

private:
    int m_typeId;
    QString m_characterName;
};

// Takes the same argument types as TGameActionReportStatement, so the compiler will not notice if
// one is built in place of the other; the ids are 152 and 148.
class TGameActionReportText : public TGameActionReportCharacter
{
public:
    static constexpr int TYPE_ID = 152;
    TGameActionReportText(QString characterName, quint32 value, QString text)
        : TGameActionReportCharacter(TYPE_ID, std::move(characterName))
        , m_value(value)
        , m_text(std::move(text))
    {
    }
    // Returns the bare number given by the producer; unlike getStatementId() in the statement
    // report, it is not tied to a statement here.
    quint32 getValue() const { return m_value; }
    QString getText() const { return m_text; }

private:
    quint32 m_value;
    QString m_text;
};

// Pairs the statement's id with its text, so a handler can show the wording without searching for
// the statement.
class TGameActionReportStatement : public TGameActionReportCharacter
{
public:
    static constexpr int TYPE_ID = 148;
    TGameActionReportStatement(QString characterName, quint32 statementId, QString text)
        : TGameActionReportCharacter(TYPE_ID, std::move(characterName))
        , m_statementId(statementId)
        , m_text(std::move(text))
    {
    }
    quint32 getStatementId() const { return m_statementId; }
    QString getText() const { return m_text; }

private:
    quint32 m_statementId;
    QString m_text;
};

// Not derived from TGameActionReportCharacter, so a cast to that class misses it; the hireling has
// a numeric id as well as a name.
class TGameActionReportHireling : public IGameAction
{
public:
    TGameActionReportHireling(int typeId, quint32 hirelingId, QString name)
        : m_typeId(typeId)
        , m_hirelingId(hirelingId)
        , m_name(std::move(name))
    {
    }
    int getType() const override { return m_typeId; }
    quint32 getHirelingId() const { return m_hirelingId; }
    QString getName() const { return m_name; }

private:
    int m_typeId;
    quint32 m_hirelingId;
    QString m_name;
};

// The id follows the name.
class TGameActionVip : public IGameAction
{
public:
    // The arguments run name first, id second, the reverse of TGameActionVipGroup and the other
    // families with a chosen id.
    TGameActionVip(QString name, int typeId)
        : m_name(std::move(name))
        , m_typeId(typeId)
    {
    }
    int getType() const override { return m_typeId; }
    QString getName() const { return m_name; }

private:
    QString m_name;
    int m_typeId;
};

// The name is all that is known at this point; further VIP details have no field here.
class TGameActionAddNewVip : public TGameActionVip
{
public:
    static constexpr int TYPE_ID = 123;
    explicit TGameActionAddNewVip(QString name)
        : TGameActionVip(std::move(name), TYPE_ID)
    {
    }
};

// Matches a cast to TGameActionVip just like adding and editing do, so the id must be read before
// anything is removed.
class TGameActionRemoveVip : public TGameActionVip
{
public:
    static constexpr int TYPE_ID = 124;
    explicit TGameActionRemoveVip(QString name)
        : TGameActionVip(std::move(name), TYPE_ID)
    {
    }
};

class TGameActionOpenEditVipDialog : public TGameActionVip
{
public:
    static constexpr int TYPE_ID = 125;
    explicit TGameActionOpenEditVipDialog(QString name)
        : TGameActionVip(std::move(name), TYPE_ID)
    {
    }
};

// 157 shows the text in the chat's default channel, 158 beneath the middle of the game world.
class TGameActionAddTextMessage : public IGameAction
{
public:
    // Called a default and not TYPE_ID because the class also serves 158: comparing with this
    // constant alone would miss the messages shown in the game world.
    static constexpr int DEFAULT_TYPE_ID = 157;

    // Delegates to the full constructor, so text alone gives id 157 in the default colour. Use the
    // other constructor to reach 158.
    explicit TGameActionAddTextMessage(QString text)
        : TGameActionAddTextMessage(DEFAULT_TYPE_ID, std::move(text), QColor(DEFAULT_MESSAGE_COLOUR))
    {
    }
    TGameActionAddTextMessage(int typeId, QString text, QColor colour)
        : m_typeId(typeId)
        , m_text(std::move(text))
        , m_colour(colour)
    {
    }
    int getType() const override { return m_typeId; }
    QString getText() const { return m_text; }
    QColor getColour() const { return m_colour; }

    // QRgb is laid out as 0xAARRGGBB, so this is opaque white. It is turned into a QColor at each
    // use, because a QRgb is a plain integer and can be a constexpr member.
    static constexpr QRgb DEFAULT_MESSAGE_COLOUR = 0xFFFFFFFF;

private:
    int m_typeId;
    QString m_text;
    QColor m_colour;
};

// The id is the only hint at the kind of dialog; title and buttons are not carried.
class TGameActionShowMessageDialog : public IGameAction
{
public:
    TGameActionShowMessageDialog(int typeId, QString text)
        : m_typeId(typeId)
        , m_text(std::move(text))
    {
    }
    int getType() const override { return m_typeId; }
    QString getText() const { return m_text; }

private:
    int m_typeId;
    QString m_text;
};

// Families on the simple action.

class TGameActionVipGroup : public TGameActionSimple
{
public:
    // Here the id goes to TGameActionSimple, which stores it, so the class has no id field and no
    // getType() of its own. The argument order is id, then name, unlike TGameActionVip.
    TGameActionVipGroup(int typeId, QString name)
        : TGameActionSimple(typeId)
        , m_name(std::move(name))
    {
    }
    QString getName() const { return m_name; }

private:
    QString m_name;
};

// Identifies the group by name alone. Whether that name is already taken is not checked here, so
// the handler has to deal with duplicates.
class TGameActionAddNewVipGroup : public TGameActionVipGroup
{
public:
    static constexpr int TYPE_ID = 128;
    explicit TGameActionAddNewVipGroup(QString name)
        : TGameActionVipGroup(TYPE_ID, std::move(name))
    {
    }
};

// Shares its base with add and edit, so an accepted cast to TGameActionVipGroup does not yet say
// which of the three was asked for.
class TGameActionRemoveVipGroup : public TGameActionVipGroup
{
public:
    static constexpr int TYPE_ID = 129;
    explicit TGameActionRemoveVipGroup(QString name)
        : TGameActionVipGroup(TYPE_ID, std::move(name))
    {
    }
};

class TGameActionOpenEditVipGroupDialog : public TGameActionVipGroup
{
public:
    static constexpr int TYPE_ID = 130;
    explicit TGameActionOpenEditVipGroupDialog(QString name)
        : TGameActionVipGroup(TYPE_ID, std::move(name))
    {
    }
};

// Base for requests about one prey slot. It can be built directly with any id when the slot is the
// whole payload; subclasses add one more value.
class TGameActionPreySystem : public TGameActionSimple
{
public:
    TGameActionPreySystem(int typeId, quint32 slot)
        : TGameActionSimple(typeId)
        , m_slot(slot)
    {
    }
    quint32 getSlot() const { return m_slot; }

private:
    quint32 m_slot;
};

// Has the same two numbers as the bestiary variant. They are siblings, so only the class or the
// id, 205 against 209, tells where the monster was chosen.
class TGameActionSelectPreyMonsterFromList : public TGameActionPreySystem
{
public:
    static constexpr int TYPE_ID = 205;
    // Slot and race are both quint32, so a swapped call compiles; the slot comes first, as in the
    // other prey actions.
    TGameActionSelectPreyMonsterFromList(quint32 slot, quint32 raceId)
        : TGameActionPreySystem(TYPE_ID, slot)
        , m_raceId(raceId)
    {
    }
    quint32 getRaceId() const { return m_raceId; }

private:
    quint32 m_raceId;
};

// The second number is an extend type and not a race, though it sits in the same position as in
// the two select actions.
class TGameActionChangeAutoPreyExtendType : public TGameActionPreySystem
{
public:
    static constexpr int TYPE_ID = 207;
    TGameActionChangeAutoPreyExtendType(quint32 slot, quint32 extendType)
        : TGameActionPreySystem(TYPE_ID, slot)
        , m_extendType(extendType)
    {
    }
    quint32 getExtendType() const { return m_extendType; }

private:
    quint32 m_extendType;
};

// Kept apart from the list variant instead of adding a flag, so handlers can branch on the id
// without reading the payload.
class TGameActionSelectPreyMonsterFromBestiary : public TGameActionPreySystem
{
public:
    static constexpr int TYPE_ID = 209;
    TGameActionSelectPreyMonsterFromBestiary(quint32 slot, quint32 raceId)
        : TGameActionPreySystem(TYPE_ID, slot)
        , m_raceId(raceId)
    {
    }
    quint32 getRaceId() const { return m_raceId; }

private:
    quint32 m_raceId;
};

// Groups the loot container requests. The container is a signed int as the producer has it, and
// getId() offers the unsigned view of the same number.
class TGameActionLootContainer : public TGameActionSimple
{
public:
    TGameActionLootContainer(int typeId, int containerId)
        : TGameActionSimple(typeId)
        , m_containerId(containerId)
    {
    }
    int getContainerId() const { return m_containerId; }
    // The cast keeps the bits, so a negative container id becomes a large number: -1 turns into
    // 4294967295. Use getContainerId() where the sign matters.
    virtual quint32 getId() const { return static_cast<quint32>(m_containerId); }

private:
    int m_containerId;
};

class TGameActionSelectLootContainer : public TGameActionLootContainer
{
public:
    static constexpr int TYPE_ID = 255;
    // Note the order: object before location, the opposite of the other actions in this header
    // that take both. The two have the same type, so a call copied from one of those would swap
    // them without an error.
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

// Needs no object or location, since the container id alone says which assignment to clear.
class TGameActionClearLootContainer : public TGameActionLootContainer
{
public:
    static constexpr int TYPE_ID = 256;
    explicit TGameActionClearLootContainer(int containerId)
        : TGameActionLootContainer(TYPE_ID, containerId)
    {
    }
};

// Same payload as clearing; id 257 against 256 decides between showing a container and dropping
// its assignment.
class TGameActionOpenLootContainer : public TGameActionLootContainer
{
public:
    static constexpr int TYPE_ID = 257;
    explicit TGameActionOpenLootContainer(int containerId)
        : TGameActionLootContainer(TYPE_ID, containerId)
    {
    }
};

// Simple actions: the id is a field of the simple action that the constructor sets.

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
    // Identifies a type and not one particular item, so any matching object may satisfy the
    // request; getObject() narrows it down when a context was given.
    quint16 getObjectTypeId() const { return m_objectTypeId; }
    int getOptions() const { return m_options; }
    // Tests for non-zero, so options of 2 also count as smart mode, not just SMART_MODE itself.
    // Adding another option bit would switch this on as well.
    bool isSmartMode() const { return m_options != 0; }
    // Null when the action was built from the type alone; check it before reading details of the
    // object.
    std::shared_ptr<IGameActionContext> getObject() const { return m_pObject; }

private:
    quint16 m_objectTypeId;
    int m_options;
    std::shared_ptr<IGameActionContext> m_pObject;
};

// Carries a single context instead of the usual pair of location and object, so what is inspected
// has to follow from that one pointer.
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

// Holds a copy of the coordinate, so it names a fixed place even if the source of the coordinate
// changes before the action is handled.
class TGameActionTeleportToCoordinate : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 24;
    explicit TGameActionTeleportToCoordinate(marok::worldmap::TWorldMapCoordinate coordinate)
        : TGameActionSimple(TYPE_ID)
        , m_coordinate(std::move(coordinate))
    {
    }
    marok::worldmap::TWorldMapCoordinate getCoordinate() const { return m_coordinate; }

private:
    marok::worldmap::TWorldMapCoordinate m_coordinate;
};

// The context stands for the container whose parent is wanted, not for the parent, which the
// handler has to find.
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

class TGameActionRequestSearchTypeInDepot : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 32;
    // Leaving out the tier and passing tier 0 are different requests: the first gives an empty
    // optional, the second an optional that holds 0.
    explicit TGameActionRequestSearchTypeInDepot(quint32 objectTypeId, std::optional<quint8> tier = std::nullopt)
        : TGameActionSimple(TYPE_ID)
        , m_objectTypeId(objectTypeId)
        , m_tier(tier)
    {
    }
    quint32 getObjectTypeId() const { return m_objectTypeId; }
    // Test has_value() before reading. A comparison with 0 is false for an empty optional, so "no
    // tier given" needs its own branch.
    std::optional<quint8> getTier() const { return m_tier; }

private:
    quint32 m_objectTypeId;
    std::optional<quint8> m_tier;
};

class TGameActionShowConfirmMoveObjectToStashDialog : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 40;
    // Fills the context and leaves the pending action null; the other constructor does the
    // reverse. The argument's type chooses between them, so a bare nullptr does not compile
    // because both match equally well.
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
    // The very action that was held back, not a copy. Confirming it with setStashConfirmed() or
    // setConfirmed() before publishing it again is what keeps the question from coming up a second
    // time.
    std::shared_ptr<IGameAction> getAction() const { return m_pAction; }

private:
    std::shared_ptr<IGameActionContext> m_pContext;
    std::shared_ptr<IGameAction> m_pAction;
};

// Carries no channel id: the current channel is looked up when the action is handled and may
// differ from the one shown when it was created.
class TGameActionCloseCurrentChatChannel : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 46;
    TGameActionCloseCurrentChatChannel()
        : TGameActionSimple(TYPE_ID)
    {
    }
};

class TGameActionToggleServerLogSubscriptionInCurrentChatChannel : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 55;
    TGameActionToggleServerLogSubscriptionInCurrentChatChannel()
        : TGameActionSimple(TYPE_ID)
    {
    }
};

// Names the wanted state, so repeating it asks for the same result, in contrast to the toggle.
class TGameActionMountPlayer : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 64;
    TGameActionMountPlayer()
        : TGameActionSimple(TYPE_ID)
    {
    }
};

class TGameActionUnmountPlayer : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 65;
    TGameActionUnmountPlayer()
        : TGameActionSimple(TYPE_ID)
    {
    }
};

// One id covers both ways out; a handler that ignores isLogout() would treat them alike.
class TGameActionQuitGame : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 68;
    explicit TGameActionQuitGame(bool logout)
        : TGameActionSimple(TYPE_ID)
        , m_logout(logout)
    {
    }
    bool isLogout() const { return m_logout; }

private:
    bool m_logout;
};

class TGameActionStartTalkingToNPC : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 70;
    explicit TGameActionStartTalkingToNPC(quint32 creatureId)
        : TGameActionSimple(TYPE_ID)
        , m_creatureId(creatureId)
    {
    }
    quint32 getCreatureId() const { return m_creatureId; }
    // Offers the same kind of accessor as TGameActionCreature, but this class does not derive from
    // it, so a cast to TGameActionCreature will not find the creature of this action.
    virtual quint32 getId() const { return m_creatureId; }

private:
    quint32 m_creatureId;
};

class TGameActionToggleWidget : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 72;
    // The default argument may name a constant declared further down, because default arguments
    // are evaluated as if the class were complete.
    TGameActionToggleWidget(int widgetType, int sidebarId = NO_PARTICULAR_SIDEBAR)
        : TGameActionSimple(TYPE_ID)
        , m_widgetType(widgetType)
        , m_sidebarId(sidebarId)
    {
    }
    int getWidgetType() const { return m_widgetType; }
    int getSidebarId() const { return m_sidebarId; }
    // A marker and not a sidebar number, so compare with it before using getSidebarId() as an
    // index.
    static constexpr int NO_PARTICULAR_SIDEBAR = 255;

private:
    int m_widgetType;
    int m_sidebarId;
};

// Has only the target sidebar and no container, so the handler must already know which container
// is meant. There is no marker for "any sidebar" as in the widget toggle.
class TGameActionOpenContainerInSpecificSidebar : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 73;
    explicit TGameActionOpenContainerInSpecificSidebar(quint32 sidebarId)
        : TGameActionSimple(TYPE_ID)
        , m_sidebarId(sidebarId)
    {
    }
    quint32 getSidebarId() const { return m_sidebarId; }

private:
    quint32 m_sidebarId;
};

class TGameActionOpenSecondaryBattleListInSpecificSidebar : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 74;
    explicit TGameActionOpenSecondaryBattleListInSpecificSidebar(quint32 sidebarId)
        : TGameActionSimple(TYPE_ID)
        , m_sidebarId(sidebarId)
    {
    }
    quint32 getSidebarId() const { return m_sidebarId; }

private:
    quint32 m_sidebarId;
};

// Refers to the list by id; the list may have been closed in the meantime, so a failed lookup is a
// normal case for the handler.
class TGameActionMakeBattleListPrimary : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 75;
    explicit TGameActionMakeBattleListPrimary(quint32 battleListId)
        : TGameActionSimple(TYPE_ID)
        , m_battleListId(battleListId)
    {
    }
    quint32 getBattleListId() const { return m_battleListId; }

private:
    quint32 m_battleListId;
};

// Begins a selection whose result arrives later as a separate TGameActionTargetSelected; no
// reference to the waiting use is stored here.
class TGameActionStartTargetSelection : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 77;
    TGameActionStartTargetSelection()
        : TGameActionSimple(TYPE_ID)
    {
    }
};

class TGameActionShowSplitStackDialog : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 80;
    // Opens the dialog for a context and leaves getMove() null. The overload below needs a
    // shared_ptr to a move, so a pointer held as IGameAction has to be cast down first.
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
    std::shared_ptr<IGameActionContext> getContext() const { return m_pContext; }
    // Non-null only for a dropped stack, so check it before getContext() to tell the two cases
    // apart. The move's count has no setter; a chosen amount that differs needs a new
    // TGameActionMoveObject that also takes over the destination.
    std::shared_ptr<TGameActionMoveObject> getMove() const { return m_pMove; }

private:
    std::shared_ptr<IGameActionContext> m_pContext;
    std::shared_ptr<TGameActionMoveObject> m_pMove;
};

// The page is a signed int, whereas the prey and tournament dialogs take quint32, so watch the
// conversion when sharing code between them.
class TGameActionOpenOptionsMenuDialog : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 81;
    explicit TGameActionOpenOptionsMenuDialog(int page)
        : TGameActionSimple(TYPE_ID)
        , m_page(page)
    {
    }
    int getPage() const { return m_page; }

private:
    int m_page;
};

class TGameActionOpenPreyDialog : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 82;
    explicit TGameActionOpenPreyDialog(quint32 page)
        : TGameActionSimple(TYPE_ID)
        , m_page(page)
    {
    }
    quint32 getPage() const { return m_page; }

private:
    quint32 m_page;
};

class TGameActionClearOldestMessageFromMapwindow : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 100;
    TGameActionClearOldestMessageFromMapwindow()
        : TGameActionSimple(TYPE_ID)
    {
    }
};

class TGameActionToggleCreatureHudsVisible : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 101;
    TGameActionToggleCreatureHudsVisible()
        : TGameActionSimple(TYPE_ID)
    {
    }
};

class TGameActionRequestOutfitsFromServer : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 102;
    // Three plain numbers of one type: the purpose comes first, and the other two are handed
    // through without a meaning of their own in this class, so read them only in the light of the
    // purpose.
    TGameActionRequestOutfitsFromServer(quint32 purpose, quint32 firstValue, quint32 secondValue)
        : TGameActionSimple(TYPE_ID)
        , m_purpose(purpose)
        , m_firstValue(firstValue)
        , m_secondValue(secondValue)
    {
    }
    quint32 getPurpose() const { return m_purpose; }
    quint32 getFirstValue() const { return m_firstValue; }
    quint32 getSecondValue() const { return m_secondValue; }

private:
    quint32 m_purpose;
    quint32 m_firstValue;
    quint32 m_secondValue;
};

class TGameActionSetHirelingOutfit : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 104;
    // Differs from TPlayerOutfit in form: the look type is 32 bits wide and the add-ons are two
    // bools in place of one byte, so converting between the two needs explicit steps.
    TGameActionSetHirelingOutfit(quint32 hirelingId, quint32 lookType, quint32 lookColours, bool firstAddon,
                                 bool secondAddon)
        : TGameActionSimple(TYPE_ID)
        , m_hirelingId(hirelingId)
        , m_lookType(lookType)
        , m_lookColours(lookColours)
        , m_firstAddon(firstAddon)
        , m_secondAddon(secondAddon)
    {
    }
    quint32 getHirelingId() const { return m_hirelingId; }
    quint32 getLookType() const { return m_lookType; }
    quint32 getLookColours() const { return m_lookColours; }
    bool hasFirstAddon() const { return m_firstAddon; }
    bool hasSecondAddon() const { return m_secondAddon; }

private:
    quint32 m_hirelingId;
    quint32 m_lookType;
    quint32 m_lookColours;
    bool m_firstAddon;
    bool m_secondAddon;
};

class TGameActionSetHirelingName : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 105;
    // The hireling's creature id and the object through which the rename was asked.
    TGameActionSetHirelingName(QString name, quint32 hirelingId, quint32 objectId)
        : TGameActionSimple(TYPE_ID)
        , m_name(std::move(name))
        , m_hirelingId(hirelingId)
        , m_objectId(objectId)
    {
    }
    // Returned as entered; length and permitted characters are not examined here.
    QString getName() const { return m_name; }
    quint32 getHirelingId() const { return m_hirelingId; }
    quint32 getObjectId() const { return m_objectId; }

private:
    QString m_name;
    quint32 m_hirelingId;
    quint32 m_objectId;
};

class TGameActionDisplayNextChatChannelTab : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 107;
    TGameActionDisplayNextChatChannelTab()
        : TGameActionSimple(TYPE_ID)
    {
    }
};

class TGameActionDisplayPreviousChatChannelTab : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 108;
    TGameActionDisplayPreviousChatChannelTab()
        : TGameActionSimple(TYPE_ID)
    {
    }
};

// The state is given outright and not toggled, so sending the same value twice asks for the same
// result. It is kept as a number, so treat it as off or on by comparing with 0.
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

class TGameActionOpenAddVipDialog : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 122;
    TGameActionOpenAddVipDialog()
        : TGameActionSimple(TYPE_ID)
    {
    }
};

class TGameActionOpenAddVipGroupDialog : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 127;
    TGameActionOpenAddVipGroupDialog()
        : TGameActionSimple(TYPE_ID)
    {
    }
};

// One id per sort or filter choice of the VIP list.
class TGameActionSortFilterVipList : public TGameActionSimple
{
public:
    // With no TYPE_ID in this class, a new sort or filter choice needs a new id at the producer
    // and the handler but no new class.
    explicit TGameActionSortFilterVipList(int typeId)
        : TGameActionSimple(typeId)
    {
    }
};

class TGameActionSelectAllText : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 139;
    TGameActionSelectAllText()
        : TGameActionSimple(TYPE_ID)
    {
    }
};

// Asks the owner of the selection for its text, so none is carried here;
// TGameActionCopyTextToClipboard is the action that brings text along.
class TGameActionRequestCopySelectedTextToClipboard : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 140;
    TGameActionRequestCopySelectedTextToClipboard()
        : TGameActionSimple(TYPE_ID)
    {
    }
};

class TGameActionChangeCharacter : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 145;
    TGameActionChangeCharacter()
        : TGameActionSimple(TYPE_ID)
    {
    }
};

// Refers to the statement by id alone, as does TGameActionReportStatement, but without the player
// or the text.
class TGameActionThankYou : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 156;
    explicit TGameActionThankYou(quint32 statementId)
        : TGameActionSimple(TYPE_ID)
        , m_statementId(statementId)
    {
    }
    quint32 getStatementId() const { return m_statementId; }

private:
    quint32 m_statementId;
};

class TGameActionAttackNextTarget : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 159;
    TGameActionAttackNextTarget()
        : TGameActionSimple(TYPE_ID)
    {
    }
};

class TGameActionAttackPreviousTarget : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 160;
    TGameActionAttackPreviousTarget()
        : TGameActionSimple(TYPE_ID)
    {
    }
};

class TGameActionGetGuildMessage : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 167;
    TGameActionGetGuildMessage()
        : TGameActionSimple(TYPE_ID)
    {
    }
};

// Fixes the place when the action is made, so the report still points there if the player walks on
// before it is handled.
class TGameActionReportMapBug : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 171;
    explicit TGameActionReportMapBug(marok::worldmap::TWorldMapCoordinate coordinate)
        : TGameActionSimple(TYPE_ID)
        , m_coordinate(std::move(coordinate))
    {
    }
    marok::worldmap::TWorldMapCoordinate getCoordinate() const { return m_coordinate; }

private:
    marok::worldmap::TWorldMapCoordinate m_coordinate;
};

class TGameActionReportTypo : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 172;
    // Two strings in a row: the faulty text first, the player's remark second. Exchanged arguments
    // would not be caught.
    TGameActionReportTypo(QString typo, QString comment)
        : TGameActionSimple(TYPE_ID)
        , m_typo(std::move(typo))
        , m_comment(std::move(comment))
    {
    }
    QString getTypo() const { return m_typo; }
    QString getComment() const { return m_comment; }

private:
    QString m_typo;
    QString m_comment;
};

class TGameActionOpenGetPremiumUrl : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 173;
    explicit TGameActionOpenGetPremiumUrl(quint32 source)
        : TGameActionSimple(TYPE_ID)
        , m_pSource(source)
    {
    }
    // A plain number held by value that tells where the request came from, so there is nothing to
    // own and no null case.
    quint32 getSource() const { return m_pSource; }

private:
    quint32 m_pSource;
};

// Keeps the survey id beside the address, so the handler can tell which survey was opened without
// taking the address apart.
class TGameActionOpenSurveyUrl : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 181;
    TGameActionOpenSurveyUrl(quint32 surveyId, QString url)
        : TGameActionSimple(TYPE_ID)
        , m_surveyId(surveyId)
        , m_url(std::move(url))
    {
    }
    quint32 getSurveyId() const { return m_surveyId; }
    QString getUrl() const { return m_url; }

private:
    quint32 m_surveyId;
    QString m_url;
};

class TGameActionOpenUrl : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 188;
    // The address stays a QString and is not parsed, so a malformed or empty one is discovered
    // only when the handler turns it into a QUrl.
    explicit TGameActionOpenUrl(QString url)
        : TGameActionSimple(TYPE_ID)
        , m_url(std::move(url))
    {
    }
    QString getUrl() const { return m_url; }

private:
    QString m_url;
};

// Picks the set by name, so an unknown name is possible and has to be expected by the handler.
class TGameActionTryToSwitchHotkeySet : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 189;
    TGameActionTryToSwitchHotkeySet(QString hotkeySetName, int value)
        : TGameActionSimple(TYPE_ID)
        , m_hotkeySetName(std::move(hotkeySetName))
        , m_value(value)
    {
    }
    QString getHotkeySetName() const { return m_hotkeySetName; }
    int getValue() const { return m_value; }

private:
    QString m_hotkeySetName;
    int m_value;
};

class TGameActionShowTutorialHint : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 197;
    explicit TGameActionShowTutorialHint(quint32 hintId)
        : TGameActionSimple(TYPE_ID)
        , m_hintId(hintId)
    {
    }
    quint32 getHintId() const { return m_hintId; }

private:
    quint32 m_hintId;
};

// The number selects a preset; the options themselves are not part of the action.
class TGameActionSwitchClientOptions : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 210;
    explicit TGameActionSwitchClientOptions(quint32 preset)
        : TGameActionSimple(TYPE_ID)
        , m_preset(preset)
    {
    }
    quint32 getPreset() const { return m_preset; }

private:
    quint32 m_preset;
};

// Starts the playback of a session dump, or of the tutorial when the kind is TUTORIAL. It
// carries the dump's catalogue entry as the playback's meta information takes it.
class TGameActionSessiondumpStart : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 211;
    static constexpr quint32 SESSIONDUMP = 0;
    static constexpr quint32 TUTORIAL = 1;

    // Declared ahead of the constructor because the constructor's parameter list uses it. The
    // numbers default to 0 and the two addresses to empty QUrls, so check isEmpty() before loading
    // either.
    struct TEntry
    {
        QUrl sessiondumpUrl;
        QUrl hintsUrl;
        qint32 fileSize = 0;
        // 64 bits wide, since 32-bit signed milliseconds would run out after roughly 24.8 days.
        // The file size next to it is 32 bits and ends at 2147483647.
        qint64 durationMilliseconds = 0;
        qint32 autoplayIndex = 0;
        qint32 characterId = 0;
    };

    // The kind is a plain quint32, so a value other than SESSIONDUMP or TUTORIAL is accepted here
    // and has to be dealt with by the handler.
    TGameActionSessiondumpStart(TEntry entry, quint32 kind)
        : TGameActionSimple(TYPE_ID)
        , m_entry(std::move(entry))
        , m_kind(kind)
    {
    }
    // The one getter here that returns a reference instead of a value. It is valid only while the
    // action lives, so copy the entry before keeping it beyond that.
    const TEntry& getEntry() const { return m_entry; }
    quint32 getKind() const { return m_kind; }

private:
    TEntry m_entry;
    quint32 m_kind;
};

class TGameActionSessiondumpSkipTo : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 214;
    // Both positions are stored as given; from may be larger than to, which describes a jump
    // backwards, so compute the distance with care as the difference of two unsigned numbers
    // wraps.
    TGameActionSessiondumpSkipTo(quint32 from, quint32 to)
        : TGameActionSimple(TYPE_ID)
        , m_from(from)
        , m_to(to)
    {
    }
    quint32 getFrom() const { return m_from; }
    quint32 getTo() const { return m_to; }

private:
    quint32 m_from;
    quint32 m_to;
};

// Ties a marker id to a place and object. The hints below refer to markers by such an id, so a
// marker has to be added before a hint that names it can find it.
class TGameActionAddGUITutorialMarker : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 215;
    TGameActionAddGUITutorialMarker(std::shared_ptr<IGameActionContext> location,
                                    std::shared_ptr<IGameActionContext> object, quint32 markerId)
        : TGameActionSimple(TYPE_ID)
        , m_pLocation(std::move(location))
        , m_pObject(std::move(object))
        , m_markerId(markerId)
    {
    }
    std::shared_ptr<IGameActionContext> getLocation() const { return m_pLocation; }
    std::shared_ptr<IGameActionContext> getObject() const { return m_pObject; }
    quint32 getMarkerId() const { return m_markerId; }

private:
    std::shared_ptr<IGameActionContext> m_pLocation;
    std::shared_ptr<IGameActionContext> m_pObject;
    quint32 m_markerId;
};

// Takes no id and covers all markers at once; hints that still name an old marker id afterwards
// have nothing to attach to.
class TGameActionRemoveAllTutorialMarkers : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 216;
    TGameActionRemoveAllTutorialMarkers()
        : TGameActionSimple(TYPE_ID)
    {
    }
};

class TGameActionAddHintAtTutorialMarker : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 217;
    // Three strings in a row, in the order title, text, button label, then the marker. The
    // placement is signed, while the marker id is not.
    TGameActionAddHintAtTutorialMarker(QString title, QString text, QString buttonText, quint32 markerId,
                                       qint32 placement)
        : TGameActionSimple(TYPE_ID)
        , m_title(std::move(title))
        , m_text(std::move(text))
        , m_buttonText(std::move(buttonText))
        , m_markerId(markerId)
        , m_placement(placement)
    {
    }
    QString getTitle() const { return m_title; }
    QString getText() const { return m_text; }
    QString getButtonText() const { return m_buttonText; }
    quint32 getMarkerId() const { return m_markerId; }
    qint32 getPlacement() const { return m_placement; }

private:
    QString m_title;
    QString m_text;
    QString m_buttonText;
    quint32 m_markerId;
    qint32 m_placement;
};

// Needs two markers, both named inside the record, while the text hint above attaches to a single
// one.
class TGameActionAddMouseTrailHintAtTutorialMarker : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 218;
    explicit TGameActionAddMouseTrailHintAtTutorialMarker(TMouseTrailHint hint)
        : TGameActionSimple(TYPE_ID)
        , m_hint(std::move(hint))
    {
    }
    TMouseTrailHint getHint() const { return m_hint; }

private:
    TMouseTrailHint m_hint;
};

// The named character has finished its tutorial.
class TGameActionFinishedTutorialForCharacter : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 219;
    explicit TGameActionFinishedTutorialForCharacter(QString characterName)
        : TGameActionSimple(TYPE_ID)
        , m_characterName(std::move(characterName))
    {
    }
    QString getCharacterName() const { return m_characterName; }

private:
    QString m_characterName;
};

// Progress is free text and not a number, so steps can be compared for equality but have no order
// that could be read from this class.
class TGameActionTutorialProgress : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 220;
    explicit TGameActionTutorialProgress(QString progress)
        : TGameActionSimple(TYPE_ID)
        , m_progress(std::move(progress))
    {
    }
    QString getProgress() const { return m_progress; }

private:
    QString m_progress;
};

// Sets the state outright; code that switches the menu off for a while has to send a second action
// with true to bring it back.
class TGameActionChangeContextMenuEnabled : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 221;
    explicit TGameActionChangeContextMenuEnabled(bool enabled)
        : TGameActionSimple(TYPE_ID)
        , m_enabled(enabled)
    {
    }
    bool isEnabled() const { return m_enabled; }

private:
    bool m_enabled;
};

class TGameActionChangeTutorialModeEnabled : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 222;
    explicit TGameActionChangeTutorialModeEnabled(quint32 enabled)
        : TGameActionSimple(TYPE_ID)
        , m_enabled(enabled)
    {
    }
    // Returned as a number although it answers a yes or no question;
    // TGameActionChangeContextMenuEnabled uses a bool for the same kind of setting.
    quint32 getEnabled() const { return m_enabled; }

private:
    quint32 m_enabled;
};

// The purchase of a hireling's name or sex change, as its dialog starts it.
class TGameActionBuyHirelingNameOrSexChange : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 225;
    // Takes no values: what the getters report comes from the member initialisers further down,
    // such as -1 for the offer id and empty strings for name and description.
    TGameActionBuyHirelingNameOrSexChange()
        : TGameActionSimple(TYPE_ID)
    {
    }
    qint32 getOpenType() const { return m_openType; }
    qint32 getProductType() const { return m_productType; }
    QString getName() const { return m_name; }
    QString getDescription() const { return m_description; }
    qint32 getOfferId() const { return m_offerId; }
    qint32 getHirelingId() const { return m_hirelingId; }
    qint32 getSex() const { return m_sex; }
    qint32 getOutfitType() const { return m_outfitType; }

private:
    qint32 m_openType = 1;
    qint32 m_productType = 7;
    QString m_name;
    QString m_description;
    qint32 m_offerId = -1;
    qint32 m_hirelingId = 0;
    qint32 m_sex = 0;
    qint32 m_outfitType = 0;
};

class TGameActionOpenNewsDialog : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 226;
    explicit TGameActionOpenNewsDialog(quint32 category)
        : TGameActionSimple(TYPE_ID)
        , m_category(category)
    {
    }
    quint32 getCategory() const { return m_category; }

private:
    quint32 m_category;
};

// Not a subclass of TGameActionOpenNewsDialog despite the equal payload, so each needs its own
// branch; the ids are 226 and 227.
class TGameActionOpenNewsDialogWithCategory : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 227;
    explicit TGameActionOpenNewsDialogWithCategory(quint32 category)
        : TGameActionSimple(TYPE_ID)
        , m_category(category)
    {
    }
    quint32 getCategory() const { return m_category; }

private:
    quint32 m_category;
};

// The news of the compendium are out of date (a returning player logged in).
class TGameActionRefreshCompendiumNews : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 228;
    TGameActionRefreshCompendiumNews()
        : TGameActionSimple(TYPE_ID)
    {
    }
};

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
    // The four modes have no defaults and travel together, so a producer that changes one has to
    // pass the current values of the other three. All are quint32, so their order in the call is
    // not checked.
    quint32 getAttackMode() const { return m_attackMode; }
    quint32 getChaseMode() const { return m_chaseMode; }
    quint32 getSecureMode() const { return m_secureMode; }
    quint32 getPvpMode() const { return m_pvpMode; }

private:
    quint32 m_attackMode;
    quint32 m_chaseMode;
    quint32 m_secureMode;
    quint32 m_pvpMode;
};

class TGameActionSwitchChatMode : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 230;
    explicit TGameActionSwitchChatMode(int mode)
        : TGameActionSimple(TYPE_ID)
        , m_mode(mode)
    {
    }
    int getMode() const { return m_mode; }

private:
    int m_mode;
};

// Asks for one kind of resource per action; refreshing several balances takes several actions.
class TGameActionRequestResourceBalance : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 231;
    explicit TGameActionRequestResourceBalance(quint32 resourceType)
        : TGameActionSimple(TYPE_ID)
        , m_resourceType(resourceType)
    {
    }
    quint32 getResourceType() const { return m_resourceType; }

private:
    quint32 m_resourceType;
};

// Addresses one bar by id, whereas TGameActionToggleActionBars addresses a group, so the two
// numbers must not be mixed up.
class TGameActionToggleActionBar : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 232;
    explicit TGameActionToggleActionBar(quint32 actionBarId)
        : TGameActionSimple(TYPE_ID)
        , m_actionBarId(actionBarId)
    {
    }
    quint32 getActionBarId() const { return m_actionBarId; }

private:
    quint32 m_actionBarId;
};

class TGameActionToggleActionBars : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 233;
    explicit TGameActionToggleActionBars(quint32 group)
        : TGameActionSimple(TYPE_ID)
        , m_group(group)
    {
    }
    quint32 getGroup() const { return m_group; }

private:
    quint32 m_group;
};

// A button is identified by bar and index together, as the same index exists on more than one bar.
// The index is signed and unchecked, so test its range before using it.
class TGameActionActionButtonTriggered : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 234;
    TGameActionActionButtonTriggered(quint8 actionBar, int buttonIndex)
        : TGameActionSimple(TYPE_ID)
        , m_actionBar(actionBar)
        , m_buttonIndex(buttonIndex)
    {
    }
    quint8 getActionBar() const { return m_actionBar; }
    int getButtonIndex() const { return m_buttonIndex; }

private:
    quint8 m_actionBar;
    int m_buttonIndex;
};

// Items are kept in the order chosen, and a repeated entry stays in the list, so duplicates are
// for the handler to count or reject.
class TGameActionCollectPickItemsDailyReward : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 243;
    explicit TGameActionCollectPickItemsDailyReward(std::vector<quint32> items)
        : TGameActionSimple(TYPE_ID)
        , m_items(std::move(items))
    {
    }
    std::vector<quint32> getItems() const { return m_items; }

private:
    std::vector<quint32> m_items;
};

// The zoom stays unset (NaN) until the cyclopedia picks one.
class TGameActionOpenCyclopedia : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 246;
    // The defaults allow opening a tab without a place. The coordinate may be bound to a
    // temporary, which is why the member is a copy and not a reference.
    explicit TGameActionOpenCyclopedia(int tab, const marok::worldmap::TWorldMapCoordinate& coordinate = {},
                                       quint32 value = 0)
        : TGameActionSimple(TYPE_ID)
        , m_tab(tab)
        , m_coordinate(coordinate)
        , m_value(value)
    {
    }
    int getTab() const { return m_tab; }
    marok::worldmap::TWorldMapCoordinate getCoordinate() const { return m_coordinate; }
    quint32 getValue() const { return m_value; }
    // Test the result with std::isnan or qIsNaN. A comparison such as zoom == NaN is false even
    // when the zoom is unset, and arithmetic on an unset zoom yields NaN again.
    float getZoom() const { return m_zoom; }

private:
    int m_tab;
    marok::worldmap::TWorldMapCoordinate m_coordinate;
    quint32 m_value;
    float m_zoom = std::numeric_limits<float>::quiet_NaN();
};

class TGameActionOpenTournamentDialog : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 248;
    explicit TGameActionOpenTournamentDialog(quint32 page)
        : TGameActionSimple(TYPE_ID)
        , m_page(page)
    {
    }
    quint32 getPage() const { return m_page; }

private:
    quint32 m_page;
};

// Tournament and ticket type are two quint32 values in that order; neither implies the other, so
// both are needed to configure a ticket.
class TGameActionOpenTournamentTicketConfigurationDialog : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 249;
    TGameActionOpenTournamentTicketConfigurationDialog(quint32 tournamentId, quint32 ticketType)
        : TGameActionSimple(TYPE_ID)
        , m_tournamentId(tournamentId)
        , m_ticketType(ticketType)
    {
    }
    quint32 getTournamentId() const { return m_tournamentId; }
    quint32 getTicketType() const { return m_ticketType; }

private:
    quint32 m_tournamentId;
    quint32 m_ticketType;
};

// The account's tournament ticket purchase state changed.
class TGameActionTournamentTicketPurchaseStateChanged : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 250;
    explicit TGameActionTournamentTicketPurchaseStateChanged(qint32 state)
        : TGameActionSimple(TYPE_ID)
        , m_state(state)
    {
    }
    qint32 getState() const { return m_state; }

private:
    qint32 m_state;
};

class TGameActionChangeTrackedQuestflags : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 251;
    explicit TGameActionChangeTrackedQuestflags(std::vector<quint16> questIds)
        : TGameActionSimple(TYPE_ID)
        , m_questIds(std::move(questIds))
    {
    }
    // Returns a copy of the whole list, so keep it in a local when looping: calling the getter
    // separately for begin() and end() would give iterators into two different vectors.
    std::vector<quint16> getQuestIds() const { return m_questIds; }

private:
    std::vector<quint16> m_questIds;
};

class TGameActionSetLootContainerFallback : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 258;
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
    // The id chooses what is toggled and the object type says for which item. There is no TYPE_ID,
    // so match the id before casting.
    TGameActionToggleBlackWhitelistStatus(int typeId, quint32 objectTypeId)
        : TGameActionSimple(typeId)
        , m_objectTypeId(objectTypeId)
    {
    }
    quint32 getObjectTypeId() const { return m_objectTypeId; }

private:
    quint32 m_objectTypeId;
};

class TGameActionUpdateExivaOptions : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 262;
    // The record arrives by value, so moving the two sets out of it never affects the caller's own
    // options. Each set is moved once, and the flags and version are simply copied.
    explicit TGameActionUpdateExivaOptions(TExivaOptions options)
        : TGameActionSimple(TYPE_ID)
        , m_flags(options.flags)
        , m_version(options.version)
        , m_characterWhitelist(std::move(options.characterWhitelist))
        , m_guildWhitelist(std::move(options.guildWhitelist))
    {
    }
    quint32 getFlags() const { return m_flags; }
    quint16 getVersion() const { return m_version; }
    // Builds a new set on each call; fetch it once before a series of lookups.
    std::set<QString> getCharacterWhitelist() const { return m_characterWhitelist; }
    std::set<QString> getGuildWhitelist() const { return m_guildWhitelist; }

private:
    quint32 m_flags;
    quint16 m_version;
    std::set<QString> m_characterWhitelist;
    std::set<QString> m_guildWhitelist;
};

class TGameActionTakeManualScreenshot : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 266;
    TGameActionTakeManualScreenshot()
        : TGameActionSimple(TYPE_ID)
    {
    }
    // Lets the screenshot key work while, for example, a text field holds the keyboard focus. It
    // is the only action in this header that overrides this.
    bool isAllowedWhileKeyboardFocusTaken() const override { return true; }
};

// Unlike the manual variant it carries a kind and does not override the focus rule, so the base
// class decides that here.
class TGameActionTakeAutomaticScreenshot : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 267;
    explicit TGameActionTakeAutomaticScreenshot(quint32 kind)
        : TGameActionSimple(TYPE_ID)
        , m_kind(kind)
    {
    }
    quint32 getKind() const { return m_kind; }

private:
    quint32 m_kind;
};

// Stows by type, so it has no count; the object shows which type is meant.
// TGameActionStashStowStack is the variant with an amount.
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

class TGameActionStashStowContainerContent : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 269;
    // Starts unconfirmed with the value at 0. If the player has to be asked, the same action can
    // wait inside TGameActionShowConfirmMoveObjectToStashDialog.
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
    // Writes 1 or 0 into the shared action, so it has to be called before the action is published
    // again; passing false withdraws the confirmation.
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
    // The count is a byte, so 255 is the most one action can carry: an int of 300 passed here
    // would arrive as 44. Larger amounts have to be split or limited by the producer.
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

private:
    std::shared_ptr<IGameActionContext> m_pLocation;
    std::shared_ptr<IGameActionContext> m_pObject;
    quint8 m_count;
};

class TGameActionStashOpenStowStackDialog : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 271;
    // The context form leaves getStowStack() null and the stow form leaves getContext() null, so
    // exactly one way of opening the dialog is used per action.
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
    // A 32-bit type id, as in the other stash and depot requests, while TGameActionTryToEquip
    // holds 16 bits; going from here to there needs a range check.
    quint32 getObjectTypeId() const { return m_objectTypeId; }
    quint32 getCount() const { return m_count; }
    quint32 getSource() const { return m_source; }

private:
    quint32 m_objectTypeId;
    quint32 m_count;
    quint32 m_source;
};

class TGameActionStashOpenRetrieveDialog : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 273;
    // Works like the stow dialog: the argument's type decides which pointer is filled, and the
    // other one stays null.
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
    // For callers that always know the tier: the initialisers below then apply, so the tier counts
    // as present and the source stays 0, a value to expect besides 1 and 2.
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
    // Returns 0 both for tier 0 and for no tier at all. Use getOptionalTier() where that
    // difference matters.
    quint32 getTier() const { return m_tier; }
    std::optional<quint8> getOptionalTier() const
    {
        // The first branch is wrapped in an optional because a quint8 and nullopt have no common
        // type for the conditional operator. The cast keeps the low 8 bits, so tiers passed as
        // quint32 should stay within 0 to 255; 300 would come back as 44.
        return m_hasTier ? std::optional<quint8>(static_cast<quint8>(m_tier)) : std::nullopt;
    }
    int getSource() const { return m_source; }

private:
    quint32 m_objectTypeId;
    quint32 m_tier;
    // Set to true for the constructor with two arguments, which does not mention it; the other
    // constructor overrides it with has_value().
    bool m_hasTier = true;
    int m_source = 0;
};

class TGameActionMarketBrowse : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 275;
    // Stores the number as it is, without packing. An id up to 65535 reads as that type without a
    // tier; a larger number already reaches into the tier bytes, so 65536 would read as type 0
    // with a tier.
    explicit TGameActionMarketBrowse(quint32 objectTypeId)
        : TGameActionSimple(TYPE_ID)
        , m_objectTypeId(objectTypeId)
    {
    }
    // One 32-bit record: the type id in the low half, then a tier-present byte and the tier.
    TGameActionMarketBrowse(quint16 objectTypeId, bool hasTier, quint8 tier)
        : TGameActionMarketBrowse(quint32(objectTypeId) | (quint32(hasTier ? 1 : 0) << 16) | (quint32(tier) << 24))
    {
    }
    // Returns the complete packed record despite its name; use getObjectType() for the type alone.
    // Type 1000 with tier 2 is stored as 0x020103E8, which is 33620968 here.
    quint32 getObjectTypeId() const { return m_objectTypeId; }
    // Masks off the tier bytes: 0x020103E8 & 0xFFFF is 0x03E8, which is 1000.
    quint16 getObjectType() const { return quint16(m_objectTypeId & 0xFFFF); }
    // The mask removes the tier that sits above the flag. Without it a record with tier 2 and the
    // flag at 0 would shift to 0x0200 and wrongly count as having a tier.
    bool hasTier() const { return ((m_objectTypeId >> 16) & 0xFF) != 0; }
    // Needs no mask, since shifting an unsigned value fills with zeros: 0x020103E8 >> 24 is 2. Ask
    // hasTier() first, because the tier byte is stored even when the flag is 0.
    quint8 getTier() const { return quint8(m_objectTypeId >> 24); }

private:
    quint32 m_objectTypeId;
};

// The place, the kind and the id are handed over as one record, so they always stem from the same
// selection.
class TGameActionCyclopediaMapSelectionItem : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 279;
    explicit TGameActionCyclopediaMapSelectionItem(TCyclopediaMapSelection selection)
        : TGameActionSimple(TYPE_ID)
        , m_selection(std::move(selection))
    {
    }
    TCyclopediaMapSelection getSelection() const { return m_selection; }

private:
    TCyclopediaMapSelection m_selection;
};

// Sends only the id; the details are not expected to be known on this side yet.
class TGameActionRequestTransactionDetailsFromServer : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 280;
    explicit TGameActionRequestTransactionDetailsFromServer(quint32 transactionId)
        : TGameActionSimple(TYPE_ID)
        , m_transactionId(transactionId)
    {
    }
    quint32 getTransactionId() const { return m_transactionId; }

private:
    quint32 m_transactionId;
};

class TGameActionOpenSocialDialog : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 282;
    explicit TGameActionOpenSocialDialog(int tab)
        : TGameActionSimple(TYPE_ID)
        , m_tab(tab)
    {
    }
    int getTab() const { return m_tab; }

private:
    int m_tab;
};

// The search text is passed on as typed, so an empty search is possible and left to the handler.
class TGameActionFriendsDialogSearchAccount : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 283;
    explicit TGameActionFriendsDialogSearchAccount(QString text)
        : TGameActionSimple(TYPE_ID)
        , m_text(std::move(text))
    {
    }
    QString getText() const { return m_text; }

private:
    QString m_text;
};

class TGameActionHighlightTournamentButton : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 284;
    explicit TGameActionHighlightTournamentButton(quint32 highlight)
        : TGameActionSimple(TYPE_ID)
        , m_highlight(highlight)
    {
    }
    quint32 getHighlight() const { return m_highlight; }

private:
    quint32 m_highlight;
};

class TGameActionOpenHighscoresDialog : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 285;
    TGameActionOpenHighscoresDialog()
        : TGameActionSimple(TYPE_ID)
    {
    }
};

class TGameActionOpenTradeCharacterDialog : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 286;
    TGameActionOpenTradeCharacterDialog()
        : TGameActionSimple(TYPE_ID)
    {
    }
};

class TGameActionSaveTextToFile : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 287;
    // The content comes first and the file name second, both as QString, so a swapped call would
    // compile. The name is not checked for a path or for forbidden characters.
    TGameActionSaveTextToFile(QString text, QString fileName)
        : TGameActionSimple(TYPE_ID)
        , m_text(std::move(text))
        , m_fileName(std::move(fileName))
    {
    }
    QString getText() const { return m_text; }
    QString getFileName() const { return m_fileName; }

private:
    QString m_text;
    QString m_fileName;
};

class TGameActionSaveJsonDocumentToFile : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 288;
    // Holds the document itself and not its text, so indentation is still open when the file is
    // written. QJsonDocument is implicitly shared, so the copy returned by getDocument() is cheap.
    TGameActionSaveJsonDocumentToFile(QJsonDocument document, QString fileName)
        : TGameActionSimple(TYPE_ID)
        , m_document(std::move(document))
        , m_fileName(std::move(fileName))
    {
    }
    QJsonDocument getDocument() const { return m_document; }
    QString getFileName() const { return m_fileName; }

private:
    QJsonDocument m_document;
    QString m_fileName;
};

// One type id and one tier describe the whole fusion, so there is no room for two different
// objects in this action.
class TGameActionExaltationForgeFusion : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 293;
    TGameActionExaltationForgeFusion(quint32 objectTypeId, quint32 tier)
        : TGameActionSimple(TYPE_ID)
        , m_objectTypeId(objectTypeId)
        , m_tier(tier)
    {
    }
    quint32 getObjectTypeId() const { return m_objectTypeId; }
    quint32 getTier() const { return m_tier; }

private:
    quint32 m_objectTypeId;
    quint32 m_tier;
};

class TGameActionExaltationForgeTransfer : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 294;
    // Source first, target second. Both are quint32 type ids, so nothing but the order in the call
    // keeps the direction of the transfer right.
    TGameActionExaltationForgeTransfer(quint32 sourceObjectTypeId, quint32 targetObjectTypeId)
        : TGameActionSimple(TYPE_ID)
        , m_sourceObjectTypeId(sourceObjectTypeId)
        , m_targetObjectTypeId(targetObjectTypeId)
    {
    }
    quint32 getSourceObjectTypeId() const { return m_sourceObjectTypeId; }
    quint32 getTargetObjectTypeId() const { return m_targetObjectTypeId; }

private:
    quint32 m_sourceObjectTypeId;
    quint32 m_targetObjectTypeId;
};

class TGameActionShowExaltationResultDialog : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 298;
    explicit TGameActionShowExaltationResultDialog(TExaltationResult result)
        : TGameActionSimple(TYPE_ID)
        , m_result(std::move(result))
    {
    }
    // A failed attempt still arrives as a full result with success set to false, which is also the
    // default, so read that flag before presenting the other fields.
    TExaltationResult getResult() const { return m_result; }

private:
    TExaltationResult m_result;
};

// Carries the coordinate inside the sound record, so the place stays the one where the sound
// arose, whatever moves afterwards.
class TGameActionSoundTrigger : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 302;
    explicit TGameActionSoundTrigger(TSoundTrigger sound)
        : TGameActionSimple(TYPE_ID)
        , m_sound(std::move(sound))
    {
    }
    TSoundTrigger getSound() const { return m_sound; }

private:
    TSoundTrigger m_sound;
};

// One id stands for opening and for updating, so the handler has to see whether the dialog is
// already open; the wheel it receives is complete in either case.
class TGameActionOpenOrUpdateSkillWheelDialog : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 305;
    explicit TGameActionOpenOrUpdateSkillWheelDialog(TSkillWheel skillWheel)
        : TGameActionSimple(TYPE_ID)
        , m_skillWheel(std::move(skillWheel))
    {
    }
    TSkillWheel getSkillWheel() const { return m_skillWheel; }

private:
    TSkillWheel m_skillWheel;
};

// Takes a full wheel and not a list of changes, so points that are meant to stay must be in the
// vector too.
class TGameActionSaveSkillWheel : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 310;
    explicit TGameActionSaveSkillWheel(TSkillWheel skillWheel)
        : TGameActionSimple(TYPE_ID)
        , m_skillWheel(std::move(skillWheel))
    {
    }
    TSkillWheel getSkillWheel() const { return m_skillWheel; }

private:
    TSkillWheel m_skillWheel;
};

}  // namespace marok::input
