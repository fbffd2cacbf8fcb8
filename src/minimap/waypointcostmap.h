#pragma once

#include "shared/geometry/worldmapcoordinate.h"

#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <vector>

class QImage;

namespace marok::minimap {

// Walking costs of map fields for the path finder, in chunks of 256 x 256 fields of one floor.
// A cost is the field's ground speed, UNKNOWN_COST for a field nobody has seen and
// NOT_WALKABLE for one that cannot be entered.
class TWaypointCostMap
{
public:
    static constexpr int CHUNK_SIZE = 256;
    static constexpr quint8 UNKNOWN_COST = 254;
    static constexpr quint8 NOT_WALKABLE = 255;

    // A missing chunk is first added with every cost unknown.
    void setWaypointCost(const marok::worldmap::TWorldMapCoordinate& field, quint8 cost)
    {
        // Writes come field after field from one chunk: the last one found is asked first.
        if (m_recentChunk < m_chunks.size()) {
            TChunk& recent = m_chunks[m_recentChunk];
            if (recent.origin.x == (field.x & ~IN_CHUNK_MASK) && recent.origin.y == (field.y & ~IN_CHUNK_MASK)
                && recent.origin.z == field.z) {
                recent.costs[byteIndex(field)] = cost;
                return;
            }
        }
        findOrAddChunk(chunkOrigin(field)).costs[byteIndex(field)] = cost;
    }
    quint8 getWaypointCost(const marok::worldmap::TWorldMapCoordinate& field) const;
    // The smallest getWaypointCost of the width x height fields from `first` on its floor;
    // NOT_WALKABLE for no field.
    quint8 getCheapestWaypointCost(const marok::worldmap::TWorldMapCoordinate& first, int width, int height) const;
    // Copies the costs of a whole chunk from a 256 x 256 image of one byte per pixel, row by
    // row. Any other image (a damaged file) is refused with a warning and changes nothing.
    bool setChunkFromImage(const marok::worldmap::TWorldMapCoordinate& origin, const QImage& image);
    // The other chunks keep their order.
    void removeChunks(const std::vector<marok::worldmap::TWorldMapCoordinate>& origins);
    std::vector<marok::worldmap::TWorldMapCoordinate> getChunkOrigins() const;
    // The origin of the chunk that holds the field.
    static marok::worldmap::TWorldMapCoordinate chunkOrigin(const marok::worldmap::TWorldMapCoordinate& field);

private:
    static constexpr std::int32_t IN_CHUNK_MASK = CHUNK_SIZE - 1;

    struct TChunk
    {
        marok::worldmap::TWorldMapCoordinate origin;
        std::vector<quint8> costs;
    };

    // Masking keeps the byte index inside the chunk for negative coordinates too, where the
    // remainder operator would give a negative index.
    static std::size_t byteIndex(const marok::worldmap::TWorldMapCoordinate& field)
    {
        return std::size_t(field.x & IN_CHUNK_MASK) + std::size_t(CHUNK_SIZE) * std::size_t(field.y & IN_CHUNK_MASK);
    }
    const TChunk* findChunk(const marok::worldmap::TWorldMapCoordinate& origin) const;
    TChunk& findOrAddChunk(const marok::worldmap::TWorldMapCoordinate& origin);

    std::vector<TChunk> m_chunks;
    // The chunk the last write found.
    std::size_t m_recentChunk = 0;
};

}  // namespace marok::minimap
