#pragma once

#include "gamewindow/sidebar/sidebarwidgetcontrollerbase.h"

#include <memory>

namespace marok::gamewindow {

class TBestiaryTrackerSortProxyModel;

// The bestiary tracker widget: the races the player tracks with their kills, sorted as the
// player chose; it opens the bestiary and stops tracking a race through the server.
class TBestiaryTrackerWidgetController : public TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QObject* trackedMonsters READ trackedMonsters CONSTANT)

public:
    static const char* const WIDGET_URL;
    static constexpr int BESTIARY_CYCLOPEDIA_TAB = 1;

    TBestiaryTrackerWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TBestiaryTrackerWidgetController() override;

    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession) override;
    QObject* trackedMonsters() const;
    TBestiaryTrackerSortProxyModel& sortProxyModel() const { return *m_pSortProxyModel; }

    Q_INVOKABLE void requestOpenBestiary();
    Q_INVOKABLE void requestOpenBestiaryEntry(uint RaceID);
    Q_INVOKABLE void requestContextMenu(uint RaceID, const QString& RaceName);
    Q_INVOKABLE void requestWidgetConfigurationMenu();

public Q_SLOTS:
    void saveWidgetOptions() override;

protected Q_SLOTS:
    void onWidgetOptionsChanged() override;

private Q_SLOTS:
    void onTrackedMonstersChanged();

private:
    void publishOpenBestiary(quint16 raceId);
    // Sets the key and the order the menu chose, then saves in every case.
    void chooseSorting(int sortKey, int sortOrder);

    std::unique_ptr<TBestiaryTrackerSortProxyModel> m_pSortProxyModel;
};

}  // namespace marok::gamewindow
