#pragma once

#include "network/connectiontypes.h"

#include <QByteArray>
#include <QMetaType>

namespace marok::network {

enum class EPacketOrigin : int {
    Server = 0,
    Client = 1,
};

enum class ECipherMode : int {
    Undecided = 0,
    Plain = 1,
    Ciphered = 2,
};

// Received packets: bit 31 of the header word is packet compression, bit 30 stream compression.
enum class ECompression : int {
    None = 0,
    Packet = 1,
    Stream = 2,
};

// Where a sent packet goes.
enum class ETargetConnections : int {
    Undecided = 0,
    UnprotectedOnly = 1,
    ProtectedOnly = 2,
    AllLoggedIn = 3,
};

using TPacketSequenceNumber = quint32;

// One game-server packet on its way through the pipeline; each stage transforms the payload in
// place and fills in what it decides.
struct TGameserverNetworkPacket
{
    TPacketSequenceNumber sequenceNumber = 0;
    EPacketOrigin origin = EPacketOrigin::Server;
    QByteArray payload;
    qint64 timestamp = 0;
    ECipherMode cipherMode = ECipherMode::Undecided;
    ECompression compression = ECompression::None;
    EConnectionType connectionType = EConnectionType::Protected;
    ETargetConnections targetConnections = ETargetConnections::Undecided;

    // Everything but the payload, for a stage that writes its payload into a packet it keeps:
    // assigning the whole packet would share the payload again. A new field is copied here too.
    void takeFieldsBesidesPayloadOf(const TGameserverNetworkPacket& other)
    {
        sequenceNumber = other.sequenceNumber;
        origin = other.origin;
        timestamp = other.timestamp;
        cipherMode = other.cipherMode;
        compression = other.compression;
        connectionType = other.connectionType;
        targetConnections = other.targetConnections;
    }
};

}  // namespace marok::network

Q_DECLARE_METATYPE(marok::network::TGameserverNetworkPacket)
