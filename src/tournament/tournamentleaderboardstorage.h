/*
 * Keeps the state of a leaderboard page between the message that fills it and the views that show
 * it. The setters only store and emit nothing, so the writer calls them first and then emits one
 * of the two signals on this object. A view that reads the page when the signal comes thus sees
 * the new values together. The lists are returned as copies, which later updates don't change.
 */
#pragma once

#include "tournament/tournamentleaderboardtypes.h"

#include <QObject>
#include <QPair>
#include <QString>

#include <vector>

namespace marok::tournament {

// One page of the tournament leaderboard. An error leaves the last page as it was.
class TTournamentLeaderboardStorage : public QObject
{
    Q_OBJECT

public:
    enum EError {
        NoError = 0,
        NoWorldsToDisplay = 1,
        NameSearchWithoutResult = 2,
    };

    // A world's name and the second text the page shows beside it.
    using TWorld = QPair<QString, QString>;

    explicit TTournamentLeaderboardStorage(QObject* pParent = nullptr);
    ~TTournamentLeaderboardStorage() override;

    std::vector<TWorld> getWorlds() const { return m_worlds; }
    QString getSelectedWorld() const { return m_selectedWorld; }
    // Seconds.
    quint32 getRefreshInterval() const { return m_refreshInterval; }
    quint32 getCurrentPage() const { return m_currentPage; }
    quint32 getTotalPages() const { return m_totalPages; }
    std::vector<TTournamentLeaderboardEntry> getEntries() const { return m_entries; }
    qint32 getSelectedIndex() const { return m_selectedIndex; }
    // One of the EError values. It stays until the next setError, so NoError has to be stored
    // again when a good page follows an error.
    qint32 getError() const { return m_error; }

    void setWorlds(std::vector<TWorld> worlds) { m_worlds = std::move(worlds); }
    void setSelectedWorld(const QString& world) { m_selectedWorld = world; }
    void setRefreshInterval(quint32 seconds) { m_refreshInterval = seconds; }
    void setCurrentPage(quint32 page) { m_currentPage = page; }
    void setTotalPages(quint32 pages) { m_totalPages = pages; }
    void setEntries(std::vector<TTournamentLeaderboardEntry> entries) { m_entries = std::move(entries); }
    void setSelectedIndex(qint32 index) { m_selectedIndex = index; }
    void setError(qint32 error) { m_error = error; }

Q_SIGNALS:
    // Signals are public in Qt, which lets the message handler emit these on the storage.
    void tournamentLeaderboardUpdated();
    void tournamentLeaderboardError();

private:
    std::vector<TWorld> m_worlds;
    QString m_selectedWorld;
    quint32 m_refreshInterval = 0;
    quint32 m_currentPage = 0;
    quint32 m_totalPages = 0;
    std::vector<TTournamentLeaderboardEntry> m_entries;
    qint32 m_selectedIndex = 0;
    qint32 m_error = NoError;
};

}  // namespace marok::tournament
