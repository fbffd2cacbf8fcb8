// The sound controller over its four controllers: the interface's sounds batched per event-loop
// pass, the start screen, the server's triggers through the message handler, and a session's
// effect sounds, player position and battle sign.

#include "config/clientoption.h"
#include "fakeaudiobackend.h"
#include "main/testwaits.h"
#include "protobuf/protocol/gameserver_resources_clock_sound.pb.h"
#include "sound/activesoundplayer.h"
#include "sound/gameactionsoundtrigger.h"
#include "sound/gamesessionsoundprovider.h"
#include "sound/objectsoundcontroller.h"
#include "sound/soundcontroller.h"
#include "sound/soundcontrollerambienceobjectsound.h"
#include "sound/soundcontrollerambiencestream.h"
#include "sound/soundcontrollercombatsound.h"
#include "sound/soundcontrollermusic.h"
#include "sound/soundgamesessionsource.h"
#include "sound/soundplayer.h"
#include "sound/soundprotocolmessagehandler.h"
#include "sound/soundsessionevents.h"
#include "sound/soundstorage.h"
#include "soundrig.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace soundcontroller_test {

using marok::config::EClientOption;
using marok::protobuf::protocol::GameserverMessageSoundTrigger;
using marok::sound::ESoundSource;
using marok::sound::TGameActionSoundTrigger;
using marok::sound::TNumericSound;
using marok::sound::TSoundController;
using marok::sound::TSoundEffectID;
using marok::sound::TSoundStorageEntry;
using marok::worldmap::TWorldMapCoordinate;
namespace test = marok::sound::test;

// Sound ids as musicPlaying() and soundsOf() report them, not the template and effect ids the
// tests request: KIT_TITLE_MUSIC is heard as 20 and KIT_SPELL_ATTACK as 1.
constexpr int TITLE_SOUND = 20;
constexpr int SPELL_SOUND = 1;

// A session with its sound parts, the storage beside them.
struct TSessionWithSoundParts : test::TSoundSessionDouble
{
    // These three belong to the base class, so they cannot go into the initializer list. The body
    // runs after the storage below has been made, which the provider needs.
    TSessionWithSoundParts()
    {
        provider = std::make_shared<marok::sound::TGameSessionSoundProvider>(storage);
        objects = std::make_shared<marok::sound::TObjectSoundController>(nullptr, nullptr);
        events = std::make_shared<marok::sound::TSoundSessionEvents>();
    }

    // Kept as a member so that a test can fill it directly and see whether the controller emptied
    // it.
    std::shared_ptr<marok::sound::TSoundStorage> storage = std::make_shared<marok::sound::TSoundStorage>(250);
};

std::shared_ptr<TGameActionSoundTrigger> numericSound(TSoundEffectID Id)
{
    return std::make_shared<TGameActionSoundTrigger>(TNumericSound{Id, nullptr, 0});
}

// True stands for the start screen, false for the game screen.
std::shared_ptr<TGameActionSoundTrigger> windowState(bool StartScreen)
{
    return std::make_shared<TGameActionSoundTrigger>(marok::sound::TGameWindowState{StartScreen});
}

// Type and field are chosen apart, so a message can carry a field that does not belong to its
// type, such as type 1 with field 2. A field other than 2, 3 or 4 leaves all three ids unset.
GameserverMessageSoundTrigger trigger(int Type, int Field, quint32 Id)
{
    GameserverMessageSoundTrigger message;
    message.set_trigger_type(static_cast<marok::protobuf::protocol::SoundTriggerType>(Type));
    if (Field == 2)
        message.set_ambience_stream_id(Id);
    else if (Field == 3)
        message.set_music_template_id(Id);
    else if (Field == 4)
        message.set_sound_effect_id(Id);
    return message;
}

