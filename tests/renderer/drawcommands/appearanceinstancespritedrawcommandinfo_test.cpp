/*
 * These tests pin down the order in which sprites of a world-map frame are painted. A draw kind is
 * picked from an appearance's flags; the kind gives a layer class and an order byte, which are
 * packed with position and stack data into one 64-bit sort key. Records with smaller keys are
 * painted first, so the tests check the chain link by link: kind, pixel position, exact key,
 * relative order of two records, and finally the sort over compact records. makeRecord builds full
 * records whose keys are computed from coordinates, while makeCompact sets a key directly and
 * stores a tag in the pixel x, so that tagsOf can read back the sorted order.
 */
#include "renderer/appearanceinstancespritedrawcommandinfo.h"

#include "appearances/appearancetype.h"

#include "main/casenames.h"
#include "testspriteinfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace marok::renderer {
namespace {

using test::makeSpriteInfo;
using worldmap::TWorldMapCoordinate;

struct TDrawKindCase
{
    const char* name;
    // Applied to a default-constructed type, so a row names only what differs from a plain object
    // without flags.
    std::function<void(appearances::TAppearanceType&)> setUp;
    // Handed to getDrawKind beside the type. CreatureBeforeBottomObject leaves the category at its
    // default and still expects a creature, so this argument alone is enough to make one.
    bool isCreature;
    EDrawKind drawKind;
};
MAROK_PRINT_CASE_AS(TDrawKindCase, testCase.name)

// Each row sets the flags of its kind plus those of every later kind, so the first match wins.
const TDrawKindCase DRAW_KIND_CASES[] = {
    {"MissileWinsOverEverything",
     [](auto& type) {
         // The category outranks both the flags and the creature argument, which is true in this
         // row as well.
         type.m_category = appearances::APPEARANCE_CATEGORY_MISSILES;
         type.m_topEffect = type.m_top = type.m_bottom = type.m_clip = type.m_bank = true;
     },
     true, DRAW_KIND_MISSILE},
    {"TopEffect",
     [](auto& type) {
         type.m_category = appearances::APPEARANCE_CATEGORY_EFFECTS;
         type.m_topEffect = type.m_top = type.m_bank = true;
     },
     true, DRAW_KIND_TOP_EFFECT},
    {"EffectWithoutTheTopEffectFlag",
     [](auto& type) {
         // With m_topEffect left unset, the effect category still beats m_top, m_bank and the
         // creature argument, but gives the plain effect kind.
         type.m_category = appearances::APPEARANCE_CATEGORY_EFFECTS;
         type.m_top = type.m_bank = true;
     },
     true, DRAW_KIND_EFFECT},
    {"TopObjectBeforeCreature", [](auto& type) { type.m_top = type.m_bottom = type.m_bank = true; }, true,
     DRAW_KIND_TOP_OBJECT},
    {"CreatureBeforeBottomObject", [](auto& type) { type.m_bottom = type.m_clip = true; }, true, DRAW_KIND_CREATURE},
    {"OutfitCreature", [](auto& type) { type.m_category = appearances::APPEARANCE_CATEGORY_OUTFITS; }, true,
     DRAW_KIND_CREATURE},
    {"BottomObjectBeforeClip", [](auto& type) { type.m_bottom = type.m_clip = type.m_bank = true; }, false,
     DRAW_KIND_BOTTOM_OBJECT},
    {"GroundWithClipDrawsAsClip", [](auto& type) { type.m_clip = type.m_bank = type.m_lyingObject = true; }, false,
     DRAW_KIND_CLIP_OBJECT},
    {"GroundBeforeLyingObject", [](auto& type) { type.m_bank = type.m_lyingObject = true; }, false, DRAW_KIND_GROUND},
    {"LyingObject", [](auto& type) { type.m_lyingObject = true; }, false, DRAW_KIND_LYING_OBJECT},
    {"TopEffectFlagOnAnObjectIsIgnored", [](auto& type) { type.m_topEffect = true; }, false, DRAW_KIND_OTHER_OBJECT},
    {"OtherObject", [](auto&) {}, false, DRAW_KIND_OTHER_OBJECT},
};

class TDrawKindTest : public ::testing::TestWithParam<TDrawKindCase>
{
};

TEST_P(TDrawKindTest, FirstMatchingRuleDecides)
{
    // The OtherObject row changes nothing here, so the defaults must be an object category with
    // all the tested flags clear.
    appearances::TAppearanceType type;
    GetParam().setUp(type);
    EXPECT_EQ(getDrawKind(type, GetParam().isCreature), GetParam().drawKind);
}

INSTANTIATE_TEST_SUITE_P(Types, TDrawKindTest, ::testing::ValuesIn(DRAW_KIND_CASES), marok::test::TCaseNameMember());

// A plain TEST that loops over its own table. GoogleTest registers the parameterized cases under
// the Types/ prefix, so sharing the suite name does not mix the two.
TEST(TDrawKindTest, LayerClassAndOrderByteOfEveryKind)
{
    struct TRow
    {
        EDrawKind drawKind;
        // Sits above the position in the sort key: on one floor, all of class 1 is painted before
        // any of class 2, however far apart the fields are.
        qint32 layerClass;
        // Compared only after floor, class, diagonal and column are equal, so it ranks kinds on
        // one field. It has four bits in the key, and the highest value, 8, fits. Lying and other
        // objects share 3, which leaves their order to the stack index.
        quint8 orderByte;
    };
    const TRow rows[] = {
        {DRAW_KIND_MISSILE, 5, 8},      {DRAW_KIND_TOP_EFFECT, 4, 0},    {DRAW_KIND_EFFECT, 3, 7},
        {DRAW_KIND_TOP_OBJECT, 2, 6},   {DRAW_KIND_CREATURE, 2, 5},      {DRAW_KIND_LYING_OBJECT, 2, 3},
        {DRAW_KIND_OTHER_OBJECT, 2, 3}, {DRAW_KIND_BOTTOM_OBJECT, 2, 2}, {DRAW_KIND_CLIP_OBJECT, 1, 1},
        {DRAW_KIND_GROUND, 1, 0},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.drawKind));
        EXPECT_EQ(getLayerClass(row.drawKind), row.layerClass);
        EXPECT_EQ(getOrderByte(row.drawKind), row.orderByte);
        // The constructor derives class and order byte from the kind. It takes a stack index (4)
        // and a sub-order (2) but no own stack index, which therefore starts at 0.
        const TAppearanceInstanceSpriteDrawCommandInfo info(makeSpriteInfo(1), TWorldMapCoordinate(1, 2, 7), QPoint(),
                                                            4, row.drawKind, 2);
        EXPECT_EQ(info.m_layerClass, row.layerClass);
        EXPECT_EQ(info.m_orderByte, row.orderByte);
        EXPECT_EQ(info.m_stackIndex, 4);
        EXPECT_EQ(info.m_ownStackIndex, 0);
        EXPECT_EQ(info.m_subOrder, 2);
        EXPECT_EQ(info.m_coordinate, TWorldMapCoordinate(1, 2, 7));
    }
}

