#pragma once

#include <QBuffer>

namespace marok::network {

// In-memory buffer of decoded message bytes: packet bodies are appended at the end while the
// translator reads from the current position; consumed bytes are dropped after each packet.
// Open for reading and writing from construction on.
class TUnencryptedRawMessageStream : public QBuffer
{
    Q_OBJECT

public:
    explicit TUnencryptedRawMessageStream(QObject* pParent = nullptr);
    ~TUnencryptedRawMessageStream() override;

    // Writes at the end and leaves the read position where it was.
    virtual void appendData(const QByteArray& bytes);
    // Removes the bytes before the current position; the position becomes 0.
    virtual void discardConsumedData();
    // Reads everything from the current position to the end.
    virtual QByteArray readAllData();
};

}  // namespace marok::network