// Runs the zero-interval timers of the pass that queued them.
void runPendingTimers()
{
    // Work that the first call queues gets its turn in the second.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

class SoundController : public ::testing::Test
{
protected:
    // The settings are a parameter because the rig takes them when it is built; a derived fixture
    // hands over its own here.
    explicit SoundController(const marok::config::TSoundSettings& Settings = marok::config::TSoundSettings())
        : m_rig(true, 8, Settings)
    {
        // The controller already exists at this point, since members are built before this body
        // runs. With every listed volume at 100, a lower level in a test comes from the test
        // itself.
        for (const auto option :
             {EClientOption::SoundMasterVolume, EClientOption::SoundMusicVolume, EClientOption::SoundAmbienceVolume,
              EClientOption::SoundBattleOwnVolume, EClientOption::SoundBattleCreaturesVolume,
              EClientOption::SoundItemsVolume, EClientOption::SoundUiVolume})
            m_rig.setOption(option, 100);
        m_rig.setSwitch(EClientOption::SoundAnthemEnabled, true);
        // Starts the controller's clock at 0, the origin of all times later passed to at() and
        // atSecond().
        m_controller->update(0);
    }

    // The members outlive this body, so the stream is stopped and one more frame runs while the
    // rig still exists.
    ~SoundController() override
    {
        m_controller->ambienceStream().stopAmbienceStream(true);
        m_controller->update(0);
    }

    // One call is one frame at that absolute time. Times are not added up, so a test may jump far
    // ahead, and whatever fell due in between is seen only in the frame that is run.
    void at(qint64 Milliseconds) { m_controller->update(Milliseconds); }
    void atSecond(qint64 Seconds) { at(Seconds * 1000); }

    // Gives 0 for no music. A track that is fading out has moved to previousPlayer() and no longer
    // counts here, so 0 does not mean silence.
    int musicPlaying() const
    {
        const auto* pCurrent = m_controller->music().musicPlayer().currentPlayer();
        return pCurrent && pCurrent->isPlaying() ? pCurrent->currentSound().id : 0;
    }

    // The sound ids of a controller's single shots.
    static std::vector<int> soundsOf(const marok::sound::TSoundControllerBase& Controller)
    {
        // A stopped player stays in the list until a later update() gives it back, so the result
        // can hold sounds that have ended. Two players of one sound appear twice.
        std::vector<int> result;
        for (const auto& handle : Controller.activePlayers())
            result.push_back(handle->currentSound().id);
        return result;
    }

    // The distance level of each combat sound by its sound id.
    std::map<int, int> combatDistances() const
    {
        // Two players of the same sound share one entry, which holds the level of the later one.
        std::map<int, int> result;
        for (const auto& handle : m_controller->combat().activePlayers())
            result[handle->currentSound().id] = handle->volume().distance;
        return result;
    }

    // The order of these members matters: the controller's initializer reads the rig, so the rig
    // must be declared before it. Destruction runs the other way round, controller first.
    test::TScriptedDraws m_draws;
    test::TSoundRig m_rig;
    std::shared_ptr<TSoundController> m_controller = std::make_shared<TSoundController>(
        m_rig.metadata, m_rig.sounds, m_rig.players, m_rig.configuration);
};

// Requests are collected by sound until the event loop runs: of the two equal ones a single player
// remains, and the unknown effect adds none.
TEST_F(SoundController, InterfaceSoundsOfOnePassPlayOncePerSound)
{
    m_controller->handleGameAction(numericSound(test::KIT_SPELL_ATTACK));
    m_controller->handleGameAction(numericSound(test::KIT_SPELL_ATTACK));
    m_controller->handleGameAction(numericSound(test::UNKNOWN_EFFECT));
    EXPECT_TRUE(soundsOf(*m_controller).empty()) << "queued until the pass ends";
    runPendingTimers();
    EXPECT_EQ(soundsOf(*m_controller), std::vector<int>{SPELL_SOUND});

    // No update() has run since the first pass, and its player is still listed, so the second one
    // brings the list to two.
    m_controller->handleGameAction(numericSound(test::KIT_SPELL_ATTACK));
    runPendingTimers();
    EXPECT_EQ(soundsOf(*m_controller), (std::vector<int>{SPELL_SOUND, SPELL_SOUND})) << "a later pass plays again";
}

// Ignoring an action means that nothing plays; gameActionHandled is still emitted, for the
// unrelated action as well as for the null one, hence the count of 2.
TEST_F(SoundController, OtherActionsAreIgnored)
{
    QSignalSpy handled(m_controller.get(), &TSoundController::gameActionHandled);
    m_controller->handleGameAction(std::make_shared<marok::gameactions::TGameActionSimple>(303));
    m_controller->handleGameAction(nullptr);
    runPendingTimers();
    EXPECT_EQ(handled.count(), 2);
    EXPECT_TRUE(soundsOf(*m_controller).empty());
}

TEST_F(SoundController, TheStartScreenStartsTheTitleMusicAndSilencesTheWorld)
{
    // The first argument is the trigger kind: 0 asks for an ambience stream, 1 for a music
    // template.
    m_controller->handleSoundTrigger(0, test::RIG_AMBIENCE_10_30);
    ASSERT_TRUE(m_controller->ambienceStream().isPlayingStream(test::RIG_AMBIENCE_10_30));
    // Together with the stream above and the combat sound below, this gives each of the three
    // world controllers something to lose. Without that, the checks after the screen change would
    // hold trivially.
    m_controller->onAmbienceObjectStreamCountChanged(test::KIT_OBJECTS, 3, 0);
    ASSERT_EQ(m_controller->ambienceObjects().entryCount(), 1u);
    m_controller->combat().playEffectSounds({{test::KIT_SPELL_ATTACK, {}, ESoundSource::Unspecified}});
    ASSERT_EQ(m_controller->combat().activePlayers().size(), 1u);

    m_controller->handleGameAction(windowState(true));
    EXPECT_FALSE(m_controller->ambienceStream().isPlayingStream(test::RIG_AMBIENCE_10_30));
    EXPECT_TRUE(m_controller->ambienceStream().schedule().empty());
    EXPECT_EQ(m_controller->ambienceObjects().entryCount(), 0u);
    // The player is stopped but still in the list, so front() is valid here; the update at 3000
    // below is followed by an empty list.
    EXPECT_FALSE(m_controller->combat().activePlayers().front()->isPlaying()) << "combat sounds are cut off";

    // Choosing and starting take a frame each, even though the title has no pause: pending at
    // 1000, playing at 2000.
    at(1000);
    EXPECT_EQ(m_controller->music().pendingMusic()->id, test::KIT_TITLE_MUSIC) << "chosen at the next tick";
    EXPECT_EQ(musicPlaying(), 0);
    at(2000);
    EXPECT_EQ(musicPlaying(), TITLE_SOUND) << "started at the tick after";
    at(3000);
    EXPECT_TRUE(m_controller->combat().activePlayers().empty()) << "the stopped combat player is given back";

    // Going to the game screen draws a first-track pause, so a value is put ready for it.
    m_draws->integers = {30};
    m_controller->handleGameAction(windowState(false));
    EXPECT_FALSE(m_controller->music().requestedMusic().has_value()) << "the game screen clears the title";
}

// One message and what must follow from it. The name becomes part of the test's name, where
// GoogleTest accepts only letters, digits and underscores.
struct TTriggerCase
{
    const char* name;
    int type;
    // Numbered as in trigger(): 2 is the stream, 3 the music template, 4 the sound effect.
    int field;
    // Wide enough for an id above 0xFFFF, which one of the cases needs.
    quint32 id;
    // A value of 0 means that the request is cleared, a positive one that it is replaced by this
    // template.
    int requestedTemplate;  // -1: the music request is untouched
    bool playsAtOnce;
};

class SoundTriggers
    : public SoundController
    , public ::testing::WithParamInterface<TTriggerCase>
{
};

// The trigger type alone decides which field is read. A field that was not set reads as 0 in
// protobuf, which clears the music for type 1 and plays nothing for type 2.
TEST_P(SoundTriggers, TheExpectedFieldDecides)
{
    const TTriggerCase& c = GetParam();
    // A template is requested beforehand so that the three outcomes differ: still this one, none
    // at all, or the one from the message.
    m_controller->music().setCurrentMusicTemplate(test::KIT_REGULAR_MUSIC);
    marok::sound::TSoundProtocolMessageHandler handler(m_controller);
    handler.handleSoundTriggerMessage(trigger(c.type, c.field, c.id));
    const auto& requested = m_controller->music().requestedMusic();
    if (c.requestedTemplate < 0)
        EXPECT_EQ(requested->id, test::KIT_REGULAR_MUSIC);
    else if (c.requestedTemplate == 0)
        EXPECT_FALSE(requested.has_value());
    else
        EXPECT_EQ(requested->id, c.requestedTemplate);
    // There is no runPendingTimers() before this check: a server trigger plays within the
    // handler's call, while the interface's sounds wait for the event loop.
    EXPECT_EQ(soundsOf(*m_controller).size(), c.playsAtOnce ? 1u : 0u) << "no event-loop pass needed";
}

// In the last case the low 16 bits of the id are those of KIT_SPELL_ATTACK. An id cut to 16 bits
// would therefore play the spell, and the expected silence shows that it is rejected instead.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SoundTriggers,
    ::testing::Values(TTriggerCase{"MusicTemplate", 1, 3, test::KIT_IMMEDIATE_MUSIC, test::KIT_IMMEDIATE_MUSIC, false},
                      TTriggerCase{"MusicWithTheStreamFieldClears", 1, 2, test::KIT_IMMEDIATE_MUSIC, 0, false},
                      TTriggerCase{"NumericSound", 2, 4, test::KIT_SPELL_ATTACK, -1, true},
                      TTriggerCase{"NumericWithoutItsField", 2, 3, test::KIT_SPELL_ATTACK, -1, false},
                      TTriggerCase{"NumericUnknown", 2, 4, test::UNKNOWN_EFFECT, -1, false},
                      TTriggerCase{"IdBeyondSixteenBits", 2, 4, 0x10000u + test::KIT_SPELL_ATTACK, -1, false}),
    [](const ::testing::TestParamInfo<TTriggerCase>& Info) { return std::string(Info.param.name); });

