// The impact analyser: records with their screenshots, agony, the session figures after a reset,
// the graphs of the recent and the session view and when they refresh, and the section.
#include "cyclopedia/impactstorage.h"
#include "gameactions/interfaceactions.h"

#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace impactstorage_test {

using marok::cyclopedia::TImpactStorage;

// The screenshot kinds the storage published, in order.
struct TImpactShots
{
    // The connection captures this, so the object has to stay in place for as long as the storage
    // can publish.
    explicit TImpactShots(TImpactStorage& storage)
    {
        QObject::connect(
            &storage, &TImpactStorage::publishGameAction,
            [this](const std::shared_ptr<marok::gameactions::IGameAction>& pAction) {
                const auto* pShot = dynamic_cast<const marok::gameactions::TGameActionTakeAutomaticScreenshot*>(
                    pAction.get());
                // An action of another type is recorded as 0, so it shows up in the comparison and
                // does not vanish.
                kinds.push_back(pShot ? pShot->getKind() : 0u);
            });
    }
    std::vector<quint32> kinds;
};

TEST(ImpactStorage, ANewRecordIsPhotographedOnce)
{
    TImpactStorage storage;
    // The load comes before the spies and sets a record of 400, which the first hit of 500 beats.
    storage.fromJson(QJsonObject{{"maxDamageImpact", 400}});
    TImpactShots shots(storage);
    QSignalSpy records(&storage, &TImpactStorage::allTimeMaxChanged);
    QSignalSpy damage(&storage, &TImpactStorage::damageDataChanged);

    storage.addDamage(500, 1, 10000);
    // The same amount only equals the record: damageDataChanged fires again, allTimeMaxChanged
    // does not. The second record signal comes from the healing, which starts from 0.
    storage.addDamage(500, 1, 10100);
    storage.addHealing(300, 10200);

    EXPECT_EQ(storage.getMaxDamageImpact(), 500u);
    EXPECT_EQ(storage.getMaxHealingImpact(), 300u);
    EXPECT_EQ(records.count(), 2);
    EXPECT_EQ(damage.count(), 2);
    // The damage record gives kind 50 and the healing record 51; the repeated hit adds nothing.
    EXPECT_EQ(shots.kinds, (std::vector<quint32>{50, 51}));
    // Healing is passed without a type and is booked under index 7.
    EXPECT_EQ(storage.getHealingData().sessionPerType[7], 300u);
    // The records live in the section.
    TImpactStorage loaded;
    loaded.fromJson(storage.toJson());
    EXPECT_EQ(loaded.getMaxDamageImpact(), 500u);
    EXPECT_EQ(loaded.getMaxHealingImpact(), 300u);
    storage.resetAllTimeMax();
    EXPECT_EQ(storage.getMaxDamageImpact(), 0u);
}

TEST(ImpactStorage, AgonyCountsEverywhereButInAColumn)
{
    TImpactStorage storage;
    // Type 11 enters the totals, 200 + 100 = 300, and can set the record, but no per-type column
    // takes it: only index 1 is filled.
    storage.addDamage(200, 11, 5000);
    storage.addDamage(100, 1, 5000);
    const auto& data = storage.getDamageData();
    EXPECT_EQ(data.sessionTotal, 300u);
    EXPECT_EQ(data.lastHourTotal, 300u);
    EXPECT_EQ(data.lastFifteenSecondsTotal, 300u);
    EXPECT_EQ(storage.getMaxDamageImpact(), 200u);
    // The braces zero every column, because the whole array is compared below and a stray amount
    // in any of them has to fail.
    marok::cyclopedia::TImpactPerType expected{};
    expected[1] = 100;
    EXPECT_EQ(data.sessionPerType, expected);
    EXPECT_EQ(data.lastHourPerType, expected);
}

TEST(ImpactStorage, OneHitAfterAResetIsASecondOfItsAmount)
{
    TImpactStorage storage;
    // A hit and a frame before the reset leave figures that must not leak into the new session:
    // without the reset the last hour could also hold these 7000.
    storage.addDamage(7000, 0, 2000);
    storage.update(9000);
    storage.reset();
    EXPECT_FALSE(storage.isActive());
    storage.addDamage(1000, 0, 20000);
    // A session with a single hit already counts as 1000 ms and not as 0, so the average is 1000 /
    // 1 s. The displayed length differs from it and reads 15000.
    EXPECT_EQ(storage.getSessionLength(), 1000);
    EXPECT_EQ(storage.getDisplayedSessionLength(), 15000);
    EXPECT_DOUBLE_EQ(storage.getDamageData().sessionAveragePerSecond, 1000.0);
    EXPECT_EQ(storage.getDamageData().lastHourTotal, 1000u);
    // The newest second weighs 2/16 of the current rate.
    EXPECT_DOUBLE_EQ(storage.getDamageData().currentPerSecond, 125.0);
}

