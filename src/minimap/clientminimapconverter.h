#pragma once

#include "shared/geometry/worldmapcoordinate.h"

#include <QByteArray>
#include <QString>

#include <memory>

class QFileInfo;
class QJsonObject;

namespace marok::minimap {
class TMinimapDiskIO;
class TMinimapMarkerStorage;
class TMinimapTile;
class TMinimapTileStorage;
}  // namespace marok::minimap

namespace marok::config {

// Brings the maps explored with older clients into the minimap: the stand-alone client's automap
// folder (one binary file per area) and the browser client's export (one JSON object per line).
// Every area becomes a tile written to disk, and shown at once when the minimap holds it; every
// marker goes into the marker storage. Files are the user's and not trusted: damaged ones are
// logged and skipped, and nothing read from them can make this read or allocate without bound.
// It sits with the minimap, which it feeds, because the configuration lies below the minimap.
class TClientMinimapConverter
{
public:
    TClientMinimapConverter(std::shared_ptr<marok::minimap::TMinimapTileStorage> pMinimapTileStorage,
                            std::shared_ptr<marok::minimap::TMinimapMarkerStorage> pMinimapMarkerStorage,
                            std::shared_ptr<marok::minimap::TMinimapDiskIO> pMinimapTileDiskIO);
    ~TClientMinimapConverter();

    void convertAutomapFolder(const QString& folderPath);
    void convertMinimapExportFile(const QString& filePath);

    // The 65536 bytes of one area, or empty (with a warning) for any other size or damaged data.
    static QByteArray inflateMinimapData(const QByteArray& data);

private:
    void convertAutomapFile(const QFileInfo& file);
    bool convertExportLine(const QByteArray& line);
    void importExportMarkers(const QJsonObject& area);
    // Writes the tile and, when the minimap holds its area now, shows it there.
    void storeTile(const std::shared_ptr<marok::minimap::TMinimapTile>& pTile);
    void addMarker(const marok::worldmap::TWorldMapCoordinate& coordinate, quint32 type, const QString& description);

    std::shared_ptr<marok::minimap::TMinimapTileStorage> m_pMinimapTileStorage;
    std::shared_ptr<marok::minimap::TMinimapMarkerStorage> m_pMinimapMarkerStorage;
    std::shared_ptr<marok::minimap::TMinimapDiskIO> m_pMinimapTileDiskIO;
};

}  // namespace marok::config
