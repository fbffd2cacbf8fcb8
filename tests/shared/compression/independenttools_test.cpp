// Containers whose payloads come from independent tools: `xz --format=lzma`, Python's lzma
// module (FORMAT_ALONE) and Python's zlib (raw deflate, wbits -15). The container header is
// written by Python too, so that neither side of the round trip is our own code.
#include "main/testsupport.h"

#include "main/casenames.h"
#include "shared/compression/containerunpacker.h"
#include "shared/files/filesystemhelper.h"
#include "shared/files/readonlymemoryblob.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace shared;

namespace {

// Python: wraps the coded bytes of stdin in the container header.
const QString WRAP_CONTAINER = QStringLiteral(R"(
import sys
def varint(v):
    out = bytearray()
    while True:
        b = v & 0x7F
        v >>= 7
        if v:
            out.append(b | 0x80)
        else:
            out.append(b)
            return bytes(out)
)");

// Uses EXPECT because ASSERT macros need a function that returns void. A failed run is therefore
// reported, but the caller still goes on with whatever the script wrote to its standard output.
QByteArray python(const QString& script, const QByteArray& input, const QStringList& arguments = {})
{
    const marok::test::TProcessResult result = marok::test::runPython(script, arguments, input);
    EXPECT_TRUE(result.started) << "python3 did not start";
    EXPECT_EQ(result.exitCode, 0) << result.standardError.toStdString();
    return result.standardOutput;
}

// Original data of `size` bytes that looks like an RGBA spritesheet: transparent areas, flat
// colours and some noise.
QByteArray spritesheetLike(int size)
{
    // Starting from zeros is what makes skipped pixels transparent, and it also covers the up to
    // three bytes after the last whole pixel. A size of 1 gives one zero byte.
    QByteArray data(size, '\0');
    // Fixed seed, so each call with the same size gives the same bytes. It must not be zero: the
    // shifts and XORs below would then yield zero forever.
    quint32 state = 2463534242u;
    for (int i = 0; i + 3 < size; i += 4) {
        const int pixel = i / 4;
        // Rows are 384 pixels wide, so 384 * 384 * 4 bytes fill a square sheet, while 40000 bytes
        // (10000 pixels) end 16 pixels into row 26.
        const int x = pixel % 384;
        const int y = pixel / 384;
        // Works on tiles of 32 by 32 pixels. Pixel 0 lies in tile (0, 0) and stays transparent;
        // pixel 32 lies in tile (1, 0), where 1 % 3 is not 0, and gets a colour.
        if ((x / 32 + y / 32) % 3 == 0)
            continue;  // transparent
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        data[i] = static_cast<char>((x / 32) * 20);
        // Noise of 0 to 15 is added when the low three bits of the state are zero, roughly one
        // painted pixel in eight. In the largest sheet used here the tile row is at most 11, so
        // the sum stays at or below 220 + 15 = 235 and fits the byte.
        data[i + 1] = static_cast<char>((y / 32) * 20 + ((state & 7) == 0 ? (state >> 8) & 0x0F : 0));
        data[i + 2] = static_cast<char>(0x80);
        data[i + 3] = static_cast<char>(0xFF);
    }
    return data;
}

// Writes `padding` zero bytes, 0x70, the method byte, both lengths as varints (low seven bits
// first) and the payload. A size of 70000 becomes F0 A2 04. `unpackedSize` is written as given and
// not compared with the payload, which lets a test state a wrong size on purpose.
QByteArray wrap(int method, int unpackedSize, const QByteArray& payload, int padding)
{
    return python(WRAP_CONTAINER + QStringLiteral(R"(
method, size, padding = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3])
payload = sys.stdin.buffer.read()
sys.stdout.buffer.write(b"\0" * padding + bytes([0x70, method]) + varint(size) + varint(len(payload)) + payload)
)"),
                  payload, {QString::number(method), QString::number(unpackedSize), QString::number(padding)});
}

QByteArray pythonLzmaAlone(const QByteArray& data)
{
    return python(
        QStringLiteral("import sys, lzma\n"
                       "sys.stdout.buffer.write(lzma.compress(sys.stdin.buffer.read(), format=lzma.FORMAT_ALONE))\n"),
        data);
}

// The negative window size makes zlib leave out its header and checksum, so the result is bare
// deflate blocks. flush() without an argument finishes the stream with its final block.
QByteArray pythonRawDeflate(const QByteArray& data)
{
    return python(QStringLiteral("import sys, zlib\n"
                                 "c = zlib.compressobj(9, zlib.DEFLATED, -15)\n"
                                 "sys.stdout.buffer.write(c.compress(sys.stdin.buffer.read()) + c.flush())\n"),
                  data);
}

// With no file name xz reads standard input, and -c sends the result to standard output, so no
// temporary file is needed.
QByteArray xzFormatLzma(const QByteArray& data)
{
    const marok::test::TProcessResult result = marok::test::runProcess(
        QStringLiteral("xz"), {QStringLiteral("--format=lzma"), QStringLiteral("-c")}, data);
    EXPECT_TRUE(result.started) << "xz did not start";
    EXPECT_EQ(result.exitCode, 0) << result.standardError.toStdString();
    return result.standardOutput;
}

