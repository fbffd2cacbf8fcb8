// The whole type-id table: for every id the class, the way it carries the id, the keyboard-focus
// flag and every payload accessor.
#include "chat/chatgameactions.h"
#include "creatures/vipgameactions.h"
#include "gameactions/gameactions.h"
#include "input/playermovementintent.h"
#include "main/casenames.h"
#include "minimap/minimapmarkergameactions.h"
#include "sprites/spritegameactions.h"
#include "store/storegameactions.h"

#include <gtest/gtest.h>

#include <QJsonObject>

#include <cmath>
#include <map>
#include <set>
#include <typeindex>

using namespace marok::gameactions;
using namespace marok::input;
using marok::worldmap::TWorldMapCoordinate;

namespace {

// How an action carries its id: a constant of its class, the field of the simple action, or a
// field that the producer (or a family member's constructor) sets.
enum class ECarrier { Constant, Simple, Family, SimpleFamily };

// A row's producer of its action (given the row's id) and its checks are plain functions: the
// table has some 300 rows, and a std::function per row and member made this one file cost as
// much to compile as a whole component.
using TMakeAction = std::shared_ptr<IGameAction> (*)(int id);
using TCheckAction = void (*)(const IGameAction& action);

// One entry of the table, plain data that can be copied into the test parameters. An id may have
// more than one row: 152 is listed for TGameActionReportCharacter and again for
// TGameActionReportText, so code that looks at ids must allow for repeats.
struct TRow
{
    // makeRow builds it from the id and the class, for example Id003_TGameActionUse. GoogleTest
    // wants parameter names that are unique within a suite and made of letters, digits and
    // underscores; the class part keeps the two rows of id 152 apart.
    std::string name;
    int id;
    // The expectation, not something read from the class. Constant makes makeRow compare TYPE_ID,
    // Simple and SimpleFamily require the action to derive from TGameActionSimple, and the two
    // family values permit a class to answer several ids.
    ECarrier carrier;
    // A std::type_index can be copied and ordered, unlike std::type_info, so the coverage tests
    // can use it as a map key and group rows by class without making any action.
    std::type_index type;
    // The id comes in as an argument because a lambda with captures does not convert to a function
    // pointer. Actions from ROW ignore it, since their constructor arguments already settle the
    // id; plain() and the loops at the end of rows() depend on it.
    TMakeAction make;
    // Needed beside checkPayload, whose dynamic_cast would also accept a subclass of the row's
    // class.
    bool (*isExactClass)(const IGameAction&);
    // Reports through GoogleTest expectations and returns nothing, so a failed payload shows only
    // as a failure of the test that is running.
    TCheckAction checkPayload;
    // For ids left to the plain simple action: the hotkey action or the producer.
    const char* use = "";
};
// The name stands for the whole row in printed output; the function pointers in it would tell a
// reader nothing.
MAROK_PRINT_CASE_AS(TRow, testCase.name)

template <class T, class = void>
struct THasTypeId : std::false_type
{
};
// Picked when T::TYPE_ID is a valid expression; otherwise the substitution fails quietly and the
// false default above remains. A TYPE_ID inherited from a base class counts as well, because the
// name lookup finds it there, so makeRow still has to compare the value.
template <class T>
struct THasTypeId<T, std::void_t<decltype(T::TYPE_ID)>> : std::true_type
{
};

// Applied to a reference to a polymorphic class, typeid gives the type of the object itself. A
// TGameActionOpenInNewWindow is therefore not exactly a TGameActionUse, although it converts to
// one.
template <class T>
bool isExactly(const IGameAction& action)
{
    return typeid(action) == typeid(T);
}

// Runs a row's checks on the action as the row's class.
template <class T, class Check>
void checkAs(const IGameAction& action, Check check)
{
    // The pointer form of the cast gives null on a mismatch, where the reference form would throw
    // std::bad_cast.
    const T* pAction = dynamic_cast<const T*>(&action);
    // A failed ASSERT returns from this function only. That is enough to keep the check from
    // running on a null pointer, while the test that called it carries on.
    ASSERT_NE(pAction, nullptr);
    check(*pAction);
}

// T has to be named by the caller and feeds both the type key and the exact-class check. The make
// and check functions arrive separately, so they must be written for the same T; ROW ensures this
// by using its CLASS argument in all three places.
template <class T>
TRow makeRow(int id, const char* className, ECarrier carrier, TMakeAction make, TCheckAction check)
{
    // Other carriers are left out because their id is set per object, so the class has no single
    // number to compare; for them the id is checked on the finished action.
    if (carrier == ECarrier::Constant) {
        // With a plain if, T::TYPE_ID would have to compile for every class given to makeRow,
        // including those that lack it. The constexpr form discards the branch that does not
        // apply.
        if constexpr (THasTypeId<T>::value) {
            // Runs while the table is being built. The coverage tests call rows() in their own
            // bodies, so a wrong constant also fails inside a running test, with the class name in
            // the message.
            EXPECT_EQ(T::TYPE_ID, id) << className;
        } else {
            // A row marked Constant for a class without the constant becomes a failure with a name
            // in it, not a compile error deep in a template.
            ADD_FAILURE() << className << " is a constant-id class without TYPE_ID";
        }
    }
    // Padding to three digits makes the names sort in id order: 3 becomes Id003 and comes before
    // Id010. snprintf never writes past the buffer and ends the text with a zero, so an overlong
    // class name would be cut, not overflow.
    char name[128];
    std::snprintf(name, sizeof(name), "Id%03d_%s", id, className);
    // The initialisers follow the member order of TRow. The last member, use, is not given here
    // and keeps its empty default, which is how the coverage test recognises a simple row that did
    // not come from plain().
    return TRow{name, id, carrier, std::type_index(typeid(T)), make, &isExactly<T>, check};
}

// The action is made with new rather than make_shared: one shared-pointer control block type
// per class instead of an in-place one with its allocator machinery, for the same object.
#define ROW(ID, CLASS, CARRIER, ARGS, CHECKS)                                                                          \
    makeRow<CLASS>(                                                                                                    \
        ID, #CLASS, ECarrier::CARRIER, [](int) { return std::shared_ptr<IGameAction>(new CLASS ARGS); },               \
        [](const IGameAction& action) {                                                                                \
            checkAs<CLASS>(action, [](const CLASS& a) {                                                                \
                Q_UNUSED(a);                                                                                           \
                CHECKS;                                                                                                \
            });                                                                                                        \
        })

// Row for an id that has no class of its own and is served by TGameActionSimple. There is no
// payload to compare, so the check only confirms the class, and the text says who uses the id; an
// empty text fails PlainSimpleIdsNameTheirHotkeyActionOrProducer.
TRow plain(int id, const char* use)
{
    // The make function takes the id again as actionId. Using the outer id would need a capture,
    // and the lambda would no longer convert to TMakeAction.
    TRow row = makeRow<TGameActionSimple>(
        id, "TGameActionSimple", ECarrier::Simple,
        [](int actionId) { return std::shared_ptr<IGameAction>(new TGameActionSimple(actionId)); },
        [](const IGameAction& action) { checkAs<TGameActionSimple>(action, [](const TGameActionSimple&) {}); });
    // Only the pointer is kept, so the text must outlive the row. String literals do; the buffer
    // of a temporary string would not.
    row.use = use;
    return row;
}

// LOCATION, OBJECT and OTHER are three objects of three different context classes. The rows
// compare them by pointer, so an action that swaps two of them or wraps a new context fails. They
// are shared by many rows and by later tests, so no check may change them.
const std::shared_ptr<IGameActionContext> LOCATION = std::make_shared<TLocationInventoryGameActionContext>(3);
const std::shared_ptr<IGameActionContext> OBJECT = std::make_shared<TObjectApperanceTypeGameActionContext>(3031);
const std::shared_ptr<IGameActionContext> OTHER = std::make_shared<TLocationWorldMapGameActionContext>();
// The three parts differ from one another, so that parts swapped on the way through an action can
// show.
const TWorldMapCoordinate FIELD{32100, 31900, 7};
// The three texts differ so that argument order can be checked. The row for id 202 passes all of
// them and expects alpha as the text, beta as the recipient and gamma as the channel name.
const QString TEXT = QStringLiteral("alpha");
const QString TEXT2 = QStringLiteral("beta");
const QString TEXT3 = QStringLiteral("gamma");
// This is 2147483649, just above the largest signed 32-bit value. Cut to 16 bits it would be 1, so
// a getter or field that is too narrow no longer compares equal.
constexpr quint32 V1 = 0x80000001u;
// The exact bit complement of V1. Between them the two values set every bit once and clear it
// once, and an action that takes both shows at once if it has exchanged them.
constexpr quint32 V2 = 0x7FFFFFFEu;
// Four different bytes, 1 to 4, so lost or reordered bytes change the value: the whole is
// 16909060, while the lower half alone is 772.
constexpr quint32 V3 = 0x01020304u;

// Builds the record for id 126, whose row reads each of these fields back. A field added to the
// check there needs a value here that differs from its default, or a lost field would go
// unnoticed.
marok::creatures::TVipData vipRecord()
{
    marok::creatures::TVipData data;
    data.characterId = V1;
    data.name = TEXT;
    data.description = TEXT2;
    data.icon = 10;
    data.notifyOnLogin = true;
    data.state = marok::creatures::VIP_STATE_PENDING;
    // The larger id comes first, so a list that was sorted on the way, {3, 254}, would not compare
    // equal. 254 also uses the top bit of the byte.
    data.groups = {0xFE, 3};
    return data;
}

// Sprite identifier whose whole identity is one number. The rows for ids 276 to 278 hand it over
// in a unique_ptr and keep no pointer of their own, so the only way to recognise it afterwards is
// by value; each of these rows uses its own id as that value.
class TTestSpriteIdentifier : public marok::sprites::ISpriteIdentifier
{
public:
    explicit TTestSpriteIdentifier(int value)
        : m_value(value)
    {
    }
    int getType() const override { return 1; }
    // Returns a separate object owned by the caller. It carries the same number, so it equals the
    // original and has the same hash.
    std::unique_ptr<ISpriteIdentifier> clone() const override
    {
        return std::make_unique<TTestSpriteIdentifier>(m_value);
    }
    // The cast is unchecked, so the precondition is that other is a TTestSpriteIdentifier. Within
    // this file identifies() makes the call and always passes one.
    bool equals(const ISpriteIdentifier& other) const override
    {
        return m_value == static_cast<const TTestSpriteIdentifier&>(other).m_value;
    }
    // Built from the same number that equals() compares, so equal identifiers have equal hashes,
    // as hashed containers require. A negative value wraps to a large unsigned one.
    quint32 hash() const override { return static_cast<quint32>(m_value); }

private:
    int m_value;
};

// Compares through equals() and not by address, so it also holds when the action keeps a clone. A
// null pointer gives false, which makes a missing identifier a failed expectation and not a crash.
bool identifies(const marok::sprites::ISpriteIdentifier* pIdentifier, int value)
{
    return pIdentifier && pIdentifier->equals(TTestSpriteIdentifier(value));
}

// Every call returns an equal marker, and the row for id 87 depends on that: it calls this once to
// construct the action and again for the time it expects back. The time is therefore a fixed value
// in UTC, independent of the clock and the local time zone.
marok::minimap::TMinimapMarker marker()
{
    return {FIELD, 12, TEXT, QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC)};
}

