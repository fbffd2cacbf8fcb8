/*
 * Drives the chat channel storage directly, without a session, and checks where lines land, how
 * they are numbered and which signals and sounds they cause. Tests open channels and add lines
 * through the storage, then read the entries back by id. Signal spies record changes, and a
 * recorder listens to the process-wide sound service. The storage shares an entry factory with a
 * fake clock, so lines it writes by itself have a known time. Tests that depend on which lines are
 * the player's own must create the player before adding them.
 */
#include "chat/chatchannel.h"
#include "chat/chatchannelidentifier.h"
#include "chat/chatchannelstorage.h"
#include "chat/clientchatentryfactory.h"
#include "creatures/creature.h"
#include "gameactions/interfaceactions.h"
#include "main/casenames.h"
#include "main/fakeclock.h"
#include "qmlcomponents/soundhelperservice.h"
#include "sound/gameactionsoundtrigger.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>
#include <optional>
#include <vector>

namespace marok::chat {
namespace {

using ESound = TChatChannel::ESound;

// Passed in with the lines, and distinct from the fake clock's time, so a test can tell a given
// timestamp from one taken from the clock.
const QDateTime TIME = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
const QColor COLOR(1, 2, 3);

// The name counts in comparisons as much as the number. Looking up a channel opened as "Trade"
// under the default name would not find it.
std::shared_ptr<TChatChannelIdentifierBase> numbered(quint16 id, const char* name = "Channel")
{
    return std::make_shared<TChannelIDChatChannelIdentifier>(id, QString::fromLatin1(name));
}

// Names a private conversation by its partner; the name is compared with case.
std::shared_ptr<TChatChannelIdentifierBase> privateWith(const char* name)
{
    return std::make_shared<TMessageToChatChannelIdentifier>(QString::fromLatin1(name));
}

// Sets just the time, text and colour and leaves the other fields at their defaults, for tests
// that call addEntry on a channel without going through the storage.
TChatEntry line(const QString& text)
{
    TChatEntry entry;
    entry.timestamp = TIME;
    entry.text = text;
    entry.color = COLOR;
    return entry;
}

// Walks the half-open range from the first id to the after-last id. The walk cannot start at 0,
// because dropped lines take their ids with them: after 1001 lines with a backlog of 1000 it reads
// 1 to 1000. Equal ends give an empty list.
std::vector<QString> texts(const TChatChannel& channel)
{
    std::vector<QString> result;
    for (TChatEntryID id = channel.getFirstEntryId(); id < channel.getAfterLastEntryId(); ++id)
        result.push_back(channel.getEntry(id).text);
    return result;
}

// Records the sounds the chat asks the process-wide sound service to play.
class TSoundRecorder
{
public:
    // Recording starts at construction, so the place where a test creates the recorder decides
    // which sounds count.
    TSoundRecorder()
        : m_spy(marok::qmlcomponents::TSoundHelperService::instance().get(),
                &marok::qmlcomponents::TSoundHelperService::publishGameAction)
    {
    }

    std::vector<quint32> soundIds() const
    {
        std::vector<quint32> ids;
        for (const QList<QVariant>& arguments : m_spy) {
            // The signal carries the action as a shared pointer inside a QVariant. If the variant
            // held another type, value would give a null pointer, which the cast below passes on
            // as null.
            const auto pAction = arguments.at(0).value<std::shared_ptr<marok::gameactions::IGameAction>>();
            const auto* pTrigger = dynamic_cast<const marok::sound::TGameActionSoundTrigger*>(pAction.get());
            const auto* pSound = pTrigger != nullptr ? std::get_if<marok::sound::TNumericSound>(&pTrigger->getSound())
                                                     : nullptr;
            // An action that is no trigger with a numeric sound is recorded as 0 and not skipped,
            // so it still shows up as an extra element in the comparison.
            ids.push_back(pSound != nullptr ? pSound->numericSoundEffectId : 0u);
        }
        return ids;
    }

private:
    QSignalSpy m_spy;
};

// Gives a test a fresh storage with a backlog of 1000 and no player. Tests that need another
// backlog replace m_storage first and fetch their channels afterwards.
class ChatChannels : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The entry id is an alias, and signals name their arguments as spelled, so it is
        // registered under that name for QSignalSpy to record the id ranges.
        qRegisterMetaType<TChatEntryID>("marok::chat::TChatEntryID");
        qRegisterMetaType<std::shared_ptr<TChatChannelIdentifierBase>>();
        qRegisterMetaType<std::shared_ptr<marok::gameactions::IGameAction>>();
    }

    std::unique_ptr<TChatChannelStorage> makeStorage(quint32 backlog)
    {
        // A replaced storage gets the same factory, so it stays on the fixture's clock.
        return std::make_unique<TChatChannelStorage>(backlog, m_pFactory);
    }

    // Needs a storage, and tells just the current one who the player is. A test that also swaps
    // the storage would have to do so before this call.
    void makePlayer(const char* name)
    {
        m_pPlayer = std::make_shared<marok::creatures::TCreature>();
        m_pPlayer->setName(QString::fromLatin1(name));
        m_storage->onPlayerCreatureAddedToCreatureStorage(m_pPlayer);
    }

