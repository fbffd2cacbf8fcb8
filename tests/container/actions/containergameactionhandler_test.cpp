// The container game-action handler: the player's moves, equips, stash and depot-search actions
// as the bytes the real client translator writes, and the tutorial markers of slots.
#include "appearances/appearancesmanager.h"
#include "appearances/objectappearanceinstance.h"
#include "appearances/patternobjectappearanceinstance.h"
#include "appearances/specialappearances.h"
#include "clientmessagebytes.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "container/container.h"
#include "container/containergameactionhandler.h"
#include "container/containerstorage.h"
#include "container/inventorycontainer.h"
#include "container/objectappearanceinstanceinfostorage.h"
#include "gameactions/objectactions.h"
#include "gameactions/stashactions.h"
#include "gameactions/tutorialactions.h"
#include "objecttypetable.h"
#include "protocol/gameactioncontexthelper.h"
#include "protocol/protocolmessagequeue.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

namespace {

using namespace marok::gameactions;
using marok::appearances::TAppearanceType;
using marok::appearances::TObjectAppearanceInstance;
using marok::appearances::TObjectAppearanceInstanceTypeID;
using marok::container::TContainer;
using marok::container::TContainerGameActionHandler;
using marok::container::TContainerStorage;
using marok::container::TObjectAppearanceInstanceInfoStorage;

// UNKNOWN_TYPE is the one id here that TTypeTable does not register. It stands for a type the
// handler cannot look up, which a plain move tolerates and a smart equip answers with an
// exception.
constexpr quint16 SUPPLY_STASH = 28750;
constexpr quint16 BACKPACK = 2854;
constexpr quint16 SWORD = 3264;
constexpr quint16 RING = 3051;
constexpr quint16 RING_WORN = 3088;
constexpr quint16 POTION_FLASK = 2874;
constexpr quint16 UNKNOWN_TYPE = 9999;

// Gives the handler the types it looks up while deciding. The flags set here drive the branches
// under test, so changing one changes which tests ask, send or pick another form.
class TTypeTable : public marok::test::container::TObjectTypeTable
{
public:
    TTypeTable()
    {
        add(SUPPLY_STASH);
        // The container flag makes a backpack moved onto the supply stash raise the question.
        // SWORD lacks it, so the same move with a sword goes straight out.
        add(BACKPACK).m_container = true;
        add(SWORD);
        // The two ring forms name each other as counterpart, so a smart equip asked for RING can
        // find RING_WORN through this link. Without it the handler would have no alternative form
        // to fall back on.
        add(RING).m_expiryCounterpartID = RING_WORN;
        add(RING_WORN).m_expiryCounterpartID = RING;
        add(POTION_FLASK).m_liquidContainer = true;
    }
};

// Makes an instance with a default map coordinate and default animation info. That is enough here,
// since the tests look at an object's type and slot and not at where it is drawn.
std::shared_ptr<TObjectAppearanceInstance> objectOf(const TAppearanceType& type)
{
    return std::make_shared<marok::appearances::TPatternObjectAppearanceInstance>(
        type, marok::worldmap::TWorldMapCoordinate(), marok::appearances::TAnimationInfo{});
}

// Little-endian wire bytes, written the way the message comments spell them.
class TWire
{
public:
    // The opcode becomes the first byte, so a chain of calls spells a whole message in wire order.
    explicit TWire(int opcode) { u8(opcode); }
    TWire& u8(int value)
    {
        // The mask keeps the low eight bits, which lets u16 pass its shifted value without masking
        // it first.
        m_bytes.append(static_cast<char>(value & 0xFF));
        return *this;
    }
    // The low byte goes first: SWORD, 3264 or 0x0CC0, is written as C0 0C.
    TWire& u16(int value) { return u8(value).u8(value >> 8); }
    // The low half goes first, so 70000, or 0x00011170, is written as 70 11 01 00. The parameter
    // is unsigned, so the right shift brings in zeros even when the top bit is set.
    TWire& u32(quint32 value) { return u16(static_cast<int>(value & 0xFFFF)).u16(static_cast<int>(value >> 16)); }
    // A place that is not on the map starts with 0xFFFF where a map position has its first
    // coordinate. A container adds 64 to its id and puts the slot last: container 2, slot 0 gives
    // FF FF 42 00 00.
    TWire& containerTriple(int containerId, int slot) { return u16(0xFFFF).u16(64 + containerId).u8(slot); }
    // The inventory uses the same five bytes, with the bare position in the middle and zero at the
    // end: position 3 gives FF FF 03 00 00. The missing 64 is what tells it from a container.
    TWire& inventoryTriple(int position) { return u16(0xFFFF).u16(position).u8(0); }
    // The implicit conversion lets a finished chain stand directly in the lists of expected
    // messages.
    operator QByteArray() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// First bytes of the expected messages. The stash opcode is shared by four requests, told apart by
// the byte after it: 0 stows a stack, 1 a container's content, 2 a whole type, and 3 retrieves.
constexpr int OPCODE_STASH_ACTION = 40;
constexpr int OPCODE_DEPOT_SEARCH_RETRIEVE = 41;
constexpr int OPCODE_EQUIP_OBJECT = 119;
constexpr int OPCODE_MOVE_OBJECT = 120;
constexpr int OPCODE_OPEN_DEPOT_SEARCH = 146;
constexpr int OPCODE_CLOSE_DEPOT_SEARCH = 147;
constexpr int OPCODE_DEPOT_SEARCH_TYPE = 148;
constexpr int OPCODE_OPEN_PARENT_CONTAINER = 149;

// Names a place without requiring that the container is open. Tests that need the handler to see
// what lies in the slot must call openDepotContainer first.
std::shared_ptr<IGameActionContext> slot(int containerId, int slotIndex)
{
    return std::make_shared<TLocationContainerWithSlotGameActionContext>(quint8(containerId), slotIndex);
}

std::shared_ptr<IGameActionContext> inventory(int position)
{
    return std::make_shared<TLocationInventoryGameActionContext>(position);
}

std::shared_ptr<IGameActionContext> object(quint16 typeId)
{
    return std::make_shared<TObjectApperanceTypeGameActionContext>(typeId);
}

// A fixed field on the map, used as the place that is neither inventory nor container.
std::shared_ptr<IGameActionContext> field()
{
    return std::make_shared<TLocationWorldMapCoordinateContext>(marok::worldmap::TWorldMapCoordinate(32000, 31000, 7));
}

std::shared_ptr<TGameActionMoveObject> move(std::shared_ptr<IGameActionContext> pSource, quint16 typeId,
                                            std::shared_ptr<IGameActionContext> pDestination, int count = 1)
{
    auto pMove = std::make_shared<TGameActionMoveObject>(std::move(pSource), object(typeId), count);
    // The destination is not a constructor argument. It travels as the action's extra context, and
    // a move built without this step would carry no target.
    pMove->setExtra(std::move(pDestination));
    return pMove;
}

// Sets nothing but the type id, leaving kind, liquid and tier at their defaults, as suits objects
// that have none of these.
TObjectAppearanceInstanceTypeID plain(quint16 typeId)
{
    TObjectAppearanceInstanceTypeID identity;
    identity.typeId = typeId;
    return identity;
}

// Wires a real handler to a real message queue. A test prepares options, storages and carried
// counts, passes an action through sentFor and compares the resulting bytes, while actions the
// handler publishes instead of sending, such as confirmation dialogs, collect in m_published. The
// two outputs are separate, so a test that expects a question checks both.
class ContainerGameActions : public ::testing::Test
{
protected:
    ContainerGameActions()
    {
        marok::appearances::TSpecialMeaningAppearanceTypeIDs ids;
        ids.m_supplyStashID = SUPPLY_STASH;
        // The special ids are set through a free function and not on the handler, so they outlive
        // the fixture object. The destructor resets them to keep the stash id from leaking into
        // other tests.
        marok::appearances::setSpecialMeaningAppearanceTypeIDs(ids);
        // Stowing starts without a question, so a test that wants the dialog has to turn the
        // option on itself.
        setAskBeforeStowing(false);

        using Q = marok::protocol::TProtocolMessageQueue;
        using H = TContainerGameActionHandler;
        // These connections are the path from the handler to the queue. A signal left out here
        // would still be emitted, but sentFor would report no message for it.
        QObject::connect(&m_handler, &H::sendMoveObject, &m_queue, &Q::sendMoveObject);
        QObject::connect(&m_handler, &H::sendEquipObject, &m_queue, &Q::sendEquipObject);
        QObject::connect(&m_handler, &H::sendStashAction, &m_queue, &Q::sendStashAction);
        QObject::connect(&m_handler, &H::sendOpenDepotSearch, &m_queue, &Q::sendOpenDepotSearch);
        QObject::connect(&m_handler, &H::sendCloseDepotSearch, &m_queue, &Q::sendCloseDepotSearch);
        QObject::connect(&m_handler, &H::sendDepotSearchType, &m_queue, &Q::sendDepotSearchType);
        QObject::connect(&m_handler, &H::sendOpenParentContainer, &m_queue, &Q::sendOpenParentContainer);
        QObject::connect(&m_handler, &H::sendDepotSearchRetrieve, &m_queue, &Q::sendDepotSearchRetrieve);
        // Published actions are recorded and not handled again, so a dialog stays pending until
        // the test confirms the action and passes it in a second time.
        QObject::connect(&m_handler, &H::publishGameAction, &m_handler,
                         [this](const std::shared_ptr<IGameAction>& pAction) { m_published.push_back(pAction); });
    }