// Distinct values on every tile, so that a lost or moved tile shows.
TSkillWheelTilePoints distinctSkillWheelTilePoints()
{
    TSkillWheelTilePoints points{};
    // Tile 0 gets 1000, tile 1 gets 1007, tile 2 gets 1014 and so on. No tile stays at zero, so
    // one that was never copied cannot pass for a valid value.
    for (int tile = 0; tile < SKILL_WHEEL_TILE_COUNT; ++tile)
        points[tile] = 1000 + tile * 7;
    return points;
}

TSkillWheelDialogData skillWheelDialogData()
{
    // Filled by position: open mode 2, vocation 4, creature id V1, total points V3, then the
    // tiles. The total is chosen without regard to the tile values, since the row for id 305
    // checks only that the data is carried, not that it adds up.
    return {2, 4, V1, V3, distinctSkillWheelTilePoints()};
}

// A template because it is applied to many action classes and needs nothing from them but the two
// getters. The expectations compare shared pointers, so the action must hand back the very
// contexts it was given, each from its own getter.
template <class T>
void checkLocationObject(const T& a)
{
    EXPECT_EQ(a.getLocation(), LOCATION);
    EXPECT_EQ(a.getObject(), OBJECT);
}

// For classes built from a location and an object that have a TYPE_ID. The argument list stays in
// parentheses so that its comma does not split the macro argument; ROW then pastes it behind the
// class name as the constructor call. The name a is the parameter of the lambda inside ROW, so
// checks can use it only there.
#define LOCATION_OBJECT(ID, CLASS) ROW(ID, CLASS, Constant, (LOCATION, OBJECT), checkLocationObject(a))
// The last argument is left empty on purpose, so the check body holds no expectation. Such a row
// still has its id, exact class, carrier and focus flag tested. The carrier stays a parameter
// because some of these classes have a constant id and others derive from the simple action.
#define NO_PAYLOAD(ID, CLASS, CARRIER) ROW(ID, CLASS, CARRIER, (), )
// VALUE is pasted twice, once for the constructor and once as the expected result, so it is
// evaluated twice and must give equal values both times. Commas in it need round brackets around
// them, as braces do not protect a macro argument; the row for id 251 therefore writes its list as
// std::vector<quint16>(2, 0x8001).
#define ONE_VALUE(ID, CLASS, GETTER, VALUE) ROW(ID, CLASS, Simple, (VALUE), EXPECT_EQ(a.GETTER(), VALUE))
// Passes OTHER, so a class that takes a single context is checked with one that the location and
// object rows do not use.
#define ONE_CONTEXT(ID, CLASS) ROW(ID, CLASS, Simple, (OTHER), EXPECT_EQ(a.getContext(), OTHER))

