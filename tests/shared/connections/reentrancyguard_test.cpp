// The reentrancy guard: a call that re-enters its own object runs its fallback, the flag is
// released by the guard that took it (also when the body throws), and objects do not share flags.
#include "shared/connections/reentrancyguard.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

namespace reentrancyguard_test {

// A guarded object whose body runs a callback that may call the object again.
class TGuardedDrain
{
public:
    void drain(const std::function<void()>& body)
    {
        shared::TReentrancyGuard guard(m_flag);
        if (!guard.entered()) {
            ++fallbacks;
            flagSetDuringFallback = m_flag.isSet();
            return;
        }
        ++bodies;
        body();
    }
    bool isDraining() const { return m_flag.isSet(); }

    int bodies = 0;
    int fallbacks = 0;
    bool flagSetDuringFallback = false;

private:
    shared::TReentrancyFlag m_flag{"drain"};
};

TEST(ReentrancyGuard, ANestedCallRunsItsFallbackAndTheOuterGuardClearsTheFlag)
{
    TGuardedDrain drain;
    std::vector<bool> setAfterNestedCall;
    drain.drain([&] {
        drain.drain([] { FAIL() << "the nested body must not run"; });
        // The nested guard did not take the flag, so it left it set.
        setAfterNestedCall.push_back(drain.isDraining());
    });
    EXPECT_EQ(drain.bodies, 1);
    EXPECT_EQ(drain.fallbacks, 1);
    EXPECT_TRUE(drain.flagSetDuringFallback);
    EXPECT_EQ(setAfterNestedCall, std::vector<bool>{true});
    EXPECT_FALSE(drain.isDraining());

    // Released: the next call runs its body again.
    drain.drain([] {});
    EXPECT_EQ(drain.bodies, 2);
}

TEST(ReentrancyGuard, AnExceptionFromTheBodyClearsTheFlag)
{
    TGuardedDrain drain;
    EXPECT_THROW(drain.drain([] { throw std::runtime_error("body failed"); }), std::runtime_error);
    EXPECT_FALSE(drain.isDraining());
    drain.drain([] {});
    EXPECT_EQ(drain.bodies, 2);
    EXPECT_EQ(drain.fallbacks, 0);
}

TEST(ReentrancyGuard, TwoObjectsDoNotBlockEachOther)
{
    TGuardedDrain first;
    TGuardedDrain second;
    first.drain([&] {
        second.drain([&] {
            EXPECT_TRUE(first.isDraining());
            EXPECT_TRUE(second.isDraining());
            first.drain([] {});
        });
        EXPECT_FALSE(second.isDraining());
    });
    EXPECT_EQ(first.bodies, 1);
    EXPECT_EQ(first.fallbacks, 1);
    EXPECT_EQ(second.bodies, 1);
    EXPECT_EQ(second.fallbacks, 0);
    EXPECT_FALSE(first.isDraining());
}

}  // namespace reentrancyguard_test
