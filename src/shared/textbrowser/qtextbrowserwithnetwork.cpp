/*
 * Serves a text browser's resources from a map of downloaded bytes that the download slot fills. A
 * remote resource stays empty until its bytes arrive and the document is set again.
 */
#include "shared/textbrowser/qtextbrowserwithnetwork.h"

#include <QDebug>

namespace shared {

namespace {

bool isRemote(const QUrl& url)
{
    // A relative URL has no scheme and counts as local, as do files and Qt resources.
    return !url.isLocalFile() && !url.scheme().isEmpty() && url.scheme() != QLatin1String("qrc");
}

}  // namespace

QTextBrowserWithNetwork::QTextBrowserWithNetwork(QWidget* pParent)
    : QTextBrowser(pParent)
{
}

QTextBrowserWithNetwork::~QTextBrowserWithNetwork() = default;

QVariant QTextBrowserWithNetwork::loadResource(int type, const QUrl& name)
{
    const auto found = m_downloadedResources.constFind(name);
    if (found != m_downloadedResources.constEnd())
        return found.value();
    // Answered with an empty value so that the base class never tries to load a remote address.
    if (isRemote(name))
        return QVariant();
    return QTextBrowser::loadResource(type, name);
}

void QTextBrowserWithNetwork::onDownloadFinished(QUrl Url, QByteArray Data)
{
    // Stored before the HTML is set again, since loadResource looks in this map.
    m_downloadedResources.insert(Url, QVariant(Data));
    setHtml(toHtml());
    updateGeometry();
}

void QTextBrowserWithNetwork::onDownloadFailed(QUrl Url, QNetworkReply::NetworkError Code, QString ErrorString)
{
    qWarning() << "Download failed:" << Url << Code << ErrorString;
}

}  // namespace shared
