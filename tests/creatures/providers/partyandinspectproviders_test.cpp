/*
 * Checks the party and inspection entries offered for a player, and the complete action list of a
 * battle list row. The providers work from state held by the creatures and the world: party flags,
 * inspection bits, fighting state and a client option. The tests therefore set that state first,
 * append to an empty list and compare its type ids in order. The party rules are tested as a table
 * over pairs of flags, with separate cases for the own character.
 */
#include "providerfixture.h"

#include "config/clientoption.h"
#include "creatures/battlelistgameactionprovider.h"
#include "gameactions/combatactions.h"
#include "gameactions/creatureactions.h"
#include "main/actiontypes.h"
#include "main/casenames.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using marok::gameactions::TGameActions;
using marok::test::actionTypes;

constexpr quint32 TARGET_ID = 5;

// The party entry for another player by the own party flag P and the target's flag T; every
// pair of the two lists gets the entry (0 for none).
struct TPartyRow
{
    const char* name;
    std::vector<quint8> own;
    std::vector<quint8> target;
    int entry;
};

// One case covers a whole row of pairs, so its world is reused from pair to pair while the flags
// are overwritten.
class PartyTable : public ::testing::TestWithParam<TPartyRow>
{
protected:
    marok::test::TProviderWorld m_world;
};

TEST_P(PartyTable, OffersTheEntryOfTheFlags)
{
    const TPartyRow& row = GetParam();
    const auto pTarget = m_world.addCreature(TARGET_ID, QStringLiteral("Anna"), 0);
    for (const quint8 own : row.own) {
        for (const quint8 target : row.target) {
            m_world.me()->setPartyFlag(own);
            pTarget->setPartyFlag(target);
            // A new list for each pair, since the provider appends and would otherwise add to the
            // entries of the pair before.
            TGameActions actions;
            m_world.m_pParty->appendGameActions(actions, TARGET_ID);
            std::vector<int> expected;
            // The party entry comes first and 109 second. Own flag 4 with target flag 3 gives 113,
            // 109; own flag 3 with target flag 3 gives 109 alone, as the row's entry is 0.
            if (row.entry != 0)
                expected.push_back(row.entry);
            // Joining the target's aggression follows whenever the target shares experience.
            if (target >= 3 && target <= 10)
                expected.push_back(109);
            EXPECT_EQ(actionTypes(actions), expected) << "own flag " << int(own) << ", target flag " << int(target);
            for (const auto& pAction : actions) {
                // Every entry offered here has to carry both the id and the name of the target, so
                // the cast must succeed for 109 as well.
                const auto pNamed = std::dynamic_pointer_cast<marok::gameactions::TGameActionCreatureWithName>(pAction);
                ASSERT_NE(pNamed, nullptr);
                EXPECT_EQ(pNamed->getCreatureId(), TARGET_ID);
                EXPECT_EQ(pNamed->getName(), QStringLiteral("Anna"));
            }
        }
    }
}

