/*
 * Declares the read-only objects through which QML shows the store's transaction history: a page
 * with its position and its rows, and the rows themselves. Both copy their record at construction
 * and offer constant properties only, so a different page means a new page object, which creates
 * and owns its own rows.
 */
#pragma once

#include "store/storerecords.h"

#include <QList>
#include <QObject>

namespace marok::store {

// One row of the history. Its texts and kinds are worked out from the record whenever they are
// read.
class TQmlTransactionHistoryEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString dateString READ getDateString CONSTANT)
    Q_PROPERTY(QString description READ getDescription CONSTANT)
    Q_PROPERTY(QString changeText READ getChangeText CONSTANT)
    Q_PROPERTY(EQmlTransactionType transactionType READ getTransactionType CONSTANT)
    Q_PROPERTY(int currencyType READ getCurrencyType CONSTANT)
    Q_PROPERTY(bool detailsAvailable READ isDetailsAvailable CONSTANT)
    Q_PROPERTY(int transactionID READ getTransactionID CONSTANT)

public:
    // The kind of a row, independent of its currency; an amount of 0 counts as positive unless the
    // type says gift or refund.
    enum EQmlTransactionType {
        TRANSACTION_TYPE_POSITIVE = 0,
        TRANSACTION_TYPE_NEGATIVE = 1,
        TRANSACTION_TYPE_GIFT_OR_REFUND = 2
    };
    Q_ENUM(EQmlTransactionType)

    explicit TQmlTransactionHistoryEntry(const TTransactionHistoryEntry& entry, QObject* pParent = nullptr);
    ~TQmlTransactionHistoryEntry() override;

    QString getDateString() const;
    // The server's text, escaped.
    QString getDescription() const;
    // The grouped amount with its sign, placed inside a translated text when the entry is a gift
    // or refund.
    QString getChangeText() const;
    EQmlTransactionType getTransactionType() const;
    // A TQmlStoreOfferQuantityConfiguration::EQmlStoreCurrency.
    int getCurrencyType() const;
    bool isDetailsAvailable() const { return m_entry.detailsAvailable; }
    int getTransactionID() const { return int(m_entry.transactionId); }

private:
    TTransactionHistoryEntry m_entry;
};

class TQmlStoreTransactionHistoryPage : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool canLoadNextPage READ canLoadNextPage CONSTANT)
    Q_PROPERTY(bool canLoadPreviousPage READ canLoadPreviousPage CONSTANT)
    Q_PROPERTY(int currentPage READ getCurrentPage CONSTANT)
    Q_PROPERTY(int numberOfPages READ getNumberOfPages CONSTANT)
    Q_PROPERTY(QList<QObject*> transactionEntries READ getTransactionEntries CONSTANT)

public:
    explicit TQmlStoreTransactionHistoryPage(const TTransactionHistoryPage& page, QObject* pParent = nullptr);
    ~TQmlStoreTransactionHistoryPage() override;

    bool canLoadNextPage() const;
    // Page 0 is the first, so it has no previous page.
    bool canLoadPreviousPage() const { return m_page.currentPage > 0; }
    int getCurrentPage() const { return int(m_page.currentPage); }
    int getNumberOfPages() const { return int(m_page.pageCount); }
    // The list is copied but its pointers are not: the rows still belong to the page and must not
    // be used after it is gone.
    QList<QObject*> getTransactionEntries() const { return m_entries; }

private:
    TTransactionHistoryPage m_page;
    QList<QObject*> m_entries;
};

}  // namespace marok::store
