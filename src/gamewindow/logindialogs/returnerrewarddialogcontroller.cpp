/*
 * Shows a notice with translated text and one continue action. The owner calls createDialogItem,
 * then showDialog; onContinueClicked closes the dialog, and dialogClosed tells the owner.
 */
#include "gamewindow/logindialogs/returnerrewarddialogcontroller.h"

#include "config/clientoptions.h"

namespace marok::gamewindow {

const QUrl TReturnerRewardDialogController::DIALOG_URL(QStringLiteral("qrc:/qml/ReturnerRewardNotificationDialog.qml"));

TReturnerRewardDialogController::TReturnerRewardDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                                                                 std::shared_ptr<config::TClientOptions> pClientOptions,
                                                                 QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
    , m_pClientOptions(std::move(pClientOptions))
{
}

TReturnerRewardDialogController::~TReturnerRewardDialogController() = default;

void TReturnerRewardDialogController::createDialogItem()
{
    // An item that still exists is used again, so a repeated call neither replaces it nor loads
    // the QML a second time.
    if (dialogItem() == nullptr)
        createDialogItemFromUrl(DIALOG_URL);
}

QString TReturnerRewardDialogController::dialogText() const
{
    return qtTrId("returner_reward_notification_text");
}

void TReturnerRewardDialogController::onContinueClicked()
{
    closeDialog();
}

}  // namespace marok::gamewindow
