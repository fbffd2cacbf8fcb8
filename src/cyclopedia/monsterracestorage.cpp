#include "cyclopedia/monsterracestorage.h"

namespace marok::cyclopedia {

TMonsterRaceStorage::TMonsterRaceStorage(QObject* pParent)
    : QObject(pParent)
{
}

TMonsterRaceStorage::~TMonsterRaceStorage() = default;

void TMonsterRaceStorage::setFullyUnlockedRaces(const std::vector<TMonsterRaceInformation>& races)
{
    for (const TMonsterRaceInformation& race : races) {
        m_fullyUnlockedRaces.erase(race.raceId);
        m_fullyUnlockedRaces.emplace(race.raceId, race);
    }
    Q_EMIT fullyUnlockedMonsterRaceInformationChanged();
}

std::shared_ptr<TMonsterRace> TMonsterRaceStorage::getRaceDetails(TMonsterRaceID raceId) const
{
    const auto found = m_fullyUnlockedRaces.find(raceId);
    return found == m_fullyUnlockedRaces.end() ? nullptr : found->second.pDetails;
}

void TMonsterRaceStorage::clearRaceDetails()
{
    m_fullyUnlockedRaces.clear();
    m_races.clear();
}

}  // namespace marok::cyclopedia