TEST_F(SoundController, AStreamTriggerForThePlayingStreamKeepsLoopAndScheduleAndZeroStopsIt)
{
    m_draws->integers = {12000, 25000};
    m_controller->handleSoundTrigger(0, test::RIG_AMBIENCE_10_30);
    // A copy, since auto drops any reference; it keeps the state before the second trigger for the
    // comparison below.
    const auto schedule = m_controller->ambienceStream().schedule();
    ASSERT_EQ(schedule.size(), 2u);
    const auto* pLoop = m_controller->ambienceStream().loopingPlayer();

    // Other values than the first time, so a schedule built anew would draw from these and its due
    // times would give it away.
    m_draws->integers = {6000, 7000};
    m_controller->handleSoundTrigger(0, test::RIG_AMBIENCE_10_30);
    // The same player object means that the loop was neither replaced nor faded into itself.
    EXPECT_EQ(m_controller->ambienceStream().loopingPlayer(), pLoop);
    // Only the due times are compared, as a rebuilt schedule would show in them.
    std::vector<qint64> before, after;
    for (const auto& entry : schedule)
        before.push_back(entry.first);
    for (const auto& entry : m_controller->ambienceStream().schedule())
        after.push_back(entry.first);
    EXPECT_EQ(after, before);

    // Id 0 is a request for no stream: it clears the requested stream and empties the schedule.
    m_controller->handleSoundTrigger(0, 0);
    EXPECT_EQ(m_controller->ambienceStream().requestedStream(), 0);
    EXPECT_TRUE(m_controller->ambienceStream().schedule().empty());
}

