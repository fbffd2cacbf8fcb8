#pragma once

#include "shared/clock/timeunits.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QObject>

#include <memory>
#include <vector>

class QQmlEngine;
class QQuickItem;

namespace marok::config {
class TClientOptions;
class TSidebarOptions;
}  // namespace marok::config
namespace marok::game {
class IGameSession;
class TPremiumTimeStorage;
}  // namespace marok::game
namespace marok::gameactions {
class IGameAction;
}

namespace marok::cyclopedia {
class TCyclopediaMapStaticDataStorage;
}
namespace marok::minimap {
class TMinimapMarkerStorage;
class TMinimapTileStorage;
}  // namespace marok::minimap
namespace marok::input {
class TMouseInputToGameActionMapper;
}

namespace marok::gamewindow {

class TButtonBarController;
class THitpointManabarController;
class TMinimapController;
class TPlayerInventoryAndStatusController;
class TPremiumPanelController;
class TSidebarManager;
class TSidebarPanelControllerBase;
class TSidebarWidgetsManager;

// The five fixed panels of the first right sidebar: it makes them with their views, places them,
// hands them the session and the game actions, and keeps the order the player gave the first four
// in the character's options, so that the order comes back with the character.
class TSidebarPanelsManager : public QObject
{
    Q_OBJECT

public:
    // The panel numbers of the saved order; the premium panel has none and always comes last.
    enum EPanel { MINIMAP = 0, INVENTORY = 1, HITPOINTS_AND_MANA = 2, BUTTON_BAR = 3 };

    // Without a sidebar manager the panels are made but neither placed nor saved. A view that
    // fails to load throws. The panels' own dialogs go under `pDialogParentItem`.
    TSidebarPanelsManager(std::shared_ptr<TSidebarManager> pSidebarManager,
                          std::shared_ptr<config::TClientOptions> pClientOptions, QQmlEngine* pQmlEngine,
                          std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage,
                          std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper = {},
                          QQuickItem* pDialogParentItem = nullptr);
    ~TSidebarPanelsManager() override;

    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession);
    void connectToPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage);
    // Hands the storages the minimap is drawn from to the minimap panel.
    void connectMinimapStorages(std::shared_ptr<minimap::TMinimapTileStorage> pTileStorage,
                                std::shared_ptr<minimap::TMinimapMarkerStorage> pMarkerStorage,
                                std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> pStaticDataStorage);
    void connectToWidgetsManager(const TSidebarWidgetsManager* pWidgetsManager);
    // Once per frame.
    void updateWithTimestamp(::shared::TMilliseconds timestamp);

    TMinimapController& minimapPanel() const { return *m_pMinimapPanel; }
    TPlayerInventoryAndStatusController& inventoryPanel() const { return *m_pInventoryPanel; }
    THitpointManabarController& hitpointsManaPanel() const { return *m_pHitpointsManaPanel; }
    TButtonBarController& buttonBarPanel() const { return *m_pButtonBarPanel; }
    TPremiumPanelController& premiumPanel() const { return *m_pPremiumPanel; }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void premiumPanelIsVisibleChanged(bool Visible);

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void reorderPanelsFromOptions();
    void saveCurrentOpenPanels();

private:
    // The numbered panels by their number.
    std::vector<TSidebarPanelControllerBase*> numberedPanels() const;

    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<TSidebarManager> m_pSidebarManager;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<config::TSidebarOptions> m_pSidebarOptions;
    std::unique_ptr<TMinimapController> m_pMinimapPanel;
    std::unique_ptr<TPlayerInventoryAndStatusController> m_pInventoryPanel;
    std::unique_ptr<THitpointManabarController> m_pHitpointsManaPanel;
    std::unique_ptr<TButtonBarController> m_pButtonBarPanel;
    std::unique_ptr<TPremiumPanelController> m_pPremiumPanel;
};

}  // namespace marok::gamewindow
