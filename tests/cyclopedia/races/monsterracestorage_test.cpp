// The fully unlocked races: replaced by race id, one signal per call, emptied on request.
#include "cyclopedia/monsterracestorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace marok::cyclopedia;

TMonsterRaceInformation race(TMonsterRaceID raceId, const QString& name)
{
    auto pDetails = std::make_shared<TMonsterRace>();
    pDetails->raceId = raceId;
    pDetails->name = name;
    return TMonsterRaceInformation{raceId, pDetails};
}

TEST(MonsterRaceStorage, ARaceStoredAgainReplacesTheOldRecordAndEachCallSignalsOnce)
{
    TMonsterRaceStorage storage;
    QSignalSpy changed(&storage, &TMonsterRaceStorage::fullyUnlockedMonsterRaceInformationChanged);

    storage.setFullyUnlockedRaces({race(5, "rat"), race(9, "cave rat")});
    EXPECT_EQ(changed.count(), 1);
    ASSERT_NE(storage.getRaceDetails(5), nullptr);
    EXPECT_EQ(storage.getRaceDetails(5)->name, "rat");

    const TMonsterRaceInformation replacement = race(5, "giant rat");
    storage.setFullyUnlockedRaces({replacement});
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(storage.getRaceDetails(5), replacement.pDetails);
    EXPECT_EQ(storage.getRaceDetails(9)->name, "cave rat");

    storage.setFullyUnlockedRaces({});
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(storage.getRaceDetails(7), nullptr);
}

TEST(MonsterRaceStorage, ClearingDropsEveryRaceWithoutASignal)
{
    TMonsterRaceStorage storage;
    storage.setFullyUnlockedRaces({race(5, "rat")});
    QSignalSpy changed(&storage, &TMonsterRaceStorage::fullyUnlockedMonsterRaceInformationChanged);

    storage.clearRaceDetails();

    EXPECT_EQ(storage.getRaceDetails(5), nullptr);
    EXPECT_TRUE(storage.getRaces().empty());
    EXPECT_EQ(changed.count(), 0);
}

}  // namespace
