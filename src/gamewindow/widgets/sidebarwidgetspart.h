#pragma once

#include "gamewindow/framework/featurepart.h"
#include "shared/clock/timeunits.h"

#include <memory>

namespace marok::game {
class TPremiumTimeStorage;
class TSpellInfoStorage;
}  // namespace marok::game
namespace marok::config {
class TClientOptions;
}
namespace marok::shared {
class TMarokFileSystemHelper;
}
namespace marok::input {
class TEventFilterManager;
class TMouseInputToGameActionMapper;
}  // namespace marok::input

namespace marok::gamewindow {

class TSidebarManager;
class TSidebarWidgetsManager;

// The sidebar widgets' manager, hearing and publishing on the client's router, following the
// primary session and updated every frame; the features register their kinds with it.
class TSidebarWidgetsPart : public IFeaturePart
{
public:
    // Without a sidebar manager the part holds no widgets manager.
    TSidebarWidgetsPart(const TFeaturePartContext& context, std::shared_ptr<TSidebarManager> pSidebarManager,
                        std::shared_ptr<input::TEventFilterManager> pEventFilterManager, QQuickItem* pGameWindowItem,
                        std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage,
                        std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseInputMapper,
                        std::shared_ptr<config::TClientOptions> pClientOptions,
                        game::TSpellInfoStorage* pSpellInfoStorage,
                        std::shared_ptr<shared::TMarokFileSystemHelper> pFileSystemHelper = {});
    ~TSidebarWidgetsPart() override;

    // Null without a sidebar manager.
    TSidebarWidgetsManager* manager() const { return m_pManager.get(); }
    void updateWithTimestamp(::shared::TMilliseconds timestamp);

    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession) override;

private:
    std::unique_ptr<TSidebarWidgetsManager> m_pManager;
};

}  // namespace marok::gamewindow
