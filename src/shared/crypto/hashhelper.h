#pragma once

#include <QByteArray>

namespace shared {

// SHA-256 and SHA-1 digests of byte arrays. Texts are hashed as the bytes the caller chose
// (the lookups of stored digests use local 8-bit bytes).
//
//   shared::THashHelper hashes;
//   if (hashes.verifySha256(name.toLocal8Bit(), storedDigest)) ...
class THashHelper
{
public:
    virtual ~THashHelper();

    // 32 bytes.
    virtual QByteArray sha256(const QByteArray& data) const;
    // 20 bytes.
    virtual QByteArray sha1(const QByteArray& data) const;
    // True only when `expectedDigest` has the same length and bytes as sha256(data).
    virtual bool verifySha256(const QByteArray& data, const QByteArray& expectedDigest) const;
};

}  // namespace shared
