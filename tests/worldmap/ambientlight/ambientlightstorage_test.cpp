/*
 * Checks how an ambient light fades towards its target and how the time of day advances between
 * two settings. setTargetAmbientLight() names the goal, and update() supplies the clock in
 * milliseconds that moves both the light and the day. The duration is the time for a full swing of
 * 255 units, so a smaller change takes proportionally less. Tests that measure a fade from a set
 * moment call update() before the new target, since elapsed time counts from the last update.
 */
#include "worldmap/ambientlightstorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace marok::test::worldmap {
namespace {

using marok::worldmap::TAmbientLight;
using marok::worldmap::TAmbientLightStorage;

// 10,200 / 255 gives 40 ms for each unit of level or colour.
constexpr qint64 DEFAULT_DURATION = 10200;
const QColor WHITE = QColor::fromRgb(255, 255, 255);
const QColor BLACK = QColor::fromRgb(0, 0, 0);

TEST(AmbientLightStorage, FirstLightAppliesAtOnce)
{
    TAmbientLightStorage storage(DEFAULT_DURATION);
    EXPECT_EQ(storage.getAmbientLight().level, 0);
    // The invalid colour marks that no light has arrived yet; there is nothing to fade from, so
    // the first one is taken whole.
    EXPECT_FALSE(storage.getAmbientLight().color.isValid());

    storage.setTargetAmbientLight({250, WHITE});

    EXPECT_EQ(storage.getAmbientLight().level, 250);
    EXPECT_EQ(storage.getAmbientLight().color, WHITE);
}

TEST(AmbientLightStorage, LaterLightsFadeOneUnitPerStep)
{
    TAmbientLightStorage storage(DEFAULT_DURATION);
    storage.setTargetAmbientLight({100, WHITE});
    storage.update(1000);
    storage.setTargetAmbientLight({0, BLACK});
    EXPECT_EQ(storage.getAmbientLight().level, 100);

    // 400 ms are ten steps of 40 ms.
    for (int level = 90; level >= 50; level -= 10) {
        // Each unit takes 40 ms: level 90 is due at 1,000 + 400, level 50 at 1,000 + 2,000.
        storage.update(1000 + 4 * (100 - level) * 10);
        EXPECT_EQ(storage.getAmbientLight().level, level);
        EXPECT_EQ(storage.getAmbientLight().color,
                  QColor::fromRgb(255 - (100 - level), 255 - (100 - level), 255 - (100 - level)));
    }
}

TEST(AmbientLightStorage, ComponentsStopAtTheirTargets)
{
    TAmbientLightStorage storage(255);  // one step per millisecond
    storage.setTargetAmbientLight({10, QColor::fromRgb(0, 5, 250)});
    storage.setTargetAmbientLight({12, QColor::fromRgb(3, 5, 240)});

    // 100 steps exceed every distance here. Red rises by 3, blue falls by 10 and green stays, so
    // overshoot would show in both directions.
    storage.update(100);

    EXPECT_EQ(storage.getAmbientLight().level, 12);
    EXPECT_EQ(storage.getAmbientLight().color, QColor::fromRgb(3, 5, 240));
}

TEST(AmbientLightStorage, LongPauseCountsAsOneFullChangeAtMost)
{
    TAmbientLightStorage storage(DEFAULT_DURATION);
    storage.setTargetAmbientLight({0, BLACK});
    storage.setTargetAmbientLight({255, WHITE});

    // 60,000 ms would be 1,500 steps; they are capped at 255.
    storage.update(60000);
    EXPECT_EQ(storage.getAmbientLight().level, 255);

    // Now the way back: after a minute it again moves the full swing and no further.
    storage.setTargetAmbientLight({0, BLACK});
    storage.update(120000);
    EXPECT_EQ(storage.getAmbientLight().level, 0);
}

TEST(AmbientLightStorage, ClockGoingBackwardsCountsAsNoTime)
{
    TAmbientLightStorage storage(DEFAULT_DURATION);
    storage.setTargetAmbientLight({100, WHITE});
    storage.update(5000);
    storage.setTargetAmbientLight({0, WHITE});

    // The earlier time moves nothing but becomes the new reference, so 1,400 counts as 400 ms, ten
    // steps.
    storage.update(1000);
    EXPECT_EQ(storage.getAmbientLight().level, 100);
    storage.update(1400);
    EXPECT_EQ(storage.getAmbientLight().level, 90);
}

TEST(AmbientLightStorage, DurationZeroAppliesEveryLightAtOnce)
{
    // With no duration there is no step length to divide by, so each target applies without an
    // update.
    TAmbientLightStorage storage(0);
    storage.setTargetAmbientLight({200, WHITE});
    storage.setTargetAmbientLight({40, QColor::fromRgb(51, 102, 153)});
    EXPECT_EQ(storage.getAmbientLight().level, 40);
    EXPECT_EQ(storage.getAmbientLight().color, QColor::fromRgb(51, 102, 153));

    storage.update(1000);
    storage.update(90000);
    EXPECT_EQ(storage.getAmbientLight().level, 40);
}

TEST(AmbientLightStorage, ColourIsDimmedByTheLevel)
{
    TAmbientLightStorage storage(DEFAULT_DURATION);
    storage.setTargetAmbientLight({128, QColor::fromRgb(255, 200, 100)});
    // Each channel is scaled by 128 / 255: 200 gives 100.4 and so 100. Alpha stays full.
    EXPECT_EQ(storage.getAmbientLightColor(), QColor::fromRgb(128, 100, 50, 255));
}

TEST(AmbientLightStorage, TimeOfDayRunsOneGameDayPerHourWithoutWrapping)
{
    TAmbientLightStorage storage(DEFAULT_DURATION);
    QSignalSpy announced(&storage, &TAmbientLightStorage::normalizedMarokTimeOfDayWasChanged);
    storage.update(7000);

    storage.setTimeOfDay(0.5f);
    EXPECT_EQ(announced.count(), 1);
    EXPECT_FLOAT_EQ(storage.getInterpolatedTimeOfDay(), 0.5f);

    // A game day lasts 3,600,000 ms, so 900,000 ms after the setting add 0.25. At its end the
    // value reads 1.0, not 0.
    storage.update(7000 + 900000);
    EXPECT_FLOAT_EQ(storage.getInterpolatedTimeOfDay(), 0.75f);
    storage.update(7000 + 1800000);
    EXPECT_FLOAT_EQ(storage.getInterpolatedTimeOfDay(), 1.0f);
}

TEST(AmbientLightStorage, TimeOfDayBeforeTheFirstUpdateIsSigned)
{
    TAmbientLightStorage storage(DEFAULT_DURATION);
    storage.setTimeOfDay(0.25f);
    EXPECT_FLOAT_EQ(storage.getInterpolatedTimeOfDay(), 0.25f);
    // Without an earlier update the setting counts from time 0, so a full day is added to 0.25.
    storage.update(3600000);
    EXPECT_FLOAT_EQ(storage.getInterpolatedTimeOfDay(), 1.25f);
}

TEST(AmbientLightStorage, TimerRefreshesTheRunningClockEveryTenSeconds)
{
    TAmbientLightStorage storage(DEFAULT_DURATION);
    const QTimer& timer = storage.getTimeOfDayTimer();
    EXPECT_TRUE(timer.isActive());
    EXPECT_FALSE(timer.isSingleShot());
    EXPECT_EQ(timer.interval(), 10000);

    QSignalSpy refreshed(&storage, &TAmbientLightStorage::interpolatedMarokTimeOfDayChanged);
    // The timeout without the wait: the signal is private to QTimer, so through its meta-object.
    ASSERT_TRUE(QMetaObject::invokeMethod(const_cast<QTimer*>(&timer), "timeout", Qt::DirectConnection));
    EXPECT_EQ(refreshed.count(), 1);
}

}  // namespace
}  // namespace marok::test::worldmap
