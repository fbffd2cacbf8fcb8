#pragma once

#include "gamewindow/sidebar/sidebarwidgetcontrollerwithfocushandling.h"

#include <memory>

namespace marok::gamewindow {

class TBossTrackerSortProxyModel;

// The boss tracker widget: the unlocked bosses with their cooldowns, counted down once a second
// of session time, narrowed by a typed name and sorted as the player chose.
class TBossTrackerWidgetController : public TSidebarWidgetControllerWithFocusHandling
{
    Q_OBJECT
    Q_PROPERTY(QObject* bosses READ bosses CONSTANT)
    Q_PROPERTY(bool hasUnlockedAnyBosses READ hasUnlockedAnyBosses NOTIFY bossCountChanged)

public:
    static const char* const WIDGET_URL;
    static constexpr int BOSSTIARY_CYCLOPEDIA_TAB = 6;

    TBossTrackerWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine,
                                 std::shared_ptr<input::TEventFilterManager> pEventFilterManager);
    ~TBossTrackerWidgetController() override;

    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession) override;
    QObject* bosses() const;
    TBossTrackerSortProxyModel& sortProxyModel() const { return *m_pSortProxyModel; }
    bool hasUnlockedAnyBosses() const;
    // Once per frame with the session's time; the cooldowns change once a second.
    void updateWithTimestamp(qint64 nowMilliseconds);
    void updateEveryFrame(::shared::TMilliseconds frameTimestamp) override;

    Q_INVOKABLE void requestWidgetConfigurationMenu();
    Q_INVOKABLE void requestFilterByBossName(const QString& Filter);
    Q_INVOKABLE void requestOpenBosstiary(int BossRaceID);

Q_SIGNALS:
    void bossCountChanged();

public Q_SLOTS:
    void saveWidgetOptions() override;

protected Q_SLOTS:
    void onWidgetOptionsChanged() override;

private Q_SLOTS:
    void onBossTrackingEntriesChanged();

private:
    void chooseSortKey(int sortKey);

    std::unique_ptr<TBossTrackerSortProxyModel> m_pSortProxyModel;
};

}  // namespace marok::gamewindow
