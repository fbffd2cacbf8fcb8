#pragma once

#include "animation/durationtween.h"
#include "shared/geometry/coordinate.h"

namespace marok::animation {

// Moves a point in the caller's pixels in a straight line from one position to another over
// a time span; z stays that of the start.
class TWorldMapLinearMovementTween : public TDurationTween
{
public:
    TWorldMapLinearMovementTween(qint64 startTime, qint64 endTime, const ::shared::TCoordinate& from,
                                 const ::shared::TCoordinate& to);
    ~TWorldMapLinearMovementTween() override;

    bool update(qint64 now) override;
    const ::shared::TCoordinate& getCurrentPosition() const { return m_current; }

private:
    ::shared::TCoordinate m_from;
    ::shared::TCoordinate m_current;
    qint32 m_deltaX;
    qint32 m_deltaY;
};

}  // namespace marok::animation
