#pragma once

#include "shared/connections/qtconnectionmanager.h"

#include <QPointer>
#include <QQuickItem>
#include <QTimer>

class QQmlComponent;

namespace marok::qmlcomponents {

// "TooltipArea": an invisible item over a piece of the interface. When the mouse rests on it for
// `delayInMs` it makes an item from `delegate` on top of the window, its bottom-left corner at
// the cursor, and removes it on the next movement, click, key or wheel.
class TTooltipAreaQuickItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(int delayInMs READ delayInMs WRITE setDelayInMs NOTIFY showTooltipDelayMsChanged FINAL)
    Q_PROPERTY(bool tooltipVisible READ tooltipVisible NOTIFY tooltipVisibleChanged FINAL)
    Q_PROPERTY(bool autoShow READ autoShow WRITE setAutoShow NOTIFY autoShowChanged FINAL)
    Q_PROPERTY(QQmlComponent* delegate READ delegate WRITE setDelegate NOTIFY delegateChanged FINAL)

public:
    static constexpr int DEFAULT_DELAY_MS = 500;
    static constexpr qreal TOOLTIP_Z = 9999;

    explicit TTooltipAreaQuickItem(QQuickItem* pParent = nullptr);
    ~TTooltipAreaQuickItem() override;

    int delayInMs() const { return m_delayTimer.interval(); }
    void setDelayInMs(int delayInMs);
    bool tooltipVisible() const { return m_pTooltipItem != nullptr; }
    bool autoShow() const { return m_autoShow; }
    void setAutoShow(bool autoShow);
    QQmlComponent* delegate() const { return m_pDelegate; }
    void setDelegate(QQmlComponent* pDelegate);

    QQuickItem* tooltipItem() const { return m_pTooltipItem; }
    bool isMouseGrabbed() const { return m_mouseGrabbed; }

    Q_INVOKABLE void showTooltip();
    Q_INVOKABLE void hideTooltip();

Q_SIGNALS:
    void showTooltipDelayMsChanged();
    void beforeTooltipShow();
    void hoverEnter();
    void hoverLeave();
    void tooltipVisibleChanged();
    void autoShowChanged();
    void delegateChanged();

protected:
    bool isSuppressed() const { return m_suppressed; }
    void setSuppressed(bool suppressed) { m_suppressed = suppressed; }
    // Replaces the delegate after hiding what it made.
    void replaceDelegate(QQmlComponent* pDelegate);

    void hoverEnterEvent(QHoverEvent* pEvent) override;
    void hoverMoveEvent(QHoverEvent* pEvent) override;
    void hoverLeaveEvent(QHoverEvent* pEvent) override;
    bool event(QEvent* pEvent) override;
    // While a tooltip shows, a click, key or wheel anywhere in the window hides it: the area
    // seldom has the focus or lies under the wheel.
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private Q_SLOTS:
    void onTimerTimeout();
    void onHideTooltipThroughSignal();
    bool calculateTooltipPositionAndReturnsIfItContainsCursor();
    void internalHideTooltip(bool throughGlobalSignal);
    void onTooltipComponentResized();

private:
    void acceptPointer(bool accept);
    void setMouseGrab(bool grab);
    // Step 1 of hiding: drops the item and the grab, without telling the other areas.
    void dropTooltipItem();
    static bool hidesTooltip(const QEvent* pEvent);

    QPointer<QQuickItem> m_pTooltipItem;
    bool m_suppressed = false;
    ::shared::TQtConnectionManager m_connections;
    QTimer m_delayTimer;
    bool m_mouseGrabbed = false;
    bool m_autoShow = true;
    QPointer<QQmlComponent> m_pDelegate;
    QPointer<QQuickWindow> m_pFilteredWindow;
};

}  // namespace marok::qmlcomponents
