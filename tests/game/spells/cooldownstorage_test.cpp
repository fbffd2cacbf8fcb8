// The cooldown storage on a manual session clock: setters, expiry, queries and merging.
#include "game/cooldownstorage.h"
#include "game/passiveabilityinfostorage.h"
#include "game/spellinfostorage.h"
#include "main/fakeclock.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QSignalSpy>

#include <memory>
#include <vector>

using namespace marok::game;

namespace {

// Drives the cooldown storage through its setters, its frame update and its queries, at times the
// tests choose. The fixture joins a session clock, a wall clock, two info stores and two signal
// spies around one storage. Queries take the time they answer for, so a test can ask about a
// moment other than the clock's. Spell, group and multi-use entries leave the storage in an update
// whose time lies past their end, and the spies count the announcements. Progress values read as
// remaining, total and end in milliseconds, and merging treats them as spans from end minus total
// to end.
class CooldownStorage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The lambda reads the clock when it is called, not here, so a later move of the wall
        // clock would be seen. It captures the fixture, which owns the storage and therefore
        // outlives the stored callback's use.
        m_storage.setWallClock([this] { return m_pWallClock->currentDateTime().toMSecsSinceEpoch(); });
    }

    // Session time starts at 1000 and moves only when a test advances or sets the clock, so
    // repeated calls within one step agree.
    qint64 now() { return m_pSessionClock->currentTimestampMilliseconds(); }
    // Runs expiry at the current session time. It does not advance the clock, so a test that wants
    // something to expire has to move the clock first.
    void frame() { m_storage.update(now()); }

    std::shared_ptr<marok::test::TFakeClock> m_pSessionClock = std::make_shared<marok::test::TFakeClock>(1000);
    // Far away from the session clock's 1000, so a receipt time taken from the wrong clock would
    // show up at once in the passive-ability test.
    std::shared_ptr<marok::test::TFakeClock> m_pWallClock = std::make_shared<marok::test::TFakeClock>(1700000000000);
    // Both info stores are declared before the storage because it is given their addresses;
    // members are destroyed in reverse order, so the storage also goes first.
    TSpellInfoStorage m_spellInfo;
    TPassiveAbilityInfoStorage m_passiveAbilityInfo;
    TCooldownStorage m_storage{&m_spellInfo, &m_passiveAbilityInfo};
    // The spies have to follow the storage, since they connect to it while being constructed. They
    // count from zero for each test, because the fixture is built anew each time.
    QSignalSpy m_spellOrGroupChanged{&m_storage, &TCooldownStorage::spellOrSpellGroupCooldownChanged};
    QSignalSpy m_multiUseChanged{&m_storage, &TCooldownStorage::multiUseCooldownChanged};
};

}  // namespace

TEST_F(CooldownStorage, ConstructionListsNineIdleGroups)
{
    // Entries are group, remaining and total. An idle group reads 0 of 1 rather than 0 of 0, and
    // group 5 is left out of the list.
    const std::vector<TSpellGroupCooldownEntry> expected = {{1, 0, 1}, {2, 0, 1}, {3, 0, 1}, {4, 0, 1}, {6, 0, 1},
                                                            {7, 0, 1}, {8, 0, 1}, {9, 0, 1}, {10, 0, 1}};
    EXPECT_EQ(m_storage.getSpellGroupCooldowns(now()), expected);
    EXPECT_EQ(m_storage.getMultiUseCooldown(now()), (TCooldownProgress{0, 1, 0}));
    EXPECT_TRUE(m_storage.getActiveSpellCooldowns(now()).empty());
    EXPECT_EQ(m_storage.getSpellInfoStorage(), &m_spellInfo);
    EXPECT_EQ(m_storage.getPassiveAbilityInfoStorage(), &m_passiveAbilityInfo);
}

