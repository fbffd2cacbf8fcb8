// The server's effect messages: field effects, delayed and plain, missiles and positioned
// sounds from GraphicalEffects, and the removal of a field effect lifted by its field's
// elevation.
#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearancesmanager.h"
#include "appearances/delayedeffectinstance.h"
#include "appearances/fieldeffectinstance.h"
#include "appearances/missileeffectinstance.h"
#include "effects/effectprotocolmessagehandler.h"
#include "effects/effectstorage.h"
#include "effects/fieldelevationsource.h"
#include "main/fakeclock.h"
#include "protobuf/protocol/gameserver_light_effects.pb.h"
#include "protobuf/protocol/world_appearances.pb.h"
#include "sound/soundstorage.h"

#include "kitappearances.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <map>
#include <memory>
#include <stdexcept>

namespace {

using namespace marok::protobuf::protocol;
using marok::appearances::TDelayedEffectInstance;
using marok::appearances::TFieldEffectInstance;
using marok::appearances::TMissileEffectInstance;
using marok::effects::TEffectStorage;
using marok::sound::ESoundSource;
using marok::sound::TSoundStorage;
using marok::sound::TSoundStorageEntry;
using marok::worldmap::TWorldMapCoordinate;
using marok::worldmap::TWorldMapSubfieldCoordinate;

constexpr quint32 LOOPING_MARKER = 56;  // infinite, three phases of 200 ms
constexpr quint32 SHORT_EFFECT = 2;     // counted once, two phases of 100 ms
constexpr quint32 MISSILE = 7;
// The clock starts here, and the start of effects and due times of sounds are measured from it: a
// delay of 250 ends at 5250, a delayed sound falls due at 5100.
constexpr qint64 NOW = 5000;
constexpr qint64 IMPACT_DELAY = 100;

// Loads the kit once and hands the same factory to each test. The static is initialised on the
// first call, so the cost of loading is paid a single time per process.
std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> factory()
{
    static const auto pFactory = [] {
        auto pManager = std::make_shared<marok::appearances::TAppearancesManager>();
        marok::test::appearances::loadKitAppearances(*pManager);
        return std::make_shared<marok::appearances::TAppearanceInstanceFactory>(pManager);
    }();
    return pFactory;
}

// Elevations a test can set field by field. The handler holds the same object through a shared
// pointer, so a change made halfway through a test counts from the next message on.
class TElevations : public marok::effects::IFieldElevationSource
{
public:
    quint8 getElevation(const TWorldMapCoordinate& coordinate) const override
    {
        // Uses find because operator[] would insert the missing field and cannot be called in a
        // const method. A field without an entry has elevation 0.
        const auto found = m_elevations.find(coordinate);
        return found == m_elevations.end() ? 0 : found->second;
    }
    std::map<TWorldMapCoordinate, quint8> m_elevations;
};

// The message fields are set as unsigned numbers, so a negative component would wrap to a huge
// one. The coordinates used here are all positive.
void setCoordinate(Coordinate* pCoordinate, const TWorldMapCoordinate& field)
{
    pCoordinate->set_x(quint32(field.x));
    pCoordinate->set_y(quint32(field.y));
    pCoordinate->set_z(quint32(field.z));
}

// Appends an instance and returns it, still owned by the message, so that a missile or a sound can
// be attached to the same instance. The delay is written even when it is 0.
AppearanceInstance* addFieldEffect(GameserverMessageGraphicalEffects& message, quint32 typeId,
                                   const TWorldMapCoordinate& field, quint32 delay = 0)
{
    AppearanceInstance* pInstance = message.add_effects();
    pInstance->set_type_id(typeId);
    auto* pEffect = pInstance->MutableExtension(GraphicalEffectAppearanceInstance::graphical_effect);
    setCoordinate(pEffect->mutable_coordinate(), field);
    pEffect->set_delay(delay);
    return pInstance;
}

// Sets no type id: the missile shares the one its instance already has, or the caller sets it, as
// the test with the lone missile does.
void addMissile(AppearanceInstance* pInstance, const TWorldMapCoordinate& from, const TWorldMapCoordinate& to)
{
    auto* pMissile = pInstance->MutableExtension(MissileEffectAppearanceInstance::missile_effect);
    setCoordinate(pMissile->mutable_start_coordinate(), from);
    setCoordinate(pMissile->mutable_end_coordinate(), to);
}

// Sets no type id either, so a sound put on a fresh instance carries nothing but the sound
// extension. Source and field have defaults because most tests look at the id and kind alone.
void addSound(AppearanceInstance* pInstance, quint32 soundId, SoundEffectKind kind,
              SoundSource source = SoundSource::OWN, const TWorldMapCoordinate& field = {3, 4, 7})
{
    auto* pSound = pInstance->MutableExtension(SoundEffectAppearanceInstance::sound_effect);
    setCoordinate(pSound->mutable_coordinate(), field);
    pSound->set_sound_effect_id(soundId);
    pSound->set_kind(kind);
    pSound->set_source(source);
}

// Keeps the order of the entries, so comparing the result with a list also checks the order in
// which the sounds were stored.
std::vector<quint16> soundIds(const std::vector<TSoundStorageEntry>& sounds)
{
    std::vector<quint16> ids;
    for (const TSoundStorageEntry& sound : sounds)
        ids.push_back(static_cast<quint16>(sound.numericSoundEffectId));
    return ids;
}

class EffectProtocolMessageHandler : public ::testing::Test
{
protected:
    // Two fields are lifted and the rest stay at 0. {11, 10, 7} is left flat on purpose of
    // comparison: effects there sit at exactly 32 times the field's coordinates.
    void SetUp() override
    {
        m_pElevations->m_elevations[{10, 10, 7}] = 8;
        m_pElevations->m_elevations[{12, 10, 7}] = 16;
    }

