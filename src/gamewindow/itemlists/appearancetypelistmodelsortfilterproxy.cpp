/*
 * Owns the item list model and presents it sorted by name and narrowed by the current filter
 * fields. Rows enter through the setters for types and go to the source model;
 * QSortFilterProxyModel then calls filterAcceptsRow() and lessThan() to choose and order them. The
 * storages go on to the source, but the player stays here, since only the filter needs it.
 * Changing a field does not by itself move any row: setFilter() and resetFilter() refilter on
 * their own, while the plain setters rely on a later invalidate().
 */
#include "gamewindow/itemlists/appearancetypelistmodelsortfilterproxy.h"

#include "appearances/appearancetype.h"
#include "game/playerdata.h"

#include <QLocale>

namespace marok::gamewindow {

namespace {

bool isWeaponMarketCategoryOfItemList(int category)
{
    // Leaves out the combined category 29, which the callers handle separately.
    return category >= appearances::CATEGORY_AMMUNITION && category <= appearances::CATEGORY_WANDS_RODS;
}

}  // namespace

TAppearanceTypeListModelSortFilterProxy::TAppearanceTypeListModelSortFilterProxy(
    bool useShortCountTexts, bool highlightTrackedItems, bool useMarketDisplayIds,
    std::shared_ptr<config::TClientOptions> pClientOptions, QObject* pParent)
    : QSortFilterProxyModel(pParent)
    , m_sourceModel(useShortCountTexts, highlightTrackedItems, useMarketDisplayIds, std::move(pClientOptions))
    , m_collator(QLocale())
{
    // Numeric mode compares digits as numbers, so "Rune 2" comes before "Rune 10".
    m_collator.setNumericMode(true);
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
    setDynamicSortFilter(true);
    // The proxy keeps the source's order until sort() names a column. Set before the source is
    // attached, it applies to rows from the start.
    sort(0, Qt::AscendingOrder);
    setSourceModel(&m_sourceModel);
    resetFilter();
}

TAppearanceTypeListModelSortFilterProxy::~TAppearanceTypeListModelSortFilterProxy()
{
    // The source goes before the proxy's base: detach it first.
    setSourceModel(nullptr);
}

void TAppearanceTypeListModelSortFilterProxy::setStorages(
    std::shared_ptr<game::TPlayerData> pPlayerData, std::shared_ptr<cyclopedia::TItemPriceStorage> pItemPriceStorage,
    std::shared_ptr<cyclopedia::TItemTrackingStorage> pItemTrackingStorage,
    std::shared_ptr<container::TObjectCountStorage> pObjectCountStorage)
{
    // The player has to be in place before the source gets its storages: that call announces
    // changed counts for existing rows, and with dynamic filtering on the proxy then tests them
    // again, using this player.
    m_pPlayerData = std::move(pPlayerData);
    m_sourceModel.setStorages(std::move(pItemPriceStorage), std::move(pItemTrackingStorage),
                              std::move(pObjectCountStorage));
}

void TAppearanceTypeListModelSortFilterProxy::clearStorages()
{
    // Dropped first, so the rows tested again during the source's announcement already fail for
    // lack of a player.
    m_pPlayerData.reset();
    m_sourceModel.clearStorages();
}

void TAppearanceTypeListModelSortFilterProxy::setAppearanceTypes(const std::vector<appearances::TAppearanceType>& types)
{
    std::vector<appearances::TUpgradeableAppearanceType> entries;
    entries.reserve(types.size());
    // Without a tier these entries count as tier 0 both in the tier filter and in the count
    // lookup.
    for (const appearances::TAppearanceType& type : types)
        entries.push_back({type, std::nullopt});
    setUpgradeableAppearanceTypes(entries);
}

void TAppearanceTypeListModelSortFilterProxy::setUpgradeableAppearanceTypes(
    const std::vector<appearances::TUpgradeableAppearanceType>& entries)
{
    // An empty list that stays empty has nothing to sort: its view would still lay it out again.
    if (entries.empty() && m_sourceModel.rowCount() == 0)
        return;
    m_sourceModel.setEntries(entries);
    invalidate();
}

void TAppearanceTypeListModelSortFilterProxy::resetFilter()
{
    clearFilterFields();
    invalidate();
}

void TAppearanceTypeListModelSortFilterProxy::clearFilterFields()
{
    // The depot-only and show-all flags are left alone, as they are modes of the list and not part
    // of a search.
    m_selectedMarketCategory = NO_MARKET_CATEGORY;
    m_nameFilter.clear();
    m_objectCategoryFilter = TAppearanceTypeFilter();
    m_displayTypeIdFilter = 0;
}

void TAppearanceTypeListModelSortFilterProxy::setFilter(const QString& name, const TAppearanceTypeFilter& filter,
                                                        bool showLockerOnly)
{
    // The order is by name alone, which no filter changes: only the rows that come or go are
    // announced. A whole invalidation tells a view its layout changed without a hint, which it
    // answers by making every delegate again, on each keystroke.
    if (name != m_nameFilter || filter != m_objectCategoryFilter) {
        // A new name or object filter also drops the chosen market category and type id. With
        // category 17 selected, typing a name sets the category back to -1, so the search covers
        // all categories.
        clearFilterFields();
        m_objectCategoryFilter = filter;
        m_nameFilter = name;
        m_showLockerOnly = showLockerOnly;
        invalidateFilter();
    } else if (showLockerOnly != m_showLockerOnly) {
        m_showLockerOnly = showLockerOnly;
        Q_EMIT showLockerOnlyChanged();
        invalidateFilter();
    }
}

bool TAppearanceTypeListModelSortFilterProxy::passesMarketCategory(int typeCategory) const
{
    const int selected = m_selectedMarketCategory;
    // The combined weapons category works in both directions. With 17 selected, a type filed under
    // 29 passes because 17 is a weapon category; with 29 selected, a type of category 18 passes
    // for the same reason. A type of category 0 passes only if 0, 255 or nothing is selected.
    if (selected == NO_MARKET_CATEGORY || selected == ALL_MARKET_CATEGORIES || typeCategory == selected)
        return true;
    if (typeCategory == ALL_WEAPONS_MARKET_CATEGORY)
        return isWeaponMarketCategoryOfItemList(selected);
    return selected == ALL_WEAPONS_MARKET_CATEGORY && isWeaponMarketCategoryOfItemList(typeCategory);
}

bool TAppearanceTypeListModelSortFilterProxy::hasClassifiedEntryInMarketCategory(int category) const
{
    for (const appearances::TUpgradeableAppearanceType& entry : m_sourceModel.entries()) {
        // A classification of 0 counts as unclassified here, just like a missing one.
        if (!entry.m_appearanceType.m_upgradeClassification.value_or(0))
            continue;
        const int typeCategory = TAppearanceTypeListModel::marketCategory(entry.m_appearanceType);
        if (category == ALL_MARKET_CATEGORIES || typeCategory == category
            || (category == ALL_WEAPONS_MARKET_CATEGORY && isWeaponMarketCategoryOfItemList(typeCategory)))
            return true;
    }
    return false;
}

quint16 TAppearanceTypeListModelSortFilterProxy::displayTypeIdAt(int proxyRow) const
{
    // The row counts within the sorted and filtered list, so the same number can mean another type
    // after a refilter.
    return quint16(data(index(proxyRow, 0), TAppearanceTypeListModel::DisplayTypeIdRole).toUInt());
}

bool TAppearanceTypeListModelSortFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    // The range check guards the direct access to entries() below.
    if (!m_pPlayerData || sourceParent.isValid() || sourceRow < 0 || sourceRow >= m_sourceModel.rowCount())
        return false;
    // The object filter and the depot-only flag do not count as a search: setting only these still
    // leaves the list empty unless m_showAllWithoutFilter is on.
    if (!m_showAllWithoutFilter && m_nameFilter.isEmpty() && m_selectedMarketCategory == NO_MARKET_CATEGORY
        && m_displayTypeIdFilter == 0)
        return false;
    const appearances::TUpgradeableAppearanceType& entry = m_sourceModel.entries()[std::size_t(sourceRow)];
    const appearances::TAppearanceType& type = entry.m_appearanceType;
    if (!m_nameFilter.isEmpty() && !type.m_name.contains(m_nameFilter, Qt::CaseInsensitive))
        return false;
    if (!passesMarketCategory(TAppearanceTypeListModel::marketCategory(type)))
        return false;
    if (m_displayTypeIdFilter != 0 && TAppearanceTypeListModel::displayTypeId(type) != m_displayTypeIdFilter)
        return false;
    if (!m_objectCategoryFilter.accepts(type, entry.m_upgradeTier, m_pPlayerData.get()))
        return false;
    // Without a count storage the owned count is 0, so the depot-only flag then hides every row.
    return !m_showLockerOnly || m_sourceModel.ownedCount(entry) >= 1;
}

bool TAppearanceTypeListModelSortFilterProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // Reads the role and not m_name, so unnamed types are sorted by the placeholder the user sees.
    const QString leftName = left.data(TAppearanceTypeListModel::TypeNameRole).toString();
    const QString rightName = right.data(TAppearanceTypeListModel::TypeNameRole).toString();
    return m_collator.compare(leftName, rightName) < 0;
}

}  // namespace marok::gamewindow
