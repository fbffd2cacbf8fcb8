// A mixed stream of server packets decodes to exactly the envelopes recorded in a golden file,
// so that changes to how the codec reads and stores messages cannot change what it decodes.
// MAROK_UPDATE_GOLDEN=1 rewrites the file (zlib-compressed) from the current codec.
#include "main/checkoutpaths.h"
#include "objecttypesets.h"
#include "serverpipeline.h"
#include "wirebytes.h"

#include "protobuf/protocol/envelopes.pb.h"

#include <QByteArray>
#include <QFile>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using marok::test::TServerPipeline;
using marok::test::TWireBytes;

namespace {

constexpr unsigned GROUND = 102;
constexpr int FIELDS_PER_FULL_MAP = 18 * 14 * 8;
constexpr int FIELDS_PER_COLUMN = 14 * 8;

QString goldenFile()
{
    return marok::test::sourcePath(QStringLiteral("tests/protocol/servercodec/golden/mixedstream.bin"));
}

// A creature the client has not seen, replacing none, with outfit, light, icons and a summoner.
void newCreature(TWireBytes& bytes, unsigned id)
{
    bytes.u16(97).u32(0).u32(id).u8(1).text("Wolf").u8(80).u8(2);
    bytes.u16(130).u8(10).u8(20).u8(30).u8(40).u8(3).u16(0);
    bytes.u8(2).u8(215).u16(220);
    bytes.u8(1).u8(4).u8(0).u16(3);
    bytes.u8(0).u8(0).u8(0);
    bytes.u8(3).u32(4001);
    bytes.u8(0).u8(0).u8(0).u8(1);
}

// One of nine field shapes, covering every object kind the map data distinguishes.
void field(TWireBytes& bytes, int index)
{
    switch (index % 9) {
    case 0:
        bytes.u16(GROUND).u16(marok::test::CUMULATIVE_TYPE).u8(unsigned(index % 100)).u16(marok::test::PLAIN_OBJECT);
        break;
    case 1:
        bytes.u16(GROUND).u16(marok::test::LIQUID_TYPE).u8(5);
        break;
    case 2:
        bytes.u16(GROUND).u16(marok::test::CONTAINER_TYPE).u8(1).u32(0x20u + unsigned(index)).u8(1).u32(7);
        break;
    case 3:
        bytes.u16(GROUND).u16(marok::test::CONTAINER_TYPE).u8(0).u8(0).u16(marok::test::UPGRADEABLE_TYPE).u8(2);
        break;
    case 4:
        bytes.u16(GROUND).u16(marok::test::WEAROUT_TYPE).u32(1200).u8(1);
        break;
    case 5:
        bytes.u16(GROUND).u16(marok::test::EXPIRE_TYPE).u32(60).u8(0).u16(marok::test::EXPIRE_STOP_TYPE).u32(30).u8(1);
        break;
    case 6:
        bytes.u16(GROUND);
        newCreature(bytes, 0x10000000u + unsigned(index));
        break;
    case 7:
        // A creature seen before, showing an object instead of an outfit.
        bytes.u16(GROUND).u16(98).u32(0x10000000u + unsigned(index - 1)).u8(100).u8(3);
        bytes.u16(0).u16(marok::test::PLAIN_OBJECT).u16(0).u8(0).u8(0).u16(110);
        bytes.u8(0).u8(0).u8(0).u8(1).u8(0).u8(0).u8(0).u8(0);
        break;
    default:
        bytes.u16(0).u16(marok::test::PLAIN_OBJECT);
        break;
    }
    bytes.emptyField();
}

QByteArray fullMap()
{
    TWireBytes bytes;
    bytes.u8(100).coordinate(100, 100, 7);
    for (int i = 0; i < FIELDS_PER_FULL_MAP; ++i)
        field(bytes, i);
    return bytes;
}

QByteArray leftColumn()
{
    TWireBytes bytes;
    bytes.u8(104);
    for (int i = 0; i < FIELDS_PER_COLUMN; ++i)
        field(bytes, i * 7);
    return bytes;
}

QByteArray creatureMovesAndChat()
{
    TWireBytes bytes;
    for (unsigned i = 0; i < 6; ++i)
        bytes.u8(109).u16(0xFFFF).u32(0x40000000u + i).coordinate(100 + i, 100, 7);
    bytes.u8(170).u32(0).text("Mirelda").u16(120).u8(1).coordinate(100, 100, 7).text("anyone going north?");
    bytes.u8(170).u32(9).text("Orwin").u8(1).u16(8).u8(7).u16(3).text("selling coins");
    return bytes;
}

QByteArray containers()
{
    TWireBytes bytes;
    bytes.u8(110).u8(2).u16(1988).text("Backpack").u8(20).u8(1).u8(0).u8(1).u8(0).u16(0).u16(0).u8(0);
    bytes.u8(112).u8(1).u16(3).u16(marok::test::CUMULATIVE_TYPE).u8(25);
    bytes.u8(113).u8(1).u16(3).u16(0);
    return bytes;
}

std::vector<QByteArray> mixedStream()
{
    return {fullMap(), leftColumn(), creatureMovesAndChat(), containers(), fullMap(), creatureMovesAndChat()};
}

// Every envelope as a length-prefixed serialisation; extensions serialise in field order, so
// equal envelopes give equal bytes.
QByteArray serialise(const std::vector<marok::protobuf::TGameserverMessagePointer>& messages)
{
    QByteArray result;
    for (const auto& pMessage : messages) {
        const std::string bytes = pMessage->SerializeAsString();
        result.append(TWireBytes().u32(unsigned(bytes.size())).bytes());
        result.append(bytes.data(), int(bytes.size()));
    }
    return result;
}

}  // namespace

TEST(ServerGoldenStream, DecodesToTheRecordedEnvelopes)
{
    TServerPipeline pipeline(marok::test::objectTypeSets());
    for (const QByteArray& body : mixedStream())
        ASSERT_TRUE(pipeline.feed(body));
    // 2 maps, 1 column, 2 x 8 moves and texts, 3 container messages.
    ASSERT_EQ(pipeline.received.size(), 22u);
    const QByteArray decoded = serialise(pipeline.received);

    if (qEnvironmentVariableIntValue("MAROK_UPDATE_GOLDEN") == 1) {
        QFile file(goldenFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(qCompress(decoded, 9));
        GTEST_SKIP() << "golden file rewritten";
    }
    QFile file(goldenFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << goldenFile().toStdString();
    const QByteArray golden = qUncompress(file.readAll());
    ASSERT_EQ(decoded.size(), golden.size());
    EXPECT_TRUE(decoded == golden);
}
