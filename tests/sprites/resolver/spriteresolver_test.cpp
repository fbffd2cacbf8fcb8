// The sprite resolver on sheets and tiles made by the tests: every identifier kind, the effect
// wrapper's two recolourings, layers, creature marks, the highlight baseplate and null answers.

#include "minimap/minimaptile.h"
#include "minimap/minimaptilemanager.h"
#include "sprites/appearanceinstancespriteinfos.h"
#include "sprites/assetspritesheetidentifier.h"
#include "sprites/effectwrapperspritesheetidentifier.h"
#include "sprites/minimaptilespritesheetidentifier.h"
#include "sprites/resourcespriteidentifier.h"
#include "sprites/sprite.h"
#include "sprites/spriteresolver.h"
#include "sprites/spritesheetcache.h"
#include "sprites/spritesheetdecompressorsynchronous.h"
#include "sprites/spritesheetmanager.h"

#include "main/casenames.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

using namespace marok::sprites;
using marok::appearances::TCreatureMarkAppearanceInstanceSpriteInfo;
using marok::appearances::TDummyAppearanceInstanceSpriteInfo;
using marok::appearances::TLayeredAppearanceInstanceSpriteInfo;
using marok::appearances::TMaskedAppearanceInstanceSpriteInfo;
using marok::appearances::TOutfitColours;
using marok::appearances::TSpritesheetAppearanceInstanceSpriteInfo;
using marok::appearances::TWorldmapHighlightBaseplateSpriteInfo;
using marok::worldmap::TWorldMapCoordinate;

// Answers the tiles the test gives it.
class TFakeMinimapTileManager : public marok::minimap::TMinimapTileManager
{
public:
    // Both base-class pointers are null, so a test can rely only on the lookup overridden here,
    // which answers from m_tiles.
    TFakeMinimapTileManager()
        : TMinimapTileManager(nullptr, nullptr)
    {
    }
    std::shared_ptr<marok::minimap::TMinimapTile> getMinimapTile(const TWorldMapCoordinate& origin) override
    {
        // The match is on the exact coordinate, so a position inside a stored tile but off its
        // origin finds nothing. A missing tile is null, which the minimap test uses to get the
        // black empty tile.
        const auto found = m_tiles.find(origin);
        return found == m_tiles.end() ? nullptr : found->second;
    }
    // Filled by the tests directly. The fixture passes this manager to the resolver as a shared
    // pointer and keeps its own, so a tile can be added after the resolver is built.
    std::map<TWorldMapCoordinate, std::shared_ptr<marok::minimap::TMinimapTile>> m_tiles;
};

// A resource identifier of a kind the resolver does not serve.
class TOtherResourceIdentifier : public IResourceSpriteIdentifier
{
public:
    std::unique_ptr<ISpriteIdentifier> clone() const override { return std::make_unique<TOtherResourceIdentifier>(); }
    bool equals(const ISpriteIdentifier& other) const override
    {
        // Equality goes by type alone, as the class holds no data. The constant hash agrees with
        // that, since equal identifiers must have equal hashes.
        return dynamic_cast<const TOtherResourceIdentifier*>(&other) != nullptr;
    }
    quint32 hash() const override { return 0; }
    // The one thing that sets this kind apart for the resolver: it is a resource identifier whose
    // resource type is not served, so resolve() must give null and not treat it as an image
    // resource.
    int getResourceType() const override { return 2; }
};

// An identifier outside every served type. It equals anything and hashes to 0, so it fits no keyed
// container holding other identifiers; the tests pass it to resolve() once and expect null.
class TUnknownIdentifier : public ISpriteIdentifier
{
public:
    int getType() const override { return 9; }
    std::unique_ptr<ISpriteIdentifier> clone() const override { return std::make_unique<TUnknownIdentifier>(); }
    bool equals(const ISpriteIdentifier&) const override { return true; }
    quint32 hash() const override { return 0; }
};

