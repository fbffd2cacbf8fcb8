// Sprite identifiers as values: the hash step, equality and hashes of every identifier class and
// appearance-instance sprite info, clones, and identifiers as hash-map keys.

#include "sprites/appearanceinstancespriteinfos.h"
#include "sprites/assetspritesheetidentifier.h"
#include "sprites/effectwrapperspritesheetidentifier.h"
#include "sprites/minimaptilespritesheetidentifier.h"
#include "sprites/resourcespriteidentifier.h"
#include "sprites/spriteidentifierhash.h"

#include "main/casenames.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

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

using TMake = std::function<std::unique_ptr<ISpriteIdentifier>()>;

// --- the combine step ------------------------------------------------------------------------

// Worked out by hand from the six steps (MurmurHash3's mixing of one 32-bit block), not by the
// code under test: Boost's 64-bit hash_combine gives other values for all of them.
TEST(SpriteIdentifierHash, CombineIsTheThirtyTwoBitMurmurStep)
{
    // With seed and value both zero, the multiplications, rotations and xor leave zero, and the
    // constant added in the last step is all that remains. A zero field therefore still changes
    // the hash.
    EXPECT_EQ(combineHash(0, 0), 0xe6546b64u);
    EXPECT_EQ(combineHash(0, 1), 0x26cf0576u);
    EXPECT_EQ(combineHash(0, 0xffffffffu), 0x145ee0d5u);
    EXPECT_EQ(combineHash(0x12345678u, 0xdeadbeefu), 0xbfad10ceu);
    // The result of one step is the seed of the next, which is how the classes fold several
    // fields; swapping two fields changes the outcome.
    EXPECT_EQ(combineHash(combineHash(0, 1), 2), 0x95746b8eu);
}

// 0.0f and -0.0f compare equal although their bits differ (0x00000000 and 0x80000000). Equal
// identifiers must hash alike, so the sign of zero has to be dropped before the bits are folded.
TEST(SpriteIdentifierHash, FloatsContributeTheirBitsWithBothZerosAlike)
{
    EXPECT_EQ(hashContribution(0.0f), 0u);
    EXPECT_EQ(hashContribution(-0.0f), 0u);
    EXPECT_EQ(hashContribution(1.0f), 0x3f800000u);
    EXPECT_EQ(hashContribution(-2.0f), 0xc0000000u);
}

// --- equality and hash, per class ------------------------------------------------------------

std::shared_ptr<TSpriteFromSpritesheetInfo> sprite(quint32 id, int side = 32)
{
    // Builds a new object on each call, so two infos with the same id never share a sprite pointer
    // and equality has to look at the contents.
    auto pSprite = std::make_shared<TSpriteFromSpritesheetInfo>();
    pSprite->m_spriteID = id;
    // Integer division puts a hundred ids on one sheet: 254, 255 and 257 all land on "sheet-2", so
    // cases with these ids differ by sprite id and not by sheet.
    pSprite->m_spritesheetID = QStringLiteral("sheet-%1").arg(id / 100);
    pSprite->m_rect = QRect(0, 0, side, side);
    pSprite->m_width = side;
    pSprite->m_height = side;
    return pSprite;
}

// The legs are the one colour a caller can vary, so a case can change a single outfit colour and
// leave the other three alone.
TOutfitColours colours(QColor legs = QColor(0, 0, 255))
{
    return {QColor(255, 0, 0), QColor(0, 255, 0), legs, QColor(10, 20, 30)};
}

