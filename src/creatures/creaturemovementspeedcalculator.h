#pragma once

#include "shared/geometry/worldmapextent.h"

#include <QtGlobal>

namespace marok::creatures {

class TCreature;

// How long a creature's step takes: the speed formula A, B, C and the beat, of which every
// step duration is a whole multiple, as the server announces them at login.
class TCreatureMovementSpeedCalculator
{
public:
    TCreatureMovementSpeedCalculator();
    virtual ~TCreatureMovementSpeedCalculator();

    // A · ln(speed + B) + C, rounded; 0 where the formula has no finite value.
    virtual int getEffectiveSpeed(quint16 speed) const;
    virtual void setSpeedFormula(double A, double B, double C);
    virtual void setBeatDuration(quint16 beat);
    virtual double getA() const { return m_a; }
    virtual double getB() const { return m_b; }
    virtual double getC() const { return m_c; }
    virtual quint16 getBeatDuration() const { return m_beat; }
    // As getStepDuration, but a diagonal step weighs the ground three times: the player's own
    // steps are timed with it.
    virtual qint64 getDiagonalStepDuration(const TCreature& creature, const marok::worldmap::TWorldMapExtent& step,
                                           quint16 groundSpeed) const;
    // Milliseconds for one step of the creature onto ground of that speed, a whole number of
    // beats. A step longer than one field throws std::invalid_argument; without an effective
    // speed above 0 (before the server sent the formula) the step takes no time.
    virtual qint64 getStepDuration(const TCreature& creature, const marok::worldmap::TWorldMapExtent& step,
                                   quint16 groundSpeed) const;

private:
    qint64 stepDuration(const TCreature& creature, double groundSpeed) const;

    double m_a = 0.0;
    double m_b = 0.0;
    double m_c = 0.0;
    quint16 m_beat = 1;
};

}  // namespace marok::creatures
