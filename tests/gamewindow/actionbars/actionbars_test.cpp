// The action bars of the three places with their real containers and bar views over a session
// with the kit's appearances: which bars exist for the options, how editing writes the mappings
// and hotkeys back, and the buttons' enabled state and scroll position.
#include "dialogviewfixture.h"
#include "kitsessionservices.h"

#include "chat/chatmodemanager.h"
#include "config/actionbaroptions.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "config/hotkeyoptions.h"
#include "container/objectappearanceinstanceinfostorage.h"
#include "game/characterconfigurationmanager.h"
#include "game/cooldownstorage.h"
#include "game/gamesessionmetainfo.h"
#include "game/passiveabilityinfostorage.h"
#include "game/playerdata.h"
#include "gameactions/gameactioncontext.h"
#include "gameactions/interfaceactions.h"
#include "gameactions/objectactions.h"
#include "gamewindow/actionbars/actionbarcontroller.h"
#include "gamewindow/actionbars/actionbarmanager.h"
#include "gamewindow/draganddrop/draganddropcontroller.h"
#include "input/hotkeyactiontable.h"
#include "main/checkoutpaths.h"
#include "main/messagecapture.h"

#include <QCoreApplication>
#include <QCursor>
#include <QQmlContext>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace actionbars_test {

using marok::config::EClientOption;
using marok::config::TActionBarMappings;
using marok::config::TMarokHotkeyActionSetting;
using marok::gamewindow::TActionBarController;
using marok::gamewindow::TActionBarManager;
using marok::gamewindow::TActionButtonController;

// Object type ids of the kit's appearances. The tests count this one in the inventory; its button
// can be used only while the player carries some.
constexpr quint16 KIT_PELT = 140;
// Assigned straight from an object context, this type gets Equip as its default use type, which
// the object cases below rely on.
constexpr quint16 KIT_HELM = 130;

// Builds a mapping entry that holds nothing but a text. The button's kind is worked out later from
// both values: "exura" with `send` true comes back as SPELL, the same word with false stays TEXT.
TMarokHotkeyActionSetting chatText(const QString& text, bool send)
{
    TMarokHotkeyActionSetting setting;
    setting.chatText = text;
    setting.sendAutomatically = send;
    return setting;
}

// Builds a mapping entry for an object. The type id is not checked here, so a test can also store
// one the appearances lack, such as 60000.
TMarokHotkeyActionSetting objectSetting(quint16 typeId, marok::config::EHotkeyUseObjectType useType)
{
    TMarokHotkeyActionSetting setting;
    setting.objectTypeId = typeId;
    setting.useType = useType;
    return setting;
}

// Fixture with one manager per place over a real QML window. Its helpers and members are public
// because the table cases are lambdas that reach them through a fixture reference.
class ActionBarsTest : public marok::gamewindow::test::DialogViewTest
{
public:
    // Builds the parts in the order they depend on each other: services and session, the QML
    // containers, one manager per container, and the visible window last.
    void SetUp() override
    {
        DialogViewTest::SetUp();
        provideDialogImages(marok::test::graphicsResourcesFile());
        marok::test::useKitAppearances(m_services);
        m_pOptions = m_services.pClientOptions;
        m_pSession = std::make_shared<marok::test::TGameSessionDouble>(m_services);
        m_pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
        // The object names are the contract with the tests, which look up containers and drag
        // sources by them. The layout leaves the middle free: the left bars start at x 0, the
        // right ones at 860 and the bottom ones at y 460, so a point like (300, 300) lies on no
        // bar and on neither drag source.
        m_pRoot = createItemInWindow(
            "import QtQuick 2.15\n"
            "import \"qrc:/qml\"\n"
            "Rectangle {\n"
            "    width: 900; height: 600; color: \"#101010\"\n"
            "    VerticalActionBarContainer { objectName: \"leftActionBars\"; x: 0; height: 450 }\n"
            "    VerticalActionBarContainer { objectName: \"rightActionBars\"; x: 860; height: 450 }\n"
            "    HorizontalActionBarContainer { objectName: \"bottomActionBars\"; x: 50; y: 460; width: 800 }\n"
            // A spell icon as a spell list drags it.
            "    Rectangle {\n"
            "        id: spellIcon; objectName: \"spellIconSource\"\n"
            "        property int spellEnumId: 268\n"
            "        x: 400; y: 200; width: 32; height: 32; color: \"#4060a0\"\n"
            "        Drag.active: spellIconMouse.drag.active\n"
            "        Drag.source: spellIcon\n"
            "        Drag.keys: [\"application/x-marok-spell-icon\"]\n"
            "        Drag.hotSpot.x: 16; Drag.hotSpot.y: 16\n"
            "        MouseArea { id: spellIconMouse; anchors.fill: parent; drag.target: spellIcon;\n"
            "                    onReleased: spellIcon.Drag.drop() }\n"
            "    }\n"
            // Where a container's object is dragged from.
            "    MouseArea { objectName: \"objectSource\"; x: 500; y: 200; width: 32; height: 32 }\n"
            "}\n");
        // Stops before the containers are searched in a missing root. The managers then stay null,
        // which TearDown copes with.
        ASSERT_NE(m_pRoot, nullptr);
        // Nothing but what a test puts there.
        setMappings({});
        // The order gives each place its position number: 0 bottom, 1 left, 2 right. The same
        // number indexes m_managers and is passed to the manager's constructor.
        const char* const places[] = {"bottomActionBars", "leftActionBars", "rightActionBars"};
        for (int position = 0; position < 3; ++position) {
            m_managers[size_t(position)] = std::make_unique<TActionBarManager>(
                findItem(m_pRoot, QString::fromLatin1(places[position])), &engine(), m_pDialogPlaceholder, m_pOptions,
                m_pChatModes, m_pEventFilterManager, m_services.pSpellInfoStorage.get(),
                m_services.pPassiveAbilityInfoStorage.get(), position);
            // Each manager gets its session before any of them restores its bars in the loop that
            // follows.
            m_managers[size_t(position)]->connectToGameSession(m_pSession);
        }
        // As the client does after making them.
        for (const auto& pManager : m_managers)
            pManager->restoreLastAktionBarConfiguration();
        showWindow(QSize(900, 600));
    }
    // The managers go first, since they were handed raw pointers to the root's items, the engine
    // and the event filter manager, which belong to the base fixture.
    void TearDown() override
    {
        for (auto& pManager : m_managers)
            pManager.reset();
        DialogViewTest::TearDown();
    }

