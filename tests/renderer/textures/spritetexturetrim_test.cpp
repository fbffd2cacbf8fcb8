// Trimming the texture cache: which counted textures go and in what amount, that they are
// flagged before the cache lets them go, the once-per-frame rule, and a long run of the software
// renderer's rule through the provider.
#include "renderer/spritetexturecache.h"
#include "renderer/spritetextureprovider.h"

#include "texturefakes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace spritetexturetrim_test {

using marok::renderer::TSpriteTexture;
using marok::renderer::TSpriteTextureCache;
using marok::test::textures::TFakeTexture;
using marok::test::textures::TNumberIdentifier;

// Textures held only by the cache; each records at its release whether it was flagged first.
class TReleaseLog
{
public:
    std::shared_ptr<TSpriteTexture> texture(int number, const QSize& size)
    {
        auto* pTexture = new TSpriteTexture(std::make_shared<TFakeTexture>(size, true), QPoint(), 1.0);
        return std::shared_ptr<TSpriteTexture>(pTexture, [this, number](TSpriteTexture* pReleased) {
            released.push_back({number, pReleased->isDoNotCache()});
            delete pReleased;
        });
    }

    struct TRelease
    {
        int number;
        bool flagged;
        bool operator==(const TRelease& other) const { return number == other.number && flagged == other.flagged; }
    };
    std::vector<TRelease> released;
};

void advanceCacheToFrame(TSpriteTextureCache& cache, quint32 frame)
{
    while (cache.getFrameCounter() < frame)
        cache.startFrame();
}

// Counted 1,000 texels: candidates (3, 100), (5, 100) and (9, 300), and 500 that a node shows.
class SpriteTextureTrim : public ::testing::Test
{
protected:
    void SetUp() override
    {
        advanceCacheToFrame(m_cache, 3);
        m_cache.insertStrong(TNumberIdentifier(3), m_log.texture(3, QSize(10, 10)));
        advanceCacheToFrame(m_cache, 5);
        m_cache.insertStrong(TNumberIdentifier(5), m_log.texture(5, QSize(10, 10)));
        m_cache.insertStrong(TNumberIdentifier(100), m_pShown);
        advanceCacheToFrame(m_cache, 9);
        m_cache.insertStrong(TNumberIdentifier(9), m_log.texture(9, QSize(10, 30)));
        advanceCacheToFrame(m_cache, 12);
        ASSERT_EQ(m_cache.getUsedPixels(), 1000u);
    }

    TReleaseLog m_log;
    TSpriteTextureCache m_cache;
    std::shared_ptr<TSpriteTexture> m_pShown = m_log.texture(100, QSize(20, 25));
};

TEST_F(SpriteTextureTrim, EvictsUpToTheThresholdFlaggingWhatItReleases)
{
    m_cache.trim(0.2);
    EXPECT_EQ(m_cache.getUsedPixels(), 800u);
    EXPECT_EQ(m_cache.getStrongCount(), 2u);
    // The release order is the map's; only the set matters.
    ASSERT_EQ(m_log.released.size(), 2u);
    for (const auto& release : m_log.released) {
        EXPECT_TRUE(release.number == 3 || release.number == 5) << release.number;
        EXPECT_TRUE(release.flagged) << release.number;
    }
    EXPECT_TRUE(m_cache.hasEvictedThisFrame());

    m_cache.trim(0.9);
    EXPECT_EQ(m_cache.getUsedPixels(), 800u) << "a second trim in one frame changes nothing";
    EXPECT_EQ(m_log.released.size(), 2u);
}

TEST_F(SpriteTextureTrim, AShownTextureIsNoCandidateAndIsStampedWithTheCurrentFrame)
{
    m_cache.trim(1.0);
    EXPECT_EQ(m_cache.getUsedPixels(), 500u);
    EXPECT_FALSE(m_pShown->isDoNotCache());

    // Once no node shows it, it is a candidate of frame 12, so a trim in frame 12 + 100 takes it.
    std::weak_ptr<TSpriteTexture> pWasShown = m_pShown;
    m_pShown.reset();
    advanceCacheToFrame(m_cache, 112);
    m_cache.insertStrong(TNumberIdentifier(7), m_log.texture(7, QSize(1, 1)));
    m_cache.trim(0.5);
    EXPECT_TRUE(pWasShown.expired());
    EXPECT_EQ(m_cache.getUsedPixels(), 1u);
}

