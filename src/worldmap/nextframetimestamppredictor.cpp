#include "worldmap/nextframetimestamppredictor.h"

#include "shared/clock/clockservice.h"
#include "worldmap/sessionclocksource.h"

namespace marok::worldmap {

TNextFrameTimestampPredictor::TNextFrameTimestampPredictor(std::shared_ptr<::shared::IClockService> pDefaultClock)
    : m_pDefaultClock(std::move(pDefaultClock))
    , m_pCurrentClock(m_pDefaultClock)
{
}

TNextFrameTimestampPredictor::~TNextFrameTimestampPredictor() = default;

qint64 TNextFrameTimestampPredictor::predictNextFrameTimestamp() const
{
    return (m_pCurrentClock->currentTimestampMicroseconds() + m_timestampOffset) / 1000;
}

void TNextFrameTimestampPredictor::setTimestampOffset(qint64 offsetMicroseconds)
{
    m_timestampOffset = offsetMicroseconds;
}

void TNextFrameTimestampPredictor::setGameSession(std::shared_ptr<ISessionClockSource> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
    std::shared_ptr<::shared::IClockService> pSessionClock = m_pGameSession ? m_pGameSession->getClockService()
                                                                            : nullptr;
    m_pCurrentClock = pSessionClock ? std::move(pSessionClock) : m_pDefaultClock;
}

}  // namespace marok::worldmap
