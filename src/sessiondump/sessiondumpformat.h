#pragma once

#include <QtGlobal>

namespace marok::sessiondump::format {

// The layout of a session-dump file: "dmp", the metadata length H (u16) and H bytes of
// metadata; then packets of 0x70, L (u32, 5 + payload), type (u8), time (u32 ms) and the
// payload, a run of messages of kind (u8), N (u16) and N body bytes. Little-endian throughout.
constexpr char MAGIC[3] = {'d', 'm', 'p'};
constexpr int PREFIX_SIZE = 5;
constexpr quint8 PACKET_MAGIC = 0x70;
constexpr int PACKET_HEADER_SIZE = 10;
// L counts the type and the time stamp besides the payload.
constexpr quint32 PACKET_LENGTH_OVERHEAD = 5;
constexpr quint8 PACKET_TYPE_RECORDED = 1;
constexpr quint8 PACKET_TYPE_OTHER = 2;
// Payloads stay below this size.
constexpr quint32 PAYLOAD_LIMIT = 65536;
constexpr quint8 MESSAGE_FROM_SERVER = 0x6D;
constexpr quint8 MESSAGE_FROM_CLIENT = 0x63;
constexpr int MESSAGE_HEADER_SIZE = 3;

constexpr quint16 VERSION_WITH_RESERVED_FIELDS = 5;
constexpr quint16 VERSION_WITH_ENCODING = 6;
constexpr quint16 WRITTEN_VERSION = 6;
constexpr quint32 WRITTEN_PROTOCOL_VERSION = 1311;

enum EMessageEncoding : quint32 {
    BinaryProtocol = 0,
    SerializedEnvelopes = 1,
};

// The format errors, thrown as std::runtime_error.
constexpr const char* NOT_OPEN = "Sessiondump not openend";
constexpr const char* BAD_MAGIC = "Magic bytes of sessiondump are invalid";
constexpr const char* BAD_HEADER_LENGTH = "Header length of sessiondump is invalid";
constexpr const char* BAD_PACKET_MAGIC = "Magic byte of sessiondump packet is invalid";
constexpr const char* BAD_PACKET_LENGTH = "Packet length of sessiondump packet is invalid";
constexpr const char* BAD_PACKET_TYPE = "Packet type of sessiondump packet is invalid";
constexpr const char* BAD_MESSAGE_KIND = "Invalid magic bytes in message header";
constexpr const char* BAD_MESSAGE_LENGTH = "Invalid message length in message header";
constexpr const char* NOT_CONSUMED = "Sessiondump message was not consumed completely";
constexpr const char* NO_PACKET_HEADER = "Packet header has not been read yet";
constexpr const char* NO_NEXT_PACKET_HEADER = "Next packet header has not been read";

}  // namespace marok::sessiondump::format
