#pragma once

#include <QString>
#include <QtGlobal>

namespace marok::cyclopedia {

// One race of the bestiary tracker with its kills towards the three unlock stages; the third
// stage is the full unlock. The members are named as the tracker widget's roles.
struct TBestiaryTrackerEntry
{
    quint16 raceID = 0;
    QString name;
    quint32 currentKills = 0;
    quint16 killsForDetails1 = 0;
    quint16 killsForDetails2 = 0;
    quint16 killsForDetails3 = 0;
    bool isFullyUnlocked = false;

    bool operator==(const TBestiaryTrackerEntry& other) const
    {
        return raceID == other.raceID && name == other.name && currentKills == other.currentKills
            && killsForDetails1 == other.killsForDetails1 && killsForDetails2 == other.killsForDetails2
            && killsForDetails3 == other.killsForDetails3 && isFullyUnlocked == other.isFullyUnlocked;
    }
    bool operator!=(const TBestiaryTrackerEntry& other) const { return !(*this == other); }
};

}  // namespace marok::cyclopedia
