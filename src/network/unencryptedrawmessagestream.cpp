#include "network/unencryptedrawmessagestream.h"

namespace marok::network {

TUnencryptedRawMessageStream::TUnencryptedRawMessageStream(QObject* pParent)
    : QBuffer(pParent)
{
    open(QIODevice::ReadWrite);
}

TUnencryptedRawMessageStream::~TUnencryptedRawMessageStream() = default;

void TUnencryptedRawMessageStream::appendData(const QByteArray& bytes)
{
    // A drained stream takes the bytes as they are, shared rather than copied: every packet
    // starts on a drained stream.
    if (pos() == size()) {
        buffer() = bytes;
        seek(0);
        return;
    }
    const qint64 readPosition = pos();
    seek(size());
    write(bytes);
    seek(readPosition);
}

void TUnencryptedRawMessageStream::discardConsumedData()
{
    const qint64 consumed = pos();
    // A drained stream lets go of its bytes rather than copying them to cut them when they are
    // shared, as a packet's body is with the packet.
    if (consumed >= size())
        buffer() = QByteArray();
    else
        buffer().remove(0, static_cast<int>(consumed));
    seek(0);
}

QByteArray TUnencryptedRawMessageStream::readAllData()
{
    return readAll();
}

}  // namespace marok::network
