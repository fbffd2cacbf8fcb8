// The sprite resolver on the kit's assets, through the real asset loader and spritesheet
// manager: sprites of every sprite type with their marker colours, opaque frame groups, outfit
// colouring on the kit's masks, and the asynchronous road of game actions 277 and 278.

#include "appearances/appearances.pb.h"
#include "appearances/appearancesmanager.h"
#include "appearances/spriteinfoconversion.h"
#include "assets/assetloadingroad.h"
#include "assets/assetmanager.h"
#include "assets/contentcatalog.h"
#include "sprites/appearanceinstancespriteinfos.h"
#include "sprites/sprite.h"
#include "sprites/spritegameactions.h"
#include "sprites/spriteidentifierhash.h"
#include "sprites/spriteresolver.h"
#include "sprites/spritesheetcache.h"
#include "sprites/spritesheetdecompressorsynchronous.h"
#include "sprites/spritesheetmanager.h"

#include "assetkitfiles.h"
#include "kitassetroad.h"
#include "main/testwaits.h"
#include "shared/files/filesystemhelper.h"

#include <QDir>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using marok::appearances::TMaskedAppearanceInstanceSpriteInfo;
using marok::appearances::TOutfitColours;
using marok::appearances::TSpritesheetAppearanceInstanceSpriteInfo;
using marok::gameactions::IGameAction;
using marok::gameactions::TGameActionResolveSprite;
using marok::gameactions::TGameActionSpriteResolved;
using marok::sprites::TSprite;
using marok::sprites::TSpriteFromSpritesheetInfo;
using marok::sprites::TSpriteResolver;

// The manifest keys sprites by their decimal id as text. An unknown id gives an empty object,
// whose values then read as 0.
QJsonObject manifestSprite(quint32 spriteId)
{
    return marok::test::assetkit::manifest().value("sprites").toObject().value(QString::number(spriteId)).toObject();
}

// Expects four numbers in the order red, green, blue, alpha.
QColor manifestColour(const QJsonArray& colour)
{
    return QColor(colour[0].toInt(), colour[1].toInt(), colour[2].toInt(), colour[3].toInt());
}

// Loads the whole kit anew for each test, so each one starts with its own sheet cache and its own
// resolver, and nothing decoded by one test is ready for the next.
class KitSpriteResolverTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pRoad = marok::test::assetkit::loadKitAssetRoad();
        // A fatal failure here keeps the test body from running with null members.
        ASSERT_NE(m_pRoad, nullptr);
        m_pResolver = std::make_unique<TSpriteResolver>(m_pRoad->m_pSpritesheetManager, nullptr);
    }

    // Sends a single id through the conversion used for appearance messages, so the sheet name and
    // rectangle come from the loaded catalogue and not from the test. One id goes in, so the front
    // element is the one wanted.
    std::shared_ptr<TSpriteFromSpritesheetInfo> locate(quint32 spriteId)
    {
        marok::protobuf::appearances::SpriteInfo message;
        message.add_sprite_id(spriteId);
        auto& metadata = *m_pRoad->m_pManager->getContentCatalog()->getSpritesheetsMetadataManager();
        return marok::appearances::makeSpritesFromSpritesheetInfos(message, metadata).front();
    }

    // Resolves, letting the pool decode the sheet in between.
    std::shared_ptr<TSprite> resolveWhenReady(const marok::sprites::ISpriteIdentifier& identifier)
    {
        // The resolver answers null while the sheet is not decoded. The predicate stores each
        // answer and tries again, and the event loop runs between the attempts so that a finished
        // decode can be delivered. After the time limit the check fails and null is returned,
        // which callers have to test before using the sprite.
        std::shared_ptr<TSprite> pSprite;
        EXPECT_TRUE(QTest::qWaitFor([&] { return (pSprite = m_pResolver->resolve(identifier)) != nullptr; },
                                    marok::test::waitLimitMilliseconds()));
        return pSprite;
    }

    // Members are destroyed in reverse order, so the resolver goes before the road whose
    // spritesheet manager it uses. Keep this order.
    std::unique_ptr<marok::assets::TAssetLoadingRoad> m_pRoad;
    std::unique_ptr<TSpriteResolver> m_pResolver;
};

