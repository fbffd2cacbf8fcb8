// Cross-fades of one active sound player over the scripted backend, driven by a synthetic
// session time.

#include "fakeaudiobackend.h"
#include "main/casenames.h"
#include "sound/activesoundplayer.h"
#include "sound/soundplayer.h"
#include "sound/soundplayermanager.h"
#include "testsounds.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vector>

namespace {

using marok::sound::TActiveSoundPlayer;
using marok::sound::TSoundPlayerHandle;
using marok::sound::TSoundPlayerManager;
using marok::sound::test::TFakeAudioBackend;
using marok::sound::test::TTestSounds;

using marok::sound::TSoundPlayer;

// A player's fade factor, -1 without a player.
int fade(const TSoundPlayer* pPlayer)
{
    return pPlayer ? pPlayer->volume().fade : -1;
}

// Gives 0 without a player; the tests use sound ids from 1 up, so 0 can't be mistaken for a sound.
int soundId(const TSoundPlayer* pPlayer)
{
    return pPlayer ? pPlayer->currentSound().id : 0;
}

class ActiveSoundPlayerTest : public ::testing::Test
{
protected:
    // One of the 100 steps lasts 20 units of session time, so an update 1000 after the start of a
    // fade lands on factor 50.
    ActiveSoundPlayerTest()
    {
        m_active.fadeDuration = 2000;
        m_active.fadeSteps = 100;
    }

    // Starts `id` at `time` and runs the first update, as an owner does.
    void start(marok::sound::TSoundEffectID id, qint64 time, bool stream = false)
    {
        m_active.pendingSound = stream ? m_sounds.stream(id) : m_sounds.effect(id);
        m_active.update(time);
    }

