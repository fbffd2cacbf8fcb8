// Bodies of the messages about the player's own character: data, states, blessings, delays,
// tactics, experience, unjustified points and PvP situations.
#include "protocol/protobufservermessagetranslator.h"

#include "protobuf/protocol/gameserver_movement_floors.pb.h"
#include "protobuf/protocol/gameserver_player_data.pb.h"
#include "protobuf/protocol/gameserver_player_state.pb.h"
#include "protobuf/protocol/shared_creatures.pb.h"
#include "protocol/checkedenum.h"

#include <array>

namespace marok::protocol {

using namespace marok::protobuf::protocol;

namespace {

// The order in which the blessings of the bit set are listed.
constexpr std::array<quint16, 9> BlessingListOrder = {1, 32, 64, 16, 4, 8, 2, 128, 256};
// Bits 0 to 26 are looked at; 27 to 31 of the 32-bit set are ignored.
constexpr int PLAYER_STATE_BIT_COUNT = 27;

}  // namespace

// Turns the bit set into a list, in the order of BlessingListOrder and not by bit value: 35, which
// is 1 + 2 + 32, is listed as 1, 32, 2.
void TProtobufServerMessageTranslator::parseBlessings(GameserverMessageBlessings& message)
{
    const quint16 bits = m_cursor.readUInt16();
    setCheckedEnum(message, &GameserverMessageBlessings::set_completion, &BlessingCompletion_IsValid,
                   m_cursor.readUInt8(), "Blessings.completion");
    for (const quint16 blessing : BlessingListOrder) {
        // The enumerators are the bit values themselves, so the mask is cast directly. Bits
        // missing from the order table or unknown to the enumeration add nothing.
        if ((bits & blessing) == blessing && BLESSING_IsValid(blessing))
            message.add_blessings(static_cast<BLESSING>(blessing));
    }
}

// Here a state's number is the position of its bit, unlike the blessings, where it is the bit's
// value: a set of 5 gives the states 0 and 2, in ascending order.
void TProtobufServerMessageTranslator::parsePlayerState(GameserverMessagePlayerState& message)
{
    const quint32 bits = m_cursor.readUInt32();
    for (int bit = 0; bit < PLAYER_STATE_BIT_COUNT; ++bit) {
        if ((bits & (quint32(1) << bit)) != 0 && PlayerState_IsValid(bit))
            message.add_states(static_cast<PlayerState>(bit));
    }
}

void TProtobufServerMessageTranslator::parsePremiumTrigger(GameserverMessagePremiumTrigger& message)
{
    const quint8 count = m_cursor.readUInt8();
    for (quint8 i = 0; i < count; ++i) {
        // Read before it is checked, so that an unknown feature still uses up its byte and the
        // next one is read from the right place. The list may end up shorter than the count.
        const quint8 feature = m_cursor.readUInt8();
        if (const auto checked = checkedEnum<PremiumFeature>(feature, &PremiumFeature_IsValid,
                                                             "PremiumTrigger.features"))
            message.add_features(*checked);
    }
}

void TProtobufServerMessageTranslator::parsePlayerDataBasic(GameserverMessagePlayerDataBasic& message)
{
    message.set_is_premium(m_cursor.readBool());
    message.set_premium_until(m_cursor.readUInt32());
    // One byte holds both the vocation and the promotion: the last decimal digit is the vocation,
    // and anything above 9 means promoted. So 4 gives vocation 4 without promotion, 14 gives
    // vocation 4 with it.
    const quint8 vocation = m_cursor.readUInt8();
    setCheckedEnum(message, &GameserverMessagePlayerDataBasic::set_vocation, &VOCATION_IsValid, vocation % 10,
                   "PlayerDataBasic.vocation");
    // Taken from the whole byte, as the remainder passed to the check above no longer shows the
    // promotion.
    message.set_is_promoted(vocation > 9);
    message.set_has_reached_main(m_cursor.readBool());
    const quint16 spellCount = m_cursor.readUInt16();
    // Two bytes per spell must be there before anything is reserved for them.
    m_cursor.ensureAvailable(2u * spellCount);
    // Makes room once for the whole list instead of growing it during the loop. The count has 16
    // bits, so this is at most 65535 entries.
    message.mutable_known_spell_ids()->Reserve(spellCount);
    for (quint16 i = 0; i < spellCount; ++i)
        message.add_known_spell_ids(m_cursor.readUInt16());
    // Follows the spell list on the wire, so every listed id has to be read first.
    message.set_has_mana_shield(m_cursor.readBool());
}

// A fixed layout without counts or conditions: the statements are in wire order, and moving one or
// changing the width it reads garbles all that follow. Values are stored as sent; current and
// maximum values are not compared, so readers of the message cannot rely on one staying below the
// other.
void TProtobufServerMessageTranslator::parsePlayerDataCurrent(GameserverMessagePlayerDataCurrent& message)
{
    message.set_hit_points(m_cursor.readUInt32());
    message.set_max_hit_points(m_cursor.readUInt32());
    message.set_free_capacity(m_cursor.readUInt32());
    // The only 64-bit value in this message.
    message.set_experience(m_cursor.readUInt64());
    message.set_level(m_cursor.readUInt16());
    message.set_level_percent(m_cursor.readUInt8());
    message.set_base_experience_gain_percent(m_cursor.readUInt16());
    message.set_low_level_bonus_percent(m_cursor.readUInt16());
    message.set_store_boost_percent(m_cursor.readUInt16());
    message.set_stamina_factor_percent(m_cursor.readUInt16());
    message.set_mana(m_cursor.readUInt32());
    message.set_max_mana(m_cursor.readUInt32());
    message.set_soul_points(m_cursor.readUInt8());
    message.set_stamina_minutes(m_cursor.readUInt16());
    message.set_base_speed(m_cursor.readUInt16());
    message.set_food_seconds(m_cursor.readUInt16());
    message.set_offline_training_minutes(m_cursor.readUInt16());
    message.set_store_boost_remaining_seconds(m_cursor.readUInt16());
    message.set_can_buy_store_boost(m_cursor.readBool());
    message.set_mana_shield(m_cursor.readUInt32());
    message.set_max_mana_shield(m_cursor.readUInt32());
}

// The spell id is stored as a plain number, without the enumeration check that the group of
// parseSpellGroupDelay goes through.
void TProtobufServerMessageTranslator::parseSpellDelay(GameserverMessageSpellDelay& message)
{
    message.set_spell_id(m_cursor.readUInt16());
    message.set_delay(m_cursor.readUInt32());
}

void TProtobufServerMessageTranslator::parseSpellGroupDelay(GameserverMessageSpellGroupDelay& message)
{
    setCheckedEnum(message, &GameserverMessageSpellGroupDelay::set_group, &SpellGroup_IsValid, m_cursor.readUInt8(),
                   "SpellGroupDelay.group");
    message.set_delay(m_cursor.readUInt32());
}

void TProtobufServerMessageTranslator::parseMultiUseDelay(GameserverMessageMultiUseDelay& message)
{
    message.set_delay(m_cursor.readUInt32());
}

void TProtobufServerMessageTranslator::parseSwitchPreset(GameserverMessageSwitchPreset& message)
{
    // Sent as 32 bits and checked as it is. The remainder by 10 that parsePlayerDataBasic takes is
    // not applied, so a 14 would be checked as 14, not as 4.
    setCheckedEnum(message, &GameserverMessageSwitchPreset::set_vocation, &VOCATION_IsValid, m_cursor.readUInt32(),
                   "SwitchPreset.vocation");
}

// The two flags lie between the two enumerations on the wire, so the four reads must keep this
// order.
void TProtobufServerMessageTranslator::parseSetTactics(GameserverMessageSetTactics& message)
{
    setCheckedEnum(message, &GameserverMessageSetTactics::set_attack_mode, &AttackMode_IsValid, m_cursor.readUInt8(),
                   "SetTactics.attack_mode");
    message.set_chase_opponents(m_cursor.readBool());
    message.set_secure_mode(m_cursor.readBool());
    setCheckedEnum(message, &GameserverMessageSetTactics::set_pvp_mode, &TacticsPvpMode_IsValid, m_cursor.readUInt8(),
                   "SetTactics.pvp_mode");
}

void TProtobufServerMessageTranslator::parseXpChanged(GameserverMessageXpChanged& message)
{
    // Both amounts are signed, unlike the experience total in parsePlayerDataCurrent, so a loss
    // can be carried as a negative number.
    message.set_base_experience_points(m_cursor.readInt64());
    message.set_actual_experience_points(m_cursor.readInt64());
}

void TProtobufServerMessageTranslator::parseUnjustifiedPoints(GameserverMessageUnjustifiedPoints& message)
{
    // The order of this list is the wire order of the periods. All three parts are created before
    // the first read, so they are present in the message even if their values are zero. The bytes
    // 1 2 3 4 5 6 7 give day 1 and 2, week 3 and 4, month 5 and 6, and a skull duration of 7.
    for (UnjustifiedPointsInfo* pInfo : {message.mutable_day(), message.mutable_week(), message.mutable_month()}) {
        pInfo->set_progress(m_cursor.readUInt8());
        pInfo->set_kills_to_next_skull(m_cursor.readUInt8());
    }
    message.set_skull_duration(m_cursor.readUInt8());
}

void TProtobufServerMessageTranslator::parsePvpSituations(GameserverMessagePvpSituations& message)
{
    // A single byte, so the number sent cannot exceed 255.
    message.set_open_pvp_situations(m_cursor.readUInt8());
}

}  // namespace marok::protocol
