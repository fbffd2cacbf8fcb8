#pragma once

#include <QString>
#include <QtGlobal>

namespace marok::cyclopedia {

// One race of the bestiary tracker with its kills towards the three unlock stages; the third
// stage is the full unlock.
struct TBestiaryTrackerEntry
{
    quint16 raceId = 0;
    QString name;
    quint32 currentKills = 0;
    quint16 killsForDetails1 = 0;
    quint16 killsForDetails2 = 0;
    quint16 killsForDetails3 = 0;
    bool fullyUnlocked = false;

    bool operator==(const TBestiaryTrackerEntry& other) const
    {
        return raceId == other.raceId && name == other.name && currentKills == other.currentKills
            && killsForDetails1 == other.killsForDetails1 && killsForDetails2 == other.killsForDetails2
            && killsForDetails3 == other.killsForDetails3 && fullyUnlocked == other.fullyUnlocked;
    }
    bool operator!=(const TBestiaryTrackerEntry& other) const { return !(*this == other); }
};

}  // namespace marok::cyclopedia
