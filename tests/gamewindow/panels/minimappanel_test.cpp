// The minimap panel with its real view in the first right sidebar, over a real tile storage and
// marker storage: the rose, zoom and floor controls, drags and hotkeys move the view; the
// crosshair follows the player; clicks become the bindings' actions or a context menu; the
// cyclopedia button opens the map.
#include "sidebarpanelsfixture.h"

#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "gameactions/cyclopediaactions.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/contextmenu/contextmenuentryitem.h"
#include "gamewindow/framework/dialogcontrollerbase.h"
#include "gamewindow/framework/dialogstackcontroller.h"
#include "gamewindow/framework/mousecursorcontroller.h"
#include "gamewindow/minimap/minimapmarkercontroller.h"
#include "gamewindow/minimap/minimapmarkeroverlaycontroller.h"
#include "gamewindow/minimap/minimapmarkerqmlrenderinfo.h"
#include "gamewindow/minimap/minimapquickitem.h"
#include "input/eventfiltermanager.h"
#include "input/mouseinputmapper.h"
#include "input/playermovementintent.h"
#include "minimap/minimapmarkergameactions.h"
#include "minimap/minimapmarkerstorage.h"
#include "minimap/minimaptilestorage.h"
#include "minimap/minimapvisiblearea.h"

#include "main/testwaits.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

namespace marok::gamewindow::test {

namespace minimappanel_test {

using worldmap::TWorldMapCoordinate;

// The same id goes to setPlayerId and createCreature in addPlayer, which is how the creature made
// there counts as the player.
constexpr quint32 PANEL_PLAYER_ID = 0x10000001;
// Lies in the middle of the ground SetUp paints. Its own colour is the grey one: 1000 / 6 is 166,
// and (166 + 166) % 5 is 2, not 0, so the crosshair starts out light here.
const TWorldMapCoordinate PANEL_PLAYER_FIELD(1000, 1000, 7);
// A field whose colour has full blue, north-east of the player.
const TWorldMapCoordinate PANEL_WATER_FIELD(1004, 996, 7);
// Blue is 255 here against 153 in the ground colour, and the crosshair tests turn on that
// difference. The grey also has a lightness of 153, well under the 200 that the screenshot check
// asks for.
const QColor PANEL_WATER(0, 51, 255);
const QColor PANEL_GROUND(153, 153, 153);
// Both marker fields lie on the player's floor and within a few fields of it, so a view centred on
// the player has them in sight.
const TWorldMapCoordinate PANEL_TEMPLE(990, 992, 7);
const TWorldMapCoordinate PANEL_BRIDGE(1012, 1010, 7);

// A dialog without any visible part: the empty createDialogItem builds no QML item, so the object
// serves only as an entry to push on the dialog stack.
class TPanelTestDialog : public TDialogControllerBase
{
public:
    using TDialogControllerBase::TDialogControllerBase;
    void createDialogItem() override { }
};

}  // namespace minimappanel_test

class MinimapPanelTest : public SidebarPanelsTest
{
protected:
    // The order matters: the base fixture comes first because the context menu takes its engine
    // and content item, the global controllers are in place before the panels are created, and the
    // storages, the session and the signal connections need the panels to exist.
    void SetUp() override
    {
        using namespace minimappanel_test;
        SidebarPanelsTest::SetUp();
        m_pContextMenu = std::make_shared<TContextMenuController>(
            &engine(), contentItem(), std::make_shared<input::TEventFilterManager>(nullptr, nullptr, nullptr));
        // The global and m_pContextMenu share one controller, so the tests can read the entries of
        // the menu that the panel opens.
        contextMenuControllerInstance = m_pContextMenu;
        mouseCursorControllerInstance = std::make_shared<TMouseCursorController>(nullptr, m_pClientOptions);
        // Fills the mapper before createPanels hands it on; without schemes a left click on the
        // map would have no action bound to it.
        input::insertBuiltInControlSchemes(*m_pMapper);

        // Explored ground round the player, with a pool of water.
        for (int y = 940; y <= 1060; ++y)
            for (int x = 940; x <= 1060; ++x)
                m_pTiles->setFieldData(TWorldMapCoordinate(x, y, 7),
                                       (x / 6 + y / 6) % 5 == 0 ? PANEL_WATER : PANEL_GROUND, 150, false, false);
        // Has to follow the loop, which paints this field grey: 1004 / 6 + 996 / 6 is 167 + 166 =
        // 333, and 333 % 5 is 3. Set earlier, the blue would be overwritten.
        m_pTiles->setFieldData(PANEL_WATER_FIELD, PANEL_WATER, 150, false, false);
        // The edit test reads the icon 5 and the text back from the published action, and the
        // tooltip check reads the text too, so change them together.
        m_pMarkers->setMarker({PANEL_TEMPLE, 5, QStringLiteral("Temple"), QDateTime::fromSecsSinceEpoch(1000)});
        m_pMarkers->setMarker({PANEL_BRIDGE, 2, QStringLiteral("Bridge"), QDateTime::fromSecsSinceEpoch(2000)});

        createPanels(m_pMapper);
        m_pPanels->connectMinimapStorages(m_pTiles, m_pMarkers, nullptr);
        m_pPanels->connectToGameSession(m_pSession);
        // One list takes the actions of both senders, so m_published keeps the order in which they
        // came, whether from the panel or from a menu entry.
        const auto record = [this](std::shared_ptr<gameactions::IGameAction> pAction) {
            m_published.push_back(pAction);
        };
        QObject::connect(&panel(), &TGameActionPanelController::publishGameAction, record);
        QObject::connect(m_pContextMenu.get(), &TContextMenuController::publishGameAction, record);
    }

