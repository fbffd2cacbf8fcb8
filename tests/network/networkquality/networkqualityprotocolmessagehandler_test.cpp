/*
 * Drives the network quality handler with a fake clock and checks when it sends pings, when it
 * reports the server as silent and what latency it shows. The fixture logs in at a fixed time and
 * records outgoing pings and ping-backs from the handler's signals. Nothing runs by itself: a test
 * moves the clock and calls updatePingSchedule(), which sends due pings and finds timeouts. An
 * incoming ping or ping-back takes two calls, first handleAnyMessage() with the whole envelope,
 * then the handler for its type. The expected times rest on two spans, 5 s between unanswered
 * pings and 15 s of silence before a timeout.
 */
#include "main/fakeclock.h"
#include "network/networkqualityprotocolmessagehandler.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vector>

using marok::network::EConnectionType;
using marok::network::TNetworkQualityProtocolMessageHandler;
using namespace marok::protobuf::protocol;

namespace {

// Well away from zero, so a time counted from the login can't be confused with one counted from
// zero. Expected times are written as offsets from it.
constexpr qint64 LOGIN_TIME = 1000000;

// A handler after a successful game login at LOGIN_TIME, with every outgoing ping recorded at
// the fake time it left.
class NetworkQualityTest : public ::testing::Test
{
protected:
    // The order matters: the clock is set first, so that the login happens at LOGIN_TIME, and the
    // slots are connected before the login is handled, so that no ping goes unrecorded.
    void SetUp() override
    {
        m_pClock->setMilliseconds(LOGIN_TIME);
        QObject::connect(
            &m_handler, &TNetworkQualityProtocolMessageHandler::sendPingMessage,
            [this](const GameclientMessagePing&) { m_pingTimes.push_back(m_pClock->currentTimestampMilliseconds()); });
        QObject::connect(&m_handler, &TNetworkQualityProtocolMessageHandler::sendPingBackMessage,
                         [this](const GameclientMessagePingBack&) { ++m_pingBacks; });
        m_handler.handleLoginSuccessMessage(GameserverMessageLoginSuccess());
    }

    // Runs the 50 ms network tick until `until` (inclusive).
    void tickUntil(qint64 until)
    {
        // Looks one step ahead, so the clock never passes the target. From the login, a target of
        // +14,950 gives 299 ticks. The first tick comes 50 ms after the current time, and a target
        // less than 50 ms away gives none.
        while (m_pClock->currentTimestampMilliseconds() + 50 <= until) {
            m_pClock->advanceMilliseconds(50);
            m_handler.updatePingSchedule();
        }
    }

    // Runs the schedule without moving the clock. Called right after the login, it makes the first
    // ping leave at LOGIN_TIME itself, where tickUntil() would send it 50 ms later.
    void tickNow() { m_handler.updatePingSchedule(); }

    // Plays one incoming message, first through the general handler and then through the typed
    // one. 29 makes a ping and 30 a ping-back; another number gives a message without an
    // extension, which reaches only handleAnyMessage().
    void receive(int extension)
    {
        auto pMessage = std::make_shared<GameserverMessage>();
        // The type is 0 whatever the extension, so in messages made here the extension alone marks
        // a ping or a ping-back.
        pMessage->set_type(static_cast<GAMESERVER_MESSAGE_TYPE>(0));
        // Called for its side effect: it creates the extension, which then counts as present
        // although it is empty.
        if (extension == 29)
            pMessage->MutableExtension(GameserverMessagePing::extension);
        else if (extension == 30)
            pMessage->MutableExtension(GameserverMessagePingBack::extension);
        m_handler.handleAnyMessage(pMessage);
        if (extension == 29)
            m_handler.handlePingMessage(GameserverMessagePing());
        else if (extension == 30)
            m_handler.handlePingBackMessage(GameserverMessagePingBack());
    }
    void receiveOrdinary() { receive(0); }
    void receivePingBack() { receive(30); }

    std::shared_ptr<marok::test::TFakeClock> m_pClock = std::make_shared<marok::test::TFakeClock>();
    // Its initialiser reads m_pClock, so that member has to stay above it. Both hold the same
    // clock object, and moving m_pClock moves the handler's time.
    TNetworkQualityProtocolMessageHandler m_handler{m_pClock};
    std::vector<qint64> m_pingTimes;
    int m_pingBacks = 0;
};

}  // namespace

// Builds its own handler, because the fixture's SetUp() would log in. 1,000 ticks of 50 ms make 50
// s, more than three times the silence that leads to a timeout after a login.
TEST(NetworkQualityIdle, NothingHappensBeforeTheGameLogin)
{
    auto pClock = std::make_shared<marok::test::TFakeClock>(5000);
    TNetworkQualityProtocolMessageHandler handler(pClock);
    QSignalSpy pings(&handler, &TNetworkQualityProtocolMessageHandler::sendPingMessage);
    QSignalSpy timeouts(&handler, &TNetworkQualityProtocolMessageHandler::pingTimeoutOccurred);
    for (int tick = 0; tick < 1000; ++tick) {
        pClock->advanceMilliseconds(50);
        handler.updatePingSchedule();
    }
    EXPECT_EQ(pings.count(), 0);
    EXPECT_EQ(timeouts.count(), 0);
}

