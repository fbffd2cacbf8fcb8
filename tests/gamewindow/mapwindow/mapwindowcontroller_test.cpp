// The map window controller with its real pane (MapWindowPane.qml, software scene graph,
// offscreen) over a real session fed with the click scenario of tests/fixtures/worldmap/
// clickmap.py: mouse clicks, the context menu, drags and drops, target selection, the hover
// step, the scale factor and the light-map item.

#include "gamewindow/mapwindow/mapwindowcontroller.h"
#include "gamewindow/mapwindow/mapwindowhoveractions.h"
#include "gamewindow/mapwindow/mapwindowpart.h"
#include "gamewindow/mapwindow/worldmapquickitem.h"
#include "mapwindowpanesetup.h"

#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "config/rendererchoice.h"
#include "creatures/creaturestorage.h"
#include "gameactions/combatactions.h"
#include "gameactions/contextmenuactions.h"
#include "gameactions/creatureactions.h"
#include "gameactions/gameactioncontext.h"
#include "gameactions/objectactions.h"
#include "gameactions/tutorialactions.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/draganddrop/draganddropcontroller.h"
#include "gamewindow/framework/dialogcontrollerbase.h"
#include "gamewindow/framework/dialogstackcontroller.h"
#include "gamewindow/framework/mousecursorcontroller.h"
#include "gamewindow/lenshelp/lenshelpmanager.h"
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
#include "main/checkoutpaths.h"
#include "main/messagecapture.h"
#include "main/quickviewfixture.h"
#include "main/testwaits.h"
#include "wirebytes.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QResource>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace mapwindowcontroller_test {

using marok::gameactions::IGameAction;
using marok::gameactions::TGameActions;
using marok::gamewindow::TMapWindowController;
using marok::worldmap::TWorldMapCoordinate;

