#pragma once

#include "shared/network/jsondocumentuploaderbase.h"

#include <QJsonDocument>
#include <QString>
#include <QUrl>

#include <memory>

namespace marok::tutorial {

// Posts one progress report of the tutorial as {"clientsessionid", "charactername",
// "progress"} to the progress service. The session id is a secret: it is never logged.
class TTutorialProgressUploader : public ::shared::TJsonDocumentUploaderBase
{
    Q_OBJECT

public:
    TTutorialProgressUploader(QUrl url, QString clientSessionId, QString characterName, QObject* pParent,
                              std::unique_ptr<::shared::TJsonDocumentHttpPostSender> pSender);
    ~TTutorialProgressUploader() override;

    virtual void upload(const QString& progress);

public Q_SLOTS:
    void onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD);

Q_SIGNALS:
    void onTutorialProgressError();

private:
    QUrl m_url;
    QString m_clientSessionId;
    QString m_characterName;
};

}  // namespace marok::tutorial
