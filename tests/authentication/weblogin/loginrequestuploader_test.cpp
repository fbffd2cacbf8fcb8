/*
 * Sends logins and e-mail code requests over HTTPS to a fake service and checks which signal ends
 * each one, what the uploader keeps afterwards and what the service received. The name before the
 * @ selects the service's answer, so a fixture test picks its scenario through login() and usually
 * waits for it with send(). Signal spies are connected before the upload, since they count only
 * what is emitted while they exist. Two tests attach a game session and drop it again to see the
 * played character written back into the kept list. The tests at the end need no service: they
 * check a date rule and the refusal of unusable addresses.
 */
#include "appearances/appearancetype.h"
#include "appearances/customizableoutfitappearanceinstance.h"
#include "authentication/authenticationjsondocumenthelper.h"
#include "authentication/loginrequestuploader.h"
#include "config/marokconfig.h"
#include "creatures/creature.h"
#include "dailyreward/dailyrewardstorage.h"
#include "fakeloginservicetest.h"
#include "game/playerdata.h"
#include "gamesessiondouble.h"
#include "main/fakeclock.h"
#include "main/messagecapture.h"
#include "main/testwaits.h"

#include <QSettings>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace marok::authentication;

namespace {

// One uploader against one fake login service for the whole suite: the service and its
// certificate are made once.
class LoginRequestUploaderTest : public marok::test::TFakeLoginServiceTest
{
protected:
    // Gives each test a fresh uploader, so no kept characters, session or error code carry over,
    // while the service and its request log live on from test to test.
    void SetUp() override
    {
        // A fatal failure in SetUp() makes the framework skip the test body, so no test runs with
        // m_pUploader still null.
        ASSERT_TRUE(s_ServiceStarted) << "fake login service did not start";
        // The log already holds the requests of earlier tests. Its size is kept so that a test can
        // prove that it added none.
        m_firstRequest = s_pService->requests().size();
        m_pUploader = makeUploader(s_pService->url());
    }

    // Static and independent of m_pUploader, so that a test can build a second uploader for
    // another address or under another TLS configuration. Each call creates its own helper, sender
    // and clock, and nothing is shared between two uploaders.
    static std::unique_ptr<TLoginRequestUploader> makeUploader(const QUrl& url)
    {
        return std::make_unique<TLoginRequestUploader>(url, std::make_shared<TAuthenticationJsonDocumentHelper>(),
                                                       std::make_unique<::shared::TJsonDocumentHttpPostSender>(),
                                                       std::make_shared<marok::test::TFakeClock>(), nullptr);
    }

    static TAccountLoginData login(const QString& user, const QString& password = QStringLiteral("correct horse"))
    {
        TAccountLoginData data;
        data.email = user + QStringLiteral("@players.example");
        data.password = password;
        return data;
    }

    // Sends and waits for any of the uploader's answers.
    void send(const TAccountLoginData& data)
    {
        // Connected before the upload so that no answer can be missed. The wait below also runs
        // the event loop, without which the network reply would not be delivered.
        QSignalSpy answered(m_pUploader.get(), &::shared::TJsonDocumentUploaderBase::finished);
        m_pUploader->uploadLoginRequest(data);
        // A failed ASSERT returns from send() only, not from the calling test. Callers therefore
        // still check the count of their own spy before they read its arguments.
        ASSERT_TRUE(answered.wait(marok::test::waitLimitMilliseconds()));
    }

    // Size of the service's request log when the test began.
    int m_firstRequest = 0;
    std::unique_ptr<TLoginRequestUploader> m_pUploader;
};

}  // namespace

