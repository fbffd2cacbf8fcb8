#pragma once

#include "renderer/flatslotindex.h"
#include "sprites/spriteidentifier.h"
#include "sprites/spriteidentifierhash.h"

#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace marok::renderer {

class TSpriteTexture;

// The textures of sprites by sprite identifier, in two levels. Textures in Qt's atlas (and every
// texture under the software renderer) are held strongly and count against a pixel budget; the
// least recently used of them are evicted when the budget is reached. Textures outside the atlas
// are held weakly: they live while a node shows them. Pixel counts are exact: 64-bit products of
// a texture's sides, sums and budget.
//
// Not locked: lookups run inside the scene-graph pass, the frame start and removals on the GUI
// thread, which the scene-graph synchronisation keeps apart.
class TSpriteTextureCache
{
public:
    static constexpr double EVICTION_FRACTION = 0.2;
    // A weak entry older than this many frames is handed out no more while the atlas has room.
    static constexpr quint32 WEAK_ENTRY_MAXIMUM_AGE = 50;
    static constexpr float WEAK_ENTRY_RENEW_FILL = 0.9f;

    TSpriteTextureCache();
    ~TSpriteTextureCache();
    TSpriteTextureCache(const TSpriteTextureCache&) = delete;
    TSpriteTextureCache& operator=(const TSpriteTextureCache&) = delete;

    static quint64 pixelCount(const TSpriteTexture& texture);

    // Before each rendered frame: the next stamp, and evictions are allowed again.
    void startFrame();
    // A strong hit (restamped with the current frame) or a weak hit that is alive and not
    // temporary; empty otherwise. Never copies the identifier.
    std::shared_ptr<TSpriteTexture> find(const sprites::ISpriteIdentifier& identifier);
    // Keeps a clone of the identifier; an entry that exists for it already stays.
    void insertStrong(const sprites::ISpriteIdentifier& identifier, std::shared_ptr<TSpriteTexture> pTexture);
    void insertWeak(const sprites::ISpriteIdentifier& identifier, const std::shared_ptr<TSpriteTexture>& pTexture);
    // Drops what is kept for the identifier and marks its texture temporary, so that the nodes
    // that still show it ask for a fresh one. An expired weak entry stays.
    void remove(const sprites::ISpriteIdentifier& identifier);
    // Evicts the least recently used strong textures that only the cache holds, until more than
    // `fraction` of the used pixels are freed; once per frame. Then sweeps the weak entries.
    void trim(double fraction);

    quint32 getFrameCounter() const { return m_frameCounter; }
    bool hasEvictedThisFrame() const { return m_evictedThisFrame; }
    quint64 getUsedPixels() const { return m_usedPixels; }
    quint64 getBudget() const { return m_budget; }
    void setBudget(quint64 budget) { m_budget = budget; }
    std::size_t getStrongCount() const { return m_strong.size(); }
    std::size_t getWeakCount() const { return m_weak.size(); }

private:
    // Owns its identifier when stored, borrows it for a lookup; carries the identifier's hash,
    // taken once per call.
    class TKey
    {
    public:
        static TKey borrow(const sprites::ISpriteIdentifier& identifier, quint32 hash)
        {
            return TKey(&identifier, nullptr, hash);
        }
        static TKey own(const sprites::ISpriteIdentifier& identifier, quint32 hash)
        {
            std::unique_ptr<sprites::ISpriteIdentifier> pClone = identifier.clone();
            const sprites::ISpriteIdentifier* pIdentifier = pClone.get();
            return TKey(pIdentifier, std::move(pClone), hash);
        }
        const sprites::ISpriteIdentifier& identifier() const { return *m_pIdentifier; }
        quint32 hash() const { return m_hash; }

    private:
        TKey(const sprites::ISpriteIdentifier* pIdentifier, std::unique_ptr<sprites::ISpriteIdentifier> pOwned,
             quint32 hash)
            : m_pIdentifier(pIdentifier)
            , m_pOwned(std::move(pOwned))
            , m_hash(hash)
        {
        }
        const sprites::ISpriteIdentifier* m_pIdentifier;
        std::unique_ptr<sprites::ISpriteIdentifier> m_pOwned;
        quint32 m_hash;
    };
    struct TKeyHash
    {
        std::size_t operator()(const TKey& key) const { return key.hash(); }
    };
    struct TKeyEqual
    {
        bool operator()(const TKey& first, const TKey& second) const;
    };
    // A strong texture lies in a slot of one dense list, so that a trim walks plain memory; a flat
    // index finds the slot. A slot without a texture is free.
    struct TStrongSlot
    {
        quint32 lastUsedFrame = 0;
        quint32 hash = 0;
        // Only the cache held it when the running trim looked: the eviction need not look again.
        bool evictable = false;
        // Taken once at insertion: the sums stay exact and a trim never asks the texture.
        quint64 pixels = 0;
        std::shared_ptr<TSpriteTexture> pTexture;
        std::unique_ptr<sprites::ISpriteIdentifier> pIdentifier;
    };
    struct TWeakEntry
    {
        quint32 insertedFrame;
        std::weak_ptr<TSpriteTexture> pTexture;
    };

    // The stamp at or before which strong entries go, 0 for none.
    quint32 findEvictionCutOff(quint64 target);
    void evictUpTo(quint32 cutOff, quint64 target);
    // Marks the slot's texture temporary, drops it and its index entry, and keeps the slot for the
    // next insertion.
    void releaseStrongSlot(std::uint32_t slot);
    void sweepWeakEntries();

    // Starts at 1: a cut-off of 0 means "none", so no entry may carry stamp 0.
    quint32 m_frameCounter = 1;
    bool m_evictedThisFrame = false;
    quint64 m_usedPixels = 0;
    quint64 m_budget = 0;
    std::uint32_t findStrongSlot(const sprites::ISpriteIdentifier& identifier, quint32 hash) const;

    TFlatSlotIndex m_strong;
    std::vector<TStrongSlot> m_strongSlots;
    std::vector<std::uint32_t> m_freeStrongSlots;
    std::unordered_map<TKey, TWeakEntry, TKeyHash, TKeyEqual> m_weak;
    // The (last used frame, texels) pairs of one trim.
    std::vector<std::pair<quint32, quint64>> m_candidates;
    // The slots one trim evicts, in list order.
    std::vector<std::uint32_t> m_evictedSlots;
};

}  // namespace marok::renderer
