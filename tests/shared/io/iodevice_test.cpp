// Typed device reader and writer, checked against byte strings packed by Python's struct.
#include "main/testsupport.h"
#include "main/testwaits.h"
#include "protocol/protocolreader.h"
#include "shared/io/iodevicereader.h"
#include "shared/io/iodevicewriter.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using marok::shared::TIODeviceReader;
using marok::shared::TIODeviceWriter;

namespace {

// The data is set before opening because QBuffer refuses setData while open. The caller keeps the
// buffer alive for as long as a reader refers to it.
std::unique_ptr<QBuffer> bufferWith(const QByteArray& bytes)
{
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    return buffer;
}

// struct.pack(fmt, value) for each case, one hex line per case.
QList<QByteArray> pythonPacked(const QStringList& packExpressions)
{
    // The expressions go into one script, so a call starts Python once however many cases there
    // are.
    const QString script =
        QStringLiteral("import struct\nfor e in [%1]: print(e.hex())").arg(packExpressions.join(QLatin1Char(',')));
    const auto result = marok::test::runPython(script);
    // A failure is only recorded here, since ASSERT cannot be used in a function that returns a
    // value. Callers check the number of results before they index them.
    EXPECT_EQ(result.exitCode, 0) << result.standardError.toStdString();
    // Results match the expressions by position. Empty lines are dropped, so an expression that
    // packs to no bytes would shift those after it.
    QList<QByteArray> lines;
    for (const QByteArray& line : result.standardOutput.split('\n'))
        if (!line.isEmpty())
            lines << QByteArray::fromHex(line);
    return lines;
}

// Returns the exception's text, or "no error" when the action completes, so one comparison covers
// both whether it threw and what it said.
std::string errorText(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no error";
}

enum class EIntegerKind { U8, U16, U32, U64, I8, I16, I32, I64 };

struct TIntegerCase
{
    EIntegerKind kind;
    const char* structFormat;
    qint64 value;  // u64 cases use values below 2^63
};

// Limits of the types, plus values whose bytes differ so that a wrong order shows. 0xDEADBEEF has
// its top bit set and would come back negative from a signed read. The i32 minimum is written as a
// subtraction because 2147483648 does not fit an int literal.
const TIntegerCase INTEGER_CASES[] = {
    {EIntegerKind::U8, "B", 0},
    {EIntegerKind::U8, "B", 255},
    {EIntegerKind::U16, "H", 0x0201},
    {EIntegerKind::U16, "H", 65535},
    {EIntegerKind::U32, "I", 0xDEADBEEF},
    {EIntegerKind::U64, "Q", 0x0102030405060708},
    {EIntegerKind::I8, "b", -128},
    {EIntegerKind::I16, "h", -2},
    {EIntegerKind::I32, "i", -2147483647 - 1},
    {EIntegerKind::I64, "q", -5000000000},
};

// Widens each result to qint64 so that one table and one comparison serve the eight kinds. The u64
// cast keeps its value only below 2^63.
qint64 readInteger(TIODeviceReader& reader, EIntegerKind kind)
{
    switch (kind) {
    case EIntegerKind::U8:
        return reader.readUInt8();
    case EIntegerKind::U16:
        return reader.readUInt16();
    case EIntegerKind::U32:
        return reader.readUInt32();
    case EIntegerKind::U64:
        return static_cast<qint64>(reader.readUInt64());
    case EIntegerKind::I8:
        return reader.readInt8();
    case EIntegerKind::I16:
        return reader.readInt16();
    case EIntegerKind::I32:
        return reader.readInt32();
    case EIntegerKind::I64:
        return reader.readInt64();
    }
    return 0;
}

// Signed values go through the unsigned write of the same width, which stores the same two's
// complement bits: -2 as an i16 becomes 65534, or fe ff in little endian.
void writeInteger(TIODeviceWriter& writer, EIntegerKind kind, qint64 value)
{
    switch (kind) {
    case EIntegerKind::U8:
    case EIntegerKind::I8:
        writer.writeUInt8(static_cast<quint8>(value));
        break;
    case EIntegerKind::U16:
    case EIntegerKind::I16:
        writer.writeUInt16(static_cast<quint16>(value));
        break;
    case EIntegerKind::U32:
    case EIntegerKind::I32:
        writer.writeUInt32(static_cast<quint32>(value));
        break;
    case EIntegerKind::U64:
    case EIntegerKind::I64:
        writer.writeUInt64(static_cast<quint64>(value));
        break;
    }
}

}  // namespace