    // The order of these members matters: the clock goes into the factory, and makeStorage reads
    // the factory while m_storage is being initialized. Members are initialized as declared, so
    // moving the storage up would use a factory that does not exist yet.
    std::shared_ptr<marok::test::TFakeClock> m_pClock = std::make_shared<marok::test::TFakeClock>(1234);
    std::shared_ptr<TClientChatEntryFactory> m_pFactory = std::make_shared<TClientChatEntryFactory>(m_pClock);
    std::unique_ptr<TChatChannelStorage> m_storage = makeStorage(1000);
    // Null until makePlayer is called, and most tests run that way.
    std::shared_ptr<marok::creatures::TCreature> m_pPlayer;
};

TEST_F(ChatChannels, StartWithLocalChatAndTheServerLog)
{
    // An assertion that ends the test, because the lines below read the first two identifiers.
    ASSERT_EQ(m_storage->getChatChannelCount(), 2);
    const auto identifiers = m_storage->getChatChannelIdentifiers();
    EXPECT_EQ(identifiers.at(0)->getType(), TChatChannelIdentifierBase::LocalChat);
    EXPECT_EQ(identifiers.at(1)->getType(), TChatChannelIdentifierBase::ServerLog);
    EXPECT_EQ(m_storage->getLocalChatChannel()->getIdentifier(), identifiers.at(0));
    EXPECT_EQ(m_storage->getServerLogChannel()->getIdentifier(), identifiers.at(1));
    // The server log is subscribed to itself from the start; other channels receive its lines
    // after they subscribe.
    EXPECT_FALSE(m_storage->getLocalChatChannel()->isSubscribedToServerLog());
    EXPECT_TRUE(m_storage->getServerLogChannel()->isSubscribedToServerLog());
    // Loot and tracking channels exist just after being opened, so their getters must be able to
    // return null.
    EXPECT_EQ(m_storage->getLootChannel(), nullptr);
    EXPECT_EQ(m_storage->getCharacterTrackingChannel(), nullptr);
}

TEST_F(ChatChannels, KeepTheBacklogAndNumberOn)
{
    const auto pChannel = m_storage->getLocalChatChannel();
    QSignalSpy ranges(pChannel.get(), &TChatChannel::idRangeChanged);
    // One line more than the backlog holds. The entry with id 0 drops out, which leaves ids 1 to
    // 1000 and an after-last id of 1001.
    for (int i = 0; i < 1001; ++i)
        pChannel->addEntry(line(QString::number(i)));

    EXPECT_EQ(pChannel->getEntryCount(), 1000);
    EXPECT_EQ(pChannel->getFirstEntryId(), 1);
    EXPECT_EQ(pChannel->getAfterLastEntryId(), 1001);
    EXPECT_EQ(pChannel->getEntry(1).text, QStringLiteral("1"));
    EXPECT_EQ(pChannel->getEntry(1000).text, QStringLiteral("1000"));
    // Adding a line sends one range signal even when it also drops the oldest, so a listener gets
    // both new ends together.
    ASSERT_EQ(ranges.size(), 1001);
    EXPECT_EQ(ranges.last(), QVariantList({1, 1001}));
}

TEST_F(ChatChannels, ClearingKeepsTheNumbering)
{
    const auto pChannel = m_storage->getLocalChatChannel();
    for (int i = 0; i < 10; ++i)
        pChannel->addEntry(line(QString::number(i)));
    QSignalSpy ranges(pChannel.get(), &TChatChannel::idRangeChanged);

    pChannel->clearEntries();
    EXPECT_EQ(pChannel->getFirstEntryId(), 10);
    EXPECT_EQ(pChannel->getAfterLastEntryId(), 10);
    // An empty channel reports equal ends, here 10 and 10, and not a return to 0. Ids are thus not
    // reused, and an id kept from before the clearing cannot point to a later line.
    EXPECT_EQ(ranges.takeFirst(), QVariantList({10, 10}));

    pChannel->addEntry(line(QStringLiteral("next")));
    EXPECT_EQ(pChannel->getEntry(10).text, QStringLiteral("next"));
    EXPECT_EQ(pChannel->getAfterLastEntryId(), 11);
}

TEST_F(ChatChannels, RemoveTheOldestLineOnlyWhenThereIsOne)
{
    const auto pChannel = m_storage->getLocalChatChannel();
    QSignalSpy ranges(pChannel.get(), &TChatChannel::idRangeChanged);
    // With no line to remove, the range stays at 0 and no signal goes out.
    pChannel->removeOldestEntry();
    EXPECT_EQ(ranges.size(), 0);
    EXPECT_EQ(pChannel->getFirstEntryId(), 0);

    pChannel->addEntry(line(QStringLiteral("a")));
    pChannel->addEntry(line(QStringLiteral("b")));
    pChannel->removeOldestEntry();
    EXPECT_EQ(texts(*pChannel), std::vector<QString>{QStringLiteral("b")});
    // The two lines had ids 0 and 1. Removing the older moves the first id to 1 and leaves the
    // after-last id at 2.
    EXPECT_EQ(ranges.last(), QVariantList({1, 2}));
}

