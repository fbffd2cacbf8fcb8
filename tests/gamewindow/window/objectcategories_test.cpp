// The object categories of the market, depot and stash filters.
#include "gamewindow/framework/qmlobjectcategory.h"

#include <gtest/gtest.h>

namespace marok::gamewindow {

namespace {

QList<int> identifiers(const QList<QObject*>& list)
{
    QList<int> result;
    for (const QObject* pCategory : list)
        result.append(static_cast<const TQmlObjectCategory*>(pCategory)->categoryIdentifier());
    return result;
}

TEST(ObjectCategories, NamesAndHandWeapons)
{
    EXPECT_EQ(marketCategoryName(26), qtTrId("market_category_unknown"));
    EXPECT_EQ(marketCategoryName(1000), qtTrId("market_category_unknown"));
    EXPECT_EQ(marketCategoryName(19), qtTrId("market_category_distanceweapons"));
    EXPECT_FALSE(TQmlObjectCategory(16).isHandWeaponCategory());
    EXPECT_TRUE(TQmlObjectCategory(17).isHandWeaponCategory());
    EXPECT_TRUE(TQmlObjectCategory(29).isHandWeaponCategory());
    EXPECT_FALSE(TQmlObjectCategory(22).isHandWeaponCategory());
}

TEST(ObjectCategories, TheFilterListPutsGoldAndUnsortedByNameAndDropsTheCoins)
{
    EXPECT_EQ(identifiers(createBaseObjectCategoryList()),
              (QList<int>{1, 2, 3, 4, 24, 5, 6, 7, 8, 9, 10, 25, 11, 12, 13, 23, 14, 15, 16, 17, 18, 19, 20, 21, 29}));
    // By the English names and by the bare ids alike, gold goes before the helmets (7) and
    // unsorted before the valuables (15).
    EXPECT_EQ(
        identifiers(createObjectCategoryList()),
        (QList<int>{1, 2, 3, 4, 24, 5, 6, 30, 7, 8, 9, 10, 25, 11, 12, 13, 14, 28, 15, 16, 17, 18, 19, 20, 21, 29}));
    EXPECT_TRUE(compareObjectCategoriesByName(GOLD_OBJECT_CATEGORY, UNSORTED_OBJECT_CATEGORY));
    EXPECT_FALSE(compareObjectCategoriesByName(UNSORTED_OBJECT_CATEGORY, GOLD_OBJECT_CATEGORY));
}

}  // namespace

}  // namespace marok::gamewindow