// The value is written to every pixel as it stands, with no conversion, so the caller must give
// premultiplied channels: none above alpha. Half-transparent full blue is (0, 0, 128, 128), and 0
// is a fully transparent image.
QImage filled(const QSize& size, QRgb premultiplied)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(premultiplied);
    return image;
}

// Reads the raw premultiplied word. QImage::pixel() would undo the premultiplication and could
// hide a rounding or clamping error. The image must have 32 bits per pixel and (x, y) must lie
// inside it, as nothing here checks either.
QRgb stored(const QImage& image, int x, int y)
{
    return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
}

// Holds a resolver over a real sheet manager and the fake tile manager. Tests call storeSheet() to
// make pixels available under an id, then build infos with sprite() that point at the same
// top-left area, and resolve them.
class SpriteResolverTest : public ::testing::Test
{
protected:
    // The resolver is built from the two managers, so they must be declared before it below:
    // members are initialised in declaration order, whatever the order of this list.
    SpriteResolverTest()
        : m_pManager(std::make_shared<TSpritesheetManager>(std::make_shared<TSpritesheetDecompressorSynchronous>(),
                                                           std::make_shared<TSpritesheetCache>(16)))
        , m_pTiles(std::make_shared<TFakeMinimapTileManager>())
        , m_resolver(m_pManager, m_pTiles)
    {
    }

    // A sheet of the test's own: the image at the top-left of a 384 x 384 transparent sheet.
    void storeSheet(const QString& id, const QImage& spriteImage)
    {
        // Pixels the sprite image does not cover stay 0. The copy below writes through raw rows,
        // so the image must be 32-bit premultiplied and at most 384 pixels in each direction.
        QImage sheet = filled(QSize(384, 384), 0);
        for (int y = 0; y < spriteImage.height(); ++y)
            for (int x = 0; x < spriteImage.width(); ++x)
                reinterpret_cast<QRgb*>(sheet.scanLine(y))[x] = stored(spriteImage, x, y);
        // After this call the sheet can be resolved at once, with no decompression to wait for. A
        // test that wants a missing sheet simply leaves out the call.
        m_pManager->storeDecompressedSpritesheet(id, std::make_shared<QImage>(sheet));
    }

    // Describes a sprite at the top-left corner, where storeSheet() puts its image. It does not
    // check that the sheet exists, so it also serves the tests of missing sheets.
    static std::shared_ptr<TSpriteFromSpritesheetInfo> sprite(const QString& sheet, quint32 id, const QSize& size,
                                                              bool opaque = false)
    {
        auto pSprite = std::make_shared<TSpriteFromSpritesheetInfo>();
        pSprite->m_spriteID = id;
        pSprite->m_spritesheetID = sheet;
        // The rect and the separate width and height below must agree, so all three come from the
        // same size.
        pSprite->m_rect = QRect(QPoint(0, 0), size);
        pSprite->m_width = size.width();
        pSprite->m_height = size.height();
        // Chooses the image format in the end: SpritesheetInfosShareTheSheet expects an opaque
        // sprite to come out as Format_RGB32.
        pSprite->m_opaque = opaque;
        return pSprite;
    }

    std::shared_ptr<TSpritesheetManager> m_pManager;
    std::shared_ptr<TFakeMinimapTileManager> m_pTiles;
    TSpriteResolver m_resolver;
};

// --- identifiers other than sprite infos -----------------------------------------------------

