// The experience analyser: the smoothed rate leaves out the current second, gains of one second
// add up, the graph a minute apart, the reset's signals and the section.
#include "cyclopedia/experiencechangetracker.h"
#include "cyclopedia/progressstorage.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QStringList>
#include <QVector2D>

#include <gtest/gtest.h>

namespace progressstorage_test {

using marok::cyclopedia::TProgressStorage;

TEST(ProgressStorage, TheRateCountsASecondOnlyOnceItIsOver)
{
    TProgressStorage storage;
    storage.update(10000);
    storage.onExperienceGained(3000, 3000, 10200);
    storage.onExperienceGained(0, 600, 10700);
    const auto pActual = storage.getActualExperienceTracker();
    EXPECT_EQ(pActual->getTotal(), 3600u);
    EXPECT_EQ(storage.getBaseExperienceTracker()->getTotal(), 3000u);
    EXPECT_EQ(pActual->getSamples().back(), 3600.0);
    EXPECT_EQ(pActual->getExperiencePerHour(), 0.0);

    storage.update(11000);
    EXPECT_NEAR(pActual->getExperiencePerHour(), 3600.0 * 3600.0 * 2.0 / 901.0, 1e-6);
    EXPECT_NEAR(pActual->getExperiencePerHour(), 28768.0, 1.0);
    EXPECT_NEAR(pActual->getExperiencePerMinute(), 3600.0 * 60.0 * 2.0 / 901.0, 1e-6);
    // A gain in the second that runs leaves the rate as it was read; once that second is over,
    // the rate counts it, and a reset forgets both.
    storage.onExperienceGained(3600, 3600, 11300);
    EXPECT_NEAR(pActual->getExperiencePerHour(), 28768.0, 1.0);
    storage.update(12000);
    EXPECT_GT(pActual->getExperiencePerHour(), 28768.0 + 1.0);
    storage.reset();
    EXPECT_EQ(pActual->getExperiencePerHour(), 0.0);
    // Long after, nothing is left of it.
    storage.update(11000 + 4501 * 1000);
    EXPECT_EQ(pActual->getExperiencePerHour(), 0.0);
}

TEST(ProgressStorage, TheGraphShowsTheRateAMinuteApart)
{
    TProgressStorage storage;
    storage.update(10000);
    storage.onExperienceGained(3600, 3600, 10000);
    storage.update(71000);
    QVariantList points;
    for (int x = -60; x < 0; ++x)
        points << QVariant::fromValue(QVector2D(float(x), 0.0f));
    quint64 maximum = 0;
    EXPECT_TRUE(storage.fillGraphValues(points, maximum));
    ASSERT_EQ(points.size(), 60);
    const QVector2D newest = points[59].value<QVector2D>();
    const QVector2D before = points[58].value<QVector2D>();
    EXPECT_EQ(newest.x(), -1.0f);
    EXPECT_EQ(points[0].value<QVector2D>().x(), -60.0f);
    // The gain is 61 seconds back: 840th of the newest point's 900 seconds, the newest of the one before.
    EXPECT_NEAR(newest.y(), 3600.0 * 3600.0 * 2.0 * 840.0 / (900.0 * 901.0), 0.01);
    EXPECT_NEAR(before.y(), 3600.0 * 3600.0 * 2.0 / 901.0, 0.01);
    EXPECT_NEAR(double(maximum), 1.2 * double(before.y()), 1.0);
    // Filled again at the same moment nothing changes, which the graph needs not draw; a second on,
    // the rates move.
    const QVariantList filled = points;
    EXPECT_FALSE(storage.fillGraphValues(points, maximum));
    EXPECT_EQ(points, filled);
    storage.update(72000);
    EXPECT_TRUE(storage.fillGraphValues(points, maximum));
    EXPECT_NE(points, filled);
    QVariantList empty;
    EXPECT_FALSE(storage.fillGraphValues(empty, maximum));
    EXPECT_TRUE(empty.isEmpty());
}

TEST(ProgressStorage, AResetAnnouncesTheDataThenTheReset)
{
    TProgressStorage storage;
    storage.onExperienceGained(10, 10, 1000);
    QStringList order;
    QObject::connect(&storage, &TProgressStorage::experienceDataChanged, [&order] { order << "changed"; });
    QObject::connect(&storage, &TProgressStorage::experienceDataReset, [&order] { order << "reset"; });
    storage.reset();
    EXPECT_EQ(order, (QStringList{"changed", "reset"}));
    EXPECT_EQ(storage.getActualExperienceTracker()->getTotal(), 0u);
    // A frame at the same time announces nothing.
    order.clear();
    storage.update(0);
    EXPECT_TRUE(order.isEmpty());
}

TEST(ProgressStorage, TheSectionLoadsItsDefaultsAndRange)
{
    TProgressStorage storage;
    // The character configuration takes a constructed section as its defaults: they must load
    // as they are.
    TProgressStorage defaults;
    defaults.fromJson(TProgressStorage().toJson());
    EXPECT_DOUBLE_EQ(defaults.getExperienceGaugeTargetValue(), 100.0);
    EXPECT_EQ(storage.getExperienceGaugeTargetValue(), 100.0);
    storage.fromJson(QJsonObject{{"desiredXPGraphVisible", false}});
    EXPECT_DOUBLE_EQ(storage.getExperienceGaugeTargetValue(), 100.0);
    EXPECT_FALSE(storage.getDesiredXPGraphVisible());
    EXPECT_TRUE(storage.getDesiredExperienceGaugeVisible());
    storage.fromJson(QJsonObject{{"experienceGaugeTargetValue", 0}});
    EXPECT_DOUBLE_EQ(storage.getExperienceGaugeTargetValue(), 0.1);
    QSignalSpy changed(&storage, &TProgressStorage::configurationChangedFromUserInput);
    storage.setShowBaseXp(true);
    storage.setShowBaseXp(true);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(storage.toJson().value("showBaseXp"), QJsonValue(true));
}

}  // namespace progressstorage_test
