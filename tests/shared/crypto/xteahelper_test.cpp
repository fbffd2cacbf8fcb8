/*
 * Checks the XTEA helper against a second implementation written in this test, which is itself
 * checked against fixed big-endian vectors. The parameterized cases send the same key and plain
 * bytes through both, for little-endian and big-endian words, and decipher the result into
 * separate memory and in place. The remaining tests cover the rules around the cipher: random
 * filler up to whole 8-byte blocks, refused lengths, keys that survive a failed change, and the
 * byte order of exported keys and converted words.
 */
#include "main/casenames.h"
#include "shared/crypto/uint32byteorder.h"
#include "shared/crypto/xteahelper.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <stdexcept>

namespace {

// XTEA as published (64-bit block, 128-bit key, 32 cycles), written independently of the
// library the helper uses; the byte order only decides how bytes become words.
class TReferenceXtea
{
public:
    // The key must hold at least 16 bytes, since four words are read from offsets 0, 4, 8 and 12
    // without a length check.
    TReferenceXtea(const QByteArray& key, bool littleEndianWords)
        : m_littleEndian(littleEndianWords)
    {
        for (int i = 0; i < 4; ++i)
            m_key[i] = readWord(key, 4 * i);
    }

    // Adds no filler, so the plain length must be a multiple of 8; a shorter last block would be
    // read past its end. Each block is enciphered on its own, with the sum starting again at 0.
    QByteArray encipher(const QByteArray& plain) const
    {
        QByteArray result;
        for (int offset = 0; offset < plain.size(); offset += 8) {
            uint32_t v0 = readWord(plain, offset);
            uint32_t v1 = readWord(plain, offset + 4);
            uint32_t sum = 0;
            for (int cycle = 0; cycle < 32; ++cycle) {
                // The order of these three steps matters: v0 uses the sum before DELTA is added,
                // v1 the sum after it and the v0 just changed. In the first cycle sum is 0 and
                // picks m_key[0]; then it is 0x9E3779B9, whose bits 11 and 12 are both set, and
                // picks m_key[3]. Unsigned arithmetic wraps modulo 2^32, which the cipher relies
                // on.
                v0 += (((v1 << 4) ^ (v1 >> 5)) + v1) ^ (sum + m_key[sum & 3]);
                sum += DELTA;
                v1 += (((v0 << 4) ^ (v0 >> 5)) + v0) ^ (sum + m_key[(sum >> 11) & 3]);
            }
            result += writeWord(v0) + writeWord(v1);
        }
        return result;
    }

private:
    static constexpr uint32_t DELTA = 0x9E3779B9;

    uint32_t readWord(const QByteArray& bytes, int offset) const
    {
        uint32_t word = 0;
        for (int i = 0; i < 4; ++i) {
            // The cast to uint8_t stops sign extension where char is signed: 0xF0 would otherwise
            // widen to 0xFFFFFFF0 and the OR would spoil the other bytes of the word.
            const uint32_t byte = static_cast<uint8_t>(bytes.at(offset + i));
            // Bytes 00 01 02 03 become 0x03020100 with little-endian words and 0x00010203 with
            // big-endian ones.
            const int shift = m_littleEndian ? 8 * i : 8 * (3 - i);
            word |= byte << shift;
        }
        return word;
    }

    // Exact inverse of readWord, with the same shifts, so a word read and written back gives the
    // same four bytes.
    QByteArray writeWord(uint32_t word) const
    {
        QByteArray bytes(4, '\0');
        for (int i = 0; i < 4; ++i) {
            const int shift = m_littleEndian ? 8 * i : 8 * (3 - i);
            bytes[i] = static_cast<char>((word >> shift) & 0xFF);
        }
        return bytes;
    }

