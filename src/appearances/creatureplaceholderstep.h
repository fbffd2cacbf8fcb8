#pragma once

// The frame's step of a creature placeholder, inline: the placeholder's source makes it after
// asking its creature for its step and look, and the creature's own placeholder makes it right
// after stepping the creature itself, so that a walker's every frame is one call.
#include "appearances/creatureplaceholderappearanceinstance.h"
#include "shared/displayvalues.h"

namespace marok::appearances {

inline quint8 TCreaturePlaceholderAppearanceInstance::currentElevationOf(const TPlaceholderCreatureLook& look) const
{
    if (look.moving)
        return quint8(look.movementElevation);
    return TWorldMapAppearanceInstance::getElevation();
}

inline bool TCreaturePlaceholderAppearanceInstance::isDrawnWalking(const TPlaceholderCreatureLook& look) const
{
    if (!look.player)
        return look.moving;
    if (m_movementReset)
        return false;
    return look.moving || (m_keepsWalkingLook && m_lastMovingTime + WALKING_LOOK_GRACE_MSEC >= m_lastUpdateTime);
}

inline void TCreaturePlaceholderAppearanceInstance::makePicture(const IPlaceholderCreature& creature,
                                                                const TPlaceholderCreatureLook& look,
                                                                TPicture& picture) const
{
    const bool walking = isDrawnWalking(look);
    const quint8 frameSwitches = shared::displayValues.creatureFrameSwitches();
    if (!picture.spritesKept || walking != picture.walking || frameSwitches != picture.frameSwitches)
        chooseSprites(creature, look.pOutfit, look.pMount, look.mounted, walking, frameSwitches, picture);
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

inline bool TCreaturePlaceholderAppearanceInstance::takeLook(quint64 now, const IPlaceholderCreature& creature,
                                                             const TPlaceholderCreatureLook& look)
{
    m_lastUpdateTime = now;
    m_movingAtLastUpdate = look.moving;
    if (m_movingAtLastUpdate) {
        m_lastMovingTime = now;
        m_movementReset = false;
    }
    // Made here, where the creature's objects were just read, the picture spares the frame's
    // drawing a visit to each of them.
    if (m_toldOfCreatureChanges) {
        makePicture(creature, look, m_picture);
        m_picture.kept = true;
    }
    return true;
}

}  // namespace marok::appearances
