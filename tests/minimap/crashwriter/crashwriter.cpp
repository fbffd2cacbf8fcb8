// Saves one minimap tile and the markers file over and over, generation after generation,
// through the minimap disk I/O, and prints "saved <generation>" after each generation is on
// disk. Every pixel of a generation's colour image is generation mod 200, every cost
// generation mod 250, and the markers file holds (generation mod 20) + 1 markers whose
// descriptions are "generation <generation>". Usage: minimap_crash_writer <user data directory>
// <first generation>.
#include "minimap/minimapdiskioasync.h"
#include "minimap/minimaptile.h"
#include "shared/files/filesystemhelper.h"
#include "shared/product/marokfilesystemhelper.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <memory>

namespace {

const marok::worldmap::TWorldMapCoordinate ORIGIN(32512, 31744, 7);

std::shared_ptr<marok::minimap::TMinimapTile> tileOfGeneration(int generation)
{
    auto pTile = std::make_shared<marok::minimap::TMinimapTile>(ORIGIN);
    for (int y = 0; y < marok::minimap::TMinimapTile::SIZE; ++y) {
        for (int x = 0; x < marok::minimap::TMinimapTile::SIZE; ++x) {
            const marok::worldmap::TWorldMapCoordinate field(ORIGIN.x + x, ORIGIN.y + y, ORIGIN.z);
            pTile->setColorCode(field, generation % 200);
            pTile->setWaypointCost(field, quint8(generation % 250), false);
        }
    }
    // No cost of a generation is the blank 254, so every tile counts as modified.
    return pTile;
}

std::shared_ptr<marok::protobuf::minimap::MinimapMarkerFileContent> markersOfGeneration(int generation)
{
    auto pContent = std::make_shared<marok::protobuf::minimap::MinimapMarkerFileContent>();
    for (int index = 0; index <= generation % 20; ++index) {
        auto* pMarker = pContent->add_markers();
        pMarker->mutable_coordinate()->set_x(32000 + index);
        pMarker->mutable_coordinate()->set_y(31000);
        pMarker->mutable_coordinate()->set_z(7);
        pMarker->set_icon(index);
        pMarker->set_description(QStringLiteral("generation %1").arg(generation).toStdString());
        pMarker->set_last_modified(generation);
    }
    return pContent;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: minimap_crash_writer <user data directory> <first generation>\n");
        return 2;
    }
    const QDir userData(QString::fromLocal8Bit(argv[1]));
    auto pFileSystemHelper = std::make_shared<marok::shared::TMarokFileSystemHelper>(
        userData, std::make_shared<::shared::TFileSystemHelper>());
    pFileSystemHelper->setUserDataDirectory(userData);
    marok::minimap::TMinimapDiskIOAsync diskIO(pFileSystemHelper);
    for (int generation = QString::fromLocal8Bit(argv[2]).toInt();; ++generation) {
        diskIO.saveTileToFileSystemIfPossible(tileOfGeneration(generation));
        diskIO.saveMinimapMarkerFileContentToDiskIfPossible(markersOfGeneration(generation));
        diskIO.waitForPendingDiskOperations();
        std::printf("saved %d\n", generation);
        std::fflush(stdout);
    }
}
