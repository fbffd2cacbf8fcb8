// The music controller through a session's life: the title music of the start screen, the
// pauses drawn between tracks, server templates of both kinds replacing each other, the least
// time before a template plays again, the battle sign and the options.

#include "config/clientoption.h"
#include "fakeaudiobackend.h"
#include "sound/activesoundplayer.h"
#include "sound/soundcontrollermusic.h"
#include "sound/soundplayer.h"
#include "soundrig.h"

#include <gtest/gtest.h>

namespace soundcontrollermusic_test {

using marok::config::EClientOption;
using marok::sound::TSoundControllerMusic;
namespace test = marok::sound::test;

// These are the sounds behind the three music templates. Requests are checked by template id and
// players by sound id.
constexpr int TITLE_SOUND = 20;
constexpr int REGULAR_SOUND = 21;
constexpr int IMMEDIATE_SOUND = 22;

// The volume under the battle sign is a setting rather than a client option, so it has to be fixed
// before the rig is built.
marok::config::TSoundSettings settingsWithBattlesignVolume(quint8 Volume)
{
    marok::config::TSoundSettings settings;
    settings.musicVolumeWithBattlesign = Volume;
    return settings;
}

class Music : public ::testing::Test
{
protected:
    // Ends with a tick at time zero, so that the scenarios count their seconds from a controller
    // that has already been updated once.
    explicit Music(quint8 BattlesignVolume = 100)
        : m_rig(true, 8, settingsWithBattlesignVolume(BattlesignVolume))
    {
        m_rig.setOption(EClientOption::SoundMasterVolume, 100);
        m_rig.setOption(EClientOption::SoundMusicVolume, 100);
        m_rig.setSwitch(EClientOption::SoundAnthemEnabled, true);
        at(0);
    }

    // The controller's clock runs in milliseconds, while its pauses and start times are read in
    // seconds.
    void at(qint64 Seconds) { m_music.update(Seconds * 1000); }

    // The sound the player plays or fades in; 0 when it plays nothing new.
    int playing() const
    {
        // Music that is fading out has moved to the previous player, so it counts as not playing
        // here even while it can still be heard.
        const auto* pCurrent = m_music.musicPlayer().currentPlayer();
        return pCurrent && pCurrent->isPlaying() ? pCurrent->currentSound().id : 0;
    }

    // The assertion needs a function returning void, and a failure leaves this helper but not the
    // test that called it.
    void changeOption(EClientOption Option, int Value) { ASSERT_TRUE(m_rig.changeOption(Option, Value)); }

