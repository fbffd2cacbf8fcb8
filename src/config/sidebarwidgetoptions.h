/*
 * Plain value records for the sidebar's layout, its panels and the settings of its widgets. Most
 * widget records embed a TWidgetContentOptions for the height and the maximised state and add
 * their own choices beside it. The member initialisers describe a fresh widget. Choices such as
 * sort orders are held as bare numbers, which the tables in the JSON code turn into texts for
 * storage. Equality is by value and != is derived from ==, so a new member must be added to the
 * comparison of its record or changes to it go unnoticed.
 */
#pragma once

#include "config/battlelistid.h"

#include <QString>

#include <map>
#include <set>
#include <utility>
#include <vector>

namespace marok::config {

// Widget types of the sidebar (their texts are in sidebarwidgetoptionsjson.h).
constexpr int SIDEBAR_WIDGET_TYPE_BATTLE_LIST = 1;
// Battle lists and containers are the two types whose layout entries are stored with an instance
// number; both constants must agree with the numbers in sidebarWidgetTypeTexts().
constexpr int SIDEBAR_WIDGET_TYPE_CONTAINER = 8;
// Battle list sort orders: the widget always keeps the age criterion second.
constexpr int BATTLE_LIST_SORT_BY_AGE_ASCENDING = 0;
// NPC trade sort fields.
constexpr int NPC_TRADE_SORT_FIELD_NAME = 0;
// These numbers live in memory, while the stored form is the text that npcTradeSortFieldTexts()
// pairs with them, so the two have to change together.
constexpr int NPC_TRADE_SORT_FIELD_PRICE = 1;
constexpr int NPC_TRADE_SORT_FIELD_WEIGHT = 2;
constexpr int NPC_TRADE_SORT_FIELD_AMOUNT = 3;

// Stays an aggregate, as battle lists initialise it with a braced list in member order: a new
// member belongs at the end.
struct TWidgetContentOptions
{
    qint32 contentHeight = 0;
    bool contentMaximized = true;

    bool operator==(const TWidgetContentOptions& other) const
    {
        return contentHeight == other.contentHeight && contentMaximized == other.contentMaximized;
    }
    bool operator!=(const TWidgetContentOptions& other) const { return !(*this == other); }
};

// The record of a sidebar widget that keeps nothing but its height and whether it is maximised,
// as the analysers do.
using TSidebarWidgetOptions = TWidgetContentOptions;

// The panel with minimap and inventory, and the tactics it shows. Only the first five members
// are stored; the two further tactics values travel with the tactics to the server.
struct TSidebarPanelsOptions
{
    // Stored as whole hundredths, so 0.5 is written as 50 and digits beyond the second decimal are
    // lost on saving.
    float minimapZoomLevel = 0.0f;
    bool controlButtonsVisible = true;
    bool minimizeInventory = false;
    // The stored form is this number itself, not a text; the reader passes 1 to 3 as its bounds.
    qint32 combatMode = 2;
    bool chaseModeEnabled = true;
    // Neither written to JSON nor compared: a record read from JSON has the initial values of this
    // member and the next.
    bool furtherTacticsFlag = true;
    qint32 furtherTacticsValue = 0;

    // Compares the five stored members only.
    bool operator==(const TSidebarPanelsOptions& other) const;
    bool operator!=(const TSidebarPanelsOptions& other) const { return !(*this == other); }
};

// Which widgets stand in which sidebar, in display order, as (widget type, instance) pairs; the
// first `leftSidebarCount` sidebars stand on the left.
struct TSidebarWidgetLayout
{
    using TEntry = std::pair<qint32, qint32>;

    // The outer position decides between left and right, so an empty sidebar must keep its place;
    // removing it would shift the later ones across the boundary.
    std::vector<std::vector<TEntry>> sidebars;
    quint8 leftSidebarCount = 0;

    // Creates the first sidebar when there is none.
    void appendToFirstSidebar(qint32 widgetType, qint32 instance);

    // Order counts, and so do empty sidebars: a layout with one empty sidebar differs from a
    // layout with none.
    bool operator==(const TSidebarWidgetLayout& other) const
    {
        return sidebars == other.sidebars && leftSidebarCount == other.leftSidebarCount;
    }
    bool operator!=(const TSidebarWidgetLayout& other) const { return !(*this == other); }
};

// Settings of one battle list, kept in TBattleListsOptions under its id. The record does not know
// its own id, nor whether another list carries the same flags.
struct TBattleListWidgetOptions
{
    // The 38 holds for records created in memory; reading from JSON replaces the whole content,
    // and there a height that is absent falls back to 0.
    TWidgetContentOptions content{38, true};
    bool showFilters = false;
    bool isPartyView = false;
    bool isPrimary = false;
    QString name;
    // Compared element by element, so {0} and {0, 0} are different orders.
    std::vector<qint32> sortOrder{BATTLE_LIST_SORT_BY_AGE_ASCENDING};
    // Numbers from battleListFilterTexts(). The order takes part in the comparison: {0, 5} and {5,
    // 0} are unequal.
    std::vector<qint32> filters;

    // The chosen criterion first, the age second.
    void setSortOrder(qint32 criterion) { sortOrder = {criterion, BATTLE_LIST_SORT_BY_AGE_ASCENDING}; }

