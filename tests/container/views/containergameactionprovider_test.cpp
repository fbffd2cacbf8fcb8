// The item windows' game actions: the generic object provider's candidates kept in the order
// of the inventory and container lists, move up and the two flag bytes of container slots,
// retrieve counts of object types, the market record, and depot-search items.
#include "creatures/providers/providerfixture.h"
#include "main/actiontypes.h"
#include "main/casenames.h"
#include "objecttypetable.h"

#include "appearances/appearancesmanager.h"
#include "appearances/cumulativeobjectappearanceinstance.h"
#include "appearances/patternobjectappearanceinstance.h"
#include "container/container.h"
#include "container/containergameactionprovider.h"
#include "container/containerstorage.h"
#include "container/depotsearchdetailliststorage.h"
#include "container/inventorycontainer.h"
#include "container/stashstorage.h"
#include "gameactions/cyclopediaactions.h"
#include "gameactions/gameactioncontext.h"
#include "gameactions/lootactions.h"
#include "gameactions/marketactions.h"
#include "gameactions/objectactions.h"
#include "gameactions/stashactions.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>

namespace {

using namespace marok::gameactions;
using marok::appearances::TAppearanceType;
using marok::container::TContainer;
using marok::container::TContainerGameActionProvider;
using marok::container::TContainerStorage;
using marok::container::TDepotSearchDetailListStorage;
using marok::container::TStashStorage;
using marok::test::actionTypes;
using TTypes = std::vector<int>;
using TObjectPtr = std::shared_ptr<marok::appearances::TObjectAppearanceInstance>;

constexpr quint16 MOVABLE = 600;    // can be taken
constexpr quint16 FIXED = 601;      // cannot be moved
constexpr quint16 STACKABLE = 602;  // a stack sold on the market
constexpr quint16 CORPSE = 603;     // a monster's corpse
constexpr quint16 BAG = 604;        // a container
constexpr quint16 BOOK = 605;       // has a cyclopedia entry and a market
// Deliberately absent from the type table, where looking it up would throw.
constexpr quint16 UNKNOWN = 9999;

// Gives each type just the flags that decide which entries a menu offers, so a difference between
// two lists can be traced to a flag.
class TTypeTable : public marok::test::container::TObjectTypeTable
{
public:
    TTypeTable()
    {
        // STACKABLE and BOOK share one default record; the other types have none and so never get
        // the market entry.
        const auto pMarket = std::make_shared<marok::appearances::TAppearanceMarketProperties>();
        add(MOVABLE).m_take = true;
        add(FIXED).m_unmove = true;
        TAppearanceType& stackable = add(STACKABLE);
        stackable.m_take = true;
        stackable.m_cumulative = true;
        stackable.m_pMarketProperties = pMarket;
        TAppearanceType& corpse = add(CORPSE);
        corpse.m_container = true;
        corpse.m_corpse = true;
        // Together with the container flag this makes a corpse something that can be opened but
        // not moved.
        corpse.m_unmove = true;
        add(BAG).m_container = true;
        TAppearanceType& book = add(BOOK);
        book.m_take = true;
        book.m_cyclopediaType = 77;
        book.m_pMarketProperties = pMarket;
    }
};

// Holds the provider together with the storages it reads. The provider shares these pointers, so a
// test changes a storage first and then asks for the actions, without building a new provider.
class ContainerMenus : public ::testing::Test
{
protected:
    ContainerMenus()
    {
        // Both are switched on by default, because the stash and market entries depend on them.
        // Tests that need them absent set them back to 0.
        m_pContainers->setStashAvailable(1);
        m_pContainers->setSecondSpecialContainerAvailable(1);
    }

    // Picks the instance class from the type's cumulative flag, so a STACKABLE becomes a stack of
    // 57 and everything else a plain pattern object. A type missing from the table throws here.
    TObjectPtr object(quint16 typeId) const
    {
        const TAppearanceType& type = m_pTypes->getAppearanceType(0, typeId);
        if (type.m_cumulative)
            return std::make_shared<marok::appearances::TCumulativeObjectAppearanceInstance>(
                type, 57, marok::appearances::TAnimationInfo{});
        return std::make_shared<marok::appearances::TPatternObjectAppearanceInstance>(
            type, marok::worldmap::TWorldMapCoordinate(), marok::appearances::TAnimationInfo{});
    }

