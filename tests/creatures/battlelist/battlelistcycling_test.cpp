// The attack-next and attack-previous keys: they follow the primary battle list's filters and
// order, wrap around, pass over NPCs and the target itself, and reach creatures off the map that
// the list still holds. Tutorial markers reach the rows of their creatures. The battle lists'
// one order and their filters are checked here too, as the lists and the keys share them.
#include "config/sidebaroptions.h"
#include "creatures/battlelistgameactionhandler.h"
#include "creatures/battlelistordering.h"
#include "creatures/battlelistrenderprovider.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "gameactions/combatactions.h"
#include "gameactions/creatureactions.h"
#include "gameactions/gameactioncontext.h"
#include "gameactions/tutorialactions.h"
#include "main/casenames.h"
#include "shared/geometry/rendervolumesource.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace battlelistcycling_test {

using namespace marok::creatures;
using marok::worldmap::TWorldMapCoordinate;
using marok::worldmap::TWorldMapCuboid;

// The ids of A, B and C rise in the order in which the tests create them, so age and id agree on
// the sequence A, B, C.
constexpr quint32 PLAYER = 0x10000001;
constexpr quint32 A = 0x40000010;
constexpr quint32 B = 0x40000011;
constexpr quint32 C = 0x40000012;
constexpr quint32 NPC = 0x80000012;
constexpr quint8 TYPE_PLAYER = 0;
constexpr quint8 TYPE_MONSTER = 1;
constexpr quint8 TYPE_NPC = 2;

// Stands in for the visible part of the map: x 92 to 106 and y 94 to 104 on floor 7. The player at
// (100, 100) and the default place of added creatures lie inside it, (300, 300, 7) outside.
class TFixedVolume : public marok::worldmap::IRenderVolumeSource
{
public:
    TWorldMapCuboid getRenderVolume() const override
    {
        return TWorldMapCuboid(TWorldMapCoordinate(92, 94, 7), marok::worldmap::TWorldMapExtent(15, 11, 1));
    }
};

// Storage, options and render provider are shared by the handler and the test body, so a target,
// filter or health value a test sets is what the next key press works with.
class BattleListCycling : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pStorage->setPlayerId(PLAYER);
        const auto pPlayer = m_pStorage->createCreature(PLAYER);
        pPlayer->markAsPlayer();
        pPlayer->setPosition({100, 100, 7});
        pPlayer->setOnMap();
    }

    // Adds a creature at full health. The default place is one diagonal step from the player, so
    // creatures added without a position tie on distance. The creature is returned so that a test
    // can change its health or flags before the first press.
    std::shared_ptr<TCreature> add(quint32 id, quint8 type, const TWorldMapCoordinate& position = {101, 101, 7})
    {
        const auto pCreature = m_pStorage->createCreature(id);
        pCreature->setCreatureType(type);
        pCreature->setName(QStringLiteral("creature %1").arg(id, 0, 16));
        pCreature->setHealthPercent(100);
        pCreature->setPosition(position);
        pCreature->setOnMap();
        return pCreature;
    }

    // The ids of the attack actions the key publishes, the target following each one as the
    // server would confirm it.
    std::vector<quint32> press(bool previous, int times)
    {
        std::vector<quint32> attacked;
        QSignalSpy published(&m_handler, &TBattleListGameActionHandler::publishGameAction);
        for (int i = 0; i < times; ++i) {
            // Emptied before each press, so that first() below is the action of this press and not
            // of an earlier one.
            published.clear();
            // The first branch is converted to the interface pointer by hand, because shared
            // pointers to two unrelated action types give the conditional operator no common type.
            m_handler.handleGameAction(previous ? std::shared_ptr<marok::gameactions::IGameAction>(
                                           std::make_shared<marok::gameactions::TGameActionAttackPreviousTarget>())
                                                : std::make_shared<marok::gameactions::TGameActionAttackNextTarget>());
            // A press that publishes nothing ends the run, so the result can be shorter than the
            // requested number of presses. An empty result means that nothing was attacked.
            if (published.isEmpty())
                break;
            const auto pAction = published.first().first().value<std::shared_ptr<marok::gameactions::IGameAction>>();
            const auto pAttack = std::dynamic_pointer_cast<marok::gameactions::TGameActionCreature>(pAction);
            EXPECT_EQ(pAction->getType(), TBattleListGameActionHandler::ATTACK_GAME_ACTION_TYPE);
            // An action that carries no creature is recorded as 0, which makes the comparison in
            // the test fail instead of crashing on a null pointer.
            attacked.push_back(pAttack ? pAttack->getCreatureId() : 0);
            // Moves the target on for the next press. Without it each round would start from the
            // same creature and the walk could not advance.
            m_pStorage->setAttackTarget(attacked.back());
        }
        return attacked;
    }

    // Members are built in the order of declaration: the provider needs the storage, and the
    // handler needs all three, so it has to stay last.
    std::shared_ptr<marok::config::TSidebarOptions> m_pOptions = std::make_shared<marok::config::TSidebarOptions>();
    std::shared_ptr<TCreatureStorage> m_pStorage = std::make_shared<TCreatureStorage>();
    std::shared_ptr<TBattleListRenderProvider> m_pProvider = std::make_shared<TBattleListRenderProvider>(
        m_pStorage, std::make_shared<TFixedVolume>(), nullptr);
    TBattleListGameActionHandler m_handler{m_pOptions, m_pStorage, m_pProvider};
};

