// Pointer input on the sidebar minimap: a click becomes the action the classic bindings pick
// among the field's candidates, hovering enters the minimap's cursor region; and what a broken
// marker QML does to the overlay.

#include "config/clientoptions.h"
#include "gameactions/movementactions.h"
#include "gamewindow/framework/mousecursorcontroller.h"
#include "gamewindow/minimap/minimapmarkercontroller.h"
#include "gamewindow/minimap/minimapmarkeroverlaycontroller.h"
#include "gamewindow/minimap/minimapquickitem.h"
#include "input/playermovementintent.h"
#include "minimap/minimapmarkergameactions.h"
#include "minimap/minimapmarkerrenderprovider.h"
#include "minimap/minimapmarkerstorage.h"
#include "minimap/minimapvisiblearea.h"

#include "main/fakeclock.h"
#include "main/testwaits.h"
#include "minimappane.h"

#include <QFile>
#include <QHoverEvent>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

namespace minimapinput_test {

using marok::test::TMinimapPane;
using marok::worldmap::TWorldMapCoordinate;

// The middle of the view in these tests, from which the expected fields are worked out. At zoom 0
// the pixel 45, 135 is 1000 - 90 + 45 = 955 and 1000 - 90 + 135 = 1045.
const TWorldMapCoordinate CENTRE(1000, 1000, 7);

// The field a click picks, when the action names one.
TWorldMapCoordinate targetOf(const marok::gameactions::IGameAction& action)
{
    // A walk names its field only when its intent is of the coordinate kind; with another intent
    // it falls through to the default at the end.
    if (const auto* pWalk = dynamic_cast<const marok::input::TGameActionPlayerMovementIntent*>(&action))
        if (const auto pTarget = std::dynamic_pointer_cast<marok::input::TMovementIntentTargetCoordinate>(
                pWalk->getIntent()))
            return pTarget->getTarget();
    if (const auto* pTeleport = dynamic_cast<const marok::gameactions::TGameActionTeleportToCoordinate*>(&action))
        return pTeleport->getCoordinate();
    if (const auto* pCreate = dynamic_cast<const marok::gameactions::TGameActionShowDialogCreateMinimapMarker*>(
            &action))
        return pCreate->getCoordinate();
    // An action that names no field yields the default coordinate, and the caller's comparison
    // decides what that means.
    return TWorldMapCoordinate();
}

struct TMinimapClickCase
{
    const char* name;
    // Pixels from the top-left corner of the minimap, not fields.
    int x;
    int y;
    // One step in from the zoom the pane starts with, which doubles the pixels a field takes.
    bool zoomedIn;
    Qt::MouseButton button;
    Qt::KeyboardModifiers modifiers;
    int expectedType;
    TWorldMapCoordinate expectedField;
};

// gtest prints a failing case with this operator; without it the message would show the struct's
// raw bytes. It must stay in the struct's namespace to be found.
std::ostream& operator<<(std::ostream& out, const TMinimapClickCase& clickCase)
{
    return out << clickCase.name;
}

class MinimapClicks : public ::testing::TestWithParam<TMinimapClickCase>
{
protected:
    // Runs once before the first case of the suite, ahead of any pane.
    static void SetUpTestSuite() { TMinimapPane::prepare(); }
};

TEST_P(MinimapClicks, PickTheBoundActionForTheClickedField)
{
    const TMinimapClickCase& clickCase = GetParam();
    TMinimapPane pane;
    ASSERT_TRUE(pane.isReady());
    if (clickCase.zoomedIn)
        pane.area().zoomIn();
    pane.showAround(CENTRE);

    const auto picked = pane.click(clickCase.x, clickCase.y, clickCase.button, clickCase.modifiers);
    // One click must give exactly one action, however many candidates the field has.
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0]->getType(), clickCase.expectedType);
    // At zoom 1 the pixel is halved first: 121, 60 becomes 60, 30, and from the top-left field
    // 955, 955 that leads to 1015, 985.
    EXPECT_EQ(targetOf(*picked[0]), clickCase.expectedField);
}

