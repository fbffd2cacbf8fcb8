// Walking costs in chunks of 256 x 256 fields: addressing, whole chunks from images, removal,
// the cheapest field of a rectangle.
#include "minimap/waypointcostmap.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using marok::minimap::TWaypointCostMap;
using marok::worldmap::TWorldMapCoordinate;
using TOrigins = std::vector<TWorldMapCoordinate>;

namespace {

// A chunk image whose byte at (x, y) is (x + 3 y) mod 250.
QImage costImage(QImage::Format format = QImage::Format_Grayscale8)
{
    // Grayscale8 and Indexed8, the two formats used with this helper, both hold one byte per
    // pixel, so the bytes written below are the costs themselves.
    QImage image(256, 256, format);
    for (int y = 0; y < 256; ++y) {
        // QImage pads its scan lines to a multiple of four bytes. 256 needs no padding, so byte
        // (x, y) also lies at x + 256 * y from constBits(), which the whole-chunk test relies on.
        uchar* pLine = image.scanLine(y);
        // The remainder stays within 0 to 249, so no byte of the image can be mistaken for 254,
        // the cost read from an unknown field.
        for (int x = 0; x < 256; ++x)
            pLine[x] = uchar((x + 3 * y) % 250);
    }
    return image;
}

}  // namespace

