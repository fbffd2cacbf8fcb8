#include "renderer/worldmappicker.h"

#include "appearances/appearancesmanager.h"
#include "appearances/creatureplaceholderappearanceinstance.h"
#include "creatures/creature.h"
#include "renderer/rendervolumeprovider.h"
#include "renderer/worldmaprenderprovider.h"
#include "worldmap/worldmapfield.h"
#include "worldmap/worldmapviewport.h"

#include <algorithm>

namespace marok::worldmap {

namespace {

constexpr qint32 FIELD_PIXELS = 32;
// How far a creature's 32 x 32 picture lies from its own field: a step in progress draws it up
// to one and a half fields towards or away from its neighbour, the elevation under it (at most
// 24 pixels) shifts it up and left, and its look's displacement either way. The point is found
// from the fields within this reach of it. The usual reach holds the looks of ordinary data;
// the loaded looks widen it when one shifts further.
constexpr qint32 STEP_PIXELS = FIELD_PIXELS + FIELD_PIXELS / 2;
constexpr qint32 ELEVATION_PIXELS = 24;
constexpr qint32 USUAL_REACH_LEFT_UP = 4 * FIELD_PIXELS;
constexpr qint32 USUAL_REACH_RIGHT_DOWN = 2 * FIELD_PIXELS + FIELD_PIXELS - 1;

struct TCreatureReach
{
    qint32 leftUp = USUAL_REACH_LEFT_UP;
    qint32 rightDown = USUAL_REACH_RIGHT_DOWN;
};

TCreatureReach creatureReach(const marok::appearances::TAppearancesManager* pAppearancesManager)
{
    if (!pAppearancesManager)
        return {};
    const marok::appearances::TDisplacementReach largest = pAppearancesManager->getLargestDisplacement();
    return {std::max(USUAL_REACH_LEFT_UP, STEP_PIXELS + ELEVATION_PIXELS + largest.leftUp),
            std::max(USUAL_REACH_RIGHT_DOWN, STEP_PIXELS + FIELD_PIXELS - 1 + largest.rightDown)};
}

// The field column or row of a pixel, rounding towards minus infinity so that pixels left of or
// above column 0 find their field too.
qint32 fieldOfPixel(qint32 pixel)
{
    const qint32 quotient = pixel / FIELD_PIXELS;
    return (pixel % FIELD_PIXELS != 0 && pixel < 0) ? quotient - 1 : quotient;
}

}  // namespace

TWorldMapPicker::TWorldMapPicker(std::shared_ptr<marok::renderer::TRenderVolumeProvider> pRenderVolumeProvider,
                                 std::shared_ptr<marok::worldmap::TWorldMapRenderProvider> pWorldMapRenderProvider,
                                 std::shared_ptr<marok::worldmap::TWorldMapStorage> pWorldMapStorage,
                                 std::shared_ptr<const marok::appearances::TAppearancesManager> pAppearancesManager)
    : m_pRenderVolumeProvider(std::move(pRenderVolumeProvider))
    , m_pWorldMapRenderProvider(std::move(pWorldMapRenderProvider))
    , m_pWorldMapStorage(std::move(pWorldMapStorage))
    , m_pAppearancesManager(std::move(pAppearancesManager))
{
}

TWorldMapPicker::~TWorldMapPicker() = default;

std::optional<TWorldMapPicker::TPickedField> TWorldMapPicker::pickField(qint32 x, qint32 y) const
{
    // The candidates of getCandidateCoordinates, tried as they are made: a pick at every pointer
    // move makes no list.
    if (!m_pRenderVolumeProvider || !m_pWorldMapStorage)
        return std::nullopt;
    const TWorldMapCuboid volume = m_pRenderVolumeProvider->getRenderVolume();
    for (qint32 floor = volume.first.z; floor < volume.end.z; ++floor) {
        const TWorldMapCoordinate candidate = coordinateAtFloor(x, y, floor);
        TWorldMapStorage::TField pField = m_pWorldMapStorage->getField(candidate);
        if (pField && pField->hasLookableGroundOrBottom())
            return TPickedField(candidate, std::move(pField));
    }
    return std::nullopt;
}

std::optional<TWorldMapPicker::TPickedField> TWorldMapPicker::findFirstLookableField(
    const std::vector<TWorldMapCoordinate>& candidates) const
{
    if (!m_pWorldMapStorage)
        return std::nullopt;
    for (const TWorldMapCoordinate& candidate : candidates) {
        TWorldMapStorage::TField pField = m_pWorldMapStorage->getField(candidate);
        if (pField && pField->hasLookableGroundOrBottom())
            return TPickedField(candidate, std::move(pField));
    }
    return std::nullopt;
}

std::vector<TWorldMapCoordinate> TWorldMapPicker::getCandidateCoordinates(qint32 x, qint32 y) const
{
    std::vector<TWorldMapCoordinate> candidates;
    if (!m_pRenderVolumeProvider)
        return candidates;
    const TWorldMapCuboid volume = m_pRenderVolumeProvider->getRenderVolume();
    for (qint32 floor = volume.first.z; floor < volume.end.z; ++floor)
        candidates.push_back(coordinateAtFloor(x, y, floor));
    return candidates;
}

TWorldMapCoordinate TWorldMapPicker::coordinateAtFloor(qint32 x, qint32 y, qint32 floor) const
{
    return TWorldMapCoordinate((x - FIELD_PIXELS * floor) / FIELD_PIXELS, (y - FIELD_PIXELS * floor) / FIELD_PIXELS,
                               floor);
}

std::optional<TWorldMapPickResult> TWorldMapPicker::pick(qint32 x, qint32 y) const
{
    const std::optional<TPickedField> picked = pickField(x, y);
    if (!picked)
        return std::nullopt;
    const std::shared_ptr<TWorldMapViewport> pViewport = m_pRenderVolumeProvider
        ? m_pRenderVolumeProvider->getViewport()
        : nullptr;
    const qint32 playerFloor = pViewport ? pViewport->getCenterFloor() : picked->first.z;
    const TWorldMapField& field = *picked->second;

    TWorldMapPickResult result;
    result.pickedCoordinate = picked->first;
    result.playerFloorCoordinate = coordinateAtFloor(x, y, playerFloor);
    result.lightLevel = m_pWorldMapRenderProvider
        ? m_pWorldMapRenderProvider->lightnessAtField(result.playerFloorCoordinate)
        : 255;
    result.walkability = field.getWalkability();
    result.lookObject = field.getTopLookObject();
    result.useObject = field.getTopUseObject();
    result.moveObject = field.getTopMoveObject();
    result.multiUseObject = field.getTopMultiUseObject();
    result.corpseContainer = field.getTopCorpseContainer();
    const TWorldMapField::TInstance pCreature = field.getTopCreaturePlaceholder();
    result.creature = {field.getStackPosition(pCreature), pCreature};
    return result;
}

std::shared_ptr<marok::appearances::TAppearanceInstance> TWorldMapPicker::pickCreature(const QPoint& point) const
{
    const std::shared_ptr<TWorldMapViewport> pViewport = m_pRenderVolumeProvider
        ? m_pRenderVolumeProvider->getViewport()
        : nullptr;
    if (!pViewport || !m_pWorldMapStorage)
        return nullptr;
    const TWorldMapCuboid window = pViewport->getVisibleWindow();
    const qint32 floor = window.first.z;
    const QPoint onFloor = point - QPoint(FIELD_PIXELS * floor, FIELD_PIXELS * floor);
    // Only the fields from which a creature's picture can reach the point, in map order (x,
    // then y) and inside the window, read in place: most hold no creature.
    const TCreatureReach reach = creatureReach(m_pAppearancesManager.get());
    const qint32 firstX = std::max(window.first.x, fieldOfPixel(onFloor.x() - reach.rightDown));
    const qint32 endX = std::min(window.end.x, fieldOfPixel(onFloor.x() + reach.leftUp) + 1);
    const qint32 firstY = std::max(window.first.y, fieldOfPixel(onFloor.y() - reach.rightDown));
    const qint32 endY = std::min(window.end.y, fieldOfPixel(onFloor.y() + reach.leftUp) + 1);
    std::shared_ptr<marok::appearances::TAppearanceInstance> pFound;
    m_pWorldMapStorage->findFieldOfFloor(
        floor, firstX, endX, firstY, endY, [&](const TWorldMapCoordinate&, const TWorldMapField& field) {
            const TWorldMapField::TInstance& pInstance = field.topCreaturePlaceholder();
            if (!pInstance)
                return false;
            const auto* pPlaceholder = dynamic_cast<const marok::appearances::TCreaturePlaceholderAppearanceInstance*>(
                pInstance.get());
            const std::shared_ptr<marok::creatures::TCreature> pCreature = pPlaceholder
                ? marok::creatures::TCreature::ofPlaceholder(*pPlaceholder)
                : nullptr;
            if (!pCreature)
                return false;
            const TWorldMapSubfieldCoordinate drawn = pCreature->getDrawAnchor();
            if (drawn.x <= onFloor.x() && onFloor.x() <= drawn.x + FIELD_PIXELS - 1 && drawn.y <= onFloor.y()
                && onFloor.y() <= drawn.y + FIELD_PIXELS - 1) {
                pFound = pInstance;
                return true;
            }
            return false;
        });
    return pFound;
}

}  // namespace marok::worldmap