// A larger frame grows to the left and upwards from its field, and each floor deeper moves the
// field by 32 pixels right and down. DisplacedLargeSprite in x: 32 * (100 + 7 + 1) = 3456, minus 8
// for the offset, minus 64 for the width, gives 3384.
TEST(TSpriteDrawCommandInfoTest, PixelPositionEndsTheFrameAtTheFieldsBottomRight)
{
    struct TRow
    {
        const char* name;
        TWorldMapCoordinate coordinate;
        QPoint offset;
        QSize frameSize;
        QPoint pixel;
    };
    const TRow rows[] = {
        // 32 * (x + z + 1) + dx - frame width, and the same in y.
        {"TopFloorField", {0, 0, 0}, {0, 0}, {32, 32}, {0, 0}},
        {"GroundFloorField", {100, 200, 7}, {0, 0}, {32, 32}, {3424, 6624}},
        {"DisplacedLargeSprite", {100, 200, 7}, {-8, -16}, {64, 64}, {3384, 6576}},
        {"DeepestFloorWideSprite", {10, 20, 15}, {0, 0}, {64, 32}, {768, 1120}},
        {"NonSquareFrame", {5, 5, 7}, {3, 4}, {32, 96}, {387, 324}},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.name);
        const TAppearanceInstanceSpriteDrawCommandInfo info(
            makeSpriteInfo(1, QRect(QPoint(), row.frameSize), row.frameSize), row.coordinate, row.offset, 0,
            DRAW_KIND_OTHER_OBJECT, 0);
        EXPECT_EQ(QPoint(info.m_pixelX, info.m_pixelY), row.pixel);
        // Built without an origin, so its key must equal getSortKey() called without one. Hidden
        // flag and highlight mode are not part of the full record and start at 0.
        const TAppearanceInstanceSpriteDrawCommandInfoCompact compact(info);
        EXPECT_EQ(QPoint(compact.m_pixelX, compact.m_pixelY), row.pixel);
        EXPECT_EQ(compact.m_floor, row.coordinate.z);
        EXPECT_EQ(compact.m_sortKey, info.getSortKey());
        EXPECT_EQ(compact.m_hidden, 0);
        EXPECT_EQ(compact.m_highlightMode, 0);
        EXPECT_EQ(compact.m_pSpriteInfo, info.m_pSpriteInfo);
    }
}

