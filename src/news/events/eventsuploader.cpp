#include "news/events/eventsuploader.h"

#include "shared/clock/clockservice.h"
#include "shared/json/lastupdatestamp.h"
#include "shared/product/marokfilesystemhelper.h"

#include <QJsonObject>
#include <QLoggingCategory>

#include <stdexcept>

namespace marok::news {

namespace {

Q_LOGGING_CATEGORY(LOG_EVENTS, "marok.news.events")

}  // namespace

TEventsUploader::TEventsUploader(std::unique_ptr<::shared::TJsonDocumentHttpPostSender> pSender, const QUrl& url,
                                 std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper,
                                 std::shared_ptr<::shared::IClockService> pClock)
    : TJsonDocumentUploaderBase(nullptr, std::move(pSender))
    , m_url(url)
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_pClock(std::move(pClock))
{
    qRegisterMetaType<TEventList>();
    connect(this, &TJsonDocumentUploaderBase::finished, this, &TEventsUploader::onFinished);
}

TEventsUploader::~TEventsUploader() = default;

void TEventsUploader::sendEventScheduleRequest()
{
    upload(m_url, QJsonDocument(QJsonObject{{QStringLiteral("type"), QStringLiteral("eventschedule")}}));
}

void TEventsUploader::requestUpdate()
{
    QJsonDocument cache;
    try {
        cache = m_pFileSystemHelper->readEventSchedule();
    } catch (const std::exception& error) {
        // A cache that cannot be read counts as stale.
        qCWarning(LOG_EVENTS) << "Ignoring the event schedule cache:" << error.what();
    }
    if (::shared::needsUpdateAfterDailyReset(cache, m_pClock->currentDateTime())) {
        sendEventScheduleRequest();
        return;
    }
    m_lastEventList = parseEventSchedule(cache);
    Q_EMIT updated(m_lastEventList);
}

void TEventsUploader::onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD)
{
    if (UploadSuccessful) {
        m_lastEventList = parseEventSchedule(ReplyFromServerJD);
        ::shared::setLastUpdateTimestamp(ReplyFromServerJD, m_pClock->currentDateTime());
        try {
            m_pFileSystemHelper->writeEventSchedule(ReplyFromServerJD);
        } catch (const std::exception& error) {
            // The old cache stays stale, so the next request asks again.
            qCWarning(LOG_EVENTS) << "Could not write the event schedule cache:" << error.what();
        }
    } else if (!lastFailureWasRefusedAddress()) {
        qCWarning(LOG_EVENTS) << "The event schedule request failed:" << getLastErrorText();
    }
    Q_EMIT updated(m_lastEventList);
}

}  // namespace marok::news
