/*
 * Fetches pages of news as JSON and reports viewed entries to the web service. A request ends in
 * an upload or, for the first page, possibly in the cache file; both ways lead to onFinished,
 * which parses the document, classifies its entries against the storage and emits them. The
 * storage is read before that signal and saved after it, since a receiver that merges the data
 * changes what the classification compares with.
 */
#include "news/newsrequestuploader.h"

#include "news/newsstorage.h"
#include "shared/clock/clockservice.h"
#include "shared/json/lastupdatestamp.h"
#include "shared/product/marokfilesystemhelper.h"

#include <QJsonObject>
#include <QtDebug>

namespace marok::news {

QJsonDocument newsQueryToJson(const TNewsQuery& query)
{
    // QJsonValue has no constructor for unsigned integers; qint64 holds every quint32 value
    // exactly.
    return QJsonDocument(QJsonObject{{QStringLiteral("type"), QStringLiteral("news")},
                                     {QStringLiteral("offset"), qint64(query.offset)},
                                     {QStringLiteral("count"), qint64(query.count)},
                                     {QStringLiteral("isreturner"), query.isReturner},
                                     {QStringLiteral("showrewardnews"), query.showRewardNews}});
}

TNewsRequestUploader::TNewsRequestUploader(std::unique_ptr<::shared::TJsonDocumentHttpPostSender> pSender,
                                           const QUrl& url,
                                           std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper,
                                           std::shared_ptr<::shared::IClockService> pClock,
                                           std::shared_ptr<TNewsStorage> pStorage)
    : TJsonDocumentUploaderBase(nullptr, std::move(pSender))
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_pClock(std::move(pClock))
    , m_url(url)
    , m_pStorage(std::move(pStorage))
{
    qRegisterMetaType<std::shared_ptr<TNewsData>>();
    connect(this, &TJsonDocumentUploaderBase::finished, this, &TNewsRequestUploader::onFinished);
}

TNewsRequestUploader::~TNewsRequestUploader() = default;

void TNewsRequestUploader::requestNews(const TNewsQuery& query)
{
    // An unseen query starts at 0, and the flags are part of the key. For offset 10 and count 5
    // the first three requests find 0, 1 and 2 and go out; the fourth finds 3 and is refused. A
    // request served from the cache counts too.
    unsigned& sends = m_sendCounts[query];
    if (sends >= MAXIMUM_SENDS_PER_QUERY && !query.isAllZero()) {
        qWarning().noquote() << QStringLiteral("Didn't send news query with params (%1, %2) (URL:%3) due to too many "
                                               "retries.")
                                    .arg(query.offset)
                                    .arg(query.count)
                                    .arg(m_url.toDisplayString());
        return;
    }
    ++sends;
    if (query.offset == 0 && query.count == 0 && m_pFileSystemHelper) {
        const QJsonDocument cache = m_pFileSystemHelper->readCompendium();
        if (!::shared::needsUpdateAfterDailyReset(cache, m_pClock->currentDateTime())) {
            // Runs at once and may clear m_sendCounts, which leaves the reference sends dangling,
            // so it must not be used after this call.
            onFinished(true, cache);
            return;
        }
    }
    upload(m_url, newsQueryToJson(query));
}

void TNewsRequestUploader::classifyReadEntries(const TNewsData& data) const
{
    const TNewsEntryID newestReadId = m_pStorage ? m_pStorage->getIdOfNewestReadEntry() : 0;
    for (const auto& pEntry : data.entries) {
        bool isRead = false;
        if (pEntry->getId() <= newestReadId) {
            // An entry edited since it was stored is new again.
            const auto& publishDates = m_pStorage->getPublishDates();
            // With a newest read id of 40, entry 38 is read if its stored publication time equals
            // the new one, and unread if the time differs or none is stored. Entry 41 doesn't get
            // here and stays unread.
            const auto found = publishDates.find(pEntry->getId());
            isRead = found != publishDates.end() && found->second == pEntry->getDisplayFrom();
        }
        pEntry->setRead(isRead);
    }
}

void TNewsRequestUploader::onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD)
{
    if (!UploadSuccessful) {
        Q_EMIT newsQueryFailed(getLastErrorText());
        return;
    }
    const auto pData = parseNewsData(ReplyFromServerJD);
    // The time of arrival replaces whatever the document carried, also for one served from the
    // cache.
    pData->lastUpdateTimestamp = m_pClock->currentDateTime().toSecsSinceEpoch();
    classifyReadEntries(*pData);
    // The news changed: every query may be sent again.
    if (m_pStorage && m_pStorage->getMaxEditDate() != pData->maxEditDate)
        m_sendCounts.clear();
    // Has to follow the edit date comparison: mergeServerNewsData stores the new date, after which
    // both would be equal and the send counts would stay.
    Q_EMIT receivedNewsEntries(pData);
    if (m_pStorage)
        m_pStorage->saveToDisk();
}

TNewsViewsUploader::TNewsViewsUploader(std::unique_ptr<::shared::TJsonDocumentHttpPostSender> pSender, const QUrl& url)
    : TJsonDocumentUploaderBase(nullptr, std::move(pSender))
    , m_url(url)
{
}

TNewsViewsUploader::~TNewsViewsUploader() = default;

void TNewsViewsUploader::uploadNewsViewed(TNewsEntryID id)
{
    upload(m_url,
           QJsonDocument(QJsonObject{{QStringLiteral("type"), QStringLiteral("newsviewed")},
                                     {QStringLiteral("viewedid"), qint64(id)}}));
}

}  // namespace marok::news
