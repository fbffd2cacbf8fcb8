#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <string>

namespace marok::shared {

// Reads little-endian values from bytes already in memory, such as a decoded packet: the
// typed reads of TIODeviceReader without a device call per value. Every read first checks the
// bytes left and throws the device reader's short-read error otherwise, having consumed
// nothing; positions count from the start of the bytes, as a device's would.
//
//   TByteCursor cursor(bytes.constData(), bytes.size());
//   const quint16 count = cursor.readUInt16();
//
// The bytes stay the caller's and must not change or go away while the cursor reads them.
class TByteCursor
{
public:
    TByteCursor() = default;
    TByteCursor(const char* pData, qint64 size, qint64 position = 0) { reset(pData, size, position); }

    // Points the cursor at new bytes; `position` (at most `size`) is where reading starts.
    void reset(const char* pData, qint64 size, qint64 position = 0)
    {
        m_pBegin = pData;
        m_pEnd = pData + size;
        m_pCurrent = pData + position;
    }

    quint8 readUInt8() { return readInteger<quint8>(); }
    quint16 readUInt16() { return readInteger<quint16>(); }
    quint32 readUInt32() { return readInteger<quint32>(); }
    quint64 readUInt64() { return readInteger<quint64>(); }
    qint8 readInt8() { return static_cast<qint8>(readUInt8()); }
    qint16 readInt16() { return static_cast<qint16>(readUInt16()); }
    qint32 readInt32() { return static_cast<qint32>(readUInt32()); }
    qint64 readInt64() { return static_cast<qint64>(readUInt64()); }
    bool readBool() { return readUInt8() != 0; }
    quint8 peekUInt8() const
    {
        ensureAvailable(1);
        return static_cast<quint8>(*m_pCurrent);
    }
    // Latin-1 text behind an 8-bit (readString8) or 16-bit (readString) character count.
    QString readString8() { return readLatin1(readUInt8()); }
    QString readString() { return readLatin1(readUInt16()); }
    // readString's text as UTF-8 bytes, converted without a QString in between.
    std::string readStringAsUtf8()
    {
        std::string text;
        readStringAsUtf8(text);
        return text;
    }
    // The same into `text`, replacing what it held, so that a string that already exists (a
    // message's field) is filled in place instead of taking a temporary's contents.
    void readStringAsUtf8(std::string& text) { readLatin1AsUtf8(readUInt16(), text); }
    // Throws std::invalid_argument for a negative count.
    QByteArray readBytes(int count);
    // Fixed point, as TIODeviceReader::readDouble.
    double readDouble();

    qint64 bytesAvailable() const { return m_pEnd - m_pCurrent; }
    bool hasBytesAvailable(uint count) const { return static_cast<quint64>(m_pEnd - m_pCurrent) >= count; }
    void ensureAvailable(uint count) const
    {
        if (!hasBytesAvailable(count))
            throwShortRead(count);
    }
    qint64 pos() const { return m_pCurrent - m_pBegin; }
    qint64 size() const { return m_pEnd - m_pBegin; }

private:
    template <typename T>
    T readInteger()
    {
        ensureAvailable(sizeof(T));
        const T value = qFromLittleEndian<T>(m_pCurrent);
        m_pCurrent += sizeof(T);
        return value;
    }
    QString readLatin1(int length);
    void readLatin1AsUtf8(int length, std::string& text);
    [[noreturn]] void throwShortRead(uint count) const;

    const char* m_pBegin = nullptr;
    const char* m_pEnd = nullptr;
    const char* m_pCurrent = nullptr;
};

}  // namespace marok::shared
