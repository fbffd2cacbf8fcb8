#pragma once

#include "gamewindow/framework/featurepart.h"
#include "shared/clock/timeunits.h"

#include <memory>

namespace marok::config {
class TClientOptions;
}
namespace marok::game {
class TPremiumTimeStorage;
}

namespace marok::input {
class TMouseInputToGameActionMapper;
}

namespace marok::gamewindow {

class TSidebarManager;
class TSidebarPanelsManager;
class TSidebarWidgetsManager;
class TSocialDialogController;

// The fixed panels of the first right sidebar: their manager, hearing and publishing on the
// client's router, following the primary session, told which widgets are open and updated every
// frame.
class TSidebarPanelsPart : public IFeaturePart
{
public:
    // Without a sidebar manager the part holds no panels manager.
    TSidebarPanelsPart(const TFeaturePartContext& context, std::shared_ptr<TSidebarManager> pSidebarManager,
                       std::shared_ptr<config::TClientOptions> pClientOptions,
                       std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage,
                       const TSidebarWidgetsManager* pWidgetsManager,
                       std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper = {});
    ~TSidebarPanelsPart() override;

    // Null without a sidebar manager.
    TSidebarPanelsManager* manager() const { return m_pManager.get(); }
    void updateWithTimestamp(::shared::TMilliseconds timestamp);
    // The button bar's social button stays dark while this dialog is open.
    void setSocialDialog(std::shared_ptr<TSocialDialogController> pSocialDialog);

    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession) override;

private:
    std::unique_ptr<TSidebarPanelsManager> m_pManager;
};

}  // namespace marok::gamewindow
