/*
 * Turns two older map formats into minimap tiles and markers. Both readers check an area before
 * they build its tile, then pass it to storeTile, which saves it and updates the minimap's own
 * copy; markers from both go through addMarker. Damaged input ends only the file, line or marker
 * it belongs to, and what was stored before it stays. The formats order their bytes differently,
 * column by column in the automap and row by row in the export, so the two filling loops are not
 * interchangeable. Disk writes are waited for in batches while the import runs.
 */
#include "minimap/clientminimapconverter.h"

#include "minimap/minimapdiskio.h"
#include "minimap/minimapmarker.h"
#include "minimap/minimapmarkerstorage.h"
#include "minimap/minimaptile.h"
#include "minimap/minimaptilestorage.h"

#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtDebug>

#include <zlib.h>

#include <limits>

namespace marok::config {

namespace {

using marok::worldmap::TWorldMapCoordinate;

constexpr int TILE_SIZE = marok::minimap::TMinimapTile::SIZE;
// One byte per field: 256 * 256 = 65536, the size of a colour block and of a cost block alike.
constexpr int TILE_BYTES = TILE_SIZE * TILE_SIZE;
constexpr quint8 NOT_WALKABLE_COST = 255;
// Waiting after a batch of tiles keeps the pending disk operations from piling up during a large
// import.
constexpr int WRITES_BETWEEN_WAITS = 50;
constexpr int MAXIMUM_FLOOR = 15;
// An export line holds two compressed areas and markers; anything longer is no such line.
constexpr qint64 MAXIMUM_EXPORT_LINE_LENGTH = 16 * 1024 * 1024;

// Shared by every folder import of the program run.
int automapTilesWritten = 0;

// The base name is three digits of x, three of y and two of z; anything else is area (0, 0, 0).
TWorldMapCoordinate coordinateFromAutomapName(const QString& baseName)
{
    // "12812507" gives x = 128 * 256 = 32768, y = 125 * 256 = 32000 and floor 7. Three digits
    // reach at most 999 * 256 = 255744, so the products cannot overflow.
    if (baseName.size() != 8)
        return {};
    bool xOk = false;
    bool yOk = false;
    bool zOk = false;
    const int x = baseName.mid(0, 3).toInt(&xOk);
    const int y = baseName.mid(3, 3).toInt(&yOk);
    const int z = baseName.mid(6, 2).toInt(&zOk);
    if (!xOk || !yOk || !zOk)
        return {};
    return TWorldMapCoordinate(x * TILE_SIZE, y * TILE_SIZE, z);
}

// Only areas the minimap can hold: on a tile boundary, not negative, on floors 0 to 15.
bool isImportableArea(const TWorldMapCoordinate& origin)
{
    // The sign needs its own test, since -256 % 256 is 0 too and would pass as a tile boundary.
    return origin.x >= 0 && origin.y >= 0 && origin.x % TILE_SIZE == 0 && origin.y % TILE_SIZE == 0 && origin.z >= 0
        && origin.z <= MAXIMUM_FLOOR;
}

// A marker may stand on any field of a tile, so unlike an area's origin it need not lie on a tile
// boundary.
bool isImportableMarkerField(const TWorldMapCoordinate& field)
{
    return field.x >= 0 && field.y >= 0 && field.z >= 0 && field.z <= MAXIMUM_FLOOR;
}

// An absent key yields an undefined value, which is no double, so this one test rejects both
// missing and wrongly typed entries.
bool hasNumber(const QJsonObject& object, const char* key)
{
    return object.value(QLatin1String(key)).isDouble();
}

}  // namespace

// All three objects are used without a null check, so they must exist.
TClientMinimapConverter::TClientMinimapConverter(
    std::shared_ptr<marok::minimap::TMinimapTileStorage> pMinimapTileStorage,
    std::shared_ptr<marok::minimap::TMinimapMarkerStorage> pMinimapMarkerStorage,
    std::shared_ptr<marok::minimap::TMinimapDiskIO> pMinimapTileDiskIO)
    : m_pMinimapTileStorage(std::move(pMinimapTileStorage))
    , m_pMinimapMarkerStorage(std::move(pMinimapMarkerStorage))
    , m_pMinimapTileDiskIO(std::move(pMinimapTileDiskIO))
{
}

TClientMinimapConverter::~TClientMinimapConverter() = default;

// Files are taken in name order. When two of them name the same area, the later one replaces the
// tile of the earlier.
void TClientMinimapConverter::convertAutomapFolder(const QString& folderPath)
{
    // Links are not followed, so the import reads nothing outside the chosen folder.
    const QFileInfoList files =
        QDir(folderPath).entryInfoList(QDir::Files | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo& file : files)
        convertAutomapFile(file);
    // The last batch is usually smaller than WRITES_BETWEEN_WAITS, so its writes are waited for
    // here.
    m_pMinimapTileDiskIO->waitForPendingDiskOperations();
}

// The layout is 65536 colour bytes, 65536 cost bytes and then, optionally, a marker count with the
// markers. Nothing is stored unless both blocks are complete.
void TClientMinimapConverter::convertAutomapFile(const QFileInfo& fileInfo)
{
    const QString path = fileInfo.absoluteFilePath();
    qInfo().noquote() << "Importing automap from" << path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "Failed to open " + path + ", skipping file.";
        return;
    }
    // Only the part before the first dot names the area, whatever extensions follow.
    const QString baseName = fileInfo.fileName().section(QLatin1Char('.'), 0, 0);
    const TWorldMapCoordinate origin = coordinateFromAutomapName(baseName);
    if (!isImportableArea(origin)) {
        qWarning().noquote() << "The area of " + path + " lies outside the map, skipping file.";
        return;
    }
    const QByteArray colors = file.read(TILE_BYTES);
    if (colors.size() != TILE_BYTES) {
        qWarning().noquote() << "Failed to read all color data from " + path + ", skipping file.";
        return;
    }
    const QByteArray costs = file.read(TILE_BYTES);
    if (costs.size() != TILE_BYTES) {
        qWarning().noquote() << "Failed to read all waypointcost data from " + path + ", skipping file.";
        return;
    }