// Builds the whole table anew on each call: first the rows written out one by one, then loops for
// classes that answer many ids with the same payload. The loops append at the end, so the result
// is not in id order, and callers must not rely on its position. A new id needs a row here and a
// place in the ranges of tableIds().
std::vector<TRow> rows()
{
    // Values are picked to expose narrowing and mixed-up fields. 0x8001 is 32769, too large for a
    // signed 16-bit field, and 0xFE is 254, too large for a signed byte. In the row for id 255 the
    // container id -3 must come back as -3 from getContainerId() and as 4294967293, the same bits
    // unsigned, from getId(). Where one constructor takes several numbers they mostly differ, so
    // two exchanged fields fail.
    std::vector<TRow> result
    {
        NO_PAYLOAD(1, TGameActionContextMenuSeparator, Constant), NO_PAYLOAD(2, TGameActionContextMenu, Constant),
            LOCATION_OBJECT(3, TGameActionUse),
            ROW(4, TGameActionUseWith, Constant, (LOCATION, OBJECT),
                {
                    EXPECT_EQ(a.getSourceLocation(), LOCATION);
                    EXPECT_EQ(a.getSourceObject(), OBJECT);
                    EXPECT_EQ(a.getTargetLocation(), nullptr);
                    EXPECT_EQ(a.getTargetObject(), nullptr);
                }),
            ROW(5, TGameActionUseOnCreature, Constant, (LOCATION, OBJECT, -7), checkLocationObject(a);
                EXPECT_EQ(a.getValue(), -7)),
            LOCATION_OBJECT(6, TGameActionUseOnTarget), LOCATION_OBJECT(7, TGameActionUseOnYourself),
            ROW(8, TGameActionTryToEquip, Simple, (quint16(3031), 5), EXPECT_EQ(a.getObjectTypeId(), 3031);
                EXPECT_EQ(a.getOptions(), 5)),
            LOCATION_OBJECT(9, TGameActionLook),
            ROW(10, TGameActionCreature, Family, (10, V1), EXPECT_EQ(a.getCreatureId(), V1); EXPECT_EQ(a.getId(), V1)),
            ONE_CONTEXT(11, TGameActionInspectObject), LOCATION_OBJECT(12, TGameActionQuickLoot),
            LOCATION_OBJECT(20, TGameActionWrap), LOCATION_OBJECT(21, TGameActionUnwrap),
            LOCATION_OBJECT(22, TGameActionRotate), LOCATION_OBJECT(23, TGameActionConfigureShowOffSocket),
            ONE_VALUE(24, TGameActionTeleportToCoordinate, getCoordinate, FIELD),
            ROW(25, TGameActionBrowseField, Constant, (LOCATION), EXPECT_EQ(a.getLocation(), LOCATION)),
            LOCATION_OBJECT(26, TGameActionOpen), LOCATION_OBJECT(27, TGameActionOpenInNewWindow),
            ONE_CONTEXT(28, TGameActionOpenParentContainer),
            ROW(29, TGameActionMoveUp, Constant, (LOCATION, OBJECT, 99), checkLocationObject(a);
                EXPECT_EQ(a.getCount(), 99)),
            plain(30, "depot-search widget and container controllers"),
            plain(31, "depot-search widget and container controllers"),
            ONE_VALUE(32, TGameActionRequestSearchTypeInDepot, getObjectTypeId, V1),
            ROW(39, TGameActionMoveObject, Constant, (LOCATION, OTHER, 42),
                {
                    EXPECT_EQ(a.getSource(), LOCATION);
                    EXPECT_EQ(a.getTarget(), OTHER);
                    EXPECT_EQ(a.getCount(), 42);
                    EXPECT_EQ(a.getExtra(), nullptr);
                    EXPECT_EQ(a.getExtraValue(), 0);
                }),
            ONE_CONTEXT(40, TGameActionShowConfirmMoveObjectToStashDialog),
            ROW(41, TGameActionPlayerMovementIntent, Constant, (std::make_shared<TMovementIntentRotate>(quint8(3))),
                {
                    EXPECT_EQ(a.getIntentType(), Rotate);
                    EXPECT_TRUE(a.getIntent()->isEqual(TMovementIntentRotate(3)));
                }),
            NO_PAYLOAD(42, TGameActionGetChatChannelList, Constant),
            ROW(44, TGameActionOpenMessageToChatChannel, Family, (TEXT),
                {
                    const auto pChannel = std::dynamic_pointer_cast<marok::chat::TMessageToChatChannelIdentifier>(
                        a.getChannel());
                    ASSERT_NE(pChannel, nullptr);
                    EXPECT_EQ(pChannel->getPartnerName(), TEXT);
                }),
            NO_PAYLOAD(46, TGameActionCloseCurrentChatChannel, Simple),
            NO_PAYLOAD(55, TGameActionToggleServerLogSubscriptionInCurrentChatChannel, Simple),
            ROW(58, TGameActionCopyChatEntryToClipboard, Family, (TEXT), EXPECT_EQ(a.getText(), TEXT)),
            ROW(59, TGameActionCopyCreatureNameToClipboard, Family, (TEXT), EXPECT_EQ(a.getText(), TEXT)),
            ROW(60, TGameActionInvitePlayerToChatChannel, Constant, (TEXT, quint16(0x8001)),
                EXPECT_EQ(a.getPlayerName(), TEXT);
                EXPECT_EQ(a.getChannelId(), 0x8001)),
            ROW(61, TGameActionInvitePlayerToPrivateChatChannel, Constant, (TEXT, quint16(0x8002)),
                EXPECT_EQ(a.getPlayerName(), TEXT);
                EXPECT_EQ(a.getChannelId(), 0x8002)),
            ROW(62, TGameActionExcludePlayerFromChatChannel, Constant, (TEXT, quint16(0x8003)),
                EXPECT_EQ(a.getPlayerName(), TEXT);
                EXPECT_EQ(a.getChannelId(), 0x8003)),
            plain(63, "PressEnterInChat"), NO_PAYLOAD(64, TGameActionMountPlayer, Simple),
            NO_PAYLOAD(65, TGameActionUnmountPlayer, Simple), NO_PAYLOAD(66, TGameActionToggleMounted, Constant),
            ONE_VALUE(68, TGameActionQuitGame, isLogout, true),
            ROW(69, TGameActionSetCurrentChatChannelInputText, Constant, (TEXT, true, false),
                {
                    EXPECT_EQ(a.getText(), TEXT);
                    EXPECT_TRUE(a.isSendAutomatically());
                    EXPECT_FALSE(a.isSpell());
                }),
            ROW(70, TGameActionStartTalkingToNPC, Simple, (V1), EXPECT_EQ(a.getCreatureId(), V1);
                EXPECT_EQ(a.getId(), V1)),
            ROW(72, TGameActionToggleWidget, Simple, (17, 3), EXPECT_EQ(a.getWidgetType(), 17);
                EXPECT_EQ(a.getSidebarId(), 3); EXPECT_EQ(TGameActionToggleWidget(17).getSidebarId(), 255)),
            ONE_VALUE(73, TGameActionOpenContainerInSpecificSidebar, getSidebarId, V1),
            ONE_VALUE(74, TGameActionOpenSecondaryBattleListInSpecificSidebar, getSidebarId, V1),
            ONE_VALUE(75, TGameActionMakeBattleListPrimary, getBattleListId, V1),
            NO_PAYLOAD(77, TGameActionStartTargetSelection, Simple), LOCATION_OBJECT(78, TGameActionTargetSelected),
            plain(79, "target-selection controller"), ONE_CONTEXT(80, TGameActionShowSplitStackDialog),
            ONE_VALUE(81, TGameActionOpenOptionsMenuDialog, getPage, 1),
            ONE_VALUE(82, TGameActionOpenPreyDialog, getPage, V1), plain(85, "game-window controller"),
            ROW(86, TGameActionShowDialogCreateMinimapMarker, Family, (FIELD), EXPECT_EQ(a.getCoordinate(), FIELD)),
            ROW(87, TGameActionShowDialogEditMinimapMarker, Family, (marker()),
                {
                    EXPECT_EQ(a.getCoordinate(), FIELD);
                    EXPECT_EQ(a.getIcon(), 12);
                    EXPECT_EQ(a.getDescription(), TEXT);
                    EXPECT_EQ(a.getTime(), marker().lastModified);
                    EXPECT_EQ(a.getEditedMarker().coordinate, TWorldMapCoordinate());
                    EXPECT_TRUE(a.getEditedMarker().description.isEmpty());
                    EXPECT_EQ(a.getEditedMarker().lastModified.toSecsSinceEpoch(), 0);
                }),
            ROW(89, TGameActionDeleteMinimapMarker, Family, (FIELD), EXPECT_EQ(a.getCoordinate(), FIELD)),
            plain(90, "MinimapFloorUp"), plain(91, "MinimapFloorDown"), plain(92, "MinimapZoomIn"),
            plain(93, "MinimapZoomOut"), plain(94, "MinimapScrollNorth"), plain(95, "MinimapScrollEast"),
            plain(96, "MinimapScrollSouth"), plain(97, "MinimapScrollWest"), plain(98, "MinimapCenter"),
            ROW(99, TGameActionSetStatusLine, Constant, (TEXT, QColor(1, 2, 3)), EXPECT_EQ(a.getText(), TEXT);
                EXPECT_EQ(a.getColour(), QColor(1, 2, 3))),
            NO_PAYLOAD(100, TGameActionClearOldestMessageFromMapwindow, Simple),
            NO_PAYLOAD(101, TGameActionToggleCreatureHudsVisible, Simple),
            ROW(102, TGameActionRequestOutfitsFromServer, Simple, (V1, V2, V3), EXPECT_EQ(a.getPurpose(), V1);
                EXPECT_EQ(a.getFirstValue(), V2); EXPECT_EQ(a.getSecondValue(), V3)),
            ROW(103, TGameActionSetPlayerOutfit, Constant, (TPlayerOutfit{130, V1, 3, 370, V2, 980, true}),
                {
                    EXPECT_EQ(a.getOutfit().lookType, 130);
                    EXPECT_EQ(a.getOutfit().lookColours, V1);
                    EXPECT_EQ(a.getOutfit().addons, 3);
                    EXPECT_EQ(a.getOutfit().mountLookType, 370);
                    EXPECT_EQ(a.getOutfit().mountColours, V2);
                    EXPECT_EQ(a.getOutfit().familiarLookType, 980);
                    EXPECT_TRUE(a.getOutfit().randomMount);
                }),
            ROW(104, TGameActionSetHirelingOutfit, Simple, (V1, V2, V3, true, false), EXPECT_EQ(a.getHirelingId(), V1);
                EXPECT_EQ(a.getLookType(), V2); EXPECT_EQ(a.getLookColours(), V3); EXPECT_TRUE(a.hasFirstAddon());
                EXPECT_FALSE(a.hasSecondAddon())),
            ROW(105, TGameActionSetHirelingName, Simple, (TEXT, V1, V2), EXPECT_EQ(a.getName(), TEXT);
                EXPECT_EQ(a.getHirelingId(), V1); EXPECT_EQ(a.getObjectId(), V2)),
            ROW(106, TGameActionSetShowOffSocketConfiguration, Constant,
                (FIELD, std::make_pair(quint16(0x8001), quint16(0x7002)), quint16(0x6003), V1, quint8(0xF4),
                 quint16(0x5005), V2, std::make_pair(quint8(0xE6), quint8(0x07))),
                {
                    EXPECT_EQ(a.getCoordinate(), FIELD);
                    EXPECT_EQ(a.getObjectTypeId(), 0x8001);
                    EXPECT_EQ(a.getObjectData(), 0x7002);
                    EXPECT_EQ(a.getLookType(), 0x6003);
                    EXPECT_EQ(a.getLookColours(), V1);
                    EXPECT_EQ(a.getLookAddons(), 0xF4);
                    EXPECT_EQ(a.getMountLookType(), 0x5005);
                    EXPECT_EQ(a.getMountColours(), V2);
                    EXPECT_EQ(a.getDirection(), 0xE6);
                    EXPECT_EQ(a.getShowPlatform(), 0x07);
                }),
            NO_PAYLOAD(107, TGameActionDisplayNextChatChannelTab, Simple),
            NO_PAYLOAD(108, TGameActionDisplayPreviousChatChannelTab, Simple), plain(114, "party provider"),
            ONE_VALUE(115, TGameActionSetSharedExperience, getEnabled, V1),
            ROW(116, TGameActionSetCombatMode, Constant, (3), EXPECT_EQ(a.getMode(), 3)),
            ROW(117, TGameActionSetPvPMode, Constant, (2), EXPECT_EQ(a.getMode(), 2)),
            plain(119, "ToggleChaseOpponents"), plain(120, "ToggleSecureMode"),
            NO_PAYLOAD(122, TGameActionOpenAddVipDialog, Simple),
            ROW(123, TGameActionAddNewVip, Family, (TEXT), EXPECT_EQ(a.getName(), TEXT)),
            ROW(124, TGameActionRemoveVip, Family, (TEXT), EXPECT_EQ(a.getName(), TEXT)),
            ROW(125, TGameActionOpenEditVipDialog, Family, (TEXT), EXPECT_EQ(a.getName(), TEXT)),
            ROW(126, TGameActionRequestVipDataUpdate, Constant, (vipRecord()),
                {
                    const marok::creatures::TVipData& data = a.getVipData();
                    EXPECT_EQ(data.characterId, V1);
                    EXPECT_EQ(data.name, TEXT);
                    EXPECT_EQ(data.description, TEXT2);
                    EXPECT_EQ(data.icon, 10);
                    EXPECT_TRUE(data.notifyOnLogin);
                    EXPECT_EQ(data.state, marok::creatures::VIP_STATE_PENDING);
                    EXPECT_EQ(data.groups, (std::vector<quint8>{0xFE, 3}));
                }),
            NO_PAYLOAD(127, TGameActionOpenAddVipGroupDialog, Simple),
            ROW(128, TGameActionAddNewVipGroup, SimpleFamily, (TEXT), EXPECT_EQ(a.getName(), TEXT)),
            ROW(129, TGameActionRemoveVipGroup, SimpleFamily, (TEXT), EXPECT_EQ(a.getName(), TEXT)),
            ROW(130, TGameActionOpenEditVipGroupDialog, SimpleFamily, (TEXT), EXPECT_EQ(a.getName(), TEXT)),
            ROW(131, TGameActionRequestVipGroupUpdate, Constant, ((marok::creatures::TVipGroup{0xFE, TEXT, true})),
                EXPECT_EQ(a.getVipGroup().id, 0xFE);
                EXPECT_EQ(a.getVipGroup().name, TEXT); EXPECT_TRUE(a.getVipGroup().editable)),
            NO_PAYLOAD(139, TGameActionSelectAllText, Simple),
            NO_PAYLOAD(140, TGameActionRequestCopySelectedTextToClipboard, Simple),
            ROW(141, TGameActionCopyTextToClipboard, Family, (141, TEXT), EXPECT_EQ(a.getText(), TEXT)),
            ROW(142, TGameActionCopyTrustedTextToClipboard, Family, (TEXT), EXPECT_EQ(a.getText(), TEXT)),
            ROW(143, TGameActionRequestConformationForCopyingTextToClipboard, Family, (TEXT),
                EXPECT_EQ(a.getText(), TEXT)),
            ROW(144, TGameActionPlayerTradeItem, Constant, (LOCATION, OBJECT, 8), checkLocationObject(a);
                EXPECT_EQ(a.getValue(), 8)),
            NO_PAYLOAD(145, TGameActionChangeCharacter, Simple), plain(146, "player-movement game-action handler"),
            plain(147, "ShowQuestlog"),
            ROW(148, TGameActionReportStatement, Family, (TEXT, V1, TEXT2), EXPECT_EQ(a.getCharacterName(), TEXT);
                EXPECT_EQ(a.getStatementId(), V1); EXPECT_EQ(a.getText(), TEXT2)),
            ROW(149, TGameActionReportCharacter, Family, (149, TEXT), EXPECT_EQ(a.getCharacterName(), TEXT)),
            ROW(150, TGameActionReportCharacter, Family, (150, TEXT), EXPECT_EQ(a.getCharacterName(), TEXT)),
            ROW(151, TGameActionReportHireling, Family, (151, V1, TEXT), EXPECT_EQ(a.getHirelingId(), V1);
                EXPECT_EQ(a.getName(), TEXT)),
            ROW(152, TGameActionReportCharacter, Family, (152, TEXT), EXPECT_EQ(a.getCharacterName(), TEXT)),
            ROW(152, TGameActionReportText, Family, (TEXT, V1, TEXT2), EXPECT_EQ(a.getCharacterName(), TEXT);
                EXPECT_EQ(a.getValue(), V1); EXPECT_EQ(a.getText(), TEXT2)),
            LOCATION_OBJECT(153, TGameActionGetTextForReport), plain(154, "ShowIgnorelist"),
            plain(155, "ShowExivaOptions"), ONE_VALUE(156, TGameActionThankYou, getStatementId, V1),
            ROW(157, TGameActionAddTextMessage, Family, (TEXT), EXPECT_EQ(a.getText(), TEXT);
                EXPECT_EQ(a.getColour(), QColor(TGameActionAddTextMessage::DEFAULT_MESSAGE_COLOUR))),
            ROW(158, TGameActionAddTextMessage, Family, (158, TEXT, QColor(4, 5, 6)), EXPECT_EQ(a.getText(), TEXT);
                EXPECT_EQ(a.getColour(), QColor(4, 5, 6))),
            NO_PAYLOAD(159, TGameActionAttackNextTarget, Simple),
            NO_PAYLOAD(160, TGameActionAttackPreviousTarget, Simple),
            ROW(161, TGameActionIgnoreName, Constant, (TEXT), EXPECT_EQ(a.getName(), TEXT)),
            ROW(162, TGameActionUnignoreName, Constant, (TEXT), EXPECT_EQ(a.getName(), TEXT)),
            ROW(163, TGameActionRecentlyTraded, Constant, (TEXT), EXPECT_EQ(a.getName(), TEXT)),
            plain(164, "ToggleFPSLagIndicator"), plain(165, "ToggleDailyRemainingTournamentPlaytimeIndicator"),
            NO_PAYLOAD(167, TGameActionGetGuildMessage, Simple), plain(168, "served by the chat game-action handler"),
            plain(169, "served by the chat game-action handler"), plain(170, "Bugreport"),
            ONE_VALUE(171, TGameActionReportMapBug, getCoordinate, FIELD),
            ROW(172, TGameActionReportTypo, Simple, (TEXT, TEXT2), EXPECT_EQ(a.getTypo(), TEXT);
                EXPECT_EQ(a.getComment(), TEXT2)),
            ONE_VALUE(173, TGameActionOpenGetPremiumUrl, getSource, V1),
            plain(174, "store and market dialogs: web page"), plain(175, "about dialog: web page"),
            plain(176, "game-window controller: start-screen link"),
            plain(177, "game-window controller: start-screen link"),
            plain(178, "game-window controller: start-screen link"), plain(179, "options menu: web page"),
            plain(180, "options menu: web page"),
            ROW(181, TGameActionOpenSurveyUrl, Simple, (V1, TEXT), EXPECT_EQ(a.getSurveyId(), V1);
                EXPECT_EQ(a.getUrl(), TEXT)),
            plain(182, "game-window controller: start-screen link"), plain(183, "character selection: web page"),
            plain(184, "game-window controller: start-screen link"),
            plain(185, "game-window controller: start-screen link"), plain(186, "tournament pages: web page"),
            plain(187, "web page"), ONE_VALUE(188, TGameActionOpenUrl, getUrl, TEXT),
            ROW(189, TGameActionTryToSwitchHotkeySet, Simple, (TEXT, 0), EXPECT_EQ(a.getHotkeySetName(), TEXT);
                EXPECT_EQ(a.getValue(), 0)),
            plain(190, "NextHotkeyPreset"), plain(191, "PreviousHotkeyPreset"), plain(192, "StopPlayer"),
            plain(193, "ToggleFullscreen"), plain(194, "ShowLenshelp"),
            ROW(195, TGameActionShowLenshelp, Constant, (TLenshelp{7, -8, 9, 6, QRectF(1, 2, 36, 36)}),
                EXPECT_EQ(a.getLenshelp().topic, 7);
                EXPECT_EQ(a.getLenshelp().x, -8); EXPECT_EQ(a.getLenshelp().y, 9); EXPECT_EQ(a.getLenshelp().z, 6);
                EXPECT_EQ(a.getLenshelp().triggerRect, QRectF(1, 2, 36, 36))),
            plain(196, "map-window controller"), ONE_VALUE(197, TGameActionShowTutorialHint, getHintId, V1),
            ROW(198, TGameActionSmartClick, Constant, (std::make_shared<TGameActionSimple>(63)),
                EXPECT_EQ(a.getAction()->getType(), 63)),
            ROW(199, TGameActionSendChatMessageWithSpeechVolume, Simple, (TEXT, V1), EXPECT_EQ(a.getText(), TEXT);
                EXPECT_EQ(a.getSpeechVolume(), V1)),
            ROW(200, TGameActionSendChatMessage, SimpleFamily, (200, TEXT), EXPECT_EQ(a.getText(), TEXT)),
            ROW(201, TGameActionSendChatMessageWithChannelID, Simple, (TEXT, quint16(0x8001), quint8(0xF2), true),
                {
                    EXPECT_EQ(a.getText(), TEXT);
                    EXPECT_EQ(a.getChannelId(), 0x8001);
                    EXPECT_EQ(a.getMessageMode(), 0xF2);
                    EXPECT_TRUE(a.isGamemaster());
                }),
            ROW(202, TGameActionSendChatMessageWithRecipient, Simple, (TEXT, TEXT2, TEXT3, quint16(0x8001), V1),
                {
                    EXPECT_EQ(a.getText(), TEXT);
                    EXPECT_EQ(a.getRecipient(), TEXT2);
                    EXPECT_EQ(a.getChannelName(), TEXT3);
                    EXPECT_EQ(a.getChannelId(), 0x8001);
                    EXPECT_EQ(a.getMessageMode(), V1);
                }),
            ROW(203, TGameActionSendChatMessageToNpc, Simple, (TEXT, TEXT2, quint16(0x8001)),
                EXPECT_EQ(a.getText(), TEXT);
                EXPECT_EQ(a.getNpcName(), TEXT2); EXPECT_EQ(a.getChannelId(), 0x8001)),
            ROW(204, TGameActionPreySystem, SimpleFamily, (204, V1), EXPECT_EQ(a.getSlot(), V1)),
            ROW(205, TGameActionSelectPreyMonsterFromList, SimpleFamily, (V1, V2), EXPECT_EQ(a.getSlot(), V1);
                EXPECT_EQ(a.getRaceId(), V2)),
            ROW(206, TGameActionPreySystem, SimpleFamily, (206, V1), EXPECT_EQ(a.getSlot(), V1)),
            ROW(207, TGameActionChangeAutoPreyExtendType, SimpleFamily, (V1, V2), EXPECT_EQ(a.getSlot(), V1);
                EXPECT_EQ(a.getExtendType(), V2)),
            ROW(208, TGameActionPreySystem, SimpleFamily, (208, V1), EXPECT_EQ(a.getSlot(), V1)),
            ROW(209, TGameActionSelectPreyMonsterFromBestiary, SimpleFamily, (V1, V2), EXPECT_EQ(a.getSlot(), V1);
                EXPECT_EQ(a.getRaceId(), V2)),
            ONE_VALUE(210, TGameActionSwitchClientOptions, getPreset, V1),
            ROW(214, TGameActionSessiondumpSkipTo, Simple, (V1, V2), EXPECT_EQ(a.getFrom(), V1);
                EXPECT_EQ(a.getTo(), V2)),
            ROW(215, TGameActionAddGUITutorialMarker, Simple, (LOCATION, OBJECT, V1), checkLocationObject(a);
                EXPECT_EQ(a.getMarkerId(), V1)),
            NO_PAYLOAD(216, TGameActionRemoveAllTutorialMarkers, Simple),
            ROW(217, TGameActionAddHintAtTutorialMarker, Simple, (TEXT, TEXT2, TEXT3, V1, -4),
                {
                    EXPECT_EQ(a.getTitle(), TEXT);
                    EXPECT_EQ(a.getText(), TEXT2);
                    EXPECT_EQ(a.getButtonText(), TEXT3);
                    EXPECT_EQ(a.getMarkerId(), V1);
                    EXPECT_EQ(a.getPlacement(), -4);
                }),
            ROW(218, TGameActionAddMouseTrailHintAtTutorialMarker, Simple, (TMouseTrailHint{V1, V2, -3}),
                EXPECT_EQ(a.getHint().fromMarkerId, V1);
                EXPECT_EQ(a.getHint().toMarkerId, V2); EXPECT_EQ(a.getHint().durationMsec, -3)),
            ONE_VALUE(219, TGameActionFinishedTutorialForCharacter, getCharacterName, TEXT),
            ONE_VALUE(220, TGameActionTutorialProgress, getProgress, TEXT),
            ONE_VALUE(221, TGameActionChangeContextMenuEnabled, isEnabled, true),
            ONE_VALUE(222, TGameActionChangeTutorialModeEnabled, getEnabled, V1),
            ROW(223, TGameActionOpenStore, Simple,
                (marok::store::TStoreOpenParameters::openByCategoryAndFilter(5, TEXT, TEXT2)),
                EXPECT_EQ(a.getParameters(),
                          marok::store::TStoreOpenParameters::openByCategoryAndFilter(5, TEXT, TEXT2))),
            plain(224, "tournament ticket configuration dialog"),
            ROW(225, TGameActionBuyHirelingNameOrSexChange, Simple, (),
                {
                    EXPECT_EQ(a.getOpenType(), 1);
                    EXPECT_EQ(a.getProductType(), 7);
                    EXPECT_TRUE(a.getName().isEmpty());
                    EXPECT_TRUE(a.getDescription().isEmpty());
                    EXPECT_EQ(a.getOfferId(), -1);
                    EXPECT_EQ(a.getHirelingId(), 0);
                    EXPECT_EQ(a.getSex(), 0);
                    EXPECT_EQ(a.getOutfitType(), 0);
                }),
            ONE_VALUE(226, TGameActionOpenNewsDialog, getCategory, V1),
            ONE_VALUE(227, TGameActionOpenNewsDialogWithCategory, getCategory, V1),
            NO_PAYLOAD(228, TGameActionRefreshCompendiumNews, Simple),
            ROW(229, TGameActionSetTactics, Simple, (V1, V2, V3, 3), EXPECT_EQ(a.getAttackMode(), V1);
                EXPECT_EQ(a.getChaseMode(), V2); EXPECT_EQ(a.getSecureMode(), V3); EXPECT_EQ(a.getPvpMode(), 3)),
            ONE_VALUE(230, TGameActionSwitchChatMode, getMode, 2),
            ONE_VALUE(231, TGameActionRequestResourceBalance, getResourceType, V1),
            ONE_VALUE(232, TGameActionToggleActionBar, getActionBarId, V1),
            ONE_VALUE(233, TGameActionToggleActionBars, getGroup, V1),
            ROW(234, TGameActionActionButtonTriggered, Simple, (quint8(0xF1), 47), EXPECT_EQ(a.getActionBar(), 0xF1);
                EXPECT_EQ(a.getButtonIndex(), 47)),
            plain(236, "OpenRewardWall"), plain(237, "daily-reward producers"), plain(238, "daily-reward producers"),
            ROW(240, TGameActionShowMessageDialog, Family, (240, TEXT), EXPECT_EQ(a.getText(), TEXT)),
            plain(241, "daily-reward producers"), plain(242, "daily-reward producers"),
            ONE_VALUE(243, TGameActionCollectPickItemsDailyReward, getItems,
                      std::vector<TDailyRewardPickedObject>(3, TDailyRewardPickedObject{quint16(V1), 2})),
            ROW(246, TGameActionOpenCyclopedia, Simple, (4, FIELD, V1),
                {
                    EXPECT_EQ(a.getTab(), 4);
                    EXPECT_EQ(a.getCoordinate(), FIELD);
                    EXPECT_EQ(a.getValue(), V1);
                    EXPECT_TRUE(std::isnan(a.getZoom()));
                }),
            plain(247, "character-info dialog"), ONE_VALUE(248, TGameActionOpenTournamentDialog, getPage, V1),
            ROW(249, TGameActionOpenTournamentTicketConfigurationDialog, Simple, (V1, V2),
                EXPECT_EQ(a.getServerType(), V1);
                EXPECT_EQ(a.isConfigure(), V2 != 0)),
            ONE_VALUE(250, TGameActionTournamentTicketPurchaseStateChanged, getState, -5),
            ONE_VALUE(251, TGameActionChangeTrackedQuestflags, getQuestIds, std::vector<quint16>(2, 0x8001)),
            plain(252, "hunting-session analyser widget"), plain(253, "OpenManageLootContainer"),
            plain(254, "stash dialog"),
            ROW(255, TGameActionSelectLootContainer, SimpleFamily, (-3, OBJECT, LOCATION),
                {
                    EXPECT_EQ(a.getContainerId(), -3);
                    EXPECT_EQ(a.getId(), quint32(-3));
                    EXPECT_EQ(a.getObject(), OBJECT);
                    EXPECT_EQ(a.getLocation(), LOCATION);
                }),
            ROW(256, TGameActionClearLootContainer, SimpleFamily, (11), EXPECT_EQ(a.getContainerId(), 11);
                EXPECT_EQ(a.getId(), 11u)),
            ROW(257, TGameActionOpenLootContainer, SimpleFamily, (12), EXPECT_EQ(a.getContainerId(), 12);
                EXPECT_EQ(a.getId(), 12u)),
            ONE_VALUE(258, TGameActionSetLootContainerFallback, getEnabled, V1),
            ROW(259, TGameActionToggleBlackWhitelistStatus, SimpleFamily, (259, V1),
                EXPECT_EQ(a.getObjectTypeId(), V1)),
            ROW(260, TGameActionToggleBlackWhitelistStatus, SimpleFamily, (260, V1),
                EXPECT_EQ(a.getObjectTypeId(), V1)),
            plain(261, "ToggleExiaAllowAll"),
            ROW(262, TGameActionUpdateExivaOptions, Simple,
                (marok::exivaoptions::TExivaOptionsSettings{true, false, true, false, false, true},
                 marok::exivaoptions::TExivaOptionsWhitelists{{TEXT, TEXT2}, {TEXT3}}),
                {
                    EXPECT_EQ(a.getSettings(),
                              (marok::exivaoptions::TExivaOptionsSettings{true, false, true, false, false, true}));
                    EXPECT_EQ(a.getWhitelists().characterWhitelist, (std::set<QString>{TEXT, TEXT2}));
                    EXPECT_EQ(a.getWhitelists().guildWhitelist, std::set<QString>{TEXT3});
                }),
            plain(263, "exiva-options producers and handler"),
            ROW(264, TGameActionVip, Family, (TEXT, 264), EXPECT_EQ(a.getName(), TEXT)),
            ROW(265, TGameActionVip, Family, (TEXT, 265), EXPECT_EQ(a.getName(), TEXT)),
            NO_PAYLOAD(266, TGameActionTakeManualScreenshot, Simple),
            ONE_VALUE(267, TGameActionTakeAutomaticScreenshot, getKind, V1),
            ROW(268, TGameActionStashStowType, Simple, (LOCATION, OBJECT), checkLocationObject(a)),
            ROW(269, TGameActionStashStowContainerContent, Simple, (LOCATION, OBJECT), checkLocationObject(a);
                EXPECT_EQ(a.getValue(), 0u)),
            ROW(270, TGameActionStashStowStack, Simple, (LOCATION, OBJECT, quint8(0xFE)), checkLocationObject(a);
                EXPECT_EQ(a.getCount(), 0xFE)),
            ONE_CONTEXT(271, TGameActionStashOpenStowStackDialog),
            ROW(272, TGameActionStashRetrieve, Simple, (V1, V2, V3), EXPECT_EQ(a.getObjectTypeId(), V1);
                EXPECT_EQ(a.getCount(), V2); EXPECT_EQ(a.getSource(), V3)),
            ONE_CONTEXT(273, TGameActionStashOpenRetrieveDialog),
            ROW(274, TGameActionDepotSearchRetrieve, Simple, (V1, V2), EXPECT_EQ(a.getObjectTypeId(), V1);
                EXPECT_EQ(a.getTier(), V2)),
            ONE_VALUE(275, TGameActionMarketBrowse, getObjectTypeId, V1),
            ROW(276, TGameActionRemoveSpriteIdentifierFromCache, Simple, (std::make_unique<TTestSpriteIdentifier>(276)),
                EXPECT_TRUE(identifies(a.getSpriteIdentifier(), 276))),
            ROW(277, TGameActionResolveSprite, Simple, (std::make_unique<TTestSpriteIdentifier>(277)),
                EXPECT_TRUE(identifies(a.getSpriteIdentifier(), 277))),
            ROW(278, TGameActionSpriteResolved, Simple, (std::make_unique<TTestSpriteIdentifier>(278), nullptr),
                EXPECT_TRUE(identifies(a.getSpriteIdentifier(), 278));
                EXPECT_EQ(a.getSprite(), nullptr)),
            ROW(279, TGameActionCyclopediaMapSelectionItem, Simple, (TCyclopediaMapSelection{FIELD, V1, V2}),
                EXPECT_EQ(a.getSelection().coordinate, FIELD);
                EXPECT_EQ(a.getSelection().kind, V1); EXPECT_EQ(a.getSelection().id, V2)),
            ONE_VALUE(280, TGameActionRequestTransactionDetailsFromServer, getTransactionId, V1),
            plain(281, "session-dump game session"), ONE_VALUE(282, TGameActionOpenSocialDialog, getTab, 6),
            ONE_VALUE(283, TGameActionFriendsDialogSearchAccount, getText, TEXT),
            ONE_VALUE(284, TGameActionHighlightTournamentButton, getHighlight, V1),
            NO_PAYLOAD(285, TGameActionOpenHighscoresDialog, Simple),
            NO_PAYLOAD(286, TGameActionOpenTradeCharacterDialog, Simple),
            ROW(287, TGameActionSaveTextToFile, Simple, (TEXT, TEXT2), EXPECT_EQ(a.getText(), TEXT);
                EXPECT_EQ(a.getFileName(), TEXT2)),
            ROW(288, TGameActionSaveJsonDocumentToFile, Simple, (QJsonDocument(QJsonObject{{"k", 1}}), TEXT2),
                EXPECT_EQ(a.getDocument(), QJsonDocument(QJsonObject{{"k", 1}}));
                EXPECT_EQ(a.getFileName(), TEXT2)),
            plain(289, "OpenExaltationForgeDialog"), plain(290, "exaltation-forge producers"),
            plain(291, "exaltation-forge producers"), plain(292, "exaltation-forge producers"),
            ROW(293, TGameActionExaltationForgeFusion, Simple, (0x8001, 0xFE, 0x7002, true, false),
                {
                    EXPECT_EQ(a.getObjectTypeId(), 0x8001);
                    EXPECT_EQ(a.getTier(), 0xFE);
                    EXPECT_EQ(a.getResourceObjectTypeId(), 0x7002);
                    EXPECT_TRUE(a.getIncreaseSuccessChance());
                    EXPECT_FALSE(a.getImproveTierLoss());
                }),
            ROW(294, TGameActionExaltationForgeTransfer, Simple, (0x8001, 0xFE, 0x7002),
                {
                    EXPECT_EQ(a.getSourceObjectTypeId(), 0x8001);
                    EXPECT_EQ(a.getSourceTier(), 0xFE);
                    EXPECT_EQ(a.getTargetObjectTypeId(), 0x7002);
                }),
            plain(295, "exaltation-forge producers"), plain(296, "exaltation-forge producers"),
            plain(297, "exaltation-forge producers"),
            ROW(298, TGameActionShowExaltationResultDialog, Simple,
                (marok::exaltation::TExaltationResultInfo{true, false, 0x8001, 9, 0x7002, 10, 8, 0xFFFF, 3, 1}),
                {
                    EXPECT_TRUE(a.getResult().isFusion);
                    EXPECT_FALSE(a.getResult().wasSuccessful);
                    EXPECT_EQ(a.getResult().inputObjectTypeId, 0x8001);
                    EXPECT_EQ(a.getResult().resultObjectUpgradeTier, 10);
                    EXPECT_EQ(a.getResult().fusionBonus, 8);
                    EXPECT_EQ(a.getResult().coreCount, 0xFFFF);
                    EXPECT_EQ(a.getResult().bonusObjectUpgradeTier, 1);
                }),
            ROW(299, TGameActionShowMessageDialog, Family, (299, TEXT), EXPECT_EQ(a.getText(), TEXT)),
            ROW(300, TGameActionSetBossConfiguration, Constant, (TBossConfiguration{V1, FIELD, 2, 0x7002, 3, true, false}),
                {
                    EXPECT_EQ(a.getConfiguration().bossId, V1);
                    EXPECT_EQ(a.getConfiguration().coordinate, FIELD);
                    EXPECT_EQ(a.getConfiguration().stackPosition, 2);
                    EXPECT_EQ(a.getConfiguration().objectTypeId, 0x7002);
                    EXPECT_EQ(a.getConfiguration().lookDirection, 3);
                    EXPECT_TRUE(a.getConfiguration().showSocket);
                    EXPECT_FALSE(a.getConfiguration().showOutfit);
                }),
            plain(302, "sound controller, whose trigger carries the sound data"),
            plain(303, "ToggleSound"), LOCATION_OBJECT(304, TGameActionGatherAll),
            ROW(305, TGameActionOpenOrUpdateSkillWheelDialog, Simple, (skillWheelDialogData()),
                EXPECT_EQ(a.getDialogData().openMode, 2);
                EXPECT_EQ(a.getDialogData().vocation, 4); EXPECT_EQ(a.getDialogData().creatureId, V1);
                EXPECT_EQ(a.getDialogData().totalPoints, V3);
                EXPECT_EQ(a.getDialogData().tilePoints, distinctSkillWheelTilePoints())),
            plain(306, "served by the skill-wheel dialog"), plain(307, "served by the skill-wheel dialog"),
            ROW(308, TGameActionCreature, Family, (308, V1), EXPECT_EQ(a.getCreatureId(), V1)),
            plain(309, "OpenOwnSkillWheel"),
            ROW(310, TGameActionSaveSkillWheel, Simple, (distinctSkillWheelTilePoints()),
                EXPECT_EQ(a.getTilePoints(), distinctSkillWheelTilePoints())),
    };
    // These ids share one class and one payload. The class also has rows for 10 and 308 above,
    // which use V1 and check getCreatureId(); together they make it a family in the sense of the
    // carrier test below.
    for (int id : {33, 34, 35, 36, 37, 38})
        result.push_back(makeRow<TGameActionCreature>(
            id, "TGameActionCreature", ECarrier::Family,
            [](int actionId) { return std::shared_ptr<IGameAction>(new TGameActionCreature(actionId, V2)); },
            [](const IGameAction& action) {
                // V2 here and V1 in the rows above mean that the getter must return what was
                // passed in and cannot get by with one fixed answer.
                checkAs<TGameActionCreature>(action, [](const TGameActionCreature& a) { EXPECT_EQ(a.getId(), V2); });
            }));
    // Two runs of ids, 13 to 17 and 109 to 113, with the same class and arguments. The lambda has
    // no captures, so the loop variable reaches the action only when the test calls
    // row.make(row.id).
    for (int id : {13, 14, 15, 16, 17, 109, 110, 111, 112, 113})
        result.push_back(makeRow<TGameActionCreatureWithName>(
            id, "TGameActionCreatureWithName", ECarrier::Family,
            [](int actionId) {
                // The arguments are the id, the creature id, a signed value and the name. The
                // negative -9 shows whether the value stays signed on its way through.
                return std::shared_ptr<IGameAction>(new TGameActionCreatureWithName(actionId, V1, -9, TEXT));
            },
            [](const IGameAction& action) {
                checkAs<TGameActionCreatureWithName>(action, [](const TGameActionCreatureWithName& a) {
                    // Both getters must give the creature id. getId() is also available on the
                    // base class TGameActionCreature, so code that holds only the base pointer
                    // reads the same number.
                    EXPECT_EQ(a.getId(), V1);
                    EXPECT_EQ(a.getCreatureId(), V1);
                    EXPECT_EQ(a.getValue(), -9);
                    EXPECT_EQ(a.getName(), TEXT);
                });
            }));
    // 44 and 46 are absent because they have rows of their own above, with the classes
    // TGameActionOpenMessageToChatChannel and TGameActionCloseCurrentChatChannel.
    for (int id : {43, 45, 47, 48, 49, 50, 51, 52, 53, 54})
        result.push_back(makeRow<TGameActionChatChannel>(
            id, "TGameActionChatChannel", ECarrier::Family,
            [](int actionId) {
                // The identifier is created inside the lambda, and nothing outside keeps a pointer
                // to it. The check therefore cannot compare addresses and looks at the type number
                // of the channel instead.
                return std::shared_ptr<IGameAction>(
                    new TGameActionChatChannel(actionId, std::make_shared<marok::chat::TLootChannelIdentifier>()));
            },
            [](const IGameAction& action) {
                // 6 is the type that the loot channel identifier created above has to report.
                // getChannel() is used without a null check, so an action that dropped its channel
                // would crash here and not merely fail.
                checkAs<TGameActionChatChannel>(
                    action, [](const TGameActionChatChannel& a) { EXPECT_EQ(a.getChannel()->getType(), 6); });
            }));
    // This family carries a plain number for the channel in place of an identifier object. Its ids
    // are scattered, which is why they are listed and not counted through.
    for (int id : {56, 57, 83, 84})
        result.push_back(makeRow<TGameActionVisibleChatChannel>(
            id, "TGameActionVisibleChatChannel", ECarrier::Family,
            [](int actionId) { return std::shared_ptr<IGameAction>(new TGameActionVisibleChatChannel(actionId, V3)); },
            [](const IGameAction& action) {
                // V3 has to come back in full; a 16-bit field would return 772.
                checkAs<TGameActionVisibleChatChannel>(
                    action, [](const TGameActionVisibleChatChannel& a) { EXPECT_EQ(a.getVisibleChannelId(), V3); });
            }));
    // Both ends are included, which makes seven ids. The id is all that distinguishes these
    // actions, and the SimpleFamily carrier means that they must derive from TGameActionSimple
    // while the class answers more than one id.
    for (int id = 132; id <= 138; ++id)
        result.push_back(makeRow<TGameActionSortFilterVipList>(
            id, "TGameActionSortFilterVipList", ECarrier::SimpleFamily,
            [](int actionId) { return std::shared_ptr<IGameAction>(new TGameActionSortFilterVipList(actionId)); },
            [](const IGameAction& action) {
                // Nothing to compare, but checkAs still asserts that the action is of this class.
                checkAs<TGameActionSortFilterVipList>(action, [](const TGameActionSortFilterVipList&) {});
            }));
    return result;
}

