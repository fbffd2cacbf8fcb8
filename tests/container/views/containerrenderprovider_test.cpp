// What the inventory and container widgets draw: the texts on objects under the two expiry
// options, loot-category tooltips, tutorial markers, and a container window's page.
#include "storageobjects.h"

#include "appearances/expireobjectappearanceinstance.h"
#include "appearances/wearoutobjectappearanceinstance.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "container/container.h"
#include "container/containerrenderprovider.h"
#include "container/containerstorage.h"
#include "container/inventorycontainer.h"
#include "main/casenames.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace marok::test::container;
using marok::appearances::EObjectCategory;
using marok::config::EClientOption;
using marok::container::TContainer;
using marok::container::TContainerRenderInfo;
using marok::container::TContainerRenderProvider;
using marok::container::TContainerStorage;
using marok::container::TInventorySlotRenderInfo;

// Lies inside positions 1 to 11, which the inventory render infos cover, so the at() lookup in the
// parameterized test finds an entry.
constexpr int RIGHT_HAND = 5;

// Deliberately not derived from testing::Test. InventorySlotTexts combines it with TestWithParam,
// which already brings that base in, and a second copy would make the base ambiguous.
class RenderProviderTest
{
protected:
    // Both options start as false for every test. The provider holds the same options object, so a
    // test can still change them after the provider has been built.
    RenderProviderTest()
    {
        m_pOptions->setBoolOption(EClientOption::ShowExpireInInventory, false);
        m_pOptions->setBoolOption(EClientOption::ShowExpireWhenUnused, false);
    }

    // Must stay declared before m_provider: members are initialized in declaration order, and the
    // provider is built from this pointer and from m_pOptions.
    std::shared_ptr<TContainerStorage> m_pStorage = std::make_shared<TContainerStorage>();
    std::shared_ptr<marok::config::TClientOptions> m_pOptions = std::make_shared<marok::config::TClientOptions>();
    TContainerRenderProvider m_provider{m_pStorage, m_pOptions};
};

// One row of the table: how to make the object, the two options to set, and what the slot has to
// show.
struct TSlotCase
{
    const char* name;
    // A factory rather than a finished object, so the object is made inside the running test and
    // no two tests share one.
    std::function<TObjectPtr()> makeObject;
    bool showExpire;
    bool showWhenUnused;
    // The text expected, given the object made.
    std::function<QString(const TObjectPtr&)> text;
    // Rows that pass {} expect no tooltip. QString compares a null and an empty string as equal,
    // so either one satisfies them.
    QString tooltip;
};
MAROK_PRINT_CASE_AS(TSlotCase, testCase.name)

class InventorySlotTexts
    : public RenderProviderTest
    , public ::testing::TestWithParam<TSlotCase>
{
};

// Expected text of rows that must draw nothing. It takes the object merely to match the signature
// of TSlotCase::text.
QString none(const TObjectPtr&)
{
    return QString();
}

// Wraps a text that does not depend on the object. The lambda keeps the bare pointer, not a copy
// of the characters, so pass string literals or something else that outlives the case.
std::function<QString(const TObjectPtr&)> fixed(const char* text)
{
    return [text](const TObjectPtr&) { return QString(text); };
}

// Asks the object itself for the expected text, so the test pins down that the provider passes on
// the right flag and not how charges are formatted. The cast is to a reference, so an object of
// another kind throws std::bad_cast instead of giving an empty text.
QString chargesText(const TObjectPtr& pObject, bool showWhenUnused)
{
    return dynamic_cast<const marok::appearances::TWearoutObjectAppearanceInstance&>(*pObject).getCountMultiString(
        showWhenUnused);
}

// The counterpart of chargesText for objects that run out by time. The flag has to equal the row's
// showWhenUnused, or the two texts may differ.
QString remainingTimeText(const TObjectPtr& pObject, bool showWhenUnused)
{
    return dynamic_cast<const marok::appearances::TExpireObjectAppearanceInstance&>(*pObject)
        .getRemainingTimeMultiString(showWhenUnused);
}

