// Server timestamps shown in the server's own wall-clock time, whatever the machine's zone.
#include "gamewindow/framework/serverdatetime.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <string>

namespace serverdatetime_test {

// One instant and the text it must show in Berlin.
struct ServerTimeCase
{
    std::string name;
    // Unsigned 32 bits, so the range ends at 4294967295, which the last case uses.
    quint32 seconds;
    const char* wallClock;
};

class ServerDateTimeFromSeconds : public ::testing::TestWithParam<ServerTimeCase>
{
};

TEST_P(ServerDateTimeFromSeconds, ShowsTheBerlinWallClockOfTheSameInstant)
{
    // Without time zone data the zone is invalid and the checks below would fail for a reason that
    // has nothing to do with the conversion.
    ASSERT_TRUE(QTimeZone(QByteArrayLiteral("Europe/Berlin")).isValid()) << "install tzdata";
    const QDateTime dateTime = marok::gamewindow::serverDateTimeFromSeconds(GetParam().seconds);
    ASSERT_TRUE(dateTime.isValid());
    // The zone itself is checked and not just the text, since a fixed offset of one hour would
    // also show the winter time rightly.
    EXPECT_EQ(dateTime.timeSpec(), Qt::TimeZone);
    EXPECT_EQ(dateTime.timeZone().id(), QByteArrayLiteral("Europe/Berlin"));
    // Widened before multiplying, because the largest timestamp times 1000 doesn't fit in 32 bits.
    EXPECT_EQ(dateTime.toMSecsSinceEpoch(), qint64(GetParam().seconds) * 1000);
    EXPECT_EQ(dateTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), QString::fromLatin1(GetParam().wallClock));
}

// Berlin is one hour ahead of UTC in winter and two in summer, so noon UTC becomes 13:00 and
// 14:00. Zero counts as a real instant and not as a missing date.
INSTANTIATE_TEST_SUITE_P(Instants, ServerDateTimeFromSeconds,
                         ::testing::Values(ServerTimeCase{"EpochIsNotNull", 0, "1970-01-01 01:00:00"},
                                           // 2023-11-14 12:00:00 UTC, winter time.
                                           ServerTimeCase{"WinterNoon", 1699963200, "2023-11-14 13:00:00"},
                                           // 2023-07-01 12:00:00 UTC, summer time.
                                           ServerTimeCase{"SummerNoon", 1688212800, "2023-07-01 14:00:00"},
                                           ServerTimeCase{"LargestTimestamp", 4294967295U, "2106-02-07 07:28:15"}),
                         [](const ::testing::TestParamInfo<ServerTimeCase>& info) { return info.param.name; });

}  // namespace serverdatetime_test
