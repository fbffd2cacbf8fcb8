#pragma once

#include <QAuthenticator>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QUrl>

#include <memory>

class QAbstractNetworkCache;

namespace shared {

// Thin view of one QNetworkReply with virtual operations, so that its users can be tested
// without a network. It is a child of the reply and dies with it.
class QNetworkReplyWrapper : public QObject
{
    Q_OBJECT

public:
    explicit QNetworkReplyWrapper(QNetworkReply* pReply);

    QNetworkReply* reply() const { return m_pReply; }

    virtual QNetworkReply::NetworkError error() const;
    virtual QString errorString() const;
    virtual QByteArray readAll();
    // The URL that was requested, also after redirects.
    virtual QUrl url() const;
    // Ends the request; the reply then reports OperationCanceledError.
    virtual void abort();
    // Frees the reply, and with it this wrapper, once control is back in the event loop.
    virtual void releaseLater();

Q_SIGNALS:
    void error(QNetworkReply::NetworkError code);
    void finished();
    void progress(qlonglong BytesReceivedFromRequest);

private:
    QNetworkReply* m_pReply = nullptr;
    QUrl m_requestedUrl;
};

// Thin view of a QNetworkAccessManager with virtual operations.
class QNetworkAccessManagerWrapper : public QObject
{
    Q_OBJECT

public:
    // Without a manager, the wrapper makes its own; either way the wrapper owns it.
    explicit QNetworkAccessManagerWrapper(std::unique_ptr<QNetworkAccessManager> pNetworkAccessManager = nullptr);

    QNetworkAccessManager* networkAccessManager() const { return m_pNetworkAccessManager.get(); }

    virtual QNetworkReplyWrapper* get(const QNetworkRequest& request);
    // The manager takes ownership of the cache.
    virtual void setCache(QAbstractNetworkCache* pCache);

Q_SIGNALS:
    void authenticationRequired(QNetworkReply* pReply, QAuthenticator* pAuthenticator);

private:
    std::unique_ptr<QNetworkAccessManager> m_pNetworkAccessManager;
};

}  // namespace shared
