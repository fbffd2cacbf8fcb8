/*
 * Decides the order of battle-list rows and which creatures the filters hide. Both work on lists
 * of stored integer keys, and a key without a case has no effect. battleListLessThan asks one sort
 * key after another until one separates the rows, while battleListFiltersHide stops at the first
 * filter that matches. The functions keep no state, so the attack cycle and other callers get the
 * same answer for the same input.
 */
#include "creatures/battlelistordering.h"

#include "creatures/creature.h"

#include <algorithm>

namespace marok::creatures {

namespace {

constexpr quint8 FILTERED_CREATURE_TYPE_PLAYER = 0;
constexpr quint8 FILTERED_CREATURE_TYPE_MONSTER = 1;
// Type 2, between monsters and player summons, is CREATURE_TYPE_NPC from the header.
constexpr quint8 FILTERED_CREATURE_TYPE_PLAYER_SUMMON = 3;
constexpr quint8 FILTERED_VOCATION_KNIGHT = 1;
constexpr quint8 FILTERED_VOCATION_PALADIN = 2;
constexpr quint8 FILTERED_VOCATION_SORCERER = 3;
constexpr quint8 FILTERED_VOCATION_DRUID = 4;
constexpr quint8 FILTERED_PLAYER_KILLER_FLAG_NONE = 0;
constexpr quint8 FILTERED_GUILD_FLAG_WAR_ALLY = 1;
constexpr quint8 FILTERED_GUILD_FLAG_MEMBER = 4;

// Negative, zero or positive as left sorts before, with or after right under the ascending key.
template <typename T>
int compareBattleListValues(const T& left, const T& right)
{
    // Needs only operator< of the type, so it serves integers, floats and QString alike.
    if (left < right)
        return -1;
    return right < left ? 1 : 0;
}

// 0 for a key outside the table, so that it passes to the next key.
int compareByBattleListKey(qint32 key, const TBattleListSortValues& left, const TBattleListSortValues& right)
{
    switch (key) {
    case BATTLE_LIST_SORT_BY_AGE_ASCENDING:
        return compareBattleListValues(left.age, right.age);
    case BATTLE_LIST_SORT_BY_AGE_DESCENDING:
        // The descending keys swap the operands instead of negating the result: ages 5 and 8
        // compare as 8 against 5, giving 1, so the row with age 8 sorts first.
        return compareBattleListValues(right.age, left.age);
    case BATTLE_LIST_SORT_BY_DISTANCE_ASCENDING:
        return compareBattleListValues(left.distance, right.distance);
    case BATTLE_LIST_SORT_BY_DISTANCE_DESCENDING:
        return compareBattleListValues(right.distance, left.distance);
    case BATTLE_LIST_SORT_BY_HITPOINTS_ASCENDING:
        return compareBattleListValues(left.health, right.health);
    case BATTLE_LIST_SORT_BY_HITPOINTS_DESCENDING:
        return compareBattleListValues(right.health, left.health);
    case BATTLE_LIST_SORT_BY_NAME_ASCENDING:
        // QString's operator< is case-sensitive, so "Zebra" sorts before "ant".
        return compareBattleListValues(left.name, right.name);
    case BATTLE_LIST_SORT_BY_NAME_DESCENDING:
        return compareBattleListValues(right.name, left.name);
    default:
        return 0;
    }
}

bool isBattleListPlayerOfVocation(const TCreature& creature, quint8 vocation)
{
    // The type test keeps a vocation number on a creature that is not a player from matching.
    return creature.getCreatureType() == FILTERED_CREATURE_TYPE_PLAYER && creature.getVocation() == vocation;
}

}  // namespace

bool battleListLessThan(const std::vector<qint32>& sortOrder, const TBattleListSortValues& left,
                        const TBattleListSortValues& right)
{
    for (const qint32 key : sortOrder) {
        // Zero means a tie and moves on to the next key. With keys 2 and 6, rows at distances 3
        // and 4 are settled by distance; two rows at distance 3 go on to the names.
        if (const int comparison = compareByBattleListKey(key, left, right))
            return comparison < 0;
    }
    // Distinct creatures thus never tie, which keeps rows with equal values from changing places
    // between two sorts.
    return left.creatureId < right.creatureId;
}

bool isBattleListPartyMember(const TCreature& creature)
{
    return creature.hasSharedExperienceState();
}

bool battleListFilterHides(qint32 filterKey, const TCreature& creature)
{
    const quint8 type = creature.getCreatureType();
    switch (filterKey) {
    case BATTLE_LIST_HIDE_PLAYERS:
        return type == FILTERED_CREATURE_TYPE_PLAYER;
    case BATTLE_LIST_HIDE_KNIGHTS:
        return isBattleListPlayerOfVocation(creature, FILTERED_VOCATION_KNIGHT);
    case BATTLE_LIST_HIDE_PALADINS:
        return isBattleListPlayerOfVocation(creature, FILTERED_VOCATION_PALADIN);
    case BATTLE_LIST_HIDE_DRUIDS:
        return isBattleListPlayerOfVocation(creature, FILTERED_VOCATION_DRUID);
    case BATTLE_LIST_HIDE_SORCERERS:
        return isBattleListPlayerOfVocation(creature, FILTERED_VOCATION_SORCERER);
    case BATTLE_LIST_HIDE_NPCS:
        return type == CREATURE_TYPE_NPC;
    case BATTLE_LIST_HIDE_MONSTERS:
        return type == FILTERED_CREATURE_TYPE_MONSTER;
    case BATTLE_LIST_HIDE_NON_SKULLED_PLAYERS:
        // Creatures other than players stay visible, although they may carry no flag either.
        return type == FILTERED_CREATURE_TYPE_PLAYER
            && creature.getPlayerKillerFlag() == FILTERED_PLAYER_KILLER_FLAG_NONE;
    case BATTLE_LIST_HIDE_PARTY_MEMBERS:
        // Goes by the shared-experience state alone, without looking at the creature type.
        return isBattleListPartyMember(creature);
    case BATTLE_LIST_HIDE_PLAYER_SUMMONS:
        return type == FILTERED_CREATURE_TYPE_PLAYER_SUMMON;
    case BATTLE_LIST_HIDE_MEMBERS_OF_OWN_GUILD:
        // Allies in a guild war are hidden along with the members of the own guild.
        return creature.getGuildFlag() == FILTERED_GUILD_FLAG_WAR_ALLY
            || creature.getGuildFlag() == FILTERED_GUILD_FLAG_MEMBER;
    default:
        return false;
    }
}

bool battleListFiltersHide(const std::vector<qint32>& filterKeys, const TCreature& creature)
{
    // The filters add up: keys 1 and 5 together hide both knights and NPCs. An empty list hides
    // nothing.
    return std::any_of(filterKeys.begin(), filterKeys.end(),
                       [&creature](qint32 key) { return battleListFilterHides(key, creature); });
}

}  // namespace marok::creatures
