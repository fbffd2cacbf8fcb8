/*
 * Pins the text of two category names, so that a change of spelling or of letter case alone fails.
 */
#include "store/storecategorynames.h"

#include <gtest/gtest.h>

TEST(StoreCategoryNames, ExactAndCaseSensitive)
{
    using namespace marok::store;
    EXPECT_EQ(STORE_HOME_CATEGORY_NAME, QStringLiteral("Home"));
    EXPECT_EQ(STORE_SEARCH_CATEGORY_NAME, QStringLiteral("Search"));
    EXPECT_NE(QStringLiteral("home"), STORE_HOME_CATEGORY_NAME);
    EXPECT_NE(QStringLiteral("search"), STORE_SEARCH_CATEGORY_NAME);
}
