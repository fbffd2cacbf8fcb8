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
        m_pInfo->setCharacterName(QStringLiteral("Aldric Vane"));
        m_pInfo->setSessionKey(QStringLiteral("3f9a2c-session-7d41"));
        m_pInfo->setSessionKeyDigest(QStringLiteral("0123456789ABCDEF0123456789ABCDEF01234567"));
        m_pInfo->setAssetsVersion(4711);
        QObject::connect(&m_Handler, &TLoginProtocolMessageHandler::gameLoginChallengeMessage,
                         [this] { m_Order.push_back("challenge"); });
        QObject::connect(&m_Handler, &TLoginProtocolMessageHandler::sendLoginMessage,
                         [this](const GameclientMessageLogin& login) {
                             m_Order.push_back("login");
                             m_Logins.push_back(login);
                         });
        QObject::connect(&m_Handler, &TLoginProtocolMessageHandler::sendSecondaryLoginMessage,
                         [this](const GameclientMessageSecondaryLogin& login) {
                             m_Order.push_back("secondary");
                             m_SecondaryLogins.push_back(login);
                         });
    }

    static marok::protobuf::TGameserverMessagePointer challenge(quint32 value, quint32 byte, CONNECTION_TYPE route)
    {
        auto pMessage = std::make_shared<GameserverMessage>();
        pMessage->set_type(static_cast<GAMESERVER_MESSAGE_TYPE>(31));
        GameserverMessageLoginChallenge* pChallenge = pMessage->MutableExtension(GameserverMessageLoginChallenge::extension);
        pChallenge->set_challenge_value(value);
        pChallenge->set_challenge_byte(byte);
        pMessage->mutable_meta_data()->set_connection_type(route);
        return pMessage;
    }

    std::shared_ptr<TAuthenticationAndEncryptionInfo> m_pInfo = std::make_shared<TAuthenticationAndEncryptionInfo>();
    TLoginProtocolMessageHandler m_Handler{m_pInfo};
    std::vector<std::string> m_Order;
    std::vector<GameclientMessageLogin> m_Logins;
    std::vector<GameclientMessageSecondaryLogin> m_SecondaryLogins;
};

}  // namespace

TEST_F(LoginProtocolMessageHandlerTest, ChallengeIsAnsweredWithAPrimaryLogin)
{
    m_Handler.handleMessage(challenge(1234, 7, CONNECTION_TYPE_UNPROTECTED));
    ASSERT_EQ(m_Logins.size(), 1u);
    EXPECT_EQ(m_Order, (std::vector<std::string>{"challenge", "login"}));
    const GameclientMessageLogin& login = m_Logins.front();
    EXPECT_EQ(login.client_type(), CLIENT_TYPE_LINUX);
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
    EXPECT_EQ(QByteArray::fromStdString(block.xtea_key()), m_pInfo->getXteaKey());
    EXPECT_FALSE(block.has_auxiliary_text_1());
    EXPECT_FALSE(block.has_auxiliary_text_2());
    EXPECT_FALSE(m_Handler.isLoginSuccessful());
}

TEST_F(LoginProtocolMessageHandlerTest, EveryPrimaryLoginHasItsOwnKeyAndResetsSuccess)
{
    m_Handler.handleMessage(challenge(1, 1, CONNECTION_TYPE_PROTECTED));
    m_Handler.handleLoginSuccessMessage(GameserverMessageLoginSuccess());
    EXPECT_TRUE(m_Handler.isLoginSuccessful());
    m_Handler.handleMessage(challenge(2, 2, CONNECTION_TYPE_PROTECTED));
    EXPECT_FALSE(m_Handler.isLoginSuccessful());
    ASSERT_EQ(m_Logins.size(), 2u);
    EXPECT_NE(m_Logins[0].encrypted_block().xtea_key(), m_Logins[1].encrypted_block().xtea_key());
    EXPECT_EQ(QByteArray::fromStdString(m_Logins[1].encrypted_block().xtea_key()), m_pInfo->getXteaKey());
}

