// 10,000 ciphered, stream-compressed server packets, fed in socket-sized reads, cut out,
// deciphered and inflated by the packet layer; beside it the bare Crypto++ XTEA and zlib inflate of the same
// bytes. Packet mixes: small (about 40 bytes of messages), full map (about 20 KB), and mixed
// (one full map in fifty).
#include "countingallocator.h"
#include "network/gameservernetworkpacketprocessor.h"
#include "network/gameservernetworkpacketrawdataprocessor.h"
#include "network/unencryptedrawmessagestream.h"
#include "smokerun.h"

#include <benchmark/benchmark.h>
#include <cryptopp/modes.h>
#include <cryptopp/tea.h>
#include <zlib.h>

#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <map>
#include <random>
#include <stdexcept>

namespace {

using namespace marok::network;

// 10,000 packets a mix; a smoke run 200.
const int PACKET_COUNT = marok::bench::smokeScaled(10000, 200);
constexpr int SMALL_BODY_SIZE = 40;
constexpr int FULL_MAP_BODY_SIZE = 20000;
constexpr int SOCKET_READ_BYTES = 64 * 1024;
const QByteArray KEY = QByteArray::fromHex("00112233445566778899aabbccddeeff");
const QByteArray SyncFlushTrailer("\x00\x00\xff\xff", 4);

enum EMix { Small = 0, FullMap = 1, Mixed = 2 };

// Map-like data: runs of a few recurring ids with some noise, compressible as real data is.
QByteArray messageBody(std::mt19937& random, int size)
{
    QByteArray body(size, Qt::Uninitialized);
    std::uniform_int_distribution<int> id(0, 40);
    std::uniform_int_distribution<int> run(1, 12);
    for (int i = 0; i < size;) {
        const char value = static_cast<char>(id(random));
        for (int n = run(random); n > 0 && i < size; --n)
            body[i++] = value;
    }
    return body;
}

// One session-long raw-deflate stream, cut at sync flushes, trailers stripped.
class TStreamDeflater
{
public:
    TStreamDeflater()
    {
        if (deflateInit2(&m_pStream, 6, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
            throw std::runtime_error("deflateInit2");
    }
    ~TStreamDeflater() { deflateEnd(&m_pStream); }

    QByteArray piece(const QByteArray& data)
    {
        QByteArray out(static_cast<int>(deflateBound(&m_pStream, data.size())) + 64, Qt::Uninitialized);
        m_pStream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
        m_pStream.avail_in = static_cast<uInt>(data.size());
        m_pStream.next_out = reinterpret_cast<Bytef*>(out.data());
        m_pStream.avail_out = static_cast<uInt>(out.size());
        if (deflate(&m_pStream, Z_SYNC_FLUSH) != Z_OK || m_pStream.avail_in != 0)
            throw std::runtime_error("deflate");
        out.resize(out.size() - static_cast<int>(m_pStream.avail_out));
        return out.chopped(SyncFlushTrailer.size());
    }

private:
    z_stream m_pStream{};
};

struct TCapture
{
    QByteArray stream;  // every frame back to back
    qint64 inflatedBytes = 0;
};

TCapture makeCapture(EMix mix)
{
    std::mt19937 random(42);
    TStreamDeflater deflater;
    shared::TXteaHelper xtea(QDataStream::LittleEndian);
    xtea.setKey(KEY);
    TGameserverNetworkPacketRawDataProcessor framing(nullptr, nullptr);
    TCapture capture;
    for (int i = 0; i < PACKET_COUNT; ++i) {
        const bool fullMap = mix == FullMap || (mix == Mixed && i % 50 == 0);
        const QByteArray body = messageBody(random, fullMap ? FULL_MAP_BODY_SIZE : SMALL_BODY_SIZE);
        capture.inflatedBytes += body.size();
        const QByteArray payload = xtea.encrypt(framing.addInnerLength(deflater.piece(body)));
        QByteArray header(6, Qt::Uninitialized);
        qToLittleEndian<quint16>(static_cast<quint16>(payload.size() + 4), header.data());
        qToLittleEndian<quint32>(static_cast<quint32>(i + 1) | (1u << 30), header.data() + 2);
        capture.stream += header;
        capture.stream += payload;
    }
    return capture;
}

// Each mix is built when a benchmark first asks for it, so that a filtered run builds only its own.
const TCapture& capture(EMix mix)
{
    static std::map<EMix, TCapture> captures;
    auto found = captures.find(mix);
    if (found == captures.end())
        found = captures.emplace(mix, makeCapture(mix)).first;
    return found->second;
}

// `allocationsBefore` is the count before the set-up; the allocations of the set-up (the link
// and the stage once, the inflater each iteration) are counted with the packets.
void setCounters(benchmark::State& state, const TCapture& data, std::int64_t allocationsBefore)
{
    const double packets = static_cast<double>(state.iterations()) * PACKET_COUNT;
    state.counters["allocations_per_packet"] = packets > 0
        ? static_cast<double>(marok::bench::allocationCount() - allocationsBefore) / packets
        : 0.0;
    state.SetItemsProcessed(state.iterations() * PACKET_COUNT);
    state.SetBytesProcessed(state.iterations() * data.stream.size());
    state.counters["inflated_MB"] = static_cast<double>(data.inflatedBytes) / 1e6;
}

// The payload stage behind a link's processor: each packet deciphered and inflated where the
// processor lends it, as a link's receiver takes it.
class TPayloadStageReceiver : public IGameserverNetworkPacketReceiver
{
public:
    TPayloadStageReceiver()
        : m_pCompression(std::make_shared<shared::TCompressionHelper>())
        , m_rawData(makeXtea(), m_pCompression)
    {
    }

    // A new session's compressed stream, on the stage and the buffers it keeps.
    void startSession()
    {
        if (m_pCompression->initialise(/*packetMode*/ false) != 0)
            throw std::runtime_error("inflateInit2");
        inflated = 0;
        refused = false;
    }

    qint64 inflated = 0;
    bool refused = false;

    void receivePacket(TGameserverNetworkPacket& packet) override
    {
        // Marked as a link marks every packet after the login.
        packet.cipherMode = ECipherMode::Ciphered;
        // Deciphered and inflated into a packet of the receiver's own, as the session's road
        // does: the link's packet goes on to other receivers as it came.
        // The payload stage throws on a bad packet; nothing may be thrown back into the processor.
        try {
            m_rawData.processIncomingPacketInto(packet, m_decoded);
        } catch (const std::exception&) {
            refused = true;
            return;
        }
        inflated += m_decoded.payload.size();
    }

private:
    static std::shared_ptr<shared::TXteaHelper> makeXtea()
    {
        auto pXtea = std::make_shared<shared::TXteaHelper>(QDataStream::LittleEndian);
        pXtea->setKey(KEY);
        return pXtea;
    }

    std::shared_ptr<shared::TCompressionHelper> m_pCompression;
    TGameserverNetworkPacketRawDataProcessor m_rawData;
    TGameserverNetworkPacket m_decoded;
};

// A link and its payload stage live for a session, so they are built once, as the bare loop's
// buffers are, and each iteration is a new session's stream on them, as the bare loop's
// inflater is. Built anew for every iteration, the buffers they keep (over 200 KB) went back
// to the system at each iteration's end and came back as page faults in the next: the figure
// then swung between 1.05x and 1.5x the bare loop with where the heap happened to put them.
void BM_PacketLayer(benchmark::State& state)
{
    const TCapture& data = capture(static_cast<EMix>(state.range(0)));
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    auto pStream = std::make_unique<TUnencryptedRawMessageStream>();
    TGameserverNetworkPacketProcessor processor(
        std::make_shared<TGameserverNetworkPacketReader>(
            std::make_shared<marok::shared::TIODeviceReader>(QDataStream::LittleEndian, *pStream)),
        std::make_shared<TGameserverNetworkPacketWriter>(
            std::make_shared<marok::shared::TIODeviceWriter>(QDataStream::LittleEndian, *pStream)));
    TPayloadStageReceiver receiver;
    processor.setPacketReceiver(&receiver);
    for (auto _ : state) {
        receiver.startSession();
        // Bytes arrive as a socket delivers them, in reads of at most 64 KiB.
        for (int offset = 0; offset < data.stream.size() && !receiver.refused; offset += SOCKET_READ_BYTES) {
            pStream->appendData(QByteArray::fromRawData(data.stream.constData() + offset,
                                                        std::min(SOCKET_READ_BYTES, data.stream.size() - offset)));
            processor.onNewPacketDataAvailable();
            pStream->discardConsumedData();
        }
        if (receiver.refused || receiver.inflated != data.inflatedBytes)
            state.SkipWithError("the packet layer lost data");
        benchmark::DoNotOptimize(receiver.inflated);
    }
    setCounters(state, data, allocationsBefore);
}

// The least the road must do with the same bytes, through Crypto++ and zlib alone: each frame's
// size read from its header, its payload copied once out of the socket's bytes (into memory kept
// from packet to packet, with room for the marker behind it), its words swapped around the
// big-endian Crypto++ XTEA, the inner length read and checked, the piece inflated with its
// sync-flush marker in one pass, and the inflater's result checked.
void BM_BareCryptoppAndZlib(benchmark::State& state)
{
    const TCapture& data = capture(static_cast<EMix>(state.range(0)));
    QByteArray bigEndianKey = KEY;
    for (int i = 0; i < bigEndianKey.size(); i += 4)
        std::reverse(bigEndianKey.begin() + i, bigEndianKey.begin() + i + 4);
    std::vector<unsigned char> output(0xFFFF);
    std::vector<unsigned char> payload(0xFFFF + SyncFlushTrailer.size());
    const auto swapWords = [](unsigned char* pBytes, int length) {
        for (int i = 0; i < length; i += 4)
            qToUnaligned(qbswap(qFromUnaligned<quint32>(pBytes + i)), pBytes + i);
    };
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        CryptoPP::ECB_Mode<CryptoPP::XTEA>::Decryption xtea(
            reinterpret_cast<const CryptoPP::byte*>(bigEndianKey.constData()), bigEndianKey.size());
        z_stream inflater{};
        inflateInit2(&inflater, -15);
        qint64 inflated = 0;
        bool broken = false;
        const char* const pStream = data.stream.constData();
        for (int offset = 0; offset + 6 <= data.stream.size() && !broken;) {
            const int length = qFromLittleEndian<quint16>(pStream + offset) - 4;
            offset += 6;
            unsigned char* bytes = payload.data();
            std::memcpy(bytes, pStream + offset, static_cast<std::size_t>(length));
            offset += length;
            swapWords(bytes, length);
            xtea.ProcessData(bytes, bytes, static_cast<size_t>(length));
            swapWords(bytes, length);
            const int bodyLength = qFromLittleEndian<quint16>(bytes);
            if (bodyLength > length - 2) {
                broken = true;
                break;
            }
            std::memcpy(bytes + 2 + bodyLength, SyncFlushTrailer.constData(), SyncFlushTrailer.size());
            inflater.next_in = bytes + 2;
            inflater.avail_in = static_cast<uInt>(bodyLength + SyncFlushTrailer.size());
            inflater.next_out = output.data();
            inflater.avail_out = static_cast<uInt>(output.size());
            broken = inflate(&inflater, Z_SYNC_FLUSH) != Z_OK || inflater.avail_in != 0;
            inflated += static_cast<qint64>(output.size() - inflater.avail_out);
        }
        inflateEnd(&inflater);
        if (broken || inflated != data.inflatedBytes)
            state.SkipWithError("bare inflate lost data");
        benchmark::DoNotOptimize(inflated);
    }
    setCounters(state, data, allocationsBefore);
}

}  // namespace

BENCHMARK(BM_PacketLayer)->Arg(Small)->Arg(FullMap)->Arg(Mixed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareCryptoppAndZlib)->Arg(Small)->Arg(FullMap)->Arg(Mixed)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
