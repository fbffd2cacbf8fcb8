// A busy frame's texture lookups: about 5,000 mixed sprite identifiers found in a hash map keyed
// by identifier, beside a std::unordered_map keyed by a plain struct of the same fields. And the
// colouring of a 64 x 64 outfit sprite through its mask, beside a bare scanLine loop that
// computes the same pixels.
#include "sprites/appearanceinstancespriteinfos.h"
#include "sprites/effectwrapperspritesheetidentifier.h"
#include "sprites/minimaptilespritesheetidentifier.h"
#include "sprites/resourcespriteidentifier.h"
#include "sprites/sprite.h"
#include "sprites/spriteidentifierhash.h"
#include "sprites/spriteresolver.h"
#include "sprites/spritesheetcache.h"
#include "sprites/spritesheetdecompressorsynchronous.h"
#include "sprites/spritesheetmanager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <unordered_map>
#include <vector>

namespace {

using namespace marok::sprites;
using marok::appearances::TMaskedAppearanceInstanceSpriteInfo;
using marok::appearances::TOutfitColours;
using marok::appearances::TSpritesheetAppearanceInstanceSpriteInfo;

// Number of keys in each map and of lookups in each iteration, the same for both kinds of key.
constexpr int IDENTIFIER_COUNT = 5000;

// The rectangle starts at the sheet's origin for every sprite, so on one sheet the id and the side
// are what tell two sprites apart.
std::shared_ptr<TSpriteFromSpritesheetInfo> spriteOn(const QString& sheet, quint32 id, int side)
{
    auto pSprite = std::make_shared<TSpriteFromSpritesheetInfo>();
    pSprite->m_spriteID = id;
    pSprite->m_spritesheetID = sheet;
    pSprite->m_rect = QRect(0, 0, side, side);
    pSprite->m_width = side;
    pSprite->m_height = side;
    return pSprite;
}

// Shared by the identifiers, the plain keys and both colouring paths, which must use the same
// colours for their pixels to agree.
const TOutfitColours OUTFIT{QColor(200, 100, 50), QColor(20, 220, 120), QColor(90, 90, 250), QColor(250, 250, 10)};

// Mostly plain sprites, as on the map, with outfits, icons, minimap tiles and wrappers mixed in.
std::unique_ptr<ISpriteIdentifier> mixedIdentifier(int index)
{
    const quint32 id = static_cast<quint32>(index);
    // The last digit picks the kind. Digits 0 to 3 give one special kind each and 4 to 9 fall to
    // the default, so 5000 indices make 500 of each special kind and 3000 plain sprites.
    switch (index % 10) {
    case 0:
        // The mask takes the id after the sprite's: index 10 gives sprite 10 with mask 11.
        return std::make_unique<TMaskedAppearanceInstanceSpriteInfo>(spriteOn("s", id, 64), spriteOn("s", id + 1, 64),
                                                                     OUTFIT, QRect());
    case 1:
        // The index moves the rectangle, so each icon is a different key: index 1 starts at x 12,
        // index 11 at x 132.
        return std::make_unique<TImageResourceSpriteIdentifier>(QStringLiteral(":/icons.png"),
                                                                QRect(index * 12, 0, 12, 12));
    case 2:
        return std::make_unique<TMinimapTileSpritesheetIdentifier>(
            marok::worldmap::TWorldMapCoordinate(index * 256, 31744, 7), 0, 1.0f / 32);
    case 3:
        // The wrapper takes ownership of the inner identifier. Inner ids end in 3 and plain ones
        // in 4 to 9, so no wrapped sprite is also in the map by itself.
        return std::make_unique<TEffectWrapperSpritesheetIdentifier>(
            std::make_unique<TSpritesheetAppearanceInstanceSpriteInfo>(spriteOn("s", id, 32), QRect()), 0,
            QColor(255, 0, 0));
    default:
        return std::make_unique<TSpritesheetAppearanceInstanceSpriteInfo>(spriteOn("s", id, 32), QRect());
    }
}

void BM_IdentifierKeyedLookup(benchmark::State& state)
{
    // The hash and the equality have to look at the identifiers behind the pointers. The defaults
    // for unique_ptr go by address, and a query, being another object, would find nothing.
    std::unordered_map<std::unique_ptr<ISpriteIdentifier>, int, TSpriteIdentifierHash, TSpriteIdentifierEqual> map;
    std::vector<std::unique_ptr<ISpriteIdentifier>> queries;
    for (int index = 0; index < IDENTIFIER_COUNT; ++index) {
        map.emplace(mixedIdentifier(index), index);
        // Built a second time on purpose, so a lookup has to compare contents and cannot succeed
        // on the same pointer.
        queries.push_back(mixedIdentifier(index));
    }
    for (auto _ : state) {
        long sum = 0;
        // The result of find is used without a check for end, which holds because each query was
        // built from an index that was also inserted.
        for (const auto& pQuery : queries)
            sum += map.find(pQuery)->second;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * IDENTIFIER_COUNT);
}
BENCHMARK(BM_IdentifierKeyedLookup);

// Plain value key with a kind and three numbers, compared and hashed without a virtual call or a
// pointer to follow.
struct TPlainKey
{
    int type;
    quint32 first;
    quint32 second;
    quint32 third;
    bool operator==(const TPlainKey& other) const
    {
        return type == other.type && first == other.first && second == other.second && third == other.third;
    }
};

struct TPlainKeyHash
{
    // Each field is folded into the result of the one before. The fields are the same four that
    // operator== compares, so equal keys have equal hashes.
    std::size_t operator()(const TPlainKey& key) const
    {
        return combineHash(
            combineHash(combineHash(combineHash(0, static_cast<quint32>(key.type)), key.first), key.second), key.third);
    }
};

// Follows the kinds of mixedIdentifier, with 4 for every plain sprite: index 13 gives type 3 with
// 13 and 14, index 27 gives type 4 with 27 and 28. The third number is the same in every key.
TPlainKey plainKey(int index)
{
    const quint32 id = static_cast<quint32>(index);
    return {index % 10 < 4 ? index % 10 : 4, id, id + 1, OUTFIT.hash()};
}

void BM_PlainStructKeyedLookup(benchmark::State& state)
{
    std::unordered_map<TPlainKey, int, TPlainKeyHash> map;
    std::vector<TPlainKey> queries;
    for (int index = 0; index < IDENTIFIER_COUNT; ++index) {
        map.emplace(plainKey(index), index);
        queries.push_back(plainKey(index));
    }
    for (auto _ : state) {
        // The values found are summed and the sum is kept, so the compiler cannot drop the
        // lookups.
        long sum = 0;
        for (const auto& query : queries)
            sum += map.find(query)->second;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * IDENTIFIER_COUNT);
}
BENCHMARK(BM_PlainStructKeyedLookup);

// A 64 x 64 outfit sprite and its mask in four bands, on sheets of their own.
QImage outfitSprite()
{
    // Pixels are either fully opaque or fully clear, so their premultiplied and plain values are
    // the same. The clear ones lie on diagonals seven pixels apart.
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            image.setPixel(x, y, (x + y) % 7 == 0 ? 0u : qRgba((x * 4) & 0xff, (y * 4) & 0xff, 128, 255));
    return image;
}

QImage outfitMask()
{
    // One colour for every 16 rows: yellow for 0 to 15, then red, green and blue. The order
    // matches the head, torso, legs and feet of the colouring loop.
    const QRgb bands[] = {qRgb(255, 255, 0), qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            image.setPixel(x, y, bands[y / 16]);
    return image;
}

// Expects a mask at least as large as the sprite and both images in the premultiplied 32-bit
// format, since the rows are read as QRgb without conversion.
QImage colourWithBareScanLines(const QImage& sprite, const QImage& mask)
{
    const QRgb colours[] = {OUTFIT.m_head.rgb(), OUTFIT.m_torso.rgb(), OUTFIT.m_legs.rgb(), OUTFIT.m_feet.rgb()};
    QImage result(sprite.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < sprite.height(); ++y) {
        const auto* pSprite = reinterpret_cast<const QRgb*>(sprite.constScanLine(y));
        const auto* pMask = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        auto* pResult = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < sprite.width(); ++x) {
            // White is the neutral factor: 255 * p / 255 is p, so a pixel whose mask colour
            // matches no case keeps its own colour.
            QRgb colour = 0xffffffffu;
            switch (qUnpremultiply(pMask[x])) {
            case 0xffffff00:
                colour = colours[0];
                break;
            case 0xffff0000:
                colour = colours[1];
                break;
            case 0xff00ff00:
                colour = colours[2];
                break;
            case 0xff0000ff:
                colour = colours[3];
                break;
            default:
                break;
            }
            // The product is taken on plain colours and premultiplied again afterwards. In the
            // head band at x 32, y 0 the pixel (128, 0, 128) times (200, 100, 50) gives (100, 0,
            // 25), as the integer division drops the remainder.
            const QRgb pixel = qUnpremultiply(pSprite[x]);
            pResult[x] = qPremultiply(qRgba(qRed(colour) * qRed(pixel) / 255, qGreen(colour) * qGreen(pixel) / 255,
                                            qBlue(colour) * qBlue(pixel) / 255, qAlpha(pixel)));
        }
    }
    return result;
}

void BM_MaskedColouringThroughTheResolver(benchmark::State& state)
{
    auto pManager = std::make_shared<TSpritesheetManager>(std::make_shared<TSpritesheetDecompressorSynchronous>(),
                                                          std::make_shared<TSpritesheetCache>(4));
    // Both sheets are stored under the ids that the sprite infos below name, so the resolver is
    // given finished images and no sheet has to be decoded.
    pManager->storeDecompressedSpritesheet("sprite", std::make_shared<QImage>(outfitSprite()));
    pManager->storeDecompressedSpritesheet("mask", std::make_shared<QImage>(outfitMask()));
    TSpriteResolver resolver(pManager, nullptr);
    const TMaskedAppearanceInstanceSpriteInfo info(spriteOn("sprite", 1, 64), spriteOn("mask", 2, 64), OUTFIT, QRect());
    // Run once before the timing. A missing result or one differing pixel ends the benchmark, so
    // the two times compare equal work.
    const auto pCheck = resolver.resolveMaskedSpriteInfo(info);
    if (!pCheck || pCheck->toImage() != colourWithBareScanLines(outfitSprite(), outfitMask())) {
        state.SkipWithError("the resolver and the bare loop disagree");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(resolver.resolveMaskedSpriteInfo(info));
    // Counted in pixels, 4096 for each iteration, as in the bare loop.
    state.SetItemsProcessed(state.iterations() * 64 * 64);
}
BENCHMARK(BM_MaskedColouringThroughTheResolver);

void BM_MaskedColouringBareScanLines(benchmark::State& state)
{
    // Built outside the loop, so the time is that of the colouring and of the result image it
    // allocates.
    const QImage sprite = outfitSprite();
    const QImage mask = outfitMask();
    for (auto _ : state)
        benchmark::DoNotOptimize(colourWithBareScanLines(sprite, mask));
    state.SetItemsProcessed(state.iterations() * 64 * 64);
}
BENCHMARK(BM_MaskedColouringBareScanLines);

}  // namespace

BENCHMARK_MAIN();
