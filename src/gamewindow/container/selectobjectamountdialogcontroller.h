#pragma once

#include "gamewindow/framework/dialogcontrollerbase.h"
#include "gamewindow/framework/featurepart.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QString>

#include <memory>

namespace marok::container {
class TQMLItemSlotData;
}
namespace marok::gameactions {
class IGameAction;
}

namespace marok::gamewindow {

// Asks how many objects of a stack a move, a stow or a retrieval takes: the dialog shows the
// object with a slider from 1 to the whole amount, starting at the whole amount, and OK sends
// the held action with the chosen amount. A new request replaces the one held. When the server
// ends the stash interaction, a stow or retrieve question closes; a move's stays.
class TSelectObjectAmountDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption NOTIFY dialogDataChanged)
    Q_PROPERTY(QString message READ message NOTIFY dialogDataChanged)
    Q_PROPERTY(uint maxAmount READ maxAmount NOTIFY dialogDataChanged)
    Q_PROPERTY(QObject* slotData READ slotData NOTIFY dialogDataChanged)
    Q_PROPERTY(uint currentAmount READ currentAmount NOTIFY currentAmountChanged)

public:
    static const char* const DIALOG_URL;

    TSelectObjectAmountDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem);
    ~TSelectObjectAmountDialogController() override;

    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession);
    void createDialogItem() override;

    QString caption() const;
    QString message() const;
    uint maxAmount() const { return m_maxAmount; }
    QObject* slotData() const;
    uint currentAmount() const;
    const std::shared_ptr<gameactions::IGameAction>& pendingAction() const { return m_pPendingAction; }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void dialogDataChanged();
    void currentAmountChanged();

public Q_SLOTS:
    void cancelButtonClicked();
    void okButtonClicked();
    void closeDialog() override;
    // Clamped to 1..maxAmount.
    void setCurrentAmount(uint NewAmount);
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private Q_SLOTS:
    void onStashNoLongerAvailable();

private:
    // Holds the action and asks for 1..amount of the type, or publishes it as it is when there
    // is only one; nothing happens for none.
    void askForAmount(std::shared_ptr<gameactions::IGameAction> pAction, quint16 typeId, quint32 amount);
    void showForObject(quint16 typeId, quint32 amount);
    void forgetPendingAction();

    ::shared::TQtConnectionManager m_sessionConnections;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<gameactions::IGameAction> m_pPendingAction;
    std::unique_ptr<container::TQMLItemSlotData> m_pSlotData;
    uint m_maxAmount = 0;
};

using TSelectObjectAmountDialogPart = TControllerPart<TSelectObjectAmountDialogController>;

// The amount dialog with its router connections: it hears the requests to ask (80, 271, 273)
// and publishes what the player chose.
std::unique_ptr<TSelectObjectAmountDialogPart> createSelectObjectAmountDialogPart(const TFeaturePartContext& context);

}  // namespace marok::gamewindow
