#pragma once

#include "main/jsonlinesprocess.h"
#include "main/testwaits.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>

namespace marok::test {

// Starts tests/fixtures/gameserver/fakeloginserver.py with the test process's key pair and
// collects the events it reports. The server stops by itself (after fixtureLifetimeSeconds()
// unless the config names a lifetime), or when this object goes away.
class TFakeLoginGameServer
{
public:
    TFakeLoginGameServer();
    ~TFakeLoginGameServer();

    // Gives the server the test process's key pair (made at the first call); the public modulus
    // as 256 hexadecimal digits, empty on failure.
    QString makeKeyPair();
    // `config` as the script describes it; the key file is added here.
    bool start(QJsonObject config);
    quint16 port(const QString& route) const;

    QJsonArray events(const QString& eventName, const QString& route = {});
    // Every client body the server saw after the login, in order, as hexadecimal text.
    QStringList frameBodies(const QString& route = {});
    // The same from the first-th body on: what the client sent since a test counted the frames.
    QStringList frameBodies(int first, const QString& route = {});
    // The same without the link's keep-alive (the client's Pings and PingBacks): the client sends
    // those on its own clock, so a test that compares what a stretch of time sent must not see them.
    QStringList requestBodies(const QString& route = {});
    bool waitForEvents(const QString& eventName, int count, const QString& route = {},
                       int timeoutMilliseconds = waitLimitMilliseconds());
    // Waits until the client has answered the server's first Ping, which follows the login
    // answer, the scripted bodies and the world entry: the client handles what it reads in order,
    // so every one of them has been handled by then. A count of the client's messages is no such
    // marker: the links' challenges count too, and a turn may end between two bodies.
    bool waitForTheClientToReadTheScript(int timeoutMilliseconds = waitLimitMilliseconds());

private:
    void onLine(const QJsonObject& line);

    QTemporaryDir m_directory;
    QJsonObject m_ports;
    QJsonArray m_events;
    // Last, so that it stops before the members its lines go to.
    TJsonLinesProcess m_process{[this](const QJsonObject& line) { onLine(line); }};
};

}  // namespace marok::test
