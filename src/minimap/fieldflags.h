#pragma once

#include "shared/geometry/worldmapcoordinate.h"

#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace marok::minimap {

// One flag per map field, kept in chunks of 256 x 256 fields of one floor that exist only while
// one of their flags is set. Asked field after field, it answers from the chunk of the last
// question without a search.
class TFieldFlags
{
public:
    static constexpr int CHUNK_SIZE = 256;

    bool test(const marok::worldmap::TWorldMapCoordinate& field) const;
    // Whether the flag changed.
    bool assign(const marok::worldmap::TWorldMapCoordinate& field, bool value)
    {
        if (m_recentChunk < m_chunks.size()) {
            const TChunk& recent = m_chunks[m_recentChunk];
            if (recent.x == (field.x & ~IN_CHUNK_MASK) && recent.y == (field.y & ~IN_CHUNK_MASK) && recent.z == field.z
                && bitOf(recent, field) == value)
                return false;
        }
        return assignBySearch(field, value);
    }
    bool empty() const { return m_chunks.empty(); }
    void clear();
    // Calls `visit` with each field whose flag is set: chunk after chunk in no set order, and
    // within a chunk row after row from the north-west. `visit` must not change the flags.
    template <typename TVisit>
    void forEach(TVisit&& visit) const
    {
        for (const TChunk& chunk : m_chunks)
            forEachSetBit(chunk, [&](std::size_t, std::size_t index) { visit(fieldOf(chunk, index)); });
    }
    // Clears the flags of the fields for which `clears` is true.
    template <typename TPredicate>
    void clearIf(TPredicate&& clears)
    {
        // Backwards, so that the chunk an emptied one takes from the back was seen already.
        for (std::size_t c = m_chunks.size(); c-- > 0;) {
            TChunk& chunk = m_chunks[c];
            forEachSetBit(chunk, [&](std::size_t word, std::size_t index) {
                if (!clears(fieldOf(chunk, index)))
                    return;
                chunk.words[word] &= ~(std::uint64_t(1) << (index % WORD_BITS));
                --chunk.setCount;
            });
            if (chunk.setCount == 0)
                dropChunk(c);
        }
    }

private:
    static constexpr std::int32_t IN_CHUNK_MASK = CHUNK_SIZE - 1;
    static constexpr int WORD_BITS = 64;

    struct TChunk
    {
        std::int32_t x = 0;
        std::int32_t y = 0;
        std::int32_t z = 0;
        int setCount = 0;
        std::vector<std::uint64_t> words;
    };

    static std::size_t bitIndex(const marok::worldmap::TWorldMapCoordinate& field)
    {
        return std::size_t(field.x & IN_CHUNK_MASK) + std::size_t(CHUNK_SIZE) * std::size_t(field.y & IN_CHUNK_MASK);
    }
    static bool bitOf(const TChunk& chunk, const marok::worldmap::TWorldMapCoordinate& field)
    {
        const std::size_t index = bitIndex(field);
        return (chunk.words[index / WORD_BITS] >> (index % WORD_BITS) & 1U) != 0;
    }
    static marok::worldmap::TWorldMapCoordinate fieldOf(const TChunk& chunk, std::size_t index)
    {
        return {chunk.x + std::int32_t(index % CHUNK_SIZE), chunk.y + std::int32_t(index / CHUNK_SIZE), chunk.z};
    }
    // Calls `visit` (word, bit index) for each set bit, from the words as they were at the start
    // of each word.
    template <typename TVisit>
    static void forEachSetBit(const TChunk& chunk, TVisit&& visit)
    {
        for (std::size_t word = 0; word < chunk.words.size(); ++word) {
            for (std::uint64_t bits = chunk.words[word]; bits != 0; bits &= bits - 1)
                visit(word, word * WORD_BITS + std::size_t(__builtin_ctzll(bits)));
        }
    }
    void dropChunk(std::size_t index);
    // The index of the field's chunk; m_chunks.size() when there is none.
    std::size_t findChunk(const marok::worldmap::TWorldMapCoordinate& field) const;
    bool assignBySearch(const marok::worldmap::TWorldMapCoordinate& field, bool value);

    std::vector<TChunk> m_chunks;
    std::size_t m_recentChunk = 0;
};

}  // namespace marok::minimap
