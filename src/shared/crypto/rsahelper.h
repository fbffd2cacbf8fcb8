#pragma once

#include <QByteArray>

#include <cryptopp/osrng.h>
#include <cryptopp/rsa.h>

namespace shared {

// Raw RSA with a public key (c = m^65537 mod n, no padding scheme): the form in which the
// login block travels to the game server. The caller keeps the block's value below the
// modulus, usually by starting it with a zero byte; shorter blocks are filled up to the
// modulus length with random bytes.
//
//   auto rsa = std::make_shared<shared::TRsaHelper>();
//   rsa->setPublicKey(QByteArray::fromHex(modulusHexFromSettings));
//   QByteArray block = rsa->encrypt(loginBlock);   // exactly as long as the modulus
class TRsaHelper
{
public:
    static constexpr unsigned PUBLIC_EXPONENT = 65537;

    TRsaHelper();
    virtual ~TRsaHelper();

    TRsaHelper(const TRsaHelper&) = delete;
    TRsaHelper& operator=(const TRsaHelper&) = delete;

    // `modulus` is read as an unsigned big-endian integer. A key that fails validation
    // throws std::runtime_error "Rsa public key validation failed" and is not kept: the
    // previous key (or none) stays in force.
    virtual void setPublicKey(const QByteArray& modulus);
    // Throws std::logic_error without a key, and std::invalid_argument for input longer
    // than the modulus or whose value is not below it; a wrong block is never produced.
    virtual QByteArray encrypt(const QByteArray& plain);

    bool hasPublicKey() const;

private:
    CryptoPP::RSAFunction m_publicKey;
    CryptoPP::AutoSeededRandomPool m_randomPool;
};

}  // namespace shared
