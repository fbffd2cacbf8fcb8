#pragma once

#include "authentication/authenticationtypes.h"
#include "shared/models/simplevectorabstractlistmodel.h"

namespace marok::gamewindow {

// The auction payments the login service reports as due, one row per payment, with the amount
// and the due date already as the texts the reminder shows.
class TDuePaymentModel : public ::shared::TSimpleVectorAbstractListModel<authentication::TDuePaymentInformation>
{
    Q_OBJECT

public:
    enum ERole { CharacterNameRole = Qt::UserRole + 1, DueAmountStringRole, DueDateStringRole };

    explicit TDuePaymentModel(QObject* pParent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

    // English thousands separators whatever the system's locale: 1234567 reads "1,234,567".
    static QString amountString(qint64 amount);
    // Local date and time, "yyyy-MM-dd, HH:mm:ss".
    static QString dateString(quint32 secondsSinceEpoch);

protected:
    QVariant entryData(const authentication::TDuePaymentInformation& payment, int role) const override;
};

}  // namespace marok::gamewindow
