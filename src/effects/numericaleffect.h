#pragma once

#include "shared/geometry/worldmapcoordinate.h"

#include <QColor>
#include <QtGlobal>

#include <memory>

namespace marok::effects {

// The number that rises over a field after damage, healing or experience. It shows for the
// process-wide display duration; numbers of one colour on one field that start within the
// merge window are shown as their sum.
class TNumericalEffect
{
public:
    TNumericalEffect(const marok::worldmap::TWorldMapCoordinate& Field, qint32 Value, const QColor& Color,
                     qint64 StartTime);
    // With its own display duration and merge window, for callers that do not show numbers
    // for the process-wide times.
    TNumericalEffect(const marok::worldmap::TWorldMapCoordinate& Field, qint32 Value, const QColor& Color,
                     qint64 StartTime, qint64 Duration, qint64 MergeDuration);
    virtual ~TNumericalEffect();

    virtual marok::worldmap::TWorldMapCoordinate getCoordinate() const;
    virtual QColor getColor() const;
    virtual qint32 getValue() const;
    virtual qint64 getStartTime() const;
    // True only in the call in which the effect runs out.
    virtual bool update(qint64 now);
    virtual bool isFinished() const;
    // How far the effect has run at the last update, 0..1.
    virtual double getProgress() const;
    // Adds the other's value, saturating, when the two can merge.
    virtual bool merge(const TNumericalEffect& other);
    virtual bool canMergeWith(const TNumericalEffect& other) const;

private:
    marok::worldmap::TWorldMapCoordinate m_field;
    qint32 m_value;
    QColor m_color;
    qint64 m_startTime;
    qint64 m_endTime;
    qint64 m_mergeDuration;
    qint64 m_lastUpdate;
    bool m_finished = false;
};

}  // namespace marok::effects