// Every id of the table, as the table lists them.
std::set<int> tableIds()
{
    // A second listing, deliberately not derived from rows(): if it were, an id forgotten in the
    // table would be missing on both sides and the comparison would still pass.
    std::set<int> ids;
    // Each pair holds the first and the last id of a run, both included: {68, 70} stands for 68,
    // 69 and 70. A new id next to a run is added by widening its pair.
    const std::vector<std::pair<int, int>> ranges{{1, 17},    {20, 66},   {68, 70},   {72, 75},   {77, 87},
                                                  {89, 117},  {119, 120}, {122, 165}, {167, 210}, {214, 234},
                                                  {236, 238}, {240, 243}, {246, 300}, {302, 310}};
    for (const auto& [first, last] : ranges) {
        for (int id = first; id <= last; ++id)
            ids.insert(id);
    }
    // Ids that must stay without a class. They lie between the ranges above, and erasing an absent
    // value does nothing, so this list takes effect once a range is widened across one of them,
    // for example {68, 75} across 71.
    for (int gap : {18, 19, 67, 71, 76, 88, 118, 121, 166, 211, 212, 213, 235, 239, 244, 245, 301})
        ids.erase(gap);
    return ids;
}

// The fixture has no state. Each row becomes a test of its own, so a broken class is reported
// under its own name and does not hide the others.
class GameActionTable : public ::testing::TestWithParam<TRow>
{
};

