#pragma once

#include "gamewindow/framework/dialogcontrollerbase.h"
#include "store/storerecords.h"

#include <QObject>
#include <QString>
#include <QUrl>

namespace marok::gamewindow {

// Gives store coins to another character: a recipient and an amount in whole packets of the
// transferable coins.
class TTransferCreditsDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(qint64 transferableCredits READ transferableCredits CONSTANT)
    Q_PROPERTY(qint64 creditPacketSize READ creditPacketSize CONSTANT)
    Q_PROPERTY(int maximumNameLength READ maximumNameLength CONSTANT)

public:
    static const QUrl DIALOG_URL;
    static constexpr int MAXIMUM_NAME_LENGTH = 29;

    TTransferCreditsDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TTransferCreditsDialogController() override;

    void createDialogItem() override;
    marok::store::TStoreCredits transferableCredits() const { return m_transferableCredits; }
    marok::store::TStoreCredits creditPacketSize() const { return m_creditPacketSize; }
    int maximumNameLength() const { return MAXIMUM_NAME_LENGTH; }

    // Whether the amount and the recipient can go to the server: 1 to the transferable coins in
    // whole packets, to a name of 1 to 29 characters once trimmed.
    bool isValidTransfer(const QString& recipient, marok::store::TStoreCredits amount) const;

    // A transfer the dialog accepts closes it and is reported; anything else is logged and the
    // dialog stays open.
    Q_INVOKABLE void requestTransfer(const QString& Receipient, qint64 TransferAmount);
    Q_INVOKABLE void requestCancel();
    Q_INVOKABLE QString formatCreditNumber(qint64 Value) const;

public Q_SLOTS:
    void showDialog(marok::store::TStoreCredits TransferableCredits, marok::store::TStoreCredits CreditPacketSize);

Q_SIGNALS:
    void transferRequested(const QString& Receipient, marok::store::TStoreCredits TransferAmount);

private:
    using TDialogControllerBase::showDialog;

    marok::store::TStoreCredits m_transferableCredits = 0;
    marok::store::TStoreCredits m_creditPacketSize = 1;
};

}  // namespace marok::gamewindow
