#include "creatures/creaturemovementspeedcalculator.h"

namespace marok::creatures {

TCreatureMovementSpeedCalculator::TCreatureMovementSpeedCalculator() = default;

TCreatureMovementSpeedCalculator::~TCreatureMovementSpeedCalculator() = default;

void TCreatureMovementSpeedCalculator::setSpeedFormula(double A, double B, double C)
{
    m_A = A;
    m_B = B;
    m_C = C;
}

void TCreatureMovementSpeedCalculator::setBeatDuration(quint16 beat)
{
    m_Beat = beat;
}

}  // namespace marok::creatures
