// Bodies of the creature messages: a creature new to the client and the updates of single
// properties of a known one.
#include "protocol/protobufservermessagetranslator.h"

#include "protobuf/protocol/gameserver_creature_stash.pb.h"
#include "protobuf/protocol/gameserver_creature_updates.pb.h"
#include "protobuf/protocol/gameserver_friends_inspection.pb.h"
#include "protobuf/protocol/gameserver_movement_floors.pb.h"
#include "protobuf/protocol/world_creatures.pb.h"
#include "protocol/checkedenum.h"
#include "protocol/protobufservermessagetranslator_p.h"

namespace marok::protocol {

using namespace marok::protobuf::protocol;

namespace {

// Values of the byte that follows the creature id in a creature update. Each one selects a
// different body in parseCreatureUpdate, so the numbers are part of the wire format and cannot be
// renumbered.
enum ECreatureUpdateKind : quint8 {
    FullState = 0,
    ManaPercent = 11,
    SharedExperienceDistance = 12,
    Vocation = 13,
    OtherIcons = 14,
};

}  // namespace

// Reads the id that opens the update messages and returns the same creature so that the caller can
// fill in its one property. It has to run before any other read of the body.
CreatureData& TProtobufServerMessageTranslator::readUpdatedCreature(CreatureData& creature)
{
    const quint32 creatureId = m_cursor.readUInt32();
    creature.set_creature_id(creatureId);
    // Both id fields get the same number here. A full state is the exception and clears this one
    // again in parseCreatureUpdate.
    creature.set_replaced_creature_id(creatureId);
    return creature;
}

void TProtobufServerMessageTranslator::parseCreatureData(GameserverMessageCreatureData& message)
{
    // No marker is read from the cursor: this message always describes a new creature, so the
    // constant stands in for the marker that a full state reads from the wire.
    readCreatureData(*message.mutable_creature(), detail::NEW_CREATURE_MARKER);
}

void TProtobufServerMessageTranslator::parseInspectionState(GameserverMessageInspectionState& message)
{
    CreatureData& creature = readUpdatedCreature(*message.mutable_creature());
    creature.set_inspection_state(m_cursor.readUInt8());
}

// Reads the id and a kind byte, then the one body that the kind selects. All kinds fill the same
// CreatureData, so a consumer sees from the fields that are set what has changed.
void TProtobufServerMessageTranslator::parseCreatureUpdate(GameserverMessageCreatureUpdate& message)
{
    CreatureData& creature = readUpdatedCreature(*message.mutable_creature());
    switch (m_cursor.readUInt8()) {
    case FullState: {
        // Cleared before the data is read. Doing it afterwards would also wipe a value that
        // readCreatureData had put there.
        creature.clear_replaced_creature_id();
        const quint16 marker = m_cursor.readUInt16();
        // The marker is consumed either way. If it is not a creature marker, no data is read and
        // the creature keeps only its id.
        if (detail::isCreatureMarker(marker))
            readCreatureData(creature, marker);
        break;
    }
    case ManaPercent:
        creature.set_mana_percent(m_cursor.readUInt8());
        break;
    case SharedExperienceDistance:
        creature.set_in_shared_experience_distance(m_cursor.readBool());
        break;
    case Vocation:
        // Only the last decimal digit is kept, so bytes 4 and 14 both give 4, and the check sees
        // values from 0 to 9.
        setCheckedEnum(creature, &CreatureData::set_vocation, &VOCATION_IsValid, m_cursor.readUInt8() % 10,
                       "CreatureData.vocation");
        break;
    case OtherIcons:
        readOtherIcons(creature);
        break;
    // For an unknown kind the message ends up with the ids alone, and whatever follows the kind
    // byte stays unread by this method.
    default:
        break;
    }
}

void TProtobufServerMessageTranslator::parseCreatureHealth(GameserverMessageCreatureHealth& message)
{
    CreatureData& creature = readUpdatedCreature(*message.mutable_creature());
    creature.set_health_percent(m_cursor.readUInt8());
}

// Intensity comes before color. Both are single bytes, so swapping the reads would go unnoticed by
// the cursor and only mix up the two values.
void TProtobufServerMessageTranslator::parseCreatureLight(GameserverMessageCreatureLight& message)
{
    CreatureData& creature = readUpdatedCreature(*message.mutable_creature());
    creature.set_light_intensity(m_cursor.readUInt8());
    creature.set_light_color(m_cursor.readUInt8());
}

// Two outfits follow each other, the creature's own and its mount's. Both submessages are created
// each time, and the second is read with two of its three options off, so the two calls are not
// interchangeable.
void TProtobufServerMessageTranslator::parseCreatureOutfit(GameserverMessageCreatureOutfit& message)
{
    CreatureData& creature = readUpdatedCreature(*message.mutable_creature());
    readOutfit(*creature.mutable_outfit(), true, true, true);
    readOutfit(*creature.mutable_mount_outfit(), true, false, false);
}

// The two speeds end up in different places: the first in the message itself, the second in the
// creature. The id is read in its own statement before both.
void TProtobufServerMessageTranslator::parseCreatureSpeed(GameserverMessageCreatureSpeed& message)
{
    CreatureData& creature = readUpdatedCreature(*message.mutable_creature());
    message.set_base_speed(m_cursor.readUInt16());
    creature.set_speed(m_cursor.readUInt16());
}

void TProtobufServerMessageTranslator::parseCreatureSkull(GameserverMessageCreatureSkull& message)
{
    // Each item is read on its own statement: the order of two reads inside one call is unspecified.
    CreatureData& creature = readUpdatedCreature(*message.mutable_creature());
    const quint8 skull = m_cursor.readUInt8();
    setCheckedEnum(creature, &CreatureData::set_player_killer_flag, &PlayerKillerFlag_IsValid, skull,
                   "CreatureData.player_killer_flag");
}

void TProtobufServerMessageTranslator::parseCreatureParty(GameserverMessageCreatureParty& message)
{
    CreatureData& creature = readUpdatedCreature(*message.mutable_creature());
    // Read into a local first, as in parseCreatureSkull, so the id is certain to be consumed
    // before the flag.
    const quint8 party = m_cursor.readUInt8();
    setCheckedEnum(creature, &CreatureData::set_party_flag, &PartyFlag_IsValid, party, "CreatureData.party_flag");
}

void TProtobufServerMessageTranslator::parseCreatureUnpass(GameserverMessageCreatureUnpass& message)
{
    CreatureData& creature = readUpdatedCreature(*message.mutable_creature());
    creature.set_unpassable(m_cursor.readBool());
}

// This message keeps the id in a field of its own and has no CreatureData, so readUpdatedCreature
// is not used. Mark type and color are stored as plain bytes without an enum check.
void TProtobufServerMessageTranslator::parseCreatureMarks(GameserverMessageCreatureMarks& message)
{
    message.set_creature_id(m_cursor.readUInt32());
    message.set_mark_type(m_cursor.readUInt8());
    message.set_mark_color(m_cursor.readUInt8());
}

void TProtobufServerMessageTranslator::parseCreatureType(GameserverMessageCreatureType& message)
{
    message.set_creature_id(m_cursor.readUInt32());
    const quint8 creatureType = m_cursor.readUInt8();
    setCheckedEnum(message, &GameserverMessageCreatureType::set_creature_type, &CreatureType_IsValid, creatureType,
                   "CreatureType.creature_type");
    // Only a player's summon is followed by the id of its summoner. For other types the body ends
    // after the type byte and the field stays unset.
    if (creatureType == detail::PLAYER_SUMMON_CREATURE_TYPE)
        message.set_summoner_id(m_cursor.readUInt32());
}

void TProtobufServerMessageTranslator::parseClearTarget(GameserverMessageClearTarget& message)
{
    message.set_creature_id(m_cursor.readUInt32());
}

}  // namespace marok::protocol
