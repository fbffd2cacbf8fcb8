/*
 * Shows the server's success text in a QML dialog whose item is built anew for each message, so a
 * second purchase replaces a dialog that is still open.
 */
#include "gamewindow/store/storepurchasesuccessdialogcontroller.h"

#include "gamewindow/store/storedialogshow.h"

namespace marok::gamewindow {

const QUrl TStorePurchaseSuccessDialogController::DIALOG_URL(QStringLiteral("qrc:/qml/StorePurchaseSuccessDialog.qml"));

TStorePurchaseSuccessDialogController::TStorePurchaseSuccessDialogController(QQmlEngine* pEngine,
                                                                             QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
{
}

TStorePurchaseSuccessDialogController::~TStorePurchaseSuccessDialogController() = default;

void TStorePurchaseSuccessDialogController::createDialogItem()
{
    // An existing item is kept, so a repeated call creates no second one.
    if (dialogItem() == nullptr)
        createDialogItemFromUrl(DIALOG_URL);
}

void TStorePurchaseSuccessDialogController::showDialog(const QString& Message)
{
    // The message is a constant of the item: a new one needs a new item.
    closeDialog();
    // Set before the item is created: QML reads a CONSTANT property without expecting a change
    // signal, so a later value would not appear.
    m_message = Message;
    createAndShowDialog(*this, "purchase success dialog");
}

void TStorePurchaseSuccessDialogController::requestClose()
{
    closeDialog();
}

}  // namespace marok::gamewindow
