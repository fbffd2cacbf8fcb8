/*
 * Takes over Qt's message handler while the application object is being built. Ordinary messages
 * are collected in a list, and ending the guard restores the earlier handler and replays them in
 * order. A fatal message instead sets up logging, writes the collected messages and one summary
 * line, and ends the process.
 */
#include "client/applicationconstructionguard.h"

#include "shared/logging/logging.h"
#include "shared/product/marokfilesystemhelper.h"

#include <QDir>
#include <QFileInfo>
#include <QList>

#include <cstdio>
#include <unistd.h>

namespace marok::client {

namespace {

// Owns copies of the strings, because the context Qt passes to a handler holds bare pointers that
// need not outlive the call.
struct THeldMessage
{
    QtMsgType type;
    QString category;
    QString text;
};

QString s_logFilePath;
QtMessageHandler s_previousHandler = nullptr;
// Not null exactly while the guard is on.
QList<THeldMessage>* s_pHeldMessages = nullptr;

QString fatalLine(const QString& message)
{
    if (message.contains(QLatin1String("platform plugin")))
        return noDisplayText(qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("xcb")),
                             qEnvironmentVariable("DISPLAY"));
    // Only the first line of Qt's text is kept: "A\nB" becomes "Marok could not start: A".
    return QStringLiteral("Marok could not start: %1").arg(message.section(QLatin1Char('\n'), 0, 0));
}

[[noreturn]] void exitWithOneLine(const QString& message)
{
    const QString line = fatalLine(message);
    // Qt's own explanation stays in the log, below the line that matters.
    marok::logging::configureLogging(s_logFilePath);
    const QMessageLogContext context;
    // Held messages are logged as warnings whatever their type was, with the category written into
    // the text because the context is a blank one.
    for (const THeldMessage& held : *s_pHeldMessages)
        marok::logging::qtMessageHandler(QtWarningMsg, context, held.category + QStringLiteral(": ") + held.text);
    marok::logging::qtMessageHandler(QtWarningMsg, context, message);
    marok::logging::qtMessageHandler(QtCriticalMsg, context, line);
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    // _exit flushes no stdio buffers, so both streams have to be flushed by hand.
    std::fflush(stderr);
    std::fflush(stdout);
    ::_exit(1);
}

void guardHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg)
        exitWithOneLine(message);
    s_pHeldMessages->append({type, QString::fromUtf8(context.category ? context.category : ""), message});
}

}  // namespace

void startApplicationConstructionGuard(const QString& logFilePath)
{
    s_logFilePath = logFilePath;
    s_pHeldMessages = new QList<THeldMessage>();
    s_previousHandler = qInstallMessageHandler(&guardHandler);
}

void endApplicationConstructionGuard()
{
    if (s_pHeldMessages == nullptr)
        return;
    // The handler is restored before the replay; otherwise the replayed messages would come back
    // to guardHandler, whose list is gone by then.
    qInstallMessageHandler(s_previousHandler);
    const QList<THeldMessage> held = *s_pHeldMessages;
    delete s_pHeldMessages;
    s_pHeldMessages = nullptr;
    for (const THeldMessage& message : held) {
        // The context stores just a pointer to these bytes, so the array has to live until the
        // message is output.
        const QByteArray category = message.category.toUtf8();
        const QMessageLogContext context(nullptr, 0, nullptr, category.isEmpty() ? nullptr : category.constData());
        qt_message_output(message.type, context, message.text);
    }
}

QString noDisplayText(const QString& platform, const QString& display)
{
    return QStringLiteral("Marok could not start: no display could be opened (platform \"%1\", DISPLAY \"%2\").")
        .arg(platform, display);
}

QString logFilePathOfThisInstallation()
{
    const QString executable = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    QDir base = executable.isEmpty() ? QDir::current() : QFileInfo(executable).dir();
    base.cdUp();  // the base directory, as the product's file-system helper has it
    return base.filePath(marok::shared::LOG_DIRECTORY_NAME + QLatin1Char('/') + marok::shared::CLIENT_LOG_FILE_NAME);
}

}  // namespace marok::client