TEST_F(CooldownStorage, ZeroDelayEndsAtOnceAndGoesInTheNextLaterFrame)
{
    // The end is set to the current time, 1000, so nothing remains although an entry is now held.
    m_storage.forceSpellCooldownEnd(2, now());
    EXPECT_EQ(m_storage.getSpellCooldown(2, now()), TCooldownProgress{});
    EXPECT_EQ(m_storage.getEffectiveSpellCooldown(2, now()), TCooldownProgress{});
    EXPECT_EQ(m_spellOrGroupChanged.count(), 1);

    frame();
    EXPECT_EQ(m_spellOrGroupChanged.count(), 1) << "an end equal to the frame time stays";
    // Asking about 999, one millisecond before the end, reveals that the entry is still held: 1
    // remaining of the spell's 1000. A query at 1000 could not tell a kept entry from a removed
    // one.
    EXPECT_EQ(m_storage.getSpellCooldown(2, now() - 1), (TCooldownProgress{1, 1000, now()}));
    m_pSessionClock->advanceMilliseconds(1);
    frame();
    EXPECT_EQ(m_spellOrGroupChanged.count(), 2);
    // The clock is at 1001, so this asks about 999 again. The same question that gave 1 remaining
    // before now gives nothing, which shows removal and not mere expiry.
    EXPECT_EQ(m_storage.getSpellCooldown(2, now() - 2), TCooldownProgress{}) << "the entry is gone";
}

TEST_F(CooldownStorage, SpellsRunOutAndAreListed)
{
    m_storage.setSpellCooldownEnd(2, now() + 1000);
    m_storage.setSpellCooldownEnd(23, now() + 6000);
    m_storage.setSpellCooldownEnd(5, now() + 500);
    // Setting a spell without a table row still announces a change, which is why the count below
    // is 4 although the list has three entries.
    m_storage.setSpellCooldownEnd(179, now() + 500);
    EXPECT_EQ(m_spellOrGroupChanged.count(), 4);

    // Spell 5 conjures rune 3160, whose cooldown is the total; 179 has no row.
    const std::vector<TSpellCooldownEntry> expected = {{2, 1000, 1000}, {5, 500, 1000}, {23, 6000, 6000}};
    EXPECT_EQ(m_storage.getActiveSpellCooldowns(now()), expected);
    EXPECT_EQ(m_storage.getSpellCooldown(179, now()), TCooldownProgress{});
    EXPECT_EQ(m_storage.getEffectiveSpellCooldown(179, now()), TCooldownProgress{});

    // At 2001 the ends 2000, 1500 and 1500 have passed, while spell 23 ends at 7000 and keeps 7000
    // - 2001 = 4999.
    m_pSessionClock->advanceMilliseconds(1001);
    frame();
    EXPECT_EQ(m_spellOrGroupChanged.count(), 5) << "one signal for all expired in a frame";
    EXPECT_EQ(m_storage.getActiveSpellCooldowns(now()), (std::vector<TSpellCooldownEntry>{{23, 4999, 6000}}));
    frame();
    EXPECT_EQ(m_spellOrGroupChanged.count(), 5) << "a frame that expires nothing is silent";
}

TEST_F(CooldownStorage, ModifiedCooldownsAreTheTotal)
{
    // The modification replaces the table's 6000 for spell 23. Without it the same end would be
    // reported as 3000 remaining of 6000.
    m_spellInfo.setSpellDataModifications({{23, {{ESpellModification::CooldownMilliseconds, 3000}}}});
    m_storage.setSpellCooldownEnd(23, now() + 3000);
    EXPECT_EQ(m_storage.getSpellCooldown(23, now()), (TCooldownProgress{3000, 3000, now() + 3000}));
}

TEST_F(CooldownStorage, ASpellWithoutARowKeepsItsFirstEnd)
{
    m_storage.setSpellCooldownEnd(180, 5000);
    // The second call leaves the end at 5000 but still emits its signal, so two setters and one
    // expiry make three.
    m_storage.setSpellCooldownEnd(180, 9000);
    m_pSessionClock->setMilliseconds(5001);
    frame();
    EXPECT_EQ(m_spellOrGroupChanged.count(), 3) << "the first end expired the entry";
    // The earlier entry expired at 5001, so forcing starts a new one at 9000. The plain setter
    // after it cannot move that end to 20000, and the frame at 9001 removes it: two more setter
    // signals and one expiry make six.
    m_storage.forceSpellCooldownEnd(180, 9000);
    m_storage.setSpellCooldownEnd(180, 20000);
    m_pSessionClock->setMilliseconds(9001);
    frame();
    EXPECT_EQ(m_spellOrGroupChanged.count(), 6) << "forcing sets it whatever the table says";
}

