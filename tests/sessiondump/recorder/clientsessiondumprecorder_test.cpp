// The recorder on a fake clock: packets by sequence number, the rolling 10 s window, the
// header of a dump, and what is never recorded; each dump is read back with the client's own
// readers.
#include "sessiondumpfixtures.h"

#include "main/fakeclock.h"
#include "main/messagecapture.h"
#include "protobuf/protocol/envelopes.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protocol/protocolmessagequeue.h"
#include "sessiondump/clientpartialsessiondump.h"
#include "sessiondump/clientsessiondumprecorder.h"
#include "sessiondump/sessiondumpfactory.h"
#include "sessiondump/sessiondumpplaybackchain.h"
#include "sessiondump/sessiondumpprocessor.h"
#include "shared/io/iodevicereader.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <limits>

using namespace marok::protobuf::protocol;
using namespace marok::sessiondump;

namespace {

// A chat message with `text`, arrived in the network packet `sequence` (none: no metadata).
marok::protobuf::TGameserverMessagePointer chatMessage(const std::string& text, int sequence = -1)
{
    auto pMessage = std::make_shared<GameserverMessage>();
    pMessage->set_type(GAMESERVER_MESSAGE_TYPE_MESSAGE);
    pMessage->MutableExtension(GameserverMessageMessage::extension)->set_text(text);
    // Sequence number 0 counts as given; only a negative value leaves the envelope without
    // metadata.
    if (sequence >= 0)
        pMessage->mutable_meta_data()->set_sequence_number(static_cast<quint32>(sequence));
    return pMessage;
}

// Sets nothing but type and sequence number; a test that needs the message's content adds the
// extension itself.
marok::protobuf::TGameserverMessagePointer messageOfType(GAMESERVER_MESSAGE_TYPE type, quint32 sequence)
{
    auto pMessage = std::make_shared<GameserverMessage>();
    pMessage->set_type(type);
    pMessage->mutable_meta_data()->set_sequence_number(sequence);
    return pMessage;
}

// texts and types run in parallel, one entry each per envelope. An envelope that is no chat
// message contributes the default text.
struct TReadPacket
{
    qint64 time = 0;
    std::vector<std::string> texts;
    std::vector<int> types;
};

struct TReadDump
{
    TSessiondumpMetadata metadata;
    std::vector<TReadPacket> packets;
};

// The dump as the playback pass reads it: its header, and per packet the texts and types of
// its envelopes.
TReadDump readBack(const QByteArray& dump)
{
    // QBuffer works on a modifiable array it does not own, hence a local copy that outlives the
    // buffer.
    QByteArray bytes = dump;
    QBuffer buffer(&bytes);
    EXPECT_TRUE(buffer.open(QIODevice::ReadOnly));
    marok::protocol::TProtocolMessageQueue queue;
    marok::test::TDeliveredMessages delivered(queue);
    TSessiondumpPlaybackChain chain(buffer, queue);
    TReadDump read;
    // The metadata has to be read first, since hasNextPacket is false without it.
    read.metadata = chain.readMetadata();
    while (chain.processor().hasNextPacket()) {
        // Marks where this packet's envelopes begin in the list of all delivered ones: after a
        // first packet with three messages, the second packet's start at index 3.
        const std::size_t before = delivered.server.size();
        TReadPacket packet;
        packet.time = chain.processor().getNextPacketInfo().timestamp;
        chain.processor().processPacket();
        for (std::size_t index = before; index < delivered.server.size(); ++index) {
            const GameserverMessage& message = *delivered.server.at(index);
            packet.types.push_back(message.type());
            packet.texts.push_back(message.GetExtension(GameserverMessageMessage::extension).text());
        }
        read.packets.push_back(packet);
    }
    // A packet cut off at the end would merely end the loop, so this check makes leftover bytes
    // visible.
    EXPECT_EQ(buffer.pos(), buffer.size()) << "the whole dump is read";
    return read;
}

class ClientSessiondumpRecorder : public ::testing::Test
{
protected:
    // The clock is set before recording starts, because the dump's start time and all packet times
    // count from that moment.
    void SetUp() override
    {
        m_pClock->setMilliseconds(1700000000000);
        m_recorder.startRecording({QStringLiteral("Aldric Vane"), QStringLiteral("Loopworld"), 4711});
    }