    bool m_littleEndian;
    std::array<uint32_t, 4> m_key{};
};

// Values wrap at 256: first 0xF0 with step 7 gives F0, F7, FE, 05.
QByteArray sequentialBytes(int length, int first, int step)
{
    QByteArray bytes(length, '\0');
    for (int i = 0; i < length; ++i)
        bytes[i] = static_cast<char>((first + i * step) & 0xFF);
    return bytes;
}

const QByteArray KEY_00_TO_0F = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");

struct TReferenceCase
{
    const char* name;
    QDataStream::ByteOrder order;
    QByteArray key;
    QByteArray plain;
};
MAROK_PRINT_CASE_AS(TReferenceCase, testCase.name)

class XteaMatchesReference : public ::testing::TestWithParam<TReferenceCase>
{
};

TEST_P(XteaMatchesReference, EnciphersAndDeciphersLikeTheReference)
{
    const TReferenceCase& c = GetParam();
    shared::TXteaHelper helper(c.order);
    helper.setKey(c.key);
    // Both sides must get the same word order, or the ciphers differ even when the algorithm is
    // right.
    const QByteArray expected = TReferenceXtea(c.key, c.order == QDataStream::LittleEndian).encipher(c.plain);

    EXPECT_EQ(helper.encrypt(c.plain).toHex(), expected.toHex());
    EXPECT_EQ(helper.decrypt(expected).toHex(), c.plain.toHex());

    // Into the caller's memory, the cipher left as it was, and over the cipher itself.
    QByteArray into(expected.size(), '\0');
    helper.decryptInto(expected.constData(), into.data(), expected.size());
    EXPECT_EQ(into.toHex(), c.plain.toHex());
    // Building from pointer and length copies the bytes, so deciphering in place cannot touch
    // expected.
    QByteArray inPlace(expected.constData(), expected.size());
    char* pInPlace = inPlace.data();
    helper.decryptInto(pInPlace, pInPlace, inPlace.size());
    EXPECT_EQ(inPlace.toHex(), c.plain.toHex());
    // Enciphered afresh, because comparing expected with itself could not show that decryptInto
    // had written to its source.
    EXPECT_EQ(expected.toHex(), TReferenceXtea(c.key, c.order == QDataStream::LittleEndian).encipher(c.plain).toHex());
}

// The high-byte cases use plain bytes from 0x80 to 0xDB to expose sign extension; the three-block
// cases show that the helper moves on correctly from block to block.
INSTANTIATE_TEST_SUITE_P(
    BothWordOrders, XteaMatchesReference,
    ::testing::Values(TReferenceCase{"littleSequentialKey", QDataStream::LittleEndian, KEY_00_TO_0F, "ABCDEFGH"},
                      TReferenceCase{"littleHighBytes", QDataStream::LittleEndian, sequentialBytes(16, 0xF0, 7),
                                     sequentialBytes(8, 0x80, 13)},
                      TReferenceCase{"littleThreeBlocks", QDataStream::LittleEndian, sequentialBytes(16, 3, 31),
                                     sequentialBytes(24, 0, 1)},
                      TReferenceCase{"bigSequentialKey", QDataStream::BigEndian, KEY_00_TO_0F, "ABCDEFGH"},
                      TReferenceCase{"bigHighBytes", QDataStream::BigEndian, sequentialBytes(16, 0xF0, 7),
                                     sequentialBytes(8, 0x80, 13)},
                      TReferenceCase{"bigThreeBlocks", QDataStream::BigEndian, sequentialBytes(16, 3, 31),
                                     sequentialBytes(24, 0, 1)}),
    marok::test::TCaseNameMember());

// Published big-endian XTEA vectors, so that the reference above is itself checked.
TEST(XteaHelper, BigEndianHelperMatchesPublishedVectors)
{
    struct TVector
    {
        QByteArray key;
        QByteArray plain;
        // Holds hex text rather than raw bytes, hence the toHex() on the other side of each
        // comparison.
        QByteArray cipherHex;
    };
    const TVector vectors[] = {
        {KEY_00_TO_0F, "ABCDEFGH", "497df3d072612cb5"},
        {QByteArray(16, '\0'), "ABCDEFGH", "a0390589f8b8efa5"},
        {QByteArray(16, '\0'), QByteArray(8, '\0'), "dee9d4d8f7131ed9"},
    };
    for (const TVector& vector : vectors) {
        shared::TXteaHelper helper(QDataStream::BigEndian);
        helper.setKey(vector.key);
        EXPECT_EQ(helper.encrypt(vector.plain).toHex(), vector.cipherHex);
        EXPECT_EQ(TReferenceXtea(vector.key, false).encipher(vector.plain).toHex(), vector.cipherHex);
    }
}

TEST(XteaHelper, EncryptPadsToWholeBlocksAndDecryptKeepsTheFiller)
{
    const struct
    {
        int plainLength;
        // The plain length rounded up to a multiple of 8: 9 gives 16, 100 gives 104, while 0 and 8
        // need no filler.
        int cipherLength;
    } cases[] = {{0, 0}, {1, 8}, {7, 8}, {8, 8}, {9, 16}, {100, 104}};

    for (const auto& c : cases) {
        shared::TXteaHelper helper(QDataStream::LittleEndian);
        helper.setKey(KEY_00_TO_0F);
        const QByteArray plain = sequentialBytes(c.plainLength, 1, 3);
        const QByteArray cipher = helper.encrypt(plain);
        ASSERT_EQ(cipher.size(), c.cipherLength) << "plain length " << c.plainLength;
        const QByteArray deciphered = helper.decrypt(cipher);
        EXPECT_EQ(deciphered.size(), c.cipherLength);
        // Just the start can be compared: 9 plain bytes come back as 16, the last 7 being filler,
        // so whoever deciphers must learn the real length some other way.
        EXPECT_TRUE(deciphered.startsWith(plain)) << "plain length " << c.plainLength;
    }
}

TEST(XteaHelper, FillerBytesAreRandom)
{
    shared::TXteaHelper helper(QDataStream::LittleEndian);
    helper.setKey(KEY_00_TO_0F);
    // One plain byte leaves seven filler bytes: equal ciphers twice in a row would mean the
    // filler is constant.
    EXPECT_NE(helper.encrypt("x").toHex(), helper.encrypt("x").toHex());
}

TEST(XteaHelper, DecryptRejectsPartialBlocks)
{
    // No key is set here; a new helper already has a 16-byte key of its own.
    shared::TXteaHelper helper(QDataStream::LittleEndian);
    for (int length : {1, 7, 9, 15}) {
        try {
            helper.decrypt(QByteArray(length, 'a'));
            ADD_FAILURE() << "no exception for length " << length;
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "Wrong size of data to decrypt");
        }
        QByteArray partial(length, 'a');
        EXPECT_THROW(helper.decryptInto(partial.constData(), partial.data(), length), std::invalid_argument);
        // The buffer is both source and target, so this shows the length is refused before
        // anything is written, even for 9 and 15 bytes, where one whole block was available.
        EXPECT_EQ(partial, QByteArray(length, 'a'));
    }
    // Zero bytes are zero whole blocks, so empty input is accepted and gives an empty result.
    EXPECT_TRUE(helper.decrypt(QByteArray()).isEmpty());
}

