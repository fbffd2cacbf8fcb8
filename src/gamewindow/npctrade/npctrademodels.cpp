/*
 * Keeps the goods of an NPC trade as rows in ascending type order and shows them through a proxy
 * that filters by name and sorts by one 64-bit number per row. A new list enters through setGoods,
 * which compares it with the shown rows and either changes a few in place or merges many and sorts
 * once; updateGoods refreshes just some rows. The sort keys stand at the same index as their
 * source rows and are built from the rows, the sellable counts, the trade direction and the chosen
 * sort field. These inputs must therefore be stored before the keys are computed, and the keys
 * must be current before the view sorts by them.
 */
#include "gamewindow/npctrade/npctrademodels.h"

#include "config/sidebaroptions.h"
#include "trade/npctradestorage.h"

#include <QSignalBlocker>

#include <algorithm>
#include <numeric>
#include <tuple>

namespace marok::gamewindow {

// Decides which rows count as changed in markChangedRows and updateGoods. A value left out of this
// comparison could change without its row ever being announced to the view.
bool TTradableGood::operator==(const TTradableGood& other) const
{
    // The numbers first: a changed row is told apart without reading both names.
    return std::tie(price, weight, maximumTradeAmount, appearanceTypeId, liquidType, hookDirection, name)
        == std::tie(other.price, other.weight, other.maximumTradeAmount, other.appearanceTypeId, other.liquidType,
                    other.hookDirection, other.name);
}

// Copies the same fields that operator== compares, so the row equals its source afterwards and the
// next comparison finds it unchanged.
void TTradableGood::takeValuesOf(const TTradableGood& other)
{
    takeName(other.name);
    price = other.price;
    weight = other.weight;
    maximumTradeAmount = other.maximumTradeAmount;
    appearanceTypeId = other.appearanceTypeId;
    liquidType = other.liquidType;
    hookDirection = other.hookDirection;
}

void TTradableGood::takeName(const QString& other)
{
    // A name of the same text stays shared with the rows and keys that hold it, which then find
    // it unchanged without reading both texts again.
    if (!name.isSharedWith(other) && name != other)
        name = other;
}

// QML delegates reach the values by these names, so renaming one here breaks the bindings that use
// it.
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

// Small integer fields are widened to int so that QML receives plain numbers.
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
        // A good without weight gets the text that mentions just the price.
        if (good.weight == 0)
            return qtTrId("npc_trade_item_price").arg(good.price);
        // The weight is held in hundredths and shown with two decimals: 1250 reads 12.50.
        return qtTrId("npc_trade_item_price_and_weight").arg(good.price).arg(good.weight / 100.0, 0, 'f', 2);
    case TRADE_PRICE_ROLE:
        return uint(good.price);
    case WEIGHT_ROLE:
        return uint(good.weight);
    // An unknown role yields an invalid QVariant, which is how Qt models say that there is no
    // data.
    default:
        return {};
    }
}

QModelIndex TTraderInventoryModel::index(int row, int column, const QModelIndex& parent) const
{
    // The model is a flat list, so a valid parent has no children. The negative check must come
    // before the cast, which would turn -1 into a huge unsigned number.
    if (parent.isValid() || column != 0 || row < 0 || std::size_t(row) >= m_rows.size())
        return {};
    return createIndex(row, column);
}

// Returns the number of rows that differ, or nullopt when the types no longer match place by
// place. In the nullopt case the flags are not written and still describe an earlier call, so the
// caller must not use them.
std::optional<std::size_t> TTraderInventoryModel::markChangedRows(const std::vector<TTradableGood>& rows,
                                                                  TChangedRows& changed) const
{
    // The sizes are compared first because std::equal reads as many shown rows as there are new
    // ones and would otherwise run past the end of a shorter list.
    const bool sameTypes = rows.size() == m_rows.size()
        && std::equal(rows.begin(), rows.end(), m_rows.begin(), [](const TTradableGood& a, const TTradableGood& b) {
                               return a.appearanceTypeId == b.appearanceTypeId;
                           });
    if (!sameTypes)
        return std::nullopt;
    // Clears the flags of the previous call and fits them to the new number of rows.
    changed.assign(rows.size(), false);
    std::size_t count = 0;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (!(rows[row] == m_rows[row])) {
            changed[row] = true;
            ++count;
        }
    }
    return count;
}

