#include "fakegameserver.h"

#include "gamecodecreference.h"

#include <QJsonDocument>
#include <QTest>

namespace marok::test {

TFakeGameServer::TFakeGameServer(const QJsonObject& scenario)
    : m_pProcess(std::make_unique<QProcess>())
{
    m_pProcess->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_pProcess->start(QStringLiteral("python3"),
                      {gameserverFixturesDir() + QStringLiteral("/fakegameserver.py"),
                       QString::fromUtf8(QJsonDocument(scenario).toJson(QJsonDocument::Compact))});
}

TFakeGameServer::~TFakeGameServer()
{
    if (m_pProcess->state() != QProcess::NotRunning) {
        m_pProcess->closeWriteChannel();
        if (!m_pProcess->waitForFinished(3000)) {
            m_pProcess->kill();
            m_pProcess->waitForFinished(3000);
        }
    }
}

void TFakeGameServer::readOutput()
{
    m_pending += m_pProcess->readAllStandardOutput();
    int end = 0;
    while ((end = m_pending.indexOf('\n')) >= 0) {
        const QJsonObject object = QJsonDocument::fromJson(m_pending.left(end)).object();
        m_pending.remove(0, end + 1);
        if (m_ports.isEmpty() && object.contains(QStringLiteral("protected")))
            m_ports = object;
        else
            m_events.append(object);
    }
}

bool TFakeGameServer::waitUntilListening(int timeoutMilliseconds)
{
    return QTest::qWaitFor(
        [this] {
            readOutput();
            return !m_ports.isEmpty();
        },
        timeoutMilliseconds);
}

quint16 TFakeGameServer::port(const QString& route) const
{
    return static_cast<quint16>(m_ports.value(route).toInt());
}

QString TFakeGameServer::url(const QString& route) const
{
    return QStringLiteral("tcp://127.0.0.1:%1").arg(port(route));
}

QJsonArray TFakeGameServer::events()
{
    readOutput();
    return m_events;
}

QJsonArray TFakeGameServer::events(const QString& eventName, const QString& route)
{
    QJsonArray matching;
    for (const QJsonValue& value : events()) {
        const QJsonObject object = value.toObject();
        if (object.value(QStringLiteral("event")).toString() == eventName
            && (route.isEmpty() || object.value(QStringLiteral("route")).toString() == route))
            matching.append(object);
    }
    return matching;
}

bool TFakeGameServer::waitForEvents(const QString& eventName, int count, const QString& route,
                                    int timeoutMilliseconds)
{
    return QTest::qWaitFor([&] { return events(eventName, route).size() >= count; }, timeoutMilliseconds);
}

}  // namespace marok::test
