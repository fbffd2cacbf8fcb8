/*
 * Compares a local time converter, and the clock built on the same zone, with what Qt shows for
 * local time. Each parameterised test sets the process time zone first, then collects moments
 * around that zone's changes of offset and walks one converter over them in sequence. The sequence
 * matters because an offset remembered from one moment must not be used for a moment on the other
 * side of a change. A last test switches the zone under a living converter.
 */
#include "shared/clock/localtimezone.h"

#include "shared/clock/clockservice.h"

#include "main/casenames.h"
#include "main/scopedtimezone.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <ostream>
#include <vector>

namespace {

using ::shared::TLocalTimeZone;

// Built in UTC, so the result does not depend on the zone a test has set.
qint64 utcSeconds(int year, int month, int day, int hour, int minute)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC).toSecsSinceEpoch();
}

struct TZoneCase
{
    const char* name;
    const char* zone;
    // The zone's changes of offset that the moments straddle.
    std::vector<qint64> transitions;
};

// GoogleTest finds this by argument lookup and prints the zone name in failures in place of the
// struct's raw bytes.
void PrintTo(const TZoneCase& zoneCase, std::ostream* pOut)
{
    *pOut << zoneCase.zone;
}

class LocalTimeZone : public ::testing::TestWithParam<TZoneCase>
{
};

// One converter walks back and forth over the transitions, so that a kept offset is read at
// moments on both sides of each; every moment shows what the C library's conversion shows.
TEST_P(LocalTimeZone, ShowsTheCLibrarysLocalTimeOnBothSidesOfEachTransition)
{
    // Set before any conversion and held to the end, so converter and expected value use the same
    // zone.
    const marok::test::TScopedTimeZone zone(GetParam().zone);
    // The epoch lies before the listed transitions and 2040 after them; July and January cover
    // both halves of the year.
    std::vector<qint64> moments{0, utcSeconds(2040, 7, 1, 12, 0), utcSeconds(2040, 1, 1, 12, 0)};
    // Each transition is crossed forward second by second, then the walk jumps back an hour and
    // returns. An offset kept from the later side would show a wrong time at that jump.
    for (const qint64 transition : GetParam().transitions)
        for (const qint64 moment : {transition - 1, transition, transition + 1, transition - 3600, transition})
            moments.push_back(moment);
    // Ends with a long jump to a moment already seen, after other offsets have been in use.
    moments.push_back(moments[1]);

    TLocalTimeZone local;
    for (const qint64 moment : moments) {
        const QDateTime expected = QDateTime::fromSecsSinceEpoch(moment, Qt::LocalTime);
        const QDateTime seen = local.at(moment);
        // Date, time and offset are compared one by one because comparing two QDateTime values
        // compares instants, which are equal even when the displayed local times differ.
        EXPECT_EQ(seen.date(), expected.date()) << "at " << moment;
        EXPECT_EQ(seen.time(), expected.time()) << "at " << moment;
        EXPECT_EQ(seen.offsetFromUtc(), expected.offsetFromUtc()) << "at " << moment;
    }
}

// Moments to the millisecond keep their milliseconds in the local time.
TEST_P(LocalTimeZone, ShowsTheCLibrarysLocalTimeToTheMillisecond)
{
    const marok::test::TScopedTimeZone zone(GetParam().zone);
    // The small values test that milliseconds survive: 1001 must show as one second and one
    // millisecond.
    std::vector<qint64> moments{0, 1, 999, 1001, utcSeconds(2040, 7, 1, 12, 0) * 1000 + 678};
    for (const qint64 transition : GetParam().transitions)
        for (const qint64 moment : {transition * 1000 - 1, transition * 1000, transition * 1000 + 1})
            moments.push_back(moment);

    TLocalTimeZone local;
    for (const qint64 moment : moments) {
        const QDateTime expected = QDateTime::fromMSecsSinceEpoch(moment, Qt::LocalTime);
        const QDateTime seen = local.atMilliseconds(moment);
        // The result must also name the same instant, not just display the right digits.
        EXPECT_EQ(seen.toMSecsSinceEpoch(), moment);
        EXPECT_EQ(seen.date(), expected.date()) << "at " << moment;
        EXPECT_EQ(seen.time(), expected.time()) << "at " << moment;
        EXPECT_EQ(seen.offsetFromUtc(), expected.offsetFromUtc()) << "at " << moment;
    }
}

// The clock's local time is the system's, in the zone of the moment.
TEST_P(LocalTimeZone, TheClocksLocalTimeIsTheSystems)
{
    const marok::test::TScopedTimeZone zone(GetParam().zone);
    shared::TClockService clock;
    // The clock's reading is held between two of Qt's. These comparisons look at instants and
    // ignore the offset, which is why the offset is checked separately.
    const QDateTime before = QDateTime::currentDateTime();
    const QDateTime seen = clock.currentDateTime();
    const QDateTime after = QDateTime::currentDateTime();
    EXPECT_LE(before, seen);
    EXPECT_LE(seen, after);
    EXPECT_EQ(seen.offsetFromUtc(), before.offsetFromUtc());
}

// Transitions are given in UTC. New York's differ by an hour because both happen at 02:00 local
// time, first at UTC-5 (07:00) and then at UTC-4 (06:00). Zones with an empty list are tested at
// the fixed moments alone.
INSTANTIATE_TEST_SUITE_P(
    Zones, LocalTimeZone,
    ::testing::Values(
        TZoneCase{"Utc", "UTC", {}}, TZoneCase{"Kolkata", "Asia/Kolkata", {}},
        TZoneCase{"Berlin", "Europe/Berlin", {utcSeconds(2024, 3, 31, 1, 0), utcSeconds(2024, 10, 27, 1, 0)}},
        TZoneCase{"NewYork", "America/New_York", {utcSeconds(2024, 3, 10, 7, 0), utcSeconds(2024, 11, 3, 6, 0)}},
        // Half an hour's change of offset.
        TZoneCase{"LordHowe", "Australia/Lord_Howe", {utcSeconds(2024, 4, 6, 15, 0), utcSeconds(2024, 10, 5, 15, 30)}}),
    marok::test::TCaseNameMember());

TEST(LocalTimeZoneChange, AChangeOfTheZoneIsFollowedAtTheNextMoment)
{
    const qint64 moment = utcSeconds(2021, 3, 4, 5, 6);
    TLocalTimeZone local;
    {
        // The converter uses UTC first, so it has an offset it could wrongly keep. Tokyo is nine
        // hours ahead: 05:06 becomes 14:06, and a kept offset would still show 05:06.
        const marok::test::TScopedTimeZone utc("UTC");
        EXPECT_EQ(local.at(moment).time(), QTime(5, 6));
    }
    const marok::test::TScopedTimeZone tokyo("Asia/Tokyo");
    EXPECT_EQ(local.at(moment).time(), QTime(14, 6));
}

}  // namespace
