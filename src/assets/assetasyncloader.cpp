/*
 * Loads assets on up to four worker threads and reports each outcome through signals of the
 * loader. Requests enter a shared queue with a priority list and a pending map; a worker takes
 * one, loads it without holding a lock, stores the result and signals. The loader's slot then
 * empties the result list and emits success, error or ignored error. Queue and results have
 * separate mutexes, and a shared stop flag ends the workers. Shutdown must set that flag before
 * waiting for the threads, because a worker's loop occupies its thread until then.
 */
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

// Bounds how long an idle worker sleeps. A stop that falls between a worker's flag test and its
// wait wakes nobody, and this limit lets the worker notice it anyway.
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
    // Qt looks queued argument types up by the name written in the signal or slot, so the type is
    // registered both with and without its namespace.
    qRegisterMetaType<TAsset>("TAsset");
    qRegisterMetaType<TAsset>("marok::assets::TAsset");
    qRegisterMetaType<std::string>("std::string");
    qRegisterMetaType<std::shared_ptr<::shared::TReadOnlyMemoryBlob>>("std::shared_ptr<::shared::TReadOnlyMemoryBlob>");
}

TAssetAsyncLoaderWorkQueue::TAssetAsyncLoaderWorkQueue()
{
    m_pendingAssets.max_load_factor(1.0f);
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
            QMutexLocker locker(&queue.m_queueMutex);
            if (queue.m_priorityAssets.empty() && queue.m_pendingAssets.empty())
                queue.m_workAvailable.wait(&queue.m_queueMutex, IDLE_WAIT_MSEC);
            // Tested again because the stop may have come during the wait; no new job is started
            // then.
            if (m_pStopFlag->load())
                break;
            if (!queue.m_priorityAssets.empty()) {
                job = queue.m_priorityAssets.front();
                queue.m_priorityAssets.pop_front();
                prioritized = true;
            } else if (!queue.m_pendingAssets.empty()) {
                // The map has no request order, so pending assets load in whatever order it yields
                // them. Only the priority list is first in, first out.
                const auto first = queue.m_pendingAssets.begin();
                job = first->second;
                queue.m_pendingAssets.erase(first);
            }
        }
        // The wait can end by timeout, or because another worker took the job first; both lead
        // back to the flag test.
        if (!job)
            continue;
        // Set for every job, so a thread raised for a priority asset drops back with its next
        // pending one.
        QThread::currentThread()->setPriority(prioritized ? QThread::HighPriority : QThread::NormalPriority);

        TAssetLoadResult result{*job, nullptr, std::string()};
        // An exception must not leave the thread's slot, as that would end the program; it travels
        // to the loader as text instead.
        try {
            result.m_pBlob = m_pAssetFileSystemHelper->loadAsset(*job);
        } catch (const std::exception& error) {
            result.m_errorText = error.what();
        } catch (...) {
            result.m_errorText = "unknown error";
        }
        // An empty error text means success to onWorkerThreadAssetLoaded(), so a missing blob must
        // always carry some text, even after an exception with an empty message.
        if (!result.m_pBlob && result.m_errorText.empty())
            result.m_errorText = "no file";
        {
            // The result is stored before the signal goes out, so the slot that the signal
            // triggers can find it.
            QMutexLocker locker(&queue.m_resultMutex);
            queue.m_results.push_back(std::move(result));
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
    // Checked before any thread starts, so the exception leaves no running worker behind.
    if (!m_pAssetFileSystemHelper)
        throw std::invalid_argument("TAssetAsyncLoader needs an asset file-system helper");
    startWorkers(workerCountForIdealThreadCount(idealThreadCount));
}

TAssetAsyncLoader::~TAssetAsyncLoader()
{
    // The order matters: first no more results are delivered to this object, then the workers are
    // told to stop, and only then is each thread waited for. A load already under way is finished
    // first, so this can block for as long as that load takes.
    m_workerConnections.disconnectAll();
    stopLoading();
    for (QThread* pThread : m_workerThreads) {
        pThread->quit();
        pThread->wait();
        // The thread has ended (its worker went with it), so it can go at once; a deferred
        // delete would wait for an event loop that may never run again.
        delete pThread;
    }
    m_workerThreads.clear();
}

