/*
 * Starts the widget's storage without rows; they come in later through the setter.
 */
#include "tournament/tournamentleaderboardwidgetstorage.h"

namespace marok::tournament {

TTournamentLeaderboardWidgetStorage::TTournamentLeaderboardWidgetStorage(QObject* pParent)
    : QObject(pParent)
{
}

TTournamentLeaderboardWidgetStorage::~TTournamentLeaderboardWidgetStorage() = default;

}  // namespace marok::tournament
