// The battle lists with their real view in the real sidebars: the creatures around the player in
// the list's order with names and bars, clicks on rows that become the game actions the mouse
// bindings name, the creature menu and the row that stays highlighted while it is open, the
// filter buttons and the configuration menu; and the storage's rules for opening, closing,
// numbering and re-ranking the lists.
#include "gamewindow/qmlregistrations/everyfeatureqml.h"
#include "widgetsmanagerfixture.h"

#include "config/clientoptions.h"
#include "config/sidebaroptions.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "game/premiumtimestorage.h"
#include "gameactions/creatureactions.h"
#include "gameactions/interfaceactions.h"
#include "gameactions/messageactions.h"
#include "gameactions/objectactions.h"
#include "gamewindow/battlelist/battlelistcontroller.h"
#include "gamewindow/battlelist/battlelistcontrollerstorage.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/contextmenu/contextmenuentryitem.h"
#include "gamewindow/dialogs/genericentertextdialogcontroller.h"
#include "gamewindow/framework/mousecursorcontroller.h"
#include "input/eventfiltermanager.h"
#include "input/mouseinputmapper.h"
#include "main/casenames.h"
#include "main/fakeclock.h"
#include "qmlcomponents/registerqmltypes.h"
#include "renderer/rendervolumeprovider.h"
#include "store/storegameactions.h"

#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

namespace marok::gamewindow::test {

namespace battlelist_test {

// These ids only need to be distinct and non-zero, since zero stands for no creature in the
// highlight actions and in contextMenuCreatureId().
constexpr quint32 PLAYER = 0x10000001;
constexpr quint32 GREY_RAT = 0x40000010;
constexpr quint32 MARSH_TOAD = 0x40000011;
// 0x80000012 is 2147483666, above the largest signed 32-bit value 2147483647, so this id shows
// whether a creature id survives the way through QML.
constexpr quint32 DARA = 0x80000012;
// The three numbers are compared with TGameActionCreature::getType() on the actions the widgets
// manager publishes.
constexpr int ATTACK = 33;
constexpr int STOP_ATTACK = 34;
// Published with a creature's id when its row becomes the highlighted one and with id 0 when the
// highlight goes. Mouse movement alone can cause it, so tests that count attacks have to filter it
// out.
constexpr int HIGHLIGHT = 37;

using TActions = std::vector<std::shared_ptr<gameactions::IGameAction>>;

}  // namespace battlelist_test

using namespace battlelist_test;

// Fixture for the view and the storage tests alike. It drives the lists by mouse clicks,
// controller calls or routed actions, and reads results from the QML items, the stored sidebar
// options and the two signal spies. The game session has no server behind it, so a test must
// itself set the state a reply would bring, such as the attack target.
class BattleListTest : public WidgetsManagerTest
{
protected:
    // The context menu controller is published through its global pointer before the widgets
    // manager is created, and the spies come last because each needs a living sender. Lists are
    // left closed, so each test decides what is in the options and on the map before one opens.
    void SetUp() override
    {
        WidgetsManagerTest::SetUp();
        // The rows draw outfits with the component library's types, as the client registers them.
        marok::gamewindow::registerEveryFeatureQml();
        // Clicks on rows are resolved through the mouse mapper's bindings, so the schemes have to
        // be in place before a test clicks.
        input::insertBuiltInControlSchemes(*m_pMouseMapper);
        m_pContextMenu = std::make_shared<TContextMenuController>(
            &engine(), contentItem(), std::make_shared<input::TEventFilterManager>(nullptr, nullptr, nullptr));
        contextMenuControllerInstance = m_pContextMenu;
        createWidgetsManager();
        m_pPublished = std::make_unique<QSignalSpy>(m_pWidgets.get(), &TSidebarWidgetsManager::publishGameAction);
        m_pMenuPublished = std::make_unique<QSignalSpy>(m_pContextMenu.get(),
                                                        &TContextMenuController::publishGameAction);
        const auto pPlayer = creatures()->createCreature(PLAYER);
        creatures()->setPlayerId(PLAYER);
        pPlayer->markAsPlayer();
        pPlayer->setPosition({100, 100, 7});
        pPlayer->setOnMap();
        // The volume starts at (92, 94) and is 15 by 11 squares on floor 7, so it covers x 92 to
        // 106 and y 94 to 104 around the player at (100, 100). Creatures outside it do not get a
        // row.
        m_pSession->getRenderVolumeProvider()->setRenderVolume(
            worldmap::TWorldMapCuboid(worldmap::TWorldMapCoordinate(92, 94, 7), worldmap::TWorldMapExtent(15, 11, 1)));
    }
    // The spies go first, while their senders still exist. Resetting the global pointer does not
    // end the menu controller: m_pContextMenu keeps it alive until the base class has finished its
    // own teardown.
    void TearDown() override
    {
        m_pPublished.reset();
        m_pMenuPublished.reset();
        contextMenuControllerInstance.reset();
        WidgetsManagerTest::TearDown();
        m_pContextMenu.reset();
    }

