// Minimap tiles: colour codes, waypoint costs, the write rule, the merge, the mask, copies and
// the files' PNG format.
#include "minimap/minimaptile.h"
#include "minimap/minimaptilefilenames.h"
#include "shared/files/filesystemhelper.h"
#include "shared/product/marokfilesystemhelper.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

using marok::minimap::TMinimapTile;
using marok::worldmap::TWorldMapCoordinate;

namespace {

// A multiple of 256 on both axes (127 * 256 and 124 * 256), so field(x, y) below is pixel (x, y)
// of this tile for values from 0 to 255.
const TWorldMapCoordinate ORIGIN(32512, 31744, 7);

// The offsets are not checked. The tests use this to name fields just outside the tile, such as
// field(-1, 0) and field(256, 0).
TWorldMapCoordinate field(int x, int y)
{
    return TWorldMapCoordinate(ORIGIN.x + x, ORIGIN.y + y, ORIGIN.z);
}

// An indexed image of the given size with every index `value`.
QImage indexedImage(int width, int height, quint8 value)
{
    // In an 8-bit indexed image, fill(uint) writes the number as an index and not as a colour.
    // Cost images made here carry the colour palette as well, which does not matter because a tile
    // reads a cost from the index.
    QImage image(width, height, QImage::Format_Indexed8);
    image.setColorTable(TMinimapTile::colorCodePalette());
    image.fill(uint(value));
    return image;
}

}  // namespace

TEST(MinimapTile, ANewTileKnowsNothing)
{
    TMinimapTile tile(ORIGIN);
    EXPECT_EQ(tile.getCoordinate(), ORIGIN);
    EXPECT_FALSE(tile.isModified());
    EXPECT_FALSE(tile.isLoaded());
    // The four corners and one field inside, so that an image of the wrong size or a partly filled
    // one would show.
    for (const TWorldMapCoordinate& probe :
         {field(0, 0), field(255, 0), field(0, 255), field(255, 255), field(17, 99)}) {
        EXPECT_EQ(tile.getColor(probe), QColor(0, 0, 0, 255));
        // 254 is the cost of a field not seen yet. It is kept apart from 0, which a written speed
        // can give, and from 255, which marks a blocked field.
        EXPECT_EQ(tile.getWaypointCost(probe), 254);
    }
    EXPECT_EQ(tile.getColorImage().size(), QSize(256, 256));
    EXPECT_EQ(tile.getColorImage().format(), QImage::Format_Indexed8);
    EXPECT_EQ(tile.getWaypointCostImage().size(), QSize(256, 256));
}

TEST(MinimapTile, ConstructorsSetTheFlags)
{
    // A default tile has no images at all, unlike a new tile with an origin, whose images are full
    // size and hold the unknown values.
    const TMinimapTile defaulted;
    EXPECT_EQ(defaulted.getCoordinate(), TWorldMapCoordinate(0, 0, 0));
    EXPECT_TRUE(defaulted.getColorImage().isNull());
    EXPECT_TRUE(defaulted.getWaypointCostImage().isNull());
    EXPECT_FALSE(defaulted.isLoaded());
    EXPECT_FALSE(defaulted.isModified());

    // Tiles built from two images count as loaded and not as modified, since they hold just what
    // the images gave them.
    const TMinimapTile fromDisk(ORIGIN, indexedImage(256, 256, 9), indexedImage(256, 256, 30));
    EXPECT_TRUE(fromDisk.isLoaded());
    EXPECT_FALSE(fromDisk.isModified());
    // Code 9 is 0 * 36 + 1 * 6 + 3, so the levels are 0, 1 and 3. Times 51 they give (0, 51, 153).
    EXPECT_EQ(fromDisk.getColor(field(3, 3)), QColor(0, 51, 153));
    EXPECT_EQ(fromDisk.getWaypointCost(field(3, 3)), 30);
}

