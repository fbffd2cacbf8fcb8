#pragma once

#include "gamewindow/framework/featurepart.h"

#include <memory>

class QQuickItem;

namespace marok::config {
class TClientOptions;
}
namespace marok::game {
class TGameActionRouter;
}
namespace marok::gamewindow {
class TGameWindowController;
}
namespace marok::screenshot {
class TScreenshotManager;
}
namespace marok::shared {
class TMarokFileSystemHelper;
}
namespace shared {
class IClockService;
}

namespace marok::client {

// The client's screenshots: the manager on the client's router, following the primary session,
// grabbing after the frames of the game.
class TScreenshotPart : public marok::gamewindow::IFeaturePart
{
public:
    TScreenshotPart(std::shared_ptr<marok::config::TClientOptions> pOptions,
                    std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper,
                    std::shared_ptr<::shared::IClockService> pClock, QQuickItem* pWindowItem,
                    QQuickItem* pMapWindowPane, std::shared_ptr<marok::gamewindow::TGameWindowController> pGameWindow,
                    marok::game::TGameActionRouter& router);
    ~TScreenshotPart() override;

    void connectToGameSession(const std::shared_ptr<marok::game::IGameSession>& pGameSession) override;
    // After each swapped frame, on the GUI thread: grabs what waits while the game shows.
    void afterFrameSwapped();

    marok::screenshot::TScreenshotManager& manager() const { return *m_pManager; }

private:
    std::unique_ptr<marok::screenshot::TScreenshotManager> m_pManager;
    std::weak_ptr<marok::gamewindow::TGameWindowController> m_pGameWindow;
    bool m_hasGameSession = false;
};

}  // namespace marok::client