    ~ContainerGameActions() override { marok::appearances::setSpecialMeaningAppearanceTypeIDs({}); }

    void setAskBeforeStowing(bool isAsking)
    {
        m_pOptions->setBoolOption(marok::config::EClientOption::StashAskBeforeStowContainerContent, isAsking);
    }

    // Container 2 holds the supply stash in slot 0 and a sword in slot 1.
    void openDepotContainer()
    {
        // The id 2 must match the slot(2, n) contexts of the tests, and the order of the vector
        // decides the slots.
        m_pStorage->addContainer(std::make_shared<TContainer>(
            2, nullptr, "depot", 8, TContainer::TFlags{}, 2, 0,
            std::vector<TContainer::TObjectPtr>{objectOf(m_types.getAppearanceType(0, SUPPLY_STASH)),
                                                objectOf(m_types.getAppearanceType(0, SWORD))}));
    }

    // The bytes of every client message the handler sends while handling the action.
    std::vector<QByteArray> sentFor(const std::shared_ptr<IGameAction>& pAction)
    {
        // Messages are first collected while the handler runs and then translated, so the result
        // keeps the order of sending. An exception from the handler passes through to the caller,
        // and no list is returned.
        std::vector<QByteArray> bytes;
        for (const auto& pEnvelope :
             marok::test::clientMessagesSentDuring(m_queue, [&] { m_handler.handleGameAction(pAction); }))
            bytes.push_back(marok::test::translatedClientMessage(pEnvelope));
        return bytes;
    }