TEST_F(LoginRequestUploaderTest, SuccessfulLoginDeliversCharactersWorldsAndSession)
{
    // send() returns on finished, so the count checked below also requires that loginSuccessful
    // has been emitted by then.
    QSignalSpy successful(m_pUploader.get(), &TLoginRequestUploader::loginSuccessful);
    send(login("player"));
    ASSERT_EQ(successful.count(), 1);

    // The spy stores signal arguments as QVariant, and value() yields a default-constructed object
    // when the type does not match. A wrong argument type would thus appear as an empty list,
    // which the size check catches before any element is read.
    const auto characters = successful.first().at(0).value<TCharacterList>();
    const auto worlds = successful.first().at(1).value<TWorldList>();
    const auto session = successful.first().at(2).value<TPlaySessionData>();
    ASSERT_EQ(characters.size(), 2);
    EXPECT_EQ(characters[0].name, "Aldric Vane");
    EXPECT_EQ(characters[0].level, 42);
    EXPECT_TRUE(characters[1].tutorial);
    // Worlds are looked up by their number, not by position. The count is asserted first so that a
    // missing world 7 ends the test before at() is called for it.
    ASSERT_EQ(worlds.count(7), 1u);
    EXPECT_EQ(worlds.at(7).protectedPort, 7172);
    EXPECT_EQ(worlds.at(7).location, 1);
    EXPECT_EQ(session.sessionKey, "3f9a2c-session-7d41");
    EXPECT_TRUE(session.isPremium);
    EXPECT_EQ(session.tournamentCyclePhase, 2);
    EXPECT_EQ(m_pUploader->getDuePayments().size(), 1);
    EXPECT_FALSE(m_pUploader->getSurvey().has_value());
    EXPECT_FALSE(m_pUploader->getShowEmergencyMessage());

    // The log is in order of arrival, so its last element is the request that send() has just
    // completed.
    const QJsonObject request = s_pService->requests().last().toObject();
    EXPECT_EQ(request.value("content_type").toString(), "application/json");
    // The login document is carried as a form-data part with the name "metadata", not as the bare
    // body of the post.
    EXPECT_EQ(request.value("content_disposition").toString(), "form-data; name=\"metadata\"");
    EXPECT_EQ(request.value("path").toString(), "/clientservices/loginservice.php");
    const QJsonObject body = lastRequestBody();
    EXPECT_EQ(body.value("type").toString(), "login");
    EXPECT_EQ(body.value("email").toString(), "player@players.example");
    // A login without a second factor leaves the key out altogether, and an empty "token" string
    // would fail here.
    EXPECT_FALSE(body.contains("token"));
}

// Runs five refusals through the same uploader and requires exactly one of the failure signals for
// each, with the other three and the success signal silent. "failed" is reached in two ways: by
// the user "broken" and by a wrong password for an otherwise valid user.
TEST_F(LoginRequestUploaderTest, EachFailureOfTheServiceHasItsOwnSignal)
{
    struct TCase
    {
        QString user;
        QString password;
        // A label compared in the loop below, not the name of a signal.
        const char* expectedSignal;
    };
    const TCase cases[] = {
        {"token", "x", "token"},   {"emailcode", "x", "emailcode"}, {"garbage", "x", "invalid"},
        {"broken", "x", "failed"}, {"player", "wrong", "failed"},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.user.toStdString());
        // The spies are made anew for each case, so their counts start at 0 although the uploader
        // is reused.
        QSignalSpy token(m_pUploader.get(), &TLoginRequestUploader::loginFailedDueToMissingTwoFactorToken);
        QSignalSpy emailCode(m_pUploader.get(), &TLoginRequestUploader::loginFailedDueToMissingEMailLoginCode);
        QSignalSpy invalid(m_pUploader.get(), &TLoginRequestUploader::loginFailedDueToInvalidServerResponse);
        QSignalSpy failed(m_pUploader.get(), &TLoginRequestUploader::loginFailed);
        QSignalSpy successful(m_pUploader.get(), &TLoginRequestUploader::loginSuccessful);
        send(login(testCase.user, testCase.password));
        const QString expected = QString::fromLatin1(testCase.expectedSignal);
        // One label fixes all four counts: for "garbage" the expected label is "invalid", so
        // invalid must be 1 while token, emailCode and failed must be 0.
        EXPECT_EQ(token.count(), expected == "token" ? 1 : 0);
        EXPECT_EQ(emailCode.count(), expected == "emailcode" ? 1 : 0);
        EXPECT_EQ(invalid.count(), expected == "invalid" ? 1 : 0);
        EXPECT_EQ(failed.count(), expected == "failed" ? 1 : 0);
        EXPECT_EQ(successful.count(), 0);
        if (expected == "emailcode") {
            EXPECT_TRUE(m_pUploader->getShowResendButton());
        }
        // An answer that cannot be used leaves the code -100, which differs from the 0 kept when
        // the service cannot be reached at all.
        if (expected == "invalid") {
            EXPECT_EQ(m_pUploader->getLastErrorCode(), -100);
        }
        // Only the presence of a text is checked here, because the two cases that end this way
        // need not show the same one.
        if (expected == "failed") {
            EXPECT_FALSE(failed.first().at(0).toString().isEmpty());
        }
    }
}