TEST_F(NetworkQualityTest, SilentServerGetsThreePingsThenATimeoutAndRecoversOnAnyMessage)
{
    QSignalSpy timeouts(&m_handler, &TNetworkQualityProtocolMessageHandler::pingTimeoutOccurred);
    QSignalSpy recovered(&m_handler, &TNetworkQualityProtocolMessageHandler::pingTimeoutRecovered);
    tickNow();
    // +14,950 is the last tick before the 15 s are over: all three pings are out, and the third
    // has been waiting for 4.95 s.
    tickUntil(LOGIN_TIME + 14950);
    EXPECT_EQ(m_pingTimes, (std::vector<qint64>{LOGIN_TIME, LOGIN_TIME + 5000, LOGIN_TIME + 10000}));
    EXPECT_EQ(timeouts.count(), 0);
    tickUntil(LOGIN_TIME + 15000);
    EXPECT_EQ(timeouts.count(), 1);
    EXPECT_TRUE(m_handler.isTimedOut());
    // Another 15 s of silence brings neither a fourth ping nor a second signal, so one silence is
    // reported once.
    tickUntil(LOGIN_TIME + 30000);
    EXPECT_EQ(m_pingTimes.size(), 3u);
    EXPECT_EQ(timeouts.count(), 1);

    receivePingBack();
    EXPECT_EQ(recovered.count(), 1);
    EXPECT_FALSE(m_handler.isTimedOut());
}

// The answer to a ping may wait unread behind the client's own backlog: while the server's bytes
// keep arriving there is no warning, and the timeout counts from the last of them.
TEST_F(NetworkQualityTest, ServerBytesWaitingUnreadHoldTheTimeoutUntilTheServerFallsSilent)
{
    QSignalSpy timeouts(&m_handler, &TNetworkQualityProtocolMessageHandler::pingTimeoutOccurred);
    tickNow();
    // Bytes arrive every second for 20 s, none of them read.
    for (qint64 second = 1; second <= 20; ++second) {
        // The 20 s of this loop are longer than the 15 s limit, so without the calls to
        // handleUnreadTraffic() the timeout would come while it runs.
        tickUntil(LOGIN_TIME + second * 1000);
        m_handler.handleUnreadTraffic();
    }
    tickUntil(LOGIN_TIME + 34950);
    EXPECT_EQ(timeouts.count(), 0) << "the server spoke 14.95 s ago";
    tickUntil(LOGIN_TIME + 35000);
    EXPECT_EQ(timeouts.count(), 1) << "15 s of silence since the last bytes";
}

// An answer gives a measured latency. While an answer is overdue, an estimate made from the
// waiting time takes its place and the measured flag turns false.
TEST_F(NetworkQualityTest, LatencyIsMeasuredOnAnswerAndEstimatedWhileOverdue)
{
    struct TStep
    {
        qint64 at;  // after login
        bool pingBack;
        qint64 expectedLatency;
        bool expectedMeasured;
    };
    // An answer leaves one ping counted as unanswered, so the next ping on a quiet link is due
    // 15 s after the answer plus one ping spacing.
    const TStep steps[] = {
        {0, false, 0, false},         // first ping leaves
        {120, true, 120, true},       // answered after 120 ms
        {20120, false, 120, true},    // next ping leaves
        {21870, false, 1500, false},  // 1,750 ms unanswered
        {22120, false, 2000, false},  // 2,000 ms unanswered
        {22220, true, 2100, true},
    };
    // The clock jumps straight to each step, with one tick there and none in between. The
    // ping-back is handled first, so that the tick already knows of the answer. The ping of
    // +20,120 has waited 1,750 ms at +21,870, where 1,500 is expected, and 2,000 ms at +22,120,
    // where 2,000 is expected. The answer at +22,220 then gives the exact 2,100.
    for (const TStep& step : steps) {
        SCOPED_TRACE(step.at);
        m_pClock->setMilliseconds(LOGIN_TIME + step.at);
        if (step.pingBack)
            receivePingBack();
        tickNow();
        EXPECT_EQ(m_handler.latency().latency, step.expectedLatency);
        EXPECT_EQ(m_handler.latency().measured, step.expectedMeasured);
    }
    EXPECT_EQ(m_pingTimes, (std::vector<qint64>{LOGIN_TIME, LOGIN_TIME + 20120}));
}