// Each test gets its own session, window, pane and controller, built in SetUp and taken down in a
// set order in TearDown. A test puts the pointer somewhere or calls a signal of the map window
// item, runs a frame where one is needed, and reads what was published from m_published. Expected
// values mostly come from asking the mapper and the action provider directly about the same point.
class MapWindowControllerView : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The backend can be chosen only until the scene graph is first used, so it is left alone
        // when another suite of the program has already asked for the software one.
        if (QQuickWindow::sceneGraphBackend() != QStringLiteral("software"))
            QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        // The creatures' bars and flags draw images of the graphics resources; registered here, so
        // that these tests do not depend on another suite of the program having run first.
        QResource::registerResource(marok::test::graphicsResourcesFile());
        marok::client::test::prepareClientQml();
    }

    void SetUp() override
    {
        // A fatal failure in here skips the test body but still runs TearDown, which therefore has
        // to cope with members that were never filled.
        ASSERT_TRUE(m_kit.isLoaded());
        ASSERT_FALSE(m_scenario.fields.empty());
        // The login comes first, then the first event, then a prepared frame, so the session
        // already holds its map and camera when the controller is connected to it below.
        ASSERT_TRUE(m_pFeeder->feed(m_scenario.reference.loginBody));
        ASSERT_TRUE(m_pFeeder->feedEvent(m_scenario.reference.events[0].toObject()));
        m_pSession->onPrepareNextFrameToRender(10000);

        marok::input::insertBuiltInControlSchemes(*m_pMapper);
        // 15 by 11 fields of 32 pixels. At this size the pane's scale factor is 1, which the scale
        // test checks, so one world pixel covers one scene pixel in the tests that do not resize
        // the window.
        m_window.resize(480, 352);
        m_pContextMenu = std::make_shared<marok::gamewindow::TContextMenuController>(
            &m_engine, m_window.contentItem(),
            std::make_shared<marok::input::TEventFilterManager>(nullptr, nullptr, nullptr));
        // This instance and the cursor's below are global to the program. TearDown clears them, or
        // the next test would start with objects that belong to this one.
        marok::gamewindow::contextMenuControllerInstance = m_pContextMenu;
        marok::gamewindow::mouseCursorControllerInstance = std::make_shared<marok::gamewindow::TMouseCursorController>(
            nullptr, m_services.pClientOptions);
        m_pDragAndDrop = std::make_unique<marok::gamewindow::TDragAndDropController>(
            m_window.contentItem(), nullptr, m_services.pAppearanceInstanceFactory);
        // Set before the pane is made, so that its QML finds the name when it is loaded. The
        // engine keeps a bare pointer, so the drag controller has to outlive the pane.
        m_engine.rootContext()->setContextProperty(marok::gamewindow::TDragAndDropController::CONTEXT_PROPERTY_NAME,
                                                   m_pDragAndDrop.get());

        // Fills m_pPane, which the part does not own: TearDown deletes it.
        m_pPart = marok::test::makeMapWindowPart(m_engine, m_window, m_services.pClientOptions, m_pMapper, m_pPane);
        ASSERT_NE(m_pPart, nullptr);
        m_pController = m_pPart->controller();
        ASSERT_NE(m_pController, nullptr);
        // The connection has no context object, so it lasts as long as its sender. Both senders
        // are let go in TearDown, before m_published is destroyed. Controller and menu write to
        // the same list, so a test sees their actions in the order of publishing.
        QObject::connect(m_pController, &TMapWindowController::publishGameAction,
                         [this](const std::shared_ptr<IGameAction>& pAction) { m_published.push_back(pAction); });
        QObject::connect(m_pContextMenu.get(), &marok::gamewindow::TContextMenuController::publishGameAction,
                         [this](const std::shared_ptr<IGameAction>& pAction) { m_published.push_back(pAction); });
        m_pController->connectToGameSession(m_pSession);
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
        // This frame has to leave m_published empty: the drag and target tests count one action
        // without clearing the list first.
        m_pController->updateBeforeRenderFrame();
    }

    // The order goes from user to used: the part with its controller, then the pane, then the drag
    // controller that the pane's QML refers to, and after these the context menu. The engine and
    // the session are members and still live throughout.
    void TearDown() override
    {
        m_pPart.reset();
        // Null when SetUp stopped before the pane was made, and deleting null does nothing.
        delete m_pPane;
        m_pDragAndDrop.reset();
        marok::gamewindow::contextMenuControllerInstance.reset();
        marok::gamewindow::mouseCursorControllerInstance.reset();
        // The global pointer above shares this object, so the menu controller is let go at this
        // second reset and not at the first.
        m_pContextMenu.reset();
        // Items the controllers let go with deleteLater, while the engine they refer to lives.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_window.close();
        // Looked at last, so that warnings given while the pane is being taken down count as well.
        // A test whose own checks all hold still fails on a single warning.
        EXPECT_EQ(m_capture.warnings(), QStringList());
    }

    // A world pixel of the field, by default its middle.
    QPoint worldPointOver(const QString& name, int offset = 16) const
    {
        // Each level z moves a field by one to the right and one down, so x and y both get z
        // added. A field at (5, 3, 1) has its middle at (32 * 6 + 16, 32 * 4 + 16) = (208, 144).
        // An unknown name throws from at().
        const TWorldMapCoordinate c = m_fields.at(name);
        return QPoint(32 * (c.x + c.z) + offset, 32 * (c.y + c.z) + offset);
    }

    // That pixel in the "mapWindow" item, through the session camera.
    QPoint viewPointOver(const QString& name, int offset = 16) const
    {
        return m_pSession->getWorldMapCamera()->getViewMatrix().map(worldPointOver(name, offset));
    }

    // Adds the item's place and scale within the pane to the view point. Real mouse events and the
    // cursor need this one, while the map window item's own signals take the point of
    // viewPointOver.
    QPoint scenePointOver(const QString& name, int offset = 16) const
    {
        return m_pController->getMapWindowItem()->mapToScene(viewPointOver(name, offset)).toPoint();
    }

    // Asks the provider without going through the controller, which gives the tests something
    // independent to compare the controller with.
    TGameActions actionsOver(const QString& name, int offset = 16) const
    {
        return m_pSession->getWorldMapGameActionProvider()->getGameActions(worldPointOver(name, offset));
    }

    // Calls the signal by its name, so a renamed signal or other parameter types show up as a
    // failure here and not when compiling. The assertion leaves just this helper; the calling test
    // goes on and fails at its next check.
    void emitOnMapWindow(const char* signal, int x, int y)
    {
        ASSERT_TRUE(QMetaObject::invokeMethod(m_pController->getMapWindowItem(), signal, Q_ARG(int, x), Q_ARG(int, y)));
    }

    // Declared first, so it is built before the other members and destroyed after them, and also
    // hears what they say while being built.
    marok::test::TMessageCapture m_capture;
    marok::test::TKitSession m_kit;
    // This reference and the two below point into m_kit, so they have to stay declared after it.
    marok::test::TGameSessionServices& m_services = m_kit.services;
    std::shared_ptr<marok::test::TGameSessionDouble>& m_pSession = m_kit.pSession;
    std::unique_ptr<marok::test::TSessionBodyFeeder>& m_pFeeder = m_kit.pFeeder;
    marok::test::TClickScenario m_scenario = marok::test::loadClickScenario();
    // Points into m_scenario above and, like it, is filled before SetUp runs.
    std::map<QString, TWorldMapCoordinate>& m_fields = m_scenario.fields;
    std::shared_ptr<marok::input::TMouseInputToGameActionMapper> m_pMapper =
        std::make_shared<marok::input::TMouseInputToGameActionMapper>();
    // Declared before the window and the controllers, which are therefore destroyed first while
    // the engine still lives.
    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::shared_ptr<marok::gamewindow::TContextMenuController> m_pContextMenu;
    std::unique_ptr<marok::gamewindow::TDragAndDropController> m_pDragAndDrop;
    QQuickItem* m_pPane = nullptr;
    std::unique_ptr<marok::gamewindow::TMapWindowPart> m_pPart;
    // Belongs to m_pPart and is not valid once TearDown has reset that.
    TMapWindowController* m_pController = nullptr;
    // Grows over the whole test. A test that counts the actions of one step clears it before that
    // step.
    TGameActions m_published;
};

