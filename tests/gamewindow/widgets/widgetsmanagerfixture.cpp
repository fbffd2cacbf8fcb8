/*
 * Builds the surroundings a widgets manager needs and offers helpers to drive it and read the
 * result. SetUp() makes the session, router and input objects, createWidgetsManager() joins them
 * to a manager, and TearDown() takes them apart with the manager first. Actions enter through the
 * router, as in toggle(), and the reading helpers then ask the manager and the two storages of
 * instanced widgets what is open. Those helpers and letEveryKindOpen() use the manager's pointer
 * unchecked, so createWidgetsManager() must run before them. Images and the shared context menu
 * are set up only on request, and flags tell TearDown() what to undo.
 */
#include "widgetsmanagerfixture.h"

#include "config/sidebaroptions.h"
#include "container/container.h"
#include "container/containerstorage.h"
#include "game/characterconfigurationmanager.h"
#include "game/gamesessionmetainfo.h"
#include "game/premiumtimestorage.h"
#include "gameactions/interfaceactions.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/contextmenu/contextmenuentryitem.h"
#include "gamewindow/sidebarwidgetkinds/everysidebarwidgetkind.h"
#include "input/eventfiltermanager.h"
#include "input/mouseinputmapper.h"
#include "main/checkoutpaths.h"
#include "main/fakeclock.h"
#include "shared/product/imageproviders.h"

#include <QResource>

#include <algorithm>

namespace marok::config {

// Stands in the layout's own namespace, where GoogleTest looks for it. Two empty sidebars with a
// left count of 1 print as {[][] left 1}; the count is converted to int because a quint8 would
// print as a character.
void PrintTo(const TSidebarWidgetLayout& layout, std::ostream* pOut)
{
    *pOut << "{";
    for (const auto& sidebar : layout.sidebars) {
        *pOut << "[";
        for (const auto& [type, instance] : sidebar)
            *pOut << "(" << type << "," << instance << ")";
        *pOut << "]";
    }
    *pOut << " left " << int(layout.leftSidebarCount) << "}";
}

}  // namespace marok::config

