#pragma once

#include "main/jsonlinesprocess.h"
#include "main/testwaits.h"

#include <QJsonArray>
#include <QJsonObject>

namespace marok::test {

// Starts tests/fixtures/gameserver/fakegameserver.py on 127.0.0.1 with a scenario (see the
// script's description) and collects the events it reports. The server stops by itself after
// the scenario's lifetime (fixtureLifetimeSeconds() unless the scenario names one), or when
// this object goes away.
class TFakeGameServer
{
public:
    explicit TFakeGameServer(const QJsonObject& scenario);
    ~TFakeGameServer();

    // Spins the event loop until the server has announced its ports.
    bool waitUntilListening(int timeoutMilliseconds = waitLimitMilliseconds());
    quint16 port(const QString& route) const;
    // "tcp://127.0.0.1:<port>" of a route.
    QString url(const QString& route) const;

    QJsonArray events();
    QJsonArray events(const QString& eventName, const QString& route = {});
    // Spins the event loop until `count` events of that name (and route) were reported.
    bool waitForEvents(const QString& eventName, int count, const QString& route = {},
                       int timeoutMilliseconds = waitLimitMilliseconds());

private:
    void onLine(const QJsonObject& line);

    QJsonObject m_ports;
    QJsonArray m_events;
    // Last, so that it stops before the members its lines go to.
    TJsonLinesProcess m_process{[this](const QJsonObject& line) { onLine(line); }};
};

}  // namespace marok::test
