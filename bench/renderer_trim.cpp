// One trim of the sprite texture cache with 5,000, 20,000 and 50,000 counted textures that only
// the cache holds, each last used in its own frame: the time per iteration is one trim, which
// evicts a fifth of the texels (the textures themselves are destroyed outside the timing). Beside it, the floor of that work: the same (frame, texels) pairs
// collected from a hash map of that size and sorted.
#include "renderer/spritetexture.h"
#include "renderer/spritetexturecache.h"
#include "sprites/assetspritesheetidentifier.h"

#include <QSGTexture>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

using marok::renderer::TSpriteTexture;
using marok::renderer::TSpriteTextureCache;

// Reports a size and nothing else; never bound, so no graphics context is needed.
class TSizedTexture : public QSGTexture
{
public:
    explicit TSizedTexture(const QSize& size)
        : m_size(size)
    {
    }
    int textureId() const override { return 0; }
    QSize textureSize() const override { return m_size; }
    bool hasAlphaChannel() const override { return true; }
    bool hasMipmaps() const override { return false; }
    bool isAtlasTexture() const override { return true; }
    void bind() override { }

private:
    QSize m_size;
};

// Sides of 32 to 95 texels, varied so that the sums are not multiples of one size.
QSize sizeOf(int number)
{
    return QSize(32 + number % 64, 32 + (number * 7) % 64);
}

// Textures the cache lets go are parked here and destroyed outside the timed part: releasing a
// texture is the scene graph's cost, not the trim's.
class TTextureGraveyard
{
public:
    std::shared_ptr<TSpriteTexture> make(const QSize& size)
    {
        return std::shared_ptr<TSpriteTexture>(new TSpriteTexture(std::make_shared<TSizedTexture>(size), QPoint(), 1.0),
                                               [this](TSpriteTexture* pReleased) { m_released.push_back(pReleased); });
    }
    void reserve(std::size_t count) { m_released.reserve(count); }
    void clear()
    {
        for (TSpriteTexture* pReleased : m_released)
            delete pReleased;
        m_released.clear();
    }
    ~TTextureGraveyard() { clear(); }

private:
    std::vector<TSpriteTexture*> m_released;
};

// Tops the cache up to `entries` with new textures, each used last in a frame of its own.
void topUp(TSpriteTextureCache& cache, TTextureGraveyard& graveyard, std::size_t entries, int& number)
{
    while (cache.getStrongCount() < entries) {
        cache.startFrame();
        cache.insertStrong(marok::sprites::TAssetSpritesheetIdentifier(QString::number(number), 1.0f),
                           graveyard.make(sizeOf(number)));
        ++number;
    }
    cache.startFrame();
}

// The steady state of a busy map: each trim takes the oldest fifth, and new sprites take its place
// before the next one (outside the timing).
void BM_Trim(benchmark::State& state)
{
    const auto entries = std::size_t(state.range(0));
    TTextureGraveyard graveyard;
    graveyard.reserve(entries);
    TSpriteTextureCache cache;
    int number = 0;
    topUp(cache, graveyard, entries, number);
    for (auto _ : state) {
        cache.trim(TSpriteTextureCache::EVICTION_FRACTION);
        benchmark::DoNotOptimize(cache.getUsedPixels());
        state.PauseTiming();
        graveyard.clear();
        topUp(cache, graveyard, entries, number);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(entries));
}
BENCHMARK(BM_Trim)->Arg(5000)->Arg(20000)->Arg(50000)->Unit(benchmark::kMicrosecond);

struct TBareEntry
{
    quint32 lastUsedFrame;
    std::shared_ptr<TSpriteTexture> pTexture;
};

void BM_CollectAndSortBaseline(benchmark::State& state)
{
    const int entries = int(state.range(0));
    std::unordered_map<quint32, TBareEntry> map;
    for (int number = 0; number < entries; ++number) {
        map.emplace(quint32(number),
                    TBareEntry{quint32(number + 2),
                               std::make_shared<TSpriteTexture>(std::make_shared<TSizedTexture>(sizeOf(number)),
                                                                QPoint(), 1.0)});
    }
    std::vector<std::pair<quint32, quint64>> pairs;
    for (auto _ : state) {
        pairs.clear();
        pairs.reserve(map.size());
        for (const auto& [number, entry] : map)
            pairs.emplace_back(entry.lastUsedFrame, TSpriteTextureCache::pixelCount(*entry.pTexture));
        std::sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        benchmark::DoNotOptimize(pairs.data());
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(entries));
}
BENCHMARK(BM_CollectAndSortBaseline)->Arg(5000)->Arg(20000)->Arg(50000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
