#pragma once

#include "network/gameservernetworkpacket.h"
#include "protobuf/protocolmessagepointers.h"

#include <QObject>

#include <memory>

namespace marok::network {
class TUnencryptedRawMessageStream;
}

namespace marok::protocol {

class TProtocolServerMessageProcessor;

// Splits the decoded body of each received packet into server messages.
//
// Messages have no length of their own, so a message that cannot be decoded leaves the rest
// of the stream unreadable: the buffered bytes are dropped, the processor stops and
// streamCorrupted asks the receive road to close the connection. The failure is logged with
// the opcode, offset, length and sequence number, never with the packet's bytes.
class TProtocolServerPacketProcessor : public QObject
{
    Q_OBJECT

public:
    // The stream is the buffer the message processor's reader reads; its owner (the receive
    // road) keeps it alive longer than this processor.
    TProtocolServerPacketProcessor(marok::network::TUnencryptedRawMessageStream& messageStream,
                                   std::shared_ptr<TProtocolServerMessageProcessor> pMessageProcessor,
                                   QObject* pParent = nullptr);
    ~TProtocolServerPacketProcessor() override;

    // False when the packet broke the stream (and the processor has stopped).
    virtual bool processPacket(const marok::network::TGameserverNetworkPacket& packet);
    // Takes the packet's body behind what is left unread.
    void appendPacket(const marok::network::TGameserverNetworkPacket& packet);
    // Reads and delivers at most `maximum` messages of the appended body; returns how many were
    // read (dropped ones count). On a message that breaks the stream the processor stops.
    int readMessages(int maximum);
    bool hasUnreadMessages() const;
    // The bytes appended and not read yet.
    qint64 unreadBytes() const;

    bool isStopped() const { return m_stopped; }
    // Packets are ignored once stopped; a packet being processed ends after its current message.
    void setStopped(bool stopped) { m_stopped = stopped; }

Q_SIGNALS:
    void streamCorrupted(const QString& reason);

private:
    // What a message read from the appended body is tagged and reported with.
    struct TPacketInfo
    {
        qint64 timestamp = 0;
        quint32 sequenceNumber = 0;
        marok::network::EConnectionType connectionType = marok::network::EConnectionType::Protected;
        int size = 0;
        qint64 start = 0;
    };

    // The reason the next message could not be decoded, empty when pMessage holds it.
    QString readNextMessage(marok::protobuf::TGameserverMessagePointer& pMessage);

    marok::network::TUnencryptedRawMessageStream* m_pMessageStream;
    TPacketInfo m_packet;
    std::shared_ptr<TProtocolServerMessageProcessor> m_pMessageProcessor;
    bool m_stopped = false;
};

}  // namespace marok::protocol
