/*
 * Runs the silent backend's sources against the real clock: a sound must last as long as its
 * samples say, end without help, loop, and report its length and offset in milliseconds. Buffer
 * sources play a 40 ms buffer that the fixture rebuilds for each test; the stream source opens
 * files written to a temporary directory. Every source is a local of its test, so it is gone
 * before the fixture destroys the buffer it points to.
 */
#include "sound/silentaudiobackend.h"

#include <SFML/Audio/OutputSoundFile.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <vector>

namespace silentaudiobackend_test {

using marok::sound::EAudioStatus;
using marok::sound::IAudioSource;
using marok::sound::TSilentAudioBackend;

// Gives 8 samples per millisecond, so every length in whole milliseconds is exact: 40 ms are 320
// samples, 250 ms are 2000.
constexpr unsigned SAMPLE_RATE = 8000;

// Multiplies before dividing so that nothing is rounded away: 8000 * 40 / 1000 = 320. The product
// is a 32-bit unsigned value, so lengths above 536870 ms would wrap.
std::vector<sf::Int16> silence(int Milliseconds)
{
    return std::vector<sf::Int16>(static_cast<std::size_t>(SAMPLE_RATE * Milliseconds / 1000), 0);
}

// Polls until the sound stops by itself; false if it still plays after `LimitMilliseconds`,
// which only bounds a failure.
bool stopsWithin(const IAudioSource& Source, int LimitMilliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (Source.getStatus() == EAudioStatus::Playing) {
        if (clock.elapsed() > LimitMilliseconds)
            return false;
        // Sleeping runs no event loop, so the status has to change through the passing of time
        // alone; a source that waited for events of this thread would run into the limit.
        QThread::msleep(5);
    }
    return true;
}

class SilentAudioBackend : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::vector<sf::Int16> samples = silence(40);
        // The buffer copies the samples, so the local vector may go away afterwards.
        m_shortBuffer.loadFromSamples(samples.data(), samples.size(), 1, SAMPLE_RATE);
    }

    TSilentAudioBackend m_backend;
    sf::SoundBuffer m_shortBuffer;
};

TEST_F(SilentAudioBackend, ABufferSoundPlaysForItsLengthAndStopsByItself)
{
    const auto pSource = m_backend.createBufferSource();
    EXPECT_FALSE(pSource->isStream());
    pSource->play();
    EXPECT_EQ(pSource->getStatus(), EAudioStatus::Stopped) << "nothing to play without a buffer";

    pSource->setBuffer(&m_shortBuffer);
    EXPECT_EQ(pSource->getDuration(), 40);
    pSource->play();
    EXPECT_EQ(pSource->getStatus(), EAudioStatus::Playing);
    EXPECT_TRUE(stopsWithin(*pSource, 5000));
    // The offset falls back to 0 at the end, which is why the next play() starts from the
    // beginning.
    EXPECT_EQ(pSource->getPlayingOffset(), 0);

    pSource->play();
    EXPECT_EQ(pSource->getStatus(), EAudioStatus::Playing) << "a finished sound plays again from its start";
}

TEST_F(SilentAudioBackend, ALoopingSoundPlaysOnUntilStoppedAndAnOffsetStaysInsideTheSound)
{
    const auto pSource = m_backend.createBufferSource();
    pSource->setBuffer(&m_shortBuffer);
    pSource->setLoop(true);
    pSource->play();
    // More than two lengths of the 40 ms sound. Without the loop it would have stopped by now, and
    // an offset that did not wrap would read 100 or more.
    QThread::msleep(100);
    EXPECT_EQ(pSource->getStatus(), EAudioStatus::Playing);
    EXPECT_LT(pSource->getPlayingOffset(), 40);

    // Clearing the flag while the sound plays lets it run out, so the loop is evaluated during
    // playback and not just at play().
    pSource->setLoop(false);
    EXPECT_TRUE(stopsWithin(*pSource, 5000));

    // Far beyond the end of the 40 ms sound; the source has to bring the offset back into range.
    pSource->setPlayingOffset(1000);
    pSource->play();
    EXPECT_LE(pSource->getPlayingOffset(), 40);
    pSource->stop();
    EXPECT_EQ(pSource->getStatus(), EAudioStatus::Stopped);
    EXPECT_EQ(pSource->getPlayingOffset(), 0);
}

TEST_F(SilentAudioBackend, AStreamKnowsTheLengthOfItsFileAndRefusesOneThatDoesNotDecode)
{
    QTemporaryDir directory;
    const QString playable = QDir(directory.path()).filePath(QStringLiteral("stream.wav"));
    {
        // The inner block destroys the writer before the stream source opens the file; until then
        // the data and the header may be incomplete on disk.
        sf::OutputSoundFile file;
        ASSERT_TRUE(file.openFromFile(QFile::encodeName(playable).toStdString(), SAMPLE_RATE, 1));
        const std::vector<sf::Int16> samples = silence(250);
        file.write(samples.data(), samples.size());
    }
    const QString damaged = QDir(directory.path()).filePath(QStringLiteral("damaged.ogg"));
    QFile damagedFile(damaged);
    ASSERT_TRUE(damagedFile.open(QIODevice::WriteOnly));
    damagedFile.write("not a sound");
    // Closing flushes the text, so the source meets bytes that do not decode and not an empty
    // file.
    damagedFile.close();

    const auto pSource = m_backend.createStreamSource();
    EXPECT_TRUE(pSource->isStream());
    ASSERT_TRUE(pSource->openFromFile(playable));
    EXPECT_EQ(pSource->getDuration(), 250);
    pSource->play();
    EXPECT_EQ(pSource->getStatus(), EAudioStatus::Playing);

    // The source is still playing the first file here. A refused file ends that playback too, and
    // the play() further down has nothing left to start.
    EXPECT_FALSE(pSource->openFromFile(damaged));
    EXPECT_EQ(pSource->getStatus(), EAudioStatus::Stopped);
    EXPECT_FALSE(pSource->openFromFile(QDir(directory.path()).filePath(QStringLiteral("missing.ogg"))));
    pSource->play();
    EXPECT_EQ(pSource->getStatus(), EAudioStatus::Stopped);
}

}  // namespace silentaudiobackend_test
