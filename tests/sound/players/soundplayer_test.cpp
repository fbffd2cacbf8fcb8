// One player over the scripted backend: what reaches the audio library when the sound, loop
// flag, volume and pitch change, and when they do not.

#include "fakeaudiobackend.h"
#include "main/messagecapture.h"
#include "sound/soundplayer.h"
#include "testsounds.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using marok::sound::EAudioStatus;
using marok::sound::TSoundPlayer;
using marok::sound::TSoundVolume;
using marok::sound::test::fakeSource;
using marok::sound::test::TFakeAudioBackend;
using marok::sound::test::TFakeAudioSource;
using marok::sound::test::TTestSounds;

class SoundPlayerTest : public ::testing::Test
{
protected:
    // Looked up anew on every call, because the player replaces its source when it switches
    // between buffer and stream. A reference kept across setSound() could point to a destroyed
    // object.
    TFakeAudioSource& source() { return fakeSource(m_player.soundSource()); }

    TTestSounds m_sounds;
    // Shared with the player so that a test can still ask it how many sources were created. It is
    // declared before the player, whose initialiser uses it.
    std::shared_ptr<TFakeAudioBackend> m_pBackend = std::make_shared<TFakeAudioBackend>();
    TSoundPlayer m_player{m_pBackend};
};

TEST_F(SoundPlayerTest, TheSameSoundIsNeverSetAgain)
{
    m_player.setSound(m_sounds.effect(1));
    m_player.play();
    // Drops the calls of the first setSound() and play(), so an empty list below means that the
    // second setSound() did nothing.
    source().clearCalls();
    m_player.setSound(m_sounds.effect(1));
    EXPECT_TRUE(source().calls().isEmpty());
    EXPECT_TRUE(m_player.hasSound(1));
    EXPECT_EQ(source().getStatus(), EAudioStatus::Playing);
}

TEST_F(SoundPlayerTest, ANewSoundKeepsThePlayerPlayingOrStopped)
{
    m_player.setSound(m_sounds.effect(1));
    m_player.play();
    m_player.setSound(m_sounds.effect(2));
    EXPECT_EQ(source().getStatus(), EAudioStatus::Playing);
    EXPECT_EQ(source().buffer(), m_sounds.effect(2).buffer());

    // Stopped on the source and not through the player, as when a sound runs out. The player has
    // to ask the source for its state; a remembered "playing" would start the next sound here.
    m_player.soundSource().stop();
    m_player.setSound(m_sounds.effect(3));
    EXPECT_EQ(source().getStatus(), EAudioStatus::Stopped);
    EXPECT_EQ(source().buffer(), m_sounds.effect(3).buffer());
}

TEST_F(SoundPlayerTest, LoopVolumeAndPitchReachTheAudioLibraryOnlyWhenTheyChange)
{
    // These are the values a new player already has, so not even the first call of each setter is
    // passed on.
    m_player.setLooping(false);
    m_player.setPitch(1.0f);
    m_player.setVolume(TSoundVolume());
    EXPECT_TRUE(source().calls().isEmpty());

    m_player.setLooping(true);
    m_player.setLooping(true);
    m_player.setPitch(1.5f);
    m_player.setPitch(1.5f);
    // The four factors are percentages that multiply: 100 * 50 / 100 gives 50. The later {50, 100,
    // 100, 100} gives 50 as well, which is why "volume 50" appears once.
    m_player.setVolume({100, 100, 50, 100});
    m_player.setVolume({100, 100, 50, 100});
    // Other factors with the same effective volume change nothing in the audio library.
    m_player.setVolume({50, 100, 100, 100});
    EXPECT_EQ(source().calls(), (QStringList{"loop 1", "pitch 1.5", "volume 50"}));
}

TEST_F(SoundPlayerTest, SwitchingBetweenStreamAndBufferReplacesTheObjectAndReappliesItsSettings)
{
    m_player.setLooping(true);
    m_player.setPitch(0.75f);
    m_player.setVolume({100, 100, 40, 100});
    m_player.setSound(m_sounds.stream(20));
    ASSERT_TRUE(source().isStream());
    // The settings were made on the buffer source, which is now gone. The new source starts with
    // an empty call list, so this shows that it receives its file first and then every setting
    // again.
    EXPECT_EQ(source().calls(),
              (QStringList{"open " + m_sounds.stream(20).filePath(), "loop 1", "volume 40", "pitch 0.75"}));
    m_player.play();

    m_player.setSound(m_sounds.effect(1));
    ASSERT_FALSE(source().isStream());
    // "play" is last: the new source has its buffer and settings before it sounds, and it starts
    // only because the stream was playing.
    EXPECT_EQ(source().calls(), (QStringList{"buffer", "loop 1", "volume 40", "pitch 0.75", "play"}));
    // One source for the settings made before any sound, one for the stream, one for the buffer
    // after it.
    EXPECT_EQ(m_pBackend->createdCount(), 3);
}

TEST_F(SoundPlayerTest, ASoundThatIsNotValidSilencesThePlayer)
{
    m_player.setSound(m_sounds.effect(1));
    m_player.play();
    marok::sound::TSoundAsset missing;
    missing.id = 9;
    // A path without a file makes the asset invalid although its id is set.
    missing.source = QStringLiteral("/nonexistent/music.ogg");
    m_player.setSound(missing);
    EXPECT_EQ(source().getStatus(), EAudioStatus::Stopped);
    EXPECT_EQ(source().buffer(), nullptr);
    // The id is taken over even though nothing can play, so the player no longer counts as holding
    // sound 1.
    EXPECT_TRUE(m_player.hasSound(9));
}

TEST_F(SoundPlayerTest, AStreamThatDoesNotOpenIsLoggedAndStaysSilent)
{
    marok::test::TMessageCapture capture;
    marok::sound::TSoundAsset broken = m_sounds.stream(21);
    // Emptied and not removed: the file still exists, so the failure comes from opening it.
    // `broken` is a copy of the asset, but its path names the file on disk that m_sounds handed
    // out.
    QFile(broken.filePath()).resize(0);
    m_player.setSound(broken);
    m_player.play();
    EXPECT_EQ(capture.messages(QtWarningMsg),
              QStringList{QStringLiteral("can't open sound stream 21 \"%1\"").arg(broken.filePath())});
    EXPECT_EQ(source().getStatus(), EAudioStatus::Stopped);
}

// Each setting is first moved away from its default, so a value that reset() skipped would show.
// Id 0 stands for no sound.
TEST_F(SoundPlayerTest, ResetLeavesAStoppedPlayerWithoutSoundAtDefaults)
{
    m_player.setSound(m_sounds.effect(1));
    m_player.setLooping(true);
    m_player.setPitch(2.0f);
    m_player.setVolume({30, 100, 100, 100});
    m_player.play();
    m_player.reset();
    EXPECT_EQ(source().getStatus(), EAudioStatus::Stopped);
    EXPECT_EQ(source().buffer(), nullptr);
    EXPECT_FALSE(source().getLoop());
    EXPECT_EQ(source().getPitch(), 1.0f);
    EXPECT_EQ(source().getVolume(), 100.0f);
    EXPECT_TRUE(m_player.hasSound(0));
    EXPECT_EQ(m_player.volume(), TSoundVolume());
}

}  // namespace
