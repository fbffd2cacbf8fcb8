// The cursor over bytes in memory reads what the device reader reads from the same bytes:
// the same values, the same short-read errors at the same positions, nothing consumed by a
// read that fails.
#include "shared/io/bytecursor.h"
#include "shared/io/iodevicereader.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using marok::shared::TByteCursor;
using marok::shared::TIODeviceReader;

namespace {

// Selects the reader method that readOne calls, so a case can list its reads as data and both
// readers can run the same list.
enum class ERead { U8, U16, U32, U64, I8, I16, I32, I64, Bool, Peek, String8, String, Bytes, Double };

struct TRead
{
    ERead kind;
    int count = 0;  // for Bytes
};

// What a reader returned, value by value, up to the first error; and where it stopped.
struct TOutcome
{
    // Text, so that integers, strings, bytes and doubles fit one list and compare with a single
    // EXPECT_EQ.
    std::vector<std::string> values;
    std::string error;
    qint64 positionAfter = 0;
};

// Works for both readers because they share the method names. The explicit template parameter
// keeps the calls direct, so the two classes need no common base.
template <typename Reader>
std::string readOne(Reader& reader, const TRead& read)
{
    switch (read.kind) {
    case ERead::U8:
        return std::to_string(reader.readUInt8());
    case ERead::U16:
        return std::to_string(reader.readUInt16());
    case ERead::U32:
        return std::to_string(reader.readUInt32());
    case ERead::U64:
        return std::to_string(reader.readUInt64());
    case ERead::I8:
        return std::to_string(reader.readInt8());
    case ERead::I16:
        return std::to_string(reader.readInt16());
    case ERead::I32:
        return std::to_string(reader.readInt32());
    case ERead::I64:
        return std::to_string(reader.readInt64());
    case ERead::Bool:
        return reader.readBool() ? "true" : "false";
    case ERead::Peek:
        return std::to_string(reader.peekUInt8());
    case ERead::String8:
        return reader.readString8().toStdString();
    case ERead::String:
        return reader.readString().toStdString();
    // Hex keeps zero and unprintable bytes readable when a comparison fails.
    case ERead::Bytes:
        return reader.readBytes(read.count).toHex().toStdString();
    case ERead::Double:
        return std::to_string(reader.readDouble());
    }
    // Reached only by a value outside the enumerators, since each case above returns.
    return {};
}

// The first exception ends the list: values holds the reads before it, and later reads are not
// tried. Both readers must therefore fail at the same entry to give equal outcomes.
template <typename Reader>
TOutcome readAll(Reader& reader, const std::vector<TRead>& reads)
{
    TOutcome outcome;
    try {
        for (const TRead& read : reads)
            outcome.values.push_back(readOne(reader, read));
    } catch (const std::exception& e) {
        outcome.error = e.what();
    }
    // Taken after the catch, so it also shows how much a failing read consumed. For a string cut
    // short that is its length field, not its body.
    outcome.positionAfter = reader.pos();
    return outcome;
}

struct TCase
{
    const char* name;
    QByteArray bytes;
    qint64 start;  // where reading starts within the bytes
    std::vector<TRead> reads;
    std::string error;  // empty when every read succeeds
};

// Numbers are packed low byte first, so efbeadde is 0xdeadbeef. The bool is 02 rather than 01,
// which makes the readers agree on a byte that is neither 0 nor 1. A double is a precision byte
// and a 32-bit raw value offset by 2147483647: 02 with 39300080 is 0x80003039, 12346 above the
// offset, so 123.46. In the failing cases the position in the text is where the failing part
// starts, such as 1 for a string body behind its one-byte length.
const TCase CASES[] = {
    {"EveryKindInARow",
     QByteArray::fromHex("ff"
                         "0102"
                         "efbeadde"
                         "0807060504030201"
                         "80"
                         "feff"
                         "00000080"
                         "00e40b54feffffff"
                         "02"
                         "03616263"
                         "0400477275df"
                         "aabbcc"
                         "02"
                         "39300080"),
     0,
     {{ERead::U8},
      {ERead::U16},
      {ERead::U32},
      {ERead::U64},
      {ERead::I8},
      {ERead::I16},
      {ERead::I32},
      {ERead::I64},
      {ERead::Bool},
      {ERead::String8},
      {ERead::String},
      {ERead::Bytes, 3},
      {ERead::Double}},
     ""},
    {"PeekConsumesNothing", QByteArray::fromHex("0a0b"), 0, {{ERead::Peek}, {ERead::Peek}, {ERead::U16}}, ""},
    {"EmptyReadsAtTheEnd", QByteArray::fromHex("0000"), 0, {{ERead::String8}, {ERead::Bytes, 0}, {ERead::String8}}, ""},
    {"ShortIntegerAtTheStart",
     QByteArray::fromHex("01"),
     0,
     {{ERead::U16}},
     "not enough bytes (2) available at position 0"},
    {"ShortIntegerBehindAStartOffset",
     QByteArray::fromHex("0102030405060708"),
     3,
     {{ERead::U32}, {ERead::U16}},
     "not enough bytes (2) available at position 7"},
    {"ShortU64", QByteArray(7, '\0'), 0, {{ERead::U64}}, "not enough bytes (8) available at position 0"},
    {"StringBodyAfterItsLength",
     QByteArray::fromHex("056162"),
     0,
     {{ERead::String8}},
     "not enough bytes (5) available at position 1"},
    {"WideStringBodyAfterItsLength",
     QByteArray::fromHex("0001"),
     0,
     {{ERead::String}},
     "not enough bytes (256) available at position 2"},
    {"DoubleWithoutRawValue",
     QByteArray::fromHex("0200"),
     0,
     {{ERead::Double}},
     "not enough bytes (4) available at position 1"},
    {"PeekOnEmpty", QByteArray(), 0, {{ERead::Peek}}, "not enough bytes (1) available at position 0"},
    {"BytesPastTheEnd",
     QByteArray::fromHex("0102"),
     1,
     {{ERead::Bytes, 2}},
     "not enough bytes (2) available at position 1"},
    {"NegativeByteCount", QByteArray::fromHex("0102"), 0, {{ERead::Bytes, -1}}, "negative byte count"},
};

class ByteCursor : public ::testing::TestWithParam<TCase>
{
};

}  // namespace

