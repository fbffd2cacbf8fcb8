/*
 * Feeds protocol messages to a TChatProtocolMessageHandler and checks the chat lines, on-map
 * texts, numerical effects and signals that come of them. Two recording storages write their calls
 * into one shared log, so a test can compare the whole sequence across chat and map. The fixture
 * turns the options on, builds the handler on first use, and has talk() and message() to fill in
 * and deliver the two main message types. The log and the storages last for the whole test, so
 * tables clear the log before each row.
 */
#include "chat/chatchannel.h"
#include "chat/chatchannelidentifier.h"
#include "chat/chatchannelstorage.h"
#include "chat/chatgameactions.h"
#include "chat/chatlineformatting.h"
#include "chat/chatprotocolmessagehandler.h"
#include "chat/clientchatentryfactory.h"
#include "chat/textstorage.h"
#include "chat/whiteblacklist.h"
#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "cyclopedia/itempricestorage.h"
#include "effects/effectstorage.h"
#include "effects/numericaleffect.h"
#include "main/fakeclock.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameserver_dialogs_imbuing_questlog.pb.h"
#include "shared/product/marokurltools.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace marok::chat {
namespace {

using marok::config::EClientOption;
using Log = std::vector<QString>;

// The colour goes in as "#rrggbb", so an alpha value would not be compared. All three values are
// filled in by one arg() call, so a percent sign with a digit in the text is not taken for a place
// to fill.
QString chatCall(const char* adder, const QColor& color, const QString& text)
{
    return QStringLiteral("chat %1 %2 %3").arg(QLatin1String(adder), color.name(), text);
}

// Leaves out the colour, so the log does not show in which colour a text appears on the map.
QString mapCall(const char* op, const QString& text)
{
    return QStringLiteral("map %1 %2").arg(QLatin1String(op), text);
}

// Records every line and on-map text in one log, so the order across both shows, and still
// does the storage's own work.
class TRecordingChannelStorage : public TChatChannelStorage
{
public:
    // Keeps only a reference to the log, so the log has to outlive the storage.
    TRecordingChannelStorage(Log& log, std::shared_ptr<TClientChatEntryFactory> pFactory)
        : TChatChannelStorage(1000, std::move(pFactory))
        , m_log(log)
    {
    }
    void addServerLogLine(const QDateTime& Time, const QColor& Color, const QString& Text) override
    {
        // Logged before the base class does its work, so the entry stands ahead of anything that
        // work might log in turn.
        m_log.push_back(chatCall("serverLog", Color, Text));
        TChatChannelStorage::addServerLogLine(Time, Color, Text);
    }
    void addLootLine(const QDateTime& Time, const QColor& Color, const QString& Text) override
    {
        m_log.push_back(chatCall("loot", Color, Text));
        TChatChannelStorage::addLootLine(Time, Color, Text);
    }
    // Only logs, like the overrides for NPC, channel and broadcast lines below, so no entry is
    // stored for these. Tests that read entries back rely on the server log, loot, local and
    // private lines, which are passed on to the base class.
    void addCharacterTrackingLine(const QDateTime&, const QColor& Color, const QString& Text) override
    {
        m_log.push_back(chatCall("tracking", Color, Text));
    }
    void addLocalChatLine(const QDateTime& Time, const QColor& Color, const QString& Text, const QString& Author,
                          quint16 Level, bool Traded, quint32 StatementId) override
    {
        m_log.push_back(chatCall("local", Color, Text));
        TChatChannelStorage::addLocalChatLine(Time, Color, Text, Author, Level, Traded, StatementId);
    }
    void addNpcLine(const QDateTime&, const QColor& Color, const QString& Text, const QString&) override
    {
        m_log.push_back(chatCall("npc", Color, Text));
    }
    void addChannelTalkLine(const QDateTime&, const QColor& Color, quint16 ChannelId, const QString& Text,
                            const QString&, quint16, bool, quint32) override
    {
        // The channel id is added at the end, as in " #9", so a line sent to the wrong channel
        // fails the comparison.
        m_log.push_back(chatCall("channelTalk", Color, Text) + QStringLiteral(" #%1").arg(ChannelId));
    }
    void addChannelLineOrServerLog(const QDateTime&, const QColor& Color, quint16 ChannelId,
                                   const QString& Text) override
    {
        // Has its own name in the log, apart from "channel", so that a line which may fall back to
        // the server log is not mistaken for one that is bound to its channel.
        m_log.push_back(chatCall("channelOrLog", Color, Text) + QStringLiteral(" #%1").arg(ChannelId));
    }
    void addChannelLine(const QDateTime&, const QColor& Color, quint16 ChannelId, const QString& Text) override
    {
        m_log.push_back(chatCall("channel", Color, Text) + QStringLiteral(" #%1").arg(ChannelId));
    }
    void addPrivateLine(const QDateTime& Time, const QColor& Color, const QString& Partner, const QString& Text,
                        const QString& Author, quint16 Level, bool Traded, quint32 StatementId) override
    {
        m_log.push_back(chatCall("private", Color, Text) + QStringLiteral(" to ") + Partner);
        // Needed for the test on new partners, which looks up the conversation in the storage and
        // counts its entries.
        TChatChannelStorage::addPrivateLine(Time, Color, Partner, Text, Author, Level, Traded, StatementId);
    }
    void addBroadcastLine(const QDateTime&, const QColor& Color, const QString& Text, const QString&, quint16, bool,
                          quint32) override
    {
        m_log.push_back(chatCall("broadcast", Color, Text));
    }

private:
    Log& m_log;
};

// Each override logs and then passes the call on, so the texts are really stored and the base
// class sees the same order of calls as the log.
class TRecordingTextStorage : public TTextStorage
{
public:
    TRecordingTextStorage(Log& log, std::shared_ptr<::shared::IClockService> pClock)
        : TTextStorage(std::move(pClock), 10, 9)
        , m_log(log)
    {
    }
    void setStatusLineMessage(const QString& Text, const QColor& Color, bool Codings) override
    {
        m_log.push_back(mapCall("status", Text));
        TTextStorage::setStatusLineMessage(Text, Color, Codings);
    }
    void setInfoMessage(const QString& Text, const QColor& Color, bool Codings) override
    {
        // Shows whether codings are to be read in the text, which the expectations for loot rely
        // on. The status line above takes the same flag but does not log it.
        m_log.push_back(mapCall("info", Text) + (Codings ? QStringLiteral(" coded") : QString()));
        TTextStorage::setInfoMessage(Text, Color, Codings);
    }
    void addBeneathMiddleMessage(const QString& Text, const QColor& Color) override
    {
        m_log.push_back(mapCall("middle", Text));
        TTextStorage::addBeneathMiddleMessage(Text, Color);
    }
    void addSpeakerMessageBeneathMiddle(const QString& Speaker, const QString& Text, const QColor& Color) override
    {
        m_log.push_back(mapCall("speakerMiddle", Text));
        TTextStorage::addSpeakerMessageBeneathMiddle(Speaker, Text, Color);
    }
    void addPrivateMessageText(const QString& Speaker, const QString& Text, const QColor& Color) override
    {
        m_log.push_back(mapCall("private", Text));
        TTextStorage::addPrivateMessageText(Speaker, Text, Color);
    }
    void addSpeechBubbleLine(const QString& Speaker, ESpeechVolume Volume, const QString& Text, const QColor& Color,
                             const marok::worldmap::TWorldMapCoordinate& Field) override
    {
        // The volume is logged as its number: the talk table expects 0 for a whisper, 1 for
        // speech, 2 for a yell, 3 for barks and potions and 4 for spells. Reordering ESpeechVolume
        // would change these expectations.
        m_log.push_back(mapCall("bubble", Text) + QStringLiteral(" v%1").arg(static_cast<int>(Volume)));
        TTextStorage::addSpeechBubbleLine(Speaker, Volume, Text, Color, Field);
    }
    void startNpcSpeechBubble(const QString& Name, const QColor& Color,
                              const marok::worldmap::TWorldMapCoordinate& Field) override
    {
        // Logs the speaker's name, as no text is given yet. The first line of an NPC therefore
        // leaves two entries, this one and the text that follows.
        m_log.push_back(mapCall("npcStart", Name));
        TTextStorage::startNpcSpeechBubble(Name, Color, Field);
    }
    void addNpcSpeechBubbleText(const QString& Name, const QString& Text) override
    {
        m_log.push_back(mapCall("npcText", Text));
        TTextStorage::addNpcSpeechBubbleText(Name, Text);
    }

private:
    Log& m_log;
};

class TChatProtocolMessageHandlerTest : public ::testing::Test
{
protected:
    TChatProtocolMessageHandlerTest()
    {
        // QSignalSpy keeps signal arguments as QVariant, so both types are registered before a
        // test spies on the signals that carry them.
        qRegisterMetaType<std::shared_ptr<marok::gameactions::IGameAction>>();
        qRegisterMetaType<TChatChannelIdentifierList>();
        // The spell test tells the player's own spells from those of others by this name.
        m_pPlayer->setName(QStringLiteral("Hero"));
        // With these options on, a missing line or text is not due to a default, and a test turns
        // off only what it is about. They are set on the options directly, as setOption() would
        // already build the handler.
        for (EClientOption option :
             {EClientOption::GameWindowShowTextualEffects, EClientOption::GameWindowShowOwnSpells,
              EClientOption::GameWindowShowOthersSpells, EClientOption::GameWindowShowMessages,
              EClientOption::GameWindowShowPrivateMessages, EClientOption::GameWindowShowBoostedCreatureMessages,
              EClientOption::GameWindowShowOfflineTrainingMessages, EClientOption::GameWindowShowStoreMessages,
              EClientOption::GameWindowShowPotionMessages, EClientOption::GameWindowShowHotkeyUsageMessages,
              EClientOption::GameWindowShowLootMessages, EClientOption::ConsoleShowInfoMessages,
              EClientOption::ConsoleShowEventMessages, EClientOption::ConsoleShowStatusMessagesOwn,
              EClientOption::ConsoleShowStatusMessagesOfOthers, EClientOption::OpenNewPrivateMessagesInNewTab,
              EClientOption::ConsoleShowJoinLeaveMessages})
            m_pOptions->setBoolOption(option, true);
        // Fixed so that the expected loot texts do not rest on the option's default.
        m_pOptions->setIntOption(EClientOption::ColorizeLootStyle, 0);
    }

