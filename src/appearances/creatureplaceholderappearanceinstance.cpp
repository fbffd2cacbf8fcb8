#include "appearances/creatureplaceholderappearanceinstance.h"

#include "appearances/outfitappearanceinstance.h"
#include "sprites/appearanceinstancespriteinfos.h"

namespace marok::appearances {

namespace {

constexpr TAppearanceType::ID PLACEHOLDER_TYPE_ID = 99;
// How long a player that keeps its walking look may stand between two steps.
constexpr quint64 WALKING_LOOK_GRACE_MSEC = 75;
constexpr qint32 FIELD_PIXELS = 32;

enum EPlaceholderLayer : quint8 {
    LAYER_FRAMES = 0,
    LAYER_MOUNT = 1,
    LAYER_OUTFIT = 2,
};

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
{
    setDrawsOtherSprites();
}

TCreaturePlaceholderAppearanceInstance::~TCreaturePlaceholderAppearanceInstance() = default;

std::shared_ptr<IPlaceholderCreature> TCreaturePlaceholderAppearanceInstance::getCreature() const
{
    return m_pCreature.lock();
}

bool TCreaturePlaceholderAppearanceInstance::updateAnimation(quint64 now)
{
    if (IPlaceholderCreature* pCreature = liveCreature()) {
        pCreature->updateAnimations(qint64(now));
        m_lastUpdateTime = now;
        m_movingAtLastUpdate = pCreature->isMoving();
        if (m_movingAtLastUpdate) {
            m_lastMovingTime = now;
            m_movementReset = false;
        }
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

inline quint8 TCreaturePlaceholderAppearanceInstance::currentElevationOf(const TPlaceholderCreatureLook& look) const
{
    if (look.moving)
        return quint8(look.movementElevation);
    return getElevation();
}

worldmap::TWorldMapSubfieldExtent TCreaturePlaceholderAppearanceInstance::getCreatureDisplacement() const
{
    const IPlaceholderCreature* pCreature = liveCreature();
    return pCreature ? displacementOf(pCreature->getPlaceholderLook()) : worldmap::TWorldMapSubfieldExtent();
}

inline worldmap::TWorldMapSubfieldExtent TCreaturePlaceholderAppearanceInstance::displacementOf(
    const TPlaceholderCreatureLook& look) const
{
    const TOutfitAppearanceInstance* pShown = look.mounted ? look.pMount : look.pOutfit;
    const qint32 elevation = currentElevationOf(look);
    if (!pShown)
        return {0, 0, elevation};
    const worldmap::TWorldMapSubfieldExtent shift = pShown->getDisplacement();
    return {shift.x, shift.y, elevation};
}

quint64 TCreaturePlaceholderAppearanceInstance::getAnimationDueTime() const
{
    const IPlaceholderCreature* pCreature = liveCreature();
    if (!pCreature)
        return IPlaceholderCreature::NEVER_CHANGES;
    // Asked right after updateAnimation: a walker, found walking there, needs no more calls.
    if (m_movingAtLastUpdate)
        return 0;
    // The grace after a step ends within a few frames; stepping through it keeps the last
    // update time that ends it exact.
    if (m_keepsWalkingLook && !m_movementReset && m_lastMovingTime + WALKING_LOOK_GRACE_MSEC >= m_lastUpdateTime)
        return 0;
    return pCreature->getNextLookChangeTime();
}

void TCreaturePlaceholderAppearanceInstance::setKeepsWalkingLook(bool keepsWalkingLook)
{
    m_keepsWalkingLook = keepsWalkingLook;
    animationChanged();
}

void TCreaturePlaceholderAppearanceInstance::setMovementReset(bool movementReset)
{
    m_movementReset = movementReset;
    animationChanged();
}

inline bool TCreaturePlaceholderAppearanceInstance::isDrawnWalking(const TPlaceholderCreatureLook& look) const
{
    if (!look.player)
        return look.moving;
    if (m_movementReset)
        return false;
    return look.moving || (m_keepsWalkingLook && m_lastMovingTime + WALKING_LOOK_GRACE_MSEC >= m_lastUpdateTime);
}

void TCreaturePlaceholderAppearanceInstance::appendDrawInfos(const worldmap::TWorldMapCoordinate& coordinate,
                                                             std::vector<TAppearanceInstanceDrawInfo>& drawInfos) const
{
    const IPlaceholderCreature* pCreature = liveCreature();
    if (!pCreature)
        return;
    const TPlaceholderCreatureLook look = pCreature->getPlaceholderLook();
    const worldmap::TWorldMapExtent& ordering = look.movementOrderingOffset;
    worldmap::TWorldMapCoordinate field(coordinate.x + ordering.x, coordinate.y + ordering.y,
                                        coordinate.z + ordering.z);
    worldmap::TWorldMapSubfieldExtent offset = look.movementDrawOffset;
    if (offset.x > 0) {
        offset.x -= FIELD_PIXELS;
        field.x += 1;
    }
    if (offset.y > 0) {
        offset.y -= FIELD_PIXELS;
        field.y += 1;
    }
    const worldmap::TWorldMapSubfieldExtent displacement = displacementOf(look);
    const TAppearanceType* pType = &getAppearanceType();
    // A record borrows its sprite: making one and dropping it counts no share of it.
    const auto append = [&](const TAppearanceInstanceSpriteInfoPointer& pSpriteInfo, quint8 layer) {
        drawInfos.push_back({pType, pSpriteInfo, field, displacement, offset, layer, true});
    };
    if (look.visibleFrames)
        append(pCreature->getMapFrameSpriteInfo(), LAYER_FRAMES);
    const bool walking = isDrawnWalking(look);
    if (look.mounted && look.pMount)
        append(walking ? look.pMount->getMovingSpriteInfo() : look.pMount->getIdleSpriteInfo(), LAYER_MOUNT);
    if (look.pOutfit)
        append(walking ? look.pOutfit->getMovingSpriteInfo() : look.pOutfit->getIdleSpriteInfo(), LAYER_OUTFIT);
}

}  // namespace marok::appearances
