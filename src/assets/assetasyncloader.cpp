#include "assets/assetasyncloader.h"

#include "assets/assetfilesystemhelper.h"
#include "shared/files/readonlymemoryblob.h"

#include <QMutexLocker>
#include <QThread>
#include <QtDebug>

#include <exception>
#include <optional>

namespace marok::assets {

namespace {

constexpr unsigned long IDLE_WAIT_MSEC = 100;
constexpr unsigned MAXIMUM_WORKER_COUNT = 4;

int systemIdealThreadCount()
{
    static const int count = QThread::idealThreadCount();
    return count;
}

}  // namespace

void registerAssetMetaTypes()
{
    sprites::registerSpritesheetMetaTypes();
    qRegisterMetaType<TAsset>("TAsset");
    qRegisterMetaType<TAsset>("marok::assets::TAsset");
    qRegisterMetaType<std::string>("std::string");
    qRegisterMetaType<std::shared_ptr<::shared::TReadOnlyMemoryBlob>>("std::shared_ptr<::shared::TReadOnlyMemoryBlob>");
}

TAssetAsyncLoaderWorkQueue::TAssetAsyncLoaderWorkQueue()
{
    m_PendingAssets.max_load_factor(1.0f);
}

TAssetAsyncLoaderWorker::TAssetAsyncLoaderWorker(std::shared_ptr<TAssetAsyncLoaderWorkQueue> pWorkQueue,
                                                 std::shared_ptr<TAssetFileSystemHelper> pAssetFileSystemHelper,
                                                 TStopFlag pStopFlag, QObject* pParent)
    : QObject(pParent)
    , m_pWorkQueue(std::move(pWorkQueue))
    , m_pAssetFileSystemHelper(std::move(pAssetFileSystemHelper))
    , m_pStopFlag(std::move(pStopFlag))
{
}

TAssetAsyncLoaderWorker::~TAssetAsyncLoaderWorker() = default;

void TAssetAsyncLoaderWorker::startLoading()
{
    TAssetAsyncLoaderWorkQueue& queue = *m_pWorkQueue;
    while (!m_pStopFlag->load()) {
        std::optional<TAsset> job;
        bool prioritized = false;
        {
            QMutexLocker locker(&queue.m_QueueMutex);
            if (queue.m_PriorityAssets.empty() && queue.m_PendingAssets.empty())
                queue.m_WorkAvailable.wait(&queue.m_QueueMutex, IDLE_WAIT_MSEC);
            if (m_pStopFlag->load())
                break;
            if (!queue.m_PriorityAssets.empty()) {
                job = queue.m_PriorityAssets.front();
                queue.m_PriorityAssets.pop_front();
                prioritized = true;
            } else if (!queue.m_PendingAssets.empty()) {
                const auto first = queue.m_PendingAssets.begin();
                job = first->second;
                queue.m_PendingAssets.erase(first);
            }
        }
        if (!job)
            continue;
        QThread::currentThread()->setPriority(prioritized ? QThread::HighPriority : QThread::NormalPriority);

        TAssetLoadResult result{*job, nullptr, std::string()};
        try {
            result.m_pBlob = m_pAssetFileSystemHelper->loadAsset(*job);
        } catch (const std::exception& error) {
            result.m_ErrorText = error.what();
        } catch (...) {
            result.m_ErrorText = "unknown error";
        }
        if (!result.m_pBlob && result.m_ErrorText.empty())
            result.m_ErrorText = "no file";
        {
            QMutexLocker locker(&queue.m_ResultMutex);
            queue.m_Results.push_back(std::move(result));
        }
        Q_EMIT assetLoaded();
    }
}

TAssetAsyncLoader::TAssetAsyncLoader(std::shared_ptr<TAssetFileSystemHelper> pAssetFileSystemHelper, QObject* pParent)
    : TAssetAsyncLoader(std::move(pAssetFileSystemHelper), systemIdealThreadCount(), pParent)
{
}

TAssetAsyncLoader::TAssetAsyncLoader(std::shared_ptr<TAssetFileSystemHelper> pAssetFileSystemHelper,
                                     int idealThreadCount, QObject* pParent)
    : QObject(pParent)
    , m_pAssetFileSystemHelper(std::move(pAssetFileSystemHelper))
    , m_pWorkQueue(std::make_shared<TAssetAsyncLoaderWorkQueue>())
    , m_pStopFlag(std::make_shared<std::atomic_bool>(false))
{
    registerAssetMetaTypes();
    if (!m_pAssetFileSystemHelper)
        throw std::invalid_argument("TAssetAsyncLoader needs an asset file-system helper");
    startWorkers(workerCountForIdealThreadCount(idealThreadCount));
}

TAssetAsyncLoader::~TAssetAsyncLoader()
{
    m_WorkerConnections.disconnectAll();
    stopLoading();
    for (QThread* pThread : m_WorkerThreads) {
        pThread->quit();
        pThread->wait();
        // The thread has ended (its worker went with it), so it can go at once; a deferred
        // delete would wait for an event loop that may never run again.
        delete pThread;
    }
    m_WorkerThreads.clear();
}

int TAssetAsyncLoader::workerCountForIdealThreadCount(int idealThreadCount)
{
    const auto count = static_cast<unsigned>(idealThreadCount);
    if (count == 0)
        return 1;
    return static_cast<int>(count > MAXIMUM_WORKER_COUNT ? MAXIMUM_WORKER_COUNT : count);
}

void TAssetAsyncLoader::startWorkers(int workerCount)
{
    for (int index = 0; index < workerCount; ++index) {
        auto* pThread = new QThread();
        auto* pWorker = new TAssetAsyncLoaderWorker(m_pWorkQueue, m_pAssetFileSystemHelper, m_pStopFlag);
        pWorker->moveToThread(pThread);
        connect(pThread, &QThread::finished, pWorker, &QObject::deleteLater);
        connect(pThread, &QThread::started, pWorker, &TAssetAsyncLoaderWorker::startLoading);
        m_WorkerConnections.addConnection(connect(pWorker, &TAssetAsyncLoaderWorker::assetLoaded, this,
                                                  &TAssetAsyncLoader::onWorkerThreadAssetLoaded));
        m_WorkerThreads.push_back(pThread);
        pThread->start(QThread::NormalPriority);
    }
}

void TAssetAsyncLoader::addAssetToQueue(const TAsset& asset, bool prioritized)
{
    QMutexLocker locker(&m_pWorkQueue->m_QueueMutex);
    if (prioritized)
        m_pWorkQueue->m_PriorityAssets.push_back(asset);
    else
        m_pWorkQueue->m_PendingAssets[asset.m_Filename] = asset;
    m_pWorkQueue->m_WorkAvailable.wakeAll();
}

void TAssetAsyncLoader::stopLoading()
{
    m_pStopFlag->store(true);
    QMutexLocker locker(&m_pWorkQueue->m_QueueMutex);
    m_pWorkQueue->m_PendingAssets.clear();
    m_pWorkQueue->m_WorkAvailable.wakeAll();
}

void TAssetAsyncLoader::priorityLoadOfSpritesheet(marok::sprites::TSpritesheetID SpritesheetID)
{
    QMutexLocker locker(&m_pWorkQueue->m_QueueMutex);
    const auto found = m_pWorkQueue->m_PendingAssets.find(SpritesheetID);
    if (found == m_pWorkQueue->m_PendingAssets.end())
        return;
    m_pWorkQueue->m_PriorityAssets.push_back(found->second);
    m_pWorkQueue->m_PendingAssets.erase(found);
    m_pWorkQueue->m_WorkAvailable.wakeAll();
}

void TAssetAsyncLoader::onWorkerThreadAssetLoaded()
{
    // Several signals may find the results empty: one pass takes all there are.
    for (;;) {
        TAssetLoadResult result;
        {
            QMutexLocker locker(&m_pWorkQueue->m_ResultMutex);
            if (m_pWorkQueue->m_Results.empty())
                return;
            result = std::move(m_pWorkQueue->m_Results.front());
            m_pWorkQueue->m_Results.pop_front();
        }
        // A slot is an event-loop boundary: a receiver's exception ends here, per asset.
        try {
            if (result.m_ErrorText.empty())
                Q_EMIT assetLoaded(result.m_Asset, result.m_pBlob);
            else if (result.m_Asset.m_ReportLoadError)
                Q_EMIT assetLoadError(result.m_Asset, result.m_ErrorText);
            else
                Q_EMIT assetLoadErrorIgnored(result.m_Asset);
        } catch (const std::exception& error) {
            qCritical().noquote() << "Delivering asset" << result.m_Asset.m_Filename << "failed:" << error.what();
        } catch (...) {
            qCritical().noquote() << "Delivering asset" << result.m_Asset.m_Filename << "failed";
        }
    }
}

}  // namespace marok::assets
