// The text helper's renderings of numbers, durations, colour codings and dates. Multi-strings
// are compared alternative by alternative.
#include "main/scopedtimezone.h"
#include "qmlcomponents/services/texthelperqmlservice.h"
#include "shared/text/numbertext.h"

#include <QByteArray>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace texthelper_test {

using marok::qmlcomponents::TTextHelperQmlService;

// Keeps the order of the alternatives, so the tests check order and number as well as wording. A
// text without a separator comes back as a list of one.
QStringList alternativesOf(const QString& multiString)
{
    return multiString.split(marok::uihelpers::multiLengthSeparator);
}

struct TShortcutCase
{
    const char* name;
    qlonglong number;
    QString shortest;
};

class ShortestShortcut : public ::testing::TestWithParam<TShortcutCase>
{
};

// The number is cut, not rounded: 999999 / 1000 gives 999, so the text is "999 k" and not a
// rounded-up million. The limits apply to the magnitude, which is why -15000 is shortened too.
TEST_P(ShortestShortcut, StartsThousandsAtTenThousand)
{
    EXPECT_EQ(TTextHelperQmlService().formatNumberWithThousandSeparatorsShortestShortcut(GetParam().number),
              GetParam().shortest);
}

// The cases sit on both sides of the two limits: 9999 is still written in full and 10000 is not,
// 999999 still uses one k and 1000000 uses two.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShortestShortcut,
    ::testing::Values(TShortcutCase{"BelowTenThousand", 9999, "9,999"}, TShortcutCase{"TenThousand", 10000, "10 k"},
                      TShortcutCase{"NegativeThousands", -15000, "-15 k"},
                      TShortcutCase{"JustBelowAMillion", 999999, "999 k"}, TShortcutCase{"AMillion", 1000000, "1 kk"},
                      TShortcutCase{"NegativeMillion", -1000000, "-1 kk"}),
    [](const ::testing::TestParamInfo<TShortcutCase>& info) { return std::string(info.param.name); });

struct TMultiStringCase
{
    const char* name;
    qlonglong number;
    bool withPlus;
    QStringList alternatives;
};

class SeparatorsAndShortcuts : public ::testing::TestWithParam<TMultiStringCase>
{
};

// After the full number, each further division by 1000 adds two alternatives, one with a space
// before the k and one without, until the rest is below 1000. 1234567 gives 1234 and then 1, hence
// five texts.
TEST_P(SeparatorsAndShortcuts, ShortenOncePerThousandReached)
{
    const TMultiStringCase& multiCase = GetParam();
    EXPECT_EQ(
        alternativesOf(TTextHelperQmlService().formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
            multiCase.number, multiCase.withPlus)),
        multiCase.alternatives);
}

// Division cuts toward zero, so -2500 becomes -2 and not -3. The plus is for numbers above zero
// only. The lowest qlonglong has no positive counterpart, so its sign cannot simply be flipped
// before formatting; six divisions bring it to -9, which makes 1 + 6 * 2 = 13 alternatives.
INSTANTIATE_TEST_SUITE_P(
    Cases, SeparatorsAndShortcuts,
    ::testing::Values(TMultiStringCase{"Millions", 1234567, false, {"1,234,567", "1,234 k", "1,234k", "1 kk", "1kk"}},
                      TMultiStringCase{"PlusBelowAThousand", 999, true, {"+999"}},
                      TMultiStringCase{"ZeroHasNoPlus", 0, true, {"0"}},
                      TMultiStringCase{"NegativeThousandsWithoutPlus", -2500, true, {"-2,500", "-2 k", "-2k"}},
                      TMultiStringCase{"LowestNumberDoesNotOverflow",
                                       std::numeric_limits<qlonglong>::min(),
                                       false,
                                       {"-9,223,372,036,854,775,808", "-9,223,372,036,854,775 k",
                                        "-9,223,372,036,854,775k", "-9,223,372,036,854 kk", "-9,223,372,036,854kk",
                                        "-9,223,372,036 kkk", "-9,223,372,036kkk", "-9,223,372 kkkk", "-9,223,372kkkk",
                                        "-9,223 kkkkk", "-9,223kkkkk", "-9 kkkkkk", "-9kkkkkk"}}),
    [](const ::testing::TestParamInfo<TMultiStringCase>& info) { return std::string(info.param.name); });

// Unlike the multi-string above, this one has a fixed shape: with separators, plain, in k and in
// kk. Small numbers are not left out but cut to zero, so 5 gives "0k" and "0kk".
TEST(TextHelper, ThousandShortcutsAlwaysGiveFourAlternatives)
{
    const TTextHelperQmlService helper;
    EXPECT_EQ(alternativesOf(helper.formatNumberWithThousandShortcutsAsMultiString(5)),
              (QStringList{"5", "5", "0k", "0kk"}));
    // The shortened forms carry no separators here: -1234567 / 1000 is written "-1234k".
    EXPECT_EQ(alternativesOf(helper.formatNumberWithThousandShortcutsAsMultiString(-1234567)),
              (QStringList{"-1,234,567", "-1234567", "-1234k", "-1kk"}));
}

struct TTimeCase
{
    const char* name;
    qlonglong seconds;
    QString clock;
    QString minutes;
};

class TimeTexts : public ::testing::TestWithParam<TTimeCase>
{
};

// Both formats get the same seconds, but the clock shows them exactly while the minutes are
// rounded.
TEST_P(TimeTexts, ClockAndMinutes)
{
    const TTextHelperQmlService helper;
    EXPECT_EQ(helper.formatSecondsToShortHoursMinutesSecondsTimeString(GetParam().seconds), GetParam().clock);
    EXPECT_EQ(helper.formatSecondsToMinutesTimeString(GetParam().seconds), GetParam().minutes);
}

