#include "shared/compression/containerunpacker.h"

#include <lzma.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

namespace shared {

namespace {

bool decodeStored(const char* payload, quint32 packedSize, char* output, quint32 unpackedSize, quint32& decodedLength)
{
    if (packedSize != unpackedSize)
        return false;
    std::memcpy(output, payload, packedSize);
    decodedLength = packedSize;
    return true;
}

// A raw deflate stream: succeeds only when the stream ends with its final block.
bool decodeRawDeflate(const char* payload, quint32 packedSize, char* output, quint32 unpackedSize,
                      quint32& decodedLength)
{
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return false;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(payload));
    stream.avail_in = packedSize;
    stream.next_out = reinterpret_cast<Bytef*>(output);
    stream.avail_out = unpackedSize;
    const int result = inflate(&stream, Z_FINISH);
    // The whole payload is the stream, and it makes the declared size.
    const bool finished = result == Z_STREAM_END && stream.avail_in == 0 && stream.total_out == unpackedSize;
    decodedLength = static_cast<quint32>(stream.total_out);
    inflateEnd(&stream);
    return finished;
}

// Methods 5 and 10: 5 bytes of LZMA properties, 8 skipped bytes, then the LZMA stream. Success
// when the stream makes exactly `unpackedSize` bytes and ends there: with its end marker, or
// without one where the payload ends. LZMA carries no checksum, so these ends are all that tells
// a damaged stream from a sound one.
bool decodeLzma(const char* payload, quint32 packedSize, char* output, quint32 unpackedSize, quint32& decodedLength)
{
    if (packedSize < CONTAINER_LZMA_HEADER_SIZE + 5)
        return false;
    // The decoder that knows the size checks the stream's end itself: an end marker exactly at
    // the size, or none and a finished range coder.
    lzma_filter filters[2] = {{LZMA_FILTER_LZMA1EXT, nullptr}, {LZMA_VLI_UNKNOWN, nullptr}};
    if (lzma_properties_decode(&filters[0], nullptr, reinterpret_cast<const uint8_t*>(payload), 5) != LZMA_OK)
        return false;
    std::unique_ptr<lzma_options_lzma, decltype(&std::free)> options(
        static_cast<lzma_options_lzma*>(filters[0].options), &std::free);
    // The decoder allocates the dictionary size of the header. Decoding at most U bytes never
    // needs a larger dictionary than U, so a damaged header cannot ask for 4 GiB here either.
    options->dict_size = std::min<uint32_t>(options->dict_size, std::max<uint32_t>(unpackedSize, LZMA_DICT_SIZE_MIN));
    options->ext_flags = LZMA_LZMA1EXT_ALLOW_EOPM;
    options->ext_size_low = unpackedSize;
    options->ext_size_high = 0;

    lzma_stream stream = LZMA_STREAM_INIT;
    if (lzma_raw_decoder(&stream, filters) != LZMA_OK) {
        lzma_end(&stream);
        return false;
    }
    stream.next_in = reinterpret_cast<const uint8_t*>(payload) + CONTAINER_LZMA_HEADER_SIZE;
    stream.avail_in = packedSize - CONTAINER_LZMA_HEADER_SIZE;
    stream.next_out = reinterpret_cast<uint8_t*>(output);
    stream.avail_out = unpackedSize;
    lzma_ret result = LZMA_OK;
    for (;;) {
        const uint64_t inBefore = stream.total_in;
        const uint64_t outBefore = stream.total_out;
        result = lzma_code(&stream, LZMA_FINISH);
        if (result != LZMA_OK || (stream.total_in == inBefore && stream.total_out == outBefore))
            break;
    }
    // Payload bytes left unread after the end are damage as well.
    const bool success = result == LZMA_STREAM_END && stream.total_out == unpackedSize && stream.avail_in == 0;
    decodedLength = static_cast<quint32>(stream.total_out);
    lzma_end(&stream);
    return success;
}

// Why the payload cannot make the declared size, found without decoding; empty when it might.
// Checked before the output is allocated, so that a damaged or hostile header costs no memory
// of the size it declares.
QString containerPayloadRefusal(const TContainerHeader& header, const char* payload)
{
    switch (header.method) {
    case CONTAINER_METHOD_STORED:
        if (header.packedSize != header.unpackedSize)
            return QStringLiteral("its stored payload holds %1 bytes").arg(header.packedSize);
        return QString();
    case CONTAINER_METHOD_DEFLATE:
        // Deflate's best case, a 258-byte match in two bits, makes at most 1032 bytes a byte.
        if (quint64(header.unpackedSize) > quint64(header.packedSize) * CONTAINER_DEFLATE_MAXIMUM_RATIO)
            return QStringLiteral("a deflate payload of %1 bytes cannot make that many").arg(header.packedSize);
        return QString();
    case CONTAINER_METHOD_LZMA20:
    case CONTAINER_METHOD_LZMA25: {
        if (header.packedSize < CONTAINER_LZMA_HEADER_SIZE + 5)
            return QStringLiteral("its LZMA payload is too short");
        lzma_filter filter{LZMA_FILTER_LZMA1EXT, nullptr};
        if (lzma_properties_decode(&filter, nullptr, reinterpret_cast<const uint8_t*>(payload), 5) != LZMA_OK)
            return QStringLiteral("its LZMA properties are damaged");
        std::free(filter.options);
        return QString();
    }
    default:
        return QStringLiteral("method %1 is not supported").arg(header.method);
    }
}

}  // namespace

