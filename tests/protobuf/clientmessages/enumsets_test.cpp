/*
 * Pins down the enumerations themselves, independent of the fields that use them. The first test
 * probes each generated IsValid function over a span of integers and compares the accepted numbers
 * with an expected list; the second compares selected enumerators with literal numbers. Both are
 * needed: if STEP_DIRECTION_NORTH and STEP_DIRECTION_SOUTH swapped 3 and 7, the set would still be
 * 1 to 8 and only the second test would fail.
 */
#include "clientmessagesheaders.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

using namespace marok::protobuf::protocol;

namespace {

// For sets that are not a run of consecutive numbers or hold a single one, such as {99}.
std::vector<int> numbers(std::initializer_list<int> list)
{
    return std::vector<int>(list);
}

// Both ends are included, so range(1, 8) gives eight numbers; the result is empty if first is
// greater than last.
std::vector<int> range(int first, int last)
{
    std::vector<int> result;
    for (int number = first; number <= last; ++number)
        result.push_back(number);
    return result;
}

}  // namespace

// The game server fixes these numbers; the value sets are closed, so a value outside
// them is never stored (the parser keeps it among the unknown fields).
TEST(ProtobufClientMessageEnums, ValueSetsAreExactlyTheServersNumbers)
{
    struct Case
    {
        const char* name;
        // The generated check is a plain function taking an int, so enumerations of different
        // types fit in one table.
        bool (*isValid)(int);
        std::vector<int> valid;
    };
    const Case cases[] = {
        {"CLIENT_TYPE", &CLIENT_TYPE_IsValid, range(0, 7)},
        {"STEP_DIRECTION", &STEP_DIRECTION_IsValid, range(1, 8)},
        {"STASH_ACTION", &STASH_ACTION_IsValid, range(0, 3)},
        {"STASH_RETRIEVE_SOURCE", &STASH_RETRIEVE_SOURCE_IsValid, range(0, 1)},
        {"DEPOT_SEARCH_RETRIEVE_SOURCE", &DEPOT_SEARCH_RETRIEVE_SOURCE_IsValid, range(1, 2)},
        {"LOOT_CONTAINER", &LOOT_CONTAINER_IsValid, range(0, 3)},
        {"LOOT_LIST_TYPE", &LOOT_LIST_TYPE_IsValid, range(0, 1)},
        {"TRADE_SIDE", &TRADE_SIDE_IsValid, range(0, 1)},
        {"FRIENDSYSTEM_ACTION", &FRIENDSYSTEM_ACTION_IsValid, range(0, 16)},
        {"PARTY_HUNT_ACTION", &PARTY_HUNT_ACTION_IsValid, range(0, 2)},
        {"ASSEMBLE_TEAM_ACTION", &ASSEMBLE_TEAM_ACTION_IsValid, range(0, 3)},
        {"JOIN_TEAM_ACTION", &JOIN_TEAM_ACTION_IsValid, range(0, 2)},
        {"CharacterTradeConfigurationActionType", &CharacterTradeConfigurationActionType_IsValid, range(0, 3)},
        {"STORE_EVENT_TYPE", &STORE_EVENT_TYPE_IsValid, range(0, 3)},
        {"OFFER_TYPE", &OFFER_TYPE_IsValid, range(0, 1)},
        {"MONSTER_SEARCH", &MONSTER_SEARCH_IsValid, range(0, 1)},
        {"BONUS_EFFECT_ACTION", &BONUS_EFFECT_ACTION_IsValid, range(0, 2)},
        {"PreyActionType", &PreyActionType_IsValid, range(0, 5)},
        {"PreyHuntingTaskActionType", &PreyHuntingTaskActionType_IsValid, range(0, 5)},
        {"HIGHSCORES_REQUEST", &HIGHSCORES_REQUEST_IsValid, range(0, 1)},
        {"TOURNAMENT_INFORMATION_DATA", &TOURNAMENT_INFORMATION_DATA_IsValid, numbers({99})},
        {"TOURNAMENT_LEADERBOARD_REQUEST", &TOURNAMENT_LEADERBOARD_REQUEST_IsValid, range(0, 2)},
        {"TOURNAMENT_TICKET_ACTION", &TOURNAMENT_TICKET_ACTION_IsValid, range(0, 3)},
        {"TournamentUpdateType", &TournamentUpdateType_IsValid, range(0, 2)},
        {"GETOUTFIT", &GETOUTFIT_IsValid, range(0, 3)},
        {"SETOUTFIT", &SETOUTFIT_IsValid, range(0, 2)},
        {"LOCATION_IDENTIFIER", &LOCATION_IDENTIFIER_IsValid, range(0, 3)},
        {"INSPECT_PLAYER_COMMAND", &INSPECT_PLAYER_COMMAND_IsValid, range(1, 7)},
        {"BUG_REPORT_CLASSIFICATION", &BUG_REPORT_CLASSIFICATION_IsValid, range(0, 3)},
        {"RULEVIOLATION", &RULEVIOLATION_IsValid, range(0, 4)},
    };
    for (const Case& c : cases) {
        std::vector<int> valid;
        // The span starts below 0 and runs well past the largest expected number, 99, so extra
        // values on either side are found too. Numbers outside -2 to 128 are not probed; a set
        // reaching further needs a wider span here.
        for (int number = -2; number <= 128; ++number) {
            if (c.isValid(number))
                valid.push_back(number);
        }
        // Vectors compare element by element in order, so the expected lists must be ascending, as
        // the probe loop collects them. For STEP_DIRECTION both sides are 1 to 8. A mismatch
        // prints the name and the loop goes on to the next set.
        EXPECT_EQ(valid, c.valid) << c.name;
    }
}

