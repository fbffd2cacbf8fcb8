#include "worldmap/nextframetimestamppredictor.h"

#include "shared/clock/clockservice.h"

namespace marok::worldmap {

TNextFrameTimestampPredictor::TNextFrameTimestampPredictor(std::shared_ptr<::shared::IClockService> pClock)
    : m_pClock(std::move(pClock))
{
}

TNextFrameTimestampPredictor::~TNextFrameTimestampPredictor() = default;

qint64 TNextFrameTimestampPredictor::predictNextFrameTimestampMilliseconds() const
{
    return (m_pClock->currentTimestampMicroseconds() + m_expectedRenderDurationMicroseconds) / 1000;
}

}  // namespace marok::worldmap
