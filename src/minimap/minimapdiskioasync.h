#pragma once

#include <QObject>

#include <memory>

namespace marok::shared {
class TMarokFileSystemHelper;
}

namespace marok::minimap {

// Reads and writes the minimap's tile images and markers file on a worker thread. The files
// join this class when the minimap is built; until then it reads and writes nothing and
// reports nothing.
class TMinimapDiskIOAsync : public QObject
{
    Q_OBJECT

public:
    explicit TMinimapDiskIOAsync(std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper,
                                 QObject* pParent = nullptr);
    ~TMinimapDiskIOAsync() override;

    void start();
    bool isStarted() const { return m_started; }
    // Returns once every load and save asked for so far is done.
    void finishPendingWork();

Q_SIGNALS:
    void loadingMinimapTileSucceeded();
    void loadingMinimapTileFailed();
    void loadingMinimapMarkersSucceeded();

public Q_SLOTS:
    void loadMinimapTileFromDisk();
    void saveMinimapTileToDisk();
    void saveMinimapMarkerFileContentToDisk();

private:
    std::shared_ptr<marok::shared::TMarokFileSystemHelper> m_pFileSystemHelper;
    bool m_started = false;
};

}  // namespace marok::minimap
