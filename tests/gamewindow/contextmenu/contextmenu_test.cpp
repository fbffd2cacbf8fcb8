// The context menu with its real view: where it opens, what it lists for game actions and for
// text fields, and how it closes.
#include "gameactions/clipboardactions.h"
#include "gameactions/tutorialactions.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "input/eventfiltermanager.h"
#include "main/casenames.h"
#include "main/quickviewfixture.h"
#include "main/testwaits.h"
#include "qmlcomponents/registerqmltypes.h"

#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace marok::gamewindow::test {
namespace {

using marok::gameactions::IGameAction;
using marok::gameactions::TGameActions;
using marok::test::QuickViewTest;

const std::string SEPARATOR = "---";

// Makes one new action for each number, in the given order, so the index in this list is also the
// row index when the list goes to the menu without being rearranged. A 1 in the list comes out of
// the menu as a separator, as the shift and alt case shows.
TGameActions actionsOfTypes(const std::vector<int>& types)
{
    TGameActions actions;
    for (const int type : types)
        actions.push_back(std::make_shared<marok::gameactions::TGameActionSimple>(type));
    return actions;
}

// Rows given by text ids ("id" or "id|hint id", SEPARATOR as it is) in the English the view shows.
// The cases name ids: the texts are installed only when the tests run.
std::vector<std::string> english(const std::vector<std::string>& rows)
{
    std::vector<std::string> texts;
    for (const std::string& row : rows) {
        // A separator is passed through as it is and is not treated as a text id. shownRows()
        // returns the same marker, so expected and shown lists compare as plain strings.
        if (row == SEPARATOR) {
            texts.push_back(row);
            continue;
        }
        QStringList parts;
        // Splits first, because each side of the bar is a text id of its own:
        // "context_use|context_keymodifier_alt" becomes two lookups, joined again with the bar
        // that shownRows() puts between text and hint.
        for (const QString& id : QString::fromStdString(row).split('|'))
            parts << qtTrId(id.toLatin1().constData());
        texts.push_back(parts.join('|').toStdString());
    }
    return texts;
}

// Drives a real controller inside a window and records what it publishes. A test shows the window,
// places the cursor, fills and opens the menu, waits for it, and then reads or clicks its rows.
// The order matters because the menu takes its position from the cursor and appears after the call
// has returned.
class ContextMenuViewTest : public QuickViewTest
{
protected:
    void SetUp() override
    {
        QuickViewTest::SetUp();
        // A fatal failure here makes GoogleTest skip the test body but still run TearDown(), where
        // resetting the empty m_pMenu does nothing.
        ASSERT_TRUE(marok::test::installClientTranslation()) << "the client's English texts are built with the test";
        marok::qmlcomponents::initQmlComponentsResources();
        // Comes after the base SetUp() and the resource call: the controller takes the engine and
        // content item from the base fixture, and the next line expects its menu item to exist
        // already.
        m_pMenu = std::make_unique<TContextMenuController>(&engine(), contentItem(), m_pEventFilterManager);
        ASSERT_NE(m_pMenu->menuItem(), nullptr);
        // The lambda holds a bare this and no context object, so the connection lasts as long as
        // the controller. TearDown() destroys the controller while the fixture is still alive.
        QObject::connect(m_pMenu.get(), &TContextMenuController::publishGameAction,
                         [this](const std::shared_ptr<IGameAction>& pAction) {
                             published.push_back(pAction);
                             // Samples the state at the moment of publishing. A check after the
                             // click could not tell a menu that closed before the action from one
                             // that closed after it.
                             shownWhenPublished.push_back(m_pMenu->isShown());
                         });
    }

    void TearDown() override
    {
        // The controller was built on the base fixture's engine and content item, so it goes
        // before the base class tears down.
        m_pMenu.reset();
        QuickViewTest::TearDown();
    }

    // Takes window coordinates, while QCursor works in screen coordinates. The mapping depends on
    // where the window is, so call this after showWindow().
    void putCursorAt(const QPoint& windowPoint) { QCursor::setPos(window().mapToGlobal(windowPoint)); }

