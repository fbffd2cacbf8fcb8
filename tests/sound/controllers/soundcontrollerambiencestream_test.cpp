// Ambience streams: the loop, the schedule of recurring effects with its random delays, the
// options that silence it, and what a repeated request leaves alone.

#include "config/clientoption.h"
#include "fakeaudiobackend.h"
#include "main/testwaits.h"
#include "sound/activesoundplayer.h"
#include "sound/soundcontrollerambiencestream.h"
#include "sound/soundplayer.h"
#include "soundrig.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vector>

namespace soundcontrollerambiencestream_test {

using marok::config::EClientOption;
using marok::sound::TSoundConfiguration;
using marok::sound::TSoundControllerAmbienceStream;
namespace test = marok::sound::test;

// Not 0, so a due time reckoned from zero instead of from the controller's clock would show up as
// wrong.
constexpr qint64 START = 1000;

class AmbienceStream : public ::testing::Test
{
protected:
    AmbienceStream()
    {
        m_rig.setOption(EClientOption::SoundMasterVolume, 100);
        m_rig.setOption(EClientOption::SoundAmbienceVolume, 100);
        // Sets the clock before any stream starts, because the first delays are added to this
        // time.
        m_controller.update(START);
    }

    // Stops the stream while the controller and the rig are still whole; the members are destroyed
    // after this body.
    ~AmbienceStream() override { m_controller.stopAmbienceStream(true); }

    // The request has to come first: startAmbienceStream() is given no stream and works from the
    // one requested.
    void start(marok::sound::TSoundEffectID Stream)
    {
        m_controller.setRequestedStream(Stream);
        m_controller.startAmbienceStream(false);
    }

    // The due times after START and the numeric effects of the schedule, in order.
    std::vector<std::pair<qint64, int>> schedule() const
    {
        std::vector<std::pair<qint64, int>> result;
        for (const auto& [due, effect] : m_controller.schedule())
            result.emplace_back(due - START, effect.numericSoundEffectId);
        return result;
    }

    // Single shots only, one entry per player, so the same sound can appear more than once. The
    // loop is held apart in loopingPlayer() and does not appear here.
    std::vector<int> playingSounds() const
    {
        std::vector<int> result;
        for (const auto& handle : m_controller.activePlayers())
            result.push_back(handle->currentSound().id);
        return result;
    }

