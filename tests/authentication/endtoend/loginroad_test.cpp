// The whole login road against loopback fakes: web login over HTTPS, character choice, both
// game-server links, challenge, RSA-protected login block, ciphered answers and pings.
#include "authentication/authenticationandencryptioninfo.h"
#include "authentication/authenticationjsondocumenthelper.h"
#include "authentication/gameserverloginprocesscontroller.h"
#include "authentication/loginprotocolmessagehandler.h"
#include "authentication/loginrequestuploader.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "config/marokconfig.h"
#include "config/marokconfigkeys.h"
#include "fakeloginserver.h"
#include "fakeloginservice.h"
#include "loginroadsession.h"
#include "main/fakeclock.h"
#include "main/testsupport.h"
#include "main/testwaits.h"
#include "network/networkqualityprotocolmessagehandler.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

using namespace marok::authentication;
using marok::test::waitLimitMilliseconds;

namespace {

// The fake game server gets this key and the character name as its expectations, and the web login
// test also asserts that the web service handed out this same key. All three places must agree.
const QString SESSION_KEY = QStringLiteral("3f9a2c-session-7d41");
const QString CHARACTER_NAME = QStringLiteral("Aldric Vane");
// Goes into the server's configuration only when a test asks for a second link.
const QString SECONDARY_TOKEN = QStringLiteral("second-link-7");

// Computes the expected digest in Python, outside the application's own hash helper, so an error
// there cannot hide by appearing on both sides. The text goes to standard input as Latin-1 bytes,
// and trimming removes the newline that print adds.
QString sha1UpperHex(const QString& text)
{
    return QString::fromLatin1(
        marok::test::runPython(QStringLiteral("import hashlib,sys; "
                                              "print(hashlib.sha1(sys.stdin.buffer.read()).hexdigest().upper())"),
                               {}, text.toLatin1())
            .standardOutput.trimmed());
}

// Everything one road needs: the fake game server with its key, a configuration that names that
// key, the client options and the session.
class LoginRoadTest : public ::testing::Test
{
protected:
    // Must run before anything touches m_pSession, which is null until this succeeds for the first
    // time. It goes from key pair to running server to configuration to session, and returns false
    // at the first step that fails, so callers assert on the result.
    bool startGameServer(const QString& outcome, const QString& text = {}, bool offerSecondLink = false)
    {
        // The key pair comes before start(), which adds the key file to the script's
        // configuration. The modulus is also kept for the client's settings below, so both ends
        // use the same pair.
        const QString modulus = m_pGameServer->makeKeyPair();
        if (modulus.isEmpty() || !m_directory.isValid())
            return false;
        // The script checks the login it receives against "expect". The 30 seconds come back as
        // the second argument of the wait signal in the refusal test.
        QJsonObject config{{"outcome", outcome},
                           {"text", text},
                           {"wait_seconds", 30},
                           {"expect",
                            QJsonObject{{"session_key", SESSION_KEY},
                                        {"character_name", CHARACTER_NAME},
                                        {"session_key_digest", sha1UpperHex(SESSION_KEY)}}}};
        if (offerSecondLink)
            config.insert("secondary_token", SECONDARY_TOKEN);
        if (!m_pGameServer->start(config))
            return false;
        // A second call within one test reuses the same file path and overwrites the key, so each
        // new session reads the modulus of its own server.
        auto pSettings = std::make_unique<QSettings>(m_directory.filePath("config.ini"), QSettings::IniFormat);
        pSettings->setValue(marok::config::NETWORK_SECTION + "/" + marok::config::GAMESERVER_LOGIN_PUBLIC_KEY_KEY,
                            modulus);
        // Set before the session is built, because its constructor reads the option's current
        // value.
        m_pOptions->setBoolOption(marok::config::EClientOption::ConnectionStabilityOptimizationEnabled, true);
        m_pSession = std::make_unique<marok::test::TLoginRoadSession>(marok::config::TMarokConfig(std::move(pSettings)),
                                                                      *m_pOptions);
        return true;
    }

