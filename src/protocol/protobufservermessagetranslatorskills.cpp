// Bodies of the player's skills and the blessings dialog, with the skill readers that the
// character-info statistics share.
#include "protocol/protobufservermessagetranslator.h"

#include "protobuf/protocol/gameserver_player_data.pb.h"
#include "protobuf/protocol/gameserver_player_state.pb.h"
#include "protobuf/protocol/shared_character_info.pb.h"
#include "protobuf/protocol/shared_creatures.pb.h"
#include "protobuf/protocol/shared_imbuing.pb.h"
#include "protobuf/protocol/shared_rewards.pb.h"
#include "protocol/checkedenum.h"

namespace marok::protocol {

using namespace marok::protobuf::protocol;

namespace {

// A percentage on the wire is in hundredths.
constexpr float SKILLS_HUNDREDTHS = 100.0f;

// The loss byte that stands for the full loss in both fields it fills.
constexpr quint8 FULL_LOSS = 255;
// Needed because the marker byte 255 is no percentage itself; it is replaced by this value in the
// backpack and item fields alike.
constexpr quint32 FULL_LOSS_PERCENT = 100;

// Blessing 2, charges 1 and store charges 1 make 4 bytes, so a count of 5 needs at least 20 bytes
// left.
constexpr quint64 MIN_BLESSING_COUNT_BYTES = 2 + 1 + 1;
// Timestamp 4, usage 1 and the 2 bytes that even an empty description takes make 7.
constexpr quint64 MIN_BLESSING_HISTORY_BYTES = 4 + 1 + 2;
// One byte of damage type and a 16-bit boost make 3.
constexpr quint64 MIN_MAGIC_BOOST_BYTES = 1 + 2;

}  // namespace

// Takes 8 bytes: three plain 16-bit levels and a progress in hundredths, so 4250 on the wire
// becomes 42.5 percent.
void TProtobufServerMessageTranslator::readSkillInfo(SkillInfo& skill)
{
    skill.set_level(m_cursor.readUInt16());
    skill.set_base_level(m_cursor.readUInt16());
    skill.set_extra_level(m_cursor.readUInt16());
    skill.set_progress_percent(static_cast<float>(m_cursor.readUInt16()) / SKILLS_HUNDREDTHS);
}

// Takes only 4 bytes, for skills sent without an extra level or progress. Using readSkillInfo for
// them would consume half of the next skill as well.
void TProtobufServerMessageTranslator::readSkillInfoWithoutProgress(SkillInfo& skill)
{
    skill.set_level(m_cursor.readUInt16());
    const quint16 base = m_cursor.readUInt16();
    skill.set_base_level(base);
    // The wire has no third value here, so the extra level repeats the base level.
    skill.set_extra_level(base);
    skill.set_progress_percent(0.0f);
}

// Both 16-bit values are in hundredths: 1250 and 1000 give a value of 12.5 over a base of 10.
void TProtobufServerMessageTranslator::readPercentSkillInfo(PercentSkillInfo& skill)
{
    skill.set_value(static_cast<float>(m_cursor.readUInt16()) / SKILLS_HUNDREDTHS);
    skill.set_base_value(static_cast<float>(m_cursor.readUInt16()) / SKILLS_HUNDREDTHS);
}

void TProtobufServerMessageTranslator::parsePlayerSkills(GameserverMessagePlayerSkills& message)
{
    // The order of this list is the wire order. Each entry takes the same 8 bytes, so swapping two
    // would give each skill the other's numbers without any read failing.
    for (SkillInfo* pSkill :
         {message.mutable_magic_level(), message.mutable_fist_fighting(), message.mutable_club_fighting(),
          message.mutable_sword_fighting(), message.mutable_axe_fighting(), message.mutable_distance_fighting(),
          message.mutable_shielding(), message.mutable_fishing()})
        readSkillInfo(*pSkill);
    // Life leech chance must stay last here: on the wire its amount follows directly, then the
    // mana leech chance and amount. The chances are plain levels and the amounts are percentages,
    // hence the alternating readers.
    for (SkillInfo* pSkill : {message.mutable_critical_hit_chance(), message.mutable_critical_extra_damage(),
                              message.mutable_life_leech_chance()})
        readSkillInfoWithoutProgress(*pSkill);
    readPercentSkillInfo(*message.mutable_life_leech_amount());
    readSkillInfoWithoutProgress(*message.mutable_mana_leech_chance());
    readPercentSkillInfo(*message.mutable_mana_leech_amount());
    const quint8 boostCount = m_cursor.readUInt8();
    // Checked before the loop adds anything: 10 boosts need at least 30 bytes.
    ensureCountFits(boostCount, MIN_MAGIC_BOOST_BYTES);
    for (quint8 i = 0; i < boostCount; ++i) {
        CharacterInfoMagicSkillBoost* pBoost = message.add_magic_boosts();
        setCheckedEnum(*pBoost, &CharacterInfoMagicSkillBoost::set_damage_type, &DAMAGE_TYPE_IsValid,
                       m_cursor.readUInt8(), "CharacterInfoMagicSkillBoost.damage_type");
        // The boost is signed, so it can also lower a skill.
        pBoost->set_boost(m_cursor.readInt16());
    }
    for (PercentSkillInfo* pSkill : {message.mutable_onslaught(), message.mutable_ruse(), message.mutable_momentum()})
        readPercentSkillInfo(*pSkill);
    // The capacity comes last on the wire, as two 32-bit values.
    SkillInfo* pCapacity = message.mutable_capacity();
    // readSkillInfo does not fit, since it reads 16-bit values. The extra level and progress of
    // the capacity stay unset.
    pCapacity->set_level(m_cursor.readUInt32());
    pCapacity->set_base_level(m_cursor.readUInt32());
}

void TProtobufServerMessageTranslator::parseBlessingsDialog(GameserverMessageBlessingsDialog& message)
{
    const quint8 countCount = m_cursor.readUInt8();
    ensureCountFits(countCount, MIN_BLESSING_COUNT_BYTES);
    for (quint8 i = 0; i < countCount; ++i) {
        BlessingCount* pCount = message.add_blessing_counts();
        // This enumeration value is 16 bits wide, unlike the single bytes used for the others in
        // these messages.
        setCheckedEnum(*pCount, &BlessingCount::set_blessing, &BLESSING_IsValid, m_cursor.readUInt16(),
                       "BlessingCount.blessing");
        pCount->set_charges(m_cursor.readUInt8());
        pCount->set_charges_from_store(m_cursor.readUInt8());
    }
    message.set_is_promoted(m_cursor.readBool());
    message.set_promotion_loss_reduction_percent(m_cursor.readUInt8());
    message.set_pvp_death_penalty_from_percent(m_cursor.readUInt8());
    message.set_pvp_death_penalty_to_percent(m_cursor.readUInt8());
    message.set_pve_death_penalty_percent(m_cursor.readUInt8());
    // Each loss byte fills a backpack loss and, in tenths, an item loss.
    const quint8 pvpLoss = m_cursor.readUInt8();
    // A byte of 70 gives a backpack loss of 70 and an item loss of 7; 75 also gives 7, since the
    // division drops the remainder. The byte 255 gives 100 for both, so it has to be tested before
    // dividing.
    message.set_pvp_backpack_loss_percent(pvpLoss == FULL_LOSS ? FULL_LOSS_PERCENT : pvpLoss);
    message.set_pvp_item_loss_percent(pvpLoss == FULL_LOSS ? FULL_LOSS_PERCENT : pvpLoss / 10u);
    // The second loss byte follows the same rule as the first.
    const quint8 pveLoss = m_cursor.readUInt8();
    message.set_pve_backpack_loss_percent(pveLoss == FULL_LOSS ? FULL_LOSS_PERCENT : pveLoss);
    message.set_pve_item_loss_percent(pveLoss == FULL_LOSS ? FULL_LOSS_PERCENT : pveLoss / 10u);
    message.set_has_skull(m_cursor.readBool());
    message.set_has_amulet_of_loss(m_cursor.readBool());
    const quint8 historyCount = m_cursor.readUInt8();
    // The history has its own count and minimum size; the check covers only the bytes still left
    // after the fields above.
    ensureCountFits(historyCount, MIN_BLESSING_HISTORY_BYTES);
    for (quint8 i = 0; i < historyCount; ++i) {
        BlessingHistoryEntry* pEntry = message.add_history();
        pEntry->set_timestamp(m_cursor.readUInt32());
        setCheckedEnum(*pEntry, &BlessingHistoryEntry::set_usage, &BLESSING_USAGE_IsValid, m_cursor.readUInt8(),
                       "BlessingHistoryEntry.usage");
        pEntry->set_description(m_cursor.readStringAsUtf8());
    }
}

}  // namespace marok::protocol
