// Frame-group sprite infos from the asset's SpriteInfo message: where each sprite lies, the
// bounding boxes per direction, the pattern and the animation.
#include "appearances/spriteinfoconversion.h"

#include "appearances/appearances.pb.h"
#include "shared/randomnumbergenerator.h"
#include "sprites/spritesheetmetadata.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

using marok::appearances::makeSpriteInfo;
using marok::appearances::TSpriteInfo;
using marok::appearances::TSpriteLocationPool;
using marok::protobuf::appearances::SpriteInfo;
using marok::sprites::TSpritesheetMetadata;
using marok::sprites::TSpritesheetsMetadataManager;

namespace {

// Runs makeSpriteInfo on hand-built messages and compares the result field by field. The layout
// inputs are rows of one table, in which a row names its sheets, a function that fills the message
// and the expected results. The sheets go into a metadata manager before the conversion, since
// sprites are placed by looking their ids up there; a sprite that cannot be placed is expected
// under the invalid sheet id with a 32 x 32 rectangle at the origin. The table is run twice, once
// row by row and once through a shared sprite pool.
const QString INVALID = QStringLiteral("invalid_spritesheet_id");

// The rectangle is in pixels on the sheet, and its size is also the expected width and height of
// the sprite.
struct TExpectedSprite
{
    quint32 id;
    QString sheet;
    QRect rect;
};

struct TExpectedPhase
{
    quint64 minimum;
    quint64 maximum;
};

// One row: sheets, a message, and what the sprite info must hold. Empty expectations are not
// checked.
struct TLayoutCase
{
    const char* name;
    std::vector<TSpritesheetMetadata> sheets;
    // Runs in two tests, each time on a fresh message, so it must not keep state between calls.
    std::function<void(SpriteInfo&)> build;
    std::vector<TExpectedSprite> sprites;
    std::vector<QRect> boxes;
    std::vector<TExpectedPhase> phases;
};

// The ids first and last are both on the sheet. The expectations below show the sprite sizes by
// type: 0 is 32 x 32, 1 is 32 x 64 and 3 is 64 x 64.
TSpritesheetMetadata sheet(const char* id, quint32 first, quint32 last, int type)
{
    return {QString::fromLatin1(id), first, last, type};
}

// Sheet A has 12 rows of 12 sprites and sheet B 6 rows of 12, numbered row by row. Sprite 157 is
// offset 12 on B, so column 0 of row 1, at y = 64; sprite 144 is offset 143 on A, column 11 of row
// 11, at (352, 352).
const std::vector<TSpritesheetMetadata> SHEETS_A_B = {sheet("A", 1, 144, 0), sheet("B", 145, 216, 1)};
const std::vector<TSpritesheetMetadata> SHEETS_WITH_GAP = {sheet("low", 1, 100, 0), sheet("high", 201, 300, 0)};

std::function<void(SpriteInfo&)> sprites(std::vector<quint32> ids, quint32 patternWidth = 1)
{
    // Captured by value, because the table keeps the function long after the arguments are gone.
    return [ids, patternWidth](SpriteInfo& message) {
        message.set_pattern_width(patternWidth);
        message.set_pattern_height(1);
        message.set_pattern_depth(1);
        message.set_layers(1);
        for (const quint32 id : ids)
            message.add_sprite_id(id);
    };
}

// The square is as wide as asked but no larger than the sprite, and sits in the sprite's lower
// right corner. A side of 20 on 32 x 64 leaves 32 - 20 = 12 and 64 - 20 = 44, so the box runs from
// (12, 44) to (31, 63).
std::function<void(SpriteInfo&)> withBoundingSquare(std::function<void(SpriteInfo&)> base, quint32 side)
{
    return [base, side](SpriteInfo& message) {
        base(message);
        message.set_bounding_square(side);
    };
}

// The sheet lists are copied into the rows, so they must be defined above the table: these objects
// are initialised in the order of their definitions. A sprite can be within a sheet's id range and
// still not be placed: on "long", sprite 145 has offset 144, which is row 12, and the sheet ends
// after rows 0 to 11.
const std::vector<TLayoutCase> LAYOUT_CASES = {
    {"first sprite of sheet A", SHEETS_A_B, sprites({1}), {{1, "A", {0, 0, 32, 32}}}, {{0, 0, 32, 32}}, {}},
    {"second row of sheet A", SHEETS_A_B, sprites({13}), {{13, "A", {0, 32, 32, 32}}}, {}, {}},
    {"last sprite of sheet A", SHEETS_A_B, sprites({144}), {{144, "A", {352, 352, 32, 32}}}, {}, {}},
    {"first sprite of sheet B", SHEETS_A_B, sprites({145}), {{145, "B", {0, 0, 32, 64}}}, {}, {}},
    {"second row of sheet B", SHEETS_A_B, sprites({157}), {{157, "B", {0, 64, 32, 64}}}, {}, {}},
    {"sprites on both sheets in list order",
     SHEETS_A_B,
     sprites({145, 2, 146}),
     {{145, "B", {0, 0, 32, 64}}, {2, "A", {32, 0, 32, 32}}, {146, "B", {32, 0, 32, 64}}},
     {},
     {}},
    // The lookup answers the next sheet for an id in a gap; it is not placed on that sheet.
    {"sprite in the gap between two sheets", SHEETS_WITH_GAP, sprites({150}), {{150, INVALID, {0, 0, 32, 32}}}, {}, {}},
    {"sprite past the last sheet", SHEETS_WITH_GAP, sprites({301}), {{301, INVALID, {0, 0, 32, 32}}}, {}, {}},
    {"sprite below every sheet", {sheet("late", 10, 20, 3)}, sprites({5}), {{5, INVALID, {0, 0, 32, 32}}}, {}, {}},
    {"sprite on a sheet of an unknown sprite type",
     {sheet("odd", 1, 10, 7)},
     sprites({3}),
     {{3, INVALID, {0, 0, 32, 32}}},
     {},
     {}},
    {"sprite past the last row of its sheet",
     {sheet("long", 1, 200, 0)},
     sprites({144, 145}),
     {{144, "long", {352, 352, 32, 32}}, {145, INVALID, {0, 0, 32, 32}}},
     {},
     {}},
    {"bounding square 40 on 64 x 64 sprites",
     {sheet("big", 1, 36, 3)},
     withBoundingSquare(sprites({1}), 40),
     {{1, "big", {0, 0, 64, 64}}},
     {QRect(QPoint(24, 24), QPoint(63, 63))},
     {}},
    {"bounding square larger than the sprite",
     {sheet("small", 1, 144, 0)},
     withBoundingSquare(sprites({1}), 100),
     {},
     {{0, 0, 32, 32}},
     {}},
    {"bounding square 20 on 32 x 64 sprites",
     {sheet("tall", 1, 72, 1)},
     withBoundingSquare(sprites({1}), 20),
     {},
     {QRect(QPoint(12, 44), QPoint(31, 63))},
     {}},
    {"bounding square without sprites measures a 64 x 64 sprite",
     {},
     withBoundingSquare(sprites({}), 40),
     {},
     {QRect(QPoint(24, 24), QPoint(63, 63))},
     {}},
    {"one explicit box, filled up to the pattern width",
     SHEETS_A_B,
     [](SpriteInfo& message) {
         // Four sprites for a pattern of width 4, but only one box. The three missing directions
         // get the size of the sprite, 32 x 32.
         sprites({1, 2, 3, 4}, 4)(message);
         auto* box = message.add_bounding_box_per_direction();
         box->set_x(8);
         box->set_y(4);
         box->set_width(24);
         box->set_height(28);
     },
     {},
     {{8, 4, 24, 28}, {0, 0, 32, 32}, {0, 0, 32, 32}, {0, 0, 32, 32}},
     {}},
    {"explicit boxes beyond the pattern width are kept",
     SHEETS_A_B,
     [](SpriteInfo& message) {
         sprites({1}, 1)(message);
         // Fields that are not set read as 0, hence the boxes at the origin with a height of 0.
         message.add_bounding_box_per_direction()->set_width(5);
         message.add_bounding_box_per_direction()->set_width(6);
     },
     {},
     {{0, 0, 5, 0}, {0, 0, 6, 0}},
     {}},
    {"phases of fixed and random durations",
     SHEETS_A_B,
     [](SpriteInfo& message) {
         sprites({1, 2, 3})(message);
         auto* animation = message.mutable_animation();
         // The first pair carries the type from which the list is deduced. The range {0, 1} is
         // narrow enough for the draws to show both ends.
         for (const auto& [low, high] : {std::pair<quint32, quint32>{100, 100}, {80, 240}, {0, 1}}) {
             auto* phase = animation->add_sprite_phase();
             phase->set_duration_min(low);
             phase->set_duration_max(high);
         }
     },
     {},
     {},
     {{100, 100}, {80, 240}, {0, 1}}},
};

// Has to run before makeSpriteInfo. Callers use a new manager for each row because the sheets of
// different rows cover the same ids.
void addSheets(TSpritesheetsMetadataManager& metadata, const TLayoutCase& layoutCase)
{
    for (const TSpritesheetMetadata& sheetMetadata : layoutCase.sheets)
        metadata.addSpritesheet(sheetMetadata);
}

void expectSprites(const TSpriteInfo& info, const TLayoutCase& layoutCase)
{
    if (layoutCase.sprites.empty())
        return;
    // A failed ASSERT leaves only this helper, so the caller goes on with its next check or row.
    // Checking the size first keeps the indexing below within the list.
    ASSERT_EQ(info.m_sprites.size(), layoutCase.sprites.size());
    for (std::size_t i = 0; i < layoutCase.sprites.size(); ++i) {
        const TExpectedSprite& expected = layoutCase.sprites[i];
        const auto& sprite = info.m_sprites[i];
        SCOPED_TRACE(expected.id);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->m_spriteID, expected.id);
        EXPECT_EQ(sprite->m_spritesheetID, expected.sheet);
        EXPECT_EQ(sprite->m_rect, expected.rect);
        EXPECT_EQ(QSize(sprite->m_width, sprite->m_height), expected.rect.size());
        EXPECT_FALSE(sprite->m_opaque);
    }
}

}  // namespace

