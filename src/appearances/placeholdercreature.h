#pragma once

#include "shared/geometry/worldmapextent.h"

#include <QColor>
#include <QtGlobal>

#include <limits>
#include <memory>
#include <vector>

namespace marok::appearances {

class IAppearanceInstanceSpriteInfo;
class TOutfitAppearanceInstance;

// What a placeholder draws of its creature in a frame, read in one call: it is asked for every
// creature in view every frame. The step's offsets and elevation hold while the creature walks.
// Whether frames show is asked apart (hasVisibleFrames), only when the sprites are chosen.
struct TPlaceholderCreatureLook
{
    worldmap::TWorldMapExtent movementOrderingOffset;
    worldmap::TWorldMapSubfieldExtent movementDrawOffset;
    quint32 movementElevation = 0;
    bool moving = false;
    bool player = false;
    bool mounted = false;
    // Owned by the creature; valid until it changes its outfit or mount.
    const TOutfitAppearanceInstance* pOutfit = nullptr;
    const TOutfitAppearanceInstance* pMount = nullptr;
};

// What a creature placeholder reads of its creature. The creature model sits above the
// appearances and implements it, so the placeholder can draw a creature it cannot include.
class IPlaceholderCreature
{
public:
    virtual ~IPlaceholderCreature() = default;

    virtual bool isPlayer() const = 0;
    virtual bool isMounted() const = 0;
    virtual bool isMoving() const = 0;
    virtual void updateAnimations(qint64 now) = 0;
    virtual worldmap::TWorldMapSubfieldExtent getMovementOffset() const = 0;
    // References, not copies: they are read for every creature in view every frame.
    virtual const std::shared_ptr<TOutfitAppearanceInstance>& getOutfitInstance() const = 0;
    virtual const std::shared_ptr<TOutfitAppearanceInstance>& getMountInstance() const = 0;
    virtual bool hasVisibleFrames() const = 0;
    // All of the above that a frame draws, at once.
    virtual TPlaceholderCreatureLook getPlaceholderLook() const = 0;
    // updateAnimations, then getPlaceholderLook: one call for the frame's step of a walker.
    virtual TPlaceholderCreatureLook updateAnimationsAndLook(qint64 now) = 0;
    // After updateAnimations: the time at which the creature's look next changes by itself: 0
    // while it walks, else the next phase of its standing outfit (and of the mount it rides) or
    // the end of a temporary mark; NEVER_CHANGES when only news can change it.
    virtual quint64 getNextLookChangeTime() const = 0;
    static constexpr quint64 NEVER_CHANGES = std::numeric_limits<quint64>::max();
    virtual std::vector<QColor> getMapFrameColors() const = 0;
    // The sprite of the map frame colours: the same one while they stay, since it is asked for
    // every frame.
    virtual const std::shared_ptr<IAppearanceInstanceSpriteInfo>& getMapFrameSpriteInfo() const = 0;
};

}  // namespace marok::appearances
