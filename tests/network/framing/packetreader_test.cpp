// Cutting frames out of a byte stream that arrives split and merged, with reference frames
// packed by the Python reference codec.
#include "gamecodecreference.h"
#include "network/gameservernetworkpacketprocessor.h"
#include "network/unencryptedrawmessagestream.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>

using namespace marok::network;

namespace {

// Bytes handed over as a socket hands them: a sequential device, read through QIODevice rather
// than in place.
class TSequentialStream : public QIODevice
{
public:
    TSequentialStream() { open(QIODevice::ReadWrite); }
    void append(const QByteArray& bytes) { m_bytes += bytes; }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_bytes.size() + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* pData, qint64 maxSize) override
    {
        const int count = int(std::min<qint64>(maxSize, m_bytes.size()));
        if (count == 0)
            return 0;  // QIODevice also asks for no bytes, with no memory to put them in
        std::memcpy(pData, m_bytes.constData(), std::size_t(count));
        m_bytes.remove(0, count);
        return count;
    }
    qint64 writeData(const char*, qint64 size) override { return size; }

private:
    QByteArray m_bytes;
};

enum class EDevice { InPlace, Sequential };

// Takes each packet as a link's connection does, handing it to a function.
class TFunctionReceiver : public IGameserverNetworkPacketReceiver
{
public:
    std::function<void(const TGameserverNetworkPacket&)> onPacket;

    void receivePacket(TGameserverNetworkPacket& packet) override { onPacket(packet); }
};

// A packet processor over a stream that the test feeds piece by piece, as a socket would
// deliver it.
struct TProcessorOverStream
{
    explicit TProcessorOverStream(EDevice kind = EDevice::InPlace)
        : device(kind)
    {
        QIODevice& readFrom = kind == EDevice::InPlace ? static_cast<QIODevice&>(*pStream) : sequential;
        auto pReader = std::make_shared<marok::shared::TIODeviceReader>(QDataStream::LittleEndian, readFrom);
        auto pWriter = std::make_shared<marok::shared::TIODeviceWriter>(QDataStream::LittleEndian, readFrom);
        pProcessor = std::make_unique<TGameserverNetworkPacketProcessor>(
            std::make_shared<TGameserverNetworkPacketReader>(pReader),
            std::make_shared<TGameserverNetworkPacketWriter>(pWriter));
        receiver.onPacket = [this](const TGameserverNetworkPacket& packet) { received.push_back(packet); };
        pProcessor->setPacketReceiver(&receiver);
        QObject::connect(pProcessor.get(), &TGameserverNetworkPacketProcessor::protocolError,
                         [this](const QString& text) { errors << text; });
    }

    void feed(const QByteArray& bytes)
    {
        if (device == EDevice::InPlace)
            pStream->appendData(bytes);
        else
            sequential.append(bytes);
        pProcessor->onNewPacketDataAvailable();
    }

    // Receives every packet in `onPacket` instead of collecting them.
    void receiveWith(std::function<void(const TGameserverNetworkPacket&)> onPacket)
    {
        receiver.onPacket = std::move(onPacket);
    }

    EDevice device;
    std::unique_ptr<TUnencryptedRawMessageStream> pStream = std::make_unique<TUnencryptedRawMessageStream>();
    TSequentialStream sequential;
    TFunctionReceiver receiver;
    std::unique_ptr<TGameserverNetworkPacketProcessor> pProcessor;
    std::vector<TGameserverNetworkPacket> received;
    QStringList errors;
};

// Blocks of the size the framing allocates, taken after memory was let go of: a freed block then
// goes to them, so a buffer allocated afresh cannot come back at a freed block's address and
// pass for a reused one.
class TAllocatorDecoys
{
public:
    void takeFreedBlocks()
    {
        for (int i = 0; i < 4; ++i) {
            QByteArray block;
            block.reserve(128);
            m_blocks.push_back(block);
        }
    }

private:
    std::vector<QByteArray> m_blocks;
};

// A frame as the server sends it: u16 size, u32 header word (the sequence number, no
// compression), payload.
QByteArray frame(quint32 sequenceNumber, const QByteArray& payload)
{
    QByteArray bytes;
    const quint16 size = quint16(payload.size() + 4);
    bytes.append(char(size & 0xFF)).append(char(size >> 8));
    for (int shift = 0; shift < 32; shift += 8)
        bytes.append(char((sequenceNumber >> shift) & 0xFF));
    return bytes + payload;
}

