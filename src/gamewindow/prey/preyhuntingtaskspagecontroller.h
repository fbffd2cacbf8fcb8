#pragma once

#include "gamewindow/framework/dialogtabpage.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"
#include "prey/preytypes.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

class QQmlEngine;
class QQuickItem;

namespace marok::config {
class TClientOptions;
}
namespace marok::game {
class IGameSession;
}
namespace marok::gameactions {
class IGameAction;
}
namespace marok::prey {
class TPreyHuntingTaskStorage;
class TPreyProtocolMessageHandler;
}  // namespace marok::prey

namespace marok::gamewindow {

class TSinglePreyHuntingTaskController;

// The hunting-tasks tab of the prey dialog: one slot controller per hunting-task slot, the four
// prices, and one confirmation at a time whose yes sends exactly the operation it asked about.
class TPreyHuntingTasksPageController : public IDialogTabPage
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> slots READ slotControllers NOTIFY preyHuntingTasksChanged)
    Q_PROPERTY(int goldRerollPrice READ goldRerollPrice NOTIFY pricesChanged)
    Q_PROPERTY(int raceSelectionPrice READ raceSelectionPrice NOTIFY pricesChanged)
    Q_PROPERTY(int cancelHuntingTaskPrice READ cancelHuntingTaskPrice NOTIFY pricesChanged)
    Q_PROPERTY(int rerollRewardPrice READ rerollRewardPrice NOTIFY pricesChanged)

public:
    static constexpr int FREE_LIST_REROLL_TICK_MILLISECONDS = 7000;

    TPreyHuntingTasksPageController(std::shared_ptr<config::TClientOptions> pClientOptions, QQmlEngine* pEngine,
                                    QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TPreyHuntingTasksPageController() override;

    void connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession) override;
    QList<QObject*> slotControllers() const { return m_slots; }

    int goldRerollPrice() const;
    int raceSelectionPrice() const;
    int cancelHuntingTaskPrice() const;
    int rerollRewardPrice() const;

    TMessageDialogController& confirmation() { return m_confirmation; }
    const QTimer& freeListRerollTimer() const { return m_freeListRerollTimer; }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void preyHuntingTasksChanged();
    void pricesChanged();

public Q_SLOTS:
    void showDialogTab() override;
    void hideDialogTab() override;
    // Nothing the router passes concerns the page.
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void onConfirmListReroll(marok::prey::TPreyHuntingTaskID SlotID);
    void onConfirmRequestRaceSelection(marok::prey::TPreyHuntingTaskID SlotID);
    void onConfirmRequestStartHunt(marok::prey::TPreyHuntingTaskID SlotID, marok::prey::TMonsterRaceID RaceID,
                                   bool BigAmountSelected);
    void onConfirmRequestCancelHunt(marok::prey::TPreyHuntingTaskID SlotID);
    void onConfirmRequestRerollReward(marok::prey::TPreyHuntingTaskID SlotID);
    void onConfirmRequestClaimReward(marok::prey::TPreyHuntingTaskID SlotID);
    void onConfirmUnlockPermanently(marok::prey::TPreyHuntingTaskID SlotID);
    void onConfirmUnlockWithPremium(marok::prey::TPreyHuntingTaskID SlotID);
    void onAdvanceTimeUntilFreeListReroll();

private:
    void clearSlots();
    TSinglePreyHuntingTaskController* slotOf(prey::TPreyHuntingTaskID slotId) const;
    QString goldText() const;
    // Shows the question and makes its yes, and only its yes, run `send` once with the session's
    // prey handler.
    void ask(const char* captionId, const QString& text, bool yesNo, std::function<void()> send);
    // The wildcard question of a race selection or reward reroll.
    void askForWildcards(int price, std::function<void()> send);
    // Runs the handler operation of the current session, if there is one.
    void sendWithHandler(const std::function<void(prey::TPreyProtocolMessageHandler&)>& operation);

    ::shared::TQtConnectionManager m_slotConnections;
    QTimer m_freeListRerollTimer;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<marok::game::IGameSession> m_pGameSession;
    std::shared_ptr<prey::TPreyHuntingTaskStorage> m_pTaskStorage;
    QList<QObject*> m_slots;
    TMessageDialogController m_confirmation;
    ::shared::TQtConnectionManager m_acceptConnection;
};

}  // namespace marok::gamewindow
