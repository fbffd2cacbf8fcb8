// The imbuement tracker's remaining-time text and wear category.
#include "gamewindow/imbuing/imbuementdurations.h"
#include "main/quickviewfixture.h"

#include <gtest/gtest.h>

namespace imbuementdurations_test {

using marok::gamewindow::formatDurationAsMultiString;
using marok::gamewindow::imbuementDurationCategory;

TEST(ImbuementDurations, TheTextHoldsTheShortThenTheCompactDurationOfTheWholeSeconds)
{
    const marok::test::TScopedClientTranslation texts;
    ASSERT_TRUE(texts.isLoaded());
    struct TCase
    {
        qint64 milliseconds;
        const char* shortText;
        const char* compact;
    };
    // The two forms change to days at different points: 86400000 ms is still "24h 0min" in the
    // short text but already "1d00" in the compact one. Fractions of a second are dropped, so 999
    // ms gives "0s".
    const TCase cases[] = {
        {5430000, "1h 30min", "1h30"},
        {45000, "45s", "45s"},
        {999, "0s", "0s"},
        {-5000, "-5s", "-5s"},
        {86400000, "24h 0min", "1d00"},
        {90061000, "1d 1h 1min", "1d01"},
        {950400000, "11d 0h 0min", "11d"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.milliseconds);
        // U+009C is the character Qt uses to separate the length variants of one string, the
        // longer first.
        const QStringList variants = formatDurationAsMultiString(c.milliseconds).split(QChar(0x9C));
        ASSERT_EQ(variants.size(), 2);
        EXPECT_EQ(variants[0], QString::fromUtf8(c.shortText));
        EXPECT_EQ(variants[1], QString::fromLatin1(c.compact));
    }
}

TEST(ImbuementDurations, TheWearFollowsTheWholeHoursLeft)
{
    // Less than one whole hour is 2, one or two whole hours are 1, three or more are 0. 10799999
    // ms is one millisecond short of three hours and so still 1.
    const std::pair<qint64, int> cases[] = {
        {3599999, 2}, {3600000, 1}, {10799999, 1}, {10800000, 0}, {-1, 2}, {0, 2}, {360000000, 0},
    };
    for (const auto& [milliseconds, category] : cases)
        EXPECT_EQ(imbuementDurationCategory(milliseconds), category) << milliseconds;
}

}  // namespace imbuementdurations_test