    // The tests keep their own pointers to everything the handler is given, so they can change
    // options, storages and counts after it is built.
    std::shared_ptr<marok::config::TClientOptions> m_pOptions = std::make_shared<marok::config::TClientOptions>();
    std::shared_ptr<TContainerStorage> m_pStorage = std::make_shared<TContainerStorage>();
    std::shared_ptr<TObjectAppearanceInstanceInfoStorage> m_pCarried =
        std::make_shared<TObjectAppearanceInstanceInfoStorage>();
    std::shared_ptr<TTypeTable> m_pTypes = std::make_shared<TTypeTable>();
    // Bound to the object behind m_pTypes, so it has to be declared after that member.
    const TTypeTable& m_types = *m_pTypes;
    // Members are initialised in the order of declaration, so the options, storages and type table
    // must stay above the handler, which takes them in its constructor.
    TContainerGameActionHandler m_handler{m_pOptions, m_pStorage, m_pCarried,
                                          std::make_shared<marok::protocol::TGameActionContextHelper>(), m_pTypes};
    marok::protocol::TProtocolMessageQueue m_queue;
    // Grows through a whole test and is not cleared between calls to sentFor, so counts and
    // emptiness checks cover all actions handled so far.
    std::vector<std::shared_ptr<IGameAction>> m_published;
};

// ---- moves ----

TEST_F(ContainerGameActions, AContainerMovedOntoTheSupplyStashAsksFirstAndTheConfirmedActionMoves)
{
    // Without the open container the handler could not see that slot 0 of container 2 holds the
    // supply stash.
    openDepotContainer();
    setAskBeforeStowing(true);
    const auto pMove = move(inventory(3), BACKPACK, slot(2, 0));

    // With the question pending nothing may reach the server, or the move would happen before the
    // player answers.
    EXPECT_TRUE(sentFor(pMove).empty());
    ASSERT_EQ(m_published.size(), 1u);
    const auto pDialog = std::dynamic_pointer_cast<TGameActionShowConfirmMoveObjectToStashDialog>(m_published[0]);
    ASSERT_NE(pDialog, nullptr);
    // The dialog must hold the very same action and not a copy, because confirming it means
    // setting the flag on that object and handling it again.
    EXPECT_EQ(pDialog->getAction(), pMove);
    EXPECT_FALSE(pMove->isStashConfirmed());

    // The option is still on, so this flag alone lets the second pass through.
    pMove->setStashConfirmed(true);
    // The place is followed by the type and then by one more byte that repeats the slot or
    // position, here 3. The whole message is 78, FF FF 03 00 00, 26 0B, 03, FF FF 42 00 00, 01.
    const QByteArray expected =
        TWire(OPCODE_MOVE_OBJECT).inventoryTriple(3).u16(BACKPACK).u8(3).containerTriple(2, 0).u8(1);
    EXPECT_EQ(sentFor(pMove), std::vector<QByteArray>{expected});
    // Still the single entry from the first pass, which shows that a confirmed move does not ask
    // again.
    EXPECT_EQ(m_published.size(), 1u);
}

TEST_F(ContainerGameActions, MovesThatAreNotAskedAboutGoOutAtOnceAndCountAsConfirmed)
{
    openDepotContainer();
    struct TCase
    {
        const char* name;
        bool isAsking;
        quint16 movedType;
        int destinationSlot;
    };
    // Each case takes away one condition of the question: the option, the container flag, the
    // stash as target, or a known type. The last shows that a failed type lookup does not hold a
    // move back.
    for (const TCase& testCase :
         {TCase{"option off", false, BACKPACK, 0}, TCase{"not a container", true, SWORD, 0},
          TCase{"not onto the stash", true, BACKPACK, 1}, TCase{"moved type unknown", true, UNKNOWN_TYPE, 0}}) {
        SCOPED_TRACE(testCase.name);
        setAskBeforeStowing(testCase.isAsking);
        const auto pMove = move(inventory(3), testCase.movedType, slot(2, testCase.destinationSlot));
        EXPECT_EQ(sentFor(pMove).size(), 1u);
        EXPECT_TRUE(m_published.empty());
        // The test does not set the flag itself. A move that needed no question reads as confirmed
        // once it has been handled.
        EXPECT_TRUE(pMove->isStashConfirmed());
    }
}

TEST_F(ContainerGameActions, AMoveIsSentOnlyWhenItChangesThePlace)
{
    struct TCase
    {
        const char* name;
        std::shared_ptr<IGameActionContext> pSource;
        std::shared_ptr<IGameActionContext> pDestination;
        bool isSent;
    };
    // No container is opened in this test, so the outcome rests on comparing the two places. Slot
    // 4 of container 1 and slot 4 of container 2 differ by id alone and must count as different. A
    // map field as target is not sent, although the place would change.
    for (const TCase& testCase : {TCase{"onto its own container slot", slot(1, 4), slot(1, 4), false},
                                  TCase{"onto another slot of its container", slot(1, 4), slot(1, 5), true},
                                  TCase{"onto the same slot of another container", slot(1, 4), slot(2, 4), true},
                                  TCase{"onto its own inventory slot", inventory(6), inventory(6), false},
                                  TCase{"onto another inventory slot", inventory(6), inventory(5), true},
                                  TCase{"from the map into a container", field(), slot(1, 0), true},
                                  TCase{"onto a map field", slot(1, 4), field(), false}}) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(sentFor(move(testCase.pSource, SWORD, testCase.pDestination)).size(), testCase.isSent ? 1u : 0u);
    }
}

TEST_F(ContainerGameActions, AMoveCarriesTheCountInOneByte)
{
    // A count above 255 is capped and not cut to its low byte: 1000 is sent as 255, while keeping
    // the low eight bits would give 232.
    const QByteArray expected =
        TWire(OPCODE_MOVE_OBJECT).containerTriple(1, 4).u16(SWORD).u8(4).containerTriple(1, 5).u8(255);
    EXPECT_EQ(sentFor(move(slot(1, 4), SWORD, slot(1, 5), 255)), std::vector<QByteArray>{expected});
    EXPECT_EQ(sentFor(move(slot(1, 4), SWORD, slot(1, 5), 1000)), std::vector<QByteArray>{expected});
}

// ---- equip by type ----

TEST_F(ContainerGameActions, SmartEquipPrefersTheWornThenTheCarriedThenTheAlternativeForm)
{
    struct TCase
    {
        const char* name;
        int wornType;
        int carriedRing;
        int carriedWornRing;
        int options;
        int expectedType;  // 0: nothing is sent
    };
    // Built once and reused, since the cases differ in which instance is worn and not in the
    // instances themselves.
    const auto wornRing = objectOf(m_types.getAppearanceType(0, RING_WORN));
    const auto ring = objectOf(m_types.getAppearanceType(0, RING));
    // A worn form wins over the carried counts, then the requested form if carried, then the
    // counterpart. With RING_WORN on the finger and one of each carried, smart mode sends
    // RING_WORN. Without smart mode the same state sends RING, because the counterpart is not
    // considered.
    for (const TCase& testCase : {
             TCase{"the requested form is worn", RING, 1, 1, TGameActionTryToEquip::SMART_MODE, RING},
             TCase{"the alternative is worn", RING_WORN, 1, 1, TGameActionTryToEquip::SMART_MODE, RING_WORN},
             TCase{"nothing worn, the requested carried", 0, 1, 1, TGameActionTryToEquip::SMART_MODE, RING},
             TCase{"nothing worn, only the alternative carried", 0, 0, 2, TGameActionTryToEquip::SMART_MODE, RING_WORN},
             TCase{"none carried", 0, 0, 0, TGameActionTryToEquip::SMART_MODE, 0},
             TCase{"without smart mode the alternative is not taken", 0, 0, 2, 0, 0},
             TCase{"without smart mode the worn alternative is not taken", RING_WORN, 1, 1, 0, RING},
         }) {
        SCOPED_TRACE(testCase.name);
        // The storage lives through all cases, so a null pointer is stored to empty the position
        // again when nothing is worn. Otherwise the ring of an earlier case would decide.
        m_pStorage->getInventory()->setObject(9,
                                              testCase.wornType == RING            ? ring
                                                  : testCase.wornType == RING_WORN ? wornRing
                                                                                   : nullptr);
        // Both counts are written in each case, zeros included, for the same reason.
        m_pCarried->setInventoryCount(plain(RING), testCase.carriedRing);
        m_pCarried->setInventoryCount(plain(RING_WORN), testCase.carriedWornRing);

        // The request is for RING throughout, so a RING_WORN in the answer can come only from the
        // handler's choice.
        const auto sent = sentFor(std::make_shared<TGameActionTryToEquip>(RING, testCase.options));

        if (testCase.expectedType == 0)
            EXPECT_TRUE(sent.empty());
        else
            EXPECT_EQ(sent, std::vector<QByteArray>{TWire(OPCODE_EQUIP_OBJECT).u16(testCase.expectedType).u8(0)});
    }
}

TEST_F(ContainerGameActions, EquipSendsTheLiquidOfALiquidIdentity)
{
    TObjectAppearanceInstanceTypeID flask = plain(POTION_FLASK);
    // Kind and liquid are part of the identity under which the count is stored. They must agree
    // with the liquid context of the action below for the carried flasks to be found.
    flask.kind = TObjectAppearanceInstanceTypeID::Liquid;
    flask.liquidType = 7;
    m_pCarried->setInventoryCount(flask, 3);

    const auto pEquip = std::make_shared<TGameActionTryToEquip>(
        POTION_FLASK, TGameActionTryToEquip::SMART_MODE,
        std::make_shared<TLiquidObjectApperanceTypeGameActionContext>(POTION_FLASK, quint8(7)));

    // The last byte is the liquid, 7 here, where the rings above send 0.
    EXPECT_EQ(sentFor(pEquip), std::vector<QByteArray>{TWire(OPCODE_EQUIP_OBJECT).u16(POTION_FLASK).u8(7)});
}

TEST_F(ContainerGameActions, SmartEquipOfAnUnknownTypeThrowsTheManagersError)
{
    // The count makes the unknown type look carried, so the exception cannot be put down to an
    // empty inventory. Compare the plain move of the same type, which is sent without an error.
    m_pCarried->setInventoryCount(plain(UNKNOWN_TYPE), 1);
    EXPECT_THROW(m_handler.handleGameAction(
                     std::make_shared<TGameActionTryToEquip>(UNKNOWN_TYPE, TGameActionTryToEquip::SMART_MODE)),
                 std::invalid_argument);
}

// ---- stash ----

TEST_F(ContainerGameActions, StowActionsActOnlyOnInventoryContainerAndDepotSearchPlaces)
{
    struct TCase
    {
        const char* name;
        std::shared_ptr<IGameAction> pAction;
        std::vector<QByteArray> expected;
    };
    // Fixes type and count so that the stack cases differ in their place alone.
    const auto stack = [](std::shared_ptr<IGameActionContext> pLocation) {
        return std::make_shared<TGameActionStashStowStack>(std::move(pLocation), object(SWORD), quint8(5));
    };
    // After the sub-action byte come the place, the type and one byte repeating the slot or
    // position; a stack adds its count. The stack in container 1, slot 4 gives 28 00, FF FF 41 00
    // 04, C0 0C, 04, 05. The depot search's inbox uses 33 as its middle value and 0 as the
    // repeated byte. Map places expect an empty list, so nothing is sent and nothing thrown.
    for (const TCase& testCase : {
             TCase{"a stack from a container slot",
                   stack(slot(1, 4)),
                   {TWire(OPCODE_STASH_ACTION).u8(0).containerTriple(1, 4).u16(SWORD).u8(4).u8(5)}},
             TCase{"a stack from the inventory",
                   stack(inventory(6)),
                   {TWire(OPCODE_STASH_ACTION).u8(0).inventoryTriple(6).u16(SWORD).u8(6).u8(5)}},
             TCase{"a stack from the depot search's inbox",
                   stack(std::make_shared<TLocationDepotSearchInboxItemGameActionContext>(3)),
                   {TWire(OPCODE_STASH_ACTION).u8(0).u16(0xFFFF).u16(33).u8(3).u16(SWORD).u8(0).u8(5)}},
             TCase{"a stack from the map", stack(field()), {}},
             TCase{"all of a type",
                   std::make_shared<TGameActionStashStowType>(slot(1, 4), object(SWORD)),
                   {TWire(OPCODE_STASH_ACTION).u8(2).containerTriple(1, 4).u16(SWORD).u8(4)}},
             TCase{
                 "all of a type from the map", std::make_shared<TGameActionStashStowType>(field(), object(SWORD)), {}},
             TCase{"a container's content",
                   std::make_shared<TGameActionStashStowContainerContent>(slot(1, 4), object(BACKPACK)),
                   {TWire(OPCODE_STASH_ACTION).u8(1).containerTriple(1, 4).u16(BACKPACK).u8(4)}},
         }) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(sentFor(testCase.pAction), testCase.expected);
    }
}