TEST(SpriteInfoConversionTest, LayoutCases)
{
    for (const TLayoutCase& layoutCase : LAYOUT_CASES) {
        SCOPED_TRACE(layoutCase.name);
        TSpritesheetsMetadataManager metadata;
        addSheets(metadata, layoutCase);
        SpriteInfo message;
        layoutCase.build(message);
        const TSpriteInfo info = makeSpriteInfo(message, metadata);

        expectSprites(info, layoutCase);
        if (!layoutCase.boxes.empty()) {
            EXPECT_EQ(info.m_boundingBoxes, layoutCase.boxes);
        }
        if (!layoutCase.phases.empty()) {
            ASSERT_EQ(info.m_animation.m_phases.size(), layoutCase.phases.size());
            shared::TRandomNumberGenerator generator;
            for (std::size_t i = 0; i < layoutCase.phases.size(); ++i) {
                const TExpectedPhase& expected = layoutCase.phases[i];
                SCOPED_TRACE(i);
                EXPECT_EQ(info.m_animation.m_phases[i].m_minimumDuration, expected.minimum);
                EXPECT_EQ(info.m_animation.m_phases[i].m_maximumDuration, expected.maximum);
                // Each starts at the opposite bound, so a bound that is never drawn stays visible
                // in the final comparison.
                quint64 lowest = expected.maximum;
                quint64 highest = expected.minimum;
                for (int draw = 0; draw < 500; ++draw) {
                    const quint64 duration = info.m_animation.getPhaseDuration(static_cast<int>(i), generator);
                    ASSERT_GE(duration, expected.minimum);
                    ASSERT_LE(duration, expected.maximum);
                    lowest = std::min(lowest, duration);
                    highest = std::max(highest, duration);
                }
                // Narrow ranges show both bounds: missing one in 500 draws has a chance of 2^-500.
                if (expected.maximum - expected.minimum <= 1) {
                    EXPECT_EQ(lowest, expected.minimum);
                    EXPECT_EQ(highest, expected.maximum);
                }
            }
        }
    }
}

