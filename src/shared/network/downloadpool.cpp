#include "shared/network/downloadpool.h"

#include "shared/network/answerbodyreader.h"

#include <QDebug>
#include <QNetworkRequest>

#include <algorithm>

namespace shared {

TDownloadPool::TDownloadPool(int maximumParallelDownloads,
                             std::unique_ptr<QNetworkAccessManagerWrapper> pNetworkAccessManager, QObject* pParent)
    : QObject(pParent)
    , m_pNetworkAccessManager(std::move(pNetworkAccessManager))
    , m_maximumParallelDownloads(maximumParallelDownloads)
{
    qRegisterMetaType<QNetworkReply::NetworkError>();
}

TDownloadPool::~TDownloadPool()
{
    // Replies in flight belong to the manager, which the members' destruction deletes after this
    // body, while the pool is half gone: end them quietly first.
    const auto runningDownloads = m_runningDownloads;
    m_runningDownloads.clear();
    for (QNetworkReplyWrapper* pReply : runningDownloads) {
        disconnect(pReply, nullptr, this, nullptr);
        pReply->abort();
        pReply->releaseLater();
    }
}

void TDownloadPool::download(const QUrl& url)
{
    if (rejectUnusableUrl(url))
        return;
    enqueue(url, EQueueEnd::Back);
}

void TDownloadPool::downloadWithPriority(const QUrl& url)
{
    if (rejectUnusableUrl(url))
        return;
    enqueue(url, EQueueEnd::Front);
}

bool TDownloadPool::rejectUnusableUrl(const QUrl& url)
{
    const QUrl strictUrl(url.toString(QUrl::FullyEncoded), QUrl::StrictMode);
    if (!strictUrl.isValid() || strictUrl.isRelative()) {
        Q_EMIT failed(url, QNetworkReply::ProtocolInvalidOperationError, QStringLiteral("Invalid URL"));
        return true;
    }
    if (!isAllowedServiceUrl(strictUrl) && !(m_localDocumentsAllowed && isLocalDocumentUrl(strictUrl))) {
        Q_EMIT failed(url, QNetworkReply::ProtocolUnknownError,
                      QStringLiteral("Refusing to download from '%1': only https addresses are allowed")
                          .arg(url.toDisplayString()));
        return true;
    }
    return false;
}

void TDownloadPool::enqueue(const QUrl& url, EQueueEnd end)
{
    m_queue.erase(std::remove(m_queue.begin(), m_queue.end(), url), m_queue.end());
    if (m_runningDownloads.contains(url))
        return;
    if (end == EQueueEnd::Front)
        m_queue.push_front(url);
    else
        m_queue.push_back(url);
    startQueuedDownloads();
}

void TDownloadPool::setMaximumParallelDownloads(int maximum)
{
    m_maximumParallelDownloads = maximum;
    startQueuedDownloads();
}

int TDownloadPool::getMaximumParallelDownloads() const
{
    return m_maximumParallelDownloads;
}

int TDownloadPool::numberOfRunningDownloads() const
{
    return m_runningDownloads.size();
}

int TDownloadPool::numberOfPendingDownloads() const
{
    return numberOfRunningDownloads() + static_cast<int>(m_queue.size());
}

void TDownloadPool::setCache(QAbstractNetworkCache* pCache)
{
    if (m_pNetworkAccessManager)
        m_pNetworkAccessManager->setCache(pCache);
}

void TDownloadPool::cancel(const QUrl& url)
{
    const auto waiting = std::find(m_queue.begin(), m_queue.end(), url);
    if (waiting != m_queue.end()) {
        m_queue.erase(waiting);
    } else if (QNetworkReplyWrapper* pReply = m_runningDownloads.take(url)) {
        // Taken out of the map first, so the reply's own error and finished signals that abort
        // raises are ignored by the handlers.
        pReply->abort();
        pReply->releaseLater();
    } else {
        return;
    }
    Q_EMIT failed(url, QNetworkReply::OperationCanceledError, QStringLiteral("Download cancelled"));
    startQueuedDownloads();
}

void TDownloadPool::startQueuedDownloads()
{
    while (!m_queue.empty() && numberOfRunningDownloads() < m_maximumParallelDownloads) {
        const QUrl url = m_queue.front();
        m_queue.pop_front();
        startDownload(url);
    }
}

void TDownloadPool::startDownload(const QUrl& url)
{
    QNetworkReplyWrapper* pReply = nullptr;
    if (m_pNetworkAccessManager) {
        QNetworkRequest request(url);
        request.setTransferTimeout(m_transferTimeoutMilliseconds);
        TAnswerBodyReader::prepareRequest(request);
        pReply = m_pNetworkAccessManager->get(request);
    }
    if (pReply && pReply->reply())
        new TAnswerBodyReader(pReply->reply(), m_answerLimitBytes, m_answerLimitOrigin);
    if (!pReply) {
        Q_EMIT failed(url, QNetworkReply::UnknownNetworkError, QStringLiteral("No network access"));
        return;
    }
    connect(pReply, QOverload<QNetworkReply::NetworkError>::of(&QNetworkReplyWrapper::error), this,
            [this, pReply](QNetworkReply::NetworkError) { onDownloadError(pReply); });
    connect(pReply, &QNetworkReplyWrapper::finished, this, [this, pReply] { onDownloadFinished(pReply); });
    connect(pReply, &QNetworkReplyWrapper::progress, this,
            [this, pReply](qlonglong bytesReceived) { onDownloadProgress(pReply, bytesReceived); });
    m_runningDownloads.insert(url, pReply);
}

std::optional<QUrl> TDownloadPool::takeRunningDownload(const QNetworkReplyWrapper* pReply)
{
    // Looked up by the wrapper rather than by its URL, so that a late signal of an ended
    // request can never end a newer request of the same URL.
    for (auto it = m_runningDownloads.begin(); it != m_runningDownloads.end(); ++it) {
        if (it.value() == pReply) {
            const QUrl url = it.key();
            m_runningDownloads.erase(it);
            return url;
        }
    }
    return std::nullopt;
}

std::optional<std::pair<QNetworkReply::NetworkError, QString>> TDownloadPool::failureOf(
    QNetworkReplyWrapper* pReply) const
{
    QNetworkReply* pNetworkReply = pReply->reply();
    TAnswerBodyReader* pReader = TAnswerBodyReader::of(pNetworkReply);
    if (pReader)
        pReader->finish();
    if (pReader && pReader->hasFailed()) {
        const bool redirect = pReader->failureKind() == TAnswerBodyReader::EFailure::RefusedRedirect;
        return std::make_pair(redirect ? QNetworkReply::InsecureRedirectError : QNetworkReply::ProtocolFailure,
                              pReader->failure());
    }
    // Local documents have no status.
    const QVariant status = pNetworkReply ? pNetworkReply->attribute(QNetworkRequest::HttpStatusCodeAttribute)
                                          : QVariant();
    if (status.isValid() && status.toInt() != HTTP_STATUS_OK) {
        const QString text = QStringLiteral("The answer of '%1' has the HTTP status %2, not %3: it is not read")
                                 .arg(pReply->url().toDisplayString())
                                 .arg(status.toInt())
                                 .arg(HTTP_STATUS_OK);
        qWarning().noquote() << text;
        const QNetworkReply::NetworkError code = pReply->error();
        return std::make_pair(code == QNetworkReply::NoError ? QNetworkReply::UnknownContentError : code, text);
    }
    if (pReply->error() != QNetworkReply::NoError)
        return std::make_pair(pReply->error(), pReply->errorString());
    return std::nullopt;
}

void TDownloadPool::onDownloadError(QNetworkReplyWrapper* pReply)
{
    const std::optional<QUrl> url = takeRunningDownload(pReply);
    if (!url)
        return;
    const auto failure = failureOf(pReply);
    Q_EMIT failed(*url, failure ? failure->first : pReply->error(), failure ? failure->second : pReply->errorString());
    startQueuedDownloads();
}

void TDownloadPool::onDownloadFinished(QNetworkReplyWrapper* pReply)
{
    const std::optional<QUrl> url = takeRunningDownload(pReply);
    if (url) {
        TAnswerBodyReader* pReader = TAnswerBodyReader::of(pReply->reply());
        if (const auto failure = failureOf(pReply))
            Q_EMIT failed(*url, failure->first, failure->second);
        else
            Q_EMIT success(*url, pReader ? pReader->takeDocument() : pReply->readAll());
    }
    pReply->releaseLater();
    if (url)
        startQueuedDownloads();
}

void TDownloadPool::onDownloadProgress(QNetworkReplyWrapper* pReply, qlonglong bytesReceived)
{
    for (auto it = m_runningDownloads.cbegin(); it != m_runningDownloads.cend(); ++it) {
        if (it.value() == pReply) {
            Q_EMIT progress(it.key(), bytesReceived);
            return;
        }
    }
}

}  // namespace shared
