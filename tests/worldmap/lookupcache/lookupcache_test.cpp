// The memo of a yes/no question over the stored volume: when a cell is asked, which changes
// make it be asked again, and what happens outside the volume.
#include "worldmap/cacheforworldmapstoragelookupmembers.h"
#include "worldmap/worldmapfield.h"
#include "worldmap/worldmapstorage.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using marok::worldmap::TCacheForWorldmapStorageLookupMembers;
using marok::worldmap::TWorldMapCoordinate;
using marok::worldmap::TWorldMapCuboid;
using marok::worldmap::TWorldMapExtent;
using marok::worldmap::TWorldMapField;
using marok::worldmap::TWorldMapStorage;

namespace {

// A question that counts how often it is asked per coordinate; the answer is whether x is even.
struct TCountingQuestion
{
    bool operator()(const TWorldMapCoordinate& coordinate)
    {
        ++(*pCounts)[coordinate];
        return coordinate.x % 2 == 0;
    }

    using TCounts = std::map<TWorldMapCoordinate, int>;
    std::shared_ptr<TCounts> pCounts = std::make_shared<TCounts>();
};

// A storage with a volume of 4 x 3 fields on floors 5 and 6, and a cache over it.
struct TCachedStorage
{
    explicit TCachedStorage(std::vector<TWorldMapExtent> offsets = {},
                            const TWorldMapCuboid& volume = TWorldMapCuboid({10, 20, 5}, {4, 3, 2}))
    {
        pStorage->setStoredVolume(volume);
        pCache = std::make_shared<TCacheForWorldmapStorageLookupMembers>(pStorage, question, std::move(offsets));
    }

    int asked(const TWorldMapCoordinate& coordinate) const
    {
        const auto it = question.pCounts->find(coordinate);
        return it == question.pCounts->end() ? 0 : it->second;
    }

    int askedInTotal() const
    {
        int total = 0;
        for (const auto& entry : *question.pCounts)
            total += entry.second;
        return total;
    }

    // The cell of that index: x fastest, then y, then floor, leaning with the floors.
    TWorldMapCoordinate cellAt(int index) const
    {
        const TWorldMapCuboid volume = pStorage->getStoredVolume();
        const int width = volume.extent.x;
        const int height = volume.extent.y;
        const int floor = index / (width * height);
        const int row = index / width % height;
        const int column = index % width;
        return {volume.first.x + column - floor, volume.first.y + row - floor, volume.first.z + floor};
    }

    // Every cell once, in index order or against it. A cell's dependents at positive deltas
    // (negative ones when reversed) come after it, so afterwards every answer is current.
    void lookUpAll(bool reversed = false)
    {
        const TWorldMapCuboid volume = pStorage->getStoredVolume();
        const int cells = volume.extent.x * volume.extent.y * volume.extent.z;
        for (int step = 0; step < cells; ++step)
            pCache->lookup(cellAt(reversed ? cells - 1 - step : step));
    }

    // Announces a change of the field at the coordinate, as a new field does.
    void change(const TWorldMapCoordinate& coordinate)
    {
        pStorage->setField(coordinate, std::make_shared<TWorldMapField>(coordinate));
    }

    TCountingQuestion question;
    std::shared_ptr<TWorldMapStorage> pStorage = std::make_shared<TWorldMapStorage>(nullptr, nullptr);
    std::shared_ptr<TCacheForWorldmapStorageLookupMembers> pCache;
};

}  // namespace

