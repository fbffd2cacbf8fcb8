/*
 * Checks how images for the QML interface are cut, stretched, registered and addressed. The strip
 * provider is fed generated strips whose colours encode frame and position, so a wrong cut shows
 * up in a single pixel. The nine-part fill is tested first as a static function on generated
 * images, then through the provider, which loads its source from the test's resources. The last
 * tests register the providers with a QML engine and compare the URLs built by the helper
 * functions, whose host part is a provider id and whose path is a frame index.
 */
#include "shared/images/imagestripimageprovider.h"
#include "shared/images/imageurls.h"
#include "shared/images/optimized1pixelborderimageprovider.h"
#include "shared/product/imageproviders.h"

#include "main/casenames.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QQmlEngine>

#include <functional>

namespace {

using marok::shared::TImagestripImageProvider;
using marok::shared::TOptimized1PixelBorderImageProvider;

// A strip of `frames` frames, each filled with its own colour (red channel = frame index + 1).
QImage makeStrip(int frameWidth, int height, int frames)
{
    // A QImage made from a size starts with undefined pixels, so the loops have to set each one.
    QImage strip(frameWidth * frames, height, QImage::Format_ARGB32);
    for (int frame = 0; frame < frames; ++frame) {
        for (int y = 0; y < height; ++y) {
            // The position goes into the green and blue channels, which limits frames to 256 x 256
            // before QColor leaves its range.
            for (int x = 0; x < frameWidth; ++x)
                strip.setPixelColor(frame * frameWidth + x, y, QColor(frame + 1, x, y));
        }
    }
    return strip;
}

// Every pixel of a distinct colour, so that a copied pixel tells where it came from.
QImage makeDistinctImage(int width, int height)
{
    // Red is 10 + x and green is 20 + y, so colours stay valid and distinct up to 246 x 236
    // pixels.
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixelColor(x, y, QColor(10 + x, 20 + y, 200, 255));
    }
    return image;
}

bool isRedImage(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != QColor(Qt::red))
                return false;
        }
    }
    // A null image has no pixels for the loops to reject, so it needs this check to not count as
    // red.
    return !image.isNull();
}

TEST(ImagestripProvider, CutsTheFrameOfTheIndex)
{
    TImagestripImageProvider provider(makeStrip(106, 40, 3), 106);
    QSize size;
    // The requested size of 5 x 5 must have no effect: a strip frame is returned in its own size,
    // and `size` reports that.
    const QImage frame = provider.requestImage(QStringLiteral("2"), &size, QSize(5, 5));
    EXPECT_EQ(size, QSize(106, 40));
    EXPECT_EQ(frame.size(), QSize(106, 40));
    EXPECT_EQ(frame.pixelColor(0, 0), QColor(3, 0, 0));
    // The last pixel of frame 2 is strip column 2 * 106 + 105 = 317, the final one of 318, so an
    // offset error in the cut would be seen here.
    EXPECT_EQ(frame.pixelColor(105, 39), QColor(3, 105, 39));
    EXPECT_EQ(provider.frameCount(), 3);
}

TEST(ImagestripProvider, SquareFramesAreAsWideAsTheStripIsHigh)
{
    // Without a frame width the height of 12 is used, and 48 / 12 gives four frames.
    TImagestripImageProvider provider(makeStrip(12, 12, 4));
    QSize size;
    EXPECT_EQ(provider.requestImage(QStringLiteral("0"), &size, QSize()).pixelColor(11, 11), QColor(1, 11, 11));
    EXPECT_EQ(provider.frameCount(), 4);
}

TEST(ImagestripProvider, AnUnknownFrameIsRedOfTheFrameSize)
{
    TImagestripImageProvider provider(makeStrip(9, 8, 3), 9);
    // The strip has frames 0 to 2, so "3" is the first index past the end. 4294967295 is what -1
    // becomes as an unsigned 32-bit number, and 99999999999 does not fit 32 bits; neither may wrap
    // round to a real frame.
    for (const char* id : {"3", "abc", "-1", "", "4294967295", "99999999999"}) {
        QSize size;
        const QImage frame = provider.requestImage(QString::fromLatin1(id), &size, QSize());
        EXPECT_EQ(size, QSize(9, 8)) << id;
        EXPECT_TRUE(isRedImage(frame)) << id;
    }
}

TEST(ImagestripProvider, AMissingStripGivesEmptyImages)
{
    // The braces matter: with round ones this line would declare a function.
    TImagestripImageProvider provider{QImage()};
    // Starts at a value other than the expected one, so the check below proves that the provider
    // wrote it.
    QSize size(1, 1);
    EXPECT_TRUE(provider.requestImage(QStringLiteral("0"), &size, QSize()).isNull());
    EXPECT_EQ(size, QSize(0, 0));
    EXPECT_EQ(provider.frameCount(), 0);
}