// Returns a recipe instead of an object. Test parameters are copied, which a unique_ptr does not
// allow, while a std::function can be copied. The lambda captures by value, so it stays usable
// after the arguments are gone, and each call yields a separate identifier.
TMake image(const QString& path, const QRect& rect)
{
    return [=] { return std::make_unique<TImageResourceSpriteIdentifier>(path, rect); };
}
TMake sheet(const QString& id, float scale)
{
    return [=] { return std::make_unique<TAssetSpritesheetIdentifier>(id, scale); };
}
TMake tile(const TWorldMapCoordinate& coordinate, int layer, float scale)
{
    return [=] { return std::make_unique<TMinimapTileSpritesheetIdentifier>(coordinate, layer, scale); };
}
// Runs the inner recipe on each call, because the wrapper takes ownership of what it wraps and
// could not share one inner object between two wrappers.
TMake wrapper(const TMake& wrapped, int mode, const QColor& colour)
{
    return [=] { return std::make_unique<TEffectWrapperSpritesheetIdentifier>(wrapped(), mode, colour); };
}
TMake spritesheetInfo(quint32 id, const QRect& bounds = QRect(0, 0, 32, 32))
{
    return [=] { return std::make_unique<TSpritesheetAppearanceInstanceSpriteInfo>(sprite(id), bounds); };
}
// The sprite and its mask are located separately; the default bounds match no particular sprite
// size, which is fine because bounds take no part in equality.
TMake masked(quint32 id, quint32 maskId, const TOutfitColours& outfit, const QRect& bounds = QRect(0, 0, 64, 64))
{
    return [=] {
        return std::make_unique<TMaskedAppearanceInstanceSpriteInfo>(sprite(id), sprite(maskId), outfit, bounds);
    };
}
// Each id becomes one layer, in the order given. The layers get a null rectangle, since their own
// bounds do not matter to the comparisons here.
TMake layered(const std::vector<quint32>& ids)
{
    return [=] {
        TLayeredAppearanceInstanceSpriteInfo::TLayers layers;
        for (quint32 id : ids)
            layers.push_back(std::make_shared<TSpritesheetAppearanceInstanceSpriteInfo>(sprite(id), QRect()));
        return std::make_unique<TLayeredAppearanceInstanceSpriteInfo>(layers, QRect(0, 0, 32, 32));
    };
}
TMake marks(const std::vector<QColor>& markColours)
{
    return [=] { return std::make_unique<TCreatureMarkAppearanceInstanceSpriteInfo>(markColours); };
}
TMake baseplate(quint8 index)
{
    return [=] { return std::make_unique<TWorldmapHighlightBaseplateSpriteInfo>(index); };
}
TMake dummy(quint32 value)
{
    return [=] { return std::make_unique<TDummyAppearanceInstanceSpriteInfo>(value); };
}

// Holds recipes, not identifiers, so the test body creates its own pair and no state passes
// between cases.
struct EqualityCase
{
    std::string name;
    TMake first;
    TMake second;
    bool same;
};

class SpriteIdentifierEquality : public ::testing::TestWithParam<EqualityCase>
{
};

// Equality is asked in both directions because each class decides for itself how to compare with
// another. Hashes are compared for equal pairs alone: unequal identifiers may share a hash, as
// marks that differ only in alpha do.
TEST_P(SpriteIdentifierEquality, AgreesBothWaysAndEqualOnesHashAlike)
{
    const auto pFirst = GetParam().first();
    const auto pSecond = GetParam().second();
    EXPECT_EQ(isSameSpriteIdentifier(*pFirst, *pSecond), GetParam().same);
    EXPECT_EQ(isSameSpriteIdentifier(*pSecond, *pFirst), GetParam().same);
    if (GetParam().same) {
        EXPECT_EQ(pFirst->hash(), pSecond->hash());
    }
    // A clone is the same identifier, whatever the pair is.
    const auto pClone = pFirst->clone();
    // The clone is compared with its source in every case, so each class that appears first in a
    // row also has its clone checked.
    EXPECT_TRUE(isSameSpriteIdentifier(*pClone, *pFirst));
    EXPECT_EQ(pClone->hash(), pFirst->hash());
}

const QString BANNER = QStringLiteral(":/images/banner.png");
// The third value is the floor; the case for another floor keeps the first two and uses 6 instead
// of 7.
const TWorldMapCoordinate ORIGIN(32512, 31744, 7);

