/*
 * Creates the five fixed sidebar panels with their QML views, adds them to the sidebar manager and
 * passes sessions, storages, widget events and game actions on to them. Four panels are numbered
 * by their index in numberedPanels, and the character's sidebar options store their order as a
 * list of those numbers. saveCurrentOpenPanels writes that list when the sidebar changes, and
 * reorderPanelsFromOptions applies it when a session starts or the options change. The premium
 * panel has no number and is placed after the others. Without options, saving and reordering do
 * nothing.
 */
#include "gamewindow/panels/sidebarpanelsmanager.h"

#include "config/sidebaroptions.h"
#include "game/characterconfigurationmanager.h"
#include "game/igamesession.h"
#include "gamewindow/minimap/minimapcontroller.h"
#include "gamewindow/panels/buttonbarcontroller.h"
#include "gamewindow/panels/hitpointmanabarcontroller.h"
#include "gamewindow/panels/playerinventoryandstatuscontroller.h"
#include "gamewindow/panels/premiumpanelcontroller.h"
#include "gamewindow/sidebar/sidebarmanager.h"
#include "gamewindow/widgets/sidebarwidgetsmanager.h"
#include "qmlcomponents/quickitemfactory.h"

#include <QQuickItem>
#include <QUrl>

#include <algorithm>
#include <set>

