// The sheets each appearance type draws from, as the spritesheet mapping records them: every
// sheet of every frame group once, none for sprites on no sheet, the latest addition of a
// type, whatever order types come in and whatever sets the types before them had.
#include "appearances/appearancetype.h"
#include "appearances/appearancetypespritesheetmapping.h"
#include "appearances/invalidmapkey.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

using marok::appearances::APPEARANCE_CATEGORY_EFFECTS;
using marok::appearances::APPEARANCE_CATEGORY_OBJECTS;
using marok::appearances::TAppearanceType;
using marok::appearances::TSpriteInfo;
using marok::sprites::TAppearanceTypeKey;
using marok::sprites::TAppearanceTypeSpritesheetMapping;
using marok::sprites::TSpriteFromSpritesheetInfo;
using marok::sprites::TSpritesheetsMetadataManager;

namespace {

using TSheets = std::set<QString>;

// A sprite on no sheet at all, as the dummy layout's.
const char* const NO_SHEET = "";
// A missing sprite pointer.
const char* const NO_SPRITE = nullptr;

// Each sprite gets its own copy of the name, so equal names are not shared strings.
std::shared_ptr<TSpriteFromSpritesheetInfo> spriteOn(const char* sheet)
{
    // A null name gives no sprite object, while NO_SHEET still gives a sprite; the mapping has to
    // pass over both.
    if (!sheet)
        return nullptr;
    auto pSprite = std::make_shared<TSpriteFromSpritesheetInfo>();
    pSprite->m_spritesheetID = QString::fromLatin1(sheet);
    return pSprite;
}

struct TAddition
{
    int category;
    TAppearanceType::ID id;
    // Per frame group, the sheet of each sprite.
    std::vector<std::vector<const char*>> groups;
};

// Frame groups get the kinds 0, 1, 2 and so on in list order: {{"A"}, {"B", "C"}} becomes kind 0
// with one sprite and kind 1 with two. With an empty list no frame group is set.
TAppearanceType typeOf(const TAddition& addition)
{
    TAppearanceType type;
    type.m_category = addition.category;
    type.m_id = addition.id;
    int kind = 0;
    for (const auto& sheets : addition.groups) {
        TSpriteInfo info;
        for (const char* sheet : sheets)
            info.m_sprites.push_back(spriteOn(sheet));
        type.setFrameGroup(kind++, std::move(info));
    }
    return type;
}

// The key is written id first and category second, the reverse of TAddition: the addition {7, 1,
// ...} is looked up as {1, 7}.
struct TExpectedSet
{
    TAppearanceTypeKey key;
    TSheets sheets;
};

}  // namespace

TEST(AppearanceTypeSpritesheetMapping, RecordsTheSheetsOfEachTypeAsLastAdded)
{
    struct TCase
    {
        const char* name;
        std::vector<TAddition> additions;
        // May also list keys that were never added, for which an empty set is expected, such as id
        // 4 beside the added 3, 6 and 9.
        std::vector<TExpectedSet> expected;
    };
    const int OBJECTS = APPEARANCE_CATEGORY_OBJECTS;
    const int EFFECTS = APPEARANCE_CATEGORY_EFFECTS;
    // Several cases depend on what came just before. {A, B} followed by {A, C} has the same size
    // but other content, and {A, B} followed by {A} contains the new set, so neither a count nor a
    // subset test can stand in for equality with the previous set. Adding id 3 with B and later
    // with D leaves D alone: a repeated type replaces its sheets instead of merging them.
    const std::vector<TCase> cases = {
        {"runs and returns to an earlier sheet",
         {{OBJECTS, 1, {{"A", "A", "B", "B", "A"}}}},
         {{{1, OBJECTS}, {"A", "B"}}}},
        {"sheets of every frame group", {{OBJECTS, 1, {{"A"}, {"B", "C"}}}}, {{{1, OBJECTS}, {"A", "B", "C"}}}},
        {"types after a type of other sheets",
         {{OBJECTS, 1, {{"A"}}}, {OBJECTS, 2, {{"A"}}}, {OBJECTS, 3, {{"B"}}}, {OBJECTS, 4, {{"A"}}}},
         {{{1, OBJECTS}, {"A"}}, {{2, OBJECTS}, {"A"}}, {{3, OBJECTS}, {"B"}}, {{4, OBJECTS}, {"A"}}}},
        {"as many sheets as the type before, not the same",
         {{OBJECTS, 1, {{"A", "B"}}}, {OBJECTS, 2, {{"A", "C"}}}, {OBJECTS, 3, {{"C", "A"}}}},
         {{{1, OBJECTS}, {"A", "B"}}, {{2, OBJECTS}, {"A", "C"}}, {{3, OBJECTS}, {"A", "C"}}}},
        {"a subset of the type before",
         {{OBJECTS, 1, {{"A", "B"}}}, {OBJECTS, 2, {{"A"}}}},
         {{{1, OBJECTS}, {"A", "B"}}, {{2, OBJECTS}, {"A"}}}},
        {"sprites on no sheet",
         {{OBJECTS, 1, {{NO_SHEET, "invalid_spritesheet_id", NO_SPRITE}}},
          {OBJECTS, 2, {{NO_SPRITE, "A", NO_SHEET, "A"}}},
          {OBJECTS, 3, {}}},
         {{{1, OBJECTS}, {}}, {{2, OBJECTS}, {"A"}}, {{3, OBJECTS}, {}}}},
        {"ids out of order and again",
         {{OBJECTS, 9, {{"A"}}}, {OBJECTS, 3, {{"B"}}}, {OBJECTS, 6, {{"C"}}}, {OBJECTS, 3, {{"D"}}}},
         {{{3, OBJECTS}, {"D"}}, {{6, OBJECTS}, {"C"}}, {{9, OBJECTS}, {"A"}}, {{4, OBJECTS}, {}}}},
        {"one id in two categories",
         {{OBJECTS, 5, {{"A"}}}, {EFFECTS, 5, {{"B"}}}},
         {{{5, OBJECTS}, {"A"}}, {{5, EFFECTS}, {"B"}}}},
        {"a category beyond the four once a type of it was added", {{7, 1, {{"A"}}}}, {{{1, 7}, {"A"}}, {{2, 7}, {}}}},
    };
    // Nothing is registered in it, and all cases share it: the sprites already carry their sheet
    // names.
    const TSpritesheetsMetadataManager metadata;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // New for each case, since categories and types added by one case would change the lookups
        // of the next.
        TAppearanceTypeSpritesheetMapping mapping;
        for (const TAddition& addition : c.additions)
            mapping.addAppearanceType(metadata, typeOf(addition));
        for (const TExpectedSet& expected : c.expected) {
            SCOPED_TRACE(expected.key.m_typeId);
            EXPECT_EQ(mapping.getSpritesheetIds(expected.key), expected.sheets);
        }
    }
}

TEST(AppearanceTypeSpritesheetMapping, ACategoryNoTypeWasAddedToIsAnError)
{
    TAppearanceTypeSpritesheetMapping mapping;
    // An id nobody added gives an empty set as long as its category is known. Objects are known
    // from the start, whereas 7 becomes known by adding a type of it, as the last case above does,
    // and throws until then.
    EXPECT_TRUE(mapping.getSpritesheetIds({1, APPEARANCE_CATEGORY_OBJECTS}).empty());
    EXPECT_THROW(mapping.getSpritesheetIds({1, 7}), std::out_of_range);
    EXPECT_THROW(mapping.getSpritesheetIds({1, -1}), std::out_of_range);
}