TEST_F(SoundController, ASessionsEffectSoundsPlayAsOneBatchAroundThePlayer)
{
    auto pSession = std::make_shared<TSessionWithSoundParts>();
    // From here on the controller hears the session's signals; whatever is emitted before this
    // call does not reach it.
    m_controller->setGameSession(pSession);
    Q_EMIT pSession->events->playerPositionChanged(TWorldMapCoordinate(::shared::TCoordinate(100, 100, 7)));
    EXPECT_NE(m_controller->combat().playerPosition(), TWorldMapCoordinate(::shared::TCoordinate(100, 100, 7)))
        << "the position is taken once the move has returned";
    m_controller->update(1);
    EXPECT_EQ(m_controller->combat().playerPosition(), TWorldMapCoordinate(::shared::TCoordinate(100, 100, 7)))
        << "the next frame takes it";

    const auto entry = [](int X, int Y, int Z) {
        TSoundStorageEntry sound;
        sound.coordinate = TWorldMapCoordinate(::shared::TCoordinate(X, Y, Z));
        sound.numericSoundEffectId = test::KIT_SPELL_ATTACK;
        return sound;
    };
    // Both calls come before the event loop runs, so the sounds are played in one go, with the
    // later list holding a near and a far sound of the same effect.
    pSession->storage->setSoundsToPlay({entry(103, 98, 7)}, 0);
    pSession->storage->setSoundsToPlay({entry(103, 98, 7), entry(110, 100, 7)}, 0);
    runPendingTimers();
    // The near sound is 3 fields off in x and 2 in y. The larger offset at 10 per field gives 100
    // - 30 = 70. The far one is 10 fields off, which by the same rate leaves 0, so the near one
    // wins.
    EXPECT_EQ(combatDistances(), (std::map<int, int>{{SPELL_SOUND, 70}})) << "one batch, the loudest kept";
    // Playing takes the sounds out of the storage, so a later pass does not repeat them.
    EXPECT_TRUE(pSession->storage->getSoundsToPlay().empty());
}