TEST(IODeviceReaderWriter, IntegersMatchPythonStructInBothByteOrders)
{
    // The prefix sets the byte order in Python and also selects standard sizes, so the packed
    // widths do not depend on the platform's C types.
    for (const auto& [byteOrder, prefix] :
         {std::pair{QDataStream::LittleEndian, "<"}, std::pair{QDataStream::BigEndian, ">"}}) {
        QStringList expressions;
        for (const auto& c : INTEGER_CASES)
            expressions << QStringLiteral("struct.pack('%1%2', %3)").arg(prefix, c.structFormat).arg(c.value);
        const auto expected = pythonPacked(expressions);
        // The loop pairs results with cases by index, so a missing line has to stop the test here.
        ASSERT_EQ(expected.size(), int(std::size(INTEGER_CASES)));

        for (int i = 0; i < expected.size(); ++i) {
            const auto& c = INTEGER_CASES[i];
            SCOPED_TRACE(std::string(prefix) + c.structFormat + " " + std::to_string(c.value));
            const auto input = bufferWith(expected[i]);
            TIODeviceReader reader(byteOrder, *input);
            EXPECT_EQ(readInteger(reader, c.kind), c.value);
            // Nothing left over shows that the read took the full width and not just enough bytes
            // to give the right value.
            EXPECT_EQ(reader.bytesAvailable(), 0);

            auto output = std::make_unique<QBuffer>();
            output->open(QIODevice::WriteOnly);
            TIODeviceWriter writer(byteOrder, *output);
            writeInteger(writer, c.kind, c.value);
            EXPECT_EQ(output->data(), expected[i]);
        }
    }
}

TEST(IODeviceReaderWriter, StringsAreLatin1BehindTheirCount)
{
    // The results are used by index below, so the order of these expressions matters. The third
    // serves only the reading half, the last two only the writing half.
    const auto expected = pythonPacked({
        QStringLiteral("struct.pack('<B', 3) + b'abc'"),
        QStringLiteral("struct.pack('<H', 4) + 'Grüß'.encode('latin-1')"),
        QStringLiteral("struct.pack('<B', 0)"),
        QStringLiteral("struct.pack('<H', 3) + b'a?b'"),
        QStringLiteral("struct.pack('<B', 255) + b'x' * 255"),
    });
    ASSERT_EQ(expected.size(), 5);

    const auto input8 = bufferWith(expected[0]);
    TIODeviceReader reader8(QDataStream::LittleEndian, *input8);
    EXPECT_EQ(reader8.readString8(), QStringLiteral("abc"));
    const auto input16 = bufferWith(expected[1]);
    TIODeviceReader reader16(QDataStream::LittleEndian, *input16);
    EXPECT_EQ(reader16.readString(), QString::fromUtf8("Grüß"));
    const auto inputEmpty = bufferWith(expected[2]);
    TIODeviceReader readerEmpty(QDataStream::LittleEndian, *inputEmpty);
    EXPECT_EQ(readerEmpty.readString8(), QString());

    struct TWriteCase
    {
        QString text;
        // Chooses writeString with its two-byte count over writeString8 with its one-byte count.
        bool wideCount;
        QByteArray expected;
    };
    // A character outside Latin-1 is written as a question mark, so the count stays 3. With a
    // one-byte count, 300 characters are cut to 255, and count and body agree.
    const TWriteCase writeCases[] = {
        {QStringLiteral("abc"), false, expected[0]},
        {QString::fromUtf8("Grüß"), true, expected[1]},
        {QString::fromUtf8("a\u20acb"), true, expected[3]},    // outside Latin-1
        {QString(300, QLatin1Char('x')), false, expected[4]},  // cut to what the count can say
    };
    for (const auto& c : writeCases) {
        SCOPED_TRACE(c.text.left(10).toStdString());
        auto output = std::make_unique<QBuffer>();
        output->open(QIODevice::WriteOnly);
        TIODeviceWriter writer(QDataStream::LittleEndian, *output);
        c.wideCount ? writer.writeString(c.text) : writer.writeString8(c.text);
        EXPECT_EQ(output->data(), c.expected);
    }
}

