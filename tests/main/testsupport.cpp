/*
 * Runs child processes synchronously and collects their exit code and output. runPython() puts
 * together the interpreter path, found once and kept, and the common options, and hands both to
 * runProcess(). Starting and finishing each get the full timeout, so a call can take about twice
 * that.
 */
#include "main/testsupport.h"

#include <QProcess>

namespace marok::test {

TProcessResult runProcess(const QString& program, const QStringList& arguments, const QByteArray& input,
                          int timeoutMilliseconds)
{
    TProcessResult result;
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(timeoutMilliseconds))
        return result;
    result.started = true;
    if (!input.isEmpty())
        process.write(input);
    // Without the end of input, a program that reads to the end would wait until the timeout.
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMilliseconds)) {
        process.kill();
        process.waitForFinished();
        // started is true here while exitCode stays -1 and both outputs stay empty.
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.standardOutput = process.readAllStandardOutput();
    result.standardError = process.readAllStandardError();
    return result;
}

const QString& pythonInterpreter()
{
    static const QString s_interpreter = [] {
        QProcess process;
        process.start(QStringLiteral("python3"),
                      pythonArguments({QStringLiteral("-c"), QStringLiteral("import sys; print(sys.executable)")}));
        // A failed start also leaves finished false, which gives the plain name as the fallback.
        const bool finished = process.waitForFinished(waitLimitMilliseconds());
        const QString path = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
        return finished && process.exitCode() == 0 && !path.isEmpty() ? path : QStringLiteral("python3");
    }();
    return s_interpreter;
}

QStringList pythonArguments(const QStringList& arguments)
{
    return QStringList{QStringLiteral("-S")} + arguments;
}

TProcessResult runPython(const QString& script, const QStringList& arguments, const QByteArray& input)
{
    return runProcess(pythonInterpreter(), pythonArguments(QStringList{QStringLiteral("-c"), script} + arguments),
                      input);
}

}  // namespace marok::test
