#pragma once

#include "gamewindow/featurepart.h"
#include "shared/clock/timeunits.h"

#include <memory>

namespace marok::input {
class TEventFilterManager;
}

namespace marok::gamewindow {

class TSidebarManager;
class TSidebarWidgetsManager;

// The sidebar widgets: their manager, hearing and publishing on the client's router, following
// the primary session and updated every frame.
class TSidebarWidgetsPart : public IFeaturePart
{
public:
    // Without a sidebar manager the part holds no widgets manager.
    TSidebarWidgetsPart(const TFeaturePartContext& context, std::shared_ptr<TSidebarManager> pSidebarManager,
                        std::shared_ptr<input::TEventFilterManager> pEventFilterManager, QQuickItem* pGameWindowItem);
    ~TSidebarWidgetsPart() override;

    // Null without a sidebar manager.
    TSidebarWidgetsManager* manager() const { return m_pManager.get(); }
    void updateWithTimestamp(::shared::TMilliseconds timestamp);

    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession) override;

private:
    std::unique_ptr<TSidebarWidgetsManager> m_pManager;
};

}  // namespace marok::gamewindow
