#pragma once

#include "assets/assetloadresult.h"
#include "shared/connections/qtconnectionmanager.h"
#include "sprites/spritesheetmetadata.h"

#include <QMutex>
#include <QObject>
#include <QString>
#include <QWaitCondition>

#include <atomic>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class QThread;

namespace marok::assets {

class TAssetFileSystemHelper;

// The jobs and results shared by the loader and its workers. The queue mutex guards the
// pending map and the priority deque, the result mutex the results; nobody holds both.
struct TAssetAsyncLoaderWorkQueue
{
    struct TFileNameHash
    {
        std::size_t operator()(const QString& fileName) const { return qHash(fileName); }
    };

    TAssetAsyncLoaderWorkQueue();

    std::unordered_map<QString, TAsset, TFileNameHash> m_pendingAssets;
    std::deque<TAsset> m_priorityAssets;
    std::deque<TAssetLoadResult> m_results;
    QMutex m_queueMutex;
    QMutex m_resultMutex;
    QWaitCondition m_workAvailable;
};

using TStopFlag = std::shared_ptr<std::atomic_bool>;

// Opens asset files on its own thread: prioritized jobs first, at high thread priority.
class TAssetAsyncLoaderWorker : public QObject
{
    Q_OBJECT

public:
    TAssetAsyncLoaderWorker(std::shared_ptr<TAssetAsyncLoaderWorkQueue> pWorkQueue,
                            std::shared_ptr<TAssetFileSystemHelper> pAssetFileSystemHelper, TStopFlag pStopFlag,
                            QObject* pParent = nullptr);
    ~TAssetAsyncLoaderWorker() override;

Q_SIGNALS:
    // A result was appended to the results.
    void assetLoaded();

public Q_SLOTS:
    // Runs until the stop flag is set; the job in hand is finished first.
    void startLoading();

private:
    std::shared_ptr<TAssetAsyncLoaderWorkQueue> m_pWorkQueue;
    std::shared_ptr<TAssetFileSystemHelper> m_pAssetFileSystemHelper;
    TStopFlag m_pStopFlag;
};

// Opens asset files on one to four worker threads and delivers the results on its own
// (the GUI) thread. Its destructor stops and joins every worker, and nothing is delivered
// afterwards.
class TAssetAsyncLoader : public QObject
{
    Q_OBJECT

public:
    // The worker count follows QThread::idealThreadCount.
    explicit TAssetAsyncLoader(std::shared_ptr<TAssetFileSystemHelper> pAssetFileSystemHelper,
                               QObject* pParent = nullptr);
    // The worker count follows `idealThreadCount` instead (tests).
    TAssetAsyncLoader(std::shared_ptr<TAssetFileSystemHelper> pAssetFileSystemHelper, int idealThreadCount,
                      QObject* pParent = nullptr);
    ~TAssetAsyncLoader() override;

    // Under the queue mutex: a prioritized asset joins the end of the priority deque, any other
    // replaces a pending asset of its file name. Wakes every waiting worker.
    virtual void addAssetToQueue(const TAsset& asset, bool prioritized);
    // Sets the stop flag and drops the pending assets; the priority deque and the results stay.
    virtual void stopLoading();

    // The folder the asset is looked for in, for messages.
    QString assetDirectoryPath(const TAsset& asset) const;

    // 0 gives 1, above 4 gives 4 (compared as unsigned, so a negative count gives 4 too).
    static int workerCountForIdealThreadCount(int idealThreadCount);
    int getWorkerCount() const { return static_cast<int>(m_workerThreads.size()); }
    std::shared_ptr<TAssetAsyncLoaderWorkQueue> getWorkQueue() const { return m_pWorkQueue; }

Q_SIGNALS:
    void assetLoaded(marok::assets::TAsset Asset, std::shared_ptr<::shared::TReadOnlyMemoryBlob> MemoryBlob);
    void assetLoadError(marok::assets::TAsset Asset, std::string ErrorText);
    // A failure of an asset whose report flag is false: not reported, but its receiver learns
    // that the asset is settled.
    void assetLoadErrorIgnored(marok::assets::TAsset Asset);

public Q_SLOTS:
    // Moves the pending asset of that file name to the end of the priority deque; nothing when
    // it is not pending (being opened, delivered, or unknown).
    void priorityLoadOfSpritesheet(marok::sprites::TSpritesheetID SpritesheetID);

private Q_SLOTS:
    void onWorkerThreadAssetLoaded();

private:
    void startWorkers(int workerCount);

    std::shared_ptr<TAssetFileSystemHelper> m_pAssetFileSystemHelper;
    std::vector<QThread*> m_workerThreads;
    std::shared_ptr<TAssetAsyncLoaderWorkQueue> m_pWorkQueue;
    TStopFlag m_pStopFlag;
    ::shared::TQtConnectionManager m_workerConnections;
};

}  // namespace marok::assets
