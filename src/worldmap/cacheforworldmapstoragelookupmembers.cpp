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
    std::fill(m_cells.begin(), m_cells.end(), std::uint8_t(0));
}

void TCacheForWorldmapStorageLookupMembers::refresh(const TWorldMapCoordinate& coordinate)
{
    // Busy scenes change fields in every frame, mostly in ways no question here cares about
    // (a creature steps on, an object animates): the count moves only when an answer someone may
    // have read moved, so that what was made from the answers is kept. An unknown answer was
    // read by no one and is asked on its first lookup.
    bool changed = recomputeKnown(coordinate);
    for (const TWorldMapExtent& offset : m_dependentOffsets)
        changed |= recomputeKnown(
            TWorldMapCoordinate(coordinate.x + offset.dx(), coordinate.y + offset.dy(), coordinate.z + offset.dz()));
    if (changed)
        bumpGeneration();
}

bool TCacheForWorldmapStorageLookupMembers::recomputeKnown(const TWorldMapCoordinate& coordinate)
{
    if (!m_volume.contains(coordinate))
        return false;
    std::uint8_t& cell = m_cells[m_volume.getCellIndex(coordinate)];
    if (!(cell & KNOWN))
        return false;
    const std::uint8_t before = cell;
    cell = std::uint8_t(KNOWN | (m_question(coordinate) ? ANSWER : 0));
    return cell != before;
}

void TCacheForWorldmapStorageLookupMembers::compute(const TWorldMapCoordinate& coordinate, std::uint32_t index)
{
    // A first answer leaves the count: no one read the cell before, so nothing made from the
    // answers is out of date.
    m_cells[index] = std::uint8_t(KNOWN | (m_question(coordinate) ? ANSWER : 0));
}

}  // namespace marok::worldmap
