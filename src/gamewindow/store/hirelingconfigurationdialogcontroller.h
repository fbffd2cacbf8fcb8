#pragma once

#include "creatures/creaturesex.h"
#include "gamewindow/framework/dialogcontrollerbase.h"
#include "store/storerecords.h"

#include <QObject>
#include <QString>
#include <QUrl>

namespace marok::gamewindow {

// After a hireling is bought, asks for its name and sex; the answer goes back to the store.
class THirelingConfigurationDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(int maximumNameLength READ maximumNameLength CONSTANT)

public:
    static const QUrl DIALOG_URL;

    THirelingConfigurationDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~THirelingConfigurationDialogController() override;

    void createDialogItem() override;

    // The same limit as a hireling's later name change.
    int maximumNameLength() const;
    marok::store::TOfferID offerId() const { return m_offerId; }

    Q_INVOKABLE void requestClose();
    // Emits the answer first, then closes. A sex other than male (1) or female (2) is refused
    // and the dialog stays open.
    Q_INVOKABLE void requestHireling(const QString& HirelingName, int Sex);

public Q_SLOTS:
    void showDialog(marok::store::TOfferID OfferID);

Q_SIGNALS:
    void hirelingConfigurationDone(marok::store::TOfferID OfferID, const QString& ChosenName,
                                   marok::creatures::ECreatureSex ChosenSex);

private:
    using TDialogControllerBase::showDialog;

    marok::store::TOfferID m_offerId = 0;
};

}  // namespace marok::gamewindow
