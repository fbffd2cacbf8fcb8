// The image sources and predicates of a creature's other icons, and the equality of icon sets.
#include "creatures/creatureicons.h"
#include "creatures/creatureothericon.h"

#include <gtest/gtest.h>

using marok::creatures::TCreatureIcons;
using marok::creatures::TCreatureOtherIcon;

namespace {

constexpr auto PLAYER = TCreatureOtherIcon::PLAYER_ICON;
constexpr auto CREATURE = TCreatureOtherIcon::CREATURE_ICON;

}  // namespace

TEST(CreatureOtherIcon, ImageSourcesAndPredicates)
{
    // The image number in a source is the code minus one: code 3 gives image 2, and 255 gives 254
    // without wrapping. Code 0 means no icon, whatever the kind. The third value has no part in
    // the source, as {CREATURE, 1, 7} still gives image 0.
    const struct
    {
        TCreatureOtherIcon icon;
        const char* source;
        bool hasIcon;
        bool hasCreatureIcon;
        bool isPlayerIcon;
        // True for code 5 of the creature kind alone; the player icon with the same code 5 is
        // expected to be false, so the kind has to be tested along with the code.
        bool isFiendish;
    } cases[] = {
        {{PLAYER, 3, 1}, "image://creaturestateflags-otherplayericons/2", true, false, true, false},
        {{PLAYER, 0, 1}, "", false, false, true, false},
        {{PLAYER, 5, 1}, "image://creaturestateflags-otherplayericons/4", true, false, true, false},
        {{CREATURE, 5, 1}, "image://creaturestateflags-othercreatureicons/4", true, true, false, true},
        {{CREATURE, 1, 7}, "image://creaturestateflags-othercreatureicons/0", true, true, false, false},
        {{CREATURE, 0, 1}, "", false, false, false, false},
        {{CREATURE, 255, 1}, "image://creaturestateflags-othercreatureicons/254", true, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << int(c.icon.kind) << " code " << int(c.icon.code));
        EXPECT_EQ(c.icon.getImageSource(), QString::fromLatin1(c.source));
        EXPECT_EQ(c.icon.hasIcon(), c.hasIcon);
        EXPECT_EQ(c.icon.hasCreatureIcon(), c.hasCreatureIcon);
        EXPECT_EQ(c.icon.isPlayerIcon(), c.isPlayerIcon);
        EXPECT_EQ(c.icon.isFiendishMonsterIcon(), c.isFiendish);
    }
}

TEST(CreatureIcons, EqualOnlyWhenEveryByteAndEveryOtherIconMatch)
{
    // The five leading values all differ, so a comparison that mixed up two of them would not pass
    // unnoticed. Each unequal row below departs from this set in one respect.
    const TCreatureIcons base{1, 0, 2, 3, 4, {{PLAYER, 3, 1}, {CREATURE, 5, 2}}};
    const struct
    {
        const char* what;
        // The rows about a single byte reuse the icon list of the base, which leaves that byte as
        // the one possible reason for inequality.
        TCreatureIcons other;
        bool equal;
    } cases[] = {
        {"the same", base, true},
        {"a count differs", {1, 0, 2, 3, 4, {{PLAYER, 3, 1}, {CREATURE, 5, 3}}}, false},
        {"a kind differs", {1, 0, 2, 3, 4, {{PLAYER, 3, 1}, {PLAYER, 5, 2}}}, false},
        {"a value differs", {1, 0, 2, 3, 4, {{PLAYER, 4, 1}, {CREATURE, 5, 2}}}, false},
        {"one icon fewer", {1, 0, 2, 3, 4, {{PLAYER, 3, 1}}}, false},
        {"the order differs", {1, 0, 2, 3, 4, {{CREATURE, 5, 2}, {PLAYER, 3, 1}}}, false},
        {"the summon byte", {2, 0, 2, 3, 4, base.m_otherIcons}, false},
        {"the second byte", {1, 1, 2, 3, 4, base.m_otherIcons}, false},
        {"the guild flag", {1, 0, 0, 3, 4, base.m_otherIcons}, false},
        {"the party flag", {1, 0, 2, 0, 4, base.m_otherIcons}, false},
        {"the player-killer flag", {1, 0, 2, 3, 0, base.m_otherIcons}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(base == c.other, c.equal) << c.what;
        // Both operators are checked on each row, so that a field added to one comparison but not
        // to the other shows up here.
        EXPECT_EQ(base != c.other, !c.equal) << c.what;
    }
}
