// Category names are text ids; no translator is installed, so each reads as its id.
#include "shared/text/marketcategoryname.h"

#include <gtest/gtest.h>

namespace {

using marok::gamewindow::marketCategoryName;

// The ids run from 1 to 31 with a hole at 26, and 255 is named on its own far above them, so being
// past 31 does not by itself make an id unknown.
TEST(MarketCategoryName, EveryNamedCategoryHasItsTextIdAndTheGapsReadAsUnknown)
{
    struct TCase
    {
        quint32 category;
        const char* textId;
    };
    // 0 and 32 lie just outside the run, 26 inside it and 256 just past the lone 255. All four
    // must give the same unknown id, not an empty text.
    for (const TCase& testCase : {
             TCase{1, "market_category_armors"},
             TCase{7, "market_category_helmets"},
             TCase{16, "market_category_ammo"},
             TCase{21, "market_category_wands"},
             TCase{23, "market_category_marokcoins"},
             TCase{25, "market_category_quiver"},
             TCase{26, "market_category_unknown"},
             TCase{27, "market_category_retrieve"},
             TCase{28, "market_category_unsorted"},
             TCase{29, "market_category_all_weapons"},
             TCase{30, "market_category_gold"},
             TCase{31, "market_category_default"},
             TCase{0, "market_category_unknown"},
             TCase{32, "market_category_unknown"},
             TCase{255, "market_category_all"},
             TCase{256, "market_category_unknown"},
         }) {
        // The rows share one expectation, so the trace puts the failing category into the message.
        SCOPED_TRACE(testCase.category);
        EXPECT_EQ(marketCategoryName(testCase.category), QString(testCase.textId));
    }
}

}  // namespace