    // Built on the first call, so a test can still replace the objects it is given. Afterwards the
    // handler keeps the ones it got, and a test that swaps a member has to reset m_pHandler first,
    // as the damage test does with m_pEffects.
    TChatProtocolMessageHandler& handler()
    {
        if (!m_pHandler) {
            m_pHandler = std::make_unique<TChatProtocolMessageHandler>(
                m_pEffects, m_pTexts, m_pChannels, m_pPrices, m_pClock, m_pOptions,
                std::make_shared<marok::shared::TMarokUrlTools>(), m_pPlayer);
        }
        return *m_pHandler;
    }

    // The options' change signal is coalesced for a later event-loop pass; the test hands the
    // change over at once.
    void setOption(EClientOption option, bool value)
    {
        // The call below carries no value, so the option has to be changed before the handler is
        // told about it.
        m_pOptions->setBoolOption(option, value);
        handler().onChatProtocolMessageHandlerOptionsChanged();
    }

    // The handler is given the list after it was built, so a test can call this at any point
    // before the message that should be filtered. m_pList keeps the list for the rest of the test.
    void useBlacklistWith(const char* name)
    {
        m_pList = std::make_shared<TWhiteBlacklist>(m_pOptions);
        m_pList->setFilterEnabled(true);
        m_pList->addToBlacklist(QString::fromLatin1(name), false);
        handler().setWhiteBlacklist(m_pList);
    }

