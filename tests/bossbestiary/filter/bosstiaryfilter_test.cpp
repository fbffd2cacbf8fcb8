/*
 * Checks how a boss filter selects entries by rarity, by the grade their kills have reached and by
 * search text. A default filter shows everything, so a test turns switches off and compares the
 * names that matchingNames() returns, in the order of ENTRIES. Kill counts become grades through
 * THRESHOLDS.
 */
#include "bossbestiary/bosstiaryfilter.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace marok::bossbestiary;

// One row for each of the rarities 0, 1 and 2, holding the kills needed for prowess, expertise and
// mastery in that order.
const TBossUnlockKillThresholds THRESHOLDS{{{5, 15, 30}, {10, 30, 60}, {1, 3, 5}}};

TBosstiaryEntry entry(const char* name, int rarity, quint32 kills)
{
    return TBosstiaryEntry{1, QString::fromLatin1(name), rarity, kills};
}

// Many counts sit on a boundary: with rarity 0, 4 kills are still few and 5 reach prowess, while
// 29 kills with rarity 1 are one short of expertise. Rarity 7 has no row of its own.
const std::vector<TBosstiaryEntry> ENTRIES{
    entry("Ember Lord", 0, 0),  entry("Ember Lady", 0, 4),  entry("Frost Maw", 0, 5),
    entry("Stone Hulk", 0, 30), entry("Gale Witch", 1, 29), entry("Mire Tyrant", 1, 60),
    entry("Void Seer", 2, 4),   entry("Void King", 2, 5),   entry("Odd Rarity", 7, 100)};

std::vector<QString> matchingNames(const TBosstiaryFilter& filter)
{
    std::vector<QString> names;
    for (const auto& candidate : ENTRIES) {
        if (filter.matches(candidate, THRESHOLDS))
            names.push_back(candidate.m_name);
    }
    return names;
}

TEST(UnlockKillsForRarity, TakesBaneForUnknownRarities)
{
    EXPECT_EQ(unlockKillsForRarity(THRESHOLDS, 1), (TBossUnlockKills{10, 30, 60}));
    EXPECT_EQ(unlockKillsForRarity(THRESHOLDS, 2), (TBossUnlockKills{1, 3, 5}));
    EXPECT_EQ(unlockKillsForRarity(THRESHOLDS, 0), (TBossUnlockKills{5, 15, 30}));
    EXPECT_EQ(unlockKillsForRarity(THRESHOLDS, -1), (TBossUnlockKills{5, 15, 30}));
}

TEST(BosstiaryFilter, WithEverythingShownMatchesEveryEntry)
{
    EXPECT_EQ(matchingNames(TBosstiaryFilter{}).size(), ENTRIES.size());
}

TEST(BosstiaryFilter, MasteryAloneMatchesEntriesAtTheirMasteryThreshold)
{
    TBosstiaryFilter filter;
    filter.showNoKill = filter.showFewKills = filter.showProwess = filter.showExpertise = false;
    // "Odd Rarity" is measured against row 0, where its 100 kills exceed the 30 for mastery.
    EXPECT_EQ(matchingNames(filter), (std::vector<QString>{"Stone Hulk", "Mire Tyrant", "Void King", "Odd Rarity"}));
}

TEST(BosstiaryFilter, EachGradeHasItsOwnSwitch)
{
    TBosstiaryFilter filter;
    filter.showNoKill = filter.showProwess = filter.showExpertise = filter.showMastery = false;
    EXPECT_EQ(matchingNames(filter), (std::vector<QString>{"Ember Lady"}));
    filter.showFewKills = false;
    filter.showProwess = true;
    EXPECT_EQ(matchingNames(filter), (std::vector<QString>{"Frost Maw", "Gale Witch"}));
    filter.showProwess = false;
    filter.showExpertise = true;
    // Rarity 2 needs 3 kills for expertise and 5 for mastery, so 4 is expertise.
    EXPECT_EQ(matchingNames(filter), (std::vector<QString>{"Void Seer"}));
}

TEST(BosstiaryFilter, WithoutRaritySwitchesMatchesOnlyUnknownRarities)
{
    TBosstiaryFilter filter;
    filter.showBane = filter.showArchfoe = filter.showNemesis = false;
    // A rarity without a switch cannot be hidden by one.
    EXPECT_EQ(matchingNames(filter), (std::vector<QString>{"Odd Rarity"}));
}

TEST(BosstiaryFilter, ASearchSkipsUnkilledBossesAndIgnoresCase)
{
    TBosstiaryFilter filter;
    filter.searchString = QStringLiteral("EMBER");
    // "Ember Lord" contains the text too but has 0 kills, and it is left out although showNoKill
    // is still on.
    EXPECT_EQ(matchingNames(filter), (std::vector<QString>{"Ember Lady"}));
}

TEST(BosstiaryFilter, DiffersWhenAnyFieldDiffers)
{
    const TBosstiaryFilter base;
    EXPECT_FALSE(base != TBosstiaryFilter{});
    TBosstiaryFilter searched;
    searched.searchString = QStringLiteral("x");
    EXPECT_TRUE(base != searched);
    TBosstiaryFilter noMastery;
    noMastery.showMastery = false;
    EXPECT_TRUE(base != noMastery);
}

}  // namespace