// Bytes that differ from packet to packet.
QByteArray numberedPayload(int number, int size)
{
    QByteArray payload(size, Qt::Uninitialized);
    for (int b = 0; b < size; ++b)
        payload[b] = char(number * 31 + b);
    return payload;
}

}  // namespace

TEST(PacketFraming, HeaderWordGivesSequenceNumberAndCompression)
{
    struct TCase
    {
        const char* frame;  // Python expression
        quint32 sequenceNumber;
        ECompression compression;
        QByteArray payload;
    };
    const TCase cases[] = {
        {"bytes.fromhex('05002a00008063')", 42, ECompression::Packet, "c"},
        {"g.frame(b'ab', g.header_word(7, stream_compressed=True))", 7, ECompression::Stream, "ab"},
        {"g.frame(b'ab', g.header_word(8, True, True))", 8, ECompression::Stream, "ab"},
        {"g.frame(b'', g.header_word(0x3FFFFFFF))", 0x3FFFFFFF, ECompression::None, ""},
        {"g.frame(b'\\x00' * 65531, g.header_word(3))", 3, ECompression::None, QByteArray(65531, '\0')},
    };
    QString script;
    for (const auto& c : cases)
        script += QStringLiteral("out(%1)\n").arg(QString::fromLatin1(c.frame));
    const auto frames = marok::test::referenceBytes(script);
    ASSERT_EQ(frames.size(), int(std::size(cases)));

    for (int i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE(cases[i].frame);
        TProcessorOverStream over;
        over.feed(frames[i]);
        ASSERT_EQ(over.received.size(), 1u);
        EXPECT_EQ(over.received[0].sequenceNumber, cases[i].sequenceNumber);
        EXPECT_EQ(over.received[0].compression, cases[i].compression);
        EXPECT_EQ(over.received[0].payload, cases[i].payload);
        EXPECT_EQ(over.received[0].origin, EPacketOrigin::Server);
        EXPECT_EQ(over.received[0].cipherMode, ECipherMode::Undecided);
    }
}

TEST(PacketFraming, FramesAreCutOutOfSplitAndMergedReads)
{
    const auto frames = marok::test::referenceBytes(
        QStringLiteral("out(g.frame(b'first', g.header_word(1)) + g.frame(b'second!', g.header_word(2))"
                       " + g.frame(b'', g.header_word(3)) + g.frame(bytes(range(200)), g.header_word(4)))"));
    ASSERT_EQ(frames.size(), 1);
    const QByteArray stream = frames[0];

    // Cut points of the stream into reads: inside a size field, inside a header word, inside a
    // payload, between frames, byte by byte.
    const std::vector<std::vector<int>> readSizes = {
        {int(stream.size())}, {1, 1, 1, 1, 1, 1, 5, 3}, {8, 9, 4}, {11, 13}, {5, 30, 1}};
    for (const auto& sizes : readSizes) {
        TProcessorOverStream over;
        int offset = 0;
        for (int size : sizes) {
            over.feed(stream.mid(offset, size));
            offset += size;
        }
        for (int size = 1; offset < stream.size(); offset += size)
            over.feed(stream.mid(offset, size));

        ASSERT_EQ(over.received.size(), 4u);
        EXPECT_EQ(over.received[0].payload, "first");
        EXPECT_EQ(over.received[1].payload, "second!");
        EXPECT_EQ(over.received[2].payload, QByteArray());
        EXPECT_EQ(over.received[3].payload.size(), 200);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(over.received[i].sequenceNumber, quint32(i + 1));
        EXPECT_TRUE(over.errors.isEmpty());
    }
}

