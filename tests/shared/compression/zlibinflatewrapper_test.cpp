/*
 * Feeds deflate data made by Python's zlib to TZlibInflateWrapper and checks the zlib result code,
 * the output bytes and the error text. A script prints plain chunks and their compressed pieces as
 * hex in JSON, makeSample decodes them into two parallel lists, and the helpers inflate piece by
 * piece and compare. In stream mode the pieces share one history and have to be given in order
 * from the first; in single-block mode each piece is a complete stream. The tests cover the output
 * limit, corrupt and truncated input, repeated init, use before init, and the variant that takes a
 * buffer with spare room behind the piece.
 */
#include "shared/compression/zlibinflatewrapper.h"

#include "main/casenames.h"
#include "main/testsupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>
#include <zlib.h>

namespace {

// Deflate data made by Python's zlib, independent of the wrapper:
//   stream <sizes...>  one raw deflate stream, one piece per plain chunk, each ended with a
//                      sync flush whose trailing 00 00 FF FF is stripped;
//   blocks <sizes...>  one complete raw deflate stream per plain chunk.
// A chunk of size s is packet-like bytes (opcodes, little-endian numbers, repeated names),
// so later chunks refer back into earlier ones.
const char* const GENERATOR = R"(
import json, random, struct, sys, zlib
kind, sizes = sys.argv[1], [int(s) for s in sys.argv[2:]]
rng = random.Random(7)
names = [b'Rat', b'Cave Rat', b'Troll', b'Dragon Lord', b'Knight']
def chunk(size):
    out = bytearray()
    while len(out) < size:
        name = rng.choice(names)
        out += struct.pack('<BHHB', rng.randrange(256), rng.randrange(65536), rng.randrange(65536), len(name)) + name
    return bytes(out[:size])
plain = [chunk(s) for s in sizes]
pieces = []
if kind == 'stream':
    compressor = zlib.compressobj(6, zlib.DEFLATED, -15)
    for p in plain:
        piece = compressor.compress(p) + compressor.flush(zlib.Z_SYNC_FLUSH)
        assert piece.endswith(b'\x00\x00\xff\xff')
        pieces.append(piece[:-4])
else:
    for p in plain:
        compressor = zlib.compressobj(6, zlib.DEFLATED, -15)
        pieces.append(compressor.compress(p) + compressor.flush())
print(json.dumps({'plain': [p.hex() for p in plain], 'pieces': [p.hex() for p in pieces]}))
)";

// plain[i] is the chunk that pieces[i] was compressed from, so both lists have the same length and
// order.
struct TDeflateSample
{
    std::vector<QByteArray> plain;
    std::vector<QByteArray> pieces;
};

// `kind` is "stream" or "blocks", matching init(false) and init(true). The script's generator is
// seeded with a constant, so the same sizes give the same chunks on each run.
TDeflateSample makeSample(const QString& kind, const std::vector<int>& sizes)
{
    QStringList arguments{kind};
    for (int size : sizes)
        arguments << QString::number(size);
    const auto result = marok::test::runPython(QString::fromLatin1(GENERATOR), arguments);
    EXPECT_EQ(result.exitCode, 0) << result.standardError.toStdString();

    // Output that is not JSON parses to an empty object and so to empty lists, which the size
    // checks at the end then report.
    const QJsonObject json = QJsonDocument::fromJson(result.standardOutput).object();
    TDeflateSample sample;
    for (const QJsonValue& hex : json.value(QStringLiteral("plain")).toArray())
        sample.plain.push_back(QByteArray::fromHex(hex.toString().toLatin1()));
    for (const QJsonValue& hex : json.value(QStringLiteral("pieces")).toArray())
        sample.pieces.push_back(QByteArray::fromHex(hex.toString().toLatin1()));
    EXPECT_EQ(sample.plain.size(), sizes.size());
    EXPECT_EQ(sample.pieces.size(), sizes.size());
    return sample;
}