    test::TScriptedDraws m_draws;
    test::TSoundRig m_rig;
    TSoundControllerMusic m_music{m_rig.metadata, m_rig.sounds, m_rig.players, m_rig.configuration};
};

// Starting takes two ticks: one turns the request into pending music, the next plays it. When a
// fade-out ends, the least time before the old template may repeat is drawn first and the pause
// second, so the order of the script matters.
TEST_F(Music, FollowsTheStartScreenTheServerTemplatesAndTheOptionsWithTheirPauses)
{
    // The draws, in the order the scenario asks for them (seconds).
    m_draws->integers = {30, 40, 50, 700, 100, 150, 900, 300};

    m_music.setStartScreenMode(true);
    EXPECT_EQ(m_music.requestedMusic()->id, test::KIT_TITLE_MUSIC);
    at(1);
    EXPECT_EQ(m_music.pendingMusic()->id, test::KIT_TITLE_MUSIC) << "chosen at the next tick";
    EXPECT_EQ(playing(), 0);
    at(2);
    EXPECT_EQ(playing(), TITLE_SOUND) << "started at the tick after";

    m_music.setStartScreenMode(false);
    EXPECT_FALSE(m_music.requestedMusic().has_value()) << "the game screen clears the title request";
    // The switch happens at second 2 and draws 30.
    EXPECT_EQ(m_music.nextStartSeconds(), 32) << "first-track pause";

    at(3);
    m_music.setCurrentMusicTemplate(test::KIT_REGULAR_MUSIC);
    // Drawn at second 3: 3 + 40 = 43.
    EXPECT_EQ(m_music.nextStartSeconds(), 43) << "a new template after title music waits a first-track pause";
    at(5);  // the title's two-second fade-out is over
    EXPECT_EQ(playing(), 0);
    EXPECT_FALSE(m_music.currentMusic().has_value());
    // The tick that finds the fade-out over draws the pause again, so 5 + 50 = 55 replaces the
    // earlier 43.
    EXPECT_EQ(m_music.nextStartSeconds(), 55);
    at(54);
    EXPECT_FALSE(m_music.pendingMusic().has_value());
    // The pause ends at this tick, which chooses the music; the following one starts it.
    at(55);
    at(56);
    EXPECT_EQ(playing(), REGULAR_SOUND) << "after the drawn pause";

    at(60);
    m_music.setCurrentMusicTemplate(test::KIT_IMMEDIATE_MUSIC);
    EXPECT_EQ(m_music.nextStartSeconds(), 60) << "immediate music waits no pause";
    at(61);
    EXPECT_TRUE(m_music.musicPlayer().isPlaying()) << "the regular music still fades out";
    EXPECT_EQ(m_music.musicPlayer().previousPlayer()->currentSound().id, REGULAR_SOUND);
    at(62);
    EXPECT_EQ(m_music.pendingMusic()->id, test::KIT_IMMEDIATE_MUSIC) << "the tick that finds the fade-out over";
    // Counted from the end of the fade-out and not from the start of the track: 62 + 700 = 762.
    EXPECT_EQ(m_music.earliestSeconds(test::KIT_REGULAR_MUSIC), 762);
    at(63);
    EXPECT_EQ(playing(), IMMEDIATE_SOUND);

    at(70);
    m_music.setCurrentMusicTemplate(test::KIT_REGULAR_MUSIC);
    at(72);
    EXPECT_EQ(playing(), 0);
    // Two draws are taken at this tick: 100 for the repetition of the immediate music, 72 + 100 =
    // 172, and then 150 for the pause, 72 + 150 = 222.
    EXPECT_EQ(m_music.nextStartSeconds(), 222) << "a between-music pause after immediate music";
    EXPECT_EQ(m_music.earliestSeconds(test::KIT_IMMEDIATE_MUSIC), 172);
    at(222);
    at(223);
    EXPECT_EQ(playing(), 0) << "the pause is over, but not the earliest repetition";
    at(761);
    EXPECT_EQ(playing(), 0);
    // Both limits have to be reached, so the later one, 762 against 222, decides.
    at(762);
    at(763);
    EXPECT_EQ(playing(), REGULAR_SOUND);

    at(800);
    changeOption(EClientOption::SoundMasterVolume, 0);
    const auto* pStopping = m_music.musicPlayer().previousPlayer();
    ASSERT_NE(pStopping, nullptr);
    EXPECT_EQ(pStopping->volume().effectiveVolume(), 0) << "silent at once";
    // One second is enough here, although a normal fade-out lasts two, because the music was
    // already silent.
    at(801);
    EXPECT_FALSE(m_music.musicPlayer().isPlaying());
    // The draws are 900 and 300, so the repetition is held until 801 + 900 = 1701 and the pause
    // until 801 + 300 = 1101.
    EXPECT_EQ(m_music.nextStartSeconds(), 1101);
    // Turning the volume up again does not shorten the pause or the repetition time already drawn.
    changeOption(EClientOption::SoundMasterVolume, 100);
    at(900);
    at(1101);
    at(1102);
    EXPECT_EQ(playing(), 0) << "neither before the pause nor before the earliest repetition (1701 s)";
    at(1701);
    at(1702);
    EXPECT_EQ(playing(), REGULAR_SOUND);
}

class MusicSilencedByTheBattleSign : public Music
{
protected:
    MusicSilencedByTheBattleSign()
        : Music(0)
    {
    }
};

// A battle sign volume of zero stops the track, and the request survives until the sign is gone.
TEST_F(MusicSilencedByTheBattleSign, StopsRegularMusicAndStartsNoneWhileTheSignLasts)
{
    // The first template does not wait for a pause: it is chosen at second 1 and plays at second
    // 2, although a draw of 10 is queued.
    m_draws->integers = {10};
    m_music.setCurrentMusicTemplate(test::KIT_REGULAR_MUSIC);
    at(1);
    at(2);
    ASSERT_EQ(playing(), REGULAR_SOUND);

    m_music.setPlayerHasBattlesign(true);
    EXPECT_EQ(playing(), 0) << "fading out";
    // Replaces what is left of the script before the fade-out ends. Even the longer draw is over
    // by second 604, so at second 2000 nothing but the sign can hold the music back.
    m_draws->integers = {600, 120};
    at(4);
    EXPECT_FALSE(m_music.musicPlayer().isPlaying());
    at(2000);
    at(2001);
    EXPECT_EQ(playing(), 0) << "the request waits while the sign lasts";

    m_music.setPlayerHasBattlesign(false);
    // One tick is enough, as the music was already chosen and was waiting for the sign to end.
    at(2002);
    EXPECT_EQ(playing(), REGULAR_SOUND);
}

TEST_F(Music, AnUnknownTemplateLeavesTheRequestEmptyAndWithoutAnthemTheTitleStaysSilent)
{
    m_music.setCurrentMusicTemplate(test::UNKNOWN_EFFECT);
    EXPECT_FALSE(m_music.requestedMusic().has_value());

    m_rig.setSwitch(EClientOption::SoundAnthemEnabled, false);
    m_music.setStartScreenMode(true);
    // Two ticks would be enough to choose and start the title if the anthem were enabled.
    at(1);
    at(2);
    EXPECT_EQ(playing(), 0);
    EXPECT_FALSE(m_music.pendingMusic().has_value());
}

}  // namespace soundcontrollermusic_test