    // The globals are dropped before the base fixture tears down, so none of them carries over
    // into the next test. The fixture's own pointer holds the context menu until the base is done
    // and is released last. The dialog stack is set by one test only; for the others its reset
    // does nothing.
    void TearDown() override
    {
        dialogStackControllerInstance.reset();
        mouseCursorControllerInstance.reset();
        contextMenuControllerInstance.reset();
        SidebarPanelsTest::TearDown();
        m_pContextMenu.reset();
    }

    TMinimapController& panel() const { return m_pPanels->minimapPanel(); }
    minimap::TMinimapVisibleArea& area() const { return panel().visibleArea(); }
    QQuickItem* panelItem(const char* name) { return findItem(panel().panelQuickItem(), QString::fromLatin1(name)); }

    // The player enters the creature storage at the field; the panel follows it from then on.
    std::shared_ptr<creatures::TCreature> addPlayer(const worldmap::TWorldMapCoordinate& field)
    {
        // The player id is set before the creature with that id is made, and the position before
        // the player is announced, so whoever hears of the announcement finds a complete player.
        const auto pStorage = m_pSession->getCreatureStorage();
        pStorage->setPlayerId(minimappanel_test::PANEL_PLAYER_ID);
        auto pPlayer = pStorage->createCreature(minimappanel_test::PANEL_PLAYER_ID);
        pPlayer->setPosition(field);
        pStorage->announcePlayer(pPlayer);
        // Centres the view at once. A changed position reaches the view only when the event loop
        // turns, and the tests want to measure from a settled view without waiting.
        panel().onCenterButtonClicked();
        return pPlayer;
    }

    void clickItem(QQuickItem* pItem, const QPointF& point, Qt::MouseButton button = Qt::LeftButton,
                   Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // A fatal assertion leaves only this helper, not the test that called it: the test is
        // marked as failed but runs on.
        ASSERT_NE(pItem, nullptr);
        // The point is given in the item's own coordinates, while the click goes to the window,
        // hence the mapping to the scene and the rounding to whole pixels.
        QTest::mouseClick(&window(), button, modifiers, pItem->mapToScene(point).toPoint());
    }
    void clickNamed(const char* name, Qt::MouseButton button = Qt::LeftButton)
    {
        // Looked up and checked here, since the item's width and height are read before clickItem
        // could do its own check.
        QQuickItem* pItem = panelItem(name);
        ASSERT_NE(pItem, nullptr) << name;
        clickItem(pItem, QPointF(pItem->width() / 2, pItem->height() / 2), button);
    }

