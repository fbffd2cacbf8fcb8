#pragma once

#include "minimap/minimapmarkerfilecontent.h"
#include "minimap/minimaptile.h"
#include "shared/geometry/worldmapcoordinate.h"

#include <QObject>
#include <QString>

#include <memory>
#include <mutex>
#include <set>

namespace marok::shared {
class TMarokFileSystemHelper;
}

namespace marok::minimap {

// Reads and writes the minimap's files: two PNG images per tile and the markers file. The
// synchronous routines do the work (on a worker thread of a subclass); the operations start
// it and the signals report it on the GUI thread. Files that exist but cannot be used are
// moved aside as "<file name>.broken-<UTC time>" before anything is written over them; when
// that fails, this instance never writes that file for the rest of the run.
class TMinimapDiskIO : public QObject
{
    Q_OBJECT

public:
    explicit TMinimapDiskIO(std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper,
                            QObject* pParent = nullptr);
    ~TMinimapDiskIO() override;

    virtual void loadTileFromFileSystemIfItExists(const marok::worldmap::TWorldMapCoordinate& origin) = 0;
    // Writes only a modified tile.
    virtual void saveTileToFileSystemIfPossible(std::shared_ptr<TMinimapTile> pTile) = 0;
    virtual void loadMinimapMarkerFileContentFromDiskIfPossible() = 0;
    virtual void saveMinimapMarkerFileContentToDiskIfPossible(
        std::shared_ptr<marok::protobuf::minimap::MinimapMarkerFileContent> pFileContent) = 0;
    // Returns once every operation asked for so far has finished.
    virtual bool waitForPendingDiskOperations() = 0;

    // Empty when the tile has no files, or files that cannot be used.
    std::shared_ptr<TMinimapTile> loadTileFromDisk(const marok::worldmap::TWorldMapCoordinate& origin);
    // A tile that is not loaded yet is written over its files on disk, merged beneath it.
    void saveTileToDisk(const std::shared_ptr<TMinimapTile>& pTile);
    // Empty content for a missing or empty file; empty pointer when the file cannot be used.
    std::shared_ptr<marok::protobuf::minimap::MinimapMarkerFileContent> loadMarkerFileContentFromDisk();
    void saveMarkerFileContentToDisk(
        const std::shared_ptr<marok::protobuf::minimap::MinimapMarkerFileContent>& pFileContent);
    // Removes the atomic writer's temporary files of tiles and markers that a crash left in the
    // minimap directory; other files stay.
    void removeLeftoverTemporaryFiles();

Q_SIGNALS:
    void loadingMinimapTileSucceeded(marok::minimap::TMinimapTile MinimapTile);
    void loadingMinimapTileFailed(marok::minimap::TMinimapTileID MinimapTileID);
    void loadingMinimapMarkersSucceeded(marok::protobuf::minimap::MinimapMarkerFileContent MinimapMarkersFileContent);

protected:
    std::shared_ptr<marok::shared::TMarokFileSystemHelper> getFileSystemHelper() const { return m_pFileSystemHelper; }
    // Renames the file to "<path>.broken-<UTC time>"; the new path, or empty when that failed.
    virtual QString moveFileAside(const QString& path) const;

private:
    // Moves the existing files of an unusable tile aside; when one cannot be moved, the tile's
    // files are never written again by this instance.
    void moveDamagedTileFilesAside(const marok::worldmap::TWorldMapCoordinate& origin);
    // Moves the markers file aside; when it cannot be moved, markers are never saved again.
    void moveDamagedMarkersFileAside();
    bool isTileRefused(const marok::worldmap::TWorldMapCoordinate& origin);

    const std::shared_ptr<marok::shared::TMarokFileSystemHelper> m_pFileSystemHelper;
    // Touched by the worker thread, and by tests that call the routines directly.
    std::mutex m_refusalsMutex;
    std::set<marok::worldmap::TWorldMapCoordinate> m_refusedTileOrigins;
    bool m_markerSavesRefused = false;
    bool m_markerRefusalLogged = false;
};

}  // namespace marok::minimap
