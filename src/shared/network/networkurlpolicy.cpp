#include "shared/network/networkurlpolicy.h"

#include <QDebug>
#include <QHostAddress>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <utility>

namespace shared {

namespace {

bool isLoopbackHost(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

}  // namespace

bool isAllowedServiceUrl(const QUrl& url)
{
    if (!url.isValid() || url.isRelative() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    return scheme == QLatin1String("http") && isLoopbackHost(url.host());
}

bool isLocalDocumentUrl(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("qrc") || scheme == QLatin1String("file"));
}

void requestVerifiedRedirects(QNetworkRequest& request)
{
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
}

void followAllowedRedirectsOnly(QNetworkReply* pReply, std::function<void(const QString& reason)> onRefused)
{
    // The reply's own address already names the target when it asks.
    QObject::connect(pReply, &QNetworkReply::redirected, pReply,
                     [pReply, from = pReply->url(), onRefused = std::move(onRefused)](const QUrl& target) mutable {
                         if (isAllowedServiceUrl(target)) {
                             from = target;
                             Q_EMIT pReply->redirectAllowed();
                             return;
                         }
                         const QString reason =
                             QStringLiteral("'%1' redirects to '%2': only https addresses are allowed, so it is not "
                                            "followed")
                                 .arg(from.toDisplayString(), target.toDisplayString());
                         qWarning().noquote() << reason;
                         if (onRefused)
                             onRefused(reason);
                         pReply->abort();
                     });
}

}  // namespace shared
