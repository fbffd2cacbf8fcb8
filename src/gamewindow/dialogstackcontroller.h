#pragma once

#include <QObject>

#include <memory>

namespace marok::input {
class TEventFilterManager;
}

namespace marok::gamewindow {

// Keeps the open dialogs in their stacking order and gives the keyboard to the topmost one.
// The stacking joins this class with the dialogs; so far it holds the event filter manager.
class TDialogStackController : public QObject
{
    Q_OBJECT

public:
    explicit TDialogStackController(std::shared_ptr<marok::input::TEventFilterManager> pEventFilterManager,
                                    QObject* pParent = nullptr);
    ~TDialogStackController() override;

Q_SIGNALS:
    // True while a dialog is shown, false once none is.
    void dialogVisible(bool Visible);

private:
    std::shared_ptr<marok::input::TEventFilterManager> m_pEventFilterManager;
};

// The process-wide dialog stack controller that every dialog controller uses; empty until the
// game client makes one. Set and read on the GUI thread.
extern std::shared_ptr<TDialogStackController> dialogStackControllerInstance;

}  // namespace marok::gamewindow
