#pragma once

#include "shared/network/jsondocumentuploaderbase.h"

#include <QJsonDocument>
#include <QUrl>

#include <memory>

namespace systemsurvey {

class TFPSHistory;

// The upload document of an FPS history: "dataType" 1, "clientID", "FPSHistory" with one
// object per sample (rounded figures, local time) and "renderer".
class TFPSHistoryToJsonConverter
{
public:
    virtual ~TFPSHistoryToJsonConverter();

    virtual QJsonDocument convert(const TFPSHistory& history, int renderer) const;
};

// Posts FPS histories to one address.
class TFPSHistoryUploader : public ::shared::TJsonDocumentUploaderBase
{
    Q_OBJECT

public:
    TFPSHistoryUploader(QUrl target, std::shared_ptr<TFPSHistoryToJsonConverter> pConverter,
                        std::unique_ptr<::shared::TJsonDocumentHttpPostSender> pSender, QObject* pParent = nullptr);
    ~TFPSHistoryUploader() override;

    virtual void uploadHistory(const TFPSHistory& history, int renderer);

    QUrl getTarget() const { return m_target; }

private:
    QUrl m_target;
    std::shared_ptr<TFPSHistoryToJsonConverter> m_pConverter;
};

}  // namespace systemsurvey