    // The web login and the choice of a character, as the login flow does them.
    std::optional<TGameserverLoginRequestData> loginOnTheWeb()
    {
        // The web service announces the ports the game server really listens on, so
        // startGameServer() must have succeeded first. The service lives only for the duration of
        // this call.
        marok::test::TFakeLoginService service(
            QJsonObject{{"host", "127.0.0.1"},
                        {"protected_port", int(m_pGameServer->port("protected"))},
                        {"unprotected_port", int(m_pGameServer->port("unprotected"))}});
        if (!service.start())
            return std::nullopt;
        TLoginRequestUploader uploader(service.url(), std::make_shared<TAuthenticationJsonDocumentHelper>(),
                                       std::make_unique<::shared::TJsonDocumentHttpPostSender>(),
                                       std::make_shared<marok::test::TFakeClock>(), m_pOptions.get());
        QSignalSpy successful(&uploader, &TLoginRequestUploader::loginSuccessful);
        TGameserverLoginRequestData request;
        request.accountLoginData.email = QStringLiteral("player@players.example");
        request.accountLoginData.password = QStringLiteral("correct horse");
        uploader.uploadLoginRequest(request.accountLoginData);
        // QSignalSpy::wait() sees only signals emitted while it waits. The HTTP answer needs the
        // event loop, which runs here. No success within the limit gives an empty result.
        if (!successful.wait(waitLimitMilliseconds()))
            return std::nullopt;
        request.accountLoginData.sessionKey = uploader.getPlaySessionData().sessionKey;
        // Without a match the character data stays at its defaults and a request is still
        // returned, so the caller checks the character name itself. With two equal names the last
        // one would win.
        for (const TCharacterListEntry& character : uploader.getCharacters()) {
            if (character.name == CHARACTER_NAME)
                request.characterLoginData = makeCharacterLoginData(character, uploader.getWorlds());
        }
        // An arbitrary value that has to reappear as assets_version in the login the game server
        // reports.
        request.assetsVersion = 4711;
        return request;
    }

    // Members are destroyed from the last to the first: the session goes before the options it
    // points to, and before the server and the directory.
    QTemporaryDir m_directory;
    std::unique_ptr<marok::test::TFakeLoginGameServer> m_pGameServer =
        std::make_unique<marok::test::TFakeLoginGameServer>();
    std::unique_ptr<marok::config::TClientOptions> m_pOptions = std::make_unique<marok::config::TClientOptions>();
    std::unique_ptr<marok::test::TLoginRoadSession> m_pSession;
};

}  // namespace

TEST_F(LoginRoadTest, WebLoginThenGameLoginThenCipheredTrafficAndPings)
{
    ASSERT_TRUE(startGameServer("success", {}, true));
    const std::optional<TGameserverLoginRequestData> request = loginOnTheWeb();
    ASSERT_TRUE(request.has_value());
    ASSERT_EQ(request->characterLoginData.characterName, CHARACTER_NAME);
    ASSERT_EQ(request->accountLoginData.sessionKey, SESSION_KEY);

    // Both spies exist before the connection is requested, so no early signal is missed.
    QSignalSpy connected(&m_pSession->loginController(), &TGameserverLoginProcessController::connected);
    QSignalSpy challenged(&m_pSession->loginHandler(), &TLoginProtocolMessageHandler::gameLoginChallengeMessage);
    m_pSession->connectToGameserver(*request);

    ASSERT_TRUE(m_pGameServer->waitForEvents("login", 1));
    const QJsonObject login = m_pGameServer->events("login").first().toObject();
    // "ok" is the script's own verdict on the login. If it is false, the whole event is printed to
    // show which field was wrong.
    EXPECT_TRUE(login.value("ok").toBool()) << QJsonDocument(login).toJson().constData();
    EXPECT_EQ(login.value("client_type").toInt(), 7);
    EXPECT_EQ(login.value("protocol_version").toInt(), 1311);
    EXPECT_EQ(login.value("client_version").toInt(), 1310);
    EXPECT_EQ(login.value("version_text").toString(), "13.10.12892");
    EXPECT_EQ(login.value("assets_version").toInt(), 4711);
    // Either route may carry the first login, so the expected type is derived from the route
    // reported: 0 for "protected", 1 for the other one.
    EXPECT_EQ(login.value("connection_type").toInt(), login.value("route").toString() == "protected" ? 0 : 1);
    EXPECT_EQ(connected.count(), 1);
    EXPECT_EQ(challenged.count(), 1);

    // LoginSuccess arrived ciphered with the key of the login block.
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return m_pSession->loginHandler().isLoginSuccessful(); }, waitLimitMilliseconds()));
    // The server's Ping is answered (PingBack, 0x1E), and the client's own ping (0x1D) gets the
    // server's PingBack, which gives a measured round trip.
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_pGameServer->frameBodies().contains(QStringLiteral("1e")); },
                                waitLimitMilliseconds()));
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return m_pSession->networkQuality().latency().measured; }, waitLimitMilliseconds()));

    // The server offered the second link: it logs in with the digest and the token.
    ASSERT_TRUE(m_pGameServer->waitForEvents("secondary_login", 1));
    const QJsonObject secondary = m_pGameServer->events("secondary_login").first().toObject();
    EXPECT_TRUE(secondary.value("ok").toBool()) << QJsonDocument(secondary).toJson().constData();
    // The second link has to take the route that the first one left free. If the login came over
    // "protected", this one must report the other route and connection type 1.
    EXPECT_NE(secondary.value("route").toString(), login.value("route").toString());
    EXPECT_EQ(secondary.value("connection_type").toInt(), secondary.value("route").toString() == "protected" ? 0 : 1);
    // The second link must not repeat the full login, so the count stays at one. The password was
    // set for the web login but must not remain in the session's data.
    EXPECT_EQ(m_pGameServer->events("login").size(), 1);
    EXPECT_TRUE(m_pSession->info()->getPassword().isEmpty());
}

