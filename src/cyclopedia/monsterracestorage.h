#pragma once

#include "cyclopedia/monsterrace.h"

#include <QObject>
#include <QString>

#include <map>
#include <memory>
#include <vector>

namespace marok::cyclopedia {

// The bestiary as the server reported it: the classification summary, the races of the last
// classification or search with the details received for them, and the fully researched races.
// The cyclopedia handler writes it; the cyclopedia's tabs read it and follow its signals.
class TMonsterRaceStorage : public QObject
{
    Q_OBJECT

public:
    explicit TMonsterRaceStorage(QObject* pParent = nullptr);
    ~TMonsterRaceStorage() override;

    // Announced only when a count or a name differs.
    virtual void setClassificationSummary(std::vector<TMonsterClassification> summary);
    // Replaces the race list and announces it, also when it is the same.
    virtual void setClassificationRaces(const TMonsterClassificationID& classification,
                                        std::vector<TMonsterRace> races);
    // Replaces the first listed race of its id, or appends it.
    virtual void putRaceDetails(TMonsterRace race);
    // Each race replaces a stored one of its id; one signal for the whole call, also for none.
    virtual void putFullyUnlockedRaces(std::vector<TMonsterRace> races);
    // Empties the race list and the fully researched races without a signal; the summary stays.
    // The cyclopedia calls it when it closes.
    virtual void clearRaceData();

    const std::vector<TMonsterClassification>& getClassificationSummary() const { return m_classificationSummary; }
    const TMonsterClassificationID& getCurrentClassification() const { return m_currentClassification; }
    const std::vector<TMonsterRace>& getRaces() const { return m_races; }
    const std::map<TMonsterRaceID, TMonsterRace>& getFullyUnlockedRaces() const { return m_fullyUnlockedRaces; }
    // Null for a listed race id that is not stored.
    const TMonsterRace* findFullyUnlockedRace(TMonsterRaceID raceId) const;
    // The look of a fully researched race; empty when the race is not stored or has none.
    std::shared_ptr<marok::appearances::TOutfitAppearanceInstance> getRaceAppearanceInstance(
        TMonsterRaceID raceId) const;

Q_SIGNALS:
    void monsterClassificationSummaryChanged();
    void monsterClassificationMonstersChanged(
        const marok::cyclopedia::TMonsterClassificationID& MonsterClassificationID);
    void monsterRaceDetailsChanged(const marok::cyclopedia::TMonsterRace& ChangedRace);
    void fullyUnlockedMonsterRaceInformationChanged();

private:
    std::vector<TMonsterClassification> m_classificationSummary;
    TMonsterClassificationID m_currentClassification;
    std::vector<TMonsterRace> m_races;
    std::map<TMonsterRaceID, TMonsterRace> m_fullyUnlockedRaces;
};

}  // namespace marok::cyclopedia