    // The mode is converted by its number, so EChatmessageMode and the protocol's enum have to
    // agree value by value. The position is the same for each message, since the modes with a
    // bubble need a field to show it on.
    void talk(EChatmessageMode mode, const char* speaker, const char* text, quint32 channel = 0)
    {
        marok::protobuf::protocol::GameserverMessageTalk message;
        message.set_mode(static_cast<marok::protobuf::protocol::ChatmessageMode>(mode));
        message.set_speaker_name(speaker);
        message.set_text(text);
        message.set_channel_id(channel);
        message.mutable_position()->set_x(100);
        message.mutable_position()->set_y(100);
        message.mutable_position()->set_z(7);
        handler().handleTalkMessage(message);
    }

    // Both colours are 180, so two values sent this way count as having the same colour and are
    // added up. A test that needs two colours fills in the message itself.
    void message(EChatmessageMode mode, const char* text, int value = 0, int secondValue = 0, quint32 channel = 0)
    {
        marok::protobuf::protocol::GameserverMessageMessage message;
        message.set_mode(static_cast<marok::protobuf::protocol::ChatmessageMode>(mode));
        message.set_text(text);
        message.set_value(value);
        message.set_color(180);
        message.set_second_value(secondValue);
        message.set_second_color(180);
        message.set_channel_id(channel);
        handler().handleMessageMessage(message);
    }