// Each ordinary message proposes a ping 5 s after itself, and the earlier of that time and the
// planned one wins.
TEST_F(NetworkQualityTest, OrdinaryTrafficBringsTheNextPingForwardOnce)
{
    tickNow();
    m_pClock->setMilliseconds(LOGIN_TIME + 1000);
    receivePingBack();  // next ping due at +16,000
    m_pClock->setMilliseconds(LOGIN_TIME + 3000);
    receiveOrdinary();  // moves it to +8,000
    m_pClock->setMilliseconds(LOGIN_TIME + 4000);
    receiveOrdinary();  // +9,000 would be later: unchanged
    // +7,950 is the tick just before the ping is due, so the two checks together pin it to a
    // single tick.
    tickUntil(LOGIN_TIME + 7950);
    EXPECT_EQ(m_pingTimes.size(), 1u);
    tickUntil(LOGIN_TIME + 8000);
    ASSERT_EQ(m_pingTimes.size(), 2u);
    EXPECT_EQ(m_pingTimes.back(), LOGIN_TIME + 8000);
    // Once a ping is out, ordinary traffic changes nothing until the answer.
    m_pClock->setMilliseconds(LOGIN_TIME + 9000);
    receiveOrdinary();
    tickUntil(LOGIN_TIME + 13000);
    // +13,000 is 5 s after the ping at +8,000, not 5 s after the message at +9,000.
    ASSERT_EQ(m_pingTimes.size(), 3u);
    EXPECT_EQ(m_pingTimes.back(), LOGIN_TIME + 13000);
}

TEST_F(NetworkQualityTest, ServerPingIsAnsweredAndReportedWithItsRoute)
{
    QSignalSpy received(&m_handler, &TNetworkQualityProtocolMessageHandler::pingMessageReceived);
    auto pMessage = std::make_shared<GameserverMessage>();
    pMessage->set_type(static_cast<GAMESERVER_MESSAGE_TYPE>(29));
    pMessage->MutableExtension(GameserverMessagePing::extension);
    pMessage->mutable_meta_data()->set_sequence_number(77);
    pMessage->mutable_meta_data()->set_connection_type(CONNECTION_TYPE_UNPROTECTED);
    // The typed message passed next is empty, so the number 77 and the route can come only from
    // this envelope. That is why this call has to be made first.
    m_handler.handleAnyMessage(pMessage);
    m_handler.handlePingMessage(GameserverMessagePing());
    ASSERT_EQ(received.count(), 1);
    EXPECT_EQ(received.first().at(0).toUInt(), 77u);
    EXPECT_EQ(received.first().at(1).value<EConnectionType>(), EConnectionType::Unprotected);
    EXPECT_EQ(m_pingBacks, 1);
}

TEST_F(NetworkQualityTest, ConnectionPingBackNamesTheRoute)
{
    std::vector<CONNECTION_TYPE> sent;
    QObject::connect(&m_handler, &TNetworkQualityProtocolMessageHandler::sendConnectionPingBackMessage,
                     [&sent](const GameclientMessageConnectionPingBack& message) {
                         // ASSERT_TRUE returns from this lambda only, not from the test. The route
                         // is then missing from the list, and the comparison at the end fails as
                         // well.
                         ASSERT_TRUE(message.has_connection_type());
                         sent.push_back(message.connection_type());
                     });
    m_handler.sendConnectionPing(EConnectionType::Protected);
    m_handler.sendConnectionPing(EConnectionType::Unprotected);
    EXPECT_EQ(sent, (std::vector<CONNECTION_TYPE>{CONNECTION_TYPE_PROTECTED, CONNECTION_TYPE_UNPROTECTED}));
}

TEST_F(NetworkQualityTest, PingOnAnUnknownRouteIsStillAnsweredButNotReported)
{
    QSignalSpy received(&m_handler, &TNetworkQualityProtocolMessageHandler::pingMessageReceived);
    QSignalSpy recovered(&m_handler, &TNetworkQualityProtocolMessageHandler::pingTimeoutRecovered);
    // No tick ran at the login itself, yet the timeout must have come by +15,000; otherwise there
    // would be no recovery to count below.
    tickUntil(LOGIN_TIME + 15000);
    GameserverMessage known;
    known.set_type(static_cast<GAMESERVER_MESSAGE_TYPE>(29));
    known.MutableExtension(GameserverMessagePing::extension);
    known.mutable_meta_data()->set_sequence_number(78);
    // Route 7 can only arrive on the wire (the setter refuses it): metadata (field 1000, length
    // 2) holding connection_type (field 3) = 7, merged into the metadata above.
    const std::string unknownRoute("\xC2\x3E\x02\x18\x07", 5);
    auto pMessage = std::make_shared<GameserverMessage>();
    // Protobuf merges messages that are joined end to end, so the parsed one has the extension and
    // the number 78 from the first part as well as the route from the second.
    ASSERT_TRUE(pMessage->ParseFromString(known.SerializeAsString() + unknownRoute));
    ASSERT_EQ(pMessage->meta_data().sequence_number(), 78u);
    EXPECT_NO_THROW(m_handler.handleAnyMessage(pMessage));
    m_handler.handlePingMessage(GameserverMessagePing());
    // Only the report needs a route that can be named. The message still counts as a sign of life
    // and ends the timeout, and the ping-back still goes out.
    EXPECT_EQ(received.count(), 0);
    EXPECT_EQ(recovered.count(), 1);
    EXPECT_EQ(m_pingBacks, 1);
}