// Where the order of the names is not the order of the numbers, or a set starts above 0,
// the name must carry the server's number.
TEST(ProtobufClientMessageEnums, IrregularNamesCarryTheirNumbers)
{
    struct Case
    {
        const char* name;
        // Held as int, to which the enumerators of each enumeration convert implicitly.
        int value;
        int number;
    };
    // The first column is only for the failure message; the second is the generated constant and
    // the third the literal it must equal.
    const Case cases[] = {
        {"STEP_DIRECTION_EAST", STEP_DIRECTION_EAST, 1},
        {"STEP_DIRECTION_NORTH", STEP_DIRECTION_NORTH, 3},
        {"STEP_DIRECTION_WEST", STEP_DIRECTION_WEST, 5},
        {"STEP_DIRECTION_SOUTH", STEP_DIRECTION_SOUTH, 7},
        {"STEP_DIRECTION_SOUTHEAST", STEP_DIRECTION_SOUTHEAST, 8},
        {"DEPOT_SEARCH_RETRIEVE_SOURCE_INBOX", DEPOT_SEARCH_RETRIEVE_SOURCE_INBOX, 2},
        {"LOOT_CONTAINER_FALLBACK", LOOT_CONTAINER_FALLBACK, 3},
        {"FRIENDSYSTEM_ACTION_CHANGEFRIENDGROUP", FRIENDSYSTEM_ACTION_CHANGEFRIENDGROUP, 10},
        {"FRIENDSYSTEM_ACTION_CHANGESETTING", FRIENDSYSTEM_ACTION_CHANGESETTING, 16},
        {"CLIENT_TYPE_WINDOWS", CLIENT_TYPE_WINDOWS, 5},
        {"CLIENT_TYPE_LINUX", CLIENT_TYPE_LINUX, 7},
        {"PREY_SET_AUTO_PREY_EXTEND_TYPE", PREY_SET_AUTO_PREY_EXTEND_TYPE, 5},
        {"PREY_HUNTING_TASK_START_TASK", PREY_HUNTING_TASK_START_TASK, 3},
        {"INSPECT_PLAYER_COMMAND_SET_ALLOW_ALL", INSPECT_PLAYER_COMMAND_SET_ALLOW_ALL, 6},
        {"RULEVIOLATION_BOT_REPORT", RULEVIOLATION_BOT_REPORT, 2},
        {"BUG_REPORT_CLASSIFICATION_TECHNICAL", BUG_REPORT_CLASSIFICATION_TECHNICAL, 2},
        {"TOURNAMENT_LEADERBOARD_WIDGET_TOP10", TOURNAMENT_LEADERBOARD_WIDGET_TOP10, 2},
    };
    // Not fatal, so one run reports every name whose number differs.
    for (const Case& c : cases)
        EXPECT_EQ(c.value, c.number) << c.name;
}
