/*
 * Checks the helpers that turn counts, enumeration values, durations, words and dates into display
 * texts, along with the market fee and chart maximum calculations. Most checks are table rows
 * holding a call and its expected text, all run by one parameterized test. A translator installed
 * for the whole run renders an id as "id(arguments)", so a row shows both which wording was chosen
 * and which numbers went into it. Number grouping is compared with QLocale instead, and the date
 * tests fix the time zone or name it, so they do not depend on the machine.
 */
#include "main/scopedtimezone.h"
#include "shared/text/numbertext.h"
#include "uihelpers/texts.h"

#include "main/casenames.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QKeySequence>
#include <QLocale>
#include <QStringList>
#include <QTimeZone>
#include <QTranslator>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <limits>
#include <vector>

namespace {

using namespace marok::uihelpers;

// Qt's text items take this character as the border between longer and shorter wordings of one
// text. It is spelled out here so that the first table row can notice a changed constant in the
// helpers.
const QString SEP = QString(QChar(0x9c));

// Shows every id with its arguments: "id(%1,%2)" for the placeholder count each id has.
class TPlaceholderTranslator : public QTranslator
{
public:
    QString translate(const char* /*context*/, const char* sourceText, const char* /*disambiguation*/,
                      int /*n*/) const override
    {
        // The count says how many arguments the helper fills in. "%1 %2" is itself a bare pattern
        // and is marked -1 to be returned as it is; a count of 2 would turn it into "%1 %2(%1,%2)"
        // and print the arguments twice.
        static const QHash<QString, int> PLACEHOLDERS{{"time_hours_and_minutes", 2},
                                                      {"time_minutes_short", 1},
                                                      {"time_hours_and_minutes_short", 2},
                                                      {"time_hour_short", 1},
                                                      {"time_days_hours_and_minutes_short", 3},
                                                      {"time_second_short", 1},
                                                      {"time_minutes_and_seconds_short", 2},
                                                      {"time_second", 1},
                                                      {"time_seconds_plural", 1},
                                                      {"time_minutes", 1},
                                                      {"%1 %2", -1}};
        const QString id = QString::fromUtf8(sourceText);
        const int count = PLACEHOLDERS.value(id, 0);
        if (count < 0)
            return id;
        // A null string tells Qt that there is no translation here, so the lookup ends with the id
        // itself. An id that takes arguments must therefore be listed above, or its numbers would
        // not appear in the text.
        if (count == 0)
            return QString();
        QStringList placeholders;
        for (int index = 1; index <= count; ++index)
            placeholders << QStringLiteral("%%1").arg(index);
        // Both parts are filled in a single pass, so the markers inside the second one survive for
        // the helper. "time_hours_and_minutes" becomes "time_hours_and_minutes(%1,%2)", and 125
        // minutes then give "time_hours_and_minutes(2,5)".
        return QStringLiteral("%1(%2)").arg(id, placeholders.join(QLatin1Char(',')));
    }
};

// gtest calls SetUp() once before the first test and TearDown() after the last, so installing
// waits until the tests run instead of happening during static initialization.
class TranslatorEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { QCoreApplication::installTranslator(&m_translator); }
    void TearDown() override { QCoreApplication::removeTranslator(&m_translator); }

private:
    TPlaceholderTranslator m_translator;
};

// The initializer exists for its side effect of registering the environment before main() starts.
// gtest takes ownership and deletes the object, so nothing here may delete it.
[[maybe_unused]] const auto* const TRANSLATOR_ENVIRONMENT = ::testing::AddGlobalTestEnvironment(
    new TranslatorEnvironment);

// Every helper whose result is a text: the call and the text it must give. Ids come back
// unchanged because no translation is loaded, so the expected texts hold the ids themselves.
struct TTextCase
{
    const char* name;
    // The tables are built when the tests are registered, before the translator is installed.
    // Wrapping the call delays it until the test body runs; a result computed in the table would
    // miss the translator.
    std::function<QString()> call;
    QString expected;
};
// Failure messages then show the case's name; without a printer gtest would dump the bytes of the
// struct.
MAROK_PRINT_CASE_AS(TTextCase, testCase.name)

