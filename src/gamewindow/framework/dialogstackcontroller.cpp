/*
 * Orders the open dialogs in a vector whose last element is the top one. Pushing and removing both
 * edit the vector and then run one visibility pass, which sets the dialog focus, shows or hides
 * each dialog and emits the signal. The pointers are not owned, so a dialog must be removed before
 * it is destroyed.
 */
#include "gamewindow/framework/dialogstackcontroller.h"

#include "gamewindow/framework/dialogcontrollerbase.h"
#include "input/eventfiltermanager.h"

#include <QQuickItem>

#include <algorithm>

namespace marok::gamewindow {

std::shared_ptr<TDialogStackController> dialogStackControllerInstance;

bool noDialogOpen()
{
    const auto pStack = dialogStackControllerInstance;
    return !pStack || pStack->isEmpty();
}

TDialogStackController::TDialogStackController(std::shared_ptr<marok::input::TEventFilterManager> pEventFilterManager,
                                               QObject* pParent)
    : QObject(pParent)
    , m_pEventFilterManager(std::move(pEventFilterManager))
{
}

TDialogStackController::~TDialogStackController() = default;

void TDialogStackController::pushDialog(TDialogControllerBase* pDialog)
{
    // Taking out an older entry first keeps each dialog on the stack once: pushing A onto A, B, C
    // gives B, C, A. A null dialog is not added.
    m_dialogs.erase(std::remove(m_dialogs.begin(), m_dialogs.end(), pDialog), m_dialogs.end());
    if (pDialog != nullptr)
        m_dialogs.push_back(pDialog);
    updateDialogVisibility();
}

void TDialogStackController::removeDialog(TDialogControllerBase* pDialog)
{
    m_dialogs.erase(std::remove(m_dialogs.begin(), m_dialogs.end(), pDialog), m_dialogs.end());
    updateDialogVisibility();
}

bool TDialogStackController::containsDialog(TDialogControllerBase* pDialog) const
{
    return std::find(m_dialogs.begin(), m_dialogs.end(), pDialog) != m_dialogs.end();
}

void TDialogStackController::giveKeyboardToTopDialog()
{
    if (m_dialogs.empty())
        return;
    QQuickItem* pItem = m_dialogs.back()->dialogItem();
    if (pItem != nullptr && pItem->isVisible())
        pItem->forceActiveFocus(Qt::OtherFocusReason);
}

void TDialogStackController::updateDialogVisibility()
{
    const bool anyOpen = !m_dialogs.empty();
    // Set before the loop, so the focus is already taken when a dialog's hook runs.
    if (m_pEventFilterManager)
        m_pEventFilterManager->setDialogFocus(anyOpen);
    // A copy: a dialog's hook may open or close dialogs.
    const std::vector<TDialogControllerBase*> dialogs = m_dialogs;
    // With three dialogs, indexes 0 and 1 are hidden before index 2 shows.
    for (std::size_t index = 0; index < dialogs.size(); ++index)
        dialogs[index]->applyVisibility(index + 1 == dialogs.size());
    Q_EMIT dialogVisible(anyOpen);
}

}  // namespace marok::gamewindow