    // The map's top-left pixel of the field.
    QPointF mapPoint(const worldmap::TWorldMapCoordinate& field) const
    {
        // The distance from the view's corner in fields, times the pixels per field. With the left
        // edge at x 950 and a scale of 2, field 1005 starts at pixel 110. The result is local to
        // the map and still needs mapToScene, which clickItem does.
        const auto topLeft = area().getTopLeft();
        return QPointF(field.x - topLeft.x, field.y - topLeft.y) * double(area().getScale());
    }

    // Waits until both markers have their items.
    bool markerItemsReady()
    {
        return QTest::qWaitFor(
            [&] {
                // Each round of the wait asks the panel to refresh, then looks again. A missing
                // overlay, a missing controller and a controller without its item all count as not
                // ready. When the time limit passes, the result is false, so callers assert on it
                // before they use the items.
                panel().onMinimapDataChanged();
                const auto* pOverlay = panel().markerOverlay();
                for (const auto& field : {minimappanel_test::PANEL_TEMPLE, minimappanel_test::PANEL_BRIDGE}) {
                    const auto* pController = pOverlay ? pOverlay->controllerAt(field) : nullptr;
                    if (pController == nullptr || pController->item() == nullptr)
                        return false;
                }
                return true;
            },
            marok::test::waitLimitMilliseconds());
    }

    QString crosshairSource() { return panelItem("minimapCrosshair")->property("source").toString(); }
    // QQuickItem reports itself visible only if its parents are visible too, so a hidden panel
    // would also read as a hidden crosshair.
    bool crosshairShown() { return panelItem("minimapCrosshair")->isVisible(); }

    // Types in the order of publishing; comparing the whole vector checks the number of actions
    // along with their kinds.
    std::vector<int> publishedTypes() const
    {
        std::vector<int> types;
        for (const auto& pAction : m_published)
            types.push_back(pAction->getType());
        return types;
    }

