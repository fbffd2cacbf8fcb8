/*
 * Checks which game actions are offered for an object, for a creature's placeholder on the map and
 * for a creature itself, and in which order. A test prepares a fresh provider world, lets the
 * object provider append to an empty list, and compares the type ids of that list with the
 * expected sequence. Single actions are then fetched by type id to check what they carry, such as
 * a stack count, a tier or a lens help topic. The smart click, type id 198, gets special
 * attention, since it wraps the action that a plain click would run. World settings such as
 * targets, party flags or the quick loot list have to be made before the list is built.
 */
#include "providerfixture.h"

#include "appearances/appearancesmanager.h"
#include "appearances/creatureplaceholderappearanceinstance.h"
#include "appearances/cumulativeobjectappearanceinstance.h"
#include "appearances/patternobjectappearanceinstance.h"
#include "appearances/upgradeableobjectappearanceinstance.h"
#include "gameactions/combatactions.h"
#include "gameactions/contextmenuactions.h"
#include "gameactions/creatureactions.h"
#include "gameactions/gameactioncontext.h"
#include "gameactions/lootactions.h"
#include "gameactions/marketactions.h"
#include "gameactions/objectactions.h"
#include "gameactions/reportactions.h"
#include "gameactions/stashactions.h"
#include "gameactions/tutorialactions.h"
#include "input/playermovementintent.h"
#include "kitappearances.h"
#include "main/actiontypes.h"
#include "main/casenames.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace marok::gameactions;
using namespace marok::input;
using marok::appearances::TAppearanceType;
using marok::test::actionTypes;

const marok::appearances::TAppearancesManager& kit()
{
    return *marok::test::appearances::sharedKitAppearances();
}

// Returns a reference into the appearances shared by the tests, so a test that needs other flags
// works on a copy, as changed() does.
const TAppearanceType& kitObject(quint16 id)
{
    return kit().getAppearanceType(marok::appearances::APPEARANCE_CATEGORY_OBJECTS, id);
}

// The kit's objects by role.
constexpr quint16 FLAGSTONE_FLOOR = 101;   // default action: walk there
constexpr quint16 CREATURE_PRODUCT = 140;  // cumulative, take, market
constexpr quint16 SUPPLY_STASH = 107;
constexpr quint16 REWARD_CHEST = 108;
constexpr quint16 SATCHEL = 112;            // container, take, default action open, market
constexpr quint16 DISPLAY_STAND = 113;      // show-off socket without rotate
constexpr quint16 TEMPERED_BLADE = 114;     // upgradeable, market
constexpr quint16 STONE_WALL = 119;         // lens help 1100
constexpr quint16 WALL_LEVER = 154;         // usable, unmove
constexpr quint16 PEBBLE = 100;             // no flags
constexpr quint16 BEAST_REMAINS = 163;      // monster corpse
constexpr quint16 FALLEN_ADVENTURER = 164;  // player corpse
constexpr quint16 FOLDED_TENT = 161;        // take

const marok::worldmap::TWorldMapCoordinate FIELD(100, 200, 7);

enum class EPlace { MapField, ContainerSlot };

// Rows fill the fields by position, and the trailing ones keep their defaults. A row that needs a
// late field must spell out those before it: the stack row writes 0, true, true, false to reach
// its count of 57.
struct TObjectCase
{
    const char* name;
    // A function rather than a type, so that building the table looks nothing up; the kit is read
    // when the test body calls it.
    std::function<TAppearanceType()> type;
    EPlace place;
    // Type ids in list order. The whole sequence is compared, so an additional, missing or moved
    // entry fails the case.
    std::vector<int> expected;
    // The type of the action the smart click wraps.
    int smartClick = TGameActionLook::TYPE_ID;
    // Reaches the provider for a container slot only; placeContext drops it for a map field.
    quint32 containerFlags = 0;
    bool withStashActions = false;
    bool withMarketBrowse = false;
    bool premium = false;
    // Also selects the class of the instance: 0 builds a pattern object, anything else a
    // cumulative one.
    quint8 count = 0;  // a stack of this many when not 0
};

std::function<TAppearanceType()> kitType(quint16 id)
{
    return [id] { return kitObject(id); };
}

// Yields a kit type with some flags altered, to test one property without needing a kit object for
// each combination.
std::function<TAppearanceType()> changed(quint16 id, std::function<void(TAppearanceType&)> change)
{
    return [id, change] {
        // The copy keeps the change inside this case; the shared kit type stays as it is for the
        // other tests.
        TAppearanceType type = kitObject(id);
        change(type);
        return type;
    };
}

