#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace shared {

// The packed container of the ".lzma" asset files:
//   zero bytes of padding, the tag 0x70, a method byte (0..23), the unpacked size U and the
//   packed size P as variable-length integers (7 bits a byte, least significant group first,
//   high bit = another byte follows), then P bytes of payload.
constexpr quint8 CONTAINER_TAG = 0x70;
constexpr quint8 CONTAINER_MAXIMUM_METHOD = 23;

// Methods this unpacker decodes; every other method is a decoding failure (lzip 4, ZPAQ 6,
// CSC 14 and CRUSH 21 are not accepted).
constexpr quint8 CONTAINER_METHOD_STORED = 0;
constexpr quint8 CONTAINER_METHOD_DEFLATE = 3;  // raw deflate (RFC 1951), through zlib
constexpr quint8 CONTAINER_METHOD_LZMA20 = 5;   // 13-byte LZMA header, raw LZMA1 through liblzma
constexpr quint8 CONTAINER_METHOD_LZMA25 = 10;  // the same format

// A declared unpacked size above this bound is a damaged header: nothing is allocated for it.
constexpr quint32 CONTAINER_MAXIMUM_UNPACKED_SIZE = 256u * 1024u * 1024u;

// Deflate makes at most this many bytes from one byte of payload.
constexpr quint64 CONTAINER_DEFLATE_MAXIMUM_RATIO = 1032;

// The 13-byte header in front of an LZMA stream: 5 bytes of properties, 8 skipped bytes.
constexpr quint32 CONTAINER_LZMA_HEADER_SIZE = 13;

struct TContainerHeader
{
    quint8 method = 0;
    quint32 unpackedSize = 0;
    quint32 packedSize = 0;
    int payloadOffset = 0;  // index of the first payload byte in the input
};

enum class EContainerHeaderResult {
    PACKED,      // a header whose sizes fit the input
    NOT_PACKED,  // no tag after the padding, or a method above 23
    MALFORMED,   // a tag and method, but sizes that cannot be read or do not fit
};

// Reads one variable-length integer at `position` and advances past it. False when the bytes
// run out, more than five bytes are used, or the value does not fit in 32 bits.
bool readContainerVarint(const QByteArray& bytes, int& position, quint32& value);
QByteArray encodeContainerVarint(quint32 value);

EContainerHeaderResult parseContainerHeader(const QByteArray& input, TContainerHeader& header);

// The unpacking kit's decoder: decodes `packedSize` payload bytes of `method` into at most
// `unpackedSize` bytes at `output`; true with the decoded length on success.
bool decodeContainerPayload(quint8 method, const char* payload, quint32 packedSize, char* output, quint32 unpackedSize,
                            quint32& decodedLength);

// unpackContainer: on success `output` holds exactly the declared unpacked size of decoded bytes
// and the result is true; when the input is not packed or fails to decode (a stream that ends
// early, runs on past the declared size or leaves payload bytes unread), `output` becomes a copy
// of the input, `failureReason` says why, and the result is false. Never throws.
bool unpackContainer(QByteArray& output, const QByteArray& input);
bool unpackContainer(QByteArray& output, const QByteArray& input, QString& failureReason);

// Builds a container around an already coded payload (tests, tools and benchmarks).
QByteArray packContainer(quint8 method, quint32 unpackedSize, const QByteArray& payload, int padding = 0);

}  // namespace shared
