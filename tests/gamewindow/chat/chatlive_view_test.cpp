// The chat against the fake game server: the server's lines in the tabs, the channel list and
// the open dialog, what typed lines send on the wire, private conversations, closing channels,
// and the channels reopened at the login.
#include "chatviewfixture.h"
#include "livesession.h"

#include "chat/chatchannel.h"
#include "chat/chatchannelidentifier.h"
#include "chat/chatchannelstorage.h"
#include "config/clientoptions.h"
#include "fakeloginserver.h"
#include "game/gameactionrouter.h"
#include "gameactions/gameaction.h"
#include "main/testwaits.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace marok::gamewindow::test {
namespace {

using marok::test::waitLimitMilliseconds;

// Runs the chat controller and its real view on a live session against a fake game server in the
// same process. Typed lines and clicks become game actions, the session's router turns them into
// frames, and the server answers chosen frames with prepared bodies that come back as lines, tabs
// and dialogs. Frames and answers are hex strings, and the server's record of frames grows over a
// whole test. Each step therefore waits for its effect before the next one builds on it.
const QString SESSION_KEY = QStringLiteral("c4a7e2-chat-live");
const QString CHARACTER = QStringLiteral("Aldo");
const QDateTime NOW(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC);

// One rule of the fake server: when the frame body "on" arrives, it sends the bodies in this
// order.
QJsonObject answer(const QString& on, const QStringList& bodies)
{
    return QJsonObject{{"on", on}, {"bodies", QJsonArray::fromStringList(bodies)}};
}

class ChatLiveViewTest : public ChatViewTest
{
protected:
    // Returns void because the ASSERT macros need it. The scripted bodies come without a request,
    // while each answer waits for its frame.
    void startSession(const QJsonArray& answers, const QStringList& scriptedBodies = {})
    {
        const QString modulus = m_server.makeKeyPair();
        ASSERT_FALSE(modulus.isEmpty());
        // The session key and the character name expected here must be the ones in the meta info
        // below, or the login does not match.
        ASSERT_TRUE(m_server.start(
            QJsonObject{{"outcome", "success"},
                        {"scripted_bodies", QJsonArray::fromStringList(scriptedBodies)},
                        {"answers", answers},
                        {"world_entry", QJsonObject{{"player_creature", true}}},
                        {"expect", QJsonObject{{"session_key", SESSION_KEY}, {"character_name", CHARACTER}}}}));
        // The shown time of a line comes from this clock: 03:04:05 appears as "03:04". It is set
        // before the session exists, so that no line carries another time.
        m_services.pClock->setMilliseconds(NOW.toMSecsSinceEpoch());
        m_pLive = std::make_shared<marok::test::TLiveSession>(m_services);
        auto pMetaInfo = marok::test::loopbackMetaInfo(m_server, modulus, SESSION_KEY, CHARACTER);
        pMetaInfo->maxChatBacklogLength = 1000;
        m_pLive->initialize(pMetaInfo);
        // The client's router hands the chat's actions to the session's.
        QObject::connect(m_pChat.get(), &TChatController::publishGameAction, m_pLive->getGameActionRouter().get(),
                         &marok::game::TGameActionRouter::handleGameAction);
        // The chat is attached before the session starts, so that it is already there for the
        // first line the server sends.
        m_pChat->connectToGameSession(m_pLive);
        marok::test::connectAndStartLiveSession(*m_pLive, m_tick);
        showWindow(QSize(800, 600));
    }

    void TearDown() override
    {
        // The tick stops first and the chat lets go of the session before the session stops. Both
        // pointers are tested because a failed ASSERT in startSession can leave the session unset.
        m_tick.stop();
        if (m_pChat)
            m_pChat->connectToGameSession(nullptr);
        if (m_pLive)
            m_pLive->stop();
        ChatViewTest::TearDown();
    }

    bool serverSees(const QStringList& bodies)
    {
        // qWaitFor keeps the event loop running, which the session and the server need to exchange
        // frames. False means that the time ran out.
        return QTest::qWaitFor([&] { return marok::test::serverSawBodies(m_server, bodies); }, waitLimitMilliseconds());
    }

    QString framesSeen()
    {
        // Added to failure messages, so that a timeout shows which frames did arrive.
        return QString::fromUtf8(QJsonDocument(m_server.events("frame")).toJson(QJsonDocument::Compact));
    }

