/*
 * Plays a session dump while it is still arriving. Bytes from the reply are decoded and written to
 * a temporary file, which two further handles read independently: a first pass that reports
 * headers, and the playback. The signals for new data merely arm a zero-interval timer;
 * processNextChunk does one tick's work and finds out when the download is complete. Errors end in
 * fail, which tears down the reply and both readers and reports once. startLoading comes first,
 * and processUntil and seekTo do nothing until startPlayback has built the playback chain.
 */
#include "sessiondump/sessiondumpasyncloader.h"

#include "protocol/protocolmessagequeue.h"
#include "sessiondump/sessiondumpfactory.h"
#include "sessiondump/sessiondumpplaybackchain.h"
#include "sessiondump/sessiondumpprocessor.h"
#include "shared/files/temporaryfilesatend.h"
#include "shared/io/iodevicereader.h"
#include "shared/network/networkurlpolicy.h"

#include <QDebug>
#include <QLocale>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkRequest>

#include <stdexcept>
#include <utility>

namespace marok::sessiondump {

TSessiondumpAsyncLoader::TSessiondumpAsyncLoader(QUrl Url, marok::appearances::TAppearanceTypeSets AppearanceTypeSets,
                                                 QObject* pParent)
    : QObject(pParent)
    , m_url(std::move(Url))
    , m_appearanceTypeSets(std::move(AppearanceTypeSets))
{
    registerSessiondumpMetaTypes();
    m_temporaryFile.setAutoRemove(true);
    if (m_temporaryFile.open())
        ::shared::listTemporaryFileForAbruptEnd(m_temporaryFile.fileName());
    else
        qWarning() << "Sessiondump temporary file could not be created:" << m_temporaryFile.errorString();
    // Single shot with interval 0: a tick handles a limited amount of data and then returns to the
    // event loop, so a long dump does not block the thread. Further ticks have to be armed again.
    m_chunkTimer.setSingleShot(true);
    m_chunkTimer.setInterval(0);
    m_connectionManager.addConnection(
        connect(&m_chunkTimer, &QTimer::timeout, this, &TSessiondumpAsyncLoader::processNextChunk));
}

TSessiondumpAsyncLoader::~TSessiondumpAsyncLoader()
{
    // Disconnecting comes first so that no signal reaches a half-destroyed loader. The two readers
    // go before the files they read from.
    m_connectionManager.disconnectAll();
    dropReply();
    m_pPlaybackChain.reset();
    m_pFirstPassProcessor.reset();
    m_firstPassFile.close();
    if (!m_temporaryFile.fileName().isEmpty())
        ::shared::unlistTemporaryFileForAbruptEnd(m_temporaryFile.fileName());
}

void TSessiondumpAsyncLoader::setClockService(std::shared_ptr<::shared::IClockService> pClockService)
{
    // Without a clock set here, startLoading creates a TClockService; processUntil needs one to
    // measure its budget.
    m_pClockService = std::move(pClockService);
}

bool TSessiondumpAsyncLoader::isAllowedUrl(const QUrl& url)
{
    // Bundled and local dumps besides the addresses any web request may go to.
    return ::shared::isLocalDocumentUrl(url) || ::shared::isAllowedServiceUrl(url);
}

QString TSessiondumpAsyncLoader::refusedUrlText(const QUrl& url)
{
    return QStringLiteral(
               "The recording's address '%1' is not allowed: a recording is played from a file on this computer "
               "or from an https address.")
        .arg(url.toDisplayString());
}

void TSessiondumpAsyncLoader::startLoading()
{
    if (!isAllowedUrl(m_url)) {
        const QString message = refusedUrlText(m_url);
        // The owner learns of the error as of any failed download: after it has started.
        QTimer::singleShot(0, this, [this, message] { fail(message); });
        return;
    }
    m_pFirstPassProcessor.reset();
    if (!m_pClockService)
        m_pClockService = std::make_shared<::shared::TClockService>();
    m_pNetworkAccessManager = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest request(m_url);
    ::shared::requestVerifiedRedirects(request);
    ::shared::requestUndecodedAnswer(request);
    // The deleter uses deleteLater because the reply can be dropped from inside one of its own
    // signals, as when downloadError calls fail.
    m_pReply = std::shared_ptr<QNetworkReply>(m_pNetworkAccessManager->get(request),
                                              [](QNetworkReply* pReply) { pReply->deleteLater(); });
    // Limits what the reply holds in memory: when ticks fall behind, the download waits for them
    // instead of piling up.
    m_pReply->setReadBufferSize(READ_BUFFER_SIZE);
    ::shared::followAllowedRedirectsOnly(m_pReply.get(),
                                         [this](const QString& reason) { m_endedReplyReason = reason; });
    // Gives the decoder a defined state before the headers arrive; downloadMetaDataChanged starts
    // it again with the answer's Content-Encoding.
    m_decoder.start(QByteArray());
    m_connectionManager.addConnection(connect(m_pReply.get(), &QNetworkReply::metaDataChanged, this,
                                              &TSessiondumpAsyncLoader::downloadMetaDataChanged));
    m_connectionManager.addConnection(
        connect(m_pReply.get(), &QNetworkReply::downloadProgress, this, &TSessiondumpAsyncLoader::downloadProgress));
    // The reply reports its progress at most every so often; new bytes are announced each time.
    m_connectionManager.addConnection(
        connect(m_pReply.get(), &QNetworkReply::readyRead, this, &TSessiondumpAsyncLoader::startChunkTimer));
    m_connectionManager.addConnection(
        connect(m_pReply.get(), &QNetworkReply::finished, this, &TSessiondumpAsyncLoader::downloadFinished));
    m_connectionManager.addConnection(
        connect(m_pReply.get(), &QNetworkReply::errorOccurred, this, &TSessiondumpAsyncLoader::downloadError));

    // A handle of its own on the temporary file, so that reading keeps its position while
    // m_temporaryFile goes on appending.
    m_firstPassFile.setFileName(m_temporaryFile.fileName());
    if (!m_firstPassFile.open(QIODevice::ReadOnly)) {
        fail(QStringLiteral("Sessiondump temporary file could not be read: %1").arg(m_firstPassFile.errorString()));
        return;
    }
    m_pFirstPassDeviceReader = std::make_shared<marok::shared::TIODeviceReader>(QDataStream::LittleEndian,
                                                                                m_firstPassFile);
    m_pFirstPassProcessor = std::make_shared<TSessiondumpFactory>()->createLightweightProcessor(
        m_pFirstPassDeviceReader,
        [this](const TSessiondumpPacketInfo& packet, const TSessiondumpMessageInfo& message,
               const TLightweightSessiondumpMessageProcessor::TMessageRawBytesReaderFunction& readRawBytes) {
            Q_EMIT preprocessingMessageAvailable(packet, message, readRawBytes);
        });
}

void TSessiondumpAsyncLoader::downloadProgress(qint64 BytesReceived, qint64 BytesTotal)
{
    Q_UNUSED(BytesReceived)
    Q_UNUSED(BytesTotal)
    startChunkTimer();
}

void TSessiondumpAsyncLoader::downloadMetaDataChanged()
{
    if (m_failed || !m_pReply)
        return;
    // Local documents have no status.
    const QVariant status = m_pReply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // A status other than HTTP_STATUS_OK ends the loading even where Qt sees no error: a 206 fails
    // here at once, while a 404 only leaves its reason for downloadError.
    if (status.isValid() && status.toInt() != ::shared::HTTP_STATUS_OK) {
        // A redirect is judged where it is followed, or not.
        if (!m_pReply->rawHeader("Location").isEmpty() && status.toInt() >= 300 && status.toInt() < 400)
            return;
        const QString reason = QStringLiteral("The answer of '%1' has the HTTP status %2, not %3")
                                   .arg(m_url.toDisplayString())
                                   .arg(status.toInt())
                                   .arg(::shared::HTTP_STATUS_OK);
        // Qt reports an error status itself, once: the reply must not be aborted before.
        if (status.toInt() >= 400)
            m_endedReplyReason = reason;
        else
            fail(reason);
        return;
    }
    if (!m_decoder.start(m_pReply->rawHeader("Content-Encoding")))
        fail(QStringLiteral("The answer of '%1' cannot be read: %2").arg(m_url.toDisplayString(), m_decoder.error()));
}

void TSessiondumpAsyncLoader::downloadFinished()
{
    // The end of the transfer is not the end of the work: the reply may still hold unread bytes,
    // and the first pass may lag behind. processNextChunk decides when both are done.
    startChunkTimer();
}

void TSessiondumpAsyncLoader::downloadError(QNetworkReply::NetworkError NetworkError)
{
    m_chunkTimer.stop();
    // A reason noted earlier, for a refused redirect or an HTTP error status, explains more than
    // Qt's own text and is preferred.
    const QString message = !m_endedReplyReason.isEmpty() ? m_endedReplyReason
        : m_pReply                                        ? m_pReply->errorString()
                                                          : QString();
    qDebug() << "QNetworkReply::error" << QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(NetworkError)
             << message;
    fail(message);
}

void TSessiondumpAsyncLoader::startChunkTimer()
{
    // An active timer is left alone, so several signals before a tick lead to one tick. After a
    // failure no tick is armed.
    if (!m_failed && !m_chunkTimer.isActive())
        m_chunkTimer.start();
}

// One tick: append a chunk, let the first pass read what is there, then choose how to go on.
// Unread bytes arm another tick, and a first pass that hit its packet limit has armed one itself.
// With nothing left to read but a running transfer, the next readyRead resumes the work.
void TSessiondumpAsyncLoader::processNextChunk()
{
    // A timer slot: a damaged dump ends the loading here, never in the event loop.
    bool caughtUp = false;
    try {
        if (!appendNextChunk())
            return;
        caughtUp = readFirstPass();
    } catch (const std::exception& error) {
        fail(QString::fromUtf8(error.what()));
        return;
    }
    // Slots run by the first pass's signals may have failed the loading in the meantime, which
    // drops the reply.
    if (m_failed || !m_pReply)
        return;
    if (m_pReply->bytesAvailable() > 0 && m_pReply->error() == QNetworkReply::NoError)
        startChunkTimer();
    else if (caughtUp && m_pReply->bytesAvailable() == 0 && m_pReply->isFinished())
        finishDownload();
}

void TSessiondumpAsyncLoader::finishDownload()
{
    // Tested before the dump itself, since cut-off compressed data would otherwise be reported as
    // a damaged header or packet.
    if (!m_decoder.isComplete()) {
        fail(QStringLiteral("The answer of '%1' cannot be read: its compressed data end before their end")
                 .arg(m_url.toDisplayString()));
        return;
    }
    // The end of the data is only the end of the dump after a whole header and a whole packet.
    const QString damage = damageAtTheEnd();
    if (!damage.isEmpty()) {
        fail(damage);
        return;
    }
    dropReply();
    // Set before the signal, so that a slot calling processUntil already sees a complete download
    // and can reach the end of the playback.
    m_downloadFinished = true;
    Q_EMIT finished();
}

// Returns an empty string for a complete dump. The tests follow the order of the data: no bytes,
// an unfinished header, then bytes left over that hasNextPacket did not accept as a packet.
QString TSessiondumpAsyncLoader::damageAtTheEnd() const
{
    const QString name = m_url.toDisplayString();
    if (m_bytesWritten == 0)
        return QStringLiteral("Sessiondump '%1' is empty").arg(name);
    if (!m_metadata.read)
        return QStringLiteral("Sessiondump '%1' ends within its header").arg(name);
    if (m_pFirstPassProcessor && !m_pFirstPassProcessor->isAtEnd())
        return QStringLiteral("Sessiondump '%1' ends within a packet").arg(name);
    return QString();
}

// Returns false only after a failure. Having nothing to append counts as success, because the
// first pass may still have packets to read from earlier chunks.
bool TSessiondumpAsyncLoader::appendNextChunk()
{
    if (!m_pReply || !m_pReply->isOpen() || m_pReply->error() != QNetworkReply::NoError)
        return true;
    const QByteArray chunk = m_pReply->read(CHUNK_SIZE);
    if (chunk.isEmpty())
        return true;
    if (!m_decoder.feed(chunk, [this](const char* pData, int size) { return writePiece(pData, size); })) {
        // writePiece may already have failed the loading with its own reason; the decoder's text
        // is for errors in the data.
        if (!m_failed)
            fail(QStringLiteral("The answer of '%1' cannot be read: %2")
                     .arg(m_url.toDisplayString(), m_decoder.error()));
        return false;
    }
    // The first pass and the playback read through other handles, which cannot see bytes still in
    // this file's write buffer.
    if (!m_temporaryFile.flush()) {
        fail(QStringLiteral("Sessiondump temporary file could not be written: %1").arg(m_temporaryFile.errorString()));
        return false;
    }
    return true;
}

bool TSessiondumpAsyncLoader::writePiece(const char* pData, int size)
{
    // Counts decoded bytes, so the limits hold for the unpacked size, however small the transfer
    // was. The test precedes the write. With an expected size of 1000 and 900 bytes written, a
    // piece of 100 passes and one of 101 fails; reaching MAXIMUM_DOWNLOAD_SIZE exactly already
    // fails.
    m_bytesWritten += size;
    if ((m_expectedFileSize > 0 && m_bytesWritten > m_expectedFileSize) || m_bytesWritten >= MAXIMUM_DOWNLOAD_SIZE) {
        fail(QStringLiteral("Sessiondump '%1' is larger than expected").arg(m_url.toDisplayString()));
        return false;
    }
    if (m_temporaryFile.write(pData, size) != size) {
        fail(QStringLiteral("Sessiondump temporary file could not be written: %1").arg(m_temporaryFile.errorString()));
        return false;
    }
    return true;
}

// Returns true when nothing more can be read for now, and false when packets may remain after this
// tick's limit. finishDownload must wait for true, or unread whole packets would look like damage
// at the end.
bool TSessiondumpAsyncLoader::readFirstPass()
{
    if (!m_pFirstPassProcessor)
        return true;
    if (!m_metadata.read) {
        const TSessiondumpMetadata metadata = m_pFirstPassProcessor->readMetadata();
        // The header is not complete yet. The next tick tries again with more bytes; if none come,
        // damageAtTheEnd reports it.
        if (!metadata.read)
            return true;
        m_metadata = metadata;
        m_pFirstPassProcessor->open();
        // One line, so that the whole header stands in the log's format.
        qDebug().noquote() << QStringLiteral(
                                  "Sessiondump read: WorldName: %1, Timestamp: %2, Header length: %3, Character: %4")
                                  .arg(m_metadata.worldName,
                                       QLocale::system().toString(m_metadata.startTime, QLocale::ShortFormat),
                                       QString::number(m_metadata.headerLength), m_metadata.characterName);
        Q_EMIT sessiondumpMetadataLoaded();
        // A slot of the signal may call startPlayback, whose failure resets the first pass's
        // processor.
        if (m_failed)
            return true;
    }
    int packets = 0;
    while (m_pFirstPassProcessor && m_pFirstPassProcessor->hasNextPacket()) {
        m_pFirstPassProcessor->processPacket();
        // One chunk can hold many small packets, so the tick is cut short here. The timer is armed
        // because no further signal may come once the download has ended.
        if (++packets >= FIRST_PASS_PACKETS_PER_TICK) {
            startChunkTimer();
            return false;
        }
    }
    return true;
}

void TSessiondumpAsyncLoader::startPlayback(const marok::appearances::TAppearanceTypeSets& appearanceTypeSets)
{
    // The chain reads from m_playbackFile and feeds the message queue, so it goes before either is
    // closed or replaced. Calling this again plays the same temporary file from its start.
    m_pPlaybackChain.reset();
    m_playbackFile.close();
    m_playbackFile.setFileName(m_temporaryFile.fileName());
    if (!m_playbackFile.open(QIODevice::ReadOnly)) {
        fail(QStringLiteral("Sessiondump temporary file could not be read: %1").arg(m_playbackFile.errorString()));
        return;
    }
    m_pMessageQueue = std::make_unique<marok::protocol::TProtocolMessageQueue>();
    connect(m_pMessageQueue.get(), &marok::protocol::TProtocolMessageQueue::receivedMessage, this,
            &TSessiondumpAsyncLoader::gameserverMessageAvailable);
    connect(m_pMessageQueue.get(), &marok::protocol::TProtocolMessageQueue::clientMessageReadyToProcess, this,
            &TSessiondumpAsyncLoader::gameclientMessageAvailable);
    m_pPlaybackChain = std::make_unique<TSessiondumpPlaybackChain>(m_playbackFile, *m_pMessageQueue,
                                                                   appearanceTypeSets);
    m_currentPacketTimestamp = 0;
    m_nextPacketTimestamp = 0;
    try {
        // The playback has its own reader and must pass the header itself to get to the first
        // packet, although m_metadata is already filled.
        m_pPlaybackChain->readMetadata();
    } catch (const std::exception& error) {
        fail(QString::fromUtf8(error.what()));
    }
}

void TSessiondumpAsyncLoader::startPlayback()
{
    startPlayback(m_appearanceTypeSets);
}

const TSessiondumpMetadata& TSessiondumpAsyncLoader::getMetadata() const
{
    return m_metadata;
}

// Returns false when the time budget ran out and the caller should call again for the same
// timestamp. True means there is nothing more to do now: the timestamp is reached, no packet is
// available, no playback exists or it has failed.
bool TSessiondumpAsyncLoader::processUntil(const qint64& timestamp, const qint64& budgetMilliseconds)
{
    if (!m_pPlaybackChain)
        return true;
    try {
        return processPlaybackUntil(timestamp, budgetMilliseconds);
    } catch (const std::exception& error) {
        fail(QString::fromUtf8(error.what()));
        return true;
    }
}

bool TSessiondumpAsyncLoader::processPlaybackUntil(qint64 timestamp, qint64 budgetMilliseconds)
{
    const qint64 start = m_pClockService->currentTimestampMilliseconds();
    TSessiondumpProcessor& processor = m_pPlaybackChain->processor();
    while (m_pPlaybackChain && processor.hasNextPacket()) {
        m_nextPacketTimestamp = processor.getNextPacketInfo().timestamp;
        // A packet stamped exactly `timestamp` waits for a later call. With packets at 100, 200
        // and 300 and a timestamp of 200, the one at 100 is processed; then the current time is
        // 100 and the next 200.
        if (m_nextPacketTimestamp >= timestamp)
            return true;
        processor.processPacket();
        m_currentPacketTimestamp = processor.getCurrentPacketInfo().timestamp;
        // Measured after a packet, so a call with a due packet makes progress even with a budget
        // of 0, and a slow packet can overrun the budget.
        if (m_pClockService->currentTimestampMilliseconds() - start > budgetMilliseconds)
            return false;
    }
    if (!m_pPlaybackChain)
        return true;
    // Stands until a later call finds another packet, which can happen while the download is
    // running.
    m_nextPacketTimestamp = NO_NEXT_PACKET;
    // A playback that caught up with a download still running waits for the rest.
    if (m_downloadFinished && processor.isAtEnd())
        Q_EMIT sessiondumpFinished();
    return true;
}

// Returns a reference to the member, so a caller that keeps the reference sees the value change as
// playback moves on; copy it to remember a time.
const qint64& TSessiondumpAsyncLoader::getCurrentPacketTimestamp() const
{
    return m_currentPacketTimestamp;
}

const qint64& TSessiondumpAsyncLoader::getNextPacketTimestamp() const
{
    return m_nextPacketTimestamp;
}

void TSessiondumpAsyncLoader::seekTo(qint64 devicePosition)
{
    if (!m_pPlaybackChain)
        return;
    m_pPlaybackChain->seekTo(devicePosition);
    // No packet has been processed at the new position yet. The next packet's time stays as it was
    // until processUntil looks again.
    m_currentPacketTimestamp = 0;
}

void TSessiondumpAsyncLoader::dropReply()
{
    if (!m_pReply)
        return;
    // deleteLater leaves the reply alive for a while, and its signals must not reach the loader
    // any more.
    m_pReply->disconnect(this);
    m_pReply.reset();
}

void TSessiondumpAsyncLoader::fail(const QString& errorMessage)
{
    if (m_failed)
        return;
    // Set before the teardown, so that a further error raised on the way returns at the top and
    // the first reason is the one reported.
    m_failed = true;
    m_chunkTimer.stop();
    if (m_pReply) {
        // Disconnected before abort, which makes the reply emit errorOccurred and finished.
        m_pReply->disconnect(this);
        // A reply that reported its own error has finished with it; aborting it again from
        // inside its error signal would report a second error.
        if (m_pReply->error() == QNetworkReply::NoError)
            m_pReply->abort();
    }
    dropReply();
    m_pPlaybackChain.reset();
    m_pFirstPassProcessor.reset();
    qWarning().noquote()
        << QStringLiteral("The sessiondump '%1' could not be played: %2").arg(m_url.toDisplayString(), errorMessage);
    // Emitted last, when the reply and both readers are gone, so a slot finds the loader in its
    // final state.
    Q_EMIT sessiondumpLoadingError(errorMessage);
}

}  // namespace marok::sessiondump
