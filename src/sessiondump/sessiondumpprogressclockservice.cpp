#include "sessiondump/sessiondumpprogressclockservice.h"

#include <utility>

namespace marok::sessiondump {

TSessiondumpProgressClockService::TSessiondumpProgressClockService(std::shared_ptr<::shared::IClockService> pBaseClock)
    : TTimeLapseClockService(std::move(pBaseClock))
{
}

void TSessiondumpProgressClockService::startProgress()
{
    m_progressOrigin = currentTimestampMilliseconds();
    m_frozenProgress = RUNNING;
}

qint64 TSessiondumpProgressClockService::getProgress()
{
    if (isProgressRunning())
        return currentTimestampMilliseconds() - m_progressOrigin;
    return m_frozenProgress;
}

void TSessiondumpProgressClockService::freezeProgress()
{
    if (isProgressRunning())
        m_frozenProgress = currentTimestampMilliseconds() - m_progressOrigin;
}

void TSessiondumpProgressClockService::unfreezeProgress()
{
    if (isProgressRunning())
        return;
    const qint64 progress = m_frozenProgress;
    m_frozenProgress = RUNNING;
    setProgress(progress);
}

bool TSessiondumpProgressClockService::isProgressRunning() const
{
    return m_frozenProgress == RUNNING;
}

void TSessiondumpProgressClockService::setProgress(qint64 progress)
{
    if (isProgressRunning())
        m_progressOrigin = currentTimestampMilliseconds() - progress;
    else
        m_frozenProgress = progress;
}

}  // namespace marok::sessiondump
