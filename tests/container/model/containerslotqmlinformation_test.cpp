// The inventory slot object signals exactly what a new slot record changes, and the loot
// container tooltip lists its categories by name.
#include "appearances/appearancetype.h"
#include "appearances/cumulativeobjectappearanceinstance.h"
#include "appearances/liquidobjectappearanceinstance.h"
#include "appearances/patternobjectappearanceinstance.h"
#include "appearances/upgradeableobjectappearanceinstance.h"
#include "container/containerslotqmlinformation.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace {

using marok::container::TContainerSlotQmlInformation;
using marok::container::TContainerSlotRenderInfo;
using TSlot = TContainerSlotQmlInformation;

// Records the slot's signals in the order they arrive.
class TSignalOrder
{
public:
    // The slot is also the context object of each connection, so the connections end with it. The
    // lambdas hold a pointer to this recorder, which must therefore stay in place and outlive the
    // last signal the slot emits.
    explicit TSignalOrder(TSlot& slot)
    {
        const std::vector<std::pair<void (TSlot::*)(), QString>> signalNames = {
            {&TSlot::slotIDChanged, "slotID"},
            {&TSlot::appearanceChanged, "appearance"},
            {&TSlot::textChanged, "text"},
            {&TSlot::acceptsDropChanged, "acceptsDrop"},
            {&TSlot::isUpdatableChanged, "isUpdatable"},
            {&TSlot::backgroundImageChanged, "backgroundImage"},
            {&TSlot::tutorialMarkerIDChanged, "tutorialMarkerID"},
            {&TSlot::lootContainerTooltipChanged, "lootContainerTooltip"},
        };
        // The init capture gives each lambda its own copy of the name. A structured binding cannot
        // be captured directly before C++20, and the vector it refers to is gone once the
        // constructor returns.
        for (const auto& [signal, name] : signalNames)
            QObject::connect(&slot, signal, &slot, [this, name = name] { m_names.append(name); });
    }
    // Returns the recorded names and empties the list in one step, so each expectation sees only
    // the signals since the previous call.
    QStringList take() { return std::exchange(m_names, {}); }

private:
    QStringList m_names;
};

TEST(ContainerSlotQmlInformation, ANewRecordSignalsOnlyWhatChangedInTheFixedOrder)
{
    marok::appearances::TAppearanceType sword;
    sword.m_id = 3264;
    sword.setFrameGroup(marok::appearances::FRAME_GROUP_OBJECT_INITIAL, {});
    // Both swords come from one type and equal arguments, but they are separate allocations. That
    // is what lets the test tell identity from equality.
    const auto makeSword = [&sword] {
        return std::make_shared<marok::appearances::TPatternObjectAppearanceInstance>(
            sword, marok::worldmap::TWorldMapCoordinate(), marok::appearances::TAnimationInfo{});
    };
    const auto pSword = makeSword();
    const auto pOtherSword = makeSword();

    TSlot slot;
    TSignalOrder order(slot);
    TContainerSlotRenderInfo record;

    // A default record matches the state of a fresh slot, so nothing may be signalled.
    slot.setSlotRenderInfo(record);
    EXPECT_EQ(order.take(), QStringList());

    // Every field differs from its default, so every signal tied to the record is expected once.
    // The order is that of the slot and not of the fields: the text comes before the slot ID. The
    // background image is not part of the record and so does not appear.
    record = {6, pSword, "1:20", true, true, 4, "loot"};
    slot.setSlotRenderInfo(record);
    EXPECT_EQ(order.take(),
              QStringList({"text", "slotID", "appearance", "acceptsDrop", "isUpdatable", "tutorialMarkerID",
                           "lootContainerTooltip"}));
    EXPECT_EQ(slot.getObjectID(), 3264);
    EXPECT_EQ(slot.getSlotID(), 6);

    // Objects compare by identity: an equal object of the same type is a new appearance.
    record.pObject = pOtherSword;
    slot.setSlotRenderInfo(record);
    EXPECT_EQ(order.take(), QStringList({"appearance"}));

    // Two fields change and the other five keep their values, so exactly two signals follow.
    // Without an object the object ID falls back to 0.
    record.pObject = nullptr;
    record.tutorialMarkerId = 0;
    slot.setSlotRenderInfo(record);
    EXPECT_EQ(order.take(), QStringList({"appearance", "tutorialMarkerID"}));
    EXPECT_EQ(slot.getObjectID(), 0);
}

