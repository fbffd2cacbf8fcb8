// The chat's game actions through a live session: each action enters at the session's router;
// the client messages leave as the bytes of the client translator, logged in one order with
// the chat lines they add, so a local line shows before its send.
#include "wiredsession.h"

#include "chat/chatchannel.h"
#include "chat/chatchannelidentifier.h"
#include "chat/chatchannelstorage.h"
#include "chat/chatgameactions.h"
#include "chat/chatmessagemode.h"
#include "chat/textstorage.h"
#include "chat/whiteblacklist.h"
#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "game/gameactionrouter.h"
#include "game/gamesessionmetainfo.h"
#include "gameactions/chatactions.h"
#include "gameactions/gameactioncontext.h"
#include "gameactions/messageactions.h"
#include "gameactions/tutorialactions.h"
#include "main/casenames.h"
#include "qmlcomponents/soundhelperservice.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QStringList>
#include <QTranslator>

#include <functional>
#include <memory>
#include <stdexcept>

using namespace marok::chat;
using namespace marok::gameactions;
using marok::config::EClientOption;

namespace {

// Gives the ignore lines their texts, so the tests see the name inserted.
class TIgnoreTranslator : public QTranslator
{
public:
    // Qt passes the message id as the source text for id-based lookups. A null result tells Qt
    // that this translator has no entry, so the search goes on to other translators and other ids
    // keep their usual text.
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        const QByteArray id(sourceText);
        if (id == "ignoring_player_log_message")
            return QStringLiteral("Ignoring %1.");
        if (id == "unignoring_player_log_message")
            return QStringLiteral("No longer ignoring %1.");
        return QString();
    }
    // QTranslator calls itself empty until translation data is loaded, and nothing is loaded here.
    bool isEmpty() const override { return false; }
};

// Takes the expected colour from the lookup by message mode and gives it as "#rrggbb", the form
// logLine writes, so the expectations need no colour literals for these modes.
QString colorOf(EChatmessageMode mode)
{
    return getChatChannelColor(mode).name();
}