    // Types the line into the console's input and presses Return.
    void say(const QString& text)
    {
        QQuickItem* pInput = chatItem(QStringLiteral("chatInput"));
        ASSERT_NE(pInput, nullptr);
        pInput->forceActiveFocus();
        // Emptied first because a line sent to a *name* leaves its prefix behind. Otherwise "#y
        // HEY" would follow "*Ann* " and be parsed as a message to Ann.
        pInput->setProperty("text", QString());
        typeLatin1(text);
        QTest::keyClick(&window(), Qt::Key_Return);
    }

    int tabRow(const QString& name)
    {
        // Looked up by name at each use, since rows can move when tabs open or close. The first
        // match wins, and -1 means that there is no such tab.
        TChatChannelTabController& tabs = m_pChat->chatChannelTabController();
        for (int row = 0; row < tabs.rowCount(); ++row) {
            if (tabs.data(tabs.index(row), TChatChannelTabController::CHANNEL_NAME_ROLE).toString() == name)
                return row;
        }
        return -1;
    }

    bool waitForTab(const QString& name)
    {
        return QTest::qWaitFor([&] { return tabRow(name) >= 0; }, waitLimitMilliseconds());
    }

    marok::test::TFakeLoginGameServer m_server;
    std::shared_ptr<marok::test::TLiveSession> m_pLive;
    QTimer m_tick;
};

TEST_F(ChatLiveViewTest, TheServersLinesChannelsAndPrivateConversationsOnTheWire)
{
    // The answers are keyed by the frames that the steps below provoke; the last argument is Ann's
    // line, which step 1 expects without asking for it.
    startSession({answer("97", {"ab020500050054726164650700040048656c70"}),
                  answer("980500", {"ac05000500547261646500000000"}),
                  // Bob answers in Trade when the player whispers, by then from Local Chat.
                  answer("9602040070737374", {"aa000000000300426f6214000705000200796f"}),
                  answer("9a0300416e6e", {"ad0300416e6e"})},
                 {"aa000000000300416e6e140001640064000702006869"});

    // 1. The server's line in Local Chat, with the time and the level.
    const auto pStorage = m_pLive->getChatChannelStorage();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return m_pChat->mainChatChannelController().rowCount() > 0; }, waitLimitMilliseconds()));
    EXPECT_EQ(m_pChat->mainChatChannelController().channelName(), englishText("chat_channel_name_local_chat"));
    EXPECT_EQ(shownLineText(0), QStringLiteral("03:04 Ann [20]: hi"));

    // 2. The channel list, then Trade from the dialog.
    clickItem(chatItem(QStringLiteral("openChannelButton")));
    ASSERT_TRUE(serverSees({"97"})) << framesSeen().toStdString();
    TOpenChatChannelDialogController& dialog = m_pChat->openChatChannelDialogController();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogShows(dialog); }, waitLimitMilliseconds()));
    // The server's channels first; the client's own ones may follow.
    EXPECT_EQ(dialog.channelNames().mid(0, 2), (QStringList{"Trade", "Help"}));
    clickItem(findItem(dialog.dialogItem(), QStringLiteral("channelRow0")));
    // The row click only chooses the channel; this button sends the request, and the tab appears
    // after the server's answer.
    clickItem(findItem(dialog.dialogItem(), QStringLiteral("openButton")));
    ASSERT_TRUE(serverSees({"980500"}));
    ASSERT_TRUE(waitForTab(QStringLiteral("Trade")));

    // 3. "hi" in Trade; Bob's answer flashes Trade's tab while Local Chat is current.
    makeTabCurrent(tabRow(QStringLiteral("Trade")));
    say(QStringLiteral("hi"));
    ASSERT_TRUE(serverSees({"9607050002006869"}));
    // Trade must not be the current tab when Bob's answer arrives there, or its tab would have no
    // news to flash. The whisper on the next line triggers that answer.
    makeTabCurrent(0);
    say(QStringLiteral("#w psst"));
    TChatChannelTabController& tabs = m_pChat->chatChannelTabController();
    const int trade = tabRow(QStringLiteral("Trade"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return tabs.tabHighlightOfRow(trade) == TChatChannelTabRenderInfo::FLASHING; },
                                waitLimitMilliseconds()))
        << framesSeen().toStdString();
    // The flashing is temporary and settles into UPDATED while the tab stays unread.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return tabs.tabHighlightOfRow(trade) == TChatChannelTabRenderInfo::UPDATED; }, 3000));

    // 4. The input syntax on the wire.
    say(QStringLiteral("*Ann* hi"));
    // The prefix stays in the input for the next message to the same person; only the text after
    // it is gone.
    EXPECT_EQ(chatItem(QStringLiteral("chatInput"))->property("text").toString(), QStringLiteral("*Ann* "));
    say(QStringLiteral("#y HEY"));
    say(QStringLiteral("@Gm@ x"));
    ASSERT_TRUE(serverSees({"96050300416e6e02006869", "9602040070737374", "96030300484559", "96100200476d010078"}))
        << framesSeen().toStdString();

    // 5. A private conversation from the dialog's recipient field.
    m_pChat->requestChannelList();
    // The second request gets the same prepared answer as the first, so the dialog opens again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogShows(dialog); }, waitLimitMilliseconds()));
    QQuickItem* pRecipient = findItem(dialog.dialogItem(), QStringLiteral("privateMessageRecipient"));
    pRecipient->forceActiveFocus();
    typeLatin1(QStringLiteral("Ann"));
    clickItem(findItem(dialog.dialogItem(), QStringLiteral("openButton")));
    ASSERT_TRUE(serverSees({"9a0300416e6e"}));
    ASSERT_TRUE(waitForTab(QStringLiteral("Ann")));
    makeTabCurrent(tabRow(QStringLiteral("Ann")));
    EXPECT_EQ(m_pChat->mainChatChannelController().channelName(), QStringLiteral("Ann"));
    // Step 4 already sent the same body with "*Ann* hi". Only frames after this count can prove
    // that the private tab addresses Ann by itself.
    const int framesBefore = m_server.events("frame").size();
    say(QStringLiteral("hi"));
    // No prefix was typed here, so the line empties completely, unlike after "*Ann* hi".
    EXPECT_EQ(chatItem(QStringLiteral("chatInput"))->property("text").toString(), QString());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return m_server.frameBodies(framesBefore).contains(QStringLiteral("96050300416e6e02006869")); },
        waitLimitMilliseconds()));
    saveScreenshot(QStringLiteral("chat"), QStringLiteral("live"));

    // 6. Closing Trade by its button; 46 on Local Chat sends nothing.
    makeTabCurrent(tabRow(QStringLiteral("Trade")));
    // The button closes the current channel, which is why Trade is made current first.
    clickItem(chatItem(QStringLiteral("closeChannelButton")));
    ASSERT_TRUE(serverSees({"990500"}));
    makeTabCurrent(0);
    // Closing Trade has already sent a frame that starts with 99, so only later frames are
    // examined.
    const int framesBeforeClose = m_server.events("frame").size();
    m_pChat->handleGameAction(std::make_shared<gameactions::TGameActionSimple>(46));
    // A frame that must not come cannot be waited for, so the test gives it a fixed time to show
    // up.
    QTest::qWait(200);
    for (const QString& body : m_server.frameBodies(framesBeforeClose))
        EXPECT_FALSE(body.startsWith("99"));
}

