// The highlight timer: highlighted while its timer runs, `changed` before `timeout`, and a
// protected highlight that only a forced stop ends.

#include "shared/highlighttimer.h"

#include "main/testwaits.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

using shared::THighlightTimer;

constexpr int SHORT_INTERVAL = 50;
// Never runs out while a test looks at it.
constexpr int LONG_INTERVAL = 3600000;

TEST(HighlightTimer, APlainHighlightEndsWithAPlainStop)
{
    THighlightTimer timer(LONG_INTERVAL);
    QSignalSpy changed(&timer, &THighlightTimer::changed);

    timer.start(false);
    EXPECT_TRUE(timer.isHighlighted());
    EXPECT_TRUE(timer.property("highlighted").toBool());
    timer.stop(false);

    EXPECT_FALSE(timer.isHighlighted());
    EXPECT_EQ(changed.count(), 2);
}

TEST(HighlightTimer, AProtectedHighlightEndsOnlyWithAForcedStop)
{
    THighlightTimer timer(LONG_INTERVAL);
    QSignalSpy changed(&timer, &THighlightTimer::changed);

    timer.start(true);
    timer.stop(false);
    EXPECT_TRUE(timer.isHighlighted());
    EXPECT_EQ(changed.count(), 1);

    // A plain start does not lift the protection.
    timer.start(false);
    timer.stop(false);
    EXPECT_TRUE(timer.isHighlighted());

    timer.stop(true);
    EXPECT_FALSE(timer.isHighlighted());
    // The forced stop lifted the protection.
    timer.start(false);
    timer.stop(false);
    EXPECT_FALSE(timer.isHighlighted());
}

TEST(HighlightTimer, ExpiryReportsTheChangeBeforeTheTimeoutWithTheProtection)
{
    THighlightTimer timer(SHORT_INTERVAL);
    std::vector<QString> order;
    bool highlightedAtChange = true;
    bool protectedAtTimeout = false;
    QObject::connect(&timer, &THighlightTimer::changed, [&] {
        order.push_back(QStringLiteral("changed"));
        highlightedAtChange = timer.isHighlighted();
    });
    QObject::connect(&timer, &THighlightTimer::timeout, [&](bool Protected) {
        order.push_back(QStringLiteral("timeout"));
        protectedAtTimeout = Protected;
    });
    QSignalSpy timeout(&timer, &THighlightTimer::timeout);

    timer.start(true);
    order.clear();
    ASSERT_TRUE(timeout.wait(marok::test::waitLimitMilliseconds()));

    EXPECT_EQ(order, (std::vector<QString>{QStringLiteral("changed"), QStringLiteral("timeout")}));
    EXPECT_FALSE(highlightedAtChange);
    EXPECT_TRUE(protectedAtTimeout);
    // Expiry leaves the protection as it was.
    timer.start(false);
    timer.stop(false);
    EXPECT_TRUE(timer.isHighlighted());
}

TEST(HighlightTimer, ARestartLastsAFullIntervalFromTheRestart)
{
    // Wide margins: a loaded machine may run the event loop late.
    THighlightTimer timer(2000);
    QSignalSpy timeout(&timer, &THighlightTimer::timeout);

    timer.start(false);
    QTest::qWait(1200);
    timer.start(false);
    // Past the first start's end, well before the restart's.
    QTest::qWait(1200);
    EXPECT_EQ(timeout.count(), 0);
    EXPECT_TRUE(timer.isHighlighted());
    ASSERT_TRUE(timeout.wait(marok::test::waitLimitMilliseconds()));
    EXPECT_EQ(timeout.count(), 1);
}

}  // namespace
