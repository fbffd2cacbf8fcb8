// Decoding and dispatch of received server messages: full maps, map slices, creature moves
// and chat, through the receive road and the message queue; and the decoding of large market
// and store pages. A full map and the pages each have a bare baseline beside them that reads
// the same items into locals.
#include "barecallratio.h"
#include "countingallocator.h"
#include "network/gameservernetworkpacketrawdataprocessor.h"
#include "network/unencryptedrawmessagestream.h"
#include "protocol/gameserverreceiveroad.h"
#include "protocol/protobufservermessagetranslator.h"
#include "protocol/protocolmessagequeue.h"
#include "shared/io/bytecursor.h"

#include <QCoreApplication>

#include "qtbenchmarkmain.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

constexpr quint16 CumulativeType = 3031;
constexpr int FIELDS_PER_FULL_MAP = 18 * 14 * 8;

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
    TBytes& u64(unsigned long long value) { return u32(unsigned(value & 0xFFFFFFFF)).u32(unsigned(value >> 32)); }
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
    for (int i = 0; i < FIELDS_PER_FULL_MAP; ++i)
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
        bytes.u8(170)
            .u32(0)
            .text("Mirelda")
            .u16(120)
            .u8(1)
            .coordinate(100, 100, 7)
            .text("anyone going to the northern caves? need one more for the boss");
    return bytes.bytes();
}

// Reads the message with the translator's cursor alone, into locals, as a floor for the
// translator.
template <typename ReadItems>
void readBare(const QByteArray& message, ReadItems readItems)
{
    marok::shared::TByteCursor reader(message.constData(), message.size());
    readItems(reader);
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
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state)
        pipeline.feed(packet);
    // Through operator new, arena blocks included; Qt's own buffers use malloc and are not counted.
    state.counters["allocations_per_full_map"] = double(marok::bench::allocationCount() - allocationsBefore)
        / double(state.iterations());
    state.counters["us_per_full_map"] = benchmark::Counter(double(state.iterations()) / 1e6,
                                                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetBytesProcessed(state.iterations() * packet.size());
}
BENCHMARK(BM_FullMap)->Unit(benchmark::kMicrosecond);

// The same map's fields and objects read with the translator's cursor alone, into locals: a floor
// for the receive road's translate, dispatch and destroy.
void BM_FullMapBareBaseline(benchmark::State& state)
{
    const QByteArray message = fullMap(100, 100);
    for (auto _ : state) {
        readBare(message, [](marok::shared::TByteCursor& reader) {
            reader.readUInt8();
            quint64 sum = reader.readUInt16();
            sum += reader.readUInt16();
            sum += reader.readUInt8();
            for (int field = 0; field < FIELDS_PER_FULL_MAP; ++field) {
                for (quint16 value = reader.readUInt16(); value < 0xFF00; value = reader.readUInt16()) {
                    sum += value;
                    if (value == CumulativeType)
                        sum += reader.readUInt8();
                }
            }
            benchmark::DoNotOptimize(sum);
        });
    }
    state.counters["us_per_full_map"] = benchmark::Counter(double(state.iterations()) / 1e6,
                                                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetBytesProcessed(state.iterations() * message.size());
}
BENCHMARK(BM_FullMapBareBaseline)->Unit(benchmark::kMicrosecond);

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
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
            packets.push_back(columnAndMoves);
            break;
        default:
            packets.push_back(i % 3 == 0 ? texts : moves);
            break;
        }
    }
    TPipeline pipeline;
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        for (const QByteArray& packet : packets)
            pipeline.feed(packet);
    }
    state.counters["messages_per_second"] = benchmark::Counter(double(pipeline.dispatched),
                                                               benchmark::Counter::kIsRate);
    // Through operator new, as for the full map: most messages here are small ones.
    state.counters["allocations_per_message"] = double(marok::bench::allocationCount() - allocationsBefore)
        / double(std::max<qint64>(pipeline.dispatched, 1));
}
BENCHMARK(BM_MixedPackets)->Unit(benchmark::kMillisecond);

constexpr unsigned TIERED_TYPE = 3100;
constexpr int MARKET_OFFERS = 10000;
constexpr int STORE_OFFERS = 500;

