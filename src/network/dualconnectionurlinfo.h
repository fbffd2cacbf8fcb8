#pragma once

#include "network/connectiontypes.h"

#include <QUrl>

#include <map>

namespace marok::network {

// Per route URL: whether it is the protected one, its failures in a row, when it may be tried
// next (milliseconds of the session clock) and whether a link uses it.
class TDualConnectionUrlInfo
{
public:
    struct TEntry
    {
        bool isProtected = false;
        qint64 nextAttemptTime = 0;
        int failureCount = 0;
        bool inUse = false;
    };

    // Waits after the n-th failure in a row: 1, 2, 4, 8 s, then 16 s from the fifth on.
    static constexpr int MAXIMUM_BACKOFF_EXPONENT = 4;
    static constexpr qint64 BackoffUnitMilliseconds = 1000;

    TDualConnectionUrlInfo(const QUrl& protectedUrl, const QUrl& unprotectedUrl);
    virtual ~TDualConnectionUrlInfo();

    // Working traffic on the URL clears its failures.
    virtual void markTraffic(const QUrl& url, qint64 now);
    // The protected URL becomes eligible now, the unprotected one a millisecond later.
    virtual void resetAttemptTimes(qint64 now);
    // The first non-empty URL in QUrl order that is free and due; empty if none is.
    virtual QUrl nextUrl(qint64 now) const;
    virtual EConnectionsUsed connectionsUsed() const;
    virtual int totalFailures() const;
    virtual bool isProtected(const QUrl& url) const;
    // Both do nothing for a URL that is not one of the two routes.
    virtual void markInUse(const QUrl& url);
    virtual void markDisconnected(const QUrl& url, qint64 now, bool withBackoff);

    // The entry of a URL, or nullptr (for tests and diagnostics).
    const TEntry* entry(const QUrl& url) const;

private:
    std::map<QUrl, TEntry> m_entries;
};

}  // namespace marok::network
