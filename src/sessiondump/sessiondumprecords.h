#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

namespace marok::sessiondump {

// The file header of a session dump, as far as it has been read; copied by value.
struct TSessiondumpMetadata
{
    bool read = false;
    quint16 headerLength = 0;
    quint16 version = 0;
    quint32 protocolVersion = 0;
    // 0 binary game protocol, 1 serialized envelopes; 0 for versions without the field.
    quint32 messageEncoding = 0;
    quint32 contentVersion = 0;
    // Invalid until read.
    QDateTime startTime;
    QString worldName;
    quint32 playerId = 0;
    QString characterName;
    quint8 reservedByte = 0;
    QString reservedText;
    quint16 reservedWord1 = 0;
    quint16 reservedWord2 = 0;
};

// The header of the packet being read; positions are absolute device positions.
struct TSessiondumpPacketInfo
{
    static constexpr quint32 NO_PACKET_TYPE = 255;

    bool headerRead = false;
    quint32 packetLength = 0;
    quint32 payloadLength = 0;
    quint32 packetType = NO_PACKET_TYPE;
    qint64 timestamp = 0;
    quint32 endPosition = 0;
    quint32 payloadStartPosition = 0;
    quint32 packetStartPosition = 0;
};

// The header of the message being read. The packet time stamp is filled in by the message
// processors from the enclosing packet; the reader leaves it 0.
struct TSessiondumpMessageInfo
{
    bool headerRead = false;
    quint16 bodyLength = 0;
    quint32 kind = 0;
    quint32 bodyEndPosition = 0;
    quint32 bodyStartPosition = 0;
    // The opcode in the binary encoding; 0 for an empty body.
    quint8 firstBodyByte = 0;
    qint64 packetTimestamp = 0;
};

// Registers the records for queued signals under their short names; safe to call repeatedly.
void registerSessiondumpMetaTypes();

}  // namespace marok::sessiondump

Q_DECLARE_METATYPE(marok::sessiondump::TSessiondumpMetadata)
Q_DECLARE_METATYPE(marok::sessiondump::TSessiondumpPacketInfo)
Q_DECLARE_METATYPE(marok::sessiondump::TSessiondumpMessageInfo)
