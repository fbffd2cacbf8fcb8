#include "fakeloginservice.h"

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
    if (m_configurationChanged)
        QSslConfiguration::setDefaultConfiguration(m_savedConfiguration);
}

namespace {

struct TCertificatePair
{
    QByteArray keyPem;
    // Empty when openssl could not make the pair.
    QByteArray certificatePem;
};

// One certificate per test process: making its 2048-bit key is most of what a service's start
// costs, and each service still serves it from a folder of its own.
const TCertificatePair& processCertificate()
{
    static const TCertificatePair pair = [] {
        TCertificatePair made;
        QTemporaryDir directory;
        if (!directory.isValid())
            return made;
        const QString keyPath = directory.filePath(QStringLiteral("key.pem"));
        const QString certificatePath = directory.filePath(QStringLiteral("certificate.pem"));
        const auto openssl = runProcess(QStringLiteral("openssl"),
                                        {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                                         "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", keyPath,
                                         "-out", certificatePath});
        if (openssl.exitCode != 0)
            return made;
        made.keyPem = readBytes(keyPath);
        made.certificatePem = readBytes(certificatePath);
        return made;
    }();
    return pair;
}

}  // namespace

bool TFakeLoginService::makeCertificate()
{
    const TCertificatePair& pair = processCertificate();
    if (pair.keyPem.isEmpty() || pair.certificatePem.isEmpty())
        return false;
    writeBytes(m_directory.filePath(QStringLiteral("key.pem")), pair.keyPem);
    writeBytes(m_directory.filePath(QStringLiteral("certificate.pem")), pair.certificatePem);
    const QSslCertificate certificate(pair.certificatePem);
    if (certificate.isNull())
        return false;
    m_savedConfiguration = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = m_savedConfiguration;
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
    if (index < 0 || index >= all.size())
        return {};
    const QString body = all.at(index).toObject().value(QStringLiteral("body")).toString();
    return QJsonDocument::fromJson(body.toUtf8()).object();
}

bool TFakeLoginService::waitForRequests(int count, int timeoutMilliseconds)
{
    return QTest::qWaitFor([this, count] { return requests().size() >= count; }, timeoutMilliseconds);
}

}  // namespace marok::test
