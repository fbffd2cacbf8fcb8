#pragma once

#include "appearances/objectfilters.h"
#include "shared/connections/qtconnectionmanager.h"
#include "shared/models/partialupdatevectorabstractlistmodel.h"

#include <QHash>
#include <QVariant>

#include <memory>
#include <tuple>
#include <vector>

namespace marok::config {
class TClientOptions;
}
namespace marok::container {
class TObjectCountStorage;
}
namespace marok::cyclopedia {
class TItemPriceStorage;
class TItemTrackingStorage;
}  // namespace marok::cyclopedia

namespace marok::gamewindow {

// What keeps the rows of one type apart: kind, tier (none counting as 0) and type id.
struct TAppearanceTypeListModelIdentifierOf
{
    std::tuple<int, int, quint16> operator()(const appearances::TUpgradeableAppearanceType& entry) const
    {
        return {entry.m_appearanceType.m_category, int(entry.m_upgradeTier.value_or(0)), entry.m_appearanceType.m_id};
    }
};

// Object types, one a row (one per tier for upgradeable ones), with what the player owns of each
// as the object count storage tells.
class TAppearanceTypeListModel
    : public ::shared::TPartialUpdateVectorAbstractListModel<appearances::TUpgradeableAppearanceType,
                                                             TAppearanceTypeListModelIdentifierOf>
{
    Q_OBJECT

public:
    enum ERole : int {
        TypeIdRole = 257,
        DisplayTypeIdRole = 258,
        CumulativeCountRole = 259,
        TypeCountRole = 260,
        CountStringRole = 261,
        CountAndNameTooltipRole = 262,
        TypeNameRole = 263,
        LootValueImageSourceUnderItemRole = 264,
        LootValueImageSourceOverItemRole = 265,
        HighlightTextRole = 266,
        ClassificationRole = 267,
        UpgradeTierRole = 268,
        MarketCategoryRole = 269,
    };

    TAppearanceTypeListModel(bool useShortCountTexts, bool highlightTrackedItems, bool useMarketDisplayIds,
                             std::shared_ptr<config::TClientOptions> pClientOptions, QObject* pParent = nullptr);
    ~TAppearanceTypeListModel() override;

    QHash<int, QByteArray> roleNames() const override;

    // Merges as the base does; an empty list takes all rows in one insertion, so that a proxy
    // over a catalogue of tens of thousands of types sorts and filters them once, not per row.
    void setEntries(const std::vector<appearances::TUpgradeableAppearanceType>& entries);
    // The same, taking the rows without a copy when the list is empty.
    void setEntries(std::vector<appearances::TUpgradeableAppearanceType>&& entries);
    // Removes every row in one removal and hands the rows over uncopied.
    std::vector<appearances::TUpgradeableAppearanceType> takeEntries();

    // The rows' loot value marks follow the price storage, their highlight the tracking storage
    // and their counts the count storage; each may be missing.
    void setStorages(std::shared_ptr<cyclopedia::TItemPriceStorage> pItemPriceStorage,
                     std::shared_ptr<cyclopedia::TItemTrackingStorage> pItemTrackingStorage,
                     std::shared_ptr<container::TObjectCountStorage> pObjectCountStorage);
    void clearStorages();

    // The trade-as id, or the type id of a type traded as itself.
    static quint16 displayTypeId(const appearances::TAppearanceType& type);
    static int marketCategory(const appearances::TAppearanceType& type);
    quint32 ownedCount(const appearances::TUpgradeableAppearanceType& entry) const;

public Q_SLOTS:
    void onItemPriceVisualizationChanged();
    void onItemTrackingChanged();
    void onObjectCountsChanged();

protected:
    QVariant entryData(const appearances::TUpgradeableAppearanceType& entry, int role) const override;

private:
    void emitAllRowsChanged(const QVector<int>& roles);

    const bool m_useShortCountTexts;
    const bool m_highlightTrackedItems;
    const bool m_useMarketDisplayIds;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<cyclopedia::TItemPriceStorage> m_pItemPriceStorage;
    std::shared_ptr<cyclopedia::TItemTrackingStorage> m_pItemTrackingStorage;
    std::shared_ptr<container::TObjectCountStorage> m_pObjectCountStorage;
    ::shared::TQtConnectionManager m_optionsConnections;
    ::shared::TQtConnectionManager m_storageConnections;
};

}  // namespace marok::gamewindow
