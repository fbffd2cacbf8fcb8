#include "tutorial/tutorialprogressuploader.h"

#include "shared/network/jsondocumenthttppostsender.h"

#include <QJsonObject>
#include <QLoggingCategory>

#include <utility>

namespace marok::tutorial {

namespace {

Q_LOGGING_CATEGORY(lcTutorialProgress, "marok.tutorial.progress")

}  // namespace

TTutorialProgressUploader::TTutorialProgressUploader(QUrl url, QString clientSessionId, QString characterName,
                                                     QObject* pParent,
                                                     std::unique_ptr<::shared::TJsonDocumentHttpPostSender> pSender)
    : TJsonDocumentUploaderBase(pParent, std::move(pSender))
    , m_url(std::move(url))
    , m_clientSessionId(std::move(clientSessionId))
    , m_characterName(std::move(characterName))
{
    connect(this, &TJsonDocumentUploaderBase::finished, this, &TTutorialProgressUploader::onFinished);
}

TTutorialProgressUploader::~TTutorialProgressUploader() = default;

void TTutorialProgressUploader::upload(const QString& progress)
{
    QJsonObject report;
    report.insert(QStringLiteral("clientsessionid"), m_clientSessionId);
    report.insert(QStringLiteral("charactername"), m_characterName);
    report.insert(QStringLiteral("progress"), progress);
    TJsonDocumentUploaderBase::upload(m_url, QJsonDocument(report));
}

void TTutorialProgressUploader::onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD)
{
    Q_UNUSED(ReplyFromServerJD)
    if (UploadSuccessful)
        return;
    qCWarning(lcTutorialProgress) << "Tutorial progress could not be reported to" << m_url.host() << "error code"
                                  << getLastErrorCode();
    Q_EMIT onTutorialProgressError();
}

}  // namespace marok::tutorial
