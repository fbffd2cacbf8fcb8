// The daily reward through the live session: the server's bytes fill the storage and tell the
// dialogs through game actions; the player's requests leave as bytes. Messages the translator
// had to trim, or reward rows with a half missing, change nothing.
#include "serverbytesroad.h"

#include "appearances/appearanceinstancefactory.h"
#include "container/objectappearanceinstanceinfostorage.h"
#include "dailyreward/dailyrewardprotocolmessagehandler.h"
#include "dailyreward/dailyrewardstorage.h"
#include "game/playerdata.h"
#include "gameactions/dialogactions.h"
#include "gameactions/messageactions.h"
#include "main/messagecapture.h"
#include "objecttypetable.h"
#include "protobuf/protocol/gameserver_daily_reward.pb.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace dailyrewardroads_test {

using marok::appearances::TObjectAppearanceInstanceTypeID;
using marok::dailyreward::TDailyRewardFixedItems;
using marok::dailyreward::TDailyRewardPickItems;
using marok::dailyreward::TDailyRewardStorage;
using namespace marok::test::wirebytes;

constexpr quint16 MANA_POTION = 0x0BB8;
constexpr quint16 LIQUID_VIAL = 0x0BB9;
constexpr quint16 ARROW = 0x0C00;

// One type for each kind the tests tell apart: the potion has no flag, the vial holds liquid and
// the arrow stacks. The kinds expected in the reward row follow from these flags.
std::shared_ptr<marok::test::container::TObjectTypeTable> rewardObjectTypes()
{
    auto pTypes = std::make_shared<marok::test::container::TObjectTypeTable>();
    pTypes->add(MANA_POTION);
    pTypes->add(LIQUID_VIAL).m_liquidContainer = true;
    pTypes->add(ARROW).m_cumulative = true;
    return pTypes;
}

// The last number is the weight, four bytes wide; the storage later returns it as the object's
// value.
QByteArray pickObject(quint16 typeId, const QByteArray& name, unsigned weight)
{
    return u16(typeId) + text(name) + u32(weight);
}

QByteArray pickItems(unsigned pickCount, const QList<QByteArray>& objects)
{
    // The leading 1 marks a half to pick from, where a fixed half starts with 2. Then come how
    // many the player may take and how many are on offer, one byte each, so a list must stay below
    // 256 objects.
    QByteArray bytes = u8(1) + u8(pickCount) + u8(unsigned(objects.size()));
    for (const QByteArray& object : objects)
        bytes += object;
    return bytes;
}

// Fixed objects, then the wildcards and the XP boost as entries of their own.
QByteArray fixedItems(quint16 typeId, const QByteArray& name, unsigned count, unsigned wildcards, unsigned xpBoost)
{
    // After the marker 2 comes the number of entries, 3, and each entry opens with its own kind: 1
    // for an object, 2 for wildcards, 3 for the XP boost. The boost takes two bytes, the other
    // amounts one. Adding an entry means raising that 3 as well.
    return u8(2) + u8(3) + u8(1) + u16(typeId) + text(name) + u8(count) + u8(2) + u8(wildcards) + u8(3) + u16(xpBoost);
}

// Each set is the free half followed directly by the premium half, and the count byte counts sets,
// not halves.
QByteArray rewardBasic(const QList<QByteArray>& sets)
{
    QByteArray bytes = u8(228) + u8(unsigned(sets.size()));
    for (const QByteArray& set : sets)
        bytes += set;
    // Three bonuses, each a name and its streak length, sent out of order as 7, 2, 30 so that a
    // test can see them sorted. The final 10 is the premium threshold.
    return bytes + u8(3) + text("Regeneration") + u8(7) + text("Stamina") + u8(2) + text("Soul") + u8(30) + u8(10);
}