TEST_F(KitSpriteResolverTest, ASpriteOfEverySpriteTypeShowsItsMarker)
{
    for (int spriteType = 0; spriteType < 4; ++spriteType) {
        SCOPED_TRACE(spriteType);
        quint32 spriteId = 0;
        // Takes the first sheet of the wanted type; 0 means none found yet. Using the last sprite
        // of the sheet instead of the first makes errors in the row or column arithmetic visible,
        // because the first one sits at the origin whatever the sprite size.
        for (const QJsonValue& sheet : marok::test::assetkit::manifest().value("sheets").toArray())
            if (sheet.toObject().value("spriteType").toInt() == spriteType && spriteId == 0)
                spriteId = static_cast<quint32>(sheet.toObject().value("lastSpriteId").toInt());
        ASSERT_NE(spriteId, 0u);
        const QJsonObject expected = manifestSprite(spriteId);
        const TSpritesheetAppearanceInstanceSpriteInfo info(locate(spriteId), QRect());
        const auto pSprite = resolveWhenReady(info);
        ASSERT_NE(pSprite, nullptr);
        const QJsonArray rect = expected.value("rect").toArray();
        const QJsonArray marker = expected.value("markerRect").toArray();
        // The manifest's rectangles are x, y, width, height, so entries 2 and 3 are the size.
        EXPECT_EQ(pSprite->size(), QSize(rect[2].toInt(), rect[3].toInt()));
        EXPECT_TRUE(pSprite->isTrimToContent());
        EXPECT_TRUE(pSprite->isAtlasAllowed());
        const QImage image = pSprite->toImage();
        // Samples one pixel inside the marker's corner, away from its border.
        EXPECT_EQ(image.pixelColor(marker[0].toInt() + 1, marker[1].toInt() + 1),
                  manifestColour(expected.value("marker").toArray()));
    }
}

TEST_F(KitSpriteResolverTest, TheOpaqueFrameGroupComesBackWithoutAlpha)
{
    // Object 101, the kit's tiled ground, is drawn opaque; object 100 is not.
    using marok::appearances::FRAME_GROUP_OBJECT_INITIAL;
    // Both objects are taken from the loaded appearances, so the opaque property travels with the
    // sprite info from the frame group to the resolver and is not set by the test.
    const auto ground = m_pRoad->m_pAppearancesManager->getAppearanceType(0, 101).getFrameGroup(
        FRAME_GROUP_OBJECT_INITIAL);
    const auto pebble = m_pRoad->m_pAppearancesManager->getAppearanceType(0, 100).getFrameGroup(
        FRAME_GROUP_OBJECT_INITIAL);
    const auto pGround = resolveWhenReady(
        TSpritesheetAppearanceInstanceSpriteInfo(ground.getSprite({}, 0, 0), QRect()));
    const auto pPebble = resolveWhenReady(
        TSpritesheetAppearanceInstanceSpriteInfo(pebble.getSprite({}, 0, 0), QRect()));
    ASSERT_NE(pGround, nullptr);
    ASSERT_NE(pPebble, nullptr);
    // The pixel format is what tells the two apart: RGB32 has no alpha channel, while ordinary
    // sprites keep a premultiplied one.
    EXPECT_EQ(pGround->toImage().format(), QImage::Format_RGB32);
    EXPECT_EQ(pPebble->toImage().format(), QImage::Format_ARGB32_Premultiplied);
}

