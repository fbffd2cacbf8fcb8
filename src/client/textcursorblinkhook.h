#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include <functional>

namespace marok::client {

// Calls back after each timer event of a window's focused text field while its cursor shows:
// the cursor blinks by such an event, which asks the window for a frame that comes a few
// milliseconds later. What the callback changes joins that frame; changed inside a frame
// instead, it would cost another frame of the same picture. The callback runs from the event
// loop, after the event's delivery, never inside it.
class TTextCursorBlinkHook : public QObject
{
    Q_OBJECT

public:
    TTextCursorBlinkHook(QQuickWindow& window, std::function<void()> afterBlink);
    ~TTextCursorBlinkHook() override;

    // The time between two blinks, by the platform's flash time; 0 where the cursor never blinks.
    static int blinkIntervalMsec();
    // How long until the cursor blinks next, by the last blink seen: 0 when the blink is late,
    // -1 when no cursor blinked within two blinks' time.
    int msecUntilNextBlink() const;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void followFocus();

    QPointer<QQuickWindow> m_pWindow;
    std::function<void()> m_afterBlink;
    QPointer<QQuickItem> m_pWatched;
    QElapsedTimer m_sinceBlink;
};

}  // namespace marok::client