// Returns the wrapper's zlib code unchanged. Since `plain` is refilled here on each call, a caller
// that finds it empty after an error knows that the wrapper cleared it.
int inflateInto(shared::TZlibInflateWrapper& inflater, const QByteArray& piece, QByteArray& plain)
{
    plain = QByteArray(3, 'x');  // stale content must never leak into the result
    return inflater.inflate(piece.constData(), static_cast<unsigned>(piece.size()), plain);
}

// Works through the sample from its first piece, so in stream mode the wrapper must be at the
// start of a stream when this is called. The ASSERT leaves this helper at the first failing piece,
// because later pieces may depend on its history, but it does not end the calling test.
void expectAllPiecesInflate(shared::TZlibInflateWrapper& inflater, const TDeflateSample& sample)
{
    for (std::size_t i = 0; i < sample.pieces.size(); ++i) {
        QByteArray plain;
        ASSERT_EQ(inflateInto(inflater, sample.pieces[i], plain), Z_OK)
            << "piece " << i << ": " << inflater.lastError();
        EXPECT_EQ(plain, sample.plain[i]) << "piece " << i;
    }
}

TEST(ZlibInflateWrapper, StreamModeInflatesSyncFlushedPiecesInOrder)
{
    // Includes an empty chunk and one close to the output limit.
    const TDeflateSample sample = makeSample(QStringLiteral("stream"), {300, 1, 0, 4000, 60000, 120});
    shared::TZlibInflateWrapper inflater;
    ASSERT_EQ(inflater.init(false), Z_OK);
    EXPECT_FALSE(inflater.isSingleBlockMode());
    expectAllPiecesInflate(inflater, sample);
    EXPECT_EQ(inflater.lastError(), "");
}

// One init serves all three pieces. Each is a finished stream, so the wrapper has to start afresh
// for the next one by itself, also for the stream of an empty chunk.
TEST(ZlibInflateWrapper, SingleBlockModeInflatesConsecutiveStreams)
{
    const TDeflateSample sample = makeSample(QStringLiteral("blocks"), {500, 2000, 0});
    shared::TZlibInflateWrapper inflater;
    ASSERT_EQ(inflater.init(true), Z_OK);
    EXPECT_TRUE(inflater.isSingleBlockMode());
    expectAllPiecesInflate(inflater, sample);
}

// `plainSize` is the size before compression, since the limit applies to the output;
// `expectedResult` is the zlib code that inflating the single piece must return.
struct TLimitCase
{
    const char* name;
    bool singleBlockMode;
    int plainSize;
    int expectedResult;
};
MAROK_PRINT_CASE_AS(TLimitCase, testCase.name)

class ZlibInflateOutputLimit : public ::testing::TestWithParam<TLimitCase>
{
};

TEST_P(ZlibInflateOutputLimit, OutputBeyondTheLimitIsAnErrorNotATruncation)
{
    const TLimitCase& c = GetParam();
    const TDeflateSample sample = makeSample(c.singleBlockMode ? QStringLiteral("blocks") : QStringLiteral("stream"),
                                             {c.plainSize});
    shared::TZlibInflateWrapper inflater;
    ASSERT_EQ(inflater.init(c.singleBlockMode), Z_OK);

    QByteArray plain;
    EXPECT_EQ(inflateInto(inflater, sample.pieces[0], plain), c.expectedResult);
    if (c.expectedResult == Z_OK) {
        EXPECT_EQ(plain, sample.plain[0]);
    } else {
        // An error must leave nothing behind: neither the first 65535 bytes nor the stale filler
        // set by inflateInto.
        EXPECT_TRUE(plain.isEmpty());
        // The number in the text is the zlib code itself; Z_BUF_ERROR is -5.
        EXPECT_EQ(inflater.lastError(), "Error during inflating (-5)");
    }
}