TEST(MinimapTile, WaypointCosts)
{
    // A speed is stored as min(speed, 250), and a blocked field as 255 whatever its speed. So no
    // written speed can be mistaken for the unknown 254: speed 253 becomes 250, while 250 stays as
    // it is.
    const struct
    {
        std::string name;
        quint8 speed;
        bool blocked;
        quint8 stored;
    } cases[] = {
        {"blocked wins over the speed", 100, true, 255},
        {"a speed above the cap is capped", 253, false, 250},
        {"the cap itself", 250, false, 250},
        {"a plain speed", 100, false, 100},
        {"zero", 0, false, 0},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        TMinimapTile tile(ORIGIN);
        tile.setWaypointCost(field(10, 20), testCase.speed, testCase.blocked);
        EXPECT_EQ(tile.getWaypointCost(field(10, 20)), testCase.stored);
        // The neighbour still reads as unknown, which shows that one pixel was written and not a
        // row or block.
        EXPECT_EQ(tile.getWaypointCost(field(11, 20)), 254);
    }
}

TEST(MinimapTile, ColorCodes)
{
    // A code is 36 * r + 6 * g + b, where each channel is divided by 51 and rounded down. (102,
    // 153, 0) gives 2, 3, 0 and so 72 + 18 = 90; white gives 5, 5, 5 and so 215. For (50, 50, 50)
    // each level is 0. The components of an invalid QColor are 0 too, so it is stored as black.
    const struct
    {
        std::string name;
        QColor written;
        int code;
        QColor readBack;
    } cases[] = {
        {"a cube colour", QColor(102, 153, 0), 90, QColor(102, 153, 0, 255)},
        {"a dark grey rounds down to black", QColor(50, 50, 50), 0, QColor(0, 0, 0, 255)},
        {"white", QColor(255, 255, 255), 215, QColor(255, 255, 255, 255)},
        {"an invalid colour", QColor(), 0, QColor(0, 0, 0, 255)},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(TMinimapTile::colorCodeFromColor(testCase.written), testCase.code);
        TMinimapTile tile(ORIGIN);
        tile.setColor(field(1, 2), testCase.written);
        EXPECT_EQ(tile.getColorImage().pixelIndex(1, 2), testCase.code);
        // What comes back is the palette colour of the code, so a colour off the 51 steps does not
        // return as it was written.
        EXPECT_EQ(tile.getColor(field(1, 2)), testCase.readBack);
    }
}

TEST(MinimapTile, RawCodesAreKeptModulo256)
{
    // Codes are reduced to a byte: 300 - 256 = 44, 256 becomes 0 and -1 becomes 255. There is no
    // clamping and no rejection.
    const struct
    {
        std::string name;
        int code;
        int stored;
    } cases[] = {{"300", 300, 44}, {"255", 255, 255}, {"256", 256, 0}, {"-1", -1, 255}};
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        TMinimapTile tile(ORIGIN);
        tile.setColorCode(field(4, 4), testCase.code);
        EXPECT_EQ(tile.getColorImage().pixelIndex(4, 4), testCase.stored);
    }
    TMinimapTile tile(ORIGIN);
    // 230 is a valid index but lies beyond the last cube colour at 215, and there the palette is
    // black.
    tile.setColorCode(field(4, 4), 230);
    EXPECT_EQ(tile.getColor(field(4, 4)), QColor(0, 0, 0, 255));
}

// The flag depends on the stored value and not on the argument: (10, 10, 10) turns into code 0 and
// code 256 wraps to 0, and both pixels hold 0 already.
TEST(MinimapTile, OnlyAChangedPixelMarksTheTile)
{
    const struct
    {
        std::string name;
        // A plain function pointer is enough, as the lambdas in the table capture nothing.
        void (*write)(TMinimapTile&);
        bool modified;
    } cases[] = {
        {"colour 0 again", [](TMinimapTile& tile) { tile.setColor(field(5, 5), QColor(10, 10, 10)); }, false},
        {"code 0 again", [](TMinimapTile& tile) { tile.setColorCode(field(5, 5), 256); }, false},
        {"cost 254 again", [](TMinimapTile& tile) { tile.setWaypointCost(field(5, 5), 254, false); }, true},
        {"colour unchanged, speed 254 capped to 250",
         [](TMinimapTile& tile) { tile.setColorAndWaypointCost(field(5, 5), QColor(0, 0, 0), 254, false); }, true},
        {"a new colour", [](TMinimapTile& tile) { tile.setColor(field(5, 5), QColor(255, 0, 0)); }, true},
        {"a new cost", [](TMinimapTile& tile) { tile.setWaypointCost(field(5, 5), 100, false); }, true},
    };
    // A cost of 254 written as a speed is capped to 250, so it differs from the unknown 254.
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Each case gets a new tile, because a flag set by an earlier write would hide the result
        // of the next one.
        TMinimapTile tile(ORIGIN);
        testCase.write(tile);
        EXPECT_EQ(tile.isModified(), testCase.modified);
    }
}

