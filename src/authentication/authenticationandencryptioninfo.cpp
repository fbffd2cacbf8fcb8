/*
 * Holds the login data and key material of a session and hands them out through plain setters and
 * getters. One XTEA helper is created with the object and shared with callers, while the key
 * itself lives in a block of its own. generateXteaKey fills that block and passes the bytes to the
 * helper, so it has to run before the key or the helper is used for ciphering. The stored strings
 * are neither checked nor linked to one another here.
 */
#include "authentication/authenticationandencryptioninfo.h"

#include "shared/crypto/xteahelper.h"

#include <QDataStream>

namespace marok::authentication {

TAuthenticationAndEncryptionInfo::TAuthenticationAndEncryptionInfo()
    : m_xteaKey(XTEA_KEY_LENGTH)
    , m_pXteaHelper(std::make_shared<::shared::TXteaHelper>(QDataStream::LittleEndian))
{
}

TAuthenticationAndEncryptionInfo::~TAuthenticationAndEncryptionInfo() = default;

void TAuthenticationAndEncryptionInfo::generateXteaKey()
{
    // Overwrites the block in place. Its size stays the 16 bytes set by the constructor, so the
    // helper is handed a key of the same length on each call.
    m_randomPool.GenerateBlock(m_xteaKey.data(), m_xteaKey.size());
    // fromRawData avoids a second, unwiped copy of the key in a QByteArray of our own.
    m_pXteaHelper->setKey(
        QByteArray::fromRawData(reinterpret_cast<const char*>(m_xteaKey.data()), int(m_xteaKey.size())));
}

QByteArray TAuthenticationAndEncryptionInfo::getXteaKey() const
{
    // This constructor makes a deep copy, so a key fetched earlier keeps its bytes when
    // generateXteaKey runs again.
    return QByteArray(reinterpret_cast<const char*>(m_xteaKey.data()), int(m_xteaKey.size()));
}

std::shared_ptr<::shared::TXteaHelper> TAuthenticationAndEncryptionInfo::getXteaHelper() const
{
    // Callers share this one helper, so a key generated later also reaches those who fetched it
    // before.
    return m_pXteaHelper;
}

void TAuthenticationAndEncryptionInfo::setCharacterName(QString characterName)
{
    m_characterName = std::move(characterName);
}

QString TAuthenticationAndEncryptionInfo::getCharacterName() const
{
    return m_characterName;
}

void TAuthenticationAndEncryptionInfo::setSessionKey(QString sessionKey)
{
    m_sessionKey = std::move(sessionKey);
}

QString TAuthenticationAndEncryptionInfo::getSessionKey() const
{
    return m_sessionKey;
}

void TAuthenticationAndEncryptionInfo::setEmail(QString email)
{
    m_email = std::move(email);
}

QString TAuthenticationAndEncryptionInfo::getEmail() const
{
    return m_email;
}

void TAuthenticationAndEncryptionInfo::setPassword(QString password)
{
    m_password = std::move(password);
}

QString TAuthenticationAndEncryptionInfo::getPassword() const
{
    return m_password;
}

void TAuthenticationAndEncryptionInfo::setSessionKeyDigest(QString sessionKeyDigest)
{
    m_sessionKeyDigest = std::move(sessionKeyDigest);
}

QString TAuthenticationAndEncryptionInfo::getSessionKeyDigest() const
{
    return m_sessionKeyDigest;
}

void TAuthenticationAndEncryptionInfo::setSecondaryConnectionToken(QString token)
{
    m_secondaryConnectionToken = std::move(token);
}

QString TAuthenticationAndEncryptionInfo::getSecondaryConnectionToken() const
{
    return m_secondaryConnectionToken;
}

void TAuthenticationAndEncryptionInfo::setAssetsVersion(qint32 assetsVersion)
{
    m_assetsVersion = assetsVersion;
}

qint32 TAuthenticationAndEncryptionInfo::getAssetsVersion() const
{
    return m_assetsVersion;
}

bool TAuthenticationAndEncryptionInfo::isSecondaryConnectionReady() const
{
    return m_secondaryConnectionReady;
}

void TAuthenticationAndEncryptionInfo::setSecondaryConnectionReady()
{
    m_secondaryConnectionReady = true;
}

}  // namespace marok::authentication
