#include "renderer/spritetexturecache.h"

#include "renderer/spritetexture.h"
#include "sprites/spriteidentifierhash.h"

#include <QSGTexture>

#include <algorithm>
#include <utility>
#include <vector>

namespace marok::renderer {

namespace {

using TFrameAndPixels = std::pair<quint32, quint64>;

// The oldest frame F for which the candidates of frames up to F hold at least `target` pixels (the
// newest frame when all of them hold less; 0 for a target of 0): where taking them oldest first
// would stop. A selection by weight, partitioning around a pivot frame and going into one side
// only, so it visits each candidate about twice instead of sorting them. Reorders `candidates`.
quint32 oldestFrameReaching(std::vector<TFrameAndPixels>& candidates, quint64 target)
{
    if (target == 0 || candidates.empty())
        return 0;
    auto first = candidates.begin();
    auto last = candidates.end();
    quint32 newest = 0;
    quint64 total = 0;
    for (const auto& [frame, pixels] : candidates) {
        newest = std::max(newest, frame);
        total += pixels;
    }
    if (total < target)
        return newest;
    // From here on the candidates in [first, last) hold at least `target` pixels.
    for (;;) {
        const quint32 a = first->first;
        const quint32 b = (first + (last - first) / 2)->first;
        const quint32 c = (last - 1)->first;
        const quint32 pivot = std::max(std::min(a, b), std::min(std::max(a, b), c));
        // One pass in three parts, older than the pivot, of the pivot's frame and newer, with the
        // pixels of the first two summed on the way.
        auto older = first;
        auto newer = last;
        quint64 olderPixels = 0;
        quint64 pivotPixels = 0;
        for (auto it = first; it != newer;) {
            if (it->first < pivot) {
                olderPixels += it->second;
                std::iter_swap(it++, older++);
            } else if (it->first > pivot) {
                std::iter_swap(it, --newer);
            } else {
                pivotPixels += it->second;
                ++it;
            }
        }
        if (olderPixels >= target) {
            last = older;
            continue;
        }
        if (olderPixels + pivotPixels >= target)
            return pivot;
        target -= olderPixels + pivotPixels;
        first = newer;
    }
}

}  // namespace

bool TSpriteTextureCache::TKeyEqual::operator()(const TKey& first, const TKey& second) const
{
    return first.hash() == second.hash()
        && (&first.identifier() == &second.identifier()
            || sprites::isSameSpriteIdentifier(first.identifier(), second.identifier()));
}

TSpriteTextureCache::TSpriteTextureCache() = default;

TSpriteTextureCache::~TSpriteTextureCache()
{
    m_weak.clear();
    m_strong.clear();
    m_strongSlots.clear();
}

quint64 TSpriteTextureCache::pixelCount(const TSpriteTexture& texture)
{
    const auto& pTexture = texture.getTexture();
    if (!pTexture)
        return 0;
    const QSize size = pTexture->textureSize();
    if (size.width() <= 0 || size.height() <= 0)
        return 0;
    return quint64(size.width()) * quint64(size.height());
}

void TSpriteTextureCache::startFrame()
{
    ++m_frameCounter;
    // After 2^32 frames the counter would pass 0, which stands for "none".
    if (m_frameCounter == 0)
        m_frameCounter = 1;
    m_evictedThisFrame = false;
}

std::uint32_t TSpriteTextureCache::findStrongSlot(const sprites::ISpriteIdentifier& identifier, quint32 hash) const
{
    return m_strong.find(hash, [&](std::uint32_t slot) {
        return sprites::isSameSpriteIdentifier(*m_strongSlots[slot].pIdentifier, identifier);
    });
}

std::shared_ptr<TSpriteTexture> TSpriteTextureCache::find(const sprites::ISpriteIdentifier& identifier)
{
    const quint32 hash = sprites::typedHash(identifier);
    if (const std::uint32_t slot = findStrongSlot(identifier, hash); slot != TFlatSlotIndex::NO_SLOT) {
        m_strongSlots[slot].lastUsedFrame = m_frameCounter;
        return m_strongSlots[slot].pTexture;
    }
    if (auto weak = m_weak.find(TKey::borrow(identifier, hash)); weak != m_weak.end()) {
        std::shared_ptr<TSpriteTexture> pTexture = weak->second.pTexture.lock();
        if (pTexture && !pTexture->isDoNotCache())
            return pTexture;
    }
    return nullptr;
}

void TSpriteTextureCache::insertStrong(const sprites::ISpriteIdentifier& identifier,
                                       std::shared_ptr<TSpriteTexture> pTexture)
{
    const quint32 hash = sprites::typedHash(identifier);
    if (!pTexture || findStrongSlot(identifier, hash) != TFlatSlotIndex::NO_SLOT)
        return;
    std::uint32_t slot = 0;
    if (m_freeStrongSlots.empty()) {
        slot = std::uint32_t(m_strongSlots.size());
        m_strongSlots.emplace_back();
    } else {
        slot = m_freeStrongSlots.back();
        m_freeStrongSlots.pop_back();
    }
    const quint64 pixels = pixelCount(*pTexture);
    m_usedPixels += pixels;
    m_strongSlots[slot] = TStrongSlot{m_frameCounter, hash, false, pixels, std::move(pTexture), identifier.clone()};
    m_strong.insert(hash, slot);
}

void TSpriteTextureCache::releaseStrongSlot(std::uint32_t slot)
{
    TStrongSlot& released = m_strongSlots[slot];
    m_usedPixels -= std::min(m_usedPixels, released.pixels);
    released.pTexture->setDoNotCache(true);
    m_strong.erase(released.hash, slot);
    released.pTexture.reset();
    // The identifier stays until the slot is taken again: a trim evicts thousands of textures in
    // one frame, and the insertion that reuses the slot replaces it anyway.
    released.evictable = false;
    m_freeStrongSlots.push_back(slot);
}

void TSpriteTextureCache::insertWeak(const sprites::ISpriteIdentifier& identifier,
                                     const std::shared_ptr<TSpriteTexture>& pTexture)
{
    if (!pTexture)
        return;
    // An expired or temporary entry of the identifier gives way to the new texture.
    const quint32 hash = sprites::typedHash(identifier);
    if (auto weak = m_weak.find(TKey::borrow(identifier, hash)); weak != m_weak.end()) {
        const std::shared_ptr<TSpriteTexture> pOld = weak->second.pTexture.lock();
        if (pOld && !pOld->isDoNotCache())
            return;
        m_weak.erase(weak);
    }
    m_weak.emplace(TKey::own(identifier, hash), TWeakEntry{m_frameCounter, pTexture});
}

void TSpriteTextureCache::remove(const sprites::ISpriteIdentifier& identifier)
{
    const quint32 hash = sprites::typedHash(identifier);
    if (const std::uint32_t slot = findStrongSlot(identifier, hash); slot != TFlatSlotIndex::NO_SLOT) {
        releaseStrongSlot(slot);
        return;
    }
    if (auto weak = m_weak.find(TKey::borrow(identifier, hash)); weak != m_weak.end()) {
        if (const std::shared_ptr<TSpriteTexture> pTexture = weak->second.pTexture.lock()) {
            pTexture->setDoNotCache(true);
            m_weak.erase(weak);
        }
    }
}

quint32 TSpriteTextureCache::findEvictionCutOff(quint64 target)
{
    // Kept between trims: a fresh list of this size would be mapped and faulted in every time.
    std::vector<std::pair<quint32, quint64>>& candidates = m_candidates;
    candidates.clear();
    candidates.reserve(m_strong.size());
    for (TStrongSlot& slot : m_strongSlots) {
        if (!slot.pTexture)
            continue;
        // A texture a node still shows stays, and counts as used now.
        slot.evictable = slot.pTexture.use_count() == 1;
        if (!slot.evictable) {
            slot.lastUsedFrame = m_frameCounter;
            continue;
        }
        candidates.emplace_back(slot.lastUsedFrame, slot.pixels);
    }
    return oldestFrameReaching(candidates, target);
}

void TSpriteTextureCache::evictUpTo(quint32 cutOff, quint64 target)
{
    // The slots go in list order until more than the target is freed. They are picked first in one
    // walk of the list, so that their index cells and textures can be fetched ahead of the
    // releases, which would otherwise wait for memory one by one.
    std::vector<std::uint32_t>& evicted = m_evictedSlots;
    evicted.clear();
    quint64 freed = 0;
    const auto slotCount = std::uint32_t(m_strongSlots.size());
    for (std::uint32_t slot = 0; slot < slotCount && freed <= target; ++slot) {
        const TStrongSlot& entry = m_strongSlots[slot];
        if (!entry.pTexture || entry.lastUsedFrame > cutOff || !entry.evictable)
            continue;
        freed += entry.pixels;
        evicted.push_back(slot);
    }
    constexpr std::size_t spritetexturecacheFetchAhead = 16;
    for (std::size_t index = 0; index < evicted.size(); ++index) {
        if (index + spritetexturecacheFetchAhead < evicted.size()) {
            const TStrongSlot& ahead = m_strongSlots[evicted[index + spritetexturecacheFetchAhead]];
            m_strong.prefetch(ahead.hash);
            __builtin_prefetch(ahead.pTexture.get());
        }
        releaseStrongSlot(evicted[index]);
    }
}

void TSpriteTextureCache::trim(double fraction)
{
    if (m_evictedThisFrame)
        return;
    // A fraction outside 0 .. 1 (or not a number) would make the conversion undefined.
    const double boundedFraction = fraction > 0.0 ? std::min(fraction, 1.0) : 0.0;
    const quint64 target = quint64(double(m_usedPixels) * boundedFraction);
    const quint32 cutOff = findEvictionCutOff(target);
    m_evictedThisFrame = true;
    if (cutOff != 0)
        evictUpTo(cutOff, target);
    sweepWeakEntries();
}

void TSpriteTextureCache::sweepWeakEntries()
{
    const float fill = m_budget == 0 ? 0.0f : float(double(m_usedPixels) / double(m_budget));
    for (auto it = m_weak.begin(); it != m_weak.end();) {
        const std::shared_ptr<TSpriteTexture> pTexture = it->second.pTexture.lock();
        if (!pTexture) {
            it = m_weak.erase(it);
            continue;
        }
        // While the atlas has room again, an old standalone texture is made anew on its next
        // request, which may put it into the atlas.
        if (fill < WEAK_ENTRY_RENEW_FILL && m_frameCounter - it->second.insertedFrame > WEAK_ENTRY_MAXIMUM_AGE)
            pTexture->setDoNotCache(true);
        ++it;
    }
}

}  // namespace marok::renderer