// One starting target, one direction and the result of a single press. The name becomes part of
// the test name, so it has to be unique and made of letters and digits.
struct TCycleCase
{
    std::string name;
    // 0 stands for no target.
    quint32 target;
    bool previous;
    std::vector<quint32> expected;
};

// The parameter comes in through WithParamInterface, as the fixture already derives from Test and
// TestWithParam would bring in a second Test base.
class BattleListCycleFromTarget
    : public BattleListCycling
    , public ::testing::WithParamInterface<TCycleCase>
{
};

TEST_P(BattleListCycleFromTarget, AttacksTheNeighbourInDisplayOrder)
{
    add(A, TYPE_MONSTER);
    add(B, TYPE_MONSTER);
    add(C, TYPE_MONSTER);
    m_pStorage->setAttackTarget(GetParam().target);

    EXPECT_EQ(press(GetParam().previous, 1), GetParam().expected);
}

// The list is A, B, C. With no target the next key takes the first row and the previous key the
// last one. A target that is not in the list counts as no target, so 0x40000099 leads to A. At
// either end the walk wraps: C to A forwards, A to C backwards.
INSTANTIATE_TEST_SUITE_P(ThreeMonsters, BattleListCycleFromTarget,
                         ::testing::Values(TCycleCase{"NoTargetNext", 0, false, {A}},
                                           TCycleCase{"NoTargetPrevious", 0, true, {C}},
                                           TCycleCase{"BNext", B, false, {C}}, TCycleCase{"BPrevious", B, true, {A}},
                                           TCycleCase{"CNextWraps", C, false, {A}},
                                           TCycleCase{"APreviousWraps", A, true, {C}},
                                           TCycleCase{"UnknownTargetNext", 0x40000099, false, {A}}),
                         marok::test::TCaseNameMember());

TEST_F(BattleListCycling, SpaceWalksTheListPassingOverTheNpc)
{
    add(A, TYPE_MONSTER);
    add(B, TYPE_MONSTER, {99, 100, 7});
    // Three steps away, with the highest id and created last, the NPC falls behind A and B, where
    // both directions have to step over it to wrap.
    add(NPC, TYPE_NPC, {100, 103, 7});

    // No target gives A, A gives B, and from B the NPC is passed over and the walk wraps to A.
    EXPECT_EQ(press(false, 3), (std::vector<quint32>{A, B, A}));
    m_pStorage->setAttackTarget(A);
    EXPECT_EQ(press(true, 1), (std::vector<quint32>{B}));
}

TEST_F(BattleListCycling, TheOnlyCreatureLeftBeingTheTargetNothingIsAttacked)
{
    add(A, TYPE_MONSTER);
    add(NPC, TYPE_NPC);
    m_pStorage->setAttackTarget(A);

    // Nothing is published, so press() leaves the target alone and the backward press below starts
    // from A as well.
    EXPECT_TRUE(press(false, 1).empty());
    EXPECT_TRUE(press(true, 1).empty());
}

TEST_F(BattleListCycling, FollowsThePrimaryListsFiltersAndSortOrder)
{
    // By rising health the order would be B 10, C 30, A 80. Hiding players takes B out, which
    // leaves C, A and then the wrap to C.
    add(A, TYPE_MONSTER)->setHealthPercent(80);
    add(B, TYPE_PLAYER)->setHealthPercent(10);
    add(C, TYPE_MONSTER)->setHealthPercent(30);
    // This is a copy. The new sort order and filter reach the handler only once the options are
    // set back under id 254.
    marok::config::TBattleListWidgetOptions primary = m_pOptions->getPrimaryBattleListOptions();
    primary.setSortOrder(BATTLE_LIST_SORT_BY_HITPOINTS_ASCENDING);
    primary.filters = {BATTLE_LIST_HIDE_PLAYERS};
    m_pOptions->setBattleListWidgetOptions(254, primary);

    EXPECT_EQ(press(false, 3), (std::vector<quint32>{C, A, C}));
}