    std::shared_ptr<TContextMenuController> m_pContextMenu;
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMapper =
        std::make_shared<input::TMouseInputToGameActionMapper>();
    std::shared_ptr<minimap::TMinimapTileStorage> m_pTiles = std::make_shared<minimap::TMinimapTileStorage>();
    std::shared_ptr<minimap::TMinimapMarkerStorage> m_pMarkers = std::make_shared<minimap::TMinimapMarkerStorage>();
    // What the panel and its context menus published.
    std::vector<std::shared_ptr<gameactions::IGameAction>> m_published;
};

TEST_F(MinimapPanelTest, ShowsTheTilesTheMarkersAndTheCrosshairOnThePlayer)
{
    using namespace minimappanel_test;
    addPlayer(PANEL_PLAYER_FIELD);
    // The marker items arrive some time after the storage is connected, and the lines below use
    // the controller and its item without a null check.
    ASSERT_TRUE(markerItemsReady());

    auto* pMap = panel().panelQuickItem()->findChild<minimap::TMinimapQuickItem*>(QStringLiteral("minimap"));
    ASSERT_NE(pMap, nullptr);
    EXPECT_EQ(area().getCenter(), PANEL_PLAYER_FIELD);
    EXPECT_TRUE(crosshairShown());
    EXPECT_TRUE(crosshairSource().endsWith(QStringLiteral("automap-crosshair-light.png")));
    QQuickItem* pCrosshair = panelItem("minimapCrosshair");
    const QPoint playerPixel = area().mapFromWorld(PANEL_PLAYER_FIELD.x, PANEL_PLAYER_FIELD.y);
    // The item's position is its top left corner, and the centre of the cross lies 5 pixels right
    // and down from it. For a player at pixel (60, 50) the item has to sit at (55, 45).
    EXPECT_EQ(pCrosshair->position() + QPointF(5, 5), QPointF(playerPixel)) << "the cross's middle on the player";
    const auto* pTemple = panel().markerOverlay()->controllerAt(PANEL_TEMPLE);
    EXPECT_EQ(pTemple->info()->tooltiptext(), QStringLiteral("Temple"));
    EXPECT_EQ(pTemple->item()->parentItem(), panelItem("minimapMarkerOverlay"));

    // What the user reads over the controls.
    const std::pair<const char*, const char*> tooltips[] = {
        {"minimapRose", "minimap_scroll_tooltip"},
        {"minimapZoomOutButton", "minimap_zoom_out_tooltip"},
        {"minimapZoomInButton", "minimap_zoom_in_tooltip"},
        {"minimapCyclopediaMapButton", "minimap_cyclopedia_map_tooltip"},
        {"mapLayersSlider", "minimap_change_layer_tooltip"},
    };
    for (const auto& [name, textId] : tooltips) {
        const QString text = panelItem(name)->property("tooltip").toString();
        EXPECT_EQ(text, englishText(textId)) << name;
        // Qt's qtTrId returns the id itself when it finds no translation, so a text equal to its
        // id would mean the user reads the raw id.
        EXPECT_NE(text, QString::fromLatin1(textId)) << name << " has an English text";
    }

    const QImage shot = saveScreenshot(QStringLiteral("panels"), QStringLiteral("minimap_panel"));
    // Column 5 of the top row is the upper end of the cross's vertical arm. The ground beneath has
    // a lightness of 153, so a reading above 200 there can come only from the crosshair.
    const QPointF crosshairInWindow = pCrosshair->mapToScene(QPointF(5, 0));
    EXPECT_GT(shot.pixelColor(crosshairInWindow.toPoint()).lightness(), 200) << "the light crosshair is drawn";
}

struct TRoseStepCase
{
    const char* name;
    int zoomSteps;  // + zoom in, - zoom out, from level 0
    // The fields one rose click scrolls: 12 divided by the scale, which doubles with each level.
    // Level -1 has scale 0.5 and gives 24, level 2 has scale 4 and gives 3.
    int fields;
};

// Lets GoogleTest print the case's name when a check fails, in place of the raw bytes of the
// struct.
std::ostream& operator<<(std::ostream& out, const TRoseStepCase& roseCase)
{
    return out << roseCase.name;
}

class MinimapPanelRoseStep
    : public MinimapPanelTest
    , public ::testing::WithParamInterface<TRoseStepCase>
{
};

TEST_P(MinimapPanelRoseStep, TheEastArrowScrollsTwelveFieldsDividedByTheZoomFactor)
{
    const TRoseStepCase& roseCase = GetParam();
    // Reaches the level through the real buttons, one click for each step: -1 is one click on zoom
    // out, 2 is two on zoom in, and 0 clicks nothing. The options must then hold the same level,
    // which shows that the zoom is stored as well as applied.
    for (int step = 0; step < std::abs(roseCase.zoomSteps); ++step)
        clickNamed(roseCase.zoomSteps > 0 ? "minimapZoomInButton" : "minimapZoomOutButton");
    EXPECT_EQ(sidebarOptions()->getSidebarPanelsOptions().minimapZoomLevel, float(roseCase.zoomSteps));
    EXPECT_EQ(panel().scrollStep(), roseCase.fields);
    QQuickItem* pRose = panelItem("minimapRose");
    const auto before = area().getTopLeft();

    // Four pixels in from the right edge at half height falls on the arrow for east, so x grows by
    // the step and y stays as it was.
    clickItem(pRose, QPointF(pRose->width() - 4, pRose->height() / 2));

    EXPECT_EQ(area().getTopLeft().x - before.x, roseCase.fields);
    EXPECT_EQ(area().getTopLeft().y, before.y);
}

// The last argument turns each case's name into part of the test name, so names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(ZoomLevels, MinimapPanelRoseStep,
                         ::testing::Values(TRoseStepCase{"LevelMinusOne", -1, 24}, TRoseStepCase{"LevelZero", 0, 12},
                                           TRoseStepCase{"LevelOne", 1, 6}, TRoseStepCase{"LevelTwo", 2, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MinimapPanelTest, ZoomFloorAndScrollStopAtTheirLimits)
{
    // reachLimit brings the view to its limit, pushBeyond tries one step more, and reading gives
    // the value that must not change between the two.
    struct TLimitCase
    {
        const char* name;
        std::function<void()> reachLimit;
        std::function<void()> pushBeyond;
        std::function<double()> reading;
    };
    // The cases run in this order on one panel, and each starts where the one before stopped.
    // Zooming in needs two clicks from level 0 and gets three. Zooming out then starts at scale 4,
    // passes 2 and 1, reaches 0.5 on the third click and gets a fourth.
    const std::vector<TLimitCase> cases = {
        {"ZoomInAtTwo",
         [&] {
             for (int i = 0; i < 3; ++i)
                 clickNamed("minimapZoomInButton");
         },
         [&] { clickNamed("minimapZoomInButton"); }, [&] { return double(area().getScale()); }},
        {"ZoomOutAtMinusOne",
         [&] {
             for (int i = 0; i < 4; ++i)
                 clickNamed("minimapZoomOutButton");
         },
         [&] { clickNamed("minimapZoomOutButton"); }, [&] { return double(area().getScale()); }},
        {"FloorAtZero", [&] { panel().setCurrentLayer(0); }, [&] { panel().onMoveUpButtonClicked(); },
         [&] { return double(panel().currentLayer()); }},
        {"FloorAtFifteen", [&] { panel().setCurrentLayer(15); }, [&] { panel().onMoveDownButtonClicked(); },
         [&] { return double(panel().currentLayer()); }},
        {"ScrollWestAtZero", [&] { area().moveHorizontally(-70000); },
         [&] { panel().onMinimapRoseButtonClicked(-1, 0); }, [&] { return double(area().getTopLeft().x); }},
    };
    for (const TLimitCase& limitCase : cases) {
        SCOPED_TRACE(limitCase.name);
        limitCase.reachLimit();
        const double atLimit = limitCase.reading();
        limitCase.pushBeyond();
        EXPECT_EQ(limitCase.reading(), atLimit);
    }
    // The loop proves only that each value stood still; these two lines pin where. The scroll of
    // -70000 fields ends at column 0, and the scale is still the 0.5 left by the last zoom case.
    EXPECT_EQ(area().getTopLeft().x, 0);
    EXPECT_EQ(area().getScale(), 0.5f);
}

TEST_F(MinimapPanelTest, DragsCarryTheirRemaindersAcrossZoomFactorFour)
{
    for (int i = 0; i < 2; ++i)
        panel().onZoomInButtonClicked();
    // The expected moves hold only at four pixels to a field, so the test stops here if the zoom
    // is different.
    ASSERT_EQ(area().getScale(), 4.0f);
    // At scale 4 a drag of one pixel is a quarter of a field. The second drag brings the sum to a
    // half, which moves the view by a whole field; the third and fourth only make up the pixels
    // already spent. Four drags thus give one field and leave no remainder for the -1 case. If the
    // quarters were dropped, the view would never move.
    const std::pair<int, std::vector<int>> cases[] = {{1, {0, 1, 0, 0}}, {-1, {0, -1, 0, 0}}};
    for (const auto& [pixels, expectedMoves] : cases) {
        SCOPED_TRACE(pixels);
        std::vector<int> movesX;
        std::vector<int> movesY;
        for (int drag = 0; drag < 4; ++drag) {
            const auto before = area().getTopLeft();
            // A positive count moves the view east and south here, the reverse of a hand moving
            // right over the map, which carries the view west.
            panel().onMinimapDragged(pixels, pixels);
            movesX.push_back(area().getTopLeft().x - before.x);
            movesY.push_back(area().getTopLeft().y - before.y);
        }
        EXPECT_EQ(movesX, expectedMoves);
        EXPECT_EQ(movesY, expectedMoves);
    }
}

TEST_F(MinimapPanelTest, AMouseDragOnTheMapMovesTheViewAgainstTheHand)
{
    QQuickItem* pMap = panelItem("minimapMouseArea");
    const auto before = area().getTopLeft();
    const QPoint start = pMap->mapToScene(QPointF(50, 50)).toPoint();
    // Straight to the window: the offscreen screen's global positions do not round-trip.
    const auto send = [this](QEvent::Type type, const QPoint& point, Qt::MouseButtons buttons) {
        // Qt wants NoButton as the cause of a move, with the held button listed in the buttons; a
        // release names its button as the cause and no longer lists it as held.
        QMouseEvent event(type, point, point, window().mapToGlobal(point),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(&window(), &event);
    };
    send(QEvent::MouseButtonPress, start, Qt::LeftButton);
    // Twenty moves of one pixel each, as a hand would make them. At scale 1 they must add up to
    // exactly 20 fields, so no pixel may be lost at the start of the drag.
    for (int x = 1; x <= 20; ++x)
        send(QEvent::MouseMove, start + QPoint(x, 0), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, start + QPoint(20, 0), Qt::NoButton);
    EXPECT_EQ(area().getTopLeft().x - before.x, -20) << "the content follows the mouse";
    EXPECT_TRUE(publishedTypes().empty()) << "a drag is no click";
}

TEST_F(MinimapPanelTest, HotkeysScrollZoomChangeFloorAndCentre)
{
    using namespace minimappanel_test;
    addPlayer(PANEL_PLAYER_FIELD);
    struct THotkeyCase
    {
        int type;
        int dx;
        int dy;
        int dz;
        float scale;
    };
    // Each after the one before, at zoom 0 unless a case changes it.
    const std::vector<THotkeyCase> cases = {
        {90, 0, 0, -1, 1.0f}, {91, 0, 0, 1, 1.0f},   {94, 0, -12, 0, 1.0f}, {95, 12, 0, 0, 1.0f},
        {96, 0, 12, 0, 1.0f}, {97, -12, 0, 0, 1.0f}, {92, 0, 0, 0, 2.0f},   {93, 0, 0, 0, 1.0f},
    };
    for (const THotkeyCase& hotkey : cases) {
        SCOPED_TRACE(hotkey.type);
        const auto centre = area().getCenter();
        // Made anew for each key, so its count covers that key alone. The signal is expected for
        // scrolling and zooming as well, not just for a change of floor; more than one is allowed.
        QSignalSpy refreshed(&panel(), &TMinimapController::currentLayerChanged);
        m_pPanels->handleGameAction(std::make_shared<gameactions::TGameActionSimple>(hotkey.type));
        EXPECT_GE(refreshed.count(), 1);
        // For the two zoom keys only the floor and the scale are checked, not the centre.
        if (hotkey.type != 92 && hotkey.type != 93) {
            EXPECT_EQ(area().getCenter().x - centre.x, hotkey.dx);
            EXPECT_EQ(area().getCenter().y - centre.y, hotkey.dy);
        }
        EXPECT_EQ(area().getFloor() - centre.z, hotkey.dz);
        EXPECT_EQ(area().getScale(), hotkey.scale);
    }
    // The round of scrolls above ends on the player's field again. Without this step away, the
    // centre key would pass even if it did nothing.
    panel().onMinimapRoseButtonClicked(1, 1);
    ASSERT_NE(area().getCenter(), PANEL_PLAYER_FIELD);
    m_pPanels->handleGameAction(std::make_shared<gameactions::TGameActionSimple>(98));
    EXPECT_EQ(area().getCenter(), PANEL_PLAYER_FIELD);
}

TEST_F(MinimapPanelTest, TheFloorSliderSetsTheFloorShown)
{
    QQuickItem* pSlider = panelItem("mapLayersSlider");
    QSignalSpy changed(&panel(), &TMinimapController::currentLayerChanged);
    // Two pixels below the top edge means floor 0, two above the bottom edge means floor 15: the
    // slider runs from the highest floor down.
    clickItem(pSlider, QPointF(pSlider->width() / 2, 2));
    EXPECT_EQ(panel().currentLayer(), 0);
    clickItem(pSlider, QPointF(pSlider->width() / 2, pSlider->height() - 2));
    EXPECT_EQ(panel().currentLayer(), 15);
    EXPECT_GE(changed.count(), 2);
    // Read from the QML item, not the controller, to show that the new floor finds its way back to
    // the slider.
    EXPECT_EQ(panelItem("mapLayersSlider")->property("shownLayer").toInt(), 15) << "the slider shows the floor";
}

TEST_F(MinimapPanelTest, TheCrosshairIsDarkOnFullBlueAndHidesOnAnotherFloorUntilThePlayerMoves)
{
    using namespace minimappanel_test;
    const auto pPlayer = addPlayer(PANEL_PLAYER_FIELD);
    EXPECT_TRUE(crosshairSource().endsWith(QStringLiteral("light.png")));

    pPlayer->setPosition(PANEL_WATER_FIELD);
    // Checked before any event is handled: setting the position must not move the view by itself.
    // The wait below then lets the event loop run until it has followed.
    EXPECT_EQ(area().getCenter(), PANEL_PLAYER_FIELD) << "the view follows once the event loop turned";
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return area().getCenter() == PANEL_WATER_FIELD; }, marok::test::waitLimitMilliseconds()));
    EXPECT_TRUE(crosshairSource().endsWith(QStringLiteral("dark.png")));