// Runs a wired session and collects two kinds of events in m_log: "line" for an entry added to a
// channel and "send" for a client message. Because both go to the same list, a test can check
// their order as well as their content.
class ChatActions : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Lets the shared pointers travel as signal arguments through Qt's meta-type system, which
        // QSignalSpy relies on.
        qRegisterMetaType<std::shared_ptr<TChatChannelIdentifierBase>>();
        qRegisterMetaType<std::shared_ptr<IGameAction>>();
    }

    void SetUp() override
    {
        QCoreApplication::installTranslator(&m_translator);
        m_pSession = std::make_shared<marok::test::TWiredSession>(m_services, marok::test::TWiredSessionOptions{true});
        m_pSession->initialize(std::make_shared<marok::game::TGameserverGameSessionMetaInfo>());
        m_pChannels = m_pSession->getChatChannelStorage();
        m_pPlayer->setName(QStringLiteral("Ava"));
        m_pChannels->onPlayerCreatureAddedToCreatureStorage(m_pPlayer);
        // m_context ties both connections to the fixture. It is declared after the session and the
        // channels, so it is destroyed before them and takes the lambdas, which capture the
        // fixture, with it.
        QObject::connect(
            m_pChannels.get(), &TChatChannelStorage::entryAddedToChatChannel, &m_context,
            [this](const std::shared_ptr<TChatChannelIdentifierBase>& pIdentifier) { logLine(pIdentifier); });
        // Writes a message as "send " and the lowercase hex of its translated bytes, so an
        // expectation such as "send 9e" fixes the full content of the message.
        QObject::connect(m_pSession->getProtocolMessageQueue().get(),
                         &marok::protocol::TProtocolMessageQueue::clientMessageReadyToProcess, &m_context,
                         [this](const marok::protobuf::TGameclientMessagePointer& pEnvelope) {
                             m_log << QStringLiteral("send ")
                                     + QString::fromLatin1(marok::test::translatedClientMessage(pEnvelope).toHex());
                         });
    }

    // The application object outlives the test, so an installed translator would go on serving its
    // texts to later tests.
    void TearDown() override { QCoreApplication::removeTranslator(&m_translator); }

    void logLine(const std::shared_ptr<TChatChannelIdentifierBase>& pIdentifier)
    {
        const auto pChannel = m_pChannels->findChatChannel(pIdentifier);
        // Entry ids form a half-open range, so the newest entry sits one below the after-last id.
        // The signal must therefore come after the entry is stored.
        const TChatEntry entry = pChannel->getEntry(pChannel->getAfterLastEntryId() - 1);
        m_log << QStringLiteral("line %1 %2/%3 %4 %5")
                     .arg(pIdentifier->getType())
                     .arg(entry.author)
                     .arg(entry.authorLevel)
                     .arg(entry.text, entry.color.name());
    }

    // Sends the action through the session's router, so the tests also cover its way to the chat
    // handler.
    void act(std::shared_ptr<IGameAction> pAction) { m_pSession->getGameActionRouter()->handleGameAction(pAction); }

    // Hands out the log and leaves it empty, so a check sees just what happened since the previous
    // call. Tests also call it without a check to drop what their setup logged.
    QStringList takeLog() { return std::exchange(m_log, {}); }

    // The name "Club" is part of the channel's identity, as is the number. An action meant for
    // this channel must carry the same name, or it addresses another channel.
    std::shared_ptr<TChatChannel> openNumbered(quint16 channelId)
    {
        return m_pChannels->openChatChannel(
            std::make_shared<TChannelIDChatChannelIdentifier>(channelId, QStringLiteral("Club")), false);
    }

    // Wraps a channel in an action whose type id selects the operation. In these tests 43 opens
    // and 45 closes, 47 empties the channel, 48 and 50 set its two flags, and 49 and 51 clear
    // them.
    static std::shared_ptr<TGameActionChatChannel> channelAction(int typeId,
                                                                 std::shared_ptr<TChatChannelIdentifierBase> pChannel)
    {
        return std::make_shared<TGameActionChatChannel>(typeId, std::move(pChannel));
    }

    TIgnoreTranslator m_translator;
    marok::test::TGameSessionServices m_services;
    std::shared_ptr<marok::test::TWiredSession> m_pSession;
    std::shared_ptr<TChatChannelStorage> m_pChannels;
    // Named and handed to the channel storage in SetUp, after the session has been initialized.
    std::shared_ptr<marok::creatures::TCreature> m_pPlayer = std::make_shared<marok::creatures::TCreature>();
    QObject m_context;
    QStringList m_log;
};

struct TSpeakingCase
{
    std::string name;
    // A factory rather than a finished action, so the action is created in the test body, once
    // SetUp has built the session.
    std::function<std::shared_ptr<IGameAction>()> make;
    QStringList expected;
};
MAROK_PRINT_CASE_AS(TSpeakingCase, testCase.name)

class ChatSpeaking
    : public ChatActions
    , public ::testing::WithParamInterface<TSpeakingCase>
{
};

TEST_P(ChatSpeaking, SendsItsModeAndAddsItsLocalLineFirst)
{
    const auto pAction = GetParam().make();
    act(pAction);
    // Comparing the whole list checks the order and also rules out extra lines or sends.
    EXPECT_EQ(takeLog(), GetParam().expected);
}

const TOwnChatAuthor AVA{QStringLiteral("Ava"), 42};
// The "<" would show up as an entity if any step escaped the text. On the wire it stays a plain
// byte: 0300 is the length 3, low byte first, and 61 3c 62 are the characters.
const QString TEXT = QStringLiteral("a<b");
// Talk (150): mode, then the channel or the recipient where the mode has one, then the text.
const QString TEXT_BYTES = QStringLiteral("0300613c62");

