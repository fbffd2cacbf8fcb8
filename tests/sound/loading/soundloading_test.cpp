// Sound files from their blobs to playable assets: the decompressor's jobs on the pool and what
// they report, the sound manager's decoding, registering and counting, and the assets it hands
// out.

#include "assetkitfiles.h"
#include "main/messagecapture.h"
#include "main/testfiles.h"
#include "main/testwaits.h"
#include "protobuf/sound/sounds.pb.h"
#include "shared/files/readonlymemoryblob.h"
#include "sound/sounddecompressorthreadpool.h"
#include "sound/soundmanager.h"
#include "sound/soundmetadatamanager.h"

#include <SFML/Audio/SoundBuffer.hpp>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

using marok::sound::TSoundAsset;
using marok::sound::TSoundDecompressorThreadpool;
using marok::sound::TSoundManager;
using marok::sound::TSoundMetadataManager;
namespace kit = marok::test::assetkit;

// A blob whose reading fails with something that is no std::exception.
class TThrowingBlob : public ::shared::TReadOnlyMemoryBlob
{
public:
    TThrowingBlob()
        : TReadOnlyMemoryBlob(QByteArray("x"))
    {
    }
    QByteArray getData() const override { throw 42; }
};

QByteArray kitSoundFile(const QString& name)
{
    return kit::readKitAsset(QStringLiteral("sounds"), name);
}

// The metadata of the kit's first effects and streams plus a few names of the tests' own.
std::shared_ptr<TSoundMetadataManager> metadata()
{
    marok::protobuf::sound::Sounds sounds;
    const auto add = [&sounds](quint32 id, const char* name, const char* original, bool stream) {
        auto* pSound = sounds.add_sound();
        pSound->set_id(id);
        pSound->set_filename(name);
        pSound->set_original_filename(original);
        pSound->set_is_stream(stream);
    };
    add(1, "effect-a.wav", "Tone A.wav", false);
    add(2, "effect-b.ogg", "", false);
    add(3, "effect-c.flac", "Tone C.flac", false);
    add(12, "wind.ogg", "wind.ogg", false);
    add(13, "a.ogg", "", false);
    add(20, "music.ogg", "Music.ogg", true);
    auto pMetadata = std::make_shared<TSoundMetadataManager>(2.0f);
    const std::string bytes = sounds.SerializeAsString();
    pMetadata->loadSounds(QByteArray(bytes.data(), static_cast<int>(bytes.size())));
    return pMetadata;
}

class SoundLoadingTest : public ::testing::Test
{
protected:
    // Hands one effect to the decompressor as the asset handler does and waits until stored.
    void loadEffect(const QString& name, std::shared_ptr<::shared::TReadOnlyMemoryBlob> pBlob)
    {
        const quint32 stored = m_manager.getStoredCount();
        m_manager.getSoundDecompressor()->decompressSoundEffect(name, std::move(pBlob));
        m_manager.increaseRequestedCount();
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_manager.getStoredCount() == stored + 1; },
                                    marok::test::waitLimitMilliseconds()));
    }

    void loadEffectBytes(const QString& name, const QByteArray& bytes)
    {
        loadEffect(name, std::make_shared<::shared::TReadOnlyMemoryBlob>(bytes));
    }

    void loadStream(const QString& name, const QString& path)
    {
        m_manager.addUncompressedMusicWithFilename(name, path);
        m_manager.increaseRequestedCount();
    }

    QTemporaryDir m_directory;
    marok::test::TMessageCapture m_capture;
    TSoundManager m_manager{nullptr, metadata()};
};

TEST_F(SoundLoadingTest, EveryFormatDecodesIntoAValidBufferFiledByItsMetadataId)
{
    loadEffectBytes("effect-a.wav", kitSoundFile("effect-a.wav"));
    loadEffectBytes("effect-b.ogg", kitSoundFile("effect-b.ogg"));
    // Packed in the container, as the kit stores effect-f.
    const QString packed = m_directory.filePath("effect-c.flac.lzma");
    QFile::copy(QDir(kit::kitDirectory()).filePath("sounds/effect-f.flac.lzma"), packed);
    loadEffect("effect-c.flac", std::make_shared<::shared::TLZMACompressedReadOnlyMemoryBlob>(packed));

    for (const quint16 id : {1, 2, 3}) {
        const TSoundAsset asset = m_manager.getSoundAsset(id);
        EXPECT_TRUE(asset.isValid()) << id;
        EXPECT_FALSE(asset.isStream);
        ASSERT_NE(asset.buffer(), nullptr);
        EXPECT_NEAR(asset.buffer()->getDuration().asMilliseconds(), 250, 1) << id;
    }
    EXPECT_EQ(m_manager.getSoundAsset(1).toLogString(), "Tone A.wav (ID: 1)");
    EXPECT_EQ(m_manager.getSoundAsset(2).toLogString(), "effect-b.ogg (ID: 2)");
}

