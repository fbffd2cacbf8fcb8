#pragma once

#include <QAbstractListModel>
#include <QVariant>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace shared {

// A list model over a vector of rows that replaces its rows as a whole: a shorter list removes
// the surplus rows at the end, a longer one inserts the new rows at the end, and the rows both
// lists share are reported as changed. A derived model tells what a role of a row shows.
template <typename TRow>
class TSimpleVectorAbstractListModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
            return invalidRowData();
        return entryData(m_rows[static_cast<std::size_t>(index.row())], role);
    }

    const std::vector<TRow>& entries() const { return m_rows; }

    void setEntries(const std::vector<TRow>& newRows)
    {
        const int oldCount = static_cast<int>(m_rows.size());
        const int newCount = static_cast<int>(newRows.size());
        if (newCount < oldCount) {
            beginRemoveRows(QModelIndex(), newCount, oldCount - 1);
            m_rows = newRows;
            endRemoveRows();
        } else if (newCount > oldCount) {
            beginInsertRows(QModelIndex(), oldCount, newCount - 1);
            m_rows = newRows;
            endInsertRows();
        } else {
            m_rows = newRows;
        }
        const int sharedCount = std::min(oldCount, newCount);
        if (sharedCount > 0)
            Q_EMIT dataChanged(index(0), index(sharedCount - 1), {});
    }

protected:
    virtual QVariant entryData(const TRow& row, int role) const = 0;
    virtual QVariant invalidRowData() const { return {}; }

private:
    std::vector<TRow> m_rows;
};

}  // namespace shared
