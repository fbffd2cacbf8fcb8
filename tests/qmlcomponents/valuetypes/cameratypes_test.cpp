// The QML faces of a camera and of a camera viewport: floor changes that keep the spot in
// view, conversions between view pixels and map positions, dragging, delayed centring and
// the harmless answers to missing arguments.
#include "qmlcomponents/valuetypes/worldmapcameraqmltype.h"
#include "qmlcomponents/valuetypes/worldmapcameraviewportqmltype.h"
#include "qmlcomponents/valuetypes/worldmapcoordinateqmltype.h"
#include "qmlcomponents/valuetypes/worldmapcuboidqmltype.h"
#include "renderer/worldmapcamera.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace cameratypes_test {

using marok::qmlcomponents::TWorldMapCameraQmlType;
using marok::qmlcomponents::TWorldMapCameraViewportQmlType;
using marok::qmlcomponents::TWorldMapCoordinateQmlType;
using marok::qmlcomponents::TWorldMapSubfieldCoordinateQmlType;
using marok::renderer::TWorldMapCamera;
using marok::worldmap::TWorldMapCoordinate;
using marok::worldmap::TWorldMapSubfieldCoordinate;

// Wraps a position in the QML type. The caller owns the object, and a bare pointer from get() is
// good only while the unique_ptr lives; for a temporary in an argument that is until the end of
// the whole statement.
std::unique_ptr<TWorldMapSubfieldCoordinateQmlType> subfieldObject(int x, int y, int z)
{
    auto pObject = std::make_unique<TWorldMapSubfieldCoordinateQmlType>();
    pObject->setCoordinate(TWorldMapSubfieldCoordinate(x, y, z));
    return pObject;
}

// m_camera wraps the same renderer camera that m_pCamera points to, so a test can act through one
// and check the result through the other.
class CameraQmlType : public ::testing::Test
{
protected:
    CameraQmlType()
    {
        // The view of 480 by 352 pixels is 15 by 11 fields of 32 and has its centre pixel at (240,
        // 176), on which the centring test relies.
        m_pCamera->setViewportSize(480, 352);
        setTopLeft(100, 40, 7);
    }

    // Moves the renderer camera past its QML face, then lets it update its transformations so that
    // later conversions between pixels and positions fit the new place.
    void setTopLeft(int x, int y, int z)
    {
        m_pCamera->setTopLeftSubfieldCoordinate(TWorldMapSubfieldCoordinate(x, y, z));
        m_pCamera->updateTransformations();
    }

    // Has to stand before m_camera, which is constructed from this pointer.
    std::shared_ptr<TWorldMapCamera> m_pCamera = std::make_shared<TWorldMapCamera>();
    TWorldMapCameraQmlType m_camera{m_pCamera};
};

struct TLayerCase
{
    const char* name;
    // May lie outside the existing floors; the camera limits it.
    int newLayer;
    TWorldMapSubfieldCoordinate expected;
};

// WithParamInterface adds just the parameter. TestWithParam would bring in a second Test base
// beside the one of the fixture.
class CameraLayerChange
    : public CameraQmlType
    , public ::testing::WithParamInterface<TLayerCase>
{
};

// At least one signal is asked for and not an exact number, so the camera may announce a floor
// change in several steps, and also when the floor stays the same.
TEST_P(CameraLayerChange, KeepsTheSpotProjectedToTheFloor)
{
    QSignalSpy changed(&m_camera, &TWorldMapCameraQmlType::cameraViewportChanged);
    m_camera.changeLayerWithIsometricProjection(GetParam().newLayer);
    EXPECT_EQ(m_pCamera->getTopLeftSubfieldCoordinate(), GetParam().expected);
    EXPECT_GE(changed.count(), 1);
}

// Each floor up adds one field of 32 to x and y: from floor 7 to 5 that is 64, so (100, 40)
// becomes (164, 104). Floor 20 is limited to 15, eight floors down, which takes away 256 and gives
// (-156, -216).
INSTANTIATE_TEST_SUITE_P(Cases, CameraLayerChange,
                         ::testing::Values(TLayerCase{"TwoFloorsUp", 5, {164, 104, 5}},
                                           TLayerCase{"SameFloor", 7, {100, 40, 7}},
                                           TLayerCase{"BeyondTheLowestFloorUses15", 20, {-156, -216, 15}}),
                         [](const ::testing::TestParamInfo<TLayerCase>& info) { return std::string(info.param.name); });

