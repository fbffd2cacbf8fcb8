#pragma once

#include "gamewindow/framework/dialogtabpage.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"
#include "prey/preytypes.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace marok::config {
class TClientOptions;
}
namespace marok::game {
class IGameSession;
class TPlayerData;
}  // namespace marok::game
namespace marok::gameactions {
class IGameAction;
}
namespace marok::prey {
class TPreyStorage;
}

namespace marok::gamewindow {

class TPreyRenderInfo;

// The prey tab of the prey dialog: one panel per prey slot, the prices with what the player can
// afford, and the confirmations before wildcards or gold are spent. Each confirmation remembers
// the slot it was shown for, so that a later request for another slot never redirects it.
class TPreyPreyPageController : public IDialogTabPage
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> preyList READ preyList NOTIFY preyListChanged)
    Q_PROPERTY(QString preyWildcards READ preyWildcards NOTIFY preyWildcardAmountChanged)
    Q_PROPERTY(QString listRerollPrice READ listRerollPrice NOTIFY listRerollPriceChanged)
    Q_PROPERTY(bool listRerollTooExpensive READ listRerollTooExpensive NOTIFY listRerollTooExpensiveChanged)
    Q_PROPERTY(QString bonusRerollPrice READ bonusRerollPrice NOTIFY bonusRerollPriceChanged)
    Q_PROPERTY(bool bonusRerollTooExpensive READ bonusRerollTooExpensive NOTIFY bonusRerollTooExpensiveChanged)
    Q_PROPERTY(QString choosePreyPrice READ choosePreyPrice NOTIFY choosePreyPriceChanged)
    Q_PROPERTY(bool choosePreyTooExpensive READ choosePreyTooExpensive NOTIFY choosePreyTooExpensiveChanged)
    Q_PROPERTY(bool clientSettingSmoothFiltering READ clientSettingSmoothFiltering CONSTANT)

public:
    // Declared for the view's sake; the dialog's own tab enumeration is the one that counts.
    enum EDialogTab : int {
        NoTabInitialState = 0,
        Prey = 1,
        HuntingTasks = 2,
    };
    Q_ENUM(EDialogTab)

    // The tick of the free-reroll countdowns while the tab shows.
    static constexpr int FREE_LIST_REROLL_TICK_MILLISECONDS = 7000;

    TPreyPreyPageController(std::shared_ptr<config::TClientOptions> pClientOptions, QQmlEngine* pEngine,
                            QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TPreyPreyPageController() override;

    void connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession) override;

    QList<QObject*> preyList() const { return m_preyList; }
    QString preyWildcards() const;
    QString listRerollPrice() const;
    bool listRerollTooExpensive() const;
    QString bonusRerollPrice() const;
    bool bonusRerollTooExpensive() const;
    QString choosePreyPrice() const;
    bool choosePreyTooExpensive() const;
    bool clientSettingSmoothFiltering() const;

    TMessageDialogController& bonusRerollConfirmation() { return m_bonusRerollConfirmation; }
    TMessageDialogController& listRerollConfirmation() { return m_listRerollConfirmation; }
    TMessageDialogController& choosePreyConfirmation() { return m_choosePreyConfirmation; }
    TMessageDialogController& autoRerollConfirmation() { return m_autoRerollConfirmation; }
    TMessageDialogController& lockPreyConfirmation() { return m_lockPreyConfirmation; }
    const QTimer& freeListRerollTimer() const { return m_freeListRerollTimer; }

Q_SIGNALS:
    void preyListChanged();
    void preyWildcardAmountChanged();
    void listRerollPriceChanged();
    void listRerollTooExpensiveChanged();
    void bonusRerollPriceChanged();
    void bonusRerollTooExpensiveChanged();
    void choosePreyPriceChanged();
    void choosePreyTooExpensiveChanged();
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

public Q_SLOTS:
    void showDialogTab() override;
    void hideDialogTab() override;
    // Nothing the router passes concerns the page.
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void getMorePreyWildcardsClicked();
    void onRequestBonusReroll(marok::prey::TPreyId PreyId);
    void onRequestListReroll(marok::prey::TPreyId PreyId);
    void onRequestChoosePrey(marok::prey::TPreyId PreyId);
    void onRequestChangeAutoExtendType(marok::prey::TPreyId PreyId,
                                       marok::prey::EPreyAutomaticExtendType AutoExtendType);
    void onConfirmBonusReroll();
    void onConfirmListReroll();
    void onConfirmChoosePrey();
    void onConfirmEnableAutoRerollBonus();
    void onConfirmEnableLockPrey();
    void onAdvanceTimeUntilFreeListReroll();

private:
    void clearPreyList();
    void onListChangeTimeout();
    TPreyRenderInfo* panelOf(prey::TPreyId preyId) const;
    quint64 totalGold() const;
    // The bonus-reroll and choose-prey questions: the price in wildcards against the amount.
    void askForWildcards(TMessageDialogController& confirmation, prey::TPreyId& pendingId, prey::TPreyId preyId,
                         const QString& priceText, int price, bool possible);
    void publishPreyAction(int typeId, prey::TPreyId preyId);
    void publishExtendType(prey::TPreyId preyId, prey::EPreyAutomaticExtendType type);

    ::shared::TQtConnectionManager m_acceptConnections;
    ::shared::TQtConnectionManager m_storageConnections;
    ::shared::TQtConnectionManager m_panelConnections;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    QList<QObject*> m_preyList;
    // Replaced panels the view may still show until it hears of the new list.
    QList<QObject*> m_retiredPanels;
    TMessageDialogController m_bonusRerollConfirmation;
    TMessageDialogController m_listRerollConfirmation;
    TMessageDialogController m_choosePreyConfirmation;
    TMessageDialogController m_autoRerollConfirmation;
    TMessageDialogController m_lockPreyConfirmation;
    // The slot each confirmation was last shown for.
    prey::TPreyId m_pendingBonusRerollId = 0;
    prey::TPreyId m_pendingListRerollId = 0;
    prey::TPreyId m_pendingChoosePreyId = 0;
    prey::TPreyId m_pendingAutoRerollId = 0;
    prey::TPreyId m_pendingLockPreyId = 0;
    std::shared_ptr<marok::game::IGameSession> m_pGameSession;
    std::shared_ptr<prey::TPreyStorage> m_pPreyStorage;
    std::shared_ptr<game::TPlayerData> m_pPlayerData;
    QTimer m_listChangeTimer;
    QTimer m_freeListRerollTimer;
};

}  // namespace marok::gamewindow
