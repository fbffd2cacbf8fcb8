#pragma once

#include "bossbestiary/bosstrackingentry.h"
#include "shared/models/partialupdatevectorabstractlistmodel.h"

#include <QSortFilterProxyModel>

#include <functional>

namespace marok::gamewindow {

namespace bosstracker {
// Rows are kept by the race id's decimal text.
struct TRaceIdTextOf
{
    QString operator()(const bossbestiary::TBossTrackingEntry& entry) const
    {
        return QString::number(entry.getRaceId());
    }
};
}  // namespace bosstracker

// The unlocked bosses, one row each, with their cooldowns counted against the session time.
class TBossTrackerModel
    : public ::shared::TPartialUpdateVectorAbstractListModel<
          bossbestiary::TBossTrackingEntry, bosstracker::TRaceIdTextOf, std::less<QString>, std::equal_to<QString>>
{
public:
    enum ERole {
        NAME_ROLE = Qt::UserRole + 1,
        BOSS_RACE_ID_ROLE,
        OUTFIT_ROLE,
        HAS_COOLDOWN_ROLE,
        COOLDOWN_END_STRING_ROLE,
        COOLDOWN_END_ROLE,
    };

    QHash<int, QByteArray> roleNames() const override;

    // Takes a time of a later second and refreshes the cooldown of every row whose cooldown had
    // not ended at the time before; an earlier time or one of the same second changes nothing.
    void updateWithTimestamp(qint64 nowMilliseconds);
    qint64 currentTimestamp() const { return m_currentTimestamp; }

protected:
    QVariant entryData(const bossbestiary::TBossTrackingEntry& entry, int role) const override;

private:
    qint64 currentSecond() const { return m_currentTimestamp / 1000; }

    qint64 m_currentTimestamp = 0;
};

// Narrows the bosses to those whose name holds the filter text, letter case aside, and sorts
// them: by remaining cooldown (bosses without one first, by name, then the soonest end) or by
// name.
class TBossTrackerSortProxyModel : public QSortFilterProxyModel
{
public:
    enum ESortKey {
        SORT_BY_REMAINING_COOLDOWN = 0,
        SORT_BY_NAME = 1,
    };

    TBossTrackerSortProxyModel();

    TBossTrackerModel& trackerModel() { return m_model; }
    int sortKey() const { return m_sortKey; }
    void setSortKey(int sortKey);
    const QString& filterText() const { return m_filterText; }
    void setFilterText(const QString& filterText);
    void updateWithTimestamp(qint64 nowMilliseconds) { m_model.updateWithTimestamp(nowMilliseconds); }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    TBossTrackerModel m_model;
    int m_sortKey = SORT_BY_REMAINING_COOLDOWN;
    QString m_filterText;
};

}  // namespace marok::gamewindow