// Runs the same reads through a device reader and a cursor. The device reader supplies the
// expected values and position; the error text is also compared with the table, so a wrong message
// shared by both readers still fails.
TEST_P(ByteCursor, ReadsAsTheDeviceReaderDoes)
{
    const TCase& c = GetParam();
    QBuffer buffer;
    buffer.setData(c.bytes);
    buffer.open(QIODevice::ReadOnly);
    buffer.seek(c.start);
    TIODeviceReader deviceReader(QDataStream::LittleEndian, buffer);
    const TOutcome expected = readAll(deviceReader, c.reads);

    // The cursor gets the whole array and a start, not a shortened array, so its positions count
    // from the first byte as the device's do. Starting at 3, a u32 ends at 7 and the u16 after it
    // fails at position 7 of 8.
    TByteCursor cursor(c.bytes.constData(), c.bytes.size(), c.start);
    const TOutcome outcome = readAll(cursor, c.reads);

    EXPECT_EQ(outcome.error, c.error);
    EXPECT_EQ(outcome.error, expected.error);
    EXPECT_EQ(outcome.values, expected.values);
    EXPECT_EQ(outcome.positionAfter, expected.positionAfter);
    EXPECT_EQ(cursor.bytesAvailable(), c.bytes.size() - outcome.positionAfter);
}

// The case name becomes part of the test name, so it must be unique in the table and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(AgainstTheDeviceReader, ByteCursor, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// Starting at 1 of 3 bytes leaves two. The counts near the top of the 32-bit range would turn
// negative if converted to a signed int, and a plain comparison would then take them as available.
TEST(ByteCursorChecks, CountsAreCheckedBeforeAnythingIsRead)
{
    const QByteArray bytes = QByteArray::fromHex("010203");
    TByteCursor cursor(bytes.constData(), bytes.size(), 1);
    EXPECT_TRUE(cursor.hasBytesAvailable(2));
    EXPECT_FALSE(cursor.hasBytesAvailable(3));
    EXPECT_FALSE(cursor.hasBytesAvailable(0xFFFFFFFFu));
    EXPECT_NO_THROW(cursor.ensureAvailable(0));
    EXPECT_THROW(cursor.ensureAvailable(0xFFFFFFF0u), std::runtime_error);
    EXPECT_EQ(cursor.pos(), 1);
    EXPECT_EQ(cursor.size(), 3);

    // An unbound cursor has nothing to read.
    TByteCursor unbound;
    // A default-constructed cursor reports zero bytes and throws like one at its end, so the read
    // needs no separate check for missing memory.
    EXPECT_EQ(unbound.bytesAvailable(), 0);
    EXPECT_THROW(unbound.readUInt8(), std::runtime_error);
}

