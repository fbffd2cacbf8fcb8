/*
 * Converts between 32-bit byte orders by reversing each whole word; the QByteArray form and the
 * in-place form both end in the one two-buffer loop.
 */
#include "shared/crypto/uint32byteorder.h"

#include <QtEndian>

#include <cstring>

namespace shared {

namespace {

bool isLittleEndian(QDataStream::ByteOrder order)
{
    return order == QDataStream::LittleEndian;
}

}  // namespace

void reverseUInt32Words(const char* source, char* destination, int size)
{
    // For size 10 this is 8: two words are reversed, and bytes 8 and 9 form the tail.
    const int wholeWordBytes = size - size % 4;
    for (int offset = 0; offset < wholeWordBytes; offset += 4) {
        quint32 word;
        std::memcpy(&word, source + offset, sizeof word);
        word = qbswap(word);
        std::memcpy(destination + offset, &word, sizeof word);
    }
    // In place the tail already stands where it belongs, and memcpy must not get overlapping
    // ranges.
    if (destination != source)
        std::memcpy(destination + wholeWordBytes, source + wholeWordBytes,
                    static_cast<std::size_t>(size - wholeWordBytes));
}

void reverseUInt32WordsInPlace(char* data, int size)
{
    reverseUInt32Words(data, data, size);
}

QByteArray convertUInt32ByteOrder(QDataStream::ByteOrder from, QDataStream::ByteOrder to, const QByteArray& data)
{
    QByteArray result = data;
    if (isLittleEndian(from) != isLittleEndian(to))
        reverseUInt32WordsInPlace(result.data(), result.size());
    return result;
}

}  // namespace shared
