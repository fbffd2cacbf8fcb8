#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

#include <array>
#include <map>
#include <memory>
#include <vector>

namespace marok::appearances {
class TAppearanceInstance;
}

namespace marok::cyclopedia {

using TMonsterRaceID = quint16;

// One bestiary race as the server reported it.
struct TMonsterRace
{
    TMonsterRaceID raceId = 0;
    // The name sent with the race details; empty otherwise.
    QString serverName;
    QString name;
    int unlockState = 0;
    quint32 totalKills = 0;
    // The kill counts at which the three detail grades unlock.
    std::array<quint16, 3> killsForDetails{};
    // The creature's look; empty when the static monster tables do not know the race.
    std::shared_ptr<marok::appearances::TAppearanceInstance> pAppearance;
};

// A race id with the race's shared details.
struct TMonsterRaceInformation
{
    TMonsterRaceID raceId = 0;
    std::shared_ptr<TMonsterRace> pDetails;
};

// The bestiary's monster races and the player's progress with them.
class TMonsterRaceStorage : public QObject
{
    Q_OBJECT

public:
    explicit TMonsterRaceStorage(QObject* pParent = nullptr);
    ~TMonsterRaceStorage() override;

    // Each record replaces a stored one of its race id; one signal for the whole call, also
    // for an empty list.
    virtual void setFullyUnlockedRaces(const std::vector<TMonsterRaceInformation>& races);
    // Null for a race id that is not stored.
    virtual std::shared_ptr<TMonsterRace> getRaceDetails(TMonsterRaceID raceId) const;
    // Empties the race map and the race list; the cyclopedia dialog calls it when it closes.
    virtual void clearRaceDetails();

    const std::vector<TMonsterRaceInformation>& getRaces() const { return m_races; }

Q_SIGNALS:
    void fullyUnlockedMonsterRaceInformationChanged();

private:
    std::vector<TMonsterRaceInformation> m_races;
    std::map<TMonsterRaceID, TMonsterRaceInformation> m_fullyUnlockedRaces;
};

}  // namespace marok::cyclopedia
