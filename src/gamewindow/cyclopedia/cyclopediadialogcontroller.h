#pragma once

#include "appearances/appearancetypeid.h"
#include "gameactions/cyclopediaactions.h"
#include "gamewindow/framework/cyclopediadialogcontext.h"
#include "gamewindow/framework/dialogcontrollerbase.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <deque>
#include <functional>
#include <memory>

namespace marok::appearances {
class TAppearancesManager;
}
namespace marok::config {
class TClientOptions;
}
namespace marok::game {
class IGameSession;
class TPlayerData;
class TPremiumTimeStorage;
}  // namespace marok::game
namespace marok::gameactions {
class IGameAction;
class TGameActionOpenCyclopedia;
}  // namespace marok::gameactions
namespace marok::input {
class TMouseInputToGameActionMapper;
}

namespace marok::gamewindow {

class ICyclopediaDialogTab;
class TBossSlotsDialogController;
class TBosstiaryDialogController;
class TCharacterInfoDialogController;
class TCyclopediaMapDialogController;
class THousesInfoDialogController;
class TItemInfoDialogController;
class TMonsterBonusEffectsDialogController;
class TMonsterDialogController;

// The cyclopedia: one dialog with eight tabs under a tab bar. It owns the tabs, opens on the
// open-cyclopedia action at the tab the action names, keeps the pages the player left for the
// back button (at most 100, the newest last), and shows the gold and charm-point balances.
class TCyclopediaDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QObject* itemInfoDialogController READ itemInfoDialogController CONSTANT)
    Q_PROPERTY(QObject* monstersDialogController READ monstersDialogController CONSTANT)
    Q_PROPERTY(QObject* characterInfoDialogController READ characterInfoDialogController CONSTANT)
    Q_PROPERTY(QObject* bonusEffectsDialogController READ bonusEffectsDialogController CONSTANT)
    Q_PROPERTY(QObject* mapDialogController READ mapDialogController CONSTANT)
    Q_PROPERTY(QObject* housesDialogController READ housesDialogController CONSTANT)
    Q_PROPERTY(QObject* bosstiaryDialogController READ bosstiaryDialogController CONSTANT)
    Q_PROPERTY(QObject* bossSlotsDialogController READ bossSlotsDialogController CONSTANT)
    Q_PROPERTY(DialogTab dialogTab READ dialogTab NOTIFY dialogTabChanged)
    Q_PROPERTY(QString bankGoldBalanceString READ bankGoldBalanceString NOTIFY goldBalanceChanged)
    Q_PROPERTY(QString inventoryGoldBalanceString READ inventoryGoldBalanceString NOTIFY goldBalanceChanged)
    Q_PROPERTY(qlonglong totalGoldBalance READ totalGoldBalance NOTIFY goldBalanceChanged)
    Q_PROPERTY(QString totalGoldBalanceString READ totalGoldBalanceString NOTIFY goldBalanceChanged)
    Q_PROPERTY(QString monsterBonusPointsString READ monsterBonusPointsString NOTIFY monsterBonusPointsChanged)
    Q_PROPERTY(bool backPossible READ backPossible NOTIFY navigationBacklogChanged)

