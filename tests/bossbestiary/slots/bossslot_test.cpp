// Boss slots differ in any field; an absent boss detail equals only another absent one.
#include "bossbestiary/bossslot.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using marok::bossbestiary::TBossSlot;
using marok::bossbestiary::TBossSlotBossDetail;

// The baseline both sides start from. The detail must be present, because the cases that change a
// detail field dereference it, and its values must differ from those the table assigns, such as
// 300 kills against 301.
TBossSlot filledSlot()
{
    TBossSlot slot;
    slot.raceId = 1234;
    slot.lookType = 87;
    slot.name = "Boss";
    slot.bossDetail = TBossSlotBossDetail{1, 300, 25, 2, 3, 50000, 1};
    slot.unlockBossPoints = 1500;
    return slot;
}

TEST(BossSlot, DiffersWhenAnyFieldDiffers)
{
    struct TCase
    {
        const char* name;
        std::function<void(TBossSlot&)> change;
        bool isDifferent;
    };
    // The "nothing" row guards the table itself: without it, a comparison that called any two
    // slots different would pass the other rows.
    for (const TCase& testCase : {
             TCase{"nothing", [](TBossSlot&) {}, false},
             TCase{"race id", [](TBossSlot& s) { s.raceId = 1; }, true},
             TCase{"look type", [](TBossSlot& s) { s.lookType = 1; }, true},
             TCase{"name", [](TBossSlot& s) { s.name = "boss"; }, true},
             TCase{"unlock points", [](TBossSlot& s) { s.unlockBossPoints = 1; }, true},
             TCase{"detail absent on one side", [](TBossSlot& s) { s.bossDetail.reset(); }, true},
             TCase{"rarity", [](TBossSlot& s) { s.bossDetail->rarity = 2; }, true},
             TCase{"kills", [](TBossSlot& s) { s.bossDetail->kills = 301; }, true},
             TCase{"loot bonus", [](TBossSlot& s) { s.bossDetail->lootBonus = 0; }, true},
             TCase{"kill bonus", [](TBossSlot& s) { s.bossDetail->killBonus = 0; }, true},
             TCase{"unlock grade", [](TBossSlot& s) { s.bossDetail->unlockGrade = 0; }, true},
             TCase{"reset price", [](TBossSlot& s) { s.bossDetail->resetPrice = 0; }, true},
             TCase{"boosted flag", [](TBossSlot& s) { s.bossDetail->isBoosted = 0; }, true},
         }) {
        SCOPED_TRACE(testCase.name);
        TBossSlot changed = filledSlot();
        testCase.change(changed);
        // Comparing in both directions matters most for the row with one absent detail. Here the
        // left slot has the detail and the right one lacks it; the next check swaps them.
        EXPECT_EQ(filledSlot() != changed, testCase.isDifferent);
        EXPECT_EQ(changed != filledSlot(), testCase.isDifferent);
    }
}

TEST(BossSlot, TwoSlotsWithoutDetailAreEqual)
{
    TBossSlot first = filledSlot();
    TBossSlot second = filledSlot();
    first.bossDetail.reset();
    second.bossDetail.reset();
    // With both details gone, the comparison must neither read a missing value nor count two
    // absences as a difference.
    EXPECT_FALSE(first != second);
    EXPECT_FALSE(TBossSlot() != TBossSlot());
}

}  // namespace
