#pragma once

#include "network/connectiontypes.h"
#include "network/gameservernetworkpacket.h"
#include "protobuf/protocolmessagepointers.h"

#include <QObject>

#include <list>
#include <map>
#include <vector>

namespace marok::network {

// Merges what arrives over the protected and the unprotected link into one stream: ciphered
// packets leave strictly in sequence order, each number once; copies of numbers already
// released are dropped. Every link that delivered a copy of a packet answers each Ping message
// of that packet with a connection ping-back of its own.
//
// State is bounded: a sequence number more than MaximumSequenceGap ahead of the next expected
// one, or more than MAXIMUM_PENDING_PACKETS waiting, is a protocol error (protocolError is
// emitted and the packet is not kept); packet records more than MaximumSequenceGap behind the
// next expected number are forgotten even while a link in use has not passed them.
//
// packetForwarded runs the payload stage and the message decoding synchronously. Those stages
// report a failure by signal, and the session's receive road answers it with stop(): no later
// packet is released, not even one already waiting behind the packet that failed.
class TGameserverNetworkPacketSequenceFlowProcessor : public QObject
{
    Q_OBJECT

public:
    static constexpr quint32 MaximumSequenceGap = 4096;
    static constexpr std::size_t MAXIMUM_PENDING_PACKETS = 2 * MaximumSequenceGap;

    explicit TGameserverNetworkPacketSequenceFlowProcessor(QObject* pParent = nullptr);
    ~TGameserverNetworkPacketSequenceFlowProcessor() override;

    virtual void handleNetworkPacket(marok::network::TGameserverNetworkPacket NetworkPacket);

    std::size_t pendingPacketCount() const;
    std::size_t pingLedgerSize() const;
    std::size_t packetInfoCount() const;

Q_SIGNALS:
    void packetForwarded(marok::network::TGameserverNetworkPacket NetworkPacket);
    void sendConnectionPing(marok::network::EConnectionType ConnectionType);
    void protocolError(QString ErrorDescription);

public Q_SLOTS:
    // Ends the stream without an error of its own: pending packets are dropped and every later
    // packet is ignored.
    void stop();
    // Starts over as a new stream: the next packet may have any sequence number again.
    void reset();
    void handleAnyMessage(marok::protobuf::TGameserverMessagePointer pGameserverMessage);
    void onConnectionsUsedChanged(marok::network::EConnectionsUsed ConnectionsUsed);

private:
    struct TPingLedgerEntry
    {
        EConnectionType connectionType;
        TPacketSequenceNumber sequenceNumber;
        int answeredPings;
    };
    struct TPacketInfo
    {
        TPacketSequenceNumber sequenceNumber;
        int pingCount;
        bool complete;
    };

    QString admissionProblem(const TGameserverNetworkPacket& packet) const;
    void fail(const QString& problem);
    // False when the stream was stopped while the packet was being forwarded.
    bool forward(const TGameserverNetworkPacket& packet);
    void release();
    void processPingLedger();
    TPacketSequenceNumber oldestSequenceNumberStillNeeded() const;

    TPacketSequenceNumber m_nextSequenceNumber = 0;
    std::vector<TGameserverNetworkPacket> m_pendingPackets;  // min-heap by sequence number
    bool m_started = false;
    bool m_stopped = false;
    std::list<TPingLedgerEntry> m_pingLedger;
    std::map<TPacketSequenceNumber, TPacketInfo> m_packetInfo;
    std::map<EConnectionType, TPacketSequenceNumber> m_highestSequenceNumbers;
};

}  // namespace marok::network
