// The light map on its own: base colours, the projection of fields of other floors onto cells,
// how far and how strongly a light shines, the separator dimming, clouds and the picture.
#include "colorprinter.h"
#include "main/casenames.h"
#include "worldmap/lightmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using marok::worldmap::TLightMap;
using marok::worldmap::TLightSource;
using marok::worldmap::TWorldMapCoordinate;
using marok::worldmap::TWorldMapSubfieldCoordinate;

namespace {

// Exercises the light map without a storage or a builder: each test makes a small map over one
// origin, applies an operation and reads cells back. Tables of cases cover the base colour, the
// projection of other floors, the fading of lights and interpolation. Further tests cover dimming,
// clouds, edge copies, the picture and rebuilding in place. The helpers share ORIGIN, so columns
// and rows in the tests are offsets from it.
const TWorldMapCoordinate ORIGIN(100, 100, 7);
const QColor AMBIENT(40, 60, 90);

// A map over ORIGIN; an ambient level of 0 on the underground makes every cell black, so only
// the lights show.
TLightMap makeMap(qint32 width = 10, qint32 height = 8, float ambientLevel = 1.0f, float separatorLevel = 0.6f,
                  float cloudAttenuation = 1.0f, bool surface = true, const TWorldMapCoordinate& origin = ORIGIN,
                  qint64 clock = 0)
{
    // The one cloud value fills both attenuation parameters, so tests that pass 0.5 expect 0.5 *
    // 0.5 = 0.25 indoors.
    return TLightMap(origin, width, height, ambientLevel, separatorLevel, cloudAttenuation, cloudAttenuation, AMBIENT,
                     surface, clock);
}

TLightMap makeDarkMap(qint32 width = 12, qint32 height = 12)
{
    // With 12 by 12 cells, a light in cell (5, 5) has five cells or more on every side. A reach of
    // four and the dark cell after it both stay on the map.
    return makeMap(width, height, 0.0f, 0.6f, 1.0f, false);
}

// Stands for a world without holes: every field has ground, so no light is weakened by the
// separator level.
bool everywhere(const TWorldMapCoordinate&)
{
    return true;
}

// A light at the top-left corner of the field `columns` and `rows` fields from the origin's.
TLightSource lightAt(qint32 columns, qint32 rows, qint32 floor, quint8 brightness, const QColor& color = Qt::white)
{
    // A field is 32 sub-field units wide. Columns and rows count fields of the light's own floor,
    // so a light on another floor is drawn in a shifted cell unless the caller corrects for it.
    return {TWorldMapSubfieldCoordinate(32 * (ORIGIN.x + columns), 32 * (ORIGIN.y + rows), floor), brightness, color};
}

// On the origin's floor the projection adds no shift, so column and row are plain offsets.
TWorldMapCoordinate cell(qint32 column, qint32 row)
{
    return TWorldMapCoordinate(ORIGIN.x + column, ORIGIN.y + row, ORIGIN.z);
}

struct TBaseColorCase
{
    std::string name;
    bool surface;
    float ambientLevel;
    QColor ambient;
    bool withAmbientColor;
    QColor expected;
};

class LightMapBaseColor : public ::testing::TestWithParam<TBaseColorCase>
{
};

TEST_P(LightMapBaseColor, liftsTheBaseByTheAmbientLevelInTheTint)
{
    const TBaseColorCase& c = GetParam();
    // Built directly because makeMap fixes the ambient colour, which varies here. Attenuation 1
    // keeps clouds out, so a fresh cell shows the plain base colour.
    const TLightMap map(ORIGIN, 4, 3, c.ambientLevel, 0.8f, 1.0f, 1.0f, c.ambient, c.surface, 0);
    EXPECT_EQ(map.ambientBaseColor(c.withAmbientColor), c.expected);
    EXPECT_EQ(map.getTint(), c.surface ? QColor(200, 200, 255) : QColor(255, 255, 255));
    // Every cell starts with the base colour of its side of the ground.
    if (c.withAmbientColor == c.surface) {
        EXPECT_EQ(map.colorAt(ORIGIN), c.expected);
    }
}

// In the first case the tint (200, 200, 255) scales k = 107 to 83, 83 and 107, which added to (40,
// 60, 90) gives (123, 143, 197). For (200, 250, 250), k is 127 * 55 / 255 = 27, so red becomes 200
// + 21 = 221 while green and blue would pass 255 and are cut there.
INSTANTIATE_TEST_SUITE_P(
    Table, LightMapBaseColor,
    ::testing::Values(
        // Intensity 127; k = 127 * (255 - 40) / 255 = 107 in the bluish tint.
        TBaseColorCase{"surface_ambient_colour", true, 1.0f, AMBIENT, true, QColor(123, 143, 197)},
        TBaseColorCase{"surface_black", true, 1.0f, AMBIENT, false, QColor(99, 99, 127)},
        TBaseColorCase{"underground_black_in_white", false, 1.0f, AMBIENT, false, QColor(127, 127, 127)},
        TBaseColorCase{"underground_with_ambient_colour", false, 1.0f, AMBIENT, true, QColor(147, 167, 197)},
        // 0.25 * 127 = 31.75 truncates to 31.
        TBaseColorCase{"quarter_level_truncates", false, 0.25f, AMBIENT, false, QColor(31, 31, 31)},
        // The red channel decides for all three: full red leaves no room for any tint.
        TBaseColorCase{"red_ambient_takes_no_tint", true, 1.0f, QColor(255, 0, 0), true, QColor(255, 0, 0)},
        TBaseColorCase{"channels_stop_at_255", true, 1.0f, QColor(200, 250, 250), true, QColor(221, 255, 255)},
        TBaseColorCase{"no_ambient_level", true, 0.0f, AMBIENT, true, AMBIENT}),
    marok::test::TCaseNameMember());

struct TCellCase
{
    std::string name;
    TWorldMapCoordinate coordinate;
    // Empty when the field falls outside the map.
    std::optional<std::pair<qint32, qint32>> cell;  // column and row
};

class LightMapCellAt : public ::testing::TestWithParam<TCellCase>
{
};

// A field moves one cell right and down for each floor below the origin's, and one left and up for
// each floor above. So (95, 96, 12) lies five floors below: column 95 - 100 + 5 = 0, row 96 - 100
// + 5 = 1.
TEST_P(LightMapCellAt, mapsFieldsOfEveryFloorToTheCellTheyAreDrawnUnder)
{
    const TCellCase& c = GetParam();
    TLightMap map = makeMap();
    const QColor marker(1, 2, 3);
    // For a field outside the map this write must have no effect.
    map.setColorAt(c.coordinate, marker);
    if (!c.cell) {
        EXPECT_EQ(map.cellAt(c.coordinate), nullptr);
        // Outside the map the colour reads as white but the lightness as 0. The two disagree, so
        // neither says by itself that a field is off the map; the null cell does.
        EXPECT_EQ(map.colorAt(c.coordinate), QColor(Qt::white));
        EXPECT_EQ(map.lightnessAt(c.coordinate), 0);
        return;
    }
    const TWorldMapCoordinate sameFloor = cell(c.cell->first, c.cell->second);
    ASSERT_NE(map.cellAt(c.coordinate), nullptr);
    // Equal addresses show that both coordinates share one cell, not merely two cells of one
    // colour.
    EXPECT_EQ(map.cellAt(c.coordinate), map.cellAt(sameFloor));
    EXPECT_EQ(map.colorAt(sameFloor), marker);
}

INSTANTIATE_TEST_SUITE_P(Table, LightMapCellAt,
                         ::testing::Values(TCellCase{"origin", {100, 100, 7}, std::make_pair(0, 0)},
                                           TCellCase{"last_cell", {109, 107, 7}, std::make_pair(9, 7)},
                                           TCellCase{"right_of_the_map", {110, 100, 7}, std::nullopt},
                                           TCellCase{"above_the_map", {100, 99, 7}, std::nullopt},
                                           TCellCase{"floor_above", {103, 102, 6}, std::make_pair(2, 1)},
                                           TCellCase{"floor_above_left_of_the_map", {100, 100, 6}, std::nullopt},
                                           TCellCase{"floor_below", {99, 99, 8}, std::make_pair(0, 0)},
                                           TCellCase{"five_floors_below", {95, 96, 12}, std::make_pair(0, 1)},
                                           TCellCase{"last_cell_two_floors_up", {111, 109, 5}, std::make_pair(9, 7)}),
                         marok::test::TCaseNameMember());

struct TLightCase
{
    std::string name;
    quint8 brightness;
    qint32 lightFloor;
    qint32 dx;  // cell relative to the cell of the light's field
    qint32 dy;
    int expectedRed;
};

class LightMapLightSource : public ::testing::TestWithParam<TLightCase>
{
};

// The expected values follow min(1, (brightness - distance) / 5) of full light. Brightness 5 gives
// 4/5 * 255 = 204 one cell away and 51 at four cells. Brightness 7 is still full at two cells,
// since (7 - 2) / 5 = 1, and brightness 1 reaches only 51 in its own cell. The table measures
// distance along rows and columns only.
TEST_P(LightMapLightSource, fadesFromFullStrengthToTheRadius)
{
    const TLightCase& c = GetParam();
    TLightMap map = makeDarkMap();
    // The field (5, 5) of the light's floor; each floor up is drawn one cell up and left.
    const qint32 floorShift = c.lightFloor - ORIGIN.z;
    // The shift undoes the projection so that the light lands in cell (5, 5) from any floor. On
    // floor 6 the shift is -1, so the light stands on field (6, 6), which is drawn one cell up and
    // left.
    map.addLightSource(lightAt(5 - floorShift, 5 - floorShift, c.lightFloor, c.brightness), everywhere);
    const QColor lit = map.colorAt(cell(5 + c.dx, 5 + c.dy));
    // The light is white over black, so all three channels must fade alike.
    EXPECT_EQ(lit.red(), c.expectedRed);
    EXPECT_EQ(lit.green(), c.expectedRed);
    EXPECT_EQ(lit.blue(), c.expectedRed);
}

INSTANTIATE_TEST_SUITE_P(Table, LightMapLightSource,
                         ::testing::Values(TLightCase{"five_lights_its_own_cell_fully", 5, 7, 0, 0, 255},
                                           TLightCase{"five_one_cell_east", 5, 7, 1, 0, 204},
                                           TLightCase{"five_two_cells_west", 5, 7, -2, 0, 153},
                                           TLightCase{"five_reaches_four_cells_east", 5, 7, 4, 0, 51},
                                           TLightCase{"five_reaches_four_cells_north", 5, 7, 0, -4, 51},
                                           TLightCase{"five_reaches_four_cells_south", 5, 7, 0, 4, 51},
                                           TLightCase{"five_not_five_cells_west", 5, 7, -5, 0, 0},
                                           TLightCase{"five_not_five_cells_south", 5, 7, 0, 5, 0},
                                           TLightCase{"one_gives_a_fifth_at_its_centre", 1, 7, 0, 0, 51},
                                           TLightCase{"one_not_its_neighbour", 1, 7, 1, 0, 0},
                                           TLightCase{"seven_is_full_two_cells_away", 7, 7, 2, 0, 255},
                                           TLightCase{"floor_above_lights_the_cell_it_is_drawn_in", 5, 6, 0, 0, 255},
                                           TLightCase{"floor_above_one_cell_east", 5, 6, 1, 0, 204},
                                           TLightCase{"two_floors_below_lights_the_cell_it_is_drawn_in", 5, 9, 0, 0,
                                                      255},
                                           TLightCase{"zero_gives_nothing", 0, 7, 0, 0, 0}),
                         marok::test::TCaseNameMember());

// Light and cell are joined by the larger value per channel, not by a sum. (10, 200, 30) under
// (100, 100, 100) becomes (100, 200, 100), where a sum would give 110 in red.
TEST(LightMapLightSource, keepsTheBrighterChannelOfCellAndLight)
{
    TLightMap map = makeDarkMap();
    map.setColorAt(cell(5, 5), QColor(10, 200, 30));
    map.addLightSource(lightAt(5, 5, ORIGIN.z, 5, QColor(100, 100, 100)), everywhere);
    EXPECT_EQ(map.colorAt(cell(5, 5)), QColor(100, 200, 100));
}

// One light lies 40 columns left of the map and one far below its last row. A cell range that is
// not cut to the map would write out of bounds or wrap into another row.
TEST(LightMapLightSource, farOutsideTheMapLightsNothing)
{
    TLightMap map = makeDarkMap();
    map.addLightSource(lightAt(-40, 3, ORIGIN.z, 7), everywhere);
    map.addLightSource(lightAt(3, 60, ORIGIN.z, 7), everywhere);
    for (qint32 row = 0; row < map.getHeight(); ++row)
        for (qint32 column = 0; column < map.getWidth(); ++column)
            EXPECT_EQ(map.colorAt(cell(column, row)), QColor(Qt::black)) << column << "," << row;
}

struct THoleCase
{
    std::string name;
    qint32 lightFloor;
};

class LightMapLightOverHole : public ::testing::TestWithParam<THoleCase>
{
};

// The hole weakens the light only where it falls on the field without ground, and neighbours keep
// their normal share. The three floors check that the question is asked for the field drawn in the
// cell, not for the cell's own coordinate.
TEST_P(LightMapLightOverHole, shinesWithTheSeparatorLevelOfItsStrength)
{
    const qint32 floor = GetParam().lightFloor;
    const qint32 floorShift = floor - ORIGIN.z;
    // The light stands on the field drawn in cell (5, 5); only that field is a hole.
    const TWorldMapCoordinate lightField(ORIGIN.x + 5 - floorShift, ORIGIN.y + 5 - floorShift, floor);
    std::vector<TWorldMapCoordinate> asked;
    // Records each question, so that the floors asked about can be checked once the light has been
    // added.
    const auto hasGround = [&](const TWorldMapCoordinate& field) {
        asked.push_back(field);
        return field != lightField;
    };
    TLightMap map = makeDarkMap();
    map.addLightSource({TWorldMapSubfieldCoordinate(32 * lightField.x, 32 * lightField.y, floor), 5, Qt::white},
                       hasGround);
    // Separator level 0.6 of full light over the hole, full light beside it.
    EXPECT_EQ(map.colorAt(cell(5, 5)), QColor(153, 153, 153));
    // One cell from the centre, brightness 5 leaves 4/5 of 255 = 204; the separator factor would
    // have made it 122.
    EXPECT_EQ(map.colorAt(cell(6, 5)), QColor(204, 204, 204));
    // Only fields of the light's floor are asked.
    for (const TWorldMapCoordinate& field : asked)
        EXPECT_EQ(field.z, floor);
}

INSTANTIATE_TEST_SUITE_P(Table, LightMapLightOverHole,
                         ::testing::Values(THoleCase{"player_floor", 7}, THoleCase{"floor_above", 6},
                                           THoleCase{"floor_below", 8}),
                         marok::test::TCaseNameMember());

TEST(LightMap, dimBySeparatorLevelScalesEveryChannelOfEveryCell)
{
    // The values are chosen so that 0.6 times each channel is a whole number, such as 85 to 51,
    // which keeps rounding out of the comparison.
    struct TCase
    {
        QColor before;
        QColor after;  // times 0.6
    };
    const std::vector<TCase> cases = {{QColor(255, 255, 255), QColor(153, 153, 153)},
                                      {QColor(85, 170, 0), QColor(51, 102, 0)},
                                      {QColor(0, 0, 0), QColor(0, 0, 0)},
                                      {QColor(5, 250, 125), QColor(3, 150, 75)}};
    // Two rows with the same colours show that dimming goes past the first row.
    TLightMap map = makeMap(qint32(cases.size()), 2);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        map.setColorAt(cell(qint32(i), 0), cases[i].before);
        map.setColorAt(cell(qint32(i), 1), cases[i].before);
    }
    map.dimBySeparatorLevel();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(map.colorAt(cell(qint32(i), 0)), cases[i].after) << i;
        EXPECT_EQ(map.colorAt(cell(qint32(i), 1)), cases[i].after) << i;
    }
}

