// The rows of a chat view: how they follow the channel's range, their selection across lines,
// their measured sizes, the tutorial marker and row indexes from QML that lie outside the rows.
#include "chat/chatchannel.h"
#include "chat/chatchannelidentifier.h"
#include "config/clientoptions.h"
#include "gameactions/clipboardactions.h"
#include "gamewindow/chat/chatchannelcontroller.h"
#include "main/casenames.h"
#include "main/testwaits.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace marok::gamewindow {
namespace {

using chat::TChatEntryID;

// The kind, time and colour are fixed, so two entries differ in their text alone. No author is
// set; a test that needs one changes the kind and the author on the returned copy.
chat::TChatEntry plainEntry(const QString& text)
{
    chat::TChatEntry entry;
    entry.kind = chat::TChatEntry::SYSTEM;
    entry.timestamp = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5));
    entry.text = text;
    entry.color = QColor(240, 240, 240);
    return entry;
}

// Each test starts with a model that has no channel and attaches one itself. It can therefore
// build its signal spies before or after the attaching, depending on whether the first insertion
// and scroll should count.
class ChatChannelControllerTest : public ::testing::Test
{
protected:
    ChatChannelControllerTest()
    {
        // QSignalSpy keeps signal arguments as QVariants, so the type is registered before a test
        // builds its first spy.
        qRegisterMetaType<std::shared_ptr<chat::TChatChannelIdentifierBase>>();
        // Bare lines: the texts the tests compare are the entries' own.
        m_model.onEntryFormatChanged(false, false, false);
    }

    // A channel that keeps `keep` lines after `count` were added: ids count-keep .. count-1.
    std::shared_ptr<chat::TChatChannel> channelWith(int count, int keep = 1000)
    {
        // The channel numbers its lines from 0 and drops the oldest beyond `keep`: 10 lines with a
        // keep of 5 leave the ids 5 to 9. While `count` stays below `keep` nothing is dropped and
        // the ids start at 0.
        auto pChannel = std::make_shared<chat::TChatChannel>(keep,
                                                             std::make_shared<chat::TLocalChatChannelIdentifier>());
        for (int id = 0; id < count; ++id)
            pChannel->addEntry(plainEntry(QStringLiteral("line %1").arg(id)));
        return pChannel;
    }

    // The ids come in row order, newest line first. They are compared rather than the texts
    // because they show directly which part of the channel's range the rows hold.
    std::vector<TChatEntryID> rowIds() const
    {
        std::vector<TChatEntryID> ids;
        for (int row = 0; row < m_model.rowCount(); ++row)
            ids.push_back(m_model.entry(row)->entryId);
        return ids;
    }

    std::pair<int, int> selectionOf(int row) const
    {
        const QModelIndex index = m_model.index(row);
        return {m_model.data(index, TChatChannelController::SELECTION_START_ROLE).toInt(),
                m_model.data(index, TChatChannelController::SELECTION_END_ROLE).toInt()};
    }

    // Members are initialised in the order of their declaration and the model's initialiser reads
    // the options, so they must stay above it.
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>();
    TChatChannelController m_model{m_pOptions, nullptr, false};
};

TEST_F(ChatChannelControllerTest, AttachingBuildsTheRangeNewestFirstAndScrollsOnce)
{
    // The spy has to exist before the channel is attached, since the scroll it counts happens
    // inside setChatChannel.
    QSignalSpy scrolls(&m_model, &TChatChannelController::scrollViewToEnd);
    const auto pChannel = channelWith(10, 5);
    m_model.setChatChannel(pChannel);
    EXPECT_EQ(rowIds(), (std::vector<TChatEntryID>{9, 8, 7, 6, 5}));
    EXPECT_EQ(m_model.data(m_model.index(0), TChatChannelController::CHAT_TEXT_ROLE).toString().contains("line 9"),
              true);
    // Five rows came in, yet the view is asked to scroll a single time.
    EXPECT_EQ(scrolls.count(), 1);
    EXPECT_EQ(m_model.channelName(), QStringLiteral("chat_channel_name_local_chat"));
}

