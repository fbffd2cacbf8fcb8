/*
 * Puts a game client and its primary session on a fake clock and writes the calls under test into
 * one shared log. The client and session subclasses append to the log from their overridden
 * virtual methods, so a test reads back kind, timestamp and thread in call order. The fake clock
 * moves through the helpers here or through the sleeper given to the client, while Qt's timers
 * still run on real time. The fixture creates the client in SetUp; a session exists after
 * startSession, which a test calls when it needs one. Log, clock and options belong to the fixture
 * and have to outlive the client that uses them.
 */
#pragma once

#include "client/gameclient.h"

#include "clientqmlsetup.h"
#include "config/clientoptions.h"
#include "config/marokconfig.h"
#include "game/gamesessionmetainfo.h"
#include "gamesessiondouble.h"
#include "main/fakeclock.h"
#include "shared/files/filesystemhelper.h"
#include "shared/product/marokfilesystemhelper.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace marok::test {

constexpr qint64 NANOSECONDS_PER_MICROSECOND = 1000;
// A clock far from zero, so that the arithmetic of the prediction shows.
constexpr qint64 CLOCK_START_MILLISECONDS = 1700000000000;

// What reached the client's frame update and the session, in order, and on which thread.
struct TFrameEvent
{
    enum EKind {
        UPDATE,
        PREPARE,
        WAKE_UP,
    };

    // A wake-up carries no time of its own and is logged with timestamp 0, so whole events can
    // still be compared.
    EKind kind;
    qint64 timestamp;
    QThread* pThread;

    // The thread takes part in the comparison, so the right call on the wrong thread makes a
    // comparison of event lists fail.
    bool operator==(const TFrameEvent& other) const
    {
        return kind == other.kind && timestamp == other.timestamp && pThread == other.pThread;
    }
};

// Written from the GUI thread only when the client is right; guarded so that the test itself
// stays defined when it is not.
class TFrameLog
{
public:
    void add(TFrameEvent::EKind kind, qint64 timestamp)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The thread is read here, inside the call, so it names the caller and not the thread that
        // later reads the log.
        m_events.push_back({kind, timestamp, QThread::currentThread()});
    }
    std::vector<TFrameEvent> take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Copying and emptying happen under one lock, so an event added meanwhile lands either in
        // this result or in the next one, never in both or neither.
        return std::exchange(m_events, {});
    }
    std::size_t size()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_events.size();
    }

private:
    std::mutex m_mutex;
    std::vector<TFrameEvent> m_events;
};

class TFrameTestClient : public marok::client::TGameClient
{
    Q_OBJECT

public:
    TFrameTestClient(TFrameLog& log, QQmlEngine* pEngine, QQuickItem* pPlaceholder,
                     std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper,
                     std::shared_ptr<marok::config::TClientOptions> pOptions,
                     std::shared_ptr<marok::config::TMarokConfig> pConfiguration)
        : marok::client::TGameClient(pEngine, pPlaceholder, std::move(pFileSystemHelper), std::move(pOptions),
                                     std::move(pConfiguration), nullptr)
        , m_log(log)
    {
    }

    void onUpdateWithTimestamp(const ::shared::TMilliseconds& TimestampMilliseconds) override
    {
        // Logged before the base class runs, so the update stands ahead of whatever the base
        // implementation causes in the session.
        m_log.add(TFrameEvent::UPDATE, TimestampMilliseconds);
        marok::client::TGameClient::onUpdateWithTimestamp(TimestampMilliseconds);
    }

private:
    // A reference, not a copy: the log must live longer than the client.
    TFrameLog& m_log;
};

class TRecordingSession : public marok::test::TGameSessionDouble
{
    Q_OBJECT

public:
    TRecordingSession(const marok::test::TGameSessionServices& services, TFrameLog& log)
        : TGameSessionDouble(services)
        , m_log(log)
    {
    }

    void onPrepareNextFrameToRender(const ::shared::TMilliseconds& NextFramePredictedTimestamp) override
    {
        m_log.add(TFrameEvent::PREPARE, NextFramePredictedTimestamp);
        TGameSessionDouble::onPrepareNextFrameToRender(NextFramePredictedTimestamp);
    }
    // Only logs and does not call the double's own handler. Tests count these entries, two for
    // each swapped frame of a session.
    void wakeUpPlayerMovementIntentHandler() override { m_log.add(TFrameEvent::WAKE_UP, 0); }
    qint64 msecUntilChangeByTime() const override { return m_msecUntilChange; }
    // What the session answers about its world's next change by itself.
    void setMsecUntilChange(qint64 milliseconds) { m_msecUntilChange = milliseconds; }

private:
    TFrameLog& m_log;
    // In milliseconds. -1 means that nothing changes by itself, 0 that a change is already under
    // way.
    qint64 m_msecUntilChange = -1;
};

