/*
 * Keeps one window per container id in step with the session's container storage. Storage signals
 * create, refresh or close windows, and all content reaches them through
 * refreshContainerController. Placing is a separate step: new windows wait in a queue that a
 * zero-interval timer empties one by one, while an open action places its window directly. The
 * ramp-up flag joins the two halves: until it is set, windows are created but not queued, which
 * leaves the login's restore free to place them first.
 */
#include "gamewindow/container/containerstoragecontroller.h"

#include "config/clientoptions.h"
#include "container/containerrenderprovider.h"
#include "container/containerstorage.h"
#include "cyclopedia/itempricestorage.h"
#include "game/characterconfigurationmanager.h"
#include "game/igamesession.h"
#include "gameactions/interfaceactions.h"
#include "gamewindow/container/containercontroller.h"
#include "gamewindow/sidebar/sidebarcontroller.h"
#include "gamewindow/sidebar/sidebarmanager.h"

#include <QtDebug>

#include <algorithm>

namespace marok::gamewindow {

namespace containerstorage {

constexpr int PRUNE_CLOSED_CONTAINERS_GAME_ACTION_TYPE = 281;

}  // namespace containerstorage

TContainerStorageController::TContainerStorageController(
    std::shared_ptr<TSidebarManager> pSidebarManager,
    std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseInputMapper,
    std::shared_ptr<config::TClientOptions> pClientOptions, QQuickItem* pGameWindowQuickItem)
    : TInstancedWidgetStorage(std::move(pSidebarManager), pGameWindowQuickItem)
    , m_pMouseInputMapper(std::move(pMouseInputMapper))
    , m_pClientOptions(std::move(pClientOptions))
{
    // Single shot with interval 0 fires once on a later turn of the event loop. The slot restarts
    // the timer itself while ids are still waiting.
    m_displayTimer.setSingleShot(true);
    m_displayTimer.setInterval(0);
    connect(&m_displayTimer, &QTimer::timeout, this,
            &TContainerStorageController::onDisplayContainerAsynchronousTriggerd);
    // Kept apart from the session connections, because connectToGameSession cuts those on every
    // change of session while the client options stay the same object.
    if (m_pClientOptions)
        m_optionsConnections.addConnection(connect(m_pClientOptions.get(),
                                                   &config::TClientOptions::containerStorageControllerOptionsChanged,
                                                   this, &TContainerStorageController::onOptionsChanged));
}

TContainerStorageController::~TContainerStorageController()
{
    m_sessionConnections.disconnectAll();
}

// Drops everything that belongs to the old session before the base class takes the new one. A null
// session ends here, with no windows, no storage and an empty queue.
void TContainerStorageController::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    // Cut first, so that the old storage can no longer create or refresh windows while they are
    // being closed.
    m_sessionConnections.disconnectAll();
    closeAllInstances(false);
    // Container ids can recur in the next session, so an id left here could place a window there
    // that was not queued for it. A timer still running does no harm, as its slot returns on an
    // empty queue.
    m_pendingContainerDisplays.clear();
    m_loginRampUpFinished = false;
    m_pContainerStorage.reset();
    TInstancedWidgetStorage::connectToGameSession(pGameSession);
    if (!m_pGameSession)
        return;
    m_sessionConnections.addConnection(connect(m_pGameSession.get(), &game::IGameSession::loginRampUpFinished, this,
                                               &TContainerStorageController::onLoginRampUpFinished));
    m_pContainerStorage = m_pGameSession->getContainerStorage();
    if (m_pContainerStorage) {
        m_sessionConnections.addConnection(connect(m_pContainerStorage.get(),
                                                   &container::TContainerStorage::containerUpdated, this,
                                                   &TContainerStorageController::onContainerUpdated));
        m_sessionConnections.addConnection(connect(m_pContainerStorage.get(),
                                                   &container::TContainerStorage::containerRemoved, this,
                                                   &TContainerStorageController::onContainerRemoved));
    }
    // Changed character settings and newly available market prices both end in onOptionsChanged,
    // which renders the open windows again.
    if (const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager())
        m_sessionConnections.addConnection(
            connect(pConfiguration.get(), &config::TCharacterConfigurationManager::configurationChangedFromUserInput,
                    this, &TContainerStorageController::onOptionsChanged));
    if (const auto pPrices = m_pGameSession->getItemPriceStorage())
        m_sessionConnections.addConnection(connect(pPrices.get(), &cyclopedia::TItemPriceStorage::marketPricesAvailable,
                                                   this, &TContainerStorageController::onOptionsChanged));
    // A session that finished its login before it reached the windows.
    m_loginRampUpFinished = m_pGameSession->isLoginRampUpFinished();
}