TEST_F(ChatChannels, TakeABacklogBelowOneAsOne)
{
    // A backlog of 0 still keeps the newest line, while the getter goes on reporting the 0 it was
    // given.
    m_storage = makeStorage(0);
    const auto pChannel = m_storage->getLocalChatChannel();
    pChannel->addEntry(line(QStringLiteral("a")));
    pChannel->addEntry(line(QStringLiteral("b")));
    EXPECT_EQ(texts(*pChannel), std::vector<QString>{QStringLiteral("b")});
    EXPECT_EQ(m_storage->getMaxChatBacklogLength(), 0u);
}

TEST_F(ChatChannels, ReopenAClosedChannelWithItsLines)
{
    QSignalSpy opened(m_storage.get(), &TChatChannelStorage::newChatChannelOpened);
    QSignalSpy reopened(m_storage.get(), &TChatChannelStorage::chatChannelReopend);
    const auto pChannel = m_storage->openChatChannel(numbered(8, "Trade"), false);
    EXPECT_FALSE(pChannel->getBringToFront());
    m_storage->addChannelLine(TIME, COLOR, 8, QStringLiteral("offer"));
    QSignalSpy closedChanged(pChannel.get(), &TChatChannel::isClosedChanged);

    m_storage->closeChatChannel(8);
    EXPECT_TRUE(pChannel->isClosed());
    EXPECT_EQ(closedChanged.size(), 1);
    EXPECT_EQ(m_storage->findOpenChatChannelById(8), nullptr);
    EXPECT_EQ(m_storage->getChatChannelCount(), 3);
    // The channel is still stored, but a line sent to its number is dropped while it is closed.
    // The two entries are therefore "offer" and the closed message.
    m_storage->addChannelLine(TIME, COLOR, 8, QStringLiteral("dropped"));
    EXPECT_EQ(pChannel->getEntryCount(), 2);

    // Opening an equal identifier returns the same channel object and clears its closed state. It
    // sends the reopened signal and not a second opened one, and the lines survive.
    EXPECT_EQ(m_storage->openChatChannel(numbered(8, "Trade"), true), pChannel);
    EXPECT_FALSE(pChannel->isClosed());
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(reopened.size(), 1);
    // The true passed on reopening has no effect here; the channel keeps the value from its first
    // opening.
    EXPECT_FALSE(pChannel->getBringToFront());
    EXPECT_EQ(texts(*pChannel), std::vector<QString>({QStringLiteral("offer"), qtTrId("chat_channel_closed_message")}));
    EXPECT_EQ(m_storage->findOpenChatChannelById(8), pChannel);
}

TEST_F(ChatChannels, BringAReopenedConversationToTheFront)
{
    const auto pChannel = m_storage->openPrivateMessageChannel(QStringLiteral("Tom"), false);
    EXPECT_FALSE(pChannel->getBringToFront());
    // For a conversation the second opening sets the flag, even though the call passes false and
    // the channel was not closed in between.
    EXPECT_EQ(m_storage->openPrivateMessageChannel(QStringLiteral("Tom"), false), pChannel);
    EXPECT_TRUE(pChannel->getBringToFront());
}

TEST_F(ChatChannels, NeverRemoveLocalChatOrTheServerLog)
{
    QSignalSpy removed(m_storage.get(), &TChatChannelStorage::chatChannelRemoved);
    // New identifier objects are enough to address a channel, since they are compared by content
    // and not by pointer. The refusal covers the two fixed channels, and an unknown conversation
    // is ignored without a signal.
    m_storage->removeChatChannel(std::make_shared<TLocalChatChannelIdentifier>());
    m_storage->removeChatChannel(std::make_shared<TServerLogChannelIdentifier>());
    m_storage->removeChatChannel(privateWith("Nobody"));
    EXPECT_EQ(m_storage->getChatChannelCount(), 2);
    EXPECT_EQ(removed.size(), 0);

    const auto pLoot = m_storage->openChatChannel(std::make_shared<TLootChannelIdentifier>(), true);
    // Opened after the loot channel, so the removal leaves a gap in the middle and the order of
    // the rest can be checked.
    m_storage->openChatChannel(numbered(9), true);
    EXPECT_EQ(m_storage->getLootChannel(), pLoot);
    m_storage->removeChatChannel(std::make_shared<TLootChannelIdentifier>());
    ASSERT_EQ(removed.size(), 1);
    // The local pointer keeps the removed channel alive, so its identifier can still be compared
    // with the one in the signal.
    EXPECT_EQ(removed.at(0).at(0).value<std::shared_ptr<TChatChannelIdentifierBase>>(), pLoot->getIdentifier());
    EXPECT_EQ(m_storage->getLootChannel(), nullptr);
    const auto identifiers = m_storage->getChatChannelIdentifiers();
    ASSERT_EQ(identifiers.size(), 3u);
    EXPECT_EQ(identifiers.at(2)->getType(), TChatChannelIdentifierBase::ChannelId);
}

