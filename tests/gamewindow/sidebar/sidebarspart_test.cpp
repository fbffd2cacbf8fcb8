// The sidebars part as the client makes it: the manager over the game window's sidebar items,
// and the sidebars fitted into the window when the player's character enters the world.
#include "sidebarviewfixture.h"

#include "creatures/creaturestorage.h"
#include "game/gamesessionmetainfo.h"
#include "gamesessiondouble.h"
#include "gamewindow/sidebar/sidebarcontroller.h"
#include "gamewindow/sidebar/sidebarspart.h"

#include <QQuickItem>
#include <QSignalSpy>

namespace marok::gamewindow::test {

using SidebarsPart = SidebarViewTest;

TEST_F(SidebarsPart, TheSidebarsFitTheWindowWhenTheCharacterEntersTheWorld)
{
    showWindow(QSize(WINDOW_WIDTH, WINDOW_HEIGHT));
    TFeaturePartContext context;
    context.pEngine = &engine();
    TSidebarsPart part(context, root());
    ASSERT_NE(part.manager(), nullptr);
    EXPECT_EQ(part.manager()->sidebars().size(), 1U);
    QSignalSpy checkBounds(part.manager()->sidebar(0), &TSidebarController::checkBounds);
    marok::test::TGameSessionServices services;
    auto pSession = std::make_shared<marok::test::TGameSessionDouble>(services);
    pSession->initialize(std::make_shared<game::TSessiondumpGameSessionMetaInfo>());

    part.connectToGameSession(pSession);
    Q_EMIT pSession->getCreatureStorage()->playerAdded({});
    EXPECT_EQ(checkBounds.count(), 1);

    // The session went: its creatures no longer reach the sidebars.
    part.connectToGameSession(nullptr);
    Q_EMIT pSession->getCreatureStorage()->playerAdded({});
    EXPECT_EQ(checkBounds.count(), 1);
}

TEST_F(SidebarsPart, AGameWindowWithoutSidebarItemsHasNoManager)
{
    TFeaturePartContext context;
    context.pEngine = &engine();

    QQuickItem emptyGameWindow;

    TSidebarsPart part(context, &emptyGameWindow);

    EXPECT_EQ(part.manager(), nullptr);
    part.connectToGameSession(nullptr);
}

}  // namespace marok::gamewindow::test
