/*
 * Runs the SHA-1 and SHA-256 functions of the hash helper over a table of known digests, then
 * checks that verifying a SHA-256 digest accepts the exact 32 bytes and refuses near misses.
 */
#include "shared/crypto/hashhelper.h"

#include <gtest/gtest.h>

namespace {

// Examples of FIPS 180-4 (and its earlier editions) for both digests.
struct TDigestVector
{
    QByteArray message;
    const char* sha1Hex;
    const char* sha256Hex;
};

// The "abc" row has to stay first, because the verification test takes its digest from index 0.
const TDigestVector DIGEST_VECTORS[] = {
    {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d",
     "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709",
     "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
    {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "84983e441c3bd26ebaae4aa1f95129e5e54670f1",
     "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    {QByteArray(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f",
     "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
};

TEST(HashHelper, DigestsMatchPublishedVectors)
{
    const shared::THashHelper hashes;
    for (const TDigestVector& vector : DIGEST_VECTORS) {
        EXPECT_EQ(hashes.sha1(vector.message).toHex(), vector.sha1Hex);
        EXPECT_EQ(hashes.sha256(vector.message).toHex(), vector.sha256Hex);
    }
}

TEST(HashHelper, VerifySha256NeedsTheExactDigest)
{
    const shared::THashHelper hashes;
    const QByteArray digest = QByteArray::fromHex(DIGEST_VECTORS[0].sha256Hex);
    QByteArray lastByteChanged = digest;
    // Index 31 is the last of 32 bytes; flipping its lowest bit turns 0xad into 0xac, so a
    // comparison that stops early would be caught.
    lastByteChanged[31] = static_cast<char>(lastByteChanged.at(31) ^ 1);

    EXPECT_TRUE(hashes.verifySha256("abc", digest));
    EXPECT_FALSE(hashes.verifySha256("abd", digest));
    EXPECT_FALSE(hashes.verifySha256("abc", lastByteChanged));
    EXPECT_FALSE(hashes.verifySha256("abc", digest.left(20)));
    // All 32 leading bytes match here, so just the length can refuse it.
    EXPECT_FALSE(hashes.verifySha256("abc", digest + '\0'));
    EXPECT_FALSE(hashes.verifySha256("abc", QByteArray()));
}

}  // namespace
