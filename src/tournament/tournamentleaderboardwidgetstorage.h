#pragma once

#include <QObject>

#include <memory>

namespace marok::tournament {

// The leaderboard lines around the player, for the sidebar widget.
class TTournamentLeaderboardWidgetStorage : public QObject
{
    Q_OBJECT

public:
    explicit TTournamentLeaderboardWidgetStorage(QObject* pParent = nullptr);
    ~TTournamentLeaderboardWidgetStorage() override;
};

}  // namespace marok::tournament