TEST_F(ChatChannels, PlayTheRightSoundForPrivateLines)
{
    // Without a player no line could count as the player's own, and both silent lines below depend
    // on that.
    makePlayer("Hero");
    const TSoundRecorder sounds;
    // No conversation with Tom is open yet, so this line goes to local chat and plays the sound
    // for that case.
    m_storage->addPrivateLine(TIME, COLOR, QStringLiteral("Tom"), QStringLiteral("hi"), QStringLiteral("Tom"), 20,
                              false, 1);
    // The author "hERO" is the player, as names are compared here without case. The line is added
    // but stays silent.
    m_storage->addPrivateLine(TIME, COLOR, QStringLiteral("Tom"), QStringLiteral("hello"), QStringLiteral("hERO"), 30,
                              false, 2);
    const auto pConversation = m_storage->openPrivateMessageChannel(QStringLiteral("Tom"), true);
    // With the conversation open, Tom's line goes there and plays the arrival sound. The player's
    // own line that follows is added in silence, which makes two sounds for four lines.
    m_storage->addPrivateLine(TIME, COLOR, QStringLiteral("Tom"), QStringLiteral("again"), QStringLiteral("Tom"), 20,
                              true, 3);
    m_storage->addPrivateLine(TIME, COLOR, QStringLiteral("Tom"), QStringLiteral("mine"), QStringLiteral("Hero"), 30,
                              false, 4);

    EXPECT_EQ(sounds.soundIds(),
              std::vector<quint32>({ESound::PRIVATE_MESSAGE_IN_LOCAL_CHAT, ESound::CHAT_MESSAGE_ARRIVED}));
    EXPECT_EQ(texts(*m_storage->getLocalChatChannel()), std::vector<QString>({"hi", "hello"}));
    EXPECT_EQ(texts(*pConversation), std::vector<QString>({"again", "mine"}));
    const TChatEntry talk = pConversation->getEntry(0);
    EXPECT_EQ(talk.kind, TChatEntry::TALK);
    EXPECT_EQ(talk.author, QStringLiteral("Tom"));
    EXPECT_EQ(talk.authorLevel, 20);
    EXPECT_TRUE(talk.traded);
    EXPECT_EQ(talk.statementId, 3u);
    EXPECT_EQ(talk.timestamp, TIME);
    EXPECT_EQ(talk.color, COLOR);
}

TEST_F(ChatChannels, PlayTheArrivalSoundForOthersInNumberedChannels)
{
    makePlayer("Hero");
    m_storage->openChatChannel(numbered(9), true);
    const TSoundRecorder sounds;
    // Tom's line rings. The next one is by "HERO", the player, so it is added without a sound. The
    // third goes to channel 10, which is not open, and is dropped with its sound.
    m_storage->addChannelTalkLine(TIME, COLOR, 9, QStringLiteral("a"), QStringLiteral("Tom"), 1, false, 1);
    m_storage->addChannelTalkLine(TIME, COLOR, 9, QStringLiteral("b"), QStringLiteral("HERO"), 1, false, 2);
    m_storage->addChannelTalkLine(TIME, COLOR, 10, QStringLiteral("c"), QStringLiteral("Tom"), 1, false, 3);
    EXPECT_EQ(sounds.soundIds(), std::vector<quint32>{ESound::CHAT_MESSAGE_ARRIVED});
    EXPECT_EQ(texts(*m_storage->findOpenChatChannelById(9)), std::vector<QString>({"a", "b"}));
}

TEST_F(ChatChannels, OpenTheNpcChannelOnceAndRingOnlyForTheNpc)
{
    QSignalSpy opened(m_storage.get(), &TChatChannelStorage::newChatChannelOpened);
    QSignalSpy reopened(m_storage.get(), &TChatChannelStorage::chatChannelReopend);
    const TSoundRecorder sounds;
    // The first NPC line opens the channel by itself. Later lines find it and cause neither an
    // opened nor a reopened signal.
    m_storage->addNpcLine(TIME, COLOR, QStringLiteral("Welcome"), QStringLiteral("Trader"));
    m_storage->addOwnNpcLine(TIME, COLOR, QStringLiteral("trade"), QStringLiteral("Hero"), 12);
    m_storage->addNpcLine(TIME, COLOR, QStringLiteral("Look"), QStringLiteral("Trader"));

    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(reopened.size(), 0);
    // The parentheses matter: they make two copies of the sound, one for each NPC line. Braces
    // would list 2 and the sound as two different elements.
    EXPECT_EQ(sounds.soundIds(), std::vector<quint32>(2, ESound::CHAT_MESSAGE_ARRIVED));
    const auto pNpc = m_storage->findChatChannel(std::make_shared<TNpcChatChannelIdentifier>());
    ASSERT_NE(pNpc, nullptr);
    EXPECT_TRUE(pNpc->getBringToFront());
    // An NPC has a name but no level, so its line is of kind AUTHOR. The player's own line carries
    // level 12 and is of kind TALK.
    EXPECT_EQ(pNpc->getEntry(0).kind, TChatEntry::AUTHOR);
    EXPECT_EQ(pNpc->getEntry(0).author, QStringLiteral("Trader"));
    EXPECT_EQ(pNpc->getEntry(1).kind, TChatEntry::TALK);
    EXPECT_EQ(pNpc->getEntry(1).authorLevel, 12);
}

