// Payload stage: inner length, XTEA and inflation against the Python reference codec
// (XTEA written from the published algorithm, zlib raw deflate).
#include "gamecodecreference.h"
#include "network/gameservernetworkpacketrawdataprocessor.h"
#include "network/protocolerror.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

using namespace marok::network;

namespace {

// The same 16 bytes key both sides: TRawDataStage gives them to the XTEA helper and keyHex()
// writes them into the Python scripts, so what one side enciphers the other can read.
const QByteArray KEY = QByteArray::fromHex("0f1e2d3c4b5a69788796a5b4c3d2e1f0");

// How a packet reaches the stage: transformed in place, or read from the received packet into
// one the caller keeps from packet to packet.
enum class EEntry { InPlace, IntoKeptPacket };

// Tests that go through incoming() loop over both entries, so one set of expectations has to hold
// for either way into the processor.
const EEntry ENTRIES[] = {EEntry::InPlace, EEntry::IntoKeptPacket};

const char* entryName(EEntry entry)
{
    return entry == EEntry::InPlace ? "in place" : "into a kept packet";
}

// One stage stands for one session. The processor keeps the compression mode and the inflation
// state from packet to packet, so a test that changes between packet and stream compression, or
// begins a new deflate stream, needs a new stage.
struct TRawDataStage
{
    explicit TRawDataStage(EEntry entry = EEntry::InPlace)
        : entry(entry)
    {
        // The processor already exists when this body runs, because members are initialised first.
        // The key still reaches it, since it was given the same helper through pXtea.
        pXtea->setKey(KEY);
    }

    // Runs one packet through the chosen entry and returns the result by value. Both branches use
    // the same processor, so stream pieces must be passed in the order they were made. The default
    // sequence number 5 is the one the error test looks for in "Packet 5 (", so the two must
    // change together. A TProtocolError passes straight through to the caller.
    TGameserverNetworkPacket incoming(const QByteArray& payload, ECipherMode cipherMode, ECompression compression,
                                      quint32 sequenceNumber = 5)
    {
        TGameserverNetworkPacket packet;
        packet.payload = payload;
        packet.cipherMode = cipherMode;
        packet.compression = compression;
        packet.sequenceNumber = sequenceNumber;
        if (entry == EEntry::InPlace) {
            processor.processIncomingPacket(packet);
            return packet;
        }
        processor.processIncomingPacketInto(packet, kept);
        EXPECT_EQ(packet.payload, payload) << "the received packet changed";
        // The returned copy shares its body with kept, as QByteArray copies do. Callers use it as
        // a temporary, so by the next call kept is the only owner again.
        return kept;
    }

    EEntry entry;
    TGameserverNetworkPacket kept;
    // Must stay above processor, whose initialiser reads pXtea. Members are built in the order of
    // declaration, so the other way round the processor would be handed a pointer that isn't built
    // yet.
    std::shared_ptr<shared::TXteaHelper> pXtea = std::make_shared<shared::TXteaHelper>(QDataStream::LittleEndian);
    TGameserverNetworkPacketRawDataProcessor processor{pXtea, std::make_shared<shared::TCompressionHelper>()};
};

QString keyHex()
{
    return QString::fromLatin1(KEY.toHex());
}

}  // namespace

