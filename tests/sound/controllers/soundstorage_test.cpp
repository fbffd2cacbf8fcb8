// The session's effect sounds: delayed entries moving to the sounds to play when due, batches
// replacing each other, and the provider passing the storage's signal on.

#include "sound/gamesessionsoundprovider.h"
#include "sound/soundstorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace soundstorage_test {

using marok::sound::TGameSessionSoundProvider;
using marok::sound::TSoundStorage;
using marok::sound::TSoundStorageEntry;

// In milliseconds; an entry added at 1000 is due at 1250.
constexpr qint64 IMPACT_DELAY = 250;

// The id is repeated in the coordinate, so a test can tell that an entry moved as a whole and not
// just its id.
TSoundStorageEntry entry(quint32 Id)
{
    TSoundStorageEntry result;
    result.numericSoundEffectId = Id;
    result.coordinate = {static_cast<int>(Id), static_cast<int>(Id), 7};
    result.delayKind = 1;
    return result;
}

// Keeps the order of the entries, so comparing the result also checks their order.
std::vector<quint32> ids(const std::vector<TSoundStorageEntry>& Entries)
{
    std::vector<quint32> result;
    for (const TSoundStorageEntry& each : Entries)
        result.push_back(each.numericSoundEffectId);
    return result;
}

// Both sides of the limit are tried: 1249 moves nothing and 1250 moves the entries due exactly
// then. The third entry, added at 1100, is due at 1350 and stays behind.
TEST(SoundStorage, ADelayedEntryMovesAtTheFirstUpdateAtOrAfterItsDueTime)
{
    TSoundStorage storage(IMPACT_DELAY);
    QSignalSpy changed(&storage, &TSoundStorage::soundsToPlayChanged);
    storage.addDelayedSounds({entry(1), entry(2)}, 1000);
    storage.addDelayedSounds({entry(3)}, 1100);
    EXPECT_EQ(changed.count(), 0) << "adding delayed sounds tells nobody";
    EXPECT_EQ(storage.getDelayedSounds()[0].dueTime, 1250);

    storage.update(1249);
    EXPECT_EQ(changed.count(), 0) << "nothing moved, nothing told";
    EXPECT_TRUE(storage.getSoundsToPlay().empty());

    storage.update(1250);
    EXPECT_EQ(changed.count(), 1) << "once for both";
    EXPECT_EQ(ids(storage.getSoundsToPlay()), (std::vector<quint32>{1, 2}));
    EXPECT_EQ(ids(storage.getDelayedSounds()), (std::vector<quint32>{3}));

    // The storage does not empty this list by itself. Without the clearing, entries 1 and 2 would
    // still stand before 3 after the next update, and the clearing sends no signal of its own.
    storage.soundsToPlay().clear();  // the controller took them
    storage.update(1400);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(ids(storage.getSoundsToPlay()), (std::vector<quint32>{3}));
    EXPECT_EQ(storage.getSoundsToPlay()[0].coordinate, marok::worldmap::TWorldMapCoordinate(3, 3, 7));
    // Nothing is waiting any more, so even a much later update stays silent.
    storage.update(5000);
    EXPECT_EQ(changed.count(), 2);
}

// The entries are added out of time order and come due at 1250, 250, 2250 and 350. The update at
// 500 therefore has to look past the first one, which is not due, to find 2 and 4.
TEST(SoundStorage, DueEntriesJoinTheSoundsNotYetTakenAndTheWaitingOnesKeepTheirOrder)
{
    TSoundStorage storage(IMPACT_DELAY);
    storage.addDelayedSounds({entry(1)}, 1000);
    storage.addDelayedSounds({entry(2)}, 0);
    storage.addDelayedSounds({entry(3)}, 2000);
    storage.addDelayedSounds({entry(4)}, 100);
    // Setting the batch leaves the delayed entries alone, and its own timestamp of 1000 does not
    // hold back the update at 500.
    storage.setSoundsToPlay({entry(9)}, 1000);
    storage.update(500);
    EXPECT_EQ(ids(storage.getSoundsToPlay()), (std::vector<quint32>{9, 2, 4}));
    EXPECT_EQ(ids(storage.getDelayedSounds()), (std::vector<quint32>{1, 3}));
}

// Each batch sends a signal, even when the one before was not taken, and the timestamp follows the
// newer batch.
TEST(SoundStorage, ASecondBatchReplacesTheSoundsNotYetTaken)
{
    TSoundStorage storage(IMPACT_DELAY);
    QSignalSpy changed(&storage, &TSoundStorage::soundsToPlayChanged);
    storage.setSoundsToPlay({entry(1), entry(2)}, 10);
    storage.setSoundsToPlay({entry(3)}, 20);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(ids(storage.getSoundsToPlay()), (std::vector<quint32>{3}));
    EXPECT_EQ(storage.getTimestamp(), 20);
}

// Two signals are expected from three calls: setting the batch sends one, adding a delayed entry
// sends none, and the update at 0 + 250 sends the second.
TEST(GameSessionSoundProvider, PassesEachSignalOnOnceAndHandsOutItsStorage)
{
    const auto pStorage = std::make_shared<TSoundStorage>(IMPACT_DELAY);
    TGameSessionSoundProvider provider(pStorage);
    EXPECT_EQ(provider.soundStorage(), pStorage);
    QSignalSpy relayed(&provider, &TGameSessionSoundProvider::soundsToPlayChanged);
    pStorage->setSoundsToPlay({entry(1)}, 0);
    pStorage->addDelayedSounds({entry(2)}, 0);
    pStorage->update(IMPACT_DELAY);
    EXPECT_EQ(relayed.count(), 2);

    // A provider may be built without a storage, so there is nothing to connect to and its getter
    // returns null.
    TGameSessionSoundProvider withoutStorage(nullptr);
    EXPECT_EQ(withoutStorage.soundStorage(), nullptr);
}

}  // namespace soundstorage_test
