/*
 * Turns requests for a sound into a published game action; nothing is played here. Ids and enum
 * values are wrapped as trigger data, and each path ends in the overload that emits the signal.
 */
#include "qmlcomponents/soundhelperservice.h"

#include "sound/gameactionsoundtrigger.h"

#include <limits>

namespace marok::qmlcomponents {

TSoundHelperService::TSoundHelperService() = default;

TSoundHelperService::~TSoundHelperService() = default;

std::shared_ptr<TSoundHelperService> TSoundHelperService::instance()
{
    // The static's initialiser runs once, also with several threads, so the service is installed
    // as sound helper before the first caller receives it.
    static const std::shared_ptr<TSoundHelperService> service = [] {
        std::shared_ptr<TSoundHelperService> pService(new TSoundHelperService());
        marok::sound::ISoundHelper::install(pService);
        return pService;
    }();
    return service;
}

void TSoundHelperService::playSound(int soundId)
{
    // Checked before the narrowing cast, which could turn too large a number into another sound's
    // id; such ids are dropped silently.
    if (soundId <= 0 || soundId > std::numeric_limits<marok::sound::TSoundEffectID>::max())
        return;
    marok::sound::TNumericSound sound;
    sound.numericSoundEffectId = static_cast<marok::sound::TSoundEffectID>(soundId);
    instance()->playSound(marok::sound::TSoundTriggerData(sound));
}

void TSoundHelperService::playSound(ESound Sound)
{
    playSound(static_cast<int>(Sound));
}

void TSoundHelperService::playSound(const marok::sound::TSoundTriggerData& sound)
{
    Q_EMIT publishGameAction(std::make_shared<marok::sound::TGameActionSoundTrigger>(sound));
}

void TSoundHelperService::playSoundById(int soundId)
{
    playSound(soundId);
}

void TSoundHelperService::playSoundTrigger(const marok::sound::TSoundTriggerData& sound)
{
    playSound(sound);
}

}  // namespace marok::qmlcomponents