// Compares the whole text, so anything added around it would fail, such as the error code prefix
// that the log line of a failed login carries.
TEST_F(LoginRequestUploaderTest, WrongPasswordShowsTheServiceTextUnchanged)
{
    QSignalSpy failed(m_pUploader.get(), &TLoginRequestUploader::loginFailed);
    send(login("player", "wrong"));
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.first().at(0).toString(), "Email address or password is not correct.");
}

// The users "token" and "emailcode" are refused when they send only a password. With the matching
// field filled in, the same users get in, which shows that the service received the value and not
// just that the key was present.
TEST_F(LoginRequestUploaderTest, TokenAndCodeAreSentOnTheRetry)
{
    // This spy spans both logins, hence the final count of 2.
    QSignalSpy successful(m_pUploader.get(), &TLoginRequestUploader::loginSuccessful);
    TAccountLoginData withToken = login("token");
    withToken.twoFactorToken = QStringLiteral("123456");
    send(withToken);
    EXPECT_EQ(lastRequestBody().value("token").toString(), "123456");
    // Only the factor that was filled in is sent. The other key must be absent.
    EXPECT_FALSE(lastRequestBody().contains("emailcode"));

    TAccountLoginData withCode = login("emailcode");
    withCode.emailCode = QStringLiteral("654321");
    send(withCode);
    EXPECT_EQ(lastRequestBody().value("emailcode").toString(), "654321");
    EXPECT_EQ(successful.count(), 2);
}

// A code request bypasses uploadLoginRequest(): the document comes from the helper and goes
// through upload(). That is why the test waits on its own finished spy instead of calling send().
TEST_F(LoginRequestUploaderTest, EMailCodeRequestAnswers)
{
    struct TCase
    {
        QString user;
        // The three numbers are the expected emission counts of the three signals. answerValue is
        // read only when answered is not 0.
        int tooMany;
        int recently;
        int answered;
        bool answerValue;
    };
    const TCase cases[] = {
        {"toomany", 1, 0, 0, false},
        {"recent", 0, 1, 0, false},
        {"refused", 0, 0, 1, false},
        {"anyone", 0, 0, 1, true},
    };
    const TAuthenticationJsonDocumentHelper helper;
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.user.toStdString());
        QSignalSpy tooMany(m_pUploader.get(), &TLoginRequestUploader::tooManyEmailCodeRequests);
        QSignalSpy recently(m_pUploader.get(), &TLoginRequestUploader::alreadyRequestedEMailCodeRecently);
        QSignalSpy answered(m_pUploader.get(), &TLoginRequestUploader::emailCodeRequestSuccessful);
        QSignalSpy done(m_pUploader.get(), &::shared::TJsonDocumentUploaderBase::finished);
        // Uses the address the uploader was built with, so code requests and logins go to the same
        // service.
        m_pUploader->upload(m_pUploader->getUrl(), helper.createEMailCodeRequest(login(testCase.user)));
        ASSERT_TRUE(done.wait(marok::test::waitLimitMilliseconds()));
        EXPECT_EQ(tooMany.count(), testCase.tooMany);
        EXPECT_EQ(recently.count(), testCase.recently);
        // Fatal, because the argument of the first emission is read next.
        ASSERT_EQ(answered.count(), testCase.answered);
        if (testCase.answered) {
            EXPECT_EQ(answered.first().at(0).toBool(), testCase.answerValue);
        }
        // No login has run on this uploader, so a key found here could only have come from the
        // answer to the code request.
        EXPECT_TRUE(m_pUploader->getPlaySessionData().sessionKey.isEmpty());
        EXPECT_EQ(lastRequestBody().value("type").toString(), "emailcoderequest");
    }
}

