#include "network/gameservernetworkpacketrawdataprocessor.h"

#include "network/protocolerror.h"
#include "shared/io/reusablebuffer.h"

#include <QtEndian>

#include <cstring>

namespace marok::network {

namespace {

constexpr int INNER_LENGTH_SIZE = 2;

// Out of line and cold, so that the stage's own path stays small enough to inline.
[[noreturn]] Q_DECL_COLD_FUNCTION Q_NEVER_INLINE void throwInnerLengthPastBody(int length)
{
    throw TProtocolError(QStringLiteral("inner length %1 runs past the body").arg(length));
}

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

inline int TGameserverNetworkPacketRawDataProcessor::innerBodyLength(const char* pBytes, int size) const
{
    if (size < INNER_LENGTH_SIZE)
        return 0;
    const int length = qFromLittleEndian<quint16>(pBytes);
    if (Q_UNLIKELY(length > size - INNER_LENGTH_SIZE))
        throwInnerLengthPastBody(length);
    return length;
}

// A payload nobody else holds trades memory with the output buffer: neither is shared
// afterwards, and the swap touches no reference count. A shared one takes the buffer shared,
// which the next packet's refill copies away from only while a receiver still holds it.
inline void TGameserverNetworkPacketRawDataProcessor::handOver(QByteArray& payload)
{
    if (payload.isDetached()) {
        payload.swap(m_inflated);
        return;
    }
    // Copied and swapped: the same two reference counts as an assignment, without its call.
    QByteArray shared(m_inflated);
    payload.swap(shared);
}

inline char* TGameserverNetworkPacketRawDataProcessor::decipheredRoom(int size)
{
    const int needed = size + ::shared::TZlibInflateWrapper::MARKER_ROOM;
    if (needed > m_decipheredCapacity) {
        m_pDeciphered = std::make_unique<char[]>(static_cast<std::size_t>(needed));
        m_decipheredCapacity = needed;
    }
    return m_pDeciphered.get();
}

Q_ALWAYS_INLINE void TGameserverNetworkPacketRawDataProcessor::inflateBody(const char* pBody, char* pOwnBody, int size,
                                                                           bool streamMode, QByteArray& output)
{
    const EInflaterMode mode = streamMode ? EInflaterMode::Stream : EInflaterMode::Packet;
    if (m_inflaterMode != mode) {
        if (m_inflaterMode != EInflaterMode::Unknown
            || (m_pCompressionHelper->isInitialised() && m_pCompressionHelper->isPacketMode() == streamMode))
            // The session's stream has one mode; inflating a piece in the other one would yield garbage.
            throw TProtocolError(QStringLiteral("compression mode changed within the session"));
        if (!m_pCompressionHelper->isInitialised() && m_pCompressionHelper->initialise(!streamMode) != 0)
            throw TProtocolError(QStringLiteral("the inflater could not be initialised"));
        m_inflaterMode = mode;
    }
    if (pOwnBody)
        m_pCompressionHelper->inflateIntoWithMarkerRoom(pOwnBody, size, output);
    else
        m_pCompressionHelper->inflateInto(pBody, size, output);
}

// Always inline, as inflateBody: the stage's steps are one call for every packet.
Q_ALWAYS_INLINE void TGameserverNetworkPacketRawDataProcessor::transformIncomingPayload(
    const TGameserverNetworkPacket& received, QByteArray& payload)
{
    const char* pPayload = received.payload.constData();
    const int payloadSize = received.payload.size();
    const bool deciphered = received.cipherMode == ECipherMode::Ciphered && payloadSize > 0;
    if (deciphered) {
        // Deciphered in a buffer of the stage's own: the packet's bytes may be shared with
        // whoever delivered them, and a buffer kept from packet to packet is not allocated anew.
        // Its room behind the payload takes the inflater's marker.
        char* const pDeciphered = decipheredRoom(payloadSize);
        m_pXteaHelper->decryptInto(pPayload, pDeciphered, payloadSize);
        pPayload = pDeciphered;
    }
    const int length = innerBodyLength(pPayload, payloadSize);
    const char* pBody = length == 0 ? pPayload : pPayload + INNER_LENGTH_SIZE;
    if (received.compression == ECompression::None) {
        if (payloadSize < INNER_LENGTH_SIZE) {
            payload = QByteArray();
            return;
        }
        // The same kept buffer as an inflated body: an uncompressed one allocates nothing either.
        marok::shared::resizeForReuse(m_inflated, length);
        if (length > 0)
            std::memcpy(m_inflated.data(), pBody, static_cast<std::size_t>(length));
        handOver(payload);
        return;
    }
    // The inflater reads the body where it lies, and writes into the stage's output buffer,
    // which is reused when the previous packet's receivers let go of it.
    char* pOwnBody = deciphered ? m_pDeciphered.get() + (pBody - pPayload) : nullptr;
    inflateBody(pBody, pOwnBody, length, received.compression == ECompression::Stream, m_inflated);
    handOver(payload);
}

Q_ALWAYS_INLINE void TGameserverNetworkPacketRawDataProcessor::decodeIncomingPayload(
    const TGameserverNetworkPacket& received, QByteArray& payload)
{
    try {
        transformIncomingPayload(received, payload);
    } catch (const std::exception& e) {
        throw TProtocolError(QStringLiteral("Packet %1 (%2 bytes): %3")
                                 .arg(received.sequenceNumber)
                                 .arg(received.payload.size())
                                 .arg(QString::fromStdString(e.what())));
    }
}

void TGameserverNetworkPacketRawDataProcessor::processIncomingPacket(TGameserverNetworkPacket& packet)
{
    decodeIncomingPayload(packet, packet.payload);
}

void TGameserverNetworkPacketRawDataProcessor::processIncomingPacketInto(const TGameserverNetworkPacket& received,
                                                                         TGameserverNetworkPacket& decoded)
{
    decodeIncomingPayload(received, decoded.payload);
    decoded.takeFieldsBesidesPayloadOf(received);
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
    return QByteArray(bytes.constData() + INNER_LENGTH_SIZE, innerBodyLength(bytes.constData(), bytes.size()));
}

QByteArray TGameserverNetworkPacketRawDataProcessor::inflatePayload(const QByteArray& bytes, bool streamMode)
{
    QByteArray output;
    inflateBody(bytes.constData(), nullptr, bytes.size(), streamMode, output);
    return output;
}

}  // namespace marok::network
