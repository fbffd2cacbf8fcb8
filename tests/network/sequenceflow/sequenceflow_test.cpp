// Merging the packets of two links into one ordered stream, and answering pings per link.
#include "network/gameservernetworkpacketsequenceflowprocessor.h"
#include "protobuf/protocol/envelopes.pb.h"

#include <gtest/gtest.h>

#include <map>

using namespace marok::network;
using marok::protobuf::protocol::GAMESERVER_MESSAGE_TYPE;

namespace {

constexpr auto P = EConnectionType::Protected;
constexpr auto U = EConnectionType::Unprotected;
constexpr auto PING = marok::protobuf::protocol::GAMESERVER_MESSAGE_TYPE_PING;
// Stands for any message that isn't a ping; no answer is expected for it.
constexpr auto OTHER = marok::protobuf::protocol::GAMESERVER_MESSAGE_TYPE_PINGBACK;

// Plays the rest of the receive road: every forwarded packet is "decoded" into the messages
// the test gave for its sequence number, and each goes back through handleAnyMessage.
class SequenceFlow : public ::testing::Test
{
protected:
    // Slots connected without a receiver object run directly inside the signal. A packet's
    // messages therefore re-enter the flow through handleAnyMessage() while handleNetworkPacket()
    // is still at work, and the results can be checked as soon as arrive() returns.
    void SetUp() override
    {
        QObject::connect(&flow, &TGameserverNetworkPacketSequenceFlowProcessor::packetForwarded,
                         [this](const TGameserverNetworkPacket& packet) {
                             forwarded.push_back(packet.sequenceNumber);
                             // For a number the test didn't mention, operator[] adds an empty
                             // list, so the packet is recorded as forwarded but yields no
                             // messages.
                             for (const auto type : messagesOf[packet.sequenceNumber]) {
                                 auto pMessage = std::make_shared<marok::protobuf::protocol::GameserverMessage>();
                                 pMessage->set_type(type);
                                 // Ties the message to its packet, so that the flow can count a
                                 // ping towards the packet whose copies have to answer it.
                                 pMessage->mutable_meta_data()->set_sequence_number(packet.sequenceNumber);
                                 flow.handleAnyMessage(pMessage);
                             }
                         });
        // Keeps order and repeats, because the tests check how often each link answers and not
        // only whether it does.
        QObject::connect(&flow, &TGameserverNetworkPacketSequenceFlowProcessor::sendConnectionPing,
                         [this](EConnectionType type) { pings.push_back(type); });
        QObject::connect(&flow, &TGameserverNetworkPacketSequenceFlowProcessor::protocolError,
                         [this](const QString& text) { errors << text; });
    }

    // Leaves the payload empty, which is why the error text further down speaks of 0 bytes. By
    // default the packet is ciphered and so takes part in the ordering.
    void arrive(quint32 sequenceNumber, EConnectionType connection, ECipherMode cipherMode = ECipherMode::Ciphered)
    {
        TGameserverNetworkPacket packet;
        packet.sequenceNumber = sequenceNumber;
        packet.connectionType = connection;
        packet.cipherMode = cipherMode;
        flow.handleNetworkPacket(packet);
    }

    TGameserverNetworkPacketSequenceFlowProcessor flow;
    std::map<quint32, std::vector<GAMESERVER_MESSAGE_TYPE>> messagesOf;
    std::vector<quint32> forwarded;
    std::vector<EConnectionType> pings;
    QStringList errors;
};

}  // namespace

