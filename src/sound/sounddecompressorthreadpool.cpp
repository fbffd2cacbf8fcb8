/*
 * Moves the reading of sound data to Qt's global thread pool and brings the bytes back as a
 * signal. Both public entry points go through startJob and differ only in the signal they hand it.
 * readSoundData runs on the pool and lets a failure out as an exception; takeResult runs later in
 * the finished handler and turns that into a log line and an empty array. A listener therefore
 * gets an answer for a failed file too.
 */
#include "sound/sounddecompressorthreadpool.h"

#include "shared/files/readonlymemoryblob.h"
#include "sound/soundconcurrentexception.h"

#include <QDebug>
#include <QFutureWatcher>
#include <QThreadPool>
#include <QtConcurrent>

#include <exception>

namespace marok::sound {

namespace {

// On a pool thread. Failures travel through the future as TSoundConcurrentException; anything
// that is no std::exception becomes one too, so that the GUI thread sees every failure.
QByteArray readSoundData(const std::shared_ptr<::shared::TReadOnlyMemoryBlob>& pData)
{
    try {
        // Checked inside the try, so that a null blob takes the same way out as a failing getData.
        if (!pData)
            throw std::runtime_error("no sound data");
        return pData->getData();
    } catch (const std::exception& error) {
        throw TSoundConcurrentException(error);
    } catch (...) {
        throw TSoundConcurrentException(std::string("unknown exception"));
    }
}

QByteArray takeResult(QFutureWatcher<QByteArray>& Watcher, const QString& Filename)
{
    try {
        // Rethrows here what the job threw. The only caller is the finished handler, so the call
        // does not wait.
        return Watcher.result();
    } catch (const std::exception& error) {
        qCritical().noquote() << error.what()
                              << "Try to delete this file and restart the client to get an uncorrupted version."
                              << Filename;
    } catch (...) {
        qCritical().noquote() << "unknown exception while reading sound file" << Filename;
    }
    // Listeners cannot tell a failure from a file whose data really are empty.
    return QByteArray();
}

}  // namespace

TSoundDecompressorThreadpool::TSoundDecompressorThreadpool(QObject* pParent)
    : QObject(pParent)
{
}

TSoundDecompressorThreadpool::~TSoundDecompressorThreadpool() = default;

void TSoundDecompressorThreadpool::decompressSoundEffect(const QString& Filename,
                                                         std::shared_ptr<::shared::TReadOnlyMemoryBlob> pData)
{
    startJob(Filename, std::move(pData), &TSoundDecompressorThreadpool::decompressingSoundFinished);
}

void TSoundDecompressorThreadpool::decompressMusic(const QString& Filename,
                                                   std::shared_ptr<::shared::TReadOnlyMemoryBlob> pData)
{
    startJob(Filename, std::move(pData), &TSoundDecompressorThreadpool::decompressingMusicFinished);
}

void TSoundDecompressorThreadpool::startJob(const QString& Filename,
                                            std::shared_ptr<::shared::TReadOnlyMemoryBlob> pData,
                                            TFinishedSignal Finished)
{
    auto* pWatcher = new QFutureWatcher<QByteArray>(this);
    // Connected before setFuture, so that a job that ends at once is still noticed. Filename is
    // captured by value because the caller's string may be gone by then.
    connect(pWatcher, &QFutureWatcherBase::finished, this, [this, pWatcher, Filename, Finished] {
        const QByteArray data = takeResult(*pWatcher, Filename);
        Q_EMIT(this->*Finished)(Filename, data);
        // The handler runs inside the watcher's own signal, so the watcher must outlive this call.
        pWatcher->deleteLater();
    });
    pWatcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), readSoundData, std::move(pData)));
}

}  // namespace marok::sound
