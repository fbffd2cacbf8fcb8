#include "authentication/loginprotocolmessagehandler.h"

#include "authentication/authenticationandencryptioninfo.h"
#include "shared/product/clientversion.h"
#include "shared/survey/machineidentity.h"

#include <QRegularExpression>
#include <QtDebug>

#include <stdexcept>

namespace marok::authentication {

using namespace marok::protobuf::protocol;

namespace {

constexpr int CLIENT_VERSION_DIGITS = 4;

CLIENT_TYPE toProtocolClientType(qint32 clientType)
{
    if (!CLIENT_TYPE_IsValid(clientType))
        throw std::runtime_error("unhandled enum value");
    return static_cast<CLIENT_TYPE>(clientType);
}

}  // namespace

TLoginProtocolMessageHandler::TLoginProtocolMessageHandler(
    std::shared_ptr<TAuthenticationAndEncryptionInfo> pAuthenticationInfo, QObject* pParent)
    : QObject(pParent)
    , m_pAuthenticationInfo(std::move(pAuthenticationInfo))
    , m_clientType(clientTypeForOperatingSystem(::shared::currentOperatingSystem()))
{
}

TLoginProtocolMessageHandler::~TLoginProtocolMessageHandler() = default;

qint32 TLoginProtocolMessageHandler::clientTypeForOperatingSystem(quint8 operatingSystem)
{
    switch (operatingSystem) {
    case 2:
        return CLIENT_TYPE_MACOS;
    case 3:
        return CLIENT_TYPE_LINUX;
    default:
        return CLIENT_TYPE_WINDOWS;
    }
}

quint32 TLoginProtocolMessageHandler::clientVersionNumber(const QString& versionText)
{
    static const QRegularExpression nonDigits(QStringLiteral("\\D+"));
    QString digits = versionText;
    digits.remove(nonDigits);
    return digits.left(CLIENT_VERSION_DIGITS).toUInt();
}

void TLoginProtocolMessageHandler::answerLoginChallenge(const GameserverMessageLoginChallenge& challenge,
                                                        CONNECTION_TYPE connectionType)
{
    if (m_pAuthenticationInfo->isSecondaryConnectionReady()) {
        answerWithSecondaryLogin(connectionType);
        return;
    }
    answerWithLogin(challenge, connectionType);
}

bool TLoginProtocolMessageHandler::refuseOversizedBlock(int plainLength)
{
    if (plainLength <= RSA_BLOCK_LENGTH)
        return false;
    qWarning() << "Game server login refused: the protected login block needs" << plainLength << "of"
               << RSA_BLOCK_LENGTH << "bytes";
    Q_EMIT gameLoginErrorMessage(qtTrId("gameserver_login_block_too_long_error"));
    return true;
}

void TLoginProtocolMessageHandler::answerWithSecondaryLogin(CONNECTION_TYPE connectionType)
{
    const QString digest = m_pAuthenticationInfo->getSessionKeyDigest();
    const QString token = m_pAuthenticationInfo->getSecondaryConnectionToken();
    if (refuseOversizedBlock(SECONDARY_LOGIN_BLOCK_FIXED_LENGTH + digest.size() + token.size()))
        return;
    GameclientMessageSecondaryLogin login;
    login.set_connection_type(connectionType);
    SecondaryLoginRSAEncryptedBlock* pBlock = login.mutable_encrypted_block();
    pBlock->set_session_key_hash(digest.toStdString());
    pBlock->set_secondary_token(token.toStdString());
    Q_EMIT sendSecondaryLoginMessage(login);
}

void TLoginProtocolMessageHandler::answerWithLogin(const GameserverMessageLoginChallenge& challenge,
                                                   CONNECTION_TYPE connectionType)
{
    m_LoginSuccessful = false;
    const QString characterName = m_pAuthenticationInfo->getCharacterName();
    const QString sessionKey = m_pAuthenticationInfo->getSessionKey();
    if (refuseOversizedBlock(LOGIN_BLOCK_FIXED_LENGTH + characterName.size() + sessionKey.size()))
        return;
    GameclientMessageLogin login;
    login.set_client_type(toProtocolClientType(m_clientType));
    login.set_protocol_version(PROTOCOL_VERSION);
    login.set_client_version(clientVersionNumber(marok::shared::CLIENT_VERSION));
    login.set_client_version_text(marok::shared::fullVersionText().toStdString());
    login.set_assets_version(quint32(m_pAuthenticationInfo->getAssetsVersion()));
    login.set_connection_type(connectionType);
    LoginRSAEncryptedBlock* pBlock = login.mutable_encrypted_block();
    pBlock->set_character_name(characterName.toStdString());
    pBlock->set_challenge_value_1(challenge.challenge_value());
    pBlock->set_challenge_value_2(challenge.challenge_byte());
    pBlock->set_session_key(sessionKey.toStdString());
    m_pAuthenticationInfo->generateXteaKey();
    const QByteArray key = m_pAuthenticationInfo->getXteaKey();
    pBlock->set_xtea_key(key.constData(), size_t(key.size()));
    Q_EMIT gameLoginChallengeMessage();
    Q_EMIT sendLoginMessage(login);
}

void TLoginProtocolMessageHandler::handleMessage(marok::protobuf::TGameserverMessagePointer pMessage)
{
    if (!pMessage || !pMessage->HasExtension(GameserverMessageLoginChallenge::extension))
        return;
    const GameserverMessageLoginChallenge challenge = pMessage->GetExtension(
        GameserverMessageLoginChallenge::extension);
    answerLoginChallenge(challenge, pMessage->meta_data().connection_type());
}

void TLoginProtocolMessageHandler::handleLoginErrorMessage(GameserverMessageLoginError Message)
{
    Q_EMIT gameLoginErrorMessage(QString::fromStdString(Message.message()));
}

void TLoginProtocolMessageHandler::handleLoginWaitMessage(GameserverMessageLoginWait Message)
{
    Q_EMIT gameLoginWaitMessage(QString::fromStdString(Message.message()), Message.seconds_until_next_try());
}

void TLoginProtocolMessageHandler::handleLoginAdviceMessage(GameserverMessageLoginAdvice Message)
{
    Q_EMIT gameLoginAdviceMessage(QString::fromStdString(Message.message()));
}

void TLoginProtocolMessageHandler::handleLoginSuccessMessage(GameserverMessageLoginSuccess)
{
    m_LoginSuccessful = true;
}

void TLoginProtocolMessageHandler::handleReadyForSecondaryConnectionMessage(
    GameserverMessageReadyForSecondaryConnection Message)
{
    m_pAuthenticationInfo->setSecondaryConnectionReady();
    m_pAuthenticationInfo->setSecondaryConnectionToken(QString::fromStdString(Message.secondary_connection_token()));
    Q_EMIT gameReadyForSecondaryConnection();
}

}  // namespace marok::authentication
