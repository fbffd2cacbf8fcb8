#pragma once

#include "shared/geometry/worldmapcoordinate.h"

#include <QColor>
#include <QtGlobal>

namespace marok::effects {

// A number that rises from a field (damage, healing, experience) for a while. Only what the
// effect storage needs of it so far: its field, its clock, its end, and merging a burst of
// numbers of one colour on one field into one.
class TNumericalEffect
{
public:
    TNumericalEffect(const worldmap::TWorldMapCoordinate& coordinate, qint32 value, const QColor& colour,
                     qint64 startTime, qint64 duration, qint64 mergeDuration);
    virtual ~TNumericalEffect();

    virtual const worldmap::TWorldMapCoordinate& getCoordinate() const { return m_coordinate; }
    virtual void update(qint64 now);
    virtual bool isFinished() const { return m_finished; }
    // Takes the other's value when it shows the same colour on the same field and started
    // before this one's start plus the merge window.
    virtual bool tryMerge(const TNumericalEffect& other);

    qint32 getValue() const { return m_value; }
    const QColor& getColour() const { return m_colour; }
    qint64 getStartTime() const { return m_startTime; }

private:
    worldmap::TWorldMapCoordinate m_coordinate;
    qint32 m_value;
    QColor m_colour;
    qint64 m_startTime;
    qint64 m_duration;
    qint64 m_mergeDuration;
    bool m_finished = false;
};

}  // namespace marok::effects
