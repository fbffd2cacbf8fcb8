// The two-level texture cache: exact pixel counts, least-recently-used trimming once per frame,
// textures that nodes still show, and the sweep of standalone textures.

#include "renderer/spritetexturecache.h"

#include "texturefakes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using marok::renderer::TSpriteTexture;
using marok::renderer::TSpriteTextureCache;
using marok::test::textures::fakeSpriteTexture;
using marok::test::textures::TNumberIdentifier;

// Steps through startFrame() since entries are stamped with the cache's own counter. It moves
// forward only: a frame already reached changes nothing.
void advanceToFrame(TSpriteTextureCache& cache, quint32 frame)
{
    while (cache.getFrameCounter() < frame)
        cache.startFrame();
}

TEST(SpriteTextureCache, PixelCountsAreExact)
{
    EXPECT_EQ(TSpriteTextureCache::pixelCount(*fakeSpriteTexture(QSize(64, 64))), 4096u);
    EXPECT_EQ(TSpriteTextureCache::pixelCount(*fakeSpriteTexture(QSize(256, 256))), 65536u);
    EXPECT_EQ(TSpriteTextureCache::pixelCount(*fakeSpriteTexture(QSize(4096, 4096))), 16777216u);
    TSpriteTextureCache cache;
    // The texture is a temporary, so after this statement the cache is its sole owner.
    cache.insertStrong(TNumberIdentifier(1), fakeSpriteTexture(QSize(256, 256)));
    EXPECT_EQ(cache.getUsedPixels(), 65536u);
}

TEST(SpriteTextureCache, FramesStartAtOneAndAHitNeverClonesTheIdentifier)
{
    TSpriteTextureCache cache;
    EXPECT_EQ(cache.getFrameCounter(), 1u);
    const auto pTexture = fakeSpriteTexture(QSize(8, 8));
    cache.insertStrong(TNumberIdentifier(7), pTexture);
    // Read after the insertion, so that just the two lookups below, one hit and one miss, are
    // measured.
    const int clonesBefore = TNumberIdentifier::clones;
    EXPECT_EQ(cache.find(TNumberIdentifier(7)), pTexture);
    EXPECT_EQ(cache.find(TNumberIdentifier(8)), nullptr);
    EXPECT_EQ(TNumberIdentifier::clones, clonesBefore);
}

// Used 1,000 pixels, fraction 0.2: target 200. Candidates of frames 3, 5 and 9 (100, 100 and 300
// pixels); 500 more are shown by nodes. The sum reaches 200 after frames 3 and 5: both go.
TEST(SpriteTextureCache, TrimEvictsTheOldestUpToTheTarget)
{
    TSpriteTextureCache cache;
    advanceToFrame(cache, 3);
    cache.insertStrong(TNumberIdentifier(3), fakeSpriteTexture(QSize(10, 10)));
    advanceToFrame(cache, 5);
    cache.insertStrong(TNumberIdentifier(5), fakeSpriteTexture(QSize(10, 10)));
    // The local pointer plays the node: a second owner besides the cache keeps these 20 * 25 = 500
    // pixels from being a candidate.
    const auto pShown = fakeSpriteTexture(QSize(20, 25));
    cache.insertStrong(TNumberIdentifier(100), pShown);
    advanceToFrame(cache, 9);
    cache.insertStrong(TNumberIdentifier(9), fakeSpriteTexture(QSize(10, 30)));
    ASSERT_EQ(cache.getUsedPixels(), 1000u);

    advanceToFrame(cache, 12);
    cache.trim(0.2);
    EXPECT_EQ(cache.getUsedPixels(), 800u);
    EXPECT_EQ(cache.find(TNumberIdentifier(3)), nullptr);
    EXPECT_EQ(cache.find(TNumberIdentifier(5)), nullptr);
    EXPECT_NE(cache.find(TNumberIdentifier(9)), nullptr);
    EXPECT_EQ(cache.find(TNumberIdentifier(100)), pShown) << "a texture a node shows is no candidate";

    // At most once per frame.
    cache.trim(0.9);
    // Without the once-per-frame rule, the target of 0.9 * 800 = 720 would take the 300 pixels of
    // identifier 9 as well and leave 500.
    EXPECT_EQ(cache.getUsedPixels(), 800u);
    cache.startFrame();
    cache.trim(0.9);
    // The target of 720 exceeds the 300 pixels of candidates left. All of them go, and the shown
    // 500 stay although the target isn't met.
    EXPECT_EQ(cache.getUsedPixels(), 500u);
}

TEST(SpriteTextureCache, AShownTextureIsRestampedWhenATrimPassesIt)
{
    TSpriteTextureCache cache;
    // A weak pointer shows whether the texture was destroyed without being an owner that would
    // keep it from being a candidate.
    std::weak_ptr<TSpriteTexture> pOld;
    {
        const auto pTexture = fakeSpriteTexture(QSize(10, 10));
        pOld = pTexture;
        cache.insertStrong(TNumberIdentifier(1), pTexture);
    }
    auto pShown = fakeSpriteTexture(QSize(10, 10));
    cache.insertStrong(TNumberIdentifier(2), pShown);
    advanceToFrame(cache, 20);
    cache.insertStrong(TNumberIdentifier(4), fakeSpriteTexture(QSize(10, 10)));
    advanceToFrame(cache, 40);
    // The target is 0.2 * 300 = 60 pixels. The unshown texture of frame 1 covers it with 100, so
    // the one of frame 20 stays, and the shown one is stamped 40 in passing.
    cache.trim(0.2);
    EXPECT_TRUE(pOld.expired());
    EXPECT_EQ(cache.getUsedPixels(), 200u);

    // No node shows it any more: now it is a candidate of frame 40, younger than the one of 20.
    pShown.reset();
    // A new frame is needed, as frame 40 has had its trim.
    cache.startFrame();
    cache.trim(0.2);
    // Had the stamp stayed at frame 1, this texture would be the oldest and go first. Here the
    // target is 0.2 * 200 = 40 and the texture of frame 20 covers it.
    EXPECT_NE(cache.find(TNumberIdentifier(2)), nullptr);
    EXPECT_EQ(cache.find(TNumberIdentifier(4)), nullptr);
}