// Reading "96100200426f0300613c62": 96 is message 150, 10 the mode, 0200426f the recipient "Bo"
// with its length, and the rest the text. Channel numbers are also low byte first, so 0x1234
// becomes 3412. The speech volume is not the mode itself: volumes 0, 1 and 2 go out as modes 02,
// 01 and 03.
INSTANTIATE_TEST_SUITE_P(
    ChatActions, ChatSpeaking,
    ::testing::Values(
        TSpeakingCase{"WhisperVolume",
                      [] { return std::make_shared<TGameActionSendChatMessageWithSpeechVolume>(TEXT, 0); },
                      {"send 9602" + TEXT_BYTES}},
        TSpeakingCase{"SayVolume",
                      [] { return std::make_shared<TGameActionSendChatMessageWithSpeechVolume>(TEXT, 1); },
                      {"send 9601" + TEXT_BYTES}},
        TSpeakingCase{"YellVolume",
                      [] { return std::make_shared<TGameActionSendChatMessageWithSpeechVolume>(TEXT, 2); },
                      {"send 9603" + TEXT_BYTES}},
        TSpeakingCase{"GamemasterBroadcast",
                      [] { return std::make_shared<TGameActionSendChatMessage>(200, TEXT); },
                      {"send 960d" + TEXT_BYTES}},
        TSpeakingCase{"Channel",
                      [] { return std::make_shared<TGameActionSendChatMessageWithChannelID>(TEXT, 0x1234, 0); },
                      {"send 96073412" + TEXT_BYTES}},
        TSpeakingCase{"GamemasterChannel",
                      [] { return std::make_shared<TGameActionSendChatMessageWithChannelID>(TEXT, 5, 0, true); },
                      {"send 960e0500" + TEXT_BYTES}},
        TSpeakingCase{"PrivateWithoutConversationLandsInLocalChat",
                      [] {
                          // No conversation with Bo is open in a fresh session, so the player's
                          // own line goes to local chat, logged as channel type 0.
                          return std::make_shared<TGameActionSendChatMessageWithRecipient>(TEXT, QStringLiteral("Bo"),
                                                                                           AVA, 0);
                      },
                      {"line 0 Ava/42 a<b " + colorOf(EChatmessageMode::PRIVATE_TO), "send 96050200426f" + TEXT_BYTES}},
        TSpeakingCase{"GamemasterPrivate",
                      [] {
                          // The gamemaster kind changes the mode byte from 05 to 10 but leaves the
                          // local line and its colour as for an ordinary private message.
                          return std::make_shared<TGameActionSendChatMessageWithRecipient>(
                              TEXT, QStringLiteral("Bo"), AVA,
                              TGameActionSendChatMessageWithRecipient::GAMEMASTER_KIND);
                      },
                      {"line 0 Ava/42 a<b " + colorOf(EChatmessageMode::PRIVATE_TO), "send 96100200426f" + TEXT_BYTES}},
        TSpeakingCase{"Npc",
                      [] { return std::make_shared<TGameActionSendChatMessageToNpc>(TEXT, AVA); },
                      {"line 2 Ava/42 a<b " + colorOf(EChatmessageMode::NPC_TO), "send 960c" + TEXT_BYTES}}));

TEST_F(ChatActions, APrivateTextToAnOpenConversationGoesThereWithoutASound)
{
    // The open conversation is what moves the local line: it is logged with type 4 here, while
    // without it the same kind of action logs type 0.
    m_pChannels->openPrivateMessageChannel(QStringLiteral("Bo"), false);
    // The sound service is shared by the whole process, so the spy hears every publisher, not just
    // this session.
    QSignalSpy sounds(marok::qmlcomponents::TSoundHelperService::instance().get(),
                      &marok::qmlcomponents::TSoundHelperService::publishGameAction);
    const auto pAction = std::make_shared<TGameActionSendChatMessageWithRecipient>(QStringLiteral("hi"),
                                                                                   QStringLiteral("Bo"), AVA, 0);
    // Drops whatever was recorded up to here, so the count below belongs to the one action.
    sounds.clear();
    act(pAction);
    EXPECT_EQ(takeLog(),
              (QStringList{"line 4 Ava/42 hi " + colorOf(EChatmessageMode::PRIVATE_TO),
                           QStringLiteral("send 96050200426f02006869")}));
    EXPECT_EQ(sounds.count(), 0) << "the player's own line";
}

