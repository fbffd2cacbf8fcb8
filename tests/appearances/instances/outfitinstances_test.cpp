// Outfit instances made from the kit's outfits: directions, addon rows and the mount row, the
// addon order, the colour masks, the preview, and the walking cycle that follows the steps.
#include "appearances/customizableoutfitappearanceinstance.h"
#include "appearances/objectoutfitappearanceinstance.h"
#include "shared/colors/colorpalette.h"
#include "shared/geometry/creaturelookdirection.h"
#include "sprites/appearanceinstancespriteinfos.h"

#include "kitinstances.h"

#include <gtest/gtest.h>

#include <map>

namespace outfitinstances_test {

using namespace marok::appearances;
using marok::creatures::ECreatureLookDirection;
using marok::test::appearances::kitType;
using marok::test::appearances::manifestSpriteId;
using marok::test::appearances::spriteIdOf;

// Turns, moves and animates outfit instances made from the kit, and compares the sprites they show
// with ids looked up in the kit's manifest. An expected id comes from a pattern of direction,
// addon row and mount row plus layer and phase, so a test fails when an instance picks one of
// these wrongly. Orientation, movement and time are set first, and the idle, moving or preview
// sprite info is read afterwards. Tests about kept sprites compare the info pointers, because a
// rebuilt info would carry the same id.
constexpr TAppearanceType::ID WANDERER = 201;  // 4 x 3 x 2, two layers, walking in two phases
constexpr TAppearanceType::ID HERMIT = 202;    // idle only, animated in two phases of 300 ms
constexpr TAppearanceType::ID STRIDER = 203;   // one layer, one addon row
constexpr TAppearanceType::ID WHEEL = 121;     // an animated object
constexpr int IDLE_GROUP = 0;                  // the manifest's order of the frame groups
constexpr int MOVING_GROUP = 1;

const TAnimationInfo START{};
// The four colour indexes differ, so two body parts mixed up would change the expected colours.
const TOutfitConfiguration BOTH_ADDONS{10, 30, 50, 70, true, true};

const TAppearanceType& outfitType(TAppearanceType::ID id)
{
    return kitType(APPEARANCE_CATEGORY_OUTFITS, id);
}

// The pattern reads {direction, addon row, mount row}: {1, 2, 0} is facing east, second addon, not
// mounted. On a type with two layers, layer 0 is the sprite and layer 1 its colour mask, so the
// default layer suits the tests that look at the sprite alone.
quint32 outfitSprite(TAppearanceType::ID id, int group, const TAppearancePattern& pattern, int layer = 0, int phase = 0)
{
    return manifestSpriteId(APPEARANCE_CATEGORY_OUTFITS, id, group, pattern, layer, phase);
}

// The four colours are matched to the members of TOutfitColours by position, so head, torso, legs
// and feet must keep this order.
TOutfitColours paletteColours(const TOutfitConfiguration& configuration)
{
    return {marok::shared::outfitColorFromIndex(configuration.headColor),
            marok::shared::outfitColorFromIndex(configuration.torsoColor),
            marok::shared::outfitColorFromIndex(configuration.legsColor),
            marok::shared::outfitColorFromIndex(configuration.feetColor)};
}

// The (sprite, mask) ids of each part of a layered or masked sprite info.
std::vector<std::pair<quint32, quint32>> maskedParts(const TAppearanceInstanceSpriteInfoPointer& pInfo)
{
    std::vector<TAppearanceInstanceSpriteInfoPointer> parts;
    // The cast gives null for an info that is not layered, and that info then counts as a single
    // part.
    if (const auto* pLayered = dynamic_cast<const TLayeredAppearanceInstanceSpriteInfo*>(pInfo.get()))
        parts = pLayered->getLayers();
    else
        parts.push_back(pInfo);
    std::vector<std::pair<quint32, quint32>> ids;
    for (const auto& pPart : parts) {
        const auto* pMasked = dynamic_cast<const TMaskedAppearanceInstanceSpriteInfo*>(pPart.get());
        if (!pMasked) {
            // A part without a mask still takes its place as {0, 0}, so the number and order of
            // the parts stay comparable and the mismatch shows up in the ids.
            ids.push_back({0, 0});
            continue;
        }
        ids.push_back({pMasked->getSprite()->m_spriteID, pMasked->getMask()->m_spriteID});
    }
    return ids;
}

TEST(OutfitInstanceTest, EachDirectionAndTheMountRowShowTheirIdleSprite)
{
    TOutfitAppearanceInstance outfit(outfitType(WANDERER), ECreatureLookDirection::LOOK_DIRECTION_NORTH, START);
    EXPECT_TRUE(outfit.isCreature());
    for (quint8 direction = 0; direction < 4; ++direction) {
        for (quint8 mountRow = 0; mountRow < 2; ++mountRow) {
            SCOPED_TRACE(testing::Message() << int(direction) << " mounted " << int(mountRow));
            // The walking direction is one further than the idle one, with 3 wrapping to 0, so an
            // instance that used one direction for both sequences would fail.
            outfit.setOrientation(direction, (direction + 1) % 4, mountRow, false);
            EXPECT_EQ(spriteIdOf(outfit.getIdleSpriteInfo()),
                      outfitSprite(WANDERER, IDLE_GROUP, {direction, 0, mountRow}));
            EXPECT_EQ(spriteIdOf(outfit.getMovingSpriteInfo()),
                      outfitSprite(WANDERER, MOVING_GROUP, {quint32((direction + 1) % 4), 0, mountRow}));
            EXPECT_EQ(outfit.getCurrentSpriteInfo(), outfit.getIdleSpriteInfo());
        }
    }
}

TEST(OutfitInstanceTest, ThePreviewFacesSouthWithoutAddonsOrMount)
{
    // Starts facing west, so a preview that followed the instance's own direction would show
    // pattern 3 instead of 2.
    TOutfitAppearanceInstance outfit(outfitType(WANDERER), ECreatureLookDirection::LOOK_DIRECTION_WEST, START);
    EXPECT_EQ(spriteIdOf(outfit.getPreviewSpriteInfo()), outfitSprite(WANDERER, IDLE_GROUP, {2, 0, 0}));

    TCustomizableOutfitAppearanceInstance customizable(outfitType(WANDERER),
                                                       ECreatureLookDirection::LOOK_DIRECTION_NORTH,
                                                       TOutfitConfiguration{1, 2, 3, 4, false, false}, START);
    const auto parts = maskedParts(customizable.getPreviewSpriteInfo());
    // With both addon flags off only the base row is left, which gives one masked part. The
    // assertion has to come before parts[0] is read.
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].first, outfitSprite(WANDERER, IDLE_GROUP, {2, 0, 0}));
}

