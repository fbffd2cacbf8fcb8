/*
 * Turns tracked races into roles for QML and sorts them through a proxy that owns its source
 * model. Completion and remaining kills are calculated on each read, and the comparison uses the
 * same roles as the view. The proxy itself always sorts ascending; the chosen direction is applied
 * inside lessThan(), which lets equal values keep ascending names either way.
 */
#include "gamewindow/trackers/bestiarytrackermodel.h"

#include <algorithm>
#include <tuple>

namespace marok::gamewindow {

QHash<int, QByteArray> TBestiaryTrackerModel::roleNames() const
{
    return {
        {RACE_ID_ROLE, "raceID"},
        {NAME_ROLE, "name"},
        {CURRENT_KILLS_ROLE, "currentKills"},
        {KILLS_FOR_DETAILS1_ROLE, "killsForDetails1"},
        {KILLS_FOR_DETAILS2_ROLE, "killsForDetails2"},
        {KILLS_FOR_DETAILS3_ROLE, "killsForDetails3"},
        {COMPLETION_PERCENT_ROLE, "completionPercent"},
        {REMAINING_KILLS_ROLE, "remainingKills"},
        {IS_FULLY_UNLOCKED_ROLE, "isFullyUnlocked"},
    };
}

QVariant TBestiaryTrackerModel::entryData(const cyclopedia::TBestiaryTrackerEntry& entry, int role) const
{
    switch (role) {
    case RACE_ID_ROLE:
        return static_cast<int>(entry.raceID);
    case NAME_ROLE:
        return entry.name;
    case CURRENT_KILLS_ROLE:
        return static_cast<uint>(entry.currentKills);
    case KILLS_FOR_DETAILS1_ROLE:
        return static_cast<int>(entry.killsForDetails1);
    case KILLS_FOR_DETAILS2_ROLE:
        return static_cast<int>(entry.killsForDetails2);
    case KILLS_FOR_DETAILS3_ROLE:
        return static_cast<int>(entry.killsForDetails3);
    case COMPLETION_PERCENT_ROLE:
        // The lower bound of 1 prevents a division by zero. 250 kills of 1000 give 0.25, and 1200
        // of 1000 give 1.2.
        return static_cast<float>(entry.currentKills) / std::max(static_cast<float>(entry.killsForDetails3), 1.0f);
    case REMAINING_KILLS_ROLE:
        // Subtracted as signed 64-bit values, so that kills beyond the threshold give a negative
        // number instead of wrapping: 1000 - 1200 is -200, which becomes 0.
        return static_cast<int>(
            std::max(static_cast<qint64>(entry.killsForDetails3) - static_cast<qint64>(entry.currentKills), qint64{0}));
    case IS_FULLY_UNLOCKED_ROLE:
        return entry.isFullyUnlocked;
    default:
        return {};
    }
}

TBestiaryTrackerSortProxyModel::TBestiaryTrackerSortProxyModel()
{
    setSourceModel(&m_model);
    // Until a sort column is set, the proxy keeps the source order and does not use lessThan().
    sort(0, Qt::AscendingOrder);
}

void TBestiaryTrackerSortProxyModel::setSortKey(int sortKey)
{
    if (sortKey == m_sortKey)
        return;
    m_sortKey = sortKey;
    // The proxy cannot tell that lessThan() depends on this member, so it has to be told to sort
    // again.
    invalidate();
}

void TBestiaryTrackerSortProxyModel::setSortOrder(int sortOrder)
{
    if (sortOrder == m_sortOrder)
        return;
    m_sortOrder = sortOrder;
    invalidate();
}

namespace {

// (value, name) pairs: the value runs the chosen way, equal values stay in ascending name order.
template <typename TValue>
bool valueThenNameLess(TValue leftValue, const QString& leftName, TValue rightValue, const QString& rightName,
                       bool descending)
{
    // Only the values change sides. For (0.5, ant) and (0.5, bat) the values tie and ant comes
    // first, as it does in ascending order.
    if (descending)
        return std::tie(rightValue, leftName) < std::tie(leftValue, rightName);
    return std::tie(leftValue, leftName) < std::tie(rightValue, rightName);
}

}  // namespace

bool TBestiaryTrackerSortProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    using M = TBestiaryTrackerModel;
    const QString leftName = left.data(M::NAME_ROLE).toString().toLower();
    const QString rightName = right.data(M::NAME_ROLE).toString().toLower();
    const bool descending = m_sortOrder == DESCENDING;
    switch (m_sortKey) {
    case SORT_BY_COMPLETION:
        return valueThenNameLess(left.data(M::COMPLETION_PERCENT_ROLE).toFloat(), leftName,
                                 right.data(M::COMPLETION_PERCENT_ROLE).toFloat(), rightName, descending);
    case SORT_BY_REMAINING_KILLS:
        return valueThenNameLess(left.data(M::REMAINING_KILLS_ROLE).toInt(), leftName,
                                 right.data(M::REMAINING_KILLS_ROLE).toInt(), rightName, descending);
    // Sorts by name, and does so for an unknown key from the options as well.
    default:
        return descending ? rightName < leftName : leftName < rightName;
    }
}

}  // namespace marok::gamewindow
