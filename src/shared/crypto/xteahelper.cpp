#include "shared/crypto/xteahelper.h"

#include "shared/crypto/uint32byteorder.h"

#include <QtEndian>

#include <stdexcept>

namespace shared {

namespace {

// The words of whole blocks swapped from `pSource` into `pDestination` (the same place or apart):
// a block is two words, so no bytes are left over. Inline, for it runs twice on every packet.
inline void swapBlockWords(const char* pSource, char* pDestination, int size)
{
    for (int offset = 0; offset < size; offset += 4)
        qToUnaligned(qbswap(qFromUnaligned<quint32>(pSource + offset)), pDestination + offset);
}

}  // namespace

TXteaHelper::TXteaHelper(QDataStream::ByteOrder wordByteOrder)
    : m_wordByteOrder(wordByteOrder)
{
    CryptoPP::FixedSizeSecBlock<CryptoPP::byte, KEY_LENGTH> randomKey;
    m_randomPool.GenerateBlock(randomKey.data(), randomKey.size());
    useKey(randomKey.data());
}

TXteaHelper::~TXteaHelper() = default;

// Inline: deciphering a packet is this and the cipher's own pass.
inline void TXteaHelper::transform(CryptoPP::StreamTransformation& cipher, const char* pSource, char* pDestination,
                                   int size) const
{
    if (size == 0)
        return;
    auto* destination = reinterpret_cast<CryptoPP::byte*>(pDestination);
    // The cipher reads big-endian words; a big-endian helper skips both conversions.
    if (!needsWordConversion()) {
        cipher.ProcessData(destination, reinterpret_cast<const CryptoPP::byte*>(pSource), static_cast<size_t>(size));
        return;
    }
    swapBlockWords(pSource, pDestination, size);
    cipher.ProcessData(destination, destination, static_cast<size_t>(size));
    swapBlockWords(pDestination, pDestination, size);
}

void TXteaHelper::useKey(const CryptoPP::byte* bigEndianKey)
{
    std::copy(bigEndianKey, bigEndianKey + KEY_LENGTH, m_key.data());
    m_encryptor.SetKey(m_key.data(), m_key.size());
    m_decryptor.SetKey(m_key.data(), m_key.size());
}

void TXteaHelper::setKey(const QByteArray& key)
{
    if (key.size() != KEY_LENGTH)
        throw std::invalid_argument("XTEA Keylength is invalid");
    CryptoPP::FixedSizeSecBlock<CryptoPP::byte, KEY_LENGTH> bigEndianKey;
    std::copy(key.constBegin(), key.constEnd(), bigEndianKey.data());
    if (needsWordConversion())
        reverseUInt32WordsInPlace(reinterpret_cast<char*>(bigEndianKey.data()), KEY_LENGTH);
    useKey(bigEndianKey.data());
}

QByteArray TXteaHelper::getKey() const
{
    // A copy rather than a view into the wiped buffer, so that no caller can keep a pointer
    // that outlives the helper.
    return QByteArray(reinterpret_cast<const char*>(m_key.data()), KEY_LENGTH);
}

QByteArray TXteaHelper::encrypt(const QByteArray& plain)
{
    QByteArray data = plain;
    const int fillerLength = (BLOCK_LENGTH - data.size() % BLOCK_LENGTH) % BLOCK_LENGTH;
    if (fillerLength > 0) {
        const int plainLength = data.size();
        data.resize(plainLength + fillerLength);
        m_randomPool.GenerateBlock(reinterpret_cast<CryptoPP::byte*>(data.data()) + plainLength, fillerLength);
    }
    if (!data.isEmpty()) {
        char* pData = data.data();
        transform(m_encryptor, pData, pData, data.size());
    }
    return data;
}

QByteArray TXteaHelper::decrypt(const QByteArray& cipher)
{
    if (cipher.isEmpty())
        return cipher;
    QByteArray plain(cipher.size(), Qt::Uninitialized);
    decryptInto(cipher.constData(), plain.data(), cipher.size());
    return plain;
}

void TXteaHelper::decryptInto(const char* pSource, char* pDestination, int size)
{
    if (size % BLOCK_LENGTH != 0)
        throw std::invalid_argument("Wrong size of data to decrypt");
    transform(m_decryptor, pSource, pDestination, size);
}

}  // namespace shared
