#pragma once

#include "gamewindow/sidebar/sidebarid.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QObject>
#include <QTimer>

#include <cstddef>
#include <map>
#include <memory>

class QQmlEngine;
class QQuickItem;

namespace marok::gamewindow {

class TSidebarController;
class TSidebarPanelControllerBase;
class TSidebarWidgetControllerBase;

// The sidebars on both sides of the game window: opens and closes them, numbers them, places
// panels and widgets in them and moves widgets between them. Changes of the arrangement are
// told, 100 ms after the last one, through panelConfigurationChanged and
// widgetConfigurationChanged, so that a burst of changes is saved once.
class TSidebarManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool canOpenSidebar READ canOpenSidebar NOTIFY sidebarMangerOptionsChanged FINAL)
    Q_PROPERTY(bool canCloseRightSidebar READ canCloseRightSidebar NOTIFY sidebarMangerOptionsChanged FINAL)
    Q_PROPERTY(bool canCloseLeftSidebar READ canCloseLeftSidebar NOTIFY sidebarMangerOptionsChanged FINAL)

public:
    enum ESide {
        RIGHT = 0,
        LEFT = 1,
    };

    // The width a new sidebar needs beside the map.
    static constexpr int SIDEBAR_WIDTH = 176;
    static constexpr int CONFIGURATION_SETTLE_MILLISECONDS = 100;
    // The window's height settles this long before the sidebars are fitted into it again, so that
    // dragging the window's edge does not refit them at every pixel.
    static constexpr int WINDOW_HEIGHT_SETTLE_MILLISECONDS = 250;
    static constexpr int PLACE_WIDGET_SOUND = 2785;

    // Opens the first right sidebar at once.
    TSidebarManager(QQmlEngine* pQmlEngine, QQuickItem* pRightSidebarPlaceholder, QQuickItem* pRightSidebarManagerItem,
                    QQuickItem* pLeftSidebarPlaceholder, QQuickItem* pLeftSidebarManagerItem);
    // Closes every sidebar, which closes their widgets.
    ~TSidebarManager() override;

    bool canOpenSidebar() const { return m_UnusedWidth >= SIDEBAR_WIDTH; }
    bool canCloseRightSidebar() const { return sidebarCount(RIGHT) > 1; }
    bool canCloseLeftSidebar() const { return sidebarCount(LEFT) > 0; }

    QQmlEngine* qmlEngine() const { return m_pQmlEngine; }
    int sidebarCount(ESide side) const { return m_SidebarCounts.at(side); }
    bool isSidebarOpen(TSidebarID sidebarId) const;
    // Null for a sidebar that is not open.
    TSidebarController* sidebar(TSidebarID sidebarId) const;
    const std::map<TSidebarID, std::shared_ptr<TSidebarController>>& sidebars() const { return m_Sidebars; }

    void openSidebar(ESide side);
    void closeSidebar(ESide side);
    void setSidebarCount(ESide side, int count);

    Q_INVOKABLE void openAdditionalSidebar(const QString& Position);
    Q_INVOKABLE void closeSidebarClosestToGamewindow(const QString& Position);

    // Into the sidebar asked for when it is open, else where there is room.
    void addWidget(TSidebarID preferredSidebarId, TSidebarWidgetControllerBase* pWidget);
    void addWidgetToSidebarWithSpace(TSidebarWidgetControllerBase* pWidget);
    // At the bottom of that sidebar; false when it is not open.
    bool addWidgetToSidebar(TSidebarID sidebarId, TSidebarWidgetControllerBase* pWidget);
    // Into the upper pane of the first right sidebar.
    void addPanel(TSidebarPanelControllerBase* pPanel);
    void assignPanelPosition(TSidebarPanelControllerBase* pPanel);
    // Makes every sidebar fit its widgets into the window, the lowest giving up their room first;
    // where even all of them at their smallest do not fit, the player is told (noRoomForWidget).
    // Runs again by itself once a change of the window's height has settled.
    void checkBounds();
    // Whether a widget that comes is fitted in around itself (the others give up their room, a
    // full window opens a sidebar); off while a stored layout is rebuilt, whose sizes hold.
    void setFitsArrivingWidgets(bool fits) { m_fitsArrivingWidgets = fits; }

Q_SIGNALS:
    void sidebarMangerOptionsChanged();
    void numberOfSidebarsChanged(std::size_t NewNumber);
    void panelConfigurationChanged();
    void widgetConfigurationChanged();
    // A widget the player opened found no sidebar with room for it, nor width for a new one, or
    // the window became too low for the open widgets even at their smallest.
    void noRoomForWidget();

public Q_SLOTS:
    void onUnusedWidthChanged(int UnusedWidth);
    void onWidgetWantsToMoveToSidebar(marok::gamewindow::TSidebarID TargetSidebarId,
                                      marok::gamewindow::TSidebarWidgetControllerBase* pWidgetToMove);
    void onWidgetDragChanged(marok::gamewindow::TSidebarID StartSidebarId, bool IsDragging);
    void enqueuePanelConfigurationChangedToBeEmitted();
    void enqueueWidgetConfigurationChangedToBeEmitted();

private:
    static ESide sideOfPosition(const QString& position);
    static TSidebarID sidebarIdOf(ESide side, int index);
    // Erases the side's sidebar next to the game window; false when the side has none.
    bool eraseClosestSidebar(ESide side);
    // Fits the sidebar's widgets into the window around a widget that just came, now and once its
    // controller had its turn.
    void fitSidebarAround(TSidebarController* pSidebar, QQuickItem* pWidgetItem);
    // The sidebar next to the game window: on the left when there is one, else on the right.
    TSidebarID closestSidebarToGameWindow() const;
    // Closes every sidebar but the first right one that holds no widget and waits for none; one
    // between others first takes the widgets of those closer to the game window, so that the
    // closest one, the one a side can close, is the empty one.
    void closeEmptiedSidebars();
    // The widgets of `pSource`, in their order, go to the bottom of the sidebar `targetId`.
    void moveWidgetsOf(TSidebarController* pSource, TSidebarID targetId);

    ::shared::TQtConnectionManager m_Connections;
    QTimer m_PanelConfigurationTimer;
    QTimer m_WidgetConfigurationTimer;
    QTimer m_windowHeightTimer;
    // Runs once the change that emptied a sidebar is done: a restore or a move fills it again at once.
    QTimer m_emptiedSidebarTimer;
    QQmlEngine* m_pQmlEngine = nullptr;
    QQuickItem* m_pRightSidebarPlaceholder = nullptr;
    QQuickItem* m_pRightSidebarManagerItem = nullptr;
    QQuickItem* m_pLeftSidebarPlaceholder = nullptr;
    QQuickItem* m_pLeftSidebarManagerItem = nullptr;
    std::map<TSidebarID, std::shared_ptr<TSidebarController>> m_Sidebars;
    std::map<int, int> m_SidebarCounts;
    int m_UnusedWidth = 0;
    bool m_fitsArrivingWidgets = true;
};

}  // namespace marok::gamewindow