// Makes actions comparable by a number. A smart click gives 198000 plus the type of what it wraps,
// so a wrapped 37 becomes 198037 and is not mistaken for a plain 37. A null pointer gives 0.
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
    // Both schemes are covered, with either button and with each modifier the classic scheme is
    // given. The expected action is not listed, because it is asked of the mapper for each case.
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
        // The scheme has to be set before this, since the mapper answers by it both here and when
        // the controller asks during the click.
        const auto pExpected = m_pMapper->getGameActionForMouseInput(0, c.button, int(c.modifiers),
                                                                     actionsOver(QString::fromLatin1(c.field)));
        ASSERT_NE(pExpected, nullptr);
        const QPoint at = viewPointOver(QString::fromLatin1(c.field));
        // Calls the signal directly, so the modifiers are handed over as numbers and no key has to
        // be held down.
        ASSERT_TRUE(QMetaObject::invokeMethod(m_pController->getMapWindowItem(), "mapWindowClicked", Q_ARG(int, at.x()),
                                              Q_ARG(int, at.y()), Q_ARG(int, int(c.button)),
                                              Q_ARG(int, int(c.modifiers))));
        // A choice of the context menu opens the menu and publishes nothing, so there is no action
        // to compare.
        if (pExpected->getType() == marok::gameactions::TGameActionContextMenu::TYPE_ID) {
            EXPECT_TRUE(m_published.empty());
            continue;
        }
        ASSERT_EQ(m_published.size(), 1u);
        // Types are compared and not pointers, because the expected action comes from a separate
        // query of the provider.
        EXPECT_EQ(typeOf(m_published.front()), typeOf(pExpected));
        ++published;
    }
    // Keeps the loop from passing by way of the menu branch alone: of the eight cases at most
    // three may end there.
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
    // Without a translation qtTrId returns the id itself, and the saved picture would show ids in
    // place of texts.
    ASSERT_TRUE(marok::test::installClientTranslation()) << "the client's English texts are built with the test";
    // Puts the cursor where the click will go, so that both tell the same place.
    QCursor::setPos(m_window.mapToGlobal(scenePointOver("lamp")));
    m_pMapper->setControlScheme(marok::input::CONTROL_SCHEME_LEFT_SMART_CLICK);
    const auto pChoice = m_pMapper->getGameActionForMouseInput(0, Qt::RightButton, 0, actionsOver("lamp"));
    ASSERT_NE(pChoice, nullptr);
    // Checks the precondition first: if the mapper chose something else for this click, the test
    // stops here and does not wait for a menu that cannot come.
    ASSERT_EQ(pChoice->getType(), marok::gameactions::TGameActionContextMenu::TYPE_ID);
    QTest::mouseClick(&m_window, Qt::RightButton, Qt::NoModifier, scenePointOver("lamp"));
    // The menu may need the event loop before it is shown, so the test waits up to the limit and
    // does not look just once.
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_pContextMenu->isShown(); }, marok::test::waitLimitMilliseconds()));
    const QList<QObject*> entries = m_pContextMenu->entries();
    // Look, inspect, use, then browse field and the rest after a separator.
    ASSERT_GE(entries.size(), 4);
    EXPECT_EQ(entries.at(0)->property("text").toString(), qtTrId("context_look"));
    // Opening the menu is no action in itself; one would be published when an entry is chosen.
    EXPECT_TRUE(m_published.empty());

    // The picture is there to be looked at and is compared with nothing. The directory is made
    // first, since saving does not create it.
    const QImage menu = marok::test::grabItemImage(m_window.contentItem());
    ASSERT_FALSE(menu.isNull());
    const QString directory = marok::test::buildPath(QStringLiteral("tests/screenshots/mapwindow"));
    QDir().mkpath(directory);
    menu.save(directory + QStringLiteral("/mapwindow-contextmenu.png"));
}

TEST_F(MapWindowControllerView, DragsAndDropsCarryTheMoveToTheFieldUnderTheDrop)
{
    // A drag from the lamp's field starts with that field's move.
    const QPoint lamp = viewPointOver("lamp");
    // The third argument is the item the drag starts from. The controller has to find the object
    // to move from the point alone.
    ASSERT_TRUE(QMetaObject::invokeMethod(m_pController->getMapWindowItem(), "mapWindowStartDrag", Q_ARG(int, lamp.x()),
                                          Q_ARG(int, lamp.y()), Q_ARG(QObject*, m_pController->getMapWindowItem())));
    ASSERT_TRUE(m_pDragAndDrop->isDragging());
    const QPoint ground = viewPointOver("ground");
    // The drop passes no source, so the published move has to take it from the drag begun above.
    emitOnMapWindow("mapWindowDragDropped", ground.x(), ground.y());
    ASSERT_EQ(m_published.size(), 1u);
    const auto pMove = std::dynamic_pointer_cast<marok::gameactions::TGameActionMoveObject>(m_published.front());
    ASSERT_NE(pMove, nullptr);
    const auto pFrom =
        std::dynamic_pointer_cast<marok::gameactions::TLocationWorldMapCoordinateWithStackPositionContext>(
            pMove->getSource());
    ASSERT_NE(pFrom, nullptr);
    // The source names a field and a place in its stack, the destination below just a field, which
    // is why the two casts go to different types.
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
    // Type 39 is a move published as it is, type 80 the dialog that holds the move until an amount
    // is chosen. The last point lies far outside the map; the drop is still published, with the
    // coordinate (0, 0, 0).
    const TCase cases[] = {
        {"Shift moves one", Qt::ShiftModifier, ground, 39, 1, m_fields.at("ground")},
        {"Ctrl moves the stack", Qt::ControlModifier, ground, 39, 5, m_fields.at("ground")},
        {"a plain drop asks for the amount", Qt::NoModifier, ground, 80, 5, m_fields.at("ground")},
        {"beside every field the zero coordinate", Qt::ControlModifier, QPoint(-5000, -5000), 39, 5,
         TWorldMapCoordinate(0, 0, 0)},
    };
    // The plain drop in the third case rests on this option: it is off, so no modifier leads to
    // the question for the amount.
    m_services.pClientOptions->setBoolOption(marok::config::EClientOption::DragAndDropDefaultActionIsMoveAll, false);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_published.clear();
        // The move starts without a destination: container 1, slot 2, object type 136, five
        // pieces. The drop has to add the field.
        m_pDragAndDrop->startDrag(
            m_pController->getMapWindowItem(),
            std::make_shared<marok::gameactions::TGameActionMoveObject>(
                std::make_shared<marok::gameactions::TLocationContainerWithSlotGameActionContext>(1, 2),
                std::make_shared<marok::gameactions::TObjectApperanceTypeGameActionContext>(136), 5));
        // The drop signal carries just a point, so the modifiers have to reach the drag controller
        // beforehand.
        ASSERT_TRUE(QMetaObject::invokeMethod(m_pDragAndDrop.get(), "onDragAndDropConfirmed",
                                              Q_ARG(Qt::KeyboardModifiers, c.modifiers)));
        emitOnMapWindow("mapWindowDragDropped", c.at.x(), c.at.y());
        ASSERT_EQ(m_published.size(), 1u);
        EXPECT_EQ(m_published.front()->getType(), c.type);
        // For the dialog this cast gives null, and the move is then taken from inside the dialog,
        // so the checks below serve both kinds.
        auto pDropped = std::dynamic_pointer_cast<marok::gameactions::TGameActionMoveObject>(m_published.front());
        if (const auto pDialog = std::dynamic_pointer_cast<marok::gameactions::TGameActionShowSplitStackDialog>(
                m_published.front()))
            pDropped = pDialog->getMove();
        ASSERT_NE(pDropped, nullptr);
        // Shift brings the five down to one. The dialog still carries all five, as nothing has
        // been chosen yet.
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
    // The list is not cleared first, so the single action expected below also shows that SetUp
    // published nothing.
    emitOnMapWindow("mapWindowTargetSelected", lamp.x(), lamp.y());
    ASSERT_EQ(m_published.size(), 1u);
    const auto pTarget = std::dynamic_pointer_cast<marok::gameactions::TGameActionTargetSelected>(m_published.front());
    ASSERT_NE(pTarget, nullptr);
    const auto pPlace =
        std::dynamic_pointer_cast<marok::gameactions::TLocationWorldMapCoordinateWithStackPositionContext>(
            pTarget->getLocation());
    // The target names a place in the field's stack and not just the field, as the source of a
    // drag does.
    ASSERT_NE(pPlace, nullptr);
    EXPECT_EQ(pPlace->coordinate(), m_fields.at("lamp"));
}