TEST_F(LoginRoadTest, GameServerRefusalsReachTheSessionAsText)
{
    struct TCase
    {
        QString outcome;
        QString text;
    };
    // The first text holds markup and non-ASCII letters, which have to arrive unchanged, with the
    // tags neither stripped nor escaped.
    const TCase cases[] = {
        {"error", QString::fromUtf8("Votre personnage est <b>banni</b> à vie.")},
        {"wait", QStringLiteral("Too many players online. Please wait.")},
        {"advice", QStringLiteral("Remember to keep your account safe.")},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.outcome.toStdString());
        // The old session closes its links before its server is replaced. The server takes its
        // outcome when it starts, so each case needs a new one, and startGameServer() then builds
        // a session with the new key.
        m_pSession.reset();
        m_pGameServer = std::make_unique<marok::test::TFakeLoginGameServer>();
        ASSERT_TRUE(startGameServer(testCase.outcome, testCase.text));
        QSignalSpy error(&m_pSession->loginHandler(), &TLoginProtocolMessageHandler::gameLoginErrorMessage);
        QSignalSpy wait(&m_pSession->loginHandler(), &TLoginProtocolMessageHandler::gameLoginWaitMessage);
        QSignalSpy advice(&m_pSession->loginHandler(), &TLoginProtocolMessageHandler::gameLoginAdviceMessage);

        // This request is filled by hand, without a web login. The session key and character name
        // must match what the script expects, and both routes use the loopback address with
        // different ports.
        TGameserverLoginRequestData request;
        request.accountLoginData.sessionKey = SESSION_KEY;
        request.characterLoginData.characterName = CHARACTER_NAME;
        request.characterLoginData.protectedAddress = request.characterLoginData.unprotectedAddress = "127.0.0.1";
        request.characterLoginData.protectedPort = m_pGameServer->port("protected");
        request.characterLoginData.unprotectedPort = m_pGameServer->port("unprotected");
        request.characterLoginData.worldName = QStringLiteral("Loopworld");
        m_pSession->connectToGameserver(request);

        QSignalSpy& expected = testCase.outcome == "error" ? error : testCase.outcome == "wait" ? wait : advice;
        // The signal may already have been emitted, and wait() would not notice that, so the count
        // is looked at first.
        ASSERT_TRUE(expected.count() > 0 || expected.wait(waitLimitMilliseconds()));
        EXPECT_EQ(expected.first().at(0).toString(), testCase.text);
        if (testCase.outcome == "wait") {
            EXPECT_EQ(wait.first().at(1).toUInt(), 30u);
        }
        // Advice does not refuse the login, while error and wait do. There is no further waiting
        // here, so in the advice case the success must already have been handled.
        EXPECT_EQ(m_pSession->loginHandler().isLoginSuccessful(), testCase.outcome == "advice");
    }
}

TEST_F(LoginRoadTest, DeadGameServerIsAConnectionError)
{
    // The server is started only because the session is built along with it; the request below
    // goes to another port.
    ASSERT_TRUE(startGameServer("success"));
    // Listening on port 0 lets the system choose a free port. Once the listener is closed nothing
    // accepts there, so a connection attempt fails.
    QTcpServer reserved;
    ASSERT_TRUE(reserved.listen(QHostAddress::LocalHost, 0));
    const quint16 closedPort = reserved.serverPort();
    reserved.close();

    QSignalSpy error(&m_pSession->loginController(), &TGameserverLoginProcessController::connectionError);
    QSignalSpy connected(&m_pSession->loginController(), &TGameserverLoginProcessController::connected);
    TGameserverLoginRequestData request;
    request.characterLoginData.protectedAddress = request.characterLoginData.unprotectedAddress = "127.0.0.1";
    // Both routes lead to the closed port, so there is no working route to fall back on.
    request.characterLoginData.protectedPort = request.characterLoginData.unprotectedPort = closedPort;
    m_pSession->connectToGameserver(request);
    ASSERT_TRUE(error.wait(waitLimitMilliseconds()));
    // Only the presence of a text is checked, not its wording. The connected signal must not have
    // been emitted for the failed attempt.
    EXPECT_FALSE(error.first().at(0).toString().isEmpty());
    EXPECT_EQ(connected.count(), 0);
}
