// Per-field flags in chunks: the answers, the reported changes and the set fields visited or
// cleared against a plain set of coordinates, over chunk borders, floors and negative
// coordinates.
#include "minimap/fieldflags.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <set>
#include <string>
#include <vector>

using marok::minimap::TFieldFlags;
using marok::worldmap::TWorldMapCoordinate;

namespace {

// Gathers what forEach visits into an ordered set, so the result doesn't depend on the order in
// which chunks are visited. A field visited twice makes insert report false and fails the test
// here, which comparing the finished sets could not show.
std::set<TWorldMapCoordinate> setFields(const TFieldFlags& flags)
{
    std::set<TWorldMapCoordinate> fields;
    flags.forEach([&fields](const TWorldMapCoordinate& field) {
        EXPECT_TRUE(fields.insert(field).second) << field << " visited twice";
    });
    return fields;
}

}  // namespace

TEST(FieldFlags, AssignReportsOnlyChanges)
{
    const struct
    {
        std::string name;
        TWorldMapCoordinate field;
    } cases[] = {
        {"the first field of a chunk", {0, 0, 7}},
        {"the last field of a chunk", {255, 255, 7}},
        {"a field in a far chunk", {32767, 31999, 15}},
        {"west and north of the origin", {-1, -1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TFieldFlags flags;
        EXPECT_FALSE(flags.assign(c.field, false)) << "clearing an unset flag changes nothing";
        EXPECT_TRUE(flags.empty());
        EXPECT_TRUE(flags.assign(c.field, true));
        EXPECT_FALSE(flags.assign(c.field, true));
        EXPECT_TRUE(flags.test(c.field));
        // Each neighbour differs in one axis, so a slip in a single one shows. From x = 255 the
        // step east is 256, already the next chunk; from -1 it is 0, across the origin. The step
        // of 256 lands on the same place inside the next chunk.
        for (const TWorldMapCoordinate& neighbour : {TWorldMapCoordinate(c.field.x + 1, c.field.y, c.field.z),
                                                     TWorldMapCoordinate(c.field.x, c.field.y - 1, c.field.z),
                                                     TWorldMapCoordinate(c.field.x, c.field.y, c.field.z + 1),
                                                     TWorldMapCoordinate(c.field.x + 256, c.field.y, c.field.z)})
            EXPECT_FALSE(flags.test(neighbour));
        EXPECT_TRUE(flags.assign(c.field, false));
        EXPECT_FALSE(flags.test(c.field));
        EXPECT_TRUE(flags.empty()) << "a chunk without a set flag is dropped";
    }
}

// Runs through several chunks in turns, so that chunks are dropped while others (and the one
// last asked) stay, and compares every answer with a set.
TEST(FieldFlags, FollowsASetThroughChunksComingAndGoing)
{
    // The first and last corners share x and y and differ in the floor alone, so chunks must be
    // kept apart by z as well.
    const TWorldMapCoordinate corners[] = {{0, 0, 7}, {256, 0, 7}, {0, 256, 7}, {-256, -256, 7}, {0, 0, 8}};
    std::set<TWorldMapCoordinate> expected;
    TFieldFlags flags;
    // A fixed start value repeats the same numbers in every run. The unsigned arithmetic wraps at
    // 32 bits, and the shift drops the low bits, whose short periods would make `% 2` simply
    // alternate.
    std::uint32_t state = 12345;
    const auto next = [&state] {
        state = state * 1103515245U + 12345U;
        return state >> 16;
    };
    for (int step = 0; step < 20000; ++step) {
        const TWorldMapCoordinate& corner = corners[next() % 5];
        // Few fields per chunk, so that chunks often empty out.
        const TWorldMapCoordinate field(corner.x + int(next() % 4) * 85, corner.y + int(next() % 3) * 127, corner.z);
        const bool value = next() % 2 == 0;
        // Worked out before the set is updated below, since assign must report the difference from
        // the earlier state.
        const bool changes = (expected.count(field) > 0) != value;
        ASSERT_EQ(flags.assign(field, value), changes) << "step " << step;
        if (value)
            expected.insert(field);
        else
            expected.erase(field);
        for (const TWorldMapCoordinate& probe : {field, TWorldMapCoordinate(corner.x, corner.y, corner.z)})
            ASSERT_EQ(flags.test(probe), expected.count(probe) > 0) << "step " << step;
        ASSERT_EQ(flags.empty(), expected.empty()) << "step " << step;
        if (step % 1000 == 0) {
            ASSERT_EQ(setFields(flags), expected) << "step " << step;
        }
    }

    // Cleared by a rule that empties some chunks and thins out others.
    const auto leaves = [](const TWorldMapCoordinate& field) { return field.z == 8 || field.x < 0 || field.y == 127; };
    // Floor 8 and the chunk at (-256, -256) empty out entirely, as x there reaches at most -256 +
    // 255 = -1. The chunks at (0, 0) and (256, 0) lose their middle row, and the one at (0, 256)
    // has rows 256, 383 and 510 and keeps them.
    flags.clearIf(leaves);
    for (auto it = expected.begin(); it != expected.end();)
        it = leaves(*it) ? expected.erase(it) : std::next(it);
    EXPECT_EQ(setFields(flags), expected);
    for (const TWorldMapCoordinate& field : expected) {
        EXPECT_FALSE(flags.assign(field, true)) << field << " stays set";
    }
    flags.clearIf([](const TWorldMapCoordinate&) { return true; });
    EXPECT_TRUE(flags.empty()) << "emptied chunks are dropped";
    EXPECT_TRUE(setFields(flags).empty());

    flags.assign(corners[0], true);
    flags.clear();
    EXPECT_TRUE(flags.empty());
    EXPECT_FALSE(flags.test(corners[0]));
}
