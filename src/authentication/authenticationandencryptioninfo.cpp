#include "authentication/authenticationandencryptioninfo.h"

#include "shared/crypto/xteahelper.h"

#include <QDataStream>

namespace marok::authentication {

TAuthenticationAndEncryptionInfo::TAuthenticationAndEncryptionInfo()
    : m_XteaKey(XTEA_KEY_LENGTH)
    , m_pXteaHelper(std::make_shared<shared::TXteaHelper>(QDataStream::LittleEndian))
{
}

TAuthenticationAndEncryptionInfo::~TAuthenticationAndEncryptionInfo() = default;

void TAuthenticationAndEncryptionInfo::generateXteaKey()
{
    m_RandomPool.GenerateBlock(m_XteaKey.data(), m_XteaKey.size());
    // fromRawData avoids a second, unwiped copy of the key in a QByteArray of our own.
    m_pXteaHelper->setKey(
        QByteArray::fromRawData(reinterpret_cast<const char*>(m_XteaKey.data()), int(m_XteaKey.size())));
}

QByteArray TAuthenticationAndEncryptionInfo::getXteaKey() const
{
    return QByteArray(reinterpret_cast<const char*>(m_XteaKey.data()), int(m_XteaKey.size()));
}

std::shared_ptr<shared::TXteaHelper> TAuthenticationAndEncryptionInfo::getXteaHelper() const
{
    return m_pXteaHelper;
}

void TAuthenticationAndEncryptionInfo::setCharacterName(QString characterName)
{
    m_CharacterName = std::move(characterName);
}

QString TAuthenticationAndEncryptionInfo::getCharacterName() const
{
    return m_CharacterName;
}

void TAuthenticationAndEncryptionInfo::setSessionKey(QString sessionKey)
{
    m_SessionKey = std::move(sessionKey);
}

QString TAuthenticationAndEncryptionInfo::getSessionKey() const
{
    return m_SessionKey;
}

void TAuthenticationAndEncryptionInfo::setEmail(QString email)
{
    m_Email = std::move(email);
}

QString TAuthenticationAndEncryptionInfo::getEmail() const
{
    return m_Email;
}

void TAuthenticationAndEncryptionInfo::setPassword(QString password)
{
    m_Password = std::move(password);
}

QString TAuthenticationAndEncryptionInfo::getPassword() const
{
    return m_Password;
}

void TAuthenticationAndEncryptionInfo::setSessionKeyDigest(QString sessionKeyDigest)
{
    m_SessionKeyDigest = std::move(sessionKeyDigest);
}

QString TAuthenticationAndEncryptionInfo::getSessionKeyDigest() const
{
    return m_SessionKeyDigest;
}

void TAuthenticationAndEncryptionInfo::setSecondaryConnectionToken(QString token)
{
    m_SecondaryConnectionToken = std::move(token);
}

QString TAuthenticationAndEncryptionInfo::getSecondaryConnectionToken() const
{
    return m_SecondaryConnectionToken;
}

void TAuthenticationAndEncryptionInfo::setAssetsVersion(qint32 assetsVersion)
{
    m_AssetsVersion = assetsVersion;
}

qint32 TAuthenticationAndEncryptionInfo::getAssetsVersion() const
{
    return m_AssetsVersion;
}

bool TAuthenticationAndEncryptionInfo::isSecondaryConnectionReady() const
{
    return m_SecondaryConnectionReady;
}

void TAuthenticationAndEncryptionInfo::setSecondaryConnectionReady()
{
    m_SecondaryConnectionReady = true;
}

}  // namespace marok::authentication
