#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QVariant>

#include <cstddef>
#include <vector>

namespace shared {

// A list model over a vector of rows that are replaced as a whole. Replacing keeps the rows the
// views already have: surplus rows are removed or missing ones inserted at the end, and the kept
// rows are reported as changed. A concrete model names its roles and reads a role of a row.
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
            return {};
        return entryData(m_rows[static_cast<std::size_t>(index.row())], role);
    }

    const std::vector<TRow>& entries() const { return m_rows; }

    void replaceEntries(std::vector<TRow> newRows)
    {
        const int oldCount = rowCount();
        const int newCount = static_cast<int>(newRows.size());
        if (newCount < oldCount) {
            beginRemoveRows(QModelIndex(), newCount, oldCount - 1);
            m_rows.resize(newRows.size());
            endRemoveRows();
        }
        if (newCount > oldCount) {
            beginInsertRows(QModelIndex(), oldCount, newCount - 1);
            m_rows = std::move(newRows);
            endInsertRows();
        } else {
            m_rows = std::move(newRows);
        }
        const int keptCount = qMin(oldCount, newCount);
        if (keptCount > 0)
            Q_EMIT dataChanged(index(0), index(keptCount - 1));
    }

protected:
    virtual QVariant entryData(const TRow& row, int role) const = 0;

private:
    std::vector<TRow> m_rows;
};

}  // namespace shared
