/*
 * Puts a status bar controller and a context menu over the overlay window and drives them the way
 * the program does, with server messages going in and mouse clicks on the view. A test first calls
 * makeCharacterSession(), since the storage and message helpers work on that session. The message
 * helpers return after the player data has announced the change, so a test can check the
 * controller straight away. The menu helpers read the entries from the menu's controller but click
 * on the rows of its view.
 */
#include "statusbarfixture.h"

#include "config/clientoptions.h"
#include "game/characterconfigurationmanager.h"
#include "game/playerdata.h"
#include "game/statusbarstorage.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/contextmenu/contextmenuentryitem.h"
#include "gamewindow/statusbar/statusbarcontroller.h"
#include "input/eventfiltermanager.h"
#include "main/testwaits.h"

#include "protobuf/protocol/gameserver_player_data.pb.h"
#include "protobuf/protocol/gameserver_player_state.pb.h"

#include <QSignalSpy>
#include <QTest>

namespace marok::gamewindow::test {

namespace statusbarfixture {

// Fills one skill of the message. The extra level gets the base as well, so a difference between
// value and base is the one thing a test varies.
void setSkillInfo(marok::protobuf::protocol::SkillInfo& skill, quint32 value, quint32 base, float percent)
{
    skill.set_level(value);
    skill.set_base_level(base);
    skill.set_extra_level(base);
    skill.set_progress_percent(percent);
}

}  // namespace statusbarfixture

void StatusBarTest::SetUp()
{
    // The base class goes first because the menu needs its engine and content item, and the status
    // bar needs its client options.
    OverlaysTest::SetUp();
    m_pEventFilterManager = std::make_shared<input::TEventFilterManager>(nullptr, nullptr, nullptr);
    m_pContextMenu = std::make_shared<TContextMenuController>(&engine(), contentItem(), m_pEventFilterManager);
    // The status bar is given nothing but the client options, so the menu is made available
    // through this global instead of being passed to it.
    contextMenuControllerInstance = m_pContextMenu;
    m_pStatusBar = std::make_unique<TStatusBarController>(m_services.pClientOptions);
}

void StatusBarTest::TearDown()
{
    // Taken down in the reverse order of SetUp(): the status bar goes while the menu still exists,
    // and the menu, which was built on the engine and the content item, goes before the base class
    // cleans up.
    m_pStatusBar.reset();
    contextMenuControllerInstance.reset();
    m_pContextMenu.reset();
    OverlaysTest::TearDown();
}

std::shared_ptr<marok::test::TGameSessionDouble> StatusBarTest::makeCharacterSession(bool statusBarEnabled,
                                                                                     quint32 characterId)
{
    // The order matters. The option has to be set before the configuration is loaded, because a
    // new character's bar position is derived from it, and the session is attached before the load
    // so that the controller is there when the configuration arrives.
    m_services.pClientOptions->setBoolOption(config::EClientOption::StatusBarEnabled, statusBarEnabled);
    auto pSession = makeSession();
    m_pStatusBar->setGameSession(pSession);
    pSession->getCharacterConfigurationManager()->loadConfigurationForCharacter(characterId);
    return pSession;
}

game::TStatusbarStorage& StatusBarTest::storage() const
{
    // The reference belongs to the current session's storage. Fetch it again after making another
    // session.
    return *m_pSession->getCharacterConfigurationManager()->getStatusbarStorage();
}

void StatusBarTest::receivePlayerData(quint32 hitpoints, quint32 maxHitpoints, quint32 mana, quint32 maxMana,
                                      quint32 manaShield, quint32 maxManaShield)
{
    marok::protobuf::protocol::GameserverMessagePlayerDataCurrent body;
    body.set_hit_points(hitpoints);
    body.set_max_hit_points(maxHitpoints);
    body.set_free_capacity(40000);
    // Tests compare against these fixed figures: experience 4200 appears as "4,200" and level 8 as
    // "8".
    body.set_experience(4200);
    body.set_level(8);
    body.set_level_percent(40);
    body.set_base_experience_gain_percent(100);
    body.set_stamina_factor_percent(100);
    body.set_mana(mana);
    body.set_max_mana(maxMana);
    body.set_soul_points(100);
    body.set_stamina_minutes(2520);
    body.set_base_speed(220);
    body.set_food_seconds(600);
    body.set_mana_shield(manaShield);
    body.set_max_mana_shield(maxManaShield);
    QSignalSpy announced(m_pSession->getPlayerData().get(), &game::TPlayerData::playerDataChanged);
    receive(body);
    // wait() counts just the signals that arrive while it runs, so this relies on the player data
    // announcing from the event loop after receive() has returned. A failed assertion leaves this
    // helper alone; the calling test goes on.
    ASSERT_TRUE(announced.wait());
}

void StatusBarTest::receiveSkills(quint32 value, quint32 axe, quint32 axeBase, float percent)
{
    marok::protobuf::protocol::GameserverMessagePlayerSkills body;
    // These seven skills get a base equal to their value, so axe fighting, set below, is the one
    // that can differ from its base. The progress is the same for all eight.
    for (auto* pSkill : {body.mutable_magic_level(), body.mutable_fist_fighting(), body.mutable_club_fighting(),
                         body.mutable_sword_fighting(), body.mutable_distance_fighting(), body.mutable_shielding(),
                         body.mutable_fishing()})
        statusbarfixture::setSkillInfo(*pSkill, value, value, percent);
    statusbarfixture::setSkillInfo(*body.mutable_axe_fighting(), axe, axeBase, percent);
    QSignalSpy announced(m_pSession->getPlayerData().get(), &game::TPlayerData::playerDataChanged);
    receive(body);
    ASSERT_TRUE(announced.wait());
}

std::vector<QString> StatusBarTest::menuTexts() const
{
    std::vector<QString> texts;
    for (QObject* pObject : m_pContextMenu->entries()) {
        const auto* pEntry = qobject_cast<TContextMenuEntryItem*>(pObject);
        // The cast result is used unchecked, so each entry has to be a TContextMenuEntryItem. The
        // dash keeps separators in the list, which lets a test compare the grouping along with the
        // texts.
        texts.push_back(pEntry->isSeparator() ? QStringLiteral("-") : pEntry->text());
    }
    return texts;
}

void StatusBarTest::clickMenuEntry(const QString& text)
{
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_pContextMenu->isShown(); }, marok::test::waitLimitMilliseconds()));
    // Rows are looked up as entry0, entry1 and so on. The loop ends with a click on the matching
    // row or with a failure at the first number that has no row, so the view must number its rows
    // without gaps.
    for (int index = 0;; ++index) {
        QQuickItem* pRow = findItem(m_pContextMenu->menuItem(), QStringLiteral("entry%1").arg(index));
        ASSERT_NE(pRow, nullptr) << "no menu entry " << text.toStdString();
        QQuickItem* pText = findItem(pRow, QStringLiteral("entryText"));
        // A row without a text item is passed over and does not end the search.
        if (pText == nullptr || pText->property("text").toString() != text)
            continue;
        clickItem(pRow);
        return;
    }
}

void StatusBarTest::clickItem(QQuickItem* pItem, Qt::MouseButton button)
{
    ASSERT_NE(pItem, nullptr);
    // The window takes the click in scene coordinates, so the item's centre is mapped first: an
    // unscaled 20 by 10 item at (100, 50) is clicked at (110, 55).
    const QPointF centre = pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2));
    QTest::mouseClick(&window(), button, Qt::NoModifier, centre.toPoint());
}

}  // namespace marok::gamewindow::test