TEST(MinimapTile, WritingTheValueAPixelHoldsLeavesAFreshTileUnmodified)
{
    // Unlike the test above, this tile starts with known values everywhere: code 90, which is
    // (102, 153, 0), and cost 100.
    TMinimapTile tile(ORIGIN, indexedImage(256, 256, 90), indexedImage(256, 256, 100));
    tile.setColor(field(0, 0), QColor(102, 153, 0));
    tile.setWaypointCost(field(0, 0), 100, false);
    tile.setColorAndWaypointCost(field(9, 9), QColor(102, 153, 0), 100, false);
    EXPECT_FALSE(tile.isModified());
    // Blocked is stored as 255, which differs from the 100 held here, so this one write sets the
    // flag.
    tile.setWaypointCost(field(0, 0), 0, true);
    EXPECT_TRUE(tile.isModified());
}

TEST(MinimapTile, FieldsOutsideTheTileAreNeitherReadNorWritten)
{
    TMinimapTile tile(ORIGIN);
    // This copy shares the pixels with the tile. Any write to the tile would have to detach from
    // it, and the pointer comparison at the end would notice.
    const QImage colorsBefore = tile.getColorImage();
    // The first four lie one step beyond each edge. The last two are the limits of int: the lowest
    // value minus the origin no longer fits an int, so the range check must hold there too. That
    // value is spelled as a sum because 2147483648 by itself is not an int.
    const TWorldMapCoordinate outside[] = {field(256, 0),
                                           field(0, 256),
                                           field(-1, 0),
                                           field(0, -1),
                                           {-2147483647 - 1, -2147483647 - 1, 7},
                                           {2147483647, 2147483647, 7}};
    for (const TWorldMapCoordinate& probe : outside) {
        tile.setColorAndWaypointCost(probe, QColor(255, 255, 255), 10, false);
        tile.setColorCode(probe, 99);
        // Outside reads as unexplored does: black, and cost 254.
        EXPECT_EQ(tile.getColor(probe), QColor(0, 0, 0, 255));
        EXPECT_EQ(tile.getWaypointCost(probe), 254);
    }
    EXPECT_FALSE(tile.isModified());
    EXPECT_EQ(tile.getColorImage().constBits(), colorsBefore.constBits());

    // (0, 0, 0) is this tile's own origin, but with null images there is no pixel to write, so the
    // write has to be dropped and the read has to give the unknown cost.
    TMinimapTile defaulted;
    defaulted.setColorAndWaypointCost({0, 0, 0}, QColor(255, 255, 255), 10, false);
    EXPECT_FALSE(defaulted.isModified());
    EXPECT_EQ(defaulted.getWaypointCost({0, 0, 0}), 254);
}

TEST(MinimapTile, TheMergeFillsOnlyUnknownPixels)
{
    TMinimapTile live(ORIGIN);
    live.setColorCode(field(1, 1), 7);
    live.setWaypointCost(field(1, 1), 80, false);
    // 20 and 120 differ from the unknown values 0 and 254 and from the live values 7 and 80, so
    // the source of each merged pixel can be told.
    QImage diskColors = indexedImage(256, 256, 20);
    QImage diskCosts = indexedImage(256, 256, 120);
    const TMinimapTile disk(ORIGIN, diskColors, diskCosts);

    // A pixel counts as unknown when its code is 0 or its cost is 254. The live tile holds newer
    // knowledge, so what it has seen wins over the disk.
    live.fillUnknownFrom(disk);

    EXPECT_EQ(live.getColorImage().pixelIndex(1, 1), 7);
    EXPECT_EQ(live.getWaypointCost(field(1, 1)), 80);
    EXPECT_EQ(live.getColorImage().pixelIndex(2, 1), 20);
    EXPECT_EQ(live.getWaypointCost(field(255, 255)), 120);
    // The tile now differs from both sources and is marked for saving by the modified flag, while
    // the loaded flag records that the disk content is already in it.
    EXPECT_TRUE(live.isModified());
    EXPECT_TRUE(live.isLoaded());
    // The disk tile is only read.
    EXPECT_EQ(disk.getColorImage().pixelIndex(1, 1), 20);
}