    // Replaces the mappings of every bar, not just those named, so an empty map clears all
    // buttons.
    void setMappings(const TActionBarMappings& mappings) { m_pOptions->setActionBarMappings(mappings); }
    // Sets the options and lets their deferred change signal run.
    void setOptions(std::initializer_list<std::pair<EClientOption, bool>> values)
    {
        for (const auto& [option, value] : values)
            m_pOptions->setBoolOption(option, value);
        // The first pass runs the queued change signal, after which the managers have made or
        // dropped their bars. The second handles what the first may have posted. Without this a
        // test would still see the old bars.
        QTest::qWait(0);
        QCoreApplication::processEvents();
    }
    // Gives the ids in the manager's own order, unsorted, because the order is part of what the
    // tests check: a bar shown again stands last.
    std::vector<int> barIds(int position) const
    {
        std::vector<int> ids;
        for (const auto& pBar : m_managers[size_t(position)]->actionBars())
            ids.push_back(pBar->getActionBarId());
        return ids;
    }
    // Dereferences the lookup, so bar 1 has to be shown. The bar is looked up again on every call,
    // so no test holds on to a reference while options add and remove bars.
    TActionBarController& bar1() const { return *m_managers[0]->actionBar(1); }
    // Button numbers start at 1; 0 and 51 are numbers of no button. The result is dereferenced
    // unchecked, so pass only numbers that exist.
    TActionButtonController& button(int number) const { return *bar1().button(number); }
    // Returns a copy of what the options store for bar 1. A bar without entries has no map at all,
    // which is given back as an empty one, so count() works in both cases while at() throws for an
    // absent button.
    std::map<uint8_t, TMarokHotkeyActionSetting> bar1Mapping() const
    {
        // The local copy has to outlive the iterator found in it.
        const TActionBarMappings mappings = m_pOptions->getActionBarMappings();
        const auto bar = mappings.find(1);
        return bar == mappings.end() ? std::map<uint8_t, TMarokHotkeyActionSetting>() : bar->second;
    }

    // Declared first and so destroyed last, after the session and the managers that were built
    // from it.
    marok::test::TGameSessionServices m_services;
    std::shared_ptr<marok::config::TClientOptions> m_pOptions;
    // One chat mode manager shared by the three places, so they all act in the same mode.
    std::shared_ptr<marok::chat::TChatModeManager> m_pChatModes = std::make_shared<marok::chat::TChatModeManager>();
    std::shared_ptr<marok::test::TGameSessionDouble> m_pSession;
    // Indexed by position: 0 bottom, 1 left, 2 right.
    std::array<std::unique_ptr<TActionBarManager>, 3> m_managers;
    QQuickItem* m_pRoot = nullptr;
};

