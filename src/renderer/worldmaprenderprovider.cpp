/*
 * Builds, once per frame, the sorted sprite draw records for the fields and effects in the render
 * volume, plus the light map, a table counting appearance types by distance from the player, and a
 * request for the spritesheets of the types seen. prepareFrame drives it: fields are walked first,
 * then effects, then the highlight baseplate is appended, covered records are hidden, and the
 * result is ordered. Records stay in numbered slots between frames, and a slot is remade only when
 * its inputs differ. Scratch lists, the cover grid and the anchors are members, so they hold state
 * from one frame to the next.
 */
#include "renderer/worldmaprenderprovider.h"

#include "appearances/appearanceinstance.h"
#include "appearances/appearanceinstancetracker.h"
#include "appearances/appearancetype.h"
#include "appearances/creatureplaceholderappearanceinstance.h"
#include "appearances/effectinstance.h"
#include "appearances/hangableobjectappearanceinstance.h"
#include "appearances/outfitappearanceinstance.h"
#include "appearances/worldmapappearanceinstance.h"
#include "config/clientoptions.h"
#include "config/rendererchoice.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "effects/effectstorage.h"
#include "renderer/rendervolumeprovider.h"
#include "shared/clock/clockservice.h"
#include "sprites/appearanceinstancespriteinfos.h"
#include "worldmap/lightmap.h"
#include "worldmap/worldmapfield.h"
#include "worldmap/worldmaphighlight.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace marok::worldmap {