TContainerController* TContainerStorageController::containerController(container::TContainerID containerId) const
{
    // Every window of this storage is a container window.
    return static_cast<TContainerController*>(openWidget(containerId));
}

void TContainerStorageController::updateEveryFrame(::shared::TMilliseconds timestamp)
{
    // A negative time would wrap when cast to unsigned: -1 would become 18446744073709551615. It
    // is raised to 0 first.
    const auto modelTime = static_cast<quint64>(std::max<::shared::TMilliseconds>(timestamp, 0));
    for (const auto& [containerId, pWindow] : openWidgets())
        static_cast<TContainerController*>(pWindow.get())->itemModel().updateWithTimestamp(modelTime);
    // Runs per frame because the modifier keys can change while the mouse rests on a slot.
    for (const auto& [containerId, pWindow] : openWidgets())
        static_cast<TContainerController*>(pWindow.get())->updateHoveredSlotCursor();
}

void TContainerStorageController::handleGameAction(std::shared_ptr<gameactions::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    // This action is recognised by its number alone, since nothing is read from it. The open
    // action below carries ids and so needs the downcast as well.
    if (pGameAction->getType() == containerstorage::PRUNE_CLOSED_CONTAINERS_GAME_ACTION_TYPE) {
        pruneClosedContainers();
        return;
    }
    if (pGameAction->getType() != gameactions::TGameActionOpenContainerInSpecificSidebar::TYPE_ID)
        return;
    const auto* pOpen = dynamic_cast<const gameactions::TGameActionOpenContainerInSpecificSidebar*>(pGameAction.get());
    if (pOpen == nullptr)
        return;
    // Limited before the narrowing cast, so that an id above NO_SIDEBAR_ID turns into
    // NO_SIDEBAR_ID instead of whatever sidebar the cut-off value would name.
    const quint32 sidebarId = pOpen->getSidebarId();
    openContainerInSidebar(static_cast<TSidebarID>(sidebarId <= NO_SIDEBAR_ID ? sidebarId : NO_SIDEBAR_ID),
                           pOpen->getContainerId());
}

// Reuses the container's window if there is one, otherwise creates it, and then moves it to the
// wanted sidebar. Without a sidebar manager the window may be created but stays unplaced.
void TContainerStorageController::openContainerInSidebar(TSidebarID sidebarId, container::TContainerID containerId)
{
    TSidebarWidgetControllerBase* pWindow = openWidget(containerId);
    if (pWindow == nullptr) {
        // The login's restore opens the windows it saved before the server opened their
        // containers; what the server leaves closed is pruned when the login ends. Later, only
        // a container the server opened gets a window.
        const bool isOpen = m_pContainerStorage && m_pContainerStorage->getContainer(containerId);
        // During the login a window is created even though its container is not open yet;
        // afterwards the same request is logged and dropped.
        if (m_loginRampUpFinished && !isOpen) {
            qWarning() << "No window for container" << int(containerId) << ": the container is not open";
            return;
        }
        pWindow = createContainerController(containerId, true);
    }
    if (pWindow == nullptr || !m_pSidebarManager)
        return;
    // Taken out of its present sidebar first, so that two sidebars don't hold the same window. A
    // window not yet placed has no sidebar to leave.
    if (TSidebarController* pSidebar = m_pSidebarManager->sidebar(pWindow->getParentSidebarId()))
        pSidebar->removeWidget(pWindow);
    m_pSidebarManager->addWidget(sidebarId, pWindow);
}

// The flag is set before the rest, so that containers opened from now on queue themselves in
// onContainerUpdated. Pruning comes before queueing, which keeps windows of closed containers out
// of the queue.
void TContainerStorageController::onLoginRampUpFinished()
{
    m_loginRampUpFinished = true;
    pruneClosedContainers();
    // Windows of containers the login opened that no restore placed would stay unseen.
    for (const auto& [containerId, pWindow] : openWidgets()) {
        if (!isPlaced(*pWindow))
            queueContainerUpdate(containerId);
    }
}

