#pragma once

#include "gamewindow/itemlists/appearancetypefilter.h"
#include "gamewindow/itemlists/appearancetypelistmodel.h"

#include <QCollator>
#include <QSortFilterProxyModel>
#include <QString>

#include <memory>
#include <vector>

namespace marok::appearances {
class TAppearanceType;
}
namespace marok::game {
class TPlayerData;
}

namespace marok::gamewindow {

// An item list sorted by name and filtered by name, market category, one display type id, the
// object filter and the depot stock. Without any of name, category or type id it shows nothing
// unless asked to show everything.
class TAppearanceTypeListModelSortFilterProxy : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    static constexpr int NO_MARKET_CATEGORY = -1;
    static constexpr int ALL_MARKET_CATEGORIES = 255;
    static constexpr int ALL_WEAPONS_MARKET_CATEGORY = 29;

    TAppearanceTypeListModelSortFilterProxy(bool useShortCountTexts, bool highlightTrackedItems,
                                            bool useMarketDisplayIds,
                                            std::shared_ptr<config::TClientOptions> pClientOptions,
                                            QObject* pParent = nullptr);
    ~TAppearanceTypeListModelSortFilterProxy() override;

    TAppearanceTypeListModel& sourceListModel() { return m_sourceModel; }

    // The player filters by level and vocation; no row passes without one.
    void setStorages(std::shared_ptr<game::TPlayerData> pPlayerData,
                     std::shared_ptr<cyclopedia::TItemPriceStorage> pItemPriceStorage,
                     std::shared_ptr<cyclopedia::TItemTrackingStorage> pItemTrackingStorage,
                     std::shared_ptr<container::TObjectCountStorage> pObjectCountStorage);
    void clearStorages();

    // One row per type, without tiers.
    void setAppearanceTypes(const std::vector<appearances::TAppearanceType>& types);
    void setUpgradeableAppearanceTypes(const std::vector<appearances::TUpgradeableAppearanceType>& entries);

    // No category, name, object filter or type id; the depot-only flag stays.
    void resetFilter();
    // Refilters when the name or the filter changed; a change of the depot-only flag alone is
    // announced by showLockerOnlyChanged.
    void setFilter(const QString& name, const TAppearanceTypeFilter& filter, bool showLockerOnly);

    int selectedMarketCategory() const { return m_selectedMarketCategory; }
    const QString& nameFilter() const { return m_nameFilter; }
    const TAppearanceTypeFilter& objectCategoryFilter() const { return m_objectCategoryFilter; }
    quint16 displayTypeIdFilter() const { return m_displayTypeIdFilter; }
    bool showLockerOnly() const { return m_showLockerOnly; }
    // The owner sets these directly and then calls invalidate().
    void setSelectedMarketCategory(int category) { m_selectedMarketCategory = category; }
    void setObjectCategoryFilter(const TAppearanceTypeFilter& filter) { m_objectCategoryFilter = filter; }
    void setDisplayTypeIdFilter(quint16 typeId) { m_displayTypeIdFilter = typeId; }
    void setShowLockerOnly(bool showLockerOnly) { m_showLockerOnly = showLockerOnly; }
    void setShowAllWithoutFilter(bool showAll) { m_showAllWithoutFilter = showAll; }

    // Looks at every row of the list, filtered or not. 29 stands for the weapons (16..21), 255
    // for every category.
    bool hasClassifiedEntryInMarketCategory(int category) const;
    quint16 displayTypeIdAt(int proxyRow) const;

Q_SIGNALS:
    void showLockerOnlyChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    void clearFilterFields();
    bool passesMarketCategory(int typeCategory) const;

    TAppearanceTypeListModel m_sourceModel;
    QCollator m_collator;
    std::shared_ptr<game::TPlayerData> m_pPlayerData;
    int m_selectedMarketCategory = NO_MARKET_CATEGORY;
    QString m_nameFilter;
    quint16 m_displayTypeIdFilter = 0;
    TAppearanceTypeFilter m_objectCategoryFilter;
    bool m_showAllWithoutFilter = false;
    bool m_showLockerOnly = false;
};

}  // namespace marok::gamewindow