// Lists shorter and longer than a pool block, made one after the other: no list may take
// places another one holds, and the sprites outlive the pool.
TEST(SpriteInfoConversionTest, FrameGroupsMadeThroughOnePoolKeepTheirOwnSprites)
{
    std::vector<std::pair<const TLayoutCase*, TSpriteInfo>> made;
    {
        // Block size 2 against rows of none to four sprites. The inner scope destroys the pool
        // before the sprites are read, and the manager and message are gone after each turn too.
        TSpriteLocationPool pool(2);
        for (const TLayoutCase& layoutCase : LAYOUT_CASES) {
            TSpritesheetsMetadataManager metadata;
            addSheets(metadata, layoutCase);
            SpriteInfo message;
            layoutCase.build(message);
            made.emplace_back(&layoutCase, makeSpriteInfo(message, metadata, pool));
        }
    }
    // Checking starts only when the last list is made, so a list that wrote over an earlier one's
    // places would be noticed.
    for (const auto& [pCase, info] : made) {
        SCOPED_TRACE(pCase->name);
        expectSprites(info, *pCase);
    }
}

// Height and depth are left unset and must come out as 0, not as the 1 a default TSpriteInfo has.
// The opaque flag is copied both to the info and to its sprite.
TEST(SpriteInfoConversionTest, PatternLayersAndFlagsAreCopiedAbsentOnesAsZero)
{
    TSpritesheetsMetadataManager metadata;
    metadata.addSpritesheet(sheet("A", 1, 144, 0));
    SpriteInfo message;
    message.set_pattern_width(4);
    message.set_layers(2);
    message.set_is_opaque(true);
    message.add_sprite_id(1);
    const TSpriteInfo info = makeSpriteInfo(message, metadata);
    EXPECT_EQ(info.m_patternWidth, 4);
    EXPECT_EQ(info.m_patternHeight, 0);
    EXPECT_EQ(info.m_patternDepth, 0);
    EXPECT_EQ(info.m_layers, 2);
    EXPECT_TRUE(info.m_opaque);
    ASSERT_EQ(info.m_sprites.size(), 1u);
    EXPECT_TRUE(info.m_sprites.front()->m_opaque);
    EXPECT_FALSE(info.m_hasAnimation);
    // Only one sprite: the pattern's other directions cannot be drawn and get no boxes.
    EXPECT_EQ(info.m_boundingBoxes, std::vector<QRect>{QRect(0, 0, 32, 32)});
}

