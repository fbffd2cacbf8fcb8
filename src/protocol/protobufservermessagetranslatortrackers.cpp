// Bodies of the tracker and analyser messages.
#include "protocol/protobufservermessagetranslator.h"

#include "protobuf/protocol/gameserver_cyclopedia_map_podium.pb.h"
#include "protobuf/protocol/gameserver_highscores_trackers.pb.h"
#include "protobuf/protocol/gameserver_vip_outfit_analysers.pb.h"
#include "protobuf/protocol/shared_bestiary.pb.h"
#include "protobuf/protocol/shared_bosstiary.pb.h"
#include "protobuf/protocol/shared_creatures.pb.h"
#include "protobuf/protocol/world_appearances.pb.h"
#include "protocol/checkedenum.h"

namespace marok::protocol {

using namespace marok::protobuf::protocol;

namespace {

// An impact of this type ends after its amount; parseImpactTracking then reads neither a damage
// type nor a source name.
constexpr quint8 HealingImpact = 0;
// The one type whose body carries a source name, placed after the damage type.
constexpr quint8 DamageTakenImpact = 2;

}  // namespace

void TProtobufServerMessageTranslator::parseBestiaryTracker(GameserverMessageBestiaryTracker& message)
{
    const quint8 count = m_cursor.readUInt8();
    // The counter is as narrow as the count, which is enough: for 255 entries it stops at 255,
    // before it could wrap.
    for (quint8 i = 0; i < count; ++i) {
        BestiaryTrackerEntry* pEntry = message.add_entries();
        pEntry->set_race_id(m_cursor.readUInt16());
        pEntry->set_current_kills(m_cursor.readUInt32());
        pEntry->set_kills_for_details_1(m_cursor.readUInt16());
        pEntry->set_kills_for_details_2(m_cursor.readUInt16());
        pEntry->set_kills_for_details_3(m_cursor.readUInt16());
        pEntry->set_fully_unlocked(m_cursor.readBool());
    }
}

void TProtobufServerMessageTranslator::parseBossTracking(GameserverMessageBossTracking& message)
{
    const quint16 count = m_cursor.readUInt16();
    for (quint16 i = 0; i < count; ++i) {
        BossTrackingEntry* pEntry = message.add_entries();
        // Race ids take 32 bits here, against 16 in the bestiary tracker, and the count before
        // them takes 16 bits, against 8.
        pEntry->set_race_id(m_cursor.readUInt32());
        // The field keeps the low half of the 64-bit count.
        pEntry->set_kills(static_cast<quint32>(m_cursor.readUInt64()));
    }
}

void TProtobufServerMessageTranslator::parseImpactTracking(GameserverMessageImpactTracking& message)
{
    // Kept as the raw byte because it decides below which fields are still to be read from the
    // stream.
    const quint8 impactType = m_cursor.readUInt8();
    setCheckedEnum(message, &GameserverMessageImpactTracking::set_impact_type, &ImpactMessage_IsValid, impactType,
                   "ImpactTracking.impact_type");
    message.set_amount(m_cursor.readUInt32());
    // The remaining layout depends on the type: 0 stops after the amount, 1 adds one damage type
    // byte, and 2 adds that byte and then a string. Reading a field that was not sent would
    // consume bytes that belong to whatever follows.
    if (impactType != HealingImpact)
        setCheckedEnum(message, &GameserverMessageImpactTracking::set_damage_type, &DAMAGE_TYPE_IsValid,
                       m_cursor.readUInt8(), "ImpactTracking.damage_type");
    if (impactType == DamageTakenImpact)
        message.set_source_name(m_cursor.readStringAsUtf8());
}

void TProtobufServerMessageTranslator::parseItemWasted(GameserverMessageItemWasted& message)
{
    message.set_object_type_id(m_cursor.readUInt16());
}

void TProtobufServerMessageTranslator::parseItemLooted(GameserverMessageItemLooted& message)
{
    readAppearanceInstance(*message.mutable_object(), 0);
    message.set_object_name(m_cursor.readStringAsUtf8());
}

void TProtobufServerMessageTranslator::parseKillTracking(GameserverMessageKillTracking& message)
{
    readNameAndOutfit(*message.mutable_name_and_outfit());
    // One byte holds the count, so a kill lists at most 255 loot objects; with zero the list stays
    // empty and only the name and outfit are set.
    const quint8 count = m_cursor.readUInt8();
    for (quint8 i = 0; i < count; ++i)
        readAppearanceInstance(*message.add_loot(), 0);
}

void TProtobufServerMessageTranslator::parseBosstiaryHighlight(GameserverMessageBosstiaryHighlight& message)
{
    message.set_boss_race_id(m_cursor.readUInt32());
}

}  // namespace marok::protocol