// Deciphers the result with the reference codec and not with the stage's own incoming path, so an
// error made alike in both directions can't cancel itself out.
TEST(PacketPayload, OutgoingCipheredPacketCarriesInnerLengthAndPadding)
{
    TRawDataStage stage;
    TGameserverNetworkPacket packet;
    packet.cipherMode = ECipherMode::Ciphered;
    packet.payload = "0123456789";
    stage.processor.prepareOutgoingPacket(packet);
    ASSERT_EQ(packet.payload.size(), 16);  // 2 + 10, padded to 16

    // Only 12 bytes are compared, 2 of length and 10 of text. The other 4 fill up the second
    // 8-byte XTEA block, and their values are left open.
    const auto plain = marok::test::referenceBytes(
        QStringLiteral("out(g.xtea_decrypt(bytes.fromhex('%1'), bytes.fromhex('%2'))[:12])")
            .arg(QString::fromLatin1(packet.payload.toHex()), keyHex()));
    ASSERT_EQ(plain.size(), 1);
    // 0a00 is the length 10 as a little-endian 16-bit number. It counts the text alone, neither
    // itself nor the padding, which is how a receiver finds where the padding starts.
    EXPECT_EQ(plain[0], QByteArray::fromHex("0a00") + "0123456789");

    // A plain packet leaves as it came: no length in front and no padding, still 5 bytes.
    TGameserverNetworkPacket login;
    login.cipherMode = ECipherMode::Plain;
    login.payload = "login";
    stage.processor.prepareOutgoingPacket(login);
    EXPECT_EQ(login.payload, "login");
}

// Packet and stream compression get a stage each, since mixing them on one processor is a protocol
// error; packetStage and streamStage can't be merged.
TEST(PacketPayload, IncomingPayloadsAreDecipheredStrippedAndInflated)
{
    // Text that repeats across packets, so that stream pieces refer back into earlier ones.
    const QByteArray text = QByteArray("The quick brown fox jumps over the lazy dog. ").repeated(40);
    // Each out() adds one element, and the numbers noted beside the script are the indexes used
    // below. The script's t has to stay equal to text, 45 characters times 40 or 1,800 bytes,
    // because the expected bodies are built from text.
    const auto reference = marok::test::referenceBytes(
        QStringLiteral("k = bytes.fromhex('%1')\n"
                       "t = b'The quick brown fox jumps over the lazy dog. ' * 40\n"
                       "out(g.inner_block(b'hello'))\n"                           // 0 plain
                       "out(g.ciphered_payload(b'secret', k))\n"                  // 1 ciphered
                       "out(g.ciphered_payload(g.deflate_packet(t), k))\n"        // 2 packet
                       "out(g.ciphered_payload(g.deflate_packet(t[:100]), k))\n"  // 3 packet
                       "s = g.StreamDeflater()\n"
                       "for i in range(3): out(g.ciphered_payload(s.piece(t + bytes([i])), k))\n")  // 4..6
            .arg(keyHex()));
    // Asserted and not just expected, because the indexes up to 6 would run past the end of a
    // shorter list.
    ASSERT_EQ(reference.size(), 7);

    for (EEntry entry : ENTRIES) {
        SCOPED_TRACE(entryName(entry));
        TRawDataStage stage(entry);
        // An undecided packet isn't deciphered: the stage only strips the inner length and leaves
        // the 5 bytes of text.
        EXPECT_EQ(stage.incoming(reference[0], ECipherMode::Undecided, ECompression::None).payload, "hello");
        EXPECT_EQ(stage.incoming(reference[1], ECipherMode::Ciphered, ECompression::None).payload, "secret");
        // One byte can't hold the two-byte inner length. The stage turns it into an empty body, as
        // it does an empty payload, and doesn't throw.
        EXPECT_EQ(stage.incoming(QByteArray("\x01", 1), ECipherMode::Undecided, ECompression::None).payload,
                  QByteArray());
        EXPECT_EQ(stage.incoming(QByteArray(), ECipherMode::Undecided, ECompression::None).payload, QByteArray());

        TRawDataStage packetStage(entry);
        EXPECT_EQ(packetStage.incoming(reference[2], ECipherMode::Ciphered, ECompression::Packet).payload, text);
        // A 100-byte body right after one of 1,800 bytes: leftovers of the longer one in a reused
        // buffer would show here.
        EXPECT_EQ(packetStage.incoming(reference[3], ECipherMode::Ciphered, ECompression::Packet).payload,
                  text.left(100));

        TRawDataStage streamStage(entry);
        // The three pieces come from one StreamDeflater and may refer back to earlier text, so one
        // stage has to take them in this order. The last byte, 0, 1 or 2, tells the bodies apart.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(streamStage.incoming(reference[4 + i], ECipherMode::Ciphered, ECompression::Stream).payload,
                      text + char(i));
    }
}

