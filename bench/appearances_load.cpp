// What loading the appearances costs beyond parsing them: loadAppearances and
// postprocessAppearances against a bare Appearances::ParseFromArray of the same bytes; and
// readStaticContentInformation against a bare StaticData parse. The kit's directory is
// MAROK_BENCH_ASSETKIT_DIR when set, else the large kit when it was built, else the small one.
#include "assetkitdirectory.h"

#include "appearances/appearances.pb.h"
#include "appearances/appearancesmanager.h"
#include "assets/catalogdocument.h"
#include "assets/contentcatalog.h"
#include "assets/staticdata.h"
#include "shared/compression/containerunpacker.h"
#include "staticdata/staticdata.pb.h"

#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {

// Takes a name within the kit's "assets" directory. A missing file ends the program, so no
// benchmark goes on to time empty input.
QByteArray readFile(const QString& name)
{
    QFile file(QDir(benchmarkAssetKitDirectory()).filePath(QStringLiteral("assets/") + name));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(file.fileName()));
        std::abort();
    }
    return file.readAll();
}

QByteArray unpacked(const QByteArray& packed)
{
    QByteArray data;
    if (!shared::unpackContainer(data, packed)) {
        std::fprintf(stderr, "cannot unpack a kit container\n");
        std::abort();
    }
    return data;
}

// The catalogue is gone when this returns; the shared pointer keeps its metadata manager alive for
// the caller.
std::shared_ptr<marok::sprites::TSpritesheetsMetadataManager> kitMetadata()
{
    marok::assets::TContentCatalog catalog;
    marok::assets::readCatalogData(catalog, readFile(QStringLiteral("catalog-content.json")));
    return catalog.getSpritesheetsMetadataManager();
}

// Read and unpacked at the first call and kept until the program ends. The library may call a
// benchmark function several times to settle its iteration count, and those calls reuse the bytes.
// Callers fetch them before their timed loop, so neither the disk nor the unpacking is measured.
const QByteArray& appearanceBytes()
{
    static const QByteArray bytes = unpacked(readFile(QStringLiteral("appearances.dat.lzma")));
    return bytes;
}

const QByteArray& staticDataBytes()
{
    static const QByteArray bytes = unpacked(readFile(QStringLiteral("staticdata.dat.lzma")));
    return bytes;
}

// The bare side of the comparison. The message is made anew in each iteration, so its construction
// and destruction are timed as well, just as the manager's are in the benchmark below.
void BM_ParseAppearances(benchmark::State& state)
{
    const QByteArray& bytes = appearanceBytes();
    int objects = 0;
    for (auto _ : state) {
        marok::protobuf::appearances::Appearances message;
        if (!message.ParseFromArray(bytes.constData(), bytes.size()))
            state.SkipWithError("the asset does not parse");
        objects = message.object_size();
        benchmark::DoNotOptimize(objects);
    }
    state.counters["objects"] = objects;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * bytes.size());
}

void BM_LoadAndPostprocessAppearances(benchmark::State& state)
{
    const QByteArray& bytes = appearanceBytes();
    // Read ahead of the loop, so that parsing the catalogue is not charged to the loading. All
    // iterations share this one metadata manager.
    const auto pMetadata = kitMetadata();
    std::size_t market = 0;
    for (auto _ : state) {
        // A fresh manager for each iteration, so that no load finds the types of the one before.
        marok::appearances::TAppearancesManager manager;
        try {
            manager.loadAppearances(bytes, pMetadata);
            // Runs on what loadAppearances has just filled in, hence the order, and with the same
            // metadata.
            manager.postprocessAppearances(*pMetadata);
        } catch (const std::exception& error) {
            // Marking the error does not leave the loop by itself; the break does. If the very
            // first load throws, the counter below reports 0.
            state.SkipWithError(error.what());
            break;
        }
        market = manager.getMarketAppearanceTypes().size();
        benchmark::DoNotOptimize(market);
    }
    state.counters["market"] = static_cast<double>(market);
    // Counts the unpacked bytes, the same amount per iteration as the bare parse, so the
    // difference between the two rates is the cost beyond parsing.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * bytes.size());
}

// The bare side for the static data: it parses the same bytes as the benchmark below but converts
// nothing.
void BM_ParseStaticData(benchmark::State& state)
{
    const QByteArray& bytes = staticDataBytes();
    for (auto _ : state) {
        marok::protobuf::staticdata::StaticData message;
        if (!message.ParseFromArray(bytes.constData(), bytes.size()))
            state.SkipWithError("the asset does not parse");
        benchmark::DoNotOptimize(message.monsters_size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * bytes.size());
}

void BM_ReadStaticContentInformation(benchmark::State& state)
{
    const QByteArray& bytes = staticDataBytes();
    for (auto _ : state) {
        try {
            // The result lives for one iteration, so freeing it is part of the measured time.
            const marok::cyclopedia::TStaticContentInformation information =
                marok::assets::readStaticContentInformation(bytes);
            // Handing out the pointer to the monsters' storage makes the result count as used, so
            // the compiler cannot drop the work.
            benchmark::DoNotOptimize(information.m_monsters.data());
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * bytes.size());
}

// Both benchmarks of a pair report in the same unit, so that their lines can be read against each
// other.
BENCHMARK(BM_ParseAppearances)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAndPostprocessAppearances)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseStaticData)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadStaticContentInformation)->Unit(benchmark::kMicrosecond);

}  // namespace

// The directory is chosen when the program runs, so figures from two runs compare only if both
// printed the same kit.
MAROK_BENCHMARK_MAIN_WITH_ASSET_KIT()
