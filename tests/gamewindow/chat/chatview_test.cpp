// The chat console and the open-channel dialog as the player sees them: their real QML with the
// real controller, the texts on the tabs and rows, clicks and keys that reach the controller.
#include "chatviewfixture.h"

#include "chat/chatchannel.h"
#include "chat/chatchannelidentifier.h"
#include "chat/chatchannelstorage.h"
#include "chat/chatgameactions.h"
#include "gameactions/chatactions.h"
#include "main/casenames.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace marok::gamewindow::test {
namespace {

// Drives the chat console and the open-channel dialog without a server. A test attaches a session,
// shows the window, and writes channels and lines straight into the session's channel storage or
// hands the dialog its list. It then waits for the QML items, clicks or types on them, and reads
// the game actions that the controller published. takePublished empties that record, so tests call
// it just before the input they examine. Items are found by object name, with a row number at the
// end for tabs, lines and channels.
class ChatConsoleViewTest : public ChatViewTest
{
protected:
    // The open-channel dialog with the server's Trade and Help channels, shown.
    TOpenChatChannelDialogController& openChannelDialogWithTradeAndHelp()
    {
        // The session is attached before the window shows. The window is taller than in the
        // console tests, to give the dialog room.
        attachSession();
        showWindow(QSize(800, 600));
        TOpenChatChannelDialogController& dialog = m_pChat->openChatChannelDialogController();
        dialog.showChannelList({std::make_shared<chat::TChannelIDChatChannelIdentifier>(5, QStringLiteral("Trade")),
                                std::make_shared<chat::THelpChannelIdentifier>()});
        // An EXPECT, because ASSERT cannot be used in a function that returns a value. Tests that
        // rely on the dialog can assert it again themselves.
        EXPECT_TRUE(dialogShows(dialog));
        return dialog;
    }
};

TEST_F(ChatConsoleViewTest, ShowsTabsAndLinesAndTakesClicksAndKeys)
{
    // Holds before any session is attached: the link to the view does not depend on one.
    EXPECT_TRUE(m_pChat->isConnectedToView());
    attachSession();
    showWindow(QSize(800, 260));
    const auto pStorage = m_pSession->getChatChannelStorage();
    pStorage->openChatChannel(std::make_shared<chat::TChannelIDChatChannelIdentifier>(5, QStringLiteral("Trade")),
                              false);
    // A name that looks like markup must appear on the tab letter by letter, not as a bold x.
    pStorage->openChatChannel(std::make_shared<chat::TChannelIDChatChannelIdentifier>(6, QStringLiteral("<b>x</b>")),
                              false);
    const QDateTime time(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC);
    pStorage->addLocalChatLine(time, QColor(240, 240, 0), QStringLiteral("hi & welcome"), QStringLiteral("Ann"), 20,
                               false, 0);
    pStorage->addLocalChatLine(time, QColor(240, 240, 0), QStringLiteral("second"), QStringLiteral("Bob"), 7, false, 0);
    // Local Chat and the server log are there from the start, and the two opened channels follow
    // them as rows 2 and 3.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownTabNames().size() == 4; }, 2000));
    EXPECT_EQ(shownTabNames(),
              (QStringList{englishText("chat_channel_name_local_chat"), englishText("chat_channel_name_server_log"),
                           "Trade", "<b>x</b>"}));
    EXPECT_EQ(m_pChat->chatChannelTabController().currentRowId(), 0);

    // The rows as the player reads them, newest at the bottom (row 0).
    QQuickItem* pNewest = nullptr;
    // The view makes its rows later than the storage gets the lines, so the item is looked up
    // again until it exists. The lambda also stores it for the checks below.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (pNewest = chatItem(QStringLiteral("chatLine0"))) != nullptr; }, 2000));
    EXPECT_EQ(shownLineText(0), QStringLiteral("03:04 Bob [7]: second"));
    // The ampersand must come through as typed, just like the markup in the tab's name.
    EXPECT_EQ(shownLineText(1), QStringLiteral("03:04 Ann [20]: hi & welcome"));
    QQuickItem* pOlder = chatItem(QStringLiteral("chatLine1"));
    ASSERT_NE(pOlder, nullptr);
    // Scene y grows downwards, so the older line has the smaller value.
    EXPECT_LT(pOlder->mapToScene(QPointF()).y(), pNewest->mapToScene(QPointF()).y());
    EXPECT_GT(pNewest->height(), 0);

    // A click on a tab makes it current and shows its channel.
    clickItem(chatItem(QStringLiteral("chatTab2")));
    // Rows 0 and 1 are Local Chat and the server log, so row 2 is Trade, the first channel opened
    // above.
    EXPECT_EQ(m_pChat->chatChannelTabController().currentRowId(), 2);
    EXPECT_EQ(m_pChat->mainChatChannelController().channelName(), QStringLiteral("Trade"));
    EXPECT_TRUE(chatItem(QStringLiteral("closeChannelButton"))->isEnabled());

    // The buttons: open channel asks for the list, ignore list opens the filter.
    takePublished();
    clickItem(chatItem(QStringLiteral("openChannelButton")));
    clickItem(chatItem(QStringLiteral("ignoreListButton")));
    // The types come in the order of the clicks: 42 from the open-channel button, then 154 from
    // the ignore-list button.
    EXPECT_EQ(takePublishedTypes(), (std::vector<int>{42, 154}));
    EXPECT_FALSE(chatItem(QStringLiteral("exivaOptionsButton"))->isVisible());

    // Typing in the input line and Return: the text goes to the channel, the line empties.
    QQuickItem* pInput = chatItem(QStringLiteral("chatInput"));
    pInput->forceActiveFocus();
    typeLatin1(QStringLiteral("hi"));
    QTest::keyClick(&window(), Qt::Key_Return);
    const auto published = takePublished();
    ASSERT_EQ(published.size(), 1u);
    // Trade is still current, so the line goes out as a message with channel id 5. In Local Chat
    // the same key publishes the action with a speech volume instead.
    const auto pSend = std::dynamic_pointer_cast<gameactions::TGameActionSendChatMessageWithChannelID>(
        published.front());
    ASSERT_NE(pSend, nullptr);
    EXPECT_EQ(pSend->getText(), QStringLiteral("hi"));
    EXPECT_EQ(pSend->getChannelId(), 5);
    EXPECT_EQ(pInput->property("text").toString(), QString());
    // Up brings the sent line back.
    QTest::keyClick(&window(), Qt::Key_Up);
    // The input was empty a moment ago, so this text can only come from the history of sent lines.
    EXPECT_EQ(pInput->property("text").toString(), QStringLiteral("hi"));

    makeTabCurrent(0);
    const QImage screenshot = saveScreenshot(QStringLiteral("chat"), QStringLiteral("console"));
    EXPECT_FALSE(screenshot.isNull());
}

// A pasted text beyond the line's limit is cut there, and the line says so.
TEST_F(ChatConsoleViewTest, AFullInputLineSaysItIsFull)
{
    attachSession();
    showWindow(QSize(800, 260));
    QQuickItem* pInput = chatItem(QStringLiteral("chatInput"));
    QQuickItem* pHint = chatItem(QStringLiteral("chatInputFullHint"));
    ASSERT_NE(pHint, nullptr);
    EXPECT_FALSE(pHint->isVisible());
    pInput->forceActiveFocus();
    // Goes through the input's own insert method, so that the limit is applied by the item itself:
    // of 10000 characters, 255 remain.
    QMetaObject::invokeMethod(pInput, "insert", Q_ARG(int, 0), Q_ARG(QString, QString(10000, QLatin1Char('a'))));
    EXPECT_EQ(pInput->property("length").toInt(), 255);
    EXPECT_TRUE(pHint->isVisible());
    saveScreenshot(QStringLiteral("chat"), QStringLiteral("input-full"));
    // One character less, 254, is below the limit again, and the hint must go at once.
    QTest::keyClick(&window(), Qt::Key_Backspace);
    EXPECT_FALSE(pHint->isVisible());
}

// One pasted text and the text that must be sent for it; the name becomes part of the test's name.
struct TPasteCase
{
    const char* name;
    QString pasted;
    QString sent;
};

// The fixture already brings the gtest base class, so the parameter comes from WithParamInterface.
// TestWithParam would add a second one.
class ChatConsolePasteTest
    : public ChatConsoleViewTest
    , public ::testing::WithParamInterface<TPasteCase>
{
};

// A pasted TAB or line break separates the words it stood between, as a space.
TEST_P(ChatConsolePasteTest, APastedSeparatorIsSentAsASpace)
{
    attachSession();
    showWindow(QSize(800, 260));
    QQuickItem* pInput = chatItem(QStringLiteral("chatInput"));
    ASSERT_NE(pInput, nullptr);
    // The text takes the player's way, through the system clipboard and Ctrl+V, so the separators
    // meet the same handling as in a real paste.
    QGuiApplication::clipboard()->setText(GetParam().pasted);
    pInput->forceActiveFocus();
    takePublished();
    QTest::keyClick(&window(), Qt::Key_V, Qt::ControlModifier);
    // Return must not come before the pasted text is in the line, or there would be nothing to
    // send.
    ASSERT_TRUE(QTest::qWaitFor([pInput] { return !pInput->property("text").toString().isEmpty(); }, 2000));
    QTest::keyClick(&window(), Qt::Key_Return);
    const auto published = takePublished();
    ASSERT_EQ(published.size(), 1u);
    // No tab was chosen, so Local Chat is current and its lines carry a speech volume, not a
    // channel id.
    const auto pSend = std::dynamic_pointer_cast<gameactions::TGameActionSendChatMessageWithSpeechVolume>(
        published.front());
    ASSERT_NE(pSend, nullptr);
    EXPECT_EQ(pSend->getText(), GetParam().sent);
}

// Each break becomes exactly one space, and the pair \r\n counts as one break: "line one\r\nline
// two" is sent as "line one line two", not with two spaces.
INSTANTIATE_TEST_SUITE_P(Separators, ChatConsolePasteTest,
                         ::testing::Values(TPasteCase{"Tab", QStringLiteral("tab\there"), QStringLiteral("tab here")},
                                           TPasteCase{"LineBreaks",
                                                      QStringLiteral("line one\r\nline two\nline three\rline four"),
                                                      QStringLiteral("line one line two line three line four")}),
                         marok::test::TCaseNameMember());

// The tutorial's talk step: its marker frames the NPC's keyword in the NPC channel, where a click
// says the keyword (the keyboard is the tutorial's while it runs).
TEST_F(ChatConsoleViewTest, TheTutorialMarkerFramesTheNpcKeywordThatAClickSays)
{
    attachSession();
    showWindow(QSize(800, 260));
    const auto pStorage = m_pSession->getChatChannelStorage();
    const QDateTime time(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC);
    // The braces mark the keyword. In the shown line it is a link whose target is the bare word,
    // hi.
    pStorage->addNpcLine(time, QColor(96, 248, 248), QStringLiteral("Well met. Say {hi} to me when you are ready."),
                         QStringLiteral("Trainer Osric"));
    // The marker is tied to the keyword's text, not to a line or a position; 7 is the id expected
    // on the item below.
    pStorage->setNpcChannelTutorialMarker(7, QStringLiteral("hi"));
    // The NPC's line opens its own channel, the third tab after Local Chat and the server log,
    // which is row 2.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownTabNames().size() == 3; }, 2000));
    makeTabCurrent(2);
    QQuickItem* pMarker = nullptr;
    // The marker's item exists only once the channel is shown and laid out, so it is awaited like
    // the rows.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (pMarker = chatItem(QStringLiteral("chatKeywordTutorialMarker"))) != nullptr; }, 2000));
    EXPECT_EQ(pMarker->property("markerID").toInt(), 7);
    saveScreenshot(QStringLiteral("chat"), QStringLiteral("npc-keyword-tutorial-marker"));
    QQuickItem* pLine = chatItem(QStringLiteral("chatLine0"));
    ASSERT_NE(pLine, nullptr);
    // linkAt works in the line's own coordinates, so the marker's centre is mapped into the line
    // first.
    const QPointF centre = pMarker->mapToItem(pLine, QPointF(pMarker->width() / 2, pMarker->height() / 2));
    QString link;
    // Asks the laid-out text which link lies under that point, which ties the marker to the drawn
    // word and not to a computed place.
    QMetaObject::invokeMethod(pLine, "linkAt", Q_RETURN_ARG(QString, link), Q_ARG(qreal, centre.x()),
                              Q_ARG(qreal, centre.y()));
    EXPECT_EQ(link, QStringLiteral("hi")) << "the marker lies over the keyword";
    // The two bounds keep the frame around a word: wider than a sliver, yet under a quarter of the
    // line.
    EXPECT_GT(pMarker->width(), 8);
    EXPECT_LT(pMarker->width(), pLine->width() / 4);

    takePublished();
    // A mouse event needs window coordinates, so the same centre is mapped to the scene this time.
    // The marker must let the click reach the keyword.
    QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier,
                      pMarker->mapToScene(QPointF(pMarker->width() / 2, pMarker->height() / 2)).toPoint());
    const auto published = takePublished();
    ASSERT_EQ(published.size(), 1u);
    const auto pSay = std::dynamic_pointer_cast<gameactions::TGameActionSetCurrentChatChannelInputText>(
        published.front());
    ASSERT_NE(pSay, nullptr);
    EXPECT_EQ(pSay->getText(), QStringLiteral("hi"));

