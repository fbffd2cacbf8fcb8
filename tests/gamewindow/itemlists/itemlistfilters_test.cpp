// The item list's object filter and its proxy's category, type-id and depot rules, over a few
// types made here.
#include "appearances/appearancemarketdata.h"
#include "appearances/appearancetype.h"
#include "container/objectcountstorage.h"
#include "game/playerdata.h"
#include "gamewindow/itemlists/appearancetypefilter.h"
#include "gamewindow/itemlists/appearancetypelistmodelsortfilterproxy.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace itemlistfilters_test {

using marok::appearances::TAppearanceType;
using marok::appearances::TObjectFilterSelection;
using marok::gamewindow::TAppearanceTypeFilter;
using marok::gamewindow::TAppearanceTypeListModelSortFilterProxy;
using marok::gamewindow::TObjectCategoryFilter;

// Gives every type market properties. The defaults restrict nothing: level 0 suits any player and
// an empty vocation list means every vocation.
TAppearanceType itemListType(quint16 id, const char* name, int category, quint16 minimumLevel = 0,
                             std::vector<quint8> vocations = {})
{
    TAppearanceType type;
    type.m_id = id;
    type.m_name = QString::fromLatin1(name);
    auto pMarket = std::make_shared<marok::appearances::TAppearanceMarketProperties>();
    pMarket->m_category = category;
    pMarket->m_minimumLevel = minimumLevel;
    pMarket->m_restrictedVocations = std::move(vocations);
    type.m_pMarketProperties = pMarket;
    return type;
}

// Category 20 is among the weapons. Slot 6 makes the weapon one-handed for the filter and slot 0
// two-handed; an empty classification means unclassified, which is not the same as a class number.
TAppearanceType itemListWeapon(quint16 id, quint16 slot, std::optional<quint8> classification)
{
    TAppearanceType type = itemListType(id, "weapon", 20);
    type.m_clothesSlot = slot;
    type.m_upgradeClassification = classification;
    return type;
}

// As the filter tests use it, kind 1 asks for entries without a class, kind 2 lets all through and
// kind 3 compares with the value. A selection left at its defaults is off.
TObjectFilterSelection itemListSelection(int kind, int value)
{
    TObjectFilterSelection selection;
    selection.m_kind = kind;
    selection.m_value = value;
    return selection;
}

