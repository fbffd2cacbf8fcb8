// The sidebar minimap's visible area: extent, moves, floors, the transform and the zoom level
// kept in the character's sidebar options.
#include "config/sidebaroptions.h"
#include "config/sidebaroptionssource.h"
#include "minimap/minimaptile.h"
#include "minimap/minimapvisiblearea.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using marok::config::TSidebarOptions;
using marok::config::TSidebarPanelsOptions;
using marok::minimap::TMinimapTile;
using marok::minimap::TMinimapVisibleArea;
using marok::worldmap::TWorldMapCoordinate;
using marok::worldmap::TWorldMapExtent;

namespace {

// Checks the arithmetic of the visible area and how its zoom level travels to and from the sidebar
// options. The fake session hands out one options object, which a test can change from outside or
// take away. A zoom step changes the level, from which scale and extent follow, and writes it to
// the options of the connected session; a change of those options comes back and sets the zoom.
// The level is an exponent: -1, 0, 1 and 2 give the scales 0.5, 1, 2 and 4.
class TFakeSession : public marok::config::ISidebarOptionsSource
{
public:
    std::shared_ptr<TSidebarOptions> getSidebarOptions() const override { return pOptions; }

    std::shared_ptr<TSidebarOptions> pOptions = std::make_shared<TSidebarOptions>();
};

// Reaches a level from any starting point: three steps out always end at the lowest level, -1,
// because the range has just four levels. Then level + 1 steps in follow, so level 2 takes three
// and level -1 none.
void setZoomLevel(TMinimapVisibleArea& area, int level)
{
    for (int step = 0; step < 3; ++step)
        area.zoomOut();
    for (int step = -1; step < level; ++step)
        area.zoomIn();
}

// Field x's first pixel column under the area's transform.
float pixelOfField(const TMinimapVisibleArea& area, int x)
{
    return area.getTransform().map(QPointF(x, 0)).x();
}

}  // namespace

TEST(MinimapVisibleArea, StartsAtTheOriginWithOneField)
{
    const TMinimapVisibleArea area;
    EXPECT_EQ(area.getTopLeft(), TWorldMapCoordinate(0, 0, 0));
    EXPECT_EQ(area.getCoordinate(), TWorldMapCoordinate(0, 0, 0));
    EXPECT_EQ(area.getExtent(), TWorldMapExtent(1, 1, 1));
    EXPECT_EQ(area.getScale(), 1.0f);
    // The bottom right is the top left plus the extent, so it lies one past the last field in x
    // and y. The floor is not advanced.
    EXPECT_EQ(area.getBottomRight(), TWorldMapCoordinate(1, 1, 0));
}

TEST(MinimapVisibleArea, TheExtentFollowsViewportAndZoom)
{
    const struct
    {
        std::string name;
        int zoom;
        int width;
        int height;
        TWorldMapExtent extent;
        float scale;
    } cases[] = {
        {"zoom 1", 1, 200, 150, {100, 75, 1}, 2.0f},
        {"zoom -1", -1, 200, 150, {400, 300, 1}, 0.5f},
        {"zoom 0", 0, 200, 150, {200, 150, 1}, 1.0f},
        {"zoom 2 rounds halves away from zero", 2, 202, 150, {51, 38, 1}, 4.0f},
        {"a negative size counts as 0", 0, -20, -1, {0, 0, 1}, 1.0f},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        TMinimapVisibleArea area;
        area.setViewportSize(testCase.width, testCase.height);
        setZoomLevel(area, testCase.zoom);
        // The extent is the viewport divided by the scale and rounded: 202 / 4 = 50.5 gives 51 and
        // 150 / 4 = 37.5 gives 38.
        EXPECT_EQ(area.getExtent(), testCase.extent);
        EXPECT_EQ(area.getScale(), testCase.scale);
    }
}

TEST(MinimapVisibleArea, ZoomStaysWithinItsLimits)
{
    TMinimapVisibleArea area;
    // More steps than the range has, so the limits are really reached: level 2 is two steps from
    // the start, and level -1 three steps below that.
    for (int step = 0; step < 5; ++step)
        area.zoomIn();
    EXPECT_EQ(area.getScale(), 4.0f);
    for (int step = 0; step < 8; ++step)
        area.zoomOut();
    EXPECT_EQ(area.getScale(), 0.5f);
}

