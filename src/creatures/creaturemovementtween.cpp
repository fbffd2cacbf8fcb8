/*
 * Keeps the state of one walking step and answers where the creature is drawn between its two
 * fields. A call to start lays down the origin, the extents and a time span; update then moves the
 * progress, and the getters derive offsets, elevation and drawing field from that progress and the
 * stretch. The mode decides whether offsets for ordering count from the destination or from the
 * origin.
 */
#include "creatures/creaturemovementtween.h"

#include "shared/geometry/worldmapdirection.h"

#include <algorithm>
#include <cmath>

namespace marok::creatures {

TCreatureMovementTween::TCreatureMovementTween() = default;

TCreatureMovementTween::~TCreatureMovementTween() = default;

void TCreatureMovementTween::stopAtCurrentPosition()
{
    const qint64 start = m_durationTween.getStartTime();
    const qint64 end = m_durationTween.getEndTime();
    // The time is rebuilt from the progress: a step from 1000 to 1400 at 0.5 gives 1200. The new
    // span runs from 1199 to 1200, and updating it to either end makes the step finished or not
    // begun.
    const qint64 now = start + qint64(std::floor(m_durationTween.getProgress() * double(end - start)));
    m_durationTween = marok::animation::TDurationTween(now - 1, now);
    m_durationTween.update(m_mode == MODE_PLACED ? now : now - 1);
}

marok::worldmap::TWorldMapExtent TCreatureMovementTween::getOrderingOffset() const
{
    return orderingOffset(pastHalf());
}

marok::worldmap::TWorldMapSubfieldExtent TCreatureMovementTween::getDrawOffset() const
{
    return drawOffset(pastHalf());
}

quint32 TCreatureMovementTween::getCurrentElevation() const
{
    return pastHalf() ? m_destinationElevation : m_originElevation;
}

void TCreatureMovementTween::setMode(quint32 mode)
{
    m_mode = mode;
}

quint32 TCreatureMovementTween::getMode() const
{
    return m_mode;
}

void TCreatureMovementTween::start(const TCreatureStep& step, quint32 mode)
{
    m_stretch = 1.0;
    const marok::worldmap::TWorldMapCoordinate runningDestination = getDestination();
    // Must run before the members below are overwritten, as it reads the running step's
    // destination, back extent and progress. With the old step at 0.8 by the new start time, the
    // rest is 0.2 and the stretch 1.2; the rest is capped at 0.5.
    if (m_mode == MODE_PLACED && !m_durationTween.isFinished() && step.origin == runningDestination) {
        m_carriedBackExtent = m_backExtent;
        m_durationTween.update(step.startTime);
        const double rest = 1.0 - m_durationTween.getProgress();
        m_stretch = 1.0 + std::min(rest, 0.5);
    }
    m_origin = step.origin;
    m_originElevation = step.originElevation;
    m_destinationElevation = step.destinationElevation;
    m_directionCode = step.direction;
    // Codes above 8 are taken as 8 for the extent, while getDirectionCode still returns the code
    // as given.
    m_stepExtent = TFieldExtent::of(marok::worldmap::fromDirection(int(std::min<quint32>(step.direction, 8))));
    m_backExtent = {-m_stepExtent.x, -m_stepExtent.y, -m_stepExtent.z};
    m_durationTween = marok::animation::TDurationTween(step.startTime, step.endTime);
    m_mode = mode;
}

qint64 TCreatureMovementTween::getStartTime() const
{
    return m_durationTween.getStartTime();
}

qint64 TCreatureMovementTween::getEndTime() const
{
    return m_durationTween.getEndTime();
}

bool TCreatureMovementTween::isFinishedPlaced() const
{
    return m_durationTween.isFinished() && m_mode == MODE_PLACED;
}

bool TCreatureMovementTween::isFinished() const
{
    return m_durationTween.isFinished();
}

bool TCreatureMovementTween::isPastHalf() const
{
    return pastHalf();
}

marok::worldmap::TWorldMapCoordinate TCreatureMovementTween::getOrigin() const
{
    return m_origin;
}

marok::worldmap::TWorldMapCoordinate TCreatureMovementTween::getDestination() const
{
    return marok::worldmap::TWorldMapCoordinate(m_origin.x + m_stepExtent.x, m_origin.y + m_stepExtent.y,
                                                m_origin.z + m_stepExtent.z);
}

double TCreatureMovementTween::getCarriedFactor() const
{
    // With a stretch of 1.2 and a progress of 0.1 the remaining factor is 1.08, so 0.08 of the
    // previous step is left.
    const double remaining = remainingFactor();
    return remaining > 1.0 ? remaining - 1.0 : 0.0;
}

marok::worldmap::TWorldMapSubfieldExtent TCreatureMovementTween::getOffsetFromDestination() const
{
    return offsetFromDestination();
}

marok::worldmap::TWorldMapSubfieldExtent TCreatureMovementTween::getOffsetFromOrigin() const
{
    return offsetFromOrigin();
}

}  // namespace marok::creatures