    pStorage->removeAllTutorialMarkers();
    // Without markers the item itself disappears, so the lookup has to come back empty.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return chatItem(QStringLiteral("chatKeywordTutorialMarker")) == nullptr; }, 2000));
}

// Counts the rows of the chat views that are deleted, as the event loop gets round to them.
class TDroppedRowCounter : public QObject
{
public:
    // A filter on the application sees the events of the objects in its thread, so rows are
    // counted without knowing them beforehand. The destructor takes it off again.
    TDroppedRowCounter() { QCoreApplication::instance()->installEventFilter(this); }
    ~TDroppedRowCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
    int count() const { return m_count; }

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        // deleteLater posts this event, and it arrives while the row still exists, so its object
        // name can be read. Rows are told from other objects by the "chatLine" prefix.
        if (pEvent->type() == QEvent::DeferredDelete && pObject->objectName().startsWith(QStringLiteral("chatLine")))
            ++m_count;
        // False lets the event go on to its object; true would keep the row from being deleted.
        return false;
    }

private:
    int m_count = 0;
};

// A flood's lines come many to a turn of the event loop: the view is laid out once they are in,
// so that it makes the rows it shows, not a row for each line received that waits to be deleted
// until the turn is over.
TEST_F(ChatConsoleViewTest, ABurstOfLinesInOneTurnMakesOnlyTheRowsItShows)
{
    attachSession();
    showWindow(QSize(800, 260));
    const auto pStorage = m_pSession->getChatChannelStorage();
    const QDateTime time(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC);
    // The number makes each line distinct, so the wait below can recognise the last one.
    const auto say = [&](int number) {
        pStorage->addLocalChatLine(time, QColor(240, 240, 0), QStringLiteral("line %1").arg(number),
                                   QStringLiteral("Ann"), 20, false, 0);
    };
    say(0);
    // The view is up with its first row before counting starts, so building it does not add to the
    // result.
    ASSERT_TRUE(QTest::qWaitFor([&] { return chatItem(QStringLiteral("chatLine0")) != nullptr; }, 2000));
    TDroppedRowCounter dropped;
    constexpr int BURST = 1500;
    // The loop never returns to the event loop, so all 1500 lines fall into a single turn.
    for (int number = 1; number <= BURST; ++number)
        say(number);
    QQuickItem* pNewest = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            pNewest = chatItem(QStringLiteral("chatLine0"));
            return pNewest && pNewest->property("text").toString().contains(QStringLiteral("line %1").arg(BURST));
        },
        2000));
    // Delivers the deletions that are still queued, so that the count is complete before it is
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A row made for each line would bring the count near 1500. The limit of 50 leaves room for
    // the few rows replaced on the visible page.
    EXPECT_LT(dropped.count(), 50) << "rows made for lines that were never shown";
    saveScreenshot(QStringLiteral("chat"), QStringLiteral("burst"));
}

