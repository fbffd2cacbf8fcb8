// The map window controller with its real pane (MapWindowPane.qml, software scene graph,
// offscreen) over a real session fed with the click scenario of tests/fixtures/worldmap/
// clickmap.py: mouse clicks, the context menu, drags and drops, target selection, the hover
// step, the scale factor and the light-map item.

#include "gamewindow/mapwindow/mapwindowcontroller.h"
#include "gamewindow/mapwindow/mapwindowpart.h"
#include "gamewindow/mapwindow/worldmapquickitem.h"

#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "config/rendererchoice.h"
#include "gameactions/combatactions.h"
#include "gameactions/contextmenuactions.h"
#include "gameactions/gameactioncontext.h"
#include "gameactions/objectactions.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/draganddrop/draganddropcontroller.h"
#include "gamewindow/mousecursorcontroller.h"
#include "input/eventfiltermanager.h"
#include "input/mouseinputmapper.h"
#include "qmlcomponents/registerqmltypes.h"
#include "renderer/worldmapcamera.h"
#include "renderer/worldmapgameactionprovider.h"
#include "renderer/worldmaprenderprovider.h"
#include "worldmap/lightmap.h"
#include "worldmap/worldmapfield.h"
#include "worldmap/worldmapstorage.h"
#include "worldmap/worldmapviewport.h"

#include "clientqmlsetup.h"
#include "kitsession.h"
#include "main/messagecapture.h"
#include "main/quickviewfixture.h"
#include "main/testwaits.h"

#include <QCursor>
#include <QDir>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace mapwindowcontroller_test {

using marok::gameactions::IGameAction;
using marok::gameactions::TGameActions;
using marok::gamewindow::TMapWindowController;
using marok::worldmap::TWorldMapCoordinate;

