#include "main/testsupport.h"
#include "main/testwaits.h"
#include "shared/network/downloadpool.h"
#include "shared/network/jsondocumentuploaderbase.h"
#include "shared/network/networkurlpolicy.h"

#include <QFile>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(NetworkUrlPolicyTest, HttpsEverywhereHttpOnlyOnLoopback)
{
    struct Case
    {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://services.marok.invalid/clientservices/loginservice.php", true},
        {"HTTPS://services.marok.invalid/", true},
        {"https://127.0.0.1:8443/", true},
        {"http://127.0.0.1:8080/upload", true},
        {"http://127.1.2.3/", true},
        {"http://[::1]:8080/", true},
        {"http://localhost:8080/", true},
        {"http://services.marok.invalid/", false},
        {"http://10.0.0.1/", false},
        {"http://127.0.0.1.services.marok.invalid/", false},
        {"http://localhost.services.marok.invalid/", false},
        {"file:///etc/hostname", false},
        {"ftp://127.0.0.1/", false},
        {"data:text/plain,hello", false},
        {"qrc:/conf/config.ini", false},
        {"https:///no-host", false},
        {"/relative/path", false},
        {"", false},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.url);
        EXPECT_EQ(shared::isAllowedServiceUrl(QUrl(QString::fromLatin1(testCase.url))), testCase.allowed);
    }
}

TEST(NetworkUrlPolicyTest, LocalDocumentsAreBundledOrLocalFiles)
{
    const std::pair<const char*, bool> cases[] = {
        {"qrc:/tutorial/tutorial-catalog.json", true},
        {"file:///home/player/dumps/a.sdump", true},
        {"FILE:///x", true},
        {"https://127.0.0.1/", false},
        {"ftp://127.0.0.1/", false},
        {"/relative/path", false},
        {"", false},
    };
    for (const auto& [url, local] : cases) {
        SCOPED_TRACE(url);
        EXPECT_EQ(shared::isLocalDocumentUrl(QUrl(QString::fromLatin1(url))), local);
    }
}

// An https server on 127.0.0.1 with a self-signed certificate made by openssl for this test.
// Clients must refuse it: the client never ignores TLS errors.
class SelfSignedTlsServer : public QTcpServer
{
public:
    bool start()
    {
        if (!m_directory.isValid())
            return false;
        const QString keyPath = m_directory.filePath(QStringLiteral("key.pem"));
        const QString certificatePath = m_directory.filePath(QStringLiteral("certificate.pem"));
        const auto openssl = marok::test::runProcess(QStringLiteral("openssl"),
                                                     {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1",
                                                      "-subj", "/CN=127.0.0.1", "-keyout", keyPath, "-out",
                                                      certificatePath});
        if (openssl.exitCode != 0)
            return false;
        QFile keyFile(keyPath);
        QFile certificateFile(certificatePath);
        if (!keyFile.open(QIODevice::ReadOnly) || !certificateFile.open(QIODevice::ReadOnly))
            return false;
        m_key = QSslKey(keyFile.readAll(), QSsl::Rsa);
        m_certificate = QSslCertificate(certificateFile.readAll());
        return !m_key.isNull() && !m_certificate.isNull() && listen(QHostAddress::LocalHost, 0);
    }

    QUrl url() const { return QUrl(QStringLiteral("https://127.0.0.1:%1/service").arg(serverPort())); }

protected:
    void incomingConnection(qintptr socketDescriptor) override
    {
        auto* pSocket = new QSslSocket(this);
        if (!pSocket->setSocketDescriptor(socketDescriptor)) {
            delete pSocket;
            return;
        }
        pSocket->setPrivateKey(m_key);
        pSocket->setLocalCertificate(m_certificate);
        connect(pSocket, &QSslSocket::encrypted, pSocket, [pSocket] {
            pSocket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}");
            pSocket->disconnectFromHost();
        });
        pSocket->startServerEncryption();
    }

private:
    QTemporaryDir m_directory;
    QSslKey m_key;
    QSslCertificate m_certificate;
};

class UntrustedCertificateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!QSslSocket::supportsSsl())
            GTEST_SKIP() << "Qt has no TLS backend here";
        ASSERT_TRUE(m_server.start());
    }

    SelfSignedTlsServer m_server;
};

TEST_F(UntrustedCertificateTest, UploadFails)
{
    shared::TJsonDocumentUploaderBase uploader(nullptr, std::make_unique<shared::TJsonDocumentHttpPostSender>());
    QSignalSpy senderSpy(uploader.getSender(), &shared::TJsonDocumentHttpPostSender::finished);
    QSignalSpy uploaderSpy(&uploader, &shared::TJsonDocumentUploaderBase::finished);
    uploader.upload(m_server.url(), QJsonDocument(QJsonObject{{"a", 1}}));
    ASSERT_TRUE(uploaderSpy.wait(marok::test::waitLimitMilliseconds()));
    EXPECT_FALSE(uploaderSpy.first().at(0).toBool());
    EXPECT_EQ(senderSpy.first().at(0).value<QNetworkReply::NetworkError>(), QNetworkReply::SslHandshakeFailedError);
}

TEST_F(UntrustedCertificateTest, DownloadFails)
{
    shared::TDownloadPool pool(1, std::make_unique<shared::QNetworkAccessManagerWrapper>());
    QSignalSpy failedSpy(&pool, &shared::TDownloadPool::failed);
    QSignalSpy successSpy(&pool, &shared::TDownloadPool::success);
    pool.download(m_server.url());
    ASSERT_TRUE(failedSpy.wait(marok::test::waitLimitMilliseconds()));
    EXPECT_EQ(failedSpy.first().at(1).value<QNetworkReply::NetworkError>(), QNetworkReply::SslHandshakeFailedError);
    EXPECT_TRUE(successSpy.isEmpty());
}

}  // namespace