    void receive(const GameserverMessageGraphicalEffects& message) { m_handler.handleGraphicalEffectsMessage(message); }

    // The message names a type and a field but no elevation, so the handler has to work out the
    // lifted position itself to find the effect.
    void receiveRemoval(quint32 typeId, const TWorldMapCoordinate& field)
    {
        GameserverMessageRemoveGraphicalEffect message;
        message.mutable_effect()->set_type_id(typeId);
        setCoordinate(message.mutable_effect()
                          ->MutableExtension(GraphicalEffectAppearanceInstance::graphical_effect)
                          ->mutable_coordinate(),
                      field);
        m_handler.handleRemoveGraphicalEffectMessage(message);
    }

    // Google Test builds a new fixture for each test, so the storages start empty and the clock
    // stands at NOW. The capacity of 10 is above what any test here adds, so no effect is lost for
    // want of room.
    std::shared_ptr<TEffectStorage> m_pEffects = std::make_shared<TEffectStorage>(10);
    std::shared_ptr<TElevations> m_pElevations = std::make_shared<TElevations>();
    std::shared_ptr<TSoundStorage> m_pSounds = std::make_shared<TSoundStorage>(IMPACT_DELAY);
    std::shared_ptr<marok::test::TFakeClock> m_pClock = std::make_shared<marok::test::TFakeClock>(NOW);
    // Must stay the last member: members are initialised in the order of their declaration, and
    // this one takes the pointers above it.
    marok::effects::TEffectProtocolMessageHandler m_handler{m_pEffects, m_pElevations, m_pSounds, factory(), m_pClock};
};

TEST_F(EffectProtocolMessageHandler, ADelayOfZeroGivesAPlainFieldEffectAndAnyOtherAWrappedOneStartingNow)
{
    GameserverMessageGraphicalEffects message;
    // The helper's default delay of 0 asks for the plain effect; the 250 on the next one asks for
    // the wrapped one.
    addFieldEffect(message, SHORT_EFFECT, {10, 10, 7});
    addFieldEffect(message, SHORT_EFFECT, {11, 10, 7}, 250);
    receive(message);

    const auto effects = m_pEffects->getEffects();
    ASSERT_EQ(effects.size(), 2u);
    const auto pPlain = std::dynamic_pointer_cast<TFieldEffectInstance>(effects[0]);
    ASSERT_NE(pPlain, nullptr);
    EXPECT_EQ(pPlain->getAppearanceType().m_id, SHORT_EFFECT);
    // A field is 32 units wide and the elevation is subtracted from both x and y: 10 * 32 - 8 =
    // 312.
    EXPECT_EQ(pPlain->getPosition(), TWorldMapSubfieldCoordinate(::shared::TCoordinate(312, 312, 7)))
        << "lifted by the field's elevation of 8";

    const auto pDelayed = std::dynamic_pointer_cast<TDelayedEffectInstance>(effects[1]);
    ASSERT_NE(pDelayed, nullptr);
    // No elevation on this field, so 11 * 32 = 352 and 10 * 32 = 320.
    EXPECT_EQ(pDelayed->getPosition(), TWorldMapSubfieldCoordinate(::shared::TCoordinate(352, 320, 7)));
    // The comparison is strict: at 5250 the delay has just run out and the effect still waits, one
    // millisecond later it starts. The earlier time has to be tried first, as the wrapper keeps
    // its started state.
    pDelayed->updateAnimation(NOW + 250);
    EXPECT_FALSE(pDelayed->isStarted()) << "waits the whole delay";
    pDelayed->updateAnimation(NOW + 251);
    EXPECT_TRUE(pDelayed->isStarted());
    EXPECT_EQ(pDelayed->getAppearanceType().m_id, SHORT_EFFECT);
}

TEST_F(EffectProtocolMessageHandler, AFieldEffectWinsOverAMissileAndASoundComesBesideEither)
{
    GameserverMessageGraphicalEffects message;
    // One instance with both extensions. It must yield a single field effect and no missile, which
    // is why three instances give three effects below and not four.
    addMissile(addFieldEffect(message, SHORT_EFFECT, {10, 10, 7}), {1, 1, 7}, {2, 2, 7});
    addSound(addFieldEffect(message, LOOPING_MARKER, {11, 10, 7}), 77, SoundEffectKind::NONE);
    // Built by hand because addFieldEffect would add the field effect that takes precedence over
    // the missile.
    AppearanceInstance* pMissile = message.add_effects();
    pMissile->set_type_id(MISSILE);
    addMissile(pMissile, {10, 10, 7}, {12, 10, 7});
    addSound(pMissile, 78, SoundEffectKind::NONE);
    receive(message);

    const auto effects = m_pEffects->getEffects();
    ASSERT_EQ(effects.size(), 3u);
    EXPECT_NE(std::dynamic_pointer_cast<TFieldEffectInstance>(effects[0]), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<TFieldEffectInstance>(effects[1]), nullptr);
    const auto pMissileEffect = std::dynamic_pointer_cast<TMissileEffectInstance>(effects[2]);
    ASSERT_NE(pMissileEffect, nullptr);
    EXPECT_EQ(pMissileEffect->getPosition(), TWorldMapSubfieldCoordinate(::shared::TCoordinate(312, 312, 7)))
        << "starts at the start field lifted by its elevation";
    // Far beyond the flight time, so the missile has arrived. The target is (12, 10) with
    // elevation 16: 384 - 16 = 368 and 320 - 16 = 304.
    pMissileEffect->updateAnimation(NOW + 100000);
    EXPECT_EQ(pMissileEffect->getPosition(), TWorldMapSubfieldCoordinate(::shared::TCoordinate(368, 304, 7)))
        << "lands on the target field lifted by its elevation";
    // One sound came with a field effect and one with a missile; both are stored, in message
    // order.
    EXPECT_EQ(soundIds(m_pSounds->getSoundsToPlay()), (std::vector<quint16>{77, 78}));
}

TEST_F(EffectProtocolMessageHandler, SoundsOfKindNoneArePlayedNowAndTheOthersAfterTheImpactDelay)
{
    QSignalSpy changed(m_pSounds.get(), &TSoundStorage::soundsToPlayChanged);
    GameserverMessageGraphicalEffects message;
    // Immediate and delayed kinds alternate, so the lists below show that each keeps the message's
    // order after the split. This first sound sets its own source and field to prove that they are
    // carried over.
    addSound(message.add_effects(), 10, SoundEffectKind::NONE, SoundSource::OTHER_CREATURE, {5, 6, 7});
    addSound(message.add_effects(), 11, SoundEffectKind::MISSILE_HIT);
    addSound(message.add_effects(), 12, SoundEffectKind::NONE);
    addSound(message.add_effects(), 13, SoundEffectKind::ADDITIONAL_MISSILE_EFFECT);
    receive(message);

    // Two sounds to play arrived, but the storage is told once per message, not once per sound.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(m_pSounds->getTimestamp(), NOW);
    const auto& now = m_pSounds->getSoundsToPlay();
    EXPECT_EQ(soundIds(now), (std::vector<quint16>{10, 12}));
    EXPECT_EQ(now[0].coordinate, TWorldMapCoordinate(5, 6, 7));
    // The kinds NONE, MISSILE_HIT and ADDITIONAL_MISSILE_EFFECT become 0, 1 and 2. An immediate
    // sound has no due time, hence the 0 further down.
    EXPECT_EQ(now[0].delayKind, 0);
    EXPECT_EQ(now[0].source, ESoundSource::Creature);
    EXPECT_EQ(now[0].dueTime, 0);
    const auto& delayed = m_pSounds->getDelayedSounds();
    EXPECT_EQ(soundIds(delayed), (std::vector<quint16>{11, 13}));
    EXPECT_EQ(delayed[0].delayKind, 1);
    EXPECT_EQ(delayed[1].delayKind, 2);
    // 5000 + 100 = 5100, the same for both delayed kinds.
    EXPECT_EQ(delayed[0].dueTime, NOW + IMPACT_DELAY);
    EXPECT_EQ(delayed[1].dueTime, NOW + IMPACT_DELAY);
    EXPECT_TRUE(m_pEffects->getEffects().empty()) << "a sound alone is no effect";

    // At 5040 the first delayed sounds, due at 5100, are still waiting, so the new one joins them
    // with a due time of 5040 + 100 = 5140.
    m_pClock->advanceMilliseconds(40);
    GameserverMessageGraphicalEffects next;
    addSound(next.add_effects(), 14, SoundEffectKind::NONE);
    addSound(next.add_effects(), 15, SoundEffectKind::MISSILE_HIT);
    receive(next);
    EXPECT_EQ(soundIds(m_pSounds->getSoundsToPlay()), (std::vector<quint16>{14})) << "replaced";
    EXPECT_EQ(soundIds(m_pSounds->getDelayedSounds()), (std::vector<quint16>{11, 13, 15})) << "appended";
    EXPECT_EQ(m_pSounds->getDelayedSounds()[2].dueTime, NOW + 40 + IMPACT_DELAY);
}

TEST_F(EffectProtocolMessageHandler, DelayedSoundsAloneWaitInTheStorageAndLeaveTheSoundsToPlayAlone)
{
    GameserverMessageGraphicalEffects first;
    addSound(first.add_effects(), 10, SoundEffectKind::NONE);
    receive(first);
    // Attached after the first message, so that the count covers the second one alone.
    QSignalSpy changed(m_pSounds.get(), &TSoundStorage::soundsToPlayChanged);
    GameserverMessageGraphicalEffects message;
    addSound(message.add_effects(), 11, SoundEffectKind::MISSILE_HIT);
    receive(message);
    // A message without an immediate sound must not touch the list to play: replacing it with an
    // empty one would drop sound 10 and emit the signal.
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(soundIds(m_pSounds->getDelayedSounds()), (std::vector<quint16>{11}));
    EXPECT_EQ(soundIds(m_pSounds->getSoundsToPlay()), (std::vector<quint16>{10})) << "not replaced by nothing";
}

TEST_F(EffectProtocolMessageHandler, WithoutASoundStorageTheSoundsAreDroppedAndTheEffectsStillShow)
{
    // A second handler without sounds that writes to the fixture's effect storage, which is why
    // the count is read from there.
    marok::effects::TEffectProtocolMessageHandler handler(m_pEffects, m_pElevations, nullptr, factory(), m_pClock);
    GameserverMessageGraphicalEffects message;
    addSound(addFieldEffect(message, SHORT_EFFECT, {10, 10, 7}), 10, SoundEffectKind::NONE);
    handler.handleGraphicalEffectsMessage(message);
    EXPECT_EQ(m_pEffects->getEffectCount(), 1u);
}

TEST_F(EffectProtocolMessageHandler, ARefusedSoundKindLosesTheWholeMessageAndNothingOfIt)
{
#ifndef NDEBUG
    // With NDEBUG unset the setter asserts that the enum value is known and would abort the test
    // program, so the case can run in release builds alone.
    GTEST_SKIP() << "the generated setter refuses the value before the handler can";
#else
    GameserverMessageGraphicalEffects message;
    // The valid effect and sound come before the refused one. Both storages staying empty
    // therefore shows that the whole message is converted before anything is stored.
    addFieldEffect(message, SHORT_EFFECT, {10, 10, 7});
    addSound(message.add_effects(), 10, SoundEffectKind::NONE);
    // The handler maps three kinds, 0 to 2, so 3 is the first value it has no case for.
    addSound(message.add_effects(), 11, static_cast<SoundEffectKind>(3));
    try {
        receive(message);
        // Without this line the test would pass the try block silently if nothing were thrown.
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "unhandled enum value");
    }
    EXPECT_EQ(m_pEffects->getEffectCount(), 0u);
    EXPECT_TRUE(m_pSounds->getSoundsToPlay().empty());
#endif
}

