/*
 * Feeds hand-built server messages straight into a TLoginProtocolMessageHandler and checks the
 * signals it emits, with no network involved. The fixture shares one authentication info object
 * with the handler and records emissions in m_order, m_logins and m_secondaryLogins, so tests can
 * check both their order and their content. Each answer is checked right after the call, without
 * an event loop, so it has to be emitted synchronously. State carries over within a test: an offer
 * of a secondary connection changes how later challenges are answered, and the info object holds
 * the key of the latest primary login.
 */
#include "authentication/authenticationandencryptioninfo.h"
#include "authentication/loginprotocolmessagehandler.h"
#include "shared/crypto/xteahelper.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vector>

using namespace marok::authentication;
using namespace marok::protobuf::protocol;

namespace {

class LoginProtocolMessageHandlerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The handler was constructed with this same object before SetUp ran, so these values
        // reach the logins only because it works on the shared info.
        m_pInfo->setCharacterName(QStringLiteral("Aldric Vane"));
        m_pInfo->setSessionKey(QStringLiteral("3f9a2c-session-7d41"));
        m_pInfo->setSessionKeyDigest(QStringLiteral("0123456789ABCDEF0123456789ABCDEF01234567"));
        m_pInfo->setAssetsVersion(4711);
        // Without a context object Qt calls the lambda directly inside the emit, so the vectors
        // are already filled when handleMessage returns.
        QObject::connect(&m_handler, &TLoginProtocolMessageHandler::gameLoginChallengeMessage,
                         [this] { m_order.push_back("challenge"); });
        QObject::connect(&m_handler, &TLoginProtocolMessageHandler::sendLoginMessage,
                         [this](const GameclientMessageLogin& login) {
                             m_order.push_back("login");
                             m_logins.push_back(login);
                         });
        QObject::connect(&m_handler, &TLoginProtocolMessageHandler::sendSecondaryLoginMessage,
                         [this](const GameclientMessageSecondaryLogin& login) {
                             m_order.push_back("secondary");
                             m_secondaryLogins.push_back(login);
                         });
    }

    static marok::protobuf::TGameserverMessagePointer challenge(quint32 value, quint32 byte, CONNECTION_TYPE route)
    {
        auto pMessage = std::make_shared<GameserverMessage>();
        pMessage->set_type(static_cast<GAMESERVER_MESSAGE_TYPE>(31));
        // MutableExtension also creates the extension and marks it as present in the envelope.
        GameserverMessageLoginChallenge* pChallenge = pMessage->MutableExtension(
            GameserverMessageLoginChallenge::extension);
        pChallenge->set_challenge_value(value);
        pChallenge->set_challenge_byte(byte);
        // The route travels in the envelope's meta data, not in the challenge itself, and the
        // tests expect it back as the connection type of the login.
        pMessage->mutable_meta_data()->set_connection_type(route);
        return pMessage;
    }

    // Has to stay declared before m_handler: members are initialised in declaration order, and the
    // handler's initialiser copies this pointer.
    std::shared_ptr<TAuthenticationAndEncryptionInfo> m_pInfo = std::make_shared<TAuthenticationAndEncryptionInfo>();
    TLoginProtocolMessageHandler m_handler{m_pInfo};
    std::vector<std::string> m_order;
    std::vector<GameclientMessageLogin> m_logins;
    std::vector<GameclientMessageSecondaryLogin> m_secondaryLogins;
};

}  // namespace

TEST_F(LoginProtocolMessageHandlerTest, ChallengeIsAnsweredWithAPrimaryLogin)
{
    m_handler.handleMessage(challenge(1234, 7, CONNECTION_TYPE_UNPROTECTED));
    // Fatal on purpose, because front() on an empty vector would be undefined behaviour.
    ASSERT_EQ(m_logins.size(), 1u);
    EXPECT_EQ(m_order, (std::vector<std::string>{"challenge", "login"}));
    const GameclientMessageLogin& login = m_logins.front();
    EXPECT_EQ(login.client_type(), CLIENT_TYPE_LINUX);
    // Protocol and client version differ here, 1311 against 1310, so a mix-up of the two fields
    // would be noticed.
    EXPECT_EQ(login.protocol_version(), 1311u);
    EXPECT_EQ(login.client_version(), 1310u);
    EXPECT_EQ(login.client_version_text(), "13.10.12892");
    EXPECT_EQ(login.assets_version(), 4711u);
    EXPECT_EQ(login.connection_type(), CONNECTION_TYPE_UNPROTECTED);
    const LoginRSAEncryptedBlock& block = login.encrypted_block();
    EXPECT_EQ(block.challenge_value_1(), 1234u);
    EXPECT_EQ(block.challenge_value_2(), 7u);
    EXPECT_EQ(block.character_name(), "Aldric Vane");
    EXPECT_EQ(block.session_key(), "3f9a2c-session-7d41");
    // The key sent to the server and the one kept in the info have to be the same bytes, or the
    // two sides could not decrypt each other's messages.
    EXPECT_EQ(QByteArray::fromStdString(block.xtea_key()), m_pInfo->getXteaKey());
    // has_ tells an unset field from an empty one, so setting an empty text would fail here too.
    EXPECT_FALSE(block.has_auxiliary_text_1());
    EXPECT_FALSE(block.has_auxiliary_text_2());
    // Sending the login is not yet a success; that takes the server's success message, as the next
    // test shows.
    EXPECT_FALSE(m_handler.isLoginSuccessful());
}

