/*
 * Stores the latest values and emits one common signal after each setter, so a receiver reads the
 * getters to learn what is new.
 */
#include "creatures/unjustifiedpointsstorage.h"

namespace marok::creatures {

TUnjustifiedPointsStorage::TUnjustifiedPointsStorage(QObject* pParent)
    : QObject(pParent)
{
}

TUnjustifiedPointsStorage::~TUnjustifiedPointsStorage() = default;

void TUnjustifiedPointsStorage::setUnjustifiedPoints(quint8 dayProgress, quint8 dayKillsToNextSkull,
                                                     quint8 weekProgress, quint8 weekKillsToNextSkull,
                                                     quint8 monthProgress, quint8 monthKillsToNextSkull,
                                                     quint8 skullDuration)
{
    // All seven values are assigned before the signal, so a directly connected receiver never sees
    // a new day beside an old month.
    m_day = {dayProgress, dayKillsToNextSkull};
    m_week = {weekProgress, weekKillsToNextSkull};
    m_month = {monthProgress, monthKillsToNextSkull};
    m_skullDuration = skullDuration;
    Q_EMIT unjustifiedPointsDataChanged();
}

void TUnjustifiedPointsStorage::setOpenPvpSituations(quint8 openPvpSituations)
{
    // Leaves the kill periods and the skull duration as they were.
    m_openPvpSituations = openPvpSituations;
    Q_EMIT unjustifiedPointsDataChanged();
}

}  // namespace marok::creatures
