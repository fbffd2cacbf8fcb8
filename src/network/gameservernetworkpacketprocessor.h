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
// packetReceived runs the whole receive road synchronously. This is the boundary where that
// road meets the event loop: any exception thrown below it is caught here, logged, and turned
// into protocolError, after which the link is expected to close.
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
    void packetReceived(marok::network::TGameserverNetworkPacket NetworkPacket);
    void protocolError(QString ErrorDescription);

public Q_SLOTS:
    // A nested call, made while packetReceived is being handled, returns at once: the outer
    // loop picks the data up.
    virtual void onNewPacketDataAvailable();

private:
    void readAvailablePackets();

    std::shared_ptr<TGameserverNetworkPacketReader> m_pReader;
    std::shared_ptr<TGameserverNetworkPacketWriter> m_pWriter;
    std::atomic<bool> m_busy{false};
};

}  // namespace marok::network
