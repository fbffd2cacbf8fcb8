#pragma once

#include "tournament/tournamentleaderboardtypes.h"

#include <QObject>

#include <vector>

namespace marok::tournament {

class TTournamentLeaderboardEntriesModel;

// One update of the leaderboard for a view: its own copy of the rows in a model.
class TTournamentLeaderboardData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* leaderboardEntryModel READ leaderboardEntryModel CONSTANT)

public:
    explicit TTournamentLeaderboardData(std::vector<TTournamentLeaderboardEntry> entries, QObject* pParent = nullptr);
    ~TTournamentLeaderboardData() override;

    QObject* leaderboardEntryModel() const;
    TTournamentLeaderboardEntriesModel* getModel() const { return m_pModel; }

private:
    TTournamentLeaderboardEntriesModel* m_pModel;
};

}  // namespace marok::tournament