    // The view goes to floor 6 while the player stays on 7, and the crosshair shows only on the
    // player's own floor.
    panel().onMoveUpButtonClicked();
    EXPECT_FALSE(crosshairShown());
    // The player's next step brings the view back to floor 7 and with it the crosshair, again only
    // after the event loop has turned, which is why it is still hidden right after the call.
    pPlayer->setPosition(PANEL_PLAYER_FIELD);
    EXPECT_FALSE(crosshairShown());
    ASSERT_TRUE(QTest::qWaitFor([&] { return crosshairShown(); }, marok::test::waitLimitMilliseconds()));
    EXPECT_EQ(panel().currentLayer(), 7);
    EXPECT_TRUE(crosshairSource().endsWith(QStringLiteral("light.png")));
}

TEST_F(MinimapPanelTest, MapClicksPublishTheBoundActionOrShowTheCreateMarkerMenu)
{
    using namespace minimappanel_test;
    addPlayer(PANEL_PLAYER_FIELD);
    QQuickItem* pMap = panelItem("minimapMouseArea");
    // Five fields east and three south of the player, clear of both markers, so the click meets
    // bare map and not a marker item.
    const TWorldMapCoordinate target(PANEL_PLAYER_FIELD.x + 5, PANEL_PLAYER_FIELD.y + 3, 7);

    clickItem(pMap, mapPoint(target));
    ASSERT_EQ(publishedTypes(), std::vector<int>{input::TGameActionPlayerMovementIntent::TYPE_ID});

    // The right click itself publishes nothing; it opens a menu with one entry. Firing that
    // entry's signal by hand stands for the user choosing it and brings the second action.
    clickItem(pMap, mapPoint(target), Qt::RightButton);
    const QList<QObject*> entries = m_pContextMenu->entries();
    ASSERT_EQ(entries.size(), 1);
    Q_EMIT static_cast<TContextMenuEntryItem*>(entries.front())->triggered();
    ASSERT_EQ(m_published.size(), 2u);
    // The cast gives null for any other kind of action, and the assertion below stops the test
    // before the coordinate is read through it.
    const auto* pCreate = dynamic_cast<const gameactions::TGameActionShowDialogCreateMinimapMarker*>(
        m_published.back().get());
    ASSERT_NE(pCreate, nullptr);
    EXPECT_EQ(pCreate->getCoordinate(), target);
}

