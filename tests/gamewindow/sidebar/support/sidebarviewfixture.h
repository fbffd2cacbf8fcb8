#pragma once

#include "gamewindow/sidebar/sidebarmanager.h"
#include "gamewindow/sidebar/sidebarwidgetcontrollerbase.h"
#include "main/quickviewfixture.h"

#include <memory>

namespace marok::gamewindow::test {

// A widget of no particular kind whose item asks for the height a test gives it; it counts its
// saves and keeps no options.
class TSidebarTestWidget : public TSidebarWidgetControllerBase
{
    Q_OBJECT

public:
    TSidebarTestWidget(QQmlEngine* pEngine, int contentHeight);

    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession) override;
    int saveCount() const { return m_saveCount; }

public Q_SLOTS:
    void saveWidgetOptions() override { ++m_saveCount; }

protected Q_SLOTS:
    void onWidgetOptionsChanged() override { }

private:
    int m_saveCount = 0;
};

// The game window's two sidebar sides (the real manager views) in a window, with the sidebar
// manager made over them as the client makes it.
class SidebarViewTest : public marok::test::QuickViewTest
{
protected:
    static constexpr int WINDOW_WIDTH = 1100;
    static constexpr int WINDOW_HEIGHT = 600;

    void SetUp() override;
    void TearDown() override;

    // The manager over the window's sidebar items; the window is shown.
    TSidebarManager& createManager();
    // A widget whose placement asks for `contentHeight` plus its caption and resizer.
    std::unique_ptr<TSidebarTestWidget> createWidget(int contentHeight);
    QQuickItem* root() const { return m_pRoot; }
    // The widgets' items in the sidebar's lower pane, in their order on screen.
    std::vector<QQuickItem*> widgetItemsOf(TSidebarID sidebarId) const;
    // Saves the screenshot, then checks every widget in the sidebars at the client's window
    // sizes (nothing cut without a tooltip, no default-style control, nothing outside).
    QImage saveScreenshot(const QString& feature, const QString& name);

    std::unique_ptr<TSidebarManager> m_pManager;

private:
    QQuickItem* m_pRoot = nullptr;
};

}  // namespace marok::gamewindow::test
