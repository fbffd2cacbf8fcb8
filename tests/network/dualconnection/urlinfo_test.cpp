// Route choice and back-off of the dual connection's URL bookkeeping.
#include "network/dualconnectionurlinfo.h"

#include <gtest/gtest.h>

using namespace marok::network;

namespace {
const QUrl ProtectedUrl(QStringLiteral("tcp://127.0.0.1:7171"));
const QUrl UnprotectedUrl(QStringLiteral("tcp://127.0.0.1:7172"));
}  // namespace

TEST(DualConnectionUrlInfo, ProtectedRouteIsTriedFirstAndTheOtherOneMillisecondLater)
{
    TDualConnectionUrlInfo info(ProtectedUrl, UnprotectedUrl);
    info.resetAttemptTimes(5000);
    EXPECT_EQ(info.nextUrl(5000), ProtectedUrl);
    info.markInUse(ProtectedUrl);
    EXPECT_EQ(info.nextUrl(5000), QUrl());
    EXPECT_EQ(info.nextUrl(5001), UnprotectedUrl);
    EXPECT_TRUE(info.isProtected(ProtectedUrl));
    EXPECT_FALSE(info.isProtected(UnprotectedUrl));
    EXPECT_FALSE(info.isProtected(QUrl(QStringLiteral("tcp://127.0.0.1:1"))));
}

TEST(DualConnectionUrlInfo, BackoffDoublesUpToSixteenSecondsAndTrafficClearsIt)
{
    TDualConnectionUrlInfo info(ProtectedUrl, UnprotectedUrl);
    info.markInUse(ProtectedUrl);
    const qint64 expectedWaits[] = {1000, 2000, 4000, 8000, 16000, 16000, 16000};
    qint64 now = 100000;
    for (int failure = 0; failure < int(std::size(expectedWaits)); ++failure) {
        info.markInUse(UnprotectedUrl);
        info.markDisconnected(UnprotectedUrl, now, true);
        const qint64 due = now + expectedWaits[failure];
        EXPECT_EQ(info.nextUrl(due - 1), QUrl()) << "failure " << failure + 1;
        EXPECT_EQ(info.nextUrl(due), UnprotectedUrl) << "failure " << failure + 1;
        EXPECT_EQ(info.entry(UnprotectedUrl)->nextAttemptTime, due) << "failure " << failure + 1;
        EXPECT_EQ(info.entry(UnprotectedUrl)->failureCount, failure + 1);
        now = due;
    }
    EXPECT_EQ(info.totalFailures(), 7);

    info.markTraffic(UnprotectedUrl, now);
    EXPECT_EQ(info.entry(UnprotectedUrl)->failureCount, 0);
    info.markDisconnected(UnprotectedUrl, now, true);
    EXPECT_EQ(info.entry(UnprotectedUrl)->nextAttemptTime, now + 1000);

    info.markDisconnected(ProtectedUrl, now, false);
    EXPECT_EQ(info.entry(ProtectedUrl)->nextAttemptTime, now);
}

TEST(DualConnectionUrlInfo, ConnectionsUsedFollowTheRoutesInUse)
{
    struct TCase
    {
        bool protectedInUse;
        bool unprotectedInUse;
        EConnectionsUsed expected;
    };
    const TCase cases[] = {
        {false, false, EConnectionsUsed::None},
        {false, true, EConnectionsUsed::UnprotectedOnly},
        {true, false, EConnectionsUsed::ProtectedOnly},
        {true, true, EConnectionsUsed::Both},
    };
    for (const auto& c : cases) {
        TDualConnectionUrlInfo info(ProtectedUrl, UnprotectedUrl);
        if (c.protectedInUse)
            info.markInUse(ProtectedUrl);
        if (c.unprotectedInUse)
            info.markInUse(UnprotectedUrl);
        EXPECT_EQ(info.connectionsUsed(), c.expected);
    }
}

TEST(DualConnectionUrlInfo, AnEmptyRouteNeverHidesTheOtherAndUnknownUrlsAddNone)
{
    const QUrl stranger(QStringLiteral("tcp://127.0.0.1:1"));
    for (const auto& [protectedUrl, unprotectedUrl] :
         {std::pair{QUrl(), UnprotectedUrl}, std::pair{ProtectedUrl, QUrl()}}) {
        TDualConnectionUrlInfo info(protectedUrl, unprotectedUrl);
        const QUrl usable = protectedUrl.isEmpty() ? unprotectedUrl : protectedUrl;
        info.resetAttemptTimes(5000);
        EXPECT_EQ(info.nextUrl(5001), usable);

        info.markDisconnected(stranger, 5001, true);
        info.markInUse(stranger);
        EXPECT_EQ(info.entry(stranger), nullptr);
        EXPECT_EQ(info.totalFailures(), 0);
        EXPECT_EQ(info.connectionsUsed(), EConnectionsUsed::None);
        EXPECT_EQ(info.nextUrl(5001), usable);
    }

    TDualConnectionUrlInfo info(ProtectedUrl, UnprotectedUrl);
    info.markDisconnected(QUrl(), 5001, true);  // a link that never had a route
    EXPECT_EQ(info.totalFailures(), 0);
    EXPECT_EQ(info.nextUrl(5001), ProtectedUrl);
}