TEST_F(BattleListCycling, APartyMemberOffTheMapCanBeAttacked)
{
    add(A, TYPE_MONSTER);
    const auto pFriend = add(B, TYPE_PLAYER, {300, 300, 7});
    // The party flag keeps the creature in the list although it stands 200 fields away. If it were
    // dropped, A would be alone as the target and the press would publish nothing.
    pFriend->setPartyFlag(3);
    m_pStorage->setAttackTarget(A);

    EXPECT_EQ(press(false, 1), (std::vector<quint32>{B}));
}

TEST_F(BattleListCycling, OtherActionsAndANullActionAreIgnored)
{
    // With a creature in the list and no target, an attack key would publish an action, so the
    // empty spy below shows that the actions were ignored and not that there was nothing to
    // attack.
    add(A, TYPE_MONSTER);
    QSignalSpy published(&m_handler, &TBattleListGameActionHandler::publishGameAction);

    m_handler.handleGameAction(nullptr);
    m_handler.handleGameAction(std::make_shared<marok::gameactions::TGameActionCreature>(33, A));

    EXPECT_TRUE(published.isEmpty());
}

TEST_F(BattleListCycling, TutorialMarkersReachTheRowsOfTheirCreaturesUntilAllAreRemoved)
{
    add(A, TYPE_MONSTER);
    add(B, TYPE_MONSTER);
    const auto battleList = std::make_shared<marok::gameactions::TLocationBattleListGameActionContext>();
    const auto onA = std::make_shared<marok::gameactions::TObjectCreatureGameActionContext>(A);
    m_handler.handleGameAction(
        std::make_shared<marok::gameactions::TGameActionAddGUITutorialMarker>(battleList, onA, 7));
    // A second marker on the same creature replaces the first, so the row shows 8 and not 7.
    m_handler.handleGameAction(
        std::make_shared<marok::gameactions::TGameActionAddGUITutorialMarker>(battleList, onA, 8));
    // Another place than the battle list is not this handler's.
    m_handler.handleGameAction(std::make_shared<marok::gameactions::TGameActionAddGUITutorialMarker>(
        std::make_shared<marok::gameactions::TLocationWorldMapGameActionContext>(),
        std::make_shared<marok::gameactions::TObjectCreatureGameActionContext>(B), 9));

    std::vector<TBattleListDrawCommand> rows = m_pProvider->createDrawCommands();
    // Stops the test here if a row is missing, as the lines below index into the rows.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].m_tutorialMarkerId, 8u);
    // B was named only by the marker with the world map as its place, so its row stays at 0.
    EXPECT_EQ(rows[1].m_tutorialMarkerId, 0u);

    m_handler.handleGameAction(std::make_shared<marok::gameactions::TGameActionRemoveAllTutorialMarkers>());
    // The rows are values from the time of the call, so the list has to be built again to show the
    // removal.
    rows = m_pProvider->createDrawCommands();
    EXPECT_EQ(rows[0].m_tutorialMarkerId, 0u);
}

// ---- The shared order and filters.

TBattleListSortValues values(quint32 id, quint32 age, quint32 distance, float health, const char* name)
{
    // The braces fill the struct in its own member order, with the id last, while the parameters
    // put the id first.
    return {age, distance, health, QString::fromLatin1(name), id};
}

// The keys apply in turn and a later one counts only on a tie. Bear comes first in spite of age
// 99, then age 3 beats age 9 although the younger rat has the lower id, and the two rats of age 3
// are told apart by ids 2 and 3.
TEST(BattleListOrder, EqualNamesFallBackToAgeThenToTheCreatureId)
{
    const std::vector<qint32> byName{BATTLE_LIST_SORT_BY_NAME_ASCENDING, BATTLE_LIST_SORT_BY_AGE_ASCENDING};
    const auto young = values(1, 9, 0, 0, "Rat");
    const auto old = values(2, 3, 0, 0, "Rat");
    const auto oldTwin = values(3, 3, 0, 0, "Rat");
    const auto bear = values(4, 99, 0, 0, "Bear");

    EXPECT_TRUE(battleListLessThan(byName, bear, old));
    EXPECT_TRUE(battleListLessThan(byName, old, young));
    EXPECT_TRUE(battleListLessThan(byName, old, oldTwin));
    // The reverse has to be false, as sorting needs a strict order in which two elements cannot
    // each come before the other.
    EXPECT_FALSE(battleListLessThan(byName, oldTwin, old));
    // Names compare by code unit: capitals first.
    EXPECT_TRUE(battleListLessThan(byName, values(5, 0, 0, 0, "Zed"), values(6, 0, 0, 0, "ant")));
}

