#pragma once

#include "authentication/authenticationtypes.h"
#include "gamewindow/charactertrade/duepaymentmodel.h"
#include "gamewindow/framework/dialogcontrollerbase.h"

#include <QUrl>

#include <memory>

namespace shared {
class IClockService;
}
namespace marok::config {
class TClientOptions;
}

namespace marok::gamewindow {

// Reminds the player after login of character-auction payments that are due. Closing with
// "do not remind again" silences the reminder for one day through the client options.
class TCharacterTradeDuePaymentDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QObject* duePayments READ duePayments CONSTANT)

public:
    static const QUrl DIALOG_URL;
    static constexpr qint64 REMIND_AGAIN_DELAY_SECONDS = 86400;

    // Without a clock the system time counts.
    TCharacterTradeDuePaymentDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                                              std::shared_ptr<config::TClientOptions> pClientOptions,
                                              std::shared_ptr<::shared::IClockService> pClock = nullptr,
                                              QObject* pParent = nullptr);
    ~TCharacterTradeDuePaymentDialogController() override;

    void createDialogItem() override;

    // The owner fills the list before it shows the dialog.
    void setDuePayments(const authentication::TCharacterTradeDuePayments& payments);
    QObject* duePayments() { return &m_duePayments; }
    const TDuePaymentModel& duePaymentModel() const { return m_duePayments; }

public Q_SLOTS:
    // Stores when to remind again (now + one day, or 0 to remind at every login), then closes:
    // dialogClosed comes once, after the option is written.
    void onClosePressed(bool DoNotShowAgain);

private:
    qint64 nowSeconds() const;

    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<::shared::IClockService> m_pClock;
    TDuePaymentModel m_duePayments;
};

}  // namespace marok::gamewindow
