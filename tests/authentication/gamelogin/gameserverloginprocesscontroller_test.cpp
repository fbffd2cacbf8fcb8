/*
 * Checks how a login request becomes stored login data and a connection request with up to two
 * routes, and how the login key is read from the settings. The controller works on a recording
 * connection that opens no links, so tests inspect the recorded routes or emit the connection's
 * signals by hand. The info object is shared between fixture and controller, which lets a test
 * read what the controller stored.
 */
#include "authentication/authenticationandencryptioninfo.h"
#include "authentication/gameserverloginprocesscontroller.h"
#include "authentication/gameserverloginpublickey.h"
#include "config/marokconfig.h"
#include "main/fakeclock.h"
#include "main/messagecapture.h"
#include "main/testsupport.h"
#include "network/dualconnectioninfo.h"
#include "network/dualconnectionurlinfo.h"
#include "network/gameserverdualconnection.h"
#include "shared/crypto/hashhelper.h"
#include "shared/crypto/rsahelper.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace marok::authentication;

namespace {

// Records the connection request instead of opening links.
class TRecordingDualConnection : public marok::network::TGameserverDualConnection
{
public:
    // The base class gets an empty list of links and a fake clock, so no socket is created.
    TRecordingDualConnection()
        : TGameserverDualConnection(
            std::make_unique<marok::network::TDualConnectionInfo>(marok::network::TDualConnectionInfo::TConnections{}),
            std::make_shared<marok::test::TFakeClock>())
    {
    }

    // Keeps only the latest request. The pointer stays null until the controller calls this, which
    // lets a test prove that no request was made.
    void requestConnection(std::shared_ptr<marok::network::TDualConnectionUrlInfo> pUrlInfo,
                           const QString& worldName) override
    {
        m_pUrlInfo = std::move(pUrlInfo);
        m_worldName = worldName;
    }

    std::shared_ptr<marok::network::TDualConnectionUrlInfo> m_pUrlInfo;
    QString m_worldName;
};

// A complete, valid request that tests change in single fields. The two routes differ in both
// address and port, so swapping them would be noticed.
TGameserverLoginRequestData requestData()
{
    TGameserverLoginRequestData data;
    data.accountLoginData.email = QStringLiteral("player@players.example");
    data.accountLoginData.password = QStringLiteral("correct horse");
    data.accountLoginData.sessionKey = QStringLiteral("3f9a2c-session-7d41");
    data.characterLoginData.characterName = QStringLiteral("Aldric Vane");
    data.characterLoginData.protectedAddress = QStringLiteral("10.0.0.1");
    data.characterLoginData.protectedPort = 7172;
    data.characterLoginData.unprotectedAddress = QStringLiteral("10.0.0.2");
    data.characterLoginData.unprotectedPort = 7171;
    data.characterLoginData.worldName = QStringLiteral("Loopworld");
    data.assetsVersion = 4711;
    return data;
}

QString pythonSha1Upper(const QByteArray& data)
{
    // Hashing outside the application gives an expected value that does not depend on the helper
    // under test.
    const auto result = marok::test::runPython(
        QStringLiteral("import hashlib,sys; print(hashlib.sha1(sys.stdin.buffer.read()).hexdigest().upper())"), {},
        data);
    return QString::fromLatin1(result.standardOutput.trimmed());
}

class GameserverLoginProcessControllerTest : public ::testing::Test
{
protected:
    // The connection and info object are declared before the controller that uses them, so they
    // are built first and destroyed last.
    std::unique_ptr<TRecordingDualConnection> m_pDualConnection = std::make_unique<TRecordingDualConnection>();
    std::shared_ptr<TAuthenticationAndEncryptionInfo> m_pInfo = std::make_shared<TAuthenticationAndEncryptionInfo>();
    TGameserverLoginProcessController m_controller{*m_pDualConnection, m_pInfo,
                                                   std::make_shared<::shared::THashHelper>()};
};

}  // namespace