TEST(StorageLookupCache, EachCellIsAskedOnceUntilItChanges)
{
    TCachedStorage cached;
    const TWorldMapCoordinate even(12, 21, 5);
    const TWorldMapCoordinate odd(11, 21, 5);

    for (int round = 0; round < 3; ++round) {
        EXPECT_TRUE(cached.pCache->lookup(even));
        EXPECT_FALSE((*cached.pCache)(odd)) << "the object answers as the function it wraps";
    }
    EXPECT_EQ(cached.asked(even), 1);
    EXPECT_EQ(cached.asked(odd), 1);

    cached.change(even);
    EXPECT_EQ(cached.asked(even), 2) << "a change is asked about at once";
    EXPECT_TRUE(cached.pCache->lookup(even));
    EXPECT_EQ(cached.asked(even), 2);
    EXPECT_EQ(cached.asked(odd), 1);

    // A copy as a plain function still asks the cache.
    const std::function<bool(const TWorldMapCoordinate&)> asFunction =
        static_cast<const std::function<bool(const TWorldMapCoordinate&)>&>(*cached.pCache);
    EXPECT_FALSE(asFunction(odd));
    EXPECT_EQ(cached.asked(odd), 1);
}

TEST(StorageLookupCache, AChangeMakesTheDependentCellsStale)
{
    TCachedStorage cached({{1, 0, 0}});
    const TWorldMapCoordinate here(11, 21, 5);
    const TWorldMapCoordinate east(12, 21, 5);
    const TWorldMapCoordinate west(10, 21, 5);
    cached.lookUpAll();
    ASSERT_EQ(cached.askedInTotal(), 24);

    cached.change(here);
    EXPECT_EQ(cached.asked(here), 2) << "at once";
    for (const TWorldMapCoordinate& coordinate : {west, here, east})
        cached.pCache->lookup(coordinate);
    EXPECT_EQ(cached.asked(west), 1);
    EXPECT_EQ(cached.asked(here), 2);
    EXPECT_EQ(cached.asked(east), 2);
}

TEST(StorageLookupCache, AFirstAnswerLeavesTheDependentCellsAlone)
{
    // Against the index order each cell's dependent was asked before it, as a frame asks the
    // deepest floor first.
    TCachedStorage cached({{1, 0, 0}, {-1, -1, 0}});
    for (int round = 0; round < 3; ++round) {
        cached.lookUpAll(true);
        cached.lookUpAll();
    }
    EXPECT_EQ(cached.askedInTotal(), 24) << "nothing changed, so every cell was asked once";
}

