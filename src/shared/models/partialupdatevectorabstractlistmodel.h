#pragma once

#include <QAbstractListModel>

#include <algorithm>
#include <vector>

namespace shared {

// A list model over a vector of entries that takes a whole new list at a time and tells its
// views only what changed: rows are kept in identifier order, a row whose contents changed
// emits dataChanged, a vanished identifier is removed and a new one inserted at its place.
// TEntry needs `identifier()` (ordered by <) and operator==.
template <typename TEntry>
class TPartialUpdateVectorAbstractListModel : public QAbstractListModel
{
public:
    explicit TPartialUpdateVectorAbstractListModel(QObject* pParent = nullptr)
        : QAbstractListModel(pParent)
    {
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
    }

    const std::vector<TEntry>& entries() const { return m_entries; }

    void setEntries(std::vector<TEntry> newEntries)
    {
        if (newEntries == m_entries)
            return;
        std::stable_sort(newEntries.begin(), newEntries.end(),
                         [](const TEntry& a, const TEntry& b) { return a.identifier() < b.identifier(); });
        if (m_entries.empty()) {
            beginInsertRows(QModelIndex(), 0, static_cast<int>(newEntries.size()) - 1);
            m_entries = std::move(newEntries);
            endInsertRows();
            return;
        }
        if (newEntries.empty()) {
            beginRemoveRows(QModelIndex(), 0, static_cast<int>(m_entries.size()) - 1);
            m_entries.clear();
            endRemoveRows();
            return;
        }
        merge(newEntries);
    }

protected:
    const TEntry* entryAt(const QModelIndex& index) const
    {
        if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
            return nullptr;
        return &m_entries[static_cast<std::size_t>(index.row())];
    }

private:
    void merge(const std::vector<TEntry>& sorted)
    {
        std::size_t row = 0;
        std::size_t next = 0;
        while (row < m_entries.size() || next < sorted.size()) {
            const bool oldLeft = row < m_entries.size();
            const bool newLeft = next < sorted.size();
            if (oldLeft && (!newLeft || m_entries[row].identifier() < sorted[next].identifier())) {
                beginRemoveRows(QModelIndex(), static_cast<int>(row), static_cast<int>(row));
                m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(row));
                endRemoveRows();
            } else if (newLeft && (!oldLeft || sorted[next].identifier() < m_entries[row].identifier())) {
                beginInsertRows(QModelIndex(), static_cast<int>(row), static_cast<int>(row));
                m_entries.insert(m_entries.begin() + static_cast<std::ptrdiff_t>(row), sorted[next]);
                endInsertRows();
                ++row;
                ++next;
            } else {
                if (!(m_entries[row] == sorted[next])) {
                    m_entries[row] = sorted[next];
                    const QModelIndex changed = index(static_cast<int>(row));
                    Q_EMIT dataChanged(changed, changed);
                }
                ++row;
                ++next;
            }
        }
    }

    std::vector<TEntry> m_entries;
};

}  // namespace shared
