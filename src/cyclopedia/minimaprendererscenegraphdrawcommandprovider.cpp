/*
 * Builds the tree of draw commands for a minimap view and keeps it until an input changes.
 * updateSpriteDrawCommands compares the current inputs with those of the last build; when they
 * match, it only refreshes the highlight opacity, otherwise rebuild makes a new tree. Floors and
 * highlighted zones lie under the camera command in world pixels, while icons lie beside it in
 * viewport pixels and so keep their size at any zoom. m_pPulseGroup points into the tree that
 * m_pTree owns and must be replaced together with it.
 */
#include "cyclopedia/minimaprendererscenegraphdrawcommandprovider.h"

#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "cyclopedia/minimapicons.h"
#include "cyclopedia/minimaprenderinfostorage.h"
#include "cyclopedia/minimaptiletype.h"
#include "renderer/imageresourcespritedrawcommand.h"
#include "renderer/scenegraphdrawcommand.h"
#include "renderer/worldmapcamera.h"
#include "shared/highlightpulse.h"
#include "sprites/assetspritesheetidentifier.h"
#include "sprites/effectwrapperspritesheetidentifier.h"
#include "sprites/minimaptilespritesheetidentifier.h"
#include "sprites/resourcespritesmanager.h"

#include <array>
#include <stdexcept>