// All entries share one time, and their types count up from the given start: two descriptions
// starting at 2 are sent with types 2 and 3.
QByteArray historyBytes(const QList<QByteArray>& descriptions, unsigned firstType)
{
    QByteArray bytes = u8(229) + u8(unsigned(descriptions.size()));
    unsigned type = firstType;
    for (const QByteArray& description : descriptions)
        bytes += u32(1767225600) + u8(type++) + text(description) + u16(5);
    return bytes;
}

class DailyRewardRoads : public ::testing::Test
{
protected:
    DailyRewardRoads()
    {
        // With the context object as receiver, the connection ends when that object is destroyed.
        // Most tests read the counter to show that a body was parsed without error.
        QObject::connect(&m_road.road(), &marok::protocol::TGameserverReceiveRoad::protocolError, &m_context,
                         [this] { ++m_protocolErrors; });
    }

    TDailyRewardStorage& rewards() { return *m_road.session().getDailyRewardStorage(); }
    marok::container::TObjectAppearanceInstanceInfoStorage& objectInfos()
    {
        return *m_road.session().getObjectAppearanceInstanceInfoStorage();
    }
    // Runs the action inside the session's recorder and returns one array per message sent. An
    // empty result means that the action sent nothing.
    std::vector<QByteArray> sentDuring(std::shared_ptr<marok::gameactions::IGameAction> pAction)
    {
        return m_road.session().bytesSentDuring([&] { m_road.act(pAction); });
    }
    // Builds the identity under which an object's name and value are looked up. Kind and count
    // belong to it: a plain object uses count 0, a stackable one count 1, whatever amount the
    // reward gives.
    static TObjectAppearanceInstanceTypeID key(quint16 typeId, TObjectAppearanceInstanceTypeID::EKind kind, int count)
    {
        TObjectAppearanceInstanceTypeID identity;
        identity.typeId = typeId;
        identity.kind = kind;
        identity.count = count;
        return identity;
    }

    QObject m_context;
    // The factory is replaced on the services while the road is being built, so the session judges
    // object types by the small table above.
    marok::test::TServerBytesRoad m_road{[](marok::test::TGameSessionServices& services) {
        services.pAppearanceInstanceFactory = std::make_shared<marok::appearances::TAppearanceInstanceFactory>(
            rewardObjectTypes());
    }};
    int m_protocolErrors = 0;
};

TEST_F(DailyRewardRoads, BasicDataFillsTheRowTheBonusesAndTheObjectNames)
{
    // The free half offers a potion and a vial with two picks; the vial is a liquid container and
    // is left out, so one object remains while the pick count stays 2. The premium half gives 50
    // arrows, 2 wildcards and a boost of 30.
    m_road.receive(
        rewardBasic({pickItems(2, {pickObject(MANA_POTION, "mana potion", 1250), pickObject(LIQUID_VIAL, "vial", 300)})
                     + fixedItems(ARROW, "arrow", 50, 2, 30)}));

    EXPECT_EQ(m_protocolErrors, 0);
    std::vector<quint16> streakLengths;
    for (const auto& bonus : rewards().getRestingAreaBonuses())
        streakLengths.push_back(bonus.StreakLength);
    // Sent as 7, 2, 30 and read back in ascending order.
    EXPECT_EQ(streakLengths, (std::vector<quint16>{2, 7, 30}));
    EXPECT_EQ(rewards().getPremiumBonusThreshold(), 10);

    const auto row = rewards().getDailyRewards();
    ASSERT_EQ(row.size(), 1u);
    // The cast yields null if the half was stored as the other class. The first half on the wire
    // is the free one, the second the premium one.
    const auto* pFree = dynamic_cast<const TDailyRewardPickItems*>(row[0].Free.get());
    ASSERT_NE(pFree, nullptr);
    EXPECT_EQ(pFree->PickCount, 2);
    ASSERT_EQ(pFree->Items.size(), 1u) << "the liquid is not offered";
    EXPECT_EQ(pFree->Items[0].typeId, MANA_POTION);
    EXPECT_EQ(pFree->Items[0].kind, TObjectAppearanceInstanceTypeID::Plain);

    const auto* pPremium = dynamic_cast<const TDailyRewardFixedItems*>(row[0].Premium.get());
    ASSERT_NE(pPremium, nullptr);
    ASSERT_EQ(pPremium->Items.size(), 1u);
    EXPECT_EQ(pPremium->Items[0].Item.kind, TObjectAppearanceInstanceTypeID::Cumulative);
    // This count is part of the arrow's identity and stays 1; the amount awarded, 50, is kept
    // apart in the entry's own Count.
    EXPECT_EQ(pPremium->Items[0].Item.count, 1);
    EXPECT_EQ(pPremium->Items[0].Count, 50);
    EXPECT_EQ(pPremium->PreyWildcards, 2);
    EXPECT_EQ(pPremium->XpBoost, 30);

    // The lookup has to use the same kind and count as the stored row: Plain with 0 for the
    // potion, Cumulative with 1 for the arrow.
    const auto potion = key(MANA_POTION, TObjectAppearanceInstanceTypeID::Plain, 0);
    EXPECT_EQ(objectInfos().getName(potion), QStringLiteral("mana potion"));
    EXPECT_EQ(objectInfos().getValue(potion), 1250);
    EXPECT_EQ(objectInfos().getName(key(ARROW, TObjectAppearanceInstanceTypeID::Cumulative, 1)),
              QStringLiteral("arrow"));
}

