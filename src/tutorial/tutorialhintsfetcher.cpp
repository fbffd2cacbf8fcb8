#include "tutorial/tutorialhintsfetcher.h"

#include "sessiondump/sessiondumpasyncloader.h"
#include "tutorial/sessiondumphints.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <stdexcept>
#include <utility>

namespace marok::tutorial {

TTutorialHintsFetcher::TTutorialHintsFetcher(QUrl url, QObject* pParent)
    : QObject(pParent)
    , m_url(std::move(url))
{
}

TTutorialHintsFetcher::~TTutorialHintsFetcher()
{
    if (m_pReply) {
        disconnect(m_pReply, nullptr, this, nullptr);
        m_pReply->abort();
    }
}

void TTutorialHintsFetcher::start()
{
    // Hints come from the same places as the dumps they belong to.
    if (!marok::sessiondump::TSessiondumpAsyncLoader::isAllowedUrl(m_url)) {
        QTimer::singleShot(0, this, [this] { fail(QStringLiteral("the address is not allowed")); });
        return;
    }
    m_pNetworkAccessManager = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest request(m_url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(TRANSFER_TIMEOUT_MILLISECONDS);
    m_pReply = m_pNetworkAccessManager->get(request);
    connect(m_pReply, &QNetworkReply::downloadProgress, this,
            [this](qint64 bytesReceived, qint64) { onDownloadProgress(bytesReceived); });
    connect(m_pReply, &QNetworkReply::finished, this, &TTutorialHintsFetcher::onFinished);
}

void TTutorialHintsFetcher::onDownloadProgress(qint64 bytesReceived)
{
    if (bytesReceived <= MAXIMUM_SIZE || !m_pReply)
        return;
    QNetworkReply* pReply = std::exchange(m_pReply, nullptr);
    disconnect(pReply, nullptr, this, nullptr);
    pReply->abort();
    pReply->deleteLater();
    fail(QStringLiteral("the document is larger than 1 MiB"));
}

void TTutorialHintsFetcher::onFinished()
{
    if (!m_pReply)
        return;
    QNetworkReply* pReply = m_pReply;
    m_pReply = nullptr;
    pReply->deleteLater();
    if (pReply->error() != QNetworkReply::NoError) {
        fail(pReply->errorString());
        return;
    }
    const QByteArray bytes = pReply->read(MAXIMUM_SIZE + 1);
    if (bytes.size() > MAXIMUM_SIZE) {
        fail(QStringLiteral("the document is larger than 1 MiB"));
        return;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        fail(parseError.errorString());
        return;
    }
    std::shared_ptr<TSessiondumpHints> pHints;
    try {
        pHints = std::make_shared<TSessiondumpHints>(document);
    } catch (const std::invalid_argument& error) {
        fail(QString::fromLatin1(error.what()));
        return;
    }
    m_done = true;
    Q_EMIT hintsAvailable(std::move(pHints));
}

void TTutorialHintsFetcher::fail(const QString& errorMessage)
{
    if (m_done)
        return;
    m_done = true;
    qCritical().noquote()
        << QStringLiteral("Tutorial hints '%1' could not be loaded: %2").arg(m_url.toDisplayString(), errorMessage);
    Q_EMIT hintsFailed(errorMessage);
}

}  // namespace marok::tutorial