TEST_F(ChatLiveViewTest, TheLoginReopensTheKeptChannelsAndTheNextSessionKeepsThePublicOnes)
{
    // Stored before the session starts, because the login reads the kept channels from these
    // options.
    m_services.pClientOptions->setChatOptions({{3, 5}, true, true});
    // Only the request for channel 5 has an answer. Channel 3 is requested as well but gets no
    // reply, so it never becomes a tab.
    startSession({answer("980500", {"ac05000500547261646500000000"})});
    ASSERT_TRUE(serverSees({"980300", "980500"})) << framesSeen().toStdString();
    ASSERT_TRUE(waitForTab(englishText("chat_channel_name_loot")));
    ASSERT_TRUE(waitForTab(QStringLiteral("Trade")));
    // Channel 3 never opened: only 5 is kept, with the loot channel.
    m_pChat->connectToGameSession(nullptr);
    // Read after the chat has left the session, since that is when the open channels are written
    // back. The stored {3, 5} has become {5}.
    const config::TChatOptions kept = m_services.pClientOptions->getChatOptions();
    EXPECT_EQ(kept.openChannels, (std::vector<uint16_t>{5}));
    EXPECT_TRUE(kept.lootChannelOpen);
}

}  // namespace
}  // namespace marok::gamewindow::test
