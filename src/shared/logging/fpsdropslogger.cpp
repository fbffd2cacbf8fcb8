#include "shared/logging/fpsdropslogger.h"

#include <utility>

namespace marok::logging {

FPSDropsLogger::FPSDropsLogger(QUrl target, QObject* pParent)
    : QObject(pParent)
    , m_frameDurations(RECORDED_FRAMES)
    , m_target(std::move(target))
{
}

FPSDropsLogger::~FPSDropsLogger() = default;

void FPSDropsLogger::recordFrameDuration(qint64 milliseconds)
{
    if (m_frameDurations.full())
        m_durationSum -= m_frameDurations.front();
    m_durationSum += milliseconds;
    m_frameDurations.push_back(milliseconds);
}

void FPSDropsLogger::reset()
{
    m_frameDurations.clear();
    m_durationSum = 0;
}

}  // namespace marok::logging