// Three logins in a row on one uploader: the first fills the optional parts, the second answers
// without them, and the third is refused. Each must leave only its own result behind, with nothing
// merged from the one before.
TEST_F(LoginRequestUploaderTest, EveryAnswerReplacesTheKeptOne)
{
    send(login("oddities"));
    ASSERT_EQ(m_pUploader->getCharacters().size(), 1);
    EXPECT_EQ(m_pUploader->getCharacters()[0].name, "Clamped");
    EXPECT_EQ(m_pUploader->getCharacters()[0].dailyRewardState, 2);
    EXPECT_EQ(m_pUploader->getWorlds().size(), 1u);
    // Fatal, because the next line dereferences the optional.
    ASSERT_TRUE(m_pUploader->getSurvey().has_value());
    EXPECT_EQ(m_pUploader->getSurvey()->id, 1u);
    EXPECT_TRUE(m_pUploader->getShowReturnerReward());
    EXPECT_EQ(m_pUploader->getPlaySessionData().accountStatus, 1);

    // This answer has no survey and no returner reward, so both must fall back to absent instead
    // of keeping the values from "oddities".
    send(login("player"));
    EXPECT_FALSE(m_pUploader->getSurvey().has_value());
    EXPECT_FALSE(m_pUploader->getShowReturnerReward());
    EXPECT_EQ(m_pUploader->getCharacters().size(), 2);

    // A refusal clears the kept data too, so nobody can pick a character from an earlier login.
    // The tournament phase, 2 after a successful "player" login, returns to -1 and not to 0.
    send(login("player", "wrong"));
    EXPECT_TRUE(m_pUploader->getCharacters().isEmpty());
    EXPECT_TRUE(m_pUploader->getWorlds().empty());
    EXPECT_TRUE(m_pUploader->getPlaySessionData().sessionKey.isEmpty());
    EXPECT_EQ(m_pUploader->getPlaySessionData().tournamentCyclePhase, -1);
}

TEST_F(LoginRequestUploaderTest, DeadServiceIsAPlainFailureWithTheNetworkText)
{
    // Listening on port 0 lets the system choose a free port. Once the server is closed nobody
    // listens there, so the connection is refused at once instead of running into a timeout.
    QTcpServer reserved;
    ASSERT_TRUE(reserved.listen(QHostAddress::LocalHost, 0));
    // Must be read before close(), because a server that is not listening reports port 0.
    const quint16 port = reserved.serverPort();
    reserved.close();
    auto pUploader = makeUploader(
        QUrl(QStringLiteral("https://127.0.0.1:%1/clientservices/loginservice.php").arg(port)));
    QSignalSpy failed(pUploader.get(), &TLoginRequestUploader::loginFailed);
    // Has to exist before the upload, or the warning would be logged without being captured.
    marok::test::TMessageCapture capture;
    pUploader->uploadLoginRequest(login("player"));
    ASSERT_TRUE(failed.wait(marok::test::waitLimitMilliseconds()));
    const QString shown = failed.first().at(0).toString();
    EXPECT_TRUE(shown.contains(QStringLiteral("refused"))) << shown.toStdString();
    EXPECT_EQ(pUploader->getLastErrorCode(), 0);
    // What the player is shown is in the log as well.
    EXPECT_TRUE(capture.warnings().contains(QStringLiteral("The login failed (error code 0): ") + shown))
        << capture.warnings().join('\n').toStdString();
}

