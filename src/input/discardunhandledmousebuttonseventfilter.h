#pragma once

#include <QObject>

namespace marok::input {

// Installed application-wide while a game window exists: the user interface knows the left
// and right mouse buttons only, so every mouse event that carries another button reaches it
// again, later, with that button taken out.
class TDiscardUnhandledMouseButtonsEventFilter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~TDiscardUnhandledMouseButtonsEventFilter() override;

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
};

}  // namespace marok::input