    // Waits for the deferred show.
    void waitUntilShown()
    {
        // qWaitFor keeps the event loop running, which the deferred show needs. On a timeout the
        // assertion leaves this helper alone, and the calling test continues with its next line.
        ASSERT_TRUE(QTest::qWaitFor([this] { return m_pMenu->isShown(); }, marok::test::waitLimitMilliseconds()));
    }

    // What the view lists, top down: an entry's text with its hint after a "|" when it has one,
    // a separator as SEPARATOR.
    std::vector<std::string> shownRows() const
    {
        std::vector<std::string> rows;
        // Rows are found by the names entry0, entry1 and so on, and the first missing number ends
        // the list. The view must therefore number its rows without gaps, separators included.
        for (int index = 0;; ++index) {
            QQuickItem* pRow = findItem(m_pMenu->menuItem(), QStringLiteral("entry%1").arg(index));
            if (pRow == nullptr)
                return rows;
            if (pRow->property("separator").toBool()) {
                rows.push_back(SEPARATOR);
                continue;
            }
            // Each row that is not a separator must contain items named entryText and
            // entryShortcut, since both are read without a null check.
            std::string row = findItem(pRow, QStringLiteral("entryText"))->property("text").toString().toStdString();
            const QString hint = findItem(pRow, QStringLiteral("entryShortcut"))->property("text").toString();
            // Without a hint no bar is added, so a plain entry compares equal to an expected row
            // that names a single id.
            if (!hint.isEmpty())
                row += "|" + hint.toStdString();
            rows.push_back(row);
        }
    }

    // Clicks the middle of the view's row.
    void clickRow(int index)
    {
        // The index counts separators too, just as in shownRows(): with entry, separator, entry,
        // the second entry is row 2.
        QQuickItem* pRow = findItem(m_pMenu->menuItem(), QStringLiteral("entry%1").arg(index));
        ASSERT_NE(pRow, nullptr) << index;
        // The centre is computed in the row's own coordinates and then mapped to the scene, whose
        // coordinates are those of the window that receives the click.
        const QPointF centre = pRow->mapToScene(QPointF(pRow->width() / 2, pRow->height() / 2));
        QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }

    // Declared before m_pMenu, so it is also destroyed after it if the controller still exists at
    // that point.
    std::shared_ptr<marok::input::TEventFilterManager> m_pEventFilterManager =
        std::make_shared<marok::input::TEventFilterManager>(nullptr, nullptr, nullptr);
    std::unique_ptr<TContextMenuController> m_pMenu;
    // Filled by the connection made in SetUp(), together with shownWhenPublished: the same index
    // in both belongs to the same publication.
    TGameActions published;
    std::vector<bool> shownWhenPublished;
};

// Where the menu's top left corner goes along one axis.
enum class EPlace { AtCursor, BeforeCursor, AtWindowEdge };

// One opening position. The cursor is in window coordinates, each axis has its own expectation,
// and the name also ends up in the screenshot's file name.
struct TPlacementCase
{
    std::string name;
    QSize windowSize;
    QPoint cursor;
    EPlace horizontal;
    EPlace vertical;
};

class ContextMenuPlacementTest
    : public ContextMenuViewTest
    , public ::testing::WithParamInterface<TPlacementCase>
{
};

// Works on one axis at a time. With the cursor at 700 and a menu 300 wide, AtCursor gives 700,
// BeforeCursor gives 400, so the menu ends at the cursor, and AtWindowEdge gives 0.
int expectedCoordinate(EPlace place, int cursor, int menuExtent)
{
    switch (place) {
    case EPlace::AtCursor:
        return cursor;
    case EPlace::BeforeCursor:
        return cursor - menuExtent;
    case EPlace::AtWindowEdge:
        return 0;
    }
    // Each enumerator returns inside the switch, so this is reached only by a value outside the
    // enum.
    return -1;
}

TEST_P(ContextMenuPlacementTest, OpensAtTheCursorAwayFromTheRightAndBottomEdgesButNeverBeyondTheLeftAndTop)
{
    const TPlacementCase& placement = GetParam();
    showWindow(placement.windowSize);
    putCursorAt(placement.cursor);
    // Wide and high enough to leave a small window on both sides.
    m_pMenu->clearEntries();
    // The long text sets the width, and the seven short entries after it add the height.
    m_pMenu->addEntry(QStringLiteral("An entry with a rather long text that makes the menu wide"));
    for (int index = 0; index < 7; ++index)
        m_pMenu->addEntry(QStringLiteral("Entry %1").arg(index));
    m_pMenu->showContextMenu();
    waitUntilShown();

    QQuickItem* pMenuItem = m_pMenu->menuItem();
    // Mapped to the scene so that the corner can be compared with the cursor's window coordinates,
    // whatever the menu's parent is.
    const QPointF topLeft = pMenuItem->mapToScene(QPointF(0, 0));
    const int width = qRound(pMenuItem->width());
    const int height = qRound(pMenuItem->height());
    // The cases rely on these minimum sizes. From x 700 more than 250 does not fit into 800, from
    // y 560 more than 150 does not fit into 600, and a 240 by 120 window is smaller than the menu
    // on both axes.
    ASSERT_GT(width, 250);
    ASSERT_GT(height, 150);
    EXPECT_EQ(qRound(topLeft.x()), expectedCoordinate(placement.horizontal, placement.cursor.x(), width));
    EXPECT_EQ(qRound(topLeft.y()), expectedCoordinate(placement.vertical, placement.cursor.y(), height));
    saveScreenshot(QStringLiteral("contextmenu"),
                   QStringLiteral("placement-") + QString::fromStdString(placement.name));
}

// In small_window neither side has room: 10 pixels remain right of x 230, and ending a menu wider
// than 250 at the cursor would start it left of 0. It therefore goes to 0, and the same holds
// vertically with y 110 and a height above 150.
INSTANTIATE_TEST_SUITE_P(
    Placements, ContextMenuPlacementTest,
    ::testing::Values(
        TPlacementCase{"middle", {800, 600}, {200, 150}, EPlace::AtCursor, EPlace::AtCursor},
        TPlacementCase{"near_the_right_edge", {800, 600}, {700, 150}, EPlace::BeforeCursor, EPlace::AtCursor},
        TPlacementCase{"near_the_bottom_edge", {800, 600}, {200, 560}, EPlace::AtCursor, EPlace::BeforeCursor},
        TPlacementCase{"bottom_right_corner", {800, 600}, {795, 595}, EPlace::BeforeCursor, EPlace::BeforeCursor},
        TPlacementCase{"small_window", {240, 120}, {230, 110}, EPlace::AtWindowEdge, EPlace::AtWindowEdge}),
    marok::test::TCaseNameMember());

// Here available holds the types that exist, order is the wanted sequence with 1 as a separator,
// and rows are the expected text ids.
struct TArrangementCase
{
    std::string name;
    std::vector<int> available;
    std::vector<int> order;
    std::vector<std::string> rows;
};

class ContextMenuSeparatorTest
    : public ContextMenuViewTest
    , public ::testing::WithParamInterface<TArrangementCase>
{
};

TEST_P(ContextMenuSeparatorTest, SeparatorsStandOnlyBetweenEntries)
{
    showWindow();
    putCursorAt({100, 100});
    const TArrangementCase& arrangement = GetParam();
    // The three empty lists are those that give entries their key hints, so the rows here are bare
    // texts and separators.
    m_pMenu->showContextMenuForGameActions(
        marok::gameactions::arrangeContextMenuGameActions(actionsOfTypes(arrangement.available), arrangement.order), {},
        {}, {});
    // Waits in the only_separators case as well, so a menu with no rows at all is still expected
    // to open.
    waitUntilShown();
    EXPECT_EQ(shownRows(), english(arrangement.rows));
}

// In the first case 1, 3, 1, 1, 9, 1 loses its first and last 1 and the middle pair becomes one
// separator. In the second, type 9 is not available, so the separators around it meet and merge.
// In the third, 11 and 33 are missing: the first two separators merge and the last one has nothing
// after it.
INSTANTIATE_TEST_SUITE_P(Arrangements, ContextMenuSeparatorTest,
                         ::testing::Values(TArrangementCase{"leading_double_and_trailing_dropped",
                                                            {3, 9},
                                                            {1, 3, 1, 1, 9, 1},
                                                            {"context_use", SEPARATOR, "context_look"}},
                                           TArrangementCase{"missing_action_between_separators",
                                                            {3, 11},
                                                            {3, 1, 9, 1, 11},
                                                            {"context_use", SEPARATOR, "context_inspect_object"}},
                                           TArrangementCase{"nothing_after_the_last_entry",
                                                            {3, 9},
                                                            {9, 1, 11, 1, 3, 1, 33},
                                                            {"context_look", SEPARATOR, "context_use"}},
                                           TArrangementCase{"only_separators", {}, {1, 1, 1}, {}}),
                         marok::test::TCaseNameMember());

TEST_F(ContextMenuViewTest, AClickTypeBoundToShiftAndAltShowsAlt)
{
    showWindow();
    putCursorAt({100, 100});
    // The lists stand for Shift, Ctrl and Alt in that order. Shift's list is 3, 9: type 3 is
    // present and takes the hint, so 9 gets none. Alt's list names 3 again and overrides it, Ctrl
    // marks 33, and the 1 becomes the separator.
    m_pMenu->showContextMenuForGameActions(actionsOfTypes({3, 9, 33, 1, 11}), {3, 9}, {33}, {3});
    waitUntilShown();
    EXPECT_EQ(shownRows(),
              english({"context_use|context_keymodifier_alt", "context_look", "context_attack|context_keymodifier_ctrl",
                       SEPARATOR, "context_inspect_object"}))
        << "Shift goes to the first present type of its list only; Alt replaces it on use";
    saveScreenshot(QStringLiteral("contextmenu"), QStringLiteral("game-actions"));
}

// The menu is laid out before it shows; a row's width must count the tick box all the same, or the
// widest entry's text runs into the border.
TEST_F(ContextMenuViewTest, EveryTextEndsInsideTheMenuWithItsTickBoxOrWithout)
{
    showWindow();
    putCursorAt({100, 100});
    m_pMenu->clearEntries();
    m_pMenu->addEntry(QStringLiteral("Rename"));
    m_pMenu->addSeparator();
    // Two entries with the same long text, one ticked and one not, so both states are measured at
    // the menu's widest row.
    for (const bool checked : {true, false}) {
        TContextMenuEntryItem* pEntry = m_pMenu->addEntry(QStringLiteral("Sort by Display Time (descending)"));
        pEntry->setCheckable(true);
        pEntry->setChecked(checked);
    }
    m_pMenu->showContextMenu();
    waitUntilShown();
    // Row 1 is the separator, which has no text to measure.
    for (const int index : {0, 2, 3}) {
        QQuickItem* pRow = findItem(m_pMenu->menuItem(), QStringLiteral("entry%1").arg(index));
        ASSERT_NE(pRow, nullptr) << index;
        const QQuickItem* pText = findItem(pRow, QStringLiteral("entryText"));
        EXPECT_LE(pText->x() + pText->width(), pRow->width() - 4) << "entry " << index;
    }
    saveScreenshot(QStringLiteral("contextmenu"), QStringLiteral("tick-boxes"));
}

TEST_F(ContextMenuViewTest, AnEntryClosesTheMenuBeforeItsActionGoesOut)
{
    showWindow();
    putCursorAt({100, 100});
    QSignalSpy closed(m_pMenu.get(), &TContextMenuController::contextMenuClosed);
    const TGameActions actions = actionsOfTypes({3, 9});
    m_pMenu->showContextMenuForGameActions(actions, {}, {}, {});
    waitUntilShown();
    clickRow(1);
    // Must be fatal, because front() on an empty vector is undefined.
    ASSERT_EQ(published.size(), 1u);
    // Compares shared pointers, so the very object handed to the menu has to come back. Row 1
    // matches actions[1] because the list has no separator.
    EXPECT_EQ(published.front(), actions[1]);
    // Also fixes the number of publications: exactly one entry, taken when the menu was already
    // hidden.
    EXPECT_EQ(shownWhenPublished, std::vector<bool>{false});
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(m_pMenu->isShown());
}

TEST_F(ContextMenuViewTest, EscapeClosesTheMenuOncePerOpening)
{
    showWindow();
    putCursorAt({100, 100});
    QSignalSpy closed(m_pMenu.get(), &TContextMenuController::contextMenuClosed);
    // The second round is the point of the test. If the first opening's connection survived, the
    // second Escape would count twice and closed would stand at 3 instead of 2.
    for (int opening = 1; opening <= 2; ++opening) {
        m_pMenu->showContextMenuForGameActions(actionsOfTypes({3}), {}, {}, {});
        waitUntilShown();
        QTest::keyClick(&window(), Qt::Key_Escape);
        EXPECT_FALSE(m_pMenu->isShown()) << opening;
        EXPECT_EQ(closed.count(), opening) << "a reopened menu holds one Escape connection, not two";
    }
    // Once closed, Escape is the game's again.
    QTest::keyClick(&window(), Qt::Key_Escape);
    EXPECT_EQ(closed.count(), 2);
}

TEST_F(ContextMenuViewTest, AClickOutsideTheMenuClosesIt)
{
    showWindow();
    putCursorAt({100, 100});
    m_pMenu->showContextMenuForGameActions(actionsOfTypes({3}), {}, {}, {});
    waitUntilShown();
    // Far from a menu with a single row that opened at (100, 100), so the click meets no entry and
    // nothing may be published.
    QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, QPoint(600, 500));
    EXPECT_FALSE(m_pMenu->isShown());
    EXPECT_TRUE(published.empty());
}