bool readContainerVarint(const QByteArray& bytes, int& position, quint32& value)
{
    quint64 result = 0;
    int pos = position;
    for (int index = 0; index < 5; ++index) {
        if (pos >= bytes.size())
            return false;
        const auto byte = static_cast<quint8>(bytes.at(pos++));
        result |= static_cast<quint64>(byte & 0x7Fu) << (7 * index);
        if ((byte & 0x80u) == 0) {
            if (result > 0xFFFFFFFFull)
                return false;
            value = static_cast<quint32>(result);
            position = pos;
            return true;
        }
    }
    return false;  // a sixth byte would be needed: not a 32-bit value
}

QByteArray encodeContainerVarint(quint32 value)
{
    QByteArray bytes;
    do {
        quint8 byte = value & 0x7Fu;
        value >>= 7;
        if (value != 0)
            byte |= 0x80u;
        bytes.append(static_cast<char>(byte));
    } while (value != 0);
    return bytes;
}

EContainerHeaderResult parseContainerHeader(const QByteArray& input, TContainerHeader& header)
{
    int position = 0;
    while (position < input.size() && input.at(position) == 0)
        ++position;
    if (input.size() - position < 2)
        return EContainerHeaderResult::NOT_PACKED;
    if (static_cast<quint8>(input.at(position)) != CONTAINER_TAG)
        return EContainerHeaderResult::NOT_PACKED;
    const auto method = static_cast<quint8>(input.at(position + 1));
    if (method > CONTAINER_MAXIMUM_METHOD)
        return EContainerHeaderResult::NOT_PACKED;
    position += 2;

    quint32 unpackedSize = 0;
    quint32 packedSize = 0;
    if (!readContainerVarint(input, position, unpackedSize) || !readContainerVarint(input, position, packedSize))
        return EContainerHeaderResult::MALFORMED;
    if (unpackedSize == 0 || packedSize == 0 || packedSize > static_cast<quint32>(input.size() - position))
        return EContainerHeaderResult::MALFORMED;
    header.method = method;
    header.unpackedSize = unpackedSize;
    header.packedSize = packedSize;
    header.payloadOffset = position;
    return EContainerHeaderResult::PACKED;
}

bool decodeContainerPayload(quint8 method, const char* payload, quint32 packedSize, char* output, quint32 unpackedSize,
                            quint32& decodedLength)
{
    decodedLength = 0;
    switch (method) {
    case CONTAINER_METHOD_STORED:
        return decodeStored(payload, packedSize, output, unpackedSize, decodedLength);
    case CONTAINER_METHOD_DEFLATE:
        return decodeRawDeflate(payload, packedSize, output, unpackedSize, decodedLength);
    case CONTAINER_METHOD_LZMA20:
    case CONTAINER_METHOD_LZMA25:
        return decodeLzma(payload, packedSize, output, unpackedSize, decodedLength);
    default:
        return false;
    }
}

bool unpackContainer(QByteArray& output, const QByteArray& input)
{
    QString reason;
    return unpackContainer(output, input, reason);
}

bool unpackContainer(QByteArray& output, const QByteArray& input, QString& failureReason)
{
    const auto fail = [&output, &input, &failureReason](const QString& reason) {
        output = input;
        failureReason = reason;
        return false;
    };
    TContainerHeader header;
    switch (parseContainerHeader(input, header)) {
    case EContainerHeaderResult::NOT_PACKED:
        return fail(QStringLiteral("The bytes are not a packed container"));
    case EContainerHeaderResult::MALFORMED:
        return fail(QStringLiteral("The packed container's sizes are damaged"));
    case EContainerHeaderResult::PACKED:
        break;
    }
    if (header.unpackedSize > CONTAINER_MAXIMUM_UNPACKED_SIZE)
        return fail(QStringLiteral("The packed container declares %1 bytes, above the bound of %2")
                        .arg(header.unpackedSize)
                        .arg(CONTAINER_MAXIMUM_UNPACKED_SIZE));
    const char* const payload = input.constData() + header.payloadOffset;
    const QString refusal = containerPayloadRefusal(header, payload);
    if (!refusal.isEmpty())
        return fail(QStringLiteral("The packed container cannot unpack to its %1 bytes: %2")
                        .arg(header.unpackedSize)
                        .arg(refusal));
    try {
        QByteArray buffer(static_cast<int>(header.unpackedSize), Qt::Uninitialized);
        quint32 decodedLength = 0;
        if (!decodeContainerPayload(header.method, payload, header.packedSize, buffer.data(), header.unpackedSize,
                                    decodedLength)
            || decodedLength != header.unpackedSize)
            return fail(QStringLiteral("The packed container (method %1) does not unpack to its %2 bytes")
                            .arg(header.method)
                            .arg(header.unpackedSize));
        output = std::move(buffer);
        return true;
    } catch (const std::bad_alloc&) {
        return fail(QStringLiteral("No memory for the packed container's %1 bytes").arg(header.unpackedSize));
    }
}

QByteArray packContainer(quint8 method, quint32 unpackedSize, const QByteArray& payload, int padding)
{
    QByteArray bytes(padding, '\0');
    bytes.append(static_cast<char>(CONTAINER_TAG));
    bytes.append(static_cast<char>(method));
    bytes.append(encodeContainerVarint(unpackedSize));
    bytes.append(encodeContainerVarint(static_cast<quint32>(payload.size())));
    bytes.append(payload);
    return bytes;
}

}  // namespace shared