class MapWindowControllerView : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        if (QQuickWindow::sceneGraphBackend() != QStringLiteral("software"))
            QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        marok::client::test::prepareClientQml();
    }

    void SetUp() override
    {
        ASSERT_TRUE(m_kit.isLoaded());
        ASSERT_FALSE(m_scenario.fields.empty());
        ASSERT_TRUE(m_pFeeder->feed(m_scenario.reference.loginBody));
        ASSERT_TRUE(m_pFeeder->feedEvent(m_scenario.reference.events[0].toObject()));
        m_pSession->onPrepareNextFrameToRender(10000);

        marok::input::insertBuiltInControlSchemes(*m_pMapper);
        m_window.resize(480, 352);
        m_pContextMenu = std::make_shared<marok::gamewindow::TContextMenuController>(
            &m_engine, m_window.contentItem(),
            std::make_shared<marok::input::TEventFilterManager>(nullptr, nullptr, nullptr));
        marok::gamewindow::contextMenuControllerInstance = m_pContextMenu;
        marok::gamewindow::mouseCursorControllerInstance = std::make_shared<marok::gamewindow::TMouseCursorController>(
            nullptr, m_services.pClientOptions);
        m_pDragAndDrop = std::make_unique<marok::gamewindow::TDragAndDropController>(
            m_window.contentItem(), nullptr, m_services.pAppearanceInstanceFactory);
        m_engine.rootContext()->setContextProperty(marok::gamewindow::TDragAndDropController::CONTEXT_PROPERTY_NAME,
                                                   m_pDragAndDrop.get());

        QQmlComponent component(&m_engine, QUrl(QStringLiteral("qrc:/qml/MapWindowPane.qml")));
        m_pPane = qobject_cast<QQuickItem*>(component.create());
        ASSERT_NE(m_pPane, nullptr) << component.errorString().toStdString();
        m_pPane->setParentItem(m_window.contentItem());
        m_pPane->setSize(QSizeF(480, 352));
        m_pPart = std::make_unique<marok::gamewindow::TMapWindowPart>(
            marok::gamewindow::TFeaturePartContext{&m_engine, m_window.contentItem(), m_window.contentItem(), nullptr},
            m_pPane, m_services.pClientOptions, m_pMapper);
        m_pController = m_pPart->controller();
        ASSERT_NE(m_pController, nullptr);
        QObject::connect(m_pController, &TMapWindowController::publishGameAction,
                         [this](const std::shared_ptr<IGameAction>& pAction) { m_published.push_back(pAction); });
        QObject::connect(m_pContextMenu.get(), &marok::gamewindow::TContextMenuController::publishGameAction,
                         [this](const std::shared_ptr<IGameAction>& pAction) { m_published.push_back(pAction); });
        m_pController->connectToGameSession(m_pSession);
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
        m_pController->updateBeforeRenderFrame();
    }

    void TearDown() override
    {
        m_pPart.reset();
        delete m_pPane;
        m_pDragAndDrop.reset();
        marok::gamewindow::contextMenuControllerInstance.reset();
        marok::gamewindow::mouseCursorControllerInstance.reset();
        m_window.close();
        EXPECT_EQ(m_capture.warnings(), QStringList());
    }

    // The middle of the field in the "mapWindow" item, through the session camera.
    QPoint viewPointOver(const QString& name) const
    {
        const TWorldMapCoordinate c = m_fields.at(name);
        return m_pSession->getWorldMapCamera()->getViewMatrix().map(
            QPoint(32 * (c.x + c.z) + 16, 32 * (c.y + c.z) + 16));
    }

    QPoint scenePointOver(const QString& name) const
    {
        return m_pController->getMapWindowItem()->mapToScene(viewPointOver(name)).toPoint();
    }

    TGameActions actionsOver(const QString& name) const
    {
        const TWorldMapCoordinate c = m_fields.at(name);
        return m_pSession->getWorldMapGameActionProvider()->getGameActions(
            QPoint(32 * (c.x + c.z) + 16, 32 * (c.y + c.z) + 16));
    }

    void emitOnMapWindow(const char* signal, int x, int y)
    {
        ASSERT_TRUE(QMetaObject::invokeMethod(m_pController->getMapWindowItem(), signal, Q_ARG(int, x), Q_ARG(int, y)));
    }

    marok::test::TMessageCapture m_capture;
    marok::test::TKitSession m_kit;
    marok::test::TGameSessionServices& m_services = m_kit.services;
    std::shared_ptr<marok::test::TGameSessionDouble>& m_pSession = m_kit.pSession;
    std::unique_ptr<marok::test::TSessionBodyFeeder>& m_pFeeder = m_kit.pFeeder;
    marok::test::TClickScenario m_scenario = marok::test::loadClickScenario();
    std::map<QString, TWorldMapCoordinate>& m_fields = m_scenario.fields;
    std::shared_ptr<marok::input::TMouseInputToGameActionMapper> m_pMapper =
        std::make_shared<marok::input::TMouseInputToGameActionMapper>();
    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::shared_ptr<marok::gamewindow::TContextMenuController> m_pContextMenu;
    std::unique_ptr<marok::gamewindow::TDragAndDropController> m_pDragAndDrop;
    QQuickItem* m_pPane = nullptr;
    std::unique_ptr<marok::gamewindow::TMapWindowPart> m_pPart;
    TMapWindowController* m_pController = nullptr;
    TGameActions m_published;
};

int typeOf(const std::shared_ptr<IGameAction>& pAction)
{
    const auto pSmartClick = std::dynamic_pointer_cast<marok::gameactions::TGameActionSmartClick>(pAction);
    return pSmartClick ? 198000 + pSmartClick->getAction()->getType() : (pAction ? pAction->getType() : 0);
}

