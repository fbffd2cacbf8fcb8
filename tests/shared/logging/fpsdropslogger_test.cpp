// The frame-drop logger keeps the durations of the last 200 frames and their sum.

#include "shared/logging/fpsdropslogger.h"

#include <gtest/gtest.h>

namespace {

using marok::logging::FPSDropsLogger;

TEST(FpsDropsLoggerTest, KeepsTheLastTwoHundredFramesAndTheirSum)
{
    FPSDropsLogger logger(QUrl(QStringLiteral("https://fps.example.invalid/receiver")));

    for (qint64 frame = 1; frame <= 250; ++frame)
        logger.recordFrameDuration(frame);

    EXPECT_EQ(logger.recordedFrameCount(), FPSDropsLogger::RECORDED_FRAMES);
    // Frames 51 to 250.
    EXPECT_EQ(logger.recordedDurationSum(), (51 + 250) * 200 / 2);
}

TEST(FpsDropsLoggerTest, AResetForgetsTheFrames)
{
    FPSDropsLogger logger(QUrl(QStringLiteral("https://fps.example.invalid/receiver")));
    logger.recordFrameDuration(400);

    logger.reset();
    logger.recordFrameDuration(16);

    EXPECT_EQ(logger.recordedFrameCount(), 1u);
    EXPECT_EQ(logger.recordedDurationSum(), 16);
}

}  // namespace
