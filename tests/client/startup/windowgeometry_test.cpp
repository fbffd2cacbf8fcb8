#include "client/clientwindowgeometry.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "main/casenames.h"
#include "main/testwaits.h"

#include <QDir>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace marok::client {
namespace {

using config::TClientWindowOptions;

TClientWindowOptions storedRecord()
{
    TClientWindowOptions record;
    record.screenName = QStringLiteral("left");
    record.positionX = 10;
    record.positionY = 20;
    record.width = 800;
    record.height = 600;
    return record;
}

struct TChangeCase
{
    const char* name;
    Qt::WindowState state;
    QString screenName;
    bool expectedStore;
    QRect expectedGeometry;
    bool expectedMaximized;
    QString expectedScreenName;
};
MAROK_PRINT_CASE_AS(TChangeCase, testCase.name)

class WindowChangeTest : public ::testing::TestWithParam<TChangeCase>
{
};

TEST_P(WindowChangeTest, StoresOnlyTheNormalGeometry)
{
    const TChangeCase& testCase = GetParam();
    const auto result = clientWindowOptionsAfterChange(storedRecord(), testCase.state, QRect(100, 50, 1024, 768),
                                                       testCase.screenName);
    ASSERT_EQ(result.has_value(), testCase.expectedStore);
    if (!result)
        return;
    EXPECT_EQ(QRect(result->positionX, result->positionY, result->width, result->height), testCase.expectedGeometry);
    EXPECT_EQ(result->isMaximized, testCase.expectedMaximized);
    EXPECT_EQ(result->screenName, testCase.expectedScreenName);
}

const QRect STORED_GEOMETRY(10, 20, 800, 600);
const QRect NEW_GEOMETRY(100, 50, 1024, 768);

INSTANTIATE_TEST_SUITE_P(
    Table, WindowChangeTest,
    ::testing::Values(
        TChangeCase{"NormalStoresGeometry", Qt::WindowNoState, "right", true, NEW_GEOMETRY, false, "right"},
        TChangeCase{"MaximizedKeepsNormalGeometry", Qt::WindowMaximized, "right", true, STORED_GEOMETRY, true, "right"},
        TChangeCase{"MinimizedStoresNothing", Qt::WindowMinimized, "right", false, {}, false, {}},
        TChangeCase{"FullScreenStoresNothing", Qt::WindowFullScreen, "right", false, {}, false, {}},
        TChangeCase{"OtherStateChangesOnlyTheScreen", Qt::WindowActive, "right", true, STORED_GEOMETRY, false, "right"},
        TChangeCase{"NoScreenKeepsStoredName", Qt::WindowNoState, QString(), true, NEW_GEOMETRY, false, "left"}),
    marok::test::TCaseNameMember());

struct TApplyCase
{
    const char* name;
    QRect stored;
    std::optional<QRect> expected;
};
MAROK_PRINT_CASE_AS(TApplyCase, testCase.name)

TClientWindowOptions recordOf(qint64 x, qint64 y, qint64 width, qint64 height)
{
    TClientWindowOptions record;
    record.positionX = int(x);
    record.positionY = int(y);
    record.width = int(width);
    record.height = int(height);
    return record;
}

class StoredGeometryTest : public ::testing::TestWithParam<TApplyCase>
{
};

TEST_P(StoredGeometryTest, KeepsTheWindowReachable)
{
    const QRect screen(0, 0, 1920, 1080);
    const QRect stored = GetParam().stored;
    EXPECT_EQ(storedGeometryToApply(recordOf(stored.x(), stored.y(), stored.width(), stored.height()),
                                    TScreenAreas{screen, screen, {screen}}),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StoredGeometryTest,
    ::testing::Values(TApplyCase{"OnScreenKept", QRect(100, 100, 800, 600), QRect(100, 100, 800, 600)},
                      TApplyCase{"PartlyOnScreenMovedInside", QRect(1800, 1000, 800, 600), QRect(1120, 480, 800, 600)},
                      TApplyCase{"OffScreenMovedSizeKept", QRect(5000, 4000, 800, 600), QRect(20, 20, 800, 600)},
                      TApplyCase{"OffScreenAsLargeAsTheScreenFillsIt", QRect(5000, 4000, 1920, 1080),
                                 QRect(0, 0, 1920, 1080)},
                      TApplyCase{"OffScreenNearlyAsLargeMovedInAsFarAsItFits", QRect(-5000, 0, 1910, 1000),
                                 QRect(10, 20, 1910, 1000)},
                      TApplyCase{"NoWidthNotApplied", QRect(100, 100, 0, 600), std::nullopt},
                      TApplyCase{"NoHeightNotApplied", QRect(100, 100, 800, 0), std::nullopt}),
    marok::test::TCaseNameMember());

// Stored values a user or a damaged disk can leave in the file, on two screens side by side:
// a primary one and a smaller one on its left.
struct TExtremeCase
{
    const char* name;
    qint64 x;
    qint64 y;
    qint64 width;
    qint64 height;
    QSize minimumSize;
    std::optional<QRect> expected;
};
MAROK_PRINT_CASE_AS(TExtremeCase, testCase.name)

class ExtremeStoredGeometryTest : public ::testing::TestWithParam<TExtremeCase>
{
};

constexpr qint64 INT_LOWEST = std::numeric_limits<int>::min();
constexpr qint64 INT_HIGHEST = std::numeric_limits<int>::max();
const QRect PRIMARY_SCREEN(0, 0, 1920, 1080);
const QRect LEFT_SCREEN(-1280, 56, 1280, 1024);

TEST_P(ExtremeStoredGeometryTest, IsCutToAScreen)
{
    const TExtremeCase& testCase = GetParam();
    const TScreenAreas screens{LEFT_SCREEN, PRIMARY_SCREEN, {PRIMARY_SCREEN, LEFT_SCREEN}};
    EXPECT_EQ(storedGeometryToApply(recordOf(testCase.x, testCase.y, testCase.width, testCase.height), screens,
                                    testCase.minimumSize),
              testCase.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ExtremeStoredGeometryTest,
    ::testing::Values(
        TExtremeCase{"LargestSizeAtTheFarCorner", INT_LOWEST, INT_HIGHEST, INT_HIGHEST, INT_HIGHEST, QSize(),
                     QRect(20, 20, 1280, 1024)},
        TExtremeCase{"LargestSizeAtTheOrigin", 0, 0, INT_HIGHEST, INT_HIGHEST, QSize(), QRect(0, 0, 1280, 1024)},
        TExtremeCase{"HugeSizeOnTheTargetScreen", -1280, 56, 100000, 100000, QSize(), QRect(-1280, 56, 1280, 1024)},
        TExtremeCase{"LargestPosition", INT_HIGHEST, INT_HIGHEST, 800, 600, QSize(), QRect(20, 20, 800, 600)},
        TExtremeCase{"LowestPosition", INT_LOWEST, INT_LOWEST, 800, 600, QSize(), QRect(20, 20, 800, 600)},
        TExtremeCase{"OnTheLeftScreenKept", -1000, 100, 800, 600, QSize(), QRect(-1000, 100, 800, 600)},
        TExtremeCase{"BetweenTheScreensGoesOnThePrimary", -1000, 1200, 800, 600, QSize(), QRect(20, 20, 800, 600)},
        TExtremeCase{"MinimumSizeWinsOverTheScreen", 0, 0, 100000, 100000, QSize(1400, 600), QRect(0, 0, 1400, 1024)},
        TExtremeCase{"TooSmallIsRaisedToTheMinimum", 100, 100, 50, 40, QSize(640, 480), QRect(100, 100, 640, 480)},
        TExtremeCase{"NegativeWidthNotApplied", 0, 0, -5, 600, QSize(), std::nullopt}),
    [](const ::testing::TestParamInfo<TExtremeCase>& info) { return std::string(info.param.name); });

// QRect adds position and size in int; the sanitizer build fails on an overflow there.
TEST(StoredGeometryWithoutScreens, KeepsPositionPlusSizeInRange)
{
    const auto geometry = storedGeometryToApply(recordOf(INT_HIGHEST, INT_HIGHEST, INT_HIGHEST, 300), TScreenAreas{});
    ASSERT_TRUE(geometry.has_value());
    EXPECT_EQ(geometry->width(), (1 << 24) - 1);
    EXPECT_EQ(geometry->height(), 300);
    EXPECT_EQ(qint64(geometry->x()) + geometry->width(), INT_HIGHEST);
    EXPECT_EQ(qint64(geometry->y()) + geometry->height(), INT_HIGHEST);
}

// The first start, with nothing stored, on the screens a player may have.
struct TFirstWindowCase
{
    const char* name;
    QRect target;
    QSize minimumSize;
    QRect expected;
};
MAROK_PRINT_CASE_AS(TFirstWindowCase, testCase.name)

class FirstWindowGeometryTest : public ::testing::TestWithParam<TFirstWindowCase>
{
};

TEST_P(FirstWindowGeometryTest, OpensWhollyOnTheScreenCentred)
{
    const QRect primary(0, 0, 1920, 1080);
    EXPECT_EQ(firstWindowGeometry(QSize(1280, 960),
                                  TScreenAreas{GetParam().target, primary, {GetParam().target, primary}},
                                  GetParam().minimumSize),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FirstWindowGeometryTest,
    ::testing::Values(TFirstWindowCase{"LargeScreenKeepsTheDefaultSize", QRect(0, 0, 1920, 1080), QSize(480, 600),
                                       QRect(320, 60, 1280, 960)},
                      TFirstWindowCase{"SmallScreenIsFilled", QRect(0, 0, 1024, 768), QSize(480, 600),
                                       QRect(0, 0, 1024, 768)},
                      TFirstWindowCase{"PanelsLeaveLessThanTheScreen", QRect(0, 32, 1280, 992), QSize(480, 600),
                                       QRect(0, 48, 1280, 960)},
                      TFirstWindowCase{"SecondScreenToTheLeft", QRect(-1366, 0, 1366, 768), QSize(480, 600),
                                       QRect(-1323, 0, 1280, 768)},
                      TFirstWindowCase{"MinimumWinsOverATinyScreenAtItsCorner", QRect(0, 0, 640, 480), QSize(800, 600),
                                       QRect(0, 0, 800, 600)},
                      TFirstWindowCase{"NoTargetUsesThePrimary", QRect(), QSize(480, 600), QRect(320, 60, 1280, 960)}),
    marok::test::TCaseNameMember());

// A window manager's frame around the window: a title bar of 24 pixels, borders of 4.
const QMargins FRAME(4, 24, 4, 4);

// On the screens a player may have, the window with its frame lies on the screen: the first one
// (1280 x 960 by default) and one stored on a larger screen.
struct TFramedCase
{
    const char* name;
    QRect screen;
    // Without a stored placement when empty.
    QRect stored;
    QRect expected;
};
MAROK_PRINT_CASE_AS(TFramedCase, testCase.name)

class FramedPlacementTest : public ::testing::TestWithParam<TFramedCase>
{
};

TEST_P(FramedPlacementTest, PutsTheWindowAndItsFrameOnTheScreen)
{
    const TFramedCase& testCase = GetParam();
    const TScreenAreas screens{testCase.screen, testCase.screen, {testCase.screen}};
    const QSize minimum(480, 560);
    // Where the window goes, placed with the frame or (before the window manager tells it) without.
    const auto place = [&](const QMargins& frame) {
        const QRect& stored = testCase.stored;
        return stored.isEmpty()
            ? firstWindowGeometry(QSize(1280, 960), screens, minimum, frame)
            : storedGeometryToApply(recordOf(stored.x(), stored.y(), stored.width(), stored.height()), screens, minimum,
                                    frame)
                  .value_or(QRect());
    };
    const QRect placed = place(FRAME);
    EXPECT_EQ(placed, testCase.expected);
    // What of the frame fits: all of it, or with a minimum taller than the screen its top.
    const auto onScreen = [&](const QRect& geometry) {
        QRect framed = geometry.marginsAdded(FRAME);
        framed.setHeight(std::min(framed.height(), testCase.screen.height()));
        return testCase.screen.contains(framed);
    };
    EXPECT_TRUE(onScreen(placed)) << "the frame lies off the screen";
    // Once the window manager tells the frame, a window placed without it is moved the same way.
    const QRect unframed = place(QMargins());
    EXPECT_TRUE(onScreen(fittedWithFrame(unframed, FRAME, testCase.screen, minimum)));
}

INSTANTIATE_TEST_SUITE_P(
    Table, FramedPlacementTest,
    ::testing::Values(TFramedCase{"FirstOn800x600", QRect(0, 0, 800, 600), QRect(), QRect(4, 24, 792, 572)},
                      TFramedCase{"FirstOn1024x768", QRect(0, 0, 1024, 768), QRect(), QRect(4, 24, 1016, 740)},
                      TFramedCase{"FirstOn1280x1024", QRect(0, 0, 1280, 1024), QRect(), QRect(4, 42, 1272, 960)},
                      TFramedCase{"StoredOnALargerScreenOn1024x768", QRect(0, 0, 1024, 768), QRect(300, 200, 1280, 960),
                                  QRect(4, 24, 1016, 740)},
                      TFramedCase{"StoredAtTheBottomOn1280x1024", QRect(0, 0, 1280, 1024), QRect(100, 500, 1000, 700),
                                  QRect(100, 320, 1000, 700)}),
    marok::test::TCaseNameMember());

// Two screens of different sizes side by side, the window on the larger, primary one: a record
// lying on the other screen is fitted with its frame to that one, the one it is shown on.
struct TTwoScreensCase
{
    const char* name;
    QRect stored;
    QRect expected;
};
MAROK_PRINT_CASE_AS(TTwoScreensCase, testCase.name)

class TwoScreensPlacementTest : public ::testing::TestWithParam<TTwoScreensCase>
{
};

const QRect SMALL_RIGHT_SCREEN(1920, 0, 1024, 768);

TEST_P(TwoScreensPlacementTest, FitsTheWindowAndItsFrameToTheScreenItIsShownOn)
{
    const TTwoScreensCase& testCase = GetParam();
    const TScreenAreas screens{PRIMARY_SCREEN, PRIMARY_SCREEN, {PRIMARY_SCREEN, SMALL_RIGHT_SCREEN}};
    const QRect& stored = testCase.stored;
    const auto placed = storedGeometryToApply(recordOf(stored.x(), stored.y(), stored.width(), stored.height()),
                                              screens, QSize(480, 560), FRAME);
    ASSERT_TRUE(placed.has_value());
    EXPECT_EQ(*placed, testCase.expected);
    const QRect framed = placed->marginsAdded(FRAME);
    EXPECT_TRUE(PRIMARY_SCREEN.contains(framed) || SMALL_RIGHT_SCREEN.contains(framed))
        << "the frame reaches past the screen's edges";
}

INSTANTIATE_TEST_SUITE_P(Table, TwoScreensPlacementTest,
                         ::testing::Values(TTwoScreensCase{"LargerThanTheSmallScreenOnIt", QRect(1924, 24, 1600, 900),
                                                           QRect(1924, 24, 1016, 740)},
                                           TTwoScreensCase{"ReachingPastTheSmallScreenMovedInside",
                                                           QRect(2300, 400, 800, 600), QRect(2140, 164, 800, 600)},
                                           TTwoScreensCase{"FittingTheSmallScreenKept", QRect(2000, 100, 800, 600),
                                                           QRect(2000, 100, 800, 600)},
                                           TTwoScreensCase{"LargerThanThePrimaryOnIt", QRect(100, 100, 2500, 1400),
                                                           QRect(4, 24, 1912, 1052)}),
                         marok::test::TCaseNameMember());

class GeometryKeeperTest : public ::testing::Test
{
protected:
    // The test machine may have no OpenGL.
    static void SetUpTestSuite() { QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software); }

    void SetUp() override
    {
        QSignalSpy storedSpy(m_pOptions.get(), &config::TClientOptions::clientWindowOptionsChanged);
        m_window.resize(400, 300);
        m_window.show();
        m_keeper.attachWindow(&m_window);
        // Showing the window stores its first geometry; each test starts after that store.
        ASSERT_TRUE(storedSpy.count() > 0 || storedSpy.wait(marok::test::waitLimitMilliseconds()));
    }

    std::unique_ptr<config::TClientOptions> m_pOptions = std::make_unique<config::TClientOptions>();
    TClientWindowGeometryKeeper m_keeper{*m_pOptions};
    QQuickWindow m_window;
};

TEST_F(GeometryKeeperTest, BurstOfMovesStoresOnce)
{
    QSignalSpy storedSpy(m_pOptions.get(), &config::TClientOptions::clientWindowOptionsChanged);
    for (int step = 1; step <= 20; ++step)
        m_window.setPosition(30 + step, 40 + step);

    ASSERT_TRUE(storedSpy.wait(marok::test::waitLimitMilliseconds()));
    // A second store would follow a move or resize that the first one, or what it set off
    // through the event loop, brought about: none is under way once that has run.
    ASSERT_TRUE(marok::test::waitForEarlierEvents());
    EXPECT_FALSE(m_keeper.isStorePending());
    EXPECT_EQ(storedSpy.count(), 1);
    EXPECT_EQ(m_pOptions->getClientWindowOptions().positionX, 50);
    EXPECT_EQ(m_pOptions->getClientWindowOptions().positionY, 60);
    EXPECT_EQ(m_pOptions->getClientWindowOptions().width, 400);
}

TEST_F(GeometryKeeperTest, ChangedOptionsAreAppliedAndOffScreenGeometryIsMovedIn)
{
    TClientWindowOptions record = m_pOptions->getClientWindowOptions();
    record.positionX = 100000;
    record.positionY = 100000;
    record.width = 320;
    record.height = 240;
    m_pOptions->setClientWindowOptions(record);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_window.geometry(), QRect(20, 20, 320, 240));
}

// Listeners of the map height lay the map out again after a placement: they see the value one
// below the stored one and then the stored one, never a changed value left behind.
TEST_F(GeometryKeeperTest, ApplyingAPlacementRenewsTheMapWindowHeight)
{
    using config::EClientOption;
    m_pOptions->setIntOption(EClientOption::MapWindowHeight, 420);
    QList<int> seenHeights;
    QObject::connect(m_pOptions.get(), &config::TClientOptions::optionChanged, &m_window, [&](EClientOption option) {
        if (option == EClientOption::MapWindowHeight)
            seenHeights.append(m_pOptions->getIntOption(EClientOption::MapWindowHeight));
    });

    m_keeper.applyStoredWindowGeometry();
    EXPECT_TRUE(seenHeights.isEmpty());
    static_cast<void>(QTest::qWaitFor([&] { return seenHeights.size() >= 2; }, marok::test::waitLimitMilliseconds()));
    EXPECT_EQ(seenHeights, (QList<int>{419, 420}));
}

// Storing the window's own placement must not apply it back to the window (which would, among
// other things, make every map height listener lay out again).
TEST_F(GeometryKeeperTest, OwnStoreIsNotAppliedBack)
{
    using config::EClientOption;
    int mapHeightChanges = 0;
    QObject::connect(m_pOptions.get(), &config::TClientOptions::optionChanged, &m_window, [&](EClientOption option) {
        if (option == EClientOption::MapWindowHeight)
            ++mapHeightChanges;
    });
    QSignalSpy storedSpy(m_pOptions.get(), &config::TClientOptions::clientWindowOptionsChanged);

    m_window.setPosition(70, 80);
    ASSERT_TRUE(storedSpy.wait(marok::test::waitLimitMilliseconds()));
    // An applied-back placement would renew the map height through the event loop.
    ASSERT_TRUE(marok::test::waitForEarlierEvents());
    EXPECT_FALSE(m_keeper.isStorePending());
    EXPECT_EQ(mapHeightChanges, 0);
    EXPECT_EQ(m_pOptions->getClientWindowOptions().positionX, 70);
}

// On a virtual screen framed by a real window manager (the entries client_startup.framed.*):
// the first window and one stored on a larger screen lie on the screen with their frame once
// the manager has framed them.
class FramedWindowTest : public ::testing::TestWithParam<bool>
{
protected:
    static void SetUpTestSuite() { QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software); }

    void SetUp() override
    {
        if (qgetenv("MAROK_TEST_WINDOW_MANAGER").isEmpty())
            GTEST_SKIP() << "run with a window manager by the entries client_startup.framed.*";
    }
};

TEST_P(FramedWindowTest, OnScreenTheWindowAndItsFrameLieOnTheScreen)
{
    config::TClientOptions options;
    if (GetParam()) {
        // Stored on a screen larger than any of the test's.
        TClientWindowOptions record = options.getClientWindowOptions();
        record.positionX = 300;
        record.positionY = 200;
        record.width = 1600;
        record.height = 1100;
        options.setClientWindowOptions(record);
    }
    TClientWindowGeometryKeeper keeper(options);
    QQuickWindow window;
    // As the client's main window comes: its minimum and default size, shown.
    window.setMinimumSize(QSize(480, 560));
    window.resize(1280, 960);
    window.show();
    keeper.attachWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect screen = window.screen()->availableGeometry();
    // The frame the manager put around the window, and the window moved with it onto the screen;
    // a minimum taller than the screen keeps at least the title bar on it.
    const auto frameOnScreen = [&] {
        QRect frame = window.frameGeometry();
        frame.setHeight(std::min(frame.height(), screen.height()));
        return window.frameGeometry() != window.geometry() && screen.contains(frame);
    };
    EXPECT_TRUE(QTest::qWaitFor(frameOnScreen, marok::test::waitLimitMilliseconds()))
        << "frame " << window.frameGeometry().x() << "," << window.frameGeometry().y() << " "
        << window.frameGeometry().width() << "x" << window.frameGeometry().height() << " on a screen of "
        << screen.width() << "x" << screen.height();
    if (const QByteArray path = qgetenv("MAROK_SCREENSHOT_PATH"); !path.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(path));
        window.screen()->grabWindow(0).save(QStringLiteral("%1/framed-%2-%3x%4.png")
                                                .arg(QString::fromLocal8Bit(path), GetParam() ? "stored" : "first")
                                                .arg(screen.width())
                                                .arg(screen.height()));
    }
}

INSTANTIATE_TEST_SUITE_P(Placements, FramedWindowTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "StoredOnALargerScreen" : "First");
                         });

}  // namespace
}  // namespace marok::client
