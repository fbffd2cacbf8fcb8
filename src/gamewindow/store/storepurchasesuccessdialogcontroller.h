#pragma once

#include "gamewindow/framework/dialogcontrollerbase.h"

#include <QObject>
#include <QString>
#include <QUrl>

namespace marok::gamewindow {

// The server's text after a purchase, with one animated confirm button.
class TStorePurchaseSuccessDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString message READ message CONSTANT)

public:
    static const QUrl DIALOG_URL;

    TStorePurchaseSuccessDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TStorePurchaseSuccessDialogController() override;

    void createDialogItem() override;
    QString message() const { return m_message; }

public Q_SLOTS:
    // A dialog still open shows the new text.
    void showDialog(const QString& Message);
    void requestClose();

private:
    using TDialogControllerBase::showDialog;

    QString m_message;
};

}  // namespace marok::gamewindow
