/*
 * Holds one number with its field, colour and lifetime, and takes its time solely from the caller.
 * The update method records the time and decides whether the number has finished; isFinished and
 * getProgress only report from that last update. Merging changes the value alone, so a sum ends
 * when the first number would have ended.
 */
#include "effects/numericaleffect.h"

#include "shared/displayvalues.h"

#include <algorithm>
#include <limits>

namespace marok::effects {

TNumericalEffect::TNumericalEffect(const marok::worldmap::TWorldMapCoordinate& Field, qint32 Value, const QColor& Color,
                                   qint64 StartTime)
    : TNumericalEffect(Field, Value, Color, StartTime, marok::shared::displayValues.numericalEffectDisplayDurationMsec,
                       marok::shared::displayValues.numericalEffectMergeDurationMsec)
{
}

TNumericalEffect::TNumericalEffect(const marok::worldmap::TWorldMapCoordinate& Field, qint32 Value, const QColor& Color,
                                   qint64 StartTime, qint64 Duration, qint64 MergeDuration)
    : m_field(Field)
    , m_value(Value)
    , m_color(Color)
    , m_startTime(StartTime)
    , m_endTime(StartTime + Duration)
    , m_mergeDuration(MergeDuration)
    , m_lastUpdate(StartTime)
{
}

TNumericalEffect::~TNumericalEffect() = default;

marok::worldmap::TWorldMapCoordinate TNumericalEffect::getCoordinate() const
{
    return m_field;
}

QColor TNumericalEffect::getColor() const
{
    return m_color;
}

qint32 TNumericalEffect::getValue() const
{
    return m_value;
}

qint64 TNumericalEffect::getStartTime() const
{
    return m_startTime;
}

bool TNumericalEffect::update(qint64 now)
{
    m_lastUpdate = now;
    const bool wasFinished = m_finished;
    // With a start of 1000 and a duration of 500, update(1499) leaves it running, update(1500)
    // finishes it and returns true, and update(1510) returns false.
    m_finished = now >= m_endTime;
    return m_finished && !wasFinished;
}

bool TNumericalEffect::isFinished() const
{
    return m_finished;
}

double TNumericalEffect::getProgress() const
{
    // A duration of zero or less counts as fully run, which also keeps the division below from
    // dividing by zero.
    if (m_endTime <= m_startTime)
        return 1.0;
    const double progress = static_cast<double>(m_lastUpdate - m_startTime)
        / static_cast<double>(m_endTime - m_startTime);
    return std::clamp(progress, 0.0, 1.0);
}

bool TNumericalEffect::merge(const TNumericalEffect& other)
{
    if (!canMergeWith(other))
        return false;
    // 64-bit, so that server numbers cannot overflow the sum.
    m_value = qint32(std::clamp<qint64>(qint64(m_value) + other.m_value, std::numeric_limits<qint32>::min(),
                                        std::numeric_limits<qint32>::max()));
    return true;
}

bool TNumericalEffect::canMergeWith(const TNumericalEffect& other) const
{
    // The window is open at its end: with a start of 1000 and a window of 200, a number starting
    // at 1199 merges and one at 1200 does not. One that starts earlier than this number passes as
    // well.
    return m_color == other.m_color && m_field == other.m_field && m_startTime + m_mergeDuration > other.m_startTime;
}

}  // namespace marok::effects
