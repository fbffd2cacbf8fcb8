#include "shared/io/bytecursor.h"

#include "shared/io/readerrules.h"

#include <algorithm>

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

std::string TByteCursor::readLatin1AsUtf8(int length)
{
    ensureAvailable(static_cast<uint>(length));
    const auto* pText = reinterpret_cast<const unsigned char*>(m_pCurrent);
    m_pCurrent += length;
    // Characters past 0x7F take two bytes; text without them is copied as it is.
    const auto wide = static_cast<std::size_t>(
        std::count_if(pText, pText + length, [](unsigned char latin1) { return latin1 >= 0x80; }));
    if (wide == 0)
        return std::string(reinterpret_cast<const char*>(pText), static_cast<std::size_t>(length));
    std::string text(static_cast<std::size_t>(length) + wide, '\0');
    char* pOut = &text[0];
    for (int i = 0; i < length; ++i) {
        const unsigned char latin1 = pText[i];
        if (latin1 < 0x80) {
            *pOut++ = static_cast<char>(latin1);
        } else {
            *pOut++ = static_cast<char>(0xC0 | (latin1 >> 6));
            *pOut++ = static_cast<char>(0x80 | (latin1 & 0x3F));
        }
    }
    return text;
}

void TByteCursor::throwShortRead(uint count) const
{
    throw shortReadError(count, pos());
}

}  // namespace marok::shared
