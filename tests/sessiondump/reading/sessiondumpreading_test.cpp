// The readers and the factory's chains over the session-dump kit's fixtures: every header
// version, both encodings and packet types, every format error, and the readers' own rules.
#include "sessiondumpfixtures.h"

#include "main/casenames.h"
#include "main/testfiles.h"
#include "protobuf/protocol/envelopes.pb.h"
#include "protocol/protocolmessagequeue.h"
#include "sessiondump/sessiondumpfactory.h"
#include "sessiondump/sessiondumpmessagedecoder.h"
#include "sessiondump/sessiondumpmessagereader.h"
#include "sessiondump/sessiondumpmetadatareader.h"
#include "sessiondump/sessiondumppacketprocessor.h"
#include "sessiondump/sessiondumppacketreader.h"
#include "sessiondump/sessiondumpplaybackchain.h"
#include "sessiondump/sessiondumpprocessor.h"
#include "sessiondump/sessiondumpreader.h"
#include "shared/io/iodevicereader.h"

#include <QBuffer>
#include <QFile>
#include <QJsonArray>

#include <gtest/gtest.h>

using namespace marok::sessiondump;
using marok::test::sessiondumpFixture;
using marok::test::sessiondumpFixturePath;
using marok::test::thrownText;
using TRawBody = TLightweightSessiondumpMessageProcessor::TMessageRawBytesReaderFunction;

