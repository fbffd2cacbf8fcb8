/*
 * Checks the tracker that tells whether the experience rate has changed, the null helpers that
 * stand in where no rate is followed, and the text that splits a value into base and differences.
 */
#include "uihelpers/experiencegain.h"
#include "uihelpers/valuebreakdown.h"

#include <gtest/gtest.h>

namespace {

using namespace marok::shared;

TEST(ExperienceGainChangeTracker, ReportsEachNewRateOnce)
{
    TExperienceGainChangeTracker tracker;
    // A new tracker behaves as if the last rate had been 0, so a first 0 is no change. Later a
    // fall counts as much as a rise, including the fall back to 0.
    EXPECT_FALSE(tracker.updateExperienceGain(0.0));
    EXPECT_TRUE(tracker.updateExperienceGain(150.0));
    EXPECT_FALSE(tracker.updateExperienceGain(150.0));
    EXPECT_TRUE(tracker.updateExperienceGain(100.0));
    EXPECT_TRUE(tracker.updateExperienceGain(0.0));
}

TEST(NullExperienceHelpers, NeverReportAnything)
{
    TNullExperienceGainChangeTracker tracker;
    EXPECT_FALSE(tracker.updateExperienceGain(150.0));
    EXPECT_FALSE(tracker.updateExperienceGain(0.0));
    const TNullExperiencePerHourProvider provider;
    EXPECT_EQ(provider.getExperiencePerHour(), 0.0);
    EXPECT_EQ(provider.getExperiencePerMinute(), 0.0);
}

// The loyalty part is the "loyalty_bonus" id, which comes back unchanged without a translation.
TEST(ValueBreakdown, ShowsTotalBaseAndTheDifferences)
{
    const QString noUnit;
    // The text is empty when the total equals the base, even though the third value differs.
    EXPECT_TRUE(valueBreakdownText(quint16(220), quint16(220), quint16(230), noUnit).isEmpty());
    EXPECT_EQ(valueBreakdownText(quint16(250), quint16(220), quint16(220), noUnit), QStringLiteral("250 = 220 +30"));
    EXPECT_EQ(valueBreakdownText(quint16(200), quint16(220), quint16(220), noUnit), QStringLiteral("200 = 220 -20"));
    // The third value is the base with loyalty included. Here it equals the total, so loyalty
    // explains the whole gap of 10 and no further difference follows.
    EXPECT_EQ(valueBreakdownText(quint16(230), quint16(220), quint16(230), noUnit),
              QStringLiteral("230 = 220loyalty_bonus"));
    EXPECT_EQ(valueBreakdownText(quint32(1500000), quint32(1000000), quint32(1000000), QStringLiteral(" oz")),
              QStringLiteral("1,500,000 oz = 1,000,000 oz +500,000 oz"));
    // Each number is rounded by itself: 12.6 gives 13, 10.2 gives 10 and the difference of 2.4
    // gives 2, so the parts shown need not add up.
    EXPECT_EQ(valueBreakdownText(12.6, 10.2, 10.2, QStringLiteral("%")), QStringLiteral("13% = 10% +2%"));
}

}  // namespace
