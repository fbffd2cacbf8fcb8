// Prey slots and hunting tasks through the live session: the server's bytes fill the two
// storages, the player's choices leave as bytes, and messages with values the translator had
// to drop change no slot.
#include "serverbytesroad.h"

#include "appearances/animationinfo.h"
#include "appearances/appearanceinstancefactory.h"
#include "appearances/outfitappearanceinstance.h"
#include "assets/staticdata.h"
#include "gameactions/dialogactions.h"
#include "main/messagecapture.h"
#include "prey/preydata.h"
#include "prey/preyhuntingtaskdata.h"
#include "prey/preyhuntingtaskstorage.h"
#include "prey/preyprotocolmessagehandler.h"
#include "prey/preystorage.h"
#include "protobuf/protocol/gameserver_prey.pb.h"
#include "protobuf/protocol/shared_creatures.pb.h"
#include "protobuf/protocol/world_outfits.pb.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <map>

namespace preysession_test {

using marok::prey::EPreyAutomaticExtendType;
using marok::prey::EPreyBonusType;
using marok::prey::EPreyHuntingTaskState;
using marok::prey::EPreyState;
using marok::prey::EPreyUnlockOption;
using marok::prey::TPreyData;
using marok::prey::TPreyHuntingTaskData;
using marok::prey::TPreyHuntingTaskStorage;
using marok::prey::TPreyStorage;
using namespace marok::test::wirebytes;

// Neither race id fits into one byte, so a field read too narrowly would give a different race.
constexpr unsigned RAT_KING = 0x0123;
constexpr unsigned DRAGON = 0x0200;
// Where the fake clock stands: 2026-01-01 00:00:00 UTC.
constexpr qint64 PREY_CLOCK_SECONDS = 1767225600;

// Makes a look for every outfit message with a look type and notes the directions asked for.
class TPreyLookFactory : public marok::appearances::TAppearanceInstanceFactory
{
public:
    using TAppearanceInstanceFactory::TAppearanceInstanceFactory;
    // Replaces the real creation of looks, so the tests need no appearance files. An outfit id of
    // 0 gives no look.
    std::shared_ptr<marok::appearances::TOutfitAppearanceInstance> createFromOutfitMessage(
        const marok::protobuf::protocol::Outfit& outfit, quint8 direction) const override
    {
        // Noted before the check for id 0, so requests that end without a look are recorded as
        // well.
        directions.push_back(direction);
        if (outfit.outfit_id() == 0)
            return nullptr;
        // The map keeps its elements in place when others are added, so this reference and the
        // types made earlier stay valid for the factory's lifetime.
        marok::appearances::TAppearanceType& type = m_types[outfit.outfit_id()];
        type.m_id = outfit.outfit_id();
        type.setFrameGroup(marok::appearances::FRAME_GROUP_OUTFIT_IDLE, {});
        type.setFrameGroup(marok::appearances::FRAME_GROUP_OUTFIT_MOVING, {});
        return std::make_shared<marok::appearances::TOutfitAppearanceInstance>(type, direction,
                                                                               marok::appearances::TAnimationInfo{});
    }
    // Mutable, like the map below, because the overridden method is const.
    mutable std::vector<quint8> directions;

private:
    mutable std::map<quint32, marok::appearances::TAppearanceType> m_types;
};

// A look type with colours and no add-ons, as the prey lists carry it.
QByteArray preyLook(unsigned lookType)
{
    return u16(lookType) + u8(0) + u8(0) + u8(0) + u8(0) + u8(0);
}

QByteArray preyMonster(const QByteArray& name, unsigned lookType)
{
    return text(name) + preyLook(lookType);
}

QByteArray preyBonus(unsigned type, unsigned value, unsigned grade)
{
    return u8(type) + u16(value) + u8(grade);
}

// The free reroll travels as seconds from now, while the slot stores the point in time. With both
// defaults the tail leaves a fresh slot's values as they are.
QByteArray preyTail(unsigned freeRerollSeconds = 0, unsigned extendType = 0)
{
    return u32(freeRerollSeconds) + u8(extendType);
}

// The first byte is the message type, the second the slot and the third the state. The state
// decides what stands between it and the tail: creature, bonus and time left for 2, nothing for 1,
// and a counted list for 3.
QByteArray preyActive(unsigned slot, const QByteArray& name, unsigned lookType, const QByteArray& bonus,
                      unsigned timeLeft)
{
    return u8(232) + u8(slot) + u8(2) + preyMonster(name, lookType) + bonus + u16(timeLeft) + preyTail();
}

QByteArray preyInactive(unsigned slot)
{
    return u8(232) + u8(slot) + u8(1) + preyTail();
}

// The count is a single byte and may be 0, which the handler treats as a case of its own.
QByteArray preyGrid(unsigned slot, const QList<QByteArray>& monsters, unsigned freeRerollSeconds)
{
    QByteArray bytes = u8(232) + u8(slot) + u8(3) + u8(unsigned(monsters.size()));
    for (const QByteArray& monster : monsters)
        bytes += monster;
    return bytes + preyTail(freeRerollSeconds);
}

// Only the two wildcard prices vary. The fixed values at the end are the hunting task prices,
// which differ from one another so that a mix-up shows: 20000 gold reroll, 30000 cancelling, 4
// race selection and 5 reward reroll.
QByteArray preyPrices(unsigned bonusReroll, unsigned choosePrey)
{
    return u8(233) + u32(10000) + u8(bonusReroll) + u8(choosePrey) + u32(20000) + u32(30000) + u8(4) + u8(5);
}

// The amount is sent with 64 bits. In these tests type 10 is the prey wildcards and type 50 the
// hunting task tokens.
QByteArray resourceBalance(unsigned type, unsigned long long amount)
{
    return u8(238) + u8(type) + u64(amount);
}

// State 4 is a running task and 5 a finished one. Both have the same layout, so one helper builds
// either.
QByteArray taskRunning(unsigned slot, unsigned state, unsigned race, bool big, unsigned toHunt, unsigned hunted,
                       unsigned rating)
{
    return u8(187) + u8(slot) + u8(state) + u16(race) + u8(big) + u16(toHunt) + u16(hunted) + u8(rating) + u32(0);
}

// Unlike the prey grid, the count has 16 bits here, and the entries are race ids, not names.
QByteArray taskGrid(unsigned slot, const QList<unsigned>& races)
{
    QByteArray bytes = u8(187) + u8(slot) + u8(2) + u16(unsigned(races.size()));
    for (const unsigned race : races)
        bytes += u16(race) + u8(1);
    return bytes + u32(0);
}

// The members stand in the order they have on the wire, and the tests fill them by position, so
// reordering them would silently swap values.
struct TRewardRow
{
    unsigned difficulty;
    unsigned rating;
    unsigned normalKills, normalTokens, bigKills, bigTokens;
};

// The two counts differ in width, 16 bits for the races and 8 for the reward rows. The leading 186
// also opens the client's own hunting task messages, and the direction tells them apart.
QByteArray taskBaseData(const QList<QPair<unsigned, unsigned>>& raceDifficulties, const QList<TRewardRow>& rows)
{
    QByteArray bytes = u8(186) + u16(unsigned(raceDifficulties.size()));
    for (const auto& race : raceDifficulties)
        bytes += u16(race.first) + u8(race.second);
    bytes += u8(unsigned(rows.size()));
    for (const TRewardRow& row : rows)
        bytes += u8(row.difficulty) + u8(row.rating) + u16(row.normalKills) + u16(row.normalTokens) + u16(row.bigKills)
            + u16(row.bigTokens);
    return bytes;
}

// Appends the names of the slot's signals, in the order they come, while `context` lives.
void recordPreySignals(TPreyData& prey, QObject& context, QStringList& names)
{
    // The signals have no parameters, so they share one member pointer type and a single loop can
    // connect them.
    const std::pair<const char*, void (TPreyData::*)()> preySignals[] = {
        {"state", &TPreyData::stateChanged},
        {"unlockOption", &TPreyData::unlockOptionChanged},
        {"timeLeft", &TPreyData::timeLeftChanged},
        {"freeReroll", &TPreyData::timeUntilFreeListRerollChanged},
        {"extendType", &TPreyData::automaticExtendTypeChanged},
        {"bonus", &TPreyData::bonusChanged},
        {"monster", &TPreyData::monsterInformationChanged},
        {"monsterList", &TPreyData::monsterListChanged},
        {"raceList", &TPreyData::monsterRaceListChanged},
        {"huntingTaskRaces", &TPreyData::huntingTaskRacesChanged},
    };
    for (const auto& preySignal : preySignals) {
        const QString name = QString::fromLatin1(preySignal.first);
        // The name is copied into the lambda because it goes out of scope with this pass of the
        // loop.
        QObject::connect(&prey, preySignal.second, &context, [&names, name] { names << name; });
    }
}

class PreyRoads : public ::testing::Test
{
protected:
    // The creature records must be stored before a message arrives, since the prey messages carry
    // names and the race id is found through these records. They are kept outside the fixture, so
    // the destructor puts empty content in their place and the next test doesn't inherit them.
    PreyRoads()
    {
        marok::cyclopedia::TStaticContentInformation information;
        information.m_monsters.push_back(monsterRecord(DRAGON, "Dragon"));
        information.m_monsters.push_back(monsterRecord(RAT_KING, "Rat King"));
        marok::assets::storeStaticContentInformation(std::move(information));
        m_road.services().pClock->setMilliseconds(PREY_CLOCK_SECONDS * 1000);
        // Counts messages that the receiving side could not read, so a test can tell a rejected
        // message from one that was handled without effect.
        QObject::connect(&m_road.road(), &marok::protocol::TGameserverReceiveRoad::protocolError, &m_context,
                         [this] { ++m_protocolErrors; });
    }
    ~PreyRoads() override { marok::assets::storeStaticContentInformation({}); }