// A game client on a fake clock, with a sleeper that only moves the clock, and the session it
// drives frames for.
class TFrameFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { marok::client::test::prepareClientQml(); }
    void SetUp() override { createClient(); }

    // The client, reading the user's config.ini `userConfig` when it is not empty.
    void createClient(const QByteArray& userConfig = {})
    {
        // The ASSERT macros leave the function on failure and need a void return type, which is
        // why the helpers that use them return nothing.
        ASSERT_TRUE(m_baseDirectory.isValid());
        ASSERT_TRUE(m_userDataDirectory.isValid());
        marok::config::initConfigResources();
        m_pFileSystemHelper = std::make_shared<marok::shared::TMarokFileSystemHelper>(
            QDir(m_baseDirectory.path()), std::make_shared<::shared::TFileSystemHelper>());
        m_pFileSystemHelper->setUserDataDirectory(QDir(m_userDataDirectory.path()));
        // The window's content item is the parent and owns the placeholder, so the raw pointer
        // needs no delete and stays valid as long as the window.
        m_pPlaceholder = new QQuickItem(m_window.contentItem());
        m_pPlaceholder->setObjectName(QStringLiteral("placeholder"));
        if (!userConfig.isEmpty())
            writeUserConfig(userConfig);

        // Reads config.ini now, so the user's file has to be written before this line; text
        // written later would not be in this configuration.
        auto pConfiguration = std::make_shared<marok::config::TMarokConfig>(m_pFileSystemHelper->loadConfigIni());
        m_pClient = std::make_unique<TFrameTestClient>(m_log, &m_engine, m_pPlaceholder, m_pFileSystemHelper,
                                                       m_pOptions, pConfiguration);
        m_pClient->setClock(m_pClock);
        // Stands in for a real sleep: it notes the length and moves the clock by exactly that
        // much. A wait of 1999 µs adds 1999 to m_sleeps and 1999000 ns to the clock, without any
        // real delay.
        m_pClient->setFrameSleeper([this](qint64 microseconds) {
            m_sleeps.push_back(microseconds);
            m_pClock->advanceNanoseconds(microseconds * NANOSECONDS_PER_MICROSECOND);
        });
        m_pClient->initialize();
    }

    void TearDown() override
    {
        // The client goes first, while the session, the log and the clock that its sleeper
        // captures through this fixture still exist.
        m_pClient.reset();
        m_pSession.reset();
    }

    void writeUserConfig(const QByteArray& text)
    {
        ASSERT_TRUE(QDir(m_userDataDirectory.path()).mkpath(QStringLiteral("conf")));
        // The file is closed when this local object goes out of scope, which flushes the text
        // before createClient loads the configuration.
        QFile file(m_userDataDirectory.filePath(QStringLiteral("conf/config.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // A session on the client's clock, as the client makes a live one, unless the test gave the
    // services another clock.
    void startSession(bool onTheClientsClock = true)
    {
        // Overwrites any clock already in the services. A test with its own clock must set it
        // first and pass false.
        if (onTheClientsClock)
            m_sessionServices.pClock = m_pClock;
        m_pSession = std::make_shared<TRecordingSession>(m_sessionServices, m_log);
        // The session is initialized before it becomes primary, so the client never gets a
        // half-built one.
        m_pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
        m_pClient->setPrimaryGameSession(m_pSession);
    }

    void limitFrames(int framesPerSecond)
    {
        // The options object is shared with the client, so the new limit counts from its next
        // frame on. A limit of 60 gives an interval of 16666 µs.
        m_pOptions->setBoolOption(marok::config::EClientOption::FrameRateLimitEnabled, true);
        m_pOptions->setIntOption(marok::config::EClientOption::FrameRateLimit, framesPerSecond);
    }

    void advanceMicroseconds(qint64 microseconds)
    {
        m_pClock->advanceNanoseconds(microseconds * NANOSECONDS_PER_MICROSECOND);
    }

    // One frame that takes `renderMicroseconds` to render, as the window and its render
    // thread would drive it.
    void renderFrame(qint64 renderMicroseconds)
    {
        m_pClient->onBeforeRenderFrameMainThread();
        // The clock moves between the frame's start and its swap, so the measured duration is
        // exactly the argument: ten frames of 4000 average 4000.
        advanceMicroseconds(renderMicroseconds);
        m_pClient->onRenderThreadFrameSwapped();
    }

    qint64 nowMicroseconds() const { return m_pClock->currentTimestampMicroseconds(); }

    QTemporaryDir m_baseDirectory;
    QTemporaryDir m_userDataDirectory;
    QQmlEngine m_engine;
    QQuickWindow m_window;
    QQuickItem* m_pPlaceholder = nullptr;
    std::shared_ptr<marok::shared::TMarokFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<marok::config::TClientOptions> m_pOptions = std::make_shared<marok::config::TClientOptions>();
    std::shared_ptr<marok::test::TFakeClock> m_pClock = std::make_shared<marok::test::TFakeClock>(
        CLOCK_START_MILLISECONDS);
    std::vector<qint64> m_sleeps;
    TFrameLog m_log;
    marok::test::TGameSessionServices m_sessionServices;
    std::shared_ptr<TRecordingSession> m_pSession;
    // Declared last and therefore destroyed first, even if TearDown did not reset it.
    std::unique_ptr<TFrameTestClient> m_pClient;
};

}  // namespace marok::test