// The stage reuses its buffers from packet to packet: a body a receiver still holds, and the
// wire bytes it was made from, must never change under it.
TEST(PacketPayload, HeldPayloadsSurviveLaterPackets)
{
    // Each body is n bytes of the value n & 255, so its content shows which size it belongs to:
    // 300 gives the value 44 (300 - 256), 40 gives 40.
    const auto reference = marok::test::referenceBytes(
        QStringLiteral("k = bytes.fromhex('%1')\n"
                       "s = g.StreamDeflater()\n"
                       "for n in (300, 40, 20, 300, 10): out(g.ciphered_payload(s.piece(bytes([n & 255]) * n), k))\n")
            .arg(keyHex()));
    ASSERT_EQ(reference.size(), 5);
    // Has to list the same sizes in the same order as the script, because the bodies are checked
    // against it by index.
    const int sizes[] = {300, 40, 20, 300, 10};

    TRawDataStage stage;
    std::vector<TGameserverNetworkPacket> held;
    std::vector<QByteArray> wire;
    for (int i = 0; i < 5; ++i) {
        TGameserverNetworkPacket packet;
        packet.payload = reference[static_cast<std::size_t>(i)];
        // Copying a QByteArray shares its memory, so wire, packet and reference point at the same
        // bytes until one of them is written to.
        wire.push_back(packet.payload);
        packet.cipherMode = ECipherMode::Ciphered;
        packet.compression = ECompression::Stream;
        stage.processor.processIncomingPacket(packet);
        // Every other body is let go at once, so that the stage may refill its buffer.
        if (i % 2 == 0)
            held.push_back(packet);
    }
    // Rounds 0, 2 and 4 were kept, so held[i] belongs to round i * 2: held[1] is the 20-byte body
    // of sizes[2].
    ASSERT_EQ(held.size(), 3u);
    for (std::size_t i = 0; i < held.size(); ++i) {
        const int n = sizes[i * 2];
        EXPECT_EQ(held[i].payload, QByteArray(n, static_cast<char>(n & 255))) << "held body " << i;
    }
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(wire[static_cast<std::size_t>(i)], reference[static_cast<std::size_t>(i)]) << "wire bytes " << i;

    // A link's processor lends one packet for every frame, refilled with wire bytes nobody else
    // holds: the stage trades memory with it, and what a receiver took from it stays as it was.
    TRawDataStage lentStage;
    // Lives outside the loop, so each round starts from the payload the stage left in it the round
    // before.
    TGameserverNetworkPacket lent;
    std::vector<QByteArray> taken;
    for (int i = 0; i < 5; ++i) {
        const QByteArray& bytes = reference[static_cast<std::size_t>(i)];
        // Filling lent byte by byte gives it memory of its own, where an assignment would share it
        // with reference. If the last body also went into taken, lent is detached from it here, so
        // the refill doesn't touch the taken copy.
        lent.payload.resize(bytes.size());
        std::copy(bytes.constBegin(), bytes.constEnd(), lent.payload.begin());
        lent.cipherMode = ECipherMode::Ciphered;
        lent.compression = ECompression::Stream;
        lentStage.processor.processIncomingPacket(lent);
        EXPECT_EQ(lent.payload, QByteArray(sizes[i], static_cast<char>(sizes[i] & 255))) << "lent body " << i;
        if (i % 2 == 0)
            taken.push_back(lent.payload);
    }
    // Compared only after the last round, since a buffer reused too early would show once later
    // packets had been written into it.
    for (std::size_t i = 0; i < taken.size(); ++i) {
        const int n = sizes[i * 2];
        EXPECT_EQ(taken[i], QByteArray(n, static_cast<char>(n & 255))) << "taken body " << i;
    }
}