    auto pTile = std::make_shared<marok::minimap::TMinimapTile>(origin);
    for (int row = 0; row < TILE_SIZE; ++row) {
        for (int column = 0; column < TILE_SIZE; ++column) {
            // Column-major in the file.
            const int index = column * TILE_SIZE + row;
            // Byte 515 is read at column 2, row 3 (2 * 256 + 3) and belongs to the field 2 east
            // and 3 south of the origin.
            const TWorldMapCoordinate field(origin.x + column, origin.y + row, origin.z);
            const auto cost = static_cast<quint8>(costs.at(index));
            pTile->setColorCode(field, static_cast<quint8>(colors.at(index)));
            pTile->setWaypointCost(field, cost, cost == NOT_WALKABLE_COST);
        }
    }
    // The tile is stored before the markers are read, so damaged marker data does not cost the
    // area its fields.
    storeTile(pTile);
    if (++automapTilesWritten % WRITES_BETWEEN_WAITS == 0)
        m_pMinimapTileDiskIO->waitForPendingDiskOperations();

    // The stream continues at the file's current position, behind the two blocks. It does not
    // buffer, so its reads can be mixed with file.read below.
    QDataStream stream(&file);
    // QDataStream reads big-endian unless told otherwise.
    stream.setByteOrder(QDataStream::LittleEndian);
    if (stream.atEnd())
        return;
    quint32 markerCount = 0;
    stream >> markerCount;
    // Each marker needs bytes of the file, so the count cannot make this loop outlast the file.
    for (quint32 read = 0; read < markerCount && stream.status() == QDataStream::Ok && !stream.atEnd(); ++read) {
        quint32 x = 0;
        quint32 y = 0;
        quint32 type = 0;
        quint16 length = 0;
        // A marker is 14 bytes of numbers followed by its text. The 16-bit length limits that text
        // to 65535 bytes.
        stream >> x >> y >> type >> length;
        const QByteArray text = file.read(length);
        // A cut-off text comes back shorter than its length. The next marker's start is then
        // unknown, so reading stops; markers already added remain.
        if (stream.status() != QDataStream::Ok || text.size() != length) {
            qWarning().noquote() << "Failed to read all marker data from " + path + ", skipping rest of file.";
            return;
        }
        // Larger values would turn negative in the cast. The marker's bytes are already consumed,
        // so the loop can go on with the next one.
        if (x > static_cast<quint32>(std::numeric_limits<qint32>::max())
            || y > static_cast<quint32>(std::numeric_limits<qint32>::max()))
            continue;
        // The file stores no floor per marker; it comes from the file name.
        addMarker(TWorldMapCoordinate(static_cast<qint32>(x), static_cast<qint32>(y), origin.z), type,
                  QString::fromUtf8(text));
    }
}

