#pragma once

#include "gamewindow/framework/featurepart.h"
#include "shared/connections/qtconnectionmanager.h"

#include <memory>

namespace marok::gamewindow {

class TSidebarManager;

// The sidebars beside the map: the manager made over the game window's four sidebar items, and
// the sidebars fitted into the window when the player's character enters the world.
class TSidebarsPart : public IFeaturePart
{
public:
    // Without the game window's sidebar items the part holds no manager and logs why.
    TSidebarsPart(const TFeaturePartContext& context, QQuickItem* pGameWindowItem);
    ~TSidebarsPart() override;

    // Null when the game window has no sidebar items.
    TSidebarManager* manager() const { return m_pManager.get(); }
    const std::shared_ptr<TSidebarManager>& sharedManager() const { return m_pManager; }

    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession) override;

private:
    std::shared_ptr<TSidebarManager> m_pManager;
    ::shared::TQtConnectionManager m_SessionConnections;
};

}  // namespace marok::gamewindow
