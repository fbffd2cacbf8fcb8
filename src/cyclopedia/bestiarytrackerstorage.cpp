/*
 * Puts the new list in place before either signal is emitted, so a directly connected slot that
 * reads it back sees the new entries.
 */
#include "cyclopedia/bestiarytrackerstorage.h"

namespace marok::cyclopedia {

TBestiaryTrackerStorage::TBestiaryTrackerStorage(QObject* pParent)
    : QObject(pParent)
{
}

TBestiaryTrackerStorage::~TBestiaryTrackerStorage() = default;

void TBestiaryTrackerStorage::setTrackedMonsters(std::vector<TBestiaryTrackerEntry> trackedMonsters)
{
    m_trackedMonsters = std::move(trackedMonsters);
    Q_EMIT trackedMonstersChanged();
    Q_EMIT canTrackMoreMonstersChanged();
}

}  // namespace marok::cyclopedia