TEST_F(ContainerGameActions, StowingAContainersContentAsksFirstWhileTheOptionIsOn)
{
    setAskBeforeStowing(true);
    // Nothing is opened in the storage here: for this action the option alone raises the question,
    // whatever the place holds.
    const auto pStow = std::make_shared<TGameActionStashStowContainerContent>(inventory(3), object(BACKPACK));

    EXPECT_TRUE(sentFor(pStow).empty());
    ASSERT_EQ(m_published.size(), 1u);
    const auto pDialog = std::dynamic_pointer_cast<TGameActionShowConfirmMoveObjectToStashDialog>(m_published[0]);
    ASSERT_NE(pDialog, nullptr);
    EXPECT_EQ(pDialog->getAction(), pStow);

    // Stowing has its own confirmation flag, separate from the one on moves, although both actions
    // go through the same dialog type.
    pStow->setConfirmed(true);
    EXPECT_EQ(sentFor(pStow).size(), 1u);
}

TEST_F(ContainerGameActions, RetrieveSendsTheTypeTheCountAndTheSource)
{
    // The count takes four bytes, and 70000 proves it, since it would not fit in two. The source
    // follows as a single byte, with 0 and 1 as the accepted values in these calls.
    EXPECT_EQ(sentFor(std::make_shared<TGameActionStashRetrieve>(SWORD, 70000u, 1u)),
              std::vector<QByteArray>{TWire(OPCODE_STASH_ACTION).u8(3).u16(SWORD).u32(70000).u8(1)});
    EXPECT_EQ(sentFor(std::make_shared<TGameActionStashRetrieve>(SWORD, 2u, 0u)),
              std::vector<QByteArray>{TWire(OPCODE_STASH_ACTION).u8(3).u16(SWORD).u32(2).u8(0)});
}