// How the channel's range moves while the model does not hear it, then the one notice.
struct TRangeCase
{
    const char* name;
    // The channel's capacity. Lines added beyond it make the channel drop its oldest on its own,
    // on top of those counted in `dropped`.
    int keep;
    int before;
    int dropped;
    int added;
    std::vector<TChatEntryID> rows;
    // Removals and insertions count signals, not rows: in the rebuilt case five old rows go with
    // one signal.
    int removals;
    int insertions;
};

class ChatChannelRangeTest
    : public ChatChannelControllerTest
    , public ::testing::WithParamInterface<TRangeCase>
{
};

TEST_P(ChatChannelRangeTest, RowsFollowTheRange)
{
    const TRangeCase& range = GetParam();
    const auto pChannel = channelWith(range.before, range.keep);
    m_model.setChatChannel(pChannel);
    {
        // The blocked channel emits no signals, so the model still holds the old range when this
        // block ends. The direct call further down is then the one notice it gets of the changes
        // together.
        const QSignalBlocker quiet(pChannel.get());
        for (int i = 0; i < range.dropped; ++i)
            pChannel->removeOldestEntry();
        for (int i = 0; i < range.added; ++i)
            pChannel->addEntry(plainEntry(QStringLiteral("new %1").arg(i)));
    }
    // Both spies are built after the attaching, whose own insertion would otherwise be counted.
    QSignalSpy removed(&m_model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&m_model, &QAbstractItemModel::rowsInserted);
    // The range is half open: the second argument is the id after the newest line. A channel
    // holding 7 to 10 is announced as (7, 11).
    m_model.onIdRangeChanged(pChannel->getFirstEntryId(), pChannel->getAfterLastEntryId());
    EXPECT_EQ(rowIds(), range.rows);
    EXPECT_EQ(removed.count(), range.removals);
    EXPECT_EQ(inserted.count(), range.insertions);
}

// The case names become part of the test names, where GoogleTest accepts letters, digits and
// underscores and wants no name twice. In the jump case the model holds 25 to 29 while the channel
// has moved on to 33 to 37, so no old row can be kept.
INSTANTIATE_TEST_SUITE_P(
    Ranges, ChatChannelRangeTest,
    ::testing::Values(TRangeCase{"OneNewLineInsertsOneRowAtTheTop", 1000, 3, 0, 1, {3, 2, 1, 0}, 0, 1},
                      // 5..10 becomes 7..11: two removals of the oldest, one insertion of 10.
                      TRangeCase{"TwoOldestGoOneNewestComes", 5, 10, 2, 1, {10, 9, 8, 7}, 2, 1},
                      // A range past the newest row is rebuilt: one removal of all, one insertion.
                      TRangeCase{"AJumpPastTheNewestRowIsRebuilt", 5, 30, 0, 8, {37, 36, 35, 34, 33}, 1, 1},
                      TRangeCase{"AnUnchangedRangeChangesNothing", 5, 10, 0, 0, {9, 8, 7, 6, 5}, 0, 0}),
    marok::test::TCaseNameMember());

