// The stamp of a cached web document: a value that is no whole number of seconds in 64 bits
// counts as no stamp, so the cache is refreshed instead of read as a time.
#include "shared/json/lastupdatestamp.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <gtest/gtest.h>

namespace {

struct TStampCase
{
    const char* name;
    double stamp;
};
MAROK_PRINT_CASE_AS(TStampCase, testCase.name)

class StampOutsideSixtyFourBitsTest : public ::testing::TestWithParam<TStampCase>
{
};

TEST_P(StampOutsideSixtyFourBitsTest, CountsAsNoStamp)
{
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
    const QJsonDocument cache(QJsonObject{{QStringLiteral("lastupdatetimestamp"), GetParam().stamp}});
    EXPECT_TRUE(::shared::needsUpdateAfterDailyReset(cache, now));
    EXPECT_FALSE(::shared::isStampedWithin(cache, now, 600));
}

INSTANTIATE_TEST_SUITE_P(FromAnEditedOrDamagedCache, StampOutsideSixtyFourBitsTest,
                         ::testing::Values(TStampCase{"FarFuture", 3.5318e29}, TStampCase{"FarPast", -1e30},
                                           TStampCase{"JustPastTheLargest", 9223372036854775808.0}),
                         [](const ::testing::TestParamInfo<TStampCase>& info) { return std::string(info.param.name); });

TEST(LastUpdateStamp, TheLargestWholeStampsStillRead)
{
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
    const QJsonDocument future(QJsonObject{{QStringLiteral("lastupdatetimestamp"), 9.2e18}});
    EXPECT_FALSE(::shared::needsUpdateAfterDailyReset(future, now));
    EXPECT_TRUE(::shared::isStampedWithin(future, now, 600));
}

}  // namespace
