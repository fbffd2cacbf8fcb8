/*
 * Moves a set of leaderboard rows into a model created as a child of this object, so that Qt
 * deletes the model together with the object that hands it out.
 */
#include "tournament/tournamentleaderboarddata.h"

#include "tournament/tournamentleaderboardentriesmodel.h"

namespace marok::tournament {

TTournamentLeaderboardData::TTournamentLeaderboardData(std::vector<TTournamentLeaderboardEntry> entries,
                                                       QObject* pParent)
    : QObject(pParent)
    , m_pModel(new TTournamentLeaderboardEntriesModel(this))
{
    m_pModel->setEntries(std::move(entries));
}

TTournamentLeaderboardData::~TTournamentLeaderboardData() = default;

QObject* TTournamentLeaderboardData::leaderboardEntryModel() const
{
    return m_pModel;
}

}  // namespace marok::tournament
