/*
 * Checks the store for login data and the session cipher key: it starts empty but with a cipher
 * helper, makes a different 16-byte key on each request, and keeps its second-link flag set.
 */
#include "authentication/authenticationandencryptioninfo.h"
#include "shared/crypto/xteahelper.h"

#include <gtest/gtest.h>

using marok::authentication::TAuthenticationAndEncryptionInfo;

TEST(AuthenticationAndEncryptionInfo, StartsEmpty)
{
    const TAuthenticationAndEncryptionInfo info;
    EXPECT_FALSE(info.isSecondaryConnectionReady());
    EXPECT_TRUE(info.getCharacterName().isEmpty());
    EXPECT_TRUE(info.getSessionKey().isEmpty());
    EXPECT_TRUE(info.getEmail().isEmpty());
    EXPECT_TRUE(info.getPassword().isEmpty());
    EXPECT_TRUE(info.getSessionKeyDigest().isEmpty());
    EXPECT_TRUE(info.getSecondaryConnectionToken().isEmpty());
    EXPECT_EQ(info.getAssetsVersion(), 0);
    EXPECT_NE(info.getXteaHelper(), nullptr);
}

TEST(AuthenticationAndEncryptionInfo, EachNewKeyIsFreshAndCiphersAtOnce)
{
    TAuthenticationAndEncryptionInfo info;
    info.generateXteaKey();
    const QByteArray first = info.getXteaKey();
    info.generateXteaKey();
    const QByteArray second = info.getXteaKey();
    ASSERT_EQ(first.size(), 16);
    ASSERT_EQ(second.size(), 16);
    // Two random 128-bit keys are equal with negligible probability, so equality would mean the
    // key was not renewed.
    EXPECT_NE(first, second);

    // The session's helper holds the latest key: a helper keyed with it deciphers.
    ::shared::TXteaHelper reference(QDataStream::LittleEndian);
    reference.setKey(second);
    // Eight bytes are exactly one XTEA block, so the round trip needs no padding.
    const QByteArray plain("eight by", 8);
    EXPECT_EQ(reference.decrypt(info.getXteaHelper()->encrypt(plain)), plain);
}

TEST(AuthenticationAndEncryptionInfo, SecondaryConnectionFlagOnlyTurnsOn)
{
    TAuthenticationAndEncryptionInfo info;
    // The second call would clear the flag if the setter toggled it.
    info.setSecondaryConnectionReady();
    info.setSecondaryConnectionReady();
    EXPECT_TRUE(info.isSecondaryConnectionReady());
}
