// The store storage: the category tree, the pages it shows, their order and the filter tag.
#include "store/storestorage.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace storestorage_test {

using marok::store::TStoreCategory;
using marok::store::TStoreOfferData;
using marok::store::TStoreStorage;

// Feeds hand-built categories and offers into a fresh TStoreStorage and checks what it then holds,
// shows and announces. Offers reach the storage as a home page, a category page or search results,
// and a list of their names is compared, so that one check covers both which offers show and in
// what order. Signal spies count the announcements. A category has to be added before its offers
// are set, because offers for an unknown name leave the page as it was. The sorting and filter
// suites run one body over a table of cases.
TStoreCategory storeTestCategory(const QString& name, std::vector<TStoreCategory> children = {})
{
    TStoreCategory category;
    category.name = name;
    category.subcategories = std::move(children);
    return category;
}

TStoreOfferData storeTestOffer(const QString& name, quint32 popularity = 0, quint32 newness = 0,
                               const QString& filterTag = {})
{
    TStoreOfferData offer;
    offer.name = name;
    offer.popularity = popularity;
    offer.newness = newness;
    offer.filterTag = filterTag;
    marok::store::TStoreOfferConfigurationData quantity;
    // The id is derived so that it is not zero: popularity 9 and newness 1 give 9002, and two
    // zeros give 1. Offers with equal popularity and newness share an id, as the two packs with
    // popularity 5 do (5001).
    quantity.offerId = popularity * 1000 + newness + 1;
    offer.quantityConfigurations.push_back(quantity);
    return offer;
}

QStringList storeTestNames(const std::vector<TStoreOfferData>& offers)
{
    QStringList names;
    for (const TStoreOfferData& offer : offers)
        names << offer.name;
    return names;
}

TEST(StoreStorageCategories, AChildBeforeItsParentIsDroppedAndOneChangeFollowsTheTurn)
{
    TStoreStorage storage;
    // The spy has to be attached before the first add, or an announcement made during the add
    // would go unseen.
    QSignalSpy changes(&storage, &TStoreStorage::categoriesChanged);
    // The parent does not exist yet at this point. The node is not held back until the parent
    // arrives, so it is still missing after the next line adds Consumables.
    storage.addCategory(storeTestCategory("Potions"), "Consumables");
    storage.addCategory(storeTestCategory("Consumables"), "");
    storage.addCategory(storeTestCategory("Runes"), "Consumables");
    EXPECT_EQ(changes.count(), 0) << "announced from the event loop, not while the message is handled";
    // The pending announcement runs from the event loop, so the test has to hand over control
    // here. Without these two lines the count would stay 0.
    QTest::qWait(0);
    QCoreApplication::processEvents();
    // Three adds in one turn, one of them dropped, end in a single signal.
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(storage.findCategory("Potions"), nullptr);
    ASSERT_NE(storage.findCategory("Runes"), nullptr);
    // The helper leaves parentName unset, so the storage itself filled it in from the second
    // argument.
    EXPECT_EQ(storage.findCategory("Runes")->parentName, QStringLiteral("Consumables"));
    EXPECT_EQ(storage.findCategory("runes"), nullptr) << "names compare exactly";

    // Sent again, a node replaces the old one with all it holds.
    storage.addCategory(storeTestCategory("Consumables"), "");
    // A size of 1 shows that the second Consumables took the place of the first. Runes went with
    // the old node.
    ASSERT_EQ(storage.getCategories().size(), 1u);
    EXPECT_TRUE(storage.getCategories()[0].subcategories.empty());

    storage.clearCategories();
    // The count goes from 1 to 2 through the clearing alone. The add before it has not been
    // announced, as no event loop has run since.
    EXPECT_EQ(changes.count(), 2) << "clearing a filled tree is announced at once";
    EXPECT_FALSE(storage.hasCategories());
}

struct TStoreSortCase
{
    // Also becomes the last part of the test's name, so it has to be unique and made of letters
    // and digits.
    const char* name;
    // As the cases use it: 1 is by popularity, 2 by name, 3 by newness.
    int sortOrder;
    std::vector<TStoreOfferData> offers;
    QStringList expected;
};

class StoreStorageSorting : public ::testing::TestWithParam<TStoreSortCase>
{
};

TEST_P(StoreStorageSorting, OrdersTheShownOffers)
{
    TStoreStorage storage;
    storage.addCategory(storeTestCategory("Mounts"), "");
    storage.setCategoryOffers("Mounts", GetParam().offers, 0, GetParam().sortOrder);
    EXPECT_EQ(storeTestNames(storage.getOffers()), GetParam().expected);
}

