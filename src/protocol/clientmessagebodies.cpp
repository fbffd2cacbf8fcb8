// The bodies of the client messages this client writes, by envelope type.
#include "protocol/clientbodywritergroups.h"

#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/gameclient_creatures_party.pb.h"
#include "protobuf/protocol/gameclient_login.pb.h"
#include "protobuf/protocol/gameclient_movement.pb.h"
#include "protobuf/protocol/gameclient_objects.pb.h"
#include "shared/io/iodevicewriter.h"

#include <QBuffer>

#include <algorithm>
#include <array>
#include <unordered_map>

namespace marok::protocol {

using namespace marok::protobuf::protocol;

namespace {

// Length in bytes that writeLogin demands of the cipher key. The key goes into the block without a
// count, so another length would shift everything behind it.
constexpr int XTEA_KEY_LENGTH = 16;

// A scratch body for the secret blocks, which leave only encrypted.
class TSecretBlock
{
public:
    // The writer is built on the buffer while that is still closed; opening it in the constructor
    // body comes before the first write can happen.
    TSecretBlock() { m_buffer.open(QIODevice::WriteOnly); }

    marok::shared::TIODeviceWriter& writer() { return m_writer; }
    // Holds what has been written so far, so it is taken only after the last field.
    QByteArray bytes() const { return m_buffer.data(); }

private:
    // Declared before the writer, which is constructed on it: members are built in this order and
    // destroyed in reverse, so the buffer exists for the writer's whole life.
    QBuffer m_buffer;
    marok::shared::TIODeviceWriter m_writer{QDataStream::LittleEndian, m_buffer};
};

// Checks a text for the secret blocks the way the body writer checks its texts.
void secretText(marok::shared::TIODeviceWriter& writer, const std::string& utf8)
{
    // The block has its own stream and does not go through TClientBodyWriter::text, so the limit
    // is repeated here. Without it a longer text could not be stated by the 16-bit count.
    const QString text = QString::fromStdString(utf8);
    if (text.size() > 0xFFFF)
        throw TClientMessageEncodingError("Text too long for its 16-bit count");
    writer.writeString(text);
}

// Builds the secret block first, then writes the plain fields and appends the encrypted block
// last. A key of the wrong length or an overlong secret text therefore throws before anything
// reaches the body; a missing RSA helper is noticed only at the end, with the plain fields already
// written.
void writeLogin(TClientBodyWriter& body, const google::protobuf::MessageLite& message)
{
    const auto& login = clientBodyAs<GameclientMessageLogin>(message);
    const LoginRSAEncryptedBlock& secret = login.encrypted_block();
    if (secret.xtea_key().size() != XTEA_KEY_LENGTH)
        throw TClientMessageEncodingError("The login needs a 16-byte session cipher key");
    TSecretBlock block;
    // Block layout by offset: this zero at 0, the cipher key at 1 to 16, the next zero at 17, and
    // the session key's text from 18 on.
    block.writer().writeUInt8(0);
    block.writer().writeBytes(QByteArray::fromStdString(secret.xtea_key()));
    block.writer().writeUInt8(0);
    secretText(block.writer(), secret.session_key());
    secretText(block.writer(), secret.character_name());
    block.writer().writeUInt32(secret.challenge_value_1());
    // Only the low byte of the second challenge value is sent; the first is written with 32 bits.
    block.writer().writeUInt8(static_cast<quint8>(secret.challenge_value_2()));

    body.u16(login.client_type());
    body.u16(login.protocol_version());
    body.u32(login.client_version());
    body.text(login.client_version_text());
    body.u16(login.assets_version());
    body.u8(login.connection_type());
    body.encrypted(block.bytes());
}

// Works like writeLogin with a shorter block: one zero byte and two texts, no cipher key. The
// connection type is the only field outside the encryption.
void writeSecondaryLogin(TClientBodyWriter& body, const google::protobuf::MessageLite& message)
{
    const auto& login = clientBodyAs<GameclientMessageSecondaryLogin>(message);
    TSecretBlock block;
    block.writer().writeUInt8(0);
    secretText(block.writer(), login.encrypted_block().session_key_hash());
    secretText(block.writer(), login.encrypted_block().secondary_token());
    body.u8(login.connection_type());
    body.encrypted(block.bytes());
}

// One byte per step behind an 8-bit count: three steps make a body of 4 bytes, an empty path the
// single byte 0. A path of 256 steps throws before a byte is written.
void writeGoPath(TClientBodyWriter& body, const google::protobuf::MessageLite& message)
{
    const auto& path = clientBodyAs<GameclientMessageGoPath>(message);
    body.count8(path.directions_size());
    for (const int direction : path.directions())
        body.u8(static_cast<quint32>(direction));
}

// The destination is a plain map coordinate, so its 5 bytes are written directly and not through
// the position helper that positionTriple uses.
void writeTeleport(TClientBodyWriter& body, const google::protobuf::MessageLite& message)
{
    const Coordinate& destination = clientBodyAs<GameclientMessageTeleport>(message).destination();
    body.u16(destination.x());
    body.u16(destination.y());
    body.u8(destination.z());
}

// Names the object by type id and data byte alone, without a position: 3 bytes.
void writeEquipObject(TClientBodyWriter& body, const google::protobuf::MessageLite& message)
{
    const ObjectIdentifier& object = clientBodyAs<GameclientMessageEquipObject>(message).object();
    body.u16(object.type_id());
    body.u8(object.data());
}

// Body of 14 bytes: 8 for the source location (5 place, 2 type id, 1 stack position), 5 for the
// target and 1 for the amount. The target is a bare place and names no object.
void writeMoveObject(TClientBodyWriter& body, const google::protobuf::MessageLite& message)
{
    const auto& move = clientBodyAs<GameclientMessageMoveObject>(message);
    body.objectLocation(move.from_position(), move.object());
    body.positionTriple(move.to_position());
    body.u8(move.amount());
}

void writeUseObject(TClientBodyWriter& body, const google::protobuf::MessageLite& message)
{
    const auto& use = clientBodyAs<GameclientMessageUseObject>(message);
    body.objectLocation(use.position(), use.object());
    body.u8(use.container_id());
}

// Source first, then target, 8 bytes each. The stack position of each is worked out from its own
// position and object, so the pairs must not be crossed.
void writeUseTwoObjects(TClientBodyWriter& body, const google::protobuf::MessageLite& message)
{
    const auto& use = clientBodyAs<GameclientMessageUseTwoObjects>(message);
    body.objectLocation(use.position(), use.object());
    body.objectLocation(use.target_position(), use.target_object());
}

// The target is named by its 32-bit creature id instead of a location, which makes 12 bytes.
void writeUseOnCreature(TClientBodyWriter& body, const google::protobuf::MessageLite& message)
{
    const auto& use = clientBodyAs<GameclientMessageUseOnCreature>(message);
    body.objectLocation(use.position(), use.object());
    body.u32(use.creature_id());
}

// Shared by the messages that consist of one located object. Body must offer position() and
// object(); the table below makes one instance per message class.
template <typename Body>
void writeObjectLocation(TClientBodyWriter& body, const google::protobuf::MessageLite& message)
{
    body.objectLocation(clientBodyAs<Body>(message).position(), clientBodyAs<Body>(message).object());
}

void writeOpenParentContainer(TClientBodyWriter& body, const google::protobuf::MessageLite& message)
{
    body.positionTriple(clientBodyAs<GameclientMessageOpenParentContainer>(message).position());
}

template <typename Body>
void writeContainerId(TClientBodyWriter& body, const google::protobuf::MessageLite& message)
{
    body.u8(clientBodyAs<Body>(message).container_id());
}

void writeEditText(TClientBodyWriter& body, const google::protobuf::MessageLite& message)
{
    const auto& edit = clientBodyAs<GameclientMessageEditText>(message);
    body.u32(edit.edit_id());
    body.text(edit.text());
}

// The type byte comes first here, whereas writeEditText starts with the id.
void writeEditList(TClientBodyWriter& body, const google::protobuf::MessageLite& message)
{
    const auto& edit = clientBodyAs<GameclientMessageEditList>(message);
    body.u8(edit.list_type());
    body.u32(edit.list_id());
    body.text(edit.text());
}

// Body must offer creature_id(). The id 0x01020304 goes out as 04 03 02 01.
template <typename Body>
void writeCreatureId(TClientBodyWriter& body, const google::protobuf::MessageLite& message)
{
    body.u32(clientBodyAs<Body>(message).creature_id());
}

// Both ids are written in every case: an unset second one goes out as its default, so the body
// stays 8 bytes long.
template <typename Body>
void writeTwoCreatureIds(TClientBodyWriter& body, const google::protobuf::MessageLite& message)
{
    body.u32(clientBodyAs<Body>(message).creature_id());
    body.u32(clientBodyAs<Body>(message).second_creature_id());
}

// Both flags stand between the two mode bytes. The body carries no labels, so swapping two calls
// would change a different setting.
void writeSetTactics(TClientBodyWriter& body, const google::protobuf::MessageLite& message)
{
    const auto& tactics = clientBodyAs<GameclientMessageSetTactics>(message);
    body.u8(tactics.combat_mode());
    body.boolean(tactics.chase_mode());
    body.boolean(tactics.secure_mode_enabled());
    body.u8(tactics.pvp_mode());
}

void writeShareExperience(TClientBodyWriter& body, const google::protobuf::MessageLite& message)
{
    body.boolean(clientBodyAs<GameclientMessageShareExperience>(message).enabled());
}

// The mode goes first because it tells the reader whether a channel id, a receiver or nothing
// stands before the text. A message to channel 5 is the mode byte, 05 00 and the text; a private
// one has the receiver's name in that place.
void writeTalk(TClientBodyWriter& body, const google::protobuf::MessageLite& message)
{
    const auto& talk = clientBodyAs<GameclientMessageTalk>(message);
    body.u8(talk.mode());
    switch (talk.mode()) {
    case CHATMESSAGE_MODE_CHANNEL:
    case CHATMESSAGE_MODE_GAMEMASTER_CHANNEL:
        body.u16(talk.channel_id());
        break;
    case CHATMESSAGE_MODE_PRIVATE_TO:
    case CHATMESSAGE_MODE_GAMEMASTER_PRIVATE_TO:
        body.text(talk.receiver());
        break;
    // The other modes carry neither; a channel id or receiver set in the message is left out.
    default:
        break;
    }
    body.text(talk.text());
}

template <typename Body>
void writeChannelId(TClientBodyWriter& body, const google::protobuf::MessageLite& message)
{
    body.u16(clientBodyAs<Body>(message).channel_id());
}

void writePrivateChannel(TClientBodyWriter& body, const google::protobuf::MessageLite& message)
{
    body.text(clientBodyAs<GameclientMessagePrivateChannel>(message).name());
}

void writeEditGuildMessage(TClientBodyWriter& body, const google::protobuf::MessageLite& message)
{
    body.text(clientBodyAs<GameclientMessageEditGuildMessage>(message).text());
}

// The name comes before the channel id, so the id's offset depends on the length of the name.
template <typename Body>
void writeNameAndChannel(TClientBodyWriter& body, const google::protobuf::MessageLite& message)
{
    body.text(clientBodyAs<Body>(message).name());
    body.u16(clientBodyAs<Body>(message).channel_id());
}

// Merges the group tables into one map on the first call and returns the same map afterwards. The
// local static is initialised once even when several threads call together, and it is const, so
// later lookups need no lock.
const std::unordered_map<int, TClientBodyWriterFunction>& writers()
{
    static const std::unordered_map<int, TClientBodyWriterFunction> table = [] {
        // insert leaves an existing key alone: if two groups claimed one type, the group listed
        // first would win without a warning.
        std::unordered_map<int, TClientBodyWriterFunction> all;
        for (const auto& group :
             {coreClientBodyWriters(), stashTradeAndSocialClientBodyWriters(),
              storeMarketAndCyclopediaClientBodyWriters(), progressionAndRequestClientBodyWriters()})
            all.insert(group.begin(), group.end());
        return all;
    }();
    return table;
}

// Client messages whose opcode is the whole message. Two of them have fields, which steer the
// choice of connection or the dialog and are not sent.
constexpr std::array<quint8, 41> OpcodeOnlyTypes = {
    15,  20,  28,  29,  30,  101, 102, 103, 104, 105, 106, 107, 108, 109, 111, 112, 113, 114, 124, 127, 128,
    146, 147, 151, 155, 158, 167, 170, 174, 175, 190, 196, 207, 209, 215, 216, 217, 225, 240, 244, 250};

}  // namespace

// For the template writers the class appears twice in a row: it gives the key and fixes the cast
// inside the writer. The two must agree, because clientBodyAs casts without checking and a
// mismatch would read one message class as another.
TClientBodyWriterEntries coreClientBodyWriters()
{
    return {
        clientBodyEntry<GameclientMessageLogin>(&writeLogin),
        clientBodyEntry<GameclientMessageSecondaryLogin>(&writeSecondaryLogin),
        clientBodyEntry<GameclientMessageGoPath>(&writeGoPath),
        clientBodyEntry<GameclientMessageTeleport>(&writeTeleport),
        clientBodyEntry<GameclientMessageEquipObject>(&writeEquipObject),
        clientBodyEntry<GameclientMessageMoveObject>(&writeMoveObject),
        clientBodyEntry<GameclientMessageUseObject>(&writeUseObject),
        clientBodyEntry<GameclientMessageUseTwoObjects>(&writeUseTwoObjects),
        clientBodyEntry<GameclientMessageUseOnCreature>(&writeUseOnCreature),
        clientBodyEntry<GameclientMessageTurnObject>(&writeObjectLocation<GameclientMessageTurnObject>),
        clientBodyEntry<GameclientMessageConfigureShowOffSocket>(
            &writeObjectLocation<GameclientMessageConfigureShowOffSocket>),
        clientBodyEntry<GameclientMessageToggleWrapState>(&writeObjectLocation<GameclientMessageToggleWrapState>),
        clientBodyEntry<GameclientMessageLook>(&writeObjectLocation<GameclientMessageLook>),
        clientBodyEntry<GameclientMessageOpenParentContainer>(&writeOpenParentContainer),
        clientBodyEntry<GameclientMessageCloseContainer>(&writeContainerId<GameclientMessageCloseContainer>),
        clientBodyEntry<GameclientMessageUpContainer>(&writeContainerId<GameclientMessageUpContainer>),
        clientBodyEntry<GameclientMessageEditText>(&writeEditText),
        clientBodyEntry<GameclientMessageEditList>(&writeEditList),
        clientBodyEntry<GameclientMessageLookAtCreature>(&writeCreatureId<GameclientMessageLookAtCreature>),
        clientBodyEntry<GameclientMessageJoinAggression>(&writeCreatureId<GameclientMessageJoinAggression>),
        clientBodyEntry<GameclientMessageInviteToParty>(&writeCreatureId<GameclientMessageInviteToParty>),
        clientBodyEntry<GameclientMessageJoinParty>(&writeCreatureId<GameclientMessageJoinParty>),
        clientBodyEntry<GameclientMessageRevokeInvitation>(&writeCreatureId<GameclientMessageRevokeInvitation>),
        clientBodyEntry<GameclientMessagePassLeadership>(&writeCreatureId<GameclientMessagePassLeadership>),
        clientBodyEntry<GameclientMessageAttack>(&writeTwoCreatureIds<GameclientMessageAttack>),
        clientBodyEntry<GameclientMessageFollow>(&writeTwoCreatureIds<GameclientMessageFollow>),
        clientBodyEntry<GameclientMessageSetTactics>(&writeSetTactics),
        clientBodyEntry<GameclientMessageShareExperience>(&writeShareExperience),
        clientBodyEntry<GameclientMessageTalk>(&writeTalk),
        clientBodyEntry<GameclientMessageJoinChannel>(&writeChannelId<GameclientMessageJoinChannel>),
        clientBodyEntry<GameclientMessageLeaveChannel>(&writeChannelId<GameclientMessageLeaveChannel>),
        clientBodyEntry<GameclientMessagePrivateChannel>(&writePrivateChannel),
        clientBodyEntry<GameclientMessageEditGuildMessage>(&writeEditGuildMessage),
        clientBodyEntry<GameclientMessageInviteToChannel>(&writeNameAndChannel<GameclientMessageInviteToChannel>),
        clientBodyEntry<GameclientMessageExcludeFromChannel>(&writeNameAndChannel<GameclientMessageExcludeFromChannel>),
    };
}

// The result must be compared with null before it is called, and called only with a message of the
// class registered for this type, since the writers cast unchecked.
TClientBodyWriterFunction clientBodyWriter(int clientMessageType)
{
    const auto found = writers().find(clientMessageType);
    return found == writers().end() ? nullptr : found->second;
}

// Looks at OpcodeOnlyTypes alone and not at the writer table, so a new message without a body has
// to be entered there.
bool isOpcodeOnlyClientMessage(int clientMessageType)
{
    // The list's bytes are widened to int for the comparison, so 271 does not match 15 although
    // their low bytes are equal.
    return std::find(OpcodeOnlyTypes.begin(), OpcodeOnlyTypes.end(), clientMessageType) != OpcodeOnlyTypes.end();
}

}  // namespace marok::protocol
