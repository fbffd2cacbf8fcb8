#pragma once

#include "shared/geometry/worldmapcoordinate.h"
#include "shared/geometry/worldmapcuboid.h"
#include "shared/geometry/worldmapextent.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace marok::worldmap {

class TWorldMapStorage;

// Remembers the answers of one yes/no question about the cells of the storage's stored volume
// (such as "has ground"), which the renderer asks for thousands of cells every frame. A cell is
// asked on its first lookup and again after the storage announced a change there; a change also
// makes the cells at the dependent offsets from it be asked again, for questions whose answer
// depends on neighbours. The object is itself the question: call it like the wrapped function.
//
//   auto pHasGround = std::make_shared<TCacheForWorldmapStorageLookupMembers>(
//       pStorage, [pStorage](const TWorldMapCoordinate& c) { return pStorage->hasGround(c); },
//       std::vector<TWorldMapExtent>{});
//   const bool ground = (*pHasGround)(coordinate);
class TCacheForWorldmapStorageLookupMembers
    : public QObject
    , public std::function<bool(const TWorldMapCoordinate&)>
{
    Q_OBJECT

public:
    using TQuestion = std::function<bool(const TWorldMapCoordinate&)>;

    TCacheForWorldmapStorageLookupMembers(std::shared_ptr<TWorldMapStorage> pStorage, TQuestion question,
                                          std::vector<TWorldMapExtent> dependentOffsets);
    ~TCacheForWorldmapStorageLookupMembers() override;

    // False outside the volume, without asking.
    bool lookup(const TWorldMapCoordinate& coordinate)
    {
        // The cell index of the volume (x fastest, then y, then floor), leaning with the floors.
        const std::int64_t floor = std::int64_t(coordinate.z) - m_volume.first.z;
        const std::int64_t column = coordinate.x + floor - m_volume.first.x;
        const std::int64_t row = coordinate.y + floor - m_volume.first.y;
        if (floor < 0 || floor >= m_volume.extent.z || column < 0 || column >= m_volume.extent.x || row < 0
            || row >= m_volume.extent.y)
            return false;
        const auto index = std::uint32_t((row + floor * m_volume.extent.y) * m_volume.extent.x + column);
        if (m_answers[index] == NOT_ASKED)
            compute(coordinate, index);
        return m_answers[index] == YES;
    }
    // Forgets every answer.
    void setVolume(const TWorldMapCuboid& volume);
    // Asks again for the coordinate at once.
    void refresh(const TWorldMapCoordinate& coordinate);

private:
    void compute(const TWorldMapCoordinate& coordinate, std::uint32_t index);

    std::shared_ptr<TWorldMapStorage> m_pStorage;
    TQuestion m_question;
    std::vector<TWorldMapExtent> m_dependentOffsets;
    std::vector<std::int64_t> m_dependentIndexDeltas;
    static constexpr std::uint8_t NOT_ASKED = 0;
    static constexpr std::uint8_t NO = 1;
    static constexpr std::uint8_t YES = 2;

    TWorldMapCuboid m_volume;
    // One answer per cell of the volume.
    std::vector<std::uint8_t> m_answers;
};

}  // namespace marok::worldmap