TEST_F(ChatActions, ASpeechVolumeBeyondYellThrowsThePartsTextAndSendsNothing)
{
    // The volumes end at 2, the yell, so 3 is the first value without a message mode.
    const auto pBark = std::make_shared<TGameActionSendChatMessageWithSpeechVolume>(TEXT, 3);
    try {
        // Calls the chat handler directly to see the exception and its exact text. The call
        // through the router further down must not let it out, since an escaping exception would
        // fail the test.
        m_pSession->chatActions()->handleGameAction(pBark);
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "ESpeechVolume 3 should not be converted to EChatmessageMode!");
    }
    act(pBark);
    EXPECT_TRUE(takeLog().isEmpty());
}

TEST_F(ChatActions, OpeningAsksTheServerForItsChannelsAndKeepsTheClientsOwnAtOnce)
{
    // Opening the help channel just asks for number 7, sent as 0700. The count stays at 2, local
    // chat and the server log, because the channel is not created before an answer.
    act(channelAction(43, std::make_shared<THelpChannelIdentifier>()));
    EXPECT_EQ(takeLog(), QStringList{QStringLiteral("send 980700")});
    EXPECT_EQ(m_pChannels->getChatChannelCount(), 2) << "the help channel opens when the server answers";

    // A conversation asks by name, "Bo" with its length, and the own private channel sends aa
    // without any data. Neither adds a channel at this point.
    act(std::make_shared<TGameActionOpenMessageToChatChannel>(QStringLiteral("Bo")));
    act(channelAction(43, std::make_shared<TOwnPrivateChannelToOpenIdentifier>(QStringLiteral("Ava's"))));
    EXPECT_EQ(takeLog(), (QStringList{QStringLiteral("send 9a0200426f"), QStringLiteral("send aa")}));
    EXPECT_EQ(m_pChannels->getChatChannelCount(), 2);

    // Loot and NPC channels belong to the client, so opening them sends nothing and they can be
    // found at once.
    act(channelAction(43, std::make_shared<TLootChannelIdentifier>()));
    act(channelAction(43, std::make_shared<TNpcChatChannelIdentifier>()));
    EXPECT_TRUE(takeLog().isEmpty());
    EXPECT_NE(m_pChannels->getLootChannel(), nullptr);
    EXPECT_NE(m_pChannels->findChatChannel(std::make_shared<TNpcChatChannelIdentifier>()), nullptr);
}

TEST_F(ChatActions, CharacterTrackingSubscribesOnceAndUnsubscribesOnClosing)
{
    const auto pTracking = std::make_shared<TCharacterTrackingChannelIdentifier>();
    act(channelAction(43, pTracking));
    // The second opening must not subscribe again, so the log holds one send for both calls.
    act(channelAction(43, pTracking));
    EXPECT_EQ(takeLog(), QStringList{QStringLiteral("send c60100")});
    EXPECT_NE(m_pChannels->getCharacterTrackingChannel(), nullptr);

    // Closing sends the opposite request and also removes the channel, so the lookup returns null
    // again.
    act(channelAction(45, pTracking));
    EXPECT_EQ(takeLog(), QStringList{QStringLiteral("send c60000")});
    EXPECT_EQ(m_pChannels->getCharacterTrackingChannel(), nullptr);
}

