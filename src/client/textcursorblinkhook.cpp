/*
 * Follows the window's focused item with an event filter and treats its timer events as cursor
 * blinks while the cursor is visible. Each blink restarts a stopwatch, from which the time to the
 * next one is estimated, and queues the callback.
 */
#include "client/textcursorblinkhook.h"

#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>

#include <algorithm>
#include <utility>

namespace marok::client {

TTextCursorBlinkHook::TTextCursorBlinkHook(QQuickWindow& window, std::function<void()> afterBlink)
    : m_pWindow(&window)
    , m_afterBlink(std::move(afterBlink))
{
    // The signal reports only later changes, so the item already in focus is picked up by the
    // direct call.
    connect(&window, &QQuickWindow::activeFocusItemChanged, this, &TTextCursorBlinkHook::followFocus);
    followFocus();
}

TTextCursorBlinkHook::~TTextCursorBlinkHook()
{
    if (!m_pWatched.isNull())
        m_pWatched->removeEventFilter(this);
}

int TTextCursorBlinkHook::blinkIntervalMsec()
{
    // The flash time covers a full on and off cycle: 1000 ms gives 500 between blinks.
    return std::max(0, QGuiApplication::styleHints()->cursorFlashTime() / 2);
}

int TTextCursorBlinkHook::msecUntilNextBlink() const
{
    const int interval = blinkIntervalMsec();
    // With an interval of 500, 200 ms since the last blink gives 300, 700 gives 0 and 1001 gives
    // -1.
    if (interval == 0 || !m_sinceBlink.isValid() || m_sinceBlink.elapsed() > 2 * qint64(interval))
        return -1;
    return int(std::max<qint64>(0, interval - m_sinceBlink.elapsed()));
}

void TTextCursorBlinkHook::followFocus()
{
    // The old item must lose the filter first, or filters would pile up on items that had focus
    // before.
    if (!m_pWatched.isNull())
        m_pWatched->removeEventFilter(this);
    m_pWatched = m_pWindow.isNull() ? nullptr : m_pWindow->activeFocusItem();
    if (!m_pWatched.isNull())
        m_pWatched->installEventFilter(this);
}

bool TTextCursorBlinkHook::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // A text field's cursor blinks while it shows; other items' timers draw nothing by themselves.
    if (pEvent->type() != QEvent::Timer || pWatched != m_pWatched.data()
        || !m_pWatched->property("cursorVisible").toBool())
        return QObject::eventFilter(pWatched, pEvent);
    m_sinceBlink.start();
    // Having this object as context, the queued call is dropped if the hook is destroyed first.
    if (m_afterBlink)
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_afterBlink)
                    m_afterBlink();
            },
            Qt::QueuedConnection);
    return QObject::eventFilter(pWatched, pEvent);
}

}  // namespace marok::client