TEST_F(ContextMenuViewTest, WhileTheTutorialSwitchedTheMenuOffNothingShows)
{
    showWindow();
    putCursorAt({100, 100});
    m_pMenu->handleGameAction(std::make_shared<marok::gameactions::TGameActionChangeContextMenuEnabled>(false));
    m_pMenu->showContextMenuForGameActions(actionsOfTypes({3, 9}), {}, {}, {});
    // The show is deferred, so checking at once would pass even if a show were pending. Running
    // the event loop for a while gives it the chance to appear.
    QTest::qWait(50);
    EXPECT_FALSE(m_pMenu->isShown());
    EXPECT_EQ(m_pMenu->entries().size(), 2) << "callers may still fill it";

    m_pMenu->handleGameAction(std::make_shared<marok::gameactions::TGameActionChangeContextMenuEnabled>(true));
    // The menu is not filled again: once it is switched back on, the show request alone has to
    // bring it up.
    m_pMenu->showContextMenu();
    waitUntilShown();
}

// The text-input menu over a real text field of each kind, with or without a selection and
// something to paste.
struct TTextInputCase
{
    std::string name;
    int echoMode;
    bool readOnly;
    bool selectSome;
    bool clipboardHoldsText;
    std::vector<std::string> rows;
};

class ContextMenuTextInputTest
    : public ContextMenuViewTest
    , public ::testing::WithParamInterface<TTextInputCase>
{
protected:
    // A text field as views write them, already holding "secret words".
    QQuickItem* createTextField(const TTextInputCase& field)
    {
        QQuickItem* pField = createItemInWindow("import QtQuick 2.15\n"
                                                "import QtQuick.Controls 2.15\n"
                                                "TextField { x: 20; y: 20; width: 240; text: \"secret words\" }\n");
        if (pField == nullptr)
            return nullptr;
        // Set through the property system because the field is created from QML text and handled
        // here as a plain QQuickItem.
        pField->setProperty("echoMode", field.echoMode);
        pField->setProperty("readOnly", field.readOnly);
        // Selects positions 0 up to but not including 6, which is "secret" in "secret words".
        if (field.selectSome)
            QMetaObject::invokeMethod(pField, "select", Q_ARG(int, 0), Q_ARG(int, 6));
        return pField;
    }
};