TEST_F(MapWindowControllerView, AClickPublishesTheMappersChoiceAmongThePointsActions)
{
    struct TCase
    {
        const char* name;
        quint8 scheme;
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        const char* field;
    };
    using marok::input::CONTROL_SCHEME_CLASSIC;
    using marok::input::CONTROL_SCHEME_LEFT_SMART_CLICK;
    const TCase cases[] = {
        {"classic left on an object", CONTROL_SCHEME_CLASSIC, Qt::LeftButton, Qt::NoModifier, "lamp"},
        {"classic right on an object", CONTROL_SCHEME_CLASSIC, Qt::RightButton, Qt::NoModifier, "lamp"},
        {"classic Shift-left on a creature", CONTROL_SCHEME_CLASSIC, Qt::LeftButton, Qt::ShiftModifier, "monster"},
        {"classic Ctrl-left on the player", CONTROL_SCHEME_CLASSIC, Qt::LeftButton, Qt::ControlModifier, "player"},
        {"classic Alt-left on a creature", CONTROL_SCHEME_CLASSIC, Qt::LeftButton, Qt::AltModifier, "monster"},
        {"smart left on a pebble", CONTROL_SCHEME_LEFT_SMART_CLICK, Qt::LeftButton, Qt::NoModifier, "pebble"},
        {"smart left on a creature", CONTROL_SCHEME_LEFT_SMART_CLICK, Qt::LeftButton, Qt::NoModifier, "monster"},
        {"smart right on the player's field", CONTROL_SCHEME_LEFT_SMART_CLICK, Qt::RightButton, Qt::NoModifier,
         "player"},
    };
    int published = 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_pMapper->setControlScheme(c.scheme);
        m_published.clear();
        const auto pExpected = m_pMapper->getGameActionForMouseInput(0, c.button, int(c.modifiers),
                                                                     actionsOver(QString::fromLatin1(c.field)));
        ASSERT_NE(pExpected, nullptr);
        const QPoint at = viewPointOver(QString::fromLatin1(c.field));
        ASSERT_TRUE(QMetaObject::invokeMethod(m_pController->getMapWindowItem(), "mapWindowClicked", Q_ARG(int, at.x()),
                                              Q_ARG(int, at.y()), Q_ARG(int, int(c.button)),
                                              Q_ARG(int, int(c.modifiers))));
        if (pExpected->getType() == marok::gameactions::TGameActionContextMenu::TYPE_ID) {
            EXPECT_TRUE(m_published.empty());
            continue;
        }
        ASSERT_EQ(m_published.size(), 1u);
        EXPECT_EQ(typeOf(m_published.front()), typeOf(pExpected));
        ++published;
    }
    EXPECT_GE(published, 5);

    // The pane's mouse area sends a real click the same way.
    m_pMapper->setControlScheme(CONTROL_SCHEME_CLASSIC);
    m_published.clear();
    QTest::mouseClick(&m_window, Qt::LeftButton, Qt::NoModifier, scenePointOver("lamp"));
    ASSERT_EQ(m_published.size(), 1u);
    EXPECT_EQ(typeOf(m_published.front()),
              typeOf(m_pMapper->getGameActionForMouseInput(0, Qt::LeftButton, 0, actionsOver("lamp"))));
}

TEST_F(MapWindowControllerView, ARightClickOpensTheFieldsContextMenuInTheMapWindowOrder)
{
    ASSERT_TRUE(marok::test::installClientTranslation()) << "the client's English texts are built with the test";
    QCursor::setPos(m_window.mapToGlobal(scenePointOver("lamp")));
    m_pMapper->setControlScheme(marok::input::CONTROL_SCHEME_LEFT_SMART_CLICK);
    const auto pChoice = m_pMapper->getGameActionForMouseInput(0, Qt::RightButton, 0, actionsOver("lamp"));
    ASSERT_NE(pChoice, nullptr);
    ASSERT_EQ(pChoice->getType(), marok::gameactions::TGameActionContextMenu::TYPE_ID);
    QTest::mouseClick(&m_window, Qt::RightButton, Qt::NoModifier, scenePointOver("lamp"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_pContextMenu->isShown(); }, marok::test::waitLimitMilliseconds()));
    const QList<QObject*> entries = m_pContextMenu->entries();
    // Look, inspect, use, then browse field and the rest after a separator.
    ASSERT_GE(entries.size(), 4);
    EXPECT_EQ(entries.at(0)->property("text").toString(), qtTrId("context_look"));
    EXPECT_TRUE(m_published.empty());

    const QSharedPointer<QQuickItemGrabResult> pGrab = m_window.contentItem()->grabToImage();
    ASSERT_FALSE(pGrab.isNull());
    bool ready = false;
    QObject::connect(pGrab.data(), &QQuickItemGrabResult::ready, [&ready] { ready = true; });
    ASSERT_TRUE(QTest::qWaitFor([&ready] { return ready; }, marok::test::waitLimitMilliseconds()));
    const QString directory = QStringLiteral(MAROK_SCREENSHOT_DIR "/mapwindow");
    QDir().mkpath(directory);
    pGrab->image().save(directory + QStringLiteral("/mapwindow-contextmenu.png"));
}