// The defaults describe a sprite filling exactly one 32 x 32 field. The bounding rectangle and
// frame size matter to the key only for class 1, where a sprite reaching further than one field
// moves to class 2.
TAppearanceInstanceSpriteDrawCommandInfo makeRecord(EDrawKind drawKind, const TWorldMapCoordinate& coordinate,
                                                    qint32 stackIndex = 0, qint32 ownStackIndex = 0,
                                                    quint8 subOrder = 0,
                                                    const QRect& boundingRect = QRect(0, 0, 32, 32),
                                                    const QSize& frameSize = QSize(32, 32))
{
    TAppearanceInstanceSpriteDrawCommandInfo info(makeSpriteInfo(1, boundingRect, frameSize), coordinate, QPoint(),
                                                  stackIndex, drawKind, subOrder);
    // Set after construction because the constructor has no parameter for it. The key is computed
    // when getSortKey is called, so the value still gets in.
    info.m_ownStackIndex = ownStackIndex;
    return info;
}

struct TSortKeyCase
{
    const char* name;
    TAppearanceInstanceSpriteDrawCommandInfo info;
    // Subtracted from x and y before the masks cut them; the floor field uses the record's own z.
    // The rows with {} count from zero, where x = 3200 already wraps to column 0: 3200 + 896 =
    // 4096, and 4096 & 0xFFF = 0.
    TWorldMapCoordinate origin;
    // Adding up the widths puts sub-order at bit 0, own stack at 2, stack at 6, order at 14, X at
    // 18, diagonal at 30, class at 43 and floor at 46. GroundAtTheOrigin is thus (8 << 46) + (1 <<
    // 43) + (2688 << 30) + (896 << 18) = 0x20AA00E000000. Changing a width moves every field above
    // it and with it these literals.
    quint64 key;
};
MAROK_PRINT_CASE_AS(TSortKeyCase, testCase.name)

