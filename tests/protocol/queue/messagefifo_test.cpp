#include "protocol/messagefifo.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using marok::protocol::TMessageFifo;

// Messages come out in the order they went in, however pushes and takes interleave: emptied
// after every message, held by the dozen, and held by the hundred while the slots taken are
// dropped from the front.
TEST(MessageFifo, GivesMessagesInTheirOrderAcrossEmptyingAndDroppingTakenSlots)
{
    struct TStep
    {
        int pushes;
        int takes;
    };
    const std::vector<TStep> steps = {{1, 1},  {1, 1},     {12, 5}, {3, 10}, {150, 70},
                                      {1, 40}, {200, 190}, {0, 51}, {2, 2}};
    TMessageFifo<std::unique_ptr<int>> fifo;
    int pushed = 0;
    int taken = 0;
    for (const TStep& step : steps) {
        for (int i = 0; i < step.pushes; ++i)
            fifo.push(std::make_unique<int>(pushed++));
        for (int i = 0; i < step.takes; ++i) {
            ASSERT_FALSE(fifo.empty());
            const std::unique_ptr<int> pMessage = fifo.take();
            ASSERT_TRUE(pMessage) << "a slot taken before came out again";
            ASSERT_EQ(*pMessage, taken++);
        }
        EXPECT_EQ(fifo.size(), static_cast<std::size_t>(pushed - taken));
    }
    EXPECT_TRUE(fifo.empty());
}

}  // namespace