TEST(PacketPayload, UntrustworthyPayloadsAreProtocolErrors)
{
    // Block 0 announces 9 bytes but carries 8, so it is over by just one. The runs of 70,000 equal
    // bytes deflate to very little, so it is the inflated size that meets the limit, not the
    // received one. The doubled backslashes leave the escapes for Python to read.
    const auto reference = marok::test::referenceBytes(
        QStringLiteral("k = bytes.fromhex('%1')\n"
                       "out(struct.pack('<H', 9) + b'12345678')\n"                       // 0 inner length past body
                       "out(g.ciphered_payload(b'\\xff\\xfe\\xfd garbage', k))\n"        // 1 not deflate
                       "out(g.ciphered_payload(g.deflate_packet(b'x' * 70000), k))\n"    // 2 past the limit
                       "out(g.ciphered_payload(g.deflate_packet(b'abc'), k))\n"          // 3 packet mode
                       "out(g.ciphered_payload(g.StreamDeflater().piece(b'abc'), k))\n"  // 4 stream mode
                       "out(g.ciphered_payload(g.StreamDeflater().piece(b'y' * 70000), k))\n")  // 5 past the limit
            .arg(keyHex()));
    ASSERT_EQ(reference.size(), 6);

    struct TStep
    {
        QByteArray payload;
        ECipherMode cipherMode;
        ECompression compression;
    };
    struct TCase
    {
        const char* name;
        std::vector<TStep> steps;  // all but the last succeed
        // Searched for anywhere in the message; the packet number at its start is checked
        // separately.
        QString expectedText;
    };
    // The first case fails in deciphering (12 is 8 + 4), the second in the length check, the
    // others in inflation or in the check of the mode. In the two session cases the first step is
    // a good packet that fixes the mode, and the second fails only because it differs.
    const TCase cases[] = {
        {"cipher length not a multiple of 8",
         {{QByteArray(12, 'x'), ECipherMode::Ciphered, ECompression::None}},
         QStringLiteral("Packet 5 (12 bytes): Wrong size of data to decrypt")},
        {"inner length past the body",
         {{reference[0], ECipherMode::Undecided, ECompression::None}},
         QStringLiteral("Packet 5 (10 bytes): inner length 9 runs past the body")},
        {"body that is no deflate data",
         {{reference[1], ECipherMode::Ciphered, ECompression::Packet}},
         QStringLiteral("Error during inflating")},
        {"body that inflates past 65535 bytes",
         {{reference[2], ECipherMode::Ciphered, ECompression::Packet}},
         QStringLiteral("Error during inflating")},
        {"stream piece that inflates past 65535 bytes",
         {{reference[5], ECipherMode::Ciphered, ECompression::Stream}},
         QStringLiteral("Error during inflating")},
        {"stream piece in a packet-mode session",
         {{reference[3], ECipherMode::Ciphered, ECompression::Packet},
          {reference[4], ECipherMode::Ciphered, ECompression::Stream}},
         QStringLiteral("compression mode changed within the session")},
        {"packet in a stream-mode session",
         {{reference[4], ECipherMode::Ciphered, ECompression::Stream},
          {reference[3], ECipherMode::Ciphered, ECompression::Packet}},
         QStringLiteral("compression mode changed within the session")},
    };
    for (EEntry entry : ENTRIES) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << ", " << entryName(entry));
            // A new stage for each case, so that neither a mode nor a broken inflation carries
            // over into the next.
            TRawDataStage stage(entry);
            // Stops before the last step: with two steps only i = 0 runs, with one step none. Each
            // case needs at least one step, because back() on an empty vector is undefined.
            for (std::size_t i = 0; i + 1 < c.steps.size(); ++i)
                stage.incoming(c.steps[i].payload, c.steps[i].cipherMode, c.steps[i].compression);
            const TStep& failing = c.steps.back();
            try {
                // The result is dropped, since returning at all is the failure. Only
                // TProtocolError is caught, so an exception of another type leaves the loop and
                // fails the whole test.
                stage.incoming(failing.payload, failing.cipherMode, failing.compression);
                ADD_FAILURE() << "no protocol error";
            } catch (const TProtocolError& e) {
                const QString text = QString::fromStdString(e.what());
                EXPECT_TRUE(text.contains(c.expectedText)) << e.what();
                EXPECT_TRUE(text.startsWith(QStringLiteral("Packet 5 ("))) << e.what();
            }
        }
    }
}