// A browse of active offers: the buy side holds all offers, every other one of a tiered type.
QByteArray marketBrowse()
{
    TBytes bytes;
    bytes.u8(249).u8(2).u32(MARKET_OFFERS);
    for (int i = 0; i < MARKET_OFFERS; ++i) {
        bytes.u32(0x60000000u + unsigned(i)).u16(unsigned(i));
        if (i % 2 == 0)
            bytes.u16(TIERED_TYPE).u8(2);
        else
            bytes.u16(CumulativeType);
        bytes.u16(unsigned(i % 100)).u64(1000ULL + unsigned(i));
    }
    bytes.u32(0);
    return bytes.bytes();
}

// A category page whose offers have two quantity configurations (one on sale) and one product.
QByteArray storePage()
{
    TBytes bytes;
    bytes.u8(252).text("Potions").u32(0).u8(1).u8(0).text("").u16(0).u16(STORE_OFFERS);
    for (int i = 0; i < STORE_OFFERS; ++i) {
        bytes.text("Great health potion").u8(2);
        bytes.u32(unsigned(i)).u16(1).u32(50).u8(0).u8(0).u8(0);
        bytes.u32(unsigned(i) + 1000).u16(100).u32(4500).u8(0).u8(0).u8(2).u32(0x61000000).u32(5000);
        bytes.u8(3).u16(3031).u8(0).text("Restores health").u16(unsigned(i)).u32(0x60000000).u8(0);
        bytes.u16(1).text("Potion").u8(3).u16(3031);
    }
    return bytes.bytes();
}

// The translator of a receive road, fed directly: these pages exceed one packet's 64 KiB.
struct TTranslatorOnly
{
    static marok::appearances::TAppearanceTypeSets sets()
    {
        marok::appearances::TAppearanceTypeSets sets;
        sets.cumulative = {CumulativeType};
        sets.upgradeable = {TIERED_TYPE};
        return sets;
    }

    void translate(const QByteArray& message) { benchmark::DoNotOptimize(translateAndKeep(message)); }

    marok::protobuf::TGameserverMessagePointer translateAndKeep(const QByteArray& message)
    {
        road.messageStream().appendData(message);
        marok::protobuf::TGameserverMessagePointer pMessage = road.translator().translate();
        road.messageStream().discardConsumedData();
        return pMessage;
    }

    std::unique_ptr<marok::protocol::TProtocolMessageQueue> pQueue =
        std::make_unique<marok::protocol::TProtocolMessageQueue>();
    marok::protocol::TGameserverReceiveRoad road{*pQueue, nullptr, sets()};
};

// Reads the browse page with the translator's cursor alone, into locals: the floor of the
// translator's read of the page.
void readMarketBrowseBare(const QByteArray& message)
{
    readBare(message, [](marok::shared::TByteCursor& reader) {
        reader.readUInt8();
        reader.readUInt8();
        for (int side = 0; side < 2; ++side) {
            const quint32 count = reader.readUInt32();
            for (quint32 i = 0; i < count; ++i) {
                const quint32 timestamp = reader.readUInt32();
                const quint16 counter = reader.readUInt16();
                const quint16 typeId = reader.readUInt16();
                const quint8 tier = typeId == TIERED_TYPE ? reader.readUInt8() : 0;
                const quint16 amount = reader.readUInt16();
                const quint64 price = reader.readUInt64();
                benchmark::DoNotOptimize(timestamp + counter + tier + amount + price);
            }
        }
    });
}

template <typename TAct>
std::int64_t nanosecondsOf(TAct&& act)
{
    const auto start = std::chrono::steady_clock::now();
    act();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
}

// Within 3x of its bare read, which is timed in the same rounds, each page after the other.
void BM_MarketBrowse10000Offers(benchmark::State& state)
{
    TTranslatorOnly translator;
    const QByteArray message = marketBrowse();
    // The first page makes the offers every later one is read into; a market window reads many.
    translator.translate(message);
    std::int64_t translateNanoseconds = 0;
    std::int64_t bareNanoseconds = 0;
    std::int64_t allocations = 0;
    for (auto _ : state) {
        const std::int64_t allocationsBefore = marok::bench::allocationCount();
        translateNanoseconds += nanosecondsOf([&] { translator.translate(message); });
        allocations += marok::bench::allocationCount() - allocationsBefore;
        bareNanoseconds += nanosecondsOf([&] { readMarketBrowseBare(message); });
    }
    state.SetItemsProcessed(state.iterations() * MARKET_OFFERS);
    // Through operator new and malloc: a page read into the one before allocates nothing per
    // offer; the one allocation a page is the shared count of the pointer it is handed out by.
    marok::bench::reportAgainstBareCall(state, "ns_page", translateNanoseconds, bareNanoseconds, allocations,
                                        double(state.iterations()));
    marok::bench::reportRatioLimit(state, "BM_MarketBrowse10000Offers", state.counters["ratio"], 3.0);
}
BENCHMARK(BM_MarketBrowse10000Offers)->Unit(benchmark::kMillisecond);