TEST_F(MapWindowControllerView, HoveringSetsTheCursorAndHighlightsWhatALeftClickWouldAimAt)
{
    const auto& pCursor = marok::gamewindow::mouseCursorControllerInstance;
    m_pMapper->setControlScheme(marok::input::CONTROL_SCHEME_LEFT_SMART_CLICK);
    // Both options are switched on, because highlight and cursor shape each depend on one of them.
    m_services.pClientOptions->setBoolOption(marok::config::EClientOption::MouseHighlightTarget, true);
    m_services.pClientOptions->setBoolOption(marok::config::EClientOption::MouseAnimatedCursor, true);
    const auto pRender = m_pSession->getWorldMapRenderProvider();
    // Called by hand in place of the pane's own event for a pointer entering the map.
    m_pController->onMapWindowEntered();

    // The frame step takes no position, so the pointer is moved through the global cursor before
    // it runs.
    QCursor::setPos(m_window.mapToGlobal(scenePointOver("monster")));
    m_published.clear();
    m_pController->updateBeforeRenderFrame();
    const auto pChoice = m_pMapper->getGameActionForMouseInput(0, Qt::LeftButton, 0, actionsOver("monster"));
    ASSERT_NE(pChoice, nullptr);
    EXPECT_EQ(pRender->getHoveredAppearanceInstance(),
              m_pSession->getWorldMapGameActionProvider()->getHighlightedAppearanceInstance(
                  pChoice.get(), *m_pSession->getWorldMapStorage()));
    // The comparison above would also hold for two null pointers, so it is made sure that
    // something is highlighted at all.
    EXPECT_NE(pRender->getHoveredAppearanceInstance(), nullptr);
    EXPECT_EQ(pRender->getHighlightedCoordinate(), m_fields.at("monster"));
    ASSERT_EQ(m_published.size(), 1u) << "the creature's highlight";
    EXPECT_EQ(m_published.front()->getType(), 37);
    EXPECT_EQ(pCursor->currentShape(), marok::gamewindow::cursorTypeForGameAction(pChoice));

    // Leaving the map clears the highlight.
    m_pController->onMapWindowExited();
    EXPECT_EQ(pRender->getHoveredAppearanceInstance(), nullptr);
}

// The types of a list of actions, smart clicks by what they wrap.
std::vector<int> typesOf(const TGameActions& actions)
{
    std::vector<int> types;
    for (const auto& pAction : actions)
        types.push_back(typeOf(pAction));
    return types;
}

