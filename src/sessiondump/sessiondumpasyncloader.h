#pragma once

#include "appearances/appearancetypesets.h"
#include "protobuf/protocolmessagepointers.h"
#include "sessiondump/lightweightsessiondumpmessageprocessor.h"
#include "sessiondump/sessiondumprecords.h"
#include "shared/clock/clockservice.h"
#include "shared/connections/qtconnectionmanager.h"
#include "shared/network/answerdecoder.h"

#include <QFile>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>

#include <limits>
#include <memory>

class QNetworkAccessManager;

namespace marok::protocol {
class TProtocolMessageQueue;
}
namespace marok::shared {
class TIODeviceReader;
}

namespace marok::sessiondump {

class TSessiondumpPlaybackChain;
class TSessiondumpProcessor;

// Fetches one session dump into a temporary file, chunk by chunk on a zero-delay timer, and
// runs two passes over the growing file: a first pass that only reports where every message
// lies (preprocessingMessageAvailable), and, once asked, the playback pass that decodes
// messages into gameserverMessageAvailable up to a time stamp within a time budget.
//
// Only https, loopback http, qrc: and file: URLs are fetched, and a redirect is followed only to
// an https or loopback http address; an answer of another status than 200 is no dump. Qt holds
// at most READ_BUFFER_SIZE bytes of the answer at a time, and a compressed answer is inflated
// piece by piece into the file, so that no answer, endless or compressed, fills the memory; the
// file holds at most MAXIMUM_DOWNLOAD_SIZE bytes (or the expected size). Format errors of the dump end
// the loading and the playback: they come out once as sessiondumpLoadingError, never as
// exceptions. So does data that ends before a whole header or within a packet.
class TSessiondumpAsyncLoader : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 CHUNK_SIZE = 1048576;
    static constexpr int FIRST_PASS_PACKETS_PER_TICK = 1001;
    static constexpr qint64 MAXIMUM_DOWNLOAD_SIZE = qint64(4) * 1024 * 1024 * 1024;
    static constexpr qint64 READ_BUFFER_SIZE = 4 * CHUNK_SIZE;
    static constexpr qint64 NO_NEXT_PACKET = std::numeric_limits<qint64>::max();

    explicit TSessiondumpAsyncLoader(QUrl Url, marok::appearances::TAppearanceTypeSets AppearanceTypeSets = {},
                                     QObject* pParent = nullptr);
    ~TSessiondumpAsyncLoader() override;

    const QUrl& getUrl() const { return m_url; }
    // The clock that measures the playback budget; a real clock unless set before loading.
    void setClockService(std::shared_ptr<::shared::IClockService> pClockService);
    // A download above this size fails; 0 means only the general limit holds.
    void setExpectedFileSize(qint64 fileSize) { m_expectedFileSize = fileSize; }
    bool isDownloadFinished() const { return m_downloadFinished; }
    bool hasFailed() const { return m_failed; }

    // Whether the loader fetches this URL at all.
    static bool isAllowedUrl(const QUrl& url);
    // Why a URL that is not allowed is refused, in words for the one who gave it.
    static QString refusedUrlText(const QUrl& url);

    virtual void startLoading();
    virtual void startPlayback(const marok::appearances::TAppearanceTypeSets& appearanceTypeSets);
    virtual void startPlayback();
    virtual const TSessiondumpMetadata& getMetadata() const;
    // Plays every packet stamped before `timestamp`; false when the budget ran out first.
    virtual bool processUntil(const qint64& timestamp, const qint64& budgetMilliseconds);
    virtual const qint64& getCurrentPacketTimestamp() const;
    virtual const qint64& getNextPacketTimestamp() const;
    // The position must be the start of a packet.
    virtual void seekTo(qint64 devicePosition);

Q_SIGNALS:
    void finished();
    void sessiondumpFinished();
    void sessiondumpLoadingError(QString ErrorMessage);
    void sessiondumpMetadataLoaded();
    void preprocessingMessageAvailable(
        marok::sessiondump::TSessiondumpPacketInfo PacketInfo, marok::sessiondump::TSessiondumpMessageInfo MessageInfo,
        marok::sessiondump::TLightweightSessiondumpMessageProcessor::TMessageRawBytesReaderFunction
            RawMessageBytesReaderFunction);
    void gameserverMessageAvailable(marok::protobuf::TGameserverMessagePointer pGameserverMessage);
    void gameclientMessageAvailable(marok::protobuf::TGameclientMessagePointer pGameclientMessage);

private Q_SLOTS:
    void downloadProgress(qint64 BytesReceived, qint64 BytesTotal);
    void downloadMetaDataChanged();
    void downloadFinished();
    void downloadError(QNetworkReply::NetworkError NetworkError);
    void processNextChunk();

private:
    void startChunkTimer();
    bool appendNextChunk();
    // Writes one piece of the dump to the file; false (after the failure) when it may not.
    bool writePiece(const char* pData, int size);
    // False while packets that have arrived wait for the next tick.
    bool readFirstPass();
    void finishDownload();
    // Why the data cannot end where it ends (nothing, a cut header or packet); empty when it can.
    QString damageAtTheEnd() const;
    bool processPlaybackUntil(qint64 timestamp, qint64 budgetMilliseconds);
    void dropReply();
    // Stops everything and reports the error, once.
    void fail(const QString& errorMessage);

    QUrl m_url;
    marok::appearances::TAppearanceTypeSets m_appearanceTypeSets;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::unique_ptr<QNetworkAccessManager> m_pNetworkAccessManager;
    std::shared_ptr<QNetworkReply> m_pReply;
    ::shared::TAnswerDecoder m_decoder;
    // Why the reply was ended before its error came, if the loader ended it.
    QString m_endedReplyReason;
    QTemporaryFile m_temporaryFile;
    QFile m_firstPassFile;
    std::shared_ptr<marok::shared::TIODeviceReader> m_pFirstPassDeviceReader;
    std::shared_ptr<TSessiondumpProcessor> m_pFirstPassProcessor;
    QFile m_playbackFile;
    std::unique_ptr<marok::protocol::TProtocolMessageQueue> m_pMessageQueue;
    std::unique_ptr<TSessiondumpPlaybackChain> m_pPlaybackChain;
    QTimer m_chunkTimer;
    TSessiondumpMetadata m_metadata;
    qint64 m_currentPacketTimestamp = 0;
    qint64 m_nextPacketTimestamp = 0;
    qint64 m_bytesWritten = 0;
    qint64 m_expectedFileSize = 0;
    bool m_downloadFinished = false;
    bool m_failed = false;
    ::shared::TQtConnectionManager m_connectionManager;
};

}  // namespace marok::sessiondump
