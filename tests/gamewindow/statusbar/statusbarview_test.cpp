// The status bar's views with the real controller: the bar at each edge and in each style, what
// it shows, its context menu and its experience-boost button.
#include "statusbarfixture.h"

#include "game/playerdata.h"
#include "game/statusbarstorage.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/statusbar/statusbarcontroller.h"
#include "main/testwaits.h"
#include "store/storegameactions.h"

#include <QQmlProperty>
#include <QSignalSpy>
#include <QTest>

#include <map>

namespace marok::gamewindow::test {

namespace statusbarview_test {

using game::TStatusbarStorage;

// Host for the placement component. Its size matches the window shown in SetUp(), and the object
// name is how SetUp() finds the component to give it the controller.
const char* const PLACEMENT_HOST_QML = R"(
import QtQuick 2.15
import "qrc:/qmlcomponents"
Rectangle {
    width: 900
    height: 420
    color: "#2a3a2a"
    StatusBarPlacement {
        objectName: "placement"
        anchors.fill: parent
    }
}
)";

}  // namespace statusbarview_test

using namespace statusbarview_test;

// Starts each test with the real view bound to a filled controller: hit points, mana, mana shield,
// skills, two player states and three skills switched on. The expected texts in the tests come
// from the numbers sent in SetUp().
class StatusBarViewTest : public StatusBarTest
{
protected:
    void SetUp() override
    {
        StatusBarTest::SetUp();
        makeCharacterSession(true);
        // The connection has no receiver object, so it lasts as long as the controller. TearDown()
        // destroys that while m_published still exists.
        QObject::connect(m_pStatusBar.get(), &TStatusBarController::publishGameAction,
                         [this](std::shared_ptr<gameactions::IGameAction> pAction) { m_published.push_back(pAction); });
        m_pRoot = createItemInWindow(PLACEMENT_HOST_QML);
        ASSERT_NE(m_pRoot, nullptr);
        findItem(m_pRoot, "placement")->setProperty("controller", QVariant::fromValue<QObject*>(m_pStatusBar.get()));
        showWindow(QSize(900, 420));
        receivePlayerData(150, 200, 50, 100, 30, 60);
        // The skills stand at 40 and axe fighting at 65 over a base of 60, so the leftover cell,
        // which shows club fighting, has to read "40".
        receiveSkills(40, 65, 60, 33.5f);
        m_pSession->getPlayerData()->setShowManaShield(1);
        m_pSession->getPlayerData()->setPlayerStates({1, 7});
        // The spy is made after the two setters and still sees the signal, because the player data
        // announces later from the event loop. One wait serves both changes.
        QSignalSpy announced(m_pSession->getPlayerData().get(), &game::TPlayerData::playerDataChanged);
        ASSERT_TRUE(announced.wait());
        // Three skills are an odd number, so the view has to show both a full grid row and the
        // leftover cell.
        for (auto flag : {TStatusbarStorage::SHOW_MAGIC_LEVEL, TStatusbarStorage::SHOW_AXE_FIGHTING,
                          TStatusbarStorage::SHOW_CLUB_FIGHTING})
            storage().setShowFlag(flag, true);
    }

    // Looks the bar up anew on each call, because the loader replaces its item when the bar's file
    // changes; a pointer kept across a move may be stale. Gives null when nothing is loaded.
    QQuickItem* bar() const
    {
        QQuickItem* pLoader = findItem(m_pRoot, "statusBarLoader");
        return pLoader ? pLoader->property("item").value<QQuickItem*>() : nullptr;
    }
    QString barSource() const { return findItem(m_pRoot, "statusBarLoader")->property("source").toUrl().toString(); }
    QString shownText(const char* part, const char* text = "value") const
    {
        QQuickItem* pPart = findItem(bar(), QString::fromLatin1(part));
        QQuickItem* pText = pPart ? findItem(pPart, QString::fromLatin1(text)) : nullptr;
        return pText ? pText->property("text").toString() : QStringLiteral("<none>");
    }