// Expects rows and flags as markChangedRows just accepted them: same length, same types at the
// same places. Neighbouring changed rows are announced together, so the flags 0 1 1 0 1 give one
// signal for rows 1 to 2 and another for row 4.
void TTraderInventoryModel::replaceChangedRows(const std::vector<TTradableGood>& rows, const TChangedRows& changed)
{
    std::size_t row = 0;
    while (row < rows.size()) {
        if (!changed[row]) {
            ++row;
            continue;
        }
        const std::size_t first = row;
        for (; row < rows.size() && changed[row]; ++row)
            m_rows[row].takeValuesOf(rows[row]);
        // The inner loop stopped one past the run, and dataChanged takes an inclusive last row,
        // hence row - 1.
        Q_EMIT dataChanged(index(int(first)), index(int(row - 1)));
    }
}

// Overwrites consecutive rows from first onwards and announces them with one signal. The run must
// end within the existing rows, since no row is added here.
void TTraderInventoryModel::replaceRun(std::size_t first, std::vector<TTradableGood>::const_iterator begin,
                                       std::vector<TTradableGood>::const_iterator end)
{
    // An empty run would announce a last row that lies before the first one.
    if (begin == end)
        return;
    const std::size_t count = std::size_t(end - begin);
    auto row = m_rows.begin() + std::ptrdiff_t(first);
    for (auto from = begin; from != end; ++from, ++row)
        row->takeValuesOf(*from);
    Q_EMIT dataChanged(index(int(first)), index(int(first + count - 1)));
}

TTraderInventorySortFilterProxyModel::TTraderInventorySortFilterProxyModel()
{
    setSourceModel(&m_model);
}

TTraderInventorySortFilterProxyModel::~TTraderInventorySortFilterProxyModel()
{
    // The member model goes before the base: the proxy must not hear its destruction.
    setSourceModel(nullptr);
}

// Either source may be null: without options the goods sort by name, and without storage no counts
// are taken.
void TTraderInventorySortFilterProxyModel::setSources(std::shared_ptr<config::TSidebarOptions> pOptions,
                                                      std::shared_ptr<trade::TNPCTradeStorage> pStorage)
{
    m_pOptions = std::move(pOptions);
    m_pStorage = std::move(pStorage);
    // Must come after both assignments, because it reads the options and the storage to rebuild
    // the counts, keys and order.
    onNPCTradeOptionsChanged();
}

// Returns whether the text differs from the last one. The comparison uses the raw text and the
// filter the trimmed one, so going from "rope" to "rope " still counts as a change although the
// same rows pass.
bool TTraderInventorySortFilterProxyModel::setNameFilter(const QString& nameFilter)
{
    if (nameFilter == m_nameFilter)
        return false;
    m_nameFilter = nameFilter;
    m_trimmedNameFilter = nameFilter.trimmed();
    refilter();
    Q_EMIT filterOrSortingChanged();
    return true;
}

