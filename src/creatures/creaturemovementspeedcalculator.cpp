#include "creatures/creaturemovementspeedcalculator.h"

#include "creatures/creature.h"
#include "shared/geometry/worldmapdirection.h"

#include <cmath>
#include <limits>

namespace marok::creatures {

TCreatureMovementSpeedCalculator::TCreatureMovementSpeedCalculator() = default;

TCreatureMovementSpeedCalculator::~TCreatureMovementSpeedCalculator() = default;

int TCreatureMovementSpeedCalculator::getEffectiveSpeed(quint16 speed) const
{
    const double value = m_a * std::log(double(speed) + m_b) + m_c + 0.5;
    // Server constants can make the logarithm undefined or the value huge; converting such a
    // double to int is undefined.
    if (!std::isfinite(value) || value >= double(std::numeric_limits<int>::max())
        || value <= double(std::numeric_limits<int>::min()))
        return 0;
    return int(value);
}

void TCreatureMovementSpeedCalculator::setSpeedFormula(double A, double B, double C)
{
    m_a = A;
    m_b = B;
    m_c = C;
}

void TCreatureMovementSpeedCalculator::setBeatDuration(quint16 beat)
{
    m_beat = beat;
}

qint64 TCreatureMovementSpeedCalculator::getDiagonalStepDuration(const TCreature& creature,
                                                                 const marok::worldmap::TWorldMapExtent& step,
                                                                 quint16 groundSpeed) const
{
    const int direction = marok::worldmap::toDirection(step);
    const bool diagonal = direction % 2 == 1;
    return stepDuration(creature, diagonal ? 3.0 * groundSpeed : double(groundSpeed));
}

qint64 TCreatureMovementSpeedCalculator::getStepDuration(const TCreature& creature,
                                                         const marok::worldmap::TWorldMapExtent& step,
                                                         quint16 groundSpeed) const
{
    marok::worldmap::toDirection(step);
    return stepDuration(creature, double(groundSpeed));
}

qint64 TCreatureMovementSpeedCalculator::stepDuration(const TCreature& creature, double groundSpeed) const
{
    // Neither a speed of 0 (before the login's formula) nor a beat of 0 may divide: both count as 1.
    quint16 effectiveSpeed = quint16(getEffectiveSpeed(creature.getSpeed()));
    if (effectiveSpeed == 0)
        effectiveSpeed = 1;
    const double beat = m_beat == 0 ? 1.0 : double(m_beat);
    const double time = std::floor(groundSpeed * 1000.0 / effectiveSpeed);
    return qint64(std::ceil(time / beat) * beat);
}

}  // namespace marok::creatures