TEST_F(MapWindowControllerView, DragsAndDropsCarryTheMoveToTheFieldUnderTheDrop)
{
    // A drag from the lamp's field starts with that field's move.
    const QPoint lamp = viewPointOver("lamp");
    ASSERT_TRUE(QMetaObject::invokeMethod(m_pController->getMapWindowItem(), "mapWindowStartDrag", Q_ARG(int, lamp.x()),
                                          Q_ARG(int, lamp.y()), Q_ARG(QObject*, m_pController->getMapWindowItem())));
    ASSERT_TRUE(m_pDragAndDrop->isDragging());
    const QPoint ground = viewPointOver("ground");
    emitOnMapWindow("mapWindowDragDropped", ground.x(), ground.y());
    ASSERT_EQ(m_published.size(), 1u);
    const auto pMove = std::dynamic_pointer_cast<marok::gameactions::TGameActionMoveObject>(m_published.front());
    ASSERT_NE(pMove, nullptr);
    const auto pFrom =
        std::dynamic_pointer_cast<marok::gameactions::TLocationWorldMapCoordinateWithStackPositionContext>(
            pMove->getSource());
    ASSERT_NE(pFrom, nullptr);
    EXPECT_EQ(pFrom->coordinate(), m_fields.at("lamp"));
    const auto pTo = std::dynamic_pointer_cast<marok::gameactions::TLocationWorldMapCoordinateContext>(
        pMove->getExtra());
    ASSERT_NE(pTo, nullptr);
    EXPECT_EQ(pTo->coordinate(), m_fields.at("ground"));

    // A stack of five from a container slot, dropped with each modifier (moving everything is
    // not the default), and once beside every field.
    struct TCase
    {
        const char* name;
        Qt::KeyboardModifiers modifiers;
        QPoint at;
        int type;
        int count;
        TWorldMapCoordinate destination;
    };
    const TCase cases[] = {
        {"Shift moves one", Qt::ShiftModifier, ground, 39, 1, m_fields.at("ground")},
        {"Ctrl moves the stack", Qt::ControlModifier, ground, 39, 5, m_fields.at("ground")},
        {"a plain drop asks for the amount", Qt::NoModifier, ground, 80, 5, m_fields.at("ground")},
        {"beside every field the zero coordinate", Qt::ControlModifier, QPoint(-5000, -5000), 39, 5,
         TWorldMapCoordinate(0, 0, 0)},
    };
    m_services.pClientOptions->setBoolOption(marok::config::EClientOption::DragAndDropDefaultActionIsMoveAll, false);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_published.clear();
        m_pDragAndDrop->startDrag(
            m_pController->getMapWindowItem(),
            std::make_shared<marok::gameactions::TGameActionMoveObject>(
                std::make_shared<marok::gameactions::TLocationContainerWithSlotGameActionContext>(1, 2),
                std::make_shared<marok::gameactions::TObjectApperanceTypeGameActionContext>(136), 5));
        ASSERT_TRUE(QMetaObject::invokeMethod(m_pDragAndDrop.get(), "onDragAndDropConfirmed",
                                              Q_ARG(Qt::KeyboardModifiers, c.modifiers)));
        emitOnMapWindow("mapWindowDragDropped", c.at.x(), c.at.y());
        ASSERT_EQ(m_published.size(), 1u);
        EXPECT_EQ(m_published.front()->getType(), c.type);
        auto pDropped = std::dynamic_pointer_cast<marok::gameactions::TGameActionMoveObject>(m_published.front());
        if (const auto pDialog = std::dynamic_pointer_cast<marok::gameactions::TGameActionShowSplitStackDialog>(
                m_published.front()))
            pDropped = pDialog->getMove();
        ASSERT_NE(pDropped, nullptr);
        EXPECT_EQ(pDropped->getCount(), c.count);
        const auto pDestination = std::dynamic_pointer_cast<marok::gameactions::TLocationWorldMapCoordinateContext>(
            pDropped->getExtra());
        ASSERT_NE(pDestination, nullptr);
        EXPECT_EQ(pDestination->coordinate(), c.destination);
    }
}

