/*
 * Wraps a single-shot timer whose running state is the highlight itself.
 */
#include "shared/highlighttimer.h"

namespace shared {

THighlightTimer::THighlightTimer(int intervalMilliseconds)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(intervalMilliseconds);
    // Receivers of `timeout` find the highlight already reported as off.
    connect(&m_timer, &QTimer::timeout, this, &THighlightTimer::changed);
    // Must be connected after `changed`, as Qt calls receivers in the order of connection.
    connect(&m_timer, &QTimer::timeout, this, [this] { Q_EMIT timeout(m_protectedHighlight); });
}

THighlightTimer::~THighlightTimer() = default;

void THighlightTimer::start(bool protect)
{
    // Protection can be added here but not taken away: start(false) on a protected highlight keeps
    // it, and stop(true) clears it.
    if (!m_protectedHighlight)
        m_protectedHighlight = protect;
    m_timer.start();
    Q_EMIT changed();
}

void THighlightTimer::stop(bool force)
{
    if (m_protectedHighlight && !force)
        return;
    m_protectedHighlight = false;
    m_timer.stop();
    Q_EMIT changed();
}

}  // namespace shared