namespace {

// The caller owns the file and has to keep it alive as long as the reader. A file that does not
// open is reported as a test failure, yet a reader on the closed device is still returned.
std::shared_ptr<marok::shared::TIODeviceReader> openFixture(QFile& file, const QString& name)
{
    file.setFileName(sessiondumpFixturePath(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return std::make_shared<marok::shared::TIODeviceReader>(QDataStream::LittleEndian, file);
}

// What the lightweight pass reports of a whole file, in the manifest's form.
struct TLightweightPass
{
    TSessiondumpMetadata metadata;
    qint64 headerSize = 0;
    // Uses the same keys and number forms as the manifest, so that a single comparison of two
    // arrays covers every packet and message.
    QJsonArray packets;
    // The device stood at each packet's end after it.
    bool endedAtPacketEnds = true;
};

// Keeps the order the processor needs: metadata, then open, then one packet after another.
// Exceptions are not caught here, so a format error in the header, a packet or a message reaches
// the caller with its own text.
TLightweightPass readWholeFile(const QString& name)
{
    QFile file;
    const auto pDeviceReader = openFixture(file, name);
    TLightweightPass pass;
    // Shared between the callback, which appends to it while processPacket runs, and the loop,
    // which empties it before each packet and stores it afterwards.
    QJsonArray messages;
    const auto pProcessor = std::make_shared<TSessiondumpFactory>()->createLightweightProcessor(
        pDeviceReader,
        [&messages](const TSessiondumpPacketInfo&, const TSessiondumpMessageInfo& message, const TRawBody& readBody) {
            // The body has to be fetched inside the callback, since the function handed in yields
            // nothing once the callback has returned. Kind 0x6D is reported as "server" and any
            // other value as "client".
            messages.append(QJsonObject{{"kind", message.kind == 0x6D ? "server" : "client"},
                                        {"length", message.bodyLength},
                                        {"body", QString::fromLatin1(readBody().toHex())}});
        });
    pass.metadata = pProcessor->readMetadata();
    pass.headerSize = pProcessor->getReader()->getMetadataReader()->getHeaderSize();
    pProcessor->open();
    while (pProcessor->hasNextPacket()) {
        // Taken before processPacket, while this packet is still the next one; its end position is
        // needed afterwards to check where the device stopped.
        const TSessiondumpPacketInfo packet = pProcessor->getNextPacketInfo();
        messages = {};
        pProcessor->processPacket();
        // Once false it stays false, so a single packet that ends in the wrong place is not hidden
        // by correct ones after it.
        pass.endedAtPacketEnds = pass.endedAtPacketEnds && pDeviceReader->pos() == packet.endPosition;
        pass.packets.append(QJsonObject{{"time", packet.timestamp},
                                        {"type", int(packet.packetType)},
                                        {"offset", int(packet.packetStartPosition)},
                                        {"messages", messages}});
    }
    return pass;
}

// The manifest's packets without the keys, which only the tool derives.
QJsonArray expectedPackets(const QJsonObject& fixture)
{
    // Qt's JSON values are copies: removing a key changes only the local object. The edited
    // messages therefore go into a new array, which replaces the old one in the packet.
    QJsonArray packets;
    for (const QJsonValue& value : fixture.value("packets").toArray()) {
        QJsonObject packet = value.toObject();
        QJsonArray messages;
        for (const QJsonValue& message : packet.value("messages").toArray()) {
            QJsonObject copy = message.toObject();
            copy.remove("key");
            messages.append(copy);
        }
        packet.insert("messages", messages);
        packets.append(packet);
    }
    return packets;
}

// The parameter is the fixture's name and also becomes the test's name, so it may hold only
// letters, digits and underscores.
class ReadableSessiondump : public ::testing::TestWithParam<const char*>
{
};

TEST_P(ReadableSessiondump, ReadsAsTheWriterWroteIt)
{
    const QString name = QString::fromLatin1(GetParam());
    const QJsonObject fixture = sessiondumpFixture(name);
    const QJsonObject expected = fixture.value("metadata").toObject();
    const TLightweightPass pass = readWholeFile(name);

    EXPECT_TRUE(pass.metadata.read);
    EXPECT_EQ(pass.metadata.version, expected.value("version").toInt());
    EXPECT_EQ(pass.metadata.protocolVersion, quint32(expected.value("protocol").toInt()));
    EXPECT_EQ(pass.metadata.messageEncoding, quint32(expected.value("encoding").toInt()));
    EXPECT_EQ(pass.metadata.contentVersion, quint32(expected.value("content").toInt()));
    EXPECT_EQ(pass.metadata.startTime.toSecsSinceEpoch(), expected.value("start").toVariant().toLongLong());
    EXPECT_EQ(pass.metadata.worldName, expected.value("world").toString());
    // An id uses the full unsigned 32-bit range, and QJsonValue::toInt gives 0 for a number that
    // does not fit an int. The way through a 64-bit integer keeps such an id intact.
    EXPECT_EQ(pass.metadata.playerId, quint32(expected.value("player").toVariant().toLongLong()));
    EXPECT_EQ(pass.metadata.characterName, expected.value("character").toString());
    EXPECT_EQ(pass.headerSize, expected.value("header_size").toInt());
    EXPECT_EQ(pass.packets, expectedPackets(fixture));
    EXPECT_TRUE(pass.endedAtPacketEnds);
}

// Version 5 has no encoding byte and means binary; version 4 ends after the character name;
// type 2 reads like type 1; a cut file yields its complete packets.
INSTANTIATE_TEST_SUITE_P(Fixtures, ReadableSessiondump,
                         ::testing::Values("world_entry", "envelopes", "version_5", "version_4", "packet_type_two",
                                           "world_entry_cut"),
                         [](const auto& info) { return std::string(info.param); });

// Pairs a fixture with the exact exception text that reading it must produce.
struct TFormatError
{
    std::string name;
    std::string text;
};

class SessiondumpFormatError : public ::testing::TestWithParam<TFormatError>
{
};

TEST_P(SessiondumpFormatError, StopsTheLightweightPassWithItsText)
{
    const QString name = QString::fromStdString(GetParam().name);
    // Ties the table below to the manifest, so that the text written by the kit and the one thrown
    // by the reader cannot drift apart unnoticed.
    EXPECT_EQ(sessiondumpFixture(name).value("error").toString().toStdString(), GetParam().text);
    EXPECT_EQ(thrownText<std::runtime_error>([&] { readWholeFile(name); }), GetParam().text);
}

// Ten faults share seven texts. A header length of zero and one too short for its metadata read
// alike, as do a packet length below five and a payload of 64k, and a message body or header
// reaching past its packet.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, SessiondumpFormatError,
    ::testing::Values(TFormatError{"bad_magic", "Magic bytes of sessiondump are invalid"},
                      TFormatError{"header_length_zero", "Header length of sessiondump is invalid"},
                      TFormatError{"header_shorter_than_metadata", "Header length of sessiondump is invalid"},
                      TFormatError{"packet_magic", "Magic byte of sessiondump packet is invalid"},
                      TFormatError{"packet_length_below_five", "Packet length of sessiondump packet is invalid"},
                      TFormatError{"packet_payload_of_64k", "Packet length of sessiondump packet is invalid"},
                      TFormatError{"packet_type_three", "Packet type of sessiondump packet is invalid"},
                      TFormatError{"message_kind", "Invalid magic bytes in message header"},
                      TFormatError{"message_body_beyond_packet", "Invalid message length in message header"},
                      TFormatError{"message_header_beyond_packet", "Invalid message length in message header"}),
    marok::test::TCaseNameMember());

// Counts the messages the packet processor hands on.
class TCountingMessageProcessor : public TSessiondumpMessageProcessor
{
public:
    using TSessiondumpMessageProcessor::TSessiondumpMessageProcessor;
    // Counts before handing on to the base class, so a message is counted even if it cannot be
    // decoded.
    void processMessage(const TSessiondumpPacketInfo& packet) override
    {
        ++calls;
        TSessiondumpMessageProcessor::processMessage(packet);
    }
    int calls = 0;
};

TEST(SessiondumpPacketProcessor, HandsOnEveryMessageOfAPacketAndEndsAtItsEnd)
{
    QFile file;
    const auto pDeviceReader = openFixture(file, QStringLiteral("world_entry"));
    marok::protocol::TProtocolMessageQueue queue;
    // The factory has to live in a shared_ptr, because createReader throws std::bad_weak_ptr on
    // one that does not.
    const auto pFactory = std::make_shared<TSessiondumpFactory>();
    const auto pReader = pFactory->createReader(pDeviceReader);
    // The chain is put together by hand to get the counting processor in. Its message reader and
    // the packet reader below both come from pReader, so they move the same device.
    const auto pMessages = std::make_shared<TCountingMessageProcessor>(
        pReader->getMessageReader(), std::make_shared<TSessiondumpMessageDecoder>(queue));
    TSessiondumpProcessor processor(pReader, pFactory->createPacketProcessor(pReader->getPacketReader(), pMessages));
    processor.readMetadata();
    processor.open();

    // The fourth packet holds the player data with an unknown opcode between them.
    std::vector<int> callsPerPacket;
    TSessiondumpPacketInfo fourth;
    while (processor.hasNextPacket()) {
        const int before = pMessages->calls;
        // Three counted packets mean that the next one is the fourth. Its info is saved before
        // processing, and the check after the push_back, when the size is 4, compares the device
        // with its end.
        if (callsPerPacket.size() == 3)
            fourth = processor.getNextPacketInfo();
        processor.processPacket();
        callsPerPacket.push_back(pMessages->calls - before);
        if (callsPerPacket.size() == 4) {
            EXPECT_EQ(pDeviceReader->pos(), fourth.endPosition);
        }
    }
    // Ten messages in six packets. The fourth packet's 3 includes the unknown opcode, which shows
    // that it is handed on like the others and does not stop the packet.
    EXPECT_EQ(callsPerPacket, (std::vector<int>{1, 1, 2, 3, 1, 2}));
    // When no packet is left, the current info still describes the last one processed.
    EXPECT_EQ(processor.getCurrentPacketInfo().timestamp, 500);
}

TEST(SessiondumpProcessor, PlaysPacketsOfEqualTimeInOrderAndIncludesTheGivenTime)
{
    QFile file(sessiondumpFixturePath(QStringLiteral("world_entry")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    marok::protocol::TProtocolMessageQueue queue;
    // Connected to the queue before anything is played, as only messages delivered from then on
    // are collected.
    marok::test::TDeliveredMessages delivered(queue);
    TSessiondumpPlaybackChain chain(file, queue);
    // Returns the types of everything delivered so far, so each expectation below repeats the
    // earlier ones and also proves that nothing was played twice.
    const auto types = [&delivered] {
        std::vector<int> result;
        for (const auto& pMessage : delivered.server)
            result.push_back(pMessage->type());
        return result;
    };

    // At 39 only the first message is out. At 40 the types 10, 15 and 100 follow in file order, so
    // the limit itself is included, and the packet at 120 stays waiting as the next one.
    chain.playUntil(39);
    EXPECT_EQ(types(), (std::vector<int>{23}));
    chain.playUntil(40);
    EXPECT_EQ(types(), (std::vector<int>{23, 10, 15, 100}));
    EXPECT_EQ(chain.processor().getNextPacketInfo().timestamp, 120);
}

TEST(SessiondumpReaders, KeepTheirRulesOutsideTheFormat)
{
    // The file gets a name but is never opened, so every call below meets a reader or processor in
    // its initial state.
    QFile file(sessiondumpFixturePath(QStringLiteral("world_entry")));
    const auto pDeviceReader = std::make_shared<marok::shared::TIODeviceReader>(QDataStream::LittleEndian, file);
    const auto pFactory = std::make_shared<TSessiondumpFactory>();
    const auto pProcessor = pFactory->createLightweightProcessor(
        pDeviceReader, [](const TSessiondumpPacketInfo&, const TSessiondumpMessageInfo&, const TRawBody&) {});

    EXPECT_EQ(thrownText<std::runtime_error>([&] { pFactory->createMetadataReader(pDeviceReader)->readMetadata(); }),
              "Sessiondump not openend");
    // Without a message header read before it, the raw body is empty and no exception is thrown.
    EXPECT_TRUE(pFactory->createMessageReader(pDeviceReader)->readRawBody().isEmpty());
    EXPECT_EQ(thrownText<std::runtime_error>([&] { pProcessor->processPacket(); }),
              "Packet header has not been read yet");
    EXPECT_EQ(thrownText<std::runtime_error>([&] { pProcessor->getNextPacketInfo(); }),
              "Next packet header has not been read");
    // Unlike the next packet's info, the current one may be asked for at any time; before the
    // first packet it carries NO_PACKET_TYPE.
    EXPECT_EQ(pProcessor->getCurrentPacketInfo().packetType, TSessiondumpPacketInfo::NO_PACKET_TYPE);
    // The packet bytes are there, but the metadata is not read yet.
    EXPECT_FALSE(pProcessor->hasNextPacket());

    // A factory on the stack has no shared_ptr that owns it, so it cannot hand out shared
    // ownership of itself.
    TSessiondumpFactory unowned;
    EXPECT_THROW(unowned.createReader(pDeviceReader), std::bad_weak_ptr);
}

TEST(LightweightSessiondumpMessageProcessor, GivesTheRawBodyOnlyDuringTheCallback)
{
    QFile file;
    const auto pDeviceReader = openFixture(file, QStringLiteral("version_4"));
    // Holds copies of the body functions beyond the callback, to call one when its message is
    // over.
    std::vector<TRawBody> kept;
    QByteArray duringCallback;
    const auto pProcessor = std::make_shared<TSessiondumpFactory>()->createLightweightProcessor(
        pDeviceReader, [&](const TSessiondumpPacketInfo&, const TSessiondumpMessageInfo&, const TRawBody& readBody) {
            duringCallback = readBody();
            kept.push_back(readBody);
        });
    pProcessor->readMetadata();
    pProcessor->open();
    ASSERT_TRUE(pProcessor->hasNextPacket());
    pProcessor->processPacket();
    // Inside the callback the body has all its 60 bytes, beginning with 23. The copy called after
    // processPacket returns an empty array instead of bytes from wherever the device stands by
    // then.
    EXPECT_EQ(duringCallback.size(), 60);
    EXPECT_EQ(duringCallback.at(0), 23);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(kept.front()().isEmpty());

    QFile again;
    // An empty callback is accepted at creation, and metadata, open and hasNextPacket work without
    // it. Only processPacket, which has to call it, throws.
    const auto pWithoutCallback = std::make_shared<TSessiondumpFactory>()->createLightweightProcessor(
        openFixture(again, QStringLiteral("version_4")), {});
    pWithoutCallback->readMetadata();
    pWithoutCallback->open();
    ASSERT_TRUE(pWithoutCallback->hasNextPacket());
    EXPECT_THROW(pWithoutCallback->processPacket(), std::bad_function_call);
}

}  // namespace
