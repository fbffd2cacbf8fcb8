// The outfit model copies field by field and signals each change; a tracked boss owns its own
// copy of the outfit.
#include "appearances/outfitqmlmodel.h"
#include "bossbestiary/bosstrackingentry.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace {

using marok::gamewindow::TOutfitQmlModel;

// Gives two models the same starting look, so that whatever a row then changes in one of them is
// the whole difference between source and target.
void fill(TOutfitQmlModel& model)
{
    model.setOutfitID(128);
    model.setColors(78, 69, 58, 76);
    model.setFirstAddOn(true);
    model.setSecondAddOn(false);
    model.setObjectOutfit(false);
}

TEST(OutfitQmlModel, CopyFromSignalsOncePerChangedFieldAndTheColoursOnceForAllFour)
{
    struct TCase
    {
        const char* name;
        std::function<void(TOutfitQmlModel&)> change;
        int outfitChanges;
        int colorChanges;
    };
    for (const TCase& testCase : {
             // The two numbers are the expected signals of the model and of its colour object.
             // Changing the outfit id and the object flag gives 2 and 0, while changing two of the
             // four colours gives 1 and 1.
             TCase{"identical", [](TOutfitQmlModel&) {}, 0, 0},
             TCase{"second add-on", [](TOutfitQmlModel& m) { m.setSecondAddOn(true); }, 1, 0},
             TCase{"outfit id and object flag",
                   [](TOutfitQmlModel& m) {
                       m.setOutfitID(35);
                       m.setObjectOutfit(true);
                   },
                   2, 0},
             TCase{"two colours", [](TOutfitQmlModel& m) { m.setColors(1, 69, 58, 2); }, 1, 1},
         }) {
        SCOPED_TRACE(testCase.name);
        TOutfitQmlModel target;
        fill(target);
        TOutfitQmlModel source;
        fill(source);
        testCase.change(source);
        // The spies come after both fills and the row's change, so they count just the signals of
        // copyFrom.
        QSignalSpy outfitChanged(&target, &TOutfitQmlModel::outfitChanged);
        QSignalSpy colorChanged(target.getColors(), &marok::qmlcomponents::TOutfitColorQmlType::colorChanged);

        target.copyFrom(source);

        EXPECT_EQ(outfitChanged.count(), testCase.outfitChanges);
        EXPECT_EQ(colorChanged.count(), testCase.colorChanges);
        EXPECT_EQ(target.getOutfitID(), source.getOutfitID());
        EXPECT_TRUE(target.getColors()->isSameColors(*source.getColors()));
        EXPECT_EQ(target.getSecondAddOn(), source.getSecondAddOn());
        EXPECT_EQ(target.isObjectOutfit(), source.isObjectOutfit());
    }
}

TEST(BossTrackingEntry, ACopyOwnsItsOwnOutfitWithTheSameLook)
{
    marok::bossbestiary::TBossTrackingEntry original(1234, "Boss", 7);
    fill(*original.getOutfit());

    marok::bossbestiary::TBossTrackingEntry copy(original);
    EXPECT_NE(copy.getOutfit(), original.getOutfit());
    EXPECT_EQ(copy.getOutfit()->getOutfitID(), 128);
    EXPECT_EQ(copy.getOutfit()->getColors()->getDetail(), 76);
    EXPECT_EQ(copy.getRaceId(), 1234);
    EXPECT_EQ(copy.getName(), "Boss");
    EXPECT_EQ(copy.getValue(), 7u);

    // Changing the original after the copy shows that the two outfits share no state, which equal
    // values alone would not prove.
    original.getOutfit()->setOutfitID(35);
    EXPECT_EQ(copy.getOutfit()->getOutfitID(), 128);

    marok::bossbestiary::TBossTrackingEntry assigned;
    TOutfitQmlModel* pAssignedOutfit = assigned.getOutfit();
    assigned = original;
    // Assignment copies into the outfit object the entry already has, so a pointer taken earlier
    // still points to the entry's outfit and reads the new id, 35.
    EXPECT_EQ(assigned.getOutfit(), pAssignedOutfit);
    EXPECT_EQ(assigned.getOutfit()->getOutfitID(), 35);
}

}  // namespace