namespace marok::gamewindow::test {

void WidgetsManagerTest::SetUp()
{
    SidebarViewTest::SetUp();
    m_pEventFilterManager = std::make_shared<input::TEventFilterManager>(nullptr, nullptr, nullptr);
    m_pMouseMapper = std::make_shared<input::TMouseInputToGameActionMapper>();
    m_pRouter = std::make_unique<game::TGameActionRouter>();
    m_pSession = makeSession();
}

void WidgetsManagerTest::TearDown()
{
    // The manager goes first, while the router, the mouse mapper and the window item it was given
    // still exist.
    m_pWidgets.reset();
    // Both pointers lead into storages the manager owned, so they would dangle after the reset
    // above.
    m_pBattleLists = nullptr;
    m_pContainers = nullptr;
    m_pRouter.reset();
    // The views that drew the kit's sprites are gone.
    m_pKitSprites.reset();
    // The instance is global to the process. Left alone it would carry a menu built on this test's
    // engine into the next test; one made elsewhere is not touched.
    if (m_sharedContextMenuCreated)
        contextMenuControllerInstance.reset();
    SidebarViewTest::TearDown();
    if (m_graphicsResourcesRegistered)
        QResource::unregisterResource(marok::test::graphicsResourcesFile());
}

void WidgetsManagerTest::createSharedContextMenu()
{
    contextMenuControllerInstance = std::make_shared<TContextMenuController>(
        &engine(), contentItem(), std::make_shared<input::TEventFilterManager>(nullptr, nullptr, nullptr));
    m_sharedContextMenuCreated = true;
}

std::vector<QString> WidgetsManagerTest::sharedMenuTexts()
{
    std::vector<QString> texts;
    for (QObject* pObject : contextMenuControllerInstance->entries()) {
        // The cast is unchecked, so it relies on the menu holding nothing but entry items.
        const auto* pEntry = static_cast<TContextMenuEntryItem*>(pObject);
        texts.push_back(pEntry->isSeparator() ? QStringLiteral("-") : pEntry->text());
    }
    return texts;
}

void WidgetsManagerTest::provideWidgetImages()
{
    // The result is kept so that TearDown() unregisters the resources only if they were
    // registered.
    m_graphicsResourcesRegistered = QResource::registerResource(marok::test::graphicsResourcesFile());
    ASSERT_TRUE(m_graphicsResourcesRegistered);
    marok::shared::registerImageProviders(&engine());
    m_pKitSprites = std::make_unique<marok::test::assetkit::TKitSpritesInView>(engine(), window());
}

std::shared_ptr<marok::test::TGameSessionDouble> WidgetsManagerTest::makeSession()
{
    // Each call makes a new session over the same services, so a test can switch sessions and keep
    // the options and storages those services hold.
    auto pSession = std::make_shared<marok::test::TGameSessionDouble>(m_services);
    pSession->initialize(std::make_shared<game::TSessiondumpGameSessionMetaInfo>());
    return pSession;
}

TSidebarWidgetsManager& WidgetsManagerTest::createWidgetsManager(int gameWindowWidth)
{
    TSidebarManager& sidebars = createManager();
    m_gameWindowItem.setWidth(gameWindowWidth);
    // The fixture owns the sidebar manager and outlives the widgets manager.
    std::shared_ptr<TSidebarManager> pSidebars(std::shared_ptr<TSidebarManager>(), &sidebars);
    // pSidebars is built on an empty owner: it points to the sidebar manager without counting
    // references, so releasing it deletes nothing.
    m_pWidgets = std::make_unique<TSidebarWidgetsManager>(pSidebars, m_pEventFilterManager, &m_gameWindowItem,
                                                          m_pMouseMapper, m_services.pSpellInfoStorage.get(),
                                                          m_services.pFileSystemHelper, m_services.pClientOptions);
    // The struct is local but its members are references to the registered storages, so the
    // addresses taken below remain valid after this method returns.
    const TInstancedSidebarWidgetStorages storages = registerEverySidebarWidgetKind(*m_pWidgets);
    m_pBattleLists = &storages.battleLists;
    m_pContainers = &storages.containerWindows;
    // Connected both ways: actions the manager publishes go out through the router, and actions
    // given to the router, such as toggles, reach the manager.
    m_pRouter->connectGameActionPublisher(m_pWidgets.get());
    m_pRouter->connectGameActionHandler(m_pWidgets.get());
    // Comes after the registration because server widgets start to follow a session's signals only
    // when one is connected.
    m_pWidgets->connectToGameSession(m_pSession);
    return *m_pWidgets;
}

void WidgetsManagerTest::addContainer(quint8 containerId, const QString& name)
{
    m_pSession->getContainerStorage()->addContainer(
        std::make_shared<container::TContainer>(containerId, nullptr, name, 8, container::TContainer::TFlags{}, 0, 0,
                                                std::vector<container::TContainer::TObjectPtr>{}));
}

// Premium goes to the manager and the world type to the present session, so a session made later
// does not have the latter.
void WidgetsManagerTest::letEveryKindOpen()
{
    m_pPremium = std::make_shared<game::TPremiumTimeStorage>(std::make_shared<marok::test::TFakeClock>());
    m_pPremium->setPremiumData(true, 0);
    m_pWidgets->connectToPremiumTimeStorage(m_pPremium);
    m_pSession->onWorldTournamentTypeReceived(game::WorldTournamentTypeRegular);
}

std::shared_ptr<config::TSidebarOptions> WidgetsManagerTest::sidebarOptions() const
{
    return m_pSession->getCharacterConfigurationManager()->getSidebarOptions();
}

void WidgetsManagerTest::toggle(EWidgetType type, int sidebarId)
{
    // Takes the route of a real action instead of calling the manager directly, so the open
    // widgets hear the toggle too.
    m_pRouter->handleGameAction(std::make_shared<gameactions::TGameActionToggleWidget>(type, sidebarId));
}

QString WidgetsManagerTest::captionOf(const TSidebarWidgetControllerBase& widget)
{
    QQuickItem* pCaption = findItem(widget.getWidgetQuickItem(), QStringLiteral("sidebarWidgetCaptionText"));
    // A widget without a caption item gives an empty string, the same as an empty caption.
    return pCaption != nullptr ? pCaption->property("text").toString() : QString();
}

TSidebarWidgetControllerBase* WidgetsManagerTest::openedWidgetOf(EWidgetType type) const
{
    // Battle lists can be open several times and live in their own storage, so openWidget() is not
    // used for them.
    if (type != WIDGET_BATTLE_LIST)
        return m_pWidgets->openWidget(type);
    const auto& battleLists = m_pBattleLists->openWidgets();
    return battleLists.empty() ? nullptr : &*battleLists.begin()->second;
}

std::vector<int> WidgetsManagerTest::widgetTypesIn(TSidebarID sidebarId) const
{
    std::vector<std::pair<int, int>> placed;
    // Walks the enum by number, so a single-instance kind is found only if its value lies between
    // these two.
    for (int type = WIDGET_SKILLS; type <= WIDGET_IMBUEMENT_TRACKER; ++type) {
        const TSidebarWidgetControllerBase* pWidget = m_pWidgets->openWidget(static_cast<EWidgetType>(type));
        if (pWidget != nullptr && pWidget->getParentSidebarId() == sidebarId)
            placed.emplace_back(pWidget->getIdentifier(), type);
    }
    const auto addInstances = [&placed, sidebarId](int type, const TInstancedWidgetStorage::TWidgets& widgets) {
        for (const auto& [instance, pWidget] : widgets) {
            if (pWidget->getParentSidebarId() == sidebarId)
                placed.emplace_back(pWidget->getIdentifier(), type);
        }
    };
    addInstances(WIDGET_BATTLE_LIST, m_pBattleLists->openWidgets());
    addInstances(WIDGET_CONTAINER, m_pContainers->openWidgets());
    // Pairs compare by their first part, the widget's identifier, which serves as its position.
    // Widgets of type 5 at position 2 and type 3 at position 1 come out as 3, 5.
    std::sort(placed.begin(), placed.end());
    std::vector<int> types;
    for (const auto& [position, type] : placed)
        types.push_back(type);
    return types;
}

config::TSidebarWidgetLayout widgetsLayout(std::vector<std::vector<config::TSidebarWidgetLayout::TEntry>> sidebars,
                                           quint8 leftCount)
{
    config::TSidebarWidgetLayout layout;
    layout.sidebars = std::move(sidebars);
    layout.leftSidebarCount = leftCount;
    return layout;
}

}  // namespace marok::gamewindow::test
