#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QString>

#include <memory>

namespace marok::shared {

// Writes typed values to any QIODevice in the byte order chosen at construction.
// Writes go straight to the data stream; a device error shows only in writeBytes' count.
//
//   auto writer = std::make_shared<TIODeviceWriter>(QDataStream::LittleEndian, *buffer);
//   writer->writeUInt16(42);
class TIODeviceWriter
{
public:
    // `device` is the caller's and must outlive the writer, whose destructor may close it.
    TIODeviceWriter(QDataStream::ByteOrder byteOrder, QIODevice& device);
    virtual ~TIODeviceWriter();

    TIODeviceWriter(const TIODeviceWriter&) = delete;
    TIODeviceWriter& operator=(const TIODeviceWriter&) = delete;

    virtual bool isOpen() const;
    // Opens the device; the writer then closes it again when it is destroyed.
    virtual bool open(QIODevice::OpenMode mode);
    virtual void close();

    virtual void writeUInt8(quint8 value);
    virtual void writeUInt16(quint16 value);
    virtual void writeUInt32(quint32 value);
    virtual void writeUInt64(quint64 value);
    // Latin-1 text behind an 8-bit or 16-bit character count; characters outside Latin-1 are
    // written as '?'. Text longer than the count can express is cut to that length, so that the
    // count always matches the bytes that follow it.
    virtual void writeString8(const QString& text);
    virtual void writeString(const QString& text);
    virtual int writeBytes(const QByteArray& bytes);
    virtual void writeBool(bool value);

    virtual qint64 pos() const;
    virtual qint64 size() const;

private:
    void writeLatin1(const QString& text, int maximumLength, bool wideCount);

    QIODevice* m_pDevice;
    std::shared_ptr<QDataStream> m_pStream;
    bool m_openedHere = false;
};

}  // namespace marok::shared
