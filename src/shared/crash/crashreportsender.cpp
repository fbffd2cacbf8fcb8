#include "shared/crash/crashreportsender.h"

#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace shared {

namespace {

QByteArray readFileOrNothing(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray percentEncodedFileName(const QString& path)
{
    return QUrl::toPercentEncoding(QFileInfo(path).fileName());
}

QHttpPart filePart(const QByteArray& name, const QString& path, const QByteArray& bytes)
{
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/octet-stream"));
    part.setRawHeader("Content-Disposition",
                      "form-data; name=\"" + name + "\"; filename=\"" + percentEncodedFileName(path) + '"');
    part.setBody(bytes);
    return part;
}

}  // namespace

TCrashReportSender::TCrashReportSender(QString dumpFilePath, QString sessionFilePath,
                                       std::shared_ptr<TCrashReportData> pReportData, QObject* pParent)
    : QObject(pParent)
    , m_dumpFilePath(std::move(dumpFilePath))
    , m_sessionFilePath(std::move(sessionFilePath))
    , m_pReportData(pReportData ? std::move(pReportData) : std::make_shared<TCrashReportData>())
{
    connect(&m_networkAccessManager, &QNetworkAccessManager::finished, this,
            &TCrashReportSender::onCrashReportSendingFinished);
}

TCrashReportSender::~TCrashReportSender() = default;

std::unique_ptr<QHttpMultiPart> TCrashReportSender::createMultiPart(const QByteArray& dumpBytes,
                                                                    const QByteArray& sessionBytes,
                                                                    bool fullReport) const
{
    auto pMultiPart = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
    if (fullReport) {
        pMultiPart->append(filePart("minidump", m_dumpFilePath, dumpBytes));
        if (!sessionBytes.isEmpty())
            pMultiPart->append(filePart("sessiondump", m_sessionFilePath, sessionBytes));
    }
    const TCrashReportData::TFields& fields = m_pReportData->fields();
    for (auto it = fields.constBegin(); it != fields.constEnd(); ++it) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/plain; charset=utf-8"));
        part.setRawHeader("Content-Disposition", "form-data; name=\"" + QUrl::toPercentEncoding(it.key()) + '"');
        part.setBody(it.value().toUtf8());
        pMultiPart->append(part);
    }
    return pMultiPart;
}

bool TCrashReportSender::isAllowedUploadUrl(const QUrl& url)
{
    return isAllowedServiceUrl(url);
}

bool TCrashReportSender::send(const QUrl& url, bool fullReport)
{
    if (!isAllowedUploadUrl(url)) {
        qCritical() << "Uploading crash report refused: not an https address:" << url.toDisplayString();
        return false;
    }
    if (isSending()) {
        qCritical() << "Uploading crash report refused: an upload is still running";
        return false;
    }
    const QByteArray dumpBytes = fullReport ? readFileOrNothing(m_dumpFilePath) : QByteArray();
    const QByteArray sessionBytes = fullReport ? readFileOrNothing(m_sessionFilePath) : QByteArray();
    post(QNetworkRequest(url), createMultiPart(dumpBytes, sessionBytes, fullReport));
    return true;
}

void TCrashReportSender::post(const QNetworkRequest& request, std::unique_ptr<QHttpMultiPart> pMultiPart)
{
    m_pMultiPart = std::move(pMultiPart);
    QNetworkRequest timedRequest(request);
    if (timedRequest.transferTimeout() == 0)
        timedRequest.setTransferTimeout(m_transferTimeoutMilliseconds);
    m_networkAccessManager.post(timedRequest, m_pMultiPart.get());
}

void TCrashReportSender::onCrashReportSendingFinished(QNetworkReply* pServerReply)
{
    pServerReply->deleteLater();
    // The reply may still hold the body's device until it is deleted: the body goes with it.
    if (m_pMultiPart)
        m_pMultiPart.release()->setParent(pServerReply);
    const int status = pServerReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool succeeded = pServerReply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
    if (!succeeded)
        qCritical() << "Uploading crash report failed:" << pServerReply->errorString();
    Q_EMIT sendingFinished(succeeded);
}

}  // namespace shared
