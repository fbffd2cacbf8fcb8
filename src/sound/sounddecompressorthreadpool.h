#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

namespace shared {
class TReadOnlyMemoryBlob;
}

namespace marok::sound {

// Reads and unpacks sound files on Qt's global thread pool, one job per file. Each job reports
// once on the GUI thread, with an empty byte array when it failed (the cause is logged).
class TSoundDecompressorThreadpool : public QObject
{
    Q_OBJECT

public:
    explicit TSoundDecompressorThreadpool(QObject* pParent = nullptr);
    ~TSoundDecompressorThreadpool() override;

    // Reported by decompressingSoundFinished.
    virtual void decompressSoundEffect(const QString& Filename, std::shared_ptr<::shared::TReadOnlyMemoryBlob> pData);
    // Reported by decompressingMusicFinished.
    virtual void decompressMusic(const QString& Filename, std::shared_ptr<::shared::TReadOnlyMemoryBlob> pData);

Q_SIGNALS:
    void decompressingSoundFinished(QString Filename, QByteArray pDecompressedSound);
    void decompressingMusicFinished(QString Filename, QByteArray pDecompressedSound);

private:
    using TFinishedSignal = void (TSoundDecompressorThreadpool::*)(QString, QByteArray);

    void startJob(const QString& Filename, std::shared_ptr<::shared::TReadOnlyMemoryBlob> pData,
                  TFinishedSignal Finished);
};

}  // namespace marok::sound