TEST(MinimapVisibleArea, ResizingKeepsTheCentre)
{
    TMinimapVisibleArea area;
    area.setViewportSize(200, 150);
    area.zoomIn();
    area.setCenter({1000, 1000, 7});
    // The extent is 100 by 75, and half of it, rounded down, is taken from the centre: 1000 - 50 =
    // 950 and 1000 - 37 = 963.
    EXPECT_EQ(area.getTopLeft(), TWorldMapCoordinate(950, 963, 7));
    EXPECT_EQ(area.getCenter(), TWorldMapCoordinate(1000, 1000, 7));
    EXPECT_EQ(area.getBottomRight(), TWorldMapCoordinate(1050, 1038, 7));
    area.zoomOut();
    EXPECT_EQ(area.getExtent(), TWorldMapExtent(200, 150, 1));
    EXPECT_EQ(area.getCenter(), TWorldMapCoordinate(1000, 1000, 7));
    // The extent doubles to 200 by 150, so the corner moves out to 1000 - 100 and 1000 - 75 while
    // the centre stays.
    EXPECT_EQ(area.getTopLeft(), TWorldMapCoordinate(900, 925, 7));
}

TEST(MinimapVisibleArea, MovesStopAtTheWorldsEdges)
{
    const struct
    {
        std::string name;
        bool horizontal;
        int delta;
        // The right and bottom edges may reach 65535 at most, so the corner stops one extent
        // before that: 65435 for a width of 100 and 65460 for a height of 75.
        int expected;
    } cases[] = {
        {"far west", true, -10000, 0},
        {"a little west", true, -30, 70},
        {"far east", true, 1000000, 65535 - 100},
        {"the largest step east", true, std::numeric_limits<int>::max(), 65535 - 100},
        {"the largest step west", true, std::numeric_limits<int>::min(), 0},
        {"far north", false, -10000, 0},
        {"far south", false, 1000000, 65535 - 75},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        TMinimapVisibleArea area;
        area.setViewportSize(200, 150);
        area.zoomIn();
        area.setCenter({150, 137, 7});
        ASSERT_EQ(area.getTopLeft(), TWorldMapCoordinate(100, 100, 7));
        if (testCase.horizontal) {
            // The corner starts at 100, so adding the largest int would exceed the range of int;
            // the move has to stop at the edge without wrapping round.
            area.moveHorizontally(testCase.delta);
            EXPECT_EQ(area.getTopLeft().x, testCase.expected);
        } else {
            area.moveVertically(testCase.delta);
            EXPECT_EQ(area.getTopLeft().y, testCase.expected);
        }
    }
}

TEST(MinimapVisibleArea, FloorsStayBetween0And15)
{
    TMinimapVisibleArea area;
    area.setFloor(14);
    area.changeFloorBy(3);
    EXPECT_EQ(area.getFloor(), 15);
    area.setFloor(-2);
    EXPECT_EQ(area.getFloor(), 0);
    // The step below floor 0 is lost, not remembered: the following step of 7 leads to floor 7,
    // not 6.
    area.changeFloorBy(-1);
    EXPECT_EQ(area.getFloor(), 0);
    area.changeFloorBy(7);
    EXPECT_EQ(area.getTopLeft().z, 7);
    area.setFloor(99);
    EXPECT_EQ(area.getFloor(), 15);
    // Starts from floor 15, set by the line before, and has to end at 0 even for the most negative
    // step.
    area.changeFloorBy(std::numeric_limits<int>::min());
    EXPECT_EQ(area.getFloor(), 0);
}

TEST(MinimapVisibleArea, TheTopLeftFieldStartsOnAWholePixel)
{
    TMinimapVisibleArea area;
    area.setViewportSize(200, 150);
    area.zoomOut();
    area.setCenter({301, 300, 7});
    // At scale 0.5 the extent is 400 wide, so the corner is 301 - 200 = 101, an odd field that
    // starts in the middle of a pixel.
    ASSERT_EQ(area.getTopLeft().x, 101);
    // Only whole pixels are shifted away: field 101 lies at 50.5 and the shift is 50, which leaves
    // 0.5 and puts field 100 at 0. Shifting by 50.5 would put the other fields off the pixel grid.
    EXPECT_FLOAT_EQ(pixelOfField(area, 101), 0.5f);
    EXPECT_FLOAT_EQ(pixelOfField(area, 100), 0.0f);

    // Two steps lead from level -1 to level 1, where a field is two pixels wide.
    area.zoomIn();
    area.zoomIn();
    area.setCenter({1050, 1037, 7});
    ASSERT_EQ(area.getTopLeft().x, 1000);
    EXPECT_FLOAT_EQ(pixelOfField(area, 1000), 0.0f);
    EXPECT_FLOAT_EQ(pixelOfField(area, 1001), 2.0f);
}

