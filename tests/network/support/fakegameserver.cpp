/*
 * Runs the Python server script as a child process and sorts the JSON lines it prints into one
 * port table and a growing list of events. The table is the first line that has a "protected" key,
 * and the lines around it count as events. Lines are taken in when a wait or an events() call
 * reads the process, so a test polls through these methods. waitUntilListening() has to succeed
 * before port() or url() gives a usable answer.
 */
#include "fakegameserver.h"

#include "gamecodecreference.h"

#include <QTest>

namespace marok::test {

TFakeGameServer::TFakeGameServer(const QJsonObject& scenario)
{
    QJsonObject withLifetime = scenario;
    // A scenario that names its own lifetime keeps it; the default is added to a copy, so the
    // caller's object is unchanged.
    if (!withLifetime.contains(QStringLiteral("lifetime")))
        withLifetime.insert(QStringLiteral("lifetime"), fixtureLifetimeSeconds());
    m_process.start(gameserverFixturesDir() + QStringLiteral("/fakegameserver.py"), withLifetime,
                    TJsonLinesProcess::EArgumentRoad::StandardInput);
}

TFakeGameServer::~TFakeGameServer() = default;

void TFakeGameServer::onLine(const QJsonObject& line)
{
    // Once the ports are known, a later line with a "protected" key is an event like the others
    // and cannot replace the table.
    if (m_ports.isEmpty() && line.contains(QStringLiteral("protected")))
        m_ports = line;
    else
        m_events.append(line);
}

bool TFakeGameServer::waitUntilListening(int timeoutMilliseconds)
{
    return QTest::qWaitFor(
        [this] {
            m_process.readAvailable();
            return !m_ports.isEmpty();
        },
        timeoutMilliseconds);
}

quint16 TFakeGameServer::port(const QString& route) const
{
    // A route that was not announced, or a call before the ports arrived, gives 0.
    return static_cast<quint16>(m_ports.value(route).toInt());
}

QString TFakeGameServer::url(const QString& route) const
{
    return QStringLiteral("tcp://127.0.0.1:%1").arg(port(route));
}

QJsonArray TFakeGameServer::events()
{
    m_process.readAvailable();
    return m_events;
}

QJsonArray TFakeGameServer::events(const QString& eventName, const QString& route)
{
    return eventsNamed(events(), eventName, route);
}

bool TFakeGameServer::waitForEvents(const QString& eventName, int count, const QString& route, int timeoutMilliseconds)
{
    // The count covers everything reported since the start, not since this call, so a second wait
    // for one more event must ask for the higher total.
    return QTest::qWaitFor([&] { return events(eventName, route).size() >= count; }, timeoutMilliseconds);
}

}  // namespace marok::test
