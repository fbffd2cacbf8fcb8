// The player data: coalesced change notifications, the low-hit-points screenshot, the
// tournament countdown and the derived values.
#include "game/playerdata.h"
#include "gameactions/interfaceactions.h"
#include "main/casenames.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <stdexcept>

using marok::game::TPlayerData;

namespace {

// Lets the change timer of the passes so far fire.
void runEventLoopPass()
{
    // Setters only schedule playerDataChanged, so a test has to run this before it can count a
    // notification. Setters called between two passes share one.
    QTest::qWait(0);
    QCoreApplication::processEvents();
}

struct TSetterCase
{
    std::string name;
    // Runs twice on the same object, so it has to write the same value each time, and that value
    // has to differ from the one a fresh TPlayerData holds. Otherwise the first count would be 0
    // or the second would be 2.
    std::function<void(TPlayerData&)> set;
};
MAROK_PRINT_CASE_AS(TSetterCase, testCase.name)

class PlayerDataSetter : public ::testing::TestWithParam<TSetterCase>
{
};

// Every notifying setter: a new value gives one notification, the same value again none.
TEST_P(PlayerDataSetter, NotifiesOnceForANewValueAndNeverForTheStoredOne)
{
    TPlayerData data;
    QSignalSpy changed(&data, &TPlayerData::playerDataChanged);
    GetParam().set(data);
    runEventLoopPass();
    EXPECT_EQ(changed.count(), 1);
    GetParam().set(data);
    runEventLoopPass();
    EXPECT_EQ(changed.count(), 1);
}

// The values are chosen to differ from the initial ones, sometimes in one place only: the combat
// mode is 3 where a fresh record has 2, and the gain factors change just the last number, from 0
// to 0.5. A new case needs the same care, or its first pass notifies nothing.
INSTANTIATE_TEST_SUITE_P(
    PlayerData, PlayerDataSetter,
    ::testing::Values(TSetterCase{"CurrentHitpoints", [](TPlayerData& d) { d.setCurrentHitpoints(10); }},
                      TSetterCase{"MaxHitpoints", [](TPlayerData& d) { d.setMaxHitpoints(10); }},
                      TSetterCase{"FreeCapacity", [](TPlayerData& d) { d.setFreeCapacity(10); }},
                      TSetterCase{"Experience", [](TPlayerData& d) { d.setExperience(1ull << 40); }},
                      TSetterCase{"ExperienceGainFactors",
                                  [](TPlayerData& d) { d.setExperienceGainFactors(1, 0, 0, 1, 0.5); }},
                      TSetterCase{"Speed", [](TPlayerData& d) { d.setSpeed(220, 200); }},
                      TSetterCase{"PlayerStates",
                                  [](TPlayerData& d) {
                                      d.setPlayerStates({7, 1});
                                  }},
                      TSetterCase{"CombatMode", [](TPlayerData& d) { d.setCombatMode(3); }},
                      TSetterCase{"Blessings",
                                  [](TPlayerData& d) {
                                      d.setBlessings({1, 4});
                                  }},
                      TSetterCase{"BankGold", [](TPlayerData& d) { d.setBankGoldBalance(5); }},
                      TSetterCase{"Skill", [](TPlayerData& d) { d.setSkill(4, 1, 2, 3, 0.5); }},
                      TSetterCase{"TournamentPlaytime", [](TPlayerData& d) { d.setTournamentPlaytime(1, 0, 0); }},
                      TSetterCase{"MaxManaShield", [](TPlayerData& d) { d.setMaxManaShield(100); }}),
    marok::test::TCaseNameMember());

TEST(PlayerData, StartsWithTheInitialValues)
{
    TPlayerData data;
    EXPECT_EQ(data.getCombatMode(), 2);
    EXPECT_EQ(data.getChaseMode(), 1);
    EXPECT_EQ(data.getSecureMode(), 1);
    EXPECT_EQ(data.getPvpMode(), 0);
    EXPECT_EQ(data.getExperienceGainFactors(), (marok::game::TExperienceGainFactors{1, 0, 0, 1, 0}));
    // The initial factors 1, 0, 0, 1, 0 amount to exactly 100 percent, the neutral gain.
    EXPECT_DOUBLE_EQ(data.getTotalExperienceGainPercent(), 100.0);
    EXPECT_FALSE(data.hasGuildBankGoldBalance());
    EXPECT_FALSE(data.isTournamentTimerActive());
}

TEST(PlayerData, TwoSettersInOnePassGiveOneNotification)
{
    TPlayerData data;
    QSignalSpy changed(&data, &TPlayerData::playerDataChanged);
    data.setCurrentMana(5);
    data.setLevel(8);
    // Still 0 here, which shows that the setters do not emit directly but leave it to the event
    // loop.
    EXPECT_EQ(changed.count(), 0);
    runEventLoopPass();
    EXPECT_EQ(changed.count(), 1);
}

TEST(PlayerData, VocationAndSkillWheelFlagNeverNotify)
{
    TPlayerData data;
    QSignalSpy changed(&data, &TPlayerData::playerDataChanged);
    data.setVocation(3);
    data.setSkillWheelFlag(1);
    runEventLoopPass();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(data.getVocation(), 3);
}

// Each call gets a pass of its own, because three calls in one pass would be merged into a single
// notification. Clearing an already empty list counts as one, and so does adding spell 3 again,
// although the list keeps it only once.
TEST(PlayerData, KnownSpellsNotifyEvenWithoutChange)
{
    TPlayerData data;
    QSignalSpy changed(&data, &TPlayerData::playerDataChanged);
    data.clearKnownSpells();
    runEventLoopPass();
    data.addKnownSpell(3);
    runEventLoopPass();
    data.addKnownSpell(3);
    runEventLoopPass();
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(data.getKnownSpells().size(), 1u);
}

// A first balance of 0 equals the fresh record's value, yet it is news: what waits for the
// balance was never told it had come.
TEST(PlayerData, AFirstGuildBankBalanceOfZeroIsAnnouncedOnce)
{
    TPlayerData data;
    QSignalSpy changed(&data, &TPlayerData::playerDataChanged);
    // The value stays 0, but hasGuildBankGoldBalance turns from false to true, and that makes the
    // first call a change. The second call alters neither.
    data.setGuildBankGoldBalance(0);
    runEventLoopPass();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(data.hasGuildBankGoldBalance());
    data.setGuildBankGoldBalance(0);
    runEventLoopPass();
    EXPECT_EQ(changed.count(), 1);
}

TEST(PlayerData, DerivedValues)
{
    TPlayerData data;
    EXPECT_EQ(data.getHitpointsPercent(), 0) << "no maximum";
    data.setMaxHitpoints(300);
    // 299 of 300 is 99.67 percent and must not be rounded up to 100, which would look like full
    // health.
    data.setCurrentHitpoints(299);
    EXPECT_EQ(data.getHitpointsPercent(), 99) << "truncated";
    data.setCurrentHitpoints(400);
    EXPECT_EQ(data.getHitpointsPercent(), 100) << "capped";
    // Multiplying this mana by 100 does not fit into 32 bits, so the percentage needs a wider
    // type. The exact result lies just below 100 and is cut to 99.
    data.setMaxMana(0xFFFFFFFFu);
    data.setCurrentMana(0xFFFFFFFEu);
    EXPECT_EQ(data.getManaPercent(), 99) << "no 32-bit overflow";
    data.setBankGoldBalance(7);
    data.setInventoryGoldBalance(5);
    data.setGuildBankGoldBalance(100);
    // Bank 7 plus inventory 5 gives 12; the guild's 100 is left out.
    EXPECT_EQ(data.getTotalGoldBalance(), 12u);
    data.setBlessings({2, 1});
    EXPECT_TRUE(data.hasFirstBlessing());
    // State 7 is the one that means fighting, and it counts wherever it stands in the list.
    data.setPlayerStates({1, 7});
    EXPECT_TRUE(data.isInFight());
    // The first two factors are added and the fourth multiplies the sum: (1.0 + 0.5) * 1.5 * 100 =
    // 225.
    data.setExperienceGainFactors(1.0, 0.5, 0, 1.5, 0);
    EXPECT_DOUBLE_EQ(data.getTotalExperienceGainPercent(), 225.0);
}

// In the expected records the first number is the current speed, while the second and third both
// follow the base speed. Writing 230 therefore leaves 200 and 200 alone, and writing the base 210
// changes both but keeps 230.
TEST(PlayerData, SpeedWritesKeepTheOtherValueAndResetTheFraction)
{
    TPlayerData data;
    data.setSpeed(220, 200);
    data.setSpeedValue(230);
    EXPECT_EQ(data.getSpeed(), (marok::game::TSpeedRecord{230, 200, 200, 0.0}));
    data.setBaseSpeed(210);
    EXPECT_EQ(data.getSpeed(), (marok::game::TSpeedRecord{230, 210, 210, 0.0}));
}

TEST(PlayerData, SkillTableHoldsExactlyTheFourteenKinds)
{
    TPlayerData data;
    for (const int kind : {4, 10, 11, 12, 13, 14, 15, 16, 23, 24, 25, 26, 27, 28})
        EXPECT_EQ(data.getSkill(kind), (marok::game::TSkillValue{0, 0, 0, 0})) << kind;
    // Mostly direct neighbours of the valid ranges 10 to 16 and 23 to 28, plus values further out.
    // Writing an unknown kind throws just as reading does, so setSkill cannot add an entry to the
    // table.
    for (const int kind : {1, 5, 9, 17, 22, 29, 40, 41}) {
        EXPECT_THROW(data.getSkill(kind), std::out_of_range) << kind;
        EXPECT_THROW(data.setSkill(kind, 1, 1, 1, 1), std::out_of_range) << kind;
    }
}

// Low hit points: one screenshot action per fall, none for a drop to 0 or without a maximum.
struct THitpointsCase
{
    std::string name;
    quint32 maximum;
    // Written one after the other, each followed by its own event loop pass.
    std::vector<quint32> hitpoints;
    int screenshots;
};
MAROK_PRINT_CASE_AS(THitpointsCase, testCase.name)

class PlayerDataLowHitpoints : public ::testing::TestWithParam<THitpointsCase>
{
};

TEST_P(PlayerDataLowHitpoints, PublishesOneScreenshotPerFall)
{
    TPlayerData data;
    std::vector<quint32> events;
    QObject::connect(
        &data, &TPlayerData::publishGameAction, [&](std::shared_ptr<marok::gameactions::IGameAction> pAction) {
            // The type is checked first because the cast to a reference below throws std::bad_cast
            // on a different action. A failed ASSERT leaves only this lambda, not the test.
            ASSERT_EQ(pAction->getType(), marok::gameactions::TGameActionTakeAutomaticScreenshot::TYPE_ID);
            events.push_back(dynamic_cast<marok::gameactions::TGameActionTakeAutomaticScreenshot&>(*pAction).getKind());
        });
    data.setMaxHitpoints(GetParam().maximum);
    for (const quint32 hitpoints : GetParam().hitpoints) {
        data.setCurrentHitpoints(hitpoints);
        // Without a pass per value, the values would be merged into one notification and a fall
        // between them would go unseen.
        runEventLoopPass();
    }
    // A notification of another field repeats nothing.
    data.setCurrentMana(77);
    runEventLoopPass();
    // Compares with as many copies of 53 as screenshots are expected, so a wrong kind fails as
    // well as a wrong number.
    EXPECT_EQ(events, std::vector<quint32>(size_t(GetParam().screenshots), 53u));
}

// With a maximum of 100 the limit lies between 3 and 4: a fall to 3 publishes, a fall to 4 does
// not. Going from 3 on to 2 is a second fall and publishes again, while staying at 3 or rising to
// 50 adds nothing.
INSTANTIATE_TEST_SUITE_P(PlayerData, PlayerDataLowHitpoints,
                         ::testing::Values(THitpointsCase{"FallTo3Percent", 100, {50, 3}, 1},
                                           THitpointsCase{"FurtherFallTo2Percent", 100, {50, 3, 2}, 2},
                                           THitpointsCase{"SameValueAgain", 100, {50, 3, 3}, 1},
                                           THitpointsCase{"RiseAgain", 100, {50, 3, 50}, 1},
                                           THitpointsCase{"DropToZero", 100, {50, 0}, 0},
                                           THitpointsCase{"FallTo4Percent", 100, {50, 4}, 0},
                                           THitpointsCase{"NoMaximum", 0, {50, 3}, 0}),
                         marok::test::TCaseNameMember());

TEST(PlayerData, MaximumDroppingToZeroPublishesNothing)
{
    TPlayerData data;
    int published = 0;
    QObject::connect(&data, &TPlayerData::publishGameAction, [&] { ++published; });
    data.setMaxHitpoints(100);
    data.setCurrentHitpoints(50);
    runEventLoopPass();
    // The percentage drops from 50 to 0 although the hit points are still 50. Such a drop comes
    // from the missing maximum and must not pass for a fall in health.
    data.setMaxHitpoints(0);
    runEventLoopPass();
    EXPECT_EQ(published, 0);
}

// The tournament countdown, one beat at a time.
struct TBeatCase
{
    std::string name;
    // Selects which times a beat lowers: 0 takes one from the daily time only, 1 and 2 take one
    // from both.
    int type;
    qint64 daily;
    qint64 entire;
    int beats;
    qint64 dailyAfter;
    qint64 entireAfter;
    bool timerRunsAfter;
};
MAROK_PRINT_CASE_AS(TBeatCase, testCase.name)

class PlayerDataTournamentCountdown : public ::testing::TestWithParam<TBeatCase>
{
};

TEST_P(PlayerDataTournamentCountdown, CountsTheRemainingPlaytimeDown)
{
    const TBeatCase& beat = GetParam();
    TPlayerData data;
    data.setTournamentPlaytime(beat.type, beat.daily, beat.entire);
    EXPECT_TRUE(data.isTournamentTimerActive());
    // The beats are called directly, with no event loop pass between them, so the running timer
    // cannot add one of its own and the counts stay exact.
    for (int i = 0; i < beat.beats; ++i)
        data.onAutomaticRemainingTournamentPlaytimeReductionTimerBeat();
    EXPECT_EQ(data.getDailyRemainingTournamentPlaytime(), beat.dailyAfter);
    EXPECT_EQ(data.getEntireRemainingTournamentPlaytime(), beat.entireAfter);
    EXPECT_EQ(data.isTournamentTimerActive(), beat.timerRunsAfter);
}

// From 5 and 10, two beats give 3 and 10 for type 0 but 3 and 8 for types 1 and 2. A time already
// at 0 stays there instead of going negative. In the last case the daily time runs out on the
// first of three beats, the entire time stays at 10 throughout, and the timer keeps running.
INSTANTIATE_TEST_SUITE_P(PlayerData, PlayerDataTournamentCountdown,
                         ::testing::Values(TBeatCase{"DailyOnly", 0, 5, 10, 2, 3, 10, true},
                                           TBeatCase{"DailyOnlyRunsOut", 0, 1, 0, 1, 0, 0, false},
                                           TBeatCase{"EntireOnly", 1, 5, 10, 2, 3, 8, true},
                                           TBeatCase{"EntireOnlyRunsOut", 1, 0, 1, 1, 0, 0, false},
                                           TBeatCase{"DailyAndEntire", 2, 5, 10, 2, 3, 8, true},
                                           TBeatCase{"DailyAndEntireDailyRunsOut", 2, 1, 10, 3, 0, 10, true}),
                         marok::test::TCaseNameMember());

TEST(PlayerData, CountdownOnBattleSignFollowsTheFightingState)
{
    TPlayerData data;
    // Set before the playtime, so that the 60 alone does not start the timer.
    data.setPlaytimeReductionOnActiveBattleSign(true);
    data.setTournamentPlaytime(0, 60, 0);
    EXPECT_FALSE(data.isTournamentTimerActive()) << "not in fight";
    // The timer follows the states at once; unlike the change notification, it needs no event loop
    // pass.
    data.setPlayerStates({7});
    EXPECT_TRUE(data.isTournamentTimerActive());
    data.setPlayerStates({1, 2});
    EXPECT_FALSE(data.isTournamentTimerActive());
    data.setPlayerStates({2, 7});
    EXPECT_TRUE(data.isTournamentTimerActive());
    data.setPlaytimeReductionOnActiveBattleSign(false);
    // Empty states would stop the timer under the battle-sign rule, so its staying active shows
    // that the rule is off.
    data.setPlayerStates({});
    EXPECT_TRUE(data.isTournamentTimerActive()) << "without the battle-sign rule it always runs";
    // With no time left there is nothing to count, so the timer stops whatever the rule says.
    data.setTournamentPlaytime(0, 0, 0);
    EXPECT_FALSE(data.isTournamentTimerActive());
}

}  // namespace