    // A container of capacity 20 holding the objects from slot 0 on.
    void open(quint8 containerId, bool hasParent, const std::vector<quint16>& typeIds, quint16 containerType = BAG,
              const QString& name = QStringLiteral("bag"))
    {
        TContainer::TFlags flags;
        flags.hasParent = hasParent;
        std::vector<TObjectPtr> objects;
        for (const quint16 typeId : typeIds)
            objects.push_back(object(typeId));
        // The size is still the full count in whatever order the arguments are evaluated, as
        // std::move only casts and the vector is emptied later, inside the constructor. Opening an
        // id that is already in use replaces the earlier container, which the tests with a loop
        // depend on.
        m_pContainers->addContainer(std::make_shared<TContainer>(containerId, object(containerType), name, 20, flags,
                                                                 qint32(objects.size()), 0, std::move(objects)));
    }

    marok::test::TProviderWorld m_world;
    std::shared_ptr<TTypeTable> m_pTypes = std::make_shared<TTypeTable>();
    std::shared_ptr<TContainerStorage> m_pContainers = std::make_shared<TContainerStorage>();
    std::shared_ptr<TStashStorage> m_pStash = std::make_shared<TStashStorage>();
    std::shared_ptr<TDepotSearchDetailListStorage> m_pDetails = std::make_shared<TDepotSearchDetailListStorage>();
    // Has to stay the last member: its initializer uses all the pointers above, and members are
    // initialized in the order of their declaration.
    TContainerGameActionProvider m_provider{m_pContainers,        m_pStash,           m_pDetails,
                                            m_world.m_pQuickLoot, m_world.m_pObjects, m_pTypes};
};

TEST_F(ContainerMenus, AnEmptyInventorySlotGivesNothingAtAll)
{
    EXPECT_TRUE(m_provider.getInventorySlotGameActions(5).empty());
    // Position 12 is outside the inventory's range of 1 to 11 and behaves like the empty slot 5.
    // Not even entry 2, which every other list here contains, is offered.
    EXPECT_TRUE(m_provider.getInventorySlotGameActions(12).empty());
}

TEST_F(ContainerMenus, StowTypeSurvivesTheContainerListButNotTheInventoryList)
{
    m_pContainers->getInventory()->setObject(5, object(STACKABLE));
    // The same kind of object gives the same entries in both places except for 268, which appears
    // only in the container's list, between 259 and 271.
    EXPECT_EQ(actionTypes(m_provider.getInventorySlotGameActions(5)),
              (TTypes{2, 9, 11, 3, 39, 144, 78, 198, 259, 271, 275}));
    open(1, false, {STACKABLE});
    EXPECT_EQ(actionTypes(m_provider.getContainerSlotGameActions(1, 0)),
              (TTypes{2, 9, 11, 3, 39, 144, 78, 198, 259, 268, 271, 275}));
}

TEST_F(ContainerMenus, TheStashAndMarketFlagsReachTheGenericProvider)
{
    // Without the stash flag entry 271 disappears while 275 stays.
    m_pContainers->setStashAvailable(0);
    m_pContainers->getInventory()->setObject(5, object(STACKABLE));
    EXPECT_EQ(actionTypes(m_provider.getInventorySlotGameActions(5)),
              (TTypes{2, 9, 11, 3, 39, 144, 78, 198, 259, 275}));
    // Restored before the other flag is cleared, so that the second list shows the effect of one
    // flag alone: 271 is back and 275 is gone.
    m_pContainers->setStashAvailable(1);
    m_pContainers->setSecondSpecialContainerAvailable(0);
    EXPECT_EQ(actionTypes(m_provider.getInventorySlotGameActions(5)),
              (TTypes{2, 9, 11, 3, 39, 144, 78, 198, 259, 271}));
}

TEST_F(ContainerMenus, MoveUpComesFirstForAMovableObjectInAContainerWithAParent)
{
    struct TCase
    {
        const char* name;
        bool hasParent;
        quint16 typeId;
        TTypes expected;
    };
    for (const TCase& testCase : {
             // Entry 29 needs both a parent container and an object that can be moved. The first
             // two lists are otherwise equal. FIXED lacks 29 despite the parent, and also 11, 144
             // and 259.
             TCase{"movable with parent", true, MOVABLE, {29, 2, 9, 11, 3, 39, 144, 78, 198, 259}},
             TCase{"movable without parent", false, MOVABLE, {2, 9, 11, 3, 39, 144, 78, 198, 259}},
             TCase{"unmovable with parent", true, FIXED, {2, 9, 3, 39, 78, 198}},
         }) {
        SCOPED_TRACE(testCase.name);
        open(1, testCase.hasParent, {testCase.typeId});
        EXPECT_EQ(actionTypes(m_provider.getContainerSlotGameActions(1, 0)), testCase.expected);
    }
}

TEST_F(ContainerMenus, MoveUpTakesTheWholeStackFromThePageSlot)
{
    open(4, true, {MOVABLE, MOVABLE, MOVABLE, MOVABLE});
    // The slot counts across pages while the container holds 20 slots per page, so 23 stands for
    // slot 23 % 20 = 3, the last of the four objects. The location checked below carries the slot
    // within the page.
    const auto actions = m_provider.getContainerSlotGameActions(4, 23);
    // Stops the test here, as reading actions[0] from an empty list would be undefined.
    ASSERT_FALSE(actions.empty());
    const auto pMoveUp = std::dynamic_pointer_cast<TGameActionMoveUp>(actions[0]);
    ASSERT_NE(pMoveUp, nullptr);
    // A count of 255 asks for everything in the slot, and it is used even for an object that is
    // not a stack.
    EXPECT_EQ(pMoveUp->getCount(), 255);
    const auto pLocation = std::dynamic_pointer_cast<TLocationContainerWithSlotGameActionContext>(
        pMoveUp->getLocation());
    ASSERT_NE(pLocation, nullptr);
    EXPECT_EQ(pLocation->containerId(), 4);
    EXPECT_EQ(pLocation->slot(), 3);
    const auto pObject = std::dynamic_pointer_cast<TObjectApperanceTypeGameActionContext>(pMoveUp->getObject());
    ASSERT_NE(pObject, nullptr);
    EXPECT_EQ(pObject->getAppearanceTypeId(), MOVABLE);
}

TEST_F(ContainerMenus, NothingForAContainerThatIsNotOpenOrASlotPastItsObjects)
{
    open(1, true, {MOVABLE});
    // Container 2 was never opened. In container 1 only slot 0 is filled, so 1 is past the end and
    // -1 before the start. The id 300 is above what the quint8 container id can hold. None of
    // these may throw or read outside the objects.
    EXPECT_TRUE(m_provider.getContainerSlotGameActions(2, 0).empty());
    EXPECT_TRUE(m_provider.getContainerSlotGameActions(1, 1).empty());
    EXPECT_TRUE(m_provider.getContainerSlotGameActions(1, -1).empty());
    EXPECT_TRUE(m_provider.getContainerSlotGameActions(300, 0).empty());
}

TEST_F(ContainerMenus, TheCorpseAndBrowseFieldBytesBringQuickLoot)
{
    struct TCase
    {
        const char* name;
        quint16 containerType;
        const char* containerName;
        bool premium;
        quint16 slotType;
        quint32 flags;
        // Whether entry 12 is expected in the list.
        bool quickLoot;
    };
    for (const TCase& testCase : {
             // Two separate conditions lead to quick loot. Inside a corpse (flag 0x01) any object
             // offers it, but only with premium. On a browse field (flag 0x0100), which is told by
             // the container's name, the object in the slot must itself be a corpse, and premium
             // is not needed.
             TCase{"a plain bag", BAG, "bag", true, MOVABLE, 0, false},
             TCase{"a corpse, premium", CORPSE, "dead rat", true, MOVABLE, 0x01, true},
             TCase{"a corpse, no premium", CORPSE, "dead rat", false, MOVABLE, 0x01, false},
             TCase{"a corpse on a browse field", BAG, "Browse Field", false, CORPSE, 0x0100, true},
             TCase{"an object on a browse field", BAG, "Browse Field", false, MOVABLE, 0x0100, false},
         }) {
        SCOPED_TRACE(testCase.name);
        // Set for every case, so the value of the previous case does not carry over. The generic
        // provider then gets this storage, as the premium rule is decided there.
        m_world.m_pPremium->premium = testCase.premium;
        m_world.m_pObjects->setPremiumTimeStorage(m_world.m_pPremium);
        open(2, false, {testCase.slotType}, testCase.containerType, QString(testCase.containerName));
        const auto actions = m_provider.getContainerSlotGameActions(2, 0);
        // The look entry is present in every case and carries the slot's location, which makes it
        // the place to read the flag bytes even where quick loot is not offered.
        const auto pLook = std::dynamic_pointer_cast<TGameActionLook>(findGameActionByType(actions, 9));
        ASSERT_NE(pLook, nullptr);
        const auto pLocation = std::dynamic_pointer_cast<TLocationContainerWithSlotGameActionContext>(
            pLook->getLocation());
        ASSERT_NE(pLocation, nullptr);
        EXPECT_EQ(pLocation->flags(), testCase.flags);
        EXPECT_EQ(findGameActionByType(actions, 12) != nullptr, testCase.quickLoot);
    }
}

// The retrieve entry of an object type, as (count, source), or none.
struct TRetrieveCase
{
    const char* name;
    marok::container::TObjectCountStorage::TObjectCounts stash;
    marok::container::TObjectCountStorage::TObjectCounts search;
    // When false, no entry 273 may appear and the count below is not compared.
    bool offered;
    quint32 count;
};
MAROK_PRINT_CASE_AS(TRetrieveCase, testCase.name)

class ObjectTypeRetrieve
    : public ContainerMenus
    , public ::testing::WithParamInterface<TRetrieveCase>
{
};

TEST_P(ObjectTypeRetrieve, CountsFromTheStashFirstThenFromTheDepotSearch)
{
    m_pStash->setObjectCounts(GetParam().stash);
    // Type, tier and object lists stay empty, since only the object counts of the depot search
    // matter for the retrieve entry.
    m_pDetails->setDetails(0, 0, {}, 0, {}, 0, GetParam().search);
    // The second argument is the source, which has to come back unchanged in the retrieve context
    // checked below.
    const auto actions = m_provider.getObjectTypeGameActions(MOVABLE, 1);
    const auto pDialog = std::dynamic_pointer_cast<TGameActionStashOpenRetrieveDialog>(
        findGameActionByType(actions, 273));
    // An assertion, so that a missing entry ends the case before it is dereferenced. Cases that
    // expect no entry leave through the return that follows.
    ASSERT_EQ(pDialog != nullptr, GetParam().offered);
    if (!pDialog)
        return;
    ASSERT_NE(pDialog->getRetrieve(), nullptr);
    EXPECT_EQ(pDialog->getRetrieve()->getObjectTypeId(), MOVABLE);
    EXPECT_EQ(pDialog->getRetrieve()->getCount(), GetParam().count);
    EXPECT_EQ(pDialog->getRetrieve()->getSource(), 1u);
}

// The counts are not added up: with 12 in the stash and 5 in the search the result is 12. A stash
// entry decides even when its count is 0, so the 5 of the search is not used and nothing is
// offered. The search is asked only when the stash has no entry for the type; an entry for BAG
// does not matter. Only the key with tier 0 is looked up, so 12 objects of tier 2 count as none.
INSTANTIATE_TEST_SUITE_P(
    Counts, ObjectTypeRetrieve,
    ::testing::Values(TRetrieveCase{"InNeither", {}, {}, false, 0},
                      TRetrieveCase{"InTheStash", {{{MOVABLE, 0}, 12}}, {{{MOVABLE, 0}, 5}}, true, 12},
                      TRetrieveCase{"InTheDepotSearchOnly", {{{BAG, 0}, 12}}, {{{MOVABLE, 0}, 5}}, true, 5},
                      TRetrieveCase{"CountedZeroInTheStash", {{{MOVABLE, 0}, 0}}, {{{MOVABLE, 0}, 5}}, false, 0},
                      TRetrieveCase{"OnlyTierZeroCounts", {{{MOVABLE, 2}, 12}}, {}, false, 0}),
    marok::test::TCaseNameMember());

TEST_F(ContainerMenus, ObjectTypesOfferCyclopediaQuickLootAndMarket)
{
    struct TCase
    {
        const char* name;
        quint16 typeId;
        bool listed;
        bool market;
        TTypes expected;
    };
    for (const TCase& testCase : {
             // A listed type shows 260 in place of 259, and types that cannot be moved show
             // neither. MOVABLE has no market record, so it lacks 275 although the market is
             // available, while BOOK loses 275 only when the flag is off. A type that is not in
             // the table still gets entry 2 and does not throw.
             TCase{"taken, not listed", MOVABLE, false, true, {2, 259}},
             TCase{"taken, listed", MOVABLE, true, true, {2, 260}},
             TCase{"unmovable", FIXED, false, true, {2}},
             TCase{"corpse", CORPSE, false, true, {2}},
             TCase{"cyclopedia and market", BOOK, false, true, {2, 246, 259, 275}},
             TCase{"market not available", BOOK, false, false, {2, 246, 259}},
             TCase{"unknown type", UNKNOWN, false, true, {2}},
         }) {
        SCOPED_TRACE(testCase.name);
        // Replaced as a whole in every round, so a type listed by one case is not listed in the
        // next.
        m_world.m_pQuickLoot->listed = testCase.listed ? std::set<quint16>{testCase.typeId} : std::set<quint16>{};
        m_pContainers->setSecondSpecialContainerAvailable(testCase.market ? 1 : 0);
        const auto actions = m_provider.getObjectTypeGameActions(testCase.typeId, 0);
        EXPECT_EQ(actionTypes(actions), testCase.expected);
        // Only the cases that offer 259 come in here; the others are fully covered by the
        // comparison of the lists.
        if (const auto pToggle = std::dynamic_pointer_cast<TGameActionToggleBlackWhitelistStatus>(
                findGameActionByType(actions, 259))) {
            EXPECT_EQ(pToggle->getObjectTypeId(), testCase.typeId);
        }
    }
}

TEST_F(ContainerMenus, ObjectTypeEntriesCarryTheirValues)
{
    const auto actions = m_provider.getObjectTypeGameActions(BOOK, 0);
    const auto pCyclopedia = std::dynamic_pointer_cast<TGameActionOpenCyclopedia>(findGameActionByType(actions, 246));
    ASSERT_NE(pCyclopedia, nullptr);
    EXPECT_EQ(pCyclopedia->getTab(), 0);
    // The value is the type's m_cyclopediaType from the table, not the object type id.
    EXPECT_EQ(pCyclopedia->getValue(), 77u);
    const auto pMarket = std::dynamic_pointer_cast<TGameActionMarketBrowse>(findGameActionByType(actions, 275));
    ASSERT_NE(pMarket, nullptr);
    EXPECT_EQ(pMarket->getObjectTypeId(), quint32(BOOK));
}

TEST_F(ContainerMenus, AnObjectTypeWithTierPassesTheMarketRecordUnchangedAndOffersNoRetrieve)
{
    m_pStash->setObjectCounts({{{BOOK, 0}, 4}});
    // The type id takes the low 16 bits, the byte above it is 1 to mark a tier, and the top byte
    // is the tier. For BOOK (605, or 0x025D) with tier 3 this gives 0x0301025D, whose upper half
    // equals the packed form of tier 3.
    const quint32 record = BOOK | (1u << 16) | (3u << 24);
    // The flags are looked up for BOOK alone, yet the market entry must hold the full record, as
    // the tier would be lost otherwise.
    const auto actions = m_provider.getObjectTypeWithTierGameActions(record);
    EXPECT_EQ(actionTypes(actions), (TTypes{2, 246, 259, 275}));
    const auto pMarket = std::dynamic_pointer_cast<TGameActionMarketBrowse>(findGameActionByType(actions, 275));
    ASSERT_NE(pMarket, nullptr);
    EXPECT_EQ(pMarket->getObjectTypeId(), record);
    // The counterpart: the same stash gives entry 273 for the plain type id, so its absence above
    // comes from asking with a tier and not from an empty stash.
    EXPECT_EQ(actionTypes(m_provider.getObjectTypeGameActions(BOOK, 0)), (TTypes{2, 246, 273, 259, 275}));
}

TEST_F(ContainerMenus, DepotSearchItemsEndWithOpenParentContainerAndTheMenu)
{
    // The first objects of the two lists differ in type, so reading the wrong list shows up in the
    // entries. The depot starts with a MOVABLE and the inbox with a BAG.
    m_pDetails->setDetails(MOVABLE, 0, {object(MOVABLE)}, 1, {object(BAG), object(MOVABLE)}, 2, {});
    struct TCase
    {
        const char* name;
        int listKind;
        unsigned int index;
        int locationKind;
        TTypes expected;
    };
    for (const TCase& testCase : {
             // Both lists end with 28 and 2, whereas 2 comes first in the slot menus. The depot
             // holds one object, so index 1 is past its end, and list kind 2 is neither depot nor
             // inbox; both give an empty list.
             TCase{"depot", 0, 0, IGameActionContext::DepotSearchDepotItem, {9, 11, 3, 39, 144, 78, 198, 259, 28, 2}},
             TCase{"inbox", 1, 0, IGameActionContext::DepotSearchInboxItem, {9, 26, 27, 39, 78, 198, 253, 269, 28, 2}},
             TCase{"past the list", 0, 1, 0, {}},
             TCase{"another list", 2, 0, 0, {}},
         }) {
        SCOPED_TRACE(testCase.name);
        const auto actions = m_provider.getDepotSearchItemGameActions(testCase.listKind, testCase.index);
        EXPECT_EQ(actionTypes(actions), testCase.expected);
        if (actions.empty())
            continue;
        // Entry 28 is the last but one, just before the menu entry.
        const auto pParent = std::dynamic_pointer_cast<TGameActionOpenParentContainer>(actions[actions.size() - 2]);
        ASSERT_NE(pParent, nullptr);
        ASSERT_NE(pParent->getContext(), nullptr);
        // The context has to name the list the item came from, as an index alone would fit both.
        EXPECT_EQ(pParent->getContext()->getType(), testCase.locationKind);
    }
}

}  // namespace