// The pointer stays on one field while the world, the keys and the control scheme change. Each
// step tells whether the next frame has to build the list of actions anew or may keep it. In
// either case list, cursor and highlight have to match a fresh query, so a list kept for too long
// is caught even where the count would fit.
TEST_F(MapWindowControllerView, TheKeptHoverActionsFollowEveryChangeUnderTheRestingPointer)
{
    const auto& pCursor = marok::gamewindow::mouseCursorControllerInstance;
    m_pMapper->setControlScheme(marok::input::CONTROL_SCHEME_CLASSIC);
    m_services.pClientOptions->setBoolOption(marok::config::EClientOption::MouseHighlightTarget, true);
    m_services.pClientOptions->setBoolOption(marok::config::EClientOption::MouseAnimatedCursor, true);
    const auto pRender = m_pSession->getWorldMapRenderProvider();
    const auto pStorage = m_pSession->getWorldMapStorage();
    // The controller's own object, held by reference, so its count and its list can be read after
    // each frame.
    const marok::gamewindow::TMapWindowHoverActions& hover = *m_pController->getHoverActions();
    const TWorldMapCoordinate pebble = m_fields.at("pebble");
    const TWorldMapCoordinate monsterField = m_fields.at("monster");
    const quint32 monster = m_scenario.creatures.at("monster");
    constexpr quint16 LAMP = 136;
    const auto feed = [this](const marok::test::TWireBytes& body) { ASSERT_TRUE(m_pFeeder->feed(body)); };
    const auto moveMonsterTo = [&](const TWorldMapCoordinate& to) {
        // Names the monster by its id and gives just the destination, so the same call works from
        // whichever field it stands on.
        feed(marok::test::TWireBytes().u8(109).u16(0xFFFF).u32(monster).coordinate(to.x, to.y, to.z));
    };
    m_pController->onMapWindowEntered();
    // Set once for all the steps, so no rebuild after the first can come from a movement of the
    // pointer.
    QCursor::setPos(m_window.mapToGlobal(scenePointOver("pebble")));

    struct TStep
    {
        const char* name;
        std::function<void()> change;
        bool rebuilt;
    };
    // The order matters, as each step starts from what the one before left: Shift is let go after
    // it was pressed, the classic scheme comes back after the other, and the monster is made the
    // target while it stands on the field. Six of the eleven steps change what the field offers
    // and rebuild; the other five change at most the choice among the same actions.
    const TStep steps[] = {
        {"the pointer comes to rest on the pebble", [] {}, true},
        {"a frame with nothing new keeps them", [] {}, false},
        {"a lamp is put onto the pebble's field",
         [&] { feed(marok::test::TWireBytes().u8(106).coordinate(pebble.x, pebble.y, pebble.z).u8(255).u16(LAMP)); },
         true},
        {"Shift is pressed: the same actions, another choice",
         [&] { QTest::keyPress(&m_window, Qt::Key_Shift, Qt::ShiftModifier); }, false},
        {"Shift is let go", [&] { QTest::keyRelease(&m_window, Qt::Key_Shift, Qt::NoModifier); }, false},
        {"the player takes the smart-click scheme: the same actions, another choice",
         [&] { m_pMapper->setControlScheme(marok::input::CONTROL_SCHEME_LEFT_SMART_CLICK); }, false},
        {"and goes back to the classic scheme",
         [&] { m_pMapper->setControlScheme(marok::input::CONTROL_SCHEME_CLASSIC); }, false},
        {"an object of the field is taken away",
         [&] { feed(marok::test::TWireBytes().u8(108).coordinate(pebble.x, pebble.y, pebble.z).u8(1)); }, true},
        {"the monster walks onto the field", [&] { moveMonsterTo(pebble); }, true},
        {"the monster becomes the attack target",
         [&] {
             // The target is stored before the controller handles the action, so the list built in
             // the next frame can already take it into account.
             m_pSession->getCreatureStorage()->setAttackTarget(monster);
             m_pController->handleGameAction(std::make_shared<marok::gameactions::TGameActionCreature>(33, monster));
         },
         true},
        {"the monster walks away", [&] { moveMonsterTo(monsterField); }, true},
    };
    int shapesSeen = 0;
    int lastShape = -1;
    for (const TStep& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        // Read after the change and just before the frame, so the difference counts what the frame
        // itself rebuilt.
        const std::uint64_t rebuildsBefore = hover.rebuildCount();
        m_pController->updateBeforeRenderFrame();
        EXPECT_EQ(hover.rebuildCount() - rebuildsBefore, step.rebuilt ? 1u : 0u);

        // What the step keeps and shows is what the point offers now.
        const TGameActions fresh = actionsOver("pebble");
        // The types are compared in their order too, since a vector matches only place by place.
        EXPECT_EQ(typesOf(hover.actions()), typesOf(fresh));
        // The modifiers are read live, because Shift is held down during one of the steps; with a
        // fixed 0 the expected choice would be wrong there.
        const auto pChoice = m_pMapper->getGameActionForMouseInput(
            0, Qt::LeftButton, int(QGuiApplication::queryKeyboardModifiers()), fresh);
        ASSERT_NE(pChoice, nullptr);
        const int shape = marok::gamewindow::cursorTypeForGameAction(pChoice);
        EXPECT_EQ(pCursor->currentShape(), shape);
        EXPECT_EQ(
            pRender->getHoveredAppearanceInstance(),
            m_pSession->getWorldMapGameActionProvider()->getHighlightedAppearanceInstance(pChoice.get(), *pStorage));
        EXPECT_EQ(pRender->getHighlightedCoordinate(), pebble);
        // lastShape starts at -1, so the first step counts as a change.
        shapesSeen += shape != lastShape ? 1 : 0;
        lastShape = shape;
    }
    // Three means at least two changes after the first step. Without this check the steps could
    // all lead to the same cursor, and the comparisons above would prove little.
    EXPECT_GE(shapesSeen, 3) << "the steps change what a click would do";
    // A Shift left pressed would reach into the tests that run after this one in the same program.
    EXPECT_EQ(QGuiApplication::queryKeyboardModifiers(), Qt::NoModifier);
}

