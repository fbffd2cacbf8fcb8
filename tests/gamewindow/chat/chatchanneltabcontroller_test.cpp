// The chat's tab bar: the current tab as tabs come, go and move, the highlights of new lines and
// of the scroll buttons, tab focusing, and row indexes from QML that lie outside the tabs.
#include "chat/chatchannel.h"
#include "chat/chatchannelidentifier.h"
#include "chat/chatchannelstorage.h"
#include "chat/clientchatentryfactory.h"
#include "gamewindow/chat/chatchanneltabcontroller.h"
#include "main/casenames.h"
#include "main/fakeclock.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace marok::gamewindow {
namespace {

using Highlight = TChatChannelTabRenderInfo;

// Returned as the base type, which is how the storage and the tabs pass identifiers around.
std::shared_ptr<chat::TChatChannelIdentifierBase> numbered(quint16 id, const QString& name)
{
    return std::make_shared<chat::TChannelIDChatChannelIdentifier>(id, name);
}

// The tests change the storage and read the result from the tab model, so they cover the path by
// which the tabs follow the storage's channels and new lines.
class ChatChannelTabControllerTest : public ::testing::Test
{
protected:
    ChatChannelTabControllerTest()
    {
        qRegisterMetaType<std::shared_ptr<chat::TChatChannelIdentifierBase>>();
        // The storage already has Local Chat and the Server Log, so these two are rows 0 and 1
        // before a test opens anything.
        m_tabs.setChatChannelStorage(m_pStorage);
    }

    // Tabs Local Chat, Server Log, then one numbered channel per name.
    void openChannels(const QStringList& names, bool bringToFront = false)
    {
        // Ids count up from 1 in the order of the names, while rows start behind the two fixed
        // tabs. The first name thus has id 1 and row 2, and a line added for channel 1 belongs to
        // that tab.
        quint16 id = 1;
        for (const QString& name : names)
            m_pStorage->openChatChannel(numbered(id++, name), bringToFront);
    }

    QStringList tabNames() const
    {
        QStringList names;
        for (int row = 0; row < m_tabs.rowCount(); ++row)
            names << m_tabs.data(m_tabs.index(row), TChatChannelTabController::CHANNEL_NAME_ROLE).toString();
        return names;
    }

    int highlightOf(int row) const { return m_tabs.tabHighlightOfRow(row); }

