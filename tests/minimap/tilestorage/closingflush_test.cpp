// Closing right after walking: the tile storage and the disk I/O on real files, with the disk
// read of a tile held back (the event loop never turns) while the client closes.
#include "minimap/minimapdiskioasync.h"
#include "minimap/minimaptile.h"
#include "minimap/minimaptilestorage.h"
#include "shared/files/filesystemhelper.h"
#include "shared/product/marokfilesystemhelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using marok::minimap::TMinimapDiskIOAsync;
using marok::minimap::TMinimapTile;
using marok::minimap::TMinimapTileStorage;
using marok::worldmap::TWorldMapCoordinate;

// Flushes a tile whose disk copy is still being read, and checks that the pixel walked now and the
// one already on disk both survive. An earlier tile is written first; then a fresh storage is
// wired to the disk I/O, takes one field and is flushed. The tile it hands over lacks the older
// pixel, so the disk side has to combine it with the stored one. Events are processed only at the
// end, after the written file has been checked.
TEST(MinimapClosingFlush, ATileStillBeingReadIsWrittenWithTheLivePixelsAndTheOlderOnesOnDisk)
{
    // Declared first so that it is destroyed last: the directory is removed only after the disk
    // I/O has gone.
    QTemporaryDir userData;
    ASSERT_TRUE(userData.isValid());
    auto pFileSystemHelper = std::make_shared<marok::shared::TMarokFileSystemHelper>(
        QDir(userData.path()), std::make_shared<::shared::TFileSystemHelper>());
    pFileSystemHelper->setUserDataDirectory(QDir(userData.path()));
    TMinimapDiskIOAsync diskIO(pFileSystemHelper);
    const TWorldMapCoordinate origin(32512, 31744, 7);
    const TWorldMapCoordinate exploredEarlier(32520, 31750, 7);
    // Both fields lie in the 256 by 256 tile at the origin: 32600 - 32512 = 88 and 31800 - 31744 =
    // 56.
    const TWorldMapCoordinate walkedNow(32600, 31800, 7);
    {
        auto pEarlier = std::make_shared<TMinimapTile>(origin);
        pEarlier->setColorAndWaypointCost(exploredEarlier, QColor(0, 0, 255), 80, false);
        diskIO.saveTileToDisk(pEarlier);
    }

    TMinimapTileStorage storage;
    QObject::connect(&storage, &TMinimapTileStorage::startLoadingMinimapTileFromDisk, &diskIO,
                     &TMinimapDiskIOAsync::loadTileFromFileSystemIfItExists);
    QObject::connect(&storage, &TMinimapTileStorage::startSavingMinimapTileToDisk, &diskIO,
                     &TMinimapDiskIOAsync::saveTileToFileSystemIfPossible);
    // Queued, so the result waits for processEvents below even if the read finishes at once. A
    // direct delivery could merge the older pixels before the flush.
    QObject::connect(&diskIO, &TMinimapDiskIOAsync::loadingMinimapTileSucceeded, &storage,
                     &TMinimapTileStorage::loadingMinimapTileSucceeded, Qt::QueuedConnection);
    QObject::connect(&diskIO, &TMinimapDiskIOAsync::loadingMinimapTileFailed, &storage,
                     &TMinimapTileStorage::loadingMinimapTileFailed);

    storage.setFieldData(walkedNow, QColor(255, 0, 0), 90, false, false);
    ASSERT_FALSE(storage.getTiles().at(origin)->isLoaded());
    storage.saveAllTilesToDisk();
    ASSERT_TRUE(diskIO.waitForPendingDiskOperations());

    const auto pWritten = diskIO.loadTileFromDisk(origin);
    ASSERT_TRUE(pWritten);
    EXPECT_EQ(pWritten->getColor(walkedNow), QColor(255, 0, 0));
    EXPECT_EQ(pWritten->getWaypointCost(walkedNow), 90);
    EXPECT_EQ(pWritten->getColor(exploredEarlier), QColor(0, 0, 255));
    EXPECT_EQ(pWritten->getWaypointCost(exploredEarlier), 80);

    // The read held back arrives now, for a tile no longer held: dropped.
    QCoreApplication::processEvents();
    EXPECT_TRUE(storage.getTiles().empty());
}

}  // namespace
