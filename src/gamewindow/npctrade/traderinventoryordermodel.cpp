/*
 * Shows a flat source model sorted and filtered through two vectors that mirror each other:
 * m_sourceRows gives the source row of a shown row, m_rowOfSource the shown row of a source row or
 * NOT_SHOWN. The source's signals drive the changes, and shown rows are added, moved or dropped
 * between the matching begin and end calls. A derived class supplies orderOf and passesFilter.
 * Resets and insertions leave rows in source order, so a sort must follow before the searches by
 * halving can be relied on.
 */
#include "gamewindow/npctrade/traderinventoryordermodel.h"

#include <QtAlgorithms>

#include <algorithm>
#include <array>
#include <iterator>
#include <numeric>

namespace marok::gamewindow {

namespace {

// The first of [first, last) for which `isAfter` holds, where it holds for a tail of the range.
template <typename TIsAfter>
int firstAfter(int first, int last, TIsAfter isAfter)
{
    // A middle that holds stays in reach as the new end, and one that does not is left out. With
    // no match, or an empty range, the result is the given last, which callers use as a place past
    // the end.
    while (first < last) {
        const int middle = first + (last - first) / 2;
        if (isAfter(middle))
            last = middle;
        else
            first = middle + 1;
    }
    return first;
}

// Sorts `rows` (places into `orders`) by their orders, keeping the order of equal ones; `buffer`
// is scratch. Only the places move: a pass copies one int per row, and the orders stay where
// they are. `differing` holds the bits in which some orders differ: each pass takes up to
// eleven of them, from the lowest one not taken yet, so that the few bits a sort field and a
// name rank use take a pass or two rather than one per byte they touch.
void radixSort(const std::vector<quint64>& orders, quint64 differing, std::vector<int>& rows, std::vector<int>& buffer)
{
    constexpr int WIDEST_DIGIT = 11;
    buffer.resize(rows.size());
    std::array<int, (1 << WIDEST_DIGIT) + 1> counts;
    while (differing != 0) {
        // For differing 0b110000 the shift is 4, digits is 0b11, the width 2 and the mask 3;
        // clearing those bits leaves 0, so one pass is enough. As differing is not 0 here, the
        // width is at least 1 and the loop must end.
        const int shift = int(qCountTrailingZeroBits(differing));
        const quint64 digits = differing >> shift;
        const int width = std::min(WIDEST_DIGIT, 64 - int(qCountLeadingZeroBits(digits)));
        const quint64 mask = (quint64(1) << width) - 1;
        const auto end = counts.begin() + (std::ptrdiff_t(1) << width) + 1;
        std::fill(counts.begin(), end, 0);
        // Counting one slot too high makes the sums turn counts[d] into the number of rows with a
        // smaller digit, which is the first free place for digit d. Digits 1, 0, 1 give start 0
        // for digit 0 and start 1 for digit 1.
        for (const int row : rows)
            ++counts[std::size_t((orders[std::size_t(row)] >> shift) & mask) + 1];
        std::partial_sum(counts.begin(), end, counts.begin());
        // Walking the rows in their present order keeps equal digits in that order, so a pass on
        // higher bits preserves what the passes on lower bits did.
        for (const int row : rows)
            buffer[std::size_t(counts[std::size_t((orders[std::size_t(row)] >> shift) & mask)]++)] = row;
        rows.swap(buffer);
        differing &= ~(mask << shift);
    }
}

}  // namespace

void TTraderInventoryOrderModel::setSourceModel(QAbstractItemModel* pSourceModel)
{
    beginResetModel();
    // Without this a former source would go on changing rows that now number another model's.
    for (const QMetaObject::Connection& connection : m_sourceConnections)
        disconnect(connection);
    m_sourceConnections.clear();
    QAbstractProxyModel::setSourceModel(pSourceModel);
    if (pSourceModel != nullptr) {
        m_sourceConnections = {
            connect(pSourceModel, &QAbstractItemModel::dataChanged, this,
                    &TTraderInventoryOrderModel::onSourceDataChanged),
            connect(pSourceModel, &QAbstractItemModel::rowsInserted, this,
                    &TTraderInventoryOrderModel::onSourceRowsInserted),
            connect(pSourceModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                    &TTraderInventoryOrderModel::onSourceRowsAboutToBeRemoved),
            connect(pSourceModel, &QAbstractItemModel::rowsRemoved, this,
                    &TTraderInventoryOrderModel::onSourceRowsRemoved),
            connect(pSourceModel, &QAbstractItemModel::modelAboutToBeReset, this,
                    &TTraderInventoryOrderModel::onSourceAboutToBeReset),
            connect(pSourceModel, &QAbstractItemModel::modelReset, this, &TTraderInventoryOrderModel::onSourceReset),
        };
    }
    resetRows();
    endResetModel();
}

void TTraderInventoryOrderModel::sort(bool announceAlways)
{
    // The rows' places, sorted by the bytes of their orders in which they differ (a few of the
    // eight): a radix sort is stable, takes no buffer anew on every call and compares nothing.
    const std::size_t rows = m_sourceRows.size();
    m_orders.resize(rows);
    bool sorted = true;
    quint64 differing = 0;
    for (std::size_t row = 0; row < rows; ++row) {
        const quint64 order = orderOf(std::size_t(m_sourceRows[row]));
        m_orders[row] = order;
        // A bit ends up set when some order differs from the first in it: 5, 7 and 4 contribute 0,
        // 2 and 1, so differing is 3 and the shared bit of value 4 is not sorted on.
        differing |= order ^ m_orders.front();
        sorted = sorted && (row == 0 || !(order < m_orders[row - 1]));
    }
    if (sorted && !announceAlways)
        return;
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Taken after layoutAboutToBeChanged, since a receiver may create persistent indexes in answer
    // to that signal, and those must be moved too.
    const QModelIndexList persistent = persistentIndexList();
    if (!sorted) {
        m_sortedRows.resize(rows);
        std::iota(m_sortedRows.begin(), m_sortedRows.end(), 0);
        radixSort(m_orders, differing, m_sortedRows, m_radixRows);
        m_previousSourceRows = m_sourceRows;
        for (std::size_t row = 0; row < rows; ++row)
            m_sourceRows[row] = m_previousSourceRows[std::size_t(m_sortedRows[row])];
        noteRows(0, int(rows));
    }
    if (!persistent.isEmpty()) {
        QModelIndexList moved;
        moved.reserve(persistent.size());
        for (const QModelIndex& index : persistent) {
            // An old row leads to its source row and from there to its new row.
            // m_previousSourceRows is filled only when the rows moved, so a layout announced
            // without a move reads m_sourceRows.
            const int sourceRow = sorted ? m_sourceRows[std::size_t(index.row())]
                                         : m_previousSourceRows[std::size_t(index.row())];
            moved.push_back(createIndex(m_rowOfSource[std::size_t(sourceRow)], index.column()));
        }
        changePersistentIndexList(persistent, moved);
    }
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

bool TTraderInventoryOrderModel::isSorted() const
{
    for (int row = 1; row < int(m_sourceRows.size()); ++row) {
        if (orderAt(row) < orderAt(row - 1))
            return false;
    }
    return true;
}

void TTraderInventoryOrderModel::refilter()
{
    // Going from the last row down, an erase does not shift the rows still to be visited.
    for (int row = int(m_sourceRows.size()); row-- > 0;) {
        const int sourceRow = m_sourceRows[std::size_t(row)];
        if (passesFilter(std::size_t(sourceRow)))
            continue;
        beginRemoveRows(QModelIndex(), row, row);
        m_sourceRows.erase(m_sourceRows.begin() + row);
        m_rowOfSource[std::size_t(sourceRow)] = NOT_SHOWN;
        noteRows(row, int(m_sourceRows.size()));
        endRemoveRows();
    }
    for (std::size_t sourceRow = 0; sourceRow < m_rowOfSource.size(); ++sourceRow) {
        if (m_rowOfSource[sourceRow] != NOT_SHOWN || !passesFilter(sourceRow))
            continue;
        // The search needs the shown rows in order. The removals above kept their order and each
        // insertion keeps it, so rows sorted before the call are sorted after it.
        const int row = placeOf(orderOf(sourceRow));
        beginInsertRows(QModelIndex(), row, row);
        m_sourceRows.insert(m_sourceRows.begin() + row, int(sourceRow));
        noteRows(row, int(m_sourceRows.size()));
        endInsertRows();
    }
}

int TTraderInventoryOrderModel::placeOf(quint64 order) const
{
    // A new row goes after those of equal order: among 10, 20, 20, 30 the order 20 gets place 3.
    return firstAfter(0, int(m_sourceRows.size()), [this, order](int other) { return order < orderAt(other); });
}

QModelIndex TTraderInventoryOrderModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || row < 0 || std::size_t(row) >= m_sourceRows.size() || column < 0 || column >= columnCount())
        return {};
    return createIndex(row, column);
}

