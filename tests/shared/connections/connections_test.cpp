/*
 * Checks two helpers around Qt signals: TQtConnectionManager, which collects connections and ends
 * them together, and TQtConnectionWrapper, which merges bursts of source signals into fewer
 * signals of its own. The manager tests count calls of connected lambdas before and after
 * disconnecting. The wrapper tests call its slot directly or through a connected source and count
 * the results with a spy. By default the merged signal arrives from the event loop, so these tests
 * wait on the spy and then run the loop a little longer to catch a surplus one.
 */
#include "shared/connections/qtconnectionmanager.h"
#include "shared/connections/qtconnectionwrapper.h"

#include "main/testwaits.h"

#include <QObject>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// objectNameChanged serves as a source signal that any QObject can be made to emit.
void emitSource(QObject& source)
{
    // Qt emits objectNameChanged only when the name really changes. The counter never repeats a
    // name, so each call gives one signal, whichever source it is used on.
    static int counter = 0;
    source.setObjectName(QString::number(++counter));
}

// Lets queued work and zero-delay timers run, more than one pass: room for a signal that must
// not come. A signal that must come is waited for on its spy.
void spinEventLoop()
{
    QTest::qWait(20);
}

TEST(QtConnectionManager, DisconnectAllEndsEveryConnection)
{
    QObject source;
    QObject receiver;
    int calls = 0;
    shared::TQtConnectionManager manager;
    manager.disconnectAll();  // empty: nothing to do

    // The lambdas add 1 and 10, so a total of 11 shows that each ran exactly once.
    manager.addConnection(QObject::connect(&source, &QObject::objectNameChanged, &receiver, [&] { ++calls; }));
    manager.addConnection(QObject::connect(&source, &QObject::objectNameChanged, &receiver, [&] { calls += 10; }));
    emitSource(source);
    EXPECT_EQ(calls, 11);

    manager.disconnectAll();
    EXPECT_EQ(manager.connectionCount(), 0);
    emitSource(source);
    EXPECT_EQ(calls, 11);
    manager.disconnectAll();  // twice: still nothing to do
}

TEST(QtConnectionManager, DestructorDisconnects)
{
    QObject source;
    int calls = 0;
    {
        shared::TQtConnectionManager manager;
        // No receiver is given, so while the source lives just the manager's destructor can end
        // this connection.
        manager.addConnection(QObject::connect(&source, &QObject::objectNameChanged, [&] { ++calls; }));
        emitSource(source);
    }
    emitSource(source);
    EXPECT_EQ(calls, 1);
}

TEST(QtConnectionManager, SkipsConnectionsThatAlreadyEnded)
{
    QObject source;
    shared::TQtConnectionManager manager;
    {
        // This receiver dies before the source, the source further down dies before the manager.
        // Either way Qt has already ended the connection, and disconnectAll must cope with the
        // stale handle and still end at zero.
        QObject receiver;
        manager.addConnection(QObject::connect(&source, &QObject::objectNameChanged, &receiver, [] {}));
    }
    auto shortLivedSource = std::make_unique<QObject>();
    manager.addConnection(QObject::connect(shortLivedSource.get(), &QObject::objectNameChanged, [] {}));
    shortLivedSource.reset();

    manager.disconnectAll();
    EXPECT_EQ(manager.connectionCount(), 0);
}

class QtConnectionWrapper : public ::testing::Test
{
protected:
    // Has to be declared before the spy, whose initialiser uses it. Held by pointer so that a test
    // can destroy the wrapper while the spy lives on.
    std::unique_ptr<shared::TQtConnectionWrapper> m_pWrapper = std::make_unique<shared::TQtConnectionWrapper>();
    QSignalSpy m_spy{m_pWrapper.get(), &shared::TQtConnectionWrapper::signal};

    void notify(int times)
    {
        for (int i = 0; i < times; ++i)
            m_pWrapper->onSignalEmitted();
    }
};

