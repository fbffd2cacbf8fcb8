#pragma once

#include <QObject>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace marok::gameactions {
class IGameAction;
}
namespace marok::store {
class TQmlStoreTransactionHistoryPage;
class TStoreProtocolMessageHandler;
class TStoreStorage;
}  // namespace marok::store

namespace marok::gamewindow {

class TMarketCoinTransactionDetailsDialogController;

// The store's transaction history: the page the storage holds as QML reads it, the paging
// requests, and the details dialog of one transaction.
class TStoreTransactionHistory : public QObject
{
    Q_OBJECT

public:
    static constexpr int PAGE_SIZE = 26;

    TStoreTransactionHistory(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TStoreTransactionHistory() override;

    // The session's store handler and storage, or none.
    void setSources(std::shared_ptr<marok::store::TStoreProtocolMessageHandler> pHandler,
                    std::shared_ptr<marok::store::TStoreStorage> pStorage);

    QObject* page() const;
    bool loading() const { return m_loading; }
    TMarketCoinTransactionDetailsDialogController& detailsDialog() const { return *m_pDetailsDialog; }

    void open();
    void nextPage();
    void previousPage();
    // The details dialog shows at once and fills when the server's answer arrives.
    void requestDetails(int transactionId);
    // The server could not give the history: nothing loads any longer.
    void failed();
    // The page goes with the store; QML may still read it until it lets go.
    void clearPage();
    void closeDetails();

public Q_SLOTS:
    void showCurrentPage();
    void onDetailsLoaded();

Q_SIGNALS:
    // Before the page changes: the store shows no category beside the history.
    void pageReplaced();
    void pageChanged();
    void loadingChanged();
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    std::shared_ptr<marok::store::TStoreProtocolMessageHandler> m_pHandler;
    std::shared_ptr<marok::store::TStoreStorage> m_pStorage;
    std::unique_ptr<marok::store::TQmlStoreTransactionHistoryPage> m_pPage;
    std::unique_ptr<TMarketCoinTransactionDetailsDialogController> m_pDetailsDialog;
    bool m_loading = false;
    int m_requestedTransactionId = -1;
};

}  // namespace marok::gamewindow