QModelIndex TTraderInventoryOrderModel::parent(const QModelIndex& /*child*/) const
{
    return {};
}

int TTraderInventoryOrderModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_sourceRows.size());
}

int TTraderInventoryOrderModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || sourceModel() == nullptr ? 0 : sourceModel()->columnCount();
}

QModelIndex TTraderInventoryOrderModel::mapToSource(const QModelIndex& proxyIndex) const
{
    if (!proxyIndex.isValid() || sourceModel() == nullptr || std::size_t(proxyIndex.row()) >= m_sourceRows.size())
        return {};
    return sourceModel()->index(m_sourceRows[std::size_t(proxyIndex.row())], proxyIndex.column());
}

QModelIndex TTraderInventoryOrderModel::mapFromSource(const QModelIndex& sourceIndex) const
{
    // A source row the filter hides has no shown row, so the result is an invalid index.
    if (!sourceIndex.isValid() || std::size_t(sourceIndex.row()) >= m_rowOfSource.size()
        || m_rowOfSource[std::size_t(sourceIndex.row())] == NOT_SHOWN)
        return {};
    return createIndex(m_rowOfSource[std::size_t(sourceIndex.row())], sourceIndex.column());
}

void TTraderInventoryOrderModel::onSourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                                     const QVector<int>& roles)
{
    if (!topLeft.isValid() || !bottomRight.isValid() || topLeft.parent().isValid())
        return;
    const int firstSourceRow = topLeft.row();
    const int lastSourceRow = std::min(bottomRight.row(), int(m_rowOfSource.size()) - 1);
    // Rows the filter hides stay hidden until the filter is taken again.
    const auto shownRowOf = [this](int sourceRow) { return m_rowOfSource[std::size_t(sourceRow)]; };
    int shown = 0;
    int lastShownSourceRow = 0;
    for (int sourceRow = firstSourceRow; sourceRow <= lastSourceRow; ++sourceRow) {
        if (shownRowOf(sourceRow) != NOT_SHOWN) {
            ++shown;
            lastShownSourceRow = sourceRow;
        }
    }
    if (shown == 0)
        return;
    // While m_paused is set the rows keep their places, though their new values are still
    // announced below; they may then stand out of order until a sort.
    if (!m_paused) {
        if (shown == 1)
            placeRow(shownRowOf(lastShownSourceRow), true);
        else if (shown <= FEW_CHANGED_ROWS) {
            // Each changed row moves past the rows its order passes, which may be changed rows not
            // placed yet; the rounds go on until every changed row stands between its neighbours,
            // and then every row does.
            bool moved = true;
            while (moved) {
                moved = false;
                // Each placement takes the row past at least one neighbour in the wrong order and
                // creates no new wrong pair, so the rounds come to an end. The shown row is looked
                // up afresh because earlier moves shift other rows.
                for (int sourceRow = firstSourceRow; sourceRow <= lastSourceRow; ++sourceRow) {
                    const int row = shownRowOf(sourceRow);
                    if (row != NOT_SHOWN && !isPlaced(row)) {
                        placeRow(row, false);
                        moved = true;
                    }
                }
            }
        } else {
            bool placed = true;
            for (int sourceRow = firstSourceRow; placed && sourceRow <= lastSourceRow; ++sourceRow)
                placed = shownRowOf(sourceRow) == NOT_SHOWN || isPlaced(shownRowOf(sourceRow));
            if (!placed)
                sort(false);
        }
    }
    // Looked up after the moves, so the span names the final places. It may take in unchanged
    // rows: changed rows at 2 and 7 are announced as 2 to 7 by one signal.
    int first = shownRowOf(lastShownSourceRow);
    int last = first;
    for (int sourceRow = firstSourceRow; sourceRow <= lastSourceRow; ++sourceRow) {
        if (shownRowOf(sourceRow) == NOT_SHOWN)
            continue;
        first = std::min(first, shownRowOf(sourceRow));
        last = std::max(last, shownRowOf(sourceRow));
    }
    Q_EMIT dataChanged(index(first, topLeft.column()), index(last, bottomRight.column()), roles);
}

