/*
 * Finds sprites, phase lists and bounding boxes in a frame group's flat sprite list. Every sprite
 * lookup goes through one index calculation that yields -1 rather than an index past the list, so
 * a layout whose sizes do not match its list gives empty pointers. The phase count is not stored
 * but derived from the list length and the sprites per phase.
 */
#include "appearances/spriteinfo.h"

namespace marok::appearances {

namespace {

// The sprite index of pattern, layer and phase, or -1 when it cannot lie in the list.
qint64 spriteIndex(const TSpriteInfo& info, const TAppearancePattern& pattern, qint64 layer, qint64 phase)
{
    if (layer < 0 || phase < 0 || info.m_patternDepth < 0 || info.m_patternHeight < 0 || info.m_patternWidth < 0
        || info.m_layers < 0)
        return -1;
    // 64-bit arithmetic: every factor is at most 32 bits, the sum of products is checked below.
    const qint64 depth = info.m_patternDepth;
    const qint64 height = info.m_patternHeight;
    const qint64 width = info.m_patternWidth;
    const qint64 layers = info.m_layers;
    const auto size = static_cast<qint64>(info.m_sprites.size());
    // The index is built from the slowest axis to the fastest, and each partial value is compared
    // with the list size before the next multiplication, which keeps the products inside 64 bits.
    // With width 2, height 1, depth 1 and 2 layers, pattern x = 1, layer 0 and phase 1 give 1, 1,
    // 3 and finally index 6.
    const qint64 byPhase = phase * depth + pattern.z;
    if (byPhase >= size)
        return -1;
    const qint64 byZ = byPhase * height + pattern.y;
    if (byZ >= size)
        return -1;
    const qint64 byY = byZ * width + pattern.x;
    if (byY >= size)
        return -1;
    const qint64 index = byY * layers + layer;
    return index < size ? index : -1;
}

}  // namespace

TSpriteFromSpritesheetInfoPointer TSpriteInfo::getSprite(const TAppearancePattern& pattern, int layer, int phase) const
{
    const qint64 index = spriteIndex(*this, pattern, layer, phase);
    return index < 0 ? TSpriteFromSpritesheetInfoPointer() : m_sprites[static_cast<std::size_t>(index)];
}

std::vector<TSpriteFromSpritesheetInfoPointer> TSpriteInfo::getPhaseSprites(const TAppearancePattern& pattern) const
{
    std::vector<TSpriteFromSpritesheetInfoPointer> result;
    const qint64 perPhase = getSpritesPerPhase();
    if (perPhase <= 0)
        return result;
    // Only whole phases count: 9 sprites at 4 per phase give 2. A layout that needs more sprites
    // than the list has gives 0, because getSpritesPerPhase() then exceeds the list size.
    const qint64 phases = static_cast<qint64>(m_sprites.size()) / perPhase;
    result.reserve(static_cast<std::size_t>(phases));
    for (qint64 phase = 0; phase < phases; ++phase)
        result.push_back(getSprite(pattern, 0, static_cast<int>(phase)));
    return result;
}

QRect TSpriteInfo::getBoundingBox(const TAppearancePattern& pattern) const
{
    if (m_boundingBoxes.size() > pattern.x)
        return m_boundingBoxes[pattern.x];
    if (m_sprites.empty() || !m_sprites.front())
        return {0, 0, 32, 32};
    return {0, 0, m_sprites.front()->m_width, m_sprites.front()->m_height};
}

qint64 TSpriteInfo::getSpritesPerPhase() const
{
    if (m_patternWidth <= 0 || m_patternHeight <= 0 || m_patternDepth <= 0 || m_layers <= 0)
        return 0;
    // Four factors below 2^31 each could overflow 64 bits; a product past the list is as good
    // as any larger one.
    const qint64 limit = static_cast<qint64>(m_sprites.size()) + 1;
    qint64 product = 1;
    for (const int factor : {m_patternWidth, m_patternHeight, m_patternDepth, m_layers}) {
        // The product is at most the limit before each step, so one more int factor still fits.
        // For 10 sprites the limit is 11, and a 4 x 4 pattern stops at 16 and returns 11.
        product *= factor;
        if (product > limit)
            return limit;
    }
    return product;
}

const TSpriteInfo& dummySpriteInfo()
{
    // Built on the first call and shared by all later ones, so callers may keep the reference
    // while the program runs.
    static const TSpriteInfo dummy = [] {
        TSpriteInfo info;
        auto sprite = std::make_shared<sprites::TSpriteFromSpritesheetInfo>();
        sprite->m_rect = QRect(QPoint(0, 0), QPoint(-1, -1));
        info.m_sprites.push_back(std::move(sprite));
        return info;
    }();
    return dummy;
}

}  // namespace marok::appearances
