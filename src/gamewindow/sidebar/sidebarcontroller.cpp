/*
 * Builds a sidebar's QML item and mediates between that view and the widget controllers. The
 * constructor finds the two panes by object name; later calls read the view's properties, invoke
 * its functions or take items out of the lower pane. Fitting runs in both directions:
 * fitWidgetsKeeping asks the view to lay itself out, while fitWidgetHeights lets the view have its
 * heights computed in C++.
 */
#include "gamewindow/sidebar/sidebarcontroller.h"

#include "gamewindow/sidebar/sidebarfit.h"
#include "gamewindow/sidebar/sidebarwidgetcontrollerbase.h"
#include "qmlcomponents/quickitemfactory.h"

#include <QQuickItem>
#include <QUrl>
#include <QVariant>

namespace marok::gamewindow {

const char* const TSidebarController::SIDEBAR_URL = "qrc:/qml/sidebar.qml";

TSidebarController::TSidebarController(TSidebarID sidebarId, QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
    : m_pQmlEngine(pQmlEngine)
    , m_SidebarId(sidebarId)
{
    m_pSidebarQuickItem = qmlcomponents::createQuickItem(QUrl(QString::fromLatin1(SIDEBAR_URL)), pQmlEngine,
                                                         pParentItem, this);
    // Passed as a plain QObject pointer, the form in which QML can use the object's properties and
    // invokable methods.
    m_pSidebarQuickItem->setProperty("controller", QVariant::fromValue(static_cast<QObject*>(this)));
    // A pane the QML does not name comes back null, which is why the methods below test the lower
    // pane before using it.
    m_pUpperPane = m_pSidebarQuickItem->findChild<QQuickItem*>(QStringLiteral("sidebarUpperPane"));
    m_pLowerPane = m_pSidebarQuickItem->findChild<QQuickItem*>(QStringLiteral("sidebarLowerPane"));
    // A QML function is a slot of the item; connected by name.
    connect(this, SIGNAL(checkBounds()), m_pSidebarQuickItem, SLOT(onApplyWindowBounds()));
}

TSidebarController::~TSidebarController() = default;

void TSidebarController::setAcceptsWidgetDrops(bool accepts)
{
    if (accepts == m_AcceptsWidgetDrops)
        return;
    m_AcceptsWidgetDrops = accepts;
    Q_EMIT acceptsWidgetDropsChanged();
}

int TSidebarController::remainingHeight() const
{
    return m_pSidebarQuickItem->property("remainingHeight").toInt();
}

bool TSidebarController::fitWidgetsKeeping(QQuickItem* pKept)
{
    // Stays true if the call cannot be made, so a view without this function counts as fitting. A
    // QML function takes and returns QVariant, hence the wrapping.
    QVariant fits = true;
    QMetaObject::invokeMethod(m_pSidebarQuickItem, "fitWidgets", Q_RETURN_ARG(QVariant, fits),
                              Q_ARG(QVariant, QVariant::fromValue(static_cast<QObject*>(pKept))));
    return fits.toBool();
}

bool TSidebarController::widgetsFit() const
{
    // A sidebar not laid out yet has no height to fit into.
    if (m_pLowerPane == nullptr || m_pSidebarQuickItem->height() <= 0)
        return true;
    // Both must hold: a lower pane at 200 with height 500 ends at 700, which passes in a sidebar
    // 720 high but not in one of 680, whatever the view's flag says.
    return m_pSidebarQuickItem->property("widgetsFitWhole").toBool()
        && m_pLowerPane->y() + m_pLowerPane->height() <= m_pSidebarQuickItem->height();
}

QVariantMap TSidebarController::fitWidgetHeights(int roomHeight, const QVariantList& widgets) const
{
    std::vector<TSidebarFitWidget> fitWidgets;
    fitWidgets.reserve(static_cast<std::size_t>(widgets.size()));
    for (const QVariant& entry : widgets) {
        const QVariantMap widget = entry.toMap();
        TSidebarFitWidget fitWidget;
        fitWidget.wantedHeight = widget.value(QStringLiteral("wanted")).toInt();
        fitWidget.leastHeight = widget.value(QStringLiteral("least")).toInt();
        fitWidget.frameHeight = widget.value(QStringLiteral("frame")).toInt();
        // A missing key must not read as 0, which would mean that nothing of the frame stays. With
        // a frame of 24, -1 keeps all 24 when minimised, while 0 would free them.
        fitWidget.minimisedFrameHeight = widget.value(QStringLiteral("minimisedFrame"), -1).toInt();
        fitWidget.minimisedByPlayer = widget.value(QStringLiteral("minimisedByPlayer")).toBool();
        fitWidget.showsOnlyEmptyState = widget.value(QStringLiteral("showsOnlyEmptyState")).toBool();
        // QML's time in milliseconds arrives as a double.
        fitWidget.lastUsed = static_cast<qint64>(widget.value(QStringLiteral("lastUsed")).toDouble());
        fitWidgets.push_back(fitWidget);
    }
    // For example, room 300 and two widgets with frame 20, wanted 200 and least 50 leave 260 for
    // 400 of content. The one used longer ago gives the missing 140, so the heights are 60 and
    // 200, with nothing free and `fits` true.
    const TSidebarFit fit = fitSidebarWidgets(roomHeight, fitWidgets);
    QVariantList heights;
    QVariantList minimisedByFit;
    for (const TSidebarFitPlacement& placement : fit.placements) {
        heights.append(placement.contentHeight);
        minimisedByFit.append(placement.minimisedByFit);
    }
    return {{QStringLiteral("heights"), heights},
            {QStringLiteral("minimisedByFit"), minimisedByFit},
            {QStringLiteral("freeHeight"), fit.freeHeight},
            {QStringLiteral("fits"), fit.fits}};
}

bool TSidebarController::holdsWidgets() const
{
    return m_pLowerPane != nullptr && !m_pLowerPane->childItems().isEmpty();
}

bool TSidebarController::removeWidget(TSidebarWidgetControllerBase* pWidget)
{
    QQuickItem* pItem = pWidget->getWidgetQuickItem();
    // The item's visual parent decides membership, so a widget in another sidebar is left
    // untouched.
    if (pItem == nullptr || m_pLowerPane == nullptr || pItem->parentItem() != m_pLowerPane)
        return false;
    // From here on the end of this sidebar no longer concerns the widget, which may by then sit in
    // another one.
    disconnect(this, &QObject::destroyed, pWidget, &TSidebarWidgetControllerBase::onSidebarDestroyed);
    pWidget->setInitialContentHeightAndMaximized(pWidget->getPlayersContentHeight(), pWidget->isMaximized());
    pWidget->clearParentSidebarId();
    // Clears only the visual parent; the item is not deleted and can be placed again.
    pItem->setParentItem(nullptr);
    return true;
}

}  // namespace marok::gamewindow
