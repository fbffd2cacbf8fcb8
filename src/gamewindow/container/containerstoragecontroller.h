#pragma once

#include "gamewindow/widgets/instancedwidgetstorage.h"

#include <set>

namespace marok::gamewindow {

// The windows of the open containers, by container id. A game action opens the window of a
// container the server opened in a given sidebar; a container the server closes loses its
// window. While container updates are switched off, a queued update waits; switching them on
// places every waiting container where there is room.
class TContainerStorageController : public TInstancedWidgetStorage
{
    Q_OBJECT

public:
    TContainerStorageController(std::shared_ptr<TSidebarManager> pSidebarManager, QQuickItem* pGameWindowQuickItem);
    ~TContainerStorageController() override;

    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession) override;
    void setContainerUpdatesEnabled(bool enabled);
    bool containerUpdatesEnabled() const { return m_ContainerUpdatesEnabled; }
    // Places the container's window, now or once updates are switched on.
    void queueContainerUpdate(quint8 containerId);

Q_SIGNALS:
    void containerRemovedFromStorage();

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    void openContainerWindow(quint8 containerId, TSidebarID sidebarId);
    void placeQueuedContainers();

    ::shared::TQtConnectionManager m_SessionConnections;
    bool m_ContainerUpdatesEnabled = true;
    std::set<quint8> m_QueuedContainerIds;
};

}  // namespace marok::gamewindow
