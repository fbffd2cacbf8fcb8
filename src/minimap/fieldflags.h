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
    // The index of the field's chunk; m_chunks.size() when there is none.
    std::size_t findChunk(const marok::worldmap::TWorldMapCoordinate& field) const;
    bool assignBySearch(const marok::worldmap::TWorldMapCoordinate& field, bool value);

    std::vector<TChunk> m_chunks;
    std::size_t m_recentChunk = 0;
};

}  // namespace marok::minimap
