#include "shared/network/networkaccessmanagerwrapper.h"

#include <QAbstractNetworkCache>

namespace shared {

QNetworkReplyWrapper::QNetworkReplyWrapper(QNetworkReply* pReply)
    : QObject(pReply)
    , m_pReply(pReply)
    , m_requestedUrl(pReply ? pReply->request().url() : QUrl())
{
    if (!m_pReply)
        return;
    connect(m_pReply, &QNetworkReply::errorOccurred, this,
            [this](QNetworkReply::NetworkError code) { Q_EMIT error(code); });
    connect(m_pReply, &QNetworkReply::finished, this, &QNetworkReplyWrapper::finished);
    connect(m_pReply, &QNetworkReply::downloadProgress, this,
            [this](qint64 bytesReceived, qint64) { Q_EMIT progress(bytesReceived); });
}

QNetworkReply::NetworkError QNetworkReplyWrapper::error() const
{
    return m_pReply ? m_pReply->error() : QNetworkReply::UnknownNetworkError;
}

QString QNetworkReplyWrapper::errorString() const
{
    return m_pReply ? m_pReply->errorString() : QString();
}

QByteArray QNetworkReplyWrapper::readAll()
{
    return m_pReply ? m_pReply->readAll() : QByteArray();
}

QUrl QNetworkReplyWrapper::url() const
{
    return m_requestedUrl;
}

void QNetworkReplyWrapper::abort()
{
    if (m_pReply)
        m_pReply->abort();
}

void QNetworkReplyWrapper::releaseLater()
{
    if (m_pReply)
        m_pReply->deleteLater();
    else
        deleteLater();
}

QNetworkAccessManagerWrapper::QNetworkAccessManagerWrapper(std::unique_ptr<QNetworkAccessManager> pNetworkAccessManager)
    : m_pNetworkAccessManager(pNetworkAccessManager ? std::move(pNetworkAccessManager)
                                                    : std::make_unique<QNetworkAccessManager>())
{
    connect(m_pNetworkAccessManager.get(), &QNetworkAccessManager::authenticationRequired, this,
            &QNetworkAccessManagerWrapper::authenticationRequired);
}

QNetworkReplyWrapper* QNetworkAccessManagerWrapper::get(const QNetworkRequest& request)
{
    return new QNetworkReplyWrapper(m_pNetworkAccessManager->get(request));
}

void QNetworkAccessManagerWrapper::setCache(QAbstractNetworkCache* pCache)
{
    m_pNetworkAccessManager->setCache(pCache);
}

}  // namespace shared
