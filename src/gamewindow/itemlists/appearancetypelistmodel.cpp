/*
 * Serves object types as list rows and works out the texts, counts, loot marks and highlights when
 * a view asks for them. The rows hold only type and tier; the rest comes from shared storages and
 * options that may be absent. When one of these signals a change, a slot announces just the
 * affected roles for all rows, and the view then reads them again through entryData(). Filling an
 * empty list and emptying a full one each go through a single row operation, other updates through
 * the base class's merge.
 */
#include "gamewindow/itemlists/appearancetypelistmodel.h"

#include "appearances/appearancetype.h"
#include "config/clientoptions.h"
#include "container/objectcountstorage.h"
#include "cyclopedia/itempricestorage.h"
#include "cyclopedia/itemtrackingstorage.h"
#include "gamewindow/itemlists/objectappearanceinstanceroledata.h"
#include "shared/text/numbertext.h"

#include <QLocale>

#include <algorithm>

namespace marok::gamewindow {

namespace {

// The limit itself is still written out: in short form 65000 appears as a full number and 65001 as
// "65k+".
constexpr quint32 appearanceTypeListShortCountLimit = 65000;

}  // namespace

TAppearanceTypeListModel::TAppearanceTypeListModel(bool useShortCountTexts, bool highlightTrackedItems,
                                                   bool useMarketDisplayIds,
                                                   std::shared_ptr<config::TClientOptions> pClientOptions,
                                                   QObject* pParent)
    : TPartialUpdateVectorAbstractListModel(pParent)
    , m_useShortCountTexts(useShortCountTexts)
    , m_highlightTrackedItems(highlightTrackedItems)
    , m_useMarketDisplayIds(useMarketDisplayIds)
    , m_pClientOptions(std::move(pClientOptions))
{
    // Options are optional; without them no signal is connected, and lootValueImageSource()
    // receives a null pointer.
    if (m_pClientOptions)
        m_optionsConnections.addConnection(connect(m_pClientOptions.get(),
                                                   &config::TClientOptions::appearanceTypeListModelOptionsChanged, this,
                                                   &TAppearanceTypeListModel::onItemPriceVisualizationChanged));
}

TAppearanceTypeListModel::~TAppearanceTypeListModel() = default;

void TAppearanceTypeListModel::setEntries(const std::vector<appearances::TUpgradeableAppearanceType>& entries)
{
    // The temporary copy selects the rvalue overload. Passing the const reference on as it is
    // would call this same method again without end.
    if (!m_rows.empty() || entries.empty())
        TPartialUpdateVectorAbstractListModel::setEntries(entries);
    else
        setEntries(std::vector<appearances::TUpgradeableAppearanceType>(entries));
}

void TAppearanceTypeListModel::setEntries(std::vector<appearances::TUpgradeableAppearanceType>&& entries)
{
    // An empty list must not reach the insertion below, whose last row would then be -1.
    if (!m_rows.empty() || entries.empty()) {
        TPartialUpdateVectorAbstractListModel::setEntries(entries);
        return;
    }
    // The last row is inclusive, so three entries announce rows 0 to 2. The announcement has to
    // come before m_rows changes and endInsertRows() after it, or attached proxies and views lose
    // track of the rows. The entries are taken in the order given, without comparing their
    // identifiers.
    beginInsertRows(QModelIndex(), 0, int(entries.size()) - 1);
    m_rows = std::move(entries);
    endInsertRows();
}

std::vector<appearances::TUpgradeableAppearanceType> TAppearanceTypeListModel::takeEntries()
{
    std::vector<appearances::TUpgradeableAppearanceType> rows;
    if (m_rows.empty())
        return rows;
    beginRemoveRows(QModelIndex(), 0, int(m_rows.size()) - 1);
    // The swap leaves m_rows empty before endRemoveRows() tells listeners, who may ask for the row
    // count at once. A setEntries() that follows finds an empty list and so takes the single
    // insertion instead of the merge.
    rows.swap(m_rows);
    endRemoveRows();
    return rows;
}

QHash<int, QByteArray> TAppearanceTypeListModel::roleNames() const
{
    // Delegates in QML bind to these strings, whose spelling does not always follow the enum, as
    // in "marketcategory"; renaming one breaks its bindings without a compile error.
    return {
        {TypeIdRole, "typeID"},
        {DisplayTypeIdRole, "displayTypeID"},
        {CumulativeCountRole, "cumulativeCount"},
        {TypeCountRole, "typeCount"},
        {CountStringRole, "countString"},
        {CountAndNameTooltipRole, "countAndNameTooltip"},
        {TypeNameRole, "typeName"},
        {LootValueImageSourceUnderItemRole, "lootvalueImageSourceUnderItem"},
        {LootValueImageSourceOverItemRole, "lootvalueImageSourceOverItem"},
        {HighlightTextRole, "highlightText"},
        {ClassificationRole, "classification"},
        {UpgradeTierRole, "upgradeTier"},
        {MarketCategoryRole, "marketcategory"},
    };
}

void TAppearanceTypeListModel::setStorages(std::shared_ptr<cyclopedia::TItemPriceStorage> pItemPriceStorage,
                                           std::shared_ptr<cyclopedia::TItemTrackingStorage> pItemTrackingStorage,
                                           std::shared_ptr<container::TObjectCountStorage> pObjectCountStorage)
{
    // The old storages are shared and may outlive this call, so their signals are cut before the
    // pointers are replaced; otherwise they would go on triggering updates here.
    m_storageConnections.disconnectAll();
    m_pItemPriceStorage = std::move(pItemPriceStorage);
    m_pItemTrackingStorage = std::move(pItemTrackingStorage);
    m_pObjectCountStorage = std::move(pObjectCountStorage);
    if (m_pItemPriceStorage)
        m_storageConnections.addConnection(connect(m_pItemPriceStorage.get(),
                                                   &cyclopedia::TItemPriceStorage::configurationChangedFromUserInput,
                                                   this, &TAppearanceTypeListModel::onItemPriceVisualizationChanged));
    if (m_pItemTrackingStorage)
        m_storageConnections.addConnection(connect(m_pItemTrackingStorage.get(),
                                                   &cyclopedia::TItemTrackingStorage::configurationChangedFromUserInput,
                                                   this, &TAppearanceTypeListModel::onItemTrackingChanged));
    if (m_pObjectCountStorage)
        m_storageConnections.addConnection(connect(m_pObjectCountStorage.get(),
                                                   &container::TObjectCountStorage::objectCountsChanged, this,
                                                   &TAppearanceTypeListModel::onObjectCountsChanged));
    onObjectCountsChanged();
}

void TAppearanceTypeListModel::clearStorages()
{
    m_storageConnections.disconnectAll();
    m_pItemPriceStorage.reset();
    m_pItemTrackingStorage.reset();
    m_pObjectCountStorage.reset();
    // With the count storage gone, each count reads as 0 and the tooltip shrinks to the bare name,
    // so the count roles are announced again.
    onObjectCountsChanged();
}

quint16 TAppearanceTypeListModel::displayTypeId(const appearances::TAppearanceType& type)
{
    const auto pMarket = type.getMarketProperties();
    return pMarket && pMarket->m_showAsObjectType != 0 ? pMarket->m_showAsObjectType : type.m_id;
}

int TAppearanceTypeListModel::marketCategory(const appearances::TAppearanceType& type)
{
    const auto pMarket = type.getMarketProperties();
    // Types without market data report category 0.
    return pMarket ? pMarket->m_category : 0;
}

quint32 TAppearanceTypeListModel::ownedCount(const appearances::TUpgradeableAppearanceType& entry) const
{
    if (!m_pObjectCountStorage)
        return 0;
    const appearances::TAppearanceType& type = entry.m_appearanceType;
    const quint16 lookupId = m_useMarketDisplayIds ? type.m_id : displayTypeId(type);
    // The storage is asked for a concrete tier, so an entry without one is looked up as tier 0.
    return m_pObjectCountStorage->getObjectCount(lookupId, entry.m_upgradeTier.value_or(0));
}

void TAppearanceTypeListModel::onItemPriceVisualizationChanged()
{
    emitAllRowsChanged({LootValueImageSourceUnderItemRole, LootValueImageSourceOverItemRole});
}

void TAppearanceTypeListModel::onItemTrackingChanged()
{
    emitAllRowsChanged({HighlightTextRole});
}

void TAppearanceTypeListModel::onObjectCountsChanged()
{
    // These are the roles that entryData() derives from ownedCount(); a new role built on the
    // count belongs in this list too, or views keep its old value.
    emitAllRowsChanged({CumulativeCountRole, TypeCountRole, CountStringRole, CountAndNameTooltipRole});
}

void TAppearanceTypeListModel::emitAllRowsChanged(const QVector<int>& roles)
{
    // An empty list has no valid first or last index to announce.
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0), index(rowCount() - 1), roles);
}