TEST_F(SpriteResolverTest, ImageResourcesAreCutFromTheirImage)
{
    // The rect starts at x = 32, so the second 32-pixel tile is asked for. A resolver that ignored
    // the rect's offset would return the first tile and fail the comparison below.
    const TImageResourceSpriteIdentifier identifier(HIGHLIGHT_BASEPLATE_RESOURCE_PATH, QRect(32, 0, 32, 32));
    const auto pSprite = m_resolver.resolve(identifier);
    ASSERT_NE(pSprite, nullptr);
    EXPECT_EQ(pSprite->size(), QSize(32, 32));
    EXPECT_EQ(pSprite->toImage().format(), QImage::Format_ARGB32_Premultiplied);
    // The expected tile goes through the same conversion as the resolved one, since copy() keeps
    // whatever format the file was loaded in.
    EXPECT_EQ(pSprite->toImage(),
              QImage(HIGHLIGHT_BASEPLATE_RESOURCE_PATH)
                  .copy(32, 0, 32, 32)
                  .convertToFormat(QImage::Format_ARGB32_Premultiplied));
    EXPECT_TRUE(pSprite->isTrimToContent());
    EXPECT_TRUE(pSprite->isAtlasAllowed());
    EXPECT_DOUBLE_EQ(pSprite->scale(), 1.0);

    // An image that cannot be read gives an empty sprite, not null.
    const auto pMissing = m_resolver.resolve(TImageResourceSpriteIdentifier(":/no/such.png", QRect(0, 0, 4, 4)));
    ASSERT_NE(pMissing, nullptr);
    EXPECT_TRUE(pMissing->toImage().isNull());
}

TEST_F(SpriteResolverTest, IdentifiersItCannotServeResolveToNull)
{
    // Each case fails at a different point: an unserved resource type, an unserved identifier
    // type, a dummy info, a sheet nobody stored, and a wrapper whose inner identifier gives null.
    // The last shows that the wrapper passes the null on and does not recolour an absent image.
    EXPECT_EQ(m_resolver.resolve(TOtherResourceIdentifier()), nullptr);
    EXPECT_EQ(m_resolver.resolve(TUnknownIdentifier()), nullptr);
    EXPECT_EQ(m_resolver.resolve(TDummyAppearanceInstanceSpriteInfo(3)), nullptr);
    EXPECT_EQ(m_resolver.resolve(TAssetSpritesheetIdentifier("never-delivered.png", 1.0f)), nullptr);
    EXPECT_EQ(m_resolver.resolve(TEffectWrapperSpritesheetIdentifier(
                  std::make_unique<TAssetSpritesheetIdentifier>("never-delivered.png", 1.0f), 0, Qt::red)),
              nullptr);
}

TEST_F(SpriteResolverTest, AnAssetSheetIsOneSpriteOutsideTheAtlasWithItsScale)
{
    storeSheet("map.png", filled(QSize(2, 2), qRgba(10, 20, 30, 255)));
    // 1/32 is a power of two and exact as a float, so the scale can be compared with the double
    // 1.0 / 32 further down. A value such as 0.1f would not survive that comparison.
    const auto pSprite = m_resolver.resolve(TAssetSpritesheetIdentifier("map.png", 1.0f / 32));
    ASSERT_NE(pSprite, nullptr);
    // The whole sheet is the sprite, including the transparent part around the 2 x 2 image.
    EXPECT_EQ(pSprite->size(), QSize(384, 384));
    EXPECT_DOUBLE_EQ(pSprite->scale(), 1.0 / 32);
    EXPECT_FALSE(pSprite->isAtlasAllowed());
    EXPECT_FALSE(pSprite->isTrimToContent());
    EXPECT_EQ(stored(pSprite->toImage(), 1, 1), qRgba(10, 20, 30, 255));
}

