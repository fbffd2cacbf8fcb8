/*
 * Shows the details of one market coin transaction and keeps the row objects for its parts. The
 * dialog may open before the details are there; setTransactionDetails then stores them, rebuilds
 * the rows and raises the loaded flag. Rows are replaced as a whole, both on new details and on
 * closing, and the list is emptied before its old objects are deleted.
 */
#include "gamewindow/store/marketcointransactiondetailsdialogcontroller.h"

#include "gamewindow/store/qmlchildtransaction.h"
#include "gamewindow/store/storetexts.h"

#include <utility>

namespace marok::gamewindow {

const QUrl TMarketCoinTransactionDetailsDialogController::DIALOG_URL(
    QStringLiteral("qrc:/qml/MarketCoinTransactionDetails.qml"));

TMarketCoinTransactionDetailsDialogController::TMarketCoinTransactionDetailsDialogController(QQmlEngine* pEngine,
                                                                                             QQuickItem* pParentItem,
                                                                                             QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
{
}

// The rows are children of the controller.
TMarketCoinTransactionDetailsDialogController::~TMarketCoinTransactionDetailsDialogController() = default;

void TMarketCoinTransactionDetailsDialogController::createDialogItem()
{
    createDialogItemFromUrl(DIALOG_URL);
}

void TMarketCoinTransactionDetailsDialogController::showDialog()
{
    // An item that already exists is used again, so a repeated call builds no second view.
    if (dialogItem() == nullptr)
        createDialogItem();
    TDialogControllerBase::showDialog();
}

void TMarketCoinTransactionDetailsDialogController::closeDialog()
{
    // The rows go while the view is still there to hear dataChanged and release them.
    dropChildTransactions();
    TDialogControllerBase::closeDialog();
    m_transactionLoaded = false;
}

void TMarketCoinTransactionDetailsDialogController::requestClose()
{
    closeDialog();
}

void TMarketCoinTransactionDetailsDialogController::setTransactionDetails(
    const marok::store::TTransactionDetails& details)
{
    // The order matters: the rows are built from m_details, so the copy comes first, and the
    // loaded flag is raised last, when a view that reacts to it finds complete data.
    m_details = details;
    rebuildChildTransactions();
    Q_EMIT dataChanged();
    m_transactionLoaded = true;
    Q_EMIT transactionLoadedChanged();
}

TMarketCoinTransactionDetailsDialogController::EMarketTransactionType
TMarketCoinTransactionDetailsDialogController::transactionType() const
{
    // Only the value 1 means several parts; every other number, such as 0 or 7, is shown as a
    // single transaction.
    return m_details.transactionType == MultiTransaction ? MultiTransaction : SingleTransaction;
}

QString TMarketCoinTransactionDetailsDialogController::singleTransactionDate() const
{
    return marok::store::storeDateText(m_details.single.date);
}

void TMarketCoinTransactionDetailsDialogController::rebuildChildTransactions()
{
    dropChildTransactions();
    for (const auto& child : m_details.multi.childTransactions)
        m_childTransactions.append(new TQmlChildTransaction(child, this));
    Q_EMIT dataChanged();
}

void TMarketCoinTransactionDetailsDialogController::dropChildTransactions()
{
    // The member is already empty when the signal goes out, so a binding that reads the list again
    // gets no old pointers. deleteLater then leaves the deletion to the event loop.
    const QList<QObject*> oldRows = std::exchange(m_childTransactions, {});
    Q_EMIT dataChanged();
    for (QObject* pRow : oldRows)
        pRow->deleteLater();
}

}  // namespace marok::gamewindow
