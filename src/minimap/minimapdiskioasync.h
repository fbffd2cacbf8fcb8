#pragma once

#include "minimap/minimapdiskio.h"

#include <QThreadPool>

#include <memory>

namespace marok::minimap {

// Runs the minimap's disk work on a private pool of one thread, so tasks run one at a time in
// the order asked for: a save of a tile finishes before a later load of it starts. Results
// come back by the signals on the thread that owns this object. Destroying it finishes the
// queued work first and drops the results still to be reported.
class TMinimapDiskIOAsync : public TMinimapDiskIO
{
    Q_OBJECT

public:
    explicit TMinimapDiskIOAsync(std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper,
                                 QObject* pParent = nullptr);
    ~TMinimapDiskIOAsync() override;

    void loadTileFromFileSystemIfItExists(const marok::worldmap::TWorldMapCoordinate& origin) override;
    void saveTileToFileSystemIfPossible(std::shared_ptr<TMinimapTile> pTile) override;
    void loadMinimapMarkerFileContentFromDiskIfPossible() override;
    void saveMinimapMarkerFileContentToDiskIfPossible(
        std::shared_ptr<marok::protobuf::minimap::MinimapMarkerFileContent> pFileContent) override;
    bool waitForPendingDiskOperations() override;

    // The client's start-up and closing steps.
    void start();
    bool isStarted() const { return m_started; }
    // waitForPendingDiskOperations, logged.
    void finishPendingWork();

private:
    std::shared_ptr<QThreadPool> m_pThreadPool;
    bool m_started = false;
};

}  // namespace marok::minimap
