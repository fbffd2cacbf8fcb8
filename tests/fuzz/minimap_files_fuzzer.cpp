// Feeds arbitrary files to the readers of the minimap's files as the client reads them from its
// minimap folder: the two PNG images of a tile (colours and walking costs) and the markers file.
// An unusable file is refused and kept aside; any crash, sanitizer report or exception is a
// finding. A tile that was read must answer for every field, and markers that were read must
// be saved again.
//
// Input: one byte that picks the file, then the file. For a tile, two more bytes (big-endian)
// give the length of the colour image; the cost image is the rest.
#include "fuzzcoreapplication.h"
#include "fuzzmemoryfiles.h"
#include "minimap/minimapdiskio.h"
#include "minimap/minimapmarkerstorage.h"
#include "shared/product/marokfilesystemhelper.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace minimap_files_fuzzer {

using marok::worldmap::TWorldMapCoordinate;

// The synchronous routines of the disk I/O, with files that stay where they are: a refused file
// is only reported as kept aside, so the next input finds the same folder.
class TFuzzedMinimapDiskIO : public marok::minimap::TMinimapDiskIO
{
public:
    using TMinimapDiskIO::TMinimapDiskIO;
    void loadTileFromFileSystemIfItExists(const TWorldMapCoordinate&) override { }
    void saveTileToFileSystemIfPossible(std::shared_ptr<marok::minimap::TMinimapTile>) override { }
    void loadMinimapMarkerFileContentFromDiskIfPossible() override { }
    void saveMinimapMarkerFileContentToDiskIfPossible(
        std::shared_ptr<marok::protobuf::minimap::MinimapMarkerFileContent>) override
    {
    }
    bool waitForPendingDiskOperations() override { return true; }

protected:
    QString moveFileAside(const QString& path) const override { return path + QStringLiteral(".kept"); }
};

// The minimap folder holds the tile's two files and the markers file. The reader looks for them
// on disk and reads them through the file gateway, which hands out the fuzzer's bytes.
struct TFuzzedMinimapFolder
{
    TFuzzedMinimapFolder()
        : pFiles(std::make_shared<marok::fuzz::TFuzzMemoryFiles>())
        , pHelper(std::make_shared<marok::shared::TMarokFileSystemHelper>(QDir(home.path()), pFiles))
        , colorPath(pHelper->getMinimapColorTilePath(origin))
        , costPath(pHelper->getMinimapWaypointCostTilePath(origin))
        , markersPath(pHelper->getMinimapMarkersPath())
        , diskIO(pHelper)
    {
        for (const QString& path : {colorPath, costPath, markersPath}) {
            QDir().mkpath(QFileInfo(path).path());
            QFile placeholder(path);
            if (!placeholder.open(QIODevice::WriteOnly))
                std::abort();
        }
    }
    QTemporaryDir home;
    const TWorldMapCoordinate origin{32512, 31744, 7};
    std::shared_ptr<marok::fuzz::TFuzzMemoryFiles> pFiles;
    std::shared_ptr<marok::shared::TMarokFileSystemHelper> pHelper;
    QString colorPath;
    QString costPath;
    QString markersPath;
    TFuzzedMinimapDiskIO diskIO;
};

void readTile(TFuzzedMinimapFolder& folder, const QByteArray& files)
{
    const int colorLength = files.size() < 2 ? 0 : (quint8(files[0]) << 8 | quint8(files[1]));
    const QByteArray images = files.mid(2);
    folder.pFiles->setFile(folder.colorPath, images.left(colorLength));
    folder.pFiles->setFile(folder.costPath, images.mid(colorLength));
    const std::shared_ptr<marok::minimap::TMinimapTile> pTile = folder.diskIO.loadTileFromDisk(folder.origin);
    if (!pTile)
        return;
    // Corners, the middle and one step outside.
    for (const int offset : {-1, 0, 128, marok::minimap::TMinimapTile::SIZE - 1, marok::minimap::TMinimapTile::SIZE}) {
        const TWorldMapCoordinate field{folder.origin.x + offset, folder.origin.y + offset, folder.origin.z};
        pTile->getColor(field);
        pTile->getWaypointCost(field);
    }
    pTile->getUnexploredMask();
    marok::minimap::TMinimapTile explored(folder.origin);
    explored.fillUnknownFrom(*pTile);
}

void readMarkers(TFuzzedMinimapFolder& folder, const QByteArray& file)
{
    folder.pFiles->setFile(folder.markersPath, file);
    const auto pContent = folder.diskIO.loadMarkerFileContentFromDisk();
    if (!pContent)
        return;
    marok::minimap::TMinimapMarkerStorage storage;
    storage.setMarkersFromMinimapMarkerFile(*pContent);
    storage.getAllMarkers();
    folder.diskIO.saveMarkerFileContentToDisk(pContent);
}

}  // namespace minimap_files_fuzzer

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    marok::fuzz::startQuietCoreApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static minimap_files_fuzzer::TFuzzedMinimapFolder folder;
    if (size == 0)
        return 0;
    const QByteArray file(reinterpret_cast<const char*>(data) + 1, static_cast<int>(size) - 1);
    if (data[0] & 1)
        minimap_files_fuzzer::readMarkers(folder, file);
    else
        minimap_files_fuzzer::readTile(folder, file);
    return 0;
}