// The UTF-8 read gives the bytes the QString read converts to, for every Latin-1 character, and
// a count beyond the bytes throws without moving the cursor.
TEST(ByteCursorChecks, Utf8StringsMatchTheLatin1Read)
{
    // 256 characters make the count 0x0100, stored as 00 01, so both count bytes matter: reading
    // only the low one would give an empty string.
    QByteArray text;
    for (int latin1 = 0; latin1 < 256; ++latin1)
        text.append(char(latin1));
    QByteArray bytes;
    bytes.append(char(text.size() & 0xFF)).append(char(text.size() >> 8)).append(text);
    // A second string of count zero. The length is passed because the bytes are zeros, which would
    // end a plain C string.
    bytes.append("\x00\x00", 2);
    TByteCursor asUtf8(bytes.constData(), bytes.size());
    TByteCursor asQString(bytes.constData(), bytes.size());
    EXPECT_EQ(asUtf8.readStringAsUtf8(), asQString.readString().toStdString());
    EXPECT_EQ(asUtf8.readStringAsUtf8(), std::string());
    // The UTF-8 cursor has read one string more, whose two count bytes put it at 260 against 258.
    EXPECT_EQ(asUtf8.pos(), asQString.pos() + 2);

    // The count says five and three characters follow. The count itself stays consumed when the
    // body fails, hence position 2 and not 0.
    const QByteArray shortBytes = QByteArray::fromHex("0500414243");
    TByteCursor cut(shortBytes.constData(), shortBytes.size());
    EXPECT_THROW(cut.readStringAsUtf8(), std::runtime_error);
    EXPECT_EQ(cut.pos(), 2);
}

// Plain text is recognised eight bytes at a time with the rest byte by byte: a character past
// 0x7F is converted wherever it falls, in a whole word, in the bytes after the last one, or in
// a text too short for a word. The in-place read replaces what its string held, longer or
// shorter.
TEST(ByteCursorChecks, Utf8StringsConvertAWideCharacterAtAnyPosition)
{
    // Lengths 0 to 19 cover texts shorter than a word, exactly one or two words, and remainders
    // after them. A wide position of -1 leaves the text plain, which is the only pass for length
    // 0.
    for (int length = 0; length <= 19; ++length) {
        for (int widePosition = -1; widePosition < length; ++widePosition) {
            QByteArray text(length, 'a');
            // 0xE9 takes two bytes in UTF-8, so the result is one byte longer than the text.
            if (widePosition >= 0)
                text[widePosition] = char(0xE9);
            QByteArray bytes;
            // The low count byte alone holds the length, as it is at most 19; the high byte is
            // zero.
            bytes.append(char(length)).append('\0').append(text);
            TByteCursor asQString(bytes.constData(), bytes.size());
            const std::string expected = asQString.readString().toStdString();
            SCOPED_TRACE(testing::Message() << "length " << length << ", wide character at " << widePosition);

            TByteCursor returning(bytes.constData(), bytes.size());
            EXPECT_EQ(returning.readStringAsUtf8(), expected);
            // Forty characters are more than the longest result of 20 bytes, so leftovers would
            // show if the read only overwrote the front; the empty string makes it grow instead.
            for (const std::string& before : {std::string(), std::string(40, 'x')}) {
                std::string inPlace = before;
                TByteCursor intoString(bytes.constData(), bytes.size());
                intoString.readStringAsUtf8(inPlace);
                EXPECT_EQ(inPlace, expected);
                EXPECT_EQ(intoString.pos(), bytes.size());
            }
        }
    }
}
