/*
 * Drives a chat mode manager through its operations and checks both the resulting mode and the
 * number of change signals. Every operation in the table is tried from the modes 0, 1 and 2, each
 * time on a new manager. A separate test covers the initial mode and repeated setting of the same
 * mode.
 */
#include "chat/chatmodemanager.h"
#include "gameactions/chatactions.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace marok::chat {
namespace {

using TOperation = std::function<void(TChatModeManager&)>;

// Passes the number on unchecked, which lets the table also request modes outside 0 to 2, such as
// 3 and -1.
std::shared_ptr<marok::gameactions::TGameActionSwitchChatMode> switchTo(int mode)
{
    return std::make_shared<marok::gameactions::TGameActionSwitchChatMode>(mode);
}

// The index into the result array is the starting mode: {2, 1, 2} means that 0 becomes 2 while 1
// and 2 stay.
struct TTransitionCase
{
    const char* name;
    TOperation operation;
    // The mode afterwards, starting from 0, 1 and 2.
    std::array<int, 3> after;
};

class ChatModeTransitions : public ::testing::TestWithParam<TTransitionCase>
{
};

TEST_P(ChatModeTransitions, FollowTheTable)
{
    const TTransitionCase& c = GetParam();
    for (int from = 0; from < 3; ++from) {
        SCOPED_TRACE(from);
        TChatModeManager manager;
        // Must come before the spy is attached, otherwise the change from the initial 0 to 1 or 2
        // would be counted as well.
        manager.setChatMode(from);
        QSignalSpy changed(&manager, &TChatModeManager::chatModeChanged);
        c.operation(manager);
        const int expected = c.after[static_cast<std::size_t>(from)];
        EXPECT_EQ(manager.getChatMode(), expected);
        // Toggle from 2 ends in 0 and must signal once; EndTemporary from 1 stays at 1 and must
        // not signal at all.
        EXPECT_EQ(changed.size(), expected == from ? 0 : 1);
    }
}

// Some rows depend on the starting mode: a switch to 2 is ignored while the mode is 1, and ending
// the temporary mode or losing the session resets only 2. Requests for 3 or -1 change nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, ChatModeTransitions,
    ::testing::Values(
        TTransitionCase{"Toggle", [](TChatModeManager& m) { m.toggleChatMode(); }, {1, 0, 0}},
        TTransitionCase{"EndTemporary", [](TChatModeManager& m) { m.endTemporaryChatMode(); }, {0, 1, 0}},
        TTransitionCase{"TurnOnIfOff", [](TChatModeManager& m) { m.turnChatModeOnIfOff(); }, {1, 1, 2}},
        TTransitionCase{"SwitchTo0", [](TChatModeManager& m) { m.switchChatMode(switchTo(0)); }, {0, 0, 0}},
        TTransitionCase{"SwitchTo1", [](TChatModeManager& m) { m.switchChatMode(switchTo(1)); }, {1, 1, 1}},
        TTransitionCase{"SwitchTo2", [](TChatModeManager& m) { m.switchChatMode(switchTo(2)); }, {2, 1, 2}},
        TTransitionCase{"SwitchTo3", [](TChatModeManager& m) { m.switchChatMode(switchTo(3)); }, {0, 1, 2}},
        TTransitionCase{"SwitchToMinus1", [](TChatModeManager& m) { m.switchChatMode(switchTo(-1)); }, {0, 1, 2}},
        TTransitionCase{"SwitchActionTo2", [](TChatModeManager& m) { m.handleGameAction(switchTo(2)); }, {2, 1, 2}},
        TTransitionCase{"SwitchActionTo0", [](TChatModeManager& m) { m.handleGameAction(switchTo(0)); }, {0, 0, 0}},
        TTransitionCase{"OtherAction",
                        [](TChatModeManager& m) {
                            // Three calls share one row, a null action among them. As no signal
                            // may arrive either, a change that is undone by a later call would
                            // still fail.
                            m.handleGameAction(std::make_shared<marok::gameactions::TGameActionSimple>(42));
                            m.handleGameAction(nullptr);
                            m.handleGameAction(std::make_shared<marok::gameactions::TGameActionSimple>(230));
                        },
                        {0, 1, 2}},
        TTransitionCase{
            "SessionDisconnected", [](TChatModeManager& m) { m.onCurrentGamesessionDisconnected(); }, {0, 1, 0}}),
    [](const ::testing::TestParamInfo<TTransitionCase>& info) { return std::string(info.param.name); });

TEST(ChatModeManager, StartsOffAndSignalsOnlyRealChanges)
{
    TChatModeManager manager;
    QSignalSpy changed(&manager, &TChatModeManager::chatModeChanged);
    EXPECT_EQ(manager.getChatMode(), 0);
    // Setting the current mode again must stay silent. The spy's count is cumulative, so the 1
    // expected below stems from the second call alone.
    manager.setChatMode(0);
    EXPECT_EQ(changed.size(), 0);
    manager.setChatMode(1);
    EXPECT_EQ(changed.size(), 1);
}

}  // namespace
}  // namespace marok::chat
