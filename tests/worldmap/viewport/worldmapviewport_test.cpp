// The volume of fields the view needs: how it follows the centre, the view size and the
// margins, and the sub-field points derived from the centre.
#include "worldmap/worldmapviewport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <string>

using marok::worldmap::TWorldMapCoordinate;
using marok::worldmap::TWorldMapCuboid;
using marok::worldmap::TWorldMapExtent;
using marok::worldmap::TWorldMapSubfieldCoordinate;
using marok::worldmap::TWorldMapViewport;

namespace {

TWorldMapSubfieldCoordinate subfield(int x, int y, int z)
{
    return TWorldMapSubfieldCoordinate(::shared::TCoordinate(x, y, z));
}

}  // namespace

TEST(WorldMapViewport, TheVolumeFollowsTheCentreAndItsFloors)
{
    const struct
    {
        std::string name;
        TWorldMapSubfieldCoordinate center;
        TWorldMapCoordinate first;
        int floors;
    } cases[] = {
        {"ground level", subfield(3200, 3200, 7), {92, 94, 0}, 8},
        {"top floor", subfield(3200, 3200, 0), {92, 94, 0}, 8},
        {"first floor below ground", subfield(3200, 3200, 8), {92, 94, 8}, 3},
        {"floor 9", subfield(3200, 3200, 9), {92, 94, 8}, 4},
        {"floor 14", subfield(3200, 3200, 14), {92, 94, 12}, 4},
        {"floor 15", subfield(3200, 3200, 15), {92, 94, 13}, 3},
        {"inside a field", subfield(3231, 3201, 7), {92, 94, 0}, 8},
        {"west of the origin truncates toward zero", subfield(-40, 70, 7), {-9, -4, 0}, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TWorldMapViewport viewport;
        viewport.setCenter(c.center);
        EXPECT_EQ(viewport.getVolume(), TWorldMapCuboid(c.first, {18, 14, c.floors}));
        EXPECT_EQ(viewport.getCenterSubfieldCoordinate(), c.center);
    }
}

TEST(WorldMapViewport, TheVolumeSignalOnlyWhenTheVolumeMoves)
{
    TWorldMapViewport viewport;
    QSignalSpy changes(&viewport, &TWorldMapViewport::worldMapVolumeChanged);

    viewport.setCenter(subfield(3200, 3200, 7));
    EXPECT_EQ(changes.count(), 1);
    viewport.setCenter(subfield(3231, 3231, 7));
    EXPECT_EQ(changes.count(), 1) << "within the same field";
    viewport.setCenter(subfield(3231, 3231, 5));
    EXPECT_EQ(changes.count(), 1) << "another floor above ground keeps floors 0 to 7";
    viewport.setCenter(subfield(3232, 3231, 5));
    EXPECT_EQ(changes.count(), 2) << "the next field east";
    viewport.setCenter(subfield(3232, 3231, 8));
    EXPECT_EQ(changes.count(), 3) << "below ground";
    viewport.setCenter(subfield(3232, 3231, 9));
    EXPECT_EQ(changes.count(), 4) << "one more floor below";

    viewport.setCenterField({50, 60, 7});
    EXPECT_EQ(viewport.getCenterSubfieldCoordinate(), subfield(1600, 1920, 7)) << "the field's north-west corner";
    EXPECT_EQ(changes.count(), 5);
}

TEST(WorldMapViewport, ViewSizeRoundsPartFieldsUp)
{
    TWorldMapViewport viewport;
    viewport.setCenter(subfield(3200, 3200, 7));
    QSignalSpy changes(&viewport, &TWorldMapViewport::worldMapVolumeChanged);

    viewport.setViewSize(480, 352);
    EXPECT_EQ(viewport.getVolume().extent, TWorldMapExtent(18, 14, 8));
    EXPECT_EQ(changes.count(), 0) << "15 x 11 fields and the margins, as before";

    viewport.setViewSize(481, 321);
    EXPECT_EQ(viewport.getVolume().extent, TWorldMapExtent(19, 14, 8));
    EXPECT_EQ(viewport.getVolume().first, TWorldMapCoordinate(92, 94, 0)) << "the corner waits for the next centre";
    EXPECT_EQ(changes.count(), 1);

    viewport.setViewSize(0, 0);
    EXPECT_EQ(viewport.getVolume().extent, TWorldMapExtent(3, 3, 8));
    EXPECT_EQ(changes.count(), 2);
}

TEST(WorldMapViewport, NewMarginsResetTheVolumeSilently)
{
    TWorldMapViewport viewport;
    viewport.setCenter(subfield(3200, 3200, 9));
    QSignalSpy changes(&viewport, &TWorldMapViewport::worldMapVolumeChanged);

    viewport.setHorizontalMargins(2, 3);
    EXPECT_EQ(viewport.getVolume(), TWorldMapCuboid({91, 94, 8}, {20, 14, 8}));
    viewport.setVerticalMargins(0, 0);
    EXPECT_EQ(viewport.getVolume(), TWorldMapCuboid({91, 95, 8}, {20, 11, 8}));
    EXPECT_EQ(changes.count(), 0);

    viewport.setCenter(subfield(3200, 3200, 9));
    EXPECT_EQ(viewport.getVolume(), TWorldMapCuboid({91, 95, 8}, {20, 11, 4})) << "the next centre sets the floors";
}

TEST(WorldMapViewport, PointsDerivedFromTheCentre)
{
    const struct
    {
        std::string name;
        TWorldMapSubfieldCoordinate center;
        TWorldMapCoordinate centerField;
        TWorldMapSubfieldCoordinate topLeft;
        TWorldMapSubfieldCoordinate areaOrigin;
    } cases[] = {
        {"a field corner", subfield(3200, 3200, 7), {100, 100, 7}, subfield(2976, 3040, 7), subfield(2976, 3040, 7)},
        {"inside a field", subfield(3210, 3190, 6), {100, 99, 6}, subfield(2986, 3030, 6), subfield(2986, 3030, 6)},
        // -40 / 32 is -1 and -40 % 32 is -8: the remainder keeps the sign.
        {"west of the origin", subfield(-40, 70, 7), {-1, 2, 7}, subfield(-264, -90, 7), subfield(-264, -90, 7)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TWorldMapViewport viewport;
        viewport.setCenter(c.center);
        EXPECT_EQ(viewport.getCenterField(), c.centerField);
        EXPECT_EQ(viewport.getCenterFloor(), c.center.z);
        EXPECT_EQ(viewport.getTopLeftSubfieldCoordinate(), c.topLeft);
        EXPECT_EQ(viewport.getCenteredAreaOrigin(), c.areaOrigin);
        const TWorldMapCoordinate window(c.centerField.x - 7, c.centerField.y - 5, c.centerField.z);
        EXPECT_EQ(viewport.getVisibleWindow(), TWorldMapCuboid(window, {15, 11, 1}));
    }
}
