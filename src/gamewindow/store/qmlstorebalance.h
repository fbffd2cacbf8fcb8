#pragma once

#include "store/storerecords.h"

#include <QObject>
#include <QString>

namespace marok::store {

// The store coins as QML reads them: one immutable object per balance, replaced whole when a
// value changes. The amounts are the full 64-bit values; their texts use English grouping.
class TQmlStoreBalance : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isValid READ isValid CONSTANT)
    Q_PROPERTY(qint64 totalBalance READ totalBalance CONSTANT)
    Q_PROPERTY(QString totalBalanceString READ totalBalanceString CONSTANT)
    Q_PROPERTY(qint64 confirmedBalance READ confirmedBalance CONSTANT)
    Q_PROPERTY(QString confirmedBalanceString READ confirmedBalanceString CONSTANT)
    Q_PROPERTY(qint64 tournamentCoinBalance READ tournamentCoinBalance CONSTANT)
    Q_PROPERTY(QString tournamentCoinBalanceString READ tournamentCoinBalanceString CONSTANT)
    Q_PROPERTY(qint64 reservedMarokCoins READ reservedMarokCoins CONSTANT)
    Q_PROPERTY(QString reservedMarokCoinsString READ reservedMarokCoinsString CONSTANT)
    Q_PROPERTY(bool isUpdating READ isUpdating CONSTANT)

public:
    // No balance yet: all 0, not valid, updating.
    explicit TQmlStoreBalance(QObject* pParent = nullptr);
    TQmlStoreBalance(const TStoreBalance& balance, bool updating, QObject* pParent = nullptr);
    ~TQmlStoreBalance() override;

    bool isValid() const { return m_balance.valid; }
    qint64 totalBalance() const { return m_balance.totalCoins; }
    QString totalBalanceString() const;
    qint64 confirmedBalance() const { return m_balance.transferableCoins; }
    QString confirmedBalanceString() const;
    qint64 tournamentCoinBalance() const { return m_balance.tournamentCoins; }
    QString tournamentCoinBalanceString() const;
    qint64 reservedMarokCoins() const { return m_balance.reservedCoins; }
    QString reservedMarokCoinsString() const;
    bool isUpdating() const { return m_updating; }

private:
    TStoreBalance m_balance;
    bool m_updating;
};

}  // namespace marok::store
