// The bestiary's storage: the summary announced only when it changes, race details in place of
// the first listed race of their id, the fully researched races replaced by race id, and race
// records whose detail blocks belong to each copy.
#include "cyclopedia/monsterracestorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace monsterracestorage_test {

using namespace marok::cyclopedia;

TMonsterRace namedRace(TMonsterRaceID raceId, const QString& name)
{
    TMonsterRace race(raceId);
    race.name = name;
    return race;
}

// Keeps the order given and does not drop repeated ids; the case of a race listed twice relies on
// both.
std::vector<TMonsterRace> races(std::initializer_list<std::pair<TMonsterRaceID, const char*>> idsAndNames)
{
    std::vector<TMonsterRace> list;
    for (const auto& [raceId, name] : idsAndNames)
        list.push_back(namedRace(raceId, QString::fromLatin1(name)));
    return list;
}

// Reduces the races to their names in list order, so a comparison shows position as well as
// replacement.
std::vector<QString> namesOf(const std::vector<TMonsterRace>& list)
{
    std::vector<QString> names;
    for (const TMonsterRace& race : list)
        names.push_back(race.name);
    return names;
}

TEST(MonsterRaceStorage, ARaceStoredAgainReplacesTheOldRecordAndEachCallSignalsOnce)
{
    TMonsterRaceStorage storage;
    QSignalSpy changed(&storage, &TMonsterRaceStorage::fullyUnlockedMonsterRaceInformationChanged);

    storage.putFullyUnlockedRaces(races({{5, "rat"}, {9, "cave rat"}}));
    EXPECT_EQ(changed.count(), 1);
    // The lookup returns a pointer, null for an unknown race, so it is checked before it is
    // followed. The tests look the race up again after each put instead of keeping the pointer
    // across a change.
    ASSERT_NE(storage.findFullyUnlockedRace(5), nullptr);
    EXPECT_EQ(storage.findFullyUnlockedRace(5)->name, "rat");

    // The new list is merged by race id: 5 gets the new name while 9, which is not in this list,
    // keeps its record. Listeners are told once per call, not once per race.
    storage.putFullyUnlockedRaces(races({{5, "giant rat"}}));
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(storage.findFullyUnlockedRace(5)->name, "giant rat");
    EXPECT_EQ(storage.findFullyUnlockedRace(9)->name, "cave rat");

    // An empty list removes nothing but still signals, so the signal does not prove that a race
    // was added.
    storage.putFullyUnlockedRaces({});
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(storage.findFullyUnlockedRace(7), nullptr);
    EXPECT_EQ(storage.getRaceAppearanceInstance(7), nullptr);
}

// Clearing covers both the fully unlocked races and the current list. As it emits nothing, a view
// that shows races won't learn of it from these three signals.
TEST(MonsterRaceStorage, ClearingDropsEveryRaceWithoutASignalAndKeepsTheSummary)
{
    TMonsterRaceStorage storage;
    storage.setClassificationSummary({{"Mammals", 10, 2}});
    storage.setClassificationRaces("Mammals", races({{5, "rat"}}));
    storage.putFullyUnlockedRaces(races({{5, "rat"}}));
    // The spies come after the three setters, whose own signals would otherwise spoil the sum of 0
    // at the end.
    QSignalSpy unlocked(&storage, &TMonsterRaceStorage::fullyUnlockedMonsterRaceInformationChanged);
    QSignalSpy listed(&storage, &TMonsterRaceStorage::monsterClassificationMonstersChanged);
    QSignalSpy summary(&storage, &TMonsterRaceStorage::monsterClassificationSummaryChanged);

    storage.clearRaceData();

    EXPECT_EQ(storage.findFullyUnlockedRace(5), nullptr);
    EXPECT_TRUE(storage.getRaces().empty());
    EXPECT_EQ(storage.getClassificationSummary().size(), 1u);
    EXPECT_EQ(unlocked.count() + listed.count() + summary.count(), 0);
}

TEST(MonsterRaceStorage, TheSummaryIsAnnouncedOnlyWhenANameOrACountDiffers)
{
    struct TCase
    {
        const char* name;
        std::vector<TMonsterClassification> summary;
        int announcements;
    };
    // One storage serves all cases, so each summary is compared with the one the case before left
    // behind. The order of the cases matters: "a total" expects a signal because 40 became 41,
    // with 13 already set by the previous case.
    TMonsterRaceStorage storage;
    QSignalSpy changed(&storage, &TMonsterRaceStorage::monsterClassificationSummaryChanged);
    const TCase cases[] = {
        {"first", {{"Birds", 40, 12}, {"Mammals", 9, 0}}, 1},
        {"the same again", {{"Birds", 40, 12}, {"Mammals", 9, 0}}, 0},
        {"a known count", {{"Birds", 40, 13}, {"Mammals", 9, 0}}, 1},
        {"a total", {{"Birds", 41, 13}, {"Mammals", 9, 0}}, 1},
        {"a name", {{"Birds", 41, 13}, {"Mammal", 9, 0}}, 1},
        {"one fewer", {{"Birds", 41, 13}}, 1},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        changed.clear();
        storage.setClassificationSummary(testCase.summary);
        EXPECT_EQ(changed.count(), testCase.announcements);
        // Holds for the silent case too: whether or not a signal is sent, the getter returns the
        // summary last given.
        EXPECT_EQ(storage.getClassificationSummary(), testCase.summary);
    }
}