// The table pins which fields are part of the identity. The scale counts for a minimap tile but
// not for an asset sheet, and bounds do not count for spritesheet or masked infos. Order counts
// for layers and marks, and alpha counts for marks. Some pairs differ by the smallest step, such
// as legs with blue 255 against 254, so that a coarse comparison would be caught.
INSTANTIATE_TEST_SUITE_P(
    Table, SpriteIdentifierEquality,
    ::testing::Values(
        EqualityCase{"image_same_path_and_rectangle", image(BANNER, QRect(0, 0, 12, 12)),
                     image(BANNER, QRect(0, 0, 12, 12)), true},
        EqualityCase{"image_other_rectangle", image(BANNER, QRect(0, 0, 12, 12)), image(BANNER, QRect(12, 0, 12, 12)),
                     false},
        EqualityCase{"image_other_path", image(BANNER, QRect(0, 0, 12, 12)),
                     image(QStringLiteral(":/images/flag.png"), QRect(0, 0, 12, 12)), false},
        EqualityCase{"asset_sheet_scale_ignored", sheet("map-1.png", 1.0f), sheet("map-1.png", 1.0f / 32), true},
        EqualityCase{"asset_sheet_other_id", sheet("map-1.png", 1.0f), sheet("map-2.png", 1.0f), false},
        EqualityCase{"tile_same", tile(ORIGIN, 0, 0.5f), tile(ORIGIN, 0, 0.5f), true},
        EqualityCase{"tile_other_layer", tile(ORIGIN, 0, 1.0f), tile(ORIGIN, 1, 1.0f), false},
        EqualityCase{"tile_zero_and_negative_zero_scale", tile(ORIGIN, 0, 0.0f), tile(ORIGIN, 0, -0.0f), true},
        EqualityCase{"tile_other_scale", tile(ORIGIN, 0, 1.0f), tile(ORIGIN, 0, 0.5f), false},
        EqualityCase{"tile_other_floor", tile(ORIGIN, 0, 1.0f), tile(TWorldMapCoordinate(32512, 31744, 6), 0, 1.0f),
                     false},
        EqualityCase{"wrapper_same", wrapper(tile(ORIGIN, 0, 1.0f), 0, Qt::red),
                     wrapper(tile(ORIGIN, 0, 1.0f), 0, Qt::red), true},
        EqualityCase{"wrappers_of_different_kinds", wrapper(image(BANNER, QRect(0, 0, 12, 12)), 1, Qt::red),
                     wrapper(tile(ORIGIN, 0, 1.0f), 1, Qt::red), false},
        EqualityCase{"wrapper_other_colour", wrapper(sheet("a", 1.0f), 0, Qt::red),
                     wrapper(sheet("a", 1.0f), 0, Qt::blue), false},
        EqualityCase{"wrapper_other_mode", wrapper(sheet("a", 1.0f), 0, Qt::red), wrapper(sheet("a", 1.0f), 1, Qt::red),
                     false},
        EqualityCase{"wrapper_of_wrapper", wrapper(wrapper(sheet("a", 1.0f), 0, Qt::red), 1, Qt::blue),
                     wrapper(wrapper(sheet("a", 1.0f), 0, Qt::red), 1, Qt::blue), true},
        EqualityCase{"image_and_sheet_classes", image(BANNER, QRect()), sheet("a", 1.0f), false},
        EqualityCase{"spritesheet_info_bounds_ignored", spritesheetInfo(7, QRect(0, 0, 32, 32)),
                     spritesheetInfo(7, QRect(4, 4, 8, 8)), true},
        EqualityCase{"spritesheet_info_other_sprite", spritesheetInfo(7), spritesheetInfo(8), false},
        EqualityCase{"masked_bounds_ignored", masked(254, 255, colours(), QRect(0, 0, 64, 64)),
                     masked(254, 255, colours(), QRect(8, 8, 40, 40)), true},
        EqualityCase{"masked_other_legs", masked(254, 255, colours()), masked(254, 255, colours(QColor(0, 0, 254))),
                     false},
        EqualityCase{"masked_other_mask", masked(254, 255, colours()), masked(254, 257, colours()), false},
        EqualityCase{"masked_and_spritesheet_info", masked(254, 255, colours()), spritesheetInfo(254), false},
        EqualityCase{"layered_same_layers", layered({1, 2}), layered({1, 2}), true},
        EqualityCase{"layered_other_order", layered({1, 2}), layered({2, 1}), false},
        EqualityCase{"layered_other_count", layered({1, 2}), layered({1}), false},
        EqualityCase{"marks_same", marks({Qt::red, Qt::green}), marks({Qt::red, Qt::green}), true},
        EqualityCase{"marks_other_alpha", marks({QColor(255, 0, 0, 255)}), marks({QColor(255, 0, 0, 128)}), false},
        EqualityCase{"marks_other_order", marks({Qt::red, Qt::green}), marks({Qt::green, Qt::red}), false},
        EqualityCase{"baseplate_same_tile", baseplate(3), baseplate(3), true},
        EqualityCase{"baseplate_other_tile", baseplate(3), baseplate(4), false},
        EqualityCase{"dummies_always_equal", dummy(1), dummy(2), true},
        EqualityCase{"dummy_and_baseplate", dummy(0), baseplate(0), false}),
    marok::test::TCaseNameMember());