// Expects one row per type in ascending type order. The result tells whether rows changed, so it
// is false when just the direction or the counts did, even if the order was renewed. Empty
// sellableCounts means that they are read from the storage if the sort needs them.
bool TTraderInventorySortFilterProxyModel::setGoods(const std::vector<TTradableGood>& goods, int direction,
                                                    const TSellableCounts& sellableCounts)
{
    const bool directionChanged = direction != m_direction;
    const std::optional<std::size_t> changedRows = m_model.markChangedRows(goods, m_changedRows);
    const bool rowsChanged = !changedRows || *changedRows > 0;
    // The direction has to be set before the counts are taken, because sortField picks the buying
    // or selling option by it.
    m_direction = direction;
    const TSellableCounts* pCounts = &sellableCounts;
    if (sellableCounts.empty()) {
        takeSellableCounts(goods, m_takenSellableCounts);
        pCounts = &m_takenSellableCounts;
    }
    // With equal rows, direction and counts, the stored keys and the order still hold and nothing
    // is announced.
    if (!directionChanged && !rowsChanged && *pCounts == m_sellableCounts)
        return false;
    // takeRowKeys reads the counts from this member, so it must be updated before either branch
    // below.
    m_sellableCounts = *pCounts;
    if (rowsChanged)
        Q_EMIT goodsAboutToChange();
    // Without matching types m_changedRows is out of date, and a null pointer keeps the key
    // functions from relying on it.
    const TTraderInventoryModel::TChangedRows* pChanged = changedRows ? &m_changedRows : nullptr;
    // A new direction may bring another sort field that moves every row, so it takes the other
    // branch however few rows changed.
    if (!directionChanged && changedRows && *changedRows <= FEW_CHANGED_ROWS) {
        // A few rows change in place: each is sorted into its place as it is announced, reading
        // the new rows' keys, which stand at the same source rows.
        // A count may move a row whose shown values stayed (both capped at 100); only then can
        // the order be off after the merge.
        const bool quietKeyChange = takeRowKeys(goods, pChanged);
        m_model.replaceChangedRows(goods, m_changedRows);
        if (quietKeyChange)
            sort(false);
    } else {
        // Sorting many rows into place one by one costs a search and a mapping update each, so
        // they are merged unsorted and sorted once afterwards.
        // The sort ends in a layout change that tells every view all its rows changed, so the
        // merge need not announce each run of rows first.
        setPaused(true);
        // Signals are blocked just for the merge in place. setEntries may bring other types, and
        // the proxy has to hear of added and removed rows to map them.
        if (changedRows) {
            const QSignalBlocker announcedBySort(m_model);
            m_model.replaceChangedRows(goods, m_changedRows);
        } else
            m_model.setEntries(goods);
        // The result is not needed here, as the sort below runs in any case.
        takeRowKeys(m_model.entries(), pChanged);
        setPaused(false);
        sort(true);
    }
    // A changed or new row may start or stop matching the filter text.
    if (!m_trimmedNameFilter.isEmpty())
        refilter();
    if (directionChanged)
        Q_EMIT filterOrSortingChanged();
    return rowsChanged;
}

// Refreshes the given subset of the shown rows. False means that a good has no matching row, has
// another name or is out of order. The checks all run before any row, key or kept count is
// touched, so the caller can still fall back on a whole rebuild after false.
bool TTraderInventorySortFilterProxyModel::updateGoods(const std::vector<TTradableGood>& goods,
                                                       const TSellableCounts& sellableCounts)
{
    const std::vector<TTradableGood>& shown = m_model.entries();
    // The stored keys hold the name ranks the updated rows keep; without them only a whole
    // rebuild orders the rows.
    if (m_rowKeys.size() != shown.size())
        return false;
    const TSellableCounts* pCounts = &sellableCounts;
    if (sellableCounts.empty()) {
        takeSellableCounts(goods, m_takenSellableCounts);
        pCounts = &m_takenSellableCounts;
    }
    const int field = sortField();
    m_updatedRows.clear();
    auto count = pCounts->begin();
    for (const TTradableGood& good : goods) {
        const auto found = std::lower_bound(
            shown.begin(), shown.end(), good.appearanceTypeId,
            [](const TTradableGood& row, quint16 id) { return row.appearanceTypeId < id; });
        // A new name could change the rank of other rows too, which a refresh of single rows
        // cannot express.
        if (found == shown.end() || found->appearanceTypeId != good.appearanceTypeId || found->name != good.name)
            return false;
        TUpdatedRow updated;
        updated.row = std::size_t(found - shown.begin());
        // The goods must ascend strictly, without duplicates; the forward walk through the counts
        // and the grouping into runs below rely on it.
        if (!m_updatedRows.empty() && updated.row <= m_updatedRows.back().row)
            return false;
        // The walk never goes back: for goods 5 and 9 and counts for 5, 7 and 9 it passes over 7
        // once. A type without an entry counts as 0.
        while (count != pCounts->end() && count->first < good.appearanceTypeId)
            ++count;
        updated.sellableCount = count != pCounts->end() && count->first == good.appearanceTypeId ? count->second : 0;
        updated.order = orderOf(good, updated.sellableCount, m_rowKeys[updated.row].nameRank, field);
        // The order is compared as well as the values, because a count can move a row whose shown
        // values stay equal.
        updated.changed = updated.order != m_rowKeys[updated.row].order || good != *found;
        m_updatedRows.push_back(updated);
    }
    // One entry was pushed per good, so i addresses the good and its updated row alike. Empty
    // counts leave m_sellableCounts as it is.
    const auto takeKey = [this, pCounts, &goods](std::size_t i) {
        TRowKey& key = m_rowKeys[m_updatedRows[i].row];
        key.sellableCount = m_updatedRows[i].sellableCount;
        key.order = m_updatedRows[i].order;
        if (!pCounts->empty())
            keepSellableCount(goods[i].appearanceTypeId, key.sellableCount);
    };
    // A row that keeps its values and its place takes its new count quietly.
    bool anyChanged = false;
    for (std::size_t i = 0; i < goods.size(); ++i) {
        if (!m_updatedRows[i].changed)
            takeKey(i);
        anyChanged = anyChanged || m_updatedRows[i].changed;
    }
    // True although nothing is announced: the refresh succeeded and no full rebuild is needed.
    if (!anyChanged)
        return true;
    Q_EMIT goodsAboutToChange();
    // Run by run, so that while the sort places one run every other row still stands where its
    // key puts it.
    std::size_t i = 0;
    while (i < goods.size()) {
        const std::size_t first = i;
        const std::size_t firstRow = m_updatedRows[first].row;
        // Changed rows 3, 4, 5 and 9 make two runs, 3 to 5 and 9. Each key is taken before
        // replaceRun announces the row, since the sort reads the key in response.
        for (; i < goods.size() && m_updatedRows[i].changed && m_updatedRows[i].row == firstRow + (i - first); ++i)
            takeKey(i);
        // An unchanged row starts no run, and without this step the outer loop would stay on it
        // forever.
        if (i == first)
            ++i;
        else
            m_model.replaceRun(firstRow, goods.begin() + std::ptrdiff_t(first), goods.begin() + std::ptrdiff_t(i));
    }
    return true;
}

