/*
 * Copies one part of a market offer into a row, turning its date into text once at construction so
 * that later reads only return it.
 */
#include "gamewindow/store/qmlchildtransaction.h"

#include "gamewindow/store/storetexts.h"

namespace marok::gamewindow {

TQmlChildTransaction::TQmlChildTransaction(const marok::store::TChildTransactionDetails& child, QObject* pParent)
    : QObject(pParent)
    , m_dateString(marok::store::storeDateText(child.date))
    , m_description(child.description)
    , m_currency(child.currency == Gold ? Gold : MarokCoins)
    , m_balanceChange(child.balanceChange)
{
}

}  // namespace marok::gamewindow
