#include "renderer/spritetexturecache.h"

#include "renderer/spritetexture.h"
#include "sprites/spriteidentifierhash.h"

#include <QSGTexture>

#include <algorithm>
#include <utility>
#include <vector>

namespace marok::renderer {

std::size_t TSpriteTextureCache::TKeyHash::operator()(const TKey& key) const
{
    return sprites::typedHash(key.identifier());
}

bool TSpriteTextureCache::TKeyEqual::operator()(const TKey& first, const TKey& second) const
{
    return sprites::isSameSpriteIdentifier(first.identifier(), second.identifier());
}

TSpriteTextureCache::TSpriteTextureCache() = default;

TSpriteTextureCache::~TSpriteTextureCache()
{
    m_weak.clear();
    m_strong.clear();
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

std::shared_ptr<TSpriteTexture> TSpriteTextureCache::find(const sprites::ISpriteIdentifier& identifier)
{
    const TKey key = TKey::borrow(identifier);
    if (auto strong = m_strong.find(key); strong != m_strong.end()) {
        strong->second.lastUsedFrame = m_frameCounter;
        return strong->second.pTexture;
    }
    if (auto weak = m_weak.find(key); weak != m_weak.end()) {
        std::shared_ptr<TSpriteTexture> pTexture = weak->second.pTexture.lock();
        if (pTexture && !pTexture->isDoNotCache())
            return pTexture;
    }
    return nullptr;
}

void TSpriteTextureCache::insertStrong(const sprites::ISpriteIdentifier& identifier,
                                       std::shared_ptr<TSpriteTexture> pTexture)
{
    if (!pTexture || m_strong.count(TKey::borrow(identifier)) != 0)
        return;
    const quint64 pixels = pixelCount(*pTexture);
    m_usedPixels += pixels;
    m_strong.emplace(TKey::own(identifier), TStrongEntry{m_frameCounter, pixels, std::move(pTexture)});
}

void TSpriteTextureCache::insertWeak(const sprites::ISpriteIdentifier& identifier,
                                     const std::shared_ptr<TSpriteTexture>& pTexture)
{
    if (!pTexture)
        return;
    // An expired or temporary entry of the identifier gives way to the new texture.
    if (auto weak = m_weak.find(TKey::borrow(identifier)); weak != m_weak.end()) {
        const std::shared_ptr<TSpriteTexture> pOld = weak->second.pTexture.lock();
        if (pOld && !pOld->isDoNotCache())
            return;
        m_weak.erase(weak);
    }
    m_weak.emplace(TKey::own(identifier), TWeakEntry{m_frameCounter, pTexture});
}

void TSpriteTextureCache::remove(const sprites::ISpriteIdentifier& identifier)
{
    const TKey key = TKey::borrow(identifier);
    if (auto strong = m_strong.find(key); strong != m_strong.end()) {
        strong->second.pTexture->setDoNotCache(true);
        m_usedPixels -= std::min(m_usedPixels, strong->second.pixels);
        m_strong.erase(strong);
        return;
    }
    if (auto weak = m_weak.find(key); weak != m_weak.end()) {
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
    for (auto& [key, entry] : m_strong) {
        // A texture a node still shows stays, and counts as used now.
        if (entry.pTexture.use_count() > 1) {
            entry.lastUsedFrame = m_frameCounter;
            continue;
        }
        candidates.emplace_back(entry.lastUsedFrame, entry.pixels);
    }
    // A heap sort in place with the oldest on top, taken only as far as the target needs: the
    // order of the younger rest never matters.
    const auto newer = [](const auto& first, const auto& second) { return first.first > second.first; };
    std::make_heap(candidates.begin(), candidates.end(), newer);
    quint64 sum = 0;
    quint32 cutOff = 0;
    for (auto heapEnd = candidates.end(); heapEnd != candidates.begin() && sum < target; --heapEnd) {
        std::pop_heap(candidates.begin(), heapEnd, newer);
        sum += (heapEnd - 1)->second;
        cutOff = (heapEnd - 1)->first;
    }
    return cutOff;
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
    if (cutOff != 0) {
        quint64 freed = 0;
        for (auto it = m_strong.begin(); it != m_strong.end() && freed <= target;) {
            if (it->second.lastUsedFrame > cutOff || it->second.pTexture.use_count() > 1) {
                ++it;
                continue;
            }
            const quint64 pixels = it->second.pixels;
            m_usedPixels -= std::min(m_usedPixels, pixels);
            freed += pixels;
            it->second.pTexture->setDoNotCache(true);
            it = m_strong.erase(it);
        }
    }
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