TEST(StorageLookupCache, DeltasOutsideTheBitsInvalidateNothing)
{
    const struct
    {
        std::string name;
        TWorldMapExtent offset;
        TWorldMapCoordinate changed;
        bool reversed;
    } cases[] = {
        {"east of the last cell", {1, 0, 0}, {12, 21, 6}, false},
        {"west of the first cell", {-1, 0, 0}, {10, 20, 5}, true},
        {"far below", {0, 0, 5}, {11, 21, 5}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TCachedStorage cached({c.offset});
        cached.lookUpAll(c.reversed);
        ASSERT_EQ(cached.askedInTotal(), 24);
        cached.change(c.changed);
        cached.lookUpAll(c.reversed);
        EXPECT_EQ(cached.askedInTotal(), 25);
        EXPECT_EQ(cached.asked(c.changed), 2);
    }
}

TEST(StorageLookupCache, ANewStoredVolumeForgetsEveryAnswer)
{
    TCachedStorage cached;
    cached.lookUpAll();

    cached.pStorage->setStoredVolume(cached.pStorage->getStoredVolume());
    cached.lookUpAll();
    EXPECT_EQ(cached.askedInTotal(), 24) << "the same volume again is no new volume";

    // The same number of cells one column east.
    cached.pStorage->setStoredVolume(TWorldMapCuboid({11, 20, 5}, {4, 3, 2}));
    cached.lookUpAll();
    EXPECT_EQ(cached.askedInTotal(), 48);
    EXPECT_EQ(cached.asked({12, 21, 5}), 2) << "a cell in both volumes is asked again";
}

TEST(StorageLookupCache, DependentCellsFollowANewWidth)
{
    // The cell south of a change goes stale; with 4 x 3 and 3 x 4 the cell count is the same.
    TCachedStorage cached({{0, 1, 0}});
    cached.pStorage->setStoredVolume(TWorldMapCuboid({10, 20, 5}, {3, 4, 2}));
    cached.lookUpAll();

    ASSERT_EQ(cached.askedInTotal(), 24);

    cached.change({11, 21, 5});
    cached.pCache->lookup({11, 22, 5});
    cached.pCache->lookup({12, 22, 5});
    EXPECT_EQ(cached.asked({11, 22, 5}), 2) << "the cell south";
    EXPECT_EQ(cached.asked({12, 22, 5}), 1) << "one cell further on in the old width";
}

TEST(StorageLookupCache, CellsLeanWithTheFloors)
{
    TCachedStorage cached;
    // One floor down, the volume's first cell lies one field north-west.
    const TWorldMapCoordinate belowFirstCell(9, 19, 6);
    EXPECT_FALSE(cached.pCache->lookup(belowFirstCell));
    EXPECT_EQ(cached.asked(belowFirstCell), 1);

    cached.change(belowFirstCell);
    EXPECT_EQ(cached.asked(belowFirstCell), 2);
}

TEST(StorageLookupCache, OutsideTheVolumeAnswersFalseWithoutAsking)
{
    TCachedStorage cached;
    for (const TWorldMapCoordinate& outside :
         {TWorldMapCoordinate(14, 20, 5), TWorldMapCoordinate(13, 20, 6), TWorldMapCoordinate(10, 20, 4),
          TWorldMapCoordinate(10, 23, 5), TWorldMapCoordinate(9, 19, 7)})
        EXPECT_FALSE(cached.pCache->lookup(outside)) << outside;
    EXPECT_EQ(cached.askedInTotal(), 0);

    TCachedStorage beforeAnyVolume({}, TWorldMapCuboid());
    EXPECT_FALSE(beforeAnyVolume.pCache->lookup({0, 0, 0}));
    EXPECT_EQ(beforeAnyVolume.askedInTotal(), 0);
}

namespace {

// A question over fields whose state the test sets: a cell answers whether its own field and the
// field west of it differ, so that a change at a field may change the answer of the cell east of
// it, the dependent offset (1, 0, 0).
struct TEdgeQuestion
{
    bool operator()(const TWorldMapCoordinate& coordinate) const
    {
        ++*pAsked;
        return answerFor(coordinate);
    }

    bool answerFor(const TWorldMapCoordinate& coordinate) const
    {
        const TWorldMapCoordinate west(coordinate.x - 1, coordinate.y, coordinate.z);
        return (pSet->count(coordinate) != 0) != (pSet->count(west) != 0);
    }

    std::shared_ptr<std::set<TWorldMapCoordinate>> pSet = std::make_shared<std::set<TWorldMapCoordinate>>();
    std::shared_ptr<int> pAsked = std::make_shared<int>(0);
};

struct TEdgeCache
{
    TEdgeCache()
    {
        pStorage->setStoredVolume(TWorldMapCuboid({10, 20, 5}, {4, 3, 2}));
        pCache = std::make_shared<TCacheForWorldmapStorageLookupMembers>(pStorage, question,
                                                                         std::vector<TWorldMapExtent>{{1, 0, 0}});
    }

    // Sets or clears the field's state and announces the change.
    void setState(const TWorldMapCoordinate& coordinate, bool on)
    {
        if (on)
            question.pSet->insert(coordinate);
        else
            question.pSet->erase(coordinate);
        pStorage->setField(coordinate, nullptr);
    }

    TEdgeQuestion question;
    std::shared_ptr<TWorldMapStorage> pStorage = std::make_shared<TWorldMapStorage>(nullptr, nullptr);
    std::shared_ptr<TCacheForWorldmapStorageLookupMembers> pCache;
};

}  // namespace

TEST(StorageLookupCache, TheGenerationMovesOnlyWhenAKnownAnswerChanges)
{
    const TWorldMapCoordinate here(11, 21, 5);
    const TWorldMapCoordinate east(12, 21, 5);
    const struct
    {
        std::string name;
        std::vector<TWorldMapCoordinate> known;  // looked up before the change
        bool on;                                 // the field's state after the change
        bool moves;
        int askedAgain;
    } cases[] = {
        {"the same state again", {here, east}, false, false, 2},
        {"the answer of the field itself flips", {here}, true, true, 1},
        {"only the dependent cell was known and flips", {east}, true, true, 1},
        {"both flip", {here, east}, true, true, 2},
        {"no known answer", {}, true, false, 0},
        {"only unrelated cells known", {{10, 20, 5}, {11, 21, 6}}, true, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TEdgeCache cached;
        for (const TWorldMapCoordinate& coordinate : c.known)
            EXPECT_FALSE(cached.pCache->lookup(coordinate));
        const std::uint64_t before = cached.pCache->getGeneration();
        const int askedBefore = *cached.question.pAsked;

        cached.setState(here, c.on);
        EXPECT_EQ(cached.pCache->getGeneration() != before, c.moves);
        EXPECT_EQ(*cached.question.pAsked - askedBefore, c.askedAgain) << "known cells at once, unknown ones not";
        EXPECT_EQ(cached.pCache->lookup(here), c.on);
        EXPECT_EQ(cached.pCache->lookup(east), c.on);
    }
}

TEST(StorageLookupCache, RandomChangesAndLookupsAnswerAsAskingAfresh)
{
    TEdgeCache cached;
    const TWorldMapCuboid volume = cached.pStorage->getStoredVolume();
    const int cells = volume.extent.x * volume.extent.y * volume.extent.z;
    std::mt19937 random(20261216);
    // The answers read since the generation last moved: they must hold while it stays.
    std::map<TWorldMapCoordinate, bool> readAtGeneration;
    std::uint64_t generation = cached.pCache->getGeneration();
    for (int step = 0; step < 400; ++step) {
        SCOPED_TRACE(step);
        const TWorldMapCoordinate cell = volume.coordinateAt(std::uint32_t(random() % std::uint32_t(cells)));
        switch (random() % 3) {
        case 0:
            cached.setState(cell, random() % 2 == 0);
            break;
        case 1: {
            const bool answer = cached.pCache->lookup(cell);
            ASSERT_EQ(answer, cached.question.answerFor(cell)) << cell;
            readAtGeneration[cell] = answer;
            break;
        }
        default: {
            // The row from the cell's floor's west edge, with every other field asked.
            const TWorldMapCoordinate first(cell.x - 2, cell.y, cell.z);
            const std::uint8_t ask[7] = {1, 0, 1, 1, 0, 1, 1};
            std::uint8_t answers[7] = {};
            cached.pCache->lookupRow(first, 7, ask, answers);
            for (int i = 0; i < 7; ++i) {
                const TWorldMapCoordinate asked(first.x + i, first.y, first.z);
                const bool expected = ask[i] && volume.contains(asked) && cached.question.answerFor(asked);
                ASSERT_EQ(answers[i] != 0, expected) << asked;
            }
            break;
        }
        }
        if (cached.pCache->getGeneration() != generation) {
            generation = cached.pCache->getGeneration();
            readAtGeneration.clear();
        }
        for (const auto& read : readAtGeneration)
            ASSERT_EQ(read.second, cached.question.answerFor(read.first)) << read.first << " changed unannounced";
    }
    for (int index = 0; index < cells; ++index) {
        const TWorldMapCoordinate cell = volume.coordinateAt(std::uint32_t(index));
        EXPECT_EQ(cached.pCache->lookup(cell), cached.question.answerFor(cell)) << cell;
    }
}

TEST(StorageLookupCache, AMissingQuestionFailsOnFirstUse)
{
    const auto pStorage = std::make_shared<TWorldMapStorage>(nullptr, nullptr);
    pStorage->setStoredVolume(TWorldMapCuboid({10, 20, 5}, {4, 3, 2}));
    TCacheForWorldmapStorageLookupMembers cache(pStorage, nullptr, {});
    EXPECT_THROW(cache.lookup({10, 20, 5}), std::bad_function_call);
}
