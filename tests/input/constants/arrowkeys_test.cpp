#include "input/arrowkeys.h"

#include <Qt>

#include <gtest/gtest.h>

#include <algorithm>

TEST(ArrowKeys, MainBlockThenNumberBlock)
{
    using marok::input::ARROW_KEYS;
    const std::vector<std::pair<int, bool>> expected{
        {Qt::Key_Up, false}, {Qt::Key_Down, false}, {Qt::Key_Left, false}, {Qt::Key_Right, false},
        {Qt::Key_Up, true},  {Qt::Key_Down, true},  {Qt::Key_Left, true},  {Qt::Key_Right, true}};
    EXPECT_EQ(ARROW_KEYS, expected);
    // A number-block digit is not an arrow key: it keeps its keypad flag.
    EXPECT_EQ(std::count(ARROW_KEYS.begin(), ARROW_KEYS.end(), std::make_pair(int(Qt::Key_1), true)), 0);
}