void TTraderInventoryOrderModel::onSourceRowsInserted(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid())
        return;
    const int count = last - first + 1;
    // The shown rows keep their places, but the source rows they stand for are renumbered: with
    // two rows inserted at 2, source row 2 becomes 4 and 1 stays 1.
    for (int& sourceRow : m_sourceRows) {
        if (sourceRow >= first)
            sourceRow += count;
    }
    m_rowOfSource.insert(m_rowOfSource.begin() + first, std::size_t(count), NOT_SHOWN);
    noteRows(0, int(m_sourceRows.size()));
    std::vector<int> passing;
    for (int sourceRow = first; sourceRow <= last; ++sourceRow) {
        if (passesFilter(std::size_t(sourceRow)))
            passing.push_back(sourceRow);
    }
    if (passing.empty())
        return;
    // The passing rows are appended rather than put at their sorted place, which leaves one
    // insertion signal for them all and the ordering to a later sort.
    const int firstRow = int(m_sourceRows.size());
    beginInsertRows(QModelIndex(), firstRow, firstRow + int(passing.size()) - 1);
    m_sourceRows.insert(m_sourceRows.end(), passing.begin(), passing.end());
    noteRows(firstRow, int(m_sourceRows.size()));
    endInsertRows();
}

void TTraderInventoryOrderModel::onSourceRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid())
        return;
    // The rows go one by one from the last; the source rows after them are renumbered once the
    // source removed them.
    std::vector<int> rows;
    // The source still has the rows at this point, so their numbers are valid. Neighbours in the
    // source may be scattered among the shown rows, hence one removal signal per row.
    for (int sourceRow = first; sourceRow <= last && std::size_t(sourceRow) < m_rowOfSource.size(); ++sourceRow) {
        if (m_rowOfSource[std::size_t(sourceRow)] != NOT_SHOWN)
            rows.push_back(m_rowOfSource[std::size_t(sourceRow)]);
    }
    std::sort(rows.begin(), rows.end());
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        beginRemoveRows(QModelIndex(), *row, *row);
        // The source row is read from m_sourceRows, so this has to come before the erase.
        m_rowOfSource[std::size_t(m_sourceRows[std::size_t(*row)])] = NOT_SHOWN;
        m_sourceRows.erase(m_sourceRows.begin() + *row);
        noteRows(*row, int(m_sourceRows.size()));
        endRemoveRows();
    }
}

