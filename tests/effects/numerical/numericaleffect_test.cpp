/*
 * Checks the numbers shown over fields, first one by one and then inside the storage. Two numbers
 * merge when field and colour agree and they start close enough in time; otherwise both stay as
 * they are. A number then runs from its start through a fixed display duration, driven by update,
 * and the storage drops it at the end.
 */
#include "effects/effectstorage.h"
#include "effects/numericaleffect.h"
#include "shared/displayvalues.h"

#include <gtest/gtest.h>

#include <memory>

namespace marok::effects {
namespace {

using marok::worldmap::TWorldMapCoordinate;

const TWorldMapCoordinate FIELD(100, 200, 7);
const QColor RED(255, 0, 0);

TEST(TNumericalEffectTest, MergesOnlyWithinTheWindowOnTheSameFieldAndColour)
{
    struct TCase
    {
        const char* name;
        TWorldMapCoordinate field;
        QColor color;
        qint64 laterBy;
        bool merges;
    };
    // The window of 100 ms is exclusive: a start 50 later merges, 100 later does not.
    for (const TCase& row : {TCase{"50 ms later", FIELD, RED, 50, true}, TCase{"at the window", FIELD, RED, 100, false},
                             TCase{"other colour", FIELD, Qt::blue, 50, false},
                             TCase{"other floor", TWorldMapCoordinate(100, 200, 6), RED, 0, false}}) {
        SCOPED_TRACE(row.name);
        // Made anew for each row, since a successful merge changes its value from 10 to 15.
        TNumericalEffect first(FIELD, 10, RED, 1000);
        const TNumericalEffect second(row.field, 5, row.color, 1000 + row.laterBy);
        EXPECT_EQ(first.canMergeWith(second), row.merges);
        EXPECT_EQ(first.merge(second), row.merges);
        EXPECT_EQ(first.getValue(), row.merges ? 15 : 10);
    }
}

TEST(TNumericalEffectTest, UpdateReportsTheEndOnceAndProgressIsClamped)
{
    TNumericalEffect effect(FIELD, 7, RED, 1000);
    const qint64 end = 1000 + marok::shared::displayValues.numericalEffectDisplayDurationMsec;
    // Earlier than the start at 1000, so the progress is held at 0 instead of going negative.
    effect.update(900);
    EXPECT_DOUBLE_EQ(effect.getProgress(), 0.0);
    // Half the duration in whole milliseconds; exactly 0.5 needs an even duration.
    EXPECT_FALSE(effect.update(1000 + (end - 1000) / 2));
    EXPECT_DOUBLE_EQ(effect.getProgress(), 0.5);
    EXPECT_FALSE(effect.isFinished());
    // True marks the step from running to finished, so the later update returns false.
    EXPECT_TRUE(effect.update(end));
    EXPECT_TRUE(effect.isFinished());
    EXPECT_FALSE(effect.update(end + 500));
    EXPECT_DOUBLE_EQ(effect.getProgress(), 1.0);
}

TEST(TEffectStorageNumericalTest, MergesIntoTheFirstMatchingEffectKeepsCapacityAndDropsFinished)
{
    TEffectStorage storage(2);
    storage.addNumericalEffect(std::make_shared<TNumericalEffect>(FIELD, 1, RED, 1000));
    storage.addNumericalEffect(std::make_shared<TNumericalEffect>(FIELD, 2, RED, 1050));
    ASSERT_EQ(storage.getNumericalEffects().size(), 1u);
    EXPECT_EQ(storage.getNumericalEffects()[0]->getValue(), 3);
    storage.addNumericalEffect(std::make_shared<TNumericalEffect>(FIELD, 4, Qt::blue, 1050));
    // Blue has filled the second place, so green is refused.
    storage.addNumericalEffect(std::make_shared<TNumericalEffect>(FIELD, 8, Qt::green, 1050));
    EXPECT_EQ(storage.getNumericalEffects().size(), 2u);
    storage.update(1050 + marok::shared::displayValues.numericalEffectDisplayDurationMsec);
    EXPECT_TRUE(storage.getNumericalEffects().empty());
}

}  // namespace
}  // namespace marok::effects
