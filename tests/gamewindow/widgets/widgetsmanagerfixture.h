#pragma once

#include "gamesessiondouble.h"
#include "sidebarviewfixture.h"

#include "config/sidebarwidgetoptions.h"
#include "game/gameactionrouter.h"
#include "gamewindow/widgets/sidebarwidgetsmanager.h"

#include <QQuickItem>

#include <memory>
#include <ostream>

namespace marok::config {
// The sidebars' (type, instance) pairs and the left count, for readable failures.
void PrintTo(const TSidebarWidgetLayout& layout, std::ostream* pOut);
}  // namespace marok::config

namespace marok::input {
class TEventFilterManager;
}

namespace marok::gamewindow::test {

// The widgets manager over the real sidebars in a window, hearing and publishing on a real
// router, on a session double whose character options a test reads and writes.
class WidgetsManagerTest : public SidebarViewTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The manager on `m_pSession`; the game window item is `gameWindowWidth` wide.
    TSidebarWidgetsManager& createWidgetsManager(int gameWindowWidth = 0);
    std::shared_ptr<marok::test::TGameSessionDouble> makeSession();
    std::shared_ptr<config::TSidebarOptions> sidebarOptions() const;
    void toggle(EWidgetType type, int sidebarId = 255);
    // The kinds in the sidebar, top to bottom.
    std::vector<int> widgetTypesIn(TSidebarID sidebarId) const;

    marok::test::TGameSessionServices m_services;
    std::shared_ptr<marok::test::TGameSessionDouble> m_pSession;
    std::shared_ptr<input::TEventFilterManager> m_pEventFilterManager;
    std::unique_ptr<game::TGameActionRouter> m_pRouter;
    QQuickItem m_gameWindowItem;
    std::unique_ptr<TSidebarWidgetsManager> m_pWidgets;
};

// A layout of the given sidebars and left count.
config::TSidebarWidgetLayout widgetsLayout(std::vector<std::vector<config::TSidebarWidgetLayout::TEntry>> sidebars,
                                           quint8 leftCount);

}  // namespace marok::gamewindow::test
