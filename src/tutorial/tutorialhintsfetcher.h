#pragma once

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

namespace shared {
class TDownloadPool;
}

namespace marok::tutorial {

class TSessiondumpHints;

// Fetches and builds the tutorial's hints document without blocking: https (plain http only to
// loopback hosts), qrc: and file:, at most 1 MiB, within the usual transfer timeout. Exactly one
// of the two signals comes, never before start has returned; a failure is also logged as a
// critical line.
class TTutorialHintsFetcher : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 MAXIMUM_SIZE = 1048576;

    explicit TTutorialHintsFetcher(QUrl url, QObject* pParent = nullptr);
    ~TTutorialHintsFetcher() override;

    void start();
    const QUrl& getUrl() const { return m_url; }

Q_SIGNALS:
    void hintsAvailable(std::shared_ptr<marok::tutorial::TSessiondumpHints> pHints);
    void hintsFailed(QString errorMessage);

private:
    void onDownloadSuccess(const QUrl& url, const QByteArray& data);
    void onDownloadFailed(const QUrl& url, QNetworkReply::NetworkError code, const QString& errorString);
    void fail(const QString& errorMessage);

    QUrl m_url;
    std::unique_ptr<::shared::TDownloadPool> m_pDownloadPool;
    bool m_done = false;
};

}  // namespace marok::tutorial
