/*
 * Runs the fake login service script and collects the requests it reports. start() prepares the
 * certificate unless plain HTTP was chosen, launches the script and waits for the port, which
 * url() then needs. The certificate is also added to the process-wide TLS defaults, and the
 * destructor takes that change back. Requests arrive as JSON lines through onLine() and are read
 * through requests().
 */
#include "fakeloginservice.h"

#include "processsecrets.h"

#include "main/checkoutpaths.h"
#include "main/testfiles.h"
#include "main/testsupport.h"

#include <QJsonDocument>
#include <QSslCertificate>
#include <QTest>

namespace marok::test {

TFakeLoginService::TFakeLoginService(const QJsonObject& world)
    : m_world(world)
{
}

TFakeLoginService::~TFakeLoginService()
{
    // Without this check, an object that never got as far as the change would overwrite the
    // defaults with an empty saved configuration.
    if (m_configurationChanged)
        QSslConfiguration::setDefaultConfiguration(m_savedConfiguration);
}

bool TFakeLoginService::makeCertificate()
{
    const TProcessSecret& pair = loginServiceCertificate();
    if (!pair.isValid())
        return false;
    // The script is another process and gets the pair as files; their names must match those in
    // start().
    writeBytes(m_directory.filePath(QStringLiteral("key.pem")), pair.privateKeyPem);
    writeBytes(m_directory.filePath(QStringLiteral("certificate.pem")), pair.publicPart);
    const QSslCertificate certificate(pair.publicPart);
    if (certificate.isNull())
        return false;
    m_savedConfiguration = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = m_savedConfiguration;
    // Appends to the existing authorities, so connections to other hosts validate as before.
    trusting.setCaCertificates(trusting.caCertificates() << certificate);
    QSslConfiguration::setDefaultConfiguration(trusting);
    m_configurationChanged = true;
    return true;
}

bool TFakeLoginService::start(int timeoutMilliseconds)
{
    if (!m_directory.isValid() || (!m_plainHttp && !makeCertificate()))
        return false;
    QJsonObject config;
    if (m_plainHttp) {
        config.insert(QStringLiteral("plain_http"), true);
    } else {
        config.insert(QStringLiteral("certificate"), m_directory.filePath(QStringLiteral("certificate.pem")));
        config.insert(QStringLiteral("key"), m_directory.filePath(QStringLiteral("key.pem")));
    }
    config.insert(QStringLiteral("lifetime"), fixtureLifetimeSeconds());
    if (!m_world.isEmpty())
        config.insert(QStringLiteral("world"), m_world);
    m_process.start(marok::test::sourcePath(QStringLiteral("tests/fixtures/loginservice/fakeloginservice.py")), config);
    // The limit applies to each of the two waits, so start() can take up to twice as long.
    if (!m_process.waitForStarted(timeoutMilliseconds))
        return false;
    return QTest::qWaitFor([this] { return m_port != 0; }, timeoutMilliseconds);
}

QUrl TFakeLoginService::url() const
{
    return QUrl(QStringLiteral("%1://127.0.0.1:%2/clientservices/loginservice.php")
                    .arg(m_plainHttp ? QStringLiteral("http") : QStringLiteral("https"))
                    .arg(m_port));
}

void TFakeLoginService::onLine(const QJsonObject& line)
{
    // The announcement is told apart by its "port" key; every other line is stored as a request.
    if (line.contains(QStringLiteral("port")))
        m_port = line.value(QStringLiteral("port")).toInt();
    else
        m_requests.append(line);
}

QJsonArray TFakeLoginService::requests()
{
    m_process.readAvailable();
    return m_requests;
}

QJsonObject TFakeLoginService::requestBody(int index)
{
    const QJsonArray all = requests();
    // An index of -1, which "last request" becomes when there are none, gives an empty object.
    if (index < 0 || index >= all.size())
        return {};
    const QString body = all.at(index).toObject().value(QStringLiteral("body")).toString();
    // A body that is not a JSON object also comes back empty.
    return QJsonDocument::fromJson(body.toUtf8()).object();
}

bool TFakeLoginService::waitForRequests(int count, int timeoutMilliseconds)
{
    return QTest::qWaitFor([this, count] { return requests().size() >= count; }, timeoutMilliseconds);
}

}  // namespace marok::test
