// The command-line stream decoder over captures built by the Python reference codec.
#include "gamecodecreference.h"
#include "main/checkoutpaths.h"
#include "main/testsupport.h"

#include <gtest/gtest.h>

namespace {

// A 16-byte key as 32 hex digits. The same text goes into the Python snippets and to the decoder's
// --key, so both sides must use this one constant.
const QString KEY_HEX = QStringLiteral("0102030405060708090a0b0c0d0e0f10");

QString streamDecoder()
{
    return marok::test::buildPath(QStringLiteral("bin/marok-streamdecoder"));
}

// Evaluates a Python expression that yields the whole stream and returns it as hex text, the form
// these tests feed to the decoder's standard input. The expression may use the key `k`, the
// deflater `s` and the codec `g`.
QByteArray capture(const QString& packets)
{
    const auto bytes = marok::test::referenceBytes(
        QStringLiteral("k = bytes.fromhex('%1')\ns = g.StreamDeflater()\nout(%2)").arg(KEY_HEX, packets));
    // EXPECT rather than ASSERT, because ASSERT cannot return from a function with a result. If
    // the script printed nothing, value(0) gives an empty array instead of failing on the index.
    EXPECT_EQ(bytes.size(), 1);
    return bytes.value(0).toHex();
}

}  // namespace

TEST(StreamDecoder, PrintsSequenceNumbersCompressionAndBodies)
{
    // Both stream-compressed bodies go through the one deflater `s`, so the second piece may build
    // on the first and the packets must keep this order. The stream starts with a name line and
    // ends with two stray bytes. The sizes of p1 and p2 come back as decimal text, so the expected
    // lines need no hard-coded compressed length.
    const auto reference = marok::test::referenceBytes(
        QStringLiteral("k = bytes.fromhex('%1')\n"
                       "s = g.StreamDeflater()\n"
                       "p1 = g.ciphered_payload(s.piece(b'hello hello hello'), k)\n"
                       "p2 = g.ciphered_payload(s.piece(b'hello again'), k)\n"
                       "out(b'Mirelda\\n' + g.frame(g.inner_block(b'\\x1f\\x01')[:4], 0)"
                       " + g.frame(p1, g.header_word(1, stream_compressed=True))"
                       " + g.frame(p2, g.header_word(2, stream_compressed=True))"
                       " + g.frame(g.ciphered_payload(b'\\x0f', k), g.header_word(3)) + b'\\x10\\x00')\n"
                       "out(str(len(p1)).encode())\n"
                       "out(str(len(p2)).encode())\n")
            .arg(KEY_HEX));
    ASSERT_EQ(reference.size(), 3);
    // With --name-line the decoder passes over the leading text line. --plain 1 makes only the
    // first frame unciphered, which is why #0 alone is expected as cipher=plain.
    const auto result = marok::test::runProcess(streamDecoder(), {"--key", KEY_HEX, "--plain", "1", "--name-line"},
                                                reference[0].toHex());
    ASSERT_EQ(result.exitCode, 0) << result.standardError.toStdString();
    const QStringList lines = QString::fromLatin1(result.standardOutput).split('\n', Qt::SkipEmptyParts);
    const QStringList expected = {
        "#0 seq=0 compression=none cipher=plain payload=4 body=1f01",
        "#1 seq=1 compression=stream cipher=ciphered payload=" + QString::fromLatin1(reference[1])
            + " body=" + QString::fromLatin1(QByteArray("hello hello hello").toHex()),
        "#2 seq=2 compression=stream cipher=ciphered payload=" + QString::fromLatin1(reference[2])
            + " body=" + QString::fromLatin1(QByteArray("hello again").toHex()),
        "#3 seq=3 compression=none cipher=ciphered payload=8 body=0f",
        "incomplete frame: 2 bytes",
    };
    EXPECT_EQ(lines, expected);
}

TEST(StreamDecoder, StopsAtAPacketThatCannotBeDecodedAndRejectsBadInput)
{
    // The middle packet is marked as compressed but carries plain text, so inflating it must fail.
    // The third is well formed and shows that nothing is decoded after the failure.
    const QByteArray hex = capture(
        QStringLiteral("g.frame(g.ciphered_payload(b'ok', k), g.header_word(7))"
                       " + g.frame(g.ciphered_payload(b'not deflate', k), g.header_word(8, packet_compressed=True))"
                       " + g.frame(g.ciphered_payload(b'never read', k), g.header_word(9))"));
    const auto failing = marok::test::runProcess(streamDecoder(), {"--key", KEY_HEX}, hex);
    EXPECT_EQ(failing.exitCode, 1);
    const QStringList lines = QString::fromLatin1(failing.standardOutput).split('\n', Qt::SkipEmptyParts);
    // One line for packet 7 and one for the error. In the error text #1 is the position in the
    // capture, counted from 0, while 8 is the sequence number and 16 the size of the ciphered
    // payload around the 11 bytes of text.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[1].startsWith("#1 error: Packet 8 (16 bytes): Error during inflating")) << lines[1].toStdString();

    struct TCase
    {
        QStringList arguments;
        QByteArray input;
    };
    // In turn: a key of two bytes, a negative count of plain packets, input that is not hex, and
    // hex with an odd number of digits. Such input ends with exit code 2, while a packet that
    // fails to decode ends with 1.
    const TCase rejected[] = {
        {{"--key", "0102"}, hex},
        {{"--plain", "-1"}, hex},
        {{}, "zz"},
        {{}, "abc"},
    };
    for (const auto& c : rejected) {
        const auto result = marok::test::runProcess(streamDecoder(), c.arguments, c.input);
        EXPECT_EQ(result.exitCode, 2) << c.arguments.join(' ').toStdString() << " " << c.input.left(10).toStdString();
    }
}