class TextHelper : public ::testing::TestWithParam<TTextCase>
{
};

TEST_P(TextHelper, GivesTheExpectedText)
{
    EXPECT_EQ(GetParam().call(), GetParam().expected);
}

QString s(const char* text)
{
    return QString::fromUtf8(text);
}

// The integers are grouped by hand; the English locale is the reference at the edges of every
// width, of each sign and of each integer type.
template <typename TInteger>
void expectGroupedAsTheEnglishLocale()
{
    const QLocale english(QLocale::English, QLocale::AnyCountry);
    // The lowest signed value matters most here: its magnitude does not fit the type, so code that
    // merely negates it would overflow.
    std::vector<TInteger> values{std::numeric_limits<TInteger>::min(), std::numeric_limits<TInteger>::max()};
    // Stopping at a tenth of the maximum keeps power * 10 within the type. For qint32 the last
    // power is 100,000,000, and ten times that still fits below 2,147,483,647.
    for (quint64 power = 1; power <= quint64(std::numeric_limits<TInteger>::max()) / 10; power *= 10) {
        // For power 100 these are 100, 999 and 1,000, the two sides of the point where a separator
        // appears.
        for (const quint64 magnitude : {power, power * 10 - 1, power * 10})
            values.push_back(TInteger(magnitude));
        if (std::numeric_limits<TInteger>::is_signed) {
            // The negation goes through qint64 because power is unsigned and would wrap.
            values.push_back(TInteger(-qint64(power)));
            values.push_back(TInteger(-qint64(power * 10 - 1)));
        }
    }
    // No power of ten yields zero, and for signed types the minimum does not either.
    values.push_back(TInteger(0));
    for (const TInteger value : values)
        EXPECT_EQ(marok::shared::formatNumberWithThousandSeparators(value), english.toString(value)) << value;
}

TEST(TextHelperGrouping, IntegersReadAsTheEnglishLocaleWritesThem)
{
    expectGroupedAsTheEnglishLocale<quint32>();
    expectGroupedAsTheEnglishLocale<qint32>();
    expectGroupedAsTheEnglishLocale<quint64>();
    expectGroupedAsTheEnglishLocale<qint64>();
}

// A count is given grouped, plain, in thousands and in millions, each cut off and not rounded:
// 1,234,567 gives 1234k and 1kk, and 500 gives 0k. The short count is exact below 10,000, then cut
// to thousands, and reads 65k+ from 65,000. Percent texts take a fraction and do round: 0.12345 is
// 12.345 percent and shows 12.35. The version row contains the build number, so it has to change
// along with it.
INSTANTIATE_TEST_SUITE_P(
    CountsAndNumbers, TextHelper,
    ::testing::Values(
        TTextCase{"separator_is_u009c", [] { return multiLengthSeparator; }, SEP},
        TTextCase{"multi_length_join",
                  [] {
                      return multiLengthText({s("long"), s("short")});
                  },
                  s("long") + SEP + s("short")},
        TTextCase{"count_500_has_four_variants", [] { return marok::shared::formatCountAsMultiString(500); },
                  s("500") + SEP + s("500") + SEP + s("0k") + SEP + s("0kk")},
        TTextCase{"count_1234567_grouped_and_shortened",
                  [] { return marok::shared::formatCountAsMultiString(1234567); },
                  s("1,234,567") + SEP + s("1234567") + SEP + s("1234k") + SEP + s("1kk")},
        TTextCase{"grouping_unsigned_max",
                  [] { return marok::shared::formatNumberWithThousandSeparators(4294967295u); }, s("4,294,967,295")},
        TTextCase{"grouping_negative",
                  [] { return marok::shared::formatNumberWithThousandSeparators(qint64(-1234567)); }, s("-1,234,567")},
        TTextCase{"short_count_9999", [] { return shortObjectCountText(9999); }, s("9999")},
        TTextCase{"short_count_10000", [] { return shortObjectCountText(10000); }, s("10k")},
        TTextCase{"short_count_64999", [] { return shortObjectCountText(64999); }, s("64k")},
        TTextCase{"short_count_65000", [] { return shortObjectCountText(65000); }, s("65k+")},
        TTextCase{"percent_two_decimals", [] { return percentText(0.12345, 2); }, s("12.35")},
        TTextCase{"percent_grouped_no_sign", [] { return percentText(12.5, 0); }, s("1,250")},
        TTextCase{"version_with_build", [] { return marok::shared::versionWithBuildNumber(s("13.10")); },
                  s("13.10.12892")}),
    marok::test::TCaseNameMember());

