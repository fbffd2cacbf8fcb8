#include "shared/crypto/rsahelper.h"

#include "main/testsupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

// A throwaway 1024-bit key made by openssl for this run; the private half never leaves the
// temporary directory. openssl then undoes (or produces) raw RSA blocks independently.
class RsaHelperWithOpensslKey : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_directory = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(s_directory->isValid());
        s_keyPath = s_directory->filePath(QStringLiteral("throwaway.pem"));
        const auto generated = marok::test::runProcess(
            QStringLiteral("openssl"),
            {QStringLiteral("genrsa"), QStringLiteral("-out"), s_keyPath, QStringLiteral("1024")});
        ASSERT_EQ(generated.exitCode, 0) << generated.standardError.toStdString();

        const auto modulus = marok::test::runProcess(QStringLiteral("openssl"),
                                                     {QStringLiteral("rsa"), QStringLiteral("-in"), s_keyPath,
                                                      QStringLiteral("-noout"), QStringLiteral("-modulus")});
        ASSERT_EQ(modulus.exitCode, 0) << modulus.standardError.toStdString();
        const QByteArray prefix = "Modulus=";
        ASSERT_TRUE(modulus.standardOutput.startsWith(prefix));
        s_modulus = QByteArray::fromHex(modulus.standardOutput.mid(prefix.size()).trimmed());
        ASSERT_EQ(s_modulus.size(), 128);
    }

    static void TearDownTestSuite() { s_directory.reset(); }

    // Raw private-key operation of openssl (block^d mod n): it undoes encrypt, and applied to a
    // chosen cipher it gives the block that encrypts to that cipher.
    static QByteArray opensslRawDecrypt(const QByteArray& block)
    {
        const auto result = marok::test::runProcess(QStringLiteral("openssl"),
                                                    {QStringLiteral("pkeyutl"), QStringLiteral("-decrypt"),
                                                     QStringLiteral("-inkey"), s_keyPath, QStringLiteral("-pkeyopt"),
                                                     QStringLiteral("rsa_padding_mode:none")},
                                                    block);
        EXPECT_EQ(result.exitCode, 0) << result.standardError.toStdString();
        return result.standardOutput;
    }

    static std::unique_ptr<QTemporaryDir> s_directory;
    static QString s_keyPath;
    static QByteArray s_modulus;
};

std::unique_ptr<QTemporaryDir> RsaHelperWithOpensslKey::s_directory;
QString RsaHelperWithOpensslKey::s_keyPath;
QByteArray RsaHelperWithOpensslKey::s_modulus;

QByteArray loginLikeBlock()
{
    // Starts with a zero byte, as the login block does, so its value stays below the modulus.
    QByteArray block(1, '\0');
    for (int i = 0; i < 60; ++i)
        block += static_cast<char>(i * 7 + 1);
    return block;
}

TEST_F(RsaHelperWithOpensslKey, OpensslRecoversTheBlockFollowedByFiller)
{
    auto helper = std::make_shared<shared::TRsaHelper>();
    helper->setPublicKey(s_modulus);
    const QByteArray plain = loginLikeBlock();

    const QByteArray cipher = helper->encrypt(plain);
    ASSERT_EQ(cipher.size(), 128);
    const QByteArray recovered = opensslRawDecrypt(cipher);
    ASSERT_EQ(recovered.size(), 128);
    EXPECT_EQ(recovered.left(plain.size()).toHex(), plain.toHex());

    // Random filler: the same block never gives the same cipher twice.
    EXPECT_NE(helper->encrypt(plain), cipher);
}

TEST_F(RsaHelperWithOpensslKey, CipherKeepsItsLeadingZeroBytes)
{
    shared::TRsaHelper helper;
    helper.setPublicKey(s_modulus);
    // Choose the cipher first (a tiny value, 127 leading zero bytes) and let openssl find the
    // block that encrypts to it.
    const QByteArray wantedCipher = QByteArray(127, '\0') + '\x07';
    const QByteArray plain = opensslRawDecrypt(wantedCipher);
    ASSERT_EQ(plain.size(), 128);

    EXPECT_EQ(helper.encrypt(plain).toHex(), wantedCipher.toHex());
}

TEST_F(RsaHelperWithOpensslKey, RejectsInputThatWouldNotSurviveTheModulus)
{
    shared::TRsaHelper helper;
    helper.setPublicKey(s_modulus);
    EXPECT_THROW(helper.encrypt(QByteArray(129, '\0')), std::invalid_argument);
    EXPECT_THROW(helper.encrypt(QByteArray(128, '\xFF')), std::invalid_argument);
    EXPECT_THROW(helper.encrypt(s_modulus), std::invalid_argument);
}

TEST_F(RsaHelperWithOpensslKey, InvalidKeyThrowsAndIsNotKept)
{
    shared::TRsaHelper helper;
    helper.setPublicKey(s_modulus);

    QByteArray evenModulus = s_modulus;
    evenModulus[127] = static_cast<char>(evenModulus.at(127) & 0xFE);
    const QByteArray invalidKeys[] = {evenModulus, QByteArray::fromHex("010001"), QByteArray::fromHex("0b"),
                                      QByteArray()};
    for (const QByteArray& invalid : invalidKeys) {
        try {
            helper.setPublicKey(invalid);
            ADD_FAILURE() << "accepted " << invalid.toHex().toStdString();
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "Rsa public key validation failed");
        }
    }

    const QByteArray plain = loginLikeBlock();
    EXPECT_TRUE(opensslRawDecrypt(helper.encrypt(plain)).startsWith(plain));
}

TEST(RsaHelper, EncryptWithoutKeyThrows)
{
    shared::TRsaHelper helper;
    EXPECT_FALSE(helper.hasPublicKey());
    EXPECT_THROW(helper.encrypt("block"), std::logic_error);
    EXPECT_THROW(helper.setPublicKey(QByteArray::fromHex("10")), std::runtime_error);
    EXPECT_FALSE(helper.hasPublicKey());
}

}  // namespace