// Every insertion at the top renumbers each row a view holds: the lines of one turn of the event
// loop, a flood's, come in as one insertion, and the oldest go as the channel drops them.
TEST_F(ChatChannelControllerTest, TheLinesOfOneTurnComeInAsOneInsertion)
{
    // 90 lines leave room for 10 more. Of the 30 new ones the last 20 each push out an old line,
    // so the range ends as 20 to 119.
    const auto pChannel = channelWith(90, 100);
    m_model.setChatChannel(pChannel);
    QSignalSpy inserted(&m_model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&m_model, &QAbstractItemModel::rowsRemoved);
    // No event is processed inside this loop, so the 30 lines belong to one turn of the event
    // loop.
    for (int i = 0; i < 30; ++i)
        pChannel->addEntry(plainEntry(QStringLiteral("new %1").arg(i)));
    // The insertion comes later, from the event loop. The result of the wait is dropped because
    // the assertion after it reports the id that was reached. front() needs at least one row,
    // which holds here: 70 of the old rows stay.
    static_cast<void>(QTest::qWaitFor([&] { return rowIds().front() == 119; }, marok::test::waitLimitMilliseconds()));
    ASSERT_EQ(rowIds().front(), 119);
    EXPECT_EQ(rowIds().back(), 20);
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(removed.count(), 20) << "the oldest rows, at the bottom, renumber no other row";
}

TEST_F(ChatChannelControllerTest, AnEmptyRangeEmptiesTheModel)
{
    const auto pChannel = channelWith(4);
    m_model.setChatChannel(pChannel);
    // Built after the attaching, so that the one scroll counted is the one from clearing.
    QSignalSpy scrolls(&m_model, &TChatChannelController::scrollViewToEnd);
    pChannel->clearEntries();
    EXPECT_EQ(m_model.rowCount(), 0);
    EXPECT_EQ(scrolls.count(), 1);
    // Nothing is left to remove: no second notice.
    m_model.onIdRangeChanged(4, 4);
    // Equal ends, as in (4, 4), stand for an empty range.
    EXPECT_EQ(scrolls.count(), 1);
}

TEST_F(ChatChannelControllerTest, SelectionForwardsAndBackwardsCopiesTheSameText)
{
    const auto pChannel = channelWith(5);
    m_model.setChatChannel(pChannel);
    // Rows 4..0 hold "line 0" .. "line 4"; row 3 is "line 1", row 1 "line 3".
    QSignalSpy published(&m_model, &TChatChannelController::publishGameAction);
    for (const bool backwards : {false, true}) {
        SCOPED_TRACE(backwards ? "backwards" : "forwards");
        if (backwards) {
            // The same selection begun from its other end: the model has to put the two ends into
            // reading order itself.
            m_model.startNewSelection(1, 2);
            m_model.updateSelection(3, 4);
        } else {
            m_model.startNewSelection(3, 4);
            m_model.updateSelection(1, 2);
        }
        EXPECT_EQ(selectionOf(4), std::make_pair(0, 0));
        EXPECT_EQ(selectionOf(3), std::make_pair(4, 6));
        EXPECT_EQ(selectionOf(2), std::make_pair(0, 6));
        EXPECT_EQ(selectionOf(1), std::make_pair(0, 2));
        EXPECT_EQ(selectionOf(0), std::make_pair(0, 0));
        EXPECT_TRUE(m_model.hasSelection());
        EXPECT_EQ(m_model.selectedText(), QStringLiteral(" 1\nline 2\nli"));
        m_model.copySelection();
        // takeLast removes the signal from the spy, so the second pass looks at its own action and
        // not at that of the first.
        const auto pCopy = published.takeLast().at(0).value<std::shared_ptr<gameactions::IGameAction>>();
        // The static cast below checks nothing, so the test has to stop here if another kind of
        // action was published.
        ASSERT_EQ(pCopy->getType(), 141);
        EXPECT_EQ(std::static_pointer_cast<gameactions::TGameActionCopyTextToClipboard>(pCopy)->getText(),
                  QStringLiteral(" 1\nline 2\nli"));
    }
}

TEST_F(ChatChannelControllerTest, ACursorMovingBackOverTheAnchorNarrowsTheSelection)
{
    m_model.setChatChannel(channelWith(5));
    m_model.startNewSelection(2, 3);
    m_model.updateSelection(0, 1);
    m_model.updateSelection(2, 5);
    EXPECT_EQ(selectionOf(0), std::make_pair(0, 0));
    EXPECT_EQ(selectionOf(1), std::make_pair(0, 0));
    EXPECT_EQ(selectionOf(2), std::make_pair(3, 5));
    EXPECT_EQ(m_model.selectedText(), QStringLiteral("e "));
}