namespace marok::gamewindow {

namespace {

// Builds the panel's view without parent and hands it to the panel.
template <typename TPanel>
std::unique_ptr<TPanel> withPanelView(std::unique_ptr<TPanel> pPanel, const char* url, QQmlEngine* pEngine)
{
    pPanel->setPanelQuickItem(
        qmlcomponents::createQuickItem(QUrl(QString::fromLatin1(url)), pEngine, nullptr, nullptr));
    return pPanel;
}

}  // namespace

TSidebarPanelsManager::TSidebarPanelsManager(std::shared_ptr<TSidebarManager> pSidebarManager,
                                             std::shared_ptr<config::TClientOptions> pClientOptions,
                                             QQmlEngine* pQmlEngine,
                                             std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage,
                                             std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper,
                                             QQuickItem* pDialogParentItem)
    : m_pClientOptions(std::move(pClientOptions))
    , m_pSidebarManager(std::move(pSidebarManager))
{
    // The mapper is copied here and moved into the inventory panel next; swapping the two would
    // leave the minimap with an empty pointer. The panels take m_pClientOptions because the
    // parameter has already been moved from.
    m_pMinimapPanel = withPanelView(std::make_unique<TMinimapController>(pMouseMapper), "qrc:/qml/MinimapPanel.qml",
                                    pQmlEngine);
    m_pInventoryPanel = withPanelView(
        std::make_unique<TPlayerInventoryAndStatusController>(m_pClientOptions, std::move(pMouseMapper)),
        "qrc:/qml/inventory.qml", pQmlEngine);
    m_pHitpointsManaPanel = withPanelView(std::make_unique<THitpointManabarController>(m_pClientOptions),
                                          "qrc:/qml/HitpointsManaPanel.qml", pQmlEngine);
    m_pButtonBarPanel = withPanelView(
        std::make_unique<TButtonBarController>(pQmlEngine, pDialogParentItem, m_pClientOptions),
        "qrc:/qml/ButtonBarPanel.qml", pQmlEngine);
    m_pPremiumPanel = withPanelView(std::make_unique<TPremiumPanelController>(), "qrc:/qml/PremiumPanel.qml",
                                    pQmlEngine);
    // Connected after the view is set, so the hiding that TPremiumPanelController does on
    // receiving its view is not passed on.
    connect(m_pPremiumPanel.get(), &TPremiumPanelController::isVisibleChanged, this,
            &TSidebarPanelsManager::premiumPanelIsVisibleChanged);
    // Needs the premium and the button bar panel, so it cannot move above their creation.
    connectToPremiumTimeStorage(std::move(pPremiumTimeStorage));
    // The hitpoints panel is not in this list, and handleGameAction passes it no actions either.
    for (TGameActionPanelController* pPanel : std::initializer_list<TGameActionPanelController*>{
             m_pMinimapPanel.get(), m_pInventoryPanel.get(), m_pButtonBarPanel.get(), m_pPremiumPanel.get()})
        connect(pPanel, &TGameActionPanelController::publishGameAction, this,
                &TSidebarPanelsManager::publishGameAction);

    // Without a sidebar manager the panels still exist and work with sessions, but they are placed
    // nowhere.
    if (!m_pSidebarManager)
        return;
    // Changes signalled while the panels are being added store nothing, because
    // saveCurrentOpenPanels returns as long as no session has brought options.
    connect(m_pSidebarManager.get(), &TSidebarManager::panelConfigurationChanged, this,
            &TSidebarPanelsManager::saveCurrentOpenPanels);
    for (TSidebarPanelControllerBase* pPanel : numberedPanels())
        m_pSidebarManager->addPanel(pPanel);
    m_pSidebarManager->addPanel(m_pPremiumPanel.get());
}

TSidebarPanelsManager::~TSidebarPanelsManager()
{
    // The options must not call reorderPanelsFromOptions once panels start to go. The panels then
    // go in reverse order of their creation, while the other members are still alive.
    m_Connections.disconnectAll();
    m_pPremiumPanel.reset();
    m_pButtonBarPanel.reset();
    m_pHitpointsManaPanel.reset();
    m_pInventoryPanel.reset();
    m_pMinimapPanel.reset();
}

std::vector<TSidebarPanelControllerBase*> TSidebarPanelsManager::numberedPanels() const
{
    // The index in this vector is the number kept in the options and must match the range MINIMAP
    // to BUTTON_BAR. Changing the order here would give stored lists another meaning.
    return {m_pMinimapPanel.get(), m_pInventoryPanel.get(), m_pHitpointsManaPanel.get(), m_pButtonBarPanel.get()};
}

void TSidebarPanelsManager::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    // Only the connection to the options is kept in m_Connections; those made in the constructor
    // last for the manager's lifetime.
    m_Connections.disconnectAll();
    // Cleared before the new session is looked at, so that with a null session, or one without a
    // configuration, later sidebar changes are not written into the previous character's options.
    m_pSidebarOptions.reset();
    m_pGameSession = pGameSession;
    if (m_pGameSession) {
        if (const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager())
            m_pSidebarOptions = pConfiguration->getSidebarOptions();
        if (m_pSidebarOptions)
            m_Connections.addConnection(connect(m_pSidebarOptions.get(),
                                                &config::TSidebarOptions::sidebarPanelsManagerOptionsChanged, this,
                                                &TSidebarPanelsManager::reorderPanelsFromOptions));
        // The stored order is applied once by hand, since the signal only tells of later changes.
        reorderPanelsFromOptions();
    }
    // Also runs for a null session, so that the panels let go of the old one.
    m_pMinimapPanel->connectToGameSession(m_pGameSession);
    m_pInventoryPanel->connectToGameSession(m_pGameSession);
    m_pHitpointsManaPanel->setGameSession(m_pGameSession);
    m_pPremiumPanel->connectToGameSession(m_pGameSession);
    m_pButtonBarPanel->connectToGameSession(m_pGameSession);
}

void TSidebarPanelsManager::connectMinimapStorages(
    std::shared_ptr<minimap::TMinimapTileStorage> pTileStorage,
    std::shared_ptr<minimap::TMinimapMarkerStorage> pMarkerStorage,
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> pStaticDataStorage)
{
    m_pMinimapPanel->setMinimapStorages(std::move(pTileStorage), std::move(pMarkerStorage),
                                        std::move(pStaticDataStorage));
}

void TSidebarPanelsManager::connectToPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    // Copied for the first panel and moved for the second, so this order matters.
    m_pPremiumPanel->connectToPremiumTimeStorage(pPremiumTimeStorage);
    m_pButtonBarPanel->connectToPremiumTimeStorage(std::move(pPremiumTimeStorage));
}

