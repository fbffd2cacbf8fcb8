#include "shared/memory/recycledshared.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

using marok::shared::makeRecycledShared;

namespace {

// A size of its own, so that no other test's objects share its blocks.
struct TNumbered
{
    explicit TNumbered(int number)
        : number(number)
    {
    }
    int number;
    std::array<char, 200> padding{};
};

struct alignas(64) TWideAligned
{
    std::array<char, 40> bytes{};
};

}  // namespace

TEST(RecycledSharedTest, ReleasedBlockServesTheNextObject)
{
    auto pFirst = makeRecycledShared<TNumbered>(1);
    const void* pBlock = pFirst.get();
    pFirst.reset();
    const auto pSecond = makeRecycledShared<TNumbered>(2);
    EXPECT_EQ(pSecond.get(), pBlock);
    EXPECT_EQ(pSecond->number, 2);
}

// Objects kept while others come and go keep their blocks to themselves.
TEST(RecycledSharedTest, KeptObjectsAreNeverHandedOutAgain)
{
    std::vector<std::shared_ptr<TNumbered>> kept;
    for (int round = 0; round < 50; ++round) {
        std::vector<std::shared_ptr<TNumbered>> passing;
        for (int index = 0; index < 10; ++index)
            passing.push_back(makeRecycledShared<TNumbered>(-1));
        kept.push_back(makeRecycledShared<TNumbered>(round));
        for (const auto& pPassing : passing)
            for (const auto& pKept : kept)
                ASSERT_NE(pPassing.get(), pKept.get());
    }
    for (int round = 0; round < 50; ++round)
        EXPECT_EQ(kept[std::size_t(round)]->number, round);
}

// The counts live in the block, so a weak pointer that outlives the object holds it.
TEST(RecycledSharedTest, WeakPointerHoldsTheBlockUntilItGoes)
{
    auto pObject = makeRecycledShared<TNumbered>(1);
    const void* pBlock = pObject.get();
    std::weak_ptr<TNumbered> pWatcher = pObject;
    pObject.reset();
    const auto pWhileWatched = makeRecycledShared<TNumbered>(2);
    EXPECT_NE(pWhileWatched.get(), pBlock);
    EXPECT_TRUE(pWatcher.expired());
    pWatcher.reset();
    EXPECT_EQ(makeRecycledShared<TNumbered>(3).get(), pBlock);
}

TEST(RecycledSharedTest, BlocksKeepTheTypesAlignment)
{
    std::vector<std::shared_ptr<TWideAligned>> objects;
    for (int index = 0; index < 8; ++index) {
        objects.push_back(makeRecycledShared<TWideAligned>());
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(objects.back().get()) % alignof(TWideAligned), 0u);
        if (index % 2 == 0)
            objects.erase(objects.begin());
    }
}

// Objects made on a thread that ends stay usable, and objects released on another thread than
// their own are simply recycled there.
TEST(RecycledSharedTest, ObjectsOutliveTheThreadThatMadeThem)
{
    std::vector<std::shared_ptr<TNumbered>> fromWorker;
    std::vector<std::shared_ptr<TNumbered>> toWorker;
    for (int index = 0; index < 20; ++index)
        toWorker.push_back(makeRecycledShared<TNumbered>(index));
    std::thread worker([&] {
        for (int index = 0; index < 40; ++index) {
            auto pObject = makeRecycledShared<TNumbered>(100 + index);
            if (index % 2 == 0)
                fromWorker.push_back(std::move(pObject));
        }
        toWorker.clear();
    });
    worker.join();
    std::vector<std::shared_ptr<TNumbered>> later;
    for (int index = 0; index < 40; ++index)
        later.push_back(makeRecycledShared<TNumbered>(-1));
    ASSERT_EQ(fromWorker.size(), 20u);
    for (std::size_t index = 0; index < fromWorker.size(); ++index)
        EXPECT_EQ(fromWorker[index]->number, 100 + int(index) * 2);
}
