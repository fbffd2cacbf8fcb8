/*
 * Puts each disk operation as a task on a one-thread pool, where the base class's synchronous
 * routines do the work. Loads bring their result back through a future watcher, whose handler
 * emits the signals on the owner's thread; saves and the clean-up report nothing back. Calling
 * start before the other operations puts the clean-up at the head of the queue.
 */
#include "minimap/minimapdiskioasync.h"

#include <QDebug>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

namespace marok::minimap {

using marok::protobuf::minimap::MinimapMarkerFileContent;
using marok::worldmap::TWorldMapCoordinate;

TMinimapDiskIOAsync::TMinimapDiskIOAsync(std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper,
                                         QObject* pParent)
    : TMinimapDiskIO(std::move(pFileSystemHelper), pParent)
    , m_pThreadPool(std::make_shared<QThreadPool>())
{
    // More than one thread could run a save and a later load of the same tile at the same time.
    m_pThreadPool->setMaxThreadCount(1);
}

TMinimapDiskIOAsync::~TMinimapDiskIOAsync()
{
    // The tasks use this object: they must end before any part of it does.
    m_pThreadPool->waitForDone();
}

void TMinimapDiskIOAsync::loadTileFromFileSystemIfItExists(const TWorldMapCoordinate& origin)
{
    auto* pWatcher = new QFutureWatcher<std::shared_ptr<TMinimapTile>>(this);
    // Connected before the future is set, so that even a task that ends at once is reported.
    connect(pWatcher, &QFutureWatcherBase::finished, this, [this, pWatcher, origin] {
        const std::shared_ptr<TMinimapTile> pTile = pWatcher->result();
        // The watcher is still emitting its signal here, so it is deleted later from the event
        // loop. One that never gets this far is destroyed with its parent, this object.
        pWatcher->deleteLater();
        if (pTile)
            Q_EMIT loadingMinimapTileSucceeded(*pTile);
        else
            Q_EMIT loadingMinimapTileFailed(origin);
    });
    pWatcher->setFuture(QtConcurrent::run(m_pThreadPool.get(), [this, origin] { return loadTileFromDisk(origin); }));
}

void TMinimapDiskIOAsync::saveTileToFileSystemIfPossible(std::shared_ptr<TMinimapTile> pTile)
{
    // The modified state is read on the calling thread, when the save is asked for.
    if (!pTile || !pTile->isModified())
        return;
    // The captured pointer keeps the tile alive until the task has run, even if the caller drops
    // its own.
    QtConcurrent::run(m_pThreadPool.get(), [this, pTile] { saveTileToDisk(pTile); });
}

void TMinimapDiskIOAsync::loadMinimapMarkerFileContentFromDiskIfPossible()
{
    auto* pWatcher = new QFutureWatcher<std::shared_ptr<MinimapMarkerFileContent>>(this);
    connect(pWatcher, &QFutureWatcherBase::finished, this, [this, pWatcher] {
        const std::shared_ptr<MinimapMarkerFileContent> pContent = pWatcher->result();
        pWatcher->deleteLater();
        // Unlike tiles, markers have no failure signal: a null result emits nothing.
        if (pContent)
            Q_EMIT loadingMinimapMarkersSucceeded(*pContent);
    });
    pWatcher->setFuture(QtConcurrent::run(m_pThreadPool.get(), [this] { return loadMarkerFileContentFromDisk(); }));
}

void TMinimapDiskIOAsync::saveMinimapMarkerFileContentToDiskIfPossible(
    std::shared_ptr<MinimapMarkerFileContent> pFileContent)
{
    QtConcurrent::run(m_pThreadPool.get(), [this, pFileContent] { saveMarkerFileContentToDisk(pFileContent); });
}

bool TMinimapDiskIOAsync::waitForPendingDiskOperations()
{
    // Blocks the calling thread. Results of finished loads may still be waiting in the event loop
    // when this returns.
    m_pThreadPool->waitForDone();
    return true;
}

void TMinimapDiskIOAsync::start()
{
    m_started = true;
    // Queued first, so that no write of this run makes a temporary file before it.
    QtConcurrent::run(m_pThreadPool.get(), [this] { removeLeftoverTemporaryFiles(); });
}

void TMinimapDiskIOAsync::finishPendingWork()
{
    waitForPendingDiskOperations();
    qDebug() << "Minimap disk I/O finished its pending work";
}

}  // namespace marok::minimap
