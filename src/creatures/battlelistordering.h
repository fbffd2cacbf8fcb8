#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

namespace marok::creatures {

class TCreature;

// The sort keys a battle list stores, most significant first.
enum EBattleListSortKey : qint32 {
    BATTLE_LIST_SORT_BY_AGE_ASCENDING = 0,
    BATTLE_LIST_SORT_BY_AGE_DESCENDING = 1,
    BATTLE_LIST_SORT_BY_DISTANCE_ASCENDING = 2,
    BATTLE_LIST_SORT_BY_DISTANCE_DESCENDING = 3,
    BATTLE_LIST_SORT_BY_HITPOINTS_ASCENDING = 4,
    BATTLE_LIST_SORT_BY_HITPOINTS_DESCENDING = 5,
    BATTLE_LIST_SORT_BY_NAME_ASCENDING = 6,
    BATTLE_LIST_SORT_BY_NAME_DESCENDING = 7,
    BATTLE_LIST_SORT_KEY_COUNT = 8,
};

// The filter keys a battle list stores; each hides the creatures it matches.
enum EBattleListFilterKey : qint32 {
    BATTLE_LIST_HIDE_PLAYERS = 0,
    BATTLE_LIST_HIDE_KNIGHTS = 1,
    BATTLE_LIST_HIDE_PALADINS = 2,
    BATTLE_LIST_HIDE_DRUIDS = 3,
    BATTLE_LIST_HIDE_SORCERERS = 4,
    BATTLE_LIST_HIDE_NPCS = 5,
    BATTLE_LIST_HIDE_MONSTERS = 6,
    BATTLE_LIST_HIDE_NON_SKULLED_PLAYERS = 7,
    BATTLE_LIST_HIDE_PARTY_MEMBERS = 8,
    BATTLE_LIST_HIDE_PLAYER_SUMMONS = 9,
    BATTLE_LIST_HIDE_MEMBERS_OF_OWN_GUILD = 10,
    BATTLE_LIST_FILTER_KEY_COUNT = 11,
};

constexpr quint8 CREATURE_TYPE_NPC = 2;

// What a battle list sorts a row by.
struct TBattleListSortValues
{
    quint32 age = 0;
    quint32 distance = 0;
    float health = 0.0f;
    QString name;
    quint32 creatureId = 0;
};

// The battle lists' one order: the keys in turn (keys outside the table are skipped), the first
// unequal one decides; when all tie, the creature id ascending. A strict weak order, so that a
// stable sort with it and the list on screen agree.
bool battleListLessThan(const std::vector<qint32>& sortOrder, const TBattleListSortValues& left,
                        const TBattleListSortValues& right);

// Whether the filter key hides the creature; a key outside the table hides nothing.
bool battleListFilterHides(qint32 filterKey, const TCreature& creature);
// Whether any of the keys hides the creature.
bool battleListFiltersHide(const std::vector<qint32>& filterKeys, const TCreature& creature);
// A member of the player's party: a shared-experience member or leader mark.
bool isBattleListPartyMember(const TCreature& creature);

}  // namespace marok::creatures
