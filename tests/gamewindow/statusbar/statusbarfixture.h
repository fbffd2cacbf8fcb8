#pragma once

#include "overlaysfixture.h"

#include <QQuickItem>

#include <memory>
#include <vector>

namespace marok::game {
class TStatusbarStorage;
}
namespace marok::input {
class TEventFilterManager;
}

namespace marok::gamewindow {
class TContextMenuController;
class TStatusBarController;
}  // namespace marok::gamewindow

namespace marok::gamewindow::test {

// The status bar's controller on a session double whose player data the real handler fills from
// server messages, with the real status-bar storage of a character loaded from a temporary
// user-data directory, and the program's context menu over the window.
class StatusBarTest : public OverlaysTest
{
protected:
    static constexpr quint32 CHARACTER_ID = 4711;

    void SetUp() override;
    void TearDown() override;

    // A session whose character's configuration is loaded; option 92 is set first.
    std::shared_ptr<marok::test::TGameSessionDouble> makeCharacterSession(bool statusBarEnabled,
                                                                          quint32 characterId = CHARACTER_ID);
    game::TStatusbarStorage& storage() const;

    // Sends the player's hit points, mana and experience as the server does and waits until
    // the player data announced them.
    void receivePlayerData(quint32 hitpoints, quint32 maxHitpoints, quint32 mana, quint32 maxMana,
                           quint32 manaShield = 0, quint32 maxManaShield = 0);
    // Sends the skills: every classic skill at `value`, axe fighting at `axe`.
    void receiveSkills(quint32 value, quint32 axe, quint32 axeBase, float percent);

    // The shown entries' texts of the context menu, a separator as "-".
    std::vector<QString> menuTexts() const;
    // Clicks the view's menu row with that text; fails when there is none.
    void clickMenuEntry(const QString& text);
    void clickItem(QQuickItem* pItem, Qt::MouseButton button = Qt::LeftButton);

    std::shared_ptr<input::TEventFilterManager> m_pEventFilterManager;
    std::shared_ptr<TContextMenuController> m_pContextMenu;
    std::unique_ptr<TStatusBarController> m_pStatusBar;
};

}  // namespace marok::gamewindow::test