TEST(OutfitInstanceTest, AddonsFollowTheReverseFlagOfTheDirection)
{
    // The wanderer reverses its addons facing east, not facing west.
    struct TCase
    {
        const char* name;
        quint8 direction;
        // Addon rows in the order the layers must lie in. Row 0, the outfit itself, comes first in
        // both cases; only the two addons change places.
        std::vector<quint32> rows;
    };
    for (const TCase& addonCase : {TCase{"east", 1, {0, 2, 1}}, TCase{"west", 3, {0, 1, 2}}}) {
        SCOPED_TRACE(addonCase.name);
        TCustomizableOutfitAppearanceInstance outfit(outfitType(WANDERER), addonCase.direction, BOTH_ADDONS, START);
        for (const auto& [sequenceName, group, pInfo] :
             {std::make_tuple("idle", IDLE_GROUP, outfit.getIdleSpriteInfo()),
              std::make_tuple("moving", MOVING_GROUP, outfit.getMovingSpriteInfo())}) {
            SCOPED_TRACE(sequenceName);
            // maskedParts would accept a single part as well, so the layered type is asked for
            // here.
            ASSERT_TRUE(dynamic_cast<const TLayeredAppearanceInstanceSpriteInfo*>(pInfo.get()));
            std::vector<std::pair<quint32, quint32>> expected;
            for (const quint32 row : addonCase.rows)
                expected.push_back({outfitSprite(WANDERER, group, {addonCase.direction, row, 0}, 0),
                                    outfitSprite(WANDERER, group, {addonCase.direction, row, 0}, 1)});
            EXPECT_EQ(maskedParts(pInfo), expected);
        }
    }
}

TEST(OutfitInstanceTest, MaskedPartsCarryThePaletteColoursAndTheirHash)
{
    TCustomizableOutfitAppearanceInstance outfit(outfitType(WANDERER), 2, BOTH_ADDONS, START);
    EXPECT_EQ(outfit.getOutfitConfiguration().legsColor, 50);
    const auto* pLayered = dynamic_cast<const TLayeredAppearanceInstanceSpriteInfo*>(outfit.getIdleSpriteInfo().get());
    ASSERT_NE(pLayered, nullptr);
    const TOutfitColours colours = paletteColours(BOTH_ADDONS);
    const auto rgba = [](const QColor& colour) { return quint32(colour.rgba()); };
    // Multiplication binds before ^, and the unsigned products wrap at 32 bits. The different
    // factors make the hash depend on which part has which colour, so swapping head and torso
    // normally gives another value.
    const quint32 hash = rgba(colours.m_feet) * 13u ^ rgba(colours.m_legs) * 11u ^ rgba(colours.m_torso) * 7u
        ^ rgba(colours.m_head);
    for (const auto& pPart : pLayered->getLayers()) {
        const auto* pMasked = dynamic_cast<const TMaskedAppearanceInstanceSpriteInfo*>(pPart.get());
        ASSERT_NE(pMasked, nullptr);
        EXPECT_EQ(pMasked->getColours(), colours);
        EXPECT_EQ(pMasked->getColourHash(), hash);
    }
}