// With this bit on the container, loot entry 12 depends on premium: the pebble gives 9, 3, 39, 78,
// 12, 198 with premium and the same list without the 12 otherwise.
constexpr quint32 MONSTER_CORPSE_FLAG = 0x01;
// Makes a monster corpse in a container slot lootable as it is on a map field: the same remains
// get entry 12 with this bit and do not get it with flags of 0.
constexpr quint32 BROWSE_FIELD_FLAG = 0x0100;

// The context is what tells the provider where the object is. Several rows use the same type in
// both places and expect different results: the satchel's smart click is 26 in a slot and 27 on
// the map, and its lens help 195 appears on the map alone.
std::shared_ptr<IGameActionContext> placeContext(EPlace place, quint32 flags)
{
    if (place == EPlace::MapField)
        return std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(FIELD, 2);
    return std::make_shared<TLocationContainerWithSlotGameActionContext>(3, 5, flags);
}

// GoogleTest builds a new fixture for each case, so premium, targets and lists set in one world
// cannot leak into the next case.
class ObjectActions : public ::testing::TestWithParam<TObjectCase>
{
protected:
    marok::test::TProviderWorld m_world;
};

TEST_P(ObjectActions, ListsTheCandidatesInOrder)
{
    const TObjectCase& c = GetParam();
    // Declared before the instance and therefore destroyed after it, so the type is valid for as
    // long as the instance exists.
    const TAppearanceType type = c.type();
    std::unique_ptr<marok::appearances::TAppearanceInstance> pInstance;
    // A pattern object gets FIELD as its coordinate even in the container cases; the row's place
    // travels in the context passed further down.
    if (c.count != 0)
        pInstance = std::make_unique<marok::appearances::TCumulativeObjectAppearanceInstance>(
            type, c.count, marok::appearances::TAnimationInfo{});
    else
        pInstance = std::make_unique<marok::appearances::TPatternObjectAppearanceInstance>(
            type, FIELD, marok::appearances::TAnimationInfo{});
    // Both the value and the storage are in place before the list is built, because premium
    // decides whether an object inside a monster corpse gets the loot entry.
    m_world.m_pPremium->premium = c.premium;
    m_world.m_pObjects->setPremiumTimeStorage(m_world.m_pPremium);

    TGameActions actions;
    m_world.m_pObjects->appendObjectGameActions(actions, *pInstance, placeContext(c.place, c.containerFlags),
                                                c.withStashActions, c.withMarketBrowse);

    // The sequence is asserted first, so a wrong list ends the case here with the full difference
    // instead of a string of follow-up failures.
    ASSERT_EQ(actionTypes(actions), c.expected);
    const auto pSmartClick = std::dynamic_pointer_cast<TGameActionSmartClick>(
        findGameActionByType(actions, TGameActionSmartClick::TYPE_ID));
    ASSERT_NE(pSmartClick, nullptr);
    ASSERT_NE(pSmartClick->getAction(), nullptr);
    EXPECT_EQ(pSmartClick->getAction()->getType(), c.smartClick);
    // The smart click repeats an entry of the list rather than making another.
    if (c.smartClick != TGameActionPlayerMovementIntent::TYPE_ID) {
        // This compares pointers, so a second action of the same type would fail. The walking
        // intent is left out because it has no entry of its own: the flagstone row expects smart
        // click 41 while its list is 9, 3, 39, 78, 198.
        EXPECT_EQ(pSmartClick->getAction(), findGameActionByType(actions, c.smartClick));
    }
}

