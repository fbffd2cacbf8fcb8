/*
 * Starts the page storage empty, with the default values its members have in the class.
 */
#include "tournament/tournamentleaderboardstorage.h"

namespace marok::tournament {

TTournamentLeaderboardStorage::TTournamentLeaderboardStorage(QObject* pParent)
    : QObject(pParent)
{
}

TTournamentLeaderboardStorage::~TTournamentLeaderboardStorage() = default;

}  // namespace marok::tournament
