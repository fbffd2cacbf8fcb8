// Protocol reader and writer: coordinates and colour codes over byte strings from Python.
#include "main/testsupport.h"
#include "protocol/protocolreader.h"
#include "protocol/protocolwriter.h"

#include <QBuffer>
#include <gtest/gtest.h>

using marok::protocol::TProtocolReader;
using marok::protocol::TProtocolWriter;
using marok::worldmap::TWorldMapCoordinate;

namespace {

// Lets Python evaluate the expression, so that the expected bytes do not come from the code under
// test. They travel as hex text, which leaves only the line end of print to trim.
QByteArray pythonPack(const QString& expression)
{
    const auto result = marok::test::runPython(QStringLiteral("import struct\nprint((%1).hex())").arg(expression));
    EXPECT_EQ(result.exitCode, 0) << result.standardError.toStdString();
    return QByteArray::fromHex(result.standardOutput.trimmed());
}

struct TReaderOver
{
    // Runs after both members are initialised, so the reader is built over a buffer that is still
    // closed. The data goes in before opening, because QBuffer ignores setData while it is open.
    explicit TReaderOver(const QByteArray& bytes)
    {
        buffer->setData(bytes);
        buffer->open(QIODevice::ReadOnly);
    }
    // Has to stay declared before the reader, whose initialiser dereferences it.
    std::unique_ptr<QBuffer> buffer = std::make_unique<QBuffer>();
    TProtocolReader reader{std::make_shared<marok::shared::TIODeviceReader>(QDataStream::LittleEndian, *buffer)};
};

}  // namespace

TEST(ProtocolReaderWriter, CoordinatesReadWithAndWithoutAKnownX)
{
    TReaderOver full(pythonPack(QStringLiteral("struct.pack('<HHB', 32000, 32000, 7)")));
    EXPECT_EQ(full.reader.readCoordinate(), TWorldMapCoordinate(32000, 32000, 7));

    // With x given as 100 the reader takes only y and z, three bytes; the trailing 0xff must be
    // left unread.
    TReaderOver partial(pythonPack(QStringLiteral("struct.pack('<HB', 80, 7) + b'\\xff'")));
    EXPECT_EQ(partial.reader.readCoordinate(100), TWorldMapCoordinate(100, 80, 7));
    EXPECT_EQ(partial.buffer->pos(), 3);

    TReaderOver cut(pythonPack(QStringLiteral("struct.pack('<HH', 1, 2)")));
    EXPECT_THROW(cut.reader.readCoordinate(), std::runtime_error);
    EXPECT_EQ(cut.buffer->pos(), 4);  // x and y stay consumed
}

TEST(ProtocolReaderWriter, WritesTheLowBitsOfEachCoordinateValue)
{
    struct TCase
    {
        TWorldMapCoordinate coordinate;
        QString expected;
    };
    // In the last row each value is out of range: 65536 + 5 keeps 5, -1 becomes 65535, and 256 + 3
    // keeps 3 in its single byte.
    const TCase cases[] = {
        {{32000, 32000, 7}, QStringLiteral("struct.pack('<HHB', 32000, 32000, 7)")},
        {{65535, 0, 15}, QStringLiteral("struct.pack('<HHB', 65535, 0, 15)")},
        {{65536 + 5, -1, 256 + 3}, QStringLiteral("struct.pack('<HHB', 5, 65535, 3)")},
    };
    for (const auto& c : cases) {
        auto buffer = std::make_unique<QBuffer>();
        buffer->open(QIODevice::WriteOnly);
        TProtocolWriter writer(std::make_shared<marok::shared::TIODeviceWriter>(QDataStream::LittleEndian, *buffer));
        writer.writeCoordinate(c.coordinate);
        EXPECT_EQ(buffer->data(), pythonPack(c.expected)) << c.expected.toStdString();
    }
}

TEST(ProtocolReaderWriter, ColourCodesFormASixLevelCube)
{
    // A code is 36 * red + 6 * green + blue with levels 0 to 5, each step worth 51. So 51 = 36 +
    // 12 + 3 has the levels 1, 2, 3 and gives (51, 102, 153). The cube ends at 215; 216 and 255
    // lie beyond it and give black.
    const std::pair<quint8, QColor> cases[] = {
        {0, QColor(0, 0, 0)},         {5, QColor(0, 0, 255)},     {30, QColor(0, 255, 0)}, {180, QColor(255, 0, 0)},
        {215, QColor(255, 255, 255)}, {51, QColor(51, 102, 153)}, {216, QColor(0, 0, 0)},  {255, QColor(0, 0, 0)},
    };
    QByteArray codes;
    for (const auto& c : cases)
        codes.append(static_cast<char>(c.first));
    // One reader runs over all codes, so each call must consume exactly one byte or the later
    // colours shift.
    TReaderOver over(codes);
    for (const auto& [code, colour] : cases) {
        const QColor read = over.reader.readColor();
        EXPECT_EQ(read, colour) << int(code);
        EXPECT_EQ(read.alpha(), 255);
    }
}