void TTraderInventoryOrderModel::onSourceRowsRemoved(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid())
        return;
    const int count = last - first + 1;
    // The removed rows left m_sourceRows in the handler before this one, so what remains lies
    // before first or after last. With 2 and 3 removed, source row 5 becomes 3.
    for (int& sourceRow : m_sourceRows) {
        if (sourceRow > last)
            sourceRow -= count;
    }
    const int end = std::min(last + 1, int(m_rowOfSource.size()));
    if (first < end)
        m_rowOfSource.erase(m_rowOfSource.begin() + first, m_rowOfSource.begin() + end);
    noteRows(0, int(m_sourceRows.size()));
}

void TTraderInventoryOrderModel::onSourceAboutToBeReset()
{
    // The reset stays open until onSourceReset has taken the rows anew, so both handlers are
    // needed as a pair.
    beginResetModel();
}

void TTraderInventoryOrderModel::onSourceReset()
{
    resetRows();
    endResetModel();
}

bool TTraderInventoryOrderModel::isPlaced(int row) const
{
    // A missing neighbour counts as fitting and equal orders fit either way, so ties do not move.
    const quint64 order = orderAt(row);
    return (row == 0 || !(order < orderAt(row - 1)))
        && (row + 1 >= int(m_sourceRows.size()) || !(orderAt(row + 1) < order));
}