// The numbers in braces are action type ids; among them 9 is look, 39 move, 78 target, 195 lens
// help, 198 smart click and 275 market browse. Neighbouring rows mostly differ in one fact, which
// shows its effect. The wall lever keeps its list when it stops being usable, but its smart click
// falls from 3 to 9. The pebble made a container gains 195 on a map field, and 269 at the end once
// stash actions are requested.
INSTANTIATE_TEST_SUITE_P(
    Kit, ObjectActions,
    ::testing::Values(
        TObjectCase{"usable_object_on_map_field", kitType(WALL_LEVER), EPlace::MapField, {9, 3, 39, 78, 198}, 3},
        TObjectCase{"same_object_without_usable",
                    changed(WALL_LEVER, [](TAppearanceType& t) { t.m_usable = false; }),
                    EPlace::MapField,
                    {9, 3, 39, 78, 198},
                    9},
        TObjectCase{"plain_container_in_container_slot",
                    changed(PEBBLE, [](TAppearanceType& t) { t.m_container = true; }),
                    EPlace::ContainerSlot,
                    {9, 26, 27, 253, 39, 78, 198},
                    9},
        TObjectCase{"plain_container_on_map_field_gets_lens_help",
                    changed(PEBBLE, [](TAppearanceType& t) { t.m_container = true; }),
                    EPlace::MapField,
                    {9, 26, 27, 253, 39, 78, 195, 198},
                    9},
        TObjectCase{"opening_container_in_slot_opens_in_place",
                    kitType(SATCHEL),
                    EPlace::ContainerSlot,
                    {9, 11, 26, 27, 253, 144, 259, 39, 78, 198},
                    26},
        TObjectCase{"opening_container_on_map_opens_a_window",
                    kitType(SATCHEL),
                    EPlace::MapField,
                    {9, 11, 26, 27, 253, 144, 259, 39, 78, 195, 198},
                    27},
        TObjectCase{"supply_stash_opens_only_in_place",
                    changed(SUPPLY_STASH, [](TAppearanceType& t) { t.m_container = true; }),
                    EPlace::ContainerSlot,
                    {9, 26, 253, 39, 78, 198},
                    26,
                    0,
                    true},
        TObjectCase{"container_with_stash_actions_stows_its_content",
                    changed(PEBBLE, [](TAppearanceType& t) { t.m_container = true; }),
                    EPlace::ContainerSlot,
                    {9, 26, 27, 253, 39, 78, 198, 269},
                    9,
                    0,
                    true},
        TObjectCase{"reward_chest_gathers_all",
                    kitType(REWARD_CHEST),
                    EPlace::MapField,
                    {9, 26, 27, 253, 304, 39, 78, 195, 198},
                    9},
        TObjectCase{"wrappable_and_unwrappable_gets_only_wrap",
                    changed(FOLDED_TENT,
                            [](TAppearanceType& t) {
                                // Both flags are set together, yet the list holds a single
                                // wrapping entry, 20, between 3 and 144.
                                t.m_wrappable = true;
                                t.m_unwrappable = true;
                            }),
                    EPlace::ContainerSlot,
                    {9, 11, 3, 20, 144, 259, 39, 78, 198},
                    9},
        TObjectCase{"show_off_socket_without_rotate_still_rotates",
                    kitType(DISPLAY_STAND),
                    EPlace::MapField,
                    {9, 3, 23, 22, 39, 78, 198},
                    9},
        TObjectCase{"lens_help_of_the_type", kitType(STONE_WALL), EPlace::MapField, {9, 3, 39, 78, 195, 198}, 9},
        TObjectCase{"no_lens_help_in_a_container", kitType(STONE_WALL), EPlace::ContainerSlot, {9, 3, 39, 78, 198}, 9},
        TObjectCase{"walk_there_on_map_field", kitType(FLAGSTONE_FLOOR), EPlace::MapField, {9, 3, 39, 78, 198}, 41},
        TObjectCase{
            "walk_there_elsewhere_looks", kitType(FLAGSTONE_FLOOR), EPlace::ContainerSlot, {9, 3, 39, 78, 198}, 9},
        TObjectCase{"stack_with_stash_actions_and_market",
                    kitType(CREATURE_PRODUCT),
                    EPlace::ContainerSlot,
                    {9, 11, 3, 144, 259, 39, 78, 198, 268, 271, 275},
                    9,
                    0,
                    true,
                    true,
                    false,
                    57},
        TObjectCase{"monster_corpse_on_map_field_is_looted",
                    kitType(BEAST_REMAINS),
                    EPlace::MapField,
                    {9, 26, 27, 253, 39, 78, 195, 12, 198},
                    9},
        TObjectCase{"player_corpse_on_map_field_is_not_looted",
                    kitType(FALLEN_ADVENTURER),
                    EPlace::MapField,
                    {9, 26, 27, 253, 39, 78, 195, 198},
                    9},
        TObjectCase{"monster_corpse_in_a_browse_field_is_looted",
                    kitType(BEAST_REMAINS),
                    EPlace::ContainerSlot,
                    {9, 26, 27, 253, 39, 78, 12, 198},
                    9,
                    BROWSE_FIELD_FLAG},
        TObjectCase{"monster_corpse_in_a_plain_container_is_not_looted",
                    kitType(BEAST_REMAINS),
                    EPlace::ContainerSlot,
                    {9, 26, 27, 253, 39, 78, 198},
                    9},
        TObjectCase{"object_in_a_monster_corpse_is_looted_with_premium",
                    kitType(PEBBLE),
                    EPlace::ContainerSlot,
                    {9, 3, 39, 78, 12, 198},
                    9,
                    MONSTER_CORPSE_FLAG,
                    false,
                    false,
                    true},
        TObjectCase{"object_in_a_monster_corpse_is_not_looted_without_premium",
                    kitType(PEBBLE),
                    EPlace::ContainerSlot,
                    {9, 3, 39, 78, 198},
                    9,
                    MONSTER_CORPSE_FLAG}),
    marok::test::TCaseNameMember());