TEST_F(LoginRequestUploaderTest, UntrustedCertificateFailsTheLoginBeforeAnythingIsSent)
{
    // Without the test's trust in the service's self-signed certificate the TLS error must end
    // the request: the password never reaches a peer that could not be verified.
    const QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
    // The system's authorities do not include the self-signed certificate, so replacing the list
    // is enough to make verification fail.
    QSslConfiguration untrusting = trusting;
    untrusting.setCaCertificates(QSslConfiguration::systemCaCertificates());
    // Set before the uploader is built and kept until the answer is in, so that the whole request
    // runs under it.
    QSslConfiguration::setDefaultConfiguration(untrusting);
    auto pUploader = makeUploader(s_pService->url());
    QSignalSpy failed(pUploader.get(), &TLoginRequestUploader::loginFailed);
    QSignalSpy succeeded(pUploader.get(), &TLoginRequestUploader::loginSuccessful);
    pUploader->uploadLoginRequest(login("player"));
    const bool answered = failed.wait(marok::test::waitLimitMilliseconds());
    // Restored before the first ASSERT. This setting is global to the process, and a fatal failure
    // would leave the test early and make the later tests fail on the certificate.
    QSslConfiguration::setDefaultConfiguration(trusting);
    ASSERT_TRUE(answered);
    EXPECT_EQ(succeeded.count(), 0);
    EXPECT_FALSE(failed.first().at(0).toString().isEmpty());
    // The log has not grown since SetUp(), so no request reached the service.
    EXPECT_EQ(s_pService->requests().size(), m_firstRequest);
}

// While a session is attached the list keeps what the service sent. Dropping the session copies
// the state of the played character into its entry and leaves the others alone, so the list is up
// to date without a new login.
TEST_F(LoginRequestUploaderTest, DroppingTheGameSessionKeepsThePlayedCharacterCurrent)
{
    send(login("player"));
    marok::test::TGameSessionServices services;
    auto pSession = std::make_shared<marok::test::TGameSessionDouble>(services);
    auto pPlayer = std::make_shared<marok::creatures::TCreature>();
    // Matches the first entry of the list that the "player" login returned.
    pPlayer->setName(QStringLiteral("Aldric Vane"));
    marok::appearances::TAppearanceType outfitType;
    outfitType.m_id = 136;
    outfitType.m_category = 1;
    outfitType.setFrameGroup(marok::appearances::FRAME_GROUP_OUTFIT_IDLE, {});
    outfitType.setFrameGroup(marok::appearances::FRAME_GROUP_OUTFIT_MOVING, {});
    // The fourth number of the configuration comes back as the detail colour 4, and the two flags
    // as addon1 false and addon2 true. Unequal flags would reveal a swap.
    pPlayer->setOutfitInstance(std::make_shared<marok::appearances::TCustomizableOutfitAppearanceInstance>(
        outfitType, 2, marok::appearances::TOutfitConfiguration{1, 2, 3, 4, false, true},
        marok::appearances::TAnimationInfo{}));
    pSession->onPlayerCreatureAddedToCreatureStorage(pPlayer);
    const auto pPlayerData = pSession->getPlayerData();
    // 70000 - 65536 = 4464, so the cast wraps to 4464, the same value as 70000 & 0xFFFF in the
    // check below.
    pPlayerData->setLevel(static_cast<quint16>(70000));  // the player data and the list keep 16 bits
    pPlayerData->setVocation(1);
    pPlayerData->setSkillWheelFlag(1);
    pPlayerData->setTournamentPlaytime(2, 3600, 7200);
    auto pDailyRewardStorage = std::make_shared<marok::dailyreward::TDailyRewardStorage>();
    // Ready on purpose: the entry must keep its 2 even though the session knows better.
    pDailyRewardStorage->setDailyRewardReadyToPickUp(true);
    pSession->setDailyRewardStorage(pDailyRewardStorage);

    m_pUploader->setGameSession(pSession);
    // Attaching alone changes nothing, and the level is still the 42 from the service.
    EXPECT_EQ(m_pUploader->getCharacters()[0].level, 42);
    m_pUploader->setGameSession(nullptr);

    const TCharacterListEntry& entry = m_pUploader->getCharacters()[0];
    EXPECT_EQ(entry.level, 70000 & 0xFFFF);
    EXPECT_EQ(entry.outfitId, 136);
    EXPECT_EQ(entry.detailColor, 4);
    EXPECT_FALSE(entry.addon1);
    EXPECT_TRUE(entry.addon2);
    // The list holds the vocation as text, so the number from the player data has to be translated
    // on the way.
    EXPECT_EQ(entry.vocation, "knight_promoted");
    EXPECT_EQ(entry.remainingDailyTournamentPlaytime, 3600);
    EXPECT_EQ(entry.remainingEntireTournamentPlaytime, 7200);
    // The service sent no daily reward state: 2 (unknown) stays.
    EXPECT_EQ(entry.dailyRewardState, 2);
    // The second character was not played and keeps the level it was sent with.
    EXPECT_EQ(m_pUploader->getCharacters()[1].level, 8);
}