TEST(WaypointCostMap, FieldsAddressTheirChunkByte)
{
    // An origin is x and y rounded down to a multiple of 256, with the floor kept. This holds
    // below zero too: -1 belongs to -256, where a plain integer division would round it to 0.
    const struct
    {
        std::string name;
        TWorldMapCoordinate field;
        TWorldMapCoordinate origin;
    } cases[] = {
        {"inside the first chunk", {44, 5, 7}, {0, 0, 7}},
        {"the second chunk east", {300, 5, 7}, {256, 0, 7}},
        {"the last field of a chunk", {511, 767, 3}, {256, 512, 3}},
        {"west and north of the origin", {-1, -1, 7}, {-256, -256, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TWaypointCostMap costs;
        EXPECT_EQ(costs.getWaypointCost(c.field), 254) << "before any chunk";
        costs.setWaypointCost(c.field, 17);
        EXPECT_EQ(costs.getWaypointCost(c.field), 17);
        EXPECT_EQ(costs.getChunkOrigins(), TOrigins{c.origin});
        EXPECT_EQ(TWaypointCostMap::chunkOrigin(c.field), c.origin);
        EXPECT_EQ(costs.getWaypointCost({c.field.x, c.field.y, c.field.z + 1}), 254) << "another floor";
        // The two corners of the chunk. In the last two cases the field that was set is itself the
        // last one, as in (256 + 255, 512 + 255) = (511, 767); it holds 17 and must be left out of
        // the check.
        const TWorldMapCoordinate lastOfChunk(c.origin.x + 255, c.origin.y + 255, c.origin.z);
        for (const TWorldMapCoordinate& other : {c.origin, lastOfChunk})
            if (other != c.field) {
                EXPECT_EQ(costs.getWaypointCost(other), 254) << "the rest of the new chunk is unknown";
            }
    }
}

TEST(WaypointCostMap, AWholeChunkFromAnImage)
{
    TWaypointCostMap costs;
    // Creates the chunk beforehand, so the image has to overwrite a loaded chunk instead of adding
    // a second one with the same origin.
    costs.setWaypointCost({256, 0, 7}, 9);
    const QImage image = costImage();
    ASSERT_TRUE(costs.setChunkFromImage({256, 0, 7}, image));

    // Field (300, 5, 7) is byte 44 + 256 x 5 of the chunk at (256, 0, 7).
    EXPECT_EQ(costs.getWaypointCost({300, 5, 7}), image.constBits()[44 + 256 * 5]);
    EXPECT_EQ(costs.getWaypointCost({256, 0, 7}), 0) << "the image replaces what was set";
    // The last byte of the image: 255 + 765 = 1020, and 1020 mod 250 is 20.
    EXPECT_EQ(costs.getWaypointCost({511, 255, 7}), (255 + 3 * 255) % 250);
    EXPECT_EQ(costs.getChunkOrigins(), TOrigins{TWorldMapCoordinate(256, 0, 7)});

    // With Indexed8 the raw index is taken as the cost; the image has no colour table. Field (10,
    // 2) gives 10 + 3 * 2 = 16.
    ASSERT_TRUE(costs.setChunkFromImage({0, 0, 6}, costImage(QImage::Format_Indexed8)));
    EXPECT_EQ(costs.getWaypointCost({10, 2, 6}), 16);
}

TEST(WaypointCostMap, ImagesOfAnotherShapeAreRefused)
{
    // The ARGB32 image has the right width and height, so checking the dimensions is not enough to
    // refuse it.
    const struct
    {
        std::string name;
        QImage image;
    } cases[] = {
        {"too small", QImage(128, 256, QImage::Format_Grayscale8)},
        {"too large", QImage(256, 512, QImage::Format_Grayscale8)},
        {"four bytes per pixel", QImage(256, 256, QImage::Format_ARGB32)},
        {"no image", QImage()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TWaypointCostMap costs;
        costs.setWaypointCost({10, 10, 7}, 3);
        // Chunk (0, 0, 7) is loaded and (256, 0, 7) is not: a refused image must neither change
        // the first nor create the second.
        EXPECT_FALSE(costs.setChunkFromImage({0, 0, 7}, c.image));
        EXPECT_FALSE(costs.setChunkFromImage({256, 0, 7}, c.image));
        EXPECT_EQ(costs.getWaypointCost({10, 10, 7}), 3);
        EXPECT_EQ(costs.getChunkOrigins(), TOrigins{TWorldMapCoordinate(0, 0, 7)});
    }
}

TEST(WaypointCostMap, RemovingChunksKeepsTheOthersInOrder)
{
    TWaypointCostMap costs;
    // The order of insertion, which getChunkOrigins() is expected to report.
    const TOrigins origins = {{0, 0, 7}, {256, 0, 7}, {0, 256, 7}, {0, 0, 8}};
    for (const TWorldMapCoordinate& origin : origins)
        costs.setWaypointCost(origin, 5);

    costs.removeChunks({{512, 512, 7}, {0, 0, 9}});
    EXPECT_EQ(costs.getChunkOrigins(), origins) << "unknown origins change nothing";

    // Takes out the second and the last chunk, so (0, 256, 7) moves up in the list and must still
    // be found by its origin.
    costs.removeChunks({{256, 0, 7}, {0, 0, 8}});
    // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
    // commas inside the braces.
    EXPECT_EQ(costs.getChunkOrigins(), (TOrigins{{0, 0, 7}, {0, 256, 7}}));
    EXPECT_EQ(costs.getWaypointCost({256, 0, 7}), 254);
    EXPECT_EQ(costs.getWaypointCost({0, 256, 7}), 5);
}

TEST(WaypointCostMap, TheCheapestCostOfARectangleIsThatOfItsCheapestField)
{
    // Three chunks on floor 7 (the one at (256, 256) is missing) and one on floor 6; a few
    // fields cheaper than the rest, some of them just outside the rectangles asked about.
    TWaypointCostMap map;
    for (const TWorldMapCoordinate& origin : {TWorldMapCoordinate(0, 0, 7), TWorldMapCoordinate(256, 0, 7),
                                              TWorldMapCoordinate(0, 256, 7), TWorldMapCoordinate(0, 0, 6)})
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                map.setWaypointCost({origin.x + x, origin.y + y, origin.z}, 200);
    map.setWaypointCost({250, 100, 7}, 120);
    map.setWaypointCost({260, 100, 7}, 90);
    map.setWaypointCost({100, 300, 7}, 60);
    map.setWaypointCost({100, 100, 6}, 10);

    // The rectangles are half-open. From x = 200 a width of 60 ends at 259, so the 120 at x = 250
    // counts and the 90 at x = 260 does not; a width of 100 takes in both and gives 90.
    const struct
    {
        std::string name;
        TWorldMapCoordinate first;
        int width;
        int height;
    } cases[] = {
        {"inside one chunk", {10, 10, 7}, 50, 50},
        {"up to the field before a cheaper one", {200, 100, 7}, 60, 1},
        {"across two chunks", {200, 90, 7}, 100, 20},
        {"over a missing chunk", {240, 240, 7}, 30, 30},
        {"one field", {100, 300, 7}, 1, 1},
        {"another floor", {0, 0, 6}, 221, 221},
        {"nothing loaded", {5000, 5000, 7}, 221, 221},
        {"empty", {10, 10, 7}, 0, 5},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // The starting value is also the answer for the empty rectangle, whose loops below never
        // run.
        int expected = TWaypointCostMap::NOT_WALKABLE;
        // A plain scan field by field serves as the reference. The missing chunk adds 254 per
        // field, so the loaded fields around it decide with 200.
        for (int y = testCase.first.y; y < testCase.first.y + testCase.height; ++y)
            for (int x = testCase.first.x; x < testCase.first.x + testCase.width; ++x)
                expected = std::min(expected, int(map.getWaypointCost({x, y, testCase.first.z})));
        EXPECT_EQ(map.getCheapestWaypointCost(testCase.first, testCase.width, testCase.height), expected);
    }
}