    QQuickItem* m_pRoot = nullptr;
    // Holds shared pointers, so a published action can still be examined after the click that
    // caused it.
    std::vector<std::shared_ptr<gameactions::IGameAction>> m_published;
};

// Moves one bar through the four edges and then through the four styles, checking that the values
// survive each rebuild of the view.
TEST_F(StatusBarViewTest, TheBarShowsItsValuesAtEachEdgeAndInEachStyle)
{
    struct TPlace
    {
        TStatusbarStorage::EPosition position;
        const char* file;
        const char* name;
    };
    // Top and bottom share one file, while left and right each have their own.
    const TPlace places[] = {{TStatusbarStorage::TOP, "StatusBar.qml", "anchor_top"},
                             {TStatusbarStorage::BOTTOM, "StatusBar.qml", "anchor_bottom"},
                             {TStatusbarStorage::LEFT, "StatusBarLeft.qml", "anchor_left"},
                             {TStatusbarStorage::RIGHT, "StatusBarRight.qml", "anchor_right"}};
    for (const TPlace& place : places) {
        SCOPED_TRACE(place.name);
        storage().setPosition(place.position);
        // The bar has to exist before its texts are read, since the lookups below start from it.
        ASSERT_NE(bar(), nullptr);
        EXPECT_EQ(barSource(), QStringLiteral("qrc:/qmlcomponents/%1").arg(place.file));
        EXPECT_EQ(shownText("hitpointsBar"), "150 / 200");
        EXPECT_EQ(shownText("manaBar"), "50 / 100");
        EXPECT_EQ(shownText("manaShieldBar"), "30 / 60");
        EXPECT_EQ(shownText("experienceCell"), "4,200");
        EXPECT_EQ(shownText("experienceCell", "level"), "8");
        EXPECT_EQ(shownText("remainingSkillCell"), "40");
        EXPECT_EQ(findItem(bar(), "skillGrid")->childItems().size(), 3);  // two cells and the repeater
        saveScreenshot(QStringLiteral("statusbar"), QString::fromLatin1(place.name));
    }

    // The edge loop ends at RIGHT. The styles are compared by height, so the bar has to be
    // horizontal again first.
    storage().setPosition(TStatusbarStorage::TOP);
    const std::pair<TStatusbarStorage::EStyle, const char*> styles[] = {
        {TStatusbarStorage::DEFAULT, "style_default"},
        {TStatusbarStorage::COMPACT, "style_compact"},
        {TStatusbarStorage::LARGE, "style_large"},
        {TStatusbarStorage::PARALLEL, "style_parallel"}};
    std::map<TStatusbarStorage::EStyle, int> heights;
    for (const auto& [style, name] : styles) {
        SCOPED_TRACE(name);
        storage().setStyle(style);
        ASSERT_NE(bar(), nullptr);
        EXPECT_EQ(shownText("hitpointsBar"), "150 / 200");
        saveScreenshot(QStringLiteral("statusbar"), QString::fromLatin1(name));
        // Laid out by the frame the screenshot drew.
        heights[style] = qRound(bar()->height());
    }
    // Compact and parallel are both lower than the default, and large is higher. How compact and
    // parallel compare with each other is left open.
    EXPECT_LT(heights[TStatusbarStorage::COMPACT], heights[TStatusbarStorage::DEFAULT]);
    EXPECT_LT(heights[TStatusbarStorage::DEFAULT], heights[TStatusbarStorage::LARGE]);
    EXPECT_LT(heights[TStatusbarStorage::PARALLEL], heights[TStatusbarStorage::DEFAULT]);
    // Comes last, so that a warning raised at one of the edges or styles above fails the test as
    // well.
    EXPECT_TRUE(takeQmlWarnings().isEmpty());
}

