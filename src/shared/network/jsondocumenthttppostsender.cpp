#include "shared/network/jsondocumenthttppostsender.h"

#include "shared/network/answerbodyreader.h"

#include <QDebug>
#include <QNetworkRequest>
#include <QSet>
#include <QSslError>
#include <QTimer>

namespace shared {

TJsonDocumentHttpPostSender::TJsonDocumentHttpPostSender(QObject* pParent)
    : QObject(pParent)
    , m_pNetworkAccessManager(std::make_unique<QNetworkAccessManager>())
{
    qRegisterMetaType<QNetworkReply::NetworkError>();
    connect(m_pNetworkAccessManager.get(), &QNetworkAccessManager::finished, this,
            &TJsonDocumentHttpPostSender::onFinished);
    connect(m_pNetworkAccessManager.get(), &QNetworkAccessManager::authenticationRequired, this,
            &TJsonDocumentHttpPostSender::authenticationRequired);
    // Logged only; the request then fails with its TLS error.
    connect(m_pNetworkAccessManager.get(), &QNetworkAccessManager::sslErrors, this,
            [](QNetworkReply* pReply, const QList<QSslError>& errors) {
                for (const QSslError& error : errors)
                    qWarning() << "TLS error for" << pReply->request().url().toDisplayString() << ':'
                               << error.errorString();
            });
}

TJsonDocumentHttpPostSender::~TJsonDocumentHttpPostSender()
{
    // The manager and its replies in flight die with the members, after this body: nothing
    // they report then may reach this half-destroyed sender.
    m_pNetworkAccessManager->disconnect(this);
}

QString serviceAddressRefusalReason(const QUrl& url, const QString& origin)
{
    if (origin.isEmpty())
        return QStringLiteral("Refusing to post to '%1': only https addresses are allowed").arg(url.toDisplayString());
    if (url.isEmpty())
        return QStringLiteral("There is no address to post to: %1 is empty").arg(origin);
    return QStringLiteral("Refusing to post to '%1': %2 must hold an https address").arg(url.toDisplayString(), origin);
}

void logServiceAddressRefusal(const QUrl& url, const QString& origin)
{
    static QSet<QString> refusedAddresses;
    static QSet<QString> loggedReasons;
    const QString address = url.toString();
    const QString reason = serviceAddressRefusalReason(url, origin);
    if (origin.isEmpty() ? refusedAddresses.contains(address) : loggedReasons.contains(reason))
        return;
    refusedAddresses.insert(address);
    loggedReasons.insert(reason);
    qWarning().noquote() << reason;
}

void TJsonDocumentHttpPostSender::post(const QUrl& url, const QJsonDocument& document)
{
    if (!isAllowedServiceUrl(url)) {
        const QString reason = serviceAddressRefusalReason(url, m_addressOrigin);
        logServiceAddressRefusal(url, m_addressOrigin);
        QMetaObject::invokeMethod(
            this, [this, reason] { Q_EMIT finished(QNetworkReply::ProtocolUnknownError, reason, QByteArray(), 0); },
            Qt::QueuedConnection);
        return;
    }
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"metadata\""));
    request.setTransferTimeout(m_transferTimeoutMilliseconds);
    requestUndecodedAnswer(request);
    QNetworkReply* pReply = m_pNetworkAccessManager->post(request, document.toJson(QJsonDocument::Compact));
    new TAnswerBodyReader(pReply, m_answerLimitBytes, m_answerLimitOrigin);
    // The timer dies with the reply. Aborted, the reply ends as the transfer timeout ends it, so
    // that its user tells a dripping answer like a silent one.
    auto* pDeadline = new QTimer(pReply);
    pDeadline->setSingleShot(true);
    connect(pDeadline, &QTimer::timeout, pReply, &QNetworkReply::abort);
    pDeadline->start(m_answerDeadlineMilliseconds);
}

void TJsonDocumentHttpPostSender::onFinished(QNetworkReply* Reply)
{
    if (!Reply)
        return;
    const QVariant statusAttribute = Reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const int status = statusAttribute.isValid() ? statusAttribute.toInt() : 0;
    if (status != 0 && status != HTTP_STATUS_OK) {
        const QByteArray location = Reply->rawHeader("Location");
        qWarning().noquote() << QStringLiteral("The answer of %1 has the HTTP status %2 (Location: %3), not %4: it "
                                               "is not read")
                                    .arg(Reply->request().url().toDisplayString())
                                    .arg(status)
                                    .arg(location.isEmpty() ? QStringLiteral("none") : QString::fromUtf8(location))
                                    .arg(HTTP_STATUS_OK);
    }
    TAnswerBodyReader* pReader = TAnswerBodyReader::of(Reply);
    if (pReader)
        pReader->finish();
    if (pReader && pReader->hasFailed())
        Q_EMIT finished(QNetworkReply::ProtocolFailure, pReader->failure(), QByteArray(), status);
    else
        Q_EMIT finished(Reply->error(), Reply->errorString(), pReader ? pReader->takeDocument() : QByteArray(), status);
    Reply->deleteLater();
}

}  // namespace shared