TEST_F(ChatChannels, RouteLinesToTheirChannels)
{
    const auto pSubscriber = m_storage->openChatChannel(numbered(9), true);
    pSubscriber->setServerLogSubscription(true);
    const auto pServerLog = m_storage->getServerLogChannel();
    const auto pLocal = m_storage->getLocalChatChannel();
    QSignalSpy added(m_storage.get(), &TChatChannelStorage::entryAddedToChatChannel);

    m_storage->addServerLogLine(TIME, COLOR, QStringLiteral("log"));
    // No loot channel is open, so the line falls back to the server log and keeps the kind LOOT.
    m_storage->addLootLine(TIME, COLOR, QStringLiteral("loot to the log"));
    // Tracking lines have no such fallback: without their channel they are lost.
    m_storage->addCharacterTrackingLine(TIME, COLOR, QStringLiteral("dropped"));
    // For an unknown channel number, this call turns to the server log, while the plain channel
    // line after it is dropped.
    m_storage->addChannelLineOrServerLog(TIME, COLOR, 77, QStringLiteral("no channel 77"));
    m_storage->addChannelLine(TIME, COLOR, 77, QStringLiteral("dropped too"));
    m_storage->addBroadcastLine(TIME, COLOR, QStringLiteral("broadcast"), QStringLiteral("Admin"), 1, false, 5);
    m_storage->addLocalChatLine(TIME, COLOR, QStringLiteral("say"), QStringLiteral("Tom"), 8, false, 6);
    // A level of 0 means no level, so the entry gets the kind AUTHOR and not TALK.
    m_storage->addLocalChatLine(TIME, COLOR, QStringLiteral("levelless"), QStringLiteral("Tom"), 0, false, 7);

    const std::vector<QString> logLines{"log", "loot to the log", "no channel 77", "broadcast"};
    EXPECT_EQ(texts(*pServerLog), logLines);
    EXPECT_EQ(texts(*pSubscriber), logLines);
    EXPECT_EQ(texts(*pLocal), std::vector<QString>({"say", "levelless"}));
    EXPECT_EQ(pServerLog->getEntry(1).kind, TChatEntry::LOOT);
    EXPECT_EQ(pServerLog->getEntry(3).kind, TChatEntry::TALK);
    EXPECT_EQ(pLocal->getEntry(0).kind, TChatEntry::TALK);
    EXPECT_EQ(pLocal->getEntry(1).kind, TChatEntry::AUTHOR);
    // Four lines reached both the server log and its subscriber, which makes 8 signals, and the
    // two local chat lines bring them to 10. Dropped lines send none.
    EXPECT_EQ(added.size(), 10);
    EXPECT_EQ(added.last().at(0).value<std::shared_ptr<TChatChannelIdentifierBase>>(), pLocal->getIdentifier());

    const auto pLoot = m_storage->openChatChannel(std::make_shared<TLootChannelIdentifier>(), true);
    const auto pTracking = m_storage->openChatChannel(std::make_shared<TCharacterTrackingChannelIdentifier>(), true);
    // Once the loot channel is open, the line goes there instead of to the server log, which stays
    // at 4 entries.
    m_storage->addLootLine(TIME, COLOR, QStringLiteral("loot"));
    m_storage->addCharacterTrackingLine(TIME, COLOR, QStringLiteral("tracked"));
    EXPECT_EQ(texts(*pLoot), std::vector<QString>{"loot"});
    EXPECT_EQ(texts(*pTracking), std::vector<QString>{"tracked"});
    EXPECT_EQ(pServerLog->getEntryCount(), 4);
}

struct TEqualityCase
{
    const char* name;
    std::shared_ptr<TChatChannelIdentifierBase> pLeft;
    std::shared_ptr<TChatChannelIdentifierBase> pRight;
    bool equal;
};

class ChatChannelIdentifierEquality : public ::testing::TestWithParam<TEqualityCase>
{
};

TEST_P(ChatChannelIdentifierEquality, NameTheSameChannelOrNot)
{
    const TEqualityCase& c = GetParam();
    EXPECT_EQ(*c.pLeft == *c.pRight, c.equal);
    // The operands may be of different classes, so the comparison is made both ways round: the
    // answer must not depend on which class stands on the left.
    EXPECT_EQ(*c.pRight == *c.pLeft, c.equal);
    EXPECT_EQ(*c.pLeft != *c.pRight, !c.equal);
}

