// Bodies of the bosstiary, the skill wheel and the server's spell data modifications.
#include "protocol/protobufservermessagetranslator.h"

#include "protobuf/protocol/gameserver_partyhunt_bosstiary.pb.h"
#include "protobuf/protocol/gameserver_teamfinder_skillgrid.pb.h"
#include "protobuf/protocol/shared_bosstiary.pb.h"
#include "protobuf/protocol/shared_creature_enums.pb.h"
#include "protobuf/protocol/shared_spell_imbuement_updates.pb.h"
#include "protocol/checkedenum.h"

namespace marok::protocol {

using namespace marok::protobuf::protocol;

namespace {

// The skill grid's tiles; their number is fixed, not sent.
constexpr int SKILL_GRID_TILES = 36;

// Values of the data type byte that decide how parsePassiveAbilityData reads the rest of the body.
// They are compared with the byte as read, so the layout does not hang on the enumeration check.
constexpr quint8 COOLDOWN_PASSIVE_DATA = 0;
constexpr quint8 COUNTER_PASSIVE_DATA = 1;

// Smallest wire sizes of the listed elements, for checking counts against the bytes left.
constexpr quint64 MIN_BOSS_DETAIL_BYTES = 4 + 1;
// Race id, rarity, kills and unlock grade. These fields have fixed widths, so 10 bytes is the
// exact size of an entry: a count of 300 needs 3000 bytes left.
constexpr quint64 MIN_BOSSTIARY_ENTRY_BYTES = 4 + 1 + 4 + 1;
// Spell id, kind and a 32-bit value, 7 bytes for each modification.
constexpr quint64 MIN_SPELL_MODIFICATION_BYTES = 2 + 1 + 4;

}  // namespace

// Reads 18 values of 16 bits, 36 bytes, with no count or tag between them. A value's position
// alone says which field it belongs to.
void TProtobufServerMessageTranslator::parseBosstiaryStaticData(GameserverMessageBosstiaryStaticData& message)
{
    // The order of this list is the wire order. Swapping two entries would still read the right
    // number of bytes but file the kills under the wrong group.
    for (BosstiaryUnlockKills* pKills : {message.mutable_bane_unlock_kills(), message.mutable_archfoe_unlock_kills(),
                                         message.mutable_nemesis_unlock_kills()}) {
        pKills->set_prowess_kills(m_cursor.readUInt16());
        pKills->set_expertise_kills(m_cursor.readUInt16());
        pKills->set_mastery_kills(m_cursor.readUInt16());
    }
    // The points start only after the nine kill numbers, so the two loops cannot be merged into
    // one pass per group.
    for (BosstiaryBossPointsGranted* pPoints :
         {message.mutable_bane_points_granted(), message.mutable_archfoe_points_granted(),
          message.mutable_nemesis_points_granted()}) {
        pPoints->set_prowess_points(m_cursor.readUInt16());
        pPoints->set_expertise_points(m_cursor.readUInt16());
        pPoints->set_mastery_points(m_cursor.readUInt16());
    }
}

// Fixed part first, then a flag, then the selectable bosses only if the flag is set. The three
// slots share one layout and are told apart by their order.
void TProtobufServerMessageTranslator::parseBossSlots(GameserverMessageBossSlots& message)
{
    message.set_current_boss_points(m_cursor.readUInt32());
    message.set_maximum_boss_points(m_cursor.readUInt32());
    message.set_current_loot_bonus(m_cursor.readUInt16());
    message.set_next_loot_bonus(m_cursor.readUInt16());
    readBossSlotData(*message.mutable_first_slot());
    readBossSlotData(*message.mutable_second_slot());
    readBossSlotData(*message.mutable_boosted_slot());
    // With the flag false the body ends here: no count follows, and selectable_bosses stays empty.
    if (!m_cursor.readBool())
        return;
    const quint16 count = m_cursor.readUInt16();
    // Each boss takes 5 bytes, so a count of 200 with fewer than 1000 bytes left throws before the
    // first boss is added.
    ensureCountFits(count, MIN_BOSS_DETAIL_BYTES);
    for (quint16 i = 0; i < count; ++i) {
        BosstiaryBossDetail* pBoss = message.add_selectable_bosses();
        pBoss->set_race_id(m_cursor.readUInt32());
        // A rarity outside the enumeration still uses up its byte and the boss stays in the list
        // without one, so the next race id is read from the right place.
        setCheckedEnum(*pBoss, &BosstiaryBossDetail::set_rarity, &BOSS_RARITY_IsValid, m_cursor.readUInt8(),
                       "BosstiaryBossDetail.rarity");
    }
}

// Each wire entry is flat, but its first two values go into the nested boss and the other two into
// the entry itself.
void TProtobufServerMessageTranslator::parseBosstiary(GameserverMessageBosstiary& message)
{
    const quint16 count = m_cursor.readUInt16();
    ensureCountFits(count, MIN_BOSSTIARY_ENTRY_BYTES);
    for (quint16 i = 0; i < count; ++i) {
        BosstiaryEntry* pEntry = message.add_entries();
        BosstiaryBossDetail* pBoss = pEntry->mutable_boss();
        pBoss->set_race_id(m_cursor.readUInt32());
        setCheckedEnum(*pBoss, &BosstiaryBossDetail::set_rarity, &BOSS_RARITY_IsValid, m_cursor.readUInt8(),
                       "BosstiaryBossDetail.rarity");
        pEntry->set_kills(m_cursor.readUInt32());
        setCheckedEnum(*pEntry, &BosstiaryEntry::set_unlock_grade, &BOSS_UNLOCK_GRADE_IsValid, m_cursor.readUInt8(),
                       "BosstiaryEntry.unlock_grade");
    }
}

// A count of zero is valid and leaves the list empty.
void TProtobufServerMessageTranslator::parseSpellDataModification(GameserverMessageSpellDataModification& message)
{
    const quint16 count = m_cursor.readUInt16();
    ensureCountFits(count, MIN_SPELL_MODIFICATION_BYTES);
    for (quint16 i = 0; i < count; ++i) {
        SpellDataModification* pModification = message.add_modifications();
        pModification->set_spell_id(m_cursor.readUInt16());
        setCheckedEnum(*pModification, &SpellDataModification::set_kind, &SPELL_MODIFICATION_IsValid,
                       m_cursor.readUInt8(), "SpellDataModification.kind");
        // Read as signed, so a modification can lower a value as well as raise it.
        pModification->set_value(m_cursor.readInt32());
    }
}

// The character id is sent in either case; the open mode, vocation, points and tiles follow only
// when the flag after it is true.
void TProtobufServerMessageTranslator::parseSkillGrid(GameserverMessageSkillGrid& message)
{
    message.set_character_id(m_cursor.readUInt32());
    if (!m_cursor.readBool())
        return;
    setCheckedEnum(message, &GameserverMessageSkillGrid::set_open_mode, &SkillGirdOpenMode_IsValid,
                   m_cursor.readUInt8(), "SkillGrid.open_mode");
    setCheckedEnum(message, &GameserverMessageSkillGrid::set_vocation, &VOCATION_IsValid, m_cursor.readUInt8(),
                   "SkillGrid.vocation");
    message.set_total_skill_points(m_cursor.readUInt16());
    // No count is sent for the tiles, but the same check serves: 36 tiles of 2 bytes need 72
    // bytes, tested before the reserve.
    ensureCountFits(SKILL_GRID_TILES, 2);
    message.mutable_tile_points()->Reserve(SKILL_GRID_TILES);
    for (int i = 0; i < SKILL_GRID_TILES; ++i)
        message.add_tile_points(m_cursor.readUInt16());
}

void TProtobufServerMessageTranslator::parsePassiveAbilityData(GameserverMessagePassiveAbilityData& message)
{
    setCheckedEnum(message, &GameserverMessagePassiveAbilityData::set_passive_ability, &PassiveAbility_IsValid,
                   m_cursor.readUInt8(), "PassiveAbilityData.passive_ability");
    // Kept in a local because the message field stays unset for an unknown value, while the
    // branches below need the byte itself.
    const quint8 kind = m_cursor.readUInt8();
    setCheckedEnum(message, &GameserverMessagePassiveAbilityData::set_data_type, &PassiveAbilityDataType_IsValid, kind,
                   "PassiveAbilityData.data_type");
    // A cooldown body goes on with 4 + 4 + 1 = 9 bytes, a counter body with 2. For another kind
    // nothing more is read.
    if (kind == COOLDOWN_PASSIVE_DATA) {
        message.set_first_cooldown_seconds(m_cursor.readUInt32());
        message.set_second_cooldown_seconds(m_cursor.readUInt32());
        message.set_cooldown_flag(m_cursor.readBool());
    } else if (kind == COUNTER_PASSIVE_DATA) {
        message.set_first_counter_value(m_cursor.readUInt8());
        message.set_second_counter_value(m_cursor.readUInt8());
    }
}

}  // namespace marok::protocol