void TClientMinimapConverter::convertMinimapExportFile(const QString& filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning().noquote() << "Failed to open " + filePath + ", skipping file.";
        return;
    }
    qInfo().noquote() << "Importing minimap from" << filePath;
    int tilesWritten = 0;
    while (!file.atEnd()) {
        // The extra byte tells a line of exactly the maximum length from a longer one: only the
        // latter can return more than the limit.
        QByteArray line = file.readLine(MAXIMUM_EXPORT_LINE_LENGTH + 1);
        if (line.size() > MAXIMUM_EXPORT_LINE_LENGTH) {
            qWarning().noquote() << "A line of" << filePath << "is too long for an area, skipping it.";
            // The rest of the overlong line is no line of its own.
            while (!line.endsWith('\n') && !file.atEnd())
                line = file.readLine(MAXIMUM_EXPORT_LINE_LENGTH + 1);
            continue;
        }
        if (convertExportLine(line))
            ++tilesWritten;
        if (tilesWritten % WRITES_BETWEEN_WAITS == 0)
            m_pMinimapTileDiskIO->waitForPendingDiskOperations();
    }
}

// Returns whether a tile was written, not whether the line was of use: markers may have been added
// even when it returns false.
bool TClientMinimapConverter::convertExportLine(const QByteArray& line)
{
    const QJsonDocument document = QJsonDocument::fromJson(line);
    if (!document.isObject())
        return false;
    const QJsonObject area = document.object();
    // An incomplete object is dropped whole, before any decoding; the marker array may be empty.
    if (!hasNumber(area, "x") || !hasNumber(area, "y") || !hasNumber(area, "z")
        || !area.contains(QLatin1String("colordata")) || !area.contains(QLatin1String("waypoints"))
        || !area.value(QLatin1String("mapmarkers")).isArray())
        return false;

    bool written = false;
    // A value that is not a string becomes empty text, which does not inflate and so ends as an
    // empty result.
    const QByteArray colors = inflateMinimapData(
        QByteArray::fromBase64(area.value(QLatin1String("colordata")).toString().toLatin1()));
    const QByteArray costs = inflateMinimapData(
        QByteArray::fromBase64(area.value(QLatin1String("waypoints")).toString().toLatin1()));
    const TWorldMapCoordinate origin(area.value(QLatin1String("x")).toInt(), area.value(QLatin1String("y")).toInt(),
                                     area.value(QLatin1String("z")).toInt());
    // Non-empty results hold exactly TILE_BYTES bytes, so the loop can index both without a
    // further size check.
    if (!colors.isEmpty() && !costs.isEmpty()) {
        if (isImportableArea(origin)) {
            auto pTile = std::make_shared<marok::minimap::TMinimapTile>(origin);
            // Index 515 is here column 3, row 2 (515 % 256 and 515 / 256), the reverse of the
            // automap's order.
            for (int index = 0; index < TILE_BYTES; ++index) {
                // Row-major in the export.
                const TWorldMapCoordinate field(origin.x + index % TILE_SIZE, origin.y + index / TILE_SIZE, origin.z);
                const auto cost = static_cast<quint8>(costs.at(index));
                pTile->setColorCode(field, static_cast<quint8>(colors.at(index)));
                pTile->setWaypointCost(field, cost, cost == NOT_WALKABLE_COST);
            }
            storeTile(pTile);
            written = true;
        } else {
            qWarning().noquote() << "An exported area lies outside the map, skipping its fields.";
        }
    }
    // The markers count even when the area's fields were rejected.
    importExportMarkers(area);
    return written;
}

