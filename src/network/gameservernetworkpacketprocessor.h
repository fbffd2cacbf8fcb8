#pragma once

#include "network/gameservernetworkpacket.h"
#include "network/gameservernetworkpacketreader.h"
#include "network/gameservernetworkpacketwriter.h"

#include <QObject>

#include <atomic>
#include <memory>

namespace marok::network {

// Reads every complete frame a link's socket holds and emits it; writes outgoing frames.
//
// A frame that cannot be read is logged and reported with protocolError, after which the link
// is expected to close. Receivers of packetReceived report their own failures by signal: the
// receive road runs synchronously below packetReceived, and nothing it throws is caught here.
class TGameserverNetworkPacketProcessor : public QObject
{
    Q_OBJECT

public:
    TGameserverNetworkPacketProcessor(std::shared_ptr<TGameserverNetworkPacketReader> pReader,
                                      std::shared_ptr<TGameserverNetworkPacketWriter> pWriter);
    ~TGameserverNetworkPacketProcessor() override;

    virtual void sendPacket(const TGameserverNetworkPacket& packet);
    // Forgets a half-read frame, for a link that starts over on a new connection.
    virtual void reset();

Q_SIGNALS:
    void packetReceived(const marok::network::TGameserverNetworkPacket& NetworkPacket);
    void protocolError(QString ErrorDescription);

public Q_SLOTS:
    // A nested call, made while packetReceived is being handled, returns at once: the outer
    // loop picks the data up.
    virtual void onNewPacketDataAvailable();

private:
    // The text of a frame that could not be read, empty when the socket holds no more frames.
    QString readAvailablePackets();
    // `read` tells whether `packet` now holds the next packet.
    QString readNextPacket(TGameserverNetworkPacket& packet, bool& read);

    std::shared_ptr<TGameserverNetworkPacketReader> m_pReader;
    std::shared_ptr<TGameserverNetworkPacketWriter> m_pWriter;
    // The packet last read, kept from one socket read to the next: each read overwrites it, and
    // the reader refills its payload's memory once the receivers have let go of it.
    TGameserverNetworkPacket m_packet;
    std::atomic<bool> m_busy{false};
};

}  // namespace marok::network