TEST_F(EffectProtocolMessageHandler, RemovalFindsTheEffectWhereItsFieldsElevationLiftedIt)
{
    GameserverMessageGraphicalEffects message;
    // Two types on one field and one type on two fields, so that a removal matching by type alone
    // or by field alone would take too many.
    addFieldEffect(message, LOOPING_MARKER, {10, 10, 7});
    addFieldEffect(message, SHORT_EFFECT, {10, 10, 7});
    addFieldEffect(message, LOOPING_MARKER, {11, 10, 7});
    receive(message);

    receiveRemoval(LOOPING_MARKER, {10, 11, 7});
    EXPECT_EQ(m_pEffects->getEffectCount(), 3u) << "another field";
    receiveRemoval(LOOPING_MARKER, {10, 10, 7});
    // What is left keeps its order: the short effect on (10, 10), then the marker on the flat
    // field (11, 10).
    const auto effects = m_pEffects->getEffects();
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(effects[0]->getAppearanceType().m_id, SHORT_EFFECT) << "another type stays";
    EXPECT_EQ(effects[1]->getPosition(), TWorldMapSubfieldCoordinate(::shared::TCoordinate(352, 320, 7)));

    // The marker was placed at (352, 320) while the field was flat and stays there. With elevation
    // 4 the removal looks at (348, 316), finds nothing and leaves both effects.
    m_pElevations->m_elevations[{11, 10, 7}] = 4;
    receiveRemoval(LOOPING_MARKER, {11, 10, 7});
    EXPECT_EQ(m_pEffects->getEffectCount(), 2u) << "looked for where the field's elevation now puts it";
}

}  // namespace