    static marok::cyclopedia::TStaticMonsterData monsterRecord(unsigned raceId, const char* name)
    {
        marok::cyclopedia::TStaticMonsterData record;
        record.m_raceId = static_cast<quint16>(raceId);
        record.m_name = QString::fromLatin1(name);
        return record;
    }

    void receive(const QByteArray& body) { m_road.receive(body); }
    TPreyStorage& prey() { return *m_road.session().getPreyStorage(); }
    // Valid for 0 to 2. at() throws for other ids, so an unknown slot can be sent as bytes but not
    // looked up here.
    TPreyData& slot(int preyId) { return *prey().getPreys().at(static_cast<std::size_t>(preyId)); }
    TPreyHuntingTaskStorage& tasks() { return *m_road.session().getPreyHuntingTaskStorage(); }
    TPreyHuntingTaskData& task(int slotId) { return *tasks().getHuntingTasks().at(static_cast<std::size_t>(slotId)); }
    marok::prey::TPreyProtocolMessageHandler& handler() { return *m_road.session().getPreyProtocolMessageHandler(); }
    // Returns the outgoing messages separately, so one message can be told from two, and none
    // gives an empty list.
    std::vector<QByteArray> sentDuring(const std::function<void()>& act)
    {
        return m_road.session().bytesSentDuring(act);
    }
    void act(std::shared_ptr<marok::gameactions::IGameAction> pAction) { m_road.act(std::move(pAction)); }

