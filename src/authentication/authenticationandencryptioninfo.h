#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cryptopp/osrng.h>
#include <cryptopp/secblock.h>

#include <memory>

namespace shared {
class TXteaHelper;
}

namespace marok::authentication {

// The secrets of one live game session's login: the XTEA key (kept in a block that is wiped
// when the object goes), the web login's session key and its digest, and the secondary
// connection token. None of them is ever logged. The XTEA helper it owns is the one that
// ciphers the session's packets, so a new key takes effect at once.
class TAuthenticationAndEncryptionInfo
{
public:
    static constexpr int XTEA_KEY_LENGTH = 16;

    TAuthenticationAndEncryptionInfo();
    virtual ~TAuthenticationAndEncryptionInfo();

    TAuthenticationAndEncryptionInfo(const TAuthenticationAndEncryptionInfo&) = delete;
    TAuthenticationAndEncryptionInfo& operator=(const TAuthenticationAndEncryptionInfo&) = delete;

    // A fresh random key, set on the XTEA helper at once.
    virtual void generateXteaKey();
    virtual QByteArray getXteaKey() const;
    virtual std::shared_ptr<::shared::TXteaHelper> getXteaHelper() const;

    virtual void setCharacterName(QString characterName);
    virtual QString getCharacterName() const;
    virtual void setSessionKey(QString sessionKey);
    virtual QString getSessionKey() const;
    virtual void setEmail(QString email);
    virtual QString getEmail() const;
    virtual void setPassword(QString password);
    virtual QString getPassword() const;
    virtual void setSessionKeyDigest(QString sessionKeyDigest);
    virtual QString getSessionKeyDigest() const;
    virtual void setSecondaryConnectionToken(QString token);
    virtual QString getSecondaryConnectionToken() const;
    virtual void setAssetsVersion(qint32 assetsVersion);
    virtual qint32 getAssetsVersion() const;
    virtual bool isSecondaryConnectionReady() const;
    // One way: once the server has offered the second link, every later challenge gets the
    // secondary login.
    virtual void setSecondaryConnectionReady();

private:
    // SecByteBlock zeroes its memory before freeing it.
    CryptoPP::SecByteBlock m_xteaKey;
    CryptoPP::AutoSeededRandomPool m_randomPool;
    std::shared_ptr<::shared::TXteaHelper> m_pXteaHelper;
    QString m_characterName;
    QString m_sessionKey;
    QString m_email;
    QString m_password;
    QString m_sessionKeyDigest;
    QString m_secondaryConnectionToken;
    qint32 m_assetsVersion = 0;
    bool m_secondaryConnectionReady = false;
};

}  // namespace marok::authentication