// Number and name must both match. The help identifier equals channel 7 just under the help
// channel's translated name, and the type counts too: "Tom" as a conversation is neither an own
// channel nor a numbered one of that name.
INSTANTIATE_TEST_SUITE_P(
    Table, ChatChannelIdentifierEquality,
    ::testing::Values(TEqualityCase{"SameNumberAndName", numbered(5, "A"), numbered(5, "A"), true},
                      TEqualityCase{"SameNumberOtherName", numbered(5, "A"), numbered(5, "B"), false},
                      TEqualityCase{"OtherNumberSameName", numbered(5, "A"), numbered(6, "A"), false},
                      TEqualityCase{
                          "HelpAndChannelSevenUnderItsName", std::make_shared<THelpChannelIdentifier>(),
                          std::make_shared<TChannelIDChatChannelIdentifier>(7, qtTrId("chat_channel_name_help")), true},
                      TEqualityCase{"ConversationsAreCaseSensitive", privateWith("Tom"), privateWith("tom"), false},
                      TEqualityCase{"SameConversation", privateWith("Tom"), privateWith("Tom"), true},
                      TEqualityCase{"ConversationIsNoOwnChannel", privateWith("Tom"),
                                    std::make_shared<TOwnPrivateChannelToOpenIdentifier>(QStringLiteral("Tom")), false},
                      TEqualityCase{"LocalChatByType", std::make_shared<TLocalChatChannelIdentifier>(),
                                    std::make_shared<TLocalChatChannelIdentifier>(), true},
                      TEqualityCase{"LootIsNoTracking", std::make_shared<TLootChannelIdentifier>(),
                                    std::make_shared<TCharacterTrackingChannelIdentifier>(), false},
                      TEqualityCase{"NumberedIsNoConversation", numbered(5, "Tom"), privateWith("Tom"), false}),
    marok::test::TCaseNameMember());

TEST_F(ChatChannels, OpenOneChannelPerNumberAndName)
{
    const auto pA = m_storage->openChatChannel(numbered(5, "A"), true);
    const auto pB = m_storage->openChatChannel(numbered(5, "B"), true);
    // Two names under one number give two channels, so with local chat and the server log there
    // are 4.
    EXPECT_NE(pA, pB);
    EXPECT_EQ(m_storage->getChatChannelCount(), 4);
    EXPECT_EQ(m_storage->findChatChannel(numbered(5, "B")), pB);
}

struct TIntroductionCase
{
    const char* name;
    std::shared_ptr<TChatChannelIdentifierBase> pIdentifier;
    // Empty for a channel that must open without any line.
    std::optional<const char*> textId;
};

class ChatChannelIntroductions
    : public ChatChannels
    , public ::testing::WithParamInterface<TIntroductionCase>
{
};

TEST_P(ChatChannelIntroductions, GreetTheAdvertisingAndHelpChannels)
{
    const TIntroductionCase& c = GetParam();
    const auto pChannel = m_storage->openChatChannel(c.pIdentifier, true);
    if (!c.textId) {
        EXPECT_EQ(pChannel->getEntryCount(), 0);
        return;
    }
    // Ends the test before entry 0 is read from a channel that has none.
    ASSERT_EQ(pChannel->getEntryCount(), 1);
    const TChatEntry entry = pChannel->getEntry(0);
    EXPECT_EQ(entry.text, qtTrId(*c.textId));
    EXPECT_EQ(entry.kind, TChatEntry::SYSTEM);
    EXPECT_EQ(entry.color, QColor(240, 240, 240));
    // No time is passed on opening, so the greeting gets the time of the fake clock.
    EXPECT_EQ(entry.timestamp, m_pClock->currentDateTime());
}

// The number decides, not the name: channel 7 is greeted as the help channel although it is called
// "Channel" here, and a conversation with someone named "7" gets nothing. Numbers 4 and 8 are the
// silent neighbours of the greeted range 5 to 7.
INSTANTIATE_TEST_SUITE_P(
    Table, ChatChannelIntroductions,
    ::testing::Values(TIntroductionCase{"Channel5", numbered(5), "chat_advertising_channel_introduction"},
                      TIntroductionCase{"Channel6", numbered(6), "chat_advertising_channel_introduction"},
                      TIntroductionCase{"Channel7", numbered(7), "chat_help_channel_introduction"},
                      TIntroductionCase{"HelpIdentifier", std::make_shared<THelpChannelIdentifier>(),
                                        "chat_help_channel_introduction"},
                      TIntroductionCase{"Channel4", numbered(4), std::nullopt},
                      TIntroductionCase{"Channel8", numbered(8), std::nullopt},
                      TIntroductionCase{"ConversationNamed7", privateWith("7"), std::nullopt}),
    marok::test::TCaseNameMember());

struct TClosingCase
{
    const char* name;
    quint16 channelId;
    const char* textId;
};

class ChatChannelClosing
    : public ChatChannels
    , public ::testing::WithParamInterface<TClosingCase>
{
};

TEST_P(ChatChannelClosing, AddTheClosedLineOfTheChannelKind)
{
    const TClosingCase& c = GetParam();
    const auto pChannel = m_storage->openChatChannel(numbered(c.channelId), true);
    m_storage->closeChatChannel(c.channelId);
    // One entry, because the channels in the table open without a greeting. A number from 5 to 7
    // would have its introduction at entry 0 and the closed line after it.
    ASSERT_EQ(pChannel->getEntryCount(), 1);
    EXPECT_EQ(pChannel->getEntry(0).text, qtTrId(c.textId));
    EXPECT_EQ(pChannel->getEntry(0).color, QColor(248, 96, 96));
    EXPECT_TRUE(pChannel->isClosed());
    // Closing a closed channel again must not add a second closed line.
    m_storage->closeChatChannel(c.channelId);
    EXPECT_EQ(pChannel->getEntryCount(), 1);
}

