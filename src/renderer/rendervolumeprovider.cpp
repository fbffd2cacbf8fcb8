/*
 * Works out once per frame which map fields are drawn and keeps the result for later readers. The
 * update takes the player's field and the volume from the viewport, cuts away hidden floors,
 * shifts what is left and stores it. The player's area and floor are read from the viewport at
 * each call instead, so they can run ahead of the stored volume until the next update.
 */
#include "renderer/rendervolumeprovider.h"

#include "renderer/visiblefloors.h"
#include "worldmap/worldmapstorage.h"
#include "worldmap/worldmapviewport.h"

namespace marok::renderer {

namespace {

constexpr std::int32_t FLOOR_COUNT = 16;

}  // namespace

TRenderVolumeProvider::TRenderVolumeProvider(std::shared_ptr<marok::worldmap::TWorldMapViewport> pWorldMapViewport,
                                             std::shared_ptr<marok::worldmap::TWorldMapStorage> pWorldMapStorage)
    : m_pWorldMapViewport(std::move(pWorldMapViewport))
    , m_pWorldMapStorage(std::move(pWorldMapStorage))
{
}

TRenderVolumeProvider::~TRenderVolumeProvider() = default;

void TRenderVolumeProvider::updateRenderVolume()
{
    // Counted before the early return, so a call that leaves the volume as it was counts too.
    ++m_frameCount;
    if (!m_pWorldMapViewport || !m_pWorldMapStorage)
        return;
    const marok::worldmap::TWorldMapCoordinate player = m_pWorldMapViewport->getCenterField();
    const std::int32_t first = computeFirstVisibleFloor(*m_pWorldMapStorage, player);
    // With first at 5 the count passed is 11, which stands for floors 5 to 15.
    const marok::worldmap::TWorldMapCuboid visible = m_pWorldMapViewport->getVolume().intersectedWithFloors(
        first, FLOOR_COUNT - first);
    // A cuboid's x and y hold on its top floor and lean one field per floor down; the shift
    // makes the top floor cover the screen area of the player's floor.
    const std::int32_t shift = player.z - visible.first.z;
    // A player on floor 7 with floor 5 on top gives a shift of 2, so a corner at (100, 200, 5)
    // becomes (102, 202, 5); the extent stays the same.
    m_renderVolume = marok::worldmap::TWorldMapCuboid(
        {visible.first.x + shift, visible.first.y + shift, visible.first.z}, visible.extent);
}

marok::worldmap::TWorldMapCuboid TRenderVolumeProvider::getRenderVolume() const
{
    return m_renderVolume;
}

void TRenderVolumeProvider::setRenderVolume(const marok::worldmap::TWorldMapCuboid& renderVolume)
{
    // Lasts until the next update that has both a viewport and a storage.
    m_renderVolume = renderVolume;
}

marok::worldmap::TWorldMapCuboid TRenderVolumeProvider::getPlayerArea() const
{
    return m_pWorldMapViewport ? m_pWorldMapViewport->getVisibleWindow() : marok::worldmap::TWorldMapCuboid();
}

std::int32_t TRenderVolumeProvider::getPlayerFloor() const
{
    return getPlayerArea().first.z;
}

std::shared_ptr<marok::worldmap::TWorldMapViewport> TRenderVolumeProvider::getViewport() const
{
    return m_pWorldMapViewport;
}

std::int32_t TRenderVolumeProvider::computeFirstVisibleFloor(const marok::worldmap::TWorldMapStorage& storage,
                                                             const marok::worldmap::TWorldMapCoordinate& player) const
{
    // The qualified name reaches the free function; the bare name would find this method and
    // recurse without end.
    return marok::renderer::computeFirstVisibleFloor(storage, player);
}

}  // namespace marok::renderer
