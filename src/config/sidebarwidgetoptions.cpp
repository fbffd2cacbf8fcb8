/*
 * Supplies the record comparisons too long or too subtle to stand inline in the header, and the
 * helper that puts a widget into the first sidebar.
 */
#include "config/sidebarwidgetoptions.h"

#include <cstring>
#include <tuple>

namespace marok::config {

// A NaN is unequal to itself under ==, so the byte test is what lets a record holding one match
// its copy; 0.0 and -0.0 differ in their bytes but already match through ==.
bool TSidebarPanelsOptions::operator==(const TSidebarPanelsOptions& other) const
{
    // Bitwise, so that a stored value that is not a number still counts as unchanged.
    const bool sameZoomLevel = minimapZoomLevel == other.minimapZoomLevel
        || std::memcmp(&minimapZoomLevel, &other.minimapZoomLevel, sizeof(float)) == 0;
    return sameZoomLevel && controlButtonsVisible == other.controlButtonsVisible
        && minimizeInventory == other.minimizeInventory && combatMode == other.combatMode
        && chaseModeEnabled == other.chaseModeEnabled;
}

void TSidebarWidgetLayout::appendToFirstSidebar(qint32 widgetType, qint32 instance)
{
    // front() on an empty vector is undefined. leftSidebarCount is left alone, so with a count of
    // 0 the new sidebar is a right one.
    if (sidebars.empty())
        sidebars.emplace_back();
    // No search for duplicates: adding the same pair twice gives two entries.
    sidebars.front().emplace_back(widgetType, instance);
}

bool TSpellListWidgetOptions::operator==(const TSpellListWidgetOptions& other) const
{
    // The parameter has to stay a reference, because the returned tuple refers to its members and
    // would outlive a copy.
    const auto members = [](const TSpellListWidgetOptions& options) {
        return std::tie(options.content, options.showOnlyCurrentVocation, options.showOnlyCurrentLevel,
                        options.showUnknownSpells, options.showDruidSpells, options.showKnightSpells,
                        options.showPaladinSpells, options.showSorcererSpells, options.showAttackSpellGroup,
                        options.showHealingSpellGroup, options.showSupportSpellGroup, options.showPremiumOnlySpells,
                        options.showFreeSpells);
    };
    return members(*this) == members(other);
}

bool TNpcTradeOptions::operator==(const TNpcTradeOptions& other) const
{
    // A member missing from this list silently drops out of the comparison.
    const auto members = [](const TNpcTradeOptions& options) {
        return std::tie(options.content, options.allowSellingEquippedItems, options.ignoreCapacityWhenBuying,
                        options.purchaseShoppingBagWhenBuying, options.showNameFilter,
                        options.allowLargeTradesWithoutWarning, options.sortFieldWhenBuying,
                        options.sortFieldWhenSelling);
    };
    return members(*this) == members(other);
}

}  // namespace marok::config