// Here the pointer moves as well. The actions belong to a field and not to a pixel, so a step
// within one field has to keep the list, and entering another has to build it, even when that
// field was visited before.
TEST_F(MapWindowControllerView, AMovingPointerKeepsTheHoverActionsWithinAFieldAndBuildsThemOnEnteringAnother)
{
    const auto& pCursor = marok::gamewindow::mouseCursorControllerInstance;
    m_pMapper->setControlScheme(marok::input::CONTROL_SCHEME_CLASSIC);
    m_services.pClientOptions->setBoolOption(marok::config::EClientOption::MouseHighlightTarget, true);
    m_services.pClientOptions->setBoolOption(marok::config::EClientOption::MouseAnimatedCursor, true);
    m_pController->onMapWindowEntered();
    const auto pRender = m_pSession->getWorldMapRenderProvider();
    const auto pStorage = m_pSession->getWorldMapStorage();
    const marok::gamewindow::TMapWindowHoverActions& hover = *m_pController->getHoverActions();
    const TWorldMapCoordinate pebble = m_fields.at("pebble");
    constexpr quint16 LAMP = 136;

    struct TStep
    {
        const char* name;
        const char* field;
        // Goes into x and y alike and stays within 0 to 31, so that the point lies in the named
        // field: 5 and 30 are two pixels of the same field.
        int offset;
        std::function<void()> change;
        bool rebuilt;
    };
    // Coming back to the pebble rebuilds, so just the last field's list is kept. In the step that
    // adds the lamp the pointer also moves within the field, which must not hide that the field
    // has changed.
    const TStep steps[] = {
        {"the pointer comes onto the pebble's field", "pebble", 16, [] {}, true},
        {"it moves within the field", "pebble", 5, [] {}, false},
        {"on to the field's far corner", "pebble", 30, [] {}, false},
        {"onto the lamp's field", "lamp", 16, [] {}, true},
        {"within the lamp's field", "lamp", 2, [] {}, false},
        {"back onto the pebble's field", "pebble", 9, [] {}, true},
        {"a lamp is put onto the pebble's field as the pointer moves within it", "pebble", 20,
         [&] {
             ASSERT_TRUE(m_pFeeder->feed(
                 marok::test::TWireBytes().u8(106).coordinate(pebble.x, pebble.y, pebble.z).u8(255).u16(LAMP)));
         },
         true},
        {"onto the monster's field", "monster", 16, [] {}, true},
        {"within the monster's picture", "monster", 24, [] {}, false},
    };
    for (const TStep& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        // The change of the step comes first and the pointer moves after it, so one frame has to
        // deal with both.
        QCursor::setPos(m_window.mapToGlobal(scenePointOver(step.field, step.offset)));
        const std::uint64_t rebuildsBefore = hover.rebuildCount();
        m_pController->updateBeforeRenderFrame();
        EXPECT_EQ(hover.rebuildCount() - rebuildsBefore, step.rebuilt ? 1u : 0u);

        // What the step keeps and shows is what the point offers now.
        const TGameActions fresh = actionsOver(step.field, step.offset);
        // Asked at the step's own offset, so the kept list is also compared with what a pixel
        // other than the first one offers.
        EXPECT_EQ(typesOf(hover.actions()), typesOf(fresh));
        const auto pChoice = m_pMapper->getGameActionForMouseInput(0, Qt::LeftButton, 0, fresh);
        ASSERT_NE(pChoice, nullptr);
        EXPECT_EQ(pCursor->currentShape(), marok::gamewindow::cursorTypeForGameAction(pChoice));
        EXPECT_EQ(
            pRender->getHoveredAppearanceInstance(),
            m_pSession->getWorldMapGameActionProvider()->getHighlightedAppearanceInstance(pChoice.get(), *pStorage));
        EXPECT_EQ(pRender->getHighlightedCoordinate(), m_fields.at(step.field));
    }
}

// A dialog with no item of its own: enough to stand on the dialog stack.
class TMapWindowHoverDialog : public marok::gamewindow::TDialogControllerBase
{
public:
    TMapWindowHoverDialog()
        : TDialogControllerBase(nullptr, nullptr)
    {
    }
    // Nothing is made here: what matters to the test is that the dialog is on the stack, not that
    // it can be seen.
    void createDialogItem() override { }
};