// A read that lacks bytes throws before taking any, but a compound read keeps the parts it
// completed: a string its length and a double its precision byte, hence position 1 in those cases.
TEST(IODeviceReaderWriter, ShortReadsThrowAndConsumeNothing)
{
    struct TCase
    {
        const char* name;
        QByteArray bytes;
        std::function<void(TIODeviceReader&)> read;
        std::string text;
        qint64 positionAfter;
    };
    // The last skip target, 0xFFFFFFF0, must be reported as 4294967280. As a signed int it would
    // be -16 and look like a skip backwards.
    const TCase cases[] = {
        {"u16 of one byte", QByteArray("\x01", 1), [](auto& r) { r.readUInt16(); },
         "not enough bytes (2) available at position 0", 0},
        {"u64 of seven bytes", QByteArray(7, '\0'), [](auto& r) { r.readUInt64(); },
         "not enough bytes (8) available at position 0", 0},
        {"string body after its length",
         QByteArray("\x05"
                    "ab",
                    3),
         [](auto& r) { r.readString8(); }, "not enough bytes (5) available at position 1", 1},
        {"double without raw value", QByteArray("\x02\x00", 2), [](auto& r) { r.readDouble(); },
         "not enough bytes (4) available at position 1", 1},
        {"peek on empty", QByteArray(), [](auto& r) { r.peekUInt8(); }, "not enough bytes (1) available at position 0",
         0},
        {"skip behind position", QByteArray("\x01\x02", 2),
         [](auto& r) {
             // Moves to position 1 first, so that target 0 lies behind the reader.
             r.readUInt8();
             r.skipTo(0);
         },
         "can't skip. pos is already bigger than skip position.", 1},
        {"skip past the end", QByteArray("\x01\x02", 2), [](auto& r) { r.skipTo(3); },
         "not enough bytes (3) available at position 0", 0},
        {"skip beyond the int range", QByteArray("\x01\x02", 2), [](auto& r) { r.skipTo(0xFFFFFFF0u); },
         "not enough bytes (4294967280) available at position 0", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto input = bufferWith(c.bytes);
        TIODeviceReader reader(QDataStream::LittleEndian, *input);
        // This line performs the read, so the position has to be checked after it.
        EXPECT_EQ(errorText([&] { c.read(reader); }), c.text);
        EXPECT_EQ(reader.pos(), c.positionAfter);
    }
}

// isAtEnd turns true with the last byte still unread, so it cannot tell one byte left from none.
// Code that must not lose that byte has to ask hasBytesAvailable.
TEST(IODeviceReaderWriter, PeekSkipAndEndDetection)
{
    const auto input = bufferWith(QByteArray::fromHex("0a0b0c0d"));
    TIODeviceReader reader(QDataStream::LittleEndian, *input);
    EXPECT_EQ(reader.peekUInt8(), 0x0a);
    EXPECT_EQ(reader.peekUInt8(), 0x0a);
    EXPECT_EQ(reader.readUInt8(), 0x0a);
    // Skipping to the current position is allowed and moves nothing; only a target behind it
    // throws.
    reader.skipTo(1);
    EXPECT_EQ(reader.pos(), 1);
    EXPECT_FALSE(reader.isAtEnd());  // three bytes left
    reader.skipTo(2);
    EXPECT_FALSE(reader.isAtEnd());  // two left
    reader.skipTo(3);
    EXPECT_TRUE(reader.isAtEnd());  // one left
    reader.readUInt8();
    EXPECT_TRUE(reader.isAtEnd());  // none left

    // With no bytes at all the end is not detected, although asking for zero bytes succeeds.
    const auto emptyInput = bufferWith({});
    TIODeviceReader empty(QDataStream::LittleEndian, *emptyInput);
    EXPECT_FALSE(empty.isAtEnd());  // size - 1 wraps
    EXPECT_TRUE(empty.hasBytesAvailable(0));

    const QByteArray large(2000000, 'z');
    const auto largeInput = bufferWith(large);
    TIODeviceReader bigReader(QDataStream::LittleEndian, *largeInput);
    EXPECT_TRUE(bigReader.hasBytesAvailable(2000000));
    EXPECT_FALSE(bigReader.hasBytesAvailable(2000001));
    EXPECT_EQ(bigReader.readBytes(2000000).size(), 2000000);
}

// The message stream appends, seeks and drops consumed bytes on the buffer itself between
// the reader's reads; both must always agree on the position.
TEST(IODeviceReaderWriter, ReaderAndBufferShareOnePosition)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    buffer.write(QByteArray::fromHex("0102030405"));
    buffer.seek(0);
    // The reader is made once and kept while the buffer changes beneath it, so a size, position or
    // data pointer remembered from an earlier read would give wrong results below.
    TIODeviceReader reader(QDataStream::BigEndian, buffer);

    EXPECT_EQ(reader.readUInt16(), 0x0102);
    EXPECT_EQ(buffer.pos(), 2);
    EXPECT_EQ(buffer.read(1), QByteArray::fromHex("03"));
    EXPECT_EQ(reader.readUInt8(), 0x04);

    // Appending to the byte array leaves the position at 4 and may move the memory. The next read
    // spans the join: 05 from the old bytes, 06 and 07 from the new.
    buffer.buffer().append(QByteArray::fromHex("0607"));
    EXPECT_EQ(reader.readBytes(3), QByteArray::fromHex("050607"));
    EXPECT_FALSE(reader.hasBytesAvailable(1));

    // Seeking back on the buffer moves the reader too, which then reads 02 to 05 again.
    buffer.seek(1);
    EXPECT_EQ(reader.readUInt32(), 0x02030405u);
    // Removing bytes does not move the position, which is 5 here, so the seek to 0 is needed to
    // reach the two bytes that remain.
    buffer.buffer().remove(0, 5);
    buffer.seek(0);
    EXPECT_EQ(reader.readUInt16(), 0x0607);
    EXPECT_EQ(errorText([&] { reader.readUInt8(); }), "not enough bytes (1) available at position 2");
}

