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

qint64 TCreatureMovementSpeedCalculator::getStepDuration(const TCreature& creature,
                                                         const marok::worldmap::TWorldMapExtent& step,
                                                         quint16 groundSpeed) const
{
    marok::worldmap::toDirection(step);
    const auto effectiveSpeed = quint16(getEffectiveSpeed(creature.getSpeed()));
    if (effectiveSpeed == 0)
        return 0;
    const double beat = m_beat == 0 ? 1.0 : double(m_beat);
    const double time = std::floor(double(groundSpeed) * 1000.0 / effectiveSpeed);
    return qint64(std::ceil(time / beat) * beat);
}

}  // namespace marok::creatures