TEST_F(DailyRewardRoads, AnObjectTypeTheAppearancesLackIsOfferedPlainAndLoggedOnce)
{
    constexpr quint16 UNKNOWN_TYPE = 0x0D00;
    // The unknown type appears in both halves, and the message is received twice. That makes four
    // encounters, for which a single warning is expected.
    const QByteArray bytes = rewardBasic(
        {pickItems(1, {pickObject(UNKNOWN_TYPE, "mystery", 50)}) + fixedItems(UNKNOWN_TYPE, "mystery", 1, 0, 0)});
    marok::test::TMessageCapture capture;
    m_road.receive(bytes);
    m_road.receive(bytes);

    const auto row = rewards().getDailyRewards();
    ASSERT_EQ(row.size(), 1u);
    const auto* pFree = dynamic_cast<const TDailyRewardPickItems*>(row[0].Free.get());
    ASSERT_NE(pFree, nullptr);
    ASSERT_EQ(pFree->Items.size(), 1u);
    // Without object data there is no flag to go by, so the type falls back to Plain instead of
    // dropping out as the liquid does.
    EXPECT_EQ(pFree->Items[0].kind, TObjectAppearanceInstanceTypeID::Plain);
    EXPECT_EQ(capture.messages(QtWarningMsg, "marok.dailyreward.protocol").size(), 1);
}

TEST_F(DailyRewardRoads, ARowWithAHalfMissingChangesNothing)
{
    const QByteArray goodSet = pickItems(1, {pickObject(MANA_POTION, "mana potion", 100)})
        + fixedItems(ARROW, "arrow", 5, 0, 0);
    // Gives the storage known content first: one row, three bonuses and threshold 10. Without it,
    // "unchanged" could not be told from "empty".
    m_road.receive(rewardBasic({goodSet}));

    marok::test::TMessageCapture capture;
    // Announces two sets, the second opening with 7, which is neither kind of half. The rest
    // differs from the stored data on purpose, with one bonus and threshold 99, so that even a
    // partly applied message would show.
    QByteArray bytes = u8(228) + u8(2) + goodSet + u8(7) + fixedItems(ARROW, "arrow", 9, 0, 0) + u8(1) + text("Other")
        + u8(1) + u8(99);
    m_road.receive(bytes);

    EXPECT_EQ(rewards().getDailyRewards().size(), 1u);
    EXPECT_EQ(rewards().getRestingAreaBonuses().size(), 3u);
    EXPECT_EQ(rewards().getPremiumBonusThreshold(), 10);
    // Refused by the handler, or dropped whole for a value outside its enumeration.
    EXPECT_FALSE(capture.messages(QtWarningMsg, "marok.dailyreward.protocol").isEmpty()
                 && capture.messages(QtWarningMsg, "marok.protocol.servermessages").isEmpty());
}