// Attenuation 1 means no clouds whatever the clock says, hence the clock that is not 0. Indoors
// and outdoors must then give the unchanged base colour.
TEST(LightMapClouds, attenuationOneComputesNoGridAndAttenuatesNothing)
{
    TLightMap map = makeMap(10, 8, 1.0f, 0.6f, 1.0f, true, ORIGIN, 5000000);
    EXPECT_FALSE(map.hasClouds());
    EXPECT_EQ(map.getIndoorAttenuation(), 1.0f);
    const TWorldMapCoordinate field = cell(3, 3);
    EXPECT_EQ(map.cloudAttenuationAt(field, true), 1.0f);
    EXPECT_EQ(map.cloudAttenuationAt(field, false), 1.0f);
    for (const bool outdoor : {true, false}) {
        map.resetToAmbient(field, TLightMap::SURFACE_KEY, outdoor);
        EXPECT_EQ(map.colorAt(field), map.ambientBaseColor(true));
    }
}

TEST(LightMapClouds, indoorFieldsGetTheSquareOfTheAttenuationOnTheSurfaceKeyOnly)
{
    TLightMap map = makeMap(10, 8, 1.0f, 0.6f, 0.5f, true, ORIGIN, 5000000);
    EXPECT_TRUE(map.hasClouds());
    EXPECT_FLOAT_EQ(map.getIndoorAttenuation(), 0.25f);
    const TWorldMapCoordinate field = cell(3, 3);
    EXPECT_FLOAT_EQ(map.cloudAttenuationAt(field, false), 0.25f);
    // The surface colour (123, 143, 197) a quarter as bright.
    map.resetToAmbient(field, TLightMap::SURFACE_KEY, false);
    // Compared as 8-bit values, because == on QColor looks at the 16-bit channels. 123 / 4 = 30.75
    // shows as 31, 143 / 4 = 35.75 as 36 and 197 / 4 = 49.25 as 49.
    EXPECT_EQ(map.colorAt(field).rgb(), QColor(31, 36, 49).rgb());
    map.resetToAmbient(field, TLightMap::UNDERGROUND_KEY, false);
    // The underground key takes its base colour without any attenuation, even on a map that has
    // clouds and for an indoor field.
    EXPECT_EQ(map.colorAt(field), map.ambientBaseColor(false));
    // Outdoors the cloud of the field's ground-floor column decides.
    const float cloud = map.cloudFactorAt(field);
    EXPECT_EQ(map.cloudAttenuationAt(field, true), cloud);
    map.resetToAmbient(field, TLightMap::SURFACE_KEY, true);
    // Blue is the brightest channel, so it shows the factor most finely. The tolerance is one step
    // of an 8-bit channel.
    EXPECT_NEAR(map.colorAt(field).blueF(), 197.0 / 255.0 * cloud, 1.0 / 255.0);
}