// Minutes round to the nearest, with a half going up: 89 s gives 1 and 90 s gives 2. Below 60 s a
// text of its own replaces the number, so 59 s is not rounded to 1. The hours of the clock do not
// wrap into days and may grow past two digits: 360000 / 3600 = 100. The expected texts are looked
// up when the cases are generated, before any test body runs, so the same translations must be in
// force at both times.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimeTexts,
    ::testing::Values(TTimeCase{"BelowAMinute", 59, "00:00:59", qtTrId("time_less_than_one_minute")},
                      TTimeCase{"AMinute", 60, "00:01:00", qtTrId("time_minutes").arg(1)},
                      TTimeCase{"HalfRoundsDown", 89, "00:01:29", qtTrId("time_minutes").arg(1)},
                      TTimeCase{"HalfRoundsUp", 90, "00:01:30", qtTrId("time_minutes").arg(2)},
                      TTimeCase{"HourMinuteSecond", 3725, "01:02:05", qtTrId("time_minutes").arg(62)},
                      TTimeCase{"HundredHours", 360000, "100:00:00", qtTrId("time_minutes").arg(6000)}),
    [](const ::testing::TestParamInfo<TTimeCase>& info) { return std::string(info.param.name); });

struct TDurationCase
{
    const char* name;
    int seconds;
    QString text;
};

class DurationTexts : public ::testing::TestWithParam<TDurationCase>
{
};

// The unit changes only once a limit is exceeded, not when it is reached. Exactly 3600 s is still
// 60 minutes and 0 seconds, and exactly 86400 s is still 24 hours and 0 minutes.
TEST_P(DurationTexts, PickTheUnitsByLength)
{
    EXPECT_EQ(TTextHelperQmlService().formatSecondsToShortDaysHoursMinOrHoursMinOrMinSecondsOrSecondsTimeString(
                  GetParam().seconds),
              GetParam().text);
}

// Units too small for the chosen form are dropped: 3601 s becomes 1 hour and 0 minutes, without
// its last second. 86460 s is 86400 + 60, so the middle unit is written as 0 hours and not
// skipped.
INSTANTIATE_TEST_SUITE_P(
    Cases, DurationTexts,
    ::testing::Values(
        TDurationCase{"Seconds", 59, qtTrId("time_second_short").arg(59)},
        TDurationCase{"AnHourIsStillMinutes", 3600, qtTrId("time_minutes_and_seconds_short").arg(60).arg(0)},
        TDurationCase{"JustOverAnHour", 3601, qtTrId("time_hours_and_minutes_short").arg(1).arg(0)},
        TDurationCase{"ADayIsStillHours", 86400, qtTrId("time_hours_and_minutes_short").arg(24).arg(0)},
        TDurationCase{"ADayAndAMinute", 86460, qtTrId("time_days_hours_and_minutes_short").arg(1).arg(0).arg(1)}),
    [](const ::testing::TestParamInfo<TDurationCase>& info) { return std::string(info.param.name); });

// The colour is written in lower case and the text inside the coding is escaped, so that "<rare>"
// is shown and not read as a tag. A coding whose colour is not hexadecimal stays as it is, braces
// included.
TEST(TextHelper, ColourCodingsBecomeEscapedFontTags)
{
    EXPECT_EQ(TTextHelperQmlService().replaceColorCodingsWithHtmlTags(
                  QStringLiteral("Loot: {#FF8000|a <rare> sword} and {#zzzzzz|no colour}")),
              QStringLiteral("Loot: <font color=\"#ff8000\">a &lt;rare&gt; sword</font> and {#zzzzzz|no colour}"));
}

// The server's zone is named whatever the machine's own zone is.
class BerlinDates : public ::testing::Test
{
protected:
    // A member, so the zone is set before each test body starts. Its offset differs from Berlin's
    // in summer and winter, so a result taken from the local zone by mistake would show.
    marok::test::TScopedTimeZone m_zone{"America/Sao_Paulo"};
};

TEST_F(BerlinDates, SummerAndWinterCarryTheirZoneNames)
{
    // The defaults for seconds are opposite: the Berlin format leaves them out unless asked, while
    // formatDateTime shows them unless told not to.
    const TTextHelperQmlService helper;
    // 2022-07-01 10:00:00 UTC and 2022-12-12 07:41:30 UTC.
    EXPECT_EQ(helper.formatDateTimeWithTimeZoneBerlin(1656669600), QStringLiteral("2022-07-01, 12:00 CEST"));
    // Winter time is one hour ahead of UTC, so 07:41:30 becomes 08:41:30; the summer date above is
    // moved by two hours.
    EXPECT_EQ(helper.formatDateTimeWithTimeZoneBerlin(1670830890, true), QStringLiteral("2022-12-12, 08:41:30 CET"));
    // Sao Paulo has kept UTC-3 the whole year since 2019.
    EXPECT_EQ(helper.formatDateTime(1670830890), QStringLiteral("2022-12-12, 04:41:30"));
    // The same moment as above in local time, 07:41 - 3 h = 04:41, now without its seconds.
    EXPECT_EQ(helper.formatDateTime(1670830890, false), QStringLiteral("2022-12-12, 04:41"));
}

// A negative value is read as an unsigned 32-bit number: -1 stands for 4294967295 seconds. Berlin
// is then at 07:28:15 on the same day, so comparing the date alone is enough to tell it from 1969
// or 1970.
TEST_F(BerlinDates, NegativeTimestampsAreAfter2038)
{
    // -1 is 2106-02-07 06:28:15 UTC.
    EXPECT_TRUE(TTextHelperQmlService().formatDateTimeWithTimeZoneBerlin(-1).startsWith(QStringLiteral("2106-02-07")));
}

}  // namespace texthelper_test
