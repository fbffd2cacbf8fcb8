// The appearance-instance value types: their starting values, the zoom factor of a measured
// sprite, the signals of a drawing change, and the conversions from the kit's instances.
#include "appearances/appearancesmanager.h"
#include "appearances/cumulativeobjectappearanceinstance.h"
#include "appearances/customizableoutfitappearanceinstance.h"
#include "appearances/hangableobjectappearanceinstance.h"
#include "appearances/liquidobjectappearanceinstance.h"
#include "appearances/upgradeableobjectappearanceinstance.h"
#include "qmlcomponents/valuetypes/objectappearanceinstanceinfoqmltype.h"
#include "qmlcomponents/valuetypes/outfitappearanceinstanceqmltype.h"
#include "shared/colors/colorpalette.h"

#include "kitappearances.h"
#include "main/messagecapture.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace appearanceinstancetypes_test {

using namespace marok::appearances;
using marok::qmlcomponents::TAppearanceInstanceInfoQmlType;
using marok::qmlcomponents::TObjectAppearanceInstanceInfoQmlType;
using marok::qmlcomponents::TOutfitAppearanceInstanceQmlType;

// PELT backs both the stack and the tiered instance further down, so the different answers of the
// conversions come from the class of the instance and not from its appearance type.
constexpr TAppearanceType::ID PELT = 140;
constexpr TAppearanceType::ID FLASK = 110;
constexpr TAppearanceType::ID BANNER = 118;
constexpr TAppearanceType::ID STRIDER = 203;

// Looks the id up among the objects of the shared kit. The result is a reference, and the
// instances below are built straight from it, so the kit's manager has to stay alive beyond this
// call.
const TAppearanceType& kitObject(TAppearanceType::ID id)
{
    return marok::test::appearances::sharedKitAppearances()->getAppearanceType(APPEARANCE_CATEGORY_OBJECTS, id);
}

struct TZoomCase
{
    const char* name;
    QSize spriteSize;
    // A QRect made from two points includes both corners, so (16, 16) to (47, 47) is 32 pixels
    // wide and not 31.
    QRect boundingRect;
    float factor;
};

class ZoomFactor : public ::testing::TestWithParam<TZoomCase>
{
};

// Size and rectangle go in through one call because the factor depends on both; it is the number
// by which the drawn part can grow before it meets the edge of the sprite.
TEST_P(ZoomFactor, FillsTheSpriteWithTheDrawnPart)
{
    const TZoomCase& zoomCase = GetParam();
    TAppearanceInstanceInfoQmlType info;
    info.setSpriteSizeAndBoundingRect(zoomCase.spriteSize, zoomCase.boundingRect);
    EXPECT_FLOAT_EQ(info.getCalculatedScaleFactorForZoom(), zoomCase.factor);
}

// The centre quarter is 32 by 32 in a sprite of 64 by 64, so 64 / 32 gives 2. The wide sprite's
// part is 16 by 8, and 64 / 16 and 32 / 8 both give 4. A rectangle of width and height 0 must
// answer 0 instead of dividing by it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZoomFactor,
    ::testing::Values(TZoomCase{"CentreQuarter", {64, 64}, QRect(QPoint(16, 16), QPoint(47, 47)), 2.0F},
                      TZoomCase{"WideSpriteTakesTheSmallerFactor", {64, 32}, QRect(QPoint(0, 0), QPoint(15, 7)), 4.0F},
                      TZoomCase{"EmptyRectangleHasNoFactor", {64, 64}, QRect(0, 0, 0, 0), 0.0F}),
    [](const ::testing::TestParamInfo<TZoomCase>& info) { return std::string(info.param.name); });

// An invalid size of -1 by -1 marks an info that has not been measured yet. Its factor is 0, the
// same answer as for an empty rectangle, so a caller must not read 0 as a usable zoom.
TEST(AppearanceInstanceInfoQmlType, StartsUnmeasured)
{
    const TAppearanceInstanceInfoQmlType info;
    EXPECT_EQ(info.getSpriteSize(), QSize(-1, -1));
    EXPECT_TRUE(info.getBoundingRect().isNull());
    EXPECT_EQ(info.getCalculatedScaleFactorForZoom(), 0.0F);
}

// The colour is compared with palette entry 0 instead of a fixed RGB value, so the test holds even
// if the palette itself changes.
TEST(OutfitAppearanceInstanceQmlType, StartsLookingSouthAtOneFieldPerSecond)
{
    const TOutfitAppearanceInstanceQmlType outfit;
    EXPECT_EQ(outfit.getLookDirection(), TOutfitAppearanceInstanceQmlType::SOUTH);
    EXPECT_EQ(outfit.getMovementSpeedInMillisecondsPerField(), 1000);
    EXPECT_FALSE(outfit.getMoving());
    EXPECT_EQ(outfit.getHeadColor(), marok::shared::outfitColorFromIndex(0));
}

