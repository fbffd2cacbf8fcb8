// A kit outfit with colours, drawn through the real asset loading and sprite resolver: the four
// mask areas take the four palette colours.
#include "appearances/appearancesmanager.h"
#include "appearances/customizableoutfitappearanceinstance.h"
#include "assets/assetloadingroad.h"
#include "assets/assetmanager.h"
#include "shared/colors/colorpalette.h"
#include "sprites/appearanceinstancespriteinfos.h"
#include "sprites/sprite.h"
#include "sprites/spriteresolver.h"

#include "assetkitfiles.h"
#include "main/testwaits.h"

#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace marok::appearances;

TEST(KitOutfitColoursTest, TheMaskAreasOfADrawnOutfitShowItsFourColours)
{
    marok::assets::TAssetLoadingRoad road(marok::test::assetkit::kitDirectory());
    bool complete = false;
    // Connected before the start, so that a completion signalled during the start is not missed.
    QObject::connect(road.m_pManager.get(), &marok::assets::TAssetManager::assetsComplete,
                     [&complete] { complete = true; });
    road.m_pManager->start();
    // The wait keeps the event loop running while it polls the flag, and a timeout ends the test
    // here because everything below needs the loaded assets.
    ASSERT_TRUE(QTest::qWaitFor([&] { return complete; }, marok::test::waitLimitMilliseconds()));

    const TOutfitConfiguration configuration{10, 30, 50, 70, false, false};
    TCustomizableOutfitAppearanceInstance outfit(road.m_pAppearancesManager->getAppearanceType(1, 201), 2,
                                                 configuration, TAnimationInfo{});
    const auto* pMasked = dynamic_cast<const TMaskedAppearanceInstanceSpriteInfo*>(outfit.getIdleSpriteInfo().get());
    ASSERT_NE(pMasked, nullptr);

    marok::sprites::TSpriteResolver resolver(road.m_pSpritesheetManager, nullptr);
    // Asks the resolver again and again until it returns a sprite, since an early request may
    // return null. A timeout records a failure and gives an empty image; an ASSERT cannot be used
    // in a lambda that returns a value.
    const auto resolve = [&](const marok::sprites::ISpriteIdentifier& identifier) {
        std::shared_ptr<marok::sprites::TSprite> pSprite;
        EXPECT_TRUE(QTest::qWaitFor([&] { return (pSprite = resolver.resolve(identifier)) != nullptr; },
                                    marok::test::waitLimitMilliseconds()));
        return pSprite ? pSprite->toImage() : QImage();
    };
    const QImage drawn = resolve(*pMasked);
    // The plain sprite and its mask are resolved separately, so the expected colours can be
    // computed from the inputs of the masked drawing.
    const QImage sprite = resolve(TSpritesheetAppearanceInstanceSpriteInfo(pMasked->getSprite(), QRect()));
    const QImage mask = resolve(TSpritesheetAppearanceInstanceSpriteInfo(pMasked->getMask(), QRect()));
    ASSERT_EQ(drawn.size(), sprite.size());

    // The keys are the opaque mask colours and the values are the palette colours of the
    // configuration's four indices, in the same order: yellow 10, red 30, green 50, blue 70.
    const std::map<QRgb, QColor> areas{{qRgb(255, 255, 0), marok::shared::outfitColorFromIndex(10)},
                                       {qRgb(255, 0, 0), marok::shared::outfitColorFromIndex(30)},
                                       {qRgb(0, 255, 0), marok::shared::outfitColorFromIndex(50)},
                                       {qRgb(0, 0, 255), marok::shared::outfitColorFromIndex(70)}};
    std::map<QRgb, int> matchingPixels;
    for (int y = 0; y < sprite.height(); ++y) {
        for (int x = 0; x < sprite.width(); ++x) {
            const QRgb spritePixel = sprite.pixel(x, y);
            const auto area = areas.find(mask.pixel(x, y));
            // Pixels outside the four areas are skipped, and so are sprite pixels that are not
            // fully opaque, because the formula below expects an alpha of 255.
            if (area == areas.end() || qAlpha(spritePixel) != 255)
                continue;
            const QColor& colour = area->second;
            // Each channel is multiplied and divided by 255 in integers, rounding down: a sprite
            // red of 200 under a colour red of 100 gives 20000 / 255 = 78.
            const QRgb expected = qRgba(colour.red() * qRed(spritePixel) / 255,
                                        colour.green() * qGreen(spritePixel) / 255,
                                        colour.blue() * qBlue(spritePixel) / 255, 255);
            EXPECT_EQ(drawn.pixel(x, y), expected) << x << "," << y;
            ++matchingPixels[area->first];
        }
    }
    // An area gets an entry only when one of its pixels was compared. Four entries prove that each
    // colour was really checked, and that the loop did not pass by comparing nothing.
    EXPECT_EQ(matchingPixels.size(), 4u);
}

}  // namespace