// The pixel is added to the top left corner and divided by the field size: 170 / 32 gives column 5
// and 70 / 32 gives row 2. The caller takes over the returned object, hence the unique_ptr.
TEST_F(CameraQmlType, CoordinateAtPointIsTheFieldUnderIt)
{
    const std::unique_ptr<TWorldMapCoordinateQmlType> pField(m_camera.coordinateAtPoint(QPoint(70, 30)));
    EXPECT_EQ(pField->getCoordinate(), TWorldMapCoordinate((100 + 70) / 32, (40 + 30) / 32, 7));
}

TEST_F(CameraQmlType, TopLeftObjectFollowsTheCameraAndMovesIt)
{
    // This object is not taken over by the test, unlike the results of the conversions. It stays
    // tied to the camera: a write to its x moves the view.
    TWorldMapSubfieldCoordinateQmlType* pTopLeft = m_camera.getTopLeftSubfieldCoordinate();
    EXPECT_EQ(pTopLeft->getCoordinate(), TWorldMapSubfieldCoordinate(100, 40, 7));
    QSignalSpy changed(&m_camera, &TWorldMapCameraQmlType::cameraViewportChanged);
    pTopLeft->setSubfieldX(164);
    EXPECT_EQ(m_pCamera->getTopLeftSubfieldCoordinate(), TWorldMapSubfieldCoordinate(164, 40, 7));
    EXPECT_GE(changed.count(), 1);

    m_camera.setTopLeftSubfieldCoordinate(subfieldObject(1, 2, 6).get());
    // Null is ignored, so the position from the line before must still stand.
    m_camera.setTopLeftSubfieldCoordinate(nullptr);
    EXPECT_EQ(m_pCamera->getTopLeftSubfieldCoordinate(), TWorldMapSubfieldCoordinate(1, 2, 6));
}

// The grabbed position appears at the reference point minus the distance: 200 - (-30) = 230 and
// 150 - 20 = 130.
TEST_F(CameraQmlType, DraggingShowsTheGrabbedPositionOffsetByTheDistance)
{
    m_camera.setReferencePoint(QPoint(200, 150));
    // Read before the move, because the point (200, 150) shows another position afterwards.
    const TWorldMapSubfieldCoordinate grabbed = m_pCamera->getReferenceSubfieldCoordinate();
    EXPECT_EQ(grabbed, m_pCamera->subfieldCoordinateAtPoint(QPoint(200, 150)));
    m_camera.moveDistanceRelativeToReferencePoint(QPoint(-30, 20));
    EXPECT_EQ(m_pCamera->subfieldCoordinateAtPoint(QPoint(230, 130)), grabbed);
}

TEST_F(CameraQmlType, CentresOnlyAfterTheEventLoopTurned)
{
    const auto pTarget = subfieldObject(3200, 3200, 7);
    m_camera.centerAtSubfieldCoordinateDelayed(pTarget.get());
    // A null request must neither crash nor cancel the one that is still waiting.
    m_camera.centerAtSubfieldCoordinateDelayed(nullptr);
    EXPECT_EQ(m_pCamera->getTopLeftSubfieldCoordinate(), TWorldMapSubfieldCoordinate(100, 40, 7));
    // Lets the pending events run. Until then the camera has to keep its old corner, as the check
    // before shows; afterwards the target lies under the middle of the view.
    QTest::qWait(0);
    EXPECT_EQ(m_pCamera->subfieldCoordinateAtPoint(QPoint(240, 176)), TWorldMapSubfieldCoordinate(3200, 3200, 7));
}

// Gives every test a viewport with a size and a centre, since the conversions need both.
class CameraViewportQmlType : public ::testing::Test
{
protected:
    CameraViewportQmlType()
    {
        m_viewport.setSize(QSize(480, 352));
        m_viewport.setCenterSubfieldCoordinate(subfieldObject(3200, 3200, 7).get());
    }

    TWorldMapCameraViewportQmlType m_viewport;
};

