#include "network/gameservernetworkpacketprocessor.h"

#include <QtDebug>

#include <exception>

namespace marok::network {

namespace {

// Clears the busy flag on every way out of the read loop.
class TBusyGuard
{
public:
    explicit TBusyGuard(std::atomic<bool>& flag)
        : m_flag(flag)
    {
    }
    ~TBusyGuard() { m_flag.store(false); }
    TBusyGuard(const TBusyGuard&) = delete;
    TBusyGuard& operator=(const TBusyGuard&) = delete;

private:
    std::atomic<bool>& m_flag;
};

}  // namespace

TGameserverNetworkPacketProcessor::TGameserverNetworkPacketProcessor(
    std::shared_ptr<TGameserverNetworkPacketReader> pReader, std::shared_ptr<TGameserverNetworkPacketWriter> pWriter)
    : m_pReader(std::move(pReader))
    , m_pWriter(std::move(pWriter))
{
    qRegisterMetaType<marok::network::TGameserverNetworkPacket>();
}

TGameserverNetworkPacketProcessor::~TGameserverNetworkPacketProcessor() = default;

void TGameserverNetworkPacketProcessor::sendPacket(const TGameserverNetworkPacket& packet)
{
    m_pWriter->writePacket(packet);
}

void TGameserverNetworkPacketProcessor::reset()
{
    m_pReader->reset();
}

void TGameserverNetworkPacketProcessor::onNewPacketDataAvailable()
{
    if (m_busy.exchange(true))
        return;
    QString failure;
    {
        TBusyGuard guard(m_busy);
        failure = readAvailablePackets();
    }
    if (failure.isEmpty())
        return;
    m_pReader->reset();
    qCritical().noquote() << "Closing the game-server link after a failed packet:" << failure;
    Q_EMIT protocolError(failure);
}

// The reader throws on a frame it cannot read; the failure becomes a value here, where it is
// thrown, so that no exception has to pass the receiver. What the receiver throws is not caught.
QString TGameserverNetworkPacketProcessor::readAvailablePackets()
{
    for (;;) {
        bool read = false;
        try {
            read = m_pReader->readPacketIfReady(m_packet);
        } catch (const std::exception& e) {
            return QString::fromStdString(e.what());
        } catch (...) {
            return QStringLiteral("unknown failure");
        }
        if (!read)
            return {};
        if (m_pReceiver)
            m_pReceiver->receivePacket(m_packet);
    }
}

}  // namespace marok::network