TEST_F(SpriteResolverTest, MinimapTilesGiveTheirLayerOrTheBlackEmptyTile)
{
    const TWorldMapCoordinate origin(256, 512, 7);
    // Both layers are filled with index 1 but have different colour tables, red for colour and
    // blue for cost. The resolved pixel therefore tells which layer was taken.
    QImage colour(256, 256, QImage::Format_Indexed8);
    colour.setColorTable({qRgb(0, 0, 0), qRgb(255, 0, 0)});
    colour.fill(1);
    QImage cost(256, 256, QImage::Format_Indexed8);
    cost.setColorTable({qRgb(0, 0, 0), qRgb(0, 0, 255)});
    cost.fill(1);
    m_pTiles->m_tiles[origin] = std::make_shared<marok::minimap::TMinimapTile>(origin, colour, cost);

    // No tile is stored at this origin. The result is still a full-size sprite with the requested
    // scale, and its last pixel is opaque black, as qRgb() sets alpha to 255.
    const auto pEmpty = m_resolver.resolve(TMinimapTileSpritesheetIdentifier(TWorldMapCoordinate(0, 0, 7), 0, 0.5f));
    ASSERT_NE(pEmpty, nullptr);
    EXPECT_EQ(pEmpty->size(), QSize(256, 256));
    EXPECT_DOUBLE_EQ(pEmpty->scale(), 0.5);
    EXPECT_EQ(pEmpty->toImage().pixel(255, 255), qRgb(0, 0, 0));

    const auto pColour = m_resolver.resolve(TMinimapTileSpritesheetIdentifier(origin, 0, 0.25f));
    ASSERT_NE(pColour, nullptr);
    EXPECT_EQ(pColour->toImage().pixel(3, 3), qRgb(255, 0, 0));
    EXPECT_DOUBLE_EQ(pColour->scale(), 0.25);
    // The middle argument picks the layer: 0 gave the colour image above and 1 gives the cost
    // image.
    const auto pCost = m_resolver.resolve(TMinimapTileSpritesheetIdentifier(origin, 1, 0.25f));
    ASSERT_NE(pCost, nullptr);
    EXPECT_EQ(pCost->toImage().pixel(3, 3), qRgb(0, 0, 255));
    // A layer other than 0 and 1 on an existing tile gives a sprite with a null image. Callers
    // must tell this apart from a null sprite, so both are checked.
    const auto pOther = m_resolver.resolve(TMinimapTileSpritesheetIdentifier(origin, 2, 0.25f));
    ASSERT_NE(pOther, nullptr);
    EXPECT_TRUE(pOther->toImage().isNull());

    // An 8-bit tile image is recoloured as 32-bit pixels, never read past its bytes.
    const auto pTinted = m_resolver.resolve(TEffectWrapperSpritesheetIdentifier(
        std::make_unique<TMinimapTileSpritesheetIdentifier>(origin, 0, 0.25f), 0, QColor(0, 0, 255)));
    ASSERT_NE(pTinted, nullptr);
    // The last pixel shows that the whole image was converted. Tinting red (255, 0, 0) with blue
    // (0, 0, 255) gives 255 * 127 / 255 = 127 in red and in blue, and 0 in green.
    EXPECT_EQ(stored(pTinted->toImage(), 255, 255), qRgba(127, 0, 127, 255));
}

// --- the effect wrapper ----------------------------------------------------------------------

struct EffectCase
{
    // Holds only letters, digits and underscores, the characters gtest accepts in the name of a
    // parameterised test. Names must also be unique within the table.
    std::string name;
    // 0 tints, 1 paints a silhouette, and any other value, here 7, leaves the pixels as they are.
    int mode;
    // Not premultiplied, unlike the two pixel values below.
    QColor colour;
    QRgb sourcePremultiplied;
    QRgb expectedPremultiplied;
};

// Joins the fixture's sheets and resolver with one table row per test, so every row starts with a
// fresh manager and "source.png" never carries over from another row.
class EffectWrapperTest
    : public SpriteResolverTest
    , public ::testing::WithParamInterface<EffectCase>
{
};

TEST_P(EffectWrapperTest, RecoloursEachPixel)
{
    // Every pixel of the sprite has the same value, so one sampled pixel stands for the
    // recolouring of all sixteen.
    storeSheet("source.png", filled(QSize(4, 4), GetParam().sourcePremultiplied));
    const TEffectWrapperSpritesheetIdentifier identifier(
        std::make_unique<TSpritesheetAppearanceInstanceSpriteInfo>(sprite("source.png", 1, QSize(4, 4)), QRect()),
        GetParam().mode, GetParam().colour);
    const auto pSprite = m_resolver.resolve(identifier);
    ASSERT_NE(pSprite, nullptr);
    const QImage image = pSprite->toImage();
    // Must stop the test on failure: stored() below reads 32-bit words and would misread any other
    // layout.
    ASSERT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(QColor::fromRgba(stored(image, 2, 2)), QColor::fromRgba(GetParam().expectedPremultiplied));
    // The wrapped sprite info's flags pass on.
    EXPECT_TRUE(pSprite->isTrimToContent());
}