// The limit is 65535 bytes of output per piece in both modes: 65535 passes and 65536 fails. The
// 200000-byte cases show that going far past it gives the same error as going one byte over.
INSTANTIATE_TEST_SUITE_P(BothModes, ZlibInflateOutputLimit,
                         ::testing::Values(TLimitCase{"streamExactlyAtLimit", false, 65535, Z_OK},
                                           TLimitCase{"streamOneByteOver", false, 65536, Z_BUF_ERROR},
                                           TLimitCase{"streamFarOver", false, 200000, Z_BUF_ERROR},
                                           TLimitCase{"singleExactlyAtLimit", true, 65535, Z_OK},
                                           TLimitCase{"singleOneByteOver", true, 65536, Z_BUF_ERROR},
                                           TLimitCase{"singleFarOver", true, 200000, Z_BUF_ERROR}),
                         marok::test::TCaseNameMember());

TEST(ZlibInflateWrapper, CorruptInputReportsTheDataError)
{
    // 0xFF opens a final block of the reserved type 3.
    const QByteArray corrupt = QByteArray::fromHex("ff00ff00ff00");
    // Each mode gets a wrapper of its own, so the error state of the first cannot affect the
    // second.
    for (bool singleBlockMode : {false, true}) {
        shared::TZlibInflateWrapper inflater;
        ASSERT_EQ(inflater.init(singleBlockMode), Z_OK);
        QByteArray plain;
        EXPECT_EQ(inflateInto(inflater, corrupt, plain), Z_DATA_ERROR);
        EXPECT_TRUE(plain.isEmpty());
        EXPECT_EQ(inflater.lastError(), "Error during inflating (-3)");
    }
}

TEST(ZlibInflateWrapper, SingleBlockModeRecoversAfterABadStream)
{
    const TDeflateSample sample = makeSample(QStringLiteral("blocks"), {800});
    const QByteArray truncated = sample.pieces[0].left(sample.pieces[0].size() / 2);
    shared::TZlibInflateWrapper inflater;
    ASSERT_EQ(inflater.init(true), Z_OK);

    QByteArray plain;
    // Half a stream runs out of input before its final block ends. That shares its code with
    // output over the limit, while the invalid block type below gives Z_DATA_ERROR.
    EXPECT_EQ(inflateInto(inflater, truncated, plain), Z_BUF_ERROR);
    EXPECT_EQ(inflateInto(inflater, QByteArray::fromHex("ff"), plain), Z_DATA_ERROR);
    // There is no init between the failures and this call, so the good stream inflates only if the
    // wrapper drops the state of the two bad ones.
    expectAllPiecesInflate(inflater, sample);
}

TEST(ZlibInflateWrapper, SecondInitStartsAFreshStreamInTheNewMode)
{
    const TDeflateSample stream = makeSample(QStringLiteral("stream"), {700, 900});
    const TDeflateSample blocks = makeSample(QStringLiteral("blocks"), {400, 600});
    shared::TZlibInflateWrapper inflater;

    ASSERT_EQ(inflater.init(false), Z_OK);
    QByteArray plain;
    // Inflates just the first of two pieces, which leaves the stream open with 700 bytes of
    // history. The init that follows has to discard it along with the old mode.
    ASSERT_EQ(inflateInto(inflater, stream.pieces[0], plain), Z_OK);
    ASSERT_EQ(inflater.init(true), Z_OK);
    EXPECT_TRUE(inflater.isSingleBlockMode());
    expectAllPiecesInflate(inflater, blocks);

    // Back to stream mode halfway through a failed stream: the new stream starts clean.
    ASSERT_EQ(inflater.init(false), Z_OK);
    EXPECT_EQ(inflateInto(inflater, QByteArray::fromHex("ff"), plain), Z_DATA_ERROR);
    ASSERT_EQ(inflater.init(false), Z_OK);
    // The failure just before set an error text, so this shows that init clears it.
    EXPECT_EQ(inflater.lastError(), "");
    expectAllPiecesInflate(inflater, stream);
}