// No translator is installed, so a text id reads as itself.
const QString CAPTION = QStringLiteral("quickloot_categories_tooltip_caption");

TEST_P(InventorySlotTexts, FollowTheObjectKindAndTheOptions)
{
    // Set after m_provider was constructed, so the case also relies on the options being read when
    // the render infos are created.
    m_pOptions->setBoolOption(EClientOption::ShowExpireInInventory, GetParam().showExpire);
    m_pOptions->setBoolOption(EClientOption::ShowExpireWhenUnused, GetParam().showWhenUnused);
    // Kept in a variable because the same instance is needed three times: in the slot, in the
    // identity check, and as input for the expected text.
    const TObjectPtr pObject = GetParam().makeObject();
    m_pStorage->getInventory()->setObject(RIGHT_HAND, pObject);

    // Copied out of the map rather than bound by reference, because the returned map is a
    // temporary that is gone after this statement.
    const TInventorySlotRenderInfo info = m_provider.createInventoryRenderInfos().at(RIGHT_HAND);
    EXPECT_EQ(info.object, pObject);
    EXPECT_TRUE(info.hasObject);
    EXPECT_EQ(info.text, GetParam().text(pObject));
    EXPECT_EQ(info.tooltip, GetParam().tooltip);
}

// Counts are hidden for a stack of 1 and written in full up to 9999; 12345 is shortened to 12k,
// dropping the remaining 345, and 65000 reads 65k+. For charges and remaining time, showExpire is
// the main switch: showWhenUnused without it shows nothing. Objects made with true as second
// argument count as unused and need both options.
INSTANTIATE_TEST_SUITE_P(
    Objects, InventorySlotTexts,
    ::testing::Values(
        TSlotCase{"PlainObject", [] { return plainObject(); }, true, true, none, {}},
        TSlotCase{"StackOfOne", [] { return stack(1); }, false, false, none, {}},
        TSlotCase{"StackOfTwo", [] { return stack(2); }, false, false, fixed("2"), {}},
        TSlotCase{"StackOf255", [] { return stack(255); }, false, false, fixed("255"), {}},
        TSlotCase{"ContainerCount9999", [] { return lootBag({}, true, 9999); }, false, false, fixed("9999"), {}},
        TSlotCase{"ContainerCount12345", [] { return lootBag({}, true, 12345); }, false, false, fixed("12k"), {}},
        TSlotCase{"ContainerCount65000", [] { return lootBag({}, true, 65000); }, false, false, fixed("65k+"), {}},
        TSlotCase{"ContainerWithoutCount", [] { return lootBag({}, false, 77); }, false, false, none, {}},
        TSlotCase{"ChargesHiddenByDefault", [] { return charged(40, false); }, false, true, none, {}},
        TSlotCase{"ChargesShown",
                  [] { return charged(40, false); },
                  true,
                  false,
                  [](const TObjectPtr& p) { return chargesText(p, false); },
                  {}},
        TSlotCase{"UnusedChargesHidden", [] { return charged(40, true); }, true, false, none, {}},
        TSlotCase{"UnusedChargesShown",
                  [] { return charged(40, true); },
                  true,
                  true,
                  [](const TObjectPtr& p) { return chargesText(p, true); },
                  {}},
        TSlotCase{"RemainingTimeHiddenByDefault", [] { return expiring(90000, false); }, false, true, none, {}},
        TSlotCase{"RemainingTimeShown",
                  [] { return expiring(90000, false); },
                  true,
                  false,
                  [](const TObjectPtr& p) { return remainingTimeText(p, false); },
                  {}},
        TSlotCase{"UnusedRemainingTimeHidden", [] { return expiring(90000, true); }, true, false, none, {}},
        TSlotCase{"UnusedRemainingTimeShown",
                  [] { return expiring(90000, true); },
                  true,
                  true,
                  [](const TObjectPtr& p) { return remainingTimeText(p, true); },
                  {}},
        TSlotCase{"LootCategoriesSortedByName",
                  [] {
                      // Given as swords, armors, gold, an order that differs from the expected
                      // armors, gold, swords, so a provider that merely kept the input order would
                      // fail. The separator stands between names, not between the caption and the
                      // first name.
                      return lootBag({EObjectCategory::CATEGORY_SWORDS, EObjectCategory::CATEGORY_ARMORS,
                                      EObjectCategory::CATEGORY_GOLD},
                                     true, 3);
                  },
                  false, false, fixed("3"),
                  CAPTION + "market_category_armors<br>market_category_gold<br>market_category_swords"},
        TSlotCase{"OneLootCategory", [] { return lootBag({EObjectCategory::CATEGORY_FOOD}, false, 0); }, false, false,
                  none, CAPTION + "market_category_food"}),
    marok::test::TCaseNameMember());