// A packet decoded into one the caller keeps takes every field of the received packet, which
// stays as it came; the kept packet and the stage trade two buffers while nobody else holds the
// body, and a body somebody holds is never written again.
TEST(PacketPayload, AKeptPacketTakesTheReceivedFieldsAndTradesMemoryWithTheStage)
{
    // The sizes stay below 256, so each can serve as its own fill byte, and they all differ, so a
    // body left over from another round can't pass.
    const int sizes[] = {40, 41, 42, 43, 44, 45};
    const auto reference = marok::test::referenceBytes(
        QStringLiteral("k = bytes.fromhex('%1')\n"
                       "s = g.StreamDeflater()\n"
                       "for n in (40, 41, 42, 43, 44, 45): out(g.ciphered_payload(s.piece(bytes([n]) * n), k))\n")
            .arg(keyHex()));
    ASSERT_EQ(reference.size(), std::size(sizes));

    TRawDataStage stage(EEntry::IntoKeptPacket);
    // The test calls the processor itself and borrows only kept from the stage, because incoming()
    // sets just four of the packet's fields.
    TGameserverNetworkPacket& kept = stage.kept;
    std::vector<const char*> memory;
    QByteArray held;
    for (std::size_t i = 0; i < std::size(sizes); ++i) {
        SCOPED_TRACE(i);
        TGameserverNetworkPacket received;
        received.payload = reference[i];
        // Changes every round, as the timestamp does, so a value left in kept from the round
        // before would be noticed.
        received.sequenceNumber = quint32(100 + i);
        received.origin = EPacketOrigin::Client;  // none of the fields keeps its default
        received.timestamp = qint64(5000 + i);
        received.cipherMode = ECipherMode::Ciphered;
        received.compression = ECompression::Stream;
        received.connectionType = EConnectionType::Unprotected;
        received.targetConnections = ETargetConnections::ProtectedOnly;
        stage.processor.processIncomingPacketInto(received, kept);

        EXPECT_EQ(kept.payload, QByteArray(sizes[i], char(sizes[i])));
        EXPECT_EQ(received.payload, reference[i]);
        EXPECT_EQ(kept.sequenceNumber, received.sequenceNumber);
        EXPECT_EQ(kept.origin, received.origin);
        EXPECT_EQ(kept.timestamp, received.timestamp);
        EXPECT_EQ(kept.cipherMode, received.cipherMode);
        EXPECT_EQ(kept.compression, received.compression);
        EXPECT_EQ(kept.connectionType, received.connectionType);
        EXPECT_EQ(kept.targetConnections, received.targetConnections);
        // constData() gives the address without detaching; data() on a shared array would move the
        // bytes to new memory and spoil the comparison. The addresses are only compared, never
        // read through.
        memory.push_back(kept.payload.constData());
        if (i == 3)
            held = kept.payload;
    }
    // With two buffers A and B the first four rounds go A, B, A, B. The fourth body lies in B and
    // is then held, so rounds 4 and 5 must write somewhere other than B.
    EXPECT_NE(memory[1], memory[0]);
    EXPECT_EQ(memory[2], memory[0]);
    EXPECT_EQ(memory[3], memory[1]);
    EXPECT_NE(memory[4], memory[3]);  // the fourth body is held
    EXPECT_NE(memory[5], memory[3]);
    EXPECT_EQ(held, QByteArray(sizes[3], char(sizes[3])));
}