namespace {

using marok::renderer::TAppearanceInstanceSpriteDrawCommandInfo;
using marok::renderer::TAppearanceInstanceSpriteDrawCommandInfoCompact;

constexpr qint32 RENDER_FIELD_PIXELS = 32;
// Floor for the light of the player's own creature and of fiendish monsters, applied in
// collectSprite.
constexpr quint8 PLAYER_MINIMUM_BRIGHTNESS = 2;
// A player on a floor numbered above this counts proximity on that one floor only.
constexpr qint32 LAST_SURFACE_FLOOR = 7;
// At 16 phases a second each phase lasts 62.5 ms, and the eight phases left by the mask repeat
// twice a second.
constexpr int BASEPLATE_PHASES_PER_SECOND = 16;
// Works as a modulo only while the number of phases is a power of two: 17 & 7 gives phase 1.
constexpr int BASEPLATE_PHASE_MASK = 7;
constexpr qint32 BASEPLATE_LAYER_CLASS = 3;
constexpr quint8 BASEPLATE_ORDER_BYTE = 7;
// Stack positions on a field stay below this.
constexpr std::size_t DRAW_ORDER_LIMIT = 256;
// A record's mode 0 stands for no highlight.
constexpr int HIGHLIGHT_HOVERED = 1;
constexpr int HIGHLIGHT_ATTACK_TARGET = 2;
constexpr int HIGHLIGHT_FOLLOW_TARGET = 3;
// Answer of the lightness queries while there is no light map.
constexpr quint8 FULL_LIGHTNESS = 255;
// Objects, outfits, effects and missiles.
constexpr int SEEN_TYPE_CATEGORIES = 4;

// Division and remainder that round towards minus infinity, so that cells left of or above the
// grid's origin wrap like the others.
qint32 floorDivide(qint32 value, qint32 divisor)
{
    // C++ division rounds towards zero, so -33 / 32 gives -1; the correction below turns that into
    // -2. An exact -64 / 32 stays -2.
    const qint32 quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

// Needs a positive divisor. With a divisor of 10, -1 leaves the remainder -1 and becomes 9, a
// usable index.
qint32 positiveModulo(qint32 value, qint32 divisor)
{
    const qint32 remainder = value % divisor;
    return remainder < 0 ? remainder + divisor : remainder;
}

// Sprites of these two kinds do not take the hovered highlight, even when their instance is the
// highlighted one.
bool isMarkSprite(const appearances::IAppearanceInstanceSpriteInfo& spriteInfo)
{
    const int kind = spriteInfo.getKind();
    return kind == appearances::APPEARANCE_INSTANCE_SPRITE_INFO_KIND_CREATURE_MARK
        || kind == appearances::APPEARANCE_INSTANCE_SPRITE_INFO_KIND_HIGHLIGHT_BASEPLATE;
}

// Only hangable types hang; the cast is left out for the others.
bool hangsOnHook(const appearances::TAppearanceInstance& instance)
{
    if (!instance.getAppearanceType().m_hang)
        return false;
    const auto* pHangable = dynamic_cast<const appearances::THangableObjectAppearanceInstance*>(&instance);
    return pHangable && pHangable->getHookDirection() != 0;
}

// Lets the binary search in findAnchor compare an entry with a bare coordinate. It must order as
// the sort in buildLyingAnchors does, or the search misses entries.
bool lessByCoordinate(const std::pair<TWorldMapCoordinate, TLyingAnchor>& entry, const TWorldMapCoordinate& coordinate)
{
    return entry.first < coordinate;
}

}  // namespace

// The tables are sized once, so that a type id can index its row directly, with one mark bit for
// each pair of category and type id. The render volume, world map, creature, effect, option and
// tracker pointers may be null; their users test them first.
TWorldMapRenderProvider::TWorldMapRenderProvider(
    std::shared_ptr<marok::renderer::TRenderVolumeProvider> pRenderVolumeProvider,
    std::shared_ptr<marok::worldmap::TWorldMapStorage> pWorldMapStorage,
    std::shared_ptr<marok::creatures::TCreatureStorage> pCreatureStorage,
    std::shared_ptr<marok::worldmap::TAmbientLightStorage> pAmbientLightStorage,
    std::shared_ptr<marok::effects::TEffectStorage> pEffectStorage,
    std::shared_ptr<marok::config::TClientOptions> pClientOptions,
    std::shared_ptr<marok::appearances::TAppearanceInstanceTracker> pAppearanceInstanceTracker)
    : m_pRenderVolumeProvider(std::move(pRenderVolumeProvider))
    , m_pWorldMapStorage(std::move(pWorldMapStorage))
    , m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pAmbientLightStorage(std::move(pAmbientLightStorage))
    , m_pEffectStorage(std::move(pEffectStorage))
    , m_pSortedSpriteRecords(std::make_shared<TSpriteRecords>())
    , m_pClientOptions(std::move(pClientOptions))
    , m_pAppearanceInstanceTracker(std::move(pAppearanceInstanceTracker))
    , m_proximityTable(PROXIMITY_ROWS, TProximityRow{})
    , m_seenTypeMarks(std::size_t(SEEN_TYPE_CATEGORIES) * PROXIMITY_ROWS / 64, 0)
    , m_rowCounted(PROXIMITY_ROWS, 0)
{
    // A row is listed at most once, so this capacity is enough and counting does not reallocate.
    m_countedRows.reserve(PROXIMITY_ROWS);
}

TWorldMapRenderProvider::~TWorldMapRenderProvider() = default;

// The vector behind this pointer is refilled by prepareFrame, so a caller that holds on to it sees
// the next frame's records in it.
const std::shared_ptr<TWorldMapRenderProvider::TSpriteRecords>& TWorldMapRenderProvider::getSortedSpriteRecords() const
{
    return m_pSortedSpriteRecords;
}

// Null before the first complete frame, and whenever lighting is off or the software renderer is
// active.
std::shared_ptr<TLightMap> TWorldMapRenderProvider::getLightMap() const
{
    return m_pLightMap;
}

void TWorldMapRenderProvider::setCloudStep(double fields, qint64 shortestWaitMsec)
{
    m_lightMapBuilder.setCloudStep(fields, shortestWaitMsec);
}

// Gives -1 when there is no light map or it has no clouds, so a caller must not take the result as
// a plain delay.
qint64 TWorldMapRenderProvider::msecUntilCloudsMove() const
{
    return m_pLightMap && m_pLightMap->hasClouds() ? m_lightMapBuilder.msecUntilCloudsMove() : -1;
}

const TWorldMapRenderProvider::TProximityTable& TWorldMapRenderProvider::getProximityTable() const
{
    return m_proximityTable;
}

// Without a volume provider, a map storage or a valid volume it returns early. The proximity table
// is then already emptied, while the records and the light map of the frame before stay as they
// were.
void TWorldMapRenderProvider::prepareFrame()
{
    ++m_frameCount;
    resetProximityTable();
    // With no player the last known position stays, and proximity is measured from there.
    if (m_pCreatureStorage) {
        if (const std::shared_ptr<marok::creatures::TCreature> pPlayer = m_pCreatureStorage->getPlayer())
            m_playerPosition = pPlayer->getPosition();
    }
    if (!m_pRenderVolumeProvider || !m_pWorldMapStorage)
        return;
    const TWorldMapCuboid volume = m_pRenderVolumeProvider->getRenderVolume();
    if (!volume.isValid())
        return;

    m_frameOrigin = volume.first;
    // Kept as a bare address for this frame and only compared, so it does not keep the instance
    // alive.
    m_pFrameHighlightedInstance = m_pWorldMapHighlight ? m_pWorldMapHighlight->getHighlightedInstance().get() : nullptr;
    // Read once per frame: they cannot change while the frame is collected.
    m_frameShowsTargetHighlight = m_pClientOptions && m_pCreatureStorage
        && m_pClientOptions->getBoolOption(config::EClientOption::GameWindowShowTargetHighlight);
    // The 0 used without a creature storage is not compared with a creature's id: target
    // highlights are off then, and the own-player test checks the storage as well.
    m_frameAttackTargetId = m_pCreatureStorage ? m_pCreatureStorage->getAttackTargetId() : 0;
    m_frameFollowTargetId = m_pCreatureStorage ? m_pCreatureStorage->getFollowTargetId() : 0;
    m_framePlayerId = m_pCreatureStorage ? m_pCreatureStorage->getPlayerId() : 0;
    m_pWorldMapStorage->getFieldsInVolume(volume, m_fields);
    // The records of the frame before stay in their slots, to be reused where nothing changed;
    // their keys count from the origin, so a moved view recomputes them all.
    if (m_frameOrigin != m_keptOrigin) {
        std::fill(m_recordInputs.begin(), m_recordInputs.end(), TRecordInputs());
        m_keptOrigin = m_frameOrigin;
    }
    // This is the next slot to fill. m_records keeps its old length meanwhile, which lets
    // placeRecord compare each slot with the frame before.
    m_recordsUsed = 0;
    m_changedSlots.clear();
    m_lights.clear();
    m_seenTypes.clear();
    // Cells are addressed modulo these sizes, so an index stays inside the grid wherever the view
    // lies. A volume of 15 by 11 fields gives 17 by 13, or 221 cells.
    m_coverGridWidth = volume.extent.x + 2;
    m_coverGridHeight = volume.extent.y + 2;
    // Each cell keeps the lowest floor number that covers it, so UNCOVERED has to be no lower than
    // any real floor.
    m_coverGrid.assign(std::size_t(m_coverGridWidth) * std::size_t(m_coverGridHeight), UNCOVERED);

    // Slots are matched by position alone, so the collecting order must stay the same from frame
    // to frame. One extra sprite early in the walk shifts all later slots, which are then compared
    // with other sprites and mostly remade.
    collectFieldRecords(m_fields, m_records, m_lights, m_coverGrid, m_seenTypes);
    collectEffectRecords(volume, m_records, m_lights, m_seenTypes);
    // Drops leftovers before anything is appended: after 500 records last frame and 480 now, slots
    // 480 to 499 go.
    m_records.resize(m_recordsUsed);
    // The baseplate has no inputs to compare, so its slot, right after the used ones, is reported
    // as changed in each frame that shows it.
    appendHighlightBaseplate(m_records);
    m_nextHighlightChange = nextHighlightChange();
    // Slots not placed by their inputs match nothing next frame.
    m_recordInputs.resize(m_records.size());
    std::fill(m_recordInputs.begin() + std::ptrdiff_t(m_recordsUsed), m_recordInputs.end(), TRecordInputs());
    for (std::size_t slot = m_recordsUsed; slot < m_records.size(); ++slot)
        m_changedSlots.push_back(quint32(slot));
    // Has to wait until all records are placed, since a field visited late can cover a record
    // collected early.
    hideCoveredFrameRecords();

    // The marks are cleared by walking the list, so this must happen before the list itself is
    // emptied for the next frame, or those types would be skipped then.
    clearSeenTypeMarks(m_seenTypes);
    std::sort(m_seenTypes.begin(), m_seenTypes.end());
    // The marks already keep out repeats of the known categories; this removes repeats of types
    // outside them, which carry no mark. It relies on the sort before it.
    m_seenTypes.erase(std::unique(m_seenTypes.begin(), m_seenTypes.end()), m_seenTypes.end());
    if (m_pAppearanceInstanceTracker)
        m_pAppearanceInstanceTracker->requestSpritesheetsOfSortedTypes(m_seenTypes);

    // Only the changed slots are named here, so code that writes a record must also list its slot.
    m_recordOrder.order(m_records, m_changedSlots, *m_pSortedSpriteRecords);
    updateLightMap();
}

void TWorldMapRenderProvider::updateLightMap()
{
    // The software renderer cannot multiply the light map over the world.
    const bool lit = m_pClientOptions && m_pClientOptions->getBoolOption(config::EClientOption::LightEffectsEnabled)
        && config::activeRenderer() != config::EQtRenderer::Software;
    // Dropping the map makes the lightness queries report full lightness.
    m_pLightMap = lit ? buildLightMap(m_lights) : nullptr;
}

std::shared_ptr<TLightMap> TWorldMapRenderProvider::buildLightMap(const TLightSources& lights)
{
    if (!m_pRenderVolumeProvider)
        return nullptr;
    return m_lightMapBuilder.build(lights, m_pRenderVolumeProvider->getRenderVolume(),
                                   m_pRenderVolumeProvider->getPlayerFloor(), m_lightMapLookups);
}

void TWorldMapRenderProvider::collectFieldRecords(const TFieldsInVolume& fields, TSpriteRecords& records,
                                                  TLightSources& lights, TCoverGrid& coverGrid, TSeenTypes& seenTypes)
{
    // Built before any field is visited, because the lying object that a field is ordered with may
    // stand on a field later in the list.
    const TLyingAnchors& anchors = buildLyingAnchors(fields);
    for (const auto& field : fields)
        collectInstanceRecords(field, anchors, records, lights, coverGrid, seenTypes);
}

void TWorldMapRenderProvider::collectInstanceRecords(
    const std::pair<TWorldMapCoordinate, TWorldMapStorage::TField>& field, const TLyingAnchors& anchors,
    TSpriteRecords& records, TLightSources& lights, TCoverGrid& coverGrid, TSeenTypes& seenTypes)
{
    if (!field.second)
        return;
    const TWorldMapField::TInstances& instances = field.second->getDrawOrderInstances();
    // The limit keeps the index within a quint8, whose highest value is 255.
    for (std::size_t index = 0; index < instances.size() && index < DRAW_ORDER_LIMIT; ++index) {
        if (instances[index])
            collectSpriteRecords(field.first, quint8(index), instances[index], anchors, records, lights, coverGrid,
                                 seenTypes);
    }
}

void TWorldMapRenderProvider::collectSpriteRecords(
    const TWorldMapCoordinate& coordinate, quint8 drawOrderIndex,
    const std::shared_ptr<marok::appearances::TAppearanceInstance>& pInstance, const TLyingAnchors& anchors,
    TSpriteRecords& records, TLightSources& lights, TCoverGrid& coverGrid, TSeenTypes& seenTypes)
{
    // An instance that cannot be drawn on the map adds nothing, but it still uses up its stack
    // index.
    const appearances::TWorldMapAppearanceInstance* pDrawable = pInstance->asWorldMapInstance();
    if (!pDrawable)
        return;
    TInstanceContext context;
    context.pCoordinate = &coordinate;
    context.drawOrderIndex = drawOrderIndex;
    context.pInstance = pInstance.get();
    context.pAnchors = &anchors;
    if (pDrawable->drawsOwnSpriteOnly()) {
        // The instance's sprite is read where it is kept: no record list and no copy of it.
        const appearances::TAppearanceInstanceSpriteInfoPointer& pSpriteInfo = pDrawable->getCurrentSpriteInfo();
        if (!pSpriteInfo)
            return;
        // The elevation in z moves the sprite left and up as much as x and y do, so it is folded
        // into both and z is passed as 0. A displacement of (8, 8, 4) becomes the offset (-12,
        // -12, 0).
        const worldmap::TWorldMapSubfieldExtent displacement = pDrawable->getOwnDisplacement();
        collectSprite(
            context, &pDrawable->getOwnAppearanceType(), pSpriteInfo, coordinate,
            worldmap::TWorldMapSubfieldExtent(-displacement.x - displacement.z, -displacement.y - displacement.z, 0), 0,
            false, records, lights, coverGrid, seenTypes);
        return;
    }
    // The cast is tried for creatures only; for other instances the placeholder stays null, and so
    // does the creature.
    context.pPlaceholder = pInstance->isCreature()
        ? dynamic_cast<const appearances::TCreaturePlaceholderAppearanceInstance*>(pInstance.get())
        : nullptr;
    const std::shared_ptr<marok::creatures::TCreature> pCreature = context.pPlaceholder
        ? marok::creatures::TCreature::ofPlaceholder(*context.pPlaceholder)
        : nullptr;
    // The context holds bare pointers. The shared pointer above keeps the creature alive until the
    // loop below is done.
    context.pCreature = pCreature.get();
    // A scratch list shared by all instances; clearing it keeps its capacity and drops the
    // previous instance's sprites.
    m_drawInfos.clear();
    pDrawable->appendDrawInfos(coordinate, m_drawInfos);
    for (const appearances::TAppearanceInstanceDrawInfo& drawInfo : m_drawInfos) {
        if (!drawInfo.m_pSpriteInfo)
            continue;
        // The drawn field can differ from the instance's own coordinate. Records and lights use
        // the drawn field, while proximity and the anchor search use the coordinate.
        const auto [field, offset] = drawInfo.getDrawPosition();
        collectSprite(context, drawInfo.m_pAppearanceType, drawInfo.m_pSpriteInfo.shared(), field, offset,
                      drawInfo.m_drawLayer, drawInfo.m_isCreature, records, lights, coverGrid, seenTypes);
    }
}

// Turns one sprite into a record and feeds all the frame's by-products from it. The inputs must be
// complete before placeRecord compares them, and the highlight is set afterwards because it is not
// part of them.
void TWorldMapRenderProvider::collectSprite(const TInstanceContext& instance, const appearances::TAppearanceType* pType,
                                            const marok::renderer::TAppearanceInstanceSpriteInfoPointer& pSpriteInfo,
                                            const TWorldMapCoordinate& field, const TWorldMapSubfieldExtent& offset,
                                            quint8 drawLayer, bool isCreature, TSpriteRecords& records,
                                            TLightSources& lights, TCoverGrid& coverGrid, TSeenTypes& seenTypes)
{
    const TWorldMapCoordinate& coordinate = *instance.pCoordinate;
    // Counts sprites, not instances: an instance drawn with three sprites that share a type adds
    // three.
    if (pType)
        countProximity(coordinate, pType->m_id);
    const marok::renderer::EDrawKind drawKind = pType ? marok::renderer::getDrawKind(*pType, isCreature)
                                                      : marok::renderer::DRAW_KIND_GROUND;
    // Whatever shapes the record, apart from highlight and hidden flag, must go into these inputs.
    // Otherwise a kept record would go on showing old values.
    TRecordInputs inputs(pSpriteInfo.get(), field, offset.x, offset.y);
    qint32 stackIndex = instance.drawOrderIndex;
    quint8 ownStackIndex = 0;
    if (drawKind == marok::renderer::DRAW_KIND_TOP_OBJECT || drawKind == marok::renderer::DRAW_KIND_CREATURE) {
        // Drawn right after a lying object south, east or south-east of it, so that the
        // object is not painted over it.
        if (const TLyingAnchor* pAnchor = findAnchor(*instance.pAnchors, coordinate)) {
            // Example: a creature at (9, 10) with index 1 beside a lying object at (10, 10) with
            // index 3 is ordered as index 3 on (10, 10), with its own 1 kept as the second key.
            ownStackIndex = instance.drawOrderIndex;
            stackIndex = pAnchor->drawOrderIndex;
            inputs.orderedWith = pAnchor->coordinate;
        }
    }
    inputs.placing = TRecordInputs::packPlacing(stackIndex, ownStackIndex, drawKind, drawLayer);
    // Also fills in inputs.size, which the cover step right below needs.
    TAppearanceInstanceSpriteDrawCommandInfoCompact& record = placeRecord(records, inputs, pSpriteInfo);
    // A shifted sprite would leave part of its cells open, so only one drawn exactly on its field
    // counts as cover.
    if (pType && pType->m_coversField && offset.x == 0 && offset.y == 0 && offset.z == 0)
        coverCells(record.m_pixelX, record.m_pixelY, inputs.size, field.z, coverGrid);
    // The hovered pointer may be null; it then matches nothing, because the instances that reach
    // this point are not null.
    const bool isHighlighted = instance.pInstance == m_pHoveredInstance
        || (m_pFrameHighlightedInstance && instance.pInstance == m_pFrameHighlightedInstance);
    const marok::creatures::TCreature* pCreature = instance.pCreature;
    // The sprite's kind is asked only of the highlighted instance's sprites.
    if (isHighlighted && !isMarkSprite(*record.m_pSpriteInfo)) {
        // Hovering wins over the attack target, and that wins over the follow target. A mark
        // sprite of the hovered instance still goes on to the target test.
        record.m_highlightMode = HIGHLIGHT_HOVERED;
    } else if (m_frameShowsTargetHighlight && pCreature) {
        if (pCreature->getId() == m_frameAttackTargetId)
            record.m_highlightMode = HIGHLIGHT_ATTACK_TARGET;
        else if (pCreature->getId() == m_frameFollowTargetId)
            record.m_highlightMode = HIGHLIGHT_FOLLOW_TARGET;
    }

    // In pixels, with the elevation again moving left and up: field x 100, offset -8 and z 4 give
    // 3200 - 8 - 4 = 3188.
    const TWorldMapSubfieldCoordinate lightPosition(RENDER_FIELD_PIXELS * field.x + offset.x - offset.z,
                                                    RENDER_FIELD_PIXELS * field.y + offset.y - offset.z, field.z);
    // A hanging light shines only while it hangs; the instance's type and cast are asked of
    // those lights alone, not of every sprite.
    if (pType && pType->m_lightBrightness > 0
        && (!pType->m_hang || pType->m_unmove || hangsOnHook(*instance.pInstance)))
        lights.push_back({lightPosition, pType->m_lightBrightness, pType->m_lightColor});

    if (instance.pPlaceholder) {
        // A placeholder without its creature can only report its own type; there is no creature
        // light or outfit to read.
        if (!pCreature) {
            if (pType)
                addSeenType(*pType, seenTypes);
            return;
        }
        quint8 brightness = pCreature->getLight().intensity;
        QColor colour = pCreature->getLight().color;
        const bool isOwnPlayer = m_pCreatureStorage && pCreature->getId() == m_framePlayerId;
        bool isFiendish = false;
        for (const marok::creatures::TCreatureOtherIcon& icon : pCreature->getIcons())
            isFiendish = isFiendish || icon.isFiendishMonsterIcon();
        // A brightness of 1 is raised to 2 and turns white, whatever its colour was. From 2
        // upwards both brightness and colour stay the creature's own.
        if ((isOwnPlayer || isFiendish) && brightness < PLAYER_MINIMUM_BRIGHTNESS) {
            brightness = PLAYER_MINIMUM_BRIGHTNESS;
            colour = QColor(Qt::white);
        }
        if (brightness != 0)
            lights.push_back({lightPosition, brightness, colour});
        bool hasLook = false;
        // Outfit and mount each register their own type and may each add a light, on top of the
        // creature's own.
        const auto addLook = [&](const std::shared_ptr<appearances::TOutfitAppearanceInstance>& pLook) {
            if (!pLook)
                return;
            hasLook = true;
            const appearances::TAppearanceType& lookType = pLook->getAppearanceType();
            addSeenType(lookType, seenTypes);
            if (lookType.m_lightBrightness > 0)
                lights.push_back({lightPosition, lookType.m_lightBrightness, lookType.m_lightColor});
        };
        addLook(pCreature->getOutfitInstance());
        if (pCreature->isMounted())
            addLook(pCreature->getMountInstance());
        // The placeholder's type is listed only when neither outfit nor mount gave a type.
        if (!hasLook && pType)
            addSeenType(*pType, seenTypes);
    } else if (pType) {
        addSeenType(*pType, seenTypes);
    }
}

// Takes the next slot of the frame's own list and keeps the record there if its inputs are the
// same as last frame. Any other list has no stored inputs, so records are simply appended to it.
TAppearanceInstanceSpriteDrawCommandInfoCompact& TWorldMapRenderProvider::placeRecord(
    TSpriteRecords& records, TRecordInputs& inputs,
    const marok::renderer::TAppearanceInstanceSpriteInfoPointer& pSpriteInfo)
{
    if (&records != &m_records)
        return makeRecord(records, records.size(), inputs, pSpriteInfo);
    const std::size_t slot = m_recordsUsed++;
    if (slot < records.size() && m_recordInputs[slot].sameAs(inputs)) {
        // Its hidden flag stays: it changes with the cover alone, which is looked at later.
        TAppearanceInstanceSpriteDrawCommandInfoCompact& kept = records[slot];
        // The highlight is not part of the inputs, so last frame's value is wiped here and
        // collectSprite sets it again if it still holds.
        kept.m_highlightMode = 0;
        // Fresh inputs do not know the sprite's size yet, and the caller needs it for the cover.
        inputs.size = m_recordInputs[slot].size;
        return kept;
    }
    return makeRecord(records, slot, inputs, pSpriteInfo);
}

// Writes the record into its slot, or appends it when the slot is the first one past the end.
// Slots rise one at a time, so they never lie further out than that.
TAppearanceInstanceSpriteDrawCommandInfoCompact& TWorldMapRenderProvider::makeRecord(
    TSpriteRecords& records, std::size_t slot, TRecordInputs& inputs,
    const marok::renderer::TAppearanceInstanceSpriteInfoPointer& pSpriteInfo)
{
    const bool ownList = &records == &m_records;
    TAppearanceInstanceSpriteDrawCommandInfo info(pSpriteInfo, inputs.field, QPoint(inputs.offsetX, inputs.offsetY),
                                                  inputs.stackIndex(), marok::renderer::EDrawKind(inputs.drawKind()),
                                                  inputs.subOrder());
    info.m_ownStackIndex = inputs.ownStackIndex();
    // Replaces the coordinate after construction: the constructor gets the field the sprite is
    // drawn on, while this is the field it is ordered with.
    info.m_coordinate = inputs.orderedWith;
    inputs.size = pSpriteInfo->getSize();
    if (!ownList || slot >= records.size()) {
        records.emplace_back(std::move(info), m_frameOrigin);
        // Records and inputs are parallel lists, so the second must grow before its slot is
        // written below.
        if (ownList)
            m_recordInputs.resize(records.size());
    } else {
        records[slot] = TAppearanceInstanceSpriteDrawCommandInfoCompact(std::move(info), m_frameOrigin);
    }
    if (ownList) {
        m_recordInputs[slot] = inputs;
        m_changedSlots.push_back(quint32(slot));
    }
    // This reference holds only until the next record is appended, which may move the whole list.
    return records[slot];
}

// Effects do not pass through collectSprite, so they are not counted for proximity, cover nothing,
// take no highlight and are not ordered with lying objects. They can still be hidden by cover.
void TWorldMapRenderProvider::collectEffectRecords(const TWorldMapCuboid& volume, TSpriteRecords& records,
                                                   TLightSources& lights, TSeenTypes& seenTypes)
{
    if (!m_pEffectStorage)
        return;
    m_pEffectStorage->getEffectsInVolume(volume, m_effects);
    for (std::size_t index = 0; index < m_effects.size(); ++index) {
        const appearances::TEffectInstance& effect = *m_effects[index];
        const appearances::TAppearanceInstanceSpriteInfoPointer& pSpriteInfo = effect.getCurrentSpriteInfo();
        if (!pSpriteInfo)
            continue;
        const TWorldMapSubfieldCoordinate position = effect.getPosition();
        // Splits a pixel position into field and rest: x 3210 gives field 100 and offset 10.
        const TWorldMapCoordinate field(position.x / RENDER_FIELD_PIXELS, position.y / RENDER_FIELD_PIXELS, position.z);
        const QPoint offset(position.x % RENDER_FIELD_PIXELS, position.y % RENDER_FIELD_PIXELS);
        const appearances::TAppearanceType& type = effect.getAppearanceType();
        TRecordInputs inputs(pSpriteInfo.get(), field, offset.x(), offset.y());
        // The place in the effect list serves as the stack index.
        inputs.placing = TRecordInputs::packPlacing(qint32(index), 0, marok::renderer::getDrawKind(type, false), 0);
        placeRecord(records, inputs, pSpriteInfo);
        addSeenType(type, seenTypes);
        if (type.m_lightBrightness > 0)
            lights.push_back({position, type.m_lightBrightness, type.m_lightColor});
    }
    // The effects stay alive through the storage; holding them here would outlive it.
    m_effects.clear();
}

const TWorldMapRenderProvider::TLyingObjects& TWorldMapRenderProvider::findLyingObjects(const TFieldsInVolume& fields)
{
    m_lyingObjects.clear();
    for (const auto& field : fields) {
        // Most fields say so without their instances being read.
        if (!field.second || !field.second->mayHoldLyingObject())
            continue;
        const TWorldMapField::TInstances& instances = field.second->getDrawOrderInstances();
        // The same limit as in collectInstanceRecords, so the indices found here are the ones the
        // records use.
        for (std::size_t index = 0; index < instances.size() && index < DRAW_ORDER_LIMIT; ++index) {
            if (instances[index] && instances[index]->getAppearanceType().m_lyingObject)
                m_lyingObjects.emplace_back(field.first, quint8(index));
        }
    }
    return m_lyingObjects;
}

const TWorldMapRenderProvider::TLyingAnchors& TWorldMapRenderProvider::buildLyingAnchors(const TFieldsInVolume& fields)
{
    // The anchors follow from the lying objects alone: the same objects as last time keep them
    // (at first none, whose anchors are none).
    const TLyingObjects& lyingObjects = findLyingObjects(fields);
    // The comparison includes the stack index, so an object that only moved within its stack also
    // leads to new anchors.
    if (lyingObjects == m_previousLyingObjects)
        return m_lyingAnchors;
    m_previousLyingObjects = lyingObjects;
    m_lyingAnchors.clear();
    for (const auto& [at, index] : lyingObjects) {
        const TLyingAnchor anchor{at, index};
        // The object becomes the anchor of its northern, western and north-western neighbours: one
        // at (10, 10) serves (10, 9), (9, 10) and (9, 9), but not its own field.
        m_lyingAnchors.emplace_back(TWorldMapCoordinate(at.x, at.y - 1, at.z), anchor);
        m_lyingAnchors.emplace_back(TWorldMapCoordinate(at.x - 1, at.y, at.z), anchor);
        m_lyingAnchors.emplace_back(TWorldMapCoordinate(at.x - 1, at.y - 1, at.z), anchor);
    }
    // A stable sort keeps the objects' order per coordinate; the last one of each wins.
    std::stable_sort(m_lyingAnchors.begin(), m_lyingAnchors.end(),
                     [](const auto& left, const auto& right) { return left.first < right.first; });
    // Compacts the list in place. The write position never overtakes the read position, so no
    // entry is overwritten before it has been read.
    auto out = m_lyingAnchors.begin();
    for (auto it = m_lyingAnchors.begin(); it != m_lyingAnchors.end(); ++it) {
        const auto next = std::next(it);
        // Of neighbours with the same coordinate only the last passes this test, which leaves one
        // anchor per coordinate.
        if (next == m_lyingAnchors.end() || it->first != next->first)
            *out++ = *it;
    }
    m_lyingAnchors.erase(out, m_lyingAnchors.end());
    return m_lyingAnchors;
}

// Expects the list sorted and with one entry per coordinate, as buildLyingAnchors leaves it. The
// result points into that list and holds until the anchors are rebuilt; null means that nothing
// lies next to the coordinate.
const TLyingAnchor* TWorldMapRenderProvider::findAnchor(const TLyingAnchors& anchors,
                                                        const TWorldMapCoordinate& coordinate) const
{
    const auto it = std::lower_bound(anchors.begin(), anchors.end(), coordinate, lessByCoordinate);
    return it != anchors.end() && it->first == coordinate ? &it->second : nullptr;
}

quint8 TWorldMapRenderProvider::lightnessAtField(const TWorldMapCoordinate& coordinate) const
{
    return m_pLightMap ? m_pLightMap->lightnessAt(coordinate) : FULL_LIGHTNESS;
}

quint8 TWorldMapRenderProvider::lightnessAtSubfield(const TWorldMapSubfieldCoordinate& coordinate) const
{
    if (!m_pLightMap)
        return FULL_LIGHTNESS;
    // Clamped before it is narrowed: a value of 256 would otherwise wrap round to 0 and read as
    // darkness.
    return quint8(std::clamp<long>(std::lround(m_pLightMap->interpolatedLightnessAt(coordinate)), 0, FULL_LIGHTNESS));
}

// Enters a covering sprite's floor in every whole cell it fills. A 64 by 64 sprite at pixel (-32,
// 0) fills columns -1 and 0; in a grid ten cells wide, column -1 wraps to 9.
void TWorldMapRenderProvider::coverCells(qint32 pixelX, qint32 pixelY, const QSize& size, qint32 floor,
                                         TCoverGrid& coverGrid) const
{
    if (m_coverGridWidth <= 0 || m_coverGridHeight <= 0)
        return;
    const qint32 left = floorDivide(pixelX, RENDER_FIELD_PIXELS);
    const qint32 top = floorDivide(pixelY, RENDER_FIELD_PIXELS);
    for (qint32 cy = top; cy < top + size.height() / RENDER_FIELD_PIXELS; ++cy) {
        for (qint32 cx = left; cx < left + size.width() / RENDER_FIELD_PIXELS; ++cx) {
            qint32& cell = coverGrid[std::size_t(positiveModulo(cy, m_coverGridHeight) * m_coverGridWidth
                                                 + positiveModulo(cx, m_coverGridWidth))];
            // The lowest floor number wins, whatever the order in which the sprites arrive.
            cell = std::min(cell, floor);
        }
    }
}

// Only sets flags and never takes one back, so records used again from an earlier frame must have
// theirs cleared first.
void TWorldMapRenderProvider::markHiddenRecords(const TCoverGrid& coverGrid, TSpriteRecords& records) const
{
    if (m_coverGridWidth <= 0 || m_coverGridHeight <= 0
        || coverGrid.size() < std::size_t(m_coverGridWidth) * std::size_t(m_coverGridHeight))
        return;
    const bool ownList = &records == &m_records;
    for (std::size_t index = 0; index < records.size(); ++index) {
        TAppearanceInstanceSpriteDrawCommandInfoCompact& record = records[index];
        if (!record.m_pSpriteInfo)
            continue;
        // Only the frame's own list has stored sizes; for any other list the sprite is asked.
        const QSize size = ownList ? frameRecordSize(index) : record.m_pSpriteInfo->getSize();
        if (isCovered(record, size, coverGrid))
            record.m_hidden = 1;
    }
}

void TWorldMapRenderProvider::hideCoveredFrameRecords()
{
    // The flag depends only on the record and the cover, so under an unchanged cover just the
    // changed slots are tested. The width is compared too, because grids of 10 by 12 and 12 by 10
    // have equally many cells but lay them out differently.
    if (m_coverGridWidth == m_hiddenByCoverWidth && m_coverGrid == m_hiddenByCover) {
        for (const quint32 slot : m_changedSlots) {
            TAppearanceInstanceSpriteDrawCommandInfoCompact& record = m_records[slot];
            if (!record.m_pSpriteInfo)
                continue;
            record.m_hidden = isCovered(record, frameRecordSize(slot), m_coverGrid) ? 1 : 0;
        }
        return;
    }
    // The cover changed, so a record may have come into view again; all flags start from zero
    // before they are set anew.
    for (TAppearanceInstanceSpriteDrawCommandInfoCompact& record : m_records)
        record.m_hidden = 0;
    markHiddenRecords(m_coverGrid, m_records);
    m_hiddenByCover = m_coverGrid;
    m_hiddenByCoverWidth = m_coverGridWidth;
}

// Slots past the used ones, such as the baseplate's, have no stored size and ask their sprite,
// which must not be null.
QSize TWorldMapRenderProvider::frameRecordSize(std::size_t slot) const
{
    // The records placed by their inputs know their sprite's size from when they were made.
    return slot < m_recordsUsed && slot < m_recordInputs.size() ? m_recordInputs[slot].size
                                                                : m_records[slot].m_pSpriteInfo->getSize();
}

// True only if every cell checked is covered from a floor with a lower number. It answers false
// whenever the grid is unset or too small, so the record stays visible.
bool TWorldMapRenderProvider::isCovered(const TAppearanceInstanceSpriteDrawCommandInfoCompact& record,
                                        const QSize& size, const TCoverGrid& coverGrid) const
{
    if (m_coverGridWidth <= 0 || m_coverGridHeight <= 0
        || coverGrid.size() < std::size_t(m_coverGridWidth) * std::size_t(m_coverGridHeight))
        return false;
    // A sprite off the cell raster reaches into cells that the loop would not look at, so it is
    // never hidden; nor is one smaller than a cell.
    if (record.m_pixelX % RENDER_FIELD_PIXELS != 0 || record.m_pixelY % RENDER_FIELD_PIXELS != 0
        || size.width() < RENDER_FIELD_PIXELS || size.height() < RENDER_FIELD_PIXELS)
        return false;
    // Plain division is enough here, because the check above leaves only multiples of 32, negative
    // ones included.
    const qint32 left = record.m_pixelX / RENDER_FIELD_PIXELS;
    const qint32 top = record.m_pixelY / RENDER_FIELD_PIXELS;
    for (qint32 cy = top; cy < top + size.height() / RENDER_FIELD_PIXELS; ++cy) {
        for (qint32 cx = left; cx < left + size.width() / RENDER_FIELD_PIXELS; ++cx) {
            const qint32 cell = coverGrid[std::size_t(positiveModulo(cy, m_coverGridHeight) * m_coverGridWidth
                                                      + positiveModulo(cx, m_coverGridWidth))];
            // Cover on floor 6 hides a record on floor 7 but not one on floor 6, so a covering
            // sprite does not hide itself.
            if (cell >= record.m_floor)
                return false;
        }
    }
    return true;
}

void TWorldMapRenderProvider::setHoveredAppearanceInstance(const marok::appearances::TAppearanceInstance* pInstance)
{
    // While the context menu is open, the hovered instance stays the one it was when the menu
    // appeared.
    if (m_contextMenuVisible)
        return;
    m_pHoveredInstance = pInstance;
}

void TWorldMapRenderProvider::setHighlightedCoordinate(const TWorldMapCoordinate& coordinate)
{
    m_highlightedCoordinate = coordinate;
}

// A default coordinate means that none is highlighted; the baseplate and nextHighlightChange both
// test for it.
void TWorldMapRenderProvider::clearHighlightedCoordinate()
{
    m_highlightedCoordinate = TWorldMapCoordinate();
}

void TWorldMapRenderProvider::appendHighlightBaseplate(TSpriteRecords& records) const
{
    if (m_highlightedCoordinate == TWorldMapCoordinate())
        return;
    // At 1100 ms this gives 17, which the mask turns into phase 1.
    const auto phase = quint8((clockNow() * BASEPLATE_PHASES_PER_SECOND / 1000) & BASEPLATE_PHASE_MASK);
    // Each phase's sprite is made on first use and then kept, so at most eight are ever created.
    appearances::TAppearanceInstanceSpriteInfoPointer& pSpriteInfo = m_baseplateSprites[phase];
    if (!pSpriteInfo)
        pSpriteInfo = std::make_shared<appearances::TWorldmapHighlightBaseplateSpriteInfo>(phase);
    const TWorldMapCoordinate& at = m_highlightedCoordinate;
    const QSize size = pSpriteInfo->getSize();
    TAppearanceInstanceSpriteDrawCommandInfo info;
    info.m_pSpriteInfo = pSpriteInfo;
    info.m_coordinate = at;
    info.m_stackIndex = 0;
    info.m_layerClass = BASEPLATE_LAYER_CLASS;
    info.m_orderByte = BASEPLATE_ORDER_BYTE;
    info.m_subOrder = 0;
    // Lines up the sprite's right edge with the field's, so a larger one reaches out to the left.
    // With x + z = 10 and a width of 64 this is 320 - 64 + 32 = 288.
    info.m_pixelX = RENDER_FIELD_PIXELS * (at.x + at.z) - size.width() + RENDER_FIELD_PIXELS;
    info.m_pixelY = RENDER_FIELD_PIXELS * (at.y + at.z) - size.height() + RENDER_FIELD_PIXELS;
    records.emplace_back(info, m_frameOrigin);
}

// Without a clock the time is 0, so the baseplate stays in phase 0.
qint64 TWorldMapRenderProvider::clockNow() const
{
    return m_pWorldMapStorage && m_pWorldMapStorage->getClockService()
        ? m_pWorldMapStorage->getClockService()->currentTimestampMilliseconds()
        : 0;
}

// Gives a point in time, not a delay. It must use the same phase formula as
// appendHighlightBaseplate, or the redraw would miss the change of sprite.
qint64 TWorldMapRenderProvider::nextHighlightChange() const
{
    if (m_highlightedCoordinate == TWorldMapCoordinate())
        return NO_HIGHLIGHT_CHANGE;
    // The first millisecond of the next phase.
    const qint64 nextPhase = clockNow() * BASEPLATE_PHASES_PER_SECOND / 1000 + 1;
    // Rounds up, so that the phase has really begun: at 130 ms the phase is 2, the next starts at
    // 187.5 ms, and the result is 188.
    return (nextPhase * 1000 + BASEPLATE_PHASES_PER_SECOND - 1) / BASEPLATE_PHASES_PER_SECOND;
}

void TWorldMapRenderProvider::setWorldMapHighlight(std::shared_ptr<TWorldMapHighlight> pHighlight)
{
    m_pWorldMapHighlight = std::move(pHighlight);
}

// The flag is read only by setHoveredAppearanceInstance and does not clear what is hovered now.
void TWorldMapRenderProvider::setContextMenuVisible(bool visible)
{
    m_contextMenuVisible = visible;
}

// The number of fields that one floor of difference counts for in countProximity; rows already
// counted keep the old weight until the next frame.
void TWorldMapRenderProvider::setFloorWeight(quint32 floorWeight)
{
    m_floorWeight = floorWeight;
}

void TWorldMapRenderProvider::resetProximityTable()
{
    // Only the rows touched since the last reset are cleared, so the cost follows the number of
    // types counted and not the size of the table.
    for (const quint16 row : m_countedRows) {
        m_proximityTable[row].fill(0);
        m_rowCounted[row] = 0;
    }
    m_countedRows.clear();
}

void TWorldMapRenderProvider::countProximity(const TWorldMapCoordinate& coordinate, quint16 typeId)
{
    const TWorldMapCoordinate& player = m_playerPosition;
    // Below the surface, things on other floors are not counted at all.
    if (player.z > LAST_SURFACE_FLOOR && coordinate.z != player.z)
        return;
    // The larger of the x and y distances plus the weighted floors: player (100, 100, 7), object
    // (103, 98, 6) and weight 2 give 3 + 2 = 5. The 64-bit values keep the differences and the
    // product from overflowing.
    const qint64 distance = std::max(std::abs(qint64(player.x) - coordinate.x),
                                     std::abs(qint64(player.y) - coordinate.y))
        + std::abs(qint64(player.z) - coordinate.z) * qint64(m_floorWeight);
    if (distance >= PROXIMITY_DISTANCES)
        return;
    TProximityRow& row = m_proximityTable[typeId];
    // Lists the row the first time it is counted; a row missing from the list would carry its
    // counts into the next frame.
    if (!m_rowCounted[typeId]) {
        m_rowCounted[typeId] = 1;
        m_countedRows.push_back(typeId);
    }
    ++row[std::size_t(distance)];
}

void TWorldMapRenderProvider::addSeenType(const marok::appearances::TAppearanceType& type, TSeenTypes& seenTypes)
{
    // Only the frame's own list is marked: a caller's list of its own is cleared by nobody.
    if (&seenTypes == &m_seenTypes && type.m_category >= 0 && type.m_category < SEEN_TYPE_CATEGORIES) {
        // One bit per category and id, packed 64 to a word: bit 130 is bit 2 of word 2.
        // clearSeenTypeMarks must compute it in the same way.
        const std::size_t bit = std::size_t(type.m_category) * PROXIMITY_ROWS + type.m_id;
        quint64& word = m_seenTypeMarks[bit / 64];
        const quint64 mask = quint64(1) << (bit % 64);
        if (word & mask)
            return;
        word |= mask;
    }
    seenTypes.emplace_back(type.m_category, type.m_id);
}

// Takes back exactly the bits that the listed types set. Clearing a bit twice changes nothing, so
// repeated entries do no harm.
void TWorldMapRenderProvider::clearSeenTypeMarks(const TSeenTypes& seenTypes)
{
    for (const auto& [category, id] : seenTypes) {
        if (category >= 0 && category < SEEN_TYPE_CATEGORIES) {
            const std::size_t bit = std::size_t(category) * PROXIMITY_ROWS + id;
            m_seenTypeMarks[bit / 64] &= ~(quint64(1) << (bit % 64));
        }
    }
}

}  // namespace marok::worldmap
