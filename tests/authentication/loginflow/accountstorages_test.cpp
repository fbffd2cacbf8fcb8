/*
 * Checks two stores that announce changes by signal and take their time from a fake clock. Both
 * tests run a table of calls against one store, so every row starts from the state the row before
 * it left behind.
 */
#include "game/premiumtimestorage.h"
#include "main/fakeclock.h"
#include "news/newsstorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

TEST(NewsStorage, OnlyAChangedReturnerStateDropsTheNews)
{
    struct TCall
    {
        bool isReturner;
        bool showRewardNews;
        int expectedSignals;
    };
    // The expected signals are running totals: the third and fourth calls each change one flag,
    // the last changes nothing.
    const TCall calls[] = {
        {true, false, 0},  // the first call only stores
        {true, false, 0},  // unchanged
        {true, true, 1},  {false, true, 2}, {false, true, 2},
    };
    marok::news::TNewsStorage storage(std::make_shared<marok::test::TFakeClock>());
    QSignalSpy changed(&storage, &marok::news::TNewsStorage::contentsChanged);
    for (const TCall& call : calls) {
        storage.setReturnerState(call.isReturner, call.showRewardNews);
        EXPECT_EQ(changed.count(), call.expectedSignals);
        EXPECT_EQ(storage.isReturner(), call.isReturner);
        EXPECT_EQ(storage.showRewardNews(), call.showRewardNews);
    }
}

TEST(PremiumTimeStorage, StatusAndWholeRemainingDays)
{
    struct TCase
    {
        bool flag;
        qint32 until;
        int expectedStatus;
        quint32 expectedDays;
    };
    constexpr qint32 now = 1700000000;
    // Days are rounded down: an end one second short of three days gives 2, exactly three days
    // gives 3.
    const TCase cases[] = {
        {false, 0, 0, 0},
        {true, 0, 2, 0},
        {true, now + 86400 * 3 - 1, 1, 2},
        {true, now + 86400 * 3, 1, 3},
        {false, now - 10, 0, 0},
        // Ended times, a negative one included, leave no days; they are not far-future ends.
        {true, now - 10, 1, 0},
        {true, -86400, 1, 0},
    };
    // The clock counts milliseconds; without the cast the product would overflow 32 bits.
    marok::game::TPremiumTimeStorage storage(std::make_shared<marok::test::TFakeClock>(qint64(now) * 1000));
    QSignalSpy changed(&storage, &marok::game::TPremiumTimeStorage::premiumTimeChanged);
    for (const TCase& testCase : cases) {
        storage.setPremium(testCase.flag, testCase.until);
        EXPECT_EQ(storage.premiumStatus(), testCase.expectedStatus) << testCase.until;
        EXPECT_EQ(storage.remainingPremiumDays(), testCase.expectedDays) << testCase.until;
    }
    storage.reset();
    EXPECT_EQ(storage.premiumStatus(), 0);
    // Seven rows and the reset give 8.
    EXPECT_EQ(changed.count(), 8);
}