TEST(OnePixelBorderFill, CopiesCornersAndTilesEdgesAndCentre)
{
    // In a 3 x 3 source each corner, edge and centre part is a single pixel, so in the 7 x 5
    // target columns 1 to 5 and rows 1 to 3 all repeat source column 1 and row 1.
    const QImage source = makeDistinctImage(3, 3);
    const QImage target = TOptimized1PixelBorderImageProvider::fillNineParts(source, QSize(7, 5));
    ASSERT_EQ(target.size(), QSize(7, 5));
    EXPECT_EQ(target.pixelColor(0, 0), source.pixelColor(0, 0));
    EXPECT_EQ(target.pixelColor(6, 0), source.pixelColor(2, 0));
    EXPECT_EQ(target.pixelColor(0, 4), source.pixelColor(0, 2));
    EXPECT_EQ(target.pixelColor(6, 4), source.pixelColor(2, 2));
    for (int x = 1; x <= 5; ++x) {
        EXPECT_EQ(target.pixelColor(x, 0), source.pixelColor(1, 0)) << x;
        EXPECT_EQ(target.pixelColor(x, 4), source.pixelColor(1, 2)) << x;
        for (int y = 1; y <= 3; ++y)
            EXPECT_EQ(target.pixelColor(x, y), source.pixelColor(1, 1)) << x << "," << y;
    }
    for (int y = 1; y <= 3; ++y) {
        EXPECT_EQ(target.pixelColor(0, y), source.pixelColor(0, 1)) << y;
        EXPECT_EQ(target.pixelColor(6, y), source.pixelColor(2, 1)) << y;
    }
}

TEST(OnePixelBorderFill, RepeatsWiderPartsAndCutsTheLastTile)
{
    const QImage source = makeDistinctImage(5, 4);
    const QImage target = TOptimized1PixelBorderImageProvider::fillNineParts(source, QSize(9, 3));
    ASSERT_EQ(target.size(), QSize(9, 3));
    // Centre columns 1..3 of the source repeat along target columns 1..7: 1 2 3 1 2 3 1.
    const int expectedColumns[] = {1, 2, 3, 1, 2, 3, 1};
    for (int x = 1; x <= 7; ++x)
        EXPECT_EQ(target.pixelColor(x, 1), source.pixelColor(expectedColumns[x - 1], 1)) << x;
    // With a height of 3 there is room for one middle row, so source row 2 is never used and the
    // last target row still comes from source row 3.
    EXPECT_EQ(target.pixelColor(8, 2), source.pixelColor(4, 3));
}

TEST(OnePixelBorderFill, KeepsTransparentPixelsExact)
{
    QImage source(3, 3, QImage::Format_ARGB32_Premultiplied);
    source.fill(QColor(0, 0, 0, 0));
    // A half-transparent centre amid fully transparent edges shows whether pixels are copied or
    // blended: blending would mix them with what the target held before.
    source.setPixelColor(1, 1, QColor(40, 80, 120, 128));
    const QImage target = TOptimized1PixelBorderImageProvider::fillNineParts(source, QSize(6, 6));
    EXPECT_EQ(target.pixel(3, 3), source.pixel(1, 1));
    EXPECT_EQ(target.pixel(0, 3), source.pixel(0, 1));
}

// Pixels are copied whole in every byte size, and targets thinner than three pixels keep the
// last row and column of the source where first and last coincide.
TEST(OnePixelBorderFill, CopiesEveryPixelSizeAndThinTargetsExactly)
{
    struct TCase
    {
        QImage::Format format;
        QSize target;
    };
    // The formats take 4, 3, 2, 1 and 8 bytes per pixel. The last three rows have one side of one
    // or two pixels, where no middle part is left on that axis.
    const TCase cases[] = {
        {QImage::Format_ARGB32, QSize(11, 7)}, {QImage::Format_RGB888, QSize(13, 6)},
        {QImage::Format_RGB16, QSize(9, 9)},   {QImage::Format_Grayscale8, QSize(10, 5)},
        {QImage::Format_RGBA64, QSize(8, 8)},  {QImage::Format_ARGB32, QSize(1, 1)},
        {QImage::Format_ARGB32, QSize(2, 6)},  {QImage::Format_ARGB32, QSize(6, 1)},
    };
    // Where a target place takes its pixel from along one axis of a 4-pixel source.
    const auto sourcePlace = [](int place, int length) {
        const int middle[] = {1, 2};
        // The last place is tested before the first, so a length of 1 takes source place 3. With a
        // length of 11, place 9 is (9 - 1) % 2 = 0 and takes source place 1, and place 10 takes 3.
        return place == length - 1 ? 3 : place == 0 ? 0 : middle[(place - 1) % 2];
    };
    for (const TCase& testCase : cases) {
        QImage source(4, 4, testCase.format);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                source.setPixelColor(x, y, QColor(40 * x + 10, 50 * y + 20, 16 * (x + 4 * y)));
        // The checks below read the expected pixels back from the source instead of using the
        // colours set above, because RGB16 and Grayscale8 cannot store those exactly.
        const QImage target = TOptimized1PixelBorderImageProvider::fillNineParts(source, testCase.target);
        ASSERT_EQ(target.size(), testCase.target);
        EXPECT_EQ(target.format(), testCase.format);
        for (int y = 0; y < target.height(); ++y)
            for (int x = 0; x < target.width(); ++x)
                ASSERT_EQ(target.pixel(x, y),
                          source.pixel(sourcePlace(x, target.width()), sourcePlace(y, target.height())))
                    << testCase.format << " " << x << "," << y;
    }
}

