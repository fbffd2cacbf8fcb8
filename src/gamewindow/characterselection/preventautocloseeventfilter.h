#pragma once

#include <QObject>

class QEvent;

namespace marok::gamewindow {

// Tells that the player is still at the keyboard or the mouse: every key, wheel, button press
// and button release that passes the object it watches. Mouse moves do not count, so that a
// resting hand does not keep a dialog open. Never consumes an event.
class TPreventAutoCloseEventFilter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~TPreventAutoCloseEventFilter() override;

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

Q_SIGNALS:
    void preventAutoClose();
};

}  // namespace marok::gamewindow