// Hover actions are missing while a dialog is open or the pointer is beside the map; the cursor
// then takes shape 3 whatever the option says. While there are actions, the option alone decides
// whether the cursor follows them. The highlight does not depend on that option.
TEST_F(MapWindowControllerView, WithoutHoverActionsTheCursorIsShapeThreeAndNothingIsHighlighted)
{
    const auto& pCursor = marok::gamewindow::mouseCursorControllerInstance;
    const auto pRender = m_pSession->getWorldMapRenderProvider();
    // SetUp makes no dialog stack, so this test brings one and clears it again at its end.
    marok::gamewindow::dialogStackControllerInstance = std::make_shared<marok::gamewindow::TDialogStackController>(
        nullptr);
    TMapWindowHoverDialog dialog;
    m_pMapper->setControlScheme(marok::input::CONTROL_SCHEME_LEFT_SMART_CLICK);
    m_services.pClientOptions->setBoolOption(marok::config::EClientOption::MouseHighlightTarget, true);
    m_pController->onMapWindowEntered();
    // Put in place before each frame. When it is still there afterwards, the frame has left the
    // cursor alone.
    constexpr int EARLIER_SHAPE = 9;
    struct TCase
    {
        const char* name;
        bool dialogOpen;
        bool animatedCursor;
        // Over the monster, or beside the window.
        bool overTheMap;
        // A value of -1 stands for the shape of the monster's action, which is worked out below
        // the table.
        int shape;
        bool highlighted;
    };
    // The second and third cases differ just in where the pointer is: with the option off, shape 9
    // stays over the monster, but 3 is set beside the map.
    const TCase cases[] = {
        {"a dialog is open", true, true, true, 3, false},
        {"option 94 off keeps the shape while there are actions", false, false, true, EARLIER_SHAPE, true},
        {"option 94 off, no actions beside the map", false, false, false, 3, false},
        {"option 94 on follows the action", false, true, true, -1, true},
    };
    // The monster's action shows a shape of its own, so that every case tells its rule.
    const int monsterShape = marok::gamewindow::cursorTypeForGameAction(
        m_pMapper->getGameActionForMouseInput(0, Qt::LeftButton, 0, actionsOver("monster")));
    // With 3, 9 and the monster's shape all different, the shape seen tells which rule was
    // followed.
    ASSERT_NE(monsterShape, 3);
    ASSERT_NE(monsterShape, EARLIER_SHAPE);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case puts the dialog on the stack and the second takes it off again; for the
        // later cases it is no longer there.
        if (c.dialogOpen)
            marok::gamewindow::dialogStackControllerInstance->pushDialog(&dialog);
        else
            marok::gamewindow::dialogStackControllerInstance->removeDialog(&dialog);
        m_services.pClientOptions->setBoolOption(marok::config::EClientOption::MouseAnimatedCursor, c.animatedCursor);
        pCursor->setCursorForRegion(marok::gamewindow::MOUSE_CURSOR_REGION_MAP_WINDOW, EARLIER_SHAPE);
        QCursor::setPos(c.overTheMap ? m_window.mapToGlobal(scenePointOver("monster"))
                                     : m_window.mapToGlobal(QPoint(-40, -40)));
        m_published.clear();
        m_pController->updateBeforeRenderFrame();

        EXPECT_EQ(pCursor->currentShape(), c.shape >= 0 ? c.shape : monsterShape);
        EXPECT_EQ(pRender->getHoveredAppearanceInstance() != nullptr, c.highlighted);
        // Cleared before the frame, so what is in the list was published by this frame alone.
        EXPECT_EQ(!m_published.empty(), c.highlighted) << "the creature's highlight (37) only with hover actions";
    }
    // The dialog is a local object, so it has to be off the stack before this function ends.
    marok::gamewindow::dialogStackControllerInstance->removeDialog(&dialog);
    marok::gamewindow::dialogStackControllerInstance.reset();
}

TEST_F(MapWindowControllerView, TheScaleFactorReachesTheCameraOnlyWhenItChanges)
{
    const auto pCamera = m_pSession->getWorldMapCamera();
    // Exact comparison is meant here: 1, 2 and 3 have exact float values.
    EXPECT_EQ(pCamera->getScaleFactor(), 1.0f);
    // The place on the map under this point has to stay the same through each change of the
    // factor, or the picture would slide while zooming.
    const QPoint reference = pCamera->getReferencePoint();
    const auto before = pCamera->subfieldCoordinateAtPoint(reference);
    m_pController->updateBeforeRenderFrame();
    EXPECT_EQ(pCamera->subfieldCoordinateAtPoint(reference), before) << "the same factor changes nothing";

    // At 32 pixels a field the map is 480 wide, so a factor of 2 needs 960 and leaves the 40 of
    // 1000 that are checked below as unused.
    m_window.resize(1000, 760);
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_pPane->property("mapWindowScaleFactor").toFloat() == 2.0f; },
                                marok::test::waitLimitMilliseconds()));
    // The test has not called the frame step since the resize, so the new factor has to come from
    // the change of size itself.
    EXPECT_EQ(pCamera->getScaleFactor(), 2.0f) << "a new height refreshes the factor at once";
    EXPECT_EQ(pCamera->subfieldCoordinateAtPoint(reference), before);
    EXPECT_EQ(m_pPane->property("unusedWidth").toInt(), 40);

    // The factor is not read at every frame: the pane's announcement and a camera given another
    // factor must still bring it.
    pCamera->setScaleFactor(3.0f);
    m_pController->updateBeforeRenderFrame();
    EXPECT_EQ(pCamera->getScaleFactor(), 2.0f) << "the pane's factor comes back to a camera another hand changed";
    // 700 is less than the 960 that a factor of 2 needs, so it falls back to 1. The height stays
    // at 760, which keeps the route of a changed height out of this step.
    m_window.resize(700, 760);
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_pPane->property("mapWindowScaleFactor").toFloat() == 1.0f; },
                                marok::test::waitLimitMilliseconds()));
    m_pController->updateBeforeRenderFrame();
    EXPECT_EQ(pCamera->getScaleFactor(), 1.0f) << "a narrower pane, of the same height, takes the next frame";
    m_pController->updateBeforeRenderFrame();
    EXPECT_EQ(pCamera->subfieldCoordinateAtPoint(reference), before);

    // The software renderer never multiplies a light map, whatever the option says.
    const auto renderer = marok::config::activeRenderer();
    // The active renderer is a setting of the whole program, so the earlier one is kept and put
    // back at the end of the test.
    marok::config::setActiveRenderer(marok::config::EQtRenderer::Software);
    m_services.pClientOptions->setBoolOption(marok::config::EClientOption::LightEffectsEnabled, true);
    m_pController->onMapWindowControllerOptionsChanged();
    EXPECT_FALSE(m_pController->getUseLightMap());
    marok::config::setActiveRenderer(marok::config::EQtRenderer::OpenGL);
    // Just the renderer has changed since the check above and the option is still on, so the
    // different answer comes from the renderer. The controller is told by hand each time, to make
    // it work out its answer again.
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
    // With no ambient light a cell away from any lamp is black, so a grey value above 0 below
    // means light from a source.
    m_services.pClientOptions->setFloatOption(marok::config::EClientOption::LightAmbientLevel, 0.0f);
    ASSERT_TRUE(m_pFeeder->feedEvent(m_scenario.reference.events[1].toObject()));
    // A later time than the 10000 of SetUp, and after the options and the second event, so this
    // frame is prepared with both of them in force.
    m_pSession->onPrepareNextFrameToRender(20000);
    m_pController->onMapWindowControllerOptionsChanged();
    m_pController->updateBeforeRenderFrame();
    const auto pLightMap = m_pSession->getWorldMapRenderProvider()->getLightMap();
    // Put back as soon as the light map is in hand, ahead of the assertions below, which may leave
    // the test early.
    marok::config::setActiveRenderer(renderer);
    ASSERT_NE(pLightMap, nullptr);

    auto* pItem = m_pController->getLightMapItem();
    ASSERT_NE(pItem, nullptr);
    // The picture the item multiplies over the world (OpenGL alone draws it).
    ASSERT_FALSE(pItem->picture().isNull());
    const QImage expected = pLightMap->toImage();
    EXPECT_EQ(expected.size(), QSize(18, 14));
    // The item is one unit wide for each cell, so its size equals the light map's size in cells
    // and not in pixels.
    EXPECT_EQ(QSizeF(pItem->width(), pItem->height()), QSizeF(18, 14));
    const QImage painted = pItem->picture().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(painted.size(), expected.size());
    // Guards the comparison against an empty picture: two wholly black images would match as well.
    // Of the 252 cells more than 10 have to be lit, and at least one has to stay dark.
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
    // The field's world pixel less that of the view's corner. An origin of 4 with the view
    // starting at 160 would give 128 - 160 = -32, one field outside the view's left edge.
    EXPECT_EQ(pItem->position(),
              QPointF(pLightMap->getOrigin().x * 32 - topLeft.x, pLightMap->getOrigin().y * 32 - topLeft.y));

    // Without a session there is nothing to paint.
    m_pController->connectToGameSession(nullptr);
    // Grabbed as an image and checked by its alpha: a black light map would still be opaque, while
    // an item that paints nothing leaves alpha 0.
    const QImage grabbedBlank = marok::test::grabItemImage(pItem);
    ASSERT_FALSE(grabbedBlank.isNull());
    const QImage blank = grabbedBlank.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < blank.height(); ++y)
        for (int x = 0; x < blank.width(); ++x)
            ASSERT_EQ(qAlpha(blank.pixel(x, y)), 0) << x << "," << y;
}