// Four writes follow, of which three change something. Each of the three sends the drawing signal
// once, and the group signals share them out as two for the configuration and one for the
// movement, so 2 + 1 equals the 3 drawings.
TEST(OutfitAppearanceInstanceQmlType, ChangesAnnounceTheirGroupAndTheDrawing)
{
    TOutfitAppearanceInstanceQmlType outfit;
    QSignalSpy configuration(&outfit, &TOutfitAppearanceInstanceQmlType::outfitConfigurationChanged);
    QSignalSpy moving(&outfit, &TOutfitAppearanceInstanceQmlType::movingChanged);
    QSignalSpy drawing(&outfit, &TAppearanceInstanceInfoQmlType::appearanceInstancePropertyChanged);
    outfit.setTorsoColor(marok::shared::outfitColorFromIndex(90));
    // Writing the stored colour again has to stay silent; otherwise the configuration count would
    // be 3 and the drawing count 4.
    outfit.setTorsoColor(marok::shared::outfitColorFromIndex(90));
    outfit.setLookDirection(TOutfitAppearanceInstanceQmlType::WEST);
    outfit.setMovementSpeedInMillisecondsPerField(250);
    // A colour went in and an index comes out, so the type has to translate between the two
    // through the palette.
    EXPECT_EQ(outfit.getTorsoColorIndex(), 90);
    EXPECT_EQ(configuration.count(), 2);
    EXPECT_EQ(moving.count(), 1);
    EXPECT_EQ(drawing.count(), 3);
}

// Unlike the outfit, the object has one signal for all three properties tested here, so its count
// equals that of the drawing signal. The second count of 5 changes nothing, which leaves 3 signals
// from 4 writes.
TEST(ObjectAppearanceInstanceInfoQmlType, ChangesAnnounceThePropertyAndTheDrawing)
{
    TObjectAppearanceInstanceInfoQmlType object;
    QSignalSpy property(&object, &TObjectAppearanceInstanceInfoQmlType::propertyChanged);
    QSignalSpy drawing(&object, &TAppearanceInstanceInfoQmlType::appearanceInstancePropertyChanged);
    object.setCumulativeCount(5);
    object.setCumulativeCount(5);
    object.setLiquidType(TObjectAppearanceInstanceInfoQmlType::INK);
    object.setHookDirection(TObjectAppearanceInstanceInfoQmlType::EAST);
    EXPECT_EQ(property.count(), 3);
    EXPECT_EQ(drawing.count(), 3);
}

// Each conversion looks for the one kind of instance that carries its value and answers a neutral
// value for another kind or for null: count 1, tier 0, liquid EMPTY, hook NONE, type id 0. Note
// that the count falls back to 1 and not to 0, so a flask still reads as one object.
TEST(AppearanceInstanceConversion, ReadsEachKindAndFallsBackForOthers)
{
    const TAnimationInfo start{};
    const auto pStack = std::make_shared<TCumulativeObjectAppearanceInstance>(kitObject(PELT), 37, start);
    const auto pTiered = std::make_shared<TUpgradeableObjectAppearanceInstance>(kitObject(PELT), 3, start);
    const auto pFlask = std::make_shared<TLiquidObjectAppearanceInstance>(kitObject(FLASK), ELiquidType::MEAD, start);
    const auto pBanner = std::make_shared<THangableObjectAppearanceInstance>(kitObject(BANNER), start);
    // The instance takes the hook as a plain number; 2 has to come out as EAST below.
    pBanner->setHookDirection(2);

    EXPECT_EQ(TObjectAppearanceInstanceInfoQmlType::getQmlCumulativeCount(pStack), 37);
    EXPECT_EQ(TObjectAppearanceInstanceInfoQmlType::getQmlCumulativeCount(pFlask), 1);
    EXPECT_EQ(TObjectAppearanceInstanceInfoQmlType::getQmlUpgradeTier(pTiered), 3);
    EXPECT_EQ(TObjectAppearanceInstanceInfoQmlType::getQmlUpgradeTier(pStack), 0);
    EXPECT_EQ(TObjectAppearanceInstanceInfoQmlType::getQmlLiquidType(pFlask),
              TObjectAppearanceInstanceInfoQmlType::MEAD);
    EXPECT_EQ(TObjectAppearanceInstanceInfoQmlType::getQmlLiquidType(pStack),
              TObjectAppearanceInstanceInfoQmlType::EMPTY);
    EXPECT_EQ(TObjectAppearanceInstanceInfoQmlType::getQmlHookDirection(pBanner),
              TObjectAppearanceInstanceInfoQmlType::EAST);
    EXPECT_EQ(TObjectAppearanceInstanceInfoQmlType::getQmlHookDirection(nullptr),
              TObjectAppearanceInstanceInfoQmlType::NONE);
    EXPECT_EQ(TAppearanceInstanceInfoQmlType::getQmlAppearanceTypeId(pFlask), FLASK);
    EXPECT_EQ(TAppearanceInstanceInfoQmlType::getQmlAppearanceTypeId(nullptr), 0);
}