// Makes the action of one row and looks at it only through IGameAction, as a handler would: first
// the id, then the class, the carrier and the focus flag, and last the payload. Apart from the
// null check these are all expectations, so one run shows everything that is wrong with a row.
TEST_P(GameActionTable, ClassIdCarrierFocusFlagAndPayload)
{
    const TRow& row = GetParam();
    // Passing the row's own id is what gives the shared make functions of the loops and of plain()
    // the right number.
    const std::shared_ptr<IGameAction> pAction = row.make(row.id);
    // Everything below dereferences the action, so the test has to stop here on null.
    ASSERT_NE(pAction, nullptr);
    EXPECT_EQ(pAction->getType(), row.id);
    EXPECT_TRUE(row.isExactClass(*pAction));
    // True for TGameActionSimple itself and for anything derived from it. Simple and SimpleFamily
    // therefore look alike at this point; what separates them is tested by
    // OnlyFamiliesAndThePlainSimpleActionAnswerSeveralIds.
    const bool simple = dynamic_cast<const TGameActionSimple*>(pAction.get()) != nullptr;
    // The equality works both ways: a Constant or Family row whose class derives from the simple
    // action fails just as a Simple row that does not.
    EXPECT_EQ(simple, row.carrier == ECarrier::Simple || row.carrier == ECarrier::SimpleFamily);
    // Only 266, TGameActionTakeManualScreenshot, may answer true. Every other row must answer
    // false, so letting another action run while the keyboard focus is taken means changing this
    // line too.
    EXPECT_EQ(pAction->isAllowedWhileKeyboardFocusTaken(), row.id == 266);
    // checkAs repeats the class test before it reads any field, so an action of the wrong class
    // gives one more failure here and its members are not touched.
    row.checkPayload(*pAction);
}