// The numbering has no fixed start. The first ciphered packet, such as 10, 9 or 20 here, is
// released at once, and the number after it is expected next.
TEST_F(SequenceFlow, CipheredPacketsLeaveInOrderEachNumberOnce)
{
    struct TArrival
    {
        quint32 sequenceNumber;
        EConnectionType connection;
        ECipherMode cipherMode = ECipherMode::Ciphered;
    };
    struct TCase
    {
        const char* name;
        std::vector<TArrival> arrivals;
        std::vector<quint32> expected;
    };
    // In the third case 9 leaves and 11 waits; 10 over the other link releases 10 and 11, and the
    // second 11 is dropped as already released. In the last case both packets numbered 0 pass,
    // because undecided packets are neither ordered nor checked for copies, and they don't make
    // the flow wait for a 1 before 5.
    const TCase cases[] = {
        {"in order on one link", {{10, P}, {11, P}, {12, P}}, {10, 11, 12}},
        {"a gap waits for the missing number", {{9, P}, {11, P}, {10, P}}, {9, 10, 11}},
        {"the missing number comes over the other link", {{9, P}, {11, P}, {10, U}, {11, U}}, {9, 10, 11}},
        {"the same packet on both links", {{20, P}, {20, U}}, {20}},
        {"a late copy after later packets", {{20, P}, {21, P}, {20, U}, {21, U}, {22, U}}, {20, 21, 22}},
        {"packets before the login pass at once",
         {{0, P, ECipherMode::Undecided}, {0, P, ECipherMode::Undecided}, {5, P}, {6, P}},
         {0, 0, 5, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new flow for each case, because the next expected number would otherwise carry over
        // from one case to the following one.
        TGameserverNetworkPacketSequenceFlowProcessor localFlow;
        std::vector<quint32> released;
        QObject::connect(&localFlow, &TGameserverNetworkPacketSequenceFlowProcessor::packetForwarded,
                         [&](const TGameserverNetworkPacket& packet) { released.push_back(packet.sequenceNumber); });
        for (const auto& a : c.arrivals) {
            TGameserverNetworkPacket packet;
            packet.sequenceNumber = a.sequenceNumber;
            packet.connectionType = a.connection;
            packet.cipherMode = a.cipherMode;
            localFlow.handleNetworkPacket(packet);
        }
        EXPECT_EQ(released, c.expected);
        EXPECT_EQ(localFlow.pendingPacketCount(), 0u);
    }
}

// A packet is forwarded once, yet every link that brought a copy answers its pings. The second
// copy isn't decoded again, so its answers have to come from what the flow noted about the first.
TEST_F(SequenceFlow, EveryLinkThatDeliveredAPacketAnswersItsPings)
{
    // Two pings among three messages: the flow has to remember how many pings a packet held, not
    // merely that it held one.
    messagesOf[20] = {PING, OTHER, PING};
    messagesOf[21] = {OTHER};
    arrive(20, P);
    arrive(20, U);
    EXPECT_EQ(forwarded, std::vector<quint32>{20});
    EXPECT_EQ(pings, (std::vector<EConnectionType>{P, P, U, U}));

    // A copy of 20 that arrives after 21 was decoded still answers 20's pings on its link.
    TGameserverNetworkPacketSequenceFlowProcessor lateFlow;
    std::vector<EConnectionType> latePings;
    QObject::connect(&lateFlow, &TGameserverNetworkPacketSequenceFlowProcessor::packetForwarded,
                     [&](const TGameserverNetworkPacket& packet) {
                         for (const auto type : messagesOf[packet.sequenceNumber]) {
                             auto pMessage = std::make_shared<marok::protobuf::protocol::GameserverMessage>();
                             pMessage->set_type(type);
                             pMessage->mutable_meta_data()->set_sequence_number(packet.sequenceNumber);
                             lateFlow.handleAnyMessage(pMessage);
                         }
                     });
    QObject::connect(&lateFlow, &TGameserverNetworkPacketSequenceFlowProcessor::sendConnectionPing,
                     [&](EConnectionType type) { latePings.push_back(type); });
    // With both links in use, the record of 20 has to outlast the arrival of 21, since the other
    // link may still bring its copy.
    lateFlow.onConnectionsUsedChanged(EConnectionsUsed::Both);
    for (const auto& [sequenceNumber, connection] : {std::pair{20u, P}, {21u, P}, {20u, U}}) {
        TGameserverNetworkPacket packet;
        packet.sequenceNumber = sequenceNumber;
        packet.connectionType = connection;
        packet.cipherMode = ECipherMode::Ciphered;
        lateFlow.handleNetworkPacket(packet);
    }
    // The first pair is sent while 20 is decoded, the second when its copy arrives. 21 holds no
    // ping and adds nothing.
    EXPECT_EQ(latePings, (std::vector<EConnectionType>{P, P, U, U}));
}

TEST_F(SequenceFlow, PacketRecordsAreForgottenOnceEveryLinkInUseHasPassedThem)
{
    // A link at 0 has told nothing yet and does not hold records back once another link
    // is ahead; a link that is behind does.
    flow.onConnectionsUsedChanged(EConnectionsUsed::Both);
    // Only the unprotected link delivers, and the protected one stays at 0. Of the 50 records at
    // most two may remain.
    for (quint32 n = 1; n <= 50; ++n) {
        messagesOf[n] = {OTHER};
        arrive(n, U);
    }
    EXPECT_LE(flow.packetInfoCount(), 2u);

    TGameserverNetworkPacketSequenceFlowProcessor behindFlow;
    QObject::connect(&behindFlow, &TGameserverNetworkPacketSequenceFlowProcessor::packetForwarded,
                     [&](const TGameserverNetworkPacket& packet) {
                         auto pMessage = std::make_shared<marok::protobuf::protocol::GameserverMessage>();
                         pMessage->set_type(OTHER);
                         pMessage->mutable_meta_data()->set_sequence_number(packet.sequenceNumber);
                         behindFlow.handleAnyMessage(pMessage);
                     });
    behindFlow.onConnectionsUsedChanged(EConnectionsUsed::Both);
    // The reverse of the run above: only the protected link delivers, and this time the records
    // have to stay.
    const auto arriveBehind = [&](quint32 n) {
        TGameserverNetworkPacket packet;
        packet.sequenceNumber = n;
        packet.connectionType = P;
        packet.cipherMode = ECipherMode::Ciphered;
        behindFlow.handleNetworkPacket(packet);
    };
    for (quint32 n = 1; n <= 50; ++n)
        arriveBehind(n);
    // {protected: 50, unprotected: 0}: the unprotected link may still bring copies of all.
    EXPECT_EQ(behindFlow.packetInfoCount(), 50u);

    // With only the protected link in use, records behind its highest number go.
    behindFlow.onConnectionsUsedChanged(EConnectionsUsed::ProtectedOnly);
    // One more packet is sent after the change of links, so the count is taken with traffic and
    // not right after the switch.
    arriveBehind(51);
    EXPECT_LE(behindFlow.packetInfoCount(), 2u);

    // Packets without any message leave nothing behind in the ledger.
    for (quint32 n = 51; n <= 1000; ++n)
        arrive(n, U);
    // These numbers have no entry in messagesOf, so 950 packets have passed through the fixture's
    // flow without a message.
    EXPECT_LE(flow.pingLedgerSize(), 1u);
    EXPECT_LE(flow.packetInfoCount(), 2u);
}

TEST_F(SequenceFlow, ALinkInUseThatDeliversNothingDoesNotHoldRecordsForever)
{
    // Both links in use, but only the protected one delivers: {protected: n, unprotected: 0}.
    flow.onConnectionsUsedChanged(EConnectionsUsed::Both);
    constexpr quint32 Gap = TGameserverNetworkPacketSequenceFlowProcessor::MaximumSequenceGap;
    // Three times the gap, so the silent link falls far enough behind for the limit to act.
    // Without it, a record of each packet would still be here.
    const quint32 last = 3 * Gap;
    for (quint32 n = 1; n <= last; ++n) {
        messagesOf[n] = {n % 2 ? PING : OTHER};
        arrive(n, P);
    }
    EXPECT_EQ(forwarded.size(), std::size_t{last});
    EXPECT_LE(flow.packetInfoCount(), std::size_t{Gap} + 1);
    EXPECT_LE(flow.pingLedgerSize(), std::size_t{Gap} + 1);

    // A copy within the gap is still answered on its own link.
    pings.clear();
    // Only odd numbers were given a ping, so last - 1 has to be odd, which holds as long as Gap is
    // even.
    arrive(last - 1, U);
    EXPECT_EQ(pings, std::vector<EConnectionType>{U});
}

TEST_F(SequenceFlow, ASequenceNumberFarAheadIsAProtocolError)
{
    arrive(100, P);
    // 100 is released, 101 is expected next.
    arrive(101 + TGameserverNetworkPacketSequenceFlowProcessor::MaximumSequenceGap, P);  // far, but allowed
    EXPECT_TRUE(errors.isEmpty());
    // The distance counts from the next expected number, 101: exactly the maximum gap is accepted
    // and waits, one more is an error.
    arrive(102 + TGameserverNetworkPacketSequenceFlowProcessor::MaximumSequenceGap, P);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(
        errors[0].startsWith(QStringLiteral("Packet %1 (0 bytes)")
                                 .arg(102 + TGameserverNetworkPacketSequenceFlowProcessor::MaximumSequenceGap)));
    EXPECT_EQ(flow.pendingPacketCount(), 0u);  // nothing is kept
    // 101 is the very number that was awaited, and it would be released if the stream were still
    // running.
    arrive(101, P);
    EXPECT_EQ(forwarded, std::vector<quint32>{100});  // the stream has ended
}

TEST_F(SequenceFlow, StoppingWhileAPacketIsForwardedReleasesNothingMore)
{
    // What the receive road does when a later stage cannot read a packet.
    QObject::connect(&flow, &TGameserverNetworkPacketSequenceFlowProcessor::packetForwarded,
                     [this](const TGameserverNetworkPacket& packet) {
                         // Qt calls slots in the order they were connected, so the fixture's slot
                         // has already recorded 8 when this one runs. stop() is called from inside
                         // handleNetworkPacket(), so the flow has to notice it between two
                         // releases, before it sends 9.
                         if (packet.sequenceNumber == 8)
                             flow.stop();
                     });
    arrive(7, P);
    arrive(9, P);
    arrive(8, U);  // releases 8, which stops the stream, and would release 9
    EXPECT_TRUE(errors.isEmpty()) << "the stage that failed reports it";
    EXPECT_EQ(forwarded, (std::vector<quint32>{7, 8}));
    arrive(10, P);
    EXPECT_EQ(forwarded, (std::vector<quint32>{7, 8}));
    // 9, which was waiting when the stream stopped, is gone, and 10, which came afterwards, wasn't
    // stored.
    EXPECT_EQ(flow.pendingPacketCount(), 0u);
}
