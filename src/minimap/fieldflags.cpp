/*
 * Finds, creates and drops the chunks that hold the flags. Chunks lie unsorted in a vector and are
 * searched one by one; m_recentChunk lets assign skip that search when nothing changes, and must
 * be reset whenever chunks move.
 */
#include "minimap/fieldflags.h"

#include <algorithm>
#include <utility>

namespace marok::minimap {

using marok::worldmap::TWorldMapCoordinate;

namespace {

// 65536 flags at 64 per word make 1024 words.
constexpr std::size_t WORDS_PER_CHUNK = std::size_t(TFieldFlags::CHUNK_SIZE) * TFieldFlags::CHUNK_SIZE / 64;

}  // namespace

bool TFieldFlags::test(const TWorldMapCoordinate& field) const
{
    const std::size_t index = findChunk(field);
    return index < m_chunks.size() && bitOf(m_chunks[index], field);
}

void TFieldFlags::clear()
{
    m_chunks.clear();
    m_recentChunk = 0;
}

std::size_t TFieldFlags::findChunk(const TWorldMapCoordinate& field) const
{
    // Clearing the low 8 bits rounds down to the chunk's corner, also below zero: 1000 becomes
    // 768, -1 becomes -256.
    const std::int32_t x = field.x & ~IN_CHUNK_MASK;
    const std::int32_t y = field.y & ~IN_CHUNK_MASK;
    const auto found = std::find_if(m_chunks.begin(), m_chunks.end(), [&](const TChunk& chunk) {
        return chunk.x == x && chunk.y == y && chunk.z == field.z;
    });
    return std::size_t(found - m_chunks.begin());
}

bool TFieldFlags::assignBySearch(const TWorldMapCoordinate& field, bool value)
{
    std::size_t index = findChunk(field);
    if (index == m_chunks.size()) {
        // A chunk without a set flag is not kept.
        if (!value)
            return false;
        TChunk chunk;
        chunk.x = field.x & ~IN_CHUNK_MASK;
        chunk.y = field.y & ~IN_CHUNK_MASK;
        chunk.z = field.z;
        chunk.words.assign(WORDS_PER_CHUNK, 0);
        m_chunks.push_back(std::move(chunk));
    }
    // After an insertion, index is the old size and so names the new chunk.
    m_recentChunk = index;
    TChunk& chunk = m_chunks[index];
    const std::size_t bit = bitIndex(field);
    const std::uint64_t mask = std::uint64_t(1) << (bit % WORD_BITS);
    std::uint64_t& word = chunk.words[bit / WORD_BITS];
    // Returning here keeps setCount exact, as the toggle below then always changes the flag.
    if (((word & mask) != 0) == value)
        return false;
    word ^= mask;
    chunk.setCount += value ? 1 : -1;
    if (chunk.setCount == 0)
        dropChunk(index);
    return true;
}

void TFieldFlags::dropChunk(std::size_t index)
{
    // The order of the chunks does not matter: the last one takes the freed place.
    if (index + 1 != m_chunks.size())
        m_chunks[index] = std::move(m_chunks.back());
    m_chunks.pop_back();
    // The old index may now be past the end or name another chunk.
    m_recentChunk = 0;
}

}  // namespace marok::minimap