// Here no update() runs between the move and the sounds. The pending position must be taken over
// before the batch is placed, or the levels would be reckoned from where the player stood earlier.
TEST_F(SoundController, APlayersMoveCountsForTheNextSoundsBeforeAnyFrame)
{
    auto pSession = std::make_shared<TSessionWithSoundParts>();
    m_controller->setGameSession(pSession);
    Q_EMIT pSession->events->playerPositionChanged(TWorldMapCoordinate(::shared::TCoordinate(100, 100, 7)));
    TSoundStorageEntry sound;
    sound.coordinate = TWorldMapCoordinate(::shared::TCoordinate(103, 98, 7));
    sound.numericSoundEffectId = test::KIT_SPELL_ATTACK;
    pSession->storage->setSoundsToPlay({sound}, 0);
    runPendingTimers();
    EXPECT_EQ(combatDistances(), (std::map<int, int>{{SPELL_SOUND, 70}}));
    // The pass that played the sounds has also stored the position, without waiting for a frame.
    EXPECT_EQ(m_controller->combat().playerPosition(), TWorldMapCoordinate(::shared::TCoordinate(100, 100, 7)));
}

TEST_F(SoundController, ANewSessionReplacesTheOldOnesConnections)
{
    auto pOld = std::make_shared<TSessionWithSoundParts>();
    auto pNew = std::make_shared<TSessionWithSoundParts>();
    // Set before the session is handed over and without a signal, so the controller can know it
    // only by asking the session on arrival.
    pNew->battlesign = true;
    m_controller->setGameSession(pOld);
    m_controller->setGameSession(pNew);
    EXPECT_TRUE(m_controller->music().playerHasBattlesign()) << "read when the session arrives";
    pNew->battlesign = false;
    Q_EMIT pNew->events->playerDataChanged();
    EXPECT_FALSE(m_controller->music().playerHasBattlesign());
    // The old session now says true and the new one false, so a value taken from the old one would
    // show.
    pOld->battlesign = true;
    Q_EMIT pOld->events->playerDataChanged();
    EXPECT_FALSE(m_controller->music().playerHasBattlesign());

    // The old session's other channels follow one by one: object counts, player position and
    // effect sounds. Each would leave a trace in one of the three checks below if its connection
    // had survived.
    Q_EMIT pOld->objects->ambienceObjectStreamCountChanged(test::KIT_OBJECTS, 3, 0);
    Q_EMIT pOld->events->playerPositionChanged(TWorldMapCoordinate(::shared::TCoordinate(5, 5, 7)));
    TSoundStorageEntry sound;
    sound.numericSoundEffectId = test::KIT_SPELL_ATTACK;
    pOld->storage->setSoundsToPlay({sound}, 0);
    // Deferred work must get its chance to run first; without this the empty combat list would
    // prove nothing.
    runPendingTimers();
    EXPECT_EQ(m_controller->ambienceObjects().entryCount(), 0u);
    EXPECT_NE(m_controller->combat().playerPosition(), TWorldMapCoordinate(::shared::TCoordinate(5, 5, 7)));
    EXPECT_TRUE(m_controller->combat().activePlayers().empty());

    // The same stream and count as from the old session above, now accepted, which shows that the
    // silence there was due to the sender and not to the values.
    Q_EMIT pNew->objects->ambienceObjectStreamCountChanged(test::KIT_OBJECTS, 3, 0);
    EXPECT_EQ(m_controller->ambienceObjects().entryCount(), 1u);

    m_controller->setGameSession(nullptr);
    // A different stream on purpose: KIT_OBJECTS already has its entry, so repeating it would
    // leave the count at 1 even if the connection were still there.
    Q_EMIT pNew->objects->ambienceObjectStreamCountChanged(test::RIG_OBJECTS_FROM_THREE, 3, 0);
    EXPECT_EQ(m_controller->ambienceObjects().entryCount(), 1u);
    // Called directly, as no session is left to cause it; it has to cope with a null session.
    m_controller->deferredPlayChangedEffectSounds();
    EXPECT_TRUE(m_controller->combat().activePlayers().empty()) << "without a session nothing plays";
}

