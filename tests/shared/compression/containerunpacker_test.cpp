/*
 * Tests a packed container format from its variable-length sizes up to whole payloads. Inputs are
 * either spelled out byte by byte or built with packContainer around streams compressed here by
 * liblzma and zlib, and the size declared in the header can be set against what the payload really
 * makes. The contract checked throughout is that unpackContainer returns true with the unpacked
 * bytes, or false with the input copied to the output. Further tables check the reason given for a
 * refusal, and the LZMA tests cover how a stream may end.
 */
#include "main/casenames.h"
#include "shared/compression/containerunpacker.h"

#include <gtest/gtest.h>

#include <lzma.h>
#include <zlib.h>

using namespace shared;

namespace {

// Takes int so that values above 0x7F can be listed without a narrowing error where char is
// signed.
QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int value : values)
        bytes.append(static_cast<char>(value));
    return bytes;
}

// The same size gives the same bytes on every run, so a failure can be repeated.
QByteArray sampleData(int size)
{
    QByteArray data(size, Qt::Uninitialized);
    // A fixed seed and unsigned arithmetic, which wraps at 32 bits by definition, keep the
    // sequence the same on each platform.
    quint32 state = 12345;
    for (int i = 0; i < size; ++i) {
        state = state * 1103515245u + 12345u;
        // Runs of repeated bytes with some noise: compressible like a spritesheet.
        data[i] = static_cast<char>((i / 64) % 7 == 0 ? (state >> 24) : (i / 256) & 0xFF);
    }
    return data;
}