// The rows probe both ends of the ranges and the first number outside, because the fallbacks
// differ. An unknown vocation reads "none" even when promoted, without the suffix, and an unknown
// world type has its own id, while spell groups, news categories and boss icons give an empty
// text.
INSTANTIATE_TEST_SUITE_P(
    Enumerations, TextHelper,
    ::testing::Values(
        TTextCase{"vocation_knight", [] { return vocationName(1, false); }, s("knight")},
        TTextCase{"vocation_druid_promoted", [] { return vocationName(4, true); }, s("druid_promoted")},
        TTextCase{"vocation_unknown_promoted", [] { return vocationName(5, true); }, s("none")},
        TTextCase{"vocation_zero", [] { return vocationName(0, false); }, s("none")},
        TTextCase{"spell_group_first", [] { return spellGroupName(1); }, s("spell_attack")},
        TTextCase{"spell_group_last", [] { return spellGroupName(10); }, s("spellcooldown_spell_bursts_of_nature")},
        TTextCase{"spell_group_zero", [] { return spellGroupName(0); }, QString()},
        TTextCase{"spell_group_eleven", [] { return spellGroupName(11); }, QString()},
        TTextCase{"pvp_open", [] { return worldPvpTypeName(0); }, s("world_pvp_open")},
        TTextCase{"pvp_retro_hardcore", [] { return worldPvpTypeName(4); }, s("world_pvp_retro_hardcore")},
        TTextCase{"pvp_unknown", [] { return worldPvpTypeName(5); }, s("dummy_unknown")},
        TTextCase{"news_first", [] { return newsCategoryText(0); }, s("CLIENT FEATURES")},
        TTextCase{"news_last", [] { return newsCategoryText(4); }, s("SUPPORT")},
        TTextCase{"news_unknown_is_empty", [] { return newsCategoryText(5); }, QString()},
        TTextCase{"bosstiary_bane", [] { return bosstiaryCategoryIconUrl(0); }, s("/images/icon-bosstiary-bane.png")},
        TTextCase{"bosstiary_nemesis", [] { return bosstiaryCategoryIconUrl(2); },
                  s("/images/icon-bosstiary-nemesis.png")},
        TTextCase{"bosstiary_unknown", [] { return bosstiaryCategoryIconUrl(3); }, QString()}),
    marok::test::TCaseNameMember());

// The input is in seconds. Minutes do not roll over into hours in the first form, so 6,000 seconds
// read 100:00. 3,725 seconds are 1 h 2 min 5 s, and the hour and minute form drops the 5.
INSTANTIATE_TEST_SUITE_P(
    Clocks, TextHelper,
    ::testing::Values(
        TTextCase{"minute_second_zero", [] { return minuteSecondClockText(0); }, s("00:00")},
        TTextCase{"minute_second_125", [] { return minuteSecondClockText(125); }, s("02:05")},
        TTextCase{"minute_second_hundred_minutes", [] { return minuteSecondClockText(6000); }, s("100:00")},
        TTextCase{"hour_minute_3725", [] { return hourMinuteClockText(3725); }, s("01:02")},
        TTextCase{"hour_minute_second_3725", [] { return hourMinuteSecondClockText(3725); }, s("01:02:05")}),
    marok::test::TCaseNameMember());