TEST(MinimapVisibleArea, MapsBetweenPixelsAndFields)
{
    TMinimapVisibleArea area;
    area.setViewportSize(100, 75);
    area.setCenter({1000, 1000, 7});
    ASSERT_EQ(area.getTopLeft(), TWorldMapCoordinate(950, 963, 7));
    const struct
    {
        std::string name;
        QPoint pixel;
        TWorldMapCoordinate world;
    } toWorld[] = {
        {"the corner", {0, 0}, {950, 963, 7}},
        {"one pixel in", {1, 1}, {951, 964, 7}},
        {"above and left of the item", {-1, -1}, {949, 962, 7}},
    };
    for (const auto& testCase : toWorld) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(area.mapToWorld(testCase.pixel.x(), testCase.pixel.y()), testCase.world);
    }
    // A field maps to its middle: (0 + 0.5) * 1 is 0.5, which rounds to pixel 1. So mapFromWorld
    // does not return the corner pixel (0, 0) that mapToWorld was given.
    EXPECT_EQ(area.mapFromWorld(950, 963), QPoint(1, 1));
    // Halves round away from zero on both sides of the item's corner.
    EXPECT_EQ(area.mapFromWorld(949, 962), QPoint(-1, -1));

    area.zoomIn();
    area.setCenter({1000, 1000, 7});
    // The extent is now 50 by 38, which puts the corner at (975, 981). Pixel 3 at scale 2 is 1.5
    // fields in, rounded down to 1.
    EXPECT_EQ(area.mapToWorld(3, 3), TWorldMapCoordinate(976, 982, 7));
    // The middle of the field one past the corner: (1 + 0.5) * 2 = 3, so here the two mappings
    // agree.
    EXPECT_EQ(area.mapFromWorld(976, 982), QPoint(3, 3));
}

TEST(MinimapVisibleArea, ContainsFieldsWithAMarginOfFive)
{
    TMinimapVisibleArea area;
    area.setViewportSize(100, 100);
    area.setCenter({1050, 1050, 7});
    ASSERT_EQ(area.getTopLeft(), TWorldMapCoordinate(1000, 1000, 7));
    const struct
    {
        std::string name;
        TWorldMapCoordinate coordinate;
        bool contained;
    } cases[] = {
        {"the west margin", {995, 1000, 7}, true},       {"the east margin", {1105, 1000, 7}, true},
        {"past the west margin", {994, 1000, 7}, false}, {"past the east margin", {1106, 1000, 7}, false},
        {"the north margin", {1000, 995, 7}, true},      {"past the south margin", {1000, 1106, 7}, false},
        {"another floor", {1000, 1000, 6}, false},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // The margin is counted from the corners 1000 and 1100 and includes its ends, so 995 to
        // 1105 is inside. As 1100 is already one past the last shown field, the east and south
        // sides reach one field further than the west and north.
        EXPECT_EQ(area.containsWithMargin(testCase.coordinate), testCase.contained);
    }
}

TEST(MinimapVisibleArea, IntersectsTilesThatOverlapTheShownArea)
{
    TMinimapVisibleArea area;
    area.setViewportSize(100, 100);
    area.setCenter({1050, 1050, 7});
    ASSERT_EQ(area.getTopLeft(), TWorldMapCoordinate(1000, 1000, 7));
    const struct
    {
        std::string name;
        // Some origins are not multiples of 256; they place a tile's edge exactly on the border of
        // the area. A tile covers 256 fields from its origin, so one at 744 ends at 999 and one at
        // 745 ends at 1000, the first shown column.
        TWorldMapCoordinate origin;
        bool intersects;
    } cases[] = {
        {"the tile holding the area", {768, 768, 7}, true},
        {"the tile ending right at the left edge", {744, 1000, 7}, false},
        {"the tile ending one field inside", {745, 1000, 7}, true},
        {"a tile starting at the last column", {1099, 1000, 7}, true},
        {"a tile starting right after it", {1100, 1000, 7}, false},
        {"a tile below", {1000, 1100, 7}, false},
        {"the same square on another floor", {768, 768, 8}, false},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Touching edges do not count as overlap, and the floors must be equal.
        EXPECT_EQ(area.intersectsTile(TMinimapTile(testCase.origin)), testCase.intersects);
    }
}