TEST(BattleListOrder, DescendingKeysTurnTheOrderAndUnknownKeysAreSkipped)
{
    // The id alone would put near first, so each check that expects far first can pass only
    // through its sort key.
    const auto near = values(1, 0, 1, 50, "a");
    const auto far = values(2, 0, 5, 20, "b");

    EXPECT_TRUE(battleListLessThan({BATTLE_LIST_SORT_BY_DISTANCE_DESCENDING}, far, near));
    EXPECT_TRUE(battleListLessThan({BATTLE_LIST_SORT_BY_HITPOINTS_DESCENDING}, near, far));
    EXPECT_TRUE(battleListLessThan({BATTLE_LIST_SORT_BY_HITPOINTS_ASCENDING}, far, near));
    // 99 and -1 are skipped without ending the comparison, so the distance key behind them still
    // decides: 5 before 1.
    EXPECT_TRUE(battleListLessThan({99, -1, BATTLE_LIST_SORT_BY_DISTANCE_DESCENDING}, far, near));
    // No key, or none known: the creature id.
    EXPECT_TRUE(battleListLessThan({}, near, far));
    EXPECT_TRUE(battleListLessThan({42}, near, far));
}

// The properties of one creature that the filters look at, with the keys expected to hide it.
struct TFilterCase
{
    std::string name;
    quint8 type;
    quint8 vocation;
    // For a player, 0 is itself a match for key 7. Several player cases use 1 to keep that key out
    // of their result.
    quint8 playerKiller;
    quint8 party;
    quint8 guild;
    // The keys that hide it, in key order.
    std::vector<qint32> hiddenBy;
};

class BattleListFilter : public ::testing::TestWithParam<TFilterCase>
{
};

TEST_P(BattleListFilter, HidesExactlyWhatItsKeysMatch)
{
    const TFilterCase& filterCase = GetParam();
    const auto pCreature = TCreature::create(A);
    pCreature->setCreatureType(filterCase.type);
    pCreature->setVocation(filterCase.vocation);
    pCreature->setPlayerKillerFlag(filterCase.playerKiller);
    pCreature->setPartyFlag(filterCase.party);
    pCreature->setGuildFlag(filterCase.guild);

    std::vector<qint32> hiddenBy;
    // Runs from one below the first key up to and including the count. No case lists -1, so a
    // filter that matched on it would fail the test.
    for (qint32 key = -1; key <= BATTLE_LIST_FILTER_KEY_COUNT; ++key) {
        if (battleListFilterHides(key, *pCreature))
            hiddenBy.push_back(key);
    }
    EXPECT_EQ(hiddenBy, filterCase.hiddenBy);
}

// Key 0 matches each player, and one creature can match several keys. Vocations 3 and 4 belong to
// keys 4 and 3, crosswise. Guild flags 1 and 4 match key 10 while 2 does not. The NPC has vocation
// 1 and no skull but is hidden by key 5 alone, so the vocation and skull keys apply to players.
INSTANTIATE_TEST_SUITE_P(Creatures, BattleListFilter,
                         ::testing::Values(TFilterCase{"PlayerWithoutVocation", 0, 0, 0, 0, 0, {0, 7}},
                                           TFilterCase{"SkulledKnight", 0, 1, 3, 0, 0, {0, 1}},
                                           TFilterCase{"Paladin", 0, 2, 0, 0, 0, {0, 2, 7}},
                                           TFilterCase{"SorcererIsKeyFour", 0, 3, 1, 0, 0, {0, 4}},
                                           TFilterCase{"DruidIsKeyThree", 0, 4, 1, 0, 0, {0, 3}},
                                           TFilterCase{"PartyMember", 0, 0, 1, 3, 0, {0, 8}},
                                           TFilterCase{"GuildMember", 0, 0, 1, 0, 4, {0, 10}},
                                           TFilterCase{"WarAlly", 0, 0, 1, 0, 1, {0, 10}},
                                           TFilterCase{"OtherGuildMark", 0, 0, 1, 0, 2, {0}},
                                           TFilterCase{"NpcWithVocationAndNoSkull", 2, 1, 0, 0, 0, {5}},
                                           TFilterCase{"Monster", 1, 0, 0, 0, 0, {6}},
                                           TFilterCase{"PlayerSummon", 3, 0, 0, 0, 0, {9}}),
                         marok::test::TCaseNameMember());

}  // namespace battlelistcycling_test
