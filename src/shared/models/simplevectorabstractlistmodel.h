#pragma once

#include "shared/models/vectorrowslistmodel.h"

#include <QVector>

#include <algorithm>
#include <cstddef>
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

    // As setEntries, but a row both vectors share is reported only when it changed, and only with
    // the roles `changedRoles(oldRow, newRow)` names (none: unchanged), so that a view re-reads
    // only the values that changed.
    template <typename TChangedRoles>
    void setEntries(const std::vector<TRow>& newRows, TChangedRoles changedRoles)
    {
        const std::size_t sharedCount = std::min(this->m_rows.size(), newRows.size());
        for (std::size_t i = 0; i < sharedCount; ++i) {
            const QVector<int> roles = changedRoles(this->m_rows[i], newRows[i]);
            if (roles.isEmpty())
                continue;
            this->m_rows[i] = newRows[i];
            const int row = static_cast<int>(i);
            Q_EMIT this->dataChanged(this->index(row), this->index(row), roles);
        }
        if (newRows.size() < this->m_rows.size()) {
            this->beginRemoveRows(QModelIndex(), static_cast<int>(newRows.size()), this->rowCount() - 1);
            this->m_rows.resize(newRows.size());
            this->endRemoveRows();
        } else if (newRows.size() > this->m_rows.size()) {
            this->beginInsertRows(QModelIndex(), this->rowCount(), static_cast<int>(newRows.size()) - 1);
            this->m_rows.insert(this->m_rows.end(), newRows.begin() + static_cast<std::ptrdiff_t>(sharedCount),
                                newRows.end());
            this->endInsertRows();
        }
    }
};

}  // namespace shared