TEST(SpriteInfoConversionTest, AnimationSettings)
{
    using marok::protobuf::shared::ANIMATION_LOOP_TYPE;
    const struct
    {
        const char* name;
        std::function<void(marok::protobuf::appearances::SpriteAnimation&)> build;
        // As the rows show, 0 is infinite, 1 ping-pong and 2 counted.
        int loopKind;
        int loopCount;
        // Kept as given: 2 comes through although the message has no phases.
        quint32 defaultStartPhase;
        bool randomStart;
        bool synchronized;
    } cases[] = {
        {"absent loop type is ping-pong", [](auto&) {}, 1, 0, 0, false, false},
        {"infinite", [](auto& a) { a.set_loop_type(marok::protobuf::shared::ANIMATION_LOOP_TYPE_INFINITE); }, 0, 0, 0,
         false, false},
        {"counted keeps its loop count",
         [](auto& a) {
             a.set_loop_type(marok::protobuf::shared::ANIMATION_LOOP_TYPE_COUNTED);
             a.set_loop_count(3);
         },
         2, 3, 0, false, false},
        {"loop count of another kind is not kept",
         [](auto& a) {
             a.set_loop_type(marok::protobuf::shared::ANIMATION_LOOP_TYPE_PINGPONG);
             a.set_loop_count(3);
         },
         1, 0, 0, false, false},
        {"random start when not synchronized",
         [](auto& a) {
             a.set_random_start_phase(true);
             a.set_default_start_phase(2);
         },
         1, 0, 2, true, false},
        {"synchronized ignores the random start",
         [](auto& a) {
             a.set_random_start_phase(true);
             a.set_synchronized(true);
         },
         1, 0, 0, false, true},
    };
    TSpritesheetsMetadataManager metadata;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteInfo message;
        // mutable_animation creates the animation even when build sets nothing, so the first row
        // tests a present animation with an absent loop type.
        c.build(*message.mutable_animation());
        const TSpriteInfo info = makeSpriteInfo(message, metadata);
        EXPECT_TRUE(info.m_hasAnimation);
        EXPECT_EQ(info.m_animation.m_loopKind, c.loopKind);
        EXPECT_EQ(info.m_animation.m_loopCount, c.loopCount);
        EXPECT_EQ(info.m_animation.m_defaultStartPhase, c.defaultStartPhase);
        EXPECT_EQ(info.m_animation.m_randomStartPhase, c.randomStart);
        EXPECT_EQ(info.m_animation.m_synchronized, c.synchronized);
    }
}

TEST(SpriteInfoConversionTest, PhaseTotalsAndFixedTiming)
{
    TSpritesheetsMetadataManager metadata;
    SpriteInfo message;
    for (const auto& [low, high] : {std::pair<quint32, quint32>{100, 100}, {50, 70}}) {
        // Each turn gets the same animation back, so the phases add up: 100 + 50 for the minimum
        // and 100 + 70 for the maximum. The range 50 to 70 alone makes the timing not fixed.
        auto* phase = message.mutable_animation()->add_sprite_phase();
        phase->set_duration_min(low);
        phase->set_duration_max(high);
    }
    const TSpriteInfo info = makeSpriteInfo(message, metadata);
    EXPECT_FALSE(info.m_animation.m_fixedTiming);
    EXPECT_EQ(info.m_animation.m_totalMinimumDuration, 150u);
    EXPECT_EQ(info.m_animation.m_totalMaximumDuration, 170u);

    SpriteInfo fixed;
    // The maximum is not set and reads as 0, equal to the minimum, so the phase has no range and
    // the timing counts as fixed.
    fixed.mutable_animation()->add_sprite_phase()->set_duration_min(0);
    EXPECT_TRUE(makeSpriteInfo(fixed, metadata).m_animation.m_fixedTiming);
}