// One long sequence in which the options set by a step stay in force for the next, so the order of
// the blocks matters.
TEST_F(ActionBarsTest, ManagerTable)
{
    // Show-all off: no bar, whatever the bars' own options say.
    setOptions({{EClientOption::ActionBarsShowBottom, false},
                {EClientOption::ActionBarShowBottom1, true},
                {EClientOption::ActionBarShowBottom2, true},
                {EClientOption::ActionBarShowBottom3, true}});
    EXPECT_TRUE(barIds(0).empty());
    // Only the place's own option changes here. The three bar options set above were kept while
    // the place was off, so all three bars appear at once.
    setOptions({{EClientOption::ActionBarsShowBottom, true}});
    EXPECT_EQ(barIds(0), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(m_managers[0]->getActionBarCount(), 3U);

    // Hiding bar 2 keeps 1 and 3; showing it again appends it.
    setOptions({{EClientOption::ActionBarShowBottom2, false}});
    EXPECT_EQ(barIds(0), (std::vector<int>{1, 3}));
    setOptions({{EClientOption::ActionBarShowBottom2, true}});
    EXPECT_EQ(barIds(0), (std::vector<int>{1, 3, 2}));

    // 232 for bar 5 flips option 8 through the left manager only; every manager still hands the
    // action to its bars' object dialogs.
    bar1().assignObjectDialog().openForButton(4);
    // Makes sure the dialog really waits for a target; otherwise the check after action 79 would
    // pass without proving anything.
    ASSERT_TRUE(bar1().assignObjectDialog().isWaitingForTarget());
    // The old value is remembered and compared instead of expecting true or false, so the test
    // does not depend on the option's default.
    const bool option8 = m_pOptions->getBoolOption(EClientOption::ActionBarShowLeft2);
    const auto toggleBar5 = std::make_shared<marok::gameactions::TGameActionToggleActionBar>(5);
    // Every manager gets the action, as bar 5 belongs to one of them only. Were a second one to
    // flip the option too, it would be back at its old value and the check below would fail.
    for (const auto& pManager : m_managers)
        pManager->handleGameAction(toggleBar5);
    EXPECT_NE(m_pOptions->getBoolOption(EClientOption::ActionBarShowLeft2), option8);
    // Action 79 ends the object selection. It carries no bar number, so it has to pass through the
    // manager to the dialogs of its bars.
    for (const auto& pManager : m_managers)
        pManager->handleGameAction(std::make_shared<marok::gameactions::TGameActionSimple>(79));
    EXPECT_FALSE(bar1().assignObjectDialog().isWaitingForTarget()) << "the end of the selection reached the bar";

    // 233 for place 2 flips 14.
    const bool option14 = m_pOptions->getBoolOption(EClientOption::ActionBarsShowRight);
    // As with the single bar, two managers reacting would cancel each other out and leave the
    // option unchanged.
    for (const auto& pManager : m_managers)
        pManager->handleGameAction(std::make_shared<marok::gameactions::TGameActionToggleActionBars>(2));
    EXPECT_NE(m_pOptions->getBoolOption(EClientOption::ActionBarsShowRight), option14);

    // The left lock button flips option 1; the manager and every left bar report it.
    setOptions({{EClientOption::ActionBarsShowLeft, true},
                {EClientOption::ActionBarShowLeft1, true},
                {EClientOption::ActionBarShowLeft2, true},
                {EClientOption::ActionBarLeftLocked, false}});
    // Needed for the loop over the left bars further down, which would check nothing if there were
    // none.
    ASSERT_EQ(barIds(1), (std::vector<int>{4, 5}));
    // The button is searched inside the left container, so a lock button of another place cannot
    // be hit instead.
    clickItem(findItem(findItem(m_pRoot, QStringLiteral("leftActionBars")), QStringLiteral("lockButtonMouseArea")));
    // Lets the deferred change signal run, through which the manager and its bars learn of the
    // lock.
    QTest::qWait(0);
    EXPECT_TRUE(m_pOptions->getBoolOption(EClientOption::ActionBarLeftLocked));
    EXPECT_TRUE(m_managers[1]->isLocked());
    for (const auto& pBar : m_managers[1]->actionBars())
        EXPECT_TRUE(pBar->isLocked());
    // The lock belongs to one place: locking the left bars leaves the bottom ones free.
    EXPECT_FALSE(m_managers[0]->isLocked());

    // Places and options of no bar.
    EXPECT_THROW(TActionBarManager(m_pRoot, &engine(), m_pDialogPlaceholder, m_pOptions, m_pChatModes,
                                   m_pEventFilterManager, nullptr, nullptr, 3),
                 std::invalid_argument);
    // Written as try and catch because the message is checked as well as the type. The added
    // failure reports the case where nothing is thrown.
    try {
        TActionBarManager::actionBarIdForClientOption(6);
        ADD_FAILURE() << "option 6 shows a place, not a bar";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "ClientOption is not manged by any TActionBarManager");
    }
    // Counterpart of the toggle above: option 8 stands for bar 5, option 9 for bar 6.
    EXPECT_EQ(TActionBarManager::actionBarIdForClientOption(9), 6U);
    // A bar number of no place is logged, not thrown out of the slot.
    marok::test::TMessageCapture capture;
    // No manager owns a bar 12. The capture has to exist before this call to see the warning.
    m_managers[0]->handleGameAction(std::make_shared<marok::gameactions::TGameActionToggleActionBar>(12));
    // The filter keeps the messages that contain the text, so the size is the number of matching
    // warnings: exactly one.
    EXPECT_EQ(capture.warnings().filter(QStringLiteral("ActionbarID is not manged")).size(), 1);
}

// Adds a bottom bar 1 that is sure to be shown, which bar1() and button() need in every test built
// on this fixture.
class ActionBarEditingTest : public ActionBarsTest
{
public:
    void SetUp() override
    {
        ActionBarsTest::SetUp();
        setOptions({{EClientOption::ActionBarsShowBottom, true}, {EClientOption::ActionBarShowBottom1, true}});
        // bar1() dereferences its lookup, so a missing bar is reported here and the test body is
        // not run.
        ASSERT_NE(m_managers[0]->actionBar(1), nullptr);
    }
};