// Packets a receiver keeps must keep their bytes however the frames after them are sized and
// however the stream is cut, while the framing refills the memory of the packets let go of.
TEST(PacketFraming, KeptPacketsKeepTheirBytesAcrossLaterFrames)
{
    const std::vector<int> payloadSizes = {5, 200, 3, 0, 50, 1000, 7, 7, 64, 2, 300, 9};
    QByteArray stream;
    std::vector<QByteArray> expected;
    for (int i = 0; i < int(payloadSizes.size()); ++i) {
        expected.push_back(numberedPayload(i, payloadSizes[i]));
        stream += frame(quint32(i + 1), expected.back());
    }

    for (EDevice device : {EDevice::InPlace, EDevice::Sequential}) {
        for (int readSize : {int(stream.size()), 7, 1}) {
            SCOPED_TRACE(testing::Message()
                         << (device == EDevice::InPlace ? "in place, " : "sequential, ") << readSize);
            TProcessorOverStream over(device);
            std::vector<QByteArray> seen;
            std::vector<TGameserverNetworkPacket> kept;
            over.receiveWith([&](const TGameserverNetworkPacket& packet) {
                seen.emplace_back(packet.payload.constData(), packet.payload.size());
                if (seen.size() % 3 == 0)
                    kept.push_back(packet);
            });
            for (int offset = 0; offset < stream.size(); offset += readSize)
                over.feed(stream.mid(offset, readSize));

            ASSERT_EQ(seen.size(), expected.size());
            for (std::size_t i = 0; i < expected.size(); ++i)
                EXPECT_EQ(seen[i], expected[i]) << i;
            for (std::size_t k = 0; k < kept.size(); ++k)
                EXPECT_EQ(kept[k].payload, expected[3 * k + 2]) << k;
            EXPECT_TRUE(over.errors.isEmpty());
        }
    }
}

// A packet read into the object that held the packet two reads before gets that packet's
// memory back, unless somebody still holds it.
TEST(PacketFraming, TheReaderRefillsOnlyMemoryNobodyElseHolds)
{
    TUnencryptedRawMessageStream stream;
    TGameserverNetworkPacketReader reader(
        std::make_shared<marok::shared::TIODeviceReader>(QDataStream::LittleEndian, stream));
    TGameserverNetworkPacket packet;
    TAllocatorDecoys decoys;
    const auto readFrame = [&](quint32 sequenceNumber, int size, bool split) {
        const QByteArray bytes = frame(sequenceNumber, numberedPayload(int(sequenceNumber), size));
        stream.appendData(split ? bytes.left(8) : bytes);
        reader.readHeader();
        if (split) {
            EXPECT_FALSE(reader.readPacketIfReady(packet));
            stream.appendData(bytes.mid(8));
        }
        EXPECT_TRUE(reader.readPacketIfReady(packet));
        EXPECT_EQ(packet.payload, numberedPayload(int(sequenceNumber), size));
        EXPECT_EQ(packet.sequenceNumber, sequenceNumber);
        stream.discardConsumedData();
        decoys.takeFreedBlocks();
        return packet.payload.constData();
    };

    const char* const first = readFrame(1, 40, false);
    const char* const second = readFrame(2, 60, true);
    EXPECT_EQ(readFrame(3, 50, true), first);
    const TGameserverNetworkPacket held = packet;
    EXPECT_EQ(readFrame(4, 30, false), second);
    const char* const fifth = readFrame(5, 45, false);
    EXPECT_NE(fifth, first);  // the third frame's memory is still held
    EXPECT_EQ(held.payload, numberedPayload(3, 50));
    EXPECT_EQ(readFrame(6, 20, false), second);
    EXPECT_NE(readFrame(7, 5000, false), fifth);  // far larger than the memory to refill
}

// The processor keeps its packet from one socket read to the next, so that a stream arriving
// a frame per read reuses memory too.
TEST(PacketFraming, MemoryIsReusedAcrossSocketReads)
{
    TProcessorOverStream over;
    TAllocatorDecoys decoys;
    std::vector<const char*> memory;
    over.receiveWith([&](const TGameserverNetworkPacket& packet) { memory.push_back(packet.payload.constData()); });
    for (quint32 sequenceNumber = 1; sequenceNumber <= 4; ++sequenceNumber) {
        over.feed(frame(sequenceNumber, numberedPayload(int(sequenceNumber), 40)));
        decoys.takeFreedBlocks();
    }
    ASSERT_EQ(memory.size(), 4u);
    EXPECT_NE(memory[1], memory[0]);
    EXPECT_EQ(memory[2], memory[0]);
    EXPECT_EQ(memory[3], memory[1]);
}

TEST(PacketFraming, PacketIsEmittedOnlyOnceItsLastByteArrived)
{
    const auto frames = marok::test::referenceBytes(QStringLiteral("out(g.frame(b'abcd', g.header_word(9)))"));
    ASSERT_EQ(frames.size(), 1);
    TProcessorOverStream over;
    over.feed(frames[0].chopped(1));
    EXPECT_TRUE(over.received.empty());
    over.feed(frames[0].right(1));
    ASSERT_EQ(over.received.size(), 1u);
    EXPECT_EQ(over.received[0].payload, "abcd");
}