// Any direction other than buying uses the selling option.
int TTraderInventorySortFilterProxyModel::sortField() const
{
    if (!m_pOptions)
        return config::NPC_TRADE_SORT_FIELD_NAME;
    const config::TNpcTradeOptions& options = m_pOptions->getNpcTradeOptions();
    return m_direction == trade::TNPCTradeStorage::TRADE_DIRECTION_BUY ? options.sortFieldWhenBuying
                                                                       : options.sortFieldWhenSelling;
}

// The counts are taken anew because the new field may need them when the old one did not. Counts,
// keys and sort must follow in this order, each being computed from the one before.
void TTraderInventorySortFilterProxyModel::onNPCTradeOptionsChanged()
{
    takeSellableCounts(m_model.entries(), m_sellableCounts);
    // The current keys become the previous ones, so unchanged names need not be lowercased again.
    m_previousRowKeys.swap(m_rowKeys);
    rowKeysFor(m_model.entries(), m_previousRowKeys, nullptr, m_rowKeys);
    sort(true);
    Q_EMIT filterOrSortingChanged();
}

// Matches the text anywhere in the name regardless of case, so "sword" finds "Fire Sword".
bool TTraderInventorySortFilterProxyModel::passesFilter(std::size_t sourceRow) const
{
    if (m_trimmedNameFilter.isEmpty())
        return true;
    return goodAt(int(sourceRow)).name.contains(m_trimmedNameFilter, Qt::CaseInsensitive);
}

// Leaves the counts empty unless the goods are sorted by amount. In setGoods, a changed count then
// does not differ from the kept ones and causes no new sort.
void TTraderInventorySortFilterProxyModel::takeSellableCounts(const std::vector<TTradableGood>& goods,
                                                              TSellableCounts& counts) const
{
    counts.clear();
    if (!m_pStorage || sortField() != config::NPC_TRADE_SORT_FIELD_AMOUNT)
        return;
    // The goods are in ascending type order, one row per type.
    counts.reserve(goods.size());
    for (const TTradableGood& good : goods)
        counts.emplace_back(good.appearanceTypeId, m_pStorage->getSellableCount(good.appearanceTypeId));
}

