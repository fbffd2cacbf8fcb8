// The map window pane as the client makes it (its real QML and controller, offscreen, software
// scene graph): it loads without a QML warning, its world-map item is the controller's, the map
// takes the largest whole scale at which it fits the pane and stays centred, and the pane stands
// in the placeholder only while a session is primary.

#include "gamewindow/mapwindow/mapwindowcontroller.h"
#include "gamewindow/mapwindow/mapwindowpart.h"
#include "gamewindow/mapwindow/worldmapquickitem.h"
#include "qmlcomponents/targetselectionquickitem.h"

#include "clientqmlsetup.h"
#include "game/gamesessionmetainfo.h"
#include "gamesessiondouble.h"
#include "input/mouseinputmapper.h"
#include "main/checkoutpaths.h"
#include "main/messagecapture.h"
#include "main/testwaits.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using marok::gamewindow::TMapWindowPart;

class MapWindowPaneView : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        if (QQuickWindow::sceneGraphBackend() != QStringLiteral("software"))
            QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        marok::client::test::prepareClientQml();
    }

    MapWindowPaneView()
    {
        m_window.resize(1000, 760);
        m_window.setColor(Qt::white);
        m_pPlaceholder = new QQuickItem(m_window.contentItem());
        m_pPlaceholder->setSize(QSizeF(1000, 760));
        m_pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
    }
    ~MapWindowPaneView() override { m_window.close(); }

    marok::test::TMessageCapture m_capture;
    QQmlEngine m_engine;
    QQuickWindow m_window;
    QQuickItem* m_pPlaceholder = nullptr;
    marok::test::TGameSessionServices m_services;
    std::shared_ptr<marok::test::TGameSessionDouble> m_pSession = std::make_shared<marok::test::TGameSessionDouble>(
        m_services);
};

TEST_F(MapWindowPaneView, ShowsTheMapCentredAtTheLargestWholeScaleWhileASessionIsPrimary)
{
    // The game window's game face makes the pane; the part finds the map in it.
    QQmlComponent component(&m_engine, QUrl(QStringLiteral("qrc:/qml/MapWindowPane.qml")));
    auto* pPane = qobject_cast<QQuickItem*>(component.create());
    ASSERT_NE(pPane, nullptr) << component.errorString().toStdString();
    pPane->setParentItem(m_pPlaceholder);
    pPane->setSize(m_pPlaceholder->size());

    TMapWindowPart part({&m_engine, m_pPlaceholder, m_window.contentItem(), nullptr}, pPane, m_services.pClientOptions,
                        std::make_shared<marok::input::TMouseInputToGameActionMapper>());
    ASSERT_NE(part.controller(), nullptr);
    EXPECT_EQ(part.paneItem(), pPane);
    EXPECT_EQ(pPane->property("mapWindowController").value<QObject*>(), part.controller());
    marok::worldmap::TWorldMapQuickItem* pMap = part.controller()->getWorldMapItem();
    ASSERT_NE(pMap, nullptr);
    EXPECT_EQ(pMap->objectName(), QStringLiteral("worldmap"));
    EXPECT_FALSE(pMap->isReady()) << "no session yet";

    part.connectToGameSession(m_pSession);
    EXPECT_TRUE(pMap->isReady());
    m_window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));

    // 1000 x 760 holds the 480 x 352 map twice.
    EXPECT_EQ(pMap->getRenderScaleFactor(), 2.0f);
    const QRectF mapArea = pMap->mapRectToScene(QRectF(0, 0, pMap->width(), pMap->height()));
    EXPECT_EQ(mapArea, QRectF(20, 28, 960, 704));
    // The software back-end grabs items, not offscreen windows.
    const QSharedPointer<QQuickItemGrabResult> pGrab = pPane->grabToImage();
    ASSERT_FALSE(pGrab.isNull());
    bool grabbed = false;
    QObject::connect(pGrab.data(), &QQuickItemGrabResult::ready, [&grabbed] { grabbed = true; });
    ASSERT_TRUE(QTest::qWaitFor([&grabbed] { return grabbed; }, marok::test::waitLimitMilliseconds()));
    const QImage picture = pGrab->image();
    const QString directory = marok::test::buildPath(QStringLiteral("tests/screenshots/mapwindow"));
    QDir().mkpath(directory);
    picture.save(directory + QStringLiteral("/mapwindowpane.png"));
    ASSERT_EQ(picture.size(), QSize(1000, 760));

    // A smaller pane keeps scale 1 and never goes below it.
    m_pPlaceholder->setSize(QSizeF(400, 300));
    pPane->setSize(QSizeF(400, 300));
    EXPECT_TRUE(
        QTest::qWaitFor([pMap] { return pMap->getRenderScaleFactor() == 1.0f; }, marok::test::waitLimitMilliseconds()))
        << pMap->getRenderScaleFactor();

    part.connectToGameSession(nullptr);
    EXPECT_FALSE(pMap->isReady());
    EXPECT_EQ(m_capture.warnings(), QStringList());
    delete pPane;
}

TEST_F(MapWindowPaneView, AFieldChosenAsATargetReachesTheMapWithItsPlace)
{
    // "Use with" and "Trade with" end in a click on the map in target selection.
    QQmlComponent component(&m_engine, QUrl(QStringLiteral("qrc:/qml/MapWindowPane.qml")));
    std::unique_ptr<QQuickItem> pPane(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_NE(pPane, nullptr) << component.errorString().toStdString();
    auto* pTarget = pPane->findChild<marok::qmlcomponents::TTargetSelectionQuickItem*>();
    QObject* pMapWindow = pPane->findChild<QObject*>(QStringLiteral("mapWindow"));
    ASSERT_NE(pTarget, nullptr);
    ASSERT_NE(pMapWindow, nullptr);
    QSignalSpy chosen(pMapWindow, SIGNAL(mapWindowTargetSelected(int, int)));
    Q_EMIT pTarget->targetSelected(120, 80);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0), (QVariantList{120, 80}));
    EXPECT_EQ(m_capture.warnings(), QStringList());
}

}  // namespace