// The view's top-left is the centre less 90 fields at zoom 0, less 45 at zoom 1 (2 pixels a
// field).
INSTANTIATE_TEST_SUITE_P(
    Bindings, MinimapClicks,
    ::testing::Values(
        TMinimapClickCase{"LeftWalks", 90, 90, false, Qt::LeftButton, Qt::NoModifier, 41, {1000, 1000, 7}},
        TMinimapClickCase{
            "LeftAtTheCornerWalksToTheTopLeftField", 0, 0, false, Qt::LeftButton, Qt::NoModifier, 41, {910, 910, 7}},
        TMinimapClickCase{
            "LeftAtZoomOneHalvesThePixel", 121, 60, true, Qt::LeftButton, Qt::NoModifier, 41, {1015, 985, 7}},
        TMinimapClickCase{"ShiftCtrlLeftTeleports",
                          179,
                          10,
                          false,
                          Qt::LeftButton,
                          Qt::ShiftModifier | Qt::ControlModifier,
                          24,
                          {1089, 920, 7}},
        TMinimapClickCase{
            "RightOpensTheMenuWithCreateMarker", 45, 135, false, Qt::RightButton, Qt::NoModifier, 86, {955, 1045, 7}}),
    [](const ::testing::TestParamInfo<TMinimapClickCase>& info) { return std::string(info.param.name); });

class MinimapHover : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { TMinimapPane::prepare(); }
    // The cursor controller is a global, so it is cleared here, where it happens even if the test
    // ends early on an assertion; otherwise later tests would find it.
    void TearDown() override { marok::gamewindow::mouseCursorControllerInstance.reset(); }
};

TEST_F(MinimapHover, EnteringPushesTheMinimapRegionAndLeavingRemovesIt)
{
    TMinimapPane pane;
    ASSERT_TRUE(pane.isReady());
    // Set after the pane is made, so the minimap has to look the global up when the hover event
    // arrives.
    marok::gamewindow::mouseCursorControllerInstance = std::make_shared<marok::gamewindow::TMouseCursorController>(
        nullptr, std::make_shared<marok::config::TClientOptions>(), std::make_shared<marok::test::TFakeClock>(0));
    auto& cursor = *marok::gamewindow::mouseCursorControllerInstance;
    // A region entered beforehand shows that the minimap's is added behind it, and that leaving
    // takes away only the minimap's own.
    cursor.onEnterRegion(marok::gamewindow::MOUSE_CURSOR_REGION_MAP_WINDOW);

    // Sent straight to the item, so the real mouse pointer plays no part. The old position lies
    // outside the item, and the leave event below has the two swapped.
    QHoverEvent enter(QEvent::HoverEnter, QPointF(20, 20), QPointF(-1, -1));
    QCoreApplication::sendEvent(&pane.item(), &enter);
    EXPECT_EQ(cursor.enteredRegions(),
              (QVector<int>{marok::gamewindow::MOUSE_CURSOR_REGION_MAP_WINDOW,
                            marok::gamewindow::MOUSE_CURSOR_REGION_MINIMAP}));

    QHoverEvent leave(QEvent::HoverLeave, QPointF(-1, -1), QPointF(20, 20));
    QCoreApplication::sendEvent(&pane.item(), &leave);
    EXPECT_EQ(cursor.enteredRegions(), (QVector<int>{marok::gamewindow::MOUSE_CURSOR_REGION_MAP_WINDOW}));
}

// An item that counts its living instances, to see whether a failed creation left one behind.
class TCountedItem : public QQuickItem
{
public:
    explicit TCountedItem(QQuickItem* pParent = nullptr)
        : QQuickItem(pParent)
    {
        ++alive;
    }
    ~TCountedItem() override { --alive; }
    // Shared by all instances in the process; a test may expect zero only when no other item of
    // this class is alive.
    static inline int alive = 0;
};

// Sends the engine's marker QML to another file.
class TMarkerQmlRedirect : public QQmlAbstractUrlInterceptor
{
public:
    explicit TMarkerQmlRedirect(QUrl target)
        : m_target(std::move(target))
    {
    }
    // Compares only the file name, whatever the directory or scheme, and hands other urls back
    // unchanged. The target has that same name, so a url that passes through twice still ends
    // there.
    QUrl intercept(const QUrl& url, DataType type) override
    {
        Q_UNUSED(type)
        return url.fileName() == QStringLiteral("MinimapMarker.qml") ? m_target : url;
    }

private:
    QUrl m_target;
};