TEST_F(GameserverLoginProcessControllerTest, RequestFillsTheSecretsAndAsksForBothRoutes)
{
    m_controller.requestGameserverConnection(requestData());
    ASSERT_NE(m_pDualConnection->m_pUrlInfo, nullptr);
    EXPECT_EQ(m_pDualConnection->m_worldName, "Loopworld");
    const auto& urlInfo = *m_pDualConnection->m_pUrlInfo;
    // The URLs are the lookup keys, so a wrong scheme, address or port shows up as a missing
    // entry.
    ASSERT_NE(urlInfo.entry(QUrl("tcp://10.0.0.1:7172")), nullptr);
    ASSERT_NE(urlInfo.entry(QUrl("tcp://10.0.0.2:7171")), nullptr);
    EXPECT_TRUE(urlInfo.isProtected(QUrl("tcp://10.0.0.1:7172")));
    EXPECT_FALSE(urlInfo.isProtected(QUrl("tcp://10.0.0.2:7171")));

    EXPECT_EQ(m_pInfo->getCharacterName(), "Aldric Vane");
    EXPECT_EQ(m_pInfo->getSessionKey(), "3f9a2c-session-7d41");
    EXPECT_EQ(m_pInfo->getEmail(), "player@players.example");
    EXPECT_EQ(m_pInfo->getAssetsVersion(), 4711);
    EXPECT_EQ(m_pInfo->getSessionKeyDigest(), pythonSha1Upper("3f9a2c-session-7d41"));
    // The game server never needs the password; the session does not keep it.
    EXPECT_TRUE(m_pInfo->getPassword().isEmpty());
}

TEST_F(GameserverLoginProcessControllerTest, TheRequestIsLoggedInEnglishWithItsRoutesAndNoSecret)
{
    // The capture has to be in place before the request, or the line would be logged unseen.
    marok::test::TMessageCapture capture;
    m_controller.requestGameserverConnection(requestData());
    const QStringList lines = capture.messages(QtInfoMsg);
    // Comparing with a list of one element checks the exact text and also that it is logged only
    // once.
    EXPECT_EQ(lines.filter(QStringLiteral("Request connection to gameserver")),
              QStringList{QStringLiteral("Request connection to gameserver tcp://10.0.0.1:7172 (unprotected: "
                                         "tcp://10.0.0.2:7171) requested (character Aldric Vane)")});
    // The password and session key are searched for in all captured info lines, not only in the
    // one matched above.
    for (const QString& line : lines) {
        EXPECT_FALSE(line.contains(QStringLiteral("correct horse"))) << line.toStdString();
        EXPECT_FALSE(line.contains(QStringLiteral("3f9a2c-session-7d41"))) << line.toStdString();
    }
}

TEST_F(GameserverLoginProcessControllerTest, EmptySessionKeyDigestIsTheDigestOfNothing)
{
    TGameserverLoginRequestData data = requestData();
    data.accountLoginData.sessionKey.clear();
    m_controller.requestGameserverConnection(data);
    // An empty session key does not stop the request. The digest is then the well-known SHA-1 of
    // zero bytes, in uppercase.
    EXPECT_EQ(m_pInfo->getSessionKeyDigest(), "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709");
}

TEST_F(GameserverLoginProcessControllerTest, LinkEventsBecomeTheControllersSignals)
{
    QSignalSpy connected(&m_controller, &TGameserverLoginProcessController::connected);
    QSignalSpy disconnected(&m_controller, &TGameserverLoginProcessController::disconnected);
    QSignalSpy error(&m_controller, &TGameserverLoginProcessController::connectionError);
    m_controller.requestGameserverConnection(requestData());
    // Emitting on the recorder takes the place of real links, so the order and number of events
    // are fixed.
    Q_EMIT m_pDualConnection->connected(QUrl("tcp://10.0.0.1:7172"));
    Q_EMIT m_pDualConnection->secondaryConnected(QUrl("tcp://10.0.0.2:7171"));
    Q_EMIT m_pDualConnection->error(QStringLiteral("Connection refused"));
    Q_EMIT m_pDualConnection->disconnected();
    // Two links came up but only one signal is expected: the second link's arrival must not be
    // reported as a new connection.
    EXPECT_EQ(connected.count(), 1);
    EXPECT_EQ(disconnected.count(), 1);
    ASSERT_EQ(error.count(), 1);
    EXPECT_EQ(error.first().at(0).toString(), "Connection refused");
}

TEST(GameserverLoginPublicKey, EmbeddedDefaultIsAUsableKeyAndBadSettingsGiveNone)
{
    // The embedded configuration is a Qt resource and must be registered before QSettings reads
    // its path.
    marok::config::initConfigResources();
    auto pEmbedded = std::make_unique<QSettings>(marok::config::EMBEDDED_CONFIG_INI_PATH, QSettings::IniFormat);
    const QByteArray modulus = gameserverLoginPublicKeyModulus(marok::config::TMarokConfig(std::move(pEmbedded)));
    // 256 hexadecimal digits make 128 bytes, a modulus of 1024 bits.
    ASSERT_EQ(modulus.size(), 128);
    ::shared::TRsaHelper rsa;
    EXPECT_NO_THROW(rsa.setPublicKey(modulus));
    // RSA output is as long as the modulus, so even one input byte gives 128 bytes.
    EXPECT_EQ(rsa.encrypt(QByteArray(1, '\0')).size(), 128);

    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    // Each value breaks one rule: "abc" is far too short, 255 digits are one short of the required
    // 256, and 256 times G has the right length but is not hexadecimal.
    for (const QString& bad : {QStringLiteral("abc"), QString(255, QLatin1Char('A')), QString(256, QLatin1Char('G'))}) {
        auto pSettings = std::make_unique<QSettings>(directory.filePath("config.ini"), QSettings::IniFormat);
        pSettings->setValue(marok::config::NETWORK_SECTION + "/" + marok::config::GAMESERVER_LOGIN_PUBLIC_KEY_KEY, bad);
        EXPECT_TRUE(gameserverLoginPublicKeyModulus(marok::config::TMarokConfig(std::move(pSettings))).isEmpty())
            << bad.toStdString();
    }
}

