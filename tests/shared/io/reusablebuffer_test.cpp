// A buffer handed on and refilled keeps its memory only while nobody else holds it and it is
// not much larger than needed.
#include "shared/io/reusablebuffer.h"

#include <gtest/gtest.h>

namespace {

TEST(ResizeForReuse, KeepsTheMemoryOnlyWhenUnsharedAndNotFarTooLarge)
{
    struct TCase
    {
        const char* name;
        int capacity;
        bool heldElsewhere;
        int size;
        bool reused;
    };
    const TCase cases[] = {
        {"smaller result, unshared", 128, false, 100, true},
        {"equal size", 300, false, 300, true},
        {"slack for small results", 256, false, 1, true},
        {"held by a receiver", 128, true, 100, false},
        {"too small", 128, false, 129, false},
        {"far too large", 10000, false, 100, false},
        {"empty result", 100, false, 0, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray buffer;
        buffer.reserve(c.capacity);
        buffer.fill('a', 10);
        const char* const memory = buffer.constData();
        const QByteArray held = c.heldElsewhere ? buffer : QByteArray();

        marok::shared::resizeForReuse(buffer, c.size);

        EXPECT_EQ(buffer.size(), c.size);
        EXPECT_EQ(buffer.constData() == memory, c.reused);
        EXPECT_TRUE(buffer.isDetached());
        if (c.heldElsewhere) {
            EXPECT_EQ(held, QByteArray(10, 'a'));
        }
    }
}

// Fresh buffers leave room for the next small result of another size.
TEST(ResizeForReuse, FreshBuffersServeTheNextSmallSizes)
{
    QByteArray buffer;
    marok::shared::resizeForReuse(buffer, 40);
    const char* const memory = buffer.constData();
    for (int size : {48, 56, 32, 100}) {
        marok::shared::resizeForReuse(buffer, size);
        EXPECT_EQ(buffer.constData(), memory) << size;
    }
}

}  // namespace
