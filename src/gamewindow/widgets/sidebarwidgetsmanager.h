#pragma once

#include "config/sidebarwidgetoptions.h"
#include "gamewindow/sidebar/sidebarid.h"
#include "gamewindow/widgets/sidebarwidgettype.h"
#include "shared/clock/timeunits.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QMetaType>
#include <QObject>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class QQuickItem;

namespace marok::config {
class TSidebarOptions;
}
namespace marok::game {
class IGameSession;
}
namespace marok::gameactions {
class IGameAction;
}
namespace marok::input {
class TEventFilterManager;
}

namespace marok::gamewindow {

class TSidebarManager;
class TSidebarWidgetControllerBase;

// Opens, closes and owns the sidebar widgets that are not containers or battle lists: a toggle
// opens a closed widget and closes an open one, a widget's own close request closes it once the
// event loop turns. It keeps the open widgets on the current session, tells which kinds are
// visible, and saves the arrangement of the widgets whenever it changes and rebuilds it when the
// character's stored arrangement arrives.
class TSidebarWidgetsManager : public QObject
{
    Q_OBJECT

public:
    static constexpr int GAME_WINDOW_MIN_WIDTH = 240;

    // The widgets are placed through `pSidebarManager` and built with its engine.
    TSidebarWidgetsManager(std::shared_ptr<TSidebarManager> pSidebarManager,
                           std::shared_ptr<input::TEventFilterManager> pEventFilterManager,
                           QQuickItem* pGameWindowQuickItem);
    ~TSidebarWidgetsManager() override;

    // Closes every widget for the new session without touching the previous character's saved
    // arrangement, then follows the new character's.
    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession);
    void closeAllWidgets();
    // Null when the kind is closed or not built by this manager.
    TSidebarWidgetControllerBase* openWidget(EWidgetType type) const;
    // The arrangement on screen, sorted by position in each sidebar; the default one while a
    // restore runs or without options.
    config::TSidebarWidgetLayout captureCurrentWidgetLayout() const;

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void widgetVisible(marok::gamewindow::EWidgetType WidgetType);
    void widgetHidden(marok::gamewindow::EWidgetType WidgetType);

public Q_SLOTS:
    void saveCurrentOpenWidgets();
    void restoreSidebarConfigurationFromOptions();
    void onToggleBestiaryTrackerWidget(marok::gamewindow::TSidebarID TargetSidebarId);
    void onToggleBossTrackerWidget(marok::gamewindow::TSidebarID TargetSidebarId);
    void updateWithTimestamp(::shared::TMilliseconds CurrentTimestamp);
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private Q_SLOTS:
    void onBossTrackerWidgetClosed(bool SaveWidgetOptions);
    void onBestiaryTrackerWidgetClosed(bool SaveWidgetOptions);

private:
    using TCloseHandler = void (TSidebarWidgetsManager::*)(bool);
    struct TWidgetKind
    {
        std::function<std::unique_ptr<TSidebarWidgetControllerBase>()> create;
        TCloseHandler closeHandler = nullptr;
        std::unique_ptr<TSidebarWidgetControllerBase> pWidget;
    };

    void addWidgetKind(EWidgetType type, std::function<std::unique_ptr<TSidebarWidgetControllerBase>()> create,
                       TCloseHandler closeHandler);
    void toggleWidget(EWidgetType type, TSidebarID targetSidebarId);
    void openWidget(EWidgetType type, TWidgetKind& kind, TSidebarID targetSidebarId);
    void closeWidget(EWidgetType type, bool saveWidgetOptions);
    void closeEveryWidgetUnsaved();
    bool canSaveLayout() const;
    // The sidebars the restore opens for `saved`: right first, then left.
    void publishRestoreActions(const config::TSidebarWidgetLayout& saved);

    ::shared::TQtConnectionManager m_Connections;
    ::shared::TQtConnectionManager m_SessionConnections;
    std::shared_ptr<TSidebarManager> m_pSidebarManager;
    std::shared_ptr<input::TEventFilterManager> m_pEventFilterManager;
    QQuickItem* m_pGameWindowQuickItem = nullptr;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<config::TSidebarOptions> m_pSidebarOptions;
    bool m_Restoring = false;
    // What a restore built after it had to drop saved sidebars: not stored over the player's
    // arrangement until the player changes it.
    std::optional<config::TSidebarWidgetLayout> m_DegradedRestore;
    std::map<EWidgetType, TWidgetKind> m_Widgets;
};

}  // namespace marok::gamewindow

Q_DECLARE_METATYPE(marok::gamewindow::EWidgetType)
