/*
 * Translates the server's effect messages into effect instances and sound entries. A graphical
 * effects message is walked twice: the first pass only converts sounds, the second creates field
 * effects and missiles and adds them to the effect storage, after which the sounds are handed
 * over. Map elevation is looked up for each field involved, so effects are created and removed at
 * the raised position. One clock reading serves the whole message, which gives its effects and
 * sounds a common time base.
 */
#include "effects/effectprotocolmessagehandler.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/delayedeffectinstance.h"
#include "appearances/effectinstance.h"
#include "appearances/fieldeffectinstance.h"
#include "appearances/missileeffectinstance.h"
#include "effects/effectstorage.h"
#include "effects/fieldelevationsource.h"
#include "protobuf/protocol/gameserver_light_effects.pb.h"
#include "protobuf/protocol/world_appearances.pb.h"
#include "protocol/protobufobjectpositionhelper.h"
#include "protocol/protocolenumconversions.h"
#include "shared/clock/clockservice.h"
#include "sound/soundstorage.h"

#include <algorithm>
#include <vector>

namespace marok::effects {

namespace {

using namespace marok::protobuf::protocol;
using marok::protocol::coordinateFromProtobuf;
using marok::sound::TSoundStorageEntry;

// Converts the protocol's kind and source into client values without storing anything, so the
// caller can finish every conversion first. The resulting delayKind decides which list the entry
// joins.
TSoundStorageEntry effectSoundFrom(const SoundEffectAppearanceInstance& sound)
{
    TSoundStorageEntry record;
    record.coordinate = coordinateFromProtobuf(sound.coordinate());
    record.numericSoundEffectId = sound.sound_effect_id();
    record.delayKind = marok::protocol::soundEffectTypeConversion.toClient(sound.kind());
    record.source = static_cast<marok::sound::ESoundSource>(
        marok::protocol::soundSourceConversion.toClient(sound.source()));
    return record;
}

}  // namespace

TEffectProtocolMessageHandler::TEffectProtocolMessageHandler(
    std::shared_ptr<TEffectStorage> pEffectStorage, std::shared_ptr<IFieldElevationSource> pWorldMapStorage,
    std::shared_ptr<marok::sound::TSoundStorage> pSoundStorage,
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<::shared::IClockService> pClockService, QObject* pParent)
    : QObject(pParent)
    , m_pEffectStorage(std::move(pEffectStorage))
    , m_pWorldMapStorage(std::move(pWorldMapStorage))
    , m_pSoundStorage(std::move(pSoundStorage))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pClockService(std::move(pClockService))
{
}

TEffectProtocolMessageHandler::~TEffectProtocolMessageHandler() = default;

void TEffectProtocolMessageHandler::handleRemoveGraphicalEffectMessage(
    const marok::protobuf::protocol::GameserverMessageRemoveGraphicalEffect& Message)
{
    const AppearanceInstance& instance = Message.effect();
    const auto field = coordinateFromProtobuf(
        instance.GetExtension(GraphicalEffectAppearanceInstance::graphical_effect).coordinate());
    // Effects are looked up by their elevated corner rather than by the bare field, so the field's
    // current elevation has to be applied first. The type id limits the removal to one kind of
    // effect at that position.
    m_pEffectStorage->removeEffectsAtPosition(
        marok::appearances::elevatedFieldCorner(field, m_pWorldMapStorage->getElevation(field)),
        static_cast<quint16>(instance.type_id()));
}

void TEffectProtocolMessageHandler::handleGraphicalEffectsMessage(
    const marok::protobuf::protocol::GameserverMessageGraphicalEffects& Message)
{
    // Every sound is converted before anything is applied, so a refused kind loses the whole
    // message and nothing of it.
    std::vector<TSoundStorageEntry> soundsNow;
    std::vector<TSoundStorageEntry> delayedSounds;
    for (const AppearanceInstance& instance : Message.effects()) {
        // Graphical effects and missiles are left for the second pass.
        if (!instance.HasExtension(SoundEffectAppearanceInstance::sound_effect))
            continue;
        // A delayKind of 0 means the sound is due now; any other value puts it among the delayed
        // ones.
        TSoundStorageEntry sound = effectSoundFrom(instance.GetExtension(SoundEffectAppearanceInstance::sound_effect));
        (sound.delayKind == 0 ? soundsNow : delayedSounds).push_back(std::move(sound));
    }

    // Read once, so effects from the same message start together however long the loop takes.
    const qint64 now = m_pClockService->currentTimestampMilliseconds();
    // The start time is unsigned, so a negative clock value is raised to 0; converted directly, -1
    // would become 18446744073709551615. The sounds further down receive the unclamped value.
    const marok::appearances::TAnimationInfo startingNow{quint64(std::max<qint64>(now, 0))};
    // Sound instances match neither branch and are passed over. An instance carrying both a
    // graphical and a missile extension is treated as graphical only.
    for (const AppearanceInstance& instance : Message.effects()) {
        const auto typeId = static_cast<marok::appearances::TAppearanceType::ID>(instance.type_id());
        if (instance.HasExtension(GraphicalEffectAppearanceInstance::graphical_effect)) {
            const auto& effect = instance.GetExtension(GraphicalEffectAppearanceInstance::graphical_effect);
            const auto field = coordinateFromProtobuf(effect.coordinate());
            // Held by the base type so that the same variable can take the delayed wrapper below.
            std::shared_ptr<marok::appearances::TEffectInstance> pEffect =
                m_pAppearanceInstanceFactory->createFieldEffect(typeId, field, m_pWorldMapStorage->getElevation(field),
                                                                startingNow);
            // The wrapper takes over the effect and receives the shared start time and the delay
            // separately: with a start of 1000 and a delay of 300 it is given both numbers, not
            // their sum. A delay of 0 stores the effect unwrapped.
            if (effect.delay() > 0)
                pEffect = std::make_shared<marok::appearances::TDelayedEffectInstance>(
                    std::move(pEffect), startingNow.m_startTime, effect.delay());
            m_pEffectStorage->addEffect(std::move(pEffect));
        } else if (instance.HasExtension(MissileEffectAppearanceInstance::missile_effect)) {
            const auto& missile = instance.GetExtension(MissileEffectAppearanceInstance::missile_effect);
            const auto from = coordinateFromProtobuf(missile.start_coordinate());
            const auto to = coordinateFromProtobuf(missile.end_coordinate());
            // Start and end may lie on fields of different height, so each end gets its own
            // elevation.
            m_pEffectStorage->addEffect(
                m_pAppearanceInstanceFactory->createMissile(typeId, from, m_pWorldMapStorage->getElevation(from), to,
                                                            m_pWorldMapStorage->getElevation(to), startingNow));
        }
    }

    // The sound storage is optional. By this point the visual effects are already stored, so
    // without it only the sounds are dropped.
    if (!m_pSoundStorage)
        return;
    // A message may carry only delayed sounds (missile hits); they must still reach the storage.
    if (!soundsNow.empty())
        m_pSoundStorage->setSoundsToPlay(std::move(soundsNow), now);
    // Tested independently of the immediate list, so a message with both kinds makes both calls,
    // with the same time.
    if (!delayedSounds.empty())
        m_pSoundStorage->addDelayedSounds(std::move(delayedSounds), now);
}

}  // namespace marok::effects