TEST_F(ChatConsoleViewTest, TheSecondaryViewShowsBesideTheMainView)
{
    attachSession();
    showWindow(QSize(800, 260));
    const auto pStorage = m_pSession->getChatChannelStorage();
    pStorage->addServerLogLine(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC), QColor(255, 255, 255),
                               QStringLiteral("The server says hello."));
    // Row 1 is the server log. Local Chat stays in the main view, so both are shown at once.
    m_pChat->onSelectTabAsSecondaryChannel(1);
    QQuickItem* pSecondary = chatItem(QStringLiteral("secondaryChatOutput"));
    ASSERT_NE(pSecondary, nullptr);
    // Being visible is not enough: the layout must also give the second view real width.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pSecondary->isVisible() && pSecondary->width() > 100; }, 2000));
    EXPECT_TRUE(pStorage->getServerLogChannel()->isDisplayed());
    saveScreenshot(QStringLiteral("chat"), QStringLiteral("secondary"));
    // A row outside the tabs shows nothing there.
    m_pChat->onSelectTabAsSecondaryChannel(7);
    // Row 7 does not exist, since there are only two tabs. The call clears the second view instead
    // of keeping the server log there, and the log no longer counts as displayed.
    EXPECT_FALSE(pStorage->getServerLogChannel()->isDisplayed());
    EXPECT_EQ(m_pChatItem->property("secondaryChatChannelModel").value<QObject*>(), nullptr);
}