// Each case edits through the bar's slots and then looks at both ends: the mapping stored in the
// options and the button rebuilt from it.
TEST_F(ActionBarEditingTest, EditingTable)
{
    struct TCase
    {
        // Shown with each failure through the scoped trace, since all the cases share one test.
        const char* name;
        // The case gets the fixture as an argument and captures nothing. A failed ASSERT inside
        // leaves only this function, so the loop goes on to the next case.
        std::function<void(ActionBarEditingTest&)> run;
    };
    const TCase cases[] = {
        {"a spell is stored as its chat text sent automatically and is a spell after the reload",
         [](ActionBarEditingTest& test) {
             // Spell 9 takes a parameter. The blanks around it are trimmed and it is appended to
             // the spell's words: "  Rat " becomes "utevo res Rat".
             test.bar1().onRequestAssignSpell(6, 9, QStringLiteral("  Rat "));
             const auto mapping = test.bar1Mapping();
             ASSERT_EQ(mapping.count(6), 1U);
             EXPECT_EQ(mapping.at(6).chatText, QStringLiteral("utevo res Rat"));
             EXPECT_TRUE(mapping.at(6).sendAutomatically);
             // The mapping holds the spell as a text, so the type and the id 9 show that the words
             // were recognised again, parameter included.
             EXPECT_EQ(test.button(6).getType(), TActionButtonController::SPELL);
             EXPECT_EQ(test.button(6).getSpell(), 9);
         }},
        {"a spell's words not sent automatically stay a text",
         [](ActionBarEditingTest& test) {
             // The same word sent automatically would be a spell; the false alone makes it a text.
             test.bar1().onRequestAssignText(7, QStringLiteral("exura"), false);
             EXPECT_EQ(test.button(7).getType(), TActionButtonController::TEXT);
             EXPECT_EQ(test.button(7).getRawText(), QStringLiteral("exura"));
         }},
        {"clearing a bar's only entry removes the bar's map",
         [](ActionBarEditingTest& test) {
             test.bar1().onRequestAssignText(2, QStringLiteral("hi"), true);
             ASSERT_EQ(test.m_pOptions->getActionBarMappings().count(1), 1U);
             test.bar1().onClearAction(2);
             // Looks at the outer map, not through bar1Mapping(), which gives an empty map both
             // for an absent bar and for one without entries.
             EXPECT_EQ(test.m_pOptions->getActionBarMappings().count(1), 0U);
             EXPECT_EQ(test.button(2).getType(), TActionButtonController::EMPTY);
         }},
        {"a swap with an empty button moves the action; with itself nothing changes",
         [](ActionBarEditingTest& test) {
             test.bar1().onRequestAssignText(2, QStringLiteral("hi"), true);
             // Created after the text was assigned, so it counts only what the swaps cause.
             QSignalSpy reloads(test.m_pOptions.get(), &marok::config::TClientOptions::hotkeyOptionsChanged);
             // The arguments are two pairs of bar and button, here twice button 2 of bar 1. No
             // change signal means that the options were not written at all.
             test.bar1().onSwapActions(1, 2, 1, 2);
             EXPECT_EQ(reloads.count(), 0);
             // Button 9 is empty, so button 2 receives nothing in return and its entry disappears
             // from the mapping instead of staying as an empty one.
             test.bar1().onSwapActions(1, 2, 1, 9);
             const auto mapping = test.bar1Mapping();
             EXPECT_EQ(mapping.count(2), 0U);
             ASSERT_EQ(mapping.count(9), 1U);
             EXPECT_EQ(test.button(9).getRawText(), QStringLiteral("hi"));
             EXPECT_EQ(test.button(2).getType(), TActionButtonController::EMPTY);
         }},
        {"spell drops: 269 and ids of no spell are ignored, 268 is stored, one with parameters opens the dialog",
         [](ActionBarEditingTest& test) {
             // The ids cover an excluded spell, zero, a negative number and one beyond 16 bits:
             // 70000 cut to 16 bits would be 4464, a different id.
             for (const int spell : {269, 0, -3, 70000})
                 test.bar1().onSpellIconDropped(3, spell);
             EXPECT_TRUE(test.bar1Mapping().empty());
             test.bar1().onSpellIconDropped(3, 268);
             EXPECT_EQ(test.button(3).getType(), TActionButtonController::SPELL);
             EXPECT_EQ(test.button(3).getSpell(), 268);
             // Spell 9 still needs its parameter, so the drop only opens the dialog with the spell
             // selected. Nothing is stored for button 4 until it is confirmed.
             test.bar1().onSpellIconDropped(4, 9);
             EXPECT_TRUE(test.bar1().assignSpellDialog().isDialogOpen());
             EXPECT_EQ(test.bar1().assignSpellDialog().getSelectedSpell(), 9);
             EXPECT_EQ(test.bar1Mapping().count(4), 0U);
         }},
        {"an object applied at once stores its default use type without the dialog",
         [](ActionBarEditingTest& test) {
             // The final true applies the object at once. With no dialog to ask, the use type has
             // to come from the object itself: Equip for the helm.
             test.bar1().assignObjectDialog().assignFromObjectContext(
                 5, std::make_shared<marok::gameactions::TObjectApperanceTypeGameActionContext>(KIT_HELM), true);
             EXPECT_FALSE(test.bar1().assignObjectDialog().isDialogOpen());
             ASSERT_EQ(test.bar1Mapping().count(5), 1U);
             EXPECT_EQ(test.bar1Mapping().at(5).useType, marok::config::EHotkeyUseObjectType::Equip);
             EXPECT_EQ(test.button(5).getType(), TActionButtonController::OBJECT);
             EXPECT_TRUE(test.button(5).isEquipeAction());
         }},
        {"a passive ability replaces a text",
         [](ActionBarEditingTest& test) {
             test.bar1().onRequestAssignText(8, QStringLiteral("hi"), true);
             test.bar1().onRequestAssignPassiveAbility(8, marok::game::PassiveAbilityGiftOfLife);
             EXPECT_EQ(test.button(8).getType(), TActionButtonController::PASSIVEABILITY);
             // The whole entry is replaced, not added to. A text left behind would give the button
             // two meanings.
             EXPECT_TRUE(test.bar1Mapping().at(8).chatText.isEmpty());
         }},
        {"button numbers of no button and bars of no place change nothing",
         [](ActionBarEditingTest& test) {
             marok::test::TMessageCapture capture;
             // 51 and 0 lie just outside the button numbers at either end.
             test.bar1().onRequestAssignText(51, QStringLiteral("hi"), true);
             test.bar1().onRequestAssignText(0, QStringLiteral("hi"), true);
             test.bar1().onClearAction(77);
             // The first swap names a bar of no place, the next a button of no button number. Each
             // is refused with a warning of its own, hence the two expected below.
             test.bar1().onSwapActions(10, 1, 1, 2);
             test.bar1().onSwapActions(1, 51, 1, 2);
             test.bar1().onDropped(99);
             // Checks all bars, so an entry written under a wrong bar such as 10 would be noticed
             // too.
             EXPECT_TRUE(test.m_pOptions->getActionBarMappings().empty());
             EXPECT_EQ(capture.warnings().filter(QStringLiteral("no swap")).size(), 2);
         }},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Every case starts from empty buttons, whatever the one before stored.
        setMappings({});
        testCase.run(*this);
        // Some cases leave a dialog open, such as the spell dialog after the drop of spell 9; it
        // must not reach into the next case.
        bar1().closeAllDialogs();
    }
}