TEST_F(MinimapPanelTest, AMarkerRightClickOffersOnlyEditAndDelete)
{
    using namespace minimappanel_test;
    addPlayer(PANEL_PLAYER_FIELD);
    ASSERT_TRUE(markerItemsReady());
    QQuickItem* pTemple = panel().markerOverlay()->controllerAt(PANEL_TEMPLE)->item();

    // The point is local to the marker's item, so the marker gets the click and not the map under
    // it. The menu must then have two entries, without the one for creating a marker.
    clickItem(pTemple, QPointF(6, 6), Qt::RightButton);
    const QList<QObject*> entries = m_pContextMenu->entries();
    ASSERT_EQ(entries.size(), 2);
    // Edit is the first entry and delete the last; the comparison below fails if they change
    // places.
    Q_EMIT static_cast<TContextMenuEntryItem*>(entries.front())->triggered();
    Q_EMIT static_cast<TContextMenuEntryItem*>(entries.back())->triggered();
    EXPECT_EQ(publishedTypes(),
              (std::vector<int>{gameactions::TGameActionForMinimapMarkerUsingFullMarkerData::TYPE_ID,
                                gameactions::TGameActionDeleteMinimapMarker::TYPE_ID}));
    const auto* pEdit = dynamic_cast<const gameactions::TGameActionForMinimapMarkerUsingFullMarkerData*>(
        m_published.front().get());
    ASSERT_NE(pEdit, nullptr);
    // The edit action carries the stored marker's text and icon, the values that SetUp gave to the
    // temple.
    EXPECT_EQ(pEdit->getDescription(), QStringLiteral("Temple"));
    EXPECT_EQ(pEdit->getIcon(), 5);
}

