// Decoding and dispatch of received server messages: full maps, map slices, creature moves
// and chat, through the receive road and the message queue.
#include "network/gameservernetworkpacketrawdataprocessor.h"
#include "protocol/gameserverreceiveroad.h"
#include "protocol/protocolmessagequeue.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

constexpr quint16 CumulativeType = 3031;
constexpr int FieldsPerFullMap = 18 * 14 * 8;

class TBytes
{
public:
    TBytes& u8(unsigned value)
    {
        m_bytes.append(static_cast<char>(value & 0xFF));
        return *this;
    }
    TBytes& u16(unsigned value) { return u8(value).u8(value >> 8); }
    TBytes& u32(unsigned value) { return u16(value & 0xFFFF).u16(value >> 16); }
    TBytes& coordinate(unsigned x, unsigned y, unsigned z) { return u16(x).u16(y).u8(z); }
    TBytes& text(const QByteArray& latin1)
    {
        u16(unsigned(latin1.size()));
        m_bytes.append(latin1);
        return *this;
    }
    const QByteArray& bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// A field with a ground tile, a stack of coins and a plain object.
void field(TBytes& bytes, unsigned skip = 0)
{
    bytes.u16(102).u16(CumulativeType).u8(25).u16(2148).u16(0xFF00 + skip);
}

QByteArray fullMap(unsigned x, unsigned y)
{
    TBytes bytes;
    bytes.u8(100).coordinate(x, y, 7);
    for (int i = 0; i < FieldsPerFullMap; ++i)
        field(bytes);
    return bytes.bytes();
}

QByteArray leftColumn()
{
    TBytes bytes;
    bytes.u8(104);
    for (int i = 0; i < 14 * 8; ++i)
        field(bytes);
    return bytes.bytes();
}

QByteArray creatureMoves(int count)
{
    TBytes bytes;
    for (int i = 0; i < count; ++i)
        bytes.u8(109).u16(0xFFFF).u32(0x40000000u + unsigned(i)).coordinate(100 + unsigned(i % 7), 100, 7);
    return bytes.bytes();
}

// Players saying something on the map.
QByteArray chat(int count)
{
    TBytes bytes;
    for (int i = 0; i < count; ++i)
        bytes.u8(170).u32(0).text("Mirelda").u16(120).u8(1).coordinate(100, 100, 7).text(
            "anyone going to the northern caves? need one more for the boss");
    return bytes.bytes();
}

// The receive road of a session with one slot on every dispatched envelope. Bodies come as
// plain packets, so that the payload stage only strips their length.
struct TPipeline
{
    TPipeline()
    {
        QObject::connect(pQueue.get(), &marok::protocol::TProtocolMessageQueue::receivedMessage,
                         [this](const marok::protobuf::TGameserverMessagePointer&) { ++dispatched; });
    }

    static marok::appearances::TAppearanceTypeSets sets()
    {
        marok::appearances::TAppearanceTypeSets sets;
        sets.cumulative = {CumulativeType};
        return sets;
    }

    static QByteArray packetPayload(const QByteArray& body)
    {
        return marok::network::TGameserverNetworkPacketRawDataProcessor(nullptr, nullptr).addInnerLength(body);
    }

    void feed(const QByteArray& payload)
    {
        marok::network::TGameserverNetworkPacket packet;
        packet.payload = payload;
        road.handleNetworkPacket(packet);
        if (road.isStopped())
            throw std::runtime_error("benchmark packet was refused");
    }

    // Declared before the road, which uses it, so that it outlives the road.
    std::unique_ptr<marok::protocol::TProtocolMessageQueue> pQueue =
        std::make_unique<marok::protocol::TProtocolMessageQueue>();
    marok::protocol::TGameserverReceiveRoad road{*pQueue, nullptr, sets()};
    qint64 dispatched = 0;
};

void BM_FullMap(benchmark::State& state)
{
    TPipeline pipeline;
    const QByteArray packet = TPipeline::packetPayload(fullMap(100, 100));
    for (auto _ : state)
        pipeline.feed(packet);
    state.counters["us_per_full_map"] =
        benchmark::Counter(double(state.iterations()) / 1e6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetBytesProcessed(state.iterations() * packet.size());
}
BENCHMARK(BM_FullMap)->Unit(benchmark::kMicrosecond);

// 10,000 packets: one full map in fifty, map slices, creature moves and chat.
void BM_MixedPackets(benchmark::State& state)
{
    std::vector<QByteArray> packets;
    packets.reserve(10000);
    const QByteArray map = TPipeline::packetPayload(fullMap(100, 100));
    const QByteArray columnAndMoves = TPipeline::packetPayload(leftColumn() + creatureMoves(6));
    const QByteArray moves = TPipeline::packetPayload(creatureMoves(6));
    const QByteArray texts = TPipeline::packetPayload(chat(2));
    for (int i = 0; i < 10000; ++i) {
        switch (i % 50) {
        case 0:
            packets.push_back(map);
            break;
        case 1: case 2: case 3: case 4: case 5:
            packets.push_back(columnAndMoves);
            break;
        default:
            packets.push_back(i % 3 == 0 ? texts : moves);
            break;
        }
    }
    TPipeline pipeline;
    for (auto _ : state) {
        for (const QByteArray& packet : packets)
            pipeline.feed(packet);
    }
    state.counters["messages_per_second"] = benchmark::Counter(double(pipeline.dispatched), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MixedPackets)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
