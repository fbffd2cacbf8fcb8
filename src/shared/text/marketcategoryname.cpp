/*
 * Finds the text ID of a market category in a fixed table and translates it, with a fallback ID
 * for numbers that are not listed.
 */
#include "shared/text/marketcategoryname.h"

#include <QHash>

namespace marok::gamewindow {

QString marketCategoryName(quint32 categoryId)
{
    // Built once, on the first call, and only read afterwards. It holds text IDs instead of
    // translated names, so a later change of language is not masked by stored text. The numbers
    // are not contiguous: 26 has no entry and 255 stands apart, so the key cannot serve as an
    // array index.
    static const QHash<quint32, const char*> TEXT_IDS = {
        {1, "market_category_armors"},
        {2, "market_category_amulets"},
        {3, "market_category_boots"},
        {4, "market_category_containers"},
        {5, "market_category_decoration"},
        {6, "market_category_food"},
        {7, "market_category_helmets"},
        {8, "market_category_legs"},
        {9, "market_category_others"},
        {10, "market_category_potions"},
        {11, "market_category_rings"},
        {12, "market_category_runes"},
        {13, "market_category_shields"},
        {14, "market_category_tools"},
        {15, "market_category_valuables"},
        {16, "market_category_ammo"},
        {17, "market_category_axes"},
        {18, "market_category_clubs"},
        {19, "market_category_distanceweapons"},
        {20, "market_category_swords"},
        {21, "market_category_wands"},
        {22, "market_category_premiumscrolls"},
        {23, "market_category_marokcoins"},
        {24, "market_category_creature_products"},
        {25, "market_category_quiver"},
        {27, "market_category_retrieve"},
        {28, "market_category_unsorted"},
        {29, "market_category_all_weapons"},
        {30, "market_category_gold"},
        {31, "market_category_default"},
        {255, "market_category_all"},
    };
    // For 26 the lookup yields the fallback ID, which is translated like the others.
    return qtTrId(TEXT_IDS.value(categoryId, "market_category_unknown"));
}

}  // namespace marok::gamewindow