TEST(OnePixelBorderFill, ASourceWithoutAnEdgeOrCentreIsReturnedUnchanged)
{
    // Nine parts need at least three pixels on both axes. Two pixels are just the two edges with
    // nothing between them to repeat, so the target size is ignored, even when the other side is
    // long enough.
    for (const QSize sourceSize : {QSize(2, 10), QSize(10, 2), QSize(1, 1)}) {
        const QImage source = makeDistinctImage(sourceSize.width(), sourceSize.height());
        EXPECT_EQ(TOptimized1PixelBorderImageProvider::fillNineParts(source, QSize(40, 40)), source)
            << sourceSize.width() << "x" << sourceSize.height();
    }
}

// The test's resource file holds ":/onepixeltest/frame.png", a 3 x 3 image of distinct pixels.
class OnePixelBorderProvider : public ::testing::Test
{
protected:
    // googletest builds a new fixture for each test, so no provider state carries over between
    // them.
    TOptimized1PixelBorderImageProvider m_provider;
};

TEST_F(OnePixelBorderProvider, ScalesTheResourceToTheRequestedSize)
{
    QSize size;
    // The id is the resource path without its leading colon.
    const QImage image = m_provider.requestImage(QStringLiteral("/onepixeltest/frame.png"), &size, QSize(800, 600));
    EXPECT_EQ(size, QSize(800, 600));
    EXPECT_EQ(image.size(), QSize(800, 600));
    // This pixel lies in the repeated centre, so it has the colour of source pixel (1,1): 10 + 1,
    // 20 + 1 and 200.
    EXPECT_EQ(image.pixelColor(400, 300), QColor(11, 21, 200));
}

TEST_F(OnePixelBorderProvider, ReturnsTheSourceForItsOwnSizeOrNoSize)
{
    QSize size;
    const QImage source(QStringLiteral(":/onepixeltest/frame.png"));
    // Ends the test here if the resource is not built in, rather than with a misleading image
    // comparison.
    ASSERT_FALSE(source.isNull());
    EXPECT_EQ(m_provider.requestImage(QStringLiteral("/onepixeltest/frame.png"), &size, QSize(3, 3)), source);
    // A size of 0 x 0 counts as no request, and `size` must still report the real 3 x 3.
    EXPECT_EQ(m_provider.requestImage(QStringLiteral("/onepixeltest/frame.png"), &size, QSize(0, 0)), source);
    EXPECT_EQ(size, QSize(3, 3));
}

TEST_F(OnePixelBorderProvider, ATooSmallRequestGivesThreeByThree)
{
    QSize size;
    // One side below three pixels is enough to drop the whole request, so the height of 50 is not
    // kept either.
    EXPECT_EQ(m_provider.requestImage(QStringLiteral("/onepixeltest/frame.png"), &size, QSize(2, 50)).size(),
              QSize(3, 3));
    EXPECT_EQ(size, QSize(3, 3));
}

TEST_F(OnePixelBorderProvider, AMissingSourceGivesARedImage)
{
    QSize size;
    EXPECT_TRUE(isRedImage(m_provider.requestImage(QStringLiteral("/onepixeltest/none.png"), &size, QSize(20, 10))));
    EXPECT_EQ(size, QSize(20, 10));
    // A default QSize is -1 x -1 and thus no usable size, so the red image falls back to 3 x 3.
    EXPECT_TRUE(isRedImage(m_provider.requestImage(QStringLiteral("/onepixeltest/none.png"), &size, QSize())));
    EXPECT_EQ(size, QSize(3, 3));
}

