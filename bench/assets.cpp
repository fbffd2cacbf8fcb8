// Asset start-up work over the synthetic asset kit: the content catalogue with its sheet
// registrations, the sprite layout of every frame group, and one spritesheet from its
// container file to a QImage. The kit's directory is MAROK_BENCH_ASSETKIT_DIR when set, else
// the large kit when it was built, else the small one.
#include "assetkitdirectory.h"

#include "appearances/appearances.pb.h"
#include "appearances/spriteinfoconversion.h"
#include "assets/catalogdocument.h"
#include "assets/contentcatalog.h"
#include "shared/compression/containerunpacker.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Expects a full path, which assetPath builds. Failing here stops the whole program instead of
// leaving a benchmark with empty data.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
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

// With the small kit chosen, "catalog-content.json" becomes
// "tests/assetkit/small/assets/catalog-content.json" below the build directory.
QString assetPath(const QString& name)
{
    return QDir(benchmarkAssetKitDirectory()).filePath(QStringLiteral("assets/") + name);
}

// The file is read before the loop, so the time covers parsing the document and registering its
// sheets in a new catalogue, not the disk.
void BM_ReadContentCatalog(benchmark::State& state)
{
    const QByteArray bytes = readFile(assetPath(QStringLiteral("catalog-content.json")));
    std::size_t sheets = 0;
    for (auto _ : state) {
        marok::assets::TContentCatalog catalog;
        marok::assets::readCatalogData(catalog, bytes);
        sheets = catalog.getSpritesheetsMetadataManager()->getSpritesheetIds().size();
        benchmark::DoNotOptimize(sheets);
    }
    state.counters["sheets"] = static_cast<double>(sheets);
}

void BM_MakeSpriteInfoOfEveryFrameGroup(benchmark::State& state)
{
    marok::assets::TContentCatalog catalog;
    marok::assets::readCatalogData(catalog, readFile(assetPath(QStringLiteral("catalog-content.json"))));
    const QByteArray bytes = unpacked(readFile(assetPath(QStringLiteral("appearances.dat.lzma"))));
    marok::protobuf::appearances::Appearances appearances;
    appearances.ParseFromArray(bytes.constData(), bytes.size());
    // A reference into the manager the catalogue hands out; the catalogue is declared in this
    // function and so lives through the loop.
    auto& metadata = *catalog.getSpritesheetsMetadataManager();
    std::int64_t groups = 0;
    for (auto _ : state) {
        // Goes through pointers to the four lists, so that no list is copied inside the timed
        // loop.
        for (const auto* list :
             {&appearances.object(), &appearances.outfit(), &appearances.effect(), &appearances.missile()}) {
            for (const auto& type : *list) {
                for (const auto& group : type.frame_group()) {
                    benchmark::DoNotOptimize(marok::appearances::makeSpriteInfo(group.sprite_info(), metadata));
                    // Counts over all iterations, which is why the total is passed on below
                    // without multiplying: 500 groups in 4 iterations are 2000 items.
                    ++groups;
                }
            }
        }
    }
    state.SetItemsProcessed(groups);
}

void BM_DecodeSpritesheet(benchmark::State& state)
{
    marok::assets::TContentCatalog catalog;
    marok::assets::readCatalogData(catalog, readFile(assetPath(QStringLiteral("catalog-content.json"))));
    // A sheet's id serves as its file name in the assets directory. The first sheet is taken, so
    // the catalogue must list at least one.
    const QByteArray packed = readFile(
        assetPath(catalog.getSpritesheetsMetadataManager()->getSpritesheetIds().front()));
    for (auto _ : state) {
        // Unpacking the container and decoding the image are timed together. Data that cannot be
        // decoded gives a null image of width 0, which the check below catches.
        const QImage image = QImage::fromData(unpacked(packed));
        if (image.width() != 384)
            state.SkipWithError("the sheet did not decode");
        benchmark::DoNotOptimize(image.constBits());
    }
    // The rate is in decoded pixels at four bytes each, 384 * 384 * 4 = 589,824 bytes per
    // iteration, not in bytes of the packed file.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 384 * 384 * 4);
}

BENCHMARK(BM_ReadContentCatalog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MakeSpriteInfoOfEveryFrameGroup)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeSpritesheet)->Unit(benchmark::kMillisecond);

}  // namespace

MAROK_BENCHMARK_MAIN_WITH_ASSET_KIT()