// Fields from the top: floor 4 bits (15 - z), layer class 3, diagonal X + Y 13, X 12, order 4,
// stack 8, own stack 4, sub-order 2; X = (x - origin x + 896) & 0xFFF, Y = (y - origin y + 1792) & 0xFFF.
const TSortKeyCase SORT_KEY_CASES[] = {
    // 8 | 1 | 2688 | 896 | 0 | 0 | 0 | 0
    {"GroundAtTheOrigin", makeRecord(DRAW_KIND_GROUND, {0, 0, 7}), {}, 0x20AA00E000000},
    // 9 | 4 | 1896 + 2792 | 1896 | 0 | 255 - 3 | 2 | 1
    {"TopEffectInvertsItsStackIndex", makeRecord(DRAW_KIND_TOP_EFFECT, {1000, 1000, 6}, 3, 2, 1), {}, 0x264941DA03F09},
    // 8 | 2 | 0 | 0 | 5 | 5 | 0 | 0
    {"ColumnAndRowWrapAt3200And2304", makeRecord(DRAW_KIND_CREATURE, {3200, 2304, 7}, 5), {}, 0x2100000014140},
    // 0 | 2 | 996 + 1892 | 996 | 3 | 300 & 0xFF | 17 & 15 | 6 & 3
    {"FieldsAreCutToTheirWidths", makeRecord(DRAW_KIND_OTHER_OBJECT, {100, 100, 15}, 300, 17, 6), {}, 0x12D20F90CB06},
    // class 1 -> 2: 64 - 0 > 32
    {"GroundReachingFurtherThanAFieldCountsAsObject",
     makeRecord(DRAW_KIND_GROUND, {0, 0, 7}, 0, 0, 0, QRect(0, 0, 64, 64), QSize(64, 64)),
     {},
     0x212A00E000000},
    // class 1 -> 2: 64 - 16 > 32 in y alone
    {"GroundReachingFurtherDownCountsAsObject",
     makeRecord(DRAW_KIND_GROUND, {0, 0, 7}, 0, 0, 0, QRect(0, 16, 32, 48), QSize(32, 64)),
     {},
     0x212A00E000000},
    // 64 - 32 is not more than one field: class 1
    {"GroundReachingExactlyOneFieldStaysGround",
     makeRecord(DRAW_KIND_GROUND, {0, 0, 7}, 0, 0, 0, QRect(32, 32, 32, 32), QSize(64, 64)),
     {},
     0x20AA00E000000},
    // class 1 -> 2, order 1
    {"WideClipObjectCountsAsObject",
     makeRecord(DRAW_KIND_CLIP_OBJECT, {0, 0, 7}, 0, 0, 0, QRect(0, 0, 64, 64), QSize(64, 64)),
     {},
     0x212A00E004000},
    // only class 1 moves: 3 stays, order 7
    {"WideEffectKeepsItsClass",
     makeRecord(DRAW_KIND_EFFECT, {0, 0, 7}, 0, 0, 0, QRect(0, 0, 64, 64), QSize(64, 64)),
     {},
     0x21AA00E01C000},
    // 8 | 1 | 908 + 1798 | 908: relative to the frame's origin
    {"RelativeToTheFramesOrigin", makeRecord(DRAW_KIND_GROUND, {31872, 30976, 7}), {31860, 30970, 7}, 0x20AA48E300000},
};

class TSortKeyTest : public ::testing::TestWithParam<TSortKeyCase>
{
};

