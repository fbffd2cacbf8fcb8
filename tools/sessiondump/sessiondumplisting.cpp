/*
 * Turns a session dump into printable lines, either the header's fields or every packet with its
 * messages. Both operations put a device reader and a lightweight processor on the listing's
 * device and take the metadata through one shared helper. The processor hands over messages
 * through a callback while a packet is processed, so list() gathers the callback's lines first and
 * places them after the packet's own line.
 */
#include "sessiondumplisting.h"

#include "protobuf/protocol/envelopes.pb.h"
#include "sessiondump/sessiondumpfactory.h"
#include "sessiondump/sessiondumpformat.h"
#include "sessiondump/sessiondumpprocessor.h"
#include "shared/io/iodevicereader.h"

#include <stdexcept>

namespace marok::tools {

using namespace marok::sessiondump;

namespace {

// The header must be whole before anything of the file can be read.
TSessiondumpMetadata completeMetadata(TSessiondumpProcessor& processor)
{
    const TSessiondumpMetadata metadata = processor.readMetadata();
    if (!metadata.read)
        throw std::runtime_error("Sessiondump header is incomplete");
    // Reached only with a whole header. Both callers count on the processor being open when the
    // helper returns.
    processor.open();
    return metadata;
}

// Parses the body only to learn the envelope's type. Partial parsing does not insist on required
// fields, and its result is not checked: a body in which no type was read gives the type's default
// value.
quint32 envelopeType(const QByteArray& body)
{
    marok::protobuf::protocol::GameserverMessage envelope;
    envelope.ParsePartialFromArray(body.constData(), body.size());
    return static_cast<quint32>(envelope.type());
}

}  // namespace

TSessiondumpListing::TSessiondumpListing(QIODevice& device)
    : m_pDevice(&device)
{
}

QStringList TSessiondumpListing::info()
{
    auto pDeviceReader = std::make_shared<marok::shared::TIODeviceReader>(QDataStream::LittleEndian, *m_pDevice);
    // No packet is processed for the header, so the callback has nothing to do.
    const auto pProcessor = std::make_shared<TSessiondumpFactory>()->createLightweightProcessor(
        pDeviceReader,
        [](const TSessiondumpPacketInfo&, const TSessiondumpMessageInfo&,
           const TLightweightSessiondumpMessageProcessor::TMessageRawBytesReaderFunction&) {});
    const TSessiondumpMetadata metadata = completeMetadata(*pProcessor);
    // headerLength leaves out the prefix, so the last line adds it: a length of 100 prints as 105.
    return {QStringLiteral("version %1").arg(metadata.version),
            QStringLiteral("protocol %1").arg(metadata.protocolVersion),
            QStringLiteral("encoding %1").arg(metadata.messageEncoding),
            QStringLiteral("content %1").arg(metadata.contentVersion),
            QStringLiteral("start %1").arg(metadata.startTime.toSecsSinceEpoch()),
            QStringLiteral("world %1").arg(metadata.worldName),
            QStringLiteral("player %1").arg(metadata.playerId),
            QStringLiteral("character %1").arg(metadata.characterName),
            QStringLiteral("header %1").arg(metadata.headerLength + format::PREFIX_SIZE)};
}

QStringList TSessiondumpListing::list()
{
    auto pDeviceReader = std::make_shared<marok::shared::TIODeviceReader>(QDataStream::LittleEndian, *m_pDevice);
    // The callback holds this by reference, because the processor must exist before the header
    // with the real encoding can be read. The value here stands only until the metadata is in.
    quint32 encoding = format::BinaryProtocol;
    QStringList messageLines;
    const auto pProcessor = std::make_shared<TSessiondumpFactory>()->createLightweightProcessor(
        pDeviceReader,
        [&encoding,
         &messageLines](const TSessiondumpPacketInfo&, const TSessiondumpMessageInfo& message,
                        const TLightweightSessiondumpMessageProcessor::TMessageRawBytesReaderFunction& readBody) {
            const bool fromServer = message.kind == format::MESSAGE_FROM_SERVER;
            // readBody is called only where an envelope has to be parsed. Client messages and the
            // other encodings get by with the first byte that the message info already carries.
            const quint32 key = fromServer && encoding == format::SerializedEnvelopes ? envelopeType(readBody())
                                                                                      : message.firstBodyByte;
            messageLines << QStringLiteral("%1 %2 %3")
                                .arg(fromServer ? QStringLiteral("server") : QStringLiteral("client"))
                                .arg(message.bodyLength)
                                .arg(key);
        });
    const TSessiondumpMetadata metadata = completeMetadata(*pProcessor);
    encoding = metadata.messageEncoding;
    // Starts right behind the header, so that in a dump without one whole packet everything after
    // the header counts as truncated.
    qint64 readEnd = metadata.headerLength + format::PREFIX_SIZE;

    QStringList lines;
    int packets = 0;
    int messages = 0;
    while (pProcessor->hasNextPacket()) {
        const TSessiondumpPacketInfo packet = pProcessor->getNextPacketInfo();
        // The callback only appends, so the previous packet's lines must go before processPacket()
        // fills the list again. The size then is this packet's message count.
        messageLines.clear();
        pProcessor->processPacket();
        lines << QStringLiteral("packet %1 type %2 offset %3 messages %4")
                     .arg(packet.timestamp)
                     .arg(packet.packetType)
                     .arg(packet.packetStartPosition)
                     .arg(messageLines.size());
        lines << messageLines;
        ++packets;
        messages += messageLines.size();
        readEnd = packet.endPosition;
    }
    // The next packet's header may have been read ahead already.
    const qint64 rest = pDeviceReader->size() - readEnd;
    // With a size of 1000 and a last whole packet ending at 980 the line reads "truncated 20"; a
    // dump that ends on a packet boundary gets no such line.
    if (rest > 0)
        lines << QStringLiteral("truncated %1").arg(rest);
    lines << QStringLiteral("packets %1 messages %2").arg(packets).arg(messages);
    return lines;
}

}  // namespace marok::tools