public:
    // The enumeration order is not the tab bar's: the view orders the tabs itself. QML hands any
    // integer for a tab; with a fixed underlying type an unknown one is a value the controller
    // refuses, not undefined behaviour.
    enum DialogTab : int {
        NoTabInitialState = 0,
        ItemInfo = 1,
        Monsters = 2,
        BonusEffects = 3,
        Map = 4,
        CharacterInfo = 5,
        Houses = 6,
        Bosstiary = 7,
        BossSlots = 8,
    };
    Q_ENUM(DialogTab)

    // The open-cyclopedia action's open types.
    enum EOpenType {
        OPEN_ITEM_INFO = gameactions::TGameActionOpenCyclopedia::OPEN_ITEM_INFO,
        OPEN_MONSTERS = gameactions::TGameActionOpenCyclopedia::OPEN_MONSTERS,
        OPEN_CHARACTER_INFO = gameactions::TGameActionOpenCyclopedia::OPEN_CHARACTER_INFO,
        OPEN_BONUS_EFFECTS = gameactions::TGameActionOpenCyclopedia::OPEN_BONUS_EFFECTS,
        OPEN_MAP = gameactions::TGameActionOpenCyclopedia::OPEN_MAP,
        OPEN_HOUSES = gameactions::TGameActionOpenCyclopedia::OPEN_HOUSES,
        OPEN_BOSSTIARY = gameactions::TGameActionOpenCyclopedia::OPEN_BOSSTIARY,
        OPEN_BOSS_SLOTS = gameactions::TGameActionOpenCyclopedia::OPEN_BOSS_SLOTS,
    };

    static const QUrl DIALOG_URL;
    static constexpr std::size_t MAXIMUM_NAVIGATION_BACKLOG = 100;
    static constexpr int CLOSE_CYCLOPEDIA_ACTION = 247;
    static constexpr int OPEN_MANAGE_LOOT_CONTAINER_ACTION = 253;
    // The balances asked for at every opening: charm points, bank gold, carried gold.
    static constexpr int CHARM_POINTS_RESOURCE = 30;
    static constexpr int BANK_GOLD_RESOURCE = 0;
    static constexpr int INVENTORY_GOLD_RESOURCE = 1;

    // Only the map tab uses the mouse mapper.
    TCyclopediaDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                                std::shared_ptr<marok::appearances::TAppearancesManager> pAppearancesManager,
                                std::shared_ptr<marok::config::TClientOptions> pClientOptions,
                                std::shared_ptr<marok::input::TMouseInputToGameActionMapper> pMouseMapper);
    ~TCyclopediaDialogController() override;

    using TDialogControllerBase::showDialog;

    // The new primary session, possibly empty: the backlog goes, the dialog closes (resetting
    // the old session's caches) and every tab follows.
    void connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession);
    // The client's premium time storage, for the tabs that follow the premium state.
    void setPremiumTimeStorage(const std::shared_ptr<marok::game::TPremiumTimeStorage>& pPremiumTimeStorage);

    void createDialogItem() override;

    QObject* itemInfoDialogController() const;
    QObject* monstersDialogController() const;
    QObject* characterInfoDialogController() const;
    QObject* bonusEffectsDialogController() const;
    QObject* mapDialogController() const;
    QObject* housesDialogController() const;
    QObject* bosstiaryDialogController() const;
    QObject* bossSlotsDialogController() const;
    TItemInfoDialogController& itemInfoTab() const { return *m_pItemInfo; }
    TMonsterDialogController& monstersTab() const { return *m_pMonsters; }
    TCharacterInfoDialogController& characterInfoTab() const { return *m_pCharacterInfo; }
    TMonsterBonusEffectsDialogController& bonusEffectsTab() const { return *m_pBonusEffects; }
    TCyclopediaMapDialogController& mapTab() const { return *m_pMap; }
    THousesInfoDialogController& housesTab() const { return *m_pHouses; }
    TBosstiaryDialogController& bosstiaryTab() const { return *m_pBosstiary; }
    TBossSlotsDialogController& bossSlotsTab() const { return *m_pBossSlots; }
    // The tab's controller; none for NoTabInitialState or any value that names no tab.
    ICyclopediaDialogTab* tabController(int tab) const;

    DialogTab dialogTab() const { return m_dialogTab; }
    QString bankGoldBalanceString() const;
    QString inventoryGoldBalanceString() const;
    // Saturates at the largest qlonglong.
    qlonglong totalGoldBalance() const;
    QString totalGoldBalanceString() const;
    QString monsterBonusPointsString() const;
    bool backPossible() const { return !m_navigationBacklog.empty(); }
    const std::deque<TCyclopediaDialogContext>& navigationBacklog() const { return m_navigationBacklog; }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void dialogTabChanged();
    void goldBalanceChanged();
    void monsterBonusPointsChanged();
    void navigationBacklogChanged();

public Q_SLOTS:
    // Rebuilds the dialog and asks the server for fresh balances; the backlog stays.
    virtual void showDialog(marok::gamewindow::TCyclopediaDialogController::DialogTab Tab);
    // Keeps the page the player leaves, then opens the dialog at the tab.
    virtual void captureNavigationBacklogContextIfNeedAndShowDialog(
        marok::gamewindow::TCyclopediaDialogController::DialogTab NewTab);
    // Hides the tab, resets the session's bestiary and charm caches without a signal and drops
    // the dialog; the backlog stays.
    void closeDialog() override;
    virtual void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    // The close button: the backlog goes with the dialog.
    void requestClose();
    // The tab bar: nothing for the current tab; a value that names no tab is logged.
    void requestTabSwitch(marok::gamewindow::TCyclopediaDialogController::DialogTab NewTab);
    void requestOpenManageQuickLootDialog();
    // Returns to the newest kept page; the page being left is not kept.
    void requestBack();

private Q_SLOTS:
    void onSwitchToItemInfoDialogRequested(marok::appearances::TAppearanceTypeID AppearanceTypeID);

private:
    // The session's, or none.
    std::shared_ptr<marok::game::TPlayerData> playerData() const;
    void switchToTab(DialogTab tab);
    void captureCurrentTabFor(DialogTab target);
    void pushNavigationBacklogContext(TCyclopediaDialogContext context);
    void clearNavigationBacklog();
    void openFromAction(const marok::gameactions::TGameActionOpenCyclopedia& action);
    void showBossInBosstiary(quint32 raceId);
    // Runs a step that reaches a tab or the view from a slot: what it throws is logged, never
    // passed on. False when it threw.
    bool runGuarded(const char* what, const std::function<void()>& step);

    std::unique_ptr<TItemInfoDialogController> m_pItemInfo;
    std::unique_ptr<TMonsterDialogController> m_pMonsters;
    std::unique_ptr<TCharacterInfoDialogController> m_pCharacterInfo;
    std::unique_ptr<TMonsterBonusEffectsDialogController> m_pBonusEffects;
    std::unique_ptr<TCyclopediaMapDialogController> m_pMap;
    std::unique_ptr<THousesInfoDialogController> m_pHouses;
    std::unique_ptr<TBosstiaryDialogController> m_pBosstiary;
    std::unique_ptr<TBossSlotsDialogController> m_pBossSlots;
    DialogTab m_dialogTab = NoTabInitialState;
    std::shared_ptr<marok::game::IGameSession> m_pGameSession;
    std::deque<TCyclopediaDialogContext> m_navigationBacklog;
    ::shared::TQtConnectionManager m_sessionConnections;
};

}  // namespace marok::gamewindow