TEST_F(LoginProtocolMessageHandlerTest, EveryPrimaryLoginHasItsOwnKeyAndResetsSuccess)
{
    m_handler.handleMessage(challenge(1, 1, CONNECTION_TYPE_PROTECTED));
    m_handler.handleLoginSuccessMessage(GameserverMessageLoginSuccess());
    EXPECT_TRUE(m_handler.isLoginSuccessful());
    // A second challenge stands for a new login attempt: the success of the first no longer
    // counts, and a new key is made.
    m_handler.handleMessage(challenge(2, 2, CONNECTION_TYPE_PROTECTED));
    EXPECT_FALSE(m_handler.isLoginSuccessful());
    ASSERT_EQ(m_logins.size(), 2u);
    EXPECT_NE(m_logins[0].encrypted_block().xtea_key(), m_logins[1].encrypted_block().xtea_key());
    // The info holds only the latest key, so it is compared with the second login.
    EXPECT_EQ(QByteArray::fromStdString(m_logins[1].encrypted_block().xtea_key()), m_pInfo->getXteaKey());
}

TEST_F(LoginProtocolMessageHandlerTest, AfterTheOfferEveryChallengeGetsTheSecondaryLogin)
{
    QSignalSpy ready(&m_handler, &TLoginProtocolMessageHandler::gameReadyForSecondaryConnection);
    m_handler.handleMessage(challenge(1, 1, CONNECTION_TYPE_PROTECTED));
    // Taken before the offer, to show at the end that a secondary login leaves the key of the
    // primary one in place.
    const QByteArray key = m_pInfo->getXteaKey();

    GameserverMessageReadyForSecondaryConnection offer;
    offer.set_secondary_connection_token("second-link-token");
    m_handler.handleReadyForSecondaryConnectionMessage(offer);
    EXPECT_EQ(ready.count(), 1);

    // Drops the "challenge" and "login" entries of the first answer. What follows must be
    // "secondary" alone, without the challenge signal.
    m_order.clear();
    m_handler.handleMessage(challenge(9, 9, CONNECTION_TYPE_UNPROTECTED));
    EXPECT_EQ(m_order, (std::vector<std::string>{"secondary"}));
    ASSERT_EQ(m_secondaryLogins.size(), 1u);
    EXPECT_EQ(m_secondaryLogins[0].connection_type(), CONNECTION_TYPE_UNPROTECTED);
    // The secondary login identifies the session by the digest set in SetUp, not by the session
    // key itself.
    EXPECT_EQ(m_secondaryLogins[0].encrypted_block().session_key_hash(), "0123456789ABCDEF0123456789ABCDEF01234567");
    EXPECT_EQ(m_secondaryLogins[0].encrypted_block().secondary_token(), "second-link-token");
    EXPECT_EQ(m_pInfo->getXteaKey(), key);
}

TEST_F(LoginProtocolMessageHandlerTest, OtherEnvelopesAreIgnored)
{
    auto pMessage = std::make_shared<GameserverMessage>();
    pMessage->set_type(static_cast<GAMESERVER_MESSAGE_TYPE>(29));
    pMessage->MutableExtension(GameserverMessagePing::extension);
    m_handler.handleMessage(pMessage);
    // A null message has to be ignored as quietly as one of another type.
    m_handler.handleMessage(nullptr);
    EXPECT_TRUE(m_order.empty());
}

