#include "creatures/creaturemovementtween.h"

#include "shared/geometry/worldmapdirection.h"

#include <algorithm>
#include <cmath>

namespace marok::creatures {

namespace {

constexpr qint32 TWEEN_FIELD_PIXELS = 32;

// Truncated towards zero, as the picture must not overshoot the field it slides to.
qint32 pixels(qint32 fields, double factor)
{
    return qint32(std::trunc(double(fields) * factor * TWEEN_FIELD_PIXELS));
}

}  // namespace

TCreatureMovementTween::TCreatureMovementTween() = default;

TCreatureMovementTween::~TCreatureMovementTween() = default;

void TCreatureMovementTween::stopAtCurrentPosition()
{
    const qint64 start = m_durationTween.getStartTime();
    const qint64 end = m_durationTween.getEndTime();
    const qint64 now = start + qint64(std::floor(m_durationTween.getProgress() * double(end - start)));
    m_durationTween = marok::animation::TDurationTween(now - 1, now);
    m_durationTween.update(m_mode == MODE_PLACED ? now : now - 1);
}

bool TCreatureMovementTween::update(qint64 now)
{
    return m_durationTween.update(now);
}

marok::worldmap::TWorldMapExtent TCreatureMovementTween::getOrderingOffset() const
{
    return orderingOffset(pastHalf());
}

inline marok::worldmap::TWorldMapExtent TCreatureMovementTween::orderingOffset(bool pastHalf) const
{
    if (m_mode == MODE_PLACED)
        return pastHalf ? marok::worldmap::TWorldMapExtent() : m_backExtent;
    return pastHalf ? m_stepExtent : marok::worldmap::TWorldMapExtent();
}

marok::worldmap::TWorldMapSubfieldExtent TCreatureMovementTween::getDrawOffset() const
{
    return pastHalf() ? offsetFromDestination() : offsetFromOrigin();
}

quint32 TCreatureMovementTween::getCurrentElevation() const
{
    return pastHalf() ? m_destinationElevation : m_originElevation;
}

TCreatureMovementTween::TPicture TCreatureMovementTween::getPicture() const
{
    const bool past = pastHalf();
    TPicture picture;
    picture.orderingOffset = orderingOffset(past);
    picture.drawOffset = past ? offsetFromDestination() : offsetFromOrigin();
    picture.elevation = past ? m_destinationElevation : m_originElevation;
    picture.running = !m_durationTween.isFinished();
    return picture;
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
    m_stepExtent = marok::worldmap::fromDirection(int(std::min<quint32>(step.direction, 8)));
    m_backExtent = marok::worldmap::TWorldMapExtent(-m_stepExtent.x, -m_stepExtent.y, -m_stepExtent.z);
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

inline bool TCreatureMovementTween::pastHalf() const
{
    return m_durationTween.getProgress() / m_stretch >= 0.5;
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

inline double TCreatureMovementTween::remainingFactor() const
{
    return (1.0 - m_durationTween.getProgress()) * m_stretch;
}

double TCreatureMovementTween::getCarriedFactor() const
{
    const double remaining = remainingFactor();
    return remaining > 1.0 ? remaining - 1.0 : 0.0;
}

marok::worldmap::TWorldMapSubfieldExtent TCreatureMovementTween::getOffsetFromDestination() const
{
    return offsetFromDestination();
}

inline marok::worldmap::TWorldMapSubfieldExtent TCreatureMovementTween::offsetFromDestination() const
{
    double remaining = remainingFactor();
    const double carried = remaining > 1.0 ? remaining - 1.0 : 0.0;
    qint32 x = 0;
    qint32 y = 0;
    if (carried > 0.0) {
        x = pixels(m_carriedBackExtent.x, carried);
        y = pixels(m_carriedBackExtent.y, carried);
        remaining = 1.0;
    }
    return marok::worldmap::TWorldMapSubfieldExtent(x + pixels(m_backExtent.x, remaining),
                                                    y + pixels(m_backExtent.y, remaining), 0);
}

marok::worldmap::TWorldMapSubfieldExtent TCreatureMovementTween::getOffsetFromOrigin() const
{
    return offsetFromOrigin();
}

inline marok::worldmap::TWorldMapSubfieldExtent TCreatureMovementTween::offsetFromOrigin() const
{
    // The destination lies one step extent from the origin.
    const marok::worldmap::TWorldMapSubfieldExtent fromDestination = offsetFromDestination();
    return marok::worldmap::TWorldMapSubfieldExtent(m_stepExtent.x * TWEEN_FIELD_PIXELS + fromDestination.x,
                                                    m_stepExtent.y * TWEEN_FIELD_PIXELS + fromDestination.y,
                                                    m_stepExtent.z);
}

}  // namespace marok::creatures
