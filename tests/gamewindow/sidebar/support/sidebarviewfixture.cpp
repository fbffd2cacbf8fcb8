/*
 * Sets up the scene for the sidebar tests and adds a layout check to their screenshots. SetUp()
 * registers the QML types and builds the two sides; createManager() then shows the window and puts
 * a manager over the items found there by object name, and TearDown() takes the manager down
 * before the rest. Widgets belong to the test that creates them, while the manager belongs to the
 * fixture. The layout check works through that manager, so a screenshot taken without one is saved
 * but not checked.
 */
#include "sidebarviewfixture.h"

#include "gamewindow/lenshelp/lenshelpquickitem.h"
#include "gamewindow/qmlregistrations/everyfeatureqml.h"
#include "gamewindow/sidebar/sidebarcontroller.h"
#include "gamewindow/window/gamewindowpart.h"
#include "main/viewcheck.h"
#include "qmlcomponents/registerqmltypes.h"

#include <QImage>
#include <QQuickItem>
#include <QTest>
#include <QUrl>

#include <algorithm>

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initSidebarTestWidgetResource()
{
    Q_INIT_RESOURCE(sidebartestwidgets);
}

namespace marok::gamewindow::test {

namespace {

// The sides as the game face lays them out: the left one at the left edge, the right one at the
// right edge, the map's room between them.
const char* const SIDEBAR_SIDES_QML = R"(
import QtQuick 2.15
import "qrc:/qml"
Rectangle {
    color: "#101010"
    anchors.fill: parent
    Row {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        SidebarManagerView {
            objectName: "leftSidebarManager"
            position: "left"
            placeholderName: "leftSidebarPlaceholder"
            height: parent.height
        }
    }
    Row {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        layoutDirection: Qt.RightToLeft
        SidebarManagerView {
            objectName: "rightSidebarManager"
            position: "right"
            placeholderName: "rightSidebarPlaceholder"
            height: parent.height
        }
    }
}
)";

}  // namespace

TSidebarTestWidget::TSidebarTestWidget(QQmlEngine* pEngine, int contentHeight)
    : TSidebarWidgetControllerBase(QUrl(QStringLiteral("qrc:/sidebartest/SidebarTestWidget.qml")), nullptr, pEngine)
{
    // The item is given its controller before the height is set, so whatever it reads from the
    // controller is there when the height arrives.
    publishControllerToItem();
    setInitialContentHeight(contentHeight);
}

// Hands the session to the base and connects nothing else, as this widget shows no game data.
void TSidebarTestWidget::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    resetGameSession(pGameSession);
}

void SidebarViewTest::SetUp()
{
    QuickViewTest::SetUp();
    // Registering types and resources holds for the whole process, so a static initializer does it
    // for the first test and later tests skip it. It has to come before the scene is created,
    // because that QML uses the registered components.
    static const bool initialized = [] {
        qmlcomponents::initQmlComponentsResources();
        // Widget views show objects through the component library's types.
        marok::gamewindow::registerEveryFeatureQml();
        initSidebarTestWidgetResource();
        return true;
    }();
    static_cast<void>(initialized);
    m_pRoot = createItemInWindow(SIDEBAR_SIDES_QML);
}

// The manager was built over the scene's items and the engine, so it is destroyed while they still
// exist.
void SidebarViewTest::TearDown()
{
    m_pManager.reset();
    QuickViewTest::TearDown();
}

// The reference stays valid until TearDown() or the next call, which replaces the manager. The
// window is shown first, so the manager starts over items that are already in a window of 1100 by
// 600.
TSidebarManager& SidebarViewTest::createManager()
{
    showWindow(QSize(WINDOW_WIDTH, WINDOW_HEIGHT));
    m_pManager = std::make_unique<TSidebarManager>(&engine(),
                                                   findItem(m_pRoot, QStringLiteral("rightSidebarPlaceholder")),
                                                   findItem(m_pRoot, QStringLiteral("rightSidebarManager")),
                                                   findItem(m_pRoot, QStringLiteral("leftSidebarPlaceholder")),
                                                   findItem(m_pRoot, QStringLiteral("leftSidebarManager")));
    return *m_pManager;
}

std::unique_ptr<TSidebarTestWidget> SidebarViewTest::createWidget(int contentHeight)
{
    return std::make_unique<TSidebarTestWidget>(&engine(), contentHeight);
}

// Gives an empty list when there is no manager, no such sidebar or no lower pane, so callers need
// no checks of their own.
std::vector<QQuickItem*> SidebarViewTest::widgetItemsOf(TSidebarID sidebarId) const
{
    std::vector<QQuickItem*> items;
    TSidebarController* pSidebar = m_pManager ? m_pManager->sidebar(sidebarId) : nullptr;
    if (pSidebar == nullptr || pSidebar->lowerPane() == nullptr)
        return items;
    const auto children = pSidebar->lowerPane()->childItems();
    items.assign(children.begin(), children.end());
    // childItems() follows stacking order, which need not match the screen after widgets have been
    // moved. Sorting by y puts an item at 0 before one at 120.
    std::sort(items.begin(), items.end(),
              [](QQuickItem* pLeft, QQuickItem* pRight) { return pLeft->y() < pRight->y(); });
    return items;
}

// The picture is taken first, at the size the test chose, and that is the image returned. The
// check at the other sizes follows and does not change it.
QImage SidebarViewTest::saveScreenshot(const QString& feature, const QString& name)
{
    const QImage image = QuickViewTest::saveScreenshot(feature, name);
    if (!m_pManager)
        return image;
    const QSize windowSize = window().size();
    QStringList faults;
    for (const QSize size : marok::test::CLIENT_WINDOW_SIZES) {
        window().resize(size);
        // A resize reaches the content item through the event loop, so the check waits for it. A
        // size that is not taken is noted as a fault, and the loop goes on to report on the rest.
        if (!QTest::qWaitFor([&] { return contentItem()->size() == QSizeF(size); }))
            faults << QStringLiteral("the window did not take %1x%2").arg(size.width()).arg(size.height());
        // Fitted as when the character enters the world in a window of that size.
        m_pManager->checkBounds();
        for (const auto& [sidebarId, pSidebar] : m_pManager->sidebars()) {
            static_cast<void>(pSidebar);
            for (QQuickItem* pWidget : widgetItemsOf(sidebarId))
                for (const QString& fault : marok::test::unfinishedItemsOf(pWidget, size))
                    faults << QStringLiteral("%1x%2 %3").arg(size.width()).arg(size.height()).arg(fault);
        }
    }
    // Faults are gathered over all sizes and reported in one failure, so a single run shows the
    // full list.
    EXPECT_TRUE(faults.isEmpty()) << feature.toStdString() << "/" << name.toStdString() << ":\n"
                                  << faults.join('\n').toStdString();
    // Tests go on clicking and measuring after a screenshot, so the window gets its former size
    // back. The result of the wait is dropped on purpose, as the check is already over.
    window().resize(windowSize);
    static_cast<void>(QTest::qWaitFor([&] { return contentItem()->size() == QSizeF(windowSize); }));
    return image;
}

}  // namespace marok::gamewindow::test
