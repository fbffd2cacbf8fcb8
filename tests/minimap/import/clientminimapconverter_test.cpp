/*
 * Runs the client minimap converter on files that a Python script writes, and checks the tiles and
 * markers that come out. The fixture gives the converter a tile storage, a marker storage and a
 * disk I/O object, and the tests look into the same three afterwards. Tiles are mostly read back
 * from disk, markers from their storage. Both inputs, automap folder and export file, carry the
 * same colour and cost pattern, so one helper checks either. Damaged entries sit beside intact
 * ones, to show what is left out and which warnings appear.
 */
#include "minimap/clientminimapconverter.h"
#include "minimap/minimapdiskioasync.h"
#include "minimap/minimapmarkerstorage.h"
#include "minimap/minimaptile.h"
#include "minimap/minimaptilestorage.h"
#include "shared/files/filesystemhelper.h"
#include "shared/product/marokfilesystemhelper.h"

#include "main/messagecapture.h"
#include "main/testsupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace marok::config {
namespace {

using marok::worldmap::TWorldMapCoordinate;

// Builds the older clients' files the way they are laid out: automap files with struct, export
// lines with zlib and base64. Colour byte of column c, row r: (c + 3 r) mod 256; cost: 255 on
// the diagonal, else (c + r) mod 200.
const char* const FIXTURE_SCRIPT = R"py(
import base64, json, os, struct, sys, zlib
out = sys.argv[1]
def color(c, r): return (c + 3 * r) % 256
def cost(c, r): return 255 if c == r else (c + r) % 200
column_major_colors = bytes(color(i // 256, i % 256) for i in range(65536))
column_major_costs = bytes(cost(i // 256, i % 256) for i in range(65536))
def marker(x, y, kind, text):
    data = text.encode('utf-8')
    return struct.pack('<IIIH', x, y, kind, len(data)) + data
folder = os.path.join(out, 'automap')
os.makedirs(folder)
with open(os.path.join(folder, '12312407.map'), 'wb') as f:
    f.write(column_major_colors + column_major_costs)
    f.write(struct.pack('<I', 3))
    f.write(marker(31500, 31750, 0x105, 'Depot \u00e4'))
    f.write(marker(31501, 31750, 2, 'first'))
    f.write(marker(31501, 31750, 3, 'second'))
with open(os.path.join(folder, 'abcde.map'), 'wb') as f:
    f.write(bytes([7]) * 65536 + bytes([20]) * 65536)
with open(os.path.join(folder, '12412407.map'), 'wb') as f:
    f.write(column_major_colors + column_major_costs)
    f.write(struct.pack('<I', 2))
    f.write(marker(31800, 31760, 1, 'kept'))
    f.write(struct.pack('<IIIH', 31801, 31760, 1, 40) + b'cut short')
with open(os.path.join(folder, 'short.map'), 'wb') as f:
    f.write(bytes(65536 + 100))
with open(os.path.join(folder, 'tiny.map'), 'wb') as f:
    f.write(bytes(100))
with open(os.path.join(folder, '12312420.map'), 'wb') as f:
    f.write(column_major_colors + column_major_costs)
def packed(data): return base64.b64encode(zlib.compress(data)).decode('ascii')
row_major_colors = bytes(color(i % 256, i // 256) for i in range(65536))
row_major_costs = bytes(cost(i % 256, i // 256) for i in range(65536))
lines = [
    json.dumps({'x': 512, 'y': 768, 'z': 6, 'colordata': packed(row_major_colors),
                'waypoints': packed(row_major_costs),
                'mapmarkers': [{'x': 600, 'y': 800, 'z': 6, 'type': 260, 'description': 'export'},
                               {'x': 601, 'y': 800, 'z': 6, 'type': 1}, 5]}),
    json.dumps({'x': 1024, 'y': 768, 'z': 6, 'colordata': packed(bytes(65535)),
                'waypoints': packed(row_major_costs),
                'mapmarkers': [{'x': 1100, 'y': 800, 'z': 6, 'type': 4, 'description': 'short colours'}]}),
    json.dumps({'x': 1280, 'y': 768, 'z': 6, 'colordata': base64.b64encode(b'not zlib').decode('ascii'),
                'waypoints': packed(row_major_costs), 'mapmarkers': []}),
    json.dumps({'x': 1536, 'y': 768, 'z': 6, 'colordata': packed(row_major_colors + b'x'),
                'waypoints': packed(row_major_costs), 'mapmarkers': []}),
    json.dumps({'x': '1792', 'y': 768, 'z': 6, 'colordata': packed(row_major_colors),
                'waypoints': packed(row_major_costs), 'mapmarkers': []}),
    'not json at all',
]
with open(os.path.join(out, 'export.txt'), 'w') as f:
    f.write('\n'.join(lines) + '\n')
)py";

// Each test gets its own directory, storages and converter. Members are destroyed in reverse
// order, so the temporary directory, declared first, goes last, after the objects that work with
// files in it.
class ClientMinimapConverterTest : public ::testing::Test
{
protected:
    // Python must write the fixture files before any conversion. A failed ASSERT here is fatal, so
    // the test body does not run on half a setup.
    void SetUp() override
    {
        ASSERT_TRUE(m_temporary.isValid());
        const marok::test::TProcessResult fixture = marok::test::runPython(QString::fromLatin1(FIXTURE_SCRIPT),
                                                                           {m_temporary.path()});
        ASSERT_EQ(fixture.exitCode, 0) << fixture.standardError.toStdString();
        // The imported tiles go below this subdirectory, apart from the fixture files that lie in
        // the root of the temporary directory.
        const QString userData = m_temporary.filePath(QStringLiteral("userdata"));
        ASSERT_TRUE(QDir().mkpath(userData));
        m_pHelper = std::make_shared<marok::shared::TMarokFileSystemHelper>(
            QDir(userData), std::make_shared<::shared::TFileSystemHelper>());
        m_pHelper->setUserDataDirectory(QDir(userData));
        m_pDiskIO = std::make_shared<marok::minimap::TMinimapDiskIOAsync>(m_pHelper);
        m_pDiskIO->start();
        m_pConverter = std::make_unique<TClientMinimapConverter>(m_pTileStorage, m_pMarkerStorage, m_pDiskIO);
    }

    // Goes to the disk I/O and not to the tile storage, so a tile found here was written as a file
    // and is not just held in memory.
    std::shared_ptr<marok::minimap::TMinimapTile> tileOnDisk(const TWorldMapCoordinate& origin)
    {
        return m_pDiskIO->loadTileFromDisk(origin);
    }
    std::shared_ptr<marok::minimap::TMinimapMarker> marker(int x, int y, int z) const
    {
        return m_pMarkerStorage->getMarker(TWorldMapCoordinate(x, y, z));
    }

    QTemporaryDir m_temporary;
    std::shared_ptr<marok::shared::TMarokFileSystemHelper> m_pHelper;
    std::shared_ptr<marok::minimap::TMinimapDiskIOAsync> m_pDiskIO;
    std::shared_ptr<marok::minimap::TMinimapTileStorage> m_pTileStorage =
        std::make_shared<marok::minimap::TMinimapTileStorage>();
    std::shared_ptr<marok::minimap::TMinimapMarkerStorage> m_pMarkerStorage =
        std::make_shared<marok::minimap::TMinimapMarkerStorage>();
    std::unique_ptr<TClientMinimapConverter> m_pConverter;
};

// Has to match color() in the script. Weighting the row by 3 makes swapped axes visible: column
// 17, row 200 gives 617 mod 256 = 105, while column 200, row 17 gives 251.
int expectedColor(int column, int row)
{
    return (column + 3 * row) % 256;
}

// Has to match cost() in the script. The formula is symmetric, so swapped axes would pass here and
// are caught by the colours alone. Column 17, row 200 gives 217 mod 200 = 17.
int expectedCost(int column, int row)
{
    return column == row ? 255 : (column + row) % 200;
}

// Samples the corners, the diagonal and a spread of fields of an imported area.
void expectArea(const marok::minimap::TMinimapTile& tile, const TWorldMapCoordinate& origin)
{
    EXPECT_EQ(tile.getCoordinate(), origin);
    // pixelIndex reads the palette index and not the displayed colour, and the imported colour
    // bytes are compared as such indices.
    const QImage colors = tile.getColorImage();
    for (const auto& [column, row] :
         std::vector<std::pair<int, int>>{{0, 0}, {255, 255}, {255, 0}, {0, 255}, {17, 200}, {130, 3}, {99, 99}}) {
        EXPECT_EQ(colors.pixelIndex(column, row), expectedColor(column, row)) << column << "," << row;
        // The image is addressed within the tile, the cost by map coordinate, hence the origin is
        // added.
        EXPECT_EQ(tile.getWaypointCost(TWorldMapCoordinate(origin.x + column, origin.y + row, origin.z)),
                  expectedCost(column, row))
            << column << "," << row;
    }
}

// The file names hold the area and the floor: 12312407.map stands for x = 123 * 256 = 31488, y =
// 124 * 256 = 31744, z = 7. Pixels and costs in these files run column by column.
TEST_F(ClientMinimapConverterTest, AutomapFolderBecomesTilesAndMarkers)
{
    // A tile the minimap holds at the moment shows the imported area at once.
    const TWorldMapCoordinate shown(31488, 31744, 7);
    // The tile has to be in the storage before the conversion. The fixture connects nothing to the
    // storage's load request, so the content checked later comes from the import.
    m_pTileStorage->createTileAndRequestLoad(shown);
    // Created before the conversion, as the warnings checked at the end are issued during it.
    marok::test::TMessageCapture capture;
    m_pConverter->convertAutomapFolder(m_temporary.filePath(QStringLiteral("automap")));

    const auto pTile = tileOnDisk(shown);
    ASSERT_NE(pTile, nullptr);
    expectArea(*pTile, shown);
    expectArea(*m_pTileStorage->getTiles().at(shown), shown);

    // A name that is no area: area (0, 0, 0).
    const auto pNameless = tileOnDisk(TWorldMapCoordinate(0, 0, 0));
    ASSERT_NE(pNameless, nullptr);
    // This file has one colour and one cost throughout, so any field will do for the check.
    EXPECT_EQ(pNameless->getColorImage().pixelIndex(200, 100), 7);
    EXPECT_EQ(pNameless->getWaypointCost(TWorldMapCoordinate(200, 100, 0)), 20);

    // The second marker in this file announces 40 bytes of text and only 9 follow. The tile is
    // kept regardless, as is the marker before the broken one.
    ASSERT_NE(tileOnDisk(TWorldMapCoordinate(31744, 31744, 7)), nullptr);
    // Floor 20 is no floor of the map.
    EXPECT_EQ(tileOnDisk(TWorldMapCoordinate(31488, 31744, 20)), nullptr);

    ASSERT_NE(marker(31500, 31750, 7), nullptr);
    // The file holds 0x105 = 261, and only the low byte remains: 261 - 256 = 5.
    EXPECT_EQ(marker(31500, 31750, 7)->icon, 5);
    EXPECT_EQ(marker(31500, 31750, 7)->description, QStringLiteral("Depot \u00e4"));
    // Automap markers carry no time, so the epoch is stored in its place.
    EXPECT_EQ(marker(31500, 31750, 7)->lastModified.toSecsSinceEpoch(), 0);
    // Two markers in the file share this field, and the later one replaces the earlier.
    EXPECT_EQ(marker(31501, 31750, 7)->description, QStringLiteral("second"));
    ASSERT_NE(marker(31800, 31760, 7), nullptr);
    EXPECT_EQ(marker(31801, 31760, 7), nullptr);
    // The three warnings have different sources: tiny.map ends within the colours, short.map has
    // all colours but only 100 cost bytes, and 12412407.map breaks off inside a marker.
    EXPECT_FALSE(capture.warnings().filter(QStringLiteral("Failed to read all color data from")).isEmpty());
    EXPECT_FALSE(capture.warnings().filter(QStringLiteral("Failed to read all waypointcost data from")).isEmpty());
    EXPECT_FALSE(capture.warnings().filter(QStringLiteral("Failed to read all marker data from")).isEmpty());
}

// Each line of the export is a JSON object for one area, with its pixels running row by row. They
// must end up in the same arrangement as the column-wise automap data, which is why expectArea
// serves both.
TEST_F(ClientMinimapConverterTest, ExportLinesBecomeTilesAndMarkers)
{
    marok::test::TMessageCapture capture;
    m_pConverter->convertMinimapExportFile(m_temporary.filePath(QStringLiteral("export.txt")));
    // Without this wait, a null tile further down could mean that its file was not written yet,
    // rather than that the area was rejected.
    m_pDiskIO->waitForPendingDiskOperations();

    const auto pTile = tileOnDisk(TWorldMapCoordinate(512, 768, 6));
    ASSERT_NE(pTile, nullptr);
    expectArea(*pTile, TWorldMapCoordinate(512, 768, 6));
    ASSERT_NE(marker(600, 800, 6), nullptr);
    // Type 260 is cut to its low byte as well: 260 - 256 = 4.
    EXPECT_EQ(marker(600, 800, 6)->icon, 4);
    EXPECT_EQ(marker(600, 800, 6)->description, QStringLiteral("export"));
    // Without a description the marker is left out.
    EXPECT_EQ(marker(601, 800, 6), nullptr);

    // Colours of 65535 bytes: the size warning, no area, the marker all the same.
    EXPECT_EQ(tileOnDisk(TWorldMapCoordinate(1024, 768, 6)), nullptr);
    // The warning names the size reached, which tells this line from the one with a byte too many.
    EXPECT_FALSE(capture.warnings()
                     .filter(QStringLiteral("Minimap data did not decompress into expected size: 65535"))
                     .isEmpty());
    ASSERT_NE(marker(1100, 800, 6), nullptr);
    // Data that is no zlib data, one byte too many, and a coordinate that is no number: no area.
    EXPECT_EQ(tileOnDisk(TWorldMapCoordinate(1280, 768, 6)), nullptr);
    EXPECT_EQ(tileOnDisk(TWorldMapCoordinate(1536, 768, 6)), nullptr);
    // The colours hold 65536 + 1 bytes. Inflating one byte past a whole area is enough to tell too
    // much data from exactly enough.
    EXPECT_FALSE(capture.warnings()
                     .filter(QStringLiteral("Minimap data did not decompress into expected size: 65537"))
                     .isEmpty());
    // Here x is the string '1792' and the packed data is intact, so the type of the coordinate
    // alone rules the area out.
    EXPECT_EQ(tileOnDisk(TWorldMapCoordinate(1792, 768, 6)), nullptr);
}

// Neither call may throw or leave markers behind when its path does not exist. The warning is
// looked for after both calls, so it may stem from either.
TEST_F(ClientMinimapConverterTest, MissingFilesAreSkippedWithAWarning)
{
    marok::test::TMessageCapture capture;
    m_pConverter->convertMinimapExportFile(m_temporary.filePath(QStringLiteral("missing.txt")));
    m_pConverter->convertAutomapFolder(m_temporary.filePath(QStringLiteral("missing")));
    EXPECT_FALSE(capture.warnings().filter(QStringLiteral("Failed to open")).isEmpty());
    EXPECT_TRUE(m_pMarkerStorage->getAllMarkers().empty());
}

TEST(ClientMinimapInflateTest, OnlyAWholeAreaIsAccepted)
{
    marok::test::TMessageCapture capture;
    // qCompress puts a four-byte length before the zlib stream. mid(4) removes it, since the
    // function takes the bare stream as the export contains it.
    EXPECT_EQ(TClientMinimapConverter::inflateMinimapData(qCompress(QByteArray(65536, 'a')).mid(4)).size(), 65536);
    EXPECT_TRUE(TClientMinimapConverter::inflateMinimapData(qCompress(QByteArray(65535, 'a')).mid(4)).isEmpty());
    // A small stream that would inflate far beyond an area stops after one byte more.
    EXPECT_TRUE(
        TClientMinimapConverter::inflateMinimapData(qCompress(QByteArray(50 * 1024 * 1024, 0)).mid(4)).isEmpty());
    // Failure is reported as an empty array, which cannot be mistaken for success because a whole
    // area has 65536 bytes.
    EXPECT_TRUE(TClientMinimapConverter::inflateMinimapData(QByteArray("garbage")).isEmpty());
    EXPECT_TRUE(TClientMinimapConverter::inflateMinimapData(QByteArray()).isEmpty());
}

}  // namespace
}  // namespace marok::config
