/*
 * Runs the fake game server script as a child process and turns the JSON lines it prints into
 * ports and events that a test can query. makeKeyPair() comes first, because start() only passes
 * on the path of the key file. Lines reach onLine() while the event loop spins or when events()
 * drains the process, and the frame and request queries are all built on events().
 */
#include "fakeloginserver.h"

#include "processsecrets.h"

#include "main/checkoutpaths.h"
#include "main/testsupport.h"

#include <QFile>
#include <QTest>

#include <algorithm>

namespace marok::test {

TFakeLoginGameServer::TFakeLoginGameServer() = default;

TFakeLoginGameServer::~TFakeLoginGameServer() = default;

QString TFakeLoginGameServer::makeKeyPair()
{
    const TProcessSecret& pair = gameServerKeyPair();
    QFile keyFile(m_directory.filePath(QStringLiteral("gameserver-key.pem")));
    // A short write counts as failure too. The file is closed when this function returns, so the
    // whole key is on disk before start() can hand over its path.
    if (!pair.isValid() || !keyFile.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || keyFile.write(pair.privateKeyPem) != pair.privateKeyPem.size())
        return {};
    return QString::fromLatin1(pair.publicPart);
}

bool TFakeLoginGameServer::start(QJsonObject config)
{
    config.insert(QStringLiteral("rsa_key_file"), m_directory.filePath(QStringLiteral("gameserver-key.pem")));
    if (!config.contains(QStringLiteral("lifetime")))
        config.insert(QStringLiteral("lifetime"), fixtureLifetimeSeconds());
    // The configuration travels over standard input instead of the command line.
    m_process.start(marok::test::sourcePath(QStringLiteral("tests/fixtures/gameserver/fakeloginserver.py")), config,
                    TJsonLinesProcess::EArgumentRoad::StandardInput);
    if (!m_process.waitForStarted(waitLimitMilliseconds()))
        return false;
    // Being started is not enough: the ports are known only once the script has announced them.
    return QTest::qWaitFor([this] { return !m_ports.isEmpty(); }, waitLimitMilliseconds());
}

quint16 TFakeLoginGameServer::port(const QString& route) const
{
    // An unknown route, or a call before the announcement, gives 0.
    return quint16(m_ports.value(route).toInt());
}

void TFakeLoginGameServer::onLine(const QJsonObject& line)
{
    // Only events carry an "event" key; any other line is taken as the port table and replaces the
    // whole of it.
    if (line.contains(QStringLiteral("event")))
        m_events.append(line);
    else
        m_ports = line;
}

QJsonArray TFakeLoginGameServer::events(const QString& eventName, const QString& route)
{
    // Picks up lines already waiting, so that the result does not depend on the event loop having
    // run.
    m_process.readAvailable();
    return eventsNamed(m_events, eventName, route);
}

QStringList TFakeLoginGameServer::frameBodies(const QString& route)
{
    QStringList bodies;
    for (const QJsonValue& frame : events(QStringLiteral("frame"), route))
        bodies << frame.toObject().value(QStringLiteral("body")).toString();
    return bodies;
}

QStringList TFakeLoginGameServer::frameBodies(int first, const QString& route)
{
    return frameBodies(route).mid(first);
}

QStringList TFakeLoginGameServer::requestBodies(const QString& route)
{
    // Opcodes 29 (Ping) and 30 (PingBack), bodies of their opcode alone.
    static const QStringList keepAlive{QStringLiteral("1d"), QStringLiteral("1e")};
    QStringList bodies = frameBodies(route);
    // Only a body equal to the bare opcode goes; a longer one that starts with "1d" stays, and the
    // order is kept.
    bodies.erase(
        std::remove_if(bodies.begin(), bodies.end(), [](const QString& body) { return keepAlive.contains(body); }),
        bodies.end());
    return bodies;
}

bool TFakeLoginGameServer::waitForTheClientToReadTheScript(int timeoutMilliseconds)
{
    // Opcode 30, PingBack: the client sends one only in answer to the server's Ping.
    return QTest::qWaitFor([this] { return frameBodies().contains(QStringLiteral("1e")); }, timeoutMilliseconds);
}

bool TFakeLoginGameServer::waitForEvents(const QString& eventName, int count, const QString& route,
                                         int timeoutMilliseconds)
{
    // Counts from the server's start, not from this call: to await a second event, pass 2.
    return QTest::qWaitFor([&] { return events(eventName, route).size() >= count; }, timeoutMilliseconds);
}

}  // namespace marok::test
