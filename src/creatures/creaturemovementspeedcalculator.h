#pragma once

#include <QtGlobal>

namespace marok::creatures {

// How long a creature's step takes: the speed formula A, B, C and the beat, of which every
// step duration is a whole multiple, as the server announces them at login.
class TCreatureMovementSpeedCalculator
{
public:
    TCreatureMovementSpeedCalculator();
    virtual ~TCreatureMovementSpeedCalculator();

    virtual void setSpeedFormula(double A, double B, double C);
    virtual void setBeatDuration(quint16 beat);
    virtual double getA() const { return m_A; }
    virtual double getB() const { return m_B; }
    virtual double getC() const { return m_C; }
    virtual quint16 getBeatDuration() const { return m_Beat; }

private:
    double m_A = 0.0;
    double m_B = 0.0;
    double m_C = 0.0;
    quint16 m_Beat = 1;
};

}  // namespace marok::creatures
