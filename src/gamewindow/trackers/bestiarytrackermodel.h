#pragma once

#include "cyclopedia/bestiarytrackerentry.h"
#include "shared/models/partialupdatevectorabstractlistmodel.h"

#include <QSortFilterProxyModel>

#include <functional>

namespace marok::gamewindow {

namespace bestiarytracker {
struct TRaceIdOf
{
    quint16 operator()(const cyclopedia::TBestiaryTrackerEntry& entry) const { return entry.raceID; }
};
}  // namespace bestiarytracker

// The tracked races, one row each, kept by race id.
class TBestiaryTrackerModel
    : public ::shared::TPartialUpdateVectorAbstractListModel<
          cyclopedia::TBestiaryTrackerEntry, bestiarytracker::TRaceIdOf, std::less<quint16>, std::equal_to<quint16>>
{
public:
    enum ERole {
        RACE_ID_ROLE = Qt::UserRole + 1,
        NAME_ROLE,
        CURRENT_KILLS_ROLE,
        KILLS_FOR_DETAILS1_ROLE,
        KILLS_FOR_DETAILS2_ROLE,
        KILLS_FOR_DETAILS3_ROLE,
        // The share of the full unlock, a fraction that may pass 1.
        COMPLETION_PERCENT_ROLE,
        REMAINING_KILLS_ROLE,
        IS_FULLY_UNLOCKED_ROLE,
    };

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant entryData(const cyclopedia::TBestiaryTrackerEntry& entry, int role) const override;
};

// Sorts the races by name, completion or remaining kills, either way; equal values stay in
// ascending name order, letter case aside.
class TBestiaryTrackerSortProxyModel : public QSortFilterProxyModel
{
public:
    enum ESortKey {
        SORT_BY_NAME = 0,
        SORT_BY_COMPLETION = 1,
        SORT_BY_REMAINING_KILLS = 2,
    };
    enum ESortOrder {
        ASCENDING = 0,
        DESCENDING = 1,
    };

    TBestiaryTrackerSortProxyModel();

    TBestiaryTrackerModel& trackerModel() { return m_model; }
    int sortKey() const { return m_sortKey; }
    int sortOrder() const { return m_sortOrder; }
    // Each re-sorts once when the value changes.
    void setSortKey(int sortKey);
    void setSortOrder(int sortOrder);

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    TBestiaryTrackerModel m_model;
    int m_sortKey = SORT_BY_NAME;
    int m_sortOrder = ASCENDING;
};

}  // namespace marok::gamewindow
