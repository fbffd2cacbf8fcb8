#include "sound/soundstorage.h"

namespace marok::sound {

TSoundStorage::TSoundStorage(qint64 ImpactDelay, QObject* pParent)
    : QObject(pParent)
    , m_impactDelay(ImpactDelay)
{
}

TSoundStorage::~TSoundStorage() = default;

void TSoundStorage::update(const ::shared::TMilliseconds& NextFramePredictedTimestamp)
{
    Q_UNUSED(NextFramePredictedTimestamp);
}

void TSoundStorage::setSoundsToPlay(std::vector<TEffectSound> sounds, qint64 timestamp)
{
    m_soundsToPlay = std::move(sounds);
    m_timestamp = timestamp;
    Q_EMIT soundsToPlayChanged();
}

void TSoundStorage::addDelayedSounds(std::vector<TEffectSound> sounds, qint64 timestamp)
{
    m_timestamp = timestamp;
    for (TEffectSound& sound : sounds) {
        sound.startTime = timestamp + m_impactDelay;
        m_delayedSounds.push_back(std::move(sound));
    }
}

}  // namespace marok::sound
