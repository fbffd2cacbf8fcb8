#include "shared/crypto/rsahelper.h"

#include <stdexcept>

namespace shared {

namespace {

constexpr unsigned KEY_VALIDATION_LEVEL = 3;

const CryptoPP::byte* bytesOf(const QByteArray& data)
{
    return reinterpret_cast<const CryptoPP::byte*>(data.constData());
}

}  // namespace

TRsaHelper::TRsaHelper() = default;

TRsaHelper::~TRsaHelper() = default;

bool TRsaHelper::hasPublicKey() const
{
    return !m_publicKey.GetModulus().IsZero();
}

void TRsaHelper::setPublicKey(const QByteArray& modulus)
{
    CryptoPP::RSAFunction candidate;
    candidate.Initialize(CryptoPP::Integer(bytesOf(modulus), modulus.size()),
                         CryptoPP::Integer(static_cast<unsigned long>(PUBLIC_EXPONENT)));
    if (!candidate.Validate(m_randomPool, KEY_VALIDATION_LEVEL))
        throw std::runtime_error("Rsa public key validation failed");
    m_publicKey = candidate;
}

QByteArray TRsaHelper::encrypt(const QByteArray& plain)
{
    if (!hasPublicKey())
        throw std::logic_error("Rsa public key is not set");

    const CryptoPP::Integer& modulus = m_publicKey.GetModulus();
    const int modulusLength = static_cast<int>(modulus.ByteCount());
    if (plain.size() > modulusLength)
        throw std::invalid_argument("Rsa input is longer than the modulus");

    QByteArray padded = plain;
    const int fillerLength = modulusLength - padded.size();
    if (fillerLength > 0) {
        padded.resize(modulusLength);
        m_randomPool.GenerateBlock(reinterpret_cast<CryptoPP::byte*>(padded.data()) + plain.size(), fillerLength);
    }

    const CryptoPP::Integer message(bytesOf(padded), padded.size());
    if (message >= modulus)
        throw std::invalid_argument("Rsa input is not below the modulus");

    const CryptoPP::Integer cipher = m_publicKey.ApplyFunction(message);
    QByteArray result(modulusLength, '\0');
    cipher.Encode(reinterpret_cast<CryptoPP::byte*>(result.data()), result.size());
    return result;
}

}  // namespace shared