TEST_F(MinimapPanelTest, WhileADialogIsOpenTheMapShowsTheDefaultCursor)
{
    using namespace minimappanel_test;
    addPlayer(PANEL_PLAYER_FIELD);
    auto& cursor = *mouseCursorControllerInstance;
    // The cursor controller has to know that the mouse is over the minimap before a move there can
    // choose a shape. The shape found is kept and compared, not spelled out, as the last step
    // needs the same one back.
    cursor.onEnterRegion(MOUSE_CURSOR_REGION_MINIMAP);
    panel().onMinimapMouseMoved(30, 30);
    const int walkShape = cursor.currentShape();
    EXPECT_NE(walkShape, MOUSE_CURSOR_DEFAULT) << "walking has its own cursor";

    // Only this test installs a dialog stack, and only after the first move; TearDown removes it.
    dialogStackControllerInstance = std::make_shared<TDialogStackController>(nullptr);
    TPanelTestDialog dialog(&engine(), contentItem());
    // The stack gets a plain pointer to a local object, so the dialog must be taken off again
    // before the function ends.
    dialogStackControllerInstance->pushDialog(&dialog);
    // The cursor is chosen anew when the mouse moves, so each change of the stack is followed by a
    // move before the shape is read.
    panel().onMinimapMouseMoved(31, 30);
    EXPECT_EQ(cursor.currentShape(), MOUSE_CURSOR_DEFAULT);

    dialogStackControllerInstance->removeDialog(&dialog);
    panel().onMinimapMouseMoved(30, 30);
    EXPECT_EQ(cursor.currentShape(), walkShape);
}