// The look is copied only from a suitable outfit, while the level is copied whenever there is a
// player creature. Without the creature the entry stays entirely as the service sent it.
TEST_F(LoginRequestUploaderTest, OnlyAnOutfitLookReplacesTheLookOfTheList)
{
    // A creature that looks like an object wears an outfit instance of another class.
    class TObjectLook : public marok::appearances::TOutfitAppearanceInstance
    {
    public:
        using TOutfitAppearanceInstance::TOutfitAppearanceInstance;
    };
    marok::appearances::TAppearanceType type;
    type.m_id = 140;
    type.setFrameGroup(marok::appearances::FRAME_GROUP_OUTFIT_IDLE, {});
    type.setFrameGroup(marok::appearances::FRAME_GROUP_OUTFIT_MOVING, {});
    const marok::appearances::TAnimationInfo animationInfo;
    struct TCase
    {
        const char* name;
        std::shared_ptr<marok::appearances::TOutfitAppearanceInstance> pOutfit;
        bool withPlayer;
        quint16 expectedOutfitId;
        quint8 expectedHeadColor;
        bool expectedAddon1;
    };
    // The outfit the fake service lists for the character: the kit's humanoid outfit.
    constexpr quint16 listedOutfitId = 201;
    // The plain outfit has no colours or addons, so taking it over resets head colour 78 to 0 and
    // addon1 to false. In the other rows 201, 78 and true are the values from the list.
    const TCase cases[] = {
        {"plain outfit", std::make_shared<marok::appearances::TOutfitAppearanceInstance>(type, 2, animationInfo), true,
         140, 0, false},
        {"object look", std::make_shared<TObjectLook>(type, 2, animationInfo), true, listedOutfitId, 78, true},
        {"no outfit", nullptr, true, listedOutfitId, 78, true},
        {"no player creature", std::make_shared<marok::appearances::TOutfitAppearanceInstance>(type, 2, animationInfo),
         false, listedOutfitId, 78, true},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Fetches the list again for each case. Otherwise outfit 140, written by the first case,
        // would still be there in the second, where 201 is expected.
        send(login("player"));
        marok::test::TGameSessionServices services;
        auto pSession = std::make_shared<marok::test::TGameSessionDouble>(services);
        auto pPlayer = std::make_shared<marok::creatures::TCreature>();
        pPlayer->setName(QStringLiteral("Aldric Vane"));
        pPlayer->setOutfitInstance(testCase.pOutfit);
        if (testCase.withPlayer)
            pSession->onPlayerCreatureAddedToCreatureStorage(pPlayer);
        // Set in every case, so that the 42 expected without a creature shows that the player data
        // was not used.
        pSession->getPlayerData()->setLevel(50);

        m_pUploader->setGameSession(pSession);
        m_pUploader->setGameSession(nullptr);

        const TCharacterListEntry& entry = m_pUploader->getCharacters()[0];
        EXPECT_EQ(entry.outfitId, testCase.expectedOutfitId);
        EXPECT_EQ(entry.headColor, testCase.expectedHeadColor);
        EXPECT_EQ(entry.addon1, testCase.expectedAddon1);
        EXPECT_EQ(entry.level, testCase.withPlayer ? 50 : 42);
    }
}

