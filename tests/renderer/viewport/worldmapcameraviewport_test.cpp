/*
 * Checks how the camera viewport turns a view size, a camera point in world pixels, a zoom factor
 * and a floor range into a view matrix and a visible range of fields. The tests on the fixture
 * start from the same view and then map points through the matrix or its inverse, count
 * viewportChanged signals around setter calls, or read the visible range. A field is 32 pixels
 * wide, so the expected extents come from dividing pixel borders by 32.
 */
#include "renderer/worldmapcameraviewport.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace {

using marok::renderer::TWorldMapCameraViewport;
using marok::worldmap::TWorldMapCoordinate;
using marok::worldmap::TWorldMapCuboid;
using marok::worldmap::TWorldMapExtent;

class CameraViewport : public ::testing::Test
{
protected:
    // The camera starts on world pixel 1600, the border of field 50. These calls run before a test
    // creates its QSignalSpy, so their signals are never counted.
    CameraViewport()
    {
        m_viewport.setViewSize(800, 600);
        m_viewport.setCameraPosition(1600, 1600, 0);
    }

    // Packs the camera into a coordinate type so that it can be compared in one step; x and y are
    // world pixels here, not fields.
    TWorldMapCoordinate position() const
    {
        const auto& camera = m_viewport.getCameraPosition();
        return TWorldMapCoordinate(camera.x, camera.y, camera.z);
    }

    TWorldMapCameraViewport m_viewport;
};

TEST_F(CameraViewport, PlacesTheCameraPointAtTheCentre)
{
    EXPECT_EQ(m_viewport.getViewMatrix().inverted().map(QPoint(400, 300)), QPoint(1600, 1600));
    m_viewport.setZoomFactor(2.0f);
    EXPECT_EQ(m_viewport.getViewMatrix().inverted().map(QPoint(400, 300)), QPoint(1600, 1600));
    // A higher floor is drawn 32 pixels per floor further down and right.
    m_viewport.setCameraPosition(1600, 1600, 2);
    EXPECT_EQ(m_viewport.getViewMatrix().map(QPoint(1664, 1664)), QPoint(400, 300));
}

TEST_F(CameraViewport, KeepsTheFloorInRangeAndSignalsOnlyChanges)
{
    QSignalSpy changed(&m_viewport, &TWorldMapCameraViewport::viewportChanged);
    // Coming from floor 0, the 20 is held at 15: a real change and one signal. The 15 and the 99
    // that follow end on the same floor and add none.
    m_viewport.setCameraPosition(1600, 1600, 20);
    EXPECT_EQ(position(), TWorldMapCoordinate(1600, 1600, 15));
    EXPECT_EQ(changed.count(), 1);
    m_viewport.setCameraPosition(1600, 1600, 15);
    m_viewport.setCameraPosition(1600, 1600, 99);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(CameraViewport, LimitsTheFloorRangeAndAlwaysSignals)
{
    QSignalSpy changed(&m_viewport, &TWorldMapCameraViewport::viewportChanged);
    // When the minimum lies above the maximum the minimum wins, giving 7 to 7, and the camera is
    // pulled from floor 0 to 7.
    m_viewport.setFloorRange(7, 3);
    EXPECT_EQ(m_viewport.getMinimumFloor(), 7);
    EXPECT_EQ(m_viewport.getMaximumFloor(), 7);
    EXPECT_EQ(position().z, 7);
    m_viewport.setFloorRange(-2, 40);
    EXPECT_EQ(m_viewport.getMinimumFloor(), 0);
    EXPECT_EQ(m_viewport.getMaximumFloor(), 15);
    const int before = changed.count();
    m_viewport.setFloorRange(0, 15);
    EXPECT_EQ(changed.count(), before + 1);
}

TEST_F(CameraViewport, ZoomKeepsThePointUnderTheCursor)
{
    m_viewport.zoomAroundPoint(1.0f, QPoint(100, 100));
    EXPECT_EQ(position(), TWorldMapCoordinate(1600, 1600, 0));

    const QPoint cursor(200, 150);
    const QPoint worldBefore = m_viewport.getViewMatrix().inverted().map(cursor);
    m_viewport.zoomAroundPoint(2.0f, cursor);
    EXPECT_FLOAT_EQ(m_viewport.getZoomFactor(), 2.0f);
    const QPoint worldAfter = m_viewport.getViewMatrix().inverted().map(cursor);
    // At factor 1 the cursor lies over world pixel (1400, 1450). QPoint holds whole pixels, so
    // rounding may move it by one.
    EXPECT_LE(std::abs(worldAfter.x() - worldBefore.x()), 1);
    EXPECT_LE(std::abs(worldAfter.y() - worldBefore.y()), 1);
}

TEST_F(CameraViewport, IgnoresAZoomThatIsNotPositive)
{
    QSignalSpy changed(&m_viewport, &TWorldMapCameraViewport::viewportChanged);
    m_viewport.setZoomFactor(0.0f);
    m_viewport.setZoomFactor(-1.0f);
    m_viewport.zoomAroundPoint(0.0f, QPoint(10, 10));
    EXPECT_FLOAT_EQ(m_viewport.getZoomFactor(), 1.0f);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(m_viewport.getViewMatrix().inverted().map(QPoint(400, 300)), QPoint(1600, 1600));
}

TEST_F(CameraViewport, AddsAColumnOnlyBeyondAFieldBorder)
{
    // Screen (0, 0) is world (1216, 1312) and (768, 576) is (1984, 1888): all on field borders.
    m_viewport.setViewSize(768, 576);
    EXPECT_EQ(m_viewport.getVisibleExtent(), TWorldMapExtent(24, 18, 16));
    // One pixel more shows a sliver of the next field, which counts as a whole column or row; 768
    // / 32 is exactly 24.
    m_viewport.setViewSize(769, 577);
    EXPECT_EQ(m_viewport.getVisibleExtent(), TWorldMapExtent(25, 19, 16));
}

TEST_F(CameraViewport, WidensTheVisibleCuboidByItsMargins)
{
    m_viewport.setViewSize(768, 576);
    m_viewport.setFloorRange(7, 7);
    m_viewport.setCameraPosition(1600, 1600, 7);
    m_viewport.setMargins(1, 2, 1, 2);
    const TWorldMapCuboid cuboid = m_viewport.getVisibleCuboid();
    // Floor 7 is shifted by 224 pixels, which the minimum floor's offset takes off again.
    EXPECT_EQ(cuboid.first, TWorldMapCoordinate(37, 40, 7));
    // The margins add one field on the low side and two on the high side: 38 - 1 = 37, 24 + 1 + 2
    // = 27, and the exclusive end is 37 + 27 = 64.
    EXPECT_EQ(cuboid.extent, TWorldMapExtent(27, 21, 1));
    EXPECT_EQ(cuboid.end, TWorldMapCoordinate(64, 61, 8));
}

TEST(CameraViewportWithoutSize, GivesAnEmptyCuboidNearTheOrigin)
{
    TWorldMapCameraViewport viewport;
    EXPECT_EQ(viewport.getVisibleCuboid(), TWorldMapCuboid());
}

}  // namespace
