#pragma once

#include "gamesessiondouble.h"
#include "kitspritesinview.h"
#include "sidebarviewfixture.h"

#include "config/sidebarwidgetoptions.h"
#include "game/gameactionrouter.h"
#include "gamewindow/battlelist/battlelistcontrollerstorage.h"
#include "gamewindow/container/containerstoragecontroller.h"
#include "gamewindow/widgets/sidebarwidgetsmanager.h"

#include <QQuickItem>

#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace marok::config {
// The sidebars' (type, instance) pairs and the left count, for readable failures.
void PrintTo(const TSidebarWidgetLayout& layout, std::ostream* pOut);
}  // namespace marok::config

namespace marok::game {
class TPremiumTimeStorage;
}
namespace marok::input {
class TEventFilterManager;
class TMouseInputToGameActionMapper;
}  // namespace marok::input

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
    // A container the server opened, without window yet.
    void addContainer(quint8 containerId, const QString& name);
    // Premium time and a tournament world, under which every kind opens.
    void letEveryKindOpen();
    // The graphics resources and the image providers, for views that show icons, and the kit's
    // sprites, for views that show objects and creatures.
    void provideWidgetImages();
    // The process-wide context menu on this window, gone again at the end of the test.
    void createSharedContextMenu();
    // The shared context menu's entries top to bottom, "-" for a separator.
    static std::vector<QString> sharedMenuTexts();
    // The English texts of the ids, "-" kept for a separator: a menu's entries as a user reads them.
    static std::vector<QString> englishTexts(std::initializer_list<const char*> textIds)
    {
        std::vector<QString> texts;
        for (const char* textId : textIds)
            texts.push_back(std::string(textId) == "-" ? QStringLiteral("-") : englishText(textId));
        return texts;
    }
    void toggle(EWidgetType type, int sidebarId = 255);
    // The text of the widget's caption bar.
    static QString captionOf(const TSidebarWidgetControllerBase& widget);
    // The open widget of the kind, the first battle list for the battle lists; null when none is open.
    TSidebarWidgetControllerBase* openedWidgetOf(EWidgetType type) const;
    // The kinds in the sidebar, top to bottom, battle lists and containers included.
    std::vector<int> widgetTypesIn(TSidebarID sidebarId) const;

    marok::test::TGameSessionServices m_services;
    std::shared_ptr<marok::test::TGameSessionDouble> m_pSession;
    std::shared_ptr<input::TEventFilterManager> m_pEventFilterManager;
    // Without a scheme: a test that clicks inserts the built-in ones.
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMouseMapper;
    std::unique_ptr<game::TGameActionRouter> m_pRouter;
    QQuickItem m_gameWindowItem;
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremium;
    std::unique_ptr<TSidebarWidgetsManager> m_pWidgets;
    // Registered with the widgets manager, which owns them.
    TBattleListControllerStorage* m_pBattleLists = nullptr;
    TContainerStorageController* m_pContainers = nullptr;

private:
    std::unique_ptr<marok::test::assetkit::TKitSpritesInView> m_pKitSprites;
    bool m_graphicsResourcesRegistered = false;
    bool m_sharedContextMenuCreated = false;
};

// A layout of the given sidebars and left count.
config::TSidebarWidgetLayout widgetsLayout(std::vector<std::vector<config::TSidebarWidgetLayout::TEntry>> sidebars,
                                           quint8 leftCount);

}  // namespace marok::gamewindow::test