TEST(LightMapClouds, cloudValueStaysBetweenTheAttenuationAndOne)
{
    for (const float attenuation : {0.0f, 0.3f, 0.75f, 0.99f}) {
        const TLightMap map = makeMap(2, 2, 1.0f, 0.6f, attenuation);
        // Both start outside the possible range, so the first sample replaces them.
        float lowest = 2.0f;
        float highest = -1.0f;
        // The times run from the start of the cloud period to its last millisecond, so the bounds
        // are checked close to the wrap as well.
        for (qint64 time : {qint64(0), qint64(7751), qint64(1000000), qint64(TLightMap::CLOUD_TIME_PERIOD - 1)}) {
            for (double x = -60.0; x < 60.0; x += 0.9) {
                for (double y = -60.0; y < 60.0; y += 1.3) {
                    const float value = map.cloudValue(x, y, time);
                    lowest = std::min(lowest, value);
                    highest = std::max(highest, value);
                }
            }
        }
        // The deepest shadow and the open sky are both reached, never passed.
        EXPECT_NEAR(lowest, attenuation, 1e-6) << attenuation;
        EXPECT_NEAR(highest, 1.0f, 1e-6) << attenuation;
    }
}

TEST(LightMapClouds, gridRepeatsWithTheCloudPeriodAndMovesWithTime)
{
    const TLightMap early = makeMap(10, 8, 1.0f, 0.6f, 0.5f, true, ORIGIN, 5000000);
    // Whole periods added to the clock must give the same factors exactly, not just nearly, so the
    // time has to be reduced to the period before it enters any rounding.
    const TLightMap repeated = makeMap(10, 8, 1.0f, 0.6f, 0.5f, true, ORIGIN,
                                       5000000 + 3 * TLightMap::CLOUD_TIME_PERIOD);
    const TLightMap later = makeMap(10, 8, 1.0f, 0.6f, 0.5f, true, ORIGIN, 5000000 + 20000);
    bool moved = false;
    for (qint32 row = 0; row < 8; ++row) {
        for (qint32 column = 0; column < 10; ++column) {
            const TWorldMapCoordinate field = cell(column, row);
            EXPECT_EQ(early.cloudFactorAt(field), repeated.cloudFactorAt(field));
            // One differing field is enough, since single fields may have the same factor at both
            // times.
            moved = moved || early.cloudFactorAt(field) != later.cloudFactorAt(field);
        }
    }
    EXPECT_TRUE(moved);
    // Outside the grid (8 fields beyond the map) there is no value.
    EXPECT_EQ(early.cloudFactorAt(cell(-1, 0)), 0.0f);
    // Ten columns and eight beyond them are numbered 0 to 17, so 18 is the first one outside.
    EXPECT_EQ(early.cloudFactorAt(cell(18, 0)), 0.0f);
}

