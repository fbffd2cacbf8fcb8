/*
 * Turns the store's coin amounts into grouped text for QML. The texts are built on each call from
 * the stored balance, so they cannot drift from the numeric properties.
 */
#include "gamewindow/store/qmlstorebalance.h"

#include "shared/text/numbertext.h"

namespace marok::store {

// Delegates with a default balance and the updating flag set, so a view has an object to bind to
// before the first amounts arrive.
TQmlStoreBalance::TQmlStoreBalance(QObject* pParent)
    : TQmlStoreBalance(TStoreBalance(), true, pParent)
{
}

TQmlStoreBalance::TQmlStoreBalance(const TStoreBalance& balance, bool updating, QObject* pParent)
    : QObject(pParent)
    , m_balance(balance)
    , m_updating(updating)
{
}

TQmlStoreBalance::~TQmlStoreBalance() = default;

QString TQmlStoreBalance::totalBalanceString() const
{
    return marok::shared::formatNumberWithThousandSeparators(m_balance.totalCoins);
}

QString TQmlStoreBalance::confirmedBalanceString() const
{
    return marok::shared::formatNumberWithThousandSeparators(m_balance.transferableCoins);
}

QString TQmlStoreBalance::tournamentCoinBalanceString() const
{
    return marok::shared::formatNumberWithThousandSeparators(m_balance.tournamentCoins);
}

QString TQmlStoreBalance::reservedMarokCoinsString() const
{
    return marok::shared::formatNumberWithThousandSeparators(m_balance.reservedCoins);
}

}  // namespace marok::store