    // Both this and the rig come before the controller, which is built from the rig and destroyed
    // ahead of them.
    test::TScriptedDraws m_draws;
    test::TSoundRig m_rig;
    TSoundControllerAmbienceStream m_controller{m_rig.metadata, m_rig.sounds, m_rig.players, m_rig.configuration};
};

TEST_F(AmbienceStream, TheSoonestEffectDrawsAgainAndTheOthersWaitForIt)
{
    // 10 s varies over 5..15 s and 30 s over 15..45 s.
    m_draws->integers = {12000, 25000, 8000};
    // The first two draws put the effects at 12000 and 25000. The soonest draws again and lands at
    // 8000, and the other follows it by the old gap: 8000 + (25000 - 12000) = 21000 less the 8000
    // again, that is 13000.
    start(test::RIG_AMBIENCE_10_30);
    EXPECT_EQ(schedule(),
              (std::vector<std::pair<qint64, int>>{{8000, test::KIT_SPELL_ATTACK}, {13000, test::RIG_FOOD}}));
    ASSERT_NE(m_controller.loopingPlayer(), nullptr);
    EXPECT_EQ(m_controller.loopingPlayer()->currentSoundId(), test::KIT_AMBIENCE_LOOP);
    EXPECT_TRUE(m_controller.loopingPlayer()->looping);
    EXPECT_EQ(m_controller.loopingPlayer()->fadeDuration, 1000);
    EXPECT_EQ(m_controller.loopingPlayer()->ownerKind, 2);
    EXPECT_TRUE(m_controller.isPlayingStream(test::RIG_AMBIENCE_10_30));
}

TEST_F(AmbienceStream, EffectsDueInTheSameMillisecondBothPlayAndComeBackWithFreshDelays)
{
    // Chosen to collide: the gap is 16000 - 6000 = 10000, and the third draw puts the soonest
    // effect at 10000 too. The schedule must hold two effects under one due time.
    m_draws->integers = {6000, 16000, 10000};
    start(test::RIG_AMBIENCE_10_30);
    ASSERT_EQ(schedule(),
              (std::vector<std::pair<qint64, int>>{{10000, test::KIT_SPELL_ATTACK}, {10000, test::RIG_FOOD}}));

    // One millisecond early, where nothing may play yet.
    m_controller.update(START + 9999);
    EXPECT_TRUE(playingSounds().empty());
    m_draws->integers = {7000, 20000};
    m_controller.update(START + 10000);
    EXPECT_EQ(playingSounds(), (std::vector<int>{1, 2}));
    // Each new delay counts from the frame that played the effects: 10000 + 7000 and 10000 +
    // 20000. No gap is carried over this time.
    EXPECT_EQ(schedule(),
              (std::vector<std::pair<qint64, int>>{{17000, test::KIT_SPELL_ATTACK}, {30000, test::RIG_FOOD}}));
}

TEST_F(AmbienceStream, ARequestForThePlayingStreamKeepsItsLoopAndSchedule)
{
    m_draws->integers = {12000, 25000, 8000};
    start(test::RIG_AMBIENCE_10_30);
    const auto* pLoop = m_controller.loopingPlayer();
    const auto before = schedule();
    // A full set of other values is put ready; that all three are left afterwards shows that the
    // second start never reached the drawing.
    m_draws->integers = {6000, 16000, 10000};
    start(test::RIG_AMBIENCE_10_30);
    EXPECT_EQ(m_controller.loopingPlayer(), pLoop);
    EXPECT_EQ(schedule(), before);
    EXPECT_EQ(m_draws->integers.size(), 3u) << "nothing drawn";
}

TEST_F(AmbienceStream, AmbienceVolumeZeroStopsTheLoopTheScheduleAndTheSingleShots)
{
    // The colliding delays again, so that one frame brings two single shots to be stopped.
    m_draws->integers = {6000, 16000, 10000};
    start(test::RIG_AMBIENCE_10_30);
    m_controller.update(START + 10000);
    ASSERT_EQ(playingSounds().size(), 2u);

    // The spy is made before the option changes, so the signal cannot slip past. The change is
    // announced through the event loop, hence the wait.
    QSignalSpy changed(m_rig.configuration.get(), &TSoundConfiguration::soundConfigurationChanged);
    m_rig.setOption(EClientOption::SoundAmbienceVolume, 0);
    ASSERT_TRUE(changed.wait(marok::test::waitLimitMilliseconds()));
    EXPECT_EQ(m_controller.loopingPlayer(), nullptr);
    EXPECT_TRUE(m_controller.schedule().empty());
    EXPECT_TRUE(m_controller.activePlayers().empty()) << "stopped and released";
    // The loop fades out instead of being cut, so its player has moved to this list.
    EXPECT_EQ(m_controller.fadingOutPlayerCount(), 1u);
    EXPECT_FALSE(m_controller.isPlayingStream(test::RIG_AMBIENCE_10_30));

    // Nobody calls start() again: silencing had kept the requested stream, and the change of
    // volume alone restarts it.
    m_rig.setOption(EClientOption::SoundAmbienceVolume, 60);
    ASSERT_TRUE(changed.wait(marok::test::waitLimitMilliseconds()));
    ASSERT_NE(m_controller.loopingPlayer(), nullptr) << "the requested stream comes back";
    EXPECT_EQ(m_controller.loopingPlayer()->volume, 60);
}

TEST_F(AmbienceStream, AnEffectWithoutDelayFiresAtMostOncePerSecond)
{
    start(test::RIG_AMBIENCE_NO_DELAY);
    // Frames 16 ms apart rarely hit a due time exactly. The effect is due at 1000 and plays at 63
    // * 16 = 1008; it is next due at 2008 and plays at 126 * 16 = 2016. The last frame, at 2992,
    // is too early for a third.
    for (qint64 time = START; time <= START + 3000; time += 16)
        m_controller.update(time);
    // Due a second after the start, it fires in the frame at 1008 ms and then a second after
    // each frame that played it: at 2016 ms, and next at 3016 ms.
    EXPECT_EQ(playingSounds().size(), 2u);
    ASSERT_EQ(schedule().size(), 1u);
    EXPECT_EQ(schedule().front().first, 3016);
    m_controller.update(START + 3016);
    EXPECT_EQ(playingSounds().size(), 3u);
}

TEST_F(AmbienceStream, AnUnknownStreamChangesNothingAndAnInvalidLoopStillSchedulesItsEffects)
{
    start(test::UNKNOWN_EFFECT);
    EXPECT_EQ(m_controller.loopingPlayer(), nullptr);
    EXPECT_EQ(m_controller.currentStream().id, 0);

    // The only effect is also the soonest, so it draws twice: once for its first delay and once
    // more as the soonest one.
    m_draws->integers = {9000, 9000};
    start(test::RIG_AMBIENCE_BAD_LOOP);
    ASSERT_NE(m_controller.loopingPlayer(), nullptr);
    // The player for the loop exists but has nothing to play, and that must not keep the effects
    // from being scheduled.
    EXPECT_FALSE(m_controller.loopingPlayer()->isPlaying());
    EXPECT_EQ(schedule(), (std::vector<std::pair<qint64, int>>{{9000, test::KIT_SPELL_ATTACK}}));
}

TEST_F(AmbienceStream, TheStartScreenForgetsTheRequestedStream)
{
    // Only requested, not started, so the start screen has to clear the request itself and not
    // just a running stream.
    m_controller.setRequestedStream(test::KIT_AMBIENCE);
    m_controller.setStartScreenMode(true);
    EXPECT_EQ(m_controller.requestedStream(), 0);
    EXPECT_TRUE(m_controller.isStartScreenMode());
}

}  // namespace soundcontrollerambiencestream_test
