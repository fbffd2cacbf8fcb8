// Single-byte damage to the kit's packed containers: every flip and every truncation either
// reads as an error that names the file, or (where the byte is one the format never reads)
// gives the original bytes. Damaged bytes never reach a decoder as game data.

#include "assetkitfiles.h"
#include "main/casenames.h"
#include "shared/files/filesystemhelper.h"
#include "shared/files/readonlymemoryblob.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using shared::TIOError;
using shared::TLZMACompressedReadOnlyMemoryBlob;

QByteArray readKitFile(const QString& name)
{
    QFile file(QDir(marok::test::assetkit::kitDirectory()).filePath(QStringLiteral("assets/") + name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct TDamageTally
{
    int errors = 0;
    int unchanged = 0;
    QStringList acceptedAsOtherData;  // what must stay empty
};

// Reads `bytes` through the blob: from memory, and every `fileEvery`-th time also from a file,
// where the error must name it.
void readDamaged(const QString& path, const QByteArray& bytes, const QByteArray& original, const QString& damage,
                 bool fromFile, TDamageTally& tally)
{
    if (fromFile) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    try {
        const QByteArray data = fromFile ? TLZMACompressedReadOnlyMemoryBlob(path).getData()
                                         : TLZMACompressedReadOnlyMemoryBlob(bytes).getData();
        if (data == original)
            ++tally.unchanged;
        else
            tally.acceptedAsOtherData.append(damage);
    } catch (const TIOError& error) {
        ++tally.errors;
        if (fromFile) {
            EXPECT_TRUE(QString::fromUtf8(error.what()).contains(path)) << error.what();
        }
    }
}

// Files are slow to write; a sample of them shows that the error names the file.
constexpr int FILE_EVERY = 61;

struct TContainerCase
{
    std::string name;
    QString file;
    // Bytes whose flips cannot change what is decoded: the 8 skipped size bytes of the LZMA
    // header and the 4 of its dictionary size, which only bounds the decoder's memory.
    int bytesNeverRead;
};

class DamagedKitContainerTest : public ::testing::TestWithParam<TContainerCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_directory.isValid());
        m_packed = readKitFile(GetParam().file);
        ASSERT_FALSE(m_packed.isEmpty());
        m_original = TLZMACompressedReadOnlyMemoryBlob(m_packed).getData();
        ASSERT_NE(m_original, m_packed);
    }

    QString path() const { return m_directory.filePath(GetParam().file); }

    QTemporaryDir m_directory;
    QByteArray m_packed;
    QByteArray m_original;
};

TEST_P(DamagedKitContainerTest, EverySingleByteFlipIsAnErrorOrChangesNothing)
{
    TDamageTally tally;
    for (int position = 0; position < m_packed.size(); ++position) {
        for (const quint8 mask : {0x01, 0x10, 0x80, 0xFF}) {
            QByteArray damaged = m_packed;
            damaged[position] = static_cast<char>(damaged[position] ^ mask);
            readDamaged(path(), damaged, m_original, QStringLiteral("byte %1 ^ 0x%2").arg(position).arg(mask, 0, 16),
                        position % FILE_EVERY == 0, tally);
        }
    }
    EXPECT_TRUE(tally.acceptedAsOtherData.isEmpty())
        << tally.acceptedAsOtherData.size()
        << " flips read as other data: " << tally.acceptedAsOtherData.mid(0, 20).join(", ").toStdString();
    EXPECT_LE(tally.unchanged, GetParam().bytesNeverRead * 4);
}

TEST_P(DamagedKitContainerTest, EveryTruncationIsAnError)
{
    TDamageTally tally;
    for (int length = 0; length < m_packed.size(); ++length)
        readDamaged(path(), m_packed.left(length), m_original, QStringLiteral("cut at %1").arg(length),
                    length % FILE_EVERY == 0, tally);
    EXPECT_TRUE(tally.acceptedAsOtherData.isEmpty()) << tally.acceptedAsOtherData.join(", ").toStdString();
    EXPECT_EQ(tally.errors, m_packed.size());
}

INSTANTIATE_TEST_SUITE_P(Kit, DamagedKitContainerTest,
                         ::testing::Values(TContainerCase{"Appearances", QStringLiteral("appearances.dat.lzma"), 12},
                                           TContainerCase{"StaticData", QStringLiteral("staticdata.dat.lzma"), 12}),
                         marok::test::TCaseNameMember(marok::test::caseName));

}  // namespace