// One container to build and unpack: `size` counts the original bytes, `padding` the zero bytes
// put before the header.
struct ToolCase
{
    const char* name;
    int method;
    int size;
    int padding;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ToolCase. Without it a failing case would be shown as a dump of raw bytes.
void PrintTo(const ToolCase& c, std::ostream* out)
{
    *out << c.name;
}

class LzmaTools : public ::testing::TestWithParam<ToolCase>
{
};

class DeflateTools : public ::testing::TestWithParam<ToolCase>
{
};

}  // namespace

TEST_P(LzmaTools, PythonLzmaAloneUnpacksToTheOriginal)
{
    const ToolCase& c = GetParam();
    const QByteArray original = spritesheetLike(c.size);
    const QByteArray payload = pythonLzmaAlone(original);
    // Stops the test on a payload under 18 bytes, such as the empty output of a failed Python run,
    // before it is wrapped and unpacked.
    ASSERT_GE(payload.size(), 18);
    const QByteArray container = wrap(c.method, c.size, payload, c.padding);
    QByteArray output;
    EXPECT_TRUE(unpackContainer(output, container));
    EXPECT_EQ(output, original);
}

TEST_P(LzmaTools, XzFormatLzmaUnpacksToTheOriginal)
{
    const ToolCase& c = GetParam();
    const QByteArray original = spritesheetLike(c.size);
    const QByteArray container = wrap(c.method, c.size, xzFormatLzma(original), c.padding);
    QByteArray output;
    EXPECT_TRUE(unpackContainer(output, container));
    EXPECT_EQ(output, original);
}

INSTANTIATE_TEST_SUITE_P(Payloads, LzmaTools,
                         ::testing::Values(ToolCase{"method5OneByte", 5, 1, 0},
                                           ToolCase{"method5Spritesheet", 5, 384 * 384 * 4, 0},
                                           ToolCase{"method10Padded", 10, 70000, 3}),
                         marok::test::TCaseNameMember());

TEST_P(DeflateTools, PythonRawDeflateUnpacksToTheOriginal)
{
    const ToolCase& c = GetParam();
    const QByteArray original = spritesheetLike(c.size);
    const QByteArray container = wrap(c.method, c.size, pythonRawDeflate(original), c.padding);
    QByteArray output;
    EXPECT_TRUE(unpackContainer(output, container));
    EXPECT_EQ(output, original);
}

// Seven bytes hold one whole pixel, which falls in a transparent tile, so the small case is seven
// zero bytes. The sheet case also puts two zero bytes before the header.
INSTANTIATE_TEST_SUITE_P(Payloads, DeflateTools,
                         ::testing::Values(ToolCase{"small", 3, 7, 0}, ToolCase{"spritesheet", 3, 384 * 384 * 4, 2}),
                         marok::test::TCaseNameMember());

TEST(IndependentToolsDeflate, StreamWithoutItsFinalBlockFails)
{
    const QByteArray original = spritesheetLike(40000);
    const QByteArray payload = pythonRawDeflate(original);
    // zlib's Z_SYNC_FLUSH output without the final block.
    const QByteArray unfinished = python(QStringLiteral("import sys, zlib\n"
                                                        "c = zlib.compressobj(9, zlib.DEFLATED, -15)\n"
                                                        "sys.stdout.buffer.write(c.compress(sys.stdin.buffer.read()) + "
                                                        "c.flush(zlib.Z_SYNC_FLUSH))\n"),
                                         original);
    // One stream is cut five bytes short, the other is flushed but not finished. The header states
    // the true size of 40000 in both, so the failure has to come from the stream. On failure the
    // output must equal the whole container.
    for (const QByteArray& bad : {payload.left(payload.size() - 5), unfinished}) {
        const QByteArray container = wrap(3, original.size(), bad, 0);
        QByteArray output;
        EXPECT_FALSE(unpackContainer(output, container));
        EXPECT_EQ(output, container);
    }
    // U smaller than the stream: the final block is never reached.
    const QByteArray container = wrap(3, original.size() - 1, payload, 0);
    QByteArray output;
    EXPECT_FALSE(unpackContainer(output, container));
    EXPECT_EQ(output, container);
}

TEST(IndependentToolsBlob, CompressedAssetFileReadsAsTheOriginal)
{
    QTemporaryDir directory;
    const QByteArray original = spritesheetLike(384 * 384 * 4);
    {
        // The inner block destroys the QFile, which flushes and closes it before loadFile reads
        // the same path.
        QFile file(directory.filePath(QStringLiteral("sprites-0.png.lzma")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(wrap(5, original.size(), xzFormatLzma(original), 0));
    }
    // Named without the suffix, as the asset catalogue names it.
    const auto blob = TFileSystemHelper().loadFile(directory.filePath(QStringLiteral("sprites-0.png")));
    // The cast gives null for a null blob as well as for another blob type, so this ASSERT also
    // guards the dereferences below.
    ASSERT_TRUE(dynamic_cast<TLZMACompressedReadOnlyMemoryBlob*>(blob.get()));
    EXPECT_EQ(blob->getData(), original);
    EXPECT_EQ(blob->getData(), original);  // read again: nothing cached, same bytes
}