// Buffers whose reads the device transforms or refuses keep the device's answers.
TEST(IODeviceReaderWriter, BuffersNotOpenForPlainReadingAnswerAsTheDevice)
{
    // Text mode turns the line end into a single newline, so three bytes are delivered from four
    // stored ones. A copy straight from the buffer's memory would return the carriage return.
    QBuffer text;
    text.setData(QByteArray("a\r\nb"));
    text.open(QIODevice::ReadOnly | QIODevice::Text);
    TIODeviceReader textReader(QDataStream::LittleEndian, text);
    EXPECT_EQ(textReader.readBytes(3), QByteArray("a\nb"));

    // Never opened: the array holds two bytes, yet none may be read.
    QBuffer closed;
    closed.setData(QByteArray("ab"));
    TIODeviceReader closedReader(QDataStream::LittleEndian, closed);
    EXPECT_FALSE(closedReader.hasBytesAvailable(1));
    EXPECT_EQ(errorText([&] { closedReader.readUInt8(); }), "not enough bytes (1) available at position 0");

    // The bytes are in memory and the position is 0, but the device is not open for reading, so
    // the read must fail as if they were missing.
    QBuffer writeOnly;
    writeOnly.open(QIODevice::WriteOnly);
    writeOnly.write("ab");
    writeOnly.seek(0);
    TIODeviceReader writeOnlyReader(QDataStream::LittleEndian, writeOnly);
    EXPECT_EQ(errorText([&] { writeOnlyReader.readUInt16(); }), "not enough bytes (2) available at position 0");
}

