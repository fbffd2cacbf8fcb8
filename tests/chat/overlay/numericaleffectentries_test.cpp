// The rising numbers of the map overlay: per field of the floor range, kept on the current floor
// or where no ground above hides them.
#include "chat/numericaleffectentries.h"
#include "effects/effectstorage.h"
#include "effects/numericaleffect.h"
#include "kitmap.h"

#include <gtest/gtest.h>

namespace marok::chat {
namespace {

using marok::effects::TNumericalEffect;
using marok::worldmap::TWorldMapCoordinate;

const QColor RED(255, 0, 0);
const QColor BLUE(0, 0, 255);
// Progress is the elapsed time divided by the duration: an update at 1250 gives (1250 - 1000) /
// 1000 = 0.25.
constexpr qint64 START = 1000;
constexpr qint64 DURATION = 1000;

class TNumericalEffectEntriesTest : public ::testing::Test
{
protected:
    // All effects added here share start and duration, so one update brings them to the same
    // progress.
    void add(const TWorldMapCoordinate& field, qint32 value, const QColor& color)
    {
        m_effects.addNumericalEffect(std::make_shared<TNumericalEffect>(field, value, color, START, DURATION, 0));
    }

    marok::effects::TEffectStorage m_effects{100};
    marok::test::renderer::TKitMap m_map;
};

TEST_F(TNumericalEffectEntriesTest, ListsEachFieldsNumbersInStorageOrder)
{
    add({100, 100, 7}, 25, RED);
    add({100, 100, 7}, -3, BLUE);
    add({101, 100, 7}, 1200, RED);
    // Advances the stored effects before they are listed; the animation value expected below comes
    // from this time.
    m_effects.updateNumericalEffects(START + DURATION / 4);

    // The last three arguments are the first floor, the last floor and the current floor.
    const std::vector<TNumericalEffectTextGroup> groups = getNumericalEffectEntries(m_effects, *m_map.pStorage, 0, 7,
                                                                                    7);
    // Fatal on purpose of the indexing below: with fewer groups the following lines would read
    // past the end.
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].coordinate, TWorldMapCoordinate(100, 100, 7));
    ASSERT_EQ(groups[0].texts.size(), 2u);
    EXPECT_EQ(groups[0].texts[0].text, QStringLiteral("25"));
    EXPECT_EQ(groups[0].texts[0].color, RED);
    EXPECT_DOUBLE_EQ(groups[0].texts[0].animationValue, 0.25);
    EXPECT_EQ(groups[0].texts[1].text, QStringLiteral("-3"));
    EXPECT_EQ(groups[0].texts[1].color, BLUE);
    EXPECT_EQ(groups[1].coordinate, TWorldMapCoordinate(101, 100, 7));
    ASSERT_EQ(groups[1].texts.size(), 1u);
    EXPECT_EQ(groups[1].texts[0].text, QStringLiteral("1200"));
}

// One effect on one field, with the grounds around it and the floors asked for; kept tells whether
// its number must be listed.
struct TFloorCase
{
    const char* name;
    TWorldMapCoordinate effectField;
    std::vector<TWorldMapCoordinate> grounds;
    int firstFloor;
    int currentFloor;
    bool kept;
};

// In perspective a ground covers the field one step lower in x and y per floor down: (101, 101, 6)
// hides (100, 100, 7), while (100, 100, 6) does not. The ground at (103, 103, 4) lies on that line
// too, but floor 4 is above the first floor 5 and is not considered. On the current floor a
// covering ground does not matter.
TEST_F(TNumericalEffectEntriesTest, FieldsOffTheCurrentFloorNeedAFreeViewFromAbove)
{
    const TFloorCase cases[] = {
        {"current floor under a ground", {100, 100, 7}, {{101, 101, 6}}, 0, 7, true},
        {"lower floor with nothing above", {100, 100, 7}, {}, 0, 6, true},
        {"lower floor under a ground in perspective", {100, 100, 7}, {{101, 101, 6}}, 0, 6, false},
        {"lower floor with the ground above the floors tested", {100, 100, 7}, {{103, 103, 4}}, 5, 5, true},
        {"a ground directly above hides nothing in perspective", {100, 100, 7}, {{100, 100, 6}}, 0, 6, true},
        {"outside the floor range", {100, 100, 8}, {}, 0, 7, false},
    };
    for (const TFloorCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew per case, since a ground or effect left from an earlier case would change the
        // next result.
        marok::effects::TEffectStorage effects(100);
        marok::test::renderer::TKitMap map;
        for (const TWorldMapCoordinate& ground : c.grounds)
            map.place(ground, {QStringLiteral("ground")});
        effects.addNumericalEffect(std::make_shared<TNumericalEffect>(c.effectField, 7, RED, START, DURATION, 0));
        const auto groups = getNumericalEffectEntries(effects, *map.pStorage, c.firstFloor, 7, c.currentFloor);
        // A hidden field must yield no group at all, not a group without texts.
        EXPECT_EQ(groups.size(), c.kept ? 1u : 0u);
    }
}

}  // namespace
}  // namespace marok::chat