TEST(PacketFraming, SizeBelowTheHeaderIsAProtocolError)
{
    for (quint16 size : {0, 1, 3}) {
        TProcessorOverStream over;
        QByteArray frame;
        frame.append(char(size & 0xFF)).append(char(size >> 8)).append(QByteArray::fromHex("0a000000"));
        over.feed(frame + QByteArray(16, 'x'));
        EXPECT_TRUE(over.received.empty());
        ASSERT_EQ(over.errors.size(), 1) << size;
        EXPECT_TRUE(over.errors[0].contains(QStringLiteral("Packet 10 has a size of %1").arg(size)));
    }
}

TEST(PacketFraming, ReadingIsNotReenteredAndAFramingFailureReleasesTheReader)
{
    const auto frames = marok::test::referenceBytes(
        QStringLiteral("out(g.frame(b'a', g.header_word(1)) + g.frame(b'b', g.header_word(2)))\n"
                       "out(g.frame(b'c', g.header_word(3)))"));
    ASSERT_EQ(frames.size(), 2);

    TProcessorOverStream over;
    int nestedCalls = 0;
    over.receiveWith([&](const TGameserverNetworkPacket& packet) {
        over.received.push_back(packet);
        // A receiver that reads again while handling a packet reads nothing itself.
        ++nestedCalls;
        const auto before = over.received.size();
        over.pProcessor->onNewPacketDataAvailable();
        EXPECT_EQ(over.received.size(), before);
    });
    over.feed(frames[0]);
    EXPECT_EQ(nestedCalls, 2);
    ASSERT_EQ(over.received.size(), 2u);

    // A header whose size leaves no room for the header word.
    over.feed(QByteArray::fromHex("02000a000000"));
    ASSERT_EQ(over.errors.size(), 1);
    EXPECT_EQ(over.errors[0], QStringLiteral("Packet 10 has a size of 2, below its header"));

    // The busy flag was released on the way out and the broken header forgotten: the processor
    // reads again.
    over.feed(frames[1]);
    over.feed(frames[0]);
    EXPECT_EQ(over.received.size(), 5u);
    EXPECT_EQ(over.errors.size(), 1);
}

TEST(PacketFraming, WrittenFramesMatchTheReference)
{
    const auto expected = marok::test::referenceBytes(QStringLiteral("out(g.frame(b'login', 0))\n"
                                                                     "out(g.frame(bytes(16), 7))\n"));
    ASSERT_EQ(expected.size(), 2);

    struct TCase
    {
        TGameserverNetworkPacket packet;
        QByteArray frame;
    };
    TGameserverNetworkPacket login;
    login.payload = "login";
    TGameserverNetworkPacket numbered;
    numbered.payload = QByteArray(16, '\0');
    numbered.sequenceNumber = 7;
    TGameserverNetworkPacket oversized;
    oversized.payload = QByteArray(TGameserverNetworkPacketWriter::MAXIMUM_PAYLOAD_LENGTH + 1, 'x');
    const TCase cases[] = {{login, expected[0]}, {numbered, expected[1]}, {oversized, QByteArray()}};

    for (const auto& c : cases) {
        auto pBuffer = std::make_unique<QBuffer>();
        pBuffer->open(QIODevice::WriteOnly);
        TGameserverNetworkPacketWriter writer(
            std::make_shared<marok::shared::TIODeviceWriter>(QDataStream::LittleEndian, *pBuffer));
        EXPECT_EQ(writer.writePacket(c.packet), !c.frame.isEmpty());
        EXPECT_EQ(pBuffer->data(), c.frame);
    }
}

TEST(PacketFraming, MessageStreamAppendsBehindTheReadPositionAndCompacts)
{
    TUnencryptedRawMessageStream stream;
    stream.appendData("abc");
    char first = 0;
    ASSERT_TRUE(stream.getChar(&first));
    EXPECT_EQ(first, 'a');
    stream.appendData("de");
    EXPECT_EQ(stream.pos(), 1);
    stream.discardConsumedData();
    EXPECT_EQ(stream.pos(), 0);
    EXPECT_EQ(stream.data(), "bcde");
    EXPECT_EQ(stream.readAllData(), "bcde");
    stream.discardConsumedData();
    EXPECT_TRUE(stream.data().isEmpty());
}
