#include "shared/io/bytecursor.h"

#include "shared/io/readerrules.h"

#include <algorithm>
#include <cstring>

namespace marok::shared {

QByteArray TByteCursor::readBytes(int count)
{
    if (count < 0)
        throw std::invalid_argument("negative byte count");
    ensureAvailable(static_cast<uint>(count));
    const char* pBytes = m_pCurrent;
    m_pCurrent += count;
    return QByteArray(pBytes, count);
}

double TByteCursor::readDouble()
{
    const int precision = readUInt8();
    const quint32 raw = readUInt32();
    return fixedPointValue(precision, raw);
}

QString TByteCursor::readLatin1(int length)
{
    ensureAvailable(static_cast<uint>(length));
    const char* pText = m_pCurrent;
    m_pCurrent += length;
    return QString::fromLatin1(pText, length);
}

namespace {

// Whether any of the bytes lies past 0x7F, looked at eight at a time: server texts are mostly
// short and plain, and this test is all a plain one costs besides its copy.
bool hasWideLatin1(const unsigned char* pText, std::size_t length)
{
    constexpr quint64 HIGH_BITS = 0x8080808080808080ULL;
    quint64 seen = 0;
    std::size_t i = 0;
    for (; i + sizeof(quint64) <= length; i += sizeof(quint64)) {
        quint64 word;
        std::memcpy(&word, pText + i, sizeof(word));
        seen |= word;
    }
    for (; i < length; ++i)
        seen |= pText[i];
    return (seen & HIGH_BITS) != 0;
}

}  // namespace

void TByteCursor::readLatin1AsUtf8(int length, std::string& text)
{
    ensureAvailable(static_cast<uint>(length));
    const auto* pText = reinterpret_cast<const unsigned char*>(m_pCurrent);
    m_pCurrent += length;
    const auto size = static_cast<std::size_t>(length);
    // Characters past 0x7F take two bytes; text without them is copied as it is.
    if (!hasWideLatin1(pText, size)) {
        text.assign(reinterpret_cast<const char*>(pText), size);
        return;
    }
    const auto wide = static_cast<std::size_t>(
        std::count_if(pText, pText + length, [](unsigned char latin1) { return latin1 >= 0x80; }));
    text.resize(size + wide);
    char* pOut = &text[0];
    for (std::size_t i = 0; i < size; ++i) {
        const unsigned char latin1 = pText[i];
        if (latin1 < 0x80) {
            *pOut++ = static_cast<char>(latin1);
        } else {
            *pOut++ = static_cast<char>(0xC0 | (latin1 >> 6));
            *pOut++ = static_cast<char>(0x80 | (latin1 & 0x3F));
        }
    }
}

void TByteCursor::throwShortRead(uint count) const
{
    throw shortReadError(count, pos());
}

}  // namespace marok::shared