class ObjectProvider : public ::testing::Test
{
protected:
    // Builds a new list on each call, so a test can change the world and call again to see the
    // effect. The container flags are fixed at 0, so loot from corpses and browse fields is left
    // to the table above.
    TGameActions objectActions(const marok::appearances::TAppearanceInstance& instance, EPlace place,
                               bool withStashActions = false, bool withMarketBrowse = false)
    {
        TGameActions actions;
        m_world.m_pObjects->appendObjectGameActions(actions, instance, placeContext(place, 0), withStashActions,
                                                    withMarketBrowse);
        return actions;
    }

    marok::test::TProviderWorld m_world;
};

TEST_F(ObjectProvider, StackCountReachesMoveAndStowStack)
{
    const marok::appearances::TCumulativeObjectAppearanceInstance stack(kitObject(CREATURE_PRODUCT), 57, {});
    // Stash actions are switched on because the stow dialog, 271, is looked up below.
    const TGameActions actions = objectActions(stack, EPlace::ContainerSlot, true);
    const auto pMove = std::dynamic_pointer_cast<TGameActionMoveObject>(findGameActionByType(actions, 39));
    ASSERT_NE(pMove, nullptr);
    EXPECT_EQ(pMove->getCount(), 57);
    // The dialog wraps a stow action of its own. The count has to reach that inner action as well
    // as the move, or the dialog would start from the wrong amount.
    const auto pDialog = std::dynamic_pointer_cast<TGameActionStashOpenStowStackDialog>(
        findGameActionByType(actions, 271));
    ASSERT_NE(pDialog, nullptr);
    ASSERT_NE(pDialog->getStowStack(), nullptr);
    EXPECT_EQ(pDialog->getStowStack()->getCount(), 57);
}

TEST_F(ObjectProvider, QuickLootListDecidesAddOrRemove)
{
    const marok::appearances::TPatternObjectAppearanceInstance tent(kitObject(FOLDED_TENT), FIELD, {});
    // The tent is not on the quick loot list yet, so the entry offered is 259.
    EXPECT_NE(findGameActionByType(objectActions(tent, EPlace::ContainerSlot), 259), nullptr);
    // Once the id is listed, a rebuilt list swaps 259 for 260. The two are alternatives, so the
    // test checks that the first is gone as well as that the second is there.
    m_world.m_pQuickLoot->listed.insert(FOLDED_TENT);
    const TGameActions listed = objectActions(tent, EPlace::ContainerSlot);
    EXPECT_EQ(findGameActionByType(listed, 259), nullptr);
    const auto pToggle = std::dynamic_pointer_cast<TGameActionToggleBlackWhitelistStatus>(
        findGameActionByType(listed, 260));
    ASSERT_NE(pToggle, nullptr);
}

TEST_F(ObjectProvider, LensHelpCarriesIdAndField)
{
    const marok::appearances::TPatternObjectAppearanceInstance wall(kitObject(STONE_WALL), FIELD, {});
    // The list is a temporary that dies at the end of this statement; pLens shares ownership and
    // keeps the action alive for the checks.
    const auto pLens = std::dynamic_pointer_cast<TGameActionShowLenshelp>(
        findGameActionByType(objectActions(wall, EPlace::MapField), 195));
    ASSERT_NE(pLens, nullptr);
    // The topic comes from the wall's type, unlike the creature placeholders below, which expect
    // 1000 or 1001.
    EXPECT_EQ(pLens->getLenshelp().topic, 1100);
    EXPECT_EQ(pLens->getLenshelp().x, FIELD.x);
    EXPECT_EQ(pLens->getLenshelp().y, FIELD.y);
}

