/*
 * Checks how the world map camera turns a top-left position, a scale factor and a view size into
 * matrices, coordinates and visible areas. Most tests put a camera in place with a scale and a
 * top-left, then compare its answers with tables of hand-computed rows. Positions are in
 * subfields, 32 to a field, and each floor shifts the picture by one field in both directions,
 * which explains the offsets between floors in the tables. Halves round upwards when view pixels
 * become subfields. Signal spies check that only real changes of the view are announced.
 */
#include "renderer/worldmapcamera.h"

#include "main/casenames.h"
#include "main/messagecapture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

namespace marok::worldmap {

// Lets GoogleTest print a coordinate in a failed comparison. It is found by argument-dependent
// lookup, so it must stay in the namespace of the coordinate type.
void PrintTo(const TWorldMapSubfieldCoordinate& coordinate, std::ostream* pStream)
{
    *pStream << '(' << coordinate.x << ", " << coordinate.y << ", " << coordinate.z << ')';
}

}  // namespace marok::worldmap

namespace marok::renderer {
namespace {

using worldmap::TWorldMapCoordinate;
using worldmap::TWorldMapCuboid;
using worldmap::TWorldMapExtent;
using worldmap::TWorldMapSubfieldCoordinate;

// The matrices calculate in floating point; rounding to whole pixels keeps tiny errors from
// failing an exact comparison.
QPoint mapped(const QMatrix4x4& matrix, const QPoint& point)
{
    const QPointF result = matrix.map(QPointF(point));
    return QPoint(static_cast<int>(std::lround(result.x())), static_cast<int>(std::lround(result.y())));
}

// A camera at a top-left position and scale, zoomed about the view's corner so that the
// top-left stays where it was put.
void place(TWorldMapCamera& camera, const TWorldMapSubfieldCoordinate& topLeft, float scaleFactor)
{
    // The scale comes first because zooming may move the top-left; setting the position last makes
    // it exactly the requested one.
    camera.setScaleFactor(scaleFactor);
    camera.setTopLeftSubfieldCoordinate(topLeft);
}

// A new camera is usable before it has a size: both matrices are the identity at position (0, 0,
// 0) and scale 1, and -1 marks the unknown width and height.
TEST(TWorldMapCameraTest, StartsUntransformedWithoutASize)
{
    const TWorldMapCamera camera;
    EXPECT_TRUE(camera.getViewMatrix().isIdentity());
    EXPECT_TRUE(camera.getTranslationMatrix().isIdentity());
    EXPECT_EQ(camera.getTopLeftSubfieldCoordinate(), TWorldMapSubfieldCoordinate(0, 0, 0));
    EXPECT_EQ(camera.getReferencePoint(), QPoint(0, 0));
    EXPECT_EQ(camera.getReferenceSubfieldCoordinate(), TWorldMapSubfieldCoordinate(0, 0, 0));
    EXPECT_EQ(camera.getScaleFactor(), 1.0f);
    EXPECT_EQ(camera.getViewportWidth(), -1);
    EXPECT_EQ(camera.getViewportHeight(), -1);
    EXPECT_FALSE(camera.isGeometryInitialized());
}

// The first call repeats the starting position and is therefore silent. A change of floor alone,
// from 7 to 8 at the same x and y, counts as a change.
TEST(TWorldMapCameraTest, SettingTheSameTopLeftAgainAnnouncesNothing)
{
    TWorldMapCamera camera;
    QSignalSpy changed(&camera, &TWorldMapCamera::cameraViewportChanged);
    camera.setTopLeftSubfieldCoordinate(TWorldMapSubfieldCoordinate(0, 0, 0));
    EXPECT_EQ(changed.count(), 0);
    camera.setTopLeftSubfieldCoordinate(TWorldMapSubfieldCoordinate(100, 50, 7));
    camera.setTopLeftSubfieldCoordinate(TWorldMapSubfieldCoordinate(100, 50, 7));
    EXPECT_EQ(changed.count(), 1);
    // Recalculating on request follows the same rule and announces only matrices that differ.
    camera.updateTransformations();
    EXPECT_EQ(changed.count(), 1) << "unchanged matrices";
    camera.setTopLeftSubfieldCoordinate(TWorldMapSubfieldCoordinate(100, 50, 8));
    EXPECT_EQ(changed.count(), 2);
}

// A world pixel is the subfield position plus 32 for each floor: top-left (100, 50) on floor 7
// lies at 100 + 224 = 324 and 50 + 224 = 274. The view matrix subtracts this and then scales,
// while the translation matrix only subtracts.
struct TMatrixCase
{
    const char* name;
    TWorldMapSubfieldCoordinate topLeft;
    float scaleFactor;
    QPoint worldPixel;
    QPoint viewPixel;
    QPoint unscaledViewPixel;
};
MAROK_PRINT_CASE_AS(TMatrixCase, testCase.name)

const TMatrixCase MATRIX_CASES[] = {
    {"FieldOfFloor8AtTheTopLeft", {0, 0, 8}, 1.0f, {256, 256}, {0, 0}, {0, 0}},
    {"GroundFloorTopLeft", {100, 50, 7}, 1.0f, {324, 274}, {0, 0}, {0, 0}},
    {"GroundFloorInside", {100, 50, 7}, 1.0f, {424, 374}, {100, 100}, {100, 100}},
    {"ScaledTwice", {100, 50, 7}, 2.0f, {424, 374}, {200, 200}, {100, 100}},
    {"ScaledByAQuarter", {-64, 32, 0}, 0.25f, {0, 0}, {16, -8}, {64, -32}},
};

class TWorldMapCameraMatrixTest : public ::testing::TestWithParam<TMatrixCase>
{
};

// In ScaledTwice the pixel 424 lies 424 - 324 = 100 from the left edge, which gives 200 in the
// view and 100 without the scale. Both matrices are checked on the same pixel to keep the two
// steps apart.
TEST_P(TWorldMapCameraMatrixTest, MapsWorldPixelsToTheView)
{
    TWorldMapCamera camera;
    place(camera, GetParam().topLeft, GetParam().scaleFactor);
    EXPECT_EQ(mapped(camera.getViewMatrix(), GetParam().worldPixel), GetParam().viewPixel);
    EXPECT_EQ(mapped(camera.getTranslationMatrix(), GetParam().worldPixel), GetParam().unscaledViewPixel);
}

INSTANTIATE_TEST_SUITE_P(Positions, TWorldMapCameraMatrixTest, ::testing::ValuesIn(MATRIX_CASES),
                         marok::test::TCaseNameMember());

// The expected top-left is the old one plus the reference point divided by the first scale, minus
// the same point divided by the second. InTwiceAbout100 gives 1000 + 100 - 50 = 1050;
// ByFourWithHalfPixels gives 1000 + 30 - 8 = 1022.
struct TZoomCase
{
    const char* name;
    TWorldMapSubfieldCoordinate topLeft;
    float firstScale;
    QPoint referencePoint;
    float secondScale;
    TWorldMapSubfieldCoordinate expectedTopLeft;
};
MAROK_PRINT_CASE_AS(TZoomCase, testCase.name)

const TZoomCase ZOOM_CASES[] = {
    {"InTwiceAbout100", {1000, 2000, 7}, 1.0f, {100, 100}, 2.0f, {1050, 2050, 7}},
    {"OutAgainAbout100", {1000, 2000, 7}, 2.0f, {100, 100}, 1.0f, {950, 1950, 7}},
    {"OutToHalf", {1000, 2000, 7}, 1.0f, {100, 100}, 0.5f, {900, 1900, 7}},
    {"AboutTheCorner", {1000, 2000, 7}, 1.0f, {0, 0}, 3.0f, {1000, 2000, 7}},
    {"OnAnotherFloor", {-40, 16, 12}, 1.0f, {30, 70}, 2.0f, {-25, 51, 12}},
    // 30 / 4 = 7.5 and 50 / 4 = 12.5 round upwards.
    {"ByFourWithHalfPixels", {1000, 2000, 7}, 1.0f, {30, 50}, 4.0f, {1022, 2037, 7}},
};

class TWorldMapCameraZoomTest : public ::testing::TestWithParam<TZoomCase>
{
};

// The coordinate under the reference point is read before zooming and must be the same afterwards,
// in whole subfields even where the division leaves halves.
TEST_P(TWorldMapCameraZoomTest, KeepsTheWorldUnderTheReferencePoint)
{
    TWorldMapCamera camera;
    place(camera, GetParam().topLeft, GetParam().firstScale);
    camera.setReferencePoint(GetParam().referencePoint);
    const TWorldMapSubfieldCoordinate underReference = camera.subfieldCoordinateAtPoint(GetParam().referencePoint);
    // Created after the placing, so that only the zoom itself is counted.
    QSignalSpy changed(&camera, &TWorldMapCamera::cameraViewportChanged);

    camera.setScaleFactor(GetParam().secondScale);

    EXPECT_EQ(camera.getScaleFactor(), GetParam().secondScale);
    EXPECT_EQ(camera.subfieldCoordinateAtPoint(GetParam().referencePoint), underReference);
    EXPECT_EQ(camera.getTopLeftSubfieldCoordinate(), GetParam().expectedTopLeft);
    // How many signals one zoom sends is left open, as both the scale and the top-left may change.
    EXPECT_GE(changed.count(), 1);

    changed.clear();
    camera.setScaleFactor(GetParam().secondScale);
    EXPECT_EQ(changed.count(), 0) << "the same scale again";
}

INSTANTIATE_TEST_SUITE_P(Scales, TWorldMapCameraZoomTest, ::testing::ValuesIn(ZOOM_CASES),
                         marok::test::TCaseNameMember());

// A scale of 0 would give a view matrix without an inverse, and mapping points back needs the
// inverse. A rejected value therefore has to leave scale, matrix and position untouched.
TEST(TWorldMapCameraTest, InvalidScaleFactorsAreIgnoredAndLoggedOnce)
{
    TWorldMapCamera camera;
    place(camera, TWorldMapSubfieldCoordinate(1000, 2000, 7), 2.0f);
    camera.setReferencePoint(QPoint(100, 100));
    const QMatrix4x4 viewMatrix = camera.getViewMatrix();
    QSignalSpy changed(&camera, &TWorldMapCamera::cameraViewportChanged);
    // Captures from here on, so the one warning expected below belongs to the rejected values.
    marok::test::TMessageCapture capture;

    // NaN has to be caught on its own terms, since every ordered comparison with it is false,
    // including a test for zero or less.
    for (const float scaleFactor : {0.0f, -0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(),
                                    std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(scaleFactor);
        camera.setScaleFactor(scaleFactor);
        EXPECT_EQ(camera.getScaleFactor(), 2.0f);
        EXPECT_EQ(camera.getViewMatrix(), viewMatrix);
        EXPECT_EQ(camera.getTopLeftSubfieldCoordinate(), TWorldMapSubfieldCoordinate(1000, 2000, 7));
        // Mapping back through the inverse still works.
        EXPECT_EQ(camera.subfieldCoordinateAtPoint(QPoint(100, 100)), TWorldMapSubfieldCoordinate(1050, 2050, 7));
    }
    EXPECT_EQ(changed.count(), 0);
    const QStringList warnings = capture.warnings();
    // Six values are rejected, but the log gets a single line, so a repeated bad value cannot
    // flood it.
    ASSERT_EQ(warnings.size(), 1) << warnings.join('\n').toStdString();
    EXPECT_TRUE(warnings.front().contains("scale factor")) << warnings.front().toStdString();

    // A valid factor is still accepted after the rejected ones.
    camera.setScaleFactor(1.0f);
    EXPECT_EQ(camera.getScaleFactor(), 1.0f);
}

// The coordinate is the top-left plus the view point divided by the scale. ZoomedOut gives -100 +
// 7 / 0.5 = -86 and 300 + 9 / 0.5 = 318; the floor is taken over from the top-left.
struct TPointCase
{
    const char* name;
    TWorldMapSubfieldCoordinate topLeft;
    float scaleFactor;
    QPoint viewPoint;
    TWorldMapSubfieldCoordinate subfieldCoordinate;
};
MAROK_PRINT_CASE_AS(TPointCase, testCase.name)

const TPointCase POINT_CASES[] = {
    {"CornerIsTheTopLeft", {1000, 2000, 7}, 1.0f, {0, 0}, {1000, 2000, 7}},
    {"CornerIsTheTopLeftWhenZoomed", {1000, 2000, 7}, 2.5f, {0, 0}, {1000, 2000, 7}},
    {"CornerOnFloor8", {0, 0, 8}, 1.0f, {0, 0}, {0, 0, 8}},
    {"InsideTheView", {1000, 2000, 7}, 1.0f, {37, 5}, {1037, 2005, 7}},
    // 10 / 2 = 5 and 11 / 2 = 5.5, rounded upwards.
    {"ZoomedHalfRoundsUp", {1000, 2000, 7}, 2.0f, {10, 11}, {1005, 2006, 7}},
    // -3 / 2 = -1.5 and -5 / 2 = -2.5: halves round upwards for negative values too.
    {"NegativeHalfRoundsUp", {0, 0, 0}, 2.0f, {-3, -5}, {-1, -2, 0}},
    {"ZoomedOut", {-100, 300, 3}, 0.5f, {7, 9}, {-86, 318, 3}},
};

class TWorldMapCameraPointTest : public ::testing::TestWithParam<TPointCase>
{
};

// Checks both directions with the same row. They have to round alike: for 11 / 2 = 5.5 both use 6,
// so 2006 - 6 = 2000 becomes the top-left and 2000 + 6 leads back to 2006.
TEST_P(TWorldMapCameraPointTest, SubfieldCoordinateAtPointAndBack)
{
    TWorldMapCamera camera;
    place(camera, GetParam().topLeft, GetParam().scaleFactor);
    EXPECT_EQ(camera.subfieldCoordinateAtPoint(GetParam().viewPoint), GetParam().subfieldCoordinate);

    // Moving the corner's coordinate to the point shifts the view by the same amount.
    TWorldMapCamera other;
    // Starts far away but with the same scale, so the result can only come from the move.
    place(other, TWorldMapSubfieldCoordinate(5000, 6000, GetParam().topLeft.z), GetParam().scaleFactor);
    other.moveSubfieldCoordinateToPoint(GetParam().subfieldCoordinate, GetParam().viewPoint);
    EXPECT_EQ(other.subfieldCoordinateAtPoint(GetParam().viewPoint), GetParam().subfieldCoordinate);
}

INSTANTIATE_TEST_SUITE_P(Points, TWorldMapCameraPointTest, ::testing::ValuesIn(POINT_CASES),
                         marok::test::TCaseNameMember());

// The new top-left is the coordinate minus the point: 500 - 40 = 460 and 600 - 60 = 540. Position
// and floor change together in a single announcement, so no listener sees the new place on the old
// floor.
TEST(TWorldMapCameraTest, MovingACoordinateToAPointTakesItsFloor)
{
    TWorldMapCamera camera;
    camera.setTopLeftSubfieldCoordinate(TWorldMapSubfieldCoordinate(1000, 2000, 7));
    QSignalSpy changed(&camera, &TWorldMapCamera::cameraViewportChanged);

    camera.moveSubfieldCoordinateToPoint(TWorldMapSubfieldCoordinate(500, 600, 8), QPoint(40, 60));

    EXPECT_EQ(camera.getTopLeftSubfieldCoordinate(), TWorldMapSubfieldCoordinate(460, 540, 8));
    EXPECT_EQ(changed.count(), 1);
    camera.moveSubfieldCoordinateToPoint(TWorldMapSubfieldCoordinate(500, 600, 8), QPoint(40, 60));
    EXPECT_EQ(changed.count(), 1) << "already there";
}

// Centring needs the view size, so it is set first. The height gives 80 * 0.5 = 40 and therefore
// 6000 - 40 = 5960.
TEST(TWorldMapCameraTest, CentersOnTheRoundedMiddleOfTheView)
{
    TWorldMapCamera camera;
    camera.setViewportSize(101, 80);
    camera.centerOnSubfieldCoordinate(TWorldMapSubfieldCoordinate(5000, 6000, 7));
    // 101 * 0.5 = 50.5 rounds to 51.
    EXPECT_EQ(camera.getTopLeftSubfieldCoordinate(), TWorldMapSubfieldCoordinate(4949, 5960, 7));

    camera.setScaleFactor(2.0f);
    camera.centerOnSubfieldCoordinate(TWorldMapSubfieldCoordinate(300, 400, 9));
    // Zoomed, the middle is still the view pixel (51, 40); the scale affects only how many
    // subfields lie between it and the corner.
    EXPECT_EQ(camera.subfieldCoordinateAtPoint(QPoint(51, 40)), TWorldMapSubfieldCoordinate(300, 400, 9));
}

// A later resize updates width and height but does not repeat the first announcement. Neither size
// changes the matrices, so the viewport signal stays silent.
TEST(TWorldMapCameraTest, GeometryIsAnnouncedOnlyByTheFirstSize)
{
    TWorldMapCamera camera;
    QSignalSpy initialized(&camera, &TWorldMapCamera::geometryIntialized);
    QSignalSpy changed(&camera, &TWorldMapCamera::cameraViewportChanged);

    camera.setViewportSize(800, 600);
    EXPECT_EQ(initialized.count(), 1);
    EXPECT_TRUE(camera.isGeometryInitialized());
    camera.setViewportSize(1024, 768);
    EXPECT_EQ(initialized.count(), 1);
    EXPECT_EQ(camera.getViewportWidth(), 1024);
    EXPECT_EQ(camera.getViewportHeight(), 768);
    EXPECT_EQ(changed.count(), 0);
}

// The expected cuboid for a view: its first field, its extent, and the first field of the same
// picture seen on floor 7. The extent serves both cuboids, because moving to ground level does not
// change the size.
struct TVisibleCase
{
    const char* name;
    TWorldMapSubfieldCoordinate topLeft;
    float scaleFactor;
    QSize viewport;
    TWorldMapCoordinate first;
    TWorldMapExtent extent;
    TWorldMapCoordinate groundFirst;
};
MAROK_PRINT_CASE_AS(TVisibleCase, testCase.name)

const TVisibleCase VISIBLE_CASES[] = {
    {"AlignedToFields", {320, 640, 7}, 1.0f, {480, 352}, {10, 20, 7}, {15, 11, 1}, {10, 20, 7}},
    // The partly shown field at the top-left counts, the one at the bottom-right does not.
    {"BetweenFields", {330, 650, 7}, 1.0f, {480, 352}, {10, 20, 7}, {15, 11, 1}, {10, 20, 7}},
    // 240 x 176 world pixels: end (17.5, 25.5) truncated.
    {"ZoomedIn", {320, 640, 7}, 2.0f, {480, 352}, {10, 20, 7}, {7, 5, 1}, {10, 20, 7}},
    {"AboveGround", {320, 640, 5}, 1.0f, {480, 352}, {10, 20, 5}, {15, 11, 1}, {8, 18, 7}},
    {"BelowGround", {64, 96, 9}, 1.0f, {100, 50}, {2, 3, 9}, {3, 1, 1}, {4, 5, 7}},
};

class TWorldMapCameraVisibleTest : public ::testing::TestWithParam<TVisibleCase>
{
};

// Start and end are each divided by 32 and truncated before they are subtracted. BetweenFields
// starts at 330 / 32, field 10, and ends at 810 / 32, field 25, so 15 fields count. At ground
// level the start moves by the distance to floor 7: from floor 5 it goes from 10 to 8, from floor
// 9 from 2 to 4.
TEST_P(TWorldMapCameraVisibleTest, VisibleCuboidOnItsFloorAndAtGroundLevel)
{
    TWorldMapCamera camera;
    place(camera, GetParam().topLeft, GetParam().scaleFactor);
    camera.setViewportSize(GetParam().viewport.width(), GetParam().viewport.height());

    const TWorldMapCuboid visible = camera.getVisibleCuboid();
    EXPECT_EQ(visible, TWorldMapCuboid(GetParam().first, GetParam().extent));
    // The end is exclusive, so a cuboid of one floor ends at the floor after it; at ground level
    // that is 8.
    EXPECT_EQ(visible.end.z, GetParam().first.z + 1);

    const TWorldMapCuboid ground = camera.getVisibleCuboidAtGroundLevel();
    EXPECT_EQ(ground, TWorldMapCuboid(GetParam().groundFirst, GetParam().extent));
    EXPECT_EQ(ground.end.z, 8);
}

INSTANTIATE_TEST_SUITE_P(Views, TWorldMapCameraVisibleTest, ::testing::ValuesIn(VISIBLE_CASES),
                         marok::test::TCaseNameMember());

// No view size is set here, since the rectangle depends only on position and scale and may reach
// beyond the view.
TEST(TWorldMapCameraTest, MapsWorldMapAreasToViewRectangles)
{
    struct TRow
    {
        const char* name;
        TWorldMapSubfieldCoordinate topLeft;
        float scaleFactor;
        TWorldMapCuboid area;
        QRect rect;
    };
    // ThreeFloors begins on floor 5, two above the camera's, which shifts it by two fields: (12 -
    // 2) * 32 = 320 and (22 - 2) * 32 = 640. ZoomedField gives (320 - 100) * 2 = 440 and (640 -
    // 50) * 2 = 1180, and its 32 pixels become 64.
    const TRow rows[] = {
        {"Area", {0, 0, 7}, 1.0f, {{10, 20, 7}, {3, 2, 1}}, {320, 640, 96, 64}},
        {"OneField", {0, 0, 7}, 1.0f, TWorldMapCuboid(TWorldMapCoordinate(10, 20, 7)), {320, 640, 32, 32}},
        // Its deeper floors lean with the perspective and cover the same screen area.
        {"ThreeFloors", {0, 0, 7}, 1.0f, {{12, 22, 5}, {3, 2, 3}}, {320, 640, 96, 64}},
        {"ZoomedField", {100, 50, 7}, 2.0f, TWorldMapCuboid(TWorldMapCoordinate(10, 20, 7)), {440, 1180, 64, 64}},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.name);
        TWorldMapCamera camera;
        place(camera, row.topLeft, row.scaleFactor);
        EXPECT_EQ(camera.mapWorldMapAreaToRect(row.area), row.rect);
    }
}

}  // namespace
}  // namespace marok::renderer