// The buttons' own drags and their drop areas, driven by the mouse over the real bars: a button
// onto another swaps them (also across places), an object of the game window's drag and a spell
// icon are assigned, a locked bar neither gives nor takes, and a drag that ends elsewhere or a
// press that never moved changes nothing but triggers as a click does.
class ActionBarDragAndDropTest : public ActionBarEditingTest
{
public:
    using DialogViewTest::clickItem;
    using QuickViewTest::saveScreenshot;
    // The bars' game window item.
    QQuickItem* gameWindowItem() const { return m_pDialogPlaceholder; }

    // Adds what dragging needs to bar 1: the game window's drag controller, visible to QML as a
    // context property, and a bar in a second place.
    void SetUp() override
    {
        ActionBarEditingTest::SetUp();
        // The bars' game window item, where a dragged button's picture goes, over the bars.
        m_pDialogPlaceholder->setZ(10);
        // Works on the window's content item, the parent of everything the mouse passes over.
        m_pDragAndDrop = std::make_unique<marok::gamewindow::TDragAndDropController>(contentItem(), nullptr, nullptr);
        engine().rootContext()->setContextProperty(marok::gamewindow::TDragAndDropController::CONTEXT_PROPERTY_NAME,
                                                   m_pDragAndDrop.get());
        setOptions({{EClientOption::ActionBarsShowLeft, true}, {EClientOption::ActionBarShowLeft1, true}});
        // Bar 4 is the first left bar, the partner in the swap across places and the unlocked
        // source in the lock case.
        ASSERT_NE(m_managers[1]->actionBar(4), nullptr);
        // Lets the new bar's pending events run before a test takes coordinates from its buttons.
        QTest::qWait(0);
    }
    void TearDown() override
    {
        // The context holds a plain pointer, so the property is cleared before the controller is
        // destroyed; QML would otherwise keep a dangling one.
        engine().rootContext()->setContextProperty(marok::gamewindow::TDragAndDropController::CONTEXT_PROPERTY_NAME,
                                                   nullptr);
        m_pDragAndDrop.reset();
        ActionBarEditingTest::TearDown();
    }

    // The names repeat: the bottom and the left bar both have an "actionButton1". The search
    // therefore starts at the place's container.
    QQuickItem* buttonItem(const char* place, int number)
    {
        return findItem(findItem(m_pRoot, QString::fromLatin1(place)), QStringLiteral("actionButton%1").arg(number));
    }
    // Worked out at the moment of the call, so take it only once the item has its place. Scene
    // coordinates serve directly as the window positions of the mouse events.
    QPoint centreOf(QQuickItem* pItem)
    {
        // EXPECT instead of ASSERT, which cannot be used in a function that returns a value. A
        // missing item is reported and the point (0, 0) is used, so the case fails without a
        // crash.
        EXPECT_NE(pItem, nullptr);
        return pItem ? pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint() : QPoint();
    }
    // Moves the system cursor as well: the game window's drag follows it.
    void moveMouseTo(const QPoint& point)
    {
        QCursor::setPos(window().mapToGlobal(point));
        // Setting the cursor alone is not relied on to bring the window a move event, so one is
        // sent explicitly.
        QTest::mouseMove(&window(), point);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    }
    // Presses at `from`, moves in steps past the drag distance to `to` and releases there.
    void dragWithMouse(const QPoint& from, const QPoint& to, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                       const std::function<void()>& beforeRelease = {})
    {
        // Hovers over the start first, so the press lands on an item that already has the mouse.
        moveMouseTo(from);
        QTest::mousePress(&window(), Qt::LeftButton, Qt::NoModifier, from);
        // Moves 4, 8, 12 and 16 pixels along both axes. Qt starts a drag only beyond its start
        // distance, 10 pixels by default, so one of the later steps begins it; a single jump would
        // give the item no gradual movement.
        for (int step = 1; step <= 4; ++step)
            moveMouseTo(from + QPoint(step * 4, step * 4));
        moveMouseTo((from + to) / 2);
        moveMouseTo(to);
        // Runs while the button is still down, the only time at which the dragged picture can be
        // checked.
        if (beforeRelease)
            beforeRelease();
        // Only the release carries the modifiers, as the drop is what they decide about.
        QTest::mouseRelease(&window(), Qt::LeftButton, modifiers, to);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    }
    // Starts the game window's drag of an object as a container slot does, then drops it.
    void dragObjectTo(quint16 typeId, const QPoint& to, Qt::KeyboardModifiers modifiers)
    {
        QQuickItem* pSource = findItem(m_pRoot, QStringLiteral("objectSource"));
        const QPoint from = centreOf(pSource);
        moveMouseTo(from);
        QTest::mousePress(&window(), Qt::LeftButton, Qt::NoModifier, from);
        // The dragged thing is a move action for an object of the given type at inventory place 3.
        // A bar that takes the drop reads the type from it.
        m_pDragAndDrop->startDrag(
            pSource,
            std::make_shared<marok::gameactions::TGameActionMoveObject>(
                std::make_shared<marok::gameactions::TLocationInventoryGameActionContext>(3),
                std::make_shared<marok::gameactions::TObjectApperanceTypeGameActionContext>(typeId), 1));
        moveMouseTo(from + QPoint(8, 8));
        moveMouseTo(to);
        QTest::mouseRelease(&window(), Qt::LeftButton, modifiers, to);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    }
    // Like bar1Mapping() but for a bar of any place, for instance 4 on the left; a bar without
    // entries gives an empty map.
    std::map<uint8_t, TMarokHotkeyActionSetting> barMapping(uint8_t bar) const
    {
        const TActionBarMappings mappings = m_pOptions->getActionBarMappings();
        const auto found = mappings.find(bar);
        return found == mappings.end() ? std::map<uint8_t, TMarokHotkeyActionSetting>() : found->second;
    }