    // The clock stands above the storage because the storage's entry factory is built from it. The
    // tabs come last and are destroyed first, while the fixture still holds the storage they
    // follow.
    std::shared_ptr<test::TFakeClock> m_pClock = std::make_shared<test::TFakeClock>();
    std::shared_ptr<chat::TChatChannelStorage> m_pStorage = std::make_shared<chat::TChatChannelStorage>(
        100, std::make_shared<chat::TClientChatEntryFactory>(m_pClock));
    TChatChannelTabController m_tabs;
};

TEST_F(ChatChannelTabControllerTest, TheStoragesChannelsAreTheTabsWithTheFirstCurrent)
{
    EXPECT_EQ(tabNames(), (QStringList{"chat_channel_name_local_chat", "chat_channel_name_server_log"}));
    EXPECT_EQ(m_tabs.currentRowId(), 0);
    EXPECT_EQ(highlightOf(0), Highlight::CURRENT);
    m_tabs.clearChatChannelStorage();
    EXPECT_EQ(m_tabs.rowCount(), 0);
    // Without tabs there is no current one, which is reported as -1.
    EXPECT_EQ(m_tabs.currentRowId(), -1);
}

// Tabs Local Chat, Server Log, A, B, C, D; which tab goes, which is current before and after.
struct TRemovalCase
{
    const char* name;
    // The rows here are those before the removal; `currentAfter` counts in the list that is one
    // tab shorter.
    int current;
    int removed;
    int currentAfter;
    // The row alone cannot tell whether the channel stayed current or a neighbour moved into its
    // place, so the name is checked too.
    QString currentNameAfter;
};

class ChatTabRemovalTest
    : public ChatChannelTabControllerTest
    , public ::testing::WithParamInterface<TRemovalCase>
{
};

TEST_P(ChatTabRemovalTest, TheCurrentChannelStaysWhereItCan)
{
    const TRemovalCase& removal = GetParam();
    openChannels({"A", "B", "C", "D"});
    m_tabs.onMakeChannelWithRowIdCurrent(removal.current);
    // The identifier is fetched before the removal, because the row means another channel
    // afterwards.
    const auto pRemoved = m_tabs.identifierOfRow(removal.removed);
    m_pStorage->removeChatChannel(pRemoved);
    EXPECT_EQ(m_tabs.currentRowId(), removal.currentAfter);
    EXPECT_EQ(m_tabs.currentIdentifier()->getDisplayName(), removal.currentNameAfter);
    EXPECT_EQ(highlightOf(removal.currentAfter), Highlight::CURRENT);
}

// The letters A to D are rows 2 to 5. Removing A while B is current moves B from 3 to 2. Removing
// B itself brings C into row 3, so the number stays and the channel changes. Removing D, the last,
// leaves no tab at row 5, and C at row 4 takes over.
INSTANTIATE_TEST_SUITE_P(Removals, ChatTabRemovalTest,
                         ::testing::Values(TRemovalCase{"LeftOfTheCurrentKeepsItsChannel", 3, 2, 2, "B"},
                                           TRemovalCase{"TheCurrentGivesWayToItsRightNeighbour", 3, 3, 3, "C"},
                                           TRemovalCase{"RightOfTheCurrentChangesNothing", 3, 5, 3, "B"},
                                           TRemovalCase{"TheCurrentLastGivesWayToTheNewLast", 5, 5, 4, "C"}),
                         marok::test::TCaseNameMember());

TEST_F(ChatChannelTabControllerTest, NextAndPreviousWrapAround)
{
    openChannels({"A"});
    // With three tabs row 2 is the last, so the next step has to go to 0 and the one back from 0
    // to 2.
    m_tabs.onMakeChannelWithRowIdCurrent(2);
    m_tabs.onMakeNextChannelCurrent();
    EXPECT_EQ(m_tabs.currentRowId(), 0);
    m_tabs.onMakePreviousChannelCurrent();
    EXPECT_EQ(m_tabs.currentRowId(), 2);
    // The tab that was left must give up its highlight, or two tabs would look current.
    EXPECT_EQ(highlightOf(0), Highlight::NONE);
}

// Moving one tab of A, B, C, D (no other tabs): the order after and the tab made current.
struct TMoveCase
{
    const char* name;
    // Source and target count from the first letter, not from the first tab; the test adds the two
    // fixed tabs.
    int source;
    int target;
    QStringList order;
};

class ChatTabMoveTest
    : public ChatChannelTabControllerTest
    , public ::testing::WithParamInterface<TMoveCase>
{
};

TEST_P(ChatTabMoveTest, TheMovedTabLandsAtTheTargetAndIsCurrent)
{
    const TMoveCase& move = GetParam();
    // Local Chat and Server Log are tabs 0 and 1: the letters start at 2.
    openChannels({"A", "B", "C", "D"});
    m_tabs.moveTab(move.source + 2, move.target + 2);
    EXPECT_EQ(tabNames().mid(2), move.order);
    EXPECT_EQ(m_tabs.currentRowId(), move.target + 2);
    // Counting over the whole bar catches a highlight that stayed behind at the old row or on a
    // tab that was shifted.
    int current = 0;
    for (int row = 0; row < m_tabs.rowCount(); ++row)
        current += highlightOf(row) == Highlight::CURRENT ? 1 : 0;
    EXPECT_EQ(current, 1);
}

// The target is the row the tab has after the move: A from 0 to 2 gives B, C, A, D. Qt's
// beginMoveRows counts its destination in the list before the move, so for a move to the right
// that number is one higher than the target.
INSTANTIATE_TEST_SUITE_P(Moves, ChatTabMoveTest,
                         ::testing::Values(TMoveCase{"Right", 0, 2, {"B", "C", "A", "D"}},
                                           TMoveCase{"Left", 3, 1, {"A", "D", "B", "C"}}),
                         marok::test::TCaseNameMember());

TEST_F(ChatChannelTabControllerTest, ANewLineFlashesAnotherTabThenMarksItUpdated)
{
    openChannels({"A"});
    const auto pA = m_tabs.identifierOfRow(2);
    // Channel 1 is the tab A at row 2, while Local Chat is current.
    m_pStorage->addChannelLine(QDateTime::currentDateTime(), Qt::white, 1, QStringLiteral("hello"));
    EXPECT_EQ(highlightOf(2), Highlight::FLASHING);
    // The flash ends by a timer, so the test waits for the state after it instead of a fixed time.
    EXPECT_TRUE(QTest::qWaitFor([&] { return highlightOf(2) == Highlight::UPDATED; }, 3000));
    // A line in the current tab's channel leaves it current.
    m_tabs.onMakeChannelWithRowIdCurrent(2);
    m_pStorage->addChannelLine(QDateTime::currentDateTime(), Qt::white, 1, QStringLiteral("again"));
    EXPECT_EQ(highlightOf(2), Highlight::CURRENT);
    // A channel shown in the secondary view does not flash its tab.
    m_tabs.onMakeChannelWithRowIdCurrent(0);
    // Row 2 was current in between, which cleared its earlier mark. The NONE below therefore shows
    // that the new line set no highlight.
    m_pStorage->findChatChannel(pA)->setDisplayed(true);
    m_pStorage->addChannelLine(QDateTime::currentDateTime(), Qt::white, 1, QStringLiteral("quiet"));
    EXPECT_EQ(highlightOf(2), Highlight::NONE);
}

TEST_F(ChatChannelTabControllerTest, HiddenTabsAreCountedUpToTheTabsAndSummedOnTheButtons)
{
    openChannels({"A", "B"});
    QSignalSpy left(&m_tabs, &TChatChannelTabController::leftButtonHighlightChanged);
    // More tabs are reported hidden than the four that exist, and the count is cut to 4.
    m_tabs.setNumberOfHiddenTabs(10, 0);
    EXPECT_EQ(m_tabs.hiddenLeftTabCount(), 4u);
    EXPECT_EQ(left.count(), 1);
    m_tabs.onMakeChannelWithRowIdCurrent(3);
    // The first three rows are hidden on the left. The current tab at row 3 is not among them, so
    // its highlight stays out of the button's.
    m_tabs.setNumberOfHiddenTabs(3, 0);
    // A updated, then the Server Log flashing: the button shows the flash, then the update.
    m_pStorage->addChannelLine(QDateTime::currentDateTime(), Qt::white, 1, QStringLiteral("a"));
    // Long enough for A's flash to end. The assertion after it stops the test if A is still
    // flashing, since the button could then not show the update alone.
    QTest::qWait(1100);
    ASSERT_EQ(highlightOf(2), Highlight::UPDATED);
    EXPECT_EQ(m_tabs.leftButtonHighlight(), uint(Highlight::UPDATED));
    m_pStorage->addServerLogLine(QDateTime::currentDateTime(), Qt::white, QStringLiteral("log"));
    EXPECT_EQ(m_tabs.leftButtonHighlight(), uint(Highlight::FLASHING));
    // When the Server Log's flash is over, the button falls back to the update that both hidden
    // tabs now have in common with nothing stronger above it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_tabs.leftButtonHighlight() == uint(Highlight::UPDATED); }, 3000));
    EXPECT_EQ(m_tabs.rightButtonHighlight(), uint(Highlight::NONE));
}

TEST_F(ChatChannelTabControllerTest, NewChannelsTakeTheCurrentTabOnlyWhileTabFocusingIsOn)
{
    // Asking for the front is not enough: both this flag and tab focusing are needed. The first
    // channel opens at row 2 without them both, the second at row 3 with them, and the third lacks
    // the flag.
    m_pStorage->openPrivateMessageChannel(QStringLiteral("Ann"), true);
    EXPECT_EQ(m_tabs.rowCount(), 3);
    EXPECT_EQ(m_tabs.currentRowId(), 0);
    m_tabs.setTabFocusingEnabled(true);
    m_pStorage->openPrivateMessageChannel(QStringLiteral("Bob"), true);
    EXPECT_EQ(m_tabs.currentRowId(), 3);
    m_pStorage->openPrivateMessageChannel(QStringLiteral("Cid"), false);
    EXPECT_EQ(m_tabs.currentRowId(), 3);
}

TEST_F(ChatChannelTabControllerTest, RowsOutsideTheTabsChangeNothing)
{
    openChannels({"A", "B"});
    m_tabs.onMakeChannelWithRowIdCurrent(2);
    int clicked = 0;
    // A Qt connection accepts a slot with fewer arguments than the signal, so the lambda can count
    // the clicks without taking their values.
    QObject::connect(&m_tabs, &TChatChannelTabController::chatChannelTabClicked, [&clicked] { ++clicked; });
    QSignalSpy moved(&m_tabs, &QAbstractItemModel::rowsMoved);
    // The four tabs are rows 0 to 3, so 4 is the first row past the end. moveTab gets each bad row
    // once as source and once as target.
    for (const int row : {-1, 4, 99}) {
        m_tabs.onChannelTabClicked(row, Qt::LeftButton, 0);
        m_tabs.selectTab(row);
        m_tabs.moveTab(row, 0);
        m_tabs.moveTab(0, row);
        EXPECT_FALSE(m_tabs.data(m_tabs.index(row), TChatChannelTabController::CHANNEL_NAME_ROLE).isValid());
    }
    EXPECT_EQ(clicked, 0);
    EXPECT_EQ(moved.count(), 0);
    EXPECT_EQ(m_tabs.currentRowId(), 2);
    // A valid row still works, so the calls above were turned down for their rows and not because
    // selecting does nothing.
    m_tabs.selectTab(3);
    EXPECT_EQ(m_tabs.currentRowId(), 3);
}

TEST_F(ChatChannelTabControllerTest, AChannelNameWithMarkupIsAPlainName)
{
    m_pStorage->openChatChannel(numbered(4, QStringLiteral("<b>x</b>")), false);
    // The model hands the name on unchanged, neither stripped nor escaped.
    EXPECT_EQ(tabNames().last(), QStringLiteral("<b>x</b>"));
}

}  // namespace
}  // namespace marok::gamewindow
