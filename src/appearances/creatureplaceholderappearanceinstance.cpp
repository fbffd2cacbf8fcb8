#include "appearances/creatureplaceholderappearanceinstance.h"

#include "appearances/outfitappearanceinstance.h"
#include "shared/displayvalues.h"
#include "sprites/appearanceinstancespriteinfos.h"

namespace marok::appearances {

namespace {

constexpr TAppearanceType::ID PLACEHOLDER_TYPE_ID = 99;
// How long a player that keeps its walking look may stand between two steps.
constexpr quint64 WALKING_LOOK_GRACE_MSEC = 75;
constexpr qint32 FIELD_PIXELS = 32;

}  // namespace

const TAppearanceType& TCreaturePlaceholderAppearanceInstance::placeholderType()
{
    static const TAppearanceType type = [] {
        TAppearanceType placeholder;
        placeholder.m_id = PLACEHOLDER_TYPE_ID;
        placeholder.m_category = APPEARANCE_CATEGORY_OUTFITS;
        placeholder.setFrameGroup(FRAME_GROUP_OBJECT_INITIAL, TSpriteInfo());
        return placeholder;
    }();
    return type;
}

TCreaturePlaceholderAppearanceInstance::TCreaturePlaceholderAppearanceInstance(
    std::weak_ptr<IPlaceholderCreature> pCreature)
    : TWorldMapAppearanceInstance(placeholderType(), TAnimationInfo{})
    , m_picture(placeholderType())
    , m_pCreature(std::move(pCreature))
    , m_pCreatureAddress(m_pCreature.lock().get())
{
    setDrawsOtherSprites();
}

TCreaturePlaceholderAppearanceInstance::~TCreaturePlaceholderAppearanceInstance() = default;

std::shared_ptr<IPlaceholderCreature> TCreaturePlaceholderAppearanceInstance::getCreature() const
{
    return m_pCreature.lock();
}

inline quint8 TCreaturePlaceholderAppearanceInstance::currentElevationOf(const TPlaceholderCreatureLook& look) const
{
    if (look.moving)
        return quint8(look.movementElevation);
    return TWorldMapAppearanceInstance::getElevation();
}

namespace {

// The shift of what the creature shows, its mount or its outfit; none without either.
worldmap::TWorldMapSubfieldExtent shownShiftOf(const TPlaceholderCreatureLook& look)
{
    const TOutfitAppearanceInstance* pShown = look.mounted ? look.pMount : look.pOutfit;
    return pShown ? pShown->getDisplacement() : worldmap::TWorldMapSubfieldExtent();
}

}  // namespace

inline worldmap::TWorldMapSubfieldExtent TCreaturePlaceholderAppearanceInstance::displacementOf(
    const TPlaceholderCreatureLook& look) const
{
    const worldmap::TWorldMapSubfieldExtent shift = shownShiftOf(look);
    return {shift.x, shift.y, currentElevationOf(look)};
}

inline bool TCreaturePlaceholderAppearanceInstance::isDrawnWalking(const TPlaceholderCreatureLook& look) const
{
    if (!look.player)
        return look.moving;
    if (m_movementReset)
        return false;
    return look.moving || (m_keepsWalkingLook && m_lastMovingTime + WALKING_LOOK_GRACE_MSEC >= m_lastUpdateTime);
}

// Out of line: a walker's sprites change about one frame in six, and the frames between them
// make their picture without this call's registers saved.
Q_NEVER_INLINE void TCreaturePlaceholderAppearanceInstance::chooseSprites(const IPlaceholderCreature& creature,
                                                                          const TPlaceholderCreatureLook& look,
                                                                          bool walking, quint8 frameSwitches,
                                                                          TPicture& picture)
{
    const worldmap::TWorldMapSubfieldExtent shift = shownShiftOf(look);
    picture.record.m_displacement.x = shift.x;
    picture.record.m_displacement.y = shift.y;
    const auto shownSprite = [walking](const TOutfitAppearanceInstance* pShown) {
        return !pShown ? nullptr : walking ? &pShown->getMovingSpriteInfo() : &pShown->getIdleSpriteInfo();
    };
    if (!picture.framesKept || frameSwitches != picture.frameSwitches) {
        picture.pFrames = creature.hasVisibleFrames() ? &creature.getMapFrameSpriteInfo() : nullptr;
        picture.framesKept = true;
    }
    // By layer, in drawing order: frames, mount, outfit.
    const TAppearanceInstanceSpriteInfoPointer* pSprites[LAYER_COUNT] = {
        picture.pFrames, shownSprite(look.mounted ? look.pMount : nullptr), shownSprite(look.pOutfit)};
    picture.layerCount = 0;
    for (quint8 layer = 0; layer < LAYER_COUNT; ++layer) {
        if (pSprites[layer]) {
            picture.pSprites[picture.layerCount] = pSprites[layer];
            picture.layers[picture.layerCount++] = layer;
        }
    }
    picture.frameSwitches = frameSwitches;
    picture.walking = walking;
    picture.spritesKept = true;
}

inline void TCreaturePlaceholderAppearanceInstance::makePicture(const IPlaceholderCreature& creature,
                                                                const TPlaceholderCreatureLook& look,
                                                                TPicture& picture) const
{
    const bool walking = isDrawnWalking(look);
    const quint8 frameSwitches = shared::displayValues.creatureFrameSwitches();
    if (!picture.spritesKept || walking != picture.walking || frameSwitches != picture.frameSwitches)
        chooseSprites(creature, look, walking, frameSwitches, picture);
    // Drawn on the field the creature is entering or has entered, so the offset never points
    // right or down.
    const worldmap::TWorldMapSubfieldExtent& offset = look.movementDrawOffset;
    const bool right = offset.x > 0;
    const bool down = offset.y > 0;
    TAppearanceInstanceDrawInfo& record = picture.record;
    record.m_coordinate.x = look.movementOrderingOffset.x + (right ? 1 : 0);
    record.m_coordinate.y = look.movementOrderingOffset.y + (down ? 1 : 0);
    record.m_coordinate.z = look.movementOrderingOffset.z;
    record.m_offset.x = offset.x - (right ? FIELD_PIXELS : 0);
    record.m_offset.y = offset.y - (down ? FIELD_PIXELS : 0);
    record.m_offset.z = offset.z;
    record.m_displacement.z = currentElevationOf(look);
}

inline void TCreaturePlaceholderAppearanceInstance::appendPicture(const worldmap::TWorldMapCoordinate& coordinate,
                                                                  const TPicture& picture,
                                                                  std::vector<TAppearanceInstanceDrawInfo>& drawInfos)
{
    for (quint8 index = 0; index < picture.layerCount; ++index) {
        // Copied whole and completed in place: no record is made twice.
        drawInfos.push_back(picture.record);
        TAppearanceInstanceDrawInfo& record = drawInfos.back();
        record.m_coordinate.x += coordinate.x;
        record.m_coordinate.y += coordinate.y;
        record.m_coordinate.z += coordinate.z;
        // A record borrows its sprite: making one and dropping it counts no share of it.
        record.m_pSpriteInfo = *picture.pSprites[index];
        record.m_drawLayer = picture.layers[index];
    }
}

bool TCreaturePlaceholderAppearanceInstance::updateAnimation(quint64 now)
{
    IPlaceholderCreature* pCreature = liveCreature();
    if (!pCreature) {
        // Gone while it walked: the due time asked next no longer counts it a walker.
        m_movingAtLastUpdate = false;
        return true;
    }
    const TPlaceholderCreatureLook look = pCreature->updateAnimationsAndLook(qint64(now));
    m_lastUpdateTime = now;
    m_movingAtLastUpdate = look.moving;
    if (m_movingAtLastUpdate) {
        m_lastMovingTime = now;
        m_movementReset = false;
    }
    // Made here, where the creature's objects were just read, the picture spares the frame's
    // drawing a visit to each of them.
    if (m_toldOfCreatureChanges) {
        makePicture(*pCreature, look, m_picture);
        m_picture.kept = true;
    }
    return true;
}

worldmap::TWorldMapSubfieldExtent TCreaturePlaceholderAppearanceInstance::getSubfieldOffset() const
{
    const IPlaceholderCreature* pCreature = liveCreature();
    return pCreature ? pCreature->getMovementOffset() : worldmap::TWorldMapSubfieldExtent();
}

quint8 TCreaturePlaceholderAppearanceInstance::getCurrentElevation() const
{
    const IPlaceholderCreature* pCreature = liveCreature();
    return pCreature ? currentElevationOf(pCreature->getPlaceholderLook()) : getElevation();
}

worldmap::TWorldMapSubfieldExtent TCreaturePlaceholderAppearanceInstance::getCreatureDisplacement() const
{
    const IPlaceholderCreature* pCreature = liveCreature();
    return pCreature ? displacementOf(pCreature->getPlaceholderLook()) : worldmap::TWorldMapSubfieldExtent();
}

quint64 TCreaturePlaceholderAppearanceInstance::getAnimationDueTime() const
{
    // Asked right after updateAnimation: a walker, found walking and alive there, needs no more
    // calls.
    if (m_movingAtLastUpdate)
        return 0;
    const IPlaceholderCreature* pCreature = liveCreature();
    if (!pCreature)
        return IPlaceholderCreature::NEVER_CHANGES;
    // The grace after a step ends within a few frames; stepping through it keeps the last
    // update time that ends it exact.
    if (m_keepsWalkingLook && !m_movementReset && m_lastMovingTime + WALKING_LOOK_GRACE_MSEC >= m_lastUpdateTime)
        return 0;
    return pCreature->getNextLookChangeTime();
}

void TCreaturePlaceholderAppearanceInstance::setKeepsWalkingLook(bool keepsWalkingLook)
{
    m_keepsWalkingLook = keepsWalkingLook;
    creatureChanged();
}

void TCreaturePlaceholderAppearanceInstance::setMovementReset(bool movementReset)
{
    m_movementReset = movementReset;
    creatureChanged();
}

void TCreaturePlaceholderAppearanceInstance::setElevation(quint8 elevation)
{
    TWorldMapAppearanceInstance::setElevation(elevation);
    m_picture.kept = false;
}

void TCreaturePlaceholderAppearanceInstance::appendDrawInfos(const worldmap::TWorldMapCoordinate& coordinate,
                                                             std::vector<TAppearanceInstanceDrawInfo>& drawInfos) const
{
    // A kept picture holds until the creature's look changes or an option chooses other frames.
    if (m_picture.kept && m_picture.frameSwitches == shared::displayValues.creatureFrameSwitches())
        appendPicture(coordinate, m_picture, drawInfos);
    else
        appendCurrentPicture(coordinate, drawInfos);
}

void TCreaturePlaceholderAppearanceInstance::appendCurrentPicture(
    const worldmap::TWorldMapCoordinate& coordinate, std::vector<TAppearanceInstanceDrawInfo>& drawInfos) const
{
    if (const IPlaceholderCreature* pCreature = liveCreature()) {
        TPicture picture(*m_pAppearanceType);
        makePicture(*pCreature, pCreature->getPlaceholderLook(), picture);
        appendPicture(coordinate, picture, drawInfos);
    }
}

}  // namespace marok::appearances
