#pragma once

#include <QtGlobal>

#include <algorithm>

namespace marok::animation {

// Turns a time span into a progress from 0 to 1. A span whose start is not before its end is
// finished, at progress 1, from the start.
class TDurationTween
{
public:
    TDurationTween(qint64 startTime, qint64 endTime);
    virtual ~TDurationTween();

    // True only on the call that makes the tween finish. Inline, as a walking creature's step
    // asks it every frame and a holder of the exact type calls it without the virtual dispatch.
    virtual bool update(qint64 now)
    {
        const bool wasFinished = m_finished;
        m_finished = now >= m_endTime;
        if (m_startTime < m_endTime)
            m_progress = std::clamp(double(now - m_startTime) * m_inverseDuration, 0.0, 1.0);
        return !wasFinished && m_finished;
    }
    virtual bool isFinished() const { return m_finished; }
    virtual double getProgress() const { return m_progress; }
    virtual qint64 getStartTime() const { return m_startTime; }
    virtual qint64 getEndTime() const { return m_endTime; }

private:
    qint64 m_startTime;
    qint64 m_endTime;
    double m_inverseDuration;
    double m_progress;
    bool m_finished;
};

}  // namespace marok::animation