const std::vector<quint8> ALL_FLAGS{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
// Leaders beyond flag 1. Flag 1 has rows of its own, because such a leader can revoke an
// invitation but is not offered 110.
const std::vector<quint8> STARTED_LEADER{4, 6, 8, 10};

// For each own flag the rows split the target flags 0 to 11 without gap or overlap, so all 144
// pairs are checked once. For own flag 4 that is 2 for revoking, 3, 5, 7, 9 for passing
// leadership, 11 for nothing and the remaining six for inviting. Keep the split complete when a
// flag moves to another row.
INSTANTIATE_TEST_SUITE_P(
    Flags, PartyTable,
    ::testing::Values(TPartyRow{"alone_or_invited_joins_a_leader", {0, 2}, {1}, 111},
                      TPartyRow{"alone_or_invited_skips_other_parties", {0, 2}, {11}, 0},
                      TPartyRow{"alone_or_invited_invites", {0, 2}, {0, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 110},
                      TPartyRow{"new_leader_revokes_an_invitation", {1}, {2}, 112},
                      TPartyRow{"new_leader_offers_nothing_else", {1}, {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 0},
                      TPartyRow{"leader_revokes_an_invitation", STARTED_LEADER, {2}, 112},
                      TPartyRow{"leader_passes_leadership_to_members", STARTED_LEADER, {3, 5, 7, 9}, 113},
                      TPartyRow{"leader_skips_other_parties", STARTED_LEADER, {11}, 0},
                      TPartyRow{"leader_invites_the_rest", STARTED_LEADER, {0, 1, 4, 6, 8, 10}, 110},
                      TPartyRow{"members_offer_nothing", {3, 5, 7, 9, 11}, ALL_FLAGS, 0}),
    marok::test::TCaseNameMember());

// The own character: leave party and, for a leader, the shared-experience toggle, never while
// fighting.
struct TOwnPartyCase
{
    const char* name;
    quint8 flag;
    bool fighting;
    std::vector<int> expected;
    // What the toggle would switch to, not the present state: true for the new leader, false for
    // the leader who already shares. It matters only in rows that list 115.
    bool enablesSharing = false;
};

class OwnParty : public ::testing::TestWithParam<TOwnPartyCase>
{
protected:
    marok::test::TProviderWorld m_world;
};

TEST_P(OwnParty, OffersLeaveAndSharedExperience)
{
    const TOwnPartyCase& c = GetParam();
    m_world.me()->setPartyFlag(c.flag);
    // The fighting state is put behind another one, so the provider has to find it among several
    // states.
    if (c.fighting)
        m_world.m_pStates->states = {3, marok::game::IPlayerStatesProvider::PLAYER_STATE_FIGHTING};
    TGameActions actions;
    m_world.m_pParty->appendGameActions(actions, marok::test::OWN_ID);
    ASSERT_EQ(actionTypes(actions), c.expected);
    // Members and fighting characters have no toggle, which the list comparison above has already
    // settled, so its absence is no failure here.
    if (const auto pToggle = std::dynamic_pointer_cast<marok::gameactions::TGameActionSetSharedExperience>(
            marok::gameactions::findGameActionByType(actions, 115))) {
        EXPECT_EQ(pToggle->getEnabled() != 0, c.enablesSharing);
    }
}

INSTANTIATE_TEST_SUITE_P(Flags, OwnParty,
                         ::testing::Values(TOwnPartyCase{"alone", 0, false, {}}, TOwnPartyCase{"invited", 2, false, {}},
                                           TOwnPartyCase{"new_leader", 1, false, {115, 114}, true},
                                           TOwnPartyCase{"leader_sharing", 6, false, {115, 114}, false},
                                           TOwnPartyCase{"member_not_sharing", 3, false, {114}},
                                           TOwnPartyCase{"member_while_fighting", 3, true, {}},
                                           TOwnPartyCase{"leader_while_fighting", 6, true, {}}),
                         marok::test::TCaseNameMember());

// The inspection entries by the target's inspection bits and the allow-all option.
struct TInspectCase
{
    const char* name;
    bool own;
    // Bits 0x04 and 0x01 stand for permission in the two directions, 0x08 for a pending request by
    // the other player.
    quint8 inspectionState;
    bool allowAll;
    std::vector<int> expected;
};

class Inspection : public ::testing::TestWithParam<TInspectCase>
{
protected:
    marok::test::TProviderWorld m_world;
};

TEST_P(Inspection, OffersTheEntriesOfTheBits)
{
    const TInspectCase& c = GetParam();
    // Set before the list is built: when everyone may inspect, the second entry, which deals with
    // the other player's permission, is dropped.
    m_world.m_pOptions->setBoolOption(marok::config::EClientOption::InspectPlayerAllowAllEnabled, c.allowAll);
    const auto pTarget = c.own ? m_world.me() : m_world.addCreature(TARGET_ID, QStringLiteral("Anna"), 0);
    pTarget->setInspectionState(c.inspectionState);
    TGameActions actions;
    m_world.m_pInspect->appendGameActions(actions, pTarget->getId());
    EXPECT_EQ(actionTypes(actions), c.expected);
}

// Another player gets up to two entries. The first is 14, or 16 with bit 0x04. The second is 13,
// 17 with 0x01 or 15 with 0x08. 0x09 sets both of the latter bits and yields 15, so a request
// takes precedence. The own character gets 16 alone.
INSTANTIATE_TEST_SUITE_P(Bits, Inspection,
                         ::testing::Values(TInspectCase{"own_character", true, 0, false, {16}},
                                           TInspectCase{"stranger", false, 0, false, {14, 13}},
                                           TInspectCase{"stranger_when_all_may_inspect", false, 0, true, {14}},
                                           TInspectCase{"allowed_to_inspect_them", false, 0x04, false, {16, 13}},
                                           TInspectCase{"allowed_when_all_may_inspect", false, 0x04, true, {16}},
                                           TInspectCase{"they_ask_to_inspect", false, 0x08, false, {14, 15}},
                                           TInspectCase{"they_may_inspect", false, 0x01, false, {14, 17}},
                                           TInspectCase{"asking_wins_over_allowed", false, 0x09, false, {14, 15}}),
                         marok::test::TCaseNameMember());

TEST(InspectionOfOthers, MonstersAndUnknownCreaturesGetNothing)
{
    marok::test::TProviderWorld world;
    world.addCreature(7, QStringLiteral("rat"), 1);
    TGameActions actions;
    world.m_pInspect->appendGameActions(actions, 7);
    // No creature has id 99. Both calls append to the same list, so one check at the end covers
    // both.
    world.m_pInspect->appendGameActions(actions, 99);
    EXPECT_TRUE(actions.empty());
}

TEST(BattleList, RowGivesTheCreatureEntriesAndTheMenu)
{
    marok::test::TProviderWorld world;
    world.addCreature(7, QStringLiteral("rat"), 1);
    const marok::creatures::TBattleListGameActionProvider provider(world.m_pObjects);
    // The same sequence as for a monster asked for directly, with the row's own entry 2 added at
    // the end.
    EXPECT_EQ(actionTypes(provider.getGameActions(7)), (std::vector<int>{33, 35, 38, 78, 10, 198, 37, 2}));
    // An id without a creature still gives a usable menu: 37 from the creature entries, then 2.
    EXPECT_EQ(actionTypes(provider.getGameActions(99)), (std::vector<int>{37, 2}));
}

}  // namespace