// The team finder text belongs to 20000 to 29999, both ends included, so 19999 and 30000 get the
// plain one.
INSTANTIATE_TEST_SUITE_P(
    Table, ChatChannelClosing,
    ::testing::Values(TClosingCase{"TeamFinder25000", 25000, "chat_team_finder_channel_closed_message"},
                      TClosingCase{"TeamFinder20000", 20000, "chat_team_finder_channel_closed_message"},
                      TClosingCase{"TeamFinder29999", 29999, "chat_team_finder_channel_closed_message"},
                      TClosingCase{"Plain19999", 19999, "chat_channel_closed_message"},
                      TClosingCase{"Plain30000", 30000, "chat_channel_closed_message"},
                      TClosingCase{"Plain8", 8, "chat_channel_closed_message"}),
    marok::test::TCaseNameMember());

TEST_F(ChatChannels, CloseOnlyAnOpenChannel)
{
    // Channel 8 was not opened. Closing it must neither create it nor leave a closed line in one
    // of the fixed channels.
    m_storage->closeChatChannel(8);
    EXPECT_EQ(m_storage->getChatChannelCount(), 2);
    EXPECT_EQ(m_storage->getLocalChatChannel()->getEntryCount(), 0);
    EXPECT_EQ(m_storage->getServerLogChannel()->getEntryCount(), 0);
}

TEST_F(ChatChannels, ListTheParticipantsAsNamed)
{
    const auto pChannel = m_storage->openChatChannelWithParticipants(
        20, QStringLiteral("Friends"), true, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("<b>C</b>")},
        TIME);
    ASSERT_EQ(pChannel->getEntryCount(), 1);
    const TChatEntry entry = pChannel->getEntry(0);
    // The names are joined with a comma and a space, and markup inside a name stays plain text.
    EXPECT_EQ(entry.text, qtTrId("chat_channel_participants").arg(QStringLiteral("A, B, <b>C</b>")));
    EXPECT_EQ(entry.kind, TChatEntry::SYSTEM);
    EXPECT_EQ(entry.color, QColor(240, 240, 240));
    // The caller's time is used here, unlike the greetings, which take the clock's.
    EXPECT_EQ(entry.timestamp, TIME);
    EXPECT_TRUE(pChannel->isOwnChannel());
    EXPECT_EQ(pChannel->getIdentifier()->getDisplayName(), QStringLiteral("Friends"));
    EXPECT_EQ(m_storage->getOwnPrivateChatChannel(), pChannel);

    // Without participants there is nothing to list, so the channel opens without a line.
    const auto pEmpty = m_storage->openChatChannelWithParticipants(21, QStringLiteral("Quiet"), false, {}, TIME);
    EXPECT_EQ(pEmpty->getEntryCount(), 0);
    EXPECT_FALSE(pEmpty->isOwnChannel());
}

TEST_F(ChatChannels, FindTheOwnPrivateChannelOnlyInItsNumberRange)
{
    // Both channels are opened as own channels, but 9 and 10000 lie just outside the range the
    // lookup accepts. Opened as the last one, 9999 is inside and is found.
    m_storage->openChatChannelWithParticipants(9, QStringLiteral("Nine"), true, {}, TIME);
    m_storage->openChatChannelWithParticipants(10000, QStringLiteral("Big"), true, {}, TIME);
    EXPECT_EQ(m_storage->getOwnPrivateChatChannel(), nullptr);
    const auto pOwn = m_storage->openChatChannelWithParticipants(9999, QStringLiteral("Mine"), true, {}, TIME);
    EXPECT_EQ(m_storage->getOwnPrivateChatChannel(), pOwn);
}

