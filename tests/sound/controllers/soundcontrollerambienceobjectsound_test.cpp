// Object sounds: the loop chosen by the count of near objects, its level by the nearest one,
// fading out below the smallest threshold, and the start screen forgetting every stream.

#include "config/clientoption.h"
#include "main/messagecapture.h"
#include "sound/activesoundplayer.h"
#include "sound/soundcontrollerambienceobjectsound.h"
#include "sound/soundplayer.h"
#include "soundrig.h"

#include <QLoggingCategory>

#include <gtest/gtest.h>

namespace soundcontrollerambienceobjectsound_test {

using marok::config::EClientOption;
using marok::sound::TSoundControllerAmbienceObjectSound;
namespace test = marok::sound::test;

// Sound ids, as loopOf() returns them. The highest threshold that the count reaches decides: with
// KIT_OBJECTS, 3 objects give 24 and 7 give 23.
constexpr int FEW_LOOP = 24;   // from one object
constexpr int MANY_LOOP = 23;  // from five

class ObjectSounds : public ::testing::Test
{
protected:
    // An ambience volume of 80 rather than 100 lets a test see that the option reaches the player.
    ObjectSounds()
    {
        m_rig.setOption(EClientOption::SoundMasterVolume, 100);
        m_rig.setOption(EClientOption::SoundAmbienceVolume, 80);
    }

    // The loop a stream's player plays or fades in, 0 for none.
    int loopOf(marok::sound::TSoundEffectID Stream) const
    {
        // An entry can exist without a player, when the options are silent, and a player without a
        // current sound, while it fades out. Both give 0, as does a stream without an entry.
        const auto* pEntry = m_controller.entry(Stream);
        if (!pEntry || !pEntry->player || !pEntry->player->currentPlayer())
            return 0;
        return pEntry->player->currentPlayer()->currentSound().id;
    }

