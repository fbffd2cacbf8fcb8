#pragma once

#include "gamewindow/widgets/instancedwidgetstorage.h"
#include "gamewindow/widgets/sidebarwidgettype.h"

namespace marok::game {
class TPremiumTimeStorage;
}

namespace marok::gamewindow {

// The battle lists in the sidebars, by battle-list id: a game action opens one in a given
// sidebar, its close button closes it, and each opening and closing is told with its widget
// type.
class TBattleListControllerStorage : public TInstancedWidgetStorage
{
    Q_OBJECT

public:
    TBattleListControllerStorage(std::shared_ptr<TSidebarManager> pSidebarManager, QQuickItem* pGameWindowQuickItem);
    ~TBattleListControllerStorage() override;

    // Closes every battle list; `close` tells whether their closing is told.
    void removeAllBattleLists(bool close);
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage);
    // Once per frame.
    void triggerUpdate();

Q_SIGNALS:
    void widgetVisible(marok::gamewindow::EWidgetType WidgetType);
    void widgetHidden(marok::gamewindow::EWidgetType WidgetType);
    void battleListRemovedFromStorage();

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremiumTimeStorage;
};

}  // namespace marok::gamewindow
