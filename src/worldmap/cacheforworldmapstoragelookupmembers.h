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
    bool lookup(const TWorldMapCoordinate& coordinate);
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
    TWorldMapCuboid m_volume;
    std::vector<bool> m_values;
    std::vector<bool> m_valid;
};

}  // namespace marok::worldmap