// Units change only past a limit: 1,440 minutes stay 24 hours and 3,600 seconds stay 60 minutes,
// while one more switches the form. The rounded form goes up: 60,001 ms are 61 started seconds and
// so 2 minutes. The compact form cuts off and shows a second unit only beside a one-digit first:
// 60 gives 1m00, 600 gives 10m, 86,399 gives 23h. For the reroll, exactly 0 is free, while 60 and
// negative seconds read as less than a minute.
INSTANTIATE_TEST_SUITE_P(
    Durations, TextHelper,
    ::testing::Values(
        TTextCase{"hours_and_minutes", [] { return hoursAndMinutesText(125); }, s("time_hours_and_minutes(2,5)")},
        TTextCase{"short_59_minutes", [] { return hoursAndMinutesShortText(59); }, s("time_minutes_short(59)")},
        TTextCase{"short_60_minutes", [] { return hoursAndMinutesShortText(60); },
                  s("time_hours_and_minutes_short(1,0)")},
        TTextCase{"hours_or_minutes_whole_hours", [] { return hoursOrMinutesShortText(120); }, s("time_hour_short(2)")},
        TTextCase{"hours_or_minutes_mixed", [] { return hoursOrMinutesShortText(121); },
                  s("time_hours_and_minutes_short(2,1)")},
        TTextCase{"hours_or_minutes_below_hour", [] { return hoursOrMinutesShortText(59); },
                  s("time_minutes_short(59)")},
        TTextCase{"days_1440_uses_hours", [] { return daysHoursAndMinutesShortText(1440); },
                  s("time_hours_and_minutes_short(24,0)")},
        TTextCase{"days_1441_uses_days", [] { return daysHoursAndMinutesShortText(1441); },
                  s("time_days_hours_and_minutes_short(1,0,1)")},
        TTextCase{"minutes_seconds_59", [] { return minutesAndSecondsShortText(59); }, s("time_second_short(59)")},
        TTextCase{"minutes_seconds_60", [] { return minutesAndSecondsShortText(60); },
                  s("time_minutes_and_seconds_short(1,0)")},
        TTextCase{"from_milliseconds_59999", [] { return minutesAndSecondsShortTextFromMilliseconds(59999); },
                  s("time_second_short(59)")},
        TTextCase{"duration_3600_minutes_form", [] { return durationShortText(3600); },
                  s("time_minutes_and_seconds_short(60,0)")},
        TTextCase{"duration_3601_hours_form", [] { return durationShortText(3601); },
                  s("time_hours_and_minutes_short(1,0)")},
        TTextCase{"duration_negative_seconds_form", [] { return durationShortText(-5); }, s("time_second_short(-5)")},
        TTextCase{"rounded_1ms_singular", [] { return roundedUpDurationText(1); }, s("time_second(1)")},
        TTextCase{"rounded_0ms_plural", [] { return roundedUpDurationText(0); }, s("time_seconds_plural(0)")},
        TTextCase{"rounded_60000ms_seconds", [] { return roundedUpDurationText(60000); }, s("time_seconds_plural(60)")},
        TTextCase{"rounded_60001ms_minutes", [] { return roundedUpDurationText(60001); }, s("time_minutes(2)")},
        TTextCase{"rounded_negative_is_zero_seconds", [] { return roundedUpDurationText(-5000); },
                  s("time_seconds_plural(0)")},
        TTextCase{"compact_59", [] { return compactDurationText(59); }, s("59s")},
        TTextCase{"compact_60", [] { return compactDurationText(60); }, s("1m00")},
        TTextCase{"compact_600", [] { return compactDurationText(600); }, s("10m")},
        TTextCase{"compact_7200", [] { return compactDurationText(7200); }, s("2h00")},
        TTextCase{"compact_86399", [] { return compactDurationText(86399); }, s("23h")},
        TTextCase{"compact_90000", [] { return compactDurationText(90000); }, s("1d01")},
        TTextCase{"compact_864000", [] { return compactDurationText(864000); }, s("10d")},
        TTextCase{"compact_negative", [] { return compactDurationText(-3); }, s("-3s")},
        TTextCase{"prey_free", [] { return preyRerollTimeText(0); },
                  s("prey_list_reroll_is_free") + SEP + s("prey_list_reroll_is_free_short")},
        TTextCase{"prey_60_seconds", [] { return preyRerollTimeText(60); },
                  s("time_less_than_one_minute") + SEP + s("time_less_than_one_minute_short")},
        TTextCase{"prey_negative", [] { return preyRerollTimeText(-1); },
                  s("time_less_than_one_minute") + SEP + s("time_less_than_one_minute_short")},
        TTextCase{"prey_hours_minutes", [] { return preyRerollTimeText(7260); }, s("02:01")}),
    marok::test::TCaseNameMember());

