/*
 * Turns the tracked bosses into rows for a view, and filters and sorts them. The model answers
 * each role from an entry and a stored session time; the proxy owns that model and compares rows
 * through the same roles the view reads. Cooldown ends are in seconds while the stored time is in
 * milliseconds, so the comparisons convert one or the other.
 */
#include "gamewindow/trackers/bosstrackermodel.h"

#include "appearances/outfitqmlmodel.h"
#include "shared/text/durationtext.h"

#include <tuple>

namespace marok::gamewindow {

QHash<int, QByteArray> TBossTrackerModel::roleNames() const
{
    return {
        {NAME_ROLE, "name"},
        {BOSS_RACE_ID_ROLE, "bossRaceId"},
        {OUTFIT_ROLE, "outfit"},
        {HAS_COOLDOWN_ROLE, "hasCooldown"},
        {COOLDOWN_END_STRING_ROLE, "cooldownEndString"},
        {COOLDOWN_END_ROLE, "cooldownEnd"},
    };
}

QVariant TBossTrackerModel::entryData(const bossbestiary::TBossTrackingEntry& entry, int role) const
{
    switch (role) {
    case NAME_ROLE:
        return entry.getName();
    case BOSS_RACE_ID_ROLE:
        return static_cast<int>(entry.getRaceId());
    case OUTFIT_ROLE:
        return QVariant::fromValue(static_cast<QObject*>(entry.getOutfit()));
    case HAS_COOLDOWN_ROLE:
        // The end second itself counts as over: with an end of 100, the cooldown holds at second
        // 99 and is gone at 100.
        return currentSecond() < static_cast<qint64>(entry.getCooldownEnd());
    case COOLDOWN_END_STRING_ROLE:
        return uihelpers::durationShortText(static_cast<qint64>(entry.getCooldownEnd()) - currentSecond());
    case COOLDOWN_END_ROLE:
        return static_cast<uint>(entry.getCooldownEnd());
    default:
        return {};
    }
}

void TBossTrackerModel::updateWithTimestamp(qint64 nowMilliseconds)
{
    if (nowMilliseconds / 1000 <= currentSecond())
        return;
    // The loop needs the old time. With an end of 100 and a step from 99500 to 100200, 100000 >
    // 99500 still reports the row, which now reads as free; the next step skips it.
    const qint64 previousTimestamp = std::exchange(m_currentTimestamp, nowMilliseconds);
    const QVector<int> roles{COOLDOWN_END_STRING_ROLE, HAS_COOLDOWN_ROLE};
    const auto& rows = entries();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // A cooldown that ended since the last update gets one last change, to "no cooldown".
        if (static_cast<qint64>(rows[row].getCooldownEnd()) * 1000 > previousTimestamp)
            emitRowChanged(static_cast<int>(row), roles);
    }
}

TBossTrackerSortProxyModel::TBossTrackerSortProxyModel()
{
    setSourceModel(&m_model);
    // Without this call the proxy would keep the source order and not use lessThan.
    sort(0, Qt::AscendingOrder);
}

void TBossTrackerSortProxyModel::setSortKey(int sortKey)
{
    if (sortKey == m_sortKey)
        return;
    m_sortKey = sortKey;
    invalidate();
}

void TBossTrackerSortProxyModel::setFilterText(const QString& filterText)
{
    if (filterText == m_filterText)
        return;
    m_filterText = filterText;
    invalidate();
}

bool TBossTrackerSortProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (m_filterText.isEmpty())
        return true;
    const QModelIndex index = m_model.index(sourceRow, 0, sourceParent);
    if (!index.isValid())
        return false;
    return index.data(TBossTrackerModel::NAME_ROLE).toString().indexOf(m_filterText, 0, Qt::CaseInsensitive) >= 0;
}

bool TBossTrackerSortProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    using M = TBossTrackerModel;
    const QString leftName = left.data(M::NAME_ROLE).toString().toLower();
    const QString rightName = right.data(M::NAME_ROLE).toString().toLower();
    if (m_sortKey != SORT_BY_REMAINING_COOLDOWN)
        return leftName < rightName;
    const bool leftHasCooldown = left.data(M::HAS_COOLDOWN_ROLE).toBool();
    const bool rightHasCooldown = right.data(M::HAS_COOLDOWN_ROLE).toBool();
    // A finished cooldown counts as end 0, so among free bosses only the name decides. A free "b"
    // gives (false, 0, b) and sorts before (true, 100, a), because false is less than true.
    const quint64 leftEnd = leftHasCooldown ? left.data(M::COOLDOWN_END_ROLE).toULongLong() : 0;
    const quint64 rightEnd = rightHasCooldown ? right.data(M::COOLDOWN_END_ROLE).toULongLong() : 0;
    return std::tie(leftHasCooldown, leftEnd, leftName) < std::tie(rightHasCooldown, rightEnd, rightName);
}

}  // namespace marok::gamewindow