    // Declared before the controller, whose initializer reads it.
    test::TSoundRig m_rig;
    TSoundControllerAmbienceObjectSound m_controller{m_rig.metadata, m_rig.sounds, m_rig.players, m_rig.configuration};
};

TEST_F(ObjectSounds, TheLoopFollowsTheThresholdTheCountReaches)
{
    m_controller.ambienceObjectStreamCountChanged(test::KIT_OBJECTS, 3, 0);
    EXPECT_EQ(loopOf(test::KIT_OBJECTS), FEW_LOOP);
    const auto& player = *m_controller.entry(test::KIT_OBJECTS)->player;
    EXPECT_TRUE(player.looping);
    EXPECT_EQ(player.fadeDuration, 500);
    EXPECT_EQ(player.volume, 80);

    m_controller.update(100);
    // Crossing the second threshold changes the loop within the same entry; the frame that follows
    // already reports the new one as current.
    m_controller.ambienceObjectStreamCountChanged(test::KIT_OBJECTS, 7, 0);
    m_controller.update(200);
    EXPECT_EQ(loopOf(test::KIT_OBJECTS), MANY_LOOP);
    // This is 600 ms after the last frame and so longer than the 500 ms fade, which lets the first
    // change finish before the count drops again.
    m_controller.update(800);
    m_controller.ambienceObjectStreamCountChanged(test::KIT_OBJECTS, 3, 0);
    m_controller.update(900);
    EXPECT_EQ(loopOf(test::KIT_OBJECTS), FEW_LOOP) << "back to the smaller loop";
}

TEST_F(ObjectSounds, TheLevelFallsWithTheNearestDistance)
{
    // The level loses 10 per field and stops at 0: distance 5 gives 100 - 50 = 50, while 10 and 12
    // both give 0.
    for (const auto& [distance, level] : std::vector<std::pair<quint32, int>>{{0, 100}, {5, 50}, {10, 0}, {12, 0}}) {
        SCOPED_TRACE(distance);
        m_controller.ambienceObjectStreamCountChanged(test::KIT_OBJECTS, 1, distance);
        EXPECT_EQ(m_controller.entry(test::KIT_OBJECTS)->player->distanceFactor, level);
        // The running sound must follow as well, not just the value kept for the next one. At
        // level 0 the loop still has its current player; it is silent, not stopped.
        EXPECT_EQ(m_controller.entry(test::KIT_OBJECTS)->player->currentPlayer()->volume().distance, level);
    }
}

TEST_F(ObjectSounds, BelowTheSmallestThresholdTheLoopFadesOutWithItsReason)
{
    // The message is a debug one, so its category has to be switched on before it can be captured.
    QLoggingCategory::setFilterRules(QStringLiteral("sound.ambience.objectsounds.debug=true"));
    m_controller.ambienceObjectStreamCountChanged(test::RIG_OBJECTS_FROM_THREE, 3, 1);
    ASSERT_EQ(loopOf(test::RIG_OBJECTS_FROM_THREE), FEW_LOOP);
    // Capturing begins after the loop has started, which keeps the messages of the start out of
    // the result.
    marok::test::TMessageCapture capture;
    m_controller.ambienceObjectStreamCountChanged(test::RIG_OBJECTS_FROM_THREE, 2, 1);
    // Put back before the checks that follow, so a failure among them does not leave the category
    // switched on for other tests.
    QLoggingCategory::setFilterRules(QString());
    EXPECT_EQ(loopOf(test::RIG_OBJECTS_FROM_THREE), 0) << "fading out";
    // A fading player still counts as playing, although loopOf() no longer finds a current loop.
    EXPECT_TRUE(m_controller.entry(test::RIG_OBJECTS_FROM_THREE)->player->isPlaying());
    const QStringList lines =
        capture.messages(QtDebugMsg, "sound.ambience.objectsounds").filter(QStringLiteral("is below threshold"));
    ASSERT_EQ(lines.size(), 1);
    // The message names the sound id 24, the stream id 310 and the count of 2 that fell short of
    // three.
    EXPECT_EQ(lines.front(),
              QStringLiteral("TSoundControllerAmbienceObjectSound::ambienceObjectStreamCountChanged: "
                             "stop playing Object loop.ogg (24) for object sound 310 because 2 is "
                             "below threshold"));
}

TEST_F(ObjectSounds, AnUnknownStreamMakesNoEntryAndSilencedOptionsStartNothing)
{
    m_controller.ambienceObjectStreamCountChanged(test::UNKNOWN_EFFECT, 5, 0);
    EXPECT_EQ(m_controller.entryCount(), 0u);

    m_rig.setOption(EClientOption::SoundAmbienceVolume, 0);
    // The stream is known, so its entry is made and the count stored, but with the volume at 0 no
    // player is created.
    m_controller.ambienceObjectStreamCountChanged(test::KIT_OBJECTS, 5, 0);
    ASSERT_NE(m_controller.entry(test::KIT_OBJECTS), nullptr) << "the count is kept for later";
    EXPECT_EQ(m_controller.entry(test::KIT_OBJECTS)->count, 5u);
    EXPECT_EQ(m_controller.entry(test::KIT_OBJECTS)->player, nullptr);
}

TEST_F(ObjectSounds, TheStartScreenStopsAndForgetsEveryStream)
{
    m_controller.ambienceObjectStreamCountChanged(test::KIT_OBJECTS, 1, 0);
    m_controller.ambienceObjectStreamCountChanged(test::RIG_OBJECTS_FROM_THREE, 4, 2);
    m_controller.setStartScreenMode(true);
    EXPECT_EQ(m_controller.entryCount(), 0u);
    // The entries are gone, yet their two players live on in the list of fading ones until the
    // next update() releases them.
    EXPECT_EQ(m_controller.fadingOutPlayerCount(), 2u);
    m_controller.update(1);
    EXPECT_EQ(m_controller.fadingOutPlayerCount(), 0u) << "silenced at once, gone at the next frame";
}

}  // namespace soundcontrollerambienceobjectsound_test