TEST_F(SoundLoadingTest, TheFirstFileStoredForAnIdStays)
{
    loadEffectBytes("wind.ogg", kitSoundFile("effect-b.ogg"));
    const sf::SoundBuffer* pFirst = m_manager.getSoundAsset(12).buffer();
    loadEffectBytes("wind.ogg", kitSoundFile("effect-a.wav"));
    EXPECT_EQ(m_manager.getSoundAsset(12).buffer(), pFirst);
    EXPECT_EQ(m_manager.getSoundAsset(12).toLogString(), "wind.ogg (ID: 12)");
    EXPECT_EQ(m_manager.getStoredCount(), 2u);
    // Without an original name the log names the file.
    loadEffectBytes("a.ogg", kitSoundFile("effect-a.wav"));
    EXPECT_EQ(m_manager.getSoundAsset(13).toLogString(), "a.ogg (ID: 13)");
}

TEST_F(SoundLoadingTest, AllLoadedIsLoggedOnceWhenEveryFileOfTheMetadataIsStored)
{
    // Each effect is stored before the next is handed over, so the two counts meet every time;
    // only the last meeting covers every file the metadata asked for.
    for (const char* name : {"effect-a.wav", "effect-b.ogg", "effect-c.flac", "wind.ogg", "a.ogg"})
        loadEffectBytes(name, kitSoundFile("effect-a.wav"));
    EXPECT_EQ(m_capture.messages(QtDebugMsg).count("All sound assets loaded"), 0);
    loadStream("music.ogg", QDir(kit::kitDirectory()).filePath("sounds/music-title.ogg"));
    // The stream was the last asset handed over, but the count rose after it was stored.
    EXPECT_EQ(m_capture.messages(QtDebugMsg).count("All sound assets loaded"), 0);
    loadEffectBytes("late.wav", kitSoundFile("effect-a.wav"));
    EXPECT_EQ(m_capture.messages(QtDebugMsg).count("All sound assets loaded"), 1);
}

TEST_F(SoundLoadingTest, UnknownAndMissingSoundsAreNotValid)
{
    loadEffectBytes("unknown.wav", kitSoundFile("effect-a.wav"));
    for (const quint16 id : {0, 1, 99}) {
        const TSoundAsset asset = m_manager.getSoundAsset(id);
        EXPECT_FALSE(asset.isValid()) << id;
        EXPECT_EQ(asset.toLogString(), "none") << id;
    }
    // The unknown file was filed under id 0, which never plays.
    EXPECT_EQ(m_manager.getSoundAsset(0).filename, "unknown.wav");

    TSoundAsset emptyBuffer;
    emptyBuffer.id = 5;
    const sf::SoundBuffer buffer;
    emptyBuffer.source = &buffer;
    EXPECT_FALSE(emptyBuffer.isValid());
    TSoundAsset nullBuffer;
    nullBuffer.id = 5;
    nullBuffer.source = static_cast<const sf::SoundBuffer*>(nullptr);
    EXPECT_FALSE(nullBuffer.isValid());
}

TEST_F(SoundLoadingTest, AFileThatVanishedLogsTheReasonAndThenThatItCannotBeFound)
{
    const QString path = m_directory.filePath("effect-a.wav");
    marok::test::writeBytes(path, kitSoundFile("effect-a.wav"));
    auto pBlob = std::make_shared<::shared::TReadOnlyMemoryBlob>(path);
    ASSERT_TRUE(QFile::remove(path));
    loadEffect("effect-a.wav", pBlob);

    EXPECT_EQ(m_capture.messages(QtCriticalMsg),
              QStringList{QStringLiteral("I/O error on file '%1': Could not open file. Try to delete this file and "
                                         "restart the client to get an uncorrupted version. effect-a.wav")
                              .arg(path)});
    EXPECT_TRUE(m_capture.messages(QtDebugMsg).contains("can't find sound effect file 1"));
    EXPECT_FALSE(m_manager.getSoundAsset(1).isValid());
}

TEST_F(SoundLoadingTest, BytesNoDecoderKnowsAreNotStored)
{
    loadEffectBytes("effect-b.ogg", QByteArray(4096, '\x5a'));
    EXPECT_TRUE(m_capture.messages(QtDebugMsg).contains("can't load sound effect file 2"));
    EXPECT_FALSE(m_manager.getSoundAsset(2).isValid());
    EXPECT_EQ(m_manager.getStoredCount(), 1u);
}