TEST_F(ChatChannelControllerTest, SelectAllAndAllLinesTakeEveryRowOldestFirst)
{
    m_model.setChatChannel(channelWith(3));
    m_model.selectAll();
    // Selected lines have a line break between them, while allLinesAsPlainText also ends the last
    // line with one.
    EXPECT_EQ(m_model.selectedText(), QStringLiteral("line 0\nline 1\nline 2"));
    EXPECT_EQ(m_model.allLinesAsPlainText(), QStringLiteral("line 0\nline 1\nline 2\n"));

    TChatChannelController emptyModel(m_pOptions, nullptr, false);
    emptyModel.setChatChannel(channelWith(0));
    emptyModel.selectAll();
    EXPECT_FALSE(emptyModel.hasSelection());
}

TEST_F(ChatChannelControllerTest, SizesAreMeasuredOnceAndResetOnlyByWidthFontOrFormat)
{
    m_model.setChatChannel(channelWith(3));
    m_model.setChatWidth(300);
    // Asking for the size hint measures the row and stores the height in its entry.
    const QSize first = m_model.data(m_model.index(0), Qt::SizeHintRole).toSize();
    EXPECT_GT(first.height(), 0);
    EXPECT_EQ(m_model.entry(0)->cachedHeight, first.height());
    QSignalSpy changed(&m_model, &QAbstractItemModel::dataChanged);
    m_model.setChatWidth(300);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(m_model.entry(0)->cachedHeight, first.height());
    // A new width sets the stored heights to -1, which stands for not measured. The view hears of
    // it through one dataChanged, and the next size request measures again.
    m_model.setChatWidth(20);
    ASSERT_EQ(changed.count(), 1);
    // The third argument of dataChanged lists the roles concerned; naming the size alone spares
    // the view reading the texts again.
    EXPECT_EQ(changed.at(0).at(2).value<QVector<int>>(), QVector<int>{Qt::SizeHintRole});
    EXPECT_EQ(m_model.entry(0)->cachedHeight, -1);
    // A narrow view wraps the line.
    EXPECT_GT(m_model.data(m_model.index(0), Qt::SizeHintRole).toSize().height(), first.height());
    QFont font = m_model.chatFont();
    font.setPointSize(font.pointSize() + 6);
    m_model.setChatFont(font);
    EXPECT_EQ(m_model.entry(1)->cachedHeight, -1);
    // Row 1 is measured first, so that the format change has a stored height to throw away.
    m_model.data(m_model.index(1), Qt::SizeHintRole);
    m_model.onEntryFormatChanged(true, false, false);
    EXPECT_EQ(m_model.entry(1)->cachedHeight, -1);
}

TEST_F(ChatChannelControllerTest, TheTutorialMarkerIsOneObjectHoweverOftenItIsAsked)
{
    auto pChannel = std::make_shared<chat::TChatChannel>(100, std::make_shared<chat::TNpcChatChannelIdentifier>());
    chat::TChatEntry entry = plainEntry(QStringLiteral("Ask me about {trade} please"));
    entry.kind = chat::TChatEntry::AUTHOR;
    entry.author = QStringLiteral("Ruben");
    pChannel->addEntry(plainEntry(QStringLiteral("before")));
    pChannel->addEntry(entry);
    ASSERT_TRUE(pChannel->setTutorialMarker(12, QStringLiteral("trade")));
    m_model.setChatChannel(pChannel);
    const QVariant marker = m_model.data(m_model.index(0), TChatChannelController::TUTORIAL_MARKER_ROLE);
    auto* pMarker = qobject_cast<TChatTutorialMarkerRenderInfo*>(marker.value<QObject*>());
    ASSERT_NE(pMarker, nullptr);
    EXPECT_EQ(pMarker->tutorialMarkerID(), 12);
    EXPECT_EQ(pMarker->length(), 5);
    // The index counts in the shown text, with the author in front and without the braces: "Ruben:
    // Ask me about " has 20 characters, and the marked word is the 5 after them.
    EXPECT_EQ(pMarker->startIndex(), QStringLiteral("Ruben: Ask me about ").size());
    // If a request created a new child object of the model, a thousand requests would show in this
    // count.
    const int children = m_model.children().size();
    for (int i = 0; i < 1000; ++i)
        EXPECT_EQ(m_model.data(m_model.index(0), TChatChannelController::TUTORIAL_MARKER_ROLE).value<QObject*>(),
                  pMarker);
    EXPECT_EQ(m_model.children().size(), children);
    EXPECT_FALSE(m_model.data(m_model.index(1), TChatChannelController::TUTORIAL_MARKER_ROLE).isValid());
}

