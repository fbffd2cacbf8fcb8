/*
 * Runs a two-part linear fade on the clock of QAbstractAnimation: updateState records the opacity
 * a start finds, and each tick passes it through opacityAt onto the target.
 */
#include "gamewindow/widgets/opacityflash.h"

#include <QtQml>

#include <algorithm>

namespace marok::gamewindow {

TOpacityFlash::TOpacityFlash(QObject* pParent)
    : QAbstractAnimation(pParent)
{
}

template <typename TValue>
void TOpacityFlash::setTiming(TValue& member, TValue value)
{
    if (member == value)
        return;
    member = value;
    Q_EMIT timingChanged();
}

void TOpacityFlash::setTarget(QQuickItem* pTarget)
{
    if (m_pTarget == pTarget)
        return;
    // Stopped first, so that the start opacity recorded from the old item is not carried on to the
    // new one.
    stop();
    m_pTarget = pTarget;
    Q_EMIT timingChanged();
}

void TOpacityFlash::setPeakOpacity(double opacity)
{
    setTiming(m_peakOpacity, opacity);
}

void TOpacityFlash::setRiseDuration(int milliseconds)
{
    setTiming(m_riseDuration, std::max(0, milliseconds));
}

void TOpacityFlash::setFallDuration(int milliseconds)
{
    setTiming(m_fallDuration, std::max(0, milliseconds));
}

double TOpacityFlash::opacityAt(int milliseconds, double startOpacity) const
{
    // With a rise of 0 no time from 0 on enters this branch, so nothing is divided by zero. Start
    // 0, peak 1, rise 100 and fall 400 give 0.5 at 300.
    if (milliseconds < m_riseDuration)
        return startOpacity + (m_peakOpacity - startOpacity) * milliseconds / m_riseDuration;
    const int falling = milliseconds - m_riseDuration;
    if (falling < m_fallDuration)
        return m_peakOpacity * (m_fallDuration - falling) / m_fallDuration;
    return 0.0;
}

void TOpacityFlash::restart()
{
    // start() does nothing while running, so the stop is what makes updateState record anew.
    stop();
    start();
}

void TOpacityFlash::updateState(State newState, State oldState)
{
    if (oldState == Stopped && newState == Running && m_pTarget)
        m_startOpacity = m_pTarget->opacity();
}

void TOpacityFlash::updateCurrentTime(int milliseconds)
{
    if (m_pTarget)
        m_pTarget->setOpacity(opacityAt(milliseconds, m_startOpacity));
}

}  // namespace marok::gamewindow
