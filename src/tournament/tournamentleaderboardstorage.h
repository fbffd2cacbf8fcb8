#pragma once

#include <QObject>

#include <memory>

namespace marok::tournament {

// One page of the tournament leaderboard.
class TTournamentLeaderboardStorage : public QObject
{
    Q_OBJECT

public:
    explicit TTournamentLeaderboardStorage(QObject* pParent = nullptr);
    ~TTournamentLeaderboardStorage() override;
};

}  // namespace marok::tournament
