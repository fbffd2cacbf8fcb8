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

#include <exception>

namespace marok::protocol {

using marok::network::TGameserverDualConnection;
using marok::network::TGameserverNetworkPacket;
using marok::network::TGameserverNetworkPacketSequenceFlowProcessor;

namespace {
Q_LOGGING_CATEGORY(lcReceiveRoad, "marok.protocol.receiveroad")
}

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
            &TGameserverReceiveRoad::decodePacket);
    connect(m_pSequenceFlow.get(), &TGameserverNetworkPacketSequenceFlowProcessor::protocolError, this,
            &TGameserverReceiveRoad::fail);
    connect(m_pPacketProcessor.get(), &TProtocolServerPacketProcessor::streamCorrupted, this,
            &TGameserverReceiveRoad::fail);
    connect(&queue, &TProtocolMessageQueue::receivedMessage, m_pSequenceFlow.get(),
            &TGameserverNetworkPacketSequenceFlowProcessor::handleAnyMessage);
}

TGameserverReceiveRoad::~TGameserverReceiveRoad() = default;

void TGameserverReceiveRoad::reset()
{
    m_pSequenceFlow->reset();
    m_pMessageStream->seek(m_pMessageStream->size());
    m_pMessageStream->discardConsumedData();
    m_pTranslator->resetReadingState();
    m_pPacketProcessor->setStopped(false);
    m_stopped = false;
}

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

void TGameserverReceiveRoad::decodePacket(const TGameserverNetworkPacket& NetworkPacket)
{
    if (m_stopped)
        return;
    // A slot of packetDecoded or a message's handler may run an event loop that delivers the
    // next packet before this one is read.
    TGameserverNetworkPacket nested;
    TGameserverNetworkPacket& packet = m_decoding ? nested : m_decoded;
    const QScopedValueRollback<bool> decoding(m_decoding, true);
    if (const QString problem = decipherAndInflate(NetworkPacket, packet); !problem.isEmpty()) {
        qCCritical(lcReceiveRoad).noquote() << problem;
        fail(problem);
        return;
    }
    Q_EMIT packetDecoded(packet);
    // A message that cannot be read is reported with streamCorrupted, which ends the road.
    m_pPacketProcessor->processPacket(packet);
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

void TGameserverReceiveRoad::fail(const QString& ErrorDescription)
{
    if (m_stopped)
        return;
    m_stopped = true;
    m_pSequenceFlow->stop();
    m_pPacketProcessor->setStopped(true);
    Q_EMIT protocolError(ErrorDescription);
}

}  // namespace marok::protocol
