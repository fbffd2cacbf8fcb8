#include "worldmap/cacheforworldmapstoragelookupmembers.h"

#include "worldmap/worldmapstorage.h"

namespace marok::worldmap {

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

void TCacheForWorldmapStorageLookupMembers::setVolume(const TWorldMapCuboid& volume)
{
    m_volume = volume;
    const std::int64_t width = volume.extent.x;
    const std::int64_t height = volume.extent.y;
    const std::int64_t floors = volume.extent.z;
    const std::size_t cells = width < 1 || height < 1 || floors < 1 ? 0 : std::size_t(width * height * floors);
    if (cells != m_answers.size())
        m_answers.resize(cells);
    // The deltas follow the width and height, which can change while the cell count stays.
    m_dependentIndexDeltas.clear();
    for (const TWorldMapExtent& offset : m_dependentOffsets)
        m_dependentIndexDeltas.push_back((std::int64_t(offset.dz()) * height + offset.dy() + offset.dz()) * width
                                         + offset.dx() + offset.dz());
    std::fill(m_answers.begin(), m_answers.end(), NOT_ASKED);
}

void TCacheForWorldmapStorageLookupMembers::refresh(const TWorldMapCoordinate& coordinate)
{
    if (!m_volume.contains(coordinate))
        return;
    // Only a change makes the dependent cells stale: a first answer changes no other one, and
    // making them stale then would have every frame ask again the cells it asked before.
    const std::uint32_t index = m_volume.getCellIndex(coordinate);
    const auto cells = std::int64_t(m_answers.size());
    for (const std::int64_t delta : m_dependentIndexDeltas) {
        const std::int64_t dependent = std::int64_t(index) + delta;
        if (dependent >= 0 && dependent < cells)
            m_answers[std::size_t(dependent)] = NOT_ASKED;
    }
    compute(coordinate, index);
}

void TCacheForWorldmapStorageLookupMembers::compute(const TWorldMapCoordinate& coordinate, std::uint32_t index)
{
    m_answers[index] = m_question(coordinate) ? YES : NO;
}

}  // namespace marok::worldmap