TEST_P(TSortKeyTest, WorkedOutByHand)
{
    EXPECT_EQ(GetParam().info.getSortKey(GetParam().origin), GetParam().key);
    // The sort reads the key stored in the compact record, so the constructor must pass the origin
    // on and arrive at the same value.
    EXPECT_EQ(TAppearanceInstanceSpriteDrawCommandInfoCompact(GetParam().info, GetParam().origin).m_sortKey,
              GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(Records, TSortKeyTest, ::testing::ValuesIn(SORT_KEY_CASES), marok::test::TCaseNameMember());

// A pair that differs in the field under test, often with lower fields pointing the other way. In
// WestBeforeEastOnADiagonal both diagonals are 10 and column 4 beats column 5, although the
// creature's order 5 is above the object's 3.
struct TPaintOrderCase
{
    const char* name;
    TAppearanceInstanceSpriteDrawCommandInfo first;
    TAppearanceInstanceSpriteDrawCommandInfo second;
};
MAROK_PRINT_CASE_AS(TPaintOrderCase, testCase.name)

const TPaintOrderCase PAINT_ORDER_CASES[] = {
    {"Floor7BeforeFloor6", makeRecord(DRAW_KIND_MISSILE, {900, 900, 7}, 9), makeRecord(DRAW_KIND_GROUND, {0, 0, 6})},
    {"GroundBeforeObjectsOfNearerFields", makeRecord(DRAW_KIND_GROUND, {50, 50, 7}),
     makeRecord(DRAW_KIND_BOTTOM_OBJECT, {10, 10, 7})},
    {"WideGroundWithTheObjectsOfItsDiagonal", makeRecord(DRAW_KIND_OTHER_OBJECT, {10, 10, 7}, 3),
     makeRecord(DRAW_KIND_GROUND, {10, 11, 7}, 0, 0, 0, QRect(0, 0, 64, 64), QSize(64, 64))},
    {"DiagonalBeforeColumn", makeRecord(DRAW_KIND_OTHER_OBJECT, {5, 0, 7}),
     makeRecord(DRAW_KIND_OTHER_OBJECT, {0, 6, 7})},
    {"WestBeforeEastOnADiagonal", makeRecord(DRAW_KIND_CREATURE, {4, 6, 7}),
     makeRecord(DRAW_KIND_OTHER_OBJECT, {5, 5, 7})},
    {"LowerStackFirstForObjects", makeRecord(DRAW_KIND_OTHER_OBJECT, {5, 5, 7}, 1),
     makeRecord(DRAW_KIND_OTHER_OBJECT, {5, 5, 7}, 2)},
    {"HigherStackFirstForTopEffects", makeRecord(DRAW_KIND_TOP_EFFECT, {5, 5, 7}, 2),
     makeRecord(DRAW_KIND_TOP_EFFECT, {5, 5, 7}, 1)},
    {"ObjectsOfFarFieldsBeforeEffectsOfNearOnes", makeRecord(DRAW_KIND_TOP_OBJECT, {90, 90, 7}),
     makeRecord(DRAW_KIND_EFFECT, {0, 0, 7})},
    {"EffectsBeforeTopEffects", makeRecord(DRAW_KIND_EFFECT, {90, 90, 7}), makeRecord(DRAW_KIND_TOP_EFFECT, {0, 0, 7})},
    {"TopEffectsBeforeMissiles", makeRecord(DRAW_KIND_TOP_EFFECT, {90, 90, 7}),
     makeRecord(DRAW_KIND_MISSILE, {0, 0, 7})},
    {"CreatureBeforeTopObjectOnItsField", makeRecord(DRAW_KIND_CREATURE, {5, 5, 7}, 9),
     makeRecord(DRAW_KIND_TOP_OBJECT, {5, 5, 7}, 1)},
    {"OwnStackIndexThenSubOrder", makeRecord(DRAW_KIND_OTHER_OBJECT, {5, 5, 7}, 2, 1, 3),
     makeRecord(DRAW_KIND_OTHER_OBJECT, {5, 5, 7}, 2, 2, 0)},
};

class TPaintOrderTest : public ::testing::TestWithParam<TPaintOrderCase>
{
};

TEST_P(TPaintOrderTest, FirstSortsBeforeSecond)
{
    // Strictly less: equal keys would leave the order to the input. In OwnStackIndexThenSubOrder
    // the low six bits are 1 * 4 + 3 = 7 against 2 * 4 + 0 = 8, so own stack index outweighs
    // sub-order.
    EXPECT_LT(GetParam().first.getSortKey(), GetParam().second.getSortKey());
}

INSTANTIATE_TEST_SUITE_P(Records, TPaintOrderTest, ::testing::ValuesIn(PAINT_ORDER_CASES),
                         marok::test::TCaseNameMember());

// A compact record told apart by its pixel x.
TAppearanceInstanceSpriteDrawCommandInfoCompact makeCompact(quint64 sortKey, int tag, int hidden = 0)
{
    TAppearanceInstanceSpriteDrawCommandInfoCompact compact;
    compact.m_pSpriteInfo = makeSpriteInfo(tag);
    // Taken as given instead of computed from a coordinate, which lets tests use repeated keys and
    // keys wider than a record can produce.
    compact.m_sortKey = sortKey;
    compact.m_pixelX = tag;
    // Any value other than 0 hides the record; the first sort test uses both 1 and -1.
    compact.m_hidden = hidden;
    return compact;
}

std::vector<int> tagsOf(const std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact>& records)
{
    std::vector<int> tags;
    for (const auto& record : records)
        tags.push_back(record.m_pixelX);
    return tags;
}

TEST(TSortSpriteDrawCommandInfosTest, AscendingKeysWithoutHiddenRecordsAndEqualKeysInInputOrder)
{
    // Key 10 appears four times, once hidden, so tags 1, 4 and 8 must keep that order.
    // 0x3FFFFFFFFFFFF has all 50 key bits set, the largest key a record can have, and must come
    // last.
    const std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact> input = {
        makeCompact(30, 0),     makeCompact(10, 1), makeCompact(20, 2),
        makeCompact(10, 3, 1),  makeCompact(10, 4), makeCompact(0x3FFFFFFFFFFFF, 5),
        makeCompact(20, 6, -1), makeCompact(0, 7),  makeCompact(10, 8),
    };
    enum EWay { WITHOUT_SCRATCH, WITH_SCRATCH, MOVING_OUT_OF_THE_INPUT };
    for (const EWay way : {WITHOUT_SCRATCH, WITH_SCRATCH, MOVING_OUT_OF_THE_INPUT}) {
        SCOPED_TRACE(way == WITHOUT_SCRATCH    ? "without"
                         : way == WITH_SCRATCH ? "with a kept scratch vector"
                                               : "moving");
        // The stale record with tag 99 must be gone afterwards: the sort replaces the output and
        // does not append to it.
        std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact> output = {makeCompact(1, 99)};
        // Left over from an earlier frame: the sort must not keep any of it.
        std::vector<quint64> scratch = {1, 2, 3};
        // A fresh copy for each way, since the moving variant empties its source while input is
        // still needed for later rounds and for the sprite check below.
        std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact> consumed = input;

        if (way == WITH_SCRATCH)
            sortSpriteDrawCommandInfos(input, output, scratch);
        else if (way == WITHOUT_SCRATCH)
            sortSpriteDrawCommandInfos(input, output);
        else
            sortSpriteDrawCommandInfosFrom(consumed, output, scratch);

        EXPECT_EQ(tagsOf(output), (std::vector<int>{7, 1, 4, 8, 2, 0, 5}));
        // The record with key 0 is input[7] and comes out first. The pointers are compared, so it
        // must still refer to the very same sprite.
        EXPECT_EQ(output[0].m_pSpriteInfo, input[7].m_pSpriteInfo) << "the records keep their sprite";
        EXPECT_EQ(consumed.empty(), way == MOVING_OUT_OF_THE_INPUT);
    }
}

TEST(TSortSpriteDrawCommandInfosTest, KeysWiderThanAFramesSortStablyToo)
{
    // No key made from a record has more than 50 bits; any key at all still sorts right.
    const quint64 widest = ~quint64(0);
    // Bit 50 is the first one above the key layout. Cutting keys to 50 bits would turn 1 << 50
    // into 0 and put tags 1 and 5 ahead of tag 3.
    const std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact> input = {
        makeCompact(widest, 0), makeCompact(quint64(1) << 50, 1), makeCompact(widest, 2, 1),
        makeCompact(5, 3),      makeCompact(widest, 4),           makeCompact(quint64(1) << 50, 5),
    };
    std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact> output;

    sortSpriteDrawCommandInfos(input, output);

    EXPECT_EQ(tagsOf(output), (std::vector<int>{3, 1, 5, 0, 4}));
}

TEST(TSortSpriteDrawCommandInfosTest, SortsInPlaceAndEmptyInputGivesEmptyOutput)
{
    std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact> records = {makeCompact(3, 0), makeCompact(1, 1, 1),
                                                                            makeCompact(2, 2)};
    // Input and output are the same vector, so the output must not be cleared before the input has
    // been read.
    sortSpriteDrawCommandInfos(records, records);
    EXPECT_EQ(tagsOf(records), (std::vector<int>{2, 0}));

    // The vector still holds two records here; an early return on empty input that left them in
    // place would fail.
    sortSpriteDrawCommandInfos({}, records);
    EXPECT_TRUE(records.empty());
}

TEST(TSortSpriteDrawCommandInfosTest, SortsFortyThousandRecordsCompletelyAndStably)
{
    // Far more records than 14 index bits can tell apart, with keys falling and repeating, so
    // that a sort losing the upper index bits would mix up or drop records.
    constexpr int COUNT = 40000;
    std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact> input;
    input.reserve(COUNT);
    // Integer division gives up to seven neighbours the same key: indices 0 to 2 get 5714, indices
    // 3 to 9 get 5713. Shifted by 20 the keys stay below 2^33, well inside the 50 bits. Every
    // twentieth record is hidden.
    for (int index = 0; index < COUNT; ++index)
        input.push_back(makeCompact(static_cast<quint64>((COUNT - index) / 7) << 20, index, index % 20 == 0));
    std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact> output;

    sortSpriteDrawCommandInfos(input, output);

    // 40000 - 2000 = 38000 visible records. Together with the checks below for hidden and repeated
    // tags, the right size proves that none was lost.
    ASSERT_EQ(output.size(), static_cast<std::size_t>(COUNT - COUNT / 20));
    std::vector<bool> seen(COUNT, false);
    for (std::size_t index = 0; index < output.size(); ++index) {
        const int tag = output[index].m_pixelX;
        ASSERT_NE(tag % 20, 0) << "hidden record " << tag;
        ASSERT_FALSE(seen[tag]) << "record " << tag << " twice";
        seen[tag] = true;
        if (index > 0) {
            const auto& previous = output[index - 1];
            ASSERT_LE(previous.m_sortKey, output[index].m_sortKey) << "at " << index;
            // Tags rise with the input index, so among equal keys a rising tag means that input
            // order was kept.
            if (previous.m_sortKey == output[index].m_sortKey) {
                ASSERT_LT(previous.m_pixelX, tag) << "equal keys out of input order at " << index;
            }
        }
    }
}

// Counted from zero, x = 31,871 gives column 4095 and x = 31,872 gives column 0, which would paint
// the eastern field first. Relative to the origin they become 5 + 896 = 901 and 6 + 896 = 902, and
// the order holds.
TEST(TSortSpriteDrawCommandInfosTest, ViewAcrossTheColumnAndRowWrapPaintsWestBeforeEastAndNorthBeforeSouth)
{
    struct TRow
    {
        const char* name;
        TWorldMapCoordinate westOrNorth;
        TWorldMapCoordinate eastOrSouth;
    };
    // The views' first corners lie a few fields before x = 31,872 and y = 30,976 and on a
    // higher floor, as a render volume's do.
    const TWorldMapCoordinate origin(31866, 30970, 0);
    const TRow rows[] = {
        {"AcrossX31872", {31871, 30975, 7}, {31872, 30975, 7}},
        {"AcrossY30976", {31870, 30975, 7}, {31870, 30976, 7}},
        {"AcrossBoth", {31871, 30975, 7}, {31872, 30976, 7}},
        {"AcrossXOnADeeperFloor", {31871, 30970, 12}, {31872, 30970, 12}},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.name);
        TAppearanceInstanceSpriteDrawCommandInfoCompact east(makeRecord(DRAW_KIND_OTHER_OBJECT, row.eastOrSouth),
                                                             origin);
        // The key was already computed in the constructor, so the pixel x is free to serve as a
        // tag.
        east.m_pixelX = 1;
        TAppearanceInstanceSpriteDrawCommandInfoCompact west(makeRecord(DRAW_KIND_OTHER_OBJECT, row.westOrNorth),
                                                             origin);
        west.m_pixelX = 0;
        std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact> output;
        // The record to be painted last goes in first. If both keys came out equal, the stable
        // sort would keep that order and the check would fail.
        sortSpriteDrawCommandInfos({east, west}, output);
        EXPECT_EQ(tagsOf(output), (std::vector<int>{0, 1}));
    }
}

}  // namespace
}  // namespace marok::renderer
