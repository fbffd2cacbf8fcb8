// Bodies of the monster cyclopedia: classifications, the monsters of one, a race's page whose
// unlock state decides how many sections follow, and the bonus effects.
#include "protocol/protobufservermessagetranslator.h"

#include "protobuf/protocol/gameserver_cyclopedia.pb.h"
#include "protobuf/protocol/shared_bestiary.pb.h"
#include "protobuf/protocol/shared_creatures.pb.h"
#include "protocol/checkedenum.h"

namespace marok::protocol {

using namespace marok::protobuf::protocol;

namespace {

// Compared with the raw state byte. A locked monster has no rarity in the list, and its race page
// stops after the kill numbers.
constexpr quint8 MONSTER_LOCKED = 0;
// The unlock state after which a race page ends: section one ends it for state 1, and so on.
constexpr quint8 LAST_SECTION_OF_STATE_1 = 1;
constexpr quint8 LAST_SECTION_OF_STATE_2 = 2;
constexpr quint8 LAST_SECTION_OF_STATE_3 = 3;

// The byte after the bonus effects that leaves their remaining count unset.
constexpr quint8 NO_REMAINING_BONUS_EFFECTS = 255;

// Smallest size of one entry, passed to ensureCountFits before a list is read. A classification is
// a name, at least its 2-byte length, and two 16-bit numbers, so 100 of them need at least 600
// bytes.
constexpr quint64 MIN_CLASSIFICATION_BYTES = 2 + 2 + 2;
// Race id and unlock state. The rarity is left out because a locked monster does not have it.
constexpr quint64 MIN_MONSTER_IN_CLASSIFICATION_BYTES = 2 + 1;
// Type id, rarity and event flag. An entry with type id 0 ends there, so the name and drop count
// must not be added to the minimum.
constexpr quint64 MIN_LOOT_BYTES = 2 + 1 + 1;
// A damage type byte and a 16-bit percentage. This size is exact, since no part of a resistance is
// optional.
constexpr quint64 RESISTANCE_BYTES = 1 + 2;
constexpr quint64 MIN_STRING_BYTES = 2;
// In order: id, name length, description length, type, price, unlocked flag and assigned flag, 10
// bytes together. The 6 bytes of an assignment are optional and therefore not counted.
constexpr quint64 MIN_BONUS_EFFECT_BYTES = 1 + 2 + 2 + 1 + 2 + 1 + 1;

}  // namespace

void TProtobufServerMessageTranslator::parseMonsterCyclopedia(GameserverMessageMonsterCyclopedia& message)
{
    const quint16 count = m_cursor.readUInt16();
    // The count is checked before the loop adds anything, so the check covers the whole list and
    // not just its first entries.
    ensureCountFits(count, MIN_CLASSIFICATION_BYTES);
    for (quint16 i = 0; i < count; ++i) {
        MonsterClassification* pClassification = message.add_classifications();
        pClassification->set_name(m_cursor.readStringAsUtf8());
        pClassification->set_total_monsters(m_cursor.readUInt16());
        pClassification->set_known_monsters(m_cursor.readUInt16());
    }
}

void TProtobufServerMessageTranslator::parseMonsterCyclopediaMonsters(
    GameserverMessageMonsterCyclopediaMonsters& message)
{
    message.set_classification_name(m_cursor.readStringAsUtf8());
    const quint16 count = m_cursor.readUInt16();
    ensureCountFits(count, MIN_MONSTER_IN_CLASSIFICATION_BYTES);
    for (quint16 i = 0; i < count; ++i) {
        MonsterInClassification* pMonster = message.add_monsters();
        pMonster->set_race_id(m_cursor.readUInt16());
        const quint8 unlockState = m_cursor.readUInt8();
        setCheckedEnum(*pMonster, &MonsterInClassification::set_unlock_state, &MONSTER_UNLOCK_IsValid, unlockState,
                       "MonsterInClassification.unlock_state");
        // The rarity byte follows only for a monster that is not locked. Entries therefore take 3
        // or 4 bytes, and skipping this test would misplace every entry after the first locked
        // one.
        if (unlockState != MONSTER_LOCKED)
            setCheckedEnum(*pMonster, &MonsterInClassification::set_rarity, &MONSTER_RARITY_IsValid,
                           m_cursor.readUInt8(), "MonsterInClassification.rarity");
    }
}

// The page grows with the unlock state: each section is read in turn, and the method returns after
// the last one that the state includes. State 0 ends after the kills, 1 after the loot, 2 after
// the combat values and 3 after the locations; other states read to the end.
void TProtobufServerMessageTranslator::parseMonsterCyclopediaRace(GameserverMessageMonsterCyclopediaRace& message)
{
    message.set_race_id(m_cursor.readUInt16());
    message.set_classification_name(m_cursor.readStringAsUtf8());
    const quint8 unlockState = m_cursor.readUInt8();
    setCheckedEnum(message, &GameserverMessageMonsterCyclopediaRace::set_unlock_state, &MONSTER_UNLOCK_IsValid,
                   unlockState, "MonsterCyclopediaRace.unlock_state");
    // The kill numbers come before the first return, so they are set for a locked race too.
    message.set_total_kills(m_cursor.readUInt32());
    message.set_details1_kills(m_cursor.readUInt16());
    message.set_details2_kills(m_cursor.readUInt16());
    message.set_details3_kills(m_cursor.readUInt16());
    if (unlockState == MONSTER_LOCKED)
        return;

    setCheckedEnum(message, &GameserverMessageMonsterCyclopediaRace::set_difficulty, &MONSTER_DIFFICULTY_IsValid,
                   m_cursor.readUInt8(), "MonsterCyclopediaRace.difficulty");
    setCheckedEnum(message, &GameserverMessageMonsterCyclopediaRace::set_rarity, &MONSTER_RARITY_IsValid,
                   m_cursor.readUInt8(), "MonsterCyclopediaRace.rarity");
    const quint8 lootCount = m_cursor.readUInt8();
    ensureCountFits(lootCount, MIN_LOOT_BYTES);
    for (quint8 i = 0; i < lootCount; ++i) {
        MonsterLoot* pLoot = message.add_loot();
        const quint16 typeId = m_cursor.readUInt16();
        pLoot->set_type_id(typeId);
        setCheckedEnum(*pLoot, &MonsterLoot::set_rarity, &LOOT_RARITY_IsValid, m_cursor.readUInt8(),
                       "MonsterLoot.rarity");
        pLoot->set_special_event_only(m_cursor.readBool());
        // Type id 0 marks a loot entry without name or drop count. Its rarity and event flag have
        // been stored by now, so the entry stays in the list and the next one starts right here.
        if (typeId == 0)
            continue;
        pLoot->set_name(m_cursor.readStringAsUtf8());
        setCheckedEnum(*pLoot, &MonsterLoot::set_drop_count, &LOOT_DROP_IsValid, m_cursor.readUInt8(),
                       "MonsterLoot.drop_count");
    }
    if (unlockState == LAST_SECTION_OF_STATE_1)
        return;

    message.set_bonus_points_on_unlock(m_cursor.readUInt16());
    setCheckedEnum(message, &GameserverMessageMonsterCyclopediaRace::set_attack_range, &MonsterAttackRange_IsValid,
                   m_cursor.readUInt8(), "MonsterCyclopediaRace.attack_range");
    message.set_is_spellcaster(m_cursor.readBool());
    message.set_hitpoints(m_cursor.readUInt32());
    message.set_experience(m_cursor.readUInt32());
    message.set_speed(m_cursor.readUInt16());
    message.set_armor(m_cursor.readUInt16());
    message.set_mitigation(m_cursor.readDouble());
    if (unlockState == LAST_SECTION_OF_STATE_2)
        return;

    const quint8 resistanceCount = m_cursor.readUInt8();
    ensureCountFits(resistanceCount, RESISTANCE_BYTES);
    for (quint8 i = 0; i < resistanceCount; ++i) {
        CreatureResistance* pResistance = message.add_sensitivities();
        setCheckedEnum(*pResistance, &CreatureResistance::set_damage_type, &DAMAGE_TYPE_IsValid, m_cursor.readUInt8(),
                       "CreatureResistance.damage_type");
        // Read as a signed number, so a percentage below zero keeps its sign.
        pResistance->set_percent(m_cursor.readInt16());
    }
    const quint16 locationCount = m_cursor.readUInt16();
    // The locations are plain strings, so the smallest entry is an empty one with only its length.
    ensureCountFits(locationCount, MIN_STRING_BYTES);
    for (quint16 i = 0; i < locationCount; ++i)
        message.add_locations(m_cursor.readStringAsUtf8());
    if (unlockState == LAST_SECTION_OF_STATE_3)
        return;

    // The flag selects between two bodies. If set, an effect id and a removal price follow;
    // otherwise one more bool tells whether an effect can be selected. Only one of the two fields
    // is filled.
    if (m_cursor.readBool()) {
        MonsterBonusEffectDetails* pBonus = message.mutable_bonus_effect();
        pBonus->set_bonus_effect_id(m_cursor.readUInt8());
        // Only the price is sent for the assignment. Its race id stays unset, as the race is that
        // of the page.
        pBonus->mutable_assignment()->set_removal_price(m_cursor.readUInt32());
    } else {
        message.set_bonus_effect_selection_enabled(m_cursor.readBool());
    }
}

// Reads the points, the list of effects, the remaining count and the fully unlocked races. The two
// lists have counts of different width, 8 bits for the effects and 16 for the races.
void TProtobufServerMessageTranslator::parseMonsterCyclopediaBonusEffects(
    GameserverMessageMonsterCyclopediaBonusEffects& message)
{
    message.set_bonus_points(m_cursor.readInt32());
    const quint8 count = m_cursor.readUInt8();
    ensureCountFits(count, MIN_BONUS_EFFECT_BYTES);
    for (quint8 i = 0; i < count; ++i) {
        MonsterBonusEffectDetails* pBonus = message.add_bonus_effects();
        pBonus->set_bonus_effect_id(m_cursor.readUInt8());
        pBonus->set_name(m_cursor.readStringAsUtf8());
        pBonus->set_description(m_cursor.readStringAsUtf8());
        setCheckedEnum(*pBonus, &MonsterBonusEffectDetails::set_bonus_type, &MONSTER_BONUS_TYPE_IsValid,
                       m_cursor.readUInt8(), "MonsterBonusEffectDetails.bonus_type");
        pBonus->set_unlock_price(m_cursor.readUInt16());
        pBonus->set_unlocked(m_cursor.readBool());
        // Race and price are on the wire only behind a set flag. Without it the assignment
        // submessage is not created, so its presence tells whether the effect is assigned.
        if (m_cursor.readBool()) {
            MonsterBonusAssignmentDetails* pAssignment = pBonus->mutable_assignment();
            pAssignment->set_race_id(m_cursor.readUInt16());
            pAssignment->set_removal_price(m_cursor.readUInt32());
        }
    }
    const quint8 remaining = m_cursor.readUInt8();
    // The byte is consumed in both cases. A 0 is stored as a real count of zero, while 255 leaves
    // the field unset, so a reader has to test for presence to tell the two apart.
    if (remaining != NO_REMAINING_BONUS_EFFECTS)
        message.set_remaining_assignable_bonus_effects(remaining);
    const quint16 raceCount = m_cursor.readUInt16();
    // Each race id takes 2 bytes, so a count of 50 calls for 100 bytes.
    ensureCountFits(raceCount, 2);
    for (quint16 i = 0; i < raceCount; ++i)
        message.add_fully_unlocked_race_ids(m_cursor.readUInt16());
}

void TProtobufServerMessageTranslator::parseMonsterCyclopediaNewDetails(
    GameserverMessageMonsterCyclopediaNewDetails& message)
{
    message.set_race_id(m_cursor.readUInt16());
}

}  // namespace marok::protocol
