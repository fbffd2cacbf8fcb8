/*
 * Checks that the close filter swallows a close event while armed, reports each swallowed one
 * through preventedClose, and lets other events pass. The table calls eventFilter() directly with
 * made-up events; the last test installs the filter on a real window and goes through Qt's own
 * event delivery.
 */
#include "client/preventcloseeventfilter.h"
#include "main/casenames.h"

#include <QCloseEvent>
#include <QSignalSpy>
#include <QWindow>
#include <gtest/gtest.h>

namespace marok::client {
namespace {

struct TFilterCase
{
    const char* name;
    bool armed;
    QEvent::Type eventType;
    bool expectedSwallowed;
};
MAROK_PRINT_CASE_AS(TFilterCase, testCase.name)

class CloseFilterTest : public ::testing::TestWithParam<TFilterCase>
{
};

TEST_P(CloseFilterTest, SwallowsOnlyCloseWhileArmed)
{
    const TFilterCase& testCase = GetParam();
    TPreventCloseEventFilter filter;
    filter.armed = testCase.armed;
    // The spy has to be connected before the event is passed in, or the signal would be missed.
    QSignalSpy preventedSpy(&filter, &TPreventCloseEventFilter::preventedClose);
    QObject watched;
    // A bare QEvent carrying the type is enough here, so the filter has to decide by type().
    QEvent event(testCase.eventType);

    // Returning true from eventFilter() tells Qt to stop, so the watched object never sees the
    // event.
    EXPECT_EQ(filter.eventFilter(&watched, &event), testCase.expectedSwallowed);
    EXPECT_EQ(preventedSpy.count(), testCase.expectedSwallowed ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Table, CloseFilterTest,
                         ::testing::Values(TFilterCase{"ArmedClose", true, QEvent::Close, true},
                                           TFilterCase{"DisarmedClose", false, QEvent::Close, false},
                                           TFilterCase{"ArmedShow", true, QEvent::Show, false},
                                           TFilterCase{"ArmedKeyPress", true, QEvent::KeyPress, false}),
                         marok::test::TCaseNameMember());

TEST(CloseFilterOnWindowTest, ArmedFilterKeepsTheWindowOpenUntilDisarmed)
{
    QWindow window;
    window.show();
    // Armed is not set here: the first close below relies on a new filter being armed.
    TPreventCloseEventFilter filter;
    window.installEventFilter(&filter);
    QSignalSpy preventedSpy(&filter, &TPreventCloseEventFilter::preventedClose);

    window.close();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(preventedSpy.count(), 1);

    filter.armed = false;
    window.close();
    EXPECT_FALSE(window.isVisible());
    // The count stays at 1, as a close that goes through is not reported as prevented.
    EXPECT_EQ(preventedSpy.count(), 1);
}

}  // namespace
}  // namespace marok::client
