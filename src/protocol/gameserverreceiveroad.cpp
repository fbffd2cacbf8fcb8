/*
 * Brings server packets from the links to handled messages, either inside the delivering call or
 * spread over turns of the event loop. A released packet enters at takePacket: without a message
 * budget decodePacket reads it at once, otherwise it joins m_backlog and readBacklog takes it from
 * there. Both ways decode through decodeInto, and decoding failures and the stages' error signals
 * end in fail. The turn's account is kept by m_readThisTurn, m_turnClock and m_nextTurn together,
 * while m_reading keeps readBacklog from running inside itself. After fail nothing more is read
 * until reset is called.
 */
#include "protocol/gameserverreceiveroad.h"

#include "network/gameserverdualconnection.h"
#include "network/gameservernetworkpacketrawdataprocessor.h"
#include "network/gameservernetworkpacketsequenceflowprocessor.h"
#include "network/unencryptedrawmessagestream.h"
#include "protocol/protobufservermessagetranslator.h"
#include "protocol/protocolmessagequeue.h"
#include "protocol/protocolservermessageprocessor.h"
#include "protocol/protocolserverpacketprocessor.h"
#include "shared/compression/compressionhelper.h"
#include "shared/crypto/xteahelper.h"

#include <QLoggingCategory>
#include <QScopedValueRollback>

#include <algorithm>
#include <exception>

