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
        if (pCreature->isMoving()) {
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
    return pCreature ? currentElevationOf(*pCreature) : getElevation();
}

quint8 TCreaturePlaceholderAppearanceInstance::currentElevationOf(const IPlaceholderCreature& creature) const
{
    if (creature.isMoving())
        return quint8(creature.getMovementElevation());
    return getElevation();
}

worldmap::TWorldMapSubfieldExtent TCreaturePlaceholderAppearanceInstance::getCreatureDisplacement() const
{
    const IPlaceholderCreature* pCreature = liveCreature();
    return pCreature ? displacementOf(*pCreature) : worldmap::TWorldMapSubfieldExtent();
}

worldmap::TWorldMapSubfieldExtent TCreaturePlaceholderAppearanceInstance::displacementOf(
    const IPlaceholderCreature& creature) const
{
    const auto& pShown = creature.isMounted() ? creature.getMountInstance() : creature.getOutfitInstance();
    const qint32 elevation = currentElevationOf(creature);
    if (!pShown)
        return {0, 0, elevation};
    const worldmap::TWorldMapSubfieldExtent shift = pShown->getDisplacement();
    return {shift.x, shift.y, elevation};
}

void TCreaturePlaceholderAppearanceInstance::setKeepsWalkingLook(bool keepsWalkingLook)
{
    m_keepsWalkingLook = keepsWalkingLook;
}

void TCreaturePlaceholderAppearanceInstance::setMovementReset(bool movementReset)
{
    m_movementReset = movementReset;
}

bool TCreaturePlaceholderAppearanceInstance::isDrawnWalking(const IPlaceholderCreature& creature) const
{
    if (!creature.isPlayer())
        return creature.isMoving();
    if (m_movementReset)
        return false;
    return creature.isMoving()
        || (m_keepsWalkingLook && m_lastMovingTime + WALKING_LOOK_GRACE_MSEC >= m_lastUpdateTime);
}

void TCreaturePlaceholderAppearanceInstance::appendDrawInfos(const worldmap::TWorldMapCoordinate& coordinate,
                                                             std::vector<TAppearanceInstanceDrawInfo>& drawInfos) const
{
    const IPlaceholderCreature* pCreature = liveCreature();
    if (!pCreature)
        return;
    const worldmap::TWorldMapExtent ordering = pCreature->getMovementOrderingOffset();
    worldmap::TWorldMapCoordinate field(coordinate.x + ordering.x, coordinate.y + ordering.y,
                                        coordinate.z + ordering.z);
    worldmap::TWorldMapSubfieldExtent offset = pCreature->getMovementDrawOffset();
    if (offset.x > 0) {
        offset.x -= FIELD_PIXELS;
        field.x += 1;
    }
    if (offset.y > 0) {
        offset.y -= FIELD_PIXELS;
        field.y += 1;
    }
    const worldmap::TWorldMapSubfieldExtent displacement = displacementOf(*pCreature);
    const TAppearanceType* pType = &getAppearanceType();
    if (pCreature->hasVisibleFrames())
        drawInfos.push_back(
            {pType, pCreature->getMapFrameSpriteInfo(), field, displacement, offset, LAYER_FRAMES, true});
    const bool walking = isDrawnWalking(*pCreature);
    if (pCreature->isMounted()) {
        if (const auto& pMount = pCreature->getMountInstance())
            drawInfos.push_back({pType, walking ? pMount->getMovingSpriteInfo() : pMount->getIdleSpriteInfo(), field,
                                 displacement, offset, LAYER_MOUNT, true});
    }
    if (const auto& pOutfit = pCreature->getOutfitInstance())
        drawInfos.push_back({pType, walking ? pOutfit->getMovingSpriteInfo() : pOutfit->getIdleSpriteInfo(), field,
                             displacement, offset, LAYER_OUTFIT, true});
}

}  // namespace marok::appearances