namespace marok::minimap {

namespace {

using renderer::TScenegraphDrawCommandWithChilds;
using TMinimapFloorGroups = std::array<TScenegraphDrawCommandWithChilds*, 16>;

constexpr int MINIMAP_RENDERER_GROUND_FLOOR = 7;
constexpr int MINIMAP_RENDERER_FIELD_PIXELS = 32;
constexpr int MINIMAP_RENDERER_TILE_TYPE_AFTER_LAST = 3;
constexpr float MINIMAP_RENDERER_OTHER_FLOOR_ICON_OPACITY = 0.4f;
constexpr float MINIMAP_RENDERER_ZONE_MASK_SCALE = 0.03125f;
const QColor MINIMAP_RENDERER_ZONE_COLOUR(255, 225, 55);

// The range runs from the camera's floor, first, to the deepest floor drawn, last. The count is
// the number of floors below the first, not the size of the range, for a camera above ground.
struct TMinimapFloorRange
{
    int first = 0;
    int last = 0;
    int count = 1;
};

// Above ground the floors from the camera's down to the ground are drawn, except for the local
// minimap, which has only the camera's floor; below ground only the camera's floor.
TMinimapFloorRange minimapFloorsToDraw(int cameraFloor, int tileType)
{
    if (cameraFloor > MINIMAP_RENDERER_GROUND_FLOOR)
        return {cameraFloor, cameraFloor, 1};
    // For camera floor 5 these two types give first 5, last 7 and count 2; another type gives 5, 5
    // and the same count.
    const bool downToGround = tileType == int(cyclopedia::EMinimapTileType::Satellite)
        || tileType == int(cyclopedia::EMinimapTileType::Minimap);
    return {cameraFloor, downToGround ? MINIMAP_RENDERER_GROUND_FLOOR : cameraFloor,
            MINIMAP_RENDERER_GROUND_FLOOR - cameraFloor};
}

QColor minimapBackgroundColour(int tileType)
{
    switch (tileType) {
    case int(cyclopedia::EMinimapTileType::Satellite):
        return QColor(39, 76, 165);
    case int(cyclopedia::EMinimapTileType::Minimap):
        return QColor(51, 102, 153);
    // The end marker of the tile types is no type to draw, so reaching it stops the build with an
    // exception; other unknown values get black.
    case MINIMAP_RENDERER_TILE_TYPE_AFTER_LAST:
        throw std::runtime_error("Access to  EMinimapTileType::_AfterLast in "
                                 "TMinimapRendererScenegraphDrawCommandProvider::updateSpriteDrawCommands");
    default:
        return QColor(0, 0, 0);
    }
}

// The pixel rectangle of an area on the sheared world map.
QRect minimapWorldPixelRect(const worldmap::TWorldMapCuboid& area)
{
    // Each floor shifts the map by one field in x and y. Field (100, 200) on floor 7 starts at
    // pixel (107 * 32, 207 * 32) = (3424, 6624).
    return QRect((area.first.x + area.first.z) * MINIMAP_RENDERER_FIELD_PIXELS,
                 (area.first.y + area.first.z) * MINIMAP_RENDERER_FIELD_PIXELS,
                 area.extent.dx() * MINIMAP_RENDERER_FIELD_PIXELS, area.extent.dy() * MINIMAP_RENDERER_FIELD_PIXELS);
}

// Made shared at once: a command shares its identifier, and one allocation holds both.
std::shared_ptr<const sprites::ISpriteIdentifier> minimapTileSpriteOf(const worldmap::TGenericWorldMapAreaData& record)
{
    // Only the two tile kinds have a sprite; null tells the caller to skip the record.
    if (const auto* pTile = boost::get<worldmap::TMapTileMapAreaData>(&record.data))
        return std::make_shared<sprites::TAssetSpritesheetIdentifier>(pTile->fileName, pTile->scaleFactor);
    if (const auto* pTile = boost::get<worldmap::TMinimapTileMapAreaData>(&record.data))
        return std::make_shared<sprites::TMinimapTileSpritesheetIdentifier>(pTile->tileCoordinate, pTile->imageIndex,
                                                                            pTile->scaleFactor);
    return nullptr;
}

template <typename TCommand, typename... TArguments>
TCommand& appendMinimapCommand(TScenegraphDrawCommandWithChilds& parent, TArguments&&... arguments)
{
    // The parent takes ownership, and the returned reference holds as long as the parent keeps the
    // child. Moving the pointer does not move the command.
    auto pCommand = std::make_unique<TCommand>(std::forward<TArguments>(arguments)...);
    TCommand& command = *pCommand;
    parent.addChild(std::move(pCommand));
    return command;
}

}  // namespace

// The camera is fetched once here, so a null storage leaves it null too and
// updateSpriteDrawCommands then does nothing.
TMinimapRendererScenegraphDrawCommandProvider::TMinimapRendererScenegraphDrawCommandProvider(
    std::shared_ptr<TMinimapRenderInfoStorage> pStorage)
    : m_pStorage(std::move(pStorage))
    , m_pCamera(m_pStorage ? m_pStorage->getCamera() : nullptr)
{
}

TMinimapRendererScenegraphDrawCommandProvider::~TMinimapRendererScenegraphDrawCommandProvider() = default;

// Decides whether the tree is reused, so an input that changes the drawing must be compared here
// and filled in currentInputs; otherwise the old picture stays. The pulse opacity is left out on
// purpose, as it is refreshed without a rebuild.
bool TMinimapRendererScenegraphDrawCommandProvider::TBuiltFrom::operator==(const TBuiltFrom& other) const
{
    return storageRevision == other.storageRevision && mapRevision == other.mapRevision
        && viewMatrix == other.viewMatrix && viewportWidth == other.viewportWidth
        && viewportHeight == other.viewportHeight && cameraFloor == other.cameraFloor && tileType == other.tileType
        && levelSeparator == other.levelSeparator && showZones == other.showZones;
}

TMinimapRendererScenegraphDrawCommandProvider::TBuiltFrom TMinimapRendererScenegraphDrawCommandProvider::currentInputs()
    const
{
    // Needs both the storage and the camera, which the caller has checked. Missing static data
    // counts as map revision 0.
    TBuiltFrom inputs;
    inputs.storageRevision = m_pStorage->getRevision();
    const auto& pStatic = m_pStorage->getStaticDataStorage();
    inputs.mapRevision = pStatic ? pStatic->getMapRevision() : 0;
    inputs.viewMatrix = m_pCamera->getViewMatrix();
    inputs.viewportWidth = m_pCamera->getViewportWidth();
    inputs.viewportHeight = m_pCamera->getViewportHeight();
    inputs.cameraFloor = m_pCamera->getTopLeftSubfieldCoordinate().z;
    inputs.tileType = m_pStorage->getTileType();
    inputs.levelSeparator = levelSeparator;
    inputs.showZones = showZones;
    return inputs;
}

void TMinimapRendererScenegraphDrawCommandProvider::updateSpriteDrawCommands()
{
    if (!m_pStorage || !m_pCamera)
        return;
    const TBuiltFrom inputs = currentInputs();
    // The usual path while the view stands still: the tree stays and only the opacity of the zone
    // group follows the pulse.
    if (m_pTree && m_builtFrom && *m_builtFrom == inputs) {
        if (m_pPulseGroup != nullptr)
            m_pPulseGroup->setOpacity(marok::shared::highlightPulseOpacity.load(std::memory_order_relaxed));
        return;
    }
    // Cleared first because rebuild frees the old tree, which the pulse pointer points into, and
    // may throw. After an exception there are no recorded inputs, so the next call builds again
    // instead of keeping a partial tree.
    m_builtFrom.reset();
    m_pPulseGroup = nullptr;
    rebuild(inputs);
    m_builtFrom = inputs;
}

void TMinimapRendererScenegraphDrawCommandProvider::rebuild(const TBuiltFrom& inputs)
{
    const int cameraFloor = inputs.cameraFloor;
    const int tileType = inputs.tileType;
    const TMinimapFloorRange floors = minimapFloorsToDraw(cameraFloor, tileType);
    const QMatrix4x4& viewMatrix = inputs.viewMatrix;
    const worldmap::TWorldMapCuboid visible = m_pCamera->getVisibleCuboid();

    // The new root replaces the old tree at once; the reference stays valid because only the
    // pointer moves.
    auto pRoot = renderer::makeDrawCommandWithChilds();
    TScenegraphDrawCommandWithChilds& root = *pRoot;
    m_pTree = std::move(pRoot);

    // Added first so that it lies behind everything else and shows where no tile covers the
    // viewport.
    appendMinimapCommand<renderer::TColoredRectangleScenegraphDrawCommand>(
        root, minimapBackgroundColour(tileType),
        QRectF(0, 0, m_pCamera->getViewportWidth(), m_pCamera->getViewportHeight()));
    auto& camera = appendMinimapCommand<renderer::TCameraScenegraphDrawCommand>(root, viewMatrix);
    appendMinimapCommand<TScenegraphDrawCommandWithChilds>(root);
    // Hangs on the root and not on the camera, because appendIcons maps the positions with the
    // view matrix itself; under the camera they would be transformed twice.
    auto& iconGroup = appendMinimapCommand<TScenegraphDrawCommandWithChilds>(root);
    auto& floorsGroup = appendMinimapCommand<TScenegraphDrawCommandWithChilds>(camera);
    // Added after the floors so that the zones lie over the tiles. It exists even with zones
    // switched off, so the pulse pointer is set after each complete build.
    auto& pulseGroup = appendMinimapCommand<renderer::TOpacityScenegraphDrawCommand>(
        camera, marok::shared::highlightPulseOpacity.load(std::memory_order_relaxed));
    m_pPulseGroup = &pulseGroup;

    TMinimapFloorGroups floorGroups{};
    // Goes from the deepest floor up, so that higher floors cover lower ones. With floors 5 to 7
    // the groups are made in the order 7, 6, 5, and the other entries stay null.
    for (int floor = int(floorGroups.size()) - 1; floor >= 0; --floor) {
        if (floor >= floors.first && floor <= floors.last)
            floorGroups[std::size_t(floor)] = &appendMinimapCommand<TScenegraphDrawCommandWithChilds>(floorsGroup);
    }

    // One is added for the camera's own floor: with camera floor 5 the count is 2, and 3 stands
    // for floors 5, 6 and 7.
    for (const worldmap::TGenericWorldMapAreaData& record : m_pStorage->getTileRenderInfos(floors.count + 1)) {
        std::shared_ptr<const sprites::ISpriteIdentifier> pSprite = minimapTileSpriteOf(record);
        const int floor = record.area.first.z;
        // The bounds are tested before the array is indexed. Tiles of floors outside the drawn
        // range find a null group and are left out.
        if (!pSprite || floor < 0 || floor >= int(floorGroups.size()) || floorGroups[std::size_t(floor)] == nullptr)
            continue;
        appendMinimapCommand<renderer::TSpriteScenegraphDrawCommand>(
            *floorGroups[std::size_t(floor)], std::move(pSprite), minimapWorldPixelRect(record.area));
    }

    // A separator of 0 adds no shade, and neither does a camera below ground, where a single floor
    // is drawn.
    if (levelSeparator > 0.0f && cameraFloor <= MINIMAP_RENDERER_GROUND_FLOOR) {
        QColor shade(0, 0, 0);
        // Values above 1 are cut to full black.
        shade.setAlphaF(qBound(0.0f, levelSeparator, 1.0f));
        const QRectF shadeRect((visible.first.x + visible.first.z) * MINIMAP_RENDERER_FIELD_PIXELS,
                               (visible.first.y + visible.first.z) * MINIMAP_RENDERER_FIELD_PIXELS,
                               (visible.extent.dx() + 8) * MINIMAP_RENDERER_FIELD_PIXELS,
                               (visible.extent.dy() + 8) * MINIMAP_RENDERER_FIELD_PIXELS);
        // Each shade is added after the tiles of its floor, so it darkens them and whatever lies
        // deeper, but not the floors above. With floors 5 to 7, floor 7 is seen through two
        // shades, floor 6 through one, and the camera's floor through none.
        for (int floor = floors.last; floor > floors.first; --floor) {
            if (floorGroups[std::size_t(floor)] != nullptr)
                appendMinimapCommand<renderer::TColoredRectangleScenegraphDrawCommand>(*floorGroups[std::size_t(floor)],
                                                                                       shade, shadeRect);
        }
    }

    if (showZones)
        appendZones(pulseGroup);
    appendIcons(iconGroup, cameraFloor);
}

void TMinimapRendererScenegraphDrawCommandProvider::appendZones(TScenegraphDrawCommandWithChilds& pulseGroup) const
{
    auto pZones = renderer::makeDrawCommandWithChilds();
    const std::vector<worldmap::TGenericWorldMapAreaData> highlighted = m_pStorage->getHighlightedSubAreaRenderInfos();
    // While a highlight shows, the pulse must move every frame.
    pulseGroup.setNeedsRepaint(highlighted.empty() ? 0 : 1);
    for (const worldmap::TGenericWorldMapAreaData& record : highlighted) {
        // Highlighted records of another kind have no mask to draw.
        const auto* pSubArea = boost::get<worldmap::TSubAreaWorldMapAreaData>(&record.data);
        if (pSubArea == nullptr)
            continue;
        auto pMask = std::make_unique<sprites::TAssetSpritesheetIdentifier>(pSubArea->maskFileName,
                                                                            MINIMAP_RENDERER_ZONE_MASK_SCALE);
        // The mask only gives the shape; the wrapper draws its silhouette in the zone colour.
        auto& zone = appendMinimapCommand<renderer::TSpriteScenegraphDrawCommand>(
            *pZones,
            std::make_shared<sprites::TEffectWrapperSpritesheetIdentifier>(
                std::move(pMask), sprites::TEffectWrapperSpritesheetIdentifier::EFFECT_MODE_SILHOUETTE,
                MINIMAP_RENDERER_ZONE_COLOUR),
            minimapWorldPixelRect(record.area));
        zone.setSmoothFiltering(1);
    }
    // All zones share one parent, so a single opacity change on the pulse group fades them
    // together.
    pulseGroup.addChild(std::move(pZones));
}

void TMinimapRendererScenegraphDrawCommandProvider::appendIcons(TScenegraphDrawCommandWithChilds& iconGroup,
                                                                int cameraFloor) const
{
    sprites::TResourceSpritesManager* pManager = m_pStorage->getResourceSpritesManager();
    // Without the manager neither image path nor size is known, so the map is drawn without icons.
    if (pManager == nullptr)
        return;
    const QMatrix4x4& viewMatrix = m_pCamera->getViewMatrix();
    for (const worldmap::TGenericWorldMapAreaData& record : m_pStorage->getIconRenderInfos()) {
        const std::optional<TMinimapIcon> icon = minimapIconOf(record);
        if (!icon)
            continue;
        const worldmap::TWorldMapCoordinate& field = record.area.first;
        const bool sameFloor = field.z == cameraFloor;
        const bool bothAboveGround = field.z <= MINIMAP_RENDERER_GROUND_FLOOR
            && cameraFloor <= MINIMAP_RENDERER_GROUND_FLOOR;
        // Above ground, icons of all floors from 0 to 7 are kept, also those over the camera;
        // below ground only those of the camera's floor. For camera floor 5 an icon on floor 7 is
        // drawn dimmed, for camera floor 8 it is left out.
        if (!sameFloor && !bothAboveGround)
            continue;
        const sprites::TResourceSpriteEntry& image = pManager->getEntry(icon->resourceId);
        // The squares stand side by side and are as wide as the strip is high. At a height of 12,
        // square 3 starts at x = 36. A strip without height has no square to cut out.
        const int side = image.m_iconSize.height();
        if (side <= 0)
            continue;
        // The middle of the field with the same floor shift as the tiles: field (100, 200) on
        // floor 7 gives x = 3200 + 16 + 224 = 3440, which is 16 past the left edge of its tile.
        const QPoint anchor = viewMatrix.map(QPoint(field.x * MINIMAP_RENDERER_FIELD_PIXELS + 16 + field.z * 32,
                                                    field.y * MINIMAP_RENDERER_FIELD_PIXELS + 16 + field.z * 32));
        auto pCommand = renderer::makeImageResourceSpriteDrawCommand(
            image.m_resourcePath, QRect(icon->frame * side, 0, side, side), anchor.x(), anchor.y());
        if (sameFloor) {
            iconGroup.addChild(std::move(pCommand));
            continue;
        }
        // Opacity works on a group, so each icon of another floor gets its own and those on the
        // camera's floor stay fully visible.
        auto& dimmed = appendMinimapCommand<renderer::TOpacityScenegraphDrawCommand>(
            iconGroup, MINIMAP_RENDERER_OTHER_FLOOR_ICON_OPACITY);
        dimmed.addChild(std::move(pCommand));
    }
}

}  // namespace marok::minimap
