#pragma once

#include <QByteArray>
#include <QMap>
#include <QNetworkReply>
#include <QTextBrowser>
#include <QUrl>
#include <QVariant>

namespace shared {

// A rich-text browser whose HTML may show images from the web. It requests nothing itself:
// its owner connects the download pool (whose address rules apply) to the two slots, and
// remote resources are answered from the downloaded bytes only.
class QTextBrowserWithNetwork : public QTextBrowser
{
    Q_OBJECT

public:
    explicit QTextBrowserWithNetwork(QWidget* pParent = nullptr);
    ~QTextBrowserWithNetwork() override;

    QVariant loadResource(int type, const QUrl& name) override;

    const QMap<QUrl, QVariant>& getDownloadedResources() const { return m_downloadedResources; }

public Q_SLOTS:
    // Keeps the bytes under the URL and lays the document out again, so that it asks anew.
    void onDownloadFinished(QUrl Url, QByteArray Data);
    void onDownloadFailed(QUrl Url, QNetworkReply::NetworkError Code, QString ErrorString);

private:
    QMap<QUrl, QVariant> m_downloadedResources;
};

}  // namespace shared