// 13-byte LZMA header (properties + 8 size bytes) and stream, made in process with liblzma.
// With `endMarker` false the stream carries no end marker (LZMA1EXT), as the classic LZMA SDK
// writes it when the size is known.
QByteArray liblzmaPayload(const QByteArray& data, bool endMarker, uint32_t dictionarySize = 1u << 20)
{
    lzma_options_lzma options;
    // Fills in all the encoder options, so it has to come before the fields set below; the preset
    // has a dictionary size of its own that would replace the one asked for.
    lzma_lzma_preset(&options, 6);
    options.dict_size = dictionarySize;
    options.ext_flags = endMarker ? LZMA_LZMA1EXT_ALLOW_EOPM : 0;
    // LZMA1EXT takes the uncompressed size in two 32-bit halves; a QByteArray this small leaves
    // the upper one zero.
    options.ext_size_low = static_cast<uint32_t>(data.size());
    options.ext_size_high = 0;
    // A filter chain ends with an entry whose id is LZMA_VLI_UNKNOWN.
    lzma_filter filters[2] = {{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}};

    QByteArray header(13, '\0');
    // The properties are encoded through the plain LZMA1 filter and fill the first five header
    // bytes: one for lc, lp and pb, four for the dictionary size.
    lzma_filter propertiesFilter = {LZMA_FILTER_LZMA1, &options};
    if (lzma_properties_encode(&propertiesFilter, reinterpret_cast<uint8_t*>(header.data())) != LZMA_OK)
        qFatal("lzma_properties_encode failed");
    // The size follows in little-endian order: 5000 is 0x1388 and gives 88 13 and six zeros. With
    // an end marker all eight bytes are FF, the usual sign for an unknown size.
    for (int i = 0; i < 8; ++i)
        header[5 + i] = static_cast<char>(endMarker ? 0xFF : (static_cast<quint64>(data.size()) >> (8 * i)) & 0xFF);

    lzma_stream stream = LZMA_STREAM_INIT;
    if (lzma_raw_encoder(&stream, filters) != LZMA_OK)
        qFatal("lzma_raw_encoder failed");
    // Half as much again plus 1024 leaves room for data that does not compress and for the marker.
    // For "hello" that is 5 + 2 + 1024 = 1031 bytes.
    QByteArray coded(data.size() + data.size() / 2 + 1024, Qt::Uninitialized);
    stream.next_in = reinterpret_cast<const uint8_t*>(data.constData());
    stream.avail_in = static_cast<size_t>(data.size());
    stream.next_out = reinterpret_cast<uint8_t*>(coded.data());
    stream.avail_out = static_cast<size_t>(coded.size());
    // One call has to finish the stream, as there is no loop to supply more output space; any
    // other result ends the test program.
    if (lzma_code(&stream, LZMA_FINISH) != LZMA_STREAM_END)
        qFatal("lzma_code failed");
    coded.truncate(static_cast<int>(stream.total_out));
    lzma_end(&stream);
    return header + coded;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Variable-length integers

struct VarintCase
{
    // Each byte carries seven bits, lowest group first, and a set top bit means more follow. 300
    // is AC 02: 0x2C is 44, plus 2 * 128.
    quint32 value;
    QByteArray encoded;
};

void PrintTo(const VarintCase& c, std::ostream* out)
{
    *out << c.value;
}

class VarintTable : public ::testing::TestWithParam<VarintCase>
{
};

TEST_P(VarintTable, EncodesAndDecodes)
{
    EXPECT_EQ(encodeContainerVarint(GetParam().value), GetParam().encoded);
    // The reader moves this past the bytes it used, so at the end it must equal the encoded
    // length.
    int position = 0;
    quint32 value = 0;
    ASSERT_TRUE(readContainerVarint(GetParam().encoded, position, value));
    EXPECT_EQ(value, GetParam().value);
    EXPECT_EQ(position, GetParam().encoded.size());
}

// The values sit on both sides of the points where another byte is needed: 127 and 128, 16383 and
// 16384. The largest takes four groups of seven bits and leaves four bits for the fifth byte,
// hence 0F.
INSTANTIATE_TEST_SUITE_P(
    Values, VarintTable,
    ::testing::Values(VarintCase{0, bytesOf({0x00})}, VarintCase{1, bytesOf({0x01})}, VarintCase{127, bytesOf({0x7F})},
                      VarintCase{128, bytesOf({0x80, 0x01})}, VarintCase{300, bytesOf({0xAC, 0x02})},
                      VarintCase{16383, bytesOf({0xFF, 0x7F})}, VarintCase{16384, bytesOf({0x80, 0x80, 0x01})},
                      VarintCase{0xFFFFFFFFu, bytesOf({0xFF, 0xFF, 0xFF, 0xFF, 0x0F})}),
    [](const ::testing::TestParamInfo<VarintCase>& info) { return "value" + std::to_string(info.param.value); });

struct BadVarintCase
{
    const char* name;
    QByteArray bytes;
};

void PrintTo(const BadVarintCase& c, std::ostream* out)
{
    *out << c.name;
}

class BadVarintTable : public ::testing::TestWithParam<BadVarintCase>
{
};

TEST_P(BadVarintTable, IsRejectedWithoutMovingThePosition)
{
    int position = 0;
    // A value no row encodes, so a reader that writes a partial result before failing is noticed.
    quint32 value = 77;
    EXPECT_FALSE(readContainerVarint(GetParam().bytes, position, value));
    EXPECT_EQ(position, 0);
    EXPECT_EQ(value, 77u);
}

// In the last row the fifth byte is 1F, whose extra bit would be bit 32 of the value. The six-byte
// row fails because its fifth byte still asks for another.
INSTANTIATE_TEST_SUITE_P(Values, BadVarintTable,
                         ::testing::Values(BadVarintCase{"empty", {}}, BadVarintCase{"truncated", bytesOf({0x80})},
                                           BadVarintCase{"truncatedLong", bytesOf({0xFF, 0xFF, 0xFF})},
                                           BadVarintCase{"sixBytes", bytesOf({0x80, 0x80, 0x80, 0x80, 0x80, 0x01})},
                                           BadVarintCase{"above32Bits", bytesOf({0xFF, 0xFF, 0xFF, 0xFF, 0x1F})}),
                         marok::test::TCaseNameMember());

// ---------------------------------------------------------------------------------------------
// The container: results that decode and results that come back unchanged

struct ContainerCase
{
    const char* name;
    QByteArray input;
    // Also selects what the output is compared with: the expected bytes when true, the input
    // itself when false. Rows that are refused therefore leave the last field empty.
    bool unpacks;
    QByteArray expected;  // for unpacking inputs
};

void PrintTo(const ContainerCase& c, std::ostream* out)
{
    *out << c.name;
}

class ContainerTable : public ::testing::TestWithParam<ContainerCase>
{
};

TEST_P(ContainerTable, UnpacksOrReturnsTheInputUnchanged)
{
    const ContainerCase& c = GetParam();
    // Starts filled, so that an output left untouched or appended to does not pass by chance.
    QByteArray output("previous content");
    const bool unpacked = unpackContainer(output, c.input);
    EXPECT_EQ(unpacked, c.unpacks);
    EXPECT_EQ(output, c.unpacks ? c.expected : c.input);
}

namespace {

const QByteArray HELLO("hello");
// Has to follow HELLO, since objects in one source file are initialised in the order of their
// definitions.
const QByteArray LZMA_HELLO = liblzmaPayload(HELLO, true);

// The row writes tag, method and sizes by hand, which lets them contradict the payload.
QByteArray withPayload(std::initializer_list<int> header, const QByteArray& payload)
{
    return bytesOf(header) + payload;
}

}  // namespace

// The layout is optional zero bytes, the tag 0x70, a method byte, the unpacked size U, the packed
// size P and then P bytes of payload. With U and P of 3, "hello" gives "hel" and the rest is
// ignored. The LZMA row with P = 17 holds the 13 header bytes and four more, while the range coder
// needs five to start.
INSTANTIATE_TEST_SUITE_P(
    Inputs, ContainerTable,
    ::testing::Values(
        // Two zero bytes of padding, method 0, U = 5, P = 5.
        ContainerCase{"storedWithPadding", bytesOf({0x00, 0x00, 0x70, 0x00, 0x05, 0x05, 'h', 'e', 'l', 'l', 'o'}), true,
                      HELLO},
        ContainerCase{"storedWithoutPadding", withPayload({0x70, 0x00, 0x05, 0x05}, HELLO), true, HELLO},
        // The declared unpacked size is the size: fewer bytes are a damaged container.
        ContainerCase{"storedShorterThanU", withPayload({0x70, 0x00, 0x08, 0x05}, HELLO), false, {}},
        ContainerCase{"storedTrailingBytesIgnored", withPayload({0x70, 0x00, 0x03, 0x03}, HELLO), true, "hel"},
        // 5 written in two bytes (0x85 0x00) as well as in one.
        ContainerCase{"storedMultiByteSizes", withPayload({0x70, 0x00, 0x85, 0x00, 0x05}, HELLO), true, HELLO},
        ContainerCase{"storedPLargerThanU", withPayload({0x70, 0x00, 0x04, 0x05}, HELLO), false, {}},
        ContainerCase{"lzmaMethod5",
                      withPayload({0x70, 0x05, 0x05}, encodeContainerVarint(LZMA_HELLO.size()) + LZMA_HELLO), true,
                      HELLO},
        ContainerCase{"lzmaMethod10",
                      withPayload({0x00, 0x70, 0x0A, 0x05}, encodeContainerVarint(LZMA_HELLO.size()) + LZMA_HELLO),
                      true, HELLO},
        ContainerCase{"lzmaPOf17", withPayload({0x70, 0x05, 0x05, 0x11}, LZMA_HELLO.left(17)), false, {}},
        ContainerCase{"method7", withPayload({0x70, 0x07, 0x05, 0x05}, HELLO), false, {}},
        ContainerCase{"method4LzipNotAccepted", withPayload({0x70, 0x04, 0x05, 0x05}, HELLO), false, {}},
        ContainerCase{"method23", withPayload({0x70, 0x17, 0x05, 0x05}, HELLO), false, {}},
        ContainerCase{"methodAbove23", withPayload({0x70, 0x18, 0x05, 0x05}, HELLO), false, {}},
        ContainerCase{"noTag", QByteArray("plain text"), false, {}},
        ContainerCase{"tagAfterOtherByte", withPayload({0x01, 0x70, 0x00, 0x05, 0x05}, HELLO), false, {}},
        ContainerCase{"empty", QByteArray(), false, {}}, ContainerCase{"onlyZeros", QByteArray(16, '\0'), false, {}},
        ContainerCase{"onlyTag", bytesOf({0x00, 0x70}), false, {}},
        ContainerCase{"noSizes", bytesOf({0x70, 0x00}), false, {}},
        ContainerCase{"truncatedSize", bytesOf({0x70, 0x00, 0x85}), false, {}},
        ContainerCase{"unpackedSizeZero", withPayload({0x70, 0x00, 0x00, 0x05}, HELLO), false, {}},
        ContainerCase{"packedSizeZero", withPayload({0x70, 0x00, 0x05, 0x00}, HELLO), false, {}},
        ContainerCase{"packedSizeBeyondInput", withPayload({0x70, 0x00, 0x09, 0x09}, HELLO), false, {}},
        ContainerCase{
            "sizeAbove32Bits", withPayload({0x70, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x1F, 0x05}, HELLO), false, {}},
        // A damaged header that declares 4 GiB: refused before anything is allocated.
        ContainerCase{
            "unpackedSizeOf4GiB", withPayload({0x70, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0x05}, HELLO), false, {}},
        ContainerCase{"unpackedSizeAboveBound",
                      withPayload({0x70, 0x00},
                                  encodeContainerVarint(CONTAINER_MAXIMUM_UNPACKED_SIZE + 1) + bytesOf({0x05}) + HELLO),
                      false,
                      {}}),
    marok::test::TCaseNameMember());

// A payload that cannot make the declared size is refused on its header alone: a damaged or
// hostile header declaring hundreds of megabytes costs no allocation of that size.
struct RefusedContainerCase
{
    const char* name;
    QByteArray input;
    // A fragment of the message, matched with contains, so the wording around it may change.
    const char* reason;
};

void PrintTo(const RefusedContainerCase& c, std::ostream* out)
{
    *out << c.name;
}

class RefusedContainerTable : public ::testing::TestWithParam<RefusedContainerCase>
{
};

TEST_P(RefusedContainerTable, IsRefusedBeforeDecodingWithItsReason)
{
    const RefusedContainerCase& c = GetParam();
    QByteArray output;
    QString reason;
    EXPECT_FALSE(unpackContainer(output, c.input, reason));
    // A refusal also fills the output with the input, through the overload that reports a reason
    // too.
    EXPECT_EQ(output, c.input);
    EXPECT_TRUE(reason.contains(QLatin1String(c.reason))) << reason.toStdString();
}

namespace {

// 209,715,200 bytes. It has to be initialised before the test rows that use it are built.
const QByteArray DECLARES_200_MIB = encodeContainerVarint(200u * 1024u * 1024u);

QByteArray declaring200MiB(int method, const QByteArray& payload)
{
    // P is the payload's true size, so the header itself is well formed and the refusal must come
    // from comparing the declared size with the payload.
    return bytesOf({0x70, method}) + DECLARES_200_MIB + encodeContainerVarint(quint32(payload.size())) + payload;
}

}  // namespace

// Deflate makes at most about 1032 bytes from one, so 1000 bytes yield roughly a million, far
// below the declared 209 million. The properties byte FF is 255, while valid ones stay below 9 * 5
// * 5 = 225.
INSTANTIATE_TEST_SUITE_P(
    Inputs, RefusedContainerTable,
    ::testing::Values(
        RefusedContainerCase{"storedShorterThanDeclared", declaring200MiB(0, HELLO), "stored payload holds 5 bytes"},
        RefusedContainerCase{"deflateBeyondItsBestRatio", declaring200MiB(3, QByteArray(1000, 'x')),
                             "deflate payload of 1000 bytes cannot make"},
        RefusedContainerCase{"lzmaShorterThanItsHeader", declaring200MiB(5, LZMA_HELLO.left(17)),
                             "LZMA payload is too short"},
        RefusedContainerCase{"lzmaDamagedProperties", declaring200MiB(10, bytesOf({0xFF}) + LZMA_HELLO.mid(1)),
                             "LZMA properties are damaged"},
        RefusedContainerCase{"unsupportedMethod", declaring200MiB(7, HELLO), "method 7 is not supported"}),
    marok::test::TCaseNameMember());

// zlib's best, a long run of one byte, comes close to deflate's limit and must stay within it.
TEST(Container, DeflateAtZlibsBestRatioStillUnpacks)
{
    const QByteArray zeros(10 * 1024 * 1024, '\0');
    z_stream stream{};
    // Negative window bits select a raw deflate stream, without zlib's header and checksum. Level
    // and memory level are at their maximum to get the best ratio.
    ASSERT_EQ(deflateInit2(&stream, 9, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY), Z_OK);
    // deflateBound gives enough space for a single call with Z_FINISH to complete, which the
    // assertion below relies on.
    QByteArray payload(static_cast<int>(deflateBound(&stream, static_cast<uLong>(zeros.size()))), Qt::Uninitialized);
    // zlib declares its input pointer without const but does not write through it.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.constData()));
    stream.avail_in = static_cast<uInt>(zeros.size());
    stream.next_out = reinterpret_cast<Bytef*>(payload.data());
    stream.avail_out = static_cast<uInt>(payload.size());
    ASSERT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    payload.truncate(static_cast<int>(stream.total_out));
    deflateEnd(&stream);
    // Keeps the test meaningful: the payload must be at most 10,475 bytes for 10 MiB, close to the
    // limit. A weaker ratio would pass unpacking without testing the bound.
    ASSERT_GT(zeros.size() / payload.size(), 1000);

    QByteArray output;
    EXPECT_TRUE(unpackContainer(output, packContainer(CONTAINER_METHOD_DEFLATE, quint32(zeros.size()), payload)));
    EXPECT_EQ(output, zeros);
}

TEST(Container, HeaderIsParsedAfterThePadding)
{
    TContainerHeader header;
    // Two padding bytes, the tag, method 0A, then AC 02 for 300 and 03 for the packed size. That
    // is seven bytes, and payloadOffset counts them from the start of the input with the padding
    // included.
    ASSERT_EQ(parseContainerHeader(bytesOf({0x00, 0x00, 0x70, 0x0A, 0xAC, 0x02, 0x03, 1, 2, 3}), header),
              EContainerHeaderResult::PACKED);
    EXPECT_EQ(header.method, 10);
    EXPECT_EQ(header.unpackedSize, 300u);
    EXPECT_EQ(header.packedSize, 3u);
    EXPECT_EQ(header.payloadOffset, 7);
    EXPECT_EQ(parseContainerHeader(QByteArray("x"), header), EContainerHeaderResult::NOT_PACKED);
    // Tells a broken container from data that is none: the tag is there, but nine payload bytes
    // are promised and one follows. The "x" above has no tag at all.
    EXPECT_EQ(parseContainerHeader(bytesOf({0x70, 0x00, 0x05, 0x09, 1}), header), EContainerHeaderResult::MALFORMED);
}

TEST(Container, PackContainerWritesTheHeader)
{
    // The last argument is the number of zero bytes before the tag; the packed size is taken from
    // the payload.
    EXPECT_EQ(packContainer(0, 5, HELLO, 2), bytesOf({0x00, 0x00, 0x70, 0x00, 0x05, 0x05, 'h', 'e', 'l', 'l', 'o'}));
}

TEST(Container, InputAndOutputMayBeTheSameObject)
{
    QByteArray bytes = packContainer(0, 5, HELLO);
    // Input and output are one object, so the input must not be cleared or overwritten while the
    // payload is still being read.
    EXPECT_TRUE(unpackContainer(bytes, bytes));
    EXPECT_EQ(bytes, HELLO);
    QByteArray plain("plain");
    // The refusal path copies the input to the output, which here means onto itself; the content
    // must survive that.
    EXPECT_FALSE(unpackContainer(plain, plain));
    EXPECT_EQ(plain, QByteArray("plain"));
}

// ---------------------------------------------------------------------------------------------
// LZMA (methods 5 and 10)

// A stream must make exactly the declared size and end there: LZMA has no checksum, and these
// ends are what tells a damaged stream (or a damaged size) from a sound one.
TEST(ContainerLzma, StreamEndingBeforeUFails)
{
    const QByteArray data = sampleData(5000);
    // packContainer writes the size it is given, so the header can promise 8000 bytes while the
    // stream ends with its marker after 5000.
    const QByteArray container = packContainer(5, 8000, liblzmaPayload(data, true));
    QByteArray output;
    EXPECT_FALSE(unpackContainer(output, container));
    EXPECT_EQ(output, container);
}

TEST(ContainerLzma, StreamWithEndMarkerFinishingExactlyAtU)
{
    const QByteArray data = sampleData(5000);
    QByteArray output;
    ASSERT_TRUE(unpackContainer(output, packContainer(5, 5000, liblzmaPayload(data, true))));
    EXPECT_EQ(output, data);
}

TEST(ContainerLzma, BytesAfterTheEndMarkerFail)
{
    const QByteArray data = sampleData(5000);
    // The tail lies inside the packed size, which covers the whole payload argument. It is
    // therefore part of the stream and refused, unlike bytes after a stored payload's P, which are
    // ignored.
    const QByteArray container = packContainer(5, 5000, liblzmaPayload(data, true) + QByteArray("tail"));
    QByteArray output;
    QString reason;
    EXPECT_FALSE(unpackContainer(output, container, reason));
    EXPECT_EQ(output, container);
    // The full text is compared, including the method and the declared size, so a change of
    // wording has to be made here as well.
    EXPECT_EQ(reason, QStringLiteral("The packed container (method 5) does not unpack to its 5000 bytes"));
}

TEST(ContainerLzma, StreamWithoutEndMarkerFinishingExactlyAtU)
{
    const QByteArray data = sampleData(5000);
    QByteArray output;
    // Without a marker nothing in the stream says where it ends; reaching exactly 5000 bytes with
    // the input used up has to be enough.
    ASSERT_TRUE(unpackContainer(output, packContainer(10, 5000, liblzmaPayload(data, false))));
    EXPECT_EQ(output, data);
}

TEST(ContainerLzma, StreamWithoutEndMarkerThatRunsOutBeforeUFails)
{
    const QByteArray data = sampleData(5000);
    // After 5000 bytes the input is used up and no marker has been seen, so the decoder is left
    // waiting for 1000 bytes that do not come.
    const QByteArray container = packContainer(5, 6000, liblzmaPayload(data, false));
    QByteArray output;
    EXPECT_FALSE(unpackContainer(output, container));
    EXPECT_EQ(output, container);
}

TEST(ContainerLzma, StreamRunningPastUFails)
{
    // Stopping at 4000 bytes is not accepted in either form, because the stream still has data
    // left. Returning the first 4000 would hide a wrong size in the header.
    for (const bool endMarker : {true, false}) {
        const QByteArray data = sampleData(5000);
        const QByteArray container = packContainer(5, 4000, liblzmaPayload(data, endMarker));
        QByteArray output;
        EXPECT_FALSE(unpackContainer(output, container)) << endMarker;
        EXPECT_EQ(output, container);
    }
}

TEST(ContainerLzma, TruncatedStreamFails)
{
    const QByteArray data = sampleData(20000);
    const QByteArray payload = liblzmaPayload(data, true);
    // The packed size matches the shortened payload, so the header passes and the missing half is
    // noticed only while decoding.
    const QByteArray container = packContainer(5, 20000, payload.left(payload.size() / 2));
    QByteArray output;
    EXPECT_FALSE(unpackContainer(output, container));
    EXPECT_EQ(output, container);
}

TEST(ContainerLzma, InvalidPropertiesFail)
{
    QByteArray payload = liblzmaPayload(HELLO, true);
    payload[0] = static_cast<char>(0xFF);  // lc/lp/pb beyond 9 * 5 * 5
    // Size and method are right for "hello", leaving the properties byte as the one thing wrong.
    const QByteArray container = packContainer(5, 5, payload);
    QByteArray output;
    EXPECT_FALSE(unpackContainer(output, container));
    EXPECT_EQ(output, container);
}

TEST(ContainerLzma, CorruptStreamFails)
{
    const QByteArray data = sampleData(20000);
    // Index 13 below is the first byte after the 13-byte header, where the coded stream begins.
    QByteArray payload = liblzmaPayload(data, true);
    // The first byte of an LZMA range-coder stream is always zero; anything else is corrupt.
    payload[13] = static_cast<char>(0x55);
    const QByteArray container = packContainer(5, 20000, payload);
    QByteArray output;
    EXPECT_FALSE(unpackContainer(output, container));
    EXPECT_EQ(output, container);
}

TEST(ContainerLzma, HugeDictionaryInTheHeaderIsNotAllocated)
{
    // A header that claims a 4 GiB dictionary: decoding U bytes needs no more than U.
    const QByteArray data = sampleData(3000);
    QByteArray payload = liblzmaPayload(data, true);
    // Bytes 1 to 4 hold the dictionary size. Raising it does not disturb decoding, since matches
    // in this stream reach back less than 3000 bytes.
    for (int i = 1; i <= 4; ++i)
        payload[i] = static_cast<char>(0xFF);
    QByteArray output;
    ASSERT_TRUE(unpackContainer(output, packContainer(5, 3000, payload)));
    EXPECT_EQ(output, data);
}

TEST(ContainerLzma, TheEightSizeBytesAreNotRead)
{
    const QByteArray data = sampleData(3000);
    QByteArray payload = liblzmaPayload(data, true);
    // Bytes 5 to 12 are the header's own size field, overwritten with a nonsense value. The result
    // must still be 3000 bytes, as the container's U alone decides the length.
    for (int i = 5; i < 13; ++i)
        payload[i] = static_cast<char>(0x42);
    QByteArray output;
    ASSERT_TRUE(unpackContainer(output, packContainer(10, 3000, payload)));
    EXPECT_EQ(output, data);
}