// Values the server sent that this client has no name for must not end the client; the last
// known value of each enumeration still reads as itself.
TEST(AppearanceInstanceConversion, UnknownLiquidsAndHooksBecomeNothingWithAWarning)
{
    using TInfo = TObjectAppearanceInstanceInfoQmlType;
    const TAnimationInfo start{};
    struct TLiquidCase
    {
        // Kept as int so that a case can hold numbers outside the enumeration; the cast further
        // down turns them into the kit's type.
        int value;
        TInfo::ELiquidType expected;
        int warnings;
    };
    // The cases stand on both sides of the limit: INK still passes without a warning, the value
    // straight after the last one is already refused, and 40 lies well beyond it.
    for (const TLiquidCase& testCase :
         {TLiquidCase{TInfo::INK, TInfo::INK, 0}, TLiquidCase{TInfo::_ELiquidType_AfterLast, TInfo::EMPTY, 1},
          TLiquidCase{40, TInfo::EMPTY, 1}}) {
        // Every pass fails at the same source lines, so the trace adds the value that tells the
        // cases apart.
        SCOPED_TRACE(testCase.value);
        const auto pFlask = std::make_shared<TLiquidObjectAppearanceInstance>(
            kitObject(FLASK), static_cast<ELiquidType>(testCase.value), start);
        // Built anew in each pass and only after the instance exists, so the count starts at zero
        // and covers the conversion alone.
        marok::test::TMessageCapture capture;
        EXPECT_EQ(TInfo::getQmlLiquidType(pFlask), testCase.expected);
        EXPECT_EQ(capture.warnings().size(), testCase.warnings);
    }
    struct THookCase
    {
        int value;
        TInfo::EHookDirection expected;
        int warnings;
    };
    // A hook can also be negative, so -1 tests the lower end of the range as well as the upper
    // one.
    for (const THookCase& testCase :
         {THookCase{TInfo::EAST, TInfo::EAST, 0}, THookCase{TInfo::_EHookDirection_AfterLast, TInfo::NONE, 1},
          THookCase{9, TInfo::NONE, 1}, THookCase{-1, TInfo::NONE, 1}}) {
        SCOPED_TRACE(testCase.value);
        const auto pBanner = std::make_shared<THangableObjectAppearanceInstance>(kitObject(BANNER), start);
        // The setter has to accept any number here, because it is the conversion that must notice
        // an unknown one. A warning from the setter would not be counted, as the capture starts
        // after it.
        pBanner->setHookDirection(testCase.value);
        marok::test::TMessageCapture capture;
        EXPECT_EQ(TInfo::getQmlHookDirection(pBanner), testCase.expected);
        EXPECT_EQ(capture.warnings().size(), testCase.warnings);
    }
}

// The four colour indexes differ, so a conversion that read the wrong part would show up at once.
TEST(AppearanceInstanceConversion, OutfitColoursAndAddOnsOfACustomizableOutfit)
{
    TOutfitConfiguration configuration;
    configuration.headColor = 10;
    configuration.torsoColor = 20;
    configuration.legsColor = 30;
    // The kit calls this part feet, while the QML type calls it detail; getQmlDetailColor must
    // therefore give the colour of index 40.
    configuration.feetColor = 40;
    // Only the second add-on is set, so mixing up the two flags would fail both add-on checks.
    configuration.secondAddon = true;
    const auto pOutfit = std::make_shared<TCustomizableOutfitAppearanceInstance>(
        marok::test::appearances::sharedKitAppearances()->getAppearanceType(APPEARANCE_CATEGORY_OUTFITS, STRIDER), 2,
        configuration, TAnimationInfo{});
    EXPECT_EQ(TOutfitAppearanceInstanceQmlType::getQmlHeadColor(pOutfit), marok::shared::outfitColorFromIndex(10));
    EXPECT_EQ(TOutfitAppearanceInstanceQmlType::getQmlTorsoColor(pOutfit), marok::shared::outfitColorFromIndex(20));
    EXPECT_EQ(TOutfitAppearanceInstanceQmlType::getQmlLegsColor(pOutfit), marok::shared::outfitColorFromIndex(30));
    EXPECT_EQ(TOutfitAppearanceInstanceQmlType::getQmlDetailColor(pOutfit), marok::shared::outfitColorFromIndex(40));
    EXPECT_FALSE(TOutfitAppearanceInstanceQmlType::getQmlFirstAddOn(pOutfit));
    EXPECT_TRUE(TOutfitAppearanceInstanceQmlType::getQmlSecondAddOn(pOutfit));
    // Without an instance the colour is plain black and not palette entry 0, and the add-on counts
    // as absent.
    EXPECT_EQ(TOutfitAppearanceInstanceQmlType::getQmlHeadColor(nullptr), QColor(Qt::black));
    EXPECT_FALSE(TOutfitAppearanceInstanceQmlType::getQmlSecondAddOn(nullptr));
}

}  // namespace appearanceinstancetypes_test
