#include "main/testsupport.h"

#include <QProcess>

namespace marok::test {

TProcessResult runProcess(const QString& program, const QStringList& arguments,
                          const QByteArray& input, int timeoutMilliseconds)
{
    TProcessResult result;
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(timeoutMilliseconds))
        return result;
    result.started = true;
    if (!input.isEmpty())
        process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMilliseconds)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.standardOutput = process.readAllStandardOutput();
    result.standardError = process.readAllStandardError();
    return result;
}

TProcessResult runPython(const QString& script, const QStringList& arguments, const QByteArray& input)
{
    return runProcess(QStringLiteral("python3"), QStringList{QStringLiteral("-c"), script} + arguments, input);
}

}  // namespace marok::test