    std::shared_ptr<creatures::TCreatureStorage> creatures() const { return m_pSession->getCreatureStorage(); }
    TBattleListControllerStorage& lists() const { return *m_pBattleLists; }

    // The live scenario's three creatures, in this age order.
    void addTheScenariosCreatures()
    {
        // The positions give different offsets from the player: the rat one square diagonally, the
        // toad one square west, Dara three squares south. The toad's 50 % health gives the bar
        // test a value that is neither full nor empty.
        addCreature(GREY_RAT, 1, "Grey Rat", {101, 101, 7}, 100);
        addCreature(MARSH_TOAD, 1, "Marsh Toad", {99, 100, 7}, 50);
        // Type 2 makes Dara the one creature here that the HIDE_NPCS filter removes and whose menu
        // starts with talking instead of attacking.
        addCreature(DARA, 2, "Dara", {100, 103, 7}, 100);
    }
    // Sets all the data before the creature goes on the map, so a snapshot taken later finds it
    // complete. The order of the calls is the age order the lists sort by.
    std::shared_ptr<creatures::TCreature> addCreature(quint32 id, quint8 type, const char* name,
                                                      const worldmap::TWorldMapCoordinate& position, quint8 health)
    {
        const auto pCreature = creatures()->createCreature(id);
        pCreature->setCreatureType(type);
        pCreature->setName(QString::fromLatin1(name));
        pCreature->setHealthPercent(health);
        pCreature->setPosition(position);
        pCreature->setOnMap();
        return pCreature;
    }
    // May be called before or after lists are open: the manager receives the storage through
    // connectToPremiumTimeStorage, and requests made from then on see the premium state. The fake
    // clock keeps real time out of it.
    void givePremium()
    {
        m_pPremium = std::make_shared<game::TPremiumTimeStorage>(std::make_shared<marok::test::TFakeClock>());
        m_pPremium->setPremiumData(true, 0);
        m_pWidgets->connectToPremiumTimeStorage(m_pPremium);
    }
    // The primary list, tall enough for five rows.
    TBattleListController& openPrimary()
    {
        // Starts from the stored options and changes only the height, so a name and a sort order
        // left by a closed primary list survive reopening.
        config::TBattleListWidgetOptions stored = sidebarOptions()->getPrimaryBattleListOptions();
        stored.content.contentHeight = 140;
        // 254 is the key under which the options of a primary list without an open widget are
        // kept. On opening they move to the id the list receives, for example 0.
        sidebarOptions()->setBattleListWidgetOptions(254, stored);
        // The same action closes an open primary list, so this helper must be called only while
        // none is open.
        toggle(WIDGET_BATTLE_LIST);
        TBattleListController* pList = lists().primaryBattleList();
        EXPECT_NE(pList, nullptr);
        return *pList;
    }
    // One frame's snapshot, drawn.
    void frame()
    {
        // Rows follow the snapshot taken here and not the creature storage directly, so a change
        // to a creature shows only after this call. The wait then runs the event loop, which lets
        // the view create and lay out its rows.
        m_pWidgets->updateWithTimestamp(0);
        QTest::qWait(30);
    }
    // The rows on screen, top down.
    std::vector<QQuickItem*> rowItems(const TBattleListController& list) const
    {
        QQuickItem* pView = findItem(list.getWidgetQuickItem(), QStringLiteral("battleListRows"));
        std::vector<QQuickItem*> rows;
        if (pView == nullptr)
            return rows;
        // The view's content item can hold children other than current rows, such as hidden ones
        // kept for reuse, hence the test for both name and visibility.
        for (QQuickItem* pChild : pView->property("contentItem").value<QQuickItem*>()->childItems()) {
            if (pChild->objectName() == QLatin1String("battleListRow") && pChild->isVisible())
                rows.push_back(pChild);
        }
        // The order of child items is the order of their creation or reuse and says nothing about
        // the place on screen. All rows share one parent, so their y values can be compared
        // directly.
        std::sort(rows.begin(), rows.end(), [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
        return rows;
    }
    // Reads the text from the label items, so the result covers the whole way from the snapshot
    // through the model to the drawn row.
    QStringList namesShown(const TBattleListController& list) const
    {
        QStringList names;
        for (QQuickItem* pRow : rowItems(list))
            names << findItem(pRow, QStringLiteral("battleListCreatureName"))->property("text").toString();
        return names;
    }
    // Returns null when no visible row has the name, and the topmost one if several do. Tests look
    // the row up again after a change, because the view may hand an item to another creature.
    QQuickItem* rowOf(const TBattleListController& list, const QString& name) const
    {
        for (QQuickItem* pRow : rowItems(list)) {
            if (pRow->property("shownName").toString() == name)
                return pRow;
        }
        return nullptr;
    }
    // QTest's mouse functions take window coordinates, so the centre is mapped out of the item's
    // own system: a row 20 high at scene y 100 gives 110.
    QPoint centreOf(QQuickItem* pItem) const
    {
        return pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint();
    }
    void click(QQuickItem* pItem, Qt::MouseButton button = Qt::LeftButton)
    {
        // A failed ASSERT leaves only this helper. The test is marked as failed but carries on
        // after the call.
        ASSERT_NE(pItem, nullptr);
        QTest::mouseClick(&window(), button, Qt::NoModifier, centreOf(pItem));
    }
    // Unpacks the first argument of each recorded signal. The order is that of publication, so
    // front() is the oldest action and back() the latest.
    TActions published(const QSignalSpy& spy) const
    {
        TActions actions;
        for (const QList<QVariant>& arguments : spy)
            actions.push_back(arguments.at(0).value<std::shared_ptr<gameactions::IGameAction>>());
        return actions;
    }
    // The creature actions published, as (type, creature) pairs.
    std::vector<std::pair<int, quint32>> creatureActions(int type = 0) const
    {
        // Type 0 lets every creature action through. Actions of other classes, such as status
        // lines, fail the cast and are skipped.
        std::vector<std::pair<int, quint32>> pairs;
        for (const auto& pAction : published(*m_pPublished)) {
            const auto pCreature = std::dynamic_pointer_cast<gameactions::TGameActionCreature>(pAction);
            if (pCreature && (type == 0 || pCreature->getType() == type))
                pairs.emplace_back(pCreature->getType(), pCreature->getCreatureId());
        }
        return pairs;
    }
    // Separators become "-", so one list comparison checks both the wording and the grouping of
    // the entries.
    QStringList menuTexts() const
    {
        QStringList texts;
        for (QObject* pEntry : m_pContextMenu->entries()) {
            const auto* pItem = static_cast<TContextMenuEntryItem*>(pEntry);
            texts << (pItem->property("isSeparator").toBool() ? QStringLiteral("-")
                                                              : pItem->property("text").toString());
        }
        return texts;
    }
    // Finds the entry by its translated text, since the entries are not looked up by id. Null
    // means the open menu has no such entry, which tests use to show that something is not
    // offered.
    TContextMenuEntryItem* menuEntry(const char* textId) const
    {
        for (QObject* pEntry : m_pContextMenu->entries()) {
            if (pEntry->property("text").toString() == englishText(textId))
                return static_cast<TContextMenuEntryItem*>(pEntry);
        }
        return nullptr;
    }
    QStringList statusLines() const
    {
        QStringList texts;
        for (const auto& pAction : published(*m_pPublished)) {
            if (const auto pLine = std::dynamic_pointer_cast<gameactions::TGameActionSetStatusLine>(pAction))
                texts << pLine->getText();
        }
        return texts;
    }
    // Sends the request through the router, as a game action from elsewhere in the client would
    // arrive. A requestedId of 255 asks for any free id, 254 for the primary list, and other
    // values for that very id if it is free and below 20.
    void openSecondary(quint8 requestedId, quint32 sidebarId = 255)
    {
        m_pRouter->handleGameAction(
            std::make_shared<gameactions::TGameActionOpenSecondaryBattleListInSpecificSidebar>(sidebarId, requestedId));
    }
    std::vector<quint8> openIds() const
    {
        std::vector<quint8> ids;
        for (const auto& entry : lists().openWidgets())
            ids.push_back(entry.first);
        return ids;
    }
    // Closing goes through the event loop.
    void closeAndWait(TBattleListController& list)
    {
        QSignalSpy removed(&lists(), &TBattleListControllerStorage::instanceRemoved);
        list.onRequestClose();
        ASSERT_TRUE(removed.wait());
    }

    // Held here as well as in the global pointer, so that tests can read the entries of the menu
    // opened last.
    std::shared_ptr<TContextMenuController> m_pContextMenu;
    std::unique_ptr<QSignalSpy> m_pPublished;
    // Choosing a menu entry publishes through the menu controller and not through the widgets
    // manager, so those actions are recorded separately from m_pPublished.
    std::unique_ptr<QSignalSpy> m_pMenuPublished;
};

using BattleListView = BattleListTest;

TEST_F(BattleListView, ShowsTheCreaturesInViewInAgeOrderWithTheirBars)
{
    addTheScenariosCreatures();
    // At x 140 and y 140 the wolf is on the player's floor but far outside the render volume, so
    // it must be absent from the names below.
    addCreature(0x40000020, 1, "Far Wolf", {140, 140, 7}, 100);
    TBattleListController& list = openPrimary();
    m_pSession->onMessageAtEndOfLoginRampUpReceived();
    frame();

    EXPECT_EQ(namesShown(list), (QStringList{"Grey Rat", "Marsh Toad", "Dara"}));
    QQuickItem* pToadBar = findItem(rowOf(list, QStringLiteral("Marsh Toad")), QStringLiteral("battleListHealthBar"));
    QQuickItem* pToadFill = findItem(rowOf(list, QStringLiteral("Marsh Toad")), QStringLiteral("battleListHealthFill"));
    ASSERT_NE(pToadFill, nullptr);
    // The toad has 50 % health, so the fill takes half of the bar; one pixel is allowed for
    // rounding.
    EXPECT_NEAR(pToadFill->width(), pToadBar->width() / 2, 1.0);
    EXPECT_EQ(captionOf(list), englishText("battlelist_caption"));
    saveScreenshot(QStringLiteral("battlelist"), QStringLiteral("primary_list"));

    // The rat at 40 %: its row alone changes, with its health roles.
    QSignalSpy changed(&lists().dataModel(), &QAbstractItemModel::dataChanged);
    creatures()->getCreature(GREY_RAT)->setHealthPercent(40);
    m_pWidgets->updateWithTimestamp(0);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.first().at(2).value<QVector<int>>(), (QVector<int>{259, 260}));
    // A second snapshot with nothing changed must not signal again, which shows that the model
    // compares with its former rows instead of announcing them anew each frame.
    m_pWidgets->updateWithTimestamp(0);
    EXPECT_EQ(changed.count(), 1);
}

// With nobody in view the list says so, the party list in words of its own; the words go once a
// creature shows.
TEST_F(BattleListView, AnEmptyListSaysSoInWords)
{
    givePremium();
    toggle(WIDGET_PARTY_LIST);
    const TBattleListController* pParty = lists().partyBattleList();
    ASSERT_NE(pParty, nullptr);
    TBattleListController& list = openPrimary();
    m_pSession->onMessageAtEndOfLoginRampUpReceived();
    frame();
    // The name only labels the trace of a failing case.
    struct TCase
    {
        const char* name;
        const TBattleListController* pList;
        const char* textId;
    };
    for (const TCase& testCase : {TCase{"battle list", &list, "battlelist_empty_caption"},
                                  TCase{"party list", pParty, "battlelist_party_empty_caption"}}) {
        SCOPED_TRACE(testCase.name);
        QQuickItem* pWords = findItem(testCase.pList->getWidgetQuickItem(), QStringLiteral("emptyListText"));
        ASSERT_NE(pWords, nullptr);
        EXPECT_TRUE(pWords->isVisible());
        EXPECT_EQ(pWords->property("text").toString(), englishText(testCase.textId));
    }
    saveScreenshot(QStringLiteral("battlelist"), QStringLiteral("empty_list"));
    // Fetched while the list is empty and checked again later, so the last expectation is about
    // the same item having been hidden.
    QQuickItem* pEmpty = findItem(list.getWidgetQuickItem(), QStringLiteral("emptyListText"));

    addTheScenariosCreatures();
    m_pWidgets->updateWithTimestamp(0);
    frame();
    // Ensures that the rows really arrived; otherwise the check that the words are gone would say
    // little.
    ASSERT_FALSE(namesShown(list).isEmpty());
    EXPECT_FALSE(pEmpty->isVisible());
}

TEST_F(BattleListView, ALeftClickAttacksAndAgainStopsAttacking)
{
    addTheScenariosCreatures();
    TBattleListController& list = openPrimary();
    frame();

    click(rowOf(list, QStringLiteral("Grey Rat")));
    // A click only publishes the action and does not set the target itself. Setting it by hand
    // stands for the attack having begun, and the next click on the same row then resolves to
    // stopping.
    creatures()->setAttackTarget(GREY_RAT);
    click(rowOf(list, QStringLiteral("Grey Rat")));

    // The mouse over the row also publishes highlight actions, and how many is of no interest
    // here, so only the others are compared.
    std::vector<std::pair<int, quint32>> attacks;
    for (const auto& pair : creatureActions()) {
        if (pair.first != HIGHLIGHT)
            attacks.push_back(pair);
    }
    EXPECT_EQ(attacks, (std::vector<std::pair<int, quint32>>{{ATTACK, GREY_RAT}, {STOP_ATTACK, GREY_RAT}}));
}

TEST_F(BattleListView, ARightClickOpensTheCreatureMenuAndTheRowStaysHighlightedUntilItCloses)
{
    addTheScenariosCreatures();
    TBattleListController& list = openPrimary();
    frame();
    QQuickItem* pToad = rowOf(list, QStringLiteral("Marsh Toad"));
    ASSERT_NE(pToad, nullptr);
    QTest::mouseMove(&window(), centreOf(pToad));

    click(pToad, Qt::RightButton);
    // Takes the pointer off the row while the menu is open. A highlight that is still on the toad
    // afterwards is therefore held by the menu and not by hovering.
    QTest::mouseMove(&window(), QPoint(5, 5));

    const QStringList texts = menuTexts();
    ASSERT_GE(texts.size(), 3);
    EXPECT_EQ(texts.first(), englishText("context_attack"));
    EXPECT_EQ(texts.mid(1, 2), (QStringList{englishText("context_follow"), englishText("context_look")}));
    EXPECT_EQ(texts.last(), englishText("context_copy_name"));
    // Copying the name stands alone at the end, behind a separator. The entries between look and
    // that separator are left open by this test.
    EXPECT_EQ(texts.at(texts.size() - 2), QStringLiteral("-"));
    EXPECT_EQ(list.contextMenuCreatureId(), MARSH_TOAD);
    ASSERT_FALSE(creatureActions(HIGHLIGHT).empty());
    EXPECT_EQ(creatureActions(HIGHLIGHT).back().second, MARSH_TOAD);
    saveScreenshot(QStringLiteral("battlelist"), QStringLiteral("creature_menu"));

    // Stands for the user choosing the entry. It must do two things: publish the look action and
    // end the menu's hold on the row.
    Q_EMIT menuEntry("context_look")->triggered();
    const TActions chosen = published(*m_pMenuPublished);
    ASSERT_EQ(chosen.size(), 1u);
    // Look at a creature (10), which the session sends with the toad's id.
    const auto pLook = std::dynamic_pointer_cast<gameactions::TGameActionCreature>(chosen.front());
    ASSERT_NE(pLook, nullptr);
    EXPECT_EQ(pLook->getType(), 10);
    EXPECT_EQ(pLook->getCreatureId(), MARSH_TOAD);
    // With the menu done, the list remembers no creature, and the last highlight action carries id
    // 0 because the pointer is no longer over a row either.
    EXPECT_EQ(list.contextMenuCreatureId(), 0u);
    EXPECT_EQ(creatureActions(HIGHLIGHT).back().second, 0u);
}

// The cursor over a row is that of the game action a left click would start with the keys held:
// in the classic scheme attack alone, and with Ctrl the creature menu, which has the default one.
TEST_F(BattleListView, HoveringARowShowsTheCursorOfTheBindingForTheKeysHeld)
{
    // The cursor controller is reached through a global pointer, so this test installs one for
    // itself and resets it at the end, keeping it from the tests that follow.
    mouseCursorControllerInstance = std::make_shared<TMouseCursorController>(
        nullptr, std::make_shared<config::TClientOptions>());
    addTheScenariosCreatures();
    TBattleListController& list = openPrimary();
    frame();
    Qt::KeyboardModifiers held = Qt::NoModifier;
    // The lambda captures held by reference, so assigning to the variable later changes the keys
    // the list sees without a real key press.
    list.setKeyboardModifiersSource([&held] { return held; });
    const auto shownOver = [this, &list](const char* name) {
        QTest::mouseMove(&window(), centreOf(rowOf(list, QString::fromLatin1(name))));
        mouseCursorControllerInstance->updateCursor();
        return mouseCursorControllerInstance->currentShape();
    };

    EXPECT_EQ(shownOver("Grey Rat"), MOUSE_CURSOR_ATTACK);
    held = Qt::ControlModifier;
    // Read over another row, so the pointer enters a row afresh with Ctrl already held.
    EXPECT_EQ(shownOver("Marsh Toad"), MOUSE_CURSOR_DEFAULT);
    // Two rows were visited, yet the battle list's region is entered just once: going from row to
    // row must not pile up entries.
    EXPECT_EQ(mouseCursorControllerInstance->enteredRegions(), QVector<int>{MOUSE_CURSOR_REGION_BATTLE_LIST});
    mouseCursorControllerInstance.reset();
}

TEST_F(BattleListView, AnIdAboveTheSignedRangeComesBackWholeFromQml)
{
    addTheScenariosCreatures();
    TBattleListController& list = openPrimary();
    frame();

    // The row hands its creature id from QML back to the controller. A signed 32-bit number would
    // turn Dara's id into -2147483630.
    click(rowOf(list, QStringLiteral("Dara")), Qt::RightButton);

    EXPECT_EQ(list.contextMenuCreatureId(), DARA);
    EXPECT_EQ(menuTexts().first(), englishText("context_talk"));
}

TEST_F(BattleListView, TheFilterButtonsShowAndHideCreaturesAndUnknownKeysChangeNothing)
{
    addTheScenariosCreatures();
    TBattleListController& list = openPrimary();
    frame();

    click(findItem(list.getWidgetQuickItem(), QStringLiteral("battleListShowFiltersButton")));
    QTest::qWait(30);
    ASSERT_TRUE(list.filterButtonsVisible());
    // The visibility of the buttons is written to the stored options under the list's id, not just
    // kept in the widget.
    EXPECT_TRUE(sidebarOptions()->getBattleListsOptions().at(list.battleListId()).showFilters);
    click(findItem(list.getWidgetQuickItem(), QStringLiteral("battleListFilterButton5")));
    frame();

    // The stored filters name what is hidden, so pressing a button adds its key and an empty
    // vector shows everyone. Button 5 belongs to HIDE_NPCS, which takes Dara out.
    EXPECT_EQ(list.options().filters, (std::vector<qint32>{TBattleListController::HIDE_NPCS}));
    EXPECT_EQ(namesShown(list), (QStringList{"Grey Rat", "Marsh Toad"}));
    EXPECT_TRUE(
        findItem(list.getWidgetQuickItem(), QStringLiteral("battleListFilterButton5"))->property("checked").toBool());
    saveScreenshot(QStringLiteral("battlelist"), QStringLiteral("filters"));

    // Evaluated in the widget's own QML context, so the call takes the path a button's handler
    // would. The key 99 belongs to no filter: the call must run without a script error and leave
    // the filters as they were.
    QQmlExpression toggleUnknown(qmlContext(list.getWidgetQuickItem()), list.getWidgetQuickItem(),
                                 QStringLiteral("widgetController.toggleFilter(99)"));
    toggleUnknown.evaluate();
    EXPECT_FALSE(toggleUnknown.hasError());
    EXPECT_EQ(list.options().filters, (std::vector<qint32>{TBattleListController::HIDE_NPCS}));

    // The first call adds the key and the second removes it, with the other filter left in place.
    list.toggleFilter(TBattleListController::HIDE_MONSTERS);
    list.toggleFilter(TBattleListController::HIDE_MONSTERS);
    EXPECT_EQ(list.options().filters, (std::vector<qint32>{TBattleListController::HIDE_NPCS}));
}

TEST_F(BattleListView, SortingByDistanceDescendingStoresTheKeyThenAgeAndChecksItsEntry)
{
    addTheScenariosCreatures();
    TBattleListController& list = openPrimary();
    frame();

    list.onShowConfigurationMenu();
    EXPECT_EQ(
        menuTexts().mid(0, 3),
        (QStringList{englishText("battlelist_rename"), englishText("battlelist_open_secondary"), QStringLiteral("-")}));
    // Without premium the entry is still offered, with the premium hint in the place of a
    // shortcut.
    EXPECT_EQ(menuEntry("battlelist_open_secondary")->property("shortcutString").toString(),
              englishText("context_premium_feature"));
    // The list opened here is already the primary one, so there is nothing to promote.
    EXPECT_EQ(menuEntry("battlelist_make_primary"), nullptr);
    EXPECT_TRUE(menuEntry("battlelist_configure_menuentry_sortby_age_ascending")->property("checked").toBool());
    Q_EMIT menuEntry("battlelist_configure_menuentry_sortby_distance_descending")->triggered();
    frame();

    // Key 3 is distance descending and key 0, age ascending, follows it to settle ties.
    EXPECT_EQ(sidebarOptions()->getBattleListsOptions().at(list.battleListId()).sortOrder, (std::vector<qint32>{3, 0}));
    // Dara is three squares away and comes first. Counted by the larger axis, the rat at (1, 1)
    // and the toad at (-1, 0) are both one square away, and the older rat wins the tie; by
    // straight-line distance the rat is farther anyway.
    EXPECT_EQ(namesShown(list), (QStringList{"Dara", "Grey Rat", "Marsh Toad"}));
    list.onShowConfigurationMenu();
    EXPECT_TRUE(menuEntry("battlelist_configure_menuentry_sortby_distance_descending")->property("checked").toBool());
    EXPECT_FALSE(menuEntry("battlelist_configure_menuentry_sortby_age_ascending")->property("checked").toBool());
}

TEST_F(BattleListView, ThePartyListsMenuNeitherOpensAListNorMakesItPrimaryAndASecondaryOneCan)
{
    givePremium();
    toggle(WIDGET_PARTY_LIST);
    TBattleListController* pParty = lists().partyBattleList();
    ASSERT_NE(pParty, nullptr);
    openSecondary(255);
    // The party list was opened first and holds id 0, as both kinds of list draw on the same ids,
    // so the next free one is 1.
    TBattleListController* pSecondary = lists().battleList(1);
    ASSERT_NE(pSecondary, nullptr);
    // The party list has a caption of its own.
    EXPECT_EQ(captionOf(*pParty), QStringLiteral("Party List"));
    EXPECT_EQ(captionOf(*pSecondary), QStringLiteral("Battle List"));
    saveScreenshot(QStringLiteral("battlelist"), QStringLiteral("party_list_and_battle_list"));

    pParty->onShowConfigurationMenu();
    EXPECT_EQ(menuEntry("battlelist_open_secondary"), nullptr);
    EXPECT_EQ(menuEntry("battlelist_make_primary"), nullptr);
    EXPECT_NE(menuEntry("battlelist_rename"), nullptr);
    pSecondary->onShowConfigurationMenu();
    ASSERT_NE(menuEntry("battlelist_make_primary"), nullptr);
    // The premium hint seen without premium time is gone here.
    EXPECT_TRUE(menuEntry("battlelist_open_secondary")->property("shortcutString").toString().isEmpty());
}

TEST_F(BattleListView, TheRenameDialogStartsWithTheNameAndItsTextBecomesTheCaptionAsTyped)
{
    TBattleListController& list = openPrimary();
    // Gives the list a name of its own, so the dialog has something to start with.
    list.onNewNameEntered(QStringLiteral("Hunt"));

    list.requestEditName();

    TGenericEnterTextDialogController* pDialog = list.renameDialog();
    ASSERT_NE(pDialog->dialogItem(), nullptr);
    EXPECT_TRUE(pDialog->dialogItem()->isVisible());
    EXPECT_EQ(pDialog->dialogItem()->property("caption").toString(), englishText("battlelist_rename"));
    EXPECT_EQ(pDialog->dialogItem()->property("maxInputLength").toInt(), TBattleListController::RENAME_MAX_LENGTH);
    EXPECT_EQ(pDialog->dialogItem()->property("enteredText").toString(), QStringLiteral("Hunt"));
    // Goes straight to the controller, past the input field and its maxInputLength, so the cut has
    // to come from the controller itself.
    pDialog->onOkClicked(QStringLiteral("<b>Camp</b> & more, much more than thirty characters"));

    // Exactly the first 30 characters: the tags count like other text and are kept as typed, and
    // the trailing space at position 30 is not trimmed.
    EXPECT_EQ(list.name(), QStringLiteral("<b>Camp</b> & more, much more "));
    EXPECT_EQ(sidebarOptions()->getBattleListsOptions().at(list.battleListId()).name, list.name());
    EXPECT_EQ(captionOf(list), list.name());
}

// ---- The storage.

using BattleListStorage = BattleListTest;

TEST_F(BattleListStorage, TheToggleClosesThePrimaryListAndBringsItBackWithItsOptions)
{
    QSignalSpy visible(&lists(), &TBattleListControllerStorage::widgetVisible);
    QSignalSpy hidden(&lists(), &TBattleListControllerStorage::widgetHidden);
    TBattleListController& list = openPrimary();
    list.onNewNameEntered(QStringLiteral("Hunt <b>"));
    // Key 6 alone is given; the age key 0 is appended as the tie-breaker, which gives {6, 0} after
    // reopening.
    list.sortBy(6);

    toggle(WIDGET_BATTLE_LIST);
    // The spy can be created after the toggle because the instance is removed only once the event
    // loop runs, which happens inside wait().
    QSignalSpy removed(&lists(), &TBattleListControllerStorage::instanceRemoved);
    ASSERT_TRUE(removed.wait());
    ASSERT_EQ(lists().primaryBattleList(), nullptr);
    const config::TBattleListsOptions& stored = sidebarOptions()->getBattleListsOptions();
    // On closing, the options move from the list's id 0 to key 254. If they also stayed under 0,
    // that id would look like a further stored list.
    ASSERT_EQ(stored.count(254), 1u);
    EXPECT_EQ(stored.at(254).name, QStringLiteral("Hunt <b>"));
    EXPECT_EQ(stored.count(0), 0u);

    // The former reference is dead by now, so the test works with the new controller from here on.
    TBattleListController& again = openPrimary();
    EXPECT_EQ(again.name(), QStringLiteral("Hunt <b>"));
    EXPECT_EQ(again.options().sortOrder, (std::vector<qint32>{6, 0}));
    EXPECT_EQ(captionOf(again), QStringLiteral("Hunt <b>"));
    EXPECT_EQ(visible.count(), 2);
    EXPECT_EQ(hidden.count(), 1);
    EXPECT_EQ(hidden.first().first().value<EWidgetType>(), WIDGET_BATTLE_LIST);
}

// One request made while ids 0, 1 and 3 are taken, with the id the new list must receive. The name
// becomes part of the test's name.
struct TIdCase
{
    std::string name;
    quint8 requested;
    quint8 expected;
};

class BattleListIds
    : public BattleListTest
    , public ::testing::WithParamInterface<TIdCase>
{
};

TEST_P(BattleListIds, AFreeIdBelowTwentyIsKeptElseTheSmallestFreeOne)
{
    givePremium();
    // Leaves a gap at 2, so the smallest free id differs from the next one after the highest,
    // which would be 4.
    openSecondary(0);
    openSecondary(1);
    openSecondary(3);
    ASSERT_EQ(openIds(), (std::vector<quint8>{0, 1, 3}));

    openSecondary(GetParam().requested);

    // Both ids used as expected values, 2 and 5, are free before the request, so finding a list
    // there proves that it is the new one.
    EXPECT_NE(lists().battleList(GetParam().expected), nullptr);
    EXPECT_EQ(openIds().size(), 4u);
}

// Requests 1 and 3 are in use and fall back to 2, 5 is free and kept, 255 asks for any and gets 2,
// and 20 is the first value out of range, so it gets 2 as well.
INSTANTIATE_TEST_SUITE_P(Requests, BattleListIds,
                         ::testing::Values(TIdCase{"OneInUse", 1, 2}, TIdCase{"ThreeInUse", 3, 2},
                                           TIdCase{"FreeFive", 5, 5}, TIdCase{"AnyFree", 255, 2},
                                           TIdCase{"TwentyIsOutOfRange", 20, 2}),
                         marok::test::TCaseNameMember());

// Premium is not given here: opening the primary list through this request does not need it.
TEST_F(BattleListStorage, TwoHundredFiftyFourOpensThePrimaryListAtAFreeId)
{
    openSecondary(254);

    ASSERT_NE(lists().primaryBattleList(), nullptr);
    EXPECT_EQ(lists().primaryBattleList()->battleListId(), 0);
    EXPECT_TRUE(sidebarOptions()->getBattleListsOptions().at(0).isPrimary);
    // Key 254 only holds options while the primary list is closed, so it must be gone once the
    // list has an id of its own.
    EXPECT_EQ(sidebarOptions()->getBattleListsOptions().count(254), 0u);
}

TEST_F(BattleListStorage, TheTwentyFirstListIsRefused)
{
    givePremium();
    // Fills ids 0 to 19, the whole range.
    for (int i = 0; i < 20; ++i)
        openSecondary(255);
    ASSERT_EQ(openIds().size(), 20u);

    openSecondary(255);
    // The party list counts towards the same limit but is refused with a text of its own.
    toggle(WIDGET_PARTY_LIST);

    EXPECT_EQ(openIds().size(), 20u);
    EXPECT_EQ(
        statusLines(),
        (QStringList{englishText("battlelist_can_not_open_more"), englishText("battlelist_party_can_not_open_more")}));
}

TEST_F(BattleListStorage, WithoutPremiumASecondaryListIsRefusedAndItsButtonLeadsToTheStore)
{
    TBattleListController& primary = openPrimary();

    // The two refusals differ: the routed request ends in a status line, while the list's own
    // request opens the store and adds no line.
    openSecondary(5);
    primary.requestOpenSecondaryBattleList();

    EXPECT_EQ(openIds(), (std::vector<quint8>{0}));
    // A refused request must not leave options behind under the id it asked for.
    EXPECT_EQ(sidebarOptions()->getBattleListsOptions().count(5), 0u);
    EXPECT_EQ(statusLines(), QStringList{englishText("battlelist_need_premium")});
    const TActions actions = published(*m_pPublished);
    const auto pStore = std::dynamic_pointer_cast<gameactions::TGameActionOpenStore>(actions.back());
    ASSERT_NE(pStore, nullptr);
    EXPECT_EQ(pStore->getParameters().openType, 1);
    EXPECT_EQ(pStore->getParameters().categoryDeeplink, 0);

    // The same call on the same open list now succeeds, so premium is looked up at each request
    // and not once when the list opens.
    givePremium();
    primary.requestOpenSecondaryBattleList();
    ASSERT_EQ(openIds(), (std::vector<quint8>{0, 1}));
}

TEST_F(BattleListStorage, MakingASecondaryListPrimaryMovesTheFlagInTheOptionsAndTheWidgets)
{
    givePremium();
    TBattleListController& first = openPrimary();
    openSecondary(3);
    TBattleListController* pThird = lists().battleList(3);
    ASSERT_NE(pThird, nullptr);
    // Created after both lists are open, so the count covers only what the change of rank causes.
    QSignalSpy firstChanged(&first, &TBattleListController::optionsChanged);

    pThird->requestMakePrimary();

    EXPECT_EQ(lists().primaryBattleList(), pThird);
    EXPECT_TRUE(pThird->isPrimary());
    EXPECT_FALSE(first.isPrimary());
    // The list that loses its rank has to announce it too, or its view would go on showing the
    // former state. How often it does so is left open.
    EXPECT_GE(firstChanged.count(), 1);
    EXPECT_TRUE(sidebarOptions()->getBattleListsOptions().at(3).isPrimary);
    EXPECT_FALSE(sidebarOptions()->getBattleListsOptions().at(0).isPrimary);

    // A list that is not open changes nothing.
    m_pRouter->handleGameAction(std::make_shared<gameactions::TGameActionMakeBattleListPrimary>(7));
    EXPECT_EQ(lists().primaryBattleList(), pThird);
    EXPECT_TRUE(sidebarOptions()->getBattleListsOptions().at(3).isPrimary);
}

TEST_F(BattleListStorage, TheEndOfTheLoginForgetsTheOptionsOfListsThatDidNotComeBack)
{
    openPrimary();
    config::TBattleListWidgetOptions secondary;
    secondary.name = QStringLiteral("old");
    // Stores options for id 5 without opening a list, the state left when a saved list is not
    // opened again during the login.
    sidebarOptions()->setBattleListWidgetOptions(5, secondary);
    ASSERT_EQ(sidebarOptions()->getBattleListsOptions().count(5), 1u);

    m_pSession->onMessageAtEndOfLoginRampUpReceived();

    const config::TBattleListsOptions& stored = sidebarOptions()->getBattleListsOptions();
    // Only the stale entry goes. Id 0 belongs to the open list, and key 253 stays although no open
    // list here uses it, so the clean-up must spare it.
    EXPECT_EQ(stored.count(5), 0u);
    EXPECT_EQ(stored.count(0), 1u);
    EXPECT_EQ(stored.count(253), 1u);
}

TEST_F(BattleListStorage, ANewSessionClosesEveryListAndWithoutOneTheRowsAreEmpty)
{
    addTheScenariosCreatures();
    openPrimary();
    frame();
    // Makes sure there are rows to lose before the session is taken away.
    ASSERT_EQ(lists().dataModel().rowCount(), 3);

    // Passing null leaves the manager without a session. The frame after it must cope with that
    // and take an empty snapshot.
    m_pWidgets->connectToGameSession(nullptr);
    frame();

    EXPECT_TRUE(openIds().empty());
    EXPECT_EQ(lists().dataModel().rowCount(), 0);
}

}  // namespace marok::gamewindow::test
