#pragma once

#include "gamewindow/sidebar/contentoptionswidgetcontroller.h"

#include <memory>

namespace marok::tournament {
class TTournamentLeaderboardData;
}

namespace marok::gamewindow {

// The sidebar widget of the tournament's ranking: the rows around the player's own rank or the
// top 10, as the server pushes them while the client is subscribed. The range is kept with the
// widget's sidebar options; while a session is set the client is subscribed to exactly the range
// shown.
class TTournamentLeaderboardWidgetController : public TContentOptionsWidgetController
{
    Q_OBJECT
    Q_PROPERTY(QObject* tournamentLeaderboardData READ tournamentLeaderboardData NOTIFY dataChanged)
    Q_PROPERTY(QString widgetCaption READ widgetCaption NOTIFY displayRangeChanged)

public:
    enum EDisplayRange {
        OwnRank = 0,
        Top10 = 1,
    };

    static const char* const WIDGET_URL;

    TTournamentLeaderboardWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    // Ends the subscription of a connected session.
    ~TTournamentLeaderboardWidgetController() override;

    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession) override;

    QObject* tournamentLeaderboardData() const;
    marok::tournament::TTournamentLeaderboardData& leaderboardData() const { return *m_pData; }
    QString widgetCaption() const;
    int displayRange() const { return m_displayRange; }
    // What a range choice in the menu does: cancel the current subscription, take the range and
    // subscribe to it.
    void chooseDisplayRange(int range);

    Q_INVOKABLE void requestConfigurationContextMenu();

public Q_SLOTS:
    void saveWidgetOptions() override;

Q_SIGNALS:
    void dataChanged();
    void displayRangeChanged();

protected Q_SLOTS:
    void onWidgetOptionsChanged() override;

private Q_SLOTS:
    void onLeaderboardWidgetUpdated();

private:
    void subscribe(bool subscribe);

    std::unique_ptr<marok::tournament::TTournamentLeaderboardData> m_pData;
    int m_displayRange = OwnRank;
};

}  // namespace marok::gamewindow
