// Cost of the XTEA helper and the stream-mode inflater, each run beside the bare library
// doing the same work, so that the wrappers' own overhead (copies, word conversions, the
// re-fed sync-flush marker) shows in one run.
#include "shared/compression/zlibinflatewrapper.h"
#include "shared/crypto/xteahelper.h"

#include <benchmark/benchmark.h>
#include <cryptopp/modes.h>
#include <cryptopp/tea.h>
#include <zlib.h>

#include <random>
#include <stdexcept>
#include <vector>

namespace {

// 32 hex digits make the 16 bytes of an XTEA key. Helper and bare cipher use the same one.
const QByteArray KEY = QByteArray::fromHex("00112233445566778899aabbccddeeff");

QByteArray patternBytes(int length)
{
    QByteArray bytes(length, '\0');
    // Only the low byte is kept: 7, 38, 69 and so on, repeating after 256 bytes.
    for (int i = 0; i < length; ++i)
        bytes[i] = static_cast<char>(i * 31 + 7);
    return bytes;
}

void setBytesProcessed(benchmark::State& state, int64_t bytesPerIteration)
{
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytesPerIteration);
}

void BM_XteaHelperEncrypt(benchmark::State& state)
{
    shared::TXteaHelper helper(QDataStream::LittleEndian);
    helper.setKey(KEY);
    // range(0) is the size given to Arg at the registrations below. The input is built once,
    // outside the timing.
    const QByteArray plain = patternBytes(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(helper.encrypt(plain));
    // Counts the length before padding: 100 for the small size, where the bare cipher counts 104.
    // For that size, compare the times rather than the rates.
    setBytesProcessed(state, plain.size());
}

void BM_XteaHelperDecrypt(benchmark::State& state)
{
    shared::TXteaHelper helper(QDataStream::LittleEndian);
    helper.setKey(KEY);
    // Made by the same helper and key, so the loop decrypts valid whole blocks.
    const QByteArray cipher = helper.encrypt(patternBytes(static_cast<int>(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(helper.decrypt(cipher));
    setBytesProcessed(state, cipher.size());
}

template <typename Mode>
void runBareXtea(benchmark::State& state)
{
    Mode cipher;
    cipher.SetKey(reinterpret_cast<const CryptoPP::byte*>(KEY.constData()), KEY.size());
    // The helper pads to whole blocks, so the bare cipher gets the padded length too.
    const int length = (static_cast<int>(state.range(0)) + 7) / 8 * 8;
    // ECB needs whole blocks, and a size of 100 becomes 104, or 13 blocks. The buffer is processed
    // in place, so each iteration works on the previous result, which doesn't matter as the cost
    // doesn't depend on the content.
    std::vector<CryptoPP::byte> buffer(length, 0x5A);
    for (auto _ : state) {
        cipher.ProcessData(buffer.data(), buffer.data(), buffer.size());
        benchmark::DoNotOptimize(buffer.data());
    }
    setBytesProcessed(state, length);
}

void BM_BareCryptoppXteaEncrypt(benchmark::State& state)
{
    runBareXtea<CryptoPP::ECB_Mode<CryptoPP::XTEA>::Encryption>(state);
}

void BM_BareCryptoppXteaDecrypt(benchmark::State& state)
{
    runBareXtea<CryptoPP::ECB_Mode<CryptoPP::XTEA>::Decryption>(state);
}

// Payloads shaped like game-server packets: mostly short messages (opcode, little-endian ids
// and positions, creature names, chat text) and now and then a large map description with
// repetitive tile data.
std::vector<std::string> realisticPackets(int count)
{
    // A fixed seed, so every run compresses the same packets. Adding or reordering a random() call
    // changes all data after it.
    std::mt19937 random(42);
    const char* const names[] = {"Rat", "Cave Rat", "Troll", "Dragon Lord", "Sir Knight", "Mage"};
    const char* const texts[] = {"Hello there!", "trade please", "Beware of the dragon.", "hi", "ok"};
    // Writes the lowest byte first: 32000 is 0x7D00 and becomes 00 7D.
    auto appendLittleEndian = [](std::string& out, uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out += static_cast<char>((value >> (8 * i)) & 0xFF);
    };

    std::vector<std::string> packets;
    for (int p = 0; p < count; ++p) {
        std::string packet;
        // One packet in 25, so 20 of the 500 used here. Such a packet has a single message before
        // its tiles, the others one to six.
        const bool mapDescription = p % 25 == 0;
        const int messages = mapDescription ? 1 : 1 + static_cast<int>(random() % 6);
        for (int m = 0; m < messages; ++m) {
            packet += static_cast<char>(random() % 256);
            appendLittleEndian(packet, 0x10000000 + random() % 500, 4);
            appendLittleEndian(packet, 32000 + random() % 200, 2);
            appendLittleEndian(packet, 31000 + random() % 200, 2);
            packet += static_cast<char>(7);
            const std::string name = names[random() % 6];
            // Strings carry their length in two bytes in front, the chat text below as well.
            appendLittleEndian(packet, static_cast<uint32_t>(name.size()), 2);
            packet += name;
            if (random() % 3 == 0) {
                const std::string text = texts[random() % 5];
                appendLittleEndian(packet, static_cast<uint32_t>(text.size()), 2);
                packet += text;
            }
        }
        if (mapDescription) {
            // 756 tiles of three or five bytes each, so the tile part is between 2268 and 3780
            // bytes. The few distinct values make it compress well.
            for (int tile = 0; tile < 18 * 14 * 3; ++tile) {
                appendLittleEndian(packet, 100 + random() % 12, 2);
                if (random() % 4 == 0)
                    appendLittleEndian(packet, 3000 + random() % 40, 2);
                packet += static_cast<char>(0xFF);
            }
        }
        packets.push_back(packet);
    }
    return packets;
}

// The pieces belong to one stream and refer back to earlier ones, so they have to be inflated in
// order and from the first.
struct TCompressedStream
{
    std::vector<std::string> pieces;
    int64_t plainBytes = 0;
};

// One raw deflate stream, sync-flushed after every packet, with each trailing marker stripped.
TCompressedStream compressAsStream(const std::vector<std::string>& packets)
{
    TCompressedStream result;
    z_stream stream{};
    // Negative window bits select raw deflate, without zlib header or checksum, with a 32 KiB
    // window. The inflating side must use the same setting.
    if (deflateInit2(&stream, 6, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2 failed");
    // deflate is called once per packet, so the buffer must hold all of its output. One MiB is far
    // more than these packets need.
    std::vector<unsigned char> buffer(1 << 20);
    for (const std::string& packet : packets) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packet.data()));
        stream.avail_in = static_cast<uInt>(packet.size());
        stream.next_out = buffer.data();
        stream.avail_out = static_cast<uInt>(buffer.size());
        deflate(&stream, Z_SYNC_FLUSH);
        const std::size_t produced = buffer.size() - stream.avail_out;
        // A sync flush ends on a byte boundary with an empty stored block whose last four bytes
        // are 00 00 FF FF. They are cut off here, so 40 bytes produced are kept as 36, and the
        // reader has to supply them again.
        result.pieces.emplace_back(reinterpret_cast<const char*>(buffer.data()), produced - 4);
        result.plainBytes += static_cast<int64_t>(packet.size());
    }
    deflateEnd(&stream);
    return result;
}

const TCompressedStream& sampleStream()
{
    static const TCompressedStream stream = compressAsStream(realisticPackets(500));
    return stream;
}

void BM_InflateWrapperStream(benchmark::State& state)
{
    const TCompressedStream& sample = sampleStream();
    QByteArray output;
    for (auto _ : state) {
        // A new inflater in each iteration, because the pieces start at the beginning of a stream
        // and the history of the previous round would not fit.
        shared::TZlibInflateWrapper inflater;
        inflater.init(false);
        for (const std::string& piece : sample.pieces) {
            if (inflater.inflate(piece.data(), static_cast<unsigned>(piece.size()), output) != Z_OK) {
                state.SkipWithError(inflater.lastError().c_str());
                return;
            }
            benchmark::DoNotOptimize(output.data());
        }
    }
    // Counts the bytes before compression, as the bare loop does.
    setBytesProcessed(state, sample.plainBytes);
}

void BM_BareZlibInflateStream(benchmark::State& state)
{
    static const unsigned char marker[] = {0x00, 0x00, 0xFF, 0xFF};
    const TCompressedStream& sample = sampleStream();
    // Room for one packet at a time; the largest here is a map description of about 4 KB.
    std::vector<unsigned char> output(0xFFFF);
    for (auto _ : state) {
        z_stream stream{};
        inflateInit2(&stream, -15);
        for (const std::string& piece : sample.pieces) {
            // The output is overwritten for every piece. That is fine because zlib keeps the
            // history it needs in its own window.
            stream.next_out = output.data();
            stream.avail_out = static_cast<uInt>(output.size());
            stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(piece.data()));
            stream.avail_in = static_cast<uInt>(piece.size());
            inflate(&stream, Z_SYNC_FLUSH);
            // Completes the flush block that was cut short. Without it the decoder would read the
            // first bytes of the next piece as the rest of this block. Output continues where the
            // first call stopped.
            stream.next_in = const_cast<Bytef*>(marker);
            stream.avail_in = sizeof(marker);
            inflate(&stream, Z_SYNC_FLUSH);
            benchmark::DoNotOptimize(output.data());
        }
        // Frees the state set up in this iteration; both are timed, like the construction of the
        // wrapper.
        inflateEnd(&stream);
    }
    setBytesProcessed(state, sample.plainBytes);
}

}  // namespace

// Each wrapper beside its bare library, per size.
BENCHMARK(BM_XteaHelperEncrypt)->Arg(100);
BENCHMARK(BM_BareCryptoppXteaEncrypt)->Arg(100);
// 65536 is a multiple of 8 already, so rounding leaves it unchanged for the bare cipher. The small
// size shows the fixed cost per call, this one the cost per byte.
BENCHMARK(BM_XteaHelperEncrypt)->Arg(64 * 1024);
BENCHMARK(BM_BareCryptoppXteaEncrypt)->Arg(64 * 1024);
BENCHMARK(BM_XteaHelperDecrypt)->Arg(100);
BENCHMARK(BM_BareCryptoppXteaDecrypt)->Arg(100);
BENCHMARK(BM_XteaHelperDecrypt)->Arg(64 * 1024);
BENCHMARK(BM_BareCryptoppXteaDecrypt)->Arg(64 * 1024);
BENCHMARK(BM_InflateWrapperStream);
BENCHMARK(BM_BareZlibInflateStream);

BENCHMARK_MAIN();