TEST_F(MapWindowControllerView, ASelectedTargetPublishesTheFieldsTargetAction)
{
    const QPoint lamp = viewPointOver("lamp");
    emitOnMapWindow("mapWindowTargetSelected", lamp.x(), lamp.y());
    ASSERT_EQ(m_published.size(), 1u);
    const auto pTarget = std::dynamic_pointer_cast<marok::gameactions::TGameActionTargetSelected>(m_published.front());
    ASSERT_NE(pTarget, nullptr);
    const auto pPlace =
        std::dynamic_pointer_cast<marok::gameactions::TLocationWorldMapCoordinateWithStackPositionContext>(
            pTarget->getLocation());
    ASSERT_NE(pPlace, nullptr);
    EXPECT_EQ(pPlace->coordinate(), m_fields.at("lamp"));
}

TEST_F(MapWindowControllerView, HoveringSetsTheCursorAndHighlightsWhatALeftClickWouldAimAt)
{
    const auto& pCursor = marok::gamewindow::mouseCursorControllerInstance;
    m_pMapper->setControlScheme(marok::input::CONTROL_SCHEME_LEFT_SMART_CLICK);
    m_services.pClientOptions->setBoolOption(marok::config::EClientOption::MouseHighlightTarget, true);
    m_services.pClientOptions->setBoolOption(marok::config::EClientOption::MouseAnimatedCursor, true);
    const auto pRender = m_pSession->getWorldMapRenderProvider();
    m_pController->onMapWindowEntered();

    QCursor::setPos(m_window.mapToGlobal(scenePointOver("monster")));
    m_published.clear();
    m_pController->updateBeforeRenderFrame();
    const auto pChoice = m_pMapper->getGameActionForMouseInput(0, Qt::LeftButton, 0, actionsOver("monster"));
    ASSERT_NE(pChoice, nullptr);
    EXPECT_EQ(pRender->getHoveredAppearanceInstance(),
              m_pSession->getWorldMapGameActionProvider()->getHighlightedAppearanceInstance(
                  pChoice.get(), *m_pSession->getWorldMapStorage()));
    EXPECT_NE(pRender->getHoveredAppearanceInstance(), nullptr);
    EXPECT_EQ(pRender->getHighlightedCoordinate(), m_fields.at("monster"));
    ASSERT_EQ(m_published.size(), 1u) << "the creature's highlight";
    EXPECT_EQ(m_published.front()->getType(), 37);
    EXPECT_EQ(pCursor->currentShape(), marok::gamewindow::cursorTypeForGameAction(pChoice));

    // Leaving the map clears the highlight.
    m_pController->onMapWindowExited();
    EXPECT_EQ(pRender->getHoveredAppearanceInstance(), nullptr);
}

TEST_F(MapWindowControllerView, TheScaleFactorReachesTheCameraOnlyWhenItChanges)
{
    const auto pCamera = m_pSession->getWorldMapCamera();
    EXPECT_EQ(pCamera->getScaleFactor(), 1.0f);
    const QPoint reference = pCamera->getReferencePoint();
    const auto before = pCamera->subfieldCoordinateAtPoint(reference);
    m_pController->updateBeforeRenderFrame();
    EXPECT_EQ(pCamera->subfieldCoordinateAtPoint(reference), before) << "the same factor changes nothing";

    m_window.resize(1000, 760);
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_pPane->property("mapWindowScaleFactor").toFloat() == 2.0f; },
                                marok::test::waitLimitMilliseconds()));
    EXPECT_EQ(pCamera->getScaleFactor(), 2.0f) << "a new height refreshes the factor at once";
    EXPECT_EQ(pCamera->subfieldCoordinateAtPoint(reference), before);
    EXPECT_EQ(m_pPane->property("unusedWidth").toInt(), 40);

    // The software renderer never multiplies a light map, whatever the option says.
    const auto renderer = marok::config::activeRenderer();
    marok::config::setActiveRenderer(marok::config::EQtRenderer::Software);
    m_services.pClientOptions->setBoolOption(marok::config::EClientOption::LightEffectsEnabled, true);
    m_pController->onMapWindowControllerOptionsChanged();
    EXPECT_FALSE(m_pController->getUseLightMap());
    marok::config::setActiveRenderer(marok::config::EQtRenderer::OpenGL);
    m_pController->onMapWindowControllerOptionsChanged();
    EXPECT_TRUE(m_pController->getUseLightMap());
    marok::config::setActiveRenderer(renderer);
}

