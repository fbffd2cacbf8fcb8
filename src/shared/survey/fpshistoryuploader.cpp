/*
 * Turns an FPS history into a JSON document and passes it to the base class for posting. The
 * converter is a separate shared object with a virtual convert, so the document's form can be
 * replaced without touching the upload.
 */
#include "shared/survey/fpshistoryuploader.h"

#include "shared/survey/fpshistory.h"
#include "shared/survey/machineidentity.h"

#include <QJsonArray>
#include <QJsonObject>

namespace systemsurvey {

namespace {

constexpr int FPS_HISTORY_DATA_TYPE = 1;
// Milliseconds follow a comma, and the hours run from 0 to 23, as in 14:05:09,042.
const QString TIMESTAMP_FORMAT = QStringLiteral("yyyy-MM-dd hh:mm:ss,zzz");

// Rounded half up, as the receiver expects whole frame rates.
int roundedFPS(double fps)
{
    // The cast cuts off the fraction, so 59.5 becomes 60 and 59.4 becomes 59. This rounds
    // correctly for rates of 0 and above only.
    return int(fps + 0.5);
}

}  // namespace

TFPSHistoryToJsonConverter::~TFPSHistoryToJsonConverter() = default;

QJsonDocument TFPSHistoryToJsonConverter::convert(const TFPSHistory& history, int renderer) const
{
    QJsonArray samples;
    for (const TFPSSample& sample : history.samples())
        samples.append(
            QJsonObject{{QStringLiteral("maxFPS"), roundedFPS(sample.maximumFPS)},
                        {QStringLiteral("minFPS"), roundedFPS(sample.minimumFPS)},
                        {QStringLiteral("averageFPS"), roundedFPS(sample.averageFPS)},
                        {QStringLiteral("timeStamp"), sample.timestamp.toLocalTime().toString(TIMESTAMP_FORMAT)}});
    return QJsonDocument(QJsonObject{{QStringLiteral("dataType"), FPS_HISTORY_DATA_TYPE},
                                     {QStringLiteral("clientID"), ::shared::machineIdentifier()},
                                     {QStringLiteral("FPSHistory"), samples},
                                     {QStringLiteral("renderer"), renderer}});
}

TFPSHistoryUploader::TFPSHistoryUploader(QUrl target, std::shared_ptr<TFPSHistoryToJsonConverter> pConverter,
                                         std::unique_ptr<::shared::TJsonDocumentHttpPostSender> pSender,
                                         QObject* pParent)
    : TJsonDocumentUploaderBase(pParent, std::move(pSender))
    , m_target(std::move(target))
    , m_pConverter(std::move(pConverter))
{
}

TFPSHistoryUploader::~TFPSHistoryUploader() = default;

void TFPSHistoryUploader::uploadHistory(const TFPSHistory& history, int renderer)
{
    // The document is built in full before upload is called and holds its own copy of the figures,
    // so the caller may clear the history once this returns.
    upload(m_target, m_pConverter->convert(history, renderer));
}

}  // namespace systemsurvey
