#pragma once

#include "appearances/effectinstance.h"

#include <memory>

namespace marok::animation {
class TWorldMapLinearMovementTween;
}

namespace marok::appearances {

// An effect that flies in a straight line from one field to another; its picture points in
// the direction of flight.
class TMissileEffectInstance : public TEffectInstance
{
public:
    TMissileEffectInstance(const TAppearanceType& appearanceType, const worldmap::TWorldMapCoordinate& from,
                           quint8 fromElevation, const worldmap::TWorldMapCoordinate& to, quint8 toElevation,
                           const TAnimationInfo& animationInfo);
    ~TMissileEffectInstance() override;

    // Always true: a flying missile is redrawn every frame.
    bool updateAnimation(quint64 now) override;
    worldmap::TWorldMapSubfieldCoordinate getPosition() const override;
    // Once the flight time has passed.
    bool isFinished() const override;

    // floor(sqrt(distance in fields)) * 150 ms: growing with the square root of the distance.
    static qint64 flightTime(const worldmap::TWorldMapCoordinate& from, const worldmap::TWorldMapCoordinate& to);
    // The cell of the 3 x 3 direction grid for a flight by (dx, dy) sub-field units, y downwards.
    static TAppearancePattern directionPattern(qint32 dx, qint32 dy);

private:
    std::shared_ptr<animation::TWorldMapLinearMovementTween> m_pMovement;
};

}  // namespace marok::appearances
