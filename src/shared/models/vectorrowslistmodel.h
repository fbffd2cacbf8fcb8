#pragma once

#include <QAbstractListModel>

#include <cstddef>
#include <vector>

namespace shared {

// A flat list model whose rows are a vector: the row count and the per-row data of a valid index.
// How the rows are replaced is the derived model's business.
template <typename TRow>
class TVectorRowsListModel : public QAbstractListModel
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

protected:
    virtual QVariant entryData(const TRow& row, int role) const = 0;
    virtual QVariant invalidRowData() const { return {}; }

    std::vector<TRow> m_rows;
};

}  // namespace shared