// With the volume under the battle sign at 0, the sign stops the music altogether instead of
// lowering it. The other settings keep their defaults.
marok::config::TSoundSettings withoutMusicUnderTheBattleSign()
{
    marok::config::TSoundSettings settings;
    settings.musicVolumeWithBattlesign = 0;
    return settings;
}

// The music a player hears through the whole controller: its window state, the server's
// templates, the player's battle sign and the master volume, each tick a frame of the client's.
class SoundControllerMusic : public SoundController
{
protected:
    // The base constructor has already run its update(0) by now, and the session member is made
    // before this body, so it can be connected here.
    SoundControllerMusic()
        : SoundController(withoutMusicUnderTheBattleSign())
    {
        m_controller->setGameSession(m_pSession);
    }

    // The sound the music player fades out, 0 when none.
    int musicFadingOut() const
    {
        // A player whose fade has ended may still be there, hence the isPlaying() check.
        const auto* pPrevious = m_controller->music().musicPlayer().previousPlayer();
        return pPrevious && pPrevious->isPlaying() ? pPrevious->currentSound().id : 0;
    }

    // The flag must change before the signal, because the controller reads it from the session
    // while the signal is being delivered.
    void setBattlesign(bool Battlesign)
    {
        m_pSession->battlesign = Battlesign;
        Q_EMIT m_pSession->events->playerDataChanged();
    }

    std::shared_ptr<TSessionWithSoundParts> m_pSession = std::make_shared<TSessionWithSoundParts>();
};