TEST_P(ContextMenuTextInputTest, OffersWhatTheFieldAllows)
{
    const TTextInputCase& field = GetParam();
    // The clipboard outlives a single test, so both branches set it. Without the clear(), text
    // left by an earlier case could bring in a paste row.
    if (field.clipboardHoldsText)
        QGuiApplication::clipboard()->setText(QStringLiteral("from the clipboard"));
    else
        QGuiApplication::clipboard()->clear();
    showWindow();
    QQuickItem* pField = createTextField(field);
    ASSERT_NE(pField, nullptr);
    putCursorAt({40, 40});
    m_pMenu->showContextMenuForTextInputQmlItem(pField);
    waitUntilShown();
    EXPECT_EQ(shownRows(), english(field.rows));
    saveScreenshot(QStringLiteral("contextmenu"), QStringLiteral("text-input-") + QString::fromStdString(field.name));
}

// Values of the QML echoMode property, kept as plain ints because the cases pass them on through
// setProperty().
const int NORMAL = 0;
const int PASSWORD = 2;

// Cut and delete need a selection in a writable field, copy needs a selection, and paste needs a
// writable field and clipboard text. Password mode removes cut and copy even with a selection.
// Separators follow what is left: a read-only password field keeps just select all and no
// separator.
INSTANTIATE_TEST_SUITE_P(
    TextFields, ContextMenuTextInputTest,
    ::testing::Values(
        TTextInputCase{"normal_with_selection",
                       NORMAL,
                       false,
                       true,
                       true,
                       {"cut_text", "copy_text", "paste_text", SEPARATOR, "delete_text", SEPARATOR, "select_all_text"}},
        TTextInputCase{
            "read_only_with_selection", NORMAL, true, true, true, {"copy_text", SEPARATOR, "select_all_text"}},
        TTextInputCase{"password_with_selection",
                       PASSWORD,
                       false,
                       true,
                       true,
                       {"paste_text", SEPARATOR, "delete_text", SEPARATOR, "select_all_text"}},
        TTextInputCase{"read_only_password", PASSWORD, true, true, false, {"select_all_text"}},
        TTextInputCase{"nothing_selected_nothing_to_paste", NORMAL, false, false, false, {"select_all_text"}}),
    marok::test::TCaseNameMember());

