// The task executors: the synchronous one runs on the caller's thread at once, the low-priority
// one on its own worker thread in order; both announce each task and never delete it.

#include "shared/executors/executor.h"

#include "main/testwaits.h"

#include <QRunnable>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// Records where and in which order it ran; the test owns it.
class TRecordingTask : public QRunnable
{
public:
    TRecordingTask(int number, std::vector<int>& order, std::mutex& mutex)
        : m_number(number)
        , m_order(order)
        , m_mutex(mutex)
    {
    }

    void run() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        thread = QThread::currentThread();
        m_order.push_back(m_number);
    }

    QThread* thread = nullptr;

private:
    int m_number;
    std::vector<int>& m_order;
    std::mutex& m_mutex;
};

TEST(SynchronousExecutor, RunsTheTaskAtOnceOnTheCallersThread)
{
    std::vector<int> order;
    std::mutex mutex;
    TRecordingTask task(1, order, mutex);
    shared::TSynchronousExecutor executor;
    QSignalSpy executed(&executor, &shared::TExecutor::executed);

    executor.start(&task);

    EXPECT_EQ(order, std::vector<int>{1});
    EXPECT_EQ(task.thread, QThread::currentThread());
    ASSERT_EQ(executed.count(), 1);
    EXPECT_EQ(executed.first().at(0).value<QRunnable*>(), &task);
}

TEST(SingleThreadedLowPriorityExecutor, RunsTheTasksInOrderOnOneLowPriorityWorker)
{
    std::vector<int> order;
    std::mutex mutex;
    std::vector<std::unique_ptr<TRecordingTask>> tasks;
    for (int number = 0; number < 20; ++number)
        tasks.push_back(std::make_unique<TRecordingTask>(number, order, mutex));
    shared::TSingleThreadedLowPriorityExecutor executor;
    std::vector<QRunnable*> announced;
    QObject::connect(&executor, &shared::TExecutor::executed, [&](QRunnable* Task) {
        // Announced on the executor's thread.
        EXPECT_EQ(QThread::currentThread(), executor.thread());
        announced.push_back(Task);
    });

    for (const auto& pTask : tasks)
        executor.start(pTask.get());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return announced.size() == tasks.size(); }, marok::test::waitLimitMilliseconds()));

    std::vector<int> expectedOrder;
    for (int number = 0; number < 20; ++number) {
        expectedOrder.push_back(number);
        EXPECT_EQ(announced[number], tasks[number].get());
        EXPECT_EQ(tasks[number]->thread, &executor.getWorkerThread());
    }
    EXPECT_EQ(order, expectedOrder);
    EXPECT_EQ(executor.getWorkerThread().priority(), QThread::LowPriority);
}

TEST(SingleThreadedLowPriorityExecutor, GoesAwayWhileTasksAreQueued)
{
    std::vector<int> order;
    std::mutex mutex;
    std::vector<std::unique_ptr<TRecordingTask>> tasks;
    for (int number = 0; number < 50; ++number)
        tasks.push_back(std::make_unique<TRecordingTask>(number, order, mutex));
    {
        shared::TSingleThreadedLowPriorityExecutor executor;
        for (const auto& pTask : tasks)
            executor.start(pTask.get());
    }
    // Whatever ran did so in order; the tasks themselves are still the test's.
    std::lock_guard<std::mutex> lock(mutex);
    for (std::size_t index = 0; index < order.size(); ++index)
        EXPECT_EQ(order[index], int(index));
}

}  // namespace