TEST_F(DailyRewardRoads, OpeningTheWallFillsTheStorageThenTellsTheDialog)
{
    QSignalSpy streak(&rewards(), &TDailyRewardStorage::dailyRewardStreakStateChanged);
    QSignalSpy jokers(&rewards(), &TDailyRewardStorage::jokersNeededForCollectingChanged);
    // The length the next message carries. The lambda below holds it by reference, so the test can
    // set it to 8 before the second message.
    quint16 announcedLength = 7;
    // Listens at the moment of publishing. Checked after the receive, the storage would be full
    // whichever came first, the filling or the action.
    QObject::connect(&*m_road.session().getDailyRewardProtocolMessageHandler(),
                     &marok::dailyreward::TDailyRewardProtocolMessageHandler::publishGameAction, &m_context,
                     [&](const std::shared_ptr<marok::gameactions::IGameAction>& pAction) {
                         // Other actions pass unchecked. If 237 never came, the lambda would test
                         // nothing, which is why the published count is checked further down.
                         if (pAction->getType() == 237) {
                             EXPECT_EQ(rewards().getRewardStreakLength(), announcedLength)
                                 << "the storage is filled first";
                         }
                     });

    // In wire order: shrine flag 1, unlock time, position 2, collectable state 1 with its text,
    // streak state 2 with its end time and 1 joker, and the streak length 7.
    m_road.receive(u8(226) + u8(1) + u32(1767300000) + u8(2) + u8(1) + text("bag full") + u8(2) + u32(1767400000)
                   + u16(1) + u16(7));

    EXPECT_EQ(m_protocolErrors, 0);
    EXPECT_TRUE(rewards().isUsingRewardShrine());
    EXPECT_EQ(rewards().getNextRewardUnlockTime(), 1767300000);
    EXPECT_EQ(rewards().getNextDailyRewardPosition(), 2);
    EXPECT_EQ(rewards().getCollectableState(), 1);
    EXPECT_EQ(rewards().getCollectableStateText(), QStringLiteral("bag full"));
    EXPECT_EQ(rewards().getDailyRewardStreakState(), 2);
    EXPECT_EQ(rewards().getRewardStreakEndTime(), 1767400000);
    EXPECT_EQ(rewards().getJokersNeededForCollecting(), 1);
    EXPECT_EQ(rewards().getRewardStreakLength(), 7);
    EXPECT_EQ(m_road.published(237).size(), 1u);
    EXPECT_EQ(streak.count(), 1);
    EXPECT_EQ(jokers.count(), 1);

    announcedLength = 8;
    // The body is shorter here: collectable state 0 has no text, and streak state 3 has neither
    // end time nor jokers, so the length follows at once. The old end time and joker count must
    // fall back to 0 instead of lingering.
    m_road.receive(u8(226) + u8(0) + u32(0) + u8(0) + u8(0) + u8(3) + u16(8));
    EXPECT_EQ(rewards().getDailyRewardStreakState(), 3);
    EXPECT_EQ(rewards().getRewardStreakEndTime(), 0);
    EXPECT_EQ(rewards().getJokersNeededForCollecting(), 0);
    EXPECT_EQ(m_road.published(237).size(), 2u);
}