struct TClosingCase
{
    std::string name;
    quint16 channelId;
    // Whether the storage has the channel, and whether the server closed it already.
    bool open;
    // Stands for the server's closing, which leaves the channel in the storage marked as closed. A
    // later close action from the player then has just the tab to remove.
    bool closedByServer;
    QStringList expected;
};
MAROK_PRINT_CASE_AS(TClosingCase, testCase.name)

class ChatClosing
    : public ChatActions
    , public ::testing::WithParamInterface<TClosingCase>
{
};

TEST_P(ChatClosing, LeavesPrivateChannelsOnlyWhileTheServerKeepsThemAndRemovesTheTab)
{
    const TClosingCase& testCase = GetParam();
    if (testCase.open)
        openNumbered(testCase.channelId);
    if (testCase.closedByServer)
        m_pChannels->closeChatChannel(testCase.channelId);
    // Keeps anything logged by the setup out of the comparison below.
    takeLog();
    act(channelAction(45,
                      std::make_shared<TChannelIDChatChannelIdentifier>(testCase.channelId, QStringLiteral("Club"))));
    EXPECT_EQ(takeLog(), testCase.expected);
    // Local chat and the server log are what remains in every row, whether the channel was open,
    // closed or unknown.
    EXPECT_EQ(m_pChannels->getChatChannelCount(), 2);
}

// Numbers 10 and 9999 mark the ends of the private range. A private channel is left with a message
// just while it is open: 500 open sends f401, but closed by the server or unknown it sends
// nothing. Numbers 9 and 20001 lie outside and send their message even when the storage has no
// such channel or the server closed it.
INSTANTIATE_TEST_SUITE_P(ChatActions, ChatClosing,
                         ::testing::Values(TClosingCase{"Private500Open", 500, true, false, {"send 99f401"}},
                                           TClosingCase{"Private500ClosedByServer", 500, true, true, {}},
                                           TClosingCase{"Private10Unknown", 10, false, false, {}},
                                           TClosingCase{"Private9999Open", 9999, true, false, {"send 990f27"}},
                                           TClosingCase{"Public9Unknown", 9, false, false, {"send 990900"}},
                                           TClosingCase{"Public20001Unknown", 20001, false, false, {"send 99214e"}},
                                           TClosingCase{
                                               "Public20001ClosedByServer", 20001, true, true, {"send 99214e"}}));

TEST_F(ChatActions, ClosingTheNpcChannelTellsTheServerWhileLocalChatAndTheServerLogStay)
{
    // The NPC channel has to be open before closing it means anything, and opening it adds nothing
    // to the log. The single 9e below thus comes from its closing, and the two fixed channels
    // contribute nothing.
    act(channelAction(43, std::make_shared<TNpcChatChannelIdentifier>()));
    act(channelAction(45, std::make_shared<TNpcChatChannelIdentifier>()));
    act(channelAction(45, std::make_shared<TLocalChatChannelIdentifier>()));
    act(channelAction(45, std::make_shared<TServerLogChannelIdentifier>()));
    EXPECT_EQ(takeLog(), QStringList{QStringLiteral("send 9e")});
    EXPECT_EQ(m_pChannels->getChatChannelCount(), 2);
}

TEST_F(ChatActions, ChannelFlagsChangeOnlyChannelsTheStorageHasAndSendNothing)
{
    const auto pChannel = openNumbered(500);
    // Gives the clearing action something to remove, so that the entry count of 0 further down
    // means something.
    pChannel->addEntry(TChatEntry());
    takeLog();
    const auto pIdentifier = pChannel->getIdentifier();
    // Both flags are switched on and checked before they are switched off, so an action that did
    // nothing could not pass.
    act(channelAction(48, pIdentifier));
    act(channelAction(50, pIdentifier));
    EXPECT_TRUE(pChannel->isSubscribedToServerLog());
    EXPECT_TRUE(pChannel->isMuted());
    act(channelAction(49, pIdentifier));
    act(channelAction(51, pIdentifier));
    act(channelAction(47, pIdentifier));
    EXPECT_FALSE(pChannel->isSubscribedToServerLog());
    EXPECT_FALSE(pChannel->isMuted());
    EXPECT_EQ(pChannel->getEntryCount(), 0);
    // Channel 501 was not opened, so all five operations must do nothing. The empty log also shows
    // that none of them sent a message or added a line.
    for (const int typeId : {47, 48, 49, 50, 51})
        act(channelAction(typeId, std::make_shared<TChannelIDChatChannelIdentifier>(501, QStringLiteral("Club"))));
    EXPECT_TRUE(takeLog().isEmpty());
}