// The column is copied before the row, so the corner goes through both: cell (0, 0) first takes
// the colour of (1, 0), then that of (0, 1), which is already a copy of (1, 1). The third column
// and row must stay untouched.
TEST(LightMap, copiesTheSecondColumnOrRowOverTheFirst)
{
    TLightMap map = makeMap(3, 3);
    for (qint32 row = 0; row < 3; ++row)
        for (qint32 column = 0; column < 3; ++column)
            map.setColorAt(cell(column, row), QColor(10 * column, 10 * row, 1));
    map.copySecondColumnToFirst();
    for (qint32 row = 0; row < 3; ++row)
        EXPECT_EQ(map.colorAt(cell(0, row)), QColor(10, 10 * row, 1));
    map.copySecondRowToFirst();
    for (qint32 column = 0; column < 3; ++column)
        EXPECT_EQ(map.colorAt(cell(column, 0)), map.colorAt(cell(column, 1)));
    EXPECT_EQ(map.colorAt(cell(2, 2)), QColor(20, 20, 1));
}

TEST(LightMap, toImageHasOnePremultipliedPixelPerCell)
{
    TLightMap map = makeMap(10, 8);
    map.setColorAt(cell(3, 2), QColor(12, 34, 56));
    map.setColorAt(cell(9, 7), QColor(200, 100, 0));
    const QImage image = map.toImage();
    EXPECT_EQ(image.size(), QSize(10, 8));
    // The cells compared here are opaque, so premultiplied values equal the plain ones and pixel()
    // can be compared with rgba().
    EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(image.pixel(3, 2), QColor(12, 34, 56).rgba());
    EXPECT_EQ(image.pixel(9, 7), QColor(200, 100, 0).rgba());
    EXPECT_EQ(image.pixel(0, 0), map.ambientBaseColor(true).rgba());
}