TEST_F(ChatConsoleViewTest, TabGoesRoundTheOpenChannelDialogAndTheArrowsChooseTheChannel)
{
    TOpenChatChannelDialogController& dialog = openChannelDialogWithTradeAndHelp();
    ASSERT_TRUE(dialogShows(dialog));
    QQuickItem* pDialog = dialog.dialogItem();
    // The round starts from this field, so the next stop is the open button and the field itself
    // comes last.
    findItem(pDialog, QStringLiteral("privateMessageRecipient"))->forceActiveFocus();
    // The list's stop is its chosen row, which holds the list's focus.
    const QStringList forward{"openButton", "cancelButton", "channelRow0", "privateMessageRecipient"};
    // The same stops are walked both ways; backwardRound derives the expected order for Shift+Tab
    // from the forward list.
    for (const bool isForward : {true, false}) {
        SCOPED_TRACE(isForward ? "Tab" : "Shift+Tab");
        QStringList names;
        for (const TTabStop& stop : tabRound(isForward)) {
            names.append(stop.name);
            // Checked at each stop, because a stop that takes the focus without drawing it leaves
            // a keyboard user lost.
            EXPECT_TRUE(stop.focusDrawn) << stop.name.toStdString() << " draws no focus";
        }
        EXPECT_EQ(names, isForward ? forward : backwardRound(forward));
    }
    // The keyboard alone opens the second channel.
    QTest::keyClick(&window(), Qt::Key_Backtab);
    // One step back from the recipient field is the chosen row, as in the forward list, where
    // channelRow0 stands just before that field.
    ASSERT_TRUE(findItem(pDialog, QStringLiteral("channelRow0"))->hasActiveFocus());
    // Moves the choice from row 0, Trade, to row 1, Help, which Return then opens.
    QTest::keyClick(&window(), Qt::Key_Down);
    saveScreenshot(QStringLiteral("chat"), QStringLiteral("openchannel-list-focus"));
    takePublished();
    QTest::keyClick(&window(), Qt::Key_Return);
    const auto published = takePublished();
    ASSERT_EQ(published.size(), 1u);
    const auto pOpen = std::dynamic_pointer_cast<gameactions::TGameActionChatChannel>(published.front());
    ASSERT_NE(pOpen, nullptr);
    EXPECT_EQ(pOpen->getChannel()->getDisplayName(), englishText("chat_channel_name_help"));
}