TEST_F(ChatActions, ServerRequestsCarryTheirNamesAndChannels)
{
    act(std::make_shared<TGameActionGetChatChannelList>());
    // A plain action with just a type id, sent as the single byte 9b.
    act(std::make_shared<TGameActionSimple>(167));
    // Both kinds of invitation leave as the same message, ab with the name and the number: 0x1234
    // becomes 3412 and 7 becomes 0700. Excluding uses ac, with 500 as f401.
    act(std::make_shared<TGameActionInvitePlayerToChatChannel>(QStringLiteral("Bo"), 0x1234));
    act(std::make_shared<TGameActionInvitePlayerToPrivateChatChannel>(QStringLiteral("Bo"), 7));
    act(std::make_shared<TGameActionExcludePlayerFromChatChannel>(QStringLiteral("Bo"), 500));
    EXPECT_EQ(takeLog(),
              (QStringList{QStringLiteral("send 97"), QStringLiteral("send 9b"), QStringLiteral("send ab0200426f3412"),
                           QStringLiteral("send ab0200426f0700"), QStringLiteral("send ac0200426ff401")}));
}

TEST_F(ChatActions, IgnoringNeedsTheListAndLogsTheEscapedName)
{
    // The session has no list yet, so the action can store nothing and must not claim in the log
    // that it did.
    act(std::make_shared<TGameActionIgnoreName>(QStringLiteral("B<o")));
    EXPECT_TRUE(takeLog().isEmpty()) << "no list, no line";

    const auto pList = std::make_shared<TWhiteBlacklist>(m_services.pClientOptions);
    // From here on the same action changes the list and writes a line. The name is kept with its
    // "<" in the list and in the text, and the lines go to channel type 1 without an author.
    m_pSession->setWhiteBlacklist(pList);
    act(std::make_shared<TGameActionIgnoreName>(QStringLiteral("B<o")));
    EXPECT_TRUE(pList->isBlacklisted(QStringLiteral("B<o")));
    act(std::make_shared<TGameActionUnignoreName>(QStringLiteral("B<o")));
    EXPECT_FALSE(pList->isBlacklisted(QStringLiteral("B<o")));
    EXPECT_EQ(takeLog(),
              (QStringList{QStringLiteral("line 1 /0 Ignoring B<o. #f0f0f0"),
                           QStringLiteral("line 1 /0 No longer ignoring B<o. #f0f0f0")}));
}

TEST_F(ChatActions, SystemMessagesGoToTheServerLogAsWritten)
{
    // Type 157 writes to the server log, where the ampersand and the tags stay as they are. The
    // colour (1, 2, 3) is logged as #010203.
    act(std::make_shared<TGameActionAddTextMessage>(157, QStringLiteral("Bo & <i>Ava</i>"), QColor(1, 2, 3)));
    EXPECT_EQ(takeLog(), QStringList{QStringLiteral("line 1 /0 Bo & <i>Ava</i> #010203")});
}