// --- hash inputs -----------------------------------------------------------------------------

TEST(SpriteIdentifierHash, EachClassFoldsItsFieldsInTheStatedOrder)
{
    const QString path = QStringLiteral(":/x.png");
    // Width and height, not right and bottom.
    EXPECT_EQ(TImageResourceSpriteIdentifier(path, QRect(2, 3, 10, 20)).hash(),
              combineHash(combineHash(combineHash(combineHash(combineHash(0, qHash(path, 0)), 2), 3), 10), 20));
    // The scale of 3 does not show up in the expected value. Folding it would break the rule that
    // sheets differing in scale alone are equal and must hash alike.
    EXPECT_EQ(TAssetSpritesheetIdentifier(path, 3.0f).hash(), combineHash(0, qHash(path, 0)));
    // The coordinate is reduced to one number before it is folded: 256 ^ 528896 ^ 7000259 =
    // 0x62c3c3. The factors keep the three parts from simply cancelling when their values are
    // swapped.
    const quint32 coordinateHash = 256u ^ (512u * 1033u) ^ (7u * 1000037u);
    // The scale's bits are folded before the layer, although the constructor takes the layer
    // first; 0x3f800000 is 1.0f as checked above.
    EXPECT_EQ(TMinimapTileSpritesheetIdentifier(TWorldMapCoordinate(256, 512, 7), 1, 1.0f).hash(),
              combineHash(combineHash(combineHash(0, coordinateHash), 0x3f800000u), 1));
    const TAssetSpritesheetIdentifier wrapped(path, 1.0f);
    // The wrapped identifier enters through its type, here 3, followed by its hash. This keeps
    // wrappers around different classes apart even where the inner hashes agree.
    const quint32 w = combineHash(combineHash(0, 3), wrapped.hash());
    // The wrapper takes over a clone, so the local identifier stays valid. Colour comes before
    // mode in the hash, the reverse of the constructor, and the colour keeps its alpha of 4.
    EXPECT_EQ(TEffectWrapperSpritesheetIdentifier(wrapped.clone(), 1, QColor(1, 2, 3, 4)).hash(),
              combineHash(combineHash(combineHash(0, w), qRgba(1, 2, 3, 4)), 1));
    // Spritesheet infos and baseplates use their id or index directly, without a combine step.
    EXPECT_EQ(TSpritesheetAppearanceInstanceSpriteInfo(sprite(77), QRect()).hash(), 77u);
    EXPECT_EQ(TWorldmapHighlightBaseplateSpriteInfo(9).hash(), 9u);
    // The value 5 must not reach the hash, because all dummies are equal to each other.
    EXPECT_EQ(TDummyAppearanceInstanceSpriteInfo(5).hash(), 0u);
    // No marks means no folding, so the seed of 0 comes back unchanged.
    EXPECT_EQ(TCreatureMarkAppearanceInstanceSpriteInfo({}).hash(), 0u);
    // Alpha is left out of the mark hash.
    EXPECT_EQ(TCreatureMarkAppearanceInstanceSpriteInfo({QColor(255, 0, 0, 10)}).hash(),
              combineHash(0, qRgb(255, 0, 0)));
}