TEST(ImpactStorage, TheRecentGraphMovesEveryFourSeconds)
{
    TImpactStorage storage;
    QSignalSpy graphs(&storage, &TImpactStorage::graphValuesChanged);
    // Before the first hit a frame draws no graph.
    storage.update(1000);
    EXPECT_EQ(graphs.count(), 0);
    storage.addDamage(1200, 0, 1000);
    struct TStep
    {
        qint64 now;
        int graphs;
        double point58;
        double point59;
    };
    // At 1000 the newest point is 1200 * 2/16 = 150. Exactly 4000 ms later nothing moves; at 5001
    // the old point shifts to 58 and a new one is taken. The weights fall evenly from 15/120 by
    // 1/120 a second, so the hit, now four seconds old, gives 1200 * 11/120 = 110.
    const TStep steps[] = {{1000, 1, 0.0, 150.0}, {5000, 1, 0.0, 150.0}, {5001, 2, 150.0, 110.0}};
    for (const TStep& step : steps) {
        storage.update(step.now);
        EXPECT_EQ(graphs.count(), step.graphs) << step.now;
        EXPECT_DOUBLE_EQ(storage.getDamageGraphValues()[58], step.point58) << step.now;
        EXPECT_DOUBLE_EQ(storage.getDamageGraphValues()[59], step.point59) << step.now;
    }
}

TEST(ImpactStorage, TheSessionViewDrawsMinutesAndRefreshesEveryHalfMinute)
{
    TImpactStorage storage;
    storage.addDamage(900, 0, 1000);
    storage.update(1000);
    // The spies start after the first frame, so its redraw is not counted.
    QSignalSpy graphs(&storage, &TImpactStorage::graphValuesChanged);
    QSignalSpy changed(&storage, &TImpactStorage::configurationChangedFromUserInput);
    // The change of mode emits graphValuesChanged itself, before any frame; the repeated call
    // emits neither signal.
    storage.setDisplayMode(true);
    storage.setDisplayMode(true);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(graphs.count(), 1);
    // At once after the change: the newest point holds the hit with the weight 2/901.
    storage.update(1100);
    EXPECT_EQ(graphs.count(), 2);
    EXPECT_NEAR(storage.getDamageGraphValues()[59], 900.0 * 2.0 / 901.0, 1e-9);
    EXPECT_EQ(storage.getDamageGraphValues()[58], 0.0);
    // Exactly 30000 ms after the last refresh at 1100 is not yet enough; the interval has to be
    // exceeded.
    storage.update(31100);
    EXPECT_EQ(graphs.count(), 2);
    // A minute later the hit is 60 places back: the point before the newest has it at the front.
    storage.update(61100);
    // The 60000 ms since the last refresh bring one refresh, not one for each half minute that
    // passed.
    EXPECT_EQ(graphs.count(), 3);
    EXPECT_NEAR(storage.getDamageGraphValues()[58], 900.0 * 2.0 / 901.0, 1e-9);
}

TEST(ImpactStorage, WithoutAHitAFrameChangesNothing)
{
    TImpactStorage storage;
    QSignalSpy length(&storage, &TImpactStorage::sessionLengthChanged);
    // Frames alone start no session, however far apart: both lengths stay unannounced and the 60
    // graph points stay zero.
    storage.update(5000);
    storage.update(50000);
    EXPECT_FALSE(storage.isActive());
    EXPECT_EQ(length.count(), 0);
    EXPECT_EQ(storage.getDamageGraphValues(), std::vector<double>(60, 0.0));
}

TEST(ImpactStorage, TheSectionLoadsItsDefaultsAndRanges)
{
    // The character configuration takes a constructed section as its defaults: they must load
    // as they are.
    TImpactStorage defaults;
    defaults.fromJson(TImpactStorage().toJson());
    EXPECT_DOUBLE_EQ(defaults.getDpsGaugeTargetValue(), 100.0);
    EXPECT_DOUBLE_EQ(defaults.getHpsGaugeTargetValue(), 100.0);
    TImpactStorage storage;
    // A gauge target of 0 is raised to 0.1 and a negative record becomes 0. The keys left out take
    // their defaults: 100 for the other gauge, session values off, damage types visible.
    storage.fromJson(QJsonObject{{"dpsGaugeTargetValue", 0}, {"maxHealingImpact", -4}});
    EXPECT_DOUBLE_EQ(storage.getDpsGaugeTargetValue(), 0.1);
    EXPECT_DOUBLE_EQ(storage.getHpsGaugeTargetValue(), 100.0);
    EXPECT_EQ(storage.getMaxHealingImpact(), 0u);
    EXPECT_FALSE(storage.getShowSessionValues());
    EXPECT_TRUE(storage.getDesiredDamageTypesVisible());
    QSignalSpy changed(&storage, &TImpactStorage::configurationChangedFromUserInput);
    // Of these three calls only the first changes anything: the second repeats it and the third
    // sets the 100 that the load left there.
    storage.setDesiredHpsGraphVisible(false);
    storage.setDesiredHpsGraphVisible(false);
    storage.setHpsGaugeTargetValue(100.0);
    EXPECT_EQ(changed.count(), 1);
}

}  // namespace impactstorage_test
