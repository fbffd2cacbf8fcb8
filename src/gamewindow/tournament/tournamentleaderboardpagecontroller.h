#pragma once

#include "game/gamesessiontypes.h"
#include "gamewindow/framework/dialogtabpage.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QStringList>
#include <QTimer>

#include <memory>

namespace marok::tournament {
class TTournamentLeaderboardData;
class TTournamentLeaderboardStorage;
class TTournamentProtocolMessageHandler;
}  // namespace marok::tournament

namespace marok::gamewindow {

class TMessageDialogController;

// The tournament dialog's leaderboard page: one page of 20 ranked characters of one tournament
// world. The player picks the world, pages, jumps to the own place or searches a name; while the
// page shows, it asks again for the same page whenever the server's refresh interval has passed.
class TTournamentLeaderboardPageController : public IDialogTabPage
{
    Q_OBJECT
    Q_PROPERTY(QStringList availableWorlds READ availableWorlds NOTIFY dataChanged)
    Q_PROPERTY(QObject* tournamentLeaderboardData READ tournamentLeaderboardData NOTIFY dataChanged)
    Q_PROPERTY(QString selectedWorld READ selectedWorld NOTIFY dataChanged)
    Q_PROPERTY(int selectedPage READ selectedPage NOTIFY dataChanged)
    Q_PROPERTY(int totalPages READ totalPages NOTIFY dataChanged)
    Q_PROPERTY(int indexOfSelectedWorld READ indexOfSelectedWorld NOTIFY dataChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY dataChanged)
    Q_PROPERTY(int remainingSeconds READ remainingSeconds NOTIFY remainingSecondsChanged)
    Q_PROPERTY(bool showLoadingComponent READ showLoadingComponent NOTIFY showLoadingComponentChanged)
    Q_PROPERTY(bool dataAvailable READ dataAvailable NOTIFY dataAvailableChanged)
    Q_PROPERTY(bool showOwnRankEnabled READ showOwnRankEnabled NOTIFY showOwnRankEnabledChanged)

public:
    static constexpr int INITIAL_REFRESH_MILLISECONDS = 10000;
    static constexpr int COUNTDOWN_MILLISECONDS = 200;

    // Takes the message dialog for an unsuccessful search.
    explicit TTournamentLeaderboardPageController(std::unique_ptr<TMessageDialogController> pMessageDialog);
    ~TTournamentLeaderboardPageController() override;

    void connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession) override;

    QStringList availableWorlds() const;
    QObject* tournamentLeaderboardData() const;
    marok::tournament::TTournamentLeaderboardData& leaderboardData() const { return *m_pData; }
    QString selectedWorld() const;
    int selectedPage() const;
    int totalPages() const;
    int indexOfSelectedWorld() const;
    int selectedIndex() const;
    int remainingSeconds() const { return m_remainingSeconds; }
    bool showLoadingComponent() const { return m_showLoadingComponent; }
    bool dataAvailable() const { return m_dataAvailable; }
    bool showOwnRankEnabled() const { return m_showOwnRankEnabled; }
    TMessageDialogController& messageDialog() const { return *m_pMessageDialog; }
    const QTimer& refreshTimer() const { return m_refreshTimer; }

public Q_SLOTS:
    // Requests the default page of the default world.
    void showDialogTab() override;
    // Stops the refresh and clears the ranking until the page shows again.
    void hideDialogTab() override;
    void onSelectedWorldChanged(int CurrentIndex);
    void onClickedFirstPage();
    void onClickedPreviousPage();
    void onClickedNextPage();
    void onClickedLastPage();
    void onClickedShowMyPlaceButton();
    void onClickedSearchForCharacter(QString SearchString);

Q_SIGNALS:
    void dataChanged();
    void worldSelectionChanged();
    void remainingSecondsChanged();
    void showLoadingComponentChanged();
    void dataAvailableChanged();
    void showOwnRankEnabledChanged();

private Q_SLOTS:
    void onWorldTournamentTypeSet(marok::game::EWorldTournamentType TournamentType);
    void onLeaderboardUpdated();
    void onLeaderboardError();
    void onRefreshTimeout();
    void onCountdownTick();

private:
    std::shared_ptr<marok::tournament::TTournamentLeaderboardStorage> storage() const;
    std::shared_ptr<marok::tournament::TTournamentProtocolMessageHandler> handler() const;
    void updateRemainingSeconds();
    // After a request of the player's: the refresh cycle waits for its answer.
    void awaitAnswer();
    void setShowLoadingComponent(bool show);
    void setDataAvailable(bool available);

    std::unique_ptr<marok::tournament::TTournamentLeaderboardData> m_pData;
    std::unique_ptr<TMessageDialogController> m_pMessageDialog;
    ::shared::TQtConnectionManager m_sessionConnections;
    std::shared_ptr<marok::game::IGameSession> m_pGameSession;
    QTimer m_refreshTimer;
    QTimer m_countdownTimer;
    int m_remainingSeconds = 0;
    bool m_showLoadingComponent = true;
    bool m_showOwnRankEnabled = false;
    bool m_dataAvailable = true;
};

}  // namespace marok::gamewindow
