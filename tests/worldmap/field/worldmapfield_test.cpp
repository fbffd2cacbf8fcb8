// The stack of a map field made of the kit's appearance types: placement, capacity, caches,
// the top-object queries and what a field tells the creatures standing on it.
#include "appearances/appearancesmanager.h"
#include "appearances/creatureplaceholderappearanceinstance.h"
#include "appearances/hangableobjectappearanceinstance.h"
#include "appearances/patternobjectappearanceinstance.h"
#include "creatures/creature.h"
#include "kitappearances.h"
#include "worldmap/worldmapfield.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using marok::appearances::TAppearanceInstance;
using marok::appearances::TAppearanceType;
using marok::appearances::TCreaturePlaceholderAppearanceInstance;
using marok::appearances::THangableObjectAppearanceInstance;
using marok::creatures::TCreature;
using marok::worldmap::TWorldMapField;
using TInstance = TWorldMapField::TInstance;

namespace {

// Kit object types by what the field reads of them.
constexpr TAppearanceType::ID GROUND = 101;       // bank, waypoints 150, minimap colour
constexpr TAppearanceType::ID MARSH = 125;        // bank, waypoints 300, no_movement_animation
constexpr TAppearanceType::ID BORDER = 152;       // clip, no_movement_animation, ignore_look
constexpr TAppearanceType::ID WALL = 119;         // bottom, unpass, unmove, unsight, south hook, colour
constexpr TAppearanceType::ID TIMBER_WALL = 120;  // the same with an east hook, no colour
constexpr TAppearanceType::ID ARCH = 153;         // top, unmove
constexpr TAppearanceType::ID PEBBLE = 100;       // no flags
constexpr TAppearanceType::ID BLADE = 114;        // movable
constexpr TAppearanceType::ID STAND = 113;        // unmove
constexpr TAppearanceType::ID LEVER = 154;        // forceuse, unmove
constexpr TAppearanceType::ID PUDDLE = 111;       // liquidpool
constexpr TAppearanceType::ID REMAINS = 163;      // corpse, container
constexpr TAppearanceType::ID SATCHEL = 112;      // container
constexpr TAppearanceType::ID FALLEN = 164;       // player_corpse, container
constexpr TAppearanceType::ID LOG = 160;          // unpass
constexpr TAppearanceType::ID PANE = 159;         // translucent, unpass, unmove
constexpr TAppearanceType::ID LANTERN = 158;      // dont_hide
constexpr TAppearanceType::ID TABLE = 138;        // height 16, unmove
constexpr TAppearanceType::ID BANNER = 118;       // hang
constexpr TAppearanceType::ID CAMPFIRE = 157;     // avoid

// The manager is filled once, on the first call, because both statics live inside the function.
// The comma expression runs the load and yields true, so the load becomes the initialiser of a
// constant. The manager stays alive until the program ends, longer than the instances the tests
// build from its types.
const marok::appearances::TAppearancesManager& kit()
{
    static marok::appearances::TAppearancesManager manager;
    static const bool loaded = (marok::test::appearances::loadKitAppearances(manager), true);
    Q_UNUSED(loaded);
    return manager;
}

const TAppearanceType& type(TAppearanceType::ID id)
{
    return kit().getAppearanceType(marok::appearances::APPEARANCE_CATEGORY_OBJECTS, id);
}

// A fresh instance comes back from each call, so two pebbles share a type but differ as pointers.
// The tests rely on this, since they identify a stack entry by its pointer and not by its type.
TInstance object(TAppearanceType::ID id)
{
    return std::make_shared<marok::appearances::TPatternObjectAppearanceInstance>(
        type(id), marok::worldmap::TWorldMapCoordinate(), marok::appearances::TAnimationInfo{});
}

// Returns the concrete type instead of TInstance, because the hook test reads getHookDirection()
// from it.
std::shared_ptr<THangableObjectAppearanceInstance> banner()
{
    return std::make_shared<THangableObjectAppearanceInstance>(type(BANNER), marok::appearances::TAnimationInfo{});
}

// A creature with its placeholder; the test holds the creature, the field only the placeholder.
struct TStandingCreature
{
    // pCreature has to be declared before pPlaceholder: members are initialised in declaration
    // order, and the placeholder is built from the creature.
    std::shared_ptr<TCreature> pCreature = std::make_shared<TCreature>();
    std::shared_ptr<TCreaturePlaceholderAppearanceInstance> pPlaceholder =
        std::make_shared<TCreaturePlaceholderAppearanceInstance>(pCreature);
};

// The type number matters for walkability: an unpassable creature of type 1 gives 1 there, one of
// type 0 gives 2. Both are unpassable, so the difference comes from the type alone.
TStandingCreature unpassableCreature(quint8 creatureType)
{
    TStandingCreature standing;
    standing.pCreature->setUnpassable(true);
    standing.pCreature->setCreatureType(creatureType);
    return standing;
}

// Instances by a short name: the type names above, "creature" for a fresh placeholder.
TInstance make(const std::string& name)
{
    static const std::map<std::string, TAppearanceType::ID> ids = {
        {"ground", GROUND},   {"marsh", MARSH},     {"border", BORDER},    {"wall", WALL},   {"arch", ARCH},
        {"pebble", PEBBLE},   {"blade", BLADE},     {"stand", STAND},      {"lever", LEVER}, {"puddle", PUDDLE},
        {"remains", REMAINS}, {"satchel", SATCHEL}, {"fallen", FALLEN},    {"log", LOG},     {"pane", PANE},
        {"lantern", LANTERN}, {"table", TABLE},     {"campfire", CAMPFIRE}};
    if (name == "creature") {
        // The creature is gone at once; only the instance matters here.
        return TStandingCreature().pPlaceholder;
    }
    // An unknown name makes at() throw std::out_of_range, so a misspelt entry in a case table
    // fails its test instead of putting an empty instance into the stack.
    return object(ids.at(name));
}

// The index in the list becomes the stack position, with 0 at the bottom. The names are not sorted
// here, so a case can also describe an order that adding one by one would not give, such as a
// pebble below the ground.
std::vector<TInstance> stack(const std::vector<std::string>& names)
{
    std::vector<TInstance> instances;
    for (const std::string& name : names)
        instances.push_back(make(name));
    return instances;
}

// Used for failure messages only. An empty stack gets a visible text, since a blank would leave
// the failing case unnamed.
std::string joined(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : " ") + name;
    return text.empty() ? "(empty)" : text;
}