    // Owned here, while the QML context knows it only by pointer; TearDown keeps the order that
    // this requires.
    std::unique_ptr<marok::gamewindow::TDragAndDropController> m_pDragAndDrop;
};

TEST_F(ActionBarDragAndDropTest, ButtonsTakeButtonsObjectsAndSpellIcons)
{
    struct TCase
    {
        const char* name;
        std::function<void(ActionBarDragAndDropTest&)> run;
    };
    const TCase cases[] = {
        {"a button dragged onto an empty one moves there",
         [](ActionBarDragAndDropTest& test) {
             // Button 2 holds "hi" from the loop's starting mapping and button 5 is empty. The
             // last argument looks at the picture just before the release.
             test.dragWithMouse(test.centreOf(test.buttonItem("bottomActionBars", 2)),
                                test.centreOf(test.buttonItem("bottomActionBars", 5)), Qt::NoModifier, [&test] {
                                    // Searched under the game window item, not the bar: during the
                                    // drag the picture has to be a child of that item to be drawn
                                    // over the bars.
                                    QQuickItem* pPicture = test.findItem(test.gameWindowItem(),
                                                                         QStringLiteral("buttonDragPicture"));
                                    // Leaves only this inner function when it fails; the mouse is
                                    // still released afterwards and the drag ends.
                                    ASSERT_NE(pPicture, nullptr) << "the dragged picture is over the game window";
                                    EXPECT_TRUE(pPicture->isVisible());
                                    test.saveScreenshot(QStringLiteral("actionbars"), QStringLiteral("drag-button"));
                                });
             const auto mapping = test.bar1Mapping();
             EXPECT_EQ(mapping.count(2), 0U);
             ASSERT_EQ(mapping.count(5), 1U);
             EXPECT_EQ(mapping.at(5).chatText, QStringLiteral("hi"));
             EXPECT_EQ(test.button(5).getRawText(), QStringLiteral("hi"));
             EXPECT_FALSE(test.findItem(test.gameWindowItem(), QStringLiteral("buttonDragPicture")))
                 << "the picture went back to its button";
         }},
        {"two filled buttons of different places swap",
         [](ActionBarDragAndDropTest& test) {
             test.setMappings(
                 {{1, {{2, chatText(QStringLiteral("hi"), true)}}}, {4, {{1, chatText(QStringLiteral("ho"), false)}}}});
             test.dragWithMouse(test.centreOf(test.buttonItem("bottomActionBars", 2)),
                                test.centreOf(test.buttonItem("leftActionBars", 1)));
             // Both entries have to change bars: "ho" came from button 1 of bar 4 and "hi" from
             // button 2 of bar 1.
             EXPECT_EQ(test.bar1Mapping().at(2).chatText, QStringLiteral("ho"));
             EXPECT_EQ(test.barMapping(4).at(1).chatText, QStringLiteral("hi"));
         }},
        {"an object dropped with Alt is assigned at once, without Alt the dialog shows it",
         [](ActionBarDragAndDropTest& test) {
             test.dragObjectTo(KIT_HELM, test.centreOf(test.buttonItem("bottomActionBars", 7)), Qt::AltModifier);
             ASSERT_EQ(test.bar1Mapping().count(7), 1U);
             EXPECT_EQ(test.bar1Mapping().at(7).objectTypeId, KIT_HELM);
             EXPECT_EQ(test.button(7).getType(), TActionButtonController::OBJECT);
             EXPECT_FALSE(test.bar1().assignObjectDialog().isDialogOpen());
             // Aimed at button 8, as 7 was filled by the drop with Alt. An entry for 8 could then
             // come only from this drop.
             test.dragObjectTo(KIT_HELM, test.centreOf(test.buttonItem("bottomActionBars", 8)), Qt::NoModifier);
             EXPECT_TRUE(test.bar1().assignObjectDialog().isDialogOpen());
             EXPECT_EQ(test.bar1Mapping().count(8), 0U) << "stored only when the dialog is confirmed";
         }},
        {"a spell icon dropped on a button is stored as the spell",
         [](ActionBarDragAndDropTest& test) {
             // The icon carries spell id 268, which needs no parameter and is therefore stored
             // without the dialog.
             test.dragWithMouse(test.centreOf(test.findItem(test.m_pRoot, QStringLiteral("spellIconSource"))),
                                test.centreOf(test.buttonItem("bottomActionBars", 3)));
             EXPECT_EQ(test.button(3).getType(), TActionButtonController::SPELL);
             EXPECT_EQ(test.button(3).getSpell(), 268);
         }},
        {"a locked bar neither gives nor takes",
         [](ActionBarDragAndDropTest& test) {
             // Locks the bottom place only. The three drags then cover a button inside the locked
             // bar, one coming from the unlocked left bar, and an object with Alt.
             test.setOptions({{EClientOption::ActionBarBottomLocked, true}});
             test.dragWithMouse(test.centreOf(test.buttonItem("bottomActionBars", 2)),
                                test.centreOf(test.buttonItem("bottomActionBars", 5)));
             test.dragWithMouse(test.centreOf(test.buttonItem("leftActionBars", 1)),
                                test.centreOf(test.buttonItem("bottomActionBars", 6)));
             test.dragObjectTo(KIT_HELM, test.centreOf(test.buttonItem("bottomActionBars", 7)), Qt::AltModifier);
             const auto mapping = test.bar1Mapping();
             EXPECT_EQ(mapping.count(5) + mapping.count(6) + mapping.count(7), 0U);
             // Button 2 has to keep its entry: a lock that merely refused the target could still
             // have emptied the source.
             EXPECT_EQ(mapping.at(2).chatText, QStringLiteral("hi"));
             EXPECT_FALSE(test.m_pDragAndDrop->isDragging());
             // The loop resets the mappings but not the options, so the lock has to be undone here
             // for the cases that follow.
             test.setOptions({{EClientOption::ActionBarBottomLocked, false}});
         }},
        {"a drag that ends beside the bars changes nothing; a press without a move is a click",
         [](ActionBarDragAndDropTest& test) {
             QSignalSpy reloads(test.m_pOptions.get(), &marok::config::TClientOptions::hotkeyOptionsChanged);
             // (300, 300) lies between the bars, left of the spell icon, so no drop area takes the
             // button.
             test.dragWithMouse(test.centreOf(test.buttonItem("bottomActionBars", 2)), QPoint(300, 300));
             EXPECT_EQ(reloads.count(), 0);
             // Created after the aborted drag, so the one count belongs to the click alone.
             QSignalSpy triggered(&test.button(2), &TActionButtonController::publishGameAction);
             test.clickItem(test.buttonItem("bottomActionBars", 2));
             EXPECT_EQ(triggered.count(), 1);
         }},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // The common start: "hi" on button 2 of bottom bar 1 and "ho" on button 1 of left bar 4.
        setMappings(
            {{1, {{2, chatText(QStringLiteral("hi"), true)}}}, {4, {{1, chatText(QStringLiteral("ho"), false)}}}});
        // The buttons have to show the new mapping before the mouse picks them up.
        QTest::qWait(0);
        testCase.run(*this);
        bar1().closeAllDialogs();
        // The spell icon's own drag left it where it was dropped.
        findItem(m_pRoot, QStringLiteral("spellIconSource"))->setPosition(QPointF(400, 200));
    }
}

