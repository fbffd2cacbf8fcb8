#pragma once

#include "network/gameservernetworkpacket.h"
#include "network/gameservernetworkpacketreader.h"
#include "network/gameservernetworkpacketwriter.h"

#include <QObject>

#include <atomic>
#include <memory>

namespace marok::network {

// Takes the packets a processor reads, each by a plain call as soon as it is cut out: a packet
// costs no signal on its way, which for the small packets of a session was a tenth of the cost
// of deciphering and inflating them.
class IGameserverNetworkPacketReceiver
{
public:
    virtual ~IGameserverNetworkPacketReceiver() = default;
    // `packet` is the processor's, lent for the call: the receiver may fill in what it decides
    // and transform the payload in place. Payload memory it leaves in the packet unshared goes
    // back to the reader for the next frame. The receiver reports its own failures by signal:
    // nothing it throws is caught by the processor.
    virtual void receivePacket(TGameserverNetworkPacket& packet) = 0;
};

// Reads every complete frame a link's socket holds and hands it to its receiver; writes
// outgoing frames.
//
// A frame that cannot be read is logged and reported with protocolError, after which the link
// is expected to close.
class TGameserverNetworkPacketProcessor : public QObject
{
    Q_OBJECT

public:
    TGameserverNetworkPacketProcessor(std::shared_ptr<TGameserverNetworkPacketReader> pReader,
                                      std::shared_ptr<TGameserverNetworkPacketWriter> pWriter);
    ~TGameserverNetworkPacketProcessor() override;

    // The receiver of every packet read from now on, or none (packets are then dropped); it
    // must outlive the processor or be replaced first.
    void setPacketReceiver(IGameserverNetworkPacketReceiver* pReceiver) { m_pReceiver = pReceiver; }

    virtual void sendPacket(const TGameserverNetworkPacket& packet);
    // Forgets a half-read frame, for a link that starts over on a new connection.
    virtual void reset();

Q_SIGNALS:
    void protocolError(QString ErrorDescription);

public Q_SLOTS:
    // A nested call, made while a packet is being received, returns at once: the outer loop
    // picks the data up.
    virtual void onNewPacketDataAvailable();

private:
    // The text of a frame that could not be read, empty when the socket holds no more frames.
    QString readAvailablePackets();

    std::shared_ptr<TGameserverNetworkPacketReader> m_pReader;
    std::shared_ptr<TGameserverNetworkPacketWriter> m_pWriter;
    IGameserverNetworkPacketReceiver* m_pReceiver = nullptr;
    // The packet last read, kept from one socket read to the next: each read overwrites it, and
    // the reader refills its payload's memory once the receivers have let go of it.
    TGameserverNetworkPacket m_packet;
    std::atomic<bool> m_busy{false};
};

}  // namespace marok::network
