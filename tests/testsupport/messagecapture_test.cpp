// The message capture of the tests: it keeps what it catches, and a fatal message still reaches
// standard error before Qt ends the process, so that a test that dies under a capture says why.
#include "main/messagecapture.h"

#include <QtGlobal>

#include <gtest/gtest.h>

namespace {

using marok::test::TMessageCapture;

TEST(MessageCapture, KeepsTheMessagesOfEachTypeAndTakingForgetsThem)
{
    TMessageCapture capture;
    qWarning("first warning");
    qCritical("a critical line");
    qWarning("second warning");

    EXPECT_EQ(capture.warnings(), QStringList({QStringLiteral("first warning"), QStringLiteral("second warning")}));
    EXPECT_EQ(capture.takeMessages(QtCriticalMsg), QStringList{QStringLiteral("a critical line")});
    EXPECT_TRUE(capture.messages(QtCriticalMsg).isEmpty());
    EXPECT_EQ(capture.warnings().size(), 2);
}

TEST(MessageCaptureDeathTest, AFatalMessageUnderACaptureStillReachesStandardError)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            TMessageCapture capture;
            qFatal("the reason this test died");
        },
        "the reason this test died");
}

}  // namespace
