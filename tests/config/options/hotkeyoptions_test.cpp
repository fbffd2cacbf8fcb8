/*
 * Exercises the in-memory store of hotkey sets: each named set holds one binding list per chat
 * mode and a table of action-bar mappings, and one name is the current set. Tests fill a
 * THotkeyOptions through its setters, then compare the values its getters return, using action and
 * key to build bindings from short texts. They fix when a call creates a set, what a replacement
 * leaves alone, and how rows in the sorted name list relate to the current name. Further queries
 * derive the blocked keys and the keys of an action from the same bindings.
 */
#include "config/hotkeyoptions.h"

#include <gtest/gtest.h>

namespace marok::config {
namespace {

// Fills the action name and nothing else, so two settings built from the same name compare equal.
TMarokHotkeyActionSetting action(const char* name)
{
    TMarokHotkeyActionSetting setting;
    setting.gameActionName = QLatin1String(name);
    return setting;
}

// The portable format reads "Ctrl+W" the same on every platform and in every language.
QKeySequence key(const char* text)
{
    return QKeySequence::fromString(QLatin1String(text), QKeySequence::PortableText);
}

const QString SET = QStringLiteral("Mine");

// A key holds one binding per mode. Adding F1, F2 and F1 again therefore leaves two entries, F2
// then F1, the latter with the newer action.
TEST(HotkeyOptions, AddingAKeyAgainMovesItsBindingToTheEnd)
{
    THotkeyOptions options;
    options.addHotkey(SET, CHAT_MODE_OFF, key("F1"), action("Logout"));
    options.addHotkey(SET, CHAT_MODE_OFF, key("F2"), action("Copy"));
    options.addHotkey(SET, CHAT_MODE_OFF, key("F1"), action("ShowPrey"));
    const THotkeyBindingList expected = {{key("F2"), action("Copy")}, {key("F1"), action("ShowPrey")}};
    EXPECT_EQ(options.getHotkeySet(SET).at(CHAT_MODE_OFF), expected);
}

TEST(HotkeyOptions, RemoveAndClearWorkPerMode)
{
    THotkeyOptions options;
    options.addHotkey(SET, CHAT_MODE_OFF, key("F1"), action("Logout"));
    options.addHotkey(SET, CHAT_MODE_ON, key("F1"), action("Logout"));
    options.removeHotkey(SET, CHAT_MODE_ON, key("F1"));
    // Naming an unknown set must have no effect; in particular it must not create the set on the
    // way, as the next line checks.
    options.removeHotkey(QStringLiteral("Unknown"), CHAT_MODE_ON, key("F1"));
    EXPECT_FALSE(options.hotkeySetNames().count(QStringLiteral("Unknown")));
    EXPECT_EQ(options.getHotkeySet(SET).at(CHAT_MODE_OFF).size(), 1u);
    // Removing the last key leaves the mode with an empty list, while clearHotkeys below takes the
    // mode's entry out of the map, so at() would throw for it afterwards.
    EXPECT_TRUE(options.getHotkeySet(SET).at(CHAT_MODE_ON).empty());

    options.clearHotkeys(SET, CHAT_MODE_OFF);
    const THotkeyBindingsPerChatMode bindings = options.getHotkeySet(SET);
    EXPECT_FALSE(bindings.count(CHAT_MODE_OFF));
    EXPECT_TRUE(bindings.count(CHAT_MODE_ON));
}

TEST(HotkeyOptions, ReplacingBindingsTouchesOnlyWhatIsNamed)
{
    THotkeyOptions options;
    options.addHotkey(SET, CHAT_MODE_OFF, key("F1"), action("Logout"));
    options.addHotkey(SET, CHAT_MODE_ON, key("F2"), action("Copy"));
    TActionBarMappings mappings;
    mappings[1][1] = action("ShowPrey");
    options.setActionBarMappings(SET, mappings);

    const THotkeyBindingList replacement = {{key("F3"), action("Bugreport")}, {key("F4"), action("ShowPrey")}};
    // Replaces the list of one mode; the other mode keeps its F1 binding.
    options.setHotkeysOfMode(SET, CHAT_MODE_ON, replacement);
    EXPECT_EQ(options.getHotkeySet(SET).at(CHAT_MODE_ON), replacement);
    EXPECT_EQ(options.getHotkeySet(SET).at(CHAT_MODE_OFF), THotkeyBindingList({{key("F1"), action("Logout")}}));

    const THotkeyBindingsPerChatMode onlyChatOff = {{CHAT_MODE_OFF, replacement}};
    // Replaces the whole map of modes: chat on is missing from the argument and so disappears,
    // whereas the action-bar mappings are stored apart and stay.
    options.setAllHotkeys(SET, onlyChatOff);
    EXPECT_EQ(options.getHotkeySet(SET), onlyChatOff);
    EXPECT_EQ(options.getActionBarMappings(SET), mappings);

    // Both setters create a set that does not exist yet. One made this way starts with both modes,
    // so chat on is present and empty.
    options.setHotkeysOfMode(QStringLiteral("New"), CHAT_MODE_OFF, replacement);
    options.setAllHotkeys(QStringLiteral("Other"), onlyChatOff);
    EXPECT_EQ(options.hotkeySetNameList(), QStringList({"Mine", "New", "Other"}));
    EXPECT_EQ(options.getHotkeySet(QStringLiteral("New")).at(CHAT_MODE_OFF), replacement);
    EXPECT_TRUE(options.getHotkeySet(QStringLiteral("New")).at(CHAT_MODE_ON).empty());
}

TEST(HotkeyOptions, UnknownNamesGiveEmptyValues)
{
    const THotkeyOptions options;
    EXPECT_TRUE(options.getHotkeySet(SET).empty());
    EXPECT_TRUE(options.getActionBarMappings(SET).empty());
    // For an unknown name the complete set comes with both modes and empty lists, whereas
    // getHotkeySet returns a map without any mode, on which at() would throw.
    const THotkeySet complete = options.getCompleteHotkeySet(SET);
    ASSERT_EQ(complete.bindings.size(), 2u);
    EXPECT_TRUE(complete.bindings.at(CHAT_MODE_OFF).empty());
    EXPECT_TRUE(complete.bindings.at(CHAT_MODE_ON).empty());
    EXPECT_TRUE(options.autoSwitchHotkeyPreset());
    EXPECT_TRUE(options.showStaticHotkeysFirst());
}

TEST(HotkeyOptions, RenameCases)
{
    THotkeyOptions base;
    base.addHotkey(QStringLiteral("A"), CHAT_MODE_OFF, key("F1"), action("Logout"));
    TActionBarMappings mappings;
    mappings[1][2] = action("Copy");
    base.setActionBarMappings(QStringLiteral("A"), mappings);
    base.addHotkey(QStringLiteral("B"), CHAT_MODE_OFF, key("F5"), action("ShowPrey"));

    struct TCase
    {
        const char* oldName;
        const char* newName;
        QStringList expectedNames;
    };
    // In order: renaming to the same name, an unknown old name, a free new name, and a name
    // already taken. In the last case A replaces B, so B's F5 binding is lost and one set remains.
    const std::vector<TCase> cases = {
        {"A", "A", {"A", "B"}},
        {"Unknown", "C", {"A", "B"}},
        {"A", "C", {"B", "C"}},
        {"A", "B", {"B"}},
    };
    for (const TCase& renameCase : cases) {
        SCOPED_TRACE(renameCase.newName);
        // Works on a copy, so every case starts from the same two sets and base still has the
        // original A to compare with.
        THotkeyOptions options = base;
        options.renameHotkeySet(QLatin1String(renameCase.oldName), QLatin1String(renameCase.newName));
        EXPECT_EQ(options.hotkeySetNameList(), renameCase.expectedNames);
        // The name under which A's contents have to be found afterwards: still A if nothing was
        // renamed, otherwise the new name.
        const QString holder = QString(QLatin1String(renameCase.oldName)) == QLatin1String("Unknown")
            ? QStringLiteral("A")
            : QLatin1String(renameCase.newName);
        EXPECT_EQ(options.getCompleteHotkeySet(holder), base.getCompleteHotkeySet(QStringLiteral("A")));
    }
}

TEST(HotkeyOptions, NamesSortCapitalsFirstAndIndexesFollowThatOrder)
{
    THotkeyOptions options;
    for (const char* name : {"knight", "Knight", "druid"}) {
        // Selecting a name that does not exist creates an empty set, which is how the three sets
        // come about here.
        options.setCurrentHotkeySetName(QLatin1String(name));
    }
    // Sorted by character code, not alphabetically: "K" is 75, "d" is 100 and "k" is 107.
    EXPECT_EQ(options.hotkeySetNameList(), QStringList({"Knight", "druid", "knight"}));
    // "druid" was selected last and sits in the second row of the sorted list.
    EXPECT_EQ(options.currentHotkeySetIndex(), 1);
    options.selectHotkeySetByIndex(0);
    EXPECT_EQ(options.currentHotkeySetName(), QStringLiteral("Knight"));
    // Three sets have the rows 0 to 2, so 3 is the first one out of range and leaves the selection
    // alone.
    options.selectHotkeySetByIndex(3);
    EXPECT_EQ(options.currentHotkeySetName(), QStringLiteral("Knight"));
}

TEST(HotkeyOptions, SelectingAnExistingSetKeepsItsBindings)
{
    THotkeyOptions options;
    options.addHotkey(SET, CHAT_MODE_OFF, key("F1"), action("Logout"));
    options.setCurrentHotkeySetName(SET);
    EXPECT_EQ(options.getHotkeySet(SET).at(CHAT_MODE_OFF).size(), 1u);
    options.setCurrentHotkeySetName(QStringLiteral("Other"));
    // A set created by selecting it equals a default THotkeySet, with both modes present and
    // empty.
    EXPECT_EQ(options.getCompleteHotkeySet(QStringLiteral("Other")), THotkeySet());
}

TEST(HotkeyOptions, BlockedKeysAddRotationModifiersToWalkKeysAndArrows)
{
    THotkeyOptions options;
    options.addHotkey(SET, CHAT_MODE_OFF, key("W"), action("GoNorth"));
    options.addHotkey(SET, CHAT_MODE_OFF, key("Q"), action("GoNorthWest"));
    // A binding without a key has nothing to block and must not put an empty sequence into the
    // result.
    options.addHotkey(SET, CHAT_MODE_OFF, QKeySequence(), action("Logout"));

    std::set<QKeySequence> expected = {key("W"), key("Q")};
    EXPECT_EQ(options.blockedKeySequences(SET, CHAT_MODE_OFF, false, false, false), expected);

    // The first and third flags add Ctrl and Alt. Each goes with W and the four arrows, giving 2 x
    // 5 = 10 new entries; Q walks diagonally and gets none.
    expected.insert({key("Ctrl+W"), key("Alt+W"), key("Ctrl+Left"), key("Ctrl+Right"), key("Ctrl+Up"), key("Ctrl+Down"),
                     key("Alt+Left"), key("Alt+Right"), key("Alt+Up"), key("Alt+Down")});
    EXPECT_EQ(options.blockedKeySequences(SET, CHAT_MODE_OFF, true, false, true), expected);
    // The arrows appear only together with a modifier, so without flags and bindings the result is
    // empty.
    EXPECT_EQ(options.blockedKeySequences(SET, CHAT_MODE_ON, false, false, false), std::set<QKeySequence>());
}

TEST(HotkeyOptions, IndexQueriesIgnoreOutOfRangeIndexesAndMissingNames)
{
    THotkeyOptions options;
    options.setCurrentHotkeySetName(QStringLiteral("B"));
    options.setCurrentHotkeySetName(QStringLiteral("A"));
    for (int index : {-1, 2, 99}) {
        options.selectHotkeySetByIndex(index);
        EXPECT_EQ(options.currentHotkeySetName(), QStringLiteral("A")) << index;
    }
    // Renaming does not carry the selection along: the current name is still "A", which the list
    // no longer holds, hence -1. A caller that renames the current set has to select the new name
    // itself.
    options.renameHotkeySet(QStringLiteral("A"), QStringLiteral("C"));
    EXPECT_EQ(options.currentHotkeySetIndex(), -1);
}

TEST(HotkeyOptions, BlockedKeysEdgeCases)
{
    THotkeyOptions options;
    options.addHotkey(SET, CHAT_MODE_OFF, key("W"), action("GoNorth"));
    options.addHotkey(SET, CHAT_MODE_OFF, key("E"), action("GoNorthEast"));
    options.addHotkey(SET, CHAT_MODE_OFF, key("Esc"), action("StopPlayer"));

    // The arrows do not depend on the bindings, so they are blocked even for a set that does not
    // exist.
    const std::set<QKeySequence> arrowsWithShift = {key("Shift+Left"), key("Shift+Right"), key("Shift+Up"),
                                                    key("Shift+Down")};
    std::set<QKeySequence> expected = arrowsWithShift;
    // Shift is added to W alone: the diagonal on E and StopPlayer on Esc are blocked just as they
    // are bound.
    expected.insert({key("W"), key("E"), key("Esc"), key("Shift+W")});
    EXPECT_EQ(options.blockedKeySequences(SET, CHAT_MODE_OFF, false, true, false), expected);
    EXPECT_EQ(options.blockedKeySequences(QStringLiteral("Unknown"), CHAT_MODE_OFF, false, true, false),
              arrowsWithShift);
}

// The result is sorted by key, so F1 comes before F2 although F2 was added first. The bindings in
// the other mode and the other set must not leak into it.
TEST(HotkeyOptions, KeySequencesForAnActionComeFromTheCurrentSetInKeyOrder)
{
    THotkeyOptions options;
    options.addHotkey(SET, CHAT_MODE_OFF, key("F2"), action("Logout"));
    options.addHotkey(SET, CHAT_MODE_OFF, key("F1"), action("Logout"));
    options.addHotkey(SET, CHAT_MODE_OFF, key("F3"), action("ToggleMounted"));
    options.addHotkey(SET, CHAT_MODE_ON, key("F4"), action("Logout"));
    options.addHotkey(QStringLiteral("Other"), CHAT_MODE_OFF, key("F5"), action("Logout"));

    options.setCurrentHotkeySetName(SET);
    EXPECT_EQ(options.keySequencesForAction(CHAT_MODE_OFF, action("Logout")),
              std::vector<QKeySequence>({key("F1"), key("F2")}));
    EXPECT_EQ(options.keySequencesForAction(CHAT_MODE_ON, action("Logout")), std::vector<QKeySequence>({key("F4")}));
    EXPECT_TRUE(options.keySequencesForAction(CHAT_MODE_OFF, action("Copy")).empty());

    options.setCurrentHotkeySetName(QStringLiteral("Other"));
    EXPECT_EQ(options.keySequencesForAction(CHAT_MODE_OFF, action("Logout")), std::vector<QKeySequence>({key("F5")}));
    EXPECT_TRUE(options.keySequencesForAction(CHAT_MODE_ON, action("Logout")).empty());
    // Takes the mode's entry away altogether, and the query has to answer with an empty list
    // instead of failing.
    options.clearHotkeys(QStringLiteral("Other"), CHAT_MODE_OFF);
    EXPECT_TRUE(options.keySequencesForAction(CHAT_MODE_OFF, action("Logout")).empty());
}

TEST(HotkeySet, EqualityIgnoresTheOrderBindingsWereAddedIn)
{
    THotkeyOptions options;
    options.addHotkey(QStringLiteral("A"), CHAT_MODE_OFF, key("F1"), action("Logout"));
    options.addHotkey(QStringLiteral("A"), CHAT_MODE_OFF, key("F2"), action("Copy"));
    options.addHotkey(QStringLiteral("B"), CHAT_MODE_OFF, key("F2"), action("Copy"));
    options.addHotkey(QStringLiteral("B"), CHAT_MODE_OFF, key("F1"), action("Logout"));
    const THotkeySet first = options.getCompleteHotkeySet(QStringLiteral("A"));
    EXPECT_EQ(first, options.getCompleteHotkeySet(QStringLiteral("B")));

    THotkeySet otherAction = first;
    otherAction.bindings[CHAT_MODE_OFF][0].second = action("ToggleMounted");
    THotkeySet otherMode = first;
    // Gives chat on the same bindings as chat off, so the set differs in one mode only.
    otherMode.bindings[CHAT_MODE_ON] = otherMode.bindings[CHAT_MODE_OFF];
    THotkeySet missingMode = first;
    // A missing mode counts as different from an empty one, although neither holds a binding.
    missingMode.bindings.erase(CHAT_MODE_ON);
    THotkeySet fewer = first;
    fewer.bindings[CHAT_MODE_OFF].pop_back();
    for (const THotkeySet& different : {otherAction, otherMode, missingMode, fewer}) {
        EXPECT_NE(first, different);
    }
    // Both modes exist from the start, which is what makes comparing sets mode by mode work for
    // new ones.
    EXPECT_EQ(THotkeySet().bindings.size(), 2u);
}

}  // namespace
}  // namespace marok::config