    bool operator==(const TBattleListWidgetOptions& other) const
    {
        return content == other.content && showFilters == other.showFilters && isPartyView == other.isPartyView
            && isPrimary == other.isPrimary && name == other.name && sortOrder == other.sortOrder
            && filters == other.filters;
    }
    bool operator!=(const TBattleListWidgetOptions& other) const { return !(*this == other); }
};

using TBattleListsOptions = std::map<marok::gamewindow::TBattleListID, TBattleListWidgetOptions>;
using TContainersOptions = std::map<quint8, TWidgetContentOptions>;

// Names the progress bars that are hidden rather than those shown, so an empty set shows them all.
struct TSkillsWidgetOptions
{
    TWidgetContentOptions content;
    // A set, so hiding a bar twice has no further effect and the order of hiding does not matter
    // to the comparison.
    std::set<qint32> invisibleProgressBars;

    bool operator==(const TSkillsWidgetOptions& other) const
    {
        return content == other.content && invisibleProgressBars == other.invisibleProgressBars;
    }
    bool operator!=(const TSkillsWidgetOptions& other) const { return !(*this == other); }
};

// Starts with the groups shown and the three narrowing or widening switches off; the reader
// repeats these defaults by hand, so both places must change together.
struct TSpellListWidgetOptions
{
    TWidgetContentOptions content;
    bool showOnlyCurrentVocation = false;
    bool showOnlyCurrentLevel = false;
    bool showUnknownSpells = false;
    bool showDruidSpells = true;
    bool showKnightSpells = true;
    bool showPaladinSpells = true;
    bool showSorcererSpells = true;
    bool showAttackSpellGroup = true;
    bool showHealingSpellGroup = true;
    bool showSupportSpellGroup = true;
    bool showPremiumOnlySpells = true;
    bool showFreeSpells = true;

    bool operator==(const TSpellListWidgetOptions& other) const;
    bool operator!=(const TSpellListWidgetOptions& other) const { return !(*this == other); }
};

struct TVipWidgetOptions
{
    TWidgetContentOptions content;
    // Empty in a fresh record, unlike a battle list's order, and also after reading a file with no
    // known criterion.
    std::vector<qint32> sortOrder;
    bool hideOfflineVips = false;
    bool showGrouped = false;

    bool operator==(const TVipWidgetOptions& other) const
    {
        return content == other.content && sortOrder == other.sortOrder && hideOfflineVips == other.hideOfflineVips
            && showGrouped == other.showGrouped;
    }
    bool operator!=(const TVipWidgetOptions& other) const { return !(*this == other); }
};

// The key and the direction are separate numbers with a table each: key 1 with direction 1 is
// stored as "completion" and "descending".
struct TBestiaryTrackerWidgetOptions
{
    TWidgetContentOptions content;
    qint32 sortKey = 0;
    qint32 sortDirection = 0;

    bool operator==(const TBestiaryTrackerWidgetOptions& other) const
    {
        return content == other.content && sortKey == other.sortKey && sortDirection == other.sortDirection;
    }
    bool operator!=(const TBestiaryTrackerWidgetOptions& other) const { return !(*this == other); }
};

struct TBossTrackerWidgetOptions
{
    TWidgetContentOptions content;
    // Has its own numbering: 0 is the remaining cooldown here, but the name in the bestiary
    // tracker.
    qint32 sortKey = 0;

    bool operator==(const TBossTrackerWidgetOptions& other) const
    {
        return content == other.content && sortKey == other.sortKey;
    }
    bool operator!=(const TBossTrackerWidgetOptions& other) const { return !(*this == other); }
};

struct TNpcTradeOptions
{
    TWidgetContentOptions content;
    bool allowSellingEquippedItems = false;
    bool ignoreCapacityWhenBuying = false;
    bool purchaseShoppingBagWhenBuying = false;
    bool showNameFilter = true;
    bool allowLargeTradesWithoutWarning = false;
    qint32 sortFieldWhenBuying = NPC_TRADE_SORT_FIELD_NAME;
    // Both sort field defaults also serve the writer as substitutes for unknown values, so they
    // must have a text in npcTradeSortFieldTexts().
    qint32 sortFieldWhenSelling = NPC_TRADE_SORT_FIELD_AMOUNT;

    bool operator==(const TNpcTradeOptions& other) const;
    bool operator!=(const TNpcTradeOptions& other) const { return !(*this == other); }
};

struct TTournamentLeaderboardWidgetOptions
{
    TWidgetContentOptions content;
    // A number from tournamentLeaderboardRangeTexts(), where 0 is "ownRank".
    qint32 displayRange = 0;

    bool operator==(const TTournamentLeaderboardWidgetOptions& other) const
    {
        return content == other.content && displayRange == other.displayRange;
    }
    bool operator!=(const TTournamentLeaderboardWidgetOptions& other) const { return !(*this == other); }
};

struct TDepotSearchWidgetOptions
{
    TWidgetContentOptions content;
    bool showLockerOnly = false;

    bool operator==(const TDepotSearchWidgetOptions& other) const
    {
        return content == other.content && showLockerOnly == other.showLockerOnly;
    }
    bool operator!=(const TDepotSearchWidgetOptions& other) const { return !(*this == other); }
};

// The four switches are independent and start on; the reader falls back to the same values.
struct TImbuementTrackerWidgetOptions
{
    TWidgetContentOptions content;
    bool showAlmostGone = true;
    bool showUsed = true;
    bool showAlmostNew = true;
    bool showEmptySlots = true;

    bool operator==(const TImbuementTrackerWidgetOptions& other) const
    {
        return content == other.content && showAlmostGone == other.showAlmostGone && showUsed == other.showUsed
            && showAlmostNew == other.showAlmostNew && showEmptySlots == other.showEmptySlots;
    }
    bool operator!=(const TImbuementTrackerWidgetOptions& other) const { return !(*this == other); }
};

}  // namespace marok::config