TEST_F(CooldownStorage, GroupsExpireAndTheConjureGroupIsNotListed)
{
    m_storage.setSpellGroupCooldown(SpellGroupConjure, 1000, 3000);
    m_storage.setSpellGroupCooldown(SpellGroupHealing, 1000, 2000);
    // The total comes from the given start and end: 3000 - 1000 = 2000, with 1500 left at time
    // 1500.
    EXPECT_EQ(m_storage.getSpellGroupCooldown(SpellGroupConjure, 1500), (TCooldownProgress{1500, 2000, 3000}));
    const auto listed = m_storage.getSpellGroupCooldowns(1500);
    ASSERT_EQ(listed.size(), 9u);
    // The list is ordered by group, so index 1 is group 2, healing.
    EXPECT_EQ(listed[1], (TSpellGroupCooldownEntry{2, 500, 1000}));
    for (const auto& entry : listed)
        EXPECT_NE(entry.group, SpellGroupConjure);

    m_pSessionClock->setMilliseconds(2001);
    frame();
    // After expiry the listed group falls back to its idle 0 of 1 entry, so the list keeps its
    // nine places.
    EXPECT_EQ(m_storage.getSpellGroupCooldowns(now())[1], (TSpellGroupCooldownEntry{2, 0, 1}));
    EXPECT_EQ(m_storage.getSpellGroupCooldown(SpellGroupHealing, now()), TCooldownProgress{});
    m_pSessionClock->setMilliseconds(3001);
    frame();
    // The question is put for 2999, before the old end of 3000, so an entry that had merely run
    // out would still show 1 remaining.
    EXPECT_EQ(m_storage.getSpellGroupCooldown(SpellGroupConjure, 2999), TCooldownProgress{});
    // Two setters and two frames that each expired one group.
    EXPECT_EQ(m_spellOrGroupChanged.count(), 4);

    m_storage.setSpellGroupCooldown(200, 0, 100);
    EXPECT_EQ(m_storage.getSpellGroupCooldown(200, 50), (TCooldownProgress{50, 100, 100})) << "any group is kept";
}

TEST_F(CooldownStorage, MultiUseCooldownExpires)
{
    m_storage.setMultiUseCooldown(1000, 2000);
    EXPECT_EQ(m_multiUseChanged.count(), 1);
    EXPECT_EQ(m_storage.getMultiUseCooldown(1500), (TCooldownProgress{500, 1000, 2000}));
    // No update has run since the end passed. The remaining time stops at zero instead of going
    // negative, while total and end are still reported; an ended spell entry, by contrast, reads
    // as an empty progress.
    EXPECT_EQ(m_storage.getMultiUseCooldown(2500), (TCooldownProgress{0, 1000, 2000}));
    // The times are passed to update directly, so the session clock plays no part here. An end
    // equal to the frame time survives, and 2001 is the first frame that removes it.
    m_storage.update(2000);
    EXPECT_EQ(m_multiUseChanged.count(), 1);
    m_storage.update(2001);
    EXPECT_EQ(m_multiUseChanged.count(), 2);
    EXPECT_EQ(m_storage.getMultiUseCooldown(2001), (TCooldownProgress{0, 1, 0}));
    // The multi-use cooldown has its own signal and does not raise the one for spells and groups.
    EXPECT_EQ(m_spellOrGroupChanged.count(), 0);
}

