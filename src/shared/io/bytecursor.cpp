#include "shared/io/bytecursor.h"

#include "shared/io/readerrules.h"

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

void TByteCursor::throwShortRead(uint count) const
{
    throw shortReadError(count, pos());
}

}  // namespace marok::shared