TEST(AppearanceTypeFilter, AcceptsByLevelVocationHandsClassificationAndTier)
{
    marok::game::TPlayerData player;
    // Level 20 and vocation 2 are chosen against the types below: 50 is above the level, and the
    // vocation list {1} leaves the player out.
    player.setLevel(20);
    player.setVocation(2);
    const TAppearanceType plain = itemListType(1, "plain", 24);
    const TAppearanceType highLevel = itemListType(2, "high", 1, 50);
    const TAppearanceType knightsOnly = itemListType(3, "knights", 1, 0, {1});
    // Stays without market properties, unlike the types from itemListType, to cover the filter's
    // path for missing data.
    TAppearanceType withoutMarket;
    withoutMarket.m_id = 4;
    const TAppearanceType oneHand = itemListWeapon(5, 6, 2);
    const TAppearanceType twoHand = itemListWeapon(6, 0, std::nullopt);

    // Starts from a default filter and applies one change, so each filter below differs from it
    // just in what its lambda sets.
    const auto filterWith = [](auto change) {
        TAppearanceTypeFilter filter;
        change(filter);
        return filter;
    };
    const TAppearanceTypeFilter byLevel = filterWith([](TAppearanceTypeFilter& f) { f.m_filterByLevel = true; });
    const TAppearanceTypeFilter byVocation = filterWith([](TAppearanceTypeFilter& f) { f.m_filterByVocation = true; });
    const TAppearanceTypeFilter oneHanded = filterWith([](TAppearanceTypeFilter& f) { f.m_onlyOneHandWeapons = true; });
    // Each flag shuts out the other kind of weapon, so with both set no weapon passes.
    const TAppearanceTypeFilter bothHands = filterWith([](TAppearanceTypeFilter& f) {
        f.m_onlyOneHandWeapons = true;
        f.m_onlyTwoHandWeapons = true;
    });
    const TAppearanceTypeFilter noClass = filterWith(
        [](TAppearanceTypeFilter& f) { f.m_classification = itemListSelection(1, 0); });
    const TAppearanceTypeFilter allClasses = filterWith(
        [](TAppearanceTypeFilter& f) { f.m_classification = itemListSelection(2, 0); });
    const TAppearanceTypeFilter class2 = filterWith(
        [](TAppearanceTypeFilter& f) { f.m_classification = itemListSelection(3, 2); });
    // A row without a tier is treated as tier 0: it passes this filter and fails the one for tier
    // 2.
    const TAppearanceTypeFilter tier0 = filterWith(
        [](TAppearanceTypeFilter& f) { f.m_tier = itemListSelection(3, 0); });
    const TAppearanceTypeFilter tier2 = filterWith(
        [](TAppearanceTypeFilter& f) { f.m_tier = itemListSelection(3, 2); });

    // Filter and type are references, so they must be named objects that live until the loop is
    // done.
    struct TCase
    {
        const char* name;
        const TAppearanceTypeFilter& filter;
        const TAppearanceType& type;
        std::optional<quint8> tier;
        bool accepted;
    };
    const TAppearanceTypeFilter none;
    // The tier column matters just for the tier filters. The rows that pass tier 1 to a class
    // filter show that a tier doesn't disturb the class check: oneHand has class 2 and is judged
    // by that.
    const TCase cases[] = {
        {"a default filter takes anything", none, highLevel, std::nullopt, true},
        {"above the player's level", byLevel, highLevel, std::nullopt, false},
        {"no market data counts as level 0", byLevel, withoutMarket, std::nullopt, true},
        {"another vocation's item", byVocation, knightsOnly, std::nullopt, false},
        {"an item for every vocation", byVocation, plain, std::nullopt, true},
        {"one-handed weapon", oneHanded, oneHand, std::nullopt, true},
        {"two-handed weapon among one-handed", oneHanded, twoHand, std::nullopt, false},
        {"both hands at once reject all", bothHands, oneHand, std::nullopt, false},
        {"no class takes the unclassified", noClass, twoHand, std::nullopt, true},
        {"no class drops the classified", noClass, oneHand, 1, false},
        {"all classes take the unclassified", allClasses, twoHand, std::nullopt, true},
        {"class 2", class2, oneHand, 1, true},
        {"class 2 drops the unclassified", class2, twoHand, std::nullopt, false},
        {"tier 0 takes a row without tier", tier0, plain, std::nullopt, true},
        {"tier 2 drops a row without tier", tier2, plain, std::nullopt, false},
        {"tier 2 takes tier 2", tier2, oneHand, 2, true},
    };
    for (const TCase& testCase : cases)
        EXPECT_EQ(testCase.filter.accepts(testCase.type, testCase.tier, &player), testCase.accepted) << testCase.name;
}

// What a NPC offer list says of a type: Orvel buys, Brisa only sells.
TAppearanceType itemListTradedType(quint16 id, const char* npc, quint32 buyPrice, quint32 salePrice)
{
    // The prices are seen from the NPC. A buy price of 0 means that the NPC does not buy the type,
    // whatever its sale price is.
    TAppearanceType type = itemListType(id, "traded", 7);
    marok::appearances::TNpcTradeData offer;
    offer.m_npcName = QString::fromLatin1(npc);
    offer.m_locations = {QStringLiteral("Ashford")};
    offer.m_buyPrice = buyPrice;
    offer.m_salePrice = salePrice;
    type.addNpcTradeData(offer);
    return type;
}

