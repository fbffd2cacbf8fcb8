/*
 * Carries one client message from the game's code to the attached connection, synchronously and
 * without a queue. In send, the message processor makes a packet of the message, the payload stage
 * ciphers and frames it in place, and the connection prepares and sends it. The translator's
 * writer and the message processor work on the same message stream, which the road owns. A message
 * that cannot go out is dropped, and send returns nothing to tell its caller.
 */
#include "protocol/gameserversendroad.h"

#include "network/gameserverdualconnection.h"
#include "network/gameservernetworkpacketrawdataprocessor.h"
#include "network/unencryptedrawmessagestream.h"
#include "protocol/protobufclientmessagetranslator.h"
#include "protocol/protobufobjectpositionhelper.h"
#include "protocol/protocolclientmessageprocessor.h"
#include "protocol/protocolwriter.h"
#include "shared/crypto/rsahelper.h"
#include "shared/crypto/xteahelper.h"
#include "shared/io/iodevicewriter.h"

#include <QLoggingCategory>

#include <exception>

namespace marok::protocol {

namespace {
Q_LOGGING_CATEGORY(lcSendRoad, "marok.protocol.sendroad")

std::shared_ptr<::shared::TRsaHelper> makeRsaHelper(const QByteArray& rsaModulus)
{
    auto pRsa = std::make_shared<::shared::TRsaHelper>();
    // An empty modulus sets no key, so the helper stays as its constructor left it.
    if (!rsaModulus.isEmpty())
        pRsa->setPublicKey(rsaModulus);
    return pRsa;
}
}  // namespace

// The stream is created before the writer and the message processor that refer to it. A null
// pXteaHelper gets a new helper of the road's own.
TGameserverSendRoad::TGameserverSendRoad(std::shared_ptr<::shared::TXteaHelper> pXteaHelper,
                                         const QByteArray& rsaModulus,
                                         const marok::appearances::TAppearanceTypeSets& appearanceTypeSets)
    : m_pMessageStream(std::make_unique<marok::network::TUnencryptedRawMessageStream>())
    , m_pTranslator(std::make_shared<TProtobufClientMessageTranslator>(
          std::make_shared<TProtobufObjectPositionHelper>(), appearanceTypeSets,
          std::make_shared<TProtocolWriter>(
              std::make_shared<marok::shared::TIODeviceWriter>(QDataStream::LittleEndian, *m_pMessageStream)),
          makeRsaHelper(rsaModulus)))
    , m_pClientMessageProcessor(std::make_shared<TProtocolClientMessageProcessor>(m_pTranslator, *m_pMessageStream))
    // Client packets are only ciphered, never compressed.
    , m_pPayloadStage(std::make_unique<marok::network::TGameserverNetworkPacketRawDataProcessor>(
          pXteaHelper ? std::move(pXteaHelper) : std::make_shared<::shared::TXteaHelper>(QDataStream::LittleEndian),
          nullptr))
{
}

TGameserverSendRoad::~TGameserverSendRoad() = default;

void TGameserverSendRoad::attach(marok::network::TGameserverDualConnection& connection)
{
    // A later call replaces the connection, as the road sends to one at a time.
    m_pConnection = &connection;
}

TProtocolClientMessageProcessor& TGameserverSendRoad::clientMessageProcessor() const
{
    return *m_pClientMessageProcessor;
}

TProtobufClientMessageTranslator& TGameserverSendRoad::translator() const
{
    return *m_pTranslator;
}

marok::network::TUnencryptedRawMessageStream& TGameserverSendRoad::messageStream() const
{
    return *m_pMessageStream;
}

void TGameserverSendRoad::send(const marok::protobuf::TGameclientMessagePointer& pMessage)
{
    // Checked before createPacket, so a message with no link to take it is never turned into a
    // packet.
    if (!m_pConnection || m_pConnection->connectionsUsed() == marok::network::EConnectionsUsed::None)
        return;
    std::optional<marok::network::TGameserverNetworkPacket> packet = m_pClientMessageProcessor->createPacket(pMessage);
    if (!packet)
        return;
    // Sending runs inside the emitting handler's call; a packet that cannot be framed stops
    // here instead of unwinding through that handler.
    try {
        m_pPayloadStage->prepareOutgoingPacket(*packet);
    } catch (const std::exception& e) {
        qCCritical(lcSendRoad).noquote() << "Client packet of" << packet->payload.size()
                                         << "bytes could not be framed:" << e.what();
        // A failed packet is only logged; the connection has not been touched yet, and the next
        // message is tried as usual.
        return;
    }
    // Must follow the payload stage: the connection receives the packet with its payload in final
    // form.
    m_pConnection->preparePacket(*packet);
    m_pConnection->sendPacket(*packet);
}

}  // namespace marok::protocol
