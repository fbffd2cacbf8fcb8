// Dispatch order, delays and failure behaviour of the protocol message queue.
#include "config/marokconfig.h"
#include "main/testwaits.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protobuf/protocol/gameserver_worldmap.pb.h"
#include "protobuf/protocolmetatypes.h"
#include "protocol/protocolmessagequeue.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

using namespace marok::protobuf::protocol;
using marok::protocol::TProtocolMessageQueue;
using marok::protocol::TProtocolMessageQueueConfiguration;

namespace {

// The envelope's type and its body are chosen separately, so a test can also build an envelope
// whose type does not match the body it carries.
template <typename Body>
marok::protobuf::TGameserverMessagePointer serverMessage(int type)
{
    auto pMessage = std::make_shared<GameserverMessage>();
    pMessage->set_type(static_cast<GAMESERVER_MESSAGE_TYPE>(type));
    // Asking for the mutable extension is what makes the body present, even though none of its
    // fields is set.
    pMessage->MutableExtension(Body::extension);
    return pMessage;
}

// The opcode serves as a label by which the tests tell one client message from another.
marok::protobuf::TGameclientMessagePointer clientMessage(unsigned opcode)
{
    auto pMessage = std::make_shared<GameclientMessage>();
    pMessage->MutableExtension(GameclientMessageUnknown::extension)->set_opcode(opcode);
    return pMessage;
}

// Lags in milliseconds, server direction first; 0 means that the direction dispatches within the
// enqueue call.
std::shared_ptr<TProtocolMessageQueueConfiguration> delays(quint64 server, quint64 client)
{
    auto pConfiguration = std::make_shared<TProtocolMessageQueueConfiguration>();
    pConfiguration->simulatedGameserverLag = server;
    pConfiguration->simulatedGameclientLag = client;
    return pConfiguration;
}

// Guards against nested dispatch: a message enqueued by a slot has to wait until the current one
// has reached all its slots, or later slots would see the messages in the wrong order.
TEST(ProtocolMessageQueue, AMessageEnqueuedByASlotFollowsAllSlotsOfTheCurrentMessage)
{
    TProtocolMessageQueue queue;
    QStringList events;
    QObject::connect(&queue, &TProtocolMessageQueue::receivedMessage,
                     [&events](const marok::protobuf::TGameserverMessagePointer& pMessage) {
                         events << QStringLiteral("received %1").arg(pMessage->type());
                     });
    QObject::connect(&queue, &TProtocolMessageQueue::receivedFieldDataMessage, [&](const GameserverMessageFieldData&) {
        events << "field data, first slot";
        // Called in the middle of a dispatch, so it may only append. If it dispatched at once,
        // "received 29" and "ping" would stand before "first slot returns".
        queue.enqueueGameserverMessage(serverMessage<GameserverMessagePing>(29));
        events << "first slot returns";
    });
    QObject::connect(&queue, &TProtocolMessageQueue::receivedFieldDataMessage,
                     [&events](const GameserverMessageFieldData&) { events << "field data, second slot"; });
    QObject::connect(&queue, &TProtocolMessageQueue::receivedPingMessage,
                     [&events](const GameserverMessagePing&) { events << "ping"; });

    // The queue has no delay, so both messages are through when this call returns, and the events
    // can be compared without running an event loop.
    queue.enqueueGameserverMessage(serverMessage<GameserverMessageFieldData>(105));

    EXPECT_EQ(events,
              QStringList({"received 105", "field data, first slot", "first slot returns", "field data, second slot",
                           "received 29", "ping"}));
}

TEST(ProtocolMessageQueue, ADelayedDirectionDispatchesEverythingQueuedInOnePass)
{
    TProtocolMessageQueue queue(delays(20, 0));
    QSignalSpy received(&queue, &TProtocolMessageQueue::receivedMessage);
    for (int i = 0; i < 3; ++i)
        queue.enqueueGameserverMessage(serverMessage<GameserverMessagePing>(29));
    // With a delay, enqueueing must not emit anything itself; the messages wait for the event
    // loop.
    EXPECT_EQ(received.count(), 0);
    // The wait is for a single signal. That the count is 3 right behind it shows that the other
    // two messages did not need a wait of their own.
    ASSERT_TRUE(received.wait(marok::test::waitLimitMilliseconds()));
    EXPECT_EQ(received.count(), 3);
}

TEST(ProtocolMessageQueue, ClientMessagesAreAnnouncedAtOnceAndReleasedWithTheirDelay)
{
    TProtocolMessageQueue queue(delays(0, 20));
    QSignalSpy announced(&queue, &TProtocolMessageQueue::sendMessage);
    QSignalSpy ready(&queue, &TProtocolMessageQueue::clientMessageReadyToProcess);
    queue.enqueueGameclientMessage(clientMessage(101));
    queue.enqueueGameclientMessage(clientMessage(102));
    // The two signals split the work: sendMessage is emitted inside the enqueue call despite the
    // delay, while clientMessageReadyToProcess is held back until the delay has passed.
    EXPECT_EQ(announced.count(), 2);
    EXPECT_EQ(ready.count(), 0);
    ASSERT_TRUE(ready.wait(marok::test::waitLimitMilliseconds()));
    ASSERT_EQ(ready.count(), 2);
    // First emission, first argument. The spy stores arguments as QVariant, so the pointer type
    // has to be known to Qt's meta type system. Opcode 101 shows that the release keeps the order
    // of enqueueing.
    const auto first = ready.at(0).at(0).value<marok::protobuf::TGameclientMessagePointer>();
    EXPECT_EQ(first->GetExtension(GameclientMessageUnknown::extension).opcode(), 101u);
}

TEST(ProtocolMessageQueue, TypedSignalsFollowTheEnvelopeTypeAndNoneIsEmittedForUnknownBodies)
{
    TProtocolMessageQueue queue;
    QSignalSpy received(&queue, &TProtocolMessageQueue::receivedMessage);
    int pings = 0;
    int fullMaps = 0;
    QObject::connect(&queue, &TProtocolMessageQueue::receivedPingMessage, [&pings](const auto&) { ++pings; });
    QObject::connect(&queue, &TProtocolMessageQueue::receivedFullMapMessage, [&fullMaps](const auto&) { ++fullMaps; });

    queue.enqueueGameserverMessage(serverMessage<GameserverMessageUnknown>(0));
    EXPECT_EQ(received.count(), 1);
    // Neither counter may move; the generic signal is the only sign of such a message.
    EXPECT_EQ(pings + fullMaps, 0);

    // A body under another type is still found, by probing.
    queue.enqueueGameserverMessage(serverMessage<GameserverMessageFullMap>(29));
    // The envelope says 29, the type of a ping, but carries a full map. The ping signal must stay
    // silent, as there is no ping body to hand to its slots.
    EXPECT_EQ(pings, 0);
    EXPECT_EQ(fullMaps, 1);
}

// Envelopes whose type names none of their bodies: the unknown body never hides another one
// beside it, and an envelope with no body or the unknown one alone emits no typed signal.
TEST(ProtocolMessageQueue, ProbingSeesEveryBodyBesideTheUnknownOne)
{
    struct TCase
    {
        const char* name;
        bool unknownBody;
        bool fullMapBody;
        int expectedFullMaps;
    };
    const TCase cases[] = {
        {"no body", false, false, 0},
        {"unknown body alone", true, false, 0},
        {"full map beside the unknown body", true, true, 1},
        {"full map alone", false, true, 1},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        TProtocolMessageQueue queue;
        QSignalSpy received(&queue, &TProtocolMessageQueue::receivedMessage);
        int typed = 0;
        int fullMaps = 0;
        QObject::connect(&queue, &TProtocolMessageQueue::receivedPingMessage, [&typed](const auto&) { ++typed; });
        QObject::connect(&queue, &TProtocolMessageQueue::receivedFullMapMessage,
                         [&fullMaps](const auto&) { ++fullMaps; });
        auto pMessage = std::make_shared<GameserverMessage>();
        // Each row has the ping type but no ping body, so looking up the body by type fails and
        // the probing has to decide. For the same reason the ping counter must stay at 0
        // throughout.
        pMessage->set_type(GAMESERVER_MESSAGE_TYPE_PING);
        if (testCase.unknownBody)
            pMessage->MutableExtension(GameserverMessageUnknown::extension)->set_opcode(0xFE);
        if (testCase.fullMapBody)
            pMessage->MutableExtension(GameserverMessageFullMap::extension);
        queue.enqueueGameserverMessage(pMessage);
        // The generic signal comes exactly once per envelope, whether or not a body is found.
        EXPECT_EQ(received.count(), 1);
        EXPECT_EQ(typed, 0);
        EXPECT_EQ(fullMaps, testCase.expectedFullMaps);
    }
}

// A throwing slot must not leave the dispatch: with a delay the dispatch runs from a timer,
// and an exception there would cross the event loop.
class ProtocolMessageQueueThrowingSlot : public ::testing::TestWithParam<quint64>
{
};

// Run without a delay and with one, since the exception would reach the enqueueing caller in the
// first case and the event loop in the second.
TEST_P(ProtocolMessageQueueThrowingSlot, LosesOnlyItsOwnServerMessage)
{
    TProtocolMessageQueue queue(delays(GetParam(), 0));
    QSignalSpy received(&queue, &TProtocolMessageQueue::receivedMessage);
    QStringList events;
    QObject::connect(&queue, &TProtocolMessageQueue::receivedPingMessage, [&](const GameserverMessagePing&) {
        events << "ping";
        // True only for the first ping, whose entry is the first in the list; the second ping
        // finds more entries and passes, which shows that the queue goes on working.
        if (events.size() == 1) {
            // Enqueued before the throw, so that the test also covers a message added by a slot
            // that then fails: it must not be lost with the failing one.
            queue.enqueueGameserverMessage(serverMessage<GameserverMessageFieldData>(105));
            throw std::runtime_error("handler failed");
        }
    });
    // Connected after the throwing slot and therefore called after it. The exception cuts the
    // emission short, so this slot misses the first ping and sees only the second.
    QObject::connect(&queue, &TProtocolMessageQueue::receivedPingMessage,
                     [&events](const GameserverMessagePing&) { events << "second ping slot"; });
    QObject::connect(&queue, &TProtocolMessageQueue::receivedFieldDataMessage,
                     [&events](const GameserverMessageFieldData&) { events << "field data"; });

    EXPECT_NO_THROW(queue.enqueueGameserverMessage(serverMessage<GameserverMessagePing>(29)));
    EXPECT_NO_THROW(queue.enqueueGameserverMessage(serverMessage<GameserverMessagePing>(29)));
    if (GetParam() != 0) {
        // Three messages are due: the two pings and the field data that the failing slot adds.
        EXPECT_TRUE(
            QTest::qWaitFor([&received] { return received.count() == 3; }, marok::test::waitLimitMilliseconds()));
    }

    // The failed ping is counted too, because the generic signal is emitted before the typed one
    // whose slot throws.
    EXPECT_EQ(received.count(), 3);
    // Without delay the first ping is dispatched before the second is enqueued; with one, both
    // wait for the timer and the field data queued by the failing slot comes last.
    const QStringList expected = GetParam() == 0 ? QStringList({"ping", "field data", "ping", "second ping slot"})
                                                 : QStringList({"ping", "ping", "second ping slot", "field data"});
    EXPECT_EQ(events, expected);
}

TEST_P(ProtocolMessageQueueThrowingSlot, LosesOnlyItsOwnClientMessage)
{
    TProtocolMessageQueue queue(delays(0, GetParam()));
    QList<unsigned> released;
    QObject::connect(&queue, &TProtocolMessageQueue::clientMessageReadyToProcess,
                     [&released](const marok::protobuf::TGameclientMessagePointer& pMessage) {
                         const unsigned opcode = pMessage->GetExtension(GameclientMessageUnknown::extension).opcode();
                         // Throws before the opcode is recorded, so 101 never shows up in the list
                         // and 102 must still arrive behind it.
                         if (opcode == 101)
                             throw std::runtime_error("encoder failed");
                         released << opcode;
                     });

    EXPECT_NO_THROW(queue.enqueueGameclientMessage(clientMessage(101)));
    EXPECT_NO_THROW(queue.enqueueGameclientMessage(clientMessage(102)));
    if (GetParam() != 0) {
        // One entry is enough to wait for, as 102 is the only opcode that can be recorded.
        EXPECT_TRUE(QTest::qWaitFor([&released] { return !released.isEmpty(); }, marok::test::waitLimitMilliseconds()));
    }

    EXPECT_EQ(released, QList<unsigned>({102}));
}

// The parameter is the delay in milliseconds. The names become part of the test names, where
// GoogleTest accepts only letters, digits and underscores: "immediate" and "delayed10ms".
INSTANTIATE_TEST_SUITE_P(ImmediateAndDelayed, ProtocolMessageQueueThrowingSlot, ::testing::Values(0u, 10u),
                         [](const ::testing::TestParamInfo<quint64>& info) {
                             return info.param == 0 ? std::string("immediate")
                                                    : "delayed" + std::to_string(info.param) + "ms";
                         });

TEST(ProtocolMessageQueue, DelaysComeFromTheDebugSectionAndAreCappedToTheTimerRange)
{
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    auto pSettings = std::make_unique<QSettings>(directory.filePath("config.ini"), QSettings::IniFormat);
    // Only the server key is written, so the client lag checked below shows the default of 0 for a
    // missing key.
    pSettings->setValue("DEBUG/simulatedGameserverLag", 250);
    const marok::config::TMarokConfig config(std::move(pSettings));
    const TProtocolMessageQueueConfiguration configuration = marok::protocol::readProtocolMessageQueueConfiguration(
        config);
    EXPECT_EQ(configuration.simulatedGameserverLag, 250u);
    EXPECT_EQ(configuration.simulatedGameclientLag, 0u);

    // 2^40 is far above the largest int, 2147483647, and must be capped. A plain cast would keep
    // its low 32 bits, which are all 0, and turn a huge delay into none. The quint64 is needed
    // before the shift, as an int cannot be shifted by 40.
    EXPECT_EQ(TProtocolMessageQueue::effectiveDelayMilliseconds(quint64(1) << 40), std::numeric_limits<int>::max());
}

}  // namespace
