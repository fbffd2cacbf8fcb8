/*
 * Decides when each route URL may be tried, from a map that the constructor fills and no later
 * call extends. markInUse takes a route out of the choice, and markDisconnected returns it with a
 * wait that nextUrl respects. Lookups use find, since operator[] would add an entry for a foreign
 * URL.
 */
#include "network/dualconnectionurlinfo.h"

#include <algorithm>

namespace marok::network {

TDualConnectionUrlInfo::TDualConnectionUrlInfo(const QUrl& protectedUrl, const QUrl& unprotectedUrl)
{
    m_entries[protectedUrl].isProtected = true;
    m_entries[unprotectedUrl].isProtected = false;
}

TDualConnectionUrlInfo::~TDualConnectionUrlInfo() = default;

void TDualConnectionUrlInfo::markTraffic(const QUrl& url, qint64 now)
{
    const auto it = m_entries.find(url);
    if (it == m_entries.end())
        return;
    // markInUse leaves the failure count alone, so a route that connects and drops without traffic
    // keeps lengthening its wait.
    it->second.failureCount = 0;
    it->second.nextAttemptTime = now;
}

void TDualConnectionUrlInfo::resetAttemptTimes(qint64 now)
{
    // The extra millisecond lets time decide the first try instead of QUrl order: at `now` itself,
    // nextUrl can return only the protected route.
    for (auto& [url, entry] : m_entries) {
        Q_UNUSED(url)
        entry.nextAttemptTime = entry.isProtected ? now : now + 1;
    }
}

QUrl TDualConnectionUrlInfo::nextUrl(qint64 now) const
{
    // An empty URL (a route the login service gave no usable address for) sorts first and
    // reads as "none due"; it must not hide the other route.
    for (const auto& [url, entry] : m_entries)
        if (!url.isEmpty() && !entry.inUse && entry.nextAttemptTime <= now)
            return url;
    return {};
}

EConnectionsUsed TDualConnectionUrlInfo::connectionsUsed() const
{
    bool protectedInUse = false;
    bool unprotectedInUse = false;
    for (const auto& [url, entry] : m_entries) {
        Q_UNUSED(url)
        if (entry.inUse)
            (entry.isProtected ? protectedInUse : unprotectedInUse) = true;
    }
    if (protectedInUse && unprotectedInUse)
        return EConnectionsUsed::Both;
    if (protectedInUse)
        return EConnectionsUsed::ProtectedOnly;
    return unprotectedInUse ? EConnectionsUsed::UnprotectedOnly : EConnectionsUsed::None;
}

int TDualConnectionUrlInfo::totalFailures() const
{
    int total = 0;
    for (const auto& [url, entry] : m_entries) {
        Q_UNUSED(url)
        total += entry.failureCount;
    }
    return total;
}

bool TDualConnectionUrlInfo::isProtected(const QUrl& url) const
{
    const auto it = m_entries.find(url);
    return it != m_entries.end() && it->second.isProtected;
}

void TDualConnectionUrlInfo::markInUse(const QUrl& url)
{
    const auto it = m_entries.find(url);
    if (it != m_entries.end())
        it->second.inUse = true;
}

void TDualConnectionUrlInfo::markDisconnected(const QUrl& url, qint64 now, bool withBackoff)
{
    // A link that failed before it was given one of the two URLs adds no route.
    const auto it = m_entries.find(url);
    if (it == m_entries.end())
        return;
    TEntry& entry = it->second;
    // The exponent is read before the count goes up: the first failure waits 1 << 0 = 1 second,
    // and from the fifth on the cap of 4 holds the wait at 16. Without backoff the route is due at
    // once, yet the failure still counts.
    const int exponent = std::min(entry.failureCount, MAXIMUM_BACKOFF_EXPONENT);
    entry.failureCount += 1;
    entry.nextAttemptTime = now + (withBackoff ? (qint64{1} << exponent) * BackoffUnitMilliseconds : 0);
    entry.inUse = false;
}

const TDualConnectionUrlInfo::TEntry* TDualConnectionUrlInfo::entry(const QUrl& url) const
{
    const auto it = m_entries.find(url);
    return it == m_entries.end() ? nullptr : &it->second;
}

}  // namespace marok::network