TEST(MinimapVisibleArea, ZoomingWritesTheLevelIntoTheSidebarOptions)
{
    auto pSession = std::make_shared<TFakeSession>();
    TMinimapVisibleArea area;
    area.setViewportSize(200, 150);
    area.setGameSession(pSession);
    // The spies are made after the session is set, so only signals from the zoom steps are
    // counted.
    QSignalSpy changed(pSession->pOptions.get(), &TSidebarOptions::sidebarPanelsOptionsChanged);
    QSignalSpy changedByUser(pSession->pOptions.get(), &TSidebarOptions::configurationChangedFromUserInput);

    area.zoomIn();
    // The options keep the level, not the scale: one step in stores 1.0 while the scale becomes 2.
    EXPECT_EQ(pSession->pOptions->getSidebarPanelsOptions().minimapZoomLevel, 1.0f);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(changedByUser.count(), 1);
    area.zoomIn();
    // Level 2 was reached by the step before, so this one runs into the limit.
    area.zoomIn();
    EXPECT_EQ(pSession->pOptions->getSidebarPanelsOptions().minimapZoomLevel, 2.0f);
    // The third step changed nothing, so nothing was announced.
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(area.getExtent(), TWorldMapExtent(50, 38, 1));
}

TEST(MinimapVisibleArea, AChangeOfTheOptionsRestoresTheZoom)
{
    const struct
    {
        std::string name;
        float stored;
        float scale;
    } cases[] = {
        {"a level in range", 1.0f, 2.0f},
        {"the lowest level", -1.0f, 0.5f},
        {"far above the range", 100.0f, 4.0f},
        {"far below the range", -50.0f, 0.5f},
        {"not a number", std::numeric_limits<float>::quiet_NaN(), 1.0f},
        {"infinity", std::numeric_limits<float>::infinity(), 4.0f},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        auto pSession = std::make_shared<TFakeSession>();
        TMinimapVisibleArea area;
        area.setViewportSize(200, 150);
        area.setGameSession(pSession);
        // Zooms in first, so the level is 1 when the options change. The case with no number then
        // has to go back to level 0 and not just keep the old zoom.
        area.zoomIn();
        pSession->pOptions->setSidebarPanelsOptions(TSidebarPanelsOptions{testCase.stored});
        // A stored level is limited to -1 to 2. A value that is not a number compares false with
        // both limits, so limiting alone would let it through.
        EXPECT_EQ(area.getScale(), testCase.scale);
        EXPECT_EQ(area.getExtent().x, std::lround(200 / testCase.scale));
    }
}

TEST(MinimapVisibleArea, ASessionRestoresItsZoomAndAnEmptyOneDropsTheConnection)
{
    auto pSession = std::make_shared<TFakeSession>();
    // Stored before the session is set: no change signal follows, so setGameSession has to read
    // the level itself.
    pSession->pOptions->setSidebarPanelsOptions(TSidebarPanelsOptions{-1.0f});
    TMinimapVisibleArea area;
    area.setViewportSize(200, 150);
    area.setGameSession(pSession);
    EXPECT_EQ(area.getScale(), 0.5f);
    EXPECT_EQ(area.getExtent(), TWorldMapExtent(400, 300, 1));

    area.setGameSession(nullptr);
    pSession->pOptions->setSidebarPanelsOptions(TSidebarPanelsOptions{2.0f});
    // Without a session the zoom stays as it was, and later changes of the old options no longer
    // reach the area.
    EXPECT_EQ(area.getScale(), 0.5f);
    area.zoomIn();
    // The step in leads to level 0, but the old options keep 2.0: the area has stopped writing to
    // them as well.
    EXPECT_EQ(pSession->pOptions->getSidebarPanelsOptions().minimapZoomLevel, 2.0f);

    // A session without a character configuration gives no options.
    auto pWithoutOptions = std::make_shared<TFakeSession>();
    pWithoutOptions->pOptions.reset();
    area.setGameSession(pWithoutOptions);
    area.zoomIn();
    // With null options the zoom still works on its own: it goes on from level 0 to level 1.
    EXPECT_EQ(area.getScale(), 2.0f);
}