// Binds F9 to an action in both chat modes, then gives it to button 3 through the recording
// dialog. Only the binding of the mode in use, here chat off, may change hands.
TEST_F(ActionBarEditingTest, HotkeysMoveToTheButtonInTheSameChatMode)
{
    // A copy to edit; nothing takes effect until it is handed back with setHotkeyOptions.
    marok::config::THotkeyOptions hotkeys = m_pOptions->getHotkeyOptions();
    const QString set = hotkeys.currentHotkeySetName();
    TMarokHotkeyActionSetting mount;
    mount.gameActionName = QStringLiteral("ToggleMounted");
    hotkeys.addHotkey(set, marok::config::CHAT_MODE_OFF, QKeySequence(Qt::Key_F9), mount);
    hotkeys.addHotkey(set, marok::config::CHAT_MODE_ON, QKeySequence(Qt::Key_F9), mount);
    m_pOptions->setHotkeyOptions(hotkeys);

    bar1().onAssignHotkey(3);
    ASSERT_TRUE(bar1().recordShortcutDialog().isDialogOpen());
    bar1().recordShortcutDialog().onKeySequenceEntered(QKeySequence(Qt::Key_F9));
    // F9 already belongs to the mount action in this mode. The dialog reports that but still
    // accepts the key, and OK then takes it away from its former action.
    EXPECT_TRUE(bar1().recordShortcutDialog().isKeySequenceOccupied());
    bar1().recordShortcutDialog().onOkButtonClicked();

    const auto& stored = m_pOptions->getHotkeyOptions();
    TMarokHotkeyActionSetting trigger;
    // A button's hotkey is stored like any other, under an action name made from the bar and
    // button numbers, here bar 1 and button 3.
    trigger.gameActionName = marok::input::actionButtonTriggerActionName(1, 3);
    EXPECT_EQ(stored.keySequencesForAction(marok::config::CHAT_MODE_OFF, trigger),
              std::vector<QKeySequence>{QKeySequence(Qt::Key_F9)});
    EXPECT_TRUE(stored.keySequencesForAction(marok::config::CHAT_MODE_OFF, mount).empty());
    EXPECT_EQ(stored.keySequencesForAction(marok::config::CHAT_MODE_ON, mount),
              std::vector<QKeySequence>{QKeySequence(Qt::Key_F9)})
        << "the other chat mode keeps its binding";
    EXPECT_EQ(button(3).getHotkeyShort(), QStringLiteral("F9"));

    // No key: the button's binding goes, nothing else.
    bar1().onAssignHotkey(3);
    bar1().recordShortcutDialog().onClearButtonClicked();
    // The options are read again, as clearing the key has changed them since.
    EXPECT_TRUE(m_pOptions->getHotkeyOptions().keySequencesForAction(marok::config::CHAT_MODE_OFF, trigger).empty());
    EXPECT_TRUE(button(3).getKeySequences().empty());
}

