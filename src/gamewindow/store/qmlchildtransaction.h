#pragma once

#include "store/storerecords.h"

#include <QObject>
#include <QString>
#include <QtGlobal>

namespace marok::gamewindow {

// One part of a market offer of coins, as a row of the details dialog's history.
class TQmlChildTransaction : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString dateString READ dateString CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(EMarketTransactionCurrency currency READ currency CONSTANT)
    Q_PROPERTY(qlonglong balanceChange READ balanceChange CONSTANT)

public:
    enum EMarketTransactionCurrency {
        MarokCoins = 0,
        Gold = 1,
    };
    Q_ENUM(EMarketTransactionCurrency)

    // Currency 1 is gold; anything else counts as coins.
    explicit TQmlChildTransaction(const marok::store::TChildTransactionDetails& child, QObject* pParent = nullptr);

    // Local time, "yyyy-MM-dd, HH:mm:ss".
    QString dateString() const { return m_dateString; }
    QString description() const { return m_description; }
    EMarketTransactionCurrency currency() const { return m_currency; }
    qlonglong balanceChange() const { return m_balanceChange; }

private:
    QString m_dateString;
    QString m_description;
    EMarketTransactionCurrency m_currency;
    qlonglong m_balanceChange;
};

}  // namespace marok::gamewindow