TEST_F(SoundControllerMusic, FollowsTheScreensTheTriggersTheBattleSignAndTheMasterVolume)
{
    // Ids of sounds again, to be told apart from the KIT_ template ids that the triggers carry.
    constexpr int REGULAR_SOUND = 21;
    constexpr int IMMEDIATE_SOUND = 22;
    constexpr int MUSIC_TEMPLATE = 1;
    // The draws in the order the scenario asks for them, in seconds: first-track pauses, the
    // pause after the title, earliest repetitions and between-music pauses.
    m_draws->integers = {30, 40, 50, 700, 100, 150, 900, 300, 600, 120};

    m_controller->handleGameAction(windowState(true));
    atSecond(1);
    EXPECT_EQ(m_controller->music().pendingMusic()->id, test::KIT_TITLE_MUSIC) << "the title with pause 0";
    EXPECT_EQ(musicPlaying(), 0);
    atSecond(2);
    EXPECT_EQ(musicPlaying(), TITLE_SOUND);

    m_controller->handleGameAction(windowState(false));
    EXPECT_FALSE(m_controller->music().requestedMusic().has_value());
    // An absolute time on the controller's clock: second 2 plus the drawn 30.
    EXPECT_EQ(m_controller->music().nextStartSeconds(), 32) << "a first-track pause";

    atSecond(3);
    m_controller->handleSoundTrigger(MUSIC_TEMPLATE, test::KIT_REGULAR_MUSIC);
    // The title is gone in this frame, and only now does the pause after it begin: 5 + 50 = 55.
    // The earlier draws no longer count.
    atSecond(5);
    EXPECT_EQ(musicPlaying(), 0);
    EXPECT_EQ(musicFadingOut(), 0) << "the title has faded out";
    atSecond(54);
    // The pause ends here, but this frame only chooses the track; it starts in the one at 56.
    atSecond(55);
    EXPECT_EQ(musicPlaying(), 0);
    atSecond(56);
    EXPECT_EQ(musicPlaying(), REGULAR_SOUND) << "after the drawn pause";

    atSecond(60);
    // This template does not wait for a drawn pause, yet it still lets the regular track fade out,
    // then is chosen at 62 and starts at 63.
    m_controller->handleSoundTrigger(MUSIC_TEMPLATE, test::KIT_IMMEDIATE_MUSIC);
    atSecond(61);
    EXPECT_EQ(musicFadingOut(), REGULAR_SOUND);
    EXPECT_EQ(musicPlaying(), 0);
    // The regular track has ended, which also fixes its earliest repetition: 62 + 700 = 762.
    atSecond(62);
    EXPECT_EQ(musicFadingOut(), 0);
    EXPECT_EQ(m_controller->music().pendingMusic()->id, test::KIT_IMMEDIATE_MUSIC) << "once the fade-out is over";
    EXPECT_EQ(musicPlaying(), 0);
    atSecond(63);
    EXPECT_EQ(musicPlaying(), IMMEDIATE_SOUND);

    atSecond(70);
    m_controller->handleSoundTrigger(MUSIC_TEMPLATE, test::KIT_REGULAR_MUSIC);
    atSecond(72);
    EXPECT_EQ(musicPlaying(), 0);
    // The immediate track is gone at 72, and the drawn pause is 150, so 72 + 150 = 222.
    EXPECT_EQ(m_controller->music().nextStartSeconds(), 222) << "a between-music pause";
    atSecond(222);
    atSecond(223);
    atSecond(761);
    EXPECT_EQ(musicPlaying(), 0) << "the pause is over, the earliest repetition (762 s) is not";
    // Pause and repetition must both be over. The later of 222 and 762 decides, so the track is
    // chosen here and starts one frame later.
    atSecond(762);
    atSecond(763);
    EXPECT_EQ(musicPlaying(), REGULAR_SOUND);

    atSecond(800);
    ASSERT_TRUE(m_rig.changeOption(EClientOption::SoundMasterVolume, 0));
    // An assertion that ends the test, since the next line goes through this pointer.
    ASSERT_NE(m_controller->music().musicPlayer().previousPlayer(), nullptr);
    EXPECT_EQ(m_controller->music().musicPlayer().previousPlayer()->volume().effectiveVolume(), 0) << "silent at once";
    // The track counts as ended here, and two draws count from this second: the pause until 801 +
    // 300 = 1101 and the earliest repetition at 801 + 900 = 1701.
    atSecond(801);
    EXPECT_FALSE(m_controller->music().musicPlayer().isPlaying());
    // Turning the volume up again does not bring the track back at once; both waits still apply.
    ASSERT_TRUE(m_rig.changeOption(EClientOption::SoundMasterVolume, 100));
    atSecond(1101);
    atSecond(1102);
    EXPECT_EQ(musicPlaying(), 0) << "neither before the pause nor before the earliest repetition (1701 s)";
    atSecond(1701);
    atSecond(1702);
    EXPECT_EQ(musicPlaying(), REGULAR_SOUND);

    setBattlesign(true);
    // No frame lies between the sign and this check: the signal alone moves the track into its
    // fade-out.
    EXPECT_EQ(musicPlaying(), 0);
    EXPECT_EQ(musicFadingOut(), REGULAR_SOUND);
    atSecond(1704);
    EXPECT_FALSE(m_controller->music().musicPlayer().isPlaying());
    // The remaining draws, 600 and 120, have run out long before this second, so the sign alone
    // keeps the music away.
    atSecond(3000);
    atSecond(3001);
    EXPECT_EQ(musicPlaying(), 0) << "nothing starts while the sign lasts";
    setBattlesign(false);
    // With both waits over, the usual two frames are enough: chosen at 3002, playing at 3003.
    atSecond(3002);
    atSecond(3003);
    EXPECT_EQ(musicPlaying(), REGULAR_SOUND);
}

}  // namespace soundcontroller_test
