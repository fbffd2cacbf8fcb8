#pragma once

#include "shared/network/networkaccessmanagerauthenticationhandler.h"
#include "shared/network/networkaccessmanagerwrapper.h"
#include "shared/network/networkurlpolicy.h"

#include <QMap>
#include <QNetworkReply>
#include <QObject>
#include <QUrl>

#include <deque>
#include <memory>
#include <optional>
#include <utility>

class QAbstractNetworkCache;

namespace shared {

// Downloads files by URL for several consumers: requested URLs wait in a queue, at most
// `getMaximumParallelDownloads` run at once, and every requested URL gets exactly one
// `success` or `failed`. Consumers filter the signals by URL. GUI thread only.
//
// Only https addresses are fetched (plain http only from loopback hosts), also where a redirect
// leads, and a request that moves no data for `getTransferTimeout` milliseconds fails, so a
// silent server never blocks a slot of the pool. A download succeeds only with the status 200;
// any other is a failure, logged with its status. A document larger than the answer limit,
// inflated or not, is aborted while it comes and fails with ProtocolFailure, as one that cannot
// be inflated does; a refused redirect fails with InsecureRedirectError.
class TDownloadPool : public QObject
{
    Q_OBJECT

public:
    // The pool owns the manager, and with it every reply in flight.
    TDownloadPool(int maximumParallelDownloads, std::unique_ptr<QNetworkAccessManagerWrapper> pNetworkAccessManager,
                  QObject* pParent = nullptr);
    ~TDownloadPool() override;

    virtual void download(const QUrl& url);
    virtual void downloadWithPriority(const QUrl& url);
    virtual void setMaximumParallelDownloads(int maximum);
    virtual int getMaximumParallelDownloads() const;
    virtual int numberOfRunningDownloads() const;
    // Running plus queued.
    virtual int numberOfPendingDownloads() const;
    virtual void setCache(QAbstractNetworkCache* pCache);

    // Drops a waiting URL or aborts a running one; either way `failed` reports
    // OperationCanceledError for it, so every consumer waiting for the URL hears of it.
    void cancel(const QUrl& url);

    void setTransferTimeout(int milliseconds) { m_transferTimeoutMilliseconds = milliseconds; }
    // Also fetch bundled (qrc:) and local (file:) documents, for a consumer whose addresses come
    // with the client rather than from a server. Off by default.
    void setLocalDocumentsAllowed(bool allowed) { m_localDocumentsAllowed = allowed; }
    int getTransferTimeout() const { return m_transferTimeoutMilliseconds; }
    // For downloads started from now on. `origin` names where the limit comes from ("the setting
    // NETWORK/x in '<file>'"), if not the program.
    void setAnswerLimit(qint64 bytes, const QString& origin = {})
    {
        m_answerLimitBytes = bytes;
        m_answerLimitOrigin = origin;
    }
    qint64 getAnswerLimit() const { return m_answerLimitBytes; }

Q_SIGNALS:
    void success(QUrl url, QByteArray data);
    void failed(QUrl url, QNetworkReply::NetworkError code, QString errorString);
    void progress(QUrl Url, qlonglong BytesReceivedFromRequest);

private:
    enum class EQueueEnd { Front, Back };

    void enqueue(const QUrl& url, EQueueEnd end);
    bool rejectUnusableUrl(const QUrl& url);
    void startQueuedDownloads();
    void startDownload(const QUrl& url);
    std::optional<QUrl> takeRunningDownload(const QNetworkReplyWrapper* pReply);
    void onDownloadError(QNetworkReplyWrapper* pReply);
    void onDownloadFinished(QNetworkReplyWrapper* pReply);
    void onDownloadProgress(QNetworkReplyWrapper* pReply, qlonglong bytesReceived);
    // Why the download of the reply failed (its reader's reason first), if it did.
    std::optional<std::pair<QNetworkReply::NetworkError, QString>> failureOf(QNetworkReplyWrapper* pReply) const;

    std::unique_ptr<QNetworkAccessManagerWrapper> m_pNetworkAccessManager;
    QMap<QUrl, QNetworkReplyWrapper*> m_runningDownloads;
    int m_maximumParallelDownloads = 0;
    std::deque<QUrl> m_queue;
    TNetworkAccessManagerAuthenticationHandler m_authenticationHandler;
    int m_transferTimeoutMilliseconds = DEFAULT_NETWORK_TRANSFER_TIMEOUT_MILLISECONDS;
    bool m_localDocumentsAllowed = false;
    qint64 m_answerLimitBytes = DEFAULT_DOWNLOAD_LIMIT_BYTES;
    QString m_answerLimitOrigin;
};

}  // namespace shared