TEST_F(ObjectProvider, UpgradeableObjectCarriesItsTier)
{
    const marok::appearances::TUpgradeableObjectAppearanceInstance blade(kitObject(TEMPERED_BLADE), 3, {});
    // The last argument requests the market entry, 275, which has to carry the tier too.
    const TGameActions actions = objectActions(blade, EPlace::ContainerSlot, false, true);
    const auto pLook = std::dynamic_pointer_cast<TGameActionLook>(findGameActionByType(actions, 9));
    ASSERT_NE(pLook, nullptr);
    // The cast checks the class of the context: the look action must refer to an upgradeable
    // object, since that is where the tier of 3 is read from, through getExtra().
    const auto pObject = std::dynamic_pointer_cast<TUpgradeableObjectApperanceTypeGameActionContext>(
        pLook->getObject());
    ASSERT_NE(pObject, nullptr);
    EXPECT_EQ(pObject->getAppearanceTypeId(), TEMPERED_BLADE);
    EXPECT_EQ(pObject->getExtra(), 3);
    const auto pBrowse = std::dynamic_pointer_cast<TGameActionMarketBrowse>(findGameActionByType(actions, 275));
    ASSERT_NE(pBrowse, nullptr);
    EXPECT_EQ(pBrowse->getObjectType(), TEMPERED_BLADE);
    // The tier is flagged as present besides having a value, so the browse action can tell an
    // object with a tier from one without.
    EXPECT_TRUE(pBrowse->hasTier());
    EXPECT_EQ(pBrowse->getTier(), 3);
}

TEST_F(ObjectProvider, UnknownDefaultActionLooks)
{
    TAppearanceType type = kitObject(PEBBLE);
    // This 9 is a default action of the type, not the action type id 9 that look has in the lists.
    // The provider has no special click for it and falls back to looking.
    type.m_defaultAction = 9;
    const marok::appearances::TPatternObjectAppearanceInstance pebble(type, FIELD, {});
    const TGameActions actions = objectActions(pebble, EPlace::MapField);
    const auto pSmartClick = std::dynamic_pointer_cast<TGameActionSmartClick>(findGameActionByType(actions, 198));
    ASSERT_NE(pSmartClick, nullptr);
    EXPECT_EQ(pSmartClick->getAction()->getType(), TGameActionLook::TYPE_ID);
}

// A creature's placeholder on a map field: the creature's target and smart click, and a lens
// help that tells the own character from others.
struct TPlaceholderCase
{
    const char* name;
    bool own;
    // Both rows expect the same sequence; what separates the own character from a monster is what
    // the entries carry.
    std::vector<int> expected;
    int smartClick;
    int lensHelp;
    // The type of the context that the target entry, 78, refers to: 9 for the monster and 8 for
    // the own character. These are context types, a different numbering from the action ids.
    int targetContextKind;
};

class PlaceholderActions : public ::testing::TestWithParam<TPlaceholderCase>
{
protected:
    marok::test::TProviderWorld m_world;
};

TEST_P(PlaceholderActions, ActOnTheCreature)
{
    const TPlaceholderCase& c = GetParam();
    // The last argument of addCreature is the kind of creature: the tests here pass 0 for players,
    // 1 for monsters and 2 for NPCs.
    const auto pCreature = c.own ? m_world.me() : m_world.addCreature(7, QStringLiteral("rat"), 1);
    const auto pPlaceholder = pCreature->getPlaceholderInstance();
    TGameActions actions;
    m_world.m_pObjects->appendObjectGameActions(actions, *pPlaceholder, placeContext(EPlace::MapField, 0), false,
                                                false);
    // Has to be an assertion, since the lookups below rely on 198, 195 and 78 being in the list.
    ASSERT_EQ(actionTypes(actions), c.expected);
    const auto pSmartClick = std::dynamic_pointer_cast<TGameActionSmartClick>(findGameActionByType(actions, 198));
    // Unlike an object's smart click, this one wraps an action the list does not show: 33 for the
    // monster and 10 for the own character, neither of which is among 9, 3, 39, 78, 195, 198.
    EXPECT_EQ(pSmartClick->getAction()->getType(), c.smartClick);
    const auto pLens = std::dynamic_pointer_cast<TGameActionShowLenshelp>(findGameActionByType(actions, 195));
    ASSERT_NE(pLens, nullptr);
    EXPECT_EQ(pLens->getLenshelp().topic, c.lensHelp);
    const auto pTarget = std::dynamic_pointer_cast<TGameActionTargetSelected>(findGameActionByType(actions, 78));
    EXPECT_EQ(pTarget->getObject()->getType(), c.targetContextKind);
}