// With ids 3, 1, 3 in the list, details for 3 replace the first entry and leave the second as
// "toad again"; the position in the list is kept. Details for an id not listed go to the end.
TEST(MonsterRaceStorage, RaceDetailsTakeThePlaceOfTheFirstRaceOfTheirIdOrAreAppended)
{
    struct TCase
    {
        const char* name;
        std::vector<TMonsterRace> listed;
        TMonsterRace details;
        std::vector<QString> names;
    };
    const TCase cases[] = {
        {"listed once", races({{1, "rat"}, {3, "toad"}}), namedRace(3, "Marsh Toad"), {"rat", "Marsh Toad"}},
        {"listed twice",
         races({{3, "toad"}, {1, "rat"}, {3, "toad again"}}),
         namedRace(3, "Marsh Toad"),
         {"Marsh Toad", "rat", "toad again"}},
        {"not listed", races({{1, "rat"}}), namedRace(9, "Cave Beetle"), {"rat", "Cave Beetle"}},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Unlike the summary test, each case needs a fresh storage, since races appended or
        // replaced by one case would change the list of the next.
        TMonsterRaceStorage storage;
        storage.setClassificationRaces("Search", testCase.listed);
        QSignalSpy changed(&storage, &TMonsterRaceStorage::monsterRaceDetailsChanged);

        storage.putRaceDetails(testCase.details);

        EXPECT_EQ(namesOf(storage.getRaces()), testCase.names);
        ASSERT_EQ(changed.count(), 1);
        EXPECT_EQ(changed.first().at(0).value<TMonsterRace>().name, testCase.details.name);
    }
}

// There is no comparison with the former list, in contrast to the summary: the same classification
// with the same races signals twice, which lets a repeated request be seen as answered.
TEST(MonsterRaceStorage, TheRaceListIsAnnouncedWithItsClassificationEveryTime)
{
    TMonsterRaceStorage storage;
    QSignalSpy changed(&storage, &TMonsterRaceStorage::monsterClassificationMonstersChanged);

    storage.setClassificationRaces("Birds", races({{1, "crow"}}));
    storage.setClassificationRaces("Birds", races({{1, "crow"}}));

    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(1).at(0).toString(), "Birds");
    EXPECT_EQ(storage.getCurrentClassification(), "Birds");
}

// Gives each of the four optional blocks one recognisable value, so a copy that skipped a block or
// created it empty would be noticed.
TMonsterRace raceWithEveryBlock()
{
    TMonsterRace race = namedRace(1, "rat");
    race.pLootDetails = std::make_unique<TMonsterRaceLootDetails>();
    race.pLootDetails->loot.push_back(TMonsterLoot{140, "Cheese", 2, 0, false, nullptr});
    race.pCombatDetails = std::make_unique<TMonsterRaceCombatDetails>();
    race.pCombatDetails->hitpoints = 20;
    race.pSensitivityDetails = std::make_unique<TMonsterRaceSensitivityDetails>();
    race.pSensitivityDetails->locations.push_back("Cellar");
    race.pBonusEffectDetails = std::make_unique<TMonsterRaceBonusEffectDetails>();
    race.pBonusEffectDetails->selectionEnabled = true;
    return race;
}

TEST(MonsterRace, ACopyOwnsItsBlocksAndOutlivesItsSource)
{
    auto pSource = std::make_unique<TMonsterRace>(raceWithEveryBlock());
    TMonsterRace copy(*pSource);
    // Default construction followed by assignment goes through the assignment operator; writing it
    // as an initialisation would use the copy constructor a second time.
    TMonsterRace assigned;
    assigned = *pSource;
    EXPECT_NE(copy.pLootDetails.get(), pSource->pLootDetails.get());

    // The loot is emptied before the source is destroyed. With a shared block the copies would
    // then show an empty list, so the test does not have to rely on reading freed memory to find
    // the mistake.
    pSource->pLootDetails->loot.clear();
    pSource.reset();

    for (const TMonsterRace* pRace : {&copy, &assigned}) {
        ASSERT_TRUE(pRace->pLootDetails);
        ASSERT_EQ(pRace->pLootDetails->loot.size(), 1u);
        EXPECT_EQ(pRace->pLootDetails->loot[0].name, "Cheese");
        EXPECT_EQ(pRace->pCombatDetails->hitpoints, 20u);
        EXPECT_EQ(pRace->pSensitivityDetails->locations, std::vector<QString>{"Cellar"});
        EXPECT_TRUE(pRace->pBonusEffectDetails->selectionEnabled);
    }
}

TEST(MonsterRace, AMoveTakesTheBlocksAndLeavesTheSourceWithoutThem)
{
    TMonsterRace source = raceWithEveryBlock();
    // The raw address is noted before the move. Finding it again in the target shows that the
    // block itself changed hands and was not copied.
    const TMonsterRaceLootDetails* pLoot = source.pLootDetails.get();

    TMonsterRace moved(std::move(source));
    EXPECT_EQ(moved.pLootDetails.get(), pLoot);
    EXPECT_FALSE(source.pLootDetails || source.pCombatDetails || source.pSensitivityDetails
                 || source.pBonusEffectDetails);

    // Through the alias both sides of the assignment are the same object. A move that released the
    // target's blocks before taking the source's would lose all of them here.
    TMonsterRace& alias = moved;
    moved = std::move(alias);
    ASSERT_TRUE(moved.pLootDetails) << "a move onto itself keeps everything";
    EXPECT_EQ(moved.pLootDetails->loot.size(), 1u);
}

}  // namespace monsterracestorage_test