TEST_F(LoginProtocolMessageHandlerTest, AfterTheOfferEveryChallengeGetsTheSecondaryLogin)
{
    QSignalSpy ready(&m_Handler, &TLoginProtocolMessageHandler::gameReadyForSecondaryConnection);
    m_Handler.handleMessage(challenge(1, 1, CONNECTION_TYPE_PROTECTED));
    const QByteArray key = m_pInfo->getXteaKey();

    GameserverMessageReadyForSecondaryConnection offer;
    offer.set_secondary_connection_token("second-link-token");
    m_Handler.handleReadyForSecondaryConnectionMessage(offer);
    EXPECT_EQ(ready.count(), 1);

    m_Order.clear();
    m_Handler.handleMessage(challenge(9, 9, CONNECTION_TYPE_UNPROTECTED));
    EXPECT_EQ(m_Order, (std::vector<std::string>{"secondary"}));
    ASSERT_EQ(m_SecondaryLogins.size(), 1u);
    EXPECT_EQ(m_SecondaryLogins[0].connection_type(), CONNECTION_TYPE_UNPROTECTED);
    EXPECT_EQ(m_SecondaryLogins[0].encrypted_block().session_key_hash(), "0123456789ABCDEF0123456789ABCDEF01234567");
    EXPECT_EQ(m_SecondaryLogins[0].encrypted_block().secondary_token(), "second-link-token");
    EXPECT_EQ(m_pInfo->getXteaKey(), key);
}

TEST_F(LoginProtocolMessageHandlerTest, OtherEnvelopesAreIgnored)
{
    auto pMessage = std::make_shared<GameserverMessage>();
    pMessage->set_type(static_cast<GAMESERVER_MESSAGE_TYPE>(29));
    pMessage->MutableExtension(GameserverMessagePing::extension);
    m_Handler.handleMessage(pMessage);
    m_Handler.handleMessage(nullptr);
    EXPECT_TRUE(m_Order.empty());
}

TEST_F(LoginProtocolMessageHandlerTest, ServerOutcomesArePassedOnAsText)
{
    QSignalSpy error(&m_Handler, &TLoginProtocolMessageHandler::gameLoginErrorMessage);
    QSignalSpy wait(&m_Handler, &TLoginProtocolMessageHandler::gameLoginWaitMessage);
    QSignalSpy advice(&m_Handler, &TLoginProtocolMessageHandler::gameLoginAdviceMessage);

    GameserverMessageLoginError loginError;
    loginError.set_message("<b>Übervoll</b>");
    m_Handler.handleLoginErrorMessage(loginError);
    GameserverMessageLoginWait loginWait;
    loginWait.set_message("Too many players online.");
    loginWait.set_seconds_until_next_try(255);
    m_Handler.handleLoginWaitMessage(loginWait);
    GameserverMessageLoginAdvice loginAdvice;
    loginAdvice.set_message("");
    m_Handler.handleLoginAdviceMessage(loginAdvice);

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
    QSignalSpy error(&m_Handler, &TLoginProtocolMessageHandler::gameLoginErrorMessage);
    const int room = TLoginProtocolMessageHandler::RSA_BLOCK_LENGTH - TLoginProtocolMessageHandler::LOGIN_BLOCK_FIXED_LENGTH;
    const int sessionKeyLength = m_pInfo->getSessionKey().size();

    m_pInfo->setCharacterName(QString(room - sessionKeyLength, QLatin1Char('n')));
    m_Handler.handleMessage(challenge(1, 1, CONNECTION_TYPE_PROTECTED));
    EXPECT_EQ(m_Logins.size(), 1u);
    EXPECT_EQ(error.count(), 0);

    m_pInfo->setCharacterName(QString(room - sessionKeyLength + 1, QLatin1Char('n')));
    m_Handler.handleMessage(challenge(1, 1, CONNECTION_TYPE_PROTECTED));
    EXPECT_EQ(m_Logins.size(), 1u);
    EXPECT_EQ(error.count(), 1);

    m_Handler.handleReadyForSecondaryConnectionMessage(GameserverMessageReadyForSecondaryConnection());
    m_pInfo->setSecondaryConnectionToken(QString(200, QLatin1Char('t')));
    m_Handler.handleMessage(challenge(1, 1, CONNECTION_TYPE_UNPROTECTED));
    EXPECT_TRUE(m_SecondaryLogins.empty());
    EXPECT_EQ(error.count(), 2);
}

TEST(LoginProtocolMessageHandlerValues, ClientTypeAndVersionNumber)
{
    EXPECT_EQ(TLoginProtocolMessageHandler::clientTypeForOperatingSystem(0), 5);
    EXPECT_EQ(TLoginProtocolMessageHandler::clientTypeForOperatingSystem(1), 5);
    EXPECT_EQ(TLoginProtocolMessageHandler::clientTypeForOperatingSystem(2), 6);
    EXPECT_EQ(TLoginProtocolMessageHandler::clientTypeForOperatingSystem(3), 7);
    EXPECT_EQ(TLoginProtocolMessageHandler::clientVersionNumber("13.10"), 1310u);
    EXPECT_EQ(TLoginProtocolMessageHandler::clientVersionNumber("v1.2.345.6"), 1234u);
}