INSTANTIATE_TEST_SUITE_P(Creatures, PlaceholderActions,
                         ::testing::Values(TPlaceholderCase{"monster", false, {9, 3, 39, 78, 195, 198}, 33, 1000, 9},
                                           TPlaceholderCase{
                                               "own_character", true, {9, 3, 39, 78, 195, 198}, 10, 1001, 8}),
                         marok::test::TCaseNameMember());

// A placeholder can outlive its creature, for example while a map field still holds it. It must
// then be treated as a plain object, without the creature's lens help: 195 is missing from the
// expected list.
TEST_F(ObjectProvider, PlaceholderOfAVanishedCreatureIsAnObject)
{
    std::shared_ptr<marok::appearances::TCreaturePlaceholderAppearanceInstance> pPlaceholder;
    {
        // The creature's last owner goes at the end of this block, while the placeholder lives on
        // through the outer pointer.
        auto pGone = marok::creatures::TCreature::create(9);
        pPlaceholder = pGone->getPlaceholderInstance();
    }
    // Confirms that the placeholder does not keep its creature alive; otherwise the rest would
    // test an ordinary placeholder.
    ASSERT_EQ(pPlaceholder->getCreature(), nullptr);
    const TGameActions actions = objectActions(*pPlaceholder, EPlace::MapField);
    EXPECT_EQ(actionTypes(actions), (std::vector<int>{9, 3, 39, 78, 198}));
}

// The creature entries, from the battle list or a map field.
struct TCreatureCase
{
    const char* name;
    // Prepares the world and returns the id to ask for. It runs inside the test body on the
    // fixture's own world, so rows do not affect one another.
    std::function<quint32(marok::test::TProviderWorld&)> setUp;
    std::vector<int> expected;
    // Compared only when the list contains a smart click. The unknown creature has none, so its 0
    // is never looked at.
    int smartClick;
};

class CreatureActions : public ::testing::TestWithParam<TCreatureCase>
{
protected:
    marok::test::TProviderWorld m_world;
};

TEST_P(CreatureActions, ListsTheCandidatesInOrder)
{
    // Has to come before the list is built, because targets, mount and party flags are read while
    // the entries are chosen.
    const quint32 id = GetParam().setUp(m_world);
    TGameActions actions;
    m_world.m_pObjects->appendCreatureGameActions(actions, id);
    ASSERT_EQ(actionTypes(actions), GetParam().expected);
    for (const auto& pAction : actions) {
        // Entries of other classes are passed over; those that are about a creature must all name
        // the one that was asked for.
        if (const auto pCreatureAction = std::dynamic_pointer_cast<TGameActionCreature>(pAction)) {
            EXPECT_EQ(pCreatureAction->getCreatureId(), id) << "in action " << pAction->getType();
        }
    }
    if (const auto pSmartClick = std::dynamic_pointer_cast<TGameActionSmartClick>(findGameActionByType(actions, 198))) {
        EXPECT_EQ(pSmartClick->getAction()->getType(), GetParam().smartClick);
    }
}