QString TAssetAsyncLoader::assetDirectoryPath(const TAsset& asset) const
{
    return m_pAssetFileSystemHelper->directoryOf(asset).absolutePath();
}

int TAssetAsyncLoader::workerCountForIdealThreadCount(int idealThreadCount)
{
    // 0 gives one worker, 2 gives two and 16 gives four. A negative count becomes a huge unsigned
    // one and also gives four.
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
        // The worker is created without a parent because Qt does not move an object that has one
        // to another thread.
        pWorker->moveToThread(pThread);
        connect(pThread, &QThread::finished, pWorker, &QObject::deleteLater);
        // Connected before the thread starts, or the started signal could be missed and the worker
        // would never load anything.
        connect(pThread, &QThread::started, pWorker, &TAssetAsyncLoaderWorker::startLoading);
        // The loader lives in another thread than the worker, so Qt queues this call and the slot
        // runs in the loader's thread.
        m_workerConnections.addConnection(connect(pWorker, &TAssetAsyncLoaderWorker::assetLoaded, this,
                                                  &TAssetAsyncLoader::onWorkerThreadAssetLoaded));
        m_workerThreads.push_back(pThread);
        pThread->start(QThread::NormalPriority);
    }
}

void TAssetAsyncLoader::addAssetToQueue(const TAsset& asset, bool prioritized)
{
    // Pending assets are keyed by file name, so a repeated request replaces the waiting one, while
    // the priority list keeps each request.
    QMutexLocker locker(&m_pWorkQueue->m_queueMutex);
    if (prioritized)
        m_pWorkQueue->m_priorityAssets.push_back(asset);
    else
        m_pWorkQueue->m_pendingAssets[asset.m_Filename] = asset;
    m_pWorkQueue->m_workAvailable.wakeAll();
}

void TAssetAsyncLoader::stopLoading()
{
    // Set before the wake-up, so that woken workers see it and leave their loops. Nothing sets it
    // back, so this loader loads nothing afterwards.
    m_pStopFlag->store(true);
    QMutexLocker locker(&m_pWorkQueue->m_queueMutex);
    m_pWorkQueue->m_pendingAssets.clear();
    m_pWorkQueue->m_workAvailable.wakeAll();
}

void TAssetAsyncLoader::priorityLoadOfSpritesheet(marok::sprites::TSpritesheetID SpritesheetID)
{
    QMutexLocker locker(&m_pWorkQueue->m_queueMutex);
    const auto found = m_pWorkQueue->m_pendingAssets.find(SpritesheetID);
    // An asset that was never queued, or that a worker has already taken, is left as it is.
    if (found == m_pWorkQueue->m_pendingAssets.end())
        return;
    // Copied before the erase, which invalidates the iterator. It joins the end of the priority
    // list, behind earlier priority requests.
    m_pWorkQueue->m_priorityAssets.push_back(found->second);
    m_pWorkQueue->m_pendingAssets.erase(found);
    m_pWorkQueue->m_workAvailable.wakeAll();
}

void TAssetAsyncLoader::onWorkerThreadAssetLoaded()
{
    // Several signals may find the results empty: one pass takes all there are.
    for (;;) {
        // The result is moved out under the lock and announced after it is released, so slow
        // receivers do not hold up workers storing results. If three results wait, the first call
        // handles all three and the calls for the other two signals return at once.
        TAssetLoadResult result;
        {
            QMutexLocker locker(&m_pWorkQueue->m_resultMutex);
            if (m_pWorkQueue->m_results.empty())
                return;
            result = std::move(m_pWorkQueue->m_results.front());
            m_pWorkQueue->m_results.pop_front();
        }
        // Receivers are the asset manager's slots, which turn their own failures into errors.
        if (result.m_errorText.empty())
            Q_EMIT assetLoaded(result.m_asset, result.m_pBlob);
        else if (result.m_asset.m_ReportLoadError)
            Q_EMIT assetLoadError(result.m_asset, result.m_errorText);
        else {
            // Left out without an error, as its requester asked; the log still says why, as what
            // it would have shown is missing.
            qInfo().noquote() << QStringLiteral("Asset '%1' is left out: %2")
                                     .arg(result.m_asset.m_Filename, QString::fromStdString(result.m_errorText));
            Q_EMIT assetLoadErrorIgnored(result.m_asset);
        }
    }
}

}  // namespace marok::assets