// Written into a kept picture, the map says whether anything changed, writes in the picture's
// own memory while it keeps its size, and never changes a copy the picture shares.
TEST(LightMap, writeImageReportsChangesAndKeepsThePicturesMemory)
{
    TLightMap map = makeMap(10, 8);
    QImage kept;
    EXPECT_TRUE(map.writeImage(kept)) << "a new size";
    EXPECT_EQ(kept, map.toImage());
    // constBits() does not detach the picture, whereas bits() would, and that could change the
    // very address being watched.
    const uchar* const memory = kept.constBits();
    EXPECT_FALSE(map.writeImage(kept)) << "the same colours";
    EXPECT_EQ(kept.constBits(), memory);

    // The copy shares the pixels, so the next write must detach first. The changed pixel then
    // differs between the two pictures, while the copy keeps the old one.
    const QImage shared = kept;
    map.setColorAt(cell(9, 7), QColor(200, 100, 0));
    EXPECT_TRUE(map.writeImage(kept));
    EXPECT_EQ(kept.pixel(9, 7), QColor(200, 100, 0).rgba());
    EXPECT_EQ(kept, map.toImage());
    EXPECT_NE(shared.pixel(9, 7), kept.pixel(9, 7)) << "the shared copy stays as it was";
    // After detaching, the picture owns its memory alone again, so the following write must not
    // move it.
    const uchar* const unshared = kept.constBits();
    map.setColorAt(cell(0, 0), QColor(1, 2, 3));
    EXPECT_TRUE(map.writeImage(kept));
    EXPECT_EQ(kept.constBits(), unshared);
    EXPECT_EQ(kept, map.toImage());

    // Another size forces new memory. The map itself is rebuilt smaller and black, so stale pixels
    // of the old picture would show.
    map.reset(ORIGIN, 6, 5, 0.0f, 0.3f, 1.0f, 1.0f, AMBIENT, false, 0);
    EXPECT_TRUE(map.writeImage(kept));
    EXPECT_EQ(kept.size(), QSize(6, 5));
    EXPECT_EQ(kept, map.toImage());
}