// An overlay item in a shown window of an engine whose marker QML is the given text.
class TBrokenMarkerScene
{
public:
    // The broken file is written and the redirect installed before a test can build an overlay
    // controller on this engine, so the controller never sees the real marker QML.
    explicit TBrokenMarkerScene(const QByteArray& markerQml)
        : m_redirect(QUrl::fromLocalFile(m_directory.filePath(QStringLiteral("MinimapMarker.qml"))))
    {
        QFile file(m_directory.filePath(QStringLiteral("MinimapMarker.qml")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(markerQml);
        file.close();
        m_engine.setUrlInterceptor(&m_redirect);
        QQmlComponent component(&m_engine);
        // The component is built from this text; the url serves as its base and nothing is read
        // from it.
        component.setData("import QtQuick 2.15\nItem { width: 180; height: 180 }\n",
                          QUrl(QStringLiteral("qrc:/minimapoverlayprobe.qml")));
        // create() hands the object to its caller, so the scene owns it. The parent item set below
        // is only the visual parent.
        m_pOverlayItem.reset(qobject_cast<QQuickItem*>(component.create()));
        EXPECT_NE(m_pOverlayItem, nullptr);
        m_pOverlayItem->setParentItem(m_window.contentItem());
        m_window.resize(180, 180);
        m_window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    }
    ~TBrokenMarkerScene() { m_engine.setUrlInterceptor(nullptr); }

    QQuickItem* overlayItem() const { return m_pOverlayItem.get(); }

private:
    // The order of these members matters. The redirect's target is made from the directory's path,
    // so the directory comes first. Destruction runs backwards: the overlay item goes before its
    // window and engine, and the redirect outlives the engine that points to it.
    QTemporaryDir m_directory;
    TMarkerQmlRedirect m_redirect;
    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_pOverlayItem;
};

class MinimapMarkerQmlFaults : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { TMinimapPane::prepare(); }

    // Area, markers and provider are initialised in the order of their declaration, and the
    // provider takes the other two, so it has to stay below them.
    std::shared_ptr<marok::minimap::TMinimapVisibleArea> m_pArea = [] {
        auto pArea = std::make_shared<marok::minimap::TMinimapVisibleArea>();
        pArea->setViewportSize(180, 180);
        pArea->setCenter(CENTRE);
        return pArea;
    }();
    std::shared_ptr<marok::minimap::TMinimapMarkerStorage> m_pMarkers =
        std::make_shared<marok::minimap::TMinimapMarkerStorage>();
    std::shared_ptr<marok::minimap::TMinimapMarkerRenderProvider> m_pProvider =
        std::make_shared<marok::minimap::TMinimapMarkerRenderProvider>(m_pArea, m_pMarkers);
    // Starts with the fixture, so it also catches what is logged while an overlay controller is
    // being constructed.
    marok::test::TMessageCapture m_capture;
};

TEST_F(MinimapMarkerQmlFaults, AMarkerQmlThatDoesNotLoadThrowsOutOfTheConstructorAndIsLogged)
{
    // The closing brace is missing, so this text cannot be compiled and the failure shows in the
    // constructor, before there is any marker.
    TBrokenMarkerScene scene("import QtQuick 2.15\nItem {\n");
    EXPECT_THROW(marok::minimap::TMinimapMarkerOverlayController(scene.overlayItem(), m_pProvider, m_pArea),
                 std::runtime_error);
    EXPECT_EQ(m_capture.messages(QtCriticalMsg).size(), 1);
}

TEST_F(MinimapMarkerQmlFaults, AFailedCreationLeavesThatMarkerWithoutAnItem)
{
    // Registered before the scene is used, because the marker QML imports this module and would
    // otherwise fail on loading, which is the other test's case.
    qmlRegisterType<TCountedItem>("MarokMinimapTest", 1, 0, "CountedItem");
    // This text does compile, so the constructor succeeds. Creating an item fails later, because
    // nothing gives the required property a value.
    TBrokenMarkerScene scene(
        "import QtQuick 2.15\nimport MarokMinimapTest 1.0\nCountedItem { required property int neverSet }\n");
    marok::minimap::TMinimapMarkerOverlayController overlay(scene.overlayItem(), m_pProvider, m_pArea);
    // Placed in the centre of the area, so the marker is visible and the overlay tries to make an
    // item for it.
    m_pMarkers->setMarker(marok::minimap::TMinimapMarker{CENTRE, 1, QStringLiteral("Lost"), QDateTime()});
    overlay.update();
    ASSERT_EQ(overlay.markerCount(), 1u);

    // The creation ends in an error, which the next update logs.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // The update is repeated within the wait because the creation does not finish at once;
            // qWaitFor lets events run between the tries.
            overlay.update();
            return !m_capture.messages(QtCriticalMsg).isEmpty();
        },
        marok::test::waitLimitMilliseconds()));
    // The failure costs the marker its item but not its place: it is still counted and its
    // controller can still be found.
    EXPECT_EQ(overlay.markerCount(), 1u);
    EXPECT_EQ(overlay.controllerAt(CENTRE)->item(), nullptr);
    EXPECT_TRUE(scene.overlayItem()->childItems().isEmpty());
    EXPECT_EQ(TCountedItem::alive, 0) << "the object made before the creation failed is deleted with it";
}

}  // namespace minimapinput_test