// Changes one condition at a time and watches the enabled state follow, first for a spell and then
// for an object.
TEST_F(ActionBarEditingTest, ButtonStatesFollowThePlayer)
{
    const auto pPlayer = m_pSession->getPlayerData();
    // Vocation, level and known spell already suit "exura", so the mana is the only thing left
    // that can disable the button.
    pPlayer->setVocation(2);
    pPlayer->setLevel(20);
    pPlayer->addKnownSpell(1);
    pPlayer->setCurrentMana(10);
    setMappings({{1,
                  {{1, chatText(QStringLiteral("exura"), true)},
                   {2, objectSetting(KIT_PELT, marok::config::EHotkeyUseObjectType::Use)},
                   {3, objectSetting(60000, marok::config::EHotkeyUseObjectType::Use)}}}});
    QTest::qWait(0);
    EXPECT_EQ(button(1).getType(), TActionButtonController::SPELL);
    EXPECT_FALSE(button(1).isEnabled()) << "mana 10 is below the spell's 20";
    // 30 covers the cost of 20 and nothing else is changed, so the mana alone enables the button.
    pPlayer->setCurrentMana(30);
    QTest::qWait(0);
    EXPECT_TRUE(button(1).isEnabled());

    // Carried none: disabled. Carried 300: the count shows 300, the identity holds 255.
    EXPECT_EQ(button(2).getType(), TActionButtonController::OBJECT);
    EXPECT_FALSE(button(2).isEnabled());
    // The count is stored under an identity that names just the type.
    marok::appearances::TObjectAppearanceInstanceTypeID pelt;
    pelt.typeId = KIT_PELT;
    m_pSession->getObjectAppearanceInstanceInfoStorage()->setInventoryCount(pelt, 300);
    QTest::qWait(0);
    EXPECT_EQ(button(2).getObjectCount(), 300U);
    // The count inside the identity ends at 255, the most a byte can hold, so the 300 shown on the
    // button has to come from the inventory count instead.
    EXPECT_EQ(marok::appearances::TObjectAppearanceInstanceTypeID(button(2).getObject()).count, 255);
    EXPECT_TRUE(button(2).isEnabled());

    // A type the appearances lack clears its button.
    EXPECT_EQ(button(3).getType(), TActionButtonController::EMPTY);

    // Taken at the end, when the bar shows a usable spell, a counted object and an emptied button
    // side by side.
    saveScreenshot(QStringLiteral("actionbars"), QStringLiteral("bottom-bar"));
}

// A session that has no cooldown storage (yet).
class TSessionWithoutCooldowns : public marok::test::TGameSessionDouble
{
public:
    using TGameSessionDouble::TGameSessionDouble;
    // Callers get a null pointer and have to manage without the storage; everything else behaves
    // as in the normal double.
    std::shared_ptr<marok::game::TCooldownStorage> getCooldownStorage() const override { return nullptr; }
};

// Without the session's cooldown storage a passive ability cannot be judged usable: its button
// is disabled, and the frames draw no cooldown for it. With the storage the same mapping is
// usable for a vocation of the ability once its cooldown is known.
TEST_F(ActionBarEditingTest, APassiveButtonIsDisabledWithoutACooldownStorage)
{
    // Only the ability is filled in; with no text and no object type the entry can become nothing
    // but a passive button.
    TMarokHotkeyActionSetting passive;
    passive.passiveAbility = marok::game::PassiveAbilityGiftOfLife;
    setMappings({{1, {{1, passive}}}});
    const auto info = m_services.pPassiveAbilityInfoStorage->findPassiveAbilityInfo(passive.passiveAbility);
    ASSERT_TRUE(info.has_value());
    // The first allowed vocation is dereferenced below, which an empty set would not permit.
    ASSERT_FALSE(info->allowedVocations.empty());
    m_pSession->getCooldownStorage()->setPassiveAbilityCooldown(passive.passiveAbility, 0, 60000, false);
    m_pSession->getPlayerData()->setVocation(*info->allowedVocations.begin());
    // A change of the player's data is what the bar judges its buttons again on.
    m_pSession->getPlayerData()->setCurrentMana(10);
    QTest::qWait(0);
    ASSERT_EQ(button(1).getType(), TActionButtonController::PASSIVEABILITY);
    EXPECT_TRUE(button(1).isEnabled()) << "a known cooldown for the player's vocation";

    // A second session on the same services, so the lack of the cooldown storage is the difference
    // that matters.
    const auto pWithout = std::make_shared<TSessionWithoutCooldowns>(m_services);
    pWithout->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
    // Uses the vocation with which the button was enabled before, so a wrong vocation cannot be
    // the reason that it is now disabled.
    pWithout->getPlayerData()->setVocation(*info->allowedVocations.begin());
    for (const auto& pManager : m_managers)
        pManager->connectToGameSession(pWithout);
    QTest::qWait(0);
    ASSERT_EQ(button(1).getType(), TActionButtonController::PASSIVEABILITY);
    EXPECT_FALSE(button(1).isEnabled());
    // A frame has to get through without the storage too, leaving the cooldown at 0 percent.
    bar1().updateWithTimestamp(1000);
    EXPECT_EQ(button(1).getCooldownPercent(), 0);
    // Puts the managers back on the fixture's session, as the other one is local to this test.
    for (const auto& pManager : m_managers)
        pManager->connectToGameSession(m_pSession);
}

// The scroll position is read from the character's settings on a frame, not when the session
// connects or the settings arrive, so every check depends on which updateWithTimestamp() call came
// before it.
TEST_F(ActionBarEditingTest, FirstVisibleButtonComesFromTheCharactersSettings)
{
    const auto pActionBarOptions = m_pSession->getCharacterConfigurationManager()->getActionBarOptions();
    ASSERT_NE(pActionBarOptions, nullptr);
    // Set before the bar's first frame, so that frame already finds 7.
    pActionBarOptions->setFirstVisibleButton(1, 7);
    bar1().updateWithTimestamp(1000);
    EXPECT_EQ(bar1().getFirstVisibleButtonId(), 7) << "read on the first frame after the session";
    pActionBarOptions->setFirstVisibleButton(1, 12);
    // The signal only marks the position as outdated; 7 stays until the next frame reads the 12.
    Q_EMIT m_pSession->getCharacterConfigurationManager()->configurationLoadedForCharacter();
    EXPECT_EQ(bar1().getFirstVisibleButtonId(), 7) << "not before the next frame";
    bar1().updateWithTimestamp(1016);
    EXPECT_EQ(bar1().getFirstVisibleButtonId(), 12);

    // Scrolling writes the section.
    bar1().setFirstVisibleButtonId(20);
    // The way back needs no frame: setting the position on the bar stores it in the character's
    // options at once.
    EXPECT_EQ(pActionBarOptions->getFirstVisibleButton(1), 20);
}

}  // namespace actionbars_test
