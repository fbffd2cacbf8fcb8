#pragma once

#include "appearances/placeholdercreature.h"
#include "appearances/worldmapappearanceinstance.h"

#include <memory>

namespace marok::appearances {

// What stands for a creature in a map field's stack: it draws the creature's frames, mount and
// outfit where the creature's step places it. It holds the creature weakly: a creature that is
// gone leaves its placeholder drawing nothing.
class TCreaturePlaceholderAppearanceInstance : public TWorldMapAppearanceInstance
{
public:
    explicit TCreaturePlaceholderAppearanceInstance(std::weak_ptr<IPlaceholderCreature> pCreature);
    ~TCreaturePlaceholderAppearanceInstance() override;

    // Forwards the frame to the creature; a creature is redrawn every frame.
    bool updateAnimation(quint64 now) override;
    worldmap::TWorldMapSubfieldExtent getSubfieldOffset() const override;
    bool isCreature() const override { return true; }
    // Frames, then mount, then outfit, on the field the creature is entering or has entered, so
    // the offset never points right or down.
    void appendDrawInfos(const worldmap::TWorldMapCoordinate& coordinate,
                         std::vector<TAppearanceInstanceDrawInfo>& drawInfos) const override;

    // Empty when the creature no longer exists; TCreature::ofPlaceholder gives the creature model.
    virtual std::shared_ptr<IPlaceholderCreature> getCreature() const;
    virtual quint8 getCurrentElevation() const;
    // The mount's or outfit's shift and the current elevation; (0, 0) without an outfit.
    virtual worldmap::TWorldMapSubfieldExtent getCreatureDisplacement() const;
    // A player keeps its walking sprites for a moment between two steps.
    virtual void setKeepsWalkingLook(bool keepsWalkingLook);
    virtual void setMovementReset(bool movementReset);
    // The creature's look changed (a step, a turn, an outfit, a frame): the next frame steps
    // the placeholder whatever due time it found before.
    void creatureChanged() { animationChanged(); }

    // The placeholders' type: id 99, an outfit type without sprites.
    static const TAppearanceType& placeholderType();

protected:
    // Every frame while the creature walks or keeps its walking look, else when its look next
    // changes by itself; never for a creature that is gone.
    quint64 getAnimationDueTime() const override;

private:
    // The creature while it lives, else null. Creatures live on the GUI thread only: one alive
    // at the check stays alive for the call, and the check costs a read instead of the atomic
    // count changes of a lock, asked for every creature in view every frame.
    IPlaceholderCreature* liveCreature() const { return m_pCreature.expired() ? nullptr : m_pCreatureAddress; }
    // Inline in the source: called for every creature in view every frame.
    bool isDrawnWalking(const TPlaceholderCreatureLook& look) const;
    quint8 currentElevationOf(const TPlaceholderCreatureLook& look) const;
    worldmap::TWorldMapSubfieldExtent displacementOf(const TPlaceholderCreatureLook& look) const;

    std::weak_ptr<IPlaceholderCreature> m_pCreature;
    IPlaceholderCreature* m_pCreatureAddress;
    bool m_keepsWalkingLook = false;
    bool m_movementReset = false;
    quint64 m_lastUpdateTime = 0;
    quint64 m_lastMovingTime = 0;
    bool m_movingAtLastUpdate = false;
};

}  // namespace marok::appearances
