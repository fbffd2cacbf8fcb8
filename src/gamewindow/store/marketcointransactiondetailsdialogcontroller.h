#pragma once

#include "gamewindow/framework/dialogcontrollerbase.h"
#include "store/storerecords.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtGlobal>

namespace marok::gamewindow {

// The details of one coin transaction of the store's history that went through the market: a
// single purchase or sale, or an offer served in several parts. It only shows: the store dialog
// opens it while it asks the server and fills it when the answer comes; until then the view
// waits. Every close forgets the details, so the next opening waits again.
class TMarketCoinTransactionDetailsDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(EMarketTransactionType transactionType READ transactionType NOTIFY dataChanged)
    Q_PROPERTY(QString singleTransactionDate READ singleTransactionDate NOTIFY dataChanged)
    Q_PROPERTY(QString singleTransactionDescription READ singleTransactionDescription NOTIFY dataChanged)
    Q_PROPERTY(QString singleTransactionCharacterName READ singleTransactionCharacterName NOTIFY dataChanged)
    Q_PROPERTY(int singleTransactionCoinBalanceChange READ singleTransactionCoinBalanceChange NOTIFY dataChanged)
    Q_PROPERTY(qlonglong singleTransactionPiecePrice READ singleTransactionPiecePrice NOTIFY dataChanged)
    Q_PROPERTY(qlonglong singleTransactionGoldBalanceChange READ singleTransactionGoldBalanceChange NOTIFY dataChanged)
    Q_PROPERTY(QString multiTransactionCharacterName READ multiTransactionCharacterName NOTIFY dataChanged)
    Q_PROPERTY(int multiTransactionTotalCoins READ multiTransactionTotalCoins NOTIFY dataChanged)
    Q_PROPERTY(int multiTransactionSoldCoins READ multiTransactionSoldCoins NOTIFY dataChanged)
    Q_PROPERTY(int multiTransactionCoinsReainingInMarket READ multiTransactionCoinsReainingInMarket NOTIFY dataChanged)
    Q_PROPERTY(qlonglong multiTransactionPiecePrice READ multiTransactionPiecePrice NOTIFY dataChanged)
    Q_PROPERTY(qlonglong multiTransactionReceivedGold READ multiTransactionReceivedGold NOTIFY dataChanged)
    Q_PROPERTY(QList<QObject*> multiTransactionChildTransactionList READ multiTransactionChildTransactionList NOTIFY
                   dataChanged)
    Q_PROPERTY(bool transactionLoaded READ transactionLoaded NOTIFY transactionLoadedChanged)

public:
    enum EMarketTransactionType {
        SingleTransaction = 0,
        MultiTransaction = 1,
    };
    Q_ENUM(EMarketTransactionType)

    static const QUrl DIALOG_URL;

    TMarketCoinTransactionDetailsDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                                                  QObject* pParent = nullptr);
    ~TMarketCoinTransactionDetailsDialogController() override;

    void createDialogItem() override;

    // The store dialog's answer: a copy of the details, whose children become the history rows.
    void setTransactionDetails(const marok::store::TTransactionDetails& details);
    const marok::store::TTransactionDetails& transactionDetails() const { return m_details; }

    EMarketTransactionType transactionType() const;
    // Local time, "yyyy-MM-dd, HH:mm:ss".
    QString singleTransactionDate() const;
    QString singleTransactionDescription() const { return m_details.single.description; }
    QString singleTransactionCharacterName() const { return m_details.single.characterName; }
    int singleTransactionCoinBalanceChange() const { return int(m_details.single.coinBalanceChange); }
    qlonglong singleTransactionPiecePrice() const { return m_details.single.piecePrice; }
    qlonglong singleTransactionGoldBalanceChange() const { return m_details.single.goldBalanceChange; }
    QString multiTransactionCharacterName() const { return m_details.multi.characterName; }
    int multiTransactionTotalCoins() const { return int(m_details.multi.totalCoins); }
    int multiTransactionSoldCoins() const { return int(m_details.multi.soldCoins); }
    int multiTransactionCoinsReainingInMarket() const { return int(m_details.multi.coinsRemainingInMarket); }
    qlonglong multiTransactionPiecePrice() const { return m_details.multi.piecePrice; }
    qlonglong multiTransactionReceivedGold() const { return m_details.multi.receivedGold; }
    QList<QObject*> multiTransactionChildTransactionList() const { return m_childTransactions; }
    bool transactionLoaded() const { return m_transactionLoaded; }

    Q_INVOKABLE void requestClose();

public Q_SLOTS:
    void showDialog() override;
    void closeDialog() override;

Q_SIGNALS:
    void dataChanged();
    void transactionLoadedChanged();

private:
    void rebuildChildTransactions();
    // The view lets go of the rows before they are deleted, later.
    void dropChildTransactions();

    marok::store::TTransactionDetails m_details;
    QList<QObject*> m_childTransactions;
    bool m_transactionLoaded = false;
};

}  // namespace marok::gamewindow
