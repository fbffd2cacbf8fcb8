#include "shared/logging/logging.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The application's close hands messages back to Qt's default handler; logging must then
// accept being set up again instead of insisting that its handler is still installed.
TEST(LoggingCloseTest, RemovedHandlerLetsLoggingBeConfiguredAgain)
{
    QTemporaryDir directory;
    const QString logFile = directory.filePath(QStringLiteral("log/client.log"));
    const QtMessageHandler before = qInstallMessageHandler(nullptr);

    marok::logging::configureLogging(logFile);
    EXPECT_THROW(marok::logging::configureLogging(logFile), std::runtime_error);

    marok::logging::removeQtMessageHandler();
    const QtMessageHandler afterRemoval = qInstallMessageHandler(nullptr);
    EXPECT_NE(afterRemoval, &marok::logging::qtMessageHandler);

    EXPECT_NO_THROW(marok::logging::configureLogging(logFile));
    marok::logging::removeQtMessageHandler();
    qInstallMessageHandler(before);
}

}  // namespace