TEST_F(ContextMenuViewTest, CutTakesTheSelectionOutAndPublishesItForTheClipboard)
{
    showWindow();
    QQuickItem* pField = createItemInWindow(
        "import QtQuick 2.15\nTextInput { width: 200; height: 20; text: \"cut this\" }\n");
    ASSERT_NE(pField, nullptr);
    // Positions 0 to 4 cover "cut " with its trailing space, which is why "this" remains without a
    // leading one.
    QMetaObject::invokeMethod(pField, "select", Q_ARG(int, 0), Q_ARG(int, 4));
    putCursorAt({40, 40});
    m_pMenu->showContextMenuForTextInputQmlItem(pField);
    waitUntilShown();
    // Makes sure that row 0 is the cut entry before it is clicked.
    ASSERT_EQ(shownRows().front(), english({"cut_text"}).front());
    clickRow(0);
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published.front()->getType(), 141);
    // The action arrives as the base interface, so the cast checks its class and gives access to
    // the text. The raw pointer stays valid because published still holds the action.
    const auto* pCopy = dynamic_cast<const marok::gameactions::TGameActionCopyTextToClipboard*>(
        published.front().get());
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(pCopy->getText(), QStringLiteral("cut "));
    // The two halves of a cut are checked separately: the menu itself has removed the text from
    // the field, while the copied text travels in the published action. The clipboard is not read
    // here.
    EXPECT_EQ(pField->property("text").toString(), QStringLiteral("this"));
}

}  // namespace
}  // namespace marok::gamewindow::test