// Capitalizing touches just the first letter after a blank or at the start; runs of blanks and
// inner capitals stay. Hotkeys shorten each modifier to one letter. The plus key is the awkward
// one, since plus also separates the parts: Ctrl with plus must give C+ and not lose the key.
INSTANTIATE_TEST_SUITE_P(
    Words, TextHelper,
    ::testing::Values(
        TTextCase{"capitalize_empty", [] { return capitalizeWords(QString()); }, QString()},
        TTextCase{"capitalize_runs_of_blanks", [] { return capitalizeWords(s(" dark  lord x")); }, s(" Dark  Lord X")},
        TTextCase{"capitalize_keeps_rest", [] { return capitalizeWords(s("mcDonald's ape")); }, s("McDonald's Ape")},
        TTextCase{"hotkey_empty", [] { return shortHotkeyText(QKeySequence()); }, QString()},
        TTextCase{"hotkey_ctrl_shift_f1", [] { return shortHotkeyText(QKeySequence(s("Ctrl+Shift+F1"))); }, s("CSF1")},
        TTextCase{"hotkey_plain_key", [] { return shortHotkeyText(QKeySequence(s("F5"))); }, s("F5")},
        TTextCase{"hotkey_plus_key", [] { return shortHotkeyText(QKeySequence(Qt::CTRL + Qt::Key_Plus)); }, s("C+")}),
    marok::test::TCaseNameMember());

TEST(MarketFee, RoundsUpOnePercentWithinItsLimits)
{
    // The fee is one percent of amount times price, rounded up and kept between 20 and 100,000. 3
    // * 999 = 2,997 gives 29.97 and so 30; 2,001 gives 20.01 and so 21; an empty offer still costs
    // 20.
    EXPECT_EQ(marketFee(1, 1), 20u);
    EXPECT_EQ(marketFee(1000, 10000), 100000u);
    EXPECT_EQ(marketFee(3, 999), 30u);
    EXPECT_EQ(marketFee(1, 2001), 21u);
    EXPECT_EQ(marketFee(0, 0), 20u);
}

TEST(MarketFee, ATotalBeyondSixtyFourBitsGivesTheHighestFee)
{
    EXPECT_EQ(marketFee(std::numeric_limits<quint32>::max(), std::numeric_limits<quint64>::max()), 100000u);
    // The product is exactly 2 to the power of 64. In 64 bits it would wrap to 0 and yield the
    // lowest fee instead of the highest.
    EXPECT_EQ(marketFee(2, std::numeric_limits<quint64>::max() / 2 + 1), 100000u);
    // The rounding step alone would wrap.
    EXPECT_EQ(marketFee(1, std::numeric_limits<quint64>::max() - 10), 100000u);
}