class WorldMapField : public ::testing::Test
{
protected:
    // Checks one known value of the kit before each test. A fatal failure in SetUp() keeps
    // googletest from running the test body, so kit data that did not load shows up here and not
    // as a row of misleading stack failures.
    void SetUp() override { ASSERT_EQ(type(GROUND).m_waypoints, 150); }

    // googletest builds a new fixture object per test, so the field starts empty at this
    // coordinate each time.
    TWorldMapField m_field{{100, 200, 7}};
};

// The cases fix the order ground, border, wall, arch, creature, ordinary object from the bottom
// up. Within the border, arch and creature groups a newcomer goes behind its equals, while an
// ordinary object goes in front of the other ordinary ones. With ground 0, creature 1, pebble 2
// and blade 3, a new blade therefore lands on 2 and moves the pebble to 3.
TEST_F(WorldMapField, AddPlacesByInsertPriority)
{
    const struct
    {
        std::vector<std::string> before;
        std::string added;
        int position;
    } cases[] = {
        {{}, "ground", 0},
        {{"pebble"}, "ground", 0},
        {{"border"}, "ground", 0},
        {{"ground"}, "border", 1},
        {{"ground", "pebble"}, "border", 1},
        {{"ground", "border", "border"}, "border", 3},
        {{"ground", "border", "pebble"}, "wall", 2},
        {{"ground", "wall", "pebble"}, "arch", 2},
        // A new top object goes after the existing top objects, a creature after the creatures.
        {{"ground", "arch", "pebble"}, "arch", 2},
        {{"ground", "creature", "pebble"}, "creature", 2},
        {{"ground", "pebble"}, "creature", 1},
        // A new ordinary object goes before every existing one.
        {{"ground", "creature", "pebble", "blade"}, "blade", 2},
        {{"ground", "arch", "creature"}, "pebble", 3},
        {{"ground", "lever", "stand"}, "remains", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(joined(c.before) + " + " + c.added);
        TWorldMapField field({1, 1, 7});
        // The starting stack is set whole, so the case decides its order and the insert priority
        // is applied to the added instance alone.
        field.setAppearanceInstances(stack(c.before));
        const TInstance pAdded = make(c.added);
        // The return value is the instance that had to leave. With so few objects there is room
        // for one more, so it must be null.
        EXPECT_EQ(field.addAppearanceInstance(pAdded), nullptr);
        EXPECT_EQ(field.getStackPosition(pAdded), c.position);
        EXPECT_EQ(field.getAppearanceInstances().size(), c.before.size() + 1);
    }
}

// Ground, eight pebbles and a table make ten objects, which is the capacity. The blade goes to
// position 1, the table slides from 9 to 10, past the end, and is handed back to the caller.
TEST_F(WorldMapField, AnEleventhObjectPushesTheLastOneOut)
{
    m_field.setAppearanceInstances(
        stack({"ground", "pebble", "pebble", "pebble", "pebble", "pebble", "pebble", "pebble", "pebble", "table"}));
    const TInstance pLast = m_field.getAppearanceInstances().back();
    // The spy is attached after the stack is filled, so the expected count covers the add alone:
    // inserting the blade and dropping the table together give one signal.
    QSignalSpy changes(&m_field, &TWorldMapField::appearanceInstancesChanged);
    const TInstance pBlade = object(BLADE);
    EXPECT_EQ(m_field.addAppearanceInstance(pBlade), pLast);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(m_field.getAppearanceInstances().size(), 10u);
    EXPECT_EQ(m_field.getStackPosition(pBlade), 1);
    EXPECT_EQ(m_field.getStackPosition(pLast), TWorldMapField::NO_STACK_POSITION);
    // The table's height left with it.
    EXPECT_EQ(m_field.getElevation(), 0);
}

// Ground, four borders and five creatures fill the ten places. A new creature belongs behind the
// existing ones, at position 10, which does not exist, so the newcomer itself is the one returned.
// The stack stays as it was and no signal is sent, yet the creature is marked as on the map.
TEST_F(WorldMapField, AFullStackRefusesACreatureThatStillCountsAsOnTheMap)
{
    m_field.setAppearanceInstances(stack({"ground", "border", "border", "border", "border", "creature", "creature",
                                          "creature", "creature", "creature"}));
    const std::vector<TInstance> before = m_field.getAppearanceInstances();
    const TStandingCreature refused;
    QSignalSpy changes(&m_field, &TWorldMapField::appearanceInstancesChanged);
    EXPECT_EQ(m_field.addAppearanceInstance(refused.pPlaceholder), refused.pPlaceholder);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(m_field.getAppearanceInstances(), before);
    EXPECT_TRUE(refused.pCreature->isOnMap());

    // Pushed out by an explicit position, a creature stays marked as well.
    TWorldMapField full({2, 2, 7});
    const TStandingCreature last;
    std::vector<TInstance> instances = stack(
        {"ground", "pebble", "pebble", "pebble", "pebble", "pebble", "pebble", "pebble", "pebble"});
    instances.push_back(last.pPlaceholder);
    full.setAppearanceInstances(instances);
    // The explicit position 1 pushes the placeholder from 9 to 10 and so out of the stack. Its
    // creature keeps the mark, unlike one taken out by removeCreaturePlaceholder() or by setting a
    // new stack, so callers cannot read isOnMap() as proof that a field still holds it.
    EXPECT_EQ(full.insertAppearanceInstance(object(BLADE), 1), last.pPlaceholder);
    EXPECT_TRUE(last.pCreature->isOnMap());
}

TEST_F(WorldMapField, PositionsBeyondTheStackAppendOrFindNothing)
{
    m_field.setAppearanceInstances(stack({"ground", "pebble", "blade"}));
    const std::vector<TInstance> before = m_field.getAppearanceInstances();
    QSignalSpy changes(&m_field, &TWorldMapField::appearanceInstancesChanged);

    const TInstance pTable = object(TABLE);
    // The stack has three entries, so a position of 200 is cut down to the end and the table lands
    // on 3. No gap is left and nothing is pushed out.
    EXPECT_EQ(m_field.insertAppearanceInstance(pTable, 200), nullptr);
    EXPECT_EQ(m_field.getStackPosition(pTable), 3);
    EXPECT_EQ(changes.count(), 1);
    ASSERT_EQ(m_field.removeAppearanceInstance(3), pTable);
    EXPECT_EQ(changes.count(), 2);

    // Removing from an unused position returns null but still sends the signal, so listeners may
    // be told of a change when the stack is the same as before.
    EXPECT_EQ(m_field.removeAppearanceInstance(7), nullptr);
    EXPECT_EQ(changes.count(), 3);
    ASSERT_EQ(changes.last().size(), 1);
    // The signal carries one argument, the pointer to the field that sent it, which lets one
    // listener serve several fields.
    EXPECT_EQ(changes.last().at(0).value<const TWorldMapField*>(), &m_field);
    EXPECT_EQ(m_field.getAppearanceInstances(), before);
    EXPECT_EQ(m_field.getAppearanceInstance(3), nullptr);
    EXPECT_EQ(m_field.getAppearanceInstance(255), nullptr);
    EXPECT_EQ(m_field.getAppearanceInstance(2), before[2]);

    // Only creature instances are taken by removeCreaturePlaceholder.
    EXPECT_EQ(m_field.removeCreaturePlaceholder(1), nullptr);
    // Position 1 holds a pebble and 9 holds nothing. Both calls return null and leave the signal
    // count at 3, in contrast to removeAppearanceInstance(), which signals even when it finds
    // nothing.
    EXPECT_EQ(m_field.removeCreaturePlaceholder(9), nullptr);
    EXPECT_EQ(changes.count(), 3);
    EXPECT_EQ(m_field.getAppearanceInstances(), before);

    // An empty instance changes nothing.
    EXPECT_EQ(m_field.insertAppearanceInstance(nullptr, 0), nullptr);
    EXPECT_EQ(m_field.addAppearanceInstance(nullptr), nullptr);
    EXPECT_EQ(changes.count(), 3);
    EXPECT_EQ(m_field.getAppearanceInstances(), before);
}

TEST_F(WorldMapField, ReplaceAndSetTheWholeStack)
{
    m_field.setAppearanceInstances(stack({"ground", "pebble", "blade"}));
    const TInstance pPebble = m_field.getAppearanceInstance(1);
    const TInstance pTable = object(TABLE);
    QSignalSpy changes(&m_field, &TWorldMapField::appearanceInstancesChanged);
    // A replacement gives back the old instance and sends two signals, so a listener can be called
    // twice for one replacement. The stack keeps its three entries, and the field's elevation
    // rises to the table's 16.
    EXPECT_EQ(m_field.replaceAppearanceInstance(pTable, 1), pPebble);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(m_field.getStackPosition(pTable), 1);
    EXPECT_EQ(m_field.getAppearanceInstances().size(), 3u);
    EXPECT_EQ(m_field.getElevation(), 16);

    const TStandingCreature leaving;
    const TStandingCreature arriving;
    // This creature is part of the old stack, so that the next call has somebody to take off the
    // map while it brings another one on.
    m_field.insertAppearanceInstance(leaving.pPlaceholder, 1);
    ASSERT_TRUE(leaving.pCreature->isOnMap());
    changes.clear();

    std::vector<TInstance> twelve = stack({"ground", "border", "wall"});
    twelve.push_back(arriving.pPlaceholder);
    // Ground, border, wall and creature plus eight pebbles make twelve instances, two more than
    // fit.
    for (int i = 0; i < 8; ++i)
        twelve.push_back(object(PEBBLE));
    m_field.setAppearanceInstances(twelve);
    // The count fits one signal for the emptied stack plus one for each of the twelve instances
    // passed, including the two that find no room. The empty list further down adds a single
    // signal, from 13 to 14.
    EXPECT_EQ(changes.count(), 13);
    // The first ten are kept in the order given. The surplus is cut off at the end of the list, so
    // nothing already placed is pushed out by it.
    EXPECT_EQ(m_field.getAppearanceInstances(), std::vector<TInstance>(twelve.begin(), twelve.begin() + 10));
    EXPECT_FALSE(leaving.pCreature->isOnMap());
    EXPECT_TRUE(arriving.pCreature->isOnMap());
    // The table went with the old stack and its 16 must go too: the cached values have to describe
    // the new stack, with the wall now blocking the view.
    EXPECT_EQ(m_field.getElevation(), 0);
    EXPECT_TRUE(m_field.getBlocksView());

    // An empty list leaves no cache of the old stack behind.
    m_field.setAppearanceInstances({});
    EXPECT_EQ(changes.count(), 14);
    EXPECT_TRUE(m_field.isEmpty());
    EXPECT_TRUE(m_field.getDrawOrderInstances().empty());
    EXPECT_FALSE(m_field.getBlocksView());
    EXPECT_FALSE(m_field.getCoversLowerFloors());
    EXPECT_FALSE(arriving.pCreature->isOnMap());
}

// Ground, border and wall form the leading run that is drawn in stack order. What follows is drawn
// backwards, so positions 0 to 6 are drawn as 0, 1, 2, 6, 5, 4, 3. The arch thus comes last and
// covers the creature and the objects, although its position is lower than theirs.
TEST_F(WorldMapField, DrawOrderKeepsTheBaseAndReversesTheRest)
{
    const std::vector<TInstance> instances = stack({"ground", "border", "wall", "arch", "creature", "blade", "pebble"});
    m_field.setAppearanceInstances(instances);
    const std::vector<TInstance> expected = {instances[0], instances[1], instances[2], instances[6],
                                             instances[5], instances[4], instances[3]};
    EXPECT_EQ(m_field.getDrawOrderInstances(), expected);

    // The part past the first object is reversed whole, even where base types follow it.
    const std::vector<TInstance> mixed = stack({"pebble", "ground", "blade"});
    // The pebble at position 0 ends the leading run before it begins. The ground behind it gets no
    // special place, and the order is simply 2, 1, 0.
    m_field.setAppearanceInstances(mixed);
    EXPECT_EQ(m_field.getDrawOrderInstances(), (std::vector<TInstance>{mixed[2], mixed[1], mixed[0]}));
}

// An instance is lifted by the heights drawn before it, so the order of drawing and not the stack
// position decides. The tables at 5, 4 and 3 get 0, 16 and 24, because 16 + 16 = 32 is cut to 24.
// The pebble is drawn after them and gets 24, while the arch stays at 0 even though it is drawn
// last.
TEST_F(WorldMapField, ElevationsStopAtTwentyFourAndSkipTopObjects)
{
    const std::vector<TInstance> instances = stack({"ground", "arch", "pebble", "table", "table", "table"});
    // Setting the stack writes the elevations into the instances themselves, which is why they can
    // be read back through the pointers kept in the list.
    m_field.setAppearanceInstances(instances);
    // Drawn: ground, the three tables from the oldest, the pebble, then the arch.
    EXPECT_EQ(instances[0]->getElevation(), 0);
    EXPECT_EQ(instances[5]->getElevation(), 0);
    EXPECT_EQ(instances[4]->getElevation(), 16);
    EXPECT_EQ(instances[3]->getElevation(), 24);
    EXPECT_EQ(instances[2]->getElevation(), 24);
    EXPECT_EQ(instances[1]->getElevation(), 0);
    EXPECT_EQ(m_field.getElevation(), 24);

    // Any number of raised objects, and the total never wraps.
    std::vector<TInstance> tables(1, object(GROUND));
    // Nine tables on the ground use the full ten places. The one at position 9 is drawn first and
    // lies at 0, the one at 8 gets 16, and the others down to position 1 stay at the limit of 24.
    for (int i = 0; i < 9; ++i)
        tables.push_back(object(TABLE));
    m_field.setAppearanceInstances(tables);
    EXPECT_EQ(m_field.getElevation(), 24);
    EXPECT_EQ(tables[1]->getElevation(), 24);
    EXPECT_EQ(tables[9]->getElevation(), 0);
}

// The banner receives its direction from the walls that share its field: 1 for the south hook, 2
// for the east hook, 0 without a hook. The value is worked out again when the stack changes, so it
// must not be kept from an earlier stack.
TEST_F(WorldMapField, HangingObjectsFollowTheHookOfTheirField)
{
    const auto pBanner = banner();
    const TInstance pWall = object(WALL);
    m_field.setAppearanceInstances({object(GROUND), pWall, pBanner});
    EXPECT_EQ(pBanner->getHookDirection(), 1);
    m_field.setAppearanceInstances({object(GROUND), object(TIMBER_WALL), pBanner});
    EXPECT_EQ(pBanner->getHookDirection(), 2);
    // The later hook in drawing order wins.
    m_field.setAppearanceInstances({object(GROUND), object(TIMBER_WALL), pWall, pBanner});
    EXPECT_EQ(pBanner->getHookDirection(), 1);
    // Taking the south wall away lets the east hook of the timber wall show through again, so the
    // direction falls back to 2 instead of being cleared. The timber wall is still at position 1,
    // and removing it next leaves the banner without a hook.
    m_field.removeAppearanceInstance(2);
    EXPECT_EQ(pBanner->getHookDirection(), 2);
    m_field.removeAppearanceInstance(1);
    EXPECT_EQ(pBanner->getHookDirection(), 0);
}

// The two flags are independent. A wall covers even with no ground under it and also blocks the
// view; a log on the ground leaves the view open. A pane takes the cover away, since the floors
// below can be seen through it, but with a wall in the same stack the view stays blocked.
TEST_F(WorldMapField, CoverFlags)
{
    const struct
    {
        std::vector<std::string> stack;
        bool covers;
        bool blocksView;
    } cases[] = {
        {{}, false, false},
        {{"ground"}, true, false},
        {{"pebble"}, false, false},
        {{"border"}, false, false},
        {{"wall"}, true, true},
        {{"ground", "log"}, true, false},
        {{"ground", "pane"}, false, false},
        {{"ground", "wall", "pane"}, false, true},
        {{"stand", "arch"}, false, false},
    };
    for (const auto& c : cases) {
        m_field.setAppearanceInstances(stack(c.stack));
        EXPECT_EQ(m_field.getCoversLowerFloors(), c.covers) << joined(c.stack);
        EXPECT_EQ(m_field.getBlocksView(), c.blocksView) << joined(c.stack);
    }
}

// Which stack position a query finds in a stack of named instances; -1 for nothing.
int found(const marok::worldmap::TStackPositionAndInstance& result, const TWorldMapField& field)
{
    if (!result.pInstance) {
        // An empty result carries position 0, which is also the valid position of the ground.
        // Callers therefore have to test pInstance before they use the position.
        EXPECT_EQ(result.stackPosition, 0);
        return -1;
    }
    // The position and the instance must name the same entry, since a caller may pass on either of
    // them.
    EXPECT_EQ(field.getAppearanceInstance(result.stackPosition), result.pInstance);
    return result.stackPosition;
}

// The queries share the stacks but weigh them differently. With ground, creature and pebble, move
// and use answer the pebble at 2, whereas multi-use answers the creature at 1. A forceuse lever at
// 1 is used before the pebble behind it, and a border is looked past when there is ground or an
// object to see, but is the answer when it stands alone.
TEST_F(WorldMapField, TopObjectQueries)
{
    using Query = marok::worldmap::TStackPositionAndInstance (TWorldMapField::*)() const;
    // A pool is passed over by use and multi-use, yet alone on a field it is still the multi-use
    // answer. In ground, puddle, pebble, multi-use goes down to the ground at 0 and not on to the
    // pebble. The corpse query searches past other objects and takes the lowest matching position,
    // so pebble, remains, remains above the ground give 2; a plain container and a player's corpse
    // do not match.
    const struct
    {
        const char* query;
        Query pQuery;
        std::vector<std::string> stack;
        // The expected stack position, or -1 for no result. For ordinary objects a lower position
        // is nearer the viewer, as their part of the stack is drawn in reverse.
        int position;
    } cases[] = {
        {"move", &TWorldMapField::getTopMoveObject, {}, -1},
        {"move", &TWorldMapField::getTopMoveObject, {"ground"}, -1},
        // Ground, a sword and a table (newest first): the sword, drawn last, is what moves.
        {"move", &TWorldMapField::getTopMoveObject, {"ground", "blade", "table"}, 1},
        // An unmovable top object hides a movable one below it.
        {"move", &TWorldMapField::getTopMoveObject, {"ground", "stand", "pebble"}, -1},
        {"move", &TWorldMapField::getTopMoveObject, {"ground", "arch", "blade"}, 2},
        {"move", &TWorldMapField::getTopMoveObject, {"ground", "creature"}, 1},
        {"move", &TWorldMapField::getTopMoveObject, {"ground", "creature", "pebble"}, 2},
        {"move", &TWorldMapField::getTopMoveObject, {"ground", "creature", "stand"}, 1},
        {"use", &TWorldMapField::getTopUseObject, {}, -1},
        {"use", &TWorldMapField::getTopUseObject, {"ground"}, 0},
        {"use", &TWorldMapField::getTopUseObject, {"ground", "lever", "pebble"}, 1},
        {"use", &TWorldMapField::getTopUseObject, {"ground", "border", "pebble"}, 2},
        {"use", &TWorldMapField::getTopUseObject, {"ground", "creature", "pebble"}, 2},
        {"use", &TWorldMapField::getTopUseObject, {"ground", "creature"}, 0},
        {"use", &TWorldMapField::getTopUseObject, {"ground", "puddle"}, 0},
        {"use", &TWorldMapField::getTopUseObject, {"ground", "wall", "arch"}, 2},
        {"multi-use", &TWorldMapField::getTopMultiUseObject, {}, -1},
        {"multi-use", &TWorldMapField::getTopMultiUseObject, {"puddle"}, 0},
        {"multi-use", &TWorldMapField::getTopMultiUseObject, {"ground", "border", "pebble"}, 2},
        {"multi-use", &TWorldMapField::getTopMultiUseObject, {"ground", "puddle", "pebble"}, 0},
        {"multi-use", &TWorldMapField::getTopMultiUseObject, {"ground", "lever"}, 1},
        {"multi-use", &TWorldMapField::getTopMultiUseObject, {"ground", "border"}, 1},
        {"multi-use", &TWorldMapField::getTopMultiUseObject, {"ground", "creature", "pebble"}, 1},
        {"look", &TWorldMapField::getTopLookObject, {}, -1},
        {"look", &TWorldMapField::getTopLookObject, {"border"}, 0},
        {"look", &TWorldMapField::getTopLookObject, {"ground", "border"}, 0},
        {"look", &TWorldMapField::getTopLookObject, {"ground", "border", "pebble", "blade"}, 2},
        {"look", &TWorldMapField::getTopLookObject, {"ground", "wall", "arch"}, 2},
        {"corpse", &TWorldMapField::getTopCorpseContainer, {}, -1},
        {"corpse", &TWorldMapField::getTopCorpseContainer, {"ground", "remains", "pebble"}, 1},
        {"corpse", &TWorldMapField::getTopCorpseContainer, {"ground", "pebble", "remains", "remains"}, 2},
        {"corpse", &TWorldMapField::getTopCorpseContainer, {"ground", "satchel", "fallen"}, -1},
    };
    for (const auto& c : cases) {
        m_field.setAppearanceInstances(stack(c.stack));
        // The query is called through its member pointer, which lets one loop run the five queries
        // over their stacks.
        EXPECT_EQ(found((m_field.*c.pQuery)(), m_field), c.position) << c.query << ": " << joined(c.stack);
    }
}

// With creatures at 1 and 2, the one at the lower position is returned. The pebble behind them
// plays no part, and an empty field gives null.
TEST_F(WorldMapField, TopCreatureIsTheNewestCreature)
{
    EXPECT_EQ(m_field.getTopCreaturePlaceholder(), nullptr);
    const std::vector<TInstance> instances = stack({"ground", "creature", "creature", "pebble"});
    m_field.setAppearanceInstances(instances);
    EXPECT_EQ(m_field.getTopCreaturePlaceholder(), instances[1]);
}

TEST_F(WorldMapField, BlockingByObjectsAndCreatures)
{
    // Only the placeholders go into the table, so these locals have to keep the creatures alive
    // while the cases run.
    const TStandingCreature monster = unpassableCreature(1);
    TStandingCreature ownCharacter = unpassableCreature(0);
    ownCharacter.pCreature->markAsPlayer();
    TStandingCreature gone = unpassableCreature(1);
    const TStandingCreature passable;
    const struct
    {
        const char* name;
        std::vector<TInstance> stack;
        bool blocking;
    } cases[] = {
        {"ground", {object(GROUND)}, false},
        {"unpassable object", {object(GROUND), object(LOG)}, true},
        {"unpassable monster", {object(GROUND), monster.pPlaceholder}, true},
        {"own character", {object(GROUND), ownCharacter.pPlaceholder}, false},
        {"passable creature", {object(GROUND), passable.pPlaceholder}, false},
        {"creature that is gone", {object(GROUND), gone.pPlaceholder}, false},
    };
    // This drops the last reference to the creature while its placeholder is still in the table.
    // The field must cope with such a leftover and treat it as not blocking.
    gone.pCreature.reset();
    for (const auto& c : cases) {
        m_field.setAppearanceInstances(c.stack);
        EXPECT_EQ(m_field.isBlocking(), c.blocking) << c.name;
    }
    // The log must be found although a creature stands in front of it in the stack. Without the
    // log the answer is false, because this query looks at objects and leaves the unpassable
    // monster out, whereas isBlocking() counts both.
    m_field.setAppearanceInstances({object(GROUND), monster.pPlaceholder, object(LOG)});
    EXPECT_TRUE(m_field.hasUnpassableObject());
    m_field.setAppearanceInstances({object(GROUND), monster.pPlaceholder});
    EXPECT_FALSE(m_field.hasUnpassableObject());
}

// The result is 0 when nothing stands in the way and 1 for an unpassable object or monster. It is
// 2 for an empty field, missing ground, an instance without movement animation or an unpassable
// player. The stack is read from the bottom: in ground, border, log, the border at 1 decides on 2
// before the log at 2 could make it 1.
TEST_F(WorldMapField, Walkability)
{
    const TStandingCreature monster = unpassableCreature(1);
    const TStandingCreature player = unpassableCreature(0);
    TStandingCreature gone = unpassableCreature(1);
    const TStandingCreature passable;
    const struct
    {
        const char* name;
        std::vector<TInstance> stack;
        int walkability;
    } cases[] = {
        {"empty", {}, 2},
        {"ground", {object(GROUND)}, 0},
        {"ground without movement animation", {object(MARSH)}, 2},
        {"ground and unpassable object", {object(GROUND), object(LOG)}, 1},
        {"no ground", {object(PEBBLE)}, 2},
        {"border without movement animation", {object(GROUND), object(BORDER)}, 2},
        {"unpassable monster", {object(GROUND), monster.pPlaceholder}, 1},
        {"unpassable player", {object(GROUND), player.pPlaceholder}, 2},
        {"passable creature", {object(GROUND), passable.pPlaceholder}, 0},
        {"creature that is gone", {object(GROUND), gone.pPlaceholder}, 0},
        {"first decisive instance wins", {object(GROUND), object(BORDER), object(LOG)}, 2},
    };
    // From here on the placeholder has no creature behind it. The expected 0 shows that it is
    // skipped and the ground alone decides.
    gone.pCreature.reset();
    for (const auto& c : cases) {
        m_field.setAppearanceInstances(c.stack);
        EXPECT_EQ(m_field.getWalkability(), c.walkability) << c.name;
    }
}

TEST_F(WorldMapField, GroundSpeedStackPositionAndMinimapColour)
{
    // 255 stands for a field without ground and is the same for an empty field and for one with
    // just a pebble.
    EXPECT_EQ(m_field.getGroundSpeed(), 255);
    EXPECT_FALSE(m_field.getMinimapColor().isValid());
    m_field.setAppearanceInstances({object(PEBBLE)});
    EXPECT_EQ(m_field.getGroundSpeed(), 255);
    EXPECT_FALSE(m_field.getMinimapColor().isValid());
    m_field.setAppearanceInstances({object(MARSH), object(GROUND)});
    // The lowest ground sets the speed, so the marsh wins over the ground above it. Its 300 is
    // larger than 255 and must come back whole, which rules out keeping the speed in a byte.
    EXPECT_EQ(m_field.getGroundSpeed(), 300);
    EXPECT_EQ(m_field.getMinimapColor(), type(GROUND).m_automapColor);
    m_field.setAppearanceInstances({object(GROUND), object(WALL), object(TIMBER_WALL), object(PEBBLE)});
    EXPECT_EQ(m_field.getGroundSpeed(), 150);
    ASSERT_TRUE(type(WALL).m_automapColor.isValid());
    // Makes the next check meaningful: if both colours were equal, it could not tell whether the
    // wall or the ground was answered. The wall wins as the highest entry with a colour, since the
    // timber wall and the pebble above it have none.
    EXPECT_NE(type(WALL).m_automapColor, type(GROUND).m_automapColor);
    EXPECT_EQ(m_field.getMinimapColor(), type(WALL).m_automapColor);

    // The stack does contain a pebble, but this is another instance of the same type. The lookup
    // compares instances, so it reports 255, the value for not found.
    EXPECT_EQ(m_field.getStackPosition(object(PEBBLE)), 255);
    EXPECT_EQ(m_field.getStackPosition(nullptr), 255);
    EXPECT_EQ(m_field.getStackPosition(m_field.getAppearanceInstance(3)), 3);
    EXPECT_EQ(m_field.getCoordinate(), marok::worldmap::TWorldMapCoordinate(100, 200, 7));
}

// Each flag is set by a single matching instance anywhere in the stack. The creature placeholders
// made by name have already lost their creature and still count as occupying the field, in
// contrast to isBlocking() and getWalkability(), which ignore them.
TEST_F(WorldMapField, FlagQueries)
{
    const struct
    {
        std::vector<std::string> stack;
        bool lookableGroundOrBottom, ground, bottom, sight, dontHide, translucent, avoidedOrOccupied;
    } cases[] = {
        {{}, false, false, false, false, false, false, false},
        {{"ground"}, true, true, false, false, false, false, false},
        {{"border", "pebble"}, false, false, false, false, false, false, false},
        {{"wall"}, true, false, true, true, false, false, false},
        {{"ground", "lantern", "pane"}, true, true, false, false, true, true, false},
        {{"ground", "campfire"}, true, true, false, false, false, false, true},
        {{"ground", "creature"}, true, true, false, false, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(joined(c.stack));
        m_field.setAppearanceInstances(stack(c.stack));
        EXPECT_EQ(m_field.hasLookableGroundOrBottom(), c.lookableGroundOrBottom);
        EXPECT_EQ(m_field.hasGround(), c.ground);
        EXPECT_EQ(m_field.hasBottom(), c.bottom);
        EXPECT_EQ(m_field.blocksSight(), c.sight);
        EXPECT_EQ(m_field.hasDontHide(), c.dontHide);
        EXPECT_EQ(m_field.isTranslucent(), c.translucent);
        EXPECT_EQ(m_field.isAvoidedOrOccupied(), c.avoidedOrOccupied);
    }
}

TEST_F(WorldMapField, CreaturesAreMarkedOnAndOffTheMap)
{
    const TStandingCreature first;
    const TStandingCreature second;
    TStandingCreature gone;
    // The field is held by a pointer so that the test can destroy it at a chosen moment and look
    // at the creature afterwards.
    auto pField = std::make_unique<TWorldMapField>(marok::worldmap::TWorldMapCoordinate(1, 2, 7));
    QSignalSpy changes(pField.get(), &TWorldMapField::appearanceInstancesChanged);
    pField->addAppearanceInstance(object(GROUND));
    pField->addAppearanceInstance(first.pPlaceholder);
    EXPECT_TRUE(first.pCreature->isOnMap());
    pField->insertAppearanceInstance(second.pPlaceholder, 1);
    // Both inserts use position 1 and push the earlier ones up. The stack is now ground, gone,
    // second, first, which the positions and indices below depend on.
    pField->insertAppearanceInstance(gone.pPlaceholder, 1);
    EXPECT_TRUE(second.pCreature->isOnMap());
    EXPECT_EQ(changes.count(), 4);

    gone.pCreature.reset();
    const auto creatures = pField->getCreatures();
    ASSERT_EQ(creatures.size(), 3u);
    // A vanished creature keeps its place in the list as a null entry, so the list has one entry
    // per placeholder and callers have to check each pointer.
    EXPECT_EQ(creatures[0], nullptr);
    EXPECT_EQ(creatures[1], second.pCreature);
    EXPECT_EQ(creatures[2], first.pCreature);

    EXPECT_EQ(pField->removeCreaturePlaceholder(2), second.pPlaceholder);
    EXPECT_FALSE(second.pCreature->isOnMap());
    EXPECT_TRUE(first.pCreature->isOnMap());
    EXPECT_EQ(changes.count(), 5);

    // Destroying the field takes the mark off the creature that was still standing on it. Without
    // this the creature would go on claiming to be on a map.
    pField.reset();
    EXPECT_FALSE(first.pCreature->isOnMap());
}

TEST_F(WorldMapField, AnimationsAreUpdatedForEveryInstance)
{
    struct TCountingInstance : TAppearanceInstance
    {
        using TAppearanceInstance::TAppearanceInstance;
        // Records the time it is given, so the test can see both that the call arrived and how
        // often.
        bool updateAnimation(quint64 now) override
        {
            times.push_back(now);
            // The ground reports true as well, and the pebble must still be updated: a loop that
            // stopped at the first true would leave the pebble's list empty.
            return true;
        }
        std::vector<quint64> times;
    };
    const auto pGround = std::make_shared<TCountingInstance>(type(GROUND), marok::appearances::TAnimationInfo{});
    const auto pPebble = std::make_shared<TCountingInstance>(type(PEBBLE), marok::appearances::TAnimationInfo{});
    m_field.setAppearanceInstances({pGround, pPebble});
    m_field.updateAnimations(1234);
    // The braces make a list with the one element 1234, so a second call for the same instance
    // would fail the comparison too.
    EXPECT_EQ(pGround->times, std::vector<quint64>{1234});
    EXPECT_EQ(pPebble->times, std::vector<quint64>{1234});
}

}  // namespace