TEST_F(MapWindowControllerView, TheLightMapItemPaintsTheProvidersLightMapCellByCell)
{
    // Lighting needs a renderer that multiplies: the provider then builds a light map every frame.
    const auto renderer = marok::config::activeRenderer();
    marok::config::setActiveRenderer(marok::config::EQtRenderer::OpenGL);
    m_services.pClientOptions->setBoolOption(marok::config::EClientOption::LightEffectsEnabled, true);
    m_services.pClientOptions->setFloatOption(marok::config::EClientOption::LightAmbientLevel, 0.0f);
    ASSERT_TRUE(m_pFeeder->feedEvent(m_scenario.reference.events[1].toObject()));
    m_pSession->onPrepareNextFrameToRender(20000);
    m_pController->onMapWindowControllerOptionsChanged();
    m_pController->updateBeforeRenderFrame();
    const auto pLightMap = m_pSession->getWorldMapRenderProvider()->getLightMap();
    marok::config::setActiveRenderer(renderer);
    ASSERT_NE(pLightMap, nullptr);

    auto* pItem = m_pController->getLightMapItem();
    ASSERT_NE(pItem, nullptr);
    const QSharedPointer<QQuickItemGrabResult> pGrab = pItem->grabToImage();
    ASSERT_FALSE(pGrab.isNull());
    bool ready = false;
    QObject::connect(pGrab.data(), &QQuickItemGrabResult::ready, [&ready] { ready = true; });
    ASSERT_TRUE(QTest::qWaitFor([&ready] { return ready; }, marok::test::waitLimitMilliseconds()));
    const QImage expected = pLightMap->toImage();
    EXPECT_EQ(expected.size(), QSize(18, 14));
    EXPECT_EQ(QSizeF(pItem->width(), pItem->height()), QSizeF(18, 14));
    const QImage painted = pGrab->image().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(painted.size(), expected.size());
    int lit = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            ASSERT_EQ(painted.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
            lit += qGray(expected.pixel(x, y)) > 0 ? 1 : 0;
        }
    EXPECT_GT(lit, 10) << "the lamp lights its corner";
    EXPECT_LT(lit, 18 * 14) << "the far corner stays dark";
    // Placed so that its first cell lies over the light map's first field.
    const auto topLeft = m_pSession->getWorldMapViewport()->getTopLeftSubfieldCoordinate();
    EXPECT_EQ(pItem->position(),
              QPointF(pLightMap->getOrigin().x * 32 - topLeft.x, pLightMap->getOrigin().y * 32 - topLeft.y));

    // Without a session there is nothing to paint.
    m_pController->connectToGameSession(nullptr);
    const QSharedPointer<QQuickItemGrabResult> pBlank = pItem->grabToImage();
    ASSERT_FALSE(pBlank.isNull());
    bool blankReady = false;
    QObject::connect(pBlank.data(), &QQuickItemGrabResult::ready, [&blankReady] { blankReady = true; });
    ASSERT_TRUE(QTest::qWaitFor([&blankReady] { return blankReady; }, marok::test::waitLimitMilliseconds()));
    const QImage blank = pBlank->image().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < blank.height(); ++y)
        for (int x = 0; x < blank.width(); ++x)
            ASSERT_EQ(qAlpha(blank.pixel(x, y)), 0) << x << "," << y;
}

}  // namespace mapwindowcontroller_test
