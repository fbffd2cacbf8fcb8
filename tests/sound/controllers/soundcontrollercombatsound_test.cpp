// Server effect sounds through the combat controller: one request per numeric effect with its
// loudest distance, the pool's limits, the options' volumes, and the single shot's log line.

#include "config/clientoption.h"
#include "main/messagecapture.h"
#include "main/testwaits.h"
#include "sound/soundcontrollercombatsound.h"
#include "sound/soundplayer.h"
#include "soundrig.h"

#include <QLoggingCategory>

#include <gtest/gtest.h>

#include <map>

namespace soundcontrollercombatsound_test {

using marok::config::EClientOption;
using marok::sound::ESoundSource;
using marok::sound::TEffectSound;
using marok::sound::TSoundControllerCombatSound;
using marok::sound::TSoundPlayer;
using marok::worldmap::TWorldMapCoordinate;
namespace test = marok::sound::test;

// Turns the "sound" category's debug lines on while it lives.
class TSoundDebugLines
{
public:
    // Category rules are process-wide, so every sound debug line logged while this object lives
    // can be captured, wherever it comes from.
    TSoundDebugLines() { QLoggingCategory::setFilterRules(QStringLiteral("sound.debug=true")); }
    // Leaving the rule in place would change what later tests in the same process capture.
    ~TSoundDebugLines() { QLoggingCategory::setFilterRules(QString()); }
};

// Each distance level in these tests is measured from this position, so an effect placed here has
// no fields or floors to lose loudness over.
const TWorldMapCoordinate PLAYER{100, 100, 7};

class CombatSounds : public ::testing::Test
{
protected:
    // Builds the rig before the controller and then opens all the volumes and switches, so that a
    // test sees only the reduction it causes itself. Derived fixtures pass another pool size or
    // choose the audio library.
    explicit CombatSounds(int PlayerCount = 8, bool FakeBackend = true)
        : m_rig(FakeBackend, PlayerCount)
    {
        // With every option at 100, a level below 100 has to come from distance, from the random
        // volume or from a switch the test turns off.
        m_rig.setOption(EClientOption::SoundMasterVolume, 100);
        m_rig.setOption(EClientOption::SoundBattleOwnVolume, 100);
        m_rig.setOption(EClientOption::SoundBattleCreaturesVolume, 100);
        m_rig.setOption(EClientOption::SoundItemsVolume, 100);
        for (const auto option :
             {EClientOption::SoundBattleOwnSpellsEnabled, EClientOption::SoundBattleOwnAttackSpellsEnabled,
              EClientOption::SoundBattleCreaturesNoisesEnabled, EClientOption::SoundEatingEnabled})
            m_rig.setSwitch(option, true);
        // The position has to be known before the first request, because loudness is computed
        // relative to it.
        m_controller.setPlayerPosition(PLAYER);
    }

    // The body of this destructor runs before the members are destroyed, so the controller gets
    // its last update while the rig's player pool and the scripted generator still exist.
    ~CombatSounds() override { m_controller.update(0); }

    // Reaches the player through the controller's own list of handles, so read the result before
    // an update that may release a finished player.
    const TSoundPlayer& onlyPlayer() const
    {
        EXPECT_EQ(m_controller.activePlayers().size(), 1u);
        return m_controller.activePlayers().front().player();
    }

    // The distance level of each playing sound by its sound id.
    std::map<int, int> distancesBySound() const
    {
        // Two players with the same sound would share one entry and the later one would win, so a
        // test using this map has to give its effects different sounds.
        std::map<int, int> result;
        for (const auto& handle : m_controller.activePlayers())
            result[handle.player().currentSound().id] = handle.player().volume().distance;
        return result;
    }