TEST_F(ChatConsoleViewTest, TheOpenChannelDialogListsTheServersChannelsAndOpensTheChosenOne)
{
    TOpenChatChannelDialogController& dialog = openChannelDialogWithTradeAndHelp();
    ASSERT_TRUE(dialogShows(dialog));
    // The rows keep the order in which the list was given, so row 0 is Trade.
    EXPECT_EQ(dialog.channelNames(), (QStringList{"Trade", englishText("chat_channel_name_help")}));
    QQuickItem* pDialog = dialog.dialogItem();
    ASSERT_NE(findItem(pDialog, QStringLiteral("channelRow1")), nullptr);
    saveScreenshot(QStringLiteral("chat"), QStringLiteral("openchannel"));
    // Rows outside the list open nothing.
    takePublished();
    // With two channels the valid rows are 0 and 1, so -1 and 2 are the nearest values outside on
    // either side. Neither may publish an action or close the dialog.
    dialog.onOpenChannelFromList(-1);
    dialog.onOpenChannelFromList(2);
    EXPECT_TRUE(takePublished().empty());
    EXPECT_TRUE(dialogShows(dialog));

    clickItem(findItem(pDialog, QStringLiteral("channelRow0")));
    // Choosing a row opens nothing yet; the button does, and exactly one action comes from the two
    // clicks.
    clickItem(findItem(pDialog, QStringLiteral("openButton")));
    const auto published = takePublished();
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published.front()->getType(), 43);
    const auto pOpen = std::dynamic_pointer_cast<gameactions::TGameActionChatChannel>(published.front());
    ASSERT_NE(pOpen, nullptr);
    EXPECT_EQ(pOpen->getChannel()->getDisplayName(), QStringLiteral("Trade"));
    // Opening a channel also closes the dialog, so the next part has to show it again.
    EXPECT_FALSE(dialog.isDialogOpen());

    // A recipient's name opens a private conversation.
    dialog.showChannelList({});
    // The dialog was shown with an empty list: a private conversation needs only this field, no
    // channel to choose.
    QQuickItem* pRecipient = findItem(dialog.dialogItem(), QStringLiteral("privateMessageRecipient"));
    ASSERT_NE(pRecipient, nullptr);
    pRecipient->forceActiveFocus();
    typeLatin1(QStringLiteral("Ann"));
    QTest::keyClick(&window(), Qt::Key_Return);
    const auto privateOpen = takePublished();
    ASSERT_EQ(privateOpen.size(), 1u);
    const auto pPrivate = std::dynamic_pointer_cast<gameactions::TGameActionChatChannel>(privateOpen.front());
    ASSERT_NE(pPrivate, nullptr);
    // The typed name makes a MessageTo identifier, which carries the name instead of a channel id.
    EXPECT_EQ(pPrivate->getChannel()->getType(), chat::TChatChannelIdentifierBase::MessageTo);
    EXPECT_EQ(pPrivate->getChannel()->getName(), QStringLiteral("Ann"));
}