TEST(InventoryRenderInfos, CoverEveryPositionAndKeepMarkersOfEmptySlots)
{
    auto pStorage = std::make_shared<TContainerStorage>();
    // The marker comes first and the position second: marker 4 on position 2. Nothing is placed in
    // the inventory, so that slot is empty but marked.
    pStorage->setInventoryTutorialMarker(4, 2);
    const TContainerRenderProvider provider(pStorage, std::make_shared<marok::config::TClientOptions>());
    const auto infos = provider.createInventoryRenderInfos();
    // Eleven entries in an ordered map with first key 1 and last key 11 leave no room for a gap,
    // so these three checks prove that each position is present.
    ASSERT_EQ(infos.size(), 11u);
    EXPECT_EQ(infos.begin()->first, 1u);
    EXPECT_EQ(infos.rbegin()->first, 11u);
    const TInventorySlotRenderInfo& empty = infos.at(2);
    EXPECT_EQ(empty.position, 2u);
    EXPECT_FALSE(empty.hasObject);
    EXPECT_EQ(empty.object, nullptr);
    EXPECT_TRUE(empty.text.isEmpty());
    EXPECT_TRUE(empty.tooltip.isEmpty());
    // The marker has to survive on a slot without an object; otherwise a tutorial could not point
    // at an empty slot.
    EXPECT_EQ(empty.tutorialMarker, 4u);
    EXPECT_TRUE(empty.isEnabled);
    EXPECT_TRUE(empty.isVisible);
    // Zero stands for a slot without a marker.
    EXPECT_EQ(infos.at(3).tutorialMarker, 0u);
}

// Builds a container that shows one page. The objects are those of the current page, while total
// counts the whole content, so total may be far larger than the vector.
std::shared_ptr<TContainer> pagedContainer(quint8 containerId, qint32 capacity, qint32 total, qint32 firstIndex,
                                           std::vector<TObjectPtr> objects)
{
    TContainer::TFlags flags;
    flags.hasParent = true;
    flags.isUpdatable = true;
    flags.isPaginated = true;
    return std::make_shared<TContainer>(containerId, lootBag({}, false, 0), QStringLiteral("old backpack"), capacity,
                                        flags, total, firstIndex, std::move(objects));
}

