/*
 * Builds a self-contained map with its own render objects, fills it from protocol map fields and
 * prepares frames of it. The constructor wires the storages into one render provider, which stays
 * the same object across loads. A load swaps the stored volume and walks the entries cell by cell,
 * turning their records into appearance instances through the factory. After that,
 * updateRenderVolume derives the visible cuboid from the camera that the owner adjusts and has the
 * provider prepare a frame. Loading prepares no frame itself, so new content needs a following
 * updateRenderVolume call.
 */
#include "game/gameworldvolumestorage.h"

#include "appearances/appearanceinstance.h"
#include "appearances/appearanceinstancefactory.h"
#include "creatures/creaturemovementspeedcalculator.h"
#include "creatures/creaturestorage.h"
#include "effects/effectstorage.h"
#include "protobuf/protocol/world_creatures.pb.h"
#include "protobuf/protocol/world_mapfields.pb.h"
#include "renderer/rendervolumeprovider.h"
#include "renderer/worldmapcameraviewport.h"
#include "renderer/worldmaprenderprovider.h"
#include "shared/clock/clockservice.h"
#include "worldmap/ambientlightstorage.h"
#include "worldmap/worldmapfield.h"
#include "worldmap/worldmapstorage.h"
#include "worldmap/worldmapviewport.h"

#include <QLoggingCategory>

#include <limits>

