/*
 * Shows gain or waste items as a flat list for QML, one row per object type in ascending order.
 * The rows are brought up to date in place, either by walking the complete new list or by applying
 * changes alone, so that views keep their untouched rows. Both ways rely on rows and input being
 * sorted by type without duplicates, and both use the same row helpers, which tell the views of
 * each step.
 */
#include "gamewindow/analysers/qmlgainwastemodel.h"

#include "cyclopedia/gainwastestorage.h"
#include "qmlcomponents/valuetypes/objectappearanceinstanceinfoqmltype.h"
#include "shared/text/numbertext.h"

#include <algorithm>
#include <limits>

namespace marok::gamewindow {

namespace {

using TGainWasteAppearanceInfo = qmlcomponents::TObjectAppearanceInstanceInfoQmlType;

// The appearance is resolved here into two plain numbers, so data() later needs no appearance
// instance.
TQmlGainWasteModel::TRow gainWasteRowOf(const cyclopedia::TGainWasteItemSummary& entry)
{
    TQmlGainWasteModel::TRow row;
    row.objectType = entry.objectType;
    row.name = entry.name;
    row.count = entry.count;
    row.unitValue = entry.unitPrice;
    row.liquidType = quint8(TGainWasteAppearanceInfo::getQmlLiquidType(entry.pAppearanceInstance));
    row.hookDirection = int(TGainWasteAppearanceInfo::getQmlHookDirection(entry.pAppearanceInstance));
    return row;
}

// A product too large for 64 bits is held at the maximum instead of wrapping to a small number: 3
// at 250 give 750, while 2 at 2^63 would wrap to 0.
quint64 gainWasteValueForCount(const TQmlGainWasteModel::TRow& row)
{
    quint64 value = 0;
    if (__builtin_mul_overflow(quint64(row.count), row.unitValue, &value))
        return std::numeric_limits<quint64>::max();
    return value;
}

}  // namespace

TQmlGainWasteModel::TQmlGainWasteModel(QObject* pParent)
    : QAbstractListModel(pParent)
{
}

TQmlGainWasteModel::~TQmlGainWasteModel() = default;

int TQmlGainWasteModel::rowCount(const QModelIndex& parent) const
{
    // The list has no children, and Qt asks with a valid parent to find out.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant TQmlGainWasteModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    const TRow& row = m_rows[std::size_t(index.row())];
    switch (role) {
    case ItemNameRole:
        return row.name;
    case ItemValueStringRole:
        return shared::formatNumberWithThousandSeparators(row.unitValue);
    case ItemValueForCountStringRole:
        return shared::formatNumberWithThousandSeparators(gainWasteValueForCount(row));
    case ItemCountStringRole:
        return shared::formatCountAsMultiString(row.count);
    case AppearanceIdRole:
        return int(row.objectType);
    case ItemCountRole:
        // Capped for drawing the item, while ItemCountStringRole gives the count in full.
        return int(std::min<quint32>(row.count, SLOT_COUNT_LIMIT));
    case ItemLiquidTypeRole:
        return int(row.liquidType);
    case ItemHookDirectionRole:
        return row.hookDirection;
    default:
        return {};
    }
}

// QML delegates bind to these names, so a renamed one must change there too.
QHash<int, QByteArray> TQmlGainWasteModel::roleNames() const
{
    return {{ItemNameRole, "itemName"},
            {ItemValueStringRole, "itemValueString"},
            {ItemValueForCountStringRole, "itemValueForCountString"},
            {ItemCountStringRole, "itemCountString"},
            {AppearanceIdRole, "appearanceId"},
            {ItemCountRole, "itemCount"},
            {ItemLiquidTypeRole, "itemLiquidType"},
            {ItemHookDirectionRole, "itemHookDirection"}};
}

// Expects an entry of the row's own type. The row is written before the signal, as views read
// data() while handling it, and an unchanged entry sends nothing.
void TQmlGainWasteModel::updateRow(std::size_t position, const cyclopedia::TGainWasteItemSummary& entry)
{
    TRow& row = m_rows[position];
    const QModelIndex changed = index(int(position));
    if (row.count != entry.count || row.unitValue != entry.unitPrice) {
        row.count = entry.count;
        row.unitValue = entry.unitPrice;
        // Count and price share one signal because the value for the count is derived from both.
        Q_EMIT dataChanged(changed, changed,
                           {ItemCountStringRole, ItemValueStringRole, ItemValueForCountStringRole, ItemCountRole,
                            ItemLiquidTypeRole, ItemHookDirectionRole});
    }
    if (row.name != entry.name) {
        row.name = entry.name;
        Q_EMIT dataChanged(changed, changed, {ItemNameRole});
    }
}

// Rows from this position on move back by one, so a caller walking the list must step past the new
// row. A position equal to the size appends.
void TQmlGainWasteModel::insertRow(std::size_t position, const cyclopedia::TGainWasteItemSummary& entry)
{
    beginInsertRows(QModelIndex(), int(position), int(position));
    m_rows.insert(m_rows.begin() + std::ptrdiff_t(position), gainWasteRowOf(entry));
    endInsertRows();
}

// The next row moves into this position, so a caller walking the list stays where it is.
void TQmlGainWasteModel::removeRow(std::size_t position)
{
    beginRemoveRows(QModelIndex(), int(position), int(position));
    m_rows.erase(m_rows.begin() + std::ptrdiff_t(position));
    endRemoveRows();
}

// The changes must be sorted by type; one without an entry removes its row. With rows 10, 20, 30
// and the changes 20 removed, 25 and 40 new, 20 goes, 25 is inserted before 30 and 40 is appended,
// giving 10, 25, 30, 40.
void TQmlGainWasteModel::mergeChangedEntries(const std::vector<TChangedEntry>& changes)
{
    // The search starts at the last position reached, as earlier rows have smaller types than the
    // changes still to come.
    auto rowOf = [this](quint16 type, std::size_t from) {
        return std::size_t(std::lower_bound(m_rows.begin() + std::ptrdiff_t(from), m_rows.end(), type,
                                            [](const TRow& row, quint16 rowType) { return row.objectType < rowType; })
                           - m_rows.begin());
    };
    auto isRemoved = [&changes](quint16 type) {
        const auto found = std::lower_bound(
            changes.begin(), changes.end(), type,
            [](const TChangedEntry& change, quint16 changeType) { return change.objectType < changeType; });
        return found != changes.end() && found->objectType == type && !found->entry;
    };
    // As in the walk over the whole list: entries past the last row are appended in one block,
    // and rows past the last entry of the new list go in one block.
    const bool hadRows = !m_rows.empty();
    // Taken before the rows change, since it decides between inserting and appending. The 0 for an
    // empty list is not used, because hadRows is tested first.
    const quint16 lastOldType = hadRows ? m_rows.back().objectType : 0;
    std::size_t keptRows = m_rows.size();
    // Removed rows at the end do not count for the last type of the new list: with 10, 20, 30 and
    // both 20 and 30 removed, it is 10, and the two rows are left for one block.
    while (keptRows > 0 && isRemoved(m_rows[keptRows - 1].objectType))
        --keptRows;
    // With no row kept, -1 lies below each quint16 type, so without new entries the whole list
    // goes as one block.
    int lastNewType = keptRows > 0 ? int(m_rows[keptRows - 1].objectType) : -1;
    for (const TChangedEntry& change : changes) {
        if (change.entry)
            lastNewType = std::max(lastNewType, int(change.objectType));
    }
    // Points into changes, which stays untouched until the rows are built below.
    std::vector<const cyclopedia::TGainWasteItemSummary*> appended;
    std::size_t position = 0;
    for (const TChangedEntry& change : changes) {
        position = rowOf(change.objectType, position);
        const bool listed = position < m_rows.size() && m_rows[position].objectType == change.objectType;
        if (listed && change.entry) {
            updateRow(position, *change.entry);
            ++position;
        } else if (listed && int(change.objectType) < lastNewType) {
            removeRow(position);
        } else if (!listed && change.entry && hadRows && change.objectType < lastOldType) {
            insertRow(position, *change.entry);
            ++position;
        } else if (!listed && change.entry) {
            appended.push_back(&*change.entry);
        }
    }
    // The rows left after the last entry of the new list.
    std::size_t tail = m_rows.size();
    while (tail > 0 && int(m_rows[tail - 1].objectType) > lastNewType)
        --tail;
    if (tail < m_rows.size()) {
        beginRemoveRows(QModelIndex(), int(tail), int(m_rows.size()) - 1);
        m_rows.erase(m_rows.begin() + std::ptrdiff_t(tail), m_rows.end());
        endRemoveRows();
    }
    // With sorted changes this block and the one above exclude each other: an appended type lies
    // past the old rows, so none of them is beyond the last new type.
    if (!appended.empty()) {
        beginInsertRows(QModelIndex(), int(m_rows.size()), int(m_rows.size() + appended.size()) - 1);
        for (const cyclopedia::TGainWasteItemSummary* pEntry : appended)
            m_rows.push_back(gainWasteRowOf(*pEntry));
        endInsertRows();
    }
}

// Walks both sorted lists side by side. Rows 10, 20 against entries 10, 15, 30 update 10, insert
// 15, remove 20 and append 30.
void TQmlGainWasteModel::mergeEntries(const std::vector<cyclopedia::TGainWasteItemSummary>& entries)
{
    std::size_t position = 0;
    std::size_t next = 0;
    while (position < m_rows.size() && next < entries.size()) {
        const cyclopedia::TGainWasteItemSummary& entry = entries[next];
        if (m_rows[position].objectType == entry.objectType) {
            updateRow(position, entry);
            ++position;
            ++next;
        } else if (entry.objectType < m_rows[position].objectType) {
            insertRow(position, entry);
            ++position;
            ++next;
        } else {
            removeRow(position);
        }
    }
    // The walk ends when one side is used up, so at most one of the two blocks below runs. An
    // empty new list clears the rows here in a single step.
    if (position < m_rows.size()) {
        beginRemoveRows(QModelIndex(), int(position), int(m_rows.size()) - 1);
        m_rows.erase(m_rows.begin() + std::ptrdiff_t(position), m_rows.end());
        endRemoveRows();
    }
    if (next < entries.size()) {
        // Qt takes the last row inclusively, hence the -1: with 2 rows and 1 entry left, the range
        // is 2 to 2.
        beginInsertRows(QModelIndex(), int(m_rows.size()), int(m_rows.size() + entries.size() - next) - 1);
        for (; next < entries.size(); ++next)
            m_rows.push_back(gainWasteRowOf(entries[next]));
        endInsertRows();
    }
}

}  // namespace marok::gamewindow
