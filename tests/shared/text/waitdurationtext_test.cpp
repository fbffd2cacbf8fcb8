// The remaining time of a countdown as the player reads it: rounded up to whole seconds, then
// to whole minutes past one minute.
#include "shared/text/waitdurationtext.h"

#include "main/casenames.h"
#include "main/quickviewfixture.h"

#include <gtest/gtest.h>

namespace waitdurationtext_test {

struct TWaitDurationCase
{
    const char* name;
    // Signed, so that a wait already over can be passed in: -2500 must read like 0.
    qint64 milliseconds;
    const char* englishText;
};

class WaitDurationTextTest : public ::testing::TestWithParam<TWaitDurationCase>
{
};

TEST_P(WaitDurationTextTest, ReadsAsTheRoundedUpSecondsOrMinutes)
{
    // The expected texts are English with their singular and plural forms, so the translation has
    // to be in place before the duration is formatted. Without it the case stops here.
    ASSERT_TRUE(marok::test::installClientTranslation()) << "build the client's translation first";
    EXPECT_EQ(marok::shared::formatWaitDuration(GetParam().milliseconds), QString::fromUtf8(GetParam().englishText));
}

// The rounding happens twice: 60001 ms become 61 seconds, which is past 60 and so becomes 2
// minutes. 2^50 ms are 1,125,899,906,843 seconds after rounding up, or 18,764,998,448 minutes.
// That count no longer fits into 32 bits, and it is written without separators.
INSTANTIATE_TEST_SUITE_P(
    Durations, WaitDurationTextTest,
    ::testing::Values(TWaitDurationCase{"zero", 0, "0 seconds"},
                      TWaitDurationCase{"negative_reads_as_zero", -2500, "0 seconds"},
                      TWaitDurationCase{"one_millisecond_rounds_up_to_one_second", 1, "1 second"},
                      TWaitDurationCase{"exactly_one_second", 1000, "1 second"},
                      TWaitDurationCase{"just_over_one_second", 1001, "2 seconds"},
                      TWaitDurationCase{"sixty_seconds_stay_seconds", 60000, "60 seconds"},
                      TWaitDurationCase{"sixty_and_a_bit_seconds_read_as_two_minutes", 60001, "2 minutes"},
                      TWaitDurationCase{"sixty_one_seconds_read_as_two_minutes", 61000, "2 minutes"},
                      TWaitDurationCase{"two_minutes", 120000, "2 minutes"},
                      TWaitDurationCase{"two_minutes_and_a_bit", 120001, "3 minutes"},
                      TWaitDurationCase{"huge_value_stays_exact", qint64(1) << 50, "18764998448 minutes"}),
    marok::test::TCaseNameMember());

}  // namespace waitdurationtext_test
