/*
 * Runs the part that the assign dialogs of a bar share: it remembers the bar, the button and the
 * QML address, and opens the dialog for a button. openFreshDialog closes, stores the button,
 * creates the item and shows it, in that order.
 */
#include "gamewindow/actionbars/assignactiondialogcontrollerbase.h"

#include "gamewindow/actionbars/actionbuttontooltip.h"

#include <QtDebug>

#include <stdexcept>

namespace marok::gamewindow {

TAssignActionDialogControllerBase::TAssignActionDialogControllerBase(quint8 actionBarId, QUrl dialogUrl,
                                                                     QQmlEngine* pEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pEngine, pParentItem)
    , m_actionBarId(actionBarId)
    , m_dialogUrl(std::move(dialogUrl))
{
    registerActionButtonMetaTypes();
}

TAssignActionDialogControllerBase::~TAssignActionDialogControllerBase() = default;

void TAssignActionDialogControllerBase::createDialogItem()
{
    if (dialogItem() == nullptr)
        createDialogItemFromUrl(m_dialogUrl);
}

QString TAssignActionDialogControllerBase::getButtonName() const
{
    return actionButtonName(m_actionBarId, m_buttonId);
}

void TAssignActionDialogControllerBase::setShowActionBarTarget(bool show)
{
    if (m_showActionBarTarget == show)
        return;
    m_showActionBarTarget = show;
    Q_EMIT showActionBarTargetChanged();
}

void TAssignActionDialogControllerBase::onCloseClicked()
{
    closeDialog();
}

void TAssignActionDialogControllerBase::openFreshDialog(TActionButtonID buttonId)
{
    closeDialog();
    // Set before the item is created: buttonId and buttonName are constant properties without a
    // change signal, so an existing item would not notice a new button.
    m_buttonId = int(buttonId);
    try {
        createDialogItem();
    } catch (const std::exception& error) {
        // A failed creation is logged and ends here, with nothing shown.
        qWarning() << "The action button dialog cannot be shown:" << error.what();
        return;
    }
    showDialog();
}

}  // namespace marok::gamewindow
