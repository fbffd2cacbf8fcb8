// The trade window's slot object over the kit's appearances: what it draws follows the object,
// and only a change is announced.
#include "gamewindow/playertrade/playertradeobject.h"

#include "appearances/animationinfo.h"
#include "appearances/appearanceinstancefactory.h"
#include "appearances/cumulativeobjectappearanceinstance.h"
#include "appearances/liquidobjectappearanceinstance.h"
#include "appearances/upgradeableobjectappearanceinstance.h"
#include "kitappearances.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace playertradeobject_test {

using marok::trade::TPlayerTradeObject;
using TInfo = TPlayerTradeObject::TInfo;

// Puts four kinds of object one after another into a single slot object and compares its id,
// count, tier and liquid with what the factory was given. The slot is kept between the cases, so
// each object must also overwrite what the previous one left, such as the stack's 25 falling back
// to 1. A signal spy counts the announcements of each case.
constexpr quint16 FLASK = 110;
constexpr quint16 TIERED_BLADE = 114;
constexpr quint16 HELM = 130;
constexpr quint16 CUMULATIVE = 140;

// The factory is built on the first call and not during static initialisation, and later calls
// share it.
marok::appearances::TAppearanceInstanceFactory& playerTradeKitFactory()
{
    static marok::appearances::TAppearanceInstanceFactory factory(marok::test::appearances::sharedKitAppearances());
    return factory;
}

TEST(PlayerTradeObject, SlotFieldsFollowTheObjectAndOnlyChangesAreAnnounced)
{
    const marok::appearances::TAnimationInfo start{};
    auto& factory = playerTradeKitFactory();
    struct TCase
    {
        const char* name;
        std::shared_ptr<marok::appearances::TAppearanceInstance> pObject;
        uint appearanceId;
        uint count;
        uint tier;
        TInfo::ELiquidType liquid;
    };
    TPlayerTradeObject slot;
    QSignalSpy changed(&slot, &TPlayerTradeObject::itemChanged);
    // An object without a count of its own reads as 1, one without a tier as 0 and one without a
    // liquid as EMPTY. The flask is made with liquid type 7, which the slot reports as OIL.
    for (const TCase& testCase : {
             TCase{"a stack", factory.createCumulativeObject(CUMULATIVE, 25, start), CUMULATIVE, 25, 0, TInfo::EMPTY},
             TCase{"a flask", factory.createLiquidObject(FLASK, marok::appearances::ELiquidType(7), start), FLASK, 1, 0,
                   TInfo::OIL},
             TCase{"a tiered blade", factory.createUpgradeableObject(TIERED_BLADE, 2, start), TIERED_BLADE, 1, 2,
                   TInfo::EMPTY},
             TCase{"a plain helm", factory.createObject(HELM, {}, start), HELM, 1, 0, TInfo::EMPTY},
         }) {
        SCOPED_TRACE(testCase.name);
        // The spy keeps counting over the cases, so it is emptied before each.
        changed.clear();
        slot.setItem(testCase.pObject);
        slot.setItem(testCase.pObject);
        EXPECT_EQ(changed.count(), 1) << "the same object again is silent";
        EXPECT_EQ(slot.getAppearanceID(), testCase.appearanceId);
        EXPECT_EQ(slot.getObjectCount(), testCase.count);
        EXPECT_EQ(slot.getObjectUpgradeTier(), testCase.tier);
        EXPECT_EQ(slot.getLiquidType(), testCase.liquid);
        // The same id is read by property name, the way a QML binding gets it.
        EXPECT_EQ(slot.property("appearanceID").toUInt(), testCase.appearanceId);
    }
}

}  // namespace playertradeobject_test