void TSidebarPanelsManager::connectToWidgetsManager(const TSidebarWidgetsManager* pWidgetsManager)
{
    if (pWidgetsManager == nullptr)
        return;
    // The button bar is the receiver itself, so Qt drops both connections when that panel is
    // destroyed.
    connect(pWidgetsManager, &TSidebarWidgetsManager::widgetHidden, m_pButtonBarPanel.get(),
            &TButtonBarController::onWidgetHidden);
    connect(pWidgetsManager, &TSidebarWidgetsManager::widgetVisible, m_pButtonBarPanel.get(),
            &TButtonBarController::onWidgetVisible);
}

void TSidebarPanelsManager::handleGameAction(std::shared_ptr<gameactions::IGameAction> pGameAction)
{
    m_pMinimapPanel->handleGameAction(pGameAction);
    m_pInventoryPanel->handleGameAction(pGameAction);
    m_pPremiumPanel->handleGameAction(pGameAction);
    m_pButtonBarPanel->handleGameAction(pGameAction);
}

void TSidebarPanelsManager::updateWithTimestamp(::shared::TMilliseconds timestamp)
{
    // Of the five panels, the inventory alone is driven by the clock here.
    m_pInventoryPanel->updateWithTimestamp(timestamp);
}

void TSidebarPanelsManager::saveCurrentOpenPanels()
{
    if (!m_pSidebarOptions)
        return;
    std::vector<std::pair<int, qint32>> positions;
    const std::vector<TSidebarPanelControllerBase*> panels = numberedPanels();
    // Pairs each panel's identifier, which serves as its place in the sidebar, with its number.
    // Identifiers 2, 0, 3, 1 for the panels 0 to 3 give the pairs (2,0), (0,1), (3,2), (1,3).
    for (std::size_t number = 0; number < panels.size(); ++number)
        positions.emplace_back(panels[number]->getPanelIdentifier(), static_cast<qint32>(number));
    // Sorted by place, the example becomes (0,1), (1,3), (2,0), (3,2), and the stored order is 1,
    // 3, 0, 2.
    std::sort(positions.begin(), positions.end(),
              [](const auto& left, const auto& right) { return left.first < right.first; });
    std::vector<qint32> order;
    for (const auto& [position, number] : positions)
        order.push_back(number);
    m_pSidebarOptions->setSidebarPanelsManagerOptions(order);
}

void TSidebarPanelsManager::reorderPanelsFromOptions()
{
    if (!m_pSidebarOptions)
        return;
    std::vector<qint32> order = m_pSidebarOptions->getSidebarPanelsManagerOptions();
    // Numbers missing from the stored list are added at its end, so an empty or short list still
    // places all four panels: 3, 0 becomes 3, 0, 1, 2.
    for (qint32 number = MINIMAP; number <= BUTTON_BAR; ++number) {
        if (std::find(order.begin(), order.end(), number) == order.end())
            order.push_back(number);
    }
    if (!m_pSidebarManager)
        return;
    const std::vector<TSidebarPanelControllerBase*> panels = numberedPanels();
    std::set<qint32> placed;
    for (const qint32 number : order) {
        // Stored values may be out of range or repeated. The range is tested first because the
        // number is used as an index below; insert then reports whether it is new. A stored 2, 2,
        // 9, 0 is filled up to 2, 2, 9, 0, 1, 3 and places 2, 0, 1, 3.
        if (number < MINIMAP || number > BUTTON_BAR || !placed.insert(number).second)
            continue;
        m_pSidebarManager->assignPanelPosition(panels[static_cast<std::size_t>(number)]);
    }
    // Assigned after the loop each time, so that the premium panel stays behind the numbered ones
    // whatever their order.
    m_pSidebarManager->assignPanelPosition(m_pPremiumPanel.get());
}

}  // namespace marok::gamewindow