// Source 2 is refused while the message is being built. The error text carries the offending
// number, so a change of wording there breaks this test.
TEST_F(ContainerGameActions, ARetrieveSourceOutsideTheProtocolThrowsAndSendsNothing)
{
    std::vector<QByteArray> sent;
    try {
        sent = sentFor(std::make_shared<TGameActionStashRetrieve>(SWORD, 2u, 2u));
        // Reached when nothing was thrown. It ends the test at once.
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "EStashRetrieveSource 2 couldn't be converted");
    }
    EXPECT_TRUE(sent.empty());
}

// ---- depot search and parent container ----

TEST_F(ContainerGameActions, DepotSearchRequestsCarryTheTierOnlyWhenThereIsOne)
{
    struct TCase
    {
        const char* name;
        std::shared_ptr<IGameAction> pAction;
        QByteArray expected;
    };
    // An absent tier leaves its byte out and is not sent as zero, so the length differs: a search
    // is 94 C0 0C without a tier and 94 C0 0C 02 with tier 2. In a retrieve the source comes after
    // the optional tier, giving 29 C0 0C 01 or 29 C0 0C 03 02. Opening and closing are simple
    // actions known by the ids 30 and 31.
    for (const TCase& testCase : {
             TCase{"open", std::make_shared<TGameActionSimple>(30), TWire(OPCODE_OPEN_DEPOT_SEARCH)},
             TCase{"close", std::make_shared<TGameActionSimple>(31), TWire(OPCODE_CLOSE_DEPOT_SEARCH)},
             TCase{"search a type", std::make_shared<TGameActionRequestSearchTypeInDepot>(SWORD),
                   TWire(OPCODE_DEPOT_SEARCH_TYPE).u16(SWORD)},
             TCase{"search a tier", std::make_shared<TGameActionRequestSearchTypeInDepot>(SWORD, quint8(2)),
                   TWire(OPCODE_DEPOT_SEARCH_TYPE).u16(SWORD).u8(2)},
             TCase{"retrieve from the depot", std::make_shared<TGameActionDepotSearchRetrieve>(SWORD, std::nullopt, 1),
                   TWire(OPCODE_DEPOT_SEARCH_RETRIEVE).u16(SWORD).u8(1)},
             TCase{"retrieve a tier from the inbox",
                   std::make_shared<TGameActionDepotSearchRetrieve>(SWORD, quint8(3), 2),
                   TWire(OPCODE_DEPOT_SEARCH_RETRIEVE).u16(SWORD).u8(3).u8(2)},
             TCase{"open the parent", std::make_shared<TGameActionOpenParentContainer>(slot(4, 254)),
                   TWire(OPCODE_OPEN_PARENT_CONTAINER).containerTriple(4, 254)},
         }) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(sentFor(testCase.pAction), std::vector<QByteArray>{testCase.expected});
    }
}