// The parameters come straight from rows(), so a new row is tested without further registration.
// This also means that rows() runs outside any test body, in addition to the calls in the coverage
// tests.
INSTANTIATE_TEST_SUITE_P(Ids, GameActionTable, ::testing::ValuesIn(rows()), marok::test::TCaseNameMember());

// Compares the ids that have a row with the separate list in tableIds(). Equality of the sets
// covers both directions: an id without a row and a row for an unlisted id both fail, and the
// printed sets show which one it is.
TEST(GameActionTableCoverage, EveryIdOfTheTableHasAClassAndNoOtherIdHasOne)
{
    // A set, because 152 has two rows and must still count once.
    std::set<int> covered;
    for (const TRow& row : rows())
        covered.insert(row.id);
    EXPECT_EQ(covered, tableIds());
}

// Groups the rows by class and then looks at the classes with two or more ids. A class with a
// constant or a single simple id must not turn up under a second one, since its objects could not
// all report the right number.
TEST(GameActionTableCoverage, OnlyFamiliesAndThePlainSimpleActionAnswerSeveralIds)
{
    std::map<std::type_index, std::set<int>> idsByClass;
    std::map<std::type_index, ECarrier> carrierByClass;
    for (const TRow& row : rows()) {
        idsByClass[row.type].insert(row.id);
        // Later rows of a class overwrite earlier ones. That loses nothing as long as all rows of
        // a class name the same carrier, which a new row for an existing class has to respect.
        carrierByClass[row.type] = row.carrier;
    }
    for (const auto& [type, ids] : idsByClass) {
        // A class with one id passes whatever its carrier. The plain simple action is exempt
        // because it takes its id as an argument and serves every id entered through plain(). Two
        // rows with the same class and id count as one, as the ids are in a set.
        if (ids.size() < 2 || type == std::type_index(typeid(TGameActionSimple)))
            continue;
        // at() always finds the entry, because both maps were filled with the same keys in the
        // loop above.
        const ECarrier carrier = carrierByClass.at(type);
        // TGameActionReportCharacter, for example, has the ids 149, 150 and 152 and passes as a
        // Family. Were its rows marked Constant, it would fail here.
        EXPECT_TRUE(carrier == ECarrier::Family || carrier == ECarrier::SimpleFamily) << type.name();
    }
}