TEST_F(LoginProtocolMessageHandlerTest, ServerOutcomesArePassedOnAsText)
{
    QSignalSpy error(&m_handler, &TLoginProtocolMessageHandler::gameLoginErrorMessage);
    QSignalSpy wait(&m_handler, &TLoginProtocolMessageHandler::gameLoginWaitMessage);
    QSignalSpy advice(&m_handler, &TLoginProtocolMessageHandler::gameLoginAdviceMessage);

    GameserverMessageLoginError loginError;
    // Markup and an umlaut in one text: the tags must arrive unescaped, and the bytes must be read
    // as UTF-8, since Latin-1 would turn the one letter into two characters.
    loginError.set_message("<b>Übervoll</b>");
    m_handler.handleLoginErrorMessage(loginError);
    GameserverMessageLoginWait loginWait;
    loginWait.set_message("Too many players online.");
    loginWait.set_seconds_until_next_try(255);
    m_handler.handleLoginWaitMessage(loginWait);
    GameserverMessageLoginAdvice loginAdvice;
    // An empty advice is still passed on; the count of 1 below proves that it is not swallowed.
    loginAdvice.set_message("");
    m_handler.handleLoginAdviceMessage(loginAdvice);

    ASSERT_EQ(error.count(), 1);
    EXPECT_EQ(error.first().at(0).toString(), QString::fromUtf8("<b>Übervoll</b>"));
    ASSERT_EQ(wait.count(), 1);
    EXPECT_EQ(wait.first().at(0).toString(), "Too many players online.");
    EXPECT_EQ(wait.first().at(1).toUInt(), 255u);
    ASSERT_EQ(advice.count(), 1);
    EXPECT_TRUE(advice.first().at(0).toString().isEmpty());
}

TEST_F(LoginProtocolMessageHandlerTest, BlocksThatCannotFitTheKeyFailTheLogin)
{
    QSignalSpy error(&m_handler, &TLoginProtocolMessageHandler::gameLoginErrorMessage);
    // What the fixed fields leave for the two variable texts, character name and session key,
    // together.
    const int room = TLoginProtocolMessageHandler::RSA_BLOCK_LENGTH
        - TLoginProtocolMessageHandler::LOGIN_BLOCK_FIXED_LENGTH;
    const int sessionKeyLength = m_pInfo->getSessionKey().size();

    // Exact fit: the session key has 19 characters, so a name of room - 19 fills the block
    // completely. All characters are ASCII, one byte each.
    m_pInfo->setCharacterName(QString(room - sessionKeyLength, QLatin1Char('n')));
    m_handler.handleMessage(challenge(1, 1, CONNECTION_TYPE_PROTECTED));
    EXPECT_EQ(m_logins.size(), 1u);
    EXPECT_EQ(error.count(), 0);

    // One character more no longer fits. The count of logins stays at 1, and the player gets an
    // error instead of a login that was never sent.
    m_pInfo->setCharacterName(QString(room - sessionKeyLength + 1, QLatin1Char('n')));
    m_handler.handleMessage(challenge(1, 1, CONNECTION_TYPE_PROTECTED));
    EXPECT_EQ(m_logins.size(), 1u);
    EXPECT_EQ(error.count(), 1);

    // The empty offer only switches the handler to secondary logins. The overlong token is then
    // written into the info, from where the next challenge picks it up.
    m_handler.handleReadyForSecondaryConnectionMessage(GameserverMessageReadyForSecondaryConnection());
    m_pInfo->setSecondaryConnectionToken(QString(200, QLatin1Char('t')));
    m_handler.handleMessage(challenge(1, 1, CONNECTION_TYPE_UNPROTECTED));
    EXPECT_TRUE(m_secondaryLogins.empty());
    EXPECT_EQ(error.count(), 2);
}

TEST(LoginProtocolMessageHandlerValues, ClientTypeAndVersionNumber)
{
    EXPECT_EQ(TLoginProtocolMessageHandler::clientTypeForOperatingSystem(0), 5);
    EXPECT_EQ(TLoginProtocolMessageHandler::clientTypeForOperatingSystem(1), 5);
    EXPECT_EQ(TLoginProtocolMessageHandler::clientTypeForOperatingSystem(2), 6);
    EXPECT_EQ(TLoginProtocolMessageHandler::clientTypeForOperatingSystem(3), 7);
    EXPECT_EQ(TLoginProtocolMessageHandler::clientVersionNumber("13.10"), 1310u);
    // Characters other than digits are skipped and four digits are kept: this text holds the
    // digits 123456 and gives 1234.
    EXPECT_EQ(TLoginProtocolMessageHandler::clientVersionNumber("v1.2.345.6"), 1234u);
}
