/*
 * Moves an effect picture along a straight line between two map fields. The constructor turns both
 * fields into elevated corners, takes the duration from flightTime and the picture from
 * directionPattern, and hands the path to a tween. From then on updateAnimation steps that tween,
 * and getPosition and isFinished answer from it.
 */
#include "appearances/missileeffectinstance.h"

#include "animation/worldmaplinearmovementtween.h"

#include <cmath>

namespace marok::appearances {

namespace {

constexpr qint64 FLIGHT_TIME_UNIT = 150;

}  // namespace

// Only x and y count. Fields 3 and 4 apart give distance 5, whose root 2.24 is floored to 2, so
// 300 ms; a target with the same x and y gives 0 ms.
qint64 TMissileEffectInstance::flightTime(const worldmap::TWorldMapCoordinate& from,
                                          const worldmap::TWorldMapCoordinate& to)
{
    const double dx = double(to.x) - double(from.x);
    const double dy = double(to.y) - double(from.y);
    const double distance = std::sqrt(dx * dx + dy * dy);
    return qint64(std::floor(std::sqrt(distance))) * FLIGHT_TIME_UNIT;
}

TAppearancePattern TMissileEffectInstance::directionPattern(qint32 dx, qint32 dy)
{
    // Negating dy makes the angle grow counterclockwise with up as positive: (32, -32) gives 45
    // degrees and so the cell {2, 0, 0}.
    const double angle = std::atan2(-double(dy), double(dx)) * 180.0 / M_PI;
    const auto within = [angle](double low, double high) { return angle >= low && angle <= high; };
    // Both ends of a range count, so on a shared bound the earlier test wins: exactly 112.5 picks
    // this cell, not the next.
    if (within(112.5, 157.5))
        return {0, 0, 0};
    if (within(67.5, 112.5))
        return {1, 0, 0};
    if (within(22.5, 67.5))
        return {2, 0, 0};
    if (within(157.5, 180.0) || within(-180.0, -157.5))
        return {0, 1, 0};
    if (within(-22.5, 22.5))
        return {2, 1, 0};
    if (within(-157.5, -112.5))
        return {0, 2, 0};
    if (within(-112.5, -67.5))
        return {1, 2, 0};
    return {2, 2, 0};
}

TMissileEffectInstance::TMissileEffectInstance(const TAppearanceType& appearanceType,
                                               const worldmap::TWorldMapCoordinate& from, quint8 fromElevation,
                                               const worldmap::TWorldMapCoordinate& to, quint8 toElevation,
                                               const TAnimationInfo& animationInfo)
    : TEffectInstance(appearanceType, from, animationInfo)
{
    const auto start = elevatedFieldCorner(from, fromElevation);
    const auto end = elevatedFieldCorner(to, toElevation);
    const auto startTime = qint64(animationInfo.m_startTime);
    // The end point takes the start's z, so the path runs in x and y only.
    m_pMovement = std::make_shared<animation::TWorldMapLinearMovementTween>(
        startTime, startTime + flightTime(from, to), start, ::shared::TCoordinate(end.x, end.y, start.z));
    setPattern(directionPattern(end.x - start.x, end.y - start.y));
}

TMissileEffectInstance::~TMissileEffectInstance() = default;

bool TMissileEffectInstance::updateAnimation(quint64 now)
{
    TEffectInstance::updateAnimation(now);
    m_pMovement->update(qint64(now));
    return true;
}

worldmap::TWorldMapSubfieldCoordinate TMissileEffectInstance::getPosition() const
{
    return worldmap::TWorldMapSubfieldCoordinate(m_pMovement->getCurrentPosition());
}

bool TMissileEffectInstance::isFinished() const
{
    return m_pMovement->isFinished();
}

}  // namespace marok::appearances