// A map rebuilt in place is the map the constructor makes from the same values, whatever the
// map held before: size, origin, surface, clouds on and off.
TEST(LightMap, resetMakesTheMapTheConstructorMakes)
{
    const TWorldMapCoordinate elsewhere(300, 40, 9);
    TLightMap map = makeMap(10, 8, 1.0f, 0.6f, 0.5f, true, ORIGIN, 5000000);
    // The light and the dimming leave colours in the cells that the rebuild must not let through.
    map.addLightSource(lightAt(4, 4, 7, 5, Qt::red), everywhere);
    map.dimBySeparatorLevel();

    // Goes from a surface map with clouds to a smaller underground one without, on another floor.
    // A cloud grid left behind would make hasClouds() answer true.
    map.reset(elsewhere, 6, 5, 0.0f, 0.3f, 1.0f, 1.0f, AMBIENT, false, 0);
    const TLightMap darkFresh = makeMap(6, 5, 0.0f, 0.3f, 1.0f, false, elsewhere);
    EXPECT_EQ(map.getOrigin(), darkFresh.getOrigin());
    EXPECT_EQ(map.toImage(), darkFresh.toImage());
    EXPECT_FALSE(map.hasClouds());
    EXPECT_EQ(map.getTint(), darkFresh.getTint());
    EXPECT_EQ(map.getSeparatorLevel(), 0.3f);

    // Now the other way: larger than either map before and with clouds again, so both the cells
    // and the cloud grid have to grow.
    map.reset(ORIGIN, 12, 9, 1.0f, 0.6f, 0.5f, 0.5f, AMBIENT, true, 7000000);
    const TLightMap cloudyFresh = makeMap(12, 9, 1.0f, 0.6f, 0.5f, true, ORIGIN, 7000000);
    EXPECT_EQ(map.toImage(), cloudyFresh.toImage());
    ASSERT_TRUE(map.hasClouds());
    // The ranges start one before the grid and end one past it: rows 0 to 16 and columns 0 to 19
    // have values, while -1, 17 and 20 must read as outside in both maps.
    for (qint32 row = -1; row <= 9 + 8; ++row)
        for (qint32 column = -1; column <= 12 + 8; ++column)
            EXPECT_EQ(map.cloudFactorAt(cell(column, row)), cloudyFresh.cloudFactorAt(cell(column, row)))
                << column << "," << row;
}

