/*
 * Builds game-server URLs and checks addresses and world names, reporting a problem as text.
 */
#include "network/gameserverurl.h"

#include <algorithm>

namespace marok::network {

namespace {
constexpr int LOWEST_PORT = 1;
constexpr int HIGHEST_PORT = 65535;
}  // namespace

QUrl gameserverUrl(const QString& host, int port)
{
    if (host.isEmpty() || port < LOWEST_PORT || port > HIGHEST_PORT)
        return {};
    QUrl url;
    url.setScheme(QStringLiteral("tcp"));
    url.setHost(host, QUrl::StrictMode);
    url.setPort(port);
    // Strict parsing leaves no usable host when the name is malformed, which shows only here,
    // after the URL is put together.
    if (!url.isValid() || url.host().isEmpty())
        return {};
    return url;
}

QString gameserverUrlProblem(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return QStringLiteral("game-server address has no host");
    // QUrl::port() gives -1 when the URL names no port, so the lower bound covers that case too.
    if (url.port() < LOWEST_PORT || url.port() > HIGHEST_PORT)
        return QStringLiteral("game-server address has no port between %1 and %2").arg(LOWEST_PORT).arg(HIGHEST_PORT);
    return {};
}

QString worldNameProblem(const QString& worldName)
{
    const bool hasControlCharacter = std::any_of(worldName.cbegin(), worldName.cend(), [](QChar c) {
        // Line and paragraph separators have Unicode categories of their own, so the control
        // category alone would let them through.
        return c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
    });
    if (hasControlCharacter)
        return QStringLiteral("world name contains a control character");
    return {};
}

}  // namespace marok::network