TEST_F(QtConnectionWrapper, BurstBecomesOneSignalInTheNextPass)
{
    notify(3);
    EXPECT_EQ(m_spy.count(), 0);
    EXPECT_EQ(m_pWrapper->signalCount(), 3);
    ASSERT_TRUE(m_spy.wait(marok::test::waitLimitMilliseconds()));
    // The wait above returns at the first signal; running the loop further gives a wrong second
    // one time to show up.
    spinEventLoop();
    EXPECT_EQ(m_spy.count(), 1);

    // Saturated until the owner resets the count.
    notify(1);
    spinEventLoop();
    EXPECT_EQ(m_spy.count(), 1);

    m_pWrapper->resetSignalCount();
    notify(1);
    ASSERT_TRUE(m_spy.wait(marok::test::waitLimitMilliseconds()));
    EXPECT_EQ(m_spy.count(), 2);
}

TEST_F(QtConnectionWrapper, WithoutCompressionABurstStillEndsInOneSignal)
{
    m_pWrapper->setCompressSignals(false);
    notify(3);
    EXPECT_EQ(m_spy.count(), 0);
    ASSERT_TRUE(m_spy.wait(marok::test::waitLimitMilliseconds()));
    spinEventLoop();
    EXPECT_EQ(m_spy.count(), 1);

    // No reset needed without compression.
    notify(2);
    // Two more notifications bring the total from 1 to 2 without resetSignalCount, which the
    // compressing wrapper above needed.
    ASSERT_TRUE(m_spy.wait(marok::test::waitLimitMilliseconds()));
    spinEventLoop();
    EXPECT_EQ(m_spy.count(), 2);
}

TEST_F(QtConnectionWrapper, SynchronousWrapperSignalsAtOnce)
{
    // Three notifications give one signal with compression and three without. The count is read
    // before the event loop runs, which proves direct delivery, and again afterwards to show that
    // nothing was queued as well.
    const struct
    {
        bool compress;
        int expectedSignals;
    } cases[] = {{true, 1}, {false, 3}};
    for (const auto& c : cases) {
        shared::TQtConnectionWrapper wrapper;
        wrapper.makeSynchronous();
        wrapper.setCompressSignals(c.compress);
        QSignalSpy spy(&wrapper, &shared::TQtConnectionWrapper::signal);
        for (int i = 0; i < 3; ++i)
            wrapper.onSignalEmitted();
        EXPECT_EQ(spy.count(), c.expectedSignals) << "compress " << c.compress;
        spinEventLoop();
        EXPECT_EQ(spy.count(), c.expectedSignals) << "compress " << c.compress;
    }
}

TEST_F(QtConnectionWrapper, SourcesFeedTheWrapperUntilDisconnected)
{
    QObject source;
    m_pWrapper->connectSource(&source, &QObject::objectNameChanged);
    emitSource(source);
    emitSource(source);
    ASSERT_TRUE(m_spy.wait(marok::test::waitLimitMilliseconds()));
    EXPECT_EQ(m_pWrapper->signalCount(), 2);

    m_pWrapper->disconnectSources();
    // Without this reset the wrapper would still be saturated, and a source that was still
    // connected could go unnoticed in the spy's count.
    m_pWrapper->resetSignalCount();
    emitSource(source);
    spinEventLoop();
    EXPECT_EQ(m_pWrapper->signalCount(), 0);
    EXPECT_EQ(m_spy.count(), 1);
}

TEST_F(QtConnectionWrapper, PendingSignalDiesWithTheWrapper)
{
    QObject source;
    m_pWrapper->connectSource(&source, &QObject::objectNameChanged);
    emitSource(source);
    // Destroys the wrapper before the event loop has run, while its signal is still pending.
    m_pWrapper.reset();
    spinEventLoop();
    EXPECT_EQ(m_spy.count(), 0);
    emitSource(source);  // must not reach the destroyed wrapper
}

}  // namespace