TEST(MinimapTile, MergingAnEmptyDiskTileChangesNoPixelButMarksTheTile)
{
    TMinimapTile live(ORIGIN);
    live.setColorCode(field(3, 3), 12);
    TMinimapTile fresh(ORIGIN);
    const QImage before = fresh.getColorImage();
    fresh.fillUnknownFrom(TMinimapTile(ORIGIN));
    // The merge sets the flag even though no pixel changed. Unlike after a plain write, a modified
    // tile need not differ from the one on disk here.
    EXPECT_TRUE(fresh.isModified());
    EXPECT_TRUE(fresh.isLoaded());
    EXPECT_EQ(fresh.getColorImage(), before);
    // Nothing to take: the pixels stay shared with the copy taken before.
    EXPECT_EQ(fresh.getColorImage().constBits(), before.constBits());
}

TEST(MinimapTile, TheMergeReadsOnlyPixelsBothImagesHave)
{
    // filledUpTo is 0 when nothing can be taken from the disk images. Otherwise it enables the
    // check of the last pixel that both images have.
    const struct
    {
        std::string name;
        QImage colors;
        QImage costs;
        int filledUpTo;
    } cases[] = {
        {"a smaller disk image", indexedImage(10, 5, 33), indexedImage(10, 5, 44), 10},
        {"a disk image in another format",
         [] {
             // This image has the right size but four bytes per pixel. Its bytes are no colour
             // codes, so the merge must leave it alone.
             QImage image(256, 256, QImage::Format_ARGB32);
             image.fill(0xff112233);
             return image;
         }(),
         QImage(), 0},
        {"null disk images", QImage(), QImage(), 0},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        TMinimapTile live(ORIGIN);
        live.fillUnknownFrom(TMinimapTile(ORIGIN, testCase.colors, testCase.costs));
        if (testCase.filledUpTo > 0) {
            // (9, 4) is the last pixel of a 10 x 5 image. The neighbours checked next, (10, 4) and
            // (9, 5), are the first ones past its right and lower edge and must stay unknown.
            EXPECT_EQ(live.getColorImage().pixelIndex(9, 4), 33);
            EXPECT_EQ(live.getWaypointCost(field(9, 4)), 44);
        }
        EXPECT_EQ(live.getColorImage().pixelIndex(10, 4), 0);
        EXPECT_EQ(live.getColorImage().pixelIndex(9, 5), 0);
        EXPECT_EQ(live.getWaypointCost(field(9, 5)), 254);
        // Loaded is set even when nothing usable came from the disk: it says that the merge took
        // place, not that it brought pixels.
        EXPECT_TRUE(live.isLoaded());
    }
}