TEST(SpriteTextureCache, WithoutCandidatesNothingGoesButDeadWeakEntriesDo)
{
    TSpriteTextureCache cache;
    const auto pShown = fakeSpriteTexture(QSize(10, 10));
    cache.insertStrong(TNumberIdentifier(1), pShown);
    // The texture dies at the end of this statement, as a weak entry doesn't own it; the entry
    // itself remains.
    cache.insertWeak(TNumberIdentifier(2), fakeSpriteTexture(QSize(300, 300), false));
    EXPECT_EQ(cache.getWeakCount(), 1u) << "kept until the sweep";
    // The one counted texture is shown, so the target of 20 pixels finds no candidate. The sweep
    // of weak entries must run even so.
    cache.trim(0.2);
    EXPECT_EQ(cache.getUsedPixels(), 100u);
    EXPECT_EQ(cache.getStrongCount(), 1u);
    EXPECT_EQ(cache.getWeakCount(), 0u);
}

// A standalone texture's age is trimFrame - insertedFrame. It is marked when it is old enough and
// the fill is low enough.
struct WeakSweepCase
{
    std::string name;
    quint32 insertedFrame;
    quint32 trimFrame;
    // Used pixels after the trim over the budget, in percent.
    int fillPercent;
    bool marked;
};

class SpriteTextureCacheWeakSweep : public ::testing::TestWithParam<WeakSweepCase>
{
};

TEST_P(SpriteTextureCacheWeakSweep, MarksOldStandaloneTexturesWhileTheAtlasHasRoom)
{
    const WeakSweepCase& c = GetParam();
    TSpriteTextureCache cache;
    std::vector<std::shared_ptr<TSpriteTexture>> shown;
    // A texture of fillPercent by 1 pixels against the budget of 100 makes the pixel count equal
    // the percentage. The vector keeps it shown, so the trim can't evict it and change the fill.
    shown.push_back(fakeSpriteTexture(QSize(c.fillPercent, 1)));
    cache.insertStrong(TNumberIdentifier(1), shown.back());
    cache.setBudget(100);
    advanceToFrame(cache, c.insertedFrame);
    const auto pStandalone = fakeSpriteTexture(QSize(64, 64), false);
    // Weak entries don't add to the used pixels, so these 4096 leave the fill as it was set.
    cache.insertWeak(TNumberIdentifier(2), pStandalone);
    advanceToFrame(cache, c.trimFrame);
    cache.trim(0.2);
    EXPECT_EQ(pStandalone->isDoNotCache(), c.marked);
    // A marked texture must also be gone from the cache although the test still holds it;
    // otherwise the next lookup would return it instead of making a new one.
    EXPECT_EQ(cache.find(TNumberIdentifier(2)) == nullptr, c.marked);
}

// The first three rows enclose both limits: age 56 - 5 = 51 is marked and 50 isn't, and a fill of
// 85 is marked where 90 isn't. In the last row the cache is empty enough, but the age is 9.
INSTANTIATE_TEST_SUITE_P(Table, SpriteTextureCacheWeakSweep,
                         ::testing::Values(WeakSweepCase{"fill_85_age_51", 5, 56, 85, true},
                                           WeakSweepCase{"fill_85_age_50", 5, 55, 85, false},
                                           WeakSweepCase{"fill_90_age_51", 5, 56, 90, false},
                                           WeakSweepCase{"frame_10_never", 1, 10, 0, false}),
                         [](const auto& info) { return info.param.name; });

TEST(SpriteTextureCache, RemovalMarksTheTextureAndForgetsIt)
{
    TSpriteTextureCache cache;
    // Both textures are held here so that their flags can be read once the cache has dropped them.
    const auto pStrong = fakeSpriteTexture(QSize(10, 10));
    const auto pWeak = fakeSpriteTexture(QSize(10, 10), false);
    cache.insertStrong(TNumberIdentifier(1), pStrong);
    cache.insertWeak(TNumberIdentifier(2), pWeak);

    // An identifier in neither level is ignored and leaves the counts alone.
    cache.remove(TNumberIdentifier(3));
    EXPECT_EQ(cache.getStrongCount(), 1u);
    EXPECT_EQ(cache.getWeakCount(), 1u);
    EXPECT_EQ(cache.getUsedPixels(), 100u);

    // One call serves both levels, so the caller needn't know which one holds the texture. The
    // used pixels fall by the strong one's 100.
    cache.remove(TNumberIdentifier(1));
    cache.remove(TNumberIdentifier(2));
    EXPECT_TRUE(pStrong->isDoNotCache());
    EXPECT_TRUE(pWeak->isDoNotCache());
    EXPECT_EQ(cache.getUsedPixels(), 0u);
    EXPECT_EQ(cache.find(TNumberIdentifier(1)), nullptr);
    EXPECT_EQ(cache.find(TNumberIdentifier(2)), nullptr);
}

}  // namespace