// The points include the first and the last pixel, (0, 0) and (479, 351), so an error of one at
// the edge would be noticed.
TEST_F(CameraViewportQmlType, PixelConversionsAreInverse)
{
    for (const QPoint point : {QPoint(0, 0), QPoint(17, 300), QPoint(479, 351)}) {
        const std::unique_ptr<TWorldMapSubfieldCoordinateQmlType> pSubfield(
            m_viewport.convertToWorldMapSubfieldCoordinate(point));
        EXPECT_EQ(m_viewport.convertSubfieldCoordinateToStretchedPixelCoordinate(pSubfield.get()), point);
    }
    const std::unique_ptr<TWorldMapSubfieldCoordinateQmlType> pTopLeft(
        m_viewport.getCenterLayerTopLeftSubfieldCoordinate());
    TWorldMapCoordinateQmlType field;
    // Dropping the part within the field moves to the field's own corner, which lies at the view's
    // left edge or less than 32 pixels outside it. A left edge at 2960, for instance, falls in the
    // field starting at 2944 and gives -16.
    field.setCoordinate(pTopLeft->getCoordinate().toField());
    const QPoint fieldCorner = m_viewport.convertCoordinateToStretchedPixelCoordinate(&field);
    EXPECT_LE(fieldCorner.x(), 0);
    EXPECT_GT(fieldCorner.x(), -32);
}

// A conversion without a position answers (-1, -1). The setters have to leave the viewport alone
// and send no signal.
TEST_F(CameraViewportQmlType, MissingArgumentsChangeNothing)
{
    EXPECT_EQ(m_viewport.convertCoordinateToStretchedPixelCoordinate(nullptr), QPoint(-1, -1));
    EXPECT_EQ(m_viewport.convertSubfieldCoordinateToStretchedPixelCoordinate(nullptr), QPoint(-1, -1));
    QSignalSpy changed(&m_viewport, &TWorldMapCameraViewportQmlType::viewportChanged);
    m_viewport.setCenterSubfieldCoordinate(nullptr);
    m_viewport.moveWorldMapSubfieldCoordinateToStretchedPixelCoordinate(nullptr, QPoint(1, 1));
    EXPECT_EQ(changed.count(), 0);
}

// A width of 0 leaves no area, so the height of 200 is dropped too and does not survive beside it.
TEST_F(CameraViewportQmlType, SizeWithoutAreaIsStoredAsEmpty)
{
    m_viewport.setSize(QSize(0, 200));
    EXPECT_EQ(m_viewport.getSize(), QSize(0, 0));
}

// The target is on floor 6 while the viewport starts on floor 7, so the move has to change the
// floor as well as the place. Reading the same pixel back must give all three values.
TEST_F(CameraViewportQmlType, MovesAPositionUnderAPixel)
{
    const auto pTarget = subfieldObject(1000, 2000, 6);
    m_viewport.moveWorldMapSubfieldCoordinateToStretchedPixelCoordinate(pTarget.get(), QPoint(50, 60));
    const std::unique_ptr<TWorldMapSubfieldCoordinateQmlType> pShown(
        m_viewport.convertToWorldMapSubfieldCoordinate(QPoint(50, 60)));
    EXPECT_EQ(pShown->getCoordinate(), TWorldMapSubfieldCoordinate(1000, 2000, 6));
}

// The three calls that change something send one signal each. Going from floor 7 to 5 shifts the
// centre by two fields, 3200 + 2 * 32 = 3264, just as with the camera.
TEST_F(CameraViewportQmlType, LayerChangesAndMarginsAnnounce)
{
    QSignalSpy changed(&m_viewport, &TWorldMapCameraViewportQmlType::viewportChanged);
    m_viewport.translateToLayer(5);
    const std::unique_ptr<TWorldMapSubfieldCoordinateQmlType> pCenter(m_viewport.getCenterSubfieldCoordinate());
    EXPECT_EQ(pCenter->getCoordinate(), TWorldMapSubfieldCoordinate(3264, 3264, 5));
    m_viewport.setAdditionalColumnsAndRows(1, 1, 1, 1);
    m_viewport.setTopLayer(4);
    EXPECT_EQ(m_viewport.getTopLayer(), 4);
    EXPECT_EQ(changed.count(), 3);
    const std::unique_ptr<marok::qmlcomponents::TWorldMapCuboidQmlType> pVolume(m_viewport.getVolume());
    EXPECT_EQ(pVolume->getCuboid(), m_viewport.getViewport().getVisibleCuboid());
}

}  // namespace cameratypes_test
