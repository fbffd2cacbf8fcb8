#include "effects/numericaleffect.h"

#include <limits>

namespace marok::effects {

TNumericalEffect::TNumericalEffect(const worldmap::TWorldMapCoordinate& coordinate, qint32 value, const QColor& colour,
                                   qint64 startTime, qint64 duration, qint64 mergeDuration)
    : m_coordinate(coordinate)
    , m_value(value)
    , m_colour(colour)
    , m_startTime(startTime)
    , m_duration(duration)
    , m_mergeDuration(mergeDuration)
{
}

TNumericalEffect::~TNumericalEffect() = default;

void TNumericalEffect::update(qint64 now)
{
    m_finished = now >= m_startTime + m_duration;
}

bool TNumericalEffect::tryMerge(const TNumericalEffect& other)
{
    if (other.m_colour != m_colour || !(other.m_coordinate == m_coordinate)
        || other.m_startTime >= m_startTime + m_mergeDuration)
        return false;
    // 64-bit, so that server numbers cannot overflow the sum.
    m_value = qint32(qBound<qint64>(std::numeric_limits<qint32>::min(), qint64(m_value) + other.m_value,
                                    std::numeric_limits<qint32>::max()));
    return true;
}

}  // namespace marok::effects
