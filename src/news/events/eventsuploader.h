#pragma once

#include "news/events/eventinformation.h"
#include "shared/network/jsondocumentuploaderbase.h"

#include <QUrl>

#include <memory>

namespace shared {
class IClockService;
}
namespace marok::shared {
class TMarokFileSystemHelper;
}

namespace marok::news {

// Fetches the event schedule from the client web service and keeps it in "eventschedule.json"
// until the next daily server save; every answer, a failed one too, publishes the last list.
class TEventsUploader : public ::shared::TJsonDocumentUploaderBase
{
    Q_OBJECT

public:
    TEventsUploader(std::unique_ptr<::shared::TJsonDocumentHttpPostSender> pSender, const QUrl& url,
                    std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper,
                    std::shared_ptr<::shared::IClockService> pClock);
    ~TEventsUploader() override;

    const TEventList& lastEventList() const { return m_lastEventList; }

    virtual void sendEventScheduleRequest();

Q_SIGNALS:
    void updated(marok::news::TEventList EventList);

public Q_SLOTS:
    // From the cache while it is fresh, else from the web service.
    void requestUpdate();
    void onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD);

private:
    QUrl m_url;
    std::shared_ptr<marok::shared::TMarokFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<::shared::IClockService> m_pClock;
    TEventList m_lastEventList;
};

}  // namespace marok::news