    // The time counts in milliseconds from the start of the recording, not from the previous
    // message.
    void receiveAt(qint64 recordingTime, marok::protobuf::TGameserverMessagePointer pMessage)
    {
        m_pClock->setMilliseconds(1700000000000 + recordingTime);
        m_recorder.handleAnyMessage(std::move(pMessage));
    }

    std::shared_ptr<marok::test::TFakeClock> m_pClock = std::make_shared<marok::test::TFakeClock>();
    // Needs the clock in its initializer and so has to be declared after it.
    TClientSessiondumpRecorder m_recorder{m_pClock};
};

TEST_F(ClientSessiondumpRecorder, GroupsMessagesByPacketAndStampsEachPacketAtItsFirstMessage)
{
    // Sequence number 7 gathers three messages into one packet, which keeps the time 100 although
    // the last of them came at 200. Number 8 opens the next packet at 300.
    receiveAt(100, chatMessage("a", 7));
    receiveAt(150, chatMessage("b", 7));
    receiveAt(200, chatMessage("c", 7));
    receiveAt(300, chatMessage("d", 8));

    const TReadDump dump = readBack(m_recorder.createSessiondump());
    ASSERT_EQ(dump.packets.size(), 2u);
    EXPECT_EQ(dump.packets.at(0).time, 100);
    EXPECT_EQ(dump.packets.at(0).texts, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(dump.packets.at(1).time, 300);
    EXPECT_EQ(dump.packets.at(1).texts, (std::vector<std::string>{"d"}));
}

TEST_F(ClientSessiondumpRecorder, PutsMessagesWithoutMetadataIntoPacketZeroAndMakesTheSameDumpTwice)
{
    receiveAt(10, chatMessage("x"));
    receiveAt(20, chatMessage("y"));
    EXPECT_EQ(m_recorder.getPartialSessiondump()->getCurrentPacketId(), 0u);

    // Making a dump must leave the recording as it was: a second dump with no message in between
    // has the same bytes.
    const QByteArray first = m_recorder.createSessiondump();
    EXPECT_EQ(m_recorder.createSessiondump(), first);
    const TReadDump dump = readBack(first);
    ASSERT_EQ(dump.packets.size(), 1u);
    EXPECT_EQ(dump.packets.front().texts, (std::vector<std::string>{"x", "y"}));
    // Recording goes on in the packet the dump showed.
    receiveAt(30, chatMessage("z"));
    EXPECT_EQ(readBack(m_recorder.createSessiondump()).packets.front().texts,
              (std::vector<std::string>{"x", "y", "z"}));
}

TEST_F(ClientSessiondumpRecorder, WritesAReadableHeaderFromTheStartWithThePlayerOnceLoggedIn)
{
    // Before any message arrives the dump is a complete header with no packets, and the player id
    // is 0.
    const TReadDump empty = readBack(m_recorder.createSessiondump());
    EXPECT_TRUE(empty.metadata.read);
    EXPECT_EQ(empty.metadata.version, 6);
    EXPECT_EQ(empty.metadata.protocolVersion, 1311u);
    EXPECT_EQ(empty.metadata.messageEncoding, 1u);
    EXPECT_EQ(empty.metadata.contentVersion, 4711u);
    EXPECT_EQ(empty.metadata.characterName, QStringLiteral("Aldric Vane"));
    EXPECT_EQ(empty.metadata.worldName, QStringLiteral("Loopworld"));
    EXPECT_EQ(empty.metadata.startTime.toSecsSinceEpoch(), 1700000000);
    EXPECT_EQ(empty.metadata.playerId, 0u);
    EXPECT_TRUE(empty.packets.empty());

    // The login message does two things: its creature id goes into the header of later dumps, and
    // it is itself recorded as a packet.
    auto pLogin = messageOfType(GAMESERVER_MESSAGE_TYPE_LOGINSUCCESS, 1);
    pLogin->MutableExtension(GameserverMessageLoginSuccess::extension)->set_player_creature_id(0x10000001);
    receiveAt(5, pLogin);
    const TReadDump loggedIn = readBack(m_recorder.createSessiondump());
    EXPECT_EQ(loggedIn.metadata.playerId, 0x10000001u);
    ASSERT_EQ(loggedIn.packets.size(), 1u);
    EXPECT_EQ(loggedIn.packets.front().types, (std::vector<int>{GAMESERVER_MESSAGE_TYPE_LOGINSUCCESS}));
}

TEST_F(ClientSessiondumpRecorder, KeepsTheWindowSinceTheLastRollButOneAndNeverTheSecrets)
{
    // A packet every 500 ms for 25 s, with the secondary-connection token and a login
    // challenge among them.
    for (int time = 0; time <= 25000; time += 500) {
        // Each step has its own sequence number, from 1 at time 0 to 51 at 25000, and so its own
        // packet. The two secret messages share it with the chat message, so they would show up in
        // the same packet if they were recorded.
        const auto sequence = static_cast<quint32>(time / 500 + 1);
        receiveAt(time, chatMessage("at " + std::to_string(time), static_cast<int>(sequence)));
        receiveAt(time, messageOfType(GAMESERVER_MESSAGE_TYPE_READYFORSECONDARYCONNECTION, sequence));
        receiveAt(time, messageOfType(GAMESERVER_MESSAGE_TYPE_LOGINCHALLENGE, sequence));
    }

    // The windows rolled at 10500 and 21000: the dump starts at the first roll, its times
    // counted from there.
    const TReadDump dump = readBack(m_recorder.createSessiondump());
    // The roll happened at 1700000010500, but the header keeps whole seconds, so the half second
    // is gone here. The packet times still count from the exact roll, which puts the packet of
    // 10500 at 0.
    EXPECT_EQ(dump.metadata.startTime.toMSecsSinceEpoch(), 1700000010000);
    ASSERT_FALSE(dump.packets.empty());
    EXPECT_EQ(dump.packets.front().time, 0);
    EXPECT_EQ(dump.packets.front().texts, (std::vector<std::string>{"at 10500"}));
    EXPECT_EQ(dump.packets.back().time, 25000 - 10500);
    EXPECT_EQ(dump.packets.back().texts, (std::vector<std::string>{"at 25000"}));
    // 14500 ms in steps of 500 make 29 intervals and thus 30 packets, so none is lost at the
    // second roll.
    EXPECT_EQ(dump.packets.size(), std::size_t((25000 - 10500) / 500 + 1));
    for (const TReadPacket& packet : dump.packets)
        EXPECT_EQ(packet.types, (std::vector<int>{GAMESERVER_MESSAGE_TYPE_MESSAGE}));
}

TEST_F(ClientSessiondumpRecorder, ClosesFullPacketsAndLeavesOutWhatCannotFitIntoOne)
{
    const std::string twentyKilobytes(20000, 'w');
    // All four share sequence number 3. Three take a little over 60000 bytes; the fourth would
    // pass the 64k limit of a packet's payload, so it goes into a second packet despite the same
    // number.
    for (int index = 0; index < 4; ++index)
        receiveAt(100 + index, chatMessage(twentyKilobytes, 3));
    // Set up just before the oversized message, so that the warning counted below can only come
    // from that one.
    marok::test::TMessageCapture capture;
    // At 70000 bytes this does not fit even into an empty packet. It is dropped with a warning,
    // and the second packet keeps its single text.
    receiveAt(200, chatMessage(std::string(70000, 'x'), 3));

    const TReadDump dump = readBack(m_recorder.createSessiondump());
    ASSERT_EQ(dump.packets.size(), 2u);
    EXPECT_EQ(dump.packets.at(0).texts.size(), 3u);
    EXPECT_EQ(dump.packets.at(1).texts.size(), 1u);
    // The packet that took the fourth message carries the time of the full one.
    EXPECT_EQ(dump.packets.at(1).time, 100);
    ASSERT_EQ(capture.warnings().size(), 1);
    // The text stops after "700" because the size in the warning is that of the whole envelope,
    // some bytes above 70000.
    EXPECT_TRUE(capture.warnings().front().startsWith(QStringLiteral("message of type 180 with 700")))
        << capture.warnings().front().toStdString();
}

}  // namespace