// A piece given with room for the marker behind it is inflated in one pass; it must read as the
// same piece given without, result, bytes and error text, also on the pieces after an error.
void expectRoomForTheMarkerChangesNothing(bool singleBlockMode, const std::vector<QByteArray>& pieces,
                                          bool initialise = true)
{
    // Two wrappers get the same pieces in step. What the plain inflate call returns is the
    // expected value for the other, so the comparison also holds for pieces that are meant to
    // fail.
    shared::TZlibInflateWrapper withoutRoom;
    shared::TZlibInflateWrapper withRoom;
    // Without init both wrappers stay unready and `singleBlockMode` has no effect.
    if (initialise) {
        ASSERT_EQ(withoutRoom.init(singleBlockMode), Z_OK);
        ASSERT_EQ(withRoom.init(singleBlockMode), Z_OK);
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        SCOPED_TRACE(i);
        QByteArray expected;
        const int expectedResult = inflateInto(withoutRoom, pieces[i], expected);
        // The spare bytes are filled with 'z' so that they differ from a marker and would disturb
        // the result if read as input. The length passed below leaves them out: a 300-byte piece
        // is announced as 300, whatever the size of the room.
        QByteArray buffer = pieces[i] + QByteArray(shared::TZlibInflateWrapper::MARKER_ROOM, 'z');
        QByteArray plain(3, 'x');
        EXPECT_EQ(withRoom.inflateWithMarkerRoom(buffer.data(), static_cast<unsigned>(pieces[i].size()), plain),
                  expectedResult);
        EXPECT_EQ(plain, expected);
        EXPECT_EQ(withRoom.lastError(), withoutRoom.lastError());
        // Compares the piece but not the room behind it, which the call may overwrite. That is why
        // the call gets a private, writable copy.
        EXPECT_EQ(buffer.left(pieces[i].size()), pieces[i]) << "the piece itself is left as it was";
    }
}

TEST(ZlibInflateWrapper, PiecesWithRoomForTheMarkerInflateAsPiecesWithout)
{
    const TDeflateSample stream = makeSample(QStringLiteral("stream"), {300, 1, 0, 4000, 65535, 120});
    // The middle chunk is one byte over the 65535-byte limit; the last piece shows what each
    // wrapper does once that error has occurred.
    const TDeflateSample overLimit = makeSample(QStringLiteral("stream"), {500, 65536, 200});
    const TDeflateSample blocks = makeSample(QStringLiteral("blocks"), {500, 2000, 0});
    const QByteArray corrupt = QByteArray::fromHex("ff00ff00ff00");
    {
        SCOPED_TRACE("a session of pieces, one at the output limit");
        expectRoomForTheMarkerChangesNothing(false, stream.pieces);
    }
    {
        SCOPED_TRACE("a piece over the limit, and one after it");
        expectRoomForTheMarkerChangesNothing(false, overLimit.pieces);
    }
    {
        SCOPED_TRACE("a corrupt piece");
        expectRoomForTheMarkerChangesNothing(false, {stream.pieces[0], corrupt, stream.pieces[1]});
    }
    {
        SCOPED_TRACE("pieces that end the stream");
        // These pieces carry a final block although the wrappers are in stream mode. No particular
        // result is demanded, just the same one from both.
        expectRoomForTheMarkerChangesNothing(false, blocks.pieces);
    }
    {
        SCOPED_TRACE("single-block mode, where the room is not needed");
        expectRoomForTheMarkerChangesNothing(true, {blocks.pieces[0], corrupt, blocks.pieces[1], blocks.pieces[2]});
    }
    {
        SCOPED_TRACE("before init");
        expectRoomForTheMarkerChangesNothing(false, {stream.pieces[0]}, false);
    }
}

TEST(ZlibInflateWrapper, InflateBeforeInitFailsCleanly)
{
    shared::TZlibInflateWrapper inflater;
    EXPECT_FALSE(inflater.isInitialized());
    QByteArray plain;
    // 03 00 is a complete deflate stream with no content, so the data is valid and the error can
    // come only from the missing init. Z_STREAM_ERROR is the -2 in the text below.
    EXPECT_EQ(inflateInto(inflater, QByteArray::fromHex("0300"), plain), Z_STREAM_ERROR);
    EXPECT_TRUE(plain.isEmpty());
    EXPECT_EQ(inflater.lastError(), "TZlibInflateWrapper::inflate: not initialized (-2)");
}

}  // namespace
