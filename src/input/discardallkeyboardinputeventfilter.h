#pragma once

#include <QObject>

namespace marok::input {

// Installed application-wide while a context menu or the tutorial overlay is open: swallows
// every key press, so no hotkey or movement key acts behind it, and reports Escape so that
// the menu can close.
class TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter() override;

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

Q_SIGNALS:
    void escapePressed();
};

}  // namespace marok::input