// The packs tell a numeric comparison from a plain one: letter by letter "Pack 10" would come
// before "Pack 2", because '1' sorts before '2'. In ByName the popularities 900, 1 and 3 would
// give another order, so they visibly play no part there.
INSTANTIATE_TEST_SUITE_P(
    Orders, StoreStorageSorting,
    ::testing::Values(
        TStoreSortCase{
            "PopularityFirst", 1, {storeTestOffer("Rare", 100), storeTestOffer("Loved", 900)}, {"Loved", "Rare"}},
        TStoreSortCase{"EqualPopularityByNumericName",
                       1,
                       {storeTestOffer("Pack 10", 5), storeTestOffer("Pack 2", 5)},
                       {"Pack 2", "Pack 10"}},
        TStoreSortCase{"NewestFirst", 3, {storeTestOffer("Old", 0, 1), storeTestOffer("New", 0, 9)}, {"New", "Old"}},
        TStoreSortCase{"ByName",
                       2,
                       {storeTestOffer("Pack 10", 900), storeTestOffer("Pack 2", 1), storeTestOffer("Axe", 3)},
                       {"Axe", "Pack 2", "Pack 10"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StoreStoragePages, AHomePageWithoutOrderIsNewestFirstAndKeepsTheStoredOrder)
{
    TStoreStorage storage;
    QSignalSpy home(&storage, &TStoreStorage::homePageChanged);
    // Set beforehand so that the empty text checked below proves that the home page cleared it.
    storage.setSearchText("sword");
    // The two values pull in opposite directions: popularity 9 against 1 would put Old first,
    // newness 1 against 9 puts New first.
    storage.setHomePage({}, 5, {storeTestOffer("Old", 9, 1), storeTestOffer("New", 1, 9)}, 0);
    EXPECT_EQ(storeTestNames(storage.getOffers()), (QStringList{"New", "Old"}));
    // The page is shown newest first, yet the stored order still reads 1 and not 3.
    EXPECT_EQ(storage.getSortOrder(), 1);
    EXPECT_TRUE(storage.getSearchText().isEmpty());
    EXPECT_EQ(home.count(), 1);
}

TEST(StoreStoragePages, EmptySearchResultsAndUnknownCategoriesLeaveThePageAsItWas)
{
    TStoreStorage storage;
    storage.addCategory(storeTestCategory("Mounts"), "");
    storage.setCategoryOffers("Mounts", {storeTestOffer("Horse")}, 0, 3);
    // Kept as a pointer and compared again at the end. No category is added in between, so the
    // same address means the same selection.
    const TStoreCategory* pSelected = storage.getSelectedCategory();
    ASSERT_NE(pSelected, nullptr);

    // These spies start after the setup, so the signals of the first page are not in their counts.
    QSignalSpy empty(&storage, &TStoreStorage::emptySearchResultReceived);
    QSignalSpy search(&storage, &TStoreStorage::searchResultsChanged);
    QSignalSpy offers(&storage, &TStoreStorage::offersChanged);
    QSignalSpy sort(&storage, &TStoreStorage::sortOrderChanged);
    storage.setSearchResults({}, 2, true);
    // The order 2 passed here is ignored along with the offer: the storage still reports 3 below.
    storage.setCategoryOffers("Nowhere", {storeTestOffer("Ghost")}, 0, 2);
    EXPECT_EQ(empty.count(), 1);
    EXPECT_EQ(search.count() + offers.count() + sort.count(), 0);
    EXPECT_EQ(storeTestNames(storage.getOffers()), QStringList{"Horse"});
    EXPECT_EQ(storage.getSelectedCategory(), pSelected);
    EXPECT_EQ(storage.getSortOrder(), 3);
}

struct TStoreFilterCase
{
    const char* name;
    bool keep;
    std::vector<QString> tagsAfterReload;
    // Empty means that no tag is active after the reload, in which case both offers show.
    QString expectedTag;
};

class StoreStorageFilterTag : public ::testing::TestWithParam<TStoreFilterCase>
{
};

TEST_P(StoreStorageFilterTag, SurvivesAReloadOnlyWhenKeptAndStillListed)
{
    TStoreStorage storage;
    storage.addCategory(storeTestCategory("Outfits"), "");
    storage.setFilterTags({"Warm", "Cold"});
    storage.setCategoryOffers("Outfits", {storeTestOffer("Fur", 1, 0, "Warm"), storeTestOffer("Ice", 2, 0, "Cold")}, 0,
                              0);
    storage.setActiveFilterTag("Warm");
    EXPECT_EQ(storeTestNames(storage.getOffers()), QStringList{"Fur"});

    // The flag is set before the reload because the new tag list and the new offers are judged by
    // it. In KeptButGone the list becomes {"Cold"}, so "Warm" is dropped despite the flag and two
    // offers show. In KeptAndListed it stays and Fur alone shows.
    storage.setKeepActiveFilterTag(GetParam().keep);
    storage.setFilterTags(GetParam().tagsAfterReload);
    storage.setCategoryOffers("Outfits", {storeTestOffer("Fur", 1, 0, "Warm"), storeTestOffer("Ice", 2, 0, "Cold")}, 0,
                              0);
    EXPECT_EQ(storage.getActiveFilterTag(), GetParam().expectedTag);
    EXPECT_EQ(storage.getOffers().size(), GetParam().expectedTag.isEmpty() ? 2u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Reloads, StoreStorageFilterTag,
                         ::testing::Values(TStoreFilterCase{"KeptAndListed", true, {"Warm", "Cold"}, "Warm"},
                                           TStoreFilterCase{"KeptButGone", true, {"Cold"}, ""},
                                           TStoreFilterCase{"NotKept", false, {"Warm", "Cold"}, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace storestorage_test
