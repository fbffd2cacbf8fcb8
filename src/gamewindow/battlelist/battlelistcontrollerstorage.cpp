#include "gamewindow/battlelist/battlelistcontrollerstorage.h"

#include "gameactions/interfaceactions.h"
#include "gamewindow/battlelist/battlelistcontroller.h"
#include "gamewindow/sidebar/sidebarmanager.h"

namespace marok::gamewindow {

TBattleListControllerStorage::TBattleListControllerStorage(std::shared_ptr<TSidebarManager> pSidebarManager,
                                                           QQuickItem* pGameWindowQuickItem)
    : TInstancedWidgetStorage(std::move(pSidebarManager), pGameWindowQuickItem)
{
    connect(this, &TInstancedWidgetStorage::instanceRemoved, this, [this] {
        Q_EMIT battleListRemovedFromStorage();
        Q_EMIT widgetHidden(WIDGET_BATTLE_LIST);
    });
}

TBattleListControllerStorage::~TBattleListControllerStorage() = default;

void TBattleListControllerStorage::removeAllBattleLists(bool close)
{
    std::vector<TInstance> ids;
    for (const auto& [id, pWidget] : openWidgets())
        ids.push_back(id);
    for (const TInstance id : ids) {
        if (close)
            closeInstance(id);
        else
            closeInstanceQuietly(id);
    }
}

void TBattleListControllerStorage::setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
}

void TBattleListControllerStorage::triggerUpdate() {}

void TBattleListControllerStorage::handleGameAction(std::shared_ptr<gameactions::IGameAction> pGameAction)
{
    if (!pGameAction || pGameAction->getType() != gameactions::TGameActionOpenSecondaryBattleListInSpecificSidebar::TYPE_ID)
        return;
    const auto* pOpen = dynamic_cast<const gameactions::TGameActionOpenSecondaryBattleListInSpecificSidebar*>(pGameAction.get());
    if (pOpen == nullptr)
        return;
    const quint8 battleListId = pOpen->getBattleListId();
    const auto sidebarId = static_cast<TSidebarID>(pOpen->getSidebarId() <= NO_SIDEBAR_ID ? pOpen->getSidebarId() : NO_SIDEBAR_ID);
    QQmlEngine* pEngine = m_pSidebarManager ? m_pSidebarManager->qmlEngine() : nullptr;
    const TSidebarWidgetControllerBase* pOpened = openInstance(battleListId, sidebarId, [this, battleListId, pEngine] {
        return std::make_unique<TBattleListController>(battleListId, m_pGameWindowQuickItem, pEngine);
    });
    if (pOpened != nullptr)
        Q_EMIT widgetVisible(WIDGET_BATTLE_LIST);
}

}  // namespace marok::gamewindow
