// Bodies of the login and session messages, the server time and ambient light.
#include "protocol/protobufservermessagetranslator.h"

#include "protobuf/protocol/gameserver_creature_stash.pb.h"
#include "protobuf/protocol/gameserver_friends_inspection.pb.h"
#include "protobuf/protocol/gameserver_highscores_trackers.pb.h"
#include "protobuf/protocol/gameserver_light_effects.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protobuf/protocol/gameserver_movement_floors.pb.h"
#include "protobuf/protocol/gameserver_resources_clock_sound.pb.h"
#include "protobuf/protocol/gameserver_tournament_services.pb.h"
#include "protobuf/protocol/shared_store.pb.h"
#include "protocol/checkedenum.h"

namespace marok::protocol {

using namespace marok::protobuf::protocol;

// Fills one protobuf message per method by reading m_cursor strictly forward, so the order of the
// statements is the wire layout and cannot be changed, even where the setters look independent.
// Single bytes that stand for an enumeration go through setCheckedEnum together with a validity
// function and the field's name. Where such a byte also decides which fields follow, it is first
// kept raw in a local and the branch tests that local, not the stored field. The methods share no
// state beyond the cursor, and the store deeplink is left to readStoreOpenParameters, which the
// store pages use too.
void TProtobufServerMessageTranslator::parseLoginWait(GameserverMessageLoginWait& message)
{
    message.set_message(m_cursor.readStringAsUtf8());
    // The text before this byte varies in length, so the byte can only be found once the whole
    // string has been read.
    message.set_seconds_until_next_try(m_cursor.readUInt8());
}

void TProtobufServerMessageTranslator::parseLoginChallenge(GameserverMessageLoginChallenge& message)
{
    message.set_challenge_value(m_cursor.readUInt32());
    message.set_challenge_byte(m_cursor.readUInt8());
}

void TProtobufServerMessageTranslator::parseLoginSuccess(GameserverMessageLoginSuccess& message)
{
    // These first five fields have the same order and widths as the whole body of
    // parseSessionDumpStart.
    message.set_player_creature_id(m_cursor.readUInt32());
    message.set_beat_duration(m_cursor.readUInt16());
    message.set_speed_formula_a(m_cursor.readDouble());
    message.set_speed_formula_b(m_cursor.readDouble());
    message.set_speed_formula_c(m_cursor.readDouble());
    message.set_can_report_bugs(m_cursor.readBool());
    message.set_can_change_pvp_frame_setting(m_cursor.readBool());
    message.set_export_mode_button_enabled(m_cursor.readBool());
    message.set_store_image_base_url(m_cursor.readStringAsUtf8());
    message.set_credit_packet_size(m_cursor.readUInt16());
    setCheckedEnum(message, &GameserverMessageLoginSuccess::set_world_type, &PVP_TYPE_IsValid, m_cursor.readUInt8(),
                   "LoginSuccess.world_type");
    // The raw byte is kept because it decides below whether the two tournament percentages are on
    // the wire.
    const quint8 tournamentType = m_cursor.readUInt8();
    setCheckedEnum(message, &GameserverMessageLoginSuccess::set_world_tournament_type, &WorldTournamentType_IsValid,
                   tournamentType, "LoginSuccess.world_tournament_type");
    // With type 0 the body ends here. The experience percentage is set to 0 explicitly, while the
    // cyclopedia percentage stays unset; reading either would consume bytes that do not belong to
    // them.
    if (tournamentType == 0) {
        message.set_tournament_experience_percent(0);
        return;
    }
    // The two percentages differ in width: a signed 32-bit value first, then one unsigned byte.
    message.set_tournament_experience_percent(m_cursor.readInt32());
    message.set_tournament_cyclopedia_percent(m_cursor.readUInt8());
}

void TProtobufServerMessageTranslator::parseSessionDumpStart(GameserverMessageSessionDumpStart& message)
{
    // This is the opening of parseLoginSuccess without the flags, store values and world types
    // that follow there.
    message.set_player_creature_id(m_cursor.readUInt32());
    message.set_beat_duration(m_cursor.readUInt16());
    message.set_speed_formula_a(m_cursor.readDouble());
    message.set_speed_formula_b(m_cursor.readDouble());
    message.set_speed_formula_c(m_cursor.readDouble());
}

void TProtobufServerMessageTranslator::parseReadyForSecondaryConnection(
    GameserverMessageReadyForSecondaryConnection& message)
{
    message.set_secondary_connection_token(m_cursor.readStringAsUtf8());
}

void TProtobufServerMessageTranslator::parseSessionEndInformation(GameserverMessageSessionEndInformation& message)
{
    setCheckedEnum(message, &GameserverMessageSessionEndInformation::set_reason, &SessionEndInformation_IsValid,
                   m_cursor.readUInt8(), "SessionEndInformation.reason");
}

void TProtobufServerMessageTranslator::parseDead(GameserverMessageDead& message)
{
    const quint8 deathType = m_cursor.readUInt8();
    setCheckedEnum(message, &GameserverMessageDead::set_death_type, &DeathType_IsValid, deathType, "Dead.death_type");
    // Only type 0 carries the factor byte. The body 0, 60, 1 gives a factor of 60 and a true flag,
    // while in the body 1, 1 the second byte is already the flag and the factor stays unset.
    if (deathType == 0)
        message.set_fair_fight_factor(m_cursor.readUInt8());
    message.set_applicable_for_subsequent_blessing(m_cursor.readBool());
}

void TProtobufServerMessageTranslator::parseSetStoreButtonDeeplink(GameserverMessageSetStoreButtonDeeplink& message)
{
    // The length of this body varies: the open type selects the payload, and a sort order and a
    // source byte close it. Taking the mutable deeplink also marks it as present.
    readStoreOpenParameters(*message.mutable_deeplink());
}

void TProtobufServerMessageTranslator::parseStoreButtonIndicators(GameserverMessageStoreButtonIndicators& message)
{
    message.set_sale_flag(m_cursor.readBool());
    message.set_new_flag(m_cursor.readBool());
}

void TProtobufServerMessageTranslator::parseSpecialContainersAvailable(
    GameserverMessageSpecialContainersAvailable& message)
{
    message.set_stash_available(m_cursor.readBool());
    message.set_market_available(m_cursor.readBool());
}

void TProtobufServerMessageTranslator::parseScreenshotEvent(GameserverMessageScreenshotEvent& message)
{
    setCheckedEnum(message, &GameserverMessageScreenshotEvent::set_event, &ScreenshotEvent_IsValid,
                   m_cursor.readUInt8(), "ScreenshotEvent.event");
}

void TProtobufServerMessageTranslator::parseSnapBack(GameserverMessageSnapBack& message)
{
    setCheckedEnum(message, &GameserverMessageSnapBack::set_direction, &CREATURE_DIRECTION_IsValid,
                   m_cursor.readUInt8(), "SnapBack.direction");
}

void TProtobufServerMessageTranslator::parseWait(GameserverMessageWait& message)
{
    message.set_duration(m_cursor.readUInt16());
}

void TProtobufServerMessageTranslator::parseTutorialHint(GameserverMessageTutorialHint& message)
{
    message.set_hint_id(m_cursor.readUInt8());
}

void TProtobufServerMessageTranslator::parseMarokTime(GameserverMessageMarokTime& message)
{
    message.set_hour(m_cursor.readUInt8());
    message.set_minute(m_cursor.readUInt8());
}

void TProtobufServerMessageTranslator::parseAmbientLight(GameserverMessageAmbientLight& message)
{
    // Intensity comes before color, the same order in which readCreatureData reads a creature's
    // light.
    message.set_intensity(m_cursor.readUInt8());
    message.set_color(m_cursor.readUInt8());
}

}  // namespace marok::protocol