// In the first row red is (255 + 100) * 127 / 255 = 176 and green (0 + 50) * 127 / 255 = 24, both
// rounded down. In the edge row the formula gives 176 for red and 127 for green and blue; all
// exceed the alpha of 100, so each is expected to be held at 100. A silhouette scales the colour
// by the pixel's alpha: 255 * 51 / 255 = 51.
INSTANTIATE_TEST_SUITE_P(
    Table, EffectWrapperTest,
    ::testing::Values(
        // (colour + pixel) * 127 / 255 per channel; alpha = colour alpha * pixel alpha.
        EffectCase{"tint_opaque_pixel", 0, QColor(255, 0, 0), qRgba(100, 50, 0, 255), qRgba(176, 24, 0, 255)},
        EffectCase{"tint_transparent_pixel_is_zero", 0, QColor(255, 255, 255), 0, 0},
        EffectCase{"tint_transparent_colour_clears_the_pixel", 0, QColor(255, 0, 0, 0), qRgba(100, 50, 0, 255), 0},
        EffectCase{"tint_edge_pixel_stays_premultiplied", 0, QColor(255, 255, 255), qRgba(100, 0, 0, 100),
                   qRgba(100, 100, 100, 100)},
        EffectCase{"silhouette_opaque_pixel_takes_the_colour", 1, QColor(10, 20, 30), qRgba(200, 100, 0, 255),
                   qRgba(10, 20, 30, 255)},
        EffectCase{"silhouette_transparent_pixel_stays", 1, QColor(10, 20, 30), 0, 0},
        EffectCase{"silhouette_keeps_the_pixel_alpha", 1, QColor(255, 255, 255), qRgba(51, 0, 0, 51),
                   qRgba(51, 51, 51, 51)},
        EffectCase{"other_mode_leaves_the_image", 7, QColor(255, 0, 0), qRgba(1, 2, 3, 4), qRgba(1, 2, 3, 4)}),
    marok::test::TCaseNameMember());

// --- sprite infos ----------------------------------------------------------------------------

TEST_F(SpriteResolverTest, SpritesheetInfosShareTheSheet)
{
    storeSheet("objects.png", filled(QSize(32, 32), qRgba(0, 0, 128, 128)));
    const auto pSprite = m_resolver.resolve(
        TSpritesheetAppearanceInstanceSpriteInfo(sprite("objects.png", 1, QSize(32, 32)), QRect()));
    ASSERT_NE(pSprite, nullptr);
    // The sprite refers to a part of the sheet and is not a separate image. The concrete type is
    // checked because the pixels alone would look the same either way.
    EXPECT_NE(dynamic_cast<TSpriteInSpritesheet*>(pSprite.get()), nullptr);
    EXPECT_EQ(stored(pSprite->toImage(), 31, 31), qRgba(0, 0, 128, 128));
    // Same sheet and same rect; only the opaque flag differs, so the change of format can come
    // from nothing else.
    const auto pOpaque = m_resolver.resolve(
        TSpritesheetAppearanceInstanceSpriteInfo(sprite("objects.png", 1, QSize(32, 32), true), QRect()));
    EXPECT_EQ(pOpaque->toImage().format(), QImage::Format_RGB32);
}

