#include "network/gameservernetworkpacketrawdataprocessor.h"

#include "network/protocolerror.h"

#include <QtEndian>

namespace marok::network {

namespace {
constexpr int INNER_LENGTH_SIZE = 2;
}  // namespace

TGameserverNetworkPacketRawDataProcessor::TGameserverNetworkPacketRawDataProcessor(
    std::shared_ptr<::shared::TXteaHelper> pXteaHelper,
    std::shared_ptr<::shared::TCompressionHelper> pCompressionHelper)
    : m_pXteaHelper(std::move(pXteaHelper))
    , m_pCompressionHelper(std::move(pCompressionHelper))
{
}

TGameserverNetworkPacketRawDataProcessor::~TGameserverNetworkPacketRawDataProcessor() = default;

void TGameserverNetworkPacketRawDataProcessor::prepareOutgoingPacket(TGameserverNetworkPacket& packet)
{
    if (packet.cipherMode == ECipherMode::Ciphered)
        packet.payload = encryptPayload(addInnerLength(packet.payload));
}

void TGameserverNetworkPacketRawDataProcessor::processIncomingPacket(TGameserverNetworkPacket& packet)
{
    try {
        transformIncomingPayload(packet);
    } catch (const std::exception& e) {
        throw TProtocolError(QStringLiteral("Packet %1 (%2 bytes): %3")
                                 .arg(packet.sequenceNumber)
                                 .arg(packet.payload.size())
                                 .arg(QString::fromStdString(e.what())));
    }
}

void TGameserverNetworkPacketRawDataProcessor::transformIncomingPayload(TGameserverNetworkPacket& packet)
{
    QByteArray payload = packet.payload;
    if (packet.cipherMode == ECipherMode::Ciphered)
        payload = decryptPayload(payload);
    if (packet.compression == ECompression::None) {
        packet.payload = stripInnerLength(payload);
        return;
    }
    // The inflater reads the body where it lies: not a copy, nor a byte array around it.
    const int length = innerBodyLength(payload);
    const char* pBody = length == 0 ? payload.constData() : payload.constData() + INNER_LENGTH_SIZE;
    packet.payload = inflateBody(pBody, length, packet.compression == ECompression::Stream);
}

QByteArray TGameserverNetworkPacketRawDataProcessor::addInnerLength(const QByteArray& bytes) const
{
    QByteArray result(INNER_LENGTH_SIZE, Qt::Uninitialized);
    qToLittleEndian<quint16>(static_cast<quint16>(bytes.size()), result.data());
    return result + bytes;
}

QByteArray TGameserverNetworkPacketRawDataProcessor::encryptPayload(const QByteArray& bytes)
{
    return m_pXteaHelper->encrypt(bytes);
}

QByteArray TGameserverNetworkPacketRawDataProcessor::decryptPayload(const QByteArray& bytes)
{
    return m_pXteaHelper->decrypt(bytes);
}

QByteArray TGameserverNetworkPacketRawDataProcessor::stripInnerLength(const QByteArray& bytes) const
{
    if (bytes.size() < INNER_LENGTH_SIZE)
        return {};
    return QByteArray(bytes.constData() + INNER_LENGTH_SIZE, innerBodyLength(bytes));
}

int TGameserverNetworkPacketRawDataProcessor::innerBodyLength(const QByteArray& bytes) const
{
    if (bytes.size() < INNER_LENGTH_SIZE)
        return 0;
    const int length = qFromLittleEndian<quint16>(bytes.constData());
    if (length > bytes.size() - INNER_LENGTH_SIZE)
        throw TProtocolError(QStringLiteral("inner length %1 runs past the body").arg(length));
    return length;
}

QByteArray TGameserverNetworkPacketRawDataProcessor::inflatePayload(const QByteArray& bytes, bool streamMode)
{
    return inflateBody(bytes.constData(), bytes.size(), streamMode);
}

QByteArray TGameserverNetworkPacketRawDataProcessor::inflateBody(const char* pBody, int size, bool streamMode)
{
    if (!m_pCompressionHelper->isInitialised()) {
        if (m_pCompressionHelper->initialise(!streamMode) != 0)
            throw TProtocolError(QStringLiteral("the inflater could not be initialised"));
    } else if (m_pCompressionHelper->isPacketMode() == streamMode) {
        // The session's stream has one mode; inflating a piece in the other one would yield garbage.
        throw TProtocolError(QStringLiteral("compression mode changed within the session"));
    }
    return m_pCompressionHelper->inflate(pBody, size);
}

}  // namespace marok::network