TEST(ChartMaximum, GrowsOrShrinksOnlyOutsideItsBand)
{
    // The first argument is the present maximum, the second the highest value. 140 is 1.4 times
    // 100 and stays; 141 is past that and becomes 100 * 1.2 = 120. A value above the maximum also
    // forces a new one, rounded up to a whole number: 101 * 1.2 = 121.2 gives 122, and 0.5 * 1.2 =
    // 0.6 gives 1.
    EXPECT_DOUBLE_EQ(adjustChartMaximum(140, 100), 140);
    EXPECT_DOUBLE_EQ(adjustChartMaximum(141, 100), 120);
    EXPECT_DOUBLE_EQ(adjustChartMaximum(0, 0.5), 1);
    EXPECT_DOUBLE_EQ(adjustChartMaximum(100, 101), 122);
}

TEST(LocalDates, FollowTheMachineTimeZone)
{
    // Must stand before the first conversion and live through the test, or the expected texts
    // would depend on where it runs.
    const marok::test::TScopedTimeZone zone("Asia/Tokyo");
    // 2021-03-04 05:06:07 UTC is 14:06:07 in Tokyo.
    constexpr quint32 moment = 1614834367;
    EXPECT_EQ(dateTimeText(moment, false), QStringLiteral("2021-03-04, 14:06"));
    EXPECT_EQ(dateTimeText(moment, true), QStringLiteral("2021-03-04, 14:06:07"));
    EXPECT_EQ(dateText(moment), QStringLiteral("2021-03-04"));
    EXPECT_EQ(dayDateTimeText(moment), QStringLiteral("Thu 2021-03-04, 14:06"));
}

TEST(ServerDates, ShowTheServerZoneWithItsAbbreviation)
{
    // Both moments are given in UTC, one in summer and one in winter, so the offset and the
    // abbreviation must both switch: 08:30 becomes 10:30 CEST in July and 09:30 CET in January.
    const QDateTime july(QDate(2021, 7, 1), QTime(8, 30, 15), Qt::UTC);
    const QDateTime january(QDate(2021, 1, 15), QTime(8, 30, 15), Qt::UTC);
    EXPECT_EQ(serverDateTimeText(july), QStringLiteral("2021-07-01, 10:30 CEST"));
    EXPECT_EQ(serverDateTimeText(january, true), QStringLiteral("2021-01-15, 09:30:15 CET"));
    EXPECT_EQ(serverShortDateTimeText(january), QStringLiteral("Jan 15, 09:30 CET"));
    EXPECT_EQ(serverDayDateTimeText(static_cast<quint32>(july.toSecsSinceEpoch())),
              QStringLiteral("Thu 2021-07-01, 10:30 CEST"));
}

TEST(DailyReset, IsTheLatestTenOClockInTheServerZone)
{
    const QTimeZone berlin(QByteArrayLiteral("Europe/Berlin"));
    const QDateTime beforeReset(QDate(2021, 7, 1), QTime(9, 59, 59), berlin);
    const QDateTime atReset(QDate(2021, 7, 1), QTime(10, 0, 0), berlin);
    const QDateTime afterMidnight(QDate(2021, 1, 1), QTime(0, 30), berlin);
    // One second before ten still belongs to the previous day's reset, while ten sharp counts as
    // the new one. Half past midnight on 1 January has to step back across the year.
    EXPECT_EQ(lastDailyResetTime(beforeReset), QDateTime(QDate(2021, 6, 30), QTime(10, 0), berlin));
    EXPECT_EQ(lastDailyResetTime(atReset), atReset);
    EXPECT_EQ(lastDailyResetTime(afterMidnight), QDateTime(QDate(2020, 12, 31), QTime(10, 0), berlin));
    const QDateTime now = lastDailyResetTime();
    EXPECT_LE(now, QDateTime::currentDateTimeUtc());
    // Without an argument the current moment is used, so the reset lies at most one day back.
    // addDays() keeps the clock time, which makes this hold on the 23 and 25 hour days of a clock
    // change too.
    EXPECT_GT(now.addDays(1), QDateTime::currentDateTimeUtc());
}

}  // namespace