void TTraderInventoryOrderModel::placeRow(int row, bool othersSorted)
{
    if (isPlaced(row))
        return;
    const quint64 order = orderAt(row);
    const auto begin = m_sourceRows.begin();
    const auto comesAfter = [this, order](int other) { return order < orderAt(other); };
    // With orders 10, 20, 30, 15, row 3 gets destination 1; the rotation gives 10, 15, 20, 30, and
    // rows 1 to 3 are noted again.
    if (row > 0 && order < orderAt(row - 1)) {
        // Before the first row above that comes after it.
        int destination = row - 1;
        if (othersSorted)
            destination = firstAfter(0, row, comesAfter);
        else {
            while (destination > 0 && comesAfter(destination - 1))
                --destination;
        }
        beginMoveRows(QModelIndex(), row, row, QModelIndex(), destination);
        std::rotate(begin + destination, begin + row, begin + row + 1);
        noteRows(destination, row + 1);
    } else {
        // After the last row below that comes before it (or equals it).
        const int rows = int(m_sourceRows.size());
        // Qt takes the destination as the row to stand before, numbered as before the move, so one
        // step down is row + 2. The row is misplaced yet fits the one above, so row + 1 is known
        // to belong before it. With orders 10, 40, 20, 30, row 1 gets destination 4, giving 10,
        // 20, 30, 40.
        int destination = row + 2;
        if (othersSorted)
            destination = firstAfter(row + 1, rows, comesAfter);
        else {
            while (destination < rows && !comesAfter(destination))
                ++destination;
        }
        beginMoveRows(QModelIndex(), row, row, QModelIndex(), destination);
        std::rotate(begin + row, begin + row + 1, begin + destination);
        noteRows(row, destination);
    }
    endMoveRows();
}

void TTraderInventoryOrderModel::noteRows(int first, int last)
{
    // The row at last is left out. Hidden source rows are not reached here, so code that hides a
    // row must set NOT_SHOWN itself.
    for (int row = first; row < last; ++row)
        m_rowOfSource[std::size_t(m_sourceRows[std::size_t(row)])] = row;
}

void TTraderInventoryOrderModel::resetRows()
{
    const int sourceRows = sourceModel() != nullptr ? sourceModel()->rowCount() : 0;
    m_sourceRows.clear();
    m_rowOfSource.assign(std::size_t(sourceRows), NOT_SHOWN);
    for (int sourceRow = 0; sourceRow < sourceRows; ++sourceRow) {
        if (passesFilter(std::size_t(sourceRow)))
            m_sourceRows.push_back(sourceRow);
    }
    noteRows(0, int(m_sourceRows.size()));
}

}  // namespace marok::gamewindow
