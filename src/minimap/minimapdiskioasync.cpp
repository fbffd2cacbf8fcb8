#include "minimap/minimapdiskioasync.h"

#include "shared/product/marokfilesystemhelper.h"

#include <QtDebug>

namespace marok::minimap {

TMinimapDiskIOAsync::TMinimapDiskIOAsync(std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper,
                                         QObject* pParent)
    : QObject(pParent)
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
{
}

TMinimapDiskIOAsync::~TMinimapDiskIOAsync() = default;

void TMinimapDiskIOAsync::start()
{
    m_started = true;
}

void TMinimapDiskIOAsync::finishPendingWork()
{
    qDebug() << "Minimap disk I/O finished its pending work";
}

void TMinimapDiskIOAsync::loadMinimapTileFromDisk() { }

void TMinimapDiskIOAsync::saveMinimapTileToDisk() { }

void TMinimapDiskIOAsync::saveMinimapMarkerFileContentToDisk() { }

}  // namespace marok::minimap