TEST_F(KitSpriteResolverTest, OutfitMaskAreasTakeTheirFourColoursAndTransparencyStays)
{
    // The kit's outfit 201 draws each sprite with its colour mask on the next sprite id.
    quint32 maskId = 0;
    // Finds the first sprite in key order whose style is "mask"; the loop stops once an id is set.
    // The sprite it belongs to is the id just below.
    const QJsonObject sprites = marok::test::assetkit::manifest().value("sprites").toObject();
    for (auto it = sprites.begin(); it != sprites.end() && maskId == 0; ++it)
        if (it.value().toObject().value("style").toString() == QStringLiteral("mask"))
            maskId = it.key().toUInt();
    ASSERT_NE(maskId, 0u);
    // The four colours differ clearly in each position, so two areas exchanged by mistake would
    // give wrong pixels.
    const TOutfitColours outfit{QColor(200, 100, 50), QColor(20, 220, 120), QColor(90, 90, 250), QColor(250, 250, 10)};
    const TMaskedAppearanceInstanceSpriteInfo info(locate(maskId - 1), locate(maskId), outfit, QRect());
    const auto pSprite = resolveWhenReady(info);
    ASSERT_NE(pSprite, nullptr);
    const QImage result = pSprite->toImage();
    // The plain sprite and the mask are resolved on their own as well, and the expected picture is
    // computed from them pixel by pixel.
    const QImage sprite =
        resolveWhenReady(TSpritesheetAppearanceInstanceSpriteInfo(locate(maskId - 1), QRect()))->toImage();
    const QImage mask = resolveWhenReady(TSpritesheetAppearanceInstanceSpriteInfo(locate(maskId), QRect()))->toImage();
    ASSERT_EQ(result.size(), sprite.size());
    // The raw read of the scan lines below depends on this format, with 32 bits per pixel and
    // premultiplied colours.
    ASSERT_EQ(result.format(), QImage::Format_ARGB32_Premultiplied);

    // Yellow, red, green and blue in the mask stand for head, torso, legs and feet. The keys are
    // fully opaque, so a mask pixel has to match exactly, alpha included, to count as part of an
    // area.
    const std::map<QRgb, QColor> areas{{qRgb(255, 255, 0), outfit.m_head},
                                       {qRgb(255, 0, 0), outfit.m_torso},
                                       {qRgb(0, 255, 0), outfit.m_legs},
                                       {qRgb(0, 0, 255), outfit.m_feet}};
    std::map<QRgb, int> colouredPixels;
    int transparentPixels = 0;
    for (int y = 0; y < sprite.height(); ++y) {
        for (int x = 0; x < sprite.width(); ++x) {
            const QRgb spritePixel = sprite.pixel(x, y);
            // A transparent sprite pixel must stay 0 whatever the mask says there; colouring it
            // would draw the mask's shape around the outfit.
            if (qAlpha(spritePixel) == 0) {
                ++transparentPixels;
                ASSERT_EQ(result.pixel(x, y), 0u) << x << "," << y;
                continue;
            }
            const auto area = areas.find(mask.pixel(x, y));
            // Outside the four areas the pixel is multiplied by white, which leaves it unchanged:
            // 255 * c / 255 = c.
            const QColor colour = area == areas.end() ? QColor(Qt::white) : area->second;
            // Counts opaque pixels alone, so a few half-transparent edge pixels cannot satisfy the
            // check after the loop.
            if (area != areas.end() && qAlpha(spritePixel) == 255)
                ++colouredPixels[area->first];
            // Each channel is multiplied and divided by 255 with truncation. Head red 200 on a
            // sprite value of 128 gives 25600 / 255 = 100. Alpha comes from the sprite unchanged.
            const QRgb expected = qRgba(colour.red() * qRed(spritePixel) / 255,
                                        colour.green() * qGreen(spritePixel) / 255,
                                        colour.blue() * qBlue(spritePixel) / 255, qAlpha(spritePixel));
            // Stored premultiplied, so that edge pixels never exceed their alpha.
            const QRgb stored = reinterpret_cast<const QRgb*>(result.constScanLine(y))[x];
            // Compares the stored value itself. Reading through pixel() would convert it back to
            // plain colours and hide rounding differences.
            ASSERT_EQ(stored, qPremultiply(expected)) << x << "," << y;
        }
    }
    // Shows that the loop really met transparent pixels and all four areas; without these checks a
    // blank sprite or mask would pass.
    EXPECT_GT(transparentPixels, 0);
    EXPECT_EQ(colouredPixels.size(), 4u);
}

TEST_F(KitSpriteResolverTest, ARequestForASheetNotDecodedYetIsAnsweredOnceAfterDecoding)
{
    const quint32 spriteId = 1;
    const auto pSprite = locate(spriteId);
    // The precondition of the test: with the sheet already in the cache the answer would not have
    // to wait for the decoder.
    ASSERT_EQ(m_pRoad->m_pSpritesheetManager->getSpritesheetCache()->get(pSprite->m_spritesheetID), nullptr);
    // The spy has to be connected before the request, or an early answer would be missed.
    QSignalSpy published(m_pResolver.get(), &TSpriteResolver::publishGameAction);

    m_pResolver->handleGameAction(std::make_shared<TGameActionResolveSprite>(
        std::make_unique<TSpritesheetAppearanceInstanceSpriteInfo>(pSprite, QRect())));
    // Nothing is published during the call itself, and the request is kept as pending until the
    // sheet arrives.
    EXPECT_EQ(published.count(), 0);
    EXPECT_EQ(m_pResolver->getPendingCount(), 1u);

    ASSERT_TRUE(published.wait(marok::test::waitLimitMilliseconds()));
    // Keeps the event loop running a little longer, so that a second answer to the same request
    // would be seen.
    QTest::qWait(50);
    ASSERT_EQ(published.count(), 1);
    EXPECT_EQ(m_pResolver->getPendingCount(), 0u);
    const auto pAction = published.first().first().value<std::shared_ptr<IGameAction>>();
    ASSERT_EQ(pAction->getType(), TGameActionSpriteResolved::TYPE_ID);
    // The cast is unchecked and relies on the type id compared just above.
    const auto& resolved = static_cast<const TGameActionSpriteResolved&>(*pAction);
    // The answer carries an identifier equal to the requested one by value, so a requester can
    // match it without keeping the pointer it sent.
    EXPECT_TRUE(marok::sprites::isSameSpriteIdentifier(*resolved.getSpriteIdentifier(),
                                                       TSpritesheetAppearanceInstanceSpriteInfo(pSprite, QRect())));
    ASSERT_NE(resolved.getSprite(), nullptr);
    EXPECT_EQ(resolved.getSprite()->toImage().pixelColor(29, 29),
              manifestColour(manifestSprite(spriteId).value("marker").toArray()));
}

