#pragma once

#include "shared/models/vectorrowslistmodel.h"

#include <algorithm>
#include <vector>

namespace shared {

// A list model over a vector of rows that are replaced as a whole: setEntries removes or appends
// rows at the end to match the new count, then reports the rows both vectors share as changed.
// A view thus keeps its delegates for rows that stay.
template <typename TRow>
class TSimpleVectorAbstractListModel : public TVectorRowsListModel<TRow>
{
    using TBase = TVectorRowsListModel<TRow>;

public:
    using TBase::TBase;

    void setEntries(const std::vector<TRow>& newRows)
    {
        const int oldCount = this->rowCount();
        const int newCount = static_cast<int>(newRows.size());
        if (newCount < oldCount) {
            this->beginRemoveRows(QModelIndex(), newCount, oldCount - 1);
            this->m_rows.resize(newRows.size());
            this->endRemoveRows();
        } else if (newCount > oldCount) {
            this->beginInsertRows(QModelIndex(), oldCount, newCount - 1);
            this->m_rows.insert(this->m_rows.end(), newRows.begin() + oldCount, newRows.end());
            this->endInsertRows();
        }
        const int sharedCount = std::min(oldCount, newCount);
        std::copy(newRows.begin(), newRows.begin() + sharedCount, this->m_rows.begin());
        if (sharedCount > 0)
            Q_EMIT this->dataChanged(this->index(0), this->index(sharedCount - 1));
    }
};

}  // namespace shared