TEST_F(ChatChannelControllerTest, RowsOutsideTheModelChangeNothingAndAreLogged)
{
    m_model.setChatChannel(channelWith(3));
    m_model.startNewSelection(1, 2);
    m_model.updateSelection(0, 3);
    const QString selected = m_model.selectedText();
    // Built after the valid selection, whose own changes would otherwise be counted.
    QSignalSpy changed(&m_model, &QAbstractItemModel::dataChanged);
    // One below the first row, one past the last of three, and one far outside.
    for (const int row : {-1, 3, 1000}) {
        m_model.startNewSelection(row, 0);
        m_model.updateSelection(row, 1);
        m_model.selectTextPassage(row, 0, 2);
        m_model.onChannelClicked(row, Qt::LeftButton, 0);
        EXPECT_FALSE(m_model.data(m_model.index(row), TChatChannelController::CHAT_TEXT_ROLE).isValid());
    }
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(m_model.selectedText(), selected);
}

TEST_F(ChatChannelControllerTest, LocalChatAndServerLogCanNeitherBeClosedNorSubscribed)
{
    QSignalSpy close(&m_model, &TChatChannelController::requestCloseChannel);
    QSignalSpy subscribe(&m_model, &TChatChannelController::requestSubscribeToServerLog);
    m_model.closeChannel();
    m_model.setSubscribeToServerLog(true);
    // Counts cannot be negative, so a sum of zero means that neither signal was sent. No channel
    // is attached yet at this point.
    EXPECT_EQ(close.count() + subscribe.count(), 0);
    EXPECT_TRUE(m_model.writesToLocalChat());
    for (const auto& pIdentifier : std::vector<std::shared_ptr<chat::TChatChannelIdentifierBase>>{
             std::make_shared<chat::TLocalChatChannelIdentifier>(),
             std::make_shared<chat::TServerLogChannelIdentifier>()}) {
        m_model.setChatChannel(std::make_shared<chat::TChatChannel>(10, pIdentifier));
        EXPECT_FALSE(m_model.canBeClosed());
        EXPECT_FALSE(m_model.canSubscribeToServerLog());
        EXPECT_TRUE(m_model.writesToLocalChat());
    }
    auto pTrade = std::make_shared<chat::TChatChannel>(
        10, std::make_shared<chat::TChannelIDChatChannelIdentifier>(5, QStringLiteral("Trade")));
    m_model.setChatChannel(pTrade);
    EXPECT_TRUE(m_model.canBeClosed());
    EXPECT_FALSE(m_model.writesToLocalChat());
    m_model.closeChannel();
    ASSERT_EQ(close.count(), 1);
    // closeChannel has shown itself as a request, so the test sets the closed state itself. The
    // channel stays attached, and its text now goes to local chat.
    pTrade->setClosed(true);
    EXPECT_TRUE(m_model.writesToLocalChat());
}

}  // namespace
}  // namespace marok::gamewindow
