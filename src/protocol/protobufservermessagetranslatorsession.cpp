// Bodies of the login and session messages, the server time and ambient light, and talk.
#include "protocol/protobufservermessagetranslator.h"

#include "protocol/checkedenum.h"
#include "protocol/gameserver_chat.pb.h"
#include "protocol/gameserver_creature_stash.pb.h"
#include "protocol/gameserver_friends_inspection.pb.h"
#include "protocol/gameserver_light_effects.pb.h"
#include "protocol/gameserver_login.pb.h"
#include "protocol/gameserver_movement_floors.pb.h"
#include "protocol/gameserver_resources_clock_sound.pb.h"
#include "protocol/gameserver_tournament_services.pb.h"
#include "protocol/protocolreader.h"
#include "shared/iodevicereader.h"

namespace marok::protocol {

using namespace marok::protobuf::protocol;

void TProtobufServerMessageTranslator::parseLoginWait(GameserverMessageLoginWait& message)
{
    message.set_message(m_pReader->readString().toStdString());
    message.set_seconds_until_next_try(m_pReader->readUInt8());
}

void TProtobufServerMessageTranslator::parseLoginChallenge(GameserverMessageLoginChallenge& message)
{
    message.set_challenge_value(m_pReader->readUInt32());
    message.set_challenge_byte(m_pReader->readUInt8());
}

void TProtobufServerMessageTranslator::parseLoginSuccess(GameserverMessageLoginSuccess& message)
{
    message.set_player_creature_id(m_pReader->readUInt32());
    message.set_beat_duration(m_pReader->readUInt16());
    message.set_speed_formula_a(m_pReader->readDouble());
    message.set_speed_formula_b(m_pReader->readDouble());
    message.set_speed_formula_c(m_pReader->readDouble());
    message.set_can_report_bugs(m_pReader->readBool());
    message.set_can_change_pvp_frame_setting(m_pReader->readBool());
    message.set_export_mode_button_enabled(m_pReader->readBool());
    message.set_store_image_base_url(m_pReader->readString().toStdString());
    message.set_credit_packet_size(m_pReader->readUInt16());
    setCheckedEnum(message, &GameserverMessageLoginSuccess::set_world_type, &PVP_TYPE_IsValid, m_pReader->readUInt8(),
               "LoginSuccess.world_type");
    const quint8 tournamentType = m_pReader->readUInt8();
    setCheckedEnum(message, &GameserverMessageLoginSuccess::set_world_tournament_type, &WorldTournamentType_IsValid,
               tournamentType, "LoginSuccess.world_tournament_type");
    if (tournamentType == 0) {
        message.set_tournament_experience_percent(0);
        return;
    }
    message.set_tournament_experience_percent(m_pReader->readInt32());
    message.set_tournament_cyclopedia_percent(m_pReader->readUInt8());
}

void TProtobufServerMessageTranslator::parseSessionDumpStart(GameserverMessageSessionDumpStart& message)
{
    message.set_player_creature_id(m_pReader->readUInt32());
    message.set_beat_duration(m_pReader->readUInt16());
    message.set_speed_formula_a(m_pReader->readDouble());
    message.set_speed_formula_b(m_pReader->readDouble());
    message.set_speed_formula_c(m_pReader->readDouble());
}

void TProtobufServerMessageTranslator::parseReadyForSecondaryConnection(
    GameserverMessageReadyForSecondaryConnection& message)
{
    message.set_secondary_connection_token(m_pReader->readString().toStdString());
}

void TProtobufServerMessageTranslator::parseSessionEndInformation(GameserverMessageSessionEndInformation& message)
{
    setCheckedEnum(message, &GameserverMessageSessionEndInformation::set_reason, &SessionEndInformation_IsValid,
               m_pReader->readUInt8(), "SessionEndInformation.reason");
}

void TProtobufServerMessageTranslator::parseDead(GameserverMessageDead& message)
{
    const quint8 deathType = m_pReader->readUInt8();
    setCheckedEnum(message, &GameserverMessageDead::set_death_type, &DeathType_IsValid, deathType, "Dead.death_type");
    if (deathType == 0)
        message.set_fair_fight_factor(m_pReader->readUInt8());
    message.set_applicable_for_subsequent_blessing(m_pReader->readBool());
}

void TProtobufServerMessageTranslator::parseStoreButtonIndicators(GameserverMessageStoreButtonIndicators& message)
{
    message.set_sale_flag(m_pReader->readBool());
    message.set_new_flag(m_pReader->readBool());
}

void TProtobufServerMessageTranslator::parseSpecialContainersAvailable(
    GameserverMessageSpecialContainersAvailable& message)
{
    message.set_stash_available(m_pReader->readBool());
    message.set_market_available(m_pReader->readBool());
}

void TProtobufServerMessageTranslator::parseScreenshotEvent(GameserverMessageScreenshotEvent& message)
{
    setCheckedEnum(message, &GameserverMessageScreenshotEvent::set_event, &ScreenshotEvent_IsValid,
               m_pReader->readUInt8(), "ScreenshotEvent.event");
}

void TProtobufServerMessageTranslator::parseSnapBack(GameserverMessageSnapBack& message)
{
    setCheckedEnum(message, &GameserverMessageSnapBack::set_direction, &CREATURE_DIRECTION_IsValid,
               m_pReader->readUInt8(), "SnapBack.direction");
}

void TProtobufServerMessageTranslator::parseWait(GameserverMessageWait& message)
{
    message.set_duration(m_pReader->readUInt16());
}

void TProtobufServerMessageTranslator::parseTutorialHint(GameserverMessageTutorialHint& message)
{
    message.set_hint_id(m_pReader->readUInt8());
}

void TProtobufServerMessageTranslator::parseMarokTime(GameserverMessageMarokTime& message)
{
    message.set_hour(m_pReader->readUInt8());
    message.set_minute(m_pReader->readUInt8());
}

void TProtobufServerMessageTranslator::parseAmbientLight(GameserverMessageAmbientLight& message)
{
    message.set_intensity(m_pReader->readUInt8());
    message.set_color(m_pReader->readUInt8());
}

void TProtobufServerMessageTranslator::parseTalk(GameserverMessageTalk& message)
{
    message.set_statement_id(m_pReader->readUInt32());
    message.set_speaker_name(m_pReader->readString().toStdString());
    if (message.statement_id() != 0)
        message.set_recently_traded(m_pReader->readBool());
    message.set_speaker_level(m_pReader->readUInt16());
    const quint8 mode = m_pReader->readUInt8();
    setCheckedEnum(message, &GameserverMessageTalk::set_mode, &ChatmessageMode_IsValid, mode, "Talk.mode");
    switch (mode) {
    case CHATMESSAGE_MODE_SAY:
    case CHATMESSAGE_MODE_WHISPER:
    case CHATMESSAGE_MODE_YELL:
    case CHATMESSAGE_MODE_SPELL:
    case CHATMESSAGE_MODE_NPC_FROM_START_BLOCK:
    case CHATMESSAGE_MODE_BARK_LOW:
    case CHATMESSAGE_MODE_BARK_LOUD:
    case CHATMESSAGE_MODE_POTION:
    case CHATMESSAGE_MODE_BARK_LOGGED: {
        const marok::worldmap::TWorldMapCoordinate position = m_pProtocolReader->readCoordinate();
        Coordinate* pCoordinate = message.mutable_position();
        pCoordinate->set_x(static_cast<quint32>(position.x()));
        pCoordinate->set_y(static_cast<quint32>(position.y()));
        pCoordinate->set_z(static_cast<quint32>(position.z()));
        break;
    }
    case CHATMESSAGE_MODE_CHANNEL:
    case CHATMESSAGE_MODE_CHANNEL_HIGHLIGHT:
    case CHATMESSAGE_MODE_GAMEMASTER_CHANNEL:
        message.set_channel_id(m_pReader->readUInt16());
        break;
    default:
        break;
    }
    message.set_text(m_pReader->readString().toStdString());
}

}  // namespace marok::protocol
