#pragma once

#include <QObject>
#include <QPointer>

class QQuickItem;

namespace marok::gamewindow {

// Tells when a mouse button is pressed, released or double-clicked outside the watched item.
// It never consumes an event.
class TClickedOutsideEventFilter : public QObject
{
    Q_OBJECT

public:
    explicit TClickedOutsideEventFilter(QObject* pParent = nullptr);

    void setWatchedItem(QQuickItem* pItem);

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

Q_SIGNALS:
    void clickedOutside();

private:
    QPointer<QQuickItem> m_pWatchedItem;
};

}  // namespace marok::gamewindow