TEST(MinimapTile, TheUnexploredMaskIsBlackWhereTheCodeIsZero)
{
    TMinimapTile tile(ORIGIN);
    // Code 1 is the smallest known code, so one explored pixel sits among unexplored ones, and the
    // mask must be transparent there and opaque black beside it.
    tile.setColorCode(field(6, 9), 1);
    const QImage mask = tile.getUnexploredMask();
    EXPECT_EQ(mask.size(), QSize(256, 256));
    EXPECT_EQ(mask.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(mask.pixel(5, 9), qRgba(0, 0, 0, 255));
    EXPECT_EQ(mask.pixel(6, 9), qRgba(0, 0, 0, 0));
    // Kept as built: a later write does not change it.
    tile.setColorCode(field(5, 9), 1);
    EXPECT_EQ(tile.getUnexploredMask().pixel(5, 9), qRgba(0, 0, 0, 255));
    // The same pixel address shows that the mask is handed out again and not rebuilt with equal
    // content.
    EXPECT_EQ(tile.getUnexploredMask().constBits(), mask.constBits());
}

TEST(MinimapTile, CopiesSharePixelsUntilWritten)
{
    TMinimapTile tile(ORIGIN);
    tile.setColorCode(field(0, 0), 5);
    const TMinimapTile copy(tile);
    // constBits() does not detach, so equal addresses mean that the copy and the tile share one
    // buffer.
    EXPECT_EQ(copy.getColorImage().constBits(), tile.getColorImage().constBits());
    EXPECT_EQ(copy.getWaypointCostImage().constBits(), tile.getWaypointCostImage().constBits());
    // The flags travel with a copy: the tile was written before it was copied.
    EXPECT_TRUE(copy.isModified());

    // The write has to detach the tile from the shared buffer first. Otherwise the copy would
    // change along with it.
    tile.setColorCode(field(0, 0), 6);
    tile.setWaypointCost(field(0, 0), 1, false);
    EXPECT_EQ(copy.getColorImage().pixelIndex(0, 0), 5);
    EXPECT_EQ(copy.getWaypointCost(field(0, 0)), 254);
    EXPECT_EQ(tile.getColorImage().pixelIndex(0, 0), 6);

    TMinimapTile assigned;
    assigned = copy;
    EXPECT_EQ(assigned.getColorImage().constBits(), copy.getColorImage().constBits());
    EXPECT_EQ(assigned.getCoordinate(), ORIGIN);
}

// The paint path keeps a texture per cache key: an image handed out must never be changed by
// later writes, and the tile's image must come with a new key after a write that changed it.
TEST(MinimapTile, AWriteAfterAHandOutLeavesTheHandedOutImageAndGivesANewKey)
{
    // Both images are tested through a pointer to the getter, once with the returned image kept
    // alive and once with it released before the write.
    const struct
    {
        std::string name;
        QImage (TMinimapTile::*get)() const;
        bool keepHandedOut;
    } cases[] = {
        {"colour image still held", &TMinimapTile::getColorImage, true},
        {"colour image let go", &TMinimapTile::getColorImage, false},
        {"cost image still held", &TMinimapTile::getWaypointCostImage, true},
        {"cost image let go", &TMinimapTile::getWaypointCostImage, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TMinimapTile tile(ORIGIN);
        // Written before the hand-out, so that the tile writes in place by then.
        tile.setColorAndWaypointCost(field(0, 0), QColor(255, 0, 0), 10, false);
        QImage handedOut = (tile.*c.get)();
        // The key and the index are noted now, because in half of the cases the image is gone by
        // the time they are compared.
        const qint64 seenKey = handedOut.cacheKey();
        const int seenIndex = handedOut.pixelIndex(4, 4);
        // Once the image is let go, the tile may be the sole owner of its pixels and need not copy
        // them to write. The key must change even so, or a texture cached under the old key would
        // be drawn with outdated pixels.
        if (!c.keepHandedOut)
            handedOut = QImage();

        // Red and cost 10 differ from the black and the 254 that pixel (4, 4) holds, so this write
        // changes the colour and the cost image alike.
        tile.setColorAndWaypointCost(field(4, 4), QColor(255, 0, 0), 10, false);
        tile.setColorAndWaypointCost(field(5, 4), QColor(0, 0, 255), 20, false);
        const QImage afterWrites = (tile.*c.get)();
        EXPECT_NE(afterWrites.cacheKey(), seenKey);
        EXPECT_NE(afterWrites.pixelIndex(4, 4), seenIndex);
        if (c.keepHandedOut) {
            EXPECT_EQ(handedOut.pixelIndex(4, 4), seenIndex);
        }

        // Values the pixels already hold neither detach nor change the key.
        tile.setColorAndWaypointCost(field(4, 4), QColor(255, 0, 0), 10, false);
        // afterWrites is still held here, so a needless detach would show up as a new key.
        EXPECT_EQ((tile.*c.get)().cacheKey(), afterWrites.cacheKey());
    }
}

TEST(MinimapTile, PalettesAreBuiltOnceAndShared)
{
    const TMinimapTile first(ORIGIN);
    const TMinimapTile second({0, 0, 7});
    // The data pointers are compared, not the contents: QVector shares its data on copying, so
    // equal addresses prove that both tiles use the one palette.
    EXPECT_EQ(first.getColorImage().colorTable().constData(), TMinimapTile::colorCodePalette().constData());
    EXPECT_EQ(second.getWaypointCostImage().colorTable().constData(), TMinimapTile::waypointCostPalette().constData());
    const QVector<QRgb>& costs = TMinimapTile::waypointCostPalette();
    ASSERT_EQ(costs.size(), 256);
    // Costs from 0 to 250 are greys of the same value. Of the rest, 254 (unknown) is magenta and
    // 255 (blocked) is yellow, while 251 to 253, which setWaypointCost does not store, are red.
    EXPECT_EQ(costs[0], qRgb(0, 0, 0));
    EXPECT_EQ(costs[250], qRgb(250, 250, 250));
    for (int cost : {251, 252, 253})
        EXPECT_EQ(costs[cost], qRgb(255, 0, 0));
    EXPECT_EQ(costs[254], qRgb(255, 0, 255));
    EXPECT_EQ(costs[255], qRgb(255, 255, 0));
    const QVector<QRgb>& colors = TMinimapTile::colorCodePalette();
    ASSERT_EQ(colors.size(), 256);
    EXPECT_EQ(colors[90], qRgb(102, 153, 0));
    EXPECT_EQ(colors[215], qRgb(255, 255, 255));
    // The cube has 6 * 6 * 6 = 216 colours, with the codes 0 to 215. The entries after them are
    // black, so that any byte gives a defined colour.
    EXPECT_EQ(colors[216], qRgb(0, 0, 0));
    EXPECT_EQ(colors[255], qRgb(0, 0, 0));
}

TEST(MinimapTile, FileNamesOfAnOrigin)
{
    // Three different values, so that swapped coordinates would show in the name. They are written
    // as plain decimals without padding, and a 0 is written out.
    const TWorldMapCoordinate origin(0, 256, 15);
    EXPECT_EQ(marok::minimap::makeMinimapColorTileFileName(origin), QStringLiteral("Minimap_Color_0_256_15.png"));
    EXPECT_EQ(marok::minimap::makeMinimapWaypointCostTileFileName(origin),
              QStringLiteral("Minimap_WaypointCost_0_256_15.png"));
}

// ---------------------------------------------------------------------------------------------
// The files' format, read chunk by chunk without Qt's PNG reader.

namespace {

// The -1 defaults are not valid in a PNG, so a file whose header was not found fails the
// comparisons instead of passing by chance.
struct TPngHeader
{
    quint32 width = 0;
    quint32 height = 0;
    int bitDepth = -1;
    int colorType = -1;
    QVector<QRgb> palette;
};

// Each byte goes through quint8 first, because char may be signed and a byte from 0x80 up would
// otherwise spread its sign over the higher bits. The bytes 00 00 01 00 give 256. The caller has
// to make sure that four bytes are there.
quint32 bigEndian32(const QByteArray& bytes, int at)
{
    return (quint32(quint8(bytes[at])) << 24) | (quint32(quint8(bytes[at + 1])) << 16)
        | (quint32(quint8(bytes[at + 2])) << 8) | quint32(quint8(bytes[at + 3]));
}

// Steps from chunk to chunk, keeps what it needs from IHDR and PLTE and passes over the others. On
// a wrong signature or a cut-off chunk it returns what it has gathered so far, and the caller's
// comparisons then fail.
TPngHeader readPngHeader(const QByteArray& bytes)
{
    TPngHeader header;
    static const QByteArray SIGNATURE("\x89PNG\r\n\x1a\n", 8);
    if (!bytes.startsWith(SIGNATURE))
        return header;
    int at = SIGNATURE.size();
    // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte checksum. The loop needs at
    // least the first 8 bytes to read on.
    while (at + 8 <= bytes.size()) {
        const quint32 length = bigEndian32(bytes, at);
        const QByteArray type = bytes.mid(at + 4, 4);
        const int data = at + 8;
        // The sum is done in 64 bits because a length can go up to 2^32 - 1 and would overflow an
        // int. Once this check has passed, the conversions of the length to int further down fit
        // as well.
        if (qint64(data) + length + 4 > bytes.size())
            break;
        if (type == "IHDR") {
            // IHDR begins with the width and the height, 4 bytes each, so the bit depth is at
            // offset 8 and the colour type at offset 9.
            header.width = bigEndian32(bytes, data);
            header.height = bigEndian32(bytes, data + 4);
            header.bitDepth = quint8(bytes[data + 8]);
            header.colorType = quint8(bytes[data + 9]);
        } else if (type == "PLTE") {
            // PLTE holds three bytes per colour, so 768 bytes make 256 entries. The condition
            // stops before an incomplete last triple.
            for (quint32 entry = 0; entry + 3 <= length; entry += 3) {
                header.palette.append(qRgb(quint8(bytes[int(data + entry)]), quint8(bytes[int(data + entry + 1)]),
                                           quint8(bytes[int(data + entry + 2)])));
            }
        }
        // The extra 4 skip the checksum, which is not verified. At least 12 bytes are passed per
        // chunk, so the loop also ends with chunks of length 0.
        at = data + int(length) + 4;
    }
    return header;
}

}  // namespace

TEST(MinimapTile, FilesArePalettePngsOfTheTilesPalettes)
{
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    ASSERT_TRUE(QDir().mkpath(temporary.filePath(QStringLiteral("install"))));
    marok::shared::TMarokFileSystemHelper helper(QDir(temporary.filePath(QStringLiteral("install"))),
                                                 std::make_shared<::shared::TFileSystemHelper>());
    // The test does not create this directory, so the files opened below show that saving makes
    // the missing path.
    helper.setUserDataDirectory(QDir(temporary.filePath(QStringLiteral("userdata"))));

    TMinimapTile tile(ORIGIN);
    tile.setColor(field(1, 1), QColor(102, 153, 0));
    // A blocked field is stored as 255 and its neighbours stay at 254, two values whose palette
    // colours are not greys, which the read at the end must still tell apart.
    tile.setWaypointCost(field(1, 1), 0, true);
    helper.saveMinimapColorTile(ORIGIN, tile.getColorImage());
    helper.saveMinimapWaypointCostTile(ORIGIN, tile.getWaypointCostImage());

    const struct
    {
        std::string name;
        QString path;
        QVector<QRgb> palette;
    } cases[] = {
        {"colour", helper.getMinimapColorTilePath(ORIGIN), TMinimapTile::colorCodePalette()},
        {"waypoint cost", helper.getMinimapWaypointCostTilePath(ORIGIN), TMinimapTile::waypointCostPalette()},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        QFile file(testCase.path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const TPngHeader header = readPngHeader(file.readAll());
        EXPECT_EQ(header.width, 256u);
        EXPECT_EQ(header.height, 256u);
        // Colour type 3 is PNG's palette format: the pixels in the file are indexes and not
        // colours.
        EXPECT_EQ(header.colorType, 3);
        EXPECT_EQ(header.bitDepth, 8);
        // All 256 entries are compared in order, though the images use only a few. A writer that
        // dropped unused or repeated colours would renumber the indexes.
        EXPECT_EQ(header.palette, testCase.palette);
    }

    const std::shared_ptr<QImage> pColors = helper.loadMinimapColorTile(ORIGIN);
    const std::shared_ptr<QImage> pCosts = helper.loadMinimapWaypointCostTile(ORIGIN);
    ASSERT_TRUE(pColors && pCosts);
    const TMinimapTile readBack(ORIGIN, *pColors, *pCosts);
    // The index is compared and not the colour, because the palette has black both at 0 and from
    // 216 on, so a colour alone does not tell the code.
    EXPECT_EQ(readBack.getColorImage().pixelIndex(1, 1), 90);
    EXPECT_EQ(readBack.getWaypointCost(field(1, 1)), 255);
    EXPECT_EQ(readBack.getWaypointCost(field(2, 1)), 254);
}
