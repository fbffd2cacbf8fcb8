// Spritesheet decoding and the whole asset load over the synthetic asset kit. The kit's
// directory is MAROK_BENCH_ASSETKIT_DIR when set, else the large kit when it was built, else
// the small one.
#include "assetkitdirectory.h"

#include "appearances/appearances.pb.h"
#include "appearances/spriteinfoconversion.h"
#include "assets/assetloadingroad.h"
#include "assets/assetmanager.h"
#include "assets/catalogdocument.h"
#include "assets/contentcatalog.h"
#include "shared/compression/containerunpacker.h"
#include "shared/files/filesystemhelper.h"
#include "shared/files/readonlymemoryblob.h"
#include "sprites/spritesheetdecompressor.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <lzma.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

QString assetPath(const QString& name)
{
    return QDir(benchmarkAssetKitDirectory()).filePath(QStringLiteral("assets/") + name);
}

// The catalogue's first sheet packed with liblzma (method 5 or 10), and its sprite range.
struct TKitSheet
{
    // Both the sheet's id in the catalogue and its file name under assets.
    QString m_file;
    marok::sprites::TSpritesheetMetadata m_metadata;
    // Held here so the metadata read from the catalogue stays available to the benchmarks that use
    // this sheet.
    std::shared_ptr<marok::assets::TContentCatalog> m_pCatalog;
};

// The search runs on the first call and its result is kept, so the benchmarks that ask for the
// sheet all measure the same file.
const TKitSheet& lzmaSheet()
{
    static const TKitSheet sheet = [] {
        TKitSheet result;
        result.m_pCatalog = std::make_shared<marok::assets::TContentCatalog>();
        QFile catalog(assetPath(QStringLiteral("catalog-content.json")));
        if (!catalog.open(QIODevice::ReadOnly))
            fail("cannot read the content catalogue");
        marok::assets::readCatalogData(*result.m_pCatalog, catalog.readAll());
        auto& metadata = *result.m_pCatalog->getSpritesheetsMetadataManager();
        // Stops at the first match in the order of the id list. A sheet that cannot be opened is
        // passed over, so an incomplete kit still serves if one suitable sheet is there.
        for (const QString& id : metadata.getSpritesheetIds()) {
            QFile file(assetPath(id));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            shared::TContainerHeader header;
            // The header's method is looked at only once the parse has reported a packed
            // container. Other packing methods are passed over because the bare benchmark feeds
            // the payload to liblzma.
            if (shared::parseContainerHeader(file.readAll(), header) == shared::EContainerHeaderResult::PACKED
                && (header.method == shared::CONTAINER_METHOD_LZMA20
                    || header.method == shared::CONTAINER_METHOD_LZMA25)) {
                result.m_file = id;
                break;
            }
        }
        if (result.m_file.isEmpty())
            fail("the kit has no sheet packed with LZMA");
        // Finds the sheet's sprite range by asking for ids from 0 upwards until one belongs to the
        // sheet. For a sheet covering 120 to 155 it stops at 120. It relies on the sheet covering
        // at least one sprite, as the loop has no other end.
        for (quint32 sprite = 0;; ++sprite) {
            const auto candidate = metadata.getSpritesheetMetadataForSprite(sprite);
            if (candidate.m_spritesheetID == result.m_file) {
                result.m_metadata = candidate;
                break;
            }
        }
        return result;
    }();
    return sheet;
}

// The pipeline's decode: the blob unpacks its container, the image is read and converted,
// then every sprite of the sheet is located (sheet metadata and rectangle).
void BM_DecodeKitSheetAndLocateItsSprites(benchmark::State& state)
{
    const TKitSheet& sheet = lzmaSheet();
    const auto pBlob = shared::TFileSystemHelper().loadFile(assetPath(sheet.m_file));
    marok::protobuf::appearances::SpriteInfo sprites;
    // Both ends belong to the range, so ids 120 to 155 make 36 sprites.
    for (quint32 id = sheet.m_metadata.m_firstSpriteID; id <= sheet.m_metadata.m_lastSpriteID; ++id)
        sprites.add_sprite_id(id);
    auto& metadata = *sheet.m_pCatalog->getSpritesheetsMetadataManager();
    for (auto _ : state) {
        const auto pImage = marok::sprites::decodeCompressedSpritesheet(*pBlob);
        if (pImage->isNull())
            state.SkipWithError("the sheet did not decode");
        const auto located = marok::appearances::makeSpritesFromSpritesheetInfos(sprites, metadata);
        // Marks both results as used, so neither the decoding nor the locating can be optimised
        // away.
        benchmark::DoNotOptimize(pImage->constBits());
        benchmark::DoNotOptimize(located.data());
    }
    state.counters["sprites"] = sprites.sprite_id_size();
}

