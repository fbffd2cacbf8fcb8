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
    // Without a usable effective speed (before the login's formula, or constants that make it
    // 0 or negative) there is no step to animate: taken as 1 it would slide for minutes. A beat
    // of 0 counts as 1.
    const int effectiveSpeed = getEffectiveSpeed(creature.getSpeed());
    if (effectiveSpeed <= 0)
        return 0;
    const double beat = m_beat == 0 ? 1.0 : double(m_beat);
    const double time = std::floor(groundSpeed * 1000.0 / effectiveSpeed);
    return qint64(std::ceil(time / beat) * beat);
}

}  // namespace marok::creatures