TEST(MergeCooldownProgress, Table)
{
    // One merge per row. A span starts at end minus total, so {2000, 2000, 3000} runs from 1000 to
    // 3000. Overlapping or touching spans become their union: with 0 to 2000 that gives 0 to 3000,
    // a total of 3000. With a gap between them, the later span is returned unchanged and the gap
    // is not counted.
    struct TCase
    {
        const char* name;
        // The order matters for reading the rows: several cases appear in both directions, and the
        // result has to be the same whichever span comes first.
        TCooldownProgress running, next, expected;
    };
    const TCooldownProgress zero;
    const std::vector<TCase> cases = {
        {"nothing so far", zero, {500, 1000, 1500}, {500, 1000, 1500}},
        {"nothing to add", {500, 1000, 1500}, zero, {500, 1000, 1500}},
        {"partial overlap, next ends earlier", {2000, 2000, 3000}, {1000, 2000, 2000}, {2000, 3000, 3000}},
        {"partial overlap, next ends later", {1000, 2000, 2000}, {2000, 2000, 3000}, {2000, 3000, 3000}},
        {"inside next", {500, 1000, 1500}, {1000, 1500, 2000}, {1000, 1500, 2000}},
        {"next inside", {1000, 1500, 2000}, {500, 1000, 1500}, {1000, 1500, 2000}},
        {"equal gives the first", {500, 1000, 1500}, {500, 1000, 1500}, {500, 1000, 1500}},
        {"running later and apart", {3000, 1000, 5000}, {100, 500, 2000}, {3000, 1000, 5000}},
        {"next later and apart", {100, 500, 2000}, {3000, 1000, 5000}, {3000, 1000, 5000}},
        {"touching joins", {100, 1000, 2000}, {1100, 1000, 3000}, {1100, 2000, 3000}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(mergeCooldownProgress(c.running, c.next), c.expected) << c.name;
}

TEST_F(CooldownStorage, EffectiveSpellCooldownMergesTheGroups)
{
    // Spell 2 is healing: its own cooldown ends at 3000 with a total of 2000 from a
    // modification, its group ran from 0 to 2000.
    m_spellInfo.setSpellDataModifications({{2, {{ESpellModification::CooldownMilliseconds, 2000}}}});
    m_storage.setSpellCooldownEnd(2, 3000);
    m_storage.setSpellGroupCooldown(SpellGroupHealing, 0, 2000);
    EXPECT_EQ(m_storage.getSpellCooldown(2, 1000), (TCooldownProgress{2000, 2000, 3000}));
    EXPECT_EQ(m_storage.getSpellGroupCooldown(SpellGroupHealing, 1000), (TCooldownProgress{1000, 2000, 2000}));
    // The spell's span of 1000 to 3000 and the group's of 0 to 2000 overlap, so the union runs
    // from 0 to 3000 with 2000 left at 1000.
    EXPECT_EQ(m_storage.getEffectiveSpellCooldown(2, 1000), (TCooldownProgress{2000, 3000, 3000}));

    // Inside its group's record: same start, earlier end.
    m_spellInfo.clearSpellDataModifications();
    // With the modification cleared, the total is back at 1000, so this span is 1000 to 2000 and
    // lies within the group's 1000 to 5000.
    m_storage.setSpellCooldownEnd(2, 1000 + 1000);
    m_storage.setSpellGroupCooldown(SpellGroupHealing, 1000, 5000);
    EXPECT_EQ(m_storage.getEffectiveSpellCooldown(2, 1500), (TCooldownProgress{3500, 4000, 5000}));

    // Spell 23's secondary group (great beams) blocks longer than its primary group.
    m_storage.setSpellGroupCooldown(SpellGroupAttack, 1000, 3000);
    m_storage.setSpellGroupCooldown(SpellGroupGreatBeams, 1000, 7000);
    // Spell 23 has no cooldown of its own here, so the result comes from its groups alone: 1000 to
    // 7000 covers 1000 to 3000, leaving 5000 of 6000 at time 2000.
    EXPECT_EQ(m_storage.getEffectiveSpellCooldown(23, 2000), (TCooldownProgress{5000, 6000, 7000}));
}

TEST_F(CooldownStorage, RuneObjectsMergeMultiUseAndTheirGroup)
{
    // Rune 3152 is used in the healing group.
    m_storage.setMultiUseCooldown(1000, 2000);
    m_storage.setSpellGroupCooldown(SpellGroupHealing, 1500, 4000);
    // Multi-use runs from 1000 to 2000 and the group from 1500 to 4000; the union is 1000 to 4000,
    // with 2400 left at 1600.
    EXPECT_EQ(m_storage.getEffectiveObjectCooldown(3152, 1600), (TCooldownProgress{2400, 3000, 4000}));
    EXPECT_EQ(m_storage.getEffectiveObjectCooldown(3031, 1600), (TCooldownProgress{400, 1000, 2000}))
        << "not a rune: the multi-use cooldown only";

    // Its conjuring spell's cooldown counts as well; lying apart and later, it wins alone, with the
    // rune's cooldown as its total.
    m_storage.setSpellCooldownEnd(4, 6000);
    // The total tells the two tables apart. With the rune's 1000 the span is 5000 to 6000, clear
    // of the others, which end at 4000. The spell row's 2000 would start it at 4000, touch them
    // and give a total of 5000.
    EXPECT_EQ(m_storage.getEffectiveObjectCooldown(3152, 1600), (TCooldownProgress{4400, 1000, 6000}));

    // 21351 and 21352 have spells without a row: their spell cooldowns never count.
    m_storage.setSpellCooldownEnd(179, 9000);
    // Attack from 1000 to 2500 covers multi-use from 1000 to 2000, hence 900 of 1500 at 1600. Had
    // spell 179 counted, the end for 21352 would be 9000.
    m_storage.setSpellGroupCooldown(SpellGroupAttack, 1000, 2500);
    EXPECT_EQ(m_storage.getSpellCooldown(179, 1600), TCooldownProgress{});
    for (const quint16 objectType : {21351, 21352})
        EXPECT_EQ(m_storage.getEffectiveObjectCooldown(objectType, 1600), (TCooldownProgress{900, 1500, 2500}))
            << objectType;
}

TEST_F(CooldownStorage, PassiveAbilities)
{
    QSignalSpy cooldownChanged(&m_storage, &TCooldownStorage::passiveAbilityCooldownChanged);
    QSignalSpy counterChanged(&m_storage, &TCooldownStorage::passiveAbilityCounterChanged);
    // Read before the setters run. The wall clock is not moved in this test, so the storage must
    // stamp exactly this value as the receipt time.
    const qint64 receipt = m_pWallClock->currentDateTime().toMSecsSinceEpoch();

    m_storage.setPassiveAbilityCounter(PassiveAbilityGiftOfLife, 3, -1);
    EXPECT_EQ(counterChanged.count(), 1);
    EXPECT_EQ(m_storage.getPassiveAbilityCounter(1), (TPassiveAbilityCounter{3, -1}));

    m_storage.setPassiveAbilityCooldown(PassiveAbilityGiftOfLife, 30000, 60000, true);
    EXPECT_EQ(cooldownChanged.count(), 1);
    EXPECT_EQ(m_storage.getPassiveAbilityCooldown(1), (TPassiveAbilityCooldown{30000, 60000, receipt, true}));

    // Stored, but not an ability of the table.
    m_storage.setPassiveAbilityCooldown(7, 1, 2, true);
    m_storage.setPassiveAbilityCounter(7, 1, 2);
    EXPECT_EQ(m_storage.getPassiveAbilityCooldown(7), TPassiveAbilityCooldown{});
    EXPECT_EQ(m_storage.getPassiveAbilityCounter(7), TPassiveAbilityCounter{});
    EXPECT_EQ(m_storage.getPassiveAbilityCooldown(2), TPassiveAbilityCooldown{});

    // The session moves 100 seconds, more than the 60 second total, while the wall clock stands
    // still. Passive cooldowns are not removed by frames, and the remaining time is worked out
    // from the receipt time instead.
    m_pSessionClock->advanceMilliseconds(100000);
    frame();
    EXPECT_EQ(m_storage.getPassiveAbilityCooldown(1).remainingAtReceipt, 30000) << "frames never expire them";
}

TEST(PassiveAbilityCooldown, RemainingAt)
{
    const TPassiveAbilityCooldown running{30000, 60000, 1000000, true};
    const TPassiveAbilityCooldown interrupted{30000, 60000, 1000000, false};
    // Pairs of wall clock and expected remaining time. At 1010000, 10000 have passed since
    // receipt, leaving 30000 - 10000 = 20000. The result stops at zero, but has no upper limit: a
    // clock 10000 before receipt gives 40000, more than was received.
    const std::vector<std::pair<qint64, qint64>> runningCases = {
        {1000000, 30000}, {1010000, 20000}, {1030000, 0}, {1040000, 0}, {990000, 40000}};
    for (const auto& [wallClock, remaining] : runningCases) {
        EXPECT_EQ(running.remainingAt(wallClock), remaining) << wallClock;
        // With the running flag off, the wall clock is ignored and the received remainder stands.
        EXPECT_EQ(interrupted.remainingAt(wallClock), 30000) << wallClock;
    }
}