// Spaces are no part of a name: alone they are no recipient, and Return opens the chosen channel,
// not a conversation under a tab without a name; around a name they are left out of it.
TEST_F(ChatConsoleViewTest, SpacesInTheRecipientFieldAreNoPartOfTheNameItOpens)
{
    // One typed text with the type and the name of the channel that Return must open.
    struct TRecipientCase
    {
        const char* name;
        QString typed;
        int channelType;
        QString channelName;
    };
    const TRecipientCase cases[] = {
        {"only spaces", QStringLiteral("   "), chat::TChatChannelIdentifierBase::ChannelId, QStringLiteral("Trade")},
        {"spaces around a name", QStringLiteral("  Ann "), chat::TChatChannelIdentifierBase::MessageTo,
         QStringLiteral("Ann")},
    };
    TOpenChatChannelDialogController& dialog = openChannelDialogWithTradeAndHelp();
    for (const TRecipientCase& recipientCase : cases) {
        // The first case finds the dialog open from the helper. Return closes it, so the next case
        // shows it again with the same two channels.
        if (!dialog.isDialogOpen())
            dialog.showChannelList({std::make_shared<chat::TChannelIDChatChannelIdentifier>(5, QStringLiteral("Trade")),
                                    std::make_shared<chat::THelpChannelIdentifier>()});
        QQuickItem* pRecipient = findItem(dialog.dialogItem(), QStringLiteral("privateMessageRecipient"));
        ASSERT_NE(pRecipient, nullptr) << recipientCase.name;
        pRecipient->forceActiveFocus();
        // Selects whatever the field still holds, so that the typed text replaces it and no case
        // sees the text of the one before.
        QTest::keyClick(&window(), Qt::Key_A, Qt::ControlModifier);
        typeLatin1(recipientCase.typed);
        takePublished();
        QTest::keyClick(&window(), Qt::Key_Return);
        const auto published = takePublished();
        ASSERT_EQ(published.size(), 1u) << recipientCase.name;
        const auto pOpen = std::dynamic_pointer_cast<gameactions::TGameActionChatChannel>(published.front());
        ASSERT_NE(pOpen, nullptr) << recipientCase.name;
        // "   " leaves no name and falls back to the chosen row, Trade, with no row clicked. "
        // Ann " leads to a conversation with "Ann".
        EXPECT_EQ(pOpen->getChannel()->getType(), recipientCase.channelType) << recipientCase.name;
        EXPECT_EQ(pOpen->getChannel()->getDisplayName(), recipientCase.channelName) << recipientCase.name;
    }
}

}  // namespace
}  // namespace marok::gamewindow::test
