#pragma once

#include <QAbstractListModel>

#include <algorithm>
#include <vector>

namespace shared {

// A list model over a vector of rows that are replaced as a whole: setEntries removes or appends
// rows at the end to match the new count, then reports the rows both vectors share as changed.
// A view thus keeps its delegates for rows that stay.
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
        const int oldCount = rowCount();
        const int newCount = static_cast<int>(newRows.size());
        if (newCount < oldCount) {
            beginRemoveRows(QModelIndex(), newCount, oldCount - 1);
            m_rows.resize(newRows.size());
            endRemoveRows();
        } else if (newCount > oldCount) {
            beginInsertRows(QModelIndex(), oldCount, newCount - 1);
            m_rows.insert(m_rows.end(), newRows.begin() + oldCount, newRows.end());
            endInsertRows();
        }
        const int sharedCount = std::min(oldCount, newCount);
        std::copy(newRows.begin(), newRows.begin() + sharedCount, m_rows.begin());
        if (sharedCount > 0)
            Q_EMIT dataChanged(index(0), index(sharedCount - 1));
    }

protected:
    virtual QVariant entryData(const TRow& row, int role) const = 0;
    virtual QVariant invalidRowData() const { return {}; }

private:
    std::vector<TRow> m_rows;
};

}  // namespace shared