// The configuration asks for both addons and for colours, but the strider has no mask layer to
// colour and no further rows to stack, so neither a masked nor a layered info is expected.
TEST(OutfitInstanceTest, AnOutfitWithOneLayerAndNoAddonRowsDrawsPlainSprites)
{
    TCustomizableOutfitAppearanceInstance outfit(outfitType(STRIDER), 1, BOTH_ADDONS, START);
    for (const auto& pInfo : {outfit.getIdleSpriteInfo(), outfit.getMovingSpriteInfo()})
        EXPECT_TRUE(dynamic_cast<const TSpritesheetAppearanceInstanceSpriteInfo*>(pInfo.get()));
    EXPECT_EQ(spriteIdOf(outfit.getIdleSpriteInfo()), outfitSprite(STRIDER, IDLE_GROUP, {1, 0, 0}));
}

TEST(OutfitInstanceTest, EachFacingKeepsItsSpritesAndTheRestartsAndStepsRebuildNothing)
{
    TOutfitAppearanceInstance plain(outfitType(WANDERER), 1, START);
    // Holding the pointers keeps these infos alive, so a rebuilt one could not reuse their address
    // and compare equal by chance.
    const auto pIdle = plain.getIdleSpriteInfo();
    const auto pPreview = plain.getPreviewSpriteInfo();
    plain.setOrientation(1, 1, 0, false);
    EXPECT_EQ(plain.getIdleSpriteInfo(), pIdle);
    EXPECT_EQ(plain.getPreviewSpriteInfo(), pPreview);
    plain.setOrientation(1, 1, 0, true);
    EXPECT_EQ(plain.getIdleSpriteInfo(), pIdle) << "force restarts the animation on the kept sprites";
    plain.setOrientation(3, 3, 0, false);
    EXPECT_EQ(spriteIdOf(plain.getIdleSpriteInfo()), outfitSprite(WANDERER, IDLE_GROUP, {3, 0, 0}));
    plain.setOrientation(1, 1, 0, false);
    EXPECT_EQ(plain.getIdleSpriteInfo(), pIdle) << "turning back shows the facing's kept sprite";

    TCustomizableOutfitAppearanceInstance customizable(outfitType(WANDERER), 1, BOTH_ADDONS, START);
    const auto pCustomIdle = customizable.getIdleSpriteInfo();
    const auto pCustomPreview = customizable.getPreviewSpriteInfo();
    customizable.setOrientation(1, 1, 0, false);
    EXPECT_EQ(customizable.getIdleSpriteInfo(), pCustomIdle);
    EXPECT_EQ(customizable.getPreviewSpriteInfo(), pCustomPreview);
    customizable.setOrientation(3, 3, 0, false);
    customizable.setOrientation(1, 1, 0, true);
    EXPECT_EQ(customizable.getIdleSpriteInfo(), pCustomIdle);
    EXPECT_EQ(customizable.getPreviewSpriteInfo(), pCustomPreview);
}

TEST(OutfitInstanceTest, TurningThroughEveryFacingInAnyOrderShowsEachFacingsOwnKeptSprites)
{
    TOutfitAppearanceInstance outfit(outfitType(WANDERER), 0, START);
    std::map<quint8, TAppearanceInstanceSpriteInfoPointer> firstShown;
    // Each facing comes up three times and after different neighbours, with 1 also following
    // itself, so sprites kept only for the previous facing would not pass.
    for (const quint8 direction : {0, 1, 2, 3, 2, 0, 3, 1, 1, 3, 0, 2}) {
        outfit.setOrientation(direction, direction, 0, false);
        const auto pIdle = outfit.getIdleSpriteInfo();
        EXPECT_EQ(spriteIdOf(pIdle), outfitSprite(WANDERER, IDLE_GROUP, {direction, 0, 0}))
            << "facing " << int(direction);
        // emplace leaves an existing entry alone and returns it, so a later visit is compared with
        // the info from the first visit, not with the latest one.
        const auto [it, first] = firstShown.emplace(direction, pIdle);
        if (!first) {
            EXPECT_EQ(pIdle, it->second) << "facing " << int(direction) << " made again";
        }
    }
}

