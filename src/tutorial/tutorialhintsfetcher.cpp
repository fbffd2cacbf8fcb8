#include "tutorial/tutorialhintsfetcher.h"

#include "shared/network/downloadpool.h"
#include "tutorial/sessiondumphints.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QTimer>

#include <stdexcept>
#include <utility>

namespace marok::tutorial {

TTutorialHintsFetcher::TTutorialHintsFetcher(QUrl url, QObject* pParent)
    : QObject(pParent)
    , m_url(std::move(url))
{
}

TTutorialHintsFetcher::~TTutorialHintsFetcher() = default;

void TTutorialHintsFetcher::start()
{
    // One document: a pool of one download of its own, which also reads the bundled hints.
    m_pDownloadPool = std::make_unique<::shared::TDownloadPool>(
        1, std::make_unique<::shared::QNetworkAccessManagerWrapper>());
    m_pDownloadPool->setLocalDocumentsAllowed(true);
    // The pool ends a larger document while it comes, and names the limit.
    m_pDownloadPool->setAnswerLimit(MAXIMUM_SIZE);
    connect(m_pDownloadPool.get(), &::shared::TDownloadPool::success, this, &TTutorialHintsFetcher::onDownloadSuccess);
    connect(m_pDownloadPool.get(), &::shared::TDownloadPool::failed, this, &TTutorialHintsFetcher::onDownloadFailed);
    // A refused address fails inside download; its signal must still come after start returns.
    QTimer::singleShot(0, this, [this] { m_pDownloadPool->download(m_url); });
}

void TTutorialHintsFetcher::onDownloadSuccess(const QUrl& url, const QByteArray& data)
{
    if (url != m_url)
        return;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(data, &parseError);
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
    if (m_done)
        return;
    m_done = true;
    qInfo().noquote() << QStringLiteral("Tutorial hints '%1' loaded").arg(m_url.toDisplayString());
    Q_EMIT hintsAvailable(std::move(pHints));
}

void TTutorialHintsFetcher::onDownloadFailed(const QUrl& url, QNetworkReply::NetworkError code,
                                             const QString& errorString)
{
    Q_UNUSED(code)
    if (url == m_url)
        fail(errorString);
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
