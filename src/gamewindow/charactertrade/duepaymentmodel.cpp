/*
 * Turns due payment records into the texts QML shows. Amount and date are formatted anew each time
 * a view asks for their role, so the rows hold only the raw values.
 */
#include "gamewindow/charactertrade/duepaymentmodel.h"

#include <QDateTime>
#include <QLocale>

namespace marok::gamewindow {

TDuePaymentModel::TDuePaymentModel(QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
}

QHash<int, QByteArray> TDuePaymentModel::roleNames() const
{
    return {{CharacterNameRole, "characterName"},
            {DueAmountStringRole, "dueAmountString"},
            {DueDateStringRole, "dueDateString"}};
}

QString TDuePaymentModel::amountString(qint64 amount)
{
    return QLocale(QLocale::English).toString(amount);
}

QString TDuePaymentModel::dateString(quint32 secondsSinceEpoch)
{
    // The unsigned seconds are widened first, so times after January 2038 stay positive.
    const QDateTime due = QDateTime::fromSecsSinceEpoch(qint64(secondsSinceEpoch)).toLocalTime();
    // In UTC, 1700000000 reads "2023-11-14, 22:13:20".
    return due.toString(QStringLiteral("yyyy-MM-dd, HH:mm")) + due.toString(QStringLiteral(":ss"));
}

QVariant TDuePaymentModel::entryData(const authentication::TDuePaymentInformation& payment, int role) const
{
    switch (role) {
    case CharacterNameRole:
        return payment.characterName;
    case DueAmountStringRole:
        return amountString(payment.dueAmount);
    case DueDateStringRole:
        return dateString(payment.dueTimestamp);
    default:
        // Roles other than the three above, Qt::DisplayRole included, get this translated text and
        // not an invalid QVariant.
        return qtTrId("dummy_unknown");
    }
}

}  // namespace marok::gamewindow
