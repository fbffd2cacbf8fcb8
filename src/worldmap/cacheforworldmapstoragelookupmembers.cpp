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

bool TCacheForWorldmapStorageLookupMembers::lookup(const TWorldMapCoordinate& coordinate)
{
    if (!m_volume.contains(coordinate))
        return false;
    const std::uint32_t index = m_volume.getCellIndex(coordinate);
    if (!m_valid[index])
        compute(coordinate, index);
    return m_values[index];
}

void TCacheForWorldmapStorageLookupMembers::setVolume(const TWorldMapCuboid& volume)
{
    m_volume = volume;
    const std::int64_t width = volume.extent.x;
    const std::int64_t height = volume.extent.y;
    const std::int64_t floors = volume.extent.z;
    const std::size_t cells = width < 1 || height < 1 || floors < 1 ? 0 : std::size_t(width * height * floors);
    if (cells != m_values.size()) {
        m_values.resize(cells);
        m_valid.resize(cells);
    }
    // The deltas follow the width and height, which can change while the cell count stays.
    m_dependentIndexDeltas.clear();
    for (const TWorldMapExtent& offset : m_dependentOffsets)
        m_dependentIndexDeltas.push_back((std::int64_t(offset.dz()) * height + offset.dy() + offset.dz()) * width
                                         + offset.dx() + offset.dz());
    std::fill(m_valid.begin(), m_valid.end(), false);
}

void TCacheForWorldmapStorageLookupMembers::refresh(const TWorldMapCoordinate& coordinate)
{
    if (m_volume.contains(coordinate))
        compute(coordinate, m_volume.getCellIndex(coordinate));
}

void TCacheForWorldmapStorageLookupMembers::compute(const TWorldMapCoordinate& coordinate, std::uint32_t index)
{
    const auto cells = std::int64_t(m_valid.size());
    for (const std::int64_t delta : m_dependentIndexDeltas) {
        const std::int64_t dependent = std::int64_t(index) + delta;
        if (dependent >= 0 && dependent < cells)
            m_valid[std::size_t(dependent)] = false;
    }
    m_values[index] = m_question(coordinate);
    m_valid[index] = true;
}

}  // namespace marok::worldmap
