#pragma once

#include "gamewindow/sidebar/sidebarid.h"

#include <QObject>
#include <QVariant>

class QQmlEngine;
class QQuickItem;

namespace marok::gamewindow {

class TSidebarWidgetControllerBase;

// One sidebar: a column with an upper pane for the fixed panels and a lower pane for widgets.
// It counts the positions it gives to panels and widgets; the view orders them by these.
class TSidebarController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint sidebarId READ getSidebarIdValue CONSTANT)
    Q_PROPERTY(bool acceptsWidgetDrops READ acceptsWidgetDrops NOTIFY acceptsWidgetDropsChanged FINAL)

public:
    static const char* const SIDEBAR_URL;

    // Throws std::runtime_error when the sidebar's QML cannot be made.
    TSidebarController(TSidebarID sidebarId, QQmlEngine* pQmlEngine, QQuickItem* pParentItem);
    ~TSidebarController() override;

    TSidebarID getSidebarId() const { return m_SidebarId; }
    uint getSidebarIdValue() const { return m_SidebarId; }
    bool acceptsWidgetDrops() const { return m_AcceptsWidgetDrops; }
    void setAcceptsWidgetDrops(bool accepts);

    QQuickItem* sidebarQuickItem() const { return m_pSidebarQuickItem; }
    QQuickItem* upperPane() const { return m_pUpperPane; }
    QQuickItem* lowerPane() const { return m_pLowerPane; }
    // The position the next widget or panel gets; each call hands out the next one.
    int takeNextWidgetPosition() { return m_NextWidgetPosition++; }
    int takeNextPanelPosition() { return m_NextPanelPosition++; }
    // The height the lower pane has left for another widget, as the view reports it.
    int remainingHeight() const;

    // A sidebar the player opened waits for widgets: it is not closed for being empty before one came.
    bool waitsForWidgets() const { return m_waitsForWidgets; }
    void setWaitsForWidgets(bool waits) { m_waitsForWidgets = waits; }
    bool holdsWidgets() const;

    // Takes the widget's item out of the lower pane and keeps its size for its next place;
    // false when the widget is not in this sidebar.
    bool removeWidget(TSidebarWidgetControllerBase* pWidget);

    // Fits the widgets into the window around the widget item `pKept`, which keeps its place and
    // its height as long as the others can give up theirs.
    // False where the widgets do not fit even with the others at their smallest.
    bool fitWidgetsKeeping(QQuickItem* pKept);
    // Whether the panels and widgets end inside the sidebar, none minimised by the fit.
    bool widgetsFit() const;
    // The view's fit: `widgets` lists each widget's "wanted", "least", "frame", "minimisedByPlayer",
    // "showsOnlyEmptyState" and "lastUsed" in its order on screen; the answer holds "heights" and "minimisedByFit" in that
    // order, "freeHeight" and "fits" (see fitSidebarWidgets).
    Q_INVOKABLE QVariantMap fitWidgetHeights(int roomHeight, const QVariantList& widgets) const;

Q_SIGNALS:
    // The view fits its widgets into the window.
    void checkBounds();
    void acceptsWidgetDropsChanged();

private:
    QQmlEngine* m_pQmlEngine = nullptr;
    TSidebarID m_SidebarId = NO_SIDEBAR_ID;
    bool m_AcceptsWidgetDrops = false;
    bool m_waitsForWidgets = false;
    int m_NextWidgetPosition = 1;
    int m_NextPanelPosition = 1;
    QQuickItem* m_pSidebarQuickItem = nullptr;
    QQuickItem* m_pUpperPane = nullptr;
    QQuickItem* m_pLowerPane = nullptr;
};

}  // namespace marok::gamewindow
