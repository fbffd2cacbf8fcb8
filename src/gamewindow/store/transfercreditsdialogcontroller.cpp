/*
 * Runs the dialog that gives coins to another character. Showing it stores the limits, a request
 * is checked against those limits, and a valid one closes the dialog and emits the signal with the
 * trimmed name.
 */
#include "gamewindow/store/transfercreditsdialogcontroller.h"

#include "gamewindow/store/storedialogshow.h"
#include "shared/text/numbertext.h"

#include <QtDebug>

namespace marok::gamewindow {

const QUrl TTransferCreditsDialogController::DIALOG_URL(QStringLiteral("qrc:/qml/TransferCreditsDialog.qml"));

TTransferCreditsDialogController::TTransferCreditsDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                                                                   QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
{
}

TTransferCreditsDialogController::~TTransferCreditsDialogController() = default;

void TTransferCreditsDialogController::createDialogItem()
{
    if (dialogItem() == nullptr)
        createDialogItemFromUrl(DIALOG_URL);
}

void TTransferCreditsDialogController::showDialog(marok::store::TStoreCredits TransferableCredits,
                                                  marok::store::TStoreCredits CreditPacketSize)
{
    // The limits are CONSTANT properties without a change signal, so an open dialog is closed
    // first and the new values are in place before the show step.
    closeDialog();
    m_transferableCredits = TransferableCredits;
    m_creditPacketSize = CreditPacketSize;
    createAndShowDialog(*this, "coin transfer dialog");
}

bool TTransferCreditsDialogController::isValidTransfer(const QString& recipient,
                                                       marok::store::TStoreCredits amount) const
{
    // Blanks around the name do not count, so a name of blanks alone has length 0 and is refused.
    const int nameLength = recipient.trimmed().size();
    // The packet size is tested before the remainder, because a size of 0 would divide by zero.
    // With 100 transferable coins in packets of 25, 75 passes, 80 fails on the remainder and 125
    // on the upper limit.
    return amount >= 1 && amount <= m_transferableCredits && m_creditPacketSize > 0 && amount % m_creditPacketSize == 0
        && nameLength >= 1 && nameLength <= MAXIMUM_NAME_LENGTH;
}

void TTransferCreditsDialogController::requestTransfer(const QString& Receipient, qint64 TransferAmount)
{
    if (!isValidTransfer(Receipient, TransferAmount)) {
        qWarning().nospace() << "A coin transfer of " << TransferAmount << " coins to a name of "
                             << Receipient.trimmed().size() << " characters is refused: it must be 1 to "
                             << m_transferableCredits << " in packets of " << m_creditPacketSize
                             << ", to a name of 1 to " << MAXIMUM_NAME_LENGTH << " characters";
        return;
    }
    // Closing comes before the signal, so a receiver that opens a dialog in its slot does not have
    // it closed again here.
    closeDialog();
    Q_EMIT transferRequested(Receipient.trimmed(), TransferAmount);
}

void TTransferCreditsDialogController::requestCancel()
{
    closeDialog();
}

QString TTransferCreditsDialogController::formatCreditNumber(qint64 Value) const
{
    return marok::shared::formatNumberWithThousandSeparators(Value);
}

}  // namespace marok::gamewindow