TEST_F(DailyRewardRoads, AFrozenStreakIgnoresTheEndTimeAndJokersTheMessageCarries)
{
    // In the bytes of the previous test a streak in state 3 has no room for these two fields. The
    // message is therefore built by hand and given straight to the handler, past the translator.
    marok::protobuf::protocol::GameserverMessageOpenRewardWall message;
    message.set_collectable_state(marok::protobuf::protocol::DAILY_REWARD_FULLY_COLLECTABLE);
    message.set_streak_state(marok::protobuf::protocol::DAILY_REWARD_STREAK_FROZEN);
    message.set_streak_expiry_time(1767400000);
    message.set_jokers_needed(2);
    m_road.session().getDailyRewardProtocolMessageHandler()->handleOpenRewardWallMessage(message);

    EXPECT_EQ(rewards().getDailyRewardStreakState(), 3);
    // The message said 1767400000 and 2 jokers; for a frozen streak the handler stores 0 for both.
    EXPECT_EQ(rewards().getRewardStreakEndTime(), 0);
    EXPECT_EQ(rewards().getJokersNeededForCollecting(), 0);
}

TEST_F(DailyRewardRoads, ValuesTheTranslatorDroppedLeaveTheWallAndHistoryUnchanged)
{
    // One valid entry goes in first, so that a refused history has something to leave alone. The
    // wall has not been opened, so its fields still hold their starting values.
    m_road.receive(historyBytes({"collected"}, 0));
    const auto history = rewards().getHistory();
    struct TCase
    {
        const char* name;
        QByteArray bytes;
    };
    // The first case has 9 as its collectable state. The second sends types 2 and 3, and one bad
    // entry is enough to refuse the whole list, so "fine" is not taken over either.
    const TCase cases[] = {
        {"collectable state", u8(226) + u8(1) + u32(5) + u8(4) + u8(9) + text("?") + u8(4) + u16(1)},
        {"history type", historyBytes({"fine", "broken"}, 2)},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        marok::test::TMessageCapture capture;
        m_road.receive(testCase.bytes);
        // The wall message carries shrine flag 1 and position 4, so false here and 0 below show
        // that none of it was stored, not even the fields before the bad one.
        EXPECT_FALSE(rewards().isUsingRewardShrine());
        EXPECT_EQ(rewards().getNextDailyRewardPosition(), 0);
        EXPECT_EQ(rewards().getHistory(), history);
        EXPECT_TRUE(m_road.published(237).empty());
        // Refused by the handler, or dropped whole for a value outside its enumeration.
        EXPECT_FALSE(capture.messages(QtWarningMsg, "marok.dailyreward.protocol").isEmpty()
                     && capture.messages(QtWarningMsg, "marok.protocol.servermessages").isEmpty());
    }
}

