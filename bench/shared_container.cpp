// Throughput of shared::unpackContainer on a 384 x 384 RGBA spritesheet-sized LZMA container
// (method 5), beside a bare liblzma decode (lzma_alone_decoder) of the same payload in the same
// run. Both report bytes per second of unpacked data.
#include "shared/compression/containerunpacker.h"

#include <benchmark/benchmark.h>
#include <lzma.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Four bytes per pixel, 589824 bytes in all. Both benchmarks use it as the expected unpacked size.
constexpr int SHEET_SIZE = 384 * 384 * 4;

// Transparent cells, flat colours and some noise: roughly what a spritesheet compresses like.
QByteArray spritesheetLike()
{
    // Starts as zeros, so the cells skipped below stay fully transparent without being written.
    QByteArray data(SHEET_SIZE, '\0');
    // A fixed seed gives the same sheet in every run. It must not be zero, because the shifts and
    // xors below would then yield zero forever.
    quint32 state = 2463534242u;
    for (int i = 0; i + 3 < SHEET_SIZE; i += 4) {
        const int pixel = i / 4;
        const int x = pixel % 384;
        const int y = pixel / 384;
        // Cells are 32 pixels wide and high, and every third diagonal stays empty, 48 of the 144
        // cells. Pixel (40, 70) is in cell (1, 2), sum 3, and is skipped; pixel (40, 0) has sum 1
        // and is painted.
        if ((x / 32 + y / 32) % 3 == 0)
            continue;
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // The cell column gives a flat base of at most 11 * 20 = 220 and the noise adds up to 3,
        // so the value fits a byte. Green has up to 15 of noise and ends at 235.
        data[i] = static_cast<char>((x / 32) * 20 + (state & 3));
        data[i + 1] = static_cast<char>((y / 32) * 20 + ((state >> 4) & 0x0F));
        data[i + 2] = static_cast<char>(0x80);
        data[i + 3] = static_cast<char>(0xFF);
    }
    return data;
}

// The classic .lzma format (13-byte header, stream with end marker), as the asset files use.
QByteArray lzmaAlone(const QByteArray& data)
{
    lzma_options_lzma options;
    lzma_lzma_preset(&options, 6);
    // Set after the preset, which would overwrite it. One MiB is more than the whole sheet, so
    // matches can reach back to its start.
    options.dict_size = 1u << 20;
    lzma_stream stream = LZMA_STREAM_INIT;
    if (lzma_alone_encoder(&stream, &options) != LZMA_OK) {
        std::fprintf(stderr, "lzma_alone_encoder failed\n");
        std::abort();
    }
    // Everything is encoded in one call, so the output must fit at once. Half as much again plus
    // 1024 bytes leaves room for data that doesn't compress.
    QByteArray coded(data.size() + data.size() / 2 + 1024, Qt::Uninitialized);
    stream.next_in = reinterpret_cast<const uint8_t*>(data.constData());
    stream.avail_in = static_cast<size_t>(data.size());
    stream.next_out = reinterpret_cast<uint8_t*>(coded.data());
    stream.avail_out = static_cast<size_t>(coded.size());
    // Anything but the end of the stream means an error or a full buffer, and a truncated payload
    // would make both benchmarks meaningless.
    if (lzma_code(&stream, LZMA_FINISH) != LZMA_STREAM_END) {
        std::fprintf(stderr, "lzma_code failed\n");
        std::abort();
    }
    coded.truncate(static_cast<int>(stream.total_out));
    lzma_end(&stream);
    return coded;
}

struct TFixture
{
    // Each member is built from the one before it, so the declaration order matters.
    QByteArray original = spritesheetLike();
    QByteArray payload = lzmaAlone(original);
    QByteArray container = shared::packContainer(shared::CONTAINER_METHOD_LZMA20, SHEET_SIZE, payload);
};

const TFixture& fixture()
{
    static const TFixture instance;
    return instance;
}

void BM_UnpackContainer(benchmark::State& state)
{
    const TFixture& f = fixture();
    QByteArray output;
    // Checked once before timing, so that the loop needn't compare the result each time.
    if (!shared::unpackContainer(output, f.container) || output != f.original) {
        state.SkipWithError("the container did not unpack to the original");
        return;
    }
    for (auto _ : state) {
        shared::unpackContainer(output, f.container);
        benchmark::DoNotOptimize(output.constData());
    }
    // Counts unpacked bytes, as the bare decode does, so the two rates compare directly.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * SHEET_SIZE);
    state.counters["packed_bytes"] = static_cast<double>(f.container.size());
}
BENCHMARK(BM_UnpackContainer)->Unit(benchmark::kMillisecond);

void BM_BareLiblzmaDecode(benchmark::State& state)
{
    const TFixture& f = fixture();
    std::vector<uint8_t> output(SHEET_SIZE);
    for (auto _ : state) {
        lzma_stream stream = LZMA_STREAM_INIT;
        // UINT64_MAX means no memory limit. A decoder handles one stream, so each iteration sets
        // up a new one and its cost is timed.
        if (lzma_alone_decoder(&stream, UINT64_MAX) != LZMA_OK) {
            state.SkipWithError("lzma_alone_decoder failed");
            return;
        }
        stream.next_in = reinterpret_cast<const uint8_t*>(f.payload.constData());
        stream.avail_in = static_cast<size_t>(f.payload.size());
        stream.next_out = output.data();
        stream.avail_out = output.size();
        const lzma_ret result = lzma_code(&stream, LZMA_FINISH);
        // The output has exactly the expected size, so the decoder may fill it and return LZMA_OK
        // before it has taken in the end marker. The byte count decides whether the decode was
        // complete.
        if ((result != LZMA_STREAM_END && result != LZMA_OK) || stream.total_out != SHEET_SIZE) {
            state.SkipWithError("bare liblzma decode failed");
            lzma_end(&stream);
            return;
        }
        lzma_end(&stream);
        benchmark::DoNotOptimize(output.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * SHEET_SIZE);
    state.counters["packed_bytes"] = static_cast<double>(f.payload.size());
}
BENCHMARK(BM_BareLiblzmaDecode)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