TEST(SpriteIdentifierHash, MaskedInfosCarryTheColourHashOfTheirOutfit)
{
    const TOutfitColours outfit = colours();
    // Head, torso, legs and feet are weighted by 1, 7, 11 and 13 in 32-bit arithmetic that wraps
    // around. The weights make the position matter: exchanging two different colours would
    // otherwise leave the xor unchanged.
    const quint32 expectedColourHash = QColor(255, 0, 0).rgba() ^ (QColor(0, 255, 0).rgba() * 7u)
        ^ (QColor(0, 0, 255).rgba() * 11u) ^ (QColor(10, 20, 30).rgba() * 13u);
    const TMaskedAppearanceInstanceSpriteInfo info(sprite(254, 64), sprite(255, 64), outfit, QRect());
    EXPECT_EQ(info.getColourHash(), expectedColourHash);
    // Sprite id, mask id and colour hash are folded in that order, so drawing 254 with mask 255 is
    // not the same as 255 with mask 254.
    EXPECT_EQ(info.hash(), combineHash(combineHash(combineHash(0, 254), 255), expectedColourHash));
    // The size comes from the 64 by 64 sprite; the null bounds would have given 0 by 0.
    EXPECT_EQ(info.getSize(), QSize(64, 64));
}

// Each layer is first reduced on its own from seed 0, with type 2 and then the layer's hash, which
// is its sprite id. The two results are then folded in layer order, so {5, 6} and {6, 5} get
// different hashes.
TEST(SpriteIdentifierHash, LayeredHashFoldsEachLayersTypeAndHash)
{
    const auto pLayered = layered({5, 6})();
    const quint32 first = combineHash(combineHash(0, 2), 5);
    const quint32 second = combineHash(combineHash(0, 2), 6);
    EXPECT_EQ(pLayered->hash(), combineHash(combineHash(0, first), second));
}

// --- odd pairs and lifetimes -----------------------------------------------------------------

TEST(SpriteIdentifierEquals, AnotherClassIsNeverEqualAndNothingThrows)
{
    // One identifier of each class, all different. Spritesheet info 1 and baseplate 1 also share
    // the hash 1, so the list holds a pair that must be told apart in spite of equal hashes.
    const std::vector<TMake> all{image(BANNER, QRect(0, 0, 1, 1)),
                                 sheet("a", 1.0f),
                                 tile(ORIGIN, 0, 1.0f),
                                 wrapper(sheet("a", 1.0f), 0, Qt::red),
                                 spritesheetInfo(1),
                                 masked(1, 2, colours()),
                                 layered({1}),
                                 marks({Qt::red}),
                                 baseplate(1),
                                 dummy(0)};
    // Covers all 100 ordered pairs. Both sides are built anew, so the pairs on the diagonal are
    // equal by content and not because they are one object.
    for (std::size_t first = 0; first < all.size(); ++first) {
        for (std::size_t second = 0; second < all.size(); ++second) {
            const auto pFirst = all[first]();
            const auto pSecond = all[second]();
            // Calls equals directly, so each class meets a foreign argument itself and has to
            // answer false instead of letting a failed cast throw.
            EXPECT_NO_THROW(EXPECT_EQ(pFirst->equals(*pSecond), first == second)) << first << " " << second;
        }
    }
}

TEST(SpriteIdentifierClone, AWrapperCloneOutlivesItsSource)
{
    // Two levels of wrapping show that the copy goes all the way down. A clone that shared its
    // inner identifier would pass at the first level and fail at the second.
    auto pSource = wrapper(wrapper(image(BANNER, QRect(0, 0, 4, 4)), 0, Qt::red), 1, Qt::blue)();
    const quint32 hash = pSource->hash();
    const auto pClone = pSource->clone();
    // The source has to be destroyed before the clone is read; otherwise shared parts would still
    // be alive and go unnoticed.
    pSource.reset();
    // The casts are unchecked and rely on the nesting built above: wrapper, wrapper, image.
    const auto& clone = static_cast<const TEffectWrapperSpritesheetIdentifier&>(*pClone);
    const auto& inner = static_cast<const TEffectWrapperSpritesheetIdentifier&>(clone.getWrapped());
    EXPECT_EQ(static_cast<const TImageResourceSpriteIdentifier&>(inner.getWrapped()).getImagePath(), BANNER);
    EXPECT_EQ(pClone->hash(), hash);
}

