/*
 * Offers party entries by comparing the player's own party flag with that of the creature pointed
 * at. For another creature, a table-like function picks at most one membership entry, and joining
 * aggression is decided separately. For the own character, the entries are about the party itself
 * and are withheld during a fight.
 */
#include "creatures/partygameactionprovider.h"

#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "gameactions/combatactions.h"
#include "gameactions/creatureactions.h"
#include "shared/memory/recycledshared.h"
#include "shared/player/playerstatesprovider.h"

#include <algorithm>

namespace marok::creatures {

using marok::shared::makeRecycledShared;

namespace {

constexpr int MENU_JOIN_AGGRESSION = 109;
constexpr int MENU_INVITE_TO_PARTY = 110;
constexpr int MENU_JOIN_PARTY = 111;
constexpr int REVOKE_PARTY_INVITATION = 112;
constexpr int PASS_PARTY_LEADERSHIP = 113;
constexpr int MENU_LEAVE_PARTY = 114;

// The protocol's party flags.
constexpr quint8 PARTY_NONE = 0;
constexpr quint8 PARTY_LEADER = 1;
constexpr quint8 PARTY_MEMBER = 2;
constexpr quint8 PARTY_OTHER = 11;

bool isOneOf(quint8 flag, std::initializer_list<quint8> flags)
{
    return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

// The entry that the own party flag and the target's allow; 0 for none.
int partyEntryFor(quint8 own, quint8 target)
{
    // Without a party, or with flag 2, the player can join a leader or invite: target 1 gives 111,
    // target 11 gives nothing, and any other target gives 110.
    if (own == PARTY_NONE || own == PARTY_MEMBER) {
        if (target == PARTY_LEADER)
            return MENU_JOIN_PARTY;
        return target == PARTY_OTHER ? 0 : MENU_INVITE_TO_PARTY;
    }
    if (own == PARTY_LEADER)
        return target == PARTY_MEMBER ? REVOKE_PARTY_INVITATION : 0;
    // A leader of a party that has started: shared experience off, active or inactive.
    if (isOneOf(own, {4, 6, 8, 10})) {
        // For own flag 4, target 2 gives 112, target 3 gives 113, target 0 gives 110, and target
        // 11 falls through to 0.
        if (target == PARTY_MEMBER)
            return REVOKE_PARTY_INVITATION;
        if (isOneOf(target, {3, 5, 7, 9}))
            return PASS_PARTY_LEADERSHIP;
        if (isOneOf(target, {0, 1, 4, 6, 8, 10}))
            return MENU_INVITE_TO_PARTY;
    }
    // Own flags that no branch above handles, such as 3 or 11, end here without an entry.
    return 0;
}

bool isFighting(const marok::game::IPlayerStatesProvider* pPlayerData)
{
    // Without player data the player counts as not fighting, so the entries stay available.
    if (pPlayerData == nullptr)
        return false;
    const auto states = pPlayerData->getPlayerStates();
    return std::find(states.begin(), states.end(), marok::game::IPlayerStatesProvider::PLAYER_STATE_FIGHTING)
        != states.end();
}

}  // namespace

TPartyGameActionProvider::TPartyGameActionProvider(std::shared_ptr<marok::creatures::TCreatureStorage> pCreatureStorage,
                                                   std::shared_ptr<marok::game::IPlayerStatesProvider> pPlayerData)
    : m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pPlayerData(std::move(pPlayerData))
{
}

TPartyGameActionProvider::~TPartyGameActionProvider() = default;

void TPartyGameActionProvider::appendGameActions(marok::gameactions::TGameActions& actions, quint32 creatureId) const
{
    using marok::gameactions::TGameActionCreatureWithName;
    if (!m_pCreatureStorage)
        return;
    const auto pMe = m_pCreatureStorage->getPlayer();
    const auto pTarget = m_pCreatureStorage->getCreature(creatureId);
    // Both flags are needed to choose; without either there is nothing to offer.
    if (!pMe || !pTarget)
        return;
    const QString name = pTarget->getName();
    if (!pTarget->isPlayer()) {
        // An entry of 0 means none, so it also serves as the condition and is not added.
        if (const int entry = partyEntryFor(pMe->getPartyFlag(), pTarget->getPartyFlag()))
            actions.push_back(makeRecycledShared<TGameActionCreatureWithName>(entry, creatureId, 0, name));
        // Depends only on the target's shared experience state, so it can appear with or without a
        // membership entry.
        if (pTarget->hasSharedExperienceState())
            actions.push_back(
                makeRecycledShared<TGameActionCreatureWithName>(MENU_JOIN_AGGRESSION, creatureId, 0, name));
        return;
    }
    // A fight blocks both entries below, the sharing switch as well as leaving.
    if (pMe->isPartyLeaderOrSharingMember() && !isFighting(m_pPlayerData.get())) {
        // Only the leader gets the switch, and it carries the opposite of the present state: while
        // sharing is on, the action holds false.
        if (pMe->isPartyLeader())
            actions.push_back(
                makeRecycledShared<marok::gameactions::TGameActionSetSharedExperience>(!pMe->isSharingExperience()));
        actions.push_back(makeRecycledShared<marok::gameactions::TGameActionSimple>(MENU_LEAVE_PARTY));
    }
}

}  // namespace marok::creatures