TEST_F(DailyRewardRoads, HistoryIsReplacedAndSignalledOnlyWhenItDiffers)
{
    QSignalSpy changed(&rewards(), &TDailyRewardStorage::dailyRewardHistoryChanged);
    m_road.receive(historyBytes({"collected", "corrected"}, 0));
    ASSERT_EQ(rewards().getHistory().size(), 2u);
    // The types were sent as 0 and 1, so 1 in second place shows that the order of the wire is
    // kept.
    EXPECT_EQ(rewards().getHistory()[1].Type, 1);
    EXPECT_EQ(rewards().getHistory()[1].Timestamp, 1767225600);
    EXPECT_EQ(changed.count(), 1);
    // The same list again: the storage finds it equal and stays silent, so the count remains 1.
    m_road.receive(historyBytes({"collected", "corrected"}, 0));
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(DailyRewardRoads, CollectionStatePublishesEveryTimeAndSignalsOnChange)
{
    QSignalSpy ready(&rewards(), &TDailyRewardStorage::dailyRewardReadyToPickUpChanged);
    m_road.receive(u8(222) + u8(1));
    m_road.receive(u8(222) + u8(1));
    // Each message with 1 publishes action 244, so two are expected, but only the first changes
    // the stored flag and raises the signal. A 0 publishes 245 instead.
    EXPECT_EQ(m_road.published(244).size(), 2u);
    EXPECT_EQ(ready.count(), 1);
    EXPECT_TRUE(rewards().isDailyRewardReadyToPickUp());
    m_road.receive(u8(222) + u8(0));
    EXPECT_EQ(m_road.published(245).size(), 1u);
}

TEST_F(DailyRewardRoads, BalancesKeepTheirStorageWidths)
{
    // Balance 21 keeps 16 bits: 70000 - 65536 = 4464.
    m_road.receive(u8(238) + u8(21) + u64(70000));
    // Balance 20 keeps the low 32 bits, so 0x100000003 is stored as 3.
    m_road.receive(u8(238) + u8(20) + u64(0x100000003ull));
    // A balance of another kind must leave both amounts alone; a 12 in either check below would
    // mean that it had been mixed up with one of them.
    m_road.receive(u8(238) + u8(0) + u64(12));
    EXPECT_EQ(rewards().getDailyRewardJokerAmount(), 4464);
    EXPECT_EQ(rewards().getInstantRewardAccessAmount(), 3);
}

TEST_F(DailyRewardRoads, RestingAreaAndDisabledRewardsReachTheInterface)
{
    // The spy sits on the handler, since the resting area state is read here from the arguments of
    // its signal: two flags and the text, in wire order.
    QSignalSpy restingArea(&*m_road.session().getDailyRewardProtocolMessageHandler(),
                           &marok::dailyreward::TDailyRewardProtocolMessageHandler::restingAreaStateChanged);
    m_road.receive(u8(169) + u8(1) + u8(1) + text("regen"));
    ASSERT_EQ(restingArea.count(), 1);
    EXPECT_EQ(restingArea.at(0), (QList<QVariant>{true, true, QStringLiteral("regen")}));

    m_road.receive(u8(237) + u8(40) + text("Daily rewards are off today."));
    // Kind 20 belongs to another feature. Only the text of kind 40 may become a dialog, so the
    // list below has one element, not two.
    m_road.receive(u8(237) + u8(20) + text("Prey text."));
    const auto dialogs = m_road.published<marok::gameactions::TGameActionShowMessageDialog>(240);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]->getText(), QStringLiteral("Daily rewards are off today."));
}

TEST_F(DailyRewardRoads, RequestsLeaveAsTheirBytes)
{
    using marok::gameactions::TGameActionSimple;
    // Runs before the player counts as having reached main: nothing is sent, and action 239 is
    // published in place of the request.
    EXPECT_TRUE(sentDuring(std::make_shared<TGameActionSimple>(236)).empty());
    EXPECT_EQ(m_road.published(239).size(), 1u);

    // From here on the same action 236 does leave, as the single byte 216.
    m_road.session().getPlayerData()->setReachedMain(1);
    EXPECT_EQ(sentDuring(std::make_shared<TGameActionSimple>(236)), std::vector<QByteArray>{u8(216)});
    EXPECT_EQ(sentDuring(std::make_shared<TGameActionSimple>(241)), std::vector<QByteArray>{u8(217)});

    // The byte after 218 is the inverse of the shrine flag: 0 at the shrine, 1 away from it. The
    // last byte counts the picked objects, none for action 242.
    rewards().setUsingRewardShrine(true);
    EXPECT_EQ(sentDuring(std::make_shared<TGameActionSimple>(242)), std::vector<QByteArray>{u8(218) + u8(0) + u8(0)});
    rewards().setUsingRewardShrine(false);
    EXPECT_EQ(sentDuring(std::make_shared<TGameActionSimple>(242)), std::vector<QByteArray>{u8(218) + u8(1) + u8(0)});
    // The shrine flag is still false, so the second byte is 1. One picked object follows, as its
    // type and the amount 2.
    EXPECT_EQ(sentDuring(std::make_shared<marok::gameactions::TGameActionCollectPickItemsDailyReward>(
                  std::vector<marok::gameactions::TDailyRewardPickedObject>{{MANA_POTION, 2}})),
              std::vector<QByteArray>{u8(218) + u8(1) + u8(1) + u16(MANA_POTION) + u8(2)});
}

}  // namespace dailyrewardroads_test
