/*
 * Runs the dialog that asks for a bought hireling's name and sex. showDialog keeps the offer id
 * and opens the view; the view then answers through requestHireling, which emits that id with the
 * name and sex, or leaves through requestClose, which emits nothing. Only one offer id is held, so
 * an answer belongs to the latest offer shown.
 */
#include "gamewindow/store/hirelingconfigurationdialogcontroller.h"

#include "gamewindow/store/hirelingnamechangecontroller.h"

#include <QDebug>

namespace marok::gamewindow {

const QUrl THirelingConfigurationDialogController::DIALOG_URL(
    QStringLiteral("qrc:/qml/HirelingConfigurationDialog.qml"));

THirelingConfigurationDialogController::THirelingConfigurationDialogController(QQmlEngine* pEngine,
                                                                               QQuickItem* pParentItem,
                                                                               QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
{
}

THirelingConfigurationDialogController::~THirelingConfigurationDialogController() = default;

void THirelingConfigurationDialogController::createDialogItem()
{
    createDialogItemFromUrl(DIALOG_URL);
}

void THirelingConfigurationDialogController::showDialog(marok::store::TOfferID OfferID)
{
    // An earlier dialog is closed before the id changes, so it cannot answer for the new offer.
    closeDialog();
    m_offerId = OfferID;
    // Reached from the store's message: a view that fails to load is logged, never thrown on.
    try {
        createDialogItem();
        TDialogControllerBase::showDialog();
    } catch (const std::exception& error) {
        qWarning() << "The hireling dialog cannot be shown:" << error.what();
    }
}

int THirelingConfigurationDialogController::maximumNameLength() const
{
    return THirelingNameChangeController::MAX_NAME_LENGTH;
}

void THirelingConfigurationDialogController::requestClose()
{
    closeDialog();
}

void THirelingConfigurationDialogController::requestHireling(const QString& HirelingName, int Sex)
{
    const auto sex = static_cast<marok::creatures::ECreatureSex>(Sex);
    // The cast accepts every int, so a number such as 3 becomes an enum value without a name and
    // has to be stopped here, before it reaches a listener.
    if (sex != marok::creatures::ECreatureSex::MALE && sex != marok::creatures::ECreatureSex::FEMALE) {
        qWarning() << "The hireling dialog ignored an unknown sex" << Sex;
        return;
    }
    Q_EMIT hirelingConfigurationDone(m_offerId, HirelingName, sex);
    closeDialog();
}

}  // namespace marok::gamewindow
