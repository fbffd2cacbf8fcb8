/*
 * Prepares the store's transaction history for display: an entry turns its record into date,
 * description, amount text and kind, and a page builds one entry for each record and tells whether
 * another page follows. The history type takes precedence over the sign of the amount when the
 * kind is chosen.
 */
#include "gamewindow/store/qmlstorehistory.h"

#include "gamewindow/store/qmlstoreobjects.h"
#include "gamewindow/store/storetexts.h"
#include "shared/text/numbertext.h"

namespace marok::store {

namespace {

constexpr quint8 STORE_HISTORY_GIFT = 1;
constexpr quint8 STORE_HISTORY_REFUND = 2;

}  // namespace

TQmlTransactionHistoryEntry::TQmlTransactionHistoryEntry(const TTransactionHistoryEntry& entry, QObject* pParent)
    : QObject(pParent)
    , m_entry(entry)
{
}

TQmlTransactionHistoryEntry::~TQmlTransactionHistoryEntry() = default;

QString TQmlTransactionHistoryEntry::getDateString() const
{
    return storeDateText(m_entry.time);
}

QString TQmlTransactionHistoryEntry::getDescription() const
{
    // Escaping keeps characters such as < and & as visible text where the view would otherwise
    // read them as markup.
    return m_entry.description.toHtmlEscaped();
}

QString TQmlTransactionHistoryEntry::getChangeText() const
{
    const QString number = marok::shared::formatNumberWithThousandSeparators(m_entry.amount);
    // A negative number brings its own minus, so only the others get a sign: 1500 becomes
    // "+1,500", -250 stays "-250" and 0 becomes "+0".
    const QString amount = m_entry.amount < 0 ? number : QStringLiteral("+") + number;
    // A gift or refund names its kind beside the amount; the amount alone is what the player looks for.
    if (m_entry.historyType == STORE_HISTORY_GIFT)
        return qtTrId("store_transaction_gift").arg(amount);
    if (m_entry.historyType == STORE_HISTORY_REFUND)
        return qtTrId("store_transaction_refund").arg(amount);
    return amount;
}

TQmlTransactionHistoryEntry::EQmlTransactionType TQmlTransactionHistoryEntry::getTransactionType() const
{
    // The type is tested before the sign, so a gift with a negative amount still counts as a gift.
    if (m_entry.historyType == STORE_HISTORY_GIFT || m_entry.historyType == STORE_HISTORY_REFUND)
        return TRANSACTION_TYPE_GIFT_OR_REFUND;
    return m_entry.amount < 0 ? TRANSACTION_TYPE_NEGATIVE : TRANSACTION_TYPE_POSITIVE;
}

int TQmlTransactionHistoryEntry::getCurrencyType() const
{
    return TQmlStoreOfferQuantityConfiguration::currencyFromRecord(m_entry.currency);
}

TQmlStoreTransactionHistoryPage::TQmlStoreTransactionHistoryPage(const TTransactionHistoryPage& page, QObject* pParent)
    : QObject(pParent)
    , m_page(page)
{
    // Rows keep the record's order and have the page as parent, so they are deleted with it.
    for (const TTransactionHistoryEntry& entry : page.entries)
        m_entries << new TQmlTransactionHistoryEntry(entry, this);
}

TQmlStoreTransactionHistoryPage::~TQmlStoreTransactionHistoryPage() = default;

bool TQmlStoreTransactionHistoryPage::canLoadNextPage() const
{
    // Pages count from 0, so with 3 pages the last is 2 and 2 < 2 ends the paging. The signed
    // 64-bit type makes 0 pages give -1, which allows no next page.
    return qint64(m_page.currentPage) < qint64(m_page.pageCount) - 1;
}

}  // namespace marok::store