TEST(AppearanceTypeFilter, AnNpcSelectionTakesOnlyTypesThatNpcBuysByItsExactName)
{
    // Orvel buys for 20 and also sells for 50, so a sale price beside the buy price does no harm.
    // Brisa has 0 and 80 and must not match even under the right name.
    const TAppearanceType boughtByOrvel = itemListTradedType(130, "Orvel", 20, 50);
    const TAppearanceType soldByBrisa = itemListTradedType(131, "Brisa", 0, 80);
    TAppearanceType withoutOffers = itemListType(132, "plain", 7);
    // All flags are false and the other two selections are off, so the NPC alone decides. The name
    // in m_text is what is compared; the value stays 0.
    const auto byNpc = [](const char* name) {
        TObjectFilterSelection selection = itemListSelection(3, 0);
        selection.m_text = QString::fromLatin1(name);
        return TObjectCategoryFilter(false, false, false, false, {}, {}, selection);
    };
    // Has a name, but its kind is left at the default. It shows that the kind switches the
    // selection on, not the presence of a text.
    TObjectFilterSelection offButNamed;
    offButNamed.m_text = QStringLiteral("Orvel");
    const TObjectCategoryFilter npcOff(false, false, false, false, {}, {}, offButNamed);

    // The filter is held by value here, since byNpc makes a new one for each case.
    struct TCase
    {
        const char* name;
        TObjectCategoryFilter filter;
        const TAppearanceType& type;
        bool accepted;
    };
    const TCase cases[] = {
        {"the NPC buys it", byNpc("Orvel"), boughtByOrvel, true},
        {"the NPC only sells it", byNpc("Brisa"), soldByBrisa, false},
        {"names compare with case", byNpc("orvel"), boughtByOrvel, false},
        {"another NPC", byNpc("Orvel"), soldByBrisa, false},
        {"no offers at all", byNpc("Orvel"), withoutOffers, false},
        {"a selection that is off passes all", npcOff, withoutOffers, true},
    };
    // A default player is enough, because neither the level nor the vocation flag is set in these
    // filters.
    marok::game::TPlayerData player;
    for (const TCase& testCase : cases)
        EXPECT_EQ(testCase.filter.accepts(testCase.type, std::nullopt, &player), testCase.accepted) << testCase.name;
}

TEST(AppearanceTypeFilter, ConstructorsAndEqualityCoverAllSevenMembers)
{
    const TObjectFilterSelection classification = itemListSelection(3, 2);
    const TObjectFilterSelection tier = itemListSelection(3, 1);
    TObjectFilterSelection npc = itemListSelection(3, 0);
    npc.m_text = QStringLiteral("Orvel");

    // The short constructor leaves the NPC selection at its default, so it must equal the long one
    // called with an empty selection.
    const TObjectCategoryFilter sixArguments(true, false, true, false, classification, tier);
    EXPECT_EQ(sixArguments.m_npc, TObjectFilterSelection());
    EXPECT_EQ(sixArguments, TObjectCategoryFilter(true, false, true, false, classification, tier, {}));
    EXPECT_EQ(TObjectCategoryFilter(), TAppearanceTypeFilter(false, false, false, false, {}, {}, {}));

    const TObjectCategoryFilter full(true, false, true, false, classification, tier, npc);
    // Each entry sets one member to something other than its value in full, such as the class from
    // 2 to 1 or the tier's kind from 3 to 2. A member left out of the comparison would make its
    // pair look equal. A new member needs an entry here.
    const std::function<void(TObjectCategoryFilter&)> changes[] = {
        [](TObjectCategoryFilter& f) { f.m_filterByLevel = false; },
        [](TObjectCategoryFilter& f) { f.m_filterByVocation = true; },
        [](TObjectCategoryFilter& f) { f.m_onlyOneHandWeapons = false; },
        [](TObjectCategoryFilter& f) { f.m_onlyTwoHandWeapons = true; },
        [](TObjectCategoryFilter& f) { f.m_classification.m_value = 1; },
        [](TObjectCategoryFilter& f) { f.m_tier.m_kind = 2; },
        [](TObjectCategoryFilter& f) { f.m_npc.m_text = QStringLiteral("Brisa"); },
    };
    int member = 0;
    for (const auto& change : changes) {
        // A fresh copy in every round keeps the changes from adding up, so a difference can come
        // from one member only.
        TObjectCategoryFilter changed = full;
        change(changed);
        EXPECT_NE(changed, full) << "member " << member++;
    }
}

