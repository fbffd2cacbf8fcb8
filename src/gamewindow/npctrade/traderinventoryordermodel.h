#pragma once

#include <QAbstractProxyModel>

#include <cstddef>
#include <vector>

namespace marok::gamewindow {

// The rows of a flat list model that pass a filter, in the order of one number per source row,
// the smallest first. The number holds the whole comparison, so that a sort of many rows compares
// integers and asks the rows nothing. A changed row whose number moved is moved alone; rows the
// source inserts come last until the next sort. Every sort is announced as a vertical sort, which
// lets the views keep their items.
class TTraderInventoryOrderModel : public QAbstractProxyModel
{
    Q_OBJECT

public:
    void setSourceModel(QAbstractItemModel* pSourceModel) override;

    // While paused, changed rows stay where they are: the caller sorts afterwards.
    void setPaused(bool paused) { m_paused = paused; }
    // Puts every row at the place of its order, announced by one layout change; with
    // `announceAlways` the layout change also comes when no row moves, so that the views read
    // rows the source replaced without a signal.
    void sort(bool announceAlways);
    bool isSorted() const;
    // Takes the filter again: the rows that no longer pass are removed, those that now pass are
    // inserted at their order's place.
    void refilter();

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override;

protected:
    // Read while a source row changes, when sorting and when filtering.
    virtual quint64 orderOf(std::size_t sourceRow) const = 0;
    virtual bool passesFilter(std::size_t sourceRow) const = 0;

private:
    static constexpr int NOT_SHOWN = -1;
    // Up to this many neighbouring source rows changed at once are moved one by one, more are
    // sorted at once.
    static constexpr int FEW_CHANGED_ROWS = 8;
    quint64 orderAt(int row) const { return orderOf(std::size_t(m_sourceRows[std::size_t(row)])); }
    // The row before which a source row of `order` comes.
    int placeOf(quint64 order) const;
    void onSourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles);
    void onSourceRowsInserted(const QModelIndex& parent, int first, int last);
    void onSourceRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void onSourceRowsRemoved(const QModelIndex& parent, int first, int last);
    void onSourceAboutToBeReset();
    void onSourceReset();
    // Whether the row stands between its neighbours' orders.
    bool isPlaced(int row) const;
    // Moves the row to the place of its order: found by halves among the others when they stand
    // sorted, else by walking past the rows its order passes.
    void placeRow(int row, bool othersSorted);
    // Takes each row's source row into m_rowOfSource for rows [first, last).
    void noteRows(int first, int last);
    void resetRows();

    bool m_paused = false;
    // Per row, its source row, and per source row, its row or NOT_SHOWN.
    std::vector<int> m_sourceRows;
    std::vector<int> m_rowOfSource;
    // Kept between sorts for their storage: each row's order, the rows' places in sorted order
    // and the sort's scratch, and the rows before the sort.
    std::vector<quint64> m_orders;
    std::vector<int> m_sortedRows;
    std::vector<int> m_radixRows;
    std::vector<int> m_previousSourceRows;
    std::vector<QMetaObject::Connection> m_sourceConnections;
};

}  // namespace marok::gamewindow
