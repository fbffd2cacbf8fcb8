#pragma once

#include "container/containerid.h"
#include "gamewindow/sidebar/instancedwidgetstorage.h"

#include <QTimer>

#include <deque>
#include <memory>

namespace marok::config {
class TClientOptions;
}
namespace marok::container {
class TContainerStorage;
}
namespace marok::input {
class TMouseInputToGameActionMapper;
}

namespace marok::gamewindow {

class TContainerController;

// The windows of the open containers, by container id. It follows the session's container
// storage: a container the server opens gets a window, a changed one is refreshed, a closed one
// loses its window. After the login's ramp-up, a new window is placed in the sidebars on a
// later turn of the event loop, one window a turn, in the order the server opened them. The
// game action 73 puts a container's window into a chosen sidebar; 281 drops the windows of
// containers that are no longer open.
class TContainerStorageController : public TInstancedWidgetStorage
{
    Q_OBJECT

public:
    TContainerStorageController(std::shared_ptr<TSidebarManager> pSidebarManager,
                                std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseInputMapper,
                                std::shared_ptr<config::TClientOptions> pClientOptions,
                                QQuickItem* pGameWindowQuickItem);
    ~TContainerStorageController() override;

    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession) override;
    // The item models, in container id order, then the hovered slots' cursors.
    void updateEveryFrame(::shared::TMilliseconds timestamp) override;
    // Null when the container has no window.
    TContainerController* containerController(container::TContainerID containerId) const;
    // Places the container's window on a later turn of the event loop.
    void queueContainerUpdate(container::TContainerID containerId);
    bool isLoginRampUpFinished() const { return m_loginRampUpFinished; }

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction) override;
    void onLoginRampUpFinished();

private Q_SLOTS:
    void onContainerUpdated(marok::container::TContainerID ContainerID, bool IsNewContainer);
    void onContainerRemoved(marok::container::TContainerID ContainerID);
    void onOptionsChanged();
    void onDisplayContainerAsynchronousTriggerd();

private:
    TContainerController* createContainerController(container::TContainerID containerId, bool isNew);
    void refreshContainerController(container::TContainerID containerId, bool isNew);
    void openContainerInSidebar(TSidebarID sidebarId, container::TContainerID containerId);
    void pruneClosedContainers();
    bool isPlaced(const TSidebarWidgetControllerBase& window) const;

    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMouseInputMapper;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<container::TContainerStorage> m_pContainerStorage;
    ::shared::TQtConnectionManager m_optionsConnections;
    ::shared::TQtConnectionManager m_sessionConnections;
    bool m_loginRampUpFinished = false;
    QTimer m_displayTimer;
    std::deque<container::TContainerID> m_pendingContainerDisplays;
};

}  // namespace marok::gamewindow
