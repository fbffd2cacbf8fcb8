/*
 * Shows due payments in a dialog and turns the way it is closed into the time of the next
 * reminder. The payments wait in a list model that QML reads through the duePayments property.
 * Closing works out that time from the clock, writes it to the client options and only then closes
 * the dialog. Both the options and the clock may be null.
 */
#include "gamewindow/charactertrade/charactertradeduepaymentdialogcontroller.h"

#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "shared/clock/clockservice.h"

#include <QDateTime>

#include <algorithm>
#include <climits>
#include <vector>

namespace marok::gamewindow {

const QUrl TCharacterTradeDuePaymentDialogController::DIALOG_URL(
    QStringLiteral("qrc:/qml/CharacterTradeDuePaymentDialog.qml"));

TCharacterTradeDuePaymentDialogController::TCharacterTradeDuePaymentDialogController(
    QQmlEngine* pEngine, QQuickItem* pParentItem, std::shared_ptr<config::TClientOptions> pClientOptions,
    std::shared_ptr<::shared::IClockService> pClock, QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pClock(std::move(pClock))
{
}

TCharacterTradeDuePaymentDialogController::~TCharacterTradeDuePaymentDialogController() = default;

void TCharacterTradeDuePaymentDialogController::createDialogItem()
{
    // A second call keeps the item that is already there, so the dialog is loaded once.
    if (dialogItem() == nullptr)
        createDialogItemFromUrl(DIALOG_URL);
}

void TCharacterTradeDuePaymentDialogController::setDuePayments(
    const authentication::TCharacterTradeDuePayments& payments)
{
    m_duePayments.setEntries(std::vector<authentication::TDuePaymentInformation>(payments.begin(), payments.end()));
}

void TCharacterTradeDuePaymentDialogController::onClosePressed(bool DoNotShowAgain)
{
    // The option is an int: a time past its range is held at its end rather than wrapped into
    // the past (or into a value that would silence the reminder for good).
    const qint64 remindAgain = DoNotShowAgain ? std::min<qint64>(nowSeconds() + REMIND_AGAIN_DELAY_SECONDS, INT_MAX)
                                              : 0;
    // At 1700000000 seconds the stored value is 1700086400. From 2147397247 on the sum reaches
    // INT_MAX and stays there, so the cast to int loses nothing.
    if (m_pClientOptions)
        m_pClientOptions->setIntOption(config::EClientOption::CharTradePaymentRemindAgain, int(remindAgain));
    // Reached without options too: the dialog still closes, but nothing is remembered.
    closeDialog();
}

qint64 TCharacterTradeDuePaymentDialogController::nowSeconds() const
{
    // The division drops the milliseconds, so 1700000000999 counts as 1700000000.
    return m_pClock ? m_pClock->currentTimestampMilliseconds() / 1000 : QDateTime::currentSecsSinceEpoch();
}

}  // namespace marok::gamewindow
