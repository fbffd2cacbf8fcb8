#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>

#include <set>

namespace marok::tournament {

// What a tournament ticket can be configured with: the regions, vocations and starting
// locations to choose from, and the choice made so far (empty and 0 while there is none).
struct TTournamentInfoTicketConfigurationData
{
    std::set<QString> regionsForRegularTickets;
    std::set<QString> regionsForRestrictedTickets;
    std::set<quint8> vocations;
    std::set<QString> startingLocations;
    QString currentRegion;
    quint8 currentVocation = 0;
    QString currentStartingLocation;

    bool operator==(const TTournamentInfoTicketConfigurationData& other) const
    {
        return regionsForRegularTickets == other.regionsForRegularTickets
            && regionsForRestrictedTickets == other.regionsForRestrictedTickets && vocations == other.vocations
            && startingLocations == other.startingLocations && currentRegion == other.currentRegion
            && currentVocation == other.currentVocation && currentStartingLocation == other.currentStartingLocation;
    }
    bool operator!=(const TTournamentInfoTicketConfigurationData& other) const { return !(*this == other); }
};

}  // namespace marok::tournament

Q_DECLARE_METATYPE(marok::tournament::TTournamentInfoTicketConfigurationData)
