#pragma once

#include <QByteArray>
#include <QDataStream>

#include <cryptopp/modes.h>
#include <cryptopp/osrng.h>
#include <cryptopp/secblock.h>
#include <cryptopp/tea.h>

namespace shared {

// XTEA in ECB mode over the game-server packet stream, keyed with a 128-bit session key.
// The word byte order chosen at construction applies to the key, the input and the output:
// a little-endian helper reads block bytes 0..3 as v0 and key bytes 0..3 as k0, as the packet
// stream expects. A new helper carries a random key until setKey is called.
//
//   shared::TXteaHelper xtea(QDataStream::LittleEndian);
//   xtea.setKey(sessionKey);                       // exactly 16 bytes
//   QByteArray wire = xtea.encrypt(payload);       // padded to 8 with random filler bytes
//   QByteArray plain = xtea.decrypt(wire);         // filler stays; the framing knows the length
class TXteaHelper
{
public:
    static constexpr int KEY_LENGTH = 16;
    static constexpr int BLOCK_LENGTH = 8;

    explicit TXteaHelper(QDataStream::ByteOrder wordByteOrder);
    virtual ~TXteaHelper();

    TXteaHelper(const TXteaHelper&) = delete;
    TXteaHelper& operator=(const TXteaHelper&) = delete;

    // Throws std::invalid_argument "XTEA Keylength is invalid" unless the key has 16 bytes;
    // the previous key then stays in force.
    virtual void setKey(const QByteArray& key);
    // The key in big-endian word order (each 4-byte group reversed on a little-endian
    // helper against what setKey received).
    virtual QByteArray getKey() const;
    // Output length is the input length rounded up to a multiple of 8.
    virtual QByteArray encrypt(const QByteArray& plain);
    // Throws std::invalid_argument "Wrong size of data to decrypt" unless the length is a
    // multiple of 8. Output has the input's length.
    virtual QByteArray decrypt(const QByteArray& cipher);
    // The same from `size` bytes at `pSource` into as many the caller owns at `pDestination`,
    // which is either `pSource` or apart from it; the copy costs no pass over the bytes of its
    // own.
    void decryptInto(const char* pSource, char* pDestination, int size);

private:
    bool needsWordConversion() const { return m_wordByteOrder == QDataStream::LittleEndian; }
    void useKey(const CryptoPP::byte* bigEndianKey);
    void transform(CryptoPP::StreamTransformation& cipher, const char* pSource, char* pDestination, int size) const;

    const QDataStream::ByteOrder m_wordByteOrder;
    CryptoPP::AutoSeededRandomPool m_randomPool;
    CryptoPP::FixedSizeSecBlock<CryptoPP::byte, KEY_LENGTH> m_key;
    CryptoPP::ECB_Mode<CryptoPP::XTEA>::Encryption m_encryptor;
    CryptoPP::ECB_Mode<CryptoPP::XTEA>::Decryption m_decryptor;
};

}  // namespace shared