TEST_F(ChatActions, MapMessagesShowOnlyWhileTheGameWindowShowsMessages)
{
    const auto pTexts = m_pSession->getTextStorage();
    // With the option off, the texts are dropped and not kept for later: both places are still
    // empty after the actions.
    m_services.pClientOptions->setBoolOption(EClientOption::GameWindowShowMessages, false);
    act(std::make_shared<TGameActionSetStatusLine>(QStringLiteral("hidden"), QColor(Qt::red)));
    act(std::make_shared<TGameActionAddTextMessage>(158, QStringLiteral("hidden"), QColor(Qt::red)));
    EXPECT_TRUE(pTexts->getStatusLineMessageText().isEmpty());
    EXPECT_TRUE(pTexts->getBeneathMiddleMessageText().isEmpty());

    m_services.pClientOptions->setBoolOption(EClientOption::GameWindowShowMessages, true);
    act(std::make_shared<TGameActionSetStatusLine>(QStringLiteral("a<b"), QColor(Qt::red)));
    // Type 158 puts the text on the map beneath the middle, unlike 157, and adds no chat line.
    act(std::make_shared<TGameActionAddTextMessage>(158, QStringLiteral("c<d"), QColor(Qt::green)));
    EXPECT_EQ(pTexts->getStatusLineMessageText(), QStringLiteral("a<b")) << "plain on-map text";
    EXPECT_EQ(pTexts->getStatusLineMessageColor(), QColor(Qt::red));
    EXPECT_EQ(pTexts->getBeneathMiddleMessageText(), QStringLiteral("c<d"));
    act(std::make_shared<TGameActionSimple>(100));
    EXPECT_TRUE(pTexts->getBeneathMiddleMessageText().isEmpty()) << "the oldest message cleared";
    EXPECT_TRUE(takeLog().isEmpty());
}

TEST_F(ChatActions, JoinAndLeaveLinesFollowTheLastOfTheTwoActions)
{
    // Type 168 turns the option on and 169 turns it off. Checking on before off makes sure that
    // both actions have an effect, whatever the default is.
    act(std::make_shared<TGameActionSimple>(168));
    EXPECT_TRUE(m_services.pClientOptions->getBoolOption(EClientOption::ConsoleShowJoinLeaveMessages));
    act(std::make_shared<TGameActionSimple>(169));
    EXPECT_FALSE(m_services.pClientOptions->getBoolOption(EClientOption::ConsoleShowJoinLeaveMessages));
}

TEST_F(ChatActions, TutorialMarkersMarkAnNpcKeywordOnlyWithoutAFurtherTarget)
{
    // Adding an NPC line also opens the NPC channel, and the braces mark "trade" as a keyword. The
    // marker needs such a line to attach to.
    m_pChannels->addNpcLine(QDateTime(), QColor(), QStringLiteral("Ask me for a {trade}."), QStringLiteral("Tom"));
    const auto pNpc = m_pChannels->findChatChannel(std::make_shared<TNpcChatChannelIdentifier>());
    ASSERT_NE(pNpc, nullptr);
    const auto pKeyword = std::make_shared<TLocationNPCChatKeywordGameActionContext>(QStringLiteral("trade"));
    // The further target counts by being present: even a context for an unknown location stops the
    // marker, and a null pointer lets it through.
    act(std::make_shared<TGameActionAddGUITutorialMarker>(pKeyword, std::make_shared<TLocationUnknownContext>(), 3));
    EXPECT_EQ(pNpc->getTutorialMarker(), nullptr) << "names a further target";
    act(std::make_shared<TGameActionAddGUITutorialMarker>(std::make_shared<TLocationUnknownContext>(), nullptr, 3));
    EXPECT_EQ(pNpc->getTutorialMarker(), nullptr) << "not an NPC keyword";
    act(std::make_shared<TGameActionAddGUITutorialMarker>(pKeyword, nullptr, 3));
    ASSERT_NE(pNpc->getTutorialMarker(), nullptr);
    act(std::make_shared<TGameActionRemoveAllTutorialMarkers>());
    EXPECT_EQ(pNpc->getTutorialMarker(), nullptr);
}

}  // namespace
