#pragma once

#include <QString>
#include <QtGlobal>

namespace marok::logging {

// The logger that writes client.log and standard output.
extern const char* const FILE_LOGGER_ID;
// The size at which client.log is emptied after the line that reached it.
constexpr qint64 MAXIMUM_LOG_FILE_SIZE = 1048576;

// The entry point of logging, called once early at start-up with the path of client.log:
// configures the file logger ("[ <date time,ms> ] <message>" lines to the file, created with its
// directories, and to standard output) and installs qtMessageHandler, so that every Qt message
// from then on is logged and remembered for crash reports.
// Throws std::runtime_error "CurrentQtMessageHandler != nullptr" when called a second time
// (the logger is reconfigured all the same).
void configureLogging(const QString& logFilePath);

// Undoes the handler part of configureLogging at the application's close: Qt's default handler
// is back and configureLogging may be called again. Messages from then on bypass client.log.
void removeQtMessageHandler();

// The installed Qt message handler: hands the text to the crash handler's recent messages, then
// writes it with the level of its type; a fatal message aborts the process.
void qtMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);

}  // namespace marok::logging