    // Declared before the storages because they hold references to it: members are destroyed in
    // reverse order, so the log goes last. The clock and the options also have to stand above the
    // members whose initialisers use them.
    Log m_log;
    std::shared_ptr<marok::test::TFakeClock> m_pClock = std::make_shared<marok::test::TFakeClock>(5000);
    std::shared_ptr<marok::config::TClientOptions> m_pOptions = std::make_shared<marok::config::TClientOptions>();
    std::shared_ptr<TRecordingChannelStorage> m_pChannels = std::make_shared<TRecordingChannelStorage>(
        m_log, std::make_shared<TClientChatEntryFactory>(m_pClock));
    std::shared_ptr<TRecordingTextStorage> m_pTexts = std::make_shared<TRecordingTextStorage>(m_log, m_pClock);
    std::shared_ptr<marok::effects::TEffectStorage> m_pEffects = std::make_shared<marok::effects::TEffectStorage>(50);
    std::shared_ptr<marok::cyclopedia::TItemPriceStorage> m_pPrices =
        std::make_shared<marok::cyclopedia::TItemPriceStorage>();
    std::shared_ptr<marok::creatures::TCreature> m_pPlayer = std::make_shared<marok::creatures::TCreature>();
    std::shared_ptr<TWhiteBlacklist> m_pList;
    // Null until handler() is first called, and again after a test resets it to have the next call
    // build a new one.
    std::unique_ptr<TChatProtocolMessageHandler> m_pHandler;
};

// Each row gives the complete log for one mode, so an extra line or a changed order fails as well
// as a missing one.
TEST_F(TChatProtocolMessageHandlerTest, TalkModesGiveTheirLinesAndTextsInOrder)
{
    using M = EChatmessageMode;
    // The expected colour comes from the same function for each mode. The rows check that a line
    // uses the colour of its own mode, not what that colour is.
    const auto channel = [](M mode) { return getChatChannelColor(mode); };
    struct TCase
    {
        M mode;
        Log expected;
    };
    // Only the chat line of a yell is put in upper case, "A<B"; its bubble gets the text as it
    // came. The "<" is still raw everywhere, since escaping happens when the line is formatted.
    // LOOK and NPC_TO give nothing when they come as talk, although LOOK does give texts as a
    // message in the table further down. A private line from a gamemaster is treated like a
    // broadcast.
    const std::vector<TCase> table = {
        {M::SAY, {chatCall("local", channel(M::SAY), "a<b"), mapCall("bubble", "a<b") + " v1"}},
        {M::WHISPER, {chatCall("local", channel(M::WHISPER), "a<b"), mapCall("bubble", "a<b") + " v0"}},
        {M::YELL, {chatCall("local", channel(M::YELL), "A<B"), mapCall("bubble", "a<b") + " v2"}},
        {M::SPELL, {chatCall("local", channel(M::SPELL), "a<b"), mapCall("bubble", "a<b") + " v4"}},
        {M::BARK_LOW, {mapCall("bubble", "a<b") + " v3"}},
        {M::BARK_LOUD, {mapCall("bubble", "a<b") + " v3"}},
        {M::POTION, {mapCall("bubble", "a<b") + " v3"}},
        {M::BARK_LOGGED, {mapCall("bubble", "a<b") + " v3"}},
        {M::PRIVATE_FROM,
         {chatCall("private", channel(M::PRIVATE_FROM), "a<b") + " to Anna", mapCall("private", "a<b")}},
        {M::CHANNEL, {chatCall("channelTalk", channel(M::CHANNEL), "a<b") + " #9"}},
        {M::CHANNEL_HIGHLIGHT, {chatCall("channelTalk", channel(M::CHANNEL_HIGHLIGHT), "a<b") + " #9"}},
        {M::GAMEMASTER_CHANNEL, {chatCall("channelTalk", channel(M::GAMEMASTER_CHANNEL), "a<b") + " #9"}},
        {M::NPC_FROM_START_BLOCK,
         {mapCall("npcStart", "Anna"), mapCall("npcText", "a<b"),
          chatCall("npc", channel(M::NPC_FROM_START_BLOCK), "a<b")}},
        {M::NPC_FROM, {mapCall("npcText", "a<b"), chatCall("npc", channel(M::NPC_FROM), "a<b")}},
        {M::GAMEMASTER_BROADCAST,
         {chatCall("broadcast", channel(M::GAMEMASTER_BROADCAST), "a<b"), mapCall("speakerMiddle", "a<b")}},
        {M::GAMEMASTER_PRIVATE_FROM,
         {chatCall("broadcast", channel(M::GAMEMASTER_PRIVATE_FROM), "a<b"), mapCall("speakerMiddle", "a<b")}},
        {M::GAME, {mapCall("middle", "a<b"), chatCall("serverLog", channel(M::GAME), "a<b")}},
        {M::LOOK, {}},
        {M::NPC_TO, {}},
    };
    // The private row is then about the line and its text alone; opening a conversation for a new
    // partner has its own test below.
    setOption(EClientOption::OpenNewPrivateMessagesInNewTab, false);
    for (const TCase& row : table) {
        SCOPED_TRACE(static_cast<int>(row.mode));
        m_log.clear();
        // Channel 9 is sent with each mode, but only the channel modes may show it.
        talk(row.mode, "Anna", "a<b", 9);
        EXPECT_EQ(m_log, row.expected);
    }
}

TEST_F(TChatProtocolMessageHandlerTest, BarkedAndLoggedLineIsAnAuthorlessLocalEntry)
{
    talk(EChatmessageMode::BARK_LOGGED, "Anna", "grr");
    // The table above expects only a bubble for this mode, as none of the logging overrides is
    // called for the line. The entry in the local channel is the only trace of it, so the channel
    // itself is asked.
    const auto pLocal = m_pChannels->getLocalChatChannel();
    ASSERT_EQ(pLocal->getEntryCount(), 1);
}

TEST_F(TChatProtocolMessageHandlerTest, IgnoredWhisperIsDroppedButItsBarkShows)
{
    useBlacklistWith("Troll");
    // The list holds "Troll" and the speaker is "troll", so the match ignores case. The bark below
    // uses the exact name and still shows, which makes it clear that barks are not filtered by
    // speaker.
    talk(EChatmessageMode::WHISPER, "troll", "psst");
    EXPECT_TRUE(m_log.empty());
    talk(EChatmessageMode::BARK_LOUD, "Troll", "ROAR");
    EXPECT_EQ(m_log, Log{mapCall("bubble", "ROAR") + " v3"});
}

TEST_F(TChatProtocolMessageHandlerTest, SpellBubbleDependsOnlyOnTheOwnOrOthersOption)
{
    struct TCase
    {
        const char* speaker;
        bool own;
        bool others;
        bool bubble;
    };
    // Each row turns on just one of the two options, so reading the wrong one gives the wrong
    // count. "hero" in lower case still counts as the player "Hero".
    for (const TCase& row : {TCase{"hero", true, false, true}, TCase{"Hero", false, true, false},
                             TCase{"Anna", false, true, true}, TCase{"Anna", true, false, false}}) {
        SCOPED_TRACE(::testing::Message() << row.speaker << row.own << row.others);
        setOption(EClientOption::GameWindowShowOwnSpells, row.own);
        setOption(EClientOption::GameWindowShowOthersSpells, row.others);
        m_log.clear();
        talk(EChatmessageMode::SPELL, row.speaker, "exura");
        // Two entries are the chat line and the bubble, one is the chat line alone: the options
        // decide about the bubble and leave the chat line as it is.
        EXPECT_EQ(m_log.size(), row.bubble ? 2u : 1u);
    }
}

TEST_F(TChatProtocolMessageHandlerTest, NewPrivatePartnerOpensTheConversationInTheBackground)
{
    // The spy has to be connected before the first message, since it records only what is emitted
    // from then on. Calling handler() here builds the handler for the rest of the test.
    QSignalSpy published(&handler(), &TChatProtocolMessageHandler::publishGameAction);
    talk(EChatmessageMode::PRIVATE_FROM, "Anna", "hi");
    ASSERT_EQ(published.count(), 1);
    // The first index picks the emission, the second its argument.
    const auto pAction = published.at(0).at(0).value<std::shared_ptr<marok::gameactions::IGameAction>>();
    ASSERT_TRUE(pAction);
    EXPECT_EQ(pAction->getType(), marok::gameactions::TGameActionOpenMessageToChatChannel::TYPE_ID);
    const auto pConversation = m_pChannels->findChatChannel(
        std::make_shared<TMessageToChatChannelIdentifier>(QStringLiteral("Anna")));
    ASSERT_TRUE(pConversation);
    EXPECT_EQ(pConversation->getEntryCount(), 1);
    // The line goes to the conversation with Anna and is not repeated in the local channel.
    EXPECT_EQ(m_pChannels->getLocalChatChannel()->getEntryCount(), 0);

    // The conversation exists by now, so the second line is added to it without another action to
    // open it.
    talk(EChatmessageMode::PRIVATE_FROM, "Anna", "again");
    EXPECT_EQ(published.count(), 1);
    EXPECT_EQ(pConversation->getEntryCount(), 2);
}

TEST_F(TChatProtocolMessageHandlerTest, MessageModesGiveTheirTextsAndServerLogLines)
{
    using M = EChatmessageMode;
    const auto log = [](M mode) { return chatCall("serverLog", getChatChannelColor(mode), "x&y"); };
    struct TCase
    {
        M mode;
        Log expected;
    };
    // Most modes give one text on the map and a line in the server log; FAILURE and
    // MESSAGE_TO_CONFIRMED stay on the map, and the combat values go only to the log.
    // PARTY_MANAGEMENT shows a text and also writes to its channel. LOOT differs in that its chat
    // line takes the colour of the map text. SAY is a talk mode and gives nothing here.
    const std::vector<TCase> table = {
        {M::GUILD, {chatCall("channelOrLog", getChatChannelColor(M::GUILD), "x&y") + " #3"}},
        {M::PARTY, {chatCall("channelOrLog", getChatChannelColor(M::PARTY), "x&y") + " #3"}},
        {M::PARTY_MANAGEMENT,
         {mapCall("middle", "x&y"), chatCall("channelOrLog", getChatChannelColor(M::PARTY_MANAGEMENT), "x&y") + " #3"}},
        {M::LOGIN, {mapCall("status", "x&y"), log(M::LOGIN)}},
        {M::STATUS, {mapCall("status", "x&y"), log(M::STATUS)}},
        {M::FAILURE, {mapCall("status", "x&y")}},
        {M::MESSAGE_TO_CONFIRMED, {mapCall("status", "x&y")}},
        {M::ADMIN, {mapCall("middle", "x&y"), log(M::ADMIN)}},
        {M::GAME, {mapCall("middle", "x&y"), log(M::GAME)}},
        {M::GAME_HIGHLIGHT, {mapCall("middle", "x&y"), log(M::GAME_HIGHLIGHT)}},
        {M::REPORT, {mapCall("middle", "x&y"), log(M::REPORT)}},
        {M::LOOK, {mapCall("info", "x&y"), log(M::LOOK)}},
        {M::TRADE_NPC, {mapCall("info", "x&y"), log(M::TRADE_NPC)}},
        {M::ACHIEVEMENT, {mapCall("info", "x&y"), log(M::ACHIEVEMENT)}},
        {M::HOTKEY_USE, {mapCall("info", "x&y"), log(M::HOTKEY_USE)}},
        {M::BOOSTED_CREATURE, {mapCall("middle", "x&y"), log(M::BOOSTED_CREATURE)}},
        {M::OFFLINE_TRAINING_PROGRESS, {mapCall("middle", "x&y"), log(M::OFFLINE_TRAINING_PROGRESS)}},
        {M::STORE, {mapCall("middle", "x&y"), log(M::STORE)}},
        {M::GAME_SERVERLOG, {log(M::GAME_SERVERLOG)}},
        {M::DAMAGE_DEALED, {log(M::DAMAGE_DEALED)}},
        {M::DAMAGE_RECEIVED, {log(M::DAMAGE_RECEIVED)}},
        {M::DAMAGE_OTHERS, {log(M::DAMAGE_OTHERS)}},
        {M::HEAL, {log(M::HEAL)}},
        {M::EXP, {log(M::EXP)}},
        {M::HEAL_OTHERS, {log(M::HEAL_OTHERS)}},
        {M::EXP_OTHERS, {log(M::EXP_OTHERS)}},
        {M::MANA, {log(M::MANA)}},
        {M::TOURNAMENT_SCORE, {log(M::TOURNAMENT_SCORE)}},
        {M::LOOT, {mapCall("info", "x&y") + " coded", chatCall("loot", getTextOverlayColor(M::LOOT), "x&y")}},
        {M::CHARACTER_TRACKING_CHANNEL,
         {chatCall("tracking", getChatChannelColor(M::CHARACTER_TRACKING_CHANNEL), "x&y")}},
        {M::SAY, {}},
    };
    for (const TCase& row : table) {
        SCOPED_TRACE(static_cast<int>(row.mode));
        m_log.clear();
        // Channel 3 goes with each mode, so the rows without " #3" also show that their lines
        // ignore it. Both values are 0, as the numbers have a test of their own.
        message(row.mode, "x&y", 0, 0, 3);
        EXPECT_EQ(m_log, row.expected);
    }
}

TEST_F(TChatProtocolMessageHandlerTest, ConsoleFilterHidesModesFromTheServerLog)
{
    using M = EChatmessageMode;
    struct TCase
    {
        EClientOption option;
        std::vector<M> modes;
    };
    const std::vector<TCase> table = {
        {EClientOption::ConsoleShowEventMessages, {M::LOGIN, M::GAME}},
        {EClientOption::ConsoleShowInfoMessages, {M::LOOK, M::TRADE_NPC, M::HOTKEY_USE}},
        {EClientOption::ConsoleShowStatusMessagesOwn,
         {M::DAMAGE_DEALED, M::DAMAGE_RECEIVED, M::HEAL, M::EXP, M::STATUS, M::MANA, M::TOURNAMENT_SCORE}},
        {EClientOption::ConsoleShowStatusMessagesOfOthers, {M::DAMAGE_OTHERS, M::HEAL_OTHERS, M::EXP_OTHERS}},
    };
    // With map texts on, LOGIN or LOOK would still log their text on the map. Off, the log stays
    // empty only if the server log line is held back too.
    setOption(EClientOption::GameWindowShowMessages, false);
    for (const TCase& row : table) {
        setOption(row.option, false);
        for (M mode : row.modes) {
            SCOPED_TRACE(static_cast<int>(mode));
            m_log.clear();
            message(mode, "x");
            EXPECT_TRUE(m_log.empty());
        }
        // Turned on again so that the next row has only its own option off; otherwise a mode
        // listed under the wrong option could pass.
        setOption(row.option, true);
    }
}

TEST_F(TChatProtocolMessageHandlerTest, LookWithMapMessagesOffStillReachesTheServerLog)
{
    // The opposite of the test above: the map text is off and the console option stays on, so
    // exactly the server log line is left.
    setOption(EClientOption::GameWindowShowMessages, false);
    message(EChatmessageMode::LOOK, "You see a stone.");
    EXPECT_EQ(m_log, Log{chatCall("serverLog", getChatChannelColor(EChatmessageMode::LOOK), "You see a stone.")});
}

TEST_F(TChatProtocolMessageHandlerTest, DamageGivesANumericalEffectPerNonZeroValue)
{
    message(EChatmessageMode::DAMAGE_DEALED, "hit", 12, 7);
    ASSERT_EQ(m_pEffects->getNumericalEffects().size(), 1u);
    // Both values have the same colour, so they are shown as one number, 12 + 7 = 19.
    EXPECT_EQ(m_pEffects->getNumericalEffects()[0]->getValue(), 19);

    auto pOtherColors = std::make_shared<marok::effects::TEffectStorage>(50);
    m_pEffects = pOtherColors;
    // The present handler holds the first storage, so it is dropped and the next call to handler()
    // builds one with the new, empty storage. The counts below start from 0.
    m_pHandler.reset();
    marok::protobuf::protocol::GameserverMessageMessage twoColours;
    twoColours.set_mode(marok::protobuf::protocol::CHATMESSAGE_MODE_DAMAGE_RECEIVED);
    twoColours.set_value(12);
    twoColours.set_color(180);
    twoColours.set_second_value(7);
    // Another colour than the first value's 180, so the two values are not added up and give one
    // effect each.
    twoColours.set_second_color(30);
    handler().handleMessageMessage(twoColours);
    EXPECT_EQ(pOtherColors->getNumericalEffects().size(), 2u);

    // A value of 0 gives no effect, so only the 12 is added. The storage still holds the two
    // earlier effects, which makes the count 2 + 1 = 3.
    twoColours.set_second_value(0);
    m_pClock->advanceMilliseconds(5000);
    handler().handleMessageMessage(twoColours);
    EXPECT_EQ(pOtherColors->getNumericalEffects().size(), 3u);

    // With the option off the same message adds nothing, and the count stays at 3.
    setOption(EClientOption::GameWindowShowTextualEffects, false);
    m_pClock->advanceMilliseconds(5000);
    handler().handleMessageMessage(twoColours);
    EXPECT_EQ(pOtherColors->getNumericalEffects().size(), 3u);
}

TEST_F(TChatProtocolMessageHandlerTest, LootWithoutChannelAndConsoleInfoShowsOnlyTheMapText)
{
    setOption(EClientOption::ConsoleShowInfoMessages, false);
    // The object coding is replaced by its name before the text is shown, so "{3031|gold coin}"
    // leaves "gold coin". The text is still marked as coded, since colour codings may be left in
    // it.
    message(EChatmessageMode::LOOT, "Loot: {3031|gold coin}");
    EXPECT_EQ(m_log, Log{mapCall("info", "Loot: gold coin") + " coded"});
}

// Chat entries hold the server's text as it came; the chat line escapes it once and makes the
// loot's colour codings its only markup.
TEST_F(TChatProtocolMessageHandlerTest, ServerTextsAreEscapedOnceOnTheirWayToTheChatLine)
{
    // The handler, the storage and formatChatLine() work together here, so the test notices if one
    // of them escapes a text that another escapes as well.
    struct TCase
    {
        const char* name;
        std::function<void()> receive;
        std::function<std::shared_ptr<TChatChannel>()> channel;
        QString body;
    };
    const std::vector<TCase> table = {
        {"said", [this] { talk(EChatmessageMode::SAY, "Anna", "fish & <i>chips</i>"); },
         [this] { return m_pChannels->getLocalChatChannel(); }, "fish &amp; &lt;i&gt;chips&lt;/i&gt;"},
        {"server log", [this] { message(EChatmessageMode::GAME, "x & y"); },
         [this] { return m_pChannels->getServerLogChannel(); }, "x &amp; y"},
        {"loot", [this] { message(EChatmessageMode::LOOT, "<b> {#ff0000|a & b}"); },
         [this] { return m_pChannels->getServerLogChannel(); }, "&lt;b&gt; <font color=\"#ff0000\">a &amp; b</font>"},
    };
    for (const TCase& row : table) {
        SCOPED_TRACE(row.name);
        row.receive();
        // Looked up only after the message has arrived, so a channel that comes into being with
        // its first line is found too.
        const auto pChannel = row.channel();
        ASSERT_TRUE(pChannel);
        ASSERT_GT(pChannel->getEntryCount(), 0);
        TFormattedChatLine line;
        // The last two rows share the server log, so the newest entry is the one to check. Its id
        // is one below the id after the last, which needs the channel to have an entry; the
        // assertion above makes sure of that.
        formatChatLine(line, pChannel->getEntry(pChannel->getAfterLastEntryId() - 1), false, false, false);
        // Looks for the body within the line, because the frame and, for speech, the speaker stand
        // around it.
        EXPECT_TRUE(line.html.contains(row.body)) << line.html.toStdString();
        // Escaping twice would turn "&" into "&amp;" and then "&amp;amp;", and "<" into "&lt;" and
        // then "&amp;lt;". Either one in the line gives it away.
        EXPECT_FALSE(line.html.contains(QStringLiteral("&amp;amp;"))) << line.html.toStdString();
        EXPECT_FALSE(line.html.contains(QStringLiteral("&amp;lt;"))) << line.html.toStdString();
    }
}

TEST_F(TChatProtocolMessageHandlerTest, ChannelManagementFromAnIgnoredInviterIsDropped)
{
    useBlacklistWith("Troll");
    // These messages have no speaker field, so the name has to be taken from the sentence: from
    // its start in an invitation, and from the channel's name in the notice of exclusion.
    message(EChatmessageMode::CHANNEL_MANAGEMENT, "Troll invites you to his private channel.");
    message(EChatmessageMode::CHANNEL_MANAGEMENT, "You have been excluded from the channel Troll's Channel.");
    EXPECT_TRUE(m_log.empty());
    // The same wording with a name that is not on the list gets through, so the empty log above is
    // due to the list and not to the mode.
    message(EChatmessageMode::CHANNEL_MANAGEMENT, "Anna invites you to her private channel.");
    EXPECT_EQ(m_log.size(), 1u);
}

TEST_F(TChatProtocolMessageHandlerTest, ChannelListEndsWithNpcLootAndTrackingOnTournamentWorlds)
{
    QSignalSpy channels(&handler(), &TChatProtocolMessageHandler::currentlyAvailableChannels);
    marok::protobuf::protocol::GameserverMessageChannels message;
    auto* pEntry = message.add_channels();
    pEntry->set_channel_id(5);
    pEntry->set_name("Trade");
    pEntry = message.add_channels();
    // This id does not stand for an ordinary channel: its entry turns into the identifier for
    // opening one's own private channel, while id 5 gives a plain channel identifier.
    pEntry->set_channel_id(0xFFFF);
    pEntry->set_name("Private Chat Channel");
    for (int tournament : {0, 1}) {
        SCOPED_TRACE(tournament);
        channels.clear();
        // The world type has to be set before the list arrives, as the list is put together and
        // published while the message is handled.
        handler().onWorldTournamentTypeSet(static_cast<marok::game::EWorldTournamentType>(tournament));
        handler().handleChannelsMessage(message);
        ASSERT_EQ(channels.count(), 1);
        const auto list = channels.at(0).at(0).value<TChatChannelIdentifierList>();
        // Two entries come from the message, then the NPC and loot channels are added, which makes
        // 4; a tournament world adds character tracking as the fifth. The size is asserted because
        // the lines below index into the list.
        ASSERT_EQ(list.size(), tournament ? 5u : 4u);
        EXPECT_TRUE(std::dynamic_pointer_cast<TChannelIDChatChannelIdentifier>(list[0]));
        EXPECT_TRUE(std::dynamic_pointer_cast<TOwnPrivateChannelToOpenIdentifier>(list[1]));
        EXPECT_TRUE(std::dynamic_pointer_cast<TNpcChatChannelIdentifier>(list[2]));
        EXPECT_TRUE(std::dynamic_pointer_cast<TLootChannelIdentifier>(list[3]));
        if (tournament) {
            EXPECT_TRUE(std::dynamic_pointer_cast<TCharacterTrackingChannelIdentifier>(list[4]));
        }
    }
}

TEST_F(TChatProtocolMessageHandlerTest, UnknownModeOrChannelEventThrowsBeforeAnything)
{
#ifndef NDEBUG
    // GTEST_SKIP() returns from the test, so the setters below are not reached in a build with
    // assertions.
    GTEST_SKIP() << "the generated setters assert on an unknown value in builds with assertions, so the handler's own "
                    "check is reached only in optimised builds (the reader never sets one)";
#endif
    marok::protobuf::protocol::GameserverMessageTalk talkMessage;
    talkMessage.set_mode(static_cast<marok::protobuf::protocol::ChatmessageMode>(200));
    EXPECT_THROW(handler().handleTalkMessage(talkMessage), std::runtime_error);
    marok::protobuf::protocol::GameserverMessageChannelEvent event;
    event.set_event(static_cast<marok::protobuf::protocol::ChannelEventType>(9));
    EXPECT_THROW(handler().handleChannelEventMessage(event), std::runtime_error);
    // The handler throws before it writes a line or shows a text, so a refused message leaves no
    // half-done result behind.
    EXPECT_TRUE(m_log.empty());
}

TEST_F(TChatProtocolMessageHandlerTest, JoinAndLeaveLinesFollowTheOption)
{
    marok::protobuf::protocol::GameserverMessageChannelEvent event;
    event.set_channel_id(8);
    event.set_player_name("A<b");
    // All five kinds are delivered and none may throw, but only two of them write a line.
    for (int kind : {0, 1, 2, 3, 4}) {
        event.set_event(static_cast<marok::protobuf::protocol::ChannelEventType>(kind));
        handler().handleChannelEventMessage(event);
    }
    ASSERT_EQ(m_log.size(), 2u);
    // Compared only up to the player's name, since the rest of the sentence and the channel id
    // follow it. The name is still unescaped, as in other chat lines.
    EXPECT_TRUE(m_log[0].startsWith(chatCall("channel", QColor(240, 240, 240), "A<b")));
    setOption(EClientOption::ConsoleShowJoinLeaveMessages, false);
    event.set_event(marok::protobuf::protocol::CHANNEL_EVENT_JOIN);
    handler().handleChannelEventMessage(event);
    // The count is still 2 from the loop above, so the join event added no line once the option
    // was off.
    EXPECT_EQ(m_log.size(), 2u);
}

}  // namespace
}  // namespace marok::chat
