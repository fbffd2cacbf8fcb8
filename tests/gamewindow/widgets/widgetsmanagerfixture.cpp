#include "widgetsmanagerfixture.h"

#include "config/sidebaroptions.h"
#include "game/characterconfigurationmanager.h"
#include "game/gamesessionmetainfo.h"
#include "gameactions/interfaceactions.h"
#include "input/eventfiltermanager.h"

#include <algorithm>

namespace marok::config {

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
    m_pRouter = std::make_unique<game::TGameActionRouter>();
    m_pSession = makeSession();
}

void WidgetsManagerTest::TearDown()
{
    m_pWidgets.reset();
    m_pRouter.reset();
    SidebarViewTest::TearDown();
}

std::shared_ptr<marok::test::TGameSessionDouble> WidgetsManagerTest::makeSession()
{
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
    m_pWidgets = std::make_unique<TSidebarWidgetsManager>(pSidebars, m_pEventFilterManager, &m_gameWindowItem);
    m_pRouter->connectGameActionPublisher(m_pWidgets.get());
    m_pRouter->connectGameActionHandler(m_pWidgets.get());
    m_pWidgets->connectToGameSession(m_pSession);
    return *m_pWidgets;
}

std::shared_ptr<config::TSidebarOptions> WidgetsManagerTest::sidebarOptions() const
{
    return m_pSession->getCharacterConfigurationManager()->getSidebarOptions();
}

void WidgetsManagerTest::toggle(EWidgetType type, int sidebarId)
{
    m_pRouter->handleGameAction(std::make_shared<gameactions::TGameActionToggleWidget>(type, sidebarId));
}

std::vector<int> WidgetsManagerTest::widgetTypesIn(TSidebarID sidebarId) const
{
    std::vector<std::pair<int, int>> placed;
    for (const EWidgetType type : {WIDGET_BESTIARY_TRACKER, WIDGET_BOSS_TRACKER}) {
        const TSidebarWidgetControllerBase* pWidget = m_pWidgets->openWidget(type);
        if (pWidget != nullptr && pWidget->getParentSidebarId() == sidebarId)
            placed.emplace_back(pWidget->getIdentifier(), type);
    }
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
