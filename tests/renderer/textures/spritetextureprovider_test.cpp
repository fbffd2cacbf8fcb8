// The texture provider over a resolver and a texture creator of the test's: cached hits,
// placeholders, the budget learnt from the atlas, the software budget, removals and the cut to
// the visible part.

#include "renderer/spritetextureprovider.h"

#include "renderer/spritetexturecache.h"
#include "sprites/spritegameactions.h"

#include "main/casenames.h"
#include "texturefakes.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <vector>

namespace {

using marok::renderer::TSpriteTextureCache;
using marok::renderer::TSpriteTextureProvider;
using marok::test::textures::TFakeResolver;
using marok::test::textures::TFakeTextureCreator;
using marok::test::textures::TNumberIdentifier;

// The creator and resolver are shared with the provider, so a test can add sprites or fill the
// atlas after the provider exists. m_pProvider is null until makeProvider() is called, which comes
// first in each test that uses the fixture.
class SpriteTextureProviderTest : public ::testing::Test
{
protected:
    void makeProvider(bool softwareRenderer)
    {
        m_pProvider = std::make_unique<TSpriteTextureProvider>(m_pCreator, m_pResolver, softwareRenderer);
    }

    std::shared_ptr<TFakeTextureCreator> m_pCreator = std::make_shared<TFakeTextureCreator>();
    std::shared_ptr<TFakeResolver> m_pResolver = std::make_shared<TFakeResolver>();
    std::unique_ptr<TSpriteTextureProvider> m_pProvider;
};

TEST_F(SpriteTextureProviderTest, TheSameIdentifierTwiceInAFrameIsTheSameTexture)
{
    makeProvider(false);
    m_pResolver->add(1, QSize(32, 32));
    const auto pFirst = m_pProvider->getOrCreateTexture(TNumberIdentifier(1));
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(m_pProvider->getOrCreateTexture(TNumberIdentifier(1)), pFirst);
    // One request and one creation for two calls: the second was answered from the cache. The used
    // pixels are 32 * 32 = 1024, counted once.
    EXPECT_EQ(m_pResolver->requests, 1);
    EXPECT_EQ(m_pCreator->created, 1);
    EXPECT_EQ(m_pProvider->getCache().getUsedPixels(), 1024u);
}

// An unknown sprite asks the resolver again each frame and keeps nothing.
TEST_F(SpriteTextureProviderTest, AnUnavailableSpriteIsAskedForAgainWithoutBeingKept)
{
    makeProvider(false);
    for (int frame = 0; frame < 3; ++frame) {
        m_pProvider->onBeforeRenderNewFrame();
        EXPECT_EQ(m_pProvider->getOrCreateTexture(TNumberIdentifier(99)), nullptr);
    }
    EXPECT_EQ(m_pResolver->requests, 3);
    EXPECT_EQ(m_pProvider->getCache().getStrongCount() + m_pProvider->getCache().getWeakCount(), 0u);
}

TEST_F(SpriteTextureProviderTest, APlaceholderServesOneRequestAndIsNotKept)
{
    makeProvider(false);
    // The flag is set on the sprite, and the provider has to carry it over to the texture it
    // makes.
    m_pResolver->add(1, QSize(32, 32))->setDoNotCache(true);
    const auto pTexture = m_pProvider->getOrCreateTexture(TNumberIdentifier(1));
    ASSERT_NE(pTexture, nullptr);
    EXPECT_TRUE(pTexture->isDoNotCache());
    // The first texture is still held, so a new one can't reuse its address and pass for different
    // or equal by chance.
    EXPECT_NE(m_pProvider->getOrCreateTexture(TNumberIdentifier(1)), pTexture);
    EXPECT_EQ(m_pProvider->getCache().getUsedPixels(), 0u);
}

TEST_F(SpriteTextureProviderTest, AtlasTexturesGrowTheBudgetAndAStandaloneOneTrimsOncePerFrame)
{
    makeProvider(false);
    for (int number = 1; number <= 5; ++number)
        m_pResolver->add(number, QSize(10, 10));
    // The results are dropped, which leaves the cache as sole owner and makes both textures
    // candidates for the later trim. Each adds 10 * 10 pixels to the budget.
    m_pProvider->getOrCreateTexture(TNumberIdentifier(1));
    m_pProvider->getOrCreateTexture(TNumberIdentifier(2));
    EXPECT_EQ(m_pProvider->getCache().getBudget(), 200u);

    // The atlas is full: the budget becomes what is used, and a fifth of it goes (frame 1 is
    // older than the texture made in frame 2).
    m_pProvider->onBeforeRenderNewFrame();
    // The hit stamps number 2 with frame 2. Without it both textures would be of frame 1, and the
    // trim, whose target is 0.2 * 200 = 40 pixels, would take both and leave 0.
    m_pProvider->getOrCreateTexture(TNumberIdentifier(2));
    // From here on the creator returns standalone textures, which is how the provider learns that
    // the atlas is full.
    m_pCreator->atlasHasRoom = false;
    const auto pStandalone = m_pProvider->getOrCreateTexture(TNumberIdentifier(3));
    ASSERT_NE(pStandalone, nullptr);
    EXPECT_EQ(m_pProvider->getCache().getBudget(), 200u);
    EXPECT_TRUE(m_pProvider->getCache().hasEvictedThisFrame());
    // Number 1 has gone and number 2 is left. The standalone texture is held weakly and isn't
    // counted.
    EXPECT_EQ(m_pProvider->getCache().getUsedPixels(), 100u);
    EXPECT_EQ(m_pProvider->getCache().getWeakCount(), 1u);
    // This hit depends on pStandalone being held, as the cache doesn't keep a weak entry's texture
    // alive.
    EXPECT_EQ(m_pProvider->getOrCreateTexture(TNumberIdentifier(3)), pStandalone) << "a live weak hit";

    // A second standalone texture in the same frame trims nothing more.
    m_pProvider->getOrCreateTexture(TNumberIdentifier(4));
    EXPECT_EQ(m_pProvider->getCache().getUsedPixels(), 100u);
}

TEST_F(SpriteTextureProviderTest, UnderTheSoftwareRendererEveryTextureIsKeptAndTrimmedAtItsBudget)
{
    makeProvider(true);
    // 4096 * 2048 is 2^23 = 8388608 pixels, so two of these fill the budget of 2^24 exactly.
    m_pResolver->add(1, QSize(4096, 2048));
    m_pResolver->add(2, QSize(4096, 2048));
    m_pResolver->add(3, QSize(16, 16));
    // No texture is in an atlas here, yet both must be held strongly: the software renderer
    // doesn't sort textures by that flag.
    m_pCreator->atlasHasRoom = false;
    m_pProvider->getOrCreateTexture(TNumberIdentifier(1));
    m_pProvider->onBeforeRenderNewFrame();
    m_pProvider->getOrCreateTexture(TNumberIdentifier(2));
    EXPECT_EQ(m_pProvider->getCache().getStrongCount(), 2u);
    EXPECT_EQ(m_pProvider->getCache().getUsedPixels(), 16777216u);
    // Before the second texture only 2^23 pixels were in use, which is below the budget. Adding it
    // reaches the budget without a trim.
    EXPECT_FALSE(m_pProvider->getCache().hasEvictedThisFrame()) << "the budget is checked before adding";

    m_pProvider->onBeforeRenderNewFrame();
    // The used pixels now equal the budget, and that is enough to trim. The texture of frame 1
    // alone covers a fifth of 2^24, so the one of frame 2 stays, and the new 16 * 16 = 256 pixels
    // are added afterwards.
    m_pProvider->getOrCreateTexture(TNumberIdentifier(3));
    EXPECT_EQ(m_pProvider->getCache().getBudget(), TSpriteTextureProvider::SOFTWARE_RENDERER_BUDGET);
    EXPECT_TRUE(m_pProvider->getCache().hasEvictedThisFrame());
    EXPECT_EQ(m_pProvider->getCache().getUsedPixels(), 8388608u + 256u);
}

TEST_F(SpriteTextureProviderTest, TheRemovalActionDropsACachedTextureAndIgnoresOthers)
{
    makeProvider(false);
    m_pResolver->add(1, QSize(8, 8));
    const auto pTexture = m_pProvider->getOrCreateTexture(TNumberIdentifier(1));
    // An identifier that isn't cached, an action of another type and a null action must all leave
    // the cached texture as it is.
    m_pProvider->handleGameAction(std::make_shared<marok::gameactions::TGameActionRemoveSpriteIdentifierFromCache>(
        std::make_unique<TNumberIdentifier>(2)));
    m_pProvider->handleGameAction(std::make_shared<marok::gameactions::TGameActionSimple>(276));
    m_pProvider->handleGameAction(nullptr);
    EXPECT_FALSE(pTexture->isDoNotCache());
    EXPECT_EQ(m_pProvider->getCache().getUsedPixels(), 64u);

    // A newly built identifier finds the entry, because identifiers match by value and not by
    // address.
    m_pProvider->handleGameAction(std::make_shared<marok::gameactions::TGameActionRemoveSpriteIdentifierFromCache>(
        std::make_unique<TNumberIdentifier>(1)));
    EXPECT_TRUE(pTexture->isDoNotCache());
    // The flag belongs to the old texture, which a node may still hold; the one made in its place
    // starts unflagged and is cached normally.
    const auto pFresh = m_pProvider->getOrCreateTexture(TNumberIdentifier(1));
    EXPECT_NE(pFresh, pTexture);
    EXPECT_FALSE(pFresh->isDoNotCache());
}

TEST_F(SpriteTextureProviderTest, ATrimmedSpriteIsCutToItsVisibleRowsAndLeftColumns)
{
    makeProvider(false);
    QImage image(10, 12, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // The painter is a temporary, so painting has ended before the image is copied into the
    // sprite. The red part covers columns 3 to 6 and rows 2 to 7.
    QPainter(&image).fillRect(QRect(3, 2, 4, 6), Qt::red);
    auto pSprite = std::make_shared<marok::sprites::TSingleSprite>(image, 2.0);
    pSprite->setTrimToContent(true);
    // Entered directly, since add() takes neither a scale nor the trim setting.
    m_pResolver->sprites[1] = pSprite;
    const auto pTexture = m_pProvider->getOrCreateTexture(TNumberIdentifier(1));
    ASSERT_NE(pTexture, nullptr);
    // Columns 3 to 9 and rows 2 to 7 remain, 7 by 6 pixels. Columns 7 to 9 are transparent but are
    // kept.
    EXPECT_EQ(m_pCreator->lastImage.size(), QSize(7, 6)) << "the right edge stays";
    EXPECT_EQ(pTexture->getOffset(), QPoint(3, 2));
    // The cut moves the offset, so the picture stays in place. At scale 2 this gives 3 / 2 -> 2, 2
    // / 2 = 1, 7 / 2 -> 4 and 6 / 2 = 3.
    EXPECT_EQ(pTexture->getSceneRect(), QRect(2, 1, 4, 3));
}

// All rectangles, the expected one included, are in coordinates of the whole image and not
// relative to the source.
struct VisiblePartCase
{
    std::string name;
    QRect source;
    std::vector<QRect> opaque;
    QRect expected;
};

class SpriteTextureVisiblePart : public ::testing::TestWithParam<VisiblePartCase>
{
};

TEST_P(SpriteTextureVisiblePart, CutsTransparentRowsAndLeftColumns)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // An alpha of 1 is the faintest that isn't transparent, so the rows also show that no higher
    // threshold decides what is visible.
    for (const QRect& rect : GetParam().opaque)
        QPainter(&image).fillRect(rect, QColor(10, 20, 30, 1));
    EXPECT_EQ(TSpriteTextureProvider::cutToVisiblePart(image, GetParam().source), GetParam().expected);
}

// In within_the_source_rectangle the spot at (2, 2) lies outside the source and must not count;
// columns 10 to 15 and rows 12 to 13 give 6 by 2. In left_columns_go the leftmost opaque column,
// 6, decides, leaving 16 - 6 = 10 columns. With nothing visible, one pixel at the source's corner
// is kept, so the result is never an empty rectangle.
INSTANTIATE_TEST_SUITE_P(
    Table, SpriteTextureVisiblePart,
    ::testing::Values(
        VisiblePartCase{"opaque_everywhere", QRect(0, 0, 16, 16), {QRect(0, 0, 16, 16)}, QRect(0, 0, 16, 16)},
        VisiblePartCase{
            "transparent_right_columns_stay", QRect(0, 0, 16, 16), {QRect(0, 0, 4, 16)}, QRect(0, 0, 16, 16)},
        VisiblePartCase{"rows_above_and_below_go", QRect(0, 0, 16, 16), {QRect(0, 5, 16, 3)}, QRect(0, 5, 16, 3)},
        VisiblePartCase{
            "left_columns_go", QRect(0, 0, 16, 16), {QRect(6, 0, 2, 16), QRect(9, 3, 1, 1)}, QRect(6, 0, 10, 16)},
        VisiblePartCase{"within_the_source_rectangle",
                        QRect(8, 8, 8, 8),
                        {QRect(2, 2, 3, 3), QRect(10, 12, 2, 2)},
                        QRect(10, 12, 6, 2)},
        VisiblePartCase{"nothing_visible_keeps_one_pixel", QRect(4, 4, 8, 8), {}, QRect(4, 4, 1, 1)}),
    marok::test::TCaseNameMember());

}  // namespace