// A candidate of the current frame can set the threshold to the frame that shown textures were
// just stamped with; they stay all the same.
TEST_F(SpriteTextureTrim, AThresholdOfTheCurrentFrameLeavesShownTexturesAlone)
{
    m_cache.insertStrong(TNumberIdentifier(12), m_log.texture(12, QSize(10, 10)));
    m_cache.trim(1.0);
    EXPECT_EQ(m_cache.getUsedPixels(), 500u);
    EXPECT_EQ(m_cache.getStrongCount(), 1u);
    EXPECT_FALSE(m_pShown->isDoNotCache());
    EXPECT_EQ(m_log.released.size(), 4u);
}

TEST_F(SpriteTextureTrim, ATargetOfZeroEvictsNothingButSweepsDeadWeakEntries)
{
    m_cache.insertWeak(TNumberIdentifier(50), m_log.texture(50, QSize(8, 8)));
    EXPECT_EQ(m_cache.getWeakCount(), 1u);
    m_cache.trim(0.0);
    EXPECT_EQ(m_cache.getUsedPixels(), 1000u);
    EXPECT_EQ(m_cache.getStrongCount(), 4u);
    EXPECT_EQ(m_cache.getWeakCount(), 0u);
}

TEST_F(SpriteTextureTrim, AFractionOutsideZeroToOneIsBounded)
{
    m_cache.trim(-3.0);
    EXPECT_EQ(m_cache.getUsedPixels(), 1000u);
    m_cache.startFrame();
    m_cache.trim(7.0);
    EXPECT_EQ(m_cache.getUsedPixels(), 500u) << "all candidates, never the shown texture";
}

// The software renderer's rule: reference 2^24 texels, trimmed at a fill of 1.0.
class TAnySpriteResolver : public marok::test::textures::TFakeResolver
{
public:
    std::shared_ptr<marok::sprites::TSprite> resolve(const marok::sprites::ISpriteIdentifier&) override
    {
        return m_pSprite;
    }

private:
    std::shared_ptr<marok::sprites::TSprite> m_pSprite = [] {
        QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
        image.fill(0xff336699);
        return std::make_shared<marok::sprites::TSingleSprite>(image);
    }();
};

TEST(SpriteTextureTrimSoak, TheSoftwareRendererStaysWithinItsReferenceFor2000Frames)
{
    constexpr quint64 REFERENCE = 16777216;
    constexpr quint64 TEXTURE = 64 * 64;
    constexpr int TEXTURES_PER_FRAME = 8;
    marok::renderer::TSpriteTextureProvider provider(std::make_shared<marok::test::textures::TFakeTextureCreator>(),
                                                     std::make_shared<TAnySpriteResolver>(), true);
    const TSpriteTextureCache& cache = provider.getCache();
    int number = 0;
    int trims = 0;
    quint64 highest = 0;
    for (int frame = 0; frame < 2000; ++frame) {
        provider.onBeforeRenderNewFrame();
        for (int i = 0; i < TEXTURES_PER_FRAME; ++i) {
            const quint64 before = cache.getUsedPixels();
            const bool trimmedBefore = cache.hasEvictedThisFrame();
            ASSERT_NE(provider.getOrCreateTexture(TNumberIdentifier(++number)), nullptr);
            const quint64 after = cache.getUsedPixels();
            highest = std::max(highest, after);
            ASSERT_LE(after, REFERENCE + TEXTURES_PER_FRAME * TEXTURE) << "frame " << frame;
            if (!trimmedBefore && cache.hasEvictedThisFrame()) {
                ++trims;
                // The new texture is counted after the trim made room.
                ASSERT_LE(double(after - TEXTURE), 0.8 * double(before)) << "frame " << frame;
            }
        }
    }
    EXPECT_GT(trims, 10);
    EXPECT_GE(highest, REFERENCE);
}

}  // namespace spritetexturetrim_test