    // Everything of the slot a message could change, for comparing before and after.
    static QString slotPicture(const TPreyData& data)
    {
        // The creature list is represented by its size alone, and the look and the hunting task
        // races are left out. A test that cares about those has to compare them itself.
        return QStringLiteral("%1 %2 %3 %4/%5/%6 %7 %8 %9 %10")
            .arg(int(data.getState()))
            .arg(int(data.getUnlockOption()))
            .arg(data.getTimeLeft())
            .arg(int(data.getBonusType()))
            .arg(data.getBonusValue())
            .arg(data.getBonusGrade())
            .arg(data.getMonsterInformation().Name)
            .arg(data.getMonsterList().size())
            .arg(data.getFreeListRerollTime())
            .arg(int(data.getAutomaticExtendType()));
    }

    QObject m_context;
    // Must stand above m_road: the lambda below assigns it while m_road is being constructed, and
    // a later declaration would initialise it to null again afterwards.
    std::shared_ptr<TPreyLookFactory> m_pLooks;
    marok::test::TServerBytesRoad m_road{[this](marok::test::TGameSessionServices& services) {
        m_pLooks = std::make_shared<TPreyLookFactory>(services.pAppearancesManager);
        services.pAppearanceInstanceFactory = m_pLooks;
    }};
    int m_protocolErrors = 0;
};

TEST_F(PreyRoads, AnActiveSlotShowsItsCreatureAndMarksItAmongTheOfferedTaskRaces)
{
    // The task list comes first, so its mark for an active prey can only be set by the prey
    // message updating a task that already exists.
    receive(taskGrid(0, {RAT_KING, DRAGON}));
    receive(preyActive(1, "rat king", 21, preyBonus(2, 25, 3), 3600));

    EXPECT_EQ(m_protocolErrors, 0);
    EXPECT_EQ(slot(1).getState(), EPreyState::ACTIVE);
    // The message says "rat king" in lower case. The slot shows the name capitalised.
    EXPECT_EQ(slot(1).getMonsterInformation().Name, QStringLiteral("Rat King"));
    EXPECT_NE(slot(1).getMonsterInformation().Outfit, nullptr);
    // One look was made, facing direction 2.
    EXPECT_EQ(m_pLooks->directions, std::vector<quint8>{2});
    EXPECT_EQ(slot(1).getBonusType(), EPreyBonusType::XP_BONUS);
    EXPECT_EQ(slot(1).getBonusValue(), 25);
    EXPECT_EQ(slot(1).getBonusGrade(), 3);
    EXPECT_EQ(slot(1).getTimeLeft(), 3600);
    // The id is not in the message. It was found through the name.
    EXPECT_EQ(prey().getActivePreyRaceIds(), std::unordered_set<quint16>{RAT_KING});

    EXPECT_FALSE(prey().isAllDataReceived());
    // The call returns 0 because receiving the slot's message has already taken it out.
    EXPECT_EQ(prey().markDataReceived(1), 0) << "slot 1 has left the pending set";

    const auto races = task(0).getRaces();
    ASSERT_EQ(races.size(), 2u);
    EXPECT_TRUE(races[0].IsActivePrey);
    EXPECT_FALSE(races[1].IsActivePrey);
}

TEST_F(PreyRoads, GoingInactiveSignalsTheResetFieldsThenTheStateAndDefaultsStaySilent)
{
    receive(preyActive(1, "rat king", 21, preyBonus(2, 25, 3), 3600));
    QStringList preySignals;
    recordPreySignals(slot(1), m_context, preySignals);

    receive(preyInactive(1));
    // The state comes last, so whoever reacts to it finds the other fields already reset. Fields
    // that held their default, such as the creature list, give no signal.
    EXPECT_EQ(preySignals, (QStringList{"bonus", "monster", "timeLeft", "state"}));
    // The slot ends up equal to a newly made one, which is also why the repeated message below is
    // silent.
    EXPECT_EQ(slotPicture(slot(1)), slotPicture(TPreyData(1)));

    preySignals.clear();
    receive(preyInactive(1));
    EXPECT_TRUE(preySignals.isEmpty()) << preySignals.join(' ').toStdString();
}

TEST_F(PreyRoads, AnEmptyGridFallsBackToInactiveAndTheFreeRerollIsAnAbsoluteTime)
{
    // Starts from an active slot, so that INACTIVE below is a real change and not the initial
    // value.
    receive(preyActive(0, "dragon", 34, preyBonus(0, 10, 1), 100));
    QSignalSpy freeReroll(&slot(0), &TPreyData::timeUntilFreeListRerollChanged);

    receive(preyGrid(0, {}, 3600));
    EXPECT_EQ(slot(0).getState(), EPreyState::INACTIVE);
    // 1767225600 + 3600 gives 1767229200, the moment at which the reroll becomes free.
    EXPECT_EQ(slot(0).getFreeListRerollTime(), PREY_CLOCK_SECONDS + 3600);

    m_road.services().pClock->advanceMilliseconds(1000);
    // The same 3600 seconds, one second later, mean a moment one second later, so an identical
    // message is still a change and signals a second time.
    receive(preyGrid(0, {}, 3600));
    EXPECT_EQ(slot(0).getFreeListRerollTime(), PREY_CLOCK_SECONDS + 3601);
    EXPECT_EQ(freeReroll.count(), 2);

    receive(preyGrid(0, {preyMonster("cave rat", 21), preyMonster("dragon", 34)}, 0));
    EXPECT_EQ(slot(0).getState(), EPreyState::GRID_SELECTION);
    ASSERT_EQ(slot(0).getMonsterList().size(), 2u);
    // There is no record for this creature, yet it is listed and its name capitalised.
    EXPECT_EQ(slot(0).getMonsterList()[0].Name, QStringLiteral("Cave Rat"));
    // Zero seconds are stored as 0, not as the current time.
    EXPECT_EQ(slot(0).getFreeListRerollTime(), 0);
}

TEST_F(PreyRoads, EverySlotOnceMeansAllDataForTheRestOfTheSession)
{
    receive(preyInactive(0));
    // Sent out of order on purpose: what matters is which slots are still pending, not their
    // sequence.
    receive(preyInactive(2));
    EXPECT_FALSE(prey().isAllDataReceived());
    receive(preyInactive(1));
    EXPECT_TRUE(prey().isAllDataReceived());
    // A later message for a slot that has already reported doesn't reopen the question.
    receive(preyActive(1, "dragon", 34, preyBonus(1, 5, 1), 60));
    EXPECT_TRUE(prey().isAllDataReceived());
}

// A slot the client does not know changes no slot but still cross-updates; a state outside its
// enumeration drops the whole message, so nothing happens at all.
TEST_F(PreyRoads, MessagesForNoKnownStateOrSlotChangeNoSlotButStillCrossUpdate)
{
    receive(preyActive(0, "dragon", 34, preyBonus(1, 5, 1), 60));
    const QString before = slotPicture(slot(0));
    // Set on the storage directly, so a running race is present for a cross-update to pass on to
    // the prey slots.
    tasks().setRunning(2, marok::prey::TPreyHuntingTaskRaceInfo{RAT_KING, {}, {}, false, false}, false, 10, 0, 1,
                       false);

    struct TCase
    {
        const char* name;
        QByteArray bytes;
        // Shows whether the cross-update ran: empty when the message was dropped, the running race
        // when it was handled despite the unknown slot.
        std::unordered_set<quint16> huntingTaskRaces;
    };
    const TCase cases[] = {
        {"state byte 7", u8(232) + u8(0) + u8(7) + preyTail(3600, 1), {}},
        {"slot 3", preyActive(3, "rat king", 21, preyBonus(2, 25, 3), 3600), {RAT_KING}},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Cleared before each message, so the races found afterwards can only come from that
        // message.
        prey().setHuntingTaskRaces({});
        receive(testCase.bytes);
        EXPECT_EQ(slotPicture(slot(0)), before);
        for (int preyId = 0; preyId < 3; ++preyId)
            EXPECT_EQ(slot(preyId).getHuntingTaskRaces(), testCase.huntingTaskRaces);
    }
    // Only slot 0 has reported. The message for slot 3 counts for none of the others.
    EXPECT_FALSE(prey().isAllDataReceived());
}

TEST_F(PreyRoads, BonusRerollNeedsWildcardsCoveringThePriceAndSignalsInOrder)
{
    receive(preyPrices(5, 7));
    // Five wildcards meet the reroll price of 5 exactly, which suffices, but not the 7 for
    // choosing a creature.
    receive(resourceBalance(10, 5));
    EXPECT_TRUE(prey().isBonusRerollPossible());
    EXPECT_FALSE(prey().isChoosePreyPossible());

    QStringList order;
    QObject::connect(&prey(), &TPreyStorage::bonusRerollPriceChanged, &m_context, [&] { order << "price"; });
    QObject::connect(&prey(), &TPreyStorage::bonusRerollPossibleChanged, &m_context, [&] { order << "bonusPossible"; });
    QObject::connect(&prey(), &TPreyStorage::choosePreyPossibleChanged, &m_context, [&] { order << "choosePossible"; });
    QObject::connect(&prey(), &TPreyStorage::preyWildcardAmountChanged, &m_context, [&] { order << "wildcards"; });

    receive(preyPrices(6, 7));
    EXPECT_FALSE(prey().isBonusRerollPossible());
    // The price is signalled before what follows from it. Choosing was impossible before and still
    // is, so it gives no signal.
    EXPECT_EQ(order, (QStringList{"price", "bonusPossible"}));

    order.clear();
    // The amount is 2^32 + 7, of which 7 is kept. That covers both the price of 6 and the price of
    // 7.
    receive(resourceBalance(10, 0x100000007ull));
    EXPECT_EQ(prey().getPreyWildcardAmount(), 7) << "the low 32 bits";
    EXPECT_TRUE(prey().isBonusRerollPossible());
    EXPECT_TRUE(prey().isChoosePreyPossible());
    EXPECT_EQ(order, (QStringList{"wildcards", "bonusPossible", "choosePossible"}));

    order.clear();
    // Type 0 is neither of the two balances followed here, so wildcards and tokens keep their
    // values.
    receive(resourceBalance(0, 999));
    EXPECT_TRUE(order.isEmpty());
    EXPECT_EQ(prey().getPreyWildcardAmount(), 7);
    EXPECT_EQ(tasks().getTokenAmount(), 0);
}

TEST_F(PreyRoads, OnlyPreyMessageDialogsReachThePreyDialog)
{
    QSignalSpy shown(&handler(), &marok::prey::TPreyProtocolMessageHandler::requestShowMessageDialog);
    // Types 20 and 21 are passed on to the dialog, while type 1 has other uses and is ignored
    // here.
    receive(u8(237) + u8(20) + text("Your prey has fled."));
    receive(u8(237) + u8(21) + text("Not enough wildcards."));
    receive(u8(237) + u8(1) + text("Imbuing failed."));
    ASSERT_EQ(shown.count(), 2);
    EXPECT_EQ(shown.at(0).at(0).toString(), QStringLiteral("Your prey has fled."));
    EXPECT_EQ(shown.at(1).at(0).toString(), QStringLiteral("Not enough wildcards."));
}

TEST_F(PreyRoads, BaseDataKeepsTheLastRowAndTheFirstDifficultyOfARace)
{
    // The two repeats are resolved in opposite ways: the Rat King keeps 3, its first difficulty,
    // while difficulty 3 with rating 4 takes its last row, 400 kills and 80 tokens.
    receive(taskBaseData({{RAT_KING, 3}, {DRAGON, 4}, {RAT_KING, 5}},
                         {{3, 4, 100, 10, 200, 20}, {4, 4, 1, 1, 1, 1}, {3, 4, 400, 40, 800, 80}}));
    EXPECT_EQ(m_protocolErrors, 0);
    EXPECT_EQ(tasks().getRaceDifficulty(RAT_KING), 3);
    EXPECT_EQ(tasks().getRaceDifficulty(DRAGON), 4);
    // 6 is the answer for a race that the base data doesn't list.
    EXPECT_EQ(tasks().getRaceDifficulty(0x0999), 6);
    const auto reward = tasks().getReward(3, 4);
    EXPECT_EQ(reward.NormalKillAmount, 400);
    EXPECT_EQ(reward.BigRewardTokens, 80);
    // A pair without a row gives a default reward, not an error.
    EXPECT_EQ(tasks().getReward(3, 5), marok::prey::TPreyHuntingTaskReward());
}

TEST_F(PreyRoads, ARunningTaskHuntsOneNamedRaceWhoseRacesEveryPreySlotKnows)
{
    receive(taskBaseData({{RAT_KING, 3}}, {{3, 4, 400, 40, 800, 80}, {3, 4, 500, 50, 900, 90}}));
    // The big amount is selected, so the reward is read from the big tokens of the last row for
    // difficulty 3 and rating 4, which is 90.
    receive(taskRunning(1, 4, RAT_KING, true, 800, 12, 4));

    EXPECT_EQ(task(1).getState(), EPreyHuntingTaskState::RUNNING);
    const auto races = task(1).getRaces();
    ASSERT_EQ(races.size(), 1u);
    EXPECT_EQ(races[0].RaceName, QStringLiteral("Rat King"));
    // The race gets an entry for all five ratings, although the base data has rows for rating 4
    // alone.
    EXPECT_EQ(races[0].Rewards.size(), 5u);
    EXPECT_TRUE(task(1).getBigAmountSelected());
    EXPECT_EQ(task(1).getAmountToHunt(), 800);
    EXPECT_EQ(task(1).getAmountHunted(), 12);
    EXPECT_EQ(task(1).getRewardTokens(), 90);

    EXPECT_EQ(tasks().getRunningTaskRaceIds(), std::unordered_set<quint16>{RAT_KING});
    for (int preyId = 0; preyId < 3; ++preyId)
        EXPECT_EQ(slot(preyId).getHuntingTaskRaces(), std::unordered_set<quint16>{RAT_KING});

    receive(taskRunning(1, 5, RAT_KING, true, 800, 800, 4));
    EXPECT_EQ(task(1).getState(), EPreyHuntingTaskState::FINISHED);
    // Finishing takes the race out of the running set, and the prey slots learn of it through the
    // same message.
    EXPECT_TRUE(tasks().getRunningTaskRaceIds().empty());
    EXPECT_TRUE(slot(2).getHuntingTaskRaces().empty());
}

TEST_F(PreyRoads, RewardsComputedBeforeTheBaseDataStayUntilTheNextTaskMessage)
{
    receive(taskGrid(0, {RAT_KING}));
    // The base data arrives after the task here, and the rewards already stored with the race are
    // not worked out again.
    receive(taskBaseData({{RAT_KING, 3}}, {{3, 1, 10, 1, 20, 2}}));

    const auto defaults = task(0).getRaces().at(0).Rewards;
    ASSERT_EQ(defaults.size(), 5u);
    for (const auto& rating : defaults)
        EXPECT_EQ(rating.second, marok::prey::TPreyHuntingTaskReward()) << "rating " << int(rating.first);

    receive(taskGrid(0, {RAT_KING}));
    // The repeated task message is what triggers the new calculation, now with the row for rating
    // 1.
    EXPECT_EQ(task(0).getRaces().at(0).Rewards.at(1).BigRewardTokens, 2);
}

TEST_F(PreyRoads, ARunningTaskWithoutARaceHuntsADefaultRaceAndAnUnknownStateChangesNoTask)
{
    marok::protobuf::protocol::GameserverMessagePreyHuntingTaskData running;
    // Handed to the handler as a finished message, because the byte layout for a running task has
    // a race in it and couldn't express its absence.
    running.set_slot_id(2);
    running.set_state(marok::protobuf::protocol::PREY_HUNTING_TASK_STATE_RUNNING);
    handler().handlePreyHuntingTaskDataMessage(running);
    ASSERT_EQ(task(2).getRaces().size(), 1u);
    EXPECT_EQ(task(2).getRaces()[0].RaceId, 0);
    EXPECT_TRUE(task(2).getRaces()[0].RaceName.isEmpty());

    // State 6 is unknown, so the task keeps both its state and its race.
    receive(u8(187) + u8(2) + u8(6) + u32(0));
    EXPECT_EQ(task(2).getState(), EPreyHuntingTaskState::RUNNING);
    EXPECT_EQ(task(2).getRaces().size(), 1u);
}

TEST_F(PreyRoads, TaskPricesSignalEveryTimeAndTokensOnlyOnAChange)
{
    QSignalSpy prices(&tasks(), &TPreyHuntingTaskStorage::pricesChanged);
    QSignalSpy tokens(&tasks(), &TPreyHuntingTaskStorage::preyHuntingTaskTokensAmountChanged);
    receive(preyPrices(1, 1));
    receive(preyPrices(1, 1));
    receive(resourceBalance(50, 1200));
    receive(resourceBalance(50, 1200));

    // Prices signal for each message, even with equal values, while the repeated balance of 1200
    // is recognised as no change.
    EXPECT_EQ(prices.count(), 2);
    EXPECT_EQ(tokens.count(), 1);
    EXPECT_EQ(tasks().getGoldRerollPrice(), 20000);
    EXPECT_EQ(tasks().getRaceSelectionPrice(), 4);
    EXPECT_EQ(tasks().getCancelHuntingTaskPrice(), 30000);
    EXPECT_EQ(tasks().getRerollRewardPrice(), 5);
    EXPECT_EQ(tasks().getTokenAmount(), 1200);
}

TEST_F(PreyRoads, PlayerChoicesLeaveAsTheirBytesOnly)
{
    using namespace marok::gameactions;
    struct TCase
    {
        const char* name;
        std::function<void()> act;
        QByteArray bytes;
    };
    // The first byte is 235 for prey and 186 for hunting tasks, followed by the slot, the kind of
    // choice and its value, if it has one. Choosing entry 7 for slot 2 gives 235, 2, 2, 7. The
    // sequence must match the server's expectation byte for byte.
    const TCase cases[] = {
        {"204 list reroll", [&] { act(std::make_shared<TGameActionPreySystem>(204, 1)); }, u8(235) + u8(1) + u8(0)},
        {"205 list choice", [&] { act(std::make_shared<TGameActionSelectPreyMonsterFromList>(2, 7)); },
         u8(235) + u8(2) + u8(2) + u8(7)},
        {"206 bonus reroll", [&] { act(std::make_shared<TGameActionPreySystem>(206, 0)); }, u8(235) + u8(0) + u8(1)},
        {"207 extend type", [&] { act(std::make_shared<TGameActionChangeAutoPreyExtendType>(1, 2)); },
         u8(235) + u8(1) + u8(5) + u8(2)},
        {"208 bestiary", [&] { act(std::make_shared<TGameActionPreySystem>(208, 2)); }, u8(235) + u8(2) + u8(3)},
        {"209 bestiary choice", [&] { act(std::make_shared<TGameActionSelectPreyMonsterFromBestiary>(0, RAT_KING)); },
         u8(235) + u8(0) + u8(4) + u16(RAT_KING)},
        {"task list reroll", [&] { handler().huntingTaskListReroll(1); }, u8(186) + u8(1) + u8(0)},
        {"task reward reroll", [&] { handler().huntingTaskRewardReroll(1); }, u8(186) + u8(1) + u8(1)},
        {"task race selection", [&] { handler().huntingTaskEnableRaceSelection(0); }, u8(186) + u8(0) + u8(2)},
        {"task start", [&] { handler().huntingTaskStart(2, DRAGON, true); },
         u8(186) + u8(2) + u8(3) + u8(1) + u16(DRAGON)},
        {"task cancel", [&] { handler().huntingTaskCancel(2); }, u8(186) + u8(2) + u8(4)},
        {"task claim", [&] { handler().huntingTaskClaimReward(0); }, u8(186) + u8(0) + u8(5)},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Comparing the whole list also proves that a choice sends one message and no more.
        EXPECT_EQ(sentDuring(testCase.act), std::vector<QByteArray>{testCase.bytes});
    }
    // Extend type 3 is not sent at all, whereas 2 was in the table above.
    EXPECT_TRUE(sentDuring([&] { act(std::make_shared<TGameActionChangeAutoPreyExtendType>(1, 3)); }).empty());
    EXPECT_EQ(slotPicture(slot(1)), slotPicture(TPreyData(1))) << "a choice waits for the server";
}

TEST_F(PreyRoads, ValuesTheTranslatorDroppedChangeNothingAndAreLogged)
{
    receive(preyActive(0, "dragon", 34, preyBonus(1, 5, 1), 60));
    // Provides a known difficulty and reward, so an overwrite by one of the messages below would
    // be noticed.
    receive(taskBaseData({{RAT_KING, 3}}, {{3, 4, 400, 40, 800, 80}}));
    QStringList pictures;
    for (int preyId = 0; preyId < 3; ++preyId)
        pictures << slotPicture(slot(preyId));

    struct TCase
    {
        const char* name;
        QByteArray bytes;
    };
    // The rows are well formed apart from one value out of range, so the refusal can be traced to
    // that value.
    const TCase cases[] = {
        {"unlock option", u8(232) + u8(0) + u8(0) + u8(9) + preyTail()},
        {"bonus type", preyActive(0, "rat king", 21, preyBonus(9, 25, 3), 3600)},
        {"extend type", u8(232) + u8(0) + u8(1) + preyTail(0, 7)},
        {"race difficulty", taskBaseData({{DRAGON, 9}}, {{2, 1, 1, 1, 1, 1}})},
        {"reward difficulty", taskBaseData({{DRAGON, 2}}, {{9, 1, 1, 1, 1, 1}})},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        marok::test::TMessageCapture capture;
        receive(testCase.bytes);
        // The bytes could be read to the end, so this is not a protocol error and the session
        // continues.
        EXPECT_EQ(m_protocolErrors, 0);
        for (int preyId = 0; preyId < 3; ++preyId)
            EXPECT_EQ(slotPicture(slot(preyId)), pictures[preyId]);
        EXPECT_EQ(tasks().getRaceDifficulty(RAT_KING), 3);
        // In the last row Dragon's difficulty of 2 is valid and the reward row is not. It still
        // reads 6, the value for an unlisted race, because the message is refused as a whole and
        // not in parts.
        EXPECT_EQ(tasks().getRaceDifficulty(DRAGON), 6);
        EXPECT_EQ(tasks().getReward(3, 4).BigRewardTokens, 80);
        // Refused by the handler, or dropped whole for a value outside its enumeration.
        EXPECT_FALSE(capture.messages(QtWarningMsg, "marok.prey.protocol").isEmpty()
                     && capture.messages(QtWarningMsg, "marok.protocol.servermessages").isEmpty());
    }
}

}  // namespace preysession_test
