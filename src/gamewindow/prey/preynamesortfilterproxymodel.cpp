/*
 * Sorts and filters by asking the subclass for each source row's in-use flag and names, so the row
 * numbers used here are source rows, not proxy rows.
 */
#include "gamewindow/prey/preynamesortfilterproxymodel.h"

namespace marok::gamewindow {

TPreyNameSortFilterProxyModel::TPreyNameSortFilterProxyModel(QObject* pParent)
    : QSortFilterProxyModel(pParent)
{
}

TPreyNameSortFilterProxyModel::~TPreyNameSortFilterProxyModel() = default;

void TPreyNameSortFilterProxyModel::setFilterText(const QString& text)
{
    if (text == m_filterText)
        return;
    m_filterText = text;
    invalidateFilter();
}

void TPreyNameSortFilterProxyModel::refresh()
{
    invalidateFilter();
    sort(0, Qt::AscendingOrder);
}

bool TPreyNameSortFilterProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const bool leftInUse = isRowInUse(left.row());
    const bool rightInUse = isRowInUse(right.row());
    // Differing flags settle the order before names count: an in-use "wolf" sorts ahead of an
    // unused "bear".
    if (leftInUse != rightInUse)
        return leftInUse;
    return rowLowerCaseName(left.row()) < rowLowerCaseName(right.row());
}

bool TPreyNameSortFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    static_cast<void>(sourceParent);
    // An empty filter accepts the row without fetching its name.
    return m_filterText.isEmpty() || rowName(sourceRow).contains(m_filterText, Qt::CaseInsensitive);
}

}  // namespace marok::gamewindow