// A window that exists is refreshed where it stands and is not queued again. A new one is queued
// if the login is over; before that, onLoginRampUpFinished queues those still unplaced.
void TContainerStorageController::onContainerUpdated(container::TContainerID ContainerID, bool IsNewContainer)
{
    if (openWidget(ContainerID) != nullptr) {
        refreshContainerController(ContainerID, IsNewContainer);
        return;
    }
    createContainerController(ContainerID, IsNewContainer);
    if (m_loginRampUpFinished)
        queueContainerUpdate(ContainerID);
}

void TContainerStorageController::onContainerRemoved(container::TContainerID ContainerID)
{
    TContainerController* pWindow = containerController(ContainerID);
    if (pWindow == nullptr)
        return;
    // Must precede the closing, as the window is needed to remove its own options. An id still in
    // the display queue can stay there: the timer's slot finds no window for it and moves on.
    pWindow->removeThisContainersOptions();
    closeInstance(ContainerID);
}

void TContainerStorageController::onOptionsChanged()
{
    for (const TInstance containerId : openInstanceIds())
        refreshContainerController(containerId, false);
}

void TContainerStorageController::queueContainerUpdate(container::TContainerID containerId)
{
    // An id may be queued twice. Once the first entry has placed the window, the second finds it
    // placed and leaves it alone.
    m_pendingContainerDisplays.push_back(containerId);
    if (!m_displayTimer.isActive())
        m_displayTimer.start();
}

// Handles one id and then restarts the timer if more wait. With 3 and 5 queued, container 3 is
// placed on one turn and container 5 on a later one.
void TContainerStorageController::onDisplayContainerAsynchronousTriggerd()
{
    if (m_pendingContainerDisplays.empty())
        return;
    const container::TContainerID containerId = m_pendingContainerDisplays.front();
    // Removed before the window is looked up, so an id that can't be placed doesn't block those
    // behind it.
    m_pendingContainerDisplays.pop_front();
    // A window closed meanwhile is skipped, one placed meanwhile stays where it is.
    TSidebarWidgetControllerBase* pWindow = openWidget(containerId);
    if (pWindow != nullptr && !isPlaced(*pWindow) && m_pSidebarManager)
        m_pSidebarManager->addWidgetToSidebarWithSpace(pWindow);
    if (!m_pendingContainerDisplays.empty() && !m_displayTimer.isActive())
        m_displayTimer.start();
}

// Asks whether the window's parent sidebar is open, so a window whose sidebar has closed counts as
// unplaced too. Without a manager the answer is false.
bool TContainerStorageController::isPlaced(const TSidebarWidgetControllerBase& window) const
{
    return m_pSidebarManager && m_pSidebarManager->isSidebarOpen(window.getParentSidebarId());
}

TContainerController* TContainerStorageController::createContainerController(container::TContainerID containerId,
                                                                             bool isNew)
{
    QQmlEngine* pEngine = m_pSidebarManager ? m_pSidebarManager->qmlEngine() : nullptr;
    createInstance(containerId, [this, containerId, pEngine] {
        return std::make_unique<TContainerController>(containerId, m_pMouseInputMapper, m_pClientOptions,
                                                      m_pGameWindowQuickItem, pEngine);
    });
    // Filled right after creation, so that the window has its content before a caller places it.
    refreshContainerController(containerId, isNew);
    return containerController(containerId);
}

// Does nothing if the window, the session or its render provider is absent, so callers needn't
// check for them.
void TContainerStorageController::refreshContainerController(container::TContainerID containerId, bool isNew)
{
    TContainerController* pWindow = containerController(containerId);
    const auto pRenderProvider = m_pGameSession ? m_pGameSession->getContainerRenderProvider() : nullptr;
    if (pWindow != nullptr && pRenderProvider)
        pWindow->updateFromRenderInfo(pRenderProvider->createContainerRenderInfo(containerId, isNew));
}

void TContainerStorageController::pruneClosedContainers()
{
    // Without a storage there is no telling which containers are open, so the windows are left as
    // they are.
    if (!m_pContainerStorage)
        return;
    // Goes through the ids instead of openWidgets(), because the body closes windows on the way.
    for (const TInstance containerId : openInstanceIds()) {
        if (m_pContainerStorage->getContainer(containerId))
            continue;
        if (TContainerController* pWindow = containerController(containerId))
            pWindow->removeThisContainersOptions();
        closeInstanceQuietly(containerId);
    }
}

}  // namespace marok::gamewindow
