/*
 * Holds the bestiary data in three parts and tells receivers about new data once it is in place.
 * The race list and the fully researched races are separate: details put into the one never reach
 * the other. Lookups of a race or its look by id use only the fully researched map.
 */
#include "cyclopedia/monsterracestorage.h"

#include <algorithm>

namespace marok::cyclopedia {

TMonsterRaceStorage::TMonsterRaceStorage(QObject* pParent)
    : QObject(pParent)
{
    qRegisterMetaType<TMonsterRace>();
    // The signals name the alias; queued connections and spies look it up by that name.
    qRegisterMetaType<TMonsterClassificationID>("marok::cyclopedia::TMonsterClassificationID");
}

TMonsterRaceStorage::~TMonsterRaceStorage() = default;

void TMonsterRaceStorage::setClassificationSummary(std::vector<TMonsterClassification> summary)
{
    if (summary == m_classificationSummary)
        return;
    m_classificationSummary = std::move(summary);
    Q_EMIT monsterClassificationSummaryChanged();
}

void TMonsterRaceStorage::setClassificationRaces(const TMonsterClassificationID& classification,
                                                 std::vector<TMonsterRace> races)
{
    m_currentClassification = classification;
    m_races = std::move(races);
    Q_EMIT monsterClassificationMonstersChanged(classification);
}

void TMonsterRaceStorage::putRaceDetails(TMonsterRace race)
{
    auto found = std::find_if(m_races.begin(), m_races.end(),
                              [&race](const TMonsterRace& listed) { return listed.raceId == race.raceId; });
    if (found != m_races.end()) {
        *found = std::move(race);
    } else {
        // Appending can reallocate the list and invalidate the iterator, so it is taken again from
        // the end.
        m_races.push_back(std::move(race));
        found = std::prev(m_races.end());
    }
    // A copy: a receiver may ask the storage for something that changes the list.
    const TMonsterRace stored = *found;
    Q_EMIT monsterRaceDetailsChanged(stored);
}

void TMonsterRaceStorage::putFullyUnlockedRaces(std::vector<TMonsterRace> races)
{
    for (TMonsterRace& race : races) {
        // emplace leaves an existing entry untouched, so the old one goes first; with an id twice
        // in one call the later race stays. Races not named in the call are kept.
        m_fullyUnlockedRaces.erase(race.raceId);
        m_fullyUnlockedRaces.emplace(race.raceId, std::move(race));
    }
    Q_EMIT fullyUnlockedMonsterRaceInformationChanged();
}

void TMonsterRaceStorage::clearRaceData()
{
    m_currentClassification.clear();
    m_races.clear();
    m_fullyUnlockedRaces.clear();
}

// The pointer refers into the map: it holds while other ids are added, but not once this id is put
// again or the data is cleared.
const TMonsterRace* TMonsterRaceStorage::findFullyUnlockedRace(TMonsterRaceID raceId) const
{
    const auto found = m_fullyUnlockedRaces.find(raceId);
    return found == m_fullyUnlockedRaces.end() ? nullptr : &found->second;
}

std::shared_ptr<marok::appearances::TOutfitAppearanceInstance> TMonsterRaceStorage::getRaceAppearanceInstance(
    TMonsterRaceID raceId) const
{
    const TMonsterRace* pRace = findFullyUnlockedRace(raceId);
    return pRace ? pRace->getAppearance() : nullptr;
}

}  // namespace marok::cyclopedia
