#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

namespace marok::test {

// Starts tests/fixtures/gameserver/fakeloginserver.py with a key pair made for this object and
// collects the events it reports. The server stops by itself, or when this object goes away.
class TFakeLoginGameServer
{
public:
    TFakeLoginGameServer();
    ~TFakeLoginGameServer();

    // Makes the key pair; the public modulus as 256 hexadecimal digits, empty on failure.
    QString makeKeyPair();
    // `config` as the script describes it; the key file is added here.
    bool start(QJsonObject config);
    quint16 port(const QString& route) const;

    QJsonArray events(const QString& eventName, const QString& route = {});
    bool waitForEvents(const QString& eventName, int count, const QString& route = {}, int timeoutMilliseconds = 15000);

private:
    void readOutput();

    QTemporaryDir m_Directory;
    std::unique_ptr<QProcess> m_pProcess;
    QByteArray m_Pending;
    QJsonObject m_Ports;
    QJsonArray m_Events;
};

}  // namespace marok::test
