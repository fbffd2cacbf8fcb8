// Bodies of the chat, channel and text-editing messages.
#include "protocol/protobufservermessagetranslator.h"

#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameserver_text_news.pb.h"
#include "protobuf/protocol/shared_chat.pb.h"
#include "protobuf/protocol/world_appearances.pb.h"
#include "protocol/checkedenum.h"
#include "protocol/protobufservermessagetranslator_p.h"

namespace marok::protocol {

using namespace marok::protobuf::protocol;
using detail::setCoordinate;

// Reads the mode byte, then hands it to readByMode, which takes the fields that this mode puts in
// front of the text, and reads the text last. The callback must consume exactly those fields: the
// text is read from wherever it stops, so one byte too many or too few garbles the text and all
// that follows.
template <typename Message, typename Enum, typename ReadByMode>
void TProtobufServerMessageTranslator::readChatModeAndText(Message& message, void (Message::*setMode)(Enum),
                                                           const char* fieldName, ReadByMode readByMode)
{
    const quint8 mode = m_cursor.readUInt8();
    setCheckedEnum(message, setMode, &ChatmessageMode_IsValid, mode, fieldName);
    // The callback gets the raw byte, not the value stored in the message, so the choice of fields
    // does not depend on how setCheckedEnum treats a number the enum does not know.
    readByMode(mode);
    message.set_text(m_cursor.readStringAsUtf8());
}

// The fields before the mode are read here in wire order. The lambda then adds a position, a
// channel id or nothing, and readChatModeAndText finishes with the text.
void TProtobufServerMessageTranslator::parseTalk(GameserverMessageTalk& message)
{
    message.set_statement_id(m_cursor.readUInt32());
    message.set_speaker_name(m_cursor.readStringAsUtf8());
    // The flag is on the wire only for a nonzero statement id. With id 0 the next bytes already
    // belong to the speaker level, so reading a bool there would shift the rest of the body by a
    // byte.
    if (message.statement_id() != 0)
        message.set_recently_traded(m_cursor.readBool());
    message.set_speaker_level(m_cursor.readUInt16());
    readChatModeAndText(message, &GameserverMessageTalk::set_mode, "Talk.mode", [&](quint8 mode) {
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
            // The modes grouped above share one extra field, a coordinate, and it stands between
            // the mode and the text.
            setCoordinate(*message.mutable_position(), readCoordinate());
            break;
        }
        case CHATMESSAGE_MODE_CHANNEL:
        case CHATMESSAGE_MODE_CHANNEL_HIGHLIGHT:
        case CHATMESSAGE_MODE_GAMEMASTER_CHANNEL:
            message.set_channel_id(m_cursor.readUInt16());
            break;
        // Other modes go straight from the mode byte to the text. A mode that does carry an extra
        // field needs a case of its own, or that field would be read as the start of the text.
        default:
            break;
        }
    });
}

// Nothing precedes the mode here. The lambda reads a channel id, a position with one or two value
// and color pairs, or nothing, before the shared helper takes the text.
void TProtobufServerMessageTranslator::parseMessage(GameserverMessageMessage& message)
{
    readChatModeAndText(message, &GameserverMessageMessage::set_mode, "Message.mode", [&](quint8 mode) {
        switch (mode) {
        case CHATMESSAGE_MODE_CHANNEL_MANAGEMENT:
        case CHATMESSAGE_MODE_GUILD:
        case CHATMESSAGE_MODE_PARTY_MANAGEMENT:
        case CHATMESSAGE_MODE_PARTY:
            message.set_channel_id(m_cursor.readUInt16());
            break;
        case CHATMESSAGE_MODE_DAMAGE_DEALED:
        case CHATMESSAGE_MODE_DAMAGE_RECEIVED:
        case CHATMESSAGE_MODE_DAMAGE_OTHERS:
            // Damage modes carry two pairs after the position. Each is a 32-bit signed value
            // followed by a color byte, so 10 bytes stand between the position and the text.
            setCoordinate(*message.mutable_position(), readCoordinate());
            message.set_value(m_cursor.readInt32());
            message.set_color(m_cursor.readUInt8());
            message.set_second_value(m_cursor.readInt32());
            message.set_second_color(m_cursor.readUInt8());
            break;
        case CHATMESSAGE_MODE_HEAL:
        case CHATMESSAGE_MODE_EXP:
        case CHATMESSAGE_MODE_HEAL_OTHERS:
        case CHATMESSAGE_MODE_EXP_OTHERS:
        case CHATMESSAGE_MODE_MANA:
        case CHATMESSAGE_MODE_TOURNAMENT_SCORE:
            // These modes have the position and a single pair, 5 bytes instead of 10. Moving a
            // mode between this group and the one above changes where its text is expected to
            // start.
            setCoordinate(*message.mutable_position(), readCoordinate());
            message.set_value(m_cursor.readInt32());
            message.set_color(m_cursor.readUInt8());
            break;
        default:
            break;
        }
    });
}