    TTestSounds m_sounds;
    // The pool holds 64 players: a free count of 63 in the tests means one is borrowed, 64 that
    // all are back.
    std::shared_ptr<TSoundPlayerManager> m_pManager = std::make_shared<TSoundPlayerManager>(
        64, nullptr, std::make_shared<TFakeAudioBackend>());
    // Declared after the manager because members are initialised in this order and the player is
    // built from it.
    TActiveSoundPlayer m_active{m_pManager};
};

// One reading of the fade clock: `elapsed` counts from the start of the fade, and `progress` is
// the expected percentage.
struct FadeStepCase
{
    std::string name;
    qint64 duration;
    int steps;
    qint64 elapsed;
    int progress;
};

class FadeProgressTest : public ::testing::TestWithParam<FadeStepCase>
{
};

TEST_P(FadeProgressTest, MovesInEqualSteps)
{
    // The progress depends on duration, steps and `now` alone, so an empty manager pointer is
    // enough here.
    TActiveSoundPlayer active{std::weak_ptr<TSoundPlayerManager>()};
    active.fadeDuration = GetParam().duration;
    active.fadeSteps = static_cast<quint8>(GetParam().steps);
    // The fade starts at 10000 rather than 0, so a result that ignored the start time would fail.
    active.now = 10000 + GetParam().elapsed;
    EXPECT_EQ(active.fadeProgress(10000), GetParam().progress);
}

// Elapsed time is rounded to whole steps and then turned into a percentage. With 20 steps over
// 1000, 260 is 5.2 steps, which rounds to 5 and gives 25; 25 is half a step, which rounds up to 1
// and gives 5. At 29 of 100 steps the percentage is cut off rather than rounded, hence 28. A zero
// duration counts as complete, while zero steps never leave 0.
INSTANTIATE_TEST_SUITE_P(Steps, FadeProgressTest,
                         ::testing::Values(FadeStepCase{"start", 2000, 100, 0, 0},
                                           FadeStepCase{"half way", 2000, 100, 1000, 50},
                                           FadeStepCase{"end", 2000, 100, 2000, 100},
                                           FadeStepCase{"after the end", 2000, 100, 5000, 100},
                                           FadeStepCase{"twenty steps round to the nearest", 1000, 20, 260, 25},
                                           FadeStepCase{"half a step rounds up", 1000, 20, 25, 5},
                                           FadeStepCase{"truncated percentage", 100, 100, 29, 28},
                                           FadeStepCase{"no duration is complete", 0, 100, 0, 100},
                                           FadeStepCase{"no steps stay at zero", 2000, 0, 1000, 0}),
                         marok::test::TCaseNameMember(marok::test::caseName));

TEST_F(ActiveSoundPlayerTest, ASoundFadesInOverTheFadeDuration)
{
    start(1, 0);
    EXPECT_EQ(m_active.currentSoundId(), 1);
    EXPECT_EQ(fade(m_active.currentPlayer()), 0);
    EXPECT_TRUE(m_active.isPlaying());
    m_active.update(1000);
    EXPECT_EQ(fade(m_active.currentPlayer()), 50);
    m_active.update(2000);
    EXPECT_EQ(fade(m_active.currentPlayer()), 100);
    m_active.update(2500);
    EXPECT_EQ(fade(m_active.currentPlayer()), 100);
    // The player stays borrowed after the fade has ended, since the sound is still current.
    EXPECT_EQ(m_pManager->countFreePlayers(), 63);
}

TEST_F(ActiveSoundPlayerTest, AReplacementCrossFadesFromTheNextUpdate)
{
    start(1, 0);
    m_active.update(3000);
    // Sound 1 has reached full volume by now, so the cross-fade starts from 100. Calling
    // processPendingSound() without an update shows the state between the two.
    m_active.pendingSound = m_sounds.effect(2);
    m_active.processPendingSound();
    // The old sound fades out at once; the new one waits for a player.
    EXPECT_EQ(fade(m_active.currentPlayer()), -1);
    EXPECT_EQ(soundId(m_active.previousPlayer()), 1);
    EXPECT_EQ(fade(m_active.previousPlayer()), 100);
    // The id already names the pending sound although no player carries it yet; isPlaying() holds
    // because of the previous player.
    EXPECT_EQ(m_active.currentSoundId(), 2);
    EXPECT_TRUE(m_active.isPlaying());

    // This update lends the new sound its player and starts the clock for both fades, so they run
    // from 3030 to 5030 and not from 3000.
    m_active.update(3030);
    EXPECT_EQ(m_active.currentSoundId(), 2);
    EXPECT_EQ(fade(m_active.currentPlayer()), 0);
    EXPECT_EQ(fade(m_active.previousPlayer()), 100);
    m_active.update(4030);
    EXPECT_EQ(fade(m_active.currentPlayer()), 50);
    EXPECT_EQ(fade(m_active.previousPlayer()), 50);
    EXPECT_TRUE(m_active.isPlaying());

    QSignalSpy finished(&m_active, &TActiveSoundPlayer::finished);
    // 1970 of 2000 have passed, or 98.5 steps; they round to 99, which leaves the old sound at 1
    // and still unfinished.
    m_active.update(5000);
    EXPECT_EQ(fade(m_active.previousPlayer()), 1);  // 98.5 steps round up
    EXPECT_EQ(finished.count(), 0);
    m_active.update(5030);
    EXPECT_EQ(fade(m_active.previousPlayer()), -1);
    EXPECT_EQ(fade(m_active.currentPlayer()), 100);
    EXPECT_EQ(finished.count(), 1);
    // The old sound's player went back to the pool, so only the new one's is out.
    EXPECT_EQ(m_pManager->countFreePlayers(), 63);
}

TEST_F(ActiveSoundPlayerTest, TheFadingSoundComesBackWithoutBorrowing)
{
    start(1, 0);
    m_active.update(2000);
    // The fade-out starts at the time of the last update, 2000. At 2500 it has done 25 of 100
    // steps, which leaves 75.
    m_active.startFadeOut();
    m_active.update(2500);
    EXPECT_EQ(fade(m_active.previousPlayer()), 75);
    EXPECT_EQ(m_pManager->countFreePlayers(), 63);

    // The pending sound has the id of the one fading out, so that player becomes current again and
    // the free count stays at 63. With any other id a second player would be borrowed.
    m_active.pendingSound = m_sounds.effect(1);
    m_active.update(2600);
    EXPECT_EQ(m_pManager->countFreePlayers(), 63);
    EXPECT_EQ(m_active.currentSoundId(), 1);
    EXPECT_EQ(soundId(m_active.previousPlayer()), 0);
    EXPECT_FALSE(m_active.pendingSound.isValid());
}

TEST_F(ActiveSoundPlayerTest, SilenceThenFadeOutReleasesThePlayerAtTheNextUpdate)
{
    start(1, 0);
    m_active.update(2000);
    QSignalSpy playing(&m_active, &TActiveSoundPlayer::playingChanged);
    QSignalSpy finished(&m_active, &TActiveSoundPlayer::finished);
    QSignalSpy volume(&m_active, &TActiveSoundPlayer::volumeChanged);
    // Silencing comes first, so the player moves to the previous slot with factor 0. It is still
    // held there: only an update releases it and emits finished().
    m_active.silenceCurrentSound();
    m_active.startFadeOut();
    EXPECT_EQ(volume.count(), 1);
    EXPECT_EQ(fade(m_active.previousPlayer()), 0);
    EXPECT_EQ(finished.count(), 0);

    // Just 30 of the 2000 have passed, yet the player is released, because a fade-out that begins
    // silent has nothing left to fade.
    m_active.update(2030);
    EXPECT_EQ(playing.count(), 1);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(m_active.isPlaying());
    EXPECT_EQ(m_pManager->countFreePlayers(), 64);
}

TEST_F(ActiveSoundPlayerTest, WithoutFadeDurationSoundsStartFullAndEndAtTheNextUpdate)
{
    // With duration 0 the progress is 100 from the start: a new sound begins at full volume, and a
    // replaced one is dropped at the next update.
    m_active.fadeDuration = 0;
    start(1, 0);
    EXPECT_EQ(fade(m_active.currentPlayer()), 100);
    m_active.pendingSound = m_sounds.effect(2);
    m_active.processPendingSound();
    QSignalSpy finished(&m_active, &TActiveSoundPlayer::finished);
    m_active.update(30);
    EXPECT_EQ(m_active.currentSoundId(), 2);
    EXPECT_EQ(fade(m_active.currentPlayer()), 100);
    EXPECT_EQ(fade(m_active.previousPlayer()), -1);
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(ActiveSoundPlayerTest, WithoutAFreeStreamPlayerTheSoundStaysPending)
{
    // The vector owns the handles and so keeps every stream player borrowed; the loop ends when
    // the manager has none left to give.
    std::vector<TSoundPlayerHandle> streams;
    while (auto handle = m_pManager->acquireFreeStreamPlayer())
        streams.push_back(std::move(*handle));
    start(20, 0, true);
    EXPECT_TRUE(m_active.pendingSound.isValid());
    // The id is that of the waiting sound, but with neither a current nor a previous player
    // nothing is playing.
    EXPECT_EQ(m_active.currentSoundId(), 20);
    EXPECT_FALSE(m_active.isPlaying());
    m_active.update(30);
    EXPECT_TRUE(m_active.pendingSound.isValid());

    // Destroying one handle gives its player back, and the next update retries the pending sound.
    // Its fade starts then, at 60, and not when the sound was requested.
    streams.pop_back();
    m_active.update(60);
    EXPECT_FALSE(m_active.pendingSound.isValid());
    EXPECT_TRUE(m_active.isPlaying());
    EXPECT_EQ(fade(m_active.currentPlayer()), 0);
}

TEST_F(ActiveSoundPlayerTest, VolumeAndDistanceReachBothPlayers)
{
    start(1, 0);
    m_active.update(2000);
    m_active.pendingSound = m_sounds.effect(2);
    m_active.processPendingSound();
    m_active.update(2030);
    QSignalSpy volume(&m_active, &TActiveSoundPlayer::volumeChanged);
    // 150 is limited to 100, which is the level already set, so the first two calls change nothing
    // and only 40 emits the signal.
    m_active.setVolume(150);
    m_active.setVolume(100);
    m_active.setVolume(40);
    EXPECT_EQ(volume.count(), 1);
    EXPECT_EQ(m_active.volume, 40);
    // The distance is a plain field without a signal; both players take it over at the next
    // update.
    m_active.distanceFactor = 70;
    m_active.update(2060);
    for (const TSoundPlayer* pPlayer : {m_active.currentPlayer(), m_active.previousPlayer()}) {
        ASSERT_NE(pPlayer, nullptr);
        EXPECT_EQ(pPlayer->volume().volume, 40);
        EXPECT_EQ(pPlayer->volume().distance, 70);
    }
    // The cross-fade began at 2030, so 30 have passed: 1.5 steps, rounded to 2. The old sound
    // stands at 98.
    EXPECT_EQ(fade(m_active.currentPlayer()), 2);
    EXPECT_EQ(m_active.currentPlayer()->soundSource().getVolume(), 0.0f);    // 0.4 * 0.02 * 0.7 truncates
    EXPECT_EQ(m_active.previousPlayer()->soundSource().getVolume(), 27.0f);  // 0.4 * 0.98 * 0.7

    // Stopping puts volume and distance back to 100 and halts playback, but the current player
    // stays in place and can still be read. An offset of -1 means that nothing is playing.
    m_active.stop();
    EXPECT_EQ(m_active.volume, 100);
    EXPECT_EQ(m_active.distanceFactor, 100);
    EXPECT_EQ(m_active.currentPlayer()->volume().distance, 100);
    EXPECT_FALSE(m_active.currentPlayer()->isPlaying());
    EXPECT_EQ(m_active.getPlayingOffset(), -1);
}

}  // namespace