TEST(ContainerSlotQmlInformation, CountTierAndLiquidComeFromTheKindOfObjectHeld)
{
    using namespace marok::appearances;
    TAppearanceType type;
    type.m_id = 3031;
    type.setFrameGroup(FRAME_GROUP_OBJECT_INITIAL, {});
    struct TCase
    {
        const char* name;
        std::shared_ptr<TObjectAppearanceInstance> pObject;
        int count;
        int tier;
        int liquid;
    };
    // Each special value belongs to one kind of object, and the other kinds answer a neutral one:
    // count 1, tier 0, liquid 0. Even the empty slot has count 1, so a count alone does not show
    // that something is there. The stack gives 37, and wine gives its enumerator value 2.
    const TCase cases[] = {
        {"empty slot", nullptr, 1, 0, 0},
        {"plain object",
         std::make_shared<TPatternObjectAppearanceInstance>(type, marok::worldmap::TWorldMapCoordinate(),
                                                            TAnimationInfo{}),
         1, 0, 0},
        {"stack of 37", std::make_shared<TCumulativeObjectAppearanceInstance>(type, 37, TAnimationInfo{}), 37, 0, 0},
        {"tier 2", std::make_shared<TUpgradeableObjectAppearanceInstance>(type, 2, TAnimationInfo{}), 1, 2, 0},
        {"vessel of wine", std::make_shared<TLiquidObjectAppearanceInstance>(type, ELiquidType::WINE, TAnimationInfo{}),
         1, 0, 2},
    };
    for (const TCase& row : cases) {
        SCOPED_TRACE(row.name);
        TSlot slot;
        TContainerSlotRenderInfo record;
        // Only the object is set, so the values read below can come from nothing but the object
        // itself.
        record.pObject = row.pObject;
        slot.setSlotRenderInfo(record);
        EXPECT_EQ(slot.getObjectCount(), row.count);
        EXPECT_EQ(slot.getUpgradeTier(), row.tier);
        EXPECT_EQ(slot.getLiquidType(), row.liquid);
    }
}

TEST(ContainerSlotQmlInformation, TheTimeFormatAndTheBackgroundSignalOnlyWhenTheyChange)
{
    TSlot slot;
    TSignalOrder order(slot);

    // These are the values a new slot already has, so both setters must stay silent.
    slot.setTimeFormat(0);
    slot.setBackgroundImage(QString());
    EXPECT_EQ(order.take(), QStringList());

    // The time format has no signal of its own among those recorded: a change is announced through
    // the text, which depends on it. Setting the same background twice signals once.
    slot.setTimeFormat(2);
    slot.setBackgroundImage("image://slots/ring");
    slot.setBackgroundImage("image://slots/ring");
    EXPECT_EQ(order.take(), QStringList({"text", "backgroundImage"}));
    EXPECT_EQ(slot.getTimeFormat(), 2);
}

TEST(QuickLootCategoriesTooltip, TheCaptionIsFollowedByTheNamesSortedCaseSensitively)
{
    const std::map<quint32, QString> names = {{1, "beta"}, {2, "Gamma"}, {3, "alpha"}};
    // The lookup throws for a category without a name, so the function under test may ask only for
    // the categories it was given.
    const auto nameOf = [&names](quint32 category) { return names.at(category); };

    // Without categories the whole tooltip is empty, and the caption is left out too.
    EXPECT_EQ(marok::container::makeQuickLootCategoriesTooltip({}, nameOf), QString());
    EXPECT_EQ(marok::container::makeQuickLootCategoriesTooltip({1}, nameOf),
              QString("quickloot_categories_tooltip_caption") + "beta");
    // Case-sensitive order puts capitals before small letters, so Gamma comes ahead of alpha
    // although the categories were passed as 1, 2, 3. The break stands only between names, not
    // after the caption.
    EXPECT_EQ(marok::container::makeQuickLootCategoriesTooltip({1, 2, 3}, nameOf),
              QString("quickloot_categories_tooltip_caption") + "Gamma<br>alpha<br>beta");
}

}  // namespace
