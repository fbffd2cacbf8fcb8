#include "animation/worldmaplinearmovementtween.h"

#include <cmath>

namespace marok::animation {

TWorldMapLinearMovementTween::TWorldMapLinearMovementTween(qint64 startTime, qint64 endTime,
                                                           const ::shared::TCoordinate& from,
                                                           const ::shared::TCoordinate& to)
    : TDurationTween(startTime, endTime)
    , m_from(from)
    , m_current(from)
    , m_deltaX(to.x - from.x)
    , m_deltaY(to.y - from.y)
{
}

TWorldMapLinearMovementTween::~TWorldMapLinearMovementTween() = default;

bool TWorldMapLinearMovementTween::update(qint64 now)
{
    const bool justFinished = TDurationTween::update(now);
    // Halves round away from zero in every direction, so westward and northward movement
    // mirrors eastward and southward movement.
    m_current = ::shared::TCoordinate(m_from.x + qint32(std::lround(double(m_deltaX) * getProgress())),
                                      m_from.y + qint32(std::lround(double(m_deltaY) * getProgress())), m_from.z);
    return justFinished;
}

}  // namespace marok::animation
