#pragma once

#include "shared/models/vectorrowslistmodel.h"

#include <QAbstractListModel>
#include <QVector>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace shared {

// The identifier a row gives itself with `identifier()`.
struct TRowIdentifier
{
    template <typename TRow>
    auto operator()(const TRow& row) const -> decltype(row.identifier())
    {
        return row.identifier();
    }
};

// How the model orders the identifiers it keeps its rows by, and tells two of them equal.
using TPartialUpdateVectorAbstractListModelIdentifierLess = std::less<>;
using TPartialUpdateVectorAbstractListModelIdentifierEqual = std::equal_to<>;

// A list model over a vector of rows that keeps the views' state when the rows are replaced:
// setEntries merges the new vector into the rows by each row's identifier. Rows whose identifier
// is gone are removed, new identifiers are inserted where the new vector has them, and rows that
// stay but differ are reported as changed. The order of the new vector is kept.
//
// TIdentifierOf maps a row to its identifier (TIdentifierOf()(row)); identifiers are compared
// with TIdentifierLess for ordering and TIdentifierEqual for equality. A row is compared to its
// new value with operator==.
template <typename TRow, typename TIdentifierOf = TRowIdentifier,
          typename TIdentifierLess = TPartialUpdateVectorAbstractListModelIdentifierLess,
          typename TIdentifierEqual = TPartialUpdateVectorAbstractListModelIdentifierEqual>
class TPartialUpdateVectorAbstractListModel : public TVectorRowsListModel<TRow>
{
    using TBase = TVectorRowsListModel<TRow>;

public:
    using TBase::TBase;

    void setEntries(const std::vector<TRow>& newRows)
    {
        mergeEntries(newRows, [](const TRow& row, const TRow& newRow) -> std::optional<QVector<int>> {
            if (row == newRow)
                return std::nullopt;
            return QVector<int>();
        });
    }

    // As setEntries, but a row that stays is reported only with the roles
    // `changedRoles(oldRow, newRow)` names (none: unchanged), so that a view re-reads only the
    // values that changed. A sorting proxy must sort by one of the roles named.
    template <typename TChangedRoles>
    void setEntries(const std::vector<TRow>& newRows, TChangedRoles changedRoles)
    {
        mergeEntries(newRows, [&changedRoles](const TRow& row, const TRow& newRow) -> std::optional<QVector<int>> {
            QVector<int> roles = changedRoles(row, newRow);
            if (roles.isEmpty())
                return std::nullopt;
            return roles;
        });
    }

protected:
    // For models that refresh some roles of their rows themselves.
    void emitRowChanged(int row, const QVector<int>& roles)
    {
        Q_EMIT this->dataChanged(this->index(row), this->index(row), roles);
    }

private:
    using TIdentifier = std::decay_t<decltype(TIdentifierOf()(std::declval<const TRow&>()))>;

    // `report(oldRow, newRow)` gives the roles of a changed row that stays (empty: all of them),
    // or nothing when it did not change.
    template <typename TReport>
    void mergeEntries(const std::vector<TRow>& newRows, TReport report)
    {
        // Most refreshes keep every row where it is and change a few values: no identifier has to
        // be looked up then.
        if (!sameIdentifiersAs(newRows))
            removeRowsMissingFrom(newRows);
        // Now every remaining row is in the new vector, in the new vector's relative order, so a
        // walk over the new vector inserts the missing rows in place and compares the rest.
        std::size_t position = 0;
        for (const TRow& newRow : newRows) {
            const bool matches = position < this->m_rows.size()
                && TIdentifierEqual()(TIdentifierOf()(this->m_rows[position]), TIdentifierOf()(newRow));
            const int row = static_cast<int>(position);
            if (!matches) {
                this->beginInsertRows(QModelIndex(), row, row);
                this->m_rows.insert(this->m_rows.begin() + static_cast<std::ptrdiff_t>(position), newRow);
                this->endInsertRows();
            } else if (const std::optional<QVector<int>> roles = report(this->m_rows[position], newRow)) {
                this->m_rows[position] = newRow;
                Q_EMIT this->dataChanged(this->index(row), this->index(row), *roles);
            }
            ++position;
        }
    }

    bool sameIdentifiersAs(const std::vector<TRow>& newRows) const
    {
        return std::equal(this->m_rows.begin(), this->m_rows.end(), newRows.begin(), newRows.end(),
                          [](const TRow& row, const TRow& newRow) {
                              return TIdentifierEqual()(TIdentifierOf()(row), TIdentifierOf()(newRow));
                          });
    }

    // Removes every row whose identifier the new vector lacks, and every row that would break the
    // new vector's order (it is inserted again at its new place); the last rows go first, so the
    // indexes of the rows before them stay valid.
    void removeRowsMissingFrom(const std::vector<TRow>& newRows)
    {
        std::map<TIdentifier, std::size_t, TIdentifierLess> newPositions;
        for (std::size_t i = 0; i < newRows.size(); ++i)
            newPositions.emplace(TIdentifierOf()(newRows[i]), i);

        std::vector<bool> keep(this->m_rows.size(), false);
        std::vector<bool> seen(newRows.size(), false);
        std::size_t lastKeptPosition = 0;
        bool anyKept = false;
        for (std::size_t i = 0; i < this->m_rows.size(); ++i) {
            const auto found = newPositions.find(TIdentifierOf()(this->m_rows[i]));
            if (found == newPositions.end() || seen[found->second])
                continue;
            if (anyKept && found->second < lastKeptPosition)
                continue;
            keep[i] = true;
            seen[found->second] = true;
            lastKeptPosition = found->second;
            anyKept = true;
        }
        for (std::size_t i = this->m_rows.size(); i-- > 0;) {
            if (keep[i])
                continue;
            const int row = static_cast<int>(i);
            this->beginRemoveRows(QModelIndex(), row, row);
            this->m_rows.erase(this->m_rows.begin() + static_cast<std::ptrdiff_t>(i));
            this->endRemoveRows();
        }
    }
};

}  // namespace shared