TEST_F(MinimapPanelTest, TheCyclopediaButtonOpensTheMapTabAtThePlayerWhenThereIsOne)
{
    using namespace minimappanel_test;
    // Clicked once before there is a player and once after, so the first action shows the values
    // for no player and the second those for a known one.
    clickNamed("minimapCyclopediaMapButton");
    addPlayer(PANEL_PLAYER_FIELD);
    clickNamed("minimapCyclopediaMapButton");

    // The parentheses make a vector of two equal types. Both the indexing and the unchecked casts
    // below rely on this assertion to stop the test if the actions are fewer or of another kind.
    ASSERT_EQ(publishedTypes(), std::vector<int>(2, gameactions::TGameActionOpenCyclopedia::TYPE_ID));
    const auto& without = static_cast<const gameactions::TGameActionOpenCyclopedia&>(*m_published[0]);
    const auto& with = static_cast<const gameactions::TGameActionOpenCyclopedia&>(*m_published[1]);
    EXPECT_EQ(without.getTab(), 4);
    EXPECT_EQ(without.getCoordinate(), TWorldMapCoordinate());
    // NaN stands for no zoom given. It is unequal even to itself, so it needs isnan and not a
    // comparison.
    EXPECT_TRUE(std::isnan(without.getZoom()));
    EXPECT_EQ(with.getTab(), 4);
    EXPECT_EQ(with.getCoordinate(), PANEL_PLAYER_FIELD);
    // One sixteenth is a power of two and exact as a float, so a plain equality is enough.
    EXPECT_EQ(with.getZoom(), 0.0625f);
}

TEST_F(MinimapPanelTest, AtTheSessionsEndTheTilesGoToDiskAndThePlayerIsForgotten)
{
    using namespace minimappanel_test;
    addPlayer(PANEL_PLAYER_FIELD);
    ASSERT_TRUE(crosshairShown());
    // The spy must be attached before the session ends, since the signal is expected from that
    // very call.
    QSignalSpy saved(m_pTiles.get(), &minimap::TMinimapTileStorage::startSavingMinimapTileToDisk);

    // A null session means that the game has ended. The refresh after it makes the panel work out
    // the crosshair again, now without a player.
    m_pPanels->connectToGameSession(nullptr);
    panel().onMinimapDataChanged();

    EXPECT_GE(saved.count(), 1);
    EXPECT_FALSE(crosshairShown());
    panel().onCenterButtonClicked();
    EXPECT_EQ(area().getCenter(), PANEL_PLAYER_FIELD) << "the centre button has no player to go to";
}

}  // namespace marok::gamewindow::test
