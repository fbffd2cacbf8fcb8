#pragma once

#include "config/sidebarwidgetoptions.h"
#include "gamewindow/sidebar/sidebarid.h"
#include "gamewindow/sidebar/sidebarwidgettype.h"
#include "gamewindow/widgets/sidebarwidgetkind.h"
#include "shared/clock/timeunits.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QMetaType>
#include <QObject>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// The kind header declares what the widgets are built from.
namespace marok::config {
class TSidebarOptions;
}
namespace marok::game {
class TPremiumTimeStorage;
}
namespace marok::gameactions {
class IGameAction;
}

namespace marok::gamewindow {

class TInstancedWidgetStorage;
class TSidebarManager;
class TSidebarWidgetControllerBase;

// Opens, closes and owns the sidebar widgets that are not containers: a toggle opens a closed
// widget and closes an open one, a widget's own close request closes it once the event loop
// turns, and the server opens and closes the widgets it drives. Each feature registers its
// kinds; the manager knows a widget by its base alone, and a kind opened once per instance
// number by its storage's. It keeps the open widgets on the current session, tells which
// kinds are visible, and saves the arrangement of the widgets whenever it changes and rebuilds it
// when the character's stored arrangement arrives.
class TSidebarWidgetsManager : public QObject
{
    Q_OBJECT

public:
    static constexpr int GAME_WINDOW_MIN_WIDTH = 240;

    // The widgets are placed through `pSidebarManager` and built with its engine; the rest is
    // handed to every kind's factory.
    TSidebarWidgetsManager(std::shared_ptr<TSidebarManager> pSidebarManager,
                           std::shared_ptr<input::TEventFilterManager> pEventFilterManager,
                           QQuickItem* pGameWindowQuickItem,
                           std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper = {},
                           game::TSpellInfoStorage* pSpellInfoStorage = nullptr,
                           std::shared_ptr<shared::TMarokFileSystemHelper> pFileSystemHelper = {},
                           std::shared_ptr<config::TClientOptions> pClientOptions = {});
    ~TSidebarWidgetsManager() override;

    // Closes every widget for the new session without touching the previous character's saved
    // arrangement, then follows the new character's.
    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession);
    void connectToPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage);
    // A kind registered twice keeps the later registration.
    void registerWidgetKind(EWidgetType type, TSidebarWidgetKind kind);
    // Its requests are followed from the next session on.
    void registerServerWidget(EServerWidget widget, TServerWidgetKind kind);
    // Its storage follows the current session and premium time from now on. A type registered
    // twice keeps the later registration.
    void registerInstancedWidgetKind(EWidgetType type, TInstancedWidgetKind kind);
    void closeAllWidgets();
    // Null when the kind is closed or not built by this manager.
    TSidebarWidgetControllerBase* openWidget(EWidgetType type) const;
    TSidebarWidgetControllerBase* serverWidget(EServerWidget widget) const;
    // Null when no feature registered the type.
    TInstancedWidgetStorage* instancedWidgets(EWidgetType type) const;
    // What every kind's factory and every instanced kind's storage is built from.
    TSidebarWidgetContext widgetContext() const;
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
    void onToggleSkillsWidget(marok::gamewindow::TSidebarID TargetSidebarId);
    void onToggleUnjustifiedPointsWidget(marok::gamewindow::TSidebarID TargetSidebarId);
    void onTogglePreyWidget(marok::gamewindow::TSidebarID TargetSidebarId);
    void onToggleSpellListWidget(marok::gamewindow::TSidebarID TargetSidebarId);
    void onToggleBestiaryTrackerWidget(marok::gamewindow::TSidebarID TargetSidebarId);
    void onToggleBossTrackerWidget(marok::gamewindow::TSidebarID TargetSidebarId);
    void onToggleQuestTrackerWidget(marok::gamewindow::TSidebarID TargetSidebarId);
    void onToggleLootTrackerWidget(marok::gamewindow::TSidebarID TargetSidebarId);
    void onToggleLootAnalyserWidget(marok::gamewindow::TSidebarID TargetSidebarId);
    void onToggleWasteAnalyserWidget(marok::gamewindow::TSidebarID TargetSidebarId);
    void onToggleImpactAnalyserWidget(marok::gamewindow::TSidebarID TargetSidebarId);
    void onToggleDamageInputAnalyserWidget(marok::gamewindow::TSidebarID TargetSidebarId);
    void onToggleHuntingSessionAnalyserWidget(marok::gamewindow::TSidebarID TargetSidebarId);
    void onToggleProgressAnalyserWidget(marok::gamewindow::TSidebarID TargetSidebarId);
    void onToggleAnalyticsSelectorWidget(marok::gamewindow::TSidebarID TargetSidebarId);
    void onToggleTournamentLeaderboardWidget(marok::gamewindow::TSidebarID TargetSidebarId);
    void onTogglePartyHuntAnalyserWidget(marok::gamewindow::TSidebarID TargetSidebarId);
    void openServerWidget(marok::gamewindow::EServerWidget Widget);
    void closeServerWidget(marok::gamewindow::EServerWidget Widget);
    void updateWithTimestamp(::shared::TMilliseconds CurrentTimestamp);
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private Q_SLOTS:
    // Every kind's close handler: saves its options when asked and open, deletes it, saves the
    // arrangement and tells the kind hidden, also when it was not open.
    void onWidgetClosed(marok::gamewindow::EWidgetType Type, bool SaveWidgetOptions);
    void onPremiumTimeChanged();
    void onWidgetVisible(marok::gamewindow::EWidgetType Type);
    void onWidgetHidden(marok::gamewindow::EWidgetType Type);