TEST(AppearanceTypeFilter, WeaponCategoriesAreAmmunitionToWandsAndAllWeapons)
{
    // The range reaches past both ends of the weapon block, so the neighbours 15, 22, 28 and 30
    // are checked as well.
    for (int category = 0; category <= 31; ++category) {
        const bool weapon = (category >= 16 && category <= 21) || category == 29;
        EXPECT_EQ(marok::gamewindow::isWeaponCategory(category), weapon) << category;
    }
    // 255 shows everything, weapons included, yet it is not itself a weapon category.
    EXPECT_FALSE(marok::gamewindow::isWeaponCategory(255));
}

class ItemListProxyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Type 12 is the one type with a count, so it alone is left when the list is limited to
        // the depot.
        m_pCounts->setObjectCounts({{marok::container::TObjectCountKey{12, 0}, 3}});
        m_proxy.setStorages(std::make_shared<marok::game::TPlayerData>(), nullptr, nullptr, m_pCounts);
        // "Axe 10" comes before "Axe 2" here and in plain text order, so the tests can see that
        // numbers are sorted by value. Type 15 is the only one with a classification.
        m_proxy.setAppearanceTypes({itemListType(10, "Axe 10", 17), itemListType(11, "Axe 2", 17),
                                    itemListType(12, "Sword", 20), itemListType(13, "Any weapon", 29),
                                    itemListType(14, "Pelt", 24), itemListWeapon(15, 6, 2)});
    }

    // Reads the ids through the proxy's own rows, so the result holds both which types are shown
    // and in what order.
    std::vector<int> shownIds() const
    {
        std::vector<int> ids;
        for (int row = 0; row < m_proxy.rowCount(); ++row)
            ids.push_back(m_proxy.displayTypeIdAt(row));
        return ids;
    }

    void showCategory(int category)
    {
        // Clearing first keeps the cases independent of each other. invalidate then has the rows
        // filtered and sorted again with the new category.
        m_proxy.resetFilter();
        m_proxy.setSelectedMarketCategory(category);
        m_proxy.invalidate();
    }

    // Shared with the proxy, which gets the same object in SetUp.
    std::shared_ptr<marok::container::TObjectCountStorage> m_pCounts =
        std::make_shared<marok::container::TObjectCountStorage>();
    TAppearanceTypeListModelSortFilterProxy m_proxy{false, false, true, nullptr};
};

TEST_F(ItemListProxyTest, CategoriesNamesAndTypeIdsPickTheRowsSortedByName)
{
    EXPECT_TRUE(shownIds().empty()) << "nothing without a filter";
    struct TCase
    {
        const char* name;
        int category;
        std::vector<int> ids;
    };
    // By name the order is Any weapon, Axe 2, Axe 10, Pelt, Sword, weapon. Type 13 has category 29
    // and so appears under the axes too, but not under category 24, which is no weapon category.
    const TCase cases[] = {
        {"all weapons take 16 to 21 and 29, numbers in order", 29, {13, 11, 10, 12, 15}},
        {"axes take the all-weapons type", 17, {13, 11, 10}},
        {"creature products", 24, {14}},
        {"everything", 255, {13, 11, 10, 14, 12, 15}},
    };
    for (const TCase& testCase : cases) {
        showCategory(testCase.category);
        EXPECT_EQ(shownIds(), testCase.ids) << testCase.name;
    }
    // Takes back the category of the last case before the type ID becomes the filter.
    m_proxy.resetFilter();
    m_proxy.setDisplayTypeIdFilter(14);
    m_proxy.invalidate();
    EXPECT_EQ(shownIds(), std::vector<int>{14});
    // Type 14 is the one row shown and has no class, so the answer comes from all types and not
    // from the visible rows. Type 15, of category 20, makes it true for 29 and 255; no type of
    // category 17 has a class.
    EXPECT_TRUE(m_proxy.hasClassifiedEntryInMarketCategory(29));
    EXPECT_TRUE(m_proxy.hasClassifiedEntryInMarketCategory(255));
    EXPECT_FALSE(m_proxy.hasClassifiedEntryInMarketCategory(17));
}