TEST_F(MapWindowControllerView, LensHelpFollowsThePointerAndIsHiddenOnceWhenItLeavesAHelpedObject)
{
    m_pController->onMapWindowEntered();
    auto hasHelp = [this](const QString& name) {
        for (const auto& pAction : actionsOver(name))
            if (pAction->getType() == marok::gameactions::TGameActionShowLenshelp::TYPE_ID)
                return true;
        return false;
    };
    // The preconditions of the table below: monster and wall offer help, the ground does not. If
    // the scenario changed, the test would stop here and not at a puzzling frame.
    ASSERT_TRUE(hasHelp("monster"));
    ASSERT_TRUE(hasHelp("wall"));
    ASSERT_FALSE(hasHelp("ground"));
    // Picks out 195, which shows the help, and 196, which hides it. Other actions, such as the
    // creature's highlight, are published in the same frames and would upset the comparison.
    const auto publishedTypes = [this] {
        std::vector<int> types;
        for (const auto& pAction : m_published)
            if (pAction->getType() == 195 || pAction->getType() == 196)
                types.push_back(pAction->getType());
        return types;
    };

    // Off, the map shows no help.
    QCursor::setPos(m_window.mapToGlobal(scenePointOver("monster")));
    m_published.clear();
    m_pController->updateBeforeRenderFrame();
    EXPECT_EQ(publishedTypes(), std::vector<int>());

    m_pPart->lenshelpManager()->enableLenshelp();
    // Over a helped object the show action comes with each frame, so the monster gives 195 twice.
    // Moving to the ground gives 196 once, and a second frame there gives nothing, because the
    // help is already hidden.
    const std::vector<std::pair<const char*, std::vector<int>>> frames{
        {"monster", {195}}, {"monster", {195}}, {"ground", {196}}, {"ground", {}}, {"wall", {195}}, {"ground", {196}}};
    for (std::size_t frame = 0; frame < frames.size(); ++frame) {
        QCursor::setPos(m_window.mapToGlobal(scenePointOver(frames[frame].first)));
        // Cleared for each frame, as the table tells what one frame publishes and not the sum.
        m_published.clear();
        m_pController->updateBeforeRenderFrame();
        EXPECT_EQ(publishedTypes(), frames[frame].second) << "frame " << frame + 1;
    }

    // The help points at the field's square in the scene, two pixels wider on each side.
    QCursor::setPos(m_window.mapToGlobal(scenePointOver("wall")));
    m_published.clear();
    m_pController->updateBeforeRenderFrame();
    std::shared_ptr<marok::gameactions::TGameActionShowLenshelp> pShow;
    for (const auto& pAction : m_published)
        if (!pShow)
            pShow = std::dynamic_pointer_cast<marok::gameactions::TGameActionShowLenshelp>(pAction);
    ASSERT_NE(pShow, nullptr);
    // The point is the field's middle, so 16 less in each direction is its corner, as long as the
    // scale factor is 1. A middle at (240, 176) gives the corner (224, 160) and a rectangle from
    // (222, 158) with sides of 2 + 32 + 2 = 36.
    const QPointF corner = scenePointOver("wall") - QPoint(16, 16);
    EXPECT_EQ(pShow->getLenshelp().triggerRect, QRectF(corner - QPointF(2, 2), QSizeF(36, 36)));
    m_pPart->lenshelpManager()->disableLenshelp();
}

}  // namespace mapwindowcontroller_test
