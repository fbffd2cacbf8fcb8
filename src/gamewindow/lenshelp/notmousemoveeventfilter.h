#pragma once

#include <QObject>

namespace marok::gamewindow {

// Reports the first input that is not a mouse move: the lens help ends with it. Mouse buttons,
// the wheel and a change of mouse tracking are consumed (the click only ends the help); a key
// press or a window closing goes on to its receiver.
class TNotMouseMoveEventFilter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

Q_SIGNALS:
    void notMouseMoveEventHappend();
};

}  // namespace marok::gamewindow