// Depot retrieves accept the sources 1 and 2 above. The value 3 ends in the same exception type as
// a bad stash source, but with a general text.
TEST_F(ContainerGameActions, ADepotRetrieveSourceOutsideTheTableThrows)
{
    try {
        m_handler.handleGameAction(std::make_shared<TGameActionDepotSearchRetrieve>(SWORD, std::nullopt, 3));
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "unhandled enum value");
    }
}

TEST_F(ContainerGameActions, ActionsOfOtherTypesOrAnEmptyPointerAreIgnored)
{
    EXPECT_TRUE(sentFor(nullptr).empty());
    // Carrying the type id of an equip is not enough. The object is a simple action without the
    // data an equip needs, so it must be ignored and not treated as one.
    EXPECT_TRUE(sentFor(std::make_shared<TGameActionSimple>(TGameActionTryToEquip::TYPE_ID)).empty());
    EXPECT_TRUE(sentFor(std::make_shared<TGameActionUse>(slot(1, 1), object(SWORD))).empty());
    EXPECT_TRUE(m_published.empty());
}

// ---- tutorial markers ----

TEST_F(ContainerGameActions, TutorialMarkersLandOnInventoryAndContainerSlotsOnly)
{
    openDepotContainer();
    // Watching starts after the container is added, so opening it is not counted.
    QSignalSpy updated(m_pStorage.get(), &TContainerStorage::containerUpdated);
    const auto marker = [](std::shared_ptr<IGameActionContext> pLocation, quint32 markerId) {
        return std::make_shared<TGameActionAddGUITutorialMarker>(std::move(pLocation), nullptr, markerId);
    };

    m_handler.handleGameAction(marker(field(), 7));
    EXPECT_EQ(updated.count(), 0);

    // Slot 255 does not mark a slot of that number: the marker lands on slot 0, as the checks
    // below show. The next marker goes to slot 1 and leaves the first in place.
    m_handler.handleGameAction(marker(slot(2, 255), 7));
    m_handler.handleGameAction(marker(slot(2, 1), 8));
    m_handler.handleGameAction(marker(inventory(6), 9));
    const auto pContainer = m_pStorage->getContainer(2);
    EXPECT_EQ(pContainer->getTutorialMarker(0), 7);
    EXPECT_EQ(pContainer->getTutorialMarker(1), 8);
    EXPECT_EQ(pContainer->getTutorialMarker(255), 0);
    EXPECT_EQ(m_pStorage->getInventory()->getTutorialMarker(6), 9);

    // Setting the markers may have raised updates, so the spy is emptied to count those of the
    // removal alone.
    updated.clear();
    // Here the type id is enough, unlike for the equip above, because removing all markers needs
    // no further data.
    m_handler.handleGameAction(std::make_shared<TGameActionSimple>(TGameActionRemoveAllTutorialMarkers::TYPE_ID));
    EXPECT_EQ(pContainer->getTutorialMarker(0), 0);
    EXPECT_EQ(pContainer->getTutorialMarker(1), 0);
    EXPECT_EQ(m_pStorage->getInventory()->getTutorialMarker(6), 0);
    // Two markers vanish from the container but it is reported once. The flag in the second
    // argument is false, since the container was already open.
    ASSERT_EQ(updated.count(), 1);
    EXPECT_EQ(updated.at(0).at(1).toBool(), false);
}

}  // namespace