TEST(GameActionTableCoverage, PlainSimpleIdsNameTheirHotkeyActionOrProducer)
{
    int plainRows = 0;
    for (const TRow& row : rows()) {
        // Matches the class named in the row exactly. Classes derived from TGameActionSimple have
        // a type of their own and are skipped, since their name already says what the id is for.
        if (row.type != std::type_index(typeid(TGameActionSimple)))
            continue;
        ++plainRows;
        // Compares the characters, not the pointers. A simple row made directly with makeRow still
        // has the empty default and fails, with its id in the message.
        EXPECT_STRNE(row.use, "") << row.id;
    }
    // Without this the test would pass with nothing checked if no row matched the filter.
    EXPECT_GT(plainRows, 0);
}

TEST(GameActionTableCoverage, UseWithTakesItsTargetOnce)
{
    // Starts with null for both targets, which the row for id 4 checks.
    TGameActionUseWith useWith(LOCATION, OBJECT);
    // The target arrives after construction, when the source is already in place. OBJECT serves as
    // the object on both sides, so the two locations, LOCATION and OTHER, are what show that
    // source and target are kept apart.
    useWith.setTarget(OTHER, OBJECT);
    EXPECT_EQ(useWith.getSourceLocation(), LOCATION);
    EXPECT_EQ(useWith.getTargetLocation(), OTHER);
    EXPECT_EQ(useWith.getTargetObject(), OBJECT);
}