TEST_F(SpriteResolverTest, AWhiteMaskLeavesTheSpriteAndAYellowOneTakesTheHeadColour)
{
    // Pixel 0 is opaque and pixel 1 transparent, while both masks cover the two pixels. This shows
    // that a mask never gives colour to a pixel the sprite leaves empty.
    QImage spriteImage = filled(QSize(2, 1), 0);
    reinterpret_cast<QRgb*>(spriteImage.scanLine(0))[0] = qRgba(200, 100, 50, 255);
    storeSheet("sprite.png", spriteImage);
    storeSheet("white.png", filled(QSize(2, 1), qRgba(255, 255, 255, 255)));
    storeSheet("yellow.png", filled(QSize(2, 1), qRgba(255, 255, 0, 255)));
    // The first colour is the head colour, the one a yellow mask applies. Its three channels
    // differ, so a swap of channels or of outfit parts would show.
    const TOutfitColours outfit{QColor(128, 255, 0), Qt::red, Qt::green, Qt::blue};
    const auto pWhite = m_resolver.resolve(TMaskedAppearanceInstanceSpriteInfo(
        sprite("sprite.png", 1, QSize(2, 1)), sprite("white.png", 2, QSize(2, 1)), outfit, QRect()));
    ASSERT_NE(pWhite, nullptr);
    EXPECT_EQ(stored(pWhite->toImage(), 0, 0), qRgba(200, 100, 50, 255));
    EXPECT_EQ(stored(pWhite->toImage(), 1, 0), 0u);
    const auto pYellow = m_resolver.resolve(TMaskedAppearanceInstanceSpriteInfo(
        sprite("sprite.png", 1, QSize(2, 1)), sprite("yellow.png", 3, QSize(2, 1)), outfit, QRect()));
    ASSERT_NE(pYellow, nullptr);
    // Each channel is multiplied by the head colour and divided by 255, rounding down: red 128 *
    // 200 / 255 = 100, green 255 * 100 / 255 = 100, blue 0 * 50 / 255 = 0.
    EXPECT_EQ(stored(pYellow->toImage(), 0, 0), qRgba(128 * 200 / 255, 100, 0, 255));
    EXPECT_EQ(stored(pYellow->toImage(), 1, 0), 0u);
    // A mask whose sheet is missing gives null.
    EXPECT_EQ(m_resolver.resolve(TMaskedAppearanceInstanceSpriteInfo(
                  sprite("sprite.png", 1, QSize(2, 1)), sprite("gone.png", 4, QSize(2, 1)), outfit, QRect())),
              nullptr);
}

TEST_F(SpriteResolverTest, LayersAreDrawnBottomFirstOnceEveryLayerResolves)
{
    storeSheet("bottom.png", filled(QSize(4, 4), qRgba(255, 0, 0, 255)));
    // Only the two left columns are blue. The right half stays transparent, so the bottom layer
    // must show through there.
    QImage top = filled(QSize(4, 4), 0);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 2; ++x)
            reinterpret_cast<QRgb*>(top.scanLine(y))[x] = qRgba(0, 0, 255, 255);
    const auto layer = [this](const QString& sheet, quint32 id) {
        return std::make_shared<TSpritesheetAppearanceInstanceSpriteInfo>(sprite(sheet, id, QSize(4, 4)), QRect());
    };
    const TLayeredAppearanceInstanceSpriteInfo layered({layer("bottom.png", 1), layer("top.png", 2)}, QRect());

    // The top sheet is not stored yet, so the result is null and not a picture of the bottom layer
    // alone. The same object resolves after the sheet arrives, which shows that the failed answer
    // is not remembered.
    EXPECT_EQ(m_resolver.resolve(layered), nullptr);
    storeSheet("top.png", top);
    const auto pSprite = m_resolver.resolve(layered);
    ASSERT_NE(pSprite, nullptr);
    const QImage image = pSprite->toImage();
    // Blue over red at the left proves the order; drawn the other way round, the opaque red would
    // cover everything.
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(3, 3), qRgb(255, 0, 0));
    EXPECT_TRUE(pSprite->isTrimToContent());

    // No layers at all gives null, whereas a single layer is enough for a sprite.
    EXPECT_EQ(m_resolver.resolve(TLayeredAppearanceInstanceSpriteInfo({}, QRect())), nullptr);
    const auto pSingle = m_resolver.resolve(TLayeredAppearanceInstanceSpriteInfo({layer("top.png", 2)}, QRect()));
    ASSERT_NE(pSingle, nullptr);
    EXPECT_EQ(pSingle->toImage().pixel(3, 3), 0u);
}