// Goes the whole way from the mouse to the stored setting: a right click opens the menu, an entry
// is clicked, and the result is read back from the storage, the controller or the client options.
TEST_F(StatusBarViewTest, ARightClickOpensTheMenuWhoseEntriesMoveTheBarAndToggleSkills)
{
    storage().setPosition(TStatusbarStorage::TOP);
    clickItem(findItem(bar(), "contextMenuArea"), Qt::RightButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_pContextMenu->isShown(); }, marok::test::waitLimitMilliseconds()));
    // The bar is at the top, so that place is missing from the menu and left comes first.
    EXPECT_EQ(menuTexts().front(), englishText("statusbar_position_left"));
    saveScreenshot(QStringLiteral("statusbar"), QStringLiteral("context_menu"));

    clickMenuEntry(englishText("statusbar_position_bottom"));
    EXPECT_EQ(storage().position(), TStatusbarStorage::BOTTOM);
    EXPECT_EQ(m_pStatusBar->dialogAnchor(), TStatusBarController::Bottom);
    // The menu has to be gone before it is opened again. Otherwise the wait in clickMenuEntry()
    // could be satisfied by the old menu while it is still closing.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_pContextMenu->isShown(); }, marok::test::waitLimitMilliseconds()));

    clickItem(findItem(bar(), "contextMenuArea"), Qt::RightButton);
    clickMenuEntry(englishText("statusbar_show_magic_level"));
    EXPECT_FALSE(storage().showFlag(TStatusbarStorage::SHOW_MAGIC_LEVEL));
    // Without magic level, axe and club fighting remain; they fill a pair, so there is no
    // leftover.
    EXPECT_EQ(m_pStatusBar->remainingSkill(), nullptr);

    clickItem(findItem(bar(), "contextMenuArea"), Qt::RightButton);
    clickMenuEntry(englishText("optionsmenu_statusbar_enabled"));
    // This entry changes the client option itself and not a flag in the character's storage.
    EXPECT_FALSE(m_services.pClientOptions->getBoolOption(config::EClientOption::StatusBarEnabled));
    EXPECT_TRUE(takeQmlWarnings().isEmpty());
}

TEST_F(StatusBarViewTest, TheBoostButtonShowsWhileTheBoostByteIsSetAndOpensTheStoreAtTheExperienceBoosts)
{
    storage().setPosition(TStatusbarStorage::RIGHT);
    ASSERT_NE(findItem(bar(), "xpBoostButton"), nullptr);
    // No boost byte has been set yet, so the button exists in the bar but stays hidden.
    EXPECT_FALSE(findItem(bar(), "xpBoostButton")->isVisible());

    m_pSession->getPlayerData()->setStoreExperienceBoostByte(1);
    QSignalSpy announced(m_pSession->getPlayerData().get(), &game::TPlayerData::playerDataChanged);
    ASSERT_TRUE(announced.wait());
    // Asserted before the click, because a click at the place of a hidden button would go to
    // something else.
    ASSERT_TRUE(findItem(bar(), "xpBoostButton")->isVisible());
    clickItem(findItem(bar(), "xpBoostButton"));
    // m_published collects from SetUp() on, so this also shows that nothing was published before
    // the click.
    ASSERT_EQ(m_published.size(), 1u);
    // The type is checked first because the static_cast below does not check it.
    ASSERT_EQ(m_published.front()->getType(), gameactions::TGameActionOpenStore::TYPE_ID);
    const store::TStoreOpenParameters parameters =
        static_cast<const gameactions::TGameActionOpenStore&>(*m_published.front()).getParameters();
    EXPECT_EQ(parameters.openType, 1);
    EXPECT_EQ(parameters.categoryDeeplink, 1);
    EXPECT_EQ(parameters.deeplinkSource, 0);
    EXPECT_EQ(parameters.offerDeeplink, -1);
}

}  // namespace marok::gamewindow::test
