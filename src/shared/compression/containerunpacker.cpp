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
    if (packedSize > unpackedSize)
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
    const bool finished = result == Z_STREAM_END;
    decodedLength = static_cast<quint32>(stream.total_out);
    inflateEnd(&stream);
    return finished;
}

// Methods 5 and 10: 5 bytes of LZMA properties, 8 skipped bytes, then the LZMA stream. Success
// when the stream ends with its end marker or fills exactly `unpackedSize` bytes; failure when
// the input runs out first or the data is corrupt.
bool decodeLzma(const char* payload, quint32 packedSize, char* output, quint32 unpackedSize, quint32& decodedLength)
{
    if (packedSize < CONTAINER_LZMA_HEADER_SIZE + 5)
        return false;
    lzma_filter filters[2] = {{LZMA_FILTER_LZMA1, nullptr}, {LZMA_VLI_UNKNOWN, nullptr}};
    if (lzma_properties_decode(&filters[0], nullptr, reinterpret_cast<const uint8_t*>(payload), 5) != LZMA_OK)
        return false;
    std::unique_ptr<lzma_options_lzma, decltype(&std::free)> options(
        static_cast<lzma_options_lzma*>(filters[0].options), &std::free);
    // The decoder allocates the dictionary size of the header. Decoding at most U bytes never
    // needs a larger dictionary than U, so a damaged header cannot ask for 4 GiB here either.
    options->dict_size = std::min<uint32_t>(options->dict_size, std::max<uint32_t>(unpackedSize, LZMA_DICT_SIZE_MIN));

    lzma_stream stream = LZMA_STREAM_INIT;
    if (lzma_raw_decoder(&stream, filters) != LZMA_OK) {
        lzma_end(&stream);
        return false;
    }
    stream.next_in = reinterpret_cast<const uint8_t*>(payload) + CONTAINER_LZMA_HEADER_SIZE;
    stream.avail_in = packedSize - CONTAINER_LZMA_HEADER_SIZE;
    stream.next_out = reinterpret_cast<uint8_t*>(output);
    stream.avail_out = unpackedSize;

    bool success = false;
    for (;;) {
        const uint64_t inBefore = stream.total_in;
        const uint64_t outBefore = stream.total_out;
        const lzma_ret result = lzma_code(&stream, LZMA_FINISH);
        if (result == LZMA_STREAM_END) {
            success = true;
            break;
        }
        if (result != LZMA_OK)
            break;  // corrupt data, or the input ran out before the output was full
        if (stream.avail_out == 0) {
            success = true;  // finished exactly at U bytes
            break;
        }
        if (stream.total_in == inBefore && stream.total_out == outBefore)
            break;  // no progress: the input ran out
    }
    decodedLength = static_cast<quint32>(stream.total_out);
    lzma_end(&stream);
    return success;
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
    TContainerHeader header;
    if (parseContainerHeader(input, header) != EContainerHeaderResult::PACKED
        || header.unpackedSize > CONTAINER_MAXIMUM_UNPACKED_SIZE
        || (header.method == CONTAINER_METHOD_STORED && header.packedSize > header.unpackedSize)) {
        output = input;
        return false;
    }
    try {
        QByteArray buffer(static_cast<int>(header.unpackedSize), Qt::Uninitialized);
        quint32 decodedLength = 0;
        if (!decodeContainerPayload(header.method, input.constData() + header.payloadOffset, header.packedSize,
                                    buffer.data(), header.unpackedSize, decodedLength)
            || decodedLength > header.unpackedSize) {
            output = input;
            return false;
        }
        buffer.truncate(static_cast<int>(decodedLength));
        output = std::move(buffer);
        return true;
    } catch (const std::bad_alloc&) {
        output = input;
        return false;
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
