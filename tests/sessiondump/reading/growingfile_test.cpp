// A dump read while it is still being written: every step waits for the bytes it needs and
// takes them once they are there.
#include "sessiondumpfixtures.h"

#include "main/testfiles.h"
#include "sessiondump/sessiondumpmetadatareader.h"
#include "sessiondump/sessiondumppacketreader.h"
#include "shared/io/iodevicereader.h"

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace marok::sessiondump;

namespace {

// The world-entry fixture, handed over to the growing file in pieces.
class GrowingSessiondump : public ::testing::Test
{
protected:
    // Opens one path through two handles: m_writer appends to it and m_file reads it, the way a
    // client follows a file that is still being written. The writer has to open first, because
    // WriteOnly creates the file and a ReadOnly open fails on a missing one.
    void SetUp() override
    {
        ASSERT_TRUE(m_directory.isValid());
        m_whole = marok::test::readBytes(marok::test::sessiondumpFixturePath(QStringLiteral("world_entry")));
        ASSERT_FALSE(m_whole.isEmpty());
        m_writer.setFileName(m_directory.filePath(QStringLiteral("growing.dmp")));
        ASSERT_TRUE(m_writer.open(QIODevice::WriteOnly));
        m_file.setFileName(m_writer.fileName());
        ASSERT_TRUE(m_file.open(QIODevice::ReadOnly));
    }

    // Writes the fixture's bytes up to `end`.
    void growTo(qint64 end)
    {
        // Only the missing part is written, counted from the writer's position, so the ends must
        // rise from call to call: growTo(4) followed by growTo(5) adds a single byte.
        m_writer.write(m_whole.mid(static_cast<int>(m_writer.pos()), static_cast<int>(end - m_writer.pos())));
        // Without the flush the bytes could stay in the writer's own buffer, out of sight of
        // m_file.
        m_writer.flush();
    }

    QTemporaryDir m_directory;
    QByteArray m_whole;
    QFile m_writer;
    QFile m_file;
    // Built while m_file has no name yet and is closed; SetUp opens it before a test body reads.
    // It is declared after m_file because its initializer uses it.
    std::shared_ptr<marok::shared::TIODeviceReader> m_pDeviceReader = std::make_shared<marok::shared::TIODeviceReader>(
        QDataStream::LittleEndian, m_file);
};

TEST_F(GrowingSessiondump, ReadsTheHeaderAndThePacketsOnceTheirBytesArrive)
{
    const QJsonObject fixture = marok::test::sessiondumpFixture(QStringLiteral("world_entry"));
    const qint64 headerSize = fixture.value("metadata").toObject().value("header_size").toInt();
    const QJsonObject firstPacket = fixture.value("packets").toArray().at(0).toObject();
    // Packets lie back to back, so the second packet's offset is also the end of the first.
    const qint64 firstPacketEnd = fixture.value("packets").toArray().at(1).toObject().value("offset").toInt();

    TSessiondumpMetadataReader metadataReader(m_pDeviceReader);
    // Four bytes are one too few to learn the header size. The position stays at 0, so the next
    // attempt starts over from the first byte.
    growTo(4);
    metadataReader.readMetadata();
    EXPECT_EQ(metadataReader.getHeaderSize(), 0);
    EXPECT_EQ(m_pDeviceReader->pos(), 0);

    growTo(5);
    metadataReader.readMetadata();
    EXPECT_EQ(metadataReader.getHeaderSize(), headerSize);
    EXPECT_FALSE(metadataReader.isMetadataRead());

    growTo(headerSize - 1);
    metadataReader.readMetadata();
    EXPECT_FALSE(metadataReader.isMetadataRead());
    growTo(headerSize);
    metadataReader.readMetadata();
    ASSERT_TRUE(metadataReader.isMetadataRead());
    EXPECT_EQ(metadataReader.getMetadata().characterName, QStringLiteral("Aldric Vane"));
    EXPECT_EQ(m_pDeviceReader->pos(), headerSize);

    TSessiondumpPacketReader packetReader(m_pDeviceReader);
    // A packet header takes ten bytes. With nine the reader consumes nothing, and the same call
    // succeeds after one more byte.
    growTo(headerSize + 9);
    packetReader.readHeader();
    EXPECT_FALSE(packetReader.isHeaderRead());
    EXPECT_EQ(m_pDeviceReader->pos(), headerSize);

    growTo(headerSize + 10);
    packetReader.readHeader();
    ASSERT_TRUE(packetReader.isHeaderRead());
    EXPECT_EQ(packetReader.getPacketInfo().timestamp, firstPacket.value("time").toInt());
    EXPECT_FALSE(packetReader.isPayloadAvailable());
    // No further readHeader is needed here: the answer changes with the file's size alone, and
    // only at the packet's very last byte.
    growTo(firstPacketEnd - 1);
    EXPECT_FALSE(packetReader.isPayloadAvailable());
    growTo(firstPacketEnd);
    EXPECT_TRUE(packetReader.isPayloadAvailable());
    EXPECT_EQ(packetReader.getPacketInfo().endPosition, firstPacketEnd);
}

}  // namespace