private:
    struct TWidgetKind
    {
        TSidebarWidgetKind registered;
        std::unique_ptr<TSidebarWidgetControllerBase> pWidget;
        // Its `whenVisible` asked the session for something that `whenHidden` takes back.
        bool sessionAsked = false;
    };
    struct TServerWidget
    {
        TServerWidgetKind registered;
        std::unique_ptr<TSidebarWidgetControllerBase> pWidget;
    };

    void toggleWidget(EWidgetType type, TSidebarID targetSidebarId);
    // False when the kind may not open now; says why where the player should know.
    bool mayOpen(EWidgetType type);
    bool mayToggle(EWidgetType type) const;
    void openWidget(EWidgetType type, TWidgetKind& kind, TSidebarID targetSidebarId);
    // Hooks a just-created widget to this manager and the session; maximised after the login.
    void prepareWidget(TSidebarWidgetControllerBase& widget, bool forwardsGameActions,
                       const std::function<void()>& onCloseRequest);
    void closeEveryWidgetUnsaved();
    void closeServerDrivenWidgets();
    void connectServerDrivenWidgetRequests();
    bool hasPremium() const;
    void giveWidgetsThePremiumTimeStorage();
    void closeWidgetsLosingPremium();
    bool canSaveLayout() const;
    void storeLayout();
    // The sidebars the restore opens for `saved`: right first, then left.
    void publishRestoreActions(const config::TSidebarWidgetLayout& saved);
    // One action per saved widget, in the saved order: each lands at the bottom of its sidebar.
    void appendRestoreActions(std::vector<std::shared_ptr<gameactions::IGameAction>>& actions, TSidebarID sidebarId,
                              const std::vector<config::TSidebarWidgetLayout::TEntry>& savedSidebar) const;
    config::TSidebarWidgetLayout defaultWidgetLayout() const;
    // `outliving` picks the storages whose instances outlive arrangements, or the others.
    void forEachInstancedStorage(bool outliving, const std::function<void(TInstancedWidgetStorage&)>& visit) const;
    void closeInstancesOfArrangement();
    void detachOutlivingInstances();
    void placeOutlivingInstancesWithoutSidebar();

    ::shared::TQtConnectionManager m_Connections;
    ::shared::TQtConnectionManager m_SessionConnections;
    std::shared_ptr<TSidebarManager> m_pSidebarManager;
    std::shared_ptr<input::TEventFilterManager> m_pEventFilterManager;
    QQuickItem* m_pGameWindowQuickItem = nullptr;
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMouseMapper;
    game::TSpellInfoStorage* m_pSpellInfoStorage = nullptr;
    std::shared_ptr<shared::TMarokFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<config::TSidebarOptions> m_pSidebarOptions;
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    QMetaObject::Connection m_premiumConnection;
    bool m_Restoring = false;
    // What a restore built after it had to drop saved sidebars: not stored over the player's
    // arrangement until the player changes it.
    std::optional<config::TSidebarWidgetLayout> m_degradedRestore;
    // In the order of their registration.
    std::vector<std::pair<EWidgetType, TInstancedWidgetKind>> m_instancedKinds;
    std::map<EWidgetType, TWidgetKind> m_widgets;
    std::map<EServerWidget, TServerWidget> m_serverWidgets;
};

}  // namespace marok::gamewindow

Q_DECLARE_METATYPE(marok::gamewindow::EWidgetType)