namespace marok::protocol {

using marok::network::TGameserverDualConnection;
using marok::network::TGameserverNetworkPacket;
using marok::network::TGameserverNetworkPacketSequenceFlowProcessor;

namespace {
Q_LOGGING_CATEGORY(lcReceiveRoad, "marok.protocol.receiveroad")
}

// The message stream is built first because the translator and the packet processor are both given
// a reference to it. A null pXteaHelper is replaced by a new helper that the caller has no handle
// to.
TGameserverReceiveRoad::TGameserverReceiveRoad(TProtocolMessageQueue& queue,
                                               std::shared_ptr<::shared::TXteaHelper> pXteaHelper,
                                               const marok::appearances::TAppearanceTypeSets& appearanceTypeSets,
                                               bool rejectUnknownMessages, QObject* pParent)
    : QObject(pParent)
    , m_pMessageStream(std::make_unique<marok::network::TUnencryptedRawMessageStream>())
    , m_pTranslator(std::make_shared<TProtobufServerMessageTranslator>(appearanceTypeSets, *m_pMessageStream))
    , m_pSequenceFlow(std::make_unique<TGameserverNetworkPacketSequenceFlowProcessor>())
    , m_pPayloadStage(std::make_unique<marok::network::TGameserverNetworkPacketRawDataProcessor>(
          pXteaHelper ? std::move(pXteaHelper) : std::make_shared<::shared::TXteaHelper>(QDataStream::LittleEndian),
          std::make_shared<::shared::TCompressionHelper>()))
    , m_pPacketProcessor(std::make_unique<TProtocolServerPacketProcessor>(
          *m_pMessageStream,
          std::make_shared<TProtocolServerMessageProcessor>(m_pTranslator, queue, rejectUnknownMessages)))
{
    connect(m_pSequenceFlow.get(), &TGameserverNetworkPacketSequenceFlowProcessor::packetForwarded, this,
            &TGameserverReceiveRoad::takePacket);
    connect(m_pSequenceFlow.get(), &TGameserverNetworkPacketSequenceFlowProcessor::protocolError, this,
            &TGameserverReceiveRoad::fail);
    connect(m_pPacketProcessor.get(), &TProtocolServerPacketProcessor::streamCorrupted, this,
            &TGameserverReceiveRoad::fail);
    connect(&queue, &TProtocolMessageQueue::receivedMessage, m_pSequenceFlow.get(),
            &TGameserverNetworkPacketSequenceFlowProcessor::handleAnyMessage);
    m_nextTurn.setSingleShot(true);
    // A zero interval fires only when control is back in the event loop, which gives other events
    // a chance between two turns.
    m_nextTurn.setInterval(0);
    connect(&m_nextTurn, &QTimer::timeout, this, [this] {
        m_readThisTurn = 0;
        readBacklog();
    });
}

TGameserverReceiveRoad::~TGameserverReceiveRoad() = default;

// Clears the stages before m_stopped, so the road accepts packets again only when they are ready.
// The turn budget and the backlog limit keep their values.
void TGameserverReceiveRoad::reset()
{
    dropBacklog();
    m_pSequenceFlow->reset();
    m_pTranslator->resetReadingState();
    m_pPacketProcessor->setStopped(false);
    m_stopped = false;
}

// Call this once per connection: Qt would add the same links again on a second call, and each
// packet would then be delivered twice.
void TGameserverReceiveRoad::attach(TGameserverDualConnection& connection)
{
    connect(&connection, &TGameserverDualConnection::packetReceived, m_pSequenceFlow.get(),
            &TGameserverNetworkPacketSequenceFlowProcessor::handleNetworkPacket);
    connect(&connection, &TGameserverDualConnection::connectionsUsedChanged, m_pSequenceFlow.get(),
            &TGameserverNetworkPacketSequenceFlowProcessor::onConnectionsUsedChanged);
    connect(&connection, &TGameserverDualConnection::protocolError, this, &TGameserverReceiveRoad::fail);
    connect(this, &TGameserverReceiveRoad::protocolError, &connection, &TGameserverDualConnection::onProtocolError);
}

TGameserverNetworkPacketSequenceFlowProcessor& TGameserverReceiveRoad::sequenceFlow() const
{
    return *m_pSequenceFlow;
}

TProtocolServerPacketProcessor& TGameserverReceiveRoad::packetProcessor() const
{
    return *m_pPacketProcessor;
}

TProtobufServerMessageTranslator& TGameserverReceiveRoad::translator() const
{
    return *m_pTranslator;
}

marok::network::TUnencryptedRawMessageStream& TGameserverReceiveRoad::messageStream() const
{
    return *m_pMessageStream;
}

void TGameserverReceiveRoad::handleNetworkPacket(TGameserverNetworkPacket NetworkPacket)
{
    m_pSequenceFlow->handleNetworkPacket(std::move(NetworkPacket));
}

void TGameserverReceiveRoad::setTurnBudget(const TTurnBudget& budget)
{
    m_budget = budget;
}

// The limit is compared only when takePacket queues a packet, so lowering it below the present
// backlog has no effect until the next one arrives.
void TGameserverReceiveRoad::setBacklogLimit(qint64 bytes)
{
    m_backlogLimit = bytes;
}

qint64 TGameserverReceiveRoad::backlogBytes() const
{
    // Waiting packets count with their payload size as delivered, before inflation; the packet
    // being read counts with what the packet processor has left.
    return m_backlogPayloadBytes + m_pPacketProcessor->unreadBytes();
}

bool TGameserverReceiveRoad::hasUnreadData() const
{
    return !m_stopped && !m_pPacketProcessor->isStopped() && backlogBytes() > 0;
}

void TGameserverReceiveRoad::takePacket(const TGameserverNetworkPacket& NetworkPacket)
{
    if (m_stopped)
        return;
    if (m_budget.messages <= 0) {
        decodePacket(NetworkPacket);
        return;
    }
    m_backlog.push(NetworkPacket);
    // The new packet is counted before the check: with a limit of 1000, 900 bytes waiting and 200
    // arriving make 1100, and the road fails.
    m_backlogPayloadBytes += NetworkPacket.payload.size();
    if (m_backlogLimit > 0 && backlogBytes() > m_backlogLimit) {
        qCCritical(lcReceiveRoad).noquote()
            << QStringLiteral("The game server's packets wait unread with %1 bytes in %2 packets, beyond the limit of "
                              "%3 bytes; the link is closed")
                   .arg(backlogBytes())
                   .arg(m_backlog.size())
                   .arg(m_backlogLimit);
        fail(qtTrId("gameserver_receive_backlog_full"));
        return;
    }
    readBacklog();
    // Tested after readBacklog, so a packet that was read completely within this turn is not
    // announced as queued.
    if (!m_stopped && backlogBytes() > 0)
        Q_EMIT packetQueued();
}

bool TGameserverReceiveRoad::turnHasBudget(int readThisTurn) const
{
    if (readThisTurn >= m_budget.messages)
        return false;
    // The first message passes whatever the time, and the clock is not consulted before
    // readBacklog has started it. With a budget of 50 messages and 4 ms, a turn that reaches 4 ms
    // after 10 messages ends there.
    return m_budget.milliseconds <= 0 || readThisTurn == 0 || m_turnClock.elapsed() < m_budget.milliseconds;
}

void TGameserverReceiveRoad::readBacklog()
{
    // A handler that runs an event loop comes back here through the next turn: the call that
    // runs the handler reads on once it returns, in order.
    if (m_reading || m_stopped)
        return;
    const QScopedValueRollback<bool> reading(m_reading, true);
    // With a time limit the clock is read after every message: a reading costs far less than
    // the cheapest handler, and one slow handler would otherwise let a few more run past it.
    while (!m_stopped && !m_pPacketProcessor->isStopped() && turnHasBudget(m_readThisTurn)) {
        // The next packet is decoded only when the messages of the one before are used up.
        // Decoding costs no message budget, and the continue tests the stop flags again before
        // anything is read.
        if (!m_pPacketProcessor->hasUnreadMessages()) {
            if (m_backlog.empty())
                break;
            const TGameserverNetworkPacket packet = m_backlog.take();
            // Subtracts the size of the packet as it was queued, not of m_decoded, whose payload
            // may have grown by inflation; otherwise the sum would drift from what waits.
            m_backlogPayloadBytes -= packet.payload.size();
            if (!decodeInto(packet, m_decoded))
                break;
            m_pPacketProcessor->appendPacket(m_decoded);
            continue;
        }
        if (m_readThisTurn == 0) {
            // The turn begins: its budget is given back once the event loop has come round.
            m_turnClock.start();
            // Started even when this turn may empty the backlog; otherwise m_readThisTurn would
            // carry over and shorten the budget of packets that arrive later.
            m_nextTurn.start();
        }
        const int left = m_budget.messages - m_readThisTurn;
        const int read = m_pPacketProcessor->readMessages(m_budget.milliseconds > 0 ? 1 : left);
        // Counts at least one per pass, so a call that reports no message read still uses up
        // budget and the loop ends.
        m_readThisTurn += std::max(read, 1);
    }
    // The timer can have fired already, in an event loop run by a handler, where m_reading turned
    // the call away. It is started again here, or the rest would wait for another packet.
    if (!m_stopped && backlogBytes() > 0 && !m_nextTurn.isActive())
        m_nextTurn.start();
}

void TGameserverReceiveRoad::dropBacklog()
{
    m_nextTurn.stop();
    // Moving to the end marks the unread bytes as consumed, so that the discard removes them too.
    m_pMessageStream->seek(m_pMessageStream->size());
    m_pMessageStream->discardConsumedData();
    m_backlog = {};
    m_backlogPayloadBytes = 0;
    // Set here because the stopped timer will no longer do it.
    m_readThisTurn = 0;
}

void TGameserverReceiveRoad::decodePacket(const TGameserverNetworkPacket& NetworkPacket)
{
    if (m_stopped)
        return;
    // A slot of packetDecoded or a message's handler may run an event loop that delivers the
    // next packet before this one is read.
    TGameserverNetworkPacket nested;
    // Chosen before m_decoding is set below. The rollback then restores the earlier value, so a
    // nested call leaves the flag true for the outer one.
    TGameserverNetworkPacket& packet = m_decoding ? nested : m_decoded;
    const QScopedValueRollback<bool> decoding(m_decoding, true);
    if (!decodeInto(NetworkPacket, packet))
        return;
    // A message that cannot be read is reported with streamCorrupted, which ends the road.
    m_pPacketProcessor->processPacket(packet);
}

bool TGameserverReceiveRoad::decodeInto(const TGameserverNetworkPacket& NetworkPacket,
                                        TGameserverNetworkPacket& decoded)
{
    if (const QString problem = decipherAndInflate(NetworkPacket, decoded); !problem.isEmpty()) {
        qCCritical(lcReceiveRoad).noquote() << problem;
        fail(problem);
        return false;
    }
    Q_EMIT packetDecoded(decoded);
    return true;
}

// The payload stage throws on a packet it cannot turn into message bytes; the failure becomes a
// value here, where it is thrown, and no message of the packet is read.
QString TGameserverReceiveRoad::decipherAndInflate(const TGameserverNetworkPacket& NetworkPacket,
                                                   TGameserverNetworkPacket& decoded)
{
    try {
        m_pPayloadStage->processIncomingPacketInto(NetworkPacket, decoded);
    } catch (const std::exception& e) {
        return QString::fromStdString(e.what());  // names the packet already
    }
    return {};
}

// Only the first error gets past the check. The flag is set before the stages are touched, so an
// error raised while they stop returns at once, and the signal comes last, when its slots find the
// whole road stopped.
void TGameserverReceiveRoad::fail(const QString& ErrorDescription)
{
    if (m_stopped)
        return;
    m_stopped = true;
    dropBacklog();
    m_pSequenceFlow->stop();
    m_pPacketProcessor->setStopped(true);
    Q_EMIT protocolError(ErrorDescription);
}

}  // namespace marok::protocol
