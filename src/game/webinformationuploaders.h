#pragma once

#include "game/webinformation.h"
#include "shared/network/jsondocumentuploaderbase.h"

#include <QTimer>
#include <QUrl>

#include <memory>

namespace shared {
class IClockService;
}
namespace marok::shared {
class TMarokFileSystemHelper;
}

namespace marok::game {

// Asks the client web service for one cached piece of start-screen information: answers from
// the cache file while it is fresh, otherwise posts the request and caches the reply.
class TWebInformationRequestUploaderBase : public ::shared::TJsonDocumentUploaderBase
{
    Q_OBJECT

public:
    TWebInformationRequestUploaderBase(const QUrl& requestUrl,
                                       std::unique_ptr<::shared::TJsonDocumentHttpPostSender> pSender,
                                       std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper,
                                       std::shared_ptr<::shared::IClockService> pClock);
    ~TWebInformationRequestUploaderBase() override;

public Q_SLOTS:
    void requestUpdate();
    void onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD);

protected:
    marok::shared::TMarokFileSystemHelper& fileSystemHelper() const { return *m_pFileSystemHelper; }

private:
    virtual QString requestType() const = 0;
    virtual bool isCacheFresh(const QJsonDocument& cache, const QDateTime& now) const = 0;
    virtual QJsonDocument readCache() const = 0;
    virtual void writeCache(const QJsonDocument& document) const = 0;
    // Reads the record from a reply or the cache; false when the document leaves nothing true to
    // show, so that it is neither cached nor answered from.
    virtual bool readRecord(const QJsonDocument& document) = 0;
    // A request failed: what the record holds may no longer be true.
    virtual void recordOutdated() { }
    virtual QJsonDocument recordDocument() const = 0;
    virtual void emitReceived() = 0;

    QUrl m_requestUrl;
    std::shared_ptr<marok::shared::TMarokFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<::shared::IClockService> m_pClock;
};

// The boosted creature and boss; refreshed after the daily reset.
class TBoostedCreatureRequestUploader : public TWebInformationRequestUploaderBase
{
    Q_OBJECT

public:
    using TWebInformationRequestUploaderBase::TWebInformationRequestUploaderBase;

    const TBoostedCreatureInformation& getInformation() const { return m_information; }

Q_SIGNALS:
    void boostedCreatureReceived();

private:
    QString requestType() const override;
    bool isCacheFresh(const QJsonDocument& cache, const QDateTime& now) const override;
    QJsonDocument readCache() const override;
    void writeCache(const QJsonDocument& document) const override;
    bool readRecord(const QJsonDocument& document) override;
    QJsonDocument recordDocument() const override;
    void emitReceived() override;

    TBoostedCreatureInformation m_information;
};

// The live numbers; a cache at most 600 seconds old is used. The figures are known once a
// reply or the cache gave them, and unknown again after a failed refresh: until then the
// record's zeros are nobody's statement.
class TLiveInformationRequestUploader : public TWebInformationRequestUploaderBase
{
    Q_OBJECT

public:
    static constexpr qint64 CACHE_LIFETIME_SECONDS = 600;

    TLiveInformationRequestUploader(const QUrl& requestUrl,
                                    std::unique_ptr<::shared::TJsonDocumentHttpPostSender> pSender,
                                    std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper,
                                    std::shared_ptr<::shared::IClockService> pClock);

    const TLiveInformation& getInformation() const { return m_information; }
    bool isInformationKnown() const { return m_informationKnown; }
    // The owner sets its interval and starts it.
    QTimer& getTimer() { return m_timer; }

Q_SIGNALS:
    void newLiveInformationReceived();

private:
    QString requestType() const override;
    bool isCacheFresh(const QJsonDocument& cache, const QDateTime& now) const override;
    QJsonDocument readCache() const override;
    void writeCache(const QJsonDocument& document) const override;
    bool readRecord(const QJsonDocument& document) override;
    void recordOutdated() override;
    QJsonDocument recordDocument() const override;
    void emitReceived() override;

    TLiveInformation m_information;
    bool m_informationKnown = false;
    QTimer m_timer;
};

}  // namespace marok::game