// The monster row, 33, 35, 38, 78, 10, 198, 37, is the pattern to compare with. The tail from 38
// on is the same for each known creature, and what comes before it depends on the kind of creature
// and its state. An unknown id still gets 37, and nothing else.
INSTANTIATE_TEST_SUITE_P(Creatures, CreatureActions,
                         ::testing::Values(TCreatureCase{"unknown_creature",
                                                         [](marok::test::TProviderWorld&) { return quint32(0); },
                                                         {37},
                                                         0},
                                           TCreatureCase{"monster",
                                                         [](marok::test::TProviderWorld& w) {
                                                             return w.addCreature(7, QStringLiteral("rat"), 1)->getId();
                                                         },
                                                         {33, 35, 38, 78, 10, 198, 37},
                                                         33},
                                           TCreatureCase{"attacked_monster",
                                                         [](marok::test::TProviderWorld& w) {
                                                             w.addCreature(7, QStringLiteral("rat"), 1);
                                                             // Being the attack target replaces 33 by 34, in the
                                                             // list and in the smart click.
                                                             w.m_pCreatures->setAttackTarget(7);
                                                             return quint32(7);
                                                         },
                                                         {34, 35, 38, 78, 10, 198, 37},
                                                         34},
                                           TCreatureCase{"followed_monster",
                                                         [](marok::test::TProviderWorld& w) {
                                                             w.addCreature(7, QStringLiteral("rat"), 1);
                                                             // Being followed replaces 35 by 36 and leaves the
                                                             // smart click at 33.
                                                             w.m_pCreatures->setFollowTarget(7);
                                                             return quint32(7);
                                                         },
                                                         {33, 36, 38, 78, 10, 198, 37},
                                                         33},
                                           TCreatureCase{
                                               "npc",
                                               [](marok::test::TProviderWorld& w) {
                                                   return w.addCreature(8, QStringLiteral("Orvel"), 2)->getId();
                                               },
                                               {70, 35, 38, 78, 10, 198, 37},
                                               70},
                                           TCreatureCase{"npc_hireling",
                                                         [](marok::test::TProviderWorld& w) {
                                                             const auto pHireling = w.addCreature(
                                                                 8, QStringLiteral("Brisa"), 2);
                                                             // With this speech category the NPC loses 35 and
                                                             // gains 102, 151 and 225 in its place; 70 stays
                                                             // first and stays the smart click.
                                                             pHireling->setSpeechCategory(7);
                                                             return pHireling->getId();
                                                         },
                                                         {70, 102, 151, 225, 38, 78, 10, 198, 37},
                                                         70},
                                           TCreatureCase{
                                               "other_player",
                                               [](marok::test::TProviderWorld& w) {
                                                   return w.addCreature(5, QStringLiteral("Anna"), 0)->getId();
                                               },
                                               {33, 35, 44, 150, 110, 14, 13, 38, 78, 10, 198, 37},
                                               33},
                                           TCreatureCase{"other_player_sharing_experience",
                                                         [](marok::test::TProviderWorld& w) {
                                                             const auto pAnna = w.addCreature(5, QStringLiteral("Anna"),
                                                                                              0);
                                                             // Party flag 5 on another player adds 109 right
                                                             // after 110 and moves the smart click from 33 to 10,
                                                             // so a plain click no longer runs 33 on someone who
                                                             // shares experience.
                                                             pAnna->setPartyFlag(5);
                                                             return pAnna->getId();
                                                         },
                                                         {33, 35, 44, 150, 110, 109, 14, 13, 38, 78, 10, 198, 37},
                                                         10},
                                           TCreatureCase{
                                               "own_character",
                                               [](marok::test::TProviderWorld&) { return marok::test::OWN_ID; },
                                               {102, 64, 82, 16, 38, 78, 10, 198, 37},
                                               10},
                                           TCreatureCase{"own_mounted_character_in_a_party",
                                                         [](marok::test::TProviderWorld& w) {
                                                             // Being mounted replaces 64 by 65.
                                                             w.me()->setMounted(true);
                                                             // Flag 1 on the own character brings in 115 and 114,
                                                             // placed between 82 and 16.
                                                             w.me()->setPartyFlag(1);
                                                             return marok::test::OWN_ID;
                                                         },
                                                         {102, 65, 82, 115, 114, 16, 38, 78, 10, 198, 37},
                                                         10}),
                         marok::test::TCaseNameMember());

TEST_F(ObjectProvider, PlayerEntriesAskTheChatForTheName)
{
    m_world.addCreature(5, QStringLiteral("Anna Bell"), 0);
    TGameActions actions;
    m_world.m_pObjects->appendCreatureGameActions(actions, 5);
    // Appends to the same list. The own character must not ask the chat for a name, so the
    // recorded names still hold Anna Bell alone, and once, although several entries concern her.
    m_world.m_pObjects->appendCreatureGameActions(actions, marok::test::OWN_ID);
    EXPECT_EQ(m_world.m_pNames->names, std::vector<QString>{QStringLiteral("Anna Bell")});
    // The lookup is unambiguous although the list covers two characters, because the own character
    // gets no entry 150.
    const auto pReport = std::dynamic_pointer_cast<TGameActionReportCharacter>(findGameActionByType(actions, 150));
    ASSERT_NE(pReport, nullptr);
    EXPECT_EQ(pReport->getCharacterName(), QStringLiteral("Anna Bell"));
}

}  // namespace
