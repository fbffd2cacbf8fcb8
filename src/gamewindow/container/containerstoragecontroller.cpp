#include "gamewindow/container/containerstoragecontroller.h"

#include "container/container.h"
#include "container/containerstorage.h"
#include "game/igamesession.h"
#include "gameactions/interfaceactions.h"
#include "gamewindow/container/containercontroller.h"
#include "gamewindow/sidebar/sidebarmanager.h"

namespace marok::gamewindow {

TContainerStorageController::TContainerStorageController(std::shared_ptr<TSidebarManager> pSidebarManager,
                                                         QQuickItem* pGameWindowQuickItem)
    : TInstancedWidgetStorage(std::move(pSidebarManager), pGameWindowQuickItem)
{
    connect(this, &TInstancedWidgetStorage::instanceRemoved, this,
            &TContainerStorageController::containerRemovedFromStorage);
}

TContainerStorageController::~TContainerStorageController()
{
    m_SessionConnections.disconnectAll();
}

void TContainerStorageController::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    m_SessionConnections.disconnectAll();
    m_QueuedContainerIds.clear();
    TInstancedWidgetStorage::connectToGameSession(pGameSession);
    const auto pStorage = pGameSession ? pGameSession->getContainerStorage() : nullptr;
    if (!pStorage)
        return;
    m_SessionConnections.addConnection(connect(pStorage.get(), &container::TContainerStorage::containerRemoved, this,
                                               [this](container::TContainerID containerId) {
                                                   m_QueuedContainerIds.erase(containerId);
                                                   closeInstance(containerId);
                                               }));
}

void TContainerStorageController::setContainerUpdatesEnabled(bool enabled)
{
    m_ContainerUpdatesEnabled = enabled;
    if (enabled)
        placeQueuedContainers();
}

void TContainerStorageController::queueContainerUpdate(quint8 containerId)
{
    m_QueuedContainerIds.insert(containerId);
    if (m_ContainerUpdatesEnabled)
        placeQueuedContainers();
}

void TContainerStorageController::placeQueuedContainers()
{
    const std::set<quint8> queued = std::exchange(m_QueuedContainerIds, {});
    for (const quint8 containerId : queued) {
        openContainerWindow(containerId, NO_SIDEBAR_ID);
    }
}

void TContainerStorageController::openContainerWindow(quint8 containerId, TSidebarID sidebarId)
{
    // A window that left its sidebar, as during a restore of the arrangement, goes back in.
    if (TSidebarWidgetControllerBase* pWindow = openWidget(containerId)) {
        if (pWindow->getParentSidebarId() == NO_SIDEBAR_ID && m_pSidebarManager)
            m_pSidebarManager->addWidget(sidebarId, pWindow);
        return;
    }
    const auto pStorage = m_pGameSession ? m_pGameSession->getContainerStorage() : nullptr;
    const auto pContainer = pStorage ? pStorage->getContainer(containerId) : nullptr;
    // Only a container the server opened gets a window.
    if (!pContainer)
        return;
    QQmlEngine* pEngine = m_pSidebarManager ? m_pSidebarManager->qmlEngine() : nullptr;
    const QString name = pContainer->getName();
    openInstance(containerId, sidebarId, [this, containerId, name, pEngine] {
        return std::make_unique<TContainerController>(containerId, name, m_pGameWindowQuickItem, pEngine);
    });
}

void TContainerStorageController::handleGameAction(std::shared_ptr<gameactions::IGameAction> pGameAction)
{
    if (!pGameAction || pGameAction->getType() != gameactions::TGameActionOpenContainerInSpecificSidebar::TYPE_ID)
        return;
    const auto* pOpen = dynamic_cast<const gameactions::TGameActionOpenContainerInSpecificSidebar*>(pGameAction.get());
    if (pOpen == nullptr)
        return;
    const quint32 sidebarId = pOpen->getSidebarId();
    openContainerWindow(pOpen->getContainerId(), static_cast<TSidebarID>(sidebarId <= NO_SIDEBAR_ID ? sidebarId : NO_SIDEBAR_ID));
}

}  // namespace marok::gamewindow
