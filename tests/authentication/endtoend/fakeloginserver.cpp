/*
 * Runs a Python login and game server as a child process and follows it through JSON lines on its
 * standard output. The key file has to be made before start(), which passes its path to the
 * script. A line with an "event" member is appended to the event list, any other line replaces the
 * port table, and start() waits for that table to fill. Tests then query or await events, which
 * stay in the list after being read.
 */
#include "fakeloginserver.h"

#include "main/testsupport.h"

#include <QJsonDocument>
#include <QTest>

namespace marok::test {

TFakeLoginGameServer::TFakeLoginGameServer() = default;

// Closes the child's input and gives it five seconds to exit by itself before killing it. The last
// wait lets a killed process be collected before QProcess is destroyed.
TFakeLoginGameServer::~TFakeLoginGameServer()
{
    if (m_pProcess) {
        m_pProcess->closeWriteChannel();
        if (!m_pProcess->waitForFinished(5000))
            m_pProcess->kill();
        m_pProcess->waitForFinished(1000);
    }
}

// Returns the public modulus as hexadecimal text, or an empty string if either openssl call fails.
QString TFakeLoginGameServer::makeKeyPair()
{
    const QString keyFile = m_Directory.filePath(QStringLiteral("gameserver-key.pem"));
    if (runProcess(QStringLiteral("openssl"), {"genrsa", "-out", keyFile, "1024"}).exitCode != 0)
        return {};
    const TProcessResult modulus = runProcess(QStringLiteral("openssl"), {"rsa", "-in", keyFile, "-modulus", "-noout"});
    const QByteArray line = modulus.standardOutput.trimmed();
    if (modulus.exitCode != 0 || !line.startsWith("Modulus="))
        return {};
    // "Modulus=" has 8 characters, so "Modulus=C1A3" gives "C1A3".
    return QString::fromLatin1(line.mid(8));
}

bool TFakeLoginGameServer::start(QJsonObject config)
{
    config.insert(QStringLiteral("rsa_key_file"), m_Directory.filePath(QStringLiteral("gameserver-key.pem")));
    m_pProcess = std::make_unique<QProcess>();
    // Error output goes to the test's own, which keeps it from mixing with the JSON lines.
    m_pProcess->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QObject::connect(m_pProcess.get(), &QProcess::readyReadStandardOutput, [this] { readOutput(); });
    m_pProcess->start(QStringLiteral("python3"),
                      {QStringLiteral(MAROK_GAMESERVER_FIXTURES_DIR "/fakeloginserver.py"),
                       QString::fromUtf8(QJsonDocument(config).toJson(QJsonDocument::Compact))});
    if (!m_pProcess->waitForStarted(5000))
        return false;
    return QTest::qWaitFor([this] { return !m_Ports.isEmpty(); }, 15000);
}

quint16 TFakeLoginGameServer::port(const QString& route) const
{
    // An unknown route gives 0.
    return quint16(m_Ports.value(route).toInt());
}

void TFakeLoginGameServer::readOutput()
{
    m_Pending += m_pProcess->readAllStandardOutput();
    int newline;
    // Output arrives in arbitrary pieces, so only text up to a newline is parsed and an unfinished
    // line waits in m_Pending for the rest.
    while ((newline = m_Pending.indexOf('\n')) >= 0) {
        const QJsonObject line = QJsonDocument::fromJson(m_Pending.left(newline)).object();
        m_Pending.remove(0, newline + 1);
        if (line.contains(QStringLiteral("event")))
            m_Events.append(line);
        else
            m_Ports = line;
    }
}

// Fetches pending output first, so the result does not depend on the ready signal having been
// handled. An empty route matches events of any route.
QJsonArray TFakeLoginGameServer::events(const QString& eventName, const QString& route)
{
    if (m_pProcess)
        readOutput();
    QJsonArray matching;
    for (const QJsonValue& value : m_Events) {
        const QJsonObject event = value.toObject();
        if (event.value(QStringLiteral("event")).toString() == eventName
            && (route.isEmpty() || event.value(QStringLiteral("route")).toString() == route))
            matching.append(event);
    }
    return matching;
}

bool TFakeLoginGameServer::waitForEvents(const QString& eventName, int count, const QString& route,
                                         int timeoutMilliseconds)
{
    // Counts all matching events since the start, not just new ones: after two earlier matches,
    // waiting for one more needs a count of 3.
    return QTest::qWaitFor([&] { return events(eventName, route).size() >= count; }, timeoutMilliseconds);
}

}  // namespace marok::test