void TProtobufServerMessageTranslator::parseChannels(GameserverMessageChannels& message)
{
    // The count is one byte, so a message lists at most 255 channels. A count of 0 leaves the list
    // empty.
    const quint8 count = m_cursor.readUInt8();
    for (quint8 i = 0; i < count; ++i) {
        Channel* pChannel = message.add_channels();
        pChannel->set_channel_id(m_cursor.readUInt16());
        pChannel->set_name(m_cursor.readStringAsUtf8());
    }
}

// Reads two lists of names that lie back to back, each behind its own 16-bit count. An empty list
// still has its count on the wire.
void TProtobufServerMessageTranslator::readChannelParticipants(ChatChannelParticipants& participants)
{
    // The order in the braces is the wire order. With counts 2 and 1, the first two names go to
    // participants and the third to further_names; swapping the two would file the names in the
    // wrong lists without any read failing.
    for (auto* pNames : {participants.mutable_participants(), participants.mutable_further_names()}) {
        const quint16 count = m_cursor.readUInt16();
        for (quint16 i = 0; i < count; ++i)
            pNames->Add(m_cursor.readStringAsUtf8());
    }
}

// Shared body of the two messages that open a channel. It works for any message type with these
// setters and a participants submessage, which is created even when both of its lists are empty.
template <typename Message>
void TProtobufServerMessageTranslator::readOpenedChannel(Message& message)
{
    message.set_channel_id(m_cursor.readUInt16());
    message.set_name(m_cursor.readStringAsUtf8());
    readChannelParticipants(*message.mutable_participants());
}

void TProtobufServerMessageTranslator::parseOpenChannel(GameserverMessageOpenChannel& message)
{
    readOpenedChannel(message);
}

void TProtobufServerMessageTranslator::parseOpenOwnChannel(GameserverMessageOpenOwnChannel& message)
{
    readOpenedChannel(message);
}

void TProtobufServerMessageTranslator::parsePrivateChannel(GameserverMessagePrivateChannel& message)
{
    message.set_name(m_cursor.readStringAsUtf8());
}

void TProtobufServerMessageTranslator::parseEditGuildMessage(GameserverMessageEditGuildMessage& message)
{
    message.set_text(m_cursor.readStringAsUtf8());
}

void TProtobufServerMessageTranslator::parseCloseChannel(GameserverMessageCloseChannel& message)
{
    message.set_channel_id(m_cursor.readUInt16());
}

// The object stands between the id and the texts, and its length is not fixed, so nothing after it
// can be read before readAppearanceInstance has consumed it.
void TProtobufServerMessageTranslator::parseEditText(GameserverMessageEditText& message)
{
    message.set_edit_id(m_cursor.readUInt32());
    // The 0 says that no type id has been taken from the cursor yet. readContainerSlotChange shows
    // the other case, where the id is read first and passed in.
    readAppearanceInstance(*message.mutable_object(), 0);
    message.set_max_length(m_cursor.readUInt16());
    message.set_text(m_cursor.readStringAsUtf8());
    message.set_author(m_cursor.readStringAsUtf8());
    // The flag comes before the third text on the wire.
    message.set_recently_traded(m_cursor.readBool());
    message.set_date(m_cursor.readStringAsUtf8());
}

void TProtobufServerMessageTranslator::parseEditList(GameserverMessageEditList& message)
{
    // The list type comes before the id, unlike in parseEditText, where the id opens the body. The
    // read can sit inside the call because it is the only one among the arguments.
    setCheckedEnum(message, &GameserverMessageEditList::set_list_type, &ListType_IsValid, m_cursor.readUInt8(),
                   "EditList.list_type");
    message.set_edit_id(m_cursor.readUInt32());
    message.set_text(m_cursor.readStringAsUtf8());
}

void TProtobufServerMessageTranslator::parseShowGameNews(GameserverMessageShowGameNews& message)
{
    // The type is stored as the plain 32-bit number, with no enum check.
    message.set_news_type(m_cursor.readUInt32());
    message.set_notification_only(m_cursor.readBool());
}

// Parses a message of the client with the same helper as the server's chat. Unlike in parseTalk,
// no statement id, name or level comes first: the body starts with the mode.
void TProtobufServerMessageTranslator::parseClientTalk(GameclientMessageTalk& message)
{
    readChatModeAndText(message, &GameclientMessageTalk::set_mode, "ClientTalk.mode", [&](quint8 mode) {
        switch (mode) {
        case CHATMESSAGE_MODE_PRIVATE_TO:
        case CHATMESSAGE_MODE_GAMEMASTER_PRIVATE_TO:
            // For these modes two strings follow each other, first the receiver and then the text
            // that the helper reads. Without this read the receiver's name would end up as the
            // text.
            message.set_receiver(m_cursor.readStringAsUtf8());
            break;
        case CHATMESSAGE_MODE_CHANNEL:
        case CHATMESSAGE_MODE_GAMEMASTER_CHANNEL:
            message.set_channel_id(m_cursor.readUInt16());
            break;
        default:
            break;
        }
    });
}

}  // namespace marok::protocol
