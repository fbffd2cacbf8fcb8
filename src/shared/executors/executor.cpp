/*
 * Runs tasks either directly inside start or on a worker thread, and announces each one after its
 * run returns. In the threaded case two queued calls carry the task pointer: one to the worker
 * object, one back to the executor. The task must therefore outlive both.
 */
#include "shared/executors/executor.h"

#include <QPointer>
#include <QRunnable>

namespace shared {

TExecutor::TExecutor(QObject* pParent)
    : QObject(pParent)
{
}

TExecutor::~TExecutor() = default;

void TExecutor::emitExecutedSignal(QRunnable* Task)
{
    Q_EMIT executed(Task);
}

void TSynchronousExecutor::start(QRunnable* Task)
{
    if (Task == nullptr)
        return;
    Task->run();
    emitExecutedSignal(Task);
}

namespace executors_private {

void TaskExecutorObject::execute(QRunnable* Task, TExecutor* ExecutedSignalEmitter)
{
    Task->run();
    // The emitter as context: an executor that went away meanwhile announces nothing.
    QMetaObject::invokeMethod(
        ExecutedSignalEmitter, [ExecutedSignalEmitter, Task] { ExecutedSignalEmitter->emitExecutedSignal(Task); },
        Qt::QueuedConnection);
}

}  // namespace executors_private

TSingleThreadedLowPriorityExecutor::TSingleThreadedLowPriorityExecutor(QObject* pParent)
    : TExecutor(pParent)
    , m_pWorker(new executors_private::TaskExecutorObject)
{
    m_pWorker->moveToThread(&m_workerThread);
    // The worker has no parent, as moveToThread demands, so the end of the thread is what deletes
    // it.
    connect(&m_workerThread, &QThread::finished, m_pWorker, &QObject::deleteLater);
    m_workerThread.start(QThread::LowPriority);
}

TSingleThreadedLowPriorityExecutor::~TSingleThreadedLowPriorityExecutor()
{
    // quit lets a running task finish, and wait blocks until it has: the task's lambda still uses
    // this executor, and a QThread must not be destroyed while running.
    m_workerThread.quit();
    m_workerThread.wait();
}

void TSingleThreadedLowPriorityExecutor::start(QRunnable* Task)
{
    if (Task == nullptr)
        return;
    executors_private::TaskExecutorObject* pWorker = m_pWorker;
    QMetaObject::invokeMethod(
        pWorker, [pWorker, Task, this] { pWorker->execute(Task, this); }, Qt::QueuedConnection);
}

}  // namespace shared