// Brings m_rowKeys in line with the rows and returns whether the order may be off although no row
// announces it. Keys are updated in place if the rows kept their places, otherwise they are built
// anew.
bool TTraderInventorySortFilterProxyModel::takeRowKeys(const std::vector<TTradableGood>& rows,
                                                       const TTraderInventoryModel::TChangedRows* pChanged)
{
    if (pChanged != nullptr && m_rowKeys.size() == rows.size()) {
        if (const std::optional<bool> quietKeyChange = updateRowKeys(rows, *pChanged))
            return *quietKeyChange;
        // The keys no longer stood at their rows' places: every count is taken anew below, and
        // the previous ones tell nothing.
        m_previousRowKeys.swap(m_rowKeys);
        rowKeysFor(rows, m_previousRowKeys, pChanged, m_rowKeys);
        // True asks for a sort, as it cannot be told which counts changed.
        return true;
    }
    m_previousRowKeys.swap(m_rowKeys);
    rowKeysFor(rows, m_previousRowKeys, pChanged, m_rowKeys);
    return hasQuietKeyChange(m_previousRowKeys);
}

// Updates each key at its row's index. A type that does not match ends the walk with nullopt, when
// earlier keys may already hold new counts, so the caller must rebuild them all.
std::optional<bool> TTraderInventorySortFilterProxyModel::updateRowKeys(
    const std::vector<TTradableGood>& rows, const TTraderInventoryModel::TChangedRows& changed)
{
    auto count = m_sellableCounts.begin();
    bool namesKept = true;
    bool quietKeyChange = false;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const TTradableGood& good = rows[row];
        TRowKey& key = m_rowKeys[row];
        if (key.typeId != good.appearanceTypeId)
            return std::nullopt;
        while (count != m_sellableCounts.end() && count->first < good.appearanceTypeId)
            ++count;
        const quint16 sellable = count != m_sellableCounts.end() && count->first == good.appearanceTypeId
            ? count->second
            : 0;
        const bool rowChanged = row < changed.size() && changed[row];
        // A changed row is sorted when it is announced; a new count on any other row would go
        // unnoticed, so it is reported.
        quietKeyChange = quietKeyChange || (sellable != key.sellableCount && !rowChanged);
        key.sellableCount = sellable;
        // An unchanged row keeps its name, and a shared buffer proves equal text, so neither needs
        // a comparison of the texts.
        if (!rowChanged || key.name.isSharedWith(good.name))
            continue;
        if (key.name != good.name) {
            key.lowerCaseName = good.name.toLower();
            namesKept = false;
        }
        // Shared from now on, so that the next rebuild finds it unchanged without reading it.
        key.name = good.name;
    }
    // The orders are computed for all rows even if the names stayed, as a count, price or weight
    // may differ.
    orderKeys(m_rowKeys, rows, namesKept);
    return quietKeyChange;
}

// Walks rows, previous keys and counts side by side, each in ascending type order. With previous
// types 3, 5, 9 and rows 3, 7, 9 it skips 5 and makes a new key for 7. Reused names are moved out
// of previousKeys, so keys must be a different vector and the previous names are not usable
// afterwards.
void TTraderInventorySortFilterProxyModel::rowKeysFor(const std::vector<TTradableGood>& rows,
                                                      std::vector<TRowKey>& previousKeys,
                                                      const TTraderInventoryModel::TChangedRows* pChanged,
                                                      std::vector<TRowKey>& keys) const
{
    keys.clear();
    keys.reserve(rows.size());
    // Both the rows and the previous keys are in ascending type order.
    auto previous = previousKeys.begin();
    auto count = m_sellableCounts.begin();
    // A different number of rows means that the set of names changed, so the ranks are assigned
    // anew.
    bool namesKept = rows.size() == previousKeys.size();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const TTradableGood& good = rows[row];
        while (previous != previousKeys.end() && previous->typeId < good.appearanceTypeId)
            ++previous;
        while (count != m_sellableCounts.end() && count->first < good.appearanceTypeId)
            ++count;
        const quint16 sellable = count != m_sellableCounts.end() && count->first == good.appearanceTypeId
            ? count->second
            : 0;
        // A row the merge left alone kept its type, so its previous key stands at the same place.
        const bool unchanged = pChanged != nullptr && row < pChanged->size() && !(*pChanged)[row];
        if (previous != previousKeys.end() && previous->typeId == good.appearanceTypeId
            && (unchanged || previous->name.isSharedWith(good.name) || previous->name == good.name)) {
            // The names move; the previous count stays for hasQuietKeyChange.
            keys.push_back({good.appearanceTypeId, std::move(previous->name), std::move(previous->lowerCaseName),
                            sellable, previous->nameRank});
        } else {
            // The rank is left out here because clearing namesKept makes orderKeys assign it.
            keys.push_back({good.appearanceTypeId, good.name, good.name.toLower(), sellable});
            namesKept = false;
        }
    }
    orderKeys(keys, rows, namesKept);
}

