/*
 * Encodes one client message into the payload of one packet and picks the packet's cipher mode and
 * target links from the message type. The translator writes into a stream that this class also
 * holds, and createPacket reads the finished bytes back from it. As that one buffer is reused for
 * each message, it is emptied before translation and again afterwards, on success and on failure
 * alike, and calls must not overlap.
 */
#include "protocol/protocolclientmessageprocessor.h"

#include "network/unencryptedrawmessagestream.h"
#include "protobuf/protocol/gameclient_login.pb.h"
#include "protocol/protobufclientmessagetranslator.h"

#include <QLoggingCategory>

#include <exception>

namespace marok::protocol {

using namespace marok::protobuf::protocol;
using marok::network::ECipherMode;
using marok::network::ETargetConnections;

namespace {

Q_LOGGING_CATEGORY(lcClientMessages, "marok.protocol.clientmessages")

constexpr int LOGIN_TYPE = 10;
constexpr int SECONDARY_LOGIN_TYPE = 11;
constexpr int CONNECTION_PING_BACK_TYPE = 28;

// Moving to the end first marks the whole content as consumed, so the discard leaves nothing
// behind.
void emptyStream(marok::network::TUnencryptedRawMessageStream& stream)
{
    stream.seek(stream.size());
    stream.discardConsumedData();
}

}  // namespace

TProtocolClientMessageProcessor::TProtocolClientMessageProcessor(
    std::shared_ptr<TProtobufClientMessageTranslator> pTranslator,
    marok::network::TUnencryptedRawMessageStream& messageStream)
    : m_pTranslator(std::move(pTranslator))
    , m_pMessageStream(&messageStream)
{
}

TProtocolClientMessageProcessor::~TProtocolClientMessageProcessor() = default;

std::optional<marok::network::TGameserverNetworkPacket> TProtocolClientMessageProcessor::createPacket(
    const marok::protobuf::TGameclientMessagePointer& pMessage)
{
    // A null message yields no packet and no log entry, unlike a failed translation, which is
    // logged.
    if (!pMessage)
        return std::nullopt;
    // Bytes left from earlier use would otherwise end up at the front of this payload.
    emptyStream(*m_pMessageStream);
    try {
        m_pTranslator->translate(pMessage);
    } catch (const std::exception& exception) {
        // The translator may have written part of the message before it threw.
        emptyStream(*m_pMessageStream);
        qCWarning(lcClientMessages).noquote()
            << "Client message" << static_cast<int>(pMessage->type()) << "not sent:" << exception.what();
        return std::nullopt;
    }
    // Back to the first byte, so that the read below returns the whole message and not just what
    // follows the write position.
    m_pMessageStream->seek(0);
    marok::network::TGameserverNetworkPacket packet;
    packet.origin = marok::network::EPacketOrigin::Client;
    packet.payload = m_pMessageStream->readAllData();
    m_pMessageStream->discardConsumedData();

    switch (static_cast<int>(pMessage->type())) {
    case LOGIN_TYPE:
    case SECONDARY_LOGIN_TYPE:
        packet.cipherMode = ECipherMode::Plain;
        packet.targetConnections = ETargetConnections::Undecided;
        break;
    case CONNECTION_PING_BACK_TYPE: {
        // The ping-back answers for one link; the field steers the route and is not sent.
        const auto& pingBack = pMessage->GetExtension(GameclientMessageConnectionPingBack::extension);
        packet.cipherMode = ECipherMode::Ciphered;
        // Any connection type other than unprotected selects the protected link.
        packet.targetConnections = pingBack.connection_type() == CONNECTION_TYPE_UNPROTECTED
            ? ETargetConnections::UnprotectedOnly
            : ETargetConnections::ProtectedOnly;
        break;
    }
    default:
        packet.cipherMode = ECipherMode::Ciphered;
        packet.targetConnections = ETargetConnections::AllLoggedIn;
        break;
    }
    return packet;
}

}  // namespace marok::protocol