TEST_F(ChatChannels, MarkTheNewestKeywordLineUntilItDropsOut)
{
    // A backlog of 3 lets the marked line drop out after a few more.
    m_storage = makeStorage(3);
    // The NPC channel does not exist yet, so the request is lost. It is not kept for later either:
    // the line with {job} that follows gets no marker.
    m_storage->setNpcChannelTutorialMarker(1, QStringLiteral("job"));
    m_storage->addNpcLine(TIME, COLOR, QStringLiteral("ask for a {job}"), QStringLiteral("Trader"));
    const auto pNpc = m_storage->findChatChannel(std::make_shared<TNpcChatChannelIdentifier>());
    // No line contains the keyword and there is no earlier marker, so the result is false.
    EXPECT_FALSE(pNpc->setTutorialMarker(2, QStringLiteral("trade")));
    EXPECT_EQ(pNpc->getTutorialMarker(), nullptr);

    m_storage->addNpcLine(TIME, COLOR, QStringLiteral("a {JOB}"), QStringLiteral("Trader"));
    m_storage->addNpcLine(TIME, COLOR, QStringLiteral("my {job} is here"), QStringLiteral("Trader"));
    QSignalSpy markerChanged(pNpc.get(), &TChatChannel::tutorialMarkerChanged);
    m_storage->setNpcChannelTutorialMarker(7, QStringLiteral("job"));
    ASSERT_NE(pNpc->getTutorialMarker(), nullptr);
    EXPECT_EQ(pNpc->getTutorialMarker()->markerId, 7);
    EXPECT_EQ(pNpc->getTutorialMarker()->keyword, QStringLiteral("job"));
    // Three lines with ids 0, 1 and 2 hold the word in braces, and the search settles on the
    // newest.
    EXPECT_EQ(pNpc->getTutorialMarker()->entryId, 2);
    EXPECT_EQ(markerChanged.size(), 1);

    // A search without a match keeps the earlier marker.
    EXPECT_TRUE(pNpc->setTutorialMarker(8, QStringLiteral("trade")));
    EXPECT_EQ(pNpc->getTutorialMarker()->markerId, 7);

    for (int i = 0; i < 2; ++i)
        m_storage->addNpcLine(TIME, COLOR, QStringLiteral("filler"), QStringLiteral("Trader"));
    EXPECT_NE(pNpc->getTutorialMarker(), nullptr);
    m_storage->addNpcLine(TIME, COLOR, QStringLiteral("filler"), QStringLiteral("Trader"));
    EXPECT_EQ(pNpc->getTutorialMarker(), nullptr);
    // Counts from the creation of the spy: one signal when the marker was set, and two more from
    // the calls after that check.
    EXPECT_EQ(markerChanged.size(), 3);
}

TEST_F(ChatChannels, DropEveryMarkerOnClearingOrOnRequest)
{
    const auto pLocal = m_storage->getLocalChatChannel();
    pLocal->addEntry(line(QStringLiteral("{bank}")));
    ASSERT_TRUE(pLocal->setTutorialMarker(1, QStringLiteral("bank")));
    m_storage->removeAllTutorialMarkers();
    EXPECT_EQ(pLocal->getTutorialMarker(), nullptr);

    // Removing the markers left the lines alone, so the same keyword can be marked again.
    ASSERT_TRUE(pLocal->setTutorialMarker(1, QStringLiteral("bank")));
    m_storage->clearAllChatChannels();
    EXPECT_EQ(pLocal->getTutorialMarker(), nullptr);
    // Clearing took the line as well as the marker, so there is nothing left to match.
    EXPECT_FALSE(pLocal->setTutorialMarker(1, QStringLiteral("bank")));
}

TEST_F(ChatChannels, SignalFlagChangesOnlyWhenTheyChange)
{
    const auto pChannel = m_storage->openChatChannel(numbered(9), true);
    QSignalSpy closed(pChannel.get(), &TChatChannel::isClosedChanged);
    QSignalSpy subscription(pChannel.get(), &TChatChannel::serverLogSubscriptionChanged);
    // Both flags already have these values, so a listener must not be told of a change.
    pChannel->setClosed(false);
    pChannel->setServerLogSubscription(false);
    EXPECT_EQ(closed.size(), 0);
    EXPECT_EQ(subscription.size(), 0);
    pChannel->setServerLogSubscription(true);
    EXPECT_EQ(subscription.size(), 1);

    pChannel->setMuted(true);
    pChannel->setDisplayed(true);
    EXPECT_TRUE(pChannel->isMuted());
    EXPECT_TRUE(pChannel->isDisplayed());
    // The server log ignores the attempt to unsubscribe it, since it would otherwise stop
    // receiving its own lines.
    m_storage->getServerLogChannel()->setServerLogSubscription(false);
    EXPECT_TRUE(m_storage->getServerLogChannel()->isSubscribedToServerLog());
}

TEST_F(ChatChannels, ShowFixedChannelNamesTranslated)
{
    // Both sides go through the same translation lookup, so the checks hold with or without loaded
    // translations.
    EXPECT_EQ(TLocalChatChannelIdentifier().getDisplayName(), qtTrId("chat_channel_name_local_chat"));
    EXPECT_EQ(TServerLogChannelIdentifier().getDisplayName(), qtTrId("chat_channel_name_server_log"));
    EXPECT_EQ(TNpcChatChannelIdentifier().getDisplayName(), qtTrId("chat_channel_name_npcs"));
    EXPECT_EQ(THelpChannelIdentifier().getDisplayName(), qtTrId("chat_channel_name_help"));
    EXPECT_EQ(TLootChannelIdentifier().getDisplayName(), qtTrId("chat_channel_name_loot"));
    EXPECT_EQ(TCharacterTrackingChannelIdentifier().getDisplayName(), qtTrId("chat_channel_name_character_tracking"));
    // The fixed number that makes the help identifier interchangeable with a numbered channel 7 of
    // the same name.
    EXPECT_EQ(THelpChannelIdentifier().getChannelId(), 7);
}

}  // namespace
}  // namespace marok::chat