TEST(ImageProviderRegistration, AddsEveryStripAndTheBorderProviderInOrder)
{
    const auto& definitions = marok::shared::imagestripDefinitions();
    // Has to stop the test on a mismatch, since front() and back() below are undefined on an empty
    // list.
    ASSERT_EQ(definitions.size(), 41u);
    EXPECT_EQ(definitions.front().m_providerId, QStringLiteral("creaturestateflags-speech"));
    EXPECT_EQ(definitions.back().m_providerId, QStringLiteral("icons-skillwheel-largeperks"));

    QQmlEngine engine;
    // The engine takes ownership of the providers added to it and deletes them, so the test frees
    // nothing.
    marok::shared::registerImageProviders(&engine);
    for (const auto& definition : definitions)
        EXPECT_NE(engine.imageProvider(definition.m_providerId), nullptr) << definition.m_providerId.toStdString();
    EXPECT_NE(engine.imageProvider(QStringLiteral("optimized1pixelborderimage")), nullptr);
}

struct TUrlCase
{
    const char* name;
    // Wrapping the call lets helpers with different parameters share one table; it runs only
    // inside the test body.
    std::function<QString()> call;
    const char* expected;
};
MAROK_PRINT_CASE_AS(TUrlCase, testCase.name)

class ImageUrl : public ::testing::TestWithParam<TUrlCase>
{
};

TEST_P(ImageUrl, NamesTheFrame)
{
    EXPECT_EQ(GetParam().call(), QString::fromLatin1(GetParam().expected));
}

using namespace marok::shared;

// Two ways of counting meet here. Strip, summon, party, guild, spell group, friend badge, border
// and edge helpers count from one, so party flag 255 names frame 254. Player state, spell,
// passive, imbuement, bonus, skill and trade helpers pass the number through, so 7 stays 7.
// Classifications are looked up by name with case respected: "Extra Dimensional" is frame 21, but
// its lower-case spelling gets frame 0.
INSTANTIATE_TEST_SUITE_P(
    Helpers, ImageUrl,
    ::testing::Values(
        TUrlCase{"strip_index_zero", [] { return imagestripUrl(0, QStringLiteral("vip-icons")); }, ""},
        TUrlCase{"strip_index_three", [] { return imagestripUrl(3, QStringLiteral("vip-icons")); },
                 "image://vip-icons/2"},
        TUrlCase{"summon_none", [] { return summonFlagImageUrl(0); }, ""},
        TUrlCase{"summon_one", [] { return summonFlagImageUrl(1); }, "image://creaturestateflags-summon/0"},
        TUrlCase{"party_255", [] { return partyFlagImageUrl(255); }, "image://creaturestateflags-party/254"},
        TUrlCase{"guild_two", [] { return guildFlagImageUrl(2); }, "image://creaturestateflags-guild/1"},
        TUrlCase{"player_state", [] { return playerStateFlagImageUrl(4); }, "image://playerstate-flags/4"},
        TUrlCase{"spell_icon", [] { return spellIconImageUrl(7); }, "image://spell-icons-32x32/7"},
        TUrlCase{"spell_group_none", [] { return spellGroupIconImageUrl(0); }, ""},
        TUrlCase{"spell_group_one", [] { return spellGroupIconImageUrl(1); }, "image://spellgroup-icons-20x20/0"},
        TUrlCase{"passive", [] { return passiveAbilityIconImageUrl(3); }, "image://passiveability-icons-32x32/3"},
        TUrlCase{"imbuement", [] { return imbuementIconImageUrl(12); }, "image://imbuement-icons/12"},
        TUrlCase{"friend_badge", [] { return friendBadgeIconImageUrl(1); }, "image://friendbadge-icons/0"},
        TUrlCase{"bonus_effect", [] { return monsterBonusEffectImageUrl(2); }, "image://monster-bonus-effects/2"},
        TUrlCase{"classification_first", [] { return monsterClassificationImageUrl(QStringLiteral("Amphibic")); },
                 "image://monster-classifications/1"},
        TUrlCase{"classification_last",
                 [] { return monsterClassificationImageUrl(QStringLiteral("Extra Dimensional")); },
                 "image://monster-classifications/21"},
        TUrlCase{"classification_lower_case",
                 [] { return monsterClassificationImageUrl(QStringLiteral("extra dimensional")); },
                 "image://monster-classifications/0"},
        TUrlCase{"skill_icon", [] { return skillIconImageUrl(8); }, "image://skills-icons/8"},
        TUrlCase{"glowing_border", [] { return glowingBorderImageUrl(3); }, "image://containerslot-glowingborders/2"},
        TUrlCase{"color_edge", [] { return colorEdgeImageUrl(1); }, "image://containerslot-coloredges/0"},
        TUrlCase{"character_trade", [] { return characterTradeCategoryImageUrl(5); },
                 "image://charactertrade-categories/5"}),
    marok::test::TCaseNameMember());

}  // namespace