// liblzma alone on the same container payload.
void BM_BareLzmaDecodeOfTheSheetPayload(benchmark::State& state)
{
    QFile file(assetPath(lzmaSheet().m_file));
    if (!file.open(QIODevice::ReadOnly))
        fail("cannot read the sheet");
    const QByteArray packed = file.readAll();
    shared::TContainerHeader header;
    // The result needs no second look, since lzmaSheet chose this file because the same parse
    // found it packed.
    shared::parseContainerHeader(packed, header);
    const auto* payload = reinterpret_cast<const uint8_t*>(packed.constData() + header.payloadOffset);
    // Allocated once and overwritten by each iteration, so allocating the output is not part of
    // the time. The decoder fills it, which makes clearing it needless.
    QByteArray output(static_cast<int>(header.unpackedSize), Qt::Uninitialized);
    for (auto _ : state) {
        // A filter list for liblzma has to end with LZMA_VLI_UNKNOWN. The raw decoder reads no
        // header of its own, so its settings come from the five property bytes at the start of the
        // payload.
        lzma_filter filters[2] = {{LZMA_FILTER_LZMA1, nullptr}, {LZMA_VLI_UNKNOWN, nullptr}};
        if (lzma_properties_decode(&filters[0], nullptr, payload, 5) != LZMA_OK)
            fail("bad LZMA properties");
        lzma_stream stream = LZMA_STREAM_INIT;
        if (lzma_raw_decoder(&stream, filters) != LZMA_OK)
            fail("no LZMA decoder");
        // lzma_properties_decode allocated the options with malloc, as no allocator was passed.
        // They are needed only to set up the decoder, so they can go before decoding starts.
        std::free(filters[0].options);
        // Steps over the LZMA header, and the input size below shrinks by the same amount.
        // Changing one without the other would misplace the end of the input.
        stream.next_in = payload + shared::CONTAINER_LZMA_HEADER_SIZE;
        stream.avail_in = header.packedSize - shared::CONTAINER_LZMA_HEADER_SIZE;
        stream.next_out = reinterpret_cast<uint8_t*>(output.data());
        stream.avail_out = header.unpackedSize;
        // The unpacked size is known, so a full output buffer ends the loop without waiting for an
        // end marker. Any result other than LZMA_OK ends it too.
        while (stream.avail_out > 0 && lzma_code(&stream, LZMA_FINISH) == LZMA_OK) { }
        // Frees the decoder's memory. The next iteration sets up a fresh stream, so that cost is
        // in every measurement.
        lzma_end(&stream);
        benchmark::DoNotOptimize(output.data());
    }
    // Counts unpacked bytes, so the rate is that of the output.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * header.unpackedSize);
}

// QImage::fromData alone on the unpacked bytes.
void BM_BareImageFromDataOfTheUnpackedSheet(benchmark::State& state)
{
    // Unpacked once before the loop, which leaves only the reading of the image format to be
    // timed.
    const QByteArray bytes = shared::TFileSystemHelper().loadFile(assetPath(lzmaSheet().m_file))->getData();
    for (auto _ : state) {
        const QImage image = QImage::fromData(bytes);
        if (image.isNull())
            state.SkipWithError("the sheet did not decode");
        benchmark::DoNotOptimize(image.constBits());
    }
}

// The client's whole asset load, through the worker threads, until assetsComplete.
void BM_LoadTheKitUntilComplete(benchmark::State& state)
{
    for (auto _ : state) {
        marok::assets::TAssetLoadingRoad road(benchmarkAssetKitDirectory());
        // The loop quits on completion, on an error and on the time limit alike, and this flag
        // tells the first from the other two.
        bool ended = false;
        QEventLoop loop;
        // With the loop as context, the lambdas run in its thread even when the signal comes from
        // another, and the connection ends with the loop.
        QObject::connect(road.m_pManager.get(), &marok::assets::TAssetManager::assetsComplete, &loop, [&] {
            ended = true;
            loop.quit();
        });
        QObject::connect(road.m_pManager.get(), &marok::assets::TAssetManager::error, &loop, [&] { loop.quit(); });
        // Limits a load to two minutes. The timer is bound to this loop, so one left over from a
        // finished iteration cannot stop the loop of the next.
        QTimer::singleShot(120000, &loop, &QEventLoop::quit);
        // Started after the connections are made, so no signal of the load is missed.
        road.m_pManager->start();
        loop.exec();
        if (!ended) {
            state.SkipWithError("the load did not complete");
            break;
        }
        // Overwritten by each iteration, so it shows the number of assets in the last load.
        state.counters["assets"] = road.m_pManager->getLoadedAssetCount();
    }
}

BENCHMARK(BM_DecodeKitSheetAndLocateItsSprites)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareLzmaDecodeOfTheSheetPayload)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareImageFromDataOfTheUnpackedSheet)->Unit(benchmark::kMillisecond);
// Wall time for this one, because worker threads do the loading while the main thread waits in its
// event loop.
BENCHMARK(BM_LoadTheKitUntilComplete)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

MAROK_BENCHMARK_MAIN_WITH_ASSET_KIT_AND_QT_APPLICATION()
