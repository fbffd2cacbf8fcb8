#include "worldmap/cacheforworldmapstoragelookupmembers.h"

#include "worldmap/worldmapstorage.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace marok::worldmap {

namespace {

// Counts for all caches together, so that no two states of any caches share a count: a cache made
// where another was freed is not taken for it.
std::atomic<std::uint64_t> g_generations{0};

}  // namespace

void TCacheForWorldmapStorageLookupMembers::bumpGeneration()
{
    m_generation = ++g_generations;
}

TCacheForWorldmapStorageLookupMembers::TCacheForWorldmapStorageLookupMembers(
    std::shared_ptr<TWorldMapStorage> pStorage, TQuestion question, std::vector<TWorldMapExtent> dependentOffsets)
    : QObject()
    , std::function<bool(const TWorldMapCoordinate&)>(
          [this](const TWorldMapCoordinate& coordinate) { return lookup(coordinate); })
    , m_pStorage(std::move(pStorage))
    , m_question(std::move(question))
    , m_dependentOffsets(std::move(dependentOffsets))
{
    if (!m_pStorage)
        return;
    setVolume(m_pStorage->getStoredVolume());
    connect(m_pStorage.get(), &TWorldMapStorage::storedVolumeHasChanged, this,
            &TCacheForWorldmapStorageLookupMembers::setVolume);
    connect(m_pStorage.get(), &TWorldMapStorage::informationAtWorldMapCoordinateHasChanged, this,
            &TCacheForWorldmapStorageLookupMembers::refresh);
}

TCacheForWorldmapStorageLookupMembers::~TCacheForWorldmapStorageLookupMembers() = default;

bool TCacheForWorldmapStorageLookupMembers::lookup(const TWorldMapCoordinate& coordinate)
{
    if (!m_volume.contains(coordinate))
        return false;
    const std::uint32_t index = m_volume.getCellIndex(coordinate);
    if (!(m_cells[index] & KNOWN))
        compute(coordinate, index);
    return m_cells[index] & ANSWER;
}

void TCacheForWorldmapStorageLookupMembers::lookupRow(const TWorldMapCoordinate& first, std::int32_t count,
                                                      const std::uint8_t* pAsk, std::uint8_t* pAnswers)
{
    if (count <= 0)
        return;
    // The row lies on one floor and one y: the volume holds one run of it, whose cells follow
    // each other in the index.
    const std::int64_t shift = std::int64_t(first.z) - m_volume.first.z;
    const std::int64_t y = first.y + shift;
    const std::int64_t x = first.x + shift;
    std::int64_t begin = 0;
    std::int64_t end = 0;
    if (first.z >= m_volume.first.z && first.z < m_volume.end.z && y >= m_volume.first.y && y < m_volume.end.y) {
        begin = std::clamp<std::int64_t>(m_volume.first.x - x, 0, count);
        end = std::clamp<std::int64_t>(m_volume.end.x - x, begin, count);
    }
    std::fill(pAnswers, pAnswers + begin, std::uint8_t(0));
    std::fill(pAnswers + end, pAnswers + count, std::uint8_t(0));
    if (begin == end)
        return;
    const std::uint8_t* pCells = m_cells.data() + (y - m_volume.first.y + shift * m_volume.extent.y) * m_volume.extent.x
        + x - m_volume.first.x;
    // Eight cells at a time while every asked one is known; the cells of a block with an unknown
    // one go one by one, in order, as single lookups would.
    constexpr std::uint64_t ONES = 0x0101010101010101u;
    std::int64_t i = begin;
    for (; i + 8 <= end; i += 8) {
        std::uint64_t cells = 0;
        std::uint64_t ask = ONES;
        std::memcpy(&cells, pCells + i, sizeof(cells));
        if (pAsk)
            std::memcpy(&ask, pAsk + i, sizeof(ask));
        if (((cells >> 1) & ask) == ask) {
            const std::uint64_t answers = cells & ask;
            std::memcpy(pAnswers + i, &answers, sizeof(answers));
            continue;
        }
        for (std::int64_t j = i; j < i + 8; ++j)
            pAnswers[j] = lookupInRow(first, pAsk, pCells, j);
    }
    for (; i < end; ++i)
        pAnswers[i] = lookupInRow(first, pAsk, pCells, i);
}

std::uint8_t TCacheForWorldmapStorageLookupMembers::lookupInRow(const TWorldMapCoordinate& first,
                                                                const std::uint8_t* pAsk, const std::uint8_t* pCells,
                                                                std::int64_t i)
{
    if (pAsk && !pAsk[i])
        return 0;
    const auto index = std::uint32_t(pCells + i - m_cells.data());
    if (!(m_cells[index] & KNOWN))
        compute(TWorldMapCoordinate(first.x + std::int32_t(i), first.y, first.z), index);
    return m_cells[index] & ANSWER;
}

void TCacheForWorldmapStorageLookupMembers::setVolume(const TWorldMapCuboid& volume)
{
    m_volume = volume;
    bumpGeneration();
    const std::int64_t width = volume.extent.x;
    const std::int64_t height = volume.extent.y;
    const std::int64_t floors = volume.extent.z;
    const std::size_t cells = width < 1 || height < 1 || floors < 1 ? 0 : std::size_t(width * height * floors);
    if (cells != m_cells.size())
        m_cells.resize(cells);
    // The deltas follow the width and height, which can change while the cell count stays.
    m_dependentIndexDeltas.clear();
    for (const TWorldMapExtent& offset : m_dependentOffsets)
        m_dependentIndexDeltas.push_back((std::int64_t(offset.dz()) * height + offset.dy() + offset.dz()) * width
                                         + offset.dx() + offset.dz());
    std::fill(m_cells.begin(), m_cells.end(), std::uint8_t(0));
}

void TCacheForWorldmapStorageLookupMembers::refresh(const TWorldMapCoordinate& coordinate)
{
    bumpGeneration();
    if (!m_volume.contains(coordinate))
        return;
    // Only a change makes the dependent cells stale: a first answer changes no other one, and
    // making them stale then would have every frame ask again the cells it asked before.
    const std::uint32_t index = m_volume.getCellIndex(coordinate);
    const auto cells = std::int64_t(m_cells.size());
    for (const std::int64_t delta : m_dependentIndexDeltas) {
        const std::int64_t dependent = std::int64_t(index) + delta;
        if (dependent >= 0 && dependent < cells)
            m_cells[std::size_t(dependent)] &= std::uint8_t(~KNOWN);
    }
    compute(coordinate, index);
}

void TCacheForWorldmapStorageLookupMembers::compute(const TWorldMapCoordinate& coordinate, std::uint32_t index)
{
    const std::uint8_t answer = m_question(coordinate) ? ANSWER : 0;
    if (answer != (m_cells[index] & ANSWER))
        bumpGeneration();
    m_cells[index] = std::uint8_t(KNOWN | answer);
}

}  // namespace marok::worldmap
