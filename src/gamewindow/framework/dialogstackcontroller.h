#pragma once

#include <QObject>

#include <memory>
#include <vector>

namespace marok::input {
class TEventFilterManager;
}

namespace marok::gamewindow {

class TDialogControllerBase;

// Keeps the open dialogs in their stacking order: only the top one is visible, and while any is
// open the event filter manager holds the game's keyboard and map input back, so that the keys
// reach the dialog. It does not own the dialogs; each takes itself off when it hides, closes or
// goes.
class TDialogStackController : public QObject
{
    Q_OBJECT

public:
    explicit TDialogStackController(std::shared_ptr<marok::input::TEventFilterManager> pEventFilterManager,
                                    QObject* pParent = nullptr);
    ~TDialogStackController() override;

    // Puts the dialog on top, once, and re-applies.
    void pushDialog(TDialogControllerBase* pDialog);
    // Takes the dialog off, wherever it is, and re-applies, also when it was not there.
    void removeDialog(TDialogControllerBase* pDialog);
    bool containsDialog(TDialogControllerBase* pDialog) const;
    // No dialog open: map picking and target selection are allowed.
    bool isEmpty() const { return m_dialogs.empty(); }
    // The top dialog's items visible, every other one's hidden, the dialog focus taken or given
    // back, dialogVisible emitted.
    void updateDialogVisibility();

    // The top dialog takes the keyboard again, after something made later (the game window's
    // faces, loading under a dialog shown at the start) took it. Nothing without a dialog.
    void giveKeyboardToTopDialog();

    // Bottom first.
    const std::vector<TDialogControllerBase*>& dialogs() const { return m_dialogs; }

Q_SIGNALS:
    // True while a dialog is shown, false once none is.
    void dialogVisible(bool Visible);

private:
    std::vector<TDialogControllerBase*> m_dialogs;
    std::shared_ptr<marok::input::TEventFilterManager> m_pEventFilterManager;
};

// The process-wide dialog stack controller that every dialog controller uses; empty until the
// game client makes one. Set and read on the GUI thread.
extern std::shared_ptr<TDialogStackController> dialogStackControllerInstance;

// True when no dialog is open, also when there is no dialog stack.
bool noDialogOpen();

}  // namespace marok::gamewindow
