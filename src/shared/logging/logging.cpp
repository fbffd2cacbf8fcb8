/*
 * Routes Qt's log messages into an Easylogging++ logger and the crash handler. configureLogging
 * sets the logger up before it installs qtMessageHandler, so the first message routed there finds
 * the file and format configured; removeQtMessageHandler takes the handler out again.
 * CurrentQtMessageHandler is the state they share and guards against a second installation.
 */
#include "shared/logging/logging.h"

#include "shared/crash/crashhandler.h"

#include <QFile>

#include <easylogging++.h>

#include <atomic>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace marok::logging {

const char* const FILE_LOGGER_ID = "EASY_LOGGING_FILE_LOGGER";

namespace {

// Null while no handler is installed; it is compared and set, never called through.
std::atomic<QtMessageHandler> CurrentQtMessageHandler{nullptr};

el::Configurations loggerConfiguration(const QString& logFilePath)
{
    el::Configurations configuration;
    configuration.setToDefault();
    // The process id tells apart the lines of two clients that write the same log.
    configuration.setGlobally(el::ConfigurationType::Format,
                              "[ %datetime{%Y-%M-%d %H:%m:%s,%g} " + std::to_string(getpid()) + " ] %msg");
    configuration.setGlobally(el::ConfigurationType::Filename, QFile::encodeName(logFilePath).toStdString());
    configuration.setGlobally(el::ConfigurationType::ToStandardOutput, "true");
    configuration.setGlobally(el::ConfigurationType::ToFile, "true");
    configuration.setGlobally(el::ConfigurationType::MaxLogFileSize, std::to_string(MAXIMUM_LOG_FILE_SIZE));
    return configuration;
}

// Returns false and leaves `level` unset for a value outside the enumeration.
bool levelOfMessageType(QtMsgType type, el::Level& level)
{
    switch (type) {
    case QtDebugMsg:
        level = el::Level::Debug;
        return true;
    case QtWarningMsg:
        level = el::Level::Warning;
        return true;
    case QtCriticalMsg:
        level = el::Level::Error;
        return true;
    case QtFatalMsg:
        level = el::Level::Fatal;
        return true;
    case QtInfoMsg:
        level = el::Level::Info;
        return true;
    }
    return false;
}

}  // namespace

void configureLogging(const QString& logFilePath)
{
    // Colour codes only where a terminal shows them, never into pipes or captured output.
    if (isatty(STDOUT_FILENO))
        el::Loggers::addFlag(el::LoggingFlag::ColoredTerminalOutput);
    el::Logger* pLogger = el::Loggers::getLogger(FILE_LOGGER_ID, true);
    const el::Configurations configuration = loggerConfiguration(logFilePath);
    el::Loggers::reconfigureLogger(pLogger, configuration);

    // The exchange succeeds only from null, so of two calls without a removal between them just
    // the first installs the handler.
    QtMessageHandler pExpected = nullptr;
    if (!CurrentQtMessageHandler.compare_exchange_strong(pExpected, &qtMessageHandler))
        throw std::runtime_error("CurrentQtMessageHandler != nullptr");
    qInstallMessageHandler(&qtMessageHandler);
}

void removeQtMessageHandler()
{
    qInstallMessageHandler(nullptr);
    CurrentQtMessageHandler.store(nullptr);
}

void qtMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QByteArray text = message.toLocal8Bit();
    // Qt leaves these null when messages carry no context, as in release builds by default.
    const char* file = context.file ? context.file : "";
    const char* function = context.function ? context.function : "";

    ::shared::TCrashHandler::instance().addRecentLogMessage(message);

    // The crash handler already has the text here, so a message of unknown type is still passed on
    // there, though not logged.
    el::Level level;
    if (!levelOfMessageType(type, level))
        return;
    // The temporary Writer writes the line when it is destroyed at the end of this statement,
    // hence before the abort below.
    el::base::Writer(level, file, context.line, function).construct(1, FILE_LOGGER_ID) << text.constData();
    if (type == QtFatalMsg)
        std::abort();
}

}  // namespace marok::logging