TEST(SpriteIdentifierContainers, IdentifiersOfEveryKindFindTheirEntryThroughAClone)
{
    // The keys are owning pointers, so the map needs a hash and an equality that look at the
    // identifiers behind them. The standard ones would compare addresses, and no clone would ever
    // be found.
    std::unordered_map<std::unique_ptr<ISpriteIdentifier>, int, TSpriteIdentifierHash, TSpriteIdentifierEqual> map;
    const std::vector<TMake> all{image(BANNER, QRect(0, 0, 1, 1)),
                                 sheet("a", 1.0f),
                                 tile(ORIGIN, 0, 1.0f),
                                 wrapper(sheet("a", 1.0f), 0, Qt::red),
                                 spritesheetInfo(1),
                                 masked(1, 2, colours()),
                                 layered({1}),
                                 marks({Qt::red}),
                                 baseplate(1),
                                 dummy(0)};
    // A successful insertion shows that no earlier key counts as equal, even where two keys have
    // the same hash.
    for (std::size_t index = 0; index < all.size(); ++index)
        EXPECT_TRUE(map.emplace(all[index](), static_cast<int>(index)).second) << index;
    // The scale of an asset sheet is no part of the key.
    EXPECT_FALSE(map.emplace(sheet("a", 0.25f)(), -1).second);
    // Looks up through a clone of a newly built identifier, so the key's address cannot help.
    // Index 1 still carries the value 1, which shows that the refused insertion of -1 did not
    // replace it.
    for (std::size_t index = 0; index < all.size(); ++index) {
        const auto found = map.find(all[index]()->clone());
        ASSERT_NE(found, map.end()) << index;
        EXPECT_EQ(found->second, static_cast<int>(index));
    }
    // The equality accepts null pointers: two nulls are equal, and a null never equals an
    // identifier, so neither may be dereferenced first.
    EXPECT_TRUE(TSpriteIdentifierEqual()(std::unique_ptr<ISpriteIdentifier>(), std::unique_ptr<ISpriteIdentifier>()));
    EXPECT_FALSE(TSpriteIdentifierEqual()(std::unique_ptr<ISpriteIdentifier>(), sheet("a", 1.0f)()));
}

TEST(SpriteIdentifierSizes, InfosAnswerTheirFrames)
{
    EXPECT_EQ(TSpritesheetAppearanceInstanceSpriteInfo(sprite(1, 64), QRect(1, 2, 3, 4)).getBoundingRect(),
              QRect(1, 2, 3, 4));
    // The size is the sprite's own, whatever the bounds are, here a null rectangle.
    EXPECT_EQ(TSpritesheetAppearanceInstanceSpriteInfo(sprite(1, 64), QRect()).getSize(), QSize(64, 64));
    EXPECT_EQ(TCreatureMarkAppearanceInstanceSpriteInfo({}).getBoundingRect(), QRect(0, 0, 32, 32));
    EXPECT_EQ(TWorldmapHighlightBaseplateSpriteInfo(0).getSize(), QSize(32, 32));
    const TDummyAppearanceInstanceSpriteInfo dummyInfo;
    // QRect takes its corners as inclusive, so a right edge of -1 with a left edge of 0 means
    // width -1 - 0 + 1 = 0. This is the same as a default QRect.
    EXPECT_EQ(dummyInfo.getBoundingRect(), QRect(QPoint(0, 0), QPoint(-1, -1)));
    EXPECT_EQ(dummyInfo.getSize(), QSize(0, 0));
    // Without layers there is no sprite to take a size from, so the answer is 0 by 0.
    EXPECT_EQ(TLayeredAppearanceInstanceSpriteInfo({}, QRect()).getSize(), QSize(0, 0));
    EXPECT_EQ(layered({1})()->getType(), SPRITE_IDENTIFIER_TYPE_APPEARANCE_INSTANCE_SPRITE_INFO);
    EXPECT_EQ(tile(ORIGIN, 0, 1.0f)()->getType(), SPRITE_IDENTIFIER_TYPE_MINIMAP_TILE);
    EXPECT_EQ(TImageResourceSpriteIdentifier(BANNER, QRect()).getResourceType(), RESOURCE_TYPE_IMAGE);
}

}  // namespace
