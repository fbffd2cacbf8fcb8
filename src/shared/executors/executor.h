#pragma once

#include <QMetaType>
#include <QObject>
#include <QRunnable>
#include <QThread>

namespace shared {

// Runs QRunnable tasks somewhere and announces each one that has run. An executor never
// deletes a task: `executed` carries the pointer and its receivers may still use it, so the
// caller owns the task.
class TExecutor : public QObject
{
    Q_OBJECT

public:
    explicit TExecutor(QObject* pParent = nullptr);
    ~TExecutor() override;

    Q_INVOKABLE void emitExecutedSignal(QRunnable* Task);

public Q_SLOTS:
    virtual void start(QRunnable* Task) = 0;

Q_SIGNALS:
    void executed(QRunnable* Task);
};

// Runs the task at once on the caller's thread; `executed` follows before `start` returns.
class TSynchronousExecutor : public TExecutor
{
    Q_OBJECT

public:
    using TExecutor::TExecutor;

public Q_SLOTS:
    void start(QRunnable* Task) override;
};

namespace executors_private {

// Lives on the worker thread and runs the tasks that reach it there.
class TaskExecutorObject : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Runs the task, then has the emitter announce it on the emitter's own thread.
    void execute(QRunnable* Task, TExecutor* ExecutedSignalEmitter);
};

}  // namespace executors_private

// Runs the tasks one after another, in the order given, on one worker thread of low priority;
// `executed` arrives on the executor's thread. Tasks that have not started when the executor
// goes away are not run.
class TSingleThreadedLowPriorityExecutor : public TExecutor
{
    Q_OBJECT

public:
    explicit TSingleThreadedLowPriorityExecutor(QObject* pParent = nullptr);
    ~TSingleThreadedLowPriorityExecutor() override;

    const QThread& getWorkerThread() const { return m_workerThread; }

public Q_SLOTS:
    void start(QRunnable* Task) override;

private:
    QThread m_workerThread;
    executors_private::TaskExecutorObject* m_pWorker = nullptr;
};

}  // namespace shared

Q_DECLARE_METATYPE(QRunnable*)