namespace marok::game {

namespace gameworldvolumestorage_detail {

// Receives the warnings for unparsable bytes, an oversized area and a cell count that does not
// match; an invalid area is refused without one.
Q_LOGGING_CATEGORY(lcGameWorldVolume, "marok.game.worldvolume")

constexpr quint32 VOLUME_VIEW_PIXELS = 3200;
// The viewport and the camera copy in updateRenderVolume use the same pair of margins, so change
// them together.
constexpr qint32 VOLUME_MARGIN_BEFORE = 1;
constexpr qint32 VOLUME_MARGIN_AFTER = 2;
constexpr int VOLUME_FIELD_PIXELS = 32;
// The volume keeps no effects of its own; its storage exists for the render provider.
constexpr quint32 VOLUME_MAXIMUM_EFFECTS = 0;
constexpr qint64 VOLUME_AMBIENT_LIGHT_CHANGE = 0;

}  // namespace gameworldvolumestorage_detail

using marok::worldmap::TWorldMapCoordinate;
using marok::worldmap::TWorldMapCuboid;
using marok::worldmap::TWorldMapExtent;

// The initializer list moves the factory and the clock out of their parameters, so the body has to
// read the members instead. Creation order matters too: each object takes finished ones as
// arguments, and the render provider comes last because it needs nearly all of them.
TGameWorldVolumeStorage::TGameWorldVolumeStorage(
    std::shared_ptr<void> pOwnerService,
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<marok::config::TClientOptions> pClientOptions,
    std::shared_ptr<::shared::IClockService> pClockService)
    : m_pOwnerService(std::move(pOwnerService))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pClockService(std::move(pClockService))
{
    m_pWorldMapViewport = std::make_shared<marok::worldmap::TWorldMapViewport>();
    m_pWorldMapViewport->setHorizontalMargins(gameworldvolumestorage_detail::VOLUME_MARGIN_BEFORE,
                                              gameworldvolumestorage_detail::VOLUME_MARGIN_AFTER);
    m_pWorldMapViewport->setVerticalMargins(gameworldvolumestorage_detail::VOLUME_MARGIN_BEFORE,
                                            gameworldvolumestorage_detail::VOLUME_MARGIN_AFTER);
    // A starting size of 3200 / 32 = 100 fields per side, until a load that accepts its area sets
    // a size of its own.
    m_pWorldMapViewport->setViewSize(gameworldvolumestorage_detail::VOLUME_VIEW_PIXELS,
                                     gameworldvolumestorage_detail::VOLUME_VIEW_PIXELS);
    m_pCameraViewport = std::make_shared<marok::renderer::TWorldMapCameraViewport>();
    m_pCreatureMovementSpeedCalculator = std::make_shared<marok::creatures::TCreatureMovementSpeedCalculator>();
    m_pWorldMapStorage = std::make_shared<marok::worldmap::TWorldMapStorage>(m_pCreatureMovementSpeedCalculator,
                                                                             m_pClockService);
    // The map adds no margin of its own; loadMapArea widens the stored volume explicitly.
    m_pWorldMapStorage->setHorizontalMargins(0, 0);
    m_pWorldMapStorage->setVerticalMargins(0, 0);
    m_pRenderVolumeProvider = std::make_shared<marok::renderer::TRenderVolumeProvider>(m_pWorldMapViewport,
                                                                                       m_pWorldMapStorage);
    m_pEffectStorage = std::make_shared<marok::effects::TEffectStorage>(
        gameworldvolumestorage_detail::VOLUME_MAXIMUM_EFFECTS);
    m_pAmbientLightStorage = std::make_shared<marok::worldmap::TAmbientLightStorage>(
        gameworldvolumestorage_detail::VOLUME_AMBIENT_LIGHT_CHANGE);
    m_pCreatureStorage = std::make_shared<marok::creatures::TCreatureStorage>();
    m_pWorldMapRenderProvider = std::make_shared<marok::worldmap::TWorldMapRenderProvider>(
        m_pRenderVolumeProvider, m_pWorldMapStorage, m_pCreatureStorage, m_pAmbientLightStorage, m_pEffectStorage,
        std::move(pClientOptions),
        m_pAppearanceInstanceFactory ? m_pAppearanceInstanceFactory->getAppearanceInstanceTracker() : nullptr);
}

TGameWorldVolumeStorage::~TGameWorldVolumeStorage() = default;

std::shared_ptr<marok::worldmap::TWorldMapRenderProvider> TGameWorldVolumeStorage::getWorldMapRenderProvider() const
{
    return m_pWorldMapRenderProvider;
}

// Hands out the shared camera itself, not a copy: changes made through it take effect at the next
// updateRenderVolume.
std::shared_ptr<marok::renderer::TWorldMapCameraViewport> TGameWorldVolumeStorage::getCameraViewport() const
{
    return m_pCameraViewport;
}

bool TGameWorldVolumeStorage::loadMapArea(const TWorldMapCuboid& area, const QByteArray& serializedFields)
{
    marok::protobuf::protocol::MapFields fields;
    if (!fields.ParseFromArray(serializedFields.constData(), serializedFields.size())) {
        // The other overload, which normally empties the map, is not reached on this path, so the
        // previous area has to be dropped here.
        m_pWorldMapStorage->setStoredVolume(TWorldMapCuboid());
        qCWarning(gameworldvolumestorage_detail::lcGameWorldVolume).noquote()
            << QStringLiteral("The map fields of the area (%1, %2, %3) do not parse (%4 bytes)")
                   .arg(area.first.x)
                   .arg(area.first.y)
                   .arg(area.first.z)
                   .arg(serializedFields.size());
        return false;
    }
    return loadMapArea(area, fields);
}

bool TGameWorldVolumeStorage::loadMapArea(const TWorldMapCuboid& area,
                                          const marok::protobuf::protocol::MapFields& fields)
{
    // Emptying comes before the checks, so a refused area leaves an empty map rather than the
    // previous one.
    m_pWorldMapStorage->setStoredVolume(TWorldMapCuboid());
    if (!area.isValid())
        return false;
    const qint64 cellCount = qint64(area.extent.x) * area.extent.y * area.extent.z;
    // The walk passes its index to coordinateAt as a quint32; this limit keeps that cast lossless.
    if (cellCount > qint64(std::numeric_limits<quint32>::max())) {
        qCWarning(gameworldvolumestorage_detail::lcGameWorldVolume).noquote()
            << QStringLiteral("The area of %1 fields is too large to read").arg(cellCount);
        return false;
    }

    // The upper floors of the area are drawn shifted up and left: the volume reaches that far
    // beyond the corners on every side.
    const qint32 d = area.first.z - area.end.z;
    // The difference d is negative for an area with floors, so adding it moves the start outwards
    // and subtracting it moves the end outwards. With first (100, 100, 5) and end (110, 108, 7), d
    // is -2: the volume runs from (98, 98, 5) to (112, 110, 7), an extent of 14 x 12 x 2, and the
    // view becomes 448 x 384 pixels.
    const TWorldMapCoordinate start(area.first.x + d, area.first.y + d, area.first.z);
    const TWorldMapCoordinate end(area.end.x - d, area.end.y - d, area.end.z);
    const TWorldMapExtent extent(end.x - start.x, end.y - start.y, end.z - start.z);
    m_pWorldMapStorage->setStoredVolume(TWorldMapCuboid(start, extent));
    m_pWorldMapViewport->setViewSize(quint32(extent.x) * gameworldvolumestorage_detail::VOLUME_FIELD_PIXELS,
                                     quint32(extent.y) * gameworldvolumestorage_detail::VOLUME_FIELD_PIXELS);
    m_pWorldMapViewport->setCenterField(start);

    // Read once, so that all instances of a load share one timestamp; without a clock it is 0.
    const qint64 now = m_pClockService ? m_pClockService->currentTimestampMilliseconds() : 0;
    // Skip counts come from data: the walk stops as soon as it leaves the area.
    qint64 index = 0;
    for (const auto& entry : fields.fields()) {
        // An entry beyond the last cell is still counted before the walk stops. Otherwise the
        // index could equal cellCount and surplus data would pass as an exact fit.
        if (index >= cellCount) {
            index += 1 + qint64(entry.skip_count());
            break;
        }
        const TWorldMapCoordinate coordinate = area.coordinateAt(quint32(index));
        // Without a field the entry's records are dropped, but the index below still advances, so
        // later entries keep their cells.
        if (const auto pField = m_pWorldMapStorage->getOrCreateField(coordinate)) {
            marok::worldmap::TWorldMapField::TInstances instances;
            for (const auto& record : entry.appearance_instances()) {
                // Creature records are passed over before the factory sees them.
                if (record.HasExtension(marok::protobuf::protocol::CreatureData::creature_data))
                    continue;
                if (auto pInstance = m_pAppearanceInstanceFactory
                        ? m_pAppearanceInstanceFactory->createFromProtocol(record, coordinate, now)
                        : nullptr)
                    instances.push_back(std::move(pInstance));
            }
            pField->setAppearanceInstances(instances);
        }
        // One cell for the entry itself plus the empty ones after it. For four cells, skip counts
        // 0, 1, 0 put the entries on cells 0, 1 and 3 and end at 4, an exact fit; a last skip
        // count of 2 would end at 6 and fail.
        index += 1 + qint64(entry.skip_count());
    }

    if (index != cellCount) {
        qCWarning(gameworldvolumestorage_detail::lcGameWorldVolume).noquote()
            << QStringLiteral(
                   "Number of processed fields (%1) doesn't fit the number of fields in the area to read (%2)")
                   .arg(index)
                   .arg(cellCount);
        return false;
    }
    return true;
}

void TGameWorldVolumeStorage::updateRenderVolume()
{
    // Works on a local camera, so the margins set below never reach the one the owner holds.
    marok::renderer::TWorldMapCameraViewport camera;
    const int width = m_pCameraViewport->getViewWidth();
    const int height = m_pCameraViewport->getViewHeight();
    // If either dimension is below 1, both become 0, so a half-sized view never reaches the
    // calculation.
    const bool sized = width >= 1 && height >= 1;
    camera.setViewSize(sized ? width : 0, sized ? height : 0);
    camera.setZoomFactor(m_pCameraViewport->getZoomFactor());
    camera.setFloorRange(m_pCameraViewport->getMinimumFloor(), m_pCameraViewport->getMaximumFloor());
    const auto& position = m_pCameraViewport->getCameraPosition();
    camera.setCameraPosition(position.x, position.y, position.z);
    camera.setMargins(
        gameworldvolumestorage_detail::VOLUME_MARGIN_BEFORE, gameworldvolumestorage_detail::VOLUME_MARGIN_AFTER,
        gameworldvolumestorage_detail::VOLUME_MARGIN_BEFORE, gameworldvolumestorage_detail::VOLUME_MARGIN_AFTER);
    // Has to follow all the setters and precede getVisibleCuboid, so that the cuboid reflects the
    // values just copied.
    camera.updateTransform();
    m_pRenderVolumeProvider->setRenderVolume(camera.getVisibleCuboid());
    // Runs after the new render volume is set, so the frame is prepared for what the camera sees
    // now.
    m_pWorldMapRenderProvider->prepareFrame();
}

}  // namespace marok::game
