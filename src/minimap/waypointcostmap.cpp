/*
 * Keeps walking costs in a flat list of 256 x 256 chunks, each found by a linear search for its
 * origin. Reads mask a field down to its chunk and fall back to UNKNOWN_COST where there is none,
 * so they add nothing; writes go through findOrAddChunk, which creates a missing chunk and
 * remembers the last one used. Pointers and references to a chunk hold only until the list next
 * grows or shrinks.
 */
#include "minimap/waypointcostmap.h"

#include <QDebug>
#include <QImage>

#include <algorithm>
#include <cstring>

namespace marok::minimap {

namespace {

using marok::worldmap::TWorldMapCoordinate;

constexpr std::size_t CHUNK_BYTES = std::size_t(TWaypointCostMap::CHUNK_SIZE) * TWaypointCostMap::CHUNK_SIZE;

}  // namespace

TWorldMapCoordinate TWaypointCostMap::chunkOrigin(const TWorldMapCoordinate& field)
{
    // Clearing the low eight bits rounds down, below zero too: x = 300 gives 256 and x = -1 gives
    // -256.
    return {field.x & ~IN_CHUNK_MASK, field.y & ~IN_CHUNK_MASK, field.z};
}

quint8 TWaypointCostMap::getWaypointCost(const TWorldMapCoordinate& field) const
{
    const TChunk* pChunk = findChunk(chunkOrigin(field));
    return pChunk ? pChunk->costs[byteIndex(field)] : UNKNOWN_COST;
}

quint8 TWaypointCostMap::getCheapestWaypointCost(const TWorldMapCoordinate& first, int width, int height) const
{
    quint8 cheapest = NOT_WALKABLE;
    if (width <= 0 || height <= 0)
        return cheapest;
    // Computed in 64 bits, as first.x + width could overflow 32.
    const qint64 endX = qint64(first.x) + width;
    const qint64 endY = qint64(first.y) + height;
    // Chunk by chunk, each part of a row is one run of bytes.
    for (qint64 chunkY = first.y & ~IN_CHUNK_MASK; chunkY < endY; chunkY += CHUNK_SIZE) {
        for (qint64 chunkX = first.x & ~IN_CHUNK_MASK; chunkX < endX; chunkX += CHUNK_SIZE) {
            const TChunk* pChunk = findChunk(TWorldMapCoordinate(std::int32_t(chunkX), std::int32_t(chunkY), first.z));
            if (!pChunk) {
                // An absent chunk counts as 254, which beats NOT_WALKABLE but no cheaper known
                // field.
                cheapest = std::min(cheapest, UNKNOWN_COST);
                continue;
            }
            // The part of the chunk inside the rectangle, as half-open offsets. With first.x = 250
            // and width 10, chunk 0 gives 250 to 256 and chunk 256 gives 0 to 4. The loops visit
            // only chunks that overlap the rectangle, so the range is not empty and min_element
            // has a value to point at.
            const qint64 fromX = std::max<qint64>(first.x, chunkX) - chunkX;
            const qint64 toX = std::min<qint64>(endX, chunkX + CHUNK_SIZE) - chunkX;
            const qint64 fromY = std::max<qint64>(first.y, chunkY) - chunkY;
            const qint64 toY = std::min<qint64>(endY, chunkY + CHUNK_SIZE) - chunkY;
            for (qint64 row = fromY; row < toY; ++row) {
                const quint8* pRow = pChunk->costs.data() + row * CHUNK_SIZE;
                cheapest = std::min(cheapest, *std::min_element(pRow + fromX, pRow + toX));
            }
        }
    }
    return cheapest;
}

bool TWaypointCostMap::setChunkFromImage(const TWorldMapCoordinate& origin, const QImage& image)
{
    // Tested before findOrAddChunk, so a refused image leaves no new chunk behind. A null image
    // has size 0 and is refused as well.
    if (image.width() != CHUNK_SIZE || image.height() != CHUNK_SIZE || image.depth() != 8) {
        qWarning() << "Waypoint costs not taken for chunk" << origin.x << origin.y << origin.z << ": the image is"
                   << image.width() << "x" << image.height() << "with" << image.depth() << "bits per pixel";
        return false;
    }
    // The origin is stored as passed and lookups compare for equality, so it has to be one that
    // chunkOrigin returns.
    TChunk& chunk = findOrAddChunk(origin);
    // Rows are copied one by one: a scan line may be padded beyond its 256 bytes.
    for (int row = 0; row < CHUNK_SIZE; ++row)
        std::memcpy(chunk.costs.data() + std::size_t(row) * CHUNK_SIZE, image.constScanLine(row), CHUNK_SIZE);
    return true;
}

void TWaypointCostMap::removeChunks(const std::vector<TWorldMapCoordinate>& origins)
{
    // Afterwards m_recentChunk may lie past the end or name another chunk. It needs no reset,
    // because its users check both the bound and the origin first.
    m_chunks.erase(std::remove_if(m_chunks.begin(), m_chunks.end(),
                                  [&origins](const TChunk& chunk) {
                                      return std::find(origins.begin(), origins.end(), chunk.origin) != origins.end();
                                  }),
                   m_chunks.end());
}

std::vector<TWorldMapCoordinate> TWaypointCostMap::getChunkOrigins() const
{
    std::vector<TWorldMapCoordinate> origins;
    origins.reserve(m_chunks.size());
    for (const TChunk& chunk : m_chunks)
        origins.push_back(chunk.origin);
    return origins;
}

const TWaypointCostMap::TChunk* TWaypointCostMap::findChunk(const TWorldMapCoordinate& origin) const
{
    const auto it = std::find_if(m_chunks.begin(), m_chunks.end(),
                                 [&origin](const TChunk& chunk) { return chunk.origin == origin; });
    return it == m_chunks.end() ? nullptr : &*it;
}

TWaypointCostMap::TChunk& TWaypointCostMap::findOrAddChunk(const TWorldMapCoordinate& origin)
{
    if (m_recentChunk < m_chunks.size() && m_chunks[m_recentChunk].origin == origin)
        return m_chunks[m_recentChunk];
    const auto it = std::find_if(m_chunks.begin(), m_chunks.end(),
                                 [&origin](const TChunk& chunk) { return chunk.origin == origin; });
    if (it != m_chunks.end()) {
        m_recentChunk = std::size_t(it - m_chunks.begin());
        return *it;
    }
    m_chunks.push_back({origin, std::vector<quint8>(CHUNK_BYTES, UNKNOWN_COST)});
    m_recentChunk = m_chunks.size() - 1;
    return m_chunks.back();
}

}  // namespace marok::minimap