// Once a fuzzer's finding: the decoder allocated the samples the header named, here almost four
// gigabytes, before it read the few that are there.
TEST_F(SoundLoadingTest, AHeaderThatNamesFarMoreSamplesThanAnEffectMayHaveIsNotDecoded)
{
    // A mono 16-bit WAVE header whose data chunk claims 4,294,967,280 bytes.
    QByteArray wave = QByteArray::fromHex("52494646342b000057415645666d74201000000001000100"
                                          "2256000044ac00000200100064617461f0ffffff");
    wave.append(QByteArray(64, '\x10'));
    loadEffectBytes("effect-b.ogg", wave);
    EXPECT_TRUE(m_capture.messages(QtWarningMsg).join('\n').contains("samples, more than the"))
        << m_capture.messages(QtWarningMsg).join('\n').toStdString();
    EXPECT_FALSE(m_manager.getSoundAsset(2).isValid());
    EXPECT_EQ(m_manager.getStoredCount(), 1u);
}

// Once a fuzzer's finding: the decoder divided by the sample size of a format chunk it never
// found, and the process ended with a floating-point exception.
TEST_F(SoundLoadingTest, AWaveFileWhoseDataComesBeforeItsFormatIsNotDecoded)
{
    // The format chunk's id is damaged, so the data chunk is the first one the decoder knows.
    QByteArray wave = QByteArray::fromHex("52494646342b000057415645f86d74201000000001000100"
                                          "2256000044ac000002001000646174611000000000000000");
    wave.append(QByteArray(16, '\x10'));
    loadEffectBytes("effect-b.ogg", wave);
    EXPECT_TRUE(m_capture.messages(QtWarningMsg).join('\n').contains("without a format before its data"))
        << m_capture.messages(QtWarningMsg).join('\n').toStdString();
    EXPECT_FALSE(m_manager.getSoundAsset(2).isValid());
    EXPECT_EQ(m_manager.getStoredCount(), 1u);
}

TEST_F(SoundLoadingTest, AFailureThatIsNoStandardExceptionGivesAnEmptyResult)
{
    QSignalSpy finished(m_manager.getSoundDecompressor(), &TSoundDecompressorThreadpool::decompressingSoundFinished);
    loadEffect("effect-a.wav", std::make_shared<TThrowingBlob>());
    ASSERT_EQ(finished.count(), 1);
    EXPECT_TRUE(finished.at(0).at(1).toByteArray().isEmpty());
    EXPECT_EQ(m_capture.messages(QtCriticalMsg).size(), 1);
    EXPECT_TRUE(m_capture.messages(QtDebugMsg).contains("can't find sound effect file 1"));
}

TEST_F(SoundLoadingTest, TwoJobsForOneNameBothReport)
{
    TSoundDecompressorThreadpool decompressor;
    QSignalSpy sounds(&decompressor, &TSoundDecompressorThreadpool::decompressingSoundFinished);
    QSignalSpy music(&decompressor, &TSoundDecompressorThreadpool::decompressingMusicFinished);
    const QByteArray bytes = kitSoundFile("effect-b.ogg");
    decompressor.decompressSoundEffect("effect-b.ogg", std::make_shared<::shared::TReadOnlyMemoryBlob>(bytes));
    decompressor.decompressSoundEffect("effect-b.ogg", std::make_shared<::shared::TReadOnlyMemoryBlob>(bytes));
    decompressor.decompressMusic("music.ogg", std::make_shared<::shared::TReadOnlyMemoryBlob>(bytes));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sounds.count() == 2 && music.count() == 1; },
                                marok::test::waitLimitMilliseconds()));
    for (const QList<QVariant>& report : sounds) {
        EXPECT_EQ(report.at(0).toString(), "effect-b.ogg");
        EXPECT_EQ(report.at(1).toByteArray(), bytes);
    }
    EXPECT_EQ(music.at(0).at(0).toString(), "music.ogg");
}

TEST_F(SoundLoadingTest, StreamsAreRegisteredByThePathOfTheirPlainFile)
{
    const QString path = m_directory.filePath("mü sic.ogg");
    marok::test::writeBytes(path, kitSoundFile("music-title.ogg"));
    loadStream("music.ogg", path);
    TSoundAsset asset = m_manager.getSoundAsset(20);
    EXPECT_TRUE(asset.isValid());
    EXPECT_TRUE(asset.isStream);
    EXPECT_EQ(asset.filePath(), path);
    EXPECT_EQ(asset.toLogString(), "Music.ogg (ID: 20)");

    // A stream whose file went away stays stored and stops being valid.
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_FALSE(m_manager.getSoundAsset(20).isValid());
}

TEST_F(SoundLoadingTest, AStreamFoundOnlyPackedIsNotRegisteredButCounted)
{
    const QString packed = m_directory.filePath("music.ogg.lzma");
    marok::test::writeBytes(packed, "packed");
    m_manager.increaseRequestedCount();
    m_manager.addUncompressedMusicWithFilename("music.ogg", packed);
    EXPECT_EQ(m_manager.getStoredCount(), 1u);
    EXPECT_EQ(m_manager.getSoundAsset(20).filename, QString());
    EXPECT_EQ(m_capture.messages(QtWarningMsg).size(), 1);
}

}  // namespace