    // The order of these three members matters. The controller is built from the rig's parts and
    // so comes last. Destruction runs the other way round: the controller goes first, then the
    // rig, and the scripted generator stays installed until both are gone.
    test::TScriptedDraws m_draws;
    test::TSoundRig m_rig;
    TSoundControllerCombatSound m_controller{m_rig.metadata, m_rig.sounds, m_rig.players, m_rig.configuration};
};

// Pitch serves as the mark of which request survived. The script gives the first request fraction
// 0, so 0.9, and the second fraction 1, so 0.9 + 1 * (1.1 - 0.9) = 1.1. Both get the full random
// volume, which leaves distance as the sole difference in loudness.
TEST_F(CombatSounds, TheSameEffectTwiceInOneBatchPlaysOnceAtItsLoudestAndEqualLoudnessKeepsTheFirst)
{
    // Each request draws its pitch, then its random volume.
    m_draws->fractions = {0.0f, 1.0f, 1.0f, 1.0f};
    // The first request lies five fields away and the second on the player, so the later one is
    // louder and has to replace the earlier one.
    m_controller.playEffectSounds({{test::KIT_SPELL_ATTACK, {105, 100, 7}, ESoundSource::Own},
                                   {test::KIT_SPELL_ATTACK, PLAYER, ESoundSource::Own}});
    const TSoundPlayer& louder = onlyPlayer();
    EXPECT_EQ(louder.volume().distance, 100);
    EXPECT_FLOAT_EQ(louder.pitch(), 1.1f) << "the second, louder request";
    // One of the eight players is taken, which shows that the quieter request was dropped before
    // it reached the pool.
    EXPECT_EQ(m_rig.players->countFreePlayers(), 7);

    // The fake source is ended by hand, and the update afterwards notices the stopped player and
    // releases its handle. Without both steps the second half would find two active players or an
    // old one.
    test::fakeSource(m_controller.activePlayers().front()->soundSource()).finish();
    m_controller.update(10);
    ASSERT_TRUE(m_controller.activePlayers().empty()) << "released once it stopped";

    // The first batch used up all four fractions, so the script is filled again for the next two
    // requests.
    m_draws->fractions = {0.0f, 1.0f, 1.0f, 1.0f};
    m_controller.playEffectSounds(
        {{test::KIT_SPELL_ATTACK, PLAYER, ESoundSource::Own}, {test::KIT_SPELL_ATTACK, PLAYER, ESoundSource::Own}});
    EXPECT_FLOAT_EQ(onlyPlayer().pitch(), 0.9f) << "equally loud: the first stays";
}

// An effect without metadata is dropped quietly: it is neither played nor reported as left over
// for want of a player.
TEST_F(CombatSounds, AnUnknownEffectMakesSoundZeroAndTakesNoPlayer)
{
    marok::test::TMessageCapture capture;
    marok::sound::TNumericSound numeric;
    numeric.numericSoundEffectId = test::UNKNOWN_EFFECT;
    EXPECT_EQ(m_controller.makePlayRequest(numeric).soundId, 0);
    m_controller.playEffectSounds({{test::UNKNOWN_EFFECT, PLAYER, ESoundSource::Own}});
    EXPECT_TRUE(m_controller.activePlayers().empty());
    EXPECT_EQ(m_rig.players->countFreePlayers(), 8);
    // All eight players are free here, so a line blaming the pool would give a false reason.
    EXPECT_TRUE(capture.messages(QtDebugMsg).filter(QStringLiteral("no player was available")).isEmpty());
}

// Three effects with different sounds allow one map to check all the levels. An offset of three
// and two fields gives 70, one floor on the same field also gives 70, and ten fields give 0. The
// last still appears in the map, so a sound at level 0 is played and holds a player.
TEST_F(CombatSounds, LevelsFallWithFieldsAndFloorsFromThePlayer)
{
    // An empty queue would answer with the minimum and pick sound 2, which the food effect also
    // uses, and the two would collapse into one entry of the map.
    m_draws->integers = {1};  // the creature noise picks its second sound, 3
    m_controller.playEffectSounds({{test::KIT_SPELL_ATTACK, {103, 98, 7}, ESoundSource::Own},
                                   {test::KIT_CREATURE_NOISE, {100, 100, 8}, ESoundSource::Creature},
                                   {test::RIG_FOOD, {110, 100, 7}, ESoundSource::Own}});
    EXPECT_EQ(distancesBySound(), (std::map<int, int>{{1, 70}, {3, 70}, {2, 0}}));
}

// The effect sits on the player's own field, so distance takes nothing away and the zero comes
// from the switched-off category alone. The player is still taken from the pool and has its sound.
TEST_F(CombatSounds, ADisabledCategoryStillPlaysAtVolumeZero)
{
    m_rig.setSwitch(EClientOption::SoundEatingEnabled, false);
    m_controller.playEffectSounds({{test::RIG_FOOD, PLAYER, ESoundSource::Own}});
    const TSoundPlayer& player = onlyPlayer();
    EXPECT_EQ(player.currentSound().id, 2);
    EXPECT_EQ(player.volume().volume, 0);
    EXPECT_EQ(player.volume().effectiveVolume(), 0);
}

// A pool of one player, so the second effect of a batch already finds none free.
class CombatSoundsOnAFullPool : public CombatSounds
{
protected:
    CombatSoundsOnAFullPool()
        : CombatSounds(1)
    {
    }
};

// Three different effects compete for one player: one plays, and the two left over share a single
// log line instead of getting one each.
TEST_F(CombatSoundsOnAFullPool, OneLineListsEveryEffectLeft)
{
    marok::test::TMessageCapture capture;
    m_controller.playEffectSounds({{test::KIT_SPELL_ATTACK, PLAYER, ESoundSource::Own},
                                   {test::KIT_CREATURE_NOISE, PLAYER, ESoundSource::Creature},
                                   {test::RIG_FOOD, PLAYER, ESoundSource::Own}});
    EXPECT_EQ(m_controller.activePlayers().size(), 1u);
    const QStringList lines =
        capture.messages(QtDebugMsg).filter(QStringLiteral("Could not play numeric sound effects"));
    // The later checks read the first line, so the test has to stop here when there is none.
    ASSERT_EQ(lines.size(), 1);
    const QString& line = lines.front();
    EXPECT_TRUE(line.startsWith(
        QStringLiteral("Could not play numeric sound effects because no player was available (Numeric sound effect (")))
        << line.toStdString();
    EXPECT_TRUE(line.endsWith(QLatin1Char(')')));
    // Three effects less the one that played leaves two descriptions in the line.
    EXPECT_EQ(line.count(QStringLiteral("Numeric sound effect (")), 2) << line.toStdString();
    // The test does not fix which effect gets the player. Sound 1 belongs to the spell alone, as
    // the other two play sounds 2 to 4, so it tells whether the spell must be missing from the
    // line or listed in it.
    const bool spellPlayed = m_controller.activePlayers().front().player().currentSound().id == 1;
    EXPECT_EQ(line.contains(QStringLiteral("Numeric sound effect (100, Single sound effect(Tone A.wav (1)))")),
              !spellPlayed)
        << line.toStdString();
}

// One case of the single shot's log line: the values handed to the controller and the text they
// have to add at its end.
struct TLogRow
{
    // Shown in the trace when a row fails.
    const char* name;
    float pitch;
    quint8 distance;
    quint8 randomVolume;
    // Begins with a space, because it is joined directly to the fixed part of the line.
    const char* suffix;
};

// The defaults are pitch 1, distance 100 and random volume 100. A value equal to its default adds
// nothing, and the others are appended in that order.
TEST_F(CombatSounds, TheSingleShotLineNamesOnlyWhatDiffersFromTheDefaults)
{
    // The line belongs to the sound category's debug output, so it has to be switched on before
    // the first row plays.
    const TSoundDebugLines debugLines;
    const std::vector<TLogRow> rows = {
        {"defaults", 1.0f, 100, 100, ""},
        {"pitch", 1.25f, 100, 100, " with pitch of 1.25"},
        {"distance", 1.0f, 70, 100, " and distance modifier 70"},
        {"all", 0.5f, 30, 80, " with pitch of 0.5 and distance modifier 30 and random volume modifier of 80"},
    };
    for (const TLogRow& row : rows) {
        SCOPED_TRACE(row.name);
        // A new capture for each row keeps the lines of earlier rows out of the comparison.
        marok::test::TMessageCapture capture;
        marok::sound::TSoundVolume volume;
        volume.distance = row.distance;
        volume.randomVolume = row.randomVolume;
        // The handle lives until the end of the row and then gives its player back. That is why
        // each row reports the same count of free players, 8 - 1 = 7.
        auto handle = m_controller.playSingleShotEffect(1, volume, row.pitch);
        ASSERT_TRUE(handle.has_value());
        // Comparing the whole list also fails when a second sound line is logged.
        EXPECT_EQ(capture.messages(QtDebugMsg, "sound"),
                  QStringList(QStringLiteral("Play single shot effect Tone A.wav (1) (free sound effects 7)")
                              + QString::fromLatin1(row.suffix)));
    }
}

TEST_F(CombatSounds, AMissingSoundOrAGonePoolIsLoggedAndPlaysNothing)
{
    marok::test::TMessageCapture capture;
    EXPECT_FALSE(m_controller.playSingleShotEffect(5, {}, 1.0f).has_value()) << "sound 5 is packed, never decoded";
    EXPECT_EQ(capture.messages(QtDebugMsg).filter(QStringLiteral("Could not find Sound Effect ID")).size(), 1);
    EXPECT_EQ(m_controller.describeSound(5), QStringLiteral("Unknown"));
    EXPECT_EQ(m_controller.describeSound(2), QStringLiteral("Tone B.ogg (2)"));
    // The rig loads the files of sounds 1, 2 and 3 as effects but none for sound 4, so the third
    // choice of the creature noise is described as unknown while the list keeps its place.
    EXPECT_EQ(
        m_controller.describeNumericSoundEffect(test::KIT_CREATURE_NOISE),
        QStringLiteral("Numeric sound effect (101, Random Sound Effect(Tone B.ogg (2),Tone C.flac (3),Unknown))"));
    EXPECT_EQ(m_controller.describeNumericSoundEffect(test::UNKNOWN_EFFECT),
              QStringLiteral("Numeric sound effect (999, Unknown)"));
}

// Runs the same controller with the real audio library behind a pool of four players.
class CombatSoundsOnTheAudioLibrary : public CombatSounds
{
protected:
    CombatSoundsOnTheAudioLibrary()
        : CombatSounds(4, false)
    {
    }
};

TEST_F(CombatSoundsOnTheAudioLibrary, AKitEffectReachesPlaying)
{
    // The script is empty here, so pitch and random volume take the minimum of their ranges, which
    // gives a pitch of 0.9.
    const marok::sound::TSoundPlayRequest request = m_controller.makePlayRequest({test::KIT_SPELL_ATTACK, {}, 1});
    auto handle = m_controller.playSingleShotEffect(request.soundId, request.volume, request.pitch);
    ASSERT_TRUE(handle.has_value());
    EXPECT_EQ((*handle)->currentSound().id, 1);
    // The handle is still held at this point, so the player cannot have gone back to the pool
    // before it is asked.
    EXPECT_TRUE((*handle)->isPlaying());
}

}  // namespace soundcontrollercombatsound_test
