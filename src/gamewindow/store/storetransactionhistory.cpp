/*
 * Pages through the store's transaction history and shows the details of one transaction in a
 * dialog. Pages are requested from the handler and details through a game action, while the
 * results are read from the storage. Paging does nothing until setSources() has supplied both.
 * Each page shown is a new object, and the one it replaces is deleted later from the event loop.
 */
#include "gamewindow/store/storetransactionhistory.h"

#include "gameactions/marketactions.h"
#include "gamewindow/store/marketcointransactiondetailsdialogcontroller.h"
#include "gamewindow/store/qmlstorehistory.h"
#include "gamewindow/store/storedialogshow.h"
#include "store/storeprotocolmessagehandler.h"
#include "store/storestorage.h"

#include <QtDebug>

#include <utility>

namespace marok::gamewindow {

TStoreTransactionHistory::TStoreTransactionHistory(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent)
    : QObject(pParent)
    , m_pDetailsDialog(std::make_unique<TMarketCoinTransactionDetailsDialogController>(pEngine, pParentItem))
{
}

TStoreTransactionHistory::~TStoreTransactionHistory() = default;

void TStoreTransactionHistory::setSources(std::shared_ptr<store::TStoreProtocolMessageHandler> pHandler,
                                          std::shared_ptr<store::TStoreStorage> pStorage)
{
    m_pHandler = std::move(pHandler);
    m_pStorage = std::move(pStorage);
}

QObject* TStoreTransactionHistory::page() const
{
    return m_pPage.get();
}

void TStoreTransactionHistory::open()
{
    if (!m_pHandler)
        return;
    m_pHandler->openTransactionHistory(PAGE_SIZE);
    // Shows what the storage holds at this moment. It also clears m_loading, so the flag can only
    // be set after this call.
    showCurrentPage();
    m_loading = true;
    Q_EMIT loadingChanged();
}

void TStoreTransactionHistory::nextPage()
{
    if (!m_pHandler || !m_pStorage)
        return;
    const auto& history = m_pStorage->getTransactionHistory();
    // Pages count from 0: with a pageCount of 3, page 2 is the last. An empty history with a
    // pageCount of 0 is refused as well.
    if (history.currentPage + 1 >= history.pageCount) {
        qWarning() << "The store history has no page after" << history.currentPage;
        return;
    }
    m_pHandler->requestTransactionHistoryPage(PAGE_SIZE, int(history.currentPage) + 1);
}

void TStoreTransactionHistory::previousPage()
{
    if (!m_pHandler || !m_pStorage)
        return;
    const auto& history = m_pStorage->getTransactionHistory();
    // Without this check the request below would ask for page -1.
    if (history.currentPage == 0) {
        qWarning() << "The store history has no page before the first";
        return;
    }
    m_pHandler->requestTransactionHistoryPage(PAGE_SIZE, int(history.currentPage) - 1);
}

void TStoreTransactionHistory::showCurrentPage()
{
    if (!m_pStorage)
        return;
    auto pPage = std::make_unique<store::TQmlStoreTransactionHistoryPage>(m_pStorage->getTransactionHistory());
    // The old page stays alive in pOld while the signals go out, so QML can move its bindings to
    // the new page before the old one disappears.
    std::unique_ptr<store::TQmlStoreTransactionHistoryPage> pOld = std::exchange(m_pPage, std::move(pPage));
    Q_EMIT pageReplaced();
    m_loading = false;
    Q_EMIT loadingChanged();
    Q_EMIT pageChanged();
    if (pOld)
        pOld.release()->deleteLater();
}

void TStoreTransactionHistory::requestDetails(int transactionId)
{
    // A dialog that is already open is reused for the next transaction.
    if (m_pDetailsDialog->dialogItem() == nullptr)
        createAndShowDialog(*m_pDetailsDialog, "transaction details dialog");
    // Set before the signal, so that an answer arriving during the emit already finds the id it is
    // compared with.
    m_requestedTransactionId = transactionId;
    Q_EMIT publishGameAction(
        std::make_shared<gameactions::TGameActionRequestTransactionDetailsFromServer>(quint32(transactionId)));
}

void TStoreTransactionHistory::onDetailsLoaded()
{
    if (!m_pStorage)
        return;
    const store::TTransactionDetails& details = m_pStorage->getTransactionDetails();
    // Drops an answer that belongs to an earlier request: after asking for 5 and then 8, the
    // details of 5 are ignored. The negative check is needed because the cast would turn -1 into
    // 4294967295.
    if (m_requestedTransactionId < 0 || details.transactionId != quint32(m_requestedTransactionId))
        return;
    m_pDetailsDialog->setTransactionDetails(details);
}

void TStoreTransactionHistory::failed()
{
    // The page already shown stays; only the loading state and the details dialog end.
    m_loading = false;
    Q_EMIT loadingChanged();
    m_pDetailsDialog->closeDialog();
}

void TStoreTransactionHistory::clearPage()
{
    // release() empties the pointer at once, so page() returns null while the object itself lives
    // until the event loop deletes it.
    if (m_pPage)
        m_pPage.release()->deleteLater();
    m_loading = false;
}

void TStoreTransactionHistory::closeDetails()
{
    m_pDetailsDialog->closeDialog();
}

}  // namespace marok::gamewindow