// Reads each derived action through a pointer to its base class, as code does that handles a whole
// family, and expects the answer of the derived class.
TEST(GameActionTableCoverage, SubclassesOverrideTheIdOfTheirBase)
{
    // The base class has id 3 in the table, so 27 can come only from the override in the subclass.
    const std::shared_ptr<TGameActionUse> pOpen = std::make_shared<TGameActionOpenInNewWindow>(LOCATION, OBJECT);
    EXPECT_EQ(pOpen->getType(), 27);
    // No id is passed: the constructor of this family member supplies 124 itself, whereas
    // TGameActionVip takes the id as an argument in the rows for 264 and 265.
    const std::shared_ptr<TGameActionVip> pVip = std::make_shared<TGameActionRemoveVip>(TEXT);
    EXPECT_EQ(pVip->getType(), 124);
    // The creature id must reach the base class part of the object. The value 0 plays no role
    // here; the row loop for this class covers it with -9.
    const std::shared_ptr<TGameActionCreature> pNamed = std::make_shared<TGameActionCreatureWithName>(15, V1, 0, TEXT);
    EXPECT_EQ(pNamed->getId(), V1);
}

// Covers the constructors that take the author, which the table rows for 202 and 203 do not use.
// The id must be the same whichever constructor made the action.
TEST(GameActionTableCoverage, SentChatTextsCarryTheOwnNameAndLevelForTheirLocalLine)
{
    // The level 0x8001 is 32769, one step beyond what a signed 16-bit number can represent plus
    // one, so a signed field would return a negative level.
    const TOwnChatAuthor author{TEXT3, 0x8001};
    // Here the last argument comes back from getKind(), while the five-argument form in the table
    // is read through getMessageMode(). The own name uses TEXT3 and the recipient TEXT2, so mixing
    // up the two people fails.
    const TGameActionSendChatMessageWithRecipient toPlayer(TEXT, TEXT2, author, V1);
    EXPECT_EQ(toPlayer.getType(), 202);
    EXPECT_EQ(toPlayer.getText(), TEXT);
    EXPECT_EQ(toPlayer.getRecipient(), TEXT2);
    EXPECT_EQ(toPlayer.getOwnName(), TEXT3);
    EXPECT_EQ(toPlayer.getOwnLevel(), 0x8001);
    EXPECT_EQ(toPlayer.getKind(), V1);
    // Takes no recipient name, unlike the action for a player above; text and author must come
    // back unchanged.
    const TGameActionSendChatMessageToNpc toNpc(TEXT, author);
    EXPECT_EQ(toNpc.getType(), 203);
    EXPECT_EQ(toNpc.getText(), TEXT);
    EXPECT_EQ(toNpc.getOwnName(), TEXT3);
    EXPECT_EQ(toNpc.getOwnLevel(), 0x8001);
    // The fourth argument is left out, and the action must then not count as sent by a gamemaster.
    // The table row for id 201 covers the opposite case by passing true.
    const TGameActionSendChatMessageWithChannelID inChannel(TEXT, 7, 0);
    EXPECT_FALSE(inChannel.isGamemaster());
}

}  // namespace
