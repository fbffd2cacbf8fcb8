#include "appearances/creatureplaceholderappearanceinstance.h"

#include "appearances/creatureplaceholderstep.h"
#include "appearances/outfitappearanceinstance.h"
#include "shared/displayvalues.h"
#include "sprites/appearanceinstancespriteinfos.h"

namespace marok::appearances {

namespace {

constexpr TAppearanceType::ID PLACEHOLDER_TYPE_ID = 99;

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
    , m_pCreature(std::move(pCreature))
    , m_pCreatureAddress(m_pCreature.lock().get())
    , m_picture(placeholderType())
{
    setDrawsOtherSprites();
}

TCreaturePlaceholderAppearanceInstance::~TCreaturePlaceholderAppearanceInstance() = default;

std::shared_ptr<IPlaceholderCreature> TCreaturePlaceholderAppearanceInstance::getCreature() const
{
    return m_pCreature.lock();
}

namespace {

// The shift of what the creature shows, its mount when it rides, else its outfit; none without
// either.
worldmap::TWorldMapSubfieldExtent shownShiftOf(const TOutfitAppearanceInstance* pOutfit,
                                               const TOutfitAppearanceInstance* pMount, bool mounted)
{
    const TOutfitAppearanceInstance* pShown = mounted ? pMount : pOutfit;
    return pShown ? pShown->getDisplacement() : worldmap::TWorldMapSubfieldExtent();
}

}  // namespace

inline worldmap::TWorldMapSubfieldExtent TCreaturePlaceholderAppearanceInstance::displacementOf(
    const TPlaceholderCreatureLook& look) const
{
    const worldmap::TWorldMapSubfieldExtent shift = shownShiftOf(look.pOutfit, look.pMount, look.mounted);
    return {shift.x, shift.y, currentElevationOf(look)};
}

// Out of line: a walker's sprites change about one frame in six, and the frames between them
// make their picture without this call's registers saved.
Q_NEVER_INLINE void TCreaturePlaceholderAppearanceInstance::chooseSprites(const IPlaceholderCreature& creature,
                                                                          const TOutfitAppearanceInstance* pOutfit,
                                                                          const TOutfitAppearanceInstance* pMount,
                                                                          bool mounted, bool walking,
                                                                          quint8 frameSwitches, TPicture& picture)
{
    const worldmap::TWorldMapSubfieldExtent shift = shownShiftOf(pOutfit, pMount, mounted);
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
        picture.pFrames, shownSprite(mounted ? pMount : nullptr), shownSprite(pOutfit)};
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

inline void TCreaturePlaceholderAppearanceInstance::appendPicture(const worldmap::TWorldMapCoordinate& coordinate,
                                                                  const TPicture& picture,
                                                                  std::vector<TAppearanceInstanceDrawInfo>& drawInfos)
{
    // Each layer's record copied whole from the picture and completed in place: no record is made
    // twice, and none is read back from the list while its last writes are still on their way.
    for (quint8 index = 0; index < picture.layerCount; ++index) {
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
    return takeLook(now, *pCreature, pCreature->updateAnimationsAndLook(qint64(now)));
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
