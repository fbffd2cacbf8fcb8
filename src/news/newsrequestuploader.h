#pragma once

#include "news/newsentry.h"
#include "shared/network/jsondocumentuploaderbase.h"

#include <QJsonDocument>
#include <QUrl>

#include <map>
#include <memory>
#include <tuple>

namespace shared {
class IClockService;
}
namespace marok::shared {
class TMarokFileSystemHelper;
}

namespace marok::news {

class TNewsStorage;

// One page of news asked of the web service; the default query (0, 0) asks for the first page.
struct TNewsQuery
{
    quint32 offset = 0;
    quint32 count = 0;
    bool isReturner = false;
    bool showRewardNews = false;

    bool isAllZero() const { return offset == 0 && count == 0 && !isReturner && !showRewardNews; }
    bool operator<(const TNewsQuery& other) const
    {
        return std::tie(count, offset, isReturner, showRewardNews)
            < std::tie(other.count, other.offset, other.isReturner, other.showRewardNews);
    }
};

QJsonDocument newsQueryToJson(const TNewsQuery& query);

// Asks the web service for news, or serves the first page from the cache file until the next
// daily reset. Each query is sent at most three times until the news change (a new edit date),
// so that a failing page cannot flood the service; the default query is never refused. Every
// entry received is classified read or unread before the storage and the dialog get it.
class TNewsRequestUploader : public ::shared::TJsonDocumentUploaderBase
{
    Q_OBJECT

public:
    static constexpr unsigned MAXIMUM_SENDS_PER_QUERY = 3;

    TNewsRequestUploader(std::unique_ptr<::shared::TJsonDocumentHttpPostSender> pSender, const QUrl& url,
                         std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper,
                         std::shared_ptr<::shared::IClockService> pClock, std::shared_ptr<TNewsStorage> pStorage);
    ~TNewsRequestUploader() override;

    virtual void requestNews(const TNewsQuery& query);

Q_SIGNALS:
    void receivedNewsEntries(std::shared_ptr<marok::news::TNewsData> pNewsData);
    void newsQueryFailed(QString ErrorMessage);

public Q_SLOTS:
    void onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD);

private:
    void classifyReadEntries(const TNewsData& data) const;

    std::shared_ptr<marok::shared::TMarokFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<::shared::IClockService> m_pClock;
    QUrl m_url;
    std::shared_ptr<TNewsStorage> m_pStorage;
    std::map<TNewsQuery, unsigned> m_sendCounts;
};

// Tells the web service which entry the player opened; the reply is not read.
class TNewsViewsUploader : public ::shared::TJsonDocumentUploaderBase
{
    Q_OBJECT

public:
    TNewsViewsUploader(std::unique_ptr<::shared::TJsonDocumentHttpPostSender> pSender, const QUrl& url);
    ~TNewsViewsUploader() override;

    virtual void uploadNewsViewed(TNewsEntryID id);

private:
    QUrl m_url;
};

}  // namespace marok::news