void TClientMinimapConverter::importExportMarkers(const QJsonObject& area)
{
    // Each marker has its own full coordinate and is not tied to the area's origin. An element
    // that is no object becomes an empty one and fails the checks below.
    for (const QJsonValue& value : area.value(QLatin1String("mapmarkers")).toArray()) {
        const QJsonObject marker = value.toObject();
        if (!hasNumber(marker, "x") || !hasNumber(marker, "y") || !hasNumber(marker, "z") || !hasNumber(marker, "type")
            || !marker.contains(QLatin1String("description")))
            continue;
        addMarker(TWorldMapCoordinate(marker.value(QLatin1String("x")).toInt(),
                                      marker.value(QLatin1String("y")).toInt(),
                                      marker.value(QLatin1String("z")).toInt()),
                  static_cast<quint32>(marker.value(QLatin1String("type")).toInt()),
                  marker.value(QLatin1String("description")).toString());
    }
}

void TClientMinimapConverter::storeTile(const std::shared_ptr<marok::minimap::TMinimapTile>& pTile)
{
    // The imported area replaces what the disk holds instead of being merged beneath it.
    pTile->setLoaded();
    m_pMinimapTileDiskIO->saveTileToFileSystemIfPossible(pTile);
    // A tile the storage does not hold stays on disk only, so a large import does not hand every
    // area to the storage.
    const auto& tiles = m_pMinimapTileStorage->getTiles();
    if (tiles.find(pTile->getCoordinate()) != tiles.end())
        m_pMinimapTileStorage->loadingMinimapTileSucceeded(*pTile);
}

// The common gate for both formats; a marker outside the map is dropped without a warning.
void TClientMinimapConverter::addMarker(const TWorldMapCoordinate& coordinate, quint32 type, const QString& description)
{
    if (!isImportableMarkerField(coordinate))
        return;
    marok::minimap::TMinimapMarker marker;
    marker.coordinate = coordinate;
    // Only the low 8 bits are kept: type 259 becomes icon 3.
    marker.icon = static_cast<quint8>(type);
    marker.description = description;
    // No time is read from either format, so imported markers carry the epoch, and repeating an
    // import gives the same value.
    marker.lastModified = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
    m_pMinimapMarkerStorage->setMarker(marker);
}

// The result is either exactly one area long or empty, which callers rely on when they index it.
QByteArray TClientMinimapConverter::inflateMinimapData(const QByteArray& data)
{
    // One byte more than an area, so that longer data shows itself without being inflated whole.
    QByteArray output(TILE_BYTES + 1, Qt::Uninitialized);
    // Zeroed fields make zlib use its default allocators; inflateInit reads them.
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        qWarning() << "Minimap data could not be decompressed: no inflater";
        return {};
    }
    // zlib declares its input pointer non-const by default, but inflate only reads from it.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(output.data());
    stream.avail_out = static_cast<uInt>(output.size());
    // All input and the whole buffer are given at once, so a complete stream ends in this single
    // call. Truncated data returns Z_BUF_ERROR with output space left.
    const int result = inflate(&stream, Z_FINISH);
    const auto produced = static_cast<int>(stream.total_out);
    // Released before the checks, so that no return below leaks the inflater's state.
    inflateEnd(&stream);
    // A full buffer before the stream's end is data longer than an area: the size warning below.
    const bool longerThanArea = (result == Z_OK || result == Z_BUF_ERROR) && produced == output.size();
    if (result != Z_STREAM_END && !longerThanArea) {
        qWarning() << "Minimap data could not be decompressed:" << result;
        return {};
    }
    // Catches intact streams that are too short as well as those that filled the spare byte.
    if (produced != TILE_BYTES) {
        qWarning() << "Minimap data did not decompress into expected size:" << produced;
        return {};
    }
    output.resize(TILE_BYTES);
    return output;
}

}  // namespace marok::config