struct TInterpolationCase
{
    std::string name;
    qint32 x;  // sub-field units from the origin's corner
    qint32 y;
    float expected;
};

class LightMapInterpolatedLightness : public ::testing::TestWithParam<TInterpolationCase>
{
};

// A cell's value holds exactly at its top-left corner and is blended by the 32nds travelled from
// there. A quarter east is 100 * 0.75 + 200 * 0.25 = 125, and midway between four cells is (100 +
// 200 + 50 + 150) / 4 = 125.
TEST_P(LightMapInterpolatedLightness, blendsTheFourNearestCells)
{
    const TInterpolationCase& c = GetParam();
    TLightMap map = makeMap(10, 8);
    map.setColorAt(cell(0, 0), QColor(100, 100, 100));
    map.setColorAt(cell(1, 0), QColor(200, 200, 200));
    map.setColorAt(cell(0, 1), QColor(50, 50, 50));
    map.setColorAt(cell(1, 1), QColor(150, 150, 150));
    // The last column is lit for the case beyond the edge: halfway out, 200 * 0.5 plus nothing for
    // the missing neighbour gives 100.
    map.setColorAt(cell(9, 0), QColor(200, 200, 200));
    map.setColorAt(cell(9, 1), QColor(200, 200, 200));
    const TWorldMapSubfieldCoordinate at(32 * ORIGIN.x + c.x, 32 * ORIGIN.y + c.y, ORIGIN.z);
    EXPECT_FLOAT_EQ(map.interpolatedLightnessAt(at), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, LightMapInterpolatedLightness,
                         ::testing::Values(TInterpolationCase{"corner_of_a_cell", 0, 0, 100.0f},
                                           TInterpolationCase{"halfway_east", 16, 0, 150.0f},
                                           TInterpolationCase{"halfway_south", 0, 16, 75.0f},
                                           TInterpolationCase{"halfway_between_four", 16, 16, 125.0f},
                                           TInterpolationCase{"quarter_east", 8, 0, 125.0f},
                                           // Beyond the last column there is no light.
                                           TInterpolationCase{"halfway_off_the_map", 9 * 32 + 16, 0, 100.0f}),
                         marok::test::TCaseNameMember());

}  // namespace