TEST_F(SpriteResolverTest, CreatureMarksAreFramesTwoPixelsApart)
{
    const std::vector<QColor> colours{QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)};
    const auto pSprite = m_resolver.resolve(TCreatureMarkAppearanceInstanceSpriteInfo(colours));
    ASSERT_NE(pSprite, nullptr);
    const QImage image = pSprite->toImage();
    ASSERT_EQ(image.size(), QSize(32, 32));
    // Frame i is drawn at offset 1 + 2i with size 30 - 4i and a 2-pixel pen: it covers the
    // two pixels on each side of its outline.
    for (int frame = 0; frame < 3; ++frame) {
        // For frame 1 the offset is 3 and the size 26, so the pen covers columns 2 and 3 on the
        // left and 28 and 29 on the right: low is 2 and high is 29.
        const QRgb colour = colours[frame].rgba();
        const int low = 2 * frame;
        const int high = 31 - 2 * frame;
        for (const QPoint& point : {QPoint(low, 16), QPoint(low + 1, 16), QPoint(high, 16), QPoint(16, low),
                                    QPoint(16, high - 1), QPoint(low, low), QPoint(high, high)})
            EXPECT_EQ(image.pixel(point), colour) << frame << ": " << point.x() << "," << point.y();
    }
    // Frame 2 covers columns 4 and 5, so column 6 is the first one inside the innermost frame and
    // must stay clear, like the centre.
    EXPECT_EQ(image.pixel(6, 16), 0u);
    EXPECT_EQ(image.pixel(16, 16), 0u);

    // An empty colour list gives a fully transparent 32 x 32 image, not null, so the result can be
    // used directly.
    const QImage empty = m_resolver.resolve(TCreatureMarkAppearanceInstanceSpriteInfo({}))->toImage();
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            ASSERT_EQ(empty.pixel(x, y), 0u);
}

TEST_F(SpriteResolverTest, BaseplateTilesAreSharedPerStripPosition)
{
    // The strip length is read from the image, so the wrap-around check follows the resource if
    // tiles are added. With one tile every position would be the same, hence the check that there
    // are more.
    const int tiles = QImage(HIGHLIGHT_BASEPLATE_RESOURCE_PATH).width() / 32;
    ASSERT_GT(tiles, 1);
    const auto pFirst = m_resolver.resolve(TWorldmapHighlightBaseplateSpriteInfo(1));
    // Position 1 + tiles wraps round to 1. With 4 tiles, for example, 5 gives the same tile as 1.
    const auto pAgain = m_resolver.resolve(TWorldmapHighlightBaseplateSpriteInfo(static_cast<quint8>(1 + tiles)));
    const auto pOther = m_resolver.resolve(TWorldmapHighlightBaseplateSpriteInfo(2));
    ASSERT_NE(pFirst, nullptr);
    // Compares the pointers, not the pixels: equal positions must return the very same sprite
    // object.
    EXPECT_EQ(pFirst, pAgain);
    EXPECT_NE(pFirst, pOther);
    EXPECT_EQ(pFirst->size(), QSize(32, 32));
    EXPECT_EQ(pFirst->toImage(),
              QImage(HIGHLIGHT_BASEPLATE_RESOURCE_PATH)
                  .copy(32, 0, 32, 32)
                  .convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

TEST_F(SpriteResolverTest, OtherActionsAreOnlyReported)
{
    QSignalSpy handled(&m_resolver, &TSpriteResolver::gameActionHandled);
    QSignalSpy published(&m_resolver, &TSpriteResolver::publishGameAction);
    m_resolver.handleGameAction(std::make_shared<marok::gameactions::TGameActionSimple>(276));
    // A null action is accepted and reported too, which is why two handled signals are expected
    // and none published.
    m_resolver.handleGameAction(nullptr);
    EXPECT_EQ(handled.count(), 2);
    EXPECT_EQ(published.count(), 0);
    EXPECT_EQ(m_resolver.getPendingCount(), 0u);
}

}  // namespace