// As a market window does: the page shown is held until the next one has been read, so each
// page is read into the envelope of the page two before it.
void BM_MarketBrowse10000OffersPageShownMeanwhile(benchmark::State& state)
{
    TTranslatorOnly translator;
    const QByteArray message = marketBrowse();
    marok::protobuf::TGameserverMessagePointer pShown;
    for (auto _ : state)
        pShown = translator.translateAndKeep(message);
    state.SetItemsProcessed(state.iterations() * MARKET_OFFERS);
}
BENCHMARK(BM_MarketBrowse10000OffersPageShownMeanwhile)->Unit(benchmark::kMillisecond);

void BM_MarketBrowse10000OffersBareBaseline(benchmark::State& state)
{
    const QByteArray message = marketBrowse();
    for (auto _ : state)
        readMarketBrowseBare(message);
    state.SetItemsProcessed(state.iterations() * MARKET_OFFERS);
}
BENCHMARK(BM_MarketBrowse10000OffersBareBaseline)->Unit(benchmark::kMillisecond);

void BM_StorePage500Offers(benchmark::State& state)
{
    TTranslatorOnly translator;
    const QByteArray message = storePage();
    for (auto _ : state)
        translator.translate(message);
    state.SetItemsProcessed(state.iterations() * STORE_OFFERS);
}
BENCHMARK(BM_StorePage500Offers)->Unit(benchmark::kMillisecond);

void BM_StorePage500OffersBareBaseline(benchmark::State& state)
{
    const QByteArray message = storePage();
    for (auto _ : state) {
        readBare(message, [](marok::shared::TByteCursor& reader) {
            reader.readUInt8();
            benchmark::DoNotOptimize(reader.readString());
            reader.readUInt32();
            reader.readUInt8();
            reader.readUInt8();
            benchmark::DoNotOptimize(reader.readString());
            reader.readUInt16();
            const quint16 offers = reader.readUInt16();
            for (quint16 i = 0; i < offers; ++i) {
                benchmark::DoNotOptimize(reader.readString());
                const quint8 configurations = reader.readUInt8();
                for (quint8 c = 0; c < configurations; ++c) {
                    quint64 sum = reader.readUInt32();
                    sum += reader.readUInt16();
                    sum += reader.readUInt32();
                    sum += reader.readUInt8();
                    const bool disabled = reader.readBool();
                    if (disabled)
                        for (quint8 reasons = reader.readUInt8(); reasons > 0; --reasons)
                            sum += reader.readUInt16();
                    if (reader.readUInt8() == 2) {
                        sum += reader.readUInt32();
                        sum += reader.readUInt32();
                    }
                    benchmark::DoNotOptimize(sum);
                }
                reader.readUInt8();
                benchmark::DoNotOptimize(reader.readUInt16());
                reader.readUInt8();
                benchmark::DoNotOptimize(reader.readString());
                quint64 sum = reader.readUInt16();
                sum += reader.readUInt32();
                sum += reader.readUInt8();
                benchmark::DoNotOptimize(sum);
                const quint16 products = reader.readUInt16();
                for (quint16 p = 0; p < products; ++p) {
                    benchmark::DoNotOptimize(reader.readString());
                    reader.readUInt8();
                    benchmark::DoNotOptimize(reader.readUInt16());
                }
            }
        });
    }
    state.SetItemsProcessed(state.iterations() * STORE_OFFERS);
}
BENCHMARK(BM_StorePage500OffersBareBaseline)->Unit(benchmark::kMillisecond);

}  // namespace

MAROK_BENCHMARK_MAIN_WITH_QT_APPLICATION()