TEST(ContainerRenderInfo, ReadsThePageOfTheContainer)
{
    auto pStorage = std::make_shared<TContainerStorage>();
    // Kept by the test because pagedContainer takes its vector by value; the render info is
    // compared with this copy at the end.
    const std::vector<TObjectPtr> objects = {plainObject(), stack(5)};
    // Capacity 4, 70000 objects in total, page starting at index 4. The total does not fit into 16
    // bits, so a narrowing on the way to the page count would show.
    const auto pContainer = pagedContainer(6, 4, 70000, 4, objects);
    pStorage->addContainer(pContainer);
    const TContainerRenderProvider provider(pStorage, std::make_shared<marok::config::TClientOptions>());

    // Run with both values to show that the flag is handed through and changes none of the other
    // fields.
    for (const bool callerFlag : {false, true}) {
        const TContainerRenderInfo info = provider.createContainerRenderInfo(6, callerFlag);
        EXPECT_EQ(info.caption, QStringLiteral("Old Backpack"));
        // 70000 objects / 4 slots = 17500 pages.
        EXPECT_EQ(info.numberOfPages, 17500u);
        // Pages count from 1: first index 4 / capacity 4 = 1, plus 1 gives page 2.
        EXPECT_EQ(info.currentPage, 2u);
        EXPECT_EQ(info.numberOfContainerSlots, 4u);
        // Counts the two objects on this page, not the 70000 of the total.
        EXPECT_EQ(info.numberOfFilledContainerSlots, 2u);
        EXPECT_EQ(info.indexOfFirstVisibleObject, 4u);
        EXPECT_TRUE(info.hasParent);
        EXPECT_FALSE(info.isDepotSearchAvailable);
        EXPECT_TRUE(info.isUpdatable);
        EXPECT_EQ(info.callerFlag, callerFlag);
        EXPECT_TRUE(info.hasPossiblyMorePages);
        EXPECT_EQ(info.containerObject, pContainer->getContainerObject());
        EXPECT_TRUE(info.slotInfos.empty());
        EXPECT_EQ(info.objects, objects);
        EXPECT_TRUE(info.tutorialMarkerIDs.isEmpty()) << "a page without markers gives no list of zeros";
    }
}

TEST(ContainerRenderInfo, ListsTheMarkersOfEverySlotOfThePage)
{
    auto pStorage = std::make_shared<TContainerStorage>();
    pStorage->addContainer(pagedContainer(6, 4, 10, 4, {plainObject()}));
    // Arguments are marker, container and slot. The slot counts over the whole container: slot 6
    // on a page starting at 4 is entry 6 - 4 = 2 of the list.
    pStorage->setContainerTutorialMarker(8, 6, 6);
    pStorage->setContainerTutorialMarker(3, 6, 1);  // on the first page, not shown
    const TContainerRenderProvider provider(pStorage, std::make_shared<marok::config::TClientOptions>());
    // The list has one entry for each of the 4 slots of the page, though just one slot holds an
    // object; unmarked slots read 0.
    EXPECT_EQ(provider.createContainerRenderInfo(6, false).tutorialMarkerIDs, (QList<int>{0, 0, 8, 0}));
}

TEST(ContainerRenderInfo, AContainerThatIsNotOpenIsCaptionedNotFound)
{
    auto pStorage = std::make_shared<TContainerStorage>();
    pStorage->addContainer(pagedContainer(6, 4, 10, 0, {plainObject()}));
    const TContainerRenderProvider provider(pStorage, std::make_shared<marok::config::TClientOptions>());
    // Container 6 is open and 7 is asked for, so the lookup must go by id. The flag is passed as
    // true, yet the result below has callerFlag false: nothing of the request is carried over.
    const TContainerRenderInfo info = provider.createContainerRenderInfo(7, true);
    EXPECT_EQ(info.caption, QStringLiteral("container_not_found"));
    EXPECT_EQ(info.numberOfPages, 0u);
    EXPECT_EQ(info.currentPage, 0u);
    EXPECT_EQ(info.numberOfContainerSlots, 0u);
    EXPECT_EQ(info.numberOfFilledContainerSlots, 0u);
    EXPECT_EQ(info.indexOfFirstVisibleObject, 0u);
    EXPECT_FALSE(info.hasParent || info.isDepotSearchAvailable || info.isUpdatable || info.callerFlag
                 || info.hasPossiblyMorePages);
    EXPECT_EQ(info.containerObject, nullptr);
    EXPECT_TRUE(info.objects.empty());
    EXPECT_TRUE(info.tutorialMarkerIDs.isEmpty());
}

}  // namespace
