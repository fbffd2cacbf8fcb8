/*
 * Runs a Python script as a child process and hands each line of its standard output to a callback
 * as a JSON object. `start` launches the process and ties its output signal to `readAvailable`,
 * which gathers bytes in `m_pending` until a newline completes a line. The destructor asks the
 * script to stop by closing its input and kills it only after a full wait.
 */
#include "main/jsonlinesprocess.h"
#include "main/testsupport.h"

#include "main/testwaits.h"

#include <QJsonDocument>

namespace marok::test {

TJsonLinesProcess::TJsonLinesProcess(TLineHandler onLine)
    : m_onLine(std::move(onLine))
{
}

TJsonLinesProcess::~TJsonLinesProcess()
{
    if (!m_pProcess || m_pProcess->state() == QProcess::NotRunning)
        return;
    // Waiting below may still deliver output; the handler's owner may already be half gone.
    QObject::disconnect(m_pProcess.get(), nullptr, nullptr, nullptr);
    m_pProcess->closeWriteChannel();
    if (!m_pProcess->waitForFinished(waitLimitMilliseconds()))
        m_pProcess->kill();
    // Lets a killed process end before its QProcess is destroyed; after a normal exit this returns
    // at once.
    m_pProcess->waitForFinished(waitLimitMilliseconds());
}

void TJsonLinesProcess::start(const QString& script, const QJsonObject& argument, EArgumentRoad road)
{
    m_pProcess = std::make_unique<QProcess>();
    m_pProcess->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QObject::connect(m_pProcess.get(), &QProcess::readyReadStandardOutput, [this] { readAvailable(); });
    // Compact JSON holds no line breaks, so the document stays a single line on standard input.
    const QByteArray document = QJsonDocument(argument).toJson(QJsonDocument::Compact);
    if (road == EArgumentRoad::CommandLine) {
        m_pProcess->start(pythonInterpreter(), pythonArguments({script, QString::fromUtf8(document)}));
        return;
    }
    m_pProcess->start(pythonInterpreter(), pythonArguments({script, QStringLiteral("-")}));
    // Buffered until the script runs; the channel stays open, its close tells the script to stop.
    m_pProcess->write(document + '\n');
}

bool TJsonLinesProcess::waitForStarted(int timeoutMilliseconds)
{
    return m_pProcess && m_pProcess->waitForStarted(timeoutMilliseconds);
}

void TJsonLinesProcess::readAvailable()
{
    if (!m_pProcess)
        return;
    m_pending += m_pProcess->readAllStandardOutput();
    int newline;
    // Output may arrive cut anywhere: from `{"a":1}\n{"b"` the first object is handed over and
    // `{"b"` waits for the next read.
    while ((newline = m_pending.indexOf('\n')) >= 0) {
        // A line that is not a JSON object reaches the handler as an empty object.
        const QJsonObject line = QJsonDocument::fromJson(m_pending.left(newline)).object();
        // Removed before the handler runs, so a handler that calls `readAvailable` again does not
        // get the same line twice.
        m_pending.remove(0, newline + 1);
        m_onLine(line);
    }
}

QJsonArray eventsNamed(const QJsonArray& events, const QString& eventName, const QString& route)
{
    QJsonArray matching;
    for (const QJsonValue& value : events) {
        const QJsonObject event = value.toObject();
        if (event.value(QStringLiteral("event")).toString() == eventName
            && (route.isEmpty() || event.value(QStringLiteral("route")).toString() == route))
            matching.append(event);
    }
    return matching;
}

}  // namespace marok::test