QVariant TAppearanceTypeListModel::entryData(const appearances::TUpgradeableAppearanceType& entry, int role) const
{
    const appearances::TAppearanceType& type = entry.m_appearanceType;
    switch (role) {
    case TypeIdRole:
        return int(type.m_id);
    case DisplayTypeIdRole:
        return int(displayTypeId(type));
    case CumulativeCountRole:
        // Capped at 255, while TypeCountRole gives the full number: 300 owned objects read as 255
        // here and 300 there.
        return std::min<quint32>(ownedCount(entry), 255);
    case TypeCountRole:
        return ownedCount(entry);
    case CountStringRole:
        return m_useShortCountTexts ? uihelpers::shortObjectCountText(ownedCount(entry))
                                    : shared::formatCountAsMultiString(ownedCount(entry));
    case CountAndNameTooltipRole: {
        if (type.m_name.isEmpty())
            return QString();
        // Without a storage the count is unknown rather than zero, so the name stands alone
        // instead of following "0x".
        if (!m_pObjectCountStorage)
            return type.m_name;
        const quint32 count = ownedCount(entry);
        const QString countText = m_useShortCountTexts && count > appearanceTypeListShortCountLimit
            ? QStringLiteral("65k+")
            : shared::formatNumberWithThousandSeparators(count);
        // Both texts go in through one arg() call, so a percent sign and digit within the name are
        // not taken for a placeholder.
        return QStringLiteral("%1x %2").arg(countText, type.m_name);
    }
    case TypeNameRole:
        // The placeholder is for display and sorting only: the proxy's name filter searches m_name
        // itself, so typing the placeholder does not find unnamed types.
        return type.m_name.isEmpty() ? qtTrId("dummy_unknown") : type.m_name;
    case LootValueImageSourceUnderItemRole:
    case LootValueImageSourceOverItemRole:
        // Both image roles share one helper, and its last argument tells which of the two is
        // wanted. Price marks, like the tracking below, go by the display id, so a type shown as
        // another shares that one's state.
        return lootValueImageSource(m_pClientOptions.get(), m_pItemPriceStorage.get(), displayTypeId(type),
                                    role == LootValueImageSourceUnderItemRole);
    case HighlightTextRole:
        return m_highlightTrackedItems && m_pItemTrackingStorage
            && m_pItemTrackingStorage->isItemTracked(displayTypeId(type));
    case ClassificationRole:
        return int(type.m_upgradeClassification.value_or(0));
    case UpgradeTierRole:
        // Rows without a tier and rows of tier 0 look alike through this role.
        return int(entry.m_upgradeTier.value_or(0));
    case MarketCategoryRole:
        return marketCategory(type);
    default:
        return {};
    }
}

}  // namespace marok::gamewindow
