// The coordinate and cuboid value types: comparisons, distances, change signals and the
// ownership of the objects they make for QML.
#include "qmlcomponents/valuetypes/worldmapcoordinateqmltype.h"
#include "qmlcomponents/valuetypes/worldmapcuboidqmltype.h"

#include <QQmlEngine>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>

namespace coordinatetypes_test {

using marok::qmlcomponents::TWorldMapCoordinateQmlType;
using marok::qmlcomponents::TWorldMapCuboidQmlType;
using marok::qmlcomponents::TWorldMapSubfieldCoordinateQmlType;
using marok::worldmap::TWorldMapCoordinate;

// The object has no QObject parent, so the unique_ptr is its one owner and get() lends it out for
// the length of a call.
std::unique_ptr<TWorldMapCoordinateQmlType> coordinateObject(int x, int y, int z)
{
    auto pObject = std::make_unique<TWorldMapCoordinateQmlType>();
    pObject->setCoordinate(TWorldMapCoordinate(x, y, z));
    return pObject;
}

struct TDistanceCase
{
    const char* name;
    TWorldMapCoordinate from;
    TWorldMapCoordinate to;
    // In whole fields, with the fraction cut off.
    int distance;
};

class CoordinateDistance : public ::testing::TestWithParam<TDistanceCase>
{
};

// Both positions go through the QML objects, so the test covers the call as QML would make it.
TEST_P(CoordinateDistance, IgnoresFloorsAndTruncates)
{
    const TDistanceCase& distanceCase = GetParam();
    const auto pFrom = coordinateObject(distanceCase.from.x, distanceCase.from.y, distanceCase.from.z);
    const auto pTo = coordinateObject(distanceCase.to.x, distanceCase.to.y, distanceCase.to.z);
    EXPECT_EQ(pFrom->distanceTo(pTo.get()), distanceCase.distance);
}

// Floors 7 and 5 do not count, so 3 and 4 give the root of 25, which is 5. The diagonal neighbour
// is about 1.41 away and is cut to 1. The last pair differs by 4000000000, more than an int holds,
// so the answer has to stop at 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Cases, CoordinateDistance,
    ::testing::Values(TDistanceCase{"ThreeFourFiveAcrossFloors", {0, 0, 7}, {3, 4, 5}, 5},
                      TDistanceCase{"DiagonalNeighbourIsOne", {0, 0, 7}, {1, 1, 7}, 1},
                      TDistanceCase{"SamePlace", {100, 100, 7}, {100, 100, 7}, 0},
                      TDistanceCase{"FarApartDoesNotOverflow", {-2000000000, 0, 0}, {2000000000, 0, 0}, 2147483647}),
    [](const ::testing::TestParamInfo<TDistanceCase>& info) { return std::string(info.param.name); });

// Null is equal to nothing, but its distance is 0, the same as for the identical place. A caller
// that must tell the two apart has to use equals.
TEST(CoordinateQmlType, NullArgumentsGiveTheHarmlessAnswer)
{
    const auto pCoordinate = coordinateObject(1, 2, 3);
    EXPECT_FALSE(pCoordinate->equals(nullptr));
    EXPECT_EQ(pCoordinate->distanceTo(nullptr), 0);
    TWorldMapSubfieldCoordinateQmlType subfield;
    EXPECT_FALSE(subfield.equals(nullptr));
}

TEST(CoordinateQmlType, EqualsComparesAllThreeValues)
{
    const auto pCoordinate = coordinateObject(1, 2, 3);
    EXPECT_TRUE(pCoordinate->equals(coordinateObject(1, 2, 3).get()));
    // Differs only in the floor, which equals takes into account although distanceTo does not.
    EXPECT_FALSE(pCoordinate->equals(coordinateObject(1, 2, 4).get()));
    TWorldMapSubfieldCoordinateQmlType first;
    TWorldMapSubfieldCoordinateQmlType second;
    second.setSubfieldX(33);
    EXPECT_FALSE(first.equals(&second));
    first.setSubfieldX(33);
    EXPECT_TRUE(first.equals(&second));
}

// Two of the four writes change something: the first x and the z. The repeated x is silent, and so
// is the whole coordinate (5, 0, 0), because y and z are still 0 at that point.
TEST(CoordinateQmlType, AnnouncesOnlyChanges)
{
    TWorldMapCoordinateQmlType coordinate;
    QSignalSpy changed(&coordinate, &TWorldMapCoordinateQmlType::coordinateChanged);
    coordinate.setX(5);
    coordinate.setX(5);
    coordinate.setCoordinate(TWorldMapCoordinate(5, 0, 0));
    coordinate.setZ(7);
    EXPECT_EQ(changed.count(), 2);
}

// The getters make a new object per call. No QML engine collects them here, so the unique_ptrs
// take them over and delete them.
TEST(CuboidQmlType, AnswersJavaScriptOwnedCoordinates)
{
    const marok::worldmap::TWorldMapCuboid cuboid(TWorldMapCoordinate(10, 20, 6),
                                                  marok::worldmap::TWorldMapExtent(3, 2, 2));
    const TWorldMapCuboidQmlType cuboidObject(cuboid);
    const std::unique_ptr<TWorldMapCoordinateQmlType> pFirst(cuboidObject.getHighestTopLeftCoordinate());
    const std::unique_ptr<TWorldMapCoordinateQmlType> pEnd(cuboidObject.getLowestBottomRightCoordinate());
    const std::unique_ptr<TWorldMapCoordinateQmlType> pExtent(cuboidObject.getExtent());
    // The cuboid has 3 * 2 * 2 = 12 cells, so index 7 lies inside it. The expected cell comes from
    // the cuboid itself, which ties both to the same order of counting.
    const std::unique_ptr<TWorldMapCoordinateQmlType> pCell(
        cuboidObject.calculateWorldMapCoordinateForIndexByColumnFirstAndSkyToGroundIncludingShearing(7));
    EXPECT_EQ(pFirst->getCoordinate(), cuboid.first);
    EXPECT_EQ(pEnd->getCoordinate(), cuboid.end);
    // The extent travels as a coordinate too: x holds the 3 columns, y the 2 rows and z the 2
    // floors.
    EXPECT_EQ(pExtent->getCoordinate(), TWorldMapCoordinate(3, 2, 2));
    EXPECT_EQ(pCell->getCoordinate(), cuboid.coordinateAt(7));
    // A parent would keep the JavaScript engine from collecting an object, so both the missing
    // parent and the ownership are needed for QML to free it.
    for (QObject* pObject : {static_cast<QObject*>(pFirst.get()), static_cast<QObject*>(pCell.get())}) {
        EXPECT_EQ(pObject->parent(), nullptr);
        EXPECT_EQ(QQmlEngine::objectOwnership(pObject), QQmlEngine::JavaScriptOwnership);
    }
}

}  // namespace coordinatetypes_test