TEST_F(GameserverLoginProcessControllerTest, RouteAddressesBecomeUrlsOrAreLeftOut)
{
    struct TCase
    {
        const char* name;
        QString protectedAddress;
        // Signed 32-bit ports can hold the bad values unchanged. In 16 unsigned bits, -7172 would
        // turn into 58364 and pass for a valid port.
        qint32 protectedPort;
        QString unprotectedAddress;
        qint32 unprotectedPort;
        QUrl expectedProtected;
        QUrl expectedUnprotected;
    };
    // An empty QUrl marks a route that must be left out. IPv6 addresses need brackets in a URL, or
    // their colons would run into the port. In each of the bad cases the other route must survive.
    const TCase cases[] = {
        {"ipv4", "10.0.0.1", 7172, "10.0.0.2", 7171, QUrl("tcp://10.0.0.1:7172"), QUrl("tcp://10.0.0.2:7171")},
        {"ipv6 bracketed", "::1", 7172, "fe80::2", 7171, QUrl("tcp://[::1]:7172"), QUrl("tcp://[fe80::2]:7171")},
        {"port too high", "10.0.0.1", 65536, "10.0.0.2", 7171, QUrl(), QUrl("tcp://10.0.0.2:7171")},
        {"port zero", "10.0.0.1", 7172, "10.0.0.2", 0, QUrl("tcp://10.0.0.1:7172"), QUrl()},
        {"negative port", "10.0.0.1", -7172, "10.0.0.2", 7171, QUrl(), QUrl("tcp://10.0.0.2:7171")},
        {"host with path", "10.0.0.1/x", 7172, "10.0.0.2", 7171, QUrl(), QUrl("tcp://10.0.0.2:7171")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TGameserverLoginRequestData data = requestData();
        data.characterLoginData.protectedAddress = c.protectedAddress;
        data.characterLoginData.protectedPort = c.protectedPort;
        data.characterLoginData.unprotectedAddress = c.unprotectedAddress;
        data.characterLoginData.unprotectedPort = c.unprotectedPort;
        // Cleared for each case, so a request that is never made cannot pass on the record of the
        // case before.
        m_pDualConnection->m_pUrlInfo.reset();
        m_controller.requestGameserverConnection(data);
        ASSERT_NE(m_pDualConnection->m_pUrlInfo, nullptr);
        const auto& urlInfo = *m_pDualConnection->m_pUrlInfo;
        // A left-out route still has an entry, stored under the empty URL with its protected flag,
        // so the lookup must succeed for both.
        ASSERT_NE(urlInfo.entry(c.expectedProtected), nullptr);
        ASSERT_NE(urlInfo.entry(c.expectedUnprotected), nullptr);
        EXPECT_TRUE(urlInfo.isProtected(c.expectedProtected));
        EXPECT_FALSE(urlInfo.isProtected(c.expectedUnprotected));
        EXPECT_EQ(urlInfo.nextUrl(0), c.expectedProtected.isEmpty() ? c.expectedUnprotected : c.expectedProtected);
    }
}

TEST_F(GameserverLoginProcessControllerTest, NoUsableRouteIsReportedAsAConnectionError)
{
    QSignalSpy error(&m_controller, &TGameserverLoginProcessController::connectionError);
    QSignalSpy disconnected(&m_controller, &TGameserverLoginProcessController::disconnected);
    TGameserverLoginRequestData data = requestData();
    // Each route fails for a different reason: one has port 0, the other has no address.
    data.characterLoginData.protectedPort = 0;
    data.characterLoginData.unprotectedAddress.clear();
    m_controller.requestGameserverConnection(data);
    // The request must end in the controller without reaching the connection.
    EXPECT_EQ(m_pDualConnection->m_pUrlInfo, nullptr);
    ASSERT_EQ(error.count(), 1);
    EXPECT_FALSE(error.first().at(0).toString().isEmpty());
    // The failure is reported by exactly one error with a text and also by one disconnected
    // signal, so a listener to either learns that the attempt is over.
    EXPECT_EQ(disconnected.count(), 1);
}
