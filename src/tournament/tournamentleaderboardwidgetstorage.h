/*
 * Keeps the widget's rows apart from those of the full page, so an update of one doesn't replace
 * the other. Storing rows emits nothing; the writer emits tournamentLeaderboardWidgetUpdated after
 * setEntries.
 */
#pragma once

#include "tournament/tournamentleaderboardtypes.h"

#include <QObject>

#include <vector>

namespace marok::tournament {

// The leaderboard lines around the player, for the sidebar widget.
class TTournamentLeaderboardWidgetStorage : public QObject
{
    Q_OBJECT

public:
    explicit TTournamentLeaderboardWidgetStorage(QObject* pParent = nullptr);
    ~TTournamentLeaderboardWidgetStorage() override;

    std::vector<TTournamentLeaderboardEntry> getEntries() const { return m_entries; }
    void setEntries(std::vector<TTournamentLeaderboardEntry> entries) { m_entries = std::move(entries); }

Q_SIGNALS:
    void tournamentLeaderboardWidgetUpdated();

private:
    std::vector<TTournamentLeaderboardEntry> m_entries;
};

}  // namespace marok::tournament