TEST(OutfitInstanceTest, AnObjectOutfitIgnoresDirections)
{
    const TAppearanceType& wheel = kitType(APPEARANCE_CATEGORY_OBJECTS, WHEEL);
    TObjectOutfitAppearanceInstance outfit(wheel, START);
    const auto pIdle = outfit.getIdleSpriteInfo();
    // Asks for another facing, a mount row and a restart at once, and the very same info must
    // still come back.
    outfit.setOrientation(3, 3, 1, true);
    EXPECT_EQ(outfit.getIdleSpriteInfo(), pIdle);
    EXPECT_EQ(outfit.getMovingSpriteInfo(), pIdle);
    EXPECT_EQ(outfit.getPreviewSpriteInfo(), pIdle);
    EXPECT_EQ(spriteIdOf(pIdle), manifestSpriteId(APPEARANCE_CATEGORY_OBJECTS, WHEEL, 0, {}, 0, 0));
}

TEST(OutfitInstanceTest, OnlyTheSequencesAskedForAdvance)
{
    // The hermit's idle phases last 300 ms from time 0; its walk follows the step.
    TOutfitAppearanceInstance outfit(outfitType(HERMIT), 2, START);
    const quint32 idlePhase0 = outfitSprite(HERMIT, IDLE_GROUP, {2, 0, 0}, 0, 0);
    const quint32 idlePhase1 = outfitSprite(HERMIT, IDLE_GROUP, {2, 0, 0}, 0, 1);
    outfit.setMovement(1000, 0);
    // Time 400 lies in the second phase, 300 to 599, but only the walk is asked to advance. The
    // hermit has no walking group, so its moving info is drawn from the idle group while keeping a
    // phase of its own.
    EXPECT_TRUE(outfit.updateAnimations(400, false, true));
    EXPECT_EQ(spriteIdOf(outfit.getIdleSpriteInfo()), idlePhase0);
    EXPECT_EQ(spriteIdOf(outfit.getMovingSpriteInfo()), idlePhase1);
    EXPECT_TRUE(outfit.updateAnimations(400, true, false));
    EXPECT_EQ(spriteIdOf(outfit.getIdleSpriteInfo()), idlePhase1);
    // 420 is still inside the phase from 300 to 599, so nothing changes and the answer is false.
    EXPECT_FALSE(outfit.updateAnimation(420));
}

TEST(OutfitInstanceTest, TheWalkingCycleFollowsTheStepWithoutAJump)
{
    TOutfitAppearanceInstance outfit(outfitType(WANDERER), 1, START);
    // Advances only the walk and then reads it. Each call changes the instance, so the checks
    // below depend on being made in rising time order.
    const auto walking = [&](qint64 now) {
        outfit.updateAnimations(quint64(now), false, true);
        return spriteIdOf(outfit.getMovingSpriteInfo());
    };
    const quint32 phase0 = outfitSprite(WANDERER, MOVING_GROUP, {1, 0, 0}, 0, 0);
    const quint32 phase1 = outfitSprite(WANDERER, MOVING_GROUP, {1, 0, 0}, 0, 1);

    // A 100 ms step: two phases of 140 ms, a cycle of 280 ms.
    outfit.setMovement(100, 10000);
    EXPECT_EQ(walking(10000), phase0);
    EXPECT_EQ(walking(10139), phase0);
    EXPECT_EQ(walking(10140), phase1);
    EXPECT_EQ(walking(10280), phase0);
    EXPECT_EQ(walking(10300), phase0);

    // A 1,000 ms step from the same moment: phases of 360 ms, a cycle of 720 ms, continuing the
    // phase it is in.
    outfit.setMovement(1000, 10300);
    // At 10300 the walk was 20 ms into a 140 ms phase; that is 51 ms of a 360 ms phase.
    EXPECT_EQ(walking(10300), phase0);
    // 20 of 140 ms scaled to 360 ms is 51.4, cut to 51, so 360 - 51 = 309 ms remain before the
    // change to phase 1. The next full phase ends at 309 + 360 = 669. Starting the phase afresh
    // would put the first change at 360 instead.
    EXPECT_EQ(walking(10300 + 308), phase0);
    EXPECT_EQ(walking(10300 + 309), phase1);
    EXPECT_EQ(walking(10300 + 668), phase1);
    EXPECT_EQ(walking(10300 + 669), phase0);
}

TEST(OutfitInstanceTest, AnOutfitIdTheKitDoesNotHaveIsRefused)
{
    // A default-constructed type has no kit data behind it, and both constructors must throw
    // rather than leave an instance with nothing to draw.
    const TAppearanceType unknown;
    EXPECT_THROW(TOutfitAppearanceInstance(unknown, 2, START), std::invalid_argument);
    EXPECT_THROW(TCustomizableOutfitAppearanceInstance(unknown, 2, BOTH_ADDONS, START), std::invalid_argument);
}

}  // namespace outfitinstances_test
