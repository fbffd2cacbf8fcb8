#pragma once

#include "main/jsonlinesprocess.h"
#include "main/testwaits.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QUrl>

namespace marok::test {

// Starts tests/fixtures/loginservice/fakeloginservice.py: HTTPS on 127.0.0.1 with a self-signed
// certificate made for this object. While the object lives, the process-wide default TLS
// configuration trusts that certificate (and nothing else is changed); the destructor restores
// it and stops the service.
class TFakeLoginService
{
public:
    // `world` gives the game server endpoints that successful answers name:
    // {"host", "protected_port", "unprotected_port"}.
    explicit TFakeLoginService(const QJsonObject& world = {});
    ~TFakeLoginService();

    // Before start: plain HTTP on 127.0.0.1 and no certificate, for a client in another process.
    void setPlainHttp(bool plainHttp) { m_plainHttp = plainHttp; }
    // Spins the event loop until the service has announced its port; false on any failure.
    bool start(int timeoutMilliseconds = waitLimitMilliseconds());
    QUrl url() const;

    // The requests received so far: {"path", "content_type", "content_disposition", "body"}.
    QJsonArray requests();
    // The body of the n-th request, parsed.
    QJsonObject requestBody(int index);
    bool waitForRequests(int count, int timeoutMilliseconds = waitLimitMilliseconds());

private:
    bool makeCertificate();
    void onLine(const QJsonObject& line);

    QJsonObject m_world;
    QTemporaryDir m_directory;
    int m_port = 0;
    bool m_plainHttp = false;
    QJsonArray m_requests;
    QSslConfiguration m_savedConfiguration;
    bool m_configurationChanged = false;
    // Last, so that it stops before the members its lines go to.
    TJsonLinesProcess m_process{[this](const QJsonObject& line) { onLine(line); }};
};

}  // namespace marok::test
