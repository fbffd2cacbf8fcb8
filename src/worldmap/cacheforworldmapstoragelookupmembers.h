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
// asked on its first lookup; once known, it is asked again at once when the storage announces a
// change there or at a cell from which it lies at one of the dependent offsets, for questions
// whose answer depends on neighbours. The object is itself the question: call it like the
// wrapped function.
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
    // `lookup` for `count` fields eastwards from `first`, in that order, one answer byte (0 or 1)
    // each; with `pAsk` (bytes 0 or 1, as the answers), only the fields whose byte there is 1
    // are looked up, the others answer 0.
    void lookupRow(const TWorldMapCoordinate& first, std::int32_t count, const std::uint8_t* pAsk,
                   std::uint8_t* pAnswers);
    // Changes with a new volume and when a known answer comes out other than before; a change
    // that leaves every known answer as it was leaves it too. Answers read at one value hold
    // while it stays; no other cache ever has that value.
    std::uint64_t getGeneration() const { return m_generation; }
    // Forgets every answer.
    void setVolume(const TWorldMapCuboid& volume);
    // Asks again at once for the known answers a change at the coordinate may change: its own and
    // those at the dependent offsets from it.
    void refresh(const TWorldMapCoordinate& coordinate);

private:
    void compute(const TWorldMapCoordinate& coordinate, std::uint32_t index);
    // Asks again for a known cell; true when its answer changed.
    bool recomputeKnown(const TWorldMapCoordinate& coordinate);
    void bumpGeneration();
    // The answer of cell i of a row whose cells start at `pCells`.
    std::uint8_t lookupInRow(const TWorldMapCoordinate& first, const std::uint8_t* pAsk, const std::uint8_t* pCells,
                             std::int64_t i);

    std::shared_ptr<TWorldMapStorage> m_pStorage;
    TQuestion m_question;
    std::vector<TWorldMapExtent> m_dependentOffsets;
    // One byte per cell: whether the answer is known and the answer, read together.
    static constexpr std::uint8_t ANSWER = 1;
    static constexpr std::uint8_t KNOWN = 2;

    TWorldMapCuboid m_volume;
    std::vector<std::uint8_t> m_cells;
    std::uint64_t m_generation = 0;
};

}  // namespace marok::worldmap