TEST_F(ItemListProxyTest, TheDepotFlagAloneIsAnnouncedANewNameWithItIsNot)
{
    QSignalSpy lockerChanges(&m_proxy, &TAppearanceTypeListModelSortFilterProxy::showLockerOnlyChanged);
    // Name and flag change together, so showLockerOnlyChanged stays silent. Three names contain an
    // "o" (types 12, 13 and 15), and type 12 is the one with a count.
    m_proxy.setFilter(QStringLiteral("o"), TAppearanceTypeFilter(), true);
    EXPECT_EQ(lockerChanges.count(), 0);
    EXPECT_EQ(shownIds(), std::vector<int>{12}) << "the only one in the depot";
    // Name and filter are the same as before, so the flag is the one change and the signal comes
    // once.
    m_proxy.setFilter(QStringLiteral("o"), TAppearanceTypeFilter(), false);
    EXPECT_EQ(lockerChanges.count(), 1);
    // The parentheses keep the commas of the list from splitting the macro's arguments.
    EXPECT_EQ(shownIds(), (std::vector<int>{13, 12, 15}));
}

TEST_F(ItemListProxyTest, ANewNameBringsAndTakesOnlyItsRowsWithoutALayoutChange)
{
    // Upper and lower case match alike: "a" finds Any weapon and both axes as well as weapon. The
    // spies are made after this step, so that they count just the two later changes.
    m_proxy.setFilter(QStringLiteral("a"), TAppearanceTypeFilter(), false);
    ASSERT_EQ(shownIds(), (std::vector<int>{13, 11, 10, 15}));
    QSignalSpy layoutChanges(&m_proxy, &QAbstractItemModel::layoutChanged);
    QSignalSpy resets(&m_proxy, &QAbstractItemModel::modelReset);
    QSignalSpy removed(&m_proxy, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&m_proxy, &QAbstractItemModel::rowsInserted);

    // A view answers a layout change without a hint by making all its rows again.
    m_proxy.setFilter(QStringLiteral("ax"), TAppearanceTypeFilter(), false);
    EXPECT_EQ(shownIds(), (std::vector<int>{11, 10}));
    // "ax" narrows "a", so rows can go but none may come. Types 13 and 15 leave from the two ends
    // of the list, which may be reported in one signal or more; hence at least 1.
    EXPECT_EQ(inserted.count(), 0);
    EXPECT_GE(removed.count(), 1);
    m_proxy.setFilter(QStringLiteral("e"), TAppearanceTypeFilter(), false);
    // Types 13, 14 and 15 come back around the two axes, which stay where they are: 13 goes in
    // front, 14 and 15 behind.
    EXPECT_EQ(shownIds(), (std::vector<int>{13, 11, 10, 14, 15})) << "the rows that come are sorted into place";
    EXPECT_GE(inserted.count(), 1);
    EXPECT_EQ(layoutChanges.count(), 0);
    // A reset would make a view drop all its rows just as a layout change does, so both counts
    // must stay 0.
    EXPECT_EQ(resets.count(), 0);
}

}  // namespace itemlistfilters_test