// The raw reads a framing layer makes: a look at a record's head, then the head and the body
// in one read. In place and through the device they take all the bytes or none.
TEST(IODeviceReaderWriter, RawReadsTakeEverythingOrNothingOnBothPaths)
{
    const QByteArray bytes = QByteArray::fromHex("1122334455");
    QBuffer inPlace;
    inPlace.setData(bytes);
    inPlace.open(QIODevice::ReadOnly);
    QBuffer throughTheDevice;  // text mode reads through QIODevice; no byte is a line end
    throughTheDevice.setData(bytes);
    throughTheDevice.open(QIODevice::ReadOnly | QIODevice::Text);
    for (QBuffer* device : {&inPlace, &throughTheDevice}) {
        SCOPED_TRACE(device == &inPlace ? "in place" : "through the device");
        TIODeviceReader reader(QDataStream::LittleEndian, *device);
        // Six bytes, one more than the source, leaves room for the largest peek tried below.
        QByteArray destination(6, '\0');

        EXPECT_TRUE(reader.tryPeekRawBytes(destination.data(), 3));
        EXPECT_EQ(destination.left(3), QByteArray::fromHex("112233"));
        EXPECT_FALSE(reader.tryPeekRawBytes(destination.data(), 6));
        // The skipped bytes count towards the need: 2 and 4 make 6 of 5. The refusal must leave
        // the position at 0, without the skip having happened.
        EXPECT_FALSE(reader.tryReadRawBytesAfter(2, destination.data(), 4));
        EXPECT_EQ(reader.pos(), 0);

        EXPECT_TRUE(reader.tryReadRawBytesAfter(2, destination.data(), 2));
        EXPECT_EQ(destination.left(2), QByteArray::fromHex("3344"));
        EXPECT_EQ(reader.pos(), 4);
        EXPECT_TRUE(reader.tryReadRawBytesAfter(0, destination.data(), 1));
        EXPECT_EQ(destination.left(1), QByteArray::fromHex("55"));

        // At the end an empty peek still succeeds, but skipping one byte to read none fails
        // because the skip itself lacks a byte.
        EXPECT_TRUE(reader.tryPeekRawBytes(destination.data(), 0));
        EXPECT_FALSE(reader.tryReadRawBytesAfter(1, destination.data(), 0));
        // Taken as signed ints both counts would be -1 and their sum -2, which a plain comparison
        // would accept.
        EXPECT_FALSE(reader.tryReadRawBytesAfter(0xFFFFFFFFu, destination.data(), 0xFFFFFFFFu));
        EXPECT_EQ(reader.pos(), 5);
    }
}

// A framing layer over an in-memory device looks at a whole frame where it lies and consumes it
// with one move of the position; any other device shows nothing in place.
TEST(IODeviceReaderWriter, InPlaceBytesAreShownWhereTheyLieAndSkippedTogether)
{
    const QByteArray bytes = QByteArray::fromHex("1122334455");
    QBuffer inPlace;
    inPlace.setData(bytes);
    inPlace.open(QIODevice::ReadOnly);
    TIODeviceReader reader(QDataStream::LittleEndian, inPlace);
    // Starts at a value no successful peek reports, so the 5 checked below must come from the
    // call.
    qint64 available = -1;
    EXPECT_EQ(reader.peekInPlace(6, available), nullptr);
    // Asks for at least two bytes and learns that five lie there. The pointer equals the buffer's
    // own data, which proves that nothing was copied, and the position stays put until
    // skipInPlace.
    const char* pBytes = reader.peekInPlace(2, available);
    ASSERT_EQ(pBytes, inPlace.data().constData());
    EXPECT_EQ(available, 5);
    EXPECT_EQ(reader.pos(), 0);
    // Skips more than the two bytes asked for, within the five reported as available.
    reader.skipInPlace(4);
    EXPECT_EQ(inPlace.pos(), 4);
    EXPECT_EQ(reader.peekInPlace(1, available), inPlace.data().constData() + 4);
    EXPECT_EQ(available, 1);
    reader.skipInPlace(1);
    // Unlike tryPeekRawBytes, a request for zero bytes at the end does not succeed, so null here
    // does not mean that the device cannot show bytes in place.
    EXPECT_EQ(reader.peekInPlace(0, available), nullptr) << "nothing is left to show";

    QBuffer throughTheDevice;
    throughTheDevice.setData(bytes);
    throughTheDevice.open(QIODevice::ReadOnly | QIODevice::Text);
    TIODeviceReader deviceReader(QDataStream::LittleEndian, throughTheDevice);
    EXPECT_EQ(deviceReader.peekInPlace(1, available), nullptr);
}