// The message is due from its date up to and including four weeks later, provided its number has
// not been shown yet. The function is static, so the rule is checked without an uploader or a
// service.
TEST(LoginRequestUploaderRules, EmergencyMessageIsDueForFourWeeksUntilSeen)
{
    struct TCase
    {
        qint64 now;
        int id;
        int date;
        int shownVersion;
        bool expected;
    };
    constexpr int date = 1700000000;
    // 28 * 24 * 3600 = 2419200 seconds. With the date above, 1702419200 is the last second at
    // which the message is due, and 1702419201 is too late.
    constexpr qint64 fourWeeks = 28 * 24 * 3600;
    const TCase cases[] = {
        {date, 3, date, 2, true},
        {date + fourWeeks, 3, date, 2, true},
        {date + fourWeeks + 1, 3, date, 2, false},
        {date - 100, 3, date, 2, false},  // changes dated in the future
        {date, 3, date, 3, false},        // already seen
        {date, 0, date, 0, false},        // no message shipped
    };
    for (const TCase& testCase : cases) {
        EXPECT_EQ(TLoginRequestUploader::isEmergencyMessageDue(testCase.now, testCase.id, testCase.date,
                                                               testCase.shownVersion),
                  testCase.expected)
            << testCase.now << " " << testCase.id << " " << testCase.shownVersion;
    }
}

// An address the login may not post to is refused without a request, and the text the player
// is shown names the setting and the file to mend.
TEST(LoginRequestUploaderRules, AnAddressThatIsNotHttpsIsRefusedNamingTheSettingAndTheFile)
{
    struct TCase
    {
        const char* name;
        QString stored;
        // %1 stands for the path of the settings file, known only once the temporary directory
        // exists.
        QString expected;
    };
    const TCase cases[] = {
        {"PlainHttpToAnotherHost", "http://services.example.invalid/clientservices/loginservice.php",
         "Refusing to post to 'http://services.example.invalid/clientservices/loginservice.php': the setting "
         "URLS/loginWebService in '%1' must hold an https address"},
        {"Empty", "", "There is no address to post to: the setting URLS/loginWebService in '%1' is empty"},
        {"NoAddress", "loginservice",
         "Refusing to post to 'loginservice': the setting URLS/loginWebService in '%1' "
         "must hold an https address"},
    };
    marok::config::initConfigResources();
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // A new directory for each case gives a settings file without leftovers. It is declared
        // before the uploader and so outlives it.
        QTemporaryDir directory;
        ASSERT_TRUE(directory.isValid());
        const QString path = directory.filePath("config.ini");
        auto pSettings = std::make_unique<QSettings>(path, QSettings::IniFormat);
        pSettings->setValue(marok::config::URLS_SECTION + "/" + marok::config::LOGIN_WEB_SERVICE_KEY, testCase.stored);
        // Goes through the factory that reads the configuration, because the expected text names
        // the setting and the file, which makeUploader() is never given.
        const auto pUploader = makeLoginRequestUploader(marok::config::TMarokConfig(std::move(pSettings)),
                                                        std::make_shared<marok::test::TFakeClock>(), nullptr);
        QSignalSpy failed(pUploader.get(), &TLoginRequestUploader::loginFailed);
        TAccountLoginData login;
        login.email = QStringLiteral("player@players.example");
        login.password = QStringLiteral("correct horse");
        pUploader->uploadLoginRequest(login);
        // wait() counts only emissions after it was entered. The refusal must therefore come
        // through the event loop, and a signal emitted inside uploadLoginRequest() would make this
        // time out.
        ASSERT_TRUE(failed.wait(marok::test::waitLimitMilliseconds()));
        EXPECT_EQ(failed.first().at(0).toString(), testCase.expected.arg(path));
    }
}
