/*
 * Presents the goods of a trade as rows, filtered by name and sorted by the field the options hold
 * for the current direction. setGoods merges a new list into the inner model, and the proxy around
 * it decides which rows show and in what order. lessThan does not ask the storage: it reads
 * lower-case names and sellable counts cached by appearanceTypeId, so both caches must be brought
 * up to date before anything sorts. A change of goods, direction or options does that first and
 * then sorts again.
 */
#include "gamewindow/widgets/npctrademodels.h"

#include "config/sidebaroptions.h"
#include "trade/npctradestorage.h"

#include <tuple>

namespace marok::gamewindow {

// setGoods compares whole lists with this, so a field left out here could change without being
// reported as changed rows.
bool TTradableGood::operator==(const TTradableGood& other) const
{
    return std::tie(name, price, weight, maximumTradeAmount, appearanceTypeId, liquidType, hookDirection)
           == std::tie(other.name, other.price, other.weight, other.maximumTradeAmount, other.appearanceTypeId,
                       other.liquidType, other.hookDirection);
}

// A role needs its name here and its case in entryData, which returns an invalid QVariant for a
// role it does not handle.
QHash<int, QByteArray> TTraderInventoryModel::roleNames() const
{
    return {{APPEARANCE_ID_ROLE, "appearanceID"},
            {LIQUID_TYPE_ROLE, "liquidType"},
            {HOOK_DIRECTION_ROLE, "hookDirection"},
            {CAN_BE_TRADED_ROLE, "canBeTraded"},
            {MAXIMUM_TRADE_AMOUNT_ROLE, "maximumTradeAmount"},
            {NAME_ROLE, "name"},
            {PRICE_AND_WEIGHT_ROLE, "priceAndWeight"},
            {TRADE_PRICE_ROLE, "tradePrice"},
            {WEIGHT_ROLE, "weight"}};
}

QVariant TTraderInventoryModel::entryData(const TTradableGood& good, int role) const
{
    switch (role) {
        case APPEARANCE_ID_ROLE:
            return int(good.appearanceTypeId);
        case LIQUID_TYPE_ROLE:
            return int(good.liquidType);
        case HOOK_DIRECTION_ROLE:
            return int(good.hookDirection);
        case CAN_BE_TRADED_ROLE:
            return good.maximumTradeAmount > 0;
        case MAXIMUM_TRADE_AMOUNT_ROLE:
            return int(good.maximumTradeAmount);
        case NAME_ROLE:
            return good.name;
        case PRICE_AND_WEIGHT_ROLE:
            // A good of weight 0 gets the text with the price alone. Other weights are held in
            // hundredths: 1250 is shown as 12.50.
            if (good.weight == 0)
                return qtTrId("npc_trade_item_price").arg(good.price);
            return qtTrId("npc_trade_item_price_and_weight").arg(good.price).arg(good.weight / 100.0, 0, 'f', 2);
        case TRADE_PRICE_ROLE:
            return uint(good.price);
        case WEIGHT_ROLE:
            return uint(good.weight);
        default:
            return {};
    }
}

TTraderInventorySortFilterProxyModel::TTraderInventorySortFilterProxyModel()
{
    setSourceModel(&m_model);
    setDynamicSortFilter(true);
    sort(0, Qt::AscendingOrder);
}

TTraderInventorySortFilterProxyModel::~TTraderInventorySortFilterProxyModel()
{
    // The member model goes before the base: the proxy must not hear its destruction.
    setSourceModel(nullptr);
}

void TTraderInventorySortFilterProxyModel::setSources(std::shared_ptr<config::TSidebarOptions> pOptions,
                                                      std::shared_ptr<trade::TNPCTradeStorage> pStorage)
{
    m_pOptions = std::move(pOptions);
    m_pStorage = std::move(pStorage);
    // Comes after both assignments, since refilling the caches reads the options for the sort
    // field and the storage for the counts.
    onNPCTradeOptionsChanged();
}

bool TTraderInventorySortFilterProxyModel::setNameFilter(const QString& nameFilter)
{
    if (nameFilter == m_nameFilter)
        return false;
    m_nameFilter = nameFilter;
    invalidateFilter();
    Q_EMIT filterOrSortingChanged();
    return true;
}

// Returns whether the goods themselves differ; a new direction or new counts alone re-sort the
// rows but give false.
bool TTraderInventorySortFilterProxyModel::setGoods(const std::vector<TTradableGood>& goods, int direction,
                                                    TSellableCounts sellableCounts)
{
    const bool directionChanged = direction != m_direction;
    const bool rowsChanged = goods != m_model.entries();
    // The direction is stored before the counts are taken, because sortField picks the option by
    // it. Empty sellableCounts are filled from the storage; others are used as they come.
    m_direction = direction;
    if (sellableCounts.empty())
        takeSellableCounts(goods, sellableCounts);
    if (!directionChanged && !rowsChanged && sellableCounts == m_sellableCounts)
        return false;
    // The keys are those of the new rows before the merge, so that a comparison the merge makes
    // finds them.
    takeLowerCaseNames(goods);
    m_sellableCounts = std::move(sellableCounts);
    // The merge signals row by row; sorting each one into place would cost a search and a
    // mapping update per row, so the rows are merged unsorted and sorted once afterwards.
    setDynamicSortFilter(false);
    m_model.setEntries(goods);
    // Sorts even when the merge changed nothing, as after a change of direction or counts alone.
    setDynamicSortFilter(true);
    if (!m_nameFilter.trimmed().isEmpty())
        invalidateFilter();
    if (directionChanged)
        Q_EMIT filterOrSortingChanged();
    return rowsChanged;
}

// Falls back to the name without options, which also covers the sort in the constructor. Any
// direction other than buying takes the selling field.
int TTraderInventorySortFilterProxyModel::sortField() const
{
    if (!m_pOptions)
        return config::NPC_TRADE_SORT_FIELD_NAME;
    const config::TNpcTradeOptions& options = m_pOptions->getNpcTradeOptions();
    return m_direction == trade::TNPCTradeStorage::TRADE_DIRECTION_BUY ? options.sortFieldWhenBuying
                                                                        : options.sortFieldWhenSelling;
}

void TTraderInventorySortFilterProxyModel::onNPCTradeOptionsChanged()
{
    // The caches come first, because invalidate sorts through lessThan, which reads them.
    takeLowerCaseNames(m_model.entries());
    takeSellableCounts(m_model.entries(), m_sellableCounts);
    invalidate();
    Q_EMIT filterOrSortingChanged();
}

bool TTraderInventorySortFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& /*sourceParent*/) const
{
    const QString trimmed = m_nameFilter.trimmed();
    if (trimmed.isEmpty())
        return true;
    return goodAt(sourceRow).name.contains(trimmed, Qt::CaseInsensitive);
}

bool TTraderInventorySortFilterProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const TTradableGood& a = goodAt(left.row());
    const TTradableGood& b = goodAt(right.row());
    // The type id breaks ties between equal names: ids 10 and 20 under one name sort in that
    // order, whichever came first in the list.
    const auto byName = std::make_tuple(lowerCaseName(a), a.appearanceTypeId);
    const auto byNameRight = std::make_tuple(lowerCaseName(b), b.appearanceTypeId);
    switch (sortField()) {
        case config::NPC_TRADE_SORT_FIELD_PRICE:
            if (a.price != b.price)
                return a.price < b.price;
            return byName < byNameRight;
        case config::NPC_TRADE_SORT_FIELD_WEIGHT:
            if (a.weight != b.weight)
                return a.weight < b.weight;
            return byName < byNameRight;
        case config::NPC_TRADE_SORT_FIELD_AMOUNT:
            if (m_pStorage) {
                // More pieces first.
                const quint16 amountA = sellableCount(a.appearanceTypeId);
                const quint16 amountB = sellableCount(b.appearanceTypeId);
                if (amountA != amountB)
                    return amountA > amountB;
            }
            return byName < byNameRight;
        default:
            return byName < byNameRight;
    }
}

// Leaves the counts empty unless the sort field is the amount and there is a storage, which spares
// the lookups when no comparison needs them.
void TTraderInventorySortFilterProxyModel::takeSellableCounts(const std::vector<TTradableGood>& goods,
                                                              TSellableCounts& counts) const
{
    counts.clear();
    if (!m_pStorage || sortField() != config::NPC_TRADE_SORT_FIELD_AMOUNT)
        return;
    for (const TTradableGood& good : goods)
        counts.try_emplace(good.appearanceTypeId, m_pStorage->getSellableCount(good.appearanceTypeId));
}

void TTraderInventorySortFilterProxyModel::takeLowerCaseNames(const std::vector<TTradableGood>& goods)
{
    m_lowerCaseNames.clear();
    for (const TTradableGood& good : goods)
        m_lowerCaseNames.emplace(good.appearanceTypeId, good.name.toLower());
}

// A good missing from the cache is lower-cased on the spot, so its place in the order is the same.
QString TTraderInventorySortFilterProxyModel::lowerCaseName(const TTradableGood& good) const
{
    const auto found = m_lowerCaseNames.find(good.appearanceTypeId);
    return found == m_lowerCaseNames.end() ? good.name.toLower() : found->second;
}

// An id without a count is taken as 0 and so sorts after goods that have pieces.
quint16 TTraderInventorySortFilterProxyModel::sellableCount(quint16 typeId) const
{
    const auto found = m_sellableCounts.find(typeId);
    return found == m_sellableCounts.end() ? 0 : found->second;
}

}  // namespace marok::gamewindow
