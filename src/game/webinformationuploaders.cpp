/*
 * Fetches start-screen information through a fixed sequence in the base class, with the subclasses
 * supplying the request type, cache file, freshness rule and record. requestUpdate answers from a
 * fresh cache or posts a request, whose result arrives later in onFinished. Both paths fill the
 * same record through readRecord and end in emitReceived, so listeners take the data from the
 * uploader after its signal. A usable reply is stamped and written to the cache, where the next
 * requestUpdate finds it.
 */
#include "game/webinformationuploaders.h"

#include "shared/clock/clockservice.h"
#include "shared/product/marokfilesystemhelper.h"

#include <QJsonObject>
#include <QLoggingCategory>

#include <stdexcept>

namespace marok::game {

namespace {

Q_LOGGING_CATEGORY(LOG_WEB_INFORMATION, "marok.game.webinformation")

}  // namespace

TWebInformationRequestUploaderBase::TWebInformationRequestUploaderBase(
    const QUrl& requestUrl, std::unique_ptr<::shared::TJsonDocumentHttpPostSender> pSender,
    std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper,
    std::shared_ptr<::shared::IClockService> pClock)
    : TJsonDocumentUploaderBase(nullptr, std::move(pSender))
    , m_requestUrl(requestUrl)
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_pClock(std::move(pClock))
{
    // Only the connection is made here: the virtual methods belong to subclasses that are not yet
    // constructed at this point.
    connect(this, &TJsonDocumentUploaderBase::finished, this, &TWebInformationRequestUploaderBase::onFinished);
}

TWebInformationRequestUploaderBase::~TWebInformationRequestUploaderBase() = default;

// With a fresh cache the received signal is emitted before this returns, so listeners must be
// connected before the call. Otherwise it comes once the upload has finished.
void TWebInformationRequestUploaderBase::requestUpdate()
{
    QJsonDocument cache;
    try {
        cache = readCache();
    } catch (const std::exception& error) {
        // A damaged cache counts as empty, so the server is asked again.
        qCWarning(LOG_WEB_INFORMATION) << "Ignoring the cache for" << requestType() << ":" << error.what();
    }
    const QDateTime now = m_pClock->currentDateTime();
    // The order matters: a stale cache is rejected before readRecord, so it cannot overwrite the
    // figures in memory. A fresh cache without a usable record still leads to a request.
    if (!isCacheFresh(cache, now) || !readRecord(cache)) {
        upload(m_requestUrl, QJsonDocument(QJsonObject{{QStringLiteral("type"), requestType()}}));
        return;
    }
    emitReceived();
}

// Handles three outcomes: a failed request marks the record outdated, a reply without usable data
// is only logged, and a good reply is cached. Listeners are told in all three cases.
void TWebInformationRequestUploaderBase::onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD)
{
    if (!UploadSuccessful) {
        if (!lastFailureWasRefusedAddress())
            qCWarning(LOG_WEB_INFORMATION) << "The" << requestType() << "request failed:" << getLastErrorText();
        recordOutdated();
    } else if (!readRecord(ReplyFromServerJD)) {
        qCWarning(LOG_WEB_INFORMATION) << "The" << requestType() << "reply held nothing to show";
    } else {
        // The cache is built from the record and not from the raw reply. If a reply names only the
        // boss, the creature known before is written along with it.
        QJsonDocument cache = recordDocument();
        // isCacheFresh judges the document by this stamp on the next request, so it has to be set
        // before writing.
        setLastUpdateTimestamp(cache, m_pClock->currentDateTime());
        try {
            writeCache(cache);
        } catch (const std::exception& error) {
            // Without a cache the next request asks the server again.
            qCWarning(LOG_WEB_INFORMATION) << "Could not write the cache for" << requestType() << ":" << error.what();
        }
    }
    emitReceived();
}

QString TBoostedCreatureRequestUploader::requestType() const
{
    return QStringLiteral("boostedcreature");
}

bool TBoostedCreatureRequestUploader::isCacheFresh(const QJsonDocument& cache, const QDateTime& now) const
{
    return !needsUpdateAfterDailyReset(cache, now);
}

// A std::exception thrown while reading is caught in requestUpdate, which then goes on with an
// empty cache.
QJsonDocument TBoostedCreatureRequestUploader::readCache() const
{
    return fileSystemHelper().readBoostedCreature();
}

void TBoostedCreatureRequestUploader::writeCache(const QJsonDocument& document) const
{
    fileSystemHelper().writeBoostedCreature(document);
}

bool TBoostedCreatureRequestUploader::readRecord(const QJsonDocument& document)
{
    // A reply that lacks a race keeps the one shown before.
    readBoostedCreatureInformation(document, m_information);
    return true;
}

QJsonDocument TBoostedCreatureRequestUploader::recordDocument() const
{
    return toJsonDocument(m_information);
}

void TBoostedCreatureRequestUploader::emitReceived()
{
    Q_EMIT boostedCreatureReceived();
}

TLiveInformationRequestUploader::TLiveInformationRequestUploader(
    const QUrl& requestUrl, std::unique_ptr<::shared::TJsonDocumentHttpPostSender> pSender,
    std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper,
    std::shared_ptr<::shared::IClockService> pClock)
    : TWebInformationRequestUploaderBase(requestUrl, std::move(pSender), std::move(pFileSystemHelper),
                                         std::move(pClock))
{
    // Each timeout takes the normal route through the cache, so a tick does not necessarily post a
    // request.
    connect(&m_timer, &QTimer::timeout, this, &TLiveInformationRequestUploader::requestUpdate);
}

QString TLiveInformationRequestUploader::requestType() const
{
    return QStringLiteral("cacheinfo");
}

// With a stamp of 12:00, a request at 12:09 is answered from the cache and one at 12:11 asks the
// server.
bool TLiveInformationRequestUploader::isCacheFresh(const QJsonDocument& cache, const QDateTime& now) const
{
    return isStampedWithin(cache, now, CACHE_LIFETIME_SECONDS);
}

QJsonDocument TLiveInformationRequestUploader::readCache() const
{
    return fileSystemHelper().readOnlineNumbers();
}

void TLiveInformationRequestUploader::writeCache(const QJsonDocument& document) const
{
    fileSystemHelper().writeOnlineNumbers(document);
}

// One figure is enough: a document with only playersonline makes the information known, while the
// other four fields keep their earlier values or UNKNOWN_FIGURE.
bool TLiveInformationRequestUploader::readRecord(const QJsonDocument& document)
{
    // An answer without a single figure says no more than a failed one.
    m_informationKnown = readLiveInformation(document, m_information) > 0;
    return m_informationKnown;
}

// Only the flag changes; the old figures stay in the record, so callers must ask
// isInformationKnown before showing them.
void TLiveInformationRequestUploader::recordOutdated()
{
    m_informationKnown = false;
}

QJsonDocument TLiveInformationRequestUploader::recordDocument() const
{
    return toJsonDocument(m_information);
}

// Also emitted after a failure, so the signal alone does not mean that there are figures.
void TLiveInformationRequestUploader::emitReceived()
{
    Q_EMIT newLiveInformationReceived();
}

}  // namespace marok::game