// Both decoders subtract 2147483647 from the raw value and divide by ten to the power of the
// precision. The top raw value gives 2147483648, one more than a signed 32-bit int holds: the
// device reader keeps it positive, the protocol reader yields -2147483648.
TEST(IODeviceReaderWriter, FixedPointDecodersDifferOnlyAtTheTopRawValue)
{
    struct TCase
    {
        quint8 precision;
        quint32 raw;
        double deviceValue;
        double protocolValue;
    };
    // For example, precision 2 with a raw value 12345 above the offset gives 123.45, and precision
    // 3 with 1500 below it gives -1.5.
    const TCase cases[] = {
        {2, 2147483647u + 12345u, 123.45, 123.45},     {0, 0, -2147483647.0, -2147483647.0},
        {3, 2147483647u - 1500u, -1.5, -1.5},          {0, 2147483647u, 0.0, 0.0},
        {0, 4294967295u, 2147483648.0, -2147483648.0}, {1, 4294967295u, 214748364.8, -214748364.8},
    };
    QStringList expressions;
    for (const auto& c : cases)
        expressions << QStringLiteral("struct.pack('<BI', %1, %2)").arg(c.precision).arg(c.raw);
    const auto packed = pythonPacked(expressions);
    ASSERT_EQ(packed.size(), int(std::size(cases)));
    for (int i = 0; i < packed.size(); ++i) {
        SCOPED_TRACE(i);
        const auto deviceInput = bufferWith(packed[i]);
        TIODeviceReader deviceReader(QDataStream::LittleEndian, *deviceInput);
        EXPECT_DOUBLE_EQ(deviceReader.readDouble(), cases[i].deviceValue);
        // A second buffer over the same bytes, because the device reader has already consumed the
        // first.
        const auto protocolInput = bufferWith(packed[i]);
        marok::protocol::TProtocolReader protocolReader(
            std::make_shared<TIODeviceReader>(QDataStream::LittleEndian, *protocolInput));
        EXPECT_DOUBLE_EQ(protocolReader.readDouble(), cases[i].protocolValue);
    }
}

// A reader that opened the device closes it when destroyed. One handed an open device leaves it
// open, so several readers and writers can share it in turn.
TEST(IODeviceReaderWriter, OnlyAnOwnOpenClosesTheDeviceOnDestruction)
{
    auto device = std::make_unique<QBuffer>();
    {
        TIODeviceReader reader(QDataStream::LittleEndian, *device);
        EXPECT_TRUE(reader.open(QIODevice::ReadOnly));
        EXPECT_TRUE(device->isOpen());
    }
    EXPECT_FALSE(device->isOpen());

    // Opened by the test this time, so the end of the scope must not close it, whichever of the
    // two objects goes first.
    device->open(QIODevice::ReadWrite);
    {
        TIODeviceReader reader(QDataStream::LittleEndian, *device);
        TIODeviceWriter writer(QDataStream::LittleEndian, *device);
        writer.writeBool(true);
        EXPECT_EQ(writer.size(), 1);
    }
    EXPECT_TRUE(device->isOpen());
}

// Once the connection is gone, reads throw even though the received bytes are still in the
// socket's buffer.
TEST(IODeviceReaderWriter, ReadingADisconnectedSocketFailsEvenWithBufferedBytes)
{
    QTcpServer server;
    // Port 0 lets the system pick a free port, which the client then asks the server for.
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    QObject::connect(&server, &QTcpServer::newConnection, [&server] {
        QTcpSocket* peer = server.nextPendingConnection();
        peer->write("\x01\x02\x03\x04", 4);
        peer->disconnectFromHost();
    });
    auto socket = std::make_unique<QTcpSocket>();
    // Set up before connecting so that the signal cannot be missed. The wait runs the event loop,
    // which also lets the server's handler accept, write and disconnect on this same thread.
    QSignalSpy disconnected(socket.get(), &QTcpSocket::disconnected);
    socket->connectToHost(QHostAddress::LocalHost, server.serverPort());
    ASSERT_TRUE(disconnected.wait(marok::test::waitLimitMilliseconds()));

    TIODeviceReader reader(QDataStream::LittleEndian, *socket);
    EXPECT_EQ(socket->bytesAvailable(), 4);
    EXPECT_EQ(errorText([&] { reader.readUInt8(); }), "attempting to read from unconnected socket");
    char destination[2];
    // A raw read reports missing bytes by returning false, but a lost connection throws here as
    // well, so callers have to handle both outcomes.
    EXPECT_EQ(errorText([&] { reader.tryReadRawBytesAfter(1, destination, 2); }),
              "attempting to read from unconnected socket");
    // The failed reads took nothing from the socket.
    EXPECT_EQ(socket->bytesAvailable(), 4);
}
