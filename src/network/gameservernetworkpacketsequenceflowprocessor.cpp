/*
 * Turns packets that come in duplicate and out of order over two links into one ordered stream,
 * and answers pings for each link. handleNetworkPacket checks a packet and puts it on a heap, from
 * which release() forwards what is due. The messages decoded during that signal come back through
 * handleAnyMessage, which counts the pings of each packet, and processPingLedger compares those
 * counts with a ledger of deliveries. Receivers run inside the signal and may call stop(), so the
 * expected number and the ledger are brought up to date before a packet is forwarded.
 */
#include "network/gameservernetworkpacketsequenceflowprocessor.h"

#include "network/protocolerror.h"
#include "protobuf/protocol/envelopes.pb.h"
#include <QtDebug>

#include <algorithm>

namespace marok::network {

namespace {

// Orders the heap so that the lowest sequence number is on top.
bool laterPacket(const TGameserverNetworkPacket& a, const TGameserverNetworkPacket& b)
{
    // Two copies of one number compare as equal, so the heap decides which of them leaves first;
    // release() forwards that one and drops the other.
    return a.sequenceNumber > b.sequenceNumber;
}

}  // namespace

TGameserverNetworkPacketSequenceFlowProcessor::TGameserverNetworkPacketSequenceFlowProcessor(QObject* pParent)
    : QObject(pParent)
{
    qRegisterMetaType<marok::network::TGameserverNetworkPacket>();
    qRegisterMetaType<marok::network::EConnectionType>();
    qRegisterMetaType<marok::network::EConnectionsUsed>();
}

TGameserverNetworkPacketSequenceFlowProcessor::~TGameserverNetworkPacketSequenceFlowProcessor() = default;

// Ping records must go along with the packets: a new stream may use the same numbers again, and an
// old count of 2 pings for packet 5 would be answered for the new packet 5.
void TGameserverNetworkPacketSequenceFlowProcessor::reset()
{
    m_nextSequenceNumber = 0;
    m_pendingPackets.clear();
    m_started = false;
    m_stopped = false;
    m_pingLedger.clear();
    m_packetInfo.clear();
    m_highestSequenceNumbers.clear();
}

std::size_t TGameserverNetworkPacketSequenceFlowProcessor::pendingPacketCount() const
{
    return m_pendingPackets.size();
}

std::size_t TGameserverNetworkPacketSequenceFlowProcessor::pingLedgerSize() const
{
    return m_pingLedger.size();
}

std::size_t TGameserverNetworkPacketSequenceFlowProcessor::packetInfoCount() const
{
    return m_packetInfo.size();
}

QString TGameserverNetworkPacketSequenceFlowProcessor::admissionProblem(const TGameserverNetworkPacket& packet) const
{
    // With packet 100 expected, 4196 is still accepted and 4197 refused. The test for a higher
    // number comes before the subtraction, so a late copy such as 50 is not taken for a gap.
    if (m_started && packet.cipherMode == ECipherMode::Ciphered && packet.sequenceNumber > m_nextSequenceNumber
        && packet.sequenceNumber - m_nextSequenceNumber > MaximumSequenceGap)
        return QStringLiteral("Packet %1 (%2 bytes) is too far ahead of the expected packet %3")
            .arg(packet.sequenceNumber)
            .arg(packet.payload.size())
            .arg(m_nextSequenceNumber);
    // Checked before the packet is added, so the heap never holds more than the limit of 8,192.
    if (m_pendingPackets.size() >= MAXIMUM_PENDING_PACKETS)
        return QStringLiteral("Packet %1 (%2 bytes) arrived while %3 packets wait for packet %4")
            .arg(packet.sequenceNumber)
            .arg(packet.payload.size())
            .arg(m_pendingPackets.size())
            .arg(m_nextSequenceNumber);
    return {};
}

void TGameserverNetworkPacketSequenceFlowProcessor::stop()
{
    m_stopped = true;
    m_pendingPackets.clear();
}

void TGameserverNetworkPacketSequenceFlowProcessor::fail(const QString& problem)
{
    // Stopping comes before the signal, so that a receiver finds the stream already ended and a
    // reset() it makes is not undone afterwards.
    stop();
    qCritical().noquote() << problem;
    Q_EMIT protocolError(problem);
}

bool TGameserverNetworkPacketSequenceFlowProcessor::forward(const TGameserverNetworkPacket& packet)
{
    Q_EMIT packetForwarded(packet);
    return !m_stopped;
}

void TGameserverNetworkPacketSequenceFlowProcessor::handleNetworkPacket(TGameserverNetworkPacket NetworkPacket)
{
    if (m_stopped)
        return;
    if (const QString problem = admissionProblem(NetworkPacket); !problem.isEmpty()) {
        fail(problem);
        return;
    }
    // Copies that release() will drop count here too: the number says how far this link has come,
    // not what was forwarded.
    auto& highest = m_highestSequenceNumbers[NetworkPacket.connectionType];
    highest = std::max(highest, NetworkPacket.sequenceNumber);

    // The first ciphered packet sets the start: if it is number 57, it leaves at once and 58 is
    // expected next. This has to be read before the packet is moved into the heap.
    if (!m_started && NetworkPacket.cipherMode == ECipherMode::Ciphered) {
        m_started = true;
        m_nextSequenceNumber = NetworkPacket.sequenceNumber;
    }
    m_pendingPackets.push_back(std::move(NetworkPacket));
    std::push_heap(m_pendingPackets.begin(), m_pendingPackets.end(), laterPacket);
    release();
}

void TGameserverNetworkPacketSequenceFlowProcessor::release()
{
    while (!m_pendingPackets.empty()) {
        const TGameserverNetworkPacket& top = m_pendingPackets.front();
        // If 10 is expected and 12, 11, 10 arrive, the first two wait here; 10 then releases all
        // three in one run of the loop.
        if (top.cipherMode == ECipherMode::Ciphered && top.sequenceNumber > m_nextSequenceNumber)
            break;  // a gap: later packets wait until the missing number arrives on either link
        // The packet is taken out of the heap before it is forwarded, because stop() inside the
        // signal clears the vector. `top` must not be used from here on.
        std::pop_heap(m_pendingPackets.begin(), m_pendingPackets.end(), laterPacket);
        TGameserverNetworkPacket packet = std::move(m_pendingPackets.back());
        m_pendingPackets.pop_back();

        if (packet.cipherMode != ECipherMode::Ciphered) {
            if (!forward(packet))
                return;
            continue;
        }
        // The entry has to exist before forwarding: pings decoded inside the signal run
        // processPingLedger at once, which answers only for entries it finds and may then forget
        // the packet's record.
        m_pingLedger.push_back({packet.connectionType, packet.sequenceNumber, 0});
        if (packet.sequenceNumber == m_nextSequenceNumber) {
            ++m_nextSequenceNumber;
            if (!forward(packet))
                return;
        }
        // A lower number is a copy of a released packet: dropped, but its ledger entry stays so
        // that its link still answers the packet's pings.
    }
    // Answers for copies, whose pings were counted when the first copy was decoded and which bring
    // no message of their own.
    processPingLedger();
}

void TGameserverNetworkPacketSequenceFlowProcessor::handleAnyMessage(
    marok::protobuf::TGameserverMessagePointer pGameserverMessage)
{
    if (!pGameserverMessage)
        return;
    const TPacketSequenceNumber sequenceNumber = pGameserverMessage->has_meta_data()
        ? pGameserverMessage->meta_data().sequence_number()
        : 0;
    // An existing record is kept, so several pings in one packet add up in its count.
    auto [info, inserted] = m_packetInfo.try_emplace(sequenceNumber, TPacketInfo{sequenceNumber, 0, false});
    Q_UNUSED(inserted)
    if (pGameserverMessage->type() == marok::protobuf::protocol::GAMESERVER_MESSAGE_TYPE_PING) {
        ++info->second.pingCount;
        processPingLedger();
    }
    // A message of packet n means that every earlier packet has been decoded in full.
    for (auto it = m_packetInfo.begin(); it != m_packetInfo.end() && it->first < sequenceNumber; ++it)
        it->second.complete = true;
}

void TGameserverNetworkPacketSequenceFlowProcessor::processPingLedger()
{
    for (auto entry = m_pingLedger.begin(); entry != m_pingLedger.end();) {
        const auto info = m_packetInfo.find(entry->sequenceNumber);
        if (info == m_packetInfo.end()) {
            // Packets below the next expected number have been decoded already; one without an
            // entry carried no message (or was forgotten after every link passed it) and will
            // never have pings to answer.
            entry = entry->sequenceNumber < m_nextSequenceNumber ? m_pingLedger.erase(entry) : std::next(entry);
            continue;
        }
        // Each entry keeps its own tally: a packet with 2 pings that came over both links has two
        // entries, and each link sends 2 ping-backs.
        for (; entry->answeredPings < info->second.pingCount; ++entry->answeredPings)
            Q_EMIT sendConnectionPing(entry->connectionType);
        // Until a message of a later packet marks the record complete, more pings of this packet
        // may follow, so the entry stays.
        entry = info->second.complete ? m_pingLedger.erase(entry) : std::next(entry);
    }
    // Only after the entries were answered may records go. With the links at 30 and 27, those
    // below 27 are erased, as the slower link may still bring copies of 28 to 30.
    m_packetInfo.erase(m_packetInfo.begin(), m_packetInfo.lower_bound(oldestSequenceNumberStillNeeded()));
    // A link in use that delivers nothing (a stalled route) would hold every record back for
    // as long as it stays up. Records further behind than the largest allowed gap go anyway:
    // copies that late are not answered, and the ping timeout notices the stalled route.
    if (m_nextSequenceNumber > MaximumSequenceGap)
        m_packetInfo.erase(m_packetInfo.begin(), m_packetInfo.lower_bound(m_nextSequenceNumber - MaximumSequenceGap));
}

TPacketSequenceNumber TGameserverNetworkPacketSequenceFlowProcessor::oldestSequenceNumberStillNeeded() const
{
    // Without a link in the map the result stays 0, and as a lower bound that erases nothing.
    TPacketSequenceNumber oldest = 0;
    for (const auto& [connectionType, highest] : m_highestSequenceNumbers) {
        Q_UNUSED(connectionType)
        oldest = oldest == 0 ? highest : std::min(oldest, highest);
    }
    return oldest;
}

void TGameserverNetworkPacketSequenceFlowProcessor::onConnectionsUsedChanged(EConnectionsUsed ConnectionsUsed)
{
    // A link that stays in use keeps its progress and a new one starts at 0. A link left out loses
    // its entry, so its old progress no longer holds records back.
    const auto keep = [this](std::initializer_list<EConnectionType> types) {
        std::map<EConnectionType, TPacketSequenceNumber> kept;
        for (const EConnectionType type : types) {
            const auto it = m_highestSequenceNumbers.find(type);
            kept[type] = it == m_highestSequenceNumbers.end() ? 0 : it->second;
        }
        m_highestSequenceNumbers = std::move(kept);
    };
    switch (ConnectionsUsed) {
    case EConnectionsUsed::None:
        m_highestSequenceNumbers.clear();
        break;
    case EConnectionsUsed::UnprotectedOnly:
        keep({EConnectionType::Unprotected});
        break;
    case EConnectionsUsed::ProtectedOnly:
        keep({EConnectionType::Protected});
        break;
    case EConnectionsUsed::Both:
        keep({EConnectionType::Protected, EConnectionType::Unprotected});
        break;
    }
}

}  // namespace marok::network