// Equal requests must not be merged, since each sender expects its own answer. The wait ends at
// two or more, and the extra time then shows that no third one follows.
TEST_F(KitSpriteResolverTest, TwoEqualRequestsAreAnsweredTwice)
{
    const auto pSprite = locate(2);
    QSignalSpy published(m_pResolver.get(), &TSpriteResolver::publishGameAction);
    for (int request = 0; request < 2; ++request)
        m_pResolver->handleGameAction(std::make_shared<TGameActionResolveSprite>(
            std::make_unique<TSpritesheetAppearanceInstanceSpriteInfo>(pSprite, QRect())));
    ASSERT_TRUE(QTest::qWaitFor([&] { return published.count() >= 2; }, marok::test::waitLimitMilliseconds()));
    QTest::qWait(50);
    EXPECT_EQ(published.count(), 2);
    EXPECT_EQ(m_pResolver->getPendingCount(), 0u);
}

TEST_F(KitSpriteResolverTest, ARequestThatCanNeverResolveWaitsQuietly)
{
    auto pSprite = std::make_shared<TSpriteFromSpritesheetInfo>();
    pSprite->m_spriteID = 0xFFFFFF;
    // This name belongs to no sheet, so no decoding can ever satisfy the request.
    pSprite->m_spritesheetID = marok::sprites::INVALID_SPRITESHEET_ID;
    pSprite->m_rect = QRect(0, 0, 32, 32);
    QSignalSpy missing(m_pRoad->m_pSpritesheetManager.get(), &marok::sprites::TSpritesheetManager::spritesheetMissing);
    QSignalSpy published(m_pResolver.get(), &TSpriteResolver::publishGameAction);
    m_pResolver->handleGameAction(std::make_shared<TGameActionResolveSprite>(
        std::make_unique<TSpritesheetAppearanceInstanceSpriteInfo>(pSprite, QRect())));
    QTest::qWait(100);
    // Asked once when requested; nothing asks again while no sheet arrives.
    EXPECT_EQ(missing.count(), 1);
    EXPECT_EQ(published.count(), 0);
    EXPECT_EQ(m_pResolver->getPendingCount(), 1u);
}

TEST(SpriteResolverSynchronousDecoding, ASheetDecodedWhileResolvingAnswersOnce)
{
    // With a decoder in the calling thread the sheet is stored in the middle of the pending
    // pass, which announces the store back to the resolver.
    auto pManager = std::make_shared<marok::sprites::TSpritesheetManager>(
        std::make_shared<marok::sprites::TSpritesheetDecompressorSynchronous>(),
        std::make_shared<marok::sprites::TSpritesheetCache>(4));
    const QJsonObject sheet = marok::test::assetkit::manifest().value("sheets").toArray().first().toObject();
    const QString file = sheet.value("file").toString();
    // Stores the compressed bytes under the file name, which the sprite info below uses as its
    // sheet name. Nothing is decoded until a sprite of the sheet is asked for.
    pManager->addCompressedSpritesheet(
        file,
        shared::TFileSystemHelper().loadFile(QDir(marok::test::assetkit::kitDirectory()).filePath("assets/" + file)));
    TSpriteResolver resolver(pManager, nullptr);
    QSignalSpy published(&resolver, &TSpriteResolver::publishGameAction);
    auto pSprite = std::make_shared<TSpriteFromSpritesheetInfo>();
    pSprite->m_spriteID = 1;
    pSprite->m_spritesheetID = file;
    pSprite->m_rect = QRect(0, 0, 32, 32);
    // The first request triggers the decoding, and the second finds the sheet in the cache. Both
    // paths must give exactly one answer.
    for (int request = 0; request < 2; ++request)
        resolver.handleGameAction(std::make_shared<TGameActionResolveSprite>(
            std::make_unique<TSpritesheetAppearanceInstanceSpriteInfo>(pSprite, QRect())));
    // Checked without running the event loop, because the answers have to be out by the time the
    // calls return. A count of 3 would mean that the store announced in mid-pass answered the
    // first request a second time.
    EXPECT_EQ(published.count(), 2);
    EXPECT_EQ(resolver.getPendingCount(), 0u);
}

}  // namespace