// Turns names into ranks so that later sorting compares numbers instead of strings. The ranks stay
// valid as long as no name changes.
void TTraderInventorySortFilterProxyModel::orderKeys(std::vector<TRowKey>& keys, const std::vector<TTradableGood>& rows,
                                                     bool namesKept) const
{
    if (!namesKept) {
        // Indices are sorted instead of the keys, which must stay parallel to the rows.
        std::vector<std::size_t> byName(keys.size());
        std::iota(byName.begin(), byName.end(), std::size_t(0));
        // Equal names fall back on the type, so each rank is unique and the order repeatable.
        // Types 3, 5 and 8 named rope, axe and rope get the ranks 1, 0 and 2.
        std::sort(byName.begin(), byName.end(), [&keys](std::size_t a, std::size_t b) {
            return std::tie(keys[a].lowerCaseName, keys[a].typeId) < std::tie(keys[b].lowerCaseName, keys[b].typeId);
        });
        for (std::size_t rank = 0; rank < byName.size(); ++rank)
            keys[byName[rank]].nameRank = quint32(rank);
    }
    const int field = sortField();
    for (std::size_t row = 0; row < keys.size(); ++row)
        keys[row].order = orderOf(rows[row], keys[row].sellableCount, keys[row].nameRank, field);
}

// Packs the sort value into the upper 32 bits and the name rank into the lower, so one comparison
// sorts by value and then by name. Price 50 with rank 3 gives 214748364803, just ahead of the same
// price with rank 4. By amount, 100 pieces give the value 65435 and none 65535, so the larger
// stock comes first.
quint64 TTraderInventorySortFilterProxyModel::orderOf(const TTradableGood& row, quint16 sellableCount, quint32 nameRank,
                                                      int field) const
{
    // Stays 0 when sorting by name, or by amount without a storage, and then the rank alone
    // decides.
    quint64 value = 0;
    if (field == config::NPC_TRADE_SORT_FIELD_PRICE)
        value = row.price;
    else if (field == config::NPC_TRADE_SORT_FIELD_WEIGHT)
        value = row.weight;
    else if (field == config::NPC_TRADE_SORT_FIELD_AMOUNT && m_pStorage)
        // More pieces first.
        value = quint64(0xFFFF - sellableCount);
    return (value << 32) | nameRank;
}

// Changes or adds one count at its sorted place. Appending it instead would break the ascending
// order that the walks and binary searches need.
void TTraderInventorySortFilterProxyModel::keepSellableCount(quint16 typeId, quint16 count)
{
    const auto found = std::lower_bound(
        m_sellableCounts.begin(), m_sellableCounts.end(), typeId,
        [](const std::pair<quint16, quint16>& kept, quint16 id) { return kept.first < id; });
    if (found != m_sellableCounts.end() && found->first == typeId)
        found->second = count;
    else
        m_sellableCounts.emplace(found, typeId, count);
}

// Compares the counts before and after for rows that were not marked as changed. The names in
// previousKeys may have been moved out by now, but the counts are intact.
bool TTraderInventorySortFilterProxyModel::hasQuietKeyChange(const std::vector<TRowKey>& previousKeys) const
{
    // The rows keep their types here: the keys, the rows and the previous keys stand alike.
    const std::size_t rows = m_changedRows.size();
    // If the sizes differ, the rows cannot be compared by place, and true has the caller sort to
    // be sure.
    if (previousKeys.size() != rows || m_rowKeys.size() != rows)
        return true;
    for (std::size_t row = 0; row < rows; ++row) {
        if (previousKeys[row].sellableCount != m_rowKeys[row].sellableCount && !m_changedRows[row])
            return true;
    }
    return false;
}

// setGoods calls setEntries before takeRowKeys, so for a moment the model can hold more rows than
// there are keys; the bounds check covers that time.
quint64 TTraderInventorySortFilterProxyModel::orderOf(std::size_t sourceRow) const
{
    // Rows without a key yet come last until the sort that follows their merge.
    return sourceRow < m_rowKeys.size() ? m_rowKeys[sourceRow].order : ~quint64(0);
}

}  // namespace marok::gamewindow
