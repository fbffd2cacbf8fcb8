#include "shared/crypto/hashhelper.h"

#include <cryptopp/sha.h>

namespace shared {

namespace {

template <typename Hash>
QByteArray digestOf(const QByteArray& data)
{
    Hash hash;
    QByteArray digest(static_cast<int>(Hash::DIGESTSIZE), '\0');
    hash.CalculateDigest(reinterpret_cast<CryptoPP::byte*>(digest.data()),
                         reinterpret_cast<const CryptoPP::byte*>(data.constData()), data.size());
    return digest;
}

}  // namespace

THashHelper::~THashHelper() = default;

QByteArray THashHelper::sha256(const QByteArray& data) const
{
    return digestOf<CryptoPP::SHA256>(data);
}

QByteArray THashHelper::sha1(const QByteArray& data) const
{
    return digestOf<CryptoPP::SHA1>(data);
}

bool THashHelper::verifySha256(const QByteArray& data, const QByteArray& expectedDigest) const
{
    return sha256(data) == expectedDigest;
}

}  // namespace shared