TEST(XteaHelper, SetKeyRejectsWrongLengthsAndKeepsTheOldKey)
{
    shared::TXteaHelper helper(QDataStream::LittleEndian);
    helper.setKey(KEY_00_TO_0F);
    // Exactly one block, so no random filler enters and the same key must give the same cipher
    // again at the end of the test.
    const QByteArray cipherWithOldKey = helper.encrypt("ABCDEFGH");

    // 15 and 17 lie on either side of the valid 16; 32 shows that a multiple of it is refused too.
    for (int length : {0, 15, 17, 32}) {
        try {
            helper.setKey(QByteArray(length, 'k'));
            ADD_FAILURE() << "no exception for key length " << length;
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "XTEA Keylength is invalid");
        }
    }
    EXPECT_EQ(helper.encrypt("ABCDEFGH"), cipherWithOldKey);
}

TEST(XteaHelper, GetKeyReturnsBigEndianWords)
{
    shared::TXteaHelper little(QDataStream::LittleEndian);
    little.setKey(KEY_00_TO_0F);
    // The little-endian helper reads key bytes 00 01 02 03 as the word 0x03020100, and writing
    // that word big-endian gives 03 02 01 00. The result is therefore not the key that was set,
    // unlike with the big-endian helper below.
    EXPECT_EQ(little.getKey().toHex(), "03020100070605040b0a09080f0e0d0c");

    shared::TXteaHelper big(QDataStream::BigEndian);
    big.setKey(KEY_00_TO_0F);
    EXPECT_EQ(big.getKey(), KEY_00_TO_0F);
}

TEST(XteaHelper, NewHelpersDrawDifferentRandomKeys)
{
    shared::TXteaHelper first(QDataStream::LittleEndian);
    shared::TXteaHelper second(QDataStream::LittleEndian);
    EXPECT_EQ(first.getKey().size(), 16);
    EXPECT_NE(first.getKey(), second.getKey());
}

TEST(ConvertUInt32ByteOrder, ReversesEachWordOnlyBetweenDifferentOrders)
{
    // Two words, so the result shows that bytes are reversed within each word while the words keep
    // their places.
    const QByteArray data = QByteArray::fromHex("0102030405060708");
    const auto little = QDataStream::LittleEndian;
    const auto big = QDataStream::BigEndian;
    const struct
    {
        QDataStream::ByteOrder from;
        QDataStream::ByteOrder to;
        QByteArray expectedHex;
    } cases[] = {
        {big, little, "0403020108070605"},
        {little, big, "0403020108070605"},
        {big, big, "0102030405060708"},
        {little, little, "0102030405060708"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shared::convertUInt32ByteOrder(c.from, c.to, data).toHex(), c.expectedHex);

    // A trailing partial word is kept rather than lost.
    EXPECT_EQ(shared::convertUInt32ByteOrder(big, little, QByteArray::fromHex("010203040506")).toHex(), "040302010506");
}

}  // namespace
